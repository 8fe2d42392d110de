#include "HumidAir.h"

#include "platform/WarningBox.h"

#include <array>
#include <cmath>
#include <optional>

namespace humidair {

namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kLowestT = 173.15;
constexpr double kHighestT = 473.15;

// R_L / R_D, the factor of the water-content formulas.
constexpr double kGasRatio = 0.6219779019746259;
// 18.01528 / 28.9645: HumidPhi2 uses the molar-mass ratio instead.
constexpr double kMolarRatio = 0.6219779385109357;
constexpr double kInverseGasRatio = 1.6077741617913555;  // R_D / R_L
constexpr double kInverseRAir = 0.003483609270023612;    // 1 / R_L
constexpr double kInverseRVapour = 0.002166727985068644; // 1 / R_D
constexpr double kInverseR28715 = 0.0034825004353125546; // 1 / 287.15

constexpr const char* kRangeText = "Temperatur außerhalb des Gültigkeitbereiches: -100°C bis +200°C";
constexpr const char* kPressureText = "Luftdruck <= Sättigungsdampfdruck [Pa]";
constexpr const char* kWaterContentText = "Wassergehalt der Luft < 0 oder unendlich [kg/kg]";

double kelvin(float t) {
    return static_cast<double>(t) + kKelvinOffset;
}

void checkRange(double T, const char* caption) {
    if (T < kLowestT || T > kHighestT)
        platform::showRangeWarning(caption, kRangeText, platform::kStyleWarning, platform::kRangeTemperature,
                                   T - kKelvinOffset, kLowestT - kKelvinOffset, kHighestT - kKelvinOffset);
}

// A quotient whose divisor vanishes only outside the range of the formulas (no vapour
// pressure, or vapour at the barometric pressure): 0 instead of a division by zero.
double quotient(double numerator, double divisor) {
    return divisor != 0.0 ? numerator / divisor : 0.0;
}

// Humid air at t exists only while the pressure lies above the saturation pressure of water
// at t: at or below it water boils (from 100 °C on at sea level; at 20 °C from about 23 km on
// by the barometric formula), the saturation content has no value and the water-content
// formulas turn negative. Such a state is refused: a warning, and no value.
bool humidAirExists(double P, double pds, const char* caption) {
    if (P > pds) return true; // false for NaN too
    platform::showWarning(caption, kPressureText, platform::kStyleWarning);
    return false;
}

// Only called where P > pds, so the divisor is positive.
double saturationContent(double pds, double P) {
    return pds / (P - pds) * kGasRatio;
}

// The water content at the vapour pressure pd, or none (with a warning) where the air cannot
// hold it: P not above pds, or a content that is negative or infinite (a negative relative
// humidity, or vapour at the barometric pressure).
std::optional<double> waterContent(double pd, double pds, double P, const char* caption) {
    if (!humidAirExists(P, pds, caption)) return std::nullopt;
    const double x = kGasRatio * pd / (P - pd);
    if (std::isfinite(x) && x >= 0.0) return x;
    platform::showWarning(caption, kWaterContentText, platform::kStyleWarning);
    return std::nullopt;
}

double enthalpy(float t, double x) {
    return CpAir(kelvin(t)) * t + (kEvaporationEnthalpy0 + kCpVapour * t) * x;
}

double humidDensity(double P, double x, float t) {
    return quotient(P * (1.0 + x), kGasConstantAir * kelvin(t) * (1.0 + kInverseGasRatio * x));
}

struct CpPoint {
    double T;
    double cp;
};

// Specific heat of dry air at the standard pressure (table values, K and kJ/(kg K)).
constexpr std::array<CpPoint, 15> kCpTable{{{193.15, 1.009},
                                            {213.15, 1.007},
                                            {253.15, 1.007},
                                            {263.15, 1.006},
                                            {273.15, 1.006},
                                            {283.15, 1.007},
                                            {313.15, 1.007},
                                            {333.15, 1.009},
                                            {353.15, 1.010},
                                            {373.15, 1.012},
                                            {393.15, 1.014},
                                            {413.15, 1.016},
                                            {433.15, 1.019},
                                            {453.15, 1.022},
                                            {473.15, 1.026}}};

} // namespace

double BetaAir(double T) {
    checkRange(T, "Modul: Psychro.dll; Function: _BetaAir");
    return 0.001 * (27.5392361741629 - 0.304331444086459 * T + 0.00179259865803818 * T * T -
                    6.13667241371761e-06 * std::pow(T, 3) + 1.22691689416949e-08 * std::pow(T, 4) -
                    1.3306050302889e-11 * std::pow(T, 5) + 6.05234160694497e-15 * std::pow(T, 6));
}

