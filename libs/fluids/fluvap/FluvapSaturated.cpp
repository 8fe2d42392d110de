// The whole saturated state: boiling liquid and saturated vapour at one saturation point, from
// our own correlations (R502, R13B1; for R12, R22 and R717 they decide the range, the property
// engine gives the values), the engine (R290, R744), RefC32v2.dll or Refprop.dll.
#include "FluvapEngine.h"
#include "FluvapExports.h"
#include "FluvapInternal.h"

#include "Transport.h"

#include <cmath>

namespace fluvap {
namespace {

struct OwnSaturated {
    double p = 0, cp1 = 0, cp2 = 0, dh = 0, e1 = 0, e2 = 0, eta1 = 0, eta2 = 0, h1 = 0, h2 = 0, lambda1 = 0,
           lambda2 = 0, rho1 = 0, rho2 = 0, s1 = 0, s2 = 0, sigma = 0;
    bool eta = false, lambda = false;
};

// R12, R22 and R717: the old correlations still decide the range (their messages stand), and the
// engine's reference equations give the values: R12's and R22's vapour cp was 5 to 16 % low,
// R22's liquid cp up to 30 % low above 40 °C and jumping near the critical point, R717's vapour
// density, cp and enthalpy of vaporisation 1 to 13 % off above 60 °C. Within half a kelvin of
// the critical point the engine has no state: the range ends there (R22's old liquid cp fell by
// a fifth within 0.5 K there).
bool fromEngine(int code, double T, OwnSaturated& s) {
    if (!ownEngineBacked(code)) return true;
    const auto e = ownEngineSaturated(code, T);
    if (!e) {
        warnOwnEngineRange(code, T);
        return false;
    }
    const double densityUnit = code == kR717 ? 1.0 / kR717DensityFactor : 1.0; // g/cm³ for R717
    s.p = e->p;
    s.rho1 = e->Rho1 * densityUnit;
    s.rho2 = e->Rho2 * densityUnit;
    s.h1 = e->H1;
    s.h2 = e->H2;
    s.dh = e->H2 - e->H1;
    s.s1 = e->S1;
    s.s2 = e->S2;
    s.cp1 = e->Cp1;
    s.cp2 = e->Cp2;
    Exergy(code, s.h1, s.h2, s.s1, s.s2, &s.e1, &s.e2);
    return true;
}

// The saturated state of an own refrigerant at t (T = t + 273.15 K) and its saturation
// pressure p. False when a correlation is out of its range (its message shown) or gives no
// value; then nothing of it is usable.
bool ownSaturated(int code, float t, double T, double p, OwnSaturated& s) {
    s.p = p;
    if (!Rho1Boil(code, &s.rho1, T)) return false;
    const auto rho2 = RhoVap(code, p, T);
    if (!rho2) return false;
    s.rho2 = *rho2;
    s.h2 = HVap(code, p, s.rho2, T);
    s.h1 = H1Boil(code, s.h2, s.rho1, s.rho2, T);
    s.dh = s.h2 - s.h1;
    s.s2 = SVap(code, s.rho2, T);
    s.s1 = s.s2 - s.dh / T;
    Exergy(code, s.h1, s.h2, s.s1, s.s2, &s.e1, &s.e2);
    // 0 comes back when a neighbouring temperature of the difference quotient is out of range
    // (its message shown): that is no specific heat.
    s.cp1 = Cp1Boil(code, t);
    if (s.cp1 == 0.0) return false;
    s.cp2 = CpVap(code, CvVap(code, s.rho2, T), s.rho2, T);
    if (!fromEngine(code, T, s)) return false;
    if (code == kR717) {
        s.rho1 *= kR717DensityFactor;
        s.rho2 *= kR717DensityFactor;
    }
    s.eta = EtaSat(code, t, &s.eta1, &s.eta2);
    s.lambda = LambdaSat(code, t, &s.lambda1, &s.lambda2);
    s.sigma = SigmaSat(code, t);
    return allFinite({s.cp1, s.cp2, s.dh, s.e1, s.e2, s.h1, s.h2, s.rho1, s.rho2, s.s1, s.s2, s.sigma}) &&
           s.sigma > 0.0 && (!s.eta || allFinite({s.eta1, s.eta2})) &&
           (!s.lambda || allFinite({s.lambda1, s.lambda2}));
}

void writeCommon(const OwnSaturated& s, double* Cp1, double* Cp2, double* DH, double* E1, double* E2,
                 double* Eta1, double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2,
                 double* Rho1, double* Rho2, double* S1, double* S2, double* Sigma) {
    *Cp1 = s.cp1;
    *Cp2 = s.cp2;
    *DH = s.dh;
    *E1 = s.e1;
    *E2 = s.e2;
    if (s.eta) {
        *Eta1 = s.eta1;
        *Eta2 = s.eta2;
    }
    *H1 = s.h1;
    *H2 = s.h2;
    if (s.lambda) {
        *Lambda1 = s.lambda1;
        *Lambda2 = s.lambda2;
    }
    *Rho1 = s.rho1;
    *Rho2 = s.rho2;
    *S1 = s.s1;
    *S2 = s.s2;
    *Sigma = s.sigma;
}

void writeEngine(const EngineSaturated& s, double* Cp1, double* Cp2, double* DH, double* E1, double* E2,
                 double* Eta1, double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2,
                 double* Rho1, double* Rho2, double* S1, double* S2, double* Sigma) {
    *Cp1 = s.Cp1;
    *Cp2 = s.Cp2;
    *DH = s.DH;
    *E1 = s.E1;
    *E2 = s.E2;
    *Eta1 = s.Eta1;
    *Eta2 = s.Eta2;
    *H1 = s.H1;
    *H2 = s.H2;
    *Lambda1 = s.Lambda1;
    *Lambda2 = s.Lambda2;
    *Rho1 = s.Rho1;
    *Rho2 = s.Rho2;
    *S1 = s.S1;
    *S2 = s.S2;
    *Sigma = s.Sigma;
}

bool engineAtTemperature(const EngineRefrigerant& r, float t, const SaturatedResults& out) {
    // The pressure is delivered before the rest, as by the old correlations.
    const auto p = enginePressure(r, t);
    if (!p) return false;
    *out.p = *p;
    const auto s = engineSaturated(r, t);
    if (!s) return false;
    writeEngine(*s, out.Cp1, out.Cp2, out.DH, out.E1, out.E2, out.Eta1, out.Eta2, out.H1, out.H2, out.Lambda1,
                out.Lambda2, out.Rho1, out.Rho2, out.S1, out.S2, out.Sigma);
    *out.p = s->p;
    *out.tR = t;
    return true;
}

bool ownAtTemperature(int code, float t, const SaturatedResults& out) {
    if (const EngineRefrigerant* r = engineRefrigerant(code)) return engineAtTemperature(*r, t, out);
    const double T = t + kKelvin;
    double p = 0;
    if (!PSat(code, &p, t)) return false;
    *out.p = p;
    OwnSaturated s;
    if (!ownSaturated(code, t, T, p, s)) return false;
    *out.p = s.p;
    writeCommon(s, out.Cp1, out.Cp2, out.DH, out.E1, out.E2, out.Eta1, out.Eta2, out.H1, out.H2, out.Lambda1,
                out.Lambda2, out.Rho1, out.Rho2, out.S1, out.S2, out.Sigma);
    *out.tR = t;
    return true;
}

// What RefC32v2.dll does not give, from the engine's fluid at the same saturation point (the
// layer is that engine: the same reference state); a state the engine cannot complete fails.
bool completeFromEngine(int code, double T, const RefC32Saturated& s, const SaturatedResults& out) {
    const frimo::fluids::Fluid* fluid = outsideFluid(code);
    if (fluid == nullptr) return false;
    const auto e = outsideSaturated(*fluid, T);
    double e1 = 0, e2 = 0;
    if (!e || !outsideExergy(*fluid, s.h1, s.h2, e->S1, e->S2, &e1, &e2)) return false;
    *out.p = s.p;
    *out.Rho1 = s.rho1;
    *out.Rho2 = s.rho2;
    *out.DH = s.dh;
    *out.H1 = s.h1;
    *out.H2 = s.h2;
    *out.S1 = e->S1;
    *out.S2 = e->S2;
    *out.Cp1 = e->Cp1;
    *out.Cp2 = e->Cp2;
    *out.E1 = e1;
    *out.E2 = e2;
    // The blends' transport comes from the kernel's saturated routines (the engine's correlations
    // at the bubble and dew densities), R134a's from the engine's state here.
    *out.Eta1 = s.transport ? s.eta1 : e->Eta1;
    *out.Eta2 = s.transport ? s.eta2 : e->Eta2;
    *out.Lambda1 = s.transport ? s.lambda1 : e->Lambda1;
    *out.Lambda2 = s.transport ? s.lambda2 : e->Lambda2;
    *out.Sigma = e->Sigma;
    *out.tR = static_cast<float>(e->tBubble);
    return true;
}

bool refC32AtTemperature(int code, float t, const SaturatedResults& out) {
    RefC32Saturated s;
    if (SatRefC32State(code, t, s) != RefC32Result::Ok) return false;
    return completeFromEngine(code, t + kKelvin, s, out);
}

// p, the densities and the enthalpy of vaporisation from RefC32v2.dll over those of Refprop.dll.
bool refC32Saturation(int code, float t, const SaturatedResults& out) {
    RefC32Saturated s;
    if (SatRefC32State(code, t, s) != RefC32Result::Ok) return false;
    *out.p = s.p;
    *out.Rho1 = s.rho1;
    *out.Rho2 = s.rho2;
    *out.DH = s.dh;
    return true;
}

// Refprop.dll gives no exergies: they are formed on its enthalpies and entropies.
bool refpropExergies(int code, const SaturatedResults& out) {
    const frimo::fluids::Fluid* fluid = outsideFluid(code);
    return fluid != nullptr && outsideExergy(*fluid, *out.H1, *out.H2, *out.S1, *out.S2, out.E1, out.E2);
}

bool atPressure(int code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2,
                double* Eta1, double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2,
                double* Rho1, double* Rho2, double* S1, double* S2, double* Sigma, float* tR1, float* tR2) {
    const int c = refrigerant(code);
    if (refC32Blend(c)) {
        RefC32Saturated s;
        float t = 0;
        if (SatRefC32StateAtPressure(c, p, &t, s) != RefC32Result::Ok) return false;
        double pDew = 0;
        float tBubble = 0;
        if (!completeFromEngine(c, t + kKelvin, s,
                                SaturatedResults{Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2,
                                                 &pDew, Rho1, Rho2, S1, S2, Sigma, &tBubble}))
            return false;
        // The liquid boils at the bubble temperature of p, the vapour condenses at the dew temperature.
        *tR1 = tBubble;
        *tR2 = t;
        return true;
    }
    if (!ownRefrigerant(c)) return false;
    if (const EngineRefrigerant* r = engineRefrigerant(c)) {
        const auto s = engineSaturatedAtPressure(*r, p);
        if (!s) return false;
        writeEngine(*s, Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, Rho1, Rho2, S1, S2,
                    Sigma);
        *tR1 = *tR2 = static_cast<float>(s->T - kKelvin);
        return true;
    }
    auto T = TsSat(c, p);
    if (!T) return false;
    // The old inverse checks the range; the engine's equation gives the temperature itself.
    if (const auto Te = ownEngineSaturationTemperature(c, p)) T = Te;
    const auto t = static_cast<float>(*T - kKelvin);
    OwnSaturated s;
    if (!ownSaturated(c, t, *T, p, s)) return false;
    writeCommon(s, Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, Rho1, Rho2, S1, S2, Sigma);
    *tR1 = t;
    *tR2 = t;
    return true;
}

} // namespace

namespace {

// R13B1 by the corresponding-states form of Brock and Bird (B. E. Poling, J. M. Prausnitz,
// J. P. O'Connell, The Properties of Gases and Liquids, 5th ed., eq. 12-3.4 and 12-3.5):
// σ = pc^(2/3) Tc^(1/3) Q (1 - Tr)^(11/9) mN/m, Q = 0.1196 (1 + Tbr ln(pc / 1.01325) / (1 - Tbr))
// - 0.279, pc in bar, on the fluid's own critical point and normal boiling point (340.15 K,
// 39.611 bar, -57.89 °C). It lies within 3 % of the quadratic in t that it replaced from -100 to
// 0 °C, and vanishes at the critical point, where the quadratic turned negative from 61 °C on.
double bromotrifluoromethaneSigma(double T) {
    constexpr double Tc = 340.15, pc = 39.611, Tb = 273.15 - 57.89;
    const double Tbr = Tb / Tc;
    const double Q = 0.1196 * (1.0 + Tbr * std::log(pc / 1.01325) / (1.0 - Tbr)) - 0.279;
    const double reduced = 1.0 - T / Tc;
    if (!(reduced > 0.0)) return 0.0;
    return std::pow(pc, 2.0 / 3.0) * std::cbrt(Tc) * Q * std::pow(reduced, 11.0 / 9.0) * 0.001;
}

// The engine's surface tension (the published correlation its source file names), N/m; 0
// outside it.
double engineSigma(const char* name, double T) {
    const double sigma = frimo::fluids::surfaceTension(name, T);
    return std::isfinite(sigma) && sigma > 0.0 ? sigma : 0.0;
}

} // namespace

// R12, R22 and R717 from the engine's correlations of A. Mulero, I. Cachadiña, M. I. Parra,
// J. Phys. Chem. Ref. Data 41, 043105 (2012), which vanish at the critical point: the quadratics
// in t they replaced turned negative for R22 from 86.5 °C and lay 17 % high for R717 at 95 °C.
// R502 keeps its mixing rule of the R22 and R115 quadratics, positive over its whole range.
double SigmaSat(int code, float t) {
    const double T = static_cast<double>(t) + kKelvin;
    switch (code) {
    case 12:
        return engineSigma("R12", T);
    case 22:
        return engineSigma("R22", T);
    case 717:
        return engineSigma("R717", T);
    case 1321:
        return bromotrifluoromethaneSigma(T);
    case 502: {
        const double r22 = 11.8125 - 0.1533125 * t + 0.000189062499999999 * t * t;
        const double mNm = 0.488 * r22 + 0.512 * (7.6655 - 0.1192875 * t + 0.0001734375 * t * t);
        return mNm > 0.0 ? mNm * 0.001 : 0.0; // it turns negative past the liquid's range end
    }
    default:
        return 0.0; // R290 and R744 come from the engine
    }
}

} // namespace fluvap

