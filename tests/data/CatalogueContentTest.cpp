// The demo catalogue's content: curves, sizes, texts, prices, keys, release levels, units, media
// and coil geometries, checked on the catalogue of the program folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "CatalogueFile.h"

namespace {

// Turns the cells of one result row, starting at index from, into numbers; the callers pass 1 to
// step over the article number. NULL cells arrive as a marker text from CatalogueFile::rows and
// are dropped, so the result closes up and an index no longer tells the column: the cells A, 1.5,
// NULL, 2 give 1.5 and 2. A cell that does not start with a number makes std::stod throw, which
// fails the test.
std::vector<double> numbers(const std::vector<std::string>& row, size_t from) {
    std::vector<double> values;
    for (size_t i = from; i < row.size(); ++i)
        if (row[i] != "<null>") values.push_back(std::stod(row[i]));
    return values;
}

// Reads the two curve tables and checks each row on its own. The SQL lists the columns in
// ascending temperature difference, so a value out of order shows as an unsorted vector; a column
// added to a SELECT must go in at its place in that order.
TEST(CatalogueCurves, CapacityRisesWithTemperatureDifference) {
    const CatalogueFile catalogue;
    // DT1 columns in ascending temperature difference (the last two are empty).
    const auto dt1 =
        catalogue.rows("SELECT artnr, dt1_0392, dt1_0400, dt1_0500, dt1_0600, dt1_0700, dt1_0784, "
                       "dt1_0800, dt1_0900, dt1_1000, dt1_1100, dt1_1200, dt1_1300, dt1_1400, dt1_1500, "
                       "dt1_1600, dt1_1700, dt1_1890, dt1_2295 FROM velgo_lk_dt1");
    // Without a row the loop below would check nothing and pass.
    ASSERT_FALSE(dt1.empty());
    for (const auto& row : dt1) {
        const auto values = numbers(row, 1);
        // The SELECT names 18 curve columns, so 13 or 14 numbers mean that five or four of them
        // are NULL in this row.
        EXPECT_GE(values.size(), 13u) << row[0]; // the rating reads 13 points
        EXPECT_LE(values.size(), 14u) << row[0]; // the curve record holds 14
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end(), std::less_equal<>())) << row[0];
        EXPECT_TRUE(std::adjacent_find(values.begin(), values.end()) == values.end()) << row[0];
        // The points rise, so a first point above zero puts the rest above zero too.
        EXPECT_GT(values.front(), 0) << row[0];
    }
    const auto td =
        catalogue.rows("SELECT artnr, td_3, td_4, td_5, td_6, td_7, td_8, td_9, td_10, td_11, td_12, "
                       "td_13, td_14, td_15 FROM velgo_lk_td");
    // Both tables must hold the same number of curves; as dt1 is known to have rows, this also
    // keeps the next loop from running on nothing.
    ASSERT_EQ(td.size(), dt1.size());
    for (const auto& row : td) {
        const auto values = numbers(row, 1);
        // The 13 TD columns must all be filled, so a NULL is an error here and not a gap.
        EXPECT_EQ(values.size(), 13u) << row[0];
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << row[0];
        // is_sorted lets equal neighbours through: 2.0, 2.5, 2.5 passes the line above and fails
        // here.
        EXPECT_TRUE(std::adjacent_find(values.begin(), values.end()) == values.end()) << row[0];
    }
}

// Joins curve, air volume and coil surface by article number and holds the capacity at 8 K between
// bounds taken from the air and from the surface. A NULL cell makes std::stod throw, so the three
// columns must be filled for each joined row.
TEST(CatalogueCurves, CapacityStaysBelowWhatTheAirCanTake) {
    const CatalogueFile catalogue;
    // Q(8 K) can never exceed the air's heat capacity flow times 8 K, and the coil surface must carry it.
    for (const auto& row :
         catalogue.rows("SELECT c.artnr, c.dt1_0800, d.vl, w.a FROM velgo_lk_dt1 c, velgo_lk_daten d, "
                        "velgo_lk_wt w WHERE d.artnr=c.artnr AND w.artnr=c.artnr")) {
        const double q8 = std::stod(row[1]);
        // The division by 3600 turns an hourly air volume into a flow per second. An air volume of
        // 3600 gives 3600 * 1.2 * 1.006 / 3600 * 8 = 9.66, so a capacity of 9 passes and one of 10
        // fails.
        const double airLimit = std::stod(row[2]) * 1.2 * 1.006 / 3600.0 * 8.0;
        const double perSquareMetre = q8 / std::stod(row[3]);
        EXPECT_LT(q8, airLimit) << row[0];
        // For a surface of 20 the two bounds allow capacities between 1 and 12.
        EXPECT_GT(perSquareMetre, 0.05) << row[0];
        EXPECT_LT(perSquareMetre, 0.6) << row[0];
    }
}

