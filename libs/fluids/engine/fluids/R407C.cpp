// R407C (R32/R125/R134a, 23/25/52 % by mass) as a pseudo-pure fluid.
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
constexpr double Tc = 359.345;  // K, reducing temperature
constexpr double rhoc = 5.26;   // mol/dm³, reducing density
constexpr double pc = 4.6317e6; // Pa
} // namespace

const FluidData& fluidR407C() {
    static const FluidData data{
        .name = "R407C",
        .molarMass = 86.2036,
        .R = 8.314472,
        .Tc = Tc,
        .rhoc = rhoc,
        .pc = pc,
        .Tmin = 200.0,
        .Tmax = 450.0,
        .ideal = {.logTau = -1.0,
                  .power = {{-14.3914, -0.4}},
                  .planck = {{1.4245, 864.0 / Tc}, {3.9419, 1887.0 / Tc}, {3.1209, 4802.0 / Tc}}},
        .residual = {{1.0588, 0.241, 1},        {-1.12018, 0.69, 1},      {0.629064, 2.58, 1},
                     {-0.351953, 1.15, 2},      {0.00455978, 0.248, 5},   {-1.75725, 2.15, 1, 1},
                     {-1.12009, 2.43, 2, 1},    {0.0277353, 5.3, 2, 1},   {0.898881, 0.76, 3, 1},
                     {-1.17591, 1.48, 3, 1},    {0.0818591, 0.24, 5, 1},  {-0.0794097, 2.86, 5, 1},
                     {-1.04047e-05, 8.0, 5, 1}, {0.233779, 3.3, 1, 2},    {-0.29179, 4.7, 1, 2},
                     {0.0154776, 0.45, 4, 2},   {-0.0314579, 8.4, 4, 2},  {-0.00442552, 16.2, 2, 3},
                     {-0.0101254, 26.0, 4, 3},  {0.00915953, 16.0, 5, 3}, {-0.00361575, 8.7, 6, 3}},
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           Tc,
                           pc,
                           true,
                           {{0.48722, 0.54}, {-6.6959, 0.925}, {-1.4165, 2.7}, {-2.5109, 4.7}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        Tc,
                        pc,
                        true,
                        {{-0.086077, 0.4}, {-6.6364, 0.965}, {-2.4648, 3.1}, {-3.4776, 5.0}}},
        .densityLiquid =
            {Ancillary::Form::LinearDensity,
             Tc,
             rhoc,
             false,
             {{2.7729, 0.35}, {-0.154377, 0.5}, {0.401749, 1.0}, {0.395149, 2.0}, {-0.0545316, 5.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          Tc,
                          rhoc,
                          false,
                          {{-0.614381, 0.33},
                           {-2.86432, 0.5},
                           {-3.10566, 1.0},
                           {-9.09397, 2.0},
                           {-24.4415, 4.0},
                           {-113.038, 8.0},
                           {1337.07, 14.0}}},
        .pseudoPure = true,
    };
    return data;
}

} // namespace frimo::fluids
