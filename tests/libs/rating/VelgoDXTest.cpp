#include "rating/velgodx/VelgoDX.h"
#include "ByValue.h"
#include "rating/velgodx/DxRating.h"

#include "rating/common/AirState.h"

#include "HumidAir.h"
#include "SeededDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using namespace velgodx;

namespace {

// The DT1 columns of the catalogue, with a capacity that grows with the temperature
// difference (kW), and the TD columns 3 to 15 K.
constexpr double kDt1X[] = {3.92, 4, 5, 6, 7, 7.84, 8, 9, 10, 11, 12, 13, 14, 15};

DxCapacityCurve quadraticCurve() {
    DxCapacityCurve c{};
    for (int i = 0; i < 14; ++i) {
        c.x[i] = kDt1X[i];
        c.y[i] = 0.05 * c.x[i] * c.x[i] + 0.8 * c.x[i] + 0.1;
    }
    return c;
}

DxCapacityCurve tdCurve() {
    DxCapacityCurve c{};
    for (int i = 0; i < 13; ++i) {
        c.x[i] = 3 + i;
        c.y[i] = 1.2 * c.x[i];
    }
    c.x[13] = 16;
    c.y[13] = 19.2;
    return c;
}

DxRatingInput dt1Input() {
    DxRatingInput in{};
    in.requestedCapacity = 8;
    in.airTemperature = 0;
    in.t0 = -8;
    in.airFlow = 3000;
    in.refrigerant = 4041;
    in.altitude = 0;
    in.capacitySelector = 0;
    in.dt1Mode = 0xFF;
    in.nominalDiameter = 10;
    return in;
}

DxRatingOutput blankOutput() {
    DxRatingOutput out;
    std::memset(&out, 0xAB, sizeof out);
    return out;
}

TEST(EquivalentTd, TableAt278) {
    const double expected[] = {4.13, 5.38, 6.47, 7.6, 8.68, 9.76, 10.76};
    for (int n = 4; n <= 10; ++n)
        EXPECT_NEAR(EquivalentTdTable(n, 278.15), expected[n - 4], 1e-9) << n;
    EXPECT_EQ(EquivalentTdTable(3, 278.15), 0);
    EXPECT_EQ(EquivalentTdTable(11, 278.15), 0);
    EXPECT_EQ(EquivalentTdTable(10, 270), 0); // too cold for the polynomial of 10 K
}

TEST(EquivalentTd, BelowItsLowestTemperatureAColumnKeepsItsLastValueOrHasNone) {
    // The columns of 4 to 7 K hold their value at their lowest room temperature below it (4 K
    // from 268.15 K, 5 K from 258.15 K, 6 and 7 K down to a kelvin below their lowest); the
    // columns of 8 to 10 K have no value below theirs.
    const struct {
        int n;
        double cold, lowest;
    } keeping[] = {{4, 250, 268.15}, {5, 250, 258.15}, {6, 239.5, 240.15}, {7, 240.5, 241.15}};
    for (const auto& c : keeping) {
        EXPECT_GT(EquivalentTdTable(c.n, c.lowest), 0) << c.n;
        EXPECT_EQ(EquivalentTdTable(c.n, c.cold), EquivalentTdTable(c.n, c.lowest)) << c.n;
    }
    const struct {
        int n;
        double cold;
    } none[] = {{6, 239}, {7, 240}, {8, 245}, {9, 263}, {10, 273}};
    for (const auto& c : none)
        EXPECT_EQ(EquivalentTdTable(c.n, c.cold), 0) << c.n;
    // At their lowest temperature the columns of 8 to 10 K have their value.
    for (const auto& [n, lowest] : {std::pair{8, 245.15f}, std::pair{9, 263.15f}, std::pair{10, 273.15f}})
        EXPECT_GT(EquivalentTdTable(n, lowest), 0) << n;
}

TEST(EquivalentTd, FixedPointsAndInterpolation) {
    const struct {
        double room, t0, expected;
    } cases[] = {
        {10, 3, 7.6}, // above 5 °C the table is read at 278.15 K
        {2, -5, 7},
        {2, -6, 8},
        {2.5, -6.5, 9},
        {2.5, -7.5, 10},
        {10, -1, 0}, // a TD of 11 K is not in the table
        {20, 12.5, 7.6 + 0.5 * (8.68 - 7.6)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EquivalentTd(c.room, c.t0), c.expected, 1e-9) << c.room << " " << c.t0;
    EXPECT_EQ(EquivalentTd(NAN, 0), 0);
}

TEST(AirTemperatureFactor, EndsAndSplinePoints) {
    EXPECT_FLOAT_EQ(AirTemperatureFactor(-35), 0.98f);
    EXPECT_FLOAT_EQ(AirTemperatureFactor(-40), 0.98f);
    EXPECT_FLOAT_EQ(AirTemperatureFactor(10), 1.35f);
    EXPECT_FLOAT_EQ(AirTemperatureFactor(25), 1.35f);
    EXPECT_NEAR(AirTemperatureFactor(-25), 1.0, 1e-5);
    EXPECT_NEAR(AirTemperatureFactor(-10), 1.092, 1e-5);
    EXPECT_NEAR(AirTemperatureFactor(2), 1.25, 1e-5);
    const double between = AirTemperatureFactor(-7.5);
    EXPECT_GT(between, 1.092);
    EXPECT_LT(between, 1.12);
}

TEST(CurveValue, QuadraticInterpolationAndExtrapolation) {
    const DxCapacityCurve c = quadraticCurve();
    for (double x : {3.0, 3.92, 5.5, 7.9, 12.2, 13.0, 16.0})
        EXPECT_NEAR(CurveValue(c, x), 0.05 * x * x + 0.8 * x + 0.1, 1e-9) << x;
}

TEST(CurveValue, ThreePointsAroundTheValue) {
    // y = x³ on the DT1 axis: a quadratic through the points 5, 6 and 7 (the first point at or
    // above 5.5 and its two neighbours) gives 125 + 91 · 0.5 - 18 · 0.25 = 166 at 5.5, where
    // the cubic itself is 166.375 and the points 4, 5, 6 would give 166.5.
    DxCapacityCurve cubic{};
    for (int i = 0; i < 14; ++i) {
        cubic.x[i] = kDt1X[i];
        cubic.y[i] = kDt1X[i] * kDt1X[i] * kDt1X[i];
    }
    EXPECT_NEAR(CurveValue(cubic, 5.5), 166.0, 1e-9);
}

TEST(CurveStep, FirstPointAtOrAbove) {
    const DxCapacityCurve c = tdCurve();
    EXPECT_NEAR(*CurveStep(c, 0), 3.6, 1e-12);
    EXPECT_NEAR(*CurveStep(c, 7), 8.4, 1e-12);
    EXPECT_FALSE(CurveStep(c, 17).has_value());
}

TEST(DXQRK, Dt1Mode) {
    const DxRatingInput in = dt1Input();
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    DxRatingOutput out = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &out));
    const double curveValue = 0.05 * 64 + 0.8 * 8 + 0.1; // DT1 8 K
    const double F = 1.0294f;                            // R404A
    EXPECT_NEAR(out.Leistung, curveValue * AirTemperatureFactor(0) * F * 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(out.TDiffein, 8);
    EXPECT_NEAR(out.DT1_TD, 8 * 8 / out.Leistung, 1e-12);
    EXPECT_NEAR(out.tohein, -8 + 0.65f * 8, 1e-6);
    EXPECT_NEAR(out.tohber, -out.DT1_TD + 0.65f * out.DT1_TD, 1e-6);
    EXPECT_EQ(byValue(out.tL1), 0);
    const double rho = 101325 * 0.0034825004353125546 / 273.15;
    EXPECT_NEAR(out.tL2, -curveValue * F * 0.8 * 3600 / (rho * 3000 * rating::CpDryAirK(273.15)), 1e-5);
    EXPECT_EQ(byValue(out.Fgrp), 2);
    EXPECT_EQ(byValue(out.PED_Class), 0); // DN 10 is below the gas table of group 2
    EXPECT_EQ(byValue(out.PED_Error), 0);
    EXPECT_EQ(byValue(out.Piping), 1);
    EXPECT_EQ(byValue(out.reserved), 0xAB); // byte 47 is not written
}

TEST(DXQRK, RequestedEqualToRatedCapacity) {
    DxRatingInput in = dt1Input();
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    DxRatingOutput first = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &first));
    in.requestedCapacity = first.Leistung;
    DxRatingOutput again = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &again));
    EXPECT_DOUBLE_EQ(again.DT1_TD, again.TDiffein);
    EXPECT_DOUBLE_EQ(again.tohber, again.tohein);
}

