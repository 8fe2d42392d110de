// The pump-circulation air-cooler library through its exports, with the real property
// libraries, on units of the demo catalogue's geometry; and its flow-boiling and tube-bank
// routines.
#include "ByValue.h"
#include "DemoUnits.h"
#include "ProgramFolder.h"
#include "SeededDice.h"
#include "WarningCapture.h"

#include "rating/velgoplk/FlowBoiling.h"
#include "rating/velgoplk/PlkRating.h"
#include "rating/velgoplk/VelgoPLK.h"

#include "rating/common/AirState.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/RatingStatus.h"
#include "rating/common/TubeSide.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kR717 = 717;
constexpr int32_t kR404A = 4041;
constexpr int32_t kR507 = 507;

struct Duty {
    int32_t refrigerant = kR717;
    int32_t mode = 0;
    float dpMax = 1;
    float level = 0;
    float n = 4;
    float phi = 85;
    float Q = 20;
    float tL1 = -25;
    float tR2 = -32;
    double VC = 0;
};

PlkAusgabe blankOutput() {
    PlkAusgabe out;
    std::memset(&out, 0xAB, sizeof out);
    return out;
}

struct Rated {
    bool ok = false;
    int16_t status = -1;
    PlkEingabe in{};
    PlkAusgabe out{};
};

Rated rate(const Duty& d, PlkEingabe in = demo::pumpAirCooler(), int16_t statusBefore = 777) {
    Rated r;
    r.in = in;
    r.out = blankOutput();
    r.status = statusBefore;
    r.ok = PLKQRH(d.refrigerant, d.mode, d.dpMax, d.level, d.n, d.phi, d.Q, d.tL1, d.tR2, d.VC, &r.status,
                  &r.in, &r.out);
    return r;
}

PlkRefrigerantRecord record(int32_t code, float tR, int16_t* statusOut = nullptr) {
    PlkRefrigerantRecord rec;
    std::memset(&rec, 0xCD, sizeof rec);
    int16_t status = 555;
    RPPPLK(code, 0, tR, tR + 1, 0, &rec, &status);
    if (statusOut) *statusOut = status;
    return rec;
}

Rated rate2(const Duty& d, int32_t model, const PlkRefrigerantRecord& rec, bool bareTubes = false,
            PlkEingabe in = demo::pumpAirCooler()) {
    Rated r;
    r.in = in;
    r.out = blankOutput();
    r.status = 777;
    auto fn = bareTubes ? PLKQRH2TR : PLKQRH2;
    r.ok = fn(d.mode, d.dpMax, model, d.level, d.n, d.phi, d.Q, d.tL1, d.tR2, d.VC, &r.status, &r.in, &r.out,
              &rec);
    return r;
}

// ---- flow boiling ----

// Each boiling property comes from its own field of the record: the liquid's and the vapour's
// values are not interchangeable (a vapour Prandtl number from the liquid's heat capacity).
TEST(FlowBoiling, BoilingPropertiesTakeEachFieldOfTheRecord) {
    PlkRefrigerantRecord rec{};
    rec.Cp1 = 4.6;
    rec.Cp2 = 2.7;
    rec.DH = 1296;
    rec.Eta1 = 1.9e-4;
    rec.Eta2 = 8.7e-6;
    rec.Lambda1 = 0.56;
    rec.Lambda2 = 0.022;
    rec.M = 17.03;
    rec.pc = 113.3;
    rec.p = 2.91;
    rec.Rho1 = 652;
    rec.Rho2 = 2.39;
    rec.Sigma = 0.036;
    rec.tR = -10;
    rec.tNB = -33.3;
    rec.BIndex = 717;
    const velgoplk::BoilingProperties b = velgoplk::boilingProperties(rec);
    const struct {
        const char* name;
        double got, expected;
    } fields[] = {{"cp1", b.cp1, 4.6},
                  {"cp2", b.cp2, 2.7},
                  {"r", b.r, 1296},
                  {"eta1", b.eta1, 1.9e-4},
                  {"eta2", b.eta2, 8.7e-6},
                  {"lambda1", b.lambda1, 0.56},
                  {"lambda2", b.lambda2, 0.022},
                  {"M", b.M, 17.03},
                  {"pc", b.pc, 113.3},
                  {"p", b.p, 2.91},
                  {"rho1", b.rho1, 652},
                  {"rho2", b.rho2, 2.39},
                  {"sigma", b.sigma, 0.036},
                  {"tR", b.tR, -10},
                  {"tNB", b.tNB, -33.3},
                  {"code", double(b.code), 717}};
    for (const auto& f : fields)
        EXPECT_EQ(byValue(f.got), byValue(f.expected)) << f.name;
}

TEST(FlowBoilingAlpha, TheMeansAreTakenOverThePointsActuallyEvaluated) {
    const PlkRefrigerantRecord rec = record(kR717, -10);
    const velgoplk::BoilingProperties b = velgoplk::boilingProperties(rec);
    // A heat flux far below the onset of nucleate boiling: the two-phase value is the
    // convective one at every point, so both means must be the plain average of ten points.
    const double G = 60, q = 1;
    const float n = 4, di = 14.67f, s = 0.45f;
    double ac = 0, ab = 0, a = 0;
    ASSERT_TRUE(velgoplk::FlowBoilingAlpha(15.57f, di, s, 1, G, n, q, 0.01f, &ac, &ab, &a, rec));
    const double L = di * b.r * G / (4 * q);
    float x = 0.01f;
    auto z = static_cast<float>(1e-5);
    double sum = 0;
    int points = 0;
    while (x <= 1 / n) {
        sum += velgoplk::AlphaConvectiveBoiling(b, di, s, 1, z, G, 0, x);
        ++points;
        x += 0.1f / n;
        z += static_cast<float>(0.1 * L);
    }
    EXPECT_EQ(points, 10);
    EXPECT_DOUBLE_EQ(ab, 0);
    EXPECT_NEAR(ac, sum / 10, 1e-9 * sum);
    EXPECT_NEAR(a, sum / 10, 1e-9 * sum);

    // No point to evaluate (an inlet quality above the outlet's 1/n, or none at all): no
    // coefficient, and none of the caller's earlier values left standing.
    for (const float x0 : {0.3f, std::numeric_limits<float>::quiet_NaN()}) {
        ac = ab = a = 123;
        EXPECT_FALSE(velgoplk::FlowBoilingAlpha(15.57f, di, s, 1, G, n, q, x0, &ac, &ab, &a, rec)) << x0;
        EXPECT_EQ(ac, 0) << x0;
        EXPECT_EQ(ab, 0) << x0;
        EXPECT_EQ(a, 0) << x0;
    }
}

TEST(FlowBoilingAlpha, NucleateBoilingAddsToTheConvectiveCoefficientAboveTheOnset) {
    const PlkRefrigerantRecord rec = record(kR717, -10);
    double ac = 0, ab = 0, a = 0;
    ASSERT_TRUE(velgoplk::FlowBoilingAlpha(15.57f, 14.67f, 0.45f, 1, 60, 4, 30000, 0.01f, &ac, &ab, &a, rec));
    EXPECT_GT(ab, 0);
    EXPECT_GT(a, ac);
    EXPECT_GT(a, ab);
    EXPECT_TRUE(std::isfinite(a));
    // The nucleate part at each point is that of the line's drawn tubes, 1.5 µm rough, on the
    // horizontal; the two parts add as cubes.
    const velgoplk::BoilingProperties b = velgoplk::boilingProperties(rec);
    const double L = 14.67 * b.r * 60 / (4 * 30000.0);
    float x = 0.01f;
    auto z = static_cast<float>(1e-5);
    double sumB = 0, sum = 0;
    int points = 0;
    while (x <= 1 / 4.0f) {
        const double c = velgoplk::AlphaConvectiveBoiling(b, 14.67f, 0.45f, 1, z, 60, 0, x);
        const double n = velgoplk::AlphaNucleateBoiling(b, 14.67f, 0.45f, 1, 60, 30000, 1.5, 0, x);
        sumB += n;
        sum += std::cbrt(n * n * n + c * c * c);
        ++points;
        x += 0.1f / 4;
        z += static_cast<float>(0.1 * L);
    }
    ASSERT_EQ(points, 10);
    EXPECT_NEAR(ab, sumB / points, 1e-9 * sumB);
    EXPECT_NEAR(a, sum / points, 1e-9 * sum);
}

