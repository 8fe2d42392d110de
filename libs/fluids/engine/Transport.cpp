// Evaluates the correlations of transport/TransportData.h. A fluid without a correlation of its
// own, a state outside a correlation's range or a non-finite argument gives NaN, never a number
// the correlation was not made for.

#include "Transport.h"

#include "Fluid.h"
#include "Helmholtz.h"
#include "transport/TransportData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace frimo::fluids {

namespace {

using namespace transport;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kAvogadro = 6.02214076e23; // 1/mol
constexpr double kBoltzmann = 1.380649e-23; // J/K

const TransportData* find(std::string_view name) {
    for (const TransportData* d : allTransportData())
        if (d->name == name) return d;
    return nullptr;
}

bool inRange(const TransportData& d, double T, double rho) {
    return std::isfinite(T) && std::isfinite(rho) && T >= d.Tmin && T <= d.Tmax && rho >= 0 &&
           rho <= d.rhoMax;
}

double diluteViscosity(const ViscosityModel& m, double M, double T) {
    const DiluteViscosity& d = m.dilute;
    switch (d.form) {
    case DiluteViscosity::Form::CollisionIntegral: {
        const double lnT = std::log(T / m.epsK);
        double sum = 0, p = 1;
        for (double a : d.a) {
            sum += a * p;
            p *= lnT;
        }
        return d.C * std::sqrt(M * T) / (m.sigma * m.sigma * std::exp(sum));
    }
    case DiluteViscosity::Form::LennardJones: {
        const double Ts = T / m.epsK;
        const double omega = 1.16145 * std::pow(Ts, -0.14874) + 0.52487 * std::exp(-0.77320 * Ts) +
                             2.16178 * std::exp(-2.43787 * Ts);
        return 26.692e-9 * std::sqrt(M * T) / (m.sigma * m.sigma * omega);
    }
    case DiluteViscosity::Form::PowersOfT: {
        double sum = 0, p = 1;
        for (double a : d.a) {
            sum += a * p;
            p *= T;
        }
        return sum;
    }
    case DiluteViscosity::Form::None:
        break;
    }
    return 0;
}

/// ηB/η0 per unit molar density: N_A σ³ B*η, m³/mol.
double initialDensityCoefficient(const ViscosityModel& m, double T) {
    if (m.initial.terms.empty()) return 0;
    const double Ts = T / m.epsK;
    double Bstar = 0;
    for (const auto& term : m.initial.terms)
        Bstar += term.b * std::pow(Ts, term.t);
    const double sigma = m.sigma * 1e-9;
    return kAvogadro * sigma * sigma * sigma * Bstar;
}

double higherOrderViscosity(const HigherOrderViscosity& h, double T, double rhoMolar) {
    const double delta = rhoMolar / h.rhor, tau = h.Tr / T;
    double sum = 0;
    for (const auto& term : h.terms) {
        double v = term.a * std::pow(delta, term.d) * std::pow(tau, term.t);
        if (term.gamma != 0) v *= std::exp(term.gamma * std::pow(delta, term.l));
        sum += v;
    }
    if (h.freeVolume.empty()) return sum;
    double F = 0;
    for (const auto& f : h.freeVolume)
        F += f.f * std::pow(delta, f.d) * std::pow(tau, f.t);
    double num = 0, den = 0;
    for (const auto& p : h.numerator)
        num += p.c * std::pow(tau, p.e);
    for (const auto& p : h.denominator)
        den += p.c * std::pow(tau, p.e);
    const double delta0 = num / den;
    // The free-volume term diverges at δ0: past it the correlation has no meaning.
    if (!(delta < delta0)) return kNaN;
    return sum + F * (1 / (delta0 - delta) - 1 / delta0);
}

double surfaceOf(const SurfaceTensionModel& m, double T) {
    const double theta = 1 - T / m.Tc;
    if (!(theta >= 0)) return kNaN;
    double sigma = 0;
    for (const auto& term : m.terms)
        sigma += term.s * std::pow(theta, term.n);
    return sigma;
}

double polynomial(const std::vector<double>& c, double x) {
    double sum = 0, p = 1;
    for (double a : c) {
        sum += a * p;
        p *= x;
    }
    return sum;
}

/// Viscosity less its dilute-gas part, Pa s: what a corresponding-states fluid borrows.
double residualViscosity(const TransportData& d, double T, double rhoMolar) {
    const ViscosityModel& m = d.viscosity;
    const double eta0 = diluteViscosity(m, d.molarMass, T);
    return eta0 * initialDensityCoefficient(m, T) * rhoMolar * 1e3 +
           higherOrderViscosity(m.higher, T, rhoMolar);
}

double diluteConductivity(const ConductivityModel& m, double T) {
    const double x = T / m.Tr;
    if (m.diluteForm == ConductivityModel::Dilute::ReciprocalSum)
        return std::sqrt(x) / polynomial(m.dilute, 1 / x);
    return polynomial(m.dilute, x);
}

double residualConductivity(const ConductivityModel& m, double T, double rhoMass) {
    const double tau = m.Tr / T, delta = rhoMass / m.rhor;
    double lambda = 0;
    for (const auto& term : m.residual)
        lambda += term.B * std::pow(tau, term.t) * std::pow(delta, term.d);
    return lambda;
}

/// The conformal state of the reference fluid: (T0, ρ0 molar) with the same residual Helmholtz
/// energy and compressibility factor as the fluid at (T, ρ molar). Newton's method in ln T0,
/// ln ρ0 from the ratios of the critical constants. In the dilute gas the two conditions
/// become nearly one (both tend to the second virial coefficient); where the pair does not
/// settle, T0 stays at the critical ratio and ρ0 matches the Helmholtz energy alone, which
/// there gives the same small residual parts.
struct Conformal {
    double T0, rho0;
};

std::optional<Conformal> conformalState(const FluidData& f, const FluidData& r, double T, double rhoMolar) {
    const Residual a = residual(f, f.Tc / T, rhoMolar / f.rhoc);
    const double alpha = a.a, z = rhoMolar / f.rhoc * a.d; // αr and Z - 1
    if (!std::isfinite(alpha) || !std::isfinite(z)) return std::nullopt;
    double x = std::log(T * r.Tc / f.Tc), y = std::log(rhoMolar * r.rhoc / f.rhoc);
    bool settled = false;
    for (int pass = 0; pass < 50 && !settled; ++pass) {
        const double tau0 = r.Tc / std::exp(x), delta0 = std::exp(y) / r.rhoc;
        const Residual b = residual(r, tau0, delta0);
        const double F = b.a - alpha, G = delta0 * b.d - z;
        const double Fx = -tau0 * b.t, Fy = delta0 * b.d;
        const double Gx = -tau0 * delta0 * b.dt, Gy = delta0 * b.d + delta0 * delta0 * b.dd;
        const double det = Fx * Gy - Fy * Gx;
        if (!std::isfinite(det) || det == 0) break;
        const double dx = std::clamp((F * Gy - G * Fy) / det, -0.2, 0.2);
        const double dy = std::clamp((G * Fx - F * Gx) / det, -0.5, 0.5);
        x -= dx;
        y -= dy;
        settled = std::fabs(dx) < 1e-11 && std::fabs(dy) < 1e-11;
    }
    // A root far from the ratios of the critical constants is the dilute-gas degeneracy, not a
    // conformal state.
    const double x1 = std::log(T * r.Tc / f.Tc), y1 = std::log(rhoMolar * r.rhoc / f.rhoc);
    if (settled && std::isfinite(x) && std::isfinite(y) && std::fabs(x - x1) < 0.2 && std::fabs(y - y1) < 0.4)
        return Conformal{std::exp(x), std::exp(y)};

    x = x1;
    y = y1;
    const double tau0 = r.Tc / std::exp(x);
    for (int pass = 0; pass < 50; ++pass) {
        const double delta0 = std::exp(y) / r.rhoc;
        const Residual b = residual(r, tau0, delta0);
        const double Fy = delta0 * b.d;
        if (!std::isfinite(Fy) || Fy == 0) return std::nullopt;
        const double dy = std::clamp((b.a - alpha) / Fy, -0.5, 0.5);
        y -= dy;
        if (std::fabs(dy) < 1e-11) return Conformal{std::exp(x), std::exp(y)};
    }
    return std::nullopt;
}

const FluidData* equationOf(std::string_view name) {
    const Fluid* f = fluidByName(name);
    return f ? &f->data() : nullptr;
}

/// Dilute-gas viscosity of a corresponding-states fluid, Pa s.
double ecsDilute(const TransportData& d, double T) {
    ViscosityModel m;
    m.sigma = d.ecs->sigma;
    m.epsK = d.ecs->epsK;
    m.dilute.form = DiluteViscosity::Form::LennardJones;
    return diluteViscosity(m, d.molarMass, T);
}

/// The reference fluid of a corresponding-states fluid: its equation and its correlations.
struct ReferenceFluid {
    const FluidData* equation;
    const TransportData& transport;
};

ReferenceFluid referenceOf(const CorrespondingStates& ecs) {
    if (ecs.reference == CorrespondingStates::Reference::Propane)
        return {&equationPropane(), transportPropane()};
    return {equationOf("R134a"), transportR134a()};
}

double ecsViscosity(const TransportData& d, double T, double rhoMolar) {
    const FluidData* f = equationOf(d.name);
    const auto [r, ref] = referenceOf(*d.ecs);
    if (!f || !r) return kNaN;
    const auto c = conformalState(*f, *r, T, rhoMolar);
    if (!c) return kNaN;
    const double fT = T / c->T0, h = rhoMolar > 0 ? c->rho0 / rhoMolar : r->rhoc / f->rhoc;
    const double psi = polynomial(d.ecs->psi, rhoMolar / f->rhoc);
    const double F = std::sqrt(fT) * std::pow(h, -2.0 / 3.0) * std::sqrt(d.molarMass / ref.molarMass);
    return ecsDilute(d, T) + F * residualViscosity(ref, c->T0, c->rho0 * psi);
}

double ecsConductivity(const TransportData& d, double T, double rhoMolar) {
    const FluidData* f = equationOf(d.name);
    const auto [r, ref] = referenceOf(*d.ecs);
    if (!f || !r) return kNaN;
    const auto c = conformalState(*f, *r, T, rhoMolar);
    if (!c) return kNaN;
    const double eta0 = ecsDilute(d, T);
    const double cv0 = -f->R * std::pow(f->Tc / T, 2) * ideal(*f, f->Tc / T, 0, 0).tt; // J/(mol K)
    const double cp0 = cv0 + f->R;
    const double lambdaStar = 15.0 / 4.0 * f->R / (d.molarMass * 1e-3) * eta0;
    const double lambdaInt = polynomial(d.ecs->fint, T) * eta0 * 1e6 * (cp0 - 2.5 * f->R) / d.molarMass;
    const double fT = T / c->T0, h = rhoMolar > 0 ? c->rho0 / rhoMolar : r->rhoc / f->rhoc;
    const double chi = polynomial(d.ecs->chi, rhoMolar / f->rhoc);
    const double F = std::sqrt(fT) * std::pow(h, -2.0 / 3.0) * std::sqrt(ref.molarMass / d.molarMass);
    return lambdaStar + lambdaInt +
           F * residualConductivity(ref.conductivity, c->T0, c->rho0 * chi * ref.molarMass);
}

/// (∂ρ/∂p)_T of the fluid's equation, kg/(m³ Pa).
double densityPressureSlope(const FluidData& f, double T, double rho) {
    const double delta = rho / (f.molarMass * f.rhoc);
    const Residual r = residual(f, f.Tc / T, delta);
    const double Rm = f.R / (f.molarMass * 1e-3);
    return 1 / (Rm * T * (1 + 2 * delta * r.d + delta * delta * r.dd));
}

/// Critical enhancement of the conductivity at (T, ρ mass), W/(m K), with the viscosity there
/// from `viscosityAt` (asked only where the enhancement is not zero); NaN where it is needed
/// and cannot be had.
template <typename Viscosity>
double criticalEnhancement(const CriticalEnhancement& c, const Fluid& fluid, double T, double rho,
                           Viscosity viscosityAt) {
    if (!(c.qDinv > 0)) return 0;
    const FluidData& f = fluid.data();
    const double rhoc = f.molarMass * f.rhoc; // kg/m³
    const double Tref = c.TrefOverTc * f.Tc;
    const double chi = f.pc * rho / (rhoc * rhoc) *
                       (densityPressureSlope(f, T, rho) - Tref / T * densityPressureSlope(f, Tref, rho));
    if (!(chi > 0)) return 0;
    const double eta = viscosityAt();
    if (!(eta > 0)) return kNaN;
    constexpr double nu = 0.63, gamma = 1.239;
    const double xi = c.xi0 * std::pow(chi / c.Gamma, nu / gamma);
    const State s = fluid.state(T, rho);
    if (!(s.cp > 0) || !(s.cv > 0) || !std::isfinite(s.cp)) return 0;
    const double y = xi / c.qDinv;
    const double omega = 2 / std::numbers::pi * ((s.cp - s.cv) / s.cp * std::atan(y) + s.cv / s.cp * y);
    const double omega0 =
        2 / std::numbers::pi * (1 - std::exp(-1 / (1 / y + y * y / 3 * (rhoc / rho) * (rhoc / rho))));
    const double lambda =
        rho * s.cp * c.R0 * kBoltzmann * T / (6 * std::numbers::pi * eta * xi) * (omega - omega0);
    return std::isfinite(lambda) && lambda > 0 ? lambda : 0;
}

double viscosityOf(const TransportData& d, double T, double rho) {
    const double rhoMolar = rho / d.molarMass; // mol/dm³
    if (d.ecs) return ecsViscosity(d, T, rhoMolar);
    const ViscosityModel& m = d.viscosity;
    if (m.custom) return m.custom(T, rhoMolar);
    return diluteViscosity(m, d.molarMass, T) + residualViscosity(d, T, rhoMolar);
}

} // namespace

