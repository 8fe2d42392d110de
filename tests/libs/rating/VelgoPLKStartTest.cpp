// The pump-circulation ratings with the evaporating temperature given: one capacity per duty
// whatever capacity the caller starts from, the coil's balance closed at it, and circuits that
// would lose the refrigerant's whole pressure refused.
#include "ByValue.h"
#include "DemoUnits.h"
#include "SeededDraw.h"

#include "rating/common/AirSide.h"
#include "rating/common/AirState.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/RatingStatus.h"
#include "rating/common/TubeSide.h"
#include "rating/velgoplk/VelgoPLK.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

// Pump air coolers of the demo catalogue: area, fin spacing, packs, pattern, rows, tubes per row,
// finned length, air flow, circuits.
using Unit = demo::CoilUnit;
constexpr Unit kUnits[] = {
    {11.25, 7.0f, 1, 102225, 3, 14, 1500, 8190, 3},   {9.82, 10.0f, 1, 102525, 4, 12, 1350, 6040, 3},
    {15.96, 4.5f, 1, 102525, 3, 10, 1800, 7020, 3},   {10.91, 7.0f, 1, 102525, 3, 10, 1800, 7980, 2},
    {29.76, 7.0f, 1, 103535, 4, 10, 2000, 10400, 5},  {17.03, 7.0f, 1, 122832, 3, 12, 1680, 11340, 4},
    {8.39, 10.0f, 2, 123535, 4, 6, 650, 5510, 1},     {45.77, 7.0f, 2, 123535, 4, 6, 2600, 20800, 4},
    {57.21, 7.0f, 1, 153838, 4, 18, 1800, 21000, 4},  {76.44, 10.0f, 1, 155050, 4, 16, 2200, 37100, 4},
    {97.0, 12.0f, 1, 155050, 6, 16, 2200, 35420, 12}, {228.54, 10.0f, 1, 155050, 6, 16, 4400, 68260, 12},
    {191.1, 10.0f, 1, 155050, 4, 16, 5500, 92750, 8}, {191.1, 10.0f, 1, 155050, 4, 16, 5500, 92750, 16},
};

struct Duty {
    int32_t refrigerant;
    float phi, tL1, t0;
    float n = 3;
    std::string text() const {
        std::ostringstream s;
        s << "R" << refrigerant << " phi " << phi << " tL1 " << tL1 << " t0 " << t0 << " n " << n;
        return s.str();
    }
};

struct Rated {
    bool ok = false;
    int16_t status = -1;
    PlkAusgabe out{};
    PlkRefrigerantRecord record{};
    /// The record the circulation formula rated from (PLKQRH2 with model 2), else none.
    const PlkRefrigerantRecord* circulation() const { return usesRecord ? &record : nullptr; }
    bool usesRecord = false;
};

// The three ratings with the circulation formula or flow boiling: PLKQRH, and PLKQRH2 from the
// record of the same refrigerant with either model.
enum class Export { Plkqrh, Circulation, FlowBoiling };
constexpr Export kExports[] = {Export::Plkqrh, Export::Circulation, Export::FlowBoiling};

Rated rate(Export e, const Duty& d, PlkEingabe in, float Q, float dpMax = 2) {
    Rated r;
    if (e == Export::Plkqrh) {
        r.ok = PLKQRH(d.refrigerant, 0, dpMax, 0, d.n, d.phi, Q, d.tL1, d.t0, 0, &r.status, &in, &r.out);
        return r;
    }
    int16_t status = -1;
    if (!RPPPLK(d.refrigerant, 0, d.t0, d.t0, 0, &r.record, &status)) {
        r.status = status;
        return r;
    }
    r.usesRecord = e == Export::Circulation;
    r.ok = PLKQRH2(0, dpMax, e == Export::FlowBoiling ? 1 : 2, 0, d.n, d.phi, Q, d.tL1, d.t0, 0, &r.status,
                   &in, &r.out, &r.record);
    return r;
}