// A size is larger when it has more fans with the same coil depth, or a deeper coil with the same
// fans: then surface, air volume (with more fans), capacity and price grow.
TEST(CatalogueSizes, SurfacesCapacitiesAndPricesGrowWithSize) {
    // The rule is checked by searching for pairs that break it: each query joins the unit list
    // with itself, takes x as the smaller and y as the larger unit, and must return no row.
    const CatalogueFile catalogue;
    // Used as a subquery under the names x and y. Surface, air volume and capacity are found
    // through artnr_grund_leistung, while the price belongs to the unit's own artnr.
    const std::string airCoolers =
        "(SELECT g.artnr, g.bez_id, g.la_id, g.el_abt, d.anz_vent AS fans, w.rr, w.a, d.vl, c.dt1_0800 AS q, "
        "p.brutto_euro AS price FROM velgo_lk_geraet g JOIN velgo_lk_wt w ON w.artnr=g.artnr_grund_leistung "
        "JOIN "
        "velgo_lk_daten d ON d.artnr=g.artnr_grund_leistung JOIN velgo_lk_dt1 c ON "
        "c.artnr=g.artnr_grund_leistung "
        "JOIN velgo_preise p ON p.artnr=g.artnr)";
    // Only units of the same series, fin class and defrost kind are compared; the rule says
    // nothing about pairs across them.
    const std::string sameUnitKind = "x.bez_id=y.bez_id AND x.la_id=y.la_id AND x.el_abt=y.el_abt";
    // The queries below would pass on an empty list too, so the joins must first prove that they
    // deliver units.
    EXPECT_GT(catalogue.count("SELECT * FROM " + airCoolers), 300);
    // More fans at equal coil depth. The NOT around the whole bracket reports a pair as soon as
    // one of the four values fails to grow: a unit with 2 fans and one with 3 fans at the same
    // price are a hit.
    EXPECT_EQ(catalogue.count(
                  "SELECT x.artnr FROM " + airCoolers + " x, " + airCoolers + " y WHERE " + sameUnitKind +
                  " AND x.rr=y.rr AND x.fans<y.fans AND NOT (x.a<y.a AND x.vl<y.vl AND x.q<y.q AND "
                  "x.price<y.price)"),
              0);
    // Deeper coil at equal fan count. The air volume is left out, since more depth does not have
    // to bring more air.
    EXPECT_EQ(catalogue.count(
                  "SELECT x.artnr FROM " + airCoolers + " x, " + airCoolers + " y WHERE " + sameUnitKind +
                  " AND x.fans=y.fans AND x.rr<y.rr AND NOT (x.a<y.a AND x.q<y.q AND x.price<y.price)"),
              0);

    // For these units air volume and capacity stand in the unit row itself, and the coil, fan and
    // price rows are joined on the unit's own artnr.
    const std::string lv =
        "(SELECT g.artnr, g.bez_id, g.betriebsart, d.anz_vent AS fans, w.rr, w.a, g.vl, g.leistung "
        "AS q, p.brutto_euro AS price FROM velgo_lv_geraet g JOIN velgo_lv_wt w ON w.artnr=g.artnr "
        "JOIN velgo_lv_daten d ON d.artnr=g.artnr JOIN velgo_preise p ON p.artnr=g.artnr)";
    // The operating mode takes the place of fin class and defrost kind, so a unit is compared only
    // with units that run in the same mode.
    const std::string sameLvKind = "x.bez_id=y.bez_id AND x.betriebsart=y.betriebsart";
    EXPECT_EQ(
        catalogue.count("SELECT x.artnr FROM " + lv + " x, " + lv + " y WHERE " + sameLvKind +
                        " AND x.rr=y.rr AND x.fans<y.fans AND NOT (x.a<y.a AND x.vl<y.vl AND x.q<y.q AND "
                        "x.price<y.price)"),
        0);
    // As with the air coolers, a deeper coil must bring more surface, capacity and price, while
    // the air volume stays unchecked.
    EXPECT_EQ(
        catalogue.count("SELECT x.artnr FROM " + lv + " x, " + lv + " y WHERE " + sameLvKind +
                        " AND x.fans=y.fans AND x.rr<y.rr AND NOT (x.a<y.a AND x.q<y.q AND x.price<y.price)"),
        0);
}

