// The dry-cooler result set and its data access on fixture rows: the row rules of addItem, the
// placeholder of an empty result, a row per fan operating mode with that mode's columns, the
// price factor, the brine list with its concentration limits.

#include "core/db/SqlFunctions.h"
#include "core/model/NumberFormat.h"
#include "selection/ExpectedRowValues.h"
#include "selection/common/CircuitQueryRunner.h"
#include "selection/srk/Cls_DAO_StandardSrk.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using F = CLS_SrkSet;

// A valid baseline row from which the tests change one field at a time. The fields not set here
// keep the defaults of SrkItem, and the rule table relies on that: Drehzahl and La_Tat then read
// 0.0, while VlKorr and LPA read null.
SrkItem unit() {
    SrkItem it;
    it.Typ = "GQV 08-3600";
    it.X = 18.0;
    it.SoleStrom = 48000.0;
    it.AnzMotor = 8.0;
    it.ArtBetrieb = "Dreieck";
    it.Lwa = 93.4;
    it.Preis = 12000.0;
    it.Bez_Id = "GQV";
    it.Pakete = 2.0;
    it.Rohrsys = "122832";
    it.TMat = "Cu";
    it.PV1 = 1850.0;
    it.PV2 = 1150.0;
    return it;
}

TEST(SrkSet, RowRulesOfAddItem) {
    // Cost texts are parsed and written with the system's decimal separator, so inputs and
    // expectations are put together with it. A fixed "12.5" would tie the test to one locale.
    const QString dec = frimo::Separators::system().dec;
    const struct {
        const char* name;
        // Applied to a fresh copy of unit(), so one case cannot influence the next. An empty
        // lambda tests what addItem writes for a field that was left alone.
        std::function<void(SrkItem&)> change;
        int field;
        // A default QVariant here means that the column has to stay null, which is a different
        // result from 0.0 or an empty text.
        QVariant expected;
    } cases[] = {
        {"copper in lower case", [](SrkItem& i) { i.TMat = "cu"; }, F::TMat, 1},
        {"stainless in lower case", [](SrkItem& i) { i.TMat = "v4a"; }, F::TMat, 3},
        {"steel", [](SrkItem& i) { i.TMat = "ST"; }, F::TMat, 2},
        {"cost text gets two decimals", [dec](SrkItem& i) { i.Proko_LG1 = "12" + dec + "5"; }, F::Proko_LG1,
         "12" + dec + "50"},
        {"an empty cost text leaves the field empty", [](SrkItem& i) { i.Proko_LG2 = QString(); },
         F::Proko_LG2, QVariant()},
        {"sound power rounds half to even", [](SrkItem& i) { i.Lwa = 92.5; }, F::Lwa, 92},
        {"fan count rounds", [](SrkItem& i) { i.AnzMotor = 7.6; }, F::AnzMotor, 8.0},
        {"no correction in a one-mode row", [](SrkItem&) {}, F::VlKorr, QVariant()},
        {"a mode's correction", [](SrkItem& i) { i.VlKorr = 0.75; }, F::VlKorr, 0.75},
        {"no speed from the query", [](SrkItem&) {}, F::Drehzahl, 0.0},
        {"no fin value from the query", [](SrkItem&) {}, F::La_Tat, 0.0},
        {"no variant code from the query", [](SrkItem&) {}, F::SK_Var, QString()},
        {"pressure after the rating only", [](SrkItem&) {}, F::LPA, QVariant()},
    };
    for (const auto& c : cases) {
        CLS_SrkSet set;
        // addItem fills the row that is open at the moment, so one has to be opened before the
        // first call. Later calls find the one that addItem itself leaves open.
        set.Items().addNew();
        SrkItem it = unit();
        c.change(it);
        set.addItem(it);
        // After addItem the cursor stands on the new open row. Without this step the checks would
        // read that empty row instead of the one just written.
        set.Items().moveFirst();
        // The rounding cases in numbers: a sound power of 92.5 lies halfway and goes to the even
        // 92, where rounding half up would give 93. A fan count of 7.6 becomes 8.0.
        EXPECT_EQ(set.Items().value(c.field), c.expected) << c.name;
        // The row is committed and an empty one stays open behind it.
        EXPECT_EQ(set.Items().recordCount(), 2) << c.name;
    }
}