double CpAir(double T) {
    checkRange(T, "Modul: Psychro.dll; Function _CpAir");
    if (T <= kCpTable.front().T) return kCpTable.front().cp + 0.0001 * (kCpTable.front().T - T);
    // Each interval is closed at its upper end: the upper point's value holds exactly there.
    for (std::size_t i = 1; i < kCpTable.size(); ++i) {
        const CpPoint& lo = kCpTable[i - 1];
        const CpPoint& hi = kCpTable[i];
        if (T <= hi.T) return hi.cp - (hi.cp - lo.cp) * (hi.T - T) / (hi.T - lo.T);
    }
    return 0.0;
}

double EtaAir(double T) {
    checkRange(T, "Modul: Psychro.dll; Function: _EtaAir");
    return 1e-6 * (-0.257670481641099 + 0.080708968792689 * T - 7.18457154729395e-05 * T * T +
                   4.00708912392946e-08 * std::pow(T, 3));
}

double hAir(double T) {
    checkRange(T, "Modul: Psychro.dll; Function: _hAir");
    return -3.64625406287327 + 1.03221470951415 * T - 0.000102507827361625 * T * T +
           1.34284156934169e-07 * std::pow(T, 3);
}

double LambdaAir(double T) {
    checkRange(T, "Modul: Psychro.dll; Function: _LambdaAir");
    return 0.001 * (-1.17811936557571 + 0.112796360915221 * T - 8.60827750031479e-05 * T * T +
                    4.74978331735155e-08 * std::pow(T, 3));
}

double NyAir(double T) {
    checkRange(T, "Modul: Psychro.dll; Function: _NyAir");
    return 1e-7 * (-1.3399506444501 + 0.00441227660853461 * T + 0.0022755701429921 * T * T -
                   1.99421547600016e-06 * std::pow(T, 3) + 1.11258242156972e-09 * std::pow(T, 4));
}

double RhoAir(double p, double T) {
    checkRange(T, "Modul: Psychro.dll; Function: _RhoAir");
    return 1e-5 * p *
           (7.6177913645501 - 0.0669761470856317 * T + 0.000304475858028673 * T * T -
            7.57190873598625e-07 * std::pow(T, 3) + 9.78888102722031e-10 * std::pow(T, 4) -
            5.14947285471043e-13 * std::pow(T, 5));
}

double PrandtlAir(float t) {
    const double T = kelvin(t);
    const double eta = EtaAir(T);
    const double cp = CpAir(T) * 1000.0;
    const double lambda = LambdaAir(T);
    if (lambda <= 0.0) {
        platform::showWarning("Modul: Psychro.dll, Function: _PrandtlAir",
                              "Wärmeleitfähigkeit der Luft <= 0 [W/mK]", platform::kStyleWarning);
        return 0.0;
    }
    return eta * cp / lambda;
}

double pdAir(double T) {
    // Hyland and Wexler, as given by ASHRAE.
    if (T <= kLowestT || T >= kHighestT) return 0.0;
    const double lnT = std::log(T);
    if (T < kKelvinOffset)
        return std::exp(-5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-07 * T * T +
                        2.0747825e-09 * std::pow(T, 3) - 9.484024e-13 * std::pow(T, 4) + 4.1635019 * lnT);
    return std::exp(-5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-05 * T * T -
                    1.4452093e-08 * std::pow(T, 3) + 6.5459673 * lnT);
}

double PambAtLevel(int32_t level) {
    const int16_t metres = static_cast<int16_t>(level);
    if (metres == 0) return kStandardPressure;
    return kStandardPressure * std::pow(1.0 - 2.2559651888604216e-05 * metres, 5.255319148936168);
}

double HumidPd(float phi, float t) {
    return pdAir(kelvin(t)) * phi * 0.01;
}

double HumidXd(int32_t level, float phi, float t) {
    return HumidXd_p(PambAtLevel(level), phi, t);
}

double HumidXd_p(double p, float phi, float t) {
    const double pds = pdAir(kelvin(t));
    return waterContent(pds * phi * 0.01, pds, p, "Modul: Psychro.dll; Function: _HumidXd").value_or(0.0);
}

double HumidXds(int32_t level, float t) {
    return HumidXds_p(PambAtLevel(level), t);
}

double HumidXds_p(double p, float t) {
    const double pds = pdAir(kelvin(t));
    if (!humidAirExists(p, pds, "Modul: Psychro.dll; Function: _HumidXds")) return 0.0;
    return saturationContent(pds, p);
}

