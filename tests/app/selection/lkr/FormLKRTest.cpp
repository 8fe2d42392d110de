// The DX window driven as the user drives it, on the demo catalogue and the real rating
// libraries: the input checks, the defrost hint, the stored values, the search and its result,
// the CSV export, and what a failing search leaves behind.

#include "CaptionCheck.h"
#include "ChoiceOfRow.h"
#include "DxWindowFixture.h"
#include "ResultDropCheck.h"

#include "core/Frm_QX_ind.h"
#include "core/Twips.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Units.h"
#include "selection/GridExport.h"
#include "selection/MachAuswahl.h"
#include "selection/SeriesPicker.h"
#include "selection/lkr/LkdQuery.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using D = Cls_Definitions;

// Input checks ---------------------------------------------------------------------------------

struct CheckCase {
    const char* what;
    const char* refrigerant;
    // Chooses the field that takes the air value in duty(): true types it as the air inlet TL1,
    // false as the room temperature. The same number can therefore meet different bounds, for
    // instance -50 is within the range under DT1 but below the lower limit of -40 under TD.
    bool dt1;
    // The values are typed texts, so decimals carry the comma of the fixture's German controller:
    // "25,1" stands for 25.1.
    const char* air;
    const char* to;
    const char* qo;
    int16_t messageId; ///< the message the case is about
    bool shown;        ///< whether it appears
};

// GoogleTest makes one test of each table row, and the fixture builds a new controller, window and
// message recorder for it. Entries and messages of one row therefore cannot influence the next.
class DxChecks : public DxWindow, public ::testing::WithParamInterface<CheckCase> {};

// Judges one message id per row. A row with shown = false may still bring up other refusals, so ok
// is checked for the rows that expect their message and left open for the others.
TEST_P(DxChecks, MessageOfTheCheck) {
    const CheckCase& c = GetParam();
    chooseRefrigerant(QLatin1String(c.refrigerant));
    // Series and fin classes are the same for the whole table, so the rows differ in the
    // refrigerant, the calculation type and the three typed values alone.
    series({"QX"}, {}, {"K", "L"});
    duty(c.dt1, QLatin1String(c.air), QLatin1String(c.to), QLatin1String(c.qo));
    // Choosing and typing above may already have recorded boxes; from here on the recorder holds
    // those of the check itself.
    boxes.boxes.clear();
    // Starts as true, so a false afterwards proves that the check wrote it.
    bool ok = true;
    strip->CheckParameterValues(ok);
    // shown() compares the beginning of each box with the text of the id, so bounds or other words
    // that follow the text do not matter here. The complete wording is compared in
    // DxRangeMessages.
    EXPECT_EQ(shown(c.messageId), c.shown) << c.what << ": " << messages().join(" | ").toStdString();
    if (c.shown) {
        EXPECT_FALSE(ok) << c.what;
    }
}

// Bounds are probed from both sides where the pair tells something: 25 passes and 25.1 fails, so
// the upper air bound is inclusive; Qo 999 passes while 0 fails, so its lower bound is exclusive;
// TL1 equal to the evaporating temperature passes, one degree above it fails. When a bound
// changes, both rows of its pair have to move together.
const CheckCase kChecks[] = {
    {"air 25 passes the air range", "R404A", true, "25", "12", "5", MachineParameters::I_MsgTL1Bereich,
     false},
    {"air 25.1 fails the air range", "R404A", true, "25,1", "12", "5", MachineParameters::I_MsgTL1Bereich,
     true},
    {"DT1 has no lower air bound", "R404A", true, "-50", "-60", "5", MachineParameters::I_MsgTL1Bereich,
     false},
    {"TD -40 passes", "R404A", false, "-40", "-45", "5", MachineParameters::I_MsgRTBereich, false},
    {"TD -40.1 fails", "R404A", false, "-40,1", "-45", "5", MachineParameters::I_MsgRTBereich, true},
    {"Qo 999 passes", "R404A", true, "2", "-6", "999", MachineParameters::I_MsgQoBereich, false},
    {"Qo 0 fails", "R404A", true, "2", "-6", "0", MachineParameters::I_MsgQoBereich, true},
    {"negative Qo fails", "R404A", true, "2", "-6", "-1", MachineParameters::I_MsgQoBereich, true},
    {"TL1 equal to to passes", "R404A", true, "2", "2", "5", MachineParameters::I_MsgToUeberTL1, false},
    {"to above TL1 fails", "R404A", true, "2", "3", "5", MachineParameters::I_MsgToUeberTL1, true},
    {"to above TR fails", "R404A", false, "2", "3", "5", MachineParameters::I_MsgToUeberTR, true},
    {"R744 DT1 TL1 -10 passes the pressure limit", "R744", true, "-10", "-20", "5",
     MachineParameters::I_MsgDruckR744, false},
    {"R744 DT1 TL1 -9.9 fails it", "R744", true, "-9,9", "-20", "5", MachineParameters::I_MsgDruckR744, true},
    {"R744 TD -9.9 never meets it", "R744", false, "-9,9", "-20", "5", MachineParameters::I_MsgDruckR744,
     false},
    {"to inside the window of CheckVT passes", "R404A", true, "2", "-6", "5",
     MachineParameters::I_MsgToGrenzen, false},
    {"to below the window of CheckVT fails", "R404A", true, "2", "-30", "5",
     MachineParameters::I_MsgToGrenzen, true},
    // R744 freezes at -56.6 °C: the window of CheckVT ends above it whatever the air (-37 °C at
    // an air inlet or room of -30 °C), so no such duty reaches the rating.
    {"R744 DT1 to -60 fails the window of CheckVT", "R744", true, "-30", "-60", "5",
     MachineParameters::I_MsgToGrenzen, true},
    {"R744 TD to -60 fails the window of CheckVT", "R744", false, "-30", "-60", "5",
     MachineParameters::I_MsgToGrenzen, true},
    // Air below the windows of the series is refused with their window; the window of to that
    // followed from it was empty ("0 ≤ to ≤ -54 °C").
    {"air the series refuse names no window of to", "R744", true, "-50", "-60", "5",
     MachineParameters::I_MsgToGrenzen, false},
};

// The rows are numbered from 0 in the names of the tests, so a row inserted in the middle shifts
// the numbers of those after it; what identifies a row in the failure text is its description.
INSTANTIATE_TEST_SUITE_P(Table, DxChecks, ::testing::ValuesIn(kChecks));

// The range messages name the field that is out of range, with the bounds as the check compares
// them (an exclusive one with "<"), in the unit system the fields are typed in; the focus goes
// to that field. The evaporating-temperature window is fixed here (-50.5 to -1.5 °C).

struct RangeCase {
    const char* what;
    int16_t units; ///< 1 SI, 2 US
    const char* refrigerant;
    bool dt1;
    const char* air;
    const char* to;
    const char* qo;
    const char* message; ///< the one message shown; empty: the duty passes
    const char* focus;   ///< the field that gets the focus
};

// GoogleTest finds this overload through the namespace of RangeCase and prints the row's
// description with a failure; without it the parameter would appear as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.what;
}

class DxRangeMessages : public DxWindow, public ::testing::WithParamInterface<RangeCase> {
protected:
    // The replaced CheckVT function is set through a static method and so outlives the window. It
    // is cleared here rather than at the end of the test body, because TearDown also runs after a
    // failed ASSERT; otherwise the fixed limits would reach the tests that follow in the same
    // process.
    void TearDown() override {
        MachineParameters::setCheckVtFunction({});
        DxWindow::TearDown();
    }
};

TEST_P(DxRangeMessages, NameTheFieldAndItsBounds) {
    const RangeCase& c = GetParam();
    // Ignores its three arguments and returns the same limits for any duty, which lets the
    // expected messages carry fixed numbers. With the real function the window would move with the
    // refrigerant and the air temperature.
    MachineParameters::setCheckVtFunction([](int16_t, bool, float) {
        return MachineParameters::VtLimits{-50.5f, -1.5f, -50.5f, -1.5f};
    });
    // The application has a focus widget only while one of its windows is active, and activation
    // arrives through the event loop. Without the wait the focus checks at the end could meet a
    // null pointer.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Set before the duty is typed and without asking the window to convert its entries, so the
    // texts of the row are taken as they stand in that system: "78,8" in a row with units 2 is
    // meant in °F.
    controller->Envirement().setUnitsystemID(c.units);
    chooseRefrigerant(QLatin1String(c.refrigerant));
    // At an air inlet of -38 °C the series QX allows fin class L alone, as the fin spacing test
    // below expects. The rows here go down to -40 °C and some of them must pass without a single
    // box, so no other fin class is chosen.
    series({"QX"}, {}, {"L"});
    duty(c.dt1, QLatin1String(c.air), QLatin1String(c.to), QLatin1String(c.qo));
    // Gives the focus a known starting place. A check that passes must leave it there, which is
    // why those rows name combo_kaeltemittel; a refused one has to move it to the field at fault.
    strip->combo_kaeltemittel()->setFocus();
    boxes.boxes.clear();
    // Starts as false, the other way round than in DxChecks: a row that passes proves that the
    // check itself sets true. A refused row is proved by its message.
    bool ok = false;
    strip->CheckParameterValues(ok);
    if (*c.message == '\0') {
        EXPECT_TRUE(ok) << c.what;
        EXPECT_TRUE(boxes.boxes.isEmpty()) << c.what << ": " << messages().join(" | ").toStdString();
    } else {
        EXPECT_FALSE(ok) << c.what;
        // Comparing the joined texts demands exactly one box with exactly this wording; a second
        // message would show up behind " | " and fail the row.
        EXPECT_EQ(messages().join(" | ").toStdString(), c.message) << c.what;
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr) << c.what;
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus)) << c.what;
}

// TL1 has an upper bound only, because a DT1 duty has no lower air bound; the room temperature
// below is printed with both.
constexpr const char* kTL1SI =
    "Die Lufteintrittstemperatur TL1 liegt außerhalb der zulässigen Grenzen: TL1 ≤ 25,0 °C";
constexpr const char* kRTSI =
    "Die Raumtemperatur RT liegt außerhalb der zulässigen Grenzen: -40,0 ≤ RT ≤ 25,0 °C";