TEST(FlowBoilingAlpha, AnUnknownTubeMaterialGivesAFiniteCoefficient) {
    const PlkRefrigerantRecord rec = record(kR717, -10);
    double ac = 0, ab = 0, a = 0;
    ASSERT_TRUE(velgoplk::FlowBoilingAlpha(15.57f, 14.67f, 0.45f, 9, 60, 4, 5000, 0.01f, &ac, &ab, &a, rec));
    EXPECT_TRUE(std::isfinite(ac) && std::isfinite(ab) && std::isfinite(a));
}

// Every row of the reference table of pool boiling, through the coefficient it feeds: at the
// reference heat flux of the refrigerant, p* = 0.1, a 10 mm tube with a wall thick enough to
// leave out the wall factors, G = 100 kg/(m² s) and a roughness of 1 µm, the nucleate
// coefficient is α0 times the smaller of C2·F(p*) of pool boiling and C1·Fpf(p*)·Fx of flow
// boiling; the critical heat flux qcr,0.1 enters through Fx at a quality of one half.
TEST(FlowBoiling, NucleateBoilingOfEveryRefrigerantFollowsItsReferenceCoefficient) {
    struct Row {
        int16_t code;
        double alpha0, q0, qcr01;
    };
    const Row rows[] = {
        {11, 2690, 20000, 363400},   {12, 3290, 20000, 324150},    {13, 3910, 20000, 289140},
        {14, 5165, 20000, 265677},   {22, 3930, 20000, 429580},    {23, 4870, 20000, 111476},
        {32, 5317, 20000, 580464},   {41, 6134, 20000, 584799},    {113, 2180, 20000, 279117},
        {114, 2460, 20000, 260448},  {115, 2890, 20000, 242633},   {116, 3543, 20000, 226856},
        {123, 2600, 20000, 311237},  {124, 2990, 20000, 306397},   {125, 3518, 20000, 303484},
        {134, 3500, 20000, 366430},  {141, 2769, 20000, 371445},   {142, 3170, 20000, 358532},
        {143, 4023, 20000, 338373},  {152, 3834, 20000, 445596},   {170, 5811, 20000, 451060},
        {226, 3700, 20000, 0},       {227, 3800, 20000, 226874},   {290, 4006, 20000, 409028},
        {318, 2710, 20000, 228683},  {500, 3505, 20000, 348462},   {501, 3767, 20000, 397823},
        {502, 2900, 20000, 323987},  {503, 4278, 20000, 338000},   {504, 4595, 20000, 392351},
        {507, 3800, 20000, 323288},  {600, 3395, 20000, 373766},   {1270, 4357, 20000, 440268},
        {1321, 3380, 20000, 279935}, {2361, 2747, 20000, 307864},  {2362, 2776, 20000, 287111},
        {2451, 2606, 20000, 360824}, {2452, 2709, 20000, 342494},  {4011, 3537, 20000, 404866},
        {4012, 3669, 20000, 409016}, {4013, 3468, 20000, 389123},  {4021, 3711, 20000, 355416},
        {4022, 3803, 20000, 382174}, {4041, 3819, 20000, 333025},  {4051, 3352, 20000, 371330},
        {4061, 3534, 20000, 425792}, {4071, 3987, 20000, 413442},  {4072, 3788, 20000, 361252},
        {4073, 4023, 20000, 426784}, {4074, 3839, 20000, 421029},  {4075, 4045, 20000, 447221},
        {4081, 3935, 20000, 376220}, {4091, 3574, 20000, 406426},  {4092, 3613, 20000, 405992},
        {4101, 4645, 20000, 456408}, {4102, 4553, 20000, 434870},  {4111, 3926, 20000, 433372},
        {4112, 3953, 20000, 426814}, {4142, 3476, 20000, 394875},  {5081, 4131, 20000, 294855},
        {5082, 4248, 20000, 308321}, {6001, 3339, 20000, 353402},  {717, 36640, 150000, 1512057},
        {718, 25580, 150000, 0},     {744, 18890, 150000, 689296},
    };
    const double M = 100, ps = 0.1;
    // The fluid factors: a few refrigerants have their own, the others follow the molar mass.
    const auto C1 = [&](int16_t code) {
        switch (code) {
        case 11:
            return 1.87;
        case 12:
            return 1.06;
        case 22:
            return 1.23;
        case 113:
            return 2.2;
        case 717:
            return 1.24;
        default:
            return 0.73 * std::pow(M, 0.11);
        }
    };
    const auto C2 = [&](int16_t code) {
        switch (code) {
        case 11:
            return 1.87;
        case 12:
            return 1.21;
        case 22:
            return 1.2;
        default:
            return 0.36 * std::pow(M, 0.27);
        }
    };
    const double Fpool = 2.816 * std::pow(ps, 0.45) + (3.4 + 1.7 / (1 - std::pow(ps, 7))) * std::pow(ps, 3.7);
    const double Fpf = 2.692 * std::pow(ps, 0.43) + 1.6 * std::pow(ps, 6.5) / (1 - std::pow(ps, 4.4));
    velgoplk::BoilingProperties b;
    b.M = M;
    b.pc = 40;
    b.p = ps * b.pc;
    for (const Row& row : rows) {
        b.code = row.code;
        for (double x : {0.0, 0.5}) {
            const double qcr = 2.79 * row.qcr01 * std::pow(ps, 0.4) * (1 - ps);
            const double Fx = row.qcr01 > 0 ? 1 - std::pow(ps, 0.1) * std::pow(row.q0 / qcr, 0.3) * x : 1;
            const double expected = row.alpha0 * std::min(C2(row.code) * Fpool, C1(row.code) * Fpf * Fx);
            EXPECT_NEAR(velgoplk::AlphaNucleateBoiling(b, 10, 5, 1, 100, row.q0, 1, 0, x), expected,
                        1e-9 * expected)
                << "R" << row.code << " at x = " << x;
        }
    }
    b.code = 9999; // no reference coefficient: no nucleate boiling
    EXPECT_EQ(velgoplk::AlphaNucleateBoiling(b, 10, 5, 1, 100, 20000, 1, 0, 0), 0);
}

