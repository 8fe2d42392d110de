// The dry-cooler product query: the golden statement and its bound values, a table of filters
// with the clauses each adds, the air-volume window of the duty with the real window routine and
// with fakes for its edges, the modes and the refusals.

#include "selection/srk/SrkQuery.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

#include "rating/velgo_ve/Velgo_VE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using D = Cls_Definitions;
using Mode = LineQueryInput::Mode;

// The same layout as the real filter: each code is followed by an empty string, so codes({"GQV",
// "GQH"}) has four entries with the codes at positions 0 and 2.
QVariant codes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c) << QString();
    return out;
}

/// 60 kW, air 30 °C, brine 45/40 °C, ±10 %, GQV and GQH, fan 1.
Cls_UserDataFilter duty() {
    Cls_UserDataFilter f;
    f.VerdamferartPerlane = codes({"GQV", "GQH"});
    f.Ventilator = "1";
    f.Lufteintritt = "30";
    f.TSoleEintritt = 45;
    f.TSoleAustritt = 40;
    f.Kaelteleistung = 60;
    f.ModeCalcStandard = D::I_CalcQo;
    // Lower and upper side of the capacity band in percent; 10 and 10 become the factors 0.9 and
    // 1.1.
    f.setLeistungUnten(10);
    f.setLeistungOben(10);
    return f;
}

// Fills a complete query input so that a test names only what it varies. The two calculation modes
// differ on purpose: Calc_Id in the result then shows which one the query took. The designation
// appears in the statement of the one-unit mode and has no effect on a search. The window routine
// can be replaced by a fake.
SrkQueryResult build(const Cls_UserDataFilter& f, Mode mode = Mode::Search, int16_t auswahl = D::I_SAuswahl,
                     VlMinLvFn fn = &VLminLV) {
    SrkQueryInput in;
    in.filter = &f;
    in.mode = mode;
    in.designation = "GQV 08-3600";
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = auswahl;
    in.i_ModeCalcStandard = D::I_CalcStandardQ;
    in.i_ModeCalc = D::I_CalcNach;
    in.i_spracheflag = 2;
    in.vlMinLv = fn;
    return SrkQuery::GetSelect(in);
}

// The display text has the bound values written into it, which makes it readable and comparable.
// The statement that goes to the database is query().text(), with placeholders in their place.
std::string where(const SrkQueryResult& r) {
    return r.request.s_Where.displayText().toStdString();
}

