// The brine window on the demo catalogue: load and menus, the strip's checks, the search and
// its result, the hand-over checks, the circuit-count change and the re-rating copy.

#include "BrineEntryCheck.h"
#include "BrineWindowFixture.h"
#include "ResultDropCheck.h"

#include "CircuitListStandIns.h"
#include "GridSortCheck.h"
#include "PositionTiersCheck.h"
#include "selection/MachineEquip.h"

#include "core/OptionWindow.h"
#include "core/Twips.h"
#include "core/Uctr_OkQuit.h"
#include "core/VariantsDialog.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "rating/RatingLibraries.h"
#include "selection/lks/CLS_LKSSet.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

using D = Cls_Definitions;

const QString kGlykol = QStringLiteral("Ethylenglykol/Wasser");

QStringList menuBarTexts(FormLKS& window) {
    QStringList texts;
    for (QAction* a : window.menuBar()->actions())
        texts << a->text();
    return texts;
}

} // namespace

// Load and menus ---------------------------------------------------------------------------------

// The copy back of a search's values restores the brine list's entry: a middle one and the last.
TEST_F(BrineWindow, TheCopyBackRestoresTheBrineEntryTheLastToo) {
    expectBrineEntryRestored(*strip);
}

TEST_F(BrineWindow, TheMenuBarReadsInTheUsersLanguage) {
    EXPECT_EQ(menuBarTexts(*window),
              (QStringList{"Datei", "Suchen", "Neue Werte", "Datenblatt", "Typvorgabe", "Profi-Auswahl",
                           "Zubehör", "Projekte", "Einstellungen", "Hilfe"}));
    EXPECT_FALSE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_Datenblatt")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_zubehoer")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnuItemExport")->isEnabled());
    close();
    open(D::I_Sp_E);
    EXPECT_EQ(menuBarTexts(*window),
              (QStringList{"File", "Search", "New values", "Data sheet", "Type selection",
                           "Professional selection", "Accessories", "Projects", "Settings", "Help"}));
}

TEST_F(BrineWindow, TheDroppedBrineListShowsEveryNameWholeInEveryLanguage) {
    // The long glycol and salt brine names were elided in the list ("Хлорид…я/вода"): the list
    // dropped down is as wide as each entry needs in the font it is drawn in.
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        SCOPED_TRACE(language);
        close();
        open(language);
        QComboBox& list = *strip->combo_sole();
        ASSERT_GT(list.count(), 1);
        list.showPopup();
        QAbstractItemView& view = *list.view();
        EXPECT_EQ(view.font(), list.font()) << "the list in the strip's font";
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.font = view.font();
        option.fontMetrics = QFontMetrics(view.font());
        for (int i = 0; i < list.count(); ++i) {
            const QModelIndex entry = list.model()->index(i, 0);
            EXPECT_LE(view.itemDelegate()->sizeHint(option, entry).width(), view.visualRect(entry).width())
                << list.itemText(i).toStdString();
            EXPECT_LE(QFontMetrics(view.font()).horizontalAdvance(list.itemText(i)), view.viewport()->width())
                << list.itemText(i).toStdString();
        }
        list.hidePopup();
    }
}

TEST_F(BrineWindow, TheCapacityOrFlowModeSwitchesTheReratingEntriesAndTheStrip) {
    const auto enabled = [this](const char* name) {
        return window->menuAction(QLatin1String(name))->isEnabled();
    };
    EXPECT_TRUE(enabled("mnuItemCalcNachQr") && enabled("mnuItemCalcNachQrTs"));
    EXPECT_FALSE(enabled("mnuItemCalcNachVs") || enabled("mnuItemCalcNachVsTs"));
    EXPECT_EQ(window->menuAction("mnu_ItemQoVsCalcMode")->text(), "VS-Vorgabe");
    EXPECT_TRUE(strip->tf_QoKaelteleistung()->isVisibleTo(strip));

    window->menuAction("mnu_ItemQoVsCalcMode")->trigger();
    EXPECT_EQ(window->i_ModeCalcStandard, D::I_CalcVs);
    EXPECT_FALSE(enabled("mnuItemCalcNachQr") || enabled("mnuItemCalcNachQrTs"));
    EXPECT_TRUE(enabled("mnuItemCalcNachVs") && enabled("mnuItemCalcNachVsTs"));
    EXPECT_EQ(window->menuAction("mnu_ItemQoVsCalcMode")->text(), "Qo-Vorgabe");
    EXPECT_TRUE(strip->tf_VsVorgabe()->isVisibleTo(strip));
    EXPECT_FALSE(strip->tf_QoKaelteleistung()->isVisibleTo(strip));
    EXPECT_EQ(strip->label("lbl_Kaelteleistung")->text(), text(1316));
}

// "VS is given" used to show a flow of before (20 m³/h) where the duty typed needs about 3:
// a search then rated some six times the flow. The flow field takes the flow that carries the
// capacity between the brine temperatures: 35 % ethylene glycol at a mean of -6.5 °C has about
// 1060 kg/m³ and 3.45 kJ/(kg K) (ASHRAE, Handbook of Fundamentals, glycol tables), so 10 kW over
// 3 K take 10 / (1060 · 3.45 · 3) · 3600 ≈ 3.28 m³/h.
TEST_F(BrineWindow, TheFlowModeStartsFromTheFlowOfTheDutyTyped) {
    const struct {
        const char* ts1;
        const char* ts2;
        const char* qo;
        double low, high; // m³/h; both 0: no flow, an empty field
    } cases[] = {{"-8", "-5", "10", 3.1, 3.45}, {"-8", "-5", "5", 1.55, 1.73}, {"-8", "-8", "10", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ts1) + "/" + c.ts2 + " °C, " + c.qo + " kW");
        duty(kGlykol, "35", "0", "85", QLatin1String(c.ts1), QLatin1String(c.ts2), QLatin1String(c.qo));
        window->menuAction("mnu_ItemQoVsCalcMode")->trigger();
        ASSERT_EQ(window->i_ModeCalcStandard, D::I_CalcVs);
        const QString shown = strip->tf_VsVorgabe()->text();
        if (c.high == 0) {
            EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
        } else {
            const double flow =
                frimo::parseLocaleNumber(shown, controller->Envirement().separators()).value_or(-1);
            EXPECT_GE(flow, c.low) << shown.toStdString();
            EXPECT_LE(flow, c.high) << shown.toStdString();
        }
        // Back to the capacity: the capacity typed is there again.
        window->menuAction("mnu_ItemQoVsCalcMode")->trigger();
        ASSERT_EQ(window->i_ModeCalcStandard, D::I_CalcQo);
        EXPECT_EQ(strip->tf_QoKaelteleistung()->text().trimmed(), QLatin1String(c.qo));
    }
}