// The lower bound is printed with "<" since a capacity of 0 is refused, the upper one with "≤"
// since 999 is accepted.
constexpr const char* kQoSI = "Qo liegt außerhalb der zulässigen Grenzen: 0,00 < Qo ≤ 999,00 kW";
constexpr const char* kToSI =
    "Die Verdampfungstemperatur to liegt außerhalb der zulässigen Grenzen: -50,5 ≤ to ≤ -1,5 °C";
constexpr const char* kTL1US =
    "Die Lufteintrittstemperatur TL1 liegt außerhalb der zulässigen Grenzen: TL1 ≤ 77,0 °F";
// -40 is the same number in °C and °F (-40 × 1.8 + 32 = -40), so between the two unit systems only
// the upper bound changes, from 25 to 77.
constexpr const char* kRTUS =
    "Die Raumtemperatur RT liegt außerhalb der zulässigen Grenzen: -40,0 ≤ RT ≤ 77,0 °F";
// 999 kW at about 3412.14 Btu/h per kW gives 3408729.49, shown as a whole number. The rows of the
// table use this edge: 3408729 passes and 3408730 is already refused.
constexpr const char* kQoUS = "Qo liegt außerhalb der zulässigen Grenzen: 0 < Qo ≤ 3408729 Btu/h";
// The fixed limits converted: -50.5 × 1.8 + 32 = -58.9 and -1.5 × 1.8 + 32 = 29.3.
constexpr const char* kToUS =
    "Die Verdampfungstemperatur to liegt außerhalb der zulässigen Grenzen: -58,9 ≤ to ≤ 29,3 °F";

// The US rows repeat SI duties in °F and Btu/h: 26 °C is 78.8, -8 °C is 17.6, 2 °C is 35.6, and 5
// kW is 17061. In the R744 row with a room of 26 °C the evaporating temperature of 18 °C also lies
// above the fixed limit of -1.5 °C, yet the RT message alone is expected: the air range is
// reported first and nothing follows it. Rows with an empty message expect the focus to stay on
// the refrigerant.
const RangeCase kRanges[] = {
    // SI: °C and kW.
    {"DT1 R404A TL1 26", 1, "R404A", true, "26", "-8", "5", kTL1SI, "tf_Lufteintritt"},
    {"DT1 R404A TL1 30", 1, "R404A", true, "30", "-8", "5", kTL1SI, "tf_Lufteintritt"},
    {"DT1 R404A TL1 100", 1, "R404A", true, "100", "-8", "5", kTL1SI, "tf_Lufteintritt"},
    {"DT1 TL1 25 passes", 1, "R404A", true, "25", "-8", "5", "", "combo_kaeltemittel"},
    {"TD R744 RT 26", 1, "R744", false, "26", "18", "5", kRTSI, "tf_Traum"},
    {"TD RT -40 passes", 1, "R404A", false, "-40", "-45", "5", "", "combo_kaeltemittel"},
    {"TD RT -40.1", 1, "R404A", false, "-40,1", "-45", "5", kRTSI, "tf_Traum"},
    {"Qo 0", 1, "R404A", true, "2", "-8", "0", kQoSI, "tf_QoKaelteleistung"},
    {"Qo 999 passes", 1, "R404A", true, "2", "-8", "999", "", "combo_kaeltemittel"},
    {"Qo 999.01", 1, "R404A", true, "2", "-8", "999,01", kQoSI, "tf_QoKaelteleistung"},
    {"to on the lower limit passes", 1, "R404A", true, "2", "-50,5", "5", "", "combo_kaeltemittel"},
    {"to on the upper limit passes", 1, "R404A", true, "2", "-1,5", "5", "", "combo_kaeltemittel"},
    {"to below the window", 1, "R404A", true, "2", "-50,6", "5", kToSI, "tf_Verdampf"},
    // US: °F and Btu/h.
    {"US DT1 R404A TL1 78.8 (26 °C)", 2, "R404A", true, "78,8", "17,6", "17061", kTL1US, "tf_Lufteintritt"},
    {"US DT1 R404A TL1 86 (30 °C)", 2, "R404A", true, "86", "17,6", "17061", kTL1US, "tf_Lufteintritt"},
    {"US DT1 R404A TL1 212 (100 °C)", 2, "R404A", true, "212", "17,6", "17061", kTL1US, "tf_Lufteintritt"},
    {"US DT1 TL1 77 passes", 2, "R404A", true, "77", "17,6", "17061", "", "combo_kaeltemittel"},
    {"US TD R744 RT 78.8, to 64.4", 2, "R744", false, "78,8", "64,4", "17061", kRTUS, "tf_Traum"},
    {"US TD RT -40 passes", 2, "R404A", false, "-40", "-49", "17061", "", "combo_kaeltemittel"},
    {"US TD RT -40.1", 2, "R404A", false, "-40,1", "-49", "17061", kRTUS, "tf_Traum"},
    {"US Qo 0", 2, "R404A", true, "35,6", "17,6", "0", kQoUS, "tf_QoKaelteleistung"},
    {"US Qo 3408729 (999 kW) passes", 2, "R404A", true, "35,6", "17,6", "3408729", "", "combo_kaeltemittel"},
    {"US Qo 3408730", 2, "R404A", true, "35,6", "17,6", "3408730", kQoUS, "tf_QoKaelteleistung"},
    {"US Qo 3408764 (999.01 kW)", 2, "R404A", true, "35,6", "17,6", "3408764", kQoUS, "tf_QoKaelteleistung"},
    {"US to on the lower limit passes", 2, "R404A", true, "35,6", "-58,9", "17061", "", "combo_kaeltemittel"},
    {"US to below the window", 2, "R404A", true, "35,6", "-59", "17061", kToUS, "tf_Verdampf"},
};

INSTANTIATE_TEST_SUITE_P(Table, DxRangeMessages, ::testing::ValuesIn(kRanges));

// The number check names the field and its range in the user's language: an empty field used to
// say "Please use only numbers and valid separation signs", "0,5" under a point separator only
// "Grouping by thousands separator is incorrect".
TEST_F(DxWindow, NumberRefusalsNameTheFieldItsRangeAndUnit) {
    // The expected texts are complete, line breaks included. The range line differs by field: TL1
    // has an upper bound, RT two, Qo an exclusive lower one, and the text for the evaporating
    // temperature ends without a range. The flag dt1 matters for the field "air", where it decides
    // between TL1 and RT.
    const struct {
        int16_t language;
        bool dt1;
        const char* field; // air, to, qo
        const char* value;
        const char* expected;
    } cases[] = {
        {D::I_Sp_D, true, "air", "", "Lufteintritt TL1: Es wurde kein Wert eingegeben.\nZulässig: bis 25 °C"},
        {D::I_Sp_D, false, "air", "x",
         "Raumtemp. RT: „x“ ist keine gültige Zahl.\nSie dürfen nur Ziffern und gültige Trennzeichen "
         "eingeben\n"
         "Dezimaltrennzeichen: „,“, Tausendertrennzeichen: „.“\nZulässig: -40 °C bis 25 °C"},
        {D::I_Sp_E, true, "qo", "0,5",
         "Capacity Qo: \"0,5\" is not a valid number.\nGrouping by thousands separator is incorrect\n"
         "Decimal separator: \".\", thousands separator: \",\"\nPermitted: above 0 kW up to 999 kW"},
        {D::I_Sp_E, true, "to", "", "Evapor. to: no value has been entered."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = '" + c.value + "'");
        // SetUp has already opened a German window. It is closed first, because each case needs
        // its own language and separators from the start of the controller.
        close();
        const bool english = c.language == D::I_Sp_E;
        // With the English pair the comma is the thousands separator, so "0,5" is a group of one
        // digit and is refused for its grouping; under the German pair the same text would be the
        // number one half. The fixture's open() passes no separators, hence the longer start here.
        ASSERT_NO_FATAL_FAILURE(
            startController(controller, c.language, english ? "." : ",", english ? "," : "."));
        controller->ShowView(D::I_LKR);
        window = dynamic_cast<FormLKR*>(controller->getView(D::I_LKR));
        ASSERT_NE(window, nullptr);
        strip = window->machineParameters();
        chooseRefrigerant("R404A");
        // A complete valid duty is typed first and one field overwritten afterwards, so that the
        // single message expected below can come from that field alone.
        duty(c.dt1, "2", "-8", "5");
        const QString field = QString::fromLatin1(c.field);
        QLineEdit* box = field == "air"  ? (c.dt1 ? strip->tf_Lufteintritt() : strip->tf_Traum())
                         : field == "to" ? strip->tf_Verdampf()
                                         : strip->tf_QoKaelteleistung();
        box->setText(QString::fromUtf8(c.value));
        boxes.boxes.clear();
        EXPECT_FALSE(strip->CheckUserValueNumeric());
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), c.expected) << (english ? "English" : "German");
    }
}

TEST_F(DxWindow, TheSeriesWindowMessageCarriesTheTemperatureUnit) {
    chooseRefrigerant("R404A");
    series({"QX"}, {}, {"K"});
    // Both rows describe the same duty. A room of -36 °C is -32.8 °F, just below the series' lower
    // limit of -35 °C or -31 °F. It still lies within the general room range of -40 to 25 °C, so
    // the refusal has to come from the window of the series and its fin class K.
    for (const auto& [units, air, to, range] : {std::tuple{1, "-36", "-40", "-35,0 und 25,0 °C"},
                                                std::tuple{2, "-32,8", "-40", "-31,0 und 77,0 °F"}}) {
        controller->Envirement().setUnitsystemID(int16_t(units));
        duty(false, QLatin1String(air), QLatin1String(to), "5");
        boxes.boxes.clear();
        bool ok = true;
        strip->CheckParameterValues(ok);
        EXPECT_FALSE(ok) << units;
        EXPECT_TRUE(messages().join("|").contains(QString::fromUtf8(range)))
            << units << ": " << messages().join(" | ").toStdString();
    }
    // Russian needs no word after the range: the sentence ends at the unit, without a stray blank.
    controller->Envirement().setUnitsystemID(1);
    // The language is switched on the running controller and the window is not rebuilt; the next
    // message is expected in the new language all the same.
    controller->i_spracheflag = 4;
    duty(false, "-36", "-40", "5");
    boxes.boxes.clear();
    bool ok = true;
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(
        messages().join("|").contains(QString::fromUtf8("допустимы только температуры от -35,0 до 25,0 °C!")))
        << messages().join(" | ").toStdString();
}

