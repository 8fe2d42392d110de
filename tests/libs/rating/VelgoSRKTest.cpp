// libVelgoSRK.so through its exports: dry coolers, the outlet-temperature variant, the variants
// with given brine properties, the air heaters and the brine property record.
#include "rating/velgosrk/VelgoSRK.h"
#include "ByValue.h"
#include "rating/velgosrk/DryCoolerRoutines.h"

#include "rating/common/CoilGeometry.h"
#include "rating/common/RatingStatus.h"

#include "DemoUnits.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include "WarningCapture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kWater = 1;
constexpr int32_t kGlycol = 10;
constexpr float kGlycolConc = 34;

// The duty of a dry cooler: glycol 45 → 40 °C against air of 30 °C.
struct Duty {
    int32_t brine = kGlycol;
    float conc = kGlycolConc;
    int32_t mode = 0;
    float distance = 10;
    float dpMax = 1.0f;
    float Q = 0;
    float tL1 = 30;
    float tC1 = 45;
    float tC2 = 40;
    double VC = 0;
    float level = 0;
};

struct Rated {
    bool ok = false;
    int16_t status = -1;
    HeatExchangerSrk in{};
    ErgebnisSrk out{};
};

Rated srkqrh(const Duty& d, HeatExchangerSrk in = demo::dryCooler()) {
    Rated r;
    r.in = in;
    std::memset(&r.out, 0, sizeof r.out);
    r.ok = SRKQRH(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.Q, d.tL1, d.tC1, d.tC2, d.VC, d.level,
                  &r.status, &r.in, &r.out);
    return r;
}

Rated srkqdt1(const Duty& d, HeatExchangerSrk in = demo::dryCooler()) {
    Rated r;
    r.in = in;
    r.ok = SRKQDT1(d.brine, d.conc, d.mode, d.distance, d.dpMax, d.Q, d.tL1, d.tC1, d.VC, d.level, &r.status,
                   &r.in, &r.out);
    return r;
}

BrinePropertyRecord brineRecord(int32_t type, float conc, float t) {
    BrinePropertyRecord record;
    std::memset(&record, 0xAB, sizeof record);
    int16_t status = -1;
    EXPECT_TRUE(BPPSRK(type, conc, 1, t, &record, 0, &status));
    EXPECT_EQ(status, 0);
    return record;
}

Rated srkqrh2(const Duty& d, const BrinePropertyRecord& brine, HeatExchangerSrk in = demo::dryCooler()) {
    Rated r;
    r.in = in;
    r.ok = SRKQRH2(d.mode, d.distance, d.dpMax, d.Q, d.tL1, d.tC1, d.tC2, d.VC, d.level, &r.status, &brine,
                   &r.in, &r.out);
    return r;
}

// Dry air warmed from tL1 to tL2, kW.
double airHeat(const ErgebnisSrk& o, int32_t VL) {
    const double rho = 101325 / (287.0586 * (o.tL1 + 273.15));
    return rho * VL / 3600 * 1.006 * (o.tL2 - o.tL1);
}

TEST(SRKQRH, BalancesAgreeWithinTheTolerance) {
    const Rated r = srkqrh(Duty{.dpMax = 2});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(byValue(r.status), 0);
    const ErgebnisSrk& o = r.out;
    // Brine side: the returned flow carries the capacity.
    const BrinePropertyRecord brine = brineRecord(kGlycol, kGlycolConc, 42.5f);
    EXPECT_NEAR(o.Qo, (o.tC1 - o.tC2) * brine.Cp * brine.Rho * o.VC / 3600, 1e-3 * o.Qo);
    EXPECT_NEAR(o.MassC, brine.Rho * o.VC / 3600, 1e-9);
    // Air side, and the heat the coil transfers.
    EXPECT_NEAR(airHeat(o, r.in.VL), o.Qo, 0.01 * o.Qo);
    EXPECT_NEAR(o.K * o.DTM * r.in.A / 1000, o.Qo, 0.01 * o.Qo);
    EXPECT_GT(byValue(o.tL2), byValue(o.tL1));
    EXPECT_LT(byValue(o.tL2), byValue(o.tC1));
    // The surface it computed is written back.
    EXPECT_GT(byValue(r.in.A), 100);
    EXPECT_EQ(byValue(o.X), 18);
    EXPECT_EQ(byValue(o.tC2), 40);
    EXPECT_EQ(byValue(o.EEC), o.Qo / 1.2 > 45 ? 'C' - (o.Qo / 1.2 >= 70) : 'D');
    EXPECT_EQ(byValue(o.Fgrp), 2);
}

TEST(SRKQRH, SoundPressureOfTheUnitsOwnBox) {
    // On the unit's faces, 2.65 m wide, 0.5 m high, 2.4 m deep: S = 2·(1.325 + 1.2) + 6.36 =
    // 11.41 m², 85 − 10.57 + 0.5 = 74.93. Height read for width or depth would give 16.6 m² and 73.
    HeatExchangerSrk unit = demo::dryCooler();
    unit.DimH = 500;
    const Rated r = srkqrh(Duty{.distance = 0, .dpMax = 2}, unit);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(byValue(r.out.LpA), 74);
}

TEST(SRKQRH, TemperaturesThatMeetAreRefusedInBothEntries) {
    // The brine must cool (tC1 above tC2) and stay above the air (tC2 above tL1); at equality
    // there is no mean temperature difference to rate.
    const struct {
        const char* what;
        float tL1, tC1, tC2;
    } cases[] = {{"brine not cooled", 30, 45, 45}, {"brine leaving at the air inlet", 30, 45, 30}};
    for (const auto& c : cases) {
        const Rated r = srkqrh(Duty{.dpMax = 2, .tL1 = c.tL1, .tC1 = c.tC1, .tC2 = c.tC2});
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(byValue(r.status), rating::kStatusNoFiniteRating) << c.what;
    }
    // The outlet-temperature entry: brine entering at the air inlet.
    const Rated r = srkqdt1(Duty{.dpMax = 2, .tL1 = 45, .tC1 = 45});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(byValue(r.status), rating::kStatusNoFiniteRating);
}

TEST(SRKQRH, AsManyCircuitsAsTubesToAPackAreRated) {
    // 36 tubes in 3 rows to a pack: 108 circuits are the most that rate (109 fail, below).
    HeatExchangerSrk unit = demo::dryCooler();
    unit.X = 108;
    const Rated r = srkqrh(Duty{.dpMax = 100}, unit);
    EXPECT_TRUE(r.ok) << r.status;
    EXPECT_EQ(byValue(r.status), 0);
    EXPECT_EQ(byValue(r.out.X), 108);
}

