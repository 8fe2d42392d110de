#pragma once
// The sound pressure level of a unit on a reflecting floor: its sound power spread over the
// box around it at the measuring distance, without the floor.

#include "rating/common/NumericGuards.h"

#include <cmath>
#include <cstdint>

namespace rating {

/// Measuring surface in m² of a unit of width × height × depth (mm) at `distance` (m): two sides
/// of (width + 2 d)(height + d), two of (depth + 2 d)(height + d) and the top.
inline double MeasuringSurface(int32_t width, int32_t height, int32_t depth, double distance) {
    const double X = width / 1000.0 + 2 * distance;
    const double Y = height / 1000.0 + distance;
    const double Z = depth / 1000.0 + 2 * distance;
    return 2 * (X * Y + Y * Z) + Z * X;
}

/// LpA = LwA − 10 lg S, rounded half up and truncated; false (LpA untouched) when the surface
/// has no size or the level no 16-bit value.
inline bool SoundPressureAt(int32_t width, int32_t height, int32_t depth, double distance, int16_t LwA,
                            int16_t& LpA) {
    const double S = MeasuringSurface(width, height, depth, distance);
    if (!(S > 0)) return false;
    return truncateTo(LwA - 10 * std::log10(S) + 0.5, LpA);
}

} // namespace rating