TEST_F(BrineWindow, ACallerStartKeepsProjectsAndTypeSelectionDisabled) {
    close();
    open(D::I_Sp_D, true);
    EXPECT_FALSE(window->menuAction("mnu_Projekte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());
    series({"QX"}, {}, {"A", "B", "K", "L"});
    window->mnu_4_Click();
    window->mnu_4_Click();
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());
}

TEST_F(BrineWindow, ProfiSelectionTakesOneSeriesOnly) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    window->mnu_4_Click();
    EXPECT_TRUE(shown(SelectionFrame::I_MsgProfiEinTyp)) << messages().join(" | ").toStdString();
    EXPECT_EQ(window->i_AuswahlId, D::I_SAuswahl);

    series({"QX"}, {}, {"A", "B", "K", "L"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    // Two series at search time in the profi selection: no search.
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(SelectionFrame::I_MsgNurEinButton)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnuItemExport")->isEnabled());
}

// Checks --------------------------------------------------------------------------------------------

struct CheckCase {
    const char* name;
    const char* konz;
    const char* tl1;
    const char* phi;
    const char* ts1;
    const char* ts2;
    const char* qo;
    /// Text id of the one message (of the field's name where the message names the field), 0 when
    /// the checks pass.
    int16_t message;
    /// The fin class chosen (the group table bounds its air temperature).
    const char* fins = "K";
};

class BrineChecks : public BrineWindow, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(BrineChecks, OneMessageOrNone) {
    const CheckCase& c = GetParam();
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    MachineParamLKS::setTrialFunction([](int32_t, float, float, float, float) { return int16_t(0); });
    series({"QX"}, {"QZ"}, {c.fins});
    duty(kGlykol, c.konz, c.tl1, c.phi, c.ts1, c.ts2, c.qo);
    bool ok = strip->CheckUserValueNumeric();
    if (ok) strip->CheckParameterValues(ok);
    if (c.message == 0) {
        EXPECT_TRUE(ok) << messages().join(" | ").toStdString();
        EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
    } else {
        EXPECT_FALSE(ok);
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_TRUE(boxes.boxes[0].text.contains(text(c.message))) << messages().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrineChecks,
    ::testing::Values(CheckCase{"Passes", "34", "2", "85", "-8", "-4", "4", 0},
                      CheckCase{"EmptyFieldIsNoNumber", "34", "", "85", "-8", "-4", "4", 1301},
                      CheckCase{"LowestConcentrationPasses", "10", "2", "85", "-8", "-4", "4", 0},
                      CheckCase{"HighestConcentrationPasses", "60", "2", "85", "-8", "-4", "4", 0},
                      CheckCase{"BelowTheLowestConcentration", "9", "2", "85", "-8", "-4", "4", 2064},
                      CheckCase{"Qo999Passes", "34", "2", "85", "-8", "-4", "999", 0},
                      CheckCase{"Qo999_01Fails", "34", "2", "85", "-8", "-4", "999,01", 1307},
                      CheckCase{"Qo0Fails", "34", "2", "85", "-8", "-4", "0", 1307},
                      CheckCase{"Humidity0Passes", "34", "2", "0", "-8", "-4", "4", 0},
                      CheckCase{"Humidity100Passes", "34", "2", "100", "-8", "-4", "4", 0},
                      CheckCase{"HumidityMinus1Fails", "34", "2", "-1", "-8", "-4", "4", 1303},
                      CheckCase{"Humidity100_5Fails", "34", "2", "100,5", "-8", "-4", "4", 1303},
                      CheckCase{"OutletNotAboveInlet", "34", "2", "85", "-10", "-10", "4", 2008},
                      CheckCase{"AirNotAboveOutlet", "34", "-7", "85", "-10", "-7", "4", 2009},
                      CheckCase{"AirBelowInletPlus2", "34", "-8,2", "85", "-10", "-8,5", "4", 1614},
                      CheckCase{"AirAtInletPlus2Passes", "34", "-8", "85", "-10", "-9", "4", 0},
                      CheckCase{"AirBelowTheGroupsRange", "34", "-1", "85", "-10", "-9", "4", 1992, "A"},
                      // The group's air range holds its ends: 0 °C for fins A, 40 °C for fins K.
                      CheckCase{"AirAtTheGroupsLowestPasses", "34", "0", "85", "-10", "-9", "4", 0, "A"},
                      CheckCase{"AirAtTheGroupsHighestPasses", "34", "40", "85", "-8", "-4", "4", 0},
                      CheckCase{"AirJustAboveTheGroupsRange", "34", "40,1", "85", "-8", "-4", "4", 1992}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The air must lie 2 K above the brine inlet. Under US units the fields hold °F: a margin of
// 2 °F (1.1 K) must not pass, and the order checks still hold in the shown numbers.
TEST_F(BrineWindow, UnderUsUnitsTheAirMarginAboveTheBrineInletIsTwoKelvin) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    MachineParamLKS::setTrialFunction([](int32_t, float, float, float, float) { return int16_t(0); });
    series({"QX"}, {"QZ"}, {"K"});
    controller->Envirement().setUnitsystemID(2);
    const QString qo = QString::number(controller->LoadUnitVal(4, 8).toDouble(), 'f', 2).replace('.', ',');
    // TS1 14 °F is -10 °C, TS2 16 °F -8.9 °C.
    const struct {
        const char* tl1;
        const char* ts2;
        int16_t message;
    } cases[] = {{"17", "16", 1614},   // -8.3 °C: 3 °F but only 1.7 K above TS1
                 {"17,5", "16", 1614}, // -8.1 °C: 1.9 K above
                 {"18", "16", 0},      // -7.8 °C: 2.2 K above
                 {"16", "16", 2009},   // the air not above the outlet, in °F as in °C
                 {"18", "14", 2008}};  // the outlet not above the inlet
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tl1);
        boxes.boxes.clear();
        duty(kGlykol, "34", c.tl1, "85", "14", c.ts2, qo);
        bool ok = strip->CheckUserValueNumeric();
        if (ok) strip->CheckParameterValues(ok);
        EXPECT_EQ(ok, c.message == 0) << messages().join(" | ").toStdString();
        if (c.message != 0) {
            EXPECT_TRUE(shown(c.message)) << messages().join(" | ").toStdString();
        }
    }
    controller->Envirement().setUnitsystemID(1);
}

TEST_F(BrineWindow, ABrineWithoutRangeShowsADashThatPassesAndRatesAt100Percent) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    float konzGiven = -1;
    MachineParamLKS::setTrialFunction([&konzGiven](int32_t, float konz, float, float, float) {
        konzGiven = konz;
        return int16_t(0);
    });
    duty("Wasser", QString(), "12", "85", "5", "8", "4");
    EXPECT_EQ(strip->tf_konz()->text(), "-");
    EXPECT_FALSE(strip->tf_konz()->isEnabled());
    bool ok = strip->CheckUserValueNumeric();
    EXPECT_EQ(strip->tf_konz()->text(), "-");
    strip->CheckParameterValues(ok);
    EXPECT_TRUE(ok) << messages().join(" | ").toStdString();
    EXPECT_EQ(konzGiven, 100.0f);
    Cls_UserDataFilter filter;
    strip->ControlValues(filter);
    EXPECT_EQ(filter.Konz, 0);
}

TEST_F(BrineWindow, TheTrialRatingsStatusDecides) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    const struct {
        int16_t status;
        int16_t message;
    } cases[] = {{101, MachineParamLKS::I_MsgErstarrung},
                 {102, MachineParamLKS::I_MsgSieden},
                 {0, 0},
                 {7, 0},
                 // The library could not load the brine data (its library or an entry of it):
                 // every unit would fail alike.
                 {120, MachineParamLKS::I_MsgBibliothek},
                 {121, MachineParamLKS::I_MsgBibliothek}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        const int16_t status = c.status;
        MachineParamLKS::setTrialFunction([status](int32_t, float, float, float, float) { return status; });
        duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
        bool ok = false;
        strip->CheckParameterValues(ok);
        EXPECT_EQ(ok, c.message == 0) << c.status;
        if (c.message != 0) {
            EXPECT_TRUE(shown(c.message)) << c.status << messages().join(" | ").toStdString();
        }
    }
}

