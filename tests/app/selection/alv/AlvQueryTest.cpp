// The condenser product query: the golden statement and its bound values, a table of filters
// with the clauses each adds (sound limit, ammonia, type preselection, fan variant, circuit kit,
// advanced criteria), the air-volume window with fakes for its edges, the modes and refusals.

#include "selection/alv/AlvQuery.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

#include "rating/velgo_ve/Velgo_VE.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using D = Cls_Definitions;
using Mode = LineQueryInput::Mode;

// Puts a null string after each code, since the filter's series array holds two places per series:
// CQV and CQH become CQV, null, CQH, null. The expected IN clauses below list only the codes, so
// the second places must not reach the statement.
QVariant codes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c) << QString();
    return out;
}

/// One circuit of R404A, 60 kW, air 25 °C, condensing 40 °C, ±10 %, CQV and CQH, plain fan,
/// sound power limit 80 dB(A) with tolerance 3.
Cls_UserDataFilter duty() {
    // The tests change single fields of this filter, so a new default here shifts the expected
    // numbers in most of them: the bounds 112, 94 and 103, the window of 9000 to 50000 and the
    // list of bound values.
    Cls_UserDataFilter f;
    f.VerdamferartPerlane = codes({"CQV", "CQH"});
    f.Ventilator = "1";
    f.KreislaufAnz = 1;
    // One refrigerant id per circuit. Tests that raise KreislaufAnz pass a list of the same
    // length.
    f.setKaeltemittelAlv({4041});
    f.Lufteintritt = "25";
    f.VerdampfTemp = 40;
    f.Kaelteleistung = 60;
    // Percent, not a factor: 10 below reaches the library as 0.9, and 10 above would be 1.1.
    f.setLeistungUnten(10);
    f.setLeistungOben(10);
    f.setModLpaLwa(D::i_Lwa);
    // The places are read by position: 0 is the least number of fans, 2 the least surface, 3 the
    // sound power limit, 4 the distance of the profi panel and 5 the sound pressure limit. A null
    // place sets no criterion.
    f.GeraeteDaten = QVariantList{QVariant(), QVariant(), QVariant(), 80, QVariant(), QVariant(), QVariant()};
    // The tolerance is added to the limit before the factor 1.35 is applied, so it widens the
    // bound by 3 × 1.35 = 4.05 rather than by 3.
    f.setSchallOben(3);
    return f;
}

// Ignores the duty, so the bounds in the statement depend only on the factors that the query
// applies: 10000 × 0.9 = 9000 and 20000 × 2.5 = 50000.
bool fixedWindow(float, float, float, float, float, float* vlMin, float* vlMax) {
    *vlMin = 10000;
    *vlMax = 20000;
    return true;
}
// Reports success with limits that cannot be turned into a whole number. The query has to replace
// them before it multiplies: 0 for the lower one and 999000 for the upper one.
bool infiniteWindow(float, float, float, float, float, float* vlMin, float* vlMax) {
    *vlMin = std::numeric_limits<float>::infinity();
    *vlMax = std::numeric_limits<float>::infinity();
    return true;
}
// Leaves both outputs unwritten, so a caller that read them after false would use whatever its own
// variables held.
bool declines(float, float, float, float, float, float*, float*) {
    return false;
}
// Answers only for 10 m: 45 dB(A) there gives 73. Another distance gives 0, so a query that passes
// the wrong distance ends with a different bound and the case fails.
int32_t lwaFor10m(float x, int32_t lpa) {
    return x == 10.0f ? lpa + 28 : 0;
}

// The input holds a pointer to the filter, which must therefore live until GetSelect returns. The
// defaults describe the standard search with the fixed window, so a test names only what differs.
AlvQueryResult build(const Cls_UserDataFilter& f, Mode mode = Mode::Search, int16_t auswahl = D::I_SAuswahl,
                     AlvVlMinLvFn fn = &fixedWindow) {
    AlvQueryInput in;
    in.filter = &f;
    in.mode = mode;
    in.designation = "CQV 4-02D";
    // Comes back in the statement as the upper limit of versionsverwaltung.
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = auswahl;
    // Comes back as velgo_sprache.langid=2, which picks the language of the operating mode's text.
    in.i_spracheflag = 2;
    in.i_BerechArt = D::I_CalcNach;
    in.vlMinLv = fn;
    in.lwaMax = &lwaFor10m;
    return AlvQuery::GetSelect(in);
}

