// The saturated state from our own correlations: the whole state, its single properties, and
// the results that must never pass for values.
#include "FluvapExports.h"
#include "FluvapKernel.h"
#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace {

constexpr int32_t kOwn[] = {12, 22, 290, 502, 717, 744, 1321};

struct AtT {
    double Cp1 = -7, Cp2 = -7, DH = -7, E1 = -7, E2 = -7, Eta1 = -7, Eta2 = -7, H1 = -7, H2 = -7,
           Lambda1 = -7, Lambda2 = -7, p = -7, Rho1 = -7, Rho2 = -7, S1 = -7, S2 = -7, Sigma = -7;
    float tR = -7;
};

bool wsT2(int32_t code, float t, AtT& s) {
    return WS_t2(code, t, &s.Cp1, &s.Cp2, &s.DH, &s.E1, &s.E2, &s.Eta1, &s.Eta2, &s.H1, &s.H2, &s.Lambda1,
                 &s.Lambda2, &s.p, &s.Rho1, &s.Rho2, &s.S1, &s.S2, &s.Sigma, &s.tR);
}

struct AtP {
    double Cp1 = -7, Cp2 = -7, DH = -7, E1 = -7, E2 = -7, Eta1 = -7, Eta2 = -7, H1 = -7, H2 = -7,
           Lambda1 = -7, Lambda2 = -7, Rho1 = -7, Rho2 = -7, S1 = -7, S2 = -7, Sigma = -7;
    float tR1 = -7, tR2 = -7;
};

bool wsP(int32_t code, double p, AtP& s) {
    return WS_p(code, p, &s.Cp1, &s.Cp2, &s.DH, &s.E1, &s.E2, &s.Eta1, &s.Eta2, &s.H1, &s.H2, &s.Lambda1,
                &s.Lambda2, &s.Rho1, &s.Rho2, &s.S1, &s.S2, &s.Sigma, &s.tR1, &s.tR2);
}

// A temperature well inside every range of the refrigerant.
float typical(int32_t code) {
    return code == 744 ? -10.0f : 5.0f;
}

TEST(FluvapSaturated, R12AtZeroDegrees) {
    WarningCapture capture;
    AtT s;
    ASSERT_TRUE(wsT2(12, 0.0f, s));
    // The reference equation of V. Marx, A. Pruß, W. Wagner (1992) as tabulated: 3.08146 bar,
    // 1396.06 and 17.8728 kg/m³, Δh 152.806 kJ/kg, cp' 0.93412 kJ/(kg K), on the IIR reference.
    EXPECT_NEAR(s.p, 3.0815, 0.0005);
    EXPECT_NEAR(s.Rho1, 1396.06, 0.05);
    EXPECT_NEAR(s.Rho2, 17.873, 0.005);
    EXPECT_NEAR(s.H2, 352.806, 0.005);
    EXPECT_NEAR(s.H1, 200.00, 0.005);
    EXPECT_NEAR(s.S2, 1.0 + 152.806 / 273.15, 0.0001);
    EXPECT_NEAR(s.Cp1, 0.93412, 0.0005);
    EXPECT_EQ(s.tR, 0.0f);
    EXPECT_TRUE(capture.warnings().empty());
}

// R22's liquid cp of the old correlations fell by a fifth within half a kelvin below 94.5 °C and
// again at 95.7 °C; from the engine it rises steadily to where the engine's saturated states
// end, half a kelvin below the critical point, and the range ends there with its message.
TEST(FluvapSaturated, R22EndsHalfAKelvinBelowItsCriticalPointWithRisingCp) {
    WarningCapture capture;
    double before = 0;
    for (float t = 80.0f; t <= 95.6f; t += 0.1f) {
        AtT s;
        ASSERT_TRUE(wsT2(22, t, s)) << t;
        EXPECT_GT(s.Cp1, before) << t;
        EXPECT_GT(s.Sigma, 0.0) << t;
        before = s.Cp1;
    }
    EXPECT_TRUE(capture.warnings().empty());
    AtT s;
    EXPECT_FALSE(wsT2(22, 95.8f, s));
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_NE(capture.warnings()[0].text.find("t <= 95.64"), std::string::npos) << capture.warnings()[0].text;
    // The single properties end there too: no value, not the old correlation's.
    for (const auto single : {&WSt1_Cp1, &WSt1_Rho1, &WSt1_H2, &WSt2_DH})
        EXPECT_EQ(single(22, 95.8f), 0.0);
}

