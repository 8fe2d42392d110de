// Every join path that the product queries of the five lines, the variants dialogs, the reports
// and the spare-part window use must return rows on the demo catalogue. The SQL texts have the
// shapes the query builders produce; a path that returns nothing means a search would find nothing.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "AirCoolerQuerySql.h"
#include "CatalogueFile.h"

namespace {

// One search to run. The name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores; the loops below add a language or fan number to keep it so.
struct QueryCase {
    std::string name;
    std::string sql;
};

// GoogleTest prints the parameter of a failing test through this operator; the name is enough, as
// the failure message already carries the SQL.
std::ostream& operator<<(std::ostream& out, const QueryCase& c) {
    return out << c.name;
}

// Builds the direct-expansion search from fixed joins and the caller's pieces, which are pasted in
// without separators. So extraSelect must be empty or end with a comma, sum and extraFrom must end
// without one, and where must be a complete condition without a trailing and. extraFrom has to
// bring the tables that sum and where name, here the fan as v1 and the prices from p0 on. destId
// is the exclusive upper limit of the release level.
std::string dxBase(const std::string& extraSelect, const std::string& sum, const std::string& extraFrom,
                   const std::string& series, const std::string& where, int destId = 10) {
    // Coil, air data and both curve tables are joined on artnr_grund_leistung, dimensions and
    // pictures on artnr_grund_abm. These are inner joins, so a unit that lacks one of the six rows
    // is not found.
    return "SELECT g.bez,g.bez_id, g.la_id "
           ",g.lager,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,velgo_lk_daten.blas, "
           "abm.mass_h, abm.mass_b, abm.mass_t, bld.zeich_schema, " +
           kTd + kDt1 + extraSelect + kFan + sum + "," + kCost +
           " FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, velgo_lk_abm abm, velgo_lk_bilder bld, "
           "velgo_lk_td, velgo_lk_dt1, " +
           extraFrom + " WHERE g.versionsverwaltung<" + std::to_string(destId) +
           " and abm.artnr=g.artnr_grund_abm and bld.artnr=g.artnr_grund_abm and bez_id IN (" + series +
           ") and g.artnr_grund_leistung=velgo_lk_daten.artnr and g.artnr_grund_leistung=velgo_lk_wt.artnr "
           "and "
           "g.artnr_grund_leistung=velgo_lk_td.artnr and g.artnr_grund_leistung=velgo_lk_dt1.artnr and " +
           where;
}

// Brine counterpart of dxBase. A unit comes back once per circuit variant, with that variant's
// price taken from p1. The condition on p1 is added after where, so extraFrom must list the price
// table as p1, and the caller's own options have to start at p2. The curve tables are not part of
// this query; it reads coil geometry and pipe material instead.
std::string brineBase(const std::string& extraSelect, const std::string& sum, const std::string& extraFrom,
                      const std::string& series, const std::string& where) {
    // The release limit is fixed at 10 here, so this search covers the customer range only.
    return "SELECT g.bez,g.bez_id,g.la_id,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,velgo_lk_wt.pakete,"
           "velgo_lk_wt.rohrsystem,velgo_lk_wt.la_tat,velgo_lk_wt.rr,velgo_lk_wt.rl,velgo_lk_wt.li, "
           "velgo_lk_daten.blas, abm.mass_h, abm.mass_b, abm.mass_t, bld.zeich_schema, "
           "velgo_lk_var_sole.artnr_var, p1.brutto_euro, p1.Proko_LG1 as Var_Proko_LG1, p1.Proko_LG2 as "
           "Var_Proko_LG2, p1.Proko_LG3 as Var_Proko_LG3, p1.Proko_LG5 as Var_Proko_LG5,velgo_lk_var_sole.x, "
           "velgo_lk_var_sole.x_optimum, velgo_lk_material.mat_rohr, " +
           extraSelect + kFan + sum + "," + kCost +
           " FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, velgo_lk_abm abm, velgo_lk_bilder bld, "
           "velgo_lk_var_sole, velgo_lk_material, " +
           extraFrom +
           " WHERE g.versionsverwaltung<10 and abm.artnr=g.artnr_grund_abm and bld.artnr=g.artnr_grund_abm "
           "and "
           "bez_id IN (" +
           series +
           ") and g.artnr_grund_leistung=velgo_lk_daten.artnr and g.artnr_grund_leistung=velgo_lk_wt.artnr "
           "and "
           "g.artnr=velgo_lk_var_sole.artnr_grundgeraet and g.artnr_grund_leistung=velgo_lk_material.artnr "
           "and " +
           where + " and velgo_lk_var_sole.artnr_var=p1.artnr";
}

// Has the shape of brineBase, with the pump variants in place of the brine circuits; p1 again
// belongs to the variant. A unit can have variants for several pump kinds, so the callers pick one
// through the variant's bez in where. Without that condition the kinds would be mixed in one
// result.
std::string pumpBase(const std::string& extraSelect, const std::string& sum, const std::string& extraFrom,
                     const std::string& series, const std::string& where) {
    return "SELECT g.bez,g.bez_id,g.la_id,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,velgo_lk_wt.pakete,"
           "velgo_lk_wt.rohrsystem,velgo_lk_wt.la_tat,velgo_lk_wt.rr,velgo_lk_wt.rl,velgo_lk_wt.li, "
           "abm.mass_h, abm.mass_b, abm.mass_t, velgo_lk_daten.blas, bld.zeich_schema, "
           "velgo_lk_var_pumpe.artnr_var as varpumpe_artnr_var, p1.brutto_euro, p1.Proko_LG1 as "
           "Var_Proko_LG1, "
           "p1.Proko_LG2 as Var_Proko_LG2, p1.Proko_LG3 as Var_Proko_LG3, p1.Proko_LG5 as Var_Proko_LG5,"
           "velgo_lk_var_pumpe.x,  velgo_lk_var_pumpe.x_optimum, velgo_lk_material.mat_rohr, " +
           extraSelect + kFan + sum + "," + kCost +
           " FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, velgo_lk_abm abm, velgo_lk_bilder bld, "
           "velgo_lk_var_pumpe, velgo_lk_material, " +
           extraFrom +
           " WHERE g.versionsverwaltung<10 and abm.artnr=g.artnr_grund_abm and bld.artnr=g.artnr_grund_abm "
           "and "
           "bez_id IN (" +
           series +
           ") and g.artnr_grund_leistung=velgo_lk_daten.artnr and g.artnr_grund_leistung=velgo_lk_wt.artnr "
           "and "
           "g.artnr=velgo_lk_var_pumpe.artnr_grundgeraet and g.artnr_grund_leistung=velgo_lk_material.artnr "
           "and " +
           where + " and velgo_lk_var_pumpe.artnr_var=p1.artnr";
}

// Joins the fan through the variant table and keeps bez 1, the standard fan, so a unit does not
// come back once per fan variant. The text ends with and, so another condition must follow it.
const std::string kStandardFan =
    "g.artnr=velgo_lk_var_vent.artnr_grundgeraet and velgo_lk_var_vent.artnr_vent=v1.artnr "
    "and velgo_lk_var_vent.bez = 1 and ";
// Names the four fin classes, as for a search that excludes none of them; it also ends with and.
const std::string kAllFins = "g.la_id IN ('A','B','K','L') and ";

// Common part of the dry-cooler and condenser searches. Unlike the air-cooler builders it ends
// with an open and: the caller appends the fan join, the limits and, as the last piece, a
// condition without and. where is inserted in the middle, so it must be empty or end with and.
// fanSelect has to end with a comma, and fanFrom must end with a table name.
std::string lvBase(const std::string& fanSelect, const std::string& sum, const std::string& fanFrom,
                   const std::string& series, const std::string& where) {
    // Coil, material and fan count are joined on the unit's own artnr, unlike the air coolers with
    // their artnr_grund_leistung; only dimensions and pictures use artnr_grund_abm.
    return "SELECT g.bez,g.bez_id,g.artnr,g.vl,g.leistung,g.lwa as g_Lwa, g.betriebsart as betriebsarthlp, "
           "g.lager as lager, velgo_lv_daten.anz_vent, velgo_lv_wt.x, velgo_lv_wt.RL, velgo_lv_wt.Rohrsystem,"
           "velgo_lv_wt.pakete,velgo_lv_wt.rohrsystem,velgo_lv_wt.rr,velgo_lv_wt.rl,velgo_lv_wt.li, "
           "velgo_lv_wt.a, "
           "velgo_lv_wt.la, abm.mass_h, abm.mass_b, abm.mass_t, velgo_lv_material.mat_rohr, "
           "bld.zeich_schema, " +
           fanSelect + sum + "," + kCost +
           " FROM velgo_lv_geraet g, velgo_lv_wt, velgo_lv_abm abm,  velgo_lv_material, velgo_lv_bilder bld,"
           "velgo_lv_daten, " +
           fanFrom + " WHERE g.versionsverwaltung<10 and abm.artnr=g.artnr_grund_abm and " + where +
           "bld.artnr=g.artnr_grund_abm and bez_id IN (" + series +
           ") and g.artnr=velgo_lv_wt.artnr and g.artnr=velgo_lv_material.artnr and "
           "g.artnr=velgo_lv_daten.artnr and ";
}

// This search covers one speed, so the number of speeds is the constant 1 and one text column is
// enough.
const std::string kLvOneSpeedSelect =
    "velgo_sprache.bez, '1' as anz_dreh, v1.temp_min, v1.temp_max, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, ";
// Ends with a comma so that the price tables can be appended.
const std::string kLvOneSpeedFrom = "velgo_sprache, velgo_lk_bez, velgo_lk_vent v1, velgo_lv_var_vent, ";
// Finds the operating mode's text in three steps: the unit's betriebsart is matched to the label's
// bez, the label's id to the text's bezid, and langid picks the language. Without the language
// condition each unit would come back once per language.
std::string lvOneSpeedWhere(int language) {
    return "g.betriebsart=velgo_lk_bez.bez and velgo_lk_bez.id=velgo_sprache.bezid and "
           "velgo_sprache.langid=" +
           std::to_string(language) +
           " and g.artnr=velgo_lv_var_vent.artnr_grundgeraet and velgo_lv_var_vent.artnr_vent=v1.artnr and "
           "velgo_lv_var_vent.bez = 1 and ";
}
// Two text columns, one per speed. The sound level of one fan is raised by 10 * log10 of the fan
// count: 4 fans add 10 * 0.602 = 6.02. Dividing by log(10) makes the result independent of the
// base that log uses.
const std::string kLvTwoSpeedSelect =
    "s1.bez, s2.bez , v1.anz_dreh, v1.temp_min, v1.temp_max, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, "
    "v1.betr_dreh1 as BetriebsartHlpVar,v1.typs_n_dreh1,v1.lwa_dreh1+10* "
    "(log(velgo_lv_daten.anz_vent)/log(10)) as "
    "lwa, v1.fakt_qO_dreh1, v1.fakt_vl_dreh1, v1.typs_n_dreh2,v1.lwa_dreh2+10* "
    "(log(velgo_lv_daten.anz_vent)/log(10)) as lwa2, v1.fakt_qO_dreh2, v1.fakt_vl_dreh2, ";
// Labels and texts are listed twice because each of the two speeds needs its own pair.
const std::string kLvTwoSpeedFrom = "velgo_lv_var_vent, velgo_lk_vent v1, velgo_sprache s1, velgo_sprache "
                                    "s2, velgo_lk_bez bez1, velgo_lk_bez bez2, ";
// Joins the fan variant whose bez is fan and names both speeds: betr_dreh1 leads through bez1 to
// s1, betr_dreh2 through bez2 to s2, both in the same language. The unit's mode is limited to
// Dreieck or a text containing PA; the brackets around that or keep it from bypassing the other
// conditions. ucase is known only on a connection that has registered it, as CatalogueFile does.
std::string lvTwoSpeedWhere(int fan, int language) {
    const std::string l = std::to_string(language);
    return "g.artnr=velgo_lv_var_vent.artnr_grundgeraet and velgo_lv_var_vent.artnr_vent=v1.artnr and "
           "velgo_lv_var_vent.bez = " +
           std::to_string(fan) +
           " and v1.betr_dreh1=bez1.bez and v1.betr_dreh2=bez2.bez and (g.betriebsart like 'Dreieck' or "
           "ucase(g.betriebsart) like '%PA%') and bez1.id=s1.bezid and bez2.id=s2.bezid and s1.langid=" +
           l + " and s2.langid=" + l + " and ";
}

// Collects the searches as finished SQL. Each covers one combination of joins, and only its number
// of rows is looked at, not the values. A new search needs a name of its own and the builder of
// its line; the price aliases p0, p1 and so on have to agree between the sum, the table list and
// the conditions.
std::vector<QueryCase> queryCases() {
    std::vector<QueryCase> cases;
    // The codes carry their own quotes, because the builder puts the text straight between the
    // brackets of IN.
    const std::string perlaneZyrDx =
        "'QX','JX','JXF','WJIF','JQ','QXIF','QJ','UXU','QZ','JZ','JYka','VQ','JYnu'";

    // ----- direct expansion -----
    cases.push_back(
        {"DX_standard_all_series",
         dxBase("", "p0.brutto_euro  as Summe", "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0",
                perlaneZyrDx, kAllFins + "UCASE(g.el_abt)='NEIN' and " + kStandardFan + "g.artnr=p0.artnr")});
    // The same search with the other value of el_abt: electric defrost is a property of the unit's
    // article and not a variant that is joined to it.
    cases.push_back(
        {"DX_electric_defrost",
         dxBase("", "p0.brutto_euro  as Summe", "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0",
                perlaneZyrDx, kAllFins + "UCASE(g.el_abt)='JA' and " + kStandardFan + "g.artnr=p0.artnr")});
    // Each option is a variant table joined on the unit and has its own price: p0 is the unit, p1
    // the hot gas, p2 the fan and p3 the corrosion protection. A unit is found only if it has all
    // three variants. bez 10 takes the place of the standard fan, so kStandardFan cannot be added
    // here: one variant row cannot have bez 1 and bez 10 at once.
    cases.push_back(
        {"DX_hot_gas_EC_fan_corrosion",
         dxBase("velgo_lk_var_heissgas.artnr_var, velgo_lk_var_korrosion.leistungs_aend, ",
                "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro  + p3.brutto_euro  as Summe",
                "velgo_lk_var_heissgas, velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_var_korrosion, "
                "velgo_preise p0, "
                "velgo_preise p1, velgo_preise p2, velgo_preise p3",
                "'QX'",
                "g.la_id IN ('B','K') and UCASE(g.el_abt)='NEIN' and g.Artnr = "
                "velgo_lk_var_heissgas.artnr_grundgeraet "
                "and velgo_lk_var_heissgas.bez = 600 and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 10 and g.Artnr = "
                "velgo_lk_var_korrosion.artnr_grundgeraet and velgo_lk_var_korrosion.bez = 61 and "
                "g.artnr=p0.artnr and "
                "p1.artnr=velgo_lk_var_heissgas.artnr_var and p2.artnr=velgo_lk_var_vent.artnr_var and "
                "p3.artnr=velgo_lk_var_korrosion.artnr_var")});
    // The fan variant is an article with its own price, so it is added as p1 on top of the unit;
    // the searches with the standard fan sum up the unit alone.
    cases.push_back(
        {"DX_two_speed_fan_variant",
         dxBase("", "p0.brutto_euro  + p1.brutto_euro  as Summe",
                "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0, velgo_preise p1", "'QZ','JYnu','VQ'",
                kAllFins + "UCASE(g.el_abt)='NEIN' and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                           "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 11 and "
                           "g.artnr=p0.artnr and p1.artnr=velgo_lk_var_vent.artnr_var")});
    // Here v1 is the fan named in the unit's data row, not the one in the variant row. The variant
    // table is still joined, and the condition on bez 1 keeps it to one kind of row.
    cases.push_back(
        {"DX_JZ_own_fan",
         dxBase("", "p0.brutto_euro  as Summe", "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0",
                "'JZ'",
                kAllFins + "UCASE(g.el_abt)='NEIN' and g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "
                           "velgo_lk_daten.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 1 and "
                           "g.artnr=p0.artnr")});
    // Passes 20 as the release limit, so units that only the internal role sees count as well.
    cases.push_back(
        {"DX_R744_series",
         dxBase("", "p0.brutto_euro  as Summe", "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0",
                "'QXCO','JQCO','QZCO','JYC2'",
                kAllFins + "UCASE(g.el_abt)='NEIN' and " + kStandardFan + "g.artnr=p0.artnr", 20)});
    // Combines housings, limits and accessories. The housing table is joined twice, as g1 and g2,
    // because one row cannot have both bez 200 and bez 220. The accessories stand side by side in
    // one row z1, found through artnr_grund_abm, and each price is multiplied by its quantity: a
    // price of 20 with quantity 3 adds 60. The dimensions are joined a second time under their
    // full table name, because the limits use that name while the builder offers only the alias
    // abm.
    cases.push_back(
        {"DX_profi_housings_limits_accessories",
         dxBase(
             "z1.vusken_aend_leist, z1.vusken_aend_vl, z1.VenTaxil_Aend_Wurf, z1.luftfilter_aend_leist, "
             "z1.luftfilter_aend_vl, ",
             "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro  + p3.brutto_euro * z1.wandkonsole_anz   + "
             "p4.brutto_euro * z1.heizregister_anz   + p5.brutto_euro * z1.vusken_anz   + p6.brutto_euro * "
             "z1.rep_anz   + p7.brutto_euro * z1.klemm_anz   + p8.brutto_euro * z1.stufenschalt_anz   + "
             "p9.brutto_euro * z1.tsa_anz   + p10.brutto_euro * z1.ventaxil_anz   + p11.brutto_euro * "
             "z1.luftfilter_anz   + p12.brutto_euro * z1.isoendscheib_anz   as Summe",
             "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_var_gehaeuse g1, velgo_lk_var_gehaeuse g2, "
             "velgo_lk_abm, velgo_lk_zub z1, velgo_preise p0, velgo_preise p1, velgo_preise p2, velgo_preise "
             "p3, "
             "velgo_preise p4, velgo_preise p5, velgo_preise p6, velgo_preise p7, velgo_preise p8, "
             "velgo_preise p9, "
             "velgo_preise p10, velgo_preise p11, velgo_preise p12",
             "'QX'",
             kAllFins + "UCASE(g.el_abt)='NEIN' and " + kStandardFan +
                 "g.artnr = g1.artnr_grundgeraet and g1.bez=200 and g.artnr = g2.artnr_grundgeraet and "
                 "g2.bez=220 "
                 "and velgo_lk_daten.anz_vent >=2 and velgo_lk_daten.VL>=3000 and velgo_lk_wt.a >= 10 and "
                 "velgo_lk_daten.Blas>=10 and g.artnr_grund_abm=velgo_lk_abm.artnr and "
                 "velgo_lk_abm.mass_b<=3000 "
                 "and velgo_lk_abm.mass_h<=1000 and velgo_lk_abm.mass_t<=1000 and z1.wandkonsole_bez=350 and "
                 "z1.heizregister_anz>=1 and z1.vusken_bez = 390 and z1.rep_bez=460 and z1.klemm_bez=490 and "
                 "z1.stufenschalt_bez=500 and z1.tsa_bez=520 and z1.ventaxil_bez=530 and "
                 "z1.luftfilter_bez=540 "
                 "and z1.isoendscheib_bez=550 and g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and "
                 "g1.artnr_var=p1.artnr and g2.artnr_var=p2.artnr and z1.wandkonsole_artnr=p3.artnr and "
                 "z1.heizregister_artnr=p4.artnr and z1.vusken_artnr=p5.artnr and z1.rep_artnr=p6.artnr and "
                 "z1.klemm_artnr=p7.artnr and z1.stufenschalt_artnr=p8.artnr and z1.tsa_artnr=p9.artnr and "
                 "z1.ventaxil_artnr=p10.artnr and z1.luftfilter_artnr=p11.artnr and "
                 "z1.isoendscheib_artnr=p12.artnr")});
    // Five accessories are chosen by their label id and the two heating ones by a quantity of at
    // least 1, which also keeps a factor of 0 out of the sum. Fan variant 100 is priced as p1, so
    // the accessories start at p2.
    cases.push_back(
        {"DX_profi_industrial_V462_accessories",
         dxBase(
             "z1.vusken_aend_leist, z1.vusken_aend_vl, z1.lah_aend_leist, z1.lah_aend_vl, ",
             "p0.brutto_euro  + p1.brutto_euro  + p2.brutto_euro * z1.standkonsole_anz   + p3.brutto_euro * "
             "z1.heizregister_anz   + p4.brutto_euro * z1.heiz_zusatz_anz   + p5.brutto_euro * "
             "z1.vuskenv462_anz  "
             " + p6.brutto_euro * z1.lah_anz   + p7.brutto_euro * z1.jv_anz   + p8.brutto_euro * z1.vrb_anz  "
             " as "
             "Summe",
             "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_zub z1, velgo_preise p0, velgo_preise p1, "
             "velgo_preise "
             "p2, velgo_preise p3, velgo_preise p4, velgo_preise p5, velgo_preise p6, velgo_preise p7, "
             "velgo_preise "
             "p8",
             "'QXIF'",
             "g.la_id IN ('K','L') and UCASE(g.el_abt)='JA' and g.artnr=velgo_lk_var_vent.artnr_grundgeraet "
             "and "
             "velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 100 and "
             "z1.standkonsole_bez=360 "
             "and z1.heizregister_anz>=1 and z1.heiz_zusatz_anz>=1 and z1.vuskenv462_bez = 400 and "
             "z1.lah_bez=410 and z1.jv_bez=420 and z1.vrb_bez=430 and g.ARTNR_GRUND_ABM=z1.artnr and "
             "g.artnr=p0.artnr and p1.artnr=velgo_lk_var_vent.artnr_var and z1.standkonsole_artnr=p2.artnr "
             "and "
             "z1.heizregister_artnr=p3.artnr and z1.heiz_zusatz_artnr=p4.artnr and "
             "z1.vuskenv462_artnr=p5.artnr "
             "and z1.lah_artnr=p6.artnr and z1.jv_artnr=p7.artnr and z1.vrb_artnr=p8.artnr")});

    // ----- brine air coolers -----
    const std::string perlaneZyrBrine =
        "'QX','WJIG','JX','JXG','JQ','QXIG','QJ','UXU','QZ','JZ','JYka','VQ','JYnu'";
    // The table list names p1 although neither the sum nor the condition does, because brineBase
    // ties it to the circuit variant.
    cases.push_back(
        {"SLK_standard_all_series",
         brineBase("", "p0.brutto_euro  as Summe",
                   "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0, velgo_preise p1", perlaneZyrBrine,
                   kAllFins + "UCASE(g.el_abt)='NEIN' and " + kStandardFan + "g.artnr=p0.artnr")});
    // Units with electric defrost need circuit variants of their own, since the variants are
    // joined on the unit's artnr.
    cases.push_back(
        {"SLK_electric_defrost",
         brineBase("", "p0.brutto_euro  as Summe",
                   "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0, velgo_preise p1", perlaneZyrBrine,
                   kAllFins + "UCASE(g.el_abt)='JA' and " + kStandardFan + "g.artnr=p0.artnr")});
    // Hot gas is limited to the variants with Progr = 1, the ones offered for brine units. The
    // options are priced from p2 to p4, since p1 is taken by the circuit variant. The sum leaves
    // p1 out, as the builder already selects that price as a column of its own.
    cases.push_back(
        {"SLK_hot_gas_progr_fan_corrosion",
         brineBase(
             "velgo_lk_var_korrosion.leistungs_aend, ",
             "p0.brutto_euro  + p2.brutto_euro  + p3.brutto_euro  + p4.brutto_euro  as Summe",
             "velgo_lk_var_heissgas, velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_var_korrosion, "
             "velgo_preise "
             "p0, velgo_preise p1, velgo_preise p2, velgo_preise p3, velgo_preise p4",
             "'QX','JX','JXG'",
             "g.la_id IN ('B','K','L') and g.Artnr = velgo_lk_var_heissgas.artnr_grundgeraet and "
             "velgo_lk_var_heissgas.bez = 600 and  velgo_lk_var_heissgas.Progr = 1 and "
             "g.artnr=velgo_lk_var_vent.artnr_grundgeraet and velgo_lk_var_vent.artnr_vent=v1.artnr and "
             "velgo_lk_var_vent.bez = 10 and g.Artnr = velgo_lk_var_korrosion.artnr_grundgeraet and "
             "velgo_lk_var_korrosion.bez = 62 and g.artnr=p0.artnr and "
             "p2.artnr=velgo_lk_var_heissgas.artnr_var "
             "and p3.artnr=velgo_lk_var_vent.artnr_var and p4.artnr=velgo_lk_var_korrosion.artnr_var")});
    // The three accessories come from the same row z1, so a unit is found only if its accessory
    // row carries all three label ids.
    cases.push_back(
        {"SLK_profi_accessories_air_filter",
         brineBase(
             "z1.vusken_aend_leist, z1.vusken_aend_vl, z1.luftfilter_aend_leist, z1.luftfilter_aend_lv, ",
             "p0.brutto_euro  + p2.brutto_euro * z1.wandkonsole_anz   + p3.brutto_euro * z1.vusken_anz   + "
             "p4.brutto_euro * z1.luftfilter_anz   as Summe",
             "velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_zub z1, velgo_preise p0, velgo_preise p1, "
             "velgo_preise p2, velgo_preise p3, velgo_preise p4",
             "'QX','QZ'",
             kAllFins + "UCASE(g.el_abt)='NEIN' and " + kStandardFan +
                 "z1.wandkonsole_bez=350 and z1.vusken_bez = 390 and z1.luftfilter_bez=540 and "
                 "g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and z1.wandkonsole_artnr=p2.artnr and "
                 "z1.vusken_artnr=p3.artnr and z1.luftfilter_artnr=p4.artnr")});

    // ----- pump circulation -----
    const std::string perlaneZyrPump =
        "'QX','QXIN','QXIG','WJIN','WJIG','JXN','JXG','JX','JQ','QJ','UXU','QZ','JZ','JYka','VQ','JYnu'";
    // The condition on the pump kind limits each unit to its variants with bez 340; p1 is listed
    // for pumpBase, which prices the variant through it.
    cases.push_back(
        {"PLK_R404A_all_series",
         pumpBase("", "p0.brutto_euro  as Summe",
                  "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0, velgo_preise p1", perlaneZyrPump,
                  "velgo_lk_var_pumpe.bez=340 and " + kAllFins + "UCASE(g.el_abt)='NEIN' and " +
                      kStandardFan + "g.artnr=p0.artnr")});
    // Series and options are those of the search above and only the pump kind changes, so a gap in
    // the rows of this kind shows up on its own.
    cases.push_back(
        {"PLK_R717_ammonia_variants",
         pumpBase("", "p0.brutto_euro  as Summe",
                  "velgo_lk_var_vent, velgo_lk_vent v1, velgo_preise p0, velgo_preise p1", perlaneZyrPump,
                  "velgo_lk_var_pumpe.bez=320 and " + kAllFins + "UCASE(g.el_abt)='NEIN' and " +
                      kStandardFan + "g.artnr=p0.artnr")});
    // The corrosion protection is looked up by the article of the pump variant and not by the
    // unit: the chain runs from the unit to the pump variant and from there to the corrosion row.
    // Joined on g.artnr, as in the direct-expansion case, the search would test a different path.
    // Hot gas and housing still hang on the unit.
    cases.push_back(
        {"PLK_corrosion_on_pump_variant_hot_gas_housing",
         pumpBase(
             "velgo_lk_var_heissgas.artnr_var, velgo_lk_var_korrosion.leistungs_aend, ",
             "p0.brutto_euro  + p2.brutto_euro  + p3.brutto_euro  + p4.brutto_euro  as Summe",
             "velgo_lk_var_heissgas, velgo_lk_var_vent, velgo_lk_vent v1, velgo_lk_var_korrosion, "
             "velgo_lk_var_gehaeuse g1, velgo_preise p0, velgo_preise p1, velgo_preise p2, velgo_preise p3, "
             "velgo_preise p4",
             "'QXIN','QXIG'",
             "velgo_lk_var_pumpe.bez=320 and g.la_id IN ('B','K','L') and UCASE(g.el_abt)='NEIN' and g.Artnr "
             "= "
             "velgo_lk_var_heissgas.artnr_grundgeraet and velgo_lk_var_heissgas.bez = 610 and "
             "g.artnr=velgo_lk_var_vent.artnr_grundgeraet and velgo_lk_var_vent.artnr_vent=v1.artnr and "
             "velgo_lk_var_vent.bez = 1 and g.Artnr = velgo_lk_var_pumpe.artnr_grundgeraet and "
             "velgo_lk_var_pumpe.artnr_var=velgo_lk_var_korrosion.artnr_grundgeraet and "
             "velgo_lk_var_korrosion.bez = 61 and g.artnr = g1.artnr_grundgeraet and g1.bez=210 and "
             "g.artnr=p0.artnr and p2.artnr=velgo_lk_var_heissgas.artnr_var and "
             "p3.artnr=velgo_lk_var_korrosion.artnr_var and g1.artnr_var=p4.artnr")});

    // ----- dry coolers -----
    const std::string window = " g.vl >= 5000 and  g.vl <= 400000 and ";
    // Runs once per language, because the text join is part of the search: if the modes had no
    // text in language 4, that search would be empty while the others still find units.
    for (int language = 1; language <= 5; ++language)
        cases.push_back(
            {"SRK_one_speed_language_" + std::to_string(language),
             lvBase(kLvOneSpeedSelect, "p0.brutto_euro  as Summe", kLvOneSpeedFrom + "velgo_preise p0",
                    "'GQV','GQH','CGQV'", "abm.mass_t<2300 and ") +
                 lvOneSpeedWhere(language) + window + "g.artnr=p0.artnr"});
    // Without the depth limit, and therefore without the container series CGQV in the list; the
    // empty where shows that lvBase also works with no extra condition.
    cases.push_back(
        {"SRK_without_container_depth_limit", lvBase(kLvOneSpeedSelect, "p0.brutto_euro  as Summe",
                                                     kLvOneSpeedFrom + "velgo_preise p0", "'GQV','GQH'", "") +
                                                  lvOneSpeedWhere(1) + window + "g.artnr=p0.artnr"});
    // The fan number goes into both the test name and the condition on bez. The variant's price is
    // called p2 here and p1 in the condenser searches; the alias only has to agree within one
    // search.
    for (const int fan : {11, 10, 10010})
        cases.push_back(
            {"SRK_fan_variant_" + std::to_string(fan),
             lvBase(kLvTwoSpeedSelect, "p0.brutto_euro  + p2.brutto_euro  as Summe",
                    kLvTwoSpeedFrom + "velgo_preise p0, velgo_preise p2", "'GQV','GQH','CGQV'", "") +
                 lvTwoSpeedWhere(fan, 1) + window +
                 "g.artnr=p0.artnr and p2.artnr=velgo_lv_var_vent.artnr_var"});
    // Limits on fan count, air volume, surface and size, together with two accessories from the
    // air coolers' accessory table, found through artnr_grund_abm. The dimensions are joined again
    // under their full name for the limits. The join to the data table appears a second time,
    // which does not change the result.
    cases.push_back(
        {"SRK_profi_limits_accessories",
         lvBase(kLvOneSpeedSelect,
                "p0.brutto_euro  + p2.brutto_euro * z1.rep_anz   + p3.brutto_euro * z1.klemm_anz   as Summe",
                kLvOneSpeedFrom + "velgo_lv_abm, velgo_lk_zub z1, velgo_preise p0, velgo_preise p2, "
                                  "velgo_preise p3",
                "'GQV','GQH'", "") +
             lvOneSpeedWhere(1) +
             "g.artnr=velgo_lv_daten.artnr and velgo_lv_daten.anz_vent >=2 and g.VL>=10000 and "
             "velgo_lv_wt.a >= 100 and g.artnr_grund_abm=velgo_lv_abm.artnr and velgo_lv_abm.mass_b<=5000 "
             "and velgo_lv_abm.mass_h<=2000 and z1.rep_bez=460 and z1.klemm_bez=490 and "
             "g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and z1.rep_artnr=p2.artnr and "
             "z1.klemm_artnr=p3.artnr"});
    // Searches without the air volume window and reads the mode's text in language 3.
    cases.push_back({"SRK_radial_series_by_type_preselection",
                     lvBase(kLvOneSpeedSelect, "p0.brutto_euro  as Summe",
                            kLvOneSpeedFrom + "velgo_preise p0", "'GJVK','GJHK','GJVR','GJHR'", "") +
                         lvOneSpeedWhere(3) + "g.artnr=p0.artnr"});

    // ----- condensers -----
    const std::string temperatures = "v1.temp_min<= 45 and (v1.temp_max + 3) >= 45 and ";
    // The fan must be usable at 45, with 3 added to its upper limit: a temp_max of 42 still passes
    // and 41 does not. The sound limit goes in through where and so ends with and.
    cases.push_back(
        {"ALV_one_speed_all_series",
         lvBase(kLvOneSpeedSelect, "p0.brutto_euro  as Summe", kLvOneSpeedFrom + "velgo_preise p0",
                "'CQV','CQH','YQV','YQH','CCQV'", "g.LwA < 120 and ") +
             lvOneSpeedWhere(1) + temperatures + " g.vl >= 2000 and  g.vl <= 400000 and g.artnr=p0.artnr"});
    // Adds the depth limit to the sound limit and reads the texts in language 4.
    cases.push_back({"ALV_ammonia_series", lvBase(kLvOneSpeedSelect, "p0.brutto_euro  as Summe",
                                                  kLvOneSpeedFrom + "velgo_preise p0", "'NQV','NQH','CNQV'",
                                                  "g.LwA < 120 and abm.mass_t<2300 and ") +
                                               lvOneSpeedWhere(4) + temperatures + "g.artnr=p0.artnr"});
    // The condenser side of the fan variants: the temperature range is checked on the variant's
    // fan, since v1 is joined to the variant row, and both speed texts are read in language 2.
    for (const int fan : {11, 10, 10010})
        cases.push_back(
            {"ALV_fan_variant_" + std::to_string(fan),
             lvBase(kLvTwoSpeedSelect, "p0.brutto_euro  + p1.brutto_euro  as Summe",
                    kLvTwoSpeedFrom + "velgo_preise p0, velgo_preise p1", "'CQV','CQH','YQV','YQH'", "") +
                 lvTwoSpeedWhere(fan, 2) +
                 "v1.temp_min <= 45 and (v1.temp_max + 3) >= 45 and "
                 "g.artnr=p0.artnr and p1.artnr=velgo_lv_var_vent.artnr_var"});
    // The circuit kit's article stands in the accessory table of this family, which is joined on
    // the unit's artnr and not on artnr_grund_abm. Its price enters the sum twice, and x >= 3
    // keeps only coils with at least three circuits.
    cases.push_back(
        {"ALV_three_circuits_with_circuit_kit",
         lvBase(kLvOneSpeedSelect, "p0.brutto_euro  + p1.brutto_euro * 2   as Summe",
                kLvOneSpeedFrom + "velgo_preise p0, velgo_preise p1, velgo_lv_zub", "'CQV','CQH','NQV'", "") +
             lvOneSpeedWhere(1) + temperatures +
             "g.artnr=p0.artnr and p1.artnr=velgo_lv_zub.kreislauf_Artnr and g.artnr=velgo_lv_zub.Artnr "
             "and velgo_lv_wt.x >= 3"});
    // This accessory comes from the air coolers' table, found through artnr_grund_abm, so that
    // table needs rows for condensers as well.
    cases.push_back(
        {"ALV_profi_accessories",
         lvBase(kLvOneSpeedSelect, "p0.brutto_euro  + p1.brutto_euro * z1.rep_anz   as Summe",
                kLvOneSpeedFrom + "velgo_lk_zub z1, velgo_preise p0, velgo_preise p1", "'CQV'", "") +
             lvOneSpeedWhere(1) + temperatures +
             "z1.rep_bez=460 and g.ARTNR_GRUND_ABM=z1.artnr and g.artnr=p0.artnr and z1.rep_artnr=p1.artnr"});
    // Has no limit on sound or air volume; apart from the series, only the temperature range
    // narrows the result.
    cases.push_back({"ALV_radial_series_by_type_preselection",
                     lvBase(kLvOneSpeedSelect, "p0.brutto_euro  as Summe",
                            kLvOneSpeedFrom + "velgo_preise p0", "'CJVK','CJHK','CJVR','CJHR'", "") +
                         lvOneSpeedWhere(5) + temperatures + "g.artnr=p0.artnr"});
    return cases;
}

// Carries no state; it exists so that TEST_P can run once per QueryCase.
class CatalogueQuery : public ::testing::TestWithParam<QueryCase> {};

// Opens the catalogue anew for each case, so the searches do not depend on each other or on their
// order. A syntax error or an unknown column makes rows() throw, which fails the case just as an
// empty result does.
TEST_P(CatalogueQuery, FindsUnits) {
    const CatalogueFile catalogue;
    EXPECT_GT(catalogue.count(GetParam().sql), 0) << GetParam().sql;
}

// The last argument names each test after its case instead of by a running number, so a single
// search can be picked by name.
INSTANTIATE_TEST_SUITE_P(SearchPaths, CatalogueQuery, ::testing::ValuesIn(queryCases()),
                         [](const ::testing::TestParamInfo<QueryCase>& info) { return info.param.name; });

// Every series code a picker offers finds units on its own, in each line that offers it.
struct SeriesCase {
    // D is direct expansion, S brine and P pump circulation.
    std::string line;
    std::string code;
};

// Tests the series one at a time, which the searches above cannot do: with 13 codes in one IN
// list, a single series with units is enough for a hit.
TEST(CatalogueSeries, EveryPickerSeriesFindsUnitsInItsLine) {
    const CatalogueFile catalogue;
    // The industrial series change their last letter with the line, such as QXIF, QXIG and QXIN,
    // so each of these codes appears under one line, while QX appears under all three.
    const std::vector<SeriesCase> series = {
        {"D", "QX"},   {"D", "JXF"},  {"D", "WJIF"}, {"D", "JQ"},   {"D", "QXIF"}, {"D", "QJ"},
        {"D", "UXU"},  {"D", "QZ"},   {"D", "JZ"},   {"D", "JYka"}, {"D", "VQ"},   {"D", "JYnu"},
        {"D", "QXCO"}, {"D", "JQCO"}, {"D", "QZCO"}, {"S", "QX"},   {"S", "WJIG"}, {"S", "JXG"},
        {"S", "JQ"},   {"S", "QXIG"}, {"S", "QJ"},   {"S", "UXU"},  {"S", "QZ"},   {"S", "JZ"},
        {"S", "JYka"}, {"S", "VQ"},   {"S", "JYnu"}, {"P", "QX"},   {"P", "QXIN"}, {"P", "WJIN"},
        {"P", "JXN"},  {"P", "JQ"},   {"P", "QJ"},   {"P", "UXU"},  {"P", "QZ"},   {"P", "JZ"},
        {"P", "JYka"}, {"P", "VQ"},   {"P", "JYnu"}};
    for (const auto& s : series) {
        // The line decides which table must have rows for the unit. The curves are joined on
        // artnr_grund_leistung, the circuit variants on the unit's own artnr. A letter other than
        // D or S is taken as pump circulation.
        const std::string join = s.line == "D"   ? "velgo_lk_dt1 c ON c.artnr=g.artnr_grund_leistung"
                                 : s.line == "S" ? "velgo_lk_var_sole c ON c.artnr_grundgeraet=g.artnr"
                                                 : "velgo_lk_var_pumpe c ON c.artnr_grundgeraet=g.artnr";
        // A unit has one row per circuit variant, so DISTINCT is needed to count units: two units
        // with five variants each are 2 here and not 10. At least 8 units must have a standard
        // fan, a price and a release level below 10.
        EXPECT_GE(
            catalogue.count("SELECT DISTINCT g.artnr FROM velgo_lk_geraet g JOIN " + join +
                            " JOIN velgo_lk_var_vent vv ON vv.artnr_grundgeraet=g.artnr AND vv.bez=1 "
                            "JOIN velgo_preise p0 ON p0.artnr=g.artnr WHERE g.versionsverwaltung<10 AND "
                            "g.bez_id='" +
                            s.code + "'"),
            8)
            << s.line << " " << s.code;
    }
    // Dry coolers, condensers and their radial series in one list: they share a unit table, so no
    // join has to be chosen by line. Only the standard fan is asked for, not a price.
    for (const std::string code : {"GQV", "GQH", "CGQV", "CQV", "CQH", "YQV", "YQH", "CCQV", "NQV", "NQH",
                                   "CNQV", "CJVK", "CJHK", "CJVR", "CJHR", "GJVK", "GJHK", "GJVR", "GJHR"})
        EXPECT_GE(
            catalogue.count("SELECT g.artnr FROM velgo_lv_geraet g JOIN velgo_lv_var_vent vv ON "
                            "vv.artnr_grundgeraet=g.artnr AND vv.bez=1 WHERE g.versionsverwaltung<10 AND "
                            "g.bez_id='" +
                            code + "'"),
            8)
            << code;
}

// The type preselection lists the units of every group of every line.
TEST(CatalogueSeries, TypePreselectionListsUnitsOfEveryGroup) {
    // Takes each group from the group tables, turns its code into the code the units carry and
    // looks for units. As the groups are read from the catalogue, a new group is covered without a
    // change here.
    const CatalogueFile catalogue;
    const std::vector<std::tuple<std::string, std::string, std::string>> airCoolerLines = {
        {"VELGO_LK_DX_GRUPPE", "F", "velgo_lk_dt1"},
        {"VELGO_LK_SLK_GRUPPE", "G", "velgo_lk_var_sole"},
        {"VELGO_LK_PLK_GRUPPE", "N", "velgo_lk_var_pumpe"}};
    for (const auto& [table, suffix, lineTable] : airCoolerLines)
        for (const auto& group : catalogue.rows("Select bez, bez_id FROM " + table + " ORDER BY bez")) {
            // Only two codes are rewritten: QXI becomes QXIF, QXIG or QXIN, and WJ becomes WJIF,
            // WJIG or WJIN, depending on the line. The others go into the search unchanged.
            std::string code = group[1];
            // The page writes the line's code of the industrial series.
            if (code == "QXI")
                code += suffix;
            else if (code == "WJ")
                code += "I" + suffix;
            // anz_vent >-1 holds for any fan count, so it leaves the number of fans open. The
            // search covers the four fin classes of units without electric defrost, and one unit
            // is enough.
            EXPECT_GT(
                catalogue.count("SELECT g.bez FROM velgo_lk_geraet g, velgo_lk_daten WHERE "
                                "g.versionsverwaltung<10 AND bez_id IN ('" +
                                code +
                                "') AND UCASE(g.el_abt)='NEIN' AND g.la_id in('A','B','K','L') AND "
                                "g.artnr_grund_leistung=velgo_lk_daten.artnr and velgo_lk_daten.anz_vent >-1 "
                                "ORDER BY g.bez"),
                0)
                << table << " " << group[0];
        }
    // These groups are searched by operating mode and not by fin class, so each one is tried once
    // per mode it offers.
    for (const std::string table : {"VELGO_LV_SRK_GRUPPE", "VELGO_LV_ALV_GRUPPE"})
        for (const auto& group : catalogue.rows("Select bez, bez_id FROM " + table + " ORDER BY bez")) {
            // The operating modes offered for the group, in German, as the page compares them.
            const auto modes = catalogue.rows("SELECT s.bez FROM velgo_lk_bez b, velgo_sprache s WHERE "
                                              "b.id=s.bezid AND s.langid=1 AND b.zugeh=1110 AND b." +
                                              (group[0] == "CNQV" ? std::string("CCQV") : group[0]) + "=1");
            // The label table has a column per series in which 1 marks what the series offers. The
            // column name is made from the group's name, except that CNQV reads the column CCQV,
            // so a group whose name is not a column makes the query throw. Two modes are expected
            // for each group.
            EXPECT_EQ(modes.size(), 2u) << group[0];
            for (const auto& mode : modes) {
                // The unit's mode is compared through UCASE, which CatalogueFile implements with
                // toupper byte by byte; the mode is raised in the same way here, so both sides
                // treat letters outside ASCII alike.
                std::string upperMode = mode[0];
                for (char& c : upperMode)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                // Each mode must have units with exactly two fans; a group whose units all have
                // other fan counts would fail.
                EXPECT_GT(catalogue.count("SELECT g.bez FROM velgo_lv_geraet g, velgo_lv_daten WHERE "
                                          "g.versionsverwaltung<10 AND bez_id IN ('" +
                                          group[1] + "') AND UCASE(g.Betriebsart)='" + upperMode +
                                          "' and g.artnr=velgo_lv_daten.artnr and velgo_lv_daten.anz_vent =2 "
                                          " ORDER BY g.bez"),
                          0)
                    << table << " " << group[0] << " " << mode[0];
            }
        }
}

// The variants and accessories dialogs (air coolers and condensers/dry coolers).
TEST(CatalogueVariants, AirCoolerDialogListsEveryVariantTable) {
    const CatalogueFile catalogue;
    // This unit must have rows in each of the four variant tables, since every table is queried
    // for it.
    const std::string unit = "QX 2-04B";
    // The second text is an extra condition that is appended to the query, so it has to begin with
    // and. The fan table also holds the standard fan, which is no option to choose, so bez 1 is
    // excluded there.
    const std::vector<std::pair<std::string, std::string>> tables = {
        {"velgo_lk_var_heissgas", ""},
        {"velgo_lk_var_vent", " and velgo_lk_var_vent.bez<>1 "},
        {"velgo_lk_var_korrosion", ""},
        {"velgo_lk_var_gehaeuse", ""}};
    // One query text serves the four tables because they share the columns bez, artnr_grundgeraet
    // and artnr_var. The cost price columns are written without a table name, which works only as
    // long as no other joined table has columns of that name.
    for (const auto& [table, extra] : tables)
        EXPECT_GT(catalogue.count(
                      "SELECT " + table +
                      ".Bez, velgo_sprache.bez, velgo_preise.artnr, "
                      "velgo_preise.brutto_euro as Preis,  Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, "
                      "Proko_Lager, Kennzeichen FROM velgo_lk_geraet g, velgo_sprache, " +
                      table + ", velgo_preise WHERE g.bez='" + unit + "' AND velgo_sprache.bezid=" + table +
                      ".Bez AND velgo_sprache.langid=3 AND g.artnr=" + table + ".artnr_grundgeraet AND " +
                      table + ".artnr_var=velgo_preise.artnr " + extra + "ORDER BY velgo_sprache.bez"),
                  0)
            << table;
    // General accessories belong to no unit, so the list is read without one. Their text is found
    // by sprache_id on the text table's id and not by bezid, as it is for the variants.
    EXPECT_GT(catalogue.count(
                  "SELECT velgo_lk_zub_allgemein.Bez, velgo_sprache.Bez as zusatztext, velgo_preise.artnr, "
                  "velgo_preise.brutto_euro  as Preis,  Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, "
                  "Proko_Lager, Kennzeichen FROM velgo_lk_zub_allgemein, velgo_sprache, velgo_preise WHERE "
                  "velgo_lk_zub_allgemein.artnr=velgo_preise.artnr and "
                  "velgo_lk_zub_allgemein.sprache_id=velgo_sprache.id and velgo_sprache.langid=4  ORDER BY "
                  "velgo_sprache.zugeh, velgo_sprache.sortid"),
              0);
    // The accessories of a unit form one row with columns for each kind, so exactly one row must
    // be found; two would mean a double entry for the same artnr_grund_abm.
    EXPECT_EQ(catalogue.count(
                  "SELECT g.artnr, zub1.wandkonsole_bez, zub1.wandkonsole_artnr, zub1.luftfilter_anz FROM "
                  "velgo_lk_geraet g, velgo_lk_zub zub1  WHERE g.bez='" +
                  unit + "' AND g.artnr_grund_abm=zub1.artnr"),
              1);
    // Brine units offer only the hot-gas variants marked for them.
    EXPECT_GT(catalogue.count("SELECT h.bez FROM velgo_lk_geraet g, velgo_lk_var_heissgas h WHERE g.bez='" +
                              unit + "' AND g.artnr=h.artnr_grundgeraet AND h.Progr=1"),
              0);
}

TEST(CatalogueVariants, CondenserDialogReadsUnitAccessoriesAndVariants) {
    const CatalogueFile catalogue;
    // The two variant lists below ask for the mode Dreieck, so the unit chosen here must run in
    // that mode.
    const std::string unit = "CQV 4-03D";
    // The designation must be unique and priced: two units of this name would give two rows, and a
    // missing price none.
    EXPECT_EQ(catalogue.count(
                  "Select g.bez, g.artnr, p.Brutto_euro as Preis,  Proko_LG1, Proko_LG2, Proko_LG3, "
                  "Proko_LG5, Proko_Lager, Kennzeichen  From velgo_lv_geraet g, velgo_preise p Where '" +
                  unit + "' = g.bez and g.artnr=p.artnr "),
              1);
    const auto zub =
        catalogue.rows("Select zub1.kreislauf_artnr, zub1.klemm1_vent1_artnr, zub1.fuesse500mm_artnr  "
                       "FROM velgo_lv_geraet g, velgo_lv_zub zub1  WHERE g.bez='" +
                       unit + "' AND g.artnr=zub1.artnr order by zub1.artnr");
    // The next query takes its article numbers from zub[0], so the test has to stop here if there
    // is no such row.
    ASSERT_EQ(zub.size(), 1u);
    // Three rows come back only if the three columns name three different articles and each has a
    // price. A NULL column would arrive as the marker text of rows(), match no article and lower
    // the count.
    EXPECT_EQ(
        catalogue.count("SELECT p.Brutto_euro as Preis, p.artnr FROM velgo_preise P WHERE p.artnr in ('" +
                        zub[0][0] + "', '" + zub[0][1] + "', '" + zub[0][2] + "') Order By p.artnr"),
        3);
    // langid 5 picks one text per accessory; without it the list would repeat each accessory once
    // per language.
    EXPECT_GT(
        catalogue.count("SELECT za.artnr,za.bez,za.zugeh, za.el_spannung,za.el_leistung,za.el_stromstaerke, "
                        "za.anzahl, za.inhalt, za.sprache_id, s.bez, p.brutto_euro,  Proko_LG1, Proko_LG2, "
                        "Proko_LG3, Proko_LG5, Proko_Lager, Kennzeichen FROM velgo_lv_zub_allgemein za, "
                        "velgo_sprache s, velgo_preise p WHERE za.sprache_id=s.id and p.artnr=za.artnr and "
                        "s.langid=5 order by s.zugeh, s.sortid"),
        0);
    // The mode is compared twice: the unit must run in Dreieck, and the first speed of the
    // variant's fan must have the same mode. A variant with another first mode is not offered. bez
    // 1 is the standard fan and is left out.
    EXPECT_GT(catalogue.count(
                  "Select velgo_lv_var_vent.artnr_var, 1 as Anz, velgo_sprache.bez, velgo_lv_var_vent.bez, "
                  "p1.brutto_euro*1 as brutto_euro,  Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, "
                  "Proko_Lager, Kennzeichen From velgo_lv_geraet g, velgo_preise p1, "
                  "velgo_sprache,velgo_lv_var_vent, velgo_lk_vent Where velgo_lv_var_vent.bez<>1 and '" +
                  unit +
                  "' = g.bez and 'Dreieck' = g.betriebsart and 'Dreieck' =velgo_lk_vent.betr_dreh1 and "
                  "velgo_lk_vent.artnr=velgo_lv_var_vent.artnr_vent and "
                  "velgo_lv_var_vent.artnr_var=p1.artnr and g.artnr=velgo_lv_var_vent.artnr_grundgeraet and "
                  "velgo_sprache.bezid=velgo_lv_var_vent.bez and velgo_sprache.langid=1"),
              0);
    // The column preis of this table serves as a quantity: it is read as Anz and multiplied by the
    // article's price, so a preis of 2 at a price of 150 gives 300.
    EXPECT_GT(catalogue.count(
                  "Select velgo_lv_var_korrosion.artnr_var, velgo_lv_var_korrosion.preis as Anz, "
                  "velgo_sprache.bez, velgo_lv_var_korrosion.bez, "
                  "p1.brutto_euro*velgo_lv_var_korrosion.preis as brutto_euro From velgo_lv_geraet g, "
                  "velgo_preise p1, velgo_sprache,velgo_lv_var_korrosion Where '" +
                  unit +
                  "' = g.bez and 'Dreieck' = g.betriebsart and velgo_lv_var_korrosion.artnr_var=p1.artnr "
                  "and g.artnr=velgo_lv_var_korrosion.artnr_grundgeraet and "
                  "velgo_sprache.bezid=velgo_lv_var_korrosion.bez and velgo_sprache.langid=2"),
              0);
}

// Report reads by designation and circuit count.
TEST(CatalogueReports, ReportLookupsFindTheirRows) {
    const CatalogueFile catalogue;
    // LIKE without a wildcard ignores the case of ASCII letters in SQLite, so the lower-case text
    // finds QX E2-04B; with an equals sign it would not.
    EXPECT_EQ(catalogue.count(
                  "SELECT ARTNR_GRUND_LEISTUNG, ARTNR_GRUND_ABM, ARTNR, GEW_BRUTTO, GEW_NETTO, EUROVENT FROM "
                  "VELGO_LK_GERAET WHERE BEZ LIKE 'qx e2-04b'"),
              1);
    // The heater table is keyed by article number while the report starts from the designation, so
    // the powers are read through the unit. One row means one unit with one heater entry.
    EXPECT_EQ(catalogue.count(
                  "SELECT P_KOERPER, P_WANNE, P_GESAMT, SPANNUNG FROM VELGO_LK_ELABT, VELGO_LK_GERAET g "
                  "WHERE VELGO_LK_ELABT.ARTNR LIKE g.ARTNR AND g.BEZ LIKE 'QX E2-04B'"),
              1);
    // The circuit count x leads to the connection sizes. The query covers the variants that carry
    // no connection of their own, where ANSCHLUSS_EIN is NULL.
    EXPECT_GT(catalogue.count(
                  "SELECT s.x, a.ANS_CU_NIPPEL, a.ANS_V4A FROM velgo_lk_var_sole s, velgo_lk_ans_sole a "
                  "WHERE a.X LIKE s.x AND s.ANSCHLUSS_EIN IS NULL"),
              0);
    // LIKE compares the two counts as text, so they have to be stored in the same form: an integer
    // 4 and a real 4.0 would not match.
    EXPECT_GT(catalogue.count(
                  "SELECT p.x, a.ANS_EIN FROM velgo_lk_var_pumpe p, velgo_lk_ans_pumpe a WHERE a.X LIKE p.x"),
              0);
    // The pump-circulation report reads the corrosion materials by the unit's article.
    const auto pumpUnit = catalogue.rows("SELECT artnr FROM VELGO_LK_GERAET WHERE bez LIKE 'QXIE-N 2-01K'");
    // The article number is used in the next query, so the test stops here if the unit is missing
    // or found twice.
    ASSERT_EQ(pumpUnit.size(), 1u);
    // The condition on bez leaves one kind of corrosion protection, so a single row must come back
    // for the unit. This path goes through the unit's own article, unlike the pump search that
    // goes through the variant's article.
    EXPECT_EQ(catalogue.count(
                  "Select MAT_ROHR, MAT_LAM, MAT_GEH, Lack, '' as ANSCHLUSS_EIN, '' as ANSCHLUSS_AUS, '' as "
                  "ANSCHLUSS_EINHEIT  From VELGO_LK_Var_Korrosion WHERE ARTNR_GRUNDGERAET LIKE '" +
                  pumpUnit[0][0] + "' and BEZ LIKE '61'"),
              1);
    // Every brine and pump circuit count has its connection row; every dry-cooler connection its text.
    EXPECT_EQ(
        catalogue.count("SELECT s.x FROM velgo_lk_var_sole s LEFT JOIN velgo_lk_ans_sole a ON a.X = s.x "
                        "WHERE a.X IS NULL"),
        0);
    // The left join keeps the variants that find no connection row and shows them with NULL in
    // a.X, so the query lists exactly the gaps.
    EXPECT_EQ(
        catalogue.count("SELECT p.x FROM velgo_lk_var_pumpe p LEFT JOIN velgo_lk_ans_pumpe a ON a.X = p.x "
                        "WHERE a.X IS NULL"),
        0);
    // The data table also serves the condensers, which are filtered out by bez_id because only the
    // dry-cooler series need a row in this connection table.
    EXPECT_EQ(
        catalogue.count("SELECT d.artnr FROM velgo_lv_daten d JOIN velgo_lv_geraet g ON g.artnr=d.artnr "
                        "LEFT JOIN VELGO_LV_ANS_SOLE a ON a.ANS = d.ANSCHLUSS_EIN "
                        "WHERE g.bez_id IN ('GQV','GQH','CGQV') AND a.ANS IS NULL"),
        0);
    // The documents look the rated row's connection up by the nominal size (inch) the dry-cooler
    // rating returns: every size it can return has its text.
    for (const std::string inch : {"0.5", "0.75", "1", "1.25", "1.5", "2", "2.5", "3", "4"})
        EXPECT_EQ(catalogue.count("SELECT ANS FROM VELGO_LV_ANS_SOLE WHERE ANS = " + inch), 1) << inch;
}

// The spare-part window and sheets.
TEST(CatalogueSpareParts, WindowListsAndSheetQueriesReturnRows) {
    const CatalogueFile catalogue;
    // Two product families with aktuell JA and NEIN make four lists, and each must offer at least
    // one series to the customer role.
    for (const std::string produkt : {"LK", "LV"})
        for (const std::string aktuell : {"JA", "NEIN"})
            EXPECT_GT(catalogue.count("SELECT distinct(bez_id) FROM VELGO_E_Geraet where Produkt='" +
                                      produkt + "' and UCASE(aktuell) = '" + aktuell +
                                      "' and versionsverwaltung <10 order by bez_id"),
                      0)
                << produkt << " " << aktuell;
    // The fan-variant list of the series "QX.C" reads the series column QX.
    EXPECT_GE(catalogue.count(
                  "SELECT b.*,s.bez as bez , s.ctrId, s.SubCtrId FROM velgo_lk_bez b, velgo_sprache s "
                  "WHERE b.id =  s.bezid and s.langid=1 AND b.QX=1 AND b.ZUGEH IN (9999,10,20,1010,1020) "
                  "ORDER BY b.SORT_ID"),
              2);
    // The line breaks inside the text are plain white space to SQL. This window searches the
    // spare-part unit table, where a series can have a code of its own, such as QX.C where the
    // product search uses QX.
    EXPECT_GT(catalogue.count(
                  "SELECT g.bez, g.anz_vent \r\n FROM velgo_E_geraet as g \r\n Where g.Produkt = 'LK' AND "
                  "g.la_id in('B') AND  UCASE(g.el_abt)='JA' AND g.versionsverwaltung<10 AND bez_id = "
                  "'QX.C' AND g.anz_vent >-1 ORDER BY g.bez"),
              0);
    // The search of the LV family has no condition on fin class or electric defrost; here the fan
    // count is fixed at 4.
    EXPECT_GT(catalogue.count(
                  "SELECT g.bez, g.anz_vent \r\n FROM velgo_E_geraet as g \r\n Where g.Produkt = 'LV' AND "
                  "g.versionsverwaltung<10 AND bez_id = 'NQV' AND g.anz_vent =4 ORDER BY g.bez"),
              0);
    // With a fan variant chosen, the unit is found through the variant table of the product
    // search. This works only if both unit tables use the same article number for the same unit.
    // Exactly one row means that variant 10 is entered once for it.
    EXPECT_EQ(catalogue.count(
                  "SELECT g.bez, g.anz_vent \r\n FROM velgo_E_geraet as g , VELGO_LK_VAR_VENT as VAR_VENT, "
                  "Velgo_LK_BEZ as LK_BEZ \r\n Where g.Produkt = 'LK' AND g.la_id in('B') AND  "
                  "UCASE(g.el_abt)='NEIN' AND  G.ARTNR = VAR_VENT.ARTNR_GRUNDGERAET AND  VAR_VENT.bez = "
                  "LK_BEZ.ID AND  LK_BEZ.ID=10 AND g.versionsverwaltung <10 AND g.bez='QX 2-04B' AND "
                  "g.anz_vent >-1"),
              1);
    // The heater parts hang on ARTNR_GRUND_ELABT, a base article besides those for capacity and
    // for dimensions. Only units with electric defrost need it to lead to a row.
    EXPECT_EQ(catalogue.count(
                  "SELECT ger.ARTNR as artnr, ger.BEZ, E_Elabt.KOERPER_ANZ, E_Elabt.KOERPER_BEZ, "
                  "E_Elabt.WANNE_BEZ, E_Elabt.KOMPLABT_BEZ,E_Elabt.SKS_BEZ  FROM VELGO_E_GERAET AS ger, "
                  "VELGO_E_ELABT AS E_Elabt WHERE ger.ARTNR_GRUND_ELABT=E_Elabt.ARTNR AND ger.bez='QX "
                  "E2-04B'"),
              1);
    // Fan columns shared by the sheet for the standard fan and the one for a variant. They are
    // written with the aliases LK_Vent and E_Vent, so both queries must use these names; a
    // difference in case does not matter to SQLite.
    const std::string fanParts =
        "LK_Vent.TYPS_N_DREH1, LK_Vent.TYPS_N_DREH2, LK_Vent.TYPS_P_DREH1,LK_Vent.TYPS_P_DREH2, "
        "LK_Vent.TYPS_I_DREH1, LK_Vent.TYPS_I_DREH2,E_Vent.VENT_ARTNR, E_Vent.MOTOR_BEZ, "
        "E_Vent.MOTOR_ARTNR, E_Vent.FLUEGEL_BEZ, E_Vent.FLUEGEL_ARTNR, E_Vent.SCHUTZ_BEZ,"
        "E_Vent.SCHUTZ_ARTNR, E_Vent.SONST1_BEZ, E_Vent.SONST1_ARTNR, E_Vent.SONST2_BEZ, "
        "E_Vent.SONST2_ARTNR";
    // The standard sheet takes the fan from the unit row's ARTNR_VENT. That article has to exist
    // in both fan tables, as one gives the electrical data and the other the spare parts.
    EXPECT_EQ(catalogue.count(
                  "SELECT ger.ARTNR as artNR, ger.BEZ, E_Vent.VENT_BEZ, ger.ANZ_VENT, LK_Vent.SPANNUNG, "
                  "LK_Vent.SCHUTZART, LK_Vent.FL_DURCHM, " +
                  fanParts +
                  " FROM VELGO_E_GERAET AS ger, VELGO_E_VENT AS E_Vent,  VELGO_LK_VENT AS LK_Vent WHERE "
                  "ger.ARTNR_VENT=E_Vent.VENT_ARTNR And  ger.ARTNR_VENT=LK_Vent.ARTNR AND ger.bez='GQV "
                  "4-03D'"),
              1);
    // For a variant the fan comes from the variant row instead of the unit row. The two product
    // families keep their variants in different tables, so the table name is part of each case,
    // while the fan tables stay the same. One row per case means one fan and one text in language
    // 2.
    for (const auto& [table, unit, variant] :
         std::vector<std::tuple<std::string, std::string, int>>{{"VELGO_LK_VAR_VENT", "QX 2-04B", 10},
                                                                {"VELGO_LK_VAR_VENT", "QXI-F 3-03K", 40},
                                                                {"VELGO_LV_VAR_VENT", "CQV 4-03D", 11}})
        EXPECT_EQ(catalogue.count(
                      "SELECT ger.ARTNR as artNR, ger.BEZ, E_Vent.VENT_BEZ, SPRACH.BEZ as VAR_VENT_BEZ, "
                      "ger.ANZ_VENT, LK_Vent.SPANNUNG, LK_Vent.SCHUTZART, LK_Vent.FL_DURCHM," +
                      fanParts + "\r\n FROM velgo_E_geraet as ger ," + table +
                      " as VAR_VENT, Velgo_LK_BEZ as LK_BEZ ,VELGO_E_VENT As E_VENT, VELGO_LK_VENT As "
                      "LK_VENT, velgo_sprache SPRACH\r\n Where ger.ARTNR = VAR_VENT.ARTNR_GRUNDGERAET AND  "
                      "VAR_VENT.bez = LK_BEZ.ID AND LK_VENT.ArtNr = VAR_VENT.ARTNR_VENT And "
                      "E_VENT.VENT_ARTNR = VAR_VENT.ARTNR_VENT AND  LK_BEZ.ID= " +
                      std::to_string(variant) + " AND ger.bez='" + unit +
                      "' AND  SPRACH.bezid = LK_BEZ.id AND SPRACH.langid = 2"),
                  1)
            << unit;
    // Pictures are found through ARTNR_GRUND_ABM, the key the dimensions use, so the unit must
    // lead to exactly one picture row.
    EXPECT_EQ(catalogue.count(
                  "SELECT bild.Zeich_Vent as bildVent, bild.Zeich_elAbt as bildAbt, bild.Zeich_Gehaeuse as "
                  "bildGeh  FROM VELGO_E_GERAET AS ger, VELGO_E_BILDER AS bild Where bild.ArtNr = "
                  "ger.ARTNR_GRUND_ABM  And  ger.bez='JQ S15 3-03' "),
              1);
    // Lists the housing parts of one unit with their names in language 4. The text is joined on
    // BEZID and ZUGEH together, because a text of another group with the same number could slip in
    // on BEZID alone. The unit must have at least four parts.
    EXPECT_GE(catalogue.count(
                  "SELECT ger.ARTNR as artNr, ger.BEZ as BEZ, E_Geh.ARTNR as E_ARTNR,  KS.BEZ as E_BEZ, "
                  "E_Bez.ZUGEH FROM VELGO_E_GERAET AS ger, VELGO_E_GEHAEUSE AS E_Geh, VELGO_E_BEZ AS E_Bez , "
                  "Velgo_E_Sprache as KS Where ger.ARTNR_GRUND_ABM = E_Geh.ARTNR_GRUNDGERAET and  KS.BEZID "
                  "= E_Bez.ID  and KS.ZUGEH=E_Bez.ZUGEH and KS.LANGID = 4 and  E_Geh.BEZ_ID = E_Bez.Id and "
                  "ger.bez='YQH S12 2-02' "),
              4);
    // A single price is read by article number alone, so exactly one row is needed; a second one
    // would leave the price open.
    EXPECT_EQ(catalogue.count(" Select BRUTTO_EURO as Preis FROM VELGO_PREISE Where ARTNR = 'FL-350'"), 1);
    // Texts that are read by a fixed key within group 20000, here in language 5; a key with no hit
    // or with two fails.
    for (const std::string key : {"1000", "1010", "1020"})
        EXPECT_EQ(catalogue.count(
                      "SELECT BEZ From VELGO_E_SPRACHE WHERE LANGID = 5 and  ZUGEH=20000 AND BEZID LIKE '" +
                      key + "'"),
                  1)
            << key;
    // Translates a German word: KS2 finds the word, and KS1 reads the text with the same ID and
    // ZUGEH in language 4. One hit means that the word belongs to a single text. KS2 has no
    // language condition, so the text may not use the same word in a second language either, as
    // that would give two rows.
    for (const std::string german : {"Abtauheizstab", "Tropfwannenheizstab", "Abtauheizung komplett",
                                     "Befestigungssatz", "Betriebskondensator", "Anschlusskabel"})
        EXPECT_EQ(catalogue.count(
                      "SELECT KS1.BEZ From VELGO_E_Sprache as KS1, VELGO_E_Sprache as KS2 WHERE KS1.ID = "
                      "KS2.ID AND KS1.ZUGEH = KS2.ZUGEH AND  KS1.LANGID = 4 and  KS2.BEZ LIKE '" +
                      german + "'"),
                  1)
            << german;
}

// Start-up reads of the shared tables and the lists of the input panels.
TEST(CatalogueShared, StartUpReadsAndMediaLists) {
    const CatalogueFile catalogue;
    // 12 unit ids in 2 systems give 24 rows, which also rules out a double entry that a comparison
    // of id sets would not notice.
    EXPECT_EQ(
        catalogue.count("SELECT unitSystemID,unitID,unitShortCut,unitX,unitY,unitFormat,unitFunctionID FROM "
                        "VELGO_UNIT ORDER BY unitSystemID"),
        24);
    // Each of these ids is read by a query of its own, so each must exist exactly once.
    for (const int id : {9999, 19999, 29999, 39999, 49999})
        EXPECT_EQ(
            catalogue.count("Select BEZ from Velgo_Versionsverwaltung Where ID = " + std::to_string(id)), 1)
            << id;
    EXPECT_EQ(catalogue.rows("SELECT id,bez FROM VELGO_VERSIONSVERWALTUNG Where id=49999")[0][1],
              "velgo.ini");
    EXPECT_GT(catalogue.count("SELECT ANS,ANS_CU_NIPPEL,ANS_CU_NIPPEL_EINHEIT,ANS_V4A,ANS_V4A_EINHEIT FROM "
                              "VELGO_LV_ANS_SOLE ORDER BY ANS"),
              0);
    // One row of limits per variable: none would leave it without limits, and two would make them
    // ambiguous.
    for (const std::string variable : {"TS1", "TC", "TOH"})
        EXPECT_EQ(catalogue.count("SELECT * FROM VELGO_GRENZEN WHERE Variable = '" + variable + "'"), 1)
            << variable;
    // The names are in lower case here and in upper case in other tests; they mean the same
    // tables, because SQLite ignores the case of table names.
    for (const std::string table : {"velgo_lk_dx_gruppe", "velgo_lk_slk_gruppe", "velgo_lk_plk_gruppe",
                                    "velgo_lv_srk_gruppe", "velgo_lv_alv_gruppe"}) {
        // Reads the air inlet ranges of the groups, while the next query reads the names and codes
        // for the preselection; both must work on each of the five tables.
        EXPECT_GT(catalogue.count("SELECT id, tl_min, tl_max, bez_id FROM " + table + " ORDER BY bez_id"), 0)
            << table;
        EXPECT_GT(catalogue.count("Select bez, bez_id FROM " + table + " ORDER BY bez"), 0) << table;
    }
    // The media lists are drawn by flag, with one column per line. The bounds are minimum lengths,
    // so adding a medium does not break the test, while removing some can.
    EXPECT_GE(catalogue.count("Select BEZ, ID From VELGO_KAELTEMITTEL WHERE DX=1 order by id"), 8);
    // The brine lists also read the concentration range, min_konz and max_konz, so these columns
    // have to exist.
    EXPECT_GE(catalogue.count("Select BEZ, BEZ2, ID, min_konz, max_konz From VELGO_KAELTEMITTEL WHERE SRK=1"),
              5);
    EXPECT_GE(catalogue.count("Select BEZ, BEZ2, ID, min_konz, max_konz From VELGO_KAELTEMITTEL WHERE SLK=1"),
              5);
    EXPECT_GE(catalogue.count("Select BEZ, ID From VELGO_KAELTEMITTEL WHERE PLK=1"), 4);
    // The condenser list reads TOH as well; the content test requires it to be filled for these
    // media.
    EXPECT_GE(catalogue.count("Select BEZ, ID, TOH From VELGO_KAELTEMITTEL WHERE ALV=1"), 6);
    // Media that are looked up directly by ID, apart from the lists, and must be unique.
    for (const int id : {744, 717, 4041})
        EXPECT_EQ(catalogue.count("Select BEZ From VELGO_KAELTEMITTEL WHERE ID=" + std::to_string(id)), 1)
            << id;
    // Both label queries name the series columns one by one, so a missing column makes them throw,
    // while a language without any text makes them return nothing.
    for (int language = 1; language <= 5; ++language) {
        const std::string l = std::to_string(language);
        EXPECT_GT(catalogue.count(
                      "SELECT b.QX, b.QXIF as QX_IND, b.WJIF as WJ_IND, b.JXF, b.JXG, b.JXN, b.JQ_D, b.JW, "
                      "b.ZJ, b.VQ, b.QZ_D, b.JZ_C, b.JYNu, b.JYka, b.UXU, b.SORT_ID, b.id, b.zugeh, "
                      "s.bez,s.ctrid, s.subctrid FROM velgo_lk_bez b, velgo_sprache s WHERE b.id=s.bezid "
                      "and s.langid=" +
                      l + " ORDER BY b.SORT_ID"),
                  0);
        // Reads the columns of the dry-cooler and condenser series from the same label table that
        // serves the air coolers above, so a label row carries the marks of both families.
        EXPECT_GT(catalogue.count(
                      "SELECT b.CQV, b.CQH, b.GQV, b.GQH, b.YQH, b.YQV, b.CCQV, b.CJVK, b.CJHK, b.CJVR, "
                      "b.CJHR, b.CGQV, b.GJVK, b.GJHK, b.GJVR, b.GJHR, b.NQV, b.NQH, b.SORT_ID, b.id, "
                      "b.zugeh, s.bez,s.ctrid, s.subctrid FROM velgo_lk_bez b, velgo_sprache s WHERE "
                      "b.id=s.bezid and s.langid=" +
                      l + " ORDER BY b.SORT_ID"),
                  0);
    }
}

} // namespace
