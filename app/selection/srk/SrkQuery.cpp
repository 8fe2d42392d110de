#include "selection/srk/SrkQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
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

const frimo::ProfiTables kDryCoolerTables{{"velgo_lv_daten.anz_vent >=", "g.VL>=", "velgo_lv_wt.a >= ", nullptr,
                                           nullptr, nullptr, nullptr},
                                          "velgo_lv_abm"};

constexpr double kVlMinFactor = 0.9;
constexpr float kVlMaxFactor = 6.0f;
constexpr double kNoUpperLimit = 999000;

void selectBasis(ProductQueryBuilder& q, int16_t WertDestID, bool cgqv, const QVariantList& series) {
    q.s_Select.append(QStringLiteral("SELECT g.bez,g.bez_id,g.artnr,g.vl,g.leistung,g.lwa as g_Lwa, "))
        .append(QStringLiteral("g.betriebsart as betriebsarthlp,velgo_lv_daten.anz_vent, velgo_lv_wt.x,"))
        .append(QStringLiteral("velgo_lv_wt.pakete,velgo_lv_wt.rohrsystem,velgo_lv_wt.rr,"))
        .append(QStringLiteral("velgo_lv_wt.rl,velgo_lv_wt.li, velgo_lv_wt.a, velgo_lv_wt.la, "))
        .append(QStringLiteral("abm.mass_h, abm.mass_b, abm.mass_t, velgo_lv_material.mat_rohr, bld.zeich_schema, "));
    q.s_From.append(QStringLiteral("FROM velgo_lv_geraet g, velgo_lv_wt, velgo_lv_abm abm,  "))
        .append(QStringLiteral("velgo_lv_material, velgo_lv_bilder bld,"))
        .append(QStringLiteral("velgo_lv_daten, "));
    q.s_Where.append(QStringLiteral("WHERE g.versionsverwaltung<"))
        .appendValue(static_cast<int>(WertDestID))
        .append(QStringLiteral(" and abm.artnr=g.artnr_grund_abm and "));
    // The container series must stay below its transport depth.
    if (cgqv) q.s_Where.append(QStringLiteral("abm.mass_t<")).appendValue(SrkQuery::I_CGQVMaxTiefe).append(QStringLiteral(" and "));
    q.s_Where.append(QStringLiteral("bld.artnr=g.artnr_grund_abm and "));
    q.appendInList(QStringLiteral("bez_id"), series);
    q.s_Where.append(QStringLiteral("g.artnr=velgo_lv_wt.artnr and "))
        .append(QStringLiteral("g.artnr=velgo_lv_material.artnr and "))
        .append(QStringLiteral("g.artnr=velgo_lv_daten.artnr and "));
    // The articles priced after the unit are p2, p3, ...
    q.skipPriceAlias();
}

