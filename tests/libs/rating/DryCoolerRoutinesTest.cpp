// The dry-cooler library's own routines: air balances, the outlet-temperature adjustment,
// circuit lists, connections, sound pressure, internal volume, energy class, grooved tube.
#include "rating/velgosrk/DryCoolerRoutines.h"

#include "rating/common/AirState.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/TubeSide.h"

#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velgosrk;

namespace {

TEST(ConnectionSize, RowsHoldUpToAndIncludingTheirLimit) {
    const struct {
        double V;
        int16_t count;
        float size, diameter;
    } cases[] = {
        {0.5, 1, 0.5f, 20},   {1.086, 1, 0.5f, 20}, {1.087, 1, 0.75f, 27},
        {6.451, 1, 1.5f, 38}, {42.412, 1, 4, 100},  {42.413, 2, 3, 76},
        {48.994, 2, 3, 76},   {48.995, 2, 4, 100},  {500, 2, 4, 100},
    };
    for (const auto& c : cases) {
        int16_t count = 0;
        float size = 0, diameter = 0;
        EXPECT_TRUE(ConnectionSize(&count, &size, &diameter, c.V));
        EXPECT_EQ(count, c.count) << c.V;
        EXPECT_EQ(size, c.size) << c.V;
        EXPECT_EQ(diameter, c.diameter) << c.V;
    }
}

TEST(EnergyClass, ClassBoundaries) {
    const struct {
        float fanPower;
        double capacity;
        int16_t expected;
    } cases[] = {
        {1, 110, 'B'},
        {1, 110.01, 'A'},
        {2, 140, 'B'},
        {1, 69.99, 'C'},
        {1, 45, 'C'},
        {1, 30, 'D'},
        {1, 44.99, 'D'},
        {1, 70, 'B'},
        {1, 29.99, 'E'},
        // A rating without a capacity has no class; 'E' would blame the unit for it.
        {1, double(NAN), 0},
        {1, double(INFINITY), 0},
        // Without fan power there is nothing to refer the capacity to: no class, not 'A'.
        {0, 50, 0},
        {-1, 50, 0},
        {float(NAN), 50, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnergyClass(c.fanPower, c.capacity), c.expected) << c.fanPower << " " << c.capacity;
}

TEST(SoundPressureBox, BoxAroundTheUnit) {
    // X = 2, Y = 1, Z = 2, S = 12: 80 − 10.79 + 0.5 = 69.71.
    EXPECT_EQ(SoundPressureBox(0, 0, 0, 1, 80), 69);
    // S = 2·(3·2 + 2·4) + 4·3 = 40: 85 − 16.02 + 0.5 = 69.48.
    EXPECT_EQ(SoundPressureBox(1000, 1000, 2000, 1, 85), 69);
    // On the unit's own faces, width 1 m, height 0.5 m, depth 0.8 m: S = 2·(0.5 + 0.4) + 0.8 =
    // 2.6, 70 − 4.15 + 0.5 = 66.35. Height and width swapped would give S = 3.0 and 65, height
    // and depth swapped S = 2.9 and 65.
    EXPECT_EQ(SoundPressureBox(1000, 500, 800, 0, 70), 66);
    // No surface at all has no level.
    EXPECT_EQ(SoundPressureBox(0, 0, 0, 0, 80), 0);
}

TEST(CoilInternalVolume, HeadersBendsAndTubes) {
    // Two headers of 50 mm over 1 m, 2·2·2 = 8 tubes of 2 m and 10 mm inside, 4 circuits.
    const double Ai = M_PI / 4 * 100;
    const double expected =
        M_PI / 4 * 5000 * 1000 * 1e-6 + 4 * M_PI * (25 + 25) / 4 * Ai * 1e-6 + 2000 * Ai * 8 * 1e-6;
    EXPECT_NEAR(CoilInternalVolume(50, 50, 10, 1000, 2000, 2, 2, 2, 25, 25, 4), expected, 1e-6);
}

std::vector<int16_t> circuitList(int16_t RL, int16_t RR) {
    CircuitBuffer buffer{};
    EXPECT_TRUE(CircuitListDryCooler(RL, RR, buffer));
    std::vector<int16_t> list;
    for (int16_t count : buffer) {
        if (count == 0) break;
        list.push_back(count);
    }
    return list;
}

TEST(CircuitListDryCooler, CatalogueCoils) {
    EXPECT_EQ(circuitList(24, 2), (std::vector<int16_t>{1, 2, 3, 4, 6, 8, 12, 24}));
    EXPECT_EQ(circuitList(50, 3), (std::vector<int16_t>{3, 5, 15, 25, 37, 75}));
    EXPECT_EQ(circuitList(72, 2).front(), 2);
    EXPECT_EQ(circuitList(72, 4).back(), 144);
}

// Every coil of the dry-cooler catalogue offers the circuit counts of its own list; the largest
// is RL·RR / 2.
TEST(CircuitListDryCooler, EveryCatalogueCoilOffersItsOwnCounts) {
    const struct {
        int16_t RL, RR;
        std::vector<int16_t> counts;
    } coils[] = {
        {24, 2, {1, 2, 3, 4, 6, 8, 12, 24}},
        {24, 4, {1, 2, 3, 4, 6, 8, 12, 16, 24, 48}},
        {32, 2, {1, 2, 4, 6, 8, 11, 16, 32}},
        {32, 4, {1, 2, 4, 6, 8, 13, 16, 21, 32, 64}},
        {36, 2, {1, 2, 3, 4, 6, 9, 12, 18, 36}},
        {36, 3, {1, 2, 3, 6, 9, 18, 27, 54}},
        {36, 4, {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72}},
        {48, 2, {1, 2, 3, 4, 6, 8, 12, 16, 24, 48}},
        {48, 4, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 96}},
        {50, 2, {1, 2, 5, 10, 25, 50}},
        {50, 3, {3, 5, 15, 25, 37, 75}},
        {50, 4, {2, 4, 5, 8, 10, 20, 25, 50, 100}},
        {64, 2, {1, 2, 4, 6, 8, 13, 16, 21, 32, 64}},
        {64, 4, {1, 2, 4, 8, 13, 16, 26, 32, 43, 64, 128}},
        {72, 2, {2, 3, 4, 6, 8, 12, 18, 24, 36, 72}},
        {72, 3, {2, 3, 4, 6, 9, 12, 18, 27, 36, 54, 108}},
        {72, 4, {2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 36, 48, 72, 144}},
    };
    for (const auto& coil : coils) {
        SCOPED_TRACE(::testing::Message() << coil.RL << " x " << coil.RR);
        EXPECT_EQ(circuitList(coil.RL, coil.RR), coil.counts);
        EXPECT_EQ(coil.counts.back(), coil.RL * coil.RR / 2);
    }
}

TEST(CircuitListDryCooler, OtherCoilsTakeTheGeneralRuleWithinTheirOwnTubes) {
    // Three-row coils of a listed width have no list of their own; they take the general rule
    // of their own tubes, not the list of a wider coil.
    for (int16_t RL : {24, 32, 48, 64}) {
        const std::vector<int16_t> list = circuitList(RL, 3);
        const rating::CircuitList general = rating::CircuitCount(1, RL, 3);
        ASSERT_EQ(list.size(), general.size()) << RL;
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i], general.entries()[i]) << RL;
        EXPECT_LE(list.back(), RL * 3) << RL;
    }
    EXPECT_FALSE(circuitList(20, 2).empty());
}

