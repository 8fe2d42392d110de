#include "rating/velgosrk/SrkRating.h"

#include "rating/common/AirSide.h"
#include "rating/common/AirState.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/NumericGuards.h"
#include "rating/common/PedClassification.h"
#include "rating/common/RootSearch.h"
#include "rating/common/TubeSide.h"
#include "rating/common/WarningBatch.h"
#include "rating/velgosrk/DryCoolerRoutines.h"

#include "HumidAir.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace velgosrk {
namespace {

using rating::BrineLibrary;
using rating::BrineState;
using rating::WarningBatch;

constexpr float kMaxVelocity = 1.8f; // m/s
constexpr float kRaiseFromVelocity = 0.15f;
constexpr float kDesignPressure = 16.0f; // bar
constexpr int16_t kGroovedEquat = 3;
// Relative balance of the searches with a bracket: the outlet temperature of SRKQDT1 and the
// capacity with both brine temperatures given.
constexpr double kBalanceTolerance = 0.00025;
// The capacity with both brine temperatures given is closed further, to where the coil's answer
// and the capacity agree within this share: the balance itself, whatever way led to it.
constexpr double kCloseBalance = 1e-6;
constexpr float kOutletMargin = 0.4f;
constexpr double kOutletPositionTolerance = 1e-5; // K: below it the bracket holds a jump
constexpr int kSearchEvaluations = 100;

// An address inside this library: the brine library is looked for next to it.
void libraryAnchor() {}
const void* anchor() {
    return reinterpret_cast<const void*>(&libraryAnchor);
}

// A circuit needs at least one tube of the coil block.
bool moreCircuitsThanTubes(const HeatExchangerSrk& in, float X) {
    return static_cast<float>(in.RR) * in.RL < X;
}

bool readsXOpt(const HeatExchangerSrk& in) {
    return reinterpret_cast<const uint8_t*>(&in.XOpt)[0] != 0;
}
void clearXOpt(HeatExchangerSrk& in) {
    reinterpret_cast<uint8_t*>(&in.XOpt)[0] = 0;
}

// The coil as the iterations see it.
struct Coil {
    rating::TubePattern pattern;
    float collarOd = 0;
    float di = 0;
    float innerSurfaceFactor = 1.0f;
    bool grooved = false;
    double AAI = 0;
    double alphaS = 0;
    double A = 0;
    float wL = 0;
    int16_t LpA = 0;
    double ft = 0; // m³/h in one tube → m/s
};

bool prepareCoil(const HeatExchangerSrk& in, bool grooved, float distance, Coil& coil, int16_t& status,
                 WarningBatch& warnings) {
    if (!rating::TubePatternConstants(in.Rohrsystem, coil.pattern)) {
        status = rating::kStatusTubePatternNotAvailable;
        return false;
    }
    coil.collarOd = coil.pattern.collarOd;
    coil.di = coil.pattern.innerDia;
    coil.grooved = grooved;
    if (grooved) {
        GroovedTubeValues tube;
        GroovedTubeData(tube);
        coil.collarOd = tube.collarOd;
        coil.di = tube.innerDia;
        coil.innerSurfaceFactor = tube.innerSurfaceFactor;
    }
    const rating::TubePattern& p = coil.pattern;
    coil.AAI = rating::TubeOuterSurface(p.finFactor, coil.collarOd, coil.di, p.extraHole, in.LA,
                                        coil.innerSurfaceFactor, p.rowPitch, p.facePitch)
                   .areaRatio;
    coil.LpA = SoundPressureBox(in.DimB, in.DimH, in.DimT, distance, in.LwA);
    coil.wL =
        static_cast<float>(in.VL / (static_cast<double>(in.Pak) * in.RL * in.Li * p.facePitch * 1e-6 * 3600));
    if (!rating::AlphaOutside(in.Rohrsystem, in.LA, in.RR, coil.wL, coil.alphaS, warnings)) {
        status = rating::kStatusTubePatternNotAvailable;
        return false;
    }
    coil.A = in.A;
    if (coil.A <= 0)
        coil.A =
            rating::FinSurface(p.finFactor, coil.collarOd, p.extraHole, in.LA, static_cast<uint32_t>(in.Li),
                               in.Pak, in.RL, in.RR, p.rowPitch, p.facePitch);
    coil.ft = 1 / (rating::TubeCrossSection(coil.di) * 3600);
    return true;
}

// The brine side of one evaluation.
struct TubeFlow {
    float w = 0;
    double Re = 0;
    int16_t Equat = rating::kEquatNone;
    double alphaI = 0;
};

TubeFlow tubeFlow(const Coil& coil, const BrineState& brine, const HeatExchangerSrk& in, double V, float X) {
    TubeFlow f;
    f.w = static_cast<float>(coil.ft * V / X);
    f.Re = rating::ReynoldsNumber(coil.di, brine.ny, f.w);
    if (coil.grooved && f.Re > kGroovedFrictionFromRe) {
        f.alphaI = AlphaInsideGrooved(13.25f, 0.4f, brine.lambda, brine.ny, brine.prandtl, V, X);
        f.Equat = kGroovedEquat;
    } else {
        rating::AlphaInsideSelect(coil.di, brine.lambda, in.Li, brine.prandtl, f.Re, in.RL, in.RR, X,
                                  &f.Equat, &f.alphaI);
    }
    return f;
}

bool brinePressureDrop(const Coil& coil, const BrineState& brine, const HeatExchangerSrk& in, double V,
                       float w, float X, double& Dps, int16_t& status, WarningBatch& warnings) {
    const bool found =
        coil.grooved
            ? _Dp1PhCuprofinG(13.25f, 0.4f, in.Li, coil.pattern.bendAllowance, brine.ny, in.Pak, brine.rho,
                              in.RL, in.RR, in.TMat, V, X, Dps, warnings)
            : rating::TubePressureDrop(coil.di, static_cast<uint32_t>(in.Li), coil.pattern.bendAllowance,
                                       brine.ny, in.Pak, brine.rho, in.RL, in.RR, in.TMat, w, X, Dps);
    if (!found) status = rating::kStatusFrictionNotSettled;
    return found;
}

// Raises X to the next selectable count; clears XOpt when none is left.
void raiseCircuits(const CircuitBuffer& list, float& X, HeatExchangerSrk& in) {
    int32_t Xi = 0;
    rating::truncateTo(X, Xi);
    const float before = X;
    for (std::size_t i = 0; i + 1 < list.size() && list[i] != 0; ++i) {
        if (list[i + 1] == 0) break;
        if (list[i] == Xi) {
            X = list[i + 1];
            return;
        }
        if (list[i] > Xi) {
            X = list[i];
            return;
        }
    }
    // At the last entry, or no list at all: nothing larger to take.
    if (X == before) clearXOpt(in);
}

// Lowers X to the selectable count below it, when there is one.
void lowerCircuits(const CircuitBuffer& list, float& X) {
    int32_t Xi = 0;
    rating::truncateTo(X, Xi);
    for (std::size_t i = 0; i < list.size() && list[i] != 0; ++i) {
        if (list[i] >= Xi) {
            if (i > 0) X = list[i - 1];
            return;
        }
    }
}

// What the final evaluation found.
struct Final {
    double V = 0;
    TubeFlow flow;
    double DTM = 0;
    double k = 0;
    double DpL = 0;
    double Dps = 0;
    float LRX = 0;
};

void writeCommonResults(const Coil& coil, const BrineState& brine, const HeatExchangerSrk& in, const Final& f,
                        double Q, float X, float tC1, float tC2, float tL1, float tL2, ErgebnisSrk& out) {
    out.AAI = coil.AAI;
    out.AlphaI = f.flow.alphaI;
    out.AlphaS = coil.alphaS;
    out.Dps = f.Dps;
    out.DpL = f.DpL;
    out.DTM = f.DTM;
    out.K = f.k;
    out.MassC = brine.rho * f.V / 3600;
    out.Re = f.flow.Re;
    out.VC = f.V;
    out.Equat = f.flow.Equat;
    out.LpA = coil.LpA;
    out.Din = static_cast<float>(rating::PipeDiameterForFlow(f.V));
    out.LRX = f.LRX;
    out.Qo = static_cast<float>(Q);
    out.tC1 = tC1;
    out.tC2 = tC2;
    out.tL1 = tL1;
    out.tL2 = tL2;
    out.wC = f.flow.w;
    out.wL = coil.wL;
    out.X = X;
    (void)in;
}

// Connections, classification and energy class of a dry cooler.
void writeDryCoolerResults(const Coil& coil, int16_t brineType, const HeatExchangerSrk& in, double V,
                           double Q, float X, ErgebnisSrk& out) {
    float dA = 0;
    ConnectionSize(&out.Cnmbr, &out.CSize, &dA, V);
    const float headerLength = in.RL * coil.pattern.facePitch;
    const double Vi = CoilInternalVolume(dA, dA, coil.di, headerLength, static_cast<uint32_t>(in.Li), in.Pak,
                                         in.RL, in.RR, coil.pattern.rowPitch, coil.pattern.facePitch, X);
    rating::PedClassify(brineType, 0, rating::kPedBrineVessel, out.Din, kDesignPressure, headerLength,
                        static_cast<float>(Vi), &out.Piping, &out.PED_Class, &out.PED_Error);
    out.Fgrp = rating::PedFluidGroup(brineType);
    out.EEC = EnergyClass(in.PV, Q);
}

// The coil at an assumed capacity q (kW): the heat it passes, Qk, and how ln(Qk / q) changes
// with ln q. Qk = k·A·ΔTm: the brine flow that carries q sets the tube side (its coefficient
// rises with the flow by the local exponent of its correlation, and k by that times the tube
// side's share of 1/k), the air warmed by q the mean temperature difference (which falls).
struct CoilAnswer {
    double q = 0;
    double surplus = 0;  ///< Qk − q
    double logRatio = 0; ///< ln(Qk / q); −∞ where the coil passes nothing
    double slope = 0;    ///< d logRatio / d ln q
};

// With both brine temperatures given, the coil's answer at a capacity q. What does not depend
// on q is formed once: the searches evaluate it a few times a rating.
class FixedTemperatureCoil {
public:
    /// `takeover`: rating::TurbulentTakeover of the brine's Prandtl number.
    FixedTemperatureCoil(const Coil& coil, const BrineState& brine, const HeatExchangerSrk& in, const Duty& d,
                         double brineHeat, float X, double takeover)
        : m_coil(coil), m_brine(brine), m_in(in), m_d(d), m_X(X), m_takeover(takeover),
          m_flowPerKw(3600 / brineHeat),
          m_alpha(coil.di, brine.lambda, in.Li, brine.prandtl, in.RL, in.RR, X),
          m_handover(m_alpha.laminarHandover(takeover)),
          m_airPerKw(AirOutletTemp(d.level, 1.0, d.tL1, static_cast<uint32_t>(in.VL)) - d.tL1) {}

