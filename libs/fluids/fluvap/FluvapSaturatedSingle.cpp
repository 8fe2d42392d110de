// One property of the saturation line of an own refrigerant, computed only as far as that
// property needs: our own correlations decide the range, and give the value for R502 and R13B1;
// R12, R22 and R717 take theirs from the property engine. 0 means no value.
#include "FluvapEngine.h"
#include "FluvapExports.h"
#include "FluvapInternal.h"

namespace fluvap {
namespace {

// Answers each exported function with one number by passing its Sat value to atTemperature or
// atPressure. Refrigerants that engineRefrigerant knows are read straight from the engine's state
// through member. The others go through property, which first runs oldProperty as the range check
// and then replaces the result where ownEngineSaturated has a state. needsPressure and
// needsLiquidDensity tell which inputs a value depends on, so a new enumerator has to be entered
// there as well as in the switches.
enum class Sat {
    Cp1,
    Cp2,
    Cv2,
    DH,
    E1,
    E2,
    Eta1,
    Eta2,
    H1,
    H2,
    Lambda1,
    Lambda2,
    Rho1,
    Rho2,
    S1,
    S2,
    Sigma,
    p
};

// Decides whether atTemperature calls PSat. For the values not listed p stays 0, so their branch
// in oldProperty must not read it.
bool needsPressure(Sat x) {
    switch (x) {
    case Sat::Cp2:
    case Sat::Cv2:
    case Sat::DH:
    case Sat::E1:
    case Sat::E2:
    case Sat::H1:
    case Sat::H2:
    case Sat::Rho2:
    case Sat::S1:
    case Sat::S2:
    case Sat::p:
        return true;
    default:
        return false;
    }
}

// H2, S2, Cp2, Cv2 and Rho2 are absent because they rest on the vapour alone, so a liquid density
// out of range does not cost them their value. E2 is listed because Exergy forms both exergies in
// one call, from h1 and s1 too.
bool needsLiquidDensity(Sat x) {
    switch (x) {
    case Sat::DH:
    case Sat::E1:
    case Sat::E2:
    case Sat::H1:
    case Sat::Rho1:
    case Sat::S1:
        return true;
    default:
        return false;
    }
}

// For the old correlations' results only: their R717 density is in g/cm³, while the formulas in
// oldProperty need it unscaled.
double densityOut(int code, double rho) {
    return code == kR717 ? rho * kR717DensityFactor : rho;
}

// The property x of an own refrigerant at the saturation point (t, T, p) by the old
// correlations; p is read only where x needs it. The liquid density is evaluated before the
// vapour.
double oldProperty(int code, float t, double T, double p, Sat x) {
    // Stays 0 for values that do not use it; H1Boil below is reached only by values that
    // needsLiquidDensity lists.
    double rho1 = 0;
    if (needsLiquidDensity(x) && !Rho1Boil(code, &rho1, T)) return 0.0;
    // Whatever can be had without the vapour density returns here, so RhoVap cannot refuse it.
    switch (x) {
    case Sat::Cp1:
        return Cp1Boil(code, t);
    case Sat::Eta1:
    case Sat::Eta2: {
        double eta1 = 0, eta2 = 0;
        if (!EtaSat(code, t, &eta1, &eta2)) return 0.0;
        return x == Sat::Eta1 ? eta1 : eta2;
    }
    case Sat::Lambda1:
    case Sat::Lambda2: {
        double lambda1 = 0, lambda2 = 0;
        if (!LambdaSat(code, t, &lambda1, &lambda2)) return 0.0;
        return x == Sat::Lambda1 ? lambda1 : lambda2;
    }
    case Sat::Sigma:
        return SigmaSat(code, t);
    case Sat::Rho1:
        return densityOut(code, rho1);
    case Sat::p:
        return p;
    default:
        break;
    }
    // From here each step feeds the next: vapour density, h2, s2, then h1 and s1. Every value
    // returns as soon as it is known, so later correlations are not called for it.
    const auto rho2 = RhoVap(code, p, T);
    if (!rho2) return 0.0;
    if (x == Sat::Rho2) return densityOut(code, *rho2);
    if (x == Sat::Cv2) return CvVap(code, *rho2, T);
    if (x == Sat::Cp2) return CpVap(code, CvVap(code, *rho2, T), *rho2, T);
    const double h2 = HVap(code, p, *rho2, T);
    if (x == Sat::H2) return h2;
    const double s2 = SVap(code, *rho2, T);
    if (x == Sat::S2) return s2;
    const double h1 = H1Boil(code, h2, rho1, *rho2, T);
    // Evaporation at constant T: the entropy difference is the enthalpy difference over T. With h2
    // - h1 = 200, T = 250 and s2 = 1.75, s1 is 1.75 - 0.8 = 0.95.
    const double s1 = s2 - (h2 - h1) / T;
    switch (x) {
    case Sat::DH:
        return h2 - h1;
    case Sat::H1:
        return h1;
    case Sat::S1:
        return s1;
    case Sat::E1:
    case Sat::E2: {
        double e1 = 0, e2 = 0;
        Exergy(code, h1, h2, s1, s2, &e1, &e2);
        return x == Sat::E1 ? e1 : e2;
    }
    default:
        return 0.0;
    }
}

// The property x of an own refrigerant: the old correlations decide the range (their messages
// stand); for R12, R22 and R717 the engine's reference equations give the thermodynamic values,
// as in the whole saturated state.
double property(int code, float t, double T, double p, Sat x) {
    // Computed even when the engine's value will replace it, since a 0 or non-finite result here
    // is what marks the point as out of range.
    const double old = oldProperty(code, t, T, p, x);
    if (old == 0.0 || !std::isfinite(old)) return old;
    // Transport values stay with EtaSat and LambdaSat; SigmaSat has already chosen its own source
    // for each refrigerant.
    switch (x) {
    case Sat::Eta1:
    case Sat::Eta2:
    case Sat::Lambda1:
    case Sat::Lambda2:
    case Sat::Sigma:
        return old;
    default:
        break;
    }
    const auto e = ownEngineSaturated(code, T);
    // Without an engine state R502 and R13B1 keep the old value, but an engine-backed refrigerant
    // gives 0 and does not fall back to the old correlation.
    if (!e) return ownEngineBacked(code) ? 0.0 : old;
    switch (x) {
    case Sat::Cp1:
        return e->Cp1;
    case Sat::Cp2:
        return e->Cp2;
    case Sat::Cv2:
        return e->Cv2;
    case Sat::DH:
        return e->H2 - e->H1;
    case Sat::H1:
        return e->H1;
    case Sat::H2:
        return e->H2;
    case Sat::S1:
        return e->S1;
    case Sat::S2:
        return e->S2;
    // No densityOut here: the engine's densities are already in the unit handed out, for R717 too.
    case Sat::Rho1:
        return e->Rho1;
    case Sat::Rho2:
        return e->Rho2;
    case Sat::p:
        return e->p;
    case Sat::E1:
    case Sat::E2: {
        double e1 = 0, e2 = 0;
        // Formed from the engine's own h and s, so the exergies agree with the H and S values
        // returned for the same point.
        Exergy(code, e->H1, e->H2, e->S1, e->S2, &e1, &e2);
        return x == Sat::E1 ? e1 : e2;
    }
    default:
        return old;
    }
}

// The property x of the engine's saturated state.
double member(const EngineSaturated& s, Sat x) {
    // Has no default on purpose of coverage: all enumerators are listed, and a compiler can report
    // one that is added and forgotten.
    switch (x) {
    case Sat::Cp1:
        return s.Cp1;
    case Sat::Cp2:
        return s.Cp2;
    case Sat::Cv2:
        return s.Cv2;
    case Sat::DH:
        return s.DH;
    case Sat::E1:
        return s.E1;
    case Sat::E2:
        return s.E2;
    case Sat::Eta1:
        return s.Eta1;
    case Sat::Eta2:
        return s.Eta2;
    case Sat::H1:
        return s.H1;
    case Sat::H2:
        return s.H2;
    case Sat::Lambda1:
        return s.Lambda1;
    case Sat::Lambda2:
        return s.Lambda2;
    case Sat::Rho1:
        return s.Rho1;
    case Sat::Rho2:
        return s.Rho2;
    case Sat::S1:
        return s.S1;
    case Sat::S2:
        return s.S2;
    case Sat::Sigma:
        return s.Sigma;
    case Sat::p:
        return s.p;
    }
    return 0.0;
}

double engineAtTemperature(const EngineRefrigerant& r, float t, Sat x) {
    // Asks for the pressure alone, so p does not depend on the rest of the saturated state being
    // available.
    if (x == Sat::p) return valueOrZero(enginePressure(r, t).value_or(0.0));
    const auto s = engineSaturated(r, t);
    return s ? valueOrZero(member(*s, x)) : 0.0;
}

double atTemperature(int32_t code, float t, Sat x) {
    const int c = refrigerant(code);
    if (!ownRefrigerant(c)) return 0.0;
    // Must come before PSat and property, which serve the refrigerants with old correlations.
    if (const EngineRefrigerant* r = engineRefrigerant(c)) return engineAtTemperature(*r, t, x);
    const double T = t + kKelvin;
    double p = 0;
    // A failed PSat ends only the values that need p; Cp1 or Sigma, for example, go on without it.
    if (needsPressure(x) && !PSat(c, &p, t)) return 0.0;
    return valueOrZero(property(c, t, T, p, x));
}

// Finds the saturation temperature for p first and then evaluates the property at that point, so a
// p without a temperature gives 0.
double atPressure(int32_t code, double p, Sat x) {
    const int c = refrigerant(code);
    if (!ownRefrigerant(c)) return 0.0;
    if (const EngineRefrigerant* r = engineRefrigerant(c)) {
        const auto s = engineSaturatedAtPressure(*r, p);
        return s ? valueOrZero(member(*s, x)) : 0.0;
    }
    auto T = TsSat(c, p);
    if (!T) return 0.0;
    // The old inverse checks the range; the engine's equation gives the temperature itself.
    if (const auto Te = ownEngineSaturationTemperature(c, p)) T = Te;
    // T stays in double for the correlations that take kelvin; just the Celsius value is narrowed
    // to float, in steps of about 0.000004 near 50 °C.
    return valueOrZero(property(c, static_cast<float>(*T - kKelvin), *T, p, x));
}

} // namespace
} // namespace fluvap

