#include "core/FrmFTP.h"

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/FileWriteMessage.h"
#include "core/MessageBox.h"
#include "core/Twips.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

/// The log line of a failed download, followed by its reason.
constexpr int16_t kTextDownloadFailed = 3945;
/// The catalogue names no file to download.
constexpr int16_t kMsgKeineDatei = 3924;
/// The catalogue names a web address (%1) where a path on the update server belongs.
constexpr int16_t kMsgWebAdresse = 3191;
/// Appended to every failure: the file the user had stays.
constexpr int16_t kTextAlteDateiBleibt = 3192;
/// The catalogue names a download (%1) with a line break or another control character.
constexpr int16_t kMsgSteuerzeichen = 3741;
/// The server sent more than the size (%1 bytes) it gave for the file.
constexpr int16_t kTextMehrAlsAngekuendigt = 3742;
/// The local file (%1) cannot be written; the cause follows.
constexpr int16_t kTextDateiNichtGeschrieben = 3743;

} // namespace

FrmFTP::FrmFTP(Cls_Controler& controller, QWidget* parent)
    : QWidget(parent, Qt::Window), AppControler(&controller) {
    setObjectName(QStringLiteral("FrmFTP"));
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(controller.LoadString(2015));
    txtMsg = new QPlainTextEdit(this);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setReadOnly(true);
    txtMsg->setFrameShape(QFrame::NoFrame);
    txtMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BtnStart = new QPushButton(controller.LoadString(2166), this);
    BtnStart->setObjectName(QStringLiteral("BtnStart"));
    btnAbbrechen = new QPushButton(controller.LoadString(1362), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    BtnOK = new QPushButton(controller.LoadString(1006), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    QFont bold = BtnStart->font();
    bold.setBold(true);
    for (QPushButton* b : {BtnStart, btnAbbrechen, BtnOK}) {
        b->setFont(bold);
        b->setAutoDefault(false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtMsg, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnStart);
    buttons->addWidget(btnAbbrechen);
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    layout->addLayout(buttons);
    resize(frimo::twipsToPixelsX(6945, this), frimo::twipsToPixelsY(3450, this));

    m_log = frimo::joinWords(controller.i_spracheflag, {controller.LoadString(2014), QStringLiteral("!")}) +
            QLatin1Char('\n');
    txtMsg->setPlainText(m_log);
    m_prop.getValues(controller);
    setButtons(true, false, true);

    connect(BtnStart, &QPushButton::clicked, this, &FrmFTP::BtnStart_Click);
    connect(btnAbbrechen, &QPushButton::clicked, this, &FrmFTP::btnAbbrechen_Click);
    connect(BtnOK, &QPushButton::clicked, this, &FrmFTP::BtnOK_Click);
    // The log says "connected" and "downloading" only when libcurl has seen it happen.
    connect(&m_download, &FtpDownload::connected, this,
            [this] { appendLog(AppControler->LoadString(2055)); });
    connect(&m_download, &FtpDownload::transferStarted, this,
            [this] { appendLog(AppControler->LoadString(2057)); });
    connect(&m_download, &FtpDownload::finished, this, &FrmFTP::transferFinished);
}

FrmFTP::~FrmFTP() = default;

void FrmFTP::appendLog(const QString& text) {
    m_log += QLatin1Char('\n') + text;
    txtMsg->setPlainText(m_log);
    txtMsg->verticalScrollBar()->setValue(txtMsg->verticalScrollBar()->maximum());
}

void FrmFTP::setButtons(bool start, bool cancel, bool exit) {
    BtnStart->setEnabled(start);
    btnAbbrechen->setEnabled(cancel);
    BtnOK->setEnabled(exit);
}

void FrmFTP::BtnStart_Click() {
    if (m_download.isRunning()) return;
    setButtons(false, true, true);
    appendLog(QStringLiteral("\n\n") + AppControler->LoadString(2056));
    if (!StartDownload()) setButtons(true, false, true);
}

bool FrmFTP::StartDownload() {
    const auto refuse = [this](const QString& why) {
        appendLog(why);
        AppControler->ShowMsgbox(why, frimo::kStyleExclamation);
        return false;
    };
    // Without a file name (or with "." or "..") the server answers with a folder's listing, which
    // would replace the user's update file and pass as a successful download.
    if (m_prop.S_Filename.trimmed().isEmpty() || FtpDownload::namesNoFile(m_prop.S_DownloadPath))
        return refuse(AppControler->LoadString(kMsgKeineDatei));
    // The catalogue names a path on the update server; a web address would be asked for as a
    // folder "https:" there.
    if (m_prop.S_DownloadPath.contains(QLatin1String("://")))
        return refuse(AppControler->LoadString(kMsgWebAdresse).arg(m_prop.S_DownloadPath.left(200)));
    // A line break would end the command to the server early; no file is named so. Refused
    // before the file choice is offered such a name.
    if (FtpDownload::holdsControlCharacter(m_prop.S_DownloadPath))
        return refuse(AppControler->LoadString(kMsgSteuerzeichen)
                          .arg(Cls_StartParameterDatei::shownValue(m_prop.S_DownloadPath)));
    const QString local = GetLocalFilename();
    if (local.isEmpty()) return false;
    m_localFile = local;
    FtpDownload::Request request;
    request.server = m_prop.S_Server;
    request.port = m_prop.I_Port;
    request.user = m_prop.S_WWWUser;
    request.password = m_prop.S_WWWPwd;
    request.remotePath = m_prop.S_DownloadPath;
    request.localFile = local;
    // An existing file stays until the new one is complete.
    if (!m_download.start(request)) {
        appendLog(AppControler->LoadString(2059));
        return false;
    }
    return true;
}

void FrmFTP::transferFinished(FtpDownload::Outcome outcome) {
    switch (outcome) {
    case FtpDownload::Outcome::Done:
        appendLog(AppControler->LoadString(2062));
        break;
    case FtpDownload::Outcome::Failed:
        // The reason in the user's words; libcurl's go to the record for whoever looks deeper.
        qInfo("download failed: %s", qPrintable(m_download.errorText()));
        appendLog(AppControler->LoadString(kTextDownloadFailed) + QLatin1Char(' ') +
                  failureText(m_download.failure(), m_download.errorCode(), m_localFile) + QLatin1Char(' ') +
                  AppControler->LoadString(kTextAlteDateiBleibt));
        break;
    case FtpDownload::Outcome::Cancelled:
        appendLog(AppControler->LoadString(2059));
        break;
    }
    setButtons(true, false, true);
    emit transferEnded();
}

QString FrmFTP::failureText(FtpDownload::Failure failure, int errorCode, const QString& localFile) const {
    using F = FtpDownload::Failure;
    const auto text = [this](int16_t id) { return AppControler->LoadString(id); };
    const QString local = QDir::toNativeSeparators(localFile);
    switch (failure) {
    case F::NoFileNamed:
        return text(kMsgKeineDatei);
    case F::BadFileName:
        return text(kMsgSteuerzeichen).arg(Cls_StartParameterDatei::shownValue(m_prop.S_DownloadPath));
    case F::UnknownServer:
        return text(3180).arg(m_prop.S_Server);
    case F::NoConnection:
        return text(3181).arg(m_prop.S_Server).arg(m_prop.I_Port);
    case F::LoginDenied:
        return text(3182);
    case F::NoSuchFile:
        return text(3183).arg(m_prop.S_DownloadPath);
    case F::NoSuchFolder:
        return text(3184).arg(m_prop.S_DownloadPath);
    case F::Interrupted:
        return text(3185);
    case F::MoreThanAnnounced:
        return text(kTextMehrAlsAngekuendigt).arg(m_download.announcedSize());
    case F::Timeout:
        return text(3186);
    case F::DiskFull:
        return text(3187).arg(local);
    case F::CannotWrite: {
        // The cause the writer found; the old file's sentence follows every failure anyway.
        frimo::FileWriteResult written = m_download.localWrite();
        if (written.ok()) return text(3188).arg(local);
        written.targetExisted = false;
        return text(kTextDateiNichtGeschrieben).arg(local) + QLatin1Char(' ') +
               frimo::fileWriteFailureText(*AppControler, written);
    }
    case F::EmptyFile:
        return text(3189);
    case F::SizeRefused:
        return text(3196).arg(m_prop.S_DownloadPath);
    case F::None:
    case F::Other:
        break;
    }
    return text(3190).arg(errorCode);
}

QString FrmFTP::GetLocalFilename() {
    const QString folder = AppControler->Envirement().UserPathDownload;
    if (!folder.isEmpty()) QDir().mkpath(folder);
    const QString proposal = QDir(folder).filePath(m_prop.S_Filename);
    QString chosen;
    if (m_chooser) {
        chosen = m_chooser(proposal);
    } else {
        // "alle Dateien (*.*)|*.*": the description is the filter Qt shows.
        const QString filter = AppControler->LoadString(2061).section(QLatin1Char('|'), 0, 0);
        chosen = QFileDialog::getSaveFileName(this, windowTitle(), proposal, filter);
    }
    if (chosen.isEmpty()) {
        AppControler->ShowMsgbox(AppControler->LoadString(2060), frimo::kStyleInformation);
    }
    return chosen;
}

void FrmFTP::btnAbbrechen_Click() {
    CloseConnection();
}

void FrmFTP::CloseConnection() {
    appendLog(AppControler->LoadString(2058));
    btnAbbrechen->setEnabled(false);
    BtnOK->setEnabled(false);
    const bool wasRunning = m_download.isRunning();
    m_download.cancelAndWait();
    BtnStart->setEnabled(true);
    BtnOK->setEnabled(true);
    appendLog(AppControler->LoadString(2059));
    if (wasRunning) emit transferEnded();
}

void FrmFTP::BtnOK_Click() {
    btnAbbrechen->setEnabled(false);
    BtnOK->setEnabled(false);
    CloseConnection();
    BtnStart->setEnabled(true);
    close();
}

void FrmFTP::closeEvent(QCloseEvent* event) {
    // The close box, too, ends a running transfer first.
    if (m_download.isRunning()) CloseConnection();
    event->accept();
}