TEST_F(BrineWindow, TheRealTrialRatingPassesADemoDutyAndRefusesAFrozenBrine) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    bool ok = false;
    strip->CheckParameterValues(ok);
    EXPECT_TRUE(ok) << messages().join(" | ").toStdString();
    // 10 % glycol freezes far above -30 °C.
    duty(kGlykol, "10", "2", "85", "-30", "-25", "4");
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(shown(MachineParamLKS::I_MsgErstarrung)) << messages().join(" | ").toStdString();
}

// A search that the checks refuse leaves no result of the values before beside the refusal.
TEST_F(BrineWindow, ARefusedSearchHidesTheResultOfTheSearchBefore) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    // Values set as a caller's start sets them: no typing has dropped the result.
    duty(kGlykol, "10", "2", "85", "-30", "-25", "4");
    ASSERT_TRUE(window->DataGrid1()->isVisible());
    boxes.boxes.clear();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamLKS::I_MsgErstarrung)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

// Faults mended in the checks ------------------------------------------------------------------------

TEST_F(BrineWindow, ATypedBrineNameThatIsNoEntryIsRefused) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    int calls = 0;
    MachineParamLKS::setTrialFunction([&calls](int32_t, float, float, float, float) {
        ++calls;
        return int16_t(0);
    });
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    strip->combo_sole()->setEditText(QStringLiteral("Glykol irgendwie"));
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamLKS::I_MsgKeineSole)) << messages().join(" | ").toStdString();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// A refusal names the field, its permitted range and unit in the user's language (an empty field
// used to say "Please use only numbers and valid separation signs", "0,5" under a point separator
// "Grouping by thousands separator is incorrect", the humidity "Frimo Error !: Humidity").
TEST_F(BrineWindow, RefusalsNameTheFieldItsRangeAndUnit) {
    const struct {
        int16_t language;
        const char* field; // tl1, phi, ts1, qo, vs
        const char* value;
        const char* expected;
    } cases[] = {
        {D::I_Sp_D, "qo", "0",
         "Kälteleistung Qo: 0,00 kW liegt außerhalb des zulässigen Bereichs.\nZulässig: über 0 kW bis 999 "
         "kW"},
        {D::I_Sp_D, "ts1", "", "Soleeintritt TS1: Es wurde kein Wert eingegeben."},
        {D::I_Sp_D, "phi", "-1",
         "rel. Feuchte: -1 % liegt außerhalb des zulässigen Bereichs.\nZulässig: 0 % bis 100 %"},
        {D::I_Sp_E, "tl1", "0,5",
         "Air inlet TL1: \"0,5\" is not a valid number.\nGrouping by thousands separator is incorrect\n"
         "Decimal separator: \".\", thousands separator: \",\""},
        {D::I_Sp_E, "vs", "0",
         "Brine flow VS: 0.00 m³/h is outside the permitted range.\nPermitted: above 0 m³/h"},
        {D::I_Sp_E, "qo", "1000",
         "Capacity Qo: 1000.00 kW is outside the permitted range.\nPermitted: above 0 kW up to 999 kW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = '" + c.value + "'");
        close();
        const bool english = c.language == D::I_Sp_E;
        if (english)
            open(c.language, false, ".", ",");
        else
            open(c.language);
        MachineParamLKS::setTrialFunction([](int32_t, float, float, float, float) { return int16_t(0); });
        series({"QX"}, {"QZ"}, {"K"});
        // The brine list names the brines in the window's language.
        duty(english ? QStringLiteral("Ethylene glycol/water") : kGlykol, "34", "2", "85", "-8", "-4", "4");
        const QString field = QString::fromLatin1(c.field);
        if (field == "vs") {
            window->mnu_ItemQoVsCalcMode_Click();
            strip->tf_VsVorgabe()->setText("1");
        }
        QLineEdit* box = field == "tl1"   ? strip->tf_lufteintritt()
                         : field == "phi" ? strip->tf_Feuchte()
                         : field == "ts1" ? strip->tf_Soleeintritt()
                         : field == "vs"  ? strip->tf_VsVorgabe()
                                          : strip->tf_QoKaelteleistung();
        box->setText(QString::fromUtf8(c.value));
        boxes.boxes.clear();
        bool ok = strip->CheckUserValueNumeric();
        if (ok) strip->CheckParameterValues(ok);
        EXPECT_FALSE(ok);
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), c.expected) << (english ? "English" : "German");
    }
}

TEST_F(BrineWindow, TheFlowModeChecksTheFlowFieldNotTheHiddenCapacity) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    MachineParamLKS::setTrialFunction([](int32_t, float, float, float, float) { return int16_t(0); });
    window->mnu_ItemQoVsCalcMode_Click();
    duty(kGlykol, "34", "2", "85", "-8", "-4", "0");
    strip->tf_VsVorgabe()->setText("1,5");
    bool ok = false;
    strip->CheckParameterValues(ok);
    EXPECT_TRUE(ok) << messages().join(" | ").toStdString();
    strip->tf_QoKaelteleistung()->setText("4");
    strip->tf_VsVorgabe()->setText("0");
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    // The message names the flow field (Sole-Volumen VS), its range and unit.
    EXPECT_TRUE(shown(1316)) << messages().join(" | ").toStdString();
}

