#include "rating/velgoalvk/VelgoALVK.h"
#include "ByValue.h"
#include "rating/velgoalvk/CondenserRating.h"

#include "CatalogueTable.h"
#include "SeededDraw.h"

#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace velgoalvk;

namespace {

constexpr int32_t kPattern5050 = 125050; // face pitch 50 mm
constexpr int16_t kR22 = 22, kR134a = 134, kR290 = 290, kR404A = 4041, kR717 = 717;

CircuitConditions circuit(int16_t refrigerant, float tL1 = 30, float tC = 45, float tCh = 70, float K2 = 25) {
    return {refrigerant, K2, tL1, tC, tCh};
}

// Factors --------------------------------------------------------------------------------------------

TEST(CondenserFactors, TemperatureDifferenceAtFifteenKelvin) {
    // The catalogue's 15 K: the single-precision constant leaves the factor just above 1;
    // the blends that glide (R407A, R407C, R448A, R449A) have their own line, just below 1.
    EXPECT_EQ(TemperatureDifferenceFactor(circuit(kR404A)), 1.0000000521540642);
    EXPECT_EQ(TemperatureDifferenceFactor(circuit(kR290)), 1.0000000521540642);
    EXPECT_NEAR(TemperatureDifferenceFactor(circuit(4071)), 0.9999999, 1e-15);
    EXPECT_NEAR(TemperatureDifferenceFactor(circuit(4073)), 0.9999999, 1e-15);
    EXPECT_NEAR(TemperatureDifferenceFactor(circuit(4481)), 0.9999999, 1e-15);
    EXPECT_NEAR(TemperatureDifferenceFactor(circuit(4491)), 0.9999999, 1e-15);
    EXPECT_NEAR(TemperatureDifferenceFactor(circuit(kR22, 25, 45)), 20 * 0.06666667f, 1e-7);
}

TEST(CondenserFactors, RefrigerantSelectorAndAltitude) {
    const struct {
        int16_t code;
        double factor;
    } refrigerants[] = {{kR134a, 0.9687500000000001},
                        {507, 1.0416666666666667},
                        {kR404A, 1.0416666666666667},
                        {4071, 0.8645833333333334},
                        {4073, 0.90625},
                        {4481, 0.90625},
                        {4491, 0.90625},
                        {kR22, 1.0},
                        {kR717, 1.0},
                        {0, 1.0}};
    for (const auto& r : refrigerants)
        EXPECT_EQ(RefrigerantFactor(r.code), r.factor) << r.code;
    EXPECT_EQ(SelectorFactor(2), 0.97);
    EXPECT_EQ(SelectorFactor(3), 1.03);
    EXPECT_EQ(SelectorFactor(1), 1.0);
    EXPECT_EQ(SelectorFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(AltitudeFactor(1000), 0.925);
    EXPECT_EQ(AltitudeFactor(0), 1.0);
}

TEST(CondenserFactors, HotGasBySlopeAndReferenceSuperheat) {
    const struct {
        const char* what;
        CircuitConditions c;
        double factor;
    } cases[] = {
        {"R134a without reference superheat: 1 whatever the hot gas", circuit(kR134a, 30, 45, 95, 0), 1.0},
        {"R134a 10 K above its reference", circuit(kR134a, 30, 45, 80, 25), 1 + 0.0028 * 10},
        {"R22 5 K below its reference", circuit(kR22, 30, 45, 65, 25), 1 - 0.002 * 5},
        {"R404A 10 K above its reference", circuit(kR404A, 30, 45, 80, 25), 1 + 0.004 * 10},
        {"R290 always against 23 K", circuit(kR290, 30, 45, 80, 0), 1 + 0.002 * (35 - 23)},
        {"R290 ignores its reference", circuit(kR290, 30, 45, 80, 25), 1 + 0.002 * (35 - 23)},
        // Every other member of each slope's list against its own reference.
        {"R12 10 K above its reference", circuit(12, 30, 45, 80, 25), 1 + 0.002 * 10},
        {"R502 10 K above its reference", circuit(502, 30, 45, 80, 25), 1 + 0.002 * 10},
        {"R717 10 K above its reference", circuit(kR717, 30, 45, 80, 25), 1 + 0.002 * 10},
        {"R407A 10 K above its reference", circuit(4071, 30, 45, 80, 25), 1 + 0.0028 * 10},
        {"R407C 10 K above its reference", circuit(4073, 30, 45, 80, 25), 1 + 0.0028 * 10},
        {"R507 10 K above its reference", circuit(507, 30, 45, 80, 25), 1 + 0.004 * 10},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(HotGasFactor(c.c), c.factor, 1e-12) << c.what;
}

TEST(CondenserFactors, CapacityRisesWithTemperatureDifferenceAndFallsWithAltitude) {
    double previous = 0;
    for (float tL1 : {40.0f, 35.0f, 30.0f, 25.0f, 20.0f}) {
        const double f = CapacityFactor(circuit(kR404A, tL1), 1, 0);
        EXPECT_GT(f, previous) << tL1;
        previous = f;
    }
    EXPECT_LT(CapacityFactor(circuit(kR404A), 1, 1500), CapacityFactor(circuit(kR404A), 1, 0));
}

// Passes ---------------------------------------------------------------------------------------------

TEST(CondenserPasses, SharedByDemand) {
    const struct {
        const char* what;
        std::vector<double> demands;
        int16_t passes;
        std::vector<int16_t> shares;
    } cases[] = {
        {"equal demands", {1, 1}, 8, {4, 4}},
        {"demands 1 : 3", {1, 3}, 8, {2, 6}},
        {"1 : 1 : 2 on 3 passes: 1, 1, 2 first, the largest gives", {1, 1, 2}, 3, {1, 1, 1}},
        {"as many circuits as passes", {5, 1, 3, 2}, 4, {1, 1, 1, 1}},
        {"excess: the smallest count gives first, in circuit order", {1, 1, 1}, 8, {2, 3, 3}},
        {"excess over two walks", {1, 1, 1, 1, 1, 1}, 9, {1, 1, 1, 2, 2, 2}},
        {"shortfall: the largest count receives, among equals the later", {1, 1, 1}, 4, {1, 1, 2}},
        {"shortfall after rounding down", {1, 1, 1}, 7, {2, 2, 3}},
        {"a circuit without demand still gets a pass", {0, 1}, 4, {1, 3}},
        {"eight circuits", {1, 1, 1, 1, 1, 1, 1, 9}, 16, {1, 1, 1, 1, 1, 1, 1, 9}},
    };
    for (const auto& c : cases) {
        const auto shares = DistributePasses(c.demands, c.passes);
        ASSERT_TRUE(shares.has_value()) << c.what;
        EXPECT_EQ(*shares, c.shares) << c.what;
    }
}

TEST(CondenserPasses, NoShareWithoutFiniteDemandsOrEnoughPasses) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(DistributePasses({0, 0}, 8)) << "all demands zero";
    EXPECT_FALSE(DistributePasses({1, inf}, 8)) << "a factor of zero";
    EXPECT_FALSE(DistributePasses({1, std::nan("")}, 8));
    EXPECT_FALSE(DistributePasses({1, 1, 1}, 2));
    // A negative demand used to give the other circuit more passes than the coil has.
    EXPECT_FALSE(DistributePasses({1, -0.5}, 8));
    EXPECT_FALSE(DistributePasses({1, -0.9999}, 8));
}

// Energy class ---------------------------------------------------------------------------------------

TEST(CondenserEnergyClass, ByCapacityPerFanPower) {
    const struct {
        double capacity;
        float fanPower;
        int16_t expected;
    } cases[] = {
        {110.01, 1, 'A'}, {110, 1, 'B'}, {70, 1, 'B'},    {69.99, 1, 'C'}, {45, 1, 'C'},
        {44.99, 1, 'D'},  {30, 1, 'D'},  {29.99, 1, 'E'}, {0, 1, 'E'},     {220, 2, 'B'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnergyClass(c.capacity, c.fanPower), c.expected) << c.capacity << " / " << c.fanPower;
}

TEST(CondenserEnergyClass, NoFanPowerGivesNoClass) {
    // A zero fan power used to give the ratio infinity and with it class 'A'.
    EXPECT_EQ(EnergyClass(50, 0), kNoEnergyClass);
    EXPECT_EQ(EnergyClass(50, -0.5f), kNoEnergyClass);
    EXPECT_EQ(EnergyClass(50, std::nanf("")), kNoEnergyClass);
    EXPECT_EQ(EnergyClass(std::nan(""), 1), kNoEnergyClass);
}

// Connections ----------------------------------------------------------------------------------------

TEST(CondenserConnections, TableSteps) {
    const struct {
        const char* what;
        int16_t code;
        bool inlet;
        double capacity;
        float connection, header;
    } cases[] = {
        {"R134a inlet at its first threshold", kR134a, true, 10, 15, 18},
        {"R134a inlet just above", kR134a, true, 10.01, 18, 22},
        {"R134a inlet above the last threshold", kR134a, true, 339.5, 89, 89},
        {"R134a inlet at the last threshold", kR134a, true, 339, 80, 89},
        {"R717 outlet up to 66 kW", kR717, false, 66, 15, 18},
        {"R717 outlet above 66 kW", kR717, false, 66.5, 18, 22},
        {"R717 has 48 where the others have 54", kR717, true, 100, 42, 48},
        {"R717 has no 64 mm header", kR717, true, 250, 60, 76.1f},
        {"R717 has no 80 mm header", kR717, true, 400, 76, 89},
        {"R717 above its nine thresholds", kR717, true, 500, 89, 89},
        {"R22 outlet", kR22, false, 100, 35, 42},
        {"an unlisted code takes the R22 row", 9999, true, 30, 22, 28},
        {"no refrigerant code takes the R22 row", 0, true, 30, 22, 28},
        {"R12 has a row of its own", 12, true, 30, 28, 35},
        {"R407A shares the R407C row", 4071, true, 250, 64, 76.1f},
    };
    for (const auto& c : cases) {
        const ConnectionSize size = LookUpConnection(c.code, c.inlet, c.capacity);
        EXPECT_EQ(size.connection, c.connection) << c.what;
        EXPECT_EQ(size.header, c.header) << c.what;
    }
    EXPECT_EQ(LookUpConnection(kR290, true, 1).headerClass, 1);
    EXPECT_EQ(LookUpConnection(kR717, true, 1).headerClass, 1);
    EXPECT_EQ(LookUpConnection(kR404A, true, 1).headerClass, 2);
    EXPECT_EQ(LargestHeaderLength(22, 1), 2486);
    EXPECT_EQ(LargestHeaderLength(22, 2), 4973);
    EXPECT_EQ(LargestHeaderLength(76.1f, 2), 1534);
}

struct Side {
    int16_t split = 1;
    float header = -1, length = -1, connection = -1;
    int16_t connections = -1;
    bool ok = false;
};

Side size(bool inlet, double capacity, int16_t tubes, float pitch, float passes, int16_t split = 1,
          int16_t code = kR22) {
    Side s;
    s.split = split;
    s.ok = _AnschlussDim(s.split, s.header, s.length, s.connection, s.connections, inlet, capacity, code,
                         tubes, pitch, passes);
    return s;
}

TEST(CondenserConnections, HeaderLength) {
    EXPECT_EQ(size(true, 20, 12, 50, 1).length, 16) << "one pass";
    EXPECT_EQ(size(true, 20, 6, 32.5f, 8).length, 178) << "more passes than tubes: s (n - 1) + 16";
    EXPECT_EQ(size(true, 20, 6, 32.5f, 6).length, 178);
    EXPECT_EQ(size(true, 20, 12, 25, 5).length, 256) << "25 * 2.4 * 4 + 16";
}

TEST(CondenserConnections, LongHeaderIsSplitIntoSections) {
    // 8 passes over 40 tubes at 50 mm: 1766 mm fit a 64 mm header.
    const Side fits = size(true, 150, 40, 50, 8);
    EXPECT_TRUE(fits.ok);
    EXPECT_EQ(fits.length, 1766);
    EXPECT_EQ(fits.header, 64);
    EXPECT_EQ(fits.split, 1);
    EXPECT_EQ(fits.connections, 1);

    // An 80 mm header allows 1377 mm: two sections of 4 passes and 20 tubes, each sized for
    // 150 kW.
    const Side inlet = size(true, 300, 40, 50, 8);
    EXPECT_TRUE(inlet.ok);
    EXPECT_EQ(inlet.split, 2);
    EXPECT_EQ(inlet.length, 766);
    EXPECT_EQ(inlet.header, 64);
    EXPECT_EQ(inlet.connection, 54);
    EXPECT_EQ(inlet.connections, 2);

    // The outlet takes the inlet's sections: sized for 300 / 2 kW, two connections.
    const Side outlet = size(false, 300, 40, 50, 8, inlet.split);
    EXPECT_TRUE(outlet.ok);
    EXPECT_EQ(outlet.split, 2);
    EXPECT_EQ(outlet.connection, 42);
    EXPECT_EQ(outlet.header, 54);
    EXPECT_EQ(outlet.connections, 2);
}

TEST(CondenserConnections, AHeaderExactlyAsLongAsItsLimitFits) {
    // R22 inlet, 150 kW: a 64 mm header, which may be 2209 mm long; 44 tubes at 51 mm, one per
    // pass, make 51 · 43 + 16 = 2209 mm.
    const Side whole = size(true, 150, 44, 51, 44);
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.header, 64);
    EXPECT_EQ(whole.length, 2209);
    EXPECT_EQ(whole.split, 1);
    EXPECT_EQ(whole.connections, 1);
    // Twice the tubes and 300 kW (an 80 mm header of at most 1377 mm against 4453 mm): two
    // sections of 44 tubes, each of 150 kW in its 64 mm header of exactly 2209 mm.
    const Side halves = size(true, 300, 88, 51, 88);
    EXPECT_TRUE(halves.ok);
    EXPECT_EQ(halves.split, 2);
    EXPECT_EQ(halves.header, 64);
    EXPECT_EQ(halves.length, 2209);
    EXPECT_EQ(halves.connections, 2);
}

TEST(CondenserConnections, SplitOfTenRoundsOrMoreWarns) {
    WarningCapture warnings;
    // 40 passes over 40 tubes at 500 mm in 89 mm headers (1127 mm): the sections fit from 14 on.
    const Side s = size(true, 100000, 40, 500, 40);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.split, 14);
    EXPECT_EQ(s.length, 1016);
    EXPECT_EQ(s.header, 89);
    EXPECT_EQ(s.connections, 1);
    ASSERT_EQ(warnings.warnings().size(), 1u);
    EXPECT_EQ(warnings.warnings()[0].caption, "Modul: VelgoALVK.dll");
    EXPECT_EQ(warnings.warnings()[0].text, "Function _AnschlussDim(): LoopIndex > LoopMax");
    EXPECT_EQ(warnings.warnings()[0].style, 48);
}

TEST(CondenserConnections, TheTenthRoundAlreadyWarnsTheNinthDoesNot) {
    // 44 tubes and passes at 300 mm in 89 mm headers (1127 mm): sections of 4 tubes (916 mm)
    // fit, of 5 (1216 mm) not. Split 11 gives sections of 4 in the tenth round; 40 tubes have
    // them from split 10, in the ninth.
    {
        WarningCapture warnings;
        const Side s = size(true, 100000, 44, 300, 44);
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.split, 11);
        EXPECT_EQ(s.length, 916);
        EXPECT_EQ(warnings.warnings().size(), 1u);
    }
    {
        WarningCapture warnings;
        const Side s = size(true, 100000, 40, 300, 40);
        EXPECT_TRUE(s.ok);
        EXPECT_EQ(s.split, 10);
        EXPECT_EQ(s.length, 916);
        EXPECT_TRUE(warnings.warnings().empty());
    }
}

