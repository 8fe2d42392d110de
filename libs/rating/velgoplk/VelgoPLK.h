#pragma once
// The exports of libVelgoPLK.so ("VelgoPLK.dll"): the rating of one pump-circulation air cooler
// with the refrigerant properties of Fluvap.dll bound inside the call (PLKQRH), the refrigerant
// property record (RPPPLK) and the two ratings with given properties (PLKQRH2 for finned coils,
// PLKQRH2TR for bare tube banks), and the records they read and write.

#include "rating/common/Export.h"
#include "rating/common/RatingStatus.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// The unit (40 bytes), filled by the rating engine from the candidate row. Lengths in mm.
struct PlkEingabe {
    double Flaeche; ///< outer surface, m²; ≤ 0: computed and written back
    float la_tat;   ///< fin spacing
    int32_t Li;     ///< finned tube length
    int16_t LWA;    ///< not read
    int16_t Pakete; ///< coil packs
    int16_t RL;     ///< tubes per row
    int16_t pad22;
    int32_t Rohrsys;   ///< tube-pattern code
    int16_t RR;        ///< rows
    int16_t TMat;      ///< tube material (read by the ratings with given properties)
    int32_t LuftStrom; ///< air flow, m³/h
    float x;           ///< refrigerant circuits
};

/// The rating (192 bytes), written on success only.
struct PlkAusgabe {
    double AAI;       ///< outside-to-inside surface ratio
    double AlphaI;    ///< refrigerant-side coefficient, W/m²K
    double AlphaS;    ///< air-side coefficient, W/m²K
    double DpR;       ///< refrigerant pressure drop, bar
    double DpL;       ///< air pressure drop, Pa
    double DTM;       ///< mean temperature difference, K
    double DtR;       ///< temperature equivalent of DpR, K
    double FG;        ///< wet-coil factor (1 dry)
    double HL1;       ///< inlet air enthalpy, kJ/kg
    double HL2;       ///< outlet air enthalpy, kJ/kg
    double K;         ///< overall coefficient, W/m²K
    double Kondensat; ///< condensed water, kg/h
    double Re;        ///< Reynolds number of the circulated liquid
    double VC;        ///< circulated liquid flow, m³/h
    double XL1;       ///< inlet air water content, kg/kg
    double XL2;       ///< outlet air water content, kg/kg
    int16_t Fgrp;     ///< fluid group of the refrigerant
    int16_t LpA;      ///< always 0
    int16_t PED_Class;
    int16_t PED_Error;
    uint8_t Piping;
    uint8_t notWritten137[3];
    float DC1;           ///< liquid connection, mm
    float DC2;           ///< suction connection, mm
    float LRX;           ///< tube length of one circuit, m
    float Umwaelzfaktor; ///< circulation factor
    float Phi2;          ///< outlet air relative humidity, %
    float Qo;            ///< capacity, kW
    float tC1;           ///< refrigerant inlet, °C
    float tC2;           ///< refrigerant outlet (the evaporating temperature), °C
    float tL1;           ///< air inlet, °C
    float tL2;           ///< air outlet, °C
    float wC;            ///< liquid velocity in one circuit, m/s
    float wL;            ///< air face velocity, m/s
    float X;             ///< circuits
};

/// The saturated refrigerant at one temperature (176 bytes), filled by RPPPLK.
struct PlkRefrigerantRecord {
    double Cp1;     ///< liquid, kJ/(kg K)
    double Cp2;     ///< vapour, kJ/(kg K)
    double DH;      ///< enthalpy of evaporation, kJ/kg
    double Eta1;    ///< liquid, Pa s
    double Eta2;    ///< vapour, Pa s
    double H1;      ///< liquid, kJ/kg
    double H2;      ///< vapour, kJ/kg
    double HIn;     ///< refrigerant entering the coil, kJ/kg
    double HOut;    ///< refrigerant leaving the coil, kJ/kg
    double Lambda1; ///< liquid, W/(m K)
    double Lambda2; ///< vapour, W/(m K)
    double M;       ///< molar mass, kg/kmol
    double p1;      ///< saturation pressure 1 K above tR, bar
    double pc;      ///< critical pressure, bar
    double p;       ///< saturation pressure, bar
    double Rho1;    ///< liquid, kg/m³
    double Rho2;    ///< vapour, kg/m³
    double Sigma;   ///< surface tension, N/m
    double tR;      ///< saturation temperature, °C
    double Glide;   ///< K
    double tNB;     ///< normal boiling temperature, °C
    int16_t BIndex; ///< refrigerant code
    uint8_t notWritten170[6];
};

