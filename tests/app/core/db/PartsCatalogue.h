#pragma once
// A small catalogue file for the tests of queries run in parts: units with designations in
// mixed letter case (the order is the catalogue's, without regard to case), a group of each
// unit, prices (one per unit) and variants (several per unit), opened read-only as the program
// opens its catalogue; enough units for a product query to run in parts.

#include "core/db/QueryText.h"
#include "core/db/SqlFunctions.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline constexpr const char* kConnection = "query_parts_catalogue";

class PartsCatalogue : public ::testing::Test {
protected:
    static constexpr int kUnits = 4200;

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath(QStringLiteral("catalogue.sqlite"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make_catalogue"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QString script = QStringLiteral(
                "CREATE TABLE geraet (artnr TEXT COLLATE NOCASE PRIMARY KEY, bez TEXT COLLATE NOCASE NOT "
                "NULL "
                "UNIQUE, grp TEXT COLLATE NOCASE NOT NULL, note TEXT COLLATE NOCASE);"
                "CREATE INDEX ix_geraet_grp ON geraet (grp);"
                "CREATE INDEX ix_geraet_note ON geraet (note);"
                "CREATE TABLE preis (artnr TEXT COLLATE NOCASE PRIMARY KEY, euro REAL);"
                "CREATE TABLE variante (artnr_grund TEXT COLLATE NOCASE NOT NULL, v TEXT NOT NULL);"
                "CREATE INDEX ix_variante ON variante (artnr_grund);"
                "BEGIN;");
            const char* groups[] = {"Ab", "aC", "B", "bb", "C", "cA"};
            for (int i = 0; i < kUnits; ++i) {
                // Designations that sort otherwise in binary order than without regard to case.
                const QString bez = (i % 2 == 0 ? QStringLiteral("u%1") : QStringLiteral("U%1"))
                                        .arg((i * 7919) % kUnits, 4, 10, QLatin1Char('0'));
                script += QStringLiteral("INSERT INTO geraet VALUES ('A%1', '%2', '%3', %4);"
                                         "INSERT INTO preis VALUES ('A%1', %5);")
                              .arg(i)
                              .arg(bez, QLatin1String(groups[(i * 13) % 6]),
                                   i % 5 == 0 ? QStringLiteral("NULL") : QStringLiteral("'n'"))
                              .arg(100 + (i % 17));
                for (int v = 0; v < i % 3; ++v)
                    script += QStringLiteral("INSERT INTO variante VALUES ('A%1', 'V%1-%2');").arg(i).arg(v);
            }
            script += QStringLiteral("COMMIT;");
            QString error;
            ASSERT_TRUE(frimo::execSqlScript(db, script, &error)) << error.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("make_catalogue"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(frimo::registerSqlFunctions(db));
    }

    void TearDown() override {
        QSqlDatabase::database(QLatin1String(kConnection)).close();
        QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    }

    static QSqlDatabase db() { return QSqlDatabase::database(QLatin1String(kConnection)); }

    static QStringList rowsOf(const QueryText& query) {
        QSqlQuery q = query.exec(db());
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < q.record().count(); ++c)
                values << (q.value(c).isNull() ? QStringLiteral("<null>") : q.value(c).toString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    QTemporaryDir m_dir;
};
