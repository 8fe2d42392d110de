#pragma once
// The rating of a pump-circulation air cooler: the capacity iteration between the refrigerant
// side (the circulation formula or the flow-boiling model) and the air side (a finned coil or a
// bank of bare tubes), the connection diameters and the classification; the refrigerant
// properties from Fluvap.dll or RefC32v2.dll; and the routines of the bare tube bank.

#include "rating/velgoplk/VelgoPLK.h"

#include <cstdint>

namespace velgoplk {

/// Passes of the capacity iteration.
inline constexpr int kCapacityPasses = 100;
/// Capacity a rating starts from when the caller gives none (kW): the iteration halves its way
/// from here, while a start of 0 would agree with itself at once.
inline constexpr float kDefaultStartCapacity = 1.0f;

/// The scalar arguments of a rating.
struct PlkDuty {
    int32_t calMode = 0; ///< low 16 bits count
    float dpMax = 0;     ///< bar
    int32_t innerModel = 2;
    float level = 0; ///< m
    float n = 0;     ///< circulation factor
    float phi1 = 0;  ///< %
    float Q = 0;     ///< kW
    float tL1 = 0;
    float tR2 = 0;
    double VC = 0; ///< m³/h
};

/// The refrigerant at the evaporating temperature as the ratings use it.
struct PlkRefrigerant {
    int16_t code = 0;
    double p0 = 0, p1 = 0; ///< bar
    double rho1 = 0, rho2 = 0;
    double r = 0; ///< kJ/kg
    double lambda1 = 0, eta1 = 0;
    double hA = 0, hB = 0; ///< kJ/kg, the enthalpies the connection sizes take
    double tR = 0;
};

enum class PlkCoil { Finned, BareTubes };

/// PLKQRH: the refrigerant from Fluvap.dll (the folder of the binary holding `anchor`).
bool RatePlkqrh(const void* anchor, int32_t BIndex, const PlkDuty& duty, int16_t& status, PlkEingabe& in,
                PlkAusgabe& out);
/// PLKQRH2 and PLKQRH2TR.
bool RatePlkqrh2(const PlkDuty& duty, PlkCoil coil, const PlkRefrigerantRecord& record, int16_t& status,
                 PlkEingabe& in, PlkAusgabe& out);
/// RPPPLK.
bool FillRefrigerantRecord(const void* anchor, int32_t BIndex, float tR, float t2,
                           PlkRefrigerantRecord& record, int16_t& status);

double CirculatedMassFlux(float di, double h1, double h2, float n, float Q, float x);
double InsideHeatFlux(double A, double AAI, float Q);
double AirMeanTemp(double xi, int16_t level, float Q, float t1, uint32_t V);
double TubeBankAlpha(int32_t code, float da, int16_t rows, float sRow, float sFace, float t, float w);
double TubeBankPressureDrop(int32_t code, float da, double xi, int16_t rows, float sFace, float sRow, float t,
                            float tw, float w);

} // namespace velgoplk