// The export ------------------------------------------------------------------------------------------

HeatExchangerALV circuits(std::initializer_list<float> demands, int16_t code = kR404A) {
    HeatExchangerALV in{};
    int i = 0;
    for (float q : demands) {
        in.RIndex[i] = code;
        in.K2[i] = 25;
        in.QC[i] = q;
        in.tL1[i] = 30;
        in.tC[i] = 45;
        in.tCh[i] = 70;
        ++i;
    }
    in.PV = 1;
    return in;
}

ErgebnisALV blank() {
    ErgebnisALV out;
    std::memset(&out, 0xAB, sizeof out);
    return out;
}

struct Unit {
    int32_t cycles = 1, altitude = 0, selector = 1;
    float capacity = 100;
    int32_t rl = 40, pattern = kPattern5050, rr = 4, passes = 8;
    bool rate(const HeatExchangerALV& in, ErgebnisALV& out) const {
        return ALVK(cycles, altitude, selector, capacity, rl, pattern, rr, passes, &in, &out);
    }
};

TEST(ALVK, OneCircuitGetsEveryPass) {
    const HeatExchangerALV in = circuits({80});
    ErgebnisALV out = blank();
    ASSERT_TRUE(Unit{}.rate(in, out));
    const double factor = CapacityFactor(circuit(kR404A), 1, 0);
    EXPECT_EQ(byValue(out.XC[0]), 8);
    EXPECT_FLOAT_EQ(out.QCeff[0], static_cast<float>(100 * factor));
    EXPECT_FLOAT_EQ(out.tceff[0], static_cast<float>(30 + 15 * 80 / (100 * factor)));
    EXPECT_EQ(byValue(out.EEC), 'B'); // 104 kW per kW
    EXPECT_EQ(byValue(out.Fgrp), 2);
    // Entries of the circuits the unit does not have, and the bytes after Piping, stay.
    ErgebnisALV untouched = blank();
    EXPECT_EQ(std::memcmp(&out.XC[1], &untouched.XC[1], sizeof out.XC - sizeof out.XC[0]), 0);
    EXPECT_EQ(std::memcmp(&out.tceff[1], &untouched.tceff[1], sizeof out.tceff - sizeof out.tceff[0]), 0);
    EXPECT_EQ(std::memcmp(out.notWritten, untouched.notWritten, 3), 0);
}

