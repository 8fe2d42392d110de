// The brine air-cooler library through its exports, on units of the demo catalogue's geometry.
#include "ByValue.h"
#include "DemoUnits.h"
#include "ProgramFolder.h"
#include "SeededDice.h"
#include "WarningCapture.h"

#include "rating/velgoslk/SlkRating.h"
#include "rating/velgoslk/VelgoSLK.h"

#include "rating/common/AirState.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/PedClassification.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int32_t kWater = 1;
constexpr int32_t kGlycol = 10; // concentration by volume

struct Duty {
    int32_t brine = kWater;
    float conc = 0;
    int32_t mode = 0;
    float distance = 3;
    float dpMax = 1;
    float level = 0;
    float phi = 70;
    float Q = 10;
    float tL1 = 12;
    float tC1 = 2;
    float tC2 = 6;
    double VC = 0;
};

Duty coldRoom() {
    Duty d;
    d.brine = kGlycol;
    d.conc = 34;
    d.tL1 = 2;
    d.tC1 = -8;
    d.tC2 = -4;
    d.phi = 85;
    return d;
}

SlkAusgabe blankOutput() {
    SlkAusgabe out;
    std::memset(&out, 0xAB, sizeof out);
    return out;
}

bool untouched(const SlkAusgabe& out) {
    const SlkAusgabe blank = blankOutput();
    return std::memcmp(&out, &blank, sizeof out) == 0;
}

struct Rated {
    bool ok = false;
    int16_t status = -1;
    SlkEingabe in{};
    SlkAusgabe out{};
};

Rated slkqrh(const Duty& d, SlkEingabe in = demo::brineAirCooler()) {
    Rated r;
    r.in = in;
    r.out = blankOutput();
    r.ok = SLKQRH(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1, d.tC2,
                  d.VC, &r.status, &r.in, &r.out);
    return r;
}

Rated slkqdt1(const Duty& d, SlkEingabe in = demo::brineAirCooler()) {
    Rated r;
    r.in = in;
    r.out = blankOutput();
    r.ok = SLKQDT1(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1, d.VC,
                   &r.status, &r.in, &r.out);
    return r;
}

Rated slkqrh2(const Duty& d, const BrinePropertyRecord& brine, SlkEingabe in = demo::brineAirCooler()) {
    Rated r;
    r.in = in;
    r.out = blankOutput();
    r.ok = SLKQRH2(d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1, d.tC2, d.VC, &r.status,
                   &brine, &r.in, &r.out);
    return r;
}

BrinePropertyRecord brineAt(int32_t type, float conc, float t) {
    BrinePropertyRecord record{};
    int16_t status = -1;
    EXPECT_TRUE(BPPSLK(type, conc, 1, t, &record, 0, &status));
    EXPECT_EQ(status, 0);
    return record;
}

// Brine property record --------------------------------------------------------------------------

TEST(BPPSLK, WaterAt10FillsTheRecordButItsGaps) {
    BrinePropertyRecord record;
    std::memset(&record, 0xCD, sizeof record);
    int16_t status = -1;
    ASSERT_TRUE(BPPSLK(kWater, 0, 0x101, 10, &record, 12345, &status));
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(record.Cp, 4.19, 0.02);
    EXPECT_NEAR(record.Rho, 999.7, 0.5);
    EXPECT_NEAR(record.Ny, 1.31, 0.03);
    EXPECT_NEAR(record.Lambda, 0.58, 0.01);
    EXPECT_NEAR(record.Prandtl, 9.4, 0.3);
    EXPECT_GT(byValue(record.Eta), 0);
    EXPECT_EQ(byValue(record.Type), 1);
    EXPECT_EQ(byValue(record.t), 10.0f);
    EXPECT_EQ(byValue(record.Conc), 0.0f);
    EXPECT_EQ(byValue(record.ConcByVolume), 1); // the low byte of the flag
    EXPECT_EQ(byValue(record.TFreeze), 0.0f);   // water freezes at 0 °C and boils at 100 °C
    EXPECT_EQ(byValue(record.TBoil), 100.0f);
    EXPECT_NEAR(record.Eta, record.Ny * record.Rho * 1e-6, 1e-12); // η = ν ρ, 1.31 mPa s
    EXPECT_NEAR(record.H, 283.15 * record.Cp, 1e-9);               // H = T cp
    EXPECT_EQ(byValue(record.notWritten57), 0xCD);
    for (uint8_t byte : record.notWritten60)
        EXPECT_EQ(byte, 0xCD);
}

