// The dry-cooler window on the demo catalogue: load and menus, the strip's checks, the search
// and its result, the circuit-count change and the re-rating copy, the row commands.

#include "BrineEntryCheck.h"
#include "CircuitListStandIns.h"
#include "DryCoolerWindowFixture.h"
#include "GridSortCheck.h"
#include "ResultDropCheck.h"

#include "core/OptionWindow.h"
#include "core/Twips.h"
#include "core/Uctr_OkQuit.h"
#include "core/model/Cls_Units.h"
#include "core/model/NumberFormat.h"
#include "options/DlgZu_LimitPages.h"
#include "selection/MachineZusatz.h"
#include "selection/srk/CLS_SrkSet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using D = Cls_Definitions;

const QString kGlykol = QStringLiteral("Ethylenglykol/Wasser");

QStringList menuBarTexts(FormSrk& window) {
    QStringList texts;
    for (QAction* a : window.menuBar()->actions())
        texts << a->text();
    return texts;
}

} // namespace

// Load and menus ---------------------------------------------------------------------------------

// The copy back of a search's values restores the brine list's entry: a middle one and the last.
TEST_F(DryCoolerWindow, TheCopyBackRestoresTheBrineEntryTheLastToo) {
    expectBrineEntryRestored(*strip);
}

TEST_F(DryCoolerWindow, LoadsWithItsMenusTitleAndPresetBrine) {
    EXPECT_EQ(menuBarTexts(*window),
              (QStringList{"Datei", "Suchen", "Neue Werte", "Datenblatt", "Typvorgabe", "Profi-Auswahl",
                           "Zubehör", "Projekte", "Einstellungen", "Hilfe"}));
    EXPECT_TRUE(window->windowTitle().contains(text(2119)));
    EXPECT_FALSE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnuItemExport")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnuItemCalcNachQr")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnuItemCalcNachVs")->isEnabled());
    EXPECT_EQ(window->menuAction("mnu_ItemQoVsCalcMode")->text(), text(1055));
    // The second brine of the list, at its lowest concentration unless a stored value says else.
    EXPECT_EQ(strip->combo_sole()->currentIndex(), 1);
    EXPECT_EQ(strip->label("lbl_KaelteleistungUnten")->text(), QStringLiteral("     ") + text(1325));
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    close();
    open(D::I_Sp_E);
    EXPECT_EQ(menuBarTexts(*window).first(), "File");
}

TEST_F(DryCoolerWindow, ABrineWithoutLimitsShowsADashAndWritesConcentrationZero) {
    const int index = strip->combo_sole()->findText(QStringLiteral("Velgosol -20"));
    ASSERT_GE(index, 0);
    strip->combo_sole()->setCurrentIndex(index);
    EXPECT_EQ(strip->tf_konz()->text(), "-");
    EXPECT_FALSE(strip->tf_konz()->isEnabled());
    Cls_UserDataFilter filter;
    strip->ControlValues(filter);
    EXPECT_EQ(filter.Konz, 0);
    EXPECT_EQ(filter.sole, 10082);
}

TEST_F(DryCoolerWindow, TheCapacityFlowSwitchSwapsTheFieldAndTheReratingEntries) {
    strip->tf_QoKaelteleistung()->setText("60,00");
    window->menuAction("mnu_ItemQoVsCalcMode")->trigger();
    EXPECT_EQ(window->i_ModeCalcStandard, D::I_CalcStandardV);
    EXPECT_TRUE(window->menuAction("mnuItemCalcNachVs")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnuItemCalcNachQrTs")->isEnabled());
    EXPECT_EQ(strip->label("lbl_Kaelteleistung")->text(), text(1316));
    // The dry cooler gives its heat rejection QR, not an evaporator's Qo.
    EXPECT_EQ(window->menuAction("mnu_ItemQoVsCalcMode")->text(), "QR-Vorgabe");
    strip->tf_QoKaelteleistung()->setText("12");
    window->menuAction("mnu_ItemQoVsCalcMode")->trigger();
    EXPECT_EQ(
        frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(), controller->Envirement().separators()),
        60.0);
    window->menuAction("mnu_ItemQoVsCalcMode")->trigger();
    EXPECT_EQ(
        frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(), controller->Envirement().separators()),
        12.0);
}

// The entry the other mode put aside follows a change of unit system as the field shown does:
// back in capacity mode the field shows the capacity typed in the units now in use.
TEST_F(DryCoolerWindow, TheEntryPutAsideByTheCapacityFlowSwitchFollowsAChangeOfUnits) {
    const frimo::Separators seps = controller->Envirement().separators();
    const auto shown = [&] {
        return frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(), seps).value_or(-1);
    };
    const auto switchUnits = [&](int16_t system) {
        controller->Envirement().setUnitsystemID(system);
        controller->setNewUnitText(system, D::I_RKL);
        controller->setNewUnitValues(system, D::I_RKL);
    };
    strip->tf_QoKaelteleistung()->setText("12");
    window->mnu_ItemQoVsCalcMode_Click(); // flow mode, the capacity put aside
    strip->tf_QoKaelteleistung()->setText("30");
    switchUnits(2);
    EXPECT_NEAR(shown(), 30 * 4.402868, 0.01); // m³/h → US gal/min
    window->mnu_ItemQoVsCalcMode_Click();      // capacity mode, the flow put aside
    EXPECT_NEAR(shown(), 12 * 3412.142, 1.0);  // kW → Btu/h
    switchUnits(1);
    EXPECT_NEAR(shown(), 12, 0.001);
    window->mnu_ItemQoVsCalcMode_Click();
    EXPECT_NEAR(shown(), 30, 0.01);
}

// "VS is given" started from 0.00, which the search then refused: the flow field takes the flow
// that carries the heat rejection typed between the brine temperatures. 34 % ethylene glycol at
// a mean of 42.5 °C has about 1035 kg/m³ and 3.65 kJ/(kg K) (glycol tables), so 30 kW over 5 K
// take 30 / (1035 · 3.65 · 5) · 3600 ≈ 5.7 m³/h. A flow the user gave is kept.
TEST_F(DryCoolerWindow, TheFlowModeStartsFromTheFlowOfTheDutyTyped) {
    const frimo::Separators seps = controller->Envirement().separators();
    const auto shown = [&] {
        return frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(), seps).value_or(-1);
    };
    duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "30", "45", "40", "30");
    window->mnu_ItemQoVsCalcMode_Click();
    ASSERT_EQ(window->i_ModeCalcStandard, D::I_CalcStandardV);
    EXPECT_GT(shown(), 5.4) << strip->tf_QoKaelteleistung()->text().toStdString();
    EXPECT_LT(shown(), 6.0) << strip->tf_QoKaelteleistung()->text().toStdString();
    strip->tf_QoKaelteleistung()->setText("12");
    window->mnu_ItemQoVsCalcMode_Click();
    EXPECT_NEAR(shown(), 30, 1e-9);
    window->mnu_ItemQoVsCalcMode_Click();
    EXPECT_NEAR(shown(), 12, 1e-9);
}

// Under US units the proposal is the same flow in US gallons per minute, worked out from the
// heat rejection in Btu/h the field shows.
TEST_F(DryCoolerWindow, UnderUsUnitsTheFlowModeStartsFromTheDutysFlowInGallonsPerMinute) {
    const frimo::Separators seps = controller->Envirement().separators();
    const auto shown = [&] {
        return frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(), seps).value_or(-1);
    };
    controller->Envirement().setUnitsystemID(2);
    controller->setNewUnitText(2, D::I_RKL);
    controller->setNewUnitValues(2, D::I_RKL);
    // The duty of the SI case typed in US units: 86 °F air, 113/104 °F brine, 102 364 Btu/h (30 kW).
    duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "86", "113", "104", "102364");
    window->mnu_ItemQoVsCalcMode_Click();
    ASSERT_EQ(window->i_ModeCalcStandard, D::I_CalcStandardV);
    // 5.4 to 6.0 m³/h, as in SI, in US gallons per minute.
    EXPECT_GT(shown(), 5.4 * 4.402868) << strip->tf_QoKaelteleistung()->text().toStdString();
    EXPECT_LT(shown(), 6.0 * 4.402868) << strip->tf_QoKaelteleistung()->text().toStdString();
}

// Search ----------------------------------------------------------------------------------------------

