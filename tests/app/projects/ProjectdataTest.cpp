/*
 * Checks how a position row is built, priced and shown in a project's table, together with the
 * constants that mark a row's state. PositionInput supplies a complete default position, a test
 * changes the few members its case needs, and add() passes them to data.addItem, after which
 * field() and text() read the current row back. The fixture's controller holds the currency,
 * language and unit settings, so a test sets these before the call whose result depends on them.
 * Rows pile up in data.Items within one test, and reading straight after add() works because the
 * new row becomes the current one. Money is compared as text with a decimal comma, so rounding and
 * formatting are tested along with the arithmetic.
 */
#include "ProjectFixture.h"

#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectMoney.h"

#include "model/UnitsTestSupport.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

namespace {

/// The parts of a position that the tests vary.
struct PositionInput {
    // Gross price of one piece. With the default of 100 and no discount, the margin in percent is
    // simply 100 minus the unit cost.
    double brutto = 100;
    int16_t anz = 1;
    QString rab = QStringLiteral("0");
    // The four tier costs and the stock cost all differ, so the resulting cost shows which one was
    // picked: 3 pieces giving 90,00 can only come from lg3.
    QString lg1 = QStringLiteral("10");
    QString lg2 = QStringLiteral("20");
    QString lg3 = QStringLiteral("30");
    QString lg5 = QStringLiteral("50");
    QString lager = QStringLiteral("5");
    bool stock = false;
    // Cost of the accessory lines for the whole position. It is added once and not multiplied by
    // the quantity.
    double varianteSumme = 0;
    QString varian;
    QString aPreise;
    QString gPreis = QStringLiteral("100");
    bool prokoNull = false;
    // The four tier flags below count only while hatVar is true.
    bool hatVar = false;
    bool hatVar1 = false, hatVar2 = false, hatVar3 = false, hatVar5 = false;
};

class ProjectdataTest : public ProjectTest {
protected:
    /// Adds the position and answers the caller's ProkoNull flag afterwards.
    bool add(const PositionInput& in) {
        // addItem can change the flag it is given, so it gets a local copy. The input stays const
        // and can be added again.
        bool prokoNull = in.prokoNull;
        // Many neighbouring arguments are strings, so two swapped ones would still compile. Keep
        // the order in step with addItem when its signature changes.
        data.addItem(1, QStringLiteral("Raum 1"), QStringLiteral("LKR 100"), in.varian, in.brutto, in.anz,
                     in.rab, Cls_ProjectDefinitions().I_ADDED, in.aPreise, in.gPreis, in.lg1, in.lg2, in.lg3,
                     in.lg5, in.lager, in.stock, in.varianteSumme, false, prokoNull, in.hatVar, in.hatVar1,
                     in.hatVar2, in.hatVar3, in.hatVar5);
        return prokoNull;
    }
    // Reads the current row. To look at an older position, a test has to name its row, as the
    // quantity edit test does.
    QVariant field(const char* name) const { return data.Items.value(QLatin1String(name)); }
    // A null field also turns into an empty string here, so tests that care about null ask
    // field(...).isNull() instead.
    QString text(const char* name) const { return field(name).toString(); }

