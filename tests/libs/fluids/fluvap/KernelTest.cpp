// The kernel's saturation line, constants and transport correlations.
#include "FluvapKernel.h"

#include "Fluid.h"
#include "Transport.h"
#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace fluvap;

namespace {

constexpr int kOwnCodes[] = {12, 22, 290, 502, 717, 744, 1321};

const std::string kPSatCaption = "Modul: Fluvap.dll, Function _PSat";
const std::string kTsSatCaption = "Modul: Fluvap.dll, Function _TsSat";
const std::string kRho1BoilCaption = "Modul: Fluvap.dll, Function _Rho1Boil";

void expectOneWarning(const WarningCapture& capture, const std::string& caption, const std::string& text) {
    ASSERT_EQ(capture.warnings().size(), 1u) << caption;
    EXPECT_EQ(capture.warnings()[0].caption, caption);
    EXPECT_EQ(capture.warnings()[0].text, text);
    EXPECT_EQ(capture.warnings()[0].style, 48);
}

double pSat(int code, float t) {
    double p = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(PSat(code, &p, t)) << code << " " << t;
    return p;
}

} // namespace

// R12 at 0 °C: the saturated state the correlations were checked with.
TEST(KernelSaturation, R12AtZeroCelsius) {
    WarningCapture capture;
    const double T = 273.15;
    const double p = pSat(12, 0.0f);
    EXPECT_NEAR(p, 3.0853, 0.00005);
    double rho1 = 0.0;
    ASSERT_TRUE(Rho1Boil(12, &rho1, T));
    EXPECT_NEAR(rho1, 1396.0, 0.5);
    const std::optional<double> rho2 = RhoVap(12, p, T);
    ASSERT_TRUE(rho2);
    EXPECT_NEAR(*rho2, 17.917, 0.0005);
    const double h2 = HVap(12, p, *rho2, T);
    EXPECT_NEAR(h2, 352.70, 0.005);
    EXPECT_NEAR(SVap(12, *rho2, T), 1.5591, 0.00005);
    EXPECT_NEAR(H1Boil(12, h2, rho1, *rho2, T), 200.00, 0.005);
    EXPECT_NEAR(Cp1Boil(12, 0.0f), 0.94, 0.005);
    EXPECT_TRUE(capture.warnings().empty());
}

// Every own refrigerant's liquid enthalpy is 200 kJ/kg at 0 °C (R502 and R717 500 kJ/kg):
// the caloric reference constants fit the vapour-pressure derivative of each code.
TEST(KernelSaturation, LiquidEnthalpyAtZeroCelsiusMeetsTheReference) {
    struct Case {
        int code;
        double h1;
    };
    const Case cases[] = {{12, 200.0},  {22, 200.0},  {290, 200.0}, {502, 500.0},
                          {717, 500.0}, {744, 200.0}, {1321, 200.0}};
    for (const Case& c : cases) {
        const double T = 273.15;
        const double p = pSat(c.code, 0.0f);
        double rho1 = 0.0;
        ASSERT_TRUE(Rho1Boil(c.code, &rho1, T)) << c.code;
        const std::optional<double> rho2 = RhoVap(c.code, p, T);
        ASSERT_TRUE(rho2) << c.code;
        // Within 0.02 kJ/kg: R717's vapour density, solved to 1e-10 of its pressure now (once to a
        // fixed 1e-6 of the reduced pressure), puts its h' 0.011 kJ/kg above 500.
        EXPECT_NEAR(H1Boil(c.code, HVap(c.code, p, *rho2, T), rho1, *rho2, T), c.h1, 0.02) << c.code;
    }
}