    /// The brine side at the flow V (m³/h), as tubeFlow gives it.
    TubeFlow flow(double V) const {
        if (m_coil.grooved) return tubeFlow(m_coil, m_brine, m_in, V, m_X);
        TubeFlow f;
        f.w = static_cast<float>(m_coil.ft * V / m_X);
        f.Re = rating::ReynoldsNumber(m_coil.di, m_brine.ny, f.w);
        m_alpha.select(f.Re, &f.Equat, &f.alphaI);
        return f;
    }

    CoilAnswer at(double q) const {
        const double V = q * m_flowPerKw;
        const auto w = static_cast<float>(m_coil.ft * V / m_X);
        const double Re = rating::ReynoldsNumber(m_coil.di, m_brine.ny, w);
        double alphaI = 0, exponent = 0;
        if (m_coil.grooved && Re > kGroovedFrictionFromRe) {
            alphaI = tubeFlow(m_coil, m_brine, m_in, V, m_X).alphaI;
            exponent = AlphaInsideGroovedExponent(13.25f, 0.4f, m_brine.ny, V, m_X);
        } else {
            int16_t equat = rating::kEquatNone;
            m_alpha.select(Re, m_handover, m_takeover, &equat, &alphaI, &exponent);
        }
        const double k = rating::KWertSum(m_coil.AAI, alphaI, m_coil.alphaS);
        const auto tL2 = static_cast<float>(m_d.tL1 + q * m_airPerKw);
        // The end difference at the air outlet falls by the air's warming per kW.
        const rating::MeanTempDiff DTM =
            rating::LogMeanTempDiffAndSlope(rating::HeatFlow::CoolantToAir, m_d.tC1, m_d.tC2, m_d.tL1, tL2);
        CoilAnswer a;
        a.q = q;
        const double passed = k * DTM.value * m_coil.A / 1000;
        a.surplus = passed - q;
        a.logRatio = passed > 0 ? std::log(passed / q) : -std::numeric_limits<double>::infinity();
        const double tubeShare = m_coil.AAI / alphaI * k;
        a.slope = tubeShare * exponent - q * m_airPerKw * DTM.perOutletEnd / DTM.value - 1;
        return a;
    }

