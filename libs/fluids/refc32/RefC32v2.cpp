#include "RefC32v2.h"

#include "Fluid.h"
#include "Transport.h"

#include <cmath>
#include <optional>

#define REFC32_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using frimo::fluids::Fluid;
using frimo::fluids::State;

// The names this library answers to; the engine knows ammonia as well.
constexpr std::string_view kNames[] = {"R23",   "R32",  "R123",  "R125",  "R134a", "R143a",
                                       "R152a", "R227", "R404A", "R407C", "R410A", "R507"};

const Fluid* fluidFor(const char* name) {
    if (!name) return nullptr;
    for (std::string_view known : kNames)
        if (known == name) return frimo::fluids::fluidByName(known);
    return nullptr;
}

int put(const std::optional<double>& value, double* out) {
    if (!out) return RefC32NoResult;
    if (!value || !std::isfinite(*value)) return RefC32OutOfRange;
    *out = *value;
    return RefC32Ok;
}

// An entry of the liquid at its bubble point at T: value(fluid, state).
template <typename Value> int liquid(const char* name, double T, double* out, Value value) {
    const Fluid* fluid = fluidFor(name);
    if (!fluid) return RefC32UnknownFluid;
    const auto s = fluid->bubbleLiquid(T);
    return put(s ? std::optional<double>(value(*fluid, *s)) : std::nullopt, out);
}

// An entry of the vapour at (T, p): value(fluid, state).
template <typename Value> int vapour(const char* name, double T, double p, double* out, Value value) {
    const Fluid* fluid = fluidFor(name);
    if (!fluid) return RefC32UnknownFluid;
    const auto s = fluid->vapour(T, p);
    return put(s ? std::optional<double>(value(*fluid, *s)) : std::nullopt, out);
}

double viscosityOf(const Fluid& f, const State& s) {
    return frimo::fluids::viscosity(f.name(), s.T, s.rho);
}
double conductivityOf(const Fluid& f, const State& s) {
    return frimo::fluids::thermalConductivity(f.name(), s.T, s.rho);
}

} // namespace

REFC32_EXPORT int S_p_d(const char* name, double T, double* p) {
    const Fluid* fluid = fluidFor(name);
    return fluid ? put(fluid->dewPressure(T), p) : RefC32UnknownFluid;
}

REFC32_EXPORT int S_t_b(const char* name, double p, double* T) {
    const Fluid* fluid = fluidFor(name);
    return fluid ? put(fluid->bubbleTemperature(p), T) : RefC32UnknownFluid;
}

REFC32_EXPORT int S_h_l(const char* name, double T, double* h) {
    return liquid(name, T, h, [](const Fluid&, const State& s) { return s.h; });
}

REFC32_EXPORT int S_h_v(const char* name, double T, double p, double* h) {
    return vapour(name, T, p, h, [](const Fluid&, const State& s) { return s.h; });
}

REFC32_EXPORT int S_v_l(const char* name, double T, double* v) {
    return liquid(name, T, v, [](const Fluid&, const State& s) { return 1 / s.rho; });
}

REFC32_EXPORT int S_v_v(const char* name, double T, double p, double* v) {
    return vapour(name, T, p, v, [](const Fluid&, const State& s) { return 1 / s.rho; });
}

REFC32_EXPORT int S_cp_l(const char* name, double T, double* cp) {
    return liquid(name, T, cp, [](const Fluid&, const State& s) { return s.cp; });
}

REFC32_EXPORT int S_cp(const char* name, double T, double p, double* cp) {
    return vapour(name, T, p, cp, [](const Fluid&, const State& s) { return s.cp; });
}

REFC32_EXPORT int S_visc_l(const char* name, double T, double* eta) {
    return liquid(name, T, eta, viscosityOf);
}

REFC32_EXPORT int S_visc_v(const char* name, double T, double p, double* eta) {
    return vapour(name, T, p, eta, viscosityOf);
}

REFC32_EXPORT int S_lambda_l(const char* name, double T, double* lambda) {
    return liquid(name, T, lambda, conductivityOf);
}

REFC32_EXPORT int S_lambda_v(const char* name, double T, double p, double* lambda) {
    return vapour(name, T, p, lambda, conductivityOf);
}

REFC32_EXPORT int S_sigma_l(const char* name, double T, double* sigma) {
    const Fluid* fluid = fluidFor(name);
    if (!fluid) return RefC32UnknownFluid;
    if (!fluid->inSaturationRange(T)) return RefC32OutOfRange;
    return put(frimo::fluids::surfaceTension(fluid->name(), T), sigma);
}

REFC32_EXPORT int S_molmas(const char* name, double* M) {
    const Fluid* fluid = fluidFor(name);
    return fluid ? put(fluid->molarMass(), M) : RefC32UnknownFluid;
}

REFC32_EXPORT int S_pc(const char* name, double* pc) {
    const Fluid* fluid = fluidFor(name);
    return fluid ? put(fluid->data().pc, pc) : RefC32UnknownFluid;
}