// The wall conductivity of every tube material the pump line knows, W/(m K); only the low 16
// bits of the code count, and any other material conducts nothing.
TEST(FlowBoiling, WallConductivityOfEveryTubeMaterial) {
    const struct {
        int32_t material;
        double lambda;
    } cases[] = {{1, 320}, {2, 221}, {3, 50}, {4, 21},        {5, 15},
                 {0, 0},   {6, 0},   {-1, 0}, {0x10001, 320}, {0x10005, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(velgoplk::WallConductivity(c.material), c.lambda) << c.material;
}

TEST(FlowBoiling, FlowPatternsOfAmmoniaInAHorizontalTube) {
    // Ammonia evaporating at -10 °C in a 14.67 mm bore (ρ' 652, ρ'' 2.39 kg/m³, η'/η'' 21.7):
    // the Martinelli parameter Xtt = ((1-x)/x)^0.875 (η'/η'')^0.125 (ρ''/ρ')^0.5 crosses the
    // intermittent/annular line 0.34 at x = 0.177 (0.380 at x = 0.16, 0.317 at x = 0.19). At
    // 300 kg/(m² s) the flow is intermittent below that quality and annular above it; at 10
    // kg/(m² s) the liquid runs at the bottom, at 20 in waves.
    const PlkRefrigerantRecord rec = record(kR717, -10);
    const velgoplk::BoilingProperties b = velgoplk::boilingProperties(rec);
    ASSERT_NEAR(b.rho1 / b.rho2, 652.0 / 2.39, 6);
    ASSERT_NEAR(b.eta1 / b.eta2, 21.7, 0.3);
    const struct {
        double G, x;
        int pattern;
    } cases[] = {
        {300, 0.10, velgoplk::kPatternIntermittent},  {300, 0.16, velgoplk::kPatternIntermittent},
        {300, 0.19, velgoplk::kPatternAnnular},       {300, 0.30, velgoplk::kPatternAnnular},
        {300, 0.60, velgoplk::kPatternAnnular},       {10, 0.30, velgoplk::kPatternStratified},
        {20, 0.30, velgoplk::kPatternStratifiedWavy},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velgoplk::FlowPatternCode(14.67f, b, c.G, 0, c.x), c.pattern)
            << "G " << c.G << " x " << c.x;
    // The level search settles on the balance that equals Xtt².
    for (double x : {0.05, 0.3, 0.9}) {
        const double Xtt =
            std::pow((1 - x) / x, 0.875) * std::pow(b.eta1 / b.eta2, 0.125) * std::pow(b.rho2 / b.rho1, 0.5);
        const velgoplk::FlowBounds f =
            velgoplk::FlowPatternBounds(14.67f, 0, 100, b.rho1, b.rho2, b.sigma, 0, x, Xtt);
        EXPECT_NEAR(f.phi, Xtt * Xtt, 1e-6) << x;
    }
}

TEST(FlowBoiling, SinglePhaseAndVoidFraction) {
    // Laminar entrance value near the inlet, the fully developed turbulent value far down.
    const double inlet = velgoplk::AlphaSinglePhaseLocal(10, 0.5, 1e-5, 2, 500);
    const double developed = velgoplk::AlphaSinglePhaseLocal(10, 0.5, 10, 2, 500);
    EXPECT_GT(inlet, developed);
    EXPECT_NEAR(developed, 4.36 * 0.5 / 10 * 1000, 0.05 * 4.36 * 0.5 / 10 * 1000);
    EXPECT_DOUBLE_EQ(velgoplk::VoidFraction(100, 650, 2, 0.03, 1), 1.0);
    const double eps = velgoplk::VoidFraction(100, 650, 2, 0.03, 0.1);
    EXPECT_GT(eps, 0.5);
    EXPECT_LT(eps, 1.0);
    // Rouhani-Axelsson by hand: x/ρ'' = 0.05, (1 + 0.12·0.9)(0.05 + 0.9/650) = 0.056934,
    // 1.18·0.9·(9.80665·0.03·648)^0.25 / (100·650^0.5) = 0.0015479: ε = 0.05 / 0.058482.
    EXPECT_NEAR(eps, 0.854964, 1e-5);
    // Gnielinski with Hausen's entrance term, Re 10000, Pr 3, 10 mm, 10 m from the inlet:
    // ξ = (1.82 lg Re − 1.64)^−2 = 0.031437, Nu = (ξ/8)(Re − 1000) Pr / (1 + 12.7 (ξ/8)^0.5
    // (Pr^2/3 − 1)) (1 + (d/z)^2/3 / 3) = 57.237, α = 57.237 · 0.5 W/(m K) / 10 mm.
    EXPECT_NEAR(velgoplk::AlphaSinglePhaseLocal(10, 0.5, 10, 3, 10000), 2861.85, 0.05);
}

TEST(FlowBoiling, CirculatedMassFluxPerCircuit) {
    // 10 kW evaporating 200 kJ/kg at a circulation factor of 3: 0.15 kg/s of liquid, shared by
    // 4 circuits of 10 mm bore (78.54 mm² each): 477.5 kg/(m² s) in each.
    EXPECT_NEAR(velgoplk::CirculatedMassFlux(10, 100, 300, 3, 10, 4), 0.15 / 78.5398e-6 / 4, 0.01);
    EXPECT_NEAR(velgoplk::CirculatedMassFlux(10, 100, 300, 3, 10, 1), 0.15 / 78.5398e-6, 0.05);
}

// ---- bare tube bank ----

TEST(TubeBankAlpha, RowsWeightTheArrangementFactor) {
    const float da = 10.45f, sRow = 22, sFace = 25;
    const double b = sRow / da;
    const double fA = 1 + 2 / (3 * b);
    const double twelve = velgoplk::TubeBankAlpha(102225, da, 12, sRow, sFace, 0, 3);
    const double four = velgoplk::TubeBankAlpha(102225, da, 4, sRow, sFace, 0, 3);
    const double one = velgoplk::TubeBankAlpha(102225, da, 1, sRow, sFace, 0, 3);
    EXPECT_NEAR(twelve / one, fA, 1e-6);
    EXPECT_NEAR(four / one, (1 + 3 * fA) / 4, 1e-6);
    EXPECT_DOUBLE_EQ(velgoplk::TubeBankAlpha(102225, da, 0, sRow, sFace, 0, 3), one);
    // A pattern in neither arrangement list.
    EXPECT_DOUBLE_EQ(velgoplk::TubeBankAlpha(256060, 26, 12, 60, 60, 0, 3), 0);
    EXPECT_NEAR(velgoplk::TubeBankAlpha(256060, 26, 4, 60, 60, 0, 3),
                velgoplk::TubeBankAlpha(256060, 26, 1, 60, 60, 0, 3) / 4, 1e-9);
}

TEST(TubeBankPressureDrop, ResistancesOfTheBank) {
    // Staggered with a narrow diagonal (b ≤ c2): three rows count two resistances.
    const float da = 10.45f, sFace = 25, sRow = 10.45f;
    const double one = velgoplk::TubeBankPressureDrop(102225, da, 1, 1, sFace, sRow, 0, -10, 3);
    const double two = velgoplk::TubeBankPressureDrop(102225, da, 1, 2, sFace, sRow, 0, -10, 3);
    const double three = velgoplk::TubeBankPressureDrop(102225, da, 1, 3, sFace, sRow, 0, -10, 3);
    EXPECT_DOUBLE_EQ(one, 0);
    EXPECT_GT(two, 0);
    EXPECT_NEAR(three / two, 2, 1e-9);
    EXPECT_DOUBLE_EQ(velgoplk::TubeBankPressureDrop(256060, 26, 1, 4, 60, 60, 0, -10, 3), 0);
    // A wet bank has the higher drop.
    EXPECT_GT(velgoplk::TubeBankPressureDrop(102225, da, 0.7, 3, sFace, sRow, 0, -10, 3), three);
}

// ---- the property record ----

TEST(RPPPLK, AmmoniaFromFluvap) {
    int16_t status = 0;
    const PlkRefrigerantRecord rec = record(kR717, -10, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(rec.p, 2.91, 0.05);
    EXPECT_GT(byValue(rec.p1), byValue(rec.p));
    EXPECT_DOUBLE_EQ(rec.Glide, 0);
    EXPECT_NEAR(rec.DH, 1296, 15);
    EXPECT_NEAR(rec.DH, rec.H2 - rec.H1, 1e-6);
    EXPECT_NEAR(rec.M, 17.03, 0.05);
    EXPECT_NEAR(rec.tNB, -33.3, 0.5);
    EXPECT_EQ(byValue(rec.BIndex), kR717);
    EXPECT_DOUBLE_EQ(rec.tR, -10);
    EXPECT_DOUBLE_EQ(rec.HIn, rec.H1); // t2 above tR
}

TEST(RPPPLK, BlendsFromRefC32) {
    struct Case {
        int32_t code;
        double p; // bar at −10 °C, liquid side
    };
    for (const Case c : {Case{kR404A, 4.3}, Case{kR507, 4.5}, Case{134, 2.0}}) {
        SCOPED_TRACE(c.code);
        int16_t status = -1;
        const PlkRefrigerantRecord rec = record(c.code, -10, &status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(rec.p, c.p, 0.25);
        EXPECT_GT(byValue(rec.p1), byValue(rec.p));
        EXPECT_GT(byValue(rec.Rho1), 1000);
        EXPECT_GT(byValue(rec.DH), 150);
        EXPECT_LT(byValue(rec.DH), 220);
        EXPECT_GT(byValue(rec.pc), 30);
    }
}

TEST(RPPPLK, TheEntryEnthalpyFollowsTheComparisonTemperature) {
    PlkRefrigerantRecord rec{};
    int16_t status = 0;
    ASSERT_TRUE(RPPPLK(kR717, 0, -10, -10, 0, &rec, &status));
    EXPECT_NEAR(rec.HIn, rec.H1 + 0.2 * (rec.H2 - rec.H1), 1e-9);
    ASSERT_TRUE(RPPPLK(kR717, 0, -10, -9, 0, &rec, &status));
    EXPECT_DOUBLE_EQ(rec.HIn, rec.H1);
}

TEST(RPPPLK, ARefrigerantWithoutSourceFailsWithAClearedStatus) {
    // It used to answer true with a record of zeros and leave the caller's status as it was.
    PlkRefrigerantRecord rec;
    std::memset(&rec, 0xCD, sizeof rec);
    int16_t status = 999;
    EXPECT_FALSE(RPPPLK(404, 0, -10, -9, 0, &rec, &status));
    EXPECT_EQ(status, rating::kStatusPumpRefrigerantNotServed);
    EXPECT_DOUBLE_EQ(rec.p, 0);
    EXPECT_DOUBLE_EQ(rec.DH, 0);
    EXPECT_DOUBLE_EQ(rec.tR, -10);
    EXPECT_EQ(byValue(rec.BIndex), 404);
    // A success after a failure clears the old status.
    EXPECT_TRUE(RPPPLK(kR717, 0, -10, -9, 0, &rec, &status));
    EXPECT_EQ(status, 0);
}

TEST(RPPPLK, OutOfRangeFails) {
    PlkRefrigerantRecord rec{};
    int16_t status = 0;
    EXPECT_FALSE(RPPPLK(kR404A, 0, 90, 91, 0, &rec, &status)); // above its critical point
    EXPECT_NE(status, 0);
}

// Every refrigerant of the pump line has its record, each from the library that holds it: the
// fluid library's own and engine refrigerants from Fluvap, the others from RefC32v2.
TEST(RPPPLK, EveryRefrigerantOfThePumpLineIsServed) {
    for (int32_t code : {12, 22, 290, 502, 717, 744, 1321, 134, 227, 507, 4041, 4073, 4101}) {
        int16_t status = -1;
        const PlkRefrigerantRecord rec = record(code, -10, &status);
        EXPECT_EQ(status, 0) << "R" << code;
        EXPECT_EQ(byValue(rec.BIndex), code);
        EXPECT_GT(byValue(rec.p), 0) << "R" << code;
        EXPECT_GT(byValue(rec.p1), byValue(rec.p)) << "R" << code;
        EXPECT_GT(byValue(rec.Rho1), byValue(rec.Rho2)) << "R" << code;
        EXPECT_GT(byValue(rec.DH), 0) << "R" << code;
    }
}

// One range for the pump line's R717 and R744: where PLKQRH rates with the circulation values
// of Fluvap, RPPPLK fills the property record, and outside both refuse alike with status 141.
// The record of R717 used to fail at -50 °C, where PLKQRH rated: its liquid specific heat
// stepped 2 K below the range of the boiling-liquid density (-50.125 °C). CO2 below its triple
// point (-56.558 °C) used to rate as a liquid.
TEST(RPPPLK, OneRangeWithPlkqrh) {
    struct Case {
        int32_t code;
        float tR;
        bool inside;
    } const cases[] = {{kR717, -50.2f, false}, {kR717, -50.0f, true}, {kR717, -49.0f, true},
                       {kR717, 99.5f, true},   {744, -62.0f, false},  {744, -56.0f, true},
                       {744, 25.0f, true},     {744, 30.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.tR));
        WarningCapture capture;
        int16_t status = 555;
        const PlkRefrigerantRecord rec = record(c.code, c.tR, &status);
        Duty d;
        d.refrigerant = c.code;
        d.tR2 = c.tR;
        d.tL1 = c.tR + 8;
        const Rated r = rate(d);
        if (c.inside) {
            EXPECT_EQ(status, rating::kStatusOk);
            EXPECT_GT(byValue(rec.p1), byValue(rec.p));
            EXPECT_GT(byValue(rec.Cp1), 0);
            EXPECT_NE(r.status, rating::kStatusPumpOutOfRange);
            EXPECT_NE(r.status, rating::kStatusPumpNoValue);
            EXPECT_TRUE(capture.warnings().empty());
        } else {
            EXPECT_EQ(status, rating::kStatusPumpOutOfRange);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.status, rating::kStatusPumpOutOfRange);
        }
    }
}

// ---- PLKQRH ----

TEST(PLKQRH, RatesTheDemoUnitsForAmmoniaAndTheBlends) {
    for (const int32_t code : {kR717, kR404A, kR507}) {
        SCOPED_TRACE(code);
        Duty d;
        d.refrigerant = code;
        const Rated r = rate(d);
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.status == 0 || r.status == rating::kStatusPressureDropTooHigh) << r.status;
        EXPECT_GT(byValue(r.in.Flaeche), 30); // computed and written back
        EXPECT_GT(byValue(r.out.Qo), 5);
        EXPECT_LT(byValue(r.out.Qo), 150);
        EXPECT_GT(byValue(r.out.tL2), d.tR2);
        EXPECT_LT(byValue(r.out.tL2), d.tL1);
        EXPECT_GT(byValue(r.out.VC), 0);
        EXPECT_GT(byValue(r.out.DpR), 0);
        EXPECT_GT(byValue(r.out.DC2), byValue(r.out.DC1));
        EXPECT_FLOAT_EQ(r.out.tC2, d.tR2);
        EXPECT_FLOAT_EQ(r.out.Umwaelzfaktor, d.n);
        EXPECT_FLOAT_EQ(r.out.X, 9);
        EXPECT_EQ(byValue(r.out.LpA), 0);
        // Energy of the air: Q = V·ρ·(h1 − h2) within the iteration's tolerance.
        EXPECT_NEAR(r.out.K * r.out.DTM * r.in.Flaeche / 1000, r.out.Qo, 0.2);
    }
}

// The connections are sized for the circulated liquid at 0.5 m/s and for the return at 25 m/s:
// the vapour's density, and for ammonia that of the liquid-vapour mixture of quality 1/n
// (v = v' + (v'' - v') / n).
TEST(PLKQRH, ConnectionsForTheCirculatedLiquidAndTheReturn) {
    constexpr double kPi = 3.14159265358979;
    for (const int32_t code : {kR717, kR404A}) {
        SCOPED_TRACE(code);
        Duty d;
        d.refrigerant = code;
        const Rated r = rate(d);
        ASSERT_TRUE(r.ok) << r.status;
        const PlkRefrigerantRecord f = record(code, d.tR2);
        const double liquid = r.out.VC / 3600; // m³/s
        const double returnDensity =
            code == kR717 ? 1 / (1 / f.Rho1 + (1 / f.Rho2 - 1 / f.Rho1) / d.n) : f.Rho2;
        const double returnFlow = liquid * f.Rho1 / returnDensity;
        EXPECT_NEAR(r.out.DC1, 1000 * std::sqrt(4 * liquid / (kPi * 0.5)), 0.005 * r.out.DC1);
        EXPECT_NEAR(r.out.DC2, 1000 * std::sqrt(4 * returnFlow / (kPi * 25)), 0.005 * r.out.DC2);
    }
}

TEST(PLKQRH, AmmoniaAndR404AGivePlausibleRatios) {
    Duty d;
    const Rated nh3 = rate(d);
    d.refrigerant = kR404A;
    const Rated r404 = rate(d);
    ASSERT_TRUE(nh3.ok && r404.ok);
    // The air side limits both: capacities close; the ammonia liquid flow is far smaller and its
    // vapour loses far less pressure.
    EXPECT_NEAR(nh3.out.Qo / r404.out.Qo, 1.0, 0.3);
    EXPECT_LT(nh3.out.VC * 3, byValue(r404.out.VC));
    EXPECT_LT(byValue(nh3.out.DpR), byValue(r404.out.DpR));
    EXPECT_GT(byValue(nh3.out.AlphaI), byValue(r404.out.AlphaI));
}

TEST(PLKQRH, CapacityRisesWithTemperatureDifferenceAndAirFlow) {
    Duty d;
    float previousQ = 0;
    double previousDp = 0;
    for (const float tL1 : {-29.0f, -27.0f, -25.0f, -22.0f, -18.0f}) {
        d.tL1 = tL1;
        const Rated r = rate(d);
        ASSERT_TRUE(r.ok) << tL1;
        EXPECT_GT(byValue(r.out.Qo), previousQ) << tL1;
        EXPECT_GT(byValue(r.out.DpR), previousDp) << tL1; // the pressure drop rises with the capacity
        previousQ = r.out.Qo;
        previousDp = r.out.DpR;
    }
    d = Duty{};
    previousQ = 0;
    for (const int32_t air : {15000, 25000, 31500, 40000}) {
        PlkEingabe in = demo::pumpAirCooler();
        in.LuftStrom = air;
        const Rated r = rate(d, in);
        ASSERT_TRUE(r.ok) << air;
        EXPECT_GT(byValue(r.out.Qo), previousQ) << air;
        previousQ = r.out.Qo;
    }
}

TEST(PLKQRH, AGivenSurfaceIsUsedAndKept) {
    PlkEingabe in = demo::pumpAirCooler();
    in.Flaeche = 150;
    const Rated given = rate(Duty{}, in);
    in.Flaeche = 300;
    const Rated larger = rate(Duty{}, in);
    ASSERT_TRUE(given.ok && larger.ok);
    EXPECT_DOUBLE_EQ(given.in.Flaeche, 150);
    EXPECT_GT(byValue(larger.out.Qo), byValue(given.out.Qo));
}

TEST(PLKQRH, AStartCapacityOfZeroStillRatesTheUnit) {
    // It used to agree with itself at once: αi = 0, k = 0, a capacity of 0 reported as a success.
    Duty d;
    const Rated reference = rate(d);
    d.Q = 0;
    const Rated fromZero = rate(d);
    ASSERT_TRUE(reference.ok);
    ASSERT_TRUE(fromZero.ok);
    EXPECT_GT(byValue(fromZero.out.Qo), 5);
    EXPECT_NEAR(fromZero.out.Qo, reference.out.Qo, 0.5);
}

TEST(PLKQRH, ALiquidFlowGivesTheStartCapacity) {
    Duty d;
    const Rated reference = rate(d);
    d.mode = 1;
    d.Q = 0;
    d.VC = 0.2;
    const Rated byFlow = rate(d);
    ASSERT_TRUE(byFlow.ok);
    EXPECT_NEAR(byFlow.out.Qo, reference.out.Qo, 0.5);
}

TEST(PLKQRH, ACirculationFactorBelowOneIsRefused) {
    // It used to rate on with a vapour quality above 1 and numbers without a value.
    for (const float n : {0.5f, 0.0f, -2.0f, NAN}) {
        SCOPED_TRACE(n);
        Duty d;
        d.n = n;
        const Rated r = rate(d);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, rating::kStatusCirculationFactorBelowOne);
        const PlkAusgabe untouched = blankOutput();
        EXPECT_EQ(std::memcmp(&r.out, &untouched, sizeof untouched), 0);
    }
    // A factor of 1 evaporates all the liquid fed, just: rated, with the flow of the capacity.
    Duty once;
    once.n = 1;
    const Rated r = rate(once);
    ASSERT_TRUE(r.ok) << r.status;
    EXPECT_EQ(r.status, 0);
    EXPECT_GT(byValue(r.out.Qo), 0);
}

