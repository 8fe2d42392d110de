#pragma once
// Published data that describes one refrigerant to the property engine: its equation of state
// in reduced Helmholtz energy, the saturation ancillaries that start the phase-equilibrium
// solver (and, for blends treated as pseudo-pure fluids, set the bubble and dew lines), and
// its transport and surface-tension correlations. Each fluid's file names the publications
// its numbers come from.

#include <string_view>
#include <vector>

namespace frimo::fluids {

/// n δ^d τ^t · exp(-δ^l) · exp(-τ^m); l = 0 or m = 0 leaves that exponential out.
struct ResidualTerm {
    double n, t, d, l = 0, m = 0;
};

/// n δ^d τ^t · exp(-η(δ-ε)² - β(τ-γ)²)
struct GaussianTerm {
    double n, t, d, eta, epsilon, beta, gamma;
};

/// Non-analytic term of Span & Wagner for the immediate vicinity of the critical point:
///   n Δ^b δ ψ,  Δ = θ² + B ((δ-1)²)^a,  θ = (1 - τ) + A ((δ-1)²)^(1/(2β)),
///   ψ = exp(-C (δ-1)² - D (τ-1)²)
struct NonAnalyticTerm {
    double n, a, b, beta, A, B, C, D;
};

/// Ideal-gas part in τ = Tc/T, apart from ln δ and the constant and linear terms that the
/// reference state fixes (the engine sets those for h = 200 kJ/kg, s = 1 kJ/(kg K) of the
/// saturated (bubble-point) liquid at 0 °C):
///   α0 = ln δ + a1 + a2 τ + logTau·ln τ + Σ a τ^e + Σ v ln(1 - exp(-b τ))
struct IdealGasPart {
    double logTau = 0;
    struct Power {
        double a, e;
    };
    struct Planck {
        double v, b;
    };
    std::vector<Power> power;
    std::vector<Planck> planck;
};

/// One saturation ancillary, θ = 1 - T/Tr:
///   LogPressure:     ln(p/pr) = (Tr/T) Σ N θ^k      (with trOverT false: Σ N θ^k)
///   LinearDensity:   ρ/ρr = 1 + Σ N θ^k
///   LogDensity:      ln(ρ/ρr) = Σ N θ^k            (with trOverT true: (Tr/T) Σ N θ^k)
struct Ancillary {
    enum class Form { LogPressure, LinearDensity, LogDensity };
    Form form;
    double Tr;       ///< K
    double reducing; ///< Pa for pressures, mol/dm³ for densities
    bool trOverT;
    struct Term {
        double N, k;
    };
    std::vector<Term> terms;
};

struct FluidData {
    std::string_view name; ///< as the callers spell it: "R134a", "R404A", "R717" …
    double molarMass;      ///< g/mol
    double R;              ///< J/(mol K), as the equation of state was fitted with
    double Tc;             ///< reducing temperature of the equation, K
    double rhoc;           ///< reducing density of the equation, mol/dm³
    double pc;             ///< critical pressure, Pa (for blends the published maximum-condensation value)
    double Tmin;           ///< lowest temperature the equation and correlations cover, K
    double Tmax;           ///< highest, K
    IdealGasPart ideal;
    std::vector<ResidualTerm> residual;
    std::vector<GaussianTerm> gaussian;
    std::vector<NonAnalyticTerm> nonAnalytic{}; ///< empty for most equations
    Ancillary pressureBubble; ///< for a pure fluid both pressure ancillaries are the same one
    Ancillary pressureDew;
    Ancillary densityLiquid;
    Ancillary densityVapour;
    bool pseudoPure = false; ///< a blend: bubble and dew pressure from the ancillaries above
};

} // namespace frimo::fluids