TEST_F(BrineWindow, AMissingConcentrationLimitBoundsNothing) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    MachineParamLKS::setTrialFunction([](int32_t, float, float, float, float) { return int16_t(0); });
    auto* fresh = new MachineParamLKS(window->panel(0)->parentWidget());
    fresh->host = window;
    fresh->SetKaeltemittel({10010, 10020}, {"Nur unten", "Nur oben"}, {"", ""}, {20, -1}, {-1, 40});
    fresh->LetInitialValues();
    const struct {
        int position;
        const char* konz;
        bool ok;
    } cases[] = {{0, "80", true}, {0, "19", false}, {1, "5", true}, {1, "41", false}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        fresh->combo_sole()->setCurrentIndex(c.position);
        fresh->tf_konz()->setText(QLatin1String(c.konz));
        fresh->tf_lufteintritt()->setText("2");
        fresh->tf_Feuchte()->setText("85");
        fresh->tf_Soleeintritt()->setText("-8");
        fresh->tf_Soleaustritt()->setText("-4");
        fresh->tf_QoKaelteleistung()->setText("4");
        bool ok = false;
        fresh->CheckParameterValues(ok);
        EXPECT_EQ(ok, c.ok) << c.position << " " << c.konz << messages().join(" | ").toStdString();
    }
    delete fresh;
}

TEST_F(BrineWindow, AMissingRatingLibraryStopsTheSearchWithAMessage) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    MachineParamLKS::setTrialFunction([](int32_t, float, float, float, float) -> int16_t {
        throw RatingError(RatingError::kFileNotFound, QStringLiteral("VelgoSLK.dll"));
    });
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamLKS::I_MsgBibliothek)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(BrineWindow, TheCopyBackShowsTheFilterInTheUsersUnits) {
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    Cls_UserDataFilter filter;
    strip->ControlValues(filter);
    controller->Envirement().setUnitsystemID(2);
    strip->ControlValuesSet(filter);
    // -8 °C is 17.6 °F, 2 °C 35.6 °F.
    EXPECT_EQ(strip->tf_Soleeintritt()->text(), "17,6");
    EXPECT_EQ(strip->tf_lufteintritt()->text(), "35,6");
    Cls_UserDataFilter again;
    strip->ControlValues(again);
    EXPECT_NEAR(again.TSoleEintritt, -8.0, 0.05);
    EXPECT_NEAR(again.Kaelteleistung, 4.0, 0.01);
    controller->Envirement().setUnitsystemID(1);
}

// Search and result ------------------------------------------------------------------------------------

// Closed after a search and opened again (also by a change of language), the window can search:
// the search had left "Search" off and "Accessory" on.
TEST_F(BrineWindow, AWindowOpenedAgainAfterASearchCanSearch) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->menuAction("mnu_item_Berechnen")->trigger();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    ASSERT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    ASSERT_TRUE(window->menuAction("mnu_zubehoer")->isEnabled());

    controller->finalizeView(D::I_LKS);
    controller->ShowView(D::I_LKS);
    ASSERT_EQ(controller->getView(D::I_LKS), window); // the same window, loaded again
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_2")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_zubehoer")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnuItemExport")->isEnabled());

    strip = dynamic_cast<MachineParamLKS*>(window->panel(0));
    ASSERT_NE(strip, nullptr);
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->menuAction("mnu_item_Berechnen")->trigger();
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
}

TEST_F(BrineWindow, ASearchFindsUnitsSortedByPriceAndSortsOnlyItsColumns) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    QTest::keyClick(window, Qt::Key_F2);
    QTableView* grid = window->DataGrid1();
    ASSERT_TRUE(grid->isVisible()) << messages().join(" | ").toStdString();
    RecordSetModel* model = gridModel();
    ASSERT_GT(model->rowCount(), 2);
    double last = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        EXPECT_FALSE(shownValue(r, "typ").toString().isEmpty());
        EXPECT_GE(shownValue(r, "preis").toDouble(), last);
        last = shownValue(r, "preis").toDouble();
    }
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_zubehoer")->isEnabled());
    EXPECT_TRUE(window->findChild<QWidget*>("MachineZusatz")->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    // The hidden pages were made by the search and their limits reached the controller.
    EXPECT_NE(window->ctl_Leistung(), nullptr);
    EXPECT_NE(window->ctl_Druckverlust(), nullptr);

    // The brine pressure drop (column 3) sorts by its numbers, as the area (column 4) does; a
    // second click reverses.
    expectCaptionClicksSortByNumber(window->DataGrid1(), 3);
    expectCaptionClicksSortByNumber(window->DataGrid1(), 4);
    // The last of the columns that sort, the price, sorts too (the grid comes sorted by it).
    expectCaptionClicksSortByNumber(window->DataGrid1(), model->recordSet().fieldIndex("preis"));

    // A change of the duty drops the result.
    QTest::keyClick(strip->tf_lufteintritt(), Qt::Key_1);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(window->menuAction("mnu_Datenblatt")->isEnabled());
}

// In flow mode the flow field takes the capacity's place: typing a new flow after a search
// drops the result as every other field does, and the next search rates the flow typed.
TEST_F(BrineWindow, ANewFlowTypedAfterASearchDropsTheResultAndIsSearchedNext) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_ItemQoVsCalcMode_Click();
    ASSERT_EQ(window->i_ModeCalcStandard, D::I_CalcVs);
    QLineEdit* flow = strip->tf_VsVorgabe();
    flow->setText("1,5");
    window->menuAction("mnu_item_Berechnen")->trigger();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const double first = controller->UserData().Kaelteleistung;
    ASSERT_GT(first, 0);

    flow->setFocus();
    flow->selectAll();
    QTest::keyClicks(flow, "1,2");
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());

    QTest::keyClick(window, Qt::Key_F2);
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_NEAR(controller->UserData().Kaelteleistung, first * 1.2 / 1.5, 1e-9 * first);
}

// Not only the flow: any duty field typed after a search drops the result it no longer matches.
TEST_F(BrineWindow, AnyDutyFieldTypedAfterASearchDropsTheResult) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    const QStringList tried = expectTypingInAnyFieldDropsTheResult(
        strip, window->DataGrid1(), [&] { window->menuAction("mnu_item_Berechnen")->trigger(); },
        window->menuAction("mnu_item_Berechnen"), [&] { return messages().join(" | "); });
    EXPECT_GE(tried.size(), 5) << tried.join(", ").toStdString();
}

