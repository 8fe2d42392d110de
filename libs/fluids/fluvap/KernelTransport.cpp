// Viscosity and thermal conductivity of the boiling liquid and the saturated vapour as
// functions of temperature alone.
//
// R12 and R22 liquid viscosity: extended corresponding states with R134a as reference fluid,
//   S. A. Klein, M. O. McLinden, A. Laesecke, Int. J. Refrig. 20, 208-217 (1997), in the
//   engine (transport/ChlorinatedMethanes.cpp), at the saturated-liquid density of the engine's
//   equations of state (R22: A. Kamei, S. W. Beyerlein, R. T. Jacobsen, Int. J. Thermophys. 16,
//   1155 (1995); R12: V. Marx, A. Pruß, W. Wagner, VDI Fortschr.-Ber. 19/57 (1992)); Klein et al.
//   fitted the density scaling ψ to measured liquid viscosities. The older exponential forms in 1/T
//   followed the ASHRAE tables of 1976 and lay 26 % (R22) and 18 % (R12) above at 40 °C; the PPDS
//   equation of the VDI Heat Atlas (2010, D3.1) that replaced them lies 8 to 16 % below for R22
//   from 40 °C down to -50 °C (R12: 2 to 4 %). The vapour keeps its cubic in T.
// R717 viscosity and conductivity of both phases: the engine's published correlations
//   (A. Fenghour et al., J. Phys. Chem. Ref. Data 24, 1649 (1995); R. Tufeu et al., Ber.
//   Bunsenges. Phys. Chem. 88, 422 (1984)) at the saturated densities of the engine's R717; the
//   older forms were 11 % (liquid) and up to 16 % (vapour) above them. The liquid conductivity
//   too: the linear form it replaced lay 5 to 9 % below Tufeu's from -15 to -50 °C, where pump
//   circulation evaporates.
// R507 and R404A viscosity and conductivity of both phases: the engine's R507A and R404A (their
//   source file names the correlations) at the bubble and the dew density, as the pump line's
//   record path takes them; R507's liquid exponential in t it replaced lay 5 to 10 % low from
//   40 °C down to -50 °C, R404A's 6 % high at 65 °C; R507's vapour conductivity form 5 to 7 % high
//   from -50 to -25 °C and from 40 to 60 °C, R404A's vapour viscosity form 7 % low at 65 °C.
//   The superheated exports ask at their vapour temperature, up to and past the critical point:
//   there the vapour goes on along the isochore of the engine's last dew state (see blendVapour),
//   the liquid values nobody reads keep the old forms.
#include "FluvapKernel.h"

#include "Fluid.h"
#include "Transport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace fluvap {

