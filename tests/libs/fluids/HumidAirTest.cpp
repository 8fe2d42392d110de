// Dry and humid air: the routines linked into every library and the exports of libPsychro.so.
#include "HumidAir.h"
#include "Psychro.h"

#include "WarningCapture.h"
#include "platform/WarningBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* kRangeText = "Temperatur außerhalb des Gültigkeitbereiches: -100°C bis +200°C";

std::vector<std::string> captions(const WarningCapture& capture) {
    std::vector<std::string> result;
    for (const CapturedWarning& w : capture.warnings())
        result.push_back(w.caption);
    return result;
}

TEST(PambAtLevel, BarometricPressureOfTheLowSixteenBits) {
    EXPECT_EQ(PambAtLevel(0), 101325.0); // exact, no arithmetic
    EXPECT_NEAR(PambAtLevel(1000), 89874.77, 0.01);
    EXPECT_EQ(PambAtLevel(65536), 101325.0); // only the low 16 bits count
    EXPECT_EQ(PambAtLevel(65536 + 1000), PambAtLevel(1000));
    EXPECT_EQ(PambAtLevel(32768), PambAtLevel(-32768)); // read as signed
    EXPECT_GT(PambAtLevel(32768), 101325.0);
    EXPECT_LT(PambAtLevel(32767), PambAtLevel(1000));
    EXPECT_TRUE(std::isfinite(PambAtLevel(32767)));
}

TEST(SaturationPressure, IceBelowZeroWaterAboveAndZeroOutside) {
    struct Case {
        float t;
        double pds;
        double tolerance;
    };
    const Case cases[] = {
        {0.0f, 611.21, 0.01},   // water formula from 0 °C on
        {-10.0f, 259.90, 0.01}, // ice formula
        {20.0f, 2338.80, 0.01}, {-100.0f, 0.0, 0.0}, {200.0f, 0.0, 0.0}, {-150.0f, 0.0, 0.0},
    };
    WarningCapture capture;
    for (const Case& c : cases) {
        EXPECT_NEAR(pdAir(c.t), c.pds, c.tolerance) << c.t;
        EXPECT_EQ(HumidPds(c.t), pdAir(c.t)) << c.t;
    }
    EXPECT_TRUE(capture.warnings().empty());
    EXPECT_DOUBLE_EQ(HumidPd(50.0f, 20.0f), pdAir(20.0f) * 0.5);
}

TEST(DryAir, SpecificHeatIsPiecewiseLinearClosedAtTheUpperEnd) {
    struct Case {
        float t;
        double cp;
        bool warns;
    };
    const Case cases[] = {
        {0.0f, 1.006, false},
        {10.0f, 1.007, false},
        {5.0f, 1.0065, false},
        {20.0f, 1.007, false},
        {50.0f, 1.008, false},
        {-80.0f, 1.009, false},
        {200.0f, 1.026, false}, // 200 + 273.15 is the stored
                                // 473.15
        {200.01f, 0.0, true},   // above the table
        {-100.0f, 1.011, true}, // just below 173.15 in double arithmetic; first slope continues
    };
    for (const Case& c : cases) {
        WarningCapture capture;
        EXPECT_NEAR(CpAir(c.t), c.cp, 1e-9) << c.t;
        ASSERT_EQ(capture.warnings().size(), c.warns ? 1u : 0u) << c.t;
        if (c.warns) {
            EXPECT_EQ(capture.warnings()[0].caption, "Modul: Psychro.dll; Function _CpAir");
            EXPECT_EQ(capture.warnings()[0].text, kRangeText);
            EXPECT_EQ(capture.warnings()[0].style, 48);
        }
    }
}