TEST_F(BrineWindow, ADutyWhoseBrineWouldLeaveAboveTheAirSaysSoAndRatesNothing) {
    // Water 2 -> 13 °C against air of 12 °C crosses: the brine library refuses it (it used to
    // rate 1.30 kW), and the strip names the cause before any unit is rated.
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty("Wasser", QString(), "12", "70", "2", "13", "5");
    window->mnu_item_Berechnen_Click();
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    EXPECT_TRUE(shown(MachineParamLKS::I_MsgTl1UeberTs2)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(BrineWindow, ADutyNothingMeetsSaysSoAndStaysInTheInput) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "900");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(Cls_Controler::I_MsgKeinGeraetLeistung)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(BrineWindow, AQueryWithoutCandidatesSaysNoUnitHasTheProperties) {
    auto saved = frimo::components().productQuery[D::I_LKS];
    frimo::components().productQuery[D::I_LKS] = [](const SearchRequest&) -> std::shared_ptr<Cls_ResultSet> {
        auto empty = std::make_shared<CLS_LKSSet>();
        empty->Items().addNew();
        return empty;
    };
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    frimo::components().productQuery[D::I_LKS] = saved;
    EXPECT_TRUE(shown(Cls_Controler::I_MsgKeinGeraet)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
}

TEST_F(BrineWindow, AFailingQueryEndsWithAMessage) {
    auto saved = frimo::components().productQuery[D::I_LKS];
    frimo::components().productQuery[D::I_LKS] = [](const SearchRequest&) -> std::shared_ptr<Cls_ResultSet> {
        throw std::runtime_error("no such table: velgo_lk_var_sole");
    };
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    frimo::components().productQuery[D::I_LKS] = saved;
    EXPECT_TRUE(shown(SelectionFrame::I_MsgSucheFehler)) << messages().join(" | ").toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
}

TEST_F(BrineWindow, TheDefrostHintBelowTwoDegrees) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    const struct {
        const char* tl1;
        bool hint;
    } cases[] = {{"1,9", true}, {"2", false}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        duty(kGlykol, "34", QLatin1String(c.tl1), "85", "-8", "-4", "4");
        window->mnu_item_Berechnen_Click();
        EXPECT_EQ(shown(SelectionFrame::I_MsgAbtauung), c.hint)
            << c.tl1 << messages().join(" | ").toStdString();
        window->mnu_neuewerte_Click();
    }
}

// The hint asks for a defrost kind: once the user chose one in the list, air defrost too, it is
// not shown again (it used to come on every search).
TEST_F(BrineWindow, NoDefrostHintOnceTheUserChoseADefrostKind) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    auto* equipment = window->findChild<MachineEquip*>();
    ASSERT_NE(equipment, nullptr);
    QComboBox* defrost = equipment->CboxAbtauung();
    const int air = int(equipment->ids(0).indexOf(Cls_Definitions::I_BezIdUmluftAbtau));
    ASSERT_GE(air, 0);
    ASSERT_EQ(defrost->currentIndex(), air) << "air defrost is preselected";
    duty(kGlykol, "34", "1,9", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(SelectionFrame::I_MsgAbtauung)) << "nothing chosen yet";
    window->mnu_neuewerte_Click();
    boxes.boxes.clear();
    // The user picks air defrost itself in the list.
    emit defrost->activated(air);
    window->mnu_item_Berechnen_Click();
    EXPECT_FALSE(shown(SelectionFrame::I_MsgAbtauung)) << messages().join(" | ").toStdString();
}

// Hand-over ---------------------------------------------------------------------------------------------

TEST_F(BrineWindow, TheLimitQuestion) {
    const struct {
        float wC, dps, max;
        const char* question;
    } cases[] = {
        {1.8f, 0.5f, 0.5f, ""},
        {1.81f, 0.1f, 0.5f, "Achtung: Die Solegeschwindigkeit Ws übersteigt 1,8 m/s!!!"},
        {1.0f, 0.51f, 0.5f,
         "Achtung: Der Druckverlust der Sole Dps übersteigt den vorgewählten Wert 0,5 bar!!!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormLKS::grenzenFrage(*controller, c.wC, c.dps, c.max), QString::fromUtf8(c.question));
    const QString both = FormLKS::grenzenFrage(*controller, 2.0f, 1.0f, 0.5f);
    EXPECT_TRUE(both.startsWith(text(1086) + " " + text(1115) + " 0,5 " + text(1116))) << both.toStdString();
}

TEST_F(BrineWindow, ThePositionCarriesTheGrossPriceWithoutLeadingZero) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    controller->UserData().setDruckverlustMax(100.0);
    RecordSetModel* model = gridModel();
    const int record = window->currentRecord();
    const struct {
        double preis;
        const char* text;
    } cases[] = {{1234.5, "1.234,50"}, {0.5, ",50"}};
    for (const auto& c : cases) {
        model->recordSet().setRowValue(record, model->recordSet().fieldIndex("preis"), c.preis);
        window->umnuZubehoer_Click();
        ASSERT_NE(window->projectPos(), nullptr);
        EXPECT_EQ(window->projectPos()->Brutto1Price, QString::fromUtf8(c.text));
        EXPECT_FALSE(window->projectPos()->bLager);
    }
}

// The last row of the grid goes into the project with each cost tier and variant flag apart.
TEST_F(BrineWindow, ThePositionOfTheLastRowKeepsEachCostTierAndFlagApart) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    controller->UserData().setDruckverlustMax(100.0);
    RecordSetModel* model = gridModel();
    const int last = model->rowCount() - 1;
    ASSERT_GT(last, 0);
    window->setCurrentRecord(model->rowIndex(last));
    const QString typ = shownValue(last, "typ").toString();
    ASSERT_NE(typ, shownValue(last - 1, "typ").toString());
    RecordSet& rows = model->recordSet();
    expectEachCostTierAndFlagApart(
        [&](const char* field, const QVariant& value) {
            rows.setRowValue(window->currentRecord(), rows.fieldIndex(QLatin1String(field)), value);
        },
        [&] {
            window->umnuZubehoer_Click();
            return window->projectPos();
        });
    ASSERT_NE(window->projectPos(), nullptr);
    EXPECT_EQ(window->projectPos()->TypName, typ);
}

// Circuit count ---------------------------------------------------------------------------------------

TEST(BrineCircuitCounts, TheListFollowsTheCircuitVariant) {
    QString called;
    int tubes = -1;
    int pakete = -1;
    FormLKS::CircuitLists lists;
    const auto fixed = [&called](const char* name) {
        return [&called, name](int32_t, int32_t, float* list) {
            called = QLatin1String(name);
            list[0] = 2.5f;
            list[1] = 0.0f;
            list[2] = 3.5f;
        };
    };
    lists.XFixedQXIG = fixed("QXIG");
    lists.XFixedJXDG = fixed("JXDG");
    lists.XFixedQZDG = fixed("QZDG");
    lists.XPossible = [&](int32_t, int32_t, int32_t n, int32_t p, float* list) {
        called = QStringLiteral("Possible");
        tubes = n;
        pakete = p;
        list[5] = 6.0f;
    };
    const struct {
        const char* skVar;
        const char* function;
    } cases[] = {{"3120101", "QXIG"},
                 {"3060101", "QXIG"},
                 {"3160101", "JXDG"},
                 {"4260101", "QZDG"},
                 {"4270101", "Possible"}};
    for (const auto& c : cases) {
        const QVector<int16_t> counts = FormLKS::moeglicheX(QLatin1String(c.skVar), 10, 4, 2, lists);
        EXPECT_EQ(called, QLatin1String(c.function)) << c.skVar;
        if (called == QLatin1String("Possible")) {
            EXPECT_EQ(counts, QVector<int16_t>({6}));
            EXPECT_EQ(tubes, 40);
            EXPECT_EQ(pakete, 2);
        } else {
            // Zeros dropped; 2.5 becomes 2 and 3.5 becomes 4.
            EXPECT_EQ(counts, QVector<int16_t>({2, 4})) << c.skVar;
        }
    }
}

