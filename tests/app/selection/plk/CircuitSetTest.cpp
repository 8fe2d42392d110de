// The result sets of the brine and pump-circulation lines, one table over both: the append
// protocol, the row rules of addItem (corrections, tube material, cost texts, rounding) and the
// unit ids the unit conversion reads.

#include "core/model/NumberFormat.h"
#include "selection/lks/CLS_LKSSet.h"
#include "selection/plk/CLS_PlkSet.h"

#include "SpeedRowCheck.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

/// The field numbers the tests address, by line.
template <class Set> struct Line;
template <> struct Line<CLS_LKSSet> {
    using F = CLS_LKSSet;
    static constexpr int speedCount = F::anz_dreh;
    static constexpr int pressureDrop = F::Dps;
    static constexpr const char* name = "brine";
};
template <> struct Line<CLS_PlkSet> {
    using F = CLS_PlkSet;
    static constexpr int speedCount = F::anzDreh;
    static constexpr int pressureDrop = F::DpR;
    static constexpr const char* name = "pump";
};

template <class Set> class CircuitSet : public ::testing::Test {};
using Sets = ::testing::Types<CLS_LKSSet, CLS_PlkSet>;
TYPED_TEST_SUITE(CircuitSet, Sets);

CircuitItem unit() {
    CircuitItem it;
    it.Typ = "QX 3-05A";
    it.X = "6";
    it.Flaeche = 25.5;
    it.Luftstrom = 4200.0;
    it.Wurf = 12.0;
    it.Drehzahl = 1350.0;
    it.Lwa = 80.0;
    it.Preis = 1000.0;
    it.VlKorr = 1.0;
    it.BlasKorr = 1.0;
    it.TMat = "Cu";
    it.SK_Var = "2010110-S06";
    it.anz_dreh = 1;
    return it;
}

TYPED_TEST(CircuitSet, EveryAddItemFillsTheOpenRowAndOpensANullOne) {
    using F = typename Line<TypeParam>::F;
    TypeParam set;
    EXPECT_EQ(set.Items().recordCount(), 0);
    RecordSet& items = set.Items();
    items.addNew();
    for (int n = 0; n < 3; ++n)
        set.addItem(unit());
    ASSERT_EQ(items.recordCount(), 4);
    items.moveLast();
    for (int f = 0; f < F::kFieldCount; ++f)
        EXPECT_TRUE(items.value(f).isNull()) << set.schema()[f].name;
    items.moveFirst();
    EXPECT_EQ(items.value(F::Typ).toString(), "QX 3-05A");
    EXPECT_EQ(items.value(F::X).toDouble(), 6.0);
    EXPECT_FALSE(items.value(F::XChanged).toBool());
    EXPECT_TRUE(items.value(F::LPA).isNull());
    EXPECT_EQ(items.value(Line<TypeParam>::speedCount).toInt(), 1);
    EXPECT_EQ(items.value(F::SK_Var).toString(), "2010110-S06");
}

