#include "rating/common/BrineProperties.h"

#include <gtest/gtest.h>

using namespace rating;

namespace {

// The rating variants with given brine properties take them from the caller's record: every
// property from its own field (a record whose fields all differ, so that one read from its
// neighbour shows).
TEST(BrineStateOf, TakesEveryPropertyFromItsOwnField) {
    BrinePropertyRecord record{};
    record.Cp = 3.61;
    record.Eta = 2.7e-3;
    record.H = 1061.2;
    record.Lambda = 0.472;
    record.Ny = 2.58;
    record.Prandtl = 20.6;
    record.Rho = 1046.5;
    record.Conc = 30;
    record.ConcOther = 32.9f;
    record.t = 20;
    record.TFreeze = -17.1f;
    record.TBoil = 104.5f;
    const BrineState s = brineStateOf(record);
    EXPECT_EQ(s.cp, 3.61);
    EXPECT_EQ(s.eta, 2.7e-3);
    EXPECT_EQ(s.h, 1061.2);
    EXPECT_EQ(s.lambda, 0.472);
    EXPECT_EQ(s.ny, 2.58);
    EXPECT_EQ(s.prandtl, 20.6);
    EXPECT_EQ(s.rho, 1046.5);
    EXPECT_EQ(s.concOther, 32.9f);
    EXPECT_EQ(s.tFreeze, -17.1f);
    EXPECT_EQ(s.tBoil, 104.5f);
}

} // namespace
