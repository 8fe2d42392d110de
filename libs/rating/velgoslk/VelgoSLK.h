#pragma once
// The exports of libVelgoSLK.so ("VelgoSLK.dll"): the rating of one brine air cooler of the
// catalogue for a duty, with the brine library bound inside the call or with given brine
// properties, and the records they read and write.

#include "rating/common/BrineProperties.h"
#include "rating/common/Export.h"
#include "rating/common/RatingStatus.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// The unit (56 bytes), filled by the rating engine from the candidate row. Lengths in mm.
struct SlkEingabe {
    double Flaeche; ///< outer surface, m²; ≤ 0: computed, and written back after a success
    int16_t width;  ///< not read
    int16_t Height; ///< not read
    int16_t Depth;  ///< not read
    int16_t pad14;
    float la_tat;   ///< fin spacing
    int32_t Li;     ///< finned tube length (read as unsigned)
    int16_t LwA;    ///< not read
    int16_t Pakete; ///< coil packs
    int16_t RL;     ///< tubes per row
    int16_t pad30;
    int32_t Rohrsys;  ///< tube-pattern code
    int16_t RR;       ///< rows
    int16_t TMat;     ///< tube material: friction model 1, 2 or 3
    int16_t TubeType; ///< 1 smooth; otherwise inner-grooved (read by SLKQRH2 only)
    int16_t pad42;
    int32_t VL;   ///< air flow, m³/h (read as unsigned)
    float X;      ///< circuits
    int16_t XOpt; ///< first byte nonzero: SLKQRH may change X; it clears that byte at the end of the list
    int16_t pad54;
};

/// The rating (184 bytes), written in one go on success only.
struct SlkAusgabe {
    double AAI;    ///< outside-to-inside surface ratio
    double AlphaI; ///< brine-side coefficient, W/m²K
    double AlphaS; ///< air-side coefficient, W/m²K
    double Dps;    ///< brine pressure drop, bar
    double DpL;    ///< air pressure drop, Pa
    double DTM;    ///< mean temperature difference, K
    double FG;     ///< sensible-heat factor
    double HL1;    ///< inlet air enthalpy, kJ/kg
    double HL2;    ///< outlet air enthalpy, kJ/kg
    double K;      ///< overall coefficient, W/m²K
    double MassC;  ///< brine mass flow, kg/s
    double MassW;  ///< condensed water, kg/h
    double Re;     ///< brine Reynolds number in one circuit
    double VC;     ///< brine volume flow, m³/h
    double XL1;    ///< inlet air water content, kg/kg
    double XL2;    ///< outlet air water content, kg/kg
    int16_t Equat; ///< tube-side correlation used
    int16_t Fgrp;  ///< fluid group of the brine
    int16_t LpA;   ///< always 0
    int16_t PED_Class;
    int16_t PED_Error;
    uint8_t Piping;
    uint8_t notWritten139;
    float Din;  ///< pipe diameter for the brine flow at 1.5 m/s, mm
    float LRX;  ///< tube length of one circuit, m
    float Phi2; ///< outlet air relative humidity, %
    float Qo;   ///< capacity, kW
    float tC1;  ///< brine inlet, °C
    float tC2;  ///< brine outlet, °C
    float tL1;  ///< air inlet, °C
    float tL2;  ///< air outlet, °C
    float wC;   ///< brine velocity in one circuit, m/s
    float wL;   ///< air face velocity, m/s
    float Xopt; ///< circuits used
};

#pragma pack(pop)

static_assert(sizeof(SlkEingabe) == 56);
static_assert(offsetof(SlkEingabe, Flaeche) == 0);
static_assert(offsetof(SlkEingabe, width) == 8);
static_assert(offsetof(SlkEingabe, Height) == 10);
static_assert(offsetof(SlkEingabe, Depth) == 12);
static_assert(offsetof(SlkEingabe, la_tat) == 16);
static_assert(offsetof(SlkEingabe, Li) == 20);
static_assert(offsetof(SlkEingabe, LwA) == 24);
static_assert(offsetof(SlkEingabe, Pakete) == 26);
static_assert(offsetof(SlkEingabe, RL) == 28);
static_assert(offsetof(SlkEingabe, Rohrsys) == 32);
static_assert(offsetof(SlkEingabe, RR) == 36);
static_assert(offsetof(SlkEingabe, TMat) == 38);
static_assert(offsetof(SlkEingabe, TubeType) == 40);
static_assert(offsetof(SlkEingabe, VL) == 44);
static_assert(offsetof(SlkEingabe, X) == 48);
static_assert(offsetof(SlkEingabe, XOpt) == 52);

