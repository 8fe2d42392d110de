// The DX result set and its query runner on fixture rows: fan speeds, price factor, correction
// factors, stock texts, cost figures, the placeholder row and the unit ids.

#include "core/Components.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Units.h"
#include "core/model/NumberFormat.h"
#include "model/UnitsTestSupport.h"
#include "selection/lkr/CLS_LKDSet.h"
#include "selection/lkr/Cls_DAO_Standard.h"
#include "selection/lkr/Cls_LkdTQ.h"
#include "selection/lkr/Cls_ViewAdapter.h"
#include "selection/lkr/LkrComponents.h"

#include "SpeedRowCheck.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

/// A connection of its own on an empty in-memory database: the fixture rows are plain SELECTs.
class LkdRunner : public ::testing::Test {
protected:
    // GoogleTest calls this before each test of the fixture, so a test starts with a freshly
    // opened database and nothing left from the one before. The fatal assertion on open() keeps
    // the test body from running without a connection.
    void SetUp() override {
        db = QSqlDatabase::addDatabase("QSQLITE", "lkd_runner");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        frimo::registerSqlFunctions(db);
    }
    void TearDown() override {
        db.close();
        // The member must let go of its handle first: Qt's removeDatabase expects that no
        // QSqlDatabase object still refers to the connection, otherwise it warns and the name is
        // not cleanly free for the next SetUp.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("lkd_runner");
    }

    /// One unit row with every column the runner reads; `change` overrides columns by name.
    static QString unitRow(const std::map<std::string, std::string>& change) {
        // The values are SQL source text, not data: strings carry their own single quotes, numbers
        // stand bare and NULL is the keyword. A `change` entry has to be written the same way.
        std::map<std::string, std::string> cols = {{"bez", "'QX 3-05A'"},
                                                   {"bez_id", "'QX'"},
                                                   {"la_id", "'A'"},
                                                   {"lager", "'JA'"},
                                                   {"a", "25.5"},
                                                   {"VL", "4200"},
                                                   {"blas", "12.5"},
                                                   {"zeich_schema", "'qx3.bmp'"},
                                                   {"mass_h", "600"},
                                                   {"mass_t", "500"},
                                                   {"mass_b", "1800"},
                                                   {"Summe", "1000"},
                                                   {"Proko_LG1", "1234.5"},
                                                   {"Proko_LG2", "NULL"},
                                                   {"Proko_LG3", "3"},
                                                   {"Proko_LG5", "5"},
                                                   {"Proko_Lager", "7"},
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
                                                   {"fakt_blas_dreh2", "0.75"}};
        // The position in this array decides the value below, and the tests read the same position
        // from the QDT1 list: DT1_0400 is entry 1, holds 2 and is expected as qdt1[1].
        const char* dt1[] = {"DT1_0392", "DT1_0400", "DT1_0500", "DT1_0600", "DT1_0700", "DT1_0784",
                             "DT1_0800", "DT1_0900", "DT1_1000", "DT1_1100", "DT1_1200", "DT1_1300",
                             "DT1_1400", "DT1_1500", "DT1_1600", "DT1_1700", "DT1_2295", "DT1_1890"};
        // Entries 0, 5, 16 and 17 are NULL so that gaps at the start, in the middle and at the end
        // are covered; the others hold their index plus one, up to 16 for DT1_1700.
        for (int i = 0; i < 18; ++i)
            cols[dt1[i]] = (i == 0 || i == 5 || i >= 16) ? "NULL" : std::to_string(i + 1);
        // Thirteen columns, TD_3 = 30 to TD_15 = 150. They fill only the first 13 of the 18 places
        // in QTD, which is why CapacityPointsAndCorrections expects places 13 to 17 to be invalid.
        for (int t = 3; t <= 15; ++t)
            cols["TD_" + std::to_string(t)] = std::to_string(t * 10);
        // Applied last so that an override wins over the default. A name not yet in the map adds a
        // column, which is how the optional factors such as leistungs_aend get in; names are
        // matched with their exact case here.
        for (const auto& [k, v] : change)
            cols[k] = v;
        QString sql;
        for (const auto& [k, v] : cols) {
            // "<absent>" drops the column from the SELECT altogether, unlike "NULL", which keeps
            // the column and leaves its value empty. The tests need both cases.
            if (v == "<absent>") continue;
            sql += QString::fromStdString(v + " as " + k + ", ");
        }
        // Takes off the ", " that the loop leaves after the last column; with it the SELECT would
        // not parse.
        sql.chop(2);
        return sql;
    }