// Every field addItem writes, each from a value of its own: a field filled from its neighbour
// (the second fan speed's power from the first, a cost tier from another) shows.
TEST(SrkSet, EveryFieldComesFromItsOwnValue) {
    const QString dec = frimo::Separators::system().dec;
    // Built from nothing instead of from unit(), because the fields that unit() leaves at their
    // defaults need values here too.
    SrkItem it;
    it.Typ = "GQV 08-3600";
    it.X = 18.0;
    it.SoleStrom = 48000.0;
    it.AnzMotor = 8.0;
    it.ArtBetrieb = "Dreieck";
    it.Drehzahl = 640.0;
    it.Lwa = 93.0;
    it.Preis = 12000.0;
    it.VlKorr = 0.75;
    it.Zeich_Path = "gqv08.bmp";
    it.Height = 1330.0;
    it.Depth = 2270.0;
    it.Width = 9480.0;
    it.Bez_Id = "GQV";
    it.Pakete = 2.0;
    it.Rohrsys = "122832";
    // La_Tat (2.1) and LA (2.5) have similar names but are separate columns, so their values must
    // stay different for a mix-up to show.
    it.La_Tat = 2.1;
    it.RR = 8.0;
    it.RL = 4.0;
    it.LI = 7600.0;
    // Mixed case on purpose: the rule table covers "ST", and both spellings have to give material
    // code 2.
    it.TMat = "St";
    it.SK_Var = "5210101";
    it.A = 1250.0;
    it.LA = 2.5;
    // One-letter texts keep the two helper columns apart from each other and from ArtBetrieb and
    // BetriebsartWort, which both hold "Dreieck" in this row.
    it.BetriebsartHlp = "D";
    it.BetriebsartHlpVar = "S";
    it.temp_min = -30.0;
    it.temp_max = 65.0;
    // The cost tiers are given as numbers here and as text in the rule table. Either way the
    // column holds text with two decimals, so 11.0 is expected as "11", the separator and "00".
    it.Proko_LG1 = 11.0;
    it.Proko_LG2 = 22.0;
    it.Proko_LG3 = 33.0;
    it.Proko_LG5 = 55.0;
    it.Proko_LAGER = 77.0;
    it.PV1 = 1850.0;
    it.PV2 = 1150.0;
    it.BetriebsartWort = "Dreieck";
    CLS_SrkSet set;
    set.Items().addNew();
    set.addItem(it);
    // Row 0 is the committed one; the open row behind it has index 1 and is not compared.
    expectRowValues(set, 0,
                    {
                        {F::Typ, "GQV 08-3600"},
                        {F::X, 18.0},
                        {F::SoleStrom, 48000.0},
                        {F::AnzMotor, 8.0},
                        {F::ArtBetrieb, "Dreieck"},
                        {F::Drehzahl, 640.0},
                        {F::Lwa, 93},
                        {F::Preis, 12000.0},
                        {F::VlKorr, 0.75},
                        {F::Zeich_Path, "gqv08.bmp"},
                        {F::Height, 1330.0},
                        {F::Depth, 2270.0},
                        {F::Width, 9480.0},
                        {F::Bez_Id, "GQV"},
                        {F::Pakete, 2},
                        {F::Rohrsys, "122832"},
                        {F::La_Tat, 2.1},
                        {F::RR, 8.0},
                        {F::RL, 4.0},
                        {F::LI, 7600.0},
                        {F::TMat, 2},
                        {F::SK_Var, "5210101"},
                        {F::A, 1250.0},
                        {F::LA, 2.5},
                        {F::BetriebsartHlp, "D"},
                        {F::BetriebsartHlpVar, "S"},
                        {F::temp_min, -30.0},
                        {F::temp_max, 65.0},
                        {F::Proko_LG1, "11" + dec + "00"},
                        {F::Proko_LG2, "22" + dec + "00"},
                        {F::Proko_LG3, "33" + dec + "00"},
                        {F::Proko_LG5, "55" + dec + "00"},
                        {F::Proko_LAGER, "77" + dec + "00"},
                        {F::PV1, 1850.0},
                        {F::PV2, 1150.0},
                        {F::BetriebsartWort, "Dreieck"},
                    });
    // The variants dialog and the documents read the mode texts by name.
    const RecordSet& r = set.Items();
    // The look-up goes through the column name because the constants in F would still match after
    // a column had been renamed, while readers that use the name would lose it.
    EXPECT_EQ(r.rowValue(0, r.fieldIndex("BetriebsartHlp")).toString(), "D");
    EXPECT_EQ(r.rowValue(0, r.fieldIndex("BetriebsartHlpVar")).toString(), "S");
    EXPECT_EQ(r.rowValue(0, r.fieldIndex("BetriebsartWort")).toString(), "Dreieck");
}

