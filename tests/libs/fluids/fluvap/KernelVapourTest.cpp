// The kernel's vapour equations of state: worked values, and the derived properties against
// numerical derivatives of the pressure equation (thermodynamic consistency).
#include "FluvapKernel.h"

#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fluvap;

namespace {

constexpr int kOwnCodes[] = {12, 22, 290, 502, 717, 744, 1321};

bool martinHou(int code) {
    return code == 290 || code == 744;
}

// Pressure in bar of the code's equation at a density in its own unit.
double pressure(int code, double rho, double T) {
    const FluidConstants& c = *constantsOf(code);
    if (martinHou(code)) return PMartinHou(code, T, T / c.Tc, 1.0 / rho);
    return c.pc * PReduced(code, rho / c.rhoc, T / c.Tc);
}

// Density in kg/m³ (R717 carries g/cm³ inside the kernel).
double kgPerM3(int code, double rho) {
    return code == 717 ? 1000.0 * rho : rho;
}

struct State {
    double p, rho, T;
};

// A vapour state well inside the range: 20 K of superheat at the saturation pressure of 0 °C
// (R744 -20 °C).
State superheated(int code) {
    double p = 0.0;
    EXPECT_TRUE(PSat(code, &p, code == 744 ? -20.0f : 0.0f));
    const double T = (code == 744 ? 253.15 : 273.15) + 20.0;
    const std::optional<double> rho = RhoVap(code, p, T);
    EXPECT_TRUE(rho) << code;
    return {p, rho.value_or(0.0), T};
}

} // namespace

TEST(KernelVapour, R12AtOneBar) {
    const std::optional<double> rho = RhoVap(12, 1.0, 273.15);
    ASSERT_TRUE(rho);
    EXPECT_NEAR(*rho, 5.4651, 0.00005);
    EXPECT_NEAR(HVap(12, 1.0, *rho, 273.15), 355.713, 0.0005);
    EXPECT_NEAR(SVap(12, *rho, 273.15), 1.64378, 0.000005);
}

TEST(KernelVapour, AcentricFactors) {
    struct Case {
        int code;
        double omega;
    };
    const Case cases[] = {{12, 0.1784},  {22, 0.2327},  {290, 0.1569}, {502, 0.2252},
                          {717, 0.2557}, {744, 0.3046}, {1321, 0.1704}};
    for (const Case& c : cases)
        EXPECT_NEAR(Acentric(c.code), c.omega, 0.00006) << c.code;
}

TEST(KernelVapour, DensitySearchMeetsThePressure) {
    for (int code : kOwnCodes) {
        const State s = superheated(code);
        EXPECT_NEAR(pressure(code, s.rho, s.T), s.p, 2e-6 * constantsOf(code)->pc) << code;
        // A vapour: well below the critical density.
        EXPECT_LT(s.rho, 0.5 * constantsOf(code)->rhoc) << code;
    }
    // R717 in g/cm³.
    const std::optional<double> rho = RhoVap(717, 4.2941, 273.15);
    ASSERT_TRUE(rho);
    EXPECT_NEAR(*rho, 0.00346, 0.00001);
    // The Martin-Hou search serves only its two codes.
    EXPECT_TRUE(RhoVapMartinHou(290, 4.0, 300.0));
    EXPECT_FALSE(RhoVapMartinHou(12, 3.0, 300.0));
}

TEST(KernelVapour, StartEstimateOfTheDensitySearch) {
    double rho0 = 0.0, rho0r = 0.0, step = 0.0, Tr = 0.0;
    ASSERT_TRUE(RhoVapStart(12, &rho0, &rho0r, Acentric(12), 1.0, &step, 273.15, &Tr));
    EXPECT_NEAR(rho0, 5.4651, 0.05 * 5.4651);
    EXPECT_DOUBLE_EQ(rho0r, rho0 / 558.036);
    EXPECT_DOUBLE_EQ(step, 0.05 * rho0);
    EXPECT_DOUBLE_EQ(Tr, 273.15 / 385.15);
    // R717 directly in g/cm³.
    ASSERT_TRUE(RhoVapStart(717, &rho0, &rho0r, Acentric(717), 4.2941, &step, 273.15, &Tr));
    EXPECT_NEAR(rho0, 0.00346, 0.0002);
    EXPECT_DOUBLE_EQ(rho0r, rho0 / 0.234);
    EXPECT_FALSE(RhoVapStart(134, &rho0, &rho0r, 0.2, 1.0, &step, 273.15, &Tr));
}