TEST(PLKQRH, RemarksAndFailures) {
    Duty d;
    d.dpMax = 1e-6f;
    Rated r = rate(d);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, rating::kStatusPressureDropTooHigh);

    d = Duty{};
    d.refrigerant = 744; // evaporating above 32 bar
    d.tR2 = 2;
    d.tL1 = 10;
    r = rate(d);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, rating::kStatusEvaporatingPressureHigh);

    // Air no warmer than the refrigerant gives no capacity: refused with its own status.
    d = Duty{};
    d.tL1 = d.tR2;
    {
        WarningCapture capture;
        r = rate(d);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, rating::kStatusNoWetCoilStart);

    d = Duty{};
    d.refrigerant = 4481; // not served by the pump-circulation values
    r = rate(d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, rating::kStatusPumpRefrigerantNotServed);

    d = Duty{};
    PlkEingabe noAir = demo::pumpAirCooler();
    noAir.LuftStrom = 0;
    r = rate(d, noAir);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.status, 0);
}

TEST(PLKQRH, TheStatusOfAnEarlierCallIsCleared) {
    const Rated r = rate(Duty{}, demo::pumpAirCooler(), 131);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, 0);
}

// A duty value without a value (a field left empty upstream) is no rating, through every entry
// that takes the duty, and the output stays as it was.
TEST(PLKQRH, DutyValuesWithoutAValueAreRefused) {
    const struct {
        const char* what;
        void (*set)(Duty&);
        bool throughPlkqrh; // PLKQRH asks for the refrigerant at tR2 first: its status names that
    } cases[] = {
        {"capacity", [](Duty& d) { d.Q = std::numeric_limits<float>::quiet_NaN(); }, true},
        {"air inlet", [](Duty& d) { d.tL1 = std::numeric_limits<float>::quiet_NaN(); }, true},
        {"humidity", [](Duty& d) { d.phi = std::numeric_limits<float>::quiet_NaN(); }, true},
        {"liquid flow", [](Duty& d) { d.VC = std::numeric_limits<double>::quiet_NaN(); }, true},
        {"evaporating", [](Duty& d) { d.tR2 = std::numeric_limits<float>::quiet_NaN(); }, false},
    };
    const PlkRefrigerantRecord rec = record(kR717, Duty{}.tR2);
    const PlkAusgabe untouched = blankOutput();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Duty d;
        c.set(d);
        std::vector<std::pair<const char*, Rated>> results{{"PLKQRH2", rate2(d, 2, rec)},
                                                           {"PLKQRH2TR", rate2(d, 2, rec, true)}};
        if (c.throughPlkqrh) results.emplace_back("PLKQRH", rate(d));
        for (const auto& [entry, r] : results) {
            SCOPED_TRACE(entry);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.status, rating::kStatusNoFiniteRating);
            EXPECT_EQ(std::memcmp(&r.out, &untouched, sizeof untouched), 0);
        }
    }
}

