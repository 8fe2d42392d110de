#include "rating/velgoplk/PlkRating.h"

#include "rating/velgoplk/FlowBoiling.h"

#include "rating/common/AirSide.h"
#include "rating/common/AirState.h"
#include "rating/common/CapacitySearch.h"
#include "rating/common/CoilGeometry.h"
#include "rating/common/NumericGuards.h"
#include "rating/common/PedClassification.h"
#include "rating/common/SiteAltitude.h"
#include "rating/common/TubeSide.h"
#include "rating/common/WarningBatch.h"

#include "HumidAir.h"
#include "platform/LibraryLoader.h"
#include "platform/WarningBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velgoplk {
namespace {

using namespace rating;

constexpr double kPi = 3.141592654;
constexpr double kHighPressure = 32.0;   // bar: above it the evaporating pressure is remarked on
constexpr float kDesignPressure = 32.0f; // bar, for the classification
constexpr float kOutletMargin = 0.2f;    // the air never leaves colder than t0 plus this
constexpr int16_t kAmmonia = 717;

enum class InnerModel { Circulation, FlowBoiling };

// The coil's working quantities, formed once per call.
struct Coil {
    TubePattern pattern;
    float da = 0, di = 0, s = 0;
    double AAI = 0;
    double A = 0;
    double Ai = 0; // inside cross-section of one tube, m²
    float wL = 0;
    double LRX = 0;
    uint32_t V = 0;
    int16_t level = 0;
};

Coil prepareCoil(PlkCoil kind, int16_t level, PlkEingabe& in) {
    Coil c;
    c.level = level;
    c.V = static_cast<uint32_t>(in.LuftStrom);
    TubePatternConstants(in.Rohrsys, c.pattern);
    const TubePattern& p = c.pattern;
    c.da = p.collarOd;
    c.s = p.wall;
    if (kind == PlkCoil::Finned) {
        c.di = p.innerDia;
        c.AAI = TubeOuterSurface(p.finFactor, p.collarOd, p.innerDia, p.extraHole, in.la_tat, 1.0f,
                                 p.rowPitch, p.facePitch)
                    .areaRatio;
        c.A = in.Flaeche;
        if (c.A <= 0) {
            c.A = FinSurface(p.finFactor, p.collarOd, p.extraHole, in.la_tat, static_cast<uint32_t>(in.Li),
                             in.Pakete, in.RL, in.RR, p.rowPitch, p.facePitch);
            in.Flaeche = c.A;
        }
    } else {
        c.di = c.da - 2 * c.s;
        c.AAI = static_cast<double>(c.da) / c.di;
        c.A = static_cast<double>(in.Pakete) * in.RL * in.RR * in.Li * c.da * kPi * 1e-6;
    }
    c.Ai = kPi / 4 * (c.di / 1000.0) * (c.di / 1000.0);
    c.wL = static_cast<float>(in.LuftStrom /
                              (static_cast<double>(in.RL) * in.Pakete * in.Li * p.facePitch * 1e-6 * 3600));
    c.LRX = CircuitTubeLength(in.Li, p.bendAllowance, in.Pakete, in.RR, in.RL, in.x);
    return c;
}

// The capacity the air could give when cooled halfway to the evaporating temperature: a start
// value of the right size when the caller gives none.
float startCapacity(const PlkDuty& d, uint32_t V) {
    const double estimate = V * 1.2 * 1.006 / 3600.0 * (d.tL1 - d.tR2) * 0.5;
    return estimate > kDefaultStartCapacity ? static_cast<float>(estimate) : kDefaultStartCapacity;
}

// Where a boiling tube's coefficient jumps: at the capacity whose heat flux reaches the onset of
// nucleate boiling at its circulated mass flux, the nucleate part adds to the convective one at
// once, and the coil's answer jumps up with it. The duty can then balance just below that
// capacity and again above it; below it the tubes boil by convection alone and the balance is
// unique. The heat flux grows with the capacity faster than the onset does (the onset follows
// the liquid's coefficient, which grows more slowly than the flow), so the capacity is found by
// halving. None when nucleate boiling sets in at every capacity of the range, or at none.
SteepBand nucleateBoilingBand(const Coil& c, const PlkEingabe& in, float n,
                              const PlkRefrigerantRecord& record, double least, double most) {
    const auto boils = [&](double q) {
        const auto Q = static_cast<float>(q);
        const double G = CirculatedMassFlux(c.di, record.H1, record.H2, n, Q, in.x);
        return InsideHeatFlux(c.A, c.AAI, Q) >= NucleateBoilingOnset(c.di, G, record);
    };
    if (boils(least) || !boils(most)) return {};
    double convective = least, nucleate = most;
    while (nucleate - convective > 1e-5 * convective) {
        const double mid = std::sqrt(convective * nucleate);
        (boils(mid) ? nucleate : convective) = mid;
    }
    return {convective};
}

bool rate(const PlkDuty& d, PlkCoil kind, InnerModel model, const PlkRefrigerant& f,
          const PlkRefrigerantRecord* record, int16_t& status, PlkEingabe& in, PlkAusgabe& out) {
    const float n = d.n;
    // With fewer than one circulated kilogram per evaporated kilogram the coil would leave with
    // a quality above 1: there is no pump-circulation rating.
    if (!(n >= 1.0f) || !std::isfinite(n)) {
        status = kStatusCirculationFactorBelowOne;
        return false;
    }
    int16_t level = 0;
    if (!SiteAltitudeServed(d.level)) {
        status = kStatusAltitudeOutOfRange;
        return false;
    }
    if (!truncateTo(d.level, level) || !allFinite(d.Q, d.tL1, d.tR2, d.phi1, d.VC)) {
        status = kStatusNoFiniteRating;
        return false;
    }
    if (const int16_t air = InletAirStatus(level, d.phi1, d.tL1); air != kStatusOk) {
        status = air;
        return false;
    }
    if (f.p0 > kHighPressure) status = kStatusEvaporatingPressureHigh;

    WarningBatch warnings;
    const float t0 = d.tR2;
    float Q = d.Q;
    if (static_cast<int16_t>(d.calMode) == 1) Q = static_cast<float>(f.r * f.rho1 * d.VC / n / 3600);

    const Coil c = prepareCoil(kind, level, in);
    // No air, no circuits or no surface: no capacity to search for.
    if (c.V == 0 || !(in.x > 0) || !(c.A > 0)) {
        status = kStatusNoFiniteRating;
        return false;
    }
    // A circuit needs at least one tube.
    if (in.x > static_cast<float>(in.Pakete) * in.RL * in.RR) {
        status = kStatusMoreCircuitsThanTubes;
        return false;
    }
    // With flow boiling the coefficient also jumps where a point of the tube changes its flow
    // pattern, and the duty may balance on both sides of such a jump: the search starts from the
    // same capacity whatever the caller's, so that every start reports the same balance.
    if (!(Q > 0) || !std::isfinite(Q) || model == InnerModel::FlowBoiling) Q = startCapacity(d, c.V);

    double xi = 1;
    double HL1 = 0, XL1 = 0;
    const InletAir inlet(level, d.phi1, d.tL1);
    // Air no warmer than the refrigerant is not cooled: there is no capacity to rate (the
    // rating used to go on and report the heat the coil would give the air as capacity).
    if (!VLMinLK(inlet, &xi, &HL1, t0, &XL1, warnings)) {
        status = kStatusNoWetCoilStart;
        return false;
    }

    const float tFloor = t0 + kOutletMargin;
    const double frictionLength = 0.0076986 * c.LRX;
    const double nRoot = std::cbrt(static_cast<double>(n));
    const TubePattern& p = c.pattern;

    // The dry coefficient of a finned coil is the same in every pass: found in the first.
    bool dryKnown = false;
    bool dryFound = false;
    double alphaDry = 0;
    auto dryCoefficient = [&] {
        if (!dryKnown) {
            dryFound = AlphaOutside(in.Rohrsys, in.la_tat, in.RR, c.wL, alphaDry, warnings);
            dryKnown = true;
        }
    };
    // The coil at an assumed capacity: every value of the round follows from Q alone, so the
    // capacity search may evaluate it in any order.
    struct Round {
        float Q = 0, Qn = 0;
        double xiIter = 1, alphaI = 0, alphaA = 0, k = 0, DpR = 0, DtR = 0, dtm = 0, Re = 0, HL1 = 0, XL1 = 0,
               HL2 = 0, XL2 = 0;
        float wC = 0, tL2 = 0, tC1 = 0, phi2 = 0, tLm = 0;
        bool valued = false;
    };
    int16_t failure = kStatusOk;
    auto evaluate = [&](float Q, Round& r) {
        r = Round{};
        r.Q = Q;
        r.HL1 = HL1;
        r.XL1 = XL1;
        r.tC1 = t0;
        r.tLm = d.tL1;
        if (model == InnerModel::FlowBoiling) {
            const double G = CirculatedMassFlux(c.di, record->H1, record->H2, n, Q, in.x);
            const double q = InsideHeatFlux(c.A, c.AAI, Q);
            double ac = 0, ab = 0;
            FlowBoilingAlpha(c.da, c.di, c.s, in.TMat, G, n, q, 0.01f, &ac, &ab, &r.alphaI, *record);
        } else {
            r.wC = static_cast<float>(Q * n / (f.r * f.rho1) / c.Ai / in.x);
            r.Re = r.wC * c.di * 0.001 * f.rho1 / f.eta1;
            r.alphaI = std::sqrt(f.r * 101.9676 / (c.LRX * n)) * r.Re * 0.0009 * f.lambda1 * 1000 / c.di;
        }
        if (kind == PlkCoil::Finned) {
            dryCoefficient();
            if (dryFound) r.alphaA = alphaDry;
        } else {
            // The mean air temperature at the inlet's sensible share: the round's own share
            // follows from the coefficient this gives.
            r.tLm = static_cast<float>(AirMeanTemp(xi, level, Q, d.tL1, c.V));
            r.alphaA = TubeBankAlpha(in.Rohrsys, c.da, in.RR, p.rowPitch, p.facePitch, r.tLm, c.wL);
        }
        // The coefficient of the dry surface, the fins' or the tube bank's own: the wet step
        // raises it, a frosting surface falls back to it.
        const double dry = r.alphaA;
        const bool dryValued = kind == PlkCoil::BareTubes || dryFound;
        if (xi != 1.0) {
            r.xiIter = xi;
            AlphaOutsideIter(inlet, c.AAI, dry, r.alphaI, &r.alphaA, &r.xiIter, xi, &r.HL1, Q, t0, c.V,
                             &r.XL1);
        }
        r.tL2 = static_cast<float>(CoolingAir(inlet, Q, c.V).outletTempEstimate(r.xiIter));
        if (!OutletTempIteration(inlet, r.xiIter, r.HL1, &r.HL2, &r.phi2, Q, &r.tL2, c.V, r.XL1, &r.XL2)) {
            failure = kStatusPumpAirOutletNotSettled;
            return;
        }
        r.k = KWertSum(c.AAI, r.alphaI, r.alphaA);
        const double wVapour = Q / (f.r * f.rho2) / (c.Ai * in.x);
        r.DpR = wVapour * wVapour * (frictionLength / c.di) * f.rho2 * 0.01 * nRoot;
        r.DtR = r.DpR / (f.p1 - f.p0);
        r.tC1 = static_cast<float>(t0 + 0.2 * r.DtR);
        // The air leaves no colder than the refrigerant evaporates, nor, in counter flow, than
        // the refrigerant enters: an outlet at or below tC1 would cross.
        const float tAir = r.tL2;
        if (r.tL2 < tFloor) r.tL2 = tFloor;
        const bool liftedByInlet = r.tL2 <= r.tC1;
        if (liftedByInlet) r.tL2 = r.tC1 + kOutletMargin;
        // A circuit that loses as much pressure as the refrigerant has, or whose inlet the
        // saturation rise makes no colder than the air (or so close to it that the air, leaving
        // above the inlet, has no difference left), passes no refrigerant the way the rating
        // assumes: no limit of the user's makes that a rating, and the capacity has none.
        if (!(r.DpR < f.p0) || !(r.tC1 < d.tL1) || (liftedByInlet && !(r.tL2 < d.tL1))) {
            failure = kStatusRefrigerantDropAtEvaporatingPressure;
            return;
        }
        r.dtm = r.tL2 < d.tL1 ? LogMeanTempDiff(HeatFlow::AirToCoolant, r.tC1, t0, d.tL1, r.tL2) : 0;
        const double surface = InterpolateLinear(r.alphaA, r.k, t0, d.tL1);
        // A frosting surface gets no wet enhancement.
        if (const double frosting = FrostingShare(t0, surface); frosting > 0 && dryValued)
            r.k = FrostedKWert(r.k, KWertSum(c.AAI, r.alphaI, dry), frosting);
        r.Qn = static_cast<float>(r.k * r.dtm * c.A * 0.001);
        // Where the outlet was held above the air's own at Q, the air gives no more than its heat
        // down to the outlet held: without this a coil with little air settled on a capacity the
        // air cannot give.
        if (r.tL2 > tAir && tAir < d.tL1)
            r.Qn = std::min(r.Qn, static_cast<float>(Q * (d.tL1 - r.tL2) / (d.tL1 - tAir)));
        r.valued = std::isfinite(r.Qn);
    };
    Round last;
    // The last rounds rated: the capacity found is one of them as a rule.
    std::array<Round, 4> recent{};
    std::size_t recentNext = 0;
    const auto surplus = [&](double q) {
        evaluate(static_cast<float>(q), last);
        if (!last.valued) return std::numeric_limits<double>::quiet_NaN();
        recent[recentNext++ % recent.size()] = last;
        return static_cast<double>(last.Qn) - static_cast<float>(q);
    };
    // No capacity can exceed the heat of the air cooled to the evaporating temperature and
    // dried to its saturation there.
    const double most = 2 * c.V * 1.2 * 1.006 / 3600.0 * (d.tL1 - t0) / (xi > 0.05 && xi <= 1 ? xi : 0.05);
    const double least = most * 1e-6;
    const SteepBand steep =
        model == InnerModel::FlowBoiling ? nucleateBoilingBand(c, in, n, *record, least, most) : SteepBand{};
    const CapacityResult found = SearchCapacity(surplus, Q, least, most, kCapacityPasses, steep);
    if (found.end != CapacityEnd::Settled) {
        if (found.end == CapacityEnd::Failed && failure != kStatusOk)
            status = failure;
        else
            status = allFinite(most) && most > 0 ? kStatusCapacityNotSettled : kStatusNoFiniteRating;
        return false;
    }
    Q = static_cast<float>(found.Q);
    const auto seen =
        std::find_if(recent.begin(), recent.end(), [Q](const Round& x) { return x.valued && x.Q == Q; });
    if (seen != recent.end())
        last = *seen;
    else
        evaluate(Q, last);
    const Round& r = last;
    if (!r.valued) {
        status = failure != kStatusOk ? failure : kStatusNoFiniteRating;
        return false;
    }
    const double xiIter = r.xiIter, alphaI = r.alphaI, alphaA = r.alphaA, DpR = r.DpR, DtR = r.DtR,
                 dtm = r.dtm, Re = r.Re, HL1v = r.HL1, HL2 = r.HL2, XL1v = r.XL1;
    double XL2 = r.XL2;
    const float wC = r.wC, tL2 = r.tL2, tC1 = r.tC1, phi2 = r.phi2, tLm = r.tLm;
    HL1 = HL1v;
    XL1 = XL1v;

    const double VC = Q * n * 3600 / (f.r * f.rho1);
    const double K = Q * 1000 / dtm / c.A;
    double DpL = 0;
    if (kind == PlkCoil::Finned)
        AirPressureDrop(in.Rohrsys, xiIter, in.la_tat, in.RR, c.wL, DpL, warnings);
    else
        DpL = TubeBankPressureDrop(in.Rohrsys, c.da, xiIter, in.RR, p.facePitch, p.rowPitch, tLm,
                                   static_cast<float>(f.tR), c.wL);
    if (d.dpMax < DpR) status = kStatusPressureDropTooHigh;
    XL2 = CoolerOutletWaterContent(XL1, XL2);
    const double rhoAir = CoolingAir(inlet, Q, c.V).rhoMean(xiIter);
    const double Kondensat = (XL1 - XL2) * c.V * rhoAir;
    const double massPerKw = (f.hB - f.hA) / n;
    const double rhoSuction = f.code == kAmmonia ? 1 / (1 / f.rho1 + (1 / f.rho2 - 1 / f.rho1) / n) : f.rho2;
    const auto DC1 = static_cast<float>(1000 * std::sqrt(4 * Q / (massPerKw * kPi * f.rho1 * 0.5)));
    const auto DC2 = static_cast<float>(1000 * std::sqrt(4 * Q / (massPerKw * kPi * rhoSuction * 25)));
    uint8_t piping = 1;
    int16_t pedClass = 0;
    int16_t pedError = 0;
    PedClassify(0, f.code, kPedRefrigerantPiping, DC2, kDesignPressure, 0, 0, &piping, &pedClass, &pedError);

    // Inputs with no physical rating (no air flow, no circuits, no area) end here rather than
    // in a record of infinities.
    if (!(allFinite(Q, VC, K, DpR, DtR, DpL, alphaI, alphaA, dtm, xiIter, HL1, HL2, XL1, XL2, Kondensat, Re,
                    wC, tC1, tL2, phi2, DC1, DC2, c.AAI, c.A) &&
          Q > 0)) {
        status = kStatusNoFiniteRating;
        return false;
    }
    if (kind == PlkCoil::BareTubes) in.Flaeche = c.A;

    out.AAI = c.AAI;
    out.AlphaI = alphaI;
    out.AlphaS = alphaA;
    out.DpR = DpR;
    out.DpL = DpL;
    out.DTM = dtm;
    out.DtR = DtR;
    out.FG = xiIter;
    out.HL1 = HL1;
    out.HL2 = HL2;
    out.K = K;
    out.Kondensat = Kondensat;
    out.Re = Re;
    out.VC = VC;
    out.XL1 = XL1;
    out.XL2 = XL2;
    out.Fgrp = PedRefrigerantGroup(f.code);
    out.LpA = 0;
    out.PED_Class = pedClass;
    out.PED_Error = pedError;
    out.Piping = piping;
    out.DC1 = DC1;
    out.DC2 = DC2;
    out.LRX = static_cast<float>(c.LRX);
    out.Umwaelzfaktor = n;
    out.Phi2 = phi2;
    out.Qo = Q;
    out.tC1 = tC1;
    out.tC2 = t0;
    out.tL1 = d.tL1;
    out.tL2 = tL2;
    out.wC = wC;
    out.wL = c.wL;
    out.X = in.x;
    return true;
}

// Fluvap.dll bound for the length of one call.
class FluvapBinding {
public:
    explicit FluvapBinding(const void* anchor) : m_library(platform::loadLibrary("Fluvap.dll", anchor)) {}
    ~FluvapBinding() { platform::freeLibrary(m_library); }
    FluvapBinding(const FluvapBinding&) = delete;
    FluvapBinding& operator=(const FluvapBinding&) = delete;
    bool loaded() const { return m_library != nullptr; }
    template <typename Fn> Fn entry(const char* name) const { return platform::entry<Fn>(m_library, name); }

private:
    void* m_library;
};

using PumpCirculationFn = bool (*)(int32_t, double*, double*, float, double*, double*, double*, double*,
                                   double*, int32_t*);

} // namespace