// A concentration is recorded as passed and on the other basis: ethylene glycol (type 10,
// concentrate 1.142 g/cm³) at 30 % by volume in water of 0.998346 g/cm³ is
// 100 · 1.142 · 0.3 / (0.998346 · 0.7 + 1.142 · 0.3) = 32.897 % by mass.
TEST(BPPSLK, ConcentrationOnBothBases) {
    BrinePropertyRecord record{};
    int16_t status = -1;
    ASSERT_TRUE(BPPSLK(kGlycol, 30, 1, 20, &record, 0, &status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(byValue(record.Type), kGlycol);
    EXPECT_EQ(byValue(record.Conc), 30.0f);
    EXPECT_NEAR(record.ConcOther, 32.897, 5e-4);
    EXPECT_EQ(byValue(record.ConcByVolume), 1);
    EXPECT_LT(byValue(record.TFreeze), -14.0f); // below the -14.1 °C of 30 % by mass
    EXPECT_GT(byValue(record.TBoil), 100.0f);
}

TEST(BPPSLK, ABrineErrorLeavesTheRecordAsItWas) {
    const struct {
        int32_t type;
        float t;
        int16_t status;
    } cases[] = {
        {999, 10, 100}, // not a brine type
        {kWater, -5, 101},
        {kWater, 120, 102},
    };
    for (const auto& c : cases) {
        BrinePropertyRecord record;
        std::memset(&record, 0xCD, sizeof record);
        BrinePropertyRecord before = record;
        int16_t status = -1;
        EXPECT_FALSE(BPPSLK(c.type, 0, 1, c.t, &record, 0, &status)) << c.type << " " << c.t;
        EXPECT_EQ(status, c.status) << c.type << " " << c.t;
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    }
}

// SLKQRH -------------------------------------------------------------------------------------------

TEST(SLKQRH, RatesTheDemoUnitAndWritesTheComputedSurfaceBack) {
    for (const Duty& d : {Duty{}, coldRoom()}) {
        SCOPED_TRACE(d.tC1);
        const Rated r = slkqrh(d);
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.status == 0 || r.status == 131 || r.status == 134) << r.status;
        const SlkAusgabe& o = r.out;
        EXPECT_GT(byValue(o.Qo), 1);
        EXPECT_GT(byValue(o.VC), 0);
        EXPECT_GT(byValue(o.AlphaI), 0);
        EXPECT_GT(byValue(o.AlphaS), 0);
        EXPECT_GT(byValue(o.K), 0);
        EXPECT_GT(byValue(o.DpL), 0);
        EXPECT_GT(byValue(o.Dps), 0);
        EXPECT_GT(byValue(o.wL), 0);
        EXPECT_GT(byValue(o.LRX), 0);
        EXPECT_GT(byValue(o.Din), 0);
        EXPECT_GT(byValue(o.FG), 0);
        EXPECT_LE(byValue(o.FG), 1);
        EXPECT_GT(byValue(o.tL2), d.tC1);
        EXPECT_LT(byValue(o.tL2), d.tL1);
        EXPECT_GE(byValue(o.XL1), byValue(o.XL2));
        EXPECT_GE(byValue(o.MassW), 0);
        EXPECT_EQ(byValue(o.tC1), d.tC1);
        EXPECT_EQ(byValue(o.tC2), d.tC2);
        EXPECT_EQ(byValue(o.tL1), d.tL1);
        EXPECT_EQ(byValue(o.Xopt), 7.0f);
        EXPECT_EQ(byValue(o.LpA), 0);
        EXPECT_EQ(byValue(o.notWritten139), 0xAB);
        EXPECT_EQ(byValue(o.Fgrp), rating::PedFluidGroup(static_cast<int16_t>(d.brine)));

        rating::TubePattern p;
        ASSERT_TRUE(rating::TubePatternConstants(102225, p));
        const SlkEingabe unit = demo::brineAirCooler();
        const double surface = rating::FinSurface(p.finFactor, p.collarOd, p.extraHole, unit.la_tat, 1000, 1,
                                                  14, 4, p.rowPitch, p.facePitch);
        EXPECT_DOUBLE_EQ(r.in.Flaeche, surface);
        EXPECT_NEAR(o.K, o.Qo / o.DTM / surface * 1000, 1e-3 * o.K);
    }
}

// The brine leaving 0.5 K below the air inlet: the closest duty to a crossing that still rates.
Duty nearCrossing() {
    Duty d;
    d.tC2 = 11.5f;
    return d;
}

TEST(SLKQRH, EnergyBalanceOfAirAndBrine) {
    for (const Duty& d : {Duty{}, coldRoom(), nearCrossing()}) {
        SCOPED_TRACE(d.tC1);
        const Rated r = slkqrh(d);
        ASSERT_TRUE(r.ok);
        const SlkAusgabe& o = r.out;
        const BrinePropertyRecord brine = brineAt(d.brine, d.conc, (d.tC1 + d.tC2) * 0.5f);
        // Brine side: mass flow · cp · warming.
        EXPECT_NEAR(o.MassC * brine.Cp * (d.tC2 - d.tC1), o.Qo, 1e-3 * o.Qo);
        // Air side: the enthalpy drop of the air flow (total heat), within the iteration's
        // tolerance; the density at the mean air temperature.
        const SlkEingabe unit = demo::brineAirCooler();
        const double rhoMean = rating::RhoHumidAir(0, d.phi, (o.tL1 + o.tL2) * 0.5f);
        const double airSide = unit.VL * rhoMean * (o.HL1 - o.HL2) / 3600;
        EXPECT_NEAR(airSide, o.Qo, 0.03 * o.Qo);
        // Counter flow: the mean difference lies between the end differences.
        const double inletEnd = o.tL1 - o.tC2, outletEnd = o.tL2 - o.tC1;
        EXPECT_GE(byValue(o.DTM), std::min(inletEnd, outletEnd) - 1e-6);
        EXPECT_LE(byValue(o.DTM), std::max(inletEnd, outletEnd) + 1e-6);
    }
}

TEST(SLKQRH, CapacityGivenAndFlowGivenReachTheSameCapacity) {
    for (const Duty& base : {Duty{}, coldRoom()}) {
        Duty byCapacity = base;
        byCapacity.mode = 0;
        byCapacity.Q = 3;
        const Rated a = slkqrh(byCapacity);
        Duty byFlow = base;
        byFlow.mode = 1;
        byFlow.VC = 10; // a start far from the answer
        const Rated b = slkqrh(byFlow);
        ASSERT_TRUE(a.ok);
        ASSERT_TRUE(b.ok);
        EXPECT_NEAR(a.out.Qo, b.out.Qo, 0.02 * a.out.Qo);
    }
}

TEST(SLKQRH, CapacityRisesWithAirFlowAndTemperatureDifference) {
    double previous = 0;
    for (int32_t airFlow : {2500, 3500, 4600, 6000}) {
        SlkEingabe unit = demo::brineAirCooler();
        unit.VL = airFlow;
        const Rated r = slkqrh(Duty{}, unit);
        ASSERT_TRUE(r.ok) << airFlow;
        EXPECT_GT(byValue(r.out.Qo), previous) << airFlow;
        previous = r.out.Qo;
    }
    previous = 0;
    for (float tL1 : {10.0f, 14.0f, 18.0f, 25.0f}) {
        Duty d;
        d.tL1 = tL1;
        const Rated r = slkqrh(d);
        ASSERT_TRUE(r.ok) << tL1;
        EXPECT_GT(byValue(r.out.Qo), previous) << tL1;
        previous = r.out.Qo;
    }
}

TEST(SLKQRH, DistanceChangesNothing) {
    Duty nearBy;
    nearBy.distance = 1;
    Duty farAway;
    farAway.distance = 50;
    const Rated a = slkqrh(nearBy);
    const Rated b = slkqrh(farAway);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(std::memcmp(&a.out, &b.out, sizeof a.out), 0);
}

TEST(SLKQRH, PressureDropAboveTheLimit) {
    // Without the circuit choice: a complete record and 131.
    Duty d;
    d.dpMax = 0.001f;
    Rated r = slkqrh(d);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 131);
    EXPECT_GT(byValue(r.out.Qo), 0);
    EXPECT_GT(byValue(r.out.Dps), d.dpMax);

    // With it, at the largest count of the list (28 of 1, 2, 4, 7, 8, 14, 28): the choice is
    // cleared in the first byte, and 131 stands.
    SlkEingabe unit = demo::brineAirCooler();
    unit.X = 28;
    unit.XOpt = -1;
    d.dpMax = 0.01f;
    d.tC2 = 3;
    r = slkqrh(d, unit);
    ASSERT_GE(byValue(r.out.wC), 0.15f);
    ASSERT_LE(byValue(r.out.wC), 1.8f);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 131);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&r.in)[52], 0);
    EXPECT_EQ(byValue(r.out.Xopt), 28.0f);
}

TEST(SLKQRH, ATwoPackCoilStepsOnlyWithinItsOwnList) {
    // Two packs of 6 tubes in 4 rows may have 1, 2, 4, 6, 8, 12 or 24 circuits; the general
    // rule of their 48 tubes would go on to 32 and 48. Over the pressure-drop limit at 24 the
    // count stays at the end of the two-pack list.
    SlkEingabe unit = demo::brineAirCooler();
    unit.Pakete = 2;
    unit.RL = 6;
    unit.RR = 4;
    unit.X = 24;
    unit.XOpt = -1;
    Duty d;
    d.Q = 3;
    d.tC2 = 3;
    d.dpMax = 0.0001f;
    const Rated r = slkqrh(d, unit);
    ASSERT_GE(byValue(r.out.wC), 0.15f);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 131);
    EXPECT_EQ(byValue(r.out.Xopt), 24.0f);
}

