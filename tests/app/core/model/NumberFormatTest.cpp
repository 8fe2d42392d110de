/*
 * Pins down how the frimo functions write, read and round numbers. The separators are passed in
 * with each call that writes or reads a text, so German and English cases stand side by side in
 * one table. Writers and reader are also tested against each other: a text made for an input field
 * must pass the input check and read back as nearly the same number. The last group repeats some
 * cases while the C library itself uses a decimal comma; it changes state of the whole process and
 * has to put it back.
 */
#include "core/model/NumberFormat.h"
#include "core/model/CatalogueSizeText.h"
#include "core/model/NumericInputCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using frimo::Separators;

namespace {

// The decimal separator comes first, then the thousands separator; swapping them turns one locale
// into the other.
const Separators kGerman{",", "."};
const Separators kEnglish{".", ","};

// A number such as 2.675 is held in binary as slightly less than 2.675, so rounding the stored
// value would give 2.67. The expected 2.68 needs the decimal digits to be formed first and rounded
// afterwards.
TEST(FormatNumber, DisplayPatterns) {
    struct Case {
        double value;
        const char* pattern;
        Separators seps;
        const char* expected;
    };
    // In a pattern the comma stands for grouping and the point for the decimals, whatever
    // separators are given: "###,##0.00" writes 1234.5 as "1.234,50" in German. A 0 forces a digit
    // and a # does not, and without a comma, as in "#######0.00", the digits stay ungrouped.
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

// No text is better than "nan" or "inf" in a document or an input field, whichever writer it is.
TEST(FormatNumber, NonFiniteValuesGiveNoText) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double value : {std::nan(""), inf, -inf}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(frimo::formatNumber(value, "0.00", kEnglish).isEmpty());
        EXPECT_TRUE(frimo::formatGeneral(value, kGerman).isEmpty());
        // A digit count other than the default must not open a way around the rule.
        EXPECT_TRUE(frimo::formatGeneral(value, kEnglish, 7).isEmpty());
        EXPECT_TRUE(frimo::formatFieldNumber(value, kGerman).isEmpty());
    }
}

TEST(FormatGeneral, FifteenDigitsAndExponentForm) {
    struct Case {
        double value;
        Separators seps;
        int digits;
        const char* expected;
    };
    // With 15 digits the plain form runs from 0.0001 up to below 1E+15; outside that the exponent
    // form takes over, with a sign and at least two exponent digits. The float 35.4f widens to
    // about 35.4000015, so 15 digits would show the tail that 7 digits round away.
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
    // Blanks around the number are dropped, and either side of the decimal separator may be empty
    // as long as one digit remains: ",5" is 0.5 and "5," is 5, but "-" is nothing.
    const Case cases[] = {
        {"1.000,25", kGerman, 1000.25},
        {"1,5", kGerman, 1.5},
        {"-7", kGerman, -7.0},
        {" 12 ", kGerman, 12.0},
        {"1,000.5", kEnglish, 1000.5},
        {"1e3", kEnglish, 1000.0},
        {",5", kGerman, 0.5},
        {"", kGerman, std::nullopt},
        {"-", kGerman, std::nullopt},
        {"abc", kGerman, std::nullopt},
        {"1,2,3", kGerman, std::nullopt},
        {"12a", kEnglish, std::nullopt},
        {"1e", kEnglish, std::nullopt},
        // The words a C library reads as numbers are none here.
        {"nan", kEnglish, std::nullopt},
        {"inf", kEnglish, std::nullopt},
        {"-Infinity", kGerman, std::nullopt},
        {"0x10", kEnglish, std::nullopt},
        // A thousands separator stands only between groups of three digits left of the
        // decimal separator: a comma typed for a decimal point is no thousands separator.
        {"2,5", kEnglish, std::nullopt},
        {"0.5", kGerman, std::nullopt},
        {"1,00", kEnglish, std::nullopt},
        {"1,0000", kEnglish, std::nullopt},
        {"1..000", kGerman, std::nullopt},
        {"1.000.", kGerman, std::nullopt},
        {"1.000,5.000", kGerman, std::nullopt},
        {"12,345,678.5", kEnglish, 12345678.5},
        {"-1.000.000", kGerman, -1e6},
        {"5,", kGerman, 5.0},
        {"+,5", kGerman, 0.5},
        {"1,5E-05", kGerman, 1.5e-5}, // as formatGeneral writes it
        // Beyond the range of double is no number; below its smallest is zero.
        {"1e400", kEnglish, std::nullopt},
        {"-1e400", kEnglish, std::nullopt},
        {"1e-400", kEnglish, 0.0},
    };
    for (const Case& c : cases) {
        const auto value = frimo::parseLocaleNumber(c.text, c.seps);
        // Has to end the test on a mismatch, because the comparison below reads both optionals.
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.text;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected) << c.text;
        }
    }
}