// Far above the largest pressure of an isotherm's vapour branch, or with no number at all,
// the search ends without a value instead of stepping on for ever.
TEST(KernelVapour, DensitySearchIsBounded) {
    WarningCapture capture;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int code;
        double p, T;
    };
    const Case cases[] = {{1321, 80.0, 273.15}, {744, 330.0, 273.15}, {12, 30.0, 273.15},
                          {12, nan, 273.15},    {290, nan, 273.15},   {22, 1.0, nan}};
    for (const Case& c : cases) {
        const std::optional<double> rho = RhoVap(c.code, c.p, c.T);
        EXPECT_FALSE(rho) << c.code << " " << c.p << " " << *rho;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// Item by item the derived properties against numerical derivatives of the pressure equation:
// dh = T ds + v dp gives (dh/drho)_T = [rho (dp/drho)_T - T (dp/dT)_rho]/rho² and the Maxwell
// relation (ds/drho)_T = -(dp/dT)_rho/rho²; cv = T (ds/dT)_rho; cp - cv, kappa and w from
// (dp/dT)_rho and (dp/drho)_T; (dh/dT)_rho = cv + (dp/dT)_rho/rho. Within 1e-4: the tabulated b1
// and R agree with rho_c R T_c/(100 p_c) to about that. Checked up to the critical density, where the vapour
// has become a dense fluid, at a supercritical temperature.
TEST(KernelVapour, CaloricPropertiesAreConsistentWithThePressureEquation) {
    for (int code : kOwnCodes) {
        const FluidConstants& c = *constantsOf(code);
        const double T = 1.1 * c.Tc;
        for (double rhoR : {0.05, 0.3, 0.7, 1.0}) {
            const double rho = rhoR * c.rhoc;
            const double dRho = 1e-4 * rho, dT = 1e-3;
            const double p = pressure(code, rho, T);
            const double pT = (pressure(code, rho, T + dT) - pressure(code, rho, T - dT)) / (2 * dT);
            const double pRho =
                (pressure(code, rho + dRho, T) - pressure(code, rho - dRho, T)) / (2 * kgPerM3(code, dRho));
            const double rhoKg = kgPerM3(code, rho);

            auto h = [&](double r) { return HVap(code, pressure(code, r, T), r, T); };
            const double hRho = (h(rho + dRho) - h(rho - dRho)) / (2 * kgPerM3(code, dRho));
            EXPECT_NEAR(hRho, 100.0 * (rhoKg * pRho - T * pT) / (rhoKg * rhoKg), 1e-4 * std::fabs(hRho))
                << code << " rho_r " << rhoR;

            const double sRho =
                (SVap(code, rho + dRho, T) - SVap(code, rho - dRho, T)) / (2 * kgPerM3(code, dRho));
            EXPECT_NEAR(sRho, -100.0 * pT / (rhoKg * rhoKg), 1e-4 * std::fabs(sRho))
                << code << " rho_r " << rhoR;

            const double cv = CvVap(code, rho, T);
            const double hT = (HVap(code, pressure(code, rho, T + dT), rho, T + dT) -
                               HVap(code, pressure(code, rho, T - dT), rho, T - dT)) /
                              (2 * dT);
            EXPECT_NEAR(hT, cv + 100.0 * pT / rhoKg, 1e-6 * std::fabs(hT)) << code << " rho_r " << rhoR;
            const double sT = (SVap(code, rho, T + dT) - SVap(code, rho, T - dT)) / (2 * dT);
            EXPECT_NEAR(cv, T * sT, 1e-6 * cv) << code << " rho_r " << rhoR;

            const double cp = CpVap(code, cv, rho, T);
            EXPECT_NEAR(cp - cv, 100.0 * T * pT * pT / (rhoKg * rhoKg * pRho), 1e-4 * (cp - cv))
                << code << " rho_r " << rhoR;
            EXPECT_NEAR(KappaVap(code, cp, cv, p, rho, T), (cp / cv) * rhoKg * pRho / p, 1e-4)
                << code << " rho_r " << rhoR;
            EXPECT_NEAR(WVap(code, cp, cv, rho, T), std::sqrt((cp / cv) * pRho * 1e5), 0.01)
                << code << " rho_r " << rhoR;
        }
    }
}

TEST(KernelVapour, MartinHouVolumeDerivative) {
    for (int code : {290, 744}) {
        const double T = constantsOf(code)->Tc * 0.9;
        for (double rho : {2.0, 20.0, 60.0}) {
            const double v = 1.0 / rho, dv = 1e-6 * v;
            const double numeric = (PMartinHou(code, T, T / constantsOf(code)->Tc, v + dv) -
                                    PMartinHou(code, T, T / constantsOf(code)->Tc, v - dv)) /
                                   (2 * dv);
            EXPECT_NEAR(DpDvMartinHou(code, rho, T), numeric, 1e-6 * std::fabs(numeric))
                << code << " " << rho;
        }
    }
    EXPECT_EQ(PMartinHou(12, 300.0, 0.8, 0.1), 0.0);
    EXPECT_EQ(DpDvMartinHou(12, 10.0, 300.0), 0.0);
}

// At constant pressure, dh/dT is cp: the enthalpy along the isobar agrees with CpVap.
TEST(KernelVapour, EnthalpyAlongAnIsobarRisesWithCp) {
    for (int code : kOwnCodes) {
        const State s = superheated(code);
        const double dT = 2.0; // wide enough that the search tolerance does not show
        const std::optional<double> up = RhoVap(code, s.p, s.T + dT);
        const std::optional<double> down = RhoVap(code, s.p, s.T - dT);
        ASSERT_TRUE(up && down) << code;
        const double slope = (HVap(code, s.p, *up, s.T + dT) - HVap(code, s.p, *down, s.T - dT)) / (2 * dT);
        const double cp = CpVap(code, CvVap(code, s.rho, s.T), s.rho, s.T);
        EXPECT_NEAR(slope, cp, 0.005 * cp) << code;
    }
}

TEST(KernelVapour, IdealGasHeatCapacity) {
    struct Case {
        int code;
        double c0, R;
    };
    const Case cases[] = {{12, 0.13043994, 0.0687597},  {22, 0.262904, 0.0961536},
                          {290, 0.652263, 0.1885804},   {502, 0.196576, 0.0745},
                          {717, 1.86926, 0.48818},      {744, 0.4671516, 0.1889232},
                          {1321, 0.10741989, 0.0558296}};
    for (const Case& c : cases) {
        double cp0 = 0.0, cv0 = 0.0;
        ASSERT_TRUE(Cp0Ideal(c.code, &cp0, &cv0, 0.0));
        EXPECT_DOUBLE_EQ(cp0, c.c0);
        EXPECT_DOUBLE_EQ(cv0, c.c0 - c.R);
        ASSERT_TRUE(Cp0Ideal(c.code, &cp0, &cv0, 300.0));
        EXPECT_DOUBLE_EQ(cp0 - cv0, c.R);
        // At a low density the vapour is the ideal gas.
        EXPECT_NEAR(CvVap(c.code, 1e-9 * constantsOf(c.code)->rhoc, 300.0), cv0, 1e-7) << c.code;
    }
}

TEST(KernelVapour, SpeedOfSoundAndExponentOfAmmonia) {
    const double p = 4.2941, T = 273.15;
    const std::optional<double> rho = RhoVap(717, p, T);
    ASSERT_TRUE(rho);
    const double cv = CvVap(717, *rho, T);
    const double cp = CpVap(717, cv, *rho, T);
    EXPECT_NEAR(WVap(717, cp, cv, *rho, T), 401.0, 5.0);
    EXPECT_NEAR(KappaVap(717, cp, cv, p, *rho, T), 1.30, 0.02);
}

TEST(KernelVapour, SpeedOfSoundInsideTheUnstablePartIsNone) {
    // Between the spinodals the isotherm falls: no speed of sound, and no NaN either.
    const double T = 0.8 * 385.15, rho = 558.036;
    const double cv = CvVap(12, rho, T);
    const double cp = CpVap(12, cv, rho, T);
    EXPECT_EQ(WVap(12, cp, cv, rho, T), 0.0);
}

TEST(KernelVapour, Exergy) {
    double e1 = -1.0, e2 = -1.0;
    EXPECT_TRUE(Exergy(12, 216.03505, 216.03505, 1.056438, 1.056438, &e1, &e2));
    EXPECT_NEAR(e1, 0.0, 1e-12);
    EXPECT_NEAR(e2, 0.0, 1e-12);
    EXPECT_TRUE(Exergy(717, 600.0, 1700.0, 2.3, 6.6, &e1, &e2));
    EXPECT_NEAR(e1, 600.0 - 577.93 - 290.0 * (2.3 - 2.2761), 1e-9);
    EXPECT_NEAR(e2, 1700.0 - 577.93 - 290.0 * (6.6 - 2.2761), 1e-9);
    EXPECT_TRUE(Exergy(134, 10.0, 20.0, 0.01, 0.02, &e1, &e2));
    EXPECT_NEAR(e1, 10.0 - 290.0 * 0.01, 1e-12);
    EXPECT_NEAR(e2, 20.0 - 290.0 * 0.02, 1e-12);
}