namespace {

double kelvin(float t) {
    return static_cast<double>(t) + 273.15;
}

// Vapour viscosity by the corresponding-states form: xi from R Tc (J/kmol), M (kg/kmol) and
// pc (Pa); eta = 0.1/(xi Phi) in Pa s. The blends' R Tc are tabulated per mol and are scaled
// to per kmol: taken per mol (and with 1/(xi Phi 1e6)) the vapour came out 31600 times too
// thin, 3.5e-10 Pa s for R507 at 0 °C instead of 1.1e-5.
double blendVapourXi(double Tc, double M, double pcPa) {
    return std::pow(Tc, 1.0 / 6.0) * std::cbrt(6.023e26) / (std::sqrt(M) * std::pow(pcPa, 2.0 / 3.0));
}

// Viscosity of a dilute gas, Pa s, by the corresponding-states method of Lucas (B. E. Poling,
// J. M. Prausnitz, J. P. O'Connell, The Properties of Gases and Liquids, 5th ed., eq. 9-4.14 to
// 9-4.16): η ξ = 0.807 Tr^0.618 - 0.357 exp(-0.449 Tr) + 0.340 exp(-4.058 Tr) + 0.018 in µP,
// ξ = 0.176 (Tc / (M³ pc⁴))^(1/6), pc in bar; Tc (K), pc and M (kg/kmol) the fluid's own
// constants. The polarity factor is 1 for R12 and R13B1 (reduced dipole moments 0.004 and 0.008,
// below 0.022).
double diluteGasViscosity(double Tc, double pc, double M, double T) {
    const double Tr = T / Tc;
    const double xi = 0.176 * std::pow(Tc / (M * M * M * pc * pc * pc * pc), 1.0 / 6.0);
    const double reduced =
        0.807 * std::pow(Tr, 0.618) - 0.357 * std::exp(-0.449 * Tr) + 0.340 * std::exp(-4.058 * Tr) + 0.018;
    return reduced / xi * 1e-7; // µP to Pa s
}

struct ViscosityForm {
    double a0, a1, a2, fLiquid;
    double b0, b1, b2, b3;
};

const ViscosityForm* viscosityOf(int code) {
    static constexpr ViscosityForm r1321{-4.22529, 710.843,    0.0,           0.001,
                                         -0.67329, 0.00760593, -0.0000281108, 3.4741e-8};
    return code == 1321 ? &r1321 : nullptr;
}

// The vapour viscosity of R12 and R22: a cubic in T, mPa s (the liquid comes from the engine).
struct VapourViscosity {
    double b0, b1, b2, b3;
};

const VapourViscosity* chlorinatedMethaneVapourOf(int code) {
    static constexpr VapourViscosity r12{-0.16244, 0.0017545, -5.99112e-6, 6.96937e-9};
    static constexpr VapourViscosity r22{-0.031501, 0.000420115, -1.5084e-6, 2.02506e-9};
    switch (code) {
    case 12:
        return &r12;
    case 22:
        return &r22;
    default:
        return nullptr;
    }
}

// The engine's saturated states end this far below the critical temperature of its equation.
constexpr double kEngineCriticalMargin = 0.5; // K

std::optional<double> engineLiquidViscosity(const frimo::fluids::Fluid& fluid, double T) {
    const auto liquid = fluid.bubbleLiquid(T);
    if (!liquid) return std::nullopt;
    const double eta = frimo::fluids::viscosity(fluid.name(), T, liquid->rho);
    if (!std::isfinite(eta)) return std::nullopt;
    return eta;
}

// Viscosity and conductivity of the blends R507 and R404A from the engine.
struct BlendPhase {
    double eta, lambda;
};

const frimo::fluids::Fluid* blendFluid(int code) {
    static const frimo::fluids::Fluid* r507 = frimo::fluids::fluidByName("R507A");
    static const frimo::fluids::Fluid* r404a = frimo::fluids::fluidByName("R404A");
    return code == 507 ? r507 : code == 4041 ? r404a : nullptr;
}

std::optional<BlendPhase> blendTransport(const frimo::fluids::Fluid& fluid, double T, double rho) {
    const double eta = frimo::fluids::viscosity(fluid.name(), T, rho);
    const double lambda = frimo::fluids::thermalConductivity(fluid.name(), T, rho);
    if (!std::isfinite(eta) || !std::isfinite(lambda)) return std::nullopt;
    return BlendPhase{eta, lambda};
}

// The liquid at its bubble density; none where the engine has no saturated liquid.
std::optional<BlendPhase> blendLiquid(int code, double T) {
    const frimo::fluids::Fluid* fluid = blendFluid(code);
    if (fluid == nullptr) return std::nullopt;
    const auto liquid = fluid->bubbleLiquid(T);
    return liquid ? blendTransport(*fluid, T, liquid->rho) : std::nullopt;
}

// The saturated vapour at its dew density. The superheated exports ask by temperature alone,
// up to and past the critical point: above the engine's saturated states the vapour goes on along
// the isochore of its last dew state (half a kelvin below the critical point), so the value has
// no step there; the old forms it replaced turned negative from about 100 °C. Below the engine's
// states none; beyond the correlations' range (126.85 °C) no value at all (NaN), never the old
// forms' numbers.
std::optional<BlendPhase> blendVapour(int code, double T) {
    const frimo::fluids::Fluid* fluid = blendFluid(code);
    if (fluid == nullptr) return std::nullopt;
    const double Tend = fluid->data().Tc - kEngineCriticalMargin - 0.01;
    const bool above = T > Tend;
    const auto vapour = fluid->dewVapour(above ? Tend : T);
    if (!vapour) return std::nullopt;
    if (const auto transport = blendTransport(*fluid, T, vapour->rho)) return transport;
    if (!above) return std::nullopt;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return BlendPhase{nan, nan};
}

// ln η of the liquid and its slope over the last kelvin at both ends of the engine's saturated
// states, the triple point and half a kelvin below the critical temperature; no fluid when the
// engine cannot give them.
struct LiquidEnds {
    const frimo::fluids::Fluid* fluid = nullptr;
    double T[2] = {0, 0}, lnEta[2] = {0, 0}, slope[2] = {0, 0};
};

LiquidEnds liquidEndsOf(const char* name) {
    LiquidEnds ends;
    const frimo::fluids::Fluid* fluid = frimo::fluids::fluidByName(name);
    if (fluid == nullptr) return ends;
    ends.T[0] = fluid->data().Tmin;
    ends.T[1] = fluid->data().Tc - kEngineCriticalMargin - 0.01;
    for (int i = 0; i < 2; ++i) {
        const double inner = i == 0 ? ends.T[0] + 1 : ends.T[1] - 1;
        const auto at = engineLiquidViscosity(*fluid, ends.T[i]);
        const auto next = engineLiquidViscosity(*fluid, inner);
        if (!at || !next) return ends;
        ends.lnEta[i] = std::log(*at);
        ends.slope[i] = (ends.lnEta[i] - std::log(*next)) / (ends.T[i] - inner);
    }
    ends.fluid = fluid;
    return ends;
}

// The saturated-liquid viscosity of R12 or R22 at T, Pa s. Outside the engine's saturated
// states (below the triple point, within half a kelvin of the critical point, above it for the
// vapour exports that ask at superheated temperatures) ln η goes on along its slope over the
// last kelvin, so every temperature keeps a value as the older forms gave one.
std::optional<double> chlorinatedMethaneLiquid(int code, double T) {
    static const LiquidEnds r12 = liquidEndsOf("R12");
    static const LiquidEnds r22 = liquidEndsOf("R22");
    const LiquidEnds& ends = code == 12 ? r12 : r22;
    if (ends.fluid == nullptr || !std::isfinite(T)) return std::nullopt;
    if (T < ends.T[0]) return std::exp(ends.lnEta[0] + ends.slope[0] * (T - ends.T[0]));
    if (T > ends.T[1]) return std::exp(ends.lnEta[1] + ends.slope[1] * (T - ends.T[1]));
    return engineLiquidViscosity(*ends.fluid, T);
}

// R717 from the engine at its saturated densities: viscosity and conductivity of the liquid,
// and of the vapour unless `liquidOnly` (then eta2 and lambda2 are left as they are). False
// where the engine has no saturated state (below its triple point, within half a kelvin of the
// critical point).
bool ammoniaTransport(float t, bool liquidOnly, double* eta1, double* eta2, double* lambda1,
                      double* lambda2) {
    const frimo::fluids::Fluid* fluid = frimo::fluids::fluidByName("R717");
    if (fluid == nullptr) return false;
    const double T = kelvin(t);
    const auto liquid = fluid->bubbleLiquid(T);
    if (!liquid) return false;
    const double e1 = frimo::fluids::viscosity("R717", T, liquid->rho);
    const double l1 = frimo::fluids::thermalConductivity("R717", T, liquid->rho);
    if (!std::isfinite(e1) || !std::isfinite(l1)) return false;
    if (!liquidOnly) {
        const auto vapour = fluid->dewVapour(T);
        if (!vapour) return false;
        const double e2 = frimo::fluids::viscosity("R717", T, vapour->rho);
        const double l2 = frimo::fluids::thermalConductivity("R717", T, vapour->rho);
        if (!std::isfinite(e2) || !std::isfinite(l2)) return false;
        *eta2 = e2;
        *lambda2 = l2;
    }
    *eta1 = e1;
    *lambda1 = l1;
    return true;
}

struct ConductivityForm {
    bool celsius; // x = t in °C instead of T
    double scale; // mW/(m K) forms carry 0.001
    double o[4];
    double l[5];
};

const ConductivityForm* conductivityOf(int code) {
    static constexpr ConductivityForm r12{
        false, 1.0, {0.17827, -0.000366, 0, 0}, {0.000993136, 2.33151e-6, 8.98646e-8, 0, 0}};
    static constexpr ConductivityForm r22{
        false, 1.0, {0.23531, -0.000495, 0, 0}, {-0.007605, 0.000062306, 0, 0, 0}};
    static constexpr ConductivityForm r290{false,
                                           1.0,
                                           {0.317426685603649, -0.00103614315035197, 9.53478120707867e-7, 0},
                                           {0.425523797970974, -0.00772511866521206, 0.0000515416484769086,
                                            -1.47880028480723e-7, 1.55989263351518e-10}};
    static constexpr ConductivityForm r502{
        false, 1.0, {0.181, -0.000391, 0, 0}, {0.0051052, 0.0000560779, 0, 0, 0}};
    static constexpr ConductivityForm r744{
        false,
        0.001,
        {522.218027124381, -2.33442626010809, 0.00541422348421701, -8.69886435383369e-6},
        {1328.08303566135, -24.0078906020408, 0.162473757471909, -0.000485555198469507, 5.42716141015133e-7}};
    static constexpr ConductivityForm r1321{
        false, 1.0, {0.17992, -0.0004673, 0, 0}, {0.0082982, -0.000051971, 1.8413e-7, 0, 0}};
    static constexpr ConductivityForm r507{
        true, 0.001, {75.1151, -0.39986, 0, 0}, {12.791, 0.10017, 0.00068586, 0.000011106, 5.0437e-8}};
    static constexpr ConductivityForm r404a{
        true, 0.001, {76.0095, -0.40237, 0, 0}, {12.709, 0.09932, 0.00062261, 0.000010683, 5.7339e-8}};
    switch (code) {
    case 12:
        return &r12;
    case 22:
        return &r22;
    case 290:
        return &r290;
    case 502:
        return &r502;
    case 744:
        return &r744;
    case 1321:
        return &r1321;
    case 507:
        return &r507;
    case 4041:
        return &r404a;
    default:
        return nullptr;
    }
}

double liquidConductivityForm(const ConductivityForm& f, double x) {
    return (f.o[0] + x * (f.o[1] + x * (f.o[2] + x * f.o[3]))) * f.scale;
}

double vapourConductivityForm(const ConductivityForm& f, double x) {
    return (f.l[0] + x * (f.l[1] + x * (f.l[2] + x * (f.l[3] + x * f.l[4])))) * f.scale;
}

// The forms of R507 and R404A the engine's values replaced, kept where the engine has no
// saturated state: the liquid viscosity an exponential in t, the vapour's the
// corresponding-states form.
double blendLiquidViscosityForm(int code, double tc) {
    if (code == 507)
        return std::exp(-1.76262 - 0.0136 * tc - 6.0177e-6 * tc * tc - 2.2129e-8 * tc * tc * tc) * 0.001;
    return std::exp(-1.73999 - 0.013554 * tc - 4.7589e-6 * tc * tc - 1.0953e-7 * tc * tc * tc) * 0.001;
}

double blendVapourViscosityForm(int code, double T) {
    if (code == 507) {
        const double Ts = 0.0029073148040469825 * T;
        const double xi = blendVapourXi(2859.68344 * 1000.0, 98.86, 3717000.0);
        const double phi = 2.07349 - 6.6294 * Ts + 8.29359 * Ts * Ts - 3.64733 * Ts * Ts * Ts;
        return 0.000001 / (xi * phi * 0.00001);
    }
    const double Ts = 0.002896703551358554 * T;
    const double xi = blendVapourXi(2870.15908 * 1000.0, 97.6, 3722000.0);
    const double phi = 1.4719 - 4.26692 * Ts + 5.19829 * Ts * Ts - 2.29718 * Ts * Ts * Ts;
    return 0.000001 / (xi * phi * 0.00001);
}

// R507 or R404A: each phase from the engine where it has the saturated state, else its form.
void blendTransportSat(int code, float t, bool liquidOnly, double* eta1, double* eta2, double* lambda1,
                       double* lambda2) {
    const double T = kelvin(t);
    const ConductivityForm& f = *conductivityOf(code);
    const auto liquid = blendLiquid(code, T);
    *eta1 = liquid ? liquid->eta : blendLiquidViscosityForm(code, t);
    *lambda1 = liquid ? liquid->lambda : liquidConductivityForm(f, t);
    if (liquidOnly) return;
    const auto vapour = blendVapour(code, T);
    *eta2 = vapour ? vapour->eta : blendVapourViscosityForm(code, T);
    *lambda2 = vapour ? vapour->lambda : vapourConductivityForm(f, t);
}

} // namespace

