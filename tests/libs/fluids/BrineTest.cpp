// Water, brines and oils of libBrine.so through its exports.
#include "Brine.h"

#include "CatalogueTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Entry = bool (*)(int32_t, float, int32_t, float, float*, double*, double*, double*, double*, double*,
                       double*, double*, float*, float*, int32_t*);

/// Every output of one call, widened to double for comparison.
struct Coolant {
    double concOther, cp, eta, h, lambda, ny, prandtl, rho, tFreeze, tBoil;
    int32_t error;
    bool result;

    bool operator==(const Coolant&) const = default;
};

constexpr float kGarbage = -12345.0f;

Coolant call(int32_t type, float conc, int32_t byVolume, float t, Entry entry = PPCoolant) {
    float concOther = kGarbage, tFreeze = kGarbage, tBoil = kGarbage;
    double d[7];
    for (double& v : d)
        v = kGarbage;
    int32_t error = -1;
    const bool result = entry(type, conc, byVolume, t, &concOther, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5],
                              &d[6], &tFreeze, &tBoil, &error);
    return {concOther, d[0], d[1], d[2], d[3], d[4], d[5], d[6], tFreeze, tBoil, error, result};
}

std::string describe(int32_t type, float conc, float t) {
    return "type " + std::to_string(type) + " at " + std::to_string(conc) + " % and " + std::to_string(t) +
           " °C";
}

const std::vector<int32_t>& allTypes() {
    static const std::vector<int32_t> types = [] {
        std::vector<int32_t> v{1, 10, 20, 30, 41, 42, 43, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 72, 73, 74};
        for (int32_t c = 81; c <= 85; ++c)
            v.push_back(c);
        for (int32_t c = 91; c <= 101; ++c)
            v.push_back(c);
        for (int32_t c = 111; c <= 115; ++c)
            v.push_back(c);
        return v;
    }();
    return types;
}

bool takesConcentration(int32_t type) {
    return type == 10 || type == 20 || type == 41 || type == 42 || type == 43 || type == 71;
}

TEST(PPCoolant, WorkedValues) {
    struct Case {
        const char* what;
        int32_t type;
        float conc;
        int32_t byVolume;
        float t;
        double Coolant::*field;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {"water cp", 1, 0, 1, 20, &Coolant::cp, 4.20314, 5e-6},
        {"water rho", 1, 0, 1, 20, &Coolant::rho, 998.35, 0.005},
        {"water lambda", 1, 0, 1, 20, &Coolant::lambda, 0.60295, 5e-6},
        {"water ny", 1, 0, 1, 20, &Coolant::ny, 1.0097, 5e-5},
        {"water eta", 1, 0, 1, 20, &Coolant::eta, 0.0010080, 5e-8},
        {"water Prandtl", 1, 0, 1, 20, &Coolant::prandtl, 6.981, 5e-4},
        {"water H = T cp", 1, 0, 1, 20, &Coolant::h, 293.15 * 4.2031417, 1e-3},
        {"10 by volume: mass %", 10, 30, 1, 20, &Coolant::concOther, 32.897, 5e-4},
        {"10 freezing", 10, 30, 1, 20, &Coolant::tFreeze, -17.06, 0.005},
        {"10 rho", 10, 30, 1, 20, &Coolant::rho, 1051.9, 0.05},
        {"10 by mass: volume %", 10, 30, 0, 20, &Coolant::concOther, 27.25, 0.005},
        // Ethylene glycol-water at 30 % by volume and 20 °C, published engineering tables
        // (3.5 mPa s at 4.4 °C, 1.7 mPa s at 26.7 °C, density 1046 kg/m³): about 2.0 mm²/s,
        // ±10 %. This concentrate's fit lies about 20 % above that.
        {"10 ny", 10, 30, 1, 20, &Coolant::ny, 2.46239, 5e-5},
        // Propylene glycol-water at 30 %: 1036.2 kg/m³ at 0 °C and 1028.4 at 20 °C in published
        // tables, about 1040 at -10 °C; this concentrate is 1.5 % denser than the glycol
        // (1.05159 against 1.036), about 5 kg/m³ more at 30 %: 1045 ± 2 kg/m³.
        {"42 rho", 42, 30, 1, -10, &Coolant::rho, 1045.7018, 5e-4},
        // Calcium chloride: the concentrate is the solution of 30.66 % by mass; the relative
        // viscosity of M. R. Conde's model (Int. J. Thermal Sciences 43, 2004) there at 20 °C,
        // worked by hand, is 3.6050 (ξ' = 0.5644, θ = 0.45293), times water's 1.0080 mPa s.
        {"41 eta", 41, 100, 1, 20, &Coolant::eta, 0.0010080 * 3.6050, 2e-6},
        {"71 cp", 71, 50, 1, 20, &Coolant::cp, 3.14, 0.005},
        {"71 lambda", 71, 50, 1, 20, &Coolant::lambda, 0.544, 0.0005},
        {"71 rho", 71, 50, 1, 20, &Coolant::rho, 1192, 0.5},
        {"71 ny", 71, 50, 1, 20, &Coolant::ny, 1.40, 0.005},
        {"30 rho", 30, 0, 0, 20, &Coolant::rho, 845.4, 0.05},
        {"30 cp", 30, 0, 0, 20, &Coolant::cp, 1.6497, 5e-5},
        {"30 lambda", 30, 0, 0, 20, &Coolant::lambda, 0.1066, 5e-5},
        {"30 lambda at -93", 30, 0, 0, -93, &Coolant::lambda, 0.114, 5e-4},
        {"30 lambda at 260", 30, 0, 0, 260, &Coolant::lambda, 0.091, 5e-4},
        {"30 freezing, any concentration", 30, 55, 1, 20, &Coolant::tFreeze, -93, 0},
        {"30 boiling, any concentration", 30, 55, 0, 20, &Coolant::tBoil, 260, 0},
        {"30 eta first, ny from it", 30, 0, 0, 20, &Coolant::ny, 1.76786, 5e-5},
        {"51 fixed mass %", 51, 0, 0, 20, &Coolant::concOther, 45.4956, 1e-4},
        {"51 whatever is passed", 51, 77, 1, 20, &Coolant::concOther, 45.4956, 1e-4},
        {"52 fixed mass %", 52, 0, 0, 20, &Coolant::concOther, 65.2549, 1e-4},
        {"53 fixed mass %", 53, 0, 0, 20, &Coolant::concOther, 83.3563, 1e-4},
        {"54 fixed mass %", 54, 0, 0, 20, &Coolant::concOther, 96.7794, 1e-4},
        {"61 fixed mass %", 61, 0, 0, 20, &Coolant::concOther, 25.8753, 1e-4},
        {"62 fixed mass %", 62, 0, 0, 20, &Coolant::concOther, 48.2100, 1e-4},
        {"63 fixed mass %", 63, 0, 0, 20, &Coolant::concOther, 67.6842, 1e-4},
        {"64 fixed mass %", 64, 0, 0, 20, &Coolant::concOther, 84.8145, 1e-4},
        {"65 fixed mass %", 65, 0, 0, 20, &Coolant::concOther, 97.1024, 1e-4},
        {"64 cp keeps its 1e-16 term", 64, 0, 0, 0, &Coolant::cp,
         2.2768500000083 + 0.000999999999937495 * 273.15 + 1.1631833770812e-16 * 273.15 * 273.15, 1e-12},
        {"51 rho", 51, 0, 0, 20, &Coolant::rho, 1100, 1e-9},
        {"72 rho", 72, 0, 0, 20, &Coolant::rho, 1068.32, 1e-9},
        {"94 own viscosity", 94, 0, 0, 20, &Coolant::ny,
         std::exp(8.68 + 1.73 * std::log(1.0 / (36.0 * 36.0) + 1.0 / 36.0)), 1e-9},
        {"111 eta first", 111, 0, 0, 0, &Coolant::eta, 0.001 * 45.7 * std::exp(1356.4 / 273.15 - 7.8693),
         1e-12},
    };
    for (const Case& c : cases) {
        const Coolant r = call(c.type, c.conc, c.byVolume, c.t);
        ASSERT_EQ(r.error, 0) << c.what;
        EXPECT_NEAR(r.*c.field, c.expected, c.tolerance) << c.what;
    }
}