TEST(DryAir, RangeWarningsNameTheRoutineAndComputeAllTheSame) {
    struct Case {
        double (*fn)(float);
        const char* caption;
    };
    const Case cases[] = {
        {BetaAir, "Modul: Psychro.dll; Function: _BetaAir"},
        {EtaAir, "Modul: Psychro.dll; Function: _EtaAir"},
        {hAir, "Modul: Psychro.dll; Function: _hAir"},
        {LambdaAir, "Modul: Psychro.dll; Function: _LambdaAir"},
        {NyAir, "Modul: Psychro.dll; Function: _NyAir"},
    };
    for (const Case& c : cases) {
        WarningCapture capture;
        const double value = c.fn(250.0f);
        EXPECT_NE(value, 0.0) << c.caption;
        ASSERT_EQ(capture.warnings().size(), 1u) << c.caption;
        EXPECT_EQ(capture.warnings()[0].caption, c.caption);
        EXPECT_EQ(capture.warnings()[0].text, kRangeText);
        capture.clear();
        c.fn(20.0f);
        EXPECT_TRUE(capture.warnings().empty()) << c.caption;
    }
    WarningCapture capture;
    EXPECT_GT(RhoAir(101325.0, -120.0f), 0.0);
    EXPECT_EQ(captions(capture), std::vector<std::string>{"Modul: Psychro.dll; Function: _RhoAir"});
}

TEST(DryAir, ValuesAtTwentyDegrees) {
    WarningCapture capture;
    EXPECT_NEAR(PrandtlAir(20.0f), 0.71496, 5e-5);
    EXPECT_NEAR(hAir(20.0f), 293.5, 0.2);
    // Published values of dry air at 20 °C and 1 atm; the fits agree to about 1 %.
    EXPECT_NEAR(RhoAir(101325.0, 20.0f), 1.204, 0.01);
    EXPECT_NEAR(EtaAir(20.0f), 18.2e-6, 0.3e-6);
    EXPECT_NEAR(LambdaAir(20.0f), 0.0257, 0.0005);
    EXPECT_NEAR(NyAir(20.0f), 15.1e-6, 0.3e-6);
    EXPECT_NEAR(BetaAir(20.0f), 1.0 / 293.15, 0.0001);
    EXPECT_NEAR(PrandtlAir(20.0f), EtaAir(20.0f) * CpAir(20.0f) * 1000.0 / LambdaAir(20.0f), 1e-12);
    EXPECT_TRUE(capture.warnings().empty());
}