// The columns the rating and the window read by name, each of the kind it is read as.
TEST(SrkSet, EveryColumnReadByNameHoldsItsKind) {
    using T = RecordSet::FieldType;
    // Grouped by the expected field type. A column that gets a new reader by name belongs in the
    // list of the type which that reader expects.
    const struct {
        T type;
        std::vector<const char*> names;
    } kinds[] = {
        {T::Text, {"Typ", "ArtBetrieb", "Bez_Id", "Rohrsys", "BetriebsartHlp", "BetriebsartHlpVar"}},
        {T::Integer, {"Lwa", "Pakete", "TMat", "Equat", "AnsAnz", "EEC", "PED_Class", "Fgrp"}},
        {T::Double,
         {"X",   "Leistung", "SoleStrom", "AnzMotor", "LPA",      "VlKorr",   "Height", "Depth", "Width",
          "RR",  "RL",       "LI",        "AAI",      "AlphaI",   "AlphaS",   "DTM",    "K",     "Re",
          "VC",  "LRX",      "Qo",        "tC1",      "tC2",      "tL1",      "tL2",    "wC",    "wL",
          "DpL", "A",        "LA",        "Ans",      "temp_min", "temp_max", "PV1",    "PV2"}},
    };
    // No row is needed: the constructor already defines the columns, and the test looks at their
    // definitions alone.
    CLS_SrkSet set;
    const RecordSet& r = set.Items();
    for (const auto& kind : kinds)
        for (const char* name : kind.names) {
            const int index = r.fieldIndex(QLatin1String(name));
            // A missing name gives a negative index. The assertion ends the test there, before
            // field() would be called with it.
            ASSERT_GE(index, 0) << name;
            EXPECT_EQ(r.field(index).type, kind.type) << name;
        }
}

// addItem must pass conversion errors on as RecordSetError instead of storing a null or a
// truncated number. The sound power case uses 40000, which is above the 16-bit maximum of 32767.
TEST(SrkSet, AValueThatDoesNotConvertReachesTheCaller) {
    const struct {
        const char* name;
        std::function<void(SrkItem&)> change;
    } cases[] = {
        {"unknown material", [](SrkItem& i) { i.TMat = "Alu"; }},
        {"text as air flow", [](SrkItem& i) { i.SoleStrom = "viel"; }},
        {"sound power beyond 16 bits", [](SrkItem& i) { i.Lwa = 40000.0; }},
    };
    for (const auto& c : cases) {
        CLS_SrkSet set;
        set.Items().addNew();
        // The baseline converts without an error, as the rule table shows, so the one changed
        // field is what causes the exception.
        SrkItem it = unit();
        c.change(it);
        EXPECT_THROW(set.addItem(it), RecordSetError) << c.name;
    }
}

