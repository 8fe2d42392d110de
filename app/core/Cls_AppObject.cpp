#include "core/Cls_AppObject.h"

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/MessageBox.h"

#include "core/db/Cls_Persistent.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

namespace {

/// The first value of `sql` in the SQLite file `path`, opened read-only (nothing is created or
/// changed); invalid when the file or the value is not there.
QVariant readOnlyValue(const QString& path, const QString& sql) {
    if (!QFileInfo(path).isFile()) return {};
    const QString name = QStringLiteral("frimo_start_language");
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next()) value = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

/// The language this installation runs in before a caller's file names one: the one its project
/// database stores (found as the start finds it), else the language of the user's locale.
int16_t installationLanguage() {
    using D = Cls_Definitions;
    QString ini =
        readOnlyValue(QDir(frimo::programFolder()).filePath(QLatin1String(frimo::kProductDatabaseFile)),
                      QStringLiteral("SELECT BEZ FROM Velgo_Versionsverwaltung WHERE ID = 49999"))
            .toString()
            .trimmed();
    if (ini.isEmpty()) ini = QLatin1String(frimo::kDefaultIniFile);
    QString folder = frimo::defaultDataFolder();
    QFile file(QDir(frimo::configFolder()).filePath(ini));
    if (file.open(QIODevice::ReadOnly)) {
        const QStringList values = frimo::readIniValues(file.read(64 * 1024));
        if (!values.isEmpty() && QDir::isAbsolutePath(values.last())) folder = values.last();
    }
    bool ok = false;
    const int stored =
        readOnlyValue(QDir(folder).filePath(QLatin1String(frimo::kProjectDatabaseFile)),
                      QStringLiteral("SELECT sprachid FROM velgo_reporthead WHERE reportheadid = 0"))
            .toInt(&ok);
    if (ok && stored >= D::I_Sp_D && stored <= D::I_Sp_S) return int16_t(stored);
    switch (QLocale().language()) {
    case QLocale::English:
        return D::I_Sp_E;
    case QLocale::French:
        return D::I_Sp_F;
    case QLocale::Russian:
        return D::I_Sp_R;
    case QLocale::Spanish:
        return D::I_Sp_S;
    default:
        return D::I_Sp_D;
    }
}

} // namespace

Cls_AppObject::Cls_AppObject() : m_controler(std::make_unique<Cls_Controler>()) {
    m_controler->AppObject = this;
}

Cls_AppObject::~Cls_AppObject() = default;

bool Cls_AppObject::initAppControler() {
    return m_controler->init();
}

bool Cls_AppObject::ReadStartParameterDatei(const QString& commandLine) {
    // The controller is not started yet: the boxes carry the product name.
    const auto tell = [](const QString& text) {
        frimo::showMessageBox(QStringLiteral("Frimo"), text, frimo::kStyleOkOnly);
    };
    // One path for reading and for the answer: the command line exactly, blanks included, made
    // absolute against the folder the program started in but not cleaned ("link/.." is not
    // the folder that holds the link). The answer then replaces the file that was read.
    const QString path = commandLine.isEmpty() ? commandLine : QDir::current().absoluteFilePath(commandLine);
    const Cls_StartParameterDatei::ReadResult read = Cls_StartParameterDatei::readFile(path);
    // Until the file names a language the messages speak the installation's (the run's language
    // is set anew once the start has read its databases).
    if (m_controler->i_spracheflag == 0) m_controler->i_spracheflag = installationLanguage();
    // Every message names the file it is about.
    const auto tellOf = [&](const QString& text, int16_t language) {
        tell(Cls_StartParameterDatei::withFile(text, path, language));
    };
    if (read.status != Cls_StartParameterDatei::ReadStatus::Ok) {
        // The language the file names where a line of it names one, else the installation's.
        tellOf(Cls_StartParameterDatei::readMessage(read, m_controler->i_spracheflag),
               read.language != 0 ? read.language : m_controler->i_spracheflag);
        return false;
    }
    const Cls_StartParameterDatei::Outcome outcome =
        Cls_StartParameterDatei::apply(read.keys, path, *m_controler);
    const int16_t language = read.language != 0 ? read.language : m_controler->i_spracheflag;
    if (!outcome.warning.isEmpty()) tellOf(outcome.warning, language);
    if (!outcome.goOn) {
        tellOf(outcome.message, language);
        return false;
    }
    // A start that fails has told the user why and ends; nothing has been written.
    return initAppControler();
}

void Cls_AppObject::finalize() {
    m_ended = true;
    // The running event loops return before they handle another event; the program entry
    // then ends. Without a running loop the entry sees isEnded() itself (an exit() then would
    // make every later loop return at once).
    if (QCoreApplication::instance() != nullptr && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
