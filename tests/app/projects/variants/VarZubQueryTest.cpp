// The air-cooler variant query on a small product database whose rows show each rule: unit
// and variant prices, the lists of control indexes 0 to 4, the housing's accessories with
// quantities, texts and prices, and the refusals.

#include "LvFixture.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "selection/variants/Cls_DAO_VarZub.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;
// Comma as decimal sign, dot for thousands: the factor "1,1" is read as 1.1 and a cost of 37.5 is
// written "37,5".
const frimo::Separators kDe{",", "."};
// One connection name ties the suite's opening, the query object's database and the teardown
// together; all three have to use the same one.
const char* const kConn = "varzub_fixture";

// How the rows hang together: a unit's artnr (A1) finds its price and, as artnr_grundgeraet, its
// variants; its artnr_grund_abm (H1) finds the accessory row in velgo_lk_zub. H2 has no such row.
// A designation number is offered through its text in velgo_sprache, so a number without a text in
// the asked language is a case of its own. Changing a price, quantity or text here moves the
// expected values of several tests below.
const char* const kRows[] = {
    // Units: QX 1 with an accessory row, QX 2 without one.
    "INSERT INTO velgo_lk_geraet (artnr, bez, bez_id, la_id, artnr_grund_leistung, artnr_grund_abm, "
    "versionsverwaltung, el_abt) VALUES ('A1', 'QX 1', 'QX', 'QX', 'L1', 'H1', 5, 'NEIN'), "
    "('A2', 'QX 2', 'QX', 'QX', 'L2', 'H2', 5, 'NEIN'), "
    "('A3', 'QX 3', 'QX', 'QX', 'L3', 'H3', 5, 'NEIN')",
    "INSERT INTO velgo_preise (artnr, brutto_euro, Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_LAGER, "
    "Kennzeichen) VALUES ('A1', 100, 56, 54, 52, 49, NULL, NULL), ('A2', 200, 112, 108, 104, 98, NULL, "
    "NULL), ('A3', 300, NULL, NULL, NULL, NULL, NULL, NULL), "
    "('A1V', 30, 17, 16, 15, 14, NULL, NULL), ('A1P', 50, 28, 27, 26, 25, NULL, NULL), "
    "('H600', 300, 168, 162, 156, 147, NULL, NULL), ('H610', 320, 179, 172, 166, 156, NULL, NULL), "
    "('V1', 0, NULL, NULL, NULL, NULL, NULL, NULL), ('V10', 450, 252, 243, 234, 220, NULL, NULL), "
    "('K61', 80, 45, 43, 41, 39, NULL, NULL), ('K62', 90, 50, 48, 46, 44, NULL, NULL), "
    "('G200', 60, 34, 32, 31, 29, NULL, NULL), ('000560010', 185, 104, 100, 96, 91, 83, 'L'), "
    "('Z-360', 230, 129, 124, 120, 113, NULL, NULL), ('Z-370', 100, 56, 54, 52, 49, NULL, NULL), "
    "('Z-375', 40, 22, 21, 20, 19, NULL, NULL), ('Z-550', 70, 39, 37, 36, 34, NULL, NULL), "
    "('T390', 85, 12.5, 46, 44, 42, 38, 'L'), ('T400', 95, 53, 51, 49, 46, 43, 'L'), "
    "('T420', 140, 78, 76, 73, 69, NULL, NULL), ('Z-561', 145, NULL, NULL, NULL, NULL, NULL, NULL), "
    "('Z-562', 520, NULL, NULL, NULL, NULL, NULL, NULL), ('Z-563', 390, NULL, NULL, NULL, NULL, NULL, NULL)",
    "INSERT INTO velgo_lk_var_heissgas (artnr_grundgeraet, artnr_var, bez, Progr) VALUES "
    "('A1', 'H600', 600, 1), ('A1', 'H610', 610, 0)",
    "INSERT INTO velgo_lk_var_vent (artnr_grundgeraet, artnr_vent, artnr_var, bez) VALUES "
    "('A1', 'F1', 'V1', 1), ('A1', 'F10', 'V10', 10)",
    "INSERT INTO velgo_lk_var_korrosion (artnr_grundgeraet, artnr_var, bez, leistungs_aend) VALUES "
    "('A1', 'K61', 61, 1), ('A1', 'K62', 62, 1)",
    "INSERT INTO velgo_lk_var_gehaeuse (artnr_grundgeraet, artnr_var, bez) VALUES ('A1', 'G200', 200)",
    "INSERT INTO velgo_lk_var_sole (artnr_grundgeraet, artnr_var, x) VALUES ('A1', 'A1V', 4), ('A1', 'A1', "
    "2)",
    "INSERT INTO velgo_lk_var_pumpe (artnr_grundgeraet, artnr_var, bez, x) VALUES ('A1', 'A1P', 340, 4)",
    "INSERT INTO velgo_lk_zub_allgemein (Bez, artnr, sprache_id) VALUES (560, '000560010', 70001), "
    "(561, 'Z-561', 70201), (562, 'Z-562', 70202), (563, 'Z-563', 70203)",
    // Texts: German (1) for everything but 62 (corrosion) and 420 (Jorum-Vask); English (2) for a few.
    "INSERT INTO velgo_sprache (id, bezid, langid, bez, zugeh, sortid) VALUES "
    "(1, 1, 1, 'Standard', NULL, NULL), (10, 10, 1, 'EC-Ventilator', NULL, NULL), "
    "(600, 600, 1, 'Heißgas', NULL, NULL), (610, 610, 1, 'Heißgas Rohr', NULL, NULL), "
    "(61, 61, 1, 'Lackiert', NULL, NULL), (200, 200, 1, 'Tropfwanne isoliert', NULL, NULL), "
    "(70001, 560, 1, 'Raumthermostat', 560, 1), (360, 360, 1, 'Standkonsole', NULL, NULL), "
    "(370, 370, 1, 'Heizregister', NULL, NULL), (375, 375, 1, 'Heizregister mit Zusatz', NULL, NULL), "
    "(550, 550, 1, 'Isolierte Endscheiben', NULL, NULL), (390, 390, 1, 'VUSK-EN', NULL, NULL), "
    "(400, 400, 1, 'VUSK-EN V462', NULL, NULL), (410, 410, 1, 'Ansaughaube', NULL, NULL), "
    "(360, 360, 2, 'Stand bracket', NULL, NULL), (390, 390, 2, 'VUSK-EN (en)', NULL, NULL)",
    // Language 3 only: general accessories in two groups, each group in its own order.
    "INSERT INTO velgo_sprache (id, bezid, langid, bez, zugeh, sortid) VALUES "
    "(70201, 561, 3, 'Remote display', 2, 1), (70202, 562, 3, 'Controller VR 40', 1, 3), "
    "(70203, 563, 3, 'Controller VR 20', 1, 2)",
    // Housing H1: no wall bracket, a stand bracket, register and register with extra heating,
    // end plates, both VUSK-EN, an intake hood without price row, Jorum-Vask without text.
    "INSERT INTO velgo_lk_zub (artnr, standkonsole_bez, standkonsole_artnr, standkonsole_anz, "
    "heizregister_bez, "
    "heizregister_artnr, heizregister_anz, heiz_zusatz_bez, heiz_zusatz_artnr, heiz_zusatz_anz, "
    "isoendscheib_bez, isoendscheib_artnr, isoendscheib_anz, vusken_bez, vusken_artnr, vusken_anz, "
    "vuskenv462_bez, vuskenv462_artnr, vuskenv462_anz, lah_bez, lah_artnr, lah_anz, jv_bez, jv_artnr, "
    "jv_anz) "
    "VALUES ('H1', 360, 'Z-360', 1, 370, 'Z-370', 1, 375, 'Z-375', 1, 550, 'Z-550', 2, 390, 'T390', 3, "
    "400, 'T400', 1, 410, 'NOPRICE', 2, 420, 'T420', 1)",
    // Housing H3: extra heating without a register, VUSK-EN with quantity 0, an intake hood
    // without article number, end plates without quantity.
    "INSERT INTO velgo_lk_zub (artnr, heiz_zusatz_bez, heiz_zusatz_artnr, heiz_zusatz_anz, vusken_bez, "
    "vusken_artnr, vusken_anz, lah_bez, lah_artnr, lah_anz, isoendscheib_bez, isoendscheib_artnr, "
    "isoendscheib_anz) VALUES ('H3', 375, 'Z-375', 1, 390, 'T390', 0, 410, NULL, 1, 550, 'Z-550', NULL)",
};

