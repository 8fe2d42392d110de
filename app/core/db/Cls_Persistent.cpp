#include "core/db/Cls_Persistent.h"

#include "core/Cls_Controler.h"
#include "core/db/Cls_DAO_Controls.h"
#include "core/db/Cls_DAO_Gruppe.h"
#include "core/db/Cls_DAO_ReportHead.h"
#include "core/db/Cls_DAO_Typ.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/db/DatabaseWriteError.h"
#include "core/db/ProjectDatabaseCheck.h"
#include "core/db/QueryText.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "StringTable.h"

namespace frimo {

QSqlDatabase g_ConnProdukt() {
    return QSqlDatabase::database(QLatin1String(kConnProdukt), false);
}
QSqlDatabase g_ConnProjekt() {
    return QSqlDatabase::database(QLatin1String(kConnProjekt), false);
}

QStringList readIniValues(const QByteArray& content) {
    const QString text = QString::fromUtf8(content);
    QStringList values;
    int i = 0;
    const int n = int(text.size());
    const auto isLineEnd = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < n) {
        // Blanks in front of a value are dropped; empty lines hold no value.
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n) break;
        if (isLineEnd(text[i])) {
            ++i;
            continue;
        }
        QString value;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n && text[i] != QLatin1Char('"'))
                value += text[i++];
            if (i < n) ++i; // closing quote
            // Anything after the closing quote up to the separator is not part of the value.
            while (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i]))
                ++i;
        } else {
            while (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i]))
                value += text[i++];
        }
        values.append(value);
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            // A comma at the end of a line leaves an empty value behind it, as a line
            // "a," holds two values.
            int j = i;
            while (j < n && (text[j] == QLatin1Char(' ') || text[j] == QLatin1Char('\t')))
                ++j;
            if (j >= n || isLineEnd(text[j])) values.append(QString());
            i = j;
        } else if (i < n) {
            ++i; // line end
        }
    }
    return values;
}

} // namespace frimo

namespace {

QString readableError(const QSqlDatabase& db) {
    return db.lastError().text();
}

} // namespace

Cls_Persistent::Cls_Persistent(Cls_Controler* controller)
    : AppControler(controller), m_daoTyp(std::make_unique<Cls_DAO_Typ>()),
      m_daoGruppe(std::make_unique<Cls_DAO_Gruppe>()),
      m_daoReportHead(std::make_unique<Cls_DAO_ReportHead>()) {}

Cls_Persistent::~Cls_Persistent() {
    DatenbankSchliessen();
}

// Connections -----------------------------------------------------------------------------

bool Cls_Persistent::DatenbankOffnen() {
    m_lastError.clear();
    const bool productWasOpen = frimo::g_ConnProdukt().isOpen();
    if (!productWasOpen && !openProduct()) return false;
    if (frimo::g_ConnProjekt().isOpen()) return true;
    const QString folder = findProjectFolder();
    if (!openProject(folder)) {
        if (!productWasOpen) {
            frimo::g_ConnProdukt().close();
            QSqlDatabase::removeDatabase(QLatin1String(frimo::kConnProdukt));
        }
        return false;
    }
    m_projectFolder = folder;
    // The user folders of the settings object live beside the project database.
    frimo::setProjectDataFolder(folder);
    return true;
}

bool Cls_Persistent::openProduct() {
    const QString path = QDir(frimo::programFolder()).filePath(QLatin1String(frimo::kProductDatabaseFile));
    if (!QFileInfo::exists(path)) {
        m_lastError = text(I_MsgProduktDbFehlt).arg(QDir::toNativeSeparators(path));
        return false;
    }
    return openConnection(QLatin1String(frimo::kConnProdukt), path, true);
}

bool Cls_Persistent::openProject(const QString& folder) {
    const QString path = QDir(folder).filePath(QLatin1String(frimo::kProjectDatabaseFile));
    bool made = false;
    if (!QFileInfo::exists(path) && !createProjectDatabase(path, made)) return false;
    if (!openConnection(QLatin1String(frimo::kConnProjekt), path, false)) return false;
    // A file this start did not build itself (also one another copy built meanwhile) is checked.
    if (made || checkProject(path)) return true;
    {
        QSqlDatabase db = frimo::g_ConnProjekt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(frimo::kConnProjekt));
    return false;
}

