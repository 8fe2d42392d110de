#pragma once
// The export of libVelgoDX.so ("VelgoDX.dll"): the rating of one DX air cooler of the
// catalogue from its two capacity curves, and the records it reads and writes.

#include "rating/common/Export.h"
#include "rating/common/RatingStatus.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// What the rating engine asks for (40 bytes).
struct DxRatingInput {
    double requestedCapacity; ///< kW; only for DT1_TD
    double airTemperature;    ///< °C: air inlet in DT1 mode, room in TD mode
    double t0;                ///< evaporating temperature, °C
    uint32_t airFlow;         ///< m³/h
    int16_t refrigerant;      ///< refrigerant code
    int16_t altitude;         ///< m above sea level, of the sites the ratings serve (-500 to 5000)
    int16_t capacitySelector; ///< 1 → 0.97, 2 → 1.03, else 1.0
    uint8_t dt1Mode;          ///< non-zero: DT1 mode, 0: TD mode
    uint8_t notRead;          ///< the high byte of the caller's 16-bit flag
    float nominalDiameter;    ///< mm, for the pressure-equipment classification
};

/// A capacity curve (224 bytes): temperature differences in K ascending, capacities in kW.
struct DxCapacityCurve {
    double x[14];
    double y[14];
};

/// The rating (56 bytes); the names are the rating engine's result names.
struct DxRatingOutput {
    double Leistung;   ///< rated capacity, kW
    double DT1_TD;     ///< temperature difference for the requested capacity, K
    double TDiffein;   ///< DT1 = tL1 − t0, K
    double tohein;     ///< °C
    double tohber;     ///< °C
    int16_t Fgrp;      ///< fluid group of the refrigerant
    int16_t PED_Class; ///< pressure-equipment category
    int16_t PED_Error; ///< classification error, 0 when none
    uint8_t Piping;    ///< classified as piping
    uint8_t reserved;  ///< not written
    float tL1;         ///< air inlet temperature, °C (TD mode: the DT1 curve's for Leistung)
    float tL2;         ///< air outlet temperature, °C
};

#pragma pack(pop)

static_assert(sizeof(DxRatingInput) == 40);
static_assert(offsetof(DxRatingInput, requestedCapacity) == 0);
static_assert(offsetof(DxRatingInput, airTemperature) == 8);
static_assert(offsetof(DxRatingInput, t0) == 16);
static_assert(offsetof(DxRatingInput, airFlow) == 24);
static_assert(offsetof(DxRatingInput, refrigerant) == 28);
static_assert(offsetof(DxRatingInput, altitude) == 30);
static_assert(offsetof(DxRatingInput, capacitySelector) == 32);
static_assert(offsetof(DxRatingInput, dt1Mode) == 34);
static_assert(offsetof(DxRatingInput, notRead) == 35);
static_assert(offsetof(DxRatingInput, nominalDiameter) == 36);

static_assert(sizeof(DxCapacityCurve) == 224);
static_assert(offsetof(DxCapacityCurve, x) == 0);
static_assert(offsetof(DxCapacityCurve, y) == 112);

static_assert(sizeof(DxRatingOutput) == 56);
static_assert(offsetof(DxRatingOutput, Leistung) == 0);
static_assert(offsetof(DxRatingOutput, DT1_TD) == 8);
static_assert(offsetof(DxRatingOutput, TDiffein) == 16);
static_assert(offsetof(DxRatingOutput, tohein) == 24);
static_assert(offsetof(DxRatingOutput, tohber) == 32);
static_assert(offsetof(DxRatingOutput, Fgrp) == 40);
static_assert(offsetof(DxRatingOutput, PED_Class) == 42);
static_assert(offsetof(DxRatingOutput, PED_Error) == 44);
static_assert(offsetof(DxRatingOutput, Piping) == 46);
static_assert(offsetof(DxRatingOutput, reserved) == 47);
static_assert(offsetof(DxRatingOutput, tL1) == 48);
static_assert(offsetof(DxRatingOutput, tL2) == 52);

class RATING_EXPORT CVelgoDX {
public:
    CVelgoDX();
    CVelgoDX& operator=(const CVelgoDX&);
};

extern "C" {
/// Rates the unit. True with the output record written in full (but for its byte 47); false,
/// with the output record untouched, when the rating fails. Its failures, as status words of
/// rating/common/RatingStatus.h (the export's fixed signature has no status argument; inside
/// the library velgodx::Rate returns them):
/// - rating::kStatusAirOutletBelowEvaporating (143): tL2 would lie below the evaporating
///   temperature t0 (an air flow far too small for the capacity);
/// - rating::kStatusNoFiniteRating (144): no finite, positive rating (a zero capacity or air
///   flow, curves that cannot be interpolated, inputs that are not numbers; in TD mode a DT1
///   curve that delivers the TD capacity at no temperature difference);
/// - rating::kStatusAltitudeOutOfRange (147): the altitude lies outside the sites the ratings
///   serve, where its capacity factor has no meaning (0 at 13 333 m);
/// - rating::kStatusEvaporatingOutOfRange (141, as the pump line): R744 (code 744) below its
///   triple point, −56.558 °C, where it cannot evaporate.
RATING_EXPORT bool DXQRK(const DxRatingInput* input, const DxCapacityCurve* dt1Curve,
                         const DxCapacityCurve* tdCurve, DxRatingOutput* output);
}