// The database is built once for the suite and the tests just read it, so they can run in any
// order. The query object and its settings are new for each test, because a query object carries
// values over from one run to the next.
class VarZubQuery : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lvfixture::openProductFixture(kConn, std::begin(kRows), std::end(kRows)); }
    static void TearDownTestSuite() {
        // The handle returned here is a temporary that is gone at the end of the statement. Qt
        // wants no handle left in use when removeDatabase is called, so don't keep it in a local
        // variable.
        QSqlDatabase::database(kConn).close();
        QSqlDatabase::removeDatabase(kConn);
    }

    void SetUp() override {
        // The query object gets its language settings and separators from outside. Both have to be
        // set before the first run, as the tests pass factors with a decimal comma.
        dao = std::make_unique<Cls_DAO_VarZub>(QSqlDatabase::database(kConn));
        dao->AppPersistent = &persistent;
        dao->Separators = kDe;
    }

    // Runs one query and hands back the query object's result by reference. Later runs in the same
    // test work on the same object, so read what you need, or copy it, before calling run again.
    Cls_VarZubSet& run(const QString& bez, int16_t view = D::I_LKR, const QString& factor = "1",
                       const QString& variant = {}, int16_t lang = 1) {
        // The language is no argument of the query: it is stored per view in the settings, so it
        // has to be set for the same view before the query starts.
        persistent.setVarZubLanguage(view, lang);
        return dao->GetDataVarZub(factor, {}, {}, bez, view, variant);
    }

    // For controls that should hold exactly one entry. The size check is an EXPECT because gtest's
    // ASSERT macros can't be used in a function that returns a value; the empty item then keeps
    // front() off an empty list, and the test goes on with a recorded failure.
    static CtrItem only(const Cls_VarZubSet& set, int16_t c) {
        const QVector<CtrItem> e = set.entries(c);
        EXPECT_EQ(e.size(), 1) << "control " << c;
        return e.isEmpty() ? CtrItem{} : e.front();
    }
    // Keeps the order of the entries, so comparing with a list of numbers checks the sorting as
    // well as the content.
    static QVector<int16_t> ids(const Cls_VarZubSet& set, int16_t c) {
        QVector<int16_t> out;
        for (const CtrItem& i : set.entries(c))
            out.append(i.Id_AusLkBez);
        return out;
    }

    // Declared before the query object, which holds a pointer to it: members are destroyed in
    // reverse order, so the settings outlive their user.
    Cls_Persistent persistent;
    std::unique_ptr<Cls_DAO_VarZub> dao;
};