TEST(DXQRK, CorrectionFactors) {
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    auto rated = [&](int16_t refrigerant, double t0, int16_t selector, int16_t altitude) {
        DxRatingInput in = dt1Input();
        in.refrigerant = refrigerant;
        in.t0 = t0;
        in.airTemperature = t0 + 8;
        in.capacitySelector = selector;
        in.altitude = altitude;
        DxRatingOutput out = blankOutput();
        EXPECT_TRUE(DXQRK(&in, &dt1, &td, &out));
        return out.Leistung / AirTemperatureFactor(static_cast<float>(t0 + 8));
    };
    const double plain = rated(22, -10, 0, 0);
    EXPECT_NEAR(rated(134, -17, 0, 0) / plain, 0.96f, 1e-6);
    EXPECT_NEAR(rated(134, -17.1, 0, 0) / plain, 0.98f, 1e-6);
    EXPECT_NEAR(rated(134, 0, 0, 0) / plain, 0.96f, 1e-6);
    EXPECT_NEAR(rated(134, 0.1, 0, 0) / plain, 0.98f, 1e-6);
    EXPECT_NEAR(rated(507, -30, 0, 0) / plain, 1.0294f, 1e-6);
    EXPECT_NEAR(rated(22, -10, 1, 0) / plain, 0.97, 1e-9);
    EXPECT_NEAR(rated(22, -10, 2, 0) / plain, 1.03, 1e-9);
    EXPECT_NEAR(rated(22, -10, 0, 1000) / plain, 1 - 0.075, 1e-9);
}

