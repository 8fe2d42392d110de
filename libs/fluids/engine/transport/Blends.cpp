// Transport correlations of the refrigerant blends, each treated as one pseudo-pure fluid in
// (T, ρ), and the blends' surface tension from their components.
//
// Viscosity: V. Z. Geller, M. E. Paulaitis, D. B. Bivens, A. Yokozeki, "Viscosity of mixed
//   refrigerants, R404A, R407C, R410A, and R507A", Proc. 8th Int. Refrigeration Conf.,
//   Purdue University, West Lafayette (2000).
// Conductivity: V. Z. Geller, B. V. Nemzer, U. V. Cheremnykh, "Thermal conductivity of the
//   refrigerant mixtures R404A, R407C, R410A, and R507A", Int. J. Thermophys. 22, 1035-1043 (2001).
// Both: a dilute-gas polynomial in T plus a residual polynomial in the reduced density; neither
//   has a critical-enhancement term.
// Surface tension: Mulero, Cachadiña & Parra, J. Phys. Chem. Ref. Data 41, 043105 (2012), give
//   no correlation for the blends themselves, only for their components. The blends' measured
//   surface tension follows the components' values at the same temperature weighted by mass
//   fraction: R. Heide, "The surface tension of HFC refrigerants and mixtures", Int. J. Refrig.
//   20, 496-503 (1997) (R404A, R407C and the binaries of R32, R125, R134a, R143a, -50 to
//   60 °C); M. Okada, T. Shibata, Y. Sato, Y. Higashi, "Surface tension of HFC refrigerant
//   mixtures", Int. J. Thermophys. 20, 119-127 (1999). Weighting by mole fraction instead would
//   put R410A 7 % (-50 °C) to 26 % (60 °C) higher: its surface holds more R125 than its bulk.
//   Each component is taken at the blend's reduced temperature (T Tc,i / Tc,blend), the
//   corresponding-states form of that rule: at the same temperature R125 (Tc 66 °C) reaches its
//   own critical point before the blend does, and R507A's surface tension fell 5.7 to 19.5 %
//   below the reference from 50 to 65 °C; on reduced temperatures it stays within 2.1 % of it
//   from -50 to 65 °C and vanishes at the blend's critical temperature.
//   No value above the blend's critical temperature (that of its equation of state).

#include "TransportData.h"

namespace frimo::fluids::transport {

namespace {

using Dilute = DiluteViscosity::Form;

constexpr double kMR32 = 52.024, kMR125 = 120.0214, kMR134a = 102.032, kMR143a = 84.041;

TransportData geller(std::string_view name, double M, double rhoMax, std::vector<double> eta0,
                     double rhorMolar, std::vector<double> etaR, std::vector<double> lambda0, double rhorMass,
                     std::vector<double> lambdaR, BlendSurfaceTension surface) {
    TransportData d = base(name, M, 200, 400, rhoMax);
    d.viscosity.dilute = {Dilute::PowersOfT, 0, std::move(eta0)};
    d.viscosity.higher.rhor = rhorMolar;
    for (std::size_t i = 0; i < etaR.size(); ++i)
        d.viscosity.higher.terms.push_back({etaR[i], 0, double(i + 1)});
    d.conductivity.Tr = 1;
    d.conductivity.rhor = rhorMass;
    d.conductivity.dilute = std::move(lambda0);
    for (std::size_t i = 0; i < lambdaR.size(); ++i)
        d.conductivity.residual.push_back({lambdaR[i], 0, double(i + 1)});
    d.blendSurface = std::move(surface);
    return d;
}

} // namespace

const TransportData& transportR404A() {
    static const TransportData d = geller(
        "R404A", 97.6038, 1400, {9.766e-07, 3.676e-08, 2.938e-12}, 4.94,
        {1.08968786472e-06, 4.152109565230651e-05, -4.710175334443676e-05, 4.588082670553865e-05,
         -2.2593706031401724e-05, 4.4806744468118286e-06},
        {-8.624e-3, 7.36e-5}, 482.162772,
        {0.01553528451384, 0.0059724353152729795, -0.0030186820979668776, 0.0010847310542822014},
        {{{&surfaceR125(), 0.44, kMR125}, {&surfaceR143a(), 0.52, kMR143a}, {&surfaceR134a(), 0.04, kMR134a}},
         345.27});
    return d;
}

const TransportData& transportR407C() {
    static const TransportData d = geller(
        "R407C", 86.2036, 1470, {-1.507e-06, 4.894e-08, -9.305e-12}, 5.260000046401775,
        {-1.3775231957200001e-06, 6.0179007998135324e-05, -8.911399521418381e-05, 7.350962141560484e-05,
         -2.788808852966893e-05, 4.133412533885438e-06},
        {-9.628e-3, 7.638e-5}, 453.43094,
        {0.012310650021, 0.010203909009044946, -0.004579223187488973, 0.001219101484546316},
        {{{&surfaceR32(), 0.23, kMR32}, {&surfaceR125(), 0.25, kMR125}, {&surfaceR134a(), 0.52, kMR134a}},
         359.345});
    return d;
}

const TransportData& transportR410A() {
    static const TransportData d =
        geller("R410A", 72.5854, 1420, {-2.695e-06, 5.85e-08, -2.129e-11}, 6.324,
               {4.1528450396712e-06, 1.2187385701457372e-05, 1.2660855545258757e-05, -1.0753223728015742e-05,
                1.9206178288211474e-06, 3.6793471063956824e-07},
               {-8.872e-3, 7.41e-5}, 459.0300696,
               {0.016414915288896, -0.0019058593303886919, 0.00420061845936278, -0.0001644950202819914},
               {{{&surfaceR32(), 0.5, kMR32}, {&surfaceR125(), 0.5, kMR125}}, 344.494});
    return d;
}

const TransportData& transportR507A() {
    static const TransportData d =
        geller("R507A", 98.8592, 1400, {-2.53e-06, 5.626e-08, -2.323e-11}, 4.964029650250053,
               {2.60484792e-07, 5.380047201384e-05, -7.967886221772443e-05, 8.183382443771656e-05,
                -3.9504517246163185e-05, 7.366291094257731e-06},
               {-8.656e-3, 7.383e-5}, 490.74,
               {0.0137358126, 0.00738130916394, -0.004306582229626043, 0.0015131427920482105},
               {{{&surfaceR125(), 0.5, kMR125}, {&surfaceR143a(), 0.5, kMR143a}}, 343.765});
    return d;
}

const std::vector<const TransportData*>& allTransportData() {
    static const std::vector<const TransportData*> all{
        &transportR134a(),  &transportR717(),  &transportR32(),   &transportR125(),
        &transportR143a(),  &transportR152a(), &transportR23(),   &transportR123(),
        &transportR227ea(), &transportR404A(), &transportR407C(), &transportR410A(),
        &transportR507A(),  &transportR744(),  &transportR22(),   &transportR12(),
    };
    return all;
}

} // namespace frimo::fluids::transport