TEST(SrkSet, PlaceholderAndUnitIds) {
    CLS_SrkSet set;
    set.Items().addNew();
    // The placeholder takes the same path through addItem as a real unit, so the rounding, cost
    // text and null rules apply to it as well.
    set.addItem(CLS_SrkSet::placeholder());
    RecordSet& r = set.Items();
    r.moveFirst();
    EXPECT_EQ(r.value(F::Typ), QVariant(QString()));
    // Price and sound power are real zeros in the placeholder, unlike the columns in the next
    // loop, which have to stay null.
    EXPECT_EQ(r.value(F::Preis), QVariant(0.0));
    EXPECT_EQ(r.value(F::Lwa), QVariant(0));
    for (int f : {F::X, F::VlKorr, F::LPA, F::TMat, F::BlasKorr, F::La_Id, F::Flaeche, F::AnsUnit})
        EXPECT_TRUE(r.value(f).isNull()) << r.field(f).name.toStdString();
    // The expected text comes from the number formatter with the system separators, so the check
    // holds under any locale. The zero costs of the placeholder appear as formatted text and not
    // as null.
    const QString zero = frimo::formatNumber(0, "#######0.00", frimo::Separators::system());
    for (int f : {F::Proko_LG1, F::Proko_LG2, F::Proko_LG3, F::Proko_LG5, F::Proko_LAGER})
        EXPECT_EQ(r.value(f).toString(), zero);
    // Fields by any letter case.
    EXPECT_EQ(r.fieldIndex("x"), F::X);
    EXPECT_EQ(r.fieldIndex("PROKO_lager"), F::Proko_LAGER);

    // The vector starts too short and filled with a foreign value. getFldsUnitId therefore has to
    // set the size itself, and the caller need not prepare it.
    QVector<int16_t> ids(3, 99);
    set.getFldsUnitId(ids);
    ASSERT_EQ(ids.size(), 66);
    // Index 65 is the last of the 66 entries and lies beyond the three passed in, so this value
    // comes from the call.
    EXPECT_EQ(ids[65], 0);
    // One sample per unit id in use, and -1 for columns that are shown without conversion. The ids
    // are indexed by field constant, so a column inserted without its unit would shift the ones
    // behind it.
    const struct {
        int field;
        int16_t unit;
    } units[] = {{F::Leistung, 8},
                 {F::SoleStrom, 6},
                 {F::VC, 13},
                 {F::Height, 2},
                 {F::tL2, 1},
                 {F::temp_max, 1},
                 {F::A, 4},
                 {F::DTM, 12},
                 {F::Lwa, -1},
                 // The air pressure drop is in Pa in either system (9 would convert it as a
                 // velocity into ft/min); the brine velocity stays in m/s for the data sheet.
                 {F::DpL, -1},
                 {F::wC, -1},
                 {F::wL, -1}};
    for (const auto& u : units)
        EXPECT_EQ(ids[u.field], u.unit) << u.field;
}

// ---------------------------------------------------------------------------------------------

class SrkRunner : public ::testing::Test {
protected:
    // Each test gets its own in-memory database under a named connection, which keeps it apart
    // from the default connection. The SQL functions are registered after open() because SQLite
    // attaches them to the open connection.
    void SetUp() override {
        db = QSqlDatabase::addDatabase("QSQLITE", "srk_runner");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        frimo::registerSqlFunctions(db);
    }
    void TearDown() override {
        db.close();
        // Qt wants no QSqlDatabase handle left on a connection when it is removed. The member is
        // therefore replaced by an empty handle first; otherwise removeDatabase warns that the
        // connection is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("srk_runner");
    }