// The reported capacity is the coil's at the reported state: K·A·ΔTm of the rating equals the
// overall coefficient of its two film coefficients within 0.1 %, unless the surface frosts
// (then the frosted coefficient lies below it). With a record of the circulation formula, the
// refrigerant side is checked against the capacity too.
void expectBalanced(const Duty& d, const PlkEingabe& in, const Rated& r, const std::string& what,
                    const PlkRefrigerantRecord* record = nullptr) {
    const PlkAusgabe& o = r.out;
    const double k = rating::KWertSum(o.AAI, o.AlphaI, o.AlphaS);
    const double frosting = rating::FrostingShare(d.t0, rating::InterpolateLinear(o.AlphaS, k, d.t0, d.tL1));
    if (frosting == 0)
        EXPECT_NEAR(k * o.DTM * in.Flaeche / 1000, o.Qo, 0.001 * o.Qo) << what;
    else
        EXPECT_LE(byValue(o.K), k * 1.001) << what;
    // With the circulation formula the refrigerant side follows from the capacity alone: the
    // velocity and the coefficient reported are those of the capacity reported.
    if (record != nullptr) {
        rating::TubePattern p;
        ASSERT_TRUE(rating::TubePatternConstants(in.Rohrsys, p));
        const double di = p.innerDia;
        const double Ai = M_PI / 4 * (di / 1000) * (di / 1000);
        const double wC = o.Qo * d.n / (record->DH * record->Rho1) / Ai / in.x;
        const double Re = wC * di * 0.001 * record->Rho1 / record->Eta1;
        const double alphaI =
            std::sqrt(record->DH * 101.9676 / (o.LRX * d.n)) * Re * 0.0009 * record->Lambda1 * 1000 / di;
        EXPECT_NEAR(o.wC, wC, 0.001 * wC) << what;
        EXPECT_NEAR(o.AlphaI, alphaI, 0.001 * alphaI) << what;
    }
    // The air leaves between its inlet and the refrigerant.
    EXPECT_LT(byValue(o.tL2), d.tL1) << what;
    EXPECT_GT(byValue(o.tL2), d.t0) << what;
}

// A few hundred duties on the catalogue's pump coolers, each requested at 0.6 … 1.6 times its
// own capacity and rated from 0.1, 1 and 10 times the request: one answer within 0.2 %, the
// balance closed. The refused duties name the circuits' pressure drop as the reason.
TEST(PumpRatingStart, OneCapacityFromEveryStartOnCatalogueUnits) {
    SeededDraw draw(7410);
    std::map<int16_t, int> refusals;
    int rated = 0;
    for (int i = 0; i < 110; ++i) {
        const Unit& u = kUnits[static_cast<std::size_t>(draw.uniform(0, std::size(kUnits) - 1e-9))];
        Duty d{draw.pick({717, 4041, 507, 22, 744}), static_cast<float>(draw.pick({60.0, 85.0, 95.0})), 0, 0};
        d.t0 = static_cast<float>(std::round(draw.uniform(-40, -5) * 10) / 10);
        d.tL1 = static_cast<float>(std::round((d.t0 + draw.uniform(5, 10)) * 10) / 10);
        const double factor = draw.uniform(0.6, 1.6);
        for (const Export e : kExports) {
            const std::string what = d.text() + " export " + std::to_string(static_cast<int>(e)) + " VL " +
                                     std::to_string(u.VL) + " X " + std::to_string(u.X);
            const Rated own = rate(e, d, demo::pumpCoil(u), 1000);
            if (!own.ok) {
                ++refusals[own.status];
                continue;
            }
            ++rated;
            const auto request = static_cast<float>(factor * own.out.Qo);
            for (const double start : {0.1, 1.0, 10.0}) {
                PlkEingabe in = demo::pumpCoil(u);
                const Rated r = rate(e, d, in, static_cast<float>(start * request));
                ASSERT_TRUE(r.ok) << what << " start " << start * request << " status " << r.status;
                EXPECT_NEAR(r.out.Qo, own.out.Qo, 0.002 * own.out.Qo) << what << " start " << start * request;
                expectBalanced(d, in, r, what, r.circulation());
            }
        }
    }
    EXPECT_GT(rated, 250);
    for (const auto& [status, count] : refusals)
        EXPECT_EQ(status, rating::kStatusRefrigerantDropAtEvaporatingPressure) << count << " refused";
}

