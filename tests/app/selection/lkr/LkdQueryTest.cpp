// The DX product query: the text and bound values for a table of filters, the refusals, and the
// same queries run on the demo catalogue.

#include "selection/lkr/LkdQuery.h"
#include "AirCoolerQuerySql.h"
#include "DxFilters.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/ProductQueryBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Head of each expected statement. The pieces are joined without any separator, so each one
// carries its own trailing comma and space.
const std::string kBaseSelect =
    "SELECT g.bez,g.bez_id, g.la_id ,g.lager,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,"
    "velgo_lk_daten.blas, abm.mass_h, abm.mass_b, abm.mass_t, bld.zeich_schema, ";
// Ends with a comma because the tables that depend on the filter follow. The dimension table has
// the alias abm here; a size limit adds the same table again under its plain name.
const std::string kFromBase = " FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, velgo_lk_abm abm, "
                              "velgo_lk_bilder bld, velgo_lk_td, velgo_lk_dt1, ";
// Join for the standard fan, row 1 of the variant table. It brings no price row of its own, and it
// ends in "and " so that further conditions can follow directly.
const std::string kStandardFan = "g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                                 "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 1 and ";

/// The whole statement as it reads with its values written in.
struct Dx {
    // Columns a choice adds, split by whether they stand before or after the fan columns: hot gas
    // comes before, corrosion and accessories come after.
    std::string selectBeforeFan;
    std::string selectAfterFan;
    // The two spaces before "as" are part of the expectation, since the statements are compared
    // character by character.
    std::string sum = "p0.brutto_euro  as Summe, ";
    std::string from = "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0";
    std::string series = "'QX'";
    std::string fins = "'A','B'";
    // Only the part after the fin list, without a trailing "and", because text() puts nothing
    // behind it. The other defaults likewise describe a plain QX search with fins A and B.
    std::string where = "UCASE(g.el_abt)='NEIN' and " + kStandardFan + "g.artnr=p0.artnr";
    int dest = 10;

    // Puts the pieces in the order the builder must produce. Release level, series and fins sit in
    // the fixed part, so a case can change them without repeating the joins around them.
    std::string text() const {
        return kBaseSelect + kTd + kDt1 + selectBeforeFan + kFan + selectAfterFan + sum + kCost + kFromBase +
               from + " WHERE g.versionsverwaltung<" + std::to_string(dest) +
               " and abm.artnr=g.artnr_grund_abm and bld.artnr=g.artnr_grund_abm and bez_id IN (" + series +
               ") and g.artnr_grund_leistung=velgo_lk_daten.artnr and "
               "g.artnr_grund_leistung=velgo_lk_wt.artnr "
               "and g.artnr_grund_leistung=velgo_lk_td.artnr and g.artnr_grund_leistung=velgo_lk_dt1.artnr "
               "and "
               "g.la_id IN (" +
               fins + ") and " + where;
    }
};

using dxfilters::codes;

// The base filter matches the defaults of Dx: QX in the first series list, nothing in the second,
// fins A and B. A change to one needs the same change to the other.
Cls_UserDataFilter standardFilter() {
    return dxfilters::standard(codes({"QX"}), QStringList(), codes({"A", "B"}));
}

struct QueryCase {
    const char* name;
    std::function<void(Cls_UserDataFilter&, LkdQueryInput&)> setup;
    Dx expected;
    // Which capacity corrections apply. In the cases below slot 1 goes with corrosion, slot 2 with
    // the vusken columns, slot 3 with the lah columns and slot 4 with the air filter; slot 0 is
    // set throughout.
    std::vector<bool> qkorr = {true, false, false, false, false};
    // True in the cases that join a price row beyond p0, that is, when a variant or accessory is
    // added to the stocked unit.
    bool letLagerEmpty = false;
};

// The setup runs after the defaults, so a case can override release level or mode. The filter
// belongs to the caller, because the input only points to it.
LkdQueryResult build(const QueryCase& c, Cls_UserDataFilter& f) {
    LkdQueryInput in;
    in.filter = &f;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    c.setup(f, in);
    return LkdQuery::GetSelect(in);
}

