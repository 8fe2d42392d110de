// Our RefC32v2 and REFPROP stand-ins, called the way their callers call them: values in the
// callers' units must be the physically right saturated states, and every state they cannot
// give is an error the caller sees, never a number.
#include "FluvapExports.h"
#include "RefC32v2.h"
#include "Refprop.h"
#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>

namespace {

// ---------------------------------------------------------------- RefC32v2

// The six values a saturated-state caller computes from the library at t °C.
struct RefC32Saturation {
    double p, p1, rho1, rho2, dh; // bar, bar, kg/m³, kg/m³, kJ/kg
};

RefC32Saturation refc32Saturation(const char* name, double t) {
    const double T = t + 273.15;
    double p = 0, p1 = 0, hl = 0, hv = 0, vl = 0, vv = 0;
    EXPECT_EQ(S_p_d(name, T, &p), RefC32Ok);
    EXPECT_EQ(S_p_d(name, T + 1, &p1), RefC32Ok);
    EXPECT_EQ(S_h_l(name, T, &hl), RefC32Ok);
    EXPECT_EQ(S_h_v(name, T, p, &hv), RefC32Ok);
    EXPECT_EQ(S_v_l(name, T, &vl), RefC32Ok);
    EXPECT_EQ(S_v_v(name, T, p, &vv), RefC32Ok);
    return {p * 1e-5, p1 * 1e-5, 1 / vl, 1 / vv, (hv - hl) * 1e-3};
}

struct SaturationCase {
    const char* name;
    double t;                 // °C
    double p, rho1, rho2, dh; // bar (dew), kg/m³, kg/m³, kJ/kg
};

// R134a from the published saturation tables of its reference equation (the blends' tables are
// in the engine's own tests). Tolerances: pressure 0.5 %, densities 1 %, enthalpy of
// vaporisation 1 %.
const SaturationCase kSaturation[] = {
    {"R134a", 0, 2.9280, 1294.8, 14.43, 198.6},
    {"R134a", 30, 7.7020, 1187.5, 37.53, 173.1},
};

TEST(RefC32v2, SaturatedStatesInTheCallersUnits) {
    for (const SaturationCase& c : kSaturation) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t) + " °C");
        const RefC32Saturation s = refc32Saturation(c.name, c.t);
        EXPECT_NEAR(s.p, c.p, 0.005 * c.p);
        EXPECT_NEAR(s.rho1, c.rho1, 0.01 * c.rho1);
        EXPECT_NEAR(s.rho2, c.rho2, 0.01 * c.rho2);
        EXPECT_NEAR(s.dh, c.dh, 0.01 * c.dh);
        // The pressure one kelvin up: the slope of the vapour-pressure curve, a few per cent of p.
        EXPECT_GT(s.p1, s.p * 1.02);
        EXPECT_LT(s.p1, s.p * 1.08);
    }
}

TEST(RefC32v2, TheBlendsBoilOverTheirGlide) {
    // Glide at atmospheric pressure (dew minus bubble temperature): R407C about 7 K, R404A
    // under one kelvin, R410A a tenth, R507 an azeotrope.
    struct Case {
        const char* name;
        double low, high;
    } const cases[] = {{"R407C", 6.5, 7.6}, {"R404A", 0.5, 1.0}, {"R410A", 0.0, 0.2}, {"R507", 0.0, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double Tb = 0, pDew = 0;
        ASSERT_EQ(S_t_b(c.name, 101325, &Tb), RefC32Ok);
        // Find the dew temperature at 101325 Pa by bisection on the dew-pressure entry.
        double low = Tb - 1, high = Tb + 10;
        for (int i = 0; i < 60; ++i) {
            const double mid = (low + high) / 2;
            ASSERT_EQ(S_p_d(c.name, mid, &pDew), RefC32Ok);
            (pDew < 101325 ? low : high) = mid;
        }
        EXPECT_GE(low - Tb, c.low);
        EXPECT_LE(low - Tb, c.high);
    }
}

TEST(RefC32v2, PumpLineValuesOfR134a) {
    // The values a pump-circulation caller asks for at -10 °C (liquid at the bubble point).
    const double T = 263.15;
    double p = 0, Tb = 0, cpl = 0, cpv = 0, etal = 0, etav = 0, laml = 0, lamv = 0, M = 0, pc = 0, sigma = 0,
           Tnb = 0;
    ASSERT_EQ(S_p_d("R134a", T, &p), RefC32Ok);
    ASSERT_EQ(S_t_b("R134a", p, &Tb), RefC32Ok);
    EXPECT_NEAR(Tb, T, 1e-6); // a pure fluid has no glide
    ASSERT_EQ(S_cp_l("R134a", Tb, &cpl), RefC32Ok);
    ASSERT_EQ(S_cp("R134a", T, p, &cpv), RefC32Ok);
    ASSERT_EQ(S_visc_l("R134a", Tb, &etal), RefC32Ok);
    ASSERT_EQ(S_visc_v("R134a", T, p, &etav), RefC32Ok);
    ASSERT_EQ(S_lambda_l("R134a", Tb, &laml), RefC32Ok);
    ASSERT_EQ(S_lambda_v("R134a", T, p, &lamv), RefC32Ok);
    ASSERT_EQ(S_molmas("R134a", &M), RefC32Ok);
    ASSERT_EQ(S_pc("R134a", &pc), RefC32Ok);
    ASSERT_EQ(S_sigma_l("R134a", T, &sigma), RefC32Ok);
    ASSERT_EQ(S_t_b("R134a", 101325, &Tnb), RefC32Ok);
    // R134a at -10 °C (ASHRAE tables; transport from the published correlations).
    EXPECT_NEAR(p, 200.6e3, 0.005 * 200.6e3);
    EXPECT_NEAR(cpl, 1306, 0.03 * 1306);
    EXPECT_NEAR(cpv, 854, 0.03 * 854);
    EXPECT_NEAR(etal, 305.5e-6, 0.05 * 305.5e-6);
    EXPECT_NEAR(etav, 10.67e-6, 0.05 * 10.67e-6);
    EXPECT_NEAR(laml, 0.0970, 0.05 * 0.0970);
    EXPECT_NEAR(lamv, 0.01087, 0.05 * 0.01087);
    EXPECT_NEAR(M, 102.03, 0.01);
    EXPECT_NEAR(pc, 4.059e6, 0.005 * 4.059e6);
    EXPECT_NEAR(sigma, 0.01302, 0.05 * 0.01302);
    EXPECT_NEAR(Tnb - 273.15, -26.07, 0.05);
}

TEST(RefC32v2, EveryNameAndEveryEntryAnswers) {
    const char* names[] = {"R23",   "R32",  "R123",  "R125",  "R134a", "R143a",
                           "R152a", "R227", "R404A", "R407C", "R410A", "R507"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        double pc = 0, M = 0;
        ASSERT_EQ(S_pc(name, &pc), RefC32Ok);
        ASSERT_EQ(S_molmas(name, &M), RefC32Ok);
        // A state every fluid has: 15 K below its critical pressure's saturation point would be
        // fluid-specific; -20 °C is inside every range but R23's, which is near its critical point at 26 °C.
        const double T = 253.15;
        double p = 0, values[12];
        ASSERT_EQ(S_p_d(name, T, &p), RefC32Ok);
        EXPECT_GT(p, 0);
        EXPECT_LT(p, pc);
        EXPECT_EQ(S_t_b(name, p, &values[0]), RefC32Ok);
        EXPECT_EQ(S_h_l(name, T, &values[1]), RefC32Ok);
        EXPECT_EQ(S_h_v(name, T, p, &values[2]), RefC32Ok);
        EXPECT_GT(values[2], values[1]);
        EXPECT_EQ(S_v_l(name, T, &values[3]), RefC32Ok);
        EXPECT_EQ(S_v_v(name, T, p, &values[4]), RefC32Ok);
        EXPECT_GT(values[4], values[3]);
        EXPECT_EQ(S_cp_l(name, T, &values[5]), RefC32Ok);
        EXPECT_EQ(S_cp(name, T, p, &values[6]), RefC32Ok);
        EXPECT_EQ(S_visc_l(name, T, &values[7]), RefC32Ok);
        EXPECT_EQ(S_visc_v(name, T, p, &values[8]), RefC32Ok);
        EXPECT_GT(values[7], values[8]);
        EXPECT_EQ(S_lambda_l(name, T, &values[9]), RefC32Ok);
        EXPECT_EQ(S_lambda_v(name, T, p, &values[10]), RefC32Ok);
        EXPECT_GT(values[9], values[10]);
        EXPECT_EQ(S_sigma_l(name, T, &values[11]), RefC32Ok);
        for (double v : values)
            EXPECT_TRUE(std::isfinite(v) && v > 0);
    }
}

TEST(RefC32v2, StatesItCannotGiveAreErrorsAndLeaveTheValue) {
    const double sentinel = -12345;
    struct Case {
        const char* what;
        int status;
        double value;
    } cases[] = {{"unknown name", 0, 0},
                 {"above critical", 0, 0},
                 {"below range", 0, 0},
                 {"not a number", 0, 0},
                 {"vapour in the liquid region", 0, 0},
                 {"no name", 0, 0},
                 {"pressure above critical", 0, 0},
                 {"name of the engine, not of this library", 0, 0},
                 {"blend without an equation of state", 0, 0},
                 {"surface tension beyond the saturated states, short of the critical point", 0, 0}};
    for (Case& c : cases)
        c.value = sentinel;
    cases[0].status = S_p_d("R999", 273.15, &cases[0].value);
    cases[1].status = S_h_l("R134a", 380, &cases[1].value);
    cases[2].status = S_p_d("R134a", 100, &cases[2].value);
    cases[3].status = S_v_l("R134a", std::nan(""), &cases[3].value);
    cases[4].status = S_h_v("R134a", 273.15, 10e5, &cases[4].value);
    cases[5].status = S_pc(nullptr, &cases[5].value);
    cases[6].status = S_t_b("R134a", 50e5, &cases[6].value);
    cases[7].status = S_p_d("R717", 273.15, &cases[7].value);
    cases[8].status = S_p_d("R409A", 273.15, &cases[8].value);
    cases[9].status = S_sigma_l("R134a", 374.0, &cases[9].value); // Tc 374.21 K
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(c.status, RefC32Ok);
        EXPECT_EQ(c.value, sentinel);
    }
    EXPECT_EQ(cases[0].status, RefC32UnknownFluid);
    EXPECT_EQ(cases[1].status, RefC32OutOfRange);
}