TEST(DXQRK, TheOutletAirGivesUpNoMoreThanTheCapacity) {
    // Air at -40 °C against R404A at -50 °C, 3000 m³/h: 10.57 kW were rated with the
    // air-temperature factor 0.98, while the outlet temperature, computed without it, implied
    // 10.78 kW of sensible heat. Below -25 °C the factor scales both, and the air gives up the
    // whole capacity; above, its part above 1 (1.35 at 10 °C) is the water condensed, and the
    // air is cooled by the capacity without it.
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    for (float tL1 : {-40.0f, -25.0f, 0.0f, 10.0f}) {
        SCOPED_TRACE(tL1);
        DxRatingInput in = dt1Input();
        in.airTemperature = tL1;
        in.t0 = tL1 - 10;
        in.airFlow = tL1 < -30 ? 3000 : 6000;
        DxRatingOutput out = blankOutput();
        ASSERT_TRUE(DXQRK(&in, &dt1, &td, &out));
        const double T1 = tL1 + 273.15;
        const double massFlow = 101325 / (287.15 * T1) * in.airFlow / 3600; // kg/s of dry air
        const double sensible = massFlow * rating::CpDryAirK(T1) * (out.tL1 - out.tL2);
        // The outlet is rounded to single precision: a few millionths of the capacity.
        EXPECT_LE(sensible, out.Leistung * (1 + 1e-5));
        const double latentShare = 1 - 1 / std::max(AirTemperatureFactor(tL1), 1.0);
        EXPECT_NEAR(sensible, out.Leistung * (1 - latentShare), 1e-5 * out.Leistung);
    }
}

TEST(DXQRK, AltitudesOutsideTheSitesAreRefused) {
    // The capacity factor 1 - 7.5e-5 per metre is 0 at 13 333 m and negative beyond.
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    const struct {
        int16_t altitude;
        int16_t status;
    } cases[] = {{13333, rating::kStatusAltitudeOutOfRange},
                 {5001, rating::kStatusAltitudeOutOfRange},
                 {-501, rating::kStatusAltitudeOutOfRange},
                 {-32768, rating::kStatusAltitudeOutOfRange},
                 {5000, rating::kStatusOk},
                 {-500, rating::kStatusOk}};
    for (const auto& c : cases) {
        DxRatingInput in = dt1Input();
        in.airFlow = 4500; // the thin air at 5 000 m takes the capacity without leaving below t0
        in.altitude = c.altitude;
        DxRatingOutput out = blankOutput();
        const DxRatingOutput before = out;
        EXPECT_EQ(Rate(in, dt1, td, out), byValue(c.status)) << c.altitude;
        if (c.status != rating::kStatusOk) {
            EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << c.altitude;
        }
    }
}

TEST(DXQRK, R744BelowItsTriplePointIsRefused) {
    // Carbon dioxide freezes at -56.558 °C: at -60 °C (10.27 kW were rated) and -58 °C nothing
    // evaporates, in either mode. Its triple point itself, and other refrigerants below it, are
    // rated; the pump line gives the same number for the same duty.
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    const struct {
        const char* what;
        int16_t refrigerant;
        double t0;
        bool dt1Mode;
        int16_t status;
    } cases[] = {
        {"R744 at -60 °C", 744, -60, true, rating::kStatusEvaporatingOutOfRange},
        {"R744 at -58 °C", 744, -58, true, rating::kStatusEvaporatingOutOfRange},
        {"R744 at -56.6 °C", 744, -56.6, true, rating::kStatusEvaporatingOutOfRange},
        {"R744 at -58 °C, TD mode", 744, -58, false, rating::kStatusEvaporatingOutOfRange},
        {"R744 at its triple point", 744, 216.592 - 273.15, true, rating::kStatusOk},
        {"R744 at -55 °C", 744, -55, true, rating::kStatusOk},
        {"R744 at -55 °C, TD mode", 744, -55, false, rating::kStatusOk},
        {"R404A at -60 °C", 4041, -60, true, rating::kStatusOk},
    };
    for (const auto& c : cases) {
        DxRatingInput in = dt1Input();
        in.refrigerant = c.refrigerant;
        in.t0 = c.t0;
        in.airTemperature = c.t0 + 8;
        in.dt1Mode = c.dt1Mode ? 0xFF : 0;
        DxRatingOutput out = blankOutput();
        const DxRatingOutput before = out;
        EXPECT_EQ(Rate(in, dt1, td, out), byValue(c.status)) << c.what;
        if (c.status != rating::kStatusOk) {
            EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << c.what;
            EXPECT_FALSE(DXQRK(&in, &dt1, &td, &out)) << c.what;
        }
    }
    EXPECT_EQ(rating::kStatusEvaporatingOutOfRange, rating::kStatusPumpOutOfRange);
}

