// The refrigerants answered through the outside libraries (RefC32v2.dll, Refprop.dll): physically
// right saturated states with the libraries beside Fluvap, clear messages and a false result
// when a library or an entry is missing or cannot answer for the state.
#include "FluvapExports.h"
#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The eighteen results of a whole saturated state at a temperature.
struct Saturated {
    double Cp1 = -7, Cp2 = -7, DH = -7, E1 = -7, E2 = -7, Eta1 = -7, Eta2 = -7, H1 = -7, H2 = -7,
           Lambda1 = -7, Lambda2 = -7, p = -7, Rho1 = -7, Rho2 = -7, S1 = -7, S2 = -7, Sigma = -7;
    float tR = -7;
};

using SaturatedFn = bool (*)(int32_t, float, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, float*);
using PumpFn = bool (*)(int32_t, double*, double*, float, double*, double*, double*, double*, double*,
                        int32_t*);

bool call(SaturatedFn fn, int32_t code, float t, Saturated& s) {
    return fn(code, t, &s.Cp1, &s.Cp2, &s.DH, &s.E1, &s.E2, &s.Eta1, &s.Eta2, &s.H1, &s.H2, &s.Lambda1,
              &s.Lambda2, &s.p, &s.Rho1, &s.Rho2, &s.S1, &s.S2, &s.Sigma, &s.tR);
}

struct Pump {
    double p = -7, p1 = -7, Rho1 = -7, Rho2 = -7, DH = -7, Lambda1 = -7, Eta1 = -7;
    int32_t status = -7;
};

bool call(PumpFn fn, int32_t code, float t, Pump& s) {
    return fn(code, &s.p, &s.p1, t, &s.Rho1, &s.Rho2, &s.DH, &s.Lambda1, &s.Eta1, &s.status);
}

void expectNear(double value, double expected, double relative, const char* what, int code) {
    EXPECT_NEAR(value, expected, std::fabs(expected) * relative) << what << " of " << code;
}

