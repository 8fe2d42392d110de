// 1,1,1,2,3,3,3-Heptafluoropropane (R227ea).
//
// Equation of state:
//   E. W. Lemmon, R. Span, "Thermodynamic Properties of R-227ea, R-365mfc, R-115, and R-13I1",
//   J. Chem. Eng. Data 60 (2015) 3745-3758.
// Saturation ancillaries: our own fit to the saturation boundary of this equation from the
// triple point to 372 K (within 0.1 % in pressure and liquid density, 0.3 % in vapour
// density); they only start the phase-equilibrium solver.

#include "Fluids.h"

namespace frimo::fluids {

namespace {
constexpr double Tc = 374.9;   // K
constexpr double rhoc = 3.495; // mol/dm³
constexpr double pc = 2.925e6; // Pa
} // namespace

const FluidData& fluidR227ea() {
    static const std::vector<Ancillary::Term> pressureTerms{
        {-7.69998, 1.0}, {1.52331, 1.5}, {-2.08533, 2.5}, {-3.12636, 4.0}, {-0.92009, 7.0}};
    static const FluidData data{
        .name = "R227ea",
        .molarMass = 170.02886,
        .R = 8.3144621,
        .Tc = Tc,
        .rhoc = rhoc,
        .pc = pc,
        .Tmin = 146.35, // triple point
        .Tmax = 475.0,
        // cp0/R = 4 + two Einstein terms (characteristic temperatures in K).
        .ideal = {.logTau = 3.0, .power = {}, .planck = {{11.43, 403.0 / Tc}, {12.83, 1428.0 / Tc}}},
        .residual = {{2.024341, 0.34, 1},
                     {-2.60593, 0.77, 1},
                     {0.4957216, 0.36, 2},
                     {-0.824082, 0.9, 2},
                     {0.06543703, 1.0, 4},
                     {-1.02461, 2.82, 1, 1},
                     {0.6247065, 2.1, 3, 1},
                     {0.2997521, 0.9, 6, 1},
                     {-0.353917, 1.13, 6, 1},
                     {-1.232043, 3.8, 2, 2},
                     {-0.8824483, 2.75, 3, 2}},
        //           n             t    d  eta   epsilon beta  gamma
        .gaussian = {{0.1349661, 1.5, 1, 0.83, 1.13, 1.72, 0.414},
                     {-0.2662928, 2.5, 2, 2.19, 0.71, 5.2, 1.051},
                     {0.1764733, 2.5, 1, 2.44, 1.2, 2.31, 1.226},
                     {0.01536163, 5.4, 1, 3.65, 1.7, 1.02, 1.7},
                     {-0.004667185, 4.0, 4, 8.88, 0.546, 5.63, 0.904},
                     {-11.70854, 1.0, 2, 8.23, 0.896, 50.9, 1.42},
                     {0.9114512, 3.5, 1, 2.01, 0.747, 1.56, 0.926}},
        .pressureBubble = {Ancillary::Form::LogPressure, Tc, pc, true, pressureTerms},
        .pressureDew = {Ancillary::Form::LogPressure, Tc, pc, true, pressureTerms},
        .densityLiquid =
            {Ancillary::Form::LinearDensity,
             Tc,
             rhoc,
             false,
             {{2.00673, 0.35}, {0.209974, 0.5}, {0.394128, 1.0}, {0.176796, 2.0}, {0.0401054, 5.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          Tc,
                          rhoc,
                          false,
                          {{-2.07174, 0.33},
                           {-0.315524, 0.5},
                           {-5.31882, 1.0},
                           {-6.83068, 2.0},
                           {-30.1633, 4.0},
                           {-66.0422, 8.0},
                           {-58.5161, 14.0}}},
    };
    return data;
}

} // namespace frimo::fluids
