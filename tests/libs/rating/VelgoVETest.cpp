/*
 * Checks the library's functions against fixed numbers: sound levels, lists of counts, temperature
 * limits, air flows and coil constants. Results come back through pointers, so tests preset their
 * output variables to values such as 99, 999 or -1; what is left afterwards shows whether a call
 * wrote there. Small helpers wrap the calls that need a buffer or several outputs and hand back
 * plain values to compare. One fixture instead loads a private copy of the library from a
 * temporary folder, so that a neighbouring library can be absent or replaced while the rest of the
 * program keeps its own.
 */
#include "rating/velgo_ve/Velgo_VE.h"

#include "ProgramFolder.h"
#include "WarningCapture.h"

#include "HumidAir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The surface fits a box in metres, widened by x, without its bottom, with b as the height: 3 ·
// 2.8 + 2 · 1.5 · (3 + 2.8) = 25.8. The level fits LWA − 10·log10(S) + 0.5 with the fraction cut
// off: 70 − 14.12 + 0.5 = 56.38 gives 56, while 10 − 14.12 + 0.5 = −3.62 gives −3 and not −4.
TEST(SoundPressure, BoxAroundTheUnit) {
    const struct {
        int32_t a, b, c;
        float x;
        int32_t LWA;
        int16_t expected;
    } cases[] = {
        {1000, 500, 800, 1, 70, 56},      // S = 25.8 m²
        {1000, 500, 800, 1, 10, -3},      // −3.6 truncated toward zero
        {1000, 500, 800, 0, 70, 66},      // on the unit's own surfaces (S = 2.6 m²)
        {1000, 500, 800, 1, 0x10046, 56}, // only the low 16 bits count
    };
    for (const auto& c : cases) {
        int16_t LpA = 999;
        EXPECT_TRUE(SoundPressure(c.a, c.b, c.c, c.x, c.LWA, &LpA));
        EXPECT_EQ(LpA, c.expected) << c.LWA << " at " << c.x;
    }
}

// A box of zero size at distance 0 has no surface to take a logarithm of, and NAN yields no usable
// one. Both calls must return false and leave the caller's value alone, hence the final check for
// 999.
TEST(SoundPressure, NoSurfaceNoLevel) {
    int16_t LpA = 999;
    EXPECT_FALSE(SoundPressure(0, 0, 0, 0, 70, &LpA));
    EXPECT_FALSE(SoundPressure(1000, 500, 800, NAN, 70, &LpA));
    EXPECT_EQ(LpA, 999);
}

// The expected values fit 45 + 10·log10(4π·r²): 55.99 at distance 1 and 62.01 at distance 2,
// rounded to whole decibels.
TEST(LWAmax, PointSourceOnTheFloor) {
    EXPECT_EQ(LWAmax(1, 45), 56);
    EXPECT_EQ(LWAmax(2, 45), 62);
    // At distance 0 no source keeps the limit; this used to convert minus infinity.
    EXPECT_EQ(LWAmax(0, 45), 0);
    // A formula that squares the distance would lose the sign and give 56 here, so the negative
    // case needs its own check.
    EXPECT_EQ(LWAmax(-1, 45), 0);
}

// Returns just the counts XPossible wrote, without the unused slots. It relies on -1 not being a
// valid count: the preset -1 marks the end of the list.
std::vector<float> possible(int32_t RL, int32_t RR, int32_t N, int32_t P) {
    std::array<float, 26> list;
    list.fill(-1);
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and does not compile
    // in a function that returns one.
    EXPECT_TRUE(XPossible(RL, RR, N, P, list.data(), static_cast<int32_t>(list.size())));
    std::vector<float> counts;
    for (float v : list) {
        if (v == -1) break; // the slots behind the counts are left as they were
        counts.push_back(v);
    }
    return counts;
}

