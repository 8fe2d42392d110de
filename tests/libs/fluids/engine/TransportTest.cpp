// Viscosity, thermal conductivity and surface tension of the engine's refrigerants against the
// values their publications print, at the (T, ρ) of those tables.
#include "Transport.h"
#include "Fluid.h"
#include "Helmholtz.h"
#include "transport/TransportData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace frimo::fluids;

enum class Quantity { Viscosity, Conductivity };

struct Reference {
    const char* fluid;
    Quantity quantity;
    double T;         // K
    double rho;       // kg/m³
    double expected;  // Pa s or W/(m K)
    double tolerance; // relative
};

double evaluate(const Reference& r) {
    return r.quantity == Quantity::Viscosity ? viscosity(r.fluid, r.T, r.rho)
                                             : thermalConductivity(r.fluid, r.T, r.rho);
}

std::string describe(const Reference& r) {
    return std::string(r.fluid) + (r.quantity == Quantity::Viscosity ? " viscosity" : " conductivity") +
           " at T=" + std::to_string(r.T) + " K, rho=" + std::to_string(r.rho) + " kg/m3";
}

constexpr auto V = Quantity::Viscosity;
constexpr auto L = Quantity::Conductivity;

// Molar densities of the publications in kg/m³.
constexpr double molar(double molPerL, double M) {
    return molPerL * M;
}

const std::vector<Reference> kReferences = {
    // R123, saturated liquid and vapour: Tanaka & Sotani, Int. J. Thermophys. 17 (1996), check values.
    {"R123", V, 265, 1545.8, 627.1e-6, 0.002},
    {"R123", V, 265, 1.614, 9.534e-6, 0.002},
    {"R123", V, 415, 1079.4, 121.3e-6, 0.002},
    {"R123", V, 415, 118.9, 15.82e-6, 0.002},
    // R123, saturated liquid and vapour: Laesecke, Perkins & Howley, Int. J. Refrig. 19 (1996).
    // At 430 K (27 K below Tc) the background alone meets their values.
    {"R123", L, 180, 1739, 110.9e-3, 0.002},
    {"R123", L, 180, 0.2873e-2, 2.473e-3, 0.002},
    {"R123", L, 430, 996.35, 45.62e-3, 0.005},
    {"R123", L, 430, 166.9, 21.03e-3, 0.01},
    // R152a, saturated liquid and vapour: Krauss et al., Int. J. Thermophys. 17 (1996), check
    // values and Table VI (280 K). Their liquid at 242 K (347.3 µPa s, 1025.5 kg/m³) lies past
    // the density the engine takes their viscosity to (see R152aLiquidViscosity below).
    {"R152a", V, 280, 943.16, 198.1e-6, 0.002},
    {"R152a", V, 242, 2.4868, 8.174e-6, 0.002},
    {"R152a", V, 384, 504.51, 43.29e-6, 0.005},
    {"R152a", V, 384, 239.35, 21.01e-6, 0.015},
    // R125: Huber & Laesecke, Ind. Eng. Chem. Res. 45 (2006), check values.
    {"R125", V, 300, molar(10.5969998, 120.0214), 177.37e-6, 0.001},
    {"R125", V, 400, molar(0.030631, 120.0214), 17.070e-6, 0.001},
    // R125 dilute gas: Perkins & Huber, J. Chem. Eng. Data 51 (2006).
    {"R125", L, 200, 1e-9, 7.0368e-3, 0.001},
    // R23: Shan, Penoncello & Jacobsen, ASHRAE Trans. 106 (2000), check values.
    {"R23", V, 180, molar(21.097, 70.01385), 353.88e-6, 0.001},
    {"R23", V, 420, molar(7.564, 70.01385), 39.459e-6, 0.001},
    {"R23", V, 370, molar(0.03262, 70.01385), 18.213e-6, 0.001},
    // R23 conductivity of the same authors, their published form evaluated by hand at the dense
    // liquid and the dense gas above (its liquid term scales with 68.345 mol/dm³, not with the
    // viscosity's 32.174).
    {"R23", L, 180, molar(21.097, 70.01385), 143.179e-3, 0.001},
    {"R23", L, 420, molar(7.564, 70.01385), 50.195e-3, 0.001},
    // R717: Fenghour et al., J. Phys. Chem. Ref. Data 24 (1995), check values.
    {"R717", V, 200, molar(0.0039, 17.03026), 6.95e-6, 0.002},
    {"R717", V, 200, molar(42.7544, 17.03026), 507.28e-6, 0.002},
    {"R717", V, 398, molar(7.0447, 17.03026), 17.67e-6, 0.002},
    {"R717", V, 398, molar(21.0667, 17.03026), 43.95e-6, 0.002},
    // R134a, saturated liquid and vapour at 0 °C and 25 °C: ASHRAE Handbook—Fundamentals (2009),
    // ch. 30, table of saturated R-134a.
    {"R134a", V, 273.15, 1294.8, 266.6e-6, 0.02},
    {"R134a", V, 273.15, 14.428, 10.7e-6, 0.02},
    {"R134a", L, 273.15, 1294.8, 92.0e-3, 0.02},
    {"R134a", L, 273.15, 14.428, 11.5e-3, 0.02},
    {"R134a", V, 298.15, 1206.7, 194.9e-6, 0.02},
    {"R134a", V, 298.15, 32.35, 11.7e-6, 0.02},
    {"R134a", L, 298.15, 1206.7, 81.1e-3, 0.02},
    {"R134a", L, 298.15, 32.35, 13.7e-3, 0.02},
};