TEST_F(DryCoolerWindow, InFlowModeTheAdditionalDataShowTheUnitsRatedFlowAndSaySo) {
    series({"GQV", "GQH", "CGQV"});
    window->mnu_ItemQoVsCalcMode_Click();
    ASSERT_EQ(window->i_ModeCalcStandard, D::I_CalcStandardV);
    duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "30", "45", "40", "30");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    auto* zusatz = qobject_cast<MachineZusatz*>(window->findChild<QWidget*>("MachineZusatz"));
    ASSERT_NE(zusatz, nullptr);
    const Cls_UserDataFilter& filter = controller->UserData();
    const frimo::Separators seps = controller->Envirement().separators();
    bool otherThanTyped = false;
    for (int r = 0; r < shownRows(); ++r) {
        window->DataGrid1()->setCurrentIndex(gridModel()->index(r, 0));
        // The unit's own flow between 45 and 40 °C: within the tolerance of the 30 m³/h typed.
        const double rated = shownValue(r, "VC").toDouble();
        EXPECT_GE(rated, 30 * (1 - filter.LeistungUnten() / 100) - 1e-6) << r;
        EXPECT_LE(rated, 30 * (1 + filter.LeistungOben() / 100) + 1e-6) << r;
        otherThanTyped = otherThanTyped || std::fabs(rated - 30) > 0.05;
        const auto shownFlow = frimo::parseLocaleNumber(zusatz->valueBox(5)->text(), seps);
        ASSERT_TRUE(shownFlow) << zusatz->valueBox(5)->text().toStdString();
        EXPECT_NEAR(*shownFlow, rated, 0.051) << r;
    }
    EXPECT_TRUE(otherThanTyped) << "every unit rated exactly on the flow typed: the case shows nothing";
    // Named as the unit's flow, with the flow typed beside it.
    EXPECT_EQ(zusatz->quantityLabel(5)->text(), text(FormSrk::I_TextVsGeraet));
    EXPECT_TRUE(zusatz->quantityLabel(5)->toolTip().startsWith(text(FormSrk::I_TextVsGeraetHinweis)));
    EXPECT_TRUE(zusatz->valueBox(5)->toolTip().contains(text(FormSrk::I_TextVsEingegeben).arg("30")))
        << zusatz->valueBox(5)->toolTip().toStdString();
    EXPECT_LE(zusatz->quantityLabel(5)->sizeHint().width(), zusatz->quantityLabel(5)->width())
        << "caption cut";
}

// The capacity and the flow share one field: closed after a search in flow mode, the window
// reopens in capacity mode with the capacity typed, not the flow read as kilowatts.
TEST_F(DryCoolerWindow, ReopenedAfterAFlowSearchTheFieldHoldsTheCapacityAgain) {
    series({"GQV", "GQH", "CGQV"});
    demoDuty(); // 60 kW
    window->mnu_ItemQoVsCalcMode_Click();
    ASSERT_EQ(window->i_ModeCalcStandard, D::I_CalcStandardV);
    strip->tf_QoKaelteleistung()->setText("30");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    // The flow stays in the field of the window still open.
    const frimo::Separators seps = controller->Envirement().separators();
    EXPECT_EQ(frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(), seps), 30.0);

    controller->finalizeView(D::I_RKL);
    controller->ShowView(D::I_RKL);
    ASSERT_EQ(controller->getView(D::I_RKL), window);
    strip = window->machineParamSrk();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(window->i_ModeCalcStandard, D::I_CalcStandardQ);
    EXPECT_EQ(strip->label("lbl_Kaelteleistung")->text(), text(3037));
    EXPECT_EQ(frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(), seps), 60.0);
}

// Typing a new flow after a search drops the result as every other field does, and the next
// search rates the flow typed.
TEST_F(DryCoolerWindow, ANewFlowTypedAfterASearchDropsTheResultAndIsSearchedNext) {
    series({"GQV", "GQH", "CGQV"});
    window->mnu_ItemQoVsCalcMode_Click();
    duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "30", "45", "40", "30");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const double first = controller->UserData().Kaelteleistung;
    ASSERT_GT(first, 0);

    QLineEdit* flow = strip->tf_QoKaelteleistung();
    flow->setFocus();
    flow->selectAll();
    QTest::keyClicks(flow, "24");
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());

    QTest::keyClick(window, Qt::Key_F2);
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_NEAR(controller->UserData().Kaelteleistung, first * 24 / 30, 1e-9 * first);
}

// Not only the capacity or flow: any duty field typed after a search drops the result.
TEST_F(DryCoolerWindow, AnyDutyFieldTypedAfterASearchDropsTheResult) {
    series({"GQV", "GQH", "CGQV"});
    demoDuty();
    const QStringList tried = expectTypingInAnyFieldDropsTheResult(
        strip, window->DataGrid1(), [&] { window->mnu_item_Berechnen_Click(); },
        window->menuAction("mnu_item_Berechnen"), [&] { return messages().join(" | "); });
    EXPECT_GE(tried.size(), 5) << tried.join(", ").toStdString();
}

TEST_F(DryCoolerWindow, ASearchShowsRatedUnitsByPrice) {
    series({"GQV", "GQH", "CGQV"});
    demoDuty();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    ASSERT_GT(shownRows(), 1);
    double previous = -1;
    for (int row = 0; row < shownRows(); ++row) {
        EXPECT_FALSE(shownValue(row, "Typ").toString().isEmpty());
        EXPECT_GT(shownValue(row, "Leistung").toDouble(), 0);
        const double price = shownValue(row, "Preis").toDouble();
        EXPECT_GE(price, previous);
        previous = price;
    }
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnu_neuewerte")->isEnabled());
    EXPECT_TRUE(window->menuAction("mnuItemExport")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);

    window->mnu_neuewerte_Click();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
}

TEST_F(DryCoolerWindow, NothingFoundSaysWhetherTheCapacityOrOtherLimitsRemovedTheUnits) {
    series({"GQV", "GQH", "CGQV"});
    // No unit meets the capacity within a tolerance of a tenth of a percent.
    window->mnu_31_Click();
    controller->ViewDlgZu()->widget()->hide();
    ASSERT_NE(window->ctl_Leistung(), nullptr);
    window->ctl_Leistung()->letQOben("0,1");
    window->ctl_Leistung()->letQUnten("0,1");
    demoDuty();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(Cls_Controler::I_MsgKeinGeraetLeistung)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);

    // A duty far above every unit: the query's air-volume window holds no unit. The series
    // rated without it say how far they reach (the message said only that no unit has the
    // required features).
    boxes.boxes.clear();
    window->ctl_Leistung()->letQOben("25");
    window->ctl_Leistung()->letQUnten("25");
    duty(kGlykol, "34", "30", "45", "40", "9000");
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(Cls_Controler::I_MsgKeinGeraetLeistung)) << messages().join(" | ").toStdString();
    EXPECT_TRUE(messages().join(" | ").contains(text(3892).section(QStringLiteral("%1"), 0, 0)))
        << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// The settings page's capacity band reaches the search with its two sides apart: 10 % below and
// 30 % above the 60 kW asked for, each shown unit within 54 to 78 kW.
TEST_F(DryCoolerWindow, TheCapacityBandsTwoSidesReachTheSearchApart) {
    series({"GQV", "GQH", "CGQV"});
    window->mnu_31_Click();
    controller->ViewDlgZu()->widget()->hide();
    ASSERT_NE(window->ctl_Leistung(), nullptr);
    window->ctl_Leistung()->letQUnten("10");
    window->ctl_Leistung()->letQOben("30");
    demoDuty();
    window->mnu_item_Berechnen_Click();
    EXPECT_DOUBLE_EQ(controller->UserData().LeistungUnten(), 10);
    EXPECT_DOUBLE_EQ(controller->UserData().LeistungOben(), 30);
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    for (int row = 0; row < shownRows(); ++row) {
        const double q = shownValue(row, "Leistung").toDouble();
        EXPECT_GE(q, 54 - 0.5) << row;
        EXPECT_LE(q, 78 + 0.5) << row;
    }
    // The sound-margin page made by the search: its margin reaches the filter, not its distance
    // (the dry coolers take the distance from their own sound page).
    ASSERT_NE(window->ctl_Faktoren(), nullptr);
    window->ctl_Faktoren()->letSOben("5");
    window->ctl_Faktoren()->letSEntfern("7");
    window->mnu_neuewerte_Click();
    window->mnu_item_Berechnen_Click();
    EXPECT_DOUBLE_EQ(controller->UserData().SchallOben(), 5);
}