// The circuit-count change rates a copy of the chosen row built by itemFromRow: every field
// must come from its own column. Each field holds a value of its own, so a neighbour's column
// read in its place shows.
TYPED_TEST(CircuitSet, TheCopyOfARowForTheCircuitChangeTakesEachFieldFromItsOwnColumn) {
    using F = typename Line<TypeParam>::F;
    const QString dec = frimo::Separators::system().dec;
    CircuitItem it;
    it.Typ = "QX 3-05A";
    it.X = 6;
    it.Flaeche = 25.5;
    it.Luftstrom = 4200.0;
    it.Wurf = 12;
    it.Drehzahl = 1350.0;
    it.Lwa = 80;
    it.Preis = 1000.0;
    it.VlKorr = 0.9;
    it.BlasKorr = 0.7;
    it.Zeich_Path = "zeich/qx305.bmp";
    it.Height = 510.0;
    it.Depth = 620.0;
    it.Width = 1730.0;
    it.Bez_Id = "QXIG";
    it.Pakete = 3;
    it.Rohrsys = "155050";
    it.La_Tat = 4.5;
    it.RR = 6.0;
    it.RL = 10.0;
    it.LI = 1400.0;
    it.X_OPTIMUM = 1;
    it.TMat = "St";
    it.SK_Var = "3120101";
    it.La_Id = "K";
    it.anz_dreh = 2;
    it.VUSKEN_AEND_VL = 1.05;
    it.LUFTFILTER_AEND_VL = 0.8;
    it.LAH_AEND_VL = 0.95;
    it.VenTaxil_Aend_Wurf = 1.2;
    it.Proko_LG1 = 11.0;
    it.Proko_LG2 = 22.0;
    it.Proko_LG3 = 33.0;
    it.Proko_LG5 = 55.0;
    it.Proko_LAGER = 77.0;
    it.hat_VAR_Proko = true;
    it.hat_VAR_Proko1 = false;
    it.hat_VAR_Proko2 = true;
    it.hat_VAR_Proko3 = false;
    it.hat_VAR_Proko5 = true;
    TypeParam rows;
    rows.Items().addNew();
    rows.addItem(it);
    TypeParam copy;
    copy.Items().addNew();
    copy.addItem(copy.itemFromRow(rows.Items(), 0));
    const std::string line = Line<TypeParam>::name;
    for (int f = 0; f < F::kFieldCount; ++f) {
        // The speed's own factors are not handed on: the row's air flow and throw carry them.
        if (f == F::VlKorr || f == F::BlasKorr) continue;
        EXPECT_EQ(copy.Items().rowValue(0, f), rows.Items().rowValue(0, f))
            << line << ": " << rows.schema()[f].name;
    }
    EXPECT_NEAR(copy.Items().rowValue(0, F::VlKorr).toDouble(), 1.05 * 0.8 * 0.95, 1e-12) << line;
    EXPECT_TRUE(copy.Items().rowValue(0, F::BlasKorr).isNull()) << line;
    // The values themselves, so that a field read nowhere would not pass as equal nulls.
    EXPECT_EQ(copy.Items().rowValue(0, F::Depth).toDouble(), 620.0) << line;
    EXPECT_EQ(copy.Items().rowValue(0, F::RL).toDouble(), 10.0) << line;
    EXPECT_EQ(copy.Items().rowValue(0, F::Proko_LG5).toString(), "55" + dec + "00") << line;
    EXPECT_EQ(copy.Items().rowValue(0, F::hat_VAR_Proko5).toBool(), true) << line;
    EXPECT_EQ(copy.Items().rowValue(0, Line<TypeParam>::speedCount).toInt(), 2) << line;
    // Each field of the row holds the item's own value, not a neighbour's.
    const std::pair<int, QString> own[] = {
        {F::Typ, "QX 3-05A"},   {F::X, "6"},
        {F::Flaeche, "25.5"},   {F::Wurf, "12"},
        {F::Drehzahl, "1350"},  {F::Lwa, "80"},
        {F::Preis, "1000"},     {F::Zeich_Path, "zeich/qx305.bmp"},
        {F::Height, "510"},     {F::Depth, "620"},
        {F::Width, "1730"},     {F::Bez_Id, "QXIG"},
        {F::Pakete, "3"},       {F::Rohrsys, "155050"},
        {F::La_Tat, "4.5"},     {F::RR, "6"},
        {F::RL, "10"},          {F::LI, "1400"},
        {F::X_OPTIMUM, "1"},    {F::TMat, "2"},
        {F::SK_Var, "3120101"}, {F::La_Id, "K"},
    };
    for (const auto& [f, value] : own)
        EXPECT_EQ(rows.Items().rowValue(0, f).toString(), value) << line << ": " << rows.schema()[f].name;
}

