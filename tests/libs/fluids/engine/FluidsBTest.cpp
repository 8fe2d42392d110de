// Saturated states and published check values of R23, R123, R227ea and the blends R404A,
// R407C, R410A and R507A, against the values their sources publish. Units in the tables:
// T in K, p in kPa, ρ in kg/m³, Δh in kJ/kg, cp in kJ/(kg K); each value carries its
// tolerance in percent (the glide one in kelvin).

#include "Fluid.h"
#include "fluids/Fluids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace frimo::fluids;

struct Ref {
    double value = std::numeric_limits<double>::quiet_NaN(); // NaN: not in the source
    double tolPercent = 0;
    bool known() const { return !std::isnan(value); }
};

// One published saturated state. For a pure fluid the vapour pressure stands in pBubble.
struct SatRow {
    double T;
    Ref pBubble, pDew, rhoLiquid, rhoVapour, dh, cpLiquid, cpVapour;
};

struct SatTable {
    const char* fluid;
    const FluidData& (*data)();
    std::vector<SatRow> rows;
};

// gtest names a failing case by its fluid rather than by its bytes.
void PrintTo(const SatTable& table, std::ostream* os) {
    *os << table.fluid;
}

constexpr Ref none{};

void expectClose(const char* what, double actual, const Ref& ref) {
    if (!ref.known()) return;
    EXPECT_NEAR(actual, ref.value, std::fabs(ref.value) * ref.tolPercent / 100) << what;
}

// Molar masses, to write mol-based published values as they stand.
constexpr double M410A = 72.5854, M404A = 97.6038, M407C = 86.2036, M507A = 98.8592;

const std::vector<SatTable>& satTables() {
    static const std::vector<SatTable> tables{
        // Normal boiling point of the equation: Penoncello et al., J. Phys. Chem. Ref. Data 32
        // (2003) 1473.
        {"R23", fluidR23, {{191.132, {101.325, 0.05}, none, none, none, none, none, none}}},
        // Younglove-McLinden values as tabulated by Laesecke et al., Int. J. Refrig. 19 (1996)
        // 231, Table 2 (250 … 440 K) and by Baehr and Tillner-Roth, Thermodynamic Properties of
        // Environmentally Acceptable Refrigerants, Springer 1995 (0, 50, 100, 150 °C). The short
        // technical equation departs most near the critical point: ρ'' at 440 K by 1.1 %.
        {"R123",
         fluidR123,
         {
             {250.0, {10.07, 0.3}, none, {1581.1, 0.3}, {0.7469, 0.5}, none, none, none},
             {273.15, {32.65, 0.3}, none, {1526.1, 0.3}, {2.2417, 0.5}, {181.44, 0.5}, none, none},
             {300.0, {97.80, 0.3}, none, {1459.1, 0.3}, {6.259, 0.5}, none, none, none},
             {323.15, {212.46, 0.3}, none, {1397.8, 0.3}, {13.031, 0.5}, {160.44, 0.5}, none, none},
             {350.0, {451.5, 0.3}, none, {1320.8, 0.3}, {26.98, 0.5}, none, none, none},
             {373.15, {785.53, 0.3}, none, {1246.9, 0.3}, {46.996, 0.8}, {134.01, 0.5}, none, none},
             {400.0, {1372.0, 0.3}, none, {1146.8, 0.3}, {85.32, 0.8}, none, none, none},
             {423.15, {2098.68, 0.3}, none, {1036.8, 0.3}, {142.23, 0.8}, {93.95, 1.0}, none, none},
             {440.0, {2790.0, 0.3}, none, {924.57, 0.3}, {215.3, 1.5}, none, none, none},
         }},
        // Normal boiling point: Lemmon and Span, J. Chem. Eng. Data 60 (2015) 3745.
        {"R227ea", fluidR227ea, {{256.81, {101.325, 0.05}, none, none, none, none, none, none}}},
        // Lemmon, Int. J. Thermophys. 24 (2003) 991, Table V: bubble and dew points at 300 K
        // (densities in mol/dm³, cp in J/(mol K) there).
        {"R404A",
         fluidR404A,
         {{300.0,
           {1316.9, 0.01},
           {1303.4, 0.01},
           {10.60497 * M404A, 0.01},
           {0.70599 * M404A, 0.01},
           none,
           {152.11 / M404A, 0.05},
           {121.86 / M404A, 0.05}}}},
        {"R407C",
         fluidR407C,
         {{300.0,
           {1250.7, 0.01},
           {1075.7, 0.01},
           {13.10230 * M407C, 0.01},
           {0.53670 * M407C, 0.01},
           none,
           {133.31 / M407C, 0.05},
           {99.203 / M407C, 0.05}}}},
        {"R410A",
         fluidR410A,
         {
             // Manufacturer's saturation table (DuPont Suva 410A, T-410A SI), pressures only;
             // it was computed with an older mixture model and lies 0.5 % higher at -40 °C.
             {233.15, {176.2, 0.6}, {175.8, 0.6}, none, none, none, none, none},
             {248.15, {330.9, 0.3}, {329.9, 0.3}, none, none, none, none, none},
             {253.15, {400.7, 0.3}, none, none, none, none, none, none},
             {300.0,
              {1740.4, 0.01},
              {1735.1, 0.01},
              {14.45917 * M410A, 0.01},
              {0.95997 * M410A, 0.01},
              none,
              {125.50 / M410A, 0.05},
              {107.60 / M410A, 0.05}},
         }},
        {"R507A",
         fluidR507A,
         {{300.0,
           {1346.2, 0.01},
           {1345.0, 0.01},
           {10.50670 * M507A, 0.01},
           {0.73552 * M507A, 0.01},
           none,
           {153.79 / M507A, 0.05},
           {124.15 / M507A, 0.05}}}},
    };
    return tables;
}

