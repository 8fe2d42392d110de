/*
 * Exercises Cls_Envirement through a live Cls_Controler: price factors, currency, role, connection
 * sizes, page layouts and version. The number separators sit in the controller, so a test whose
 * texts depend on them sets them there before it asks env for a result. Other inputs go into env
 * itself, through setters, a public field or the rows of its connection table. Where a test walks
 * a table of cases, all of them share one env, so a case must set again whatever an earlier one
 * changed.
 */
#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using D = Cls_Definitions;

// GoogleTest builds a new fixture object for each test, so separators, factors and table rows set
// in one test do not reach the next.
class EnvirementTest : public ::testing::Test {
protected:
    void useSeparators(const char* dec, const char* thou) {
        controller.s_SepDec = dec;
        controller.s_SepThou = thou;
    }
    Cls_Controler controller;
    // Refers into controller. Members are built in the order of declaration, so this line has to
    // stay below controller.
    Cls_Envirement& env = controller.Envirement();
};

TEST_F(EnvirementTest, DiscountFactorDefaultsToOne) {
    EXPECT_EQ(env.RabattFaktor(), "1");
    // An empty text has to read back as the neutral factor, just like a factor that was not set.
    env.setRabattFaktor("");
    EXPECT_EQ(env.RabattFaktor(), "1");
}

TEST_F(EnvirementTest, PriceFactorIsANumber) {
    struct Case {
        const char* dec;
        const char* thou;
        const char* currencyFactor;
        const char* discountFactor;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {",", ".", "2", "", 2.0},      // an empty discount counts as 1
        {",", ".", "1,5", "0,8", 1.2}, // read by the locale's rules
        {".", ",", "1.5", "0.8", 1.2},
        {",", ".", "1.000,5", "1", 1000.5}, // grouped digits
        {",", ".", "", "1", std::nullopt},  // price settings not made yet
        {",", ".", "abc", "1", std::nullopt},
        {",", ".", "2", "x", std::nullopt},
    };
    for (const Case& c : cases) {
        useSeparators(c.dec, c.thou);
        env.setWaehrungFaktor(c.currencyFactor);
        env.setRabattFaktor(c.discountFactor);
        const auto factor = env.PreisFaktorAll();
        // Leaves the test on a mismatch, since *c.expected may only be read when both sides hold a
        // value.
        ASSERT_EQ(factor.has_value(), c.expected.has_value())
            << c.currencyFactor << " x " << c.discountFactor;
        if (factor) {
            // In binary 1.5 * 0.8 comes out as 1.2000000000000002, so an exact comparison with 1.2
            // would fail.
            EXPECT_NEAR(*factor, *c.expected, 1e-12);
        }
    }
}

TEST_F(EnvirementTest, EuroIsExactAndNeedsOwnCurrency) {
    struct Case {
        const char* currency;
        int16_t own;
        bool expected;
    };
    // The name must match letter for letter and the flag must be 1: "euro" with 1 fails, and so
    // does "Euro" with 0.
    const Case cases[] = {{"Euro", 1, true}, {"Euro", 0, false}, {"euro", 1, false}, {"EUR", 1, false}};
    for (const Case& c : cases) {
        env.setWaehrung(c.currency);
        env.setAndereWaerung(c.own);
        EXPECT_EQ(env.AndereWaerungIstEuro(), c.expected) << c.currency << " " << c.own;
    }
}

TEST_F(EnvirementTest, CustomerRoleWhateverTheReportHeadSays) {
    // Holds a role other than the expected one, so the test fails if GetRollId starts to read this
    // field.
    env.WertBenutzerArt = D::I_RollIntern;
    EXPECT_EQ(env.GetRollId(), D::I_RollKunde);
}

TEST_F(EnvirementTest, CondenserConnections) {
    useSeparators(",", ".");
    struct Case {
        float value;
        int16_t count;
        const char* expected;
    };
    // A count of 0 or 1 gives the bare size with its decimals. From 2 on the count goes in front
    // and the size is rounded to a whole number: 35.4 becomes "2x35", 35.5 becomes "2x36".
    const Case cases[] = {{28.0f, 0, "28"},   {28.0f, 1, "28"},   {35.4f, 1, "35,4"},
                          {28.0f, 3, "3x28"}, {35.4f, 2, "2x35"}, {35.5f, 2, "2x36"}};
    for (const Case& c : cases)
        EXPECT_EQ(env.getAnschlussAlv(c.value, c.count).toStdString(), c.expected);
}

