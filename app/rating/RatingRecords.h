#pragma once
// The records the rating engine hands to the rating libraries of the brine, pump-circulation,
// dry-cooler and condenser lines, byte for byte as the libraries read and write them. The DX
// and condenser records come with their libraries' own headers.

#include "rating/velgoalvk/VelgoALVK.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// Input of SLKQRH / SLKQDT1 (brine air coolers), 56 bytes.
struct SlkEingabe {
    double Flaeche;
    int16_t Width;
    int16_t Height;
    int16_t Depth;
    int16_t pad14;
    float La_Tat;
    int32_t LI;
    int16_t LwA; ///< always 0 in this line
    int16_t Pakete;
    int16_t RL;
    int16_t pad30;
    int32_t Rohrsys;
    int16_t RR;
    int16_t TMat;
    int16_t TubeType; ///< 1 before an SLKQRH call
    int16_t pad42;
    int32_t VL;       ///< air flow after the correction, m³/h
    float X;          ///< circuit count
    int16_t XOptimum; ///< -1: the library chooses the circuit count
    int16_t pad54;
};

/// Output of SLKQRH / SLKQDT1, 184 bytes.
struct SlkAusgabe {
    double AAI;
    double AlphaI;
    double AlphaS;
    double Dps;
    double DpL;
    double DTM;
    double FG;
    double HL1;
    double HL2;
    double K;
    uint8_t notRead80[16];
    double Re;
    double VC;
    double XL1;
    double XL2;
    int16_t Equat;
    int16_t Fgrp;
    int16_t LpA;
    int16_t PED_Class;
    int16_t PED_Error;
    int16_t Piping;
    float Din;
    float LRX;
    float Phi2;
    float Qo;
    float tC1;
    float tC2;
    float tL1;
    float tL2;
    float wC;
    float wL;
    float Xopt;
};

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

/// Input of SRKQRH / SRKQDT1 (dry coolers), 60 bytes.
struct HeatExchangerSrk {
    double A;
    int16_t DimB;
    int16_t DimH;
    int16_t DimT;
    int16_t pad14;
    float LA;
    int32_t Li;
    int16_t LwA;
    int16_t Pak;
    float PV;
    int16_t RL;
    int16_t pad34;
    int32_t Rohrsystem;
    int16_t RR;
    int16_t TMat;
    int16_t TubeType;
    int16_t pad46;
    int32_t VL;
    float X;
    int16_t XOpt;
    int16_t pad58;
};

/// Output of SRKQRH / SRKQDT1, 176 bytes.
struct ErgebnisSrk {
    double AAI;
    double AlphaI;
    double AlphaS;
    double Dps;
    double DpL;
    double DTM;
    double HL1;
    double HL2;
    double K;
    uint8_t notRead72[8];
    double Re;
    double VC;
    double xL1;
    double xL2;
    int16_t Cnmbr;
    int16_t EEC;
    int16_t Equat;
    int16_t Fgrp;
    int16_t LpA;
    int16_t PED_Class;
    int16_t PED_Error;
    uint8_t Piping;
    uint8_t pad127;
    float CSize;
    float Din;
    float LRX;
    float Phi2;
    float Qo;
    float tC1;
    float tC2;
    float tL1;
    float tL2;
    float wC;
    float wL;
    float X;
};

#pragma pack(pop)

static_assert(sizeof(SlkEingabe) == 56);
static_assert(offsetof(SlkEingabe, La_Tat) == 16 && offsetof(SlkEingabe, LwA) == 24);
static_assert(offsetof(SlkEingabe, Rohrsys) == 32 && offsetof(SlkEingabe, TubeType) == 40);
static_assert(offsetof(SlkEingabe, VL) == 44 && offsetof(SlkEingabe, X) == 48 &&
              offsetof(SlkEingabe, XOptimum) == 52);
static_assert(sizeof(SlkAusgabe) == 184);
static_assert(offsetof(SlkAusgabe, K) == 72 && offsetof(SlkAusgabe, Re) == 96 &&
              offsetof(SlkAusgabe, XL2) == 120);
static_assert(offsetof(SlkAusgabe, Equat) == 128 && offsetof(SlkAusgabe, Piping) == 138);
static_assert(offsetof(SlkAusgabe, Din) == 140 && offsetof(SlkAusgabe, Qo) == 152 &&
              offsetof(SlkAusgabe, Xopt) == 180);

static_assert(sizeof(PlkEingabe) == 40);
static_assert(offsetof(PlkEingabe, Li) == 12 && offsetof(PlkEingabe, Rohrsys) == 24 &&
              offsetof(PlkEingabe, x) == 36);
static_assert(sizeof(PlkAusgabe) == 192);
static_assert(offsetof(PlkAusgabe, FG) == 56 && offsetof(PlkAusgabe, Re) == 96 &&
              offsetof(PlkAusgabe, Fgrp) == 128);
static_assert(offsetof(PlkAusgabe, Piping) == 136 && offsetof(PlkAusgabe, LRX) == 148 &&
              offsetof(PlkAusgabe, Qo) == 160);
static_assert(offsetof(PlkAusgabe, tL1) == 172 && offsetof(PlkAusgabe, wL) == 184);

static_assert(sizeof(HeatExchangerSrk) == 60);
static_assert(offsetof(HeatExchangerSrk, PV) == 28 && offsetof(HeatExchangerSrk, Rohrsystem) == 36);
static_assert(offsetof(HeatExchangerSrk, TubeType) == 44 && offsetof(HeatExchangerSrk, VL) == 48);
static_assert(offsetof(HeatExchangerSrk, X) == 52 && offsetof(HeatExchangerSrk, XOpt) == 56);
static_assert(sizeof(ErgebnisSrk) == 176);
static_assert(offsetof(ErgebnisSrk, Re) == 80 && offsetof(ErgebnisSrk, Cnmbr) == 112 &&
              offsetof(ErgebnisSrk, Piping) == 126);
static_assert(offsetof(ErgebnisSrk, CSize) == 128 && offsetof(ErgebnisSrk, Qo) == 144 &&
              offsetof(ErgebnisSrk, X) == 172);

/// The results of the last condenser row that stayed in the most recent condenser pass (the
/// multi-circuit offer reads the collector counts from it).
extern ErgebnisALV g_ErgebnisALV;