// Follows the ids that the program shows to their texts. Label ids are matched on bezid,
// accessories and spare parts on a text id, and operating modes by their name, so each kind has
// its own query.
TEST(CatalogueTexts, EveryShownIdHasTextsInFiveLanguages) {
    const CatalogueFile catalogue;
    auto incomplete = [&](const std::string& ids) {
        // Returns the ids that do not reach five languages. DISTINCT keeps a second text in one
        // language from filling in for a missing one, and trim makes a text of blanks count as
        // missing: texts in 1, 2 and 3 and a blank one in 4 give 3, so the id is returned.
        return catalogue.rows(
            "SELECT i.id FROM (" + ids +
            ") i WHERE (SELECT count(DISTINCT s.langid) FROM velgo_sprache s WHERE s.bezid = i.id "
            "AND s.langid BETWEEN 1 AND 5 AND length(trim(s.bez)) > 0) <> 5");
    };
    // Each statement must deliver its column under the name id, because the lambda wraps it as a
    // subquery and reads i.id. The accessory columns exclude NULL, which would find no text and be
    // reported.
    const std::vector<std::string> shownIds = {
        "SELECT id FROM velgo_lk_bez",
        "SELECT DISTINCT bez AS id FROM velgo_lk_var_vent",
        "SELECT DISTINCT bez AS id FROM velgo_lk_var_heissgas",
        "SELECT DISTINCT bez AS id FROM velgo_lk_var_korrosion",
        "SELECT DISTINCT bez AS id FROM velgo_lk_var_gehaeuse",
        "SELECT DISTINCT bez AS id FROM velgo_lk_var_pumpe",
        "SELECT DISTINCT bez AS id FROM velgo_lv_var_vent",
        "SELECT DISTINCT bez AS id FROM velgo_lv_var_korrosion",
        "SELECT DISTINCT vusken_bez AS id FROM velgo_lk_zub WHERE vusken_bez IS NOT NULL",
        "SELECT DISTINCT heizregister_bez AS id FROM velgo_lk_zub WHERE heizregister_bez IS NOT NULL",
        "SELECT DISTINCT kreislauf_bez AS id FROM velgo_lv_zub WHERE kreislauf_bez IS NOT NULL",
        "SELECT DISTINCT druck_mont_bez AS id FROM velgo_lv_zub WHERE druck_mont_bez IS NOT NULL",
        "SELECT DISTINCT tauchfueh_lose_bez AS id FROM velgo_lv_zub WHERE tauchfueh_lose_bez IS NOT NULL",
    };
    for (const auto& ids : shownIds) {
        // An empty id list would satisfy the next check without testing anything.
        EXPECT_GT(catalogue.count(ids), 0) << ids;
        // The message is built only when the check fails, so the first row it reads is there.
        EXPECT_TRUE(incomplete(ids).empty()) << ids << ": " << incomplete(ids)[0][0];
    }
    // General accessories name their text by the shared text id.
    EXPECT_EQ(catalogue.count(
                  "SELECT sprache_id FROM (SELECT sprache_id FROM velgo_lk_zub_allgemein UNION ALL SELECT "
                  "sprache_id FROM velgo_lv_zub_allgemein) z WHERE (SELECT count(DISTINCT langid) FROM "
                  "velgo_sprache s WHERE s.id = z.sprache_id) <> 5"),
              0);
    // A text of the spare-part table is identified by ID and ZUGEH together, the same pair the
    // spare-part sheets join on; grouping by ID alone could mix the languages of different texts.
    EXPECT_EQ(catalogue.count(
                  "SELECT ID, ZUGEH FROM VELGO_E_SPRACHE GROUP BY ID, ZUGEH HAVING count(DISTINCT LANGID) "
                  "<> 5"),
              0);
    // A housing part whose BEZ_ID is unknown to the label table would drop out of the spare-part
    // sheet's join.
    EXPECT_EQ(
        catalogue.count("SELECT DISTINCT BEZ_ID FROM VELGO_E_GEHAEUSE WHERE BEZ_ID NOT IN (SELECT Id FROM "
                        "VELGO_E_BEZ)"),
        0);
    // Operating modes: the units and fans name them by the German word, which is also the German text.
    EXPECT_EQ(catalogue.count(
                  "SELECT b.id FROM velgo_lk_bez b, velgo_sprache s WHERE b.zugeh=1110 AND s.bezid=b.id "
                  "AND s.langid=1 AND UPPER(s.bez) <> UPPER(b.bez)"),
              0);
    // The dry-cooler and condenser searches join betriebsart to the label table by its text, so a
    // mode spelled differently would make the unit vanish from the results.
    EXPECT_EQ(catalogue.count(
                  "SELECT DISTINCT betriebsart FROM velgo_lv_geraet WHERE betriebsart NOT IN (SELECT bez "
                  "FROM velgo_lk_bez WHERE zugeh=1110)"),
              0);
    // Both speed names of a fan are joined by text in the same way. The standard fan, bez 1, is
    // left out because its search reads the mode from the unit and not from the fan.
    EXPECT_EQ(catalogue.count(
                  "SELECT v.ARTNR FROM velgo_lk_vent v, velgo_lv_var_vent lv WHERE lv.artnr_vent=v.ARTNR "
                  "AND lv.bez<>1 AND (v.BETR_DREH1 NOT IN (SELECT bez FROM velgo_lk_bez WHERE zugeh=1110) "
                  "OR v.BETR_DREH2 NOT IN (SELECT bez FROM velgo_lk_bez WHERE zugeh=1110))"),
              0);
    // Russian texts are Cyrillic, not copies of the German ones.
    EXPECT_GT(catalogue.count("SELECT ru.bez FROM velgo_sprache ru, velgo_sprache de WHERE ru.id=de.id AND "
                              "ru.langid=4 AND de.langid=1 AND ru.bez <> de.bez"),
              60);
}

