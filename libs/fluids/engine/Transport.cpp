// Evaluates the correlations of transport/TransportData.h. A fluid without a correlation of its
// own, a state outside a correlation's range or a non-finite argument gives NaN, never a number
// the correlation was not made for.

#include "Transport.h"

#include "transport/TransportData.h"

#include <cmath>
#include <limits>

namespace frimo::fluids {

namespace {

using namespace transport;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kAvogadro = 6.02214076e23; // 1/mol

const TransportData* find(std::string_view name) {
    for (const TransportData* d : allTransportData())
        if (d->name == name)
            return d;
    return nullptr;
}

bool inRange(const TransportData& d, double T, double rho) {
    return std::isfinite(T) && std::isfinite(rho) && T >= d.Tmin && T <= d.Tmax && rho >= 0 && rho <= d.rhoMax;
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
        const double omega = 1.16145 * std::pow(Ts, -0.14874) + 0.52487 * std::exp(-0.77320 * Ts)
                             + 2.16178 * std::exp(-2.43787 * Ts);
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
    if (m.initial.terms.empty())
        return 0;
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
        if (term.gamma != 0)
            v *= std::exp(term.gamma * std::pow(delta, term.l));
        sum += v;
    }
    if (h.freeVolume.empty())
        return sum;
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
    if (!(delta < delta0))
        return kNaN;
    return sum + F * (1 / (delta0 - delta) - 1 / delta0);
}

double surfaceOf(const SurfaceTensionModel& m, double T) {
    const double theta = 1 - T / m.Tc;
    if (!(theta >= 0))
        return kNaN;
    double sigma = 0;
    for (const auto& term : m.terms)
        sigma += term.s * std::pow(theta, term.n);
    return sigma;
}

} // namespace

double viscosity(std::string_view fluid, double T, double rho) {
    const TransportData* d = find(fluid);
    if (!d || !d->hasTransport || !inRange(*d, T, rho))
        return kNaN;
    const ViscosityModel& m = d->viscosity;
    const double rhoMolar = rho / d->molarMass; // mol/dm³
    if (m.custom)
        return m.custom(T, rhoMolar);
    const double eta0 = diluteViscosity(m, d->molarMass, T);
    const double etaB = eta0 * initialDensityCoefficient(m, T) * rhoMolar * 1e3;
    const double eta = eta0 + etaB + higherOrderViscosity(m.higher, T, rhoMolar);
    return eta > 0 ? eta : kNaN;
}

double thermalConductivity(std::string_view fluid, double T, double rho) {
    const TransportData* d = find(fluid);
    if (!d || !d->hasTransport || !inRange(*d, T, rho))
        return kNaN;
    const ConductivityModel& m = d->conductivity;
    if (m.custom)
        return m.custom(T, rho / d->molarMass);
    const double Tr = T / m.Tr, tau = m.Tr / T, delta = rho / m.rhor;
    double lambda = 0, p = 1;
    for (double a : m.dilute) {
        lambda += a * p;
        p *= Tr;
    }
    for (const auto& term : m.residual)
        lambda += term.B * std::pow(tau, term.t) * std::pow(delta, term.d);
    return lambda > 0 ? lambda : kNaN;
}

double surfaceTension(std::string_view fluid, double T) {
    const TransportData* d = find(fluid);
    if (!d || !std::isfinite(T) || T < d->Tmin)
        return kNaN;
    const auto& parts = d->blendSurface.components;
    if (parts.empty())
        return surfaceOf(d->surface, T);

    // Mole fractions, and the blend's pseudo-critical temperature by Kay's rule.
    double moles = 0;
    for (const auto& c : parts)
        moles += c.massFraction / c.molarMass;
    double Tc = 0;
    for (const auto& c : parts)
        Tc += c.massFraction / c.molarMass / moles * c.model->Tc;
    if (T > Tc)
        return kNaN;
    double sigma = 0;
    for (const auto& c : parts)
        sigma += c.massFraction / c.molarMass / moles * surfaceOf(*c.model, T * c.model->Tc / Tc);
    return sigma;
}

} // namespace frimo::fluids