    // The controller belongs to the base fixture, so it is constructed before data and destroyed
    // after it. GoogleTest makes a new fixture object for each test, which is why every test
    // starts with an empty table.
    Cls_Projectdata data{&controller};
};

TEST_F(ProjectdataTest, PositionsTableHasTheGridsFieldsInOrder) {
    const char* names[] = {"Position",        "Kuehlstelle",
                           "Geraetetyp",      "Varianten",
                           "BruttoVarianten", "BruttoStueck",
                           "Stueckzahl",      "BruttoGesamt",
                           "Rabatt",          "Netto",
                           "Status",          "ArtikelPreise",
                           "GeraetePreis",    "DB",
                           "ProKo",           "ProkoNull",
                           "ProKo_LG2",       "ProKo_LG3",
                           "ProKo_LG5",       "ProKo_LAGER",
                           "Lager",           "Manuell",
                           "ProKo_LG1",       "hat_VAR_Proko",
                           "hat_VAR_Proko1",  "hat_VAR_Proko2",
                           "hat_VAR_Proko3",  "hat_VAR_Proko5",
                           "ArtikelNr",       "Produktlinie",
                           "Linie",           "Leistung",
                           "Drehzahl",        "Betriebspunkt"};
    // An assertion that stops the test, because the loop below indexes 34 fields and would run
    // past the end of a shorter table.
    ASSERT_EQ(data.Items.fieldCount(), 34);
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(data.Items.field(i).name, QLatin1String(names[i])) << i;
    EXPECT_EQ(data.Items.recordCount(), 0);
    EXPECT_EQ(data.Maxlines, 1);
    EXPECT_EQ(data.projectID, 0);
    EXPECT_EQ(data.getWaehrungsFaktor(), 0);
}

// Capacity and speed are judged separately: zero, negative, NaN, infinite or absent values are
// stored as null, while a valid partner value is still kept.
TEST_F(ProjectdataTest, OnlyAPositiveOperatingPointIsKept) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::optional<double> kW, rpm;
        bool kWKept, rpmKept;
    } cases[] = {
        {8.99, 1380, true, true},         {0, 1380, false, true},   {8.99, 0, true, false},
        {-1, -900, false, false},         {nan, inf, false, false}, {inf, nan, false, false},
        {std::nullopt, 940, false, true},
    };
    for (const auto& c : cases) {
        // The -99 only labels an absent value in the failure message and is never passed to the
        // code under test.
        SCOPED_TRACE(::testing::Message()
                     << c.kW.value_or(-99) << " kW, " << c.rpm.value_or(-99) << " min-1");
        // setBetriebspunkt writes into the current row, so each case adds a fresh one. Otherwise a
        // value kept by the previous case could hide a missing null.
        add({});
        data.setBetriebspunkt(c.kW, c.rpm);
        EXPECT_EQ(field("Leistung").isNull(), !c.kWKept);
        EXPECT_EQ(field("Drehzahl").isNull(), !c.rpmKept);
        // Dereferencing the optional is valid only for a kept value; the case with std::nullopt
        // has kWKept false and skips this.
        if (c.kWKept) {
            EXPECT_DOUBLE_EQ(field("Leistung").toDouble(), *c.kW);
        }
        if (c.rpmKept) {
            EXPECT_DOUBLE_EQ(field("Drehzahl").toDouble(), *c.rpm);
        }
        // The shown text names only what was kept.
        EXPECT_EQ(text("Betriebspunkt").contains(QStringLiteral("kW")), c.kWKept)
            << qPrintable(text("Betriebspunkt"));
        EXPECT_EQ(text("Betriebspunkt").isEmpty(), !c.kWKept && !c.rpmKept);
    }
}

// The operating point stands in the user's unit system: a US capacity in Btu/h, never the kW
// figure under a US label.
TEST_F(ProjectdataTest, OperatingPointFollowsTheUnitSystem) {
    // The conversion rows must be loaded before a unit system is selected and an operating point
    // is formatted.
    controller.Envirement().setRstUnitData(standardUnitRows());
    const struct {
        int16_t system;
        const char* number; // the capacity without separators
        const char* unit;
    } cases[] = {
        {1, "899", "kW"},     // 8.99 kW
        {2, "30675", "BTUH"}, // 8.99 kW x 3412.14 = 30 675 Btu/h
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // The text is stored in the row by setBetriebspunkt, so the unit system has to be chosen
        // before that call.
        controller.Envirement().setUnitsystemID(c.system);
        add({});
        data.setBetriebspunkt(8.99, 1380);
        const QString shown = text("Betriebspunkt");
        // A number and its unit are held together by a no-break space.
        const QRegularExpression blank(QStringLiteral("[ \\x{00A0}]"));
        // Cuts at the first ordinary or no-break space, so "8,99 kW" yields "8,99" as section 0
        // and "kW" as section 1.
        const QString capacity = shown.section(blank, 0, 0);
        QString digits = capacity;
        // Dropping everything but digits makes the check independent of the separators: 8,99
        // becomes 899.
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        EXPECT_EQ(digits, QLatin1String(c.number)) << qPrintable(shown);
        EXPECT_EQ(shown.section(blank, 1, 1), QLatin1String(c.unit)) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(QStringLiteral("1380"))) << qPrintable(shown);
        // The stored value stays in SI whatever is shown.
        EXPECT_DOUBLE_EQ(field("Leistung").toDouble(), 8.99);
    }
}

