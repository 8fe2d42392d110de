// R404A (R125/R143a/R134a, 44/52/4 % by mass) as a pseudo-pure fluid.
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
constexpr double Tc = 345.27;   // K, reducing temperature
constexpr double rhoc = 4.94;   // mol/dm³, reducing density
constexpr double pc = 3.7348e6; // Pa
} // namespace

const FluidData& fluidR404A() {
    static const FluidData data{
        .name = "R404A",
        .molarMass = 97.6038,
        .R = 8.314472,
        .Tc = Tc,
        .rhoc = rhoc,
        .pc = pc,
        .Tmin = 200.0,
        .Tmax = 450.0,
        .ideal = {.logTau = -1.0,
                  .power = {{-18.8664, -0.3}},
                  .planck = {{0.63078, 413.0 / Tc}, {3.5979, 804.0 / Tc}, {5.0335, 1727.0 / Tc}}},
        .residual = {{6.10984, 0.67, 1},       {-7.79453, 0.91, 1},     {0.0183377, 5.96, 1},
                     {0.26227, 0.7, 2},        {-0.00351688, 6.0, 2},   {0.0116181, 0.3, 4},
                     {0.00105992, 0.7, 6},     {0.850922, 1.7, 1, 1},   {-0.520084, 3.3, 1, 1},
                     {-0.0464225, 7.0, 1, 1},  {0.62119, 2.05, 2, 1},   {-0.195505, 4.3, 2, 1},
                     {0.336159, 2.7, 3, 1},    {-0.0376062, 1.8, 4, 1}, {-0.00636579, 1.25, 7, 1},
                     {-0.0758262, 12.0, 2, 2}, {-0.0221041, 6.0, 3, 2}, {0.0310441, 8.7, 4, 2},
                     {0.0132798, 11.6, 4, 2},  {0.0689437, 13.0, 2, 3}, {-0.0507525, 17.0, 3, 3},
                     {0.0161382, 16.0, 5, 3}},
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           Tc,
                           pc,
                           true,
                           {{0.061067, 0.54}, {-6.5646, 0.965}, {-3.6162, 3.7}, {3.9771, 9.0}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        Tc,
                        pc,
                        true,
                        {{-0.00026863, 0.1}, {-6.5757, 0.972}, {-4.1802, 3.8}, {-7.9102, 9.0}}},
        .densityLiquid =
            {Ancillary::Form::LinearDensity,
             Tc,
             rhoc,
             false,
             {{2.12014, 0.35}, {0.0214363, 0.5}, {0.78655, 1.0}, {-0.345833, 2.0}, {2.09065, 5.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          Tc,
                          rhoc,
                          false,
                          {{-1.38739, 0.33},
                           {-1.58655, 0.5},
                           {-4.02713, 1.0},
                           {-7.31984, 2.0},
                           {-25.5002, 4.0},
                           {-80.3158, 8.0},
                           {86.2817, 14.0}}},
        .pseudoPure = true,
    };
    return data;
}

} // namespace frimo::fluids