#pragma pack(pop)

static_assert(sizeof(PlkEingabe) == 40);
static_assert(offsetof(PlkEingabe, Flaeche) == 0);
static_assert(offsetof(PlkEingabe, la_tat) == 8);
static_assert(offsetof(PlkEingabe, Li) == 12);
static_assert(offsetof(PlkEingabe, LWA) == 16);
static_assert(offsetof(PlkEingabe, Pakete) == 18);
static_assert(offsetof(PlkEingabe, RL) == 20);
static_assert(offsetof(PlkEingabe, Rohrsys) == 24);
static_assert(offsetof(PlkEingabe, RR) == 28);
static_assert(offsetof(PlkEingabe, TMat) == 30);
static_assert(offsetof(PlkEingabe, LuftStrom) == 32);
static_assert(offsetof(PlkEingabe, x) == 36);

static_assert(sizeof(PlkAusgabe) == 192);
static_assert(offsetof(PlkAusgabe, AAI) == 0);
static_assert(offsetof(PlkAusgabe, AlphaI) == 8);
static_assert(offsetof(PlkAusgabe, AlphaS) == 16);
static_assert(offsetof(PlkAusgabe, DpR) == 24);
static_assert(offsetof(PlkAusgabe, DpL) == 32);
static_assert(offsetof(PlkAusgabe, DTM) == 40);
static_assert(offsetof(PlkAusgabe, DtR) == 48);
static_assert(offsetof(PlkAusgabe, FG) == 56);
static_assert(offsetof(PlkAusgabe, HL1) == 64);
static_assert(offsetof(PlkAusgabe, HL2) == 72);
static_assert(offsetof(PlkAusgabe, K) == 80);
static_assert(offsetof(PlkAusgabe, Kondensat) == 88);
static_assert(offsetof(PlkAusgabe, Re) == 96);
static_assert(offsetof(PlkAusgabe, VC) == 104);
static_assert(offsetof(PlkAusgabe, XL1) == 112);
static_assert(offsetof(PlkAusgabe, XL2) == 120);
static_assert(offsetof(PlkAusgabe, Fgrp) == 128);
static_assert(offsetof(PlkAusgabe, LpA) == 130);
static_assert(offsetof(PlkAusgabe, PED_Class) == 132);
static_assert(offsetof(PlkAusgabe, PED_Error) == 134);
static_assert(offsetof(PlkAusgabe, Piping) == 136);
static_assert(offsetof(PlkAusgabe, DC1) == 140);
static_assert(offsetof(PlkAusgabe, DC2) == 144);
static_assert(offsetof(PlkAusgabe, LRX) == 148);
static_assert(offsetof(PlkAusgabe, Umwaelzfaktor) == 152);
static_assert(offsetof(PlkAusgabe, Phi2) == 156);
static_assert(offsetof(PlkAusgabe, Qo) == 160);
static_assert(offsetof(PlkAusgabe, tC1) == 164);
static_assert(offsetof(PlkAusgabe, tC2) == 168);
static_assert(offsetof(PlkAusgabe, tL1) == 172);
static_assert(offsetof(PlkAusgabe, tL2) == 176);
static_assert(offsetof(PlkAusgabe, wC) == 180);
static_assert(offsetof(PlkAusgabe, wL) == 184);
static_assert(offsetof(PlkAusgabe, X) == 188);