// Every entry, not only the saturation pressure, answers an unknown name (the blend no published
// equation describes among them) as such, not as a state out of range, and leaves the value.
TEST(RefC32v2, EveryEntryAnswersAnUnknownNameAsUnknown) {
    const double T = 273.15, p = 1e5;
    const struct Entry {
        const char* what;
        std::function<int(const char* name, double* value)> call;
    } entries[] = {
        {"S_p_d", [&](const char* n, double* v) { return S_p_d(n, T, v); }},
        {"S_t_b", [&](const char* n, double* v) { return S_t_b(n, p, v); }},
        {"S_h_l", [&](const char* n, double* v) { return S_h_l(n, T, v); }},
        {"S_h_v", [&](const char* n, double* v) { return S_h_v(n, T, p, v); }},
        {"S_v_l", [&](const char* n, double* v) { return S_v_l(n, T, v); }},
        {"S_v_v", [&](const char* n, double* v) { return S_v_v(n, T, p, v); }},
        {"S_cp_l", [&](const char* n, double* v) { return S_cp_l(n, T, v); }},
        {"S_cp", [&](const char* n, double* v) { return S_cp(n, T, p, v); }},
        {"S_visc_l", [&](const char* n, double* v) { return S_visc_l(n, T, v); }},
        {"S_visc_v", [&](const char* n, double* v) { return S_visc_v(n, T, p, v); }},
        {"S_lambda_l", [&](const char* n, double* v) { return S_lambda_l(n, T, v); }},
        {"S_lambda_v", [&](const char* n, double* v) { return S_lambda_v(n, T, p, v); }},
        {"S_sigma_l", [&](const char* n, double* v) { return S_sigma_l(n, T, v); }},
        {"S_molmas", [&](const char* n, double* v) { return S_molmas(n, v); }},
        {"S_pc", [&](const char* n, double* v) { return S_pc(n, v); }},
    };
    const double sentinel = -12345;
    for (const char* name : {"R999", "R409A"}) {
        for (const Entry& e : entries) {
            SCOPED_TRACE(std::string(e.what) + "(" + name + ")");
            double value = sentinel;
            EXPECT_EQ(e.call(name, &value), RefC32UnknownFluid);
            EXPECT_EQ(value, sentinel);
        }
    }
}