// Far below a third of the pressure-drop limit the count is lowered, twice at most: 54 -> 27 -> 18
// of 1, 2, 3, 6, 9, 18, 27, 54 (the brine cooled 45 -> 31 °C flows slowly, and 9 circuits would
// still keep the drop below a third of the limit).
TEST(SRKQRH, TheCircuitCountIsLoweredTwiceAtMostWhileTheDropIsFarBelowTheLimit) {
    HeatExchangerSrk unit = demo::dryCooler();
    unit.X = 54;
    unit.XOpt = 0;
    Duty d{.dpMax = 100, .tC2 = 31};
    const Rated fixed = srkqrh(d, unit);
    ASSERT_TRUE(fixed.ok) << fixed.status;
    ASSERT_GT(byValue(fixed.out.Dps), 0);
    unit.XOpt = -1;
    d.dpMax = static_cast<float>(fixed.out.Dps * 1000);
    const Rated r = srkqrh(d, unit);
    ASSERT_TRUE(r.ok) << r.status;
    EXPECT_EQ(byValue(r.out.X), 18);
}

TEST(SRKQRH, DutiesNextToACrossingBalance) {
    // The brine leaving 0.5 K above the air inlet, of a dry cooler and of an air heater.
    const struct {
        const char* what;
        bool airHeater;
        float tL1, tC1, tC2;
        double coilTolerance;
    } cases[] = {{"dry cooler 45 -> 30.5 °C, air 30 °C", false, 30, 45, 30.5f, 0.01},
                 {"air heater 60 -> 10.5 °C, air 10 °C", true, 10, 60, 10.5f, 0.04}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rated r;
        r.in = demo::dryCooler();
        if (c.airHeater)
            r.ok = AirHeater(kGlycol, kGlycolConc, 4, 10, 5, 60, 50, c.tL1, c.tC1, c.tC2, 0, 0, &r.status,
                             &r.in, &r.out);
        else
            r.ok = SRKQRH(kGlycol, kGlycolConc, 0, 10, 5, 0, c.tL1, c.tC1, c.tC2, 0, 0, &r.status, &r.in,
                          &r.out);
        ASSERT_TRUE(r.ok) << r.status;
        const ErgebnisSrk& o = r.out;
        const BrinePropertyRecord brine = brineRecord(kGlycol, kGlycolConc, (c.tC1 + c.tC2) / 2);
        EXPECT_NEAR(o.Qo, (o.tC1 - o.tC2) * brine.Cp * brine.Rho * o.VC / 3600, 1e-3 * o.Qo);
        EXPECT_NEAR(airHeat(o, r.in.VL), o.Qo, 0.01 * o.Qo);
        EXPECT_NEAR(o.K * o.DTM * r.in.A / 1000, o.Qo, c.coilTolerance * o.Qo);
        EXPECT_GT(byValue(o.tL2), byValue(o.tL1));
        EXPECT_LT(byValue(o.tL2), byValue(o.tC1));
        const double inletEnd = o.tC2 - o.tL1, outletEnd = o.tC1 - o.tL2;
        EXPECT_GE(byValue(o.DTM), std::min(inletEnd, outletEnd) - 1e-6);
        EXPECT_LE(byValue(o.DTM), std::max(inletEnd, outletEnd) + 1e-6);
    }
}

TEST(SRKQRH, ReportedCapacityIsTheCoilsBalanceNearThePinch) {
    // The brine leaving a few kelvin above the air, at a small air flow: the coil's capacity
    // falls steeply as the capacity assumed warms the air towards the brine inlet. The capacity
    // iteration accepted a round whose assumed and found capacities agreed within 1.5 to 4 %
    // and reported the found one, at which the coil passed up to 17 % more. The reported state
    // now balances.
    const struct {
        int32_t brine;
        float conc;
        float X, tL1, tC1, tC2, start;
        double wasOff; // the coil's heat at the capacity once reported, relative to it
    } cases[] = {
        {kWater, 0, 9, 38.9f, 66.6f, 60.9f, 106.77f, 0.165},
        {20, 40, 9, 33.4f, 62.4f, 60.8f, 86.33f, 0.155},
        {kGlycol, kGlycolConc, 18, 38.5f, 58.1f, 55.9f, 114.77f, 0.140},
        {kWater, 0, 9, 28.7f, 35.3f, 33.3f, 129.11f, 0.112},
        {20, 40, 36, -14, -11.7f, -11.9f, 32.95f, 0.103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "brine " << c.brine << " X " << c.X << " tL1 " << c.tL1 << " tC1 "
                                        << c.tC1 << " tC2 " << c.tC2 << " (once " << c.wasOff << " off)");
        HeatExchangerSrk unit = demo::dryCooler();
        unit.VL = 8000;
        unit.X = c.X;
        const Rated r = srkqrh(Duty{.brine = c.brine,
                                    .conc = c.conc,
                                    .dpMax = 50,
                                    .Q = c.start,
                                    .tL1 = c.tL1,
                                    .tC1 = c.tC1,
                                    .tC2 = c.tC2},
                               unit);
        ASSERT_TRUE(r.ok) << r.status;
        const ErgebnisSrk& o = r.out;
        EXPECT_NEAR(o.K * o.DTM * r.in.A / 1000, o.Qo, 0.01 * o.Qo);
        EXPECT_NEAR(airHeat(o, r.in.VL), o.Qo, 0.01 * o.Qo);
        const BrinePropertyRecord brine = brineRecord(c.brine, c.conc, (c.tC1 + c.tC2) / 2);
        EXPECT_NEAR(o.Qo, (o.tC1 - o.tC2) * brine.Cp * brine.Rho * o.VC / 3600, 1e-3 * o.Qo);
        EXPECT_LT(byValue(o.tL2), byValue(o.tC1));
    }
}

// Ethylene glycol 34 % cooled 43.9 -> 33.9 °C in the dry cooler at 24 000 m³/h and 18 circuits:
// the brine flows at Re 1 400 to 2 200, where the tube side climbs steeply with the flow. Near
// an air inlet of 33 °C the coil balances at three capacities (about 15, 17 and 23 kW); the
// rating once reported the largest at 33.00 °C and, by its start, any of them at 33.05 °C.
Duty laminarTurbulentDuty(float tL1) {
    return Duty{.dpMax = 2, .tL1 = tL1, .tC1 = 43.9f, .tC2 = 33.9f};
}
HeatExchangerSrk laminarTurbulentUnit() {
    HeatExchangerSrk unit = demo::dryCooler();
    unit.VL = 24000;
    unit.X = 18;
    return unit;
}

