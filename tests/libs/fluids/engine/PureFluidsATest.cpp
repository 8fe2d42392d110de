// Saturated states of R134a, R717, R32, R125, R143a and R152a against published reference values.
//
// Reference values: ASHRAE Handbook Fundamentals, refrigerant tables (computed there from the same
// reference equations), and the normal boiling points published with each equation. The row
// nearest the critical point of each fluid is the reference equation evaluated there by a separate
// implementation; its cp is left out (kNone), as cp climbs too steeply there for a table value.
//
// Tolerances, the accuracy the engine promises between -50 °C and 10 K below the critical point:
// vapour pressure 0.5 %, saturated densities 1 %, enthalpy of vaporisation 1 %, cp 3 %.
#include "Fluid.h"
#include "fluids/Fluids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using frimo::fluids::Ancillary;
using frimo::fluids::Fluid;
using frimo::fluids::FluidData;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

constexpr double kTolPressure = 0.005;
constexpr double kTolDensity = 0.01;
constexpr double kTolVaporisation = 0.01;
constexpr double kTolCp = 0.03;

constexpr double kelvin(double celsius) {
    return celsius + 273.15;
}

/// One saturated state: T in K, p in kPa, densities in kg/m³, h'' - h' in kJ/kg, cp in kJ/(kg K).
struct Saturated {
    double T, p, rhoLiquid, rhoVapour, hVaporisation, cpLiquid, cpVapour;
};

struct Case {
    const FluidData& (*data)();
    std::vector<Saturated> states;
    double normalBoilingPoint; ///< K, as published with the equation
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {frimo::fluids::fluidR134a,
         {
             {kelvin(-40), 51.21, 1417.7, 2.769, 225.86, 1.255, 0.749},
             {kelvin(0), 292.80, 1294.8, 14.43, 198.60, 1.341, 0.897},
             {kelvin(25), 665.4, 1206.7, 32.35, 177.79, 1.425, 1.032},
             {kelvin(40), 1016.6, 1146.7, 50.08, 163.02, 1.498, 1.145},
             {kelvin(90), 3244.2, 837.8, 216.8, 82.49, kNone, kNone},
         },
         247.076},
        {frimo::fluids::fluidR717,
         {
             {kelvin(-40), 71.69, 690.2, 0.6438, 1388.6, 4.414, 2.244},
             {kelvin(0), 429.4, 638.6, 3.457, 1262.2, 4.617, 2.680},
             {kelvin(25), 1003.2, 602.8, 7.807, 1165.8, 4.784, 3.135},
             {kelvin(40), 1555.4, 579.4, 12.03, 1099.3, 4.932, 3.510},
             {kelvin(120), 9112, 385.5, 100.1, 480.3, kNone, kNone},
         },
         239.82},
        {frimo::fluids::fluidR32,
         {
             {kelvin(-50), 110.1, 1208.4, 3.232, 380.06, 1.590, 0.884},
             {kelvin(0), 813.1, 1055.3, 22.09, 315.30, 1.745, 1.251},
             {kelvin(25), 1689.6, 961.0, 47.34, 270.91, 1.937, 1.605},
             {kelvin(40), 2478.3, 893.0, 73.27, 237.09, 2.163, 2.001},
             {kelvin(60), 3933.2, 773.3, 135.2, 175.5, kNone, kNone},
         },
         221.499},
        {frimo::fluids::fluidR125,
         {
             {kelvin(-50), 92.16, 1520.5, 6.211, 165.14, 1.111, 0.692},
             {kelvin(0), 670.5, 1319.8, 42.07, 133.16, 1.255, 0.880},
             {kelvin(25), 1377.9, 1189.4, 90.56, 110.39, 1.407, 1.080},
             {kelvin(40), 2008.5, 1088.4, 142.5, 92.02, 1.605, 1.372},
             {kelvin(55), 2838.9, 945.4, 236.9, 65.62, kNone, kNone},
         },
         225.06},
        {frimo::fluids::fluidR143a,
         {
             {kelvin(-50), 88.74, 1173.9, 4.210, 228.53, 1.318, 0.833},
             {kelvin(0), 619.7, 1024.3, 27.31, 187.81, 1.495, 1.109},
             {kelvin(25), 1261.6, 930.2, 57.65, 159.35, 1.669, 1.370},
             {kelvin(40), 1831.4, 860.2, 89.02, 137.15, 1.867, 1.672},
             {kelvin(60), 2874.4, 728.9, 168.2, 94.15, kNone, kNone},
         },
         225.909},
        {frimo::fluids::fluidR152a,
         {
             {kelvin(-50), 27.43, 1063.7, 0.9936, 351.78, 1.567, 0.877},
             {kelvin(0), 264.0, 959.1, 8.359, 307.11, 1.697, 1.094},
             {kelvin(25), 596.4, 899.5, 18.47, 279.36, 1.800, 1.254},
             {kelvin(40), 909.3, 859.7, 28.28, 259.93, 1.885, 1.381},
             {kelvin(100), 3505.0, 618.5, 145.8, 132.7, kNone, kNone},
         },
         249.127},
    };
    return all;
}