bool TransportSat(int code, float t, bool liquidOnly, double* eta1, double* eta2, double* lambda1,
                  double* lambda2) {
    code = refrigerant(code);
    switch (code) {
    case 717:
        return ammoniaTransport(t, liquidOnly, eta1, eta2, lambda1, lambda2);
    case 507:
    case 4041:
        blendTransportSat(code, t, liquidOnly, eta1, eta2, lambda1, lambda2);
        return true;
    default: {
        // The old forms cost little: both phases, the vapour's values left out on request.
        double vapourEta = 0, vapourLambda = 0;
        const bool eta = EtaSat(code, t, eta1, liquidOnly ? &vapourEta : eta2);
        const bool lambda = LambdaSat(code, t, lambda1, liquidOnly ? &vapourLambda : lambda2);
        return eta && lambda;
    }
    }
}

bool EtaSatR507(float t, double* eta1, double* eta2) {
    double lambda1 = 0, lambda2 = 0;
    blendTransportSat(507, t, false, eta1, eta2, &lambda1, &lambda2);
    return true;
}

bool EtaSatR744(float t, double* eta1, double* eta2) {
    const double T = kelvin(t);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T, T5 = T4 * T, T6 = T5 * T;
    *eta1 = 0.7711758826406139855 - 14827.4525573523e-6 * T + 113.910588952545e-6 * T2 -
            4.36898710325991e-7 * T3 + 8.36462727740041e-10 * T4 - 6.39472916696948e-13 * T5;
    *eta2 = 0.065129455139831 - 1707.996554348970e-6 * T + 18.5508041569499e-6 * T2 -
            1.0680497106368499e-7 * T3 + 3.43826827503966e-10 * T4 - 5.86852389965453e-13 * T5 +
            4.14965403866797e-16 * T6;
    return true;
}

