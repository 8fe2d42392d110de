#pragma once
// The runner tests of the lines with circuit variants: a connection of their own on an empty
// in-memory database, where the fixture rows are plain SELECTs with every column the runner
// reads.

#include "core/SearchRequest.h"
#include "core/db/QueryText.h"
#include "core/db/SqlFunctions.h"

#include <QSqlDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

/// A connection of its own on an empty in-memory database: the fixture rows are plain SELECTs.
class CircuitRunnerFixture : public ::testing::Test {
protected:
    /// `variantColumn` names the circuit variant's article in the result, `variantArticle` its
    /// value in the fixture row.
    CircuitRunnerFixture(const char* connection, const char* variantColumn, const char* variantArticle)
        : m_connection(connection), m_variantColumn(variantColumn), m_variantArticle(variantArticle) {}

    void SetUp() override {
        db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        frimo::registerSqlFunctions(db);
    }
    void TearDown() override {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }

    /// One unit and circuit variant with every column the runner reads; `change` overrides
    /// columns by name ("<absent>" drops one).
    QString unitRow(const std::map<std::string, std::string>& change) {
        std::map<std::string, std::string> cols = {{"bez", "'QX 3-05A'"},
                                                   {"bez_id", "'QX'"},
                                                   {"la_id", "'A'"},
                                                   {"artnr", "'2010110'"},
                                                   {"a", "25.5"},
                                                   {"vl", "4200"},
                                                   {"pakete", "1"},
                                                   {"rohrsystem", "102225"},
                                                   {"la_tat", "7"},
                                                   {"rr", "4"},
                                                   {"rl", "14"},
                                                   {"li", "1500"},
                                                   {"blas", "12.5"},
                                                   {"mass_h", "600"},
                                                   {"mass_b", "1800"},
                                                   {"mass_t", "500"},
                                                   {"zeich_schema", "'qx.bmp'"},
                                                   {"brutto_euro", "100"},
                                                   {"Var_Proko_LG1", "10"},
                                                   {"Var_Proko_LG2", "NULL"},
                                                   {"Var_Proko_LG3", "NULL"},
                                                   {"Var_Proko_LG5", "5"},
                                                   {"x", "8"},
                                                   {"x_optimum", "0"},
                                                   {"mat_rohr", "'Cu'"},
                                                   {"anz_dreh", "1"},
                                                   {"anz_vent", "3"},
                                                   {"typs_n_dreh1", "1350"},
                                                   {"lwa", "80.4"},
                                                   {"fakt_qO_dreh1", "1"},
                                                   {"fakt_vl_dreh1", "1"},
                                                   {"fakt_blas_dreh1", "1"},
                                                   {"typs_n_dreh2", "900"},
                                                   {"lwa2", "72.6"},
                                                   {"fakt_qO_dreh2", "0.8"},
                                                   {"fakt_vl_dreh2", "0.7"},
                                                   {"fakt_blas_dreh2", "0.75"},
                                                   {"Summe", "1000"},
                                                   {"Proko_LG1", "600"},
                                                   {"Proko_LG2", "NULL"},
                                                   {"Proko_LG3", "300"},
                                                   {"Proko_LG5", "NULL"},
                                                   {"Proko_LAGER", "NULL"}};
        cols[m_variantColumn] = m_variantArticle;
        for (const auto& [k, v] : change)
            cols[k] = v;
        QString sql;
        for (const auto& [k, v] : cols) {
            if (v == "<absent>") continue;
            sql += QString::fromStdString(v + " as " + k + ", ");
        }
        sql.chop(2);
        return sql;
    }

    SearchRequest request(const QStringList& rows, double factor = 1.0, bool speedFactors = true) {
        SearchRequest r;
        QString sql;
        for (const QString& row : rows)
            sql += (sql.isEmpty() ? "SELECT " : " UNION ALL SELECT ") + row;
        if (rows.isEmpty()) sql = "SELECT " + unitRow({}) + " WHERE 1=0";
        r.s_Select = QueryText(sql);
        r.v_Where_muss = factor;
        r.va_QKorr = speedFactors;
        return r;
    }

    QSqlDatabase db;

private:
    QString m_connection;
    std::string m_variantColumn;
    std::string m_variantArticle;
};