// The lists hold divisors of N multiplied by P, but the geometry can rule some out. For 16, 6, 96
// with P = 1 the divisors 24, 48 and 96 are missing; with P = 2 each divisor of 96 appears,
// doubled, from 2 to 192.
TEST(XPossible, CountsByGeometry) {
    EXPECT_EQ(possible(8, 4, 32, 1), (std::vector<float>{1, 2, 4, 8, 16}));
    EXPECT_EQ(possible(16, 6, 96, 1), (std::vector<float>{1, 2, 3, 4, 6, 8, 12, 16, 32}));
    EXPECT_EQ(possible(6, 3, 18, 1), (std::vector<float>{1, 2, 3, 6, 9, 18}));
    EXPECT_EQ(possible(16, 6, 96, 2), (std::vector<float>{2, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 192}));
}

TEST(XPossible, NeverWritesPastTheBuffer) {
    // 720 has 30 divisors: more than the main program's 26 slots.
    std::array<float, 27> list;
    list.fill(-1);
    // The array has 27 slots but the call is told 26, which makes the last one a guard. The 26th
    // divisor of 720 is 144, so the buffer is filled to its end before false reports that counts
    // were left over.
    EXPECT_FALSE(XPossible(20, 35, 720, 1, list.data(), 26));
    EXPECT_EQ(list[25], 144);
    EXPECT_EQ(list[26], -1);
    EXPECT_FALSE(XPossible(8, 4, 32, 1, nullptr, 26));
}

using FixedWriter = bool (*)(int32_t, int32_t, float*, int32_t);

// Returns all 26 slots, including those still at -1, so a comparison also covers how many slots
// the writer touched. The writer's return value is dropped here; the buffer test checks it. A
// capacity above 26 would let the writer run past the array.
std::vector<float> fixed(FixedWriter writer, int32_t RL, int32_t RR, int32_t capacity = 26) {
    std::array<float, 26> list;
    list.fill(-1);
    writer(RL, RR, list.data(), capacity);
    return {list.begin(), list.end()};
}

// Builds the expected picture of a whole buffer: counts, then zeros up to the number of slots the
// writer fills, then -1 for untouched ones. Eight counts with 9 slots become 8 counts, one 0 and
// 17 times -1. The order of the two resizes matters, and slots must not be smaller than the number
// of counts, or the first resize cuts some off.
std::vector<float> padded(std::vector<float> counts, std::size_t slots) {
    counts.resize(slots, 0);
    counts.resize(26, -1);
    return counts;
}

TEST(XFixed, ListsSlotsAndZeros) {
    // XFixedJXDG treats a geometry and its swapped form alike, whereas XFixedJXDF below must tell
    // them apart.
    EXPECT_EQ(fixed(XFixedJXDG, 6, 8), fixed(XFixedJXDG, 8, 6));
    EXPECT_EQ(fixed(XFixedJXDG, 6, 8), padded({1, 2, 4, 6, 8, 12, 16, 24}, 9));
    EXPECT_NE(fixed(XFixedJXDF, 6, 8), fixed(XFixedJXDF, 8, 6));
    // A geometry without counts still gets its 14 slots zeroed, which differs from a buffer that
    // was not written at all.
    EXPECT_EQ(fixed(XFixedQXIG, 12, 5), padded({}, 14));
    EXPECT_EQ(fixed(XFixedQXIN, 18, 8), padded({1, 2, 4, 8}, 14));
    EXPECT_EQ(fixed(XFixedQZDG, 12, 6), padded({1, 2, 3, 4, 6, 9, 12}, 8));
    EXPECT_EQ(fixed(XFixedJXDN, 8, 4), padded({1, 2, 4, 8, 16}, 9));
    EXPECT_EQ(fixed(XFixedGQ, 72, 4),
              padded({2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 32, 36, 48, 72, 96, 144}, 17));
    EXPECT_EQ(fixed(XFixedGQ, 4, 72), padded({}, 17)); // swapped geometry
}