TEST(SLKQRH, ASlowBrineKeepsTheCircuitChoiceAndNoStatus) {
    SlkEingabe unit = demo::brineAirCooler();
    unit.X = 28;
    unit.XOpt = -1;
    Duty d;
    d.dpMax = 0;
    const Rated r = slkqrh(d, unit);
    ASSERT_LT(byValue(r.out.wC), 0.15f);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(byValue(r.in.XOpt), -1);
}

TEST(SLKQRH, TheCircuitCountStepsUpUntilThePressureDropFits) {
    SlkEingabe unit = demo::brineAirCooler();
    unit.X = 1;
    unit.XOpt = -1;
    Duty d;
    d.dpMax = 0.3f;
    const Rated r = slkqrh(d, unit);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_GT(byValue(r.out.Xopt), 1.0f);
    EXPECT_LE(byValue(r.out.Dps), d.dpMax);

    // The same unit with the count fixed at 1 is over the limits of pressure drop and velocity.
    unit.XOpt = 0;
    const Rated fixed = slkqrh(d, unit);
    EXPECT_TRUE(fixed.ok);
    EXPECT_GT(byValue(fixed.out.Dps), d.dpMax);
    EXPECT_EQ(fixed.status, 134);
}

// The choice stops at the first count of the list (1, 2, 4, 7, 8, ...) whose pressure drop and
// velocity are within the limits, also where a count passes or misses the limit by a hundredth:
// the search may leave a count as soon as the capacity's bracket decides it, never earlier.
TEST(SLKQRH, TheCircuitChoiceStopsAtTheFirstCountWithinTheLimitsWhenTheyAreClose) {
    const float counts[] = {1, 2, 4, 7, 8};
    std::vector<Rated> fixed;
    for (const float X : counts) {
        SlkEingabe unit = demo::brineAirCooler();
        unit.X = X;
        Duty d;
        d.dpMax = 100;
        fixed.push_back(slkqrh(d, unit));
        ASSERT_TRUE(fixed.back().ok) << X;
    }
    for (std::size_t k = 1; k + 1 < std::size(counts); ++k) {
        for (const double factor : {0.99, 1.01}) {
            Duty d;
            d.dpMax = static_cast<float>(fixed[k].out.Dps * factor);
            std::size_t expected = 0;
            while (expected + 1 < std::size(counts) &&
                   !(fixed[expected].out.Dps <= d.dpMax && fixed[expected].out.wC <= 1.8f))
                ++expected;
            SlkEingabe unit = demo::brineAirCooler();
            unit.X = 1;
            unit.XOpt = -1;
            const Rated r = slkqrh(d, unit);
            ASSERT_TRUE(r.ok) << r.status;
            EXPECT_EQ(byValue(r.out.Xopt), counts[expected]) << "limit " << d.dpMax << " bar";
            EXPECT_NEAR(r.out.Qo, fixed[expected].out.Qo, 0.002 * fixed[expected].out.Qo);
        }
    }
}

TEST(SLKQRH, TwoCircuitsFarBelowTheLimitBecomeOne) {
    // Brine warmed 2 -> 10 °C flows slowly: 0.27 bar in two circuits, 2.1 bar and 1.4 m/s in one,
    // both within a limit of 10 bar; the drop at two is below a third of it, so one is taken.
    SlkEingabe unit = demo::brineAirCooler();
    unit.X = 2;
    unit.XOpt = -1;
    Duty d;
    d.tC2 = 10;
    d.dpMax = 10;
    const Rated r = slkqrh(d, unit);
    ASSERT_TRUE(r.ok) << r.status;
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(byValue(r.out.Xopt), 1.0f);
}

// Far below the limit the count is lowered, twice at most (28 -> 14 -> 8 of 1, 2, 4, 7, 8, 14,
// 28); a drop of more than a third of the limit keeps it. From 8 one step down (7) keeps the drop
// within the limit, so a wrong third would show.
TEST(SLKQRH, TheCircuitCountIsLoweredTwiceAtMostWhileTheDropIsBelowAThirdOfTheLimit) {
    const struct {
        const char* what;
        float X;
        double limitOverDrop;
        float expectedX;
    } cases[] = {
        {"far below", 28, 1000, 8},
        {"the drop at 0.4 of the limit", 8, 2.5, 8},
    };
    for (const auto& c : cases) {
        SlkEingabe unit = demo::brineAirCooler();
        unit.X = c.X;
        unit.XOpt = 0;
        Duty d;
        const Rated fixed = slkqrh(d, unit);
        ASSERT_TRUE(fixed.ok) << c.what << " " << fixed.status;
        ASSERT_GT(byValue(fixed.out.Dps), 0);
        unit.XOpt = -1;
        d.dpMax = static_cast<float>(fixed.out.Dps * c.limitOverDrop);
        const Rated r = slkqrh(d, unit);
        ASSERT_TRUE(r.ok) << c.what << " " << r.status;
        EXPECT_EQ(byValue(r.out.Xopt), c.expectedX) << c.what;
    }
}

// A count whose drop at its own balance lies a hundredth above a third of the limit is kept, with
// the capacity of its own rating, from a start far below the balance, at it and far above it: a
// count left without a rating must be one its rating would have kept too.
TEST(SLKQRH, ACountWhoseDropAtItsBalanceIsJustAboveAThirdOfTheLimitIsKeptFromEveryStart) {
    const struct {
        const char* what;
        Duty duty;
        float X;
    } cases[] = {
        {"water, seven circuits", Duty{}, 7},
        {"water, eight circuits", Duty{}, 8},
        {"water, fourteen circuits", Duty{}, 14},
        {"glycol in a cold room, eight circuits", coldRoom(), 8},
    };
    for (const auto& c : cases) {
        SlkEingabe unit = demo::brineAirCooler();
        unit.X = c.X;
        const Rated fixed = slkqrh(c.duty, unit);
        ASSERT_TRUE(fixed.ok) << c.what << " " << fixed.status;
        ASSERT_GT(byValue(fixed.out.Dps), 0) << c.what;
        for (const double start : {0.1, 1.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << c.what << ", start " << start << " of the capacity");
            Duty d = c.duty;
            d.Q = static_cast<float>(start * fixed.out.Qo);
            d.dpMax = static_cast<float>(3 * 0.99 * fixed.out.Dps);
            unit.XOpt = -1;
            const Rated r = slkqrh(d, unit);
            ASSERT_TRUE(r.ok) << r.status;
            EXPECT_EQ(byValue(r.out.Xopt), c.X);
            EXPECT_NEAR(r.out.Qo, fixed.out.Qo, 0.002 * fixed.out.Qo);
        }
    }
}

