#include "rating/velgoslk/SlkRating.h"

#include "rating/common/AirSide.h"
#include "rating/common/AirState.h"
#include "rating/common/CapacitySearch.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/NumericGuards.h"
#include "rating/common/PedClassification.h"
#include "rating/common/RootSearch.h"
#include "rating/common/SiteAltitude.h"
#include "rating/common/TubeSide.h"
#include "rating/common/WarningBatch.h"

#include "HumidAir.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velgoslk {
namespace {

using namespace rating;

constexpr float kOutletMargin = 0.4f;     // the air never leaves colder than the brine plus this
constexpr float kMaxVelocity = 1.8f;      // m/s of brine in one circuit
constexpr float kMinStepVelocity = 0.15f; // below it more circuits would not help
constexpr float kDesignPressure = 16.0f;  // bar, for the pressure-equipment classification
// The brine-outlet search: relative balance, the bracket width (K) below which it holds a jump,
// and its evaluations.
constexpr double kOutletBalance = 0.00025;
constexpr double kOutletPosition = 1e-5;
constexpr int kOutletEvaluations = 100;

enum class Variant { BrineLibrary, GivenProperties };

// The coil's working quantities, formed once per call.
struct Coil {
    TubePattern pattern;
    float innerSurfaceFactor = 1.0f;
    double AAI = 0;
    double A = 0;
    double F = 0; // inverse flow section, h/(m² s) so that F·VC is m/s
    float wL = 0;
    uint32_t Li = 0;
    uint32_t VL = 0;
    int16_t level = 0;
};

// What the rounds carry from one to the next.
struct Rounds {
    // The dry air-side coefficient: the same in every round, found in the first.
    bool dryKnown = false;
    bool dryFound = false;
    double alphaDry = 0;
    float Q = 0;
    double xi = 1, xiMin = 1;
    double h1 = 0, x1 = 0, h2 = 0, x2 = 0;
    double alphaI = 0, alphaO = 0, k = 0, dtm = 0, Re = 0, rhoM = 0;
    float phi2 = 0, tL2 = 0, tRef = 0, wC = 0;
    int16_t Equat = kEquatNone;
};

Coil prepareCoil(const SlkEingabe& in, int16_t level, bool grooved) {
    Coil c;
    c.level = level;
    c.Li = static_cast<uint32_t>(in.Li);
    c.VL = static_cast<uint32_t>(in.VL);
    TubePatternConstants(in.Rohrsys, c.pattern);
    if (grooved) {
        GroovedTube tube;
        InnerGroovedTubeData(c.pattern.tubeOd, tube);
        c.pattern.collarOd = tube.collarOd;
        c.pattern.innerDia = tube.innerDia;
        c.pattern.wall = tube.wall;
        c.innerSurfaceFactor = tube.innerSurfaceFactor;
    }
    const TubePattern& p = c.pattern;
    c.AAI = TubeOuterSurface(p.finFactor, p.collarOd, p.innerDia, p.extraHole, in.la_tat,
                             c.innerSurfaceFactor, p.rowPitch, p.facePitch)
                .areaRatio;
    c.A = in.Flaeche;
    if (c.A <= 0)
        c.A = FinSurface(p.finFactor, p.collarOd, p.extraHole, in.la_tat, c.Li, in.Pakete, in.RL, in.RR,
                         p.rowPitch, p.facePitch);
    const double di = 0.001 * p.innerDia;
    c.F = 1 / (di * di * 2827.4333886);
    const auto tubes = static_cast<uint32_t>(in.RL * in.Pakete) * c.Li;
    c.wL = static_cast<float>(c.VL) /
           (static_cast<float>(tubes) * p.facePitch * static_cast<float>(1e-6) * 3600.0f);
    return c;
}

// A circuit needs at least one tube.
bool moreCircuitsThanTubes(const SlkEingabe& in, float X) {
    return static_cast<float>(in.Pakete) * in.RL * in.RR < X;
}

enum class Floor { AtOrBelowInlet, BelowInletPlusMargin };

// One round of the coil at capacity r.Q and brine velocity r.wC: the coefficients, the air
// outlet state, the overall coefficient and the mean temperature difference; gives the new
// capacity. False (status set) when the air outlet state cannot be found.
bool coilRound(const SlkDuty& d, const InletAir& inlet, float tC2, const BrinePropertyRecord& b,
               const Coil& c, const SlkEingabe& in, const AlphaInside& inside, Variant v, Floor floor,
               Rounds& r, float& Qnew, int16_t& status, WarningBatch& w) {
    const TubePattern& p = c.pattern;
    r.Re = ReynoldsNumber(p.innerDia, b.Ny, r.wC);
    inside.select(r.Re, &r.Equat, &r.alphaI);
    if (!r.dryKnown) {
        r.dryFound = AlphaOutside(in.Rohrsys, in.la_tat, in.RR, c.wL, r.alphaDry, w);
        r.dryKnown = true;
    }
    const double alphaDry = r.alphaDry;
    r.alphaO = alphaDry;
    if (v == Variant::GivenProperties) {
        if (!WetCoilOutletState(r.alphaI, alphaDry, &r.alphaO, &r.xi, c.level, &r.h2, &r.k, in.la_tat, d.phi1,
                                &r.phi2, r.Q, &r.rhoM, in.Rohrsys, d.tC1, &r.tRef, d.tL1, &r.tL2, in.TubeType,
                                c.VL, &r.x2)) {
            status = kStatusAirOutletNotSettled;
            return false;
        }
        r.dtm = LogMeanTempDiff(HeatFlow::AirToCoolant, d.tC1, tC2, d.tL1, r.tL2);
    } else {
        if (d.tL1 >= -20 && r.xiMin != 1) {
            r.xi = r.xiMin;
            AlphaOutsideIter(inlet, c.AAI, alphaDry, r.alphaI, &r.alphaO, &r.xi, r.xiMin, &r.h1, r.Q, d.tC1,
                             c.VL, &r.x1);
        } else {
            r.xi = 1;
        }
        if (!OutletTempIteration(inlet, r.xi, r.h1, &r.h2, &r.phi2, r.Q, &r.tL2, c.VL, r.x1, &r.x2)) {
            status = kStatusAirOutletNotSettled;
            return false;
        }
        const float lowest = d.tC1 + kOutletMargin;
        if (floor == Floor::AtOrBelowInlet ? r.tL2 <= d.tC1 : r.tL2 < lowest) r.tL2 = lowest;
        r.k = KWertSum(c.AAI, r.alphaI, r.alphaO);
        r.dtm = LogMeanTempDiff(HeatFlow::AirToCoolant, d.tC1, tC2, d.tL1, r.tL2);
        const double surface = InterpolateLinear(r.alphaO, r.k, d.tC1, d.tL1);
        // A frosting surface gets no wet enhancement. (Without a dry coefficient k stays; its
        // warning is held already.)
        const double frosting = FrostingShare(d.tC1, surface);
        if (frosting > 0 && r.dryFound)
            r.k = FrostedKWert(r.k, KWertSum(c.AAI, r.alphaI, alphaDry), frosting);
    }
    Qnew = static_cast<float>(r.k * r.dtm * c.A * 0.001);
    return true;
}

// The capacity (kW) from which the tube side leaves laminar flow, given the Reynolds number of
// 1 kW: where the transition or turbulent form first exceeds the laminar one. From there the
// coefficient rises faster than the flow, so the coil's answer can rise faster than the capacity
// assumed and the duty can balance more than once. `takeover`: TurbulentTakeover of the brine.
// Where the handover is formed for it, the tube side keeps it (AlphaInside::knowLimits), so that
// the ratings form only the correlation they take.
SteepBand steepBand(AlphaInside& inside, double takeover, double reynoldsPerKw) {
    constexpr double kLaminar = 900;
    if (!(reynoldsPerKw > 0) || !std::isfinite(reynoldsPerKw)) return {};
    if (std::max(inside.transition(kLaminar), inside.turbulent(kLaminar)) > inside.laminar(kLaminar))
        return {kLaminar / reynoldsPerKw};
    const double handover = inside.knowLimits(takeover);
    return handover > 0 ? SteepBand{handover / reynoldsPerKw} : SteepBand{};
}

// Where a bound of what the coil passes lies this share above the capacity assumed, the coil
// passes more than assumed, clear of rounding.
constexpr double kBoundMargin = 1.02;

// A bound from below of what the coil (brine library, its properties at the mean temperature)
// passes at any capacity assumed in [low, high] (kW), wherever it has a rating there: coilRound
// without the air side's iterations. The tube side no stronger than at `low` (each of its forms
// rises with the flow); the dry air-side coefficient (a wet surface raises it, frost blends
// towards it); the air outlet of all of `high` sensible (the sensible share ξ is at most 1, and
// the floor at the brine inlet only raises the outlet). The overall coefficient and the mean
// difference rise with each of them.
struct CoilBound {
    const SlkDuty& d;
    const InletAir& inlet;
    const BrinePropertyRecord& b;
    const Coil& c;
    const AlphaInside& inside;
    const Rounds& start;
    float X;