// A fin spacing the air temperature does not allow refuses the search: the refusal names each
// refused series with the fin spacings it does allow at that temperature (or none), then what
// to do, with no row of dashes between its parts.
TEST_F(DxWindow, TheFinSpacingRefusalNamesTheFinSpacingsTheAirTemperatureAllows) {
    // The allowed list names what the temperature permits, not what was chosen. At -20 °C the
    // choice A and B is refused because of A, and the line offers B, K and L; at -38 °C nothing
    // but L remains; at -45 °C even L is refused, so the series gets the text for "none".
    const struct {
        int16_t language;
        const char* air;
        const char* to;
        QStringList perlane, zyr, fins;
        std::vector<std::pair<const char*, const char*>> allowed; // series, fin spacings ("": none)
    } cases[] = {
        {D::I_Sp_S, "-20", "-28", {"QX"}, {"QZ"}, {"A", "B"}, {{"QX", "B, K, L"}, {"QZ", "B, K, L"}}},
        {D::I_Sp_E, "-38", "-45", {"QX"}, {}, {"A", "K"}, {{"QX", "L"}}},
        {D::I_Sp_D, "-45", "-50", {"QX"}, {}, {"L"}, {{"QX", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.air) + " °C, language " + std::to_string(c.language));
        close();
        // A new window for every case, because the language is fixed when the controller starts.
        ASSERT_NO_FATAL_FAILURE(open(c.language));
        chooseRefrigerant("R404A");
        series(c.perlane, c.zyr, c.fins);
        duty(true, QLatin1String(c.air), QLatin1String(c.to), "8");
        boxes.boxes.clear();
        bool ok = true;
        strip->CheckParameterValues(ok);
        EXPECT_FALSE(ok);
        ASSERT_FALSE(boxes.boxes.empty());
        const QString message = boxes.boxes.front().text;
        EXPECT_FALSE(message.contains(QStringLiteral("---"))) << message.toStdString();
        // The message is built as the heading 1992, a line for each refused series and the
        // instruction 3883 at the end. The texts are loaded in the language of the case, so the
        // same checks serve all three languages.
        EXPECT_TRUE(message.startsWith(text(1992))) << message.toStdString();
        for (const auto& [seriesName, fins] : c.allowed) {
            // The two texts take different arguments: 3882 the series alone, when no fin spacing
            // is allowed, and 3881 the series and the list of its spacings.
            const QString line = *fins == 0 ? text(3882).arg(QLatin1String(seriesName))
                                            : text(3881).arg(QLatin1String(seriesName), QLatin1String(fins));
            EXPECT_TRUE(message.contains(line)) << line.toStdString() << "\n in \n" << message.toStdString();
        }
        EXPECT_TRUE(message.endsWith(text(3883))) << message.toStdString();
    }
}

TEST_F(DxWindow, NotANumberStopsTheSearchAndKeepsTheFocusOnTheField) {
    // No refrigerant is chosen here because the window opens with R404A preselected; the same
    // holds for the other tests that start with a duty.
    duty(true, "2", "-6", "abc");
    boxes.boxes.clear();
    window->mnu_item_Berechnen_Click();
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    // This test does not activate the window, so the application may have no focus widget at all.
    // That case is accepted, since the focus cannot be judged then.
    EXPECT_TRUE(strip->tf_QoKaelteleistung()->hasFocus() || QApplication::focusWidget() == nullptr);
    // A search that ends early must give back its busy guard as well; a count above 0 would mean
    // that the program still considers itself at work.
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    // The next search runs normally.
    strip->tf_QoKaelteleistung()->setText("5");
    boxes.boxes.clear();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
}

// The window's search hands the query's effects on to the user filter: the DX line has no
// air-volume factors, and the rating trace says so.
TEST_F(DxWindow, TheSearchAppliesTheQuerysFilterEffects) {
    // This is the controller's own filter, held by reference, and not a copy. The four marks are
    // emptied first so that the texts found afterwards can only come from this search.
    Cls_UserDataFilter& filter = controller->UserData();
    filter.pVLMinFakt = filter.pVLMaxFakt = filter.pVLMinMalFakt = filter.pVLMaxMalFakt = QString();
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    for (const QString* mark :
         {&filter.pVLMinFakt, &filter.pVLMaxFakt, &filter.pVLMinMalFakt, &filter.pVLMaxMalFakt})
        EXPECT_EQ(*mark, "nicht implementiert");
}

TEST_F(DxWindow, WithoutARefrigerantTheSearchIsRefused) {
    // Index -1 removes the preselected R404A and leaves the combo box without a choice; the rest
    // of the duty is valid, so the refusal concerns the refrigerant.
    strip->combo_kaeltemittel()->setCurrentIndex(-1);
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParameters::I_MsgKeinKaeltemittel)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DxWindow, TheDifferenceFollowsTheTemperatures) {
    // The difference is air minus evaporating temperature, written with one decimal and the comma:
    // 12.5 - (-8) gives "20,5" and 10 - (-8) gives "18,0". A text that is not a number empties the
    // field instead of leaving the old difference standing.
    duty(true, "12,5", "-8", "5");
    EXPECT_EQ(strip->tf_tdeltadt1()->text(), "20,5");
    strip->tf_Lufteintritt()->setText("x");
    EXPECT_EQ(strip->tf_tdeltadt1()->text(), "");
    // A temperature typed after the evaporating one gives the difference too, air minus evaporating.
    strip->tf_Lufteintritt()->setText("10");
    EXPECT_EQ(strip->tf_tdeltadt1()->text(), "18,0");
    // The temperature typed in one mode carries over to the other.
    strip->tf_Lufteintritt()->setText("7");
    strip->opt_td()->setChecked(true);
    EXPECT_EQ(strip->tf_Traum()->text(), "7");
    EXPECT_EQ(strip->tf_tdeltatd()->text(), "15,0");
    // The window keeps the calculation type too, and it has to follow the button of the strip.
    EXPECT_EQ(window->i_BerechArt, D::I_Td);
    strip->tf_Traum()->setText("2,5");
    EXPECT_EQ(strip->tf_tdeltatd()->text(), "10,5");
}

// Input strip behaviour -----------------------------------------------------------------------------

TEST_F(DxWindow, R744RestrictsTheSeriesPickersOnceAndLiftsItOnce) {
    // The refrigerant is chosen on the strip while the series pickers belong to the window, so
    // this test follows the restriction from one to the other and back again.
    auto* perlane = dynamic_cast<SeriesPicker*>(window->buttonPicker("MachVerdPerlaneN"));
    ASSERT_NE(perlane, nullptr);
    chooseRefrigerant("R744");
    EXPECT_TRUE(strip->is744());
    // QXI (button 1) is not offered for R744.
    EXPECT_FALSE(perlane->box(3)->isEnabled());
    chooseRefrigerant("R404A");
    EXPECT_FALSE(strip->is744());
    EXPECT_TRUE(perlane->box(3)->isEnabled());
}

TEST_F(DxWindow, EnterInTheCapacityGoesBackToTheRefrigerant) {
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    strip->tf_QoKaelteleistung()->setFocus();
    QTest::keyClick(strip->tf_QoKaelteleistung(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), strip->combo_kaeltemittel());
}

TEST_F(DxWindow, LeavingAFieldThatHoldsNoNumberReportsItOnce) {
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    strip->tf_QoKaelteleistung()->setFocus();
    strip->tf_QoKaelteleistung()->setText("5x");
    boxes.boxes.clear();
    // Moves the focus as the Tab key does. The focus leaves the field and is then put back into
    // it, and these two moves together may produce no more than one box.
    strip->tf_Verdampf()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), strip->tf_QoKaelteleistung());
}

TEST_F(DxWindow, StatusTextsOverTheStrip) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    window->PrintMSg(2003);
    EXPECT_EQ(window->tf_Msg()->text(), "Kälteleistung des Gerätes in [kW]");
    window->tf_Msg()->clear();
    // The status line was emptied before, so the text must come from the mouse move. Hovering over
    // the label gives the same text as PrintMSg(2003), and a move over the bare strip clears it
    // again.
    QApplication::sendEvent(strip->label("lbl_6"), &move);
    EXPECT_EQ(window->tf_Msg()->text(), "Kälteleistung des Gerätes in [kW]");
    QApplication::sendEvent(strip, &move);
    EXPECT_EQ(window->tf_Msg()->text(), "");
}

TEST_F(DxWindow, TheDutyGoesIntoTheFilterInSI) {
    chooseRefrigerant("R404A");
    duty(true, "12,5", "-8", "5");
    Cls_UserDataFilter filter;
    // In DT1 the air inlet goes into the filter as the typed text, comma included, while the room
    // temperature stays 0; the evaporating temperature is stored as a number.
    strip->ControlValues(filter);
    EXPECT_EQ(filter.Kaeltemittel, 4041);
    EXPECT_EQ(filter.Berechnungsart, D::I_Dt1);
    EXPECT_EQ(filter.RaumTemperatur, 0);
    EXPECT_EQ(filter.Lufteintritt, "12,5");
    EXPECT_DOUBLE_EQ(filter.VerdampfTemp, -8);
    duty(false, "10", "-8", "5");
    // The same filter object is filled a second time on purpose: the "12,5" of the DT1 duty has to
    // disappear, or a TD search would still carry an air inlet. The difference is 10 - (-8) = 18.
    strip->ControlValues(filter);
    EXPECT_EQ(filter.Berechnungsart, D::I_Td);
    EXPECT_EQ(filter.Lufteintritt, "");
    EXPECT_DOUBLE_EQ(filter.RaumTemperatur, 10);
    EXPECT_DOUBLE_EQ(filter.TempDiff, 18);
    EXPECT_EQ(strip->GetDT1_TD(), QVariant(18.0));
}