// A catalogue unit (12 x 3 tubes, 2 960 mm, circuits 6, 9, 12 among others) whose pressure drop
// lies below a third of the limit at 12 and at 9 circuits and between a third and the whole limit
// at 6: lowered twice to 6 from every count and every start capacity. A count's search whose first
// bracket reaches below the steep band may not decide a raise at 6 on a bracket that holds a
// larger balance than the one its rating reports.
TEST(SLKQRH, ACatalogueUnitIsLoweredToTheSameCountFromEveryStart) {
    SlkEingabe unit = demo::brineCoil({44.26, 4.5f, 1, 122832, 3, 12, 2960, 13310, 12});
    Duty d = coldRoom();
    d.dpMax = 0.5f;
    for (const float X : {6.0f, 9.0f, 12.0f}) {
        unit.X = X;
        unit.XOpt = 0;
        const Rated fixed = slkqrh(d, unit);
        ASSERT_TRUE(fixed.ok) << X;
        EXPECT_EQ(byValue(fixed.out.Dps) < d.dpMax / 3, X > 6) << X;
        EXPECT_LE(byValue(fixed.out.Dps), d.dpMax) << X;
    }
    for (const float X : {9.0f, 12.0f}) {
        for (const float Q : {1.0f, 4.0f, 10.0f}) {
            SCOPED_TRACE(testing::Message() << "from " << X << " circuits and " << Q << " kW");
            unit.X = X;
            unit.XOpt = -1;
            d.Q = Q;
            const Rated r = slkqrh(d, unit);
            ASSERT_TRUE(r.ok) << r.status;
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(byValue(r.out.Xopt), 6.0f);
        }
    }
}

// The count the choice ends at has the capacity of that count's own rating, to the bit: whether
// the counts before it were searched, decided by a bracket, left unrated by a bound, or not looked
// at (the count alone, not to be changed). Each count's search starts from the duty's capacity.
TEST(SLKQRH, TheChosenCountHasTheCapacityOfItsOwnRatingWhateverCountsCameBefore) {
    Duty warmedBy8;
    warmedBy8.tC2 = 10;
    const struct {
        const char* what;
        Duty duty;
        float dpMax;
        float Q;
        float fromX;
        float expectedX;
    } cases[] = {
        {"raised three times, twice without a rating", Duty{}, 0.3f, 5, 1, 7},
        {"raised, lowered back and raised again", Duty{}, 0.3f, 5, 4, 7},
        {"lowered and raised back", Duty{}, 0.3f, 5, 7, 7},
        {"raised once", warmedBy8, 2, 10, 1, 2},
        {"lowered twice", warmedBy8, 5, 10, 4, 1},
        {"lowered twice from the top of the list", warmedBy8, 1, 10, 28, 8},
        {"glycol in a cold room, raised", coldRoom(), 0.2f, 10, 1, 7},
    };
    for (const auto& c : cases) {
        for (const bool givenProperties : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (givenProperties ? ", properties given" : ""));
            Duty d = c.duty;
            d.dpMax = c.dpMax;
            d.Q = c.Q;
            const BrinePropertyRecord brine = brineAt(d.brine, d.conc, (d.tC1 + d.tC2) / 2);
            const auto rate = [&](float X, int16_t xOpt) {
                SlkEingabe unit = demo::brineAirCooler();
                unit.X = X;
                unit.XOpt = xOpt;
                return givenProperties ? slkqrh2(d, brine, unit) : slkqrh(d, unit);
            };
            const Rated chosen = rate(c.fromX, -1);
            ASSERT_TRUE(chosen.ok) << chosen.status;
            EXPECT_EQ(chosen.status, 0);
            ASSERT_EQ(byValue(chosen.out.Xopt), c.expectedX);
            const Rated alone = rate(c.expectedX, 0);
            ASSERT_TRUE(alone.ok) << alone.status;
            EXPECT_EQ(byValue(chosen.out.Qo), byValue(alone.out.Qo));
            EXPECT_EQ(byValue(chosen.out.Dps), byValue(alone.out.Dps));
            EXPECT_EQ(byValue(chosen.out.tL2), byValue(alone.out.tL2));
        }
    }
}

// The velocity in a circuit is the brine flow through the sections of the circuits:
// w = VC / 3600 / (X π di² / 4), di of the pattern's smooth tube.
TEST(SLKQRH, TheBrineVelocityIsTheFlowThroughTheCircuitsSections) {
    rating::TubePattern pattern;
    ASSERT_TRUE(rating::TubePatternConstants(demo::brineAirCooler().Rohrsys, pattern));
    const double section = 3.14159265358979 / 4 * std::pow(pattern.innerDia / 1000.0, 2);
    Duty byCapacity;
    byCapacity.mode = 2;
    byCapacity.Q = 4;
    for (const Rated& r : {slkqrh(Duty{}), slkqdt1(byCapacity)}) {
        ASSERT_TRUE(r.ok) << r.status;
        EXPECT_NEAR(r.out.wC, r.out.VC / 3600 / (r.out.Xopt * section), 1e-5 * r.out.wC);
    }
}

TEST(SLKQRH, DeeplyLaminarGlycolIsRated) {
    // Glycol of 50 to 60 % below −20 °C (60 to 180 mPa s) flows deeply laminar; the friction
    // factor did not settle there and the duty ended with 141.
    const struct {
        int32_t brine;
        float conc, tL1, tC1, tC2;
    } cases[] = {{20, 49.4f, -26.8f, -29.2f, -27.7f},
                 {20, 50, -26.8f, -29.2f, -27.7f},
                 {10, 60, -26.8f, -29.2f, -27.7f}};
    for (const auto& c : cases) {
        Duty d;
        d.brine = c.brine;
        d.conc = c.conc;
        d.level = 3000;
        d.phi = 85;
        d.Q = 26.1f;
        d.tL1 = c.tL1;
        d.tC1 = c.tC1;
        d.tC2 = c.tC2;
        d.VC = 3.33;
        SlkEingabe unit = demo::brineAirCooler();
        unit.VL = 7000;
        unit.X = 14;
        const Rated r = slkqrh(d, unit);
        ASSERT_TRUE(r.ok) << c.brine << " " << c.conc << ": " << r.status;
        EXPECT_LT(byValue(r.out.Re), 500) << c.brine << " " << c.conc;
        EXPECT_GT(byValue(r.out.Dps), 0) << c.brine << " " << c.conc;
    }
}

TEST(SLKQRH, AirNotWarmerThanTheBrineIsRefused) {
    // The brine of 2 -> 6 °C leaves warmer than air of 2 or 1 °C enters: these used to rate on
    // "dry" with the outlet held at 2.4 °C, a capacity from the absolute end differences and
    // status 110. Both entries now refuse such air with 110 and leave the record.
    for (float tL1 : {2.0f, 1.0f}) {
        Duty d;
        d.tL1 = tL1;
        d.tC1 = 2;
        d.tC2 = 6;
        d.mode = 0;
        WarningCapture capture;
        const Rated fixed = slkqrh(d);
        EXPECT_FALSE(fixed.ok) << tL1;
        EXPECT_EQ(fixed.status, rating::kStatusNoWetCoilStart) << tL1;
        EXPECT_TRUE(untouched(fixed.out)) << tL1;
        d.mode = 2;
        d.Q = 4;
        const Rated found = slkqdt1(d);
        EXPECT_FALSE(found.ok) << tL1;
        EXPECT_EQ(found.status, rating::kStatusNoWetCoilStart) << tL1;
        EXPECT_TRUE(untouched(found.out)) << tL1;
    }
}

