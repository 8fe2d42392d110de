#pragma once
// The air side of a finned coil: heat-transfer coefficient and pressure drop by tube pattern,
// and their correction for a wet (dehumidifying) coil through the sensible-heat factor ξ.

#include "rating/common/AirState.h"
#include "rating/common/WarningBatch.h"

#include <cstdint>

namespace rating {

/// Air-side coefficient in W/m²K of the tube pattern at fin spacing s (mm) and face velocity
/// w (m/s); the rows are not used. A pattern without constants warns and gives false.
bool AlphaOutside(int32_t pattern, float finSpacing, int16_t rows, float velocity, double& alpha,
                  WarningBatch& warnings);

/// Air pressure drop in Pa; a wet coil (ξ below 1) raises it by ξ^-0.7. A pattern without
/// constants warns and gives false.
bool AirPressureDrop(int32_t pattern, double xi, float finSpacing, int16_t rows, float velocity,
                     double& pressureDrop, WarningBatch& warnings);

/// Sensible-heat factor ξ = 1 − (x1 − x2)·2502 / (h1 − h2).
double WetCoilFactor(double h1, double h2, double x1, double x2);

/// A factor from WetCoilFactor as the iterations use it: 1 where it is not in (0, 1) or has
/// no value.
double LimitedWetCoilFactor(double xi);

/// The sensible-heat factor of air (h1, x1) over a surface whose saturated air holds (hs, xs):
/// 1, a dry coil, when the air holds no more water than the surface's saturated air (no water
/// condenses, whatever the enthalpies); else LimitedWetCoilFactor(WetCoilFactor(h1, hs, x1, xs)).
double SurfaceWetCoilFactor(double h1, double x1, double hs, double xs);

/// Below these the coil frosts: a coolant inlet below −2 °C and a surface (InterpolateLinear of
/// the wet air-side coefficient) below 0 °C. A frosting surface gets no wet enhancement.
inline constexpr double kFrostCoolantInlet = -2.0;
inline constexpr double kFrostSurface = 0.0;
/// Widths (K) over which frosting sets in below those temperatures: the surface temperature runs
/// over the coil by a few kelvin about its estimate, so the coil frosts in part first; a share
/// rising with the temperatures keeps the capacity continuous through the onset.
inline constexpr double kFrostCoolantBand = 2.0;
inline constexpr double kFrostSurfaceBand = 2.0;

/// Share of the coil surface that frosts (0 to 1) at the coolant inlet tC1 and surface t_s (°C):
/// 0 with tC1 at or above −2 °C or t_s at or above 0 °C, 1 from kFrostCoolantBand and
/// kFrostSurfaceBand below them, linear between. 0 when a temperature has no value.
double FrostingShare(double tC1, double surface);
/// The overall coefficient of a coil of which `share` frosts: the wet coil's kWet and the dry
/// coil's kDry weighted by the surface they cover.
double FrostedKWert(double kWet, double kDry, double share);

/// Overall coefficient with the dry air-side coefficient; false when the pattern has none.
bool KWertDry(double areaRatio, double alphaInside, float finSpacing, int32_t pattern, int16_t rows,
              float velocity, double& k, WarningBatch& warnings);

/// Rounds of the wet-coil iteration.
inline constexpr int kAlphaOutsideIterRounds = 100;

/// The wet-coil iteration: finds ξ and the wet air-side coefficient for a cooling duty
/// (Q kW, temperatures °C, φ1 %, air flow m³/h). Writes h1 and x1 of the inlet air. Always
/// true; after kAlphaOutsideIterRounds rounds the last values stand.
bool AlphaOutsideIter(double areaRatio, double alphaDry, double alphaInside, double* alphaWet, double* xi,
                      double xiMin, int16_t level, double* h1, float phi1, float Q, float tL1, float tC1,
                      uint32_t airFlow, double* x1);
/// The same with the inlet air's values formed already.
bool AlphaOutsideIter(const InletAir& inlet, double areaRatio, double alphaDry, double alphaInside,
                      double* alphaWet, double* xi, double xiMin, double* h1, float Q, float tC1,
                      uint32_t airFlow, double* x1);

} // namespace rating