bool RatePlkqrh(const void* anchor, int32_t BIndex, const PlkDuty& d, int16_t& status, PlkEingabe& in,
                PlkAusgabe& out) {
    status = kStatusOk;
    FluvapBinding fluvap(anchor);
    if (!fluvap.loaded()) {
        status = kStatusFluvapMissing;
        return false;
    }
    auto pumpCirculation = fluvap.entry<PumpCirculationFn>("PumpCirculation");
    if (pumpCirculation == nullptr) {
        status = kStatusEntryMissing;
        return false;
    }
    PlkRefrigerant f;
    f.code = static_cast<int16_t>(BIndex);
    int32_t error = 0;
    if (!pumpCirculation(BIndex, &f.p0, &f.p1, d.tR2, &f.rho1, &f.rho2, &f.r, &f.lambda1, &f.eta1, &error)) {
        // A failure without a reason still is no rating.
        status = error != 0 ? static_cast<int16_t>(error) : kStatusPumpNoValue;
        return false;
    }
    if (!(allFinite(f.p0, f.p1, f.rho1, f.rho2, f.r, f.lambda1, f.eta1) && f.p1 > f.p0 && f.rho1 > 0 &&
          f.rho2 > 0 && f.r > 0 && f.lambda1 > 0 && f.eta1 > 0)) {
        status = kStatusPumpNoValue;
        return false;
    }
    f.hA = 0;
    f.hB = f.r;
    f.tR = d.tR2;
    return rate(d, PlkCoil::Finned, InnerModel::Circulation, f, nullptr, status, in, out);
}

