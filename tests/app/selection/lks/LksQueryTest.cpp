// The brine product query: the statement and its bound values for the worked example and a
// table of filters, the three modes, and the refusals.

#include "selection/lks/LksQuery.h"
#include "AirCoolerQuerySql.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/lkr/DxFilters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using D = Cls_Definitions;
using dxfilters::codes;
using Mode = LksQueryInput::Mode;

const std::string kBaseSelect =
    "SELECT g.bez,g.bez_id,g.la_id,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,velgo_lk_wt.pakete,"
    "velgo_lk_wt.rohrsystem,velgo_lk_wt.la_tat,velgo_lk_wt.rr,velgo_lk_wt.rl,velgo_lk_wt.li, "
    "velgo_lk_daten.blas, abm.mass_h, abm.mass_b, abm.mass_t, bld.zeich_schema, velgo_lk_var_sole.artnr_var, "
    "p1.brutto_euro, p1.Proko_LG1 as Var_Proko_LG1, p1.Proko_LG2 as Var_Proko_LG2, p1.Proko_LG3 as "
    "Var_Proko_LG3, p1.Proko_LG5 as Var_Proko_LG5,velgo_lk_var_sole.x, velgo_lk_var_sole.x_optimum, "
    "velgo_lk_material.mat_rohr, ";
const std::string kBaseFrom = "FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, velgo_lk_abm abm, "
                              "velgo_lk_bilder bld, velgo_lk_var_sole, velgo_lk_material, ";
const std::string kJoins =
    " and g.artnr_grund_leistung=velgo_lk_daten.artnr and "
    "g.artnr_grund_leistung=velgo_lk_wt.artnr and g.artnr=velgo_lk_var_sole.artnr_grundgeraet "
    "and g.artnr_grund_leistung=velgo_lk_material.artnr and ";
const std::string kStandardFan = "g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                                 "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 1 and ";
const std::string kPriceJoins = "g.artnr=p0.artnr and velgo_lk_var_sole.artnr_var=p1.artnr";

/// QX, fin class A, no defrost, the standard fan, standard corrosion protection.
Cls_UserDataFilter workedExample() {
    Cls_UserDataFilter f = dxfilters::standard(codes({"QX"}), QStringList(), codes({"A"}));
    f.Kaeltemittel = 0;
    return f;
}

LksQueryResult build(const Cls_UserDataFilter& f, Mode mode = Mode::Search, int16_t auswahl = D::I_SAuswahl,
                     const QString& designation = {}) {
    LksQueryInput in;
    in.filter = &f;
    in.mode = mode;
    in.designation = designation;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = auswahl;
    return LksQuery::GetSelect(in);
}

TEST(LksQuery, WorkedExample) {
    const Cls_UserDataFilter f = workedExample();
    const LksQueryResult r = build(f);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.request.s_Select.displayText().toStdString(),
              kBaseSelect + kFan + "p0.brutto_euro  as Summe, " + kCost);
    EXPECT_EQ(r.request.s_From.displayText().toStdString(),
              "FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, velgo_lk_abm abm, velgo_lk_bilder bld, "
              "velgo_lk_var_sole, velgo_lk_material, velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0, "
              "velgo_preise p1");
    EXPECT_EQ(
        r.request.s_Where.displayText().toStdString(),
        "WHERE g.versionsverwaltung<10 and abm.artnr=g.artnr_grund_abm and bld.artnr=g.artnr_grund_abm and "
        "bez_id IN ('QX') and g.artnr_grund_leistung=velgo_lk_daten.artnr and "
        "g.artnr_grund_leistung=velgo_lk_wt.artnr and g.artnr=velgo_lk_var_sole.artnr_grundgeraet and "
        "g.artnr_grund_leistung=velgo_lk_material.artnr and g.la_id IN ('A') and UCASE(g.el_abt)='NEIN' and "
        "g.artnr=velgo_lk_var_vent.artnr_grundgeraet and velgo_lk_var_vent.artnr_vent=v1.artnr and "
        "velgo_lk_var_vent.bez = 1 and g.artnr=p0.artnr and velgo_lk_var_sole.artnr_var=p1.artnr ORDER BY "
        "g.bez");
    // Every value travels bound, in the order of the statement.
    EXPECT_EQ(r.request.query().values(),
              (QVariantList{10, QString("QX"), QString("A"), QString("NEIN"), 1}));
    EXPECT_FALSE(r.request.query().text().contains('\''));
    EXPECT_EQ(r.request.deviceType, D::I_LKS);
    EXPECT_TRUE(r.request.va_QKorr.toBool());
    EXPECT_EQ(r.request.v_Where_muss.toDouble(), 1.0);
    EXPECT_TRUE(r.request.s_Var.isEmpty());
}

