/*
 * Turns one search's user filter into the condenser statement and its side data. GetSelect first
 * checks the inputs and may return early with a message id. It then collects the stock column, the
 * limits and the series, and feeds them to one ProductQueryBuilder before finishLineQuery closes
 * the statement. The smaller static methods compute single ingredients such as series codes, sound
 * bound and air volumes. The filter is only read here; applyFilterEffects writes the reported
 * values back as a separate step.
 */
#include "selection/alv/AlvQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "selection/common/LvQuery.h"
#include "selection/common/ProductQueryBuilder.h"

#include <cmath>
#include <stdexcept>

namespace {

using D = Cls_Definitions;
using frimo::ProductQueryBuilder;

constexpr double kSoundFactor = 1.35;
constexpr double kVlMinFactor = 0.9;
constexpr double kVlMaxFactor = 2.5;
// Stands in for an infinite VLmax before the factor is applied, so the bound in the statement
// becomes 999000 × 2.5 = 2497500.
constexpr double kNoUpperLimit = 999000;
/// Highest series index the picker's array holds.
constexpr int kSeriesSlots = 10;
/// A fan is accepted up to this many kelvin above its catalogue maximum temperature.
constexpr int kFanTempMargin = 3;

/// One slot of the device data as a number; 0 when empty or no number.
double deviceValue(const Cls_UserDataFilter& f, int index) {
    // QVariantList::value gives an invalid QVariant for an index past the end, so a short or
    // missing list also ends as 0 instead of failing.
    const QVariantList list = f.GeraeteDaten.toList();
    const std::optional<double> v = frimo::limitValue(list.value(index));
    return v.value_or(0.0);
}

/// The fan's temperature range against the condensing temperature.
QueryText fanTemperature(double tc) {
    // For tc = 45 a fan with temp_max 42 still passes, since 42 + 3 >= 45; one with 41 does not.
    // The text ends in "and", so another condition has to follow it.
    QueryText t;
    t.append(QStringLiteral("v1.temp_min<= ")).appendValue(tc).append(QStringLiteral(" and "));
    t.append(QStringLiteral("(v1.temp_max + ")).appendValue(kFanTempMargin).append(QStringLiteral(") >= "));
    t.appendValue(tc).append(QStringLiteral(" and "));
    return t;
}

} // namespace

bool AlvQuery::IstNH3Kreislauf(const Cls_UserDataFilter& f) {
    for (int16_t k = 1; k <= f.KreislaufAnz; ++k) {
        // The try sits inside the loop so that a circuit without a refrigerant does not end the
        // search; an ammonia circuit behind it is still found.
        try {
            if (f.getKaeltemittelAlv(k).toInt() == kAmmonia) return true;
        } catch (const std::out_of_range&) {
            // A circuit without a refrigerant is refused by the input checks; it is no ammonia.
        }
    }
    return false;
}

QString AlvQuery::TypNH3(const QString& code, bool nh3Series, bool ammonia) {
    // With ammonia CQV becomes NQV, while a YQ code becomes "###". The placeholder keeps the entry
    // in the list, so the search finds nothing for it instead of running without a series
    // condition.
    if (!ammonia) return code;
    return nh3Series ? QStringLiteral("N") + code.mid(1) : QStringLiteral("###");
}

QStringList AlvQuery::seriesCodes(const Cls_UserDataFilter& f) {
    // A copy of the picker's array: the replacements below never reach the filter.
    QStringList picker = f.VerdamferartPerlane.toStringList();
    // Guarantees that picker[0] exists for the preselection below; if it stays blank, the loop
    // skips it.
    if (picker.isEmpty()) picker.append(QString());
    // The preselected type overwrites the first entry; the codes at places 2, 4, 6 and 8 remain in
    // the search.
    if (f.sTypauswahl == QLatin1String("NQV") || f.sTypauswahl == QLatin1String("NQH"))
        picker[0] = f.sTypauswahl;
    const bool ammonia = IstNH3Kreislauf(f);
    QStringList codes;
    // Steps over the odd places, so at most five codes (0, 2, 4, 6, 8) are read, whatever else the
    // array holds.
    for (int i = 0; i < picker.size() && i < kSeriesSlots; i += 2) {
        QString code = picker[i].trimmed();
        if (code.isEmpty()) continue;
        if (code == QLatin1String("CQV") || code == QLatin1String("CQH"))
            code = TypNH3(code, true, ammonia);
        else if (code == QLatin1String("YQV") || code == QLatin1String("YQH"))
            code = TypNH3(code, false, ammonia);
        codes.append(code);
    }
    return codes;
}

