// Saturation line of the kernel's own refrigerants: vapour pressure, its inverse, the boiling
// liquid's density, enthalpy (Clausius-Clapeyron) and specific heat.
#include "KernelData.h"
#include "platform/WarningBox.h"

#include <cmath>

namespace fluvap {

using detail::criticalOf;
using detail::warnRange;

namespace {

// Also used to turn the kelvin limits of the tables back into °C for the warnings.
constexpr double kKelvin = 273.15;
// Serves both as the factor that shrinks the search step in TsSat and as the exponent unit of the
// density series in Rho1Boil.
constexpr double kThird = 0.3333333333333333;

// A search that has not settled after this many evaluations never will: near the critical
// point the float temperature cannot bring the pressure within the tolerance.
constexpr int kMaxEvaluations = 2000;

// The sum is formed in double, so a whole-degree limit is met exactly: 112 °C gives 385.15 K,
// which the R12 range still accepts.
double kelvin(float t) {
    return static_cast<double>(t) + kKelvin;
}

// R22 vapour pressure with the temperature-dependent alpha.
double lnPrR22(double Tr) {
    // At Tr = 1 the logarithm is 0 and the bracket is 36 - 35 - 1 = 0, so the result is 0 and the
    // pressure meets pc. The derivative in dLnPrdTr has these coefficients multiplied out and must
    // follow a change here.
    const double alpha = 0.205481 * Tr + 6.750083;
    return alpha * std::log(Tr) -
           (36.0 / Tr - 35.0 - std::pow(Tr, 6) + 42.0 * std::log(Tr)) * (alpha - 3.75) * 0.0838;
}

// ln(p/pc) of the codes other than R22; T is the temperature the R502 term uses.
double lnPr(int code, double Tr, double T) {
    // The forms come to about 0 at Tr = 1, so that the pressure ends at pc; for R12 7.6132492 -
    // 11.4167218 + 3.8034726 = 0. Above Tr = 1 tau is negative, and its fractional powers give NaN
    // for R290, R717 and R744.
    const double tau = 1.0 - Tr;
    switch (code) {
    case 12:
        return 7.6132492 * Tr - 11.4167218 / Tr - 12.5143864 * std::log(Tr) + 3.8034726;
    case 290:
        return (-6.527135 * tau + 0.6383856 * std::pow(tau, 1.5) - 15.80299 * std::pow(tau, 6) -
                0.00002571202 * std::pow(tau, 1.4)) /
               Tr;
    // The last logarithm needs T below 363.3 K. The range of PSat ends at 355.22 K, but callers
    // that skip this check must keep to the limit themselves.
    case 502:
        return 1.542506 * std::log(Tr) - 6.895942 / Tr - 3.500119 * Tr + 10.467611 +
               0.838451 * (363.3 / T - 1.0) * std::log((363.3 - T) / 355.31);
    case 717:
        return -11.079219 / Tr + 19.667984 - 15.54993 * Tr + 9.114107 * Tr * Tr - 2.152941 * Tr * Tr * Tr +
               1.81269 * std::pow(tau, 1.5) / Tr;
    case 744:
        return (-7.439043 * tau + 1.347343 * std::pow(tau, 1.5) - 2.787703 * std::pow(tau, 3) -
                1.162182 * std::pow(tau, 3.5)) /
               Tr;
    case 1321:
        return 9.610503 * Tr - 12.451825 / Tr - 15.489431 * std::log(Tr) + 2.841322;
    // Zero means p = pc, not an error, and R22 would land here as well. Callers therefore sort out
    // unknown codes first and send R22 to lnPrR22.
    default:
        return 0.0;
    }
}

// d ln(p/pc)/d Tr of the same forms (R22 included), T = Tr Tc.
double dLnPrdTr(int code, double Tr, double T, double Tc) {
    const double tau = 1.0 - Tr;
    switch (code) {
    case 12:
        return 7.6132492 + 11.4167218 / (Tr * Tr) - 12.5143864 / Tr;
    case 1321:
        return 9.610503 + 12.451825 / (Tr * Tr) - 15.489431 / Tr;
    case 22:
        // The product rule applied to lnPrR22 with the constants gathered: 1.508442 is (6.750083 -
        // 3.75) * 0.0838 * 6, and 0.120535 is 0.205481 * 0.0838 * 7.
        return 0.205481 * (std::log(Tr) + 1.0) + 6.750083 / Tr -
               1.508442 * (7.0 / Tr - 6.0 / (Tr * Tr) - std::pow(Tr, 5)) -
               0.120535 * (6.0 * std::log(Tr) + 1.0 - std::pow(Tr, 6));
    case 290:
    case 744: {
        // f = N(tau)/Tr with N = sum a tau^e: f' = -N'(tau)/Tr - N/Tr².
        static constexpr double a290[4] = {-6.527135, 0.6383856, -15.80299, -0.00002571202};
        // The coefficients and exponents repeat cases 290 and 744 of lnPr and must change with
        // them, otherwise H1Boil would combine a pressure and a slope from different curves.
        static constexpr double e290[4] = {1.0, 1.5, 6.0, 1.4};
        static constexpr double a744[4] = {-7.439043, 1.347343, -2.787703, -1.162182};
        static constexpr double e744[4] = {1.0, 1.5, 3.0, 3.5};
        const double* a = code == 290 ? a290 : a744;
        const double* e = code == 290 ? e290 : e744;
        double n = 0.0, dn = 0.0;
        // The smallest exponent is 1, so pow(tau, e - 1) stays finite down to tau = 0.
        for (int i = 0; i < 4; ++i) {
            n += a[i] * std::pow(tau, e[i]);
            dn += a[i] * e[i] * std::pow(tau, e[i] - 1.0);
        }
        return -dn / Tr - n / (Tr * Tr);
    }
    case 502: {
        // The last term in T: d/dT[(363.3/T - 1) ln((363.3 - T)/Tc)] = -363.3/T² ln(...) - 1/T.
        const double dLast = -363.3 / (T * T) * std::log((363.3 - T) / 355.31) - 1.0 / T;
        // The factor Tc turns the derivative by T into one by Tr, since T = Tr Tc. The first three
        // terms are already derivatives by Tr.
        return 1.542506 / Tr + 6.895942 / (Tr * Tr) - 3.500119 + 0.838451 * dLast * Tc;
    }
    case 717:
        return 11.079219 / (Tr * Tr) - 15.54993 + 2.0 * 9.114107 * Tr - 3.0 * 2.152941 * Tr * Tr +
               1.81269 * (-1.5 * std::sqrt(tau) / Tr - std::pow(tau, 1.5) / (Tr * Tr));
    default:
        return 0.0;
    }
}

// The limits are in kelvin and decide what is accepted; the text is for display and gives them in
// °C. The flags say whether a limit itself is still accepted.
struct TemperatureRange {
    double lo;
    bool loInclusive;
    double hi;
    bool hiInclusive;
    const char* text;
};

// R22 has no entry because PSatR22 works without a range check, so callers must branch it off
// before they read nullptr as an unknown code.
const TemperatureRange* psatRange(int code) {
    static constexpr TemperatureRange r12{
        208.79, true, 385.15, true,
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von "
        "-64.36 °C <= t <= +112.00 °C"};
    static constexpr TemperatureRange r290{
        100.0, false, 369.9, false,
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von "
        "-173.15 °C <= t <= 96.75 °C"};
    static constexpr TemperatureRange r502{
        171.406, true, 355.22, true,
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von "
        "-101.744 °C <= t <= +82.07 °C"};
    static constexpr TemperatureRange r717{
        221.420031, false, 405.5, false,
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von "
        "-51.73 °C <= t <= +132.01 °C"};
    static constexpr TemperatureRange r744{
        100.0, false, 304.14, false,
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von "
        "-173.15°C <= t <= 30.99°C."};
    static constexpr TemperatureRange r1321{
        158.52, true, 340.15, true,
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung "
        "von -114.63 °C <= t <= 67.0 °C"};
    switch (code) {
    case 12:
        return &r12;
    case 290:
        return &r290;
    case 502:
        return &r502;
    case 717:
        return &r717;
    case 744:
        return &r744;
    case 1321:
        return &r1321;
    default:
        return nullptr;
    }
}

// The edge rule differs by code: R12 accepts its upper limit of 385.15 K, whereas R290 refuses its
// limit of 369.9 K.
bool within(const TemperatureRange& r, double x) {
    const bool aboveLo = r.loInclusive ? x >= r.lo : x > r.lo;
    const bool belowHi = r.hiInclusive ? x <= r.hi : x < r.hi;
    return aboveLo && belowHi; // false for NaN
}

struct PressureRange {
    double lo;
    bool loInclusive;
    double hi;
    bool hiInclusive;
    const char* text;
};

// R22 does have an entry here, unlike in psatRange: the inverse checks its pressure even though
// the vapour-pressure equation does not check its temperature.
const PressureRange* tsatRange(int code) {
    static constexpr PressureRange r12{
        0.1746, false, 41.333, false,
        "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.1746 bar <= p <= (Pkrit = 41.333 bar)"};
    static constexpr PressureRange r22{
        0.021, false, 49.9, false,
        "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.021 bar <= p <= (Pkrit = 49.9 bar)"};
    static constexpr PressureRange r290{
        0.01, true, 42.597, true,
        "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.01 bar <= p <= 42.597 bar"};
    static constexpr PressureRange r502{
        0.00275, true, 40.343, true,
        "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.00275 bar <= p <= 40.343 bar"};
    static constexpr PressureRange r717{
        0.369, false, 112.98, false,
        "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.3690 bar <= p <= 112.98 bar"};
    static constexpr PressureRange r744{
        0.01, false, 73.773, false,
        "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.01 bar <= p <= (Pkrit = 73.773 bar)"};
    static constexpr PressureRange r1321{
        0.0204, false, 39.611, false,
        "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.0204 bar <= p <= (Pkrit = 39.611 bar)"};
    switch (code) {
    case 12:
        return &r12;
    case 22:
        return &r22;
    case 290:
        return &r290;
    case 502:
        return &r502;
    case 717:
        return &r717;
    case 744:
        return &r744;
    case 1321:
        return &r1321;
    default:
        return nullptr;
    }
}

// The coefficients a[0] to a[4] belong to tau^(1/3) up to tau^(5/3), and only R717 has a fifth one
// that is not zero. The bounds are reduced temperatures: for R12 0.51 * 385.15 K is 196.43 K, the
// -76.72 °C of its message.
struct LiquidDensity {
    double trLo, trHi; // exclusive bounds of Tr
    double a[5];
    const char* text;
};

// These ranges do not match those of the vapour pressure. R12 has a pressure up to 385.15 K, but a
// liquid density only below 0.954 * 385.15 = 367.43 K.
const LiquidDensity* liquidDensityOf(int code) {
    static constexpr LiquidDensity r12{
        0.51,
        0.954,
        {1.7720007, 0.4516736, 0.408362, 0.0552303, 0.0},
        "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung  "
        "-76.7235 °C <= t <= 94.2831 °C"};
    static constexpr LiquidDensity r290{
        0.01,
        1.0,
        {1.195656, 3.127468, -3.90574, 2.284047, 0.0},
        "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung"};
    static constexpr LiquidDensity r502{
        0.47,
        0.99,
        {1.42761746, 2.55248654, -3.55310182, 2.39709122, 0.0},
        "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung  "
        "-106.15 °C <= t <= +78.60 °C"};
    static constexpr LiquidDensity r717{
        0.55,
        0.92,
        {1.615217, 1.807593, -1.401165, 0.991976, -0.03569048},
        "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung  "
        "-50.125 °C <= t <= +99.91 °C"};
    static constexpr LiquidDensity r744{
        0.01,
        1.0,
        {1.73716, 0.9576292, -0.1285581, 0.0776456, 0.0},
        "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung"};
    static constexpr LiquidDensity r1321{
        0.5,
        0.992,
        {1.7131, 1.0057, -0.475, 0.4136, 0.0},
        "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung  "
        "-103.075 °C <= t <= 64.279 °C"};
    switch (code) {
    case 12:
        return &r12;
    case 290:
        return &r290;
    case 502:
        return &r502;
    case 717:
        return &r717;
    case 744:
        return &r744;
    case 1321:
        return &r1321;
    default:
        return nullptr;
    }
}

} // namespace

// Temperatures above the critical one are held at Tr = 1 and give 49.9 bar without a warning. On
// failure *p is left as it was.
bool PSatR22(double* p, float t) {
    double Tr = kelvin(t) * (1.0 / 369.33);
    if (Tr > 1.0) Tr = 1.0; // a NaN stays NaN
    const double value = 49.9 * std::exp(lnPrR22(Tr));
    // A temperature that is no number (or below absolute zero) gives none.
    if (!std::isfinite(value)) return false;
    *p = value;
    return true;
}

// An unknown code fails silently, a temperature outside the range fails with a warning; in both
// cases *p stays untouched.
bool PSat(int code, double* p, float t) {
    code = refrigerant(code);
    if (code == 22) return PSatR22(p, t);
    const TemperatureRange* range = psatRange(code);
    const detail::Critical* c = criticalOf(code);
    if (range == nullptr || c == nullptr) return false;
    const double T = kelvin(t);
    if (!within(*range, T)) {
        // The limits go out in °C to match the quantity: R12's 208.79 K is reported as -64.36.
        warnRange("_PSat", range->text, platform::kRangeTemperature, double(t), range->lo - kKelvin,
                  range->hi - kKelvin);
        return false;
    }
    // Multiplying by 1/Tc can round to slightly more than 1 close to Tc, and the fractional powers
    // of a negative tau would then give NaN.
    const double Tr = T * (1.0 / c->Tc) > 1.0 ? 1.0 : T * (1.0 / c->Tc);
    *p = c->pc * std::exp(lnPr(code, Tr, T));
    return true;
}

// Gives p/pc with no range check, no clamp and no message, so the caller must keep Tr at or below
// 1.
double PSatReduced(int code, double Tr) {
    code = refrigerant(code);
    // Here alpha is fixed at its value for Tr = 1, 0.205481 + 6.750083 = 6.955564, and the last
    // factor is (6.955564 - 3.75) * 0.0838. Away from the critical point the result therefore
    // differs from PSatR22.
    if (code == 22)
        return std::exp(6.955564 * std::log(Tr) -
                        (36.0 / Tr - 35.0 - std::pow(Tr, 6) + 42.0 * std::log(Tr)) * 0.2686262632);
    if (psatRange(code) == nullptr) return 0.0;
    // The third argument matters to R502 alone, whose Tc is 355.31 K; the other forms ignore it.
    return std::exp(lnPr(code, Tr, Tr * 355.31));
}

// Starts from a straight line of ln p over 1/T through the boiling point at about 1 bar, where ln
// p = 0, and the critical point. At 1 bar T0 is therefore Tb, and for R12 at 10 bar it is about
// 315 K. An unknown code leaves the outputs unset.
void TsSatStart(int code, double p, double* T0, double* step, double* T0Tc) {
    const detail::Critical* c = criticalOf(code);
    if (c == nullptr) return;
    const double Tb = c->tb + kKelvin;
    const double L = std::log(c->pc) / (1.0 / c->Tc - 1.0 / Tb);
    *T0 = L / (std::log(p) + L / Tb);
    *step = 1.0;
    *T0Tc = *T0 / c->Tc;
}

// Inverts PSat by search: walk towards the pressure until it is passed, cut the step to a third,
// go back by the new step and choose the direction again. The result is in kelvin; no value comes
// back for an unknown code, a pressure out of range or a search that does not settle.
std::optional<double> TsSat(int code, double p) {
    code = refrigerant(code);
    const PressureRange* range = tsatRange(code);
    const detail::Critical* c = criticalOf(code);
    if (range == nullptr || c == nullptr) return std::nullopt;
    const bool aboveLo = range->loInclusive ? p >= range->lo : p > range->lo;
    const bool belowHi = range->hiInclusive ? p <= range->hi : p < range->hi;
    if (!(aboveLo && belowHi)) {
        warnRange("_TsSat", range->text, platform::kRangePressure, p, range->lo, range->hi);
        return std::nullopt;
    }
    // Reached by R290 alone, since the other ranges stop short of pc or exclude it. The search
    // could not end there, because PSat refuses 369.9 K for R290.
    if (p == c->pc) return c->Tc;

    double T = 0.0, s = 0.0, TTc = 0.0;
    TsSatStart(code, p, &T, &s, &TTc);
    int evaluations = 0;
    // The vapour pressure at T, the temperature handed over as a float in °C.
    auto pressureAt = [&](double temperature, double* ps) {
        // Each call counts towards the limit, which ends both loops below.
        ++evaluations;
        return PSat(code, ps, static_cast<float>(temperature - kKelvin));
    };
    double ps = 0.0;
    while (evaluations < kMaxEvaluations) {
        // A temperature outside PSat's range ends the search, and the user then sees the warning
        // of _PSat instead of _TsSat.
        if (!pressureAt(T, &ps)) return std::nullopt;
        const double direction = p - ps >= 0.0 ? 1.0 : -1.0;
        do {
            T += direction * s;
            if (!pressureAt(T, &ps)) return std::nullopt;
            // The tolerance is absolute, 0.00001 bar: at 0.01 bar that is 0.1 % of the pressure.
            // It is tested after a move, so the start value itself is not returned untested. The
            // division and multiplication by Tc give T back up to rounding.
            if (std::fabs(p - ps) <= 0.00001) return c->Tc * (T / c->Tc);
        } while ((p - ps) * direction > 0.0 && evaluations < kMaxEvaluations);
        // With the solution at 311.5 K and a start at 310 K, T goes 311, 312 (passed), back to
        // 311.667, then down to 311.333 (passed) and back to 311.444 with a step of 1/9 K.
        s *= kThird;
        T -= direction * s;
    }
    return std::nullopt;
}

// Valid between 0.46 and 1 times Tc, about 169.9 K to 369.33 K, both ends excluded. Outside it, or
// for NaN, it warns and leaves *rho1 alone.
bool Rho1BoilR22(double* rho1, double T) {
    const double Tr = T * (1.0 / 369.33);
    if (!(Tr > 0.46 && Tr < 1.0)) {
        warnRange(
            "_Rho1BoilR22",
            "Temperatur außerhalb des Gültigkeitsbereiches der Gleichung für die siedenden Flüssigkeit");
        return false;
    }
    const double tau = 1.0 - Tr;
    if (Tr < 0.975) {
        *rho1 = 513.1 *
                (1.0 + 1.413972 * tau + ((0.205481 * Tr + 6.750083) * 3.20133 - 20.313714) * std::cbrt(tau));
    } else {
        // With c the cube root of tau, the products below run through the powers tau^(1/3) to
        // tau^(7/3). The final tau^(8/3) term stands outside the bracket and is not multiplied by
        // 513.1 again.
        const double c = std::cbrt(tau);
        *rho1 = 513.1 * (1.0 - 0.1172436387 * c + 38.96186987 * c * c - 284.5149894 * tau +
                         1084.982832 * tau * c - 2337.073886 * tau * c * c + 2881.658799 * tau * tau -
                         1898.675207 * tau * tau * c) +
                266141.32401402 * std::pow(tau, 8.0 / 3.0);
    }
    return true;
}

// The density comes in the unit of rhoc, g/cm³ for R717 and kg/m³ for the others; T is in kelvin,
// not °C as in PSat.
bool Rho1Boil(int code, double* rho1, double T) {
    code = refrigerant(code);
    if (code == 22) return Rho1BoilR22(rho1, T);
    const LiquidDensity* d = liquidDensityOf(code);
    const detail::Critical* c = criticalOf(code);
    if (d == nullptr || c == nullptr) return false;
    const double Tr = T * (1.0 / c->Tc);
    if (!(Tr > d->trLo && Tr < d->trHi)) {
        warnRange("_Rho1Boil", d->text);
        return false;
    }
    const double tau = 1.0 - Tr;
    double sum = 1.0;
    // For R12 at Tr = 0.8, tau is 0.2 and the sum 1 + 1.0363 + 0.1545 + 0.0817 + 0.0065 = 2.279,
    // which gives about 1272 kg/m³.
    for (int i = 1; i <= 5; ++i)
        sum += d->a[i - 1] * std::pow(tau, i * kThird);
    *rho1 = c->rhoc * sum;
    return true;
}

// Subtracts the heat of vaporization T (1/rho2 - 1/rho1) dp/dT from the vapour enthalpy h2. It
// checks no range, so T must lie where the vapour-pressure form holds.
double H1Boil(int code, double h2, double rho1, double rho2, double T) {
    code = refrigerant(code);
    const detail::Critical* c = criticalOf(code);
    if (c == nullptr) return 0.0;
    // R717 densities arrive in g/cm³, but the specific volumes below must be in m³/kg: 0.6 becomes
    // 600.
    if (code == 717) {
        rho1 *= 1000.0;
        rho2 *= 1000.0;
    }
    const double Tr = T * (1.0 / c->Tc);
    const double lnp = code == 22 ? lnPrR22(Tr) : lnPr(code, Tr, T);
    const double p = c->pc * std::exp(lnp);
    const double pT = p * dLnPrdTr(code, Tr, T, c->Tc) / c->Tc;
    // The factor 100 converts bar m³/kg to kJ/kg, the unit of h2.
    return h2 - T * (1.0 / rho2 - 1.0 / rho1) * pT * 100.0;
}

namespace {

// Whether the vapour pressure and the boiling-liquid density both cover T (no message).
bool saturatedLiquidCovers(int code, double T) {
    const detail::Critical* c = criticalOf(code);
    if (c == nullptr) return false;
    const double Tr = T * (1.0 / c->Tc);
    // Repeats the limits of Rho1BoilR22, as the R22 pressure sets none of its own; the two places
    // must stay equal.
    if (code == 22) return Tr > 0.46 && Tr < 1.0;
    const TemperatureRange* range = psatRange(code);
    const LiquidDensity* d = liquidDensityOf(code);
    return range != nullptr && d != nullptr && within(*range, T) && Tr > d->trLo && Tr < d->trHi;
}

} // namespace

// Takes the specific heat as the slope of the boiling liquid's enthalpy along the saturation line.
// 0.0 stands for no value: an unknown code, a failed correlation or a result that is not finite.
double Cp1Boil(int code, float t) {
    code = refrigerant(code);
    if (criticalOf(code) == nullptr) return 0.0;
    const double T = kelvin(t);
    double h1[3] = {};
    // The parabola through T and its neighbours 2 K away; at the edge of the correlations' range
    // through T and the two neighbours on the side that lies inside it, so that every state of
    // that range has its specific heat (T outside it gives the warning of its correlation).
    double temperatures[3] = {T - 2.0, T, T + 2.0};
    if (!saturatedLiquidCovers(code, T)) {
        // T itself first: the warning is that of the correlation that does not cover it.
        temperatures[0] = T;
        // The loop stops at its first failure, so putting T first leads to a single warning, and
        // that one concerns the caller's temperature.
        temperatures[1] = T - 2.0;
    } else {
        // For R12 at 209.5 K the lower neighbour, 207.5 K, is below the pressure range, so the
        // points become 209.5, 211.5 and 213.5 K. At 366 K the upper one passes the density limit,
        // and they become 362, 364 and 366 K.
        if (!saturatedLiquidCovers(code, T - 2.0) && saturatedLiquidCovers(code, T + 4.0)) {
            temperatures[0] = T;
            temperatures[1] = T + 2.0;
            temperatures[2] = T + 4.0;
        } else if (!saturatedLiquidCovers(code, T + 2.0) && saturatedLiquidCovers(code, T - 4.0)) {
            temperatures[0] = T - 4.0;
            temperatures[1] = T - 2.0;
            temperatures[2] = T;
        }
    }
    // The order is fixed by the inputs: H1Boil needs the vapour enthalpy and both densities, and
    // these need the pressure at the same temperature.
    for (int i = 0; i < 3; ++i) {
        const double Ti = temperatures[i];
        double p = 0.0, rho1 = 0.0;
        if (!PSat(code, &p, static_cast<float>(Ti - kKelvin))) return 0.0;
        if (!Rho1Boil(code, &rho1, Ti)) return 0.0;
        const std::optional<double> rho2 = RhoVap(code, p, Ti);
        if (!rho2) return 0.0;
        const double h2 = HVap(code, p, *rho2, Ti);
        h1[i] = H1Boil(code, h2, rho1, *rho2, Ti);
    }
    // Slope at T of the parabola through the three points.
    const double T0 = temperatures[0], T1 = temperatures[1], T2 = temperatures[2];
    // A is the slope between the last two points and u the second divided difference, so the slope
    // at T is A + u (2T - T1 - T2). With centred points this reduces to (h1[2] - h1[0]) / 4 K; the
    // general form also serves the one-sided points.
    const double A = (h1[1] - h1[2]) / (T1 - T2);
    const double u = ((h1[0] - h1[2]) / (T0 - T2) - A) / (T0 - T1);
    const double cp = A - u * (T1 + T2) + 2.0 * u * T;
    return std::isfinite(cp) ? cp : 0.0;
}

} // namespace fluvap
