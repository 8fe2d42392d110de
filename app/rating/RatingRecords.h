#pragma once
// The records the rating engine hands to the rating libraries of the pump-circulation,
// dry-cooler and condenser lines, byte for byte as the libraries read and write them. The DX
// and the brine air-cooler, dry-cooler and condenser records come with their libraries' own
// headers.

#include "rating/velgoalvk/VelgoALVK.h"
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


/// The results of the last condenser row that stayed in the most recent condenser pass (the
/// multi-circuit offer reads the collector counts from it).
extern ErgebnisALV g_ErgebnisALV;
