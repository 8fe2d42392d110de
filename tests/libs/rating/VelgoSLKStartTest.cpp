// The brine air cooler with both brine temperatures given: one capacity per duty whatever
// capacity the caller starts from, the coil's balance closed at it, and the outlet search
// (SLKQDT1) agreeing with it.
#include "ByValue.h"
#include "DemoUnits.h"
#include "SeededDraw.h"

#include "rating/common/AirSide.h"
#include "rating/common/AirState.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/RatingStatus.h"
#include "rating/common/TubeSide.h"
#include "rating/velgoslk/VelgoSLK.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace {

// Brine air coolers of the demo catalogue: area, fin spacing, packs, pattern, rows, tubes per
// row, finned length, air flow, circuits.
using Unit = demo::CoilUnit;
constexpr Unit kUnits[] = {
    {3.79, 10.0f, 1, 102225, 4, 14, 500, 2760, 7},    {29.02, 4.5f, 1, 102225, 4, 14, 2000, 9150, 14},
    {9.57, 4.5f, 1, 102525, 6, 12, 450, 1540, 6},     {6.55, 7.0f, 1, 102525, 6, 12, 450, 1750, 9},
    {14.55, 7.0f, 1, 102525, 4, 10, 1800, 7600, 10},  {22.87, 7.0f, 1, 103338, 4, 10, 1500, 7800, 8},
    {33.49, 4.5f, 1, 122832, 4, 12, 1680, 9500, 12},  {9.6, 12.0f, 2, 123535, 4, 8, 650, 5720, 4},
    {24.99, 10.0f, 2, 123535, 6, 6, 1300, 10140, 6},  {21.46, 12.0f, 2, 123535, 6, 6, 1300, 10520, 6},
    {13.09, 10.0f, 2, 102525, 4, 8, 1350, 6040, 8},   {23.27, 7.0f, 2, 102525, 4, 8, 1800, 7600, 8},
    {36.09, 12.0f, 1, 153838, 4, 18, 1800, 23100, 9}, {54.14, 12.0f, 1, 153838, 6, 18, 1800, 21250, 18},
};

struct Duty {
    int32_t brine;
    float conc, phi, tL1, tC1, tC2;
    std::string text() const {
        std::ostringstream s;
        s << "brine " << brine << "/" << conc << " phi " << phi << " tL1 " << tL1 << " tC1 " << tC1 << " tC2 "
          << tC2;
        return s.str();
    }
};

struct Rated {
    bool ok = false;
    int16_t status = -1;
    SlkEingabe in{};
    SlkAusgabe out{};
};

Rated slkqrh(const Duty& d, const SlkEingabe& in, float Q) {
    Rated r;
    r.in = in;
    r.ok = SLKQRH(d.brine, d.conc, 0, 3, 100, 0, d.phi, Q, d.tL1, d.tC1, d.tC2, 0, &r.status, &r.in, &r.out);
    return r;
}

// The same duty through SLKQRH2, with the brine's properties at its mean temperature.
Rated slkqrh2(const Duty& d, const SlkEingabe& in, float Q) {
    Rated r;
    r.in = in;
    BrinePropertyRecord b{};
    if (!BPPSLK(d.brine, d.conc, 1, (d.tC1 + d.tC2) / 2, &b, 0, &r.status)) return r;
    r.ok = SLKQRH2(0, 3, 100, 0, d.phi, Q, d.tL1, d.tC1, d.tC2, 0, &r.status, &b, &r.in, &r.out);
    return r;
}