TEST(PPCoolant, MixtureAtThirtyPercentHasTheComposition) {
    double out[7];
    ASSERT_TRUE(MolfractionAF(10, 30.0f, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]));
    EXPECT_NEAR(out[6], 0.1316, 5e-5); // mole fraction
    EXPECT_NEAR(out[4], 0.3, 1e-7);
    EXPECT_NEAR(out[0], 70.0, 1e-9); // water volume %, back from the fractions
    EXPECT_NEAR(out[3], 0.7, 1e-11);
    EXPECT_NEAR(out[1] + out[2], 1.0, 1e-15);
    EXPECT_NEAR(out[5] + out[6], 1.0, 1e-15);
}

TEST(PPCoolant, LimitsAndErrorCodes) {
    struct Case {
        int32_t type;
        float conc;
        float t;
        int32_t error;
        double tFreeze;
        double tBoil;
    };
    const Case cases[] = {
        {1, 0, 0.0f, 0, 0, 100},        {1, 0, 100.0f, 0, 0, 100},        {1, 0, -0.01f, 101, 0, 0},
        {1, 0, 100.01f, 102, 0, 100},   {92, 0, -0.1f, 101, 0, 0},        {92, 0, 0.0f, 0, 0, 345},
        {101, 0, 11.9f, 101, 12, 0},    {101, 0, 12.0f, 0, 12, 400},      {101, 0, 400.0f, 0, 12, 400},
        {101, 0, 400.1f, 102, 12, 400}, {72, 0, -35.0f, 0, -35, 160},     {73, 0, 200.0f, 0, -5, 200},
        {74, 0, 50.1f, 102, -95, 50},   {82, 0, 109.0f, 0, -20, 109},     {85, 0, 73.1f, 102, -55, 73},
        {81, 0, 56.1f, 102, -10, 56},   {115, 0, 110.0f, 0, -50, 110},    {111, 0, 110.1f, 102, -10, 110},
        {54, 0, -59.0f, 0, -59, 100},   {65, 0, -64.1f, 101, -64, 0},     {30, 0, -93.1f, 101, -93, 0},
        {42, 50, 99.0f, 0, -33.1, 100}, {43, 60, 20.0f, 0, -52.871, 100}, {71, 30, 110.0f, 102, -9.3788, 30},
        {43, 80, 20.0f, 103, 0, 0}, // beyond the eutectic: it froze at -88.9 °C here
        {5000, 0, 20.0f, 100, 0, 0},    {86, 0, 20.0f, 100, 0, 0},        {90, 0, 20.0f, 100, 0, 0},
        {102, 0, 20.0f, 100, 0, 0},     {110, 0, 20.0f, 100, 0, 0},       {0, 0, 20.0f, 100, 0, 0},
        {6020, 0, 20.0f, 100, 0, 0},    {-1, 0, 20.0f, 100, 0, 0},
    };
    for (const Case& c : cases) {
        const Coolant r = call(c.type, c.conc, 1, c.t);
        EXPECT_TRUE(r.result);
        EXPECT_EQ(r.error, c.error) << describe(c.type, c.conc, c.t);
        EXPECT_NEAR(r.tFreeze, c.tFreeze, 0.05) << describe(c.type, c.conc, c.t);
        EXPECT_NEAR(r.tBoil, c.tBoil, 1e-9) << describe(c.type, c.conc, c.t);
        if (c.error != 0) {
            for (double v : {r.cp, r.eta, r.h, r.lambda, r.ny, r.prandtl, r.rho})
                EXPECT_EQ(v, 0.0) << describe(c.type, c.conc, c.t);
        }
    }
}