    /// The overall coefficient times the surface (kW/K) no range from `low` up falls below; 0
    /// without the dry coefficient.
    double kAFrom(double low) const {
        if (!start.dryKnown || !start.dryFound || !(start.alphaDry > 0)) return 0;
        const float dt = d.tC2 - d.tC1;
        const auto weakest = static_cast<float>(low);
        const auto wC = static_cast<float>(weakest / (dt * b.Cp * b.Rho) * 3600 * c.F / X);
        int16_t equat = kEquatNone;
        double alphaI = 0;
        inside.select(ReynoldsNumber(c.pattern.innerDia, b.Ny, wC), &equat, &alphaI);
        const double kA = KWertSum(c.AAI, alphaI, start.alphaDry) * c.A * 0.001;
        return std::isfinite(kA) && kA > 0 ? kA : 0;
    }
    /// What the coil passes at least anywhere in a range up to `high` with kAFrom of its lower end.
    double passes(double kA, double high) const {
        const auto coldest =
            static_cast<float>(CoolingAir(inlet, static_cast<float>(high), c.VL).outletTempEstimate(1.0));
        if (!(kA > 0) || !(coldest > d.tC1 + kOutletMargin)) return 0;
        const double least = kA * LogMeanTempDiff(HeatFlow::AirToCoolant, d.tC1, d.tC2, d.tL1, coldest);
        return std::isfinite(least) ? least : 0;
    }
    /// Whether the coil passes more than assumed at q wherever it has a rating there.
    bool passesMoreAt(double q) const { return passes(kAFrom(q), q) > kBoundMargin * q; }