TEST(SRKQRH, WhereTheBalanceHoldsAtSeveralCapacitiesTheSmallestIsReportedFromEveryStart) {
    const struct {
        float tL1;
        double mostQ; // kW: the smallest balance lies below, the two larger ones above
    } rows[] = {{33.00f, 16}, {33.05f, 15.5f}, {33.10f, 15}};
    double previous = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "tL1 " << row.tL1);
        const Rated reference = srkqrh(laminarTurbulentDuty(row.tL1), laminarTurbulentUnit());
        ASSERT_TRUE(reference.ok) << reference.status;
        const ErgebnisSrk& o = reference.out;
        EXPECT_LT(byValue(o.Qo), row.mostQ);
        EXPECT_NEAR(o.K * o.DTM * reference.in.A / 1000, o.Qo, 0.001 * o.Qo);
        for (float start : {2.0f, 20.0f, 96.4f, 200.0f}) {
            Duty d = laminarTurbulentDuty(row.tL1);
            d.Q = start;
            EXPECT_NEAR(srkqrh(d, laminarTurbulentUnit()).out.Qo, o.Qo, 0.002 * o.Qo) << start;
        }
        // 0.05 K of air more: a little less capacity, not a third less.
        if (previous > 0) {
            EXPECT_LT(byValue(o.Qo), previous);
            EXPECT_GT(byValue(o.Qo), 0.95 * previous);
        }
        previous = o.Qo;
        // No smaller balance: with any smaller flow the coil cools the brine below the outlet asked
        // (or to within 0.4 K of the air inlet, where the outlet search stops: 132).
        for (double share = 0.3; share < 0.99; share += 0.02) {
            Duty byFlow = laminarTurbulentDuty(row.tL1);
            byFlow.mode = 3;
            byFlow.VC = share * o.VC;
            const Rated lower = srkqdt1(byFlow, laminarTurbulentUnit());
            if (lower.ok) {
                EXPECT_LT(byValue(lower.out.tC2), 33.9f) << share;
            } else {
                EXPECT_EQ(lower.status, rating::kStatusOutletTempNotSettled) << share;
            }
        }
    }
}

// Just above 32.94 °C the two smaller balances appear side by side, a few tenths of a kW apart:
// a search that strides over such a pair reports the largest balance (about 24 kW) at single
// air inlets between 15-kW neighbours. Every step of 0.0025 K gets the smallest.
TEST(SRKQRH, WhereTheSmallerBalancesFirstAppearEveryAirInletGetsTheSmallest) {
    for (int i = 0; i <= 24; ++i) {
        const float tL1 = 32.94f + 0.0025f * static_cast<float>(i);
        const Rated r = srkqrh(laminarTurbulentDuty(tL1), laminarTurbulentUnit());
        ASSERT_TRUE(r.ok) << "tL1 " << tL1 << " status " << r.status;
        EXPECT_NEAR(r.out.Qo, 15.4, 0.3) << "tL1 " << tL1;
    }
}

// The capacity with both brine temperatures given is the smallest at which the coil passes what
// it is assumed to carry. Each row's balances are found here on their own, backwards: the outlet
// search with the flow given (SRKQDT1, mode 3) over a fine grid of flows, each change of sign of
// the outlet against the one asked closed by halving. The rating reports the smallest of them,
// from every start, at the capacity it has always reported; where the tube side climbs steeply
// with the flow (between laminar and turbulent flow) three balances lie a few kW apart, and a
// search that strode over the smallest one would report another.
struct FlowBalance {
    double VC = 0;
    float Qo = 0;
};

std::vector<FlowBalance> balancesByFlow(const Duty& d, const HeatExchangerSrk& unit, double fromVC,
                                        double toVC) {
    constexpr int kFlows = 400;
    auto outletAbove = [&](double VC) -> std::optional<std::pair<double, float>> {
        Duty byFlow = d;
        byFlow.mode = 3;
        byFlow.VC = VC;
        const Rated r = srkqdt1(byFlow, unit);
        if (!r.ok) return std::nullopt;
        return std::pair{static_cast<double>(r.out.tC2) - d.tC2, r.out.Qo};
    };
    std::vector<FlowBalance> found;
    double lastVC = 0;
    std::optional<std::pair<double, float>> last;
    for (int i = 0; i <= kFlows; ++i) {
        const double VC = fromVC * std::pow(toVC / fromVC, static_cast<double>(i) / kFlows);
        const auto now = outletAbove(VC);
        if (now && last && (now->first > 0) != (last->first > 0)) {
            double low = lastVC, high = VC;
            const bool lowAbove = last->first > 0;
            float Qo = now->second;
            for (int halving = 0; halving < 40; ++halving) {
                const double middle = std::sqrt(low * high);
                const auto at = outletAbove(middle);
                if (!at) break;
                Qo = at->second;
                ((at->first > 0) == lowAbove ? low : high) = middle;
            }
            found.push_back({std::sqrt(low * high), Qo});
        }
        lastVC = VC;
        last = now;
    }
    return found;
}