// Every type at both ends of its range as it reports them: the end itself answers with usable
// properties, a hundredth of a kelvin past it is the freezing or boiling error with every property
// 0 and the limits still given. The ends are compared unrounded, the reported ones are floats:
// the end is the reported value or the next float inwards.
TEST(PPCoolant, EveryTypeAnswersAtBothEndsOfItsRangeAndRefusesPastThem) {
    const auto answersAt = [](int32_t type, float conc, float end, float inwards) {
        Coolant r = call(type, conc, 1, end);
        if (r.error == kBrineBelowFreezing || r.error == kBrineAboveBoiling)
            r = call(type, conc, 1, std::nextafter(end, inwards));
        return r;
    };
    for (int32_t type : allTypes()) {
        const std::vector<float> concentrations =
            takesConcentration(type) ? std::vector<float>{10, 30} : std::vector<float>{0};
        for (float conc : concentrations) {
            const Coolant limits = call(type, conc, 1, 20);
            ASSERT_TRUE(limits.tFreeze < limits.tBoil) << describe(type, conc, 20);
            const auto tFreeze = static_cast<float>(limits.tFreeze), tBoil = static_cast<float>(limits.tBoil);
            for (const auto& [end, inwards, past, error] :
                 {std::tuple{tFreeze, 1000.0f, tFreeze - 0.01f, kBrineBelowFreezing},
                  std::tuple{tBoil, -1000.0f, tBoil + 0.01f, kBrineAboveBoiling}}) {
                const Coolant at = answersAt(type, conc, end, inwards);
                EXPECT_EQ(at.error, kBrineOk) << describe(type, conc, end);
                EXPECT_GT(at.cp, 0.0) << describe(type, conc, end);
                EXPECT_GT(at.ny, 0.0) << describe(type, conc, end);
                const Coolant beyond = call(type, conc, 1, past);
                EXPECT_EQ(beyond.error, error) << describe(type, conc, past);
                EXPECT_EQ(beyond.tFreeze, limits.tFreeze) << describe(type, conc, past);
                EXPECT_EQ(beyond.tBoil, error == kBrineAboveBoiling ? limits.tBoil : 0.0)
                    << describe(type, conc, past);
                for (double v :
                     {beyond.cp, beyond.eta, beyond.h, beyond.lambda, beyond.ny, beyond.prandtl, beyond.rho})
                    EXPECT_EQ(v, 0.0) << describe(type, conc, past);
            }
        }
    }
}

// The brines the catalogue offers (ids 10000 + the type code, with their concentration range in
// % by volume where the type takes one) are rated by the library at both ends of the offer, from
// the freezing to the boiling end of each: the windows take the catalogue's range, the ratings the
// library's. Propylene glycol was offered up to 60 %, refused from 50 % on (103): its freezing
// curve leaves the published table there (-44.7 against -51.1 °C at 59 %).
TEST(PPCoolant, EveryBrineTheCatalogueOffersIsRatedAtTheEndsOfItsConcentrations) {
    const CatalogueTable table(FRIMO_CATALOGUE_DIR "/refrigerants.tsv");
    ASSERT_TRUE(table.read());
    int brines = 0;
    for (const auto& row : table.rows()) {
        const int id = std::stoi(table.field(row, "ID"));
        if (id < 10000) continue;
        ++brines;
        const auto type = static_cast<int32_t>(id - 10000);
        const std::optional<double> lowest = table.number(row, "min_konz");
        const std::optional<double> highest = table.number(row, "max_konz");
        ASSERT_EQ(lowest.has_value(), highest.has_value()) << id;
        ASSERT_EQ(lowest.has_value(), takesConcentration(type))
            << id << ": a range exactly where the type takes one";
        const std::vector<float> ends =
            lowest ? std::vector<float>{static_cast<float>(*lowest), static_cast<float>(*highest)}
                   : std::vector<float>{0};
        for (float conc : ends) {
            const Coolant limits = call(type, conc, 1, 20);
            ASSERT_NE(limits.error, kBrineUnknownType) << describe(type, conc, 20);
            ASSERT_NE(limits.error, kBrineNoData) << describe(type, conc, 20);
            const auto tFreeze = static_cast<float>(limits.tFreeze), tBoil = static_cast<float>(limits.tBoil);
            ASSERT_LT(tFreeze, tBoil) << describe(type, conc, 20);
            // The limits are compared unrounded: the reported float or the next one inwards.
            for (float t :
                 {std::nextafter(tFreeze, tBoil), (tFreeze + tBoil) / 2, std::nextafter(tBoil, tFreeze)}) {
                const Coolant at = call(type, conc, 1, t);
                EXPECT_EQ(at.error, kBrineOk) << table.field(row, "BEZ") << ", " << describe(type, conc, t);
                EXPECT_GT(at.cp, 0.0) << describe(type, conc, t);
                EXPECT_GT(at.ny, 0.0) << describe(type, conc, t);
            }
        }
    }
    EXPECT_GE(brines, 10);
}

// The range of every type of fixed composition, each code at its own line of the type table (a
// code pointing at its neighbour's data keeps answering, within the neighbour's limits).
TEST(PPCoolant, EveryFixedTypeHasItsOwnRange) {
    struct Range {
        int32_t type;
        double tFreeze, tBoil;
    };
    const Range ranges[] = {
        {1, 0, 100},     {30, -93, 260},  {51, -14, 59},   {52, -24, 84},   {53, -44, 99},   {54, -59, 100},
        {61, -24, 100},  {62, -34, 100},  {63, -44, 100},  {64, -54, 100},  {65, -64, 100},  {72, -35, 160},
        {73, -5, 200},   {74, -95, 50},   {81, -10, 56},   {82, -20, 109},  {83, -30, 109},  {84, -40, 109},
        {85, -55, 73},   {91, -39, 315},  {92, 0, 345},    {93, -10, 360},  {94, -10, 380},  {95, 7, 310},
        {96, -45, 250},  {97, -85, 260},  {98, -73, 315},  {99, -20, 270},  {100, -10, 315}, {101, 12, 400},
        {111, -10, 110}, {112, -20, 110}, {113, -30, 110}, {114, -40, 110}, {115, -50, 110},
    };
    for (const Range& r : ranges) {
        const Coolant c = call(r.type, 0, 1, static_cast<float>(r.tFreeze + 5));
        EXPECT_EQ(c.error, kBrineOk) << r.type;
        EXPECT_EQ(c.tFreeze, r.tFreeze) << r.type;
        EXPECT_EQ(c.tBoil, r.tBoil) << r.type;
    }
}

// Water-based brines conduct heat a little less than water (0.6 W/(m K)): salt solutions and
// water-glycol mixtures between 0.4 and 0.65 at 20 °C. A conductivity fitted in kelvin and
// evaluated in degrees Celsius (or the reverse) lies far outside.
TEST(PPCoolant, AqueousBrinesConductLikeWater) {
    for (int32_t type : {41, 51, 52, 53, 61, 62, 63, 71, 81, 82, 83, 84, 85, 111, 112, 113, 114, 115}) {
        const Coolant c = call(type, 30, 1, 20);
        ASSERT_EQ(c.error, kBrineOk) << type;
        EXPECT_GT(c.lambda, 0.4) << type;
        EXPECT_LT(c.lambda, 0.65) << type;
    }
}

