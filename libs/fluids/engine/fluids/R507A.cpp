// R507A (R125/R143a, 50/50 % by mass) as a pseudo-pure fluid.
//
// Equation of state and bubble- and dew-point pressure ancillaries:
//   E. W. Lemmon, "Pseudo-Pure Fluid Equations of State for the Refrigerant Blends R-410A,
//   R-404A, R-507A, and R-407C", Int. J. Thermophys. 24 (2003) 991-1006.
// The glide lives in the two pressure ancillaries; the equation then gives the bubble-point
// liquid at the bubble pressure and the dew-point vapour at the dew pressure. The density
// ancillaries are our own fit to those states (they only start the density solver).

#include "Fluids.h"

namespace frimo::fluids {

namespace {
constexpr double Tc = 343.765;  // K, reducing temperature
constexpr double rhoc = 4.964;  // mol/dm³, reducing density
constexpr double pc = 3.7049e6; // Pa
} // namespace

const FluidData& fluidR507A() {
    static const FluidData data{
        .name = "R507A",
        .molarMass = 98.8592,
        .R = 8.314472,
        .Tc = Tc,
        .rhoc = rhoc,
        .pc = pc,
        .Tmin = 200.0,
        .Tmax = 450.0,
        .ideal = {.logTau = -1.0,
                  .power = {{-21.6054, -0.25}},
                  .planck = {{0.95006, 364.0 / Tc}, {4.1887, 815.0 / Tc}, {5.5184, 1768.0 / Tc}}},
        .residual = {{6.24982, 0.692, 1},      {-8.07855, 0.943, 1},    {0.0264843, 5.8, 1},
                     {0.286215, 0.77, 2},      {-0.00507076, 5.84, 2},  {0.0109552, 0.24, 4},
                     {0.00116124, 0.69, 6},    {1.38469, 2.0, 1, 1},    {-0.922473, 3.0, 1, 1},
                     {-0.0503562, 7.0, 1, 1},  {0.822098, 2.2, 2, 1},   {-0.277727, 4.3, 2, 1},
                     {0.358172, 2.7, 3, 1},    {-0.0126426, 1.2, 4, 1}, {-0.0060701, 1.23, 7, 1},
                     {-0.0815653, 12.0, 2, 2}, {-0.0233323, 6.0, 3, 2}, {0.0352952, 8.5, 4, 2},
                     {0.0159566, 11.5, 4, 2},  {0.0755927, 13.0, 2, 3}, {-0.0542007, 17.0, 3, 3},
                     {0.0170451, 16.2, 5, 3}},
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           Tc,
                           pc,
                           true,
                           {{-7.4853, 1.0}, {2.0115, 1.5}, {-2.0141, 2.2}, {-3.7763, 4.6}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        Tc,
                        pc,
                        true,
                        {{-7.5459, 1.0}, {2.338, 1.5}, {-2.237, 2.1}, {-4.1535, 4.7}}},
        .densityLiquid =
            {Ancillary::Form::LinearDensity,
             Tc,
             rhoc,
             false,
             {{1.94573, 0.35}, {0.284601, 0.5}, {0.560256, 1.0}, {-0.153851, 2.0}, {1.67647, 5.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          Tc,
                          rhoc,
                          false,
                          {{-1.29239, 0.33},
                           {-1.86087, 0.5},
                           {-3.57937, 1.0},
                           {-7.95605, 2.0},
                           {-23.2051, 4.0},
                           {-95.7072, 8.0},
                           {1126.66, 14.0}}},
        .pseudoPure = true,
    };
    return data;
}

} // namespace frimo::fluids