// Each refrigerant of the DX list reaches the filter by its catalogue code (refrigerants.tsv), the
// first of the list as well as the last.
TEST_F(DxWindow, EveryRefrigerantOfTheListGoesIntoTheFilterByItsCode) {
    // The code cannot be had from the name by one rule: R404A is 4041 and R407C is 4073, where the
    // last digit stands for the letter, but R134a is plain 134. Hence the table lists the pairs in
    // full.
    const std::pair<const char*, int> refrigerants[] = {{"R22", 22},     {"R134a", 134},  {"R290", 290},
                                                        {"R507", 507},   {"R744", 744},   {"R404A", 4041},
                                                        {"R407C", 4073}, {"R448A", 4481}, {"R449A", 4491}};
    QStringList listed;
    for (int i = 0; i < strip->combo_kaeltemittel()->count(); ++i)
        listed << strip->combo_kaeltemittel()->itemText(i);
    EXPECT_EQ(listed,
              QStringList({"R22", "R134a", "R290", "R507", "R744", "R404A", "R407C", "R448A", "R449A"}));
    for (const auto& [name, code] : refrigerants) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(chooseRefrigerant(name));
        // A new filter for each refrigerant, so that a code left over from the previous round
        // cannot pass for the current one.
        Cls_UserDataFilter filter;
        strip->ControlValues(filter);
        EXPECT_EQ(filter.Kaeltemittel, code);
        EXPECT_EQ(filter.sKaeltemittel, name);
    }
}

TEST_F(DxWindow, DestinationIdsFixTheCalculationType) {
    // Destination 11 works in two steps. After LetInitialValues both buttons are hidden; the
    // request for DT1 that follows ends in TD and locks the DT1 button. isVisibleTo() asks about
    // the button relative to the strip, whatever the state of the windows around it.
    controller->Envirement().WertDestID = 11;
    strip->LetInitialValues();
    EXPECT_FALSE(strip->opt_dt1()->isVisibleTo(strip));
    EXPECT_FALSE(strip->opt_td()->isVisibleTo(strip));
    strip->DT1Auswaehlen();
    EXPECT_TRUE(strip->opt_td()->isChecked());
    EXPECT_FALSE(strip->opt_dt1()->isEnabled());
}

// Destination 12 opens the window in TD with DT1 locked; the others keep DT1 free.
TEST_F(DxWindow, DestinationTwelveOpensTheWindowInTD) {
    // Destination 11 is the counterpart here: the window opens without TD checked and with DT1
    // enabled, since 11 turns to TD only when DT1 is asked for.
    for (const int16_t dest : {int16_t(12), int16_t(11)}) {
        SCOPED_TRACE(dest);
        close();
        ASSERT_NO_FATAL_FAILURE(startController(controller, D::I_Sp_D));
        // The destination has to be set between the start of the controller and ShowView, because
        // the window takes its starting mode from it. The fixture's open() does both in one go and
        // leaves no room for that.
        controller->Envirement().WertDestID = dest;
        controller->ShowView(D::I_LKR);
        window = dynamic_cast<FormLKR*>(controller->getView(D::I_LKR));
        ASSERT_NE(window, nullptr);
        strip = window->machineParameters();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->opt_td()->isChecked(), dest == 12);
        EXPECT_EQ(strip->opt_dt1()->isEnabled(), dest != 12);
    }
}

// Defrost hint ------------------------------------------------------------------------------------

struct HintCase {
    int16_t units; ///< 1 SI, 2 US
    const char* air;
    const char* to;
    const char* qo;
    const char* hint; ///< the hint shown; empty: none
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << "units " << c.units << ", air " << c.air;
}

class DxDefrostHint : public DxWindow, public ::testing::WithParamInterface<HintCase> {};

// The hint names its temperature in the unit system the duty is typed in.
TEST_P(DxDefrostHint, BelowTwoDegreesWithoutDefrost) {
    const HintCase& c = GetParam();
    controller->Envirement().setUnitsystemID(c.units);
    duty(true, QLatin1String(c.air), QLatin1String(c.to), QLatin1String(c.qo));
    window->mnu_item_Berechnen_Click();
    // A search may show other messages as well, such as one about units not found; the filter
    // keeps those that contain the German word for defrosting, so the rest has no influence on the
    // result.
    const QStringList hints = messages().filter(QStringLiteral("Abtauung"));
    if (*c.hint == '\0')
        EXPECT_TRUE(hints.isEmpty()) << hints.join(" | ").toStdString();
    else
        EXPECT_EQ(hints, QStringList{QString::fromUtf8(c.hint)}) << messages().join(" | ").toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DxDefrostHint,
    ::testing::Values(
        HintCase{1, "1,9", "-6", "5",
                 "Hinweis: Unter 2 °C Lufteintritt taut die Umluftabtauung den Kühler nicht sicher ab; eine "
                 "andere Abtauung sollte gewählt werden."},
        HintCase{1, "2", "-6", "5", ""},
        HintCase{
            2, "35,5", "21,2", "17061",
            "Hinweis: Unter 35,6 °F Lufteintritt taut die Umluftabtauung den Kühler nicht sicher ab; eine "
            "andere Abtauung sollte gewählt werden."},
        HintCase{2, "35,6", "21,2", "17061", ""}));

// Stored values --------------------------------------------------------------------------------------

/// The stored row of a strip control.
RecordSet storedRow(Cls_Controler& c, const QString& control) {
    // The filter is set on the clone and not on the controller's own record set. The rows
    // themselves are shared: a value written through the returned set is what LetInitialValues
    // reads afterwards, and the tests below depend on this.
    RecordSet rows = c.Envirement().rstDialogValues.clone();
    rows.setFilter(QStringLiteral("dlgID = 'MachineParameters' and nameControl = '%1'").arg(control));
    return rows;
}

TEST_F(DxWindow, StoredNumbersComeBackWithTheLocaleSeparator) {
    RecordSet row = storedRow(*controller, "tf_Lufteintritt");
    ASSERT_FALSE(row.eof());
    // A number is stored in two parts, before and after the separator, so the stored values do not
    // depend on the locale. "12" and "5" come back as "12,5" under the comma.
    row.setValue("valueSepPrae", "12");
    row.setValue("valueSepPost", "5");
    strip->LetInitialValues();
    EXPECT_EQ(strip->tf_Lufteintritt()->text(), "12,5");

    // Edited to a whole number: stored as "12" and an empty part after the separator.
    strip->tf_Lufteintritt()->setText("12");
    strip->setControlValues();
    // The row is fetched again after the strip has written its values, so the checks look at the
    // stored state and not at the parts set by hand above.
    row = storedRow(*controller, "tf_Lufteintritt");
    EXPECT_EQ(row.value("valueSepPrae").toString(), "12");
    EXPECT_EQ(row.value("valueSepPost").toString(), "");
    EXPECT_TRUE(row.value("state").toBool());
    strip->LetInitialValues();
    // The separator is put between the parts even when the second one is empty, so a stored whole
    // number 12 is shown as "12,".
    EXPECT_EQ(strip->tf_Lufteintritt()->text(), "12,");
}

TEST_F(DxWindow, TheRefrigerantIsStoredByItsCode) {
    chooseRefrigerant("R744");
    strip->setControlValues();
    RecordSet row = storedRow(*controller, "combo_kaeltemittel");
    ASSERT_FALSE(row.eof());
    // What is stored is the catalogue code 744 and not the position in the list, which would point
    // to another refrigerant as soon as the list changed.
    EXPECT_EQ(row.value("valueSepPrae").toString(), "744");
    // Another list order finds the same refrigerant again.
    chooseRefrigerant("R404A");
    // R404A was chosen in between, so R744 can only return from the stored row.
    strip->LetInitialValues();
    EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), "R744");
    EXPECT_EQ(strip->selectedRefrigerant(), std::optional<int16_t>(744));
}

// Units ------------------------------------------------------------------------------------------------

TEST_F(DxWindow, AChangeOfUnitSystemConvertsTheEntries) {
    duty(true, "2", "-6", "5");
    // Changing the unit system takes two calls: the first tells the environment which system
    // holds, the second makes the window convert its entries. 2 °C becomes 35.6 °F and -6 °C
    // becomes 21.2 °F.
    controller->Envirement().setUnitsystemID(2);
    controller->setNewUnitValues(2, D::I_LKR);
    EXPECT_EQ(strip->tf_Lufteintritt()->text(), "35,6");
    EXPECT_EQ(strip->tf_Verdampf()->text(), "21,2");
    // The filter gets SI values back.
    Cls_UserDataFilter filter;
    strip->ControlValues(filter);
    // The tolerances allow for the rounding of the shown texts: a temperature has one decimal in
    // °F, so the way back to °C need not give exactly -6.
    EXPECT_NEAR(filter.VerdampfTemp, -6.0, 0.05);
    EXPECT_NEAR(filter.Kaelteleistung, 5.0, 0.01);
    // TD: the room at 50 °F (10 °C), to at 21,2 °F (-6 °C); the difference of 28,8 °F is 16 K.
    duty(false, "50", "21,2", "5");
    ASSERT_EQ(strip->tf_tdeltatd()->text(), "28,8");
    // A temperature difference converts by the factor alone, 28.8 / 1.8 = 16 K. Treated like a
    // temperature, with the offset of 32, it would come out as about -1.8.
    strip->ControlValues(filter);
    EXPECT_NEAR(filter.RaumTemperatur, 10.0, 0.05);
    EXPECT_NEAR(filter.TempDiff, 16.0, 0.05);
    controller->Envirement().setUnitsystemID(1);
}

/// The DT1 or TD of each unit type the grid shows, and the grid's caption of that column.
std::map<QString, double> differencesShown(FormLKR& window, QString& caption) {
    std::map<QString, double> byType;
    auto* model = qobject_cast<RecordSetModel*>(window.DataGrid1()->model());
    if (model == nullptr || !window.DataGrid1()->isVisible()) return byType;
    caption = model->headerData(2, Qt::Horizontal).toString();
    const RecordSet& rows = model->recordSet();
    for (int r = 0; r < model->rowCount(); ++r) {
        // A row of the grid is not the row of the record set; rowIndex() translates the shown
        // position before the values are read.
        const int row = model->rowIndex(r);
        byType[rows.rowValue(row, rows.fieldIndex("typ")).toString()] =
            rows.rowValue(row, rows.fieldIndex("DT1_TD")).toDouble();
    }
    return byType;
}