    /// The capacities between `least` and `most`, rising, at which the tube side passes to a
    /// correlation that rises faster than the flow: where the coil's answer can stop falling
    /// against the capacity and rise again (see smallestBalance).
    std::vector<double> onsets(double least, double most) const {
        std::vector<double> reynolds;
        if (m_handover > 0) {
            reynolds.push_back(m_handover);
            if (m_takeover > m_handover) reynolds.push_back(m_takeover);
        }
        // Inner-grooved tubes take their own correlation from its Reynolds number on, as steep.
        if (m_coil.grooved) {
            std::erase_if(reynolds, [](double Re) { return !(Re < kGroovedFrictionFromRe); });
            reynolds.push_back(kGroovedFrictionFromRe);
        }
        // q → Re is linear but for the velocity's single precision.
        const double perKw =
            static_cast<double>(m_coil.di) * 1000 / m_brine.ny * m_coil.ft * m_flowPerKw / m_X;
        std::vector<double> capacities;
        for (const double Re : reynolds) {
            // Just below the onset, where the correlation before it still holds (the velocity's
            // rounding moves the Reynolds number by up to 1e-7).
            const double q = Re / perKw * (1 - 1e-6);
            if (q > least && q < most) capacities.push_back(q);
        }
        return capacities;
    }

private:
    const Coil& m_coil;
    const BrineState& m_brine;
    const HeatExchangerSrk& m_in;
    const Duty& m_d;
    float m_X;
    double m_takeover;
    double m_flowPerKw;
    rating::AlphaInside m_alpha;
    double m_handover;
    double m_airPerKw;
};

// The capacity with both brine temperatures given: the heat the brine gives at the flow that
// carries Q equals the heat the coil passes. The coil's surplus Qk − Q is positive at no
// capacity and negative where the air would leave at the brine inlet. Where the tube side's
// coefficient climbs steeply with the flow (laminar into turbulent) the coil's answer can grow
// faster than Q, and the balance holds at up to three capacities; the smallest is reported,
// the conservative one, and it is found the same way whatever value the caller starts from.
//
// Where the balances lie follows from the slope of ln(Qk / Q) against ln Q: the tube side's
// local exponent times its share of 1/k, plus the mean temperature difference's (negative),
// less 1. Within one correlation the tube side's exponent is below 1 (the laminar one always)
// or falls with the flow, its share falls as its coefficient rises, and the temperature
// difference's falls: the slope never rises, so ln(Qk / Q) has no minimum there and crosses
// zero downwards at most once after it was positive. It can rise again only where the tube
// side passes to a steeper correlation (the onsets). So, going up through the onsets, the
// first at which the coil passes no more than assumed closes the range that holds the smallest
// balance, and there it is the only one; with none, it is the only one above the last onset.
// Newton's method on ln Q closes it (with the slope above; from above the balance, where that
// slope only falls, each step stays above it), kept within its range by halving. Status 130 when
// none settles.
bool smallestBalance(const FixedTemperatureCoil& at, const HeatExchangerSrk& in, const Duty& d, double& Q,
                     int16_t& status) {
    const double most = AirHeatFlow(d.level, d.tL1, d.tC1, static_cast<uint32_t>(in.VL));
    auto unrated = [&] {
        status = rating::kStatusNoFiniteRating;
        return false;
    };
    auto notSettled = [&] {
        status = rating::kStatusCapacityNotSettled;
        return false;
    };
    if (!std::isfinite(most) || !(most > 0)) return unrated();
    const double least = most * 1e-9;
    int evaluations = 0;

    // Between `low` (or the least capacity) where the coil passes more than assumed, and `high`
    // (or the largest) where it passes no more, the one balance.
    auto close = [&](std::optional<CoilAnswer> low, std::optional<CoilAnswer> high) {
        if (!low && !high) {
            ++evaluations;
            low = at.at(least);
            if (!(low->surplus > 0)) return unrated(); // no value, or a coil passing nothing
        }
        CoilAnswer current = high ? *high : *low;
        for (;;) {
            if (std::fabs(current.surplus) <= kCloseBalance * current.q) {
                Q = current.q;
                return true;
            }
            const double a = std::log(low ? low->q : least), b = std::log(high ? high->q : most);
            const double from = std::log(current.q);
            double x = std::numeric_limits<double>::quiet_NaN();
            if (current.slope < 0 && std::isfinite(current.logRatio))
                x = from - current.logRatio / current.slope;
            if (!(x > a && x < b)) {
                // Beyond the range: halve it, or, with no capacity known above the balance yet,
                // step up fourfold towards the largest.
                x = high ? 0.5 * (a + b) : std::min(b, from + std::log(4.0));
            } else if (std::fabs(x - from) < 1e-12 &&
                       std::fabs(current.surplus) < kBalanceTolerance * current.q) {
                Q = current.q; // as close as the coil's single-precision temperatures tell
                return true;
            }
            if (low && high && b - a < 1e-12) {
                const CoilAnswer& nearer = std::fabs(low->surplus) < std::fabs(high->surplus) ? *low : *high;
                if (!(std::fabs(nearer.surplus) < kBalanceTolerance * nearer.q))
                    return notSettled(); // a jump
                Q = nearer.q;
                return true;
            }
            if (++evaluations > kSearchEvaluations) return notSettled();
            current = at.at(std::exp(x));
            if (!std::isfinite(current.surplus)) return unrated();
            if (current.surplus > 0) {
                if (x >= b) return notSettled(); // passes more than assumed even at the largest
                low = current;
            } else {
                high = current;
            }
        }
    };

    std::optional<CoilAnswer> below;
    for (const double onset : at.onsets(least, most)) {
        ++evaluations;
        const CoilAnswer answer = at.at(onset);
        if (!std::isfinite(answer.surplus)) return unrated();
        if (answer.surplus <= 0) return close(below, answer);
        below = answer;
    }
    return close(below, std::nullopt);
}
} // namespace