TEST(XFixed, NeverWritesPastTheBuffer) {
    std::array<float, 26> list;
    list.fill(-1);
    // The full list for this geometry has 16 counts. With room for 10 the last one written is the
    // tenth, 24, slot 10 stays untouched, and false reports the lost counts.
    EXPECT_FALSE(XFixedGQ(72, 4, list.data(), 10));
    EXPECT_EQ(list[9], 24);
    EXPECT_EQ(list[10], -1);
    // Refilled because the previous call left counts in the first ten slots, which could pass for
    // results of the next one.
    list.fill(-1);
    // XFixedGQ normally writes 17 slots. Losing padding zeros is no failure: the return value
    // speaks only for the counts.
    EXPECT_TRUE(XFixedGQ(24, 2, list.data(), 12)); // the counts fit, the zeros are cut
    EXPECT_EQ(list[10], 0);
    EXPECT_EQ(list[12], -1);
    EXPECT_FALSE(XFixedGQ(24, 2, nullptr, 12));
}

struct Limits {
    float minVT, maxVT, minVtVq, maxVtVq;
};

// Presets all four limits to 99 so that a limit the call failed to write stands out, since 0 is
// itself an expected result. The flag is passed as -1 for true, not 1.
Limits checkVT(int32_t code, bool dt1, float t) {
    Limits l{99, 99, 99, 99};
    EXPECT_TRUE(CheckVT(code, dt1 ? -1 : 0, t, &l.minVT, &l.maxVT, &l.minVtVq, &l.maxVtVq));
    return l;
}

TEST(CheckVT, LimitsOfTheWorkedExample) {
    const Limits l = checkVT(22, true, -20);
    EXPECT_EQ(l.minVT, -30);
    EXPECT_EQ(l.maxVT, -24);
    EXPECT_EQ(l.minVtVq, -32);
    EXPECT_EQ(l.maxVtVq, -28);
}

// Each lower limit is t minus an offset that grows in steps as t rises. In DT1 mode the offset
// goes from 5 at -35 to 14 from 0 on: -34.5 still uses 5 and gives -39.5, -34 uses 6 and gives
// -40. In TD mode it runs from 5 to 10, with its first steps at other temperatures for R12 and
// R134a. The VQ offset rises from 12 at -20 to 17 from -15 on. Below the first step the limit is
// 0.
TEST(CheckVT, StepsOfEveryMode) {
    const struct {
        int32_t code;
        bool dt1;
        float t;
        float minVT;
        float minVtVq;
    } cases[] = {
        // DT1 rating, any refrigerant
        {22, true, -35.01f, 0, 0},
        {22, true, -35, -40, 0},
        {404, true, -34, -40, 0},
        {22, true, -32, -39, 0},
        {22, true, -27, -35, 0},
        {22, true, -24, -33, 0},
        {134, true, -15, -26, -32},
        {22, true, -10, -22, -27},
        {22, true, -5, -18, -22},
        {22, true, 0, -14, -17},
        {22, true, 30, 16, 13},
        {22, true, -0.5f, -13.5f, -17.5f},
        // just below each step the step before it holds
        {22, true, -34.5f, -39.5f, 0},
        {22, true, -33, -39, 0},
        {22, true, -28, -35, 0},
        {22, true, -25, -33, 0},
        {22, true, -21, -30, 0},
        {22, true, -16, -26, -32},
        {22, true, -11, -22, -28},
        {22, true, -6, -18, -23},
        // TD rating, R12 and R134a
        {134, false, -24.5f, 0, 0},
        {134, false, -24, -29, 0},
        {12, false, -23, -29, 0},
        {134, false, -22, -29, 0},
        {134, false, -21, -29, 0},
        {134, false, -10, -19, -27},
        {134, false, 0, -10, -17},
        {0x10086, false, -21, -29, 0}, // low 16 bits: 134
        {134, false, -23.5f, -28.5f, 0},
        {134, false, -22.5f, -28.5f, 0},
        {134, false, -21.5f, -28.5f, 0},
        {134, false, -11, -19, -28},
        {134, false, -0.5f, -9.5f, -17.5f},
        // TD rating, other refrigerants
        {404, false, -24.5f, -32.5f, 0},
        {22, false, -35, -40, 0},
        {22, false, -34, -40, 0},
        {22, false, -33, -40, 0},
        {22, false, -28, -36, 0},
        {22, false, -10, -19, -27},
        {22, false, 2, -8, -15},
        {22, false, -36, 0, 0},
        {22, false, -34.5f, -39.5f, 0},
        {22, false, -33.5f, -39.5f, 0},
        {22, false, -29, -36, 0},
        {22, false, -11, -19, -28},
        {22, false, -0.5f, -9.5f, -17.5f},
        // VQ lower limit, either mode
        {22, false, -20.5f, -28.5f, 0},
        {22, false, -20, -28, -32},
        {22, false, -19, -27, -32},
        {22, false, -18, -26, -32},
        {22, false, -17, -25, -32},
        {22, false, -16, -24, -32},
        {22, false, -15, -23, -32},
        {22, false, 5, -5, -12},
        {22, false, -19.5f, -27.5f, -31.5f},
        {22, false, -18.5f, -26.5f, -31.5f},
        {22, false, -17.5f, -25.5f, -31.5f},
        {22, false, -16.5f, -24.5f, -31.5f},
        {22, false, -15.5f, -23.5f, -31.5f},
    };
    for (const auto& c : cases) {
        const Limits l = checkVT(c.code, c.dt1, c.t);
        EXPECT_FLOAT_EQ(l.minVT, c.minVT) << c.code << (c.dt1 ? " DT1 " : " TD ") << c.t;
        EXPECT_FLOAT_EQ(l.minVtVq, c.minVtVq) << c.code << (c.dt1 ? " DT1 " : " TD ") << c.t;
        // The upper limits have no steps, so they need no column in the table: they are t - 4 and
        // t - 8 in every row, even where a lower limit is 0.
        EXPECT_FLOAT_EQ(l.maxVT, c.t - 4);
        EXPECT_FLOAT_EQ(l.maxVtVq, c.t - 8);
    }
}

