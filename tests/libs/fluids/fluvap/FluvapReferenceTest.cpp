// Fluvap's saturated states against published reference values, each with its tolerance.
//
// Sources:
//  R744  R. Span, W. Wagner, J. Phys. Chem. Ref. Data 25, 1509 (1996), saturation table (as the
//        NIST Chemistry WebBook gives it); transport: A. Laesecke, C. D. Muzny, J. Phys. Chem.
//        Ref. Data 46, 013107 (2017), viscosity; M. L. Huber et al., J. Phys. Chem. Ref. Data 45,
//        013102 (2016), conductivity; surface tension: A. Mulero et al., J. Phys. Chem. Ref.
//        Data 41, 043105 (2012) — evaluated at the saturated densities of Span & Wagner.
//  R290  E. W. Lemmon, M. O. McLinden, W. Wagner, J. Chem. Eng. Data 54, 3141 (2009) (as the
//        WebBook gives it); transport: Vogel et al., J. Phys. Chem. Ref. Data 27, 947 (1998);
//        Marsh, Perkins, Ramires, J. Chem. Eng. Data 47, 932 (2002); Mulero et al. (2012).
//  R717  saturation: the published tables of the reference equation of Tillner-Roth, Harms-Watzenberg
//        and Baehr (1993) as in the property engine's own tests; transport: A. Fenghour et al.,
//        J. Phys. Chem. Ref. Data 24, 1649 (1995); R. Tufeu et al., Ber. Bunsenges. Phys. Chem.
//        88, 422 (1984).
//  R507, R404A  transport: the correlations of Geller et al. for R507A and R404A (viscosity,
//        Purdue 2000; conductivity, Int. J. Thermophys. 22, 1035 (2001)) at the saturated
//        densities of their equations of state, as a reference evaluation of them tabulates them. Surface
//        tension of R12, R22 and R717: Mulero et al. (2012) at the temperature.
//  R22   M. J. Moran, H. N. Shapiro, Fundamentals of Engineering Thermodynamics, Table A-7
//        (saturated R22, temperature table).
//  R12   Moran & Shapiro, the same table of R12.
//  R12, R22 liquid viscosity: the PPDS equation of the VDI Heat Atlas, 2nd ed. (2010), D3.1,
//        a fit of its own to measured values and independent of the corresponding-states model
//        of Klein, McLinden & Laesecke (1997) Fluvap follows. For R12 the two agree within 5 %
//        (the fit lies 2 to 4 % below). For R22 the fit lies 8 to 15 % below the corresponding-
//        states values, from 40 °C down to -40 °C: those rows carry the tolerance that spread
//        needs; the older exponential forms (38 % above the fit at 40 °C) miss it all the same.
// Tolerances: pressure 0.5 %, densities 1 %, enthalpy of vaporisation 1 %, liquid specific heat
// 2 % (5 % for the difference quotient of the old correlations of R12, R22 and R717), transport
// and surface tension 5 %, R22's liquid viscosity as named on its rows.
#include "FluvapExports.h"
#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

enum class Q { p, Rho1, Rho2, DH, Cp1, Eta1, Eta2, Lambda1, Lambda2, Sigma };

const char* nameOf(Q q) {
    switch (q) {
    case Q::p:
        return "p";
    case Q::Rho1:
        return "Rho1";
    case Q::Rho2:
        return "Rho2";
    case Q::DH:
        return "DH";
    case Q::Cp1:
        return "Cp1";
    case Q::Eta1:
        return "Eta1";
    case Q::Eta2:
        return "Eta2";
    case Q::Lambda1:
        return "Lambda1";
    case Q::Lambda2:
        return "Lambda2";
    case Q::Sigma:
        return "Sigma";
    }
    return "";
}

struct Saturated {
    double Cp1 = NAN, Cp2 = NAN, DH = NAN, E1 = NAN, E2 = NAN, Eta1 = NAN, Eta2 = NAN, H1 = NAN, H2 = NAN,
           Lambda1 = NAN, Lambda2 = NAN, p = NAN, Rho1 = NAN, Rho2 = NAN, S1 = NAN, S2 = NAN, Sigma = NAN;
    float tR = NAN;

    double operator[](Q q) const {
        switch (q) {
        case Q::p:
            return p;
        case Q::Rho1:
            return Rho1;
        case Q::Rho2:
            return Rho2;
        case Q::DH:
            return DH;
        case Q::Cp1:
            return Cp1;
        case Q::Eta1:
            return Eta1;
        case Q::Eta2:
            return Eta2;
        case Q::Lambda1:
            return Lambda1;
        case Q::Lambda2:
            return Lambda2;
        case Q::Sigma:
            return Sigma;
        }
        return NAN;
    }
};

