#pragma once
// The reduced Helmholtz energy of a fluid's equation of state and the derivatives that give
// every thermodynamic property.

#include "FluidData.h"

namespace frimo::fluids {

/// αr and its derivatives at (τ, δ); subscripts name the variable differentiated by.
struct Residual {
    double a = 0, d = 0, dd = 0, t = 0, tt = 0, dt = 0;
};

/// α0 without ln δ (and its τ derivatives); a1, a2 are the reference-state constants.
struct Ideal {
    double a = 0, t = 0, tt = 0;
};

Residual residual(const FluidData& f, double tau, double delta);
Ideal ideal(const FluidData& f, double tau, double a1, double a2);

/// Value of a saturation ancillary at T (Pa or mol/dm³).
double ancillary(const Ancillary& a, double T);

} // namespace frimo::fluids