TEST(LksQuery, SeriesCodesOfTheBrineLine) {
    const struct {
        QVariant perlane, zyr;
        QStringList expected;
    } cases[] = {
        {codes({"QX", "WJ", "JX"}), QVariant(), {"QX", "WJIG", "JX", "JXG"}},
        {codes({"QXI", "JXF"}), codes({"QZ", "VQ"}), {"QXIG", "JX", "JXG", "QZ", "VQ"}},
        // Odd slots are not codes.
        {QStringList{"UXU", "QX", ""}, QVariant(), {"UXU"}},
        // Only the codes themselves are mapped: the pump line's series stay as they are.
        {codes({"QXIN", "WJIN"}), QVariant(), {"QXIN", "WJIN"}},
    };
    for (const auto& c : cases) {
        Cls_UserDataFilter f = workedExample();
        f.VerdamferartPerlane = c.perlane;
        f.VerdamferartZyr = c.zyr;
        const QStringList before = f.VerdamferartPerlane.toStringList();
        EXPECT_EQ(LksQuery::seriesCodes(f), c.expected);
        EXPECT_EQ(f.VerdamferartPerlane.toStringList(), before) << "the filter stays as it was";
        const LksQueryResult r = build(f);
        QVariantList bound;
        for (const QString& code : c.expected)
            bound.append(code);
        EXPECT_EQ(r.request.s_Where.values().mid(1, bound.size()), bound);
    }
}

struct ClauseCase {
    const char* name;
    std::function<void(Cls_UserDataFilter&)> setup;
    /// Texts the statement (values written in) holds, and texts it must not hold.
    std::vector<std::string> has;
    std::vector<std::string> hasNot;
};