// Saturated states at 0 °C from published reference tables (IIR reference state).
TEST(FluvapOutside, RefpropPathGivesPhysicalSaturatedStates) {
    struct Case {
        int32_t code;
        double p, rho1, rho2, h1, h2, s1, s2, cp1, cp2, eta1, eta2, lambda1, lambda2, sigma;
    } cases[] = {
        {134, 2.9280, 1294.8, 14.428, 200.00, 398.60, 1.0000, 1.7271, 1.3410, 0.8973, 267.0e-6, 10.72e-6,
         0.0920, 0.01150, 0.01156},
        {717, 4.2938, 638.57, 3.4567, 200.00, 1462.2, 1.0000, 5.6209, 4.6169, 2.6885, 170.0e-6, 9.10e-6,
         0.540, 0.0228, 0.0266},
    };
    WarningCapture capture;
    for (const auto& c : cases) {
        Saturated s;
        ASSERT_TRUE(call(&WSA_t2, c.code, 0.0f, s)) << c.code;
        expectNear(s.p, c.p, 0.005, "p", c.code);
        expectNear(s.Rho1, c.rho1, 0.01, "Rho1", c.code);
        expectNear(s.Rho2, c.rho2, 0.01, "Rho2", c.code);
        expectNear(s.H1, c.h1, 0.005, "H1", c.code);
        expectNear(s.H2, c.h2, 0.005, "H2", c.code);
        expectNear(s.DH, c.h2 - c.h1, 0.01, "DH", c.code);
        expectNear(s.S1, c.s1, 0.005, "S1", c.code);
        expectNear(s.S2, c.s2, 0.005, "S2", c.code);
        expectNear(s.Cp1, c.cp1, 0.03, "Cp1", c.code);
        expectNear(s.Cp2, c.cp2, 0.03, "Cp2", c.code);
        expectNear(s.Eta1, c.eta1, 0.05, "Eta1", c.code);
        expectNear(s.Eta2, c.eta2, 0.05, "Eta2", c.code);
        expectNear(s.Lambda1, c.lambda1, 0.05, "Lambda1", c.code);
        expectNear(s.Lambda2, c.lambda2, 0.05, "Lambda2", c.code);
        expectNear(s.Sigma, c.sigma, 0.05, "Sigma", c.code);
        EXPECT_NEAR(s.tR, 0.0, 0.01) << c.code; // one component: dew and bubble point coincide
        // The exergies (once left as they were) on the same enthalpies and entropies.
        EXPECT_NEAR(s.E2 - s.E1, (s.H2 - s.H1) - 290 * (s.S2 - s.S1), 1e-9) << c.code;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// The dead state of the exergies is the boiling liquid at 290 K, as for Fluvap's own
// refrigerants: there the liquid's exergy vanishes.
TEST(FluvapOutside, ExergyVanishesForTheLiquidAt290K) {
    WarningCapture capture;
    for (int32_t code : {134, 717, 4041}) {
        Saturated s;
        ASSERT_TRUE(call(&WSA_t2, code, 16.85f, s)) << code;
        EXPECT_NEAR(s.E1, 0.0, 0.05) << code;
        // Liquid and vapour at the same temperature as the dead state differ in h - T0 s by nothing.
        EXPECT_NEAR(s.E2, s.E1, code == 4041 ? 0.5 : 1e-5) << code;
    }
    for (int32_t code : {134, 507, 4041}) {
        Saturated s;
        ASSERT_TRUE(call(&WSA_t1, code, 16.85f, s)) << code;
        EXPECT_NEAR(s.E1, 0.0, 0.05) << code;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(FluvapOutside, R404AThroughRefpropIsTheBubblePointAtTheDewPressure) {
    WarningCapture capture;
    Saturated s;
    ASSERT_TRUE(call(&WSA_t2, 4041, 0.0f, s));
    expectNear(s.p, 6.03, 0.02, "dew pressure", 4041);
    expectNear(s.Rho1, 1150.0, 0.02, "Rho1", 4041);
    expectNear(s.Rho2, 31.0, 0.03, "Rho2", 4041);
    expectNear(s.DH, 165.0, 0.03, "DH", 4041);
    EXPECT_LT(s.tR, -0.1f);
    EXPECT_GT(s.tR, -1.0f);
    EXPECT_NEAR(s.DH, s.H2 - s.H1, 1e-9);
    EXPECT_TRUE(capture.warnings().empty());
}

// p, the densities and the enthalpy of vaporisation from RefC32v2.dll; for the blends the
// conductivity and viscosity of our correlations; every other result (once left as it was)
// from the engine's fluid at the same saturation point, on the same reference state.
TEST(FluvapOutside, RefC32PathGivesPhysicalSaturatedStates) {
    struct Case {
        int32_t code;
        SaturatedFn fn;
        double p, rho1, rho2, dh;
        bool transport;
    } cases[] = {
        {134, &WSA_t1, 2.9280, 1294.8, 14.428, 198.60, false},
        {134, &WSA_t2, 2.9280, 1294.8, 14.428, 198.60, false},
        {4041, &WSA_t1, 6.03, 1150.0, 31.0, 165.0, true},
        {4041, &WS_t2, 6.03, 1150.0, 31.0, 165.0, true},
        {507, &WSA_t1, 6.22, 1155.0, 32.5, 161.0, true},
        {507, &WSA_t2, 6.22, 1155.0, 32.5, 161.0, true},
        {507, &WS_t1, 6.22, 1155.0, 32.5, 161.0, true},
    };
    WarningCapture capture;
    for (const auto& c : cases) {
        Saturated s;
        ASSERT_TRUE(call(c.fn, c.code, 0.0f, s)) << c.code;
        expectNear(s.p, c.p, 0.02, "p", c.code);
        expectNear(s.Rho1, c.rho1, 0.02, "Rho1", c.code);
        expectNear(s.Rho2, c.rho2, 0.03, "Rho2", c.code);
        expectNear(s.DH, c.dh, 0.02, "DH", c.code);
        if (c.transport) {
            EXPECT_GT(s.Lambda1, 0.05) << c.code;
            EXPECT_LT(s.Lambda1, 0.1) << c.code;
            EXPECT_GT(s.Eta1, 1e-4) << c.code;
            EXPECT_LT(s.Eta1, 3e-4) << c.code;
        }
        const double T = 273.15;
        EXPECT_NEAR(s.H1, 200.0, 1.0) << c.code; // IIR reference: 200 kJ/kg at 0 °C
        EXPECT_NEAR(s.S1, 1.0, 0.005) << c.code;
        EXPECT_NEAR(s.DH, s.H2 - s.H1, 1e-9) << c.code;
        // Gibbs energies equal: s'' - s' = Δh/T at the dew point (the blends' liquid lies at
        // the bubble point of the same temperature, a little apart).
        EXPECT_NEAR(s.S2 - s.S1, s.DH / T, c.code == 134 ? 1e-6 : 0.01) << c.code;
        EXPECT_NEAR(s.E2 - s.E1, s.DH - 290 * (s.S2 - s.S1), 1e-9) << c.code;
        EXPECT_GT(s.Cp1, s.Cp2) << c.code;
        EXPECT_GT(s.Cp2, 0.7) << c.code;
        EXPECT_GT(s.Eta2, 9e-6) << c.code;
        EXPECT_LT(s.Eta2, 14e-6) << c.code;
        EXPECT_GT(s.Lambda2, 0.009) << c.code;
        EXPECT_LT(s.Lambda2, 0.016) << c.code;
        EXPECT_NEAR(s.Sigma, c.code == 134 ? 0.01156 : 0.0075, 0.0015) << c.code;
        if (c.code == 134) {
            EXPECT_NEAR(s.Eta1, 267.0e-6, 0.05 * 267.0e-6);
            EXPECT_NEAR(s.Lambda1, 0.0920, 0.05 * 0.0920);
            EXPECT_NEAR(s.tR, 0.0f, 1e-3f);
        } else {
            // The bubble temperature at the dew pressure of 0 °C.
            EXPECT_LT(s.tR, c.code == 507 ? 0.0f : -0.1f) << c.code;
            EXPECT_GT(s.tR, -1.0f) << c.code;
        }
    }
    EXPECT_TRUE(capture.warnings().empty());
}

// p1 - p is the slope of the vapour-pressure curve: Clausius-Clapeyron ties it to DH.
TEST(FluvapOutside, PumpCirculationThroughRefC32IsConsistent) {
    WarningCapture capture;
    for (int32_t code : {507, 4041}) {
        for (float t : {-30.0f, 0.0f, 20.0f}) {
            Pump s;
            ASSERT_TRUE(call(&PumpCirculation, code, t, s)) << code << " " << t;
            EXPECT_EQ(s.status, kPumpOk);
            Saturated w;
            ASSERT_TRUE(call(&WS_t2, code, t, w));
            EXPECT_DOUBLE_EQ(s.p, w.p);
            EXPECT_DOUBLE_EQ(s.Rho1, w.Rho1);
            EXPECT_DOUBLE_EQ(s.DH, w.DH);
            EXPECT_DOUBLE_EQ(s.Eta1, w.Eta1);
            Saturated w1;
            ASSERT_TRUE(call(&WS_t2, code, t + 1.0f, w1));
            EXPECT_NEAR(s.p1, w1.p, 1e-9);
            const double T = t + 273.15 + 0.5;
            const double clapeyron = T * (1 / s.Rho2 - 1 / s.Rho1) * (s.p1 - s.p) * 100;
            expectNear(clapeyron, s.DH, 0.03, "Clausius-Clapeyron", code);
        }
    }
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(FluvapOutside, PressureVariantsFindTheDewTemperatureOfTheBlends) {
    WarningCapture capture;
    for (int32_t code : {507, 4041}) {
        Saturated at;
        ASSERT_TRUE(call(&WS_t2, code, -10.0f, at));
        double v[16];
        std::fill(std::begin(v), std::end(v), -7.0);
        float tR1 = -7, tR2 = -7;
        ASSERT_TRUE(WS_p(code, at.p, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                         &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &tR1, &tR2));
        EXPECT_NEAR(v[2], at.DH, 0.01 * at.DH) << code;
        EXPECT_NEAR(v[11], at.Rho1, 0.001 * at.Rho1) << code;
        EXPECT_NEAR(v[12], at.Rho2, 0.002 * at.Rho2) << code;
        EXPECT_NEAR(v[9], at.Lambda1, 1e-4) << code;
        // Every result written: the liquid boils at the bubble temperature of p, the vapour
        // condenses at its dew temperature; the rest as at that temperature.
        EXPECT_NEAR(tR2, -10.0f, 0.01f) << code;
        EXPECT_NEAR(tR1, at.tR, 0.01f) << code;
        EXPECT_LE(tR1, tR2) << code;
        const double whole[] = {at.Cp1, at.Cp2,     at.DH,      at.E1,   at.E2,   at.Eta1, at.Eta2, at.H1,
                                at.H2,  at.Lambda1, at.Lambda2, at.Rho1, at.Rho2, at.S1,   at.S2,   at.Sigma};
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(v[i], whole[i], 0.002 * std::fabs(whole[i]) + 1e-9) << code << " " << i;
        // Above the critical pressure there is no saturated state.
        EXPECT_FALSE(WSA_p(code, 60.0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                           &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &tR1, &tR2));
    }
}

// A state the outside library cannot give is a failure, never a true result over values
// left as they were.
TEST(FluvapOutside, StatesTheLibrariesCannotGiveFail) {
    WarningCapture capture;
    for (int32_t code : {717, 4041, 134}) {
        Saturated s;
        EXPECT_FALSE(call(&WSA_t2, code, 150.0f, s)) << code << ": above the critical point";
        EXPECT_EQ(s.Cp1, -7) << code;
        EXPECT_EQ(s.H2, -7) << code;
        EXPECT_EQ(s.tR, -7.0f) << code;
    }
    ASSERT_FALSE(capture.warnings().empty());
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll");
    EXPECT_EQ(capture.warnings()[0].style, 48);
    capture.clear();
    for (int32_t code : {507, 4041, 134}) {
        Saturated s;
        EXPECT_FALSE(call(&WSA_t1, code, 150.0f, s)) << code;
        EXPECT_EQ(s.p, -7) << code;
        Pump pump;
        EXPECT_FALSE(call(&PumpCirculation, code, 150.0f, pump)) << code;
        EXPECT_EQ(pump.p, -7) << code;
    }
}

// The property engine knows R12 and R22 for Fluvap's liquid viscosity; the stand-ins of the
// outside libraries still answer only for the names they always did: R12 and R22 are unknown
// to them as any other name.
TEST(FluvapOutside, OutsideLibrariesDoNotAnswerForR12AndR22) {
    const char* bin = std::getenv("FRIMO_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    void* refc32 = dlopen((std::filesystem::path(bin) / "libRefC32v2.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    void* refprop = dlopen((std::filesystem::path(bin) / "libRefprop.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(refc32 && refprop) << dlerror();
    using PressureFn = int (*)(const char*, double, double*);
    using SetupFn = void (*)(int*, char*, char*, char*, int*, char*, int, int, int, int);
    const auto pressure = reinterpret_cast<PressureFn>(dlsym(refc32, "S_p_d"));
    const auto setup = reinterpret_cast<SetupFn>(dlsym(refprop, "SETUPdll"));
    ASSERT_TRUE(pressure && setup);
    const auto setupError = [&](const char* file) {
        int n = 1, error = 0;
        std::string files = file, mixture = "HMX.BNC", reference = "DEF", text(255, '\0');
        setup(&n, files.data(), mixture.data(), reference.data(), &error, text.data(), 10000, 255, 3, 255);
        return error;
    };
    double p = -7;
    const int unknown = pressure("R999", 273.15, &p);
    EXPECT_NE(unknown, 0);
    ASSERT_EQ(pressure("R134a", 273.15, &p), 0);
    EXPECT_NE(setupError("R999.fld"), 0);
    EXPECT_EQ(setupError("R134a.fld"), 0);
    for (const char* name : {"R22", "R12"}) {
        p = -7;
        EXPECT_EQ(pressure(name, 273.15, &p), unknown) << name;
        EXPECT_EQ(p, -7) << name;
        EXPECT_EQ(setupError((std::string(name) + ".fld").c_str()), setupError("R999.fld")) << name;
    }
    dlclose(refc32);
    dlclose(refprop);
}

// Fluvap copied alone (or with a stand-in under the outside library's name) into a folder of
// its own, so that the loader finds no library or one without the entries.
class FluvapWithoutOutsideLibraries : public ::testing::Test {
protected:
    // standIn: the other outside library, which lacks the entries, under the name of the one asked for.
    void copyFluvap(const std::string& name, const char* standIn = nullptr,
                    const char* standInFor = nullptr) {
        const char* bin = std::getenv("FRIMO_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        m_folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(std::filesystem::path(bin) / "libFluvap.so", m_folder / "libFluvap.so");
        if (standIn != nullptr)
            std::filesystem::copy_file(std::filesystem::path(bin) / standIn, m_folder / standInFor);
        m_handle = dlopen((m_folder / "libFluvap.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
    }
    template <typename Fn> Fn entry(const char* name) { return reinterpret_cast<Fn>(dlsym(m_handle, name)); }
    void TearDown() override {
        if (m_handle != nullptr) dlclose(m_handle);
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    void* m_handle = nullptr;
    std::filesystem::path m_folder;
};

TEST_F(FluvapWithoutOutsideLibraries, MissingLibrariesAreNamed) {
    copyFluvap("frimo_fluvap_alone");
    auto wsa1 = entry<SaturatedFn>("WSA_t1");
    auto wsa2 = entry<SaturatedFn>("WSA_t2");
    auto pump = entry<PumpFn>("PumpCirculation");
    ASSERT_TRUE(wsa1 && wsa2 && pump);
    WarningCapture capture;

    Saturated s;
    EXPECT_FALSE(call(wsa1, 507, 0.0f, s));
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll");
    EXPECT_EQ(capture.warnings()[0].text, "RefC32v2.dll nicht gefunden");
    EXPECT_EQ(capture.warnings()[0].style, 48);
    EXPECT_EQ(s.p, -7);
    capture.clear();

    for (int32_t code : {717, 4041}) {
        EXPECT_FALSE(call(wsa2, code, 0.0f, s)) << code;
        ASSERT_EQ(capture.warnings().size(), 1u);
        EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll");
        EXPECT_EQ(capture.warnings()[0].text, "Refprop.dll nicht gefunden");
        EXPECT_EQ(s.p, -7);
        EXPECT_EQ(s.tR, -7.0f);
        capture.clear();
    }

    Pump p;
    EXPECT_FALSE(call(pump, 4041, 0.0f, p));
    EXPECT_EQ(p.status, kPumpRefC32Missing);
    EXPECT_EQ(p.p, -7);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].text, "RefC32v2.dll nicht gefunden");
}

TEST_F(FluvapWithoutOutsideLibraries, MissingRefC32EntriesAreReported) {
    copyFluvap("frimo_fluvap_refc32", "libRefprop.so", "libRefC32v2.so");
    auto wsa1 = entry<SaturatedFn>("WSA_t1");
    auto pump = entry<PumpFn>("PumpCirculation");
    ASSERT_TRUE(wsa1 && pump);
    WarningCapture capture;
    Saturated s;
    EXPECT_FALSE(call(wsa1, 134, 0.0f, s));
    ASSERT_EQ(capture.warnings().size(), 5u); // one box for each of the five entries
    for (const auto& w : capture.warnings()) {
        EXPECT_EQ(w.caption, "Modul: Fluvap.dll");
        EXPECT_EQ(w.text, "Function not found!");
    }
    EXPECT_EQ(s.p, -7);
    Pump p;
    EXPECT_FALSE(call(pump, 507, 0.0f, p));
    EXPECT_EQ(p.status, kPumpRefC32EntryMissing);
}

TEST_F(FluvapWithoutOutsideLibraries, MissingRefpropEntriesAreNamed) {
    copyFluvap("frimo_fluvap_refprop", "libRefC32v2.so", "libRefprop.so");
    auto wsa2 = entry<SaturatedFn>("WSA_t2");
    ASSERT_NE(wsa2, nullptr);
    WarningCapture capture;
    Saturated s;
    EXPECT_FALSE(call(wsa2, 717, 0.0f, s));
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Fluvap.dll");
    EXPECT_EQ(capture.warnings()[0].text, "ENTHALdll in Refprop.dll nicht gefunden");
    EXPECT_EQ(s.p, -7);
    EXPECT_EQ(s.Cp1, -7);
}

} // namespace
