// The rating libraries as the program finds them: in the program folder, by their names.
#include "DemoUnits.h"
#include "ProgramFolder.h"
#include "WarningCapture.h"

#include "rating/velgoalvk/VelgoALVK.h"
#include "rating/velgodx/VelgoDX.h"
#include "rating/velgoplk/VelgoPLK.h"
#include "rating/velgoslk/VelgoSLK.h"
#include "rating/velgosrk/VelgoSRK.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Opens a library by its full path: the name handed to dlopen holds a slash, so the loader takes
// exactly this file and does not search its library path. RTLD_NOW resolves the undefined
// functions at once, so an unmet dependency fails here and not at a later call, and RTLD_LOCAL
// keeps one library's symbols from serving another. On failure it returns null and dlerror holds
// the reason.
void* openInProgramFolder(const char* file) {
    return dlopen((programFolder() + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

// Looks each name up by its exact spelling. The plain names must be exported without C++ mangling,
// while the _ZN names are the mangled constructors (C1Ev) and copy assignments (aSERKS_) of the
// classes. Renaming a function, changing a parameter of a mangled one or dropping C linkage makes
// the lookup return null.
TEST(RatingExports, EveryEntryUnderItsPlainName) {
    const struct {
        const char* file;
        // An initializer_list does not own its elements. The arrays behind these lists live as
        // long as the local table, so the loop below may read them, but a list must not be kept
        // beyond this test.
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
        // Without a handle the lookups would mean nothing, so the test ends at the first library
        // that does not load. A missing entry is a softer failure: the loop goes on and reports
        // the remaining names too.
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
    // dlsym returns an untyped address and the cast is not checked against the library. The
    // signature written above must therefore be kept equal to the exported one by hand, or the
    // arguments arrive wrongly.
    auto checkVT = reinterpret_cast<CheckVTFn>(dlsym(handle, "CheckVT"));
    ASSERT_NE(checkVT, nullptr);
    // The start value 0 differs from the four expected limits, so an output that the call leaves
    // unwritten shows up as a mismatch.
    float minVT = 0, maxVT = 0, minVtVq = 0, maxVtVq = 0;
    // For the arguments 22, 1 and -20 the first pair of limits must come back as -30 to -24 and
    // the second as -32 to -28. The comparison is exact, which whole numbers of this size allow in
    // a float.
    EXPECT_TRUE(checkVT(22, 1, -20, &minVT, &maxVT, &minVtVq, &maxVtVq));
    EXPECT_EQ(minVT, -30);
    EXPECT_EQ(maxVT, -24);
    EXPECT_EQ(minVtVq, -32);
    EXPECT_EQ(maxVtVq, -28);
    dlclose(handle);
}

/// What a rating call left: its truth value, its status word and whether the output record
/// stayed as it was.
struct Outcome {
    // The defaults describe a call that never took place. A helper that cannot bind its export
    // returns them, and they satisfy neither a rated case (ok is false) nor a refused one
    // (untouched is false), so a missing library cannot pass for a refusal.
    bool ok = false;
    // Starts at -1 and not 0, so a status word the export did not write can be told from a written
    // 0.
    int16_t status = -1;
    bool untouched = false;
};

// The rating exports as the program binds them, each from its library in the program folder.
class BoundExports : public ::testing::Test {
protected:
    // Finds one export and returns it as the given pointer type, opening the library on first use
    // and reusing the handle afterwards. Callers pass decltype of the header's declaration, which
    // takes the signature without evaluating the name, so the call goes to the loaded library. A
    // library that does not open is recorded as a failure here; a name that is not found just
    // gives null, which the rating helpers below turn into a default Outcome.
    template <typename Fn> Fn entry(const char* file, const char* name) {
        // A reference to the map's slot, so the handle opened below is stored for the next call. A
        // new file name gets a null slot first, and a failed open leaves it null and is tried
        // again next time.
        void*& handle = m_handles[file];
        if (handle == nullptr) handle = openInProgramFolder(file);
        EXPECT_NE(handle, nullptr) << file << ": " << dlerror();
        return handle == nullptr ? nullptr : reinterpret_cast<Fn>(dlsym(handle, name));
    }
    // Runs after each test, also after a failed one. Function pointers from entry() are invalid
    // from here on; the next test has its own fixture and opens its libraries again.
    void TearDown() override {
        for (auto& [file, handle] : m_handles)
            if (handle != nullptr) dlclose(handle);
    }

    // Fills a record with the byte 0xAB. An export that clears the record before it refuses would
    // leave zeros, which differ from this pattern, so even a harmless looking write is noticed.
    // Writing raw bytes needs a record that is trivially copyable.
    template <typename Record> static Record blank() {
        Record r;
        std::memset(&r, 0xAB, sizeof r);
        return r;
    }
    // Compares bytes and not fields, so new fields are covered without a change here and a NaN
    // compares equal to itself when its bits are the same.
    template <typename Record> static bool same(const Record& a, const Record& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    // Water (1) or glycol (10) at 34 %, the capacity 5 kW as start value.
    Outcome slkqrh(int32_t brine, float level, float phi, float tL1, float tC1, float tC2) {
        const auto fn = entry<decltype(&SLKQRH)>("libVelgoSLK.so", "SLKQRH");
        if (fn == nullptr) return {};
        SlkEingabe in = demo::brineAirCooler();
        SlkAusgabe out = blank<SlkAusgabe>();
        Outcome o;
        // The altitude and the humidity follow the three mode values here, and the output goes to
        // the patterned record. The export writes its reason straight into the Outcome through the
        // status pointer.
        o.ok = fn(brine, brine == 1 ? 0 : 34, 0, 3, 1, level, phi, 5, tL1, tC1, tC2, 0, &o.status, &in, &out);
        o.untouched = same(out, blank<SlkAusgabe>());
        return o;
    }
    Outcome slkqdt1(float level, float tL1, float tC1, float phi = 70) {
        const auto fn = entry<decltype(&SLKQDT1)>("libVelgoSLK.so", "SLKQDT1");
        if (fn == nullptr) return {};
        SlkEingabe in = demo::brineAirCooler();
        SlkAusgabe out = blank<SlkAusgabe>();
        Outcome o;
        // Water again, but without an outlet temperature: this export is given the inlet
        // temperatures of the air and the brine, so its cases cannot set a brine outlet.
        o.ok = fn(1, 0, 2, 3, 1, level, phi, 4, tL1, tC1, 0, &o.status, &in, &out);
        o.untouched = same(out, blank<SlkAusgabe>());
        return o;
    }
    // Glycol at 34 %.
    Outcome srkqrh(float level, float tL1, float tC1, float tC2) {
        const auto fn = entry<decltype(&SRKQRH)>("libVelgoSRK.so", "SRKQRH");
        if (fn == nullptr) return {};
        HeatExchangerSrk in = demo::dryCooler();
        ErgebnisSrk out = blank<ErgebnisSrk>();
        Outcome o;
        // The dry cooler takes its altitude near the end, after the temperatures, and no humidity
        // is passed from here. The helper still takes the altitude first, as its neighbours do, so
        // the tables below read alike.
        o.ok = fn(10, 34, 0, 10, 1, 0, tL1, tC1, tC2, 0, level, &o.status, &in, &out);
        o.untouched = same(out, blank<ErgebnisSrk>());
        return o;
    }
    Outcome srkqdt1(float level, float Q) {
        const auto fn = entry<decltype(&SRKQDT1)>("libVelgoSRK.so", "SRKQDT1");
        if (fn == nullptr) return {};
        HeatExchangerSrk in = demo::dryCooler();
        ErgebnisSrk out = blank<ErgebnisSrk>();
        Outcome o;
        // The temperatures are fixed at 30 °C for the air and 45 °C for the brine; a case varies
        // just the altitude and Q.
        o.ok = fn(10, 34, 2, 10, 50, Q, 30, 45, 0, level, &o.status, &in, &out);
        o.untouched = same(out, blank<ErgebnisSrk>());
        return o;
    }
    Outcome airHeater(float level, float phi, float tL1, float tC1, float tC2) {
        const auto fn = entry<decltype(&AirHeater)>("libVelgoSRK.so", "AirHeater");
        if (fn == nullptr) return {};
        HeatExchangerSrk in = demo::dryCooler();
        ErgebnisSrk out = blank<ErgebnisSrk>();
        Outcome o;
        // Unlike the dry cooler's helper this one passes a humidity on, so the air heater can be
        // asked about air without a water content.
        o.ok = fn(10, 34, 4, 10, 5, phi, 50, tL1, tC1, tC2, 0, level, &o.status, &in, &out);
        o.untouched = same(out, blank<ErgebnisSrk>());
        return o;
    }
    // Ammonia at a circulation factor of 4, 20 kW as start value.
    Outcome plkqrh(float level, float tL1, float tR2, float phi1 = 85) {
        const auto fn = entry<decltype(&PLKQRH)>("libVelgoPLK.so", "PLKQRH");
        if (fn == nullptr) return {};
        PlkEingabe in = demo::pumpAirCooler();
        PlkAusgabe out = blank<PlkAusgabe>();
        Outcome o;
        // Air and refrigerant temperature come from the case. With air at -25 °C and the
        // refrigerant at -32 °C the coil has 7 K to work with.
        o.ok = fn(717, 0, 1, level, 4, phi1, 20, tL1, tR2, 0, &o.status, &in, &out);
        o.untouched = same(out, blank<PlkAusgabe>());
        return o;
    }
    // A DX unit whose DT1 capacity grows with the temperature difference; air 0 °C, t0 -8 °C.
    Outcome dxqrk(int16_t altitude) {
        const auto fn = entry<decltype(&DXQRK)>("libVelgoDX.so", "DXQRK");
        if (fn == nullptr) return {};
        DxRatingInput in{};
        in.requestedCapacity = 8;
        in.airTemperature = 0;
        in.t0 = -8;
        in.airFlow = 4500;
        in.refrigerant = 4041;
        in.altitude = altitude;
        in.dt1Mode = 0xFF;
        in.nominalDiameter = 10;
        DxCapacityCurve curve{};
        // Gives 14 points from x = 2 to x = 15 on a rising parabola. At the 8 K between air and t0
        // it yields 0.05 · 64 + 0.8 · 8 + 0.1 = 9.7, above the requested 8, so the duty lies
        // inside the curve and a refusal must come from the altitude.
        for (int i = 0; i < 14; ++i) {
            curve.x[i] = 2 + i;
            curve.y[i] = 0.05 * curve.x[i] * curve.x[i] + 0.8 * curve.x[i] + 0.1;
        }
        DxRatingOutput out = blank<DxRatingOutput>();
        Outcome o;
        // One curve serves for both curve arguments, so the result does not hinge on which of the
        // two the library reads.
        o.ok = fn(&in, &curve, &curve, &out);
        o.status = 0; // DXQRK has no status word: velgodx::Rate's is tested with the library
        o.untouched = same(out, blank<DxRatingOutput>());
        return o;
    }
    // One R404A circuit of 80 kW, air 30 °C, condensing 45 °C, on a unit of 100 kW.
    Outcome alvk(int32_t altitude) {
        const auto fn = entry<decltype(&ALVK)>("libVelgoALVK.so", "ALVK");
        if (fn == nullptr) return {};
        // Zeroes the whole record first, because its fields are arrays with a slot per circuit and
        // just slot 0 is filled below. The count of 1 in the call matches that.
        HeatExchangerALV in{};
        in.RIndex[0] = 4041;
        in.K2[0] = 25;
        in.QC[0] = 80;
        in.tL1[0] = 30;
        in.tC[0] = 45;
        in.tCh[0] = 70;
        in.PV = 1;
        ErgebnisALV out = blank<ErgebnisALV>();
        Outcome o;
        // The altitude is passed on as a 32-bit number. Cut down to 16 bits, 40 000 would turn
        // into 40 000 - 65 536 = -25 536, which is why the table below asks for that height.
        o.ok = fn(1, altitude, 1, 100, 40, 125050, 4, 8, &in, &out);
        o.status = 0; // ALVK has no status word
        o.untouched = same(out, blank<ErgebnisALV>());
        return o;
    }

private:
    // Open handles by file name, null where opening failed. The map owns them until TearDown, and
    // its references stay valid when further files are added.
    std::map<std::string, void*> m_handles;
};

// One row of a table: a label for the failure message, the call, and what it must lead to.
struct ExportCase {
    const char* what;
    // Runs later, inside expectCases, and not while the table is built. The lambdas refer to the
    // fixture, so a table must not outlive its test.
    std::function<Outcome()> call;
    bool rated;
    int16_t status; ///< the status of a refusal (DXQRK and ALVK have none: 0)
};

// Runs the rows one after the other and goes on after a failure, so one run shows every row that
// is off. A refusal must match in three ways: the answer false, the expected status and an output
// record without a changed byte.
void expectCases(const std::vector<ExportCase>& cases) {
    for (const ExportCase& c : cases) {
        // Stands before the call so that it covers it, and is made anew for each row so that
        // nothing carries over from the row before.
        WarningCapture capture;
        const Outcome o = c.call();
        EXPECT_EQ(o.ok, c.rated) << c.what << " (status " << o.status << ")";
        // A rating is expected to write its record, so the check for an untouched one applies to
        // refusals. The status column of a rated row is not compared.
        if (c.rated) continue;
        EXPECT_EQ(o.status, c.status) << c.what;
        EXPECT_TRUE(o.untouched) << c.what;
    }
}

// Tries the outlet on both sides of the air inlet and exactly on it. With air at 12 °C, brine
// leaving at 13 °C has an end difference of -1 K and at 12 °C of 0 K, and both are refused; at
// 11.5 °C 0.5 K is left and the duty rates. Brine that changes temperature in the wrong direction
// is refused with the same status.
TEST_F(BoundExports, DutiesWhoseTemperaturesCrossAreRefused) {
    // The three first used to be rated as successes from the absolute end differences: 1.30 kW
    // with the brine leaving above the air inlet; a dry cooler whose brine cooled 17 K over a
    // span of 15 K (ε 1.13); 67.4 kW of an air heater whose brine left below the air inlet.
    constexpr int16_t refused = rating::kStatusNoFiniteRating;
    const std::vector<ExportCase> cases = {
        {"SLKQRH: water 2 -> 13 °C, air 12 °C", [&] { return slkqrh(1, 0, 70, 12, 2, 13); }, false, refused},
        {"SRKQRH: glycol 45 -> 28 °C, air 30 °C", [&] { return srkqrh(0, 30, 45, 28); }, false, refused},
        {"AirHeater: glycol 60 -> 5 °C, air 10 °C", [&] { return airHeater(0, 60, 10, 60, 5); }, false,
         refused},
        {"SLKQRH: brine leaving at the air inlet", [&] { return slkqrh(1, 0, 70, 12, 2, 12); }, false,
         refused},
        {"SRKQRH: brine leaving at the air inlet", [&] { return srkqrh(0, 30, 45, 30); }, false, refused},
        {"AirHeater: brine leaving at the air inlet", [&] { return airHeater(0, 60, 10, 60, 10); }, false,
         refused},
        {"SLKQRH: brine cooled instead of warmed", [&] { return slkqrh(1, 0, 70, 12, 5, 3); }, false,
         refused},
        {"SRKQRH: brine warmed instead of cooled", [&] { return srkqrh(0, 30, 40, 45); }, false, refused},
        // The duties next to the crossing rate.
        {"SLKQRH: brine leaving 0.5 K below the air inlet", [&] { return slkqrh(1, 0, 70, 12, 2, 11.5f); },
         true, 0},
        {"SRKQRH: brine leaving 0.5 K above the air inlet", [&] { return srkqrh(0, 30, 45, 30.5f); }, true,
         0},
        {"AirHeater: brine leaving 0.5 K above the air inlet",
         [&] { return airHeater(0, 60, 10, 60, 10.5f); }, true, 0},
    };
    expectCases(cases);
}

// Pins the altitude range from both sides: -500 m and 5000 m still rate, -501 m and 5001 m do not.
// The far values guard against a number that wraps round into the range on its way in.
TEST_F(BoundExports, AltitudesOutsideTheSitesAndAirWithoutWaterContentAreRefused) {
    // SLKQRH at 20 000 m used to rate 4.30 kW with a water content of 0.18 kg/kg; the condenser
    // at 13 333 m 0.0026 kW condensing at 460 830 °C, at 40 000 m (read as -25 536 m) three
    // times its capacity.
    constexpr int16_t altitude = rating::kStatusAltitudeOutOfRange;
    // Humid air has no finite water content once its vapour pressure reaches the air pressure.
    // Saturated air of 105 °C has about 1.2 bar against 1.01 bar at sea level; at 5000 m, with
    // about 0.54 bar, 85 °C saturated (0.58 bar) or 90 °C at 85 % (0.60 bar) is enough. A humidity
    // of 0 is a valid limit and rates, a negative one is refused.
    constexpr int16_t noWater = rating::kStatusNoWaterContent;
    // In the hot rows the brine or refrigerant temperatures stay on the proper side of the air,
    // for example 90 to 95 °C under air of 105 °C. The crossing check therefore has no cause to
    // answer first with its own status.
    const std::vector<ExportCase> cases = {
        {"SLKQRH at 20 000 m", [&] { return slkqrh(1, 20000, 70, 12, 2, 6); }, false, altitude},
        {"SLKQRH at 40 000 m", [&] { return slkqrh(1, 40000, 70, 12, 2, 6); }, false, altitude},
        {"SLKQRH at 5001 m", [&] { return slkqrh(1, 5001, 70, 12, 2, 6); }, false, altitude},
        {"SLKQRH at -501 m", [&] { return slkqrh(1, -501, 70, 12, 2, 6); }, false, altitude},
        {"SLKQRH at 5000 m", [&] { return slkqrh(1, 5000, 70, 12, 2, 6); }, true, 0},
        {"SLKQRH at -500 m", [&] { return slkqrh(1, -500, 70, 12, 2, 6); }, true, 0},
        {"SLKQRH: dry air", [&] { return slkqrh(1, 0, 0, 12, 2, 6); }, true, 0},
        {"SLKQRH: saturated air of 105 °C at sea level", [&] { return slkqrh(1, 0, 100, 105, 90, 95); },
         false, noWater},
        {"SLKQRH: saturated air of 85 °C at 5000 m", [&] { return slkqrh(1, 5000, 100, 85, 70, 75); }, false,
         noWater},
        {"SLKQRH: a humidity of -10 %", [&] { return slkqrh(1, 0, -10, 12, 2, 6); }, false, noWater},
        {"SLKQDT1 at 20 000 m", [&] { return slkqdt1(20000, 12, 2); }, false, altitude},
        {"SLKQDT1: a humidity of -10 %", [&] { return slkqdt1(0, 12, 2, -10); }, false, noWater},
        {"SLKQDT1: saturated air of 105 °C at sea level", [&] { return slkqdt1(0, 105, 90, 100); }, false,
         noWater},
        {"SLKQDT1: dry air", [&] { return slkqdt1(0, 12, 2, 0); }, true, 0},
        {"SRKQRH at 20 000 m", [&] { return srkqrh(20000, 30, 45, 40); }, false, altitude},
        {"SRKQRH at -501 m", [&] { return srkqrh(-501, 30, 45, 40); }, false, altitude},
        {"SRKQDT1 at 6000 m", [&] { return srkqdt1(6000, 50); }, false, altitude},
        {"AirHeater at 20 000 m", [&] { return airHeater(20000, 60, 10, 60, 50); }, false, altitude},
        {"AirHeater at 5000 m", [&] { return airHeater(5000, 60, 10, 60, 30); }, true, 0},
        {"AirHeater at 5001 m", [&] { return airHeater(5001, 60, 10, 60, 30); }, false, altitude},
        {"AirHeater: a humidity of -10 %", [&] { return airHeater(0, -10, 10, 60, 50); }, false, noWater},
        {"AirHeater: dry air", [&] { return airHeater(0, 0, 10, 60, 50); }, true, 0},
        {"AirHeater: saturated air of 85 °C at 5000 m", [&] { return airHeater(5000, 100, 85, 98, 90); },
         false, noWater},
        {"SRKQRH at 5000 m", [&] { return srkqrh(5000, 30, 45, 40); }, true, 0},
        {"SRKQRH at -500 m", [&] { return srkqrh(-500, 30, 45, 40); }, true, 0},
        {"PLKQRH at 20 000 m", [&] { return plkqrh(20000, -25, -32); }, false, altitude},
        {"PLKQRH at 5000 m", [&] { return plkqrh(5000, -25, -32); }, true, 0},
        {"PLKQRH: air of 90 °C at 85 % at 5000 m", [&] { return plkqrh(5000, 90, 80, 85); }, false, noWater},
        {"PLKQRH: a humidity of -10 %", [&] { return plkqrh(0, -25, -32, -10); }, false, noWater},
        {"PLKQRH: dry air", [&] { return plkqrh(0, -25, -32, 0); }, true, 0},
        {"PLKQRH at 5001 m", [&] { return plkqrh(5001, -25, -32); }, false, altitude},
        {"PLKQRH at -500 m", [&] { return plkqrh(-500, -25, -32); }, true, 0},
        {"PLKQRH at -501 m", [&] { return plkqrh(-501, -25, -32); }, false, altitude},
        {"DXQRK at 13 333 m", [&] { return dxqrk(13333); }, false, 0},
        {"DXQRK at 5000 m", [&] { return dxqrk(5000); }, true, 0},
        {"ALVK at 13 333 m", [&] { return alvk(13333); }, false, 0},
        {"ALVK at 40 000 m", [&] { return alvk(40000); }, false, 0},
        {"ALVK at -501 m", [&] { return alvk(-501); }, false, 0},
        {"ALVK at 5000 m", [&] { return alvk(5000); }, true, 0},
    };
    expectCases(cases);
}

// Every export that answers false names its reason. A table of the exports with a status word
// against the inputs that refuse them: the status is not 0 whenever the answer is false, and the
// unfaulted call rates. SRKQRH and the air heater with more circuits than tubes answered false
// with 0 (a dry cooler of 3 × 36 tubes asked for 109 circuits); the brine and pump coolers and
// SRKQDT1 rated it; a missing record, an unknown model of the refrigerant side and a brine error
// the library does not name answered false with 0 too.
enum class Fault {
    // The call as it should be made. It is not in the test's list of faults, since it has to rate
    // and the others may be refused.
    None,
    NoInputRecord,
    NoOutputRecord,
    // Concerns the exports that are handed a finished property record. For the others the call
    // stays the same as without a fault.
    NoPropertyRecord,
    MoreCircuitsThanTubes,
    NoCircuits,
    NoAirFlow,
    CrossedTemperatures,
    AltitudeOutside,
    NotANumber,
    UnknownFluid,
    // The test prints a fault as its number, counted from None as 0, so this one appears as 11. A
    // new fault has to be added to the test's list as well, or it is never tried.
    UnknownModel,
};

// Carries one fault through a call. Each method returns the proper value unless its own fault is
// set, so an export's call is written once and serves for the plain and the faulted runs.
struct Faulted {
    Fault fault;
    bool is(Fault f) const { return fault == f; }
    // Returns the address of the caller's record, or null for the fault named by the caller. The
    // same kind of record can be an input to one export and the output of another, so the caller
    // says which fault removes it.
    template <typename Record> Record* record(Record& r, Fault missing) const {
        return is(missing) ? nullptr : &r;
    }
    /// The circuit count: one more than the tubes, none, or the unit's own.
    float circuits(int tubes, float own) const {
        return is(Fault::MoreCircuitsThanTubes) ? static_cast<float>(tubes + 1)
               : is(Fault::NoCircuits)          ? 0
                                                : own;
    }
    float number(float v) const {
        // Each ordered comparison with NaN is false, so a range check that asks for too low or too
        // high lets it through. It has to be caught by other means, and this value tests that.
        return is(Fault::NotANumber) ? std::numeric_limits<float>::quiet_NaN() : v;
    }
    // Well above the 5000 m up to which the exports rate; otherwise sea level.
    float level() const { return is(Fault::AltitudeOutside) ? 20000 : 0; }
};

TEST_F(BoundExports, NoExportAnswersFalseWithoutAReason) {
    const auto slk = [&](const Faulted& f, SlkEingabe& in) {
        in = demo::brineAirCooler();
        // Needs the unit filled in first, since both the tube count and the unit's own circuit
        // count are read from it. The tubes are counted over all of Pakete here.
        in.X = f.circuits(in.Pakete * in.RL * in.RR, in.X);
        if (f.is(Fault::NoAirFlow)) in.VL = 0;
    };
    const auto srk = [&](const Faulted& f, HeatExchangerSrk& in) {
        in = demo::dryCooler();
        // This record's tubes are RL · RR alone: 3 · 36 = 108 gives 109 circuits for the fault.
        in.X = f.circuits(in.RL * in.RR, in.X);
        if (f.is(Fault::NoAirFlow)) in.VL = 0;
    };
    const auto plk = [&](const Faulted& f, PlkEingabe& in) {
        in = demo::pumpAirCooler();
        in.x = f.circuits(in.Pakete * in.RL * in.RR, in.x);
        // The air flow has a different field name in this record, but the fault is the same as for
        // the other two.
        if (f.is(Fault::NoAirFlow)) in.LuftStrom = 0;
    };
    // Water or glycol at 34 %; the brine coolers warm it from 2 to 6 °C under air of 12 °C, the dry
    // coolers cool it from 45 to 40 °C under 30 °C, the air heaters from 60 to 50 °C under 10 °C.
    const auto brineOf = [](const Faulted& f) { return f.is(Fault::UnknownFluid) ? 77 : 10; };
    // Makes a brine record through the library's own export, for the calls that take one ready
    // made. It uses glycol at 34 % whatever the fault, so an unknown fluid does not reach those
    // calls. The SRK exports are given this record too, as both libraries share its type.
    const auto brineRecord = [&](float t) {
        BrinePropertyRecord b{};
        int16_t status = 0;
        entry<decltype(&BPPSLK)>("libVelgoSLK.so", "BPPSLK")(10, 34, 1, t, &b, 0, &status);
        return b;
    };
    // Uses t0 and t0 + 1, for -32 °C the same pair -32 and -31 that the RPPPLK row below asks for.
    const auto refrigerantRecord = [&](float t0) {
        PlkRefrigerantRecord r{};
        int16_t status = 0;
        entry<decltype(&RPPPLK)>("libVelgoPLK.so", "RPPPLK")(717, 0, t0, t0 + 1, 0, &r, &status);
        return r;
    };
    struct Export {
        const char* name;
        std::function<Outcome(const Faulted&)> call;
        // False for the property exports: they have no input record and no circuits, so the
        // stricter checks on those two faults are skipped for them.
        bool rates; ///< a rating with a coil (not a property record)
    };
    const std::vector<Export> exports = {
        {"SLKQRH",
         [&](const Faulted& f) {
             SlkEingabe in;
             slk(f, in);
             // Zeroed and not patterned, because this test looks at the answer and the status and
             // leaves the untouched flag at its default.
             SlkAusgabe out{};
             Outcome o;
             o.ok = entry<decltype(&SLKQRH)>("libVelgoSLK.so", "SLKQRH")(
                 brineOf(f), 34, 0, 3, 1, f.level(), 70, 5, f.number(12), 2,
                 f.is(Fault::CrossedTemperatures) ? 13.0f : 6.0f, 0, &o.status,
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"SLKQDT1",
         [&](const Faulted& f) {
             SlkEingabe in;
             slk(f, in);
             SlkAusgabe out{};
             Outcome o;
             // Without an outlet to move, the crossing is made at the inlet: brine entering at 13
             // °C is warmer than the air of 12 °C it should cool.
             o.ok = entry<decltype(&SLKQDT1)>("libVelgoSLK.so", "SLKQDT1")(
                 brineOf(f), 34, 2, 3, 1, f.level(), 70, 4, f.number(12),
                 f.is(Fault::CrossedTemperatures) ? 13.0f : 2.0f, 0, &o.status,
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"SLKQRH2",
         [&](const Faulted& f) {
             SlkEingabe in;
             slk(f, in);
             SlkAusgabe out{};
             // The properties belong to the mean brine temperature, (2 + 6) / 2 = 4 °C. The
             // crossed call keeps this record, so just the outlet differs.
             BrinePropertyRecord b = brineRecord(4);
             Outcome o;
             o.ok = entry<decltype(&SLKQRH2)>("libVelgoSLK.so", "SLKQRH2")(
                 0, 3, 1, f.level(), 70, 5, f.number(12), 2, f.is(Fault::CrossedTemperatures) ? 13.0f : 6.0f,
                 0, &o.status, f.record(b, Fault::NoPropertyRecord), f.record(in, Fault::NoInputRecord),
                 f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"BPPSLK",
         [&](const Faulted& f) {
             BrinePropertyRecord b{};
             Outcome o;
             // The property record is what this export writes, so here its absence counts as a
             // missing output record. For SLKQRH2 above the same type is an input and falls under
             // the property record fault.
             o.ok = entry<decltype(&BPPSLK)>("libVelgoSLK.so", "BPPSLK")(
                 brineOf(f), 34, 1, f.number(4), f.record(b, Fault::NoOutputRecord), 0, &o.status);
             return o;
         },
         false},
        {"SRKQRH",
         [&](const Faulted& f) {
             HeatExchangerSrk in;
             srk(f, in);
             ErgebnisSrk out{};
             Outcome o;
             o.ok = entry<decltype(&SRKQRH)>("libVelgoSRK.so", "SRKQRH")(
                 brineOf(f), 34, 0, 10, 1, 0, f.number(30), 45,
                 f.is(Fault::CrossedTemperatures) ? 28.0f : 40.0f, 0, f.level(), &o.status,
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"SRKQDT1",
         [&](const Faulted& f) {
             HeatExchangerSrk in;
             srk(f, in);
             ErgebnisSrk out{};
             Outcome o;
             // The dry cooler's brine must enter warmer than the air; 28 °C under air of 30 °C
             // turns the duty round.
             o.ok = entry<decltype(&SRKQDT1)>("libVelgoSRK.so", "SRKQDT1")(
                 brineOf(f), 34, 2, 10, 50, 50, f.number(30),
                 f.is(Fault::CrossedTemperatures) ? 28.0f : 45.0f, 0, f.level(), &o.status,
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"SRKQRH2",
         [&](const Faulted& f) {
             HeatExchangerSrk in;
             srk(f, in);
             ErgebnisSrk out{};
             // The mean of 45 and 40 °C.
             BrinePropertyRecord b = brineRecord(42.5f);
             Outcome o;
             o.ok = entry<decltype(&SRKQRH2)>("libVelgoSRK.so", "SRKQRH2")(
                 0, 10, 1, 0, f.number(30), 45, f.is(Fault::CrossedTemperatures) ? 28.0f : 40.0f, 0,
                 f.level(), &o.status, f.record(b, Fault::NoPropertyRecord),
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"AirHeater",
         [&](const Faulted& f) {
             HeatExchangerSrk in;
             srk(f, in);
             ErgebnisSrk out{};
             Outcome o;
             o.ok = entry<decltype(&AirHeater)>("libVelgoSRK.so", "AirHeater")(
                 brineOf(f), 34, 4, 10, 5, 60, 50, f.number(10), 60,
                 f.is(Fault::CrossedTemperatures) ? 5.0f : 50.0f, 0, f.level(), &o.status,
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"AirHeater2",
         [&](const Faulted& f) {
             HeatExchangerSrk in;
             srk(f, in);
             ErgebnisSrk out{};
             // The mean of 60 and 50 °C.
             BrinePropertyRecord b = brineRecord(55);
             Outcome o;
             o.ok = entry<decltype(&AirHeater2)>("libVelgoSRK.so", "AirHeater2")(
                 4, 10, 5, 60, 50, f.number(10), 60, f.is(Fault::CrossedTemperatures) ? 5.0f : 50.0f, 0,
                 f.level(), &o.status, f.record(b, Fault::NoPropertyRecord),
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"BPPSRK",
         [&](const Faulted& f) {
             BrinePropertyRecord b{};
             Outcome o;
             o.ok = entry<decltype(&BPPSRK)>("libVelgoSRK.so", "BPPSRK")(
                 brineOf(f), 34, 1, f.number(42.5f), f.record(b, Fault::NoOutputRecord), 0, &o.status);
             return o;
         },
         false},
        // Ammonia at −32 °C under air of −25 °C.
        {"PLKQRH",
         [&](const Faulted& f) {
             PlkEingabe in;
             plk(f, in);
             PlkAusgabe out{};
             Outcome o;
             // Evaporating at -20 °C under air of -25 °C would warm the air, which is the crossed
             // case for a cooler.
             o.ok = entry<decltype(&PLKQRH)>("libVelgoPLK.so", "PLKQRH")(
                 f.is(Fault::UnknownFluid) ? 999 : 717, 0, 1, f.level(), 4, 85, 20, f.number(-25),
                 f.is(Fault::CrossedTemperatures) ? -20.0f : -32.0f, 0, &o.status,
                 f.record(in, Fault::NoInputRecord), f.record(out, Fault::NoOutputRecord));
             return o;
         },
         true},
        {"RPPPLK",
         [&](const Faulted& f) {
             PlkRefrigerantRecord r{};
             Outcome o;
             o.ok = entry<decltype(&RPPPLK)>("libVelgoPLK.so", "RPPPLK")(
                 f.is(Fault::UnknownFluid) ? 999 : 717, 0, f.number(-32), -31, 0,
                 f.record(r, Fault::NoOutputRecord), &o.status);
             return o;
         },
         false},
    };
    std::vector<Export> all = exports;
    for (const char* name : {"PLKQRH2", "PLKQRH2TR"})
        for (const int32_t model : {1, 2})
            all.push_back({name,
                           [&, name, model](const Faulted& f) {
                               // The two names and two models give four more rows. The lambda
                               // holds name and model by value, because the loop variables are
                               // gone when it runs.
                               PlkEingabe in;
                               plk(f, in);
                               PlkAusgabe out{};
                               PlkRefrigerantRecord r = refrigerantRecord(-32);
                               Outcome o;
                               // PLKQRH2TR is called through the type of PLKQRH2, so the two must
                               // keep the same parameters in the same order.
                               o.ok = entry<decltype(&PLKQRH2)>("libVelgoPLK.so", name)(
                                   0, 1, f.is(Fault::UnknownModel) ? 7 : model, f.level(), 4, 85, 20,
                                   f.number(-25), f.is(Fault::CrossedTemperatures) ? -20.0f : -32.0f, 0,
                                   &o.status, f.record(in, Fault::NoInputRecord),
                                   f.record(out, Fault::NoOutputRecord),
                                   f.record(r, Fault::NoPropertyRecord));
                               return o;
                           },
                           true});
    const Fault faults[] = {Fault::NoInputRecord,         Fault::NoOutputRecord,  Fault::NoPropertyRecord,
                            Fault::MoreCircuitsThanTubes, Fault::NoCircuits,      Fault::NoAirFlow,
                            Fault::CrossedTemperatures,   Fault::AltitudeOutside, Fault::NotANumber,
                            Fault::UnknownFluid,          Fault::UnknownModel};
    WarningCapture capture;
    for (const Export& e : all) {
        SCOPED_TRACE(e.name);
        // Comes before the faults because their results mean little if the plain call is refused
        // already. It also shows that the values shared by the faulted calls are valid in
        // themselves.
        const Outcome rated = e.call({Fault::None});
        EXPECT_TRUE(rated.ok) << "status " << rated.status;
        for (const Fault fault : faults) {
            SCOPED_TRACE(static_cast<int>(fault));
            const Outcome o = e.call({fault});
            // An accepted call passes too, since a fault need not concern each export: an unknown
            // model, for instance, changes nothing for SLKQRH. What is ruled out is the answer
            // false together with the status 0.
            EXPECT_TRUE(o.ok || o.status != 0) << "false with status 0";
            // For these the exact status is required and not just some reason. A missing output
            // record concerns each export, a missing input record those that rate a coil.
            if ((fault == Fault::NoInputRecord && e.rates) || fault == Fault::NoOutputRecord) {
                EXPECT_FALSE(o.ok);
                EXPECT_EQ(o.status, rating::kStatusRecordMissing);
            }
            // One circuit more than the tubes must be refused by each rating, including those that
            // take a ready made property record.
            if (e.rates && fault == Fault::MoreCircuitsThanTubes) {
                EXPECT_FALSE(o.ok);
                EXPECT_EQ(o.status, rating::kStatusMoreCircuitsThanTubes);
            }
        }
    }
}

} // namespace