TEST_F(DxWindow, UnderUsUnitsCaptionsAndStatusTextsNameTheUnitOfTheirValues) {
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    QString caption;
    const std::map<QString, double> kelvin = differencesShown(*window, caption);
    ASSERT_FALSE(kelvin.empty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(caption, " berechnet\r\n   DT1 [K]");

    // The status text shown before the change named °C; it does not outlive the change.
    window->PrintMSg(2002);
    // Puts a status text with the old unit on the line, so that the check after the change proves
    // it was removed and not merely absent.
    EXPECT_EQ(window->tf_Msg()->text(), "Lufteintrittstemperatur in [°C]");
    controller->Envirement().setUnitsystemID(2);
    // Captions and entries change through separate calls: setNewUnitText for the texts and
    // setNewUnitValues for the numbers. With the first alone, an air inlet of 2 would stand under
    // a caption in °F.
    controller->setNewUnitText(2, D::I_LKR);
    controller->setNewUnitValues(2, D::I_LKR);
    EXPECT_EQ(window->tf_Msg()->text(), "");
    window->mnu_item_Berechnen_Click();
    const std::map<QString, double> fahrenheit = differencesShown(*window, caption);
    ASSERT_FALSE(fahrenheit.empty()) << messages().join(" | ").toStdString();
    // A difference of 1 K is one of 1.8 °F; the caption says which.
    EXPECT_EQ(caption, " berechnet\r\n   DT1 [°F]");
    int compared = 0;
    for (const auto& [typ, dt] : fahrenheit) {
        // The converted duty is rounded to the shown decimals, so the two searches need not find
        // exactly the same units; types found in one of them only are passed over. The count
        // checked after the loop makes sure that something was compared.
        if (!kelvin.contains(typ)) continue;
        EXPECT_NEAR(dt, 1.8 * kelvin.at(typ), 0.01) << typ.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 0);

    struct Caption {
        const char* label;
        const char* text;
    };
    // Compared to the letter, including the blank at the end of the caption for the evaporating
    // temperature.
    for (const Caption& c :
         {Caption{"lbl_Luft2", "TL1 [°F]"}, Caption{"lbl_Raum2", "RT [°F]"}, Caption{"lbl_5", "to [°F] "},
          Caption{"lbl_7", "Qo [Btu/h]"}, Caption{"lbl_Dt", "DT1 [°F]"}, Caption{"lbl_Td", "TD [°F]"}})
        EXPECT_EQ(strip->label(QLatin1String(c.label))->text(), QString::fromUtf8(c.text)) << c.label;

    struct Status {
        QWidget* under;
        const char* text;
    };
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    for (const Status& s :
         {Status{strip->tf_Lufteintritt(), "Lufteintrittstemperatur in [°F]"},
          Status{strip->tf_Verdampf(), "Verdampfungstemperatur des Kältemittels am Austritt in  [°F]"},
          Status{strip->tf_QoKaelteleistung(), "Kälteleistung des Gerätes in [Btu/h]"},
          Status{strip->label("lbl_Dt"), "Berechnete Temperaturdifferenz DT1 in [°F]"}}) {
        // Emptied before each move, so a text left from the previous field cannot satisfy the
        // check.
        window->tf_Msg()->clear();
        QApplication::sendEvent(s.under, &move);
        EXPECT_EQ(window->tf_Msg()->text(), QString::fromUtf8(s.text)) << s.under->objectName().toStdString();
    }
    controller->Envirement().setUnitsystemID(1);
}

// Search ---------------------------------------------------------------------------------------------

TEST_F(DxWindow, ASearchFindsUnitsSortedByPrice) {
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    // Starts the search by its key rather than by the method, so the shortcut of the menu is
    // tested with it.
    QTest::keyClick(window, Qt::Key_F2);
    QTableView* grid = window->DataGrid1();
    ASSERT_TRUE(grid->isVisible()) << messages().join(" | ").toStdString();
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->rowCount(), 2);
    // The grid's rows in the order shown.
    const RecordSet& rows = model->recordSet();
    const int typ = rows.fieldIndex("typ");
    const int preis = rows.fieldIndex("preis");
    // Below any price, so the first row passes the comparison. Equal prices in neighbouring rows
    // are allowed.
    double last = -1;
    int found = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        const int row = model->rowIndex(r);
        EXPECT_FALSE(rows.rowValue(row, typ).toString().isEmpty());
        const double price = rows.rowValue(row, preis).toDouble();
        EXPECT_GE(price, last);
        last = price;
        ++found;
    }
    EXPECT_GT(found, 2);
    // A result turns the menu round: searching is disabled, while new values and the export become
    // available. Dropping the result with F12 enables the search again.
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnuItemExport")->isEnabled());
    EXPECT_EQ(controller->UserData().Typauswahl(), 2);
    EXPECT_EQ(BusyGuard::activeCount(), 0);

    // F12 drops the result; F2 searches again.
    QTest::keyClick(window, Qt::Key_F12);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
}

// Any duty field typed after a search drops the result it no longer matches, as F12 does.
TEST_F(DxWindow, AnyDutyFieldTypedAfterASearchDropsTheResult) {
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    // The helper types into the fields of the strip in turn; the functions handed over tell it how
    // to get a fresh result and what to print on a failure, since each typing is expected to drop
    // the result of the search before it.
    const QStringList tried = expectTypingInAnyFieldDropsTheResult(
        strip, window->DataGrid1(), [&] { QTest::keyClick(window, Qt::Key_F2); },
        window->menuAction("mnu_item_Berechnen"), [&] { return messages().join(" | "); });
    // Guards against an empty success: if the helper found no fields to type into, nothing would
    // have been tested.
    EXPECT_GE(tried.size(), 3) << tried.join(", ").toStdString();
}

TEST_F(DxWindow, ADutyNothingMeetsSaysSo) {
    chooseRefrigerant("R404A");
    // 900 kW is within the permitted range of up to 999 kW, so the duty passes the input checks
    // and it is the search itself that comes back without a unit.
    duty(true, "2", "-6", "900");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(Cls_Controler::I_MsgKeinGeraetLeistung) || shown(Cls_Controler::I_MsgKeinGeraet))
        << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DxWindow, AFailingQueryEndsWithAMessageAndReleasesTheWindow) {
    // The query factory is kept in a table shared by the whole program, so the original is saved
    // here and put back directly after the search, before the checks. Otherwise later tests would
    // run into the throwing one.
    auto saved = frimo::components().productQuery[D::I_LKR];
    frimo::components().productQuery[D::I_LKR] = [](const SearchRequest&) -> std::shared_ptr<Cls_ResultSet> {
        throw SqlError(QStringLiteral("no such table: velgo_lk_geraet"));
    };
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    frimo::components().productQuery[D::I_LKR] = saved;
    EXPECT_TRUE(shown(FormLKR::I_MsgSucheFehler)) << messages().join(" | ").toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    // A wait cursor left set would stay over the entire application, so the error path must take
    // it back like the normal one does.
    EXPECT_TRUE(QApplication::overrideCursor() == nullptr);
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
}

// The window of to checked is the VQ series' when it is chosen, the others' when any other series
// of either picker is.
TEST_F(DxWindow, VqAndTheOtherSeriesAreToldApartOnBothPickers) {
    const struct {
        QStringList perlane, zyr;
        // The two flags are not opposites: with QX and VQ chosen together both are true, and then
        // both windows of the evaporating temperature apply.
        bool vq, notVq;
    } cases[] = {{{"QX"}, {}, false, true},
                 {{}, {"QZ"}, false, true},
                 {{}, {"VQ"}, true, false},
                 {{"QX"}, {"VQ"}, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.perlane + c.zyr).join(",").toStdString());
        series(c.perlane, c.zyr, {"K", "L"});
        EXPECT_EQ(window->IsButtonVqActiv(), c.vq);
        EXPECT_EQ(window->IsButtonNotVqActiv(), c.notVq);
    }
}

// The notice of the cheaper QX industrial fan version follows a search with units found, but
// not for R744, which that version does not serve.
TEST_F(DxWindow, TheCheaperFanNoticeIsNotOfferedForR744) {
    // The duties differ because R744 does not allow the first one: with DT1 its air inlet may be
    // at most -10 °C, so its row uses -15 °C. Both rows must find units, as the notice belongs to
    // a search with a result.
    const struct {
        const char* refrigerant;
        const char* air;
        const char* to;
        const char* qo;
        bool notice;
    } cases[] = {{"R404A", "2", "-6", "20", true}, {"R744", "-15", "-25", "20", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refrigerant);
        ASSERT_NE(controller->FormQXI, nullptr);
        // The notice window belongs to the controller and is used by both rounds, so its box and
        // its visibility are reset before each search.
        controller->FormQXI->ChkBox1->setChecked(false);
        controller->FormQXI->hide();
        // After a result the search is disabled; asking for new values first makes the second
        // round possible.
        window->mnu_neuewerte_Click();
        chooseRefrigerant(QLatin1String(c.refrigerant));
        series({"QXI"}, {}, {"K", "L"});
        duty(true, QLatin1String(c.air), QLatin1String(c.to), QLatin1String(c.qo));
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        // A precondition of the comparison: both searches run with the standard fans, so a missing
        // notice for R744 is due to the refrigerant.
        ASSERT_EQ(controller->UserData().Ventilator, "1") << "the standard fans";
        EXPECT_EQ(controller->FormQXI->isVisible(), c.notice);
        controller->FormQXI->hide();
    }
}

// A series without a fin class: the query refuses the search with the pickers' message, and the
// search can be started again.
TEST_F(DxWindow, ASearchTheQueryRefusesCanBeStartedAgain) {
    chooseRefrigerant("R404A");
    series({"QX"}, {}, {});
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(LkdQuery::I_MsgKeinButton)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
}

TEST_F(DxWindow, ProfiModeAllowsOneSeriesOnly) {
    // One series from each of the two pickers also counts as two, so the switch is refused with a
    // message and the standard selection stays active.
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    window->mnu_4_Click();
    EXPECT_TRUE(shown(FormLKR::I_MsgProfiEinTyp));
    EXPECT_EQ(window->i_AuswahlId, D::I_SAuswahl);
    series({"QX"}, {}, {"A", "B", "K", "L"});
    // The same menu entry switches in both directions. In the profi mode it carries the text 1032
    // and panel 3 is hidden; the second click brings back the standard selection and the panel.
    window->mnu_4_Click();
    EXPECT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    EXPECT_EQ(window->menuAction("mnu_4")->text(), text(1032));
    EXPECT_FALSE(window->panel(3)->isVisible());
    window->mnu_4_Click();
    EXPECT_EQ(window->i_AuswahlId, D::I_SAuswahl);
    EXPECT_TRUE(window->panel(3)->isVisible());
}

