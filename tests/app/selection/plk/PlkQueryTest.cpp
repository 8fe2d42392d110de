// The pump-circulation product query: the golden statement and its bound values, a table of
// filters with the clauses each adds, the series mapping, the modes and the refusals.

#include "selection/plk/PlkQuery.h"
#include "AirCoolerQuerySql.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/plk/PlkQueryCases.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using D = Cls_Definitions;
using dxfilters::codes;
using Mode = LineQueryInput::Mode;

using plkcases::ammonia;
using plkcases::ClauseCase;
using plkcases::clauseCases;

// Fixes the surroundings so that a test varies only the filter, the mode or the selection. The 10
// given as WertDestID comes back as the first bound value of the WHERE part
// (versionsverwaltung<10), which the series test below counts on. The input holds a pointer to the
// filter, so the filter must live until GetSelect returns.
LineQueryResult build(const Cls_UserDataFilter& f, Mode mode = Mode::Search,
                      int16_t auswahl = D::I_SAuswahl) {
    LineQueryInput in;
    in.filter = &f;
    in.mode = mode;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = auswahl;
    return PlkQuery::GetSelect(in);
}

TEST(PlkQuery, GoldenStatementOfTheAmmoniaDuty) {
    const Cls_UserDataFilter f = ammonia();
    const LineQueryResult r = build(f);
    ASSERT_TRUE(r.ok());
    // displayText writes the bound values into the text for reading, while text() keeps the ?
    // placeholders. The comparison is exact down to the double blanks, so a changed space fails
    // here even where a database would see no difference.
    EXPECT_EQ(
        r.request.s_Select.displayText().toStdString(),
        "SELECT g.bez,g.bez_id,g.la_id,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,velgo_lk_wt.pakete,"
        "velgo_lk_wt.rohrsystem,velgo_lk_wt.la_tat,velgo_lk_wt.rr,velgo_lk_wt.rl,velgo_lk_wt.li, "
        "abm.mass_h, abm.mass_b, abm.mass_t, velgo_lk_daten.blas, bld.zeich_schema, "
        "velgo_lk_var_pumpe.artnr_var as varpumpe_artnr_var, p1.brutto_euro, p1.Proko_LG1 as "
        "Var_Proko_LG1, p1.Proko_LG2 as Var_Proko_LG2, p1.Proko_LG3 as Var_Proko_LG3, p1.Proko_LG5 as "
        "Var_Proko_LG5,velgo_lk_var_pumpe.x,  velgo_lk_var_pumpe.x_optimum, velgo_lk_material.mat_rohr, " +
            kFan + "p0.brutto_euro  as Summe, " + kCost);
    EXPECT_EQ(r.request.s_From.displayText().toStdString(),
              "FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, velgo_lk_abm abm, velgo_lk_bilder bld, "
              "velgo_lk_var_pumpe, velgo_lk_material, velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0, "
              "velgo_preise p1");
    EXPECT_EQ(
        r.request.s_Where.displayText().toStdString(),
        "WHERE g.versionsverwaltung<10 and abm.artnr=g.artnr_grund_abm and bld.artnr=g.artnr_grund_abm and "
        "bez_id IN ('QXIN','QXIG') and g.artnr_grund_leistung=velgo_lk_daten.artnr and "
        "g.artnr_grund_leistung=velgo_lk_wt.artnr and g.artnr=velgo_lk_var_pumpe.artnr_grundgeraet and "
        "g.artnr_grund_leistung=velgo_lk_material.artnr and velgo_lk_var_pumpe.bez=320 and "
        "g.la_id IN ('B','K','L') and UCASE(g.el_abt)='NEIN' and "
        "g.artnr=velgo_lk_var_vent.artnr_grundgeraet and velgo_lk_var_vent.artnr_vent=v1.artnr and "
        "velgo_lk_var_vent.bez = 1 and g.artnr=p0.artnr and velgo_lk_var_pumpe.artnr_var=p1.artnr "
        "ORDER BY g.bez");
    // Every value travels bound, in the order of the statement: nothing is pasted into the text.
    EXPECT_EQ(r.request.query().values(),
              (QVariantList{10, QString("QXIN"), QString("QXIG"), 320, QString("B"), QString("K"),
                            QString("L"), QString("NEIN"), 1}));
    // Quotes come only from displayText spelling out string values; in the text itself even the
    // constant NEIN is a placeholder.
    EXPECT_FALSE(r.request.query().text().contains('\''));
    EXPECT_EQ(r.request.deviceType, D::I_LKP);
    EXPECT_TRUE(r.request.va_QKorr.toBool());
}

// One chosen code can stand for several in the statement: QXI gives QXIN and QXIG, JXF gives JXN,
// JXG and JX, while QX stays itself.
TEST(PlkQuery, SeriesCodesOfThePumpLine) {
    const struct {
        QVariant perlane, zyr;
        QStringList expected;
    } cases[] = {
        {codes({"QXI"}), QVariant(), {"QXIN", "QXIG"}},
        {codes({"QX", "WJ", "JXF"}), QVariant(), {"QX", "WJIN", "WJIG", "JXN", "JXG", "JX"}},
        // Zyr codes are copied as they are, after the Perlane ones.
        {codes({"JX"}), codes({"QZ", "JZ"}), {"JXN", "JXG", "JX", "QZ", "JZ"}},
        // Odd slots are not codes.
        {QStringList{"UXU", "QXI", ""}, QVariant(), {"UXU"}},
    };
    // The last case is a raw list: QXI at index 1 is passed over and the empty string at index 2
    // gives no code, so UXU alone is left.
    for (const auto& c : cases) {
        Cls_UserDataFilter f = ammonia();
        f.VerdamferartPerlane = c.perlane;
        f.VerdamferartZyr = c.zyr;
        EXPECT_EQ(PlkQuery::seriesCodes(f), c.expected);
        QVariantList bound;
        for (const QString& code : c.expected)
            bound.append(code);
        // Index 0 holds the 10 of WertDestID, so the codes start at index 1; for the first case
        // the slice is QXIN and QXIG at indexes 1 and 2.
        EXPECT_EQ(build(f).request.s_Where.values().mid(1, bound.size()), bound);
    }
}