TEST_F(EnvirementTest, DryCoolerConnectionsFromTheTable) {
    RecordSet& table = env.rstAnschlussValues;
    // Row order matters, because 28 occurs twice and the earlier row must win. The sizes are exact
    // in binary, so the float arguments below equal these double keys.
    const struct {
        double ans;
        const char* nippel;
        const char* unit;
    } rows[] = {{22, "22", "mm"},
                {28, "28", "mm"},
                {1.375, "1 3/8", "Zoll"},
                {28, "second 28", "mm"},
                {2.5, "76,1", "mm"}};
    for (const auto& r : rows)
        table.appendLoadedRow({r.ans, r.nippel, r.unit, QVariant(), QVariant()});

    struct Case {
        float value;
        int16_t count;
        const char* expected;
        const char* unit; // nullptr: left untouched
    };
    // Unlike getAnschlussAlv, a count of 0 is written out here as "0x28". The prefix also appears
    // when no row matches, which leaves "2x".
    const Case cases[] = {
        {28.0f, 1, "28", "mm"}, // the first matching row
        {28.0f, 2, "2x28", "mm"},
        {28.0f, 0, "0x28", "mm"},
        {1.375f, 1, "1 3/8", "Zoll"},
        {30.0f, 1, "", nullptr}, // no row: empty text, unit untouched
        {30.0f, 2, "2x", nullptr},
        // The catalogue's "76,1" in the locale's form.
        {2.5f, 1, "76.1", "mm"},
        {2.5f, 2, "2x76.1", "mm"},
    };
    useSeparators(".", ",");
    for (const Case& c : cases) {
        // Set afresh for each case, so a unit left over from an earlier match cannot pass for an
        // untouched one.
        QString unit = "untouched";
        EXPECT_EQ(env.getAnschlussSrk(c.value, c.count, &unit).toStdString(), c.expected) << c.value;
        EXPECT_EQ(unit.toStdString(), c.unit != nullptr ? c.unit : "untouched") << c.value;
    }
    // The rows stay loaded while the separators change, which shows that the text is converted at
    // lookup and not when the row is stored.
    useSeparators(",", ".");
    EXPECT_EQ(env.getAnschlussSrk(2.5f, 1), "76,1");
}

TEST_F(EnvirementTest, PageLayoutsBySheetAndDevice) {
    struct Case {
        int16_t sheet, device;
        int orientation, left, right, top, bottom, width, height;
    };
    // Width and height are not derived from the orientation: I_VIEWBLATT has orientation 2 with
    // the same 11906 by 16837 as the sheets with orientation 1. Device 5 is a known type whose
    // layout is all zeros.
    const Case cases[] = {
        {D::I_GERAETEBLATT, D::I_LKS, 1, 1440, 500, 500, 500, 11906, 16837},
        {D::I_ANGEBOTSBLATT, D::I_LKR, 1, 1440, 500, 500, 500, 11906, 16837},
        {D::I_GERAETEBLATT, D::I_VFL, 1, 720, 500, 500, 500, 11906, 16837},
        {D::I_ANGEBOTSBLATT, D::I_VFL, 1, 720, 500, 500, 500, 11906, 16837},
        {D::I_GERAETEBLATT, 5, 0, 0, 0, 0, 0, 0, 0},
        {D::I_VIEWBLATT, D::I_RKL, 2, 1440, 500, 500, 500, 11906, 16837},
        {D::I_VIEWBLATT, 5, 0, 0, 0, 0, 0, 0, 0},
        {D::I_PROJECTBLATT, 0, 2, 850, 850, 1440, 850, 16837, 11906},
        {D::I_PROJECTBLATT, 99, 2, 850, 850, 1440, 850, 16837, 11906}, // device type not read
        {D::I_ARTIKELLISTE, 0, 1, 1440, 567, 567, 567, 11906, 16837},
        {D::I_ARTIKELLISTE, -7, 1, 1440, 567, 567, 567, 11906, 16837},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " device " << c.device);
        EXPECT_EQ(env.GetOrientation(c.sheet, c.device).toInt(), c.orientation);
        EXPECT_EQ(env.GetPageMarginL(c.sheet, c.device).toInt(), c.left);
        EXPECT_EQ(env.GetPageMarginR(c.sheet, c.device).toInt(), c.right);
        EXPECT_EQ(env.GetPageMarginT(c.sheet, c.device).toInt(), c.top);
        EXPECT_EQ(env.GetPageMarginB(c.sheet, c.device).toInt(), c.bottom);
        EXPECT_EQ(env.GetPageWidth(c.sheet, c.device).toInt(), c.width);
        EXPECT_EQ(env.GetPageHeight(c.sheet, c.device).toInt(), c.height);
    }
}

TEST_F(EnvirementTest, PageLayoutsRefuseUnknownTypes) {
    // A type without a layout throws instead of giving zeros: on I_VIEWBLATT device 5 reads as 0,
    // device 6 is refused.
    EXPECT_THROW(env.GetPageWidth(D::I_GERAETEBLATT, D::I_ERSATZTEIL), std::out_of_range);
    EXPECT_THROW(env.GetPageWidth(D::I_VIEWBLATT, 6), std::out_of_range);
    EXPECT_THROW(env.GetPageWidth(D::I_DBA, 0), std::out_of_range);
    EXPECT_THROW(env.GetPageWidth(D::I_PRZU, 0), std::out_of_range);
}

TEST_F(EnvirementTest, VersionFromTheFirstRow) {
    RecordSet rows;
    rows.appendField("id", RecordSet::FieldType::Integer);
    rows.appendField("bez", RecordSet::FieldType::Text);
    // With fields but no rows there is no version to take, and the call reports that by returning
    // false.
    EXPECT_FALSE(env.setVersion(rows));
    rows.appendLoadedRow({9999, "2026.4"});
    rows.appendLoadedRow({9999, "ignored"});
    EXPECT_TRUE(env.setVersion(rows));
    EXPECT_EQ(env.getVersion(), "2026.4");
}

} // namespace
