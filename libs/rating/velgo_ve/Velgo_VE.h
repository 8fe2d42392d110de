#pragma once
// The exports of libVelgo_VE.so ("Velgo_VE.dll"): the small questions of the selection
// windows. Sound levels, permitted circuit counts, evaporating-temperature limits, air-volume
// windows and two coil-constant routines. Integer arguments whose low 16 bits count and flags
// whose low byte counts travel as 32-bit integers; temperatures in °C, capacities in kW, air
// flows in m³/h, lengths in mm unless said otherwise. Booleans come back in one byte.

#include "rating/common/Export.h"

#include <cstdint>

class RATING_EXPORT CVelgo_VE {
public:
    CVelgo_VE();
    CVelgo_VE& operator=(const CVelgo_VE&);
};

extern "C" {

RATING_EXPORT extern int nVelgo_VE;
RATING_EXPORT int fnVelgo_VE();

/// Sound pressure level in dB(A) at distance x (m) of a unit a × b × c mm (width, height,
/// depth) of sound power level LWA. False (LpA untouched) when the measuring surface has no
/// size or the level no 16-bit value.
RATING_EXPORT bool SoundPressure(int32_t a, int32_t b, int32_t c, float x, int32_t LWA, int16_t* LpA);
/// Largest sound power level that keeps the sound pressure level LpA at distance x (m).
/// 0 when the distance is not positive: no source keeps a limit at its own surface.
RATING_EXPORT int32_t LWAmax(float x, int32_t LpA);

/// The permitted circuit counts of a series with fixed lists, for RL tubes per row and RR rows:
/// the counts ascending, then zeros, up to the series' slot count but never more than
/// `capacity` floats. False when the list does not fit.
RATING_EXPORT bool XFixedJXDF(int32_t RL, int32_t RR, float* list, int32_t capacity);
RATING_EXPORT bool XFixedJXDG(int32_t RL, int32_t RR, float* list, int32_t capacity);
RATING_EXPORT bool XFixedJXDN(int32_t RL, int32_t RR, float* list, int32_t capacity);
RATING_EXPORT bool XFixedGQ(int32_t RL, int32_t RR, float* list, int32_t capacity);
RATING_EXPORT bool XFixedQXIG(int32_t RL, int32_t RR, float* list, int32_t capacity);
RATING_EXPORT bool XFixedQXIN(int32_t RL, int32_t RR, float* list, int32_t capacity);
RATING_EXPORT bool XFixedQZDG(int32_t RL, int32_t RR, float* list, int32_t capacity);
/// The permitted circuit counts by coil geometry (N = RL × RR, P coil blocks), written from
/// the first slot on; the slots behind them are left as they were. At most `capacity`
/// counts are written; false when there are more.
RATING_EXPORT bool XPossible(int32_t RL, int32_t RR, int32_t N, int32_t P, float* list, int32_t capacity);

/// Evaporating-temperature limits of the DX selection at temperature t (air inlet with the
/// DT1 flag, room temperature without).
RATING_EXPORT bool CheckVT(int32_t refrigerant, int32_t dt1Flag, float t, float* minVT, float* maxVT,
                           float* minVtVq, float* maxVtVq);
RATING_EXPORT bool DT1Grenz(float d, int32_t flag, float* result);
RATING_EXPORT bool TDGrenz(int32_t refrigerant, float d, int32_t flag, float* result);
/// Window of air volume flows that carries the capacity Q with the required air warming.
/// False (nothing written) when tL1 ≥ tC.
RATING_EXPORT bool VLminLV(float tL1, float tC, float Q, float f1, float f2, float* V1, float* V2);
/// The same for an air cooler, with the sensible share from the humid-air library at sea
/// level. False when tL1 ≤ tC1 or the humid-air library or its entries are missing.
RATING_EXPORT bool VLminLK(float tL1, float tC1, float phi, float Q, int32_t notRead, float f, float* V1,
                           float* V2);
/// Outer surface of a coil in m², with a whole number of fins.
RATING_EXPORT bool ASurfEuroV(float k, float dA, float dB, float tF, uint32_t Li, int32_t Pakete, int32_t RL,
                              int32_t RR, float pA, float pB, double* surface);
/// The nine constants of a tube pattern; all 0 and false for a pattern it does not know.
RATING_EXPORT bool SmoothTubeConst(uint32_t pattern, float* finFactor, float* tubeOd, float* collarOd,
                                   float* extraHole, float* innerDia, float* wall, int16_t* bendAllowance,
                                   float* rowPitch, float* facePitch);
}
