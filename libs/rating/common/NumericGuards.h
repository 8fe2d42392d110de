#pragma once
// Float-to-integer conversions of the rating routines. A value that is not finite, or lies
// outside the target type, has no integer: the conversion reports false instead of the
// undefined result the plain cast would give.

#include <cmath>
#include <limits>

namespace rating {

/// Truncates `value` toward zero into `out`; false (and `out` untouched) when it cannot.
template <typename Int> bool truncateTo(double value, Int& out) {
    if (!std::isfinite(value)) return false;
    const double whole = std::trunc(value);
    if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Int>::max()))
        return false;
    out = static_cast<Int>(whole);
    return true;
}

/// Whether all values are finite.
template <typename... T> bool allFinite(T... values) {
    return (std::isfinite(static_cast<double>(values)) && ...);
}

} // namespace rating