TEST_F(DxWindow, AProfiSearchRunsOnOneSeries) {
    series({"QX"}, {}, {"A", "B", "K", "L"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    // Panel 6 is the one panel that is not expected when the window opens, as the language test
    // below shows; it is there once the profi mode is on, and it gives way to the grid when a
    // result appears.
    ASSERT_NE(window->panel(6), nullptr);
    EXPECT_TRUE(window->panel(6)->isVisible());
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->panel(6)->isVisible());
    EXPECT_EQ(controller->UserData().Auswahlart, D::I_PAuswahl);
    // Two series in the profi selection: text 1985 and no query.
    window->mnu_neuewerte_Click();
    // The mode stays profi while the series are changed behind it. The check made on switching the
    // mode has been passed already, so the search must refuse the two series by itself.
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    boxes.boxes.clear();
    window->Berechnen();
    EXPECT_TRUE(shown(FormLKR::I_MsgNurEinButton)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

/// The fields of one CSV line: ";"-separated, quoted fields with doubled quotation marks.
QStringList csvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            // Two quotes in a row inside a quoted field stand for one; the index moves past the
            // second so that it does not close the field.
            if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ';') {
            fields << field;
            field.clear();
        } else {
            field += ch;
        }
    }
    fields << field;
    return fields;
}