// displayText writes the bound values into the text, so a clause can be looked up together with
// its number. The text that is executed is the one from query().text(), which the tests check
// separately.
std::string select(const AlvQueryResult& r) {
    return r.request.s_Select.displayText().toStdString();
}
std::string from(const AlvQueryResult& r) {
    return r.request.s_From.displayText().toStdString();
}
std::string where(const AlvQueryResult& r) {
    return r.request.s_Where.displayText().toStdString();
}

// Compares the three parts as a whole, so the order of columns, tables and clauses and even the
// double spaces count. An intended change to the statement has to be made here as well, and in the
// list of bound values if it adds one.
TEST(AlvQuery, GoldenStatementOfTheOneCircuitSearch) {
    const Cls_UserDataFilter f = duty();
    const AlvQueryResult r = build(f);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(
        select(r),
        "SELECT g.bez,g.bez_id,g.artnr,g.vl,g.leistung,g.lwa as g_Lwa, g.betriebsart as betriebsarthlp,"
        "g.lager as lager, velgo_lv_daten.anz_vent, velgo_lv_wt.x,velgo_lv_wt.pakete,velgo_lv_wt.rohrsystem,"
        "velgo_lv_wt.rr,velgo_lv_wt.rl,velgo_lv_wt.li, velgo_lv_wt.a, velgo_lv_wt.la, abm.mass_h, "
        "abm.mass_b, "
        "abm.mass_t, velgo_lv_material.mat_rohr, bld.zeich_schema, velgo_sprache.bez as betriebsart_text, "
        "v1.temp_min, v1.temp_max, '1' as anz_dreh, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, p0.brutto_euro  as "
        "Summe,  p0.Proko_LG1, p0.Proko_LG2,  p0.Proko_LG3, p0.Proko_LG5, p0.Proko_LAGER");
    EXPECT_EQ(
        from(r),
        "FROM velgo_lv_geraet g, velgo_lv_wt, velgo_lv_abm abm,  velgo_lv_material, velgo_lv_bilder bld,"
        "velgo_lv_daten, velgo_sprache, velgo_lk_bez, velgo_lv_var_vent, velgo_lk_vent v1, velgo_preise p0");
    // (80 + 3) × 1.35 = 112.05: the bound 112; the air-volume window 10000 × 0.9 to 20000 × 2.5.
    EXPECT_EQ(
        where(r),
        "WHERE g.versionsverwaltung<10 and abm.artnr=g.artnr_grund_abm and g.LwA < 112 and "
        "bld.artnr=g.artnr_grund_abm and bez_id IN ('CQV','CQH') and g.artnr=velgo_lv_wt.artnr and "
        "g.artnr=velgo_lv_material.artnr and g.artnr=velgo_lv_daten.artnr and "
        "g.betriebsart=velgo_lk_bez.bez and velgo_lk_bez.id=velgo_sprache.bezid and velgo_sprache.langid=2 "
        "and g.artnr=velgo_lv_var_vent.artnr_grundgeraet and velgo_lv_var_vent.artnr_vent=v1.artnr and "
        "velgo_lv_var_vent.bez = 1 and v1.temp_min<= 40 and (v1.temp_max + 3) >= 40 and  g.vl >= 9000 and "
        " g.vl <= 50000 and g.artnr=p0.artnr");
    // Every value travels bound, in the order of the statement: nothing is pasted into the text.
    EXPECT_EQ(r.request.query().values(), (QVariantList{QString("1"), 10, 112, QString("CQV"), QString("CQH"),
                                                        2, 1, 40.0, 3, 40.0, qint64(9000), qint64(50000)}));
    // The displayed text quotes 'CQV' and '1', while the text to be executed must hold no quote at
    // all. A quote here would mean that a value was written into the statement instead of bound.
    EXPECT_FALSE(r.request.query().text().contains('\''));
    EXPECT_EQ(r.request.deviceType, D::I_VFL);
    EXPECT_EQ(r.request.va_QKorr, QVariant(QVariantList{false, false, false, false, false}));
    EXPECT_FALSE(r.request.b_LetLagerEmpty);
    EXPECT_EQ(r.request.Calc_Id, D::I_CalcNach);
    // Despite its name, v_Where_muss carries the price factor given as PreisFaktorAll. The data
    // access reads it from there and multiplies the price sum by it.
    EXPECT_EQ(r.request.v_Where_muss, QVariant(1.0));
    EXPECT_EQ(r.i_LWARestriction, 112);
    ASSERT_TRUE(r.airVolume);
    EXPECT_EQ(r.airVolume->pVLMinMalFakt, "9000");
    EXPECT_EQ(r.airVolume->pVLMaxMalFakt, "50000");
    // The limits are whole numbers as text, but the two factors are texts with the system's
    // decimal separator, so the expected texts are built from it to hold under any locale.
    const QString dec = frimo::Separators::system().dec;
    EXPECT_EQ(r.airVolume->pVLMinFakt, "0" + dec + "9");
    EXPECT_EQ(r.airVolume->pVLMaxFakt, "2" + dec + "5");

    Cls_UserDataFilter applied = f;
    // GetSelect gets the filter as const and cannot store the bounds in it. This second step
    // copies them from the result into a filter of the caller's, here into a copy of the one used
    // for the search.
    AlvQuery::applyFilterEffects(r, applied);
    EXPECT_EQ(applied.i_LWARestriction, 112);
    EXPECT_EQ(applied.pVLMaxMalFakt, "50000");
}