    /// The overall coefficient times the surface (kW/K) no capacity up to `high` rises above; NaN
    /// without one. The tube side at `high` (the largest of its forms, each rising with the flow);
    /// the air side at its largest wet enhancement (the wet-coil iteration starts each round at a
    /// sensible share of at least ξ_min and enhances by max(ξ, 0.4)^-0.7; frost blends towards
    /// the dry coefficient). The overall coefficient rises with each of them.
    double kAUpTo(double high) const {
        const double xiMin = start.xiMin;
        if (!start.dryKnown || !start.dryFound || !(start.alphaDry > 0) || !(xiMin > 0 && xiMin <= 1))
            return std::numeric_limits<double>::quiet_NaN();
        const float dt = d.tC2 - d.tC1;
        const auto wC = static_cast<float>(static_cast<float>(high) / (dt * b.Cp * b.Rho) * 3600 * c.F / X);
        int16_t equat = kEquatNone;
        double alphaI = 0;
        inside.select(ReynoldsNumber(c.pattern.innerDia, b.Ny, wC), &equat, &alphaI);
        const bool wet = d.tL1 >= -20 && xiMin != 1;
        const double alphaO = start.alphaDry * (wet ? std::pow(std::max(xiMin, 0.4), -0.7) : 1.0);
        return KWertSum(c.AAI, alphaI, alphaO) * c.A * 0.001;
    }
    /// The capacity above which the coil passes less than assumed wherever it has a rating, so
    /// that every balance lies below it: ranges laid from `most` down, each from the bound at its
    /// upper end, four at most and until `enough` says so; `most` where the first does not carry.
    /// The air leaves no warmer than it enters (its mean temperature above absolute zero at the
    /// range's top with all of it sensible, the sensible share being at most 1) or than the floor
    /// above the brine inlet, and the mean difference rises with the air outlet.
    template <class Enough> double balanceCeiling(double most, Enough&& enough) const {
        const float warmest = std::max(d.tL1, d.tC1 + kOutletMargin);
        const double dtm = LogMeanTempDiff(HeatFlow::AirToCoolant, d.tC1, d.tC2, d.tL1, warmest);
        double ceiling = most;
        for (int range = 0; range < 4; ++range) {
            if (!(CoolingAir(inlet, static_cast<float>(ceiling), c.VL).rhoMean(1.0) > 0)) break;
            const double low = kBoundMargin * kAUpTo(ceiling) * dtm;
            if (!(low < ceiling)) break;
            const bool settled = low > 0.98 * ceiling;
            ceiling = low;
            if (settled || enough(ceiling)) break;
        }
        return ceiling;
    }

    /// The capacity up to which the coil passes more than assumed wherever it has a rating, so
    /// that every balance lies above it: ranges laid from `least` up, each as wide as the bound
    /// carries (tried three times, a fifth narrower each time), three at most and until `enough`
    /// says so. 0 where the first range does not carry.
    template <class Enough> double balanceFloor(double least, double most, Enough&& enough) const {
        double floor = least;
        for (int range = 0; range < 3; ++range) {
            const double kA = kAFrom(floor);
            double high = passes(kA, floor) / kBoundMargin;
            bool carries = false;
            for (int attempt = 0; attempt < 3 && high > floor; ++attempt, high = floor + 0.8 * (high - floor))
                if (passes(kA, high) > kBoundMargin * high) {
                    carries = true;
                    break;
                }
            if (!carries) break;
            floor = std::min(high, most);
            if (floor >= most || enough(floor)) break;
        }
        return floor > least ? floor : 0;
    }
};

// The water content the air leaves with: from its outlet enthalpy and temperature, the inlet's
// on a dry coil, and never above the inlet's (a cooler adds no water to the air).
double outletWaterContent(const Rounds& r) {
    if (r.xi == 1) return r.x1;
    return CoolerOutletWaterContent(r.x1, humidair::HumidXd2(r.h2, r.tL2));
}

// The permitted circuit counts of the coil, as a zeroed buffer of 16 entries.
std::array<int16_t, CircuitList::kCapacity> circuitBuffer(const SlkEingabe& in) {
    std::array<int16_t, CircuitList::kCapacity> buffer{};
    auto copy = [&buffer](const CircuitList& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            buffer[i] = list.entries()[i];
    };
    if (in.Pakete == 1 && in.Rohrsys == 155050) {
        copy(CircuitList155050(in.RL, in.RR));
        return buffer;
    }
    // A two-pack coil has a list of its own: no count of the general rule may follow it, or the
    // circuit choice would step past its end (a 6 x 4 coil from 24 on to 32 and 48).
    if (in.Pakete == 2) {
        copy(CircuitListTwoPacks(in.RL, in.RR));
        return buffer;
    }
    if (in.Rohrsys == 123338)
        copy(CircuitList123338(in.RL, in.RR));
    else if (in.Rohrsys != 155050)
        copy(CircuitCount(in.Pakete, in.RL, in.RR));
    return buffer;
}

int indexOf(const std::array<int16_t, CircuitList::kCapacity>& buffer, float X) {
    int32_t whole = 0;
    if (!truncateTo(X, whole)) return -1;
    for (std::size_t i = 0; i < buffer.size(); ++i)
        if (buffer[i] == whole) return static_cast<int>(i);
    return -1;
}

// The closing of every rating: pipe size, condensed water, classification, and the record.
bool close(const SlkDuty& d, const InletAir& inlet, const BrinePropertyRecord& b, const Coil& c,
           const Rounds& r, float Q, double VC, float X, float tC2, double K, double Dps, double DpL,
           double LRX, int16_t& status, SlkEingabe& in, SlkAusgabe& out) {
    const auto Din = static_cast<float>(PipeDiameterForFlow(VC));
    const double rhoM = CoolingAir(inlet, Q, c.VL).rhoMean(r.xi);
    const double MassW = (r.x1 - r.x2) * c.VL * rhoM;
    const double MassC = b.Rho * VC / 3600;
    uint8_t piping = 1;
    int16_t pedClass = 0;
    int16_t pedError = 0;
    PedClassify(b.Type, 0, kPedBrinePiping, Din, kDesignPressure, 0, 0, &piping, &pedClass, &pedError);

    // Inputs with no physical rating (no air flow, no temperature difference, no circuits) end
    // here rather than in a record of infinities.
    if (!(allFinite(Q, VC, K, Dps, DpL, LRX, r.alphaI, r.alphaO, r.dtm, r.xi, r.h2, r.x2, r.tL2, r.wC, r.Re,
                    MassW, Din, r.phi2) &&
          Q > 0)) {
        status = kStatusNoFiniteRating;
        return false;
    }
    if (in.Flaeche <= 0) in.Flaeche = c.A;

    out.AAI = c.AAI;
    out.AlphaI = r.alphaI;
    out.AlphaS = r.alphaO;
    out.Dps = Dps;
    out.DpL = DpL;
    out.DTM = r.dtm;
    out.FG = r.xi;
    out.HL1 = r.h1;
    out.HL2 = r.h2;
    out.K = K;
    out.MassC = MassC;
    out.MassW = MassW;
    out.Re = r.Re;
    out.VC = VC;
    out.XL1 = r.x1;
    out.XL2 = r.x2;
    out.Equat = r.Equat;
    out.Fgrp = PedFluidGroup(b.Type);
    out.LpA = 0;
    out.PED_Class = pedClass;
    out.PED_Error = pedError;
    out.Piping = piping;
    out.Din = Din;
    out.LRX = static_cast<float>(LRX);
    out.Phi2 = r.phi2;
    out.Qo = Q;
    out.tC1 = d.tC1;
    out.tC2 = tC2;
    out.tL1 = d.tL1;
    out.tL2 = r.tL2;
    out.wC = r.wC;
    out.wL = c.wL;
    out.Xopt = X;
    return true;
}

// The brine side with X circuits over the capacities [low, high] (kW), as the rating forms it at
// a capacity: the velocity, and whether the pressure drop over the range lies above or below a
// limit (TubeDropSide).
struct BrineSideRange {
    const Coil& c;
    const BrinePropertyRecord& b;
    float dt, X;
    TubeDropSide drop;