bool RatePlkqrh2(const PlkDuty& d, PlkCoil coil, const PlkRefrigerantRecord& record, int16_t& status,
                 PlkEingabe& in, PlkAusgabe& out) {
    status = kStatusOk;
    InnerModel model = InnerModel::Circulation;
    switch (static_cast<int16_t>(d.innerModel)) {
    case 1:
        model = InnerModel::FlowBoiling;
        break;
    case 2:
        model = InnerModel::Circulation;
        break;
    default:
        platform::showWarning("Modul: VelgoPLK.dll, Function: PLKQRH()",
                              "Inner heat transfer model not defined", platform::kStyleWarning);
        status = kStatusInnerModelUnknown;
        return false;
    }
    PlkRefrigerant f;
    f.code = record.BIndex;
    f.p0 = record.p;
    f.p1 = record.p1;
    f.rho1 = record.Rho1;
    f.rho2 = record.Rho2;
    f.r = record.DH;
    f.lambda1 = record.Lambda1;
    f.eta1 = record.Eta1;
    f.hA = record.H1;
    f.hB = record.H2;
    f.tR = record.tR;
    return rate(d, coil, model, f, &record, status, in, out);
}

double CirculatedMassFlux(float di, double h1, double h2, float n, float Q, float x) {
    return n * Q / (h2 - h1) / TubeCrossSection(di) / x;
}