// Each case changes the standard duty and lists pieces that must occur in SELECT, FROM or WHERE,
// and pieces that must occur in none of them. Pieces are searched as plain substrings, so spaces
// and commas inside them matter.
TEST(AlvQuery, ClausesOfTheFilters) {
    const struct {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
        int16_t auswahl;
        std::vector<std::string> select, from, where;
        std::vector<std::string> absent;
    } cases[] = {
        {"67 + 3 = 70, × 1.35 = 94.5: halves go to the even 94",
         [](Cls_UserDataFilter& f) {
             // The list may stop after place 3, as the places behind it are optional. The tie at
             // 94.5 tells rounding to the even number (94) from rounding up (95).
             f.GeraeteDaten = QVariantList{{}, {}, {}, 67};
         },
         D::I_SAuswahl,
         {},
         {},
         {"g.LwA < 94 and "},
         {}},
        {"sound pressure 45 at 10 m: the sound power the library gives (73), plus 3, × 1.35 = 102.6",
         [](Cls_UserDataFilter& f) {
             // In this mode place 5 counts and the 80 in place 3 must be ignored; it would give
             // 112. The way to the bound is 45 → 73 → 76 → 102.6 → 103.
             f.setModLpaLwa(D::i_Lpa);
             f.setSchallentf(10);
             f.GeraeteDaten = QVariantList{{}, {}, {}, 80, {}, 45};
         },
         D::I_SAuswahl,
         {},
         {},
         {"g.LwA < 103 and "},
         {}},
        {"the same limit at the profi panel's 10 m: the sound page's 5 m do not count",
         [](Cls_UserDataFilter& f) {
             // Place 4 holds 10 m and takes precedence over the 5 m set by setSchallentf. For 5 m
             // lwaFor10m would return 0, so the bound 103 shows which distance was passed on.
             f.setModLpaLwa(D::i_Lpa);
             f.setSchallentf(5);
             f.GeraeteDaten = QVariantList{{}, {}, {}, 80, 10, 45};
         },
         D::I_SAuswahl,
         {},
         {},
         {"g.LwA < 103 and "},
         {}},
        {"ammonia in circuit 3 of 3: CQ searched as NQ, YQ as ###, the container code as the picker gave it",
         [](Cls_UserDataFilter& f) {
             // Only the last of three circuits runs on ammonia (717), and that is enough to rename
             // the series. The YQ codes become ### instead of being dropped, so the list keeps its
             // five entries. CNQV passes unchanged and brings in the depth limit.
             f.VerdamferartPerlane = codes({"CQV", "CQH", "YQV", "YQH", "CNQV"});
             f.KreislaufAnz = 3;
             f.setKaeltemittelAlv({4041, 4041, 717});
         },
         D::I_SAuswahl,
         {},
         {},
         {"bez_id IN ('NQV','NQH','###','###','CNQV') and ", "abm.mass_t<2300 and "},
         {}},
        {"the container series CCQV (the second container code) stays below its transport depth",
         [](Cls_UserDataFilter& f) {
             // CCQV stands last behind two ordinary series, so the depth limit has to come from a
             // look at the whole list, not just at its first entry.
             f.VerdamferartPerlane = codes({"CQV", "CQH", "CCQV"});
         },
         D::I_SAuswahl,
         {},
         {},
         {"abm.mass_t<2300 and "},
         {}},
        {"the plain fan's second code 10010 on one circuit reads the stock",
         [](Cls_UserDataFilter& f) { f.Ventilator = "10010"; },
         D::I_SAuswahl,
         {"g.lager as lager, "},
         {},
         {},
         {"'' as lager"}},
        {"the YQ series without ammonia, no container: no depth limit",
         [](Cls_UserDataFilter& f) {
             // The counterpart to the two container cases: without ammonia the YQ codes go into
             // the statement as they are, and without a container code the depth clause must stay
             // away.
             f.VerdamferartPerlane = codes({"YQV", "YQH"});
         },
         D::I_SAuswahl,
         {},
         {},
         {"bez_id IN ('YQV','YQH') and "},
         {"mass_t<"}},
        {"type preselection NQV: the first series replaced, the plain fan's temperature range off",
         [](Cls_UserDataFilter& f) {
             // Three separate effects: sTypauswahl takes the place of CQV while CQH remains,
             // b_TypAuswahlAlv removes the temperature clause, and s_TypBezVorgabe adds the exact
             // designation just before the air-volume window.
             f.sTypauswahl = "NQV";
             f.b_TypAuswahlAlv = true;
             f.s_TypBezVorgabe = "NQV 4-03D";
         },
         D::I_SAuswahl,
         {},
         {},
         {"bez_id IN ('NQV','CQH') and ", "g.bez='NQV 4-03D' and  g.vl >= 9000"},
         {"temp_min<="}},
        {"no capacity check: no sound bound, no air-volume window",
         [](Cls_UserDataFilter& f) { f.b_NoCheckQ = true; },
         D::I_SAuswahl,
         {},
         {},
         {"abm.artnr=g.artnr_grund_abm and bld.artnr"},
         {"g.LwA", "g.vl >="}},
        {"fan variant: p1 is its price, its temperature range stays with a preselected type",
         [](Cls_UserDataFilter& f) {
             // Both settings are needed here: b_TypAuswahlAlv alone drops the temperature clause
             // for the plain fan, but with variant 11 the clause has to remain.
             f.Ventilator = "11";
             f.b_TypAuswahlAlv = true;
         },
         D::I_SAuswahl,
         {"'' as lager, ", "s1.bez as betriebsart_text1, s2.bez as betriebsart_text2, ",
          "v1.fakt_qO_dreh2, v1.fakt_vl_dreh2, p0.brutto_euro  + p1.brutto_euro  as Summe, "},
         {"velgo_sprache s1, velgo_sprache s2, velgo_lk_bez bez1, velgo_lk_bez bez2, velgo_preise p0, "
          "velgo_preise p1"},
         {"velgo_lv_var_vent.bez = 11 and ", "v1.temp_min<= 40 and (v1.temp_max + 3) >= 40 and ",
          "g.artnr=p0.artnr and p1.artnr=velgo_lv_var_vent.artnr_var"},
         {}},
        {"two circuits: no stock, the circuit kit once",
         [](Cls_UserDataFilter& f) {
             // The unit covers its first circuit, so a kit is charged for every further one: two
             // circuits give × 1. Without a fan variant the kit takes the price table p1.
             f.KreislaufAnz = 2;
             f.setKaeltemittelAlv({4041, 4041});
         },
         D::I_SAuswahl,
         {"'' as lager, ", "p0.brutto_euro  + p1.brutto_euro * 1   as Summe, "},
         {"velgo_lv_zub, velgo_preise p0, velgo_preise p1"},
         {"g.artnr=p0.artnr and p1.artnr=velgo_lv_zub.kreislauf_Artnr and g.artnr=velgo_lv_zub.Artnr"},
         {}},
        {"eight circuits and a fan variant: the kit seven times after the variant",
         [](Cls_UserDataFilter& f) {
             // The price tables are numbered in the order in which the paid parts come up. The
             // variant takes p1, so the kit moves to p2, and its count is 8 − 1 = 7.
             f.KreislaufAnz = 8;
             f.setKaeltemittelAlv({4041, 4041, 4041, 4041, 4041, 4041, 4041, 4041});
             f.Ventilator = "11";
         },
         D::I_SAuswahl,
         {"p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro * 7   as Summe, "},
         {},
         {"p2.artnr=velgo_lv_zub.kreislauf_Artnr"},
         {}},
        {"profi device data: no fan count for 0, the surface 12.5 with a point",
         [](Cls_UserDataFilter& f) {
             // A fan count of 0 means no wish and must not turn into a clause. The surface is
             // shown with a point whatever separator the system uses, as SQL expects.
             f.GeraeteDaten = QVariantList{0, {}, 12.5, 80};
         },
         D::I_PAuswahl,
         {},
         {},
         {"velgo_lv_wt.a >= 12.5 and "},
         {"anz_vent >="}},
        {"profi housing limits on the second dimension table",
         [](Cls_UserDataFilter& f) {
             // The order is width, height, depth, and 0 leaves a dimension unlimited, which is why
             // mass_b is missing. The limits use velgo_lv_abm without an alias, next to the same
             // table already joined as abm.
             f.GehaeuseAbm = QVariantList{0, 1500.0, 2200.0};
         },
         D::I_PAuswahl,
         {},
         {"velgo_lv_abm, velgo_preise p0"},
         {"g.artnr_grund_abm=velgo_lv_abm.artnr and velgo_lv_abm.mass_h<=1500 and velgo_lv_abm.mass_t<=2200 "
          "and "},
         {"mass_b<="}},
        {"profi accessories 390 and 540: their capacity corrections in that order, z1 before the prices",
         [](Cls_UserDataFilter& f) {
             // Each accessory adds a correction column, a price table and a count from z1 by which
             // its price is multiplied. Their order has to agree across SELECT, FROM and WHERE, or
             // a price would be joined to the wrong article.
             f.ZubehoerAbtauung = QVariantList{390};
             f.ZubehoerLuftseitig = QVariantList{540};
         },
         D::I_PAuswahl,
         {"z1.vusken_aend_leist, z1.luftfilter_aend_leist, ",
          "p0.brutto_euro  + p1.brutto_euro * z1.vusken_anz   + p2.brutto_euro * z1.luftfilter_anz   as "
          "Summe"},
         {"velgo_lk_zub z1, velgo_preise p0, velgo_preise p1, velgo_preise p2"},
         {"g.ARTNR_GRUND_ABM=z1.artnr and ", "z1.vusken_artnr=p1.artnr and z1.luftfilter_artnr=p2.artnr"},
         {"aend_vl"}},
        {"the standard selection takes no advanced criteria",
         [](Cls_UserDataFilter& f) {
             // The same kinds of entries produce clauses under I_PAuswahl in the cases above. Here
             // the selection id alone has to keep them out, though place 3 still sets the sound
             // bound.
             f.ZubehoerAbtauung = QVariantList{390};
             f.GeraeteDaten = QVariantList{4, {}, 12.5, 80};
         },
         D::I_SAuswahl,
         {},
         {},
         {},
         {"z1", "anz_vent >=", "velgo_lv_wt.a >="}},
    };
    for (const auto& c : cases) {
        // A new duty for each case, so that no setting carries over from one case to the next.
        Cls_UserDataFilter f = duty();
        c.setup(f);
        const AlvQueryResult r = build(f, Mode::Search, c.auswahl);
        ASSERT_TRUE(r.ok()) << c.name;
        for (const auto& s : c.select)
            EXPECT_NE(select(r).find(s), std::string::npos) << c.name << "\n  " << s << "\n  " << select(r);
        for (const auto& s : c.from)
            EXPECT_NE(from(r).find(s), std::string::npos) << c.name << "\n  " << s << "\n  " << from(r);
        for (const auto& s : c.where)
            EXPECT_NE(where(r).find(s), std::string::npos) << c.name << "\n  " << s << "\n  " << where(r);
        // The three parts are joined because an unwanted table or column may turn up in any of
        // them.
        const std::string all = select(r) + from(r) + where(r);
        for (const auto& s : c.absent)
            EXPECT_EQ(all.find(s), std::string::npos) << c.name << ": " << s;
        // Repeats the check for quotes for every filter, as some of them bring texts of their own,
        // such as the preselected designation.
        EXPECT_FALSE(r.request.query().text().contains('\'')) << c.name;
    }
}

