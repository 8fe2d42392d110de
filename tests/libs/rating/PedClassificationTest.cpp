#include "rating/common/PedClassification.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rating;

namespace {

struct ClassifyCase {
    const char* name;
    int16_t brine;
    int16_t refrigerant;
    int16_t mode;
    float DN, PS, L, V;
    bool result;
    uint8_t piping;   // expected when result, else must stay at the preset
    int16_t category; // expected when result, else must stay at the preset
    int16_t error;
};

TEST(PedClassify, ModesTablesAndErrors) {
    const ClassifyCase cases[] = {
        {"group-1 brine, DN 25 is below the table", 30, 0, 3, 25, 16, 0, 0, true, 1, 0, 0},
        {"group-1 brine, DN 26 gives P 416", 30, 0, 3, 26, 16, 0, 0, true, 1, 0, 0},
        {"group-1 brine, DN 126 gives P 2016", 30, 0, 3, 126, 16, 0, 0, true, 1, 2, 0},
        {"group-2 brine uses table 2 (DN <= 200)", 1, 0, 3, 126, 16, 0, 0, true, 1, 0, 0},
        {"group-1 brine, DN 250 PS 30", 30, 0, 3, 250, 30, 0, 0, true, 1, 2, 0},
        {"group-0 brine takes the group-2 table", 33, 0, 3, 250, 30, 0, 0, true, 1, 1, 0},
        {"brine vessel, group 2, large", 1, 0, 4, 0, 20, 0, 600, true, 0, 1, 0},
        {"brine vessel, group 1", 30, 0, 4, 0, 20, 0, 600, true, 0, 2, 0},
        {"refrigerant piping, group 1 (R717)", 0, 717, 1, 30, 32, 0, 0, true, 1, 1, 0},
        {"refrigerant piping, group 2 (R404A), DN <= 32", 0, 4041, 1, 10, 32, 0, 0, true, 1, 0, 0},
        {"refrigerant piping, group 2, DN 50", 0, 4041, 1, 50, 32, 0, 0, true, 1, 1, 0},
        {"mode 2, the pipe stays piping", 0, 717, 2, 30, 32, 1000, 5, true, 1, 1, 0},
        {"mode 2, a long pipe counts as a vessel", 0, 717, 2, 30, 32, 100000, 5, true, 0, 2, 0},
        {"brine type 0", 0, 0, 3, 126, 16, 0, 0, false, 7, 9, 100},
        {"refrigerant 0", 0, 0, 1, 30, 32, 0, 0, false, 7, 9, 101},
        {"unknown mode", 30, 717, 7, 30, 32, 1, 1, false, 7, 9, 102},
        {"no diameter", 0, 717, 1, 0, 32, 0, 0, false, 7, 9, 103},
        {"diameter not a number", 0, 717, 1, NAN, 32, 0, 0, false, 7, 9, 103},
        {"no pressure", 30, 0, 4, 0, 0, 0, 5, false, 7, 9, 104},
        {"mode 2 without length", 0, 717, 2, 30, 32, 0, 5, false, 7, 9, 105},
        {"mode 2 without volume", 0, 717, 2, 30, 32, 10, 0, false, 7, 9, 106},
        {"vessel without volume", 30, 0, 4, 0, 16, 0, 0, false, 7, 9, 106},
    };
    for (const ClassifyCase& c : cases) {
        uint8_t piping = 7;
        int16_t category = 9;
        int16_t error = -1;
        EXPECT_EQ(
            PedClassify(c.brine, c.refrigerant, c.mode, c.DN, c.PS, c.L, c.V, &piping, &category, &error),
            c.result)
            << c.name;
        EXPECT_EQ(piping, c.piping) << c.name;
        EXPECT_EQ(category, c.category) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(PedClassTables, LimitsAreStrict) {
    EXPECT_EQ(PedClassTab8(4.0f, 1000), 3);
    EXPECT_EQ(PedClassTab8(4.1f, 1000), 4);
    EXPECT_EQ(PedClassTab7(25, 1), 0);
    EXPECT_EQ(PedClassTab7(26, 1), 1);
    EXPECT_EQ(PedClassTab7(300, 0.5), 3);
    EXPECT_EQ(PedClassTab5(600, 0.5), 2);
    EXPECT_EQ(PedClassTab5(600, 1), 0); // the one point neither volume branch covers
    EXPECT_EQ(PedClassTab5(600, 2), 3);
    EXPECT_EQ(PedClassTab6(1001, 10), 1);
    EXPECT_EQ(PedClassTab4(40, 300), 3);
    EXPECT_EQ(PedClassTab4(20, 300), 3); // P 6000 above 5000 with DN above 250
    EXPECT_EQ(PedClassTab3(0.5f, 400), 0);
    EXPECT_EQ(PedClassTab3(5, 400), 3);
    EXPECT_TRUE(PedCompare(2, 2));
    EXPECT_FALSE(PedCompare(3, 2));
}

TEST(PedClassTables, GasPipingOfGroupTwoOnItsLines) {
    // Piping of group-2 gases (Directive 2014/68/EU, Annex II, table 7): no category up to
    // DN 32 or PS·DN 1000, I up to PS·DN 3500, II up to 5000 and beyond it up to DN 250, III
    // above; over 35 bar by the diameter alone. Each line belongs to the lower category.
    const struct {
        float PS, DN;
        int16_t category;
    } cases[] = {
        {35, 32, 0},
        {10, 100, 0},
        {10.5f, 100, 1},
        {35, 100, 1},
        {35, 101, 2},
        {25, 200, 2},
        {25, 201, 2},
        {20, 250, 2},
        {20.5f, 250, 2},
        {16, 312.5f, 2},
        {16.5f, 312.5f, 3},
        {40, 100, 1},
        {40, 101, 2},
        {40, 250, 2},
        {40, 251, 3},
        // up to 0.5 bar no category, however wide the pipe
        {0.5f, 2500, 0},
        {0.6f, 2500, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PedClassTab4(c.PS, c.DN), c.category) << "PS " << c.PS << " DN " << c.DN;
}

TEST(PedClassTables, EachLineHoldsOnBothSides) {
    // Directive 2014/68/EU, Annex II: piping of group-1 liquids (table 8: categories from PS·DN
    // 2000 over DN 25, by PS 10 and 500 bar), of group-2 liquids (table 9: from DN 200, PS 10 bar
    // and PS·DN 5000, by PS 500 bar) and of group-1 gases (table 6: from DN 25 and PS 0.5 bar;
    // I up to DN 100 and PS·DN 1000, II up to DN 350 and PS·DN 3500, III beyond). A value on a
    // line belongs to the lower category.
    const struct {
        int16_t (*table)(float, float);
        const char* name;
        float PS, DN;
        int16_t category;
    } cases[] = {
        {PedClassTab1, "liquids 1", 16, 125, 0},    {PedClassTab1, "liquids 1", 16, 126, 2},
        {PedClassTab1, "liquids 1", 10, 200, 0},    {PedClassTab1, "liquids 1", 10, 201, 1},
        {PedClassTab1, "liquids 1", 500, 26, 2},    {PedClassTab1, "liquids 1", 501, 26, 3},
        {PedClassTab1, "liquids 1", 501, 25, 0},    {PedClassTab2, "liquids 2", 26, 200, 0},
        {PedClassTab2, "liquids 2", 26, 201, 1},    {PedClassTab2, "liquids 2", 10, 600, 0},
        {PedClassTab2, "liquids 2", 10.5f, 600, 1}, {PedClassTab2, "liquids 2", 24.8f, 201, 0},
        {PedClassTab2, "liquids 2", 25, 201, 1},    {PedClassTab2, "liquids 2", 500, 201, 1},
        {PedClassTab2, "liquids 2", 501, 201, 2},   {PedClassTab3, "gases 1", 16, 25, 0},
        {PedClassTab3, "gases 1", 16, 26, 1},       {PedClassTab3, "gases 1", 5, 100, 1},
        {PedClassTab3, "gases 1", 10, 100, 1},      {PedClassTab3, "gases 1", 10.5f, 100, 2},
        {PedClassTab3, "gases 1", 16, 101, 2},      {PedClassTab3, "gases 1", 34, 101, 2},
        {PedClassTab3, "gases 1", 35, 101, 3},      {PedClassTab3, "gases 1", 10, 350, 2},
        {PedClassTab3, "gases 1", 10, 351, 3},      {PedClassTab3, "gases 1", 0.5f, 400, 0},
        {PedClassTab3, "gases 1", 0.6f, 400, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.table(c.PS, c.DN), c.category) << c.name << ": PS " << c.PS << " DN " << c.DN;
}

TEST(PedClassTables, VesselLinesHoldOnBothSides) {
    // Directive 2014/68/EU, Annex II: vessels of group-1 gases (table 1: PS·V 25, 50, 200 and
    // 1000 bar·L; below one litre PS 200 and 1000 bar), of group-2 gases (table 2: PS·V 50, 200,
    // 1000 and 3000 bar·L, category IV only above 4 bar; below one litre PS 1000 and 3000 bar),
    // of group-1 liquids (table 3: PS·V 200 bar·L, PS 10 and 500 bar; below one litre PS 500 bar)
    // and of group-2 liquids (table 4: over 10 litres PS 10 bar and PS·V 10000 bar·L, PS 500
    // bar; up to 10 litres PS 1000 bar). A value on a line belongs to the lower category.
    const struct {
        int16_t (*table)(float, double);
        const char* name;
        float PS;
        double V;
        int16_t category;
    } cases[] = {
        {PedClassTab7, "gases 1", 200, 0.5, 0},    {PedClassTab7, "gases 1", 201, 0.5, 3},
        {PedClassTab7, "gases 1", 1000, 0.5, 3},   {PedClassTab7, "gases 1", 1001, 0.5, 4},
        {PedClassTab7, "gases 1", 100, 0.99, 0},   {PedClassTab7, "gases 1", 100, 1.01, 2},
        {PedClassTab7, "gases 1", 5, 10, 1},       {PedClassTab7, "gases 1", 5.1f, 10, 2},
        {PedClassTab7, "gases 1", 20, 10, 2},      {PedClassTab7, "gases 1", 20.1f, 10, 3},
        {PedClassTab7, "gases 1", 100, 10, 3},     {PedClassTab7, "gases 1", 101, 10, 4},
        {PedClassTab7, "gases 1", 0.5f, 100, 0},   {PedClassTab7, "gases 1", 0.6f, 100, 2},
        {PedClassTab8, "gases 2", 1000, 0.5, 0},   {PedClassTab8, "gases 2", 1001, 0.5, 3},
        {PedClassTab8, "gases 2", 3000, 0.5, 3},   {PedClassTab8, "gases 2", 3001, 0.5, 4},
        {PedClassTab8, "gases 2", 1500, 0.99, 3},  {PedClassTab8, "gases 2", 40, 1.01, 0},
        {PedClassTab8, "gases 2", 5, 10, 0},       {PedClassTab8, "gases 2", 5.1f, 10, 1},
        {PedClassTab8, "gases 2", 20, 10, 1},      {PedClassTab8, "gases 2", 20.1f, 10, 2},
        {PedClassTab8, "gases 2", 100, 10, 2},     {PedClassTab8, "gases 2", 101, 10, 3},
        {PedClassTab8, "gases 2", 300, 10, 3},     {PedClassTab8, "gases 2", 301, 10, 4},
        {PedClassTab8, "gases 2", 0.5f, 200, 0},   {PedClassTab8, "gases 2", 0.6f, 200, 1},
        {PedClassTab5, "liquids 1", 500, 0.5, 0},  {PedClassTab5, "liquids 1", 501, 0.5, 2},
        {PedClassTab5, "liquids 1", 10, 20, 0},    {PedClassTab5, "liquids 1", 10, 20.5, 1},
        {PedClassTab5, "liquids 1", 10.5f, 20, 2}, {PedClassTab5, "liquids 1", 500, 2, 2},
        {PedClassTab5, "liquids 1", 501, 2, 3},    {PedClassTab6, "liquids 2", 1000, 10, 0},
        {PedClassTab6, "liquids 2", 1001, 5, 1},   {PedClassTab6, "liquids 2", 1000, 10.5, 2},
        {PedClassTab6, "liquids 2", 10, 2000, 0},  {PedClassTab6, "liquids 2", 10.5f, 2000, 1},
        {PedClassTab6, "liquids 2", 100, 100, 0},  {PedClassTab6, "liquids 2", 100, 100.5, 1},
        {PedClassTab6, "liquids 2", 500, 30, 1},   {PedClassTab6, "liquids 2", 501, 30, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.table(c.PS, c.V), c.category) << c.name << ": PS " << c.PS << " V " << c.V;
}

TEST(PedClassify, PipeOrVesselOfAGroupTwoRefrigerant) {
    // R404A belongs to group 2: piping by the gas table of group 2, the vessel by the vessel
    // table of group 2. DN 50 over 10 m holds 19.6 litres: as a vessel PS·V 628 bar·L (II)
    // is above the piping's PS·DN 1600 (I), so the given volume decides (PS·V 1280: III).
    uint8_t piping = 7;
    int16_t category = 9, error = -1;
    ASSERT_TRUE(
        PedClassify(0, 4041, kPedRefrigerantPipingOrVessel, 50, 32, 10000, 40, &piping, &category, &error));
    EXPECT_EQ(piping, 0);
    EXPECT_EQ(category, 3);
    // Over one metre the pipe holds 1.96 litres (PS·V 63, I): no more than the piping's I.
    ASSERT_TRUE(
        PedClassify(0, 4041, kPedRefrigerantPipingOrVessel, 50, 32, 1000, 40, &piping, &category, &error));
    EXPECT_EQ(piping, 1);
    EXPECT_EQ(category, 1);
    EXPECT_EQ(error, 0);
}

TEST(PedGroups, BrinesAndRefrigerants) {
    const struct {
        int16_t number;
        int16_t brineGroup;
        int16_t refrigerantGroup;
    } cases[] = {
        {1, 2, 101},    {30, 1, 2},     {33, 0, 101},   {43, 2, 101},   {717, 100, 1},  {134, 100, 2},
        {4041, 100, 2}, {4061, 100, 1}, {5040, 2, 101}, {6021, 0, 101}, {6030, 1, 101}, {999, 100, 101},
        {290, 100, 1},  {744, 100, 2},  {101, 1, 101},  {5082, 100, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PedFluidGroup(c.number), c.brineGroup) << c.number;
        EXPECT_EQ(PedRefrigerantGroup(c.number), c.refrigerantGroup) << c.number;
    }
}

TEST(PedGroups, EveryRangeAtBothEnds) {
    // Refrigerants: group 1 the flammable and toxic ones (R32, R40/R41, methane, R142b/R143a,
    // R152a, R160, ethane, propane, the butanes, ammonia, sulphur dioxide, R1130, ethylene,
    // propylene and the flammable blends R406A, R411A/B, R412A, R413A, isobutane, isopentane),
    // group 2 the rest of the list; anything else is refused with 101. Brine types by the
    // brine library's numbers; anything unlisted is refused with 100.
    const struct {
        int16_t number;
        int16_t refrigerantGroup;
    } refrigerants[] = {
        {10, 101},  {11, 2},     {14, 2},     {15, 101},  {21, 101},   {22, 2},     {23, 2},   {24, 101},
        {30, 2},    {31, 101},   {32, 1},     {33, 101},  {40, 1},     {41, 1},     {42, 101}, {50, 1},
        {112, 101}, {113, 2},    {116, 2},    {117, 101}, {122, 101},  {123, 2},    {125, 2},  {126, 101},
        {141, 2},   {142, 1},    {143, 1},    {144, 101}, {152, 1},    {160, 1},    {170, 1},  {218, 2},
        {227, 2},   {318, 2},    {500, 2},    {503, 2},   {504, 101},  {507, 2},    {509, 2},  {600, 1},
        {601, 1},   {602, 101},  {717, 1},    {718, 2},   {729, 2},    {764, 1},    {1130, 1}, {1150, 1},
        {1221, 2},  {1270, 1},   {1321, 2},   {2361, 2},  {2362, 2},   {2363, 101}, {2451, 2}, {2452, 2},
        {4011, 2},  {4013, 2},   {4014, 101}, {4021, 2},  {4022, 2},   {4023, 101}, {4031, 2}, {4032, 2},
        {4051, 2},  {4061, 1},   {4062, 101}, {4071, 2},  {4075, 2},   {4076, 101}, {4081, 2}, {4091, 2},
        {4092, 2},  {4101, 2},   {4102, 2},   {4111, 1},  {4112, 1},   {4113, 101}, {4121, 1}, {4131, 1},
        {4141, 2},  {4142, 2},   {4161, 2},   {4171, 2},  {5080, 101}, {5081, 2},   {5082, 2}, {6001, 1},
        {6011, 1},  {6012, 101},
    };
    for (const auto& c : refrigerants)
        EXPECT_EQ(PedRefrigerantGroup(c.number), c.refrigerantGroup) << "R" << c.number;

    const struct {
        int16_t number;
        int16_t brineGroup;
    } brines[] = {
        {0, 100},   {2, 100},  {10, 2},   {20, 2},     {31, 100},  {32, 2},     {34, 0},   {35, 100},
        {40, 100},  {41, 2},   {44, 100}, {50, 100},   {51, 2},    {54, 2},     {55, 100}, {61, 2},
        {65, 2},    {66, 100}, {71, 2},   {72, 1},     {74, 1},    {75, 100},   {80, 100}, {81, 2},
        {86, 2},    {87, 100}, {90, 100}, {91, 1},     {102, 100}, {110, 100},  {111, 2},  {115, 2},
        {116, 100}, {121, 2},  {127, 2},  {128, 100},  {5000, 2},  {5010, 0},   {5020, 0}, {5030, 0},
        {6000, 0},  {6010, 0}, {6020, 0}, {6022, 100}, {6030, 1},  {6031, 100},
    };
    for (const auto& c : brines)
        EXPECT_EQ(PedFluidGroup(c.number), c.brineGroup) << "brine " << c.number;
}

TEST(PipeVolume, LitresOfAPipe) {
    EXPECT_NEAR(PipeVolume(100, 1000), 7.85398, 1e-5);
}

} // namespace
