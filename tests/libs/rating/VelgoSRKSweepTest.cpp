// libVelgoSRK.so over a few hundred seeded duties: dry coolers whose brine outlet is found from
// the capacity or the flow, and air heaters with both brine temperatures given, with small
// approaches among them. Every call either rates with balances that agree, or refuses with a
// status that names the reason; a capacity the coil reaches at one flow is rated as asked.
#include "ByValue.h"
#include "rating/common/RatingStatus.h"
#include "rating/velgosrk/VelgoSRK.h"

#include "DemoUnits.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

struct Brine {
    int32_t type;
    float conc;
};

// Water, ethylene glycol 34 %, propylene glycol 40 %.
constexpr Brine kBrines[] = {{1, 0}, {10, 34}, {20, 40}};

struct Case {
    Brine brine;
    int32_t VL;
    float X;
    float tL1;
    float tC1;
    std::string text() const {
        std::ostringstream s;
        s << "brine " << brine.type << "/" << brine.conc << " VL " << VL << " X " << X << " tL1 " << tL1
          << " tC1 " << tC1;
        return s.str();
    }
};

// Seeded duties on the demo dry cooler at one of three air flows and circuit counts.
struct Duties {
    std::mt19937 random;
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    float tenths(double t) { return static_cast<float>(std::round(t * 10) / 10); }
    Case unit(int firstBrine = 0) {
        Case c;
        c.brine = kBrines[firstBrine + random() % (3 - firstBrine)];
        c.VL = std::array{8000, 16000, 24000}[random() % 3];
        c.X = std::array{9.0f, 18.0f, 36.0f}[random() % 3];
        return c;
    }
    // A dry cooler's inlets: the brine 1 to 3 K above the air in every third duty, else 3 to 30 K.
    Case dryCooler(int n) {
        Case c = unit();
        c.tL1 = tenths(uniform(c.brine.type == 1 ? 2 : -15, 40));
        c.tC1 = tenths(c.tL1 + (n % 3 == 0 ? uniform(1, 3) : uniform(3, 30)));
        return c;
    }
};

struct Result {
    bool ok = false;
    int16_t status = -1;
    HeatExchangerSrk in{};
    ErgebnisSrk out{};
};

Result srkqdt1(const Case& c, int32_t mode, float Q, double VC) {
    Result r;
    r.in = demo::dryCooler();
    r.in.VL = c.VL;
    r.in.X = c.X;
    r.ok =
        SRKQDT1(c.brine.type, c.brine.conc, mode, 10, 50, Q, c.tL1, c.tC1, VC, 0, &r.status, &r.in, &r.out);
    return r;
}

double brineCp(const Brine& b, float t) {
    BrinePropertyRecord record{};
    int16_t status = -1;
    EXPECT_TRUE(BPPSRK(b.type, b.conc, 1, t, &record, 0, &status));
    return record.Cp;
}

// The checks every successful rating must pass: outlets between the inlets, the air's and the
// brine's heat within 3 % of the capacity.
void expectBalanced(const Case& c, const Result& r, float tC2) {
    const ErgebnisSrk& o = r.out;
    EXPECT_GT(byValue(o.Qo), 0);
    EXPECT_GT(byValue(o.tL2), c.tL1);
    EXPECT_LT(byValue(o.tL2), c.tC1);
    EXPECT_GT(tC2, c.tL1);
    EXPECT_LT(tC2, c.tC1);
    const double rhoAir = 101325 / (287.0586 * (c.tL1 + 273.15));
    const double air = rhoAir * c.VL / 3600 * 1.006 * (o.tL2 - c.tL1);
    const double brine = o.MassC * brineCp(c.brine, (c.tC1 + tC2) / 2) * (c.tC1 - tC2);
    EXPECT_NEAR(air, o.Qo, 0.03 * o.Qo);
    EXPECT_NEAR(brine, o.Qo, 0.03 * o.Qo);
}

// The outlet search's answer closes the coil's balance: the coil passes the capacity, and the
// brine gives it at the flow and outlet reported, both within 0.1 %.
void expectSearchBalanced(const Case& c, const Result& r) {
    const ErgebnisSrk& o = r.out;
    EXPECT_NEAR(o.K * o.DTM * r.in.A / 1000, o.Qo, 0.001 * o.Qo);
    const double brine = o.MassC * brineCp(c.brine, (c.tC1 + o.tC2) / 2) * (c.tC1 - o.tC2);
    EXPECT_NEAR(brine, o.Qo, 0.001 * o.Qo);
}

