// The whole saturated state: boiling liquid and saturated vapour at one saturation point, from
// our own correlations, RefC32v2.dll or Refprop.dll.
#include "FluvapExports.h"
#include "FluvapInternal.h"

#include <cmath>

namespace fluvap {
namespace {

struct OwnSaturated {
    double cp1 = 0, cp2 = 0, dh = 0, e1 = 0, e2 = 0, eta1 = 0, eta2 = 0, h1 = 0, h2 = 0, lambda1 = 0, lambda2 = 0,
           rho1 = 0, rho2 = 0, s1 = 0, s2 = 0, sigma = 0;
    bool eta = false, lambda = false;
};

// The saturated state of an own refrigerant at t (T = t + 273.15 K) and its saturation
// pressure p. False when a correlation is out of its range (its message shown) or gives no
// value; then nothing of it is usable.
bool ownSaturated(int code, float t, double T, double p, OwnSaturated& s) {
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
    if (code == kR717) {
        s.rho1 *= kR717DensityFactor;
        s.rho2 *= kR717DensityFactor;
    }
    s.eta = EtaSat(code, t, &s.eta1, &s.eta2);
    s.lambda = LambdaSat(code, t, &s.lambda1, &s.lambda2);
    s.sigma = SigmaSat(code, t);
    return allFinite({s.cp1, s.cp2, s.dh, s.e1, s.e2, s.h1, s.h2, s.rho1, s.rho2, s.s1, s.s2, s.sigma}) &&
           (!s.eta || allFinite({s.eta1, s.eta2})) && (!s.lambda || allFinite({s.lambda1, s.lambda2}));
}

void writeCommon(const OwnSaturated& s, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
                 double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* Rho1, double* Rho2,
                 double* S1, double* S2, double* Sigma) {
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

bool ownAtTemperature(int code, float t, const SaturatedResults& out) {
    const double T = t + kKelvin;
    double p = 0;
    if (!PSat(code, &p, t)) return false;
    *out.p = p;
    OwnSaturated s;
    if (!ownSaturated(code, t, T, p, s)) return false;
    writeCommon(s, out.Cp1, out.Cp2, out.DH, out.E1, out.E2, out.Eta1, out.Eta2, out.H1, out.H2, out.Lambda1,
                out.Lambda2, out.Rho1, out.Rho2, out.S1, out.S2, out.Sigma);
    *out.tR = t;
    return true;
}

bool refC32AtTemperature(int code, float t, const SaturatedResults& out) {
    double p1 = 0;
    return SatRefC32(code, out.p, &p1, t, out.Rho1, out.Rho2, out.DH, out.Lambda1, out.Eta1) == RefC32Result::Ok;
}

bool atPressure(int code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
                double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* Rho1, double* Rho2,
                double* S1, double* S2, double* Sigma, float* tR1, float* tR2) {
    const int c = refrigerant(code);
    if (refC32Blend(c)) return SatRefC32AtPressure(c, p, Rho1, Rho2, DH, Lambda1, Eta1) == RefC32Result::Ok;
    if (!ownRefrigerant(c)) return false;
    const auto T = TsSat(c, p);
    if (!T) return false;
    const auto t = static_cast<float>(*T - kKelvin);
    OwnSaturated s;
    if (!ownSaturated(c, t, *T, p, s)) return false;
    writeCommon(s, Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, Rho1, Rho2, S1, S2, Sigma);
    *tR1 = t;
    *tR2 = t;
    return true;
}

} // namespace

double SigmaSat(int code, float t) {
    const double r22 = 11.8125 - 0.1533125 * t + 0.000189062499999999 * t * t;
    double mNm = 0.0;
    switch (code) {
    case 12:
        mNm = 11.7122857142857 - 0.132145833333333 * t + 0.000164285714285714 * t * t +
              4.03645833333298e-7 * t * t * t;
        break;
    case 22: mNm = r22; break;
    case 290: // R290 takes the mixture formula of R502
    case 502: mNm = 0.488 * r22 + 0.512 * (7.6655 - 0.1192875 * t + 0.0001734375 * t * t); break;
    case 717: mNm = 26.745 - 0.21925 * t + 8.75000000000014e-5 * t * t; break;
    case 1321: mNm = 6.749 - 0.124175 * t + 0.000215625 * t * t; break;
    case 744: {
        // Brock and Bird's corresponding states: Tc 304.14 K, pc 73.773 bar (72.808 atm), Tb 189.71 K.
        const double T = t + kKelvin;
        const double Q = 0.1196 * (1 + std::log(72.80829015544042) * 189.71 * 0.008738967054094205) - 0.279;
        mNm = Q * std::pow(1 - T * 0.0032879594923390545, 11.0 / 9.0) * std::pow(73.773, 2.0 / 3.0) *
              std::pow(304.14, 1.0 / 3.0);
        break;
    }
    default: return 0.0;
    }
    return mNm * 0.001;
}

} // namespace fluvap

using namespace fluvap;

#define FLUVAP_RESULTS                                                                                         \
    SaturatedResults { Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, p, Rho1, Rho2, S1, S2, Sigma, tR }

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
    case 4041: return SatRefprop(c, t, FLUVAP_RESULTS);
    case 134:
        // p, the densities and the enthalpy of vaporisation are taken from RefC32v2.dll.
        return SatRefprop(c, t, FLUVAP_RESULTS) && refC32AtTemperature(c, t, FLUVAP_RESULTS);
    case 507: return refC32AtTemperature(c, t, FLUVAP_RESULTS);
    default: return ownRefrigerant(c) && ownAtTemperature(c, t, FLUVAP_RESULTS);
    }
}

#undef FLUVAP_RESULTS

bool WS_p(int32_t code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
          double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* Rho1, double* Rho2,
          double* S1, double* S2, double* Sigma, float* tR1, float* tR2) {
    return atPressure(code, p, Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, Rho1, Rho2, S1, S2, Sigma,
                      tR1, tR2);
}

bool WSA_p(int32_t code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2, double* Eta1,
           double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2, double* Rho1, double* Rho2,
           double* S1, double* S2, double* Sigma, float* tR1, float* tR2) {
    return atPressure(code, p, Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, Rho1, Rho2, S1, S2, Sigma,
                      tR1, tR2);
}
