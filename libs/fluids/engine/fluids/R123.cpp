// 2,2-Dichloro-1,1,1-trifluoroethane (R123).
//
// Equation of state (residual part, short technical form for polar fluids):
//   R. Span, W. Wagner, "Equations of State for Technical Applications. III. Results for Polar
//   Fluids", Int. J. Thermophys. 24 (2003) 111-162.
// Ideal-gas heat capacity, as that equation uses it:
//   B. A. Younglove, M. O. McLinden, "An International Standard Equation of State for the
//   Thermodynamic Properties of Refrigerant 123 (2,2-Dichloro-1,1,1-trifluoroethane)",
//   J. Phys. Chem. Ref. Data 23 (1994) 731-779:
//   cp0 = 17.01154 + 0.4046308 T - 4.644803e-4 T² + 2.347418e-7 T³ J/(mol K).
// Saturation ancillaries: our own fit to the saturation boundary of this equation from the
// triple point to 452 K (within 0.07 % in pressure and liquid density, 0.5 % in vapour
// density); they only start the phase-equilibrium solver. Critical pressure from Younglove and
// McLinden. The equation's own critical point lies a few tenths of a kelvin below its reducing
// temperature, so saturated states end just short of 456.5 K.

#include "Fluids.h"

#include <cmath>

namespace frimo::fluids {

namespace {
constexpr double Tc = 456.82;      // K
constexpr double M = 152.931;      // g/mol
constexpr double rhoc = 553.0 / M; // mol/dm³ (553 kg/m³)
constexpr double R = 8.31451;      // J/(mol K)

// A term c·T^t of cp0 (J/(mol K)) as a term of α0 in τ.
IdealGasPart::Power cp0PowerTerm(double c, double t) {
    return {-(c / R) * std::pow(Tc, t) / (t * (t + 1)), -t};
}
} // namespace

const FluidData& fluidR123() {
    static const std::vector<Ancillary::Term> pressureTerms{
        {-7.33167, 1.0}, {1.44897, 1.5}, {-1.65774, 2.5}, {-2.75759, 4.0}, {-1.27369, 7.0}};
    static const FluidData data{
        .name = "R123",
        .molarMass = M,
        .R = R,
        .Tc = Tc,
        .rhoc = rhoc,
        .pc = 3.6618e6,
        .Tmin = 166.0, // triple point
        .Tmax = 600.0,
        .ideal = {.logTau = 17.01154 / R - 1,
                  .power = {cp0PowerTerm(0.4046308, 1), cp0PowerTerm(-4.644803e-4, 2),
                            cp0PowerTerm(2.347418e-7, 3)},
                  .planck = {}},
        .residual = {{1.116973, 0.25, 1},
                     {-3.074593, 1.25, 1},
                     {0.51063873, 1.5, 1},
                     {0.094478812, 0.25, 3},
                     {0.00029532752, 0.875, 7},
                     {0.66974438, 2.375, 1, 1},
                     {0.96438575, 2.0, 2, 1},
                     {-0.014865424, 2.125, 5, 1},
                     {-0.49221959, 3.5, 1, 2},
                     {-0.022831038, 6.5, 1, 2},
                     {-0.1407486, 4.75, 4, 2},
                     {-0.025117301, 12.5, 2, 3}},
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure, Tc, 3.6618e6, true, pressureTerms},
        .pressureDew = {Ancillary::Form::LogPressure, Tc, 3.6618e6, true, pressureTerms},
        .densityLiquid =
            {Ancillary::Form::LinearDensity,
             Tc,
             rhoc,
             false,
             {{1.99878, 0.35}, {0.114349, 0.5}, {0.55205, 1.0}, {0.0205466, 2.0}, {0.516981, 5.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          Tc,
                          rhoc,
                          false,
                          {{-3.0049, 0.3905},
                           {-7.55739, 1.29},
                           {-21.3866, 3.4},
                           {-61.5801, 7.0},
                           {63.017, 12.0},
                           {-283.258, 15.0}}},
    };
    return data;
}

} // namespace frimo::fluids
