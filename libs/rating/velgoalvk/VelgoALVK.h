#pragma once
// The export of libVelgoALVK.so ("VelgoALVK.dll"): the rating of one air-cooled condenser of
// the catalogue for one to eight refrigerant circuits, and the records it reads and writes.

#include "rating/common/Export.h"

#include <cstddef>
#include <cstdint>

/// Circuits the records hold.
inline constexpr int kAlvCircuits = 8;

#pragma pack(push, 1)

/// What the rating engine asks for (180 bytes); element i belongs to circuit i + 1, only the
/// first `KreislaufAnz` are read.
struct HeatExchangerALV {
    int16_t RIndex[kAlvCircuits]; ///< refrigerant code
    float K2[kAlvCircuits];       ///< the refrigerant's reference hot-gas superheat, K
    float QC[kAlvCircuits];       ///< capacity required, kW
    float tL1[kAlvCircuits];      ///< air inlet temperature, °C
    float tC[kAlvCircuits];       ///< condensing temperature, °C
    float tCh[kAlvCircuits];      ///< hot-gas inlet temperature, °C
    float PV;                     ///< fan power input of the unit, kW
};

/// The rating (300 bytes); entries of circuits beyond the circuit count are not written.
struct ErgebnisALV {
    int16_t AusgAnz[kAlvCircuits]; ///< outlet connections
    int16_t CollAnz[kAlvCircuits]; ///< header sections of the inlet
    int16_t EEC;                   ///< energy class 'A' (65) to 'E' (69); 0: no class (no fan power)
    int16_t EingAnz[kAlvCircuits]; ///< inlet connections
    int16_t Fgrp;                  ///< fluid group of the unit
    int16_t PED_Class;             ///< pressure-equipment category of the unit
    int16_t PED_Error;             ///< classification error, 0 when none
    int16_t XC[kAlvCircuits];      ///< coil passes of the circuit
    uint8_t Piping;                ///< classified as piping
    uint8_t notWritten[3];
    float Ausg[kAlvCircuits];      ///< outlet connection, mm
    float CollDEin[kAlvCircuits];  ///< inlet header tube, mm
    float CollDAus[kAlvCircuits];  ///< outlet header tube, mm
    float CollLnght[kAlvCircuits]; ///< inlet header length, mm
    float Eing[kAlvCircuits];      ///< inlet connection, mm
    float QCeff[kAlvCircuits];     ///< capacity the unit delivers for the circuit, kW
    float tceff[kAlvCircuits];     ///< condensing temperature the circuit's demand needs on this unit, °C
};

#pragma pack(pop)

static_assert(sizeof(HeatExchangerALV) == 180);
static_assert(offsetof(HeatExchangerALV, RIndex) == 0);
static_assert(offsetof(HeatExchangerALV, K2) == 16);
static_assert(offsetof(HeatExchangerALV, QC) == 48);
static_assert(offsetof(HeatExchangerALV, tL1) == 80);
static_assert(offsetof(HeatExchangerALV, tC) == 112);
static_assert(offsetof(HeatExchangerALV, tCh) == 144);
static_assert(offsetof(HeatExchangerALV, PV) == 176);

static_assert(sizeof(ErgebnisALV) == 300);
static_assert(offsetof(ErgebnisALV, AusgAnz) == 0);
static_assert(offsetof(ErgebnisALV, CollAnz) == 16);
static_assert(offsetof(ErgebnisALV, EEC) == 32);
static_assert(offsetof(ErgebnisALV, EingAnz) == 34);
static_assert(offsetof(ErgebnisALV, Fgrp) == 50);
static_assert(offsetof(ErgebnisALV, PED_Class) == 52);
static_assert(offsetof(ErgebnisALV, PED_Error) == 54);
static_assert(offsetof(ErgebnisALV, XC) == 56);
static_assert(offsetof(ErgebnisALV, Piping) == 72);
static_assert(offsetof(ErgebnisALV, notWritten) == 73);
static_assert(offsetof(ErgebnisALV, Ausg) == 76);
static_assert(offsetof(ErgebnisALV, CollDEin) == 108);
static_assert(offsetof(ErgebnisALV, CollDAus) == 140);
static_assert(offsetof(ErgebnisALV, CollLnght) == 172);
static_assert(offsetof(ErgebnisALV, Eing) == 204);
static_assert(offsetof(ErgebnisALV, QCeff) == 236);
static_assert(offsetof(ErgebnisALV, tceff) == 268);

class RATING_EXPORT CVelgoALVK {
public:
    CVelgoALVK& operator=(const CVelgoALVK&);
};

extern "C" {
/// Rates the unit for `cycles` circuits (16-bit values travel in 32-bit slots). `selector`:
/// 2 rates at 0.97, 3 at 1.03 of the catalogue capacity, any other value at 1.0; `capacity`:
/// the catalogue capacity in kW; `rl`, `rr`: tubes per row and rows; `passes`: the coil's
/// passes; `altitude`: m above sea level, of the sites the ratings serve (-500 to 5000 m, all
/// 32 bits read). True with the entries of the first `cycles` circuits and the unit fields
/// written; false with the output record untouched when the circuit count lies outside 1 to 8,
/// the coil has fewer passes than circuits or no tubes, the circuits' demands give no share of
/// the passes (all zero, one negative, not finite; a single circuit's zero or negative), the
/// altitude lies outside the sites served, or a circuit would condense (as given or as its
/// demand needs) at or above the critical temperature of its refrigerant.
RATING_EXPORT bool ALVK(int32_t cycles, int32_t altitude, int32_t selector, float capacity, int32_t rl,
                        int32_t tubePattern, int32_t rr, int32_t passes, const HeatExchangerALV* input,
                        ErgebnisALV* output);
}
