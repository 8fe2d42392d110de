/*
 * Exercises the platform layer from inside a real shared object. The probe library is opened once
 * and its exported functions are fetched by name, so that sibling lookup starts from the probe's
 * folder and not from the test program's. One table of sibling cases serves both the
 * single-threaded and the threaded test. The warning test goes through the probe too, with a
 * WarningCapture recording what is shown.
 */
#include "platform/LibraryLoader.h"
#include "platform/WarningBox.h"

#include "WarningCapture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// The static is initialised once, even if threads race for it, and the handle is never closed, so
// function pointers taken from it stay valid. A failed dlopen is kept as null and not retried.
void* openProbe() {
    static void* probe = dlopen(PROBE_DIR "/libPlatformProbe.so", RTLD_NOW);
    return probe;
}

using CallSibling = int32_t (*)(const char*, const char*);

TEST(SharedObjectName, MapsWindowsNames) {
    struct Case {
        const char* windowsName;
        const char* expected;
    };
    // The folder, after either kind of slash, and a .dll ending in either case are dropped; the
    // case of the remaining name is kept.
    const Case cases[] = {
        {"Brine.dll", "libBrine.so"},
        {"Brine.DLL", "libBrine.so"},
        {"Fluvap", "libFluvap.so"},
        {"velgodx", "libvelgodx.so"},
        {"C:\\Velgo\\Psychro.dll", "libPsychro.so"},
        {"sub/Velgo_VE.dll", "libVelgo_VE.so"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::sharedObjectName(c.windowsName), c.expected) << c.windowsName;
}

struct SiblingCase {
    const char* name;
    const char* entry;
    int32_t expected; // -1 library missing, -2 entry missing
};
const SiblingCase kSiblingCases[] = {
    {"ProbeSibling.dll", "SiblingValue", 7},
    {"probesibling", "SiblingValue", 7}, // callers spell names as they like
    {"PROBESIBLING.DLL", "SiblingValue", 7},
    {"ProbeSibling.dll", "siblingvalue", -2}, // entries match exactly
    {"ProbeSibling.dll", "NoSuchEntry", -2},
    {"NoSuchLibrary.dll", "SiblingValue", -1},
    {"", "SiblingValue", -1},
};

TEST(LoadLibrary, FindsLibrariesBesideTheCallerOnly) {
    ASSERT_NE(openProbe(), nullptr) << dlerror();
    auto callSibling = platform::entry<CallSibling>(openProbe(), "ProbeCallSibling");
    ASSERT_NE(callSibling, nullptr);
    for (const SiblingCase& c : kSiblingCases)
        EXPECT_EQ(callSibling(c.name, c.entry), c.expected) << c.name << " / " << c.entry;
}

TEST(LoadLibrary, ThreadsFindTheSameLibrariesAndEntriesEveryTime) {
    // Several threads at once, each asking again and again in turn: what one thread keeps of
    // its last answers never gives another library's entry, nor a missing one.
    auto callSibling = platform::entry<CallSibling>(openProbe(), "ProbeCallSibling");
    ASSERT_NE(callSibling, nullptr);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 300; ++round)
                for (std::size_t i = 0; i < std::size(kSiblingCases); ++i) {
                    // Shifting the start by t + round lets the threads ask for different rows at
                    // once: thread 3 starts round 0 at row 3 and, with seven rows, round 4 at row
                    // 0.
                    const SiblingCase& c =
                        kSiblingCases[(i + static_cast<std::size_t>(t + round)) % std::size(kSiblingCases)];
                    if (callSibling(c.name, c.entry) != c.expected) ++wrong;
                }
        });
    // The threads use this test's locals by reference, so they must end before the count is read.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(LoadLibrary, DoesNotLookInTheFolderOfAnotherBinary) {
    // The probe lives in a folder of its own: from the test program's folder it is not found.
    static int marker = 0;
    // An address inside the test program makes its folder the one searched; a null address must
    // find nothing either.
    EXPECT_EQ(platform::loadLibrary("PlatformProbe.dll", &marker), nullptr);
    EXPECT_EQ(platform::loadLibrary("PlatformProbe.dll", nullptr), nullptr);
}

TEST(LoadLibrary, RepeatedOpenAndCloseKeepsTheLibrary) {
    auto callSibling = platform::entry<CallSibling>(openProbe(), "ProbeCallSibling");
    ASSERT_NE(callSibling, nullptr);
    // Every round loads, calls and frees the sibling, so a release that upset later loads would
    // show here.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(callSibling("ProbeSibling.dll", "SiblingValue"), 7);
}

TEST(WarningBox, ReachesTheHostHookWithCaptionTextAndStyle) {
    auto warn = platform::entry<int32_t (*)(int32_t)>(openProbe(), "ProbeWarn");
    ASSERT_NE(warn, nullptr);
    WarningCapture capture;
    EXPECT_EQ(warn(platform::kStyleWarning), 1);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, "Modul: PlatformProbe.dll; Function: ProbeWarn");
    EXPECT_EQ(capture.warnings()[0].text, "probe warning");
    EXPECT_EQ(capture.warnings()[0].style, platform::kStyleWarning);
}

TEST(WarningBox, CaptionWithComma) {
    EXPECT_EQ(platform::moduleCaption("Brine.dll", "BrineProps", ','),
              "Modul: Brine.dll, Function: BrineProps");
}

} // namespace
