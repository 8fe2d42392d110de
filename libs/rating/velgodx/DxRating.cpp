#include "rating/velgodx/DxRating.h"

#include "rating/common/AirState.h"
#include "rating/common/NumericGuards.h"
#include "rating/common/PedClassification.h"
#include "rating/common/RatingStatus.h"
#include "rating/common/SiteAltitude.h"

#include "HumidAir.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace velgodx {
namespace {

constexpr int kInterpolatedPoints = 13;
constexpr float kOutletShare = 0.65f; // share of DT1 that sets the coil temperatures
constexpr double kCurveShare = 0.8;
// The TD search: the bracket's end beyond which no duty lies, the width, relative to the root,
// at which it is closed (far below the single precision tL1 is kept in), and the passes that
// width takes at most.
constexpr double kLargestTemperatureDifference = 1000;
constexpr double kRootWidth = 1e-10;
constexpr int kRootPasses = 200;

// The three points of a quadratic interpolation and their divided differences, formed for
// one interpolation: each call has a table of its own.
struct NewtonTable {
    double x0, x1;
    double y0;
    double first;  // f[x0, x1]
    double second; // f[x0, x1, x2]
};

NewtonTable newtonTable(const DxCapacityCurve& curve, int last) {
    const int a = last - 2;
    const int b = last - 1;
    const int c = last;
    const double firstAB = (curve.y[b] - curve.y[a]) / (curve.x[b] - curve.x[a]);
    const double firstBC = (curve.y[c] - curve.y[b]) / (curve.x[c] - curve.x[b]);
    return {curve.x[a], curve.x[b], curve.y[a], firstAB, (firstBC - firstAB) / (curve.x[c] - curve.x[a])};
}

// Points of the air-temperature factor: temperatures as single-precision kelvin values.
struct SplinePoint {
    double T;
    double s;
};

constexpr std::array<SplinePoint, 10> kFactorPoints = {{
    {static_cast<float>(-35 + 273.15), 0.98f},
    {static_cast<float>(-25 + 273.15), 1.0f},
    {static_cast<float>(-18 + 273.15), 1.05f},
    {static_cast<float>(-10 + 273.15), 1.092f},
    {static_cast<float>(-5 + 273.15), 1.12f},
    {static_cast<float>(-2 + 273.15), 1.13f},
    {static_cast<float>(0 + 273.15), 1.15f},
    {static_cast<float>(2 + 273.15), 1.25f},
    {static_cast<float>(8 + 273.15), 1.345f},
    {static_cast<float>(10 + 273.15), 1.35f},
}};

// Second derivatives of the natural cubic spline through kFactorPoints (zero at both ends).
constexpr std::array<double, 10> splineCurvatures() {
    constexpr std::size_t n = kFactorPoints.size();
    std::array<double, n> m{};
    std::array<double, n> u{};
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double sig =
            (kFactorPoints[i].T - kFactorPoints[i - 1].T) / (kFactorPoints[i + 1].T - kFactorPoints[i - 1].T);
        const double p = sig * m[i - 1] + 2.0;
        m[i] = (sig - 1.0) / p;
        const double slopeRight =
            (kFactorPoints[i + 1].s - kFactorPoints[i].s) / (kFactorPoints[i + 1].T - kFactorPoints[i].T);
        const double slopeLeft =
            (kFactorPoints[i].s - kFactorPoints[i - 1].s) / (kFactorPoints[i].T - kFactorPoints[i - 1].T);
        u[i] = (6.0 * (slopeRight - slopeLeft) / (kFactorPoints[i + 1].T - kFactorPoints[i - 1].T) -
                sig * u[i - 1]) /
               p;
    }
    m[n - 1] = 0.0;
    for (std::size_t k = n - 1; k-- > 0;)
        m[k] = m[k] * m[k + 1] + u[k];
    return m;
}

constexpr std::array<double, 10> kCurvatures = splineCurvatures();

// Refrigerant factor: R134a a little lower in its middle range, R404A and R507 higher.
// Carbon dioxide's triple point, 216.592 K (R. Span, W. Wagner, J. Phys. Chem. Ref. Data 25
// (1996) 1509): below it the liquid freezes to dry ice and nothing evaporates. The curves' factor
// knows no refrigerant property, so the range has to be stated here.
constexpr int16_t kR744 = 744;
constexpr double kR744TriplePoint = 216.592 - 273.15; // °C

// A temperature that is no number is left to the check of the rating's numbers.
bool belowTriplePoint(int16_t refrigerant, double t0) {
    return refrigerant == kR744 && t0 < kR744TriplePoint;
}

