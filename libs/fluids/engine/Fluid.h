#pragma once
// One refrigerant of the property engine: its Helmholtz equation of state evaluated at
// (T, ρ), densities at (T, p), and the saturated states. Mass units throughout: T in K,
// p in Pa, ρ in kg/m³, h in J/kg, s in J/(kg K). Every answer that can fail is optional:
// a state outside the equation's range or a solver that does not settle gives no value,
// never a NaN passed on.

#include "FluidData.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace frimo::fluids {

struct State {
    double T, rho, p, h, s, cv, cp, w;
    double jouleThomson; ///< K/Pa
};

enum class Phase { Liquid, Vapour };

class Fluid {
public:
    explicit Fluid(const FluidData& data);

    const FluidData& data() const { return data_; }
    std::string_view name() const { return data_.name; }
    double molarMass() const { return data_.molarMass; }

    /// Single-phase state at T and mass density rho.
    State state(double T, double rho) const;
    /// Pressure alone, cheaper than state().
    double pressure(double T, double rho) const;
    /// Density of the given phase at (T, p); none when that phase does not exist there.
    std::optional<double> density(double T, double p, Phase phase) const;

    /// Bubble-point and dew-point pressure at T (equal for a pure fluid).
    std::optional<double> bubblePressure(double T) const;
    std::optional<double> dewPressure(double T) const;
    /// Bubble and dew temperatures at p.
    std::optional<double> bubbleTemperature(double p) const;
    std::optional<double> dewTemperature(double p) const;
    /// Saturated liquid at its bubble point at T; saturated vapour at its dew point at T.
    std::optional<State> bubbleLiquid(double T) const;
    std::optional<State> dewVapour(double T) const;

    /// Vapour at (T, p): superheated, saturated, or above the critical temperature; none where
    /// only liquid or two phases can exist.
    std::optional<State> vapour(double T, double p) const;

    /// Range the equation covers for saturated states: Tmin up to just short of Tc.
    bool inSaturationRange(double T) const;

private:
    std::optional<double> solveDensity(double T, double p, Phase phase) const;

    const FluidData& data_;
    double a1_ = 0, a2_ = 0; // reference-state constants of the ideal-gas part
    // Names this fluid among every one made in the process, unlike the address of its data,
    // which a later fluid's data may take: the densities kept per thread are keyed by it.
    std::uint64_t id_;
};

/// The engine's fluid by the name callers use ("R134a", "R404A", "R717" …); nullptr if unknown.
const Fluid* fluidByName(std::string_view name);

} // namespace frimo::fluids