TEST_F(DryCoolerWindow, ADutyWhoseBrineWouldLeaveBelowTheAirSaysSoAndRatesNothing) {
    // Glycol 45 -> 28 °C against air of 30 °C crosses (the brine would cool by 17 K over a span
    // of 15 K): the library refuses it, and the strip names the cause before any unit is rated.
    series({"GQV", "GQH", "CGQV"});
    duty(kGlykol, "34", "30", "45", "28", "60");
    window->mnu_item_Berechnen_Click();
    ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
    EXPECT_TRUE(shown(MachineParamSrk::I_MsgTl1UeberTs2)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DryCoolerWindow, TheContainerSeriesAloneShowsGqvActiveOnTheTypePageDuringTheSearchOnly) {
    CoolerTypePage* page = window->coolerTypePage();
    ASSERT_NE(page, nullptr);
    // The state of the page while the query runs.
    auto saved = frimo::components().productQuery[D::I_RKL];
    bool activeDuringSearch = false;
    frimo::components().productQuery[D::I_RKL] = [&](const SearchRequest& request) {
        activeDuringSearch = page->isPictureActive(0);
        return saved(request);
    };
    series({"CGQV"});
    demoDuty();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(activeDuringSearch) << messages().join(" | ").toStdString();
    EXPECT_FALSE(page->isPictureActive(0));
    ButtonPicker* picker = window->buttonPicker("MachVerdSrk");
    EXPECT_FALSE(picker->PicVisible(0));
    EXPECT_TRUE(picker->PicVisible(4));

    // With GQV chosen as well nothing on the page changes.
    series({"GQV", "CGQV"});
    page->setPicturePassiv(0);
    window->mnu_neuewerte_Click();
    window->mnu_item_Berechnen_Click();
    frimo::components().productQuery[D::I_RKL] = saved;
    EXPECT_FALSE(activeDuringSearch);
    EXPECT_TRUE(picker->PicVisible(0));
}

TEST_F(DryCoolerWindow, ProfiSearchTakesOneTypeUnlessTheContainerSeriesIsAmongThem) {
    series({"GQV"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    series({"GQV", "GQH"});
    demoDuty();
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(SelectionFrame::I_MsgNurEinButton)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());

    boxes.boxes.clear();
    series({"GQV", "GQH", "CGQV"});
    window->mnu_item_Berechnen_Click();
    EXPECT_FALSE(shown(SelectionFrame::I_MsgNurEinButton)) << messages().join(" | ").toStdString();
    EXPECT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
}

// Checks --------------------------------------------------------------------------------------------

struct CheckCase {
    const char* name;
    const char* brine;
    const char* konz;
    const char* tl1;
    const char* ts1;
    const char* ts2;
    const char* q;
    /// Text id that the one message starts with, 0 when the checks pass.
    int16_t message;
};

class DryCoolerChecks : public DryCoolerWindow, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DryCoolerChecks, OneMessageOrNone) {
    const CheckCase& c = GetParam();
    series({"GQV"});
    duty(QLatin1String(c.brine), QLatin1String(c.konz), QLatin1String(c.tl1), QLatin1String(c.ts1),
         QLatin1String(c.ts2), QLatin1String(c.q));
    ASSERT_TRUE(strip->CheckUserValueNumeric());
    ASSERT_TRUE(strip->VerifyEingabe());
    bool ok = false;
    strip->CheckParameterValues(ok);
    if (c.message == 0) {
        EXPECT_TRUE(ok) << messages().join(" | ").toStdString();
        EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
    } else {
        EXPECT_FALSE(ok);
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_TRUE(boxes.boxes.front().text.contains(text(c.message)))
            << messages().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DryCoolerChecks,
    ::testing::Values(
        CheckCase{"ConcAtMinimum", "Ethylenglykol/Wasser", "10", "30", "45", "40", "60", 0},
        CheckCase{"ConcAtMaximum", "Ethylenglykol/Wasser", "60", "30", "45", "40", "60", 0},
        CheckCase{"ConcBelowMinimum", "Ethylenglykol/Wasser", "9", "30", "45", "40", "60", 2064},
        CheckCase{"BrineWithoutLimits", "Velgosol -20", "", "30", "45", "40", "60", 0},
        CheckCase{"CapacityZero", "Ethylenglykol/Wasser", "34", "30", "45", "40", "0", 3037},
        CheckCase{"CapacityAtUpperBound", "Ethylenglykol/Wasser", "34", "30", "45", "40", "9999", 0},
        CheckCase{"CapacityAboveUpperBound", "Ethylenglykol/Wasser", "34", "30", "45", "40", "10000", 3037},
        CheckCase{"OutletEqualsInlet", "Ethylenglykol/Wasser", "34", "30", "45", "45", "60", 2043},
        CheckCase{"OutletEqualsAir", "Ethylenglykol/Wasser", "34", "40", "45", "40", "60", 2042},
        CheckCase{"AirAboveTheSeriesRange", "Ethylenglykol/Wasser", "34", "46", "60", "50", "60", 1992},
        // The series' air range (-25 to 45 °C) holds its ends.
        CheckCase{"AirAtTheSeriesHighestPasses", "Ethylenglykol/Wasser", "34", "45", "60", "50", "60", 0},
        CheckCase{"AirAtTheSeriesLowestPasses", "Ethylenglykol/Wasser", "34", "-25", "45", "40", "60", 0},
        CheckCase{"AirJustBelowTheSeriesRange", "Ethylenglykol/Wasser", "34", "-25,1", "45", "40", "60",
                  1992}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(DryCoolerWindow, TheRangeLineOfAChosenSeriesGoesBeforeTheLineOfAnUnknownOne) {
    // A catalogue without a group row for GQH.
    RecordSet* groups = controller->GetRstGruppe(D::I_RKL);
    ASSERT_NE(groups, nullptr);
    for (groups->moveFirst(); !groups->eof(); groups->moveNext())
        if (groups->value("bez_id").toString() == "GQH") {
            groups->deleteCurrent();
            break;
        }
    strip->LetInitialValues();
    series({"GQV", "GQH"});
    bool ok = true;
    // The air inside the GQV range: the not-available line of GQH.
    duty(kGlykol, "34", "30", "45", "40", "60");
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes.front().text.contains(text(1997) + " GQH"))
        << messages().join(" | ").toStdString();

    // The air outside it: only the range line.
    boxes.boxes.clear();
    duty(kGlykol, "34", "46", "60", "50", "60");
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes.front().text.contains(text(1992) + " GQV"));
    EXPECT_FALSE(boxes.boxes.front().text.contains(text(1997)));

    // The sentences read right in each language: dry coolers have no fin class, so no fin
    // spacing is named, and a word a language leaves empty leaves no blank.
    const struct {
        int16_t language;
        const char* missing;
        const char* rangeEnd;
    } languages[] = {
        {D::I_Sp_D, "Der Kühlertyp GQH ist nicht verfügbar.", " zulässig!"},
        {D::I_Sp_E, "The cooler type GQH is not available.", " are permitted!"},
        {D::I_Sp_R, "Тип аппарата GQH недоступен.", "°C!"},
    };
    for (const auto& l : languages) {
        controller->i_spracheflag = l.language;
        boxes.boxes.clear();
        duty(kGlykol, "34", "30", "45", "40", "60");
        strip->CheckParameterValues(ok);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes.front().text.contains(QString::fromUtf8(l.missing)))
            << boxes.boxes.front().text.toStdString();
        boxes.boxes.clear();
        duty(kGlykol, "34", "46", "60", "50", "60");
        strip->CheckParameterValues(ok);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes.front().text.endsWith(QString::fromUtf8(l.rangeEnd)))
            << boxes.boxes.front().text.toStdString();
    }
    controller->i_spracheflag = D::I_Sp_D;

    // Both buffers are empty afterwards: GQV alone in its range passes.
    boxes.boxes.clear();
    series({"GQV"});
    duty(kGlykol, "34", "30", "45", "40", "60");
    strip->CheckParameterValues(ok);
    EXPECT_TRUE(ok) << messages().join(" | ").toStdString();
}