TEST(SRKSweep, OutletFoundForEveryReachableCapacityAndFlow) {
    Duties duties{std::mt19937(20261216)};
    const std::set<int16_t> named = {rating::kStatusCapacityNotSettled, rating::kStatusOutletTempNotSettled,
                                     rating::kStatusBrineBelowFreezing, rating::kStatusBrineNoData};
    int flowsRated = 0, capacitiesRated = 0, beyondRefused = 0;
    for (int n = 0; n < 300; ++n) {
        const Case c = duties.dryCooler(n);
        SCOPED_TRACE(c.text());

        // A flow: rated with the flow asked, or refused with a named status.
        const double VC = std::round(duties.uniform(0.3, 20) * 100) / 100;
        const Result byFlow = srkqdt1(c, 3, 0, VC);
        if (!byFlow.ok) {
            EXPECT_TRUE(named.contains(byFlow.status)) << "flow " << VC << ": " << byFlow.status;
            continue;
        }
        ++flowsRated;
        EXPECT_NEAR(byFlow.out.VC, VC, 0.001 * VC);
        expectBalanced(c, byFlow, byFlow.out.tC2);
        expectSearchBalanced(c, byFlow);
        // The capacity passed beside the flow is no start value: the answer stays.
        for (double factor : {0.1, 1.0, 10.0}) {
            const Result again = srkqdt1(c, 3, static_cast<float>(factor * byFlow.out.Qo), VC);
            ASSERT_TRUE(again.ok) << factor << ": " << again.status;
            EXPECT_NEAR(again.out.Qo, byFlow.out.Qo, 0.002 * byFlow.out.Qo) << factor;
            EXPECT_NEAR(again.out.tC2, byFlow.out.tC2, 0.01) << factor;
        }

        // The capacity that flow gives is one the coil reaches: asked for, it is rated. (Its
        // outlet may differ where the tube side turns turbulent: the coil can carry one capacity
        // at two flows there.)
        const float Q = byFlow.out.Qo;
        const Result byCapacity = srkqdt1(c, 2, Q, 0);
        ASSERT_TRUE(byCapacity.ok) << "capacity " << Q << ": " << byCapacity.status;
        ++capacitiesRated;
        EXPECT_NEAR(byCapacity.out.Qo, Q, 0.001 * Q);
        expectBalanced(c, byCapacity, byCapacity.out.tC2);
        expectSearchBalanced(c, byCapacity);
        for (double factor : {0.1, 1.0, 10.0}) {
            const Result again = srkqdt1(c, 2, Q, factor * byCapacity.out.VC);
            ASSERT_TRUE(again.ok) << factor << ": " << again.status;
            EXPECT_NEAR(again.out.Qo, byCapacity.out.Qo, 0.002 * byCapacity.out.Qo) << factor;
            EXPECT_NEAR(again.out.tC2, byCapacity.out.tC2, 0.01) << factor;
        }

        // Three times the air's whole warming to the brine inlet is never reached.
        const double airMost = 101325 / (287.0586 * (c.tL1 + 273.15)) * c.VL / 3600 * 1.006 * (c.tC1 - c.tL1);
        const Result beyond = srkqdt1(c, 2, static_cast<float>(3 * airMost), 0);
        EXPECT_FALSE(beyond.ok);
        EXPECT_EQ(beyond.status, rating::kStatusCapacityNotSettled);
        beyondRefused += !beyond.ok;
    }
    // Most flows lie inside the coil's range.
    EXPECT_GT(flowsRated, 240);
    EXPECT_EQ(capacitiesRated, flowsRated);
    EXPECT_EQ(beyondRefused, flowsRated);
}

// A capacity the coil passes at the reported outlet: its overall coefficient times the mean
// difference over its surface.
double coilHeat(const Result& r) {
    return r.out.K * r.out.DTM * r.in.A / 1000;
}

// The starts a caller may pass with both brine temperatures given: a tenth of the answer, the
// answer and ten times it, as capacity (modes 0 and 4) or as the flow that carries it (modes 1
// and 5).
struct Start {
    bool byFlow;
    double factor;
};
constexpr Start kStarts[] = {{false, 0.1}, {false, 1}, {false, 10}, {true, 0.1}, {true, 1}, {true, 10}};

