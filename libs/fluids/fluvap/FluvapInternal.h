#pragma once
// Routines the exports of Fluvap share (hidden inside the library).

#include "FluvapKernel.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace fluvap {

inline constexpr double kKelvin = 273.15;
inline constexpr int kR717 = 717;
/// R717 densities are g/cm³ inside the kernel, kg/m³ at the boundary.
inline constexpr double kR717DensityFactor = 1000.0;

/// The caption of the messages about the outside libraries.
inline constexpr std::string_view kModuleCaption = "Modul: Fluvap.dll";

/// Shows a library warning (warning icon, OK button).
void warn(std::string_view caption, std::string_view text);

/// The seven refrigerants Fluvap answers itself (R290 and R744 through the property engine,
/// FluvapEngine.h; R12's, R22's and R717's thermodynamic values from it too).
inline bool ownRefrigerant(int code) {
    switch (code) {
    case 12:
    case 22:
    case 290:
    case 502:
    case 717:
    case 744:
    case 1321:
        return true;
    default:
        return false;
    }
}

/// The two blends whose saturated state comes from RefC32v2.dll.
inline bool refC32Blend(int code) {
    return code == 507 || code == 4041;
}

inline bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

/// A single-property result: a value that is not a number is no value.
inline double valueOrZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

/// Surface tension of the boiling liquid, N/m; 0 for a code without a formula.
double SigmaSat(int code, float t);

/// Viscosities of R502 and R404A, Pa s (liquid, vapour).
void EtaSatR502(float t, double* eta1, double* eta2);
void EtaSatR404A(float t, double* eta1, double* eta2);

/// The vapour density at p and T by the reduced equation of state, searched from the
/// generalised virial start; codes 12, 22, 502, 717, 1321. No value when it does not settle.
std::optional<double> RhoVapSearch(int code, double p, double T);

/// Why the saturated state through RefC32v2.dll failed.
enum class RefC32Result { Ok, LibraryMissing, EntryMissing, NoValue };

/// A saturated state through RefC32v2.dll: p (bar), the liquid at its bubble point and the vapour
/// at its dew point at the temperature (kg/m³, kJ/kg); for 507 and 4041 (transport true) also
/// the conductivity and viscosity of both phases (the property engine's, KernelTransport.cpp).
struct RefC32Saturated {
    double p = 0, p1 = 0, rho1 = 0, rho2 = 0, h1 = 0, h2 = 0, dh = 0, lambda1 = 0, lambda2 = 0, eta1 = 0,
           eta2 = 0;
    bool transport = false;
};
/// The state at t (p1 at t + 1 K).
RefC32Result SatRefC32State(int code, float t, RefC32Saturated& s);
/// The state at the dew temperature *t belonging to the pressure p (bar).
RefC32Result SatRefC32StateAtPressure(int code, double p, float* t, RefC32Saturated& s);

/// Saturated state of 134, 507 or 4041 at t through RefC32v2.dll (p, p1 at t + 1 K in bar,
/// densities, enthalpy of vaporisation; for 507 and 4041 also the liquid conductivity and
/// viscosity, KernelTransport.cpp). Writes nothing unless the result is Ok.
RefC32Result SatRefC32(int code, double* p, double* p1, float t, double* rho1, double* rho2, double* dh,
                       double* lambda1, double* eta1);

/// The eighteen results of a whole saturated state at a temperature, in export order.
struct SaturatedResults {
    double *Cp1, *Cp2, *DH, *E1, *E2, *Eta1, *Eta2, *H1, *H2, *Lambda1, *Lambda2, *p, *Rho1, *Rho2, *S1, *S2,
        *Sigma;
    float* tR;
};

/// Saturated state of 134, 717 or 4041 through Refprop.dll; writes every result except the
/// exergies, and nothing unless it answers true.
bool SatRefprop(int code, float t, const SaturatedResults& out);
/// Fluid files and composition of 134, 717 and 4041.
void RefpropFluids(char* files, int* components, int code, double* x);
/// The message of a set-up error of Refprop.dll (none for an unlisted number).
void RefpropError(int error, const char* text);

} // namespace fluvap