TEST(PPCoolant, ConcentrationLimitsDependOnTheType) {
    // 42 and 43 boil at 100 whatever the concentration; 41 freezes just above 0 below about 2 %.
    for (float conc : {0.0f, 10.0f, 35.0f, 50.0f}) {
        EXPECT_EQ(call(42, conc, 1, 20).tBoil, 100.0) << conc;
        EXPECT_EQ(call(43, conc, 1, 20).tBoil, 100.0) << conc;
    }
    EXPECT_GT(call(41, 1.0f, 1, 20).tFreeze, 0.0);
    EXPECT_LT(call(41, 3.0f, 1, 20).tFreeze, 0.0);
    EXPECT_EQ(call(41, 1.0f, 1, 0.0f).error, 101);
}

TEST(PPCoolant, TypesWithoutDataSayNoData) {
    // These codes used to answer "computed" with every property 0, which callers divided by.
    for (int32_t type : {5010, 5020, 5030, 5040, 6000, 6010}) {
        const Coolant r = call(type, 30, 1, 20);
        EXPECT_TRUE(r.result);
        EXPECT_EQ(r.error, kBrineNoData) << type;
        EXPECT_EQ(r, (Coolant{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBrineNoData, true})) << type;
    }
}

TEST(PPCoolant, OnlyTheLowSixteenBitsOfTheTypeAndTheLowByteOfTheFlagCount) {
    EXPECT_EQ(call(65546, 30, 1, 20), call(10, 30, 1, 20));
    EXPECT_EQ(call(10 - 65536, 30, 1, 20), call(10, 30, 1, 20));
    EXPECT_EQ(call(10, 30, -1, 20), call(10, 30, 1, 20));
    EXPECT_EQ(call(10, 30, 256, 20), call(10, 30, 0, 20)); // 256 has a zero low byte: by mass
    EXPECT_NE(call(10, 30, 256, 20), call(10, 30, 1, 20));
    // By mass, the correlations run at the converted volume percentage.
    const Coolant byMass = call(10, 30, 0, 20);
    const Coolant atVolume = call(10, static_cast<float>(byMass.concOther), 1, 20);
    EXPECT_NEAR(byMass.rho, atVolume.rho, 1e-3);
    EXPECT_NEAR(byMass.cp, atVolume.cp, 1e-6);
}

TEST(PPCoolant, BothNamesGiveTheSameOutputs) {
    struct Case {
        int32_t type;
        float conc;
        int32_t byVolume;
        float t;
    };
    const Case cases[] = {{1, 0, 1, 20},  {10, 30, 0, 5},  {20, 40, -1, -10}, {71, 50, 1, 20}, {1, 0, 1, -5},
                          {1, 0, 1, 105}, {5000, 0, 1, 0}, {6000, 0, 1, 0},   {71, 50, 1, 90}};
    for (const Case& c : cases)
        EXPECT_EQ(call(c.type, c.conc, c.byVolume, c.t, PhysPropCoolant),
                  call(c.type, c.conc, c.byVolume, c.t))
            << describe(c.type, c.conc, c.t);
}

TEST(PPCoolant, AntifreezeAtZeroPercentIsWater) {
    for (int32_t type : {10, 20}) {
        for (float t : {0.0f, 20.0f, 80.0f}) {
            Coolant water = call(1, 0, 1, t);
            const Coolant mix = call(type, 0, 1, t);
            EXPECT_EQ(mix, water) << type << " at " << t;
            EXPECT_FALSE(std::signbit(mix.tFreeze));
        }
    }
}

TEST(PPCoolant, EveryTypeGivesUsableValuesOrSaysNoDataWithinItsLimits) {
    for (int32_t type : allTypes()) {
        const std::vector<float> concentrations =
            takesConcentration(type) ? std::vector<float>{0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}
                                     : std::vector<float>{0};
        for (float conc : concentrations) {
            const Coolant limits = call(type, conc, 1, 1e6f);
            for (int i = 0; i <= 40; ++i) {
                const float t = static_cast<float>(limits.tFreeze + 0.001 +
                                                   (limits.tBoil - limits.tFreeze - 0.002) * i / 40);
                if (t < limits.tFreeze || t > limits.tBoil) continue; // limits crossed at full concentration
                const Coolant r = call(type, conc, 1, t);
                const std::string what = describe(type, conc, t);
                ASSERT_TRUE(r.error == 0 || r.error == kBrineNoData) << what << " error " << r.error;
                for (double v : {r.cp, r.eta, r.h, r.lambda, r.ny, r.prandtl, r.rho}) {
                    ASSERT_TRUE(std::isfinite(v)) << what;
                    if (r.error == 0)
                        ASSERT_GT(v, 0.0) << what;
                    else
                        ASSERT_EQ(v, 0.0) << what;
                }
                if (r.error == 0) {
                    EXPECT_NEAR(r.eta, r.ny * r.rho * 1e-6, 1e-12 * r.eta + 1e-15) << what;
                    EXPECT_NEAR(r.h, (t + 273.15) * r.cp, 1e-9 * r.h) << what;
                    // Pr = η cp / λ. Water and the glycol mixtures have a Prandtl correlation of
                    // their own, fitted apart from the other properties: water's keeps within 2 %
                    // of it, the glycols' within 16 % (at their coldest and hottest ends).
                    const double prandtl = r.eta * r.cp * 1e3 / r.lambda;
                    const double tolerance = type == 1 ? 0.02 : type == 10 || type == 20 ? 0.16 : 1e-9;
                    EXPECT_NEAR(r.prandtl / prandtl, 1.0, tolerance) << what;
                }
            }
        }
    }
}

// Water against the IAPWS formulations (IAPWS-95 for density and specific heat, IAPWS 2008 for
// viscosity, IAPWS 2011 for conductivity, at 0.1 MPa), with the goals as tolerances: density 1 %,
// specific heat 2 %, transport 5 %.
TEST(PPCoolant, WaterMeetsTheIapwsValues) {
    struct Row {
        float t;
        double rho, cp, eta, lambda;
    };
    const Row rows[] = {
        {0.01f, 999.84, 4.2199, 1.7914e-3, 0.5610}, {20, 998.21, 4.1841, 1.0016e-3, 0.5984},
        {40, 992.22, 4.1794, 0.6527e-3, 0.6306},    {60, 983.20, 4.1843, 0.4665e-3, 0.6543},
        {80, 971.82, 4.1964, 0.3543e-3, 0.6700},    {100, 958.35, 4.2157, 0.2818e-3, 0.6791},
    };
    for (const Row& row : rows) {
        const Coolant r = call(1, 0, 1, row.t);
        ASSERT_EQ(r.error, 0) << row.t;
        EXPECT_NEAR(r.rho, row.rho, 0.01 * row.rho) << row.t;
        EXPECT_NEAR(r.cp, row.cp, 0.02 * row.cp) << row.t;
        EXPECT_NEAR(r.eta, row.eta, 0.05 * row.eta) << row.t;
        EXPECT_NEAR(r.lambda, row.lambda, 0.05 * row.lambda) << row.t;
    }
}