using fluvap::Sat;

// X is both the enumerator and the end of the exported name, so renaming a Sat value renames the
// function. There is no instance for p, which is the argument here.
#define FLUVAP_AT_PRESSURE(X)                                                                                \
    double WSp_##X(int32_t code, double p) {                                                                 \
        return fluvap::atPressure(code, p, Sat::X);                                                          \
    }
FLUVAP_AT_PRESSURE(Cp1)
FLUVAP_AT_PRESSURE(Cp2)
FLUVAP_AT_PRESSURE(Cv2)
FLUVAP_AT_PRESSURE(DH)
FLUVAP_AT_PRESSURE(E1)
FLUVAP_AT_PRESSURE(E2)
FLUVAP_AT_PRESSURE(Eta1)
FLUVAP_AT_PRESSURE(Eta2)
FLUVAP_AT_PRESSURE(H1)
FLUVAP_AT_PRESSURE(H2)
FLUVAP_AT_PRESSURE(Lambda1)
FLUVAP_AT_PRESSURE(Lambda2)
FLUVAP_AT_PRESSURE(Rho1)
FLUVAP_AT_PRESSURE(Rho2)
FLUVAP_AT_PRESSURE(S1)
FLUVAP_AT_PRESSURE(S2)
FLUVAP_AT_PRESSURE(Sigma)
#undef FLUVAP_AT_PRESSURE