TEST(ALVK, CircuitsShareThePassesAndTheCapacity) {
    Unit unit;
    unit.cycles = 2;
    const double factor = CapacityFactor(circuit(kR404A), 1, 0);
    {
        ErgebnisALV out = blank();
        ASSERT_TRUE(unit.rate(circuits({30, 30}), out));
        EXPECT_EQ(byValue(out.XC[0]), 4);
        EXPECT_EQ(byValue(out.XC[1]), 4);
        EXPECT_FLOAT_EQ(out.QCeff[0], static_cast<float>(50 * factor));
        EXPECT_FLOAT_EQ(out.QCeff[1], static_cast<float>(50 * factor));
    }
    {
        ErgebnisALV out = blank();
        ASSERT_TRUE(unit.rate(circuits({10, 30}), out));
        EXPECT_EQ(byValue(out.XC[0]), 2);
        EXPECT_EQ(byValue(out.XC[1]), 6);
        EXPECT_FLOAT_EQ(out.QCeff[1], static_cast<float>(75 * factor));
        // The class of the unit from the sum: 104 kW per kW.
        EXPECT_EQ(byValue(out.EEC), 'B');
    }
    // As many circuits as passes: one pass and an eighth of the capacity each.
    unit.cycles = 8;
    ErgebnisALV out = blank();
    ASSERT_TRUE(unit.rate(circuits({1, 2, 3, 4, 5, 6, 7, 8}), out));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(byValue(out.XC[i]), 1) << i;
        EXPECT_FLOAT_EQ(out.QCeff[i], static_cast<float>(12.5 * factor)) << i;
    }
}