TEST(LksSet, TheCircuitCountBeforeAChangeIsNoQueryValue) {
    CLS_LKSSet set;
    set.Items().addNew();
    set.addItem(unit());
    set.Items().moveFirst();
    EXPECT_TRUE(set.Items().value(CLS_LKSSet::xOld).isNull());
}

// The coil results the rating libraries return (a wet-coil factor of 1.23, a water content of
// 6.45 g/kg) keep their decimals in the row: the additional data show them with two.
TYPED_TEST(CircuitSet, TheCoilResultsKeepTheirDecimals) {
    TypeParam set;
    RecordSet& items = set.Items();
    items.addNew();
    set.addItem(unit());
    items.moveFirst();
    for (const char* name :
         {"AAI", "AlphaI", "AlphaS", "DpL",  "DTM", "FG",  "HL1", "HL2", "K",   "Re", "VC",
          "XL1", "XL2",    "LRX",    "Phi2", "Qo",  "tC1", "tC2", "tL1", "tL2", "wC", "wL"}) {
        const int field = items.fieldIndex(QLatin1String(name));
        ASSERT_GE(field, 0) << name;
        items.setValue(field, 1.23);
        EXPECT_DOUBLE_EQ(items.value(field).toDouble(), 1.23) << Line<TypeParam>::name << ": " << name;
    }
}

TYPED_TEST(CircuitSet, ThePressureDropSortsByItsNumber) {
    // As text, "10.25" would come between "0.80" and "9.50".
    const int dp = Line<TypeParam>::pressureDrop;
    TypeParam set;
    RecordSet& items = set.Items();
    items.addNew();
    for (int n = 0; n < 3; ++n)
        set.addItem(unit());
    items.moveLast();
    items.deleteCurrent(); // the open row
    items.moveFirst();
    for (double value : {9.5, 10.25, 0.8}) {
        items.setValue(dp, value);
        items.moveNext();
    }
    const QString field = set.schema()[dp].name;
    for (const auto& [order, expected] : {std::pair{"asc", QList<double>{0.8, 9.5, 10.25}},
                                          std::pair{"desc", QList<double>{10.25, 9.5, 0.8}}}) {
        items.setSort(field + ' ' + order);
        QList<double> walked;
        for (items.moveFirst(); !items.eof(); items.moveNext())
            walked << items.value(dp).toDouble();
        EXPECT_EQ(walked, expected) << Line<TypeParam>::name << ' ' << order;
    }
}