// Compares two filters to tie the flags to their causes: 2 and 4 stay set with accessories 390 and
// 540, while 0 and 3 go out together with the fan variant and accessory 410.
TEST(AlvQuery, FlagsOfTheVariantsAndAccessories) {
    Cls_UserDataFilter f = duty();
    f.Ventilator = "11";
    f.ZubehoerAbtauung = QVariantList{390, 410};
    f.ZubehoerLuftseitig = QVariantList{540};
    const AlvQueryResult r = build(f, Mode::Search, D::I_PAuswahl);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.va_QKorr, (std::array<bool, 5>{true, false, true, true, true}));
    EXPECT_TRUE(r.b_LetLagerEmpty);
    // The same five flags travel a second time inside the request, as a QVariantList, because the
    // data access sees only the request.
    EXPECT_EQ(r.request.va_QKorr, QVariant(QVariantList{true, false, true, true, true}));

    f.ZubehoerAbtauung = QVariantList{390};
    f.ZubehoerLuftseitig = QVariantList{540};
    f.Ventilator = "1";
    const AlvQueryResult plain = build(f, Mode::Search, D::I_PAuswahl);
    EXPECT_EQ(plain.va_QKorr, (std::array<bool, 5>{false, false, true, false, true}));
    EXPECT_FALSE(plain.b_LetLagerEmpty) << "accessories leave the stock";
}

