// R717, ammonia.
//
// Equation of state: R. Tillner-Roth, F. Harms-Watzenberg, H. D. Baehr, "Eine neue
// Fundamentalgleichung für Ammoniak", DKV-Tagungsbericht 20 (1993) 167-181.
//
// Every term fits the power form with exp(-δ^l), l = 1…3. The printed paper shows the tenth
// coefficient as +0.3497111e-1; the equation was fitted with -0.3497111e-1, which gives the normal
// boiling point of 239.82 K (the printed sign would put it near 229.8 K).
//
// The saturation ancillaries are our own fit to this equation's saturated states from the
// triple point to 1 K below the critical point (within 0.3 % of them there).

#include "Fluids.h"

namespace frimo::fluids {

namespace {
constexpr double kM = 17.03026; // g/mol
}

const FluidData& fluidR717() {
    static const FluidData data{
        .name = "R717",
        .molarMass = kM,
        .R = 8.314471,
        .Tc = 405.40,
        .rhoc = 225.0 / kM,
        .pc = 11.333e6,
        .Tmin = 195.495, // triple point
        .Tmax = 700.0,
        .ideal = {.logTau = -1.0,
                  .power = {{11.474340, 1.0 / 3.0}, {-1.296211, -1.5}, {0.5706757, -1.75}},
                  .planck = {}},
        .residual =
            {
                // n, t, d, l
                {0.4554431e-1, -0.5, 2},    {0.7238548e0, 0.5, 1},      {0.1229470e-1, 1.0, 4},
                {-0.1858814e1, 1.5, 1},     {0.2141882e-10, 3.0, 15},   {-0.1430020e-1, 0.0, 3, 1},
                {0.3441324e0, 3.0, 3, 1},   {-0.2873571e0, 4.0, 1, 1},  {0.2352589e-4, 4.0, 8, 1},
                {-0.3497111e-1, 5.0, 2, 1}, {0.2397852e-1, 3.0, 1, 2},  {0.1831117e-2, 5.0, 8, 2},
                {-0.4085375e-1, 6.0, 1, 2}, {0.2379275e0, 8.0, 2, 2},   {-0.3548972e-1, 8.0, 3, 2},
                {-0.1823729e0, 10.0, 2, 2}, {0.2281556e-1, 10.0, 4, 2}, {-0.6663444e-2, 5.0, 3, 3},
                {-0.8847486e-2, 7.5, 1, 3}, {0.2272635e-2, 15.0, 2, 3}, {-0.5588655e-3, 30.0, 4, 3},
            },
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           405.40,
                           11.333e6,
                           true,
                           {{-7.2737055, 1.0}, {1.5609932, 1.5}, {-1.9028976, 2.5}, {-2.1362143, 5.0}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        405.40,
                        11.333e6,
                        true,
                        {{-7.2737055, 1.0}, {1.5609932, 1.5}, {-1.9028976, 2.5}, {-2.1362143, 5.0}}},
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          405.40,
                          225.0 / kM,
                          false,
                          {{2.0295382, 1.0 / 3.0},
                           {0.82800341, 2.0 / 3.0},
                           {0.32277109, 5.0 / 3.0},
                           {-0.37033842, 16.0 / 3.0},
                           {-36.048526, 43.0 / 3.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          405.40,
                          225.0 / kM,
                          false,
                          {{-1.4464325, 2.0 / 6.0},
                           {-3.2600432, 4.0 / 6.0},
                           {-4.5322772, 8.0 / 6.0},
                           {-16.660227, 18.0 / 6.0},
                           {-38.768361, 37.0 / 6.0},
                           {-82.154870, 71.0 / 6.0}}},
    };
    return data;
}

} // namespace frimo::fluids