// Each fluid's range on both sides of each end: the lowest temperature of its equation of state
// (the triple point of the pure fluids; 200 K for the blends' pseudo-pure equations), half a
// kelvin short of its critical temperature for saturated states, and the equation's upper
// temperature for the vapour. The last temperature accepted answers, the first one past it is
// the range error with the value left as it was.
TEST(RefC32v2, EveryFluidsRangeEndsOnBothSides) {
    struct Range {
        const char* name;
        double Tmin, Tc, Tmax; // K, of the published equation of state
    } const ranges[] = {
        {"R23", 118.02, 299.293, 475.0},   {"R32", 136.34, 351.255, 435.0},
        {"R123", 166.0, 456.82, 600.0},    {"R125", 172.52, 339.173, 500.0},
        {"R134a", 169.85, 374.18, 455.0},  {"R143a", 161.34, 345.857, 450.0},
        {"R152a", 154.56, 386.411, 500.0}, {"R227", 146.35, 374.9, 475.0},
        {"R404A", 200.0, 345.27, 450.0},   {"R407C", 200.0, 359.345, 450.0},
        {"R410A", 200.0, 344.494, 450.0},  {"R507", 200.0, 343.765, 450.0},
    };
    const double sentinel = -12345;
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.name);
        const char* name = r.name;
        const double lastSaturated = r.Tc - 0.5;
        struct End {
            const char* what;
            std::function<int(double T, double* value)> entry;
            double inside, outside; // K
        } const ends[] = {
            {"dew pressure", [&](double T, double* v) { return S_p_d(name, T, v); }, r.Tmin, r.Tmin - 0.01},
            {"liquid enthalpy", [&](double T, double* v) { return S_h_l(name, T, v); }, r.Tmin,
             r.Tmin - 0.01},
            {"dew pressure", [&](double T, double* v) { return S_p_d(name, T, v); }, lastSaturated,
             lastSaturated + 0.01},
            {"liquid volume", [&](double T, double* v) { return S_v_l(name, T, v); }, lastSaturated,
             lastSaturated + 0.01},
            {"surface tension", [&](double T, double* v) { return S_sigma_l(name, T, v); }, lastSaturated,
             lastSaturated + 0.01},
            {"vapour enthalpy at 1 bar", [&](double T, double* v) { return S_h_v(name, T, 1e5, v); }, r.Tmax,
             r.Tmax + 0.01},
        };
        for (const End& e : ends) {
            SCOPED_TRACE(std::string(e.what) + " at " + std::to_string(e.inside) + " K");
            double inside = sentinel, outside = sentinel;
            EXPECT_EQ(e.entry(e.inside, &inside), RefC32Ok);
            EXPECT_TRUE(std::isfinite(inside) && inside != sentinel);
            EXPECT_EQ(e.entry(e.outside, &outside), RefC32OutOfRange);
            EXPECT_EQ(outside, sentinel);
        }
        // Half a kelvin short of the critical point the saturation pressure is within a few per
        // cent of the critical pressure.
        double pc = 0, pLast = 0;
        ASSERT_EQ(S_pc(name, &pc), RefC32Ok);
        ASSERT_EQ(S_p_d(name, lastSaturated, &pLast), RefC32Ok);
        EXPECT_GT(pLast, 0.95 * pc);
        EXPECT_LT(pLast, pc);
    }
}

// A vapour at its dew point given as the caller computed it (a hair above, from rounding) is the
// saturated vapour; a pressure a tenth of a per cent above the dew pressure is liquid region,
// where the vapour would only be metastable.
TEST(RefC32v2, VapourEndsAtTheDewPressure) {
    const double T = 273.15;
    double pDew = 0, atDew = -1, roundedUp = -1, above = -1;
    ASSERT_EQ(S_p_d("R134a", T, &pDew), RefC32Ok);
    ASSERT_EQ(S_h_v("R134a", T, pDew, &atDew), RefC32Ok);
    EXPECT_EQ(S_h_v("R134a", T, pDew * (1 + 1e-7), &roundedUp), RefC32Ok);
    EXPECT_NEAR(roundedUp, atDew, 1e-3);
    EXPECT_NEAR(atDew, 398.60e3, 0.05e3); // h'' at 0 °C, IIR reference, published tables
    EXPECT_EQ(S_h_v("R134a", T, pDew * 1.001, &above), RefC32OutOfRange);
    EXPECT_EQ(above, -1);
}

// R152a's saturated liquid from its triple point (-118.6 °C) up: the viscosity of Krauss et al.
// (Int. J. Thermophys. 17, 1996; their Table VI at 280 K and 320 K, 198.1 and 128.3 µPa s) from
// -23.5 °C on, below that the range error while the conductivity still answers (no published
// viscosity model of R152a reaches the cold liquid: theirs climbs away from the measured values
// towards the pole of its free-volume term).
TEST(RefC32v2, R152aLiquidViscosityEndsWhereItsCorrelationEndsAndTheConductivityGoesOn) {
    struct Row {
        double T;        // K
        bool answers;    // the viscosity
        double expected; // Pa s, published (0: none at this temperature)
    };
    const Row rows[] = {{154.6, false, 0},       {173.15, false, 0},     {223.15, false, 0},
                        {243.15, false, 0},      {249.0, false, 0},      {250.5, true, 0},
                        {280.0, true, 198.1e-6}, {320.0, true, 128.3e-6}};
    for (const Row& r : rows) {
        SCOPED_TRACE("T = " + std::to_string(r.T) + " K");
        double eta = -1, lambda = -1;
        const int status = S_visc_l("R152a", r.T, &eta);
        if (!r.answers) {
            EXPECT_EQ(status, RefC32OutOfRange);
            EXPECT_EQ(eta, -1);
        } else {
            ASSERT_EQ(status, RefC32Ok);
            if (r.expected > 0) {
                EXPECT_NEAR(eta / r.expected, 1.0, 0.05) << eta;
            }
        }
        ASSERT_EQ(S_lambda_l("R152a", r.T, &lambda), RefC32Ok);
        EXPECT_GT(lambda, 0.09);
        EXPECT_LT(lambda, 0.20);
    }
}

// ---------------------------------------------------------------- REFPROP

// The saturated state at t as the eighteen result slots of the saturated-state caller (slot
// numbers as the caller's table, slot 18 in °C), following its call sequence.
struct RefpropResult {
    bool ok = false;
    int setupError = 0;
    std::string setupText;
    std::array<double, 19> slot{};
};

RefpropResult refpropSaturation(int n, std::string files, const double* composition, double t) {
    RefpropResult r;
    std::string buffer(10000, '\0'), mix(255, '\0'), ref = "DEF", text(255, '\0');
    buffer.replace(0, files.size(), files);
    mix.replace(0, 14, "fluids\\HMX.BNC");
    text.replace(0, 2, "Ok");
    int nc = n, ierr = 0;
    SETUPdll(&nc, buffer.data(), mix.data(), ref.data(), &ierr, text.data(), 10000, 255, 3, 255);
    if (ierr != 0) {
        r.setupError = ierr;
        r.setupText = text.c_str();
        return r;
    }
    std::array<double, 20> x{};
    for (int i = 0; i < n; ++i)
        x[i] = composition[i];
    double M = 0;
    WMOLdll(x.data(), &M);
    double T = t + 273.15, rholD = 0, Tb = 0, rhovB = 0, u1, u2, u3, u4;
    std::array<double, 20> xl{}, xv{};
    int dew = 2, bubble = 1;
    auto& s = r.slot;
    SATTdll(&T, x.data(), &dew, &s[12], &rholD, &s[14], xl.data(), xv.data(), &ierr, text.data(), 255);
    EXPECT_EQ(ierr, 0) << text.c_str();
    SATPdll(&s[12], x.data(), &bubble, &Tb, &s[13], &rhovB, xl.data(), xv.data(), &ierr, text.data(), 255);
    EXPECT_EQ(ierr, 0) << text.c_str();
    ENTHALdll(&T, &s[13], x.data(), &s[8]);
    ENTHALdll(&T, &s[14], x.data(), &s[9]);
    ENTROdll(&T, &s[13], x.data(), &s[15]);
    ENTROdll(&T, &s[14], x.data(), &s[16]);
    THERMdll(&Tb, &s[13], xl.data(), &s[12], &u1, &s[8], &s[15], &u2, &s[1], &u3, &u4);
    THERMdll(&T, &s[14], xv.data(), &s[12], &u1, &s[9], &s[16], &u2, &s[2], &u3, &u4);
    TRNPRPdll(&Tb, &s[13], xl.data(), &s[6], &s[10], &ierr, text.data(), 255);
    EXPECT_EQ(ierr, 0) << text.c_str();
    TRNPRPdll(&T, &s[14], xv.data(), &s[7], &s[11], &ierr, text.data(), 255);
    EXPECT_EQ(ierr, 0) << text.c_str();
    SURFTdll(&T, &rhovB, xv.data(), &s[17], &ierr, text.data(), 255);
    EXPECT_EQ(ierr, 0) << text.c_str();
    for (int i : {1, 2, 8, 9, 15, 16})
        s[i] /= M;
    s[6] *= 1e-6;
    s[7] *= 1e-6;
    s[12] *= 0.01;
    s[13] *= M;
    s[14] *= M;
    s[3] = s[9] - s[8];
    s[18] = Tb - 273.15;
    r.ok = true;
    return r;
}

