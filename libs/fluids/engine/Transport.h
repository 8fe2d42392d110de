#pragma once
// Transport properties and surface tension of the engine's refrigerants, each from the
// published correlation its source file names. A fluid or state a correlation does not cover
// gives NaN, which the engine turns into an error for its caller.

#include <string_view>

namespace frimo::fluids {

/// Dynamic viscosity, Pa s, at temperature T (K) and mass density rho (kg/m³).
double viscosity(std::string_view fluid, double T, double rho);

/// Thermal conductivity, W/(m K), at temperature T (K) and mass density rho (kg/m³).
double thermalConductivity(std::string_view fluid, double T, double rho);

/// Surface tension of the saturated liquid, N/m, at temperature T (K).
double surfaceTension(std::string_view fluid, double T);

} // namespace frimo::fluids