bool RateFixedTemperatures(Variant variant, const Duty& d, const BrinePropertyRecord* record, int16_t& status,
                           HeatExchangerSrk& in, ErgebnisSrk& out) {
    status = rating::kStatusOk;
    const bool airHeater = variant == Variant::AirHeater || variant == Variant::AirHeaterGivenBrine;
    const bool givenBrine =
        variant == Variant::DryCoolerGivenBrine || variant == Variant::AirHeaterGivenBrine;
    WarningBatch warnings;

    std::optional<BrineLibrary> library;
    BrineState brine;
    int16_t brineType = 0;
    if (givenBrine) {
        if (record == nullptr) {
            status = rating::kStatusRecordMissing;
            return false;
        }
        brine = rating::brineStateOf(*record);
        brineType = record->Type;
    } else {
        library.emplace(anchor());
        if (!library->bound(status)) return false;
        const float mean = (d.tC1 + d.tC2) / 2;
        if (!library->properties(d.brineType, d.conc, 1, mean, brine, status)) return false;
        brineType = static_cast<int16_t>(d.brineType);
    }

    const float tC1 = d.tC1, tC2 = d.tC2, tL1 = d.tL1;
    status = airHeater ? rating::InletAirStatus(d.level, d.phi1, tL1) : rating::InletAirStatus(d.level);
    if (status != rating::kStatusOk) return false;
    // The brine must cool and leave warmer than the air enters: a duty whose temperatures cross
    // has no mean temperature difference, whatever the air outlet.
    if (!(tC1 > tC2 && tC2 > tL1)) {
        status = rating::kStatusNoFiniteRating;
        return false;
    }
    const double brineHeat = (static_cast<double>(tC1) - tC2) * brine.cp * brine.rho; // kJ/m³ of brine
    Coil coil;
    const bool grooved = variant == Variant::DryCoolerGivenBrine && in.TubeType != 1;
    if (!prepareCoil(in, grooved, d.distance, coil, status, warnings)) return false;
    const uint32_t VL = static_cast<uint32_t>(in.VL);
    float X = in.X;
    if (in.VL <= 0 || !(X > 0) || !std::isfinite(brineHeat) || brineHeat == 0) {
        status = rating::kStatusNoFiniteRating;
        return false;
    }
    if (moreCircuitsThanTubes(in, X)) {
        status = rating::kStatusMoreCircuitsThanTubes;
        return false;
    }
    // The capacity does not depend on a start value: the caller's capacity (or, in mode 1, the
    // one its flow carries) is not read.
    double Q = 0;
    float tL2 = tL1;

    CircuitBuffer list{};
    CircuitListDryCooler(in.RL, in.RR, list);
    const double takeover = rating::TurbulentTakeover(brine.prandtl);
    int changes = 0;
    bool stop = false;
    Final f;
    for (;;) {
        const FixedTemperatureCoil coilAt(coil, brine, in, d, brineHeat, X, takeover);
        if (!smallestBalance(coilAt, in, d, Q, status)) return false;
        tL2 = static_cast<float>(AirOutletTemp(d.level, Q, tL1, VL));

        // Final values with the balanced capacity. Air leaving at the brine inlet has no mean
        // difference left: no capacity balances there.
        if (moreCircuitsThanTubes(in, X)) {
            status = rating::kStatusMoreCircuitsThanTubes;
            return false;
        }
        if (tL2 >= tC1) {
            status = rating::kStatusCapacityNotSettled;
            return false;
        }
        f.V = Q / brineHeat * 3600;
        f.flow = coilAt.flow(f.V);
        f.DTM = rating::LogMeanTempDiff(rating::HeatFlow::CoolantToAir, tC1, tC2, tL1, tL2);
        f.k = rating::KWertSum(coil.AAI, f.flow.alphaI, coil.alphaS);
        f.LRX = static_cast<float>(
            rating::CircuitTubeLength(in.Li, coil.pattern.bendAllowance, in.Pak, in.RR, in.RL, X));
        if (!rating::AirPressureDrop(in.Rohrsystem, 1.0, in.LA, in.RR, coil.wL, f.DpL, warnings)) {
            status = rating::kStatusTubePatternNotAvailable;
            return false;
        }
        if (!brinePressureDrop(coil, brine, in, f.V, f.flow.w, X, f.Dps, status, warnings)) return false;

        bool restart = false;
        if (f.Dps > d.dpMax || f.flow.w > kMaxVelocity) {
            bool report = !readsXOpt(in);
            if (readsXOpt(in) && f.flow.w >= kRaiseFromVelocity) {
                raiseCircuits(list, X, in);
                if (readsXOpt(in))
                    restart = true;
                else
                    report = true;
            }
            if (report) {
                if (f.Dps > d.dpMax) status = rating::kStatusPressureDropTooHigh;
                if (f.flow.w > kMaxVelocity) status = rating::kStatusVelocityTooHigh;
            }
        }
        if (!restart && !stop && f.Dps < d.dpMax / 3 && readsXOpt(in) && X > 1) {
            lowerCircuits(list, X);
            restart = true;
        }
        if (!restart) break;
        if (++changes >= 2) stop = true;
    }

    writeCommonResults(coil, brine, in, f, Q, X, tC1, tC2, tL1, tL2, out);
    if (!airHeater) {
        writeDryCoolerResults(coil, brineType, in, f.V, Q, X, out);
    } else {
        float dA = 0;
        ConnectionSize(&out.Cnmbr, &out.CSize, &dA, f.V);
        rating::PedClassify(brineType, 0, rating::kPedBrinePiping, out.Din, kDesignPressure, 0, 0,
                            &out.Piping, &out.PED_Class, &out.PED_Error);
        out.Fgrp = rating::PedFluidGroup(brineType);
        int16_t lv = 0;
        rating::truncateTo(d.level, lv);
        out.HL1 = rating::HumidEnthalpyPhi(lv, d.phi1, tL1);
        out.xL1 = rating::HumidXdPhi(lv, d.phi1, tL1);
        const double rho2 = AirDensityAtLevel(d.level, tL2);
        out.Phi2 = static_cast<float>(humidair::HumidPhi(lv, tL2, out.xL1));
        out.HL2 = out.HL1 + Q * 3600 / (VL * rho2);
        out.xL2 = out.xL1;
    }
    in.A = coil.A;
    return true;
}