TEST(SLKQRH, BrineLeavingAtTheAirInletTemperatureIsRefused) {
    // Air of 6 °C over brine of 2 -> 6 °C: the outlet end has no temperature difference.
    Duty d;
    d.tL1 = 6;
    d.tC1 = 2;
    d.tC2 = 6;
    const Rated r = slkqrh(d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, rating::kStatusNoFiniteRating);
    EXPECT_TRUE(untouched(r.out));
}

TEST(SLKQRH, InputsWithoutARatingFailWithoutNumbersThatAreNone) {
    struct Case {
        const char* what;
        float X;
        int32_t VL;
        float tC2;
    } cases[] = {
        {"no circuits", 0, 4600, 6},
        {"no air", 7, 0, 6},
        {"no brine warming", 7, 4600, 2},
    };
    for (const Case& c : cases) {
        SlkEingabe unit = demo::brineAirCooler();
        unit.X = c.X;
        unit.VL = c.VL;
        Duty d;
        d.tC2 = c.tC2;
        const Rated r = slkqrh(d, unit);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.status, 0) << c.what;
        EXPECT_TRUE(untouched(r.out)) << c.what;
        EXPECT_EQ(byValue(r.in.Flaeche), 0.0) << c.what;
    }
}

// A caller without a status word gets no rating; without its records the status says so.
TEST(SLKQRH, MissingPointersAreRefused) {
    const Duty d;
    SlkEingabe in = demo::brineAirCooler();
    SlkAusgabe out = blankOutput();
    const BrinePropertyRecord brine = brineAt(kWater, 0, 4);
    EXPECT_FALSE(SLKQRH(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1,
                        d.tC2, d.VC, nullptr, &in, &out));
    EXPECT_FALSE(SLKQDT1(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1,
                         d.VC, nullptr, &in, &out));
    EXPECT_FALSE(SLKQRH2(d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1, d.tC2, d.VC, nullptr,
                         &brine, &in, &out));
    EXPECT_TRUE(untouched(out));
    int16_t status = 777;
    EXPECT_FALSE(SLKQRH(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1,
                        d.tC2, d.VC, &status, &in, nullptr));
    EXPECT_EQ(status, rating::kStatusRecordMissing);
    status = 777;
    EXPECT_FALSE(SLKQDT1(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1,
                         d.VC, &status, nullptr, &out));
    EXPECT_EQ(status, rating::kStatusRecordMissing);
    status = 777;
    EXPECT_FALSE(SLKQRH2(d.mode, d.distance, d.dpMax, d.level, d.phi, d.Q, d.tL1, d.tC1, d.tC2, d.VC, &status,
                         nullptr, &in, &out));
    EXPECT_EQ(status, rating::kStatusRecordMissing);
}

// Frosting, condensate and a sweep of duties ------------------------------------------------------

// Glycol brine (35 %) warming by 2 K, air of 80 %, the demo unit: the duties of the onset of
// frosting.
Duty frostBand(float tL1, float tC1) {
    Duty d;
    d.brine = kGlycol;
    d.conc = 35;
    d.phi = 80;
    d.tL1 = tL1;
    d.tC1 = tC1;
    d.tC2 = tC1 + 2;
    return d;
}

TEST(SLKQRH, DutiesAtTheOnsetOfFrostingAreRated) {
    // Just below −2 °C the frosting switch made k jump by about 30 % inside the capacity
    // iteration, which then circled the answer and gave up with 130.
    for (float tC1 : {-2.05f, -2.45f, -2.55f, -5.0f}) {
        for (float tL1 : {8.45f, 12.45f, 16.0f, 20.0f}) {
            const Rated r = slkqrh(frostBand(tL1, tC1));
            EXPECT_TRUE(r.ok) << tC1 << " " << tL1 << ": " << r.status;
            EXPECT_TRUE(r.status == 0 || r.status == 134) << tC1 << " " << tL1 << ": " << r.status;
        }
    }
}

// A scan of capacities over a coolant temperature by 0.1 K: a jump is a step between two
// neighbours far larger than the steps on either side of it. Gives the first jump found (its
// temperature) and how many duties were refused. The brine loop settles a capacity to within 2 %
// of its balance, so two neighbours may differ by up to about 1 % more than the trend: a step is
// a jump only beyond that (the frosting switch used to make one of a quarter).
struct Scan {
    int refused = 0;
    float jumpAt = NAN;
    double jump = 0, around = 0;
};

template <typename Rate> Scan scanCapacity(Rate rate, float from, int points) {
    Scan scan;
    std::vector<double> Q;
    for (int i = 0; i < points; ++i) {
        double q = NAN;
        if (!rate(from - 0.1f * static_cast<float>(i), q)) ++scan.refused;
        Q.push_back(q);
    }
    for (std::size_t i = 1; i + 2 < Q.size(); ++i) {
        const double before = std::fabs(Q[i] - Q[i - 1]);
        const double step = std::fabs(Q[i + 1] - Q[i]);
        const double after = std::fabs(Q[i + 2] - Q[i + 1]);
        const double around = std::max(before, after);
        if (!(step <= 2 * around + 0.01 * Q[i])) {
            scan.jumpAt = from - 0.1f * static_cast<float>(i);
            scan.jump = step;
            scan.around = around;
            break;
        }
    }
    return scan;
}

TEST(SLKQRH, CapacityIsContinuousThroughTheOnsetOfFrosting) {
    // The brine inlet from −1 to −7 °C by 0.1 K: frosting sets in from −2 °C on, and the capacity
    // falls from the wet coil's to the frosting coil's. It used to fall by a quarter between two
    // neighbours, the duties around the fall refused.
    for (float tL1 : {5.0f, 8.0f, 12.0f, 20.0f, 25.0f}) {
        const Scan scan = scanCapacity(
            [tL1](float tC1, double& Q) {
                const Rated r = slkqrh(frostBand(tL1, tC1));
                if (r.ok) Q = r.out.Qo;
                return r.ok;
            },
            -1.0f, 61);
        EXPECT_EQ(scan.refused, 0) << tL1;
        EXPECT_TRUE(std::isnan(scan.jumpAt)) << tL1 << ": a step of " << scan.jump << " kW after "
                                             << scan.jumpAt << " °C, " << scan.around << " kW around it";
    }
}

// A duty of the demo unit at another air flow and circuit count.
struct UnitDuty {
    int32_t brine;
    float conc;
    int32_t mode;
    float level, phi, Q, tL1, tC1, tC2;
    double VC;
    int32_t airFlow;
    float X;
};

Rated slkqrh(const UnitDuty& c) {
    SlkEingabe unit = demo::brineAirCooler();
    unit.VL = c.airFlow;
    unit.X = c.X;
    Duty d;
    d.brine = c.brine;
    d.conc = c.conc;
    d.mode = c.mode;
    d.level = c.level;
    d.phi = c.phi;
    d.Q = c.Q;
    d.tL1 = c.tL1;
    d.tC1 = c.tC1;
    d.tC2 = c.tC2;
    d.VC = c.VC;
    return slkqrh(d, unit);
}