int16_t AlvQuery::soundPowerBound(const Cls_UserDataFilter& f, AlvLwaMaxFn lwaMax) {
    double limit = 0;
    // In sound-power mode the entered limit is used directly; otherwise the pressure limit is
    // first converted to a sound power at a distance.
    if (f.ModLpaLwa() == D::i_Lwa) {
        limit = deviceValue(f, D::I_GerLwa);
    } else {
        const double lpa = deviceValue(f, D::I_GerLpa);
        const auto lpa16 = frimo::toInt16(lpa);
        // The LpA limit holds at its own distance (the profi panel's), where the rating checks
        // it; the sound page's distance is the one the documents print without a limit.
        const double limitDistance = deviceValue(f, D::I_GerEntfProfi);
        // deviceValue reports an empty field as 0, which is no usable distance, so the filter's
        // general sound distance takes over.
        const double distance = limitDistance > 0 ? limitDistance : f.Schallentf();
        limit = lwaMax != nullptr && lpa16 ? lwaMax(static_cast<float>(distance), *lpa16) : 0;
    }
    // The tolerance is added before scaling: limit 60 and tolerance 2 give 62 × 1.35 = 83.7,
    // rounded to 84. A result beyond 16 bits throws, because a wrapped number would silently
    // select the wrong units.
    const auto bound = frimo::toInt16((limit + f.SchallOben()) * kSoundFactor);
    if (!bound) throw std::out_of_range("the sound limit is outside the range of the catalogue");
    return *bound;
}

std::optional<std::pair<qint64, qint64>> AlvQuery::airVolumeBounds(const Cls_UserDataFilter& f,
                                                                   AlvVlMinLvFn vlMinLv) {
    const std::optional<double> air = frimo::parseLocaleNumber(f.Lufteintritt, frimo::Separators::system());
    if (!air) return std::nullopt;
    // Both start at 0 and keep that value when there is no library function, which makes both
    // bounds 0.
    float vlMin = 0;
    float vlMax = 0;
    if (vlMinLv != nullptr)
        vlMinLv(static_cast<float>(*air), static_cast<float>(f.VerdampfTemp),
                static_cast<float>(f.Kaelteleistung), static_cast<float>(1 - f.LeistungUnten() / 100),
                static_cast<float>(1 + f.LeistungOben() / 100), &vlMin, &vlMax);
    // Infinities have to be replaced before the casts below, as converting one to qint64 is
    // undefined. Example: 5000 and 7001 give 4500 and 17502, the latter from 17502.5 rounded to
    // the even neighbour.
    const double lower = std::isinf(vlMin) ? 0.0 : static_cast<double>(vlMin);
    const double upper = std::isinf(vlMax) ? kNoUpperLimit : static_cast<double>(vlMax);
    // Halves go to the even neighbour (the default rounding mode).
    return std::make_pair(static_cast<qint64>(std::nearbyint(lower * kVlMinFactor)),
                          static_cast<qint64>(std::nearbyint(upper * kVlMaxFactor)));
}

bool AlvQuery::nurEinButton(int16_t i_AuswahlId, int activeSeries, bool containerActive) {
    // An active container series lifts the refusal completely, however many other series are
    // chosen with it.
    return i_AuswahlId == D::I_PAuswahl && activeSeries > 1 && !containerActive;
}

