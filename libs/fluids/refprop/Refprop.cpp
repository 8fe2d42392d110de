#include "Refprop.h"

#include "Fluid.h"
#include "Transport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#define REFPROP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using frimo::fluids::Fluid;
using frimo::fluids::Phase;
using frimo::fluids::State;

// R404A as its three components: mole fractions of R125, R143a and R134a (44/52/4 by mass).
constexpr std::array<std::string_view, 3> kR404AComponents{"R125", "R143A", "R134A"};
constexpr std::array<double, 3> kR404AMoleFractions{0.357815635315195, 0.603920301198662, 0.0382640634861437};
// Compositions within this of R404A's own are R404A (callers hand the fractions above back).
constexpr double kCompositionTolerance = 1e-4;

struct Setup {
    const Fluid* fluid = nullptr;
    int components = 0;
    std::array<double, 20> moleFractions{}; // in the caller's component order
};

// The set-up of the calling thread, as SETUPdll left it.
thread_local Setup current;

void setError(int code, const std::string& text, int* ierr, char* herr, int length) {
    if (ierr) *ierr = code;
    if (herr && length > 0) {
        const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(length) - 1);
        std::memcpy(herr, text.data(), n);
        herr[n] = '\0';
    }
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// "fluids\R134a.fld" -> "R134A"
std::string fluidOfFile(std::string_view file) {
    const auto slash = file.find_last_of("\\/");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    std::string name = upper(file);
    if (name.size() > 4 && name.ends_with(".FLD")) name.resize(name.size() - 4);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.pop_back();
    return name;
}

const Fluid* pureFluid(const std::string& name) {
    if (name == "AMMONIA" || name == "NH3" || name == "R717") return frimo::fluids::fluidByName("R717");
    for (const char* known : {"R134a", "R32", "R125", "R143a", "R152a", "R23", "R123", "R227ea"})
        if (upper(known) == name) return frimo::fluids::fluidByName(known);
    return nullptr;
}

// The set-up fluid, when x is the composition it was set up with.
const Fluid* fluidFor(const double* x) {
    if (!current.fluid) return nullptr;
    if (current.components == 1) return current.fluid;
    if (!x) return nullptr;
    for (int i = 0; i < current.components; ++i)
        if (!(std::fabs(x[i] - current.moleFractions[i]) <= kCompositionTolerance)) return nullptr;
    return current.fluid;
}

// Checks that an entry with an error number can answer for x; sets the error otherwise.
const Fluid* fluidOrError(const double* x, int* ierr, char* herr, int length) {
    if (!current.fluid) {
        setError(RefpropNotSetUp, "[Frimo] no fluid set up (SETUPdll)", ierr, herr, length);
        return nullptr;
    }
    const Fluid* fluid = fluidFor(x);
    if (!fluid)
        setError(RefpropCompositionError, "[Frimo] composition differs from the set-up mixture", ierr, herr,
                 length);
    return fluid;
}

double molarMass(const Fluid& f) {
    return f.molarMass() * 1e-3;
} // kg/mol

void copyComposition(const double* x, double* target) {
    if (!x || !target) return;
    for (int i = 0; i < current.components; ++i)
        target[i] = x[i];
}

bool saturationTemperatureError(const Fluid& fluid, double T, int* ierr, char* herr, int length) {
    if (!std::isfinite(T) || T < fluid.data().Tmin) {
        setError(RefpropTemperatureLow,
                 "[Frimo] temperature below the lower limit of " + std::string(fluid.name()), ierr, herr,
                 length);
        return true;
    }
    if (!fluid.inSaturationRange(T)) {
        setError(RefpropAboveCritical,
                 "[Frimo] temperature at or above the critical point of " + std::string(fluid.name()), ierr,
                 herr, length);
        return true;
    }
    return false;
}

// Densities of both phases at a saturation point (T, p), mol/dm³: each phase at that (T, p)
// where it exists, else at its own saturation line (the incipient phase of a blend).
bool phaseDensities(const Fluid& fluid, double T, double p, double& rhol, double& rhov) {
    auto liquid = fluid.density(T, p, Phase::Liquid);
    if (!liquid)
        if (const auto s = fluid.bubbleLiquid(T)) liquid = s->rho;
    auto vapour = fluid.density(T, p, Phase::Vapour);
    if (!vapour)
        if (const auto s = fluid.dewVapour(T)) vapour = s->rho;
    if (!liquid || !vapour) return false;
    rhol = *liquid / fluid.molarMass();
    rhov = *vapour / fluid.molarMass();
    return true;
}

