// Vapour side of the kernel: the reduced equation of state (R12, R22, R502, R717, R13B1) and
// the Martin-Hou equation (R290, R744), the density search and the caloric properties.
#include "KernelData.h"

#include <algorithm>
#include <cmath>

namespace fluvap {

using detail::caloricOf;
using detail::criticalOf;
using detail::kMartinHouK;
using detail::martinHouOf;
using detail::reducedEosOf;

namespace {

// Factor by which stepSearch shortens its step each time the pressure sought has been passed.
constexpr double kThird = 0.3333333333333333;

// Bound of the density search. From a start within a few per cent it settles in some tens of
// evaluations; a pressure the vapour branch does not reach (above the largest pressure of the
// isotherm) would otherwise step on without end.
constexpr int kMaxEvaluations = 2000;

// (1 - e^(-g r²)(1 + g r²/2))/g, the density integral of the exponential terms.
double expIntegral(const detail::ReducedEos& e, double rhoR) {
    // What is integrated is r (1 + gamma r²) e^(-gamma r²) from zero density to rhoR, the b10 and
    // b11 pressure terms divided by rho_r². It tends to r²/2 for small r and so vanishes in the
    // ideal gas. HVap, SVap and CvVap share it, each with its own temperature factor.
    const double g = e.gamma * rhoR * rhoR;
    return (1.0 - std::exp(-g) * (1.0 + g / 2.0)) / e.gamma;
}

// (dp_r/dT_r)/rho_r of the reduced equation.
double reducedX(const detail::ReducedEos& e, double rhoR, double Tr) {
    // b2, b6 and b9 are absent because their pressure terms do not depend on temperature. Dividing
    // by rho_r keeps the value finite at zero density, where it is b1.
    const double* b = e.b;
    const double r2 = rhoR * rhoR;
    const double Tr3 = Tr * Tr * Tr, Tr5 = Tr3 * Tr * Tr;
    return b[1] + rhoR * (b[3] - 2.0 * b[4] / Tr3 - 4.0 * b[5] / Tr5) + r2 * (b[7] - 2.0 * b[8] / Tr3) -
           2.0 * r2 * (b[10] / Tr3 + 2.0 * b[11] / Tr5) * (1.0 + e.gamma * r2) * std::exp(-e.gamma * r2);
}

// dp_r/drho_r of the reduced equation.
double reducedY(const detail::ReducedEos& e, double rhoR, double Tr) {
    // The polynomial 3 + 3g - 2g² comes from differentiating r³ (1 + g) e^(-g), with g itself
    // growing as r². It must change together with the exponential term of PReduced.
    const double* b = e.b;
    const double r2 = rhoR * rhoR;
    const double Tr2 = Tr * Tr, Tr4 = Tr2 * Tr2;
    const double g = e.gamma * r2;
    return b[1] * Tr + 2.0 * rhoR * (b[2] + b[3] * Tr + b[4] / Tr2 + b[5] / Tr4) +
           3.0 * r2 * (b[6] + b[7] * Tr + b[8] / Tr2) + 6.0 * b[9] * std::pow(rhoR, 5) +
           r2 * (b[10] / Tr2 + b[11] / Tr4) * (3.0 + 3.0 * g - 2.0 * g * g) * std::exp(-g);
}

// (dp/dT)_v of the Martin-Hou equation in bar/K.
double martinHouPT(const detail::MartinHouEos& m, double v, double T, double Tc) {
    // Term by term the temperature derivative of PMartinHou: A drops out, B stays, and C e^(-K
    // T/Tc) brings down -K/Tc. SVap integrates the same bracket over volume, so a change here
    // belongs there too.
    const double x = v - m.b;
    const double E = std::exp(-kMartinHouK * T / Tc);
    double sum = m.R / x, power = x;
    for (int i = 2; i <= 5; ++i) {
        power *= x;
        sum += (m.B[i] - m.C[i] * (kMartinHouK / Tc) * E) / power;
    }
    return sum;
}

// Takes the reduced saturation pressure at a reduced temperature of 0.7: 0.1 gives 0, 0.05 gives
// 0.301. Callers check first that the code has critical data.
double omegaFor(int code) {
    return -std::log10(PSatReduced(code, 0.7)) - 1.0;
}

// The stepping search of both equations: f(x) is the pressure at the searched quantity x,
// target the pressure sought. The step shrinks to a third after each overshoot.
template <class F>
std::optional<double> stepSearch(F f, double target, double x, double step, double tolerance) {
    // Example with f(x) = x, target 1.12, start 1.00 and step 0.05: x goes 1.05, 1.10, 1.15 and
    // has passed the target; the step becomes 0.0167 and x goes back to 1.1333. From there the
    // direction turns, 1.1167 passes the target again, and so on inwards.
    int evaluations = 0;
    auto eval = [&](double at) {
        ++evaluations;
        return f(at);
    };
    // Calls of f in both loops count towards the limit, so a search that keeps walking one way
    // also ends, without a result.
    while (evaluations < kMaxEvaluations) {
        double value = eval(x);
        if (!std::isfinite(value)) return std::nullopt;
        // Assumes that f rises with x, as the pressure does with density on the stable vapour
        // branch. The start is not itself tested against the tolerance; even an exact start takes
        // a step first and is then approached again.
        const double direction = target - value >= 0.0 ? 1.0 : -1.0;
        do {
            x += direction * step;
            value = eval(x);
            if (!std::isfinite(value)) return std::nullopt;
            if (std::fabs(target - value) <= tolerance) return x;
        } while ((target - value) * direction > 0.0 && evaluations < kMaxEvaluations);
        // Order matters: the step is shortened first, then x goes back by the shortened step. That
        // leaves it between the last two points, which enclose the target, and the next round
        // chooses its direction afresh.
        step *= kThird;
        x -= direction * step;
    }
    return std::nullopt;
}

} // namespace

// Pressure over critical pressure. At low density only b1 Tr rho_r remains, which is the ideal
// gas; hence R Tc / b1 stands for pc/rhoc in the caloric functions. reducedX and reducedY are the
// derivatives of this expression and have to follow any change to it.
double PReduced(int code, double rhoR, double Tr) {
    const detail::ReducedEos* e = reducedEosOf(code);
    if (e == nullptr) return 0.0;
    const double* b = e->b;
    const double r2 = rhoR * rhoR, r3 = r2 * rhoR;
    const double Tr2 = Tr * Tr, Tr4 = Tr2 * Tr2;
    const double g = e->gamma * r2;
    return b[1] * Tr * rhoR + r2 * (b[2] + b[3] * Tr + b[4] / Tr2 + b[5] / Tr4) +
           r3 * (b[6] + b[7] * Tr + b[8] / Tr2) + b[9] * r3 * r3 +
           r3 * (b[10] / Tr2 + b[11] / Tr4) * (1.0 + g) * std::exp(-g);
}

// Pressure in bar at the specific volume v. Tr must be T over the critical temperature of the same
// fluid, since only the exponential uses it. The power is raised before each use, so the
// coefficients with index i divide by (v - b)^i.
double PMartinHou(int code, double T, double Tr, double v) {
    static constexpr detail::MartinHouEos kNone{};
    const detail::MartinHouEos* found = martinHouOf(code);
    const detail::MartinHouEos& m = found != nullptr ? *found : kNone;
    const double x = v - m.b;
    const double E = std::exp(-kMartinHouK * Tr);
    double p = m.R * T / x, power = x;
    for (int i = 2; i <= 5; ++i) {
        power *= x;
        p += (m.A[i] + m.B[i] * T + m.C[i] * E) / power;
    }
    return p;
}

// Takes the density although the derivative is with respect to volume, in bar kg/m³. It is
// negative for a stable state, and CpVap, KappaVap and WVap turn the sign round. The power starts
// at x², so that term i divides by x^(i+1).
double DpDvMartinHou(int code, double rho, double T) {
    const detail::MartinHouEos* m = martinHouOf(code);
    const detail::Critical* c = criticalOf(code);
    if (m == nullptr || c == nullptr) return 0.0;
    const double x = 1.0 / rho - m->b;
    const double E = std::exp(-kMartinHouK * T / c->Tc);
    double sum = -m->R * T / (x * x), power = x * x;
    for (int i = 2; i <= 5; ++i) {
        power *= x;
        sum -= i * (m->A[i] + m->B[i] * T + m->C[i] * E) / power;
    }
    return sum;
}

double Acentric(int code) {
    if (criticalOf(code) == nullptr) return 0.0;
    return omegaFor(code);
}

// Estimates the density from a compressibility factor Z that depends on reduced temperature,
// reduced pressure and omega, and sets the first search step to 5 % of it. The outputs are written
// only on success; after false they hold what the caller put there.
bool RhoVapStart(int code, double* rho0, double* rho0r, double omega, double p, double* step, double T,
                 double* Tr) {
    const detail::Critical* c = criticalOf(code);
    if (c == nullptr) return false;
    const double tr = T / c->Tc;
    const double pr = p / c->pc;
    const double e2 = std::exp(-2.0 * tr);
    const double Z = 1.0 + pr * (0.372 / tr - (8.87 * std::exp(-5.0 * tr) + 0.836 - 1.483 * e2) / (tr * tr)) -
                     1.8 * pr * pr * (tr - 1.3) * (tr - 1.3) +
                     omega * pr * ((1.472 - 5.934 * e2) / (tr * tr) - 0.735 / tr);
    // R717 with R in J/(kg K) gives its density directly in g/cm³.
    const double R = refrigerant(code) == 717 ? 488.18 : c->R;
    // The 0.01 reconciles p in bar with R in kJ/(kg K): 1 bar, 250 K, R = 0.1 and Z = 1 give 4
    // kg/m³. For R717 the same line with 488.18 gives 0.000819, that is 0.819 kg/m³ expressed in
    // g/cm³.
    const double start = p / (0.01 * Z * R * T);
    // A start that is no positive density (beyond the correlation's reach) cannot lead to one.
    if (!std::isfinite(start) || start <= 0.0) return false;
    *rho0 = start;
    *rho0r = start / c->rhoc;
    *step = 0.05 * start;
    *Tr = tr;
    return true;
}

std::optional<double> RhoVapMartinHou(int code, double p, double T) {
    const detail::Critical* c = criticalOf(code);
    if (martinHouOf(code) == nullptr || c == nullptr) return std::nullopt;
    double rho0 = 0.0, rho0r = 0.0, step = 0.0, Tr = 0.0;
    if (!RhoVapStart(code, &rho0, &rho0r, omegaFor(code), p, &step, T, &Tr)) return std::nullopt;
    const double tr = T / c->Tc;
    // Searching over density rather than volume makes the pressure rise with the searched
    // quantity, as stepSearch expects. The tolerance below is an absolute 1e-6 bar.
    auto pressure = [&](double rho) { return PMartinHou(code, T, tr, 1.0 / rho); };
    return stepSearch(pressure, p, rho0, step, 0.000001);
}

// The density comes back in the unit of the start value: g/cm³ for R717, kg/m³ otherwise. HVap,
// SVap and WVap expect it in that same unit.
std::optional<double> RhoVap(int code, double p, double T) {
    if (martinHouOf(code) != nullptr) return RhoVapMartinHou(code, p, T);
    const detail::Critical* c = criticalOf(code);
    if (reducedEosOf(code) == nullptr || c == nullptr) return std::nullopt;
    double rho0 = 0.0, rho0r = 0.0, step = 0.0, Tr = 0.0;
    if (!RhoVapStart(code, &rho0, &rho0r, omegaFor(code), p, &step, T, &Tr)) return std::nullopt;
    const double rhoc = c->rhoc;
    auto reducedPressure = [&](double rho) { return PReduced(code, rho / rhoc, Tr); };
    // Relative to the pressure sought: a fixed 1e-6 of the reduced pressure left the density of
    // a vapour of a few tenths of a bar uncertain by 1e-4, enough to make the liquid specific
    // heat formed from neighbouring saturated states jump by some per cent.
    const double pr = p / c->pc;
    // At a reduced pressure of 0.01 the search has to meet the target within 1e-12.
    return stepSearch(reducedPressure, pr, rho0, step, std::min(0.000001, 1e-10 * pr));
}

double HVap(int code, double p, double rho, double T) {
    const detail::Critical* c = criticalOf(code);
    const detail::Caloric* k = caloricOf(code);
    if (c == nullptr || k == nullptr) return 0.0;
    if (const detail::MartinHouEos* m = martinHouOf(code)) {
        const double v = 1.0 / rho;
        const double x = v - m->b;
        const double Tr = T / c->Tc;
        const double E = std::exp(-kMartinHouK * Tr);
        // p v - R T plus the integral of p - T (dp/dT) over volume. The B terms are proportional
        // to T and cancel in it, so only A and C appear. The sum is in bar m³/kg; the factor 100
        // below makes it kJ/kg.
        double sum = p * v - m->R * T, power = 1.0;
        for (int i = 2; i <= 5; ++i) {
            power *= x;
            sum += (m->A[i] + m->C[i] * E * (1.0 + kMartinHouK * Tr)) / ((i - 1) * power);
        }
        return k->href + k->c0 * T + k->c1 * T * T / 2.0 + k->c2 * T * T * T / 3.0 +
               k->c3 * T * T * T * T / 4.0 + 100.0 * sum;
    }
    // Reached only without Martin-Hou coefficients; the tables must then hold a reduced equation
    // for the code, as the pointer is used directly.
    const detail::ReducedEos& e = *reducedEosOf(code);
    const double* b = e.b;
    const double Tr = T / c->Tc, rhoR = rho / c->rhoc;
    const double Tr2 = Tr * Tr, Tr4 = Tr2 * Tr2;
    const double scale = c->R * c->Tc / b[1];
    // The b9 term does not depend on temperature: its share of the energy is 0.2 b9 rho_r^5 alone.
    const double Dh = expIntegral(e, rhoR) * (3.0 * b[10] / Tr2 + 5.0 * b[11] / Tr4) +
                      0.2 * b[9] * std::pow(rhoR, 5) + (b[2] + 3.0 * b[4] / Tr2 + 5.0 * b[5] / Tr4) * rhoR +
                      (b[6] + 3.0 * b[8] / Tr2) * rhoR * rhoR / 2.0;
    // Formed from reduced quantities for R717, because its density in g/cm³ would make 100 p/rho a
    // thousand times too large.
    const double pv = refrigerant(code) == 717 ? scale * (p / c->pc) / rhoR : 100.0 * p / rho;
    return k->href + (k->c0 - k->R) * T + k->c1 * T * T / 2.0 + k->c2 * T * T * T / 3.0 +
           k->c3 * T * T * T * T / 4.0 + pv + scale * Dh;
}

double SVap(int code, double rho, double T) {
    const detail::Critical* c = criticalOf(code);
    const detail::Caloric* k = caloricOf(code);
    if (c == nullptr || k == nullptr) return 0.0;
    if (const detail::MartinHouEos* m = martinHouOf(code)) {
        const double x = 1.0 / rho - m->b;
        const double E = std::exp(-kMartinHouK * T / c->Tc);
        // The logarithm compares v - b with the ideal-gas volume at 1.01325 bar, so the
        // temperature part below integrates cp0/T. The reduced branch uses ln v instead and
        // therefore integrates (cp0 - R)/T.
        double sum = m->R * std::log(x * 1.01325 / (m->R * T)), power = 1.0;
        for (int i = 2; i <= 5; ++i) {
            power *= x;
            sum -= (m->B[i] - m->C[i] * (kMartinHouK / c->Tc) * E) / ((i - 1) * power);
        }
        return k->sref + k->c0 * std::log(T) + k->c1 * T + k->c2 * T * T / 2.0 + k->c3 * T * T * T / 3.0 +
               100.0 * sum;
    }
    const detail::ReducedEos& e = *reducedEosOf(code);
    const double* b = e.b;
    const double Tr = T / c->Tc, rhoR = rho / c->rhoc;
    const double Tr3 = Tr * Tr * Tr, Tr5 = Tr3 * Tr * Tr;
    // R717's density is brought to m³/kg here; without the 1000 its entropy would be shifted by R
    // ln 1000.
    const double v = refrigerant(code) == 717 ? 1.0 / (1000.0 * rho) : 1.0 / rho;
    const double Ds = (2.0 * b[10] / Tr3 + 4.0 * b[11] / Tr5) * expIntegral(e, rhoR) +
                      (2.0 * b[4] / Tr3 + 4.0 * b[5] / Tr5 - b[3]) * rhoR +
                      (2.0 * b[8] / Tr3 - b[7]) * rhoR * rhoR / 2.0;
    return k->sref + k->R * std::log(v) + (k->c0 - k->R) * std::log(T) + k->c1 * T + k->c2 * T * T / 2.0 +
           k->c3 * T * T * T / 3.0 + (k->R / b[1]) * Ds;
}

// Ideal-gas heat capacities from the cubic in T that HVap and SVap integrate; the coefficients
// must stay common to all three. Without caloric data both outputs are left untouched.
bool Cp0Ideal(int code, double* cp0, double* cv0, double T) {
    const detail::Caloric* k = caloricOf(code);
    if (k == nullptr) return false;
    *cp0 = k->c0 + k->c1 * T + k->c2 * T * T + k->c3 * T * T * T;
    *cv0 = *cp0 - k->R;
    return true;
}

double CvVap(int code, double rho, double T) {
    const detail::Critical* c = criticalOf(code);
    double cp0 = 0.0, cv0 = 0.0;
    if (c == nullptr || !Cp0Ideal(code, &cp0, &cv0, T)) return 0.0;
    if (const detail::MartinHouEos* m = martinHouOf(code)) {
        const double x = 1.0 / rho - m->b;
        const double E = std::exp(-kMartinHouK * T / c->Tc);
        // Only the C terms contribute, since A and B T have no second derivative in temperature.
        // The correction vanishes at large volume, leaving cv0.
        return cv0 - 100.0 * kMartinHouK * kMartinHouK * (T / (c->Tc * c->Tc)) * E *
                         (m->C[2] / x + m->C[3] / (2.0 * x * x) + m->C[5] / (4.0 * x * x * x * x));
    }
    const detail::ReducedEos& e = *reducedEosOf(code);
    const double* b = e.b;
    const double Tr = T / c->Tc, rhoR = rho / c->rhoc;
    const double Tr2 = Tr * Tr;
    // Differentiating 1/Tr² and 1/Tr⁴ twice gives the factors 6 and 20; for b8 the density
    // integral halves the 6 to 3.
    return cv0 -
           (c->R / (b[1] * Tr2 * Tr)) * ((20.0 * b[11] / Tr2 + 6.0 * b[10]) * expIntegral(e, rhoR) +
                                         (20.0 * b[5] / Tr2 + 6.0 * b[4]) * rhoR + 3.0 * b[8] * rhoR * rhoR);
}

// cv must belong to the same rho and T, as from CvVap. The difference cp - cv is T (dp/dT)² over
// the slope of the isotherm, so it grows steeply where that slope nears zero.
double CpVap(int code, double cv, double rho, double T) {
    const detail::Critical* c = criticalOf(code);
    if (c == nullptr) return 0.0;
    if (const detail::MartinHouEos* m = martinHouOf(code)) {
        const double PT = martinHouPT(*m, 1.0 / rho, T, c->Tc);
        return cv - 100.0 * T * PT * PT / DpDvMartinHou(code, rho, T);
    }
    const detail::ReducedEos& e = *reducedEosOf(code);
    const double Tr = T / c->Tc, rhoR = rho / c->rhoc;
    const double X = reducedX(e, rhoR, Tr);
    // In the ideal-gas limit X is b1 and Y is b1 Tr, so the added term becomes exactly R.
    return cv + (c->R * Tr / e.b[1]) * X * X / reducedY(e, rhoR, Tr);
}

// Isentropic exponent -(v/p)(dp/dv) at constant entropy, obtained as cp/cv times the isothermal
// slope. It tends to cp/cv at low density.
double KappaVap(int code, double cp, double cv, double p, double rho, double T) {
    const detail::Critical* c = criticalOf(code);
    if (c == nullptr) return 0.0;
    if (martinHouOf(code) != nullptr) return -(cp / cv) * DpDvMartinHou(code, rho, T) / (rho * p);
    const double Tr = T / c->Tc, rhoR = rho / c->rhoc;
    return (cp / cv) * c->pc * rhoR * reducedY(*reducedEosOf(code), rhoR, Tr) / p;
}

double WVap(int code, double cp, double cv, double rho, double T) {
    const detail::Critical* c = criticalOf(code);
    if (c == nullptr) return 0.0;
    double dpdrho = 0.0; // bar m³/kg
    if (martinHouOf(code) != nullptr) {
        dpdrho = -DpDvMartinHou(code, rho, T) / (rho * rho);
    } else {
        const double Tr = T / c->Tc, rhoR = rho / c->rhoc;
        // rhoR/rhoKg amounts to 1/rhoc in m³/kg, which is why R717's density needs converting here
        // although rhoR does not.
        const double rhoKg = refrigerant(code) == 717 ? 1000.0 * rho : rho;
        dpdrho = c->pc * reducedY(*reducedEosOf(code), rhoR, Tr) * rhoR / rhoKg;
    }
    // 100000 turns bar into Pa, giving m²/s²: a slope of 0.25 bar m³/kg and cp/cv = 1.2 give
    // 30000, a speed of 173 m/s.
    const double square = (cp / cv) * dpdrho * 100000.0;
    // Inside the unstable part of an isotherm there is no speed of sound.
    return std::isfinite(square) && square > 0.0 ? std::sqrt(square) : 0.0;
}

bool Exergy(int code, double h1, double h2, double s1, double s2, double* e1, double* e2) {
    // The surroundings are at 290 K: 50 kJ/kg of enthalpy and 0.1 kJ/(kg K) of entropy above the
    // reference state give 21 kJ/kg. A code without caloric data takes zero references and still
    // returns true; e2 - e1 does not depend on them.
    const detail::Caloric* k = caloricOf(code);
    const double h0 = k != nullptr ? k->h0 : 0.0;
    const double s0 = k != nullptr ? k->s0 : 0.0;
    *e1 = h1 - h0 - 290.0 * (s1 - s0);
    *e2 = h2 - h0 - 290.0 * (s2 - s0);
    return true;
}

} // namespace fluvap