// The library's own lists: each series' fixed counts for its coil, the computed ones else.
TEST_F(BrineWindow, TheLibrarysCircuitListsServeTheirVariants) {
    const FormLKS::CircuitLists lists = FormLKS::libraryCircuitLists();
    const struct {
        const char* skVar;
        int16_t rl, rr;
        QVector<int16_t> counts;
    } cases[] = {
        {"3060101", 12, 4, {1, 2, 3, 4, 6, 8, 12, 24}},
        {"3120101", 16, 4, {1, 2, 4, 6, 8, 10, 16, 32}},
        {"3160101", 6, 4, {1, 2, 4, 6, 8, 12, 24}},
        {"3160101", 8, 4, {1, 2, 4, 6, 8, 10, 16, 32}},
        {"4260101", 8, 4, {1, 2, 4, 8}},
        {"4260101", 10, 3, {1, 3, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormLKS::moeglicheX(QLatin1String(c.skVar), c.rl, c.rr, 1, lists), c.counts)
            << c.skVar << " " << c.rl << "/" << c.rr;
}

TEST(BrineRerating, ThePruningKeepsTheRowOfTheChosenSpeedAndCount) {
    const auto set = [](std::initializer_list<std::array<int, 3>> rows) {
        auto result = std::make_shared<CLS_LKSSet>();
        RecordSet& items = result->Items();
        int n = 0;
        for (const auto& r : rows) {
            items.addNew();
            items.setValue("Typ", QStringLiteral("T%1").arg(n++));
            items.setValue("Drehzahl", r[0]);
            items.setValue("X", r[1]);
            items.setValue("X_OPTIMUM", r[2]);
        }
        return result;
    };
    const auto types = [](RecordSet rows) {
        QStringList t;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            t << rows.value("Typ").toString();
        return t;
    };
    // The second record has another speed: it goes; of the two left the first goes too.
    auto a = set({{1, 6, 1}, {2, 6, 1}, {1, 8, 1}});
    RecordSet walk = a->Items().clone();
    FormLKS::pruneNachrechnen(walk, 1, 6);
    EXPECT_EQ(types(a->Items()), QStringList({"T2"}));
    // A preset count other than the row's goes; one record left stays.
    auto b = set({{1, 6, 1}, {1, 8, 0}});
    walk = b->Items().clone();
    FormLKS::pruneNachrechnen(walk, 1, 6);
    EXPECT_EQ(types(b->Items()), QStringList({"T0"}));
}

TEST_F(BrineWindow, NoPossibleCountOrNoListSaysSoInsteadOfAnEmptyPage) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    using namespace circuitlists;
    const struct {
        FormLKS::CircuitLists lists;
        int16_t message;
    } cases[] = {
        {{noFixedCount, noFixedCount, noFixedCount, noPossibleCount}, FormLKS::I_MsgKeinX},
        {{fixedListFails, fixedListFails, fixedListFails, possibleListFails}, FormLKS::I_MsgXFehler}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        window->circuitLists = c.lists;
        window->XAendern(false);
        EXPECT_TRUE(shown(c.message)) << c.message << ": " << messages().join(" | ").toStdString();
        EXPECT_FALSE(controller->ViewDlgZu()->widget()->isVisible()) << c.message;
    }
}

TEST_F(BrineWindow, ACircuitChangeRatesTheRowAgainInPlace) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const int record = window->currentRecord();
    const QVariant optimum = window->currentRowValue("X_OPTIMUM");
    const int x = window->currentRowValue("X").toInt();
    const int16_t other = int16_t(x > 2 ? x - 1 : x + 1);
    window->Xcalc(other);
    EXPECT_EQ(window->currentRecord(), record);
    EXPECT_EQ(window->currentRowValue("X").toInt(), other) << messages().join(" | ").toStdString();
    EXPECT_TRUE(window->currentRowValue("XChanged").toBool());
    EXPECT_EQ(window->currentRowValue("X_OPTIMUM"), optimum);
    EXPECT_FALSE(window->currentRowValue("typ").toString().isEmpty());
    EXPECT_EQ(controller->UserData().ModeCalc, D::I_CalcXAendern);
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
}

// The circuit change puts the rating of the new count into the row. The same brine flow through
// fewer circuits runs faster in each, and each circuit is longer: velocity, Reynolds number and
// circuit length go with 1/X, and the pressure drop rises; back at the old count they are back.
TEST_F(BrineWindow, ACircuitChangeGivesTheRowTheRatingOfTheNewCount) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const int x = window->currentRowValue("X").toInt();
    ASSERT_GT(x, 1);
    const int16_t fewer = int16_t(x - 1);
    const auto value = [this](const char* field) { return window->currentRowValue(field).toDouble(); };
    const char* const scaled[] = {"wC", "Re", "LRX"};
    QMap<QString, double> before;
    for (const char* f : scaled)
        before[f] = value(f);
    const double dps = value("Dps");

    window->Xcalc(fewer);
    ASSERT_EQ(window->currentRowValue("X").toInt(), fewer) << messages().join(" | ").toStdString();
    for (const char* f : scaled)
        EXPECT_NEAR(value(f), before[f] * x / fewer, 1e-3 * before[f]) << f;
    EXPECT_GT(value("Dps"), dps * 1.2);

    window->Xcalc(int16_t(x));
    for (const char* f : scaled)
        EXPECT_NEAR(value(f), before[f], 1e-4 * before[f]) << f;
    EXPECT_NEAR(value("Dps"), dps, 0.01);
}

TEST_F(BrineWindow, UnderUsUnitsTheCircuitChangeRatesInSIAndShowsUsUnits) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const int x = window->currentRowValue("X").toInt();
    const int16_t other = int16_t(x > 2 ? x - 1 : x + 1);
    // The same change under SI and under US units gives the same unit, shown in each system.
    window->Xcalc(other);
    const double leistungSI = window->currentRowValue("Leistung").toDouble();
    const double tl2SI = window->currentRowValue("tL2").toDouble();
    window->Xcalc(int16_t(x));
    controller->Envirement().setUnitsystemID(2);
    // The same duty typed in US units; the grid holds US values as a search leaves them.
    const auto us = [this](double si, int16_t unit) {
        return QString::number(controller->LoadUnitVal(si, unit).toDouble(), 'f', 2).replace('.', ',');
    };
    window->mnu_neuewerte_Click();
    duty(kGlykol, "34", us(2, 1), "85", us(-8, 1), us(-4, 1), us(4, 8));
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    window->Xcalc(other);
    const double leistungUS = window->currentRowValue("Leistung").toDouble();
    const double tl2US = window->currentRowValue("tL2").toDouble();
    const double leistungBack = controller->LoadUnitValSI(leistungUS, 8).toDouble();
    controller->Envirement().setUnitsystemID(1);
    EXPECT_NEAR(leistungBack, leistungSI, 0.01 * leistungSI);
    EXPECT_NEAR(tl2US, tl2SI * 1.8 + 32, 0.2);
}