bool Cls_Persistent::checkProject(const QString& path) {
    QString script;
    if (!readSchema(script)) return false;
    const frimo::ProjectDatabaseCheck check = frimo::checkProjectDatabase(frimo::g_ConnProjekt(), script);
    const QString file = QDir::toNativeSeparators(path);
    if (check.state == frimo::ProjectDatabaseState::Upgraded) {
        qWarning("project database %s upgraded, %s", qPrintable(file), qPrintable(check.detail));
        // Damaged values set right renew stamps: another copy that has such a project open
        // finds its next save refused once, and its user should know why.
        if (!check.repaired.isEmpty() && AppControler != nullptr)
            AppControler->ShowMsgbox(
                text(I_MsgProjektDbRichtiggestellt).arg(file, check.repaired.join(QLatin1Char('\n'))), 64);
        return true;
    }
    if (check.usable()) return true;
    // The user gets what to do in words; the database's own message is for the log.
    qWarning("project database %s refused: %s", qPrintable(file), qPrintable(check.detail));
    m_lastError = refusalMessage(check, file);
    return false;
}

QString Cls_Persistent::refusalMessage(const frimo::ProjectDatabaseCheck& check, const QString& file) const {
    switch (check.state) {
    case frimo::ProjectDatabaseState::CostlyDefinition:
        return text(I_MsgProjektDbTeureDefinition).arg(file, check.subject, check.definition);
    case frimo::ProjectDatabaseState::CounterAtEnd:
        return text(I_MsgProjektDbZaehlerAmEnde).arg(file, check.subject, check.definition);
    case frimo::ProjectDatabaseState::DiskFull:
        if (check.repairOnly) return text(I_MsgProjektDbVollBeimRichtigstellen).arg(file);
        break;
    case frimo::ProjectDatabaseState::ReadOnly:
        if (check.repairOnly) return text(I_MsgProjektDbSchreibgeschuetztBeimRichtigstellen).arg(file);
        break;
    default:
        break;
    }
    return refusalMessage(check.state, file);
}

QString Cls_Persistent::refusalMessage(frimo::ProjectDatabaseState state, const QString& file) const {
    // A sound file that cannot be opened just now is never called damaged: the advice for a
    // damaged one (move it away, restore a backup) would lose what was saved since.
    int16_t id = I_MsgProjektDbUnbrauchbar;
    switch (state) {
    case frimo::ProjectDatabaseState::Busy:
        id = I_MsgProjektDbBelegt;
        break;
    case frimo::ProjectDatabaseState::DiskFull:
        id = I_MsgProjektDbVollBeimErgaenzen;
        break;
    case frimo::ProjectDatabaseState::ReadOnly:
        id = I_MsgProjektDbSchreibgeschuetzt;
        break;
    default:
        break;
    }
    return text(id).arg(file);
}

QString Cls_Persistent::text(int16_t id) const {
    return StringTable::instance().text(id, startLanguage()).value_or(QStringLiteral("%1"));
}

int16_t Cls_Persistent::startLanguage() const {
    // Before the report head has been read, the language of the run is the caller's, or else
    // that of the user's locale.
    if (AppControler != nullptr && AppControler->IsTaviAufrufer &&
        AppControler->i_spraceFlagAusInputDatei >= Cls_Definitions::I_Sp_D &&
        AppControler->i_spraceFlagAusInputDatei <= Cls_Definitions::I_Sp_S)
        return AppControler->i_spraceFlagAusInputDatei;
    switch (QLocale().language()) {
    case QLocale::English:
        return Cls_Definitions::I_Sp_E;
    case QLocale::French:
        return Cls_Definitions::I_Sp_F;
    case QLocale::Russian:
        return Cls_Definitions::I_Sp_R;
    case QLocale::Spanish:
        return Cls_Definitions::I_Sp_S;
    default:
        return Cls_Definitions::I_Sp_D;
    }
}

bool Cls_Persistent::readSchema(QString& script) {
    const QString schemaPath =
        QDir(frimo::programFolder()).filePath(QLatin1String(frimo::kProjectSchemaFile));
    QFile schemaFile(schemaPath);
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        m_lastError = text(I_MsgProjektSchemaFehlt).arg(QDir::toNativeSeparators(schemaPath));
        return false;
    }
    script = QString::fromUtf8(schemaFile.readAll());
    return true;
}