// Starts from the default statement, so a case spells out only what differs from the plain QX
// search.
Dx with(std::function<void(Dx&)> change) {
    Dx d;
    change(d);
    return d;
}

// The price aliases follow the order of the choices: p0 is the unit, p1 and p2 the two housing
// variants, p3 to p12 the ten accessories. All accessories are read from the single row z1, so
// that row must meet every one of their conditions at once.
const std::string kProfiWhere =
    "UCASE(g.el_abt)='NEIN' and " + kStandardFan +
    "g.artnr = g1.artnr_grundgeraet and g1.bez=200 and g.artnr = g2.artnr_grundgeraet and g2.bez=220 and "
    "velgo_lk_daten.anz_vent >=2 and velgo_lk_daten.VL>=3000 and velgo_lk_wt.a >= 10 and "
    "velgo_lk_daten.Blas>=10 and g.artnr_grund_abm=velgo_lk_abm.artnr and velgo_lk_abm.mass_b<=3000 and "
    "velgo_lk_abm.mass_h<=1000 and velgo_lk_abm.mass_t<=1000 and z1.wandkonsole_bez=350 and "
    "z1.heizregister_anz>=1 and z1.vusken_bez = 390 and z1.rep_bez=460 and z1.klemm_bez=490 and "
    "z1.stufenschalt_bez=500 and z1.tsa_bez=520 and z1.ventaxil_bez=530 and z1.luftfilter_bez=540 and "
    "z1.isoendscheib_bez=550 and g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and g1.artnr_var=p1.artnr "
    "and "
    "g2.artnr_var=p2.artnr and z1.wandkonsole_artnr=p3.artnr and z1.heizregister_artnr=p4.artnr and "
    "z1.vusken_artnr=p5.artnr and z1.rep_artnr=p6.artnr and z1.klemm_artnr=p7.artnr and "
    "z1.stufenschalt_artnr=p8.artnr and z1.tsa_artnr=p9.artnr and z1.ventaxil_artnr=p10.artnr and "
    "z1.luftfilter_artnr=p11.artnr and z1.isoendscheib_artnr=p12.artnr";

// Sets the mode together with the fields, since the advanced fields have no effect on the
// statement in standard mode.
void fullProfi(Cls_UserDataFilter& f, LkdQueryInput& in) {
    in.i_AuswahlId = Cls_Definitions::I_PAuswahl;
    dxfilters::fullProfi(f);
}