TEST(SLKQRH, AirAboveItsDewPointOverTheWholeCoilLeavesDry) {
    // The brine within a few kelvin of the air inlet, the inlet dew point 14 to 17 K below it:
    // the saturated air at the surface holds more water than the inlet air, so nothing
    // condenses. Both differences of the wet-coil factor were negative and their ratio was
    // taken as a factor of 0.01 to 0.03, with condensate.
    const UnitDuty cases[] = {
        {10, 30, 1, 0, 37, 8.5f, 36.7f, 34.0f, 36.5f, 5.46, 7000, 4},
        {10, 25.4f, 1, 4500, 42, 4.0f, 37.8f, 35.0f, 35.6f, 1.23, 2500, 14},
    };
    for (const UnitDuty& c : cases) {
        const Rated r = slkqrh(c);
        ASSERT_TRUE(r.ok) << c.tC1 << ": " << r.status;
        EXPECT_EQ(byValue(r.out.FG), 1.0) << c.tC1;
        EXPECT_EQ(byValue(r.out.MassW), 0.0) << c.tC1;
        EXPECT_EQ(byValue(r.out.XL2), byValue(r.out.XL1)) << c.tC1;
    }
}

TEST(SLKQRH, TheAirNeverGainsWater) {
    // Wet coils whose sensible-heat factor nears 1: the outlet estimate (sensible heat with the
    // dry air's cp) left the air a little more water than it brought, a negative condensate.
    // And an ordinary wet coil, which keeps its condensate.
    const struct {
        UnitDuty duty;
        bool condenses;
    } cases[] = {
        {{20, 30.6f, 0, 4500, 61, 20.6f, 35.8f, 18.7f, 26.3f, 3.78, 7000, 7}, false},
        {{10, 38.1f, 1, 0, 39, 22.7f, 5.8f, -15.9f, -4.8f, 4.31, 7000, 14}, false},
        {{kWater, 0, 0, 0, 90, 10, 20, 4, 8, 0, 4600, 7}, true},
    };
    for (const auto& c : cases) {
        const Rated r = slkqrh(c.duty);
        ASSERT_TRUE(r.ok) << c.duty.tL1 << ": " << r.status;
        EXPECT_GE(byValue(r.out.MassW), 0.0) << c.duty.tL1;
        EXPECT_LE(byValue(r.out.XL2), byValue(r.out.XL1)) << c.duty.tL1;
        if (c.condenses) {
            EXPECT_GT(byValue(r.out.MassW), 1.0) << c.duty.tL1;
        }
    }
}

TEST(SLKQRH, ASweepOfPlausibleDutiesRatesOrNamesWhyNot) {
    // Random duties of the demo unit from one seed: water and glycols, air from −10 to 38 °C,
    // approaches down to a few tenths of a kelvin, a third of them in the frost band. Each is
    // rated or refused with the brine library's reason; every rating keeps its balances.
    SeededDice dice(20261216);
    int rated = 0;
    for (int i = 0; i < 300; ++i) {
        Duty d;
        d.brine = dice.pick(kWater, kGlycol, int32_t{20});
        d.conc = d.brine == kWater ? 0 : dice.uniform(25, 45);
        const bool frost = i % 3 == 0 && d.brine != kWater;
        if (frost) {
            d.tC1 = dice.uniform(-6, -1.5);
            d.tL1 = d.tC1 + dice.uniform(3, 25);
        } else {
            d.tL1 = dice.uniform(-10, 38);
            d.tC1 = d.tL1 - dice.uniform(1, 25);
        }
        d.tC2 =
            i % 5 == 0 ? d.tL1 - dice.uniform(0.3, 1.5) : d.tC1 + dice.uniform(0.05, 0.95) * (d.tL1 - d.tC1);
        d.phi = dice.uniform(30, 95);
        d.level = dice.pick(0.0f, 0.0f, 500.0f, 1500.0f, 3000.0f);
        d.mode = dice.pick(0, 1);
        d.Q = dice.uniform(1, 30);
        d.VC = dice.uniform(0.5, 8);
        SlkEingabe unit = demo::brineAirCooler();
        unit.VL = dice.pick(2500, 4600, 7000);
        unit.X = dice.pick(4.0f, 7.0f, 14.0f);
        BrinePropertyRecord inlet{};
        int16_t brineStatus = 0;
        if (!(d.tC2 > d.tC1) || !BPPSLK(d.brine, d.conc, 1, d.tC1, &inlet, 0, &brineStatus)) continue;

        const Rated r = slkqrh(d, unit);
        const std::string duty = "duty " + std::to_string(i) + ": brine " + std::to_string(d.brine) + " " +
                                 std::to_string(d.conc) + " %, tL1 " + std::to_string(d.tL1) + ", tC1 " +
                                 std::to_string(d.tC1) + ", tC2 " + std::to_string(d.tC2) + ", status " +
                                 std::to_string(r.status);
        if (!r.ok) {
            EXPECT_TRUE(r.status == 101 || r.status == 102 || r.status == 103) << duty;
            continue;
        }
        ++rated;
        EXPECT_TRUE(r.status == 0 || r.status == 131 || r.status == 134) << duty;
        const SlkAusgabe& o = r.out;
        EXPECT_GT(byValue(o.Qo), 0) << duty;
        EXPECT_GT(byValue(o.tL2), d.tC1) << duty;
        EXPECT_LT(byValue(o.tL2), d.tL1) << duty;
        // Brine side: mass flow · cp · warming at the mean brine temperature.
        const BrinePropertyRecord mean = brineAt(d.brine, d.conc, (d.tC1 + d.tC2) * 0.5f);
        EXPECT_NEAR(o.MassC * mean.Cp * (d.tC2 - d.tC1), o.Qo, 0.03 * o.Qo) << duty;
        // Air side: the enthalpy drop at the density the rating takes, and the sensible part
        // (the outlet temperature with the dry air's cp) not beyond the whole.
        const auto level = static_cast<int16_t>(d.level);
        const double rho = rating::RhoAirMean(o.FG, level, o.Qo, d.tL1, static_cast<uint32_t>(unit.VL));
        EXPECT_NEAR(unit.VL * rho * (o.HL1 - o.HL2) / 3600, o.Qo, 0.03 * o.Qo) << duty;
        const double sensible = unit.VL * rho * rating::CpDryAirK(d.tL1 + 273.15) * (d.tL1 - o.tL2) / 3600;
        EXPECT_LE(sensible, 1.03 * o.Qo) << duty;
        // Water: none gained; none condensed from air that holds no more than the saturated air
        // at the brine inlet.
        EXPECT_GE(byValue(o.MassW), 0) << duty;
        EXPECT_LE(byValue(o.XL2), byValue(o.XL1)) << duty;
        if (o.XL1 <= rating::HumidXdPhi(level, 100, d.tC1)) {
            EXPECT_EQ(byValue(o.MassW), 0) << duty;
        }
    }
    EXPECT_GT(rated, 150);
}

// SLKQDT1 ------------------------------------------------------------------------------------------