double InsideHeatFlux(double A, double AAI, float Q) {
    return Q * AAI * 1000 / A;
}

double AirMeanTemp(double xi, int16_t level, float Q, float t1, uint32_t V) {
    const double T1 = t1 + 273.15;
    const double cp = CpDryAirK(T1);
    const double rhoStar = humidair::PambAtLevel(level) * 0.0034825004353125546;
    const double dT = Q * 3600 * xi / V / cp / (rhoStar / T1);
    return t1 - 0.5 * dT;
}

namespace {

bool isStaggered(int32_t code) {
    return code == 102225 || code == 122832 || code == 132832 || code == 153838;
}

bool isInline(int32_t code) {
    switch (code) {
    case 102525:
    case 103535:
    case 123535:
    case 125050:
    case 155050:
    case 1550100:
    case 226060:
    case 226090:
        return true;
    default:
        return false;
    }
}

} // namespace

double TubeBankAlpha(int32_t code, float da, int16_t rows, float sRow, float sFace, float t, float w) {
    const double l = 0.001 * da * kPi / 2;
    const double a = static_cast<double>(sFace) / da;
    const double b = static_cast<double>(sRow) / da;
    const double psi = b >= 1 ? 1 - kPi / (4 * a) : 1 - kPi / (4 * a * b);
    double fA = 0;
    if (isStaggered(code))
        fA = 1 + 2 / (3 * b);
    else if (isInline(code))
        fA = 1 + 0.7 * (b / a - 0.3) / (std::pow(psi, 1.5) * (b / a + 0.7) * (b / a + 0.7));
    const double T = t + 273.15;
    const double ny = humidair::NyAir(T);
    const double lambda = humidair::LambdaAir(T);
    const double Pr = humidair::PrandtlAir(t);
    const double Re = w * l / (psi * ny);
    const double nuLam = 0.664 * std::sqrt(Re) * std::cbrt(Pr);
    const double nuTurb =
        0.037 * std::pow(Re, 0.8) * Pr / (1 + 2.443 * std::pow(Re, -0.1) * (std::pow(Pr, 2.0 / 3) - 1));
    const double nu0 = 0.3 + std::sqrt(nuLam * nuLam + nuTurb * nuTurb);
    if (rows >= 10) return nu0 * fA * lambda / l;
    const int N = rows < 1 ? 1 : rows;
    return nu0 * (1 + (N - 1) * fA) / N * lambda / l;
}