double refrigerantFactor(int16_t refrigerant, double t0) {
    if (refrigerant == 134) return t0 >= -17 && t0 <= 0 ? 0.96f : 0.98f;
    if (refrigerant == 507 || refrigerant == 4041) return 1.0294f;
    return 1.0f;
}

double selectorFactor(int16_t selector) {
    if (selector == 1) return 0.97;
    if (selector == 2) return 1.03;
    return 1.0;
}

// The DT1 curve's value at a temperature difference d as both modes read it, so that one DT1
// gives one capacity whichever mode found it. Below 4 K the 4 K value scaled through zero: a
// coil's capacity at small differences is in proportion to them, while a parabola through the
// curve's first points, rounded catalogue values close together, bends off by several percent
// within a kelvin or two.
double dt1CurveValue(const DxCapacityCurve& curve, double d) {
    if (d < 4) return CurveValue(curve, 4) * d * 0.25;
    return CurveValue(curve, d);
}

// The curve value the TD search uses: beyond 14 K scaled linearly through zero, so that the
// capacity grows without end and the search always brackets its root.
double searchCurveValue(const DxCapacityCurve& curve, double d) {
    if (d > 14) return CurveValue(curve, 14) * d * 0.07142857142857142;
    return dt1CurveValue(curve, d);
}

// The capacity of the DT1 curve the TD search compares: at a temperature difference d, with the
// air entering at d + t0.
double searchCapacity(const DxCapacityCurve& curve, double d, double t0, double factors) {
    return searchCurveValue(curve, d) * AirTemperatureFactor(d + t0) * factors * kCurveShare;
}

// The smallest temperature difference at which the DT1 curve delivers Q. The search capacity is
// continuous in d, zero at d = 0 and, with a positive curve, grows without end beyond 14 K: it is
// walked from 0 over the points where its pieces change (4 K, the curve's points, 14 K, then
// doubling) until it reaches Q, and the root is closed in that bracket. None when the curve
// never delivers Q (no positive capacity, values that are not numbers).
std::optional<double> temperatureDifferenceFor(double Q, const DxCapacityCurve& curve, double t0,
                                               double factors) {
    if (!(Q > 0) || !std::isfinite(Q)) return std::nullopt;
    auto excess = [&](double d) { return searchCapacity(curve, d, t0, factors) - Q; };

    std::array<double, kInterpolatedPoints + 2> breaks{};
    std::size_t count = 0;
    breaks[count++] = 4;
    for (int i = 0; i < kInterpolatedPoints; ++i)
        if (curve.x[i] > 4 && curve.x[i] < 14) breaks[count++] = curve.x[i];
    breaks[count++] = 14;
    std::sort(breaks.begin(), breaks.begin() + static_cast<std::ptrdiff_t>(count));

    double low = 0;
    double gLow = -Q;
    double high = 0;
    double gHigh = 0;
    bool bracketed = false;
    auto tryPoint = [&](double d) {
        const double g = excess(d);
        if (!std::isfinite(g)) return false;
        if (g >= 0) {
            high = d;
            gHigh = g;
            bracketed = true;
        } else if (d > low) {
            low = d;
            gLow = g;
        }
        return true;
    };
    for (std::size_t i = 0; i < count && !bracketed; ++i)
        if (!tryPoint(breaks[i])) return std::nullopt;
    // Beyond 14 K the capacity grows in proportion to d: a thousand kelvin is past any duty.
    for (double d = 28; !bracketed && d <= kLargestTemperatureDifference; d *= 2)
        if (!tryPoint(d)) return std::nullopt;
    if (!bracketed) return std::nullopt;
    if (gHigh == 0) return high;

    // Regula falsi with the Illinois step: the bracket always holds the root and shrinks.
    int kept = 0;
    for (int pass = 0; pass < kRootPasses && high - low > kRootWidth * std::max(1.0, high); ++pass) {
        double d = high - gHigh * (high - low) / (gHigh - gLow);
        if (!(d > low && d < high)) d = 0.5 * (low + high);
        const double g = excess(d);
        if (!std::isfinite(g)) return std::nullopt;
        if (g == 0) return d;
        if (g > 0) {
            high = d;
            gHigh = g;
            if (kept == 1) gLow *= 0.5;
            kept = 1;
        } else {
            low = d;
            gLow = g;
            if (kept == -1) gHigh *= 0.5;
            kept = -1;
        }
    }
    if (high - low > kRootWidth * std::max(1.0, high)) return std::nullopt;
    return high;
}