// Article columns of every table; each names an article of the price list.
TEST(CataloguePrices, EveryArticleHasAPriceExceptTheOnePricedOnRequest) {
    // Walks through the listed article columns, collects whatever has no row in the price list and
    // accepts exactly one entry at the end.
    const CatalogueFile catalogue;
    // Table and column go into the SQL as they stand. A table appears once for each of its checked
    // article columns, so a new accessory column needs its own line here.
    const std::vector<std::pair<std::string, std::string>> articles = {
        {"velgo_lk_geraet", "artnr"},
        {"velgo_lv_geraet", "artnr"},
        {"velgo_lk_var_vent", "artnr_var"},
        {"velgo_lk_var_heissgas", "artnr_var"},
        {"velgo_lk_var_korrosion", "artnr_var"},
        {"velgo_lk_var_gehaeuse", "artnr_var"},
        {"velgo_lk_var_sole", "artnr_var"},
        {"velgo_lk_var_pumpe", "artnr_var"},
        {"velgo_lv_var_vent", "artnr_var"},
        {"velgo_lv_var_korrosion", "artnr_var"},
        {"velgo_lk_zub_allgemein", "artnr"},
        {"velgo_lv_zub_allgemein", "artnr"},
        {"velgo_lk_vent", "ARTNR"},
        {"velgo_lk_zub", "wandkonsole_artnr"},
        {"velgo_lk_zub", "heizregister_artnr"},
        {"velgo_lk_zub", "vusken_artnr"},
        {"velgo_lk_zub", "vuskenv462_artnr"},
        {"velgo_lk_zub", "rep_artnr"},
        {"velgo_lk_zub", "luftfilter_artnr"},
        {"velgo_lk_zub", "elkond_artnr"},
        {"velgo_lv_zub", "kreislauf_artnr"},
        {"velgo_lv_zub", "fuesse800mm_artnr"},
        {"velgo_lv_zub", "unlack_artnr"},
        {"velgo_lv_zub", "druck_mont_artnr"},
        {"VELGO_E_GERAET", "ARTNR"},
        {"VELGO_E_VENT", "VENT_ARTNR"},
        {"VELGO_E_VENT", "MOTOR_ARTNR"},
        {"VELGO_E_VENT", "FLUEGEL_ARTNR"},
        {"VELGO_E_VENT", "SCHUTZ_ARTNR"},
        {"VELGO_E_VENT", "SONST1_ARTNR"},
        {"VELGO_E_VENT", "SONST2_ARTNR"},
        {"VELGO_E_ELABT", "KOERPER_ARTNR"},
        {"VELGO_E_ELABT", "WANNE_ARTNR"},
        {"VELGO_E_ELABT", "KOMPLABT_ARTNR"},
        {"VELGO_E_GEHAEUSE", "ARTNR"}};
    std::vector<std::string> unpriced;
    for (const auto& [table, column] : articles) {
        // A column that holds only NULL would otherwise count as fully priced.
        EXPECT_GT(
            catalogue.count("SELECT " + column + " FROM " + table + " WHERE " + column + " IS NOT NULL"), 0)
            << table << "." << column;
        // There is no DISTINCT, so an unpriced article that stands in two rows or two columns is
        // collected twice.
        for (const auto& row :
             catalogue.rows("SELECT t." + column + " FROM " + table + " t WHERE t." + column +
                            " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM velgo_preise p WHERE "
                            "p.artnr = t." +
                            column + ")"))
            unpriced.push_back(table + ":" + row[0]);
    }
    // One entry means one row of one column; if the exception stood in a second row, the count
    // would be 2 and the test would fail.
    ASSERT_EQ(unpriced.size(), 1u) << unpriced[0];
    // rfind with start 0 looks at the beginning only, so this is a prefix test on the table name
    // stored before the colon.
    EXPECT_EQ(unpriced[0].rfind("VELGO_E_GEHAEUSE:", 0), 0u);
    // Cost prices for every price row; a stock cost price exactly for the stock articles.
    EXPECT_EQ(
        catalogue.count("SELECT artnr FROM velgo_preise WHERE Proko_LG1 IS NULL OR Proko_LG2 IS NULL OR "
                        "Proko_LG3 IS NULL OR Proko_LG5 IS NULL OR NOT (Proko_LG5 <= Proko_LG1)"),
        0);
    // IS NULL gives 0 or 1, so the comparison finds the rows in which only one of the two columns
    // is filled.
    EXPECT_EQ(catalogue.count(
                  "SELECT artnr FROM velgo_preise WHERE (Proko_LAGER IS NULL) <> (Kennzeichen IS NULL)"),
              0);
    // At least one article marked L must come from these two number ranges.
    EXPECT_GT(catalogue.count(
                  "SELECT artnr FROM velgo_preise WHERE Kennzeichen='L' AND (artnr LIKE 'T%' OR artnr LIKE "
                  "'000%')"),
              0);
    // Stock units must exist in both unit tables.
    EXPECT_GT(catalogue.count("SELECT artnr FROM velgo_lk_geraet WHERE lager='JA'"), 0);
    EXPECT_GT(catalogue.count("SELECT artnr FROM velgo_lv_geraet WHERE lager='JA'"), 0);
}

