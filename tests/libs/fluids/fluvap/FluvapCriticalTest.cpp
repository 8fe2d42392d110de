// The exports Critical, CritVal and CpLiquid of libFluvap.so.
#include "FluvapCritical.h"

#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Values = std::array<double, 8>;

bool critical(bool (*fn)(int32_t, double*, double*, double*, double*, double*, double*, double*, double*),
              int32_t code, Values& v) {
    return fn(code, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
}

} // namespace

TEST(FluvapCritical, ConstantsOfEveryCodeUnderBothNames) {
    struct Case {
        int32_t code;
        Values v;
    };
    const Case cases[] = {
        {12, {120.925, 41.333, 0.0687597, 558.036, 385.15, -29.77, 116.099, 0.001792}},
        {22, {86.469, 49.9, 0.0961536, 513.1, 369.33, -40.83, 115.73, 0.001949}},
        {290, {44.09, 42.597, 0.1885804, 220, 369.9, -41.6, 85.87, 0.004545454545454545}},
        {502, {111.6, 40.759, 0.0745, 560.54, 355.31, -45.26, 0, 0.001784}},
        {717, {17.032, 113.53, 488.18, 0.234, 405.5, -33.33, 195.495, 4.2735}},
        {744, {44.01, 73.773, 0.1889232, 467.6, 304.14, -83.44, 216.58, 0.0021385799828913603}},
        {1321, {148.93, 39.611, 0.0558296, 744.8, 340.15, -57.89, 0, 0.0013426}},
        {1321 + 65536, {148.93, 39.611, 0.0558296, 744.8, 340.15, -57.89, 0, 0.0013426}},
    };
    for (const Case& c : cases) {
        Values a{}, b{};
        ASSERT_TRUE(critical(Critical, c.code, a)) << c.code;
        ASSERT_TRUE(critical(CritVal, c.code, b)) << c.code;
        EXPECT_EQ(a, c.v) << c.code;
        EXPECT_EQ(b, c.v) << c.code;
    }
}

TEST(FluvapCritical, UnknownCodeWritesNothing) {
    for (int32_t code : {0, 134, 507, 4041}) {
        Values v;
        v.fill(-1.0);
        EXPECT_FALSE(critical(Critical, code, v)) << code;
        EXPECT_FALSE(critical(CritVal, code, v)) << code;
        for (double x : v)
            EXPECT_EQ(x, -1.0);
    }
}

TEST(FluvapCritical, LiquidSpecificHeat) {
    WarningCapture capture;
    double cp = -1.0;
    EXPECT_TRUE(CpLiquid(12, &cp, 0.0f));
    EXPECT_NEAR(cp, 0.94, 0.005);
    for (int32_t code : {22, 502, 717, 744, 1321}) {
        cp = -1.0;
        EXPECT_TRUE(CpLiquid(code, &cp, 0.0f)) << code;
        EXPECT_GT(cp, 0.7) << code;
        EXPECT_LT(cp, 5.0) << code;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// Outside the range the value is no specific heat: the result says so.
TEST(FluvapCritical, LiquidSpecificHeatOutsideTheRangeFails) {
    WarningCapture capture;
    double cp = -1.0;
    EXPECT_FALSE(CpLiquid(12, &cp, -70.0f));
    EXPECT_EQ(cp, 0.0);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _PSat");
    EXPECT_EQ(capture.warnings()[0].text,
              "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von "
              "-64.36 °C <= t <= +112.00 °C");
    EXPECT_EQ(capture.warnings()[0].style, 48);
}

TEST(FluvapCritical, LiquidSpecificHeatOfOtherCodes) {
    WarningCapture capture;
    for (int32_t code : {507, 4041}) {
        double cp = -1.0;
        EXPECT_TRUE(CpLiquid(code, &cp, 0.0f)) << code;
        EXPECT_EQ(cp, -1.0) << "the caller keeps its value";
    }
    for (int32_t code : {290, 134, 0}) {
        double cp = -1.0;
        EXPECT_FALSE(CpLiquid(code, &cp, 0.0f)) << code;
        EXPECT_EQ(cp, -1.0);
    }
    EXPECT_TRUE(capture.warnings().empty());
}