// A caller without a status word gets no rating; without its records the status says so.
TEST(PLKQRH, MissingPointersAreRefused) {
    PlkEingabe in = demo::pumpAirCooler();
    PlkAusgabe out = blankOutput();
    PlkRefrigerantRecord rec = record(kR717, -32);
    const Duty d;
    EXPECT_FALSE(PLKQRH(d.refrigerant, d.mode, d.dpMax, d.level, d.n, d.phi, d.Q, d.tL1, d.tR2, d.VC, nullptr,
                        &in, &out));
    EXPECT_FALSE(RPPPLK(kR717, 0, -10, -9, 0, &rec, nullptr));
    for (auto fn : {PLKQRH2, PLKQRH2TR})
        EXPECT_FALSE(
            fn(d.mode, d.dpMax, 0, d.level, d.n, d.phi, d.Q, d.tL1, d.tR2, d.VC, nullptr, &in, &out, &rec));
    int16_t status = 777;
    EXPECT_FALSE(PLKQRH(d.refrigerant, d.mode, d.dpMax, d.level, d.n, d.phi, d.Q, d.tL1, d.tR2, d.VC, &status,
                        nullptr, &out));
    EXPECT_EQ(status, rating::kStatusRecordMissing);
    status = 777;
    EXPECT_FALSE(RPPPLK(kR717, 0, -10, -9, 0, nullptr, &status));
    EXPECT_EQ(status, rating::kStatusRecordMissing);
    status = 777;
    EXPECT_FALSE(PLKQRH2(d.mode, d.dpMax, 0, d.level, d.n, d.phi, d.Q, d.tL1, d.tR2, d.VC, &status, &in, &out,
                         nullptr));
    EXPECT_EQ(status, rating::kStatusRecordMissing);
}

