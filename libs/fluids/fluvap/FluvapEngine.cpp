// R290 and R744 from the property engine, and what the outside libraries leave out of the
// saturated states of 134, 507, 4041 and 717.
//
// R290: equation of state of E. W. Lemmon, M. O. McLinden, W. Wagner, J. Chem. Eng. Data 54,
//   3141-3180 (2009); viscosity of E. Vogel, C. Küchenmeister, E. Bich, A. Laesecke, J. Phys.
//   Chem. Ref. Data 27, 947-970 (1998); conductivity of K. N. Marsh, R. A. Perkins,
//   M. L. V. Ramires, J. Chem. Eng. Data 47, 932-940 (2002), with its critical enhancement
//   (simplified Olchowy-Sengers, qD⁻¹ = 0.716635 nm, ξ0 = 0.194 nm, Γ = 0.0496, Tref = 1.5 Tc);
//   surface tension of A. Mulero, I. Cachadiña, M. I. Parra, J. Phys. Chem. Ref. Data 41,
//   043105 (2012): σ = 0.05334 (1 - T/Tc)^1.235 - 0.01748 (1 - T/Tc)^4.404 N/m, Tc = 369.89 K.
//   The engine keeps these correlations as the reference of its corresponding-states fluids
//   only (marked without transport of its own, without the critical term and the surface
//   tension); they are evaluated here directly.
// R744: the engine's carbon dioxide (R. Span, W. Wagner, J. Phys. Chem. Ref. Data 25,
//   1509-1596 (1996), and the transport and surface tension named in its source file).
//
// The old correlations of both codes put h' = 200 kJ/kg and s' = 1 kJ/(kg K) at 0 °C, the
// reference state of the engine: its values are taken as they are.
#include "FluvapEngine.h"

#include "FluvapInternal.h"
#include "KernelData.h"
#include "platform/WarningBox.h"

#include "Fluid.h"
#include "Transport.h"
#include "fluids/Fluids.h"
#include "transport/TransportData.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace fluvap {

using frimo::fluids::Fluid;
using frimo::fluids::State;
using frimo::fluids::transport::TransportData;

struct EngineRefrigerant {
    int code;
    const Fluid& (*fluid)();
    const TransportData& (*transport)();
    double TLow; ///< K, lowest temperature of the saturated states Fluvap gives
    double pLow; ///< bar, lowest pressure; 0: that of TLow
};

namespace {

// Saturated states stop this far below the critical temperature, where the engine stops.
constexpr double kCriticalMargin = 0.5; // K

const Fluid& propane() {
    static const Fluid fluid(frimo::fluids::transport::equationPropane());
    return fluid;
}

const TransportData& propaneTransport() {
    static const TransportData data = [] {
        TransportData d = frimo::fluids::transport::transportPropane();
        d.critical.qDinv = 0.716635e-9;
        d.surface = {369.89, {{0.05334, 1.235}, {-0.01748, 4.404}}};
        return d;
    }();
    return data;
}

const Fluid& carbonDioxide() {
    static const Fluid fluid(frimo::fluids::fluidR744());
    return fluid;
}

// R290 keeps the lower limits of its old correlations; R744 starts at its triple point
// (216.592 K, 5.1795 bar): below it there is no liquid.
constexpr EngineRefrigerant kR290{290, propane, propaneTransport, 100.0, 0.01};
constexpr EngineRefrigerant kR744{744, carbonDioxide, frimo::fluids::transport::transportR744, 216.592, 0.0};

double kelvin(float t) {
    return static_cast<double>(t) + kKelvin;
}

double highestTemperature(const EngineRefrigerant& r) {
    return r.fluid().data().Tc - kCriticalMargin;
}

double pressureAt(const EngineRefrigerant& r, double T) {
    const auto p = r.fluid().bubblePressure(T);
    return p ? *p * 1e-5 : 0.0;
}

struct PressureRange {
    double low, high; // bar
};

PressureRange pressureRangeOf(const EngineRefrigerant& r) {
    return {r.pLow > 0 ? r.pLow : pressureAt(r, r.TLow), pressureAt(r, highestTemperature(r))};
}

// Each range is solved once.
const PressureRange& pressureRange(const EngineRefrigerant& r) {
    if (r.code == 290) {
        static const PressureRange range = pressureRangeOf(r);
        return range;
    }
    static const PressureRange range = pressureRangeOf(r);
    return range;
}

double highestPressure(const EngineRefrigerant& r) {
    return pressureRange(r).high;
}

double lowestPressure(const EngineRefrigerant& r) {
    return pressureRange(r).low;
}

// A bound of a range message with `decimals` decimals, rounded inwards (up for a lower bound).
std::string bound(double value, int decimals, bool lower) {
    const double scale = std::pow(10.0, decimals);
    const auto units = static_cast<long long>(lower ? std::ceil(value * scale) : std::floor(value * scale));
    const long long whole = units / static_cast<long long>(scale);
    const long long part = (units < 0 ? -units : units) % static_cast<long long>(scale);
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%0*lld", units < 0 && whole == 0 ? "-" : "", whole, decimals,
                  part);
    return text;
}

