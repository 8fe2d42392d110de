#pragma once
// The routines only the dry-cooler library carries: the air balances of a coil that heats air
// without condensate, the outlet-temperature adjustment of the capacity iteration, circuit
// lists, brine connections, sound pressure, internal volume, energy class, and the
// inner-grooved tube.
//
// Temperatures in °C, heat flows in kW, air flows in m³/h, lengths in mm unless named.

#include "rating/common/WarningBatch.h"

#include <array>
#include <cstdint>

namespace velgosrk {

/// Air pressure in Pa at the altitude truncated to whole metres; sea level at or below 0.
double AirPressure(float level);

double AirOutletTemp(float level, double Q, float t1, uint32_t VL);
double AirHeatFlow(float level, float t1, float t2, uint32_t VL);
/// Dry-air density in kg/m³.
double AirDensityAtLevel(float level, float t);

/// Passes of AdjustAirOutletTemp.
inline constexpr int kAdjustPasses = 150;

/// Moves tL2 until the mean temperature difference carries the mean of Q and Qb, then sets
/// Q to the air-side heat flow for that tL2. Keeps tL2 between tL1 + 0.5 and tC1 − 0.3.
bool AdjustAirOutletTemp(double A, double* DTM, double k, float level, double* Q, double Qb, float tC1,
                         float tC2, float tL1, float* tL2, uint32_t VL);

/// Brine connections for a brine flow V (m³/h).
bool ConnectionSize(int16_t* count, float* nominalSize, float* diameter, double V);

/// The energy class as a character code, 'A' (65) to 'E' (69); 0 when there is no fan power
/// to refer the capacity to or no capacity (rating::EnergyClassOf).
int16_t EnergyClass(float fanPower, double capacity);

/// Sound pressure level at `distance` m of a unit with the sound power LwA.
int16_t SoundPressureBox(int32_t DimB, int32_t DimH, int32_t DimT, float distance, int16_t LwA);

/// Brine volume of the coil in litres.
double CoilInternalVolume(float d1, float d2, float di, float headerLength, uint32_t Li, int16_t Pak,
                          int16_t RL, int16_t RR, float rowPitch, float facePitch, float X);

/// The buffer the circuit scans work on: the list from the first entry, 0 after it.
using CircuitBuffer = std::array<int16_t, 25>;
/// Writes the selectable circuit counts of the coil from the first entry of `list`, nothing
/// after them (the caller clears the buffer once).
bool CircuitListDryCooler(int16_t RL, int16_t RR, CircuitBuffer& list);

/// The inner-grooved tube of the grooved-tube variant.
struct GroovedTubeValues {
    float collarOd = 0;
    float innerDia = 0;
    float wall = 0;
    int16_t helixAngle = 0;
    float innerSurfaceFactor = 0;
    int16_t finCount = 0;
    float finHeight = 0;
};
bool GroovedTubeData(GroovedTubeValues& tube);

/// Heat-transfer coefficient in the inner-grooved tube, W/m²K (λ W/mK, ν mm²/s, V m³/h).
double AlphaInsideGrooved(float collarOd, float wall, double lambda, double ny, double Pr, double V, float X);
/// Its local exponent d ln α / d ln V: above 1 from Reynolds 5000 to about 14 000, falling.
double AlphaInsideGroovedExponent(float collarOd, float wall, double ny, double V, float X);

/// The Reynolds number from which the grooved tube's own friction factor holds.
inline constexpr double kGroovedFrictionFromRe = 5000;

/// Brine pressure drop of one circuit of inner-grooved tubes, bar, return bends included.
/// Below Reynolds 5000 it is the standard equation's, with a warning. False when that
/// equation has no friction factor.
bool _Dp1PhCuprofinG(float collarOd, float wall, int32_t Li, int16_t bendAllowance, double ny, int16_t Pak,
                     double rho, int16_t RL, int16_t RR, int16_t TMat, double V, float X,
                     double& pressureDrop, rating::WarningBatch& warnings);

} // namespace velgosrk
