#pragma once
// Fluvap's refrigerants whose properties come from our property engine (libs/fluids/engine):
// R290 and R744 in every export that serves them, and the engine's fluid of each code answered
// through RefC32v2.dll or Refprop.dll, for the results those libraries do not give. Units as at
// Fluvap's boundary: bar, kg/m³, kJ/kg, kJ/(kg K), Pa s, W/(m K), N/m, m/s; t in °C, T in K.

#include <optional>

namespace frimo::fluids {
class Fluid;
struct State;
} // namespace frimo::fluids

namespace fluvap {

struct EngineRefrigerant;

/// The engine's R290 or R744; nullptr for any other code.
const EngineRefrigerant* engineRefrigerant(int code);

/// The saturated state at one temperature: boiling liquid and saturated vapour.
struct EngineSaturated {
    double T = 0; ///< K
    double p = 0, Cp1 = 0, Cp2 = 0, Cv2 = 0, DH = 0, E1 = 0, E2 = 0, Eta1 = 0, Eta2 = 0, H1 = 0, H2 = 0,
           Lambda1 = 0, Lambda2 = 0, Rho1 = 0, Rho2 = 0, S1 = 0, S2 = 0, Sigma = 0;
};

/// The saturation pressure at t; outside the range of saturated states the warning of _PSat
/// and none.
std::optional<double> enginePressure(const EngineRefrigerant& r, float t);
/// The whole saturated state at t, with the warning of _PSat outside the range; none also where
/// the engine has no value (close to the critical point).
std::optional<EngineSaturated> engineSaturated(const EngineRefrigerant& r, float t);
/// The saturation temperature (K) at p; outside the pressure range the warning of _TsSat and none.
std::optional<double> engineSaturationTemperature(const EngineRefrigerant& r, double p);
/// The whole saturated state at the saturation temperature of p (warning of _TsSat outside).
std::optional<EngineSaturated> engineSaturatedAtPressure(const EngineRefrigerant& r, double p);
/// The specific heat of the boiling liquid at t (warning of _PSat outside the range).
std::optional<double> engineLiquidSpecificHeat(const EngineRefrigerant& r, float t);

/// The vapour at pressure p and temperature t: superheated, or the saturated vapour where t is
/// its saturation temperature `tSat`.
struct EngineVapour {
    double Cp = 0, Cv = 0, E = 0, Eta = 0, H = 0, KS = 0, Lambda = 0, Rho = 0, S = 0, W = 0;
};
std::optional<EngineVapour> engineVapour(const EngineRefrigerant& r, double p, float t, float tSat);

/// The thermodynamic saturated state of an own refrigerant whose old correlations the engine's
/// reference equation replaces (12, 22, 717) at T, on that code's own reference state; none for
/// another code or where the engine has no state. Densities in kg/m³; the callers keep the old
/// range checks and messages and take these values where the old ones were.
struct OwnEngineSaturated {
    double p = 0, Rho1 = 0, Rho2 = 0, H1 = 0, H2 = 0, S1 = 0, S2 = 0, Cp1 = 0, Cp2 = 0, Cv2 = 0;
};
std::optional<OwnEngineSaturated> ownEngineSaturated(int code, double T);
/// The vapour of the same codes at p (bar) and T: the saturated vapour when atSaturation, else the
/// superheated one; on the code's own reference state. Density in kg/m³.
std::optional<EngineVapour> ownEngineVapour(int code, double p, double T, bool atSaturation);
/// True for the codes whose values come from ownEngineSaturated and ownEngineVapour.
bool ownEngineBacked(int code);
/// Within half a kelvin of its critical point the engine has no saturated state of these codes,
/// where their old routines still answered: the range message of _PSat for that end, with the
/// range the values exist in.
void warnOwnEngineRange(int code, double T);
/// The saturation temperature (K) at p (bar) of the same codes' engine fluid; none otherwise.
std::optional<double> ownEngineSaturationTemperature(int code, double p);

/// The engine's fluid of a code answered through RefC32v2.dll or Refprop.dll (134, 507, 4041,
/// 717); nullptr for another code.
const frimo::fluids::Fluid* outsideFluid(int code);

/// What the outside libraries leave out of a saturated state at T: both phases from the engine
/// (liquid at its bubble point, vapour at its dew point), with transport and surface tension.
struct OutsideSaturated {
    double Cp1 = 0, Cp2 = 0, Eta1 = 0, Eta2 = 0, H1 = 0, H2 = 0, Lambda1 = 0, Lambda2 = 0, S1 = 0, S2 = 0,
           Sigma = 0;
    double tBubble = 0; ///< °C, the bubble temperature at the dew pressure (T itself for a pure fluid)
};
std::optional<OutsideSaturated> outsideSaturated(const frimo::fluids::Fluid& fluid, double T);
/// The exergies of liquid and vapour of an outside library's state: against the dead state of
/// Fluvap's own refrigerants, the boiling liquid at 290 K, on the engine's reference.
bool outsideExergy(const frimo::fluids::Fluid& fluid, double h1, double h2, double s1, double s2, double* e1,
                   double* e2);

} // namespace fluvap