// The range messages state the range itself.
std::string temperatureText(const EngineRefrigerant& r) {
    return "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von " +
           bound(r.TLow - kKelvin, 2, true) +
           "°C <= t <= " + bound(highestTemperature(r) - kKelvin, 2, false) + "°C.";
}

std::string pressureText(const EngineRefrigerant& r) {
    return "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung " + bound(lowestPressure(r), 3, true) +
           " bar <= p <= " + bound(highestPressure(r), 3, false) + " bar";
}

bool inTemperatureRange(const EngineRefrigerant& r, double T) {
    const bool inside = T >= r.TLow && T <= highestTemperature(r); // false for NaN
    if (!inside)
        detail::warnRange("_PSat", temperatureText(r), platform::kRangeTemperature, T - kKelvin,
                          r.TLow - kKelvin, highestTemperature(r) - kKelvin);
    return inside;
}

bool finite(const State& s) {
    return allFinite({s.T, s.rho, s.p, s.h, s.s, s.cv, s.cp, s.w}) && s.rho > 0 && s.p > 0 && s.cp > 0 &&
           s.cv > 0;
}

// Exergy by the routine of Fluvap's own refrigerants (its dead state of the old correlations).
void exergy(int code, double h1, double h2, double s1, double s2, double* e1, double* e2) {
    Exergy(code, h1, h2, s1, s2, e1, e2);
}

std::optional<EngineSaturated> saturatedAt(const EngineRefrigerant& r, double T) {
    const Fluid& fluid = r.fluid();
    const TransportData& transport = r.transport();
    const auto liquid = fluid.bubbleLiquid(T);
    const auto vapour = fluid.dewVapour(T);
    if (!liquid || !vapour || !finite(*liquid) || !finite(*vapour)) return std::nullopt;
    EngineSaturated s;
    s.T = T;
    s.p = liquid->p * 1e-5;
    s.Rho1 = liquid->rho;
    s.Rho2 = vapour->rho;
    s.H1 = liquid->h * 1e-3;
    s.H2 = vapour->h * 1e-3;
    s.DH = s.H2 - s.H1;
    s.S1 = liquid->s * 1e-3;
    s.S2 = vapour->s * 1e-3;
    s.Cp1 = liquid->cp * 1e-3;
    s.Cp2 = vapour->cp * 1e-3;
    s.Cv2 = vapour->cv * 1e-3;
    s.Eta1 = frimo::fluids::viscosity(transport, T, liquid->rho);
    s.Eta2 = frimo::fluids::viscosity(transport, T, vapour->rho);
    s.Lambda1 = frimo::fluids::thermalConductivity(transport, fluid, T, liquid->rho);
    s.Lambda2 = frimo::fluids::thermalConductivity(transport, fluid, T, vapour->rho);
    s.Sigma = frimo::fluids::surfaceTension(transport, T);
    exergy(r.code, s.H1, s.H2, s.S1, s.S2, &s.E1, &s.E2);
    if (!allFinite({s.p, s.Eta1, s.Eta2, s.Lambda1, s.Lambda2, s.Sigma, s.E1, s.E2}) || !(s.Sigma >= 0))
        return std::nullopt;
    return s;
}

} // namespace

const EngineRefrigerant* engineRefrigerant(int code) {
    switch (refrigerant(code)) {
    case 290:
        return &kR290;
    case 744:
        return &kR744;
    default:
        return nullptr;
    }
}

std::optional<double> enginePressure(const EngineRefrigerant& r, float t) {
    const double T = kelvin(t);
    if (!inTemperatureRange(r, T)) return std::nullopt;
    const auto p = r.fluid().bubblePressure(T);
    if (!p || !std::isfinite(*p)) return std::nullopt;
    return *p * 1e-5;
}

std::optional<EngineSaturated> engineSaturated(const EngineRefrigerant& r, float t) {
    const double T = kelvin(t);
    if (!inTemperatureRange(r, T)) return std::nullopt;
    return saturatedAt(r, T);
}

std::optional<double> engineSaturationTemperature(const EngineRefrigerant& r, double p) {
    if (!(p >= lowestPressure(r) && p <= highestPressure(r))) {
        detail::warnRange("_TsSat", pressureText(r), platform::kRangePressure, p, lowestPressure(r),
                          highestPressure(r));
        return std::nullopt;
    }
    const auto T = r.fluid().bubbleTemperature(p * 1e5);
    if (!T || !std::isfinite(*T)) return std::nullopt;
    return T;
}