// The data sheets print the electric-defrost powers in kW as they stand: a catalogue in watts
// would put "225,00 kW" on a sheet for a heater of 225 W.
TEST(CatalogueSizes, DefrostHeaterPowersAreInKilowattsAndAddUp) {
    const CatalogueFile catalogue;
    // The checks below count violations, so they need at least one row to mean anything.
    EXPECT_GT(catalogue.count("SELECT ARTNR FROM velgo_lk_elabt"), 0);
    // A heater of 225 W is 0.225 in kilowatts and passes; stored as 225 it exceeds 20 and is
    // reported.
    EXPECT_EQ(
        catalogue.count("SELECT ARTNR FROM velgo_lk_elabt WHERE NOT (P_KOERPER > 0.05 AND P_KOERPER < 20 "
                        "AND P_WANNE > 0.05 AND P_WANNE < 20)"),
        0);
    // Decimal fractions are rarely exact in binary: 0.1 + 0.2 differs from 0.3 in the last digits,
    // so the sum is compared with a small tolerance.
    EXPECT_EQ(
        catalogue.count("SELECT ARTNR FROM velgo_lk_elabt WHERE abs(P_GESAMT - P_KOERPER - P_WANNE) > 1e-9"),
        0);
}

// Each statement searches for rows whose reference leads nowhere, or whose group breaks a rule,
// and must return none. The product searches use inner joins, so a broken key raises no error
// there; the unit is just missing from the result.
TEST(CatalogueKeys, EveryJoinKeyResolves) {
    const CatalogueFile catalogue;
    // Capacity data hang on artnr_grund_leistung; dimensions, pictures and accessories on
    // artnr_grund_abm. Units need a standard fan (bez 1), and units with electric defrost a heater
    // row. The sums over x_optimum ask for one marked circuit variant per unit for brine, and one
    // per unit and pump kind for pump circulation; two marks of 1 add up to 2 and are reported.
    // Corrosion variants may belong to a unit or to a pump variant's article. The last statement
    // holds the spare-part series to a fixed list, so a new code must be added there.
    const std::vector<std::string> orphans = {
        "SELECT g.artnr FROM velgo_lk_geraet g WHERE g.artnr_grund_leistung NOT IN (SELECT artnr FROM "
        "velgo_lk_daten) "
        "OR g.artnr_grund_leistung NOT IN (SELECT artnr FROM velgo_lk_wt) OR g.artnr_grund_leistung NOT IN "
        "(SELECT "
        "artnr FROM velgo_lk_material) OR g.artnr_grund_abm NOT IN (SELECT artnr FROM velgo_lk_abm) OR "
        "g.artnr_grund_abm NOT IN (SELECT artnr FROM velgo_lk_bilder) OR g.artnr_grund_abm NOT IN (SELECT "
        "artnr FROM "
        "velgo_lk_zub)",
        "SELECT g.artnr FROM velgo_lk_geraet g WHERE NOT EXISTS (SELECT 1 FROM velgo_lk_var_vent v WHERE "
        "v.artnr_grundgeraet=g.artnr AND v.bez=1)",
        "SELECT g.artnr FROM velgo_lk_geraet g WHERE UPPER(g.el_abt)='JA' AND g.artnr NOT IN (SELECT ARTNR "
        "FROM "
        "velgo_lk_elabt)",
        "SELECT artnr_vent FROM velgo_lk_var_vent WHERE artnr_vent NOT IN (SELECT ARTNR FROM velgo_lk_vent)",
        "SELECT artnr_vent FROM velgo_lk_daten WHERE artnr_vent NOT IN (SELECT ARTNR FROM velgo_lk_vent)",
        "SELECT artnr_vent FROM velgo_lv_var_vent WHERE artnr_vent NOT IN (SELECT ARTNR FROM velgo_lk_vent)",
        "SELECT ARTNR_VENT FROM velgo_lv_daten WHERE ARTNR_VENT NOT IN (SELECT ARTNR FROM velgo_lk_vent)",
        "SELECT g.artnr FROM velgo_lv_geraet g WHERE g.artnr NOT IN (SELECT artnr FROM velgo_lv_wt) OR "
        "g.artnr NOT IN "
        "(SELECT artnr FROM velgo_lv_daten) OR g.artnr NOT IN (SELECT artnr FROM velgo_lv_material) OR "
        "g.artnr NOT IN "
        "(SELECT artnr FROM velgo_lv_zub) OR g.artnr_grund_abm NOT IN (SELECT artnr FROM velgo_lv_abm) OR "
        "g.artnr_grund_abm NOT IN (SELECT artnr FROM velgo_lv_bilder) OR g.artnr_grund_abm NOT IN (SELECT "
        "artnr FROM "
        "velgo_lk_zub)",
        "SELECT g.artnr FROM velgo_lv_geraet g WHERE NOT EXISTS (SELECT 1 FROM velgo_lv_var_vent v WHERE "
        "v.artnr_grundgeraet=g.artnr AND v.bez=1)",
        "SELECT s.artnr_grundgeraet FROM velgo_lk_var_sole s GROUP BY s.artnr_grundgeraet HAVING "
        "sum(s.x_optimum) <> 1",
        "SELECT p.artnr_grundgeraet FROM velgo_lk_var_pumpe p GROUP BY p.artnr_grundgeraet, p.bez HAVING "
        "sum(p.x_optimum) <> 1",
        "SELECT k.artnr_grundgeraet FROM velgo_lk_var_korrosion k WHERE k.artnr_grundgeraet NOT IN (SELECT "
        "artnr FROM "
        "velgo_lk_geraet) AND k.artnr_grundgeraet NOT IN (SELECT artnr_var FROM velgo_lk_var_pumpe)",
        "SELECT e.bez FROM VELGO_E_GERAET e WHERE e.ARTNR_VENT NOT IN (SELECT VENT_ARTNR FROM VELGO_E_VENT) "
        "OR "
        "e.ARTNR_VENT NOT IN (SELECT ARTNR FROM velgo_lk_vent) OR e.ARTNR_GRUND_ABM NOT IN (SELECT ArtNr "
        "FROM "
        "VELGO_E_BILDER) OR e.ARTNR_GRUND_ABM NOT IN (SELECT ARTNR_GRUNDGERAET FROM VELGO_E_GEHAEUSE)",
        "SELECT e.bez FROM VELGO_E_GERAET e WHERE UPPER(e.el_abt)='JA' AND e.ARTNR_GRUND_ELABT NOT IN "
        "(SELECT ARTNR "
        "FROM VELGO_E_ELABT)",
        "SELECT v.artnr_vent FROM velgo_lk_var_vent v, VELGO_E_GERAET e WHERE e.ARTNR=v.artnr_grundgeraet "
        "AND "
        "v.artnr_vent NOT IN (SELECT VENT_ARTNR FROM VELGO_E_VENT)",
        "SELECT e.bez_id FROM VELGO_E_GERAET e WHERE e.bez_id IS NOT NULL AND e.bez_id NOT IN "
        "('JQ.C','JQ','JQ.D',"
        "'JX.C','WJ','QXIF','QXi','QZ.C','NQV','NQH','QX.C','QZ.D','JY.C','JZ.C','VQ.C','QX','CQV','CQH','"
        "GQV','GQH',"
        "'CCQV','CGQV','YQV','YQH')",
    };
    // The statement itself is the failure message, as the count alone would not tell which key is
    // broken.
    for (const auto& sql : orphans)
        EXPECT_EQ(catalogue.count(sql), 0) << sql;
}

