// Transport and surface-tension correlations of the pure refrigerants.
//
// Surface tension of every pure fluid (and of the components of the blends):
//   A. Mulero, I. Cachadiña, M. I. Parra, "Recommended correlations for the surface tension of
//   common fluids", J. Phys. Chem. Ref. Data 41, 043105 (2012).
//
// R134a viscosity: M. L. Huber, A. Laesecke, R. A. Perkins, "Model for the viscosity and thermal
//   conductivity of refrigerants, including a new correlation for the viscosity of R134a",
//   Ind. Eng. Chem. Res. 42, 3163-3178 (2003).
// R134a conductivity: R. A. Perkins, A. Laesecke, J. Howley, M. L. V. Ramires, A. N. Gurova,
//   L. Cusco, "Experimental thermal conductivity values for the IUPAC round-robin sample of
//   1,1,1,2-tetrafluoroethane (R134a)", NISTIR 6605 (2000).
// R717 viscosity: A. Fenghour, W. A. Wakeham, V. Vesovic, J. T. R. Watson, J. Millat, E. Vogel,
//   "The viscosity of ammonia", J. Phys. Chem. Ref. Data 24, 1649-1667 (1995).
// R717 conductivity: R. Tufeu, D. Y. Ivanov, Y. Garrabos, B. Le Neindre, "Thermal conductivity of
//   ammonia in a large temperature and pressure range including the critical region",
//   Ber. Bunsenges. Phys. Chem. 88, 422-427 (1984).
// R125 viscosity: M. L. Huber, A. Laesecke, "Correlation for the viscosity of pentafluoroethane
//   (R125) for temperatures from 170 to 400 K at pressures up to 100 MPa",
//   Ind. Eng. Chem. Res. 45, 4447-4453 (2006).
// R125 conductivity: R. A. Perkins, M. L. Huber, "Measurement and correlation of the thermal
//   conductivity of pentafluoroethane (R125) from 190 K to 512 K at pressures to 70 MPa",
//   J. Chem. Eng. Data 51, 898-904 (2006).
// R152a: R. Krauss, V. C. Weiss, T. A. Edison, J. V. Sengers, K. Stephan, "Transport properties of
//   1,1-difluoroethane (R152a)", Int. J. Thermophys. 17, 731-757 (1996). Its viscosity has a
//   free-volume term with a pole at the fixed density δ0 = 2.91733 (1074 kg/m³), which the
//   saturated liquid reaches at -55 °C; on the way there the correlation climbs away from the
//   measured liquid: 0.458 mPa s at -40 °C against 0.352 in the ASHRAE Handbook—Fundamentals
//   (1997) table of R-152a. Its viscosity is therefore taken no denser than the saturated
//   liquid at 250 K (1010 kg/m³): down to there it stays within 4 % of the Arrhenius trend of
//   that table's values from -68 °C to -40 °C; beyond, the gap opens to 5 % at -25 °C and 12 %
//   at -32 °C. The conductivity has no such term and keeps the whole range.
// R23: Z. Shan, S. G. Penoncello, R. T. Jacobsen, "A generalized model for viscosity and thermal
//   conductivity of trifluoromethane (R-23)", ASHRAE Trans. 106(1), 757-767 (2000).
// R123 viscosity: Y. Tanaka, T. Sotani, "Thermal conductivity and viscosity of
//   2,2-dichloro-1,1,1-trifluoroethane (HCFC-123)", Int. J. Thermophys. 17, 293-328 (1996).
// R123 conductivity: A. Laesecke, R. A. Perkins, J. B. Howley, "An improved correlation for the
//   thermal conductivity of HCFC123 (2,2-dichloro-1,1,1-trifluoroethane)",
//   Int. J. Refrig. 19, 231-238 (1996).
//
// Critical enhancement of the conductivity: the publications above for R134a, R717, R125 and
// R152a each pair their background with a critical term; here each takes the simplified
// Olchowy–Sengers form with the generic parameters of Huber, Laesecke & Perkins (2003)
// (qD⁻¹ = 0.5 nm, ξ0 = 0.194 nm, Γ = 0.0496, R0 = 1.03, Tref = 1.5 Tc), evaluated with the
// engine's equation of state. It adds several per cent to the saturated vapour from about 25 °C
// on and some 40 % at Tc - 10 K. R23 keeps the closed-form critical term of its own correlation.
// R123 stays without: its background alone meets the published values 27 K below Tc within 1 %,
// where the generic term would add 16 %.
//
// R32, R143a and R227ea: extended corresponding states (see TransportData.h), the fluids' own
//   equations of state and these published parameters, each with the reference fluid it was
//   fitted with:
// R32 and R227ea: M. L. Huber, A. Laesecke, R. A. Perkins, Ind. Eng. Chem. Res. 42, 3163-3178 (2003)
//   (as for R134a above), with their generic critical enhancement of the conductivity. Their
//   reference fluid is propane (transport/Propane.cpp); with R134a in its place the same
//   parameters put the R32 liquid 12-13 % too high in conductivity and 4-15 % in viscosity.
// R143a (reference fluid R134a) viscosity: S. A. Klein, M. O. McLinden, A. Laesecke, "An improved extended
// corresponding
//   states method for estimation of viscosity of pure refrigerants and mixtures",
//   Int. J. Refrig. 20, 208-217 (1997).
// R143a conductivity: M. O. McLinden, S. A. Klein, R. A. Perkins, "An extended corresponding
//   states model for the thermal conductivity of refrigerants and refrigerant mixtures",
//   Int. J. Refrig. 23, 43-63 (2000).

