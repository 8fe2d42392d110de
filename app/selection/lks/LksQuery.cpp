#include "selection/lks/LksQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/ProductQueryBuilder.h"

QStringList LksQuery::seriesCodes(const Cls_UserDataFilter& filter) {
    QStringList list;
    for (const QString& code : frimo::activeCodes(filter.VerdamferartPerlane)) {
        if (code == QLatin1String("QXI"))
            list.append(QStringLiteral("QXIG"));
        else if (code == QLatin1String("WJ"))
            list.append(QStringLiteral("WJIG"));
        else if (code.startsWith(QLatin1String("JX")))
            list << QStringLiteral("JX") << QStringLiteral("JXG");
        else
            list.append(code);
    }
    list += frimo::activeCodes(filter.VerdamferartZyr);
    return list;
}

LksQueryResult LksQuery::GetSelect(const LksQueryInput& input) {
    const Cls_UserDataFilter& f = *input.filter;
    LksQueryResult result;
    // The variants dialog takes over every option chosen for the unit, also in the standard
    // selection.
    const bool profi =
        input.mode == LksQueryInput::Mode::Marker || input.i_AuswahlId == Cls_Definitions::I_PAuswahl;

    QVariantList series;
    for (const QString& code : seriesCodes(f))
        series.append(code);
    QVariantList fins;
    for (const QString& code : frimo::activeCodes(f.Lamellenart))
        fins.append(code);
    // An empty IN list is no query: the search is refused with the message of the pickers.
    if (series.isEmpty() || fins.isEmpty()) {
        result.i_MsgId = I_MsgKeinButton;
        return result;
    }

    frimo::ProductQueryBuilder q;
    // The brine variant's price is a column of its own, outside the price sum.
    q.addSeparatePriceRow(QStringLiteral("velgo_lk_var_sole.artnr_var=p1.artnr and "));
    q.s_Select
        .append(QStringLiteral("SELECT g.bez,g.bez_id,g.la_id,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,"))
        .append(
            QStringLiteral("velgo_lk_wt.pakete,velgo_lk_wt.rohrsystem,velgo_lk_wt.la_tat,velgo_lk_wt.rr,"))
        .append(QStringLiteral("velgo_lk_wt.rl,velgo_lk_wt.li, "))
        .append(QStringLiteral("velgo_lk_daten.blas, abm.mass_h, abm.mass_b, abm.mass_t, bld.zeich_schema, "))
        .append(QStringLiteral("velgo_lk_var_sole.artnr_var, p1.brutto_euro, "))
        .append(
            QStringLiteral("p1.Proko_LG1 as Var_Proko_LG1, p1.Proko_LG2 as Var_Proko_LG2, p1.Proko_LG3 as "
                           "Var_Proko_LG3, p1.Proko_LG5 as Var_Proko_LG5,"))
        .append(
            QStringLiteral("velgo_lk_var_sole.x, velgo_lk_var_sole.x_optimum, velgo_lk_material.mat_rohr, "));
    q.s_From.append(QStringLiteral("FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, "))
        .append(QStringLiteral("velgo_lk_abm abm, velgo_lk_bilder bld, velgo_lk_var_sole, "))
        .append(QStringLiteral("velgo_lk_material, "));
    q.s_Where.append(QStringLiteral("WHERE g.versionsverwaltung<"))
        .appendValue(static_cast<int>(input.WertDestID))
        .append(QStringLiteral(" and abm.artnr=g.artnr_grund_abm and "))
        .append(QStringLiteral("bld.artnr=g.artnr_grund_abm and "));
    q.appendInList(QStringLiteral("bez_id"), series);
    q.s_Where.append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_daten.artnr and "))
        .append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_wt.artnr and "))
        .append(QStringLiteral("g.artnr=velgo_lk_var_sole.artnr_grundgeraet and "))
        .append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_material.artnr and "));
    q.appendInList(QStringLiteral("g.la_id"), fins);

    // Defrost: electric defrost is a unit of its own; a hot-gas variant is priced, and only
    // the programmed ones serve brine units.
    static constexpr int16_t kElectric = 590;
    static constexpr int16_t kNoDefrost = 2;
    if (f.Abtauung == kElectric || f.Abtauung == kNoDefrost)
        q.s_Where.append(QStringLiteral("UCASE(g.el_abt)="))
            .appendValue(f.Abtauung == kElectric ? QStringLiteral("JA") : QStringLiteral("NEIN"))
            .append(QStringLiteral(" and "));
    else
        q.addHotGasVariant(f.Abtauung, true);

    const int32_t fanChoice = f.Ventilator.trimmed().toInt();
    q.addFanVariant(fanChoice, frimo::usesOwnFanRow(fanChoice, f.VerdamferartZyr));
    if (f.Korrosion != 1) q.addCorrosionVariant(f.Korrosion);

    if (profi)
        result.SchallArtProfi =
            q.addProfiClauses(f, fanChoice, frimo::AirFilterVolume::LvAsVl).SchallArtProfi;
    q.finish(f.s_TypBezVorgabe.trimmed());

    switch (input.mode) {
    case LksQueryInput::Mode::Search:
        q.s_Where.append(QStringLiteral(" ORDER BY g.bez"));
        break;
    case LksQueryInput::Mode::OneUnit:
        q.s_Where.append(QStringLiteral(" and g.bez=")).appendValue(input.designation);
        break;
    case LksQueryInput::Mode::Marker:
        break;
    }

    SearchRequest& r = result.request;
    r.deviceType = Cls_Definitions::I_LKS;
    r.s_Select = q.s_Select;
    r.s_From = q.s_From;
    r.s_Where = q.s_Where;
    if (input.PreisFaktorAll) r.v_Where_muss = *input.PreisFaktorAll;
    r.Calc_Id = input.i_ModeCalcStandard;
    // The fan's speed factors are always in the select list.
    r.va_QKorr = true;
    return result;
}

void LksQuery::applyFilterEffects(const LksQueryResult& result, Cls_UserDataFilter& filter) {
    frimo::applyQueryFilterEffects(result.SchallArtProfi, filter);
}