// ---- PLKQRH: air at the evaporating temperature ----

TEST(PLKQRH, AirNotAboveTheEvaporatingTemperatureIsRefused) {
    // Air of -35 °C against ammonia evaporating at -32 °C used to rate as a success with status
    // 110 and a "cooling" capacity of +1.41 kW while the air warmed to -31.8 °C.
    const struct {
        float tL1;
        bool rated;
    } cases[] = {{-35, false}, {-32, false}, {-30, true}, {-28, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tL1);
        Duty d;
        d.tL1 = c.tL1;
        d.tR2 = -32;
        WarningCapture capture;
        const Rated r = rate(d);
        if (c.rated) {
            ASSERT_TRUE(r.ok) << r.status;
            EXPECT_GT(byValue(r.out.Qo), 0);
            EXPECT_LT(byValue(r.out.tL2), c.tL1); // the air is cooled
            EXPECT_GT(byValue(r.out.tL2), d.tR2);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.status, rating::kStatusNoWetCoilStart);
            const PlkAusgabe untouched = blankOutput();
            EXPECT_EQ(std::memcmp(&r.out, &untouched, sizeof untouched), 0);
        }
    }
}

TEST(PLKQRH, LittleAirOverFewCircuitsSettlesWithTheAirWarmerThanTheRefrigerantInlet) {
    // 500 m³/h over two or three circuits: the pressure drop lifts the refrigerant inlet by a
    // kelvin or two, and on the way the air outlet meets it. The air must stay above it (in
    // counter flow it leaves against that inlet) and the rating settle.
    const struct {
        int32_t refrigerant;
        float circuits, tL1;
    } cases[] = {{kR404A, 2, -10}, {kR717, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "R" << c.refrigerant << ", " << c.circuits << " circuits");
        Duty d;
        d.refrigerant = c.refrigerant;
        d.tL1 = c.tL1;
        PlkEingabe in = demo::pumpAirCooler();
        in.LuftStrom = 500;
        in.x = c.circuits;
        const Rated r = rate(d, in);
        ASSERT_TRUE(r.ok) << r.status;
        EXPECT_GT(byValue(r.out.tC1), d.tR2);
        EXPECT_GT(byValue(r.out.tL2), byValue(r.out.tC1));
        EXPECT_LT(byValue(r.out.tL2), d.tL1);
        EXPECT_NEAR(r.out.K * r.out.DTM * r.in.Flaeche / 1000, r.out.Qo, 0.2);
    }
}

TEST(PLKQRH, AirTooLittleForTheCoilGivesNoMoreThanItsOwnHeat) {
    // 60 m³/h over one circuit: at the capacity the coil could pass, the air would leave colder
    // than the refrigerant evaporates or enters, so its outlet is held above both. The capacity
    // is then the air's heat down to the outlet held, not what the coil passes at that outlet
    // (which was up to 60 % more): the outlet reported closes the air's own balance.
    const struct {
        int32_t refrigerant;
        float n, tL1, tR2;
    } cases[] = {{kR404A, 20, -20, -40}, {kR717, 4, 10, -32}, {kR717, 2, -20, -40}, {kR717, 8, 0, -40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "R" << c.refrigerant << ", n " << c.n << ", " << c.tL1 << " / " << c.tR2 << " °C");
        Duty d;
        d.refrigerant = c.refrigerant;
        d.n = c.n;
        d.tL1 = c.tL1;
        d.tR2 = c.tR2;
        PlkEingabe in = demo::pumpAirCooler();
        in.LuftStrom = 60;
        in.x = 1;
        const Rated r = rate(d, in);
        ASSERT_TRUE(r.ok) << r.status;
        const double tL2 = byValue(r.out.tL2), x2 = byValue(r.out.XL2);
        EXPECT_GT(tL2, byValue(r.out.tC1));
        EXPECT_GE(tL2, c.tR2 + 0.2 - 1e-3);
        // Humid air's enthalpy at the outlet reported, kJ/kg of dry air.
        EXPECT_NEAR(1.006 * tL2 + x2 * (2501 + 1.86 * tL2), byValue(r.out.HL2), 0.2);
    }
}

// ---- PLKQRH: frosting, condensate and a sweep of duties ----

constexpr int32_t kR22 = 22;

// R22 or a blend at circulation factor 3.4, air of 75 % at 45 000 m³/h over 9 circuits: the duties
// of the onset of frosting.
Rated frostBand(int32_t refrigerant, float tL1, float t0) {
    Duty d;
    d.refrigerant = refrigerant;
    d.n = 3.4f;
    d.phi = 75;
    d.Q = 43.3f;
    d.tL1 = tL1;
    d.tR2 = t0;
    PlkEingabe in = demo::pumpAirCooler();
    in.LuftStrom = 45000;
    in.x = 9;
    return rate(d, in);
}

TEST(PLKQRH, DutiesAtTheOnsetOfFrostingAreRated) {
    // Just below −2 °C the frosting switch made k jump by about 30 % inside the capacity
    // iteration, which then circled the answer and gave up with 130 (R22, 12.5 °C, −2.3 °C).
    for (int32_t code : {kR22, kR404A, kR507, kR717}) {
        for (float t0 : {-2.05f, -2.3f, -2.45f, -5.0f}) {
            for (float tL1 : {8.0f, 12.5f, 20.0f, 27.0f}) {
                const Rated r = frostBand(code, tL1, t0);
                EXPECT_TRUE(r.ok) << code << " " << t0 << " " << tL1 << ": " << r.status;
                EXPECT_TRUE(r.status == 0 || r.status == rating::kStatusPressureDropTooHigh)
                    << code << " " << t0 << " " << tL1 << ": " << r.status;
            }
        }
    }
}

TEST(PLKQRH, CapacityIsContinuousThroughTheOnsetOfFrosting) {
    // The evaporating temperature from −1 to −7 °C by 0.1 K: frosting sets in from −2 °C on, and
    // the capacity falls from the wet coil's to the frosting coil's. Ammonia's used to fall by
    // 28 % between −2.0 and −2.1 °C, R22's duties around the fall to be refused. A jump is a step
    // between two neighbours far larger than the steps on either side of it.
    for (int32_t code : {kR22, kR717}) {
        for (float tL1 : {5.0f, 12.0f, 20.0f, 27.0f}) {
            std::vector<double> Q;
            int refused = 0;
            for (int i = 0; i <= 60; ++i) {
                const Rated r = frostBand(code, tL1, -1.0f - 0.1f * static_cast<float>(i));
                if (!r.ok) ++refused;
                Q.push_back(r.ok ? r.out.Qo : NAN);
            }
            EXPECT_EQ(refused, 0) << code << " " << tL1;
            for (std::size_t i = 1; i + 2 < Q.size(); ++i) {
                const double around = std::max(std::fabs(Q[i] - Q[i - 1]), std::fabs(Q[i + 2] - Q[i + 1]));
                EXPECT_LE(std::fabs(Q[i + 1] - Q[i]), 2 * around + 0.002 * Q[i])
                    << code << " " << tL1 << ": after " << -1.0 - 0.1 * static_cast<double>(i) << " °C";
            }
        }
    }
}

TEST(PLKQRH, AirAboveItsDewPointOverTheWholeCoilLeavesDry) {
    // Ammonia at 5 °C under air of 50 % (dew point below 0 °C): the wet-coil factor was formed
    // from two negative differences, and the latent heat of the "condensate" exceeded the whole
    // capacity. (At 5.3 °C air the coil has no balance at all and is refused.)
    const struct {
        int32_t refrigerant;
        float phi, tL1, t0;
    } cases[] = {
        {kR717, 50, 8.0f, 5.0f}, {kR717, 60, 9.0f, 5.2f}, {kR404A, 50, 8.8f, 5.0f}, {kR22, 40, 3, 0}};
    for (const auto& c : cases) {
        Duty d;
        d.refrigerant = c.refrigerant;
        d.n = 3;
        d.phi = c.phi;
        d.tL1 = c.tL1;
        d.tR2 = c.t0;
        const Rated r = rate(d);
        ASSERT_TRUE(r.ok) << c.refrigerant << " " << c.tL1 << ": " << r.status;
        EXPECT_EQ(byValue(r.out.FG), 1.0) << c.refrigerant << " " << c.tL1;
        EXPECT_EQ(byValue(r.out.Kondensat), 0.0) << c.refrigerant << " " << c.tL1;
        EXPECT_EQ(byValue(r.out.XL2), byValue(r.out.XL1)) << c.refrigerant << " " << c.tL1;
    }
}