// Every brine's viscosity falls with temperature wherever it is computed, and a salt brine or
// ready-mixed aqueous brine is never thinner than water at the same temperature. Calcium
// chloride (41) at 10 % used to be 0.62 mPa s at 20 °C (water 1.00) and 3.1 at 90 °C; the
// fits of 51, 52, 71, 81 and 85 thickened again or fell below water at their warm ends.
TEST(PPCoolant, ViscosityFallsWithTemperatureAndAqueousBrinesAreThickerThanWater) {
    // The glycol-water mixtures too, from 10 % of glycol on; type 43 at every concentration (its
    // fit alone ran below water in dilute solutions when warm: 0.59 times water at 10 % and 100 °C).
    const auto aqueousAboveWater = [](int32_t type, float conc) {
        return type == 41 || type == 43 || type == 71 || (type >= 51 && type <= 65) ||
               (type >= 81 && type <= 85) || (type >= 111 && type <= 115) ||
               ((type == 10 || type == 20 || type == 42) && conc >= 10);
    };
    for (int32_t type : allTypes()) {
        std::vector<float> concentrations{0};
        if (takesConcentration(type)) {
            concentrations.clear();
            for (float c = 0; c <= 100; c += 2.5f)
                concentrations.push_back(c);
        }
        for (float conc : concentrations) {
            double before = 0;
            for (float t = -60; t <= 400; t += 1) {
                const Coolant r = call(type, conc, 1, t);
                const std::string what = describe(type, conc, t);
                if (r.error != 0) {
                    before = 0;
                    continue;
                }
                if (before > 0) {
                    EXPECT_LT(r.eta, before) << what;
                }
                before = r.eta;
                if (aqueousAboveWater(type, conc) && t >= 0 && t <= 100) {
                    EXPECT_GE(r.eta, call(1, 0, 1, t).eta * (1 - 1e-12)) << what;
                }
            }
        }
    }
}

// Both ethylene glycol types (the mixture 10 and the concentrate 43) at 30 % by volume against
// the published engineering tables quoted in WorkedValues (3.5 mPa s at 4.4 °C, 1.7 mPa s at
// 26.7 °C). Type 10's fit lies 25 % above them, 43's 14 %; a term of either fit in a wrong
// power of the concentration puts it 50 % and more away.
TEST(PPCoolant, EthyleneGlycolViscosityNearPublishedTables) {
    struct Row {
        int32_t type;
        float t;
        double eta;
    };
    for (const Row& r :
         {Row{10, 4.4f, 3.5e-3}, Row{10, 26.7f, 1.7e-3}, Row{43, 4.4f, 3.5e-3}, Row{43, 26.7f, 1.7e-3}}) {
        const Coolant c = call(r.type, 30, 1, r.t);
        ASSERT_EQ(c.error, 0) << r.type;
        EXPECT_NEAR(c.eta / r.eta, 1.0, 0.3) << describe(r.type, 30, r.t);
    }
}

// Where a viscosity fit leaves its data, the range ends there with the range error, and the
// limit says where.
TEST(PPCoolant, RangesEndWhereTheViscosityFitsLeaveTheirData) {
    struct Case {
        int32_t type;
        float conc;
        double tHigh;
    };
    const Case cases[] = {{51, 0, 59}, {52, 0, 84}, {53, 0, 99}, {71, 50, 30}, {81, 0, 56}, {85, 0, 73}};
    for (const Case& c : cases) {
        const std::string what = describe(c.type, c.conc, static_cast<float>(c.tHigh));
        const Coolant inside = call(c.type, c.conc, 1, static_cast<float>(c.tHigh));
        EXPECT_EQ(inside.error, 0) << what;
        EXPECT_EQ(inside.tBoil, c.tHigh) << what;
        const Coolant beyond = call(c.type, c.conc, 1, static_cast<float>(c.tHigh + 0.5));
        EXPECT_EQ(beyond.error, kBrineAboveBoiling) << what;
        EXPECT_EQ(beyond.tBoil, c.tHigh) << what;
    }
    // Calcium chloride keeps its whole range to 100 °C, at the catalogue's 10 % as in the concentrate.
    EXPECT_EQ(call(41, 10, 1, 100).error, 0);
    EXPECT_EQ(call(41, 100, 1, 100).error, 0);
}

TEST(PPCoolant, FitsThatTurnNegativeLieBeyondTheRange) {
    // The viscosity fits of 71 (above about 60 °C) and 81 (above about 66 °C) go below zero: their
    // ranges end where their data did (71 at 30 °C, 81 at 56 °C), with the range error. 71's
    // specific heat is negative without concentrate: no data rather than a rating on it.
    const Coolant viscosity71 = call(71, 50, 1, 90);
    EXPECT_EQ(viscosity71.error, kBrineAboveBoiling);
    EXPECT_NEAR(viscosity71.tFreeze, -19.17, 0.01);
    EXPECT_EQ(viscosity71.tBoil, 30.0);
    EXPECT_NEAR(viscosity71.concOther, 57.35, 0.01);
    EXPECT_EQ(viscosity71.ny, 0.0);
    EXPECT_EQ(call(81, 0, 1, 100).error, kBrineAboveBoiling);
    EXPECT_EQ(call(71, 0, 1, 20).error, kBrineNoData);
    EXPECT_EQ(call(71, 50, 1, 30).error, 0);
    EXPECT_EQ(call(81, 0, 1, 56).error, 0);
}

TEST(PPCoolant, ConcentrationOutsideZeroToHundredGivesNoData) {
    // These used to compute with error 0: type 10 at 100.0001 % and -180 °C gave Eta 4e40 Pa s,
    // type 71 at 292 % a density of 8318 kg/m³.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int32_t type;
        float conc;
        int32_t byVolume;
        float t;
    };
    const Case cases[] = {
        {10, 100.0001f, 1, -180}, {71, 292, 1, 20}, {10, -0.001f, 1, 20}, {20, 100.5f, 0, 20},
        {41, -1, 0, 20},          {42, 150, 1, 20}, {43, 101, 1, 20},     {71, -20, 0, 20},
        {10, nan, 1, 20},         {42, inf, 1, 20}, {71, -inf, 0, 20},    {43, 100.0001f, 0, 20},
    };
    for (const Case& c : cases) {
        const Coolant r = call(c.type, c.conc, c.byVolume, c.t);
        EXPECT_EQ(r, (Coolant{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBrineNoData, true}))
            << describe(c.type, c.conc, c.t);
        EXPECT_EQ(call(c.type, c.conc, c.byVolume, c.t, PhysPropCoolant), r) << describe(c.type, c.conc, c.t);
    }
    // The ends of the range compute; types without a concentration input ignore it.
    EXPECT_EQ(call(10, 0, 1, 20).error, 0);
    EXPECT_EQ(call(41, 100, 1, 20).error, 0);
    EXPECT_EQ(call(71, 100, 0, 20).error, 0);
    EXPECT_EQ(call(30, 292, 1, 20).error, 0);
    EXPECT_EQ(call(51, -5, 0, 20).error, 0);
}