TEST(LksQuery, ClausesForATableOfFilters) {
    const ClauseCase cases[] = {
        {"no defrost",
         [](Cls_UserDataFilter& f) { f.Abtauung = 2; },
         {"UCASE(g.el_abt)='NEIN' and "},
         {"heissgas"}},
        {"electric defrost",
         [](Cls_UserDataFilter& f) { f.Abtauung = 590; },
         {"UCASE(g.el_abt)='JA' and "},
         {"heissgas"}},
        {"hot gas: programmed variant, price p2, no select column",
         [](Cls_UserDataFilter& f) { f.Abtauung = 600; },
         {"velgo_lk_material, velgo_lk_var_heissgas, velgo_lk_var_vent",
          "g.Artnr = velgo_lk_var_heissgas.artnr_grundgeraet and velgo_lk_var_heissgas.bez = 600 and  "
          "velgo_lk_var_heissgas.Progr = 1 and ",
          "p0.brutto_euro  + p2.brutto_euro  as Summe, ", "velgo_preise p2",
          "velgo_lk_var_sole.artnr_var=p1.artnr and p2.artnr=velgo_lk_var_heissgas.artnr_var ORDER BY"},
         {"el_abt", "velgo_lk_var_heissgas.artnr_var,"}},
        {"hot gas and EC fan",
         [](Cls_UserDataFilter& f) {
             f.Abtauung = 610;
             f.Ventilator = "10";
         },
         {"p0.brutto_euro  + p2.brutto_euro  + p3.brutto_euro  as Summe, ",
          "p3.artnr=velgo_lk_var_vent.artnr_var ORDER BY g.bez"},
         {}},
        {"standard fan with JZ: the unit's own fan",
         [](Cls_UserDataFilter& f) {
             f.VerdamferartZyr = codes({"QZ", "JZ"});
         },
         {"velgo_lk_daten.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 1 and "},
         {"velgo_lk_var_vent.artnr_vent=v1.artnr", "p2"}},
        {"standard fan without JZ",
         [](Cls_UserDataFilter& f) { f.VerdamferartZyr = codes({"QZ"}); },
         {kStandardFan},
         {"p2"}},
        {"corrosion protection",
         [](Cls_UserDataFilter& f) { f.Korrosion = 61; },
         {"velgo_lk_var_korrosion.leistungs_aend, ",
          "g.Artnr = velgo_lk_var_korrosion.artnr_grundgeraet and velgo_lk_var_korrosion.bez = 61 and ",
          "p2.artnr=velgo_lk_var_korrosion.artnr_var"},
         {}},
        {"standard selection ignores the advanced criteria",
         [](Cls_UserDataFilter& f) { dxfilters::fullProfi(f); },
         {},
         {"velgo_lk_var_gehaeuse", "velgo_lk_zub", "anz_vent >=", "mass_b<="}},
    };
    for (const ClauseCase& c : cases) {
        Cls_UserDataFilter f = workedExample();
        c.setup(f);
        const LksQueryResult r = build(f);
        ASSERT_TRUE(r.ok()) << c.name;
        const std::string text = r.request.query().displayText().toStdString();
        for (const std::string& s : c.has)
            EXPECT_NE(text.find(s), std::string::npos) << c.name << ": " << s << "\n" << text;
        for (const std::string& s : c.hasNot)
            EXPECT_EQ(text.find(s), std::string::npos) << c.name << ": " << s;
    }
}

TEST(LksQuery, AdvancedCriteriaAndTheAirFilterCorrection) {
    Cls_UserDataFilter f = workedExample();
    dxfilters::fullProfi(f);
    const LksQueryResult r = build(f, Mode::Search, D::I_PAuswahl);
    ASSERT_TRUE(r.ok());
    const std::string text = r.request.query().displayText().toStdString();
    for (const char* s :
         {"velgo_lk_var_gehaeuse g1, velgo_lk_var_gehaeuse g2, ", "g1.bez=200 and ", "g2.bez=220 and ",
          "velgo_lk_daten.anz_vent >=2 and ", "g.artnr_grund_abm=velgo_lk_abm.artnr and ",
          "z1.vusken_aend_leist, z1.vusken_aend_vl, ", "z1.VenTaxil_Aend_Wurf, ", "velgo_lk_zub z1, ",
          "g.ARTNR_GRUND_ABM=z1.artnr and "})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    // The brine catalogue names the air filter's correction luftfilter_aend_lv; the row reads
    // LUFTFILTER_AEND_VL, so the column comes under that name.
    EXPECT_NE(text.find("z1.luftfilter_aend_leist, z1.luftfilter_aend_lv as luftfilter_aend_vl, "),
              std::string::npos);
    // The price aliases follow the brine variant's p1: the first housing is p2.
    EXPECT_NE(text.find("g1.artnr_var=p2.artnr and "), std::string::npos);
    EXPECT_FALSE(r.request.query().text().contains('\''));
}

