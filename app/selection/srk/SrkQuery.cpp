/*
 * Turns the user filter into a search request for articles whose air volume suits the duty.
 * GetSelect resolves the series, derives the air volume bounds and then adds the basis, fan,
 * optional equipment clauses and the volume window to one builder. If the series or the air inlet
 * cannot be used, it returns early without a query. GetSelect only reads the filter; the bounds it
 * used travel in the result, and applyFilterEffects copies them into the filter afterwards.
 */
#include "selection/srk/SrkQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "selection/common/LvQuery.h"
#include "selection/common/ProductQueryBuilder.h"

#include <cmath>

namespace {

using D = Cls_Definitions;
using frimo::ProductQueryBuilder;

// Codes of the brine air coolers that a shared filter may still hold.
const frimo::SeriesMapping kSrkSeries[] = {
    {"QXI", false, {"QXIG", nullptr, nullptr}},
    {"WJ", false, {"WJIG", nullptr, nullptr}},
};

// The two factors widen the computed range before it is compared with the articles' air volume.
constexpr double kVlMinFactor = 0.9;
constexpr float kVlMaxFactor = 6.0f;
// Stands in for an infinite upper volume, since infinity cannot be converted to the integer bound;
// it is still multiplied by the upper factor.
constexpr double kNoUpperLimit = 999000;

// The container condition ends in "and" because further conditions follow it, so it cannot stand
// last in the query.
void selectBasis(ProductQueryBuilder& q, int16_t WertDestID, bool cgqv, const QVariantList& series) {
    // The container series must stay below its transport depth; the other series chosen beside
    // it keep every depth.
    QueryText limits;
    if (cgqv)
        limits.append(QStringLiteral("(g.bez_id<>"))
            .appendValue(QStringLiteral("CGQV"))
            .append(QStringLiteral(" or abm.mass_t<"))
            .appendValue(SrkQuery::I_CGQVMaxTiefe)
            .append(QStringLiteral(") and "));
    frimo::startLvQuery(q, WertDestID, {}, limits, series);
    // The articles priced after the unit are p2, p3, ...
    q.skipPriceAlias();
}

} // namespace

QStringList SrkQuery::seriesCodes(const Cls_UserDataFilter& filter) {
    return frimo::mappedSeriesCodes(filter, kSrkSeries, false);
}

// Gives no bounds when the air inlet text is not a number; GetSelect turns that into a message.
std::optional<std::pair<qint64, qint64>> SrkQuery::airVolumeBounds(const Cls_UserDataFilter& f,
                                                                   VlMinLvFn vlMinLv) {
    const std::optional<double> air = frimo::parseLocaleNumber(f.Lufteintritt, frimo::Separators::system());
    if (!air) return std::nullopt;
    const float tL1 = static_cast<float>(*air);
    const float tS1 = static_cast<float>(f.TSoleEintritt);
    const float tS2 = static_cast<float>(f.TSoleAustritt);
    // The same filter value is a capacity or a flow, depending on the mode. A flow of 10 cooled
    // from 40 to 35 gives 5 × 11.6 = 58 as duty.
    const float q = static_cast<float>(f.Kaelteleistung);
    // In flow mode the duty is the brine's heat: flow × 1.16 per kelvin of its cooling.
    const float duty = f.ModeCalcStandard == D::I_CalcQo ? q : std::fabs(tS1 - tS2) * (q * 1.16f);
    // The user's percentages below and above the duty become factors around 1.
    const float fU = static_cast<float>(1 - f.LeistungUnten() / 100);
    const float fO = static_cast<float>(1 + f.LeistungOben() / 100);
    float vlMin = 0;
    float vlMax = 0;
    if (vlMinLv != nullptr) vlMinLv(tL1, tS1, duty, fU, fO, &vlMin, &vlMax);
    // An infinite lower volume means no lower bound, so it becomes 0.
    const double lowerVl = std::isinf(vlMin) ? 0.0 : static_cast<double>(vlMin);
    const float upperVl = std::isinf(vlMax) ? static_cast<float>(kNoUpperLimit) : vlMax;
    // Halves go to the even neighbour (the default rounding mode).
    const double lower = std::nearbyint(lowerVl * kVlMinFactor);
    // Volumes of 10000 and 20000 give bounds of 9000 and 120000.
    const float upper = std::nearbyint(upperVl * kVlMaxFactor);
    return std::make_pair(static_cast<qint64>(lower), static_cast<qint64>(upper));
}

SrkQueryResult SrkQuery::GetSelect(const SrkQueryInput& input) {
    const Cls_UserDataFilter& f = *input.filter;
    SrkQueryResult result;
    QVariantList series;
    const bool profi = input.profiClauses();
    if (!frimo::lvSearchInputs(seriesCodes(f), f, profi, series, result)) return result;
    // Computed even if the window is switched off below, so an unreadable air inlet ends the
    // search either way.
    const auto bounds = airVolumeBounds(f, input.vlMinLv);
    if (!bounds) {
        result.i_MsgId = I_MsgLufteintrittUngueltig;
        return result;
    }

    ProductQueryBuilder q;
    selectBasis(q, input.WertDestID,
                frimo::activeCodes(f.VerdamferartPerlane).contains(QStringLiteral("CGQV")), series);
    // Text that is not a whole number gives fan 0.
    const int32_t fan = f.Ventilator.trimmed().toInt();
    const bool twoModes = frimo::addLvFan(q, fan, input.i_spracheflag);
    if (profi) {
        q.addMinimumData(f.GeraeteDaten, frimo::kLvTables);
        q.addMaximumDimensions(f.GehaeuseAbm, frimo::kLvTables);
        q.addAccessories(f, fan, frimo::AirFilterVolume::Vl, frimo::AccessoryLine::DryCooler);
    }

    QueryText window;
    // Without the check the result carries no air volume, and applyFilterEffects then leaves the
    // filter alone.
    if (!f.b_NoCheckQ) {
        QueryText bounded;
        bounded.append(QStringLiteral(" g.vl >= "))
            .appendValue(bounds->first)
            .append(QStringLiteral(" and "))
            .append(QStringLiteral(" g.vl <= "))
            .appendValue(bounds->second)
            .append(QStringLiteral(" and "));
        window.appendMarked(kQueryTagAirVolumeWindow, bounded);
        const frimo::Separators seps = frimo::Separators::system();
        // The upper factor is written out as text here and must be changed together with
        // kVlMaxFactor.
        result.airVolume =
            SrkQueryResult::AirVolume{QString::number(bounds->first), QString::number(bounds->second),
                                      frimo::formatGeneral(kVlMinFactor, seps), QStringLiteral("6")};
    }
    frimo::finishLineQuery(q, input, D::I_RKL, result, window);
    SearchRequest& r = result.request;
    r.va_QKorr = twoModes;
    if (input.mode == LineQueryInput::Mode::OneUnit) r.Calc_Id = input.i_ModeCalc;
    return result;
}

void SrkQuery::applyFilterEffects(const SrkQueryResult& result, Cls_UserDataFilter& filter) {
    // A search without a window keeps whatever bounds the filter already holds.
    if (!result.airVolume) return;
    filter.pVLMinMalFakt = result.airVolume->pVLMinMalFakt;
    filter.pVLMaxMalFakt = result.airVolume->pVLMaxMalFakt;
    filter.pVLMinFakt = result.airVolume->pVLMinFakt;
    filter.pVLMaxFakt = result.airVolume->pVLMaxFakt;
}