// Where the freezing data of a concentrate type end (volume %, the basis of its correlations):
// the eutectic near 60 % of the ethylene glycols 10 and 43, 50 % for the propylene glycols 20
// and 42, the concentrate itself for 41 and 71.
struct CoveredRange {
    int32_t type;
    float highest;
};
constexpr CoveredRange kCoveredRanges[] = {{10, 60}, {20, 50}, {41, 100}, {42, 50}, {43, 60}, {71, 100}};

const Coolant kRefused{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBrineNoData, true};

TEST(PPCoolant, GlycolsPastTheEndOfTheirFreezingDataAreRefused) {
    // These computed with error 0: past the eutectic the fitted freezing lines fell below
    // absolute zero (10 at 100 %: -402 °C) or turned back up (20 at 90 %: +25.6 °C).
    struct Case {
        const char* what;
        int32_t type;
        float conc;
        int32_t byVolume;
        float t;
    };
    const Case cases[] = {
        {"10 at 80 % by mass and -60 °C: froze at -111.6, Eta 12.4 Pa s", 10, 80, 0, -60},
        {"10 at 85 % by volume, the brine of a rating at -60 to -56 °C", 10, 85, 1, -58},
        {"10 at 100 % and -180 °C: Ny 3e43 mm²/s", 10, 100, 1, -180},
        {"20 at 90 % by volume: froze at +25.6", 20, 90, 1, 30},
        {"20 at 80 % by mass and -50 °C", 20, 80, 0, -50},
        {"42 at 100 % and -120 °C: Ny 2e19 mm²/s", 42, 100, 1, -120},
        {"42 at 95 % by volume: froze at -111", 42, 95, 1, 20},
        {"43 at 100 % and -130 °C: Ny 6e11 mm²/s", 43, 100, 1, -130},
        {"43 at 90 % by volume: froze at -110", 43, 90, 1, 20},
    };
    for (const Case& c : cases) {
        // Told as a concentration outside 0 to 100 % is told.
        EXPECT_EQ(call(c.type, c.conc, c.byVolume, c.t, PhysPropCoolant), kRefused) << c.what;
        EXPECT_EQ(call(c.type, c.conc, c.byVolume, c.t), kRefused) << c.what;
    }
    // The end is compared on the volume basis, after a mass percentage is converted: 63 % of
    // concentrate 10 by mass is 59.8 % by volume, 64 % is 60.8 %.
    EXPECT_EQ(call(10, 63, 0, 20).error, 0);
    EXPECT_EQ(call(10, 64, 0, 20), kRefused);
}

TEST(PPCoolant, FreezingCurvesFallSteadilyUpToTheEndOfTheirData) {
    for (const CoveredRange& r : kCoveredRanges) {
        // From 2 % on (41 and 43 start a little above 0 °C).
        double previous = call(r.type, 2, 1, 20).tFreeze;
        for (float conc = 2.5f; conc <= r.highest; conc += 0.5f) {
            const double tFreeze = call(r.type, conc, 1, 20).tFreeze;
            EXPECT_LE(tFreeze, previous) << describe(r.type, conc, 20);
            // No concentrate here freezes below about -55 °C within its data.
            EXPECT_GT(tFreeze, -60.0) << describe(r.type, conc, 20);
            previous = tFreeze;
        }
        const Coolant atEnd = call(r.type, r.highest, 1, 20);
        EXPECT_EQ(atEnd.error, 0) << describe(r.type, r.highest, 20);
        EXPECT_NEAR(atEnd.tFreeze, previous, 1e-9);
        EXPECT_EQ(call(r.type, r.highest + 0.01f, 1, 20), kRefused)
            << describe(r.type, r.highest + 0.01f, 20);
    }
}

TEST(PPCoolant, FreezingPointsAgreeWithPublishedTablesWithinTheirData) {
    // ASHRAE Handbook - Fundamentals, tables of ethylene and propylene glycol solutions, freezing
    // points by mass % of glycol. The correlations take the volume % of the concentrate: the
    // mass % is converted with the densities of the pure glycols and of water at 20 °C
    // (ethylene glycol 1.1135, propylene glycol 1.036, water 0.9982 g/cm³). 42 is a propylene
    // glycol concentrate, 43 an ethylene glycol one; 10 and 20 describe inhibited products,
    // whose curves were kept as given.
    constexpr double kEthylene = 1.1135, kPropylene = 1.036, kWater = 0.9982;
    struct Case {
        int32_t type;
        double rhoGlycol;
        double massPercent;
        double published;
        double tolerance;
    };
    const Case cases[] = {
        // Within 1.5 K; 1.6 K for 10 at 20 %, where the inhibited product freezes 1.54 K below
        // the pure glycol (-9.44 °C against -7.9 °C at 18.3 % by volume).
        {10, kEthylene, 20, -7.9, 1.6},   {10, kEthylene, 30, -14.1, 1.5},  {10, kEthylene, 40, -22.3, 1.5},
        {10, kEthylene, 50, -33.8, 1.5},  {10, kEthylene, 60, -48.3, 1.5},  {43, kEthylene, 20, -7.9, 1.5},
        {43, kEthylene, 30, -14.1, 1.5},  {43, kEthylene, 40, -22.3, 1.5},  {43, kEthylene, 50, -33.8, 1.5},
        {43, kEthylene, 60, -48.3, 1.5},  {20, kPropylene, 20, -7.1, 1.5},  {20, kPropylene, 30, -12.7, 1.5},
        {20, kPropylene, 40, -21.1, 1.5}, {20, kPropylene, 50, -33.5, 1.5}, {42, kPropylene, 20, -7.1, 1.5},
        {42, kPropylene, 30, -12.7, 1.5}, {42, kPropylene, 40, -21.1, 1.5}, {42, kPropylene, 50, -33.5, 1.5},
    };
    for (const Case& c : cases) {
        const auto volumePercent = static_cast<float>(gew2vol(c.massPercent, kWater, c.rhoGlycol));
        const Coolant r = call(c.type, volumePercent, 1, 20);
        ASSERT_EQ(r.error, 0) << describe(c.type, volumePercent, 20);
        EXPECT_NEAR(r.tFreeze, c.published, c.tolerance) << describe(c.type, volumePercent, 20);
    }
    // Propylene glycol at 60 % by mass (59.1 % by volume) freezes at -51.1 °C; the fits of 20
    // and 42 gave -44.7 and -45.2 °C there: past their data, refused.
    const auto pastTheData = static_cast<float>(gew2vol(60, kWater, kPropylene));
    EXPECT_EQ(call(20, pastTheData, 1, 20), kRefused);
    EXPECT_EQ(call(42, pastTheData, 1, 20), kRefused);
}