TEST(SRKQRH, EachDutyOfTheTableGetsItsSmallestBalanceFromEveryStart) {
    const struct {
        const char* what;
        int32_t brine;
        float conc;
        int32_t VL;
        float X;
        int16_t tubeType;
        float tL1, tC1, tC2;
        size_t balances;
        double smallest; // kW
    } rows[] = {
        {"ethylene glycol, laminar to transition, 24 000 m³/h", kGlycol, kGlycolConc, 24000, 18, 1, 33, 43.9f,
         33.9f, 3, 15.169},
        {"ethylene glycol, laminar to transition, 16 000 m³/h", kGlycol, kGlycolConc, 16000, 18, 1, 32.7f,
         43.9f, 33.9f, 3, 15.189},
        {"ethylene glycol, cold air, laminar to transition", kGlycol, kGlycolConc, 24000, 18, 1, 15, 31.8f,
         17.7f, 3, 31.477},
        {"ethylene glycol, grooved tubes, the two smaller balances close together", kGlycol, kGlycolConc,
         16000, 9, 2, 17.2f, 31.8f, 17.7f, 3, 15.065},
        {"ethylene glycol, where the two smaller balances appear, 24 000 m³/h", kGlycol, kGlycolConc, 24000,
         18, 1, 32.95f, 43.9f, 33.9f, 3, 15.492},
        {"ethylene glycol, where the two smaller balances appear, 16 000 m³/h", kGlycol, kGlycolConc, 16000,
         18, 1, 32.64f, 43.9f, 33.9f, 3, 15.490},
        {"ethylene glycol, cold air, where the two smaller balances appear", kGlycol, kGlycolConc, 24000, 18,
         1, 14.96f, 31.8f, 17.7f, 3, 31.702},
        {"ethylene glycol, laminar", kGlycol, kGlycolConc, 16000, 18, 1, 30, 45, 40, 1, 65.488},
        {"ethylene glycol, grooved tubes at their own correlation", kGlycol, kGlycolConc, 16000, 9, 2, 32.4f,
         43.9f, 33.9f, 1, 32.160},
        {"propylene glycol, grooved tubes, cold air", 20, 35, 16000, 6, 2, 13.2f, 31.8f, 17.7f, 1, 63.900},
        {"propylene glycol between laminar and turbulent", 20, 35, 16000, 18, 1, 9, 17.8f, 12.9f, 1, 23.573},
        {"water, turbulent", kWater, 0, 16000, 9, 1, 11, 29, 18.2f, 1, 74.476},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        HeatExchangerSrk unit = demo::dryCooler();
        unit.VL = row.VL;
        unit.X = row.X;
        unit.TubeType = row.tubeType;
        const Duty d{.brine = row.brine,
                     .conc = row.conc,
                     .dpMax = 50,
                     .tL1 = row.tL1,
                     .tC1 = row.tC1,
                     .tC2 = row.tC2};
        const Rated r = srkqrh(d, unit);
        ASSERT_TRUE(r.ok) << r.status;
        EXPECT_NEAR(r.out.Qo, row.smallest, 5e-4 * row.smallest);

        const std::vector<FlowBalance> found = balancesByFlow(d, unit, 0.1 * r.out.VC, 4 * r.out.VC);
        ASSERT_EQ(found.size(), row.balances);
        EXPECT_NEAR(found.front().Qo, r.out.Qo, 2e-3 * r.out.Qo);
        EXPECT_NEAR(found.front().VC, r.out.VC, 2e-3 * r.out.VC);

        for (const double start : {0.3 * found.front().Qo, 1.5 * found.back().Qo, 5.0 * found.back().Qo}) {
            Duty from = d;
            from.Q = static_cast<float>(start);
            const Rated again = srkqrh(from, unit);
            ASSERT_TRUE(again.ok) << again.status;
            EXPECT_NEAR(again.out.Qo, r.out.Qo, 2e-4 * r.out.Qo) << "from " << start;
        }
    }
}

// A search lets the library choose the circuit count from the user's capacity; the user then
// tries another count and returns to the chosen one. The row must show the search's numbers
// again: the loop once restarted from the previous count's capacity and ended elsewhere (by up to
// 5 % in propylene glycol between laminar and turbulent flow).
TEST(SRKQRH, ACircuitChangeAndBackReturnsTheSearchsNumbers) {
    const struct {
        const char* what;
        int32_t brine;
        float conc, tL1, tC1, tC2;
        int32_t VL;
        float Q;
    } cases[] = {
        {"ethylene glycol between laminar and turbulent", kGlycol, kGlycolConc, 33.05f, 43.9f, 33.9f, 24000,
         96.4f},
        {"propylene glycol between laminar and turbulent", 20, 35, 9, 17.8f, 12.9f, 16000, 23.6f},
        {"propylene glycol, large flow", 20, 35, 12.4f, 31.8f, 17.7f, 24000, 60},
        {"water", kWater, 0, 11, 29, 18.2f, 16000, 117.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Duty d{
            .brine = c.brine, .conc = c.conc, .dpMax = 1, .Q = c.Q, .tL1 = c.tL1, .tC1 = c.tC1, .tC2 = c.tC2};
        HeatExchangerSrk unit = demo::dryCooler();
        unit.VL = c.VL;
        unit.XOpt = -1;
        const Rated search = srkqrh(d, unit);
        ASSERT_TRUE(search.ok) << search.status;
        const float chosen = search.out.X;
        unit.XOpt = 0;
        unit.X = chosen == 18 ? 9 : 18;
        const Rated other = srkqrh(d, unit);
        ASSERT_TRUE(other.ok) << other.status;
        EXPECT_NE(byValue(other.out.Qo), byValue(search.out.Qo));
        unit.X = chosen;
        const Rated back = srkqrh(d, unit);
        ASSERT_TRUE(back.ok) << back.status;
        EXPECT_EQ(back.status, search.status);
        EXPECT_EQ(byValue(back.out.X), chosen);
        EXPECT_EQ(byValue(back.out.Qo), byValue(search.out.Qo));
        EXPECT_EQ(byValue(back.out.VC), byValue(search.out.VC));
        EXPECT_EQ(byValue(back.out.tL2), byValue(search.out.tL2));
        EXPECT_EQ(byValue(back.out.Dps), byValue(search.out.Dps));
        EXPECT_EQ(byValue(back.out.AlphaI), byValue(search.out.AlphaI));
    }
}

TEST(SRKQRH, CapacityRisesWithAirFlowAndTemperatureDifference) {
    double previous = 0;
    for (int32_t VL : {8000, 12000, 16000, 20000}) {
        HeatExchangerSrk in = demo::dryCooler();
        in.VL = VL;
        const Rated r = srkqrh(Duty{.dpMax = 5}, in);
        ASSERT_TRUE(r.ok) << VL;
        EXPECT_GT(byValue(r.out.Qo), previous) << VL;
        previous = r.out.Qo;
    }
    previous = 0;
    for (float tL1 : {35.0f, 30.0f, 25.0f, 20.0f}) {
        const Rated r = srkqrh(Duty{.dpMax = 5, .tL1 = tL1});
        ASSERT_TRUE(r.ok) << tL1;
        EXPECT_GT(byValue(r.out.Qo), previous) << tL1;
        previous = r.out.Qo;
    }
}

TEST(SRKQRH, ModeOneFromTheFlowReachesTheSameCapacity) {
    const Rated byCapacity = srkqrh(Duty{.dpMax = 5});
    ASSERT_TRUE(byCapacity.ok);
    for (double factor : {0.5, 1.0, 2.0}) {
        const Rated byFlow = srkqrh(Duty{.mode = 1, .dpMax = 5, .VC = byCapacity.out.VC * factor});
        ASSERT_TRUE(byFlow.ok) << factor;
        EXPECT_NEAR(byFlow.out.Qo, byCapacity.out.Qo, 0.002 * byCapacity.out.Qo) << factor;
    }
}

// More circuits than the coil has tubes cannot be piped: refused with a status of its own (it used
// to be false with 0, a refusal nobody could act on).
TEST(SRKQRH, MoreCircuitsThanTubesAreRefusedWithTheirOwnStatus) {
    HeatExchangerSrk in = demo::dryCooler();
    in.X = 109; // 36 · 3 = 108 tubes
    ErgebnisSrk untouched;
    std::memset(&untouched, 0x5A, sizeof untouched);
    Rated r = srkqrh(Duty{}, in);
    r.out = untouched;
    r.ok = SRKQRH(kGlycol, kGlycolConc, 0, 10, 1, 0, 30, 45, 40, 0, 0, &r.status, &r.in, &r.out);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(byValue(r.status), rating::kStatusMoreCircuitsThanTubes);
    EXPECT_EQ(std::memcmp(&r.out, &untouched, sizeof untouched), 0);
    EXPECT_EQ(byValue(r.in.A), 0);
}

HeatExchangerSrk smallCooler(float X, bool xOpt) {
    HeatExchangerSrk in = demo::dryCooler();
    in.Pak = 1;
    in.RL = 24;
    in.RR = 2;
    in.Li = 1600;
    in.VL = 6000;
    in.X = X;
    in.XOpt = xOpt ? -1 : 0;
    return in;
}

TEST(SRKQRH, CircuitScans) {
    const struct {
        const char* name;
        float X;
        bool xOpt;
        float dpMax;
        float expectedX;
        bool xOptAfter;
        bool limitStatus; // 131 or 134
    } cases[] = {
        // Too much pressure drop at 12 of 1, 2, 3, 4, 6, 8, 12, 24: tries 24, the last, then stops.
        {"raise to the last", 12, true, 1e-4f, 24, false, true},
        // 13 is not on the list: only the last entry lies above it, so nothing is left to try.
        {"nothing above", 13, true, 1e-4f, 13, false, true},
        {"fixed X reports", 12, false, 1e-4f, 12, false, true},
        // Far below the limit: lowered twice at most, 12 → 8 → 6.
        {"lowered twice", 12, true, 100, 6, true, false},
        {"fixed X stays", 12, false, 100, 12, false, false},
    };
    for (const auto& c : cases) {
        const Rated r = srkqrh(Duty{.dpMax = c.dpMax}, smallCooler(c.X, c.xOpt));
        ASSERT_TRUE(r.ok) << c.name;
        EXPECT_EQ(byValue(r.out.X), c.expectedX) << c.name;
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&r.in.XOpt)[0] != 0, c.xOptAfter) << c.name;
        // Over both limits the velocity's status stands (the last condition met).
        if (c.limitStatus)
            EXPECT_EQ(byValue(r.status),
                      r.out.wC > 1.8f ? rating::kStatusVelocityTooHigh : rating::kStatusPressureDropTooHigh)
                << c.name << " at " << r.out.wC << " m/s";
        else
            EXPECT_EQ(byValue(r.status), 0) << c.name;
    }
    // One circuit over both limits: the velocity's status is the one that stands, as on the
    // brine air coolers.
    const Rated both = srkqrh(Duty{.dpMax = 1e-4f}, smallCooler(1, false));
    ASSERT_TRUE(both.ok) << both.status;
    ASSERT_GT(byValue(both.out.wC), 1.8f);
    ASSERT_GT(byValue(both.out.Dps), 1e-4);
    EXPECT_EQ(both.status, rating::kStatusVelocityTooHigh);
}