// The air outlet of the capacity rated at tL1. Above -25 °C the air-temperature factor's part
// above 1 is the water condensed out of the air, which leaves its temperature as it is: the
// air is cooled by the capacity without it. Below -25 °C the factor (down to 0.98) lowers the
// whole capacity, the heat the air gives up with it: without it there, the outlet implied more
// sensible heat than the capacity rated.
float airOutletTemperature(float tL1, double curveValue, double factors, int16_t altitude, uint32_t airFlow) {
    const double T1 = tL1 + 273.15;
    const double cp = rating::CpDryAirK(T1);
    const double rho = humidair::PambAtLevel(altitude) * 0.0034825004353125546 / T1;
    const double sensible = curveValue * std::min(AirTemperatureFactor(tL1), 1.0) * factors * kCurveShare;
    return static_cast<float>(tL1 - sensible * 3600 / (rho * airFlow * cp));
}

} // namespace

double CurveValue(const DxCapacityCurve& curve, double x) {
    int i = kInterpolatedPoints + 1; // numbered from 1; 14 when no point reaches x
    for (int point = 1; point <= kInterpolatedPoints; ++point) {
        if (curve.x[point - 1] >= x) {
            i = point;
            break;
        }
    }
    int c = i + 1;
    if (c < 3) c = 3;
    if (c > kInterpolatedPoints) c = kInterpolatedPoints;
    const NewtonTable t = newtonTable(curve, c - 1);
    return t.y0 + t.first * (x - t.x0) + t.second * (x - t.x0) * (x - t.x1);
}

std::optional<double> CurveStep(const DxCapacityCurve& curve, int n) {
    for (int slot = 0; slot < 14; ++slot)
        if (curve.x[slot] >= n) return curve.y[slot];
    return std::nullopt;
}

double AirTemperatureFactor(double t) {
    if (t <= -35) return 0.98f;
    if (t >= 10) return 1.35f;
    const double T = t + 273.15;
    std::size_t hi = 1;
    while (hi + 1 < kFactorPoints.size() && kFactorPoints[hi].T < T)
        ++hi;
    const std::size_t lo = hi - 1;
    const double h = kFactorPoints[hi].T - kFactorPoints[lo].T;
    const double a = (kFactorPoints[hi].T - T) / h;
    const double b = (T - kFactorPoints[lo].T) / h;
    return a * kFactorPoints[lo].s + b * kFactorPoints[hi].s +
           ((a * a * a - a) * kCurvatures[lo] + (b * b * b - b) * kCurvatures[hi]) * h * h / 6.0;
}

double EquivalentTdTable(int n, double T) {
    auto single = [](double kelvin) { return static_cast<double>(static_cast<float>(kelvin)); };
    double y = 0;
    switch (n) {
    case 4:
        if (T <= 268.15) {
            y = 0.3625;
        } else if (T >= 278.15) {
            y = 0.4125;
        } else {
            y = 0.000399048 * T * T - 0.212228 * T + 28.5758;
        }
        break;
    case 5:
        if (T < single(258.15)) T = single(258.15);
        y = 1.8796e-05 * T * T * T - 0.0147494 * T * T + 3.858832 * T - 336.158;
        break;
    case 6:
        if (T < single(239.15)) return 0;
        if (T < single(240.15)) T = single(240.15);
        y = 3.76926e-07 * std::pow(T, 4) - 0.000380592 * T * T * T + 0.144041833 * T * T - 24.216567297 * T +
            1526.411;
        break;
    case 7:
        if (T < 240.15) return 0;
        if (T < single(241.15)) T = single(241.15);
        y = 4.293824e-07 * std::pow(T, 4) - 0.000434867 * T * T * T + 0.165131371 * T * T - 27.862690931 * T +
            1763.045;
        break;
    case 8:
        if (T < single(245.15)) return 0;
        y = 4.708888e-07 * std::pow(T, 4) - 0.000476465 * T * T * T + 0.180787643 * T * T - 30.485094057 * T +
            1928.022;
        break;
    case 9:
        if (T < single(263.15)) return 0;
        y = -2.021188e-06 * std::pow(T, 4) + 0.00222181644 * T * T * T - 0.914352027 * T * T +
            166.985082096 * T - 11419.535;
        break;
    case 10:
        if (T < single(273.15)) return 0;
        y = -0.0025572714 * T * T * T + 2.113305838 * T * T - 582.090004483 * T + 53440.223;
        break;
    default:
        return 0;
    }
    return std::trunc((y + 0.0005) * 1000) * 0.01;
}

