#pragma once
// Exports of libFluvap.so ("Fluvap.dll"): the constants of a refrigerant and the specific heat
// of its boiling liquid.

#include <cstdint>

#ifndef FLUVAP_EXPORT
#define FLUVAP_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

/// Molar mass (kg/kmol), critical pressure (bar), gas constant, critical density, critical
/// temperature (K), normal boiling temperature (°C), triple-point temperature (K, 0 when none
/// is known) and critical volume of R12, R22, R290, R502, R717, R744 and R13B1. R717 in
/// J/(kg K), g/cm³ and cm³/g, the others in kJ/(kg K), kg/m³ and m³/kg. false and nothing
/// written for another code.
FLUVAP_EXPORT bool Critical(int32_t code, double* M, double* pc, double* R, double* rhoc, double* Tc,
                            double* tb, double* Ttr, double* vc);
/// The same routine under its second name.
FLUVAP_EXPORT bool CritVal(int32_t code, double* M, double* pc, double* R, double* rhoc, double* Tc,
                           double* tb, double* Ttr, double* vc);

/// Specific heat of the boiling liquid in kJ/(kg K) at t in °C, for R12, R22, R502, R717, R744
/// (from the property engine, as its other properties) and R13B1. Outside the range of a
/// correlation it shows that correlation's warning, writes 0 and returns false. R507 and R404A:
/// true, cp is not written. Any other code (R290 included): false, nothing written.
FLUVAP_EXPORT bool CpLiquid(int32_t code, double* cp, float t);
}
