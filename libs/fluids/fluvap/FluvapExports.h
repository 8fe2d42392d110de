#pragma once
// The exports of libFluvap.so ("Fluvap.dll"): refrigerant properties on the saturation line, of
// the superheated vapour and for pump-circulation evaporators. The first argument is the
// refrigerant code, of which the low 16 bits count: 502 and 1321 from our own correlations; 12,
// 22 and 717 with every thermodynamic value and the surface tension from our property engine,
// their old correlations deciding only the range and its messages (717's transport from the
// engine too, 12's and 22's liquid viscosity from it, their vapour viscosity and conductivities
// from our own forms); 290 and 744 from the engine; 134, 507, 4041 through RefC32v2.dll or
// Refprop.dll where a family serves them, what those do not give from the engine. The range of
// each, measured through these exports, is listed in the README ("What works now"). Temperatures
// in °C (4-byte floats), pressures in bar, kJ/kg, kJ/(kg K), kg/m³, Pa s, W/(m K), N/m, m/s. A
// code a family does not serve gives false or 0 without a message; a state outside a
// correlation's range shows its warning and gives false or 0. A true result or a non-zero value
// is always a finite number.
// The exports of the critical data and the liquid specific heat (Critical, CritVal, CpLiquid)
// are declared in FluvapCritical.h.

#include "FluvapCritical.h"

#include <cstdint>

#ifndef FLUVAP_EXPORT
#define FLUVAP_EXPORT __attribute__((visibility("default")))
#endif

/// The status PumpCirculation writes into its last argument: 0 with a true result, otherwise
/// why it answered false. The codes for a missing RefC32v2.dll or entry are those the
/// pump-circulation rating uses for the same conditions.
inline constexpr int32_t kPumpOk = 0;
inline constexpr int32_t kPumpRefC32EntryMissing = 121;
inline constexpr int32_t kPumpRefC32Missing = 125;
/// The refrigerant is not served by PumpCirculation.
inline constexpr int32_t kPumpUnknownRefrigerant = 140;
/// The temperature (or the temperature + 1 K) lies outside the range of a correlation; its
/// warning has been shown.
inline constexpr int32_t kPumpOutOfRange = 141;
/// RefC32v2.dll or the density search gave no value for this state.
inline constexpr int32_t kPumpNoValue = 142;