// This rule differs on purpose of use from the display rule: 2.5 converts to 2 here, while
// formatNumber shows it as "3". Exchanging one for the other changes results at exact halves.
TEST(IntegerConversion, RoundsHalvesToEven) {
    struct Case {
        double value;
        std::optional<int16_t> expected;
    };
    // Rounding comes before the range check, so 32767.4 still fits as 32767. A value out of range
    // gives no result and is neither wrapped nor clamped.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2.5001, 3},
        {32767.4, 32767},
        {40000.0, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frimo::toInt16(c.value), c.expected) << c.value;
    // 1e10 lies above 2147483647, the largest 32-bit value, while 100000.5 is an exact half and
    // goes to the even 100000.
    EXPECT_EQ(frimo::toInt32(1e10), std::nullopt);
    EXPECT_EQ(frimo::toInt32(100000.5), 100000);
}

TEST(ParseLocaleNumber, DigitsBeyondTheRangeOfDouble) {
    // Spells out 1e400 digit by digit, so the range limit is reached without any exponent in the
    // text.
    const QString huge = "1" + QString(400, '0');
    EXPECT_EQ(frimo::parseLocaleNumber(huge, kEnglish), std::nullopt);
    EXPECT_EQ(frimo::parseLocaleNumber("0," + QString(400, '0') + "1", kGerman), 0.0);
    EXPECT_EQ(frimo::parseLocaleNumber("-0," + QString(330, '0') + "5", kGerman), -0.0);
    // The digit 1 stands in decimal place 321, so the value is 1e-321 times 1e300, which is 1e-21.
    // Digits and exponent must be taken together: 1e-321 on its own is a subnormal double with few
    // significant bits, and scaling it up afterwards would miss the result.
    EXPECT_EQ(frimo::parseLocaleNumber("0." + QString(320, '0') + "1e300", kEnglish), 1e-21);
}

// Connection sizes the catalogue keeps as texts: its decimal comma gives way to the locale's
// separator; nominal sizes in words and fractions stay as written.
TEST(CatalogueSizeText, NumbersInTheLocalesFormOtherTextsAsWritten) {
    // Either mark counts as the decimal separator of a stored size, so "88.9" turns into "88,9" in
    // German. A trailing star survives the change. Blanks are trimmed from a number, as in " 42 ",
    // but " - " is no number and keeps its blanks.
    const struct {
        const char* text;
        Separators seps;
        const char* expected;
    } cases[] = {
        {"76,1", kEnglish, "76.1"},       {"76,1", kGerman, "76,1"},   {"88.9", kGerman, "88,9"},
        {"54", kEnglish, "54"},           {" 42 ", kEnglish, "42"},    {"76,1*", kEnglish, "76.1*"},
        {"R 2 1/2", kEnglish, "R 2 1/2"}, {"1 1/4", kGerman, "1 1/4"}, {"DN 100", kEnglish, "DN 100"},
        {" - ", kEnglish, " - "},         {"", kEnglish, ""},          {"1,2,3", kEnglish, "1,2,3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frimo::catalogueSizeText(c.text, c.seps), c.expected) << c.text;
}

// A field text must never use the exponent form, because checkNumericInput refuses the letter E.
// Large numbers are therefore filled up with zeros after 15 significant digits, and small ones get
// leading zeros.
TEST(FormatFieldNumber, PlainDigitsTheCheckAccepts) {
    struct Case {
        double value;
        Separators seps;
        const char* expected;
    };
    const Case cases[] = {
        {0.00005, kGerman, "0,00005"},
        {1e15, kEnglish, "1000000000000000"},
        {-1.2345678901234567e20, kEnglish, "-123456789012346000000"},
        {1.5 * 0.8, kGerman, "1,2"},
        {0.0001, kGerman, "0,0001"},
        {1.07639e-5, kGerman, "0,0000107639"},
        {std::numeric_limits<double>::denorm_min(), kEnglish, nullptr},
        {std::numeric_limits<double>::max(), kGerman, nullptr}, // "179769313486231" and 294 zeros
    };
    for (const Case& c : cases) {
        const QString text = frimo::formatFieldNumber(c.value, c.seps);
        // Cases without an expected text are too long to write out; the checks below still cover
        // them.
        if (c.expected != nullptr) {
            EXPECT_EQ(text.toStdString(), c.expected) << c.value;
        }
        EXPECT_TRUE(frimo::checkNumericInput(text, c.seps).passed()) << text.toStdString();
        const auto back = frimo::parseLocaleNumber(text, c.seps);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        // Cutting to 15 significant digits costs at most about 5e-15 of the value, which this
        // relative tolerance allows. For denorm_min the tolerance itself underflows to zero, so
        // that value must come back exactly.
        EXPECT_NEAR(*back, c.value, std::fabs(c.value) * 1e-14) << text.toStdString();
    }
}

TEST(RoundHalfAway, MatchesTheDisplayRule) {
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(1234.5678, 2), 1234.57);
    // Negative decimals round to the left of the decimal point: with -2 the step is 100, so 1250
    // is a half and goes to 1300, while -1249 goes to -1200.
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(1250.0, -2), 1300.0);
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(-1249.0, -2), -1200.0);
}

