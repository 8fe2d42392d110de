// The values of a pump-circulation evaporator from our own correlations, and the status the
// caller reads when the answer is false.
#include "FluvapExports.h"
#include "FluvapKernel.h"
#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Pump {
    double p = -7, p1 = -7, Rho1 = -7, Rho2 = -7, DH = -7, Lambda1 = -7, Eta1 = -7;
    int32_t status = -7;
};

bool pump(int32_t code, float t, Pump& s) {
    return PumpCirculation(code, &s.p, &s.p1, t, &s.Rho1, &s.Rho2, &s.DH, &s.Lambda1, &s.Eta1, &s.status);
}

struct Whole {
    double Cp1, Cp2, DH, E1, E2, Eta1, Eta2, H1, H2, Lambda1, Lambda2, p, Rho1, Rho2, S1, S2, Sigma;
    float tR;
};

bool whole(int32_t code, float t, Whole& s) {
    return WS_t2(code, t, &s.Cp1, &s.Cp2, &s.DH, &s.E1, &s.E2, &s.Eta1, &s.Eta2, &s.H1, &s.H2, &s.Lambda1,
                 &s.Lambda2, &s.p, &s.Rho1, &s.Rho2, &s.S1, &s.S2, &s.Sigma, &s.tR);
}

TEST(FluvapPump, R717AtMinusTenDegrees) {
    WarningCapture capture;
    Pump s;
    ASSERT_TRUE(pump(717, -10.0f, s));
    EXPECT_EQ(s.status, kPumpOk);
    // Published saturated states of ammonia at -10 °C.
    EXPECT_NEAR(s.p, 2.908, 0.015);
    EXPECT_NEAR(s.Rho1, 652.3, 6.5);
    EXPECT_NEAR(s.Rho2, 2.39, 0.05);
    EXPECT_NEAR(s.DH, 1296.0, 20.0);
    // The reference equation of Tillner-Roth et al. (1993): 2.90714 bar, 652.058 and 2.39061 kg/m³,
    // Δh 1296.69 kJ/kg (the old correlations' densities were g/cm³ inside).
    EXPECT_NEAR(s.p, 2.90714, 0.0005);
    EXPECT_NEAR(s.Rho1, 652.058, 0.01);
    EXPECT_NEAR(s.Rho2, 2.39061, 0.0005);
    EXPECT_NEAR(s.DH, 1296.69, 0.05);
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(FluvapPump, ValuesAreThoseOfTheWholeState) {
    WarningCapture capture;
    for (int32_t code : {22, 502, 717, 744}) {
        for (float t : {-30.0f, -10.0f, 5.0f}) {
            Pump s;
            ASSERT_TRUE(pump(code, t, s)) << code;
            Whole w, w1;
            ASSERT_TRUE(whole(code, t, w));
            ASSERT_TRUE(whole(code, t + 1.0f, w1));
            EXPECT_DOUBLE_EQ(s.p, w.p) << code;
            EXPECT_DOUBLE_EQ(s.p1, w1.p) << code;
            EXPECT_DOUBLE_EQ(s.Rho1, w.Rho1) << code;
            EXPECT_DOUBLE_EQ(s.Rho2, w.Rho2) << code;
            EXPECT_DOUBLE_EQ(s.DH, w.DH) << code;
            EXPECT_DOUBLE_EQ(s.Lambda1, w.Lambda1) << code;
            EXPECT_DOUBLE_EQ(s.Eta1, w.Eta1) << code;
            EXPECT_EQ(s.status, kPumpOk);
        }
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// The pump line's liquid transport against the published correlations the property engine
// evaluates (ammonia: Tufeu et al. 1984, Fenghour et al. 1995; R507A: Geller et al. 2000/2001), at
// the evaporating temperatures of pump circulation, within 5 %; and the same values as the
// record path (WSA_t2) that the second pump rating reads, so both ratings agree. The old forms
// were 9.4 % low in the ammonia conductivity and 9.9 % low in the R507 viscosity at -50 °C.
TEST(FluvapPump, LiquidTransportMeetsThePublishedCorrelations) {
    WarningCapture capture;
    struct Row {
        int32_t code;
        float t;
        double lambda1, eta1;
    };
    const Row rows[] = {
        {717, -50, 0.7223, 328.9e-6},  {717, -30, 0.6546, 244.1e-6},  {717, -20, 0.6220, 214.4e-6},
        {507, -50, 0.09468, 371.2e-6}, {507, -30, 0.08653, 279.1e-6}, {507, -20, 0.08266, 241.9e-6},
    };
    for (const Row& r : rows) {
        const std::string where = std::to_string(r.code) + " at " + std::to_string(r.t) + " °C";
        Pump s;
        ASSERT_TRUE(pump(r.code, r.t, s)) << where;
        EXPECT_NEAR(s.Lambda1, r.lambda1, 0.05 * r.lambda1) << where;
        EXPECT_NEAR(s.Eta1, r.eta1, 0.05 * r.eta1) << where;
        Whole w;
        ASSERT_TRUE(WSA_t2(r.code, r.t, &w.Cp1, &w.Cp2, &w.DH, &w.E1, &w.E2, &w.Eta1, &w.Eta2, &w.H1, &w.H2,
                           &w.Lambda1, &w.Lambda2, &w.p, &w.Rho1, &w.Rho2, &w.S1, &w.S2, &w.Sigma, &w.tR))
            << where;
        EXPECT_NEAR(s.Eta1, w.Eta1, 1e-4 * w.Eta1) << where;
        EXPECT_NEAR(s.Lambda1, w.Lambda1, 1e-4 * w.Lambda1) << where;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// The caller reads the status when the answer is false: it must say why, and 0 only on success.
TEST(FluvapPump, StatusSaysWhy) {
    WarningCapture capture;
    for (int32_t code : {12, 290, 134, 1321, 0}) {
        Pump s;
        EXPECT_FALSE(pump(code, -10.0f, s)) << code;
        EXPECT_EQ(s.status, kPumpUnknownRefrigerant) << code;
        EXPECT_EQ(s.p, -7) << code;
        EXPECT_EQ(s.DH, -7) << code;
    }
    EXPECT_TRUE(capture.warnings().empty());

    // t inside the range of the saturated states (up to 30.47 °C, half a kelvin short of the
    // critical point), t + 1 above it.
    Pump s;
    EXPECT_FALSE(pump(744, 30.0f, s));
    EXPECT_EQ(s.status, kPumpOutOfRange);
    EXPECT_GT(s.p, 70.0); // the pressure at t was delivered
    EXPECT_EQ(s.p1, -7);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _PSat");
    capture.clear();

    // R22 from the engine: t inside its saturated states, t + 1 within half a kelvin of the
    // critical point, where only the old correlations still answer: refused as well.
    Pump nearCritical;
    EXPECT_FALSE(pump(22, 95.0f, nearCritical));
    EXPECT_EQ(nearCritical.status, kPumpOutOfRange);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_NE(capture.warnings()[0].text.find("t <= 95.64"), std::string::npos) << capture.warnings()[0].text;
    capture.clear();

    Pump cold;
    EXPECT_FALSE(pump(717, -60.0f, cold));
    EXPECT_EQ(cold.status, kPumpOutOfRange);
    EXPECT_EQ(capture.warnings().size(), 1u);
    capture.clear();

    // CO2 below its triple point (-56.558 °C) is no liquid: no pump values (they used to come
    // from a liquid density of 1233 kg/m³ at -70 °C).
    Pump solid;
    EXPECT_FALSE(pump(744, -62.0f, solid));
    EXPECT_EQ(solid.status, kPumpOutOfRange);
    EXPECT_EQ(solid.p, -7);
    EXPECT_EQ(solid.Rho1, -7);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll, Function _PSat");

    // A blend where RefC32v2.dll has no saturated state (above its critical point): no value.
    Pump hot;
    EXPECT_FALSE(pump(4041, 90.0f, hot));
    EXPECT_EQ(hot.status, kPumpNoValue);
    EXPECT_EQ(hot.p, -7);

    Pump fine;
    fine.status = 99;
    ASSERT_TRUE(pump(22, 0.0f, fine));
    EXPECT_EQ(fine.status, kPumpOk);
}

} // namespace