extern "C" {

// Whole superheated state: Cp, Cv, E, Eta, H, KS, Lambda, (t2 or p), Rho, S, W.
FLUVAP_EXPORT bool HG_p(int32_t code, double p, float t, double* Cp, double* Cv, double* E, double* Eta,
                        double* H, double* KS, double* Lambda, double* Rho, double* S, float* t2, double* W);
FLUVAP_EXPORT bool HGA_p(int32_t code, double p, float t, double* Cp, double* Cv, double* E, double* Eta,
                         double* H, double* KS, double* Lambda, double* Rho, double* S, float* t2, double* W);
/// t2: the saturation temperature fixing the pressure; t: the vapour temperature.
FLUVAP_EXPORT bool HG_t2(int32_t code, float t2, float t, double* Cp, double* Cv, double* E, double* Eta,
                         double* H, double* KS, double* Lambda, double* p, double* Rho, double* S, double* W);
FLUVAP_EXPORT bool HGA_t2(int32_t code, float t2, float t, double* Cp, double* Cv, double* E, double* Eta,
                          double* H, double* KS, double* Lambda, double* p, double* Rho, double* S,
                          double* W);

// One superheated property at pressure p and vapour temperature t; 0 = no value.
FLUVAP_EXPORT double HGp_Cp(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_Cv(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_E(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_Eta(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_H(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_KS(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_Lambda(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_Rho(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_S(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_W(int32_t code, double p, float t);
FLUVAP_EXPORT double HGp_t2(int32_t code, double p, float t);

// One superheated property at the saturation pressure of t2 and vapour temperature t.
FLUVAP_EXPORT double HGt_Cp(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_Cv(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_E(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_Eta(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_H(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_KS(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_Lambda(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_Rho(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_S(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_W(int32_t code, float t2, float t);
FLUVAP_EXPORT double HGt_p(int32_t code, float t2, float t);

/// Saturation pressure at t and at t + 1 K, liquid and vapour density, enthalpy of
/// vaporisation, liquid conductivity and viscosity; status: see kPump….
FLUVAP_EXPORT bool PumpCirculation(int32_t code, double* p, double* p1, float t, double* Rho1, double* Rho2,
                                   double* DH, double* Lambda1, double* Eta1, int32_t* status);

// Whole saturated state at a pressure; tR1 and tR2 receive the saturation temperature.
FLUVAP_EXPORT bool WS_p(int32_t code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2,
                        double* Eta1, double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2,
                        double* Rho1, double* Rho2, double* S1, double* S2, double* Sigma, float* tR1,
                        float* tR2);
FLUVAP_EXPORT bool WSA_p(int32_t code, double p, double* Cp1, double* Cp2, double* DH, double* E1, double* E2,
                         double* Eta1, double* Eta2, double* H1, double* H2, double* Lambda1, double* Lambda2,
                         double* Rho1, double* Rho2, double* S1, double* S2, double* Sigma, float* tR1,
                         float* tR2);
// Whole saturated state at a temperature.
#define FLUVAP_SATURATED_AT_T(name)                                                                          \
    FLUVAP_EXPORT bool name(int32_t code, float t, double* Cp1, double* Cp2, double* DH, double* E1,         \
                            double* E2, double* Eta1, double* Eta2, double* H1, double* H2, double* Lambda1, \
                            double* Lambda2, double* p, double* Rho1, double* Rho2, double* S1, double* S2,  \
                            double* Sigma, float* tR)
FLUVAP_SATURATED_AT_T(WS_t1);
FLUVAP_SATURATED_AT_T(WS_t2);
FLUVAP_SATURATED_AT_T(WSA_t1);
FLUVAP_SATURATED_AT_T(WSA_t2);
#undef FLUVAP_SATURATED_AT_T

// One saturated property at a pressure.
FLUVAP_EXPORT double WSp_Cp1(int32_t code, double p);
FLUVAP_EXPORT double WSp_Cp2(int32_t code, double p);
FLUVAP_EXPORT double WSp_Cv2(int32_t code, double p);
FLUVAP_EXPORT double WSp_DH(int32_t code, double p);
FLUVAP_EXPORT double WSp_E1(int32_t code, double p);
FLUVAP_EXPORT double WSp_E2(int32_t code, double p);
FLUVAP_EXPORT double WSp_Eta1(int32_t code, double p);
FLUVAP_EXPORT double WSp_Eta2(int32_t code, double p);
FLUVAP_EXPORT double WSp_H1(int32_t code, double p);
FLUVAP_EXPORT double WSp_H2(int32_t code, double p);
FLUVAP_EXPORT double WSp_Lambda1(int32_t code, double p);
FLUVAP_EXPORT double WSp_Lambda2(int32_t code, double p);
FLUVAP_EXPORT double WSp_Rho1(int32_t code, double p);
FLUVAP_EXPORT double WSp_Rho2(int32_t code, double p);
FLUVAP_EXPORT double WSp_S1(int32_t code, double p);
FLUVAP_EXPORT double WSp_S2(int32_t code, double p);
FLUVAP_EXPORT double WSp_Sigma(int32_t code, double p);
FLUVAP_EXPORT double WSp_tR1(int32_t code, double p);
FLUVAP_EXPORT double WSp_tR2(int32_t code, double p);

// One saturated property at a temperature; each WSt1_ name and its WSt2_ twin are one routine.
#define FLUVAP_SATURATED_SINGLE(one, two)                                                                    \
    FLUVAP_EXPORT double one(int32_t code, float t);                                                         \
    FLUVAP_EXPORT double two(int32_t code, float t)
FLUVAP_SATURATED_SINGLE(WSt1_Cp1, WSt2_Cp1);
FLUVAP_SATURATED_SINGLE(WSt1_Cp2, WSt2_Cp2);
FLUVAP_SATURATED_SINGLE(WSt1_Cv2, WSt2_Cv2);
FLUVAP_SATURATED_SINGLE(WSt1_DH, WSt2_DH);
FLUVAP_SATURATED_SINGLE(WSt1_E1, WSt2_E1);
FLUVAP_SATURATED_SINGLE(WSt1_E2, WSt2_E2);
FLUVAP_SATURATED_SINGLE(WSt1_Eta1, WSt2_Eta1);
FLUVAP_SATURATED_SINGLE(WSt1_Eta2, WSt2_Eta2);
FLUVAP_SATURATED_SINGLE(WSt1_H1, WSt2_H1);
FLUVAP_SATURATED_SINGLE(WSt1_H2, WSt2_H2);
FLUVAP_SATURATED_SINGLE(WSt1_Lambda1, WSt2_Lambda1);
FLUVAP_SATURATED_SINGLE(WSt1_Lambda2, WSt2_Lambda2);
FLUVAP_SATURATED_SINGLE(WSt1_Rho1, WSt2_Rho1);
FLUVAP_SATURATED_SINGLE(WSt1_Rho2, WSt2_Rho2);
FLUVAP_SATURATED_SINGLE(WSt1_S1, WSt2_S1);
FLUVAP_SATURATED_SINGLE(WSt1_S2, WSt2_S2);
FLUVAP_SATURATED_SINGLE(WSt1_Sigma, WSt2_Sigma);
FLUVAP_SATURATED_SINGLE(WSt1_p, WSt2_p);
/// The given t itself (any code but 507 and 4041).
FLUVAP_SATURATED_SINGLE(WSt1_tR2, WSt2_tR1);
#undef FLUVAP_SATURATED_SINGLE

} // extern "C"

/// The library's exported class; nothing uses it.
class FLUVAP_EXPORT CFluvap {
public:
    CFluvap();
    CFluvap& operator=(const CFluvap& other);

private:
    uint8_t m_value = 0;
};