// Dry air at 1 atm from 200 to 450 K: viscosity, kinematic viscosity and conductivity against
// F. P. Incropera, D. P. DeWitt, Fundamentals of Heat and Mass Transfer, table A.4 (its density
// column lies 1.3 % below p/(R T) and is not used); density and expansion coefficient of the
// ideal gas (R = 287.05 J/(kg K), β = 1/T); enthalpy against the ideal-gas table of air
// (Y. A. Çengel, M. A. Boles, Thermodynamics, table A-17, h = 0 at 0 K).
TEST(DryAir, ValuesAcrossTheRangeMeetPublishedTables) {
    struct Row {
        double T, eta, ny, lambda, h; // K, Pa s, m²/s, W/(m K), kJ/kg
    };
    const Row rows[] = {
        {200, 132.5e-7, 7.590e-6, 18.1e-3, 199.97}, {250, 159.6e-7, 11.44e-6, 22.3e-3, 250.05},
        {300, 184.6e-7, 15.89e-6, 26.3e-3, 300.19}, {350, 208.2e-7, 20.92e-6, 30.0e-3, 350.49},
        {400, 230.1e-7, 26.41e-6, 33.8e-3, 400.98}, {450, 250.7e-7, 32.39e-6, 37.3e-3, 451.80},
    };
    WarningCapture capture;
    for (const Row& r : rows) {
        const auto t = static_cast<float>(r.T - 273.15);
        const double T = static_cast<double>(t) + 273.15;
        SCOPED_TRACE(std::to_string(r.T) + " K");
        EXPECT_NEAR(EtaAir(t) / r.eta, 1.0, 0.01);
        EXPECT_NEAR(NyAir(t) / r.ny, 1.0, 0.01);
        EXPECT_NEAR(LambdaAir(t) / r.lambda, 1.0, 0.025);
        EXPECT_NEAR(hAir(t), r.h, 0.6);
        EXPECT_NEAR(RhoAir(101325.0, t) / (101325.0 / (287.05 * T)), 1.0, 0.003);
        EXPECT_NEAR(BetaAir(t) * T, 1.0, 0.01);
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// The water content from the enthalpy, x = (h - cp t) / (2502 + 1.86 t), worked by hand below,
// at and above 0 °C with cp from the table (1.006 at 0 and -10 °C, 1.007 at 25, 1.009 at 60).
TEST(HumidAir, WaterContentFromTheEnthalpy) {
    struct Case {
        double h;
        float t;
        double x;
    };
    const Case cases[] = {
        {0.0, -10.0f, 10.06 / 2483.4},
        {9.0, 0.0f, 9.0 / 2502.0},
        {50.0, 25.0f, (50.0 - 25.175) / 2548.5},
        {150.0, 60.0f, (150.0 - 60.54) / 2613.6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HumidXd2(c.h, c.t), c.x, 1e-9) << c.t;
}

TEST(DryAir, PrandtlWarnsThreeTimesOutOfRangeAndReturnsZeroWithoutConductivity) {
    WarningCapture capture;
    EXPECT_EQ(PrandtlAir(210.0f), 0.0); // no specific heat above the table
    capture.clear();
    EXPECT_GT(PrandtlAir(-150.0f), 0.0);
    EXPECT_EQ(captions(capture), (std::vector<std::string>{"Modul: Psychro.dll; Function: _EtaAir",
                                                           "Modul: Psychro.dll; Function _CpAir",
                                                           "Modul: Psychro.dll; Function: _LambdaAir"}));
    capture.clear();
    EXPECT_EQ(PrandtlAir(-273.15f), 0.0); // the conductivity fit is negative at 0 K
    ASSERT_EQ(capture.warnings().size(), 4u);
    EXPECT_EQ(capture.warnings()[3].caption, "Modul: Psychro.dll, Function: _PrandtlAir");
    EXPECT_EQ(capture.warnings()[3].text, "Wärmeleitfähigkeit der Luft <= 0 [W/mK]");
}

TEST(HumidAir, StateAtTwentyDegreesAndFiftyPercent) {
    WarningCapture capture;
    const double x = HumidXd(0, 50.0f, 20.0f);
    EXPECT_NEAR(x, 0.0072621, 1e-7);
    EXPECT_NEAR(HumidH1x(0, 50.0f, 20.0f), 38.576, 0.001);
    EXPECT_NEAR(HumidRhoVDI(0, 50.0f, 20.0f), 1.19883, 1e-5);
    EXPECT_NEAR(tDewPoint(0, 50.0f, 20.0f), 9.30, 0.005);
    EXPECT_NEAR(HumidPhi(0, 20.0f, x), 50.0, 1e-9);
    EXPECT_NEAR(HumidPhi2(0, pdAir(20.0f), x), 50.0, 1e-5); // molar-mass ratio, not R_L/R_D
    const double xs = HumidXds(0, 20.0f);
    EXPECT_NEAR(HumidPsi(0, 20.0f, x), 100.0 * x / xs, 1e-9);
    EXPECT_LT(HumidPsi(0, 20.0f, x), 50.0); // degree of saturation lies below the relative humidity
    EXPECT_NEAR(HumidXd(0, 100.0f, 20.0f), xs, 1e-15);
    // The inverse uses 2502 and 1.86 rather than 2501.6 and 1.852: close, not identical.
    EXPECT_NEAR(HumidXd2(HumidH1x(0, 50.0f, 20.0f), 20.0f), x, 5e-5);
    // Less air pressure up the mountain: more water per kilogram of dry air.
    EXPECT_GT(HumidXd(1000, 50.0f, 20.0f), x);
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(HumidAir, DewPoints) {
    struct Case {
        int32_t level;
        float phi;
        float t;
        double dew;
        double tolerance;
    };
    const Case cases[] = {
        {0, 50.0f, 20.0f, 9.30, 0.005}, {0, 80.0f, -10.0f, -12.49, 0.005}, // formula below zero, chosen by xs
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tDewPoint(c.level, c.phi, c.t), c.dew, c.tolerance) << c.t;
    // Saturated air condenses at its own temperature (the two formulas fit within 0.05 K).
    for (float t : {-10.0f, -5.0f, 0.5f, 5.0f, 10.0f, 20.0f, 40.0f, 60.0f, 90.0f})
        EXPECT_NEAR(tDewPoint(0, 100.0f, t), t, 0.05) << t;
}

TEST(HumidAir, DewPointWithoutVapourWarns) {
    WarningCapture capture;
    EXPECT_EQ(tDewPoint(0, 0.0f, 20.0f), humidair::kNoDewPoint);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Psychro.dll, Function: _tDewPoint");
    EXPECT_EQ(capture.warnings()[0].text, "Dampfdruck der ungesättigten Luft <= 0 [Pa]");
}

TEST(HumidAir, OutsideTheSaturationRangeGivesFiniteValues) {
    WarningCapture capture;
    for (float t : {-120.0f, 205.0f}) {
        EXPECT_EQ(HumidXd(0, 50.0f, t), 0.0);
        EXPECT_EQ(HumidXds(0, t), 0.0);
        EXPECT_TRUE(std::isfinite(HumidPhi(0, t, 0.01))) << t;
        EXPECT_TRUE(std::isfinite(HumidPsi(0, t, 0.01))) << t;
    }
}

struct StateOut {
    double v[9];
};

StateOut filled(double value) {
    StateOut s;
    for (double& d : s.v)
        d = value;
    return s;
}

// Where the barometric pressure is not above the saturation pressure at t, water boils and
// humid air has no water content: these answered with a number, negative ones among them.
constexpr const char* kPressureText = "Luftdruck <= Sättigungsdampfdruck [Pa]";

struct BoilingState {
    const char* what;
    int32_t level;
    float phi;
    float t;
};

const BoilingState kBoilingStates[] = {
    {"32767 m, 87 Pa at 20 °C: x was -0.672, the dew point 8.08 °C", 32767, 50.0f, 20.0f},
    {"23000 m, 2167 Pa below 2339 Pa: x was +0.729, xs -8.48", 23000, 50.0f, 20.0f},
    {"12000 m at 60 °C, 19284 Pa below 19944 Pa: xs was -18.8", 12000, 50.0f, 60.0f},
    {"sea level at 100 °C, 101325 Pa below 101419 Pa: x was -673", 0, 100.0f, 100.0f},
    {"sea level at 150 °C, half saturated: x was -1.08, h -2857 kJ/kg", 0, 50.0f, 150.0f},
};

TEST(HumidAir, WaterContentWhereWaterBoilsIsRefused) {
    for (const BoilingState& c : kBoilingStates) {
        ASSERT_LE(PambAtLevel(c.level), pdAir(c.t)) << c.what;
        WarningCapture capture;
        EXPECT_EQ(HumidXd(c.level, c.phi, c.t), 0.0) << c.what;
        ASSERT_EQ(capture.warnings().size(), 1u) << c.what;
        EXPECT_EQ(capture.warnings()[0].caption, "Modul: Psychro.dll; Function: _HumidXd");
        EXPECT_EQ(capture.warnings()[0].text, kPressureText);
        EXPECT_EQ(capture.warnings()[0].style, 48);
    }
}

TEST(HumidAir, WaterContentWhereAirHoldsItStandsAsItWas) {
    // x = R_L / R_D pd / (P - pd), up to where the pressure just exceeds the saturation
    // pressure: 22000 m at 20 °C (2757 Pa), 99.9 °C at sea level, 55 °C at 12000 m.
    struct Case {
        int32_t level;
        float phi;
        float t;
        double x;
    };
    const Case cases[] = {
        {0, 50.0f, 20.0f, 0.0072621}, {1000, 50.0f, 20.0f, 0.0081995}, {22000, 50.0f, 20.0f, 0.45806},
        {0, 50.0f, 99.9f, 0.61868},   {12000, 50.0f, 55.0f, 0.42977},  {0, 0.0f, 20.0f, 0.0},
    };
    WarningCapture capture;
    for (const Case& c : cases) {
        const double pd = pdAir(c.t) * c.phi * 0.01;
        EXPECT_NEAR(HumidXd(c.level, c.phi, c.t), 0.6219779019746259 * pd / (PambAtLevel(c.level) - pd),
                    1e-15)
            << c.level << " m, " << c.t << " °C";
        EXPECT_NEAR(HumidXd(c.level, c.phi, c.t), c.x, 5e-5 * c.x + 1e-7)
            << c.level << " m, " << c.t << " °C";
    }
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(HumidAir, EveryQuantityOfTheWaterContentIsRefusedWhereWaterBoils) {
    for (const BoilingState& c : kBoilingStates) {
        struct Quantity {
            double value;
            double refused;
            const char* caption;
        };
        WarningCapture capture;
        const Quantity quantities[] = {
            {HumidXds(c.level, c.t), 0.0, "Modul: Psychro.dll; Function: _HumidXds"},
            {HumidPsi(c.level, c.t, 0.01), 0.0, "Modul: Psychro.dll; Function: _HumidPsi"},
            {HumidRhoVDI(c.level, c.phi, c.t), 0.0, "Modul: Psychro.dll; Function: _HumidRhoVDI"},
            {HumidH1x(c.level, c.phi, c.t), 0.0, "Modul: Psychro.dll; Function: _HumidH1x"},
            {tDewPoint(c.level, c.phi, c.t), humidair::kNoDewPoint,
             "Modul: Psychro.dll, Function: _tDewPoint"},
        };
        ASSERT_EQ(capture.warnings().size(), std::size(quantities)) << c.what;
        for (std::size_t i = 0; i < std::size(quantities); ++i) {
            EXPECT_EQ(quantities[i].value, quantities[i].refused) << c.what << ": " << quantities[i].caption;
            EXPECT_EQ(capture.warnings()[i].caption, quantities[i].caption) << c.what;
            EXPECT_EQ(capture.warnings()[i].text, kPressureText) << c.what;
        }
        // The relative humidity of a water content needs no saturation content: it stands.
        EXPECT_GT(HumidPhi(c.level, c.t, 0.01), 0.0) << c.what;
    }
}

TEST(HumidAir, WholeStateWhereWaterBoilsKeepsOnlyThePressuresAndDensitiesOfTheParts) {
    for (const BoilingState& c : kBoilingStates) {
        WarningCapture capture;
        StateOut s = filled(-999.0);
        ASSERT_TRUE(HAirProperties(c.level, c.phi, c.t, &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5],
                                   &s.v[6], &s.v[7], &s.v[8]));
        ASSERT_EQ(capture.warnings().size(), 1u) << c.what;
        EXPECT_EQ(capture.warnings()[0].caption, "Modul: Psychro.dll; Function: _HAirProperties");
        EXPECT_EQ(capture.warnings()[0].text, kPressureText);
        const double T = c.t + 273.15;
        EXPECT_EQ(s.v[0], pdAir(c.t)) << c.what;
        EXPECT_DOUBLE_EQ(s.v[1], pdAir(c.t) * c.phi * 0.01) << c.what;
        EXPECT_DOUBLE_EQ(s.v[2], PambAtLevel(c.level) * 0.003483609270023612 / T) << c.what;
        EXPECT_DOUBLE_EQ(s.v[3], s.v[1] * 0.002166727985068644 / T) << c.what;
        EXPECT_EQ(s.v[4], 0.0) << c.what;                                          // rho
        EXPECT_EQ(s.v[5], c.t < 93.0f ? humidair::kNoDewPoint : -999.0) << c.what; // dew point
        EXPECT_EQ(s.v[6], 0.0) << c.what;                                          // xs
        EXPECT_EQ(s.v[7], 0.0) << c.what;                                          // x
        EXPECT_EQ(s.v[8], 0.0) << c.what;                                          // h
    }
    // At a given pressure the same: none at all, or below the saturation pressure.
    for (double p : {0.0, 2000.0}) {
        WarningCapture capture;
        StateOut s = filled(-999.0);
        HAirProperties_p(p, 50.0f, 20.0f, &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5], &s.v[6],
                         &s.v[7], &s.v[8]);
        EXPECT_EQ(capture.warnings().size(), 1u) << p;
        EXPECT_EQ(s.v[7], 0.0) << p;
        EXPECT_EQ(s.v[8], 0.0) << p;
    }
}

// The limit itself: at exactly the saturation pressure water boils (the saturation content
// would be infinite), the first pressure above it holds humid air again.
TEST(HumidAir, AtExactlyTheSaturationPressureWaterBoils) {
    for (float t : {20.0f, 60.0f}) {
        const double pds = pdAir(t);
        WarningCapture capture;
        StateOut at = filled(-999.0);
        HAirProperties_p(pds, 50.0f, t, &at.v[0], &at.v[1], &at.v[2], &at.v[3], &at.v[4], &at.v[5], &at.v[6],
                         &at.v[7], &at.v[8]);
        ASSERT_EQ(capture.warnings().size(), 1u) << t;
        EXPECT_EQ(capture.warnings()[0].text, kPressureText);
        EXPECT_EQ(at.v[4], 0.0) << t; // rho
        EXPECT_EQ(at.v[6], 0.0) << t; // xs
        EXPECT_EQ(at.v[7], 0.0) << t; // x
        EXPECT_EQ(at.v[8], 0.0) << t; // h
        capture.clear();
        // At twice the saturation pressure the air holds it: xs = R_L/R_D, and half-saturated
        // air a third of that.
        const double above = pds * 2.0;
        StateOut s = filled(-999.0);
        HAirProperties_p(above, 50.0f, t, &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5], &s.v[6],
                         &s.v[7], &s.v[8]);
        EXPECT_TRUE(capture.warnings().empty()) << t;
        EXPECT_NEAR(s.v[6], 0.6219779019746259, 1e-12) << t; // xs = R_L/R_D pds / (2 pds - pds)
        EXPECT_NEAR(s.v[7], 0.6219779019746259 / 3.0, 1e-12) << t;
    }
}

TEST(HumidAir, NegativeOrInfiniteWaterContentIsRefused) {
    // A negative relative humidity gave a negative water content; vapour above the barometric
    // pressure (supersaturated air at 3000 Pa and 20 °C, 150 %) a negative one too.
    WarningCapture capture;
    EXPECT_EQ(HumidXd(0, -10.0f, 20.0f), 0.0);
    StateOut s = filled(-999.0);
    HAirProperties_p(3000.0, 150.0f, 20.0f, &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5], &s.v[6],
                     &s.v[7], &s.v[8]);
    EXPECT_EQ(s.v[7], 0.0);
    EXPECT_EQ(s.v[8], 0.0);
    ASSERT_EQ(capture.warnings().size(), 2u);
    for (const CapturedWarning& w : capture.warnings())
        EXPECT_EQ(w.text, "Wassergehalt der Luft < 0 oder unendlich [kg/kg]");
    // Supersaturated air below the barometric pressure keeps its water content.
    capture.clear();
    EXPECT_GT(HumidXd(0, 110.0f, 20.0f), HumidXds(0, 20.0f));
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(HumidAir, EnthalpyAfterACoolingDuty) {
    // 10 kW from 3600 m³/h at 25 °C: 10 kJ/m³ at the density of the mean temperature.
    EXPECT_NEAR(HumidH1x2(1.0, 0, 40.0, 10.0f, 25.0f, 3600u), 31.66947, 1e-4);
    const double rhoMean = humidair::HumidH1x2(1.0, 0, 10.0f, 25.0f, 3600u);
    EXPECT_GT(rhoMean, 101325.0 / (287.15 * 298.15)); // the mean air is colder, so denser
}

TEST(HumidAir, WholeStateMatchesTheSingleValues) {
    StateOut s = filled(-999.0);
    ASSERT_TRUE(HAirProperties(1000, 60.0f, 25.0f, &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5],
                               &s.v[6], &s.v[7], &s.v[8]));
    const double P = PambAtLevel(1000);
    EXPECT_EQ(s.v[0], pdAir(25.0f));
    EXPECT_DOUBLE_EQ(s.v[1], pdAir(25.0f) * 0.6);
    EXPECT_DOUBLE_EQ(s.v[2], P * 0.003483609270023612 / 298.15);
    EXPECT_DOUBLE_EQ(s.v[3], s.v[1] * 0.002166727985068644 / 298.15);
    EXPECT_DOUBLE_EQ(s.v[4], HumidRhoVDI(1000, 60.0f, 25.0f));
    EXPECT_DOUBLE_EQ(s.v[5], tDewPoint(1000, 60.0f, 25.0f));
    EXPECT_DOUBLE_EQ(s.v[6], HumidXds(1000, 25.0f));
    EXPECT_DOUBLE_EQ(s.v[7], HumidXd(1000, 60.0f, 25.0f));
    EXPECT_DOUBLE_EQ(s.v[8], HumidH1x(1000, 60.0f, 25.0f));
    // Density of the parts adds up to the humid-air density.
    EXPECT_NEAR(s.v[2] * (P - s.v[1]) / P + s.v[3], s.v[4], 1e-4);

    StateOut same = filled(-999.0);
    HumidAirProperties(1000, 60.0f, 25.0f, &same.v[0], &same.v[1], &same.v[2], &same.v[3], &same.v[4],
                       &same.v[5], &same.v[6], &same.v[7], &same.v[8]);
    StateOut atP = filled(-999.0);
    HAirProperties_p(P, 60.0f, 25.0f, &atP.v[0], &atP.v[1], &atP.v[2], &atP.v[3], &atP.v[4], &atP.v[5],
                     &atP.v[6], &atP.v[7], &atP.v[8]);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(same.v[i], s.v[i]) << i;
        EXPECT_EQ(atP.v[i], s.v[i]) << i;
    }
}