TEST(PLKQRH, TheAirNeverGainsWater) {
    // A nearly dry coil at −41.5 °C whose outlet estimate left the air a little more water than
    // it brought; and an ordinary wet coil, which keeps its condensate.
    Duty nearlyDry;
    nearlyDry.refrigerant = 502;
    nearlyDry.level = 1500;
    nearlyDry.n = 3.7f;
    nearlyDry.phi = 69;
    nearlyDry.Q = 50;
    nearlyDry.tL1 = -35.4f;
    nearlyDry.tR2 = -41.5f;
    PlkEingabe large = demo::pumpAirCooler();
    large.LuftStrom = 45000;
    const Rated dry = rate(nearlyDry, large);
    ASSERT_TRUE(dry.ok) << dry.status;
    EXPECT_GE(byValue(dry.out.Kondensat), 0.0);
    EXPECT_LE(byValue(dry.out.XL2), byValue(dry.out.XL1));

    Duty wet;
    wet.phi = 90;
    wet.tL1 = 12;
    wet.tR2 = 0;
    const Rated r = rate(wet);
    ASSERT_TRUE(r.ok) << r.status;
    EXPECT_GT(byValue(r.out.Kondensat), 1.0);
    EXPECT_LT(byValue(r.out.XL2), byValue(r.out.XL1));
}

TEST(PLKQRH, ASweepOfPlausibleDutiesRatesOrNamesWhyNot) {
    // Random duties of the demo unit from one seed: ammonia, R22 and two blends from −45 to
    // 5 °C, air 0.5 to 15 K warmer, a third of them in the frost band. Each is rated or refused
    // with the property source's reason; every rating keeps its balances.
    SeededDice dice(20261216);
    int rated = 0;
    for (int i = 0; i < 300; ++i) {
        Duty d;
        d.refrigerant = dice.pick(kR717, kR22, kR404A, kR507);
        d.tR2 = i % 3 == 0 ? dice.uniform(-6, -1.5) : dice.uniform(-45, 5);
        d.tL1 = d.tR2 + (i % 5 == 0 ? dice.uniform(0.5, 2) : dice.uniform(2, 15));
        d.phi = dice.uniform(40, 95);
        d.level = dice.pick(0.0f, 0.0f, 500.0f, 1500.0f, 3000.0f);
        d.n = dice.uniform(1.5, 6);
        d.mode = dice.pick(0, 1);
        d.Q = dice.uniform(2, 60);
        d.VC = dice.uniform(0.2, 5);
        PlkEingabe in = demo::pumpAirCooler();
        in.LuftStrom = dice.pick(15000, 31500, 45000);
        in.x = dice.pick(6.0f, 9.0f, 18.0f);
        const Rated r = rate(d, in);
        const std::string duty = "duty " + std::to_string(i) + ": R" + std::to_string(d.refrigerant) +
                                 ", tL1 " + std::to_string(d.tL1) + ", t0 " + std::to_string(d.tR2) +
                                 ", status " + std::to_string(r.status);
        // Refused: outside the property source's range, or (at small temperature differences over
        // many circuits) a coil whose circulation-formula coefficient, proportional to the flow,
        // passes less than any capacity assumed, so that no capacity balances it.
        if (!r.ok) {
            EXPECT_TRUE(r.status == rating::kStatusPumpOutOfRange ||
                        r.status == rating::kStatusCapacityNotSettled)
                << duty;
            continue;
        }
        ++rated;
        EXPECT_TRUE(r.status == 0 || r.status == rating::kStatusPressureDropTooHigh) << duty;
        const PlkAusgabe& o = r.out;
        EXPECT_GT(byValue(o.Qo), 0) << duty;
        EXPECT_GT(byValue(o.tL2), d.tR2) << duty;
        EXPECT_LT(byValue(o.tL2), d.tL1) << duty;
        // Refrigerant side: the evaporated share of the circulated liquid.
        const PlkRefrigerantRecord f = record(d.refrigerant, d.tR2);
        EXPECT_NEAR(o.VC * f.Rho1 / 3600 * f.DH / o.Umwaelzfaktor, o.Qo, 0.03 * o.Qo) << duty;
        // Air side: the enthalpy drop at the density the rating takes, and the sensible part
        // (the outlet temperature with the dry air's cp) not beyond the whole; the air state is
        // that of the capacity of the last round, within the loop's 0.1 kW of the one rated.
        const auto level = static_cast<int16_t>(d.level);
        const auto V = static_cast<uint32_t>(in.LuftStrom);
        const double rho = rating::RhoAirMean(o.FG, level, o.Qo, d.tL1, V);
        const double tolerance = std::max(0.03 * o.Qo, 0.1);
        EXPECT_NEAR(V * rho * (o.HL1 - o.HL2) / 3600, o.Qo, tolerance) << duty;
        const double sensible = V * rho * rating::CpDryAirK(d.tL1 + 273.15) * (d.tL1 - o.tL2) / 3600;
        EXPECT_LE(sensible, o.Qo + tolerance) << duty;
        // Water: none gained; none condensed from air that holds no more than the saturated air
        // at the evaporating temperature.
        EXPECT_GE(byValue(o.Kondensat), 0) << duty;
        EXPECT_LE(byValue(o.XL2), byValue(o.XL1)) << duty;
        if (o.XL1 <= rating::HumidXdPhi(level, 100, d.tR2)) {
            EXPECT_EQ(byValue(o.Kondensat), 0) << duty;
        }
    }
    EXPECT_GT(rated, 200);
}

// ---- PLKQRH2 and PLKQRH2TR ----

TEST(PLKQRH2, TheCirculationFormulaWithARecordRatesAsPlkqrh) {
    Duty d;
    const Rated direct = rate(d);
    const Rated given = rate2(d, 2, record(kR717, d.tR2));
    ASSERT_TRUE(direct.ok && given.ok);
    EXPECT_NEAR(given.out.Qo, direct.out.Qo, 0.02 * direct.out.Qo);
}

TEST(PLKQRH2, FlowBoilingLeavesReynoldsAndVelocityAtZero) {
    Duty d;
    const Rated r = rate2(d, 1, record(kR717, d.tR2));
    ASSERT_TRUE(r.ok) << r.status;
    EXPECT_DOUBLE_EQ(r.out.Re, 0);
    EXPECT_FLOAT_EQ(r.out.wC, 0);
    EXPECT_GT(byValue(r.out.AlphaI), 0);
    EXPECT_GT(byValue(r.out.Qo), 5);
}

TEST(PLKQRH2, AnUnknownModelWarnsAndFails) {
    WarningCapture warnings;
    Duty d;
    const Rated r = rate2(d, 3, record(kR717, d.tR2));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, rating::kStatusInnerModelUnknown);
    const PlkAusgabe untouched = blankOutput();
    EXPECT_EQ(std::memcmp(&r.out, &untouched, sizeof untouched), 0);
    ASSERT_EQ(warnings.warnings().size(), 1u);
    EXPECT_EQ(warnings.warnings()[0].text, "Inner heat transfer model not defined");
    EXPECT_EQ(warnings.warnings()[0].caption, "Modul: VelgoPLK.dll, Function: PLKQRH()");
}

TEST(PLKQRH2, AFailedClassificationReportsNoCategory) {
    // The category used to be preset to 1 and stand beside the classification's error.
    Duty d;
    PlkRefrigerantRecord rec = record(kR717, d.tR2);
    rec.BIndex = -1; // no refrigerant to classify
    const Rated r = rate2(d, 2, rec);
    ASSERT_TRUE(r.ok);
    EXPECT_NE(byValue(r.out.PED_Error), 0);
    EXPECT_EQ(byValue(r.out.PED_Class), 0);
}