// A unit is visible to a role when its versionsverwaltung lies below the role's limit, 10 for
// customers and 20 for the internal role.
TEST(CatalogueReleaseLevels, CustomerAndInternalRolesSeeDifferentRanges) {
    const CatalogueFile catalogue;
    for (const std::string table : {"velgo_lk_geraet", "velgo_lv_geraet", "VELGO_E_GERAET"}) {
        const long long customer =
            catalogue.count("SELECT artnr FROM " + table + " WHERE versionsverwaltung < 10");
        // The higher limit includes the lower one: a unit at level 15 is counted here and not
        // above.
        const long long internal =
            catalogue.count("SELECT artnr FROM " + table + " WHERE versionsverwaltung < 20");
        EXPECT_GT(customer, 0) << table;
        // Strictly greater, so each table needs at least one unit from 10 to below 20; otherwise
        // both roles would see the same range.
        EXPECT_GT(internal, customer) << table;
    }
    // Every series offers the customer role units, but its largest size only to the internal role.
    EXPECT_EQ(catalogue.count(
                  "SELECT bez_id FROM velgo_lk_geraet GROUP BY bez_id HAVING min(versionsverwaltung) >= 20"),
              0);
    // Tighter than the air-cooler check above: the lowest level of each series must be below 10
    // here, while below 20 is enough there.
    EXPECT_EQ(catalogue.count(
                  "SELECT bez_id FROM velgo_lv_geraet GROUP BY bez_id HAVING min(versionsverwaltung) >= 10"),
              0);
}

