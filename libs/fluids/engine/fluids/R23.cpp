// Trifluoromethane (R23).
//
// Equation of state and saturation ancillaries:
//   S. G. Penoncello, E. W. Lemmon, R. T Jacobsen, Z. Shan, "A Fundamental Equation for
//   Trifluoromethane (R-23)", J. Phys. Chem. Ref. Data 32 (2003) 1473-1499.

#include "Fluids.h"

namespace frimo::fluids {

namespace {
constexpr double Tc = 299.293; // K
constexpr double rhoc = 7.52;  // mol/dm³
} // namespace

const FluidData& fluidR23() {
    static const FluidData data{
        .name = "R23",
        .molarMass = 70.01385,
        .R = 8.314472,
        .Tc = Tc,
        .rhoc = rhoc,
        .pc = 4.832e6,
        .Tmin = 118.02, // triple point
        .Tmax = 475.0,
        // cp0/R = 3.999 + four Einstein terms (characteristic temperatures in K).
        .ideal = {.logTau = 2.999,
                  .power = {},
                  .planck = {{2.371, 744.0 / Tc},
                             {3.237, 1459.0 / Tc},
                             {2.61, 2135.0 / Tc},
                             {0.8274, 4911.0 / Tc}}},
        .residual = {{7.041529, 0.744, 1},
                     {-8.259512, 0.94, 1},
                     {0.00805304, 4.3, 1},
                     {-0.08617615, 1.46, 2},
                     {0.00633341, 0.68, 5},
                     {-0.1863285, 4.8, 1, 1},
                     {0.328051, 1.5, 2, 1},
                     {0.5191023, 2.07, 3, 1},
                     {0.06916144, 0.09, 5, 1},
                     {-0.005045875, 9.6, 1, 2},
                     {-0.01744221, 0.19, 2, 2},
                     {-0.05003972, 11.2, 2, 2},
                     {0.04729813, 0.27, 4, 2},
                     {-0.06164031, 1.6, 4, 2},
                     {0.01583585, 10.3, 4, 2},
                     {-0.00179579, 14.0, 2, 3},
                     {-0.001099007, 15.0, 2, 4}},
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           Tc,
                           4.832e6,
                           true,
                           {{-7.2631, 1.0}, {1.3140, 1.5}, {-0.78507, 2.4}, {-3.1991, 3.9}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        Tc,
                        4.832e6,
                        true,
                        {{-7.2631, 1.0}, {1.3140, 1.5}, {-0.78507, 2.4}, {-3.1991, 3.9}}},
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          Tc,
                          rhoc,
                          false,
                          {{2.2636, 0.37}, {0.47007, 0.94}, {0.28660, 3.1}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          Tc,
                          rhoc,
                          false,
                          {{-3.5136, 0.43}, {-7.7491, 1.4}, {-24.871, 3.7}, {-65.637, 8.0}}},
    };
    return data;
}

} // namespace frimo::fluids