// Far below the limit the count is lowered (twice at most, as above); a drop of more than a
// third of the limit keeps it.
TEST(SRKQRH, ADropAboveAThirdOfTheLimitKeepsTheCircuitCount) {
    // From 8 one step down (6) keeps the drop within the limit, so a wrong third would show.
    const struct {
        const char* what;
        float X;
        double limitOverDrop;
        float expectedX;
    } cases[] = {
        {"the drop at 0.4 of the limit", 8, 2.5, 8},
        {"the drop at 0.2 of the limit", 12, 5, 8},
    };
    for (const auto& c : cases) {
        const Rated fixed = srkqrh(Duty{}, smallCooler(c.X, false));
        ASSERT_TRUE(fixed.ok) << c.what << " " << fixed.status;
        ASSERT_GT(byValue(fixed.out.Dps), 0);
        const Rated r = srkqrh(Duty{.dpMax = static_cast<float>(fixed.out.Dps * c.limitOverDrop)},
                               smallCooler(c.X, true));
        ASSERT_TRUE(r.ok) << c.what << " " << r.status;
        EXPECT_EQ(byValue(r.out.X), c.expectedX) << c.what;
    }
}

// The velocity in a circuit is the brine flow through the sections of the circuits:
// w = VC / 3600 / (X π di² / 4), di of the pattern's smooth tube.
TEST(SRKQRH, TheBrineVelocityIsTheFlowThroughTheCircuitsSections) {
    rating::TubePattern pattern;
    ASSERT_TRUE(rating::TubePatternConstants(demo::dryCooler().Rohrsystem, pattern));
    const double section = 3.14159265358979 / 4 * std::pow(pattern.innerDia / 1000.0, 2);
    for (const Rated& r : {srkqrh(Duty{.dpMax = 5}), srkqdt1(Duty{.mode = 2, .dpMax = 50, .Q = 60})}) {
        ASSERT_TRUE(r.ok) << r.status;
        EXPECT_NEAR(r.out.wC, r.out.VC / 3600 / (r.out.X * section), 1e-5 * r.out.wC);
    }
}

TEST(SRKQRH, BrineErrorsEndTheRating) {
    const struct {
        const char* name;
        int32_t brine;
        float tC1, tC2;
        int16_t status;
    } cases[] = {
        {"type not in the table", 9999, 45, 40, rating::kStatusBrineTypeUnknown},
        {"water below freezing", kWater, 1, -6, rating::kStatusBrineBelowFreezing},
        {"water above boiling", kWater, 130, 110, rating::kStatusBrineAboveBoiling},
        // A type the brine library accepts but has no properties for: it used to be rated with
        // properties of 0.
        {"no property data", 5010, 45, 40, rating::kStatusBrineNoData},
    };
    for (const auto& c : cases) {
        const Rated r = srkqrh(Duty{.brine = c.brine, .tL1 = c.tC2 - 10, .tC1 = c.tC1, .tC2 = c.tC2});
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(byValue(r.status), c.status) << c.name;
    }
}

