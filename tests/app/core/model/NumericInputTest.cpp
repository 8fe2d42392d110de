/*
 * Follows a typed number from the bare check to what the user sees. checkNumericInput returns a
 * list of message ids, and an empty list means the text passes; CheckUserValueNumeric takes
 * separators and language from the controller, writes the trimmed text back and shows the faults
 * in one message box, which a recorder keeps for the tests. Further tests tie the check to
 * parseLocaleNumber, so that the two agree on what is a number, and cover the plain number text
 * for SQL. The last part judges fields against a permitted range and reads that range out as a
 * sentence.
 */
#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumericInputCheck.h"

#include "MessageBoxRecorder.h"

#include <QLineEdit>

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* value;
    const char* dec;
    const char* thou;
    QList<int16_t> messages; // empty: passes
};

TEST(NumericInputCheck, SeparatorCases) {
    // Id 1976 reports wrong grouping, 1977 a misplaced or repeated decimal separator and 1978 a
    // wrong character or a missing digit. "1,000.5" in German breaks the first two rules, since
    // its point follows the decimal comma and three digits stand after that comma without
    // mattering. Faults of the separators themselves come first and hide the rest: "abc" with two
    // equal separators reports 1983 and not 1978.
    const Case cases[] = {
        // German separators
        {"1.000,25", ",", ".", {}},
        {"12.345.678", ",", ".", {}},
        {"-5", ",", ".", {}},
        {"+7", ",", ".", {}},
        {",5", ",", ".", {}},
        {"5,", ",", ".", {}},
        {"1,123456", ",", ".", {}}, // decimals never matter
        {"1.5", ",", ".", {1976}},
        {"1.0000", ",", ".", {1976}},
        {"1,000.5", ",", ".", {1976, 1977}},
        {"1,2,3", ",", ".", {1977}},
        {"1..000", ",", ".", {1976}},
        {"5-", ",", ".", {1978}},
        {"1-2", ",", ".", {1978}},
        {"12a", ",", ".", {1978}},
        {"1 000", ",", ".", {1978}},
        {"", ",", ".", {1978}},
        // A sign or separator alone is no number.
        {"-", ",", ".", {1978}},
        {"+", ",", ".", {1978}},
        {",", ",", ".", {1978}},
        // English separators
        {"1,000.5", ".", ",", {}},
        {"1.000,25", ".", ",", {1976, 1977}},
        // Unusable separators stop at once.
        {"1", ".", ".", {1983}},
        {"abc", ".", ".", {1983}},
        {"1", "1", ".", {1981}},
        {"1", ",", "..", {1979}},
        {"1", "", ".", {1979}},
    };
    for (const Case& c : cases) {
        const auto result = frimo::checkNumericInput(c.value, frimo::Separators{c.dec, c.thou});
        // Compares the whole list, so the order of the ids counts as well as their presence.
        EXPECT_EQ(result.messageIds, c.messages) << "'" << c.value << "' with " << c.dec << " " << c.thou;
    }
}

// Check and parser must not drift apart: a text that passes but cannot be read would leave the
// caller without a value, and one that is refused but readable would contradict the message shown.
TEST(NumericInputCheck, WhatPassesIsReadAndWhatFailsIsNot) {
    const frimo::Separators german{",", "."};
    const frimo::Separators english{".", ","};
    const char* texts[] = {"1.000,25", "12.345.678", "-5",       "+7",    ",5",     "5,",
                           "1.5",      "1.0000",     "1,000.5",  "1,2,3", "1..000", "5-",
                           "1-2",      "12a",        "1 000",    "",      "-",      "+",
                           ",",        "2,5",        "0.5",      ".5",    "1.000.", "-,5",
                           " 7 ",      ".000",       "1,000,00", "1,5e3", "+-1",    "1.000,5.000"};
    // Each text is tried under both conventions, since one that is right in German, such as
    // "1.000,25", is wrong in English.
    for (const char* text : texts)
        for (const frimo::Separators& seps : {german, english}) {
            const bool passed = frimo::checkNumericInput(text, seps).passed();
            const auto value = frimo::parseLocaleNumber(text, seps);
            // The one permitted difference: the parser reads exponents, which formatGeneral
            // writes, but the check refuses them in typed input. "1,5e3" in German is refused and
            // still has a value.
            const bool exponentForm = QString(text).contains('e', Qt::CaseInsensitive);
            if (passed) {
                ASSERT_TRUE(value.has_value()) << "'" << text << "' with " << seps.dec.toStdString();
                EXPECT_TRUE(std::isfinite(*value)) << text;
            } else if (!exponentForm) {
                EXPECT_FALSE(value.has_value())
                    << "'" << text << "' read as " << value.value_or(0) << " with " << seps.dec.toStdString();
            }
        }
}