TEST(SrkQuery, GoldenStatementOfTheOneModeSearch) {
    const Cls_UserDataFilter f = duty();
    const SrkQueryResult r = build(f);
    ASSERT_TRUE(r.ok());
    // The bounds are computed a second time and inserted into the expected text. The golden
    // statement thus fixes wording and order of the clauses, while the size of the two numbers is
    // checked separately below.
    const auto bounds = SrkQuery::airVolumeBounds(f, &VLminLV);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(
        r.request.s_Select.displayText().toStdString(),
        "SELECT g.bez,g.bez_id,g.artnr,g.vl,g.leistung,g.lwa as g_Lwa, g.betriebsart as betriebsarthlp,"
        "velgo_lv_daten.anz_vent, velgo_lv_wt.x,velgo_lv_wt.pakete,velgo_lv_wt.rohrsystem,velgo_lv_wt.rr,"
        "velgo_lv_wt.rl,velgo_lv_wt.li, velgo_lv_wt.a, velgo_lv_wt.la, abm.mass_h, abm.mass_b, abm.mass_t, "
        "velgo_lv_material.mat_rohr, bld.zeich_schema, velgo_sprache.bez as betriebsart_text, v1.temp_min, "
        "v1.temp_max, '1' as anz_dreh, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, p0.brutto_euro  as Summe,  "
        "p0.Proko_LG1, p0.Proko_LG2,  p0.Proko_LG3, p0.Proko_LG5, p0.Proko_LAGER");
    EXPECT_EQ(
        r.request.s_From.displayText().toStdString(),
        "FROM velgo_lv_geraet g, velgo_lv_wt, velgo_lv_abm abm,  velgo_lv_material, velgo_lv_bilder bld,"
        "velgo_lv_daten, velgo_sprache, velgo_lk_bez, velgo_lv_var_vent, velgo_lk_vent v1, velgo_preise p0");
    EXPECT_EQ(
        where(r),
        "WHERE g.versionsverwaltung<10 and abm.artnr=g.artnr_grund_abm and bld.artnr=g.artnr_grund_abm and "
        "bez_id IN ('GQV','GQH') and g.artnr=velgo_lv_wt.artnr and g.artnr=velgo_lv_material.artnr and "
        "g.artnr=velgo_lv_daten.artnr and g.betriebsart=velgo_lk_bez.bez and "
        "velgo_lk_bez.id=velgo_sprache.bezid and velgo_sprache.langid=2 and "
        "g.artnr=velgo_lv_var_vent.artnr_grundgeraet and velgo_lv_var_vent.artnr_vent=v1.artnr and "
        "velgo_lv_var_vent.bez = 1 and  g.vl >= " +
            std::to_string(bounds->first) + " and  g.vl <= " + std::to_string(bounds->second) +
            " and g.artnr=p0.artnr ORDER BY g.bez");
    // Every value travels bound, in the order of the statement: nothing is pasted into the text.
    EXPECT_EQ(r.request.query().values(), (QVariantList{QString("1"), 10, QString("GQV"), QString("GQH"), 2,
                                                        1, bounds->first, bounds->second}));
    // Literals such as 'GQV' show quotes in the display text alone. A quote in the real statement
    // would mean that a value had been written into it instead of being bound.
    EXPECT_FALSE(r.request.query().text().contains('\''));
    EXPECT_EQ(r.request.deviceType, D::I_RKL);
    EXPECT_FALSE(r.request.va_QKorr.toBool());
    EXPECT_EQ(r.request.Calc_Id, D::I_CalcStandardQ);
    EXPECT_EQ(r.request.v_Where_muss, QVariant(1.0));
    // No fan temperature chain on another line's evaporating temperature.
    EXPECT_EQ(where(r).find("temp_min"), std::string::npos);
    // 60 kW from 30 to 45 °C: about 9 800 m³/h at least, 15 600 m³/h at most.
    EXPECT_NEAR(bounds->first, 9766 * 0.9, 10);
    // The routine's maximum is multiplied by six: 15608 × 6 = 93648 m³/h. The tolerance is six
    // times as wide as well, since a deviation of the routine grows with the factor.
    EXPECT_NEAR(bounds->second, 15608 * 6, 60);
    ASSERT_TRUE(r.airVolume);
    EXPECT_EQ(r.airVolume->pVLMinMalFakt, QString::number(bounds->first));
    EXPECT_EQ(r.airVolume->pVLMaxMalFakt, QString::number(bounds->second));
    // The factor is text for display and follows the decimal separator of the system, so the
    // expected value is put together from it and passes with comma and point alike.
    EXPECT_EQ(r.airVolume->pVLMinFakt, "0" + frimo::Separators::system().dec + "9");
    EXPECT_EQ(r.airVolume->pVLMaxFakt, "6");
}

