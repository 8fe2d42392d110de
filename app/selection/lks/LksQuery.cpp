/*
 * Builds the brine product query from the user's filter: series and fins first, then defrost, fan
 * and corrosion clauses, the optional professional clauses and the common ending. GetSelect leaves
 * the filter unchanged and reports side effects in its result; applyFilterEffects writes them
 * afterwards. input.filter must point to a filter, as it is dereferenced unchecked.
 */
#include "selection/lks/LksQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/ProductQueryBuilder.h"

namespace {

const frimo::SeriesMapping kBrineSeries[] = {
    {"QXI", false, {"QXIG"}},
    {"WJ", false, {"WJIG"}},
    {"JX", true, {"JX", "JXG"}},
};

const frimo::CircuitQueryBase kBrineBase{
    "velgo_lk_var_sole", "velgo_lk_daten.blas, abm.mass_h, abm.mass_b, abm.mass_t, bld.zeich_schema, ",
    "velgo_lk_var_sole.artnr_var",
    "velgo_lk_var_sole.x, velgo_lk_var_sole.x_optimum, velgo_lk_material.mat_rohr, "};

} // namespace

QStringList LksQuery::seriesCodes(const Cls_UserDataFilter& filter) {
    return frimo::mappedSeriesCodes(filter, kBrineSeries);
}

LksQueryResult LksQuery::GetSelect(const LksQueryInput& input) {
    const Cls_UserDataFilter& f = *input.filter;
    LksQueryResult result;
    QVariantList series;
    QVariantList fins;
    // Without usable series or fins no SQL is built; the result goes back as seriesAndFins left
    // it.
    if (!frimo::seriesAndFins(seriesCodes(f), f, series, fins, result)) return result;

    frimo::ProductQueryBuilder q;
    frimo::startCircuitQuery(q, kBrineBase, input.WertDestID, series);
    q.appendInList(QStringLiteral("g.la_id"), fins);

    // Defrost: electric defrost is a unit of its own; a hot-gas variant is priced, and only
    // the programmed ones serve brine units.
    static constexpr int16_t kElectric = 590;
    static constexpr int16_t kNoDefrost = 2;
    // 590 asks for "JA", 2 for "NEIN". The trailing " and " lets the next condition follow
    // directly.
    if (f.Abtauung == kElectric || f.Abtauung == kNoDefrost)
        q.s_Where.append(QStringLiteral("UCASE(g.el_abt)="))
            .appendValue(f.Abtauung == kElectric ? QStringLiteral("JA") : QStringLiteral("NEIN"))
            .append(QStringLiteral(" and "));
    else
        q.addHotGasVariant(f.Abtauung, true);

    // An empty or non-numeric text gives 0.
    const int32_t fanChoice = f.Ventilator.trimmed().toInt();
    q.addFanVariant(fanChoice, frimo::usesOwnFanRow(fanChoice, f.VerdamferartZyr));
    // Value 1 adds no corrosion clause, so the query is not narrowed by it.
    if (f.Korrosion != 1) q.addCorrosionVariant(f.Korrosion);

    if (input.profiClauses())
        result.SchallArtProfi =
            q.addProfiClauses(f, fanChoice, frimo::AirFilterVolume::LvAsVl).SchallArtProfi;
    frimo::finishLineQuery(q, input, Cls_Definitions::I_LKS, result);
    return result;
}

void LksQuery::applyFilterEffects(const LksQueryResult& result, Cls_UserDataFilter& filter) {
    frimo::applyQueryFilterEffects(result.SchallArtProfi, filter);
}