TEST(SRKSweep, DryCoolersWithBothBrineTemperaturesBalanceAtOneCapacityFromEveryStart) {
    // The capacity loop once stopped where two rounds agreed, not where the coil balances: the
    // same duty moved by up to 5 % with the start, and a circuit change and back with it.
    Duties duties{std::mt19937(1216)};
    for (int n = 0; n < 300; ++n) {
        const Case c = duties.dryCooler(n);
        const float tC2 = duties.tenths(c.tL1 + duties.uniform(0.05, 0.95) * (c.tC1 - c.tL1));
        if (!(tC2 > c.tL1 && tC2 < c.tC1)) continue;
        SCOPED_TRACE(c.text() + " tC2 " + std::to_string(tC2));
        auto rate = [&](int32_t mode, float Q, double VC) {
            Result r;
            r.in = demo::dryCooler();
            r.in.VL = c.VL;
            r.in.X = c.X;
            r.ok = SRKQRH(c.brine.type, c.brine.conc, mode, 10, 50, Q, c.tL1, c.tC1, tC2, VC, 0, &r.status,
                          &r.in, &r.out);
            return r;
        };
        const Result first = rate(0, static_cast<float>(duties.uniform(5, 150)), 0);
        ASSERT_TRUE(first.ok) << first.status;
        expectBalanced(c, first, tC2);
        for (const Start& s : kStarts) {
            const Result r = s.byFlow ? rate(1, 0, s.factor * first.out.VC)
                                      : rate(0, static_cast<float>(s.factor * first.out.Qo), 0);
            ASSERT_TRUE(r.ok) << s.byFlow << " " << s.factor << ": " << r.status;
            EXPECT_NEAR(r.out.Qo, first.out.Qo, 0.002 * first.out.Qo) << s.byFlow << " " << s.factor;
            // The coil passes what the brine gives at the flow reported.
            EXPECT_NEAR(coilHeat(r), r.out.Qo, 0.001 * r.out.Qo) << s.byFlow << " " << s.factor;
            const double brine = r.out.MassC * brineCp(c.brine, (c.tC1 + tC2) / 2) * (c.tC1 - tC2);
            EXPECT_NEAR(brine, r.out.Qo, 0.001 * r.out.Qo) << s.byFlow << " " << s.factor;
        }
    }
}

TEST(SRKSweep, AirHeatersBalanceAtOneCapacityFromEveryStart) {
    Duties duties{std::mt19937(1612)};
    for (int n = 0; n < 200; ++n) {
        Case c = duties.unit(1); // the glycols
        c.tL1 = duties.tenths(duties.uniform(-20, 20));
        c.tC1 = duties.tenths(c.tL1 + duties.uniform(5, 60));
        const float tC2 = duties.tenths(c.tL1 + duties.uniform(0.1, 0.9) * (c.tC1 - c.tL1));
        SCOPED_TRACE(c.text() + " tC2 " + std::to_string(tC2));
        auto rate = [&](int32_t mode, float Q, double VC) {
            Result r;
            r.in = demo::dryCooler();
            r.in.VL = c.VL;
            r.in.X = c.X;
            r.ok = AirHeater(c.brine.type, c.brine.conc, mode, 10, 50, 60, Q, c.tL1, c.tC1, tC2, VC, 0,
                             &r.status, &r.in, &r.out);
            return r;
        };
        const Result first = rate(4, static_cast<float>(duties.uniform(5, 300)), 0);
        ASSERT_TRUE(first.ok) << first.status;
        expectBalanced(c, first, tC2);
        for (const Start& s : kStarts) {
            const Result r = s.byFlow ? rate(5, 0, s.factor * first.out.VC)
                                      : rate(4, static_cast<float>(s.factor * first.out.Qo), 0);
            ASSERT_TRUE(r.ok) << s.byFlow << " " << s.factor << ": " << r.status;
            EXPECT_NEAR(r.out.Qo, first.out.Qo, 0.002 * first.out.Qo) << s.byFlow << " " << s.factor;
            EXPECT_NEAR(coilHeat(r), r.out.Qo, 0.001 * r.out.Qo) << s.byFlow << " " << s.factor;
            const double brine = r.out.MassC * brineCp(c.brine, (c.tC1 + tC2) / 2) * (c.tC1 - tC2);
            EXPECT_NEAR(brine, r.out.Qo, 0.001 * r.out.Qo) << s.byFlow << " " << s.factor;
        }
    }
}

} // namespace
