/*
 * Supplies ready filters for the pump-circulation search and a table of variations on them.
 * Everything starts from ammonia(): ammoniaDuty() adds temperatures, capacity and tolerances to
 * it, and each table entry has a function that changes such a filter in place. A user takes a
 * fresh ammonia() for every entry, applies the change and builds the statement with the entry's
 * selection kind; reusing a filter would mix the options of several cases. The expected texts
 * depend on the base filter too, so a change to ammonia() can break any entry.
 */
#pragma once
// The filters of the pump-circulation query cases: the duty of the ammonia search and a table of
// changes to it, each with the clauses the statement holds and must not hold. The query tests
// check the text; the catalogue tests run each statement on the demo catalogue.

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/lkr/DxFilters.h"

#include <functional>
#include <string>
#include <vector>

namespace plkcases {

using dxfilters::codes;

/// R717, QXI, fin classes B, K and L, no defrost, the standard fan, no corrosion protection.
inline Cls_UserDataFilter ammonia() {
    // Whatever is not set here comes from dxfilters::standard, so a change there reaches every
    // pump case.
    Cls_UserDataFilter f = dxfilters::standard(codes({"QXI"}), QStringList(), codes({"B", "K", "L"}));
    f.Kaeltemittel = 717;
    return f;
}

/// The ammonia duty of the demo catalogue: R717, evaporating -32 °C, air inlet -25 °C, 20 kW
/// within 30 %, QXI and WJ, fin classes B, K and L.
inline Cls_UserDataFilter ammoniaDuty() {
    Cls_UserDataFilter f = ammonia();
    // This replaces the list from ammonia() instead of adding to it, so QXI has to be named again.
    f.VerdamferartPerlane = codes({"QXI", "WJ"});
    f.Lufteintritt = "-25";
    // With air entering at -25 °C this leaves 7 K between air and evaporation.
    f.VerdampfTemp = -32;
    f.Umwaelzfaktor = 4;
    f.Feuchte = 85;
    f.Kaelteleistung = 20;
    f.Berechnungsart = Cls_Definitions::I_CalcQo;
    // Percentages of the 20 kW: 30 up and 30 down accept 14 to 26 kW.
    f.setLeistungOben(30);
    f.setLeistungUnten(30);
    f.setDruckverlustMax(1);
    f.setSchallentf(3);
    return f;
}

// One variation and what it does to the statement. The texts are matched as written, so double
// blanks and trailing commas in them count. An empty list checks nothing.
struct ClauseCase {
    const char* name;
    std::function<void(Cls_UserDataFilter&)> setup;
    // The selection kind matters to the result: the last entry sets every profi criterion under
    // I_SAuswahl and expects no trace of them.
    int16_t auswahl;
    /// Texts the statement (values written in) holds, and texts it must not hold.
    std::vector<std::string> has;
    std::vector<std::string> hasNot;
};

/// The filters of the query cases, each with the clauses it adds and must not add.
inline const std::vector<ClauseCase>& clauseCases() {
    const int16_t S = Cls_Definitions::I_SAuswahl;
    const int16_t P = Cls_Definitions::I_PAuswahl;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ClauseCase> cases = {
        {"R404A asks for the standard pump variant",
         [](Cls_UserDataFilter& f) { f.Kaeltemittel = 4041; },
         S,
         {"velgo_lk_var_pumpe.bez=340 and "},
         {"bez=320"}},
        {"electric defrost: no hot-gas table",
         [](Cls_UserDataFilter& f) { f.Abtauung = 590; },
         S,
         {"UCASE(g.el_abt)='JA' and "},
         {"heissgas", "'NEIN'"}},
        {"hot gas priced p2, then a priced fan p3",
         [](Cls_UserDataFilter& f) {
             // Price aliases are numbered in the order the options are added: p0 is the unit, p1
             // the pump variant, p2 hot gas, p3 the fan. Summe holds p0, p2 and p3 but not p1,
             // whose price is added later when the rows are read.
             f.Abtauung = 610;
             f.Ventilator = "10";
         },
         S,
         {"velgo_lk_var_heissgas.artnr_var, ", "UCASE(g.el_abt)='NEIN' and ",
          "g.Artnr = velgo_lk_var_heissgas.artnr_grundgeraet and velgo_lk_var_heissgas.bez = 610 and ",
          "p0.brutto_euro  + p2.brutto_euro  + p3.brutto_euro  as Summe, ",
          "velgo_lk_var_pumpe.artnr_var=p1.artnr and p2.artnr=velgo_lk_var_heissgas.artnr_var and "
          "p3.artnr=velgo_lk_var_vent.artnr_var ORDER BY g.bez"},
         {"Progr"}},
        {"standard fan with JZ: the unit's own fan",
         [](Cls_UserDataFilter& f) {
             // The standard fan is joined through the unit's own data and carries no price, hence
             // no p2 at all.
             f.VerdamferartZyr = codes({"QZ", "JZ"});
         },
         S,
         {"velgo_lk_daten.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 1 and "},
         {"velgo_lk_var_vent.artnr_vent=v1.artnr", "p2"}},
        {"another fan with JZ: the variant's fan",
         [](Cls_UserDataFilter& f) {
             // The counterpart to the case above: once another fan is chosen, the join must run
             // through the fan variant, or the unit's own fan data would be read.
             f.VerdamferartZyr = codes({"JZ"});
             f.Ventilator = "10";
         },
         S,
         {"velgo_lk_var_vent.artnr_vent=v1.artnr and velgo_lk_var_vent.bez = 10 and "},
         {"velgo_lk_daten.artnr_vent"}},
        {"corrosion protection on the pump variant",
         [](Cls_UserDataFilter& f) { f.Korrosion = 61; },
         S,
         {"velgo_lk_var_korrosion.leistungs_aend, ", "velgo_lk_vent v1, velgo_lk_var_korrosion, ",
          "g.Artnr = velgo_lk_var_pumpe.artnr_grundgeraet and "
          "velgo_lk_var_pumpe.artnr_var=velgo_lk_var_korrosion.artnr_grundgeraet and  "
          "velgo_lk_var_korrosion.bez = 61 and ",
          "p2.artnr=velgo_lk_var_korrosion.artnr_var"},
         {"g.Artnr = velgo_lk_var_korrosion.artnr_grundgeraet"}},
        {"two housings g1 and g2, each priced with the next alias",
         [](Cls_UserDataFilter& f) {
             // The empty middle entry is passed over without using up an alias: 200 becomes g1
             // with price p2, and 220 becomes g2 with p3, not g3.
             f.Gehaeuse = QVariantList{200, QVariant(), 220};
         },
         P,
         {"velgo_lk_var_gehaeuse g1, velgo_lk_var_gehaeuse g2, ",
          "g.artnr = g1.artnr_grundgeraet and g1.bez=200 and ",
          "g.artnr = g2.artnr_grundgeraet and g2.bez=220 and ",
          "g1.artnr_var=p2.artnr and g2.artnr_var=p3.artnr"},
         {}},
        {"a sound pressure limit alone adds no condition",
         [](Cls_UserDataFilter& f) {
             // The bare "45" catches the limit under whatever column it might appear, so no other
             // part of the base statement may contain these digits.
             f.GeraeteDaten = QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), 5.0, 45.0};
         },
         P,
         {},
         {"anz_vent >=", "VL>=", "velgo_lk_wt.a >=", "Blas>=", "45"}},
        {"only a maximum depth",
         [](Cls_UserDataFilter& f) {
             // One limit is enough to bring in the dimension table, while the two unset ones must
             // not leave a comparison behind.
             f.GehaeuseAbm = QVariantList{QVariant(), QVariant(), 800.0};
         },
         P,
         {"g.artnr_grund_abm=velgo_lk_abm.artnr and velgo_lk_abm.mass_t<=800 and ",
          "velgo_lk_vent v1, velgo_lk_abm, velgo_preise p0"},
         {"mass_b<=", "mass_h<="}},
        {"VUSK-EN with the V462 fan",
         [](Cls_UserDataFilter& f) {
             // The fan decides the columns, not the accessory code: 390 with fan 100 asks for
             // vuskenv462_bez = 400, and in the next case 400 with the standard fan asks for
             // vusken_bez = 390. The priced fan takes p2 here, which moves the accessory to p3;
             // with the standard fan it gets p2.
             f.Ventilator = "100";
             f.ZubehoerAbtauung = QVariantList{390};
         },
         P,
         {"z1.vuskenv462_bez = 400 and ", "z1.vusken_aend_leist, z1.vusken_aend_vl, ",
          "p3.brutto_euro * z1.vuskenv462_anz", "z1.vuskenv462_artnr=p3.artnr"},
         {"z1.vusken_bez"}},
        {"VUSK-EN with the standard fan",
         [](Cls_UserDataFilter& f) { f.ZubehoerAbtauung = QVariantList{400}; },
         P,
         {"z1.vusken_bez = 390 and ", "z1.vusken_artnr=p2.artnr", "velgo_lk_zub z1, ",
          "g.ARTNR_GRUND_ABM=z1.artnr and "},
         {"vuskenv462"}},
        {"heater 375: the coil and the additional heater",
         [](Cls_UserDataFilter& f) { f.Heizregister = "375"; },
         P,
         {"z1.heizregister_anz>=1 and z1.heiz_zusatz_anz>=1 and ",
          "p2.brutto_euro * z1.heizregister_anz   + p3.brutto_euro * z1.heiz_zusatz_anz   as Summe",
          "z1.heizregister_artnr=p2.artnr and z1.heiz_zusatz_artnr=p3.artnr"},
         {}},
        {"an air-side accessory at index 3 is ignored, the controller adds nothing",
         [](Cls_UserDataFilter& f) {
             // Only the fourth position is filled, so neither a filter column nor the accessory
             // table may appear.
             f.ZubehoerLuftseitig = QVariantList{QVariant(), QVariant(), QVariant(), 540};
             f.Regeler = "600";
         },
         P,
         {},
         {"luftfilter", "velgo_lk_zub", "600"}},
        {"the advanced criteria only in the profi selection",
         [](Cls_UserDataFilter& f) { dxfilters::fullProfi(f); },
         S,
         {},
         {"velgo_lk_var_gehaeuse", "velgo_lk_zub", "anz_vent >=", "mass_b<="}},
    };
    return cases;
}

} // namespace plkcases