    /// One unit with every column of a one-mode query (`twoModes`: of a two-mode query);
    /// `change` overrides columns by name.
    static QString row(const std::map<std::string, std::string>& change, bool twoModes = false) {
        // The values are SQL literals: texts carry their own quotes, numbers and NULL stand bare.
        // The map sorts by name, so rows with the same keys have the same column order, which
        // UNION ALL needs because it matches columns by position. Keys are case-sensitive here, so
        // an override in another letter case would add a second column instead of replacing the
        // first.
        std::map<std::string, std::string> cols = {{"bez", "'GQV 08-3600'"},
                                                   {"bez_id", "'GQV'"},
                                                   {"artnr", "'6010836'"},
                                                   {"vl", "48000"},
                                                   {"g_Lwa", "93.4"},
                                                   {"betriebsarthlp", "'Dreieck'"},
                                                   {"anz_vent", "8"},
                                                   {"x", "18"},
                                                   {"pakete", "2"},
                                                   {"rohrsystem", "122832"},
                                                   {"rr", "3"},
                                                   {"rl", "36"},
                                                   {"li", "3600"},
                                                   {"a", "620.5"},
                                                   {"la", "2.4"},
                                                   {"mass_h", "1350"},
                                                   {"mass_b", "8400"},
                                                   {"mass_t", "2400"},
                                                   {"mat_rohr", "'Cu'"},
                                                   {"zeich_schema", "'gqv.bmp'"},
                                                   {"temp_min", "-30"},
                                                   {"temp_max", "60"},
                                                   {"anz_dreh", "'1'"},
                                                   {"TYPS_P_DREH1", "1850"},
                                                   {"TYPS_P_DREH2", "NULL"},
                                                   {"Summe", "1000"},
                                                   {"Proko_LG1", "600"},
                                                   {"Proko_LG2", "NULL"},
                                                   {"Proko_LG3", "300"},
                                                   {"Proko_LG5", "NULL"},
                                                   {"Proko_LAGER", "NULL"}};
        if (twoModes) {
            // A bare number here, while the one-mode row holds the text '1': the data access has
            // to accept the mode count in both forms.
            cols["anz_dreh"] = "2";
            cols["betriebsart_text1"] = "'Dreieck'";
            cols["betriebsart_text2"] = "'Stern'";
            cols["betriebsart_wort1"] = "'Dreieck'";
            cols["betriebsart_wort2"] = "'Stern'";
            cols["BetriebsartHlpVar"] = "'Dreieck'";
            // In a two-mode query each mode has a sound power of its own. g_Lwa stays in the row
            // with 93.4, so a row that took the unit's value would show 93 instead of 95 or 88.
            cols["lwa"] = "95.0";
            cols["lwa2"] = "88.0";
            // The air flow factor of each mode, which ends up in the VlKorr column of that mode's
            // row.
            cols["fakt_vl_dreh1"] = "1";
            cols["fakt_vl_dreh2"] = "0.75";
            cols["TYPS_P_DREH2"] = "1150";
        } else {
            // A one-mode query has a single, unnumbered text column. The numbered columns are
            // missing altogether, so code that reads them for such a row would find nothing.
            cols["betriebsart_text"] = "'Dreieck'";
        }
        // Applied last, so that an override also wins over the two-mode values. For example,
        // {"anz_dreh", "3"} replaces the 2 set above.
        for (const auto& [k, v] : change)
            cols[k] = v;
        QString sql;
        for (const auto& [k, v] : cols)
            sql += QString::fromStdString(v + " as " + k + ", ");
        // Cuts the comma and blank that the loop leaves behind the last column.
        sql.chop(2);
        return sql;
    }

    // Sends fixture rows through the real data access: the rows become one SELECT of constants, so
    // no product table is needed. twoModes has to agree with the way the rows were built, since it
    // decides both the columns of the empty query and the flag in the request.
    std::shared_ptr<CLS_SrkSet> run(const QStringList& rows, bool twoModes = false, double factor = 1.0) {
        SearchRequest r;
        QString sql;
        for (const QString& one : rows)
            sql += (sql.isEmpty() ? "SELECT " : " UNION ALL SELECT ") + one;
        // An empty result still needs its columns, so the query selects a complete row and filters
        // it out with a false condition.
        if (rows.isEmpty()) sql = "SELECT " + row({}, twoModes) + " WHERE 1=0";
        r.s_Select = QueryText(sql);
        // The price factor travels in this field of the request. It has to be set even when it is
        // 1.0, because a request without it is refused.
        r.v_Where_muss = factor;
        // Selects the two-mode reading with one row per fan mode. When it is false, the unit gives
        // a single row.
        r.va_QKorr = twoModes;
        return Cls_DAO_StandardSrk(db).getStandadData(r);
    }

    QSqlDatabase db;
};