TEST(CircuitListDryCooler, WritesNothingAfterTheList) {
    CircuitBuffer buffer;
    buffer.fill(-7);
    CircuitListDryCooler(24, 2, buffer);
    EXPECT_EQ(buffer[7], 24);
    EXPECT_EQ(buffer[8], -7);
}

TEST(AirBalances, OutletTemperatureAndHeatFlowAgree) {
    // Dry air at sea level: 1 K over 10000 m³/h is about 3.3 kW.
    const double Q = AirHeatFlow(0, 20, 30, 10000);
    EXPECT_NEAR(Q, 101325 / (287.15 * 293.15) * 10000 / 3600 * rating::CpDryAirK(298.15) * 10, 1e-9);
    EXPECT_NEAR(AirOutletTemp(0, Q, 20, 10000), 30, 0.02);
    EXPECT_NEAR(AirDensityAtLevel(0, 0), 101325 / (287.0586 * 273.15), 1e-12);
    // Thinner air at altitude is warmed more by the same heat; a negative altitude counts as sea level.
    EXPECT_GT(AirOutletTemp(1500, Q, 20, 10000), AirOutletTemp(0, Q, 20, 10000));
    EXPECT_EQ(AirOutletTemp(-200, Q, 20, 10000), AirOutletTemp(0, Q, 20, 10000));
}