std::vector<QueryCase> queryCases() {
    std::vector<QueryCase> cases;
    cases.push_back({"fan_1_only_standard", [](auto&, auto&) {}, Dx{}});
    // WJ has no R744 code and drops out, while QX and QZ become QXCO and QZCO.
    cases.push_back({"r744_keeps_only_the_r744_codes",
                     [](Cls_UserDataFilter& f, LkdQueryInput&) {
                         f.Kaeltemittel = 744;
                         f.VerdamferartPerlane = codes({"QX", "WJ"});
                         f.VerdamferartZyr = codes({"QZ"});
                     },
                     with([](Dx& d) { d.series = "'QXCO','QZCO'"; })});
    // The counterpart to the case before: when no code maps, the list is kept instead of ending up
    // empty, and WJ is searched as WJIF.
    cases.push_back({"r744_without_a_mapping_keeps_the_list",
                     [](Cls_UserDataFilter& f, LkdQueryInput&) {
                         f.Kaeltemittel = 744;
                         f.VerdamferartPerlane = codes({"WJ"});
                     },
                     with([](Dx& d) { d.series = "'WJIF'"; })});
    // Codes of the second list follow those of the first. JXF is expected twice: the list is not
    // freed of duplicates, and a repeated entry in IN changes nothing in the result.
    cases.push_back({"other_refrigerant_maps_in_slot_order",
                     [](Cls_UserDataFilter& f, LkdQueryInput&) {
                         f.VerdamferartPerlane = codes({"QX", "JXF", "QXI", "JX"});
                         f.VerdamferartZyr = codes({"JYnu"});
                     },
                     with([](Dx& d) { d.series = "'QX','JXF','QXIF','JX','JXF','JYnu'"; })});
    cases.push_back({"release_level_of_the_destination",
                     [](Cls_UserDataFilter&, LkdQueryInput& in) { in.WertDestID = 25; },
                     with([](Dx& d) { d.dest = 25; })});
    cases.push_back(
        {"own_fan_row_of_JZ",
         [](Cls_UserDataFilter& f, LkdQueryInput&) { f.VerdamferartZyr = codes({"JZ"}); }, with([](Dx& d) {
             d.series = "'QX','JZ'";
             // With JZ in the list the fan is joined through the unit data row instead of the
             // variant row. This holds for the whole statement, so for the QX units in it as well.
             d.where = "UCASE(g.el_abt)='NEIN' and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                       "velgo_lk_daten.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 1 and "
                       "g.artnr=p0.artnr";
         })});
    // Electric defrost changes just the value compared with el_abt. It adds no table and no price,
    // unlike hot gas below.
    cases.push_back(
        {"electric_defrost", [](Cls_UserDataFilter& f, LkdQueryInput&) { f.Abtauung = 590; },
         with([](Dx& d) { d.where = "UCASE(g.el_abt)='JA' and " + kStandardFan + "g.artnr=p0.artnr"; })});
    cases.push_back(
        {"hot_gas_fan_and_corrosion_each_priced",
         [](Cls_UserDataFilter& f, LkdQueryInput&) {
             // Hot gas keeps el_abt at NEIN and is joined as a variant with its own price.
             f.Abtauung = 600;
             f.Ventilator = "10";
             f.Korrosion = 61;
         },
         with([](Dx& d) {
             d.selectBeforeFan = "velgo_lk_var_heissgas.artnr_var, ";
             d.selectAfterFan = "velgo_lk_var_korrosion.leistungs_aend, ";
             // Each variant adds one price row, numbered in the order hot gas, fan, corrosion. The
             // same numbers must come back in the table list and in the joins at the end of the
             // WHERE clause.
             d.sum = "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro  + p3.brutto_euro  as Summe, ";
             d.from = "velgo_lk_var_heissgas, velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_var_korrosion, "
                      "velgo_preise p0, velgo_preise p1, velgo_preise p2, velgo_preise p3";
             d.where = "UCASE(g.el_abt)='NEIN' and g.Artnr = velgo_lk_var_heissgas.artnr_grundgeraet and "
                       "velgo_lk_var_heissgas.bez = 600 and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                       "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 10 and g.Artnr = "
                       "velgo_lk_var_korrosion.artnr_grundgeraet and velgo_lk_var_korrosion.bez = 61 and "
                       "g.artnr=p0.artnr and p1.artnr=velgo_lk_var_heissgas.artnr_var and "
                       "p2.artnr=velgo_lk_var_vent.artnr_var and p3.artnr=velgo_lk_var_korrosion.artnr_var";
         }),
         {true, true, false, false, false},
         true});
    cases.push_back(
        {"price_term_of_a_fan_variant_and_a_wall_bracket",
         [](Cls_UserDataFilter& f, LkdQueryInput& in) {
             in.i_AuswahlId = Cls_Definitions::I_PAuswahl;
             f.Ventilator = "10";
             f.Befestigung = "350";
         },
         with([](Dx& d) {
             // A fan variant is added once, while an accessory price is multiplied by the number
             // the unit needs. With 1000 for the unit, 200 for the fan and two brackets at 50
             // each, the sum is 1300.
             d.sum = "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro * z1.wandkonsole_anz   as Summe, ";
             d.from =
                 "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_zub z1, velgo_preise p0, velgo_preise p1, "
                 "velgo_preise p2";
             // Accessories are joined through the unit's dimension number, not its own article
             // number, and that join comes after the accessory conditions.
             d.where = "UCASE(g.el_abt)='NEIN' and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                       "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 10 and "
                       "z1.wandkonsole_bez=350 and g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and "
                       "p1.artnr=velgo_lk_var_vent.artnr_var and z1.wandkonsole_artnr=p2.artnr";
         }),
         {true, false, false, false, false},
         true});
    cases.push_back({"profi_height_limit_only",
                     [](Cls_UserDataFilter& f, LkdQueryInput& in) {
                         in.i_AuswahlId = Cls_Definitions::I_PAuswahl;
                         // The slots are width, height and depth. Zero and a null value both mean
                         // no limit, so only the height condition appears.
                         f.GehaeuseAbm = QVariantList{0.0, 2000.0, QVariant()};
                     },
                     with([](Dx& d) {
                         d.from = "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_abm, velgo_preise p0";
                         d.where = "UCASE(g.el_abt)='NEIN' and " + kStandardFan +
                                   "g.artnr_grund_abm=velgo_lk_abm.artnr and velgo_lk_abm.mass_h<=2000 and "
                                   "g.artnr=p0.artnr";
                     })});
    // Both heater coils of the list (electric and hot water) ask for the heater row.
    for (const char* heater : {"370", "380"})
        cases.push_back(
            {heater[1] == '7' ? "electric_heater_370" : "hot_water_heater_380",
             [heater](Cls_UserDataFilter& f, LkdQueryInput& in) {
                 in.i_AuswahlId = Cls_Definitions::I_PAuswahl;
                 f.Ventilator = "10";
                 // The heater is captured by value because this runs only after the loop has
                 // ended. Its number does not show up in the expected text: either one just asks
                 // for at least one heater coil.
                 f.Heizregister = heater;
             },
             with([](Dx& d) {
                 d.sum = "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro * z1.heizregister_anz   "
                         "as Summe, ";
                 d.from = "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_zub z1, velgo_preise p0, "
                          "velgo_preise p1, velgo_preise p2";
                 d.where = "UCASE(g.el_abt)='NEIN' and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                           "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 10 and "
                           "z1.heizregister_anz>=1 and g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and "
                           "p1.artnr=velgo_lk_var_vent.artnr_var and z1.heizregister_artnr=p2.artnr";
             }),
             {true, false, false, false, false},
             true});
    cases.push_back(
        {"heater_with_additional_heating_and_V462_vusken",
         [](Cls_UserDataFilter& f, LkdQueryInput& in) {
             in.i_AuswahlId = Cls_Definitions::I_PAuswahl;
             f.Ventilator = "100";
             // This heater also needs additional heating, which has its own count, article and
             // price next to those of the coil.
             f.Heizregister = "375";
             // The first slot selects the V462 vusken and the third the lah part; the empty one in
             // between adds nothing.
             f.ZubehoerAbtauung = QVariantList{400, QVariant(), 410};
         },
         with([](Dx& d) {
             // The V462 variant has its own article and count columns but reports its changes in
             // the same vusken_aend columns as the ordinary one.
             d.selectAfterFan =
                 "z1.vusken_aend_leist, z1.vusken_aend_vl, z1.lah_aend_leist, z1.lah_aend_vl, ";
             d.sum =
                 "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro * z1.heizregister_anz   + "
                 "p3.brutto_euro "
                 "* z1.heiz_zusatz_anz   + p4.brutto_euro * z1.vuskenv462_anz   + p5.brutto_euro * z1.lah_anz"
                 "   as Summe, ";
             d.from =
                 "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_zub z1, velgo_preise p0, velgo_preise p1, "
                 "velgo_preise p2, velgo_preise p3, velgo_preise p4, velgo_preise p5";
             d.where =
                 "UCASE(g.el_abt)='NEIN' and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                 "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 100 and "
                 "z1.heizregister_anz>=1 and z1.heiz_zusatz_anz>=1 and z1.vuskenv462_bez = 400 and "
                 "z1.lah_bez=410 and g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and "
                 "p1.artnr=velgo_lk_var_vent.artnr_var and z1.heizregister_artnr=p2.artnr and "
                 "z1.heiz_zusatz_artnr=p3.artnr and z1.vuskenv462_artnr=p4.artnr and z1.lah_artnr=p5.artnr";
         }),
         {true, false, true, true, false},
         true});
    cases.push_back({"standard_mode_ignores_the_advanced_filter",
                     [](Cls_UserDataFilter& f, LkdQueryInput& in) {
                         fullProfi(f, in);
                         // Has to come after fullProfi, which sets the advanced mode itself.
                         in.i_AuswahlId = Cls_Definitions::I_SAuswahl;
                         // The fin list counts in standard mode too, so the wider choice made by
                         // fullProfi is taken back to match the default statement.
                         f.Lamellenart = codes({"A", "B"});
                     },
                     Dx{}});
    // Shared by two cases, because the parts mode must give exactly the statement of the advanced
    // selection.
    const Dx profi = with([](Dx& d) {
        // Of the ten accessories only vusken, ventaxil and the air filter bring change values
        // along; the others show up in price and conditions alone.
        d.selectAfterFan = "z1.vusken_aend_leist, z1.vusken_aend_vl, z1.VenTaxil_Aend_Wurf, "
                           "z1.luftfilter_aend_leist, z1.luftfilter_aend_vl, ";
        // The two housing variants are added once each, the accessories from p3 on times their
        // count.
        d.sum =
            "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro  + p3.brutto_euro * z1.wandkonsole_anz   + "
            "p4.brutto_euro * z1.heizregister_anz   + p5.brutto_euro * z1.vusken_anz   + p6.brutto_euro * "
            "z1.rep_anz   + p7.brutto_euro * z1.klemm_anz   + p8.brutto_euro * z1.stufenschalt_anz   + "
            "p9.brutto_euro * z1.tsa_anz   + p10.brutto_euro * z1.ventaxil_anz   + p11.brutto_euro * "
            "z1.luftfilter_anz   + p12.brutto_euro * z1.isoendscheib_anz   as Summe, ";
        d.from =
            "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_var_gehaeuse g1, velgo_lk_var_gehaeuse g2, "
            "velgo_lk_abm, velgo_lk_zub z1, velgo_preise p0, velgo_preise p1, velgo_preise p2, velgo_preise "
            "p3, velgo_preise p4, velgo_preise p5, velgo_preise p6, velgo_preise p7, velgo_preise p8, "
            "velgo_preise p9, velgo_preise p10, velgo_preise p11, velgo_preise p12";
        d.fins = "'A','B','K','L'";
        d.where = kProfiWhere;
    });
    cases.push_back({"full_profi_example", fullProfi, profi, {true, false, true, false, true}, true});
    cases.push_back({"parts_mode_builds_the_advanced_clauses",
                     [](Cls_UserDataFilter& f, LkdQueryInput& in) {
                         fullProfi(f, in);
                         in.i_AuswahlId = Cls_Definitions::I_SAuswahl;
                         // This flag alone turns the advanced clauses on, although the mode is set
                         // back to standard just before.
                         in.partsMode = true;
                     },
                     profi,
                     {true, false, true, false, true},
                     true});
    return cases;
}