TEST(HumidAir, WholeStateWritesTheDewPointOnlyBelowNinetyThree) {
    StateOut s = filled(-999.0);
    HAirProperties(0, 10.0f, 93.0f, &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5], &s.v[6], &s.v[7],
                   &s.v[8]);
    EXPECT_EQ(s.v[5], -999.0);
    EXPECT_GT(s.v[0], 0.0);
    s = filled(-999.0);
    HAirProperties_p(101325.0, 10.0f, 92.9f, &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5], &s.v[6],
                     &s.v[7], &s.v[8]);
    EXPECT_NE(s.v[5], -999.0);
    EXPECT_GT(s.v[5], 40.0);
}

TEST(ConstAir, WritesTheConstants) {
    int32_t p = 0;
    double d[7] = {};
    ASSERT_TRUE(ConstAir(&p, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6]));
    EXPECT_EQ(p, 101325);
    const double expected[7] = {287.0586, 461.5254, 2501.6, 4.2174, 1.852, 18.01528, 28.9645};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d[i], expected[i]) << i;
}

TEST(DryAirProp, WholeDryStateMatchesTheSingleValues) {
    double v[8] = {};
    ASSERT_TRUE(DryAirProp(90000.0, 30.0f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]));
    const double expected[8] = {BetaAir(30.0f),   CpAir(30.0f), EtaAir(30.0f),     hAir(30.0f),
                                LambdaAir(30.0f), NyAir(30.0f), PrandtlAir(30.0f), RhoAir(90000.0, 30.0f)};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(v[i], expected[i]) << i;
}

} // namespace

