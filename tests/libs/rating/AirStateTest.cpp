#include "rating/common/AirState.h"
#include "rating/common/RatingStatus.h"

#include "WarningCapture.h"

#include "HumidAir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace rating;

namespace {

TEST(CpDryAirK, TableWithoutWarnings) {
    WarningCapture capture;
    const struct {
        double T;
        double cp;
    } cases[] = {{293.15, 1.007}, {343.15, 1.0095}, {173.15, 1.011},
                 {473.16, 0},     {150, 1.013315},  {273.15, 1.006}};
    for (const auto& c : cases)
        EXPECT_NEAR(CpDryAirK(c.T), c.cp, 1e-9) << c.T;
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(RhoDryAirK, DensityAtOneBar) {
    WarningCapture capture;
    EXPECT_NEAR(RhoDryAirK(273.15), 1.2752, 5e-5);
    EXPECT_EQ(RhoDryAirK(500), 0);
    EXPECT_EQ(RhoDryAirK(173.0), 0);
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(LogMeanTempDiff, LogarithmicMean) {
    constexpr HeatFlow cooling = HeatFlow::AirToCoolant;
    constexpr HeatFlow heating = HeatFlow::CoolantToAir;
    const struct {
        HeatFlow flow;
        float tC1, tC2, tL1, tL2;
        double expected;
    } cases[] = {
        {cooling, 10, 12, 20, 16, 2 / std::log(4.0 / 3)},     // Δa 8, Δb 6: ratio 1.33
        {cooling, 10, 13, 20, 16, 1 / std::log(7.0 / 6)},     // Δa 7, Δb 6: ratio 1.17
        {cooling, 10, 12, 18, 16, 6},                         // equal ends
        {heating, 20, 16, 10, 12, 2 / std::log(4.0 / 3)},     // the mirror image: Δa 6, Δb 8
        {heating, 45, 40, 30, 35, 10},                        // a dry cooler: 10 K at both ends
        {cooling, 2, 11.5f, 12, 2.25f, 0.25 / std::log(2.0)}, // brine leaving 0.5 K below the air inlet
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LogMeanTempDiff(c.flow, c.tC1, c.tC2, c.tL1, c.tL2), c.expected, 1e-6);
    EXPECT_NEAR(LogMeanTempDiff(cooling, 10, 12, 20, 16), 6.952, 5e-4);
}

TEST(LogMeanTempDiff, ContinuousAtEveryRatioOfTheEnds) {
    // Across a ratio of 1.2 (where an arithmetic mean used to take over, 0.27 % higher) and
    // towards equal ends: neighbouring outlets give neighbouring means.
    double previous = 0;
    for (float tL2 = 14.0f; tL2 <= 16.0f; tL2 += 0.001f) {
        const double dtm = LogMeanTempDiff(HeatFlow::AirToCoolant, 10, 12, 18, tL2);
        if (previous > 0) {
            ASSERT_NEAR(dtm, previous, 2e-4 * previous) << tL2;
        }
        previous = dtm;
    }
}

TEST(LogMeanTempDiff, ItsSlopeAtTheAirOutletAgreesWithFiniteDifferences) {
    // The searches that move the air outlet follow the mean difference by its derivative in the
    // end difference there; equal ends included, where the mean is the arithmetic one.
    const struct {
        HeatFlow flow;
        float tC1, tC2, tL1, tL2;
    } cases[] = {{HeatFlow::CoolantToAir, 45, 40, 30, 35},
                 {HeatFlow::CoolantToAir, 45, 40, 30, 42},
                 {HeatFlow::CoolantToAir, 60, 10.5f, 10, 25},
                 {HeatFlow::AirToCoolant, 10, 12, 20, 16},
                 {HeatFlow::AirToCoolant, 2, 11.5f, 12, 2.25f}};
    for (const auto& c : cases) {
        const MeanTempDiff at = LogMeanTempDiffAndSlope(c.flow, c.tC1, c.tC2, c.tL1, c.tL2);
        EXPECT_EQ(at.value, LogMeanTempDiff(c.flow, c.tC1, c.tC2, c.tL1, c.tL2));
        // Moving the air outlet by δ changes the end difference there by δ in the direction of
        // the heat flow.
        const float delta = 0.01f;
        const double sign = c.flow == HeatFlow::CoolantToAir ? -1 : 1;
        const double wider =
            LogMeanTempDiff(c.flow, c.tC1, c.tC2, c.tL1, c.tL2 + static_cast<float>(sign) * delta);
        const double narrower =
            LogMeanTempDiff(c.flow, c.tC1, c.tC2, c.tL1, c.tL2 - static_cast<float>(sign) * delta);
        EXPECT_NEAR(at.perOutletEnd, (wider - narrower) / (2 * static_cast<double>(delta)), 1e-3)
            << c.tC1 << " " << c.tC2 << " " << c.tL1 << " " << c.tL2;
    }
}

TEST(LogMeanTempDiff, EndsThatCrossOrMeetHaveNone) {
    // The first three are the temperatures of duties that were rated as successes with a
    // mean difference of the absolute end differences.
    constexpr HeatFlow cooling = HeatFlow::AirToCoolant;
    constexpr HeatFlow heating = HeatFlow::CoolantToAir;
    const struct {
        const char* what;
        HeatFlow flow;
        float tC1, tC2, tL1, tL2;
    } cases[] = {
        {"brine air cooler: brine 2 -> 13 °C against air 12 -> 11.2 °C", cooling, 2, 13, 12, 11.17f},
        {"dry cooler: brine 45 -> 28 °C against air 30 -> 34.1 °C", heating, 45, 28, 30, 34.14f},
        {"air heater: brine 60 -> 5 °C against air 10 -> 22.1 °C", heating, 60, 5, 10, 22.08f},
        {"brine leaving at the air inlet", cooling, 2, 12, 12, 6},
        {"air leaving at the brine inlet", heating, 45, 40, 30, 45},
        {"a cooling duty's temperatures read as heating", heating, 10, 12, 20, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogMeanTempDiff(c.flow, c.tC1, c.tC2, c.tL1, c.tL2), 0) << c.what;
}

TEST(InletAirStatus, SitesServedAndAirThatHoldsWater) {
    const struct {
        const char* what;
        double level;
        float phi, t;
        int16_t status;
    } cases[] = {
        {"sea level, 20 °C, 50 %", 0, 50, 20, kStatusOk},
        {"the lowest site", -500, 50, 20, kStatusOk},
        {"the highest site", 5000, 50, 20, kStatusOk},
        {"dry air holds no water, and that is a value", 0, 0, 20, kStatusOk},
        {"below the lowest site", -500.5, 50, 20, kStatusAltitudeOutOfRange},
        {"above the highest site", 5001, 50, 20, kStatusAltitudeOutOfRange},
        {"20 000 m, where the water content was 0.18 kg/kg", 20000, 70, 12, kStatusAltitudeOutOfRange},
        {"an altitude that is no number", std::nan(""), 50, 20, kStatusAltitudeOutOfRange},
        {"saturated at 99 °C", 0, 100, 99, kStatusOk},
        {"saturated at 101 °C: vapour above 1 atm", 0, 100, 101, kStatusNoWaterContent},
        {"saturated at 85 °C at 5000 m (pd 57.8 kPa, p 54.0 kPa)", 5000, 100, 85, kStatusNoWaterContent},
        {"a negative humidity", 0, -10, 20, kStatusNoWaterContent},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InletAirStatus(c.level, c.phi, c.t), c.status) << c.what;
    EXPECT_EQ(InletAirStatus(5000), kStatusOk);
    EXPECT_EQ(InletAirStatus(-501), kStatusAltitudeOutOfRange);
}

TEST(AirState, HumidAirAtSeaLevel) {
    // 20 °C, 50 %: the humid-air library's reference state.
    EXPECT_NEAR(HumidXdPhi(0, 50, 20), 0.0072621, 2e-7);
    EXPECT_NEAR(HumidEnthalpyPhi(0, 50, 20), 38.576, 2e-3);
    EXPECT_NEAR(RhoHumidAir(0, 50, 20), 1.19883, 2e-5);
    EXPECT_DOUBLE_EQ(PdsC(20), humidair::pdAir(293.15));
    EXPECT_DOUBLE_EQ(InterpolateLinear(4, 1, 0, 20), 15);
}

TEST(AirState, OutletTemperatureAndEnthalpy) {
    // 10 kW from 3000 m³/h at 20 °C, dry: about 9.9 K colder.
    const double t2 = AirOutletTempEstimate(1.0, 0, 10, 20, 3000);
    EXPECT_NEAR(t2, 10.1, 0.3);
    const double rhoMean = RhoAirMean(1.0, 0, 10, 20, 3000);
    EXPECT_NEAR(rhoMean, 101325 / 287.15 / ((20 + t2) / 2 + 273.15), 2e-3);
    EXPECT_NEAR(AirOutletEnthalpy(1.0, 0, 40, 10, 20, 3000), 40 - 12 / rhoMean, 1e-9);
}

TEST(OutletTempIteration, DryFactorWithSupersaturatedAirStopsAt100) {
    const double h1 = HumidEnthalpyPhi(0, 90, 20);
    const double x1 = HumidXdPhi(0, 90, 20);
    double h2 = 0, x2 = 0;
    float phi2 = 0, t2 = 0;
    ASSERT_TRUE(OutletTempIteration(1.0, 0, h1, &h2, &phi2, 10, 20, &t2, 2000, x1, &x2));
    EXPECT_EQ(phi2, 100);
    EXPECT_EQ(x2, x1);
    EXPECT_LT(t2, 10);
}

TEST(OutletTempIteration, WetFactorLowersUntilBelowSaturation) {
    const double h1 = HumidEnthalpyPhi(0, 90, 20);
    const double x1 = HumidXdPhi(0, 90, 20);
    double h2 = 0, x2 = 0;
    float phi2 = 0, t2 = 0;
    ASSERT_TRUE(OutletTempIteration(0.9, 0, h1, &h2, &phi2, 10, 20, &t2, 2000, x1, &x2));
    EXPECT_LT(phi2, 100);
    EXPECT_GT(phi2, 80);
}

TEST(OutletTempIteration, ReportsAStateItCannotReach) {
    // Heat added to humid air that cannot take the water: ξ would have to fall below zero.
    // This loop used to run on without end.
    const double h1 = HumidEnthalpyPhi(0, 90, 20);
    const double x1 = HumidXdPhi(0, 90, 20);
    double h2 = 0, x2 = 0;
    float phi2 = 0, t2 = 0;
    EXPECT_FALSE(OutletTempIteration(0.0004, 0, h1, &h2, &phi2, -2, 20, &t2, 1000, x1, &x2));
    EXPECT_GE(phi2, 100);
}

TEST(OutletTempIteration, CapacityFarOutOfRangeToTheLastBit) {
    // A diverging capacity iteration hands in a capacity far out of range: the outlet
    // temperature overflows, and the state each case leaves, not-a-number included, stands
    // bit for bit as the full round-by-round iteration left it.
    const struct {
        double xi;
        int16_t level;
        double h1;
        float Q, t1;
        uint32_t V;
        double x1;
        bool settled;
        uint64_t h2, x2;
        uint32_t phi2, t2;
    } cases[] = {
        // Every round without a finite t2: ξ runs down to 0.
        {0.95401577304948504, 0, -24.363774423758787, 2.1656e+27f, -25, 57750, 0.000330398, false,
         0x492982bfa67ecb92, 0xfff8000000000000, 0xffc00000, 0x7f800000},
        // t2 comes back into range in the last rounds.
        {0.95401577304948504, 0, -24.363774423758787, 1.46945e+26f, -25, 40425, 0.000330398, true,
         0x48beaeb530d70514, 0x40e0c2877feb0700, 0x00000000, 0x7dfbf7ed},
        {0.95401577304948504, 0, -24.363774423758787, 1.38353e+24f, -25, 36750, 0.000330398, true,
         0x486ad024f6b92b53, 0x4060da2bbb60a4ba, 0x00000000, 0x7f5afc62},
        // ξ = 1 takes the inlet water content: the first round ends it.
        {1.0, 0, -24.363774423758787, 2.1656e+27f, -25, 57750, 0.000330398, true, 0x4a28add25ff0c2e3,
         0x3f35a7289acb3f50, 0x00000000, 0x7f800000},
        {0.8, 300, 30.0, 1e30f, 20, 3000, 0.01, true, 0x49052be2d9623884, 0x42ae2af1ea9b3fb1, 0x00000000,
         0x71c12e51},
        {0.6, 0, 50.0, 12, 20, 3000, 0.012, true, 0x404315ad425dd4cd, 0x3f83d986fa4852fe, 0x42c7e467,
         0x4159459b},
    };
    for (const auto& c : cases) {
        double h2 = 0, x2 = 0;
        float phi2 = 0, t2 = 0;
        EXPECT_EQ(OutletTempIteration(c.xi, c.level, c.h1, &h2, &phi2, c.Q, c.t1, &t2, c.V, c.x1, &x2),
                  c.settled)
            << c.Q;
        EXPECT_EQ(std::bit_cast<uint64_t>(h2), c.h2) << c.Q;
        EXPECT_EQ(std::bit_cast<uint64_t>(x2), c.x2) << c.Q;
        EXPECT_EQ(std::bit_cast<uint32_t>(phi2), c.phi2) << c.Q;
        EXPECT_EQ(std::bit_cast<uint32_t>(t2), c.t2) << c.Q;
    }
}

TEST(VLMinLK, StartValueOfTheWetCoilFactor) {
    WarningCapture capture;
    double xiMin = 0, h1 = 0, x1 = 0;
    {
        WarningBatch warnings;
        ASSERT_TRUE(VLMinLK(&xiMin, 0, &h1, 20, 0, 90, 10, &x1, warnings));
    }
    EXPECT_GT(xiMin, 0);
    EXPECT_LT(xiMin, 1);
    EXPECT_DOUBLE_EQ(h1, HumidEnthalpyPhi(0, 90, 20));
    EXPECT_TRUE(capture.warnings().empty());

    h1 = -5;
    x1 = -5;
    {
        WarningBatch warnings;
        EXPECT_FALSE(VLMinLK(&xiMin, 0, &h1, 10, 10, 90, 10, &x1, warnings));
    }
    EXPECT_EQ(xiMin, 1.0);
    EXPECT_EQ(h1, -5);
    EXPECT_EQ(x1, -5);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Velgo_VE.dll; Function: VLMinLK");
    EXPECT_EQ(capture.warnings()[0].text, "Lufteintrittstemperatur tL1 <= Wärmeträgertemperatur tC1");
    EXPECT_EQ(capture.warnings()[0].style, 48);
}

} // namespace