TEST(ALVK, ConnectionsOfALongHeader) {
    // One R22 circuit of about 300 kW over 40 tubes in 8 passes at 50 mm pitch.
    HeatExchangerALV in = circuits({250}, kR22);
    in.tCh[0] = 70;
    in.K2[0] = 25;
    in.PV = 5;
    Unit unit;
    unit.capacity = 300;
    ErgebnisALV out = blank();
    ASSERT_TRUE(unit.rate(in, out));
    EXPECT_NEAR(out.QCeff[0], 300, 1e-4);
    EXPECT_EQ(byValue(out.CollAnz[0]), 2);
    EXPECT_EQ(byValue(out.EingAnz[0]), 2);
    EXPECT_EQ(byValue(out.CollLnght[0]), 766);
    EXPECT_EQ(byValue(out.CollDEin[0]), 64);
    EXPECT_EQ(byValue(out.Eing[0]), 54);
    EXPECT_EQ(byValue(out.AusgAnz[0]), 2);
    EXPECT_EQ(byValue(out.Ausg[0]), 42);
    EXPECT_EQ(byValue(out.CollDAus[0]), 54);
    // DN 64 at 32 bar, R22 (group 2): piping category I beats the pipe's own volume.
    EXPECT_EQ(byValue(out.Fgrp), 2);
    EXPECT_EQ(byValue(out.PED_Class), 1);
    EXPECT_EQ(byValue(out.PED_Error), 0);
    EXPECT_EQ(byValue(out.Piping), 1);
    EXPECT_EQ(byValue(out.EEC), 'C'); // 60 kW per kW
}

