#pragma once
// The records the rating engine hands to the rating libraries of the dry-cooler and condenser
// lines, byte for byte as the libraries read and write them. The DX, brine air-cooler and
// pump-circulation records come with their libraries' own headers.

#include "rating/velgoplk/VelgoPLK.h"
#include "rating/velgoslk/VelgoSLK.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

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

static_assert(sizeof(HeatExchangerSrk) == 60);
static_assert(offsetof(HeatExchangerSrk, PV) == 28 && offsetof(HeatExchangerSrk, Rohrsystem) == 36);
static_assert(offsetof(HeatExchangerSrk, TubeType) == 44 && offsetof(HeatExchangerSrk, VL) == 48);
static_assert(offsetof(HeatExchangerSrk, X) == 52 && offsetof(HeatExchangerSrk, XOpt) == 56);
static_assert(sizeof(ErgebnisSrk) == 176);
static_assert(offsetof(ErgebnisSrk, Re) == 80 && offsetof(ErgebnisSrk, Cnmbr) == 112 &&
              offsetof(ErgebnisSrk, Piping) == 126);
static_assert(offsetof(ErgebnisSrk, CSize) == 128 && offsetof(ErgebnisSrk, Qo) == 144 &&
              offsetof(ErgebnisSrk, X) == 172);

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