double WSp_tR1(int32_t code, double p) {
    const int c = fluvap::refrigerant(code);
    if (!fluvap::ownRefrigerant(c)) return 0.0;
    const fluvap::EngineRefrigerant* r = fluvap::engineRefrigerant(c);
    // The same choice of source as in atPressure, so the temperature returned belongs to the point
    // at which the WSp_ values are evaluated.
    auto T = r != nullptr ? fluvap::engineSaturationTemperature(*r, p) : fluvap::TsSat(c, p);
    if (T && r == nullptr) {
        if (const auto Te = fluvap::ownEngineSaturationTemperature(c, p)) T = Te;
    }
    // Kelvin to Celsius: 263.15 gives -10.
    return T ? fluvap::valueOrZero(*T - fluvap::kKelvin) : 0.0;
}
// One function serves both names, as boiling and condensing temperature coincide for these
// refrigerants. The alias finds its target by symbol name, so WSp_tR1 must stay defined in this
// source file.
extern "C" FLUVAP_EXPORT decltype(WSp_tR1) WSp_tR2 __attribute__((alias("WSp_tR1")));

// Each use defines WSt1_X and exports WSt2_X as a second name for the same code; #X builds the
// symbol name the alias needs.
#define FLUVAP_AT_TEMPERATURE(X)                                                                             \
    double WSt1_##X(int32_t code, float t) {                                                                 \
        return fluvap::atTemperature(code, t, Sat::X);                                                       \
    }                                                                                                        \
    extern "C" FLUVAP_EXPORT decltype(WSt1_##X) WSt2_##X __attribute__((alias("WSt1_" #X)));
FLUVAP_AT_TEMPERATURE(Cp1)
FLUVAP_AT_TEMPERATURE(Cp2)
FLUVAP_AT_TEMPERATURE(Cv2)
FLUVAP_AT_TEMPERATURE(DH)
FLUVAP_AT_TEMPERATURE(E1)
FLUVAP_AT_TEMPERATURE(E2)
FLUVAP_AT_TEMPERATURE(Eta1)
FLUVAP_AT_TEMPERATURE(Eta2)
FLUVAP_AT_TEMPERATURE(H1)
FLUVAP_AT_TEMPERATURE(H2)
FLUVAP_AT_TEMPERATURE(Lambda1)
FLUVAP_AT_TEMPERATURE(Lambda2)
FLUVAP_AT_TEMPERATURE(Rho1)
FLUVAP_AT_TEMPERATURE(Rho2)
FLUVAP_AT_TEMPERATURE(S1)
FLUVAP_AT_TEMPERATURE(S2)
FLUVAP_AT_TEMPERATURE(Sigma)
FLUVAP_AT_TEMPERATURE(p)
#undef FLUVAP_AT_TEMPERATURE

double WSt1_tR2(int32_t code, float t) {
    // A blend's bubble and dew temperatures differ, so t cannot stand for the other one and 0 is
    // returned. For any other code t comes back without a range check.
    return fluvap::refC32Blend(fluvap::refrigerant(code)) ? 0.0 : fluvap::valueOrZero(t);
}
extern "C" FLUVAP_EXPORT decltype(WSt1_tR2) WSt2_tR1 __attribute__((alias("WSt1_tR2")));