// The capacity the DT1 curve gives, in TD mode, at a temperature difference d: the curve between
// 4 and 14 K, its 4 K and 14 K values scaled through zero outside.
double tdSearchCapacity(const DxCapacityCurve& dt1, double d, double t0, double factors) {
    const double value = d < 4    ? CurveValue(dt1, 4) * d / 4
                         : d > 14 ? CurveValue(dt1, 14) * d / 14
                                  : CurveValue(dt1, d);
    return value * AirTemperatureFactor(d + t0) * factors * 0.8;
}

TEST(DXQRK, TdModeFindsTheAirInletTemperature) {
    DxRatingInput in = dt1Input();
    in.dt1Mode = 0;
    in.airTemperature = 2; // room
    in.t0 = -5;            // equivalent TD exactly 7
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    DxRatingOutput out = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &out));
    EXPECT_NEAR(out.Leistung, 8.4 * 1.0294f, 1e-9);
    // The DT1 curve delivers that capacity at the found inlet temperature (kept in single
    // precision), and the DT1 mode rates the unit at that inlet with it.
    EXPECT_NEAR(tdSearchCapacity(dt1, out.TDiffein, in.t0, 1.0294f) / out.Leistung, 1, 1e-6);
    DxRatingInput atInlet = in;
    atInlet.dt1Mode = 0xFF;
    atInlet.airTemperature = out.tL1;
    DxRatingOutput dt1Mode = blankOutput();
    ASSERT_TRUE(DXQRK(&atInlet, &dt1, &td, &dt1Mode));
    EXPECT_NEAR(dt1Mode.Leistung / out.Leistung, 1, 1e-6);
    EXPECT_FLOAT_EQ(dt1Mode.tL2, out.tL2);
    EXPECT_GT(byValue(out.tL1), byValue(out.tL2));
}

TEST(DXQRK, TdModeBelowFourKelvinScalesTheFourKelvinValue) {
    // Room 2 °C over t0 0 °C: the equivalent TD is 0, the capacity the first TD point, 3.6 kW
    // × 1.0294. The search ends below 4 K, where the DT1 curve's 4 K value is scaled by d / 4:
    // Q(4) · s · F · 0.8 · d / 4 reaches that capacity at some 3.37 K.
    DxRatingInput in = dt1Input();
    in.dt1Mode = 0;
    in.airTemperature = 2;
    in.t0 = 0;
    in.airFlow = 3000;
    in.refrigerant = 4041;
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    DxRatingOutput out = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &out));
    EXPECT_NEAR(out.Leistung, 3.6 * 1.0294f, 1e-9);
    EXPECT_NEAR(tdSearchCapacity(dt1, out.TDiffein, in.t0, 1.0294f) / out.Leistung, 1, 1e-6);
    EXPECT_LT(byValue(out.TDiffein), 4);
    EXPECT_NEAR(out.tL1, out.TDiffein, 1e-6);
}

TEST(DXQRK, TdModeAboveFourteenKelvinScalesTheFourteenKelvinValue) {
    // Room 2 °C over t0 -5 °C: equivalent TD 7, capacity 8.4 kW × F. A DT1 curve of 0.3 kW per
    // kelvin reaches it only above 14 K, where its 14 K value is scaled by d / 14 and the air,
    // above 10 °C, has the factor 1.35: 0.3 · d · 1.35 · F · 0.8 = 8.4 · F at d = 25.93 K.
    DxRatingInput in = dt1Input();
    in.dt1Mode = 0;
    in.airTemperature = 2;
    in.t0 = -5;
    DxCapacityCurve dt1{};
    for (int i = 0; i < 14; ++i) {
        dt1.x[i] = kDt1X[i];
        dt1.y[i] = 0.3 * dt1.x[i];
    }
    const DxCapacityCurve td = tdCurve();
    DxRatingOutput out = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &out));
    EXPECT_NEAR(out.Leistung, 8.4 * 1.0294f, 1e-9);
    EXPECT_NEAR(out.TDiffein, 8.4 / (0.3 * 1.35 * 0.8), 1e-5);
    EXPECT_NEAR(out.tL1, -5 + 8.4 / (0.3 * 1.35 * 0.8), 1e-5);
}

// A DT1 curve of the catalogue's shape, q kW per kelvin growing by a share g per kelvin, and the
// TD curve of the same unit at the share r of it.
struct CataloguePair {
    DxCapacityCurve dt1{}, td{};
};
CataloguePair cataloguePair(double q, double g, double r) {
    CataloguePair c;
    for (int i = 0; i < 14; ++i) {
        c.dt1.x[i] = kDt1X[i];
        c.dt1.y[i] = q * kDt1X[i] * (1 + g * kDt1X[i]);
    }
    for (int i = 0; i < 13; ++i) {
        c.td.x[i] = 3 + i;
        c.td.y[i] = r * q * c.td.x[i] * (1 + g * c.td.x[i]);
    }
    return c;
}