// Re-rating copy -------------------------------------------------------------------------------------------

TEST(BrineRerating, ThePairIsCentredUnderThePanel) {
    EXPECT_EQ(Uctr_OkQuit::centredLeft(9000), 3052);
    EXPECT_EQ(Uctr_OkQuit::centredLeft(8325), 2715);
}

TEST_F(BrineWindow, TheReratingCopyLocksOneFieldByMode) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const struct {
        int16_t mode;
        bool qoOpen, ts2Open;
    } cases[] = {{D::I_CalcNachQrTs2, false, true}, {D::I_CalcNachQr, true, false}};
    for (const auto& c : cases) {
        bool ran = false;
        window->runNachrechnen = [&](FormLKS& copy) {
            ran = true;
            MachineParamLKS* copyStrip = copy.machineParamLKS();
            ASSERT_NE(copyStrip, nullptr);
            EXPECT_EQ(copyStrip->tf_QoKaelteleistung()->isEnabled(), c.qoOpen);
            EXPECT_EQ(copyStrip->tf_Soleaustritt()->isEnabled(), c.ts2Open);
            EXPECT_FALSE(copy.menuBar()->isVisibleTo(&copy));
            EXPECT_FALSE(copy.DataGrid1()->isVisibleTo(&copy));
            auto* pair = copy.findChild<Uctr_OkQuit*>("Uctr_okQuit");
            ASSERT_NE(pair, nullptr);
            // Shown, the copy keeps the strip in its top left corner and the pair under it.
            copy.show();
            QCoreApplication::processEvents();
            // Of the window's parts only the strip and the pair show: no tool bar, grid or status line.
            QWidget* client = copy.centralWidget() != nullptr ? copy.centralWidget() : &copy;
            for (QWidget* part : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const bool kept = part == copyStrip || part == pair || part->isAncestorOf(copyStrip) ||
                                  part->isAncestorOf(pair);
                EXPECT_EQ(part->isVisibleTo(&copy), kept) << part->objectName().toStdString();
            }
            EXPECT_EQ(copyStrip->mapTo(&copy, QPoint(0, 0)).y(), 0);
            EXPECT_GE(pair->y(), copyStrip->y() + copyStrip->height() - 2);
            // The copy is as wide as its strip and 1980 twips high (the system's frame, known only
            // once the copy shows, not counted), the pair inside it.
            EXPECT_EQ(copy.height(), frimo::twipsToPixelsY(1980, &copy));
            EXPECT_NEAR(copy.width(), copyStrip->width(), 1);
            EXPECT_LE(pair->mapTo(&copy, QPoint(0, pair->height())).y(), copy.height());
            EXPECT_EQ(pair->Command1()->text(), "Nachrechnen");
            EXPECT_EQ(pair->Command2()->text(), "Abbrechen");
            pair->Command2()->click();
        };
        const int rows = gridModel()->rowCount();
        const QString ts1 = strip->tf_Soleeintritt()->text();
        const double qo = controller->UserData().Kaelteleistung;
        window->mnuItemCalcNach(c.mode);
        EXPECT_TRUE(ran);
        // Cancel: the main window, its strip, its result and the filter stay as they were.
        EXPECT_TRUE(window->DataGrid1()->isVisible());
        EXPECT_EQ(gridModel()->rowCount(), rows);
        EXPECT_EQ(strip->tf_Soleeintritt()->text(), ts1);
        EXPECT_EQ(controller->UserData().Kaelteleistung, qo);
        EXPECT_EQ(controller->getView(D::I_LKS), window);
    }
}

TEST_F(BrineWindow, OkInTheReratingCopyRewritesTheStripAndReratesTheRow) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const QString typ = window->currentRowValue("typ").toString();
    strip->tf_Feuchte()->setText("70");
    bool copyClosed = false;
    window->runNachrechnen = [&copyClosed](FormLKS& copy) {
        copy.show();
        MachineParamLKS* copyStrip = copy.machineParamLKS();
        copyStrip->tf_Soleeintritt()->setText("-7,0");
        copyStrip->tf_Feuchte()->setText("50");
        copy.findChild<Uctr_OkQuit*>("Uctr_okQuit")->Command1()->click();
        // OK closes the copy: the window's own wait for it ends there.
        copyClosed = !copy.isVisible();
    };
    window->mnuItemCalcNach(D::I_CalcNachQr);
    EXPECT_TRUE(copyClosed);
    EXPECT_EQ(strip->tf_Soleeintritt()->text(), "-7,0") << messages().join(" | ").toStdString();
    // The humidity is not handed back.
    EXPECT_EQ(strip->tf_Feuchte()->text(), "70");
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    // The restricted search shows the chosen unit alone; its first row gives the strip its capacity.
    ASSERT_GE(gridModel()->rowCount(), 1);
    for (int r = 0; r < gridModel()->rowCount(); ++r)
        EXPECT_EQ(shownValue(r, "typ").toString(), typ);
    EXPECT_EQ(strip->tf_QoKaelteleistung()->text(),
              frimo::formatNumber(shownValue(0, "Leistung").toDouble(), controller->LoadUnitFormat(8),
                                  controller->Envirement().separators()));
    EXPECT_EQ(controller->UserData().Berechnungsart, D::I_CalcQoNach);
    EXPECT_EQ(controller->getView(D::I_LKS), window);
}

// The re-rating of a row runs in the re-rating mode of the duty given: a capacity gives the
// capacity re-rating, a brine flow the flow re-rating, and a second re-rating keeps its mode.
TEST_F(BrineWindow, TheReratingRunsInTheReratingModeOfTheGivenDuty) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    const struct {
        int16_t before, after;
    } cases[] = {{D::I_CalcQo, D::I_CalcQoNach},
                 {D::I_CalcVs, D::I_CalcVsNach},
                 {D::I_CalcVsNach, D::I_CalcVsNach},
                 {D::I_CalcQoNach, D::I_CalcQoNach}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        window->mnu_neuewerte_Click();
        duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        controller->UserData().Berechnungsart = c.before;
        window->XAendern(true);
        EXPECT_EQ(controller->UserData().Berechnungsart, c.after);
    }
}

TEST_F(BrineWindow, ACircuitChangeTheRatingRemovesKeepsTheRow) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const QString typ = window->currentRowValue("typ").toString();
    const int x = window->currentRowValue("X").toInt();
    const double leistung = window->currentRowValue("Leistung").toDouble();
    // The group check under b_CheckTableGruppe removes the copy whatever b_NoCheckQ says: an
    // air temperature outside the series' range.
    controller->UserData().b_CheckTableGruppe = true;
    controller->UserData().Lufteintritt = "-45";
    window->Xcalc(int16_t(x > 2 ? x - 1 : x + 1));
    EXPECT_TRUE(shown(FormLKS::I_MsgXNichtBewertet)) << messages().join(" | ").toStdString();
    EXPECT_EQ(window->currentRowValue("typ").toString(), typ);
    EXPECT_EQ(window->currentRowValue("X").toInt(), x);
    EXPECT_EQ(window->currentRowValue("Leistung").toDouble(), leistung);
    EXPECT_FALSE(window->currentRowValue("XChanged").toBool());
}