const double kPure[] = {1};
const double kR404A[] = {0.357815635315195, 0.603920301198662, 0.0382640634861437};
const char* kR404AFiles = "fluids\\R125.fld|fluids\\R143a.fld|fluids\\R134a.fld|";

TEST(Refprop, SaturatedStateOfR134aAtTheReferencePoint) {
    const RefpropResult r = refpropSaturation(1, "R134a.fld", kPure, 0);
    ASSERT_TRUE(r.ok);
    const auto& s = r.slot;
    // The reference state itself: h' = 200 kJ/kg, s' = 1 kJ/(kg K) at 0 °C.
    EXPECT_NEAR(s[8], 200.0, 0.01);
    EXPECT_NEAR(s[15], 1.0, 1e-4);
    EXPECT_NEAR(s[12], 2.928, 0.005 * 2.928);
    EXPECT_NEAR(s[13], 1294.8, 0.01 * 1294.8);
    EXPECT_NEAR(s[14], 14.43, 0.01 * 14.43);
    EXPECT_NEAR(s[9], 398.6, 0.5);
    EXPECT_NEAR(s[3], 198.6, 0.01 * 198.6);
    EXPECT_NEAR(s[1], 1.341, 0.03 * 1.341);
    EXPECT_NEAR(s[2], 0.897, 0.03 * 0.897);
    EXPECT_NEAR(s[6], 267.0e-6, 0.05 * 267.0e-6);
    EXPECT_NEAR(s[7], 10.9e-6, 0.05 * 10.9e-6);
    EXPECT_NEAR(s[10], 0.0920, 0.05 * 0.0920);
    EXPECT_NEAR(s[11], 0.01155, 0.05 * 0.01155);
    EXPECT_NEAR(s[17], 0.01156, 0.05 * 0.01156);
    EXPECT_NEAR(s[18], 0.0, 1e-6); // dew and bubble coincide
}

TEST(Refprop, SaturatedStateOfAmmonia) {
    // Ammonia (IIR reference state) at 0 °C and -30 °C: published tables.
    struct Case {
        double t, p, rho1, rho2, dh, cp1;
    } const cases[] = {{0, 4.294, 638.6, 3.457, 1262.2, 4.617}, {-30, 1.195, 677.8, 1.038, 1359.7, 4.445}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const RefpropResult r = refpropSaturation(1, "AMMONIA.fld", kPure, c.t);
        ASSERT_TRUE(r.ok);
        const auto& s = r.slot;
        EXPECT_NEAR(s[12], c.p, 0.005 * c.p);
        EXPECT_NEAR(s[13], c.rho1, 0.01 * c.rho1);
        EXPECT_NEAR(s[14], c.rho2, 0.01 * c.rho2);
        EXPECT_NEAR(s[3], c.dh, 0.01 * c.dh);
        EXPECT_NEAR(s[1], c.cp1, 0.03 * c.cp1);
        EXPECT_NEAR(s[18], c.t, 1e-6);
    }
}

TEST(Refprop, R404AAsItsThreeComponents) {
    const RefpropResult r = refpropSaturation(3, kR404AFiles, kR404A, 0);
    ASSERT_TRUE(r.ok);
    const auto& s = r.slot;
    // Slot 18: the bubble temperature at the dew pressure, a few tenths of a kelvin below t.
    EXPECT_LT(s[18], -0.2);
    EXPECT_GT(s[18], -1.0);
    // The blend's own numbers, as the other library gives them.
    const RefC32Saturation c = refc32Saturation("R404A", 0);
    EXPECT_NEAR(s[12], c.p, 1e-9 * c.p);
    EXPECT_NEAR(s[14], c.rho2, 1e-9 * c.rho2);
    EXPECT_NEAR(s[3], c.dh, 0.01 * c.dh); // liquid at the bubble point of the dew pressure
    EXPECT_NEAR(s[8], 200.0, 2.0);
}

TEST(Refprop, SetUpErrorsNameTheProblem) {
    struct Case {
        int n;
        const char* files;
        int error;
        const char* text;
    } const cases[] = {
        {1, "R999.fld", RefpropFluidFileError, "R999"},
        {2, "fluids\\R125.fld|fluids\\R143a.fld|", RefpropFluidFileError, "R125, R143A"},
        {3, "fluids\\R125.fld|fluids\\R143a.fld|", RefpropFluidFileError, "fewer"},
        {3, "fluids\\R125.fld|fluids\\R32.fld|fluids\\R134a.fld|", RefpropFluidFileError, "R32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        const RefpropResult r = refpropSaturation(c.n, c.files, kR404A, 0);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.setupError, c.error);
        EXPECT_NE(r.setupText.find(c.text), std::string::npos) << r.setupText;
    }
}

TEST(Refprop, CallsItCannotAnswerSetAnErrorAndWriteNothing) {
    std::string files = "R134a.fld", mix = "fluids\\HMX.BNC", ref = "DEF", text(255, '\0');
    int nc = 1, ierr = -1;
    SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), int(files.size()),
             int(mix.size()), 3, 255);
    ASSERT_EQ(ierr, 0);
    double x[20] = {1}, p = -1, rl = -1, rv = -1, xl[20], xv[20];
    int dew = 2;
    double T = 380; // above the critical temperature of 374.2 K
    SATTdll(&T, x, &dew, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropAboveCritical);
    EXPECT_EQ(p, -1);
    T = 150;
    SATTdll(&T, x, &dew, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropTemperatureLow);
    int flag = 3;
    T = 273.15;
    SATTdll(&T, x, &flag, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropPhaseFlagError);
    double pHigh = 5000; // kPa, above the critical pressure
    SATPdll(&pHigh, x, &dew, &T, &rl, &rv, xl, xv, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropPressureOutOfRange);
    EXPECT_EQ(rl, -1);

    // A mixture set up, then asked with another composition.
    files = kR404AFiles;
    nc = 3;
    SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), int(files.size()),
             int(mix.size()), 3, 255);
    ASSERT_EQ(ierr, 0);
    double other[20] = {0.5, 0.5, 0};
    T = 273.15;
    SATTdll(&T, other, &dew, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropCompositionError);
    double h = -1, rho = 10;
    ENTHALdll(&T, &rho, other, &h);
    EXPECT_EQ(h, -1);
}