// The factor applies to the unit and to its variants alike: 100 x 1.1 = 110 for A1, and 60 x 1.1 =
// 66 for the housing variant G200.
TEST_F(VarZubQuery, UnitPriceCarriesThePriceFactor) {
    Cls_VarZubSet& set = run("QX 1", D::I_LKR, "1,1");
    EXPECT_EQ(set.KuehlerBez, "QX 1");
    EXPECT_EQ(set.KuehlerArtno, "A1");
    EXPECT_EQ(set.KuehlerPreis, "110");
    EXPECT_DOUBLE_EQ(only(set, D::I_CtrGehaeuse).Preis, 66.0);
}

// Base unit and variant are summed first, then multiplied by the factor: (100 + 30) x 1.1 = 143
// for brine, (100 + 50) x 1.1 = 165 for the pump. If the variant is the base unit itself, its
// price counts once: 100 x 1.1 = 110.
TEST_F(VarZubQuery, BrineAndPumpUnitsArePricedWithTheirVariant) {
    struct Case {
        const char* name;
        int16_t view;
        const char* variant;
        const char* artno;
        const char* preis;
    } const cases[] = {
        {"brine variant of its own", D::I_LKS, "A1V", "A1V", "143"},
        {"brine variant that is the base unit", D::I_LKS, "A1", "A1", "110"},
        {"pump variant", D::I_LKP, "A1P", "A1P", "165"},
    };
    // All cases share one query object, and their order matters: the pump case comes last, so A1P
    // is the variant that the DX query after the loop still finds.
    for (const Case& c : cases) {
        Cls_VarZubSet& set = run("QX 1", c.view, "1,1", c.variant);
        EXPECT_EQ(set.KuehlerArtno, c.artno) << c.name;
        EXPECT_EQ(set.SoleArtno, c.artno) << c.name;
        EXPECT_EQ(set.KuehlerPreis, c.preis) << c.name;
    }
    // A DX query leaves the variant of the last brine or pump query.
    EXPECT_EQ(run("QX 1").SoleArtno, "A1P");
}