TEST(ALVK, UnitClassificationGathersTheCircuits) {
    // R290 is group 1; the circuit without a refrigerant code cannot be classified.
    HeatExchangerALV in = circuits({20, 20, 20});
    in.RIndex[1] = kR290;
    in.RIndex[2] = 0;
    Unit unit;
    unit.cycles = 3;
    unit.capacity = 60;
    ErgebnisALV out = blank();
    ASSERT_TRUE(unit.rate(in, out));
    EXPECT_EQ(byValue(out.Fgrp), 1);
    EXPECT_EQ(byValue(out.PED_Error), 101);
    EXPECT_EQ(byValue(out.Piping), 0);
}

TEST(ALVK, TheUnitTakesTheHighestCategoryOfItsCircuits) {
    // Two R404A circuits of 20 and 280 kW on a 300 kW unit: the small one's header (DN 35) is
    // category I, the large one's (DN 76.1) category II; the unit is class II in either order.
    Unit unit;
    unit.cycles = 2;
    unit.capacity = 300;
    const struct {
        const char* what;
        std::initializer_list<float> demands;
        int small, large;
    } cases[] = {{"small circuit first", {20, 280}, 0, 1}, {"large circuit first", {280, 20}, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ErgebnisALV out = blank();
        ASSERT_TRUE(unit.rate(circuits(c.demands), out));
        EXPECT_FLOAT_EQ(std::max(out.CollDEin[c.small], out.CollDAus[c.small]), 35);
        EXPECT_FLOAT_EQ(std::max(out.CollDEin[c.large], out.CollDAus[c.large]), 76.1f);
        EXPECT_EQ(byValue(out.PED_Class), 2);
        EXPECT_EQ(byValue(out.PED_Error), 0);
    }
}

TEST(ALVK, NoFanPowerGivesNoEnergyClass) {
    HeatExchangerALV in = circuits({80});
    in.PV = 0;
    ErgebnisALV out = blank();
    ASSERT_TRUE(Unit{}.rate(in, out));
    EXPECT_EQ(byValue(out.EEC), kNoEnergyClass);
}

TEST(ALVK, SitesAndCondensingTemperaturesOutsideThePhysicalRangeAreRefused) {
    // R404A 80 kW of 30 °C air at 45 °C on a unit of 100 kW. At 13 333 m it used to deliver
    // 0.0026 kW, condensing at 460 830 °C; 40 000 m was read as -25 536 m and gave 304 kW.
    // R407C at 2 K above the air has a temperature-difference factor of 0.0033: 9.6 kW of demand
    // need 94 °C, above its critical 86.2 °C.
    const auto at = [](int32_t altitude) {
        Unit u;
        u.altitude = altitude;
        return u;
    };
    HeatExchangerALV r407cTwoKelvin = circuits({9.6f}, 4073);
    r407cTwoKelvin.tC[0] = 32;
    HeatExchangerALV r407cSmallDemand = r407cTwoKelvin;
    r407cSmallDemand.QC[0] = 2;
    HeatExchangerALV r404aAboveCritical = circuits({80});
    r404aAboveCritical.tL1[0] = 58;
    r404aAboveCritical.tC[0] = 73; // R404A: critical at 72.1 °C
    r404aAboveCritical.tCh[0] = 95;
    HeatExchangerALV unknownRefrigerant = circuits({80}, 0);
    // Condensing at or below the air inlet gives no temperature difference and so no capacity:
    // refused also where no critical temperature would catch the condensing temperature that
    // the demand then has no value for.
    const auto condensingAt = [](float tC, int16_t code, float demand) {
        HeatExchangerALV in = circuits({demand}, code);
        in.tC[0] = tC;
        return in;
    };
    const struct {
        const char* what;
        Unit unit;
        HeatExchangerALV in;
        Outcome outcome;
    } cases[] = {
        {"13 333 m", at(13333), circuits({80}), Outcome::AltitudeOutOfRange},
        {"40 000 m, not narrowed", at(40000), circuits({80}), Outcome::AltitudeOutOfRange},
        {"5001 m", at(5001), circuits({80}), Outcome::AltitudeOutOfRange},
        {"-501 m", at(-501), circuits({80}), Outcome::AltitudeOutOfRange},
        {"5000 m", at(5000), circuits({80}), Outcome::Rated},
        {"-500 m", at(-500), circuits({80}), Outcome::Rated},
        {"R407C 2 K above the air, 9.6 kW", Unit{}, r407cTwoKelvin, Outcome::CondensingAboveCritical},
        {"R407C 2 K above the air, 2 kW", Unit{}, r407cSmallDemand, Outcome::Rated},
        {"R404A condensing at 73 °C", Unit{}, r404aAboveCritical, Outcome::CondensingAboveCritical},
        {"a code without critical data", Unit{}, unknownRefrigerant, Outcome::Rated},
        {"R404A condensing at the air inlet", Unit{}, condensingAt(30, kR404A, 2), Outcome::NoCapacity},
        {"R404A condensing 2 K below the air inlet", Unit{}, condensingAt(28, kR404A, 2),
         Outcome::NoCapacity},
        {"R404A condensing 1 K above the air inlet, 2 kW", Unit{}, condensingAt(31, kR404A, 2),
         Outcome::Rated},
        {"no critical data, condensing at the air inlet", Unit{}, condensingAt(30, 0, 2),
         Outcome::NoCapacity},
        {"no critical data, 1 K above the air inlet", Unit{}, condensingAt(31, 0, 2), Outcome::Rated},
        {"R407C 1.9 K above the air (a negative factor)", Unit{}, condensingAt(31.9f, 4073, 2),
         Outcome::NoCapacity},
    };
    for (const auto& c : cases) {
        const UnitData data{static_cast<int16_t>(c.unit.cycles),   c.unit.altitude,
                            static_cast<int16_t>(c.unit.selector), c.unit.capacity,
                            static_cast<int16_t>(c.unit.rl),       c.unit.pattern,
                            static_cast<int16_t>(c.unit.rr),       static_cast<int16_t>(c.unit.passes)};
        ErgebnisALV out = blank();
        const ErgebnisALV before = out;
        EXPECT_EQ(Rate(data, c.in, out), c.outcome) << c.what;
        ErgebnisALV exported = blank();
        EXPECT_EQ(c.unit.rate(c.in, exported), c.outcome == Outcome::Rated) << c.what;
        if (c.outcome != Outcome::Rated) {
            EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << c.what;
            continue;
        }
        EXPECT_GT(byValue(out.QCeff[0]), 0) << c.what;
        EXPECT_TRUE(std::isfinite(out.tceff[0])) << c.what;
        if (const auto Tc = CriticalTemperature(c.in.RIndex[0])) {
            EXPECT_LT(byValue(out.tceff[0]), *Tc) << c.what;
        }
    }
}

TEST(CondenserFactors, CriticalTemperaturesAgreeWithTheRefrigerantTables) {
    // Published critical temperatures rounded to 0.1 K (refrigerant tables of the ASHRAE
    // Handbook - Fundamentals; R448A and R449A from their makers' data): a code mixed up in the
    // table would be off by kelvins. 4073 is R407C, as the catalogue lists it; 4071 R407A.
    const struct {
        int16_t code;
        double celsius;
    } cases[] = {{12, 112.0},  {22, 96.1},   {134, 101.1}, {290, 96.7},  {502, 82.2},
                 {507, 70.6},  {717, 132.3}, {744, 31.0},  {1321, 67.0}, {4041, 72.1},
                 {4071, 82.3}, {4073, 86.2}, {4101, 71.3}, {4481, 83.7}, {4491, 81.5}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CriticalTemperature(c.code).has_value()) << c.code;
        EXPECT_NEAR(*CriticalTemperature(c.code), c.celsius, 0.1) << c.code;
    }
    EXPECT_FALSE(CriticalTemperature(0).has_value());
}

