// A range warning names the input, its value and the routine's range to a host that words it in
// its own language (the program shows it in the user's language); the library's own caption and
// text are passed on unchanged.
#include "FluvapExports.h"
#include "WarningCapture.h"

#include "platform/WarningBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

struct RangeFact {
    int32_t quantity;
    double value, low, high;
};
std::vector<RangeFact>* g_facts = nullptr;

} // namespace

// This test program's host side: records the facts and hands the warning on to the recorder of
// every other test.
extern "C" __attribute__((visibility("default"))) int32_t
FrimoRangeWarningHook(const char* caption, const char* text, int32_t style, int32_t quantity, double value,
                      double low, double high) {
    if (g_facts != nullptr) g_facts->push_back({quantity, value, low, high});
    return platform::showWarning(caption, text, style);
}

namespace {

TEST(FluvapRangeFacts, TheWarningNamesTheInputItsValueAndTheRange) {
    const struct {
        const char* name;
        std::function<void()> call;
        const char* caption;
        RangeFact fact;
        double tolerance;
    } cases[] = {
        // The limits the routine checks against (the R717 vapour-pressure equation holds from
        // 221.42 K to 405.5 K).
        {"R12 liquid specific heat at -70 °C",
         [] {
             double cp = 0;
             CpLiquid(12, &cp, -70.0f);
         },
         "Modul: Fluvap.dll, Function _PSat",
         {platform::kRangeTemperature, -70.0, -64.36, 112.0},
         0.01},
        {"R717 saturated at -300 °C",
         [] { (void)WSt1_p(717, -300.0f); },
         "Modul: Fluvap.dll, Function _PSat",
         {platform::kRangeTemperature, -300.0, -51.73, 132.35},
         0.01},
        {"R717 saturated at 1000 bar",
         [] { (void)WSp_tR1(717, 1000.0); },
         "Modul: Fluvap.dll, Function _TsSat",
         {platform::kRangePressure, 1000.0, 0.369, 112.98},
         0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RangeFact> facts;
        g_facts = &facts;
        WarningCapture capture;
        c.call();
        g_facts = nullptr;
        ASSERT_FALSE(facts.empty());
        ASSERT_EQ(capture.warnings().size(), facts.size());
        EXPECT_EQ(capture.warnings()[0].caption, c.caption);
        EXPECT_EQ(capture.warnings()[0].style, platform::kStyleWarning);
        EXPECT_EQ(facts[0].quantity, c.fact.quantity);
        EXPECT_NEAR(facts[0].value, c.fact.value, 1e-3);
        EXPECT_NEAR(facts[0].low, c.fact.low, c.tolerance);
        EXPECT_NEAR(facts[0].high, c.fact.high, c.tolerance);
    }
}

} // namespace