TEST_F(DryCoolerWindow, TheTrialRatingStopsAtAFrozenBrineAndUsesConcentration100WithoutLimits) {
    series({"GQV"});
    // Ethylene glycol at 10 % freezes around -3,5 °C: a mean of -6 °C lies below.
    duty(kGlykol, "10", "-10", "-4", "-8", "60");
    bool ok = true;
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(shown(MachineParamSrk::I_MsgErstarrung)) << messages().join(" | ").toStdString();

    float concSeen = 0;
    MachineParamSrk::setTrialFunction([&concSeen](int32_t, float conc, float, float, float) {
        concSeen = conc;
        return MachineParamSrk::Trial{true, 0};
    });
    duty(QStringLiteral("Velgosol -20"), "", "30", "45", "40", "60");
    strip->CheckParameterValues(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(concSeen, 100.0f);
}

TEST_F(DryCoolerWindow, AOneSidedConcentrationLimitBoundsOnlyItsSide) {
    series({"GQV"});
    MachineParamSrk::setTrialFunction([](int32_t, float, float, float, float) {
        return MachineParamSrk::Trial{true, 0};
    });
    strip->SetKaeltemittel({10010, 10020}, {"Nur unten", "Nur oben"}, {"", ""}, {20, -1}, {-1, 40});
    const struct {
        int position;
        const char* konz;
        bool ok;
        const char* refusal; // its first line: worded as every field's, naming the brine
        const char* range;   // its last line: the limit in %
    } cases[] = {
        {0, "80", true, "", ""},
        {0, "19", false, "Konzentration (Nur unten): 19 % liegt außerhalb des zulässigen Bereichs.",
         "Zulässig: ab 20 %"},
        {1, "5", true, "", ""},
        {1, "41", false, "Konzentration (Nur oben): 41 % liegt außerhalb des zulässigen Bereichs.",
         "Zulässig: bis 40 %"},
        // The limits themselves lie inside; a fraction beyond one does not.
        {0, "20", true, "", ""},
        {1, "40", true, "", ""},
        {0, "19,9", false, "Konzentration (Nur unten): 19,9 % liegt außerhalb des zulässigen Bereichs.",
         "Zulässig: ab 20 %"},
        {1, "40,1", false, "Konzentration (Nur oben): 40,1 % liegt außerhalb des zulässigen Bereichs.",
         "Zulässig: bis 40 %"},
        // No concentration is none within the range, whichever side it has.
        {0, " ", false, "Konzentration (Nur unten): Es wurde kein Wert eingegeben.", "Zulässig: ab 20 %"},
        {1, " ", false, "Konzentration (Nur oben): Es wurde kein Wert eingegeben.", "Zulässig: bis 40 %"},
        {1, "x", false, "Konzentration (Nur oben): „x“ ist keine gültige Zahl.", "Zulässig: bis 40 %"}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        strip->combo_sole()->setCurrentIndex(c.position);
        duty(QString(), QLatin1String(c.konz), "30", "45", "40", "60");
        bool ok = !c.ok;
        strip->CheckParameterValues(ok);
        EXPECT_EQ(ok, c.ok) << c.position << " " << c.konz << ": " << messages().join(" | ").toStdString();
        if (!c.ok) {
            const QStringList lines = messages().join(" | ").split(u'\n');
            EXPECT_EQ(lines.first().toStdString(), c.refusal);
            EXPECT_EQ(lines.last().toStdString(), c.range);
        }
    }
}

TEST_F(DryCoolerWindow, ATrialThatFailsForAnyReasonStopsWithItsCause) {
    series({"GQV"});
    demoDuty();
    const struct {
        int16_t status;
        int16_t message;
    } cases[] = {{100, MachineParamSrk::I_MsgSoleUnbekannt},
                 {120, MachineParamSrk::I_MsgBibliothek},
                 {121, MachineParamSrk::I_MsgBibliothek},
                 {130, MachineParamSrk::I_MsgProbeFehler}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        const int16_t status = c.status;
        MachineParamSrk::setTrialFunction([status](int32_t, float, float, float, float) {
            return MachineParamSrk::Trial{false, status};
        });
        bool ok = true;
        strip->CheckParameterValues(ok);
        EXPECT_FALSE(ok) << c.status;
        EXPECT_TRUE(shown(c.message)) << c.status << ": " << messages().join(" | ").toStdString();
        EXPECT_TRUE(messages().join("").contains(QString::number(c.status)) || c.status == 100);
    }
}

TEST_F(DryCoolerWindow, ATypedBrineThatNamesNoEntryIsRefused) {
    series({"GQV"});
    demoDuty();
    strip->combo_sole()->setEditText(QStringLiteral("Wasser"));
    window->mnu_item_Berechnen_Click();
    EXPECT_TRUE(shown(MachineParamSrk::I_MsgKeineSole)) << messages().join(" | ").toStdString();
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DryCoolerWindow, TheNumberCheckFormatsEveryGoodField) {
    strip->tf_konz()->setText("30,4");
    strip->tf_lufteintritt()->setText("30");
    EXPECT_TRUE(strip->CheckUserValueNumeric());
    EXPECT_EQ(strip->tf_konz()->text(), "30");
    EXPECT_EQ(strip->tf_lufteintritt()->text(), "30,0");
    strip->tf_Soleeintritt()->setText("abc");
    EXPECT_FALSE(strip->CheckUserValueNumeric());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// A refusal names the dry cooler's own quantities (heat rejection QR, brine flow VS, brine
// inlet TS1), their range and unit in the user's language; the capacity used to be "Qo".
TEST_F(DryCoolerWindow, RefusalsNameTheFieldItsRangeAndUnit) {
    const struct {
        int16_t language;
        const char* field; // tl1, ts1, q, vs
        const char* value;
        const char* expected;
    } cases[] = {
        {D::I_Sp_D, "q", "0",
         "Leistung QR: 0,00 kW liegt außerhalb des zulässigen Bereichs.\nZulässig: über 0 kW bis 9999 kW"},
        {D::I_Sp_D, "ts1", "91",
         "Soleeintritt TS1: 91,0 °C liegt außerhalb des zulässigen Bereichs.\nZulässig: 5 °C bis 90 °C"},
        {D::I_Sp_D, "tl1", "3a",
         "Lufteintritt TL1: „3a“ ist keine gültige Zahl.\nSie dürfen nur Ziffern und gültige Trennzeichen "
         "eingeben\nDezimaltrennzeichen: „,“, Tausendertrennzeichen: „.“"},
        {D::I_Sp_E, "q", "", "Capacity QR: no value has been entered.\nPermitted: above 0 kW up to 9999 kW"},
        {D::I_Sp_E, "vs", "0",
         "Brine flow VS: 0.00 m³/h is outside the permitted range.\nPermitted: above 0 m³/h up to 9999 m³/h"},
        {D::I_Sp_E, "ts1", "4.5",
         "Brine inlet TS1: 4.5 °C is outside the permitted range.\nPermitted: 5 °C to 90 °C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = '" + c.value + "'");
        close();
        const bool english = c.language == D::I_Sp_E;
        if (english)
            showWindow(D::I_RKL, c.language, false, ".", ",");
        else
            open(c.language);
        MachineParamSrk::setTrialFunction([](int32_t, float, float, float, float) {
            return MachineParamSrk::Trial{true, 0};
        });
        series({"GQV"});
        demoDuty();
        const QString field = QString::fromLatin1(c.field);
        if (field == "vs") window->mnu_ItemQoVsCalcMode_Click();
        QLineEdit* box = field == "tl1"   ? strip->tf_lufteintritt()
                         : field == "ts1" ? strip->tf_Soleeintritt()
                                          : strip->tf_QoKaelteleistung();
        box->setText(QString::fromUtf8(c.value));
        boxes.boxes.clear();
        bool ok = strip->CheckUserValueNumeric();
        // The brine inlet's limits come from the catalogue's limits table, checked before the rest.
        if (ok) ok = strip->VerifyEingabe();
        if (ok) strip->CheckParameterValues(ok);
        EXPECT_FALSE(ok);
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), c.expected) << (english ? "English" : "German");
    }
}

TEST_F(DryCoolerWindow, TheInletLimitsAreCheckedInSiWhateverTheUnitsShown) {
    // The table allows 5 to 90 °C; its bounds pass.
    for (const char* ts1 : {"5", "90"}) {
        strip->tf_Soleeintritt()->setText(QLatin1String(ts1));
        EXPECT_TRUE(strip->VerifyEingabe()) << ts1;
    }
    strip->tf_Soleeintritt()->setText("91");
    EXPECT_FALSE(strip->VerifyEingabe());
    EXPECT_TRUE(shown(3302)) << messages().join(" | ").toStdString(); // names the brine inlet

    // In US units 104 °F is 40 °C: inside the limits, although the number is above 90.
    boxes.boxes.clear();
    controller->Envirement().setUnitsystemID(2);
    strip->tf_Soleeintritt()->setText("104");
    EXPECT_TRUE(strip->VerifyEingabe()) << messages().join(" | ").toStdString();
}

// Circuit count ---------------------------------------------------------------------------------------