TEST(Transport, MatchesPublishedValues) {
    for (const Reference& r : kReferences) {
        const double value = evaluate(r);
        EXPECT_NEAR(value / r.expected, 1.0, r.tolerance)
            << describe(r) << ": " << value << " vs " << r.expected;
    }
}

// Near the critical point the conductivity of R125 is dominated by its critical enhancement:
// Perkins & Huber, J. Chem. Eng. Data 51 (2006), print 56.56 mW/(m K) at 341 K, 600 kg/m³, far
// above the background alone.
TEST(Transport, ConductivityCarriesTheCriticalEnhancement) {
    const double lambda = thermalConductivity("R125", 341, 600);
    EXPECT_NEAR(lambda / 56.564e-3, 1.0, 0.10) << lambda;
}

// Through the engine, for every fluid: the saturated liquid and vapour from -50 °C (or the
// fluid's lowest temperature; for R152a the 250 K its viscosity correlation holds from) up to
// 10 K below the critical temperature have finite transport properties, the liquid's above the
// vapour's, and within the range refrigerants have.
// Every fluid whose conductivity carries the generic critical enhancement (see PureFluids.cpp):
// against its background alone (the same correlation without the term), the saturated vapour
// 10 K below the critical temperature lies a third and more above it (as R125's measured
// 56.6 mW/(m K) at 341 K, 600 kg/m³ above, far over its background), the liquid at 0 °C within
// 1 %, where the term has nothing to add.
TEST(Transport, CriticalEnhancementOfEveryFluidThatCarriesIt) {
    struct Carrier {
        const char* name;
        const transport::TransportData& data;
    };
    for (const Carrier& c :
         {Carrier{"R134a", transport::transportR134a()}, Carrier{"R717", transport::transportR717()},
          Carrier{"R125", transport::transportR125()}, Carrier{"R152a", transport::transportR152a()},
          Carrier{"R32", transport::transportR32()}, Carrier{"R143a", transport::transportR143a()},
          Carrier{"R227ea", transport::transportR227ea()}}) {
        const Fluid* fluid = fluidByName(c.name);
        ASSERT_NE(fluid, nullptr) << c.name;
        transport::TransportData background = c.data;
        background.critical.qDinv = 0;
        const auto ratio = [&](double T, double rho) {
            return thermalConductivity(c.data, *fluid, T, rho) /
                   thermalConductivity(background, *fluid, T, rho);
        };
        const double T = fluid->data().Tc - 10;
        EXPECT_GT(ratio(T, fluid->dewVapour(T)->rho), 1.3) << c.name;
        EXPECT_NEAR(ratio(273.15, fluid->bubbleLiquid(273.15)->rho), 1.0, 0.01) << c.name;
    }
}

