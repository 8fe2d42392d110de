#pragma once
// The rating of a brine air cooler: the capacity iteration with both brine temperatures given
// (the brine library's properties or a brine property record), the circuit-count adjustment,
// the brine-outlet iteration, and the wet-coil and outlet-air state of the variant with given
// brine properties.

#include "rating/velgoslk/VelgoSLK.h"

#include <cstdint>

namespace velgoslk {

/// The scalar arguments of a rating.
struct SlkDuty {
    int32_t brineType = 0; ///< low 16 bits count
    float conc = 0;        ///< % by volume
    int32_t calMode = 0;   ///< low 16 bits count
    float dpCMax = 0;      ///< bar
    float level = 0;       ///< m
    float phi1 = 0;        ///< %
    float Q = 0;           ///< kW
    float tL1 = 0;
    float tC1 = 0;
    float tC2 = 0;
    double VC = 0; ///< m³/h
};

/// Rounds of the capacity iteration; a rating still in it at the last round has not settled.
inline constexpr int kCapacityRounds = 100;
/// Restarts of the capacity iteration by the circuit-count adjustment; the steps are bounded by
/// the circuit list already, this bounds them whatever the list holds.
inline constexpr int kCircuitChanges = 64;
/// Rounds of the coefficient loop and of the outlet-state loop of WetCoilOutletState.
inline constexpr int kWetCoilRounds = 10000;
inline constexpr int kOutletStateRounds = 1000;

/// SLKQRH with the brine library of the folder of the binary holding `anchor`.
bool RateSlkqrh(const void* anchor, const SlkDuty& duty, int16_t& status, SlkEingabe& input,
                SlkAusgabe& output);
/// SLKQDT1.
bool RateSlkqdt1(const void* anchor, const SlkDuty& duty, int16_t& status, SlkEingabe& input,
                 SlkAusgabe& output);
/// SLKQRH2 (the brine type and properties from `brine`; duty.brineType and conc unused).
bool RateSlkqrh2(const SlkDuty& duty, const BrinePropertyRecord& brine, int16_t& status, SlkEingabe& input,
                 SlkAusgabe& output);

/// The air-side coefficient, sensible-heat factor, overall coefficient and outlet air state of a
/// wet coil with a given brine-side coefficient. Writes every result as it is computed. False
/// when the coefficient loop or the outlet-state loop does not settle within its rounds
/// (kWetCoilRounds, kOutletStateRounds) or leaves the numbers without a value.
bool WetCoilOutletState(double alphaInside, double alphaDry, double* alphaOutside, double* xi, int16_t level,
                        double* h2, double* k, float finSpacing, float phi1, float* phi2, float Q,
                        double* rhoMean, int32_t pattern, float tC1, float* tRef, float tL1, float* tL2,
                        int16_t tubeType, uint32_t airFlow, double* x2);

} // namespace velgoslk