// libVelgoSRK.so copied into a folder of its own, with `brine` as its libBrine.so (none when empty).
class LoneLibrary : public ::testing::Test {
protected:
    void* open(const std::string& brine) {
        namespace fs = std::filesystem;
        m_folder = fs::temp_directory_path() / ("velgosrk-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        fs::copy_file(programFolder() + "/libVelgoSRK.so", m_folder / "libVelgoSRKLone.so",
                      fs::copy_options::overwrite_existing);
        if (!brine.empty())
            fs::copy_file(programFolder() + "/" + brine, m_folder / "libBrine.so",
                          fs::copy_options::overwrite_existing);
        m_handle = dlopen((m_folder / "libVelgoSRKLone.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        return m_handle;
    }
    void TearDown() override {
        if (m_handle != nullptr) dlclose(m_handle);
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
    void* m_handle = nullptr;
};

TEST_F(LoneLibrary, BindingFailuresEveryBrineExport) {
    const struct {
        const char* brine;
        int16_t status;
    } cases[] = {{"", rating::kStatusLibraryMissing}, {"libVelgoDX.so", rating::kStatusEntryMissing}};
    for (const auto& c : cases) {
        void* library = open(c.brine);
        ASSERT_NE(library, nullptr) << dlerror();
        auto srkqrh = reinterpret_cast<decltype(&SRKQRH)>(dlsym(library, "SRKQRH"));
        auto srkqdt1 = reinterpret_cast<decltype(&SRKQDT1)>(dlsym(library, "SRKQDT1"));
        auto airHeater = reinterpret_cast<decltype(&AirHeater)>(dlsym(library, "AirHeater"));
        auto bppsrk = reinterpret_cast<decltype(&BPPSRK)>(dlsym(library, "BPPSRK"));
        ASSERT_TRUE(srkqrh && srkqdt1 && airHeater && bppsrk);
        HeatExchangerSrk in = demo::dryCooler();
        ErgebnisSrk out{};
        int16_t status = -1;
        EXPECT_FALSE(srkqrh(kGlycol, kGlycolConc, 0, 10, 1, 0, 30, 45, 40, 0, 0, &status, &in, &out));
        EXPECT_EQ(status, c.status);
        status = -1;
        EXPECT_FALSE(srkqdt1(kGlycol, kGlycolConc, 2, 10, 1, 50, 30, 45, 0, 0, &status, &in, &out));
        EXPECT_EQ(status, c.status);
        status = -1;
        EXPECT_FALSE(airHeater(kGlycol, kGlycolConc, 4, 10, 1, 50, 20, 10, 60, 50, 0, 0, &status, &in, &out));
        EXPECT_EQ(status, c.status);
        BrinePropertyRecord record{};
        status = -1;
        EXPECT_FALSE(bppsrk(kWater, 0, 1, 10, &record, 0, &status));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(byValue(in.A), 0);
        dlclose(library);
        m_handle = nullptr;
        std::filesystem::remove_all(m_folder);
    }
}

TEST(SRKQDT1, FindsTheOutletTemperatureOfTheFixedTemperatureRating) {
    const Rated fixed = srkqrh(Duty{.dpMax = 5});
    ASSERT_TRUE(fixed.ok);
    HeatExchangerSrk in = demo::dryCooler();
    in.A = fixed.in.A;
    const Rated byCapacity = srkqdt1(Duty{.mode = 2, .dpMax = 5, .Q = fixed.out.Qo}, in);
    ASSERT_TRUE(byCapacity.ok) << byCapacity.status;
    EXPECT_EQ(byCapacity.status, 0);
    EXPECT_NEAR(byCapacity.out.Qo, fixed.out.Qo, 0.00025 * fixed.out.Qo);
    EXPECT_NEAR(byCapacity.out.tC2, 40, 0.3);

    const Rated byFlow = srkqdt1(Duty{.mode = 3, .dpMax = 5, .VC = fixed.out.VC}, in);
    ASSERT_TRUE(byFlow.ok) << byFlow.status;
    EXPECT_NEAR(byFlow.out.VC, fixed.out.VC, 0.00025 * fixed.out.VC);
    EXPECT_NEAR(byFlow.out.tC2, 40, 0.5);
    EXPECT_NEAR(byFlow.out.Qo, fixed.out.Qo, 0.03 * fixed.out.Qo);
}

TEST(SRKQDT1, ABrinePressureDropAboveTheLimitRatesWithStatus133) {
    // The limit changes only the status: 133 where the drop of the outlet found exceeds it, not
    // the 131 of the fixed-temperature rating, and nothing within it.
    const Duty d{.mode = 2, .dpMax = 50, .Q = 60};
    const Rated within = srkqdt1(d);
    ASSERT_TRUE(within.ok) << within.status;
    ASSERT_EQ(within.status, 0);
    ASSERT_GT(byValue(within.out.Dps), 0);
    ASSERT_LE(byValue(within.out.wC), 1.8f);
    const struct {
        const char* what;
        float dpMax;
        int16_t status;
    } cases[] = {
        {"limit at twice the drop", static_cast<float>(within.out.Dps * 2), 0},
        {"limit at half the drop", static_cast<float>(within.out.Dps / 2),
         rating::kStatusOutletTempPressureDropTooHigh},
    };
    for (const auto& c : cases) {
        Duty limited = d;
        limited.dpMax = c.dpMax;
        const Rated r = srkqdt1(limited);
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(byValue(r.status), c.status) << c.what;
        EXPECT_DOUBLE_EQ(r.out.Dps, within.out.Dps) << c.what;
        EXPECT_FLOAT_EQ(r.out.tC2, within.out.tC2) << c.what;
    }
}

TEST(SRKQDT1, NoTargetEndsWith132) {
    const Duty cases[] = {Duty{.mode = 2, .Q = 0}, Duty{.mode = 3, .VC = 0}, Duty{.mode = 0, .Q = 50},
                          Duty{.mode = 1, .VC = 10}};
    for (const Duty& d : cases) {
        const Rated r = srkqdt1(d);
        EXPECT_FALSE(r.ok) << d.mode;
        EXPECT_EQ(byValue(r.status), rating::kStatusOutletTempNotSettled) << d.mode;
    }
}

TEST(SRKQDT1, OutletTemperatureStaysBetweenTheInlets) {
    for (float Q : {20.0f, 50.0f, 60.0f}) {
        const Rated r = srkqdt1(Duty{.mode = 2, .dpMax = 50, .Q = Q});
        ASSERT_TRUE(r.ok) << Q << " " << r.status;
        EXPECT_GE(byValue(r.out.tC2), 30 + 0.4f) << Q;
        EXPECT_LE(byValue(r.out.tC2), 45 - 0.4f) << Q;
    }
}

TEST(SRKQDT1, CapacityTheAirCannotTakeIsRefusedAsNotReached) {
    // 16000 m³/h of air warmed from 30 °C to the brine's 45 °C take about 80 kW. The iteration
    // keeps the air outlet of its start in this mode, so it used to report 500 kW with air
    // leaving at 120 °C; then it refused such capacities without a reason (status 0).
    for (float Q : {100.0f, 500.0f}) {
        const Rated tooMuch = srkqdt1(Duty{.mode = 2, .dpMax = 50, .Q = Q});
        EXPECT_FALSE(tooMuch.ok) << Q;
        EXPECT_EQ(tooMuch.status, rating::kStatusCapacityNotSettled) << Q;
    }
    // A capacity the air can take is still found.
    const Rated reachable = srkqdt1(Duty{.mode = 2, .dpMax = 50, .Q = 60});
    EXPECT_TRUE(reachable.ok) << reachable.status;
}

// Both sides of "the air would leave at or above the brine inlet": the capacity at which the
// air outlet reaches the brine inlet exactly is not reached (130), and so is the one a step
// below it, which the coil cannot pass with next to no temperature difference at its end.
TEST(SRKQDT1, CapacityWhoseAirLeavesAtTheBrineInletIsNotReached) {
    const Duty duty{.mode = 2, .dpMax = 50};
    const uint32_t VL = static_cast<uint32_t>(demo::dryCooler().VL);
    const auto outlet = [&](float Q) {
        return static_cast<float>(velgosrk::AirOutletTemp(duty.level, Q, duty.tL1, VL));
    };
    // The air takes the capacity with its outlet below the brine inlet at lo, at or above it at hi.
    float lo = 1, hi = 1000;
    ASSERT_LT(outlet(lo), duty.tC1);
    ASSERT_GE(outlet(hi), duty.tC1);
    while (std::nextafter(lo, hi) < hi) {
        float mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi)) mid = std::nextafter(lo, hi);
        if (outlet(mid) < duty.tC1)
            lo = mid;
        else
            hi = mid;
    }
    ASSERT_EQ(outlet(hi), duty.tC1) << hi;
    ASSERT_LT(outlet(lo), duty.tC1) << lo;
    for (const float Q : {hi, lo}) {
        Duty d = duty;
        d.Q = Q;
        const Rated r = srkqdt1(d);
        EXPECT_FALSE(r.ok) << Q;
        EXPECT_EQ(byValue(r.status), rating::kStatusCapacityNotSettled) << Q;
    }
}

TEST(SRKQDT1, EveryCapacityAndFlowWithinTheCoilsRangeIsRated) {
    // Glycol at 41.2 °C against air of 13.8 °C. With the outlet 0.4 K above the air inlet the
    // coil passes 22.9 kW at 0.79 m³/h, with it 0.4 K below the brine inlet 139.4 kW (SRKQRH
    // at these outlets). The search used to shrink its step by a quarter on every pass
    // whichever way it went, and stopped short: 45 and 60 kW were refused with 132, and so was
    // a flow of 2 m³/h. Outside the range a capacity above the largest (but below what the air
    // could take) is not reached (130); a capacity or flow so small that the brine would leave
    // closer to the air inlet than 0.4 K has no outlet in the range (132).
    constexpr int16_t rated = 0, notReached = rating::kStatusCapacityNotSettled,
                      outside = rating::kStatusOutletTempNotSettled;
    const struct {
        int32_t mode;
        float Q;
        double VC;
        int16_t status;
    } cases[] = {{2, 23, 0, rated},       {2, 25, 0, rated},  {2, 30, 0, rated},   {2, 45, 0, rated},
                 {2, 60, 0, rated},       {2, 100, 0, rated}, {2, 135, 0, rated},  {3, 0, 0.8, rated},
                 {3, 0, 1, rated},        {3, 0, 2, rated},   {3, 0, 5, rated},    {3, 0, 20, rated},
                 {2, 140, 0, notReached}, {2, 5, 0, outside}, {2, 20, 0, outside}, {3, 0, 0.6, outside}};
    for (const auto& c : cases) {
        const Rated r =
            srkqdt1(Duty{.mode = c.mode, .dpMax = 50, .Q = c.Q, .tL1 = 13.8f, .tC1 = 41.2f, .VC = c.VC});
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " Q " << c.Q << " VC " << c.VC);
        // Rated ones may carry the warning of a brine faster than 1.8 m/s (134).
        ASSERT_EQ(byValue(r.ok), c.status == rated) << r.status;
        if (!r.ok) {
            EXPECT_EQ(byValue(r.status), c.status);
            continue;
        }
        EXPECT_TRUE(r.status == rated || r.status == rating::kStatusVelocityTooHigh) << r.status;
        if (c.mode == 2) {
            EXPECT_NEAR(r.out.Qo, c.Q, 0.001 * c.Q);
        }
        if (c.mode == 3) {
            EXPECT_NEAR(r.out.VC, c.VC, 0.001 * c.VC);
        }
        EXPECT_GE(byValue(r.out.tC2), 13.8f + 0.4f - 1e-4f);
        EXPECT_LE(byValue(r.out.tC2), 41.2f - 0.4f + 1e-4f);
    }
}