/// The fan's operating modes; returns the two-mode flag.
bool selectBetriebsart(ProductQueryBuilder& q, int32_t fan, int16_t language) {
    if (fan == 1) {
        q.s_Select.append(QStringLiteral("velgo_sprache.bez as betriebsart_text, v1.temp_min, v1.temp_max, "))
            .appendValue(QStringLiteral("1"))
            .append(QStringLiteral(" as anz_dreh, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, "));
        q.s_From.append(QStringLiteral("velgo_sprache, velgo_lk_bez, "))
            .append(QStringLiteral("velgo_lv_var_vent, velgo_lk_vent v1, "));
        q.s_Where.append(QStringLiteral("g.betriebsart=velgo_lk_bez.bez and "))
            .append(QStringLiteral("velgo_lk_bez.id=velgo_sprache.bezid and "))
            .append(QStringLiteral("velgo_sprache.langid="))
            .appendValue(static_cast<int>(language))
            .append(QStringLiteral(" and "))
            .append(QStringLiteral("g.artnr=velgo_lv_var_vent.artnr_grundgeraet and "))
            .append(QStringLiteral("velgo_lv_var_vent.artnr_vent=v1.artnr and "))
            .append(QStringLiteral("velgo_lv_var_vent.bez = "))
            .appendValue(fan)
            .append(QStringLiteral(" and "));
        return false;
    }
    // Both mode texts come from velgo_sprache: they get names of their own. The fan's
    // temperature limits are selected once; the rating checks the air outlet against them.
    q.s_Select
        .append(QStringLiteral("s1.bez as betriebsart_text1, s2.bez as betriebsart_text2, v1.temp_min, v1.temp_max, "
                               "v1.anz_dreh, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, "))
        .append(QStringLiteral("v1.betr_dreh1 as BetriebsartHlpVar,"))
        .append(QStringLiteral("v1.typs_n_dreh1,"))
        .append(QStringLiteral("v1.lwa_dreh1+10* (log(velgo_lv_daten.anz_vent)/log(10)) as lwa, "))
        .append(QStringLiteral("v1.fakt_qO_dreh1, "))
        .append(QStringLiteral("v1.fakt_vl_dreh1, "))
        .append(QStringLiteral("v1.typs_n_dreh2,"))
        .append(QStringLiteral("v1.lwa_dreh2+10* (log(velgo_lv_daten.anz_vent)/log(10)) as lwa2, "))
        .append(QStringLiteral("v1.fakt_qO_dreh2, "))
        .append(QStringLiteral("v1.fakt_vl_dreh2, "));
    q.s_From.append(QStringLiteral("velgo_lv_var_vent, velgo_lk_vent v1, "))
        .append(QStringLiteral("velgo_sprache s1, velgo_sprache s2, "))
        .append(QStringLiteral("velgo_lk_bez bez1, velgo_lk_bez bez2, "));
    q.s_Where.append(QStringLiteral("g.artnr=velgo_lv_var_vent.artnr_grundgeraet and "))
        .append(QStringLiteral("velgo_lv_var_vent.artnr_vent=v1.artnr and "))
        .append(QStringLiteral("velgo_lv_var_vent.bez = "))
        .appendValue(fan)
        .append(QStringLiteral(" and "))
        .append(QStringLiteral("v1.betr_dreh1=bez1.bez and "))
        .append(QStringLiteral("v1.betr_dreh2=bez2.bez and "))
        .append(QStringLiteral("(g.betriebsart="))
        .appendValue(QStringLiteral("Dreieck"))
        .append(QStringLiteral(" or g.betriebsart like "))
        .appendValue(QStringLiteral("%Pa"))
        .append(QStringLiteral(") and "))
        .append(QStringLiteral("bez1.id=s1.bezid and "))
        .append(QStringLiteral("bez2.id=s2.bezid and "))
        .append(QStringLiteral("s1.langid="))
        .appendValue(static_cast<int>(language))
        .append(QStringLiteral(" and "))
        .append(QStringLiteral("s2.langid="))
        .appendValue(static_cast<int>(language))
        .append(QStringLiteral(" and "));
    q.addPrice(q.nextPriceAlias() + QStringLiteral(".artnr=velgo_lv_var_vent.artnr_var and "));
    return true;
}

/// True when a choice that the accessory rules read as a whole number is one (or is empty).
bool wholeNumberOrEmpty(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return true;
    bool ok = false;
    t.toInt(&ok);
    return ok;
}

} // namespace

QStringList SrkQuery::seriesCodes(const Cls_UserDataFilter& filter) {
    return frimo::mappedSeriesCodes(filter, kSrkSeries, false);
}