TEST(AdjustAirOutletTemp, SettlesOrStopsAtItsBounds) {
    const float tC1 = 45, tC2 = 40, tL1 = 30;
    const double A = 300, k = 30;
    const struct {
        const char* name;
        double Q, Qb;
        float tL2;
        float expectedTL2; // NAN: settled inside the bounds
    } cases[] = {
        // The coil would carry far more than the air can take: the air leaves just below the brine.
        {"to the brine inlet", 1, 1, 40, tC1 - 0.3f},
        // A target difference the air cannot reach from above: the air leaves just above its inlet.
        {"to the air inlet", 200, 200, 40, tL1 + 0.5f},
        {"settles", 60, 60, 40, NAN},
    };
    for (const auto& c : cases) {
        double DTM = rating::LogMeanTempDiff(rating::HeatFlow::CoolantToAir, tC1, tC2, tL1, c.tL2);
        double Q = c.Q;
        float tL2 = c.tL2;
        EXPECT_TRUE(AdjustAirOutletTemp(A, &DTM, k, 0, &Q, c.Qb, tC1, tC2, tL1, &tL2, 10000));
        if (std::isnan(c.expectedTL2)) {
            EXPECT_NEAR(DTM, (c.Q + c.Qb) * 500 / (A * k), 0.005) << c.name;
            EXPECT_GT(tL2, tL1) << c.name;
            EXPECT_LT(tL2, tC1) << c.name;
        } else {
            EXPECT_EQ(tL2, c.expectedTL2) << c.name;
        }
        EXPECT_EQ(Q, AirHeatFlow(0, tL1, tL2, 10000)) << c.name;
    }
}

TEST(GroovedTube, DataAndCoefficient) {
    GroovedTubeValues tube;
    EXPECT_TRUE(GroovedTubeData(tube));
    EXPECT_EQ(tube.collarOd, 13.25f);
    EXPECT_EQ(tube.innerDia, 11.97f);
    EXPECT_EQ(tube.wall, 0.4f);
    EXPECT_EQ(tube.innerSurfaceFactor, 1.77f);

    const float di = 13.25f - 2 * 0.4f;
    const double V = 1.0, ny = 1.5, Pr = 10, lambda = 0.5;
    const auto w = static_cast<float>(V / (rating::TubeCrossSection(di) * 3600));
    const double Re = rating::ReynoldsNumber(di, ny, w);
    const double Nu = 0.058 * (1 - std::exp(-0.0003 * (Re - 3500))) * std::pow(Re, 0.8) * std::pow(Pr, 0.55);
    EXPECT_NEAR(AlphaInsideGrooved(13.25f, 0.4f, lambda, ny, Pr, V, 1), Nu * lambda / di * 1000, 1e-9);
}