// The fluid of a saturation call, once its composition, pointers and phase flag are sound.
const Fluid* saturationFluid(const double* x, const int* kph, const void* in, const double* rhol,
                             const double* rhov, int* ierr, char* herr, int length) {
    const Fluid* fluid = fluidOrError(x, ierr, herr, length);
    if (!fluid || !in || !rhol || !rhov) return nullptr;
    if (!kph || (*kph != 1 && *kph != 2)) {
        setError(RefpropPhaseFlagError, "[Frimo] phase flag must be 1 (bubble) or 2 (dew)", ierr, herr,
                 length);
        return nullptr;
    }
    return fluid;
}

// Writes the densities and compositions of a saturation point found at (T, p).
bool writeSaturation(const Fluid& fluid, double T, double p, const double* x, double* rhol, double* rhov,
                     double* xl, double* xv, int* ierr, char* herr, int length) {
    if (!phaseDensities(fluid, T, p, *rhol, *rhov)) {
        setError(RefpropNoResult, "[Frimo] no saturated state found", ierr, herr, length);
        return false;
    }
    copyComposition(x, xl);
    copyComposition(x, xv);
    if (ierr) *ierr = 0;
    return true;
}

std::optional<State> stateAt(const Fluid& fluid, const double* T, const double* rho) {
    if (!T || !rho || !(*T > 0) || !(*rho > 0) || !std::isfinite(*T) || !std::isfinite(*rho))
        return std::nullopt;
    const State s = fluid.state(*T, *rho * fluid.molarMass()); // mol/dm³ · g/mol = kg/m³
    if (!std::isfinite(s.h) || !std::isfinite(s.s) || !std::isfinite(s.cp)) return std::nullopt;
    return s;
}

} // namespace

REFPROP_EXPORT void SETUPdll(int* nc, char* hfiles, char* /*hfmix*/, char* hrf, int* ierr, char* herr,
                             int lenFiles, int /*lenMix*/, int lenRef, int lenErr) {
    current = Setup{};
    if (!nc || !hfiles || *nc < 1 || *nc > 20) {
        setError(RefpropFluidFileError, "[Frimo] no fluid files given", ierr, herr, lenErr);
        return;
    }
    const std::string_view reference(hrf ? hrf : "", hrf ? strnlen(hrf, std::max(lenRef, 0)) : 0);
    const std::string ref = fluidOfFile(reference);
    if (ref != "DEF" && ref != "IIR") {
        setError(RefpropFluidFileError, "[Frimo] reference state not available: " + std::string(reference),
                 ierr, herr, lenErr);
        return;
    }
    std::vector<std::string> names;
    std::string_view files(hfiles, strnlen(hfiles, std::max(lenFiles, 0)));
    while (!files.empty() && static_cast<int>(names.size()) < *nc) {
        const auto bar = files.find('|');
        const std::string name = fluidOfFile(files.substr(0, bar));
        if (!name.empty()) names.push_back(name);
        files = bar == std::string_view::npos ? std::string_view{} : files.substr(bar + 1);
    }
    if (static_cast<int>(names.size()) != *nc) {
        setError(RefpropFluidFileError, "[Frimo] fewer fluid files than components", ierr, herr, lenErr);
        return;
    }
    Setup setup;
    setup.components = *nc;
    if (*nc == 1) {
        setup.fluid = pureFluid(names[0]);
        setup.moleFractions[0] = 1;
        if (!setup.fluid) {
            setError(RefpropFluidFileError, "[Frimo] unknown fluid file: " + names[0], ierr, herr, lenErr);
            return;
        }
    } else {
        // The only mixture known is R404A, in whatever order its components come.
        for (int i = 0; i < *nc && *nc == 3; ++i) {
            const auto at = std::find(kR404AComponents.begin(), kR404AComponents.end(), names[i]);
            if (at == kR404AComponents.end()) break;
            setup.moleFractions[i] = kR404AMoleFractions[at - kR404AComponents.begin()];
        }
        const bool allThree =
            *nc == 3 && std::is_permutation(names.begin(), names.end(), kR404AComponents.begin());
        if (!allThree) {
            std::string list;
            for (const std::string& n : names)
                list += (list.empty() ? "" : ", ") + n;
            setError(RefpropFluidFileError, "[Frimo] no mixture model for " + list, ierr, herr, lenErr);
            return;
        }
        setup.fluid = frimo::fluids::fluidByName("R404A");
    }
    current = setup;
    if (ierr) *ierr = 0;
}

REFPROP_EXPORT void WMOLdll(double* x, double* wm) {
    if (const Fluid* fluid = fluidFor(x); fluid && wm) *wm = fluid->molarMass();
}

REFPROP_EXPORT void SATTdll(double* T, double* x, int* kph, double* p, double* rhol, double* rhov, double* xl,
                            double* xv, int* ierr, char* herr, int lenErr) {
    const Fluid* fluid = saturationFluid(x, kph, T, rhol, rhov, ierr, herr, lenErr);
    if (!fluid || !p) return;
    if (saturationTemperatureError(*fluid, *T, ierr, herr, lenErr)) return;
    const auto pressure = *kph == 1 ? fluid->bubblePressure(*T) : fluid->dewPressure(*T);
    if (!pressure) {
        setError(RefpropNoResult, "[Frimo] no saturated state found", ierr, herr, lenErr);
        return;
    }
    if (writeSaturation(*fluid, *T, *pressure, x, rhol, rhov, xl, xv, ierr, herr, lenErr))
        *p = *pressure * 1e-3;
}