TEST(DXQRK, TdModeReportsTheTemperatureDifferenceOfTheCapacityItRates) {
    // The search for the DT1 that delivers the TD capacity used to stop after 30 steps of a
    // kelvin and less, wherever it stood: from 2 K above the room it could not come down to a DT1
    // below the curve's first point (a freezer room at -31.1 °C over -46 °C: 19.1 kW reported
    // with the DT1 of 35.6 kW). Now the reported DT1, inlet and outlet belong to the capacity.
    const struct {
        const char* what;
        double q, g, r;
        double room, t0;
        int16_t refrigerant, altitude, selector;
    } cases[] = {
        {"freezer, TD 14.9 K: the first TD point, a DT1 below the curve", 5.4, 0.03, 1.03, -31.1, -46, 134,
         -500, 2},
        {"cold room 2 °C, TD 7 K", 1.2, 0.02, 1.05, 2, -5, 4041, 0, 0},
        {"cold room 8.8 °C, TD 9.7 K", 0.6, 0.01, 1.03, 8.8, -0.9, 290, 1000, 1},
        {"freezer -25 °C, TD 5 K", 2.0, 0.02, 1.08, -25, -30, 507, 0, 0},
        {"chiller 12 °C, TD 8 K", 3.0, 0.0, 0.95, 12, 4, 22, 3000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CataloguePair unit = cataloguePair(c.q, c.g, c.r);
        DxRatingInput in = dt1Input();
        in.dt1Mode = 0;
        in.airTemperature = c.room;
        in.t0 = c.t0;
        in.refrigerant = c.refrigerant;
        in.altitude = c.altitude;
        in.capacitySelector = c.selector;
        in.airFlow = static_cast<uint32_t>(std::lround(c.q * 4000));
        DxRatingOutput out = blankOutput();
        ASSERT_EQ(Rate(in, unit.dt1, unit.td, out), rating::kStatusOk);
        EXPECT_NEAR(out.TDiffein, out.tL1 - c.t0, 1e-5);
        EXPECT_NEAR(out.DT1_TD, out.TDiffein * in.requestedCapacity / out.Leistung, 1e-9);
        DxRatingInput atInlet = in;
        atInlet.dt1Mode = 0xFF;
        atInlet.airTemperature = out.tL1;
        DxRatingOutput dt1Mode = blankOutput();
        ASSERT_EQ(Rate(atInlet, unit.dt1, unit.td, dt1Mode), rating::kStatusOk);
        // Both modes read the same capacity at the same inlet, and the same outlet, below the
        // curve's first point too.
        EXPECT_NEAR(dt1Mode.Leistung / out.Leistung, 1, 1e-5);
        EXPECT_NEAR(dt1Mode.tL2, out.tL2, 1e-4);
    }
}

// A unit of the demo catalogue: its DT1 columns from 4 to 17 K (it has none at 3.92 and 7.84 K),
// its TD columns 3 to 15 K.
struct CatalogueUnit {
    const char* artnr;
    uint32_t airFlow;
    std::array<double, 14> dt1;
    std::array<double, 13> td;
    DxCapacityCurve dt1Curve() const {
        constexpr double x[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        DxCapacityCurve c{};
        for (int i = 0; i < 14; ++i) {
            c.x[i] = x[i];
            c.y[i] = dt1[i];
        }
        return c;
    }
    DxCapacityCurve tdCurve() const {
        DxCapacityCurve c{};
        for (int i = 0; i < 13; ++i) {
            c.x[i] = 3 + i;
            c.y[i] = td[i];
        }
        return c;
    }
};

constexpr CatalogueUnit k4210120 = {
    "4210120",
    2000,
    {0.64, 0.82, 0.99, 1.17, 1.35, 1.54, 1.73, 1.93, 2.13, 2.33, 2.54, 2.75, 2.97, 3.19},
    {0.49, 0.66, 0.84, 1.01, 1.2, 1.38, 1.57, 1.76, 1.96, 2.15, 2.36, 2.56, 2.77}};
constexpr CatalogueUnit k4010141 = {
    "4010141",
    5720,
    {1.09, 1.39, 1.68, 1.99, 2.3, 2.62, 2.94, 3.27, 3.61, 3.96, 4.31, 4.67, 5.04, 5.41},
    {0.84, 1.13, 1.42, 1.72, 2.03, 2.34, 2.66, 2.99, 3.32, 3.66, 4.0, 4.35, 4.7}};
constexpr CatalogueUnit k4050320 = {
    "4050320",
    4180,
    {0.86, 1.08, 1.32, 1.56, 1.8, 2.05, 2.3, 2.56, 2.83, 3.1, 3.38, 3.66, 3.95, 4.24},
    {0.65, 0.88, 1.11, 1.35, 1.59, 1.84, 2.09, 2.34, 2.6, 2.86, 3.13, 3.41, 3.68}};

TEST(DXQRK, BothModesReadOneCurveBelowFourKelvin) {
    // A TD capacity the DT1 curve delivers below its 4 K point: the TD search scaled the 4 K value
    // through zero while the DT1 mode extended a parabola through the 4, 5 and 6 K points, so the
    // DT1 mode at the inlet the TD mode reported gave up to 7 % more. Both read one curve now.
    const struct {
        const CatalogueUnit* unit;
        int16_t refrigerant;
        double room, t0;
        int16_t altitude, selector;
        double wasApart; // the share by which the two modes used to differ
    } cases[] = {
        {&k4210120, 507, 12.6, 1.0, 0, 1, 0.071},
        {&k4010141, 717, 17.1, 5.1, 5000, 2, 0.056},
        {&k4050320, 12, 16.3, 3.4, 0, 1, 0.033},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit->artnr << " room " << c.room << " t0 " << c.t0);
        const DxCapacityCurve dt1 = c.unit->dt1Curve();
        const DxCapacityCurve td = c.unit->tdCurve();
        DxRatingInput in = dt1Input();
        in.dt1Mode = 0;
        in.airTemperature = c.room;
        in.t0 = c.t0;
        in.airFlow = c.unit->airFlow;
        in.refrigerant = c.refrigerant;
        in.altitude = c.altitude;
        in.capacitySelector = c.selector;
        DxRatingOutput out = blankOutput();
        ASSERT_EQ(Rate(in, dt1, td, out), rating::kStatusOk);
        ASSERT_LT(byValue(out.TDiffein), 4);
        DxRatingInput atInlet = in;
        atInlet.dt1Mode = 0xFF;
        atInlet.airTemperature = out.tL1;
        DxRatingOutput dt1Mode = blankOutput();
        ASSERT_EQ(Rate(atInlet, dt1, td, dt1Mode), rating::kStatusOk);
        EXPECT_NEAR(dt1Mode.Leistung / out.Leistung, 1, 1e-5);
        EXPECT_NEAR(dt1Mode.tL2, out.tL2, 1e-4);
        // The parabola through the first three points, which the DT1 mode no longer reads there,
        // lies that far from the scaled 4 K value.
        const double scaled = CurveValue(dt1, 4) * out.TDiffein / 4;
        EXPECT_GT(std::fabs(CurveValue(dt1, out.TDiffein) / scaled - 1), 0.9 * c.wasApart);
    }
}

TEST(DXQRK, TdModeCountsTheSiteAsTheDt1ModeDoes) {
    // The TD capacity used to ignore the altitude and the selector that the DT1 curve is rated
    // with: at 5000 m the DT1 curve then had to deliver the sea-level capacity in air of 62.5 %,
    // and the row reported air entering 3 K above the room, and leaving above it. Both curves now
    // carry the same factors: the capacity falls with the site's, the inlet stays where it is.
    const CataloguePair unit = cataloguePair(1.2, 0.02, 1.05);
    auto rated = [&unit](int16_t altitude, int16_t selector) {
        DxRatingInput in = dt1Input();
        in.dt1Mode = 0;
        in.airTemperature = 2;
        in.t0 = -5;
        in.altitude = altitude;
        in.capacitySelector = selector;
        in.airFlow = 6000;
        DxRatingOutput out = blankOutput();
        EXPECT_EQ(Rate(in, unit.dt1, unit.td, out), rating::kStatusOk) << altitude << " " << selector;
        return out;
    };
    const DxRatingOutput seaLevel = rated(0, 0);
    const struct {
        int16_t altitude, selector;
        double factor;
    } cases[] = {
        {5000, 0, 1 - 0.375}, {3000, 0, 1 - 0.225}, {-500, 0, 1 + 0.0375}, {0, 1, 0.97}, {0, 2, 1.03}};
    for (const auto& c : cases) {
        const DxRatingOutput out = rated(c.altitude, c.selector);
        EXPECT_NEAR(out.Leistung / seaLevel.Leistung, c.factor, 1e-9) << c.altitude << " " << c.selector;
        EXPECT_NEAR(out.tL1, seaLevel.tL1, 1e-5) << c.altitude << " " << c.selector;
        EXPECT_LT(byValue(out.tL2), 2.0f)
            << c.altitude << " " << c.selector; // the air leaves colder than the room
    }
}

TEST(DXQRK, SeededSweepOfPlausibleDuties) {
    // Units of 0.5 to 60 kW at 7 K, both modes, rooms and inlets from -35 to 20 °C at 4 to 15 K
    // above the refrigerant, air flows from tight to ample: each duty is rated or refused with a
    // reason. A rated duty's outlet air lies between the evaporating temperature and the inlet,
    // the air gives up the capacity without its condensed part, and the DT1 reported delivers the
    // capacity reported; in TD mode whatever capacity was requested.
    SeededDraw draw(20240611);
    int rated = 0, tooLittleAir = 0;
    for (int duty = 0; duty < 600; ++duty) {
        SCOPED_TRACE(testing::Message() << "duty " << duty);
        const double q = draw.uniform(0.07, 8.5);
        const CataloguePair unit = cataloguePair(q, draw.uniform(0, 0.04), draw.uniform(0.92, 1.12));
        DxRatingInput in = dt1Input();
        in.dt1Mode = draw.pick<uint8_t>({0, 0xFF});
        in.airTemperature = draw.uniform(-35, 20);
        in.t0 = in.airTemperature - draw.uniform(4, 15);
        in.refrigerant = draw.pick<int16_t>({22, 134, 290, 404, 507, 717, 744, 4041, 4073});
        in.altitude = draw.pick<int16_t>({-500, 0, 0, 1000, 3000, 5000});
        in.capacitySelector = draw.pick<int16_t>({0, 1, 2});
        in.airFlow = static_cast<uint32_t>(std::lround(q * draw.uniform(1500, 15000)));
        in.requestedCapacity = q * 7 * draw.uniform(0.5, 2);
        DxRatingOutput out = blankOutput();
        const int16_t status = Rate(in, unit.dt1, unit.td, out);
        if (status != rating::kStatusOk) {
            // The only duties refused carry more capacity than their air can take.
            EXPECT_EQ(status, rating::kStatusAirOutletBelowEvaporating);
            ++tooLittleAir;
            continue;
        }
        ++rated;
        EXPECT_GT(byValue(out.Leistung), 0);
        EXPECT_GT(byValue(out.tL2), byValue(in.t0));
        EXPECT_LT(byValue(out.tL2), byValue(out.tL1));
        EXPECT_NEAR(out.TDiffein, out.tL1 - in.t0, 1e-5);
        if (in.dt1Mode != 0) {
            EXPECT_FLOAT_EQ(out.tL1, static_cast<float>(in.airTemperature));
        }
        // Energy balance: the air's sensible heat is the capacity without the water condensed.
        const double T1 = out.tL1 + 273.15;
        const double massFlow = humidair::PambAtLevel(in.altitude) / (287.15 * T1) * in.airFlow / 3600;
        const double sensible = massFlow * rating::CpDryAirK(T1) * (out.tL1 - out.tL2);
        const double s = AirTemperatureFactor(out.tL1);
        EXPECT_NEAR(sensible / (out.Leistung * std::min(s, 1.0) / s), 1, 0.03);
        // The DT1 reported delivers the capacity reported: in DT1 mode by construction, in TD mode
        // the DT1 mode at the reported inlet gives it back up to the curve's 14 K point, below
        // its first point too.
        if (in.dt1Mode == 0 && out.TDiffein <= 14) {
            DxRatingInput atInlet = in;
            atInlet.dt1Mode = 0xFF;
            atInlet.airTemperature = out.tL1;
            DxRatingOutput dt1Mode = blankOutput();
            ASSERT_EQ(Rate(atInlet, unit.dt1, unit.td, dt1Mode), rating::kStatusOk);
            EXPECT_NEAR(dt1Mode.Leistung / out.Leistung, 1, 0.001);
        }
        // The requested capacity is no start value of the TD search: a tenth of the answer, the
        // answer and ten times it give the same inlet, outlet and capacity.
        if (in.dt1Mode == 0) {
            for (double factor : {0.1, 1.0, 10.0}) {
                DxRatingInput asked = in;
                asked.requestedCapacity = factor * out.Leistung;
                DxRatingOutput again = blankOutput();
                ASSERT_EQ(Rate(asked, unit.dt1, unit.td, again), rating::kStatusOk) << factor;
                EXPECT_NEAR(again.Leistung, out.Leistung, 0.002 * out.Leistung) << factor;
                EXPECT_NEAR(again.tL1, out.tL1, 0.01) << factor;
                EXPECT_NEAR(again.tL2, out.tL2, 0.01) << factor;
                EXPECT_NEAR(again.DT1_TD, factor * again.TDiffein, 1e-6 * again.TDiffein) << factor;
            }
        }
    }
    EXPECT_GT(rated, 450);
    EXPECT_EQ(rated + tooLittleAir, 600);
}

TEST(DXQRK, OutletAirBelowTheEvaporatingTemperatureFails) {
    // These used to return true: 1 m³/h of air through a unit rated at 13 kW left it at
    // -30 095 °C. The air cannot leave colder than the refrigerant evaporates.
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    struct Case {
        const char* what;
        uint8_t dt1Mode;
        double air, t0;
        uint32_t airFlow;
    };
    const Case cases[] = {
        {"DT1 mode, 1 m³/h", 0xFF, 2, -8, 1},
        {"TD mode, 1 m³/h", 0, 2, -8, 1},
        {"DT1 mode, 3000 m³/h: tL2 -8.03 °C", 0xFF, 2, -8, 3000},
        {"DT1 mode, air entering 0.5 K above t0", 0xFF, -7.5, -8, 30},
    };
    for (const Case& c : cases) {
        DxRatingInput in = dt1Input();
        in.dt1Mode = c.dt1Mode;
        in.airTemperature = c.air;
        in.t0 = c.t0;
        in.airFlow = c.airFlow;
        DxRatingOutput out = blankOutput();
        EXPECT_FALSE(DXQRK(&in, &dt1, &td, &out)) << c.what;
        const DxRatingOutput untouched = blankOutput();
        EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0) << c.what;
        EXPECT_EQ(Rate(in, dt1, td, out), rating::kStatusAirOutletBelowEvaporating) << c.what;
    }
    // With twice the air, the outlet stays above t0 and the unit rates.
    DxRatingInput in = dt1Input();
    in.airTemperature = 2;
    in.airFlow = 6000;
    DxRatingOutput out = blankOutput();
    ASSERT_EQ(Rate(in, dt1, td, out), rating::kStatusOk);
    EXPECT_GT(byValue(out.tL2), -8.0f);
    EXPECT_LT(byValue(out.tL2), -2.0f);
}

