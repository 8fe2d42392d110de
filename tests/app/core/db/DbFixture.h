#pragma once
// A program folder, a config folder and a data folder in a temporary folder, with a small
// product database that each test fills with just the tables it needs; the project database
// is created by the facade from the schema that the build puts beside the executable.

#include "core/db/Cls_Persistent.h"
#include "core/db/SqlFunctions.h"
#include "core/model/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        QDir().mkpath(programFolder());
        QDir().mkpath(frimo::configFolder());
        frimo::setProgramFolder(programFolder());
        const QString schema = QDir(qEnvironmentVariable("FRIMO_BIN_DIR", FRIMO_BIN_DIR_DEFAULT))
                                   .filePath(QLatin1String(frimo::kProjectSchemaFile));
        ASSERT_TRUE(
            QFile::copy(schema, QDir(programFolder()).filePath(QLatin1String(frimo::kProjectSchemaFile))))
            << schema.toStdString();
    }

    void TearDown() override {
        m_persistent.reset();
        frimo::setProjectDataFolder(QString());
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
    }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QString programFolder() const { return path("bin"); }
    QString productPath() const {
        return QDir(programFolder()).filePath(QLatin1String(frimo::kProductDatabaseFile));
    }
    QString defaultProjectPath() const {
        return QDir(frimo::defaultDataFolder()).filePath(QLatin1String(frimo::kProjectDatabaseFile));
    }

    /// Creates the product database from SQL statements (a script).
    void makeProduct(const QString& script) {
        const QString name = QStringLiteral("fixture_product");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(productPath());
            ASSERT_TRUE(db.open());
            QString error;
            const bool ok = frimo::execSqlScript(db, script, &error);
            db.close();
            EXPECT_TRUE(ok) << error.toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

    void writeIni(const QString& name, const QByteArray& content) {
        QFile file(QDir(frimo::configFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    /// The schema script of the program folder, as the start reads it.
    QString schemaScript() const {
        QFile f(QDir(programFolder()).filePath(QLatin1String(frimo::kProjectSchemaFile)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }

    /// Opens both databases through a new facade.
    Cls_Persistent& open(Cls_Controler* controller = nullptr) {
        m_persistent = std::make_unique<Cls_Persistent>(controller);
        EXPECT_TRUE(m_persistent->DatenbankOffnen()) << m_persistent->lastError().toStdString();
        return *m_persistent;
    }

    /// Runs a statement on the project connection (test set-up and checks).
    static void project(const QString& sql) {
        QSqlQuery q(frimo::g_ConnProjekt());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    /// Runs a statement past the guards the project file keeps against earlier builds (its
    /// triggers), as a database tool would: for stored values the program itself never writes
    /// (a damaged value, a deleted project's id taken again). The guards are back afterwards.
    static void projectPastGuards(const QString& sql) {
        QSqlQuery q(frimo::g_ConnProjekt());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger'")));
        QStringList names;
        QStringList statements;
        while (q.next()) {
            names.append(q.value(0).toString());
            statements.append(q.value(1).toString());
        }
        for (const QString& name : names)
            project(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
        project(sql);
        for (const QString& statement : statements)
            project(statement);
    }
    static QVariant projectValue(const QString& sql) {
        QSqlQuery q(frimo::g_ConnProjekt());
        if (!q.exec(sql) || !q.next()) return QVariant(QStringLiteral("<no row>"));
        return q.value(0);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
    std::unique_ptr<Cls_Persistent> m_persistent;
};

/// The product groups of the five lines, one row each.
inline const char* kGroups = R"(
CREATE TABLE velgo_lk_dx_gruppe (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT, la_id TEXT);
INSERT INTO velgo_lk_dx_gruppe VALUES (1, -30, 10, 'QX', 'A');
CREATE TABLE velgo_lk_slk_gruppe (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT, la_id TEXT);
INSERT INTO velgo_lk_slk_gruppe VALUES (1, -30, 10, 'QX', 'A');
CREATE TABLE velgo_lk_plk_gruppe (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT, la_id TEXT);
INSERT INTO velgo_lk_plk_gruppe VALUES (1, -30, 10, 'QX', 'A');
CREATE TABLE velgo_lv_srk_gruppe (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT);
INSERT INTO velgo_lv_srk_gruppe VALUES (1, -20, 45, 'GQV');
CREATE TABLE velgo_lv_alv_gruppe (id INTEGER, tl_min REAL, tl_max REAL, bez_id TEXT);
INSERT INTO velgo_lv_alv_gruppe VALUES (1, -20, 45, 'CQV');
)";

/// The product tables the start reads, with a few rows.
inline const char* kProductBase = R"(
CREATE TABLE Velgo_Versionsverwaltung (id INTEGER PRIMARY KEY, bez TEXT);
INSERT INTO Velgo_Versionsverwaltung VALUES (9999, 'Katalog 2026.1'), (19999, 'velgo_update.zip'),
    (29999, 'Frimo'), (39999, '2026');
CREATE TABLE VELGO_UNIT (unitSystemID INTEGER, unitID INTEGER, unitShortCut TEXT, unitX REAL, unitY REAL,
    unitFormat TEXT, unitFunctionID INTEGER);
INSERT INTO VELGO_UNIT VALUES (2, 1, '°F', 1.8, 32, '0.0', 1), (1, 1, '°C', 1, 0, '0.0', 0),
    (1, 8, 'kW', NULL, 0, '0.00', 0);
CREATE TABLE VELGO_LV_ANS_SOLE (ANS REAL, ANS_CU_NIPPEL TEXT, ANS_CU_NIPPEL_EINHEIT TEXT, ANS_V4A TEXT,
    ANS_V4A_EINHEIT TEXT);
INSERT INTO VELGO_LV_ANS_SOLE VALUES (28, '28', 'mm', NULL, 'mm'), (22, '22', 'mm', '3/4', 'Zoll');
)";