TEST(SRKQDT1, FreezingOutletEndsWith101) {
    const Rated r = srkqdt1(Duty{.brine = kWater, .mode = 2, .Q = 40, .tL1 = -20, .tC1 = 8});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(byValue(r.status), rating::kStatusBrineBelowFreezing);
}

TEST(BPPSRK, FillsTheRecordAndLeavesTheGaps) {
    const BrinePropertyRecord r = brineRecord(kWater, 0, 10);
    EXPECT_NEAR(r.Cp, 4.19, 0.015);
    EXPECT_NEAR(r.Rho, 999.7, 0.3);
    EXPECT_GT(byValue(r.Lambda), 0.5);
    EXPECT_GT(byValue(r.Ny), 1.2);
    EXPECT_GT(byValue(r.Prandtl), 8);
    EXPECT_EQ(byValue(r.Type), 1);
    EXPECT_EQ(byValue(r.t), 10);
    EXPECT_EQ(byValue(r.ConcByVolume), 1);
    EXPECT_EQ(byValue(r.notWritten57), 0xAB);
    for (uint8_t b : r.notWritten60)
        EXPECT_EQ(b, 0xAB);

    BrinePropertyRecord untouched;
    std::memset(&untouched, 0x11, sizeof untouched);
    BrinePropertyRecord record = untouched;
    int16_t status = -1;
    EXPECT_FALSE(BPPSRK(kWater, 0, 1, -5, &record, 0, &status));
    EXPECT_EQ(status, rating::kStatusBrineBelowFreezing);
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0);
}

TEST(SRKQRH2, SmoothTubesWithTheMeanTemperatureRecordRateAsSRKQRH) {
    const Duty d{.dpMax = 2};
    const Rated bound = srkqrh(d);
    const Rated given = srkqrh2(d, brineRecord(kGlycol, kGlycolConc, 42.5f));
    ASSERT_TRUE(bound.ok);
    ASSERT_TRUE(given.ok);
    EXPECT_EQ(given.status, bound.status);
    EXPECT_EQ(std::memcmp(&given.out, &bound.out, sizeof bound.out), 0);
    EXPECT_EQ(byValue(given.in.A), byValue(bound.in.A));
}

