#include "selection/plk/PlkQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/ProductQueryBuilder.h"

namespace {

// A pump-circulation picker code also asks for the brine sizes of its family.
const frimo::SeriesMapping kPumpSeries[] = {
    {"QXI", false, {"QXIN", "QXIG", nullptr}},
    {"WJ", false, {"WJIN", "WJIG", nullptr}},
    {"JX", true, {"JXN", "JXG", "JX"}},
};

constexpr int16_t kElectricDefrost = 590;
constexpr int16_t kNoDefrost = 2;

const frimo::CircuitQueryBase kPumpBase{
    "velgo_lk_var_pumpe", "abm.mass_h, abm.mass_b, abm.mass_t, velgo_lk_daten.blas, bld.zeich_schema, ",
    "velgo_lk_var_pumpe.artnr_var as varpumpe_artnr_var",
    "velgo_lk_var_pumpe.x,  velgo_lk_var_pumpe.x_optimum, velgo_lk_material.mat_rohr, "};

} // namespace

QStringList PlkQuery::seriesCodes(const Cls_UserDataFilter& filter) {
    return frimo::mappedSeriesCodes(filter, kPumpSeries);
}

LineQueryResult PlkQuery::GetSelect(const LineQueryInput& input) {
    const Cls_UserDataFilter& f = *input.filter;
    LineQueryResult result;
    QVariantList series;
    QVariantList fins;
    if (!frimo::seriesAndFins(seriesCodes(f), f, series, fins, result)) return result;

    frimo::ProductQueryBuilder q;
    frimo::startCircuitQuery(q, kPumpBase, input.WertDestID, series);

    // The pump variant the refrigerant asks for.
    q.s_Where.append(QStringLiteral("velgo_lk_var_pumpe.bez="))
        .appendValue(f.Kaeltemittel == I_R717 ? I_PumpeR717 : I_PumpeStandard)
        .append(QStringLiteral(" and "));
    q.appendInList(QStringLiteral("g.la_id"), fins);

    // Defrost: electric defrost is a unit of its own; a hot-gas variant hangs on a unit without.
    q.s_Where.append(QStringLiteral("UCASE(g.el_abt)="))
        .appendValue(f.Abtauung == kElectricDefrost ? QStringLiteral("JA") : QStringLiteral("NEIN"))
        .append(QStringLiteral(" and "));
    if (f.Abtauung != kElectricDefrost && f.Abtauung != kNoDefrost) q.addHotGasVariant(f.Abtauung);

    const int32_t fanChoice = f.Ventilator.trimmed().toInt();
    q.addFanVariant(fanChoice, frimo::usesOwnFanRow(fanChoice, f.VerdamferartZyr));
    // The corrosion protection of a pump-circulation unit is that of its pump variant.
    if (f.Korrosion != 1) q.addCorrosionOfVariant(QStringLiteral("velgo_lk_var_pumpe"), f.Korrosion);

    if (input.profiClauses())
        result.SchallArtProfi = q.addProfiClauses(f, fanChoice, frimo::AirFilterVolume::Vl).SchallArtProfi;
    frimo::finishLineQuery(q, input, Cls_Definitions::I_LKP, result);
    return result;
}

void PlkQuery::applyFilterEffects(const LineQueryResult& result, Cls_UserDataFilter& filter) {
    frimo::applyQueryFilterEffects(result.SchallArtProfi, filter);
}