TEST(Transport, SaturatedLiquidAndVapourThroughTheEngine) {
    for (const char* name : {"R134a", "R717", "R32", "R125", "R143a", "R152a", "R23", "R123", "R227ea",
                             "R404A", "R407C", "R410A", "R507A", "R744", "R22", "R12"}) {
        const Fluid* fluid = fluidByName(name);
        ASSERT_NE(fluid, nullptr) << name;
        const double Tc = fluid->data().Tc;
        const double Tlow = std::max(std::string(name) == "R152a" ? 250.0 : 223.15, fluid->data().Tmin);
        for (int i = 0; i <= 20; ++i) {
            const double T = Tlow + (Tc - 10 - Tlow) * i / 20;
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(T) + " K");
            const auto liquid = fluid->bubbleLiquid(T), vapour = fluid->dewVapour(T);
            ASSERT_TRUE(liquid && vapour);
            const double etaL = viscosity(name, T, liquid->rho), etaV = viscosity(name, T, vapour->rho);
            const double lamL = thermalConductivity(name, T, liquid->rho);
            const double lamV = thermalConductivity(name, T, vapour->rho);
            ASSERT_TRUE(std::isfinite(etaL) && std::isfinite(etaV) && std::isfinite(lamL) &&
                        std::isfinite(lamV));
            EXPECT_GT(etaL, etaV);
            EXPECT_GT(lamL, lamV);
            EXPECT_GT(etaV, 5e-6);
            EXPECT_LT(etaV, 30e-6);
            EXPECT_LT(etaL, 2e-3);
            EXPECT_GT(lamV, 4e-3);
            EXPECT_LT(lamL, 0.8);
        }
    }
}

TEST(Transport, LiquidIsMoreViscousAndConductiveThanItsVapour) {
    // Saturated liquid and vapour densities at 0 °C (R134a, R717) and 280 K (R152a, Krauss et
    // al. Table VI) from the tables above and the standard saturated-property tables.
    struct Pair {
        const char* fluid;
        double T, liquid, vapour;
    };
    for (const Pair& p : {Pair{"R134a", 273.15, 1294.8, 14.428}, Pair{"R717", 273.15, 638.57, 3.4567},
                          Pair{"R152a", 280, 943.16, 10.550}, Pair{"R123", 265, 1545.8, 1.614}}) {
        EXPECT_GT(viscosity(p.fluid, p.T, p.liquid), 5 * viscosity(p.fluid, p.T, p.vapour)) << p.fluid;
        EXPECT_GT(thermalConductivity(p.fluid, p.T, p.liquid),
                  3 * thermalConductivity(p.fluid, p.T, p.vapour))
            << p.fluid;
    }
}

TEST(Transport, BlendsGiveFiniteValuesOverTheirRange) {
    // Geller's blend correlations: liquid-like and vapour-like densities from -50 °C to 60 °C.
    for (const char* blend : {"R404A", "R407C", "R410A", "R507A"}) {
        for (double T = 223.15; T <= 333.15; T += 10) {
            const double etaL = viscosity(blend, T, 1200), etaV = viscosity(blend, T, 20);
            const double lamL = thermalConductivity(blend, T, 1200), lamV = thermalConductivity(blend, T, 20);
            EXPECT_TRUE(std::isfinite(etaL) && std::isfinite(etaV) && std::isfinite(lamL) &&
                        std::isfinite(lamV))
                << blend << " at " << T;
            EXPECT_GT(etaL, etaV) << blend << " at " << T;
            EXPECT_GT(lamL, lamV) << blend << " at " << T;
            EXPECT_GT(etaV, 5e-6) << blend << " at " << T;
            EXPECT_LT(etaV, 25e-6) << blend << " at " << T;
        }
    }
}