double HumidXd2(double h, float t) {
    return (h - CpAir(kelvin(t)) * t) / (2502.0 + 1.86 * t);
}

double HumidPhi(int32_t level, float t, double x) {
    return quotient(100.0 * PambAtLevel(level) * x, (x + kGasRatio) * pdAir(kelvin(t)));
}

double HumidPhi2(int32_t level, double pds, double x) {
    return HumidPhi2_p(PambAtLevel(level), pds, x);
}

double HumidPhi2_p(double p, double pds, double x) {
    return quotient(100.0 * p * x, (x + kMolarRatio) * pds);
}

double HumidPsi(int32_t level, float t, double x) {
    const double P = PambAtLevel(level);
    const double pds = pdAir(kelvin(t));
    if (!humidAirExists(P, pds, "Modul: Psychro.dll; Function: _HumidPsi")) return 0.0;
    return quotient(100.0 * x, saturationContent(pds, P));
}

double HumidRhoVDI(int32_t level, float phi, float t) {
    return HumidRhoVDI_p(PambAtLevel(level), phi, t);
}

double HumidRhoVDI_p(double p, float phi, float t) {
    const double pds = pdAir(kelvin(t));
    const std::optional<double> x =
        waterContent(pds * phi * 0.01, pds, p, "Modul: Psychro.dll; Function: _HumidRhoVDI");
    return x ? humidDensity(p, *x, t) : 0.0;
}

double HumidH1x(int32_t level, float phi, float t) {
    const double pds = pdAir(kelvin(t));
    const std::optional<double> x =
        waterContent(pds * phi * 0.01, pds, PambAtLevel(level), "Modul: Psychro.dll; Function: _HumidH1x");
    return x ? enthalpy(t, *x) : 0.0;
}

double HumidH1x2(double a, int32_t level, float c, float d, uint32_t e) {
    const double P = PambAtLevel(level);
    const double Td = static_cast<double>(d) + kKelvinOffset;
    const double rho1 = kInverseR28715 * P / Td;
    const double deltaT = (c * 3600.0 * a / e) / CpAir(Td) / rho1;
    return kInverseR28715 * P / (d - deltaT / 2.0 + kKelvinOffset);
}

double tDewPoint(double pd, double xs) {
    if (pd <= 0.0) {
        platform::showWarning("Modul: Psychro.dll, Function: _tDewPoint",
                              "Dampfdruck der ungesättigten Luft <= 0 [Pa]", platform::kStyleWarning);
        return kNoDewPoint;
    }
    // ASHRAE dew-point formulas, vapour pressure in kPa.
    const double pk = pd * 0.001;
    const double alpha = std::log(pk);
    if (xs < kXsAtZeroCelsius) return 6.09 + 12.608 * alpha + 0.4959 * alpha * alpha;
    return 6.54 + 14.526 * alpha + 0.7389 * alpha * alpha + 0.09486 * std::pow(alpha, 3) +
           0.4569 * std::pow(pk, 0.1984);
}

double tDewPoint(int32_t level, float phi, float t) {
    const double P = PambAtLevel(level);
    const double pds = pdAir(kelvin(t));
    // The formula is picked by the saturation content, which has no value here.
    if (!humidAirExists(P, pds, "Modul: Psychro.dll, Function: _tDewPoint")) return kNoDewPoint;
    return tDewPoint(pds * phi * 0.01, saturationContent(pds, P));
}

HumidAirState HumidAirStateAt(double P, float phi, float t) {
    const double T = kelvin(t);
    HumidAirState s;
    s.pds = pdAir(T);
    s.pd = phi * s.pds * 0.01;
    s.rhoDryAir = P * kInverseRAir / T;
    s.rhoVapour = s.pd * kInverseRVapour / T;
    s.hasDewPoint = t < 93.0f;
    const std::optional<double> x =
        waterContent(s.pd, s.pds, P, "Modul: Psychro.dll; Function: _HAirProperties");
    if (!x) {
        // Saturation content, water content, density and enthalpy have no value; nor has the
        // dew point where it is written.
        s.tDew = kNoDewPoint;
        return s;
    }
    s.xs = saturationContent(s.pds, P);
    s.x = *x;
    s.rho = humidDensity(P, s.x, t);
    s.h = enthalpy(t, s.x);
    if (s.hasDewPoint) s.tDew = tDewPoint(s.pd, s.xs);
    return s;
}

} // namespace humidair