TEST(LkdQuery, TextAndFlagsForATableOfFilters) {
    for (const QueryCase& c : queryCases()) {
        Cls_UserDataFilter f = standardFilter();
        const LkdQueryResult r = build(c, f);
        ASSERT_TRUE(r.ok()) << c.name;
        // displayText writes the bound values into the text, so one comparison covers both the
        // wording and the values.
        EXPECT_EQ(r.request.query().displayText().toStdString(), c.expected.text()) << c.name;
        std::vector<bool> flags;
        for (const QVariant& v : r.request.va_QKorr.toList())
            flags.push_back(v.toBool());
        EXPECT_EQ(flags, c.qkorr) << c.name;
        EXPECT_EQ(r.request.b_LetLagerEmpty, c.letLagerEmpty) << c.name;
        EXPECT_EQ(r.request.deviceType, Cls_Definitions::I_LKR) << c.name;
        // Every value travels bound: the statement itself holds no quote and no number after a comparison.
        EXPECT_FALSE(r.request.query().text().contains('\'')) << c.name;
    }
}

TEST(LkdQuery, ValuesAreBoundInOrder) {
    Cls_UserDataFilter f = standardFilter();
    f.Kaeltemittel = 744;
    f.VerdamferartPerlane = codes({"QX", "WJ"});
    f.VerdamferartZyr = codes({"QZ"});
    LkdQueryInput in;
    in.filter = &f;
    in.WertDestID = 25;
    // The price factor is not among the bound values. It travels beside the statement in
    // v_Where_muss, where it is checked below.
    in.PreisFaktorAll = 0.9;
    in.i_BerechArt = Cls_Definitions::I_Td;
    const LkdQueryResult r = LkdQuery::GetSelect(in);
    ASSERT_TRUE(r.ok());
    // Placeholders are filled by position, so this order must follow the text: release level,
    // series, fins, el_abt and last the standard fan's 1.
    EXPECT_EQ(r.request.query().values(), (QVariantList{25, QString("QXCO"), QString("QZCO"), QString("A"),
                                                        QString("B"), QString("NEIN"), 1}));
    EXPECT_TRUE(r.request.s_Where.text().startsWith("WHERE g.versionsverwaltung<? and "));
    EXPECT_TRUE(r.request.s_Where.text().contains("bez_id IN (?,?) and "));
    EXPECT_EQ(r.request.v_Where_muss.toDouble(), 0.9);
    EXPECT_EQ(r.request.Calc_Id, Cls_Definitions::I_Td);
}