double TubeBankPressureDrop(int32_t code, float da, double xi, int16_t rows, float sFace, float sRow, float t,
                            float tw, float w) {
    const bool staggered = isStaggered(code);
    if (!staggered && !isInline(code)) return 0;
    const double a = static_cast<double>(sFace) / da;
    const double b = static_cast<double>(sRow) / da;
    const double c2 = 0.5 * std::sqrt(2 * a + 1);
    double c = 0;
    float we = 0;
    int nw = rows;
    if (staggered && b <= c2) {
        c = std::sqrt((a / 2) * (a / 2) + b * b);
        we = static_cast<float>(w * a / (2 * (c - 1)));
        nw = rows - 1;
    } else {
        we = static_cast<float>(w * a / (a - 1));
    }
    const double eta = humidair::EtaAir(t + 273.15);
    const double etaW = humidair::EtaAir(tw + 273.15);
    const double rho = RhoDryAirK(t + 273.15);
    const double Re = we * 0.001 * da * rho / eta;
    double zetaLam = 0, zetaTurb = 0, fn = 0;
    const double shape = 280 * kPi * ((std::sqrt(b) - 0.6) * (std::sqrt(b) - 0.6) + 0.75);
    if (staggered) {
        const double e = b < c2 ? c : a;
        zetaLam = shape / ((4 * a * b - kPi) * std::pow(e, 1.6) * Re);
        zetaTurb = (2.5 + 1.2 / std::pow(a - 0.85, 1.08) + 0.4 * std::pow(b / a - 1, 3) -
                    0.01 * std::pow(a / b - 1, 3)) /
                   std::pow(Re, 0.25);
        // Narrowest section across the flow: the diagonal form meets 1/a² at b = c2.
        fn = b <= c2 ? std::pow(2 * (c - 1) / (a * (a - 1)), 2) : 1 / (a * a);
    } else {
        zetaLam = shape / ((4 * a * b - kPi) * std::pow(a, 1.6) * Re);
        zetaTurb = ((0.22 + 1.2 * std::pow(1 - 0.94 / b, 0.6) / std::pow(a - 0.85, 1.3)) *
                        std::pow(10.0, 0.47 * (b / a - 1.5)) +
                    0.03 * (a - 1) * (b - 1)) /
                   std::pow(Re, 0.1 * b / a);
        fn = 1 / (a * a);
    }
    const double mu = etaW / eta;
    const double ft = std::pow(mu, 0.14);
    double fl = 0, F = 0;
    const double laminarGroup = (4 * a * b / kPi - 1) * Re;
    if (rows >= 10) {
        const int k = rows / 10;
        fl = std::pow(mu, 0.57 * std::pow(static_cast<double>(k), 0.25) / std::pow(laminarGroup, 0.25));
        F = fn * (1.0 / rows - 0.1);
    } else {
        fl = std::pow(mu, 0.57 / std::pow(laminarGroup, 0.25));
    }
    const double blend = staggered ? 1 - std::exp(-(Re + 200) / 1000) : 1 - std::exp(-(Re + 1000) / 2000);
    const double zeta = zetaLam * fl + (zetaTurb * ft + F) * blend;
    return nw * we * we * zeta * rho * 0.5 * std::pow(xi, -0.7);
}

} // namespace velgoplk