#include "TransportData.h"

#include <cmath>
#include <limits>

namespace frimo::fluids::transport {

namespace {

using Dilute = DiluteViscosity::Form;

// Rainwater-Friend second viscosity virial coefficient as used by Huber et al. for R134a and R125.
const InitialDensity kRainwaterFriendRefrigerant{{
    {-19.572881, 0},
    {219.73999, -0.25},
    {-1015.3226, -0.5},
    {2471.01251, -0.75},
    {-3375.1717, -1.0},
    {2491.6597, -1.25},
    {-787.26086, -1.5},
    {14.085455, -2.5},
    {-0.34664158, -5.5},
}};

// Shan, Penoncello & Jacobsen: a dilute-gas and a dense-liquid limit joined by the reduced
// density, plus a closed-form term around the critical point. ρ in mol/dm³.
constexpr double kR23RhoL = 32.174;  // mol/dm³, viscosity
constexpr double kR23RhoLk = 68.345; // mol/dm³, conductivity
constexpr double kR23RhoC = 7.5114;  // mol/dm³
constexpr double kR23Tc = 299.2793;  // K
constexpr double kR23Ru = 8.31451;   // J/(mol K)

double viscosityR23(double T, double rho) {
    if (!(rho < kR23RhoL)) return std::numeric_limits<double>::quiet_NaN();
    constexpr double C1 = 1.3163, C2 = 0.1832, dG = 771.23, dEtaMax = 3.967, M = 70.014;
    constexpr double a[] = {0.4425728, -0.5138403, 0.1547566, -0.02821844, 0.001578286};
    constexpr double epsK = 243.91, sigma = 0.4278;
    const double lnT = std::log(T / epsK);
    const double omega = std::exp(a[0] + lnT * (a[1] + lnT * (a[2] + lnT * (a[3] + lnT * a[4]))));
    const double etaDG = 1.25 * 0.021357 * std::sqrt(M * T) / (sigma * sigma * omega); // µPa s
    const double etaL = C2 * kR23RhoL * kR23RhoL / (kR23RhoL - rho) * std::sqrt(T) *
                        std::exp(rho / (kR23RhoL - rho) * dG / (kR23Ru * T));
    const double etaC = dEtaMax / (std::cosh(rho - kR23RhoC) * std::cosh(T - kR23Tc));
    const double x = rho / kR23RhoL;
    return (std::pow(1 - x, C1) * etaDG + std::pow(x, C1) * etaL + etaC) * 1e-6;
}

double conductivityR23(double T, double rho) {
    if (!(rho < kR23RhoLk)) return std::numeric_limits<double>::quiet_NaN();
    constexpr double B1 = -2.5370, B2 = 0.05366, C1 = 0.94215, C2 = 0.14914, dG = 2508.58, dLMax = 25;
    const double lambdaDG = B1 + B2 * T; // mW/(m K)
    const double lambdaL = C2 * kR23RhoLk * kR23RhoLk / (kR23RhoLk - rho) * std::sqrt(T) *
                           std::exp(rho / (kR23RhoLk - rho) * dG / (kR23Ru * T));
    const double lambdaC = dLMax / (std::cosh(rho - kR23RhoC) * std::cosh(T - kR23Tc));
    const double x = rho / kR23RhoLk;
    return (std::pow(1 - x, C1) * lambdaDG + std::pow(x, C1) * lambdaL + lambdaC) * 1e-3;
}

TransportData makeR134a() {
    TransportData d = base("R134a", 102.032, 169.85, 455, 1600);
    auto& v = d.viscosity;
    v.sigma = 0.468932;
    v.epsK = 299.363;
    v.dilute = {Dilute::CollisionIntegral, 2.1357e-8, {0.355404, -0.464337, 0.0257353}};
    v.initial = kRainwaterFriendRefrigerant;
    v.higher.Tr = 374.21;
    v.higher.rhor = 5.017053;
    v.higher.terms = {
        {-2.06900719e-5, 0, 1},  {3.56029549e-7, 6, 2},  {2.11101816e-6, 2, 2},
        {1.39601415e-5, 0.5, 2}, {-4.5643502e-6, -2, 2}, {-3.51593275e-6, 0, 3},
    };
    v.higher.freeVolume = {{2.14763320e-4, 0, 0}};
    v.higher.numerator = {{3.163695636, 0}};
    v.higher.denominator = {{1, 0}, {-0.0890173375, -1}, {0.100035295, -2}};
    // λ_red = 2.055e-3 W/(m K) times the published reduced coefficients, ρc = 5.049886 mol/dm³.
    auto& k = d.conductivity;
    k.Tr = 1;
    k.rhor = 5.049886 * 102.032;
    k.dilute = {-1.05248e-2, 8.00982e-5};
    k.residual = {{1.836526 * 2.055e-3, 0, 1},
                  {5.126143 * 2.055e-3, 0, 2},
                  {-1.436883 * 2.055e-3, 0, 3},
                  {0.626144 * 2.055e-3, 0, 4}};
    d.surface = surfaceR134a();
    d.critical.qDinv = 0.5e-9;
    return d;
}

TransportData makeR717() {
    TransportData d = base("R717", 17.03026, 195.495, 680, 740);
    auto& v = d.viscosity;
    v.sigma = 0.2957;
    v.epsK = 386;
    // The collision integral's coefficients hold a factor 100 that the leading constant takes back.
    v.dilute = {Dilute::CollisionIntegral, 2.1357e-6, {4.9931822, -0.61122364, 0, 0.18535124, -0.11160946}};
    v.initial.terms = {{-1.7999496, 0},  {46.692621, -0.5}, {-534.60794, -1}, {3360.4074, -1.5},
                       {-13019.164, -2}, {33414.23, -2.5},  {-58711.743, -3}, {71426.686, -3.5},
                       {-59834.012, -4}, {33652.741, -4.5}, {-12027.35, -5},  {2434.8205, -5.5},
                       {-208.07957, -6}};
    // Fenghour's d_ij ρ^i / T*^j, rewritten in δ = ρ/13.2118 mol/dm³ and τ = 405.4 K/T.
    v.higher.Tr = 405.4;
    v.higher.rhor = 13.2118;
    v.higher.terms = {
        {4.005040600989671e-06, 0, 3},  {-1.4107915123955129e-05, 1, 3}, {3.4760743039321816e-05, 2, 2},
        {4.631310990138071e-06, 2, 4},  {-3.937374461785061e-06, 3, 4},  {-1.200075068367531e-05, 4, 2},
        {1.9284977991745303e-06, 4, 4},
    };
    auto& k = d.conductivity;
    k.Tr = 1;
    k.rhor = 235;
    k.dilute = {0.03589, -1.75e-4, 4.551e-7, 1.685e-10, -4.828e-13};
    k.residual = {{0.03808645, 0, 1}, {0.06647986, 0, 2}, {-0.0300295, 0, 3}, {0.00998779, 0, 4}};
    d.surface = {405.4, {{0.1028, 1.211}, {-0.09453, 5.585}}};
    d.critical.qDinv = 0.5e-9;
    return d;
}

TransportData makeR125() {
    TransportData d = base("R125", 120.0214, 172.52, 500, 1700);
    auto& v = d.viscosity;
    v.sigma = 0.5235;
    v.epsK = 237.077;
    v.dilute = {Dilute::LennardJones, 0, {}};
    v.initial = kRainwaterFriendRefrigerant;
    v.higher.Tr = 339.173;
    v.higher.rhor = 4.779;
    v.higher.terms = {{5.677448e-6, 2, 2}, {-5.096662e-6, 1, 3}};
    v.higher.freeVolume = {{1.412564e-4, 0, 1}};
    v.higher.numerator = {{3.033797, 0}, {0.2992464, -0.5}};
    auto& k = d.conductivity;
    k.Tr = 339.173;
    k.rhor = 573.5822706;
    k.dilute = {-4.6082e-3, 1.68688e-2, 4.88345e-3};
    // (B1,i + B2,i T/Tc) δ^i
    k.residual = {{-7.2941e-3, 0, 1},  {1.1050e-2, -1, 1},  {4.1634e-2, 0, 2},  {-2.8924e-2, -1, 2},
                  {-3.1149e-2, 0, 3},  {2.78399e-2, -1, 3}, {1.12682e-2, 0, 4}, {-1.2110e-2, -1, 4},
                  {-1.38322e-3, 0, 5}, {2.11196e-3, -1, 5}};
    d.surface = surfaceR125();
    d.critical.qDinv = 0.5e-9;
    return d;
}

TransportData makeR152a() {
    TransportData d = base("R152a", 66.051, 154.56, 500, 1200);
    auto& v = d.viscosity;
    v.sigma = 0.46115;
    v.epsK = 354.84;
    v.dilute = {Dilute::CollisionIntegral,
                2.6695992007227643e-8,
                {0.4425728, -0.5138403, 0.1547566, -0.02821844, 0.001578286}};
    v.higher.Tr = 386.411;
    v.higher.rhor = 5.571536714610144;
    v.higher.terms = {
        {-3.772282824e-06, 0, 1}, {2.647627488e-05, 0, 2}, {-1.578969e-05, 0, 3}, {5.52346488e-06, 0, 4}};
    v.higher.freeVolume = {{2.087674344e-05, 0, 0}};
    v.higher.numerator = {{2.91733, 0}};
    v.rhoMax = 1010; // saturated liquid at 250 K
    auto& k = d.conductivity;
    k.Tr = 1;
    k.rhor = 368;
    k.dilute = {-1.4942e-2, 9.73283e-5};
    k.residual = {{0.0106039395, 0, 1}, {0.0136956435, 0, 2}, {-0.0062916315, 0, 3}, {0.00197942745, 0, 4}};
    d.surface = {386.411, {{0.05808, 1.2115}}};
    d.critical.qDinv = 0.5e-9;
    return d;
}

TransportData makeR23() {
    TransportData d = base("R23", 70.01385, 118.02, 500, 1710);
    d.viscosity.custom = viscosityR23;
    d.conductivity.custom = conductivityR23;
    d.surface = {299.293, {{-0.32359, 1.6055}, {0.37702, 1.5232}}};
    return d;
}

TransportData makeR123() {
    TransportData d = base("R123", 152.931, 166, 525, 1780);
    auto& v = d.viscosity;
    v.dilute = {Dilute::PowersOfT, 0, {-2.273638e-6, 5.099859e-8, -2.402786e-11}};
    v.higher.Tr = 456.831;
    v.higher.rhor = 3.596417;
    v.higher.terms = {{-1.2245673e-05, 0, 1},
                      {1.39463316064215e-05, -1, 1},
                      {-5.553966e-05, 0, 1},
                      {1.863975355e-05, 0, 2},
                      {-1.47083652375e-05, 0, 3}};
    v.higher.freeVolume = {{5.85991090909e-4, 0, 0}};
    v.higher.numerator = {{3.32411454545, 0}};
    auto& k = d.conductivity;
    k.Tr = 456.831;
    k.rhor = 550;
    k.dilute = {-7.78e-3, 5.695e-5 * 456.831};
    k.residual = {{0.0642894, 1.5, 1}, {-0.0530474, 2, 1},   {4.53522e-05, 6, 1}, {-0.139928, 0, 2},
                  {0.16654, 0.5, 2},   {-0.0162656, 1.5, 2}, {0.136819, 0, 3},    {-0.183291, 0.5, 3},
                  {0.0357146, 1.5, 3}, {-0.023121, 0, 4},    {0.0341945, 0.5, 4}, {-0.00757341, 1.5, 4}};
    d.surface = {456.831, {{0.056151, 1.2367}}};
    return d;
}

TransportData correspondingStates(std::string_view name, double M, double Tmin, double Tmax, double rhoMax,
                                  CorrespondingStates ecs, const SurfaceTensionModel& s) {
    TransportData d = base(name, M, Tmin, Tmax, rhoMax);
    d.ecs = std::move(ecs);
    d.critical.qDinv = 0.5e-9;
    d.surface = s;
    return d;
}

} // namespace

const SurfaceTensionModel& surfaceR32() {
    static const SurfaceTensionModel m{351.255, {{0.07147, 1.246}}};
    return m;
}
const SurfaceTensionModel& surfaceR125() {
    static const SurfaceTensionModel m{339.173, {{0.05252, 1.237}}};
    return m;
}
const SurfaceTensionModel& surfaceR134a() {
    static const SurfaceTensionModel m{374.21, {{0.05801, 1.241}}};
    return m;
}
const SurfaceTensionModel& surfaceR143a() {
    static const SurfaceTensionModel m{345.857, {{0.0537, 1.25}}};
    return m;
}

const TransportData& transportR134a() {
    static const TransportData d = makeR134a();
    return d;
}
const TransportData& transportR717() {
    static const TransportData d = makeR717();
    return d;
}
const TransportData& transportR32() {
    static const TransportData d = correspondingStates("R32", 52.024, 136.34, 435, 1500,
                                                       {.reference = CorrespondingStates::Reference::Propane,
                                                        .sigma = 0.4098,
                                                        .epsK = 289.65,
                                                        .psi = {0.7954, 5.42658e-2},
                                                        .chi = {1.2942, -9.24549e-2},
                                                        .fint = {4.36654e-4, 1.78134e-6}},
                                                       surfaceR32());
    return d;
}
const TransportData& transportR125() {
    static const TransportData d = makeR125();
    return d;
}
const TransportData& transportR143a() {
    static const TransportData d = correspondingStates("R143a", 84.041, 161.34, 450, 1400,
                                                       {.sigma = 0.5025,
                                                        .epsK = 267.1,
                                                        .psi = {1.134, -0.0801},
                                                        .chi = {1.1779, -0.20541, 0.06487, -0.006473},
                                                        .fint = {1.0066e-3, 1.3729e-6}},
                                                       surfaceR143a());
    return d;
}
const TransportData& transportR152a() {
    static const TransportData d = makeR152a();
    return d;
}
const TransportData& transportR23() {
    static const TransportData d = makeR23();
    return d;
}
const TransportData& transportR123() {
    static const TransportData d = makeR123();
    return d;
}
const TransportData& transportR227ea() {
    static const TransportData d = correspondingStates(
        "R227ea", 170.02886, 146.35, 475, 1900,
        {.reference = CorrespondingStates::Reference::Propane,
         .sigma = 0.5746,
         .epsK = 289.34,
         .psi = {0.76758, 0.254482, -5.33748e-2},
         .chi = {1.3122, -8.74448e-2},
         .fint = {1.42313e-3, 8.31496e-9}},
        SurfaceTensionModel{374.9, {{0.06127, 1.192}, {-0.009516, 0.9795}, {-0.00192, 1.421}}});
    return d;
}

} // namespace frimo::fluids::transport