TEST(LkdQuery, FractionalLimitsTravelAsNumbers) {
    Cls_UserDataFilter f = standardFilter();
    // Slot 1 is the air flow, slot 2 the surface and slot 6 the throw compared with Blas. Slot 0,
    // the number of fans, is empty and leaves no condition.
    f.GeraeteDaten = QVariantList{QVariant(), 2500.5, 12.25, 80.0, 5.0, QVariant(), 7.5};
    f.GehaeuseAbm = QVariantList{1234.5, 0.0, 0.0};
    LkdQueryInput in;
    in.filter = &f;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = Cls_Definitions::I_PAuswahl;
    const LkdQueryResult r = LkdQuery::GetSelect(in);
    ASSERT_TRUE(r.ok());
    const std::string where = r.request.s_Where.displayText().toStdString();
    EXPECT_NE(
        where.find("velgo_lk_daten.VL>=2500.5 and velgo_lk_wt.a >= 12.25 and velgo_lk_daten.Blas>=7.5 and "
                   "g.artnr_grund_abm=velgo_lk_abm.artnr and velgo_lk_abm.mass_b<=1234.5 and "),
        std::string::npos)
        << where;
    // The display text could look right with a value bound in another form, so the bound list is
    // checked as well.
    EXPECT_TRUE(r.request.s_Where.values().contains(QVariant(12.25)));
    // A sound-power limit asks for the LWA mode; no SQL condition.
    ASSERT_TRUE(r.SchallArtProfi.has_value());
    EXPECT_EQ(*r.SchallArtProfi, Cls_Definitions::i_Lwa);
    // The input still points to f, so the next call sees this change. Slot 3 keeps its limit, but
    // a value in slot 5 now takes precedence and switches the mode to i_Lpa. The list is also one
    // entry shorter, with no throw given.
    f.GeraeteDaten = QVariantList{QVariant(), QVariant(), QVariant(), 80.0, 5.0, 60.0};
    EXPECT_EQ(*LkdQuery::GetSelect(in).SchallArtProfi, Cls_Definitions::i_Lpa);
}