TEST(AlvQuery, AirVolumeWindowEdges) {
    const struct {
        const char* name;
        // The expected bounds already include the factors: 999000 × 2.5 = 2497500, and 0 × 0.9
        // stays 0.
        AlvVlMinLvFn fn;
        qint64 lower, upper;
    } cases[] = {
        {"infinite limits count 0 and 999000", &infiniteWindow, 0, 2497500},
        {"the library declines: both 0, nothing is found", &declines, 0, 0},
    };
    for (const auto& c : cases) {
        const AlvQueryResult r = build(duty(), Mode::Search, D::I_SAuswahl, c.fn);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_NE(
            where(r).find(" g.vl >= " + std::to_string(c.lower) + " and  g.vl <= " + std::to_string(c.upper)),
            std::string::npos)
            << c.name << "\n"
            << where(r);
    }
    // Each value of the duty reaches its own argument: the band 10 % below and 25 % above.
    static float given[5];
    // The lambda captures nothing and can therefore write only to storage of static duration,
    // which is why the array it fills is static.
    const AlvVlMinLvFn capture = [](float tL1, float tC, float q, float fU, float fO, float* vlMin,
                                    float* vlMax) {
        given[0] = tL1;
        given[1] = tC;
        given[2] = q;
        given[3] = fU;
        given[4] = fO;
        *vlMin = 1000;
        *vlMax = 3000;
        return true;
    };
    Cls_UserDataFilter band = duty();
    // Makes the two sides of the band differ. With 10 on both sides, a mix-up of the lower and
    // upper percentage could pass unnoticed.
    band.setLeistungOben(25);
    const auto window = AlvQuery::airVolumeBounds(band, capture);
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(given[0], 25);
    EXPECT_FLOAT_EQ(given[1], 40);
    EXPECT_FLOAT_EQ(given[2], 60);
    EXPECT_FLOAT_EQ(given[3], 0.9f);
    // The upper percentage goes to the library only. The factor on the returned maximum stays 2.5
    // for a band of 25 % just as for 10 %.
    EXPECT_FLOAT_EQ(given[4], 1.25f);
    EXPECT_EQ(window->first, 900);   // 0.9 × 1000
    EXPECT_EQ(window->second, 7500); // 2.5 × 3000

    // The real window of the library: 60 kW from 25 to 40 °C.
    const auto bounds = AlvQuery::airVolumeBounds(duty(), &VLminLV);
    ASSERT_TRUE(bounds);
    // Checks only the rough size and the order of the bounds, so that small changes in the
    // library's figures do not break the test.
    EXPECT_GT(bounds->first, 5000);
    EXPECT_GT(bounds->second, bounds->first);
}