TEST(DXQRK, TdCurveFallingBetweenPointsKeepsTheLowerPoint) {
    DxRatingInput in = dt1Input();
    in.dt1Mode = 0;
    in.airTemperature = 20;
    in.t0 = 12.5; // D = 8.14 at 278.15 K
    in.refrigerant = 22;
    const DxCapacityCurve dt1 = quadraticCurve();
    DxCapacityCurve td = tdCurve();
    td.y[6] = 5; // the point of 9 K below the one of 8 K (9.6)
    DxRatingOutput out = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &out));
    EXPECT_DOUBLE_EQ(out.Leistung, 9.6);
}

TEST(DXQRK, NoFiniteRatingFails) {
    // These used to return true with infinite or undefined values in the record.
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    DxCapacityCurve flat{};
    for (int i = 0; i < 14; ++i)
        flat.x[i] = kDt1X[i];
    const DxCapacityCurve unfilled{};

    const DxRatingInput plain = dt1Input();
    DxRatingInput noAir = dt1Input();
    noAir.airFlow = 0;
    DxRatingInput tdMode = dt1Input();
    tdMode.dt1Mode = 0;
    tdMode.airTemperature = 2;
    tdMode.t0 = -5;
    DxRatingInput notANumber = dt1Input();
    notANumber.airTemperature = NAN;
    DxRatingInput tdNotANumber = tdMode;
    tdNotANumber.t0 = NAN;
    DxRatingInput airAtT0 = dt1Input();
    airAtT0.airTemperature = airAtT0.t0;

    const struct {
        const char* name;
        const DxRatingInput* in;
        const DxCapacityCurve* dt1;
        const DxCapacityCurve* td;
    } cases[] = {
        {"zero air flow", &noAir, &dt1, &td},
        {"zero capacity", &plain, &flat, &td},
        {"unfilled DT1 curve", &plain, &unfilled, &td},
        {"zero TD capacity", &tdMode, &dt1, &flat},
        {"TD curve that never reaches the TD", &tdMode, &dt1, &unfilled},
        {"temperature not a number", &notANumber, &dt1, &td},
        {"TD mode, evaporating temperature not a number", &tdNotANumber, &dt1, &td},
        {"DT1 mode, air entering at t0: no capacity", &airAtT0, &dt1, &td},
    };
    for (const auto& c : cases) {
        DxRatingOutput out = blankOutput();
        EXPECT_FALSE(DXQRK(c.in, c.dt1, c.td, &out)) << c.name;
        const DxRatingOutput untouched = blankOutput();
        EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0) << c.name;
        EXPECT_EQ(Rate(*c.in, *c.dt1, *c.td, out), rating::kStatusNoFiniteRating) << c.name;
    }
    DxRatingOutput out = blankOutput();
    EXPECT_FALSE(DXQRK(nullptr, &dt1, &td, &out));
}

TEST(DXQRK, FailedClassificationIsNoCategory) {
    // DN 0 cannot be classified: the error stands, and the category is not the preset 1.
    DxRatingInput in = dt1Input();
    in.nominalDiameter = 0;
    const DxCapacityCurve dt1 = quadraticCurve();
    const DxCapacityCurve td = tdCurve();
    DxRatingOutput out = blankOutput();
    ASSERT_TRUE(DXQRK(&in, &dt1, &td, &out));
    EXPECT_EQ(byValue(out.PED_Error), 103);
    EXPECT_EQ(byValue(out.PED_Class), 0);
    EXPECT_EQ(byValue(out.Piping), 1);
}

} // namespace