bool EtaSat(int code, float t, double* eta1, double* eta2) {
    code = refrigerant(code);
    const double T = kelvin(t);
    if (const ViscosityForm* f = viscosityOf(code)) {
        *eta1 = std::exp(f->a0 + f->a1 / T + f->a2 / (T * T)) * f->fLiquid;
        // The cubic fitted the dense vapour near the critical point and turns negative from
        // -76 °C down; the saturated vapour is never thinner than the dilute gas.
        *eta2 = std::max((f->b0 + f->b1 * T + f->b2 * T * T + f->b3 * T * T * T) * 0.001,
                         diluteGasViscosity(340.15, 39.611, 148.93, T));
        return true;
    }
    if (const VapourViscosity* v = chlorinatedMethaneVapourOf(code)) {
        const auto liquid = chlorinatedMethaneLiquid(code, T);
        if (!liquid) return false;
        *eta1 = *liquid;
        *eta2 = (v->b0 + v->b1 * T + v->b2 * T * T + v->b3 * T * T * T) * 0.001;
        // R12's cubic turns negative from -93 °C down, below its range, where the single-property
        // exports still answer: no thinner than the dilute gas.
        if (code == 12) *eta2 = std::max(*eta2, diluteGasViscosity(385.15, 41.333, 120.925, T));
        return true;
    }
    switch (code) {
    case 717: {
        double lambda1 = 0, lambda2 = 0;
        return ammoniaTransport(t, false, eta1, eta2, &lambda1, &lambda2);
    }
    case 502:
        *eta1 = T > 280.0 ? std::exp(6104.13 / T - 763533.0 / (T * T) - 13.586) * 0.001
                          : std::exp(666.021 / T - 3.88835) * 0.001;
        *eta2 = 4.89888e-12 * T * T * T + 0.001 * T * (0.00102897 - 3.80282e-6 * T) - 0.000085173;
        return true;
    case 290: {
        const double T2 = T * T, T3 = T2 * T, T4 = T3 * T, T5 = T4 * T;
        *eta1 = std::exp(25.0732288554474 - 0.345497382961444 * T + 0.00264002900848605 * T2 -
                         0.0000105587526925095 * T3 + 2.12932329034831e-8 * T4 - 1.7224783983469e-11 * T5) *
                0.000001;
        const double Ts = 0.0027037988373665 * T;
        const double xi = blendVapourXi(3074932.9, 44.0945, 4247660.0);
        const double phi = 1.9559585101085 - 10.1522833945361 * Ts + 27.652308117195 * Ts * Ts -
                           40.7145595472189 * std::pow(Ts, 3) + 30.668690825857 * std::pow(Ts, 4) -
                           9.307012760963 * std::pow(Ts, 5);
        *eta2 = 0.000001 / (xi * phi * 0.00001);
        return true;
    }
    case 4041: {
        double lambda1 = 0, lambda2 = 0;
        blendTransportSat(4041, t, false, eta1, eta2, &lambda1, &lambda2);
        return true;
    }
    case 507:
        return EtaSatR507(t, eta1, eta2);
    case 744:
        return EtaSatR744(t, eta1, eta2);
    default:
        return false;
    }
}

bool LambdaSat(int code, float t, double* lambda1, double* lambda2) {
    code = refrigerant(code);
    if (code == 717) {
        double eta1 = 0, eta2 = 0;
        return ammoniaTransport(t, false, &eta1, &eta2, lambda1, lambda2);
    }
    if (code == 507 || code == 4041) {
        double eta1 = 0, eta2 = 0;
        blendTransportSat(code, t, false, &eta1, &eta2, lambda1, lambda2);
        return true;
    }
    const ConductivityForm* f = conductivityOf(code);
    if (f == nullptr) return false;
    const double x = f->celsius ? static_cast<double>(t) : kelvin(t);
    *lambda1 = liquidConductivityForm(*f, x);
    *lambda2 = vapourConductivityForm(*f, x);
    return true;
}

} // namespace fluvap