TEST(SrkQuery, ClausesOfTheFilters) {
    // Each case lists fragments that must occur in the three parts of the statement, and others
    // that must not occur in the WHERE part. Fragments are searched one by one, so their order
    // among themselves is not checked; order matters just inside a fragment.
    const struct {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
        int16_t auswahl;
        std::vector<std::string> select, from, where;
        std::vector<std::string> absentWhere;
    } cases[] = {
        {"two operating modes: their texts, the sound of all fans, the fan variant priced as p2",
         [](Cls_UserDataFilter& f) { f.Ventilator = "11"; },
         D::I_SAuswahl,
         {"s1.bez as betriebsart_text1, s2.bez as betriebsart_text2, bez1.bez as betriebsart_wort1, "
          "bez2.bez as betriebsart_wort2, v1.temp_min, v1.temp_max, v1.anz_dreh, ",
          "v1.betr_dreh1 as BetriebsartHlpVar,",
          "v1.lwa_dreh1+10* (log(velgo_lv_daten.anz_vent)/log(10)) as lwa, ",
          "v1.lwa_dreh2+10* (log(velgo_lv_daten.anz_vent)/log(10)) as lwa2, ", "v1.fakt_vl_dreh2, ",
          "p0.brutto_euro  + p2.brutto_euro  as Summe, "},
         {"velgo_lv_var_vent, velgo_lk_vent v1, velgo_sprache s1, velgo_sprache s2, velgo_lk_bez bez1, "
          "velgo_lk_bez bez2, ",
          "velgo_preise p0, velgo_preise p2"},
         {"velgo_lv_var_vent.bez = 11 and v1.betr_dreh1=bez1.bez and v1.betr_dreh2=bez2.bez and "
          "(g.betriebsart='Dreieck' or g.betriebsart like '%Pa') and bez1.id=s1.bezid and bez2.id=s2.bezid "
          "and "
          "s1.langid=2 and s2.langid=2 and ",
          "g.artnr=p0.artnr and p2.artnr=velgo_lv_var_vent.artnr_var ORDER BY g.bez"},
         {"temp_min", "velgo_sprache.langid"}},
        {"only the container series: its depth limit",
         [](Cls_UserDataFilter& f) { f.VerdamferartPerlane = codes({"CGQV"}); },
         D::I_SAuswahl,
         {},
         {},
         {"abm.artnr=g.artnr_grund_abm and (g.bez_id<>'CGQV' or abm.mass_t<2300) and "
          "bld.artnr=g.artnr_grund_abm and bez_id IN ('CGQV') and "},
         {}},
        {"brine air-cooler codes of a shared filter, and its Zyr codes left out",
         [](Cls_UserDataFilter& f) {
             // Two codes are translated to their dry-cooler names, QXI to QXIG and WJ to WJIG,
             // while GQH is already one and stays. The second list is set to prove that its code
             // does not get into the statement.
             f.VerdamferartPerlane = codes({"QXI", "WJ", "GQH"});
             f.VerdamferartZyr = codes({"QZ"});
         },
         D::I_SAuswahl,
         {},
         {},
         {"bez_id IN ('QXIG','WJIG','GQH') and "},
         {"mass_t<", "QZ"}},
        {"heating 375: coil and additional heater, each priced",
         [](Cls_UserDataFilter& f) { f.Heizregister = "375"; },
         D::I_PAuswahl,
         {"p0.brutto_euro  + p2.brutto_euro * z1.heizregister_anz   + p3.brutto_euro * z1.heiz_zusatz_anz   "
          "as "
          "Summe, "},
         {"velgo_lk_zub z1, velgo_preise p0, velgo_preise p2, velgo_preise p3"},
         {"z1.heizregister_anz>=1 and z1.heiz_zusatz_anz>=1 and g.ARTNR_GRUND_ABM=z1.artnr and ",
          "g.artnr=p0.artnr and z1.heizregister_artnr=p2.artnr and z1.heiz_zusatz_artnr=p3.artnr ORDER BY"},
         {}},
        {"minimum data from slots 0 to 2, the sound limit of slot 3 adds nothing",
         [](Cls_UserDataFilter& f) {
             // Slot 0 gives the fans, slot 1 the air volume and slot 2 the surface. The 80 in slot
             // 3 must leave no trace in the statement.
             f.GeraeteDaten = QVariantList{4, 20000.0, 500.0, 80, 10.0};
         },
         D::I_PAuswahl,
         {},
         {},
         {"velgo_lv_daten.anz_vent >=4 and g.VL>=20000 and velgo_lv_wt.a >= 500 and  g.vl >= "},
         {"z1"}},
        {"maximum dimensions on the unaliased dimension table",
         [](Cls_UserDataFilter& f) {
             // The empty middle slot adds no clause, so width and depth follow each other
             // directly. The table is joined a second time without an alias, beside the abm that
             // the basic statement already has.
             f.GehaeuseAbm = QVariantList{6000.0, QVariant(), 2300.0};
         },
         D::I_PAuswahl,
         {},
         {"velgo_lv_abm, velgo_preise p0"},
         {"g.artnr_grund_abm=velgo_lv_abm.artnr and velgo_lv_abm.mass_b<=6000 and velgo_lv_abm.mass_t<=2300 "
          "and "},
         {}},
        {"defrost accessory: its capacity correction only",
         [](Cls_UserDataFilter& f) {
             // The clause is built from the first entry, 390. There must be no third price table
             // for the second one.
             f.ZubehoerAbtauung = QVariantList{390, 400};
         },
         D::I_PAuswahl,
         {"z1.vusken_aend_leist, p0.brutto_euro  + p2.brutto_euro * z1.vusken_anz   as Summe"},
         {},
         {"z1.vusken_bez = 390 and g.ARTNR_GRUND_ABM=z1.artnr and "},
         {"vusken_aend_vl", "p3"}},
        {"the advanced clauses belong to the advanced selection only",
         [](Cls_UserDataFilter& f) {
             // The same kinds of choice add clauses in the cases above; here the standard
             // selection has to ignore them.
             f.Heizregister = "370";
             f.GehaeuseAbm = QVariantList{6000.0};
         },
         D::I_SAuswahl,
         {},
         {},
         {},
         {"z1", "velgo_lv_abm."}},
    };
    for (const auto& c : cases) {
        // A fresh filter for each case, so that no setting of an earlier one adds clauses to the
        // next.
        Cls_UserDataFilter f = duty();
        c.setup(f);
        const SrkQueryResult r = build(f, Mode::Search, c.auswahl);
        ASSERT_TRUE(r.ok()) << c.name;
        const std::string s = r.request.s_Select.displayText().toStdString();
        const std::string fr = r.request.s_From.displayText().toStdString();
        const std::string w = where(r);
        // Missing fragments do not stop the case: the fragment and the whole statement part are
        // printed, and the search goes on with the next one.
        for (const std::string& part : c.select)
            EXPECT_NE(s.find(part), std::string::npos) << c.name << "\n" << part << "\n" << s;
        for (const std::string& part : c.from)
            EXPECT_NE(fr.find(part), std::string::npos) << c.name << "\n" << part << "\n" << fr;
        for (const std::string& part : c.where)
            EXPECT_NE(w.find(part), std::string::npos) << c.name << "\n" << part << "\n" << w;
        for (const std::string& part : c.absentWhere)
            EXPECT_EQ(w.find(part), std::string::npos) << c.name << "\n" << part << "\n" << w;
        EXPECT_FALSE(r.request.query().text().contains('\'')) << c.name;
    }
}

