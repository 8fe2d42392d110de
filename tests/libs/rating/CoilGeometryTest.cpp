#include "rating/common/CoilGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace rating;

namespace {

std::vector<int16_t> entriesOf(const CircuitList& list) {
    return {list.entries().begin(), list.entries().begin() + static_cast<std::ptrdiff_t>(list.size())};
}

TEST(TubePatternConstants, KnownAndUnknownCodes) {
    TubePattern p;
    ASSERT_TRUE(TubePatternConstants(132832, p));
    EXPECT_FLOAT_EQ(p.finFactor, 1.06f);
    EXPECT_FLOAT_EQ(p.tubeOd, 12.7f);
    EXPECT_FLOAT_EQ(p.collarOd, 13.25f);
    EXPECT_FLOAT_EQ(p.extraHole, 0);
    EXPECT_FLOAT_EQ(p.innerDia, 12.43f);
    EXPECT_FLOAT_EQ(p.wall, 0.41f);
    EXPECT_EQ(p.bendAllowance, 348);
    EXPECT_FLOAT_EQ(p.rowPitch, 27.5f);
    EXPECT_FLOAT_EQ(p.facePitch, 31.75f);

    // 153535 has air-side formulas elsewhere but no constants; the outputs are cleared first.
    ASSERT_FALSE(TubePatternConstants(153535, p));
    EXPECT_EQ(p.finFactor, 0);
    EXPECT_EQ(p.bendAllowance, 0);
    EXPECT_EQ(p.facePitch, 0);
}

TEST(TubePatternConstants, EveryPatternMatchesItsName) {
    // A pattern's code names its tube (10, 12, 13 for 1/2", 15, 25 mm), then its row pitch and its
    // face pitch in mm; 13 stands for 12.7 mm with pitches of 27.5 and 31.75 mm. The wall is
    // half the difference between the collar and the bore of the tube.
    const struct {
        int32_t code;
        float tubeOd, rowPitch, facePitch;
    } cases[] = {
        {102225, 10, 22, 25}, {102525, 10, 25, 25},           {103338, 10, 33, 38},    {103535, 10, 35, 35},
        {122832, 12, 28, 32}, {123338, 12, 33, 38},           {123535, 12, 35, 35},    {123570, 12, 35, 70},
        {125050, 12, 50, 50}, {132832, 12.7f, 27.5f, 31.75f}, {133338, 12.7f, 33, 38}, {153570, 15, 35, 70},
        {153838, 15, 38, 38}, {155050, 15, 50, 50},           {157070, 15, 70, 70},    {256060, 25, 60, 60},
        {256090, 25, 60, 90}, {1210535, 12, 105, 35},         {1550100, 15, 50, 100},
    };
    for (const auto& c : cases) {
        TubePattern p;
        ASSERT_TRUE(TubePatternConstants(c.code, p)) << c.code;
        EXPECT_FLOAT_EQ(p.tubeOd, c.tubeOd) << c.code;
        EXPECT_FLOAT_EQ(p.rowPitch, c.rowPitch) << c.code;
        EXPECT_FLOAT_EQ(p.facePitch, c.facePitch) << c.code;
        EXPECT_GT(p.collarOd, p.tubeOd - 0.01f) << c.code;
        if (c.tubeOd < 25) {
            EXPECT_NEAR(p.collarOd - p.innerDia, 2 * p.wall, 1e-4) << c.code;
        }
        EXPECT_GT(p.bendAllowance, 0) << c.code;
    }
}

TEST(InnerGroovedTubeData, CasesByDiameter) {
    const struct {
        float od;
        bool found;
        float collarOd;
    } cases[] = {{10, true, 10.45f},    {12.5f, true, 13.25f}, {12, true, 12.55f},
                 {15.9f, true, 15.57f}, {11, false, 0},        {14.0f, true, 13.25f},
                 {15, true, 15.57f},    {16, false, 0},        {NAN, false, 0}};
    for (const auto& c : cases) {
        GroovedTube tube;
        tube.collarOd = 99;
        EXPECT_EQ(InnerGroovedTubeData(c.od, tube), c.found) << c.od;
        EXPECT_FLOAT_EQ(tube.collarOd, c.collarOd) << c.od;
    }
}

TEST(CircuitCount, ListsByGeometry) {
    const struct {
        int16_t packs, RL, RR;
        std::vector<int16_t> expected;
    } cases[] = {
        {1, 4, 2, {1, 2, 4}},
        {2, 3, 3, {1, 4, 6, 12, 18, 3, 0}},
        {1, 3, 3, {1, 3, 6}},
        {1, 1, 1, {2}}, // a coil of one tube: only the limit
        // two packs: the first count is 1, an odd tube count per row follows at the end
        {2, 3, 4, {1, 4, 6, 8, 12, 16, 24, 3}},
        {3, 2, 2, {3, 6, 9, 12, 18}}, // three packs keep their first count
    };
    for (const auto& c : cases)
        EXPECT_EQ(entriesOf(CircuitCount(c.packs, c.RL, c.RR)), c.expected)
            << c.packs << " " << c.RL << " " << c.RR;
}

TEST(CircuitCount, KeepsAtMostSixteenEntries) {
    // 120 tubes per row in two rows have 19 counts; the list holds 16.
    const CircuitList list = CircuitCount(1, 120, 2);
    EXPECT_EQ(list.size(), 16u);
    EXPECT_EQ(list.entries()[15], 48);
}

TEST(CircuitLists, FixedListsAndFallbacks) {
    EXPECT_EQ(entriesOf(CircuitList123338(8, 6)), entriesOf(CircuitList123338(12, 6)));
    EXPECT_TRUE(CircuitList123338(12, 3).empty());
    EXPECT_EQ(entriesOf(CircuitList155050(28, 6)),
              (std::vector<int16_t>{1, 2, 3, 4, 6, 7, 9, 12, 14, 17, 21, 28, 42, 84}));
    EXPECT_EQ(entriesOf(CircuitListTwoPacks(8, 8)), (std::vector<int16_t>{1, 2, 4, 6, 8, 12, 16, 22, 32}));
    EXPECT_EQ(entriesOf(CircuitListTwoPacks(5, 4)), entriesOf(CircuitCount(2, 5, 4)));
}

TEST(CoilSurfaces, FinSurfaceAndWholeFins) {
    EXPECT_NEAR(FinSurface(1.06f, 10.45f, 0, 2.5f, 1000, 1, 10, 4, 22, 25), 17.57175, 1e-4);
    // A fin factor that is not positive counts as 1.
    EXPECT_DOUBLE_EQ(FinSurface(0, 10.45f, 0, 2.5f, 1000, 1, 10, 4, 22, 25),
                     FinSurface(1, 10.45f, 0, 2.5f, 1000, 1, 10, 4, 22, 25));
    // 400 fins either way; 1000 / 2.4 = 416.7 fins become 417.
    EXPECT_DOUBLE_EQ(FinSurfaceWholeFins(1.06f, 10.45f, 0, 2.5f, 1000, 1, 10, 4, 22, 25),
                     FinSurface(1.06f, 10.45f, 0, 2.5f, 1000, 1, 10, 4, 22, 25));
    EXPECT_GT(FinSurfaceWholeFins(1.06f, 10.45f, 11.3f, 2.4f, 1000, 2, 10, 4, 33, 38),
              FinSurface(1.06f, 10.45f, 11.3f, 2.4f, 1000, 2, 10, 4, 33, 38));
    // The extra hole sits between two tubes of a row: 10 rows of 4 tubes have 10·3 = 30 of them
    // in 40 cells. By hand: 2·1.06·416.67·(33·38·40 − π/4·10.45²·40 − π/4·11.3²·30) mm² of fin
    // plus π·10.45·1000·40 mm² of tube, times two packs and 1.03: 82.262 m².
    EXPECT_NEAR(FinSurface(1.06f, 10.45f, 11.3f, 2.4f, 1000, 2, 10, 4, 33, 38), 82.2622, 1e-3);
}

TEST(CoilSurfaces, TubeOuterSurfaceAndRatio) {
    const TubeSurfaces s = TubeOuterSurface(1.06f, 10.45f, 9.65f, 0, 2.5f, 1.0f, 22, 25);
    // Fin area per metre 2·1.06·464.234·400 mm², tube 3.1416·10.45·1000 mm².
    EXPECT_NEAR(s.surfacePerMetre, (2 * 1.06 * 464.2338 * 400 + 3.141592654 * 10.45 * 1000) * 1e-6, 1e-5);
    EXPECT_NEAR(s.areaRatio, s.surfacePerMetre / (9.65f * 3.141592654 * 0.001), 1e-9);
    EXPECT_NEAR(s.surfacePerFaceArea, s.surfacePerMetre / 25 * 1000, 1e-9);
    EXPECT_DOUBLE_EQ(AreaRatio(1.06f, 10.45f, 9.65f, 0, 2.5f, 1.0f, 22, 25), s.areaRatio);
}

TEST(CoilLengths, CircuitTubeLengthAndPipeSizes) {
    EXPECT_NEAR(CircuitTubeLength(1000, 270, 1, 4, 10, 4), 40 * 1270 * 0.001 / 4, 1e-9);
    EXPECT_NEAR(PipeDiameterForFlow(5.4), 35.6825, 1e-3);
    EXPECT_NEAR(TubeCrossSection(10), 7.853982e-5, 1e-10);
}

} // namespace
