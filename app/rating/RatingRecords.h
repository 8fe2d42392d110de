#pragma once
// The records the rating engine hands to the rating libraries of the pump-circulation,
// dry-cooler and condenser lines, byte for byte as the libraries read and write them. The DX
// and the brine air-cooler and dry-cooler records come with their libraries' own headers.

#include "rating/velgoslk/VelgoSLK.h"
#include "rating/velgosrk/VelgoSRK.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// Input of PLKQRH (pump-circulation air coolers), 40 bytes.
struct PlkEingabe {
    double Flaeche;
    float La_Tat;
    int32_t Li;
    int16_t LWA; ///< always 0
    int16_t Pakete;
    int16_t RL;
    int16_t pad22;
    int32_t Rohrsys;
    int16_t RR;
    int16_t TMat;
    int32_t VL;
    float x;
};

/// Output of PLKQRH, 192 bytes.
struct PlkAusgabe {
    double AAI;
    double AlphaI;
    double AlphaS;
    double DpR;
    double DpL;
    double DTM;
    double notRead48;
    double FG;
    double HL1;
    double HL2;
    double K;
    double notRead88;
    double Re;
    double VC;
    double XL1;
    double XL2;
    int16_t Fgrp;
    int16_t LpA;
    int16_t PED_Class;
    int16_t PED_Error;
    uint8_t Piping;
    uint8_t pad137[3];
    float notRead140;
    float notRead144;
    float LRX;
    float notRead152;
    float Phi2;
    float Qo;
    float tC1;
    float notRead168;
    float tL1;
    float tL2;
    float wC;
    float wL;
    float notRead188;
};

/// Input of ALVK (condensers), 180 bytes; element i belongs to circuit i + 1.
struct HeatExchangerALV {
    int16_t RIndex[8];
    float K2[8];
    float QC[8];
    float tL1[8];
    float tC[8];
    float tCh[8];
    float PV; ///< air volume flow of the unit / 1000
};

/// Output of ALVK, 300 bytes.
struct ErgebnisALV {
    int16_t AusgAnz[8];
    int16_t CollAnz[8];
    int16_t EEC;
    int16_t EingAnz[8];
    int16_t Fgrp;
    int16_t PED_Class;
    int16_t PED_Error;
    int16_t XC[8];
    int16_t Piping;
    int16_t pad74;
    float Ausg[8];
    float CollDEin[8];
    float CollDAus[8];
    float CollLnght[8];
    float Eing[8];
    float QCeff[8];
    float tceff[8];
};

#pragma pack(pop)

static_assert(sizeof(PlkEingabe) == 40);
static_assert(offsetof(PlkEingabe, Li) == 12 && offsetof(PlkEingabe, Rohrsys) == 24 &&
              offsetof(PlkEingabe, x) == 36);
static_assert(sizeof(PlkAusgabe) == 192);
static_assert(offsetof(PlkAusgabe, FG) == 56 && offsetof(PlkAusgabe, Re) == 96 &&
              offsetof(PlkAusgabe, Fgrp) == 128);
static_assert(offsetof(PlkAusgabe, Piping) == 136 && offsetof(PlkAusgabe, LRX) == 148 &&
              offsetof(PlkAusgabe, Qo) == 160);
static_assert(offsetof(PlkAusgabe, tL1) == 172 && offsetof(PlkAusgabe, wL) == 184);

static_assert(sizeof(HeatExchangerALV) == 180);
static_assert(offsetof(HeatExchangerALV, K2) == 16 && offsetof(HeatExchangerALV, QC) == 48);
static_assert(offsetof(HeatExchangerALV, tL1) == 80 && offsetof(HeatExchangerALV, tCh) == 144 &&
              offsetof(HeatExchangerALV, PV) == 176);
static_assert(sizeof(ErgebnisALV) == 300);
static_assert(offsetof(ErgebnisALV, EEC) == 32 && offsetof(ErgebnisALV, EingAnz) == 34 &&
              offsetof(ErgebnisALV, Fgrp) == 50);
static_assert(offsetof(ErgebnisALV, XC) == 56 && offsetof(ErgebnisALV, Piping) == 72 &&
              offsetof(ErgebnisALV, Ausg) == 76);
static_assert(offsetof(ErgebnisALV, Eing) == 204 && offsetof(ErgebnisALV, QCeff) == 236 &&
              offsetof(ErgebnisALV, tceff) == 268);

/// The results of the last condenser row that stayed in the most recent condenser pass (the
/// multi-circuit offer reads the collector counts from it).
extern ErgebnisALV g_ErgebnisALV;
