#pragma once
// The state of the air through a coil: specific heat, enthalpy, water content and density,
// the air outlet state for a heat flow, the mean temperature difference, and the start value
// of the sensible-heat factor of a wet coil. Unlike the humid-air library's routines these
// show no range warnings.
//
// Units: t in °C (float), T in K (double), level the altitude in m, φ in %, x in kg/kg,
// h in kJ per kg dry air, Q in kW, V in m³/h, ξ the sensible-heat factor.

#include "rating/common/WarningBatch.h"

#include <cstdint>

namespace rating {

/// kJ/kgK; below 193.15 K the first segment's slope continues, above 473.15 K it is 0.
double CpDryAirK(double T);
double HumidXdPhi(int16_t level, float phi, float t);
double HumidEnthalpyPhi(int16_t level, float phi, float t);

/// Water content and enthalpy of one air state at the barometric pressure P (PambAtLevel of
/// the level): the values of HumidXdPhi and HumidEnthalpyPhi, the water content found once.
struct HumidPoint {
    double x = 0;
    double h = 0;
};
HumidPoint HumidPointPhi(double P, float phi, float t);
/// The water content, the state and the density of humid air of φ % at t °C and the pressure P
/// (Pa) with the saturation pressure pds = PdsC(t) formed already: the values of HumidXdPhi,
/// HumidPointPhi and RhoHumidAir, for loops that meet one temperature more than once.
double WaterContentAt(double P, double pds, float phi);
HumidPoint HumidPointAt(double P, double pds, float phi, float t);
double RhoHumidAirAt(double P, double pds, float phi, float t);
/// The relative humidity (%) of air holding x kg/kg at the pressure P where the saturation
/// pressure is pds: the value of the humid-air library's HumidPhi at the temperature of pds.
double RelativeHumidityAt(double P, double pds, double x);

/// The inlet air of one rating call (altitude level, φ1 %, t1 °C) with what every iteration of
/// the call reads of it formed once: the barometric pressure, the dry-air specific heat, the
/// water content and enthalpy (the values of PambAtLevel, CpDryAirK, HumidXdPhi and
/// HumidEnthalpyPhi).
struct InletAir {
    InletAir(int16_t level, float phi1, float t1);
    /// Without the humidity: state stays 0.
    InletAir(int16_t level, float t1);
    int16_t level;
    float phi1;
    float t1;
    double P;
    double cp1;
    double rhoStar;   // P / 287.15
    double rhoStarT1; // rhoStar / T1
    HumidPoint state;
};

/// A cooling duty of the inlet air (Q kW from V m³/h): the air outlet estimates for any ξ, with
/// what does not depend on ξ formed once. Gives the values of AirOutletTempEstimate and
/// RhoAirMean.
class CoolingAir {
public:
    CoolingAir(const InletAir& inlet, float Q, uint32_t V);
    double outletTempEstimate(double xi) const;
    double rhoMean(double xi) const;
    /// AirOutletEnthalpy.
    double outletEnthalpy(double xi, double h1) const;

private:
    double sensibleQuotient(double xi) const;

    const InletAir& m_inlet;
    double m_Q3600; // Q · 3600
    double m_V;
};

double RhoHumidAir(int16_t level, float phi, float t);
/// Saturation pressure in Pa.
double PdsC(float t);
/// Density of dry air at 1 bar, kg/m³; 0 outside 173.15 to 473.15 K.
double RhoDryAirK(double T);
/// Density of dry air at the mean air temperature of a cooling duty.
double RhoAirMean(double xi, int16_t level, float Q, float t1, uint32_t V);
double AirOutletTempEstimate(double xi, int16_t level, float Q, float t1, uint32_t V);
double AirOutletEnthalpy(double xi, int16_t level, double h1, float Q, float t1, uint32_t V);
/// Which way the heat of a duty flows between the air and the coolant (brine or refrigerant).
enum class HeatFlow {
    AirToCoolant, ///< the air is cooled: warmer than the coolant at both ends of the coil
    CoolantToAir, ///< the air is heated: colder than the coolant at both ends of the coil
};

/// Counter-flow mean temperature difference of a duty whose heat flows `flow`: the air inlet
/// faces the coolant outlet tC2, the air outlet the coolant inlet tC1. The logarithmic mean at
/// every ratio of the ends (their common value when they are equal), so that it never jumps as a
/// temperature moves. 0 when an end difference is not positive in the direction of the heat flow
/// (the temperatures cross or meet): no difference drives such a duty.
double LogMeanTempDiff(HeatFlow flow, float tC1, float tC2, float tL1, float tL2);
/// LogMeanTempDiff, and how it rises with the end difference at the air outlet (|tL2 − tC1|):
/// the searches that move the air outlet follow it.
struct MeanTempDiff {
    double value = 0;
    double perOutletEnd = 0;
};
MeanTempDiff LogMeanTempDiffAndSlope(HeatFlow flow, float tC1, float tC2, float tL1, float tL2);
/// d − (d − c)·b / a.
double InterpolateLinear(double a, double b, float c, float d);

/// Rounds of OutletTempIteration: ξ falls by 0.0005 a round, so this reaches ξ = 0.
inline constexpr int kOutletTempRounds = 2000;

/// Finds the air outlet state (t2, h2, x2, φ2) of a cooling duty, lowering ξ until the
/// outlet air is no longer supersaturated; the values of the last round stand. False when
/// ξ would have to fall to 0 or kOutletTempRounds pass (the outlet air is still
/// supersaturated).
bool OutletTempIteration(double xi, int16_t level, double h1, double* h2, float* phi2, float Q, float t1,
                         float* t2, uint32_t V, double x1, double* x2);
/// The same with the inlet air's values formed already.
bool OutletTempIteration(const InletAir& inlet, double xi, double h1, double* h2, float* phi2, float Q,
                         float* t2, uint32_t V, double x1, double* x2);

/// The water content the air leaves a cooler with, x2 from its outlet state, never above the
/// inlet's x1: a cooler adds no water to the air. (Near a sensible-heat factor of 1 the outlet
/// estimates, which take the sensible heat with the dry air's cp, can leave a little more.)
inline double CoolerOutletWaterContent(double x1, double x2) {
    return x2 > x1 ? x1 : x2;
}

/// kStatusOk when the ratings can take air at the altitude `level` (m): a site they serve
/// (rating/common/SiteAltitude.h); else kStatusAltitudeOutOfRange.
int16_t InletAirStatus(double level);
/// The same, and air of φ % at t °C that holds a water content at the altitude's pressure: its
/// vapour pressure below the air pressure, the water content finite and not negative (dry air
/// holds none). Else kStatusNoWaterContent.
int16_t InletAirStatus(double level, float phi, float t);

/// Start value of the wet-coil factor: saturated air at the coolant inlet + 2 K against the
/// inlet air. Writes ξ_min (1.0 first), h1 and x1. Warns and gives false when the air is not
/// warmer than the coolant.
bool VLMinLK(double* xiMin, int16_t level, double* h1, float tL1, float tC1, float phi1, float Q, double* x1,
             WarningBatch& warnings);
/// The same with the inlet air's values formed already.
bool VLMinLK(const InletAir& inlet, double* xiMin, double* h1, float tC1, double* x1, WarningBatch& warnings);

} // namespace rating