TYPED_TEST(CircuitSet, RowRules) {
    using F = typename Line<TypeParam>::F;
    using LksItem = CircuitItem;
    struct Case {
        const char* name;
        std::function<void(LksItem&)> change;
        int field;
        QVariant expected;
    };
    const Case cases[] = {
        {"air-volume product of the speed and the three accessories",
         [](LksItem& i) {
             i.VlKorr = 0.9;
             i.VUSKEN_AEND_VL = 1.05;
             i.LUFTFILTER_AEND_VL = 1.0;
             i.LAH_AEND_VL = 0.95;
         },
         F::VlKorr, 0.9 * 1.05 * 1 * 0.95},
        {"a missing air-filter factor counts 1 in the product",
         [](LksItem& i) {
             i.VlKorr = 1.2;
             i.VUSKEN_AEND_VL = 1.05;
             i.LUFTFILTER_AEND_VL = QVariant();
             i.LAH_AEND_VL = 0.9;
         },
         F::VlKorr, 1.134},
        {"each accessory factor tells in the product (none of them 1)",
         [](LksItem& i) {
             i.VlKorr = 0.9;
             i.VUSKEN_AEND_VL = 1.05;
             i.LUFTFILTER_AEND_VL = 0.8;
             i.LAH_AEND_VL = 0.95;
         },
         F::VlKorr, 0.9 * 1.05 * 0.8 * 0.95},
        {"no speed or accessory factor", [](LksItem& i) { i.VlKorr = QVariant(); }, F::VlKorr, 1.0},
        {"blank speed factor", [](LksItem& i) { i.VlKorr = QString(); }, F::VlKorr, 1.0},
        {"no throw factor stays empty", [](LksItem& i) { i.BlasKorr = QVariant(); }, F::BlasKorr, QVariant()},
        {"null Ventaxil factor is 1", [](LksItem& i) { i.VenTaxil_Aend_Wurf = QVariant(); },
         F::VenTaxil_Aend_Wurf, 1.0},
        {"null air filter factor is 1", [](LksItem& i) { i.LUFTFILTER_AEND_VL = QVariant(); },
         F::LUFTFILTER_AEND_VL, 1.0},
        {"cu", [](LksItem& i) { i.TMat = "cu"; }, F::TMat, 1},
        {"CU", [](LksItem& i) { i.TMat = "CU"; }, F::TMat, 1},
        {"St", [](LksItem& i) { i.TMat = "St"; }, F::TMat, 2},
        {"v4a", [](LksItem& i) { i.TMat = "v4a"; }, F::TMat, 3},
        {"V2A", [](LksItem& i) { i.TMat = "V2A"; }, F::TMat, 3},
        {"null material", [](LksItem& i) { i.TMat = QVariant(); }, F::TMat, QVariant()},
        {"throw 12.5", [](LksItem& i) { i.Wurf = 12.5; }, F::Wurf, 12},
        {"throw 13.5", [](LksItem& i) { i.Wurf = 13.5; }, F::Wurf, 14},
        {"throw 72.5", [](LksItem& i) { i.Wurf = 72.5; }, F::Wurf, 72},
        {"throw 73.5", [](LksItem& i) { i.Wurf = 73.5; }, F::Wurf, 74},
        {"sound power 72.5", [](LksItem& i) { i.Lwa = 72.5; }, F::Lwa, 72},
        {"sound power 73.5", [](LksItem& i) { i.Lwa = 73.5; }, F::Lwa, 74},
        {"null designation", [](LksItem& i) { i.Typ = QVariant(); }, F::Typ, QString()},
        {"empty circuit count", [](LksItem& i) { i.X = QString(); }, F::X, QVariant()},
        {"null circuit count", [](LksItem& i) { i.X = QVariant(); }, F::X, QVariant()},
        {"empty cost text", [](LksItem& i) { i.Proko_LG3 = QString(); }, F::Proko_LG3, QVariant()},
        {"variant flag", [](LksItem& i) { i.hat_VAR_Proko2 = true; }, F::hat_VAR_Proko2, true},
        {"variant flag of the unit", [](LksItem& i) { i.hat_VAR_Proko = true; }, F::hat_VAR_Proko, true},
        {"variant flag of tier 1", [](LksItem& i) { i.hat_VAR_Proko1 = true; }, F::hat_VAR_Proko1, true},
        {"variant flag of tier 3", [](LksItem& i) { i.hat_VAR_Proko3 = true; }, F::hat_VAR_Proko3, true},
        {"variant flag of tier 5", [](LksItem& i) { i.hat_VAR_Proko5 = true; }, F::hat_VAR_Proko5, true},
    };
    for (const Case& c : cases) {
        TypeParam set;
        set.Items().addNew();
        LksItem it = unit();
        c.change(it);
        set.addItem(it);
        set.Items().moveFirst();
        const QVariant got = set.Items().value(c.field);
        const std::string name = std::string(Line<TypeParam>::name) + ": " + c.name;
        if (c.expected.isNull()) {
            EXPECT_TRUE(frimo::cell::noValue(got) || got.toString().isEmpty()) << name;
            continue;
        }
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-12) << name;
        else
            EXPECT_EQ(got, c.expected) << name;
    }
}

