#include "Fluid.h"

#include "Helmholtz.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace frimo::fluids {

namespace {

// Reference state of every fluid: saturated (bubble-point) liquid at 0 °C.
constexpr double kReferenceT = 273.15;
constexpr double kReferenceH = 200e3; // J/kg
constexpr double kReferenceS = 1e3;   // J/(kg K)

// Saturated states are solved up to this distance below the critical temperature; closer in,
// the two phases cannot be told apart reliably.
constexpr double kCriticalMargin = 0.5; // K

bool finite(double v) {
    return std::isfinite(v);
}

} // namespace

namespace {

std::uint64_t nextFluidId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

Fluid::Fluid(const FluidData& data) : data_(data), id_(nextFluidId()) {
    // The constants a1, a2 shift h and s only; the phase equilibrium does not depend on them.
    if (const auto liquid = bubbleLiquid(kReferenceT)) {
        const double Rm = data_.R / (data_.molarMass * 1e-3); // J/(kg K)
        a2_ = (kReferenceH - liquid->h) / (Rm * data_.Tc);
        a1_ = -(kReferenceS - liquid->s) / Rm;
    }
}

double Fluid::pressure(double T, double rho) const {
    const double delta = rho / (data_.molarMass * data_.rhoc), tau = data_.Tc / T;
    const Residual r = residual(data_, tau, delta);
    return rho / data_.molarMass * 1e3 * data_.R * T * (1 + delta * r.d);
}

State Fluid::state(double T, double rho) const {
    const double delta = rho / (data_.molarMass * data_.rhoc), tau = data_.Tc / T;
    const Residual r = residual(data_, tau, delta);
    const Ideal i = ideal(data_, tau, a1_, a2_);
    const double Rm = data_.R / (data_.molarMass * 1e-3);
    State s;
    s.T = T;
    s.rho = rho;
    s.p = rho * Rm * T * (1 + delta * r.d);
    s.h = Rm * T * (1 + tau * (i.t + r.t) + delta * r.d);
    s.s = Rm * (tau * (i.t + r.t) - (i.a + std::log(delta)) - r.a);
    const double cvR = -tau * tau * (i.tt + r.tt);
    const double num = 1 + delta * r.d - delta * tau * r.dt;
    const double dpdrho = 1 + 2 * delta * r.d + delta * delta * r.dd;
    s.cv = Rm * cvR;
    s.cp = Rm * (cvR + num * num / dpdrho);
    const double w2 = Rm * T * (dpdrho + num * num / cvR);
    s.w = w2 > 0 ? std::sqrt(w2) : 0;
    const double rhoMolar = rho / (data_.molarMass * 1e-3); // mol/m³
    s.jouleThomson = -(delta * r.d + delta * delta * r.dd + delta * tau * r.dt) /
                     ((num * num + cvR * dpdrho) * rhoMolar * data_.R);
    return s;
}

namespace {

// The last density found for each phase on each thread. A caller asks for one state several
// times in a row (the enthalpy, then the volume of the same saturated liquid, through separate
// entries); the answer is a function of the fluid, T, p and the phase alone, so it is taken as it
// was found.
struct LastDensity {
    std::uint64_t fluid = 0;
    double T = 0, p = 0;
    std::optional<double> rho;
};

LastDensity& lastDensity(Phase phase) {
    thread_local LastDensity liquid, vapour;
    return phase == Phase::Liquid ? liquid : vapour;
}

} // namespace

std::optional<double> Fluid::density(double T, double p, Phase phase) const {
    LastDensity& last = lastDensity(phase);
    if (last.fluid == id_ && last.T == T && last.p == p) return last.rho;
    const std::optional<double> rho = solveDensity(T, p, phase);
    last = LastDensity{id_, T, p, rho};
    return rho;
}

std::optional<double> Fluid::solveDensity(double T, double p, Phase phase) const {
    if (!(T > 0) || !(p > 0) || !finite(T) || !finite(p)) return std::nullopt;
    const double M = data_.molarMass, rhoc = M * data_.rhoc; // kg/m³
    const double Rm = data_.R / (M * 1e-3);
    // Start from the ideal gas for the vapour, from the saturated-liquid ancillary (or a dense
    // guess above the critical temperature) for the liquid.
    double rho;
    if (phase == Phase::Vapour) {
        rho = p / (Rm * T);
    } else {
        rho = T < data_.densityLiquid.Tr ? M * ancillary(data_.densityLiquid, T) : 2.5 * rhoc;
        if (!finite(rho) || rho <= rhoc) rho = 2.5 * rhoc;
    }
    for (int pass = 0; pass < 100; ++pass) {
        const double delta = rho / rhoc;
        const Residual r = residual(data_, data_.Tc / T, delta);
        const double pCalc = rho * Rm * T * (1 + delta * r.d);
        const double dpdrho = Rm * T * (1 + 2 * delta * r.d + delta * delta * r.dd);
        if (!(dpdrho > 0)) {
            // Fell into the unstable region: step back towards the phase asked for.
            rho = phase == Phase::Vapour ? rho * 0.5 : rho * 1.1;
            continue;
        }
        double step = (p - pCalc) / dpdrho;
        // Never more than a quarter of the density in one step, never through zero.
        const double limit = 0.25 * rho;
        if (step > limit) step = limit;
        if (step < -limit) step = -limit;
        rho += step;
        if (std::fabs(step) < 1e-11 * rho && std::fabs(pCalc - p) < 1e-9 * p + 1e-6) break;
        if (pass == 99) return std::nullopt;
    }
    if (!finite(rho) || rho <= 0) return std::nullopt;
    // Below the critical temperature the root must belong to the phase asked for.
    if (T < data_.Tc) {
        if (phase == Phase::Vapour && rho >= rhoc) return std::nullopt;
        if (phase == Phase::Liquid && rho <= rhoc) return std::nullopt;
    }
    const double delta = rho / rhoc;
    const Residual r = residual(data_, data_.Tc / T, delta);
    if (!(1 + 2 * delta * r.d + delta * delta * r.dd > 0)) return std::nullopt;
    if (std::fabs(pressure(T, rho) - p) > 1e-7 * p) return std::nullopt;
    return rho;
}

bool Fluid::inSaturationRange(double T) const {
    return finite(T) && T >= data_.Tmin && T <= data_.Tc - kCriticalMargin;
}

namespace {

// Phase equilibrium of a pure fluid at T (Akasaka's formulation): equal J = δ(1 + δαr_δ)
// (pressure) and K = δαr_δ + αr + ln δ (Gibbs energy) in both phases, solved by Newton's
// method from the ancillary densities. Gives the reduced densities δ', δ''.
bool solveEquilibrium(const FluidData& f, double T, double& dl, double& dv) {
    const double tau = f.Tc / T;
    dl = ancillary(f.densityLiquid, T) / f.rhoc;
    dv = ancillary(f.densityVapour, T) / f.rhoc;
    if (!finite(dl) || !finite(dv) || dl <= dv) return false;
    for (int pass = 0; pass < 60; ++pass) {
        const Residual L = residual(f, tau, dl), V = residual(f, tau, dv);
        const double JL = dl * (1 + dl * L.d), JV = dv * (1 + dv * V.d);
        const double KL = dl * L.d + L.a + std::log(dl), KV = dv * V.d + V.a + std::log(dv);
        const double JdL = 1 + 2 * dl * L.d + dl * dl * L.dd, JdV = 1 + 2 * dv * V.d + dv * dv * V.dd;
        const double KdL = 2 * L.d + dl * L.dd + 1 / dl, KdV = 2 * V.d + dv * V.dd + 1 / dv;
        const double det = JdV * KdL - JdL * KdV;
        if (!finite(det) || det == 0) return false;
        double stepL = ((KV - KL) * JdV - (JV - JL) * KdV) / det;
        double stepV = ((KV - KL) * JdL - (JV - JL) * KdL) / det;
        // Damp steps that would carry a density through zero or past the other phase.
        double scale = 1;
        while ((dl + scale * stepL <= 0 || dv + scale * stepV <= 0 ||
                dl + scale * stepL <= dv + scale * stepV) &&
               scale > 1e-3)
            scale *= 0.5;
        dl += scale * stepL;
        dv += scale * stepV;
        if (std::fabs(stepL) < 1e-12 * dl && std::fabs(stepV) < 1e-12 * dv) break;
        // An equation with large terms of opposite sign (R22's) keeps the steps at the round-off
        // of its sums, some 1e-12 of the densities, here and there: settled that far is settled.
        if (pass == 59 && !(std::fabs(stepL) < 1e-9 * dl && std::fabs(stepV) < 1e-9 * dv)) return false;
    }
    return finite(dl) && finite(dv) && dl > dv * (1 + 1e-6);
}

// The callers ask for one saturation point several times in a row (pressure, then liquid and
// vapour values at the same T): the last solution of each thread is kept, under the fluid's id
// (a fluid made later at the same address is another fluid).
bool equilibrium(const FluidData& f, std::uint64_t fluidId, double T, double& dl, double& dv) {
    thread_local std::uint64_t lastFluid = 0;
    thread_local double lastT = 0, lastDl = 0, lastDv = 0;
    if (lastFluid == fluidId && lastT == T) {
        dl = lastDl, dv = lastDv;
        return true;
    }
    if (!solveEquilibrium(f, T, dl, dv)) return false;
    lastFluid = fluidId, lastT = T, lastDl = dl, lastDv = dv;
    return true;
}

// Inverts a monotonic p(T) by the secant method on ln p over 1/T.
template <typename PressureAt>
std::optional<double> temperatureAt(double p, double Tlow, double Thigh, PressureAt pressureAt) {
    if (!(p > 0) || !finite(p)) return std::nullopt;
    const auto plow = pressureAt(Tlow), phigh = pressureAt(Thigh);
    if (!plow || !phigh || p < *plow * (1 - 1e-12) || p > *phigh * (1 + 1e-12)) return std::nullopt;
    double x0 = 1 / Tlow, f0 = std::log(*plow / p), x1 = 1 / Thigh, f1 = std::log(*phigh / p);
    for (int pass = 0; pass < 80; ++pass) {
        if (f1 == f0) break;
        double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        // Stay within the range; halve towards the bracket otherwise.
        x2 = std::clamp(x2, 1 / Thigh, 1 / Tlow);
        const auto p2 = pressureAt(1 / x2);
        if (!p2) return std::nullopt;
        x0 = x1, f0 = f1, x1 = x2, f1 = std::log(*p2 / p);
        if (std::fabs(f1) < 1e-12) break;
    }
    if (std::fabs(f1) > 1e-9) return std::nullopt;
    return 1 / x1;
}

} // namespace

std::optional<State> Fluid::bubbleLiquid(double T) const {
    if (!inSaturationRange(T)) return std::nullopt;
    if (data_.pseudoPure) {
        const auto p = bubblePressure(T);
        if (!p) return std::nullopt;
        const auto rho = density(T, *p, Phase::Liquid);
        if (!rho) return std::nullopt;
        return state(T, *rho);
    }
    double dl, dv;
    if (!equilibrium(data_, id_, T, dl, dv)) return std::nullopt;
    return state(T, dl * data_.rhoc * data_.molarMass);
}

std::optional<State> Fluid::dewVapour(double T) const {
    if (!inSaturationRange(T)) return std::nullopt;
    if (data_.pseudoPure) {
        const auto p = dewPressure(T);
        if (!p) return std::nullopt;
        const auto rho = density(T, *p, Phase::Vapour);
        if (!rho) return std::nullopt;
        return state(T, *rho);
    }
    double dl, dv;
    if (!equilibrium(data_, id_, T, dl, dv)) return std::nullopt;
    return state(T, dv * data_.rhoc * data_.molarMass);
}

std::optional<State> Fluid::vapour(double T, double p) const {
    if (!finite(T) || T < data_.Tmin || T > data_.Tmax) return std::nullopt;
    if (T < data_.Tc - kCriticalMargin) {
        // A hair above the dew pressure is still the saturated vapour (rounding of the caller's
        // own dew pressure); further up the vapour would only be metastable.
        const auto dew = dewPressure(T);
        if (!dew || p > *dew * (1 + 1e-6)) return std::nullopt;
    }
    const auto rho = density(T, p, Phase::Vapour);
    if (!rho) return std::nullopt;
    return state(T, *rho);
}

std::optional<double> Fluid::bubblePressure(double T) const {
    if (!inSaturationRange(T)) return std::nullopt;
    if (data_.pseudoPure) {
        const double p = ancillary(data_.pressureBubble, T);
        return finite(p) && p > 0 ? std::optional<double>(p) : std::nullopt;
    }
    double dl, dv;
    if (!equilibrium(data_, id_, T, dl, dv)) return std::nullopt;
    return pressure(T, dl * data_.rhoc * data_.molarMass);
}

std::optional<double> Fluid::dewPressure(double T) const {
    if (!data_.pseudoPure) return bubblePressure(T);
    if (!inSaturationRange(T)) return std::nullopt;
    const double p = ancillary(data_.pressureDew, T);
    return finite(p) && p > 0 ? std::optional<double>(p) : std::nullopt;
}

std::optional<double> Fluid::bubbleTemperature(double p) const {
    return temperatureAt(p, data_.Tmin, data_.Tc - kCriticalMargin,
                         [this](double T) { return bubblePressure(T); });
}

std::optional<double> Fluid::dewTemperature(double p) const {
    return temperatureAt(p, data_.Tmin, data_.Tc - kCriticalMargin,
                         [this](double T) { return dewPressure(T); });
}

} // namespace frimo::fluids
