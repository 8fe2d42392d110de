#pragma once
// The property kernel of Fluvap: its own correlations for R12, R22, R290, R502, R717, R744 and
// R13B1 (saturation line, vapour equations of state, fluid constants) and the transport
// correlations that also cover R507 and R404A. The exports take R290 and R744 from the property
// engine instead (FluvapEngine.h), and the thermodynamic values of R12, R22 and R717 too, where
// the kernel's routines still decide the range; the kernel keeps the old correlations and
// constants.
// Temperatures in K unless a float t in °C is named, pressures in bar, densities in kg/m³ (R717:
// g/cm³ inside the kernel), energies in kJ/kg, entropies and heat capacities in kJ/(kg K). A code
// a routine does not know gives false, 0 or no value, without a message; range violations show
// the warning of their routine. The searches are bounded: a search that does not settle gives no
// value.

#include <cstdint>
#include <optional>

namespace fluvap {

/// Only the low 16 bits of a refrigerant code count, as a signed 16-bit value.
inline int refrigerant(int32_t code) {
    return static_cast<int16_t>(code & 0xFFFF);
}

/// Constants of a refrigerant, as Critical hands them out (R717 in J/(kg K), g/cm³, cm³/g).
struct FluidConstants {
    double M, pc, R, rhoc, Tc, tb, Ttr, vc;
};
/// nullptr for a code the kernel does not know.
const FluidConstants* constantsOf(int code);

// Saturation line.
bool PSat(int code, double* p, float t);
bool PSatR22(double* p, float t);
double PSatReduced(int code, double Tr);
std::optional<double> TsSat(int code, double p);
void TsSatStart(int code, double p, double* T0, double* step, double* T0Tc);
bool Rho1Boil(int code, double* rho1, double T);
bool Rho1BoilR22(double* rho1, double T);
double H1Boil(int code, double h2, double rho1, double rho2, double T);
double Cp1Boil(int code, float t);

// Vapour equations of state and derived properties.
double PReduced(int code, double rhoR, double Tr);
double PMartinHou(int code, double T, double Tr, double v);
double DpDvMartinHou(int code, double rho, double T);
double Acentric(int code);
bool RhoVapStart(int code, double* rho0, double* rho0r, double omega, double p, double* step, double T,
                 double* Tr);
std::optional<double> RhoVap(int code, double p, double T);
std::optional<double> RhoVapMartinHou(int code, double p, double T);
double HVap(int code, double p, double rho, double T);
double SVap(int code, double rho, double T);
bool Cp0Ideal(int code, double* cp0, double* cv0, double T);
double CvVap(int code, double rho, double T);
double CpVap(int code, double cv, double rho, double T);
double KappaVap(int code, double cp, double cv, double p, double rho, double T);
double WVap(int code, double cp, double cv, double rho, double T);
bool Exergy(int code, double h1, double h2, double s1, double s2, double* e1, double* e2);

// Transport properties on the saturation line.
bool EtaSat(int code, float t, double* eta1, double* eta2);
bool EtaSatR507(float t, double* eta1, double* eta2);
bool EtaSatR744(float t, double* eta1, double* eta2);
bool LambdaSat(int code, float t, double* lambda1, double* lambda2);
/// EtaSat and LambdaSat in one: the viscosity and conductivity of the boiling liquid, and of the
/// saturated vapour unless `liquidOnly` (eta2 and lambda2 are then left as they are), with each
/// saturated state of the engine found once. The values are those of EtaSat and LambdaSat; the
/// pump-circulation values need the liquid's alone. False where either of them is.
bool TransportSat(int code, float t, bool liquidOnly, double* eta1, double* eta2, double* lambda1,
                  double* lambda2);

} // namespace fluvap