double viscosity(std::string_view fluid, double T, double rho) {
    const TransportData* d = find(fluid);
    if (!d || !d->hasTransport) return kNaN;
    return viscosity(*d, T, rho);
}

double viscosity(const TransportData& d, double T, double rho) {
    if (!inRange(d, T, rho) || (d.viscosity.rhoMax > 0 && rho > d.viscosity.rhoMax)) return kNaN;
    const double eta = viscosityOf(d, T, rho);
    return eta > 0 ? eta : kNaN;
}

// The conductivity of `data`, with `fluid` its equation of state for the critical enhancement
// (not needed without one).
static double conductivityWith(const TransportData& data, const Fluid* fluid, double T, double rho) {
    const TransportData* d = &data;
    if (!inRange(*d, T, rho)) return kNaN;
    const ConductivityModel& m = d->conductivity;
    double lambda;
    if (d->ecs) {
        lambda = ecsConductivity(*d, T, rho / d->molarMass);
    } else if (m.custom) {
        lambda = m.custom(T, rho / d->molarMass);
    } else {
        lambda = diluteConductivity(m, T) + residualConductivity(m, T, rho);
    }
    // Only where the critical term is not zero does it need the viscosity: a dense liquid past
    // the viscosity correlation's range (R152a's below -55 °C) keeps its conductivity.
    if (d->critical.qDinv > 0 && lambda > 0) {
        if (!fluid) return kNaN;
        lambda += criticalEnhancement(d->critical, *fluid, T, rho, [&] { return viscosityOf(*d, T, rho); });
    }
    return lambda > 0 ? lambda : kNaN;
}

