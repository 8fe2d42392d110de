#pragma once
// The exports of libVelgoSRK.so ("VelgoSRK.dll"): the rating of one dry cooler, heat-recovery
// coil or air heater, and the records they read and write. The rating engine includes this
// header for the same records.

#include "rating/common/BrineProperties.h"
#include "rating/common/Export.h"
#include "rating/common/RatingStatus.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// Input of SRKQRH, SRKQDT1, SRKQRH2, AirHeater and AirHeater2 (60 bytes; the library reads 58).
struct HeatExchangerSrk {
    double A;     ///< outside surface, m²; ≤ 0: computed. The surface used is written back.
    int16_t DimB; ///< unit width, mm
    int16_t DimH; ///< unit height, mm
    int16_t DimT; ///< unit depth, mm
    int16_t pad14;
    float LA;    ///< fin spacing, mm
    int32_t Li;  ///< finned tube length, mm
    int16_t LwA; ///< sound power level, dB(A)
    int16_t Pak; ///< coil blocks
    float PV;    ///< fan power, kW
    int16_t RL;  ///< tubes per row
    int16_t pad34;
    int32_t Rohrsystem; ///< tube-pattern code
    int16_t RR;         ///< tube rows
    int16_t TMat;       ///< tube material (friction model)
    int16_t TubeType;   ///< 1 smooth, else inner-grooved (SRKQRH2 only)
    int16_t pad46;
    int32_t VL;   ///< air flow, m³/h
    float X;      ///< parallel brine circuits
    int16_t XOpt; ///< first byte nonzero: SRKQRH may change X; cleared when no larger X is left
    int16_t pad58;
};

/// Output of the same exports (176 bytes), written only on success.
struct ErgebnisSrk {
    double AAI;    ///< outside / inside surface
    double AlphaI; ///< brine side, W/m²K
    double AlphaS; ///< air side, W/m²K
    double Dps;    ///< brine pressure drop, bar
    double DpL;    ///< air pressure drop, Pa
    double DTM;    ///< mean temperature difference, K
    double HL1;    ///< inlet air enthalpy, kJ/kg (air heaters only)
    double HL2;    ///< outlet air enthalpy, kJ/kg (air heaters only)
    double K;      ///< overall coefficient, W/m²K
    double MassC;  ///< brine mass flow, kg/s
    double Re;     ///< brine Reynolds number
    double VC;     ///< brine flow, m³/h
    double xL1;    ///< inlet air water content (air heaters only)
    double xL2;    ///< outlet air water content (air heaters only)
    int16_t Cnmbr; ///< brine connections
    int16_t EEC;   ///< energy class 'A' to 'E', 0 when there is none
    int16_t Equat; ///< tube-side correlation
    int16_t Fgrp;  ///< fluid group
    int16_t LpA;   ///< sound pressure level, dB(A)
    int16_t PED_Class;
    int16_t PED_Error;
    uint8_t Piping;
    uint8_t pad127;
    float CSize; ///< connection size, inch
    float Din;   ///< pipe diameter for 1.5 m/s, mm
    float LRX;   ///< tube length of one circuit, m
    float Phi2;  ///< outlet air relative humidity, % (air heaters only)
    float Qo;    ///< capacity, kW
    float tC1;
    float tC2;
    float tL1;
    float tL2;
    float wC; ///< brine velocity, m/s
    float wL; ///< air face velocity, m/s
    float X;  ///< circuits used
};

#pragma pack(pop)

static_assert(sizeof(HeatExchangerSrk) == 60);
static_assert(offsetof(HeatExchangerSrk, DimB) == 8 && offsetof(HeatExchangerSrk, LA) == 16);
static_assert(offsetof(HeatExchangerSrk, Li) == 20 && offsetof(HeatExchangerSrk, LwA) == 24);
static_assert(offsetof(HeatExchangerSrk, Pak) == 26 && offsetof(HeatExchangerSrk, PV) == 28);
static_assert(offsetof(HeatExchangerSrk, RL) == 32 && offsetof(HeatExchangerSrk, Rohrsystem) == 36);
static_assert(offsetof(HeatExchangerSrk, RR) == 40 && offsetof(HeatExchangerSrk, TMat) == 42);
static_assert(offsetof(HeatExchangerSrk, TubeType) == 44 && offsetof(HeatExchangerSrk, VL) == 48);
static_assert(offsetof(HeatExchangerSrk, X) == 52 && offsetof(HeatExchangerSrk, XOpt) == 56);