// The upper limit of the glycol mixtures is their boiling point at 1 atm. A non-volatile glycol
// lowers water's vapour pressure by its mole fraction x (Raoult's law): the solution boils where
// water's saturation pressure is 101.325 kPa / (1 - x). Glycol and water are nearly ideal
// mixtures, the measured boiling points lie within about a kelvin of that temperature (ethylene
// glycol a little above, propylene glycol a little below). x by hand from the mass % the export
// gives and the molar masses (ethylene glycol 62.07, propylene glycol 76.09, water 18.015 g/mol);
// water's saturation pressure of IAPWS-IF97, interpolated in ln p.
TEST(PPCoolant, GlycolsBoilWhereRaoultsLawPutsThem) {
    struct Saturation {
        double t, p; // °C, kPa
    };
    const Saturation water[] = {{100, 101.42}, {105, 120.90}, {110, 143.38}, {115, 169.18}};
    const auto boilingAt = [&](double p) {
        for (std::size_t i = 1; i < std::size(water); ++i) {
            const Saturation &a = water[i - 1], &b = water[i];
            if (p <= b.p) return a.t + (b.t - a.t) * std::log(p / a.p) / std::log(b.p / a.p);
        }
        return std::nan("");
    };
    struct Case {
        int32_t type;
        double molarMass; // g/mol of the glycol
        float volumePercent;
    } const cases[] = {{10, 62.07, 10}, {10, 62.07, 30}, {10, 62.07, 50}, {10, 62.07, 60},
                       {20, 76.09, 10}, {20, 76.09, 30}, {20, 76.09, 50}};
    for (const Case& c : cases) {
        const Coolant r = call(c.type, c.volumePercent, 1, 20);
        ASSERT_EQ(r.error, 0) << describe(c.type, c.volumePercent, 20);
        const double glycol = r.concOther / c.molarMass, waterMoles = (100.0 - r.concOther) / 18.015;
        const double x = glycol / (glycol + waterMoles);
        const double raoult = boilingAt(101.325 / (1.0 - x));
        EXPECT_NEAR(r.tBoil, raoult, 1.5) << describe(c.type, c.volumePercent, 20) << ", x = " << x;
        EXPECT_GT(r.tBoil, 100.0) << describe(c.type, c.volumePercent, 20);
        // At the boiling point the mixture answers, a hundredth above it is refused.
        const auto tBoil = static_cast<float>(r.tBoil);
        EXPECT_EQ(call(c.type, c.volumePercent, 1, std::nextafter(tBoil, 0.0f)).error, 0)
            << describe(c.type, c.volumePercent, tBoil);
        EXPECT_EQ(call(c.type, c.volumePercent, 1, tBoil + 0.01f).error, kBrineAboveBoiling)
            << describe(c.type, c.volumePercent, tBoil);
    }
}

TEST(PPCoolant, FitsThatRunAwayWithinTheLimitsGiveNoData) {
    // Inside the concentration range and the type's limits, but where a fit has left the range
    // of any liquid: type 71's specific heat at the pole of its fit (286 kJ/(kg K) at 2.5 %).
    // (81's viscosity just before its fit crosses zero now lies beyond its range; the pure
    // glycol concentrates, whose
    // viscosities of 1e11 to 1e43 mm²/s near their extrapolated freezing lines came here too,
    // now lie beyond the end of their freezing data.)
    struct Case {
        const char* what;
        int32_t type;
        float conc;
        float t;
    };
    const Case cases[] = {
        {"71 at 2.5 %: Cp 286", 71, 2.5f, 20},
        {"71 at 5 %: Cp 8.3", 71, 5, 20},
    };
    for (const Case& c : cases) {
        const Coolant r = call(c.type, c.conc, 1, c.t);
        EXPECT_EQ(r.error, kBrineNoData) << c.what;
        for (double v : {r.cp, r.eta, r.h, r.lambda, r.ny, r.prandtl, r.rho})
            EXPECT_EQ(v, 0.0) << c.what;
        // The limits stand: the state lies within them.
        EXPECT_LE(r.tFreeze, c.t) << c.what;
        EXPECT_GE(r.tBoil, c.t) << c.what;
    }
    // Close by, the same types compute.
    EXPECT_EQ(call(71, 10, 1, 20).error, 0);
}

TEST(PPCoolant, TemperatureNotANumberGivesNoData) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int32_t type : {1, 10, 30, 42, 51, 71, 98, 115})
        EXPECT_EQ(call(type, 30, 1, nan), (Coolant{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBrineNoData, true}))
            << type;
}

TEST(PPCoolant, AbsurdInputsNeverGiveNonFiniteOutputs) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (int32_t type : allTypes()) {
        for (float conc : {-50.0f, 150.0f, 1e30f, nan, inf}) {
            for (float t : {-273.15f, -1e30f, 1e30f, nan, 20.0f}) {
                for (int32_t byVolume : {0, 1}) {
                    const Coolant r = call(type, conc, byVolume, t);
                    for (double v : {r.concOther, r.cp, r.eta, r.h, r.lambda, r.ny, r.prandtl, r.rho,
                                     r.tFreeze, r.tBoil})
                        ASSERT_TRUE(std::isfinite(v)) << describe(type, conc, t);
                }
            }
        }
    }
}

