// The rating libraries as the program finds them: in the program folder, by their names.
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {

void* openInProgramFolder(const char* file) {
    return dlopen((programFolder() + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

TEST(RatingExports, EveryEntryUnderItsPlainName) {
    const struct {
        const char* file;
        std::initializer_list<const char*> entries;
    } libraries[] = {
        {"libVelgo_VE.so",
         {"SoundPressure",
          "LWAmax",
          "XFixedJXDF",
          "XFixedJXDG",
          "XFixedJXDN",
          "XFixedGQ",
          "XFixedQXIG",
          "XFixedQXIN",
          "XFixedQZDG",
          "XPossible",
          "CheckVT",
          "DT1Grenz",
          "TDGrenz",
          "VLminLV",
          "VLminLK",
          "ASurfEuroV",
          "SmoothTubeConst",
          "fnVelgo_VE",
          "nVelgo_VE",
          "_ZN9CVelgo_VEC1Ev",
          "_ZN9CVelgo_VEaSERKS_"}},
        {"libVelgoDX.so", {"DXQRK", "_ZN8CVelgoDXC1Ev", "_ZN8CVelgoDXaSERKS_"}},
        {"libVelgoSLK.so",
         {"SLKQRH", "SLKQDT1", "SLKQRH2", "BPPSLK", "_ZN9CVelgoSLKC1Ev", "_ZN9CVelgoSLKaSERKS_"}},
        {"libVelgoSRK.so",
         {"SRKQRH", "SRKQDT1", "SRKQRH2", "AirHeater", "AirHeater2", "BPPSRK", "_ZN9CVelgoSRKC1Ev",
          "_ZN9CVelgoSRKaSERKS_"}},
        {"libVelgoALVK.so", {"ALVK", "_ZN10CVelgoALVKaSERKS_"}},
        {"libVelgoPLK.so",
         {"PLKQRH", "RPPPLK", "PLKQRH2", "PLKQRH2TR", "_ZN9CVelgoPLKC1Ev", "_ZN9CVelgoPLKaSERKS_"}},
    };
    for (const auto& library : libraries) {
        void* handle = openInProgramFolder(library.file);
        ASSERT_NE(handle, nullptr) << library.file << ": " << dlerror();
        for (const char* entry : library.entries)
            EXPECT_NE(dlsym(handle, entry), nullptr) << library.file << " " << entry;
        // The shared routines stay inside.
        EXPECT_EQ(dlsym(handle, "_ZN6rating12PedClassifyEsssfffPhPsS1_"), nullptr) << library.file;
        dlclose(handle);
    }
}

TEST(RatingExports, CheckVTThroughTheLibrary) {
    void* handle = openInProgramFolder("libVelgo_VE.so");
    ASSERT_NE(handle, nullptr);
    using CheckVTFn = bool (*)(int32_t, int32_t, float, float*, float*, float*, float*);
    auto checkVT = reinterpret_cast<CheckVTFn>(dlsym(handle, "CheckVT"));
    ASSERT_NE(checkVT, nullptr);
    float minVT = 0, maxVT = 0, minVtVq = 0, maxVtVq = 0;
    EXPECT_TRUE(checkVT(22, 1, -20, &minVT, &maxVT, &minVtVq, &maxVtVq));
    EXPECT_EQ(minVT, -30);
    EXPECT_EQ(maxVT, -24);
    EXPECT_EQ(minVtVq, -32);
    EXPECT_EQ(maxVtVq, -28);
    dlclose(handle);
}

} // namespace