REFPROP_EXPORT void SATPdll(double* p, double* x, int* kph, double* T, double* rhol, double* rhov, double* xl,
                            double* xv, int* ierr, char* herr, int lenErr) {
    const Fluid* fluid = saturationFluid(x, kph, p, rhol, rhov, ierr, herr, lenErr);
    if (!fluid || !T) return;
    const double pa = *p * 1e3;
    const auto temperature = *kph == 1 ? fluid->bubbleTemperature(pa) : fluid->dewTemperature(pa);
    if (!temperature) {
        setError(RefpropPressureOutOfRange,
                 "[Frimo] pressure outside the saturation range of " + std::string(fluid->name()), ierr, herr,
                 lenErr);
        return;
    }
    if (writeSaturation(*fluid, *temperature, pa, x, rhol, rhov, xl, xv, ierr, herr, lenErr))
        *T = *temperature;
}

REFPROP_EXPORT void ENTHALdll(double* T, double* rho, double* x, double* h) {
    const Fluid* fluid = fluidFor(x);
    if (!fluid || !h) return;
    if (const auto s = stateAt(*fluid, T, rho)) *h = s->h * molarMass(*fluid);
}

REFPROP_EXPORT void ENTROdll(double* T, double* rho, double* x, double* s) {
    const Fluid* fluid = fluidFor(x);
    if (!fluid || !s) return;
    if (const auto st = stateAt(*fluid, T, rho)) *s = st->s * molarMass(*fluid);
}

REFPROP_EXPORT void THERMdll(double* T, double* rho, double* x, double* p, double* e, double* h, double* s,
                             double* cv, double* cp, double* w, double* hjt) {
    const Fluid* fluid = fluidFor(x);
    if (!fluid || !p || !e || !h || !s || !cv || !cp || !w || !hjt) return;
    const auto st = stateAt(*fluid, T, rho);
    if (!st) return;
    const double M = molarMass(*fluid);
    *p = st->p * 1e-3;
    *h = st->h * M;
    *e = (st->h - st->p / st->rho) * M;
    *s = st->s * M;
    *cv = st->cv * M;
    *cp = st->cp * M;
    *w = st->w;
    *hjt = st->jouleThomson * 1e3; // K/kPa
}

REFPROP_EXPORT void TRNPRPdll(double* T, double* rho, double* x, double* eta, double* tcx, int* ierr,
                              char* herr, int lenErr) {
    const Fluid* fluid = fluidOrError(x, ierr, herr, lenErr);
    if (!fluid || !T || !rho || !eta || !tcx) return;
    const double rhoMass = *rho * fluid->molarMass();
    const double viscosity = frimo::fluids::viscosity(fluid->name(), *T, rhoMass);
    const double conductivity = frimo::fluids::thermalConductivity(fluid->name(), *T, rhoMass);
    // Each value that is known is written: a viscosity outside its correlation's range (R152a's
    // liquid below -23.5 °C) does not withhold the conductivity. The error still names the
    // missing one.
    if (std::isfinite(viscosity)) *eta = viscosity * 1e6;
    if (std::isfinite(conductivity)) *tcx = conductivity;
    if (!std::isfinite(viscosity) && !std::isfinite(conductivity)) {
        setError(RefpropNoResult, "[Frimo] transport properties outside their range", ierr, herr, lenErr);
        return;
    }
    if (!std::isfinite(viscosity)) {
        setError(RefpropNoResult, "[Frimo] viscosity outside its range; thermal conductivity given", ierr,
                 herr, lenErr);
        return;
    }
    if (!std::isfinite(conductivity)) {
        setError(RefpropNoResult, "[Frimo] thermal conductivity outside its range; viscosity given", ierr,
                 herr, lenErr);
        return;
    }
    if (ierr) *ierr = 0;
}

REFPROP_EXPORT void SURFTdll(double* T, double* /*rhol*/, double* x, double* sigma, int* ierr, char* herr,
                             int lenErr) {
    const Fluid* fluid = fluidOrError(x, ierr, herr, lenErr);
    if (!fluid || !T || !sigma) return;
    if (saturationTemperatureError(*fluid, *T, ierr, herr, lenErr)) return;
    const double value = frimo::fluids::surfaceTension(fluid->name(), *T);
    if (!std::isfinite(value)) {
        setError(RefpropNoResult, "[Frimo] surface tension outside its range", ierr, herr, lenErr);
        return;
    }
    *sigma = value;
    if (ierr) *ierr = 0;
}