TEST(CondenserFactors, EveryRefrigerantTheCatalogueOffersForCondensersHasACriticalTemperature) {
    // The catalogue's refrigerant table: the flag of the condenser list is the column "ALV".
    const CatalogueTable table(FRIMO_CATALOGUE_DIR "/refrigerants.tsv");
    ASSERT_TRUE(table.read());
    int offered = 0;
    for (const auto& row : table.rows()) {
        if (table.field(row, "ALV") != "1") continue;
        ++offered;
        const int code = std::stoi(table.field(row, "ID"));
        EXPECT_TRUE(CriticalTemperature(static_cast<int16_t>(code)).has_value()) << table.field(row, "BEZ");
    }
    EXPECT_GE(offered, 8); // R22, R134a, R507, R717, R404A, R407C, R448A, R449A
}

TEST(ALVK, CondensingAtOrAboveTheCriticalTemperatureAndNoDemandAreRefused) {
    // One circuit on the unit of 100 kW, 8 passes. R407C (4073) condenses up to 86.2 °C: at
    // 84 °C it is rated, at 86.5 °C it is not. R448A and R449A, offered for condensers, stop at
    // 83.7 and 81.5 °C; R744 at 31 °C. A single circuit without demand has no condensing
    // temperature: it used to be rated, condensing at or below the air inlet.
    const struct {
        const char* what;
        int16_t code;
        float QC, tL1, tC;
        Outcome outcome;
    } cases[] = {
        {"R407C at 84 °C", 4073, 40, 70, 84, Outcome::Rated},
        {"R407C at 86.5 °C", 4073, 40, 70, 86.5f, Outcome::CondensingAboveCritical},
        {"R407C needing 88 °C for its demand", 4073, 100, 70, 80, Outcome::CondensingAboveCritical},
        {"R448A at 80 °C", 4481, 40, 65, 80, Outcome::Rated},
        {"R448A at 84 °C", 4481, 40, 70, 84, Outcome::CondensingAboveCritical},
        {"R448A at 100 °C (rated at 97 °C before)", 4481, 40, 85, 100, Outcome::CondensingAboveCritical},
        {"R449A at 80 °C", 4491, 40, 65, 80, Outcome::Rated},
        {"R449A at 82 °C", 4491, 40, 67, 82, Outcome::CondensingAboveCritical},
        {"R744 at 40 °C", 744, 20, 25, 40, Outcome::CondensingAboveCritical},
        {"R404A, a negative demand", kR404A, -80, 30, 45, Outcome::NoShareOfPasses},
        {"R404A, no demand", kR404A, 0, 30, 45, Outcome::NoShareOfPasses},
        {"R404A, a demand not a number", kR404A, std::numeric_limits<float>::quiet_NaN(), 30, 45,
         Outcome::NoShareOfPasses},
    };
    const UnitData unit{1, 0, 1, 100, 40, kPattern5050, 4, 8};
    for (const auto& c : cases) {
        HeatExchangerALV in = circuits({c.QC}, c.code);
        in.tL1[0] = c.tL1;
        in.tC[0] = c.tC;
        in.tCh[0] = c.tC + 25;
        ErgebnisALV out = blank();
        const ErgebnisALV before = out;
        EXPECT_EQ(Rate(unit, in, out), c.outcome) << c.what;
        if (c.outcome != Outcome::Rated) {
            EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << c.what;
            continue;
        }
        EXPECT_GT(byValue(out.tceff[0]), c.tL1) << c.what;
        EXPECT_LT(byValue(out.tceff[0]), *CriticalTemperature(c.code)) << c.what;
    }
}