// Each case starts from a fresh ammonia filter, so one setup cannot reach the next. Fragments are
// sought in the whole statement with its values written in. A refused query ends the whole table,
// because ASSERT_TRUE leaves the test function, while a wrong fragment is recorded and the loop
// goes on.
TEST(PlkQuery, ClausesForATableOfFilters) {
    for (const ClauseCase& c : clauseCases()) {
        Cls_UserDataFilter f = ammonia();
        c.setup(f);
        const LineQueryResult r = build(f, Mode::Search, c.auswahl);
        ASSERT_TRUE(r.ok()) << c.name;
        const std::string text = r.request.query().displayText().toStdString();
        for (const std::string& s : c.has)
            EXPECT_NE(text.find(s), std::string::npos) << c.name << ": " << s << "\n" << text;
        for (const std::string& s : c.hasNot)
            EXPECT_EQ(text.find(s), std::string::npos) << c.name << ": " << s;
        EXPECT_FALSE(r.request.query().text().contains('\'')) << c.name;
    }
}

TEST(PlkQuery, LimitsAreBoundNumbersWithADecimalPoint) {
    Cls_UserDataFilter f = ammonia();
    // The position decides which limit is meant: two empty values hold the places before it, so
    // 12.5 lands at index 2, the lower bound of velgo_lk_wt.a.
    f.GeraeteDaten = QVariantList{QVariant(), QVariant(), 12.5};
    const LineQueryResult r = build(f, Mode::Search, D::I_PAuswahl);
    EXPECT_TRUE(r.request.s_Where.text().contains("velgo_lk_wt.a >= ? and "));
    EXPECT_TRUE(r.request.s_Where.values().contains(12.5));
    EXPECT_NE(r.request.query().displayText().indexOf("velgo_lk_wt.a >= 12.5 and "), -1);
}

// GetSelect sees the filter as const and reports the sound mode in its result; the filter takes it
// over when applyFilterEffects is called with that result.
TEST(PlkQuery, SoundLimitsSetTheSoundModeOnlyInTheProfiSelection) {
    Cls_UserDataFilter f = ammonia();
    f.GeraeteDaten = QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), 5.0, 45.0};
    EXPECT_FALSE(build(f).SchallArtProfi.has_value());
    const LineQueryResult profi = build(f, Mode::Search, D::I_PAuswahl);
    ASSERT_TRUE(profi.SchallArtProfi.has_value());
    EXPECT_EQ(*profi.SchallArtProfi, D::i_Lpa);
    PlkQuery::applyFilterEffects(profi, f);
    EXPECT_EQ(f.SchallArtProfi(), D::i_Lpa);
}

TEST(PlkQuery, RunAndReselectionModes) {
    Cls_UserDataFilter f = ammonia();
    // The quotes inside would end a string literal if the designation were pasted into the
    // statement; bound, it arrives as one value, character for character.
    f.s_TypBezVorgabe = "QXI-N 2-01K' or '1'='1";
    const LineQueryResult run = build(f);
    // The preset designation is bound and stands before the price joins.
    EXPECT_TRUE(
        run.request.s_Where.text().endsWith("velgo_lk_var_vent.bez = ? and g.bez=? and g.artnr=p0.artnr and "
                                            "velgo_lk_var_pumpe.artnr_var=p1.artnr "
                                            "ORDER BY g.bez"));
    EXPECT_TRUE(run.request.s_Where.values().contains(QString("QXI-N 2-01K' or '1'='1")));
    // In marker mode the statement ends at the price join, without the ORDER BY g.bez that a
    // search appends.
    const LineQueryResult reselect = build(f, Mode::Marker);
    EXPECT_TRUE(reselect.request.s_Where.text().endsWith("velgo_lk_var_pumpe.artnr_var=p1.artnr"));
}

// Both lists fill an IN clause of the golden statement, bez_id for the series and la_id for the
// fins. When either has no entry the result carries a message id and an empty SELECT part, so a
// caller must look at the result before running the request.
TEST(PlkQuery, EmptySeriesOrFinListRefusesTheSearch) {
    const std::function<void(Cls_UserDataFilter&)> empties[] = {
        [](Cls_UserDataFilter& f) {
            f.VerdamferartPerlane = QStringList{"", "", ""};
        },
        [](Cls_UserDataFilter& f) { f.Lamellenart = QVariant(); },
    };
    for (const auto& empty : empties) {
        Cls_UserDataFilter f = ammonia();
        empty(f);
        const LineQueryResult r = build(f);
        EXPECT_EQ(r.i_MsgId, frimo::I_MsgKeinButton);
        EXPECT_TRUE(r.request.s_Select.isEmpty());
    }
}

} // namespace