TEST_F(SrkRunner, OneModeGivesOneRowWithTheUnitsOwnSoundAndThePriceFactor) {
    // The mode's text in the user's language; the catalogue's word stays the rating's.
    auto set = run({row({{"Proko_LG1", "12.5"}, {"betriebsart_text", "'Delta'"}})}, false, 1.25);
    RecordSet& r = set->Items();
    // Tells whether the query found a unit: 1 here, 0 for an empty result. The record count cannot
    // tell this, because it is 2 in both cases.
    EXPECT_EQ(set->i_NRecFirst, 1);
    ASSERT_EQ(r.recordCount(), 2);
    r.moveFirst();
    EXPECT_EQ(r.value(F::Typ).toString(), "GQV 08-3600");
    EXPECT_EQ(r.value(F::ArtBetrieb).toString(), "Delta");
    // A one-mode row takes the unit's own g_Lwa: 93.4 is rounded to 93.
    EXPECT_EQ(r.value(F::Lwa).toInt(), 93);
    // The total from the query times the factor of the request: 1000 * 1.25 = 1250.
    EXPECT_DOUBLE_EQ(r.value(F::Preis).toDouble(), 1250);
    EXPECT_TRUE(r.value(F::VlKorr).isNull());
    // The translated text "Delta" goes to ArtBetrieb alone. Both BetriebsartHlp and
    // BetriebsartWort keep the catalogue's "Dreieck".
    EXPECT_EQ(r.value(F::BetriebsartHlp).toString(), "Dreieck");
    EXPECT_EQ(r.value(F::BetriebsartWort).toString(), "Dreieck");
    EXPECT_EQ(r.value(F::BetriebsartHlpVar).toString(), "");
    EXPECT_EQ(r.value(F::TMat).toInt(), 1);
    EXPECT_DOUBLE_EQ(r.value(F::PV1).toDouble(), 1850);
    // The price factor does not reach the cost tiers: 12.5 stays 12.50 although the factor is
    // 1.25, and a NULL tier stays null instead of becoming a formatted zero.
    EXPECT_EQ(r.value(F::Proko_LG1).toString(),
              frimo::formatNumber(12.5, "#######0.00", frimo::Separators::system()));
    EXPECT_TRUE(r.value(F::Proko_LG2).isNull());
    EXPECT_EQ(r.value(F::Proko_LG3).toString(),
              frimo::formatNumber(300, "#######0.00", frimo::Separators::system()));
}