    // Builds the search from unitRow texts. `factor` becomes the price factor and `flags` says, by
    // position, which corrections the query asked for; by default only the first. Rows joined by
    // UNION ALL must have equally many columns, so a column added to or dropped from one row must
    // be added to or dropped from the others too.
    static SearchRequest request(const QStringList& rows, double factor = 1.0,
                                 QVariantList flags = {true, false, false, false, false}) {
        SearchRequest r;
        QString sql;
        for (const QString& row : rows)
            sql += (sql.isEmpty() ? "SELECT " : " UNION ALL SELECT ") + row;
        // WHERE 1=0 yields a result with all the columns but no row, so the runner meets an empty
        // result and not a faulty statement.
        if (rows.isEmpty()) sql = "SELECT " + unitRow({}) + " WHERE 1=0";
        r.s_Select = QueryText(sql);
        r.v_Where_muss = factor;
        r.va_QKorr = flags;
        return r;
    }

    // Runs the request through a fresh Cls_DAO_Standard on the fixture's connection. An SqlError
    // passes through to the caller, which the failure tests rely on.
    std::shared_ptr<CLS_LKDSet> run(const SearchRequest& r) { return Cls_DAO_Standard(db).getStandadData(r); }

    QSqlDatabase db;
};

TEST_F(LkdRunner, TwoSpeedsGiveTwoRowsThatDifferOnlyInTheSpeedFields) {
    // The first unit has two speeds and the second has none, so a row for "QX 4-07B" would show up
    // in both counts below.
    auto set =
        run(request({unitRow({{"anz_dreh", "2"}}), unitRow({{"bez", "'QX 4-07B'"}, {"anz_dreh", "0"}})}));
    RecordSet& items = set->Items();
    EXPECT_EQ(set->i_NRecFirst, 2);
    ASSERT_EQ(items.recordCount(),
              3); // two speeds of one unit, none of the unit without speeds, the open row
    items.moveFirst();
    // Kept from the first row to compare with the second one further down, since the capacity
    // points belong to the unit and not to a speed.
    const QVariant qdt1 = items.value("QDT1");
    ASSERT_EQ(qdt1.toList().size(), 18);
    EXPECT_EQ(items.value("Drehzahl").toDouble(), 1350);
    // The sound value is rounded to the nearest whole number: 80.4 gives 80 here, and 72.6 gives
    // 73 in the second row, where cutting off the decimals would give 72.
    EXPECT_EQ(items.value("Lwa").toInt(), 80);
    EXPECT_EQ(items.value("QKorr").toList().value(0).toDouble(), 1);
    items.moveNext();
    EXPECT_EQ(items.value("Typ").toString(), "QX 3-05A");
    EXPECT_EQ(items.value("Drehzahl").toDouble(), 900);
    EXPECT_EQ(items.value("Lwa").toInt(), 73);
    // From here on the factors come from the *_dreh2 columns. The unit row has none of the
    // optional air-volume factors, so VlKorr is the bare 0.7.
    EXPECT_DOUBLE_EQ(items.value("VlKorr").toDouble(), 0.7);
    EXPECT_DOUBLE_EQ(items.value("BlasKorr").toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(items.value("QKorr").toList().value(0).toDouble(), 0.8);
    EXPECT_EQ(items.value("QDT1"), qdt1);
    items.moveNext();
    EXPECT_TRUE(items.isNull("Typ")); // the row opened by the last append
}

TEST_F(LkdRunner, CapacityPointsAndCorrections) {
    // Only the first two flags are set. Place 0 takes the speed's own capacity factor, place 1
    // takes leistungs_aend, and places 2 to 4 must stay invalid instead of becoming 0 or 1.
    auto set = run(request({unitRow({{"leistungs_aend", "0.95"}})}, 1.0, {true, true, false, false, false}));
    RecordSet& items = set->Items();
    items.moveFirst();
    const QVariantList qdt1 = items.value("QDT1").toList();
    const QVariantList qtd = items.value("QTD").toList();
    const QVariantList korr = items.value("QKorr").toList();
    ASSERT_EQ(qdt1.size(), 18);
    ASSERT_EQ(qtd.size(), 18);
    ASSERT_EQ(korr.size(), 5);
    EXPECT_FALSE(qdt1[0].isValid()); // 3.92 K not in the catalogue
    EXPECT_EQ(qdt1[1].toInt(), 2);
    EXPECT_FALSE(qdt1[16].isValid());
    EXPECT_FALSE(qdt1[17].isValid());
    EXPECT_EQ(qtd[0].toInt(), 30);
    EXPECT_EQ(qtd[12].toInt(), 150);
    for (int i = 13; i < 18; ++i)
        EXPECT_FALSE(qtd[i].isValid()) << i;
    EXPECT_DOUBLE_EQ(korr[1].toDouble(), 0.95);
    for (int i = 2; i < 5; ++i)
        EXPECT_FALSE(korr[i].isValid()) << i;
}

// Every correction the query asked for, each from its own column (the query numbers them:
// corrosion 1, defrost fan ring 2, defrost hood 3, air filter 4), with the second speed's factor.
TEST_F(LkdRunner, EachCorrectionComesFromItsOwnColumn) {
    auto set = run(request({unitRow({{"anz_dreh", "2"},
                                     {"leistungs_aend", "0.95"},
                                     {"vusken_aend_leist", "0.9"},
                                     {"lah_aend_leist", "0.85"},
                                     {"luftfilter_aend_leist", "0.8"}})},
                           1.0, {true, true, true, true, true}));
    RecordSet& items = set->Items();
    items.moveFirst();
    // One list per speed. Only place 0 changes, from fakt_qO_dreh1 = 1 to fakt_qO_dreh2 = 0.8; the
    // four other corrections belong to the unit. All five values within a list differ, so a
    // swapped column shows.
    const QList<double> expected[] = {{1, 0.95, 0.9, 0.85, 0.8}, {0.8, 0.95, 0.9, 0.85, 0.8}};
    for (const QList<double>& speed : expected) {
        const QVariantList korr = items.value("QKorr").toList();
        ASSERT_EQ(korr.size(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(korr[i].toDouble(), speed[i]) << i;
        items.moveNext();
    }
}

TEST_F(LkdRunner, PriceFactorIsAppliedInCode) {
    auto set = run(request({unitRow({})}, 0.9));
    set->Items().moveFirst();
    // Summe 1000 times the factor 0.9 gives 900.
    EXPECT_DOUBLE_EQ(set->Items().value("Preis").toDouble(), 900);
    SearchRequest none = request({unitRow({})});
    // A missing factor has to fail. Taking it as 0 or 1 would put a wrong price in the row without
    // a word.
    none.v_Where_muss = QVariant();
    EXPECT_THROW(run(none), SqlError);
}

TEST_F(LkdRunner, OptionalFactorsDefaultToOne) {
    auto set = run(request(
        {unitRow({{"LAH_AEND_VL", "0.95"}, {"fakt_vl_dreh1", "0.9"}}), unitRow({{"LAH_AEND_VL", "NULL"}})}));
    RecordSet& items = set->Items();
    items.moveFirst();
    // 0.95 * 0.9 = 0.855; the two air-volume factors whose columns are not in the query count as
    // 1.
    EXPECT_DOUBLE_EQ(items.value("VlKorr").toDouble(), 0.855);
    EXPECT_DOUBLE_EQ(items.value("LUFTFILTER_AEND_VL").toDouble(), 1);
    EXPECT_DOUBLE_EQ(items.value("VenTaxil_Aend_Wurf").toDouble(), 1);
    items.moveNext();
    // Here the column exists but holds NULL, which must give 1 just as a missing column does.
    EXPECT_DOUBLE_EQ(items.value("LAH_AEND_VL").toDouble(), 1);

    // With every factor given and none of them 1, each one tells in the air-volume product.
    set = run(request({unitRow({{"VUSKEN_AEND_VL", "0.9"},
                                {"LUFTFILTER_AEND_VL", "0.8"},
                                {"LAH_AEND_VL", "0.95"},
                                {"fakt_vl_dreh1", "0.85"}})}));
    set->Items().moveFirst();
    // The product is 0.5814. The comparison allows a tiny difference because the order of the
    // multiplications may change the last bits of a double.
    EXPECT_NEAR(set->Items().value("VlKorr").toDouble(), 0.9 * 0.8 * 0.95 * 0.85, 1e-12);
}

TEST_F(LkdRunner, MissingRequiredColumnOrFanSpeedsFail) {
    // Three ways to fail: a required column that is not in the result, a speed count that is NULL,
    // and a speed count of 3. A count of 0 is no error, as the first test shows; it only gives no
    // row.
    EXPECT_THROW(run(request({unitRow({{"anz_vent", "<absent>"}})})), SqlError);
    EXPECT_THROW(run(request({unitRow({{"anz_dreh", "NULL"}})})), SqlError);
    EXPECT_THROW(run(request({unitRow({{"anz_dreh", "3"}})})), SqlError);
    // A correction flag that is set needs its column.
    EXPECT_THROW(run(request({unitRow({})}, 1.0, {true, false, true, false, false})), SqlError);
}

TEST_F(LkdRunner, NoRowGivesThePlaceholderAndTheOpenRow) {
    auto set = run(request({}));
    RecordSet& items = set->Items();
    // i_NRecFirst counts the rows made from units, so it is 0 although the set holds two rows.
    // Code that asks whether anything was found cannot go by recordCount().
    EXPECT_EQ(set->i_NRecFirst, 0);
    ASSERT_EQ(items.recordCount(), 2);
    items.moveFirst();
    // The placeholder's type is a blank text and not null, which tells it apart from the open row
    // after it, whose type is null.
    EXPECT_FALSE(items.isNull("Typ"));
    EXPECT_TRUE(items.isBlank("Typ"));
    for (const char* zero : {"Leistung", "DT1_TD", "Flaeche", "Luftstrom", "Wurf", "Drehzahl", "Lwa", "Preis",
                             "Height", "Depth", "Width", "BlasKorr"}) {
        EXPECT_FALSE(items.isNull(zero)) << zero;
        EXPECT_EQ(items.value(zero).toDouble(), 0) << zero;
    }
    // Factors start at 1 and not at 0, so that multiplying by them changes nothing.
    for (const char* one :
         {"VlKorr", "VUSKEN_AEND_VL", "LUFTFILTER_AEND_VL", "LAH_AEND_VL", "VenTaxil_Aend_Wurf"})
        EXPECT_EQ(items.value(one).toDouble(), 1) << one;
    for (const char* none : {"QTD", "QDT1", "QKorr", "LPA"})
        EXPECT_TRUE(items.isNull(none)) << none;
    // The expected text is built with the system's separators because the cost figure is stored as
    // formatted text, and its decimal sign depends on the machine.
    EXPECT_EQ(items.value("Proko_LG1").toString(),
              frimo::formatNumber(0, "#######0.00", frimo::Separators::system()));
    EXPECT_EQ(items.value("Lager").toString(), "");
}

// The smallest item the tests add; each test sets only the fields it is about.
LkdItem item() {
    LkdItem it;
    it.Typ = "QX 3-05A";
    it.Lager = "JA";
    return it;
}

TEST(CLS_LKDSet, RulesOfAddItem) {
    CLS_LKDSet set;
    RecordSet& items = set.Items();
    struct StockCase {
        QVariant lager;
        bool letEmpty;
        QVariant expected;
    };
    // An empty text stays empty, a text beginning with "nein" in either case becomes null, and
    // b_LetLagerEmpty turns even "JA" into null. Other texts and null pass through as they are.
    const StockCase stock[] = {
        {QString(""), false, QString("")},
        {QString("Nein"), false, QVariant()},
        {QString("nein, ab Werk"), false, QVariant()},
        {QString("JA"), true, QVariant()},
        {QString("JA"), false, QString("JA")},
        {QVariant(), false, QVariant()},
    };
    for (const StockCase& c : stock) {
        items.addNew();
        LkdItem it = item();
        it.Lager = c.lager;
        it.b_LetLagerEmpty = c.letEmpty;
        set.addItem(it);
        // addItem fills the current row and then opens the next one, so the filled row is one step
        // back.
        items.movePrevious();
        EXPECT_EQ(items.value("Lager"), c.expected) << c.lager.toString().toStdString();
    }
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The usual rounding up of
    // halves would give 13 for the first.
    const std::pair<double, int> throws[] = {{12.5, 12}, {13.5, 14}, {14.2, 14}};
    for (const auto& [wurf, expected] : throws) {
        items.addNew();
        LkdItem it = item();
        it.Wurf = wurf;
        set.addItem(it);
        items.movePrevious();
        EXPECT_EQ(items.value("Wurf").toInt(), expected) << wurf;
    }
    items.addNew();
    LkdItem it = item();
    it.VlKorr = 0.9;
    it.LAH_AEND_VL = 0.95;
    // Typed with the system's decimal sign, as addItem reads it; the figure comes back with two
    // decimals, "1234.5" as "1234.50" where the sign is a point.
    it.Proko_LG1 = QString("1234") + frimo::Separators::system().dec + "5";
    it.Proko_LG2 = QString();
    set.addItem(it);
    items.movePrevious();
    EXPECT_DOUBLE_EQ(items.value("VlKorr").toDouble(), 0.855);
    EXPECT_EQ(items.value("Proko_LG1").toString(), QString("1234") + frimo::Separators::system().dec + "50");
    // A null text for a cost figure stays null and is not shown as a formatted zero.
    EXPECT_TRUE(items.isNull("Proko_LG2"));
    EXPECT_TRUE(items.isNull("LPA"));

    items.addNew();
    it = item();
    // A text that is no number must raise an error in a numeric field instead of being stored as
    // 0.
    it.Flaeche = QString("keine Zahl");
    EXPECT_THROW(set.addItem(it), RecordSetError);
}

TEST(CLS_LKDSet, TheNextFanSpeedRowIsTheRowAddItemMakes) {
    const QString dec = frimo::Separators::system().dec;
    const struct {
        const char* name;
        std::function<void(LkdItem&)> speed;
    } cases[] = {
        {"numbers",
         [](LkdItem& i) {
             i.Drehzahl = 900.0;
             i.Lwa = 73.0;
             i.VlKorr = 0.7;
             i.BlasKorr = 0.75;
             i.QKorr = QVariantList{0.8, QVariant(), 1.0, QVariant(), QVariant()};
         }},
        {"texts and blanks",
         [&](LkdItem& i) {
             // The same fields given as text, a null text and null variants, so that the speed row
             // is held to addItem's conversions and not only to plain numbers.
             i.Drehzahl = "700";
             i.Lwa = "66" + dec + "5";
             i.VlKorr = QString();
             i.BlasKorr = QVariant();
             i.QKorr = QVariant();
         }},
    };
    for (const auto& c : cases) {
        LkdItem first = item();
        first.Flaeche = 25.5;
        first.Drehzahl = 1350.0;
        first.Lwa = 80.0;
        first.VlKorr = 1.0;
        first.QKorr = QVariantList{1.0, 0.95, QVariant(), QVariant(), QVariant()};
        first.QDT1 = QVariantList{1.5, 2.5};
        // Both factors differ from 1 on purpose: addItem multiplies them into VlKorr, so a speed
        // row that left them out would not match.
        first.LAH_AEND_VL = 0.95;
        first.VUSKEN_AEND_VL = 0.9;
        first.Proko_LG1 = 12.5;
        first.Proko_LAGER = "7" + dec + "5";
        // The second speed starts as a full copy, and only the fields set by the case differ. That
        // is the situation addSpeedItem is meant for.
        LkdItem second = first;
        c.speed(second);
        CLS_LKDSet copied;
        CLS_LKDSet built;
        expectSpeedRowAsAddItemMakesIt(copied, built, first, second, QString::fromLatin1(c.name));
    }
    CLS_LKDSet set;
    // A valid first row comes first, so that the exception below can only come from the speed row
    // with its one changed value, Lwa = 40000.
    set.Items().addNew();
    set.addItem(item());
    LkdItem second = item();
    second.Lwa = 40000.0;
    EXPECT_THROW(set.addSpeedItem(second), RecordSetError);
}

TEST(CLS_LKDSet, FieldsAndUnitIds) {
    CLS_LKDSet set;
    QVector<int16_t> ids;
    set.getFldsUnitId(ids);
    ASSERT_EQ(ids.size(), 39);
    ASSERT_EQ(set.Items().fieldCount(), 39);
    // Field index to unit id. The ids run parallel to the fields, and a field not listed here must
    // have -1, meaning no conversion. Inserting or moving a field shifts these indexes.
    const std::map<int, int16_t> withUnit = {{1, 8},  {2, 12}, {3, 4},  {4, 6},  {5, 3},  {15, 1}, {16, 1},
                                             {18, 2}, {19, 2}, {20, 2}, {31, 1}, {36, 1}, {37, 1}, {38, 1}};
    for (int i = 0; i < 39; ++i) {
        const auto found = withUnit.find(i);
        EXPECT_EQ(ids[i], found == withUnit.end() ? -1 : found->second)
            << set.Items().field(i).name.toStdString();
    }
    // The rating's air and evaporating temperatures convert as temperatures.
    for (const char* name : {"tL1", "tL2", "RT_VT", "VT"})
        EXPECT_EQ(ids[set.Items().fieldIndex(name)], 1) << name;
    EXPECT_EQ(set.Items().field(0).name, "Typ");
    EXPECT_EQ(set.Items().field(38).name, "VT");
    // Field names are found without regard to case; "typ" finds "Typ".
    EXPECT_EQ(set.Items().fieldIndex("typ"), 0);
}

TEST(Cls_LkdTQ, NullsBecomeEmptyAndCopiesAreReturned) {
    Cls_LkdTQ tq;
    EXPECT_TRUE(tq.DF().isEmpty());
    // The list is filled up to 18 places with invalid entries, and the gap at place 1 stays a gap
    // instead of turning into 0.
    tq.Set_DF({1.0, QVariant(), 3.0});
    const QVariantList df = tq.DF();
    ASSERT_EQ(df.size(), 18);
    EXPECT_FALSE(df[1].isValid());
    EXPECT_FALSE(df[17].isValid());
    // The sixth value is dropped: the list holds exactly five corrections, and place 4 is still
    // 1.3.
    tq.Set_DfQKorr({0.9, QVariant(), 1.1, 1.2, 1.3, 9.9});
    ASSERT_EQ(tq.DfQKorr().size(), 5);
    EXPECT_DOUBLE_EQ(tq.DfQKorr()[4].toDouble(), 1.3);
}

TEST(CLS_LKDSet, UsUnitSystemConvertsTheRatingTemperatures) {
    CLS_LKDSet set;
    RecordSet& items = set.Items();
    // The values go straight into the open row without addItem, so its rounding and products play
    // no part in the conversion checked below.
    items.addNew();
    items.setValue(CLS_LKDSet::Leistung, 1.0);
    items.setValue(CLS_LKDSet::tohein, 0.0);
    items.setValue(CLS_LKDSet::tL1, 10.0);
    items.setValue(CLS_LKDSet::tL2, 5.0);
    items.setValue(CLS_LKDSet::RT_VT, -20.0);
    items.setValue(CLS_LKDSet::VT, -28.0);
    items.setValue(CLS_LKDSet::Drehzahl, 1350.0);
    Cls_Units units;
    units.init(std::make_shared<UnitTable>(standardUnitRows()), 2, frimo::Separators::invariant());
    units.setNewUnitValuesPersis(set);
    items.moveFirst();
    EXPECT_NEAR(items.value("Leistung").toDouble(), 3412.14, 1e-9);
    // The temperatures follow F = C * 9 / 5 + 32, so 0 gives 32, 10 gives 50 and -28 gives -50.4 +
    // 32 = -18.4.
    EXPECT_NEAR(items.value("tohein").toDouble(), 32, 1e-9);
    EXPECT_NEAR(items.value("tL1").toDouble(), 50, 1e-9);
    EXPECT_NEAR(items.value("tL2").toDouble(), 41, 1e-9);
    EXPECT_NEAR(items.value("RT_VT").toDouble(), -4, 1e-9);
    EXPECT_NEAR(items.value("VT").toDouble(), -18.4, 1e-9);
    // The speed has no unit to convert and must come through unchanged.
    EXPECT_EQ(items.value("Drehzahl").toDouble(), 1350);
}

TEST(LkrComponents, RegisteredForTheDxLine) {
    frimo::registerLkrComponents();
    frimo::Components& c = frimo::components();
    ASSERT_TRUE(c.productQuery[Cls_Definitions::I_LKR]);
    ASSERT_TRUE(c.columnModel[Cls_Definitions::I_LKR]);
    // Calls the registered factory and checks the type of what it makes, since a filled slot alone
    // would not show that the right adapter is behind it.
    EXPECT_NE(dynamic_cast<Cls_ViewAdapter*>(c.columnModel[Cls_Definitions::I_LKR]().get()), nullptr);
    // The registry is shared by the whole process, so both slots are emptied again to keep later
    // tests from finding this registration.
    c.productQuery[Cls_Definitions::I_LKR] = nullptr;
    c.columnModel[Cls_Definitions::I_LKR] = nullptr;
}

} // namespace