TEST(RoundHalfAway, NoThrowAtTheEndsOfTheRange) {
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // Extreme decimals must not throw either. With -1000 the rounding step dwarfs 123.456 and
    // leaves 0; with 100000 there is nothing to round away and the value returns as it was.
    const Case cases[] = {
        {max, 2, 1.79769313486231e308}, // its 15 digits cut, not rounded up beyond the range
        {-max, 0, -1.79769313486231e308},
        {max, -308, max}, // 2E+308 is no double: the value itself
        {tiny, 2, 0.0},
        {tiny, 400, tiny},
        {1e-310, 320, 1e-310},
        {inf, 2, inf},
        {-inf, 2, -inf},
        {123.456, -1000, 0.0},
        {123.456, 100000, 123.456},
    };
    for (const Case& c : cases) {
        // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a block of its
        // own and the result is compared after it.
        double rounded = 0;
        ASSERT_NO_THROW(rounded = frimo::roundHalfAway(c.value, c.decimals))
            << c.value << " to " << c.decimals;
        EXPECT_EQ(rounded, c.expected) << c.value << " to " << c.decimals;
    }
    // Kept out of the table because NaN compares unequal even to itself, so EXPECT_EQ could not
    // confirm it.
    EXPECT_TRUE(std::isnan(frimo::roundHalfAway(std::nan(""), 2)));
}

// The application object takes the user's locale for the C library too: a comma locale must
// not change what is written or read.
class CommaNumericLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // A null name only asks for the current locale. The answer is copied into a string, since
        // later setlocale calls may overwrite the C library's buffer. It must be stored before any
        // skip below, because TearDown runs after a skipped SetUp too.
        previous = setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (setlocale(LC_NUMERIC, name) != nullptr) return;
        // None installed: a locale of its own, only its number category, built with localedef.
        const QString folder = dir.path();
        QFile source(folder + "/comma.src");
        // Skipping in SetUp also keeps the test body from running, so a machine without a usable
        // locale reports a skip and no failure.
        if (!dir.isValid() || !source.open(QIODevice::WriteOnly)) GTEST_SKIP() << "no folder for a locale";
        source.write("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n");
        // Writes the buffered text to disk before localedef, a separate process, opens the file.
        source.close();
        // Waits for the tool to finish. The -c option makes it write its output despite warnings,
        // which a source with a single category can cause. If the tool is absent or fails, the
        // setlocale call below finds no locale and the test is skipped.
        QProcess::execute("localedef",
                          {"-c", "-i", source.fileName(), "-f", "ANSI_X3.4-1968", folder + "/comma"});
        // The C library looks in this folder for locales by name, so it has to be set before
        // "comma" is asked for.
        qputenv("LOCPATH", folder.toLocal8Bit());
        if (setlocale(LC_NUMERIC, "comma") == nullptr) GTEST_SKIP() << "no comma locale can be set";
    }
    void TearDown() override {
        // Locale and environment belong to the whole process, so both are restored here for the
        // tests that run afterwards.
        setlocale(LC_NUMERIC, previous.c_str());
        qunsetenv("LOCPATH");
    }
    std::string previous;
    QTemporaryDir dir;
};

TEST_F(CommaNumericLocale, TextsFollowOnlyTheGivenSeparators) {
    // Makes sure that the comma really is in force; otherwise the expectations below would hold
    // without proving anything.
    ASSERT_EQ(std::string(localeconv()->decimal_point), ",");
    EXPECT_EQ(frimo::parseLocaleNumber("1,5", kGerman), 1.5);
    EXPECT_EQ(frimo::parseLocaleNumber("1.5", kEnglish), 1.5);
    EXPECT_EQ(frimo::formatGeneral(1.5, kEnglish), "1.5");
    EXPECT_EQ(frimo::formatGeneral(0.00001, kGerman), "1E-05");
    EXPECT_EQ(frimo::formatNumber(1234.5, "###,##0.00", kEnglish), "1,234.50");
    EXPECT_DOUBLE_EQ(frimo::roundHalfAway(2.675, 2), 2.68);
}

} // namespace