TYPED_TEST(CircuitSet, CostPricesAreTextsInTheUsersNumberFormat) {
    using F = typename Line<TypeParam>::F;
    const QString dec = frimo::Separators::system().dec;
    TypeParam set;
    set.Items().addNew();
    CircuitItem it = unit();
    it.Proko_LG1 = 12.0;
    it.Proko_LG2 = 1234.567;
    it.Proko_LG3 = "1234" + dec + "5";
    it.Proko_LG5 = QString();
    it.Proko_LAGER = "7" + dec + "5";
    set.addItem(it);
    set.Items().moveFirst();
    EXPECT_EQ(set.Items().value(F::Proko_LG1).toString(), "12" + dec + "00");
    EXPECT_EQ(set.Items().value(F::Proko_LG2).toString(), "1234" + dec + "57");
    EXPECT_EQ(set.Items().value(F::Proko_LG3).toString(), "1234" + dec + "50");
    EXPECT_TRUE(set.Items().value(F::Proko_LG5).isNull());
    EXPECT_EQ(set.Items().value(F::Proko_LAGER).toString(), "7" + dec + "50");
}

/// A value with its type, so that a double and a text of the same digits differ.
QString typed(const QVariant& v) {
    return QString::fromLatin1(v.isValid() ? v.typeName() : "invalid") + QLatin1Char(':') +
           (v.isNull() ? QStringLiteral("<null>") : v.toString());
}

TYPED_TEST(CircuitSet, TheNextFanSpeedRowIsTheRowAddItemMakes) {
    using F = typename Line<TypeParam>::F;
    const QString dec = frimo::Separators::system().dec;
    const struct {
        const char* name;
        std::function<void(CircuitItem&)> unitValues;
        std::function<void(CircuitItem&)> speed;
    } cases[] = {
        {"plain second speed", [](CircuitItem&) {},
         [](CircuitItem& i) {
             i.Drehzahl = 900.0;
             i.Lwa = 72.0;
             i.VlKorr = 0.8;
             i.BlasKorr = 0.7;
         }},
        {"accessories' factors and texts",
         [&](CircuitItem& i) {
             i.VUSKEN_AEND_VL = 0.95;
             i.LUFTFILTER_AEND_VL = "0" + dec + "9";
             i.LAH_AEND_VL = 0.85;
             i.VenTaxil_Aend_Wurf = 1.2;
             i.Proko_LG1 = 12.5;
             i.Proko_LG2 = "99" + dec + "5";
             i.Proko_LAGER = QString();
             i.hat_VAR_Proko = true;
             i.hat_VAR_Proko3 = true;
         },
         [&](CircuitItem& i) {
             i.Drehzahl = "700";
             i.Lwa = "66" + dec + "5";
             i.VlKorr = QString();
             i.BlasKorr = QVariant();
         }},
    };
    for (const auto& c : cases) {
        CircuitItem first = unit();
        first.anz_dreh = 2;
        c.unitValues(first);
        CircuitItem second = first;
        c.speed(second);
        TypeParam copied;
        TypeParam built;
        expectSpeedRowAsAddItemMakesIt(copied, built, first, second, QString::fromLatin1(c.name));
        EXPECT_NE(copied.Items().rowValue(1, F::Drehzahl), copied.Items().rowValue(0, F::Drehzahl))
            << "the first speed's row keeps its own values";
    }
}

TEST(CostTexts, EveryAmountReadsAsItsOwnCostTextAlsoWhenItRepeats) {
    const QString dec = frimo::Separators::system().dec;
    const QVariant amounts[] = {
        12.0, 1234.567, "1234" + dec + "5", 12.0,       0.005, 0.015,    -0.0,
        0.0,  -3.25,    QString(),          QVariant(), "  ",  1234.567, "12" + dec + "0"};
    frimo::cell::CostTexts costs;
    for (int pass = 0; pass < 2; ++pass)
        for (const QVariant& amount : amounts)
            EXPECT_EQ(typed(costs(amount)), typed(frimo::cell::costText(amount)))
                << typed(amount).toStdString() << ", pass " << pass;
    EXPECT_THROW(costs(QStringLiteral("teuer")), RecordSetError);

    // Far more amounts than are kept at once, in two rounds: amounts that share a place in
    // between never read as each other.
    frimo::cell::CostTexts many;
    const frimo::Separators seps = frimo::Separators::system();
    for (int round = 0; round < 2; ++round)
        for (int cents = 0; cents < 40000; cents += 3) {
            const double amount = cents / 100.0 + 1000.0;
            ASSERT_EQ(many(amount).toString(),
                      frimo::formatNumber(amount, QStringLiteral("#######0.00"), seps))
                << cents << " cents, round " << round;
        }
}