TEST(DryCoolerCircuitCounts, TheLibraryOffersTheDivisorRuleForGjAndCgqvAndTheTableOtherwise) {
    // The libraries lie in the program folder, not beside the test.
    MachineParamSrk::setLibraryAnchor(reinterpret_cast<const void*>(&DXQRK));
    const FormSrk::CircuitLists library = FormSrk::libraryCircuitLists();
    const struct {
        const char* typ;
        int16_t rl, rr, pakete;
        QVector<int16_t> counts;
    } cases[] = {
        {"CGQV 63/2", 4, 2, 1, {1, 2, 4, 8}},
        {"cgqv 63/2", 4, 3, 1, {1, 2, 3, 4, 6, 12}},
        {"gj 50", 4, 2, 2, {2, 4, 8, 16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormSrk::moeglicheX(QLatin1String(c.typ), c.rl, c.rr, c.pakete, library), c.counts)
            << c.typ;

    // Any other designation asks the fixed table.
    QString called;
    FormSrk::CircuitLists lists;
    lists.XFixedGQ = [&called](int32_t, int32_t, float* list) {
        called = "fixed";
        list[0] = 3.0f;
        list[2] = 6.0f;
    };
    lists.XPossible = [&called](int32_t, int32_t, int32_t, int32_t, float*) { called = "possible"; };
    EXPECT_EQ(FormSrk::moeglicheX("GQV 63", 4, 2, 1, lists), (QVector<int16_t>{3, 6}));
    EXPECT_EQ(called, "fixed");
    FormSrk::moeglicheX("Gj 63", 4, 2, 1, lists);
    EXPECT_EQ(called, "possible");
}

class DryCoolerResults : public DryCoolerWindow {
protected:
    void SetUp() override {
        DryCoolerWindow::SetUp();
        series({"GQV", "GQH", "CGQV"});
        demoDuty();
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        boxes.boxes.clear();
    }
};

TEST_F(DryCoolerResults, ACircuitChangeRatesTheRowInPlaceAndKeepsItsOtherFields) {
    const int record = window->currentRecord();
    const int x = window->currentRowValue("X").toInt();
    const QVariant art = window->currentRowValue("ArtBetrieb");
    const int16_t other = int16_t(x > 2 ? x - 1 : x + 1);
    window->Xcalc(other);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(window->currentRecord(), record);
    EXPECT_EQ(window->currentRowValue("X").toInt(), other);
    EXPECT_EQ(window->currentRowValue("ArtBetrieb"), art);
    EXPECT_GT(window->currentRowValue("Leistung").toDouble(), 0);
    EXPECT_EQ(window->currentRowValue("VlKorr").toDouble(), 1.0);
    EXPECT_EQ(controller->UserData().ModeCalc, D::I_CalcXAendern);
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
}

// The rows of a circuit change stand in the unit system the grid's rows were found in, even when
// the system in force is another (the grid not yet converted): its numbers were once taken for
// US numbers, rated as such and shown as nonsense.
TEST_F(DryCoolerResults, ACircuitChangeRatesTheRowInTheUnitsItsRowsStandIn) {
    const int x = window->currentRowValue("X").toInt();
    const int16_t other = int16_t(x > 2 ? x - 1 : x + 1);
    window->Xcalc(other);
    const double capacity = window->currentRowValue("Leistung").toDouble();
    const double flow = window->currentRowValue("VC").toDouble();
    const double airOut = window->currentRowValue("tL2").toDouble();
    ASSERT_GT(capacity, 0);
    window->Xcalc(int16_t(x));
    ASSERT_EQ(window->getData()->unitSystemId, 1);
    controller->Envirement().setUnitsystemID(2);
    window->Xcalc(other);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(window->getData()->unitSystemId, 1);
    EXPECT_NEAR(window->currentRowValue("Leistung").toDouble(), capacity, 1e-6 * capacity);
    EXPECT_NEAR(window->currentRowValue("VC").toDouble(), flow, 1e-6 * flow);
    EXPECT_NEAR(window->currentRowValue("tL2").toDouble(), airOut, 1e-4);
}

// The search chose each row's circuit count; another count and back shows the search's numbers
// again (the rating once followed the capacity it started from, and the search started each
// count from the one before).
TEST_F(DryCoolerResults, ACircuitChangeAndBackShowsTheSearchsNumbersAgain) {
    const char* const rated[] = {"Leistung", "tL2", "VC", "Dps", "AlphaI", "wC", "DTM", "K"};
    ASSERT_GT(shownRows(), 1);
    QTableView* grid = window->DataGrid1();
    for (int row = 0; row < shownRows(); ++row) {
        grid->setCurrentIndex(grid->model()->index(row, 0));
        const int record = window->currentRecord();
        ASSERT_GE(record, 0) << row;
        const int x = window->currentRowValue("X").toInt();
        std::map<std::string, std::string> search;
        for (const char* f : rated)
            search[f] = window->currentRowValue(f).toString().toStdString();
        window->Xcalc(int16_t(x > 2 ? x - 1 : x + 1));
        window->Xcalc(int16_t(x));
        ASSERT_EQ(window->currentRecord(), record);
        ASSERT_EQ(window->currentRowValue("X").toInt(), x) << record;
        for (const char* f : rated)
            EXPECT_EQ(window->currentRowValue(f).toString().toStdString(), search[f]) << record << " " << f;
    }
}

// The copy rated at the new count is built from the row field by field: the fields the rating
// does not touch come back as the row had them (a field read from a neighbouring column would
// replace the unit's dimensions, price or coil data).
TEST_F(DryCoolerResults, ACircuitChangeGivesTheRowItsOwnUnitValuesBack) {
    const int x = window->currentRowValue("X").toInt();
    const int16_t other = int16_t(x > 2 ? x - 1 : x + 1);
    const char* const kept[] = {"Typ",    "Preis",  "Zeich_Path", "Height",   "Depth",    "Width",
                                "Bez_Id", "Pakete", "Rohrsys",    "La_Tat",   "RR",       "RL",
                                "LI",     "TMat",   "SK_Var",     "AnzMotor", "Drehzahl", "Lwa"};
    QMap<QString, QVariant> before;
    for (const char* f : kept)
        before[f] = window->currentRowValue(f);
    // The fixture tells the fields apart.
    EXPECT_NE(before["Height"], before["Depth"]);
    EXPECT_NE(before["Depth"], before["Width"]);
    EXPECT_NE(before["RR"], before["RL"]);
    window->Xcalc(other);
    ASSERT_EQ(window->currentRowValue("X").toInt(), other) << messages().join(" | ").toStdString();
    for (const char* f : kept)
        EXPECT_EQ(window->currentRowValue(f), before[f]) << f;
}

// No count the coil can take, or no list from the library: the user is told why no page opens,
// on whichever row the change is asked (the first record too).
TEST_F(DryCoolerResults, NoPossibleCountOrNoListSaysSoInsteadOfAPage) {
    using namespace circuitlists;
    const struct {
        FormSrk::CircuitLists lists;
        int16_t message;
    } cases[] = {{{noFixedCount, noPossibleCount}, FormSrk::I_MsgKeinX},
                 {{fixedListFails, possibleListFails}, FormSrk::I_MsgXFehler}};
    QTableView* grid = window->DataGrid1();
    for (int row = 0; row < shownRows(); ++row) {
        grid->setCurrentIndex(grid->model()->index(row, 0));
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "row " << row << ", record " << window->currentRecord());
            boxes.boxes.clear();
            window->circuitLists = c.lists;
            window->XAendern(false);
            EXPECT_TRUE(shown(c.message)) << c.message << ": " << messages().join(" | ").toStdString();
            EXPECT_EQ(boxes.boxes.size(), 1) << c.message;
            EXPECT_FALSE(controller->ViewDlgZu()->widget()->isVisible()) << c.message;
        }
    }
}

TEST_F(DryCoolerResults, ACircuitCountBelowOneIsRefusedAndTheRowKept) {
    const int x = window->currentRowValue("X").toInt();
    const double leistung = window->currentRowValue("Leistung").toDouble();
    for (int16_t typed : {int16_t(0), int16_t(-3)}) {
        boxes.boxes.clear();
        window->Xcalc(typed);
        EXPECT_TRUE(shown(FormSrk::I_MsgXKleiner1)) << typed;
        EXPECT_EQ(window->currentRowValue("X").toInt(), x);
        EXPECT_EQ(window->currentRowValue("Leistung").toDouble(), leistung);
    }
}

TEST_F(DryCoolerResults, ACircuitChangeTheGroupCheckRemovesKeepsTheRow) {
    const int x = window->currentRowValue("X").toInt();
    const double leistung = window->currentRowValue("Leistung").toDouble();
    controller->UserData().b_CheckTableGruppe = true;
    controller->UserData().Lufteintritt = "-45";
    window->Xcalc(int16_t(x + 1));
    EXPECT_TRUE(shown(FormSrk::I_MsgXNichtBewertet)) << messages().join(" | ").toStdString();
    EXPECT_EQ(window->currentRowValue("X").toInt(), x);
    EXPECT_EQ(window->currentRowValue("Leistung").toDouble(), leistung);
}

TEST_F(DryCoolerResults, UnderUsUnitsTheCircuitChangeRatesInSiAndShowsUsUnits) {
    const int x = window->currentRowValue("X").toInt();
    const int16_t other = int16_t(x + 1);
    window->Xcalc(other);
    const double leistungSI = window->currentRowValue("Leistung").toDouble();
    const double tl2SI = window->currentRowValue("tL2").toDouble();
    window->Xcalc(int16_t(x));

    controller->Envirement().setUnitsystemID(2);
    const auto us = [this](double si, int16_t unit) {
        return QString::number(controller->LoadUnitVal(si, unit).toDouble(), 'f', 2).replace('.', ',');
    };
    window->mnu_neuewerte_Click();
    duty(kGlykol, "34", us(30, 1), us(45, 1), us(40, 1), us(60, 8));
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    window->Xcalc(other);
    const double leistungBack =
        controller->LoadUnitValSI(window->currentRowValue("Leistung").toDouble(), 8).toDouble();
    const double tl2US = window->currentRowValue("tL2").toDouble();
    controller->Envirement().setUnitsystemID(1);
    EXPECT_NEAR(leistungBack, leistungSI, 0.01 * leistungSI);
    EXPECT_NEAR(tl2US, tl2SI * 1.8 + 32, 0.2);
}

// Re-rating ------------------------------------------------------------------------------------------

