#pragma once
// The published transport and surface-tension correlations of the engine's refrigerants, as
// data for the evaluator in Transport.cpp. Every correlation here works in (T, ρ) alone, so it
// can be checked against the tables of its publication without an equation of state.

#include "FluidData.h"

#include <optional>
#include <string_view>
#include <vector>

namespace frimo::fluids::transport {

/// Dilute-gas viscosity η0(T), Pa s.
struct DiluteViscosity {
    enum class Form {
        /// C·sqrt(M T)/(σ² S), ln S = Σ a_i (ln T*)^i, T* = T/(ε/k); C in Pa s, M in g/mol, σ in nm
        CollisionIntegral,
        /// 26.692e-9·sqrt(M T)/(σ² Ω22) with the Neufeld–Janzen–Aziz Lennard-Jones Ω22(T*)
        LennardJones,
        /// Σ a_i T^i
        PowersOfT,
        None,
    };
    Form form = Form::None;
    double C = 0;
    std::vector<double> a;
};

/// Second viscosity virial coefficient of Rainwater and Friend: B*η = Σ b_i T*^t_i;
/// ηB = η0 · N_A σ³ B*η · ρ (ρ molar).
struct InitialDensity {
    struct Term {
        double b, t;
    };
    std::vector<Term> terms;
};

/// Higher-density viscosity, Pa s, in δ = ρ/ρr (molar) and τ = Tr/T:
///   Σ a δ^d τ^t exp(γ δ^l) + F (1/(δ0 - δ) - 1/δ0),
///   F = Σ f δ^d τ^t,  δ0 = Σ g τ^h / Σ p τ^q   (no F terms: no pole term)
struct HigherOrderViscosity {
    double Tr = 1, rhor = 1; ///< K, mol/dm³
    struct Term {
        double a, t, d, gamma = 0, l = 1;
    };
    struct FreeVolume {
        double f, t, d;
    };
    struct Power {
        double c, e;
    };
    std::vector<Term> terms;
    std::vector<FreeVolume> freeVolume;
    std::vector<Power> numerator{{1, 0}};
    std::vector<Power> denominator{{1, 0}};
};

struct ViscosityModel {
    double sigma = 0; ///< Lennard-Jones σ, nm
    double epsK = 0;  ///< Lennard-Jones ε/k, K
    DiluteViscosity dilute;
    InitialDensity initial;
    HigherOrderViscosity higher;
    /// A correlation of its own form in (T, ρ molar in mol/dm³), Pa s; replaces the parts above.
    double (*custom)(double T, double rhoMolar) = nullptr;
    /// kg/m³: densest state the viscosity correlation holds at, where that lies below the
    /// fluid's rhoMax (0: the fluid's). The conductivity keeps the fluid's range.
    double rhoMax = 0;
};

/// Thermal conductivity, W/(m K): dilute Σ A_i (T/Tr)^i plus residual Σ B τ^t δ^d,
/// τ = Tr/T, δ = ρ/ρr (mass). The critical enhancement is left out (see the fluid's notes).
struct ConductivityModel {
    /// How the dilute coefficients A_i read: Σ A_i (T/Tr)^i, or (T/Tr)^½ / Σ A_i (T/Tr)^-i.
    enum class Dilute { Powers, ReciprocalSum };
    double Tr = 1;   ///< K, reducing temperature of both parts
    double rhor = 1; ///< kg/m³
    Dilute diluteForm = Dilute::Powers;
    std::vector<double> dilute;
    struct Term {
        double B, t, d;
    };
    std::vector<Term> residual;
    double (*custom)(double T, double rhoMolar) = nullptr;
};

/// Extended corresponding states, for a fluid without a correlation of its own. The fluid's state
/// (T, ρ) is mapped onto the conformal state (T0, ρ0) of the reference fluid that has the same
/// residual Helmholtz energy and compressibility factor; then
///   η = η*(T) + Fη·Δη_ref(T0, ρ0·ψ),      Fη = sqrt(f)·h^(-2/3)·sqrt(M/M0)
///   λ = λ*(T) + λint(T) + Fλ·Δλ_ref(T0, ρ0·χ) + λcrit,   Fλ = sqrt(f)·h^(-2/3)·sqrt(M0/M)
/// with f = T/T0, h = ρ0/ρ (molar), η* the Chapman–Enskog dilute-gas viscosity (Lennard-Jones
/// σ, ε/k), λ* = 15R/(4M)·η*, λint = fint·η*·(cp0 - 5R/2)/M (η* in µPa s, M in g/mol,
/// cp0 in J/(mol K) give fint's units), and ψ, χ polynomials in ρr = ρ/ρc of the fluid's equation.
struct CorrespondingStates {
    /// The reference fluid the publication fitted ψ, χ and fint with: the parameters belong to
    /// it and mean nothing with another.
    enum class Reference { R134a, Propane };
    Reference reference = Reference::R134a;
    double sigma = 0, epsK = 0; ///< nm, K
    std::vector<double> psi;    ///< Σ c_i ρr^i
    std::vector<double> chi;    ///< Σ c_i ρr^i
    std::vector<double> fint;   ///< Σ a_i T^i
};

/// Critical enhancement of the conductivity, simplified Olchowy–Sengers form. Needs the
/// fluid's equation of state (cp, cv, (∂ρ/∂p)_T) and its viscosity.
struct CriticalEnhancement {
    double qDinv = 0;      ///< m; zero: no enhancement
    double xi0 = 0.194e-9; ///< m
    double Gamma = 0.0496;
    double R0 = 1.03;
    double TrefOverTc = 1.5; ///< reference temperature of the background susceptibility
};

/// Surface tension σ = Σ s_i (1 - T/Tc)^n_i, N/m.
struct SurfaceTensionModel {
    double Tc = 0;
    struct Term {
        double s, n;
    };
    std::vector<Term> terms;
};

/// A blend's surface tension from its components' at the blend's own temperature, weighted by
/// mass fraction (see transport/Blends.cpp); none above the blend's critical temperature.
struct BlendSurfaceTension {
    struct Component {
        const SurfaceTensionModel* model;
        double massFraction;
        double molarMass;
    };
    std::vector<Component> components;
    double Tc = 0; ///< K, critical temperature of the blend's pseudo-pure equation of state
};

struct TransportData {
    std::string_view name;
    double molarMass = 0;      ///< g/mol
    double Tmin = 0, Tmax = 0; ///< K, range of the transport correlations
    double rhoMax = 0;         ///< kg/m³, densest state they cover
    bool hasTransport = true;
    ViscosityModel viscosity;
    ConductivityModel conductivity;
    std::optional<CorrespondingStates> ecs; ///< replaces both models above when set
    CriticalEnhancement critical;
    SurfaceTensionModel surface;      ///< pure fluid
    BlendSurfaceTension blendSurface; ///< blend (components non-empty)
};

/// A fluid's entry with its name and ranges; the correlations are filled in after.
inline TransportData base(std::string_view name, double molarMass, double Tmin, double Tmax, double rhoMax) {
    TransportData d;
    d.name = name;
    d.molarMass = molarMass;
    d.Tmin = Tmin;
    d.Tmax = Tmax;
    d.rhoMax = rhoMax;
    return d;
}

/// Every refrigerant the engine knows, in the order of Fluids.h.
const std::vector<const TransportData*>& allTransportData();

const TransportData& transportR134a();
const TransportData& transportR717();
const TransportData& transportR32();
const TransportData& transportR125();
const TransportData& transportR143a();
const TransportData& transportR152a();
const TransportData& transportR23();
const TransportData& transportR123();
const TransportData& transportR227ea();
const TransportData& transportR404A();
const TransportData& transportR407C();
const TransportData& transportR410A();
const TransportData& transportR507A();
const TransportData& transportR744();
const TransportData& transportR22();
const TransportData& transportR12();

/// Propane, reference fluid of corresponding-states models only (no refrigerant of the engine).
const FluidData& equationPropane();
const TransportData& transportPropane();

/// Surface tension of the pure components the blends are made of.
const SurfaceTensionModel& surfaceR32();
const SurfaceTensionModel& surfaceR125();
const SurfaceTensionModel& surfaceR134a();
const SurfaceTensionModel& surfaceR143a();

} // namespace frimo::fluids::transport