// Propane is the reference fluid of the corresponding-states parameters of R32 and R227ea; its
// equation must give the check values of Lemmon, McLinden & Wagner, J. Chem. Eng. Data 54 (2009),
// Table 5 (T in K, ρ in mol/dm³, p in MPa).
TEST(CorrespondingStates, PropaneReferenceEquationMatchesItsCheckValues) {
    const FluidData& f = transport::equationPropane();
    struct Case {
        double T, rho, p;
    };
    for (const Case& c : {Case{200, 14, 2.3795138}, Case{300, 12, 19.053797}, Case{300, 0.4, 0.84694991},
                          Case{400, 5, 6.6462840}}) {
        const Residual r = residual(f, f.Tc / c.T, c.rho / f.rhoc);
        const double p = c.rho * 1e3 * f.R * c.T * (1 + c.rho / f.rhoc * r.d) * 1e-6;
        EXPECT_NEAR(p / c.p, 1.0, 1e-6) << c.T << " K, " << c.rho << " mol/dm3";
    }
}

// R32's liquid against two correlations fitted to measurements of their own: R410A (Geller et al.,
// 50/50 by mass R32/R125, mole fraction of R32 0.6976) and R125 (Huber & Laesecke). At 0 °C the
// logarithmic mole-fraction average of R32 and R125 lies within 1 % of the blend's viscosity;
// R32 from parameters paired with the wrong reference fluid was 6 % above it.
TEST(CorrespondingStates, R32LiquidViscosityAgreesWithR410AAndR125) {
    const double T = 273.15;
    const auto liquid = [&](const char* name) {
        const Fluid* f = fluidByName(name);
        return viscosity(name, T, f->bubbleLiquid(T)->rho);
    };
    const double x = 0.6976;
    const double mixed = std::exp(x * std::log(liquid("R32")) + (1 - x) * std::log(liquid("R125")));
    EXPECT_NEAR(mixed / liquid("R410A"), 1.0, 0.03) << liquid("R32");
}

// The liquid conductivity of R410A (R32/R125) and R507A (R125/R143a), 50/50 by mass, from
// Geller et al.'s measurements, against their components' by Filippov's rule for binary liquids
// (B. E. Poling, J. M. Prausnitz, J. P. O'Connell, The Properties of Gases and Liquids, 5th ed.,
// eq. 10-12.1: λ = w1 λ1 + w2 λ2 - 0.72 w1 w2 |λ2 - λ1|, within about 5 %): the components each
// from their own correlation (R125), or corresponding states (R32, R143a), at the same
// temperature. A term of any of the four in a wrong power of the density puts the liquid 20 %
// and more away.
TEST(CorrespondingStates, BlendLiquidConductivityFollowsFilippovsRule) {
    struct Blend {
        const char* name;
        const char* first;
        const char* second;
    };
    const auto liquid = [](const char* name, double T) {
        const Fluid* f = fluidByName(name);
        return thermalConductivity(name, T, f->bubbleLiquid(T)->rho);
    };
    for (const Blend& b : {Blend{"R410A", "R32", "R125"}, Blend{"R507A", "R125", "R143a"}}) {
        for (double T : {233.15, 253.15, 273.15, 293.15, 313.15}) {
            const double l1 = liquid(b.first, T), l2 = liquid(b.second, T);
            const double filippov = 0.5 * l1 + 0.5 * l2 - 0.72 * 0.25 * std::fabs(l2 - l1);
            EXPECT_NEAR(liquid(b.name, T) / filippov, 1.0, 0.08) << b.name << " at " << T << " K";
        }
    }
}