TEST(AlvQuery, ModesAndRefusals) {
    const Cls_UserDataFilter f = duty();
    const AlvQueryResult one = build(f, Mode::OneUnit);
    ASSERT_TRUE(one.ok());
    // The designation is added as the last clause, after the price join, on top of the usual
    // search conditions.
    EXPECT_TRUE(where(one).ends_with("g.artnr=p0.artnr and g.bez='CQV 4-02D'")) << where(one);

    const AlvQueryResult marker = build(f, Mode::Marker);
    ASSERT_TRUE(marker.ok());
    EXPECT_TRUE(where(marker).ends_with("g.artnr=p0.artnr")) << "the texts come back cut";
    EXPECT_TRUE(select(marker).ends_with("p0.Proko_LAGER"));
    EXPECT_TRUE(from(marker).ends_with("velgo_preise p0"));

    Cls_UserDataFilter none = duty();
    // Without a series there is nothing to put into the IN clause, so the query is refused with a
    // message id instead of being built.
    none.VerdamferartPerlane = QVariant();
    EXPECT_EQ(build(none).i_MsgId, frimo::I_MsgKeinButton);

    Cls_UserDataFilter air = duty();
    // The air temperature is a text field, and one that cannot be read as a number must stop the
    // query rather than count as 0.
    air.Lufteintritt = "warm";
    EXPECT_EQ(build(air).i_MsgId, AlvQuery::I_MsgLufteintrittUngueltig);

    Cls_UserDataFilter accessory = duty();
    // Checked in the profi selection, the one that evaluates accessories. The text takes the place
    // of a numeric accessory code such as 390.
    accessory.Befestigung = "Wand";
    EXPECT_EQ(build(accessory, Mode::Search, D::I_PAuswahl).i_MsgId, AlvQuery::I_MsgZubehoerUngueltig);

    // The copy of the series array: the replacements never reach the filter.
    Cls_UserDataFilter nh3 = duty();
    // Ammonia turns CQV and CQH into NQV and NQH, and the preselected NQH replaces the first
    // entry, which leaves NQH twice. Duplicates are not removed, and b_TypAuswahlAlv is not needed
    // for the replacement.
    nh3.setKaeltemittelAlv({717});
    nh3.sTypauswahl = "NQH";
    EXPECT_EQ(AlvQuery::seriesCodes(nh3), (QStringList{"NQH", "NQH"}));
    EXPECT_EQ(nh3.VerdamferartPerlane, codes({"CQV", "CQH"}));

    // The answer is true only when the selection is profi, more than one series is chosen and the
    // last argument is false. The three lines after it change one of these conditions at a time.
    EXPECT_TRUE(AlvQuery::nurEinButton(D::I_PAuswahl, 2, false));
    EXPECT_FALSE(AlvQuery::nurEinButton(D::I_PAuswahl, 1, false)) << "one series is what profi asks for";
    EXPECT_FALSE(AlvQuery::nurEinButton(D::I_PAuswahl, 2, true));
    EXPECT_FALSE(AlvQuery::nurEinButton(D::I_SAuswahl, 3, false));
}

} // namespace