double EquivalentTd(double tRoom, double t0) {
    const double T = tRoom > 5 ? 278.15 : tRoom + 273.15;
    // Four points the table does not give as the catalogue states them.
    if (tRoom == 2 && t0 == -5) return 7;
    if (tRoom == 2 && t0 == -6) return 8;
    if (tRoom == 2.5 && t0 == -6.5) return 9;
    if (tRoom == 2.5 && t0 == -7.5) return 10;

    const double td = tRoom - t0;
    int whole = 0;
    int next = 0;
    if (!rating::truncateTo(td, whole) || !rating::truncateTo(td + 1, next)) return 0;
    const double lower = EquivalentTdTable(whole, T);
    if (td == whole) return lower;
    const double share = 1 - std::fmod(static_cast<double>(next), td);
    return lower + share * (EquivalentTdTable(next, T) - lower);
}

int16_t Rate(const DxRatingInput& input, const DxCapacityCurve& dt1Curve, const DxCapacityCurve& tdCurve,
             DxRatingOutput& output) {
    if (!rating::SiteAltitudeServed(input.altitude)) return rating::kStatusAltitudeOutOfRange;
    if (input.airFlow == 0) return rating::kStatusNoFiniteRating;
    const double t0 = input.t0;
    if (belowTriplePoint(input.refrigerant, t0)) return rating::kStatusEvaporatingOutOfRange;
    const double fR = refrigerantFactor(input.refrigerant, t0);
    const double factors = (1 - 7.5e-05 * input.altitude) * selectorFactor(input.capacitySelector) * fR;

    double Q = 0;
    float tL1 = 0;
    float tL2 = 0;
    if (input.dt1Mode != 0) {
        tL1 = static_cast<float>(input.airTemperature);
        const double curveValue = dt1CurveValue(dt1Curve, tL1 - t0);
        Q = curveValue * AirTemperatureFactor(tL1) * factors * kCurveShare;
        tL2 = airOutletTemperature(tL1, curveValue, factors, input.altitude, input.airFlow);
    } else {
        const double tRoom = input.airTemperature;
        const double D = EquivalentTd(tRoom, t0);
        int k = 0;
        int kNext = 0;
        if (!rating::truncateTo(D, k) || !rating::truncateTo(D + 1, kNext))
            return rating::kStatusNoFiniteRating;
        const auto yA = CurveStep(tdCurve, k);
        const auto yBFound = CurveStep(tdCurve, kNext);
        if (!yA || !yBFound) return rating::kStatusNoFiniteRating;
        const double yB = *yBFound < *yA ? *yA : *yBFound;
        // The site's altitude (thinner air carries less heat) and the selector count here as in
        // DT1 mode: without them the DT1 curve had to deliver the capacity at sea level in thin
        // air, from air entering kelvins above the room (3 K at 5000 m).
        Q = (*yA + (D - k) * (yB - *yA)) * factors;

        // The temperature difference at which the DT1 curve delivers Q. The inlet it gives is the
        // air the cooler draws in, not the room: that air has taken up the room's load on its way
        // back and may enter a little warmer than the room is held at, where the TD curve lies
        // above the DT1 curve. Capping it at the room would cut the TD capacity the catalogue gives.
        const std::optional<double> found = temperatureDifferenceFor(Q, dt1Curve, t0, factors);
        if (!found) return rating::kStatusNoFiniteRating;
        const double d = *found;
        tL1 = static_cast<float>(d + t0);
        tL2 =
            airOutletTemperature(tL1, searchCurveValue(dt1Curve, d), factors, input.altitude, input.airFlow);
    }

    const double DT1 = tL1 - t0;
    const double DT1_TD = DT1 * input.requestedCapacity / Q;
    const double tohein = (tL1 - DT1) + kOutletShare * DT1;
    const double tohber = (tL1 - DT1_TD) + kOutletShare * DT1_TD;
    if (!(Q > 0) || !rating::allFinite(Q, DT1, DT1_TD, tohein, tohber, tL1, tL2))
        return rating::kStatusNoFiniteRating;
    // No coil cools the air below its evaporating temperature: the air flow is too small for Q.
    if (tL2 < t0) return rating::kStatusAirOutletBelowEvaporating;

    uint8_t piping = 1;
    int16_t category = 1;
    int16_t error = 0;
    if (!rating::PedClassify(0, input.refrigerant, rating::kPedRefrigerantPiping, input.nominalDiameter,
                             32.0f, 0, 0, &piping, &category, &error))
        category = 0; // no category could be given: PED_Error says why
    output.Leistung = Q;
    output.DT1_TD = DT1_TD;
    output.TDiffein = DT1;
    output.tohein = tohein;
    output.tohber = tohber;
    output.Fgrp = rating::PedRefrigerantGroup(input.refrigerant);
    output.PED_Class = category;
    output.PED_Error = error;
    output.Piping = piping;
    output.tL1 = tL1;
    output.tL2 = tL2;
    return rating::kStatusOk;
}

} // namespace velgodx
