// The callers bind the fluid libraries by file and entry name: every entry must be found.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string binaryFolder() {
    const char* folder = std::getenv("FRIMO_BIN_DIR");
    return folder != nullptr ? folder : "";
}

void expectEntries(const std::string& file, const std::vector<const char*>& entries) {
    const std::string path = binaryFolder() + "/" + file;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << path << ": " << dlerror();
    for (const char* name : entries)
        EXPECT_NE(dlsym(library, name), nullptr) << file << " lacks " << name;
    // The routines linked in stay inside: only the plain names are entries.
    EXPECT_EQ(dlsym(library, "_ZN8humidair5pdAirEd"), nullptr) << file;
    dlclose(library);
}

TEST(FluidExports, BrineHasEveryEntry) {
    expectEntries("libBrine.so", {"PhysPropCoolant", "PPCoolant", "PPCool", "PPBinaryIce", "MolfractionAF",
                                  "gew2vol", "vol2gew", "_ZN6CBrineC1Ev", "_ZN6CBrineaSERKS_"});
}

TEST(FluidExports, PsychroHasEveryEntry) {
    expectEntries("libPsychro.so", {"BetaAir",
                                    "CpAir",
                                    "EtaAir",
                                    "hAir",
                                    "LambdaAir",
                                    "NyAir",
                                    "PrandtlAir",
                                    "pdAir",
                                    "HumidPds",
                                    "RhoAir",
                                    "PambAtLevel",
                                    "HumidPd",
                                    "HumidXd",
                                    "HumidXds",
                                    "HumidXd2",
                                    "HumidPhi",
                                    "HumidPhi2",
                                    "HumidPsi",
                                    "HumidRhoVDI",
                                    "HumidH1x",
                                    "HumidH1x2",
                                    "tDewPoint",
                                    "ConstAir",
                                    "DryAirProp",
                                    "HAirProperties",
                                    "HAirProperties_p",
                                    "HumidAirProperties",
                                    "_ZN8CPsychroC1Ev",
                                    "_ZN8CPsychroaSERKS_"});
}

} // namespace
