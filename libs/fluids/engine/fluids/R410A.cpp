// R410A (R32/R125, 50/50 % by mass) as a pseudo-pure fluid.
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
constexpr double Tc = 344.494;  // K, reducing temperature
constexpr double rhoc = 6.324;  // mol/dm³, reducing density
constexpr double pc = 4.9012e6; // Pa
} // namespace

const FluidData& fluidR410A() {
    static const FluidData data{
        .name = "R410A",
        .molarMass = 72.5854,
        .R = 8.314472,
        .Tc = Tc,
        .rhoc = rhoc,
        .pc = pc,
        .Tmin = 200.0,
        .Tmax = 450.0,
        .ideal = {.logTau = -1.0,
                  .power = {{-46.87575, -0.1}},
                  .planck = {{2.0623, 697.0 / Tc}, {5.9751, 1723.0 / Tc}, {1.5612, 3875.0 / Tc}}},
        .residual = {{0.987252, 0.44, 1},       {-1.03017, 1.2, 1},      {1.17666, 2.97, 1},
                     {-0.138991, 2.95, 2},      {0.00302373, 0.2, 5},    {-2.53639, 1.93, 1, 1},
                     {-1.9668, 1.78, 2, 1},     {-0.83048, 3.0, 3, 1},   {0.172477, 0.2, 5, 1},
                     {-0.261116, 0.74, 5, 1},   {-0.0745473, 3.0, 5, 1}, {0.679757, 2.1, 1, 2},
                     {-0.652431, 4.3, 1, 2},    {0.0553849, 0.25, 4, 2}, {-0.071097, 7.0, 4, 2},
                     {-0.000875332, 4.7, 9, 2}, {0.020076, 13.0, 2, 3},  {-0.0139761, 16.0, 2, 3},
                     {-0.018511, 25.0, 4, 3},   {0.0171939, 17.0, 5, 3}, {-0.00482049, 7.4, 6, 3}},
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           Tc,
                           pc,
                           true,
                           {{-7.2818, 1.0}, {2.5093, 1.8}, {-3.2695, 2.4}, {-2.8022, 4.9}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        Tc,
                        pc,
                        true,
                        {{-7.4411, 1.0}, {1.9883, 1.6}, {-2.4925, 2.4}, {-3.2633, 5.0}}},
        .densityLiquid =
            {Ancillary::Form::LinearDensity,
             Tc,
             rhoc,
             false,
             {{2.44778, 0.35}, {0.128869, 0.5}, {0.288131, 1.0}, {0.45053, 2.0}, {-0.404994, 5.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          Tc,
                          rhoc,
                          false,
                          {{-0.417527, 0.33},
                           {-3.27398, 0.5},
                           {-2.62984, 1.0},
                           {-9.01903, 2.0},
                           {-21.1119, 4.0},
                           {-113.032, 8.0},
                           {2387.98, 14.0}}},
        .pseudoPure = true,
    };
    return data;
}

} // namespace frimo::fluids