std::optional<EngineSaturated> engineSaturatedAtPressure(const EngineRefrigerant& r, double p) {
    const auto T = engineSaturationTemperature(r, p);
    if (!T) return std::nullopt;
    return saturatedAt(r, *T);
}

std::optional<double> engineLiquidSpecificHeat(const EngineRefrigerant& r, float t) {
    const double T = kelvin(t);
    if (!inTemperatureRange(r, T)) return std::nullopt;
    const auto liquid = r.fluid().bubbleLiquid(T);
    if (!liquid || !finite(*liquid)) return std::nullopt;
    return liquid->cp * 1e-3;
}

std::optional<EngineVapour> engineVapour(const EngineRefrigerant& r, double p, float t, float tSat) {
    const Fluid& fluid = r.fluid();
    const TransportData& transport = r.transport();
    const double T = kelvin(t);
    // At its own saturation temperature the vapour is the saturated vapour of the saturation line.
    const auto state = t == tSat ? fluid.dewVapour(T) : fluid.vapour(T, p * 1e5);
    if (!state || !finite(*state)) return std::nullopt;
    EngineVapour v;
    v.Rho = state->rho;
    v.H = state->h * 1e-3;
    v.S = state->s * 1e-3;
    v.Cp = state->cp * 1e-3;
    v.Cv = state->cv * 1e-3;
    v.W = state->w;
    // The isentropic exponent -(v/p)(∂p/∂v)_s = w² ρ / p.
    v.KS = state->w * state->w * state->rho / state->p;
    double e1 = 0;
    exergy(r.code, v.H, v.H, v.S, v.S, &e1, &v.E);
    v.Eta = frimo::fluids::viscosity(transport, T, state->rho);
    v.Lambda = frimo::fluids::thermalConductivity(transport, fluid, T, state->rho);
    if (!allFinite({v.E, v.Eta, v.Lambda, v.KS}) || !(v.W > 0)) return std::nullopt;
    return v;
}

namespace {

// The engine's reference equations that replace the old correlations of 12, 22 and 717 (their
// source files name them), with the reference state of those correlations: h' and s' at 0 °C.
struct OwnEngineFluid {
    const Fluid* fluid;
    double h0, s0; // kJ/kg, kJ/(kg K)
    double dh = 0, ds = 0;
};

OwnEngineFluid makeOwnEngineFluid(const char* name, double h0, double s0) {
    OwnEngineFluid f{frimo::fluids::fluidByName(name), h0, s0};
    if (f.fluid == nullptr) return f;
    const auto zero = f.fluid->bubbleLiquid(kKelvin);
    if (!zero || !finite(*zero)) {
        f.fluid = nullptr;
        return f;
    }
    f.dh = h0 - zero->h * 1e-3;
    f.ds = s0 - zero->s * 1e-3;
    return f;
}

const OwnEngineFluid* ownEngineFluid(int code) {
    // R12 and R22 on the IIR reference as before (200 kJ/kg, 1 kJ/(kg K)); R717's old
    // correlations put 500 kJ/kg and 2 kJ/(kg K) there.
    static const OwnEngineFluid r12 = makeOwnEngineFluid("R12", 200.0, 1.0);
    static const OwnEngineFluid r22 = makeOwnEngineFluid("R22", 200.0, 1.0);
    static const OwnEngineFluid r717 = makeOwnEngineFluid("R717", 500.0, 2.0);
    const OwnEngineFluid* f = nullptr;
    switch (refrigerant(code)) {
    case 12:
        f = &r12;
        break;
    case 22:
        f = &r22;
        break;
    case 717:
        f = &r717;
        break;
    default:
        return nullptr;
    }
    return f->fluid != nullptr ? f : nullptr;
}

} // namespace

std::optional<OwnEngineSaturated> ownEngineSaturated(int code, double T) {
    const OwnEngineFluid* f = ownEngineFluid(code);
    if (f == nullptr || !std::isfinite(T)) return std::nullopt;
    const auto liquid = f->fluid->bubbleLiquid(T);
    const auto vapour = f->fluid->dewVapour(T);
    if (!liquid || !vapour || !finite(*liquid) || !finite(*vapour)) return std::nullopt;
    OwnEngineSaturated s;
    s.p = liquid->p * 1e-5;
    s.Rho1 = liquid->rho;
    s.Rho2 = vapour->rho;
    s.H1 = liquid->h * 1e-3 + f->dh;
    s.H2 = vapour->h * 1e-3 + f->dh;
    s.S1 = liquid->s * 1e-3 + f->ds;
    s.S2 = vapour->s * 1e-3 + f->ds;
    s.Cp1 = liquid->cp * 1e-3;
    s.Cp2 = vapour->cp * 1e-3;
    s.Cv2 = vapour->cv * 1e-3;
    if (!allFinite({s.p, s.H1, s.H2, s.S1, s.S2})) return std::nullopt;
    return s;
}

