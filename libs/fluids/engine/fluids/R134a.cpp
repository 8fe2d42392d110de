// R134a, 1,1,1,2-tetrafluoroethane.
//
// Equation of state and saturation ancillaries: R. Tillner-Roth, H. D. Baehr, "An international
// standard formulation for the thermodynamic properties of 1,1,1,2-tetrafluoroethane (HFC-134a)
// for temperatures from 170 K to 455 K and pressures up to 70 MPa", J. Phys. Chem. Ref. Data 23
// (1994) 657-729.
//
// The paper reduces with Tc = 374.18 K and ρc = 508 kg/m³; its ancillaries for the saturated
// densities carry their own reducing densities (518.20 and 516.86 kg/m³), kept as published.

#include "Fluids.h"

namespace frimo::fluids {

namespace {
constexpr double kM = 102.032; // g/mol
}

const FluidData& fluidR134a() {
    static const FluidData data{
        .name = "R134a",
        .molarMass = kM,
        .R = 8.314471,
        .Tc = 374.18,
        .rhoc = 508.0 / kM,
        .pc = 4.05629e6,
        .Tmin = 169.85, // triple point
        .Tmax = 455.0,
        .ideal = {.logTau = -1.629789, .power = {{-9.723916, -0.5}, {-3.927170, -0.75}}, .planck = {}},
        .residual =
            {
                // n, t, d, l
                {0.5586817e-1, -0.5, 2},     {0.4982230e0, 0.0, 1},       {0.2458698e-1, 0.0, 3},
                {0.8570145e-3, 0.0, 6},      {0.4788584e-3, 1.5, 6},      {-0.1800808e1, 1.5, 1},
                {0.2671641e0, 2.0, 1},       {-0.4781652e-1, 2.0, 2},     {0.1423987e-1, 1.0, 5, 1},
                {0.3324062e0, 3.0, 2, 1},    {-0.7485907e-2, 5.0, 2, 1},  {0.1017263e-3, 1.0, 4, 2},
                {-0.5184567e0, 5.0, 1, 2},   {-0.8692288e-1, 5.0, 4, 2},  {0.2057144e0, 6.0, 1, 2},
                {-0.5000457e-2, 10.0, 2, 2}, {0.4603262e-3, 10.0, 4, 2},  {-0.3497836e-2, 10.0, 1, 3},
                {0.6995038e-2, 18.0, 5, 3},  {-0.1452184e-1, 22.0, 3, 3}, {-0.1285458e-3, 50.0, 10, 4},
            },
        .gaussian = {},
        .pressureBubble = {Ancillary::Form::LogPressure,
                           374.18,
                           4.05629e6,
                           true,
                           {{-7.686556, 1.0}, {2.311791, 1.5}, {-2.039554, 2.0}, {-3.583758, 4.0}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        374.18,
                        4.05629e6,
                        true,
                        {{-7.686556, 1.0}, {2.311791, 1.5}, {-2.039554, 2.0}, {-3.583758, 4.0}}},
        // ρ' = 518.20 + 884.13 θ^(1/3) + 485.84 θ^(2/3) + 193.29 θ^(10/3) kg/m³
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          374.18,
                          518.20 / kM,
                          false,
                          {{884.13 / 518.20, 1.0 / 3.0},
                           {485.84 / 518.20, 2.0 / 3.0},
                           {193.29 / 518.20, 10.0 / 3.0}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          374.18,
                          516.86 / kM,
                          false,
                          {{-2.837294, 1.0 / 3.0},
                           {-7.875988, 2.0 / 3.0},
                           {4.478586, 0.5},
                           {-14.140125, 9.0 / 4.0},
                           {-52.361297, 11.0 / 2.0}}},
    };
    return data;
}

} // namespace frimo::fluids
