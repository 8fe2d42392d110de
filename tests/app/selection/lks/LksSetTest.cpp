// The brine result set: the append protocol, the row rules of addItem (corrections, tube
// material, cost texts, rounding) and the unit ids the unit conversion reads.

#include "core/model/NumberFormat.h"
#include "selection/lks/CLS_LKSSet.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using F = CLS_LKSSet;

LksItem unit() {
    LksItem it;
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

TEST(LksSet, EveryAddItemFillsTheOpenRowAndOpensANullOne) {
    CLS_LKSSet set;
    RecordSet& items = set.Items();
    items.addNew();
    for (int n = 0; n < 3; ++n)
        set.addItem(unit());
    ASSERT_EQ(items.recordCount(), 4);
    items.moveLast();
    for (int f = 0; f < CLS_LKSSet::kFieldCount; ++f)
        EXPECT_TRUE(items.value(f).isNull()) << set.schema()[f].name;
    items.moveFirst();
    EXPECT_EQ(items.value(F::Typ).toString(), "QX 3-05A");
    EXPECT_EQ(items.value(F::X).toDouble(), 6.0);
    EXPECT_FALSE(items.value(F::XChanged).toBool());
    EXPECT_TRUE(items.value(F::LPA).isNull());
    EXPECT_TRUE(items.value(F::xOld).isNull());
}

TEST(LksSet, RowRules) {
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
        {"no speed or accessory factor", [](LksItem& i) { i.VlKorr = QVariant(); }, F::VlKorr, 1.0},
        {"blank speed factor", [](LksItem& i) { i.VlKorr = QString(); }, F::VlKorr, 1.0},
        {"no throw factor stays empty", [](LksItem& i) { i.BlasKorr = QVariant(); }, F::BlasKorr, QVariant()},
        {"null Ventaxil factor is 1", [](LksItem& i) { i.VenTaxil_Aend_Wurf = QVariant(); },
         F::VenTaxil_Aend_Wurf, 1.0},
        {"null air filter factor is 1", [](LksItem& i) { i.LUFTFILTER_AEND_VL = QVariant(); },
         F::LUFTFILTER_AEND_VL, 1.0},
        {"cu", [](LksItem& i) { i.TMat = "cu"; }, F::TMat, 1},
        {"St", [](LksItem& i) { i.TMat = "St"; }, F::TMat, 2},
        {"v4a", [](LksItem& i) { i.TMat = "v4a"; }, F::TMat, 3},
        {"V2A", [](LksItem& i) { i.TMat = "V2A"; }, F::TMat, 3},
        {"null material", [](LksItem& i) { i.TMat = QVariant(); }, F::TMat, QVariant()},
        {"throw 72.5", [](LksItem& i) { i.Wurf = 72.5; }, F::Wurf, 72},
        {"throw 73.5", [](LksItem& i) { i.Wurf = 73.5; }, F::Wurf, 74},
        {"sound power 72.5", [](LksItem& i) { i.Lwa = 72.5; }, F::Lwa, 72},
        {"sound power 73.5", [](LksItem& i) { i.Lwa = 73.5; }, F::Lwa, 74},
        {"null designation", [](LksItem& i) { i.Typ = QVariant(); }, F::Typ, QString()},
        {"empty circuit count", [](LksItem& i) { i.X = QString(); }, F::X, QVariant()},
        {"null circuit count", [](LksItem& i) { i.X = QVariant(); }, F::X, QVariant()},
        {"empty cost text", [](LksItem& i) { i.Proko_LG3 = QString(); }, F::Proko_LG3, QVariant()},
        {"variant flag", [](LksItem& i) { i.hat_VAR_Proko2 = true; }, F::hat_VAR_Proko2, true},
    };
    for (const Case& c : cases) {
        CLS_LKSSet set;
        set.Items().addNew();
        LksItem it = unit();
        c.change(it);
        set.addItem(it);
        set.Items().moveFirst();
        const QVariant got = set.Items().value(c.field);
        if (c.expected.isNull()) {
            EXPECT_TRUE(frimo::cell::noValue(got) || got.toString().isEmpty()) << c.name;
            continue;
        }
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-12) << c.name;
        else
            EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(LksSet, CostPricesAreTextsInTheUsersNumberFormat) {
    const QString dec = frimo::Separators::system().dec;
    CLS_LKSSet set;
    set.Items().addNew();
    LksItem it = unit();
    it.Proko_LG1 = 12.0;
    it.Proko_LG2 = 1234.567;
    it.Proko_LAGER = "7" + dec + "5";
    set.addItem(it);
    set.Items().moveFirst();
    EXPECT_EQ(set.Items().value(F::Proko_LG1).toString(), "12" + dec + "00");
    EXPECT_EQ(set.Items().value(F::Proko_LG2).toString(), "1234" + dec + "57");
    EXPECT_EQ(set.Items().value(F::Proko_LAGER).toString(), "7" + dec + "50");
}

TEST(LksSet, ValuesThatCannotBeStoredAreRefused) {
    const struct {
        const char* name;
        std::function<void(LksItem&)> change;
    } cases[] = {
        {"unknown tube material", [](LksItem& i) { i.TMat = "Titan"; }},
        {"throw beyond 16 bits", [](LksItem& i) { i.Wurf = 40000.0; }},
        {"area that is no number", [](LksItem& i) { i.Flaeche = "viel"; }},
    };
    for (const auto& c : cases) {
        CLS_LKSSet set;
        set.Items().addNew();
        LksItem it = unit();
        c.change(it);
        EXPECT_THROW(set.addItem(it), RecordSetError) << c.name;
    }
}

TEST(LksSet, UnitIdsByFieldPosition) {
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