TEST_F(VarZubQuery, VariantLists) {
    const Cls_VarZubSet& dx = run("QX 1");
    // Both defrost variants appear for a DX unit, whatever their Progr value; the brine query
    // further down is the counterpart.
    EXPECT_EQ(ids(dx, D::I_CtrAbtau), (QVector<int16_t>{600, 610}));
    EXPECT_EQ(ids(dx, D::I_CtrVent), (QVector<int16_t>{10})) << "the standard fan is no variant";
    // K61 and K62 are both priced variants of A1, but number 62 has no row in velgo_sprache, so
    // K62 drops out.
    EXPECT_EQ(ids(dx, D::I_CtrKorr), (QVector<int16_t>{61})) << "a variant without text is not offered";
    // A copy, so its fields stay valid when the test runs further queries. The costs are those of
    // article 000560010 as listed, each from its own column.
    const CtrItem regler = only(dx, D::I_CtrRegeler);
    EXPECT_EQ(regler.Id_AusLkBez, 560);
    EXPECT_EQ(regler.Bez, "Raumthermostat");
    EXPECT_EQ(regler.Artno, "000560010");
    EXPECT_EQ(regler.Proko_LG1, "104");
    EXPECT_EQ(regler.Proko_LG2, "100");
    EXPECT_EQ(regler.Proko_LG3, "96");
    EXPECT_EQ(regler.Proko_LG5, "91");
    EXPECT_EQ(regler.Proko_Lager, "83");
    EXPECT_EQ(regler.Kennzeichen, "L");

    // Of the two defrost rows, 600 has Progr 1 and 610 has Progr 0, so 610 falls away for a brine
    // unit.
    EXPECT_EQ(ids(run("QX 1", D::I_LKS, "1", "A1V"), D::I_CtrAbtau), (QVector<int16_t>{600}))
        << "brine units list only the programmed defrost";

    // A unit without variants: one default entry, read as none.
    const Cls_VarZubSet& bare = run("QX 2");
    // AnzItems gives the highest index, not a count: -1 means no entry, 0 means one.
    for (int16_t c = D::I_CtrAbtau; c <= D::I_CtrGehaeuse; ++c)
        EXPECT_EQ(bare.AnzItems(c), -1) << c;
    EXPECT_EQ(bare.AnzItems(D::I_CtrRegeler), 0) << "the general list does not depend on the unit";
}

// Sorted by zugeh, then by sortid: 563 is (1, 2), 562 is (1, 3) and 561 is (2, 1). The rows are
// inserted as 561, 562, 563, and sortid alone would put 561 first, so neither the insertion order
// nor a single sort key passes.
TEST_F(VarZubQuery, GeneralAccessoriesByGroupThenPlaceInGroup) {
    const Cls_VarZubSet& set = run("QX 1", D::I_LKR, "1", {}, 3);
    EXPECT_EQ(ids(set, D::I_CtrRegeler), (QVector<int16_t>{563, 562, 561}));
    EXPECT_EQ(set.entries(D::I_CtrRegeler).front().Bez, "Controller VR 20");
}

