#include "rating/common/AirState.h"

#include "rating/common/AirSide.h"
#include "rating/common/RatingStatus.h"
#include "rating/common/SiteAltitude.h"

#include "HumidAir.h"

#include <cmath>

namespace rating {
namespace {

constexpr double kLowestT = 173.15;
constexpr double kHighestT = 473.15;
constexpr double kGasRatio = 0.6219779019746259;              // R_L / R_D
constexpr double kInverseGasConstant = 0.0034825004353125546; // 1 / 287.15

double kelvin(float t) {
    return t + 273.15;
}

double waterContent(double P, float phi, float t) {
    return WaterContentAt(P, humidair::pdAir(kelvin(t)), phi);
}

double enthalpy(float t, double x) {
    return CpDryAirK(kelvin(t)) * t + (1.852 * t + 2501.6) * x;
}

} // namespace

InletAir::InletAir(int16_t level, float t1)
    : level(level), phi1(0), t1(t1), P(humidair::PambAtLevel(level)), cp1(CpDryAirK(kelvin(t1))),
      rhoStar(P * kInverseGasConstant), rhoStarT1(rhoStar / kelvin(t1)) {}

InletAir::InletAir(int16_t level, float phi1, float t1) : InletAir(level, t1) {
    this->phi1 = phi1;
    state = HumidPointPhi(P, phi1, t1);
}

CoolingAir::CoolingAir(const InletAir& inlet, float Q, uint32_t V)
    : m_inlet(inlet), m_Q3600(Q * 3600.0), m_V(V) {}

double CoolingAir::sensibleQuotient(double xi) const {
    return m_Q3600 * xi / m_V / m_inlet.cp1;
}

double CoolingAir::outletTempEstimate(double xi) const {
    const double q = sensibleQuotient(xi);
    const float t1 = m_inlet.t1;
    return t1 - q / (m_inlet.rhoStar / (t1 - 0.5 * q / m_inlet.rhoStarT1 + 273.15));
}

double CoolingAir::rhoMean(double xi) const {
    const double drop = sensibleQuotient(xi) / m_inlet.rhoStarT1;
    return m_inlet.rhoStar / (m_inlet.t1 - 0.5 * drop + 273.15);
}

double CoolingAir::outletEnthalpy(double xi, double h1) const {
    return h1 - (m_Q3600 / m_V) / rhoMean(xi);
}

HumidPoint HumidPointPhi(double P, float phi, float t) {
    return HumidPointAt(P, humidair::pdAir(kelvin(t)), phi, t);
}

double WaterContentAt(double P, double pds, float phi) {
    const float share = phi * 0.01f;
    const double pd = pds * share;
    return kGasRatio * pd / (P - pd);
}

HumidPoint HumidPointAt(double P, double pds, float phi, float t) {
    HumidPoint point;
    point.x = WaterContentAt(P, pds, phi);
    point.h = enthalpy(t, point.x);
    return point;
}

double CpDryAirK(double T) {
    // The humid-air library's table, without its range warning.
    if (T > kHighestT) return 0.0;
    if (T < kLowestT) return 1.009 + 0.0001 * (193.15 - T);
    return humidair::CpAir(T);
}

double HumidXdPhi(int16_t level, float phi, float t) {
    return waterContent(humidair::PambAtLevel(level), phi, t);
}

double HumidEnthalpyPhi(int16_t level, float phi, float t) {
    return enthalpy(t, HumidXdPhi(level, phi, t));
}

double RhoHumidAir(int16_t level, float phi, float t) {
    return RhoHumidAirAt(humidair::PambAtLevel(level), humidair::pdAir(kelvin(t)), phi, t);
}

double RelativeHumidityAt(double P, double pds, double x) {
    const double divisor = (x + kGasRatio) * pds;
    return divisor != 0.0 ? 100.0 * P * x / divisor : 0.0;
}

double RhoHumidAirAt(double P, double pds, float phi, float t) {
    const double x = WaterContentAt(P, pds, phi);
    return P * (x + 1) / ((1.6077741617913555 * x + 1) * kelvin(t) * 287.0586);
}

double PdsC(float t) {
    return humidair::pdAir(kelvin(t));
}

double RhoDryAirK(double T) {
    if (T < kLowestT || T > kHighestT) return 0.0;
    return humidair::RhoAir(1e5, T);
}

double RhoAirMean(double xi, int16_t level, float Q, float t1, uint32_t V) {
    const InletAir inlet(level, t1);
    return CoolingAir(inlet, Q, V).rhoMean(xi);
}

double AirOutletTempEstimate(double xi, int16_t level, float Q, float t1, uint32_t V) {
    const InletAir inlet(level, t1);
    return CoolingAir(inlet, Q, V).outletTempEstimate(xi);
}

double AirOutletEnthalpy(double xi, int16_t level, double h1, float Q, float t1, uint32_t V) {
    const InletAir inlet(level, t1);
    return CoolingAir(inlet, Q, V).outletEnthalpy(xi, h1);
}

double LogMeanTempDiff(HeatFlow flow, float tC1, float tC2, float tL1, float tL2) {
    return LogMeanTempDiffAndSlope(flow, tC1, tC2, tL1, tL2).value;
}

MeanTempDiff LogMeanTempDiffAndSlope(HeatFlow flow, float tC1, float tC2, float tL1, float tL2) {
    // The end differences in the direction of the heat flow; a duty whose temperatures cross
    // has a difference of the wrong sign at one end, and no mean difference.
    const double sign = flow == HeatFlow::AirToCoolant ? 1.0 : -1.0;
    const double a = sign * (static_cast<double>(tL1) - tC2);
    const double b = sign * (static_cast<double>(tL2) - tC1);
    if (!(a > 0 && b > 0)) return {};
    // The arithmetic mean once taken up to a ratio of 1.2 lay up to 0.3 % above the logarithmic
    // one and jumped there: searches over an outlet temperature could not settle across it. Next
    // to equal ends the two agree within 1e-13, and the logarithm would lose digits.
    const double ratio = a / b;
    if (std::fabs(ratio - 1) < 1e-6) return {(a + b) / 2, 0.5};
    const double log = std::log(ratio);
    // d/db (a − b) / ln(a / b) = ((a − b) / b − ln(a / b)) / ln²(a / b).
    return {(a - b) / log, ((a - b) / b - log) / (log * log)};
}

double InterpolateLinear(double a, double b, float c, float d) {
    return d - (d - c) * b / a;
}

bool OutletTempIteration(double xi, int16_t level, double h1, double* h2, float* phi2, float Q, float t1,
                         float* t2, uint32_t V, double x1, double* x2) {
    const InletAir inlet(level, t1);
    return OutletTempIteration(inlet, xi, h1, h2, phi2, Q, t2, V, x1, x2);
}

bool OutletTempIteration(const InletAir& inlet, double xi, double h1, double* h2, float* phi2, float Q,
                         float* t2, uint32_t V, double x1, double* x2) {
    const CoolingAir air(inlet, Q, V);
    // The rest of a round at ξ once t2 stands; true when the round ends the iteration.
    const auto settle = [&](double at) {
        *h2 = air.outletEnthalpy(at, h1);
        *x2 = (*h2 - *t2 * CpDryAirK(*t2 + 273.15)) / (1.86 * *t2 + 2502);
        if (at == 1.0) *x2 = x1;
        if (*x2 <= 0) {
            *phi2 = 0;
            return true;
        }
        *phi2 = static_cast<float>(humidair::HumidPhi2_p(inlet.P, PdsC(*t2), *x2));
        if (*phi2 >= 100 && at == 1.0) {
            *phi2 = 100;
            return true;
        }
        return *phi2 < 100;
    };
    // Without a finite t2 (a capacity far out of range) the water content and φ2 have no value
    // and the round cannot end the iteration (unless ξ is 1, where x2 is x1): such a round is
    // settled only when it is the last one, for the values it leaves.
    bool pending = false;
    double pendingXi = 0;
    for (int round = 0; round <= kOutletTempRounds; ++round) {
        if (round > 0) xi -= 0.0005;
        if (!(xi > 0)) break;
        *t2 = static_cast<float>(air.outletTempEstimate(xi));
        pending = !std::isfinite(*t2) && xi != 1.0;
        if (pending) {
            pendingXi = xi;
            continue;
        }
        if (settle(xi)) return true;
    }
    if (pending) settle(pendingXi);
    return false;
}

int16_t InletAirStatus(double level) {
    return SiteAltitudeServed(level) ? kStatusOk : kStatusAltitudeOutOfRange;
}

int16_t InletAirStatus(double level, float phi, float t) {
    if (const int16_t status = InletAirStatus(level); status != kStatusOk) return status;
    const double P = humidair::PambAtLevel(static_cast<int32_t>(level));
    const double pd = humidair::pdAir(kelvin(t)) * (phi * 0.01f);
    const double x = waterContent(P, phi, t);
    if (!(pd < P) || !std::isfinite(x) || !(x >= 0)) return kStatusNoWaterContent;
    return kStatusOk;
}

bool VLMinLK(double* xiMin, int16_t level, double* h1, float tL1, float tC1, float phi1, float /*Q*/,
             double* x1, WarningBatch& warnings) {
    const InletAir inlet(level, phi1, tL1);
    return VLMinLK(inlet, xiMin, h1, tC1, x1, warnings);
}

bool VLMinLK(const InletAir& inlet, double* xiMin, double* h1, float tC1, double* x1,
             WarningBatch& warnings) {
    *xiMin = 1.0;
    if (inlet.t1 <= tC1) {
        warnings.add(sharedCaption("VLMinLK"), "Lufteintrittstemperatur tL1 <= Wärmeträgertemperatur tC1");
        return false;
    }
    *h1 = inlet.state.h;
    *x1 = inlet.state.x;
    const float surface = tC1 + 2.0f;
    const HumidPoint saturated = HumidPointPhi(inlet.P, 100, surface);
    *xiMin = SurfaceWetCoilFactor(*h1, *x1, saturated.h, saturated.x);
    return true;
}

} // namespace rating