double thermalConductivity(std::string_view fluid, double T, double rho) {
    const TransportData* d = find(fluid);
    if (!d || !d->hasTransport) return kNaN;
    return conductivityWith(*d, d->critical.qDinv > 0 ? fluidByName(d->name) : nullptr, T, rho);
}

double thermalConductivity(const TransportData& data, const Fluid& fluid, double T, double rho) {
    return conductivityWith(data, &fluid, T, rho);
}

double surfaceTension(std::string_view fluid, double T) {
    const TransportData* d = find(fluid);
    return d ? surfaceTension(*d, T) : kNaN;
}

double surfaceTension(const TransportData& data, double T) {
    const TransportData* d = &data;
    if (!std::isfinite(T) || T < d->Tmin) return kNaN;
    const auto& parts = d->blendSurface.components;
    if (parts.empty()) return surfaceOf(d->surface, T);

    // The components' values at the blend's reduced temperature, weighted by mass fraction
    // (transport/Blends.cpp): each vanishes at the blend's critical temperature.
    if (T > d->blendSurface.Tc) return kNaN;
    double sigma = 0;
    for (const auto& c : parts) {
        const double Tcomponent = T * c.model->Tc / d->blendSurface.Tc;
        if (Tcomponent < c.model->Tc) sigma += c.massFraction * surfaceOf(*c.model, Tcomponent);
    }
    return sigma;
}

} // namespace frimo::fluids