// A flow through one grooved tube of 12.45 mm at the Reynolds number asked.
double flowForRe(double Re, double ny) {
    const float di = 13.25f - 2 * 0.4f;
    return Re * ny / (di * 1000) * rating::TubeCrossSection(di) * 3600;
}

TEST(GroovedTube, ItsLocalExponentAgreesWithFiniteDifferences) {
    // Above 1 from its own correlation's start on, falling towards 0.8 with the flow.
    // The velocity is single precision: a step of a thousandth keeps its rounding out of sight.
    const double ny = 2.0, lambda = 0.45, Pr = 20;
    constexpr double h = 1e-3;
    for (double Re : {5200.0, 7000.0, 10000.0, 14000.0, 30000.0}) {
        const double V = flowForRe(Re, ny);
        const double upper = AlphaInsideGrooved(13.25f, 0.4f, lambda, ny, Pr, V * (1 + h), 1);
        const double lower = AlphaInsideGrooved(13.25f, 0.4f, lambda, ny, Pr, V * (1 - h), 1);
        const double byDifference = (std::log(upper) - std::log(lower)) / (std::log1p(h) - std::log1p(-h));
        EXPECT_NEAR(AlphaInsideGroovedExponent(13.25f, 0.4f, ny, V, 1), byDifference, 1e-3 * byDifference)
            << Re;
    }
}

TEST(GroovedPressureDrop, StandardEquationBelowRe5000WithAWarning) {
    WarningCapture capture;
    const double ny = 2.0, rho = 1050;
    const double V = flowForRe(4999, ny);
    double dp = 0;
    {
        rating::WarningBatch warnings;
        EXPECT_TRUE(_Dp1PhCuprofinG(13.25f, 0.4f, 2000, 323, ny, 1, rho, 24, 2, 1, V, 1, dp, warnings));
    }
    const float di = 12.45f;
    const auto w = static_cast<float>(V / (rating::TubeCrossSection(di) * 3600));
    double standard = 0;
    ASSERT_TRUE(rating::TubePressureDrop(di, 2000, 323, ny, 1, rho, 24, 2, 1, w, 1, standard));
    EXPECT_EQ(dp, standard);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: VelgoSRK.dll; _Dp1PhCuprofinG()");
    EXPECT_EQ(capture.warnings()[0].text,
              "Re < 5000 ->Druckabfall wird mit der Standardgleichung berechnet!");
    EXPECT_EQ(capture.warnings()[0].style, 48);
}

TEST(GroovedPressureDrop, OwnFrictionFactorCountsTheReturnBends) {
    WarningCapture capture;
    const double ny = 2.0, rho = 1050;
    const int16_t bend = 348;
    // 2 packs · 24 tubes · 4 rows of 2.5 m in 8 circuits.
    const double V = 8 * flowForRe(5001, ny);
    double dp = 0;
    rating::WarningBatch warnings;
    EXPECT_TRUE(_Dp1PhCuprofinG(13.25f, 0.4f, 2500, bend, ny, 2, rho, 24, 4, 1, V, 8, dp, warnings));
    warnings.show();
    EXPECT_TRUE(capture.warnings().empty());

    const float di = 12.45f;
    const auto w = static_cast<float>(V / (rating::TubeCrossSection(di) * 3600) / 8);
    const double Re = rating::ReynoldsNumber(di, ny, w);
    ASSERT_NEAR(Re, 5001, 1);
    const double friction = (0.25 + 0.16 * (1 - std::exp(-0.00026 * (Re - 5000)))) * std::pow(Re, -0.2);
    // 192 tubes of 2.5 m: 480 m, 60 m a circuit, and 192 / 8 / 2 − 1 = 11 bends of 0.348 m.
    const double circuit = 480.0 / 8 + 11 * 0.348;
    EXPECT_NEAR(dp, friction * circuit / (di / 1000.0) * rho * double(w) * w / 2 * 1e-5, 1e-12);
}

} // namespace