TEST(KernelSaturation, VapourPressureRangeChecks) {
    const std::string r12 =
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -64.36 °C <= t "
        "<= +112.00 °C";
    const std::string r290 =
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -173.15 °C <= "
        "t <= 96.75 °C";
    const std::string r502 =
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -101.744 °C <= "
        "t <= +82.07 °C";
    const std::string r717 =
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -51.73 °C <= t "
        "<= +132.01 °C";
    const std::string r744 =
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -173.15°C <= t "
        "<= 30.99°C.";
    const std::string r1321 =
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -114.63 °C <= "
        "t <= 67.0 °C";
    struct Case {
        int code;
        float t;
        bool ok;
        const std::string* text;
    };
    const Case cases[] = {
        {12, -64.0f, true, nullptr},   {12, 112.0f, true, nullptr},     {12, -65.0f, false, &r12},
        {12, -64.36f, false, &r12},    {12, 112.01f, false, &r12},      {290, 96.74f, true, nullptr},
        {290, 96.75f, false, &r290},   {290, -173.16f, false, &r290},   {502, 82.07f, true, nullptr},
        {502, 82.08f, false, &r502},   {502, -102.0f, false, &r502},    {717, 132.3f, true, nullptr},
        {717, 132.35f, false, &r717},  {717, -51.73f, false, &r717},    {717, -51.7f, true, nullptr},
        {744, 30.98f, true, nullptr},  {744, 30.995f, false, &r744},    {1321, 67.0f, true, nullptr},
        {1321, 67.01f, false, &r1321}, {1321, -114.63f, true, nullptr}, {1321, -114.64f, false, &r1321},
        {12, -273.15f, false, &r12},   {744, -273.15f, false, &r744},
    };
    for (const Case& c : cases) {
        WarningCapture capture;
        double p = -1.0;
        EXPECT_EQ(PSat(c.code, &p, c.t), c.ok) << c.code << " " << c.t;
        if (c.ok) {
            EXPECT_TRUE(capture.warnings().empty()) << c.code << " " << c.t;
            EXPECT_GT(p, 0.0);
        } else {
            EXPECT_EQ(p, -1.0) << "written on failure";
            expectOneWarning(capture, kPSatCaption, *c.text);
        }
    }
}