TEST(LkdQuery, DesignationPresetIsBound) {
    Cls_UserDataFilter f = standardFilter();
    // The quotes in this value would end a literal and add a condition if the designation were
    // written into the text.
    f.s_TypBezVorgabe = "QX 3-05A' or '1'='1";
    LkdQueryInput in;
    in.filter = &f;
    in.PreisFaktorAll = 1.0;
    const LkdQueryResult r = LkdQuery::GetSelect(in);
    ASSERT_TRUE(r.ok());
    // The preset stands after the fan condition and before the price join. It is the last bound
    // value, as the price join compares columns only.
    EXPECT_TRUE(r.request.s_Where.text().endsWith("g.bez=? and g.artnr=p0.artnr"))
        << r.request.s_Where.text().toStdString();
    EXPECT_EQ(r.request.s_Where.values().last().toString(), f.s_TypBezVorgabe);
}

TEST(LkdQuery, EmptySeriesOrFinListRefusesTheSearch) {
    // A list of empty strings, a null value and an empty list must all count as no choice. The
    // base filter has no codes in its second series list, so emptying the first leaves no series
    // at all.
    const std::function<void(Cls_UserDataFilter&)> empties[] = {
        [](Cls_UserDataFilter& f) {
            f.VerdamferartPerlane = QStringList{"", "", ""};
        },
        [](Cls_UserDataFilter& f) { f.VerdamferartPerlane = QVariant(); },
        [](Cls_UserDataFilter& f) { f.Lamellenart = QStringList(); },
    };
    for (const auto& empty : empties) {
        Cls_UserDataFilter f = standardFilter();
        empty(f);
        LkdQueryInput in;
        in.filter = &f;
        const LkdQueryResult r = LkdQuery::GetSelect(in);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.i_MsgId, LkdQuery::I_MsgKeinButton);
        // A refusal carries the message id only; no half-built statement may reach the caller.
        EXPECT_TRUE(r.request.s_Select.isEmpty());
    }
}