// A value between two steps takes the lower step's result, so 13.9 gives -1 like a value in the
// last step before 14. Outside the table the result is 0, yet the call still returns true; the
// preset 99 proves that this 0 was written. In the TD table the refrigerant matters for the
// flagged steps below 9: at 8 it is -28 for code 22 and -22 for 134.
TEST(Limits, DT1GrenzAndTDGrenz) {
    const struct {
        float d;
        bool flag;
        float expected;
    } dt1[] = {{3.9f, true, 0},   {4, true, -35},    {6.9f, true, -35}, {7, true, -32},   {14, true, 0},
               {14.01f, true, 0}, {13.9f, true, -1}, {11, false, -20},  {7.9f, false, 0}, {8, false, -20},
               {12, false, -20},  {17, false, -15},  {17.5f, false, 0}};
    for (const auto& c : dt1) {
        float result = 99;
        EXPECT_TRUE(DT1Grenz(c.d, c.flag ? 1 : 0, &result));
        EXPECT_EQ(result, c.expected) << c.d << " " << c.flag;
    }
    const struct {
        int32_t code;
        float d;
        bool flag;
        float expected;
    } td[] = {{22, 9.5f, true, -10},
              {22, 10, true, 0},
              {22, 4, true, -35},
              {134, 4, true, -25},
              {134, 8.5f, true, -22},
              {22, 8.5f, true, -28},
              {22, 3.9f, true, 0},
              {22, 8, false, -20},
              {22, 10, false, -20},
              {22, 15, false, -15},
              {22, 15.1f, false, 0},
              {22, 12, false, -18},
              {22, 7.9f, false, 0},
              {22, 9.9f, false, -20},
              {22, 11, false, -19},
              // Each step of the DT1-flagged table from its first value on, for both columns.
              {22, 5.9f, true, -35},
              {22, 6, true, -34},
              {134, 6, true, -24},
              {22, 7, true, -33},
              {134, 7, true, -23},
              {22, 8, true, -28},
              {134, 8, true, -22},
              {22, 9, true, -10},
              {134, 9, true, -10},
              {134, 9.99f, true, -10}};
    for (const auto& c : td) {
        float result = 99;
        // The unflagged rows pass 0x100 and not 0, which proves that a set bit above the low byte
        // does not count as a flag.
        EXPECT_TRUE(TDGrenz(c.code, c.d, c.flag ? 0x100 | 1 : 0x100, &result));
        EXPECT_EQ(result, c.expected) << c.code << " " << c.d << " " << c.flag;
    }
}

