#include "rating/common/TubeSide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace rating;

namespace {

double colebrook(double roughness, double Re) {
    double f = -1;
    EXPECT_TRUE(ColebrookFriction(roughness, Re, f));
    return f;
}

TEST(ColebrookFriction, SettlesForASmoothTube) {
    EXPECT_NEAR(colebrook(0, 100000), 0.018, 0.0002);
}

TEST(ColebrookFriction, ReportsNumbersWithoutValue) {
    // These used to leave the loop only by chance, or never: now they fail and leave the
    // friction factor as it was.
    for (double Re : {-1000.0, double(NAN)}) {
        double f = 0.5;
        EXPECT_FALSE(ColebrookFriction(0.0001, Re, f)) << Re;
        EXPECT_EQ(f, 0.5) << Re;
    }
}

TEST(FrictionModels, BranchLimits) {
    const float d = 9.65f;
    double f = 0;
    ASSERT_TRUE(TubeFrictionFactor(d, 4580, f));
    EXPECT_DOUBLE_EQ(f, colebrook(0.0015 / d, 4580));
    ASSERT_TRUE(TubeFrictionFactor(d, 4581, f));
    EXPECT_DOUBLE_EQ(f, 0.3164 / std::pow(4581.0, 0.25));
    ASSERT_TRUE(TubeFrictionFactor(d, 44900, f));
    EXPECT_DOUBLE_EQ(f, colebrook(0.0015 / d, 44900));
    ASSERT_TRUE(TubeFrictionFactor(d, 2000, f));
    EXPECT_DOUBLE_EQ(f, colebrook(0.0015 / d, 2000));
    ASSERT_TRUE(TubeFrictionFactor(d, 986, f));
    EXPECT_DOUBLE_EQ(f, colebrook(0.0015 / d, 986));
    ASSERT_TRUE(TubeFrictionFactor(d, 985, f));
    EXPECT_DOUBLE_EQ(f, 64.0 / 985);

    ASSERT_TRUE(FrictionFactorModel2(d, 986, f));
    EXPECT_DOUBLE_EQ(f, colebrook(0.05 / d, 986));
    ASSERT_TRUE(FrictionFactorModel2(d, 985, f));
    EXPECT_DOUBLE_EQ(f, 64.0 / 985);
    ASSERT_TRUE(FrictionFactorModel3(d, 986, f));
    EXPECT_DOUBLE_EQ(f, 64.0 / 986);
    ASSERT_TRUE(FrictionFactorModel3(d, 987, f));
    EXPECT_DOUBLE_EQ(f, colebrook(0.05 / d, 987));
}

TEST(FrictionModels, LaminarFlowHasItsClosedForm) {
    // Deep in laminar flow (viscous glycol at a few mm²/s·1000) Colebrook's equation has no
    // fixed point; 64 / Re holds for every tube material, and joins the turbulent values
    // within a few percent where they take over.
    using Model = bool (*)(float, double, double&);
    const Model models[] = {TubeFrictionFactor, FrictionFactorModel2, FrictionFactorModel3};
    const float d = 9.65f;
    for (Model model : models) {
        for (double Re : {0.5, 5.0, 30.0, 120.0, 500.0, 985.0}) {
            double f = -1;
            ASSERT_TRUE(model(d, Re, f)) << Re;
            EXPECT_DOUBLE_EQ(f, 64 / Re) << Re;
        }
        double below = 0, above = 0;
        ASSERT_TRUE(model(d, 985.9, below));
        ASSERT_TRUE(model(d, 986.1, above));
        EXPECT_NEAR(above, below, 0.06 * below);
        // No flow, no pressure drop; no number, no friction factor.
        double f = -1;
        ASSERT_TRUE(model(d, 0, f));
        EXPECT_EQ(f, 0);
        for (double Re : {-10.0, double(NAN)}) {
            f = 0.5;
            EXPECT_FALSE(model(d, Re, f)) << Re;
            EXPECT_EQ(f, 0.5) << Re;
        }
    }
}

TEST(TubePressureDrop, ViscousGlycolInLaminarFlow) {
    // Propylene glycol of about 50 % near −28 °C: ν ≈ 150 mm²/s, at 0.5 m/s Re ≈ 32.
    const float d = 9.65f;
    const double nu = 150, rho = 1060;
    const float w = 0.5f;
    double dp = 0;
    ASSERT_TRUE(TubePressureDrop(d, 3999, 0, nu, 1, rho, 1, 1, kFrictionCopper, w, 1, dp));
    const double Re = ReynoldsNumber(d, nu, w);
    EXPECT_NEAR(dp, 64 / Re * (3000.0 / d) * w * w * rho * 0.5 * 0.00001, 1e-9);
}

TEST(TubePressureDrop, WholeMetresOfStraightTube) {
    // One tube of 3999 mm, one circuit: 3 m straight, and half a bend less (bend allowance 0).
    const float d = 9.65f;
    const float w = 1.2f;
    const double nu = 2.0;
    const double rho = 1050;
    double dp = 0;
    ASSERT_TRUE(TubePressureDrop(d, 3999, 0, nu, 1, rho, 1, 1, kFrictionCopper, w, 1, dp));
    double f = 0;
    ASSERT_TRUE(TubeFrictionFactor(d, ReynoldsNumber(d, nu, w), f));
    EXPECT_NEAR(dp, f * (3000.0 / d) * w * w * rho * 0.5 * 0.00001, 1e-12);

    // An unknown tube material gives no pressure drop.
    ASSERT_TRUE(TubePressureDrop(d, 3999, 0, nu, 1, rho, 1, 1, 9, w, 1, dp));
    EXPECT_EQ(dp, 0);
}

TEST(TubePressureDrop, BendsAddTheirAllowanceBetweenTheHairpins) {
    // Eight tubes of 1 m (one pack, 4 rows of 2) with a bend allowance of 270 mm: one circuit is
    // 4 hairpins joined by 3 bends, 8.81 m; two circuits are 2 hairpins and 1 bend, 4.27 m each.
    const float d = 9.65f;
    const float w = 1.2f;
    const double nu = 2.0;
    const double rho = 1050;
    double f = 0;
    ASSERT_TRUE(TubeFrictionFactor(d, ReynoldsNumber(d, nu, w), f));
    const struct {
        float circuits;
        double metres;
    } cases[] = {{1, 8.81}, {2, 4.27}};
    for (const auto& c : cases) {
        double dp = 0;
        ASSERT_TRUE(TubePressureDrop(d, 1000, 270, nu, 1, rho, 4, 2, kFrictionCopper, w, c.circuits, dp));
        EXPECT_NEAR(dp, f * (c.metres * 1000 / d) * w * w * rho * 0.5 * 0.00001, 1e-6 * dp) << c.circuits;
    }
}

TEST(TubePressureDrop, FailsWhenTheFrictionFactorCannotBeFound) {
    double dp = 7;
    EXPECT_FALSE(TubePressureDrop(9.65f, 3999, 270, -1.0, 1, 1000, 1, 1, kFrictionCopper, 1, 1, dp));
    EXPECT_EQ(dp, 7);
}

// A caller comparing the drop with a limit may ask for bounds instead of the Colebrook iteration:
// they hold the drop the iteration gives (to the last bit where the factor has a closed form)
// for every friction model from the laminar limit to far turbulent flow, on the two sides of
// each step of the factor's form, and they are narrow enough to decide all but limits within a
// few tenths of a percent of the drop.
TEST(TubePressureDrop, ItsBoundsHoldTheDropOfEveryFrictionModel) {
    const double nu = 1.0, rho = 1000;
    int narrow = 0, all = 0;
    for (const float d : {6.7f, 9.65f, 16.0f})
        for (const int16_t model : {kFrictionCopper, kFrictionModel2, kFrictionModel3, int16_t{9}})
            for (const double Re : {0.0, 500.0, 985.9, 986.0, 986.1, 1500.0, 2300.0, 4579.0, 4581.0, 10000.0,
                                    44899.0, 44901.0, 1e5, 1e6}) {
                SCOPED_TRACE(testing::Message() << "d " << d << " model " << model << " Re " << Re);
                const auto w = static_cast<float>(Re * nu / (d * 1000));
                double dp = 0, low = 0, high = 0;
                ASSERT_TRUE(TubePressureDrop(d, 1000, 270, nu, 1, rho, 4, 2, model, w, 2, dp));
                ASSERT_TRUE(TubePressureDropBounds(d, 1000, 270, nu, 1, rho, 4, 2, model, w, 2, low, high));
                EXPECT_LE(low, dp);
                EXPECT_GE(high, dp);
                if (low == high) {
                    EXPECT_EQ(low, dp);
                }
                ++all;
                if (high - low <= 0.003 * dp) ++narrow;
            }
    EXPECT_EQ(narrow, all);
    double low = 0, high = 0;
    EXPECT_FALSE(
        TubePressureDropBounds(9.65f, 3999, 270, -1.0, 1, 1000, 1, 1, kFrictionCopper, 1, 1, low, high));
}

// Over a range of velocities across a step of the friction factor's form, the side of the limit
// the drop lies on is the side of every velocity in the range (each of them formed): for limits
// between the drops of the floats around the step, where the factor jumps, and at the range's ends.
TEST(TubeDropSide, OverARangeAcrossAStepOfTheFrictionFactorTheSideOfEveryVelocityInIt) {
    const double nu = 1.0, rho = 1000;
    const float d = 9.65f;
    const auto drop = [&](int16_t model, float w) {
        double dp = 0;
        EXPECT_TRUE(TubePressureDrop(d, 1000, 270, nu, 1, rho, 4, 2, model, w, 2, dp));
        return dp;
    };
    for (const int16_t model : {kFrictionCopper, kFrictionModel2, kFrictionModel3})
        for (const double step : kFrictionFormSteps) {
            SCOPED_TRACE(testing::Message() << "model " << model << " step at Re " << step);
            const TubeDropSide side(d, 1000, 270, nu, 1, rho, 4, 2, model, 2);
            const auto atStep = static_cast<float>(side.stepVelocity(step));
            const float from = atStep * (1 - 2e-4f), to = atStep * (1 + 2e-4f);
            double least = std::numeric_limits<double>::infinity(), most = 0;
            for (float w = from; w <= to; w = std::nextafter(w, std::numeric_limits<float>::max())) {
                least = std::min(least, drop(model, w));
                most = std::max(most, drop(model, w));
            }
            // Limits between every two drops next to the step and at the ends.
            std::vector<double> drops{drop(model, from), drop(model, to)};
            float w = atStep;
            for (int i = 0; i < 4; ++i)
                w = std::nextafter(w, 0.0f);
            for (int i = 0; i < 9; ++i, w = std::nextafter(w, std::numeric_limits<float>::max()))
                drops.push_back(drop(model, w));
            std::sort(drops.begin(), drops.end());
            std::vector<double> limits{0.5 * drops.front(), 2 * drops.back()};
            for (std::size_t i = 1; i < drops.size(); ++i)
                if (drops[i] > drops[i - 1]) limits.push_back(0.5 * (drops[i] + drops[i - 1]));
            for (const double limit : limits) {
                EXPECT_EQ(side.beyond(from, to, true, limit), least > limit) << "above " << limit;
                EXPECT_EQ(side.beyond(from, to, false, limit), most < limit) << "below " << limit;
            }
        }
}

// One velocity asked in turn for either side of a limit and for other limits: each answer is the
// drop's own side, not the one asked before (the last answer is kept for the same question only).
TEST(TubeDropSide, TheSameVelocityAskedOfEitherSideAndOtherLimitsAnswersEach) {
    const TubeDropSide side(9.65f, 1000, 270, 1.0, 1, 1000, 4, 2, kFrictionCopper, 2);
    const float w = 0.8f;
    double dp = 0;
    ASSERT_TRUE(TubePressureDrop(9.65f, 1000, 270, 1.0, 1, 1000, 4, 2, kFrictionCopper, w, 2, dp));
    const struct {
        bool above;
        double limit;
        bool expected;
    } asks[] = {{true, 0.5 * dp, true}, {false, 0.5 * dp, false}, {false, 2 * dp, true},
                {true, 2 * dp, false},  {true, 2 * dp, false},    {true, 0.5 * dp, true},
                {false, 2 * dp, true}};
    for (const auto& a : asks)
        EXPECT_EQ(side.beyondAt(w, a.above, a.limit), a.expected)
            << (a.above ? "above " : "below ") << a.limit;
}

TEST(AlphaInsideSelect, PicksByTheOrderOfTheCorrelations) {
    const struct {
        double Re;
        int16_t equat;
    } cases[] = {{500, kEquatLaminar}, {1500, kEquatTransition}, {50000, kEquatTurbulent}};
    for (const auto& c : cases) {
        int16_t equat = 99;
        double alpha = 0;
        ASSERT_TRUE(AlphaInsideSelect(9.65f, 0.5, 1000, 10, c.Re, 10, 4, 4, &equat, &alpha));
        EXPECT_EQ(equat, c.equat) << c.Re;
        EXPECT_GT(alpha, 0) << c.Re;
    }
}

TEST(AlphaInsideSelect, ContinuousOverTheTransition) {
    // The coefficient a search over the flow sees: no step between neighbouring Reynolds
    // numbers for water (Pr 3) to thick glycol (Pr 400), short and long circuits. Where the
    // laminar value was kept above a higher turbulent one, the switch jumped by up to 11 %.
    const struct {
        double Pr;
        int16_t RL;
    } cases[] = {{3, 2}, {3, 20}, {7, 2}, {15, 10}, {60, 30}, {400, 2}, {400, 40}};
    for (const auto& c : cases) {
        double previous = 0;
        int16_t previousEquat = kEquatNone;
        for (double Re = 100; Re < 20000; Re *= 1.0005) {
            int16_t equat = kEquatNone;
            double alpha = 0;
            ASSERT_TRUE(AlphaInsideSelect(9.65f, 0.5, 1000, c.Pr, Re, c.RL, 1, 1, &equat, &alpha));
            if (previous > 0) {
                ASSERT_NEAR(alpha, previous, 0.002 * previous)
                    << "Pr " << c.Pr << " RL " << c.RL << " Re " << Re << " Equat " << previousEquat << " -> "
                    << equat;
            }
            ASSERT_GE(equat, previousEquat) << "Pr " << c.Pr << " Re " << Re;
            previous = alpha;
            previousEquat = equat;
        }
    }
}

TEST(AlphaInside, TransitionAndTurbulentValuesOfThePublishedCorrelations) {
    // 9.65 mm tubes in circuits of 10 m (10 x 4 tubes of 1 m over 4 circuits), λ 0.5 W/(m K),
    // Pr 10; entrance term 1 + (d/L)^(2/3) = 1.009766. By hand:
    // Hausen, Re 5000: Nu = 0.0235 (Re^0.8 - 230)(1.8 Pr^0.3 - 0.8)(1 + (d/L)^(2/3)) = 45.062;
    // Gnielinski, Re 50 000: ζ = (1.82 lg Re - 1.64)^-2 = 0.020931,
    // Nu = ζ/8 (Re - 1000) Pr / (1 + 12.7 sqrt(ζ/8)(Pr^(2/3) - 1)) (1 + (d/L)^(2/3)) = 384.63;
    // α = Nu λ / d.
    EXPECT_NEAR(AlphaTransition(9.65f, 0.5, 1000, 10, 5000, 10, 4, 4), 2334.82, 0.01);
    EXPECT_NEAR(AlphaTurbulent(9.65f, 0.5, 1000, 10, 50000, 10, 4, 4), 19929.01, 0.05);
    // The thermal entrance correlation, Re 1000: Gz = d Pr Re / L = 9.65, Nu = (3.65 + 0.19 Gz^0.8 /
    // (1 + 0.117 Gz^0.467)) Pr^0.2 = 4.5212 · 1.5849 = 7.1658.
    EXPECT_NEAR(AlphaLaminar(9.65f, 0.5, 1000, 10, 1000, 10, 4, 4), 371.283, 0.005);
    // Where each is the largest the selection gives it.
    int16_t equat = kEquatNone;
    double alpha = 0;
    ASSERT_TRUE(AlphaInsideSelect(9.65f, 0.5, 1000, 10, 50000, 10, 4, 4, &equat, &alpha));
    EXPECT_EQ(equat, kEquatTurbulent);
    EXPECT_NEAR(alpha, 19929.01, 0.05);
}

// The searches over the flow take the correlation's local exponent d ln α / d ln Re and, knowing
// where the laminar one is passed and where the turbulent one overtakes the transition one,
// form only the largest. Brines from water (Pr 3) to cold glycol (Pr 150), short and long
// circuits.
struct TubeCase {
    double Pr;
    int32_t Li;
    int16_t RL, RR;
    float X;
};
constexpr TubeCase kTubeCases[] = {{3, 1000, 10, 4, 4},  {7, 2200, 36, 3, 18}, {10, 1000, 10, 4, 4},
                                   {25, 2200, 36, 3, 9}, {60, 3000, 24, 4, 2}, {150, 800, 24, 3, 36}};

TEST(AlphaInside, WithItsLimitsKnownTheSameCorrelationAndValueAsTheFullSelection) {
    for (const TubeCase& c : kTubeCases) {
        const AlphaInside alpha(9.65f, 0.5, c.Li, c.Pr, c.RL, c.RR, c.X);
        const double takeover = alpha.turbulentTakeover();
        const double handover = alpha.laminarHandover(takeover);
        SCOPED_TRACE(testing::Message() << "Pr " << c.Pr << " Li " << c.Li << " handover " << handover
                                        << " takeover " << takeover);
        EXPECT_EQ(takeover, TurbulentTakeover(c.Pr));
        for (double Re = 300; Re < 30000; Re *= 1.003) {
            int16_t full = kEquatNone, known = kEquatNone;
            double fullAlpha = 0, knownAlpha = 0, fullExponent = 0, knownExponent = 0;
            alpha.select(Re, &full, &fullAlpha, &fullExponent);
            alpha.select(Re, handover, takeover, &known, &knownAlpha, &knownExponent);
            ASSERT_EQ(known, full) << Re;
            ASSERT_EQ(knownAlpha, fullAlpha) << Re;
            ASSERT_EQ(knownExponent, fullExponent) << Re;
        }
        // The handover is where the laminar correlation stops being the largest.
        if (handover > 0) {
            int16_t below = kEquatNone, above = kEquatNone;
            double value = 0;
            alpha.select(handover * (1 - 1e-6), &below, &value);
            alpha.select(handover * (1 + 1e-6), &above, &value);
            EXPECT_EQ(below, kEquatLaminar);
            EXPECT_NE(above, kEquatLaminar);
        }
    }
}

// Formed for another circuit count from one fluid's terms, with its limits known: every
// correlation, the handover and the selection as if formed anew for that count.
TEST(AlphaInside, ForAnotherCircuitCountTheSameAsFormedAnewForIt) {
    for (const TubeCase& c : kTubeCases) {
        for (const float from : {1.0f, c.X, 2 * c.X}) {
            SCOPED_TRACE(testing::Message()
                         << "Pr " << c.Pr << " Li " << c.Li << " X " << c.X << " from " << from);
            const AlphaInside anew(9.65f, 0.5, c.Li, c.Pr, c.RL, c.RR, c.X);
            AlphaInside moved =
                AlphaInside(9.65f, 0.5, c.Li, c.Pr, c.RL, c.RR, from).withCircuits(c.Li, c.RL, c.RR, c.X);
            const double takeover = TurbulentTakeover(c.Pr);
            ASSERT_EQ(moved.laminarHandover(takeover), anew.laminarHandover(takeover));
            moved.knowLimits(takeover);
            for (double Re = 300; Re < 30000; Re *= 1.01) {
                ASSERT_EQ(moved.laminar(Re), anew.laminar(Re)) << Re;
                ASSERT_EQ(moved.transition(Re), anew.transition(Re)) << Re;
                ASSERT_EQ(moved.turbulent(Re), anew.turbulent(Re)) << Re;
                int16_t known = kEquatNone, full = kEquatNone;
                double knownAlpha = 0, fullAlpha = 0;
                moved.select(Re, &known, &knownAlpha);
                anew.select(Re, &full, &fullAlpha);
                ASSERT_EQ(known, full) << Re;
                ASSERT_EQ(knownAlpha, fullAlpha) << Re;
            }
        }
    }
}

TEST(AlphaInside, LocalExponentsAgreeWithFiniteDifferences) {
    constexpr double h = 1e-5;
    for (const TubeCase& c : kTubeCases) {
        const AlphaInside alpha(9.65f, 0.5, c.Li, c.Pr, c.RL, c.RR, c.X);
        for (double Re : {200.0, 800.0, 1200.0, 1600.0, 2500.0, 4000.0, 7000.0, 12000.0, 40000.0}) {
            int16_t equat = kEquatNone, lowerEquat = kEquatNone, upperEquat = kEquatNone;
            double value = 0, exponent = 0, lower = 0, upper = 0, unused = 0;
            alpha.select(Re, &equat, &value, &exponent);
            alpha.select(Re * (1 - h), &lowerEquat, &lower, &unused);
            alpha.select(Re * (1 + h), &upperEquat, &upper, &unused);
            if (lowerEquat != equat || upperEquat != equat) continue; // at a change of correlation
            const double byDifference =
                (std::log(upper) - std::log(lower)) / (std::log1p(h) - std::log1p(-h));
            EXPECT_NEAR(exponent, byDifference, 1e-5) << "Pr " << c.Pr << " Re " << Re << " Equat " << equat;
        }
    }
}

TEST(TubeSide, CircuitLengthAndOverallCoefficient) {
    EXPECT_EQ(CircuitLengthMm(1000, 10, 4, 4), 10000);
    EXPECT_EQ(CircuitLengthMm(1000, 10, 4, 3), 13333);
    // No circuits: no length instead of converting an infinite one.
    EXPECT_EQ(CircuitLengthMm(1000, 10, 4, 0), 0);
    EXPECT_DOUBLE_EQ(KWertSum(10, 2000, 50), 1 / (10.0 / 2000 + 1.0 / 50));
    EXPECT_DOUBLE_EQ(ReynoldsNumber(10, 2, 1), 5000);
}

} // namespace
