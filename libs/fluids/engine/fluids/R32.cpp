// R32, difluoromethane.
//
// Equation of state, vapour-pressure and saturated-liquid ancillaries: R. Tillner-Roth, A. Yokozeki, "An
// international standard equation of state for difluoromethane for temperatures from the triple point
// at 136.34 K to 435 K and pressures up to 70 MPa", J. Phys. Chem. Ref. Data 26 (1997) 1273-1328.
//
// The paper reduces with Tc = 351.255 K and ρc = 424 kg/m³; its ideal-gas part is already written
// in τ, with four Planck-Einstein terms.

#include "Fluids.h"

namespace frimo::fluids {

namespace {
constexpr double kM = 52.024;   // g/mol
constexpr double kRhoc = 424.0; // kg/m³
} // namespace

const FluidData& fluidR32() {
    static const FluidData data{
        .name = "R32",
        .molarMass = kM,
        .R = 8.314471,
        .Tc = 351.255,
        .rhoc = kRhoc / kM,
        .pc = 5.782e6,
        .Tmin = 136.34, // triple point
        .Tmax = 435.0,
        .ideal = {.logTau = 3.004486,
                  .power = {},
                  .planck = {{1.160761, 2.2718538},
                             {2.645151, 11.9144210},
                             {5.794987, 5.1415638},
                             {1.129475, 32.7682170}}},
        .residual =
            {
                // n, t, d, l
                {0.1046634e1, 0.25, 1},      {-0.5451165e0, 1.0, 2},     {-0.2448595e-2, -0.25, 5},
                {-0.4877002e-1, -1.0, 1},    {0.3520158e-1, 2.0, 1},     {0.1622750e-2, 2.0, 3},
                {0.2377225e-4, 0.75, 8},     {0.2914900e-1, 0.25, 4},    {0.3386203e-2, 18.0, 4, 4},
                {-0.4202444e-2, 26.0, 4, 3}, {0.4782025e-3, -1.0, 8, 1}, {-0.5504323e-2, 25.0, 3, 4},
                {-0.2418396e-1, 1.75, 5, 1}, {0.4209034e0, 4.0, 1, 2},   {-0.4616537e0, 5.0, 1, 2},
                {-0.1200513e1, 1.0, 3, 1},   {-0.2591550e1, 1.5, 1, 1},  {-0.1400145e1, 1.0, 2, 1},
                {0.8263017e0, 0.5, 3, 1},
            },
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           351.255,
                           5.782e6,
                           true,
                           {{-7.44892, 1.0}, {1.6886, 1.5}, {-1.908, 2.5}, {-2.810, 5.0}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        351.255,
                        5.782e6,
                        true,
                        {{-7.44892, 1.0}, {1.6886, 1.5}, {-1.908, 2.5}, {-2.810, 5.0}}},
        // ρ' = 424 + 434.55 θ^(1/4) + 1296.53 θ^(2/3) - 777.49 θ + 366.84 θ^(5/3) kg/m³
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          351.255,
                          kRhoc / kM,
                          false,
                          {{434.55 / kRhoc, 0.25},
                           {1296.53 / kRhoc, 2.0 / 3.0},
                           {-777.49 / kRhoc, 1.0},
                           {366.84 / kRhoc, 5.0 / 3.0}}},
        // Fitted to this equation's saturated vapour from the triple point to 1 K below the
        // critical point: the paper's vapour-density ancillary drifts by tens of percent below 200 K.
        .densityVapour = {Ancillary::Form::LogDensity,
                          351.255,
                          kRhoc / kM,
                          false,
                          {{-1.8892922, 2.0 / 6.0},
                           {-2.3894243, 4.0 / 6.0},
                           {-5.6275017, 8.0 / 6.0},
                           {-15.478129, 18.0 / 6.0},
                           {-45.319284, 37.0 / 6.0},
                           {-60.538560, 71.0 / 6.0}}},
    };
    return data;
}

} // namespace frimo::fluids