// Fakes of the window routine for the edges of the rounding.
float g_vlMin = 0;
// The fake is handed over as a bare function, so its results and the arguments it received travel
// through these globals. A test sets the two volumes before the call; the others are overwritten
// by each call and must be read before the next one.
float g_vlMax = 0;
float g_duty = 0;
float g_air = 0;
float g_brineInlet = 0;
float g_lowerFactor = 0;
float g_upperFactor = 0;
// Returns the preset volumes whatever the duty is, so that rounding and limits can be tested with
// exact numbers, and keeps its arguments for the checks of how the filter is passed on.
bool fakeWindow(float tL1, float tC, float q, float fU, float fO, float* vlMin, float* vlMax) {
    g_air = tL1;
    g_brineInlet = tC;
    g_duty = q;
    g_lowerFactor = fU;
    g_upperFactor = fO;
    *vlMin = g_vlMin;
    *vlMax = g_vlMax;
    return true;
}

TEST(SrkQuery, AirVolumeWindowOfTheDuty) {
    const float inf = std::numeric_limits<float>::infinity();
    // The fake gives round numbers to follow by hand. 5 × 0.9 = 4.5 and 15 × 0.9 = 13.5 lie
    // exactly halfway and go to the even neighbour, 4 and 14. The upper bound is the maximum times
    // six: 100 gives 600. Infinite volumes end as 0 below and 999 000 × 6 = 5 994 000 above.
    const struct {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
        VlMinLvFn fn;
        float vlMin, vlMax;
        // A negative lower value means that the lower bound is not checked in this case.
        qint64 lower, upper;
    } cases[] = {
        {"VLmin × 0.9 = 4.5 rounds down to the even 4", {}, &fakeWindow, 5, 100, 4, 600},
        {"VLmin × 0.9 = 13.5 rounds up to the even 14", {}, &fakeWindow, 15, 100, 14, 600},
        {"an upper bound of ten million and more in digits", {}, &fakeWindow, 0, 2000000, 0, 12000000},
        {"infinite bounds", {}, &fakeWindow, inf, inf, 0, 5994000},
        {"brine inlet 2 K above the air: no upper limit, six times 999 000",
         [](Cls_UserDataFilter& f) { f.TSoleEintritt = 32; }, &VLminLV, 0, 0, -1, 5994000},
        {"air not colder than the brine: both bounds 0",
         [](Cls_UserDataFilter& f) {
             f.Lufteintritt = "45";
             f.TSoleEintritt = 45;
         },
         &VLminLV, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Cls_UserDataFilter f = duty();
        // Some cases leave the duty as it is and have no setup; calling an empty std::function
        // would throw.
        if (c.setup) c.setup(f);
        // Has to happen before the bounds are computed, and it stays valid for the build further
        // down, which calls the routine again. Cases with the real routine are not affected by
        // these values.
        g_vlMin = c.vlMin;
        g_vlMax = c.vlMax;
        const auto bounds = SrkQuery::airVolumeBounds(f, c.fn);
        ASSERT_TRUE(bounds) << c.name;
        if (c.lower >= 0) {
            EXPECT_EQ(bounds->first, c.lower) << c.name;
        }
        EXPECT_EQ(bounds->second, c.upper) << c.name;
        const SrkQueryResult r = build(f, Mode::Search, D::I_SAuswahl, c.fn);
        ASSERT_TRUE(r.airVolume) << c.name;
        // The display text must show all digits, 12000000 and not an exponent form such as
        // 1.2e+07.
        EXPECT_EQ(r.airVolume->pVLMaxMalFakt, QString::number(c.upper)) << c.name;
    }

    // Less than 2 K between air and brine inlet: a negative upper bound finds nothing.
    Cls_UserDataFilter close = duty();
    // The brine enters at 26.5 °C, 1.5 K above the air. Just the sign of the upper bound is
    // checked, since any negative value excludes all units.
    close.Lufteintritt = "25";
    close.TSoleAustritt = 25.5;
    close.TSoleEintritt = 26.5;
    const auto bounds = SrkQuery::airVolumeBounds(close, &VLminLV);
    ASSERT_TRUE(bounds);
    EXPECT_LT(bounds->second, 0);

    // Flow mode: the duty is |TS1 − TS2| × flow × 1.16.
    Cls_UserDataFilter flow = duty();
    flow.ModeCalcStandard = D::I_CalcVs;
    // In flow mode this field holds the flow and not a capacity: |40 − 35| × 10 × 1.16 = 58.
    flow.Kaelteleistung = 10;
    flow.TSoleEintritt = 40;
    flow.TSoleAustritt = 35;
    SrkQuery::airVolumeBounds(flow, &fakeWindow);
    EXPECT_FLOAT_EQ(g_duty, 58);
    // The same filter in capacity mode: the 10 now is the duty itself and must reach the routine
    // unchanged.
    flow.ModeCalcStandard = D::I_CalcQo;
    SrkQuery::airVolumeBounds(flow, &fakeWindow);
    EXPECT_FLOAT_EQ(g_duty, 10);

    // The capacity band's two sides, and air and brine inlet, each reach their own argument.
    Cls_UserDataFilter band = duty();
    // Two different percentages, because with equal ones a mix-up of the sides could stay hidden:
    // 1 − 0.10 = 0.9 below and 1 + 0.25 = 1.25 above.
    band.setLeistungUnten(10);
    band.setLeistungOben(25);
    SrkQuery::airVolumeBounds(band, &fakeWindow);
    EXPECT_FLOAT_EQ(g_lowerFactor, 0.9f);
    EXPECT_FLOAT_EQ(g_upperFactor, 1.25f);
    EXPECT_FLOAT_EQ(g_air, 30);
    EXPECT_FLOAT_EQ(g_brineInlet, 45);
}

TEST(SrkQuery, ModesOfTheQuery) {
    // Type preselection: the designation and its operating mode bound, no window, and the display
    // values of the last search stay.
    Cls_UserDataFilter preset = duty();
    preset.b_NoCheckQ = true;
    // The apostrophe tests the binding: the display text doubles it, as SQL requires, while the
    // statement itself contains no quote.
    preset.s_TypBezVorgabe = "GQV 08'3600";
    preset.s_BetriebsArtVorgabe = "Stern";
    // Stands for a value of an earlier search. It has to survive applyFilterEffects, because this
    // query has no air volume window to replace it with.
    preset.pVLMinMalFakt = "111";
    const SrkQueryResult p = build(preset);
    ASSERT_TRUE(p.ok());
    EXPECT_FALSE(p.airVolume);
    EXPECT_NE(
        where(p).find("velgo_lv_var_vent.bez = 1 and g.bez='GQV 08''3600' and g.betriebsart='Stern' and "
                      "g.artnr=p0.artnr ORDER BY g.bez"),
        std::string::npos)
        << where(p);
    EXPECT_EQ(where(p).find("g.vl >="), std::string::npos);
    EXPECT_FALSE(p.request.query().text().contains('\''));
    SrkQuery::applyFilterEffects(p, preset);
    EXPECT_EQ(preset.pVLMinMalFakt, "111");

    // The variants dialog from the standard selection: the advanced clauses, no ORDER BY.
    Cls_UserDataFilter parts = duty();
    parts.GehaeuseAbm = QVariantList{6000.0};
    // The selection is the standard one, where a search would ignore the dimensions. The marker
    // mode alone brings the clause in.
    const SrkQueryResult m = build(parts, Mode::Marker);
    ASSERT_TRUE(m.ok());
    EXPECT_NE(where(m).find("velgo_lv_abm.mass_b<=6000"), std::string::npos);
    EXPECT_EQ(where(m).find("ORDER BY"), std::string::npos);
    EXPECT_EQ(m.request.Calc_Id, D::I_CalcStandardQ);

    // One designation: bound at the end, with the window's calculation mode.
    const SrkQueryResult one = build(duty(), Mode::OneUnit);
    ASSERT_TRUE(one.ok());
    const std::string w = where(one);
    const std::string tail = " and g.bez='GQV 08-3600'";
    // Without this check a shorter text would make the subtraction below wrap around to a huge
    // position, and substr would throw.
    ASSERT_GE(w.size(), tail.size());
    // The designation must be the very last clause, so no ORDER BY may follow it either.
    EXPECT_EQ(w.substr(w.size() - tail.size()), tail);
    EXPECT_EQ(one.request.Calc_Id, D::I_CalcNach);

    // A search writes its display values into the filter.
    Cls_UserDataFilter search = duty();
    const SrkQueryResult s = build(search);
    // Building takes the filter as const and leaves it unchanged. The display values travel in the
    // result and reach the filter through this separate call, which has to come after the build.
    SrkQuery::applyFilterEffects(s, search);
    EXPECT_EQ(search.pVLMaxFakt, "6");
    EXPECT_EQ(search.pVLMinMalFakt, s.airVolume->pVLMinMalFakt);
}

TEST(SrkQuery, RefusedSearches) {
    // Each case spoils one input of a valid duty and names the message it must lead to, so the
    // message can have no other cause.
    const struct {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
        int16_t auswahl;
        int16_t message;
    } cases[] = {
        {"no series", [](Cls_UserDataFilter& f) { f.VerdamferartPerlane = codes({}); }, D::I_SAuswahl,
         frimo::I_MsgKeinButton},
        {"a series only at an odd position",
         [](Cls_UserDataFilter& f) {
             // The list is not empty, but the code stands at position 1, where no series is read.
             // The search must be refused just as without any series.
             f.VerdamferartPerlane = QStringList{"", "GQV"};
         },
         D::I_SAuswahl, frimo::I_MsgKeinButton},
        {"mounting that is no whole number", [](Cls_UserDataFilter& f) { f.Befestigung = "Wand"; },
         D::I_PAuswahl, SrkQuery::I_MsgZubehoerUngueltig},
        {"heating that is no whole number", [](Cls_UserDataFilter& f) { f.Heizregister = "37,5"; },
         D::I_PAuswahl, SrkQuery::I_MsgZubehoerUngueltig},
        {"air inlet that is no number", [](Cls_UserDataFilter& f) { f.Lufteintritt = "warm"; }, D::I_SAuswahl,
         SrkQuery::I_MsgLufteintrittUngueltig},
    };
    for (const auto& c : cases) {
        Cls_UserDataFilter f = duty();
        c.setup(f);
        SrkQueryResult r;
        // Bad input has to come back as a message number in the result. An exception would leave
        // the caller without a message to show.
        EXPECT_NO_THROW(r = build(f, Mode::Search, c.auswahl)) << c.name;
        EXPECT_EQ(r.i_MsgId, c.message) << c.name;
    }
    // Outside the advanced selection the accessory choices are not read.
    Cls_UserDataFilter f = duty();
    f.Befestigung = "Wand";
    // The same mounting text is refused in the table above under the advanced selection; build
    // uses the standard selection by default.
    EXPECT_TRUE(build(f).ok());
}

} // namespace