using namespace fluvap;

#define FLUVAP_RESULTS                                                                                       \
    SaturatedResults {                                                                                       \
        Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, p, Rho1, Rho2, S1, S2, Sigma, tR         \
    }

bool WS_t2(int32_t code, float t, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
           double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* p, double* Rho1,
           double* Rho2, double* S1, double* S2, double* Sigma, float* tR) {
    const int c = refrigerant(code);
    if (ownRefrigerant(c)) return ownAtTemperature(c, t, FLUVAP_RESULTS);
    if (refC32Blend(c)) return refC32AtTemperature(c, t, FLUVAP_RESULTS);
    return false;
}

extern "C" FLUVAP_EXPORT decltype(WS_t2) WS_t1 __attribute__((alias("WS_t2")));

bool WSA_t1(int32_t code, float t, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
            double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* p, double* Rho1,
            double* Rho2, double* S1, double* S2, double* Sigma, float* tR) {
    const int c = refrigerant(code);
    if (ownRefrigerant(c)) return ownAtTemperature(c, t, FLUVAP_RESULTS);
    if (refC32Blend(c) || c == 134) return refC32AtTemperature(c, t, FLUVAP_RESULTS);
    return false;
}

bool WSA_t2(int32_t code, float t, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
            double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* p, double* Rho1,
            double* Rho2, double* S1, double* S2, double* Sigma, float* tR) {
    const int c = refrigerant(code);
    switch (c) {
    case 717:
    case 4041:
        return SatRefprop(c, t, FLUVAP_RESULTS) && refpropExergies(c, FLUVAP_RESULTS);
    case 134:
        // p, the densities and the enthalpy of vaporisation are taken from RefC32v2.dll.
        return SatRefprop(c, t, FLUVAP_RESULTS) && refC32Saturation(c, t, FLUVAP_RESULTS) &&
               refpropExergies(c, FLUVAP_RESULTS);
    case 507:
        return refC32AtTemperature(c, t, FLUVAP_RESULTS);
    default:
        return ownRefrigerant(c) && ownAtTemperature(c, t, FLUVAP_RESULTS);
    }
}

#undef FLUVAP_RESULTS

bool WS_p(int32_t code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
          double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* Rho1, double* Rho2,
          double* S1, double* S2, double* Sigma, float* tR1, float* tR2) {
    return atPressure(code, p, Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, Rho1, Rho2, S1, S2,
                      Sigma, tR1, tR2);
}

bool WSA_p(int32_t code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
           double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* Rho1, double* Rho2,
           double* S1, double* S2, double* Sigma, float* tR1, float* tR2) {
    return atPressure(code, p, Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, Rho1, Rho2, S1, S2,
                      Sigma, tR1, tR2);
}
