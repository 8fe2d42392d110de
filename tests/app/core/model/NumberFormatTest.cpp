#include "core/model/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using frimo::Separators;

namespace {

const Separators kGerman{",", "."};
const Separators kEnglish{".", ","};

TEST(FormatNumber, DisplayPatterns) {
    struct Case {
        double value;
        const char* pattern;
        Separators seps;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5, "###,##0.00", kGerman, "1.234,50"},
        {1234.5, "###,##0.00", kEnglish, "1,234.50"},
        {0.0, "###,##0.00", kGerman, "0,00"},
        {-1234567.891, "###,##0.00", kEnglish, "-1,234,567.89"},
        {1234567.891, "#######0.00", kEnglish, "1234567.89"},
        {1234.4, "###,##0", kGerman, "1.234"},
        {1000000.0, "###,##0", kGerman, "1.000.000"},
        {0.5, "###,###.00", kEnglish, ".50"}, // no integer digit is asked for
        {0.0, "###,###.00", kEnglish, ".00"},
        {5.0, "#0.00", kGerman, "5,00"},
        {12.345, "#0.00", kGerman, "12,35"},
        {35.4, "0", kGerman, "35"},
        {0.05, "0.0", kEnglish, "0.1"},
        {0.04, "0.0", kEnglish, "0.0"},
        {999.995, "###,##0.00", kGerman, "1.000,00"}, // the carry runs into a new group
        // Halves away from zero, on the number as typed (its 15-digit form).
        {2.5, "0", kEnglish, "3"},
        {-2.5, "0", kEnglish, "-3"},
        {2.675, "0.00", kEnglish, "2.68"},
        {1.005, "0.00", kEnglish, "1.01"},
        {0.125, "0.00", kEnglish, "0.13"},
        // A value that rounds to zero shows no sign.
        {-0.004, "0.00", kEnglish, "0.00"},
        {1e-20, "0.00", kEnglish, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frimo::formatNumber(c.value, c.pattern, c.seps).toStdString(), c.expected)
            << c.value << " with " << c.pattern;
}

TEST(FormatNumber, NonFiniteValuesGiveNoText) {
    EXPECT_TRUE(frimo::formatNumber(std::nan(""), "0.00", kEnglish).isEmpty());
    EXPECT_TRUE(frimo::formatNumber(std::numeric_limits<double>::infinity(), "0.00", kEnglish).isEmpty());
}

TEST(FormatGeneral, FifteenDigitsAndExponentForm) {
    struct Case {
        double value;
        Separators seps;
        int digits;
        const char* expected;
    };
    const Case cases[] = {
        {1.5 * 0.8, kGerman, 15, "1,2"}, // 1.2000000000000002 shows as typed
        {2.0, kGerman, 15, "2"},
        {-0.5, kGerman, 15, "-0,5"},
        {123456789012345.0, kEnglish, 15, "123456789012345"},
        {1e15, kEnglish, 15, "1E+15"},
        {0.00001, kEnglish, 15, "1E-05"},
        {0.0001, kEnglish, 15, "0.0001"},
        {0.0, kEnglish, 15, "0"},
        {static_cast<double>(35.4f), kGerman, 7, "35,4"}, // single precision shows 7 digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(frimo::formatGeneral(c.value, c.seps, c.digits).toStdString(), c.expected) << c.value;
}

TEST(ParseLocaleNumber, ReadsTheLocalesForm) {
    struct Case {
        const char* text;
        Separators seps;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1.000,25", kGerman, 1000.25}, {"1,5", kGerman, 1.5},    {"-7", kGerman, -7.0},
        {" 12 ", kGerman, 12.0},        {"1,000.5", kEnglish, 1000.5}, {"1e3", kEnglish, 1000.0},
        {",5", kGerman, 0.5},           {"", kGerman, std::nullopt},   {"-", kGerman, std::nullopt},
        {"abc", kGerman, std::nullopt}, {"1,2,3", kGerman, std::nullopt}, {"12a", kEnglish, std::nullopt},
        {"1e", kEnglish, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto value = frimo::parseLocaleNumber(c.text, c.seps);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.text;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected) << c.text;
        }
    }
}

TEST(IntegerConversion, RoundsHalvesToEven) {
    struct Case {
        double value;
        std::optional<int16_t> expected;
    };
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {40000.0, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(frimo::toInt16(c.value), c.expected) << c.value;
    EXPECT_EQ(frimo::toInt32(1e10), std::nullopt);
    EXPECT_EQ(frimo::toInt32(100000.5), 100000);
}

TEST(RoundHalfAway, MatchesTheDisplayRule) {
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(1234.5678, 2), 1234.57);
}

} // namespace