bool RateOutletTemperature(const Duty& d, int16_t& status, HeatExchangerSrk& in, ErgebnisSrk& out) {
    status = rating::kStatusOk;
    WarningBatch warnings;
    const BrineLibrary library(anchor());
    if (!library.bound(status)) return false;
    const int16_t brineType = static_cast<int16_t>(d.brineType);
    const float tC1 = d.tC1, tL1 = d.tL1;
    BrineState inlet;
    if (!library.properties(d.brineType, d.conc, 1, tC1, inlet, status)) return false;
    status = rating::InletAirStatus(d.level);
    if (status != rating::kStatusOk) return false;
    // Brine no warmer than the air leaves no outlet temperature between them.
    if (!(tC1 > tL1)) {
        status = rating::kStatusNoFiniteRating;
        return false;
    }

    Coil coil;
    if (!prepareCoil(in, false, d.distance, coil, status, warnings)) return false;
    const uint32_t VL = static_cast<uint32_t>(in.VL);
    const float X = in.X;
    if (in.VL <= 0 || !(X > 0)) {
        status = rating::kStatusNoFiniteRating;
        return false;
    }
    if (moreCircuitsThanTubes(in, X)) {
        status = rating::kStatusMoreCircuitsThanTubes;
        return false;
    }
    // The capacity (mode 2) or the brine flow (mode 3) to be met; without one nothing can be.
    const auto mode = static_cast<int16_t>(d.mode);
    const double target = mode == 2 ? d.Q : mode == 3 ? d.VC : 0;
    if (!(target > 0) || !std::isfinite(target)) {
        status = rating::kStatusOutletTempNotSettled;
        return false;
    }
    // With the capacity given the air outlet is given too. A capacity the air could take only by
    // leaving at or above the brine inlet is not reached at any brine outlet temperature.
    const float tL2Given = mode == 2 ? static_cast<float>(AirOutletTemp(d.level, target, tL1, VL)) : 0;
    if (mode == 2 && !(tL2Given < tC1)) {
        status = rating::kStatusCapacityNotSettled;
        return false;
    }

    // The coil with the brine leaving at tC2: the heat the brine gives (Qb, the capacity asked
    // in mode 2, the flow's in mode 3) and the heat the coil passes (Q). The coil passes the
    // most against Qb with the outlet at its highest: more flow, a larger mean difference.
    struct Evaluation {
        bool valid = false;
        int16_t status = rating::kStatusOk;
        float tC2 = 0, tL2 = 0;
        BrineState brine;
        TubeFlow flow;
        double DTM = 0, k = 0, Q = 0, Qb = 0, V = 0;
        double residual() const { return Qb - Q; }
        bool settled() const { return valid && std::fabs(Q - Qb) < kBalanceTolerance * Qb; }
    };
    int16_t brineFailure = rating::kStatusOk;
    auto evaluate = [&](double t) {
        Evaluation e;
        e.tC2 = static_cast<float>(t);
        BrineState atOutlet;
        if (!library.properties(d.brineType, d.conc, 1, e.tC2, atOutlet, e.status) ||
            !library.properties(d.brineType, d.conc, 1, (tC1 + e.tC2) / 2, e.brine, e.status)) {
            brineFailure = e.status;
            return e;
        }
        const double heat = (static_cast<double>(tC1) - e.tC2) * e.brine.cp * e.brine.rho; // kJ/m³
        const double flow = mode == 2 ? target / heat * 3600 : target;
        e.Qb = heat * flow / 3600;
        e.tL2 = mode == 2 ? tL2Given : static_cast<float>(AirOutletTemp(d.level, e.Qb, tL1, VL));
        e.flow = tubeFlow(coil, e.brine, in, flow, X);
        // Air that would leave at or above the brine inlet has no mean difference: it passes
        // nothing, and the residual says the outlet must rise.
        e.DTM = rating::LogMeanTempDiff(rating::HeatFlow::CoolantToAir, tC1, e.tC2, tL1, e.tL2);
        e.k = rating::KWertSum(coil.AAI, e.flow.alphaI, coil.alphaS);
        e.Q = e.k * e.DTM * coil.A / 1000;
        e.V = e.Q / heat * 3600;
        e.valid = rating::allFinite(e.Q, e.Qb, e.V) && e.Qb > 0;
        if (!e.valid) e.status = rating::kStatusNoFiniteRating;
        return e;
    };

    // The outlet stays kOutletMargin inside the inlets, as every pass of the rating always did.
    const double lowest = static_cast<double>(tL1) + kOutletMargin;
    const double highest = static_cast<double>(tC1) - kOutletMargin;
    if (!(lowest < highest)) {
        status = rating::kStatusOutletTempNotSettled;
        return false;
    }
    Evaluation at;
    switch (
        rating::SearchBalance(evaluate, highest, lowest, kOutletPositionTolerance, kSearchEvaluations, at)) {
    case rating::BalanceEnd::Settled:
        break;
    case rating::BalanceEnd::Failed:
        status = at.status;
        return false;
    case rating::BalanceEnd::ShortAtStrong:
        // Even with the brine leaving just below its inlet the coil passes too little: in mode 2
        // the capacity lies above the largest this coil reaches, in mode 3 the flow is so large
        // that it cools by less than the margin.
        status = mode == 2 ? rating::kStatusCapacityNotSettled : rating::kStatusOutletTempNotSettled;
        return false;
    case rating::BalanceEnd::OverAtWeak:
        // The brine would have to leave closer to the air inlet than the margin: a capacity
        // below the smallest this coil reaches, or a flow too small for it.
        status = rating::kStatusOutletTempNotSettled;
        return false;
    case rating::BalanceEnd::NotSettled:
        // Closed on the edge of the brine's range (an outlet below its freezing point), or on a
        // jump of the coil's capacity.
        status = brineFailure != rating::kStatusOk ? brineFailure : rating::kStatusOutletTempNotSettled;
        return false;
    }

    const double Q = at.Q;
    // The air cannot leave warmer than the brine enters: a capacity that would need it is not
    // this coil's, and it is not reached (the fixed-temperature rating refuses it the same way).
    if (AirOutletTemp(d.level, Q, tL1, VL) >= tC1) {
        status = rating::kStatusCapacityNotSettled;
        return false;
    }

    Final f;
    f.V = at.V;
    f.flow = at.flow;
    f.flow.w = static_cast<float>(coil.ft * f.V / X);
    f.DTM = at.DTM;
    f.k = at.k;
    f.LRX = static_cast<float>(
        rating::CircuitTubeLength(in.Li, coil.pattern.bendAllowance, in.Pak, in.RR, in.RL, X));
    if (!rating::AirPressureDrop(in.Rohrsystem, 1.0, in.LA, in.RR, coil.wL, f.DpL, warnings)) {
        status = rating::kStatusTubePatternNotAvailable;
        return false;
    }
    if (!brinePressureDrop(coil, at.brine, in, f.V, f.flow.w, X, f.Dps, status, warnings)) return false;
    if (f.Dps > d.dpMax) status = rating::kStatusOutletTempPressureDropTooHigh;
    if (f.flow.w > kMaxVelocity) status = rating::kStatusVelocityTooHigh;

    writeCommonResults(coil, at.brine, in, f, Q, X, tC1, at.tC2, tL1, at.tL2, out);
    writeDryCoolerResults(coil, brineType, in, f.V, Q, X, out);
    in.A = coil.A;
    return true;
}

} // namespace velgosrk
