/*
 * Reads three numbers from the current row and picks a text id by the parity of the tubes per
 * circuit.
 */
#include "selection/variants/ConnectionSide.h"

#include "core/db/RecordSet.h"
#include "core/model/NumberFormat.h"

#include <cmath>

double getRohreJeStrang(double RR, double RL, double X) {
    return RR * RL / X;
}

namespace {

std::optional<double> numberField(const RecordSet& rst, const char* name) {
    if (!rst.hasField(QLatin1String(name))) return std::nullopt;
    const QVariant v = rst.value(QLatin1String(name));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Infinity and NaN count as no number.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

} // namespace

std::optional<int16_t> getAnschlussSeite(const RecordSet& rst) {
    if (!rst.hasCurrent()) return std::nullopt;
    const auto rr = numberField(rst, "RR");
    const auto rl = numberField(rst, "RL");
    const auto x = numberField(rst, "x");
    if (!rr || !rl || !x || *x == 0) return std::nullopt;
    // RR 4, RL 12 and x 8 give 6, even, so 3063; x 16 gives 3, odd, so 3064.
    const auto tubes = frimo::toInt16(getRohreJeStrang(*rr, *rl, *x));
    if (!tubes) return std::nullopt;
    return frimo::IstGerade(*tubes) ? I_TxtEinseitig : I_TxtBeidseitig;
}