TEST(SLKQDT1, FindsTheBrineOutletForTheCapacityOrTheFlow) {
    Duty d;
    d.mode = 2;
    d.Q = 4;
    const Rated byCapacity = slkqdt1(d);
    ASSERT_TRUE(byCapacity.ok) << byCapacity.status;
    EXPECT_NEAR(byCapacity.out.Qo, 4, 4 * 0.00025);
    const float tC2 = byCapacity.out.tC2;
    EXPECT_GE(tC2, d.tC1 + 0.4f);
    EXPECT_LE(tC2, d.tL1 - 0.4f);
    EXPECT_NE(tC2, d.tC2);

    // SLKQRH at the outlet temperature found rates about the same capacity.
    Duty fixed = d;
    fixed.mode = 0;
    fixed.tC2 = tC2;
    const Rated check = slkqrh(fixed);
    ASSERT_TRUE(check.ok);
    EXPECT_NEAR(check.out.Qo, 4, 0.05 * 4);

    Duty byFlow = d;
    byFlow.mode = 3;
    byFlow.VC = byCapacity.out.VC;
    const Rated flow = slkqdt1(byFlow);
    ASSERT_TRUE(flow.ok) << flow.status;
    EXPECT_NEAR(flow.out.VC, byFlow.VC, byFlow.VC * 0.00025);
    EXPECT_NEAR(flow.out.tC2, tC2, 0.3);
}

TEST(SLKQDT1, ABrinePressureDropAboveTheLimitRatesWithStatus133) {
    // The duty of the capacity search: a drop well within 1 bar; the same duty with the limit at
    // half that drop rates the same unit and says so in the status.
    Duty d;
    d.mode = 2;
    d.Q = 4;
    const Rated within = slkqdt1(d);
    ASSERT_TRUE(within.ok) << within.status;
    ASSERT_GT(byValue(within.out.Dps), 0);
    ASSERT_LT(byValue(within.out.Dps), d.dpMax);
    const struct {
        const char* what;
        float dpMax;
        int16_t status;
    } cases[] = {
        {"limit above the drop", d.dpMax, 0},
        {"limit at half the drop", static_cast<float>(within.out.Dps / 2), 133},
    };
    for (const auto& c : cases) {
        Duty limited = d;
        limited.dpMax = c.dpMax;
        const Rated r = slkqdt1(limited);
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_DOUBLE_EQ(r.out.Dps, within.out.Dps) << c.what << ": the limit changes only the status";
    }
}

TEST(SLKQDT1, AnUnknownModeEndsAfterItsRoundsWith132) {
    Duty d;
    d.mode = 5;
    const Rated r = slkqdt1(d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 132);
    EXPECT_TRUE(untouched(r.out));
}

TEST(SLKQDT1, EveryCapacityAndFlowWithinTheCoilsRangeIsRated) {
    // Water at 9.4 °C against air of 16.4 °C and 60 %. The search used to shrink its step by a
    // quarter on every pass whichever way it went: 1 kW was rated, 2 kW refused with 132 although
    // flows of 0.2 to 6 m³/h rate 1.2 to 3.8 kW, and 0.4 m³/h was refused between 0.2 and 0.6.
    // Capacities above the coil's largest ended as not settled too; they are not reached (130).
    const struct {
        int32_t mode;
        float Q;
        double VC;
        int16_t status;
    } cases[] = {{3, 0, 0.2, 0},  {3, 0, 0.4, 0}, {3, 0, 0.6, 0},  {3, 0, 2, 0},
                 {3, 0, 6, 0},    {2, 1, 0, 0},   {2, 2, 0, 0},    {2, 3, 0, 0},
                 {2, 3.5f, 0, 0}, {2, 6, 0, 130}, {2, 10, 0, 130}, {2, 25, 0, 130}};
    for (const auto& c : cases) {
        Duty d;
        d.mode = c.mode;
        d.Q = c.Q;
        d.VC = c.VC;
        d.phi = 60;
        d.tL1 = 16.4f;
        d.tC1 = 9.4f;
        const Rated r = slkqdt1(d);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " Q " << c.Q << " VC " << c.VC);
        // Rated ones may carry the warning of a brine faster than 1.8 m/s (134).
        ASSERT_EQ(r.ok, c.status == 0) << r.status;
        if (!r.ok) {
            EXPECT_EQ(r.status, c.status);
            EXPECT_TRUE(untouched(r.out));
            continue;
        }
        EXPECT_TRUE(r.status == 0 || r.status == rating::kStatusVelocityTooHigh) << r.status;
        if (c.mode == 2) {
            EXPECT_NEAR(r.out.Qo, c.Q, 0.001 * c.Q);
        }
        if (c.mode == 3) {
            EXPECT_NEAR(r.out.VC, c.VC, 0.001 * c.VC);
        }
    }
}

// SLKQRH2 ------------------------------------------------------------------------------------------

TEST(SLKQRH2, SmoothTubesRateTheGeometryOfSlkqrh) {
    for (const Duty& d : {Duty{}, coldRoom()}) {
        SCOPED_TRACE(d.tC1);
        const Rated a = slkqrh(d);
        const Rated b = slkqrh2(d, brineAt(d.brine, d.conc, (d.tC1 + d.tC2) * 0.5f));
        ASSERT_TRUE(a.ok);
        ASSERT_TRUE(b.ok) << b.status;
        EXPECT_DOUBLE_EQ(b.out.AAI, a.out.AAI);
        EXPECT_DOUBLE_EQ(b.in.Flaeche, a.in.Flaeche);
        EXPECT_EQ(byValue(b.out.wL), byValue(a.out.wL));
        EXPECT_EQ(byValue(b.out.Fgrp), byValue(a.out.Fgrp));
        EXPECT_NEAR(b.out.Qo, a.out.Qo, 0.15 * a.out.Qo);
        // Brine side balance with the record's properties.
        const BrinePropertyRecord brine = brineAt(d.brine, d.conc, (d.tC1 + d.tC2) * 0.5f);
        EXPECT_NEAR(b.out.MassC * brine.Cp * (d.tC2 - d.tC1), b.out.Qo, 1e-3 * b.out.Qo);
    }
}

TEST(SLKQRH2, GroovedTubesHaveMoreInnerSurface) {
    const Duty d;
    const BrinePropertyRecord brine = brineAt(d.brine, d.conc, 4);
    SlkEingabe grooved = demo::brineAirCooler();
    grooved.TubeType = 2;
    const Rated smooth = slkqrh2(d, brine);
    const Rated r = slkqrh2(d, brine, grooved);
    ASSERT_TRUE(smooth.ok);
    ASSERT_TRUE(r.ok);
    EXPECT_LT(byValue(r.out.AAI), byValue(smooth.out.AAI));
}

TEST(SLKQRH2, ACapacityThatIsNoNumberEndsInsteadOfLoopingForever) {
    Duty d;
    d.Q = std::numeric_limits<float>::quiet_NaN();
    const Rated r = slkqrh2(d, brineAt(kWater, 0, 4));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, rating::kStatusNoFiniteRating);
    EXPECT_TRUE(untouched(r.out));
}

// WetCoilOutletState -------------------------------------------------------------------------------

