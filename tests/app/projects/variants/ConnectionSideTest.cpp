// The connection side of a unit from its tube pattern.

#include "selection/variants/ConnectionSide.h"
#include "core/db/RecordSet.h"

#include <gtest/gtest.h>

namespace {

// The new record stays current after its values are set, so the caller can pass the result
// straight on. The x column is a Variant, which lets a test store text there as well as a number
// or null.
RecordSet row(const QVariant& rr, const QVariant& rl, const QVariant& x) {
    RecordSet rst;
    rst.appendField("RR", RecordSet::FieldType::Double);
    rst.appendField("RL", RecordSet::FieldType::Double);
    rst.appendField("x", RecordSet::FieldType::Variant);
    rst.addNew();
    rst.setValue("RR", rr);
    rst.setValue("RL", rl);
    rst.setValue("x", x);
    return rst;
}

// The side follows the parity of RR * RL / x after rounding: odd gives both sides, even gives one.
// The halves matter: 4 * 10 / 16 = 2.5 and 3 * 7 / 2 = 10.5 would become the odd 3 and 11 if
// halves went up, and the side would flip.
TEST(ConnectionSide, TubesPerCircuitRoundedHalfToEven) {
    struct Case {
        double rr, rl, x;
        int16_t side;
    } const cases[] = {
        {4, 10, 8, I_TxtBeidseitig}, // 5
        {4, 10, 16, I_TxtEinseitig}, // 2.5 -> 2
        {4, 10, 10, I_TxtEinseitig}, // 4
        {3, 7, 2, I_TxtEinseitig},   // 10.5 -> 10
        {3, 7, 6, I_TxtEinseitig},   // 3.5 -> 4
        {3, 5, 1, I_TxtBeidseitig},  // 15
    };
    for (const Case& c : cases) {
        const auto side = getAnschlussSeite(row(c.rr, c.rl, c.x));
        ASSERT_TRUE(side.has_value()) << c.rr << " " << c.rl << " " << c.x;
        EXPECT_EQ(*side, c.side) << c.rr << " " << c.rl << " " << c.x;
    }
    // The quotient itself is returned unrounded.
    EXPECT_DOUBLE_EQ(getRohreJeStrang(3, 7, 2), 10.5);
}

TEST(ConnectionSide, MissingOrZeroCircuitsCannotBeTold) {
    EXPECT_FALSE(getAnschlussSeite(row(4, 10, 0)).has_value());
    EXPECT_FALSE(getAnschlussSeite(row(4, 10, QVariant())).has_value());
    EXPECT_FALSE(getAnschlussSeite(row(QVariant(), 10, 8)).has_value());
    EXPECT_FALSE(getAnschlussSeite(row(4, 10, "viele")).has_value());
    // One step past the single row leaves no current record to read.
    RecordSet past = row(4, 10, 8);
    past.moveNext();
    EXPECT_FALSE(getAnschlussSeite(past).has_value());
}

} // namespace