static_assert(sizeof(PlkRefrigerantRecord) == 176);
static_assert(offsetof(PlkRefrigerantRecord, Cp1) == 0);
static_assert(offsetof(PlkRefrigerantRecord, Cp2) == 8);
static_assert(offsetof(PlkRefrigerantRecord, DH) == 16);
static_assert(offsetof(PlkRefrigerantRecord, Eta1) == 24);
static_assert(offsetof(PlkRefrigerantRecord, Eta2) == 32);
static_assert(offsetof(PlkRefrigerantRecord, H1) == 40);
static_assert(offsetof(PlkRefrigerantRecord, H2) == 48);
static_assert(offsetof(PlkRefrigerantRecord, HIn) == 56);
static_assert(offsetof(PlkRefrigerantRecord, HOut) == 64);
static_assert(offsetof(PlkRefrigerantRecord, Lambda1) == 72);
static_assert(offsetof(PlkRefrigerantRecord, Lambda2) == 80);
static_assert(offsetof(PlkRefrigerantRecord, M) == 88);
static_assert(offsetof(PlkRefrigerantRecord, p1) == 96);
static_assert(offsetof(PlkRefrigerantRecord, pc) == 104);
static_assert(offsetof(PlkRefrigerantRecord, p) == 112);
static_assert(offsetof(PlkRefrigerantRecord, Rho1) == 120);
static_assert(offsetof(PlkRefrigerantRecord, Rho2) == 128);
static_assert(offsetof(PlkRefrigerantRecord, Sigma) == 136);
static_assert(offsetof(PlkRefrigerantRecord, tR) == 144);
static_assert(offsetof(PlkRefrigerantRecord, Glide) == 152);
static_assert(offsetof(PlkRefrigerantRecord, tNB) == 160);
static_assert(offsetof(PlkRefrigerantRecord, BIndex) == 168);

class RATING_EXPORT CVelgoPLK {
public:
    CVelgoPLK();
    CVelgoPLK& operator=(const CVelgoPLK&);
};

// Status words (KS_Error), rating/common/RatingStatus.h. PLKQRH: 0 first; 107 evaporating
// pressure above 32 bar, 131 refrigerant pressure drop above DruckverlustMax (both: the rating
// goes on and is true); 110 air not warmer than the refrigerant, 124 Fluvap.dll missing,
// 120 its entry missing, 121/125 RefC32v2.dll entry or library missing, 140 refrigerant not
// served, 141 temperature out of range, 142 no property value, 130 capacity not settled,
// 144 no finite rating, 145 circulation factor below 1, 146 air outlet state not settled,
// 147 altitude outside -500 to 5000 m, 148 inlet air without a water content, 149 refrigerant
// pressure drop at or above the evaporating pressure, or a saturation rise that makes the
// circuit's inlet boil no colder than the air inlet, 150 a record not passed, 151 more circuits
// than the coil has tubes, 152 (PLKQRH2, PLKQRH2TR) a refrigerant-side model that is neither 1
// nor 2 (all false). On false the output record is untouched. The capacity closes the coil's
// balance (k·A·ΔTm within 0.1 % of it) whatever Q or VC it starts from; with flow boiling the
// search starts from the same capacity whatever the caller's.
extern "C" {
/// CalMode 1: VC (m³/h) gives the start capacity, else Q (kW).
RATING_EXPORT bool PLKQRH(int32_t BIndex, int32_t CalMode, float DruckverlustMax, float Level,
                          float Umwaelzfaktor, float Phi1, float Q, float tL1, float tR2, double VC,
                          int16_t* KS_Error, PlkEingabe* input, PlkAusgabe* output);
/// The saturated refrigerant at tR °C into the record (from Fluvap.dll or RefC32v2.dll by code).
/// Status 0 and true when every value was found; else false with the reason (120, 121, 124,
/// 125, 140 code not served, 141 out of range, 142 no value) and the values found so far.
RATING_EXPORT bool RPPPLK(int32_t BIndex, int32_t notRead2, float tR, float t2, float notRead5,
                          PlkRefrigerantRecord* record, int16_t* KS_Error);
/// As PLKQRH with the properties of a record from RPPPLK; InnerModel 1 flow boiling, 2 the
/// circulation formula of PLKQRH.
RATING_EXPORT bool PLKQRH2(int32_t CalMode, float DruckverlustMax, int32_t InnerModel, float Level,
                           float Umwaelzfaktor, float Phi1, float Q, float tL1, float tR2, double VC,
                           int16_t* KS_Error, PlkEingabe* input, PlkAusgabe* output,
                           const PlkRefrigerantRecord* record);
/// PLKQRH2 for a bank of bare tubes.
RATING_EXPORT bool PLKQRH2TR(int32_t CalMode, float DruckverlustMax, int32_t InnerModel, float Level,
                             float Umwaelzfaktor, float Phi1, float Q, float tL1, float tR2, double VC,
                             int16_t* KS_Error, PlkEingabe* input, PlkAusgabe* output,
                             const PlkRefrigerantRecord* record);
}