void expectNear(const char* what, double actual, double expected, double relTol, const std::string& where) {
    if (std::isnan(expected)) return;
    EXPECT_NEAR(actual / expected, 1.0, relTol)
        << what << " at " << where << ": " << actual << " vs " << expected;
}

TEST(PureFluidsA, SaturatedStatesMatchPublishedTables) {
    for (const Case& c : cases()) {
        const Fluid fluid(c.data());
        for (const Saturated& ref : c.states) {
            const std::string where = std::string(fluid.name()) + " " + std::to_string(ref.T) + " K";
            const auto liquid = fluid.bubbleLiquid(ref.T);
            const auto vapour = fluid.dewVapour(ref.T);
            ASSERT_TRUE(liquid && vapour) << "no saturated state for " << where;
            expectNear("p'", liquid->p / 1e3, ref.p, kTolPressure, where);
            expectNear("p''", vapour->p / 1e3, ref.p, kTolPressure, where);
            expectNear("rho'", liquid->rho, ref.rhoLiquid, kTolDensity, where);
            expectNear("rho''", vapour->rho, ref.rhoVapour, kTolDensity, where);
            expectNear("h''-h'", (vapour->h - liquid->h) / 1e3, ref.hVaporisation, kTolVaporisation, where);
            expectNear("cp'", liquid->cp / 1e3, ref.cpLiquid, kTolCp, where);
            expectNear("cp''", vapour->cp / 1e3, ref.cpVapour, kTolCp, where);
        }
    }
}

double ancillary(const Ancillary& a, double T) {
    const double theta = 1.0 - T / a.Tr;
    double sum = 0.0;
    for (const Ancillary::Term& term : a.terms)
        sum += term.N * std::pow(theta, term.k);
    switch (a.form) {
    case Ancillary::Form::LinearDensity:
        return a.reducing * (1.0 + sum);
    case Ancillary::Form::LogPressure:
    case Ancillary::Form::LogDensity:
        return a.reducing * std::exp(a.trOverT ? a.Tr / T * sum : sum);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The normal boiling point is the check value each paper gives for its equation; at 0.05 % in
// pressure (about 0.01 K) it shows a coefficient gone wrong that the tables' tolerances would let pass.
TEST(PureFluidsA, NormalBoilingPointsOfThePapers) {
    for (const Case& c : cases()) {
        const Fluid fluid(c.data());
        const auto p = fluid.bubblePressure(c.normalBoilingPoint);
        ASSERT_TRUE(p) << fluid.name();
        EXPECT_NEAR(*p / 101325.0, 1.0, 0.0005) << fluid.name() << ": " << *p << " Pa";
    }
}

// The ancillaries start the saturation solver; a wrong digit in one of them shows here, not in the
// tables above, as long as the solver still finds its way.
TEST(PureFluidsA, AncillariesFollowTheEquationOfState) {
    for (const Case& c : cases()) {
        const FluidData& data = c.data();
        const Fluid fluid(data);
        for (double T = std::max(data.Tmin, kelvin(-50)); T <= data.Tc - 10.0; T += 5.0) {
            const std::string where = std::string(data.name) + " " + std::to_string(T) + " K";
            const auto liquid = fluid.bubbleLiquid(T);
            const auto vapour = fluid.dewVapour(T);
            ASSERT_TRUE(liquid && vapour) << "no saturated state for " << where;
            expectNear("bubble-pressure ancillary", ancillary(data.pressureBubble, T), liquid->p,
                       kTolPressure, where);
            expectNear("dew-pressure ancillary", ancillary(data.pressureDew, T), vapour->p, kTolPressure,
                       where);
            expectNear("liquid-density ancillary", ancillary(data.densityLiquid, T) * data.molarMass,
                       liquid->rho, kTolDensity, where);
            expectNear("vapour-density ancillary", ancillary(data.densityVapour, T) * data.molarMass,
                       vapour->rho, kTolDensity, where);
        }
    }
}

// The published critical point and range must belong to the equation they come with: the pressure the
// equation gives at its own Tc and ρc is the critical pressure, and the range covers -50 °C.
TEST(PureFluidsA, CriticalPointAndRangeBelongToTheEquation) {
    for (const Case& c : cases()) {
        const FluidData& data = c.data();
        const Fluid fluid(data);
        const std::string name(data.name);
        EXPECT_NEAR(fluid.pressure(data.Tc, data.rhoc * data.molarMass) / data.pc, 1.0, 0.002) << name;
        EXPECT_LE(data.Tmin, kelvin(-50)) << name;
        EXPECT_GT(data.Tmax, data.Tc) << name;
        EXPECT_FALSE(data.pseudoPure) << name;
        EXPECT_FALSE(fluid.bubbleLiquid(data.Tc + 1.0)) << name << " has no saturated liquid above Tc";
    }
}

} // namespace