// Sets up one fluid file for the calling thread; the error number.
int refpropSetUp(std::string files, std::string ref = "DEF", int nc = 1, std::string* message = nullptr) {
    std::string mix = "fluids\\HMX.BNC", text(255, '\0');
    int ierr = -1;
    SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), int(files.size()),
             int(mix.size()), int(ref.size()), 255);
    if (message) *message = text.c_str();
    return ierr;
}

// The ends of the saturated range of each fluid file, each on both sides: the triple point (the
// lowest temperature of the equation) answers with its published pressure, a hundredth of a
// kelvin below it is "temperature low"; half a kelvin short of the critical temperature answers,
// a hundredth closer in is "at or above the critical point". SURFTdll shares the limits.
TEST(Refprop, SaturationEndsOnBothSidesOfEachLimit) {
    struct Case {
        const char* file;
        double T;  // K
        int error; // of SATTdll and SURFTdll
        const char* text;
        double p;    // kPa, published (0: not compared)
        double rhol; // kg/m³, published (0: not compared)
        double M;    // g/mol
    } const cases[] = {
        // R134a: triple point 169.85 K, 0.3896 kPa, liquid 1591.1 kg/m³ (Tillner-Roth & Baehr 1994).
        {"R134a.fld", 169.85, 0, "", 0.3896, 1591.1, 102.032},
        {"R134a.fld", 169.84, RefpropTemperatureLow, "lower limit", 0, 0, 102.032},
        // 100 °C: 3.9724 MPa in the published tables of the same equation.
        {"R134a.fld", 373.15, 0, "", 3972.4, 0, 102.032},
        {"R134a.fld", 374.18 - 0.5, 0, "", 0, 0, 102.032},
        {"R134a.fld", 374.18 - 0.49, RefpropAboveCritical, "critical point", 0, 0, 102.032},
        // Ammonia: triple point 195.495 K, 6.091 kPa, liquid 732.9 kg/m³ (Tillner-Roth,
        // Harms-Watzenberg & Baehr 1993).
        {"AMMONIA.fld", 195.495, 0, "", 6.091, 732.9, 17.03026},
        {"AMMONIA.fld", 195.485, RefpropTemperatureLow, "lower limit", 0, 0, 17.03026},
        {"AMMONIA.fld", 405.40 - 0.5, 0, "", 0, 0, 17.03026},
        {"AMMONIA.fld", 405.40 - 0.49, RefpropAboveCritical, "critical point", 0, 0, 17.03026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.T) + " K");
        ASSERT_EQ(refpropSetUp(c.file), 0);
        std::string text(255, '\0');
        double T = c.T, x[20] = {1}, p = -1, rl = -1, rv = -1, xl[20], xv[20], sigma = -1;
        int bubble = 1, ierr = -1;
        SATTdll(&T, x, &bubble, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
        EXPECT_EQ(ierr, c.error);
        const std::string satText = text.c_str();
        ierr = -1;
        SURFTdll(&T, &rl, x, &sigma, &ierr, text.data(), 255);
        EXPECT_EQ(ierr, c.error) << "surface tension";
        if (c.error != 0) {
            EXPECT_NE(satText.find(c.text), std::string::npos) << satText;
            EXPECT_NE(std::string(text.c_str()).find(c.text), std::string::npos) << text.c_str();
            EXPECT_EQ(p, -1);
            EXPECT_EQ(rl, -1);
            EXPECT_EQ(rv, -1);
            EXPECT_EQ(sigma, -1);
            continue;
        }
        EXPECT_GT(rl, rv);
        EXPECT_GT(sigma, 0);
        if (c.p > 0) {
            EXPECT_NEAR(p, c.p, 5e-4 * c.p);
        }
        if (c.rhol > 0) {
            EXPECT_NEAR(rl * c.M, c.rhol, 5e-4 * c.rhol);
        }
    }
}

// A set-up that fails leaves no fluid set up: the entries with an error number say so instead of
// answering for the fluid set up before.
TEST(Refprop, AFailedSetUpLeavesNoFluidSetUp) {
    ASSERT_EQ(refpropSetUp("R134a.fld"), 0);
    ASSERT_EQ(refpropSetUp("R999.fld"), RefpropFluidFileError);
    std::string text(255, '\0');
    double T = 273.15, x[20] = {1}, p = -1, rl = -1, rv = -1, xl[20], xv[20], eta = -1, tcx = -1, sigma = -1,
           rho = 15;
    int bubble = 1, ierr = -1;
    SATTdll(&T, x, &bubble, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropNotSetUp);
    EXPECT_NE(std::string(text.c_str()).find("SETUPdll"), std::string::npos) << text.c_str();
    EXPECT_EQ(p, -1);
    ierr = -1;
    TRNPRPdll(&T, &rho, x, &eta, &tcx, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropNotSetUp);
    EXPECT_EQ(eta, -1);
    ierr = -1;
    SURFTdll(&T, &rho, x, &sigma, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, RefpropNotSetUp);
    EXPECT_EQ(sigma, -1);
    double h = -1, M = -1;
    ENTHALdll(&T, &rho, x, &h);
    WMOLdll(x, &M);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(M, -1);
}