TEST(ALVK, BlendsThatGlideLikeR407CAreRatedLikeIt) {
    // One circuit on the unit of 100 kW, air 30 °C, dew point 40 °C (ΔT 10 K), hot gas 23 K
    // above the dew point with a reference of 23 K, so every hot-gas factor is 1:
    //   R22 line:  f_T = 10 × 0.06666667 = 0.6666667, f_R = 1       → 66.667 kW
    //   glide line: f_T = 10 × 0.07666666 − 0.15 = 0.6166666
    //   R407C: f_R = 0.90625   → 100 × 0.90625 × 0.6166666   = 55.885 kW
    //   R407A: f_R = 0.8645833 → 100 × 0.8645833 × 0.6166666 = 53.316 kW
    // R448A and R449A glide about 5 K at a 40 °C dew point, as R407C does: 55.885 kW each. They
    // were rated on the R22 line at 66.667 kW, 19 % above R407C and 25 % above R407A.
    const struct {
        const char* what;
        int16_t code;
        double QCeff;
    } cases[] = {
        {"R22", kR22, 66.667},   {"R407A", 4071, 53.316}, {"R407C", 4073, 55.885},
        {"R448A", 4481, 55.885}, {"R449A", 4491, 55.885},
    };
    for (const auto& c : cases) {
        HeatExchangerALV in = circuits({50}, c.code);
        in.K2[0] = 23;
        in.tL1[0] = 30;
        in.tC[0] = 40;
        in.tCh[0] = 63;
        ErgebnisALV out = blank();
        ASSERT_TRUE(Unit{}.rate(in, out)) << c.what;
        EXPECT_NEAR(out.QCeff[0], c.QCeff, 0.001) << c.what;
        // The demand of 50 kW is met at the condensing temperature the capacity gives.
        EXPECT_NEAR(out.tceff[0], 30 + 10 * 50 / c.QCeff, 0.001) << c.what;
    }
}

