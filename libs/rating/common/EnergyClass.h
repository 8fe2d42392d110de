#pragma once
// The energy class of a unit with fans: its capacity per kW of fan power, the same scale for
// every line that rates one.

#include <cmath>
#include <cstdint>

namespace rating {

/// No class: the unit has no fan power to refer its capacity to, or the capacity is not a number.
inline constexpr int16_t kNoEnergyClass = 0;

/// 'A' (65) above 110 kW per kW of fan power, 'B' from 70, 'C' from 45, 'D' from 30, 'E' below;
/// kNoEnergyClass when the fan power is not positive or the ratio is not finite ("A" would
/// praise a unit for a missing catalogue value, "E" would blame it for a failed rating).
inline int16_t EnergyClassOf(double capacity, float fanPower) {
    if (!(fanPower > 0) || !std::isfinite(fanPower)) return kNoEnergyClass;
    const double ratio = capacity / fanPower;
    if (!std::isfinite(ratio)) return kNoEnergyClass;
    if (ratio > 110) return 'A';
    if (ratio >= 70) return 'B';
    if (ratio >= 45) return 'C';
    if (ratio >= 30) return 'D';
    return 'E';
}

} // namespace rating