// QX 1 leads to housing H1. With factor 1 the expected prices are plain list price times quantity,
// apart from the extra heating.
TEST_F(VarZubQuery, HousingAccessories) {
    const Cls_VarZubSet& set = run("QX 1");
    // The missing wall bracket leaves the stand bracket first.
    const CtrItem stand = only(set, D::I_CtrBefest);
    EXPECT_EQ(stand.Id_AusLkBez, 360);
    EXPECT_EQ(stand.Artno, "1 x Z-360");

    // The register costs 100. The extra heating costs 40 by itself and is offered at 100 + 40 =
    // 140, so the register has to be priced by the time the second entry is made up.
    const QVector<CtrItem> heiz = set.entries(D::I_CtrHeizreg);
    ASSERT_EQ(heiz.size(), 2);
    EXPECT_DOUBLE_EQ(heiz[0].Preis, 100.0);
    EXPECT_EQ(heiz[1].Id_AusLkBez, 375);
    EXPECT_DOUBLE_EQ(heiz[1].Preis, 140.0) << "sold with the register";
    // 22 is the cost of Z-375 alone; with the register's 56 added it would be 78.
    EXPECT_EQ(heiz[1].Proko_LG1, "22") << "costs are not summed";

    EXPECT_EQ(only(set, D::I_CtrKaeltetech).Artno, "2 x Z-550");

    // Quantity 3 is written before the article number and multiplies the list price: 3 x 85 = 255.
    const CtrItem vusken = only(set, D::I_CtrVuskEn);
    EXPECT_EQ(vusken.Artno, "3 x T390");
    EXPECT_DOUBLE_EQ(vusken.Preis, 255.0);
    // Every cost column times the quantity 3.
    EXPECT_EQ(vusken.Proko_LG1, "37,5");
    EXPECT_EQ(vusken.Proko_LG2, "138");
    EXPECT_EQ(vusken.Proko_LG3, "132");
    EXPECT_EQ(vusken.Proko_LG5, "126");
    EXPECT_EQ(vusken.Proko_Lager, "114");
    EXPECT_EQ(vusken.Kennzeichen, "L");
    EXPECT_EQ(only(set, D::I_CtrVuskEnV462).Artno, "1 x T400");

    // The row asks for two, but the article has no price row: the number then stands without "2
    // x", the price is 0 and the costs stay empty instead of reading "0".
    const CtrItem unpriced = only(set, D::I_CtrAnsaugh);
    EXPECT_EQ(unpriced.Artno, "NOPRICE");
    EXPECT_DOUBLE_EQ(unpriced.Preis, 0.0);
    EXPECT_TRUE(unpriced.Proko_LG1.isEmpty());
    EXPECT_TRUE(unpriced.Kennzeichen.isEmpty());

    // T420 has a price and a quantity; the missing text for number 420 is enough to leave it out.
    EXPECT_EQ(set.AnzItems(D::I_CtrJorumV), -1) << "no text in the language: not offered";
    for (int16_t c = D::I_CtrVentRingB; c <= D::I_CtrLuftFilter; ++c)
        EXPECT_EQ(set.AnzItems(c), -1) << c;
}

// QX 3 leads to housing H3, whose row has gaps in it: each check below takes one missing or zero
// column.
TEST_F(VarZubQuery, AccessoryEdgeRows) {
    const Cls_VarZubSet& set = run("QX 3");
    const CtrItem zusatz = only(set, D::I_CtrHeizreg);
    EXPECT_EQ(zusatz.Id_AusLkBez, 375);
    EXPECT_DOUBLE_EQ(zusatz.Preis, 40.0) << "no register to add: its own price stands";
    // Quantity 0 is a value and not a gap: the entry stays, is written as "0 x" and costs 0 x 85 =
    // 0.
    const CtrItem none = only(set, D::I_CtrVuskEn);
    EXPECT_EQ(none.Artno, "0 x T390");
    EXPECT_DOUBLE_EQ(none.Preis, 0.0);
    EXPECT_EQ(set.AnzItems(D::I_CtrAnsaugh), -1) << "nothing to order without an article number";
    // A NULL quantity differs from 0: the number has no "0 x" before it, and the price is 0
    // although Z-550 is listed at 70.
    const CtrItem noQuantity = only(set, D::I_CtrKaeltetech);
    EXPECT_EQ(noQuantity.Artno, "Z-550") << "no quantity is guessed";
    EXPECT_DOUBLE_EQ(noQuantity.Preis, 0.0);
    EXPECT_TRUE(noQuantity.Proko_LG1.isEmpty());
}

