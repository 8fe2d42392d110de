// The callers bind Fluvap by file and entry name: every entry must be found under its name, the
// names that are one routine must be one, and a code counts by its low 16 bits only.
#include "FluvapExports.h"
#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& catalogue() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"_ZN7CFluvapC1Ev",
                                      "_ZN7CFluvapaSERKS_",
                                      "CritVal",
                                      "Critical",
                                      "CpLiquid",
                                      "HG_p",
                                      "HGA_p",
                                      "HG_t2",
                                      "HGA_t2",
                                      "PumpCirculation",
                                      "WS_p",
                                      "WSA_p",
                                      "WSA_t1",
                                      "WSA_t2",
                                      "WS_t1",
                                      "WS_t2",
                                      "HGp_t2",
                                      "HGt_p",
                                      "WSp_tR1",
                                      "WSp_tR2",
                                      "WSt1_tR2",
                                      "WSt2_tR1",
                                      "WSt1_p",
                                      "WSt2_p"};
        for (const char* x : {"Cp", "Cv", "E", "Eta", "H", "KS", "Lambda", "Rho", "S", "W"}) {
            n.push_back(std::string("HGp_") + x);
            n.push_back(std::string("HGt_") + x);
        }
        for (const char* x : {"Cp1", "Cp2", "Cv2", "DH", "E1", "E2", "Eta1", "Eta2", "H1", "H2", "Lambda1",
                              "Lambda2", "Rho1", "Rho2", "S1", "S2", "Sigma"}) {
            n.push_back(std::string("WSp_") + x);
            n.push_back(std::string("WSt1_") + x);
            n.push_back(std::string("WSt2_") + x);
        }
        return n;
    }();
    return names;
}

class FluvapLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("FRIMO_BIN_DIR");
        const std::string path = std::string(folder != nullptr ? folder : ".") + "/libFluvap.so";
        m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << path << ": " << dlerror();
    }
    void TearDown() override {
        if (m_library != nullptr) dlclose(m_library);
    }
    void* entry(const std::string& name) const { return dlsym(m_library, name.c_str()); }
    void* m_library = nullptr;
};

TEST_F(FluvapLibrary, EveryEntryOfTheCatalogueIsFound) {
    ASSERT_EQ(catalogue().size(), 95u);
    for (const auto& name : catalogue())
        EXPECT_NE(entry(name), nullptr) << "libFluvap.so lacks " << name;
    // The routines behind the entries stay inside.
    EXPECT_EQ(entry("_ZN6fluvap8SigmaSatEif"), nullptr);
    EXPECT_EQ(entry("_ZN6fluvap4PSatEiPdf"), nullptr);
}

TEST_F(FluvapLibrary, TwinNamesAreOneRoutine) {
    const std::pair<const char*, const char*> twins[] = {{"WS_t1", "WS_t2"},
                                                         {"HG_t2", "HGA_t2"},
                                                         {"WSp_tR1", "WSp_tR2"},
                                                         {"WSt1_tR2", "WSt2_tR1"},
                                                         {"WSt1_Cp1", "WSt2_Cp1"},
                                                         {"WSt1_Cp2", "WSt2_Cp2"},
                                                         {"WSt1_Cv2", "WSt2_Cv2"},
                                                         {"WSt1_DH", "WSt2_DH"},
                                                         {"WSt1_E1", "WSt2_E1"},
                                                         {"WSt1_E2", "WSt2_E2"},
                                                         {"WSt1_Eta1", "WSt2_Eta1"},
                                                         {"WSt1_Eta2", "WSt2_Eta2"},
                                                         {"WSt1_H1", "WSt2_H1"},
                                                         {"WSt1_H2", "WSt2_H2"},
                                                         {"WSt1_Lambda1", "WSt2_Lambda1"},
                                                         {"WSt1_Lambda2", "WSt2_Lambda2"},
                                                         {"WSt1_Rho1", "WSt2_Rho1"},
                                                         {"WSt1_Rho2", "WSt2_Rho2"},
                                                         {"WSt1_S1", "WSt2_S1"},
                                                         {"WSt1_S2", "WSt2_S2"},
                                                         {"WSt1_Sigma", "WSt2_Sigma"},
                                                         {"WSt1_p", "WSt2_p"}};
    for (const auto& [one, two] : twins) {
        ASSERT_NE(entry(one), nullptr) << one;
        EXPECT_EQ(entry(one), entry(two)) << one << " and " << two;
    }
}

TEST(FluvapCodes, OnlyTheLowSixteenBitsCount) {
    WarningCapture capture;
    const int32_t high = 12 + 65536;
    EXPECT_DOUBLE_EQ(WSt1_p(high, 0.0f), WSt1_p(12, 0.0f));
    EXPECT_GT(WSt1_p(high, 0.0f), 0.0);
    EXPECT_DOUBLE_EQ(WSp_H2(high, 2.0), WSp_H2(12, 2.0));
    EXPECT_DOUBLE_EQ(HGp_H(high, 1.0, 0.0f), HGp_H(12, 1.0, 0.0f));
    EXPECT_DOUBLE_EQ(HGt_Rho(717 + 3 * 65536, -10.0f, 20.0f), HGt_Rho(717, -10.0f, 20.0f));
    // 0xFFFF is -1 as a signed 16-bit value: no refrigerant.
    EXPECT_EQ(WSt1_tR2(0xFFFF, 5.0f), 5.0);
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(FluvapCodes, UnservedCodesGiveNothingAndNoMessage) {
    WarningCapture capture;
    for (int32_t code : {0, 1, 134, 507, 4041, 4073, 23}) {
        const double keep = -7.0;
        double v[17];
        std::fill(std::begin(v), std::end(v), keep);
        float f1 = -7.0f, f2 = -7.0f;
        const bool own = code == 507 || code == 4041; // these two are answered through RefC32v2.dll
        if (!own) {
            EXPECT_FALSE(WS_t2(code, 0.0f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                               &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &f1))
                << code;
            EXPECT_FALSE(WS_p(code, 2.0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                              &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &f1, &f2))
                << code;
        }
        EXPECT_FALSE(
            HG_p(code, 1.0, 20.0f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &f1, &v[9]))
            << code;
        EXPECT_FALSE(HG_t2(code, 0.0f, 20.0f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                           &v[9], &v[10]))
            << code;
        for (double x : v)
            EXPECT_EQ(x, keep) << code;
        EXPECT_EQ(f1, -7.0f);
        EXPECT_EQ(f2, -7.0f);
        EXPECT_EQ(WSt1_H1(code, 0.0f), 0.0) << code;
        EXPECT_EQ(WSt1_Eta1(code, 0.0f), 0.0) << code;
        EXPECT_EQ(WSp_Lambda1(code, 2.0), 0.0) << code;
        EXPECT_EQ(HGp_Cp(code, 1.0, 20.0f), 0.0) << code;
        EXPECT_EQ(HGt_H(code, 0.0f, 20.0f), 0.0) << code;
    }
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(FluvapClass, DoesNothing) {
    CFluvap a;
    CFluvap b;
    a = b;
    SUCCEED();
}

} // namespace