// The reference states and component counts SETUPdll takes, and the ones it refuses by name.
TEST(Refprop, SetUpTakesOnlyTheIirReferenceStateAndOneToTwentyFiles) {
    struct Case {
        const char* files;
        const char* ref;
        int nc;
        int error;
        const char* text;
    } const cases[] = {
        {"R134a.fld", "DEF", 1, 0, ""},
        {"R134a.fld", "IIR", 1, 0, ""},
        {"R134a.fld", "NBP", 1, RefpropFluidFileError, "reference state not available: NBP"},
        {"R134a.fld", "ASH", 1, RefpropFluidFileError, "reference state not available: ASH"},
        {"R134a.fld", "DEF", 0, RefpropFluidFileError, "no fluid files"},
        {"R134a.fld", "DEF", -1, RefpropFluidFileError, "no fluid files"},
        {"R125.fld|R143a.fld|R134a.fld|R125.fld|R143a.fld|R134a.fld|R125.fld|R143a.fld|R134a.fld|R125.fld|"
         "R143a.fld|R134a.fld|R125.fld|R143a.fld|R134a.fld|R125.fld|R143a.fld|R134a.fld|R125.fld|R143a.fld|"
         "R134a.fld|",
         "DEF", 21, RefpropFluidFileError, "no fluid files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " with " + std::to_string(c.nc) + " files");
        std::string message;
        EXPECT_EQ(refpropSetUp(c.files, c.ref, c.nc, &message), c.error);
        if (c.error != 0) {
            EXPECT_NE(message.find(c.text), std::string::npos) << message;
        }
    }
    // Both names of the reference state give its values: h' = 200 kJ/kg at 0 °C.
    for (const char* ref : {"DEF", "IIR"}) {
        ASSERT_EQ(refpropSetUp("R134a.fld", ref), 0);
        std::string text(255, '\0');
        double T = 273.15, x[20] = {1}, p = 0, rl = 0, rv = 0, xl[20], xv[20], h = 0;
        int bubble = 1, ierr = -1;
        SATTdll(&T, x, &bubble, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
        ASSERT_EQ(ierr, 0);
        ENTHALdll(&T, &rl, x, &h);
        EXPECT_NEAR(h / 102.032, 200.0, 1e-3) << ref;
    }
}

// The composition of R404A as the caller hands it back (rounded in its last digits) is R404A;
// one that differs in the fourth decimal is another mixture.
TEST(Refprop, R404AIsKnownByItsCompositionWithinRounding) {
    std::string text(255, '\0');
    ASSERT_EQ(refpropSetUp(kR404AFiles, "DEF", 3), 0);
    struct Case {
        double shift; // of the first two mole fractions, in opposite directions
        int error;
    } const cases[] = {
        {0, 0}, {5e-5, 0}, {-9e-5, 0}, {2e-4, RefpropCompositionError}, {-2e-4, RefpropCompositionError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        double x[20] = {kR404A[0] + c.shift, kR404A[1] - c.shift, kR404A[2]};
        double T = 273.15, p = -1, rl = -1, rv = -1, xl[20], xv[20], M = -1;
        int dew = 2, ierr = -1;
        SATTdll(&T, x, &dew, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
        EXPECT_EQ(ierr, c.error);
        WMOLdll(x, &M);
        if (c.error == 0) {
            EXPECT_NEAR(M, 97.60, 0.01); // R404A's molar mass
            EXPECT_GT(p, 0);
        } else {
            EXPECT_EQ(M, -1);
            EXPECT_EQ(p, -1);
        }
    }
}

// R152a's viscosity correlation stops at the liquid of -23.5 °C; the conductivity holds to the
// triple point. A refused viscosity names itself and still hands over the conductivity, which
// used to be withheld with it.
TEST(Refprop, ARefusedViscosityStillGivesTheConductivity) {
    std::string files = "R152a.fld", mix = "fluids\\HMX.BNC", ref = "DEF", text(255, '\0');
    int nc = 1, ierr = -1;
    SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), int(files.size()),
             int(mix.size()), 3, 255);
    ASSERT_EQ(ierr, 0);
    double x[20] = {1}, p = 0, rl = 0, rv = 0, xl[20], xv[20];
    int bubble = 1;
    const auto liquidTransport = [&](double T, double& eta, double& tcx) {
        SATTdll(&T, x, &bubble, &p, &rl, &rv, xl, xv, &ierr, text.data(), 255);
        EXPECT_EQ(ierr, 0) << T;
        TRNPRPdll(&T, &rl, x, &eta, &tcx, &ierr, text.data(), 255);
        return ierr;
    };
    double eta = -1, tcx = -1;
    ASSERT_EQ(liquidTransport(253.15, eta, tcx), 0);
    const double warmer = tcx;
    eta = -1;
    tcx = -1;
    EXPECT_EQ(liquidTransport(243.15, eta, tcx), RefpropNoResult);
    EXPECT_NE(text.find("viscosity"), std::string::npos) << text;
    EXPECT_EQ(eta, -1);
    EXPECT_GT(tcx, warmer); // the liquid conducts better as it cools
    EXPECT_LT(tcx, 1.1 * warmer);
    // So down to the triple point: past -55 °C the viscosity correlation has no value at all,
    // and the conductivity used to go with it.
    for (double T : {213.15, 183.15, 154.6}) {
        const double above = tcx;
        eta = tcx = -1;
        EXPECT_EQ(liquidTransport(T, eta, tcx), RefpropNoResult) << T;
        EXPECT_EQ(eta, -1) << T;
        EXPECT_GT(tcx, above) << T;
    }
}

TEST(Refprop, EachThreadHasItsOwnSetUp) {
    // Rating passes run in parallel; a set-up in one thread must not change another's fluid.
    std::string files = "R134a.fld", mix = "x", ref = "DEF", text(255, '\0');
    int nc = 1, ierr = -1;
    SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), int(files.size()), 1, 3, 255);
    std::thread other([] {
        std::string f = "AMMONIA.fld", m = "x", r = "DEF", t(255, '\0');
        int n = 1, e = -1;
        SETUPdll(&n, f.data(), m.data(), r.data(), &e, t.data(), int(f.size()), 1, 3, 255);
    });
    other.join();
    double x[20] = {1}, M = 0;
    WMOLdll(x, &M);
    EXPECT_NEAR(M, 102.03, 0.01);
}

// THERMdll at one state of the set-up fluid, in its molar units.
struct ThermState {
    double p = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0, hjt = 0;
};

ThermState therm(double T, double rho) {
    double x[20] = {1};
    ThermState st;
    THERMdll(&T, &rho, x, &st.p, &st.e, &st.h, &st.s, &st.cv, &st.cp, &st.w, &st.hjt);
    return st;
}

void setUpR134a() {
    std::string files = "R134a.fld", mix = "fluids\\HMX.BNC", ref = "DEF", text(255, '\0');
    int nc = 1, ierr = -1;
    SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), int(files.size()),
             int(mix.size()), 3, 255);
    ASSERT_EQ(ierr, 0) << text.c_str();
}

/// Saturated liquid (phase 1) or vapour (phase 2) density of the set-up fluid at T, mol/dm³.
double saturatedDensity(double T, int phase) {
    double x[20] = {1}, xl[20], xv[20], p = 0, rhol = 0, rhov = 0;
    int kph = 1, ierr = -1;
    std::string text(255, '\0');
    SATTdll(&T, x, &kph, &p, &rhol, &rhov, xl, xv, &ierr, text.data(), 255);
    EXPECT_EQ(ierr, 0) << text.c_str();
    return phase == 1 ? rhol : rhov;
}