TYPED_TEST(CircuitSet, AnotherSpeedsValueThatCannotBeStoredIsRefused) {
    TypeParam set;
    set.Items().addNew();
    set.addItem(unit());
    CircuitItem second = unit();
    second.Lwa = 40000.0;
    EXPECT_THROW(set.addSpeedItem(second), RecordSetError);
    second = unit();
    second.Drehzahl = "schnell";
    EXPECT_THROW(set.addSpeedItem(second), RecordSetError);
}

TYPED_TEST(CircuitSet, ValuesThatCannotBeStoredAreRefused) {
    using LksItem = CircuitItem;
    const struct {
        const char* name;
        std::function<void(LksItem&)> change;
    } cases[] = {
        {"unknown tube material", [](LksItem& i) { i.TMat = "Titan"; }},
        {"throw beyond 16 bits", [](LksItem& i) { i.Wurf = 40000.0; }},
        {"area that is no number", [](LksItem& i) { i.Flaeche = "viel"; }},
    };
    for (const auto& c : cases) {
        TypeParam set;
        set.Items().addNew();
        CircuitItem it = unit();
        c.change(it);
        EXPECT_THROW(set.addItem(it), RecordSetError) << c.name;
    }
}

TYPED_TEST(CircuitSet, ThePlaceholderOfAnEmptyQuery) {
    using F = typename Line<TypeParam>::F;
    TypeParam set;
    set.Items().addNew();
    set.addItem(TypeParam::placeholder());
    ASSERT_EQ(set.Items().recordCount(), 2);
    set.Items().moveFirst();
    RecordSet& r = set.Items();
    EXPECT_EQ(r.value(F::Typ).toString(), "");
    EXPECT_FALSE(r.value(F::Typ).isNull());
    for (int f : {F::VUSKEN_AEND_VL, F::LUFTFILTER_AEND_VL, F::LAH_AEND_VL, F::VenTaxil_Aend_Wurf})
        EXPECT_EQ(r.value(f).toDouble(), 1.0) << set.schema()[f].name;
    const QString zero = frimo::formatNumber(0, "#######0.00", frimo::Separators::system());
    for (int f : {F::Proko_LG1, F::Proko_LG2, F::Proko_LG3, F::Proko_LG5, F::Proko_LAGER})
        EXPECT_EQ(r.value(f).toString(), zero) << set.schema()[f].name;
    for (int f : {F::hat_VAR_Proko, F::hat_VAR_Proko1, F::hat_VAR_Proko5, F::XChanged})
        EXPECT_FALSE(r.value(f).toBool()) << set.schema()[f].name;
}