std::optional<EngineVapour> ownEngineVapour(int code, double p, double T, bool atSaturation) {
    const OwnEngineFluid* f = ownEngineFluid(code);
    if (f == nullptr || !std::isfinite(T) || !(p > 0)) return std::nullopt;
    const auto state = atSaturation ? f->fluid->dewVapour(T) : f->fluid->vapour(T, p * 1e5);
    if (!state || !finite(*state) || !(state->w > 0)) return std::nullopt;
    EngineVapour v;
    v.Rho = state->rho;
    v.H = state->h * 1e-3 + f->dh;
    v.S = state->s * 1e-3 + f->ds;
    v.Cp = state->cp * 1e-3;
    v.Cv = state->cv * 1e-3;
    v.W = state->w;
    v.KS = state->w * state->w * state->rho / state->p;
    double e1 = 0;
    Exergy(code, v.H, v.H, v.S, v.S, &e1, &v.E);
    if (!allFinite({v.H, v.S, v.KS, v.E})) return std::nullopt;
    return v;
}

bool ownEngineBacked(int code) {
    return ownEngineFluid(code) != nullptr;
}

void warnOwnEngineRange(int code, double T) {
    const OwnEngineFluid* f = ownEngineFluid(code);
    if (f == nullptr) return;
    const double lo = f->fluid->data().Tmin - kKelvin;
    const double hi = f->fluid->data().Tc - kCriticalMargin - kKelvin;
    detail::warnRange("_PSat",
                      "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung: t <= " +
                          bound(hi, 2, false) + "°C.",
                      platform::kRangeTemperature, T - kKelvin, lo, hi);
}

std::optional<double> ownEngineSaturationTemperature(int code, double p) {
    const OwnEngineFluid* f = ownEngineFluid(code);
    if (f == nullptr || !(p > 0)) return std::nullopt;
    const auto T = f->fluid->bubbleTemperature(p * 1e5);
    if (!T || !std::isfinite(*T)) return std::nullopt;
    return T;
}

const Fluid* outsideFluid(int code) {
    switch (refrigerant(code)) {
    case 134:
        return frimo::fluids::fluidByName("R134a");
    case 507:
        return frimo::fluids::fluidByName("R507A");
    case 717:
        return frimo::fluids::fluidByName("R717");
    case 4041:
        return frimo::fluids::fluidByName("R404A");
    default:
        return nullptr;
    }
}

std::optional<OutsideSaturated> outsideSaturated(const Fluid& fluid, double T) {
    const auto liquid = fluid.bubbleLiquid(T);
    const auto vapour = fluid.dewVapour(T);
    if (!liquid || !vapour || !finite(*liquid) || !finite(*vapour)) return std::nullopt;
    OutsideSaturated s;
    s.H1 = liquid->h * 1e-3;
    s.H2 = vapour->h * 1e-3;
    s.S1 = liquid->s * 1e-3;
    s.S2 = vapour->s * 1e-3;
    s.Cp1 = liquid->cp * 1e-3;
    s.Cp2 = vapour->cp * 1e-3;
    s.Eta1 = frimo::fluids::viscosity(fluid.name(), T, liquid->rho);
    s.Eta2 = frimo::fluids::viscosity(fluid.name(), T, vapour->rho);
    s.Lambda1 = frimo::fluids::thermalConductivity(fluid.name(), T, liquid->rho);
    s.Lambda2 = frimo::fluids::thermalConductivity(fluid.name(), T, vapour->rho);
    s.Sigma = frimo::fluids::surfaceTension(fluid.name(), T);
    s.tBubble = T - kKelvin;
    if (fluid.data().pseudoPure) {
        const auto Tb = fluid.bubbleTemperature(vapour->p);
        if (!Tb) return std::nullopt;
        s.tBubble = *Tb - kKelvin;
    }
    if (!allFinite({s.Eta1, s.Eta2, s.Lambda1, s.Lambda2, s.Sigma, s.tBubble})) return std::nullopt;
    return s;
}

bool outsideExergy(const Fluid& fluid, double h1, double h2, double s1, double s2, double* e1, double* e2) {
    constexpr double kDeadT = 290.0; // K, as the exergies of Fluvap's own refrigerants
    const auto dead = fluid.bubbleLiquid(kDeadT);
    if (!dead || !finite(*dead)) return false;
    const double h0 = dead->h * 1e-3, s0 = dead->s * 1e-3;
    const double x1 = h1 - h0 - kDeadT * (s1 - s0), x2 = h2 - h0 - kDeadT * (s2 - s0);
    if (!allFinite({x1, x2})) return false;
    *e1 = x1;
    *e2 = x2;
    return true;
}

} // namespace fluvap