// Calls that answered with their start, each rated from starts 6 000 times apart and from a
// tenth, one and ten times their answer:
// - R404A on the demo cooler (31 500 m³/h, 18 circuits) gave 0.56 kW from a start of 0.5 kW and
//   2.6 kW from 30 kW. Its balance lies at 2.15 kW: the refrigerant coefficient, proportional to
//   the circulated flow, equals the air side's there.
// - R507 boiling in a small catalogue coil (2 260 m³/h, 8 circuits) gave 0.536 kW from starts
//   below 1 kW and 1.135 kW from larger ones. Nucleate boiling sets in between the two and
//   lifts the coefficient fourfold, so the duty balances twice; the smaller is reported.
// - R507 boiling in another (5 328 m³/h, 6 circuits) gave 4.07 or 4.31 kW by start: a point of
//   the tube changes its flow pattern between the two, and the coefficient jumps by a quarter.
// - R22 on a catalogue cooler of 3 circuits, whose circuits would lose twice the evaporating
//   pressure at the balance, ended as capacity not settled (130) instead of naming the circuits'
//   pressure drop (149).
TEST(PumpRatingStart, TheAnswerDoesNotFollowTheStart) {
    PlkEingabe demo18 = demo::pumpAirCooler();
    demo18.x = 18;
    const PlkEingabe smallCoil = demo::pumpCoil({4.36, 7.0f, 2, 102525, 3, 8, 450, 2260, 8});
    const PlkEingabe patternCoil = demo::pumpCoil({10.86, 7.0f, 1, 102525, 4, 12, 1120, 5328, 6});
    PlkEingabe fewCircuits = demo::pumpCoil({171.63, 7.0f, 1, 153838, 6, 18, 3600, 38640, 3});
    fewCircuits.TMat = 2;
    const struct {
        const char* what;
        Export e;
        Duty d;
        PlkEingabe in;
        float balance;   // kW, when rated
        int16_t refused; // the status of a refusal, else 0
    } cases[] = {
        {"circulation proportional to the capacity",
         Export::Plkqrh,
         {4041, 63, -39.6f, -43.8f},
         demo18,
         2.15f,
         0},
        {"nucleate boiling setting in", Export::FlowBoiling, {507, 68, -11.2f, -19.3f}, smallCoil, 0.536f, 0},
        {"a flow pattern changing", Export::FlowBoiling, {507, 94, -8.1f, -16.4f}, patternCoil, 4.07f, 0},
        {"circuits losing twice the evaporating pressure",
         Export::Plkqrh,
         {22, 95, -34.4f, -43.0f},
         fewCircuits,
         0,
         rating::kStatusRefrigerantDropAtEvaporatingPressure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rated reference = rate(c.e, c.d, c.in, 30);
        const float balance = c.refused != 0 ? 10.0f : c.balance;
        for (const float start :
             {0.05f, 0.5f, 1.0f, 2.0f, 2.5f, 3.0f, 30.0f, 300.0f, 0.1f * balance, balance, 10 * balance}) {
            PlkEingabe in = c.in;
            const Rated r = rate(c.e, c.d, in, start);
            if (c.refused != 0) {
                EXPECT_FALSE(r.ok) << start;
                EXPECT_EQ(r.status, c.refused) << start;
                continue;
            }
            ASSERT_TRUE(reference.ok) << reference.status;
            EXPECT_NEAR(reference.out.Qo, c.balance, 0.01 * c.balance);
            ASSERT_TRUE(r.ok) << start << ": " << r.status;
            EXPECT_NEAR(r.out.Qo, reference.out.Qo, 0.002 * reference.out.Qo) << start;
            expectBalanced(c.d, in, r, "start " + std::to_string(start));
            if (c.e != Export::Plkqrh) continue;
            const Rated viaRecord = rate(Export::Circulation, c.d, c.in, start);
            ASSERT_TRUE(viaRecord.ok) << start;
            expectBalanced(c.d, c.in, viaRecord, "record, start " + std::to_string(start),
                           viaRecord.circulation());
        }
    }
}

// R22 at −49.1 °C (0.676 bar) on the demo cooler with 45 000 m³/h: with few circuits the
// refrigerant would lose more than its evaporating pressure and is refused, whatever limit the
// caller sets; with more circuits it is rated with a drop below that pressure. Both sides are
// met, and the refusal does not come back once a circuit count is rated.
TEST(PumpRatingStart, CircuitsThatLoseTheEvaporatingPressureAreRefused) {
    const Duty d{22, 76, -38.1f, -49.1f};
    PlkRefrigerantRecord record{};
    int16_t status = -1;
    ASSERT_TRUE(RPPPLK(22, 0, d.t0, d.t0, 0, &record, &status));
    const double p0 = record.p;
    for (const int16_t rows : {4, 6, 8}) {
        int refused = 0, ratedCount = 0;
        for (const float X : {6.f, 9.f, 12.f, 18.f, 24.f, 36.f, 48.f}) {
            for (const float dpMax : {0.1f, 1.0f, 100.0f}) {
                PlkEingabe in = demo::pumpAirCooler();
                in.LuftStrom = 45000;
                in.RR = rows;
                in.x = X;
                const Rated r = rate(Export::Plkqrh, d, in, 20, dpMax);
                const std::string what = "rows " + std::to_string(rows) + " X " + std::to_string(X);
                if (!r.ok) {
                    EXPECT_EQ(r.status, rating::kStatusRefrigerantDropAtEvaporatingPressure) << what;
                    EXPECT_EQ(ratedCount, 0) << what << ": refused after a smaller circuit count was rated";
                    ++refused;
                    continue;
                }
                ++ratedCount;
                EXPECT_LT(byValue(r.out.DpR), p0) << what;
                EXPECT_LT(byValue(r.out.tC1), d.tL1) << what;
                // The user's limit still marks a drop above it, the rating stands.
                EXPECT_EQ(r.status,
                          r.out.DpR > dpMax ? rating::kStatusPressureDropTooHigh : rating::kStatusOk)
                    << what;
            }
        }
        EXPECT_GT(refused, 0) << rows << " rows";
        EXPECT_GT(ratedCount, 0) << rows << " rows";
    }
}

} // namespace