TEST_F(DryCoolerResults, CancellingTheReratingCopyLeavesTheWindowAndItsResult) {
    const int rows = shownRows();
    bool ran = false;
    window->runNachrechnen = [&ran](FormSrk& copy) {
        ran = true;
        MachineParamSrk* copyStrip = copy.machineParamSrk();
        ASSERT_NE(copyStrip, nullptr);
        EXPECT_FALSE(copyStrip->tf_QoKaelteleistung()->isEnabled());
        EXPECT_TRUE(copyStrip->tf_Soleaustritt()->isEnabled());
        // The copy is as wide as its strip and 1980 twips high (the frame not counted).
        EXPECT_EQ(copy.height(), frimo::twipsToPixelsY(1980, &copy));
        EXPECT_NEAR(copy.width(), copyStrip->width(), 1);
        copy.findChild<Uctr_OkQuit*>("Uctr_okQuit")->Command2()->click();
    };
    window->mnuItemCalcNach(D::I_CalcNachQrTs2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(controller->getView(D::I_RKL), window);
    EXPECT_TRUE(window->isLoaded());
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    EXPECT_EQ(shownRows(), rows);
    EXPECT_EQ(window->i_ModeCalc, D::I_CalcNach);
}

struct ReratingCase {
    const char* name;
    int16_t mode;
    /// The field of the re-rated row the shared field then shows.
    const char* shownField;
};

class DryCoolerRerating : public DryCoolerResults, public ::testing::WithParamInterface<ReratingCase> {};

TEST_P(DryCoolerRerating, TheRowIsRatedAgainForTheChosenUnitAndFanMode) {
    const ReratingCase& c = GetParam();
    const bool flow = c.mode == D::I_CalcNachVrTs2 || c.mode == D::I_CalcNachVr;
    if (flow) {
        // The flow modes belong to the flow given; the field then holds the row's brine flow.
        window->mnu_ItemQoVsCalcMode_Click();
        strip->tf_QoKaelteleistung()->setText("12");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }
    const QString typ = window->currentRowValue("typ").toString();
    const QString art = window->currentRowValue("ArtBetrieb").toString();
    bool capacityOpen = true;
    bool outletOpen = true;
    QString sharedCaption;
    window->runNachrechnen = [&capacityOpen, &outletOpen, &sharedCaption](FormSrk& copy) {
        capacityOpen = copy.machineParamSrk()->tf_QoKaelteleistung()->isEnabled();
        outletOpen = copy.machineParamSrk()->tf_Soleaustritt()->isEnabled();
        sharedCaption = copy.machineParamSrk()->label("lbl_Kaelteleistung")->text();
        copy.findChild<Uctr_OkQuit*>("Uctr_okQuit")->Command1()->click();
    };
    window->mnuItemCalcNach(c.mode);
    // The copy takes the capacity or flow, or the outlet temperature, only where that is what is
    // given, not what is sought.
    EXPECT_EQ(capacityOpen, c.mode == D::I_CalcNachQr || c.mode == D::I_CalcNachVr);
    EXPECT_EQ(outletOpen, c.mode == D::I_CalcNachQrTs2 || c.mode == D::I_CalcNachVrTs2);
    // The copy names the shared field as the window does: capacity, or brine flow in the flow modes.
    EXPECT_EQ(sharedCaption, flow ? "Sole-Volumen" : "Leistung");
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    ASSERT_GE(shownRows(), 1);
    for (int r = 0; r < shownRows(); ++r)
        EXPECT_EQ(shownValue(r, "typ").toString(), typ);
    EXPECT_EQ(window->currentRowValue("ArtBetrieb").toString(), art);
    EXPECT_EQ(controller->UserData().ModeCalc, D::I_CalcNach);
    EXPECT_EQ(controller->UserData().ModeCalcNach, c.mode);
    EXPECT_EQ(strip->tf_QoKaelteleistung()->text(),
              frimo::formatNumber(window->currentRowValue(c.shownField).toDouble(),
                                  flow ? QStringLiteral("0.00") : controller->LoadUnitFormat(8),
                                  controller->Envirement().separators()));
    EXPECT_EQ(controller->getView(D::I_RKL), window);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DryCoolerRerating,
                         ::testing::Values(ReratingCase{"QrFromTs", D::I_CalcNachQrTs2, "Leistung"},
                                           ReratingCase{"Ts2FromQr", D::I_CalcNachQr, "Leistung"},
                                           ReratingCase{"VsFromTs", D::I_CalcNachVrTs2, "VC"},
                                           ReratingCase{"Ts2FromVs", D::I_CalcNachVr, "VC"}),
                         [](const ::testing::TestParamInfo<ReratingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DryCoolerResults, AReratingThatFindsNothingStopsWithoutTouchingTheStrip) {
    auto saved = frimo::components().productQuery[D::I_RKL];
    frimo::components().productQuery[D::I_RKL] = [](const SearchRequest&) -> std::shared_ptr<Cls_ResultSet> {
        auto empty = std::make_shared<CLS_SrkSet>();
        empty->Items().addNew();
        empty->addItem(CLS_SrkSet::placeholder());
        return empty;
    };
    window->runNachrechnen = [](FormSrk& copy) {
        copy.machineParamSrk()->tf_Soleaustritt()->setText("41,0");
        copy.findChild<Uctr_OkQuit*>("Uctr_okQuit")->Command1()->click();
    };
    window->mnuItemCalcNach(D::I_CalcNachQrTs2);
    frimo::components().productQuery[D::I_RKL] = saved;
    EXPECT_TRUE(shown(1971) || shown(1947)) << messages().join(" | ").toStdString();
    // The strip keeps what the user typed in the copy; no rated value is written over it.
    EXPECT_EQ(strip->tf_Soleaustritt()->text(), "41,0");
    EXPECT_FALSE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// Row commands -----------------------------------------------------------------------------------------

TEST_F(DryCoolerWindow, TheLimitQuestion) {
    const struct {
        float wC, dps, max;
        const char* question;
    } cases[] = {
        {1.8f, 0.5f, 0.5f, ""},
        {1.81f, 0.1f, 0.5f, "Achtung: Die Solegeschwindigkeit Ws übersteigt 1,8 m/s!!!"},
    };
    const auto question = [this](float wC, float dps, float max) {
        return SelectionFrame::limitQuestion(*controller, SelectionFrame::kBrineLimitTexts,
                                             wC > SelectionFrame::kBrineVelocityMax, dps > max, max);
    };
    for (const auto& c : cases)
        EXPECT_EQ(question(c.wC, c.dps, c.max), QString::fromUtf8(c.question));
    const QString both = question(2.0f, 1.0f, 0.5f);
    EXPECT_EQ(both, text(1086) + " " + text(1115) + " 0,5 " + text(1116) + "!!!");
}

TEST_F(DryCoolerResults, TheAccessoriesDialogGetsTheRowAndItsPosition) {
    controller->UserData().setDruckverlustMax(100.0);
    RecordSetModel* model = gridModel();
    const int record = window->currentRecord();
    model->recordSet().setRowValue(record, model->recordSet().fieldIndex("wC"), 1.0);
    controller->Envirement().setRabattFaktor("0,5");
    model->recordSet().setRowValue(record, model->recordSet().fieldIndex("Preis"), 1000.0);
    window->umnuZubehoer_Click();
    RecordingDialogLv* dialog = RecordingDialogLv::last;
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->requests.size(), 1u);
    const auto& request = dialog->requests.front();
    EXPECT_EQ(request.GeraeteId, D::I_RKL);
    EXPECT_EQ(request.gtyp, window->currentRowValue("typ").toString());
    EXPECT_EQ(request.gBetrArt, window->currentRowValue("BetriebsartHlp").toString());
    EXPECT_EQ(request.langId, D::I_Sp_D);
    ASSERT_NE(dialog->selection, nullptr);
    EXPECT_EQ(dialog->selection->TypName, request.gtyp);
    EXPECT_EQ(dialog->selection->Brutto1Price, "2.000,00");
    EXPECT_FALSE(dialog->selection->bLager);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DryCoolerResults, DocumentsAndTheProjectGoThroughTheDialogsButtons) {
    controller->UserData().setDruckverlustMax(100.0);
    RecordSetModel* model = gridModel();
    model->recordSet().setRowValue(window->currentRecord(), model->recordSet().fieldIndex("wC"), 1.0);
    window->menuAction("umnuGeraeted_bl")->trigger();
    window->menuAction("umnuAngbd_bl")->trigger();
    window->menuAction("mnuItemCopyRecord")->trigger();
    RecordingDialogLv* dialog = RecordingDialogLv::last;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->calls, (QStringList{"Geraete", "Angebot", "Projekt"}));
    // No document of this line yet: the dialog's document road ends at the window, which keeps the row.
    window->CallDatenblatt(D::I_GERAETEBLATT, window->rowChoice());
    EXPECT_EQ(window->DgridRowAct(), window->DataGrid1()->currentIndex().row() + 1);
}

TEST_F(DryCoolerResults, AFastBrineAsksFirstAndACancelStopsTheCommand) {
    RecordSetModel* model = gridModel();
    model->recordSet().setRowValue(window->currentRecord(), model->recordSet().fieldIndex("wC"), 1.81);
    controller->UserData().setDruckverlustMax(100.0);
    answer = false;
    window->umnuZubehoer_Click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.front(), text(1086) + " " + text(1113) + "!!!");
    EXPECT_TRUE(RecordingDialogLv::last == nullptr || RecordingDialogLv::last->requests.empty());
}

TEST_F(DryCoolerResults, TheLimitCheckReadsThePressureDropTheRatingWrote) {
    // The row as rated, under the comma locale: its drop must read as the number it is.
    const double dps = window->currentRowValue("Dps").toDouble();
    ASSERT_GT(dps, 0.05);
    controller->UserData().setDruckverlustMax(dps / 2);
    answer = false;
    window->umnuZubehoer_Click();
    ASSERT_EQ(questions.size(), 1) << "no question for a drop above the limit";
    EXPECT_TRUE(questions.front().contains(text(1114)) || questions.front().contains(text(1115)))
        << questions.front().toStdString();
    EXPECT_TRUE(RecordingDialogLv::last == nullptr || RecordingDialogLv::last->requests.empty());
}