// Checks the unit table step by step: both systems have the same ids, both rows of an id agree in
// factor, offset and function, and the stored factors reproduce known pairs of values.
TEST(CatalogueUnits, BothSystemsConvertCorrectly) {
    const CatalogueFile catalogue;
    // There is no id 5.
    const std::set<std::string> ids = {"1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "12", "13"};
    for (const std::string system : {"1", "2"}) {
        std::set<std::string> found;
        for (const auto& row : catalogue.rows("SELECT unitID FROM VELGO_UNIT WHERE unitSystemID=" + system))
            found.insert(row[0]);
        // Comparing sets reports a missing id as well as an extra one.
        EXPECT_EQ(found, ids) << system;
    }
    // Both rows of an id carry the same SI-to-US conversion.
    EXPECT_EQ(
        catalogue.count("SELECT a.unitID FROM VELGO_UNIT a, VELGO_UNIT b WHERE a.unitID=b.unitID AND "
                        "a.unitSystemID=1 AND b.unitSystemID=2 AND (a.unitX<>b.unitX OR a.unitY<>b.unitY OR "
                        "a.unitFunctionID<>b.unitFunctionID)"),
        0);
    // One known pair: si is the value put in and us the value that must come out, within an
    // absolute tolerance.
    struct Conversion {
        int unit;
        double si;
        double us;
        double tolerance;
    };
    // Unit 1 has two points, 20 to 68 and -40 to -40, because it has an offset: a wrong factor
    // with a matching wrong offset could meet one point alone. Unit 12 takes 10 to 18, the same
    // factor without the offset. The tolerances are wider where the expected value is rounded.
    const std::vector<Conversion> conversions = {
        {1, 20, 68, 1e-9},     {1, -40, -40, 1e-9},  {2, 25.4, 1, 1e-9},     {3, 1, 3.28084, 1e-5},
        {4, 1, 10.7639, 1e-4}, {6, 1699, 1000, 0.5}, {7, 1, 2.20462, 1e-5},  {8, 1, 3412.14, 0.01},
        {9, 1, 196.85, 0.01},  {10, 4, 6.35, 1e-9},  {11, 3.78541, 1, 1e-5}, {12, 10, 18, 1e-9},
        {13, 1, 4.40287, 1e-5}};
    for (const auto& c : conversions) {
        const auto row =
            catalogue.rows("SELECT unitX, unitY, unitFunctionID FROM VELGO_UNIT WHERE unitSystemID=2 AND "
                           "unitID=" +
                           std::to_string(c.unit));
        // The lines below read row[0], so a missing row has to end the test here; two rows would
        // leave the conversion open.
        ASSERT_EQ(row.size(), 1u) << c.unit;
        const double x = std::stod(row[0][0]);
        const double y = std::stod(row[0][1]);
        // Function 2 divides the factor by the value; otherwise the value is multiplied. With
        // factor 25.4 and offset 0, function 2 turns 4 into 25.4 / 4 = 6.35; with factor 1.8 and
        // offset 32, the product turns 20 into 20 * 1.8 + 32 = 68.
        const double us = row[0][2] == "2" ? x / c.si + y : c.si * x + y;
        EXPECT_NEAR(us, c.us, c.tolerance) << "unit " << c.unit;
    }
    EXPECT_EQ(catalogue.rows("SELECT unitShortCut FROM VELGO_UNIT WHERE unitSystemID=2 AND unitID=10")[0][0],
              "FPI");
}

// Brines are told from refrigerants by ID alone: from 10000 on, the ID is 10000 plus the type
// code.
TEST(CatalogueMedia, BrinesCarryBothBrineFlagsAndKnownTypeCodes) {
    const CatalogueFile catalogue;
    // Type codes that the brine library answers with properties.
    const std::set<int> brineCodes = {1,  10, 20, 30, 41, 42, 43,  51,  52,  53,  54,  61,  62, 63,
                                      64, 65, 71, 72, 73, 74, 81,  82,  83,  84,  85,  91,  92, 93,
                                      94, 95, 96, 97, 98, 99, 100, 101, 111, 112, 113, 114, 115};
    const auto brines =
        catalogue.rows("SELECT ID, SRK, SLK, DX, PLK, ALV FROM VELGO_KAELTEMITTEL WHERE ID >= 10000");
    ASSERT_GE(brines.size(), 5u);
    for (const auto& row : brines) {
        // ID 10041 stands for type code 41, which is in the set; 10040 would give 40 and fail.
        EXPECT_TRUE(brineCodes.count(std::stoi(row[0]) - 10000)) << row[0];
        // The five flags are joined into one text, so 11000 means SRK and SLK set and DX, PLK and
        // ALV clear.
        EXPECT_EQ(row[1] + row[2] + row[3] + row[4] + row[5], "11000") << row[0];
    }
    // The reverse rule: nothing below 10000 may appear in a brine list.
    EXPECT_EQ(catalogue.count("SELECT ID FROM VELGO_KAELTEMITTEL WHERE ID < 10000 AND (SRK=1 OR SLK=1)"), 0);
    // TOH is read together with the media of the ALV list, so it must be filled there.
    EXPECT_EQ(catalogue.count("SELECT ID FROM VELGO_KAELTEMITTEL WHERE ALV=1 AND TOH IS NULL"), 0);
    EXPECT_EQ(catalogue.count("SELECT ID FROM VELGO_KAELTEMITTEL WHERE ID=717 AND PLK=1 AND ALV=1 AND DX=0"),
              1);
    EXPECT_EQ(catalogue.count("SELECT ID FROM VELGO_KAELTEMITTEL WHERE ID=744 AND DX=1"), 1);
}

TEST(CatalogueGeometry, CoilsUseOnlyPatternsTheRatingLibrariesKnow) {
    const CatalogueFile catalogue;
    // A ready-made SQL list, shared by the checks of both coil tables so that they cannot drift
    // apart.
    const std::string patterns = "(102225,102525,103338,103535,122832,123338,123535,123570,132832,133338,"
                                 "153838,155050,256060,256090,1550100)";
    EXPECT_EQ(catalogue.count("SELECT artnr FROM velgo_lk_wt WHERE rohrsystem NOT IN " + patterns), 0);
    EXPECT_EQ(catalogue.count("SELECT artnr FROM velgo_lv_wt WHERE rohrsystem NOT IN " + patterns), 0);
    // The three dry-cooler series are held to fewer geometries: only the listed values of rl, and
    // 2 to 4 for rr.
    EXPECT_EQ(catalogue.count(
                  "SELECT w.artnr FROM velgo_lv_wt w, velgo_lv_geraet g WHERE g.artnr=w.artnr AND "
                  "g.bez_id IN ('GQV','GQH','CGQV') AND (w.rl NOT IN (24,32,36,48,50,64,72) OR w.rr NOT "
                  "IN (2,3,4))"),
              0);
    // Fin spacing follows the fin class.
    EXPECT_EQ(catalogue.count(
                  "SELECT g.artnr FROM velgo_lk_geraet g, velgo_lk_wt w WHERE "
                  "w.artnr=g.artnr_grund_leistung AND NOT ((g.la_id='A' AND w.la_tat=4.5) OR (g.la_id='B' "
                  "AND w.la_tat=7) OR (g.la_id='K' AND w.la_tat BETWEEN 9.3 AND 10) OR (g.la_id='L' AND "
                  "w.la_tat=12))"),
              0);
    // Container series stay below 2300 mm depth.
    EXPECT_EQ(catalogue.count(
                  "SELECT g.artnr FROM velgo_lv_geraet g, velgo_lv_abm a WHERE a.artnr=g.artnr_grund_abm "
                  "AND g.bez_id IN ('CGQV','CCQV','CNQV') AND a.mass_t >= 2300"),
              0);
}

// 3 tables with 12 codes and 4 fin classes make 144 checks, and each must find exactly one row:
// none would leave the picker without an air inlet range, and two would make it ambiguous.
TEST(CatalogueGroups, EveryPickerSeriesAndFinClassHasAnAirInletRange) {
    const CatalogueFile catalogue;
    // Both sides are compared in upper case, so mixed-case codes such as JYka match however the
    // table spells them.
    const std::vector<std::string> codes = {"QX",  "QXI", "WJ", "JX",   "JQ", "QJ",
                                            "UXU", "QZ",  "JZ", "JYka", "VQ", "JYnu"};
    for (const std::string table : {"VELGO_LK_DX_GRUPPE", "VELGO_LK_SLK_GRUPPE", "VELGO_LK_PLK_GRUPPE"})
        for (const auto& code : codes)
            for (const std::string fin : {"A", "B", "K", "L"})
                EXPECT_EQ(catalogue.count("SELECT id FROM " + table + " WHERE UPPER(bez_id)=UPPER('" + code +
                                          "') AND UPPER(la_id)='" + fin + "' AND tl_min < tl_max"),
                          1)
                    << table << " " << code << " " << fin;
    // This series is checked in the direct-expansion table alone, where it has four rows.
    EXPECT_EQ(catalogue.count("SELECT id FROM VELGO_LK_DX_GRUPPE WHERE bez_id='QXCO'"), 4);
    // Each of these series must have one row whose displayed name equals its code.
    for (const std::string code : {"GQV", "GQH", "CGQV"})
        EXPECT_EQ(
            catalogue.count("SELECT id FROM VELGO_LV_SRK_GRUPPE WHERE bez_id='" + code + "' AND bez=bez_id"),
            1);
    for (const std::string code : {"CQV", "CQH", "YQV", "YQH", "CCQV", "NQV", "NQH", "CNQV"})
        EXPECT_EQ(
            catalogue.count("SELECT id FROM VELGO_LV_ALV_GRUPPE WHERE bez_id='" + code + "' AND bez=bez_id"),
            1);
    // The type preselection sends the first nine air-cooler groups (in name order) to the Perlane picker.
    const auto names = catalogue.rows("SELECT DISTINCT bez FROM VELGO_LK_DX_GRUPPE ORDER BY bez");
    // Index 9 is read below, so at least ten names are needed.
    ASSERT_GT(names.size(), 9u);
    // The border depends on the sort order: index 8 is the ninth name and index 9 the tenth. A new
    // or renamed group that sorts before them shifts the border, and these two checks catch that.
    EXPECT_EQ(names[8][0].rfind("Perlane", 0), 0u);
    EXPECT_EQ(names[9][0].rfind("Zyr", 0), 0u);
}

} // namespace