bool Cls_Persistent::openConnection(const QString& name, const QString& path, bool readOnly) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open() && frimo::registerSqlFunctions(db)) {
            // The catalogue is only read: mapped into memory, a search reads its pages
            // without a system call and a copy per page.
            if (readOnly) frimo::tuneReadOnlyCatalogue(db);
            return true;
        }
        // The user's words name the file; the database's own message follows as its detail.
        m_lastError = text(I_MsgDbNichtGeoeffnet).arg(QDir::toNativeSeparators(path)) +
                      QStringLiteral("\n\n") + text(frimo::kTextDatabaseDetail).arg(readableError(db));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return false;
}

namespace {

/// Moves the complete file `from` to `to` unless `to` exists: false with errno EEXIST when it
/// does, so that a database another copy of the program built meanwhile is never replaced.
bool renameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    // A file system without that kind of rename: a hard link fails on an existing name too.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno == EEXIST) return false;
    // Neither is possible (some network drives): the check and the rename are apart, which
    // leaves only a narrow window.
    if (QFileInfo::exists(to)) {
        errno = EEXIST;
        return false;
    }
    return QFile::rename(from, to);
}

} // namespace

namespace frimo {

ProjectDatabaseBuild buildProjectDatabase(const QString& path, const QString& script, QString* error,
                                          int* resultCode) {
    // Built under a name of this build's own and moved into place when complete: a failure
    // never leaves a half-made database that the next start would take as the real one, and
    // two copies starting at once never build into one file.
    static QAtomicInt counter;
    const int serial = counter.fetchAndAddRelaxed(1);
    const QString building =
        path + QStringLiteral(".%1-%2.new")
                   .arg(QString::number(QCoreApplication::applicationPid()), QString::number(serial));
    QFile::remove(building);
    const QString connection = QStringLiteral("frimo_schema_build_%1").arg(serial);
    QString message;
    int code = 0;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(building);
        if (!db.open()) {
            message = readableError(db);
            code = db.lastError().nativeErrorCode().toInt();
        } else {
            ok = execSqlScript(db, QStringLiteral("BEGIN;\n") + script + QStringLiteral("\nCOMMIT;"),
                               &message, &code);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok && !renameWithoutReplacing(building, path)) {
        const int reason = errno;
        QFile::remove(building);
        // Another copy built the database meanwhile: that one is opened.
        if (reason == EEXIST) return ProjectDatabaseBuild::MadeByAnother;
        ok = false;
        message = QStringLiteral("renaming %1 failed: %2")
                      .arg(building, QString::fromLocal8Bit(std::strerror(reason)));
    }
    if (!ok) {
        QFile::remove(building);
        if (error != nullptr) *error = message;
        if (resultCode != nullptr) *resultCode = code;
        return ProjectDatabaseBuild::Failed;
    }
    return ProjectDatabaseBuild::Made;
}

} // namespace frimo

bool Cls_Persistent::createProjectDatabase(const QString& path, bool& made) {
    made = false;
    QString script;
    if (!readSchema(script)) return false;
    const QString file = QDir::toNativeSeparators(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_lastError = text(I_MsgProjektDbOrdnerGesperrt).arg(file);
        return false;
    }
    QString error;
    int code = 0;
    switch (frimo::buildProjectDatabase(path, script, &error, &code)) {
    case frimo::ProjectDatabaseBuild::Made:
        made = true;
        return true;
    case frimo::ProjectDatabaseBuild::MadeByAnother:
        return true;
    case frimo::ProjectDatabaseBuild::Failed:
        break;
    }
    qWarning("project database %s not created: %s", qPrintable(file), qPrintable(error));
    switch (frimo::writeFailureKind(QString::number(code), path)) {
    case frimo::WriteFailureKind::Full:
        m_lastError = text(I_MsgProjektDbVollBeimAnlegen).arg(file);
        break;
    case frimo::WriteFailureKind::ReadOnly:
        m_lastError = text(I_MsgProjektDbOrdnerGesperrt).arg(file);
        break;
    case frimo::WriteFailureKind::Other:
        m_lastError = text(I_MsgProjektDbNichtAngelegt).arg(file) + QStringLiteral("\n\n") +
                      text(frimo::kTextDatabaseDetail).arg(error);
        break;
    }
    return false;
}