TEST(LkdQuery, FilterEffectsAreAppliedByTheCaller) {
    Cls_UserDataFilter f = standardFilter();
    // A start value unlike the expected one, so the check proves that the mode was really written.
    f.setSchallArtProfi(7);
    LkdQueryResult r;
    r.SchallArtProfi = Cls_Definitions::i_Lpa;
    // GetSelect reports the sound mode in its result and leaves the filter as it is; this call is
    // the step that writes it back.
    LkdQuery::applyFilterEffects(r, f);
    EXPECT_EQ(f.SchallArtProfi(), Cls_Definitions::i_Lpa);
    // Nothing in the result asks for this text, so it is set by the call itself.
    EXPECT_EQ(f.pVLMaxFakt, "nicht implementiert");
}

} // namespace

namespace {

// The type preselection's designation and operating mode reach a product query as bound
// values: a designation with an apostrophe stays one value, and no mode adds no condition.
TEST(ProductQueryPreset, DesignationAndModeAreBoundValues) {
    // Each row gives the expected start of the WHERE clause and the least number of bound values,
    // including the one bound before finish() runs.
    const struct {
        const char* designation;
        const char* mode;
        const char* where;
        int values;
    } cases[] = {
        {"GQV 50' or '1'='1", "Stern", "g.x=? and g.bez=? and g.betriebsart=? and ", 3},
        {"JZ 1-01A", "", "g.x=? and g.bez=? and ", 2},
        {"", "", "g.x=? and ", 1},
    };
    for (const auto& c : cases) {
        frimo::ProductQueryBuilder q;
        // Stands for conditions already collected. It takes index 0 of the values, so designation
        // and mode are expected at 1 and 2.
        q.s_Where.append("g.x=").appendValue(1).append(" and ");
        q.finish(QString::fromUtf8(c.designation), QString::fromUtf8(c.mode));
        // Only the start is compared, and the count below is a minimum, so whatever finish()
        // appends after the presets does not matter here.
        EXPECT_TRUE(q.s_Where.text().startsWith(QLatin1String(c.where))) << q.s_Where.text().toStdString();
        EXPECT_FALSE(q.s_Where.text().contains(QLatin1String("or '1'")));
        ASSERT_GE(q.s_Where.values().size(), c.values);
        if (c.values >= 2) {
            EXPECT_EQ(q.s_Where.values()[1].toString(), QString::fromUtf8(c.designation));
        }
        if (c.values >= 3) {
            EXPECT_EQ(q.s_Where.values()[2].toString(), QString::fromUtf8(c.mode));
        }
    }
}

} // namespace
