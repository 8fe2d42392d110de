#pragma once
// Coefficient tables of the kernel, shared by its source files (not part of the interface).

#include "FluvapKernel.h"

#include <cstdint>
#include <string_view>

namespace fluvap::detail {

/// Critical point and gas constant as the correlations use them; R717 densities in g/cm³.
struct Critical {
    double Tc, pc, rhoc;
    double R;  // kJ/(kg K) for every code
    double tb; // normal boiling temperature in °C
};
const Critical* criticalOf(int code);

/// Reduced equation of state: b[1]..b[11] and gamma (b[0] unused).
struct ReducedEos {
    double b[12];
    double gamma;
};
const ReducedEos* reducedEosOf(int code);

/// Martin-Hou equation of state; index i = 2..5 of A, B, C (entries 0 and 1 unused).
struct MartinHouEos {
    double b, R; // R in bar m³/(kg K)
    double A[6], B[6], C[6];
};
inline constexpr double kMartinHouK = 5.475;
const MartinHouEos* martinHouOf(int code);

/// Ideal-gas heat capacity and the reference constants of the caloric properties.
struct Caloric {
    double c0, c1, c2, c3, R;
    double href, sref, h0, s0;
};
const Caloric* caloricOf(int code);

/// Shows a range warning of a routine ("Modul: Fluvap.dll, Function <routine>").
void warnRange(std::string_view routine, std::string_view text);
/// The same, naming the input: `quantity` (platform::kRangeTemperature in °C,
/// platform::kRangePressure in bar), its value and the routine's range, for a host that words
/// the warning in its own language.
void warnRange(std::string_view routine, std::string_view text, int32_t quantity, double value, double low,
               double high);

} // namespace fluvap::detail
