// R143a, 1,1,1-trifluoroethane.
//
// Equation of state and saturation ancillaries: E. W. Lemmon, R. T Jacobsen, "An international
// standard formulation for the thermodynamic properties of 1,1,1-trifluoroethane (HFC-143a) for
// temperatures from 161 to 450 K and pressures to 50 MPa", J. Phys. Chem. Ref. Data 29 (2000)
// 521-552.
//
// The paper gives the ideal-gas heat capacity, cp0/R = 1.0578 T^0.33 + 4.4402 E(1791 K/T)
// + 3.7515 E(823 K/T) with T in K and E the Einstein function; it has no constant term, so
// the ln τ coefficient is -1.

#include "Fluids.h"

#include <cmath>

namespace frimo::fluids {

namespace {
constexpr double kTc = 345.857; // K
constexpr double kC = 1.0578, kT = 0.33;
} // namespace

const FluidData& fluidR143a() {
    static const FluidData data{
        .name = "R143a",
        .molarMass = 84.041,
        .R = 8.314472,
        .Tc = kTc,
        .rhoc = 5.12845,
        .pc = 3.761e6,
        .Tmin = 161.34, // triple point
        .Tmax = 450.0,
        .ideal = {.logTau = -1.0,
                  .power = {{-kC * std::pow(kTc, kT) / (kT * (kT + 1.0)), -kT}},
                  .planck = {{4.4402, 1791.0 / kTc}, {3.7515, 823.0 / kTc}}},
        .residual =
            {
                // n, t, d, l
                {7.7736443, 0.67, 1},
                {-8.7018500, 0.833, 1},
                {-0.27779799, 1.7, 1},
                {0.14609220, 1.82, 2},
                {0.0089581616, 0.35, 5},
                {-0.20552116, 3.9, 1, 1},
                {0.10653258, 0.95, 3, 1},
                {0.023270816, 0.0, 5, 1},
                {-0.013247542, 1.19, 7, 1},
                {-0.042793870, 7.2, 1, 2},
                {0.36221685, 5.9, 2, 2},
                {-0.25671899, 7.65, 2, 2},
                {-0.092326113, 7.5, 3, 2},
                {0.083774837, 7.45, 4, 2},
                {0.017128445, 15.5, 2, 3},
                {-0.017256110, 22.0, 3, 3},
                {0.0049080492, 19.0, 5, 3},
            },
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           kTc,
                           3.761e6,
                           true,
                           {{-7.3526, 1.0}, {1.9162, 1.5}, {-1.2203, 2.0}, {-2.0532, 3.5}, {-1.7354, 5.5}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        kTc,
                        3.761e6,
                        true,
                        {{-7.3526, 1.0}, {1.9162, 1.5}, {-1.2203, 2.0}, {-2.0532, 3.5}, {-1.7354, 5.5}}},
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          kTc,
                          5.12845,
                          false,
                          {{1.795, 1.0 / 3.0}, {0.8709, 2.0 / 3.0}, {0.3116, 8.0 / 3.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          kTc,
                          5.12845,
                          false,
                          {{-3.072, 0.39}, {-8.061, 4.0 / 3.0}, {-23.74, 11.0 / 3.0}, {-61.37, 23.0 / 3.0}}},
    };
    return data;
}

} // namespace frimo::fluids