std::optional<std::pair<qint64, qint64>> SrkQuery::airVolumeBounds(const Cls_UserDataFilter& f, VlMinLvFn vlMinLv) {
    const std::optional<double> air = frimo::parseLocaleNumber(f.Lufteintritt, frimo::Separators::system());
    if (!air) return std::nullopt;
    const float tL1 = static_cast<float>(*air);
    const float tS1 = static_cast<float>(f.TSoleEintritt);
    const float tS2 = static_cast<float>(f.TSoleAustritt);
    const float q = static_cast<float>(f.Kaelteleistung);
    // In flow mode the duty is the brine's heat: flow × 1.16 per kelvin of its cooling.
    const float duty = f.ModeCalcStandard == D::I_CalcQo ? q : std::fabs(tS1 - tS2) * (q * 1.16f);
    const float fU = static_cast<float>(1 - f.LeistungUnten() / 100);
    const float fO = static_cast<float>(1 + f.LeistungOben() / 100);
    float vlMin = 0;
    float vlMax = 0;
    if (vlMinLv != nullptr) vlMinLv(tL1, tS1, duty, fU, fO, &vlMin, &vlMax);
    const double lowerVl = std::isinf(vlMin) ? 0.0 : static_cast<double>(vlMin);
    const float upperVl = std::isinf(vlMax) ? static_cast<float>(kNoUpperLimit) : vlMax;
    // Halves go to the even neighbour (the default rounding mode).
    const double lower = std::nearbyint(lowerVl * kVlMinFactor);
    const float upper = std::nearbyint(upperVl * kVlMaxFactor);
    return std::make_pair(static_cast<qint64>(lower), static_cast<qint64>(upper));
}

SrkQueryResult SrkQuery::GetSelect(const SrkQueryInput& input) {
    const Cls_UserDataFilter& f = *input.filter;
    SrkQueryResult result;
    QVariantList series;
    for (const QString& code : seriesCodes(f))
        series.append(code);
    // An empty IN list is no query: the search is refused with the message of the picker.
    if (series.isEmpty()) {
        result.i_MsgId = frimo::I_MsgKeinButton;
        return result;
    }
    const bool profi = input.profiClauses();
    if (profi && !(wholeNumberOrEmpty(f.Befestigung) && wholeNumberOrEmpty(f.Heizregister) &&
                   wholeNumberOrEmpty(f.ZubehoerKaeltetech) && wholeNumberOrEmpty(f.Regeler))) {
        result.i_MsgId = I_MsgZubehoerUngueltig;
        return result;
    }
    const auto bounds = airVolumeBounds(f, input.vlMinLv);
    if (!bounds) {
        result.i_MsgId = I_MsgLufteintrittUngueltig;
        return result;
    }

    ProductQueryBuilder q;
    selectBasis(q, input.WertDestID, frimo::activeCodes(f.VerdamferartPerlane).contains(QStringLiteral("CGQV")),
                series);
    const int32_t fan = f.Ventilator.trimmed().toInt();
    const bool twoModes = selectBetriebsart(q, fan, input.i_spracheflag);
    if (profi) {
        q.addMinimumData(f.GeraeteDaten, kDryCoolerTables);
        q.addMaximumDimensions(f.GehaeuseAbm, kDryCoolerTables);
        q.addAccessories(f, fan, frimo::AirFilterVolume::Vl, frimo::AccessoryLine::DryCooler);
    }

    QueryText window;
    if (!f.b_NoCheckQ) {
        window.append(QStringLiteral(" g.vl >= "))
            .appendValue(bounds->first)
            .append(QStringLiteral(" and "))
            .append(QStringLiteral(" g.vl <= "))
            .appendValue(bounds->second)
            .append(QStringLiteral(" and "));
        const frimo::Separators seps = frimo::Separators::system();
        result.airVolume = SrkQueryResult::AirVolume{QString::number(bounds->first), QString::number(bounds->second),
                                                     frimo::formatGeneral(kVlMinFactor, seps), QStringLiteral("6")};
    }
    frimo::finishLineQuery(q, input, D::I_RKL, result, window);
    SearchRequest& r = result.request;
    r.va_QKorr = twoModes;
    if (input.mode == LineQueryInput::Mode::OneUnit) r.Calc_Id = input.i_ModeCalc;
    return result;
}

void SrkQuery::applyFilterEffects(const SrkQueryResult& result, Cls_UserDataFilter& filter) {
    if (!result.airVolume) return;
    filter.pVLMinMalFakt = result.airVolume->pVLMinMalFakt;
    filter.pVLMaxMalFakt = result.airVolume->pVLMaxMalFakt;
    filter.pVLMinFakt = result.airVolume->pVLMinFakt;
    filter.pVLMaxFakt = result.airVolume->pVLMaxFakt;
}