static_assert(sizeof(ErgebnisSrk) == 176);
static_assert(offsetof(ErgebnisSrk, HL1) == 48 && offsetof(ErgebnisSrk, K) == 64);
static_assert(offsetof(ErgebnisSrk, MassC) == 72 && offsetof(ErgebnisSrk, Re) == 80);
static_assert(offsetof(ErgebnisSrk, xL2) == 104 && offsetof(ErgebnisSrk, Cnmbr) == 112);
static_assert(offsetof(ErgebnisSrk, EEC) == 114 && offsetof(ErgebnisSrk, LpA) == 120);
static_assert(offsetof(ErgebnisSrk, Piping) == 126 && offsetof(ErgebnisSrk, CSize) == 128);
static_assert(offsetof(ErgebnisSrk, Phi2) == 140 && offsetof(ErgebnisSrk, Qo) == 144);
static_assert(offsetof(ErgebnisSrk, tL2) == 160 && offsetof(ErgebnisSrk, X) == 172);

class RATING_EXPORT CVelgoSRK {
public:
    CVelgoSRK();
    CVelgoSRK& operator=(const CVelgoSRK&);
};

// Codes travel as 32-bit integers of which the low 16 bits count. Each export writes 0 to its
// status word first; the values are those of rating/common/RatingStatus.h. Beyond the brine,
// binding and iteration statuses: 103 when the brine library has no data for the state, 140
// when the tube pattern is unknown, 141 when a friction factor cannot be found, 144 when the
// rating has no finite value (no air flow, no circuits, equal brine temperatures, a duty whose
// temperatures cross: the brine leaving at or below the air inlet), 147 when the altitude lies
// outside -500 to 5000 m, 148 when the air heater's inlet air has no water content. SRKQDT1
// keeps its brine outlet 0.4 K inside both inlets: 130 for a capacity above the largest the coil
// reaches there (or one that would warm the air past the brine inlet), 132 for a capacity
// below the smallest, a flow outside the coil's range, or no capacity or flow to meet. 150 when
// a record is not passed, 151 for more circuits than the coil block has tubes (RR · RL).
//
// With both brine temperatures given (SRKQRH, SRKQRH2, AirHeater, AirHeater2) the capacity is
// the coil's balance, closed within 0.025 %, and does not depend on the start value the caller
// passes (Q, or VC in mode 1 and 5, kept for the signature). Where the brine flow lies between
// laminar and turbulent the tube side climbs so steeply with the flow that the balance can hold
// at up to three capacities: the smallest is reported. 130 when the balance does not settle.
extern "C" {
/// Dry cooler with both brine temperatures given.
RATING_EXPORT bool SRKQRH(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax, float Q,
                          float tL1, float tC1, float tC2, double VC, float level, int16_t* KS_Error,
                          HeatExchangerSrk* in, ErgebnisSrk* out);
/// Dry cooler with the brine outlet temperature found: mode 2 for the capacity Q, 3 for the
/// flow VC.
RATING_EXPORT bool SRKQDT1(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax, float Q,
                           float tL1, float tC1, double VC, float level, int16_t* KS_Error,
                           HeatExchangerSrk* in, ErgebnisSrk* out);
/// As SRKQRH with the brine properties of a record from BPPSRK, and inner-grooved tubes when
/// TubeType is not 1.
RATING_EXPORT bool SRKQRH2(int32_t CalMode, float Distance, float DpCMax, float Q, float tL1, float tC1,
                           float tC2, double VC, float level, int16_t* KS_Error,
                           const BrinePropertyRecord* brine, HeatExchangerSrk* in, ErgebnisSrk* out);
/// Air heater with both brine temperatures given. Reports the humid outlet air.
RATING_EXPORT bool AirHeater(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax,
                             float Phi1, float Q, float tL1, float tC1, float tC2, double VC, float level,
                             int16_t* KS_Error, HeatExchangerSrk* in, ErgebnisSrk* out);
/// As AirHeater with the brine properties of a record from BPPSRK.
RATING_EXPORT bool AirHeater2(int32_t CalMode, float Distance, float DpCMax, float Phi1, float Q, float tL1,
                              float tC1, float tC2, double VC, float level, int16_t* KS_Error,
                              const BrinePropertyRecord* brine, HeatExchangerSrk* in, ErgebnisSrk* out);
/// Evaluates a brine once into a brine property record.
RATING_EXPORT bool BPPSRK(int32_t Type, float Conc, int32_t ConcByVolume, float t,
                          BrinePropertyRecord* record, int32_t notRead, int16_t* status);
}
