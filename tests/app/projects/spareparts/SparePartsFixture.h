#pragma once
// The spare-part tests' databases: the demo catalogue of the program folder, and a small
// catalogue of the product schema filled by a test with the rows that show one case.

#include "DemoCatalogue.h"

#include "core/Cls_Controler.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ProgramPaths.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << "\n  [" << texts.join(QStringLiteral("]\n  [")).toStdString() << "]";
}

namespace spareparts_test {

inline constexpr const char* kDemo = "spareparts_demo";
inline constexpr const char* kSmall = "spareparts_small";

/// A catalogue in memory with the product schema and no rows.
inline QSqlDatabase openSmallCatalogue() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kSmall));
    db.setDatabaseName(QStringLiteral(":memory:"));
    EXPECT_TRUE(db.open());
    frimo::registerSqlFunctions(db);
    QFile schema(QStringLiteral(FRIMO_CATALOGUE_SCHEMA));
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
    QString text;
    for (const QString& line : QString::fromUtf8(schema.readAll()).split(u'\n'))
        if (!line.trimmed().startsWith(QLatin1String("--"))) text += line + u'\n';
    for (const QString& statement : text.split(u';', Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty()) continue;
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
    return db;
}

/// Runs one statement with bound values on `db`.
inline void exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    ASSERT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
    for (const QVariant& value : values)
        query.addBindValue(value);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
}

/// A controller in `language` with German separators, the euro and destination id 20.
/// A writable copy of the demo catalogue in a folder of its own, open under its own connection with
/// the queries' functions; the connection goes with it (handles taken from `db()` must go first).
class CatalogueCopy {
public:
    explicit CatalogueCopy(const QString& connection) : m_connection(connection) {
        const QString file = m_dir.filePath(QStringLiteral("Velgo.sqlite"));
        if (!QFile::copy(democatalogue::path(), file)) return;
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (db.open()) frimo::registerSqlFunctions(db);
    }
    ~CatalogueCopy() {
        if (!QSqlDatabase::contains(m_connection)) return;
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    CatalogueCopy(const CatalogueCopy&) = delete;
    CatalogueCopy& operator=(const CatalogueCopy&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(m_connection, false); }

private:
    QTemporaryDir m_dir;
    QString m_connection;
};

inline void setUpController(Cls_Controler& c, int16_t language = Cls_Definitions::I_Sp_D) {
    frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
    c.i_spracheflag = language;
    c.s_SepDec = QStringLiteral(",");
    c.s_SepThou = QStringLiteral(".");
    c.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
    Cls_Envirement& envt = c.Envirement();
    envt.WertDestID = 20;
    envt.setRabattFaktor(QStringLiteral("1"));
    envt.setSteuerFaktor(QString());
    envt.WertCheckLogo = QStringLiteral("0");
}

/// The demo catalogue under its own connection for the tests of one suite.
class DemoCatalogueSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { democatalogue::open(kDemo); }
    static void TearDownTestSuite() { democatalogue::close(kDemo); }
    static QSqlDatabase demo() { return QSqlDatabase::database(QLatin1String(kDemo)); }
};

} // namespace spareparts_test
