#include "core/FrmPasswort.h"

#include "core/Cls_Controler.h"
#include "core/PasswordHash.h"
#include "core/Twips.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Envirement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <exception>

FrmPasswort::FrmPasswort(Cls_Controler& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), AppControler(&controller) {
    setObjectName(QStringLiteral("FrmPasswort"));
    setModal(true);
    lblBenutzer = new QLabel(this);
    lblBenutzer->setObjectName(QStringLiteral("lblBenutzer"));
    lblPasswort = new QLabel(this);
    lblPasswort->setObjectName(QStringLiteral("lblPasswort"));
    txtBenutzer = new QLineEdit(this);
    txtBenutzer->setObjectName(QStringLiteral("txtBenutzer"));
    txtPasswort = new QLineEdit(this);
    txtPasswort->setObjectName(QStringLiteral("txtPasswort"));
    txtPasswort->setEchoMode(QLineEdit::Password);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    btnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    // Enter is handled by the boxes themselves.
    for (QPushButton* b : {BtnOK, btnAbbrechen}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblBenutzer, 0, 0);
    grid->addWidget(txtBenutzer, 0, 1);
    grid->addWidget(lblPasswort, 1, 0);
    grid->addWidget(txtPasswort, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(btnAbbrechen);
    grid->addLayout(buttons, 2, 0, 1, 2);

    lblBenutzer->setText(controller.LoadString(1089));
    lblPasswort->setText(controller.LoadString(1090));
    setWindowTitle(controller.LoadString(1090));
    setWindowIcon(QApplication::windowIcon());

    connect(BtnOK, &QPushButton::clicked, this, &FrmPasswort::BtnOK_Click);
    connect(btnAbbrechen, &QPushButton::clicked, this, &FrmPasswort::btnAbbrechen_Click);
    connect(txtBenutzer, &QLineEdit::returnPressed, txtPasswort, [this] { txtPasswort->setFocus(); });
    connect(txtPasswort, &QLineEdit::returnPressed, this, &FrmPasswort::BtnOK_Click);
    txtBenutzer->installEventFilter(this);
    txtPasswort->installEventFilter(this);

    const QSize size(frimo::twipsToPixelsX(4215, this), frimo::twipsToPixelsY(1620, this));
    setFixedSize(size.expandedTo(sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

bool FrmPasswort::credentialsMatch(const QString& user, const QString& password, const QString& storedUser,
                                   const QString& storedPassword) {
    // A report head without a user name lets nobody in (a missing value reads as one blank).
    if (storedUser.trimmed().isEmpty()) return false;
    return user.toUpper() == storedUser.toUpper() && frimo::passwordMatches(password, storedPassword);
}

void FrmPasswort::BtnOK_Click() {
    if (m_loggedIn || m_failures >= I_MaxVersuche) return;
    Cls_Envirement& env = AppControler->Envirement();
    if (credentialsMatch(txtBenutzer->text(), txtPasswort->text(), env.WertBenutzer, env.WertPasswort)) {
        m_loggedIn = true;
        if (!frimo::isPasswordHash(env.WertPasswort)) storeHashedPassword();
        accept();
        return;
    }
    AppControler->ShowMsgbox(AppControler->LoadString(1091), 64);
    ++m_failures;
    txtPasswort->setFocus();
    txtPasswort->selectAll();
    if (m_failures >= I_MaxVersuche) reject();
}

void FrmPasswort::btnAbbrechen_Click() {
    reject();
}

void FrmPasswort::storeHashedPassword() {
    Cls_Envirement& env = AppControler->Envirement();
    const QString hash = frimo::hashPassword(txtPasswort->text());
    try {
        QueryText update(QStringLiteral("UPDATE velgo_reporthead SET Passwort="));
        update.appendValue(hash).append(QStringLiteral(" WHERE reportheadid=0"));
        update.exec(frimo::g_ConnProjekt());
        env.WertPasswort = hash;
    } catch (const std::exception& error) {
        // The login stands; the clear value stays until a later login can replace it.
        qWarning("the login password could not be stored as a hash: %s", error.what());
    }
}

bool FrmPasswort::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) box->selectAll();
    return QDialog::eventFilter(watched, event);
}

void FrmPasswort::closeEvent(QCloseEvent* event) {
    // No close box: the window is left through OK, Cancel or the third failure.
    event->ignore();
}

void FrmPasswort::keyPressEvent(QKeyEvent* event) {
    // Escape is Cancel; Enter belongs to the boxes.
    if (event->key() == Qt::Key_Escape) return btnAbbrechen_Click();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}