struct WetCoil {
    bool ok = false;
    double alphaO = 0, xi = 1, h2 = 0, k = 0, rhoM = 0, x2 = 0;
    float phi2 = 0, tRef = 0, tL2 = 0;
};

WetCoil wetCoil(float phi1, float Q, float tC1 = 2, float tL1 = 12) {
    WetCoil w;
    w.ok = velgoslk::WetCoilOutletState(1500, 60, &w.alphaO, &w.xi, 0, &w.h2, &w.k, 7.0f, phi1, &w.phi2, Q,
                                        &w.rhoM, 102225, tC1, &w.tRef, tL1, &w.tL2, 1, 4600, &w.x2);
    return w;
}

TEST(WetCoilOutletState, ADehumidifyingCoil) {
    const WetCoil w = wetCoil(80, 12);
    ASSERT_TRUE(w.ok);
    EXPECT_LT(w.xi, 1);
    EXPECT_GT(w.xi, 0.4);
    EXPECT_GT(w.alphaO, 60); // wet enhancement
    EXPECT_LT(w.tL2, 12);
    EXPECT_GT(w.tL2, 2);
    EXPECT_LT(w.x2, rating::HumidXdPhi(0, 80, 12));
    EXPECT_GT(w.k, 0);
    // The outlet air carries the heat taken: h1 − h2 = Q·3600 / (ρm·V).
    EXPECT_NEAR(rating::HumidEnthalpyPhi(0, 80, 12) - w.h2, 12 * 3600.0 / (w.rhoM * 4600), 1e-9);
}

TEST(WetCoilOutletState, OutletAirBeyondSaturationIsHeldAtSaturation) {
    const WetCoil w = wetCoil(99, 25);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.phi2, 100.0f);
    EXPECT_DOUBLE_EQ(w.x2, rating::HumidXdPhi(0, 100, w.tL2));
}

TEST(WetCoilOutletState, NumbersWithoutAValueEndTheLoops) {
    EXPECT_FALSE(wetCoil(80, std::numeric_limits<float>::quiet_NaN()).ok);
    EXPECT_FALSE(wetCoil(80, 12, 2, std::numeric_limits<float>::infinity()).ok);
}

// The brine binding ---------------------------------------------------------------------------------

// A copy of the library in a folder of its own, with the brine library the case asks for.
class SlkBrineBinding : public ::testing::Test {
protected:
    enum class Brine { None, WithoutEntry, StandIn };

    void load(Brine brine) {
        const std::filesystem::path bin = programFolder();
        // One folder per process and case: a library once opened stays loaded under its path.
        m_folder =
            std::filesystem::temp_directory_path() /
            ("frimo_slk_brine_" + std::to_string(static_cast<int>(brine)) + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(bin / "libVelgoSLK.so", m_folder / "libVelgoSLK.so");
        if (brine == Brine::WithoutEntry)
            std::filesystem::copy_file(bin / "libPsychro.so", m_folder / "libBrine.so");
        if (brine == Brine::StandIn) std::filesystem::copy_file(BRINE_STAND_IN, m_folder / "libBrine.so");
        m_handle = dlopen((m_folder / "libVelgoSLK.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
        m_slkqrh = reinterpret_cast<decltype(&SLKQRH)>(dlsym(m_handle, "SLKQRH"));
        m_slkqdt1 = reinterpret_cast<decltype(&SLKQDT1)>(dlsym(m_handle, "SLKQDT1"));
        m_bppslk = reinterpret_cast<decltype(&BPPSLK)>(dlsym(m_handle, "BPPSLK"));
        ASSERT_NE(m_slkqrh, nullptr);
        ASSERT_NE(m_slkqdt1, nullptr);
        ASSERT_NE(m_bppslk, nullptr);
    }
    void TearDown() override {
        if (m_handle != nullptr) dlclose(m_handle);
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    // Each export with the brine type given; true when all three fail with `status` and leave
    // their records as they were.
    void expectEveryExportFails(int32_t brine, int16_t status) {
        SCOPED_TRACE(brine);
        Duty d;
        d.brine = brine;
        SlkEingabe in = demo::brineAirCooler();
        SlkAusgabe out = blankOutput();
        int16_t ks = -1;
        EXPECT_FALSE(m_slkqrh(d.brine, 0, 0, 3, 1, 0, 70, 10, 12, 2, 6, 0, &ks, &in, &out));
        EXPECT_EQ(ks, status);
        EXPECT_TRUE(untouched(out));
        EXPECT_EQ(byValue(in.Flaeche), 0.0);
        ks = -1;
        EXPECT_FALSE(m_slkqdt1(d.brine, 0, 2, 3, 1, 0, 70, 10, 12, 2, 0, &ks, &in, &out));
        EXPECT_EQ(ks, status);
        EXPECT_TRUE(untouched(out));
        BrinePropertyRecord record;
        std::memset(&record, 0xCD, sizeof record);
        ks = -1;
        EXPECT_FALSE(m_bppslk(d.brine, 0, 1, 10, &record, 0, &ks));
        EXPECT_EQ(ks, status);
        EXPECT_EQ(byValue(record.Type), static_cast<int16_t>(0xCDCD));
    }

    std::filesystem::path m_folder;
    void* m_handle = nullptr;
    decltype(&SLKQRH) m_slkqrh = nullptr;
    decltype(&SLKQDT1) m_slkqdt1 = nullptr;
    decltype(&BPPSLK) m_bppslk = nullptr;
};

TEST_F(SlkBrineBinding, AMissingBrineLibraryGives121AndNoWarning) {
    load(Brine::None);
    WarningCapture capture;
    expectEveryExportFails(kWater, 121);
    EXPECT_TRUE(capture.warnings().empty());
}

TEST_F(SlkBrineBinding, ABrineLibraryWithoutTheEntryGives120) {
    load(Brine::WithoutEntry);
    WarningCapture capture;
    expectEveryExportFails(kWater, 120);
    EXPECT_TRUE(capture.warnings().empty());
}

TEST_F(SlkBrineBinding, TheBrineLibrarysErrorCodes) {
    load(Brine::StandIn);
    expectEveryExportFails(9100, 100);
    expectEveryExportFails(9101, 101);
    expectEveryExportFails(9102, 102);
    expectEveryExportFails(9007, 103); // a code the library does not name: no data all the same
    // No data: the rating ends with its status instead of computing with properties of 0.
    expectEveryExportFails(9103, 103);
    // Properties that are no numbers count as no data.
    expectEveryExportFails(9000, 103);
    // So does a property of 0 without an error code: cp, lambda, ny, Prandtl, rho each in turn.
    for (int32_t zeroed = 8990; zeroed <= 8994; ++zeroed)
        expectEveryExportFails(zeroed, 103);

    // The stand-in's water rates.
    SlkEingabe in = demo::brineAirCooler();
    SlkAusgabe out = blankOutput();
    int16_t ks = -1;
    EXPECT_TRUE(m_slkqrh(kWater, 0, 0, 3, 1, 0, 70, 10, 12, 2, 6, 0, &ks, &in, &out));
    EXPECT_GT(byValue(out.Qo), 0);
}

} // namespace