// The tube-side coefficient reported is the one of the brine flow that carries the capacity
// reported, and the coil passes that capacity with it: K·A·ΔTm of the films within 0.1 % of Q
// (below it where the surface frosts).
// `grooved`: the rating took the inner-grooved tube (SLKQRH2 with a tube type other than 1).
void expectBalanced(const Duty& d, const Rated& r, const std::string& what, bool grooved = false) {
    const SlkAusgabe& o = r.out;
    BrinePropertyRecord b{};
    int16_t status = -1;
    ASSERT_TRUE(BPPSLK(d.brine, d.conc, 1, (d.tC1 + d.tC2) / 2, &b, 0, &status)) << what;
    EXPECT_NEAR(o.VC, o.Qo / ((d.tC2 - d.tC1) * b.Cp * b.Rho) * 3600, 1e-4 * o.VC) << what;
    rating::TubePattern p;
    ASSERT_TRUE(rating::TubePatternConstants(r.in.Rohrsys, p));
    if (grooved) {
        rating::GroovedTube tube;
        ASSERT_TRUE(rating::InnerGroovedTubeData(p.tubeOd, tube));
        p.innerDia = tube.innerDia;
    }
    int16_t equat = 0;
    double alphaI = 0;
    rating::AlphaInsideSelect(p.innerDia, b.Lambda, r.in.Li, b.Prandtl, o.Re, r.in.RL, r.in.RR, r.in.X,
                              &equat, &alphaI);
    EXPECT_NEAR(o.AlphaI, alphaI, 0.001 * alphaI) << what;
    const double k = rating::KWertSum(o.AAI, o.AlphaI, o.AlphaS);
    const double frosting =
        rating::FrostingShare(d.tC1, rating::InterpolateLinear(o.AlphaS, k, d.tC1, d.tL1));
    const double passed = k * o.DTM * r.in.Flaeche / 1000;
    if (frosting == 0)
        EXPECT_NEAR(passed, o.Qo, 0.001 * o.Qo) << what;
    else
        EXPECT_LE(byValue(o.Qo), passed * 1.001) << what;
}

// A few hundred duties on the catalogue's brine coolers (water, ethylene and propylene glycol),
// each requested at 0.6 … 1.6 times its own capacity and rated from 0.1, 1 and 10 times the
// request: one answer within 0.2 %, the balance closed. The outlet search asked for that
// capacity finds the brine outlet of the duty.
TEST(BrineRatingStart, OneCapacityFromEveryStartOnCatalogueUnits) {
    SeededDraw draw(7411);
    std::map<int16_t, int> refusals;
    int rated = 0;
    for (int i = 0; i < 300; ++i) {
        const Unit& u = kUnits[static_cast<std::size_t>(draw.uniform(0, std::size(kUnits) - 1e-9))];
        const int brine = draw.pick({1, 10, 20});
        Duty d{brine, brine == 1 ? 0.0f : 35.0f, static_cast<float>(draw.pick({60.0, 85.0})), 0, 0, 0};
        d.tL1 = static_cast<float>(std::round(draw.uniform(0, 25) * 10) / 10);
        d.tC1 = static_cast<float>(std::round((d.tL1 - draw.uniform(6, 12)) * 10) / 10);
        if (brine == 1 && d.tC1 < 2) d.tC1 = 2;
        if (d.tC1 >= d.tL1 - 3) continue;
        d.tC2 = static_cast<float>(std::round((d.tC1 + draw.uniform(0.25, 0.5) * (d.tL1 - d.tC1)) * 10) / 10);
        const double factor = draw.uniform(0.6, 1.6);
        const std::string what = d.text() + " VL " + std::to_string(u.VL) + " X " + std::to_string(u.X);

        const Rated own = slkqrh(d, demo::brineCoil(u), 1000);
        if (!own.ok) {
            ++refusals[own.status];
            continue;
        }
        ++rated;
        const auto request = static_cast<float>(factor * own.out.Qo);
        for (const double start : {0.1, 1.0, 10.0}) {
            const Rated r = slkqrh(d, demo::brineCoil(u), static_cast<float>(start * request));
            ASSERT_TRUE(r.ok) << what << " start " << start * request << " status " << r.status;
            EXPECT_NEAR(r.out.Qo, own.out.Qo, 0.002 * own.out.Qo) << what << " start " << start * request;
            expectBalanced(d, r, what + " start " + std::to_string(start * request));
        }

        SlkEingabe in = demo::brineCoil(u);
        SlkAusgabe out{};
        int16_t status = -1;
        ASSERT_TRUE(
            SLKQDT1(d.brine, d.conc, 2, 3, 100, 0, d.phi, own.out.Qo, d.tL1, d.tC1, 0, &status, &in, &out))
            << what << " status " << status;
        EXPECT_NEAR(out.Qo, own.out.Qo, 0.002 * own.out.Qo) << what;
        EXPECT_NEAR(out.tC2, d.tC2, 0.05) << what;
    }
    EXPECT_GT(rated, 250);
    for (const auto& [status, count] : refusals)
        ADD_FAILURE() << count << " duties refused with " << status;
}