void Cls_Persistent::DatenbankSchliessen() {
    for (const char* name : {frimo::kConnProdukt, frimo::kConnProjekt}) {
        if (!QSqlDatabase::contains(QLatin1String(name))) continue;
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(name), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(name));
    }
}

QString Cls_Persistent::iniFileName() const {
    QSqlDatabase db = frimo::g_ConnProdukt();
    if (!db.isOpen()) return QLatin1String(frimo::kDefaultIniFile);
    try {
        QSqlQuery query = QueryText(QStringLiteral("Select BEZ from Velgo_Versionsverwaltung Where ID = "))
                              .appendValue(49999)
                              .exec(db);
        if (query.next()) {
            const QString name = query.value(0).toString().trimmed();
            if (!name.isEmpty()) return name;
        }
    } catch (const SqlError&) {
        // A catalogue without the version table names no file: the default name serves.
    }
    return QLatin1String(frimo::kDefaultIniFile);
}

void Cls_Persistent::showIniError() {
    if (AppControler != nullptr) AppControler->ShowMsgbox(AppControler->LoadString(I_MsgIniFehler), 0);
}

QString Cls_Persistent::findProjectFolder() {
    const QString name = iniFileName();
    const QString iniPath = QDir(frimo::configFolder()).filePath(name);
    // Without an ini file the project database lives in the user's data folder: never in
    // the program folder, which may not be writable and is replaced by every update.
    if (!QFileInfo::exists(iniPath)) return frimo::defaultDataFolder();
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly)) {
        showIniError();
        return frimo::defaultDataFolder();
    }
    const QStringList values = frimo::readIniValues(file.readAll());
    if (values.isEmpty()) return frimo::defaultDataFolder();
    // The last value is the folder. One that is empty or not an absolute path would put the
    // database somewhere nobody expects it (a drive root, the current folder).
    const QString folder = values.last();
    if (folder.trimmed().isEmpty() || !QDir::isAbsolutePath(folder)) {
        showIniError();
        return frimo::defaultDataFolder();
    }
    return QDir::cleanPath(folder);
}

// Forwarded requests --------------------------------------------------------------------------

int16_t Cls_Persistent::GetLangId(int16_t deviceType) const {
    if (deviceType < 0 || deviceType >= int16_t(m_langIds.size()))
        throw std::out_of_range("device type out of range");
    return m_langIds[std::size_t(deviceType)];
}

void Cls_Persistent::setVarZubLanguage(int16_t deviceType, int16_t languageId) {
    if (deviceType < 0 || deviceType >= int16_t(m_langIds.size()))
        throw std::out_of_range("device type out of range");
    m_langIds[std::size_t(deviceType)] = languageId;
    m_geraetTempId = deviceType;
}

void Cls_Persistent::GetControlTabelItems(int16_t langId, RecordSet& rst_Complete, int16_t& i_ErrorId,
                                          int16_t i_ViewActId, QStringList& sa_TypGeraeteId) {
    if (!m_daoControls) m_daoControls = std::make_unique<Cls_DAO_Controls>();
    m_daoControls->GetControlTabelItems(langId, rst_Complete, i_ErrorId, i_ViewActId, sa_TypGeraeteId);
}

void Cls_Persistent::GetDataListGeraeteAuswahl(RecordSet& rst_list, const QString& s_TypId,
                                               const QString& s_LammId, const QVariant& v_AnzVent,
                                               bool b_elAbtau, int16_t i_GeraeteId, int16_t destID) {
    m_daoTyp->GetDataListGeraeteAuswahl(rst_list, s_TypId, s_LammId, v_AnzVent, b_elAbtau, i_GeraeteId,
                                        destID);
}

void Cls_Persistent::GetDataGruppe(std::unique_ptr<Cls_SET_Gruppe>& Set_Gruppe) {
    m_daoGruppe->GetDataGruppe(Set_Gruppe);
}

void Cls_Persistent::GetDataReportHead(Cls_Envirement& env) {
    if (m_daoReportHead->AppPersistent == nullptr) m_daoReportHead->AppPersistent = this;
    m_daoReportHead->GetDataReportHead(env);
}

void Cls_Persistent::GetDataDlg(Cls_Envirement& env) {
    m_daoReportHead->GetDataDlg(env);
}

bool Cls_Persistent::SetDataReportHead(Cls_Envirement& env) {
    return m_daoReportHead->SetDataReportHead(env);
}