class SaturatedStates : public testing::TestWithParam<SatTable> {};

TEST_P(SaturatedStates, MatchPublishedValues) {
    const SatTable& table = GetParam();
    const Fluid fluid(table.data());
    for (const SatRow& row : table.rows) {
        SCOPED_TRACE(std::string(table.fluid) + " at " + std::to_string(row.T) + " K");
        const auto pBubble = fluid.bubblePressure(row.T);
        const auto pDew = fluid.dewPressure(row.T);
        const auto liquid = fluid.bubbleLiquid(row.T);
        const auto vapour = fluid.dewVapour(row.T);
        ASSERT_TRUE(pBubble && pDew && liquid && vapour);
        expectClose("bubble pressure", *pBubble / 1e3, row.pBubble);
        expectClose("dew pressure", *pDew / 1e3, row.pDew);
        expectClose("saturated liquid density", liquid->rho, row.rhoLiquid);
        expectClose("saturated vapour density", vapour->rho, row.rhoVapour);
        expectClose("enthalpy of vaporisation", (vapour->h - liquid->h) / 1e3, row.dh);
        expectClose("liquid cp", liquid->cp / 1e3, row.cpLiquid);
        expectClose("vapour cp", vapour->cp / 1e3, row.cpVapour);
        // Both states sit on their own saturation line.
        EXPECT_NEAR(liquid->p, *pBubble, 1e-6 * *pBubble);
        EXPECT_NEAR(vapour->p, *pDew, 1e-6 * *pDew);
    }
}

INSTANTIATE_TEST_SUITE_P(FluidsB, SaturatedStates, testing::ValuesIn(satTables()),
                         [](const testing::TestParamInfo<SatTable>& info) {
                             return std::string(info.param.fluid);
                         });

// Single-phase values the equations' authors publish to check an implementation; they catch
// a wrong digit in any coefficient. ρ in mol/dm³, p in MPa, cv, cp in J/(mol K), w in m/s.
struct CheckPoint {
    const char* fluid;
    const FluidData& (*data)();
    double T, rhoMolar, p, cv, cp, w;
};

void PrintTo(const CheckPoint& point, std::ostream* os) {
    *os << point.fluid;
}