TEST_F(SrkRunner, ARowPerOperatingModeWithThatModesColumns) {
    const struct {
        const char* name;
        std::map<std::string, std::string> change;
        // The three lists run in parallel with one entry per expected row, and their length also
        // sets the expected record count.
        QStringList texts;
        QList<int> lwa;
        QList<double> vl;
    } cases[] = {
        {"two modes", {}, {"Dreieck", "Stern"}, {95, 88}, {1.0, 0.75}},
        {"no sound power of the second mode repeats the first",
         {{"lwa2", "NULL"}},
         {"Dreieck", "Dreieck"},
         {95, 95},
         {1.0, 1.0}},
        {"a fan without modes gives no row", {{"anz_dreh", "0"}}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        // The overrides go into the row, the flag into both the row and the request. In the second
        // case the missing lwa2 makes the second row repeat text, sound power and factor of the
        // first mode, not just the sound power.
        auto set = run({row(c.change, true)}, true);
        RecordSet& r = set->Items();
        // Stays 1 even for the fan without modes, where the set holds no unit row: it reflects
        // that the query returned a record.
        EXPECT_EQ(set->i_NRecFirst, 1) << c.name;
        // The open row counts as well, so two modes give 3 records and a fan without modes gives
        // 1.
        ASSERT_EQ(r.recordCount(), c.texts.size() + 1) << c.name;
        r.moveFirst();
        for (int i = 0; i < c.texts.size(); ++i, r.moveNext()) {
            EXPECT_EQ(r.value(F::ArtBetrieb).toString(), c.texts[i]) << c.name << i;
            // The catalogue's word of the row's own mode comes with its name.
            EXPECT_EQ(r.value(F::BetriebsartWort).toString(), c.texts[i]) << c.name << i;
            EXPECT_EQ(r.value(F::Lwa).toInt(), c.lwa[i]) << c.name << i;
            EXPECT_DOUBLE_EQ(r.value(F::VlKorr).toDouble(), c.vl[i]) << c.name << i;
            // The variant text of the first mode holds for both rows.
            EXPECT_EQ(r.value(F::BetriebsartHlpVar).toString(), "Dreieck") << c.name << i;
        }
        // After the loop the cursor has moved past the last unit row. With no unit rows, moveFirst
        // has already put it on the open one.
        EXPECT_TRUE(r.value(F::Typ).isNull()) << "the open row ends the set";
    }
}

TEST_F(SrkRunner, EmptyResultAndFaults) {
    auto set = run({});
    EXPECT_EQ(set->i_NRecFirst, 0);
    // The placeholder row plus the open row. An empty result therefore has the same record count
    // as one unit, and i_NRecFirst tells them apart.
    ASSERT_EQ(set->Items().recordCount(), 2);
    set->Items().moveFirst();
    EXPECT_EQ(set->Items().value(F::Typ), QVariant(QString()));

    // A third operating mode has no columns: the unit is named instead of a silent twin row.
    try {
        run({row({{"anz_dreh", "3"}}, true)}, true);
        FAIL() << "three modes passed";
    } catch (const SqlError& e) {
        // The message has to contain the type name, so that the faulty unit can be found in the
        // catalogue.
        EXPECT_TRUE(QString(e.what()).contains("GQV 08-3600"));
    }
    // The factor is left unset here. The data access reports this as SqlError instead of pricing
    // with a default.
    SearchRequest noFactor;
    noFactor.s_Select = QueryText("SELECT " + row({}));
    EXPECT_THROW(Cls_DAO_StandardSrk(db).getStandadData(noFactor), SqlError);
    // The conversion error raised in addItem passes through the data access with its own type; it
    // is not turned into an SqlError.
    EXPECT_THROW(run({row({{"g_Lwa", "'laut'"}})}), RecordSetError);
}

TEST_F(SrkRunner, BrineListByIdWithSecondNameAndLimits) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE VELGO_KAELTEMITTEL (ID INTEGER, BEZ TEXT, BEZ2 TEXT, min_konz REAL, "
                       "max_konz REAL, SRK INTEGER, SLK INTEGER, PLK INTEGER)"));
    MediumList list;
    // An empty table is reported through the return value and not by an exception, so callers have
    // to check it before they use the list.
    EXPECT_FALSE(Cls_DAO_StandardSrk(db).GetSrkKaeltemittel(list)) << "no brine at all";
    // The rows are inserted out of order, so the sorted list below has to come from the query.
    // Between them they cover a missing second name, a missing lower limit and a fractional upper
    // limit.
    ASSERT_TRUE(
        q.exec("INSERT INTO VELGO_KAELTEMITTEL VALUES (10020, 'Propylenglykol', NULL, NULL, 55.5, 1, 1, 0),"
               "(10010, 'Ethylenglykol', 'EG', 10, 60, 1, 1, 0), (10030, 'Sole', 'S', 5, 30, 1, 0, 0)"));
    ASSERT_TRUE(Cls_DAO_StandardSrk(db).GetSrkKaeltemittel(list));
    // Brine 10030 is left out. Among the three flags it differs from the listed two in SLK alone,
    // which is 0, while SRK is 1 for all of them.
    EXPECT_EQ(list.i_KaeltM, (QVector<int16_t>{10010, 10020}));
    EXPECT_EQ(list.s_KaeltM, (QStringList{"Ethylenglykol", "Propylenglykol"}));
    EXPECT_EQ(list.s_KaeltM2, (QStringList{"EG", ""}));
    // The lists are parallel, so a missing limit needs an entry too: NULL becomes -1, and the
    // upper limit 55.5 is rounded to 56.
    EXPECT_EQ(list.i_KonzMin, (QVector<int16_t>{10, -1}));
    EXPECT_EQ(list.i_KonzMax, (QVector<int16_t>{60, 56}));
}

TEST(SrkConcentrationLimit, NullIsMinusOneAndHalvesGoToEven) {
    EXPECT_EQ(frimo::GetKonzGrenze(QVariant()), -1);
    // Both halves go to the even neighbour: 34.5 down to 34, 35.5 up to 36. Rounding half up would
    // give 35 for the first.
    EXPECT_EQ(frimo::GetKonzGrenze(34.5), 34);
    EXPECT_EQ(frimo::GetKonzGrenze(35.5), 36);
    // 70000 does not fit the 16-bit limit, whose maximum is 32767. The error is an SqlError here,
    // unlike the RecordSetError that addItem raises for a similar overflow.
    EXPECT_THROW(frimo::GetKonzGrenze(70000.0), SqlError);
}

} // namespace