    BrineSideRange(const Coil& coil, const BrinePropertyRecord& brine, const SlkEingabe& in, float dt,
                   float X)
        : c(coil), b(brine), dt(dt), X(X), drop(coil.pattern.innerDia, coil.Li, coil.pattern.bendAllowance,
                                                brine.Ny, in.Pakete, brine.Rho, in.RL, in.RR, in.TMat, X) {}

    float velocity(double q) const {
        const double VC = static_cast<float>(q) / (dt * b.Cp * b.Rho) * 3600;
        return static_cast<float>(c.F * VC / X);
    }
    /// Whether the drop at velocity w lies above `limit` (`above`) or below it.
    bool dropBeyondAt(float w, bool above, double limit) const { return drop.beyondAt(w, above, limit); }
    /// The smallest capacity above q (kW) at which the friction factor changes its form; +inf
    /// where none does.
    double firstStepAbove(double q) const {
        const float from = velocity(q);
        double step = std::numeric_limits<double>::infinity();
        for (const double Re : kFrictionFormSteps) {
            const double w = drop.stepVelocity(Re);
            if (w > from) step = std::min(step, q * w / from);
        }
        return step;
    }
    /// Whether the drop over the capacities [low, high] lies above `limit` (`above`) or below it.
    bool dropBeyond(double low, double high, bool above, double limit) const {
        return drop.beyond(velocity(low), velocity(high), above, limit);
    }
};

// SLKQRH and SLKQRH2 from their brine properties on.
bool rateFixedTemperatures(const SlkDuty& d, int16_t level, const BrinePropertyRecord& b, Variant v,
                           int16_t& status, SlkEingabe& in, SlkAusgabe& out) {
    WarningBatch warnings;
    const Coil c = prepareCoil(in, level, v == Variant::GivenProperties && in.TubeType != 1);
    const TubePattern& p = c.pattern;
    Rounds r;
    const InletAir inlet(level, d.phi1, d.tL1);
    if (!VLMinLK(inlet, &r.xiMin, &r.h1, d.tC1, &r.x1, warnings)) status = kStatusNoWetCoilStart;
    // The brine must warm and leave colder than the air enters: a duty whose temperatures
    // cross has no mean temperature difference, whatever the air outlet. Air no warmer than the
    // brine inlet keeps its own status.
    if (!(d.tC2 > d.tC1 && d.tL1 > d.tC2)) {
        if (status != kStatusNoWetCoilStart) status = kStatusNoFiniteRating;
        return false;
    }

    // No capacity can exceed the heat of the air cooled to the brine inlet and dried to its
    // saturation there.
    const double most = 2.0 * c.VL * 1.2 * 1.006 / 3600.0 * (d.tL1 - d.tC1) /
                        (r.xiMin > 0.05 && r.xiMin <= 1 ? r.xiMin : 0.05);
    if (v == Variant::GivenProperties) r.xiMin = 1;
    Rounds start = r;
    const float dt = d.tC2 - d.tC1;
    r.Q = static_cast<int16_t>(d.calMode) == 1 ? static_cast<float>(dt * b.Cp * b.Rho * d.VC / 3600) : d.Q;
    // The capacity or flow given is where the search starts; one that is no number is no duty,
    // and without air, circuits or surface there is no capacity to search for.
    if (!std::isfinite(r.Q) || c.VL == 0 || !(in.X > 0) || !(c.A > 0)) {
        status = kStatusNoFiniteRating;
        return false;
    }
    if (moreCircuitsThanTubes(in, in.X)) {
        status = kStatusMoreCircuitsThanTubes;
        return false;
    }
    // Every circuit count's search starts from the duty's own capacity, so that a count's answer
    // is the same whichever counts were searched before it, or whether it was searched first.
    const float startQ = r.Q;
    float X = in.X;
    auto* xOpt = reinterpret_cast<uint8_t*>(&in.XOpt); // only the first byte counts
    int changes = 0;
    bool changeLimit = false;
    auto countChange = [&] {
        if (++changes >= 2) changeLimit = true;
    };

    const double least = most * 1e-6;
    // The dry air-side coefficient, the same in every round: found before them (the search rates
    // at least once over a range that has capacities), for the bound at the band's lower end too.
    if (v == Variant::BrineLibrary && most > 0 && std::isfinite(most)) {
        start.dryFound = AlphaOutside(in.Rohrsys, in.la_tat, in.RR, c.wL, start.alphaDry, warnings);
        start.dryKnown = true;
    }
    const double takeover = TurbulentTakeover(b.Prandtl);
    // The tube side's terms of the brine, the same for every circuit count.
    const AlphaInside brineInside(p.innerDia, b.Lambda, static_cast<int32_t>(c.Li), b.Prandtl, in.RL, in.RR,
                                  in.X);
    const auto list = circuitBuffer(in);
    for (int restart = 0;; ++restart) {
        if (restart > kCircuitChanges) {
            status = kStatusCapacityNotSettled;
            return false;
        }
        AlphaInside inside = brineInside.withCircuits(static_cast<int32_t>(c.Li), in.RL, in.RR, X);
        // The coil at an assumed capacity: the brine flow that carries it sets the tube side, the
        // air that gives it the outlet; each evaluation starts from the same state.
        Rounds last;
        // The last rounds rated: the capacity found is one of them as a rule.
        std::array<Rounds, 4> recent{};
        std::size_t recentNext = 0;
        int16_t failure = kStatusOk;
        // With the properties given, the wet-coil state starts from the sensible share of the round
        // before: it settles in fewer steps, to the same state within its tolerance.
        double warmXi = start.xi;
        const auto surplus = [&](double q) {
            last = start;
            if (v == Variant::GivenProperties) last.xi = warmXi;
            last.Q = static_cast<float>(q);
            last.wC = static_cast<float>(last.Q / (dt * b.Cp * b.Rho) * 3600 * c.F / X);
            float Qnew = 0;
            if (!coilRound(d, inlet, d.tC2, b, c, in, inside, v, Floor::AtOrBelowInlet, last, Qnew, failure,
                           warnings))
                return std::numeric_limits<double>::quiet_NaN();
            // The dry coefficient is the same for every capacity: found once.
            start.dryKnown = last.dryKnown;
            start.dryFound = last.dryFound;
            start.alphaDry = last.alphaDry;
            recent[recentNext++ % recent.size()] = last;
            if (std::isfinite(last.xi) && last.xi > 0) warmXi = last.xi;
            return static_cast<double>(Qnew) - last.Q;
        };
        // While the count may change, the search ends as soon as its bracket decides the change:
        // the capacity is needed then only for the pressure drop and the velocity it gives.
        const int at = indexOf(list, X);
        const bool raisable = at >= 0 && at + 1 < static_cast<int>(list.size()) && list[at + 1] != 0;
        enum class Change { None, Raise, Lower } change = Change::None;
        const BrineSideRange brineSide(c, b, in, dt, X);
        const auto decides = [&](double low, double high) {
            if (*xOpt == 0) return false;
            const float wCLeast = brineSide.velocity(low), wCMost = brineSide.velocity(high);
            // Where the velocity is over its limit the count is raised whatever the drop: the drop
            // decides only up to that velocity.
            if (raisable && wCLeast >= kMinStepVelocity &&
                (wCLeast > kMaxVelocity ||
                 brineSide.drop.beyond(wCLeast, std::min(wCMost, kMaxVelocity), true, d.dpCMax))) {
                change = Change::Raise;
                return true;
            }
            if (!changeLimit && X > 1 && wCMost <= kMaxVelocity &&
                brineSide.dropBeyond(low, high, false, d.dpCMax / 3)) {
                change = Change::Lower;
                return true;
            }
            return false;
        };
        // While the count may change, one that the brine's limits decide over every capacity
        // between the floor and the ceiling of its balances is left without a rating. The floor is
        // laid only where the start capacity would raise the count (a raise is all it can decide,
        // and it costs about a rating), range by range until one would raise it. The ceiling (a few tube-side
        // coefficients) is laid where the floor's raise would look at the pressure drop over a friction step
        // (not where the velocity at that step raises it), down to the first step above the floor, or where
        // the start capacity would lower the count, down to a capacity that would lower it too.
        const CoilBound bound{d, inlet, b, c, inside, start, X};
        const auto raisesAt = [&](double q) {
            const float w = brineSide.velocity(q);
            return w >= kMinStepVelocity && (w > kMaxVelocity || brineSide.dropBeyondAt(w, true, d.dpCMax));
        };
        const double floor = v == Variant::BrineLibrary && *xOpt != 0 && raisable && raisesAt(startQ)
                                 ? bound.balanceFloor(least, most, raisesAt)
                                 : 0;
        const auto lowersAt = [&](double q) {
            const float w = brineSide.velocity(q);
            return w <= kMaxVelocity && brineSide.dropBeyondAt(w, false, d.dpCMax / 3);
        };
        const double stepAboveFloor = floor > 0 ? brineSide.firstStepAbove(floor) : most;
        double ceiling = most;
        if (floor > 0 && stepAboveFloor < most && !(brineSide.velocity(stepAboveFloor) > kMaxVelocity))
            ceiling = bound.balanceCeiling(most, [&](double q) { return q < stepAboveFloor; });
        else if (v == Variant::BrineLibrary && *xOpt != 0 && !changeLimit && X > 1 && lowersAt(startQ))
            ceiling = bound.balanceCeiling(most, lowersAt);
        if ((floor > 0 || ceiling < most) && decides(floor > 0 ? floor : least, ceiling)) {
            if (change == Change::Raise)
                X = list[at + 1];
            else if (at > 0)
                X = list[at - 1];
            countChange();
            continue;
        }
        SteepBand steep = steepBand(
            inside, takeover,
            ReynoldsNumber(p.innerDia, b.Ny, static_cast<float>(3600 / (dt * b.Cp * b.Rho) * c.F / X)));
        // Where the bound shows the coil passing more than assumed from the band's lower end up,
        // the search starts where it stops showing it: no balance lies below. Two ranges of the
        // bound (a third moves the start little and costs as much as the second). Laid from the band
        // alone (not from the circuit choice's floor), so that a count's capacity is the same
        // whether it was chosen or given.
        if (v == Variant::BrineLibrary && steep.from > least) {
            const double above =
                bound.balanceFloor(steep.from, most, [ranges = 0](double) mutable { return ++ranges >= 2; });
            steep.passesMore = above > 0 || bound.passesMoreAt(steep.from);
            if (above > steep.from) steep.from = above;
        }
        const CapacityResult found =
            SearchCapacity(surplus, startQ, least, most, kCapacityRounds, steep, decides);
        if (found.end == CapacityEnd::Decided) {
            // As below, where the balance closed.
            if (change == Change::Raise)
                X = list[at + 1];
            else if (at > 0)
                X = list[at - 1];
            countChange();
            continue;
        }
        if (found.end != CapacityEnd::Settled) {
            status = found.end == CapacityEnd::Failed && failure != kStatusOk ? failure
                                                                              : kStatusCapacityNotSettled;
            return false;
        }
        const auto Q = static_cast<float>(found.Q);
        const auto seen =
            std::find_if(recent.begin(), recent.end(), [Q](const Rounds& x) { return x.Q == Q; });
        if (seen != recent.end()) {
            last = *seen;
        } else if (std::isnan(surplus(Q))) {
            status = failure != kStatusOk ? failure : kStatusCapacityNotSettled;
            return false;
        }
        r = last;

        const double VC = r.Q / (dt * b.Cp * b.Rho) * 3600;
        r.wC = static_cast<float>(c.F * VC / X);
        r.Re = ReynoldsNumber(p.innerDia, b.Ny, r.wC);
        const double K = r.Q / r.dtm / c.A * 1000;
        r.x2 = outletWaterContent(r);
        const double LRX = CircuitTubeLength(in.Li, p.bendAllowance, in.Pakete, in.RR, in.RL, X);
        double DpL = 0;
        AirPressureDrop(in.Rohrsys, r.xi, in.la_tat, in.RR, c.wL, DpL, warnings);
        double Dps = 0;
        if (!TubePressureDrop(p.innerDia, c.Li, p.bendAllowance, b.Ny, in.Pakete, b.Rho, in.RL, in.RR,
                              in.TMat, r.wC, X, Dps)) {
            status = kStatusFrictionNotSettled;
            return false;
        }

        // More circuits while the brine side is over its limits, fewer while far below them.
        if (!(Dps <= d.dpCMax && r.wC <= kMaxVelocity)) {
            if (*xOpt != 0 && r.wC >= kMinStepVelocity) {
                if (at < 0 || at + 1 >= static_cast<int>(list.size()) || list[at + 1] == 0) {
                    *xOpt = 0;
                } else {
                    X = list[at + 1];
                    countChange();
                    continue;
                }
            }
            if (*xOpt == 0) {
                if (Dps > d.dpCMax) status = kStatusPressureDropTooHigh;
                if (r.wC > kMaxVelocity) status = kStatusVelocityTooHigh;
            }
        }
        if (!changeLimit && d.dpCMax / 3 > Dps && *xOpt != 0 && X > 1) {
            if (at > 0) X = list[at - 1];
            countChange();
            continue;
        }
        return close(d, inlet, b, c, r, r.Q, VC, X, d.tC2, K, Dps, DpL, LRX, status, in, out);
    }
}

BrinePropertyRecord recordOf(const BrineState& s, int16_t type) {
    BrinePropertyRecord b{};
    b.Cp = s.cp;
    b.Eta = s.eta;
    b.H = s.h;
    b.Lambda = s.lambda;
    b.Ny = s.ny;
    b.Prandtl = s.prandtl;
    b.Rho = s.rho;
    b.Type = type;
    return b;
}

// The altitude in whole metres, and whether the ratings can take the inlet air there.
bool levelOf(const SlkDuty& d, int16_t& out, int16_t& status) {
    if (!truncateTo(d.level, out)) {
        status = SiteAltitudeServed(d.level) ? kStatusNoFiniteRating : kStatusAltitudeOutOfRange;
        return false;
    }
    status = InletAirStatus(out, d.phi1, d.tL1);
    return status == kStatusOk;
}

} // namespace