// Equal temperatures leave no difference to divide by, so the call returns false and writes
// nothing. Otherwise the window pairs the lower load factor with the larger difference and the
// upper factor with the smaller: 10 · 0.9 over 10 + 2 K and 10 · 1.1 over 10 - 2 K, roughly 2230
// to 4088 m³/h. The density is that of air at 20 °C and 101325 Pa.
TEST(VLminLV, AirFlowWindow) {
    float V1 = -1, V2 = -1;
    EXPECT_FALSE(VLminLV(30, 30, 10, 0.9f, 1.1f, &V1, &V2));
    EXPECT_EQ(V1, -1);
    EXPECT_EQ(V2, -1);
    ASSERT_TRUE(VLminLV(20, 30, 10, 0.9f, 1.1f, &V1, &V2));
    const double rho = 101325 / 287.15 / 293.15;
    EXPECT_NEAR(V1, 10 * 0.9f * 3600 / 1.006 / rho / 12, 0.05);
    EXPECT_NEAR(V2, 10 * 1.1f * 3600 / 1.006 / rho / 8, 0.05);
}

TEST(VLminLK, SensibleShareFromTheHumidAirLibraryAtSeaLevel) {
    WarningCapture capture;
    float V1 = -1, V2 = -1;
    EXPECT_FALSE(VLminLK(5, 5, 80, 10, 0, 1, &V1, &V2));
    EXPECT_EQ(V1, -1);
    // The 12345 must have no effect: the expected values below are computed with 0 as the first
    // argument of each humidair call.
    ASSERT_TRUE(VLminLK(20, 0, 80, 10, 12345, 1, &V1, &V2));
    const double h1 = humidair::HumidH1x(0, 80, 20), x1 = humidair::HumidXd(0, 80, 20);
    const double h2 = humidair::HumidH1x(0, 100, 2), x2 = humidair::HumidXd(0, 100, 2);
    // The sensible share is one minus the latent part, the water removed times 2502 kJ/kg, over
    // the whole enthalpy drop. The air is taken from 20 °C to saturation at 2 °C, which also gives
    // the 18 K used for V2.
    const double shr = 1 - (x1 - x2) * 2502 / (h1 - h2);
    const double rho = 101325 / 287.15 / 293.15;
    EXPECT_NEAR(V2, 10 * 3600 / 1.006 / rho / 18, 0.05);
    EXPECT_NEAR(V1, shr * V2, 0.05);
    // An empty list shows that the humid-air library was found; the fixture tests below provoke
    // the warnings.
    EXPECT_TRUE(capture.warnings().empty());
}

// A copy of the library in a folder of its own, with or without a stand-in for Psychro.
class VLminLKWithoutPsychro : public ::testing::Test {
protected:
    using VLminLKFn = bool (*)(float, float, float, float, int32_t, float, float*, float*);

