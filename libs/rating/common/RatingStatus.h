#pragma once
// Status words of the rating exports (signed 16-bit, written 0 first; the last condition met
// stands). The values from 100 to 134 are the ones callers and stored results know; the values
// from 140 on report conditions the routines used to compute on with a wrong number.

#include <cstdint>

namespace rating {

inline constexpr int16_t kStatusOk = 0;
inline constexpr int16_t kStatusBrineTypeUnknown = 100;
inline constexpr int16_t kStatusBrineBelowFreezing = 101;
inline constexpr int16_t kStatusBrineAboveBoiling = 102;
/// The brine library has no property data for the state (its error code 103): the rating
/// ends instead of computing with properties of 0.
inline constexpr int16_t kStatusBrineNoData = 103;
inline constexpr int16_t kStatusEvaporatingPressureHigh = 107;
inline constexpr int16_t kStatusNoWetCoilStart = 110;
inline constexpr int16_t kStatusEntryMissing = 120;
inline constexpr int16_t kStatusLibraryMissing = 121;
inline constexpr int16_t kStatusCapacityNotSettled = 130;
inline constexpr int16_t kStatusPressureDropTooHigh = 131;
inline constexpr int16_t kStatusOutletTempNotSettled = 132;
inline constexpr int16_t kStatusOutletTempPressureDropTooHigh = 133;
inline constexpr int16_t kStatusVelocityTooHigh = 134;

/// The tube pattern has no air-side coefficient or pressure-drop constants.
inline constexpr int16_t kStatusTubePatternNotAvailable = 140;
/// The friction factor iteration did not settle.
inline constexpr int16_t kStatusFrictionNotSettled = 141;
/// The air-outlet state iteration did not settle (the outlet air stayed supersaturated).
inline constexpr int16_t kStatusAirOutletNotSettled = 142;
/// The air would leave the coil colder than the evaporating temperature: the unit's air flow
/// cannot carry the rated capacity (DXQRK).
inline constexpr int16_t kStatusAirOutletBelowEvaporating = 143;
/// The rating has no finite, positive value: no air flow, a capacity of zero, curves that
/// cannot be interpolated or looked up, inputs that are not numbers (DXQRK).
inline constexpr int16_t kStatusNoFiniteRating = 144;

} // namespace rating