// The range warning names the temperature and the range of the formulas to a host that words it
// in its own language; the library's caption and text go on unchanged to the warning hook.
namespace {
struct RangeFact {
    int32_t quantity;
    double value, low, high;
};
std::vector<RangeFact>* g_rangeFacts = nullptr;
} // namespace

extern "C" __attribute__((visibility("default"))) int32_t
FrimoRangeWarningHook(const char* caption, const char* text, int32_t style, int32_t quantity, double value,
                      double low, double high) {
    if (g_rangeFacts != nullptr) g_rangeFacts->push_back({quantity, value, low, high});
    return platform::showWarning(caption, text, style);
}

namespace {

TEST(DryAir, ARangeWarningNamesTheTemperatureAndTheRange) {
    for (const float t : {250.0f, -120.0f}) {
        std::vector<RangeFact> facts;
        g_rangeFacts = &facts;
        WarningCapture capture;
        BetaAir(t);
        g_rangeFacts = nullptr;
        ASSERT_EQ(facts.size(), 1u) << t;
        ASSERT_EQ(capture.warnings().size(), 1u) << t;
        EXPECT_EQ(capture.warnings()[0].text, kRangeText);
        EXPECT_EQ(facts[0].quantity, platform::kRangeTemperature);
        EXPECT_NEAR(facts[0].value, t, 1e-4);
        EXPECT_NEAR(facts[0].low, -100.0, 1e-9);
        EXPECT_NEAR(facts[0].high, 200.0, 1e-9);
    }
}

} // namespace