TEST(KernelSaturation, R22VapourPressureHasNoRange) {
    WarningCapture capture;
    EXPECT_NEAR(pSat(22, 0.0f), 4.98, 0.01);
    EXPECT_DOUBLE_EQ(pSat(22, 96.2f), 49.9);
    EXPECT_DOUBLE_EQ(pSat(22, 150.0f), 49.9);
    double p = 0.0;
    EXPECT_TRUE(PSatR22(&p, 0.0f));
    EXPECT_DOUBLE_EQ(p, pSat(22, 0.0f));
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(KernelSaturation, TemperatureThatIsNoNumberGivesNoPressure) {
    WarningCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    double p = -1.0;
    EXPECT_FALSE(PSatR22(&p, nan));
    EXPECT_FALSE(PSat(22, &p, nan));
    EXPECT_FALSE(PSat(22, &p, -300.0f));
    EXPECT_EQ(p, -1.0);
    EXPECT_TRUE(capture.warnings().empty());
    // The codes with a range reject it with their range message.
    EXPECT_FALSE(PSat(12, &p, nan));
    expectOneWarning(
        capture, kPSatCaption,
        "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -64.36 °C <= t <= "
        "+112.00 °C");
}

TEST(KernelSaturation, R22ReducedPressureUsesTheConstantAlpha) {
    // T_r = 0.7: the two R22 forms differ on purpose.
    const float t = static_cast<float>(0.7 * 369.33 - 273.15);
    EXPECT_NEAR(pSat(22, t), 3.006, 0.001);
    EXPECT_NEAR(49.9 * PSatReduced(22, 0.7), 2.920, 0.001);
}

TEST(KernelSaturation, ReducedPressureMatchesVapourPressure) {
    for (int code : {12, 290, 502, 717, 744, 1321}) {
        const double T = 253.15;
        const double Tc = constantsOf(code)->Tc;
        EXPECT_NEAR(constantsOf(code)->pc * PSatReduced(code, T / Tc), pSat(code, -20.0f), 1e-9) << code;
    }
    EXPECT_EQ(PSatReduced(134, 0.7), 0.0);
}

TEST(KernelSaturation, UnknownCodesFailSilently) {
    WarningCapture capture;
    for (int code : {0, 134, 507, 4041, 13}) {
        double v = -1.0, w = -1.0;
        EXPECT_FALSE(PSat(code, &v, 0.0f)) << code;
        EXPECT_FALSE(TsSat(code, 3.0)) << code;
        EXPECT_FALSE(Rho1Boil(code, &v, 273.15)) << code;
        EXPECT_EQ(H1Boil(code, 300.0, 1000.0, 10.0, 273.15), 0.0);
        EXPECT_EQ(Cp1Boil(code, 0.0f), 0.0);
        EXPECT_FALSE(RhoVap(code, 1.0, 273.15));
        EXPECT_EQ(HVap(code, 1.0, 5.0, 273.15), 0.0);
        EXPECT_EQ(SVap(code, 5.0, 273.15), 0.0);
        EXPECT_EQ(PReduced(code, 0.5, 1.1), 0.0);
        EXPECT_EQ(CvVap(code, 5.0, 273.15), 0.0);
        EXPECT_EQ(CpVap(code, 0.7, 5.0, 273.15), 0.0);
        EXPECT_FALSE(Cp0Ideal(code, &v, &w, 273.15));
        EXPECT_EQ(Acentric(code), 0.0);
        EXPECT_EQ(v, -1.0);
        EXPECT_EQ(w, -1.0);
    }
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(KernelSaturation, OnlyTheLow16BitsOfTheCodeCount) {
    EXPECT_EQ(refrigerant(12 + 65536), 12);
    EXPECT_EQ(refrigerant(-1), -1);
    EXPECT_DOUBLE_EQ(pSat(12 + 65536, 0.0f), pSat(12, 0.0f));
    EXPECT_EQ(constantsOf(744 + 3 * 65536), constantsOf(744));
    EXPECT_EQ(*TsSat(1321 + 65536, 5.0), *TsSat(1321, 5.0));
}

TEST(KernelSaturation, SaturationTemperatureInvertsVapourPressure) {
    for (int code : kOwnCodes) {
        const double pc = constantsOf(code)->pc;
        for (double fraction : {0.05, 0.2, 0.5, 0.8}) {
            const double p = fraction * pc;
            const std::optional<double> T = TsSat(code, p);
            ASSERT_TRUE(T) << code << " " << p;
            double back = 0.0;
            ASSERT_TRUE(PSat(code, &back, static_cast<float>(*T - 273.15)));
            EXPECT_NEAR(back, p, 0.00001) << code << " " << p;
        }
    }
}

TEST(KernelSaturation, SaturationTemperatureRangeChecks) {
    struct Case {
        int code;
        double p;
        const char* text;
    };
    const Case cases[] = {
        {12, 0.1746,
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.1746 bar <= p <= (Pkrit = 41.333 bar)"},
        {12, 41.333,
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.1746 bar <= p <= (Pkrit = 41.333 bar)"},
        {22, 49.9,
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.021 bar <= p <= (Pkrit = 49.9 bar)"},
        {290, 42.6, "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.01 bar <= p <= 42.597 bar"},
        {502, 40.35,
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.00275 bar <= p <= 40.343 bar"},
        {717, 0.369,
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.3690 bar <= p <= 112.98 bar"},
        {744, 73.773,
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.01 bar <= p <= (Pkrit = 73.773 bar)"},
        {1321, 0.02,
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.0204 bar <= p <= (Pkrit = 39.611 bar)"},
        {12, std::numeric_limits<double>::quiet_NaN(),
         "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 0.1746 bar <= p <= (Pkrit = 41.333 bar)"},
    };
    for (const Case& c : cases) {
        WarningCapture capture;
        EXPECT_FALSE(TsSat(c.code, c.p)) << c.code << " " << c.p;
        expectOneWarning(capture, kTsSatCaption, c.text);
    }
}

TEST(KernelSaturation, SaturationTemperatureAtTheCriticalPressureNeedsNoSearch) {
    WarningCapture capture;
    EXPECT_EQ(*TsSat(290, 42.597), 369.9);
    EXPECT_TRUE(capture.warnings().empty());
}

// Near the critical point no float temperature brings the pressure within the tolerance: the
// search gives up instead of stepping on for ever.
TEST(KernelSaturation, SaturationTemperatureSearchIsBounded) {
    WarningCapture capture;
    for (double p : {106.0, 107.5, 110.0, 111.0})
        EXPECT_FALSE(TsSat(717, p)) << p;
    EXPECT_TRUE(capture.warnings().empty());
    EXPECT_TRUE(TsSat(717, 100.0));
}

TEST(KernelSaturation, StartValueLineThroughBoilingAndCriticalPoint) {
    for (int code : kOwnCodes) {
        const FluidConstants& c = *constantsOf(code);
        double T0 = 0.0, step = 0.0, ratio = 0.0;
        TsSatStart(code, 1.0, &T0, &step, &ratio);
        EXPECT_NEAR(T0, c.tb + 273.15, 1e-9) << code;
        EXPECT_EQ(step, 1.0);
        EXPECT_NEAR(ratio, T0 / c.Tc, 1e-15);
        TsSatStart(code, c.pc, &T0, &step, &ratio);
        EXPECT_NEAR(T0, c.Tc, 1e-9) << code;
    }
    double T0 = -1.0, step = -1.0, ratio = -1.0;
    TsSatStart(134, 1.0, &T0, &step, &ratio);
    EXPECT_EQ(T0, -1.0);
}

TEST(KernelSaturation, LiquidDensityRangeChecks) {
    const std::string plain = "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung";
    struct Case {
        int code;
        double T;
        bool ok;
        std::string text;
    };
    const Case cases[] = {
        {12, 0.51 * 385.15 + 0.01, true, ""},
        {12, 0.51 * 385.15 - 0.01, false, plain + "  -76.7235 °C <= t <= 94.2831 °C"},
        {12, 0.954 * 385.15 + 0.01, false, plain + "  -76.7235 °C <= t <= 94.2831 °C"},
        {290, 369.8, true, ""},
        {290, 369.9, false, plain},
        {502, 0.99 * 355.31 + 0.01, false, plain + "  -106.15 °C <= t <= +78.60 °C"},
        {717, 0.55 * 405.5 - 0.01, false, plain + "  -50.125 °C <= t <= +99.91 °C"},
        {717, 0.92 * 405.5 - 0.01, true, ""},
        {744, 304.14, false, plain},
        {744, 3.0, false, plain},
        {1321, 0.992 * 340.15, false, plain + "  -103.075 °C <= t <= 64.279 °C"},
        {1321, 0.5 * 340.15 + 0.01, true, ""},
    };
    for (const Case& c : cases) {
        WarningCapture capture;
        double rho = -1.0;
        EXPECT_EQ(Rho1Boil(c.code, &rho, c.T), c.ok) << c.code << " " << c.T;
        if (c.ok) {
            EXPECT_GT(rho, 0.0);
            EXPECT_TRUE(capture.warnings().empty());
        } else {
            EXPECT_EQ(rho, -1.0);
            expectOneWarning(capture, kRho1BoilCaption, c.text);
        }
    }
}

TEST(KernelSaturation, AmmoniaLiquidDensityInGramsPerCubicCentimetre) {
    double rho = 0.0;
    ASSERT_TRUE(Rho1Boil(717, &rho, 273.15));
    EXPECT_NEAR(rho, 0.639, 0.001);
}

TEST(KernelSaturation, R22LiquidDensity) {
    const std::string text =
        "Temperatur außerhalb des Gültigkeitsbereiches der Gleichung für die siedenden Flüssigkeit";
    WarningCapture capture;
    double viaCode = 0.0, direct = 0.0;
    ASSERT_TRUE(Rho1Boil(22, &viaCode, 273.15));
    ASSERT_TRUE(Rho1BoilR22(&direct, 273.15));
    EXPECT_EQ(viaCode, direct);
    EXPECT_NEAR(direct, 1286.0, 2.0);
    // Both forms around their switch at T_r = 0.975 describe the same liquid.
    double below = 0.0, above = 0.0;
    ASSERT_TRUE(Rho1BoilR22(&below, 0.975 * 369.33 - 1e-6));
    ASSERT_TRUE(Rho1BoilR22(&above, 0.975 * 369.33 + 1e-6));
    EXPECT_NEAR(below, above, 0.02 * below);
    EXPECT_TRUE(Rho1BoilR22(&below, 0.46 * 369.33 + 0.01));
    EXPECT_TRUE(capture.warnings().empty());
    for (double T : {0.46 * 369.33, 369.33, 100.0}) {
        WarningCapture failing;
        double rho = -1.0;
        EXPECT_FALSE(Rho1BoilR22(&rho, T)) << T;
        EXPECT_EQ(rho, -1.0);
        expectOneWarning(failing, "Modul: Fluvap.dll, Function _Rho1BoilR22", text);
    }
}

// The liquid enthalpy uses the analytic temperature derivative of each vapour-pressure
// equation: with a vapour of 1 kg/m³ and an incompressible liquid, h'' - h' = 100 T p_T.
TEST(KernelSaturation, VapourPressureDerivativeMatchesNumericalDerivative) {
    for (int code : kOwnCodes) {
        for (float t : {-40.0f, 0.0f, 20.0f}) {
            const double T = static_cast<double>(t) + 273.15;
            const double rho2 = code == 717 ? 0.001 : 1.0;
            const double analytic = -H1Boil(code, 0.0, 1e300, rho2, T) / (100.0 * T);
            // Steps of a power of two keep the float temperatures exact.
            const float h = 0.0625f;
            const double numeric = (pSat(code, t + h) - pSat(code, t - h)) / (2.0 * h);
            EXPECT_NEAR(analytic, numeric, 2e-5 * numeric) << code << " " << t;
        }
    }
}

// Inside the range of the vapour pressure and the boiling-liquid density every state has its
// specific heat: at the edge the difference quotient takes its neighbours from the inner side
// (it used to step outside and fail, 2 K short of the range of R717 and R12). Outside, the
// warning of the correlation that does not cover the state.
TEST(KernelSaturation, LiquidSpecificHeatAtARangeBound) {
    {
        WarningCapture capture;
        // T - 2 falls below the vapour-pressure range of R12; T - 2 of -49 °C below the
        // liquid-density range of R717.
        // (The enthalpies of the old correlations scatter by some per cent in their slope.)
        const double r12 = Cp1Boil(12, -62.5f), r717 = Cp1Boil(717, -49.0f), edge = Cp1Boil(717, -50.1f);
        EXPECT_NEAR(r12, Cp1Boil(12, -60.0f), 0.05 * r12);
        EXPECT_NEAR(r717, Cp1Boil(717, -45.0f), 0.05 * r717);
        EXPECT_NEAR(edge, r717, 0.05 * r717);
        // T + 2 above the liquid-density range of R717 (99.91 °C).
        EXPECT_GT(Cp1Boil(717, 99.5f), Cp1Boil(717, 95.0f));
        EXPECT_TRUE(capture.warnings().empty());
    }
    {
        WarningCapture capture;
        EXPECT_EQ(Cp1Boil(12, -64.5f), 0.0);
        expectOneWarning(
            capture, kPSatCaption,
            "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -64.36 °C <= t "
            "<= +112.00 °C");
    }
    {
        WarningCapture capture;
        // Below the liquid-density range of R717, the vapour pressure still fits.
        EXPECT_EQ(Cp1Boil(717, -50.2f), 0.0);
        expectOneWarning(
            capture, kRho1BoilCaption,
            "Temperatur außerhalb des Gültigkeitsbereiches der Siededichte-Gleichung  -50.125 °C <= t <= "
            "+99.91 °C");
    }
}

// The liquid specific heat is the slope of the boiling-liquid enthalpy, formed from saturated
// states 2 K apart, each with the vapour density the search finds: it follows the temperature
// smoothly down to vapour pressures of a few tenths of a bar (R12 0.23 bar at -60 °C), one
// kelvin changing it by well under 1 %. A search that settles only to a fixed 1e-6 of the
// reduced pressure leaves those densities uncertain enough to make it jump by per cents.
TEST(KernelSaturation, LiquidSpecificHeatIsSmoothAtLowPressures) {
    WarningCapture capture;
    for (int code : {12, 22, 502, 717, 1321}) {
        double before = 0.0;
        for (float t = -60.0f; t <= -20.0f; t += 1.0f) {
            const double cp = Cp1Boil(code, t);
            if (cp == 0.0) { // outside the code's range
                before = 0.0;
                continue;
            }
            if (before > 0.0) {
                EXPECT_NEAR(cp / before, 1.0, 0.01) << code << " at " << t << " °C";
            }
            before = cp;
        }
    }
}

TEST(KernelConstants, TableOfEveryCode) {
    struct Case {
        int code;
        FluidConstants c;
    };
    const Case cases[] = {
        {12, {120.925, 41.333, 0.0687597, 558.036, 385.15, -29.77, 116.099, 0.001792}},
        {22, {86.469, 49.9, 0.0961536, 513.1, 369.33, -40.83, 115.73, 0.001949}},
        {290, {44.09, 42.597, 0.1885804, 220, 369.9, -41.6, 85.87, 0.004545454545454545}},
        {502, {111.6, 40.759, 0.0745, 560.54, 355.31, -45.26, 0, 0.001784}},
        {717, {17.032, 113.53, 488.18, 0.234, 405.5, -33.33, 195.495, 4.2735}},
        {744, {44.01, 73.773, 0.1889232, 467.6, 304.14, -83.44, 216.58, 0.0021385799828913603}},
        {1321, {148.93, 39.611, 0.0558296, 744.8, 340.15, -57.89, 0, 0.0013426}},
    };
    for (const Case& c : cases) {
        const FluidConstants* k = constantsOf(c.code);
        ASSERT_NE(k, nullptr) << c.code;
        EXPECT_EQ(k->M, c.c.M);
        EXPECT_EQ(k->pc, c.c.pc);
        EXPECT_EQ(k->R, c.c.R);
        EXPECT_EQ(k->rhoc, c.c.rhoc);
        EXPECT_EQ(k->Tc, c.c.Tc);
        EXPECT_EQ(k->tb, c.c.tb);
        EXPECT_EQ(k->Ttr, c.c.Ttr);
        EXPECT_EQ(k->vc, c.c.vc) << c.code;
    }
    for (int code : {0, 134, 507, 4041})
        EXPECT_EQ(constantsOf(code), nullptr);
}

TEST(KernelTransport, WorkedValues) {
    double a = 0.0, b = 0.0;
    ASSERT_TRUE(EtaSat(744, 0.0f, &a, &b));
    EXPECT_NEAR(a, 0.0000969, 0.0000001);
    EXPECT_NEAR(b, 0.0000158, 0.0000001);
    ASSERT_TRUE(LambdaSat(744, 0.0f, &a, &b));
    EXPECT_NEAR(a, 0.111, 0.0005);
    EXPECT_NEAR(b, 0.0182, 0.00005);
    ASSERT_TRUE(LambdaSat(744, -40.0f, &a, &b));
    EXPECT_NEAR(a, 0.162, 0.0005);
    // R507: Geller et al. (2001) at the bubble and dew densities of 0 °C, 0.07515 and
    // 0.01244 W/(m K) (the old vapour form gave 0.0128).
    ASSERT_TRUE(LambdaSat(507, 0.0f, &a, &b));
    EXPECT_NEAR(a, 0.07515, 0.00005);
    EXPECT_NEAR(b, 0.01244, 0.00005);
    // R717: Fenghour et al. (1995) at the saturated liquid of 0 °C (638.57 kg/m³), 170.1 µPa s.
    ASSERT_TRUE(EtaSat(717, 0.0f, &a, &b));
    EXPECT_NEAR(a, 0.0001701, 0.000001);
    // R12 and R22 at 0 °C: Klein, McLinden & Laesecke's corresponding states at the saturated
    // liquid of the engine's equations, 248.8 and 222.3 µPa s (the PPDS equation of the VDI Heat
    // Atlas gave 240.8 and 199.1, the older exponential forms 266.7 and 235.8).
    ASSERT_TRUE(EtaSat(12, 0.0f, &a, &b));
    EXPECT_NEAR(a, 0.0002488, 0.000001);
    ASSERT_TRUE(EtaSat(22, 0.0f, &a, &b));
    EXPECT_NEAR(a, 0.0002223, 0.000001);
    // R507 liquid: the engine's R507A at the bubble density, 371.2 µPa s at -50 °C and 279.1 at
    // -30 °C (the exponential in t it replaced gave 334.6 and 256.8).
    ASSERT_TRUE(EtaSat(507, -50.0f, &a, &b));
    EXPECT_NEAR(a, 371.2e-6, 0.5e-6);
    ASSERT_TRUE(EtaSatR507(-30.0f, &a, &b));
    EXPECT_NEAR(a, 279.1e-6, 0.5e-6);
    // R13B1 vapour: the cubic turned negative from -76 °C down (-9.8 µPa s at -90 °C); the
    // dilute gas of Lucas's method is about 10 µPa s there.
    ASSERT_TRUE(EtaSat(1321, -90.0f, &a, &b));
    EXPECT_NEAR(b, 9.9e-6, 0.5e-6);
}

// R12 and R22: the liquid is the engine's corresponding-states viscosity at the engine's
// saturated-liquid density; the vapour keeps its cubic in T (R12's no thinner than the dilute
// gas, which it undercuts by a quarter at -60 °C and turns negative below). Beyond the engine's saturated
// states (half a kelvin below its critical temperature, and the superheated temperatures the
// vapour exports ask at) the liquid goes on smoothly and the vapour is still answered.
TEST(KernelTransport, R12AndR22LiquidFromTheEngine) {
    struct Code {
        int code;
        const char* name;
        double b0, b1, b2, b3;
    };
    for (const Code& c : {Code{12, "R12", -0.16244, 0.0017545, -5.99112e-6, 6.96937e-9},
                          Code{22, "R22", -0.031501, 0.000420115, -1.5084e-6, 2.02506e-9}}) {
        const frimo::fluids::Fluid* fluid = frimo::fluids::fluidByName(c.name);
        ASSERT_NE(fluid, nullptr) << c.name;
        const auto cubic = [&](double T) { return (c.b0 + T * (c.b1 + T * (c.b2 + T * c.b3))) * 0.001; };
        for (float t : {-60.0f, -40.0f, 0.0f, 40.0f, 60.0f}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(t) + " °C");
            const double T = static_cast<double>(t) + 273.15;
            double eta1 = 0.0, eta2 = 0.0;
            ASSERT_TRUE(EtaSat(c.code, t, &eta1, &eta2));
            const auto liquid = fluid->bubbleLiquid(T);
            ASSERT_TRUE(liquid);
            EXPECT_DOUBLE_EQ(eta1, frimo::fluids::viscosity(c.name, T, liquid->rho));
            if (c.code == 22) {
                EXPECT_NEAR(eta2, cubic(T), 1e-12);
            } else {
                EXPECT_GE(eta2, cubic(T) - 1e-12);
                EXPECT_LT(eta2, 1.4 * cubic(T));
            }
        }
        // Across the end of the engine's saturated states, and far above the critical point.
        const float end = static_cast<float>(fluid->data().Tc - 0.5 - 273.15);
        double below = 0.0, above = 0.0, hot = 0.0, vapour = 0.0;
        ASSERT_TRUE(EtaSat(c.code, end - 0.01f, &below, &vapour)) << c.name;
        ASSERT_TRUE(EtaSat(c.code, end + 0.01f, &above, &vapour)) << c.name;
        EXPECT_LT(above, below) << c.name;
        EXPECT_NEAR(above / below, 1.0, 0.005) << c.name;
        ASSERT_TRUE(EtaSat(c.code, 150.0f, &hot, &vapour)) << c.name;
        EXPECT_GT(hot, 0.0) << c.name;
        EXPECT_LT(hot, above) << c.name;
        EXPECT_NEAR(vapour, cubic(150.0 + 273.15), 1e-12) << c.name;
        // Below the triple point ln η goes on along the slope of the engine's lowest kelvin.
        const double Tt = fluid->data().Tmin;
        const auto lowest = [&](double T) {
            return frimo::fluids::viscosity(c.name, T, fluid->bubbleLiquid(T)->rho);
        };
        const double slope = std::log(lowest(Tt + 1) / lowest(Tt));
        const float tCold = static_cast<float>(Tt - 273.15 - 10);
        double cold = 0.0;
        ASSERT_TRUE(EtaSat(c.code, tCold, &cold, &vapour)) << c.name;
        EXPECT_GT(cold, lowest(Tt)) << c.name;
        EXPECT_NEAR(std::log(cold), std::log(lowest(Tt)) + slope * (tCold + 273.15 - Tt), 1e-9) << c.name;
    }
}

// R717's liquid conductivity keeps its linear form; its vapour conductivity and both
// viscosities come from the engine at its saturated densities, which ends at the critical margin.
TEST(KernelTransport, AmmoniaFromTheEngineWithinItsSaturationRange) {
    double eta1 = 0.0, eta2 = 0.0, lambda1 = 0.0, lambda2 = 0.0;
    ASSERT_TRUE(LambdaSat(717, -20.0f, &lambda1, &lambda2));
    // Tufeu et al. (1984) at the saturated liquid: 0.6220 W/(m K); the old linear form gave 0.5853.
    EXPECT_NEAR(lambda1, 0.6220, 0.0005);
    EXPECT_NEAR(lambda2, 0.02178, 0.0002);
    ASSERT_TRUE(EtaSat(717, -20.0f, &eta1, &eta2));
    EXPECT_NEAR(eta2, 8.449e-6, 0.05e-6);
    eta1 = eta2 = lambda1 = lambda2 = -1.0;
    EXPECT_FALSE(EtaSat(717, 140.0f, &eta1, &eta2));
    EXPECT_FALSE(LambdaSat(717, 140.0f, &lambda1, &lambda2));
    EXPECT_EQ(eta1, -1.0);
    EXPECT_EQ(lambda2, -1.0);
}

// Every served code gives liquid and vapour values of the right size at 0 °C (Pa s, W/(m K)).
TEST(KernelTransport, PlausibleAtZeroCelsius) {
    for (int code : {12, 22, 290, 502, 717, 744, 1321, 507, 4041}) {
        double eta1 = 0.0, eta2 = 0.0, lambda1 = 0.0, lambda2 = 0.0;
        ASSERT_TRUE(EtaSat(code, 0.0f, &eta1, &eta2)) << code;
        ASSERT_TRUE(LambdaSat(code, 0.0f, &lambda1, &lambda2)) << code;
        EXPECT_GT(eta1, 5e-5) << code;
        EXPECT_LT(eta1, 1e-3) << code;
        EXPECT_GT(eta2, 5e-6) << code;
        EXPECT_LT(eta2, 3e-5) << code;
        EXPECT_GT(eta1, eta2) << code;
        EXPECT_GT(lambda1, 0.04) << code;
        EXPECT_LT(lambda1, 0.7) << code;
        EXPECT_GT(lambda2, 0.005) << code;
        EXPECT_LT(lambda2, 0.03) << code;
    }
}

// The blends' vapour viscosity is of the size of any refrigerant vapour's (about 11 µPa s at
// 0 °C), rising with temperature.
TEST(KernelTransport, BlendVapourViscosity) {
    for (int code : {507, 4041}) {
        double liquid = 0.0, cold = 0.0, zero = 0.0, warm = 0.0;
        ASSERT_TRUE(EtaSat(code, -40.0f, &liquid, &cold));
        ASSERT_TRUE(EtaSat(code, 0.0f, &liquid, &zero));
        ASSERT_TRUE(EtaSat(code, 40.0f, &liquid, &warm));
        EXPECT_NEAR(zero, 1.1e-5, 0.1e-5) << code;
        EXPECT_LT(cold, zero);
        EXPECT_LT(zero, warm);
    }
}

TEST(KernelTransport, R502LiquidViscositySwitchesFormAbove280K) {
    double at = 0.0, above = 0.0, vapour = 0.0;
    const float t280 = 6.85f; // 280.0 K within float rounding
    ASSERT_TRUE(EtaSat(502, t280, &at, &vapour));
    ASSERT_TRUE(EtaSat(502, t280 + 0.01f, &above, &vapour));
    const double T = static_cast<double>(t280) + 273.15;
    const double second = std::exp(666.021 / T - 3.88835) * 0.001;
    const double first = std::exp(6104.13 / T - 763533.0 / (T * T) - 13.586) * 0.001;
    EXPECT_DOUBLE_EQ(at, T > 280.0 ? first : second);
    EXPECT_NEAR(at, above, 0.02 * at);
}

TEST(KernelTransport, OwnRoutinesOfR507AndR744) {
    for (float t : {-40.0f, 0.0f, 20.0f}) {
        double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
        EXPECT_TRUE(EtaSat(507, t, &a, &b));
        EXPECT_TRUE(EtaSatR507(t, &c, &d));
        EXPECT_EQ(a, c);
        EXPECT_EQ(b, d);
        EXPECT_TRUE(EtaSat(744, t, &a, &b));
        EXPECT_TRUE(EtaSatR744(t, &c, &d));
        EXPECT_EQ(a, c);
        EXPECT_EQ(b, d);
    }
}

TEST(KernelTransport, UnknownCodeLeavesOutputs) {
    for (int code : {134, 0, 13}) {
        double a = -1.0, b = -1.0;
        EXPECT_FALSE(EtaSat(code, 0.0f, &a, &b));
        EXPECT_FALSE(LambdaSat(code, 0.0f, &a, &b));
        EXPECT_EQ(a, -1.0);
        EXPECT_EQ(b, -1.0);
    }
}
