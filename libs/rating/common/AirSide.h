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