TEST(FluvapSaturated, WholeStateHangsTogether) {
    WarningCapture capture;
    const struct {
        int32_t code;
        double h0, s0;
    } refs[] = {{12, 216.03505, 1.056438}, {22, 220.459, 1.07171}, {290, 242.43, 1.1487},
                {502, 518.7281, 1.065519}, {717, 577.93, 2.2761},  {744, 250.0503, 1.169936},
                {1321, 213.2602, 1.0461}};
    for (const auto& r : refs) {
        const float t = typical(r.code);
        const double T = t + 273.15;
        AtT s;
        ASSERT_TRUE(wsT2(r.code, t, s)) << r.code;
        EXPECT_EQ(s.DH, s.H2 - s.H1) << r.code;
        EXPECT_NEAR(s.S1, s.S2 - s.DH / T, 1e-12) << r.code;
        EXPECT_NEAR(s.E1, (s.H1 - r.h0) - 290 * (s.S1 - r.s0), 1e-9) << r.code;
        EXPECT_NEAR(s.E2, (s.H2 - r.h0) - 290 * (s.S2 - r.s0), 1e-9) << r.code;
        EXPECT_EQ(s.tR, t) << r.code;
        EXPECT_GT(s.Rho1, 5 * s.Rho2) << r.code;
        EXPECT_GT(s.Rho1, 300.0) << r.code << ": densities in kg/m³";
        EXPECT_GT(s.Sigma, 0.0) << r.code;
        EXPECT_LT(s.Sigma, 0.05) << r.code;
        // The same saturation point given by its pressure.
        AtP q;
        ASSERT_TRUE(wsP(r.code, s.p, q)) << r.code;
        EXPECT_NEAR(q.tR1, t, 0.002) << r.code;
        EXPECT_EQ(q.tR1, q.tR2);
        EXPECT_NEAR(q.H2, s.H2, 0.05) << r.code;
        EXPECT_NEAR(q.Rho1, s.Rho1, 0.001 * s.Rho1) << r.code;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(FluvapSaturated, R717DensitiesLeaveInKilogramsPerCubicMetre) {
    const float t = -10.0f;
    AtT s;
    ASSERT_TRUE(wsT2(717, t, s));
    // The reference equation of Tillner-Roth, Harms-Watzenberg and Baehr (1993) as tabulated:
    // 652.058 and 2.39061 kg/m³, Δh 1296.69 kJ/kg (the old correlations' g/cm³ left the kernel
    // multiplied by 1000, and the reference state of h' = 500 kJ/kg at 0 °C stays).
    EXPECT_NEAR(s.Rho1, 652.058, 0.01);
    EXPECT_NEAR(s.Rho2, 2.39061, 0.0005);
    EXPECT_NEAR(s.DH, 1296.69, 0.05);
    EXPECT_NEAR(WSp_Rho1(717, s.p), s.Rho1, 1e-3 * s.Rho1);
    EXPECT_NEAR(WSt1_H1(717, 0.0f), 500.0, 1e-9);
}

// Every single property at a temperature is the member of the whole state at that temperature,
// every one at a pressure the member of the whole state at that pressure.
TEST(FluvapSaturated, SinglePropertiesEqualTheWholeState) {
    WarningCapture capture;
    using TFn = double (*)(int32_t, float);
    using PFn = double (*)(int32_t, double);
    for (int32_t code : kOwn) {
        for (float t : {typical(code) - 20.0f, typical(code), typical(code) + 15.0f}) {
            AtT s;
            ASSERT_TRUE(wsT2(code, t, s)) << code << " " << t;
            const struct {
                const char* name;
                TFn one, two;
                double whole;
            } members[] = {{"Cp1", &WSt1_Cp1, &WSt2_Cp1, s.Cp1},
                           {"Cp2", &WSt1_Cp2, &WSt2_Cp2, s.Cp2},
                           {"DH", &WSt1_DH, &WSt2_DH, s.DH},
                           {"E1", &WSt1_E1, &WSt2_E1, s.E1},
                           {"E2", &WSt1_E2, &WSt2_E2, s.E2},
                           {"Eta1", &WSt1_Eta1, &WSt2_Eta1, s.Eta1},
                           {"Eta2", &WSt1_Eta2, &WSt2_Eta2, s.Eta2},
                           {"H1", &WSt1_H1, &WSt2_H1, s.H1},
                           {"H2", &WSt1_H2, &WSt2_H2, s.H2},
                           {"Lambda1", &WSt1_Lambda1, &WSt2_Lambda1, s.Lambda1},
                           {"Lambda2", &WSt1_Lambda2, &WSt2_Lambda2, s.Lambda2},
                           {"Rho1", &WSt1_Rho1, &WSt2_Rho1, s.Rho1},
                           {"Rho2", &WSt1_Rho2, &WSt2_Rho2, s.Rho2},
                           {"S1", &WSt1_S1, &WSt2_S1, s.S1},
                           {"S2", &WSt1_S2, &WSt2_S2, s.S2},
                           {"Sigma", &WSt1_Sigma, &WSt2_Sigma, s.Sigma},
                           {"p", &WSt1_p, &WSt2_p, s.p},
                           {"tR", &WSt1_tR2, &WSt2_tR1, s.tR}};
            for (const auto& m : members) {
                EXPECT_DOUBLE_EQ(m.one(code, t), m.whole) << "WSt1_" << m.name << " " << code << " " << t;
                EXPECT_DOUBLE_EQ(m.two(code, t), m.whole) << "WSt2_" << m.name << " " << code << " " << t;
            }
            const double cv2 = WSt1_Cv2(code, t);
            EXPECT_GT(cv2, 0.0) << code;
            EXPECT_LT(cv2, s.Cp2) << code;

            AtP q;
            ASSERT_TRUE(wsP(code, s.p, q)) << code << " " << t;
            const struct {
                const char* name;
                PFn fn;
                double whole;
            } atP[] = {{"Cp1", &WSp_Cp1, q.Cp1},
                       {"Cp2", &WSp_Cp2, q.Cp2},
                       {"DH", &WSp_DH, q.DH},
                       {"E1", &WSp_E1, q.E1},
                       {"E2", &WSp_E2, q.E2},
                       {"Eta1", &WSp_Eta1, q.Eta1},
                       {"Eta2", &WSp_Eta2, q.Eta2},
                       {"H1", &WSp_H1, q.H1},
                       {"H2", &WSp_H2, q.H2},
                       {"Lambda1", &WSp_Lambda1, q.Lambda1},
                       {"Lambda2", &WSp_Lambda2, q.Lambda2},
                       {"Rho1", &WSp_Rho1, q.Rho1},
                       {"Rho2", &WSp_Rho2, q.Rho2},
                       {"S1", &WSp_S1, q.S1},
                       {"S2", &WSp_S2, q.S2},
                       {"Sigma", &WSp_Sigma, q.Sigma}};
            for (const auto& m : atP)
                EXPECT_DOUBLE_EQ(m.fn(code, s.p), m.whole) << "WSp_" << m.name << " " << code;
            EXPECT_NEAR(WSp_tR1(code, s.p), q.tR1, 1e-5) << code;
            EXPECT_EQ(WSp_tR1(code, s.p), WSp_tR2(code, s.p));
            EXPECT_GT(WSp_Cv2(code, s.p), 0.0) << code;
        }
    }
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(FluvapSaturated, SinglePropertiesOfOtherRefrigerants) {
    WarningCapture capture;
    EXPECT_EQ(WSt1_tR2(134, 5.0f), 5.0);
    EXPECT_EQ(WSt2_tR1(134, 5.0f), 5.0);
    EXPECT_EQ(WSt1_tR2(507, 5.0f), 0.0);
    EXPECT_EQ(WSt1_tR2(4041, 5.0f), 0.0);
    EXPECT_EQ(WSp_H1(507, 6.0), 0.0);
    EXPECT_EQ(WSt1_H1(4041, 0.0f), 0.0);
    EXPECT_EQ(WSt1_Eta1(507, 0.0f), 0.0);
    EXPECT_EQ(WSt1_Lambda2(4041, 0.0f), 0.0);
    EXPECT_EQ(WSp_tR1(134, 3.0), 0.0);
    EXPECT_TRUE(capture.warnings().empty());
}

// R290 has its own surface tension (Mulero et al. 2012), no longer the mixture formula of R502
// (13.7 % low at -50 °C, 24 % high at 50 °C).
TEST(FluvapSaturated, R290SurfaceTensionIsPropanes) {
    WarningCapture capture;
    const struct {
        float t;
        double sigma;
    } cases[] = {{-40.0f, 0.015388}, {0.0f, 0.010132}, {50.0f, 0.004143}};
    for (const auto& c : cases) {
        EXPECT_NEAR(WSt1_Sigma(290, c.t), c.sigma, 0.002 * c.sigma) << c.t;
        EXPECT_NE(WSt1_Sigma(290, c.t), WSt1_Sigma(502, c.t)) << c.t;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// R13B1's surface tension by the corresponding-states form of Brock and Bird on its own critical
// point and normal boiling point (340.15 K, 39.611 bar, -57.89 °C), worked by hand.
TEST(FluvapSaturated, R13B1SurfaceTensionFollowsBrockAndBird) {
    WarningCapture capture;
    const struct {
        float t;
        double sigma; // N/m
    } cases[] = {{-40.0f, 0.0117669}, {0.0f, 0.0066401}, {40.0f, 0.0021865}};
    for (const auto& c : cases)
        EXPECT_NEAR(WSt1_Sigma(1321, c.t), c.sigma, 2e-4 * c.sigma) << c.t;
    EXPECT_TRUE(capture.warnings().empty());
}

// The surface tension and the transport singles come from their own correlations alone: R22 at
// 95.9 °C, within half a kelvin of its critical point, has no saturated state from the engine
// but still its (small) surface tension, viscosities and conductivities.
TEST(FluvapSaturated, SurfaceTensionAndTransportNeedNoSaturatedState) {
    WarningCapture capture;
    const float t = 95.9f;
    EXPECT_EQ(WSt1_H1(22, t), 0.0);
    EXPECT_GT(WSt1_Sigma(22, t), 0.0);
    EXPECT_LT(WSt1_Sigma(22, t), 1e-4);
    EXPECT_GT(WSt1_Eta1(22, t), WSt1_Eta2(22, t));
    EXPECT_GT(WSt1_Eta2(22, t), 0.0);
    EXPECT_GT(WSt1_Lambda1(22, t), WSt1_Lambda2(22, t));
    EXPECT_GT(WSt1_Lambda2(22, t), 0.0);
}

// R744's transport from the engine's published correlations at 0 °C (Laesecke & Muzny 2017
// viscosity, Huber et al. 2016 conductivity); the old fits gave 96.9 and 15.8 µPa s, 0.111 and
// 0.0182 W/(m K).
TEST(FluvapSaturated, R744TransportAtZeroDegrees) {
    EXPECT_NEAR(WSt1_Eta1(744, 0.0f), 100.4e-6, 1.0e-6);
    EXPECT_NEAR(WSt1_Eta2(744, 0.0f), 14.56e-6, 0.15e-6);
    EXPECT_NEAR(WSt1_Lambda1(744, 0.0f), 0.1091, 0.001);
    EXPECT_NEAR(WSt1_Lambda2(744, 0.0f), 0.0204, 0.0002);
    EXPECT_NEAR(WSt1_Lambda1(744, -40.0f), 0.1567, 0.0015);
}

// CO2 is no liquid below its triple point (-56.558 °C): the saturated state, the pump values
// and the superheated vapour of such a saturation temperature are refused with the range of
// the saturated states in the warning.
TEST(FluvapSaturated, R744BelowItsTriplePointIsRefused) {
    WarningCapture capture;
    AtT s;
    EXPECT_FALSE(wsT2(744, -60.0f, s));
    EXPECT_FALSE(WS_t1(744, -70.0f, &s.Cp1, &s.Cp2, &s.DH, &s.E1, &s.E2, &s.Eta1, &s.Eta2, &s.H1, &s.H2,
                       &s.Lambda1, &s.Lambda2, &s.p, &s.Rho1, &s.Rho2, &s.S1, &s.S2, &s.Sigma, &s.tR));
    EXPECT_EQ(s.Rho1, -7);
    EXPECT_EQ(s.p, -7);
    ASSERT_EQ(capture.warnings().size(), 2u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _PSat");
    EXPECT_EQ(capture.warnings()[0].text,
              "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von "
              "-56.55°C <= t <= 30.47°C.");
    capture.clear();
    EXPECT_EQ(WSt1_Rho1(744, -60.0f), 0.0);
    EXPECT_EQ(WSt1_p(744, -57.0f), 0.0);
    EXPECT_GT(WSt1_p(744, -56.5f), 5.18);
    EXPECT_EQ(capture.warnings().size(), 2u);
    capture.clear();
    // 5.0 bar is below the triple-point pressure of 5.1796 bar.
    AtP q;
    EXPECT_FALSE(wsP(744, 5.0, q));
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _TsSat");
    EXPECT_EQ(capture.warnings()[0].text,
              "Druck nicht im Gültigkeitsbereich der Dampfdruckgleichung 5.180 bar <= p <= 72.930 bar");
    EXPECT_EQ(q.tR1, -7.0f);
}

// The pressure range of the engine's refrigerants on both sides of each end, at the bounds its
// message names: CO2 from its triple point (216.592 K, 5.1795 bar, 1178.46 and 13.761 kg/m³ in
// Span & Wagner's Table 34) to half a kelvin short of its critical point (304.128 K); propane
// from 0.010 bar to half a kelvin short of its critical point (369.89 K).
TEST(FluvapSaturated, EnginePressureRangesEndOnBothSides) {
    struct Row {
        int32_t code;
        double p; // bar
        bool answers;
        double tR;         // °C, published (NaN: not compared)
        double rho1, rho2; // kg/m³, published (0: not compared)
    } const rows[] = {
        {744, 5.179, false, 0, 0, 0},
        {744, 5.180, true, 216.592 - 273.15, 1178.46, 13.761},
        {744, 72.930, true, 304.1282 - 0.5 - 273.15, 0, 0},
        {744, 72.931, false, 0, 0, 0},
        {290, 0.0099, false, 0, 0, 0},
        {290, 0.010, true, std::nan(""), 0, 0},
        {290, 42.127, true, 369.89 - 0.5 - 273.15, 0, 0},
        {290, 42.128, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const std::string where = std::to_string(r.code) + " at " + std::to_string(r.p) + " bar";
        WarningCapture capture;
        const double tR = WSp_tR1(r.code, r.p);
        if (!r.answers) {
            EXPECT_EQ(tR, 0.0) << where;
            ASSERT_EQ(capture.warnings().size(), 1u) << where;
            EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _TsSat") << where;
            continue;
        }
        EXPECT_TRUE(capture.warnings().empty()) << where;
        EXPECT_NE(tR, 0.0) << where;
        // Within 0.01 K (the bound is rounded inwards to 0.001 bar).
        if (!std::isnan(r.tR)) {
            EXPECT_NEAR(tR, r.tR, 0.01) << where;
        }
        if (r.rho1 > 0) {
            EXPECT_NEAR(WSp_Rho1(r.code, r.p), r.rho1, 1e-4 * r.rho1) << where;
            EXPECT_NEAR(WSp_Rho2(r.code, r.p), r.rho2, 1e-3 * r.rho2) << where;
        }
    }
}

TEST(FluvapSaturated, RangeMessagesEndTheCallWithNothing) {
    WarningCapture capture;
    EXPECT_EQ(WSt2_p(12, -70.0f), 0.0);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _PSat");
    EXPECT_EQ(capture.warnings()[0].style, 48);
    capture.clear();
    EXPECT_GT(WSt2_p(22, -100.0f), 0.0); // R22's equation has no range check
    EXPECT_TRUE(capture.warnings().empty());

    // R717 at 70 bar boils above the range of the boiling-liquid density: no vapour exergy either.
    EXPECT_EQ(WSp_E2(717, 70.0), 0.0);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _Rho1Boil");
    capture.clear();

    AtT s;
    EXPECT_FALSE(wsT2(12, 120.0f, s));
    EXPECT_EQ(s.p, -7);
    EXPECT_EQ(capture.warnings().size(), 1u);
}

// Above the critical temperature R744 has no surface tension; a temperature member must not
// hand out a NaN.
TEST(FluvapSaturated, NoNumberIsNoValue) {
    WarningCapture capture;
    EXPECT_EQ(WSt1_Sigma(744, 40.0f), 0.0);
    EXPECT_GT(WSt1_Sigma(744, 20.0f), 0.0);
}

// Every state inside the range of the correlations has its liquid specific heat, also where
// the neighbours of its difference quotient on one side lie outside (R12 at -64 °C used to
// fail with the warning of -66 °C); a state outside the range fails with its message.
TEST(FluvapSaturated, LiquidSpecificHeatAtTheEdgeOfTheRange) {
    WarningCapture capture;
    AtT s;
    ASSERT_TRUE(wsT2(12, -64.0f, s));
    EXPECT_NEAR(s.Cp1, WSt1_Cp1(12, -60.0f), 0.05 * s.Cp1);
    EXPECT_EQ(WSt1_Cp1(12, -64.0f), s.Cp1);
    EXPECT_TRUE(capture.warnings().empty());
    AtT out;
    EXPECT_FALSE(wsT2(12, -64.5f, out));
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _PSat");
    EXPECT_EQ(out.Cp1, -7);
    EXPECT_EQ(out.H1, -7);
    EXPECT_EQ(WSt1_Cp1(12, -64.5f), 0.0);
}

// Close to the critical point of R717 neighbouring single-precision temperatures lie further
// apart in pressure than the search's tolerance: the search must end either way.
TEST(FluvapSaturated, SaturationSearchEnds) {
    WarningCapture capture;
    const auto start = std::chrono::steady_clock::now();
    for (double p = 105.0; p < 112.9; p += 0.37) {
        AtP q;
        if (wsP(717, p, q)) {
            EXPECT_NEAR(WSt1_p(717, q.tR1), p, 1e-4) << p;
        } else {
            EXPECT_EQ(q.tR1, -7.0f) << p;
        }
        const double tR = WSp_tR1(717, p);
        if (tR != 0.0) {
            EXPECT_GT(tR, 120.0) << p;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

} // namespace