TEST(Refprop, ThermOfR134aAtZeroAgreesWithItsDefinitions) {
    // R134a at 0 °C, saturated liquid and vapour. Internal energy, cv, speed of sound and the
    // Joule-Thomson coefficient worked out independently from p(T, ρ) and h(T, ρ) by central
    // differences: u = h - p/ρ; cv = (∂u/∂T)ρ; w² = [(∂p/∂ρ)T + T (∂p/∂T)ρ² / (ρ² cv)] / M;
    // μ = (∂T/∂p)h = hρ / (pT hρ - pρ hT).
    setUpR134a();
    const double M = 102.032e-3; // kg/mol
    const double T = 273.15;
    for (const int phase : {1, 2}) {
        SCOPED_TRACE(phase == 1 ? "liquid" : "vapour");
        const double rho = saturatedDensity(T, phase);
        const ThermState st = therm(T, rho);
        const double dT = 1e-3, dRho = rho * 1e-5;
        const auto u = [](double t, double r) {
            const ThermState s = therm(t, r);
            return s.h - s.p / r;
        };
        const double pT = (therm(T + dT, rho).p - therm(T - dT, rho).p) / (2 * dT);
        const double pRho = (therm(T, rho + dRho).p - therm(T, rho - dRho).p) / (2 * dRho);
        const double hT = (therm(T + dT, rho).h - therm(T - dT, rho).h) / (2 * dT);
        const double hRho = (therm(T, rho + dRho).h - therm(T, rho - dRho).h) / (2 * dRho);
        const double cv = (u(T + dT, rho) - u(T - dT, rho)) / (2 * dT);
        const double w = std::sqrt((pRho + T * pT * pT / (rho * rho * cv)) / M); // kPa dm³ = J
        const double jt = hRho / (pT * hRho - pRho * hT);
        EXPECT_NEAR(st.e, st.h - st.p / rho, 1e-9 * std::fabs(st.h));
        EXPECT_LT(st.cv, st.cp);
        EXPECT_NEAR(st.cv, cv, 1e-4 * cv);
        EXPECT_NEAR(st.w, w, 1e-4 * w);
        EXPECT_NEAR(st.hjt, jt, 1e-3 * std::fabs(jt));
    }
}

TEST(Refprop, ThermOfR134aAgreesWithTheReferenceTables) {
    // Saturated states of Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657,
    // Table 8: cv and cp in kJ/(kg K), w in m/s; 0.1 %, the tables' last digit and more.
    struct Case {
        double T;
        int phase;
        double cv, cp, w;
    } const cases[] = {
        {250, 1, 0.8515, 1.2865, 728.39},
        {250, 2, 0.6962, 0.8044, 145.98},
        {300, 1, 0.9144, 1.4324, 497.89},
        {300, 2, 0.8426, 1.0438, 143.88},
    };
    setUpR134a();
    const double M = 102.032; // g/mol
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << (c.phase == 1 ? "liquid" : "vapour"));
        const ThermState st = therm(c.T, saturatedDensity(c.T, c.phase));
        EXPECT_NEAR(st.cv / M, c.cv, 0.001 * c.cv);
        EXPECT_NEAR(st.cp / M, c.cp, 0.001 * c.cp);
        EXPECT_NEAR(st.w, c.w, 0.001 * c.w);
    }
}

// ---------------------------------------------------------------- every fluid of every library

// From -50 °C up to 5 K below the critical temperature in steps of 3 K the saturated liquid
// behaves as every liquid does: its pressure rises, its density and viscosity fall, its specific
// heat rises. A library may refuse part of that range (then the warning of its routine), but a
// refusal is the end of its range: no answer again further up, nor a hole in the middle.
struct SweepPoint {
    bool answered = false;
    double p = 0, rho1 = 0, eta1 = 0, cp1 = 0; // cp1 < 0: not given by this call
};

void expectSoundSweep(const std::string& what, double Tc, const std::function<SweepPoint(double T)>& at) {
    SCOPED_TRACE(what);
    bool answered = false, refused = false;
    SweepPoint before;
    double Tbefore = 0;
    for (double T = 223.15; T <= Tc - 5.0 + 1e-9; T += 3.0) {
        const SweepPoint s = at(T);
        const std::string where =
            std::to_string(T - 273.15) + " °C after " + std::to_string(Tbefore - 273.15);
        if (!s.answered) {
            refused = refused || answered;
            continue;
        }
        EXPECT_FALSE(refused) << "answers again at " << where << " after refusing below";
        EXPECT_TRUE(std::isfinite(s.p) && std::isfinite(s.rho1) && std::isfinite(s.eta1) &&
                    std::isfinite(s.cp1))
            << where;
        if (answered) {
            EXPECT_GT(s.p, before.p) << "pressure at " << where;
            EXPECT_LT(s.rho1, before.rho1) << "liquid density at " << where;
            EXPECT_LT(s.eta1, before.eta1) << "liquid viscosity at " << where;
            // ... and smoothly: a liquid's viscosity falls by a few per cent a kelvin, never by a
            // fifth in three (a correlation running into its pole does).
            EXPECT_LT(before.eta1 / s.eta1, 1.25) << "liquid viscosity at " << where;
            if (s.cp1 >= 0) {
                EXPECT_GT(s.cp1, before.cp1) << "liquid specific heat at " << where;
            }
        }
        answered = true;
        before = s;
        Tbefore = T;
    }
}

using FluvapAtT = bool (*)(int32_t, float, double*, double*, double*, double*, double*, double*, double*,
                           double*, double*, double*, double*, double*, double*, double*, double*, double*,
                           double*, float*);

std::function<SweepPoint(double)> fluvapFamily(FluvapAtT fn, int32_t code) {
    return [fn, code](double T) {
        double v[17];
        float tR = 0;
        SweepPoint s;
        s.answered = fn(code, static_cast<float>(T - 273.15), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                        &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &tR);
        s.p = v[11];
        s.rho1 = v[12];
        s.eta1 = v[5];
        s.cp1 = v[0];
        return s;
    };
}

std::function<SweepPoint(double)> fluvapPump(int32_t code) {
    return [code](double T) {
        double p = 0, p1 = 0, rho1 = 0, rho2 = 0, dh = 0, lambda1 = 0, eta1 = 0;
        int32_t status = 0;
        SweepPoint s;
        s.answered = PumpCirculation(code, &p, &p1, static_cast<float>(T - 273.15), &rho1, &rho2, &dh,
                                     &lambda1, &eta1, &status);
        s.p = p;
        s.rho1 = rho1;
        s.eta1 = eta1;
        s.cp1 = -1;
        return s;
    };
}

// Critical temperatures (K) of the fluids whose library gives none.
struct NamedFluid {
    const char* name;
    double Tc;
};
constexpr NamedFluid kRefC32Fluids[] = {
    {"R23", 299.29},   {"R32", 351.26},   {"R123", 456.83}, {"R125", 339.17},  {"R134a", 374.21},
    {"R143a", 345.86}, {"R152a", 386.41}, {"R227", 374.9},  {"R404A", 345.27}, {"R407C", 359.35},
    {"R410A", 344.49}, {"R507", 343.77},  {"R409A", 380.0},
};

TEST(EveryLibrary, FluvapLiquidsBehaveOverTheirRange) {
    WarningCapture capture;
    struct Family {
        const char* name;
        FluvapAtT fn;
        std::initializer_list<int32_t> codes;
    } const families[] = {
        {"WS_t1", &WS_t1, {12, 22, 290, 502, 717, 744, 1321, 507, 4041}},
        {"WSA_t1", &WSA_t1, {12, 22, 290, 502, 717, 744, 1321, 134, 507, 4041}},
        {"WSA_t2", &WSA_t2, {12, 22, 290, 502, 717, 744, 1321, 134, 507, 4041}},
    };
    auto criticalOf = [](int32_t code) {
        double M, pc, R, rhoc, Tc = 0, tb, Ttr, vc;
        if (Critical(code, &M, &pc, &R, &rhoc, &Tc, &tb, &Ttr, &vc)) return Tc;
        return code == 134 ? 374.21 : code == 507 ? 343.77 : 345.27;
    };
    for (const Family& f : families)
        for (int32_t code : f.codes)
            expectSoundSweep(std::string(f.name) + " " + std::to_string(code), criticalOf(code),
                             fluvapFamily(f.fn, code));
    for (int32_t code : {22, 502, 717, 744, 507, 4041})
        expectSoundSweep("PumpCirculation " + std::to_string(code), criticalOf(code), fluvapPump(code));
}