// The blends' dilute-gas viscosity (Geller et al.'s fits to their measurements) against Wilke's
// rule for gas mixtures (Poling, Prausnitz & O'Connell, eq. 9-5.13 and 9-5.14) applied to the
// components' own correlations at ρ = 1e-4 kg/m³; the two agree within 4 % from 250 to 350 K.
TEST(Transport, BlendDiluteGasViscosityFollowsWilkesRule) {
    struct Component {
        const char* name;
        double M, massFraction;
    };
    struct Blend {
        const char* name;
        std::vector<Component> parts;
    };
    const Component r32{"R32", 52.024, 0}, r125{"R125", 120.0214, 0}, r134a{"R134a", 102.032, 0},
        r143a{"R143a", 84.041, 0};
    const auto part = [](Component c, double w) {
        c.massFraction = w;
        return c;
    };
    const Blend blends[] = {
        {"R404A", {part(r125, 0.44), part(r143a, 0.52), part(r134a, 0.04)}},
        {"R407C", {part(r32, 0.23), part(r125, 0.25), part(r134a, 0.52)}},
        {"R410A", {part(r32, 0.5), part(r125, 0.5)}},
        {"R507A", {part(r125, 0.5), part(r143a, 0.5)}},
    };
    constexpr double rho = 1e-4;
    for (const Blend& b : blends) {
        for (double T : {250.0, 300.0, 350.0}) {
            double moles = 0;
            for (const Component& c : b.parts)
                moles += c.massFraction / c.M;
            double wilke = 0;
            for (const Component& i : b.parts) {
                const double etaI = viscosity(i.name, T, rho), yI = i.massFraction / i.M / moles;
                double sum = 0;
                for (const Component& j : b.parts) {
                    const double etaJ = viscosity(j.name, T, rho), yJ = j.massFraction / j.M / moles;
                    const double root = 1 + std::sqrt(etaI / etaJ) * std::pow(j.M / i.M, 0.25);
                    sum += yJ * root * root / std::sqrt(8 * (1 + i.M / j.M));
                }
                wilke += yI * etaI / sum;
            }
            EXPECT_NEAR(viscosity(b.name, T, rho) / wilke, 1.0, 0.05) << b.name << " at " << T << " K";
        }
    }
}

// R143a's corresponding-states conductivity (McLinden, Klein & Perkins, R134a reference) against
// the later correlation of its own, M. L. Huber, NISTIR 8209 (2018): background
// λ0 = -7.00852e-3 + 6.56307e-5 T + 2.62499e-8 T² plus Σ (B1,i + B2,i T/Tc) (ρ/431.00006645)^i,
// evaluated at the saturated liquid of -40 °C and 0 °C (where its critical term is negligible),
// and in the dilute gas (ρ 0.01 kg/m³), where the background alone counts: 11.040, 15.043 and
// 17.508 mW/(m K) at 250, 300 and 330 K. There the corresponding-states value is its Eucken
// part alone (15/4 R/M η0 plus the internal part from fint and the ideal-gas cp).
TEST(CorrespondingStates, R143aLiquidConductivityAgreesWithItsOwnCorrelation) {
    struct Case {
        double T, rho, lambda;
    };
    for (const Case& c :
         {Case{233.15, 1146.39, 97.09e-3}, Case{273.15, 1024.29, 78.63e-3}, Case{250, 0.01, 11.040e-3},
          Case{300, 0.01, 15.043e-3}, Case{330, 0.01, 17.508e-3}}) {
        EXPECT_NEAR(thermalConductivity("R143a", c.T, c.rho) / c.lambda, 1.0, 0.05) << c.T;
    }
}

TEST(Transport, OutsideTheCorrelationsGivesNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* fluid;
        double T, rho;
        const char* why;
    };
    for (const Case& c : {
             Case{"R999", 273.15, 1000, "unknown fluid"},
             Case{"r134a", 273.15, 1000, "names are as callers spell them"},
             Case{"", 273.15, 1000, "empty name"},
             Case{"R134a", 100, 1000, "below the correlation's range"},
             Case{"R134a", 600, 10, "above the correlation's range"},
             Case{"R134a", 273.15, -1, "negative density"},
             Case{"R134a", 273.15, 5000, "denser than any liquid"},
             Case{"R134a", nan, 1000, "NaN temperature"},
             Case{"R134a", 273.15, nan, "NaN density"},
             Case{"R134a", inf, 1000, "infinite temperature"},
             Case{"R23", 200, molar(33, 70.01385), "past the dense-liquid limit"},
             Case{"R32", 100, 1055, "below the corresponding-states range"},
             Case{"R227ea", 273.15, 2500, "denser than any liquid"},
         }) {
        EXPECT_TRUE(std::isnan(viscosity(c.fluid, c.T, c.rho))) << c.fluid << ": " << c.why;
        EXPECT_TRUE(std::isnan(thermalConductivity(c.fluid, c.T, c.rho))) << c.fluid << ": " << c.why;
    }
}