bool RateSlkqrh(const void* anchor, const SlkDuty& d, int16_t& status, SlkEingabe& in, SlkAusgabe& out) {
    status = kStatusOk;
    BrineLibrary brine(anchor);
    if (!brine.bound(status)) return false;
    int16_t level = 0;
    if (!levelOf(d, level, status)) return false;
    const auto type = static_cast<int16_t>(d.brineType);
    BrineState mean;
    if (!brine.properties(type, d.conc, 1, (d.tC1 + d.tC2) * 0.5f, mean, status)) return false;
    return rateFixedTemperatures(d, level, recordOf(mean, type), Variant::BrineLibrary, status, in, out);
}

bool RateSlkqrh2(const SlkDuty& d, const BrinePropertyRecord& brine, int16_t& status, SlkEingabe& in,
                 SlkAusgabe& out) {
    status = kStatusOk;
    int16_t level = 0;
    if (!levelOf(d, level, status)) return false;
    return rateFixedTemperatures(d, level, brine, Variant::GivenProperties, status, in, out);
}

bool RateSlkqdt1(const void* anchor, const SlkDuty& d, int16_t& status, SlkEingabe& in, SlkAusgabe& out) {
    status = kStatusOk;
    BrineLibrary brine(anchor);
    if (!brine.bound(status)) return false;
    int16_t level = 0;
    if (!levelOf(d, level, status)) return false;
    const auto type = static_cast<int16_t>(d.brineType);
    BrineState inletBrine;
    if (!brine.properties(type, d.conc, 1, d.tC1, inletBrine, status)) return false;

    WarningBatch warnings;
    const int16_t mode = static_cast<int16_t>(d.calMode);
    const Coil c = prepareCoil(in, level, false);
    const TubePattern& p = c.pattern;
    Rounds base;
    const InletAir inlet(level, d.phi1, d.tL1);
    // Air no warmer than the brine inlet leaves the brine no outlet temperature between them.
    if (!VLMinLK(inlet, &base.xiMin, &base.h1, d.tC1, &base.x1, warnings)) {
        status = kStatusNoWetCoilStart;
        return false;
    }
    // The capacity (mode 2) or the brine flow (mode 3) to be met; without one nothing can be.
    const double target = mode == 2 ? d.Q : mode == 3 ? d.VC : 0;
    if (!(target > 0) || !std::isfinite(target)) {
        status = kStatusOutletTempNotSettled;
        return false;
    }
    const float X = in.X;
    if (moreCircuitsThanTubes(in, X)) {
        status = kStatusMoreCircuitsThanTubes;
        return false;
    }
    const float airFloor = d.tC1 + kOutletMargin;

    // The coil with the brine leaving at tC2: the heat the brine takes (Qb, the capacity asked in
    // mode 2, the flow's in mode 3) against the heat the coil passes (Q). The coil passes the
    // most against Qb with the outlet at its lowest: more flow, a larger mean difference.
    struct Evaluation {
        bool valid = false;
        bool airAtFloor = false; // the air could not give Qb without leaving below the floor
        float tC2 = 0;
        BrinePropertyRecord b{};
        Rounds r;
        double Q = 0, Qb = 0, VC = 0;
        double residual() const { return airAtFloor ? Qb : Qb - Q; }
        bool settled() const { return !airAtFloor && std::fabs(Q - Qb) < kOutletBalance * Qb; }
    };
    int16_t failure = kStatusOk;
    auto evaluate = [&](double t) {
        Evaluation e;
        e.tC2 = static_cast<float>(t);
        BrineState atOutlet, mean;
        if (!brine.properties(type, d.conc, 1, e.tC2, atOutlet, failure) ||
            !brine.properties(type, d.conc, 1, (d.tC1 + e.tC2) * 0.5f, mean, failure))
            return e;
        e.b = recordOf(mean, type);
        const double heat = (e.tC2 - d.tC1) * e.b.Cp * e.b.Rho; // kJ/m³
        const double flow = mode == 2 ? target / heat * 3600 : target;
        e.Qb = heat * flow / 3600;
        e.r = base;
        e.r.Q = static_cast<float>(e.Qb);
        e.r.wC = static_cast<float>(flow * c.F / X);
        const AlphaInside inside(p.innerDia, e.b.Lambda, static_cast<int32_t>(c.Li), e.b.Prandtl, in.RL,
                                 in.RR, X);
        float Qnew = 0;
        if (!coilRound(d, inlet, e.tC2, e.b, c, in, inside, Variant::BrineLibrary,
                       Floor::BelowInletPlusMargin, e.r, Qnew, failure, warnings))
            return e;
        // The dry air-side coefficient is the same for every outlet: found once.
        base.dryKnown = e.r.dryKnown;
        base.dryFound = e.r.dryFound;
        base.alphaDry = e.r.alphaDry;
        e.Q = Qnew;
        e.VC = e.Q / heat * 3600;
        e.airAtFloor = e.r.tL2 <= airFloor;
        e.valid = allFinite(e.Q, e.Qb, e.VC) && e.Qb > 0;
        if (!e.valid) failure = kStatusNoFiniteRating;
        return e;
    };

    // The outlet stays kOutletMargin inside the inlets, as every pass of the rating always did.
    const double lowest = static_cast<double>(d.tC1) + kOutletMargin;
    const double highest = static_cast<double>(d.tL1) - kOutletMargin;
    if (!(lowest < highest)) {
        status = kStatusOutletTempNotSettled;
        return false;
    }
    Evaluation at;
    switch (SearchBalance(evaluate, lowest, highest, kOutletPosition, kOutletEvaluations, at)) {
    case BalanceEnd::Settled:
        break;
    case BalanceEnd::Failed:
        status = failure;
        return false;
    case BalanceEnd::ShortAtStrong:
        // Even with the brine leaving just above its inlet the coil passes too little: in mode 2
        // the capacity lies above the largest this coil reaches, in mode 3 the flow is so large
        // that it warms by less than the margin.
        status = mode == 2 ? kStatusCapacityNotSettled : kStatusOutletTempNotSettled;
        return false;
    case BalanceEnd::OverAtWeak:
        // The brine would have to leave closer to the air inlet than the margin: a capacity
        // below the smallest this coil reaches, or a flow too small for it.
        status = kStatusOutletTempNotSettled;
        return false;
    case BalanceEnd::NotSettled:
        // Closed on a jump of the coil's capacity, or next to outlets that have no rating.
        status = failure != kStatusOk ? failure : kStatusOutletTempNotSettled;
        return false;
    }
    Rounds& r = at.r;
    const BrinePropertyRecord& b = at.b;
    const float Q = static_cast<float>(at.Q);
    const double VC = at.VC;
    const float tC2 = at.tC2;

    r.x2 = outletWaterContent(r);
    const double LRX = CircuitTubeLength(in.Li, p.bendAllowance, in.Pakete, in.RR, in.RL, X);
    double DpL = 0;
    AirPressureDrop(in.Rohrsys, r.xi, in.la_tat, in.RR, c.wL, DpL, warnings);
    r.wC = static_cast<float>(VC * c.F / X);
    double Dps = 0;
    if (!TubePressureDrop(p.innerDia, c.Li, p.bendAllowance, b.Ny, in.Pakete, b.Rho, in.RL, in.RR, in.TMat,
                          r.wC, X, Dps)) {
        status = kStatusFrictionNotSettled;
        return false;
    }
    if (Dps > d.dpCMax) status = kStatusOutletTempPressureDropTooHigh;
    if (r.wC > kMaxVelocity) status = kStatusVelocityTooHigh;
    // Re, K and DTM stay those of the last round.
    return close(d, inlet, b, c, r, Q, VC, X, tC2, r.k, Dps, DpL, LRX, status, in, out);
}