TEST(LksQuery, TheThreeModes) {
    Cls_UserDataFilter f = workedExample();
    dxfilters::fullProfi(f);

    const LksQueryResult search = build(f);
    EXPECT_TRUE(search.request.s_Where.text().endsWith(" ORDER BY g.bez"));

    // The variants dialog: the advanced criteria also in the standard selection, no tail.
    const LksQueryResult marker = build(f, Mode::Marker, D::I_SAuswahl);
    ASSERT_TRUE(marker.ok());
    EXPECT_FALSE(marker.request.s_Where.text().contains("ORDER BY"));
    EXPECT_TRUE(marker.request.s_From.text().contains("velgo_lk_zub z1"));
    EXPECT_TRUE(marker.request.s_From.text().contains("velgo_lk_var_gehaeuse g1"));
    EXPECT_FALSE(marker.request.s_Where.text().contains("g.bez=?")) << "the caller adds the unit";

    // One unit: the designation bound, no order.
    const QString unit = "QX 3-05A' or '1'='1";
    const LksQueryResult one = build(workedExample(), Mode::OneUnit, D::I_SAuswahl, unit);
    EXPECT_TRUE(one.request.s_Where.text().endsWith(QString::fromStdString(kPriceJoins) + " and g.bez=?"));
    EXPECT_EQ(one.request.s_Where.values().last().toString(), unit);
    EXPECT_FALSE(one.request.query().text().contains('\''));
}

TEST(LksQuery, CalculationModeAndPriceFactorTravelWithTheQuery) {
    const Cls_UserDataFilter f = workedExample();
    LksQueryInput in;
    in.filter = &f;
    in.mode = Mode::Marker;
    in.i_ModeCalcStandard = D::I_CalcVs;
    in.PreisFaktorAll = 0.85;
    const LksQueryResult r = LksQuery::GetSelect(in);
    EXPECT_EQ(r.request.Calc_Id, D::I_CalcVs);
    EXPECT_DOUBLE_EQ(r.request.v_Where_muss.toDouble(), 0.85);
    // Without a price factor the request carries none, and the runner refuses it.
    in.PreisFaktorAll.reset();
    EXPECT_FALSE(LksQuery::GetSelect(in).request.v_Where_muss.isValid());
}

TEST(LksQuery, DesignationPresetStandsBeforeThePriceJoinsAndIsBound) {
    Cls_UserDataFilter f = workedExample();
    f.s_TypBezVorgabe = "QX 3-05A";
    const LksQueryResult r = build(f);
    EXPECT_TRUE(r.request.s_Where.text().endsWith("velgo_lk_var_vent.bez = ? and g.bez=? and " +
                                                  QString::fromStdString(kPriceJoins) + " ORDER BY g.bez"))
        << r.request.s_Where.text().toStdString();
    EXPECT_TRUE(r.request.s_Where.values().contains(QString("QX 3-05A")));
}

TEST(LksQuery, EmptySeriesOrFinListRefusesTheSearch) {
    const std::function<void(Cls_UserDataFilter&)> empties[] = {
        [](Cls_UserDataFilter& f) {
            f.VerdamferartPerlane = QStringList{"", "", ""};
        },
        [](Cls_UserDataFilter& f) { f.VerdamferartPerlane = QVariant(); },
        [](Cls_UserDataFilter& f) { f.Lamellenart = QStringList(); },
    };
    for (const auto& empty : empties) {
        Cls_UserDataFilter f = workedExample();
        empty(f);
        const LksQueryResult r = build(f);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.i_MsgId, LksQuery::I_MsgKeinButton);
        EXPECT_TRUE(r.request.s_Select.isEmpty());
    }
}

TEST(LksQuery, FilterEffectsAreAppliedByTheCaller) {
    Cls_UserDataFilter f = workedExample();
    f.GeraeteDaten = QVariantList{QVariant(), QVariant(), QVariant(), 80.0, 5.0, 60.0};
    const LksQueryResult standard = build(f);
    EXPECT_FALSE(standard.SchallArtProfi.has_value());
    const LksQueryResult profi = build(f, Mode::Search, D::I_PAuswahl);
    ASSERT_TRUE(profi.SchallArtProfi.has_value());
    EXPECT_EQ(*profi.SchallArtProfi, D::i_Lpa);
    EXPECT_NE(f.pVLMinFakt, "nicht implementiert");
    LksQuery::applyFilterEffects(profi, f);
    EXPECT_EQ(f.SchallArtProfi(), D::i_Lpa);
    EXPECT_EQ(f.pVLMinFakt, "nicht implementiert");
}

} // namespace