// Calls that answered with their start, each rated from starts 300 times apart and from a tenth,
// one and ten times their balance. Water on a 7 000 m³/h cooler of 7 circuits gave 2.71 kW from
// a start of 0.5 kW and 3.91 kW from 30 kW: the duty balances at 2.71 kW with laminar brine flow
// and again at 3.69 kW with turbulent flow, and the smaller is reported. 35 % ethylene glycol on
// a catalogue unit of 9 circuits gave 5.84 kW for a request of 3 kW and 10.5 kW for large ones;
// it balances at 5.85 kW in laminar flow and again in turbulent flow. 45 % ethylene glycol with
// the properties given, on a catalogue unit of 16 circuits, was refused from 1.75 kW (142) and
// from 175 kW (130) and rated 17.46 kW from 10 kW: the wet coil's air state cannot be found far
// below the balance, and the search took such a capacity for one too large. 25 % ethylene glycol
// with the properties given, on a catalogue unit of 4 circuits with inner-grooved tubes and half
// as much air again, gave 2.077 kW from starts up to 1 kW and 2.464 kW from 2 to 30 kW: the coil
// balances at 2.077 kW with a dry surface, again at 2.26 kW and at 2.464 kW once the surface gets
// wet (the sensible share falls to 0.90), all three above the onset of the tube side's steeper
// forms at 2.06 kW; the smallest is reported.
TEST(BrineRatingStart, TheAnswerDoesNotFollowTheStart) {
    SlkEingabe demo{};
    demo.la_tat = 7.0f;
    demo.Li = 1000;
    demo.Pakete = 1;
    demo.RL = 14;
    demo.Rohrsys = 102225;
    demo.RR = 4;
    demo.TMat = 1;
    demo.TubeType = 1;
    demo.VL = 7000;
    demo.X = 7;
    const SlkEingabe catalogue = demo::brineCoil({25.12, 4.5f, 1, 122832, 3, 12, 1680, 9980, 9});
    const SlkEingabe twoPacks = demo::brineCoil({66.65, 10.0f, 2, 123535, 6, 8, 2600, 20280, 16});
    SlkEingabe grooved = demo::brineCoil({7.44, 7.0f, 1, 103535, 4, 10, 500, 3900, 4});
    grooved.TubeType = 2;
    const SlkEingabe threeBalances = demo::brineCoil({10.91, 7.0f, 1, 102525, 3, 10, 1800, 7980, 10});
    const struct {
        Duty d;
        SlkEingabe in;
        float balance; // kW
        Rated (*rate)(const Duty&, const SlkEingabe&, float);
    } cases[] = {
        {{1, 0, 81, 12.0f, 2.6f, 8.2f}, demo, 2.71f, slkqrh},
        {{10, 35, 85, 24.5f, 14.2f, 18.2f}, catalogue, 5.85f, slkqrh},
        {{10, 45, 81, 30.0f, 18.4f, 25.8f}, twoPacks, 17.46f, slkqrh2},
        {{10, 25, 70, 19.6f, 9.8f, 13.6f}, grooved, 2.077f, slkqrh2},
        {{1, 0, 89, 22.2f, 10.6f, 17.4f}, threeBalances, 3.786f, slkqrh},
    };
    for (const auto& c : cases) {
        const Rated reference = c.rate(c.d, c.in, 1000);
        ASSERT_TRUE(reference.ok) << c.d.text() << " " << reference.status;
        EXPECT_NEAR(reference.out.Qo, c.balance, 0.01 * c.balance) << c.d.text();
        for (const float start : {0.3f, 0.5f, 1.0f, 3.0f, 6.3f, 10.0f, 30.0f, 100.0f, 0.1f * c.balance,
                                  c.balance, 10 * c.balance}) {
            const Rated r = c.rate(c.d, c.in, start);
            ASSERT_TRUE(r.ok) << c.d.text() << " start " << start;
            EXPECT_NEAR(r.out.Qo, reference.out.Qo, 0.002 * reference.out.Qo)
                << c.d.text() << " start " << start;
            expectBalanced(c.d, r, c.d.text() + " start " + std::to_string(start),
                           c.rate == slkqrh2 && c.in.TubeType != 1);
        }
    }
}

} // namespace
