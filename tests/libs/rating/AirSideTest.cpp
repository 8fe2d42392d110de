/*
 * Checks the air-side functions for pressure drop, heat transfer, wet-coil factor and frosting
 * against written-out formulas, limits and stored results. Functions that need a tube pattern
 * return false, leave their output alone and add a warning to a WarningBatch when the pattern has
 * no constants. The batch shows its distinct warnings when it is destroyed or when show is called,
 * and a WarningCapture set up beforehand records them. The last tests run the balance search and
 * the iteration that finds the wet coefficient together with its factor ξ.
 */
#include "rating/common/AirSide.h"
#include "rating/common/AirState.h"
#include "rating/common/RootSearch.h"
#include "rating/common/TubeSide.h"

#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rating;

namespace {

TEST(AirPressureDrop, WetCoilRaisesTheDryValue) {
    WarningCapture capture;
    WarningBatch warnings;
    double dry = 0;
    double wet = 0;
    ASSERT_TRUE(AirPressureDrop(102225, 1.0, 2.5f, 4, 2.0f, dry, warnings));
    // Only the second argument differs from the dry call: the wet-coil factor 0.5 in place of 1.0,
    // which must raise the drop by the ratio 1.6245 checked below.
    ASSERT_TRUE(AirPressureDrop(102225, 0.5, 2.5f, 4, 2.0f, wet, warnings));
    const double dryDrop = 0.462172541016793 * std::pow(2.0, 1.7316897134651) *
                           std::pow(2.5, -0.792280780028558) * std::pow(4.0, 1.02217607087364);
    EXPECT_NEAR(dry, 9.8067 * dryDrop, 1e-9);
    EXPECT_NEAR(wet / dry, 1.6245, 1e-4);
    // Without this flush the batch would show its warnings only at the end of the scope, after the
    // check for none had already passed.
    warnings.show();
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(AirPressureDrop, SharedFormulasOfSisterPatterns) {
    WarningBatch warnings;
    double a = 0, b = 0;
    ASSERT_TRUE(AirPressureDrop(155050, 1, 4, 4, 2, a, warnings));
    ASSERT_TRUE(AirPressureDrop(1550100, 1, 4, 4, 2, b, warnings));
    // Exact equality is intended: both patterns must run through the same formula with the same
    // constants, so not even the last bit may differ.
    EXPECT_EQ(a, b);
    ASSERT_TRUE(AirPressureDrop(226060, 1, 4, 4, 2, a, warnings)); // pressure drop without constants
}

struct MissingCase {
    int32_t pattern;
    const char* caption;
    const char* text;
};

TEST(AirPressureDrop, PatternsWithoutConstantsFailWithOneWarning) {
    // These used to rate with another pattern's formula or with 0 Pa.
    const MissingCase cases[] = {
        {125050, "Modul: Velgo_VE.dll; Function: AirPressureDrop",
         "The tube pattern 125050 is not available."},
        {1210535, "Modul: Velgo_VE.dll; Function: AirPressureDrop",
         "The tube pattern 1210535 is not available."},
        {153535, "Modul: Velgo_VE.dll; Function: AirPressureDrop",
         "The tube pattern 153535 is not available."},
        {999999, "Modul: Velgo_VE.dll; Function: AirPrssureDrop", "Tube pattern can't be found."},
    };
    for (const MissingCase& c : cases) {
        // The capture must outlive the batch, because the batch delivers its warnings on
        // destruction. The inner scope ends the batch while the capture is still there to be read.
        WarningCapture capture;
        {
            WarningBatch warnings;
            // The start value -1 is a marker: finding it unchanged after the call proves that a
            // failing call does not write its output.
            double dp = -1;
            EXPECT_FALSE(AirPressureDrop(c.pattern, 1, 2.5f, 4, 2, dp, warnings)) << c.pattern;
            EXPECT_EQ(dp, -1) << c.pattern;
            EXPECT_TRUE(capture.warnings().empty()) << "shown only when the call ends";
        }
        // This has to be a fatal check, since the lines after it index the first warning.
        ASSERT_EQ(capture.warnings().size(), 1u) << c.pattern;
        EXPECT_EQ(capture.warnings()[0].caption, c.caption);
        EXPECT_EQ(capture.warnings()[0].text, c.text);
        EXPECT_EQ(capture.warnings()[0].style, 48);
    }
}

TEST(AlphaOutside, PatternsWithoutConstantsFail) {
    // These used to rate with α = 1 or α = 0.
    const MissingCase cases[] = {
        {125050, "Modul: Velgo_VE.dll; Function: AlphaOutside",
         "Das Rohrsystem 125050 steht nicht zur Verfügung"},
        {1210535, "Modul: Velgo_VE.dll; Function: AlphaOutside",
         "Das Rohrsystem 1210535 steht nicht zur Verfügung"},
        {153570, "Modul: Velgo_VE.dll; Function: AlphaOutside",
         "Das Rohrsystem 153570 steht nich zur Verfügung"},
        {157070, "Modul: Velgo_VE.dll; Function: AlphaOutside",
         "Das Rohrsystem 157070 steht nich zur Verfügung"},
        {999999, "Modul: Velgo_VE.dll; Function: AlphaOutside", "Rohrsystem konnte nicht gefunden werden."},
    };
    for (const MissingCase& c : cases) {
        WarningCapture capture;
        {
            WarningBatch warnings;
            double alpha = -1;
            EXPECT_FALSE(AlphaOutside(c.pattern, 2.5f, 4, 2, alpha, warnings)) << c.pattern;
            EXPECT_EQ(alpha, -1);
            double k = -1;
            // The dry overall coefficient needs the same pattern and so fails too. Its failure
            // shares the batch with the call above, and still only one warning may come out.
            EXPECT_FALSE(KWertDry(10, 2000, 2.5f, c.pattern, 4, 2, k, warnings));
            EXPECT_EQ(k, -1);
        }
        ASSERT_EQ(capture.warnings().size(), 1u) << c.pattern;
        EXPECT_EQ(capture.warnings()[0].caption, c.caption);
        EXPECT_EQ(capture.warnings()[0].text, c.text);
    }
}

TEST(AlphaOutside, RepeatedWarningsInOneCallShowOnce) {
    WarningCapture capture;
    {
        WarningBatch warnings;
        double alpha = 0;
        for (int round = 0; round < 50; ++round)
            AlphaOutside(125050, 2.5f, 4, 2, alpha, warnings);
        AlphaOutside(999999, 2.5f, 4, 2, alpha, warnings);
    }
    // The fifty equal warnings collapse into one and the unknown pattern adds a different one,
    // which makes two.
    EXPECT_EQ(capture.warnings().size(), 2u);
}

TEST(AlphaOutside, FormulasByPattern) {
    WarningBatch warnings;
    double alpha = 0;
    ASSERT_TRUE(AlphaOutside(102225, 2.5f, 4, 2, alpha, warnings));
    EXPECT_NEAR(alpha, 40 * std::pow(2.0, 0.44), 1e-9);
    ASSERT_TRUE(AlphaOutside(132832, 2.5f, 4, 2, alpha, warnings));
    EXPECT_NEAR(alpha, 25.738648178403 * std::log(2.0) + 37.7350045252341, 1e-9);
    // 155050 changes formula above the single-precision 8.3.
    ASSERT_TRUE(AlphaOutside(155050, 8.3f, 4, 2, alpha, warnings));
    // The expected value must start from the same float as the call. 8.3f is about 8.30000019, so
    // comparing it with a double 8.3 would pick the upper formula. The two are far apart here:
    // about 32.1 at 8.3f against 35.1 at 8.31f.
    const double s = 8.3f;
    EXPECT_NEAR(alpha,
                56.2128974266631 * std::pow(s, -0.444480344171152) *
                    std::pow(2.0, 0.0358324582503259 * s + 0.250264780550251),
                1e-9);
    ASSERT_TRUE(AlphaOutside(155050, 8.31f, 4, 2, alpha, warnings));
    const double s2 = 8.31f;
    EXPECT_NEAR(alpha,
                34.0031681558114 * std::pow(s2, -0.172402946106577) *
                    std::pow(2.0, 0.00235549132392029 * s2 + 0.553444180176882),
                1e-9);
}

TEST(WetCoilFactor, SensibleShareAndItsLimits) {
    // The arguments run h1, hs, x1, xs. The water difference 0.004 times 2502 is 10.008; over the
    // enthalpy difference 20 that leaves a factor of 0.4996.
    EXPECT_DOUBLE_EQ(WetCoilFactor(50, 30, 0.010, 0.006), 1 - 0.004 * 2502 / 20);
    EXPECT_EQ(LimitedWetCoilFactor(0.6), 0.6);
    EXPECT_EQ(LimitedWetCoilFactor(1.0), 1.0);
    // A negative factor or not-a-number falls back to 1.0, the factor of a dry coil.
    EXPECT_EQ(LimitedWetCoilFactor(-0.2), 1.0);
    EXPECT_EQ(LimitedWetCoilFactor(NAN), 1.0);
}

TEST(SurfaceWetCoilFactor, DryWhereTheAirHoldsNoMoreWaterThanTheSurface) {
    // Air of 36.7 °C and 37 % over a surface of 36 °C: both differences negative, their ratio
    // 0.01, which was taken as the factor of a wet coil.
    const double h1 = HumidEnthalpyPhi(0, 37, 36.7f), x1 = HumidXdPhi(0, 37, 36.7f);
    const double hs = HumidEnthalpyPhi(0, 100, 36.0f), xs = HumidXdPhi(0, 100, 36.0f);
    // These two checks establish the premise: the plain ratio lies between 0 and 1, so a range
    // limit alone would not recognise this surface as dry.
    ASSERT_GT(WetCoilFactor(h1, hs, x1, xs), 0);
    ASSERT_LT(WetCoilFactor(h1, hs, x1, xs), 1);
    // SurfaceWetCoilFactor takes its arguments as h1, x1, hs, xs, an order different from
    // WetCoilFactor. In the last row the ratio gives 1 - 0.001 * 2502 / 1 = -1.502, which must
    // become 1.0.
    const struct {
        const char* what;
        double h1, x1, hs, xs, xi;
    } cases[] = {
        {"surface above the dew point", h1, x1, hs, xs, 1.0},
        {"surface at the dew point", 50, 0.010, 40, 0.010, 1.0},
        {"surface below the dew point", 50, 0.010, 30, 0.006, 1 - 0.004 * 2502 / 20},
        {"sensible part beyond the whole", 50, 0.010, 49, 0.009, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SurfaceWetCoilFactor(c.h1, c.x1, c.hs, c.xs), c.xi) << c.what;
}

TEST(FrostingShare, SetsInBelowTheCoolantAndSurfaceOnsets) {
    // The rows fit the product of two linear ramps, each 2 K wide: the coolant's from -2 to -4 °C
    // and the surface's from 0 to -2 °C. Coolant at -3 and surface at -1 give 0.5 * 0.5 = 0.25.
    // Not-a-number on either side gives no frost.
    const struct {
        double tC1, surface, share;
    } cases[] = {
        {-1.9, -5, 0}, {-2.0, -5, 0},     {-2.5, -5, 0.25}, {-3.0, -5, 0.5},    {-4.0, -5, 1}, {-10, 0.1, 0},
        {-10, 0, 0},   {-10, -0.5, 0.25}, {-10, -2, 1},     {-3.0, -1.0, 0.25}, {-10, NAN, 0}, {NAN, -5, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FrostingShare(c.tC1, c.surface), c.share) << c.tC1 << " " << c.surface;
    EXPECT_EQ(FrostedKWert(80, 60, 0), 80);
    EXPECT_EQ(FrostedKWert(80, 60, 1), 60);
    // Linear between the clean and the frosted value: 80 - 0.25 * (80 - 60) = 75.
    EXPECT_DOUBLE_EQ(FrostedKWert(80, 60, 0.25), 75);
}

// The coil's balance between a strong end and a weak end at which the evaluation has no value
// (an outlet beyond the brine's range): such a point counts as lying on the weak side, so the
// search still closes on the balance inside the range where the coil has values.
TEST(SearchBalance, AnEvaluationWithoutValueLiesOnTheWeakSide) {
    struct Evaluation {
        bool valid = false;
        double x = 0;
        bool settled() const { return std::fabs(x - 3) < 1e-6; }
        double residual() const { return x - 3; } // negative at the strong end 0
    };
    // The balance at 3 has a value in all three runs, while the weak end at 10 never has one, so
    // the search must cope with an invalid end point from the start.
    for (const double lastValid : {4.0, 6.0, 9.0}) {
        const auto evaluate = [&](double x) { return Evaluation{x <= lastValid, x}; };
        Evaluation at;
        EXPECT_EQ(SearchBalance<Evaluation>(evaluate, 0.0, 10.0, 1e-9, 100, at), BalanceEnd::Settled)
            << "values up to " << lastValid;
        EXPECT_NEAR(at.x, 3, 1e-6) << "values up to " << lastValid;
    }
}

TEST(AlphaOutsideIter, DryCoilKeepsTheDryCoefficient) {
    // Coolant far above the dew point of the air: nothing condenses, ξ stays 1.
    double alphaWet = 0, xi = 1, h1 = 0, x1 = 0;
    // Air of 25 °C and 30 % has its dew point near 6 °C, well below the coolant's 18 °C. Even then
    // h1 and x1 must be filled with the inlet state.
    ASSERT_TRUE(AlphaOutsideIter(15, 50, 2000, &alphaWet, &xi, 1.0, 0, &h1, 30, 5, 25, 18, 3000, &x1));
    EXPECT_EQ(xi, 1.0);
    EXPECT_DOUBLE_EQ(alphaWet, 50);
    EXPECT_DOUBLE_EQ(h1, HumidEnthalpyPhi(0, 30, 25));
    EXPECT_DOUBLE_EQ(x1, HumidXdPhi(0, 30, 25));
}

TEST(AlphaOutsideIter, WetCoilRaisesTheCoefficient) {
    double alphaWet = 0, xi = 0.8, h1 = 0, x1 = 0;
    ASSERT_TRUE(AlphaOutsideIter(15, 50, 2000, &alphaWet, &xi, 0.3, 0, &h1, 90, 10, 20, 0, 3000, &x1));
    // Staying strictly above the lower limit 0.3 shows that the iteration settled by itself and
    // was not merely held at ξ_min.
    EXPECT_GT(xi, 0.3);
    EXPECT_LT(xi, 1.0);
    EXPECT_GT(alphaWet, 50);
}

TEST(AlphaOutsideIter, ResultsToTheLastBit) {
    // The iteration's results as the full hundred rounds gave them, bit for bit: ξ held at
    // ξ_min (rows 2, 3 and 5 ran every round), converged in a few rounds, dry, at altitude.
    const struct {
        // Hexadecimal literals carry the exact bits. In these rows alphaWet follows alphaDry /
        // ξ^0.7: the sixth has ξ near 0.725, and 40 / 0.725^0.7 is about 50.1.
        double areaRatio, alphaDry, alphaInside, xiMin;
        int16_t level;
        float phi1, Q, tL1, tC1;
        uint32_t V;
        double alphaWet, xi, h1, x1;
    } cases[] = {
        {15, 50, 20000, 0x1.d3f97b084e808p-2, 0, 90, 10, 20, 0, 3000, 0x1.5806c42753e79p+6,
         0x1.d7d3dc7c91bc4p-2, 0x1.ad19a95b3a6aap+5, 0x1.b06042fc2e65dp-7},
        {17.5, 45, 8000, 0x1.62acfc6734e14p-1, 0, 85, 12, 2, -8, 4600, 0x1.d17d30cb754d1p+5,
         0x1.62acfc6734e14p-1, 0x1.6974e60dd78f1p+3, 0x1.e5ac247a368f3p-9},
        {17.5, 45, 8000, 0x1.4e315b8ff601ep-1, 1500, 85, 12, 2, -8, 4600, 0x1.e547ffbcf8205p+5,
         0x1.4e315b8ff601ep-1, 0x1.a4c9f6d8d13b1p+3, 0x1.23569c60c6782p-8},
        {12, 55, 30000, 0x1.de7edbfa542e9p-1, 300, 95, 30, -25, -32, 21000, 0x1.cc5189277224p+5,
         0x1.e005e287fe14cp-1, -0x1.83c3da1df8ce8p+4, 0x1.914ec269fe8aep-12},
        {20, 40, 5000, 0x1.8317bd94ca0e5p-1, 0, 70, 20, 12, 2, 4600, 0x1.85323102a8d77p+5,
         0x1.8317bd94ca0e5p-1, 0x1.b7185045bd8eap+4, 0x1.8ed66f301a56cp-8},
        {20, 40, 900, 0.6, 0, 70, 20, 12, 2, 4600, 0x1.90c6e645d2502p+5, 0x1.7336d05df437p-1,
         0x1.b7185045bd8eap+4, 0x1.8ed66f301a56cp-8},
        {15, 50, 2000, 1.0, 0, 30, 5, 25, 18, 3000, 50, 1, 0x1.417cd412fe565p+5, 0x1.821af55646eap-8},
    };
    for (const auto& c : cases) {
        // ξ is read as well as written, so it starts at ξ_min here; another start value could
        // change the last bits.
        double alphaWet = 0, xi = c.xiMin, h1 = 0, x1 = 0;
        ASSERT_TRUE(AlphaOutsideIter(c.areaRatio, c.alphaDry, c.alphaInside, &alphaWet, &xi, c.xiMin, c.level,
                                     &h1, c.phi1, c.Q, c.tL1, c.tC1, c.V, &x1));
        // Exact comparison means that even reordering the arithmetic or stopping a round earlier
        // can fail this test.
        EXPECT_EQ(alphaWet, c.alphaWet) << c.alphaInside << " " << c.level;
        EXPECT_EQ(xi, c.xi) << c.alphaInside << " " << c.level;
        EXPECT_EQ(h1, c.h1);
        EXPECT_EQ(x1, c.x1);
    }
}

} // namespace