TEST_F(BrineWindow, AReratingThatFindsNothingSaysSoAndLeavesTheStripAsTyped) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    auto saved = frimo::components().productQuery[D::I_LKS];
    frimo::components().productQuery[D::I_LKS] = [](const SearchRequest&) -> std::shared_ptr<Cls_ResultSet> {
        auto empty = std::make_shared<CLS_LKSSet>();
        empty->Items().addNew();
        return empty;
    };
    window->runNachrechnen = [](FormLKS& copy) {
        copy.machineParamLKS()->tf_QoKaelteleistung()->setText("7,5");
        copy.findChild<Uctr_OkQuit*>("Uctr_okQuit")->Command1()->click();
    };
    window->mnuItemCalcNach(D::I_CalcNachQr);
    frimo::components().productQuery[D::I_LKS] = saved;
    EXPECT_TRUE(shown(Cls_Controler::I_MsgKeinGeraet)) << messages().join(" | ").toStdString();
    EXPECT_EQ(strip->tf_QoKaelteleistung()->text(), "7,50");
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(BrineWindow, TheAdditionalDataPagesShowTheRowAndTheSearchsBrine) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    OptionWindow* options = controller->ViewDlgZu();
    window->menuAction("mnuItemZusatzDaten")->trigger();
    EXPECT_TRUE(options->widget()->isVisible());
    auto* typ = options->pageWidget(2)->findChild<QLabel*>("lbl_Typ");
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->text(), window->currentRowValue("typ").toString());

    window->menuAction("mnuItemZusatzDatenSole")->trigger();
    auto* name = options->pageWidget(11)->findChild<QLineEdit*>("tf_Sole");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), kGlykol);
    // The reference temperature is the mean of the search's brine temperatures.
    EXPECT_EQ(options->pageWidget(11)->findChild<QLineEdit*>("tf_Temp")->text(), "-6,0");
}

/// Pictures of the window to look at (FRIMO_GRAB_DIR set): results, profi, the re-rating copy
/// and both data pages, in German, English and under US units. Without the folder the same
/// steps run and show their states.
class BrineScreens : public BrineWindow, public ::testing::WithParamInterface<std::pair<int16_t, int16_t>> {};

TEST_P(BrineScreens, TheWindowsStates) {
    const auto [language, units] = GetParam();
    close();
    open(language);
    controller->Envirement().setUnitsystemID(units);
    controller->setNewUnitText(units, D::I_LKS);
    const QString dir = qEnvironmentVariable("FRIMO_GRAB_DIR");
    const QString tag =
        QStringLiteral("%1-%2").arg(language == D::I_Sp_D ? "de" : "en", units == 1 ? "si" : "us");
    const auto grab = [&dir, &tag](QWidget* w, const char* name) {
        if (!dir.isEmpty()) w->grab().save(dir + "/brine-" + tag + "-" + name + ".png");
    };
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    const auto shownT = [this](double celsius) {
        return QString::number(controller->LoadUnitVal(celsius, 1).toDouble(), 'f', 1).replace('.', ',');
    };
    duty(kGlykol, "34", shownT(2), "85", shownT(-8), shownT(-4),
         QString::number(controller->LoadUnitVal(4.0, 8).toDouble(), 'f', 0));
    window->resize(window->size());
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    grab(window, "results");

    window->menuAction("mnuItemZusatzDaten")->trigger();
    grab(controller->ViewDlgZu()->widget(), "additional-data");
    window->menuAction("mnuItemZusatzDatenSole")->trigger();
    grab(controller->ViewDlgZu()->widget(), "brine-data");
    controller->ViewDlgZu()->widget()->hide();

    window->runNachrechnen = [&grab](FormLKS& copy) {
        copy.show();
        grab(&copy, "rerating");
        copy.findChild<Uctr_OkQuit*>("Uctr_okQuit")->Command2()->click();
    };
    window->mnuItemCalcNach(D::I_CalcNachQr);

    series({"QX"}, {}, {"A", "B", "K", "L"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    EXPECT_TRUE(window->findChild<QWidget*>("MachVerdprofi")->isVisible());
    grab(window, "profi");
    controller->Envirement().setUnitsystemID(1);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndUnits, BrineScreens,
                         ::testing::Values(std::pair<int16_t, int16_t>{D::I_Sp_D, 1},
                                           std::pair<int16_t, int16_t>{D::I_Sp_E, 1},
                                           std::pair<int16_t, int16_t>{D::I_Sp_D, 2}));

TEST_F(BrineWindow, ARightClickOffersTheCircuitChangeByRoleAndPreset) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    RecordSet& rows = gridModel()->recordSet();
    const struct {
        int optimum;
        int16_t destId;
        bool offered;
    } cases[] = {{0, 10, false}, {0, 30, true}, {1, 10, true}};
    for (const auto& c : cases) {
        rows.setRowValue(window->currentRecord(), rows.fieldIndex("X_OPTIMUM"), c.optimum);
        controller->Envirement().WertDestID = c.destId;
        emit window->DataGrid1()->customContextMenuRequested(QPoint(5, 5));
        EXPECT_EQ(window->menuAction("mnu_ItemXAendern")->isEnabled(), c.offered)
            << c.optimum << " " << c.destId;
        window->popupMenu()->hide();
    }
}

TEST_F(BrineWindow, TheCircuitPageOffersTheCoilsCountsAndTheDocumentRoutineKeepsTheSpeed) {
    series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
    duty(kGlykol, "34", "2", "85", "-8", "-4", "4");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    window->XAendern(false);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(controller->ViewDlgZu()->widget()->isVisible());
    EXPECT_EQ(controller->ViewDlgZu()->ViewActiveId, D::I_LKS);

    window->setCurrentRecord(gridModel()->rowIndex(2));
    window->CallDatenblatt(D::I_GERAETEBLATT, window->rowChoice());
    EXPECT_EQ(window->DgridRowAct(), 3);
    EXPECT_EQ(window->rowChoice().speed, window->currentRowValue("drehzahl").toInt());
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    // The document entries of the menu and of the grid's context menu stand open, as in the
    // other lines.
    EXPECT_TRUE(window->menuAction("mnu_Datenblatt")->isEnabled());
    for (const char* entry : {"umnuGeraeted_bl", "umnuAngbd_bl", "umnuGeraetedatenblatt", "umnuAngb_datenbl"})
        EXPECT_TRUE(window->menuAction(entry)->isEnabled()) << entry;
}

TEST_F(BrineWindow, ACallerStartUnderAPointLocaleNeedsNoCorrection) {
    close();
    // The caller names the device type: no stored value fills the hidden flow field.
    open(D::I_Sp_D, true, ".", ",");
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(strip->CheckUserValueNumeric()) << messages().join(" | ").toStdString();
}