AlvQueryResult AlvQuery::GetSelect(const AlvQueryInput& input) {
    // The filter pointer is dereferenced unchecked; callers must set it.
    const Cls_UserDataFilter& f = *input.filter;
    AlvQueryResult result;
    QVariantList series;
    const bool profi = input.profiClauses();
    // On refusal the result goes back as it stands at that point, without any statement being
    // built.
    if (!frimo::lvSearchInputs(seriesCodes(f), f, profi, series, result)) return result;
    // Evaluated even when b_NoCheckQ later drops the window, so an unreadable air inlet
    // temperature stops every search.
    const auto bounds = airVolumeBounds(f, input.vlMinLv);
    if (!bounds) {
        result.i_MsgId = I_MsgLufteintrittUngueltig;
        return result;
    }

    // Stock only for the plain fan on one circuit; a variant or a circuit kit is never in stock.
    const QString fanText = f.Ventilator.trimmed();
    // Both branches produce a column named lager, so the column list keeps its shape with or
    // without stock.
    QueryText stock;
    if ((fanText == QLatin1String("1") || fanText == QLatin1String("10010")) && f.KreislaufAnz <= 1)
        stock.append(QStringLiteral("g.lager as lager, "));
    else
        stock.appendValue(QString()).append(QStringLiteral(" as lager, "));

    QueryText limits;
    // b_NoCheckQ drops the sound limit here and the air-volume window further down;
    // i_LWARestriction then stays 0. The comparison is strict: with a bound of 84 a unit of 84 is
    // out.
    if (!f.b_NoCheckQ) {
        result.i_LWARestriction = soundPowerBound(f, input.lwaMax);
        limits.append(QStringLiteral("g.LwA < ")).appendValue(static_cast<int>(result.i_LWARestriction));
        limits.append(QStringLiteral(" and "));
    }
    // Reads the picker's own codes, not the list from seriesCodes, so the ammonia replacements
    // play no part in this test.
    const QStringList active = frimo::activeCodes(f.VerdamferartPerlane);
    if (active.contains(QStringLiteral("CCQV")) || active.contains(QStringLiteral("CNQV")))
        limits.append(QStringLiteral("abm.mass_t<"))
            .appendValue(I_ContainerMaxTiefe)
            .append(QStringLiteral(" and "));

    ProductQueryBuilder q;
    frimo::startLvQuery(q, input.WertDestID, stock, limits, series);

    // A fan text that is no number becomes 0.
    const int32_t fan = fanText.toInt();
    const QueryText temperature = fanTemperature(f.VerdampfTemp);
    // While a preselected type is searched the plain fan's temperature range does not count.
    const bool variant = frimo::addLvFan(q, fan, input.i_spracheflag,
                                         f.b_TypAuswahlAlv ? QueryText() : temperature, temperature);
    result.va_QKorr[0] = variant;

    if (profi) {
        q.addMinimumData(f.GeraeteDaten, frimo::kLvTables);
        q.addMaximumDimensions(f.GehaeuseAbm, frimo::kLvTables);
        // The returned numbers are positions in va_QKorr; those outside its five places are
        // ignored.
        for (const int flag :
             q.addAccessories(f, fan, frimo::AirFilterVolume::Vl, frimo::AccessoryLine::DryCooler))
            if (flag >= 0 && flag < static_cast<int>(result.va_QKorr.size())) result.va_QKorr[flag] = true;
    }

    // Several circuits: the circuit kit of the unit, (circuits − 1) times.
    if (f.KreislaufAnz > 1) {
        // The kit is priced once for each circuit beyond the first: three circuits pass the factor
        // "2".
        q.s_From.append(QStringLiteral("velgo_lv_zub, "));
        q.addPrice(q.nextPriceAlias() + QStringLiteral(".artnr=velgo_lv_zub.kreislauf_Artnr and ") +
                       QStringLiteral("g.artnr=velgo_lv_zub.Artnr and "),
                   QString::number(f.KreislaufAnz - 1));
    }

    // Stays empty under b_NoCheckQ. Otherwise both ends are inclusive, unlike the strict sound
    // limit.
    QueryText window;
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
        // The bounds are shown as plain digits, whereas the factors follow the system's number
        // format.
        result.airVolume = AlvQueryResult::AirVolume{
            QString::number(bounds->first), QString::number(bounds->second),
            frimo::formatGeneral(kVlMinFactor, seps), frimo::formatGeneral(kVlMaxFactor, seps)};
    }
    frimo::finishLineQuery(q, input, D::I_VFL, result, window, false);
    result.b_LetLagerEmpty = q.b_LetLagerEmpty;
    SearchRequest& r = result.request;
    QVariantList flags;
    // Order matters: a flag's place in this list is its number in va_QKorr.
    for (const bool flag : result.va_QKorr)
        flags.append(flag);
    r.va_QKorr = flags;
    r.b_LetLagerEmpty = result.b_LetLagerEmpty;
    r.Calc_Id = input.i_BerechArt;
    return result;
}

void AlvQuery::applyFilterEffects(const AlvQueryResult& result, Cls_UserDataFilter& filter) {
    // Written even when it is 0, so a search without a sound limit clears the bound of the
    // previous one.
    filter.i_LWARestriction = result.i_LWARestriction;
    // Without a window the filter keeps the four display texts it already had.
    if (!result.airVolume) return;
    filter.pVLMinMalFakt = result.airVolume->pVLMinMalFakt;
    filter.pVLMaxMalFakt = result.airVolume->pVLMaxMalFakt;
    filter.pVLMinFakt = result.airVolume->pVLMinFakt;
    filter.pVLMaxFakt = result.airVolume->pVLMaxFakt;
}