TEST_F(DryCoolerResults, TheCsvExportListsTheRowsInTheSortedOrder) {
    QTemporaryDir dir;
    const QString file = dir.filePath("dry.csv");
    window->chooseCsvFile = [&file](const QString&) { return file; };
    // By capacity: the price order of the search is replaced.
    window->sortByColumn(2);
    window->ExportCsv();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), shownRows() + 1);
    for (int r = 0; r < shownRows(); ++r)
        EXPECT_TRUE(lines[r + 1].startsWith(shownValue(r, "typ").toString() + ";"))
            << lines[r + 1].toStdString();
    double previous = -1;
    for (int r = 0; r < shownRows(); ++r) {
        EXPECT_GE(shownValue(r, "Leistung").toDouble(), previous);
        previous = shownValue(r, "Leistung").toDouble();
    }
}

// Caller ------------------------------------------------------------------------------------------------

TEST_F(DryCoolerWindow, ACallerStartTakesTheCallersDutyAndBrine) {
    close();
    controller = std::make_unique<Cls_Controler>();
    ASSERT_TRUE(controller->init());
    controller->s_SepDec = ",";
    controller->s_SepThou = ".";
    controller->IsTaviAufrufer = true;
    controller->Auswahlkriterien.setIsErsterAuftruf(false);
    Cls_LineAuswahlkrit& criteria = controller->SRKAuswahlkriterien();
    criteria.sole = "propylenglykol/wasser";
    criteria.Konz = 45;
    criteria.GegebeneSchluessel << "P_combo_brine"
                                << "P_conc";
    criteria.Lufteintritt = 28;
    criteria.SoleEintritt = 44;
    criteria.SoleAustritt = 39;
    criteria.QoKaelteleistung = 55;
    controller->ShowView(D::I_RKL);
    window = dynamic_cast<FormSrk*>(controller->getView(D::I_RKL));
    ASSERT_NE(window, nullptr);
    strip = window->machineParamSrk();
    EXPECT_EQ(strip->combo_sole()->currentText(), "Propylenglykol/Wasser");
    // The caller's concentration, not the brine's minimum (10 %) that choosing the brine
    // presets: that one was searched, printed, answered and stored for later sessions.
    EXPECT_EQ(strip->tf_konz()->text(), "45");
    EXPECT_TRUE(strip->tf_konz()->isEnabled());
    EXPECT_TRUE(controller->Auswahlkriterien.NichtUebernommen().isEmpty());
    const auto value = [this](QLineEdit* box) {
        return frimo::parseLocaleNumber(box->text(), controller->Envirement().separators()).value_or(-1);
    };
    EXPECT_EQ(value(strip->tf_lufteintritt()), 28);
    EXPECT_EQ(value(strip->tf_Soleeintritt()), 44);
    EXPECT_EQ(value(strip->tf_Soleaustritt()), 39);
    EXPECT_EQ(value(strip->tf_QoKaelteleistung()), 55);
    EXPECT_FALSE(window->menuAction("mnu_Projekte")->isEnabled());
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());
}

TEST_F(DryCoolerWindow, ACallerStartSwitchesTheCallersSeriesOnAndSearchesAtOnce) {
    close();
    controller = std::make_unique<Cls_Controler>();
    ASSERT_TRUE(controller->init());
    controller->s_SepDec = ",";
    controller->s_SepThou = ".";
    controller->IsTaviAufrufer = true;
    controller->Auswahlkriterien.setIsErsterAuftruf(false);
    controller->Auswahlkriterien.setAutoSuchen(true);
    controller->Auswahlkriterien.setGeraeteTyp(D::I_RKL);
    Cls_LineAuswahlkrit& criteria = controller->SRKAuswahlkriterien();
    criteria.sole = kGlykol;
    criteria.Lufteintritt = 30;
    criteria.SoleEintritt = 45;
    criteria.SoleAustritt = 40;
    criteria.QoKaelteleistung = 60;
    criteria.PerlaneActivBtns = QStringList{"GQH", ""};
    controller->ShowViewTaviAufruf(D::I_RKL);
    window = dynamic_cast<FormSrk*>(controller->getView(D::I_RKL));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->buttonPicker("MachVerdSrk")->activeCodes(), QStringList{"GQH"});
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    for (int r = 0; r < shownRows(); ++r)
        EXPECT_TRUE(shownValue(r, "typ").toString().startsWith("GQH"))
            << shownValue(r, "typ").toString().toStdString();
    // Profi and back leave the type preselection closed to the caller.
    window->mnu_4_Click();
    window->mnu_4_Click();
    EXPECT_FALSE(window->menuAction("mnu_2")->isEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// Units ----------------------------------------------------------------------------------------------

TEST_F(DryCoolerWindow, UnderUsUnitsTheStripHandsSiToTheFilterAndShowsUsFromIt) {
    controller->Envirement().setUnitsystemID(2);
    controller->setNewUnitText(2, D::I_RKL);
    // The flow mode: the shared field holds the brine flow in its own unit, not a capacity.
    window->mnu_ItemQoVsCalcMode_Click();
    duty(kGlykol, "34", "86", "113", "104", "100");
    Cls_UserDataFilter filter;
    strip->ControlValues(filter);
    EXPECT_NEAR(filter.Kaelteleistung, controller->LoadUnitValSI(100.0, 13).toDouble(), 1e-9);
    EXPECT_NE(controller->LoadUnitValSI(100.0, 13).toDouble(),
              controller->LoadUnitValSI(100.0, 8).toDouble());
    EXPECT_NEAR(filter.TSoleEintritt, 45.0, 1e-6);

    // Back from the filter (the OK of a re-rating copy): the fields show US values again.
    strip->tf_Soleeintritt()->clear();
    strip->tf_QoKaelteleistung()->clear();
    strip->ControlValuesSet(filter);
    EXPECT_EQ(
        frimo::parseLocaleNumber(strip->tf_Soleeintritt()->text(), controller->Envirement().separators()),
        113.0);
    EXPECT_NEAR(*frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(),
                                          controller->Envirement().separators()),
                100.0, 0.5);

    // The flow's range check names the flow and its unit.
    strip->tf_QoKaelteleistung()->setText("0");
    bool ok = true;
    series({"GQV"});
    strip->CheckParameterValues(ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes.front().text.startsWith(text(1316))) << messages().join("").toStdString();
    EXPECT_TRUE(boxes.boxes.front().text.endsWith(controller->LoadUnit("#13#")))
        << messages().join("").toStdString();
    controller->Envirement().setUnitsystemID(1);
}

// Option pages ---------------------------------------------------------------------------------------

TEST_F(DryCoolerWindow, TheSettingsMenusOpenTheirPagesForTheDryCoolers) {
    OptionWindow* options = controller->ViewDlgZu();
    ASSERT_NE(options, nullptr);
    const struct {
        const char* menu;
        int16_t page;
    } cases[] = {{"mnu_14", 1}, {"mnu_2", 3}, {"mnuItemDruckverlust", 5}, {"mnu_31", 7}};
    for (const auto& c : cases) {
        options->ViewActiveId = -1;
        options->widget()->hide();
        window->menuAction(QLatin1String(c.menu))->trigger();
        EXPECT_EQ(options->ViewActiveId, D::I_RKL) << c.menu;
        EXPECT_TRUE(options->widget()->isVisible()) << c.menu;
        EXPECT_TRUE(options->pageWidget(c.page) != nullptr && options->pageWidget(c.page)->isVisible())
            << c.menu;
    }
}