// One piece costs LG1, two cost LG2, three and four LG3, five or more LG5, and a stock unit costs
// LAGER at any quantity. The margin is (net - cost) / net: three pieces give (300 - 90) / 300 = 70
// %. With no pieces the net amount is zero and the margin is given as 0, and only a unit that is
// not from stock gets the "X".
TEST_F(ProjectdataTest, CostTierFollowsQuantityAndStock) {
    struct Case {
        const char* name;
        int16_t anz;
        bool stock;
        const char* proko;
        const char* prokoNull;
        const char* db;
    };
    // Costs per piece: LG1 10, LG2 20, LG3 30, LG5 50, stock 5; gross 100 per piece, no discount.
    const Case cases[] = {
        {"one piece takes LG1", 1, false, "10,00", "", "90"},
        {"two pieces take LG2", 2, false, "40,00", "", "80"},
        {"three pieces take LG3", 3, false, "90,00", "", "70"},
        {"four pieces take LG3", 4, false, "120,00", "", "70"},
        {"five pieces take LG5", 5, false, "250,00", "", "50"},
        {"seven pieces take LG5", 7, false, "350,00", "", "50"},
        {"a stock unit takes LAGER", 7, true, "35,00", "", "95"},
        {"a stock unit of one piece takes LAGER", 1, true, "5,00", "", "95"},
        {"no pieces cost nothing and are marked", 0, false, "0,00", "X", "0"},
        {"no pieces of a stock unit have a cost figure", 0, true, "0,00", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PositionInput in;
        in.anz = c.anz;
        in.stock = c.stock;
        add(in);
        EXPECT_EQ(text("ProKo"), QLatin1String(c.proko));
        EXPECT_EQ(text("ProkoNull"), QLatin1String(c.prokoNull));
        EXPECT_EQ(text("DB"), QLatin1String(c.db));
    }
}

// A quantity of zero clears the totals but leaves the unit price, so the price is still there for
// a later quantity edit.
TEST_F(ProjectdataTest, QuantityZeroGivesZeroTotals) {
    PositionInput in;
    in.anz = 0;
    add(in);
    EXPECT_EQ(text("BruttoGesamt"), "0,00");
    EXPECT_EQ(text("Netto"), "0,00");
    EXPECT_EQ(text("BruttoStueck"), "100,00");
}

// A position's totals are computed from the unit price in double and rounded once to cents:
// large prices times quantities keep every cent (in single precision 3 x 33 333,33 gave 99 999,98).
TEST_F(ProjectdataTest, TotalsKeepEveryCentOfLargeAmounts) {
    // Worked case: 50 x 18999.95 = 949997.50, and 10 % off leaves 854997.75. The quantity 32767 is
    // the largest an int16_t holds, so the product must not be formed in that type.
    const struct {
        double brutto;
        int16_t anz;
        // The discount is text with a decimal comma, as addItem expects it, hence "2,5" and not
        // 2.5.
        const char* rab;
        const char* unit;
        const char* gross;
        const char* net;
    } cases[] = {
        {33333.33, 3, "0", "33333,33", "99999,99", "99999,99"},
        {18999.95, 50, "0", "18999,95", "949997,50", "949997,50"},
        {18999.95, 50, "10", "18999,95", "949997,50", "854997,75"},
        {0.01, 32767, "0", "0,01", "327,67", "327,67"},
        {123456.78, 1000, "0", "123456,78", "123456780,00", "123456780,00"},
        {1234567.89, 7, "2,5", "1234567,89", "8641975,23", "8425925,85"},
        {0.07, 3, "33,33", "0,07", "0,21", "0,14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.anz << " x " << c.brutto << ", " << c.rab << " %");
        PositionInput in;
        in.brutto = c.brutto;
        in.anz = c.anz;
        in.rab = QString::fromLatin1(c.rab);
        add(in);
        EXPECT_EQ(text("BruttoStueck"), c.unit);
        EXPECT_EQ(text("BruttoGesamt"), c.gross);
        EXPECT_EQ(text("Netto"), c.net);
    }
}

TEST_F(ProjectdataTest, MarginRoundsHalvesToEven) {
    struct Case {
        const char* lg1;
        const char* rab;
        const char* db;
    };
    // Gross 200, one piece.
    const Case cases[] = {
        {"175", "0", "12"},  // 12.5 %
        {"125", "0", "38"},  // 37.5 %
        {"250", "0", "-25"}, // the cost above the net amount
        {"100", "100", "0"}, // no net amount
        {"0,5", "0", "100"}, // 99.75 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lg1);
        PositionInput in;
        in.brutto = 200;
        in.lg1 = QLatin1String(c.lg1);
        in.rab = QLatin1String(c.rab);
        add(in);
        EXPECT_EQ(text("DB"), QLatin1String(c.db));
    }
}

// The factor multiplies the tier cost but not the accessory sum: 2 x 20 x 2 + 7.50 = 87.50. It is
// left out only when the currency is Euro and was also chosen on the price page, which gives 2 x
// 20 + 7.50 = 47.50.
TEST_F(ProjectdataTest, CostFollowsTheEuroRule) {
    struct Case {
        const char* name;
        const char* currency;
        const char* factor;
        bool chosen;
        const char* proko;
    };
    // Two pieces at LG2 20 plus 7,50 of accessory lines.
    const Case cases[] = {
        {"Euro is not converted", "Euro", "2", true, "47,50"},
        {"another currency is", "Dollar", "2", true, "87,50"},
        {"Euro not chosen on the price page is", "Euro", "2", false, "87,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cost is computed while the position is added, so the currency has to be set first.
        useCurrency(QLatin1String(c.currency), QLatin1String(c.factor), c.chosen);
        PositionInput in;
        in.anz = 2;
        in.varianteSumme = 7.5;
        add(in);
        EXPECT_EQ(text("ProKo"), QLatin1String(c.proko));
    }
}

// positionCost works out the cost of the current row for a new quantity and accessory sum. It
// applies the same tiers and the same conversion as addItem.
TEST_F(ProjectdataTest, QuantityEditCostFollowsTheEuroRuleToo) {
    useCurrency(QStringLiteral("Euro"), QStringLiteral("2"), true);
    add(PositionInput{});
    // A later quantity of 5 takes LG5, unconverted under the Euro rule.
    EXPECT_DOUBLE_EQ(data.positionCost(5, 1.0), 251.0);
    // The row is not added again, yet the result changes from 5 x 50 + 1 = 251 to 5 x 50 x 2 + 1 =
    // 501. The currency is therefore taken at the time of the call.
    useCurrency(QStringLiteral("Dollar"), QStringLiteral("2"), true);
    EXPECT_DOUBLE_EQ(data.positionCost(5, 1.0), 501.0);

    // A grid edit names its row; the cursor may stand elsewhere.
    PositionInput stock;
    stock.stock = true;
    add(stock);
    // The stock position is now current, so the first row's number is fetched to address the other
    // one.
    const int first = data.Items.visibleRows()[0];
    // Starts as true so that the check below proves the call really writes false.
    bool missing = true;
    // The named row is not from stock: 2 x 20 x 2 = 80. Had the current stock row been used, the
    // result would be 2 x 5 x 2 = 20.
    EXPECT_DOUBLE_EQ(data.positionCostOfRow(first, 2, 0, &missing), 80.0);
    EXPECT_FALSE(missing);
    EXPECT_DOUBLE_EQ(data.positionCost(2, 0), 20.0); // the stock position, current
    // Only two rows exist, so an unknown row number has to throw instead of giving the cost of
    // some other row.
    EXPECT_THROW(data.positionCostOfRow(7, 2, 0), ProjectDataError);
}

// A null cost text means the figure is unknown, which is allowed, unlike a text that is no number.
// Three pieces need LG3, so the row is marked and its cost holds only the accessory sum of 12,25.
TEST_F(ProjectdataTest, MissingCostFigureMarksThePosition) {
    PositionInput in;
    in.lg3 = QString();
    in.anz = 3;
    in.varianteSumme = 12.25;
    add(in);
    EXPECT_TRUE(field("ProKo_LG3").isNull());
    EXPECT_EQ(text("ProkoNull"), "X");
    EXPECT_EQ(text("ProKo"), "12,25");
}

TEST_F(ProjectdataTest, VariantFlagsDecideTheMarkerByQuantity) {
    struct Case {
        int16_t anz;
        bool hat1, hat2, hat3, hat5;
        bool callerFlag;
        bool expected;
    };
    // The first two rows are opposites: with 2 pieces only hat2 counts, whatever the other three
    // flags say. Likewise 4 pieces look at hat3 and 6 pieces at hat5.
    const Case cases[] = {
        {2, true, false, true, true, false, true}, // the figure for 2 pieces is missing
        {2, false, true, false, false, false, false},
        {4, true, true, false, true, false, true},
        {6, true, true, true, false, false, true},
        {1, true, true, true, true, true, true}, // a caller's true stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anz);
        PositionInput in;
        in.anz = c.anz;
        // The caller's flag can only be strengthened: addItem may turn false into true but does
        // not reset a true.
        in.prokoNull = c.callerFlag;
        in.hatVar = true;
        in.hatVar1 = c.hat1;
        in.hatVar2 = c.hat2;
        in.hatVar3 = c.hat3;
        in.hatVar5 = c.hat5;
        EXPECT_EQ(add(in), c.expected);
        EXPECT_EQ(text("ProkoNull"), c.expected ? "X" : "");
        EXPECT_EQ(field("hat_VAR_Proko").toBool(), true);
        EXPECT_EQ(field("hat_VAR_Proko2").toBool(), c.hat2);
    }
    // Without variant cost figures the flags are not asked.
    PositionInput in;
    // hatVar and the tier flags are all false here. The position has its LG2 cost, so nothing is
    // marked.
    in.anz = 2;
    EXPECT_FALSE(add(in));
}

// The basic unit is put in front of the accessory names and its price in front of their prices, so
// line n of one text belongs to line n of the other.
TEST_F(ProjectdataTest, TextsOfVariantsAndPrices) {
    PositionInput plain;
    add(plain);
    EXPECT_EQ(text("Varianten"), QString::fromUtf8("Grundgerät"));
    EXPECT_EQ(text("ArtikelPreise"), "100,00");

    PositionInput lines;
    lines.varian = QStringLiteral("Abtauung\nLüfter");
    lines.aPreise = QStringLiteral("12,00\n7,50");
    lines.gPreis = QStringLiteral("80,5");
    add(lines);
    EXPECT_EQ(text("Varianten"), QString::fromUtf8("Grundgerät\nAbtauung\nLüfter"));
    EXPECT_EQ(text("ArtikelPreise"), "80,50\n12,00\n7,50");
    EXPECT_EQ(text("GeraetePreis"), "80,50");
    EXPECT_TRUE(field("BruttoVarianten").isNull());

    // The language is switched before the row is added, because the name of the basic unit is
    // stored as finished text.
    controller.i_spracheflag = 2;
    add(plain);
    EXPECT_EQ(text("Varianten"), "Basic unit");
}

TEST_F(ProjectdataTest, MoneyTextsUseTheLocaleWithoutGrouping) {
    PositionInput in;
    // 1234.5 is exact in float too, so the suffix brings no rounding error into the expected
    // totals.
    in.brutto = 1234.5f;
    in.anz = 2;
    in.rab = QStringLiteral("12,5");
    in.gPreis = QStringLiteral("1.234,50"); // grouped as the user may type it
    // The dot groups thousands, so this means one thousand and not 1.0.
    in.lg1 = QStringLiteral("1.000");
    add(in);
    EXPECT_EQ(text("BruttoStueck"), "1234,50");
    EXPECT_EQ(text("BruttoGesamt"), "2469,00");
    EXPECT_EQ(text("Rabatt"), "12,50");
    EXPECT_EQ(text("Netto"), "2160,38"); // 2160.375 rounds away from zero
    EXPECT_EQ(text("GeraetePreis"), "1234,50");
    EXPECT_EQ(text("ProKo_LG1"), "1000,00");
    EXPECT_EQ(field("Stueckzahl").toInt(), 2);
    EXPECT_EQ(field("Status").toInt(), 2);
    EXPECT_EQ(field("Position").toInt(), 1);
    EXPECT_EQ(text("Kuehlstelle"), "Raum 1");
    EXPECT_EQ(text("Geraetetyp"), "LKR 100");
}

TEST_F(ProjectdataTest, BadNumberTextAddsNoRow) {
    // "1.2345" fails because four digits after a grouping dot form no valid group. An empty
    // discount is an error too and is not read as 0.
    const char* bad[] = {"zehn", "1.2345", ""};
    for (const char* discount : bad) {
        SCOPED_TRACE(discount);
        PositionInput in;
        in.rab = QLatin1String(discount);
        EXPECT_THROW(add(in), ProjectDataError);
        // The same table serves the whole loop, so a count of 0 shows that no earlier failure left
        // a partly filled row either.
        EXPECT_EQ(data.Items.recordCount(), 0);
    }
    PositionInput in;
    in.lg5 = QStringLiteral("n/a");
    EXPECT_THROW(add(in), ProjectDataError);
    EXPECT_EQ(data.Items.recordCount(), 0);
}

// The message of a money text that is no number names the field it was meant for, so that the
// user finds which figure to correct.
TEST_F(ProjectdataTest, BadNumberTextNamesItsField) {
    const struct {
        const char* field;
        // A pointer to member lets one loop spoil a different text each time while the others keep
        // their valid defaults.
        QString PositionInput::*text;
    } cases[] = {
        {"Rabatt", &PositionInput::rab},        {"GeraetePreis", &PositionInput::gPreis},
        {"ProKo_LG1", &PositionInput::lg1},     {"ProKo_LG2", &PositionInput::lg2},
        {"ProKo_LG3", &PositionInput::lg3},     {"ProKo_LG5", &PositionInput::lg5},
        {"ProKo_LAGER", &PositionInput::lager},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        PositionInput in;
        in.*c.text = QStringLiteral("n/a");
        try {
            add(in);
            // Reached only if add() did not throw. It records the failure and lets the remaining
            // fields be tested.
            ADD_FAILURE() << "no error";
        } catch (const ProjectDataError& error) {
            EXPECT_EQ(error.message(), QLatin1String(c.field) + QStringLiteral(": \"n/a\""));
        }
        EXPECT_EQ(data.Items.recordCount(), 0);
    }
}

// The row states and the context values are two separate series that both start at 0, so the
// numbers alone don't tell them apart. I_ADDED = 2 is also what the Status column holds after
// add().
TEST(ProjectDefinitionsTest, ConstantsOnConstruction) {
    const Cls_ProjectDefinitions d;
    EXPECT_EQ(d.I_UNMODIFIED, 0);
    EXPECT_EQ(d.I_MODIFIED, 1);
    EXPECT_EQ(d.I_ADDED, 2);
    EXPECT_EQ(d.I_DELETED, 3);
    EXPECT_EQ(d.I_CONTEXT_NEW, 0);
    EXPECT_EQ(d.I_CONTEXT_DUP, 1);
    EXPECT_EQ(d.LastPosPr, 0);
}

} // namespace