TEST(NumericInputCheck, NumberBeyondTheRangeOfDoubleIsOutOfRange) {
    const frimo::Separators german{",", "."};
    // The form is faultless here, so only the range is reported. The largest double is about
    // 1.8e308: a 1 with 309 zeros is beyond it, a 1 with 300 zeros fits.
    EXPECT_EQ(frimo::checkNumericInput("1" + QString(400, '0'), german).messageIds, QList<int16_t>{3322});
    EXPECT_EQ(frimo::checkNumericInput("-1" + QString(309, '0') + ",5", german).messageIds,
              QList<int16_t>{3322});
    EXPECT_TRUE(frimo::checkNumericInput("1" + QString(300, '0'), german).passed());
    EXPECT_TRUE(frimo::checkNumericInput("0," + QString(400, '0') + "1", german).passed()) << "reads as zero";
}

// Starts each test with German separators and language 1, whose texts are German. A test that
// needs something else changes the controller before it calls the check.
class CheckUserValueNumericTest : public ::testing::Test {
protected:
    CheckUserValueNumericTest() {
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        controller.i_spracheflag = 1;
    }
    Cls_Controler controller;
    MessageBoxRecorder boxes;
};

TEST_F(CheckUserValueNumericTest, PassingValueIsTrimmedAndShowsNothing) {
    QString value = "  1.000,25 ";
    // The argument is taken by reference: the trimmed text replaces the caller's, while the
    // grouping stays as typed.
    EXPECT_TRUE(controller.Envirement().CheckUserValueNumeric(value));
    EXPECT_EQ(value, "1.000,25");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(CheckUserValueNumericTest, AllFaultsInOneBox) {
    QString value = "1,000.5";
    EXPECT_FALSE(controller.Envirement().CheckUserValueNumeric(value));
    // Must stop the test when the count is wrong, because the next lines index the first box.
    ASSERT_EQ(boxes.boxes.size(), 1);
    // Both messages arrive in one text, each closed by its own line break, in the order in which
    // the check lists its ids.
    EXPECT_EQ(boxes.boxes[0].text, "Gruppierung durch Tausendertrenner ist fehlerhaft\r\n"
                                   "Anzahl und/oder Position des Dezimaltrenners ist fehlerhaft\r\n");
    EXPECT_EQ(boxes.boxes[0].style, 0);
    EXPECT_EQ(boxes.boxes[0].caption, "Frimo");
}

TEST_F(CheckUserValueNumericTest, MessageInTheCurrentLanguage) {
    // Changed after the controller was set up, which shows that the language is looked up when the
    // message is shown.
    controller.i_spracheflag = 2;
    QString value = "12a";
    EXPECT_FALSE(controller.Envirement().CheckUserValueNumeric(value));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Please use only digits and valid separators");
}

TEST_F(CheckUserValueNumericTest, EmptyFieldBecomesABlankAndFails) {
    QLineEdit field;
    field.setText("");
    // This overload works on the widget and writes its result back into it. An empty field is left
    // holding one blank and is refused, whereas " 7 " is trimmed and accepted.
    EXPECT_FALSE(controller.Envirement().CheckUserValueNumeric(&field));
    EXPECT_EQ(field.text(), " ");
    field.setText(" 7 ");
    EXPECT_TRUE(controller.Envirement().CheckUserValueNumeric(&field));
    EXPECT_EQ(field.text(), "7");
}

TEST_F(CheckUserValueNumericTest, TooLargeANumberSaysSo) {
    // Makes 321 nines, well formed but beyond the range of double, so the box must speak of the
    // range and not of wrong characters.
    QString value = "9" + QString(320, '9');
    EXPECT_FALSE(controller.Envirement().CheckUserValueNumeric(value));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Der eingegebene Wert ist außerhalb des gültigen Bereichs.");
}

TEST_F(CheckUserValueNumericTest, SameSeparatorsShowOnlyThatMessage) {
    controller.s_SepDec = ".";
    controller.s_SepThou = ".";
    // With usable separators this text would be reported for its letter; the equal separators have
    // to be reported alone.
    QString value = "12a";
    EXPECT_FALSE(controller.Envirement().CheckUserValueNumeric(value));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              "Sie müssen in der Systemsteuerung verschiedenen Symbole für den Dezimal- und "
              "Tausendertrenner einstellen");
}

TEST(SqlNumberText, NumbersLeaveAsPlainText) {
    struct NumberCase {
        const char* value;
        const char* dec;
        const char* thou;
        const char* expected;
    };
    // The text is read by the controller's separators before it is rewritten with a decimal point:
    // "1.234" in German means 1234 and must not leave as a fraction.
    const NumberCase cases[] = {
        {"12,5", ",", ".", "12.5"},  {"1.234,5", ",", ".", "1234.5"}, // thousands separators never reach SQL
        {"1.234", ",", ".", "1234"}, {"1,234.5", ".", ",", "1234.5"},
        {"12.5", ".", ",", "12.5"},  {"-3", ",", ".", "-3"},
    };
    for (const NumberCase& c : cases) {
        Cls_Controler controller;
        controller.s_SepDec = c.dec;
        controller.s_SepThou = c.thou;
        EXPECT_EQ(controller.Envirement().dbDblAusString(c.value).toStdString(), c.expected) << c.value;
    }
    // Swaps only the first comma for a point and knows nothing of separators, so it is no
    // substitute for dbDblAusString when a text may hold grouping.
    EXPECT_EQ(Cls_Envirement::StrKommaInStrPunkt("1,2,3"), "1.2,3");
    EXPECT_EQ(Cls_Envirement::StrKommaInStrPunkt("12"), "12");
}

} // namespace