class PublishedCheckValues : public testing::TestWithParam<CheckPoint> {};

TEST_P(PublishedCheckValues, Reproduced) {
    const CheckPoint& c = GetParam();
    const Fluid fluid(c.data());
    const double M = fluid.molarMass();
    const State s = fluid.state(c.T, c.rhoMolar * M);
    auto expectWithin = [](const char* what, double actual, double expected) {
        if (std::isnan(expected)) return; // not published for this state
        EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.01 / 100) << what;
    };
    expectWithin("p", s.p / 1e6, c.p);
    expectWithin("cv", s.cv * M / 1e3, c.cv);
    expectWithin("cp", s.cp * M / 1e3, c.cp);
    expectWithin("w", s.w, c.w);
}

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    FluidsB, PublishedCheckValues,
    testing::Values(
        // Lemmon, Int. J. Thermophys. 24 (2003) 991, Table V (ideal gas at 300 K, dense liquid at 250 K).
        CheckPoint{"R404A_ideal", fluidR404A, 300, 1e-9, kNoValue, 76.219, 84.533, 168.36},
        CheckPoint{"R404A_liquid", fluidR404A, 250, 13, 10.435, 83.062, 123.27, 688.27},
        CheckPoint{"R407C_ideal", fluidR407C, 300, 1e-9, kNoValue, 62.631, 70.945, 181.04},
        CheckPoint{"R407C_liquid", fluidR407C, 250, 16, 25.372, 74.065, 110.74, 851.38},
        CheckPoint{"R410A_ideal", fluidR410A, 300, 1e-9, kNoValue, 50.400, 58.714, 200.08},
        CheckPoint{"R410A_liquid", fluidR410A, 250, 18, 17.651, 62.521, 98.401, 800.83},
        CheckPoint{"R507A_ideal", fluidR507A, 300, 1e-9, kNoValue, 76.838, 85.152, 167.22},
        CheckPoint{"R507A_liquid", fluidR507A, 250, 13, 12.916, 83.541, 123.21, 697.89},
        // Lemmon and Span, J. Chem. Eng. Data 60 (2015) 3745, Table 7.
        CheckPoint{"R227ea_ideal", fluidR227ea, 300, 1e-9, kNoValue, 127.9514, 136.2659, 124.9935},
        CheckPoint{"R227ea_liquid", fluidR227ea, 300, 9, 31.71911, 140.7151, 184.6787, 646.6591},
        CheckPoint{"R227ea_critical", fluidR227ea, 375, 3.5, 2.931467, 194.8406, 83893.36, 59.90978},
        // Span and Wagner, Int. J. Thermophys. 24 (2003) 111, Table III: T = 500 K, ρ = 500 kg/m³,
        // p = 6.018 MPa, cp = 1.9509 kJ/(kg K).
        CheckPoint{"R123", fluidR123, 500, 500 / 152.931, 6.018, kNoValue, 1.9509 * 152.931, kNoValue}),
    [](const testing::TestParamInfo<CheckPoint>& info) { return std::string(info.param.fluid); });

// Temperature glide at atmospheric pressure: dew minus bubble temperature, ANSI/ASHRAE
// Standard 34 (bubble and dew points of the blends at 101.325 kPa).
TEST(FluidsB, BlendGlideAtAtmosphericPressure) {
    struct Case {
        const FluidData& (*data)();
        double glide, tolK;
    };
    const Case cases[] = {
        {fluidR407C, 7.1, 0.3},
        {fluidR404A, 0.8, 0.15},
        {fluidR410A, 0.1, 0.1},
        {fluidR507A, 0.0, 0.1},
    };
    for (const Case& c : cases) {
        const Fluid fluid(c.data());
        SCOPED_TRACE(std::string(fluid.name()));
        const auto bubble = fluid.bubbleTemperature(101325);
        const auto dew = fluid.dewTemperature(101325);
        ASSERT_TRUE(bubble && dew);
        EXPECT_GE(*dew, *bubble);
        EXPECT_NEAR(*dew - *bubble, c.glide, c.tolK);
    }
}

} // namespace