TEST(Transport, ViscosityPoleOfTheFreeVolumeTermGivesNaN) {
    // Huber's R134a term diverges where δ reaches δ0(τ) ≈ 3.16; a density at or past it is
    // no state of the fluid and must not come back as a huge or negative viscosity.
    EXPECT_TRUE(std::isfinite(viscosity("R134a", 170, 1590)));
    EXPECT_TRUE(std::isnan(viscosity("R134a", 400, 1599)));
}

TEST(SurfaceTension, MatchesPublishedValues) {
    // Saturated R-134a at 25 °C, ASHRAE Handbook—Fundamentals (2009), ch. 30: 8.03 mN/m.
    EXPECT_NEAR(surfaceTension("R134a", 298.15), 8.03e-3, 0.03 * 8.03e-3);
}

TEST(SurfaceTension, EveryFluidFallsToZeroAtItsCriticalPoint) {
    for (const char* fluid : {"R134a", "R717", "R32", "R125", "R143a", "R152a", "R23", "R123", "R227ea",
                              "R404A", "R407C", "R410A", "R507A", "R744", "R22", "R12"}) {
        const double cold = surfaceTension(fluid, 223.15), warm = surfaceTension(fluid, 283.15);
        EXPECT_GT(cold, warm) << fluid;
        EXPECT_GT(warm, 0.0) << fluid;
        EXPECT_LT(cold, 0.05) << fluid;
        EXPECT_TRUE(std::isnan(surfaceTension(fluid, 500))) << fluid << " above its critical point";
    }
    EXPECT_NEAR(surfaceTension("R134a", 374.21), 0.0, 1e-12);
    EXPECT_TRUE(std::isnan(surfaceTension("R999", 273.15)));
    EXPECT_TRUE(std::isnan(surfaceTension("R134a", std::numeric_limits<double>::quiet_NaN())));
}

TEST(SurfaceTension, BlendLiesBetweenItsComponents) {
    // R410A is R32/R125; R507A is R125/R143a: a blend's value lies between its components'.
    for (double T : {223.15, 253.15, 283.15, 313.15}) {
        const double r410a = surfaceTension("R410A", T);
        EXPECT_GT(r410a, surfaceTension("R125", T)) << T;
        EXPECT_LT(r410a, surfaceTension("R32", T)) << T;
        const double r507a = surfaceTension("R507A", T);
        EXPECT_GT(r507a, surfaceTension("R125", T)) << T;
        EXPECT_LT(r507a, surfaceTension("R143a", T)) << T;
    }
}

// R152a's saturated liquid from -50 °C to 40 °C. Krauss et al.'s free-volume term has its pole at
// 1074 kg/m³; from about -25 °C down their viscosity climbs away from every other source
// (0.458 mPa s at -40 °C against 0.352 in the ASHRAE Handbook—Fundamentals (1997) table of
// R-152a, 1.51 at -52 °C), so there it must give no value. Where it answers it falls with rising
// temperature and meets their own Table VI (280 K and 320 K, at their densities).
TEST(Transport, R152aLiquidViscosity) {
    const Fluid* f = fluidByName("R152a");
    ASSERT_NE(f, nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double T;
        bool answers;
        double rho, expected, tolerance;
    };
    std::vector<Row> rows;
    for (double celsius = -50; celsius <= 40; celsius += 5)
        rows.push_back({celsius + 273.15, celsius >= -20, nan, nan, 0});
    rows.push_back({280, true, 943.16, 198.1e-6, 0.003});
    rows.push_back({320, true, 839.97, 128.3e-6, 0.003});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.T < b.T; });
    double previous = nan;
    for (const Row& r : rows) {
        SCOPED_TRACE("T = " + std::to_string(r.T) + " K");
        const double rho = std::isnan(r.rho) ? f->bubbleLiquid(r.T)->rho : r.rho;
        const double eta = viscosity("R152a", r.T, rho);
        if (!r.answers) {
            EXPECT_TRUE(std::isnan(eta)) << eta;
            continue;
        }
        ASSERT_TRUE(std::isfinite(eta));
        if (!std::isnan(r.expected)) {
            EXPECT_NEAR(eta / r.expected, 1.0, r.tolerance) << eta;
        }
        if (!std::isnan(previous)) {
            EXPECT_LT(eta, previous);
        }
        EXPECT_LT(eta, 0.30e-3);
        previous = eta;
    }
    // The vapour and the conductivity keep their whole range: the liquid's conductivity down to
    // the triple point, where the critical term it carries has nothing to add and needs no
    // viscosity (it used to be refused with the viscosity from -55 °C down).
    const auto cold = f->dewVapour(233.15);
    ASSERT_TRUE(cold);
    EXPECT_TRUE(std::isfinite(viscosity("R152a", 233.15, cold->rho)));
    double warmer = 0;
    for (double T : {320.0, 250.0, 233.15, 215.0, 200.0, 173.15, 154.56}) {
        SCOPED_TRACE("liquid conductivity at " + std::to_string(T) + " K");
        const double lambda = thermalConductivity("R152a", T, f->bubbleLiquid(T)->rho);
        ASSERT_TRUE(std::isfinite(lambda));
        EXPECT_GT(lambda, warmer);
        warmer = lambda;
    }
}