static_assert(sizeof(SlkAusgabe) == 184);
static_assert(offsetof(SlkAusgabe, AAI) == 0);
static_assert(offsetof(SlkAusgabe, AlphaI) == 8);
static_assert(offsetof(SlkAusgabe, AlphaS) == 16);
static_assert(offsetof(SlkAusgabe, Dps) == 24);
static_assert(offsetof(SlkAusgabe, DpL) == 32);
static_assert(offsetof(SlkAusgabe, DTM) == 40);
static_assert(offsetof(SlkAusgabe, FG) == 48);
static_assert(offsetof(SlkAusgabe, HL1) == 56);
static_assert(offsetof(SlkAusgabe, HL2) == 64);
static_assert(offsetof(SlkAusgabe, K) == 72);
static_assert(offsetof(SlkAusgabe, MassC) == 80);
static_assert(offsetof(SlkAusgabe, MassW) == 88);
static_assert(offsetof(SlkAusgabe, Re) == 96);
static_assert(offsetof(SlkAusgabe, VC) == 104);
static_assert(offsetof(SlkAusgabe, XL1) == 112);
static_assert(offsetof(SlkAusgabe, XL2) == 120);
static_assert(offsetof(SlkAusgabe, Equat) == 128);
static_assert(offsetof(SlkAusgabe, Fgrp) == 130);
static_assert(offsetof(SlkAusgabe, LpA) == 132);
static_assert(offsetof(SlkAusgabe, PED_Class) == 134);
static_assert(offsetof(SlkAusgabe, PED_Error) == 136);
static_assert(offsetof(SlkAusgabe, Piping) == 138);
static_assert(offsetof(SlkAusgabe, notWritten139) == 139);
static_assert(offsetof(SlkAusgabe, Din) == 140);
static_assert(offsetof(SlkAusgabe, LRX) == 144);
static_assert(offsetof(SlkAusgabe, Phi2) == 148);
static_assert(offsetof(SlkAusgabe, Qo) == 152);
static_assert(offsetof(SlkAusgabe, tC1) == 156);
static_assert(offsetof(SlkAusgabe, tC2) == 160);
static_assert(offsetof(SlkAusgabe, tL1) == 164);
static_assert(offsetof(SlkAusgabe, tL2) == 168);
static_assert(offsetof(SlkAusgabe, wC) == 172);
static_assert(offsetof(SlkAusgabe, wL) == 176);
static_assert(offsetof(SlkAusgabe, Xopt) == 180);

class RATING_EXPORT CVelgoSLK {
public:
    CVelgoSLK();
    CVelgoSLK& operator=(const CVelgoSLK&);
};

// Status words (KS_Error), rating/common/RatingStatus.h: 0 first; 100 to 103 brine library
// errors (false), 110 air not warmer than the brine inlet (false), 120/121 brine entry or
// library missing (false), 130 capacity not settled (false), 131 brine pressure drop above
// DpCMax (true), 132 brine outlet temperature not found (false: SLKQDT1 keeps it 0.4 K inside
// both inlets; a capacity above the largest the coil reaches there ends with 130, one below the
// smallest, or a flow outside the coil's range, with 132), 133 its pressure drop above
// DpCMax (true), 134 brine velocity above 1.8 m/s (true), 141 friction factor not settled,
// 142 air outlet state not settled, 144 no finite rating from the inputs, a duty whose
// temperatures cross (the brine leaving at or above the air inlet) included, 147 altitude
// outside -500 to 5000 m, 148 inlet air without a water content, 150 a record not passed,
// 151 more circuits than the coil has tubes (all false). On false the output record is
// untouched.
extern "C" {
/// Both brine temperatures given. CalMode 1: the brine flow VC is given, else the capacity Q; either
/// is only where the search starts. The capacity closes the coil's balance (k·A·ΔTm within 0.1 %
/// of it) whatever the start; where the brine flow passes from laminar to turbulent, the duty can
/// balance more than once, and the smallest capacity is reported.
RATING_EXPORT bool SLKQRH(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax,
                          float Level, float Phi1, float Q, float tL1, float tC1, float tC2, double VC,
                          int16_t* KS_Error, SlkEingabe* input, SlkAusgabe* output);
/// The brine outlet temperature found. CalMode 2: capacity given, 3: brine flow given.
RATING_EXPORT bool SLKQDT1(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax,
                           float Level, float Phi1, float Q, float tL1, float tC1, double VC,
                           int16_t* KS_Error, SlkEingabe* input, SlkAusgabe* output);
/// As SLKQRH with the brine properties of a record from BPPSLK; inner-grooved tubes when
/// TubeType is not 1.
RATING_EXPORT bool SLKQRH2(int32_t CalMode, float Distance, float DpCMax, float Level, float Phi1, float Q,
                           float tL1, float tC1, float tC2, double VC, int16_t* KS_Error,
                           const BrinePropertyRecord* brine, SlkEingabe* input, SlkAusgabe* output);
/// The brine's properties at t °C into the record.
RATING_EXPORT bool BPPSLK(int32_t Type, float Conc, int32_t ConcByVolume, float t,
                          BrinePropertyRecord* record, int32_t notRead, int16_t* status);
}