    // Returns VLminLK from the private copy, or null if loading or lookup fails, so callers must
    // check it first. The pointer is valid only until TearDown closes the library.
    VLminLKFn copyLibrary(const char* folderName, bool withStandIn) {
        const std::string bin = programFolder();
        // One folder per process: several builds may run their tests at once.
        const auto folder = std::filesystem::temp_directory_path() /
                            (std::string(folderName) + "_" + std::to_string(getpid()));
        // Stored before anything is created, so TearDown can remove the folder even if a copy step
        // throws.
        m_folder = folder;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // A real copy and not a link: the loader recognises a file it already has open by its
        // identity, and a link could hand back the library the program itself uses.
        std::filesystem::copy_file(std::filesystem::path(bin) / "libVelgo_VE.so", folder / "libVelgo_VE.so");
        // A library without the humid-air entries under Psychro's name.
        if (withStandIn)
            std::filesystem::copy_file(std::filesystem::path(bin) / "libVelgoDX.so",
                                       folder / "libPsychro.so");
        // RTLD_LOCAL keeps the copy's symbols from serving libraries loaded later.
        m_handle = dlopen((folder / "libVelgo_VE.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        return m_handle != nullptr ? reinterpret_cast<VLminLKFn>(dlsym(m_handle, "VLminLK")) : nullptr;
    }
    // Closes the library before deleting its file. The error code overload keeps a failed deletion
    // from throwing out of the cleanup.
    void TearDown() override {
        if (m_handle != nullptr) dlclose(m_handle);
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    void* m_handle = nullptr;
    std::filesystem::path m_folder;
};

TEST_F(VLminLKWithoutPsychro, MissingLibraryWarns) {
    auto vlminlk = copyLibrary("frimo_vlminlk_missing", false);
    ASSERT_NE(vlminlk, nullptr);
    WarningCapture capture;
    float V1 = -1, V2 = -1;
    EXPECT_FALSE(vlminlk(20, 0, 80, 10, 0, 1, &V1, &V2));
    EXPECT_EQ(V1, -1);
    // ASSERT, because the lines below index the first warning and must not run on an empty list.
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: Velgo_VE.dll; Function: VLMinLK");
    EXPECT_EQ(capture.warnings()[0].text, "Psychro.dll nicht gefunden");
    EXPECT_EQ(capture.warnings()[0].style, 48);
}

// Here the neighbouring library loads but lacks the needed functions, so the failure comes one
// step later than in the test above and must carry a different text.
TEST_F(VLminLKWithoutPsychro, MissingEntriesWarn) {
    auto vlminlk = copyLibrary("frimo_vlminlk_entries", true);
    ASSERT_NE(vlminlk, nullptr);
    WarningCapture capture;
    float V1 = -1, V2 = -1;
    EXPECT_FALSE(vlminlk(20, 0, 80, 10, 0, 1, &V1, &V2));
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].text, "Function in Psychro.dll not found!");
}

TEST(CoilConstants, ASurfEuroVCountsWholeFins) {
    double surface = 0;
    ASSERT_TRUE(ASurfEuroV(1.06f, 10.45f, 0, 2.5f, 1000, 1, 10, 4, 22, 25, &surface));
    EXPECT_NEAR(surface, 17.57175, 1e-4);
}

// An unknown pattern returns false but still overwrites all nine outputs with 0, which the preset
// 99 makes visible. For known patterns only the extra hole and the bend are compared.
TEST(CoilConstants, SmoothTubeConstDiffersInThreePatterns) {
    const struct {
        uint32_t pattern;
        bool known;
        float extraHole;
        int16_t bend;
    } cases[] = {{102225, true, 0, 270}, {102525, true, 11.3f, 270}, {125050, true, 11.3f, 248},
                 {157070, true, 0, 313}, {155050, true, 11.3f, 375}, {133338, false, 0, 0},
                 {153535, false, 0, 0}};
    for (const auto& c : cases) {
        float f[8];
        std::fill(std::begin(f), std::end(f), 99.0f);
        int16_t bend = 99;
        EXPECT_EQ(SmoothTubeConst(c.pattern, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &bend, &f[6], &f[7]),
                  c.known)
            << c.pattern;
        EXPECT_FLOAT_EQ(f[3], c.extraHole) << c.pattern;
        EXPECT_EQ(bend, c.bend) << c.pattern;
        if (!c.known) {
            for (float v : f)
                EXPECT_EQ(v, 0) << c.pattern;
        }
    }
}

TEST(LibraryFrame, DoNothingExports) {
    EXPECT_EQ(fnVelgo_VE(), 42);
    EXPECT_EQ(nVelgo_VE, 0);
    CVelgo_VE a;
    CVelgo_VE b;
    // Comparing addresses shows that the assignment returns its left operand and not a copy.
    EXPECT_EQ(&(a = b), &a);
}

} // namespace