// The blends' surface tension: their components' correlations (Mulero et al. 2012) at the
// blend's own temperature weighted by mass fraction, the rule R. Heide (Int. J. Refrig. 20, 496,
// 1997) and Okada et al. (Int. J. Thermophys. 20, 119, 1999) found the measured blends to
// follow; the values evaluated separately, from -50 °C to 5 K below each blend's critical
// temperature (where R410A's R125 is already past its own). Weighting by mole fraction at equal
// reduced temperature put R410A 7 to 18 % above these. None above the blend's critical point.
// The blends' surface tension: the components at the blend's reduced temperature, weighted by
// mass fraction. R507A against a reference evaluation of its own published correlation
// (mN/m) within the 5 % goal, to 5 K below its critical point, where the same-temperature rule
// fell 19.5 % short; at -50 °C the others stay within 2 % of the same-temperature rule that
// Heide's and Okada's measurements follow (R404A 14.529, R407C 17.947, R410A 17.135 mN/m);
// every blend's value falls with temperature and there is none above its critical point.
TEST(SurfaceTension, BlendsTakeTheirComponentsAtTheBlendsReducedTemperature) {
    struct Row {
        const char* blend;
        double T, sigma, tolerance;
    }; // K, mN/m
    for (const Row& r : {
             Row{"R507A", 223.15, 14.430, 0.05},
             Row{"R507A", 273.15, 7.390, 0.05},
             Row{"R507A", 313.15, 2.599, 0.05},
             Row{"R507A", 333.15, 0.691, 0.05},
             Row{"R507A", 338.15, 0.312, 0.05},
             Row{"R404A", 223.15, 14.529, 0.02},
             Row{"R407C", 223.15, 17.947, 0.02},
             Row{"R410A", 223.15, 17.135, 0.02},
         }) {
        SCOPED_TRACE(std::string(r.blend) + " at " + std::to_string(r.T) + " K");
        EXPECT_NEAR(surfaceTension(r.blend, r.T) * 1e3 / r.sigma, 1.0, r.tolerance);
    }
    struct Blend {
        const char* name;
        double Tc;
    };
    for (const Blend& b :
         {Blend{"R404A", 345.27}, Blend{"R407C", 359.35}, Blend{"R410A", 344.49}, Blend{"R507A", 343.77}}) {
        double before = 1.0;
        for (double T = 200; T < b.Tc - 0.1; T += 1) {
            const double sigma = surfaceTension(b.name, T);
            EXPECT_GT(sigma, 0.0) << b.name << " at " << T;
            EXPECT_LT(sigma, before) << b.name << " at " << T;
            before = sigma;
        }
        EXPECT_TRUE(std::isnan(surfaceTension(b.name, b.Tc + 0.3))) << b.name;
    }
}

// The transport correlations of a fluid turn the equation's densities into their own units by
// the molar mass: it must be the equation's own.
TEST(Transport, EveryFluidCarriesTheMolarMassOfItsEquation) {
    for (const transport::TransportData* d : transport::allTransportData()) {
        const Fluid* f = fluidByName(d->name);
        ASSERT_NE(f, nullptr) << d->name;
        EXPECT_NEAR(d->molarMass, f->data().molarMass, 1e-9) << d->name;
    }
}

} // namespace