namespace {

// The field rule every strip configures: which typed texts it refuses and why, and how the
// permitted range reads (boundaries included or not, one side open).
TEST(FieldRule, JudgesTheTypedTextAgainstFormAndRange) {
    const frimo::Separators german{",", "."};
    // Both ends are excluded here, so 0 and 10 themselves are refused. The humidity rule below
    // leaves the two flags at their defaults, which include the boundaries.
    frimo::FieldRule rate;
    rate.low = 0.0;
    rate.high = 10.0;
    rate.lowIncluded = false;
    rate.highIncluded = false;
    frimo::FieldRule humidity;
    humidity.low = 0.0;
    humidity.high = 100.0;
    // The faults are ranked: a blank text is Empty, an unreadable one NoNumber, and only a number
    // that could be read is held against the range.
    const struct {
        const char* typed;
        const frimo::FieldRule* rule;
        frimo::FieldFault fault;
    } cases[] = {
        {"", &rate, frimo::FieldFault::Empty},
        {"   ", &rate, frimo::FieldFault::Empty},
        {"x", &rate, frimo::FieldFault::NoNumber},
        {"1.5", &rate, frimo::FieldFault::NoNumber}, // a thousands group of one digit
        {"0", &rate, frimo::FieldFault::OutOfRange}, // an excluded boundary
        {"10", &rate, frimo::FieldFault::OutOfRange},
        {"0,01", &rate, frimo::FieldFault::None},
        {"9,99", &rate, frimo::FieldFault::None},
        {"0", &humidity, frimo::FieldFault::None}, // included boundaries
        {"100", &humidity, frimo::FieldFault::None},
        {"100,01", &humidity, frimo::FieldFault::OutOfRange},
        {"-0,01", &humidity, frimo::FieldFault::OutOfRange},
    };
    for (const auto& c : cases) {
        const frimo::FieldVerdict verdict = frimo::judgeField(c.typed, *c.rule, german);
        EXPECT_EQ(verdict.fault, c.fault) << c.typed;
    }
    // The check on leaving a field judges the form only.
    EXPECT_EQ(frimo::judgeField("10", rate, german, false).fault, frimo::FieldFault::None);
    // Comparisons with NaN are false, so a rule that only looked for values below or above its
    // bounds would let it in.
    EXPECT_FALSE(rate.contains(std::nan("")));
}

TEST(FieldRule, TheRangeReadsWithItsBoundariesAndUnit) {
    Cls_Controler controller;
    controller.i_spracheflag = 2; // English
    // Holds the controller by reference, so the controller must outlive the lookup. The language
    // is settled by the controller, not by the rule.
    const frimo::TextLookup text = [&](int16_t id) { return controller.LoadString(id); };
    const frimo::Separators english{".", ","};
    const auto rule = [](std::optional<double> low, std::optional<double> high, bool lowIn, bool highIn) {
        frimo::FieldRule r;
        r.unit = "kW";
        r.low = low;
        r.high = high;
        r.lowIncluded = lowIn;
        r.highIncluded = highIn;
        return r;
    };
    // The wording depends on which bounds exist and whether they are included: 0 to 999 with an
    // excluded start reads "above 0 kW up to 999 kW". The flag of a missing bound has no effect,
    // the unit follows each number, and a rule without bounds gives an empty text.
    const struct {
        frimo::FieldRule rule;
        const char* expected;
    } cases[] = {
        {rule(0.0, 999.0, true, true), "Permitted: 0 kW to 999 kW"},
        {rule(0.0, 999.0, false, true), "Permitted: above 0 kW up to 999 kW"},
        {rule(0.0, 999.5, false, false), "Permitted: above 0 kW and below 999.5 kW"},
        {rule(-40.0, 25.0, true, false), "Permitted: from -40 kW to below 25 kW"},
        {rule(0.0, {}, false, true), "Permitted: above 0 kW"},
        {rule(1.0, {}, true, true), "Permitted: 1 kW or more"},
        {rule({}, 25.0, true, true), "Permitted: up to 25 kW"},
        {rule({}, 25.0, true, false), "Permitted: below 25 kW"},
        {rule({}, {}, true, true), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frimo::rangeSentence(text, c.rule, english).toStdString(), c.expected);
}

} // namespace
