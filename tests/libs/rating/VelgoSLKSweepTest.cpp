// SLKQDT1 over a few hundred seeded duties, small approaches among them: the brine outlet found
// for a flow, and for the capacity that flow gives. Every call either rates with balances that
// agree, or refuses with a status that names the reason.
#include "ByValue.h"
#include "DemoUnits.h"

#include "rating/common/AirState.h"
#include "rating/common/RatingStatus.h"
#include "rating/velgoslk/VelgoSLK.h"

#include "HumidAir.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    float lowest; // a brine inlet safely above its freezing point, °C
};

// Water, ethylene glycol 34 %, propylene glycol 40 %.
constexpr Brine kBrines[] = {{1, 0, 1}, {10, 34, -15}, {20, 40, -15}};

struct Case {
    Brine brine;
    int32_t VL;
    float X;
    float phi;
    float tL1;
    float tC1;
    std::string text() const {
        std::ostringstream s;
        s << "brine " << brine.type << "/" << brine.conc << " VL " << VL << " X " << X << " phi " << phi
          << " tL1 " << tL1 << " tC1 " << tC1;
        return s.str();
    }
};

struct Result {
    bool ok = false;
    int16_t status = -1;
    SlkAusgabe out{};
};

Result slkqdt1(const Case& c, int32_t mode, float Q, double VC) {
    Result r;
    SlkEingabe in = demo::brineAirCooler();
    in.VL = c.VL;
    in.X = c.X;
    r.ok = SLKQDT1(c.brine.type, c.brine.conc, mode, 3, 50, 0, c.phi, Q, c.tL1, c.tC1, VC, &r.status, &in,
                   &r.out);
    return r;
}

double brineCp(const Brine& b, float t) {
    BrinePropertyRecord record{};
    int16_t status = -1;
    EXPECT_TRUE(BPPSLK(b.type, b.conc, 1, t, &record, 0, &status));
    return record.Cp;
}

// Outlets between the inlets; the air's total heat and the brine's within 3 % of the capacity.
void expectBalanced(const Case& c, const Result& r) {
    const SlkAusgabe& o = r.out;
    EXPECT_GT(byValue(o.Qo), 0);
    EXPECT_GT(byValue(o.tC2), c.tC1);
    EXPECT_LT(byValue(o.tC2), c.tL1);
    EXPECT_GT(byValue(o.tL2), c.tC1);
    EXPECT_LT(byValue(o.tL2), c.tL1);
    const double brine = o.MassC * brineCp(c.brine, (c.tC1 + o.tC2) / 2) * (o.tC2 - c.tC1);
    EXPECT_NEAR(brine, o.Qo, 0.03 * o.Qo);
    const double rhoMean = rating::RhoHumidAir(0, c.phi, (c.tL1 + o.tL2) * 0.5f);
    const double air = c.VL * rhoMean * (o.HL1 - o.HL2) / 3600;
    EXPECT_NEAR(air, o.Qo, 0.03 * o.Qo);
}

TEST(SLKQDT1Sweep, OutletFoundForEveryReachableCapacityAndFlow) {
    std::mt19937 random(16122026);
    auto uniform = [&random](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random);
    };
    const std::set<int16_t> named = {rating::kStatusCapacityNotSettled, rating::kStatusOutletTempNotSettled};
    int flowsRated = 0, capacitiesRated = 0, beyondRefused = 0;
    for (int n = 0; n < 300; ++n) {
        Case c;
        c.brine = kBrines[random() % 3];
        c.VL = std::array{2500, 4600, 7000}[random() % 3];
        c.X = std::array{4.0f, 7.0f, 14.0f}[random() % 3];
        c.phi = std::round(uniform(40, 90));
        // One duty in three with a small approach of 1 to 3 K.
        const double approach = n % 3 == 0 ? uniform(1, 3) : uniform(3, 20);
        c.tC1 = std::round(uniform(c.brine.lowest, 20) * 10) / 10;
        c.tL1 = std::round((c.tC1 + approach) * 10) / 10;
        SCOPED_TRACE(c.text());

        const double VC = std::round(uniform(0.2, 6) * 100) / 100;
        const Result byFlow = slkqdt1(c, 3, 0, VC);
        if (!byFlow.ok) {
            EXPECT_TRUE(named.contains(byFlow.status)) << "flow " << VC << ": " << byFlow.status;
            continue;
        }
        ++flowsRated;
        EXPECT_NEAR(byFlow.out.VC, VC, 0.001 * VC);
        expectBalanced(c, byFlow);

        // The capacity that flow gives is one the coil reaches: asked for, it is rated. (Its
        // outlet may differ where the tube side turns turbulent: the coil can carry one capacity
        // at two flows there.)
        const float Q = byFlow.out.Qo;
        const Result byCapacity = slkqdt1(c, 2, Q, 0);
        ASSERT_TRUE(byCapacity.ok) << "capacity " << Q << ": " << byCapacity.status;
        ++capacitiesRated;
        EXPECT_NEAR(byCapacity.out.Qo, Q, 0.001 * Q);
        expectBalanced(c, byCapacity);

        // Twice the heat the air gives when cooled to the brine inlet (and dried to saturation
        // there if it would pass it) is never reached.
        const double x1 = rating::HumidXdPhi(0, c.phi, c.tL1);
        const auto phiCold = static_cast<float>(std::min(100.0, humidair::HumidPhi(0, c.tC1, x1)));
        const double rho = rating::RhoHumidAir(0, c.phi, c.tL1);
        const double airMost =
            c.VL * rho / 3600 *
            (rating::HumidEnthalpyPhi(0, c.phi, c.tL1) - rating::HumidEnthalpyPhi(0, phiCold, c.tC1));
        const Result beyond = slkqdt1(c, 2, static_cast<float>(2 * airMost), 0);
        EXPECT_FALSE(beyond.ok);
        EXPECT_EQ(beyond.status, rating::kStatusCapacityNotSettled);
        beyondRefused += !beyond.ok;
    }
    EXPECT_GT(flowsRated, 200);
    EXPECT_EQ(capacitiesRated, flowsRated);
    EXPECT_EQ(beyondRefused, flowsRated);
}

} // namespace
