#pragma once
// In-memory product databases for the variant query tests, and one for the condenser and
// dry-cooler accessories: unit CQV 1 with an accessory row that shows each article rule, CQV 2
// without a row, CQV 3 whose row names no article, CQV 4 without a price, general accessories
// of every group (and one of no group), fan and corrosion variants; texts in German and English.

#include "core/db/SqlFunctions.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <iterator>

#include <gtest/gtest.h>

namespace lvfixture {

inline const char* const kConn = "varzublv_fixture";

inline const char* const kRows[] = {
    "INSERT INTO velgo_lv_geraet (artnr, bez, bez_id, vl, leistung, lwa, betriebsart, versionsverwaltung, "
    "artnr_grund_abm) VALUES ('L1', 'CQV 1', 'CQV', 1, 1, 1, 'Dreieck', 5, 'H1'), "
    "('L2', 'CQV 2', 'CQV', 1, 1, 1, 'Dreieck', 5, 'H2'), ('L3', 'CQV 3', 'CQV', 1, 1, 1, 'Dreieck', 5, "
    "'H3'), "
    "('L4', 'CQV 4', 'CQV', 1, 1, 1, 'Dreieck', 5, 'H4')",
    "INSERT INTO velgo_preise (artnr, brutto_euro, Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_LAGER, "
    "Kennzeichen) VALUES ('L1', 1000, 500, 490, 480, 470, NULL, NULL), ('L2', 2000, NULL, NULL, NULL, NULL, "
    "NULL, "
    "NULL), ('L3', 3000, NULL, NULL, NULL, NULL, NULL, NULL), "
    "('ZKR', 100, 40, 39, 38, 37, NULL, NULL), ('ZVK', 20, 10, 9, 8, 7, 6, 'L'), "
    "('T1065010', 420, 200, 190, 180, 170, 150, 'L'), ('T1070050', 165, 80, 78, 76, 74, NULL, NULL), "
    "('T1090006', 540, 300, 290, 280, 270, NULL, NULL), ('T1096010', 160, NULL, NULL, NULL, NULL, NULL, "
    "NULL), "
    "('T9999', 10, NULL, NULL, NULL, NULL, NULL, NULL), "
    "('L1-V10', 300, 150, 140, 130, 120, NULL, NULL), ('L1-V11', 310, 155, 145, 135, 125, NULL, NULL), "
    "('L1-V12', 320, NULL, NULL, NULL, NULL, NULL, NULL), ('L1-K10520', 700, NULL, NULL, NULL, NULL, NULL, "
    "NULL)",
    "INSERT INTO velgo_preise (artnr, brutto_euro, Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_LAGER, "
    "Kennzeichen) VALUES ('L1-K61', 50, 20, 19, 18, 17, NULL, NULL)",
    // CQV 1: circuit kit without quantity, circuit split three times, subcooler without price,
    // terminal box without designation.
    "INSERT INTO velgo_lv_zub (artnr, kreislauf_artnr, kreislauf_anz, kreislauf_bez, verz_kreislauf_artnr, "
    "verz_kreislauf_anz, verz_kreislauf_bez, unterkuehl_artnr, unterkuehl_anz, unterkuehl_bez, "
    "klemm1_vent1_artnr, klemm1_vent1_anz, klemm1_vent1_bez) VALUES ('L1', 'ZKR', NULL, 1201, 'ZVK', 3, "
    "1202, "
    "'NOPRICE', 1, 1203, 'T4901', 2, NULL)",
    // CQV 3: designations, but no article anywhere.
    "INSERT INTO velgo_lv_zub (artnr, kreislauf_anz, kreislauf_bez) VALUES ('L3', 2, 1201)",
    "INSERT INTO velgo_lv_zub_allgemein (artnr, bez, zugeh, el_spannung, el_stromstaerke, anzahl, inhalt, "
    "sprache_id) VALUES ('T1065010', 1301, 1065, NULL, NULL, 1, 10, 70101), "
    "('T1070050', 1311, 1070, NULL, NULL, 1, NULL, 70111), ('T1090006', 1321, 1090, '230', 6, 1, NULL, "
    "70121), "
    "('T1096010', 1331, 1096, NULL, NULL, 1, NULL, 70131), ('T9999', 1399, 9999, NULL, NULL, 1, NULL, 70199)",
    "INSERT INTO velgo_lk_vent (ARTNR, anz_dreh, BETR_DREH1) VALUES ('F1', 1, 'Dreieck'), ('F10', 1, "
    "'Dreieck'), "
    "('F11', 1, 'Stern'), ('F12', 1, 'Dreieck')",
    "INSERT INTO velgo_lv_var_vent (artnr_grundgeraet, artnr_vent, artnr_var, bez) VALUES "
    "('L1', 'F1', 'L1', 1), ('L1', 'F10', 'L1-V10', 10), ('L1', 'F11', 'L1-V11', 11), ('L1', 'F12', "
    "'L1-V12', 10010)",
    "INSERT INTO velgo_lv_var_korrosion (artnr_grundgeraet, artnr_var, bez, preis) VALUES ('L1', 'L1-K61', "
    "61, 2), "
    "('L1', 'L1-K10520', 10520, 1)",
    "INSERT INTO velgo_sprache (id, bezid, langid, bez, zugeh, sortid) VALUES "
    "(70101, NULL, 1, 'Sammler 10 l', 1065, 10), (70101, NULL, 2, 'Receiver 10 l', 1065, 10), "
    "(70111, NULL, 1, 'Flansch DN 50', 1070, 20), (70121, NULL, 1, 'Drehzahlregler', 1090, 30), "
    "(70131, NULL, 1, 'Sollwertgeber', 1096, 40), (70199, NULL, 1, 'Fremd', 9999, 50), "
    "(1, 1, 1, 'Standard', NULL, NULL), (10, 10, 1, 'EC-Ventilatoren', NULL, NULL), "
    "(10, 10, 2, 'EC fans', NULL, NULL), (11, 11, 1, 'Stern', NULL, NULL), (61, 61, 1, 'Lackiert', NULL, "
    "NULL), "
    "(10010, 10010, 1, 'Sternschaltung', NULL, NULL), (10520, 10520, 1, 'Edelstahl-Berohrung', NULL, NULL)",
};

/// An in-memory product database under `conn`: the schema, then the statements [first, last).
inline void openProductFixture(const char* conn, const char* const* first, const char* const* last) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", conn);
    db.setDatabaseName(":memory:");
    ASSERT_TRUE(db.open());
    frimo::registerSqlFunctions(db);
    QFile schema(QStringLiteral(FRIMO_PRODUCT_SCHEMA));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    QString error;
    ASSERT_TRUE(frimo::execSqlScript(db, QString::fromUtf8(schema.readAll()), &error)) << error.toStdString();
    for (; first != last; ++first) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString::fromUtf8(*first))) << *first;
    }
}

/// Opens the condenser and dry-cooler fixture once for a test suite.
inline void open() {
    openProductFixture(kConn, std::begin(kRows), std::end(kRows));
}

inline void close() {
    QSqlDatabase::database(kConn).close();
    QSqlDatabase::removeDatabase(kConn);
}

} // namespace lvfixture