bool saturated(int32_t code, float t, Saturated& s) {
    return WS_t1(code, t, &s.Cp1, &s.Cp2, &s.DH, &s.E1, &s.E2, &s.Eta1, &s.Eta2, &s.H1, &s.H2, &s.Lambda1,
                 &s.Lambda2, &s.p, &s.Rho1, &s.Rho2, &s.S1, &s.S2, &s.Sigma, &s.tR);
}

struct Reference {
    int32_t code;
    float t;
    Q q;
    double value;    // bar, kg/m³, kJ/kg, kJ/(kg K), Pa s, W/(m K), N/m
    double relative; // tolerance
};

constexpr double kP = 0.005, kRho = 0.01, kDH = 0.01, kCp = 0.02, kCpOld = 0.05, kTransport = 0.05;
// R22 liquid viscosity against the VDI fit: the corresponding-states values lie 9 % (40 °C),
// 12 % (0 °C) and 17 % (-40 °C) above it.
constexpr double kEtaR22Warm = 0.10, kEtaR22Zero = 0.13, kEtaR22Cold = 0.18;

const Reference kReferences[] = {
    // R744, Span & Wagner (1996)
    {744, -50, Q::p, 6.8234, kP},
    {744, -50, Q::Rho1, 1154.6, kRho},
    {744, -50, Q::Rho2, 17.925, kRho},
    {744, -50, Q::DH, 339.73, kDH},
    {744, -50, Q::Cp1, 1.9712, kCp},
    {744, -20, Q::p, 19.696, kP},
    {744, -20, Q::Rho1, 1031.7, kRho},
    {744, -20, Q::Rho2, 51.700, kRho},
    {744, -20, Q::DH, 282.44, kDH},
    {744, -20, Q::Cp1, 2.1653, kCp},
    {744, 0, Q::p, 34.851, kP},
    {744, 0, Q::Rho1, 927.43, kRho},
    {744, 0, Q::Rho2, 97.647, kRho},
    {744, 0, Q::DH, 230.89, kDH},
    {744, 0, Q::Cp1, 2.5423, kCp},
    {744, 20, Q::p, 57.291, kP},
    {744, 20, Q::Rho1, 773.39, kRho},
    {744, 20, Q::Rho2, 194.20, kRho},
    {744, 20, Q::DH, 152.00, kDH},
    {744, -50, Q::Eta1, 227.1e-6, kTransport},
    {744, -50, Q::Eta2, 11.22e-6, kTransport},
    {744, -50, Q::Lambda1, 0.1690, kTransport},
    {744, -50, Q::Lambda2, 0.01172, kTransport},
    {744, -50, Q::Sigma, 0.01496, kTransport},
    {744, 0, Q::Eta1, 100.4e-6, kTransport},
    {744, 0, Q::Eta2, 14.56e-6, kTransport},
    {744, 0, Q::Lambda1, 0.1091, kTransport},
    {744, 0, Q::Lambda2, 0.02040, kTransport},
    {744, 0, Q::Sigma, 0.004480, kTransport},
    {744, 20, Q::Eta1, 66.77e-6, kTransport},
    {744, 20, Q::Lambda2, 0.03533, kTransport},
    // R290, Lemmon, McLinden & Wagner (2009)
    {290, -40, Q::p, 1.1112, kP},
    {290, -40, Q::Rho1, 578.43, kRho},
    {290, -40, Q::Rho2, 2.6326, kRho},
    {290, -40, Q::DH, 423.36, kDH},
    {290, -40, Q::Cp1, 2.2558, kCp},
    {290, 0, Q::p, 4.7446, kP},
    {290, 0, Q::Rho1, 528.59, kRho},
    {290, 0, Q::Rho2, 10.351, kRho},
    {290, 0, Q::DH, 374.87, kDH},
    {290, 0, Q::Cp1, 2.4932, kCp},
    {290, 40, Q::p, 13.694, kP},
    {290, 40, Q::Rho1, 467.46, kRho},
    {290, 40, Q::Rho2, 30.165, kRho},
    {290, 40, Q::DH, 307.07, kDH},
    {290, 40, Q::Cp1, 2.9127, kCp},
    {290, -50, Q::Cp1, 2.2115, kCp},
    {290, -40, Q::Eta1, 192.5e-6, kTransport},
    {290, -40, Q::Eta2, 6.363e-6, kTransport},
    {290, -40, Q::Lambda1, 0.1282, kTransport},
    {290, -40, Q::Lambda2, 0.01176, kTransport},
    {290, -40, Q::Sigma, 0.015388, kTransport},
    {290, 0, Q::Eta1, 125.6e-6, kTransport},
    {290, 0, Q::Eta2, 7.448e-6, kTransport},
    {290, 0, Q::Lambda2, 0.01574, kTransport},
    {290, 0, Q::Sigma, 0.010132, kTransport},
    {290, 40, Q::Eta1, 82.83e-6, kTransport},
    {290, 40, Q::Eta2, 8.892e-6, kTransport},
    {290, 40, Q::Lambda2, 0.02143, kTransport},
    {290, 40, Q::Sigma, 0.005256, kTransport},
    // R717
    {717, -40, Q::p, 0.7169, kP},
    {717, -40, Q::Rho1, 690.2, kRho},
    {717, -40, Q::Rho2, 0.6438, kRho},
    {717, -40, Q::DH, 1388.6, kDH},
    {717, -40, Q::Cp1, 4.414, kCpOld},
    {717, 0, Q::p, 4.294, kP},
    {717, 0, Q::Rho1, 638.6, kRho},
    {717, 0, Q::Rho2, 3.457, kRho},
    {717, 0, Q::DH, 1262.2, kDH},
    {717, 0, Q::Cp1, 4.617, kCpOld},
    {717, 40, Q::p, 15.554, kP},
    {717, 40, Q::Rho1, 579.4, kRho},
    {717, 40, Q::Rho2, 12.03, kRho},
    {717, 40, Q::DH, 1099.3, kDH},
    {717, -40, Q::Eta1, 281.2e-6, kTransport},
    {717, -40, Q::Eta2, 7.859e-6, kTransport},
    {717, -40, Q::Lambda2, 0.02064, kTransport},
    {717, 0, Q::Eta1, 170.1e-6, kTransport},
    {717, 0, Q::Eta2, 9.056e-6, kTransport},
    {717, 0, Q::Lambda2, 0.02341, kTransport},
    {717, 40, Q::Eta1, 114.0e-6, kTransport},
    {717, 40, Q::Eta2, 10.33e-6, kTransport},
    {717, 40, Q::Lambda2, 0.02872, kTransport},
    // The pump line evaporates ammonia down to -50 °C: the liquid conductivity there (the old
    // linear form was 9.4 % low at -50 °C, 5.9 % at -20 °C).
    {717, -50, Q::Lambda1, 0.7223, kTransport},
    {717, -30, Q::Lambda1, 0.6546, kTransport},
    {717, -20, Q::Lambda1, 0.6220, kTransport},
    {717, 40, Q::Lambda1, 0.4435, kTransport},
    {717, -40, Q::Sigma, 0.035668, kTransport},
    {717, 40, Q::Sigma, 0.017092, kTransport},
    {717, 95, Q::Sigma, 0.005708, kTransport},
    // R507 (the old liquid viscosity was 9.9 % low at -50 °C, 5 % at 40 °C)
    {507, -50, Q::Eta1, 371.2e-6, kTransport},
    {507, -30, Q::Eta1, 279.1e-6, kTransport},
    {507, 0, Q::Eta1, 181.9e-6, kTransport},
    {507, 40, Q::Eta1, 103.7e-6, kTransport},
    {507, -30, Q::Lambda1, 0.08653, kTransport},
    // R507 and R404A vapour (the old forms: R507's conductivity 6 % high at -40 °C and 7 % at
    // 55 °C, R404A's viscosity 7 % low at 65 °C)
    {507, -40, Q::Lambda2, 0.008769, kTransport},
    {507, 0, Q::Lambda2, 0.012444, kTransport},
    {507, 55, Q::Lambda2, 0.021172, kTransport},
    {507, 0, Q::Eta2, 11.332e-6, kTransport},
    {507, 65, Q::Eta2, 22.244e-6, kTransport},
    {4041, -40, Q::Eta2, 9.7313e-6, kTransport},
    {4041, 0, Q::Eta2, 11.460e-6, kTransport},
    {4041, 65, Q::Eta2, 20.936e-6, kTransport},
    {4041, -50, Q::Lambda2, 0.007944, kTransport},
    {4041, 60, Q::Lambda2, 0.022973, kTransport},
    // R22, Moran & Shapiro
    {22, -50, Q::p, 0.6451, kP},
    {22, -50, Q::Rho1, 1435.5, kRho},
    {22, -50, Q::Rho2, 3.087, kRho},
    {22, -50, Q::DH, 239.44, kDH},
    {22, -40, Q::p, 1.0522, kP},
    {22, -40, Q::Rho1, 1406.7, kRho},
    {22, -40, Q::Rho2, 4.873, kRho},
    {22, -40, Q::DH, 233.27, kDH},
    {22, 0, Q::p, 4.9811, kP},
    {22, 0, Q::Rho1, 1281.6, kRho},
    {22, 0, Q::Rho2, 21.28, kRho},
    {22, 0, Q::DH, 204.81, kDH},
    {22, -40, Q::Eta1, 292.9e-6, kEtaR22Cold},
    {22, 0, Q::Eta1, 199.1e-6, kEtaR22Zero},
    {22, 40, Q::Eta1, 133.2e-6, kEtaR22Warm},
    // Surface tension (the old quadratic was 7.8 % low at 65 °C and negative from 86.5 °C)
    {22, -40, Q::Sigma, 0.018103, kTransport},
    {22, 40, Q::Sigma, 0.006034, kTransport},
    {22, 80, Q::Sigma, 0.001241, kTransport},
    {22, 90, Q::Sigma, 0.000357, kTransport},
    // R12, Moran & Shapiro
    {12, -40, Q::p, 0.6417, kP},
    {12, -40, Q::Rho1, 1516.3, kRho},
    {12, -40, Q::Rho2, 4.134, kRho},
    {12, -40, Q::DH, 169.59, kDH},
    {12, 0, Q::p, 3.0861, kP},
    {12, 0, Q::Rho1, 1395.7, kRho},
    {12, 0, Q::Rho2, 17.95, kRho},
    {12, 0, Q::DH, 151.48, kDH},
    {12, 40, Q::p, 9.6065, kP},
    {12, 40, Q::Rho1, 1254.5, kRho},
    {12, 40, Q::Rho2, 54.9, kRho},
    {12, 40, Q::DH, 128.64, kDH},
    {12, -40, Q::Eta1, 380.4e-6, kTransport},
    {12, 0, Q::Eta1, 240.8e-6, kTransport},
    {12, 40, Q::Eta1, 157.3e-6, kTransport},
    {12, -40, Q::Sigma, 0.017412, kTransport},
    {12, 40, Q::Sigma, 0.006747, kTransport},
    {12, 90, Q::Sigma, 0.001485, kTransport},
};