// Every quantity of a row converts as its unit: temperatures, dimensions in mm, throw and circuit
// length in m, area, air flow, capacities, velocities, the mean temperature difference and the
// brine flow. Counts, speeds, sound levels, prices, pressure drops, factors and texts stay.
TYPED_TEST(CircuitSet, EachQuantityConvertsAsItsUnit) {
    const QHash<QString, int16_t> units = {
        {"Leistung", 8}, {"Qo", 8},     {"Flaeche", 4}, {"Luftstrom", 6}, {"Wurf", 3},
        {"LRX", 3},      {"Height", 2}, {"Depth", 2},   {"Width", 2},     {"La_Tat", 2},
        {"LI", 2},       {"DTM", 12},   {"VC", 13},     {"tC1", 1},       {"tC2", 1},
        {"tL1", 1},      {"tL2", 1},    {"wC", 9},      {"wL", 9},
    };
    TypeParam set;
    QVector<int16_t> ids;
    set.getFldsUnitId(ids);
    ASSERT_GE(ids.size(), set.Items().fieldCount());
    for (int f = 0; f < set.Items().fieldCount(); ++f) {
        const QString name = QString::fromLatin1(set.schema()[f].name);
        EXPECT_EQ(ids[f], units.value(name, -1)) << Line<TypeParam>::name << ": " << name.toStdString();
    }
}

TEST(PlkSet, UnitIdsByFieldPositionWithTheSlotPastTheLastField) {
    CLS_PlkSet set;
    QVector<int16_t> ids;
    set.getFldsUnitId(ids);
    ASSERT_EQ(ids.size(), 70);
    EXPECT_EQ(ids[CLS_PlkSet::Leistung], 8);
    EXPECT_EQ(ids[CLS_PlkSet::tC2], 1);
    EXPECT_EQ(ids[43], 1);
    EXPECT_EQ(ids[69], 0);
    EXPECT_EQ(ids[CLS_PlkSet::Wurf], 3);
    // The refrigerant and air velocities convert as velocities.
    EXPECT_EQ(ids[CLS_PlkSet::wC], 9);
    EXPECT_EQ(ids[CLS_PlkSet::wL], 9);
    // The grid's columns: a quantity converts as its unit, a count, a speed in min-1, a sound
    // level, a price or a text not at all.
    const std::pair<int, int16_t> grid[] = {{CLS_PlkSet::Typ, -1},      {CLS_PlkSet::X, -1},
                                            {CLS_PlkSet::Leistung, 8},  {CLS_PlkSet::Flaeche, 4},
                                            {CLS_PlkSet::Luftstrom, 6}, {CLS_PlkSet::Wurf, 3},
                                            {CLS_PlkSet::Drehzahl, -1}, {CLS_PlkSet::Lwa, -1},
                                            {CLS_PlkSet::LPA, -1},      {CLS_PlkSet::Preis, -1}};
    for (const auto& [field, unit] : grid)
        EXPECT_EQ(ids[field], unit) << set.schema()[field].name;
    EXPECT_EQ(set.Items().fieldCount(), CLS_PlkSet::kFieldCount);
    EXPECT_EQ(set.Items().fieldIndex("anzdreh"), CLS_PlkSet::anzDreh);
    EXPECT_EQ(set.Items().fieldIndex("proko_lager"), CLS_PlkSet::Proko_LAGER);
    EXPECT_EQ(set.Items().fieldIndex("DpR"), CLS_PlkSet::DpR);
}

TEST(LksSet, UnitIdsByFieldPosition) {
    using F = CLS_LKSSet;
    CLS_LKSSet set;
    QVector<int16_t> ids;
    set.getFldsUnitId(ids);
    ASSERT_EQ(ids.size(), CLS_LKSSet::kFieldCount);
    EXPECT_EQ(ids[F::Leistung], 8);
    EXPECT_EQ(ids[F::DTM], 12);
    EXPECT_EQ(ids[F::tC1], 1);
    // The brine outlet temperature converts like the inlet: a US user sees both in °F.
    EXPECT_EQ(ids[F::tC2], 1);
    EXPECT_EQ(ids[F::wC], 9);
    EXPECT_EQ(ids[F::Typ], -1);
    EXPECT_EQ(QString::fromLatin1(set.schema()[F::VenTaxil_Aend_Wurf].name), "VenTaxil_Aend_Wurf");
    EXPECT_EQ(set.Items().fieldIndex("luftfilter_aend_vl"), F::LUFTFILTER_AEND_VL);
}

} // namespace