// 85 x 3 x 1.1 = 280.5 for the list price, while the cost stays at 3 x 12.5 = 37.5. The prices are
// compared with a tolerance because 1.1 has no exact binary form.
TEST_F(VarZubQuery, AccessoryPricesTakeFactorAndQuantityCostsOnlyQuantity) {
    const Cls_VarZubSet& set = run("QX 1", D::I_LKR, "1,1");
    const CtrItem vusken = only(set, D::I_CtrVuskEn);
    EXPECT_NEAR(vusken.Preis, 280.5, 1e-9);
    EXPECT_EQ(vusken.Proko_LG1, "37,5");
    // The factor covers the sum with the register: (100 + 40) x 1.1 = 154. Index 1 relies on the
    // register being entry 0.
    EXPECT_NEAR(set.entries(D::I_CtrHeizreg)[1].Preis, 154.0, 1e-9);
}

// Of H1's accessories, 360 and 390 have an English text. The register and its extra heating have
// German texts alone, so their control stays empty in language 2.
TEST_F(VarZubQuery, TextsComeFromTheWindowsLanguageOnly) {
    const Cls_VarZubSet& en = run("QX 1", D::I_LKR, "1", {}, 2);
    EXPECT_EQ(only(en, D::I_CtrBefest).Bez, "Stand bracket");
    EXPECT_EQ(only(en, D::I_CtrVuskEn).Bez, "VUSK-EN (en)");
    EXPECT_EQ(en.AnzItems(D::I_CtrHeizreg), -1) << "no English text, no German fallback";
}

// Housing H2 has no row in velgo_lk_zub. The unit is still priced, and the accessory controls read
// as none instead of the query failing.
TEST_F(VarZubQuery, UnitWithoutAccessoryRow) {
    const Cls_VarZubSet& set = run("QX 2");
    EXPECT_EQ(set.KuehlerPreis, "200");
    // I_NCtr is itself read as a control index here, hence <= in the loop.
    for (int16_t c = D::I_CtrBefest; c <= D::I_NCtr; ++c)
        EXPECT_EQ(set.AnzItems(c), -1) << c;
}

// The variant A1P is priced and does belong to A1, but as a pump variant: asked for as brine it
// has to be refused. The designation with quotes would match units if it were pasted into the
// statement; as a bound value it matches none.
TEST_F(VarZubQuery, Refusals) {
    struct Case {
        const char* name;
        const char* bez;
        int16_t view;
        const char* factor;
        const char* variant;
        int16_t message;
    } const cases[] = {
        {"price factor not a number", "QX 1", D::I_LKR, "eins", "", VarZubError::I_MsgPreisfaktor},
        {"empty price factor", "QX 1", D::I_LKR, "", "", VarZubError::I_MsgPreisfaktor},
        {"unknown unit", "QX 9", D::I_LKR, "1", "", VarZubError::I_MsgGeraetFehlt},
        {"quote in the designation stays a value", "x' OR 1=1 OR 'a'='b", D::I_LKR, "1", "",
         VarZubError::I_MsgGeraetFehlt},
        {"brine variant not of this unit", "QX 1", D::I_LKS, "1", "A1P", VarZubError::I_MsgGeraetFehlt},
        {"a device type without a unit statement", "QX 1", 5, "1", "", VarZubError::I_MsgGeraetFehlt},
    };
    for (const Case& c : cases) {
        // Caught by hand and not with EXPECT_THROW, because the message number has to be compared
        // too. A run that returns normally reaches ADD_FAILURE; an exception of another type
        // leaves the loop and fails the test.
        try {
            run(c.bez, c.view, c.factor, c.variant);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const VarZubError& e) {
            EXPECT_EQ(e.textId(), c.message) << c.name;
        }
    }
}

} // namespace