TEST_F(DryCoolerWindow, ATypePreselectionSearchesTheChosenUnitAndWritesItsCapacity) {
    series({"GQV", "GQH", "CGQV"});
    demoDuty();
    window->menuAction("mnu_2")->trigger();
    QWidget* page = controller->ViewDlgZu()->pageWidget(3);
    ASSERT_NE(page, nullptr);
    auto* groups = page->findChild<QComboBox*>("Combo_Geraetetyp");
    auto* units = page->findChild<QListWidget*>("Listbox_Geraeteauswahl");
    ASSERT_TRUE(groups != nullptr && units != nullptr);
    ASSERT_GE(groups->findText("GQV"), 0);
    groups->setCurrentIndex(groups->findText("GQV"));
    ASSERT_GT(units->count(), 0);
    units->setCurrentRow(0);
    const QString designation = units->currentItem()->text();
    page->findChild<QPushButton*>("cmd_OK")->click();
    ASSERT_TRUE(window->DataGrid1()->isVisible())
        << messages().join(" | ").toStdString() << groups->currentText().toStdString() << " "
        << window->buttonPicker("MachVerdSrk")->activeCodes().join(",").toStdString();
    for (int r = 0; r < shownRows(); ++r)
        EXPECT_EQ(shownValue(r, "typ").toString(), designation);
    // The first row's capacity, rounded to two decimals, stands in the strip.
    EXPECT_NEAR(*frimo::parseLocaleNumber(strip->tf_QoKaelteleistung()->text(),
                                          controller->Envirement().separators()),
                std::round(shownValue(0, "Leistung").toDouble() * 100) / 100, 0.01)
        << messages().join(" | ").toStdString();
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// Pictures --------------------------------------------------------------------------------------------

/// Pictures of the window to look at (FRIMO_GRAB_DIR set): results, profi and the re-rating copy,
/// in German and English. Without the folder the same steps run and show their states.
class DryCoolerScreens : public DryCoolerWindow, public ::testing::WithParamInterface<int16_t> {};

TEST_P(DryCoolerScreens, TheWindowsStates) {
    const int16_t language = GetParam();
    close();
    open(language);
    const QString dir = qEnvironmentVariable("FRIMO_GRAB_DIR");
    const QString tag = language == D::I_Sp_D ? "de" : "en";
    const auto grab = [&dir, &tag](QWidget* w, const char* name) {
        // As the user sees it: after the pending layout.
        QCoreApplication::processEvents();
        if (!dir.isEmpty()) w->grab().save(dir + "/drycooler-" + tag + "-" + name + ".png");
    };
    series({"GQV", "GQH", "CGQV"});
    demoDuty();
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(window->findChild<QWidget*>("MachineZusatz")->isVisible());
    grab(window, "results");

    window->runNachrechnen = [&grab](FormSrk& copy) {
        copy.show();
        QCoreApplication::processEvents();
        grab(&copy, "rerating");
        copy.findChild<Uctr_OkQuit*>("Uctr_okQuit")->Command2()->click();
    };
    window->mnuItemCalcNach(D::I_CalcNachQr);

    series({"GQV"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    EXPECT_TRUE(window->findChild<QWidget*>("MachVerdprofi")->isVisible());
    grab(window, "profi");
}

INSTANTIATE_TEST_SUITE_P(Languages, DryCoolerScreens, ::testing::Values(D::I_Sp_D, D::I_Sp_E));

TEST_F(DryCoolerResults, TheAccessoriesDialogGetsTheQueryPartsWithoutASearch) {
    const int rows = shownRows();
    SearchRequest parts;
    ASSERT_TRUE(window->GetSelect(parts));
    EXPECT_EQ(parts.deviceType, D::I_RKL);
    EXPECT_FALSE(parts.s_Select.text().isEmpty());
    EXPECT_FALSE(parts.s_Where.text().isEmpty());
    // Nothing ran: the result stays as it was.
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    EXPECT_EQ(shownRows(), rows);
}

TEST_F(DryCoolerResults, ANewPressureDropLimitDropsTheResultFoundUnderTheOld) {
    const double lowest = [this] {
        double low = 1e9;
        for (int r = 0; r < shownRows(); ++r)
            low = std::min(low, shownValue(r, "Dps").toDouble());
        return low;
    }();
    ASSERT_GT(lowest, 0.05);
    const struct {
        const char* name;
        QString limit;
        bool dropped;
    } cases[] = {
        {"the limit as it stands", QString(), false},
        {"a limit below every row's drop", QString::number(lowest / 2, 'f', 2).replace('.', ','), true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << c.name;
        window->menuAction("mnuItemDruckverlust")->trigger();
        QWidget* page = controller->ViewDlgZu()->pageWidget(5);
        ASSERT_NE(page, nullptr);
        auto* field = page->findChild<QLineEdit*>("tf_DruckverlusstGrenze");
        ASSERT_NE(field, nullptr);
        if (!c.limit.isEmpty()) field->setText(c.limit);
        page->findChild<QAbstractButton*>("btn_weiter")->click();
        EXPECT_EQ(window->DataGrid1()->isVisible(), !c.dropped) << c.name;
        EXPECT_EQ(window->menuAction("mnu_item_Berechnen")->isEnabled(), c.dropped) << c.name;
    }
    // The next search keeps to the new limit.
    window->mnu_item_Berechnen_Click();
    for (int r = 0; r < shownRows(); ++r)
        EXPECT_LE(shownValue(r, "Dps").toDouble(), lowest / 2 + 0.005) << r;
}

TEST_F(DryCoolerResults, OnlyTheColumnsOfNumbersSortAndASecondClickReverses) {
    const QString first = shownValue(0, "typ").toString();
    // Type and operating mode do not sort.
    for (int column : {0, 6}) {
        window->sortByColumn(column);
        EXPECT_EQ(shownValue(0, "typ").toString(), first) << column;
    }
    // The brine pressure drop sorts by its numbers, the brine flow too; each reverses.
    expectCaptionClicksSortByNumber(window->DataGrid1(), 3);
    expectCaptionClicksSortByNumber(window->DataGrid1(), 4);
    // The last of the columns that sort, the price, sorts too (the grid comes sorted by it).
    expectCaptionClicksSortByNumber(window->DataGrid1(), gridModel()->recordSet().fieldIndex("preis"));
}

TEST_F(DryCoolerWindow, TheProfiSwitchCarriesTheSoundPresetOverAndBack) {
    auto* sound = dynamic_cast<OptionPanel*>(window->findChild<QWidget*>("DlgZu_SchallVorg"));
    auto* profi = dynamic_cast<OptionPanel*>(window->findChild<QWidget*>("MachVerdprofi"));
    ASSERT_TRUE(sound != nullptr && profi != nullptr);
    sound->setSoundData(1, 55, 7);
    series({"GQV"});
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl);
    int16_t kind = -1;
    double level = 0;
    double distance = 0;
    profi->getSoundData(kind, level, distance);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(level, 55);
    EXPECT_EQ(distance, 7);

    profi->setSoundData(0, 60, 3);
    window->mnu_4_Click();
    ASSERT_EQ(window->i_AuswahlId, D::I_SAuswahl);
    sound->getSoundData(kind, level, distance);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(level, 60);
}

// The fan's limit stands in the user's units and is compared with the brine outlet in the same
// units: 60 °C is 140 °F.
TEST_F(DryCoolerWindow, ATypePreselectionWarnsWhenTheBrineLeavesHotterThanTheFanTakes) {
    for (const int16_t system : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(system);
        if (system == 2) {
            // A window of its own, as a user starting the program in US units has it.
            TearDown();
            SetUp();
            controller->Envirement().setUnitsystemID(2);
            controller->setNewUnitText(2, D::I_RKL);
            boxes.boxes.clear();
        }
        const auto typed = [this, system](double si, int16_t unit) {
            if (system == 1) return QString::number(si).replace('.', ',');
            return QString::number(controller->LoadUnitVal(si, unit).toDouble(), 'f', 2).replace('.', ',');
        };
        series({"GQV", "GQH", "CGQV"});
        // Brine out at 65 °C; the demo dry-cooler fans take 60 °C at most.
        duty(kGlykol, "34", typed(30, 1), typed(70, 1), typed(65, 1), typed(60, 8));
        window->mnu_item_Berechnen_Click();
        EXPECT_FALSE(shown(FormSrk::I_MsgVentilatorTemperatur)) << messages().join(" | ").toStdString();

        boxes.boxes.clear();
        window->mnu_neuewerte_Click();
        window->menuAction("mnu_2")->trigger();
        QWidget* page = controller->ViewDlgZu()->pageWidget(3);
        auto* groups = page->findChild<QComboBox*>("Combo_Geraetetyp");
        groups->setCurrentIndex(groups->findText("GQV"));
        auto* units = page->findChild<QListWidget*>("Listbox_Geraeteauswahl");
        ASSERT_GT(units->count(), 0);
        units->setCurrentRow(0);
        page->findChild<QPushButton*>("cmd_OK")->click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        ASSERT_TRUE(shown(FormSrk::I_MsgVentilatorTemperatur)) << messages().join(" | ").toStdString();
        const QString hint = boxes.boxes.back().text;
        // The text closes with its own colon: the value follows it without a second one.
        EXPECT_TRUE(hint.startsWith(text(1987) + (system == 1 ? " 60" : " 140"))) << hint.toStdString();
        EXPECT_FALSE(hint.contains(QRegularExpression(":\\s*:"))) << hint.toStdString();
        EXPECT_TRUE(hint.endsWith(QStringLiteral(" ") + (system == 1 ? "°C" : "°F"))) << hint.toStdString();
    }
    controller->Envirement().setUnitsystemID(1);
}

TEST_F(DryCoolerWindow, AFailingQueryEndsWithAMessageAndReleasesTheDrawing) {
    auto saved = frimo::components().productQuery[D::I_RKL];
    frimo::components().productQuery[D::I_RKL] = [](const SearchRequest&) -> std::shared_ptr<Cls_ResultSet> {
        throw std::runtime_error("no such table: velgo_lv_geraet");
    };
    series({"GQV"});
    demoDuty();
    window->mnu_item_Berechnen_Click();
    frimo::components().productQuery[D::I_RKL] = saved;
    EXPECT_TRUE(messages().join("").contains("velgo_lv_geraet")) << messages().join(" | ").toStdString();
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    EXPECT_TRUE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_FALSE(window->DataGrid1()->isVisible());
}

TEST_F(DryCoolerResults, ARowChangeShowsTheRowsPictureAndDataWithoutHoldingTheDrawing) {
    ASSERT_GT(shownRows(), 1);
    QTableView* grid = window->DataGrid1();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    EXPECT_EQ(window->currentRowValue("typ").toString(), shownValue(1, "typ").toString());
    EXPECT_TRUE(window->findChild<QWidget*>("MachineZusatz")->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
}
