// The range warnings of the property libraries as the program shows them: in the program's
// language, naming the input that is out of range and the range, without the library's own
// German words. An English program used to show a German box titled "Modul: Fluvap.dll,
// Function _PSat".
#include "WarningCapture.h"

#include "core/Cls_Controler.h"
#include "core/LibraryWarnings.h"
#include "core/WarningHook.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "model/UnitsTestSupport.h"
#include "platform/WarningBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using D = Cls_Definitions;

// The library hands the input and its range to the program's hook; keep it in the link as the
// program does.
volatile auto g_keepHook = &FrimoRangeWarningHook;

constexpr const char* kCaption = "Modul: Fluvap.dll, Function _PSat";
constexpr const char* kLibraryText =
    "Temperatur außerhalb des Gültigkeitsbereiches der Dampfdruckgleichung von -77.65°C <= t <= 132.25°C.";

TEST(LibraryRangeWarning, WordedInTheProgramsLanguageNamingTheInputAndItsRange) {
    const struct {
        int16_t language;
        const char* dec;
        int16_t units; // 1 SI, 2 US
        int32_t quantity;
        double value, low, high;
        const char* caption;
        const char* firstLine;
    } cases[] = {
        {D::I_Sp_E, ".", 1, platform::kRangeTemperature, -300.0, -77.655, 132.2549,
         "Fluid properties out of range",
         "The temperature -300 °C is outside the valid range of the fluid properties (-77.65 °C to 132.25 "
         "°C)."},
        {D::I_Sp_D, ",", 1, platform::kRangeTemperature, -300.0, -77.655, 132.2549,
         "Stoffdaten außerhalb des Gültigkeitsbereichs",
         "Die Temperatur -300 °C liegt außerhalb des Gültigkeitsbereichs der Stoffdaten (-77,65 °C bis "
         "132,25 °C)."},
        {D::I_Sp_E, ".", 1, platform::kRangePressure, 250.5, 0.0609, 113.33, "Fluid properties out of range",
         "The pressure 250.5 bar is outside the valid range of the fluid properties (0.07 bar to 113.33 "
         "bar)."},
        {D::I_Sp_F, ",", 1, platform::kRangeTemperature, 200.0, -77.65, 132.25,
         "Propriétés du fluide hors domaine",
         "La température 200 °C est hors du domaine de validité des propriétés du fluide (-77,65 °C à 132,25 "
         "°C)."},
        // In US units the temperatures are named in °F as typed, the range still rounded inwards:
        // -77.655 °C is -107.779 °F, 132.2549 °C is 270.0588 °F. Pressures have the one unit bar.
        {D::I_Sp_E, ".", 2, platform::kRangeTemperature, -300.0, -77.655, 132.2549,
         "Fluid properties out of range",
         "The temperature -508 °F is outside the valid range of the fluid properties (-107.77 °F to 270.05 "
         "°F)."},
        {D::I_Sp_E, ".", 2, platform::kRangePressure, 250.5, 0.0609, 113.33, "Fluid properties out of range",
         "The pressure 250.5 bar is outside the valid range of the fluid properties (0.07 bar to 113.33 "
         "bar)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        WarningCapture capture;
        auto controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = c.language;
        controller->s_SepDec = QString::fromLatin1(c.dec);
        controller->s_SepThou = QString::fromLatin1(c.dec) == "." ? QStringLiteral(",") : QStringLiteral(".");
        controller->Envirement().setRstUnitData(standardUnitRows());
        controller->Envirement().setUnitsystemID(c.units);
        platform::showRangeWarning(kCaption, kLibraryText, platform::kStyleWarning, c.quantity, c.value,
                                   c.low, c.high);
        ASSERT_EQ(capture.warnings().size(), 1u);
        const CapturedWarning& w = capture.warnings()[0];
        EXPECT_EQ(w.caption, c.caption);
        EXPECT_EQ(w.text.substr(0, w.text.find('\n')), c.firstLine);
        // One sentence in the user's language: the library's German words and its routine's
        // file name stay out of the box.
        EXPECT_EQ(w.text.find('\n'), std::string::npos) << w.text;
        EXPECT_EQ(w.text.find(kCaption), std::string::npos) << w.text;
        EXPECT_EQ(w.text.find("Temperatur außerhalb"), std::string::npos) << w.text;
        EXPECT_EQ(w.style, platform::kStyleWarning);
    }
}

// A caller that holds the warnings back (a strip's trial rating) gets the worded warning with the
// input, its value and the range, and no box opens: it can name its own field with them.
TEST(LibraryRangeWarning, AHeldWarningCarriesItsRange) {
    WarningCapture capture;
    auto controller = std::make_unique<Cls_Controler>();
    controller->i_spracheflag = D::I_Sp_E;
    controller->s_SepDec = QStringLiteral(".");
    controller->s_SepThou = QStringLiteral(",");
    std::vector<frimo::LibraryWarning> held;
    std::vector<frimo::LibraryWarning>* previous = frimo::collectLibraryWarnings(&held);
    platform::showRangeWarning(kCaption, kLibraryText, platform::kStyleWarning, platform::kRangeTemperature,
                               -80.0, -56.558, 30.978);
    frimo::collectLibraryWarnings(previous);
    EXPECT_TRUE(capture.warnings().empty());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].quantity, platform::kRangeTemperature);
    EXPECT_DOUBLE_EQ(held[0].value, -80.0);
    EXPECT_DOUBLE_EQ(held[0].low, -56.558);
    EXPECT_DOUBLE_EQ(held[0].high, 30.978);
    EXPECT_EQ(
        held[0].text.toStdString(),
        "The temperature -80 °C is outside the valid range of the fluid properties (-56.55 °C to 30.97 °C).");
}

TEST(LibraryRangeWarning, WithoutTheProgramsTextsTheLibrarysOwnWordsAreShown) {
    WarningCapture capture;
    {
        // A controller that is gone takes its texts with it.
        Cls_Controler gone;
    }
    platform::showRangeWarning(kCaption, kLibraryText, platform::kStyleWarning, platform::kRangeTemperature,
                               -300.0, -77.65, 132.25);
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, kCaption);
    EXPECT_EQ(capture.warnings()[0].text, kLibraryText);
}

} // namespace
