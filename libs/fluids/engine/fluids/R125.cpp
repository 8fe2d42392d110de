// R125, pentafluoroethane.
//
// Equation of state and saturation ancillaries: E. W. Lemmon, R. T Jacobsen, "A new functional
// form and new fitting techniques for equations of state with application to pentafluoroethane
// (HFC-125)", J. Phys. Chem. Ref. Data 34 (2005) 69-108.
//
// Three of its terms also decay in temperature, exp(-τ^m).

#include "Fluids.h"

namespace frimo::fluids {

const FluidData& fluidR125() {
    static const FluidData data{
        .name = "R125",
        .molarMass = 120.0214,
        .R = 8.314472,
        .Tc = 339.173,
        .rhoc = 4.779,
        .pc = 3.6177e6,
        .Tmin = 172.52, // triple point
        .Tmax = 500.0,
        .ideal = {.logTau = -1.0,
                  .power = {{-49.8651, -0.1}},
                  .planck = {{2.303, 0.92578}, {5.086, 2.22895}, {7.3, 5.03283}}},
        .residual =
            {
                // n, t, d, l, m
                {5.280760, 0.669, 1},
                {-8.676580, 1.05, 1},
                {0.7501127, 2.75, 1},
                {0.7590023, 0.956, 2},
                {0.01451899, 1.00, 4},
                {4.777189, 2.00, 1, 1},
                {-3.330988, 2.75, 1, 1},
                {3.775673, 2.38, 2, 1},
                {-2.290919, 3.37, 2, 1},
                {0.8888268, 3.47, 3, 1},
                {-0.6234864, 2.63, 4, 1},
                {-0.04127263, 3.45, 5, 1},
                {-0.08455389, 0.72, 1, 2},
                {-0.1308752, 4.23, 5, 2},
                {0.008344962, 0.20, 1, 3},
                {-1.532005, 4.5, 2, 2, 1.7},
                {-0.05883649, 29.0, 3, 3, 7.0},
                {0.02296658, 24.0, 5, 3, 6.0},
            },
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           339.173,
                           3.6177e6,
                           true,
                           {{-7.5295, 1.0}, {1.9026, 1.5}, {-2.2966, 2.3}, {-3.4480, 4.6}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        339.173,
                        3.6177e6,
                        true,
                        {{-7.5295, 1.0}, {1.9026, 1.5}, {-2.2966, 2.3}, {-3.4480, 4.6}}},
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          339.173,
                          4.779,
                          false,
                          {{1.6684, 1.0 / 3.0}, {0.88415, 0.6}, {0.44383, 2.9}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          339.173,
                          4.779,
                          false,
                          {{-2.8403, 0.38}, {-7.2738, 1.22}, {-21.890, 3.3}, {-58.825, 6.9}}},
    };
    return data;
}

} // namespace frimo::fluids