TEST(FluvapReference, SaturatedStatesMeetPublishedValues) {
    WarningCapture capture;
    for (const Reference& r : kReferences) {
        Saturated s;
        const std::string where =
            std::to_string(r.code) + " at " + std::to_string(static_cast<int>(r.t)) + " °C, " + nameOf(r.q);
        ASSERT_TRUE(saturated(r.code, r.t, s)) << where;
        const double value = s[r.q];
        EXPECT_NEAR(value, r.value, r.relative * r.value) << where << ": " << value << " against " << r.value
                                                          << " (" << 100 * (value / r.value - 1) << " %)";
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// The liquid specific heat of R290 rises with temperature (the old difference quotient fell
// from 2.94 at -50 °C to 2.48 kJ/(kg K) at 0 °C), and so does the pump line's CpLiquid of R744.
TEST(FluvapReference, LiquidSpecificHeatRisesWithTemperature) {
    WarningCapture capture;
    for (int32_t code : {290, 744}) {
        double before = 0;
        for (float t = -50; t <= 20; t += 5) {
            Saturated s;
            ASSERT_TRUE(saturated(code, t, s)) << code << " " << t;
            EXPECT_GT(s.Cp1, before) << code << " at " << t;
            before = s.Cp1;
        }
    }
    double cp = 0;
    ASSERT_TRUE(CpLiquid(744, &cp, 0.0f));
    EXPECT_NEAR(cp, 2.5423, kCp * 2.5423);
    EXPECT_FALSE(CpLiquid(744, &cp, -60.0f));
    EXPECT_EQ(cp, 0.0);
    EXPECT_EQ(capture.warnings().size(), 1u);
}

// The reference state stays that of the old correlations of R290 and R744, h' = 200 kJ/kg and
// s' = 1 kJ/(kg K) at 0 °C, for the saturated and the superheated exports alike.
TEST(FluvapReference, EngineRefrigerantsKeepTheirReferenceState) {
    WarningCapture capture;
    for (int32_t code : {290, 744}) {
        Saturated s;
        ASSERT_TRUE(saturated(code, 0.0f, s)) << code;
        EXPECT_NEAR(s.H1, 200.0, 1e-6) << code;
        EXPECT_NEAR(s.S1, 1.0, 1e-9) << code;
        EXPECT_NEAR(HGt_H(code, 0.0f, 0.0f), s.H2, 1e-9) << code;
        EXPECT_NEAR(HGt_S(code, 0.0f, 0.0f), s.S2, 1e-9) << code;
        // 10 K of superheat at the same pressure: h rises by about cp'' ΔT (cp falls away from
        // the saturation line of CO2, the ideal-gas part of propane's rises).
        const double h = HGp_H(code, s.p, 10.0f);
        EXPECT_GT(h - s.H2, 7 * s.Cp2) << code;
        EXPECT_LT(h - s.H2, 11 * s.Cp2) << code;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

} // namespace
