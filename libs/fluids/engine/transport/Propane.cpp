// Propane, the reference fluid of the extended-corresponding-states models of Huber, Laesecke &
// Perkins (2003) used here for R32 and R227ea. It is no refrigerant of the engine: callers cannot
// ask for it by name; only the corresponding-states evaluator maps states onto it.
//
// Equation of state and ancillaries: E. W. Lemmon, M. O. McLinden, W. Wagner, "Thermodynamic
//   properties of propane. III. A reference equation of state for temperatures from the melting
//   line to 650 K and pressures up to 1000 MPa", J. Chem. Eng. Data 54, 3141-3180 (2009).
// Viscosity: E. Vogel, C. Küchenmeister, E. Bich, A. Laesecke, "Reference correlation of the
//   viscosity of propane", J. Phys. Chem. Ref. Data 27, 947-970 (1998).
// Conductivity (background; the critical enhancement is the borrowing fluid's own): K. N. Marsh,
//   R. A. Perkins, M. L. V. Ramires, "Measurement and correlation of the thermal conductivity of
//   propane from 86 K to 600 K at pressures to 70 MPa", J. Chem. Eng. Data 47, 932-940 (2002).

#include "TransportData.h"

namespace frimo::fluids::transport {

namespace {

constexpr double kM = 44.09562;  // g/mol, of the equation of state
constexpr double kTc = 369.89;   // K
constexpr double kRhoc = 5.0;    // mol/dm³
constexpr double kPc = 4.2512e6; // Pa

TransportData makePropane() {
    // Vogel et al. reduce with their own M = 44.098 g/mol and ρc = 5 mol/dm³, Tc = 369.825 K.
    TransportData d = base("propane", 44.098, 85.525, 600, 740);
    d.hasTransport = false; // reference only
    auto& v = d.viscosity;
    v.sigma = 0.49748;
    v.epsK = 263.88;
    v.dilute = {
        DiluteViscosity::Form::CollisionIntegral, 2.1357e-8, {0.25104574, -0.47271238, 0, 0.060836515}};
    v.initial.terms = {{-19.572881, 0},     {219.73999, -0.25}, {-1015.3226, -0.5},
                       {2471.01251, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
                       {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5}};
    // Σ e_ij δ^i (Tc/T)^j in µPa s, and the free-volume term f1 δ (1/(δ0 - δ) - 1/δ0) with
    // δ0 = g1 (1 + g2 (T/Tc)^½).
    v.higher.Tr = 369.825;
    v.higher.rhor = 5.0;
    v.higher.terms = {
        {35.9873030195e-6, 0, 2},  {-180.512188564e-6, 1, 2}, {87.7124888223e-6, 2, 2},
        {-105.773052525e-6, 0, 3}, {205.319740877e-6, 1, 3},  {-129.210932610e-6, 2, 3},
        {58.9491587759e-6, 0, 4},  {-129.7400331e-6, 1, 4},   {76.6280419971e-6, 2, 4},
        {-9.59407868475e-6, 0, 5}, {21.0726986598e-6, 1, 5},  {-14.3971968187e-6, 2, 5},
    };
    v.higher.freeVolume = {{1616.88405374e-6, 0, 1}};
    v.higher.numerator = {{2.50053938863, 0}, {2.50053938863 * 0.860516059264, -0.5}};
    auto& k = d.conductivity;
    k.Tr = 369.85;
    k.rhor = 220.3;
    k.dilute = {-1.24778e-3, 8.16371e-3, 1.99374e-2};
    // (B1,i + B2,i T/Tc) δ^i
    k.residual = {{-3.695e-2, 0, 1},   {4.82798e-2, -1, 1}, {1.48658e-1, 0, 2}, {-1.35636e-1, -1, 2},
                  {-1.19986e-1, 0, 3}, {1.17588e-1, -1, 3}, {4.12431e-2, 0, 4}, {-4.36911e-2, -1, 4},
                  {-4.86905e-3, 0, 5}, {6.16079e-3, -1, 5}};
    return d;
}

} // namespace

const FluidData& equationPropane() {
    static const FluidData data{
        .name = "propane",
        .molarMass = kM,
        .R = 8.314472,
        .Tc = kTc,
        .rhoc = kRhoc,
        .pc = kPc,
        .Tmin = 85.525, // triple point
        .Tmax = 650,
        .ideal =
            {.logTau = 3,
             .power = {},
             .planck = {{3.043, 393 / kTc}, {5.874, 1237 / kTc}, {9.337, 1984 / kTc}, {7.922, 4351 / kTc}}},
        .residual =
            {
                // n, t, d, l
                {0.42910051e-1, 1, 4},
                {0.17313671e1, 0.33, 1},
                {-0.24516524e1, 0.8, 1},
                {0.34157466, 0.43, 2},
                {-0.46047898, 0.9, 2},
                {-0.66847295, 2.46, 1, 1},
                {0.20889705, 2.09, 3, 1},
                {0.19421381, 0.88, 6, 1},
                {-0.22917851, 1.09, 6, 1},
                {-0.60405866, 3.25, 2, 2},
                {0.66680654e-1, 4.62, 3, 2},
            },
        .gaussian =
            {
                // n, t, d, η, ε, β, γ
                {0.17534618e-1, 0.76, 1, 0.963, 1.283, 2.33, 0.684},
                {0.33874242, 2.50, 1, 1.977, 0.6936, 3.47, 0.829},
                {0.22228777, 2.75, 1, 1.917, 0.788, 3.15, 1.419},
                {-0.23219062, 3.05, 2, 2.307, 0.473, 3.19, 0.817},
                {-0.92206940e-1, 2.55, 2, 2.546, 0.8577, 0.92, 1.500},
                {-0.47575718, 8.40, 4, 3.28, 0.271, 18.8, 1.426},
                {-0.17486824e-1, 6.75, 1, 14.6, 0.948, 547.8, 1.093},
            },
        .pressureBubble = {Ancillary::Form::LogPressure,
                           kTc,
                           kPc,
                           true,
                           {{-6.7722, 1}, {1.6938, 1.5}, {-1.3341, 2.2}, {-3.1876, 4.8}, {0.94937, 6.2}}},
        .pressureDew = {Ancillary::Form::LogPressure,
                        kTc,
                        kPc,
                        true,
                        {{-6.7722, 1}, {1.6938, 1.5}, {-1.3341, 2.2}, {-3.1876, 4.8}, {0.94937, 6.2}}},
        .densityLiquid = {Ancillary::Form::LinearDensity,
                          kTc,
                          kRhoc,
                          false,
                          {{1.82205, 0.345}, {0.65802, 0.74}, {0.21109, 2.6}, {0.083973, 7.2}}},
        .densityVapour = {Ancillary::Form::LogDensity,
                          kTc,
                          kRhoc,
                          false,
                          {{-2.4887, 0.3785},
                           {-5.1069, 1.07},
                           {-12.174, 2.7},
                           {-30.495, 5.5},
                           {-52.192, 10},
                           {-134.89, 20}}},
    };
    return data;
}

const TransportData& transportPropane() {
    static const TransportData d = makePropane();
    return d;
}

} // namespace frimo::fluids::transport