TEST(EveryLibrary, RefC32LiquidsBehaveOverTheirRange) {
    for (const NamedFluid& f : kRefC32Fluids) {
        expectSoundSweep(std::string("RefC32v2 ") + f.name, f.Tc, [&f](double T) {
            SweepPoint s;
            double p = 0, v = 0, eta = 0, cp = 0;
            s.answered = S_p_d(f.name, T, &p) == RefC32Ok && S_v_l(f.name, T, &v) == RefC32Ok &&
                         S_visc_l(f.name, T, &eta) == RefC32Ok && S_cp_l(f.name, T, &cp) == RefC32Ok;
            s.p = p;
            s.rho1 = 1 / v;
            s.eta1 = eta;
            s.cp1 = cp;
            return s;
        });
    }
}

TEST(EveryLibrary, RefpropLiquidsBehaveOverTheirRange) {
    struct Case {
        const char* files;
        int n;
        const double* x;
        double Tc;
    } const cases[] = {
        {"R134a.fld", 1, kPure, 374.21}, {"AMMONIA.fld", 1, kPure, 405.40}, {kR404AFiles, 3, kR404A, 345.27}};
    for (const Case& c : cases) {
        std::string files(10000, '\0'), mix(255, '\0'), ref = "DEF", text(255, '\0');
        files.replace(0, std::string(c.files).size(), c.files);
        mix.replace(0, 14, "fluids\\HMX.BNC");
        int nc = c.n, ierr = 0;
        SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), 10000, 255, 3, 255);
        ASSERT_EQ(ierr, 0) << c.files;
        std::array<double, 20> x{};
        for (int i = 0; i < c.n; ++i)
            x[i] = c.x[i];
        double M = 0;
        WMOLdll(x.data(), &M);
        expectSoundSweep(std::string("Refprop ") + c.files, c.Tc, [&](double T) {
            SweepPoint s;
            std::array<double, 20> xl{}, xv{};
            double p = 0, rhoL = 0, rhoV = 0, Tb = 0, rho1 = 0, rhoVb = 0, eta = 0, lambda = 0;
            double pl = 0, e = 0, h = 0, en = 0, cv = 0, cp = 0, w = 0, hjt = 0;
            int dew = 2, bubble = 1, error = 0;
            SATTdll(&T, x.data(), &dew, &p, &rhoL, &rhoV, xl.data(), xv.data(), &error, text.data(), 255);
            if (error != 0) return s;
            SATPdll(&p, x.data(), &bubble, &Tb, &rho1, &rhoVb, xl.data(), xv.data(), &error, text.data(),
                    255);
            if (error != 0) return s;
            THERMdll(&Tb, &rho1, xl.data(), &pl, &e, &h, &en, &cv, &cp, &w, &hjt);
            TRNPRPdll(&Tb, &rho1, xl.data(), &eta, &lambda, &error, text.data(), 255);
            if (error != 0) return s;
            s.answered = true;
            s.p = p;
            s.rho1 = rho1 * M;
            s.eta1 = eta;
            s.cp1 = cp / M;
            return s;
        });
    }
}

// Wherever a call succeeds, surface tension, viscosities and specific heats are positive. R22's
// surface tension used to turn negative from 86.5 °C, R13B1's from 61 °C and its vapour
// viscosity from -76 °C down to -103 °C, all with success.
TEST(EveryLibrary, SurfaceTensionViscosityAndSpecificHeatArePositiveWhereverACallSucceeds) {
    WarningCapture capture;
    const FluvapAtT families[] = {&WS_t1, &WSA_t1, &WSA_t2};
    for (FluvapAtT fn : families) {
        for (int32_t code : {12, 22, 290, 502, 717, 744, 1321, 134, 507, 4041}) {
            for (float t = -120.0f; t <= 140.0f; t += 0.5f) {
                double v[17];
                float tR = 0;
                if (!fn(code, t, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10],
                        &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &tR))
                    continue;
                const std::string where = std::to_string(code) + " at " + std::to_string(t) + " °C";
                EXPECT_GT(v[0], 0.0) << "Cp1 of " << where;
                EXPECT_GT(v[1], 0.0) << "Cp2 of " << where;
                EXPECT_GT(v[5], 0.0) << "Eta1 of " << where;
                EXPECT_GT(v[6], 0.0) << "Eta2 of " << where;
                EXPECT_GT(v[9], 0.0) << "Lambda1 of " << where;
                EXPECT_GT(v[10], 0.0) << "Lambda2 of " << where;
                EXPECT_GT(v[16], 0.0) << "Sigma of " << where;
            }
        }
    }
    // The single-property exports answer 0 for no value, never a negative one.
    for (int32_t code : {12, 22, 290, 502, 717, 744, 1321}) {
        for (float t = -120.0f; t <= 140.0f; t += 0.5f) {
            const std::string where = std::to_string(code) + " at " + std::to_string(t) + " °C";
            EXPECT_GE(WSt1_Sigma(code, t), 0.0) << where;
            EXPECT_GE(WSt1_Eta1(code, t), 0.0) << where;
            EXPECT_GE(WSt1_Eta2(code, t), 0.0) << where;
            EXPECT_GE(WSt1_Cp1(code, t), 0.0) << where;
            EXPECT_GE(WSt1_Cp2(code, t), 0.0) << where;
        }
    }
    for (const NamedFluid& f : kRefC32Fluids) {
        for (double T = 100; T <= 460; T += 1) {
            const std::string where = std::string(f.name) + " at " + std::to_string(T) + " K";
            double p = 0, value = 0;
            if (S_p_d(f.name, T, &p) != RefC32Ok) continue;
            if (S_sigma_l(f.name, T, &value) == RefC32Ok) {
                EXPECT_GT(value, 0.0) << "sigma of " << where;
            }
            if (S_visc_l(f.name, T, &value) == RefC32Ok) {
                EXPECT_GT(value, 0.0) << "liquid eta of " << where;
            }
            if (S_visc_v(f.name, T, p, &value) == RefC32Ok) {
                EXPECT_GT(value, 0.0) << "vapour eta of " << where;
            }
            if (S_cp_l(f.name, T, &value) == RefC32Ok) {
                EXPECT_GT(value, 0.0) << "liquid cp of " << where;
            }
            if (S_cp(f.name, T, p, &value) == RefC32Ok) {
                EXPECT_GT(value, 0.0) << "vapour cp of " << where;
            }
        }
    }
}

} // namespace