TEST(PPCoolant, CallsRunInParallel) {
    struct Input {
        int32_t type;
        float conc;
        float t;
    };
    std::vector<Input> inputs;
    for (int32_t type : allTypes())
        for (float t = -60.0f; t <= 120.0f; t += 7.5f)
            inputs.push_back({type, 35.0f, t});
    std::vector<Coolant> expected;
    for (const Input& in : inputs)
        expected.push_back(call(in.type, in.conc, 1, in.t));
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k) {
        threads.emplace_back([&, k] {
            for (int round = 0; round < 20; ++round)
                for (std::size_t i = 0; i < inputs.size(); ++i)
                    if (!(call(inputs[i].type, inputs[i].conc, 1, inputs[i].t) == expected[i]))
                        ++mismatches[k];
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (int m : mismatches)
        EXPECT_EQ(m, 0);
}

TEST(ConcentrationConversion, VolumeAndMassPercent) {
    EXPECT_NEAR(vol2gew(30.0f, 0.998346, 1.142), 32.897, 5e-4);
    EXPECT_NEAR(gew2vol(30.0, 0.998346, 1.142), 27.255, 5e-4);
    EXPECT_EQ(vol2gew(0.0f, 0.998346, 1.142), 0.0);
    EXPECT_EQ(vol2gew(100.0f, 0.998346, 1.142), 100.0);
    for (float p : {0.5f, 10.0f, 33.3f, 50.0f, 99.0f}) {
        EXPECT_NEAR(gew2vol(vol2gew(p, 0.998346, 1.142), 0.998346, 1.142), p, 1e-9) << p;
        EXPECT_NEAR(gew2vol(vol2gew(p, 1.0, 0.789), 1.0, 0.789), p, 1e-9) << p;
    }
    // Only the ratio of the densities matters.
    EXPECT_NEAR(vol2gew(30.0f, 0.998346 * 1000, 1.142 * 1000), vol2gew(30.0f, 0.998346, 1.142), 1e-12);
    // The property entry reports the same conversion.
    EXPECT_NEAR(call(10, 30, 1, 20).concOther, vol2gew(30.0f, 0.998346, 1.142), 1e-5);
    EXPECT_NEAR(call(71, 40, 0, 20).concOther, gew2vol(40.0, 0.998346, 1.34248), 1e-5);
}

TEST(MolfractionAF, OtherTypesGiveZeros) {
    double out[7];
    for (double& v : out)
        v = 7.0;
    ASSERT_TRUE(MolfractionAF(41, 30.0f, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]));
    for (double v : out)
        EXPECT_EQ(v, 0.0);
}

TEST(PPCool, AgreesWithThePropertyEntry) {
    for (int32_t type : {10, 20}) {
        for (float conc : {0.0f, 20.0f, 45.0f}) {
            for (float t : {0.5f, 20.0f, 60.0f}) {
                double out[9];
                ASSERT_TRUE(PPCool(type, conc, 12345, t, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5],
                                   &out[6], &out[7], &out[8]));
                const Coolant r = call(type, conc, 1, t);
                EXPECT_NEAR(out[0], r.ny, 1e-12 * r.ny) << describe(type, conc, t);
                EXPECT_NEAR(out[8], r.tFreeze, 1e-5) << describe(type, conc, t);
                EXPECT_NEAR(out[4], 1.0 - conc / 100.0, 1e-7);
                EXPECT_NEAR(out[5], conc / 100.0, 1e-7);
            }
        }
    }
    double out[9];
    for (double& v : out)
        v = 7.0;
    PPCool(30, 20.0f, 0, 20.0f, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7],
           &out[8]);
    for (double v : out)
        EXPECT_EQ(v, 0.0);
}

TEST(PPCool, NoUsableViscosityGivesZeros) {
    // At -300 °C the viscosity came out infinite, at 100 % and -180 °C as 3e43 mm²/s.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int32_t type;
        float conc;
        float t;
    };
    const Case cases[] = {{10, 30, -300}, {20, 30, -273.15f}, {10, 100, -180}, {10, 150, 20},
                          {20, -1, 20},   {10, nan, 20},      {20, nan, -20},  {20, 30, nan}};
    for (const Case& c : cases) {
        double out[9];
        for (double& v : out)
            v = 7.0;
        EXPECT_TRUE(PPCool(c.type, c.conc, 0, c.t, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5],
                           &out[6], &out[7], &out[8]));
        for (double v : out)
            EXPECT_EQ(v, 0.0) << describe(c.type, c.conc, c.t);
    }
    for (float conc : {150.0f, -0.5f, nan}) {
        double out[7];
        ASSERT_TRUE(MolfractionAF(10, conc, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]));
        for (double v : out)
            EXPECT_EQ(v, 0.0) << conc;
    }
}

TEST(PPCool, ConcentrationPastTheFreezingDataGivesZeros) {
    // PPCool(10, 85 %) reported a freezing temperature of -160.8 °C and a viscosity.
    struct Case {
        int32_t type;
        float volumePercent;
        float t;
    };
    const Case refused[] = {{10, 85, -50}, {10, 60.5f, 20}, {20, 50.5f, 20}, {20, 90, 30}};
    for (const Case& c : refused) {
        double out[9];
        for (double& v : out)
            v = 7.0;
        EXPECT_TRUE(PPCool(c.type, c.volumePercent, 0, c.t, &out[0], &out[1], &out[2], &out[3], &out[4],
                           &out[5], &out[6], &out[7], &out[8]));
        for (double v : out)
            EXPECT_EQ(v, 0.0) << describe(c.type, c.volumePercent, c.t);
    }
    // At the end of the data it still answers, as the property entry does.
    for (const Case& c : {Case{10, 60, 20}, Case{20, 50, 20}}) {
        double out[9];
        PPCool(c.type, c.volumePercent, 0, c.t, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
               &out[7], &out[8]);
        const Coolant r = call(c.type, c.volumePercent, 1, c.t);
        EXPECT_NEAR(out[0], r.ny, 1e-12 * r.ny) << describe(c.type, c.volumePercent, c.t);
        EXPECT_NEAR(out[8], r.tFreeze, 1e-5) << describe(c.type, c.volumePercent, c.t);
    }
}

TEST(PPBinaryIce, LeavesEveryOutputUntouched) {
    for (int32_t type : {5000, 6000, 6010, 6020, 1, 10}) {
        for (int32_t flag : {0, 1}) {
            const Coolant r = call(type, 20, flag, -10, PPBinaryIce);
            EXPECT_TRUE(r.result);
            EXPECT_EQ(r.error, -1);
            for (double v :
                 {r.concOther, r.cp, r.eta, r.h, r.lambda, r.ny, r.prandtl, r.rho, r.tFreeze, r.tBoil})
                EXPECT_EQ(v, kGarbage) << type;
        }
    }
}

} // namespace
