#pragma once
// Status words of the rating exports (signed 16-bit, written 0 first; the last condition met
// stands). The values from 100 to 134 are the ones callers and stored results know; the values
// from 140 on report conditions the routines used to compute on with a wrong number, or refused
// without saying why. An export that answers false names its reason: never with 0. A duty whose
// temperatures cross (the coolant leaving at or beyond the air inlet) has no positive mean
// temperature difference and ends with kStatusNoFiniteRating.

#include <cstdint>

namespace rating {

inline constexpr int16_t kStatusOk = 0;
inline constexpr int16_t kStatusBrineTypeUnknown = 100;
inline constexpr int16_t kStatusBrineBelowFreezing = 101;
inline constexpr int16_t kStatusBrineAboveBoiling = 102;
/// The brine library has no property data for the state (its error code 103): the rating ends
/// here instead of computing with properties of 0.
inline constexpr int16_t kStatusBrineNoData = 103;
inline constexpr int16_t kStatusEvaporatingPressureHigh = 107;
inline constexpr int16_t kStatusNoWetCoilStart = 110;
inline constexpr int16_t kStatusEntryMissing = 120;
inline constexpr int16_t kStatusLibraryMissing = 121;
/// Pump-circulation line: an entry of RefC32v2.dll is missing (the code its callers know).
inline constexpr int16_t kStatusRefC32EntryMissing = 121;
/// Pump-circulation line: Fluvap.dll cannot be loaded.
inline constexpr int16_t kStatusFluvapMissing = 124;
/// Pump-circulation line: RefC32v2.dll cannot be loaded.
inline constexpr int16_t kStatusRefC32Missing = 125;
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

// The pump-circulation line (VelgoPLK) passes the status of the refrigerant-property export
// PumpCirculation through unchanged; there 140 to 142 mean the following, and the line's own
// conditions take numbers above them.
/// The refrigerant is not served by the property source.
inline constexpr int16_t kStatusPumpRefrigerantNotServed = 140;
/// The evaporating temperature lies outside the range of a property correlation.
inline constexpr int16_t kStatusPumpOutOfRange = 141;
/// The DX line answers an evaporating temperature its refrigerant cannot evaporate at (R744
/// below its triple point) with the pump line's number for it.
inline constexpr int16_t kStatusEvaporatingOutOfRange = kStatusPumpOutOfRange;
/// The property source gave no value for the state.
inline constexpr int16_t kStatusPumpNoValue = 142;
/// A circulation factor below 1 (or not a number): the refrigerant would leave with a vapour
/// quality above 1.
inline constexpr int16_t kStatusCirculationFactorBelowOne = 145;
/// The air-outlet state iteration did not settle (the number the other lines give 142).
inline constexpr int16_t kStatusPumpAirOutletNotSettled = 146;
/// The refrigerant would lose in a circuit at least the pressure it evaporates at, or so much
/// that its inlet temperature (t0 plus a fifth of the saturation rise) is no colder than the air
/// inlet: too few circuits for the capacity, whatever pressure drop the caller allows.
inline constexpr int16_t kStatusRefrigerantDropAtEvaporatingPressure = 149;

// Conditions every line that takes an altitude or humid air reports alike.
/// The altitude lies outside the sites the ratings serve (rating/common/SiteAltitude.h): the
/// air pressure and the capacity factors of the altitude have no meaning there.
inline constexpr int16_t kStatusAltitudeOutOfRange = 147;
/// The inlet air has no water content: at its temperature and humidity the vapour pressure
/// reaches the air pressure of the altitude (hot humid air, or thin air), so the water content
/// would be negative or infinite.
inline constexpr int16_t kStatusNoWaterContent = 148;

/// A record the export reads or writes was not passed (a null pointer).
inline constexpr int16_t kStatusRecordMissing = 150;
/// More parallel circuits than the coil has tubes: no coil can be piped so, whatever it is
/// asked to pass (dry coolers and air heaters count the tubes of one coil block, the air
/// coolers those of every block).
inline constexpr int16_t kStatusMoreCircuitsThanTubes = 151;
/// PLKQRH2's model of the refrigerant side is neither flow boiling (1) nor the circulation
/// formula (2).
inline constexpr int16_t kStatusInnerModelUnknown = 152;

} // namespace rating