TEST(ALVK, SeededSweepOfPlausibleDuties) {
    // Condensers of 10 to 500 kW with one to three circuits of the catalogue's condenser
    // refrigerants: each duty is rated or refused with a reason. A rated circuit condenses
    // between its air inlet and its critical temperature, and the unit delivers its demand at the
    // condensing temperature it reports (the capacity grows in proportion to the difference).
    SeededDraw draw(20240611);
    const std::vector<int16_t> codes = {22, 134, 507, 717, 4041, 4073, 4481, 4491};
    int rated = 0;
    std::map<Outcome, int> refused;
    for (int duty = 0; duty < 400; ++duty) {
        const int cycles = draw.pick<int>({1, 1, 1, 2, 3});
        UnitData unit{static_cast<int16_t>(cycles),     draw.pick<int32_t>({-500, 0, 0, 1000, 3000, 5000}),
                      draw.pick<int16_t>({1, 2, 3}),    static_cast<float>(draw.uniform(10, 500)),
                      draw.pick<int16_t>({20, 30, 40}), kPattern5050,
                      draw.pick<int16_t>({2, 3, 4}),    draw.pick<int16_t>({4, 6, 8, 12})};
        HeatExchangerALV in{};
        for (int i = 0; i < cycles; ++i) {
            in.RIndex[i] = draw.pick(codes);
            in.K2[i] = 25;
            in.tL1[i] = static_cast<float>(draw.uniform(-10, 45));
            in.tC[i] = static_cast<float>(in.tL1[i] + draw.uniform(3, 25));
            in.tCh[i] = in.tC[i] + 25;
            in.QC[i] = static_cast<float>(draw.uniform(0.05, 1.2) * unit.capacity / cycles);
        }
        in.PV = 1;
        ErgebnisALV out = blank();
        const ErgebnisALV before = out;
        const Outcome outcome = Rate(unit, in, out);
        if (outcome != Outcome::Rated) {
            ++refused[outcome];
            EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << duty;
            // Only a condensing temperature at or above the critical one refuses these duties.
            EXPECT_EQ(outcome, Outcome::CondensingAboveCritical) << duty;
            continue;
        }
        ++rated;
        for (int i = 0; i < cycles; ++i) {
            SCOPED_TRACE(testing::Message() << "duty " << duty << " circuit " << i);
            const double Tc = *CriticalTemperature(in.RIndex[i]);
            EXPECT_LT(byValue(in.tC[i]), Tc);
            EXPECT_GT(byValue(out.QCeff[i]), 0);
            EXPECT_GT(byValue(out.tceff[i]), byValue(in.tL1[i]));
            EXPECT_LT(byValue(out.tceff[i]), Tc);
            const double delivered = out.QCeff[i] * (out.tceff[i] - in.tL1[i]) / (in.tC[i] - in.tL1[i]);
            EXPECT_NEAR(delivered / in.QC[i], 1, 1e-4);
        }
    }
    EXPECT_GT(rated, 300);
    EXPECT_EQ(rated + refused[Outcome::CondensingAboveCritical], 400);
}

TEST(ALVK, RefusedRatingsLeaveTheOutputUntouched) {
    auto unit = [](int32_t cycles, int32_t passes, int32_t rr = 4) {
        Unit u;
        u.cycles = cycles;
        u.passes = passes;
        u.rr = rr;
        return u;
    };
    Unit zeroCapacity = unit(1, 8);
    zeroCapacity.capacity = 0;
    const struct {
        const char* what;
        Unit unit;
        HeatExchangerALV in;
    } cases[] = {
        {"no circuit", unit(0, 8), circuits({10})},
        {"nine circuits: the records hold eight", unit(9, 16), circuits({1, 1, 1, 1, 1, 1, 1, 1})},
        {"a negative circuit count", unit(-1, 8), circuits({10})},
        {"fewer passes than circuits", unit(3, 2), circuits({10, 10, 10})},
        {"a unit without passes", unit(1, 0), circuits({10})},
        {"a coil without rows", unit(2, 8, 0), circuits({10, 10})},
        {"no demand at all", unit(2, 8), circuits({0, 0})},
        {"a negative demand", unit(2, 8), circuits({10, -5})},
        {"a unit without catalogue capacity", zeroCapacity, circuits({10})},
    };
    for (const auto& c : cases) {
        ErgebnisALV out = blank();
        const ErgebnisALV before = out;
        EXPECT_FALSE(c.unit.rate(c.in, out)) << c.what;
        EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << c.what;
    }
    // Only the low 16 bits of a count travel.
    ErgebnisALV out = blank();
    EXPECT_TRUE(unit(0x10002, 8).rate(circuits({10, 10}), out));
    EXPECT_EQ(byValue(out.XC[1]), 4);
}

} // namespace
