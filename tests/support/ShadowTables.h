#pragma once
// Product rows changed for one test: temporary tables of the same names stand in front of the
// catalogue's (SQLite looks in the temporary schema first) until the object goes. The catalogue
// file itself is never written, so tests running at the same time see it unchanged.

#include "core/db/Cls_Persistent.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

class ShadowTables {
public:
    explicit ShadowTables(std::initializer_list<const char*> tables) {
        for (const char* table : tables) {
            QSqlQuery q(frimo::g_ConnProdukt());
            EXPECT_TRUE(q.exec(
                QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM main.%1").arg(QLatin1String(table))))
                << q.lastError().text().toStdString();
            m_tables << QLatin1String(table);
        }
    }
    ~ShadowTables() {
        for (const QString& table : m_tables)
            QSqlQuery(frimo::g_ConnProdukt()).exec(QStringLiteral("DROP TABLE temp.") + table);
    }
    ShadowTables(const ShadowTables&) = delete;
    ShadowTables& operator=(const ShadowTables&) = delete;

    void exec(const QString& sql) {
        QSqlQuery q(frimo::g_ConnProdukt());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

private:
    QStringList m_tables;
};