TEST(SRKQRH2, GroovedTubes) {
    WarningCapture capture;
    const BrinePropertyRecord brine = brineRecord(kGlycol, kGlycolConc, 42.5f);
    HeatExchangerSrk in = demo::dryCooler();
    in.TubeType = 2;
    const Rated turbulent = srkqrh2(Duty{.dpMax = 5}, brine, in);
    ASSERT_TRUE(turbulent.ok);
    EXPECT_EQ(byValue(turbulent.out.Equat), 3);
    const Rated smooth = srkqrh2(Duty{.dpMax = 5}, brine);
    EXPECT_GT(byValue(turbulent.out.AlphaI), byValue(smooth.out.AlphaI));
    EXPECT_TRUE(capture.warnings().empty());

    // A slow flow: the standard correlations, and the pressure-drop warning.
    in.X = 54;
    const Rated slow = srkqrh2(Duty{.dpMax = 5}, brine, in);
    ASSERT_TRUE(slow.ok);
    EXPECT_NE(byValue(slow.out.Equat), 3);
    EXPECT_LE(byValue(slow.out.Re), 5000 * 12.45 / 11.97 + 1);
    ASSERT_FALSE(capture.warnings().empty());
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: VelgoSRK.dll; _Dp1PhCuprofinG()");
}

// An air heater: glycol 60 → 50 °C warms air of 10 °C and 60 %.
Rated airHeater(int32_t mode, float Q, double VC, bool givenBrine) {
    Rated r;
    r.in = demo::dryCooler();
    std::memset(&r.out, 0, sizeof r.out);
    r.out.EEC = 0x7777;
    if (givenBrine) {
        const BrinePropertyRecord brine = brineRecord(kGlycol, kGlycolConc, 55);
        r.ok = AirHeater2(mode, 10, 5, 60, Q, 10, 60, 50, VC, 0, &r.status, &brine, &r.in, &r.out);
    } else {
        r.ok =
            AirHeater(kGlycol, kGlycolConc, mode, 10, 5, 60, Q, 10, 60, 50, VC, 0, &r.status, &r.in, &r.out);
    }
    return r;
}

TEST(AirHeater, HumidOutletAir) {
    for (bool givenBrine : {false, true}) {
        const Rated r = airHeater(4, 50, 0, givenBrine);
        ASSERT_TRUE(r.ok) << givenBrine;
        const ErgebnisSrk& o = r.out;
        EXPECT_EQ(byValue(o.xL2), byValue(o.xL1));
        EXPECT_GT(byValue(o.xL1), 0.004);
        EXPECT_LT(byValue(o.xL1), 0.006);
        EXPECT_GT(byValue(o.HL2), byValue(o.HL1));
        EXPECT_LT(byValue(o.Phi2), 60);
        EXPECT_GT(byValue(o.Phi2), 0);
        EXPECT_EQ(byValue(o.EEC), 0x7777);
        EXPECT_NEAR(airHeat(o, r.in.VL), o.Qo, 0.01 * o.Qo);
        // The outlet air of the settled capacity moves the mean difference a little after the
        // last pass: without the dry cooler's outlet adjustment the coil agrees less closely.
        EXPECT_NEAR(o.K * o.DTM * r.in.A / 1000, o.Qo, 0.04 * o.Qo);
    }
    // The same brine data through the record or the library rates the same.
    const Rated bound = airHeater(4, 50, 0, false);
    const Rated given = airHeater(4, 50, 0, true);
    EXPECT_EQ(std::memcmp(&given.out, &bound.out, sizeof bound.out), 0);
}

TEST(AirHeater, StartValues) {
    const Rated reference = airHeater(4, 50, 0, false);
    ASSERT_TRUE(reference.ok);
    const struct {
        int32_t mode;
        float Q;
        double VC;
        bool givenBrine;
    } cases[] = {{4, 0, 0, false}, {4, 0, 0, true}, {5, 0, reference.out.VC, false}, {0, 0, 0, true}};
    for (const auto& c : cases) {
        const Rated r = airHeater(c.mode, c.Q, c.VC, c.givenBrine);
        ASSERT_TRUE(r.ok) << c.mode << " " << c.givenBrine;
        EXPECT_NEAR(r.out.Qo, reference.out.Qo, 0.03 * reference.out.Qo) << c.mode << " " << c.givenBrine;
    }
}

TEST(AirHeater, OneAnswerWhateverTheStart) {
    // Glycol 55.6 → 51.2 °C warms air of 15.5 °C close to the brine inlet. The averaging
    // iteration cycled and rated only some start capacities (20 and 200 kW, giving 198.7 and
    // 194.9 kW) and one start flow.
    auto rate = [](int32_t mode, float Q, double VC) {
        Rated r;
        r.in = demo::dryCooler();
        r.ok = AirHeater(kGlycol, kGlycolConc, mode, 10, 5, 60, Q, 15.5f, 55.6f, 51.2f, VC, 0, &r.status,
                         &r.in, &r.out);
        return r;
    };
    const Rated reference = rate(4, 50, 0);
    ASSERT_TRUE(reference.ok) << reference.status;
    EXPECT_NEAR(reference.out.K * reference.out.DTM * reference.in.A / 1000, reference.out.Qo,
                0.001 * reference.out.Qo);
    EXPECT_LT(byValue(reference.out.tL2), 55.6f);
    const struct {
        int32_t mode;
        float Q;
        double VC;
    } starts[] = {{4, 0, 0},   {4, 5, 0},   {4, 20, 0},  {4, 80, 0},   {4, 120, 0},
                  {4, 160, 0}, {4, 200, 0}, {4, 300, 0}, {5, 0, 0.5},  {5, 0, 1.0},
                  {5, 0, 2.0}, {5, 0, 4.0}, {5, 0, 8.0}, {5, 0, 15.0}, {5, 0, 30.0}};
    for (const auto& s : starts) {
        const Rated r = rate(s.mode, s.Q, s.VC);
        ASSERT_TRUE(r.ok) << s.mode << " " << s.Q << " " << s.VC << ": " << r.status;
        EXPECT_EQ(byValue(r.out.Qo), byValue(reference.out.Qo)) << s.mode << " " << s.Q << " " << s.VC;
        EXPECT_EQ(byValue(r.out.tL2), byValue(reference.out.tL2)) << s.mode << " " << s.Q << " " << s.VC;
    }
}

TEST(VelgoSRKLibrary, ExportsUnderPlainNames) {
    void* library = dlopen((programFolder() + "/libVelgoSRK.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    for (const char* name : {"SRKQRH", "SRKQDT1", "SRKQRH2", "AirHeater", "AirHeater2", "BPPSRK",
                             "_ZN9CVelgoSRKC1Ev", "_ZN9CVelgoSRKaSERKS_"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    EXPECT_EQ(dlsym(library, "_ZN8velgosrk15EnergyClassEfd"), nullptr);
    dlclose(library);
}

} // namespace