TEST(PLKQRH2TR, BareTubesOfPattern102225) {
    Duty d;
    d.tL1 = -25;
    PlkEingabe in = demo::pumpAirCooler();
    in.Rohrsys = 102225;
    in.RL = 14;
    in.Li = 1500;
    in.LuftStrom = 9000;
    in.x = 7;
    in.Flaeche = 0;
    const Rated r = rate2(d, 2, record(kR717, d.tR2), true, in);
    ASSERT_TRUE(r.ok) << r.status;
    EXPECT_NEAR(r.out.AAI, 10.45 / 9.65, 1e-4);
    EXPECT_NEAR(r.out.AAI, 1.0829, 1e-4);
    EXPECT_NEAR(r.in.Flaeche, 14 * 4 * 1500 * 10.45 * 3.141592654e-6, 1e-6);
    EXPECT_GT(byValue(r.out.DpL), 0);
    EXPECT_GT(byValue(r.out.Qo), 0);
}

// A catalogue bank of bare tubes (6 rows of 16, 12 circuits, 88 550 m³/h), ammonia, air 10.4 K
// above it at 69 %, across the onset of frosting. Frosting blends the coefficient towards the dry
// one, and that is the tube bank's own: it used to be the finned coil's of the same pattern, and
// the capacity halved between −2 and −4 °C (33.2 to 15.3 kW, K 57.9 against 122.8 W/m²K of its
// own coefficients). K lies between the tube bank's dry and wet coefficients, from every start.
TEST(PLKQRH2TR, AFrostingBankOfBareTubesKeepsItsOwnCoefficient) {
    PlkEingabe bank = demo::pumpAirCooler();
    bank.Flaeche = 242.49;
    bank.la_tat = 12;
    bank.Li = 5500;
    bank.RL = 16;
    bank.Rohrsys = 155050;
    bank.RR = 6;
    bank.TMat = 2;
    bank.LuftStrom = 88550;
    bank.x = 12;
    rating::TubePattern p;
    ASSERT_TRUE(rating::TubePatternConstants(bank.Rohrsys, p));
    double onset = 0;
    for (const float t0 : {-2.0f, -4.0f}) {
        Duty d;
        d.dpMax = 5;
        d.n = 3;
        d.phi = 69;
        d.tL1 = t0 + 10.4f;
        d.tR2 = t0;
        const PlkRefrigerantRecord rec = record(kR717, t0);
        d.Q = 10;
        const Rated own = rate2(d, 2, rec, true, bank);
        ASSERT_TRUE(own.ok) << t0 << ": " << own.status;
        const PlkAusgabe& o = own.out;
        // The wet coefficient the rating reports, and the tube bank's dry one over the air's range.
        const double wet = rating::KWertSum(o.AAI, o.AlphaI, o.AlphaS);
        double dry = wet;
        for (const float t : {o.tL1, o.tL2})
            dry = std::min(dry, rating::KWertSum(o.AAI, o.AlphaI,
                                                 velgoplk::TubeBankAlpha(bank.Rohrsys, p.collarOd, bank.RR,
                                                                         p.rowPitch, p.facePitch, t, o.wL)));
        EXPECT_GE(byValue(o.K), 0.999 * dry) << t0;
        EXPECT_LE(byValue(o.K), 1.001 * wet) << t0;
        if (t0 == -2.0f)
            onset = o.Qo;
        else
            EXPECT_GT(byValue(o.Qo), 0.8 * onset) << "2 K colder, the same air difference";
        for (const double start : {0.1, 1.0, 10.0}) {
            d.Q = static_cast<float>(start * o.Qo);
            const Rated r = rate2(d, 2, rec, true, bank);
            ASSERT_TRUE(r.ok) << t0 << " start " << d.Q;
            EXPECT_NEAR(r.out.Qo, o.Qo, 0.002 * o.Qo) << t0 << " start " << d.Q;
        }
    }
}

// ---- the binding of the property libraries ----

// A copy of the library in a folder of its own, with property libraries as the case asks.
class PlkPropertyBinding : public ::testing::Test {
protected:
    enum class Sources { None, WithoutEntries };

    void load(Sources sources) {
        const std::filesystem::path bin = programFolder();
        // One folder per process and case: a library once opened stays loaded under its path.
        m_folder = std::filesystem::temp_directory_path() /
                   ("frimo_plk_sources_" + std::to_string(static_cast<int>(sources)) + "_" +
                    std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(bin / "libVelgoPLK.so", m_folder / "libVelgoPLK.so");
        if (sources == Sources::WithoutEntries) {
            std::filesystem::copy_file(bin / "libPsychro.so", m_folder / "libFluvap.so");
            std::filesystem::copy_file(bin / "libPsychro.so", m_folder / "libRefC32v2.so");
        }
        m_handle = dlopen((m_folder / "libVelgoPLK.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
        m_plkqrh = reinterpret_cast<decltype(&PLKQRH)>(dlsym(m_handle, "PLKQRH"));
        m_rppplk = reinterpret_cast<decltype(&RPPPLK)>(dlsym(m_handle, "RPPPLK"));
        ASSERT_NE(m_plkqrh, nullptr);
        ASSERT_NE(m_rppplk, nullptr);
    }
    void TearDown() override {
        if (m_handle != nullptr) dlclose(m_handle);
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    void expectRating(int16_t status) {
        PlkEingabe in = demo::pumpAirCooler();
        PlkAusgabe out = blankOutput();
        int16_t ks = -1;
        EXPECT_FALSE(m_plkqrh(kR717, 0, 1, 0, 4, 85, 20, -25, -32, 0, &ks, &in, &out));
        EXPECT_EQ(ks, status);
        const PlkAusgabe untouched = blankOutput();
        EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
    }
    void expectRecord(int32_t code, int16_t status, const char* caption, const char* text) {
        SCOPED_TRACE(code);
        WarningCapture capture;
        PlkRefrigerantRecord rec;
        std::memset(&rec, 0xCD, sizeof rec);
        int16_t ks = -1;
        EXPECT_FALSE(m_rppplk(code, 0, -10, -9, 0, &rec, &ks));
        EXPECT_EQ(ks, status);
        EXPECT_DOUBLE_EQ(rec.p, 0);
        EXPECT_DOUBLE_EQ(rec.DH, 0);
        EXPECT_DOUBLE_EQ(rec.tR, -10);
        EXPECT_EQ(byValue(rec.BIndex), code);
        ASSERT_EQ(capture.warnings().size(), 1u);
        EXPECT_EQ(capture.warnings()[0].caption, caption);
        EXPECT_EQ(capture.warnings()[0].text, text);
        EXPECT_EQ(capture.warnings()[0].style, 48);
    }

    std::filesystem::path m_folder;
    void* m_handle = nullptr;
    decltype(&PLKQRH) m_plkqrh = nullptr;
    decltype(&RPPPLK) m_rppplk = nullptr;
};

TEST_F(PlkPropertyBinding, MissingLibraries) {
    load(Sources::None);
    {
        WarningCapture capture;
        expectRating(rating::kStatusFluvapMissing);
        EXPECT_TRUE(capture.warnings().empty());
    }
    expectRecord(kR717, 124, "Modul: VelgoPLK.dll", "Fluvap.dll not found");
    expectRecord(134, 125, "Modul: VelgoDLK.dll", "RefC32v2.dll nicht gefunden");
}

TEST_F(PlkPropertyBinding, LibrariesWithoutTheEntries) {
    load(Sources::WithoutEntries);
    {
        WarningCapture capture;
        expectRating(rating::kStatusEntryMissing);
        EXPECT_TRUE(capture.warnings().empty());
    }
    expectRecord(kR717, 120, "Modul: VelgoDLK.dll / RPPVelgo()", "Function in Fluvap.dll not found!");
    expectRecord(134, 121, "Modul: VelgoDLK.dll / RPPSolvay()", "Function in RefC32v2.dll not found!");
}

} // namespace