bool WetCoilOutletState(double alphaInside, double alphaDry, double* alphaOutside, double* xi, int16_t level,
                        double* h2, double* k, float finSpacing, float phi1, float* phi2, float Q,
                        double* rhoMean, int32_t pattern, float tC1, float* tRef, float tL1, float* tL2,
                        int16_t tubeType, uint32_t airFlow, double* x2) {
    // The inlet's state and density from one saturation pressure; the outlet loop forms it once
    // for each outlet temperature (its next round starts from that temperature).
    const double P = humidair::PambAtLevel(level);
    const double pds1 = PdsC(tL1);
    const HumidPoint inletPoint = HumidPointAt(P, pds1, phi1, tL1);
    const double h1 = inletPoint.h;
    const double x1 = inletPoint.x;
    const double rho1 = RhoHumidAirAt(P, pds1, phi1, tL1);
    *tL2 = static_cast<float>(AirOutletTempEstimate(*xi, level, Q, tL1, airFlow));

    TubePattern p;
    TubePatternConstants(pattern, p);
    float innerSurfaceFactor = 1.0f;
    if (tubeType != 1) {
        GroovedTube tube;
        InnerGroovedTubeData(p.tubeOd, tube);
        p.collarOd = tube.collarOd;
        p.innerDia = tube.innerDia;
        p.wall = tube.wall;
        innerSurfaceFactor = tube.innerSurfaceFactor;
    }
    const double R = AreaRatio(p.finFactor, p.collarOd, p.innerDia, p.extraHole, finSpacing,
                               innerSurfaceFactor, p.rowPitch, p.facePitch);
    *alphaOutside = alphaDry;

    // The surface's reference state at t_ref, and the wet coefficient it gives.
    auto referenceStep = [&] {
        const double xs = humidair::HumidXds(level, *tRef);
        const double xRef = x1 < xs ? x1 : xs;
        const auto phiRef = static_cast<float>(humidair::HumidPhi(level, *tRef, xRef));
        const double hRef = HumidEnthalpyPhi(level, phiRef, *tRef);
        *xi = WetCoilFactor(h1, hRef, x1, xRef);
        *alphaOutside = alphaDry * std::pow(*xi > 0.4 ? *xi : 0.4, -0.7);
        if (tC1 < 2 && *tRef < 0) {
            *alphaOutside = alphaDry;
            *k = KWertSum(R, alphaInside, alphaDry);
        }
    };

    int g = 0;
    int n = 0;
    int corrections = 0;
    float surface = 0;
    double alphaPrevious = *alphaOutside;
    bool atReference = false;
    for (;;) {
        for (;;) {
            if (!atReference) {
                ++g;
                if (++n > kWetCoilRounds) return false;
                alphaPrevious = *alphaOutside;
                *k = KWertSum(R, alphaInside, *alphaOutside);
                surface = static_cast<float>(InterpolateLinear(*alphaOutside, *k, tC1, tL1));
                *tRef = *tL2 < surface && g > 1 ? *tL2 : surface;
            }
            atReference = false;
            referenceStep();
            if (!allFinite(*alphaOutside, *k, *xi)) return false;
            if (std::fabs(alphaPrevious - *alphaOutside) >= 0.001) continue;
            if (g == 200 || n == 5000) continue;
            if (g > 200) {
                g = 1;
                *alphaOutside = (alphaPrevious + *alphaOutside) * 0.5;
                continue;
            }
            break;
        }

        *rhoMean = rho1;
        *tL2 = tL1;
        *phi2 = phi1;
        const double cp1 = CpDryAirK(tL1 + 273.15);
        double pds = pds1; // at pdsAt
        float pdsAt = tL1;
        for (int round = 1;; ++round) {
            if (round > kOutletStateRounds) return false;
            const float previous = *tL2;
            if (!(previous == pdsAt)) pds = PdsC(previous), pdsAt = previous;
            *x2 = WaterContentAt(P, pds, *phi2);
            *tL2 = static_cast<float>(tL1 - Q * 3600.0 * *xi / ((cp1 + 1.852 * *x2) * airFlow * *rhoMean));
            pds = PdsC(*tL2), pdsAt = *tL2;
            *rhoMean = (RhoHumidAirAt(P, pds, *phi2, *tL2) + rho1) * 0.5;
            *h2 = h1 - Q * 3600.0 / (*rhoMean * airFlow);
            *x2 = humidair::HumidXd2(*h2, *tL2);
            *phi2 = static_cast<float>(RelativeHumidityAt(P, pds, *x2));
            if (*phi2 > 100) {
                *phi2 = 100;
                *x2 = WaterContentAt(P, pds, 100);
            }
            if (*phi2 < phi1) *phi2 = phi1;
            if (!allFinite(*tL2, *h2, *x2, *rhoMean)) return false;
            if (std::fabs(previous - *tL2) < 0.001f) break;
        }

        if (*tL2 < surface && corrections < 5) {
            *tRef = *tL2;
            g = 1;
            ++corrections;
            atReference = true;
            continue;
        }
        return true;
    }
}

} // namespace velgoslk