TEST_F(DxWindow, CsvExportOfTheGrid) {
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    QTemporaryDir dir;
    // The name typed without an extension, the CSV filter chosen.
    window->chooseCsvFile = [&](const QString&) { return dir.filePath("export1"); };
    window->menuAction("mnuItemExport")->trigger();
    EXPECT_FALSE(QFile::exists(dir.filePath("export1")));
    QFile written(dir.filePath("export1.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray actual = written.readAll();
    QFile golden(QStringLiteral(FRIMO_TEST_DATA_DIR "/export1.csv"));
    // With this variable set the golden file is rewritten from the current output and the test
    // ends without comparing anything, so the new file has to be read through before it is kept.
    if (qEnvironmentVariableIsSet("FRIMO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(actual);
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(actual).toStdString(), QString::fromUtf8(golden.readAll()).toStdString());
    // Captions without padding; as many fields in every line as captions, each followed by
    // the separator; lines end in CR LF.
    const QStringList lines = QString::fromUtf8(actual).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(';') && !line.contains('\n')) << line.toStdString();
    // The captions give the number of fields that the other lines must have. chopped(1) removes
    // the separator at the end of the line, which would otherwise count as one more field.
    const QStringList captions = csvFields(lines[0].chopped(1));
    for (const QString& caption : captions) {
        EXPECT_EQ(caption, caption.simplified());
        EXPECT_FALSE(caption.isEmpty());
    }
    for (const QString& line : lines) {
        EXPECT_EQ(csvFields(line.chopped(1)).size(), captions.size()) << line.toStdString();
    }
    // A cancelled dialog writes nothing.
    written.close();
    // The file of the first export is removed first; otherwise it would still be there after the
    // cancelled dialog and the last check could not tell.
    QFile::remove(written.fileName());
    // An empty name is what a cancelled dialog returns.
    window->chooseCsvFile = [](const QString&) { return QString(); };
    window->ExportCsv();
    EXPECT_FALSE(QFile::exists(written.fileName()));
}

struct SeparatorCase {
    const char* what;
    const char* dec;
    const char* thou;
    const char* speed; ///< the fan speed 1350 as the export writes it
    const char* price; ///< the second row's price 1000 as the export writes it
};

class DxCsvSeparators : public DxWindow, public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(DxCsvSeparators, EveryFieldStaysOneColumn) {
    const SeparatorCase& c = GetParam();
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    // The separators are changed after the search, because the duty was typed for the comma of the
    // fixture. From here on they concern the export alone.
    controller->s_SepDec = QLatin1String(c.dec);
    controller->s_SepThou = QLatin1String(c.thou);
    QTemporaryDir dir;
    const QString file = dir.filePath("dx.csv");
    window->chooseCsvFile = [&](const QString&) { return file; };
    window->ExportCsv();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    const QStringList captions = csvFields(lines[0].chopped(1));
    // The columns are found by the beginning of their captions, so the test does not depend on
    // their order. The first match counts, and -1 means that none was found.
    int speed = -1;
    int price = -1;
    for (int i = 0; i < captions.size(); ++i) {
        if (speed < 0 && captions[i].startsWith("Drehzahl")) speed = i;
        if (price < 0 && captions[i].startsWith("Preis")) price = i;
    }
    ASSERT_GE(speed, 0) << lines[0].toStdString();
    ASSERT_GE(price, 0) << lines[0].toStdString();
    // Numbers go without grouping: a spreadsheet that reads the decimal mark reads the grid's
    // numbers back, whatever its own grouping mark.
    const frimo::Separators read{QLatin1String(c.dec), QString()};
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = csvFields(lines[i].chopped(1));
        ASSERT_EQ(fields.size(), captions.size()) << c.what << ": " << lines[i].toStdString();
        EXPECT_EQ(fields[speed], QLatin1String(c.speed)) << c.what;
        EXPECT_EQ(frimo::parseLocaleNumber(fields[speed], read), 1350.0) << c.what;
        EXPECT_TRUE(frimo::parseLocaleNumber(fields[price], read).has_value())
            << c.what << ": " << fields[price].toStdString();
    }
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(csvFields(lines[2].chopped(1)).value(price), QLatin1String(c.price)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, DxCsvSeparators,
                         ::testing::Values(SeparatorCase{"German", ",", ".", "1350", "1000,00"},
                                           SeparatorCase{"English", ".", ",", "1350", "1000.00"},
                                           SeparatorCase{"French, blank groups", ",", " ", "1350", "1000,00"},
                                           SeparatorCase{"groups would split the field", ",", ";", "1350",
                                                         "1000,00"}));

// A field that would split is quoted; one that a spreadsheet would run as a formula starts with
// an apostrophe, unless it is a number.
TEST(GridExport, FieldsStayOneCellAndNeverRun) {
    // Two measures work independently. An apostrophe goes before a field that starts like a
    // formula, even behind a tab or carriage return, unless it is a number: -1,5E-05 stays, -E1
    // and a lone minus get one. Quotes go round a field with a semicolon, quote, line break or
    // tab, and also where a formula follows a comma. So "Halle 3, Tor 2" and "Maße 1,-5" stay
    // bare, while a tab followed by =1+2 gets both.
    const std::pair<const char*, const char*> cases[] = {
        {"QX 2-04A", "QX 2-04A"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"6\" tube", "\"6\"\" tube\""},
        {"two\nlines", "\"two\nlines\""},
        {"1.234,50", "1.234,50"},
        {"=1+2", "'=1+2"},
        {"+A1", "'+A1"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=1+2", "\"'\t=1+2\""},
        // A comma or tab before a formula: a reader that splits there keeps the quoted field whole.
        {"Kühlraum,=1+1", "\"Kühlraum,=1+1\""},
        {"a\t=1+1", "\"a\t=1+1\""},
        {"x,=cmd|' /C calc'!A0,", "\"x,=cmd|' /C calc'!A0,\""},
        {"a, @b", "a, @b"},
        {"Halle 3, Tor 2", "Halle 3, Tor 2"},
        {"Maße 1,-5", "Maße 1,-5"},
        {"\r=1+2", "\"'\r=1+2\""},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"-E1", "'-E1"},
        {"-", "'-"},
        {"a=1", "a=1"},
        // numbers the program writes stay numbers
        {"-12,50", "-12,50"},
        {"-1.234,50", "-1.234,50"},
        {"-1,350.5", "-1,350.5"},
        {"-1 350", "-1 350"},
        // the group marks of the other locales: no-break, narrow no-break, apostrophes
        {"-1\u00A0350,5", "-1\u00A0350,5"},
        {"-1\u202F350,5", "-1\u202F350,5"},
        {"-1'350.5", "-1'350.5"},
        {"-1\u2019350.5", "-1\u2019350.5"},
        {"+5", "+5"},
        {"-6", "-6"},
        {"-1,5E-05", "-1,5E-05"},
        {"-,5", "-,5"},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(frimo::csvField(QString::fromUtf8(text)), QString::fromUtf8(field)) << text;

    // Whatever separator a spreadsheet splits at (quotes kept together), no cell starts a formula.
    const auto cells = [](const QString& line, QChar separator) {
        QStringList out{QString()};
        bool quoted = false;
        for (const QChar c : line) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == separator && !quoted)
                out << QString();
            else
                out.last() += c;
        }
        return out;
    };
    for (const auto& [text, field] : cases) {
        // The field stands between two neighbours as it does in an exported line, so a cell that
        // breaks out at its start or end would be noticed as well.
        const QString line = "a;" + frimo::csvField(QString::fromUtf8(text)) + ";b";
        for (const QChar separator : {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')})
            for (const QString& cell : cells(line, separator)) {
                const QString start = cell.left(1);
                // An equals or at sign at the start is refused outright. A plus or minus is
                // accepted when it stands alone or when a digit or a comma follows, as in -6 or
                // -,5.
                EXPECT_FALSE(start == "=" || start == "@" ||
                             ((start == "+" || start == "-") && cell.size() > 1 && !cell[1].isDigit() &&
                              cell[1] != ','))
                    << text << " split at '" << QString(separator).toStdString()
                    << "': " << cell.toStdString();
            }
    }
}

// A field of many commas (a name from a damaged or foreign project file) is checked in time
// linear in its length: 640 000 commas took a quarter of a minute.
TEST(GridExport, LongFieldsOfCommasAreCheckedInLinearTime) {
    // Each text drives the scan over many commas in another way: with nothing behind them, with a
    // sign or a number behind each, with one long run of groups, and with a formula at the very
    // end, which can be found only by going through the whole field.
    const struct {
        const char* name;
        QString text;
        bool quoted;
    } cases[] = {
        {"commas", QString(640'000, QLatin1Char(',')), false},
        {"comma and minus", QStringLiteral(",-").repeated(320'000), true},
        {"comma and number", QStringLiteral(",-1").repeated(210'000), true},
        {"number after a comma", QStringLiteral(",-") + QStringLiteral("1,").repeated(320'000) + "1", false},
        {"formula at the end", QString(640'000, QLatin1Char(',')) + "=1+1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer timer;
        timer.start();
        const QString field = frimo::csvField(c.text);
        // The limit is in milliseconds. It is wide enough for a slow machine and still far below
        // the time that a scan growing with the square of the length needs for these texts.
        EXPECT_LT(timer.elapsed(), 3000);
        // None of the texts begins with a quote itself, so a quote at the start shows that the
        // field was quoted.
        EXPECT_EQ(field.startsWith('"'), c.quoted);
    }
}

TEST(GridExport, ANameWithoutExtensionGetsCsv) {
    // An extension that is present is kept, whatever it is and however it is written. A dot in a
    // folder name does not count as one, a dot at the end is not doubled, and an empty name stays
    // empty, so a cancelled dialog does not turn into a file called ".csv".
    const std::pair<const char*, const char*> cases[] = {
        {"/r/export1", "/r/export1.csv"},
        {"/r/export1.csv", "/r/export1.csv"},
        {"/r/Export1.CSV", "/r/Export1.CSV"},
        {"/r/export1.txt", "/r/export1.txt"},
        {"/r.d/export1", "/r.d/export1.csv"},
        {"/r/export1.", "/r/export1.csv"},
        {"", ""},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(frimo::csvFileName(QLatin1String(chosen)), QLatin1String(written)) << chosen;
}

// Header sort ---------------------------------------------------------------------------------

/// The values of one grid column in the order shown.
QVariantList shownColumn(const RecordSetModel& model, int column) {
    QVariantList values;
    for (int r = 0; r < model.rowCount(); ++r)
        values << model.data(model.index(r, column));
    return values;
}

/// The record set's order: Null first, numbers as numbers, texts without regard to case.
int compareShown(const QVariant& a, const QVariant& b) {
    // Two nulls are equal, and a null comes before any value: null against 5 gives -1, and 5
    // against null gives 1.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    // Texts made of digits are compared as texts, which is why the type is asked for as well: the
    // strings "10" and "9" give a negative result, the numbers 10 and 9 a positive one. Asking the
    // first value is enough, because both come from the same column.
    if (aNumber && bNumber && a.typeId() != QMetaType::QString) return x < y ? -1 : (x > y ? 1 : 0);
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

TEST_F(DxWindow, AHeaderClickSortsEveryColumnAndASecondClickReverses) {
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    QTableView* grid = window->DataGrid1();
    ASSERT_TRUE(grid->isVisible()) << messages().join(" | ").toStdString();
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    QHeaderView* header = grid->horizontalHeader();
    // The search's order by price carries the mark.
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), model->recordSet().fieldIndex("Preis"));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    int sortedColumns = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (grid->isColumnHidden(column)) continue;
        // A click reaches only a section that is in view, so the column is scrolled into sight
        // before its position is worked out.
        grid->scrollTo(model->index(0, column));
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // The middle of the caption, away from the section's edges, where a press would begin
            // to change the column width. The position is worked out anew for each click.
            const QPoint onCaption(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                   header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onCaption);
            const std::string what = model->recordSet().field(column).name.toStdString() +
                                     (order == Qt::AscendingOrder ? " ascending" : " descending");
            EXPECT_EQ(header->sortIndicatorSection(), column) << what;
            EXPECT_EQ(header->sortIndicatorOrder(), order) << what;
            // The sort mark takes room in the caption, so the width is checked while the column
            // carries it.
            EXPECT_LE(header->sectionSizeHint(column), header->sectionSize(column))
                << what << ": caption cut";
            const QVariantList values = shownColumn(*model, column);
            for (int r = 1; r < values.size(); ++r) {
                const int cmp = compareShown(values[r - 1], values[r]);
                // Neighbouring rows are enough to prove the order of the whole column, and equal
                // values are allowed in both directions.
                EXPECT_TRUE(order == Qt::AscendingOrder ? cmp <= 0 : cmp >= 0)
                    << what << ": row " << r << " " << values[r - 1].toString().toStdString() << " / "
                    << values[r].toString().toStdString();
            }
        }
        ++sortedColumns;
    }
    // Hidden columns are skipped above; this makes sure that a good number of visible ones was
    // really clicked.
    EXPECT_GE(sortedColumns, 10);
    // A right click on a caption sorts as well, here the type ascending.
    grid->scrollTo(model->index(0, 0));
    window->sortByColumn(0);
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(DxWindow, AfterAHeaderSortTheDataSheetRowIsTheRowShown) {
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    QTableView* grid = window->DataGrid1();
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->rowCount(), 2);
    window->sortByColumn(0);
    window->sortByColumn(0); // the types descending: another order than the search's
    ASSERT_NE(window->getData(), nullptr);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Since the sort, the position in the grid and the row in the record set differ. The data
        // sheet takes the current row of the grid, and its type must be the one the user sees
        // there; a mix-up of the two positions would show another unit's sheet.
        grid->setCurrentIndex(model->index(row, 0));
        controller->CallDatenblatt(D::I_LKR, D::I_GERAETEBLATT, testchoice::ofWindow(*controller, D::I_LKR));
        EXPECT_EQ(window->getData()->Items().value("typ").toString(),
                  model->data(model->index(row, 0)).toString())
            << "row " << row;
    }
}

// Window size -------------------------------------------------------------------------------------

TEST_F(DxWindow, TheGridAndTheTypePageGrowWithTheWindowWhileTheInputsStay) {
    QWidget* typePage = window->findChild<QWidget*>("DlgZu_Kuehlertypen");
    ASSERT_NE(typePage, nullptr);
    const QRect pageAtStart = typePage->geometry();
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    QTableView* grid = window->DataGrid1();
    ASSERT_TRUE(grid->isVisible()) << messages().join(" | ").toStdString();
    const QSize start = window->size();
    const QRect gridAtStart = grid->geometry();
    const QRect titleAtStart = window->panel(5)->geometry();
    const QRect statusAtStart = window->tf_Msg()->geometry();
    std::map<int, QRect> fixed;
    for (int i : {0, 1, 2, 3, 7})
        fixed[i] = window->panel(i)->geometry();

    const QSize more(300, 200);
    window->resize(start + more);
    // The left and top edges stay where they were, and the right and bottom edges move by the full
    // growth of the window. The title and the status line below grow in width alone.
    EXPECT_EQ(grid->geometry(), gridAtStart.adjusted(0, 0, more.width(), more.height()));
    EXPECT_EQ(typePage->geometry(), pageAtStart.adjusted(0, 0, more.width(), more.height()));
    EXPECT_EQ(window->panel(5)->geometry(), titleAtStart.adjusted(0, 0, more.width(), 0));
    auto* title = qobject_cast<MachAuswahl*>(window->panel(5));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->title()->width(), title->width());
    EXPECT_EQ(window->tf_Msg()->geometry(), statusAtStart.adjusted(0, 0, more.width(), 0));
    for (const auto& [i, place] : fixed)
        EXPECT_EQ(window->panel(i)->geometry(), place) << "panel " << i;

    // Smaller than at the start, the grid's right and bottom edges stay in the window.
    window->resize(start - QSize(100, 60));
    EXPECT_LE(grid->geometry().right(), grid->parentWidget()->width());
    EXPECT_LE(grid->geometry().bottom(), grid->parentWidget()->height());
    // Going back to the first size must give the first geometry exactly, so no rounding may add up
    // over several changes of size.
    window->resize(start);
    EXPECT_EQ(grid->geometry(), gridAtStart);

    // With the client at the size the layout was made for, everything stands at its twips place.
    QWidget* client = grid->parentWidget();
    // The places are given in twips within a client area of 12030 by 7995. The grid reaches to
    // 3050 + 8940 = 11990 and 1730 + 6225 = 7955, which leaves 40 twips free at the right and at
    // the bottom.
    const QSize design(frimo::twipsToPixelsX(12030, client), frimo::twipsToPixelsY(7995, client));
    // The difference between window and client is the room that the menu bar and other parts
    // around the client take. Adding the designed size to it gives the window size at which the
    // client has exactly that size.
    window->resize(window->size() - client->size() + design);
    ASSERT_EQ(client->size(), design);
    EXPECT_EQ(grid->geometry(), frimo::twipsRect(3050, 1730, 8940, 6225, client));
    // The page lies within the grid's place: the grid covers it whole.
    EXPECT_EQ(typePage->geometry(), frimo::twipsRect(3050, 1780, 8940, 6158, client));
    EXPECT_EQ(window->panel(0)->geometry(), frimo::twipsRect(0, 420, 8500, 930, client));
}

TEST_F(DxWindow, TheWindowOpensAgainAtTheSizeAndStateTheUserLeftIt) {
    // The designed place, its frame's edge moved onto the screen.
    const QRect area = window->screen()->availableGeometry();
    QRect place = frimo::twipsRect(-60, -60, 12150, 8685, window);
    place.moveTopLeft(QPoint(std::max(place.left(), area.left()), std::max(place.top(), area.top())));
    EXPECT_EQ(window->frameGeometry(), place);
    // No smaller than the window's content (the pickers reach down to 530 pixels).
    window->resize(700, 560);
    // Closes the window alone, and with it stores its size; the controller lives on and shows the
    // same window again below.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(frimo::WindowSizeMemory::stored("FormLKR").size, QSize(700, 560));
    controller->ShowView(D::I_LKR);
    EXPECT_EQ(window->size(), QSize(700, 560));
    // Only the size is taken from the last use; the window opens at its designed place again.
    EXPECT_EQ(window->frameGeometry().topLeft(), place.topLeft());

    // Left maximised, it opens maximised, also in the program's next run.
    window->showMaximized();
    window->close();
    // The fixture's close() ends the whole controller, so the following open() stands for the next
    // run of the program, and the state can come from nowhere but the settings file.
    close();
    open(D::I_Sp_D);
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    // The maximised state is stored beside the normal size and does not replace it, so leaving it
    // leads back to 700 by 560.
    EXPECT_EQ(window->size(), QSize(700, 560));
    forgetWindowSizes();
}

TEST_F(DxWindow, AStoredSizeThatCannotServeIsNotTaken) {
    const QSize start = window->size();
    const QSize screen = window->screen()->availableGeometry().size();
    const std::pair<const char*, QVariant> cases[] = {
        {"not a size", QStringLiteral("breit")},
        {"no area", QSize(0, 0)},
        {"no height", QSize(700, 0)},
        {"no width", QSize(0, 560)},
        {"negative", QSize(-5, 300)},
        {"larger than the screen", QSize(50000, 40000)},
    };
    for (const auto& [what, value] : cases) {
        // The value is written while no window is open, so none can overwrite it with a size of
        // its own.
        close();
        {
            // The inner block ends the life of the settings object, which writes the value to the
            // file before the window is opened and reads it.
            QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
            settings.setValue("Windows/FormLKR/size", value);
        }
        open(D::I_Sp_D);
        // Separates the two ways out. The text "breit" gives an invalid size of -1 by -1 and goes,
        // like those with a zero or negative side, to the start size. Only the oversized value has
        // two positive sides, and there the window merely has to fit on the screen.
        if (value.toSize().width() > 0 && value.toSize().height() > 0) {
            EXPECT_LE(window->frameGeometry().width(), screen.width()) << what;
            EXPECT_LE(window->frameGeometry().height(), screen.height()) << what;
        } else {
            EXPECT_EQ(window->size(), start) << what;
        }
    }
    forgetWindowSizes();
}

// Captions in every language ----------------------------------------------------------------------------

/// Captions of the grid's visible columns that are cut; only the sorted column carries the
/// sort mark.
QStringList cutGridCaptions(QTableView* grid) {
    QStringList cut;
    QHeaderView* header = grid->horizontalHeader();
    // The value -1 says that no column carries the mark; then all the visible columns are measured
    // without it.
    const int sorted = header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1;
    const auto check = [&](int column) {
        if (!grid->isColumnHidden(column) && header->sectionSizeHint(column) > header->sectionSize(column))
            cut << grid->model()->headerData(column, Qt::Horizontal).toString().simplified();
    };
    // While the mark is shown, the size hint reserves room for it in whichever section is asked.
    // Measured that way, unsorted columns would seem cut although they show no mark. So they are
    // measured with the mark off and the sorted column with it on, and the header ends in the
    // state it had before.
    header->setSortIndicatorShown(false);
    for (int column = 0; column < header->count(); ++column)
        if (column != sorted) check(column);
    header->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0) check(sorted);
    return cut;
}

/// Titles of the menu bar that do not show in full.
QStringList hiddenMenuTitles(QMainWindow* window) {
    QStringList hidden;
    QMenuBar* bar = window->menuBar();
    for (QAction* action : bar->actions()) {
        if (!action->isVisible()) continue;
        const QRect place = bar->actionGeometry(action);
        // A title that does not fit has an empty place or runs beyond the bar. right() is the last
        // pixel inside the rectangle, so in a bar 500 wide 499 still fits and 500 does not.
        if (place.isEmpty() || place.right() >= bar->width()) hidden << action->text();
    }
    return hidden;
}

class DxCaptions : public DxWindow, public ::testing::WithParamInterface<int16_t> {
protected:
    // Does not open a window, unlike the fixture's own SetUp: the test opens it in the language of
    // its parameter, and a German window before that would be wasted.
    void SetUp() override { forgetWindowSizes(); }
};

TEST_P(DxCaptions, EveryCaptionShowsInFullAtTheStartSize) {
    open(GetParam());
    EXPECT_TRUE(hiddenMenuTitles(window).isEmpty()) << hiddenMenuTitles(window).join(" | ").toStdString();
    EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join(" | ").toStdString();
    // A result: the grid's captions (with the sort mark) and the dimension picture.
    chooseRefrigerant("R404A");
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    QTableView* grid = window->DataGrid1();
    ASSERT_TRUE(grid->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join(" | ").toStdString();
    EXPECT_TRUE(cutGridCaptions(grid).isEmpty()) << cutGridCaptions(grid).join(" | ").toStdString();
    // Drops the result and brings back the input side, so that the captions of the profi mode are
    // measured on the pages on which they appear.
    window->mnu_neuewerte_Click();
    // The profi mode with its own panel and the longer mode title in the menu bar.
    series({"QX"}, {}, {"A", "B", "K", "L"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    EXPECT_TRUE(hiddenMenuTitles(window).isEmpty()) << hiddenMenuTitles(window).join(" | ").toStdString();
    EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DxCaptions, ::testing::Values(D::I_Sp_D, 2, 3, 4, 5));

TEST_F(DxWindow, TheWindowBuildsItselfInTheUsersLanguage) {
    EXPECT_EQ(window->menuAction("mnu_item_Berechnen")->text(), text(1012));
    EXPECT_TRUE(window->windowTitle().contains(text(2113)));
    EXPECT_FALSE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnuItemExport")->isEnabled());
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    // R404A is preselected when the window opens; many tests rely on this and type a duty without
    // choosing a refrigerant.
    EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), "R404A");
    EXPECT_EQ(strip->label("lbl_7")->text(), "Qo [kW]");
    // Panel 6 is left out because it belongs to the profi mode, which is off at the start.
    for (int i = 0; i < FormLKR::kPanels; ++i)
        if (i != 6) {
            EXPECT_NE(window->panel(i), nullptr) << i;
        }
    // F2 does nothing while the search is disabled.
    window->letMenueBerechnenFalse();
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    close();
    open(2);
    EXPECT_EQ(window->menuAction("mnu_item_Berechnen")->text(), "Search");
    EXPECT_EQ(strip->label("lbl_Kaeltemi")->text(), "Refrigerant");
}

// Caller mode --------------------------------------------------------------------------------------

TEST_F(DxWindow, ACallerStartPresetsTheDutyAndSearchesByItself) {
    close();
    // The controller is built by hand instead of by startController, because the caller's criteria
    // have to be in place before init() runs.
    controller = std::make_unique<Cls_Controler>();
    controller->i_spracheflag = D::I_Sp_D;
    controller->IsTaviAufrufer = true;
    controller->i_spraceFlagAusInputDatei = D::I_Sp_D;
    controller->Auswahlkriterien.setGeraeteTyp(D::I_LKR);
    controller->Auswahlkriterien.setIsErsterAuftruf(false);
    controller->Auswahlkriterien.setAutoSuchen(true);
    Cls_LineAuswahlkrit& dx = controller->LKRAuswahlkriterien();
    // Written in small letters on purpose: the refrigerant must be found in the list as R404A
    // regardless of case.
    dx.Kaeltemittel = QStringLiteral("r404a");
    dx.LufteintrittText = QStringLiteral("2");
    dx.Verdampf = -6;
    dx.QoKaelteleistung = 5;
    dx.PerlaneActivBtns = {QStringLiteral("QX")};
    dx.LamellenActivBtns = {QStringLiteral("A"), QStringLiteral("B")};
    // With the caller flag set, init() goes on to open the DX window, fill it in and start the
    // search, so no ShowView and no click follow here.
    ASSERT_TRUE(controller->init());
    window = dynamic_cast<FormLKR*>(controller->getView(D::I_LKR));
    ASSERT_NE(window, nullptr);
    strip = window->machineParameters();
    EXPECT_EQ(strip->combo_kaeltemittel()->currentText(), "R404A");
    // The criteria carry an air inlet, and that alone puts the window into DT1; the next test
    // leaves it out and gets TD.
    EXPECT_TRUE(strip->opt_dt1()->isChecked());
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    // In the caller mode the project menu and the menu mnu_2 are locked.
    EXPECT_FALSE(window->menuAction("mnu_Projekte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());
}

TEST_F(DxWindow, ACallerStartWithoutAirInletStartsInTD) {
    close();
    controller = std::make_unique<Cls_Controler>();
    controller->i_spracheflag = D::I_Sp_D;
    controller->IsTaviAufrufer = true;
    controller->i_spraceFlagAusInputDatei = D::I_Sp_D;
    controller->Auswahlkriterien.setGeraeteTyp(D::I_LKR);
    controller->Auswahlkriterien.setIsErsterAuftruf(false);
    Cls_LineAuswahlkrit& dx = controller->LKRAuswahlkriterien();
    dx.Kaeltemittel = QStringLiteral("R404A");
    // Only the room temperature is given and the text of the air inlet stays empty, which is what
    // selects TD. The automatic search is not requested, so no result is checked.
    dx.Traum = 20;
    dx.Verdampf = -8;
    dx.QoKaelteleistung = 5;
    ASSERT_TRUE(controller->init());
    window = dynamic_cast<FormLKR*>(controller->getView(D::I_LKR));
    ASSERT_NE(window, nullptr);
    strip = window->machineParameters();
    EXPECT_TRUE(strip->opt_td()->isChecked());
    // Compares the first two characters, so it does not matter whether the number is shown with
    // decimals.
    EXPECT_EQ(strip->tf_Traum()->text().left(2), "20");
}

} // namespace

namespace {

// Switching between DT1 and TD shows the other temperature with its difference and carries
// the typed temperature over, both ways.
TEST_F(DxWindow, SwitchingDt1AndTdCarriesTheTemperatureOver) {
    duty(true, QStringLiteral("2,0"), QStringLiteral("-6,0"), QStringLiteral("5"));
    strip->opt_td()->setChecked(true);
    // The text is carried over as typed, with its ",0", and not written anew from the number.
    EXPECT_EQ(strip->tf_Traum()->text(), QStringLiteral("2,0"));
    EXPECT_TRUE(strip->tf_Traum()->isVisibleTo(strip));
    EXPECT_FALSE(strip->tf_Lufteintritt()->isVisibleTo(strip));
    EXPECT_TRUE(strip->tf_tdeltatd()->isVisibleTo(strip));
    EXPECT_FALSE(strip->tf_tdeltadt1()->isVisibleTo(strip));

    // A different value for the way back: TL1 still held "2,0" from the first step, so finding
    // "4,0" there proves that it was replaced.
    strip->tf_Traum()->setText(QStringLiteral("4,0"));
    strip->opt_dt1()->setChecked(true);
    EXPECT_EQ(strip->tf_Lufteintritt()->text(), QStringLiteral("4,0"));
    EXPECT_TRUE(strip->tf_Lufteintritt()->isVisibleTo(strip));
    EXPECT_TRUE(strip->tf_tdeltadt1()->isVisibleTo(strip));
    EXPECT_FALSE(strip->tf_tdeltatd()->isVisibleTo(strip));
}

} // namespace
