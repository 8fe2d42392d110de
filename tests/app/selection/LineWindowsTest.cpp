// What every line's selection window does alike, tried on the five real windows with the demo
// catalogue: a change of unit system converts the typed duty and its stored values; the
// additional data follow the current result row; rows that look alike in the grid say what
// tells them apart.

#include "ControllerStart.h"
#include "LineWindowsFixture.h"
#include "MessageBoxRecorder.h"
#include "SeriesChoice.h"

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Components.h"
#include "core/InputPanel.h"
#include "core/OptionWindow.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/Globals.h"
#include "core/model/GroupedPattern.h"
#include "core/model/NumberFormat.h"
#include "core/model/ProgramPaths.h"
#include "core/model/uctr_Units.h"
#include "options/DlgZu_LimitPages.h"
#include "options/DlgZu_ZusatzDaten.h"
#include "options/OptionPages.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/MachBilder.h"
#include "selection/MachVerdLam.h"
#include "selection/MachineZusatz.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"
#include "selection/common/LineStrip.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkComponents.h"

#include "StringTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using D = Cls_Definitions;

class LineWindows : public LineWindowsFixture {};

// Units ------------------------------------------------------------------------------------------------

struct UnitCase {
    const char* name;
    int16_t view;
    const char* unitsEntry;
    /// Typed into the strip's first unit fields (the first is an air temperature in °C).
    QStringList typed;
    /// The strip's own storing of its values, as a search does it.
    std::function<void(QWidget* strip)> store;
    /// Before the duty is typed: what the user chooses first (a refrigerant).
    std::function<void(QWidget* strip)> prepare = nullptr;
};

/// A value of unit `unitId` in US units, by hand from the unit table's factors.
double usByHand(int16_t unitId, double si) {
    switch (unitId) {
    case 1:
        return 1.8 * si + 32; // °C → °F
    case 2:
        return si / 25.4; // mm → in
    case 3:
        return si / 0.3048; // m → ft
    case 4:
        return si / 0.09290304; // m² → ft²
    case 6:
        return si * 0.588577779; // m³/h → cfm
    case 7:
        return si / 0.45359237; // kg → lb
    case 8:
        return si * 3412.14163; // kW → Btu/h
    case 9:
        return si / 0.00508; // m/s → ft/min
    case 10:
        return 25.4 / si; // fin spacing mm → FPI
    case 11:
        return si * 0.264172052; // dm³ → gal
    case 12:
        return 1.8 * si; // K → °F difference
    case 13:
        return si * 4.402867544; // m³/h → gpm
    default:
        return std::nan("");
    }
}

template <class Strip> void storeStrip(QWidget* strip) {
    dynamic_cast<Strip&>(*strip).setControlValues();
}

// SI → US → SI through the option window, in every line: the fields show the duty in the chosen
// units, the stored values follow (a window opened again shows the same), and the typed
// values come back.
// The controller reaches each line's input panel (for the checks, the standard values and the
// re-rating) by the name the panel has in that line's window.
TEST_F(LineWindows, TheControllerFindsEveryLinesInputPanelByItsName) {
    for (const int16_t view : {D::I_LKS, D::I_LKP, D::I_LKR, D::I_RKL, D::I_VFL}) {
        ASSERT_NO_FATAL_FAILURE(open(view));
        ASSERT_NE(window, nullptr) << view;
        EXPECT_NE(window->inputPanel(Cls_Controler::inputPanelName(view)), nullptr) << view;
    }
    EXPECT_TRUE(Cls_Controler::inputPanelName(5).isEmpty());
}

// Closed and opened again in one run, a window lays its panels and grid out as at its first
// opening: the condenser's panels sat one row lower at every opening (the shift its circuit rows
// make was added again to the last opening's).
TEST_F(LineWindows, AWindowOpenedAgainLaysOutItsPanelsAndGridAsAtFirst) {
    for (const int16_t view : {D::I_LKR, D::I_LKS, D::I_LKP, D::I_RKL, D::I_VFL}) {
        SCOPED_TRACE(view);
        ASSERT_NO_FATAL_FAILURE(open(view));
        const auto layout = [&] {
            // Where each stands (a panel fitted to its texts may differ in height by a pixel or two).
            QList<QPoint> places;
            for (int i = 0; i < 12; ++i)
                if (const QWidget* p = window->panel(i)) places << p->pos();
            places << window->DataGrid1()->pos();
            return places;
        };
        const QList<QPoint> first = layout();
        for (int again = 1; again <= 2; ++again) {
            reopen();
            EXPECT_EQ(layout(), first) << "opened again " << again << " time(s)";
        }
    }
}

TEST_F(LineWindows, AChangeOfUnitSystemConvertsTheStripAndItsStoredValues) {
    const UnitCase cases[] = {
        {"DX", D::I_LKR, "mnuItemUnit", {"2", "0", "-6", "5"}, storeStrip<MachineParameters>},
        {"brine", D::I_LKS, "mnuItemUnits", {"2", "-8", "-4", "4"}, storeStrip<MachineParamLKS>},
        {"pump", D::I_LKP, "mnuItemUnit", {"-25", "-32", "20"}, storeStrip<MachineParamPlk>},
        {"dry cooler", D::I_RKL, "mnuItemUnits", {"30", "45", "40", "80"}, storeStrip<MachineParamSrk>},
        {"condenser", D::I_VFL, "mnuItemUnits", {"25", "40", "70", "60"}, storeStrip<MachineParamAlv>},
        // With R404A the automatic hot gas is 40 °C + 25 K = 65 °C; it follows the condensing
        // temperature as that is converted and must not be converted once more (65 °C read 300.2 °F).
        {"condenser, automatic hot gas",
         D::I_VFL,
         "mnuItemUnits",
         {"25", "40", "65", "60"},
         storeStrip<MachineParamAlv>,
         [](QWidget* strip) {
             auto& s = dynamic_cast<MachineParamAlv&>(*strip);
             s.combo_kaeltemittel(0)->setCurrentIndex(s.combo_kaeltemittel(0)->findText("R404A"));
             ASSERT_TRUE(s.chkAuto()->isChecked());
         }},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        if (c.prepare) {
            ASSERT_NO_FATAL_FAILURE(c.prepare(window->panel(0)));
        }
        QList<int16_t> ids;
        QList<QLineEdit*> fields = unitBoxes(&ids);
        ASSERT_GE(fields.size(), c.typed.size());
        for (int k = 0; k < c.typed.size(); ++k)
            fields[k]->setText(c.typed[k]);
        ASSERT_TRUE(strip()->CheckUserValueNumeric());
        c.store(window->panel(0));
        const QStringList typed = unitTexts();

        ASSERT_NO_FATAL_FAILURE(chooseUnits(c.unitsEntry, 2));
        const QStringList us = unitTexts();
        // By hand: °F = 1.8 °C + 32; 1 kW = 3412.14 Btu/h.
        const double air = c.typed[0].toDouble();
        EXPECT_EQ(us[0], QString::number(1.8 * air + 32, 'f', 1).replace('.', ','))
            << us.join(" ").toStdString();
        const int capacity = int(ids.indexOf(int16_t(8)));
        ASSERT_GE(capacity, 0);
        ASSERT_LT(capacity, c.typed.size());
        EXPECT_NEAR(number(us[capacity]), 3412.14 * c.typed[capacity].toDouble(), 0.6)
            << us[capacity].toStdString();
        // Every field with a unit, typed or not, is its own value converted once.
        for (qsizetype k = 0; k < us.size(); ++k) {
            if (typed[k].trimmed().isEmpty()) continue;
            const double expected = usByHand(ids[k], number(typed[k]));
            EXPECT_NEAR(number(us[k]), expected, 1e-3 * std::max(1.0, std::abs(expected)))
                << "field " << k << " (unit " << ids[k] << "): " << typed[k].toStdString() << " → "
                << us[k].toStdString();
        }

        QList<double> usNumbers;
        for (const QString& text : us)
            usNumbers << number(text);
        reopen();
        EXPECT_EQ(unitNumbers(), usNumbers) << "the stored values are in the chosen units";

        ASSERT_NO_FATAL_FAILURE(chooseUnits(c.unitsEntry, 1));
        EXPECT_EQ(unitTexts(), typed);
        QList<double> typedNumbers;
        for (const QString& text : typed)
            typedNumbers << number(text);
        reopen();
        EXPECT_EQ(unitNumbers(), typedNumbers);
        EXPECT_TRUE(boxes.boxes.empty()) << messages().join(" | ").toStdString();
    }
}

// The reported case: brine duty 0 °C / 5 kW, switched to US and the program ended; the next start
// shows that duty in US units, and back in SI the typed numbers again.
TEST_F(LineWindows, TheNextStartShowsTheStoredBrineDutyInTheUnitsChosen) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKS));
    unitBoxes()[0]->setText("0");
    unitBoxes()[3]->setText("5");
    ASSERT_TRUE(strip()->CheckUserValueNumeric());
    stripAs<MachineParamLKS>()->setControlValues();
    const QStringList typed = unitTexts();
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 2));
    EXPECT_EQ(unitTexts().value(0), "32,0");
    EXPECT_EQ(unitTexts().value(3), "17061");

    // The program ends as its end command ends it, and starts again.
    ASSERT_TRUE(controller->finalize());
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKS));
    ASSERT_EQ(controller->Envirement().getUnitSystemID(), 2);
    EXPECT_EQ(unitNumbers().value(0), 32.0);
    EXPECT_EQ(unitNumbers().value(3), 17061.0);
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 1));
    EXPECT_EQ(unitTexts(), typed);

    ASSERT_TRUE(controller->finalize());
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKS));
    ASSERT_EQ(controller->Envirement().getUnitSystemID(), 1);
    EXPECT_EQ(unitNumbers().value(0), 0.0);
    EXPECT_EQ(unitNumbers().value(3), 5.0);
}

// The unit system is the program's: a change made in one line's window converts the strips of
// the other open windows and the stored values of the lines whose windows are closed.
TEST_F(LineWindows, AChangeOfUnitSystemInOneWindowReachesTheOtherLines) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKS));
    SelectionFrame* brine = window;
    const QStringList brineTyped = {"2,0", "-8,0", "-4,0", "4,00"};
    for (int k = 0; k < 4; ++k)
        unitBoxes()[k]->setText(brineTyped[k]);
    stripAs<MachineParamLKS>()->setControlValues();
    const QList<double> brineSI = unitNumbers();
    controller->finalizeView(D::I_LKS);

    controller->ShowView(D::I_LKP);
    SelectionFrame* pump = dynamic_cast<SelectionFrame*>(controller->getView(D::I_LKP));
    ASSERT_NE(pump, nullptr);
    window = pump;
    line = D::I_LKP;
    unitBoxes()[0]->setText("-25");
    ASSERT_TRUE(strip()->CheckUserValueNumeric());
    const QStringList pumpSI = unitTexts();

    controller->ShowView(D::I_LKR);
    window = dynamic_cast<SelectionFrame*>(controller->getView(D::I_LKR));
    ASSERT_NE(window, nullptr);
    line = D::I_LKR;
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnit", 2));

    // The pump window stayed open: its air inlet is shown in °F.
    window = pump;
    EXPECT_EQ(unitTexts().value(0), "-13,0");
    // The brine window, closed, opens with its stored duty in US units.
    controller->ShowView(D::I_LKS);
    window = brine;
    line = D::I_LKS;
    const QList<double> brineUS = unitNumbers();
    ASSERT_EQ(brineUS.size(), brineSI.size());
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(brineUS[k], 1.8 * brineSI[k] + 32, 0.05) << k;
    EXPECT_NEAR(brineUS[3], 3412.14 * brineSI[3], 0.6);

    // Back to SI in the brine window: the pump window shows its typed duty again.
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 1));
    EXPECT_EQ(unitNumbers().mid(0, 4), brineSI.mid(0, 4));
    window = pump;
    EXPECT_EQ(unitTexts(), pumpSI);
    EXPECT_TRUE(boxes.boxes.empty()) << messages().join(" | ").toStdString();
}

// A brine flow is a liquid flow: typed with decimals it keeps them through a search and is rated
// as typed (it used to be rounded to a whole m³/h, 2.36 to 2, in the air-flow format), and under
// US units it stands in gpm in the field, its caption and the additional data.
TEST_F(LineWindows, ATypedBrineFlowKeepsItsDecimalsThroughASearchAndStandsInGpmUnderUsUnits) {
    const struct {
        const char* name;
        int16_t view;
        double flow; // m³/h
        const char* typed;
        const char* typedUs; // the flow in gpm, as the field shows it under US units
    } cases[] = {
        {"brine", D::I_LKS, 2.36, "2,36", "10,39"},
        {"dry cooler", D::I_RKL, 12.19, "12,19", "53,67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        demoDuty();
        QLineEdit* flow = nullptr;
        QLabel* caption = nullptr;
        if (c.view == D::I_LKS) {
            dynamic_cast<FormLKS&>(*window).mnu_ItemQoVsCalcMode_Click();
            flow = stripAs<MachineParamLKS>()->tf_VsVorgabe();
        } else {
            dynamic_cast<FormSrk&>(*window).mnu_ItemQoVsCalcMode_Click();
            flow = stripAs<MachineParamSrk>()->tf_QoKaelteleistung();
        }
        caption = window->panel(0)->findChild<QLabel*>("lbl_KaelteleistungUnten");
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->text().contains("m³/h")) << caption->text().toStdString();
        flow->setText(c.typed);
        ASSERT_TRUE(strip()->CheckUserValueNumeric()) << messages().join(" | ").toStdString();
        EXPECT_EQ(flow->text(), c.typed) << "the flow as typed on leaving the field";
        window->mnu_item_Berechnen_Click();
        EXPECT_NEAR(controller->UserData().Kaelteleistung, c.flow, 1e-9)
            << "the flow rated is the flow typed";
        if (c.view == D::I_LKS) {
            EXPECT_EQ(flow->text(), c.typed);
        }
        // The additional data give the rated flow with the decimals of a liquid flow.
        if (window->DataGrid1()->isVisible()) {
            auto* zusatz = window->findChild<MachineZusatz*>();
            ASSERT_NE(zusatz, nullptr);
            EXPECT_EQ(zusatz->unitLabel(5)->text(), "m³/h");
            EXPECT_EQ(zusatz->valueBox(5)->text(),
                      frimo::formatNumber(window->currentRowValue("VC").toDouble(), "0.00",
                                          controller->Envirement().separators()));
        }

        flow->setText(c.typed);
        ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 2));
        EXPECT_EQ(flow->text(), c.typedUs);
        EXPECT_TRUE(caption->text().contains("gpm")) << caption->text().toStdString();
        EXPECT_FALSE(caption->text().contains("cfm")) << caption->text().toStdString();
        window->mnu_item_Berechnen_Click();
        EXPECT_NEAR(controller->UserData().Kaelteleistung, c.flow, 0.01 * c.flow) << "gpm read back in m³/h";
        if (window->DataGrid1()->isVisible()) {
            auto* zusatz = window->findChild<MachineZusatz*>();
            EXPECT_EQ(zusatz->unitLabel(5)->text(), "gpm");
            // The rated flow in gpm: the grid's row holds it in the liquid-flow unit.
            const double m3h = controller->LoadUnitValSI(window->currentRowValue("VC"), 13).toDouble();
            EXPECT_GT(m3h, 0.1 * c.flow);
            EXPECT_LT(m3h, 10 * c.flow);
            // The flow typed, beside the rated one, in gpm as typed (not the m³/h figure).
            if (c.view == D::I_RKL) {
                const QString tip = zusatz->valueBox(5)->toolTip();
                const QString said = controller->LoadString(FormSrk::I_TextVsEingegeben).arg(QString());
                const qsizetype at = tip.indexOf(said);
                ASSERT_GE(at, 0) << tip.toStdString();
                const QString typed = tip.mid(at + said.size());
                ASSERT_TRUE(typed.endsWith(QStringLiteral(" gpm"))) << tip.toStdString();
                EXPECT_NEAR(number(typed.chopped(4)), number(QLatin1String(c.typedUs)), 0.051)
                    << tip.toStdString();
            }
        } else {
            EXPECT_NE(c.view, D::I_RKL) << "the dry cooler's US search found no unit";
        }
        ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 1));
        EXPECT_NEAR(number(flow->text()), c.flow, 0.01 * c.flow);
    }
}

// A change of unit system made in one window renews the other open windows as its own: their
// strip captions, dimension and additional-data panels name the units of their numbers (they
// used to read "TL1 [°C] 32.0" over a US number).
TEST_F(LineWindows, EveryStripShowsARowOfCaptionsInOneTypeSizeInEveryLanguage) {
    // A long caption ("Кратность циркуляции", "Entrada de aire") was set smaller than its
    // neighbours in the same row; now the row takes one size, each caption still whole.
    for (const int16_t view : {D::I_LKR, D::I_LKS, D::I_LKP, D::I_RKL, D::I_VFL})
        for (const int16_t language : {D::I_Sp_D, D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
            SCOPED_TRACE(QStringLiteral("view %1, language %2").arg(view).arg(language).toStdString());
            ASSERT_NO_FATAL_FAILURE(open(view, language));
            auto* panel = dynamic_cast<QWidget*>(strip());
            ASSERT_NE(panel, nullptr);
            QMap<int, QStringList> sizes; // row -> "size caption" of its labels
            QMap<int, QSet<double>> sizeByRow;
            for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (!label->isVisibleTo(panel) || label->text().trimmed().isEmpty()) continue;
                sizeByRow[label->y()] << label->font().pointSizeF();
                sizes[label->y()]
                    << QStringLiteral("%1 %2").arg(label->font().pointSizeF()).arg(label->text());
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text().trimmed()),
                          label->contentsRect().width())
                    << label->text().toStdString();
            }
            for (auto row = sizeByRow.cbegin(); row != sizeByRow.cend(); ++row)
                EXPECT_EQ(row.value().size(), 1) << sizes.value(row.key()).join(" | ").toStdString();
        }
}

TEST_F(LineWindows, AChangeOfUnitSystemRenewsTheCaptionsOfEveryOpenWindow) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKR));
    SelectionFrame* dx = window;
    QList<SelectionFrame*> others;
    for (const int16_t view : {D::I_LKS, D::I_LKP, D::I_RKL}) {
        controller->ShowView(view);
        window = dynamic_cast<SelectionFrame*>(controller->getView(view));
        ASSERT_NE(window, nullptr);
        window->frage = [](const QString&) { return true; };
        line = view;
        ASSERT_NO_FATAL_FAILURE(search(1));
        others << window;
    }
    // What a window's visible labels say, the strip's and every panel's.
    const auto labels = [](SelectionFrame* w) {
        QStringList texts;
        for (const QLabel* label : w->findChildren<QLabel*>())
            if (label->isVisibleTo(w) && !label->text().isEmpty()) texts << label->text();
        return texts.join(QLatin1Char('|'));
    };
    const QRegularExpression si(QStringLiteral("°C|\\[kW\\]|m³/h|\\bmm\\b|m/s"));
    const QRegularExpression us(QStringLiteral("°F|Btu/h|ft/min|gpm|cfm"));
    for (SelectionFrame* w : others) {
        EXPECT_TRUE(labels(w).contains(si))
            << w->objectName().toStdString() << ": " << labels(w).toStdString();
        EXPECT_FALSE(labels(w).contains(us))
            << w->objectName().toStdString() << ": " << labels(w).toStdString();
    }

    window = dx;
    line = D::I_LKR;
    dx->activateWindow();
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnit", 2));
    for (SelectionFrame* w : others) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(labels(w).contains(si)) << labels(w).toStdString();
        EXPECT_TRUE(labels(w).contains(QStringLiteral("°F"))) << labels(w).toStdString();
        // A search there shows its rows and panels in the same units.
        window = w;
        line = w->viewId();
        w->mnu_item_Berechnen_Click();
        ASSERT_TRUE(w->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        EXPECT_FALSE(labels(w).contains(si)) << labels(w).toStdString();
    }
    window = dx;
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnit", 1));
    for (SelectionFrame* w : others)
        EXPECT_FALSE(labels(w).contains(us))
            << w->objectName().toStdString() << ": " << labels(w).toStdString();
}

// The condenser under US units: the dimension box shows inches under "in", the sound preset's
// distance stands in feet (5 m as 16 ft), as in the dry-cooler window.
TEST_F(LineWindows, UnderUsUnitsTheCondensersDimensionsAndSoundDistanceStandInTheirLabelsUnits) {
    for (const bool switchedOpen : {true, false}) {
        SCOPED_TRACE(switchedOpen ? "switched in the open window" : "opened after the switch");
        ASSERT_NO_FATAL_FAILURE(open(D::I_VFL));
        condenserDuty();
        stripAs<MachineParamAlv>()->tf_Heissgas(0)->setText("70");
        auto* distance = window->findChild<QLineEdit*>("Txt_Abstd");
        ASSERT_NE(distance, nullptr);
        distance->setText("5");
        ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 2));
        if (!switchedOpen) reopen();
        window = dynamic_cast<SelectionFrame*>(controller->getView(D::I_VFL));
        distance = window->findChild<QLineEdit*>("Txt_Abstd");
        EXPECT_EQ(number(distance->text()), 16.0) << "5 m in ft";
        auto* unit = window->findChild<QLabel*>("Lbl4");
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text(), "ft");
        // The demo duty in US units (a strip opened anew has no stored duty).
        auto* s = stripAs<MachineParamAlv>();
        s->combo_kaeltemittel(0)->setCurrentIndex(s->combo_kaeltemittel(0)->findText("R404A"));
        s->tf_Lufteintritt(0)->setText("77");
        s->tf_Verdampf(0)->setText("104");
        s->tf_Heissgas(0)->setText("158");
        s->tf_QoKaelteleistung(0)->setText("204728");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        EXPECT_EQ(number(distance->text()), 16.0);
        auto* bilder = window->findChild<MachBilder*>();
        ASSERT_NE(bilder, nullptr);
        for (const char* name : {"lbl_mm", "Label1", "Label2"})
            EXPECT_EQ(bilder->findChild<QLabel*>(name)->text(), "in") << name;
        const double inches = window->currentRowValue("Height").toDouble();
        EXPECT_GT(inches, 10.0);
        EXPECT_LT(inches, 200.0) << "a height in inches, not in mm";
        EXPECT_EQ(bilder->findChild<QLabel*>("lbl_hoehedaten")->text(),
                  frimo::formatNumber(inches, controller->LoadUnitFormat(2),
                                      controller->Envirement().separators()));
        ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 1));
        EXPECT_EQ(number(distance->text()), 5.0);
        EXPECT_EQ(unit->text(), "m");
    }
}

// Under US units the window's entries reach the filter in SI units: a search finds what the
// same duty finds in SI.
// A search the checks refuse drops the result of the search before as typing drops it: neither
// the rows nor their data sheet entry stand beside the refusal. The refused values are set as a
// caller's start sets them, untyped (typing would have dropped the result already).
TEST_F(LineWindows, ASearchTheChecksRefuseDropsTheResultOfTheSearchBefore) {
    const struct {
        const char* name;
        int16_t view;
        std::function<void(QWidget*)> refused;
        int16_t message;
    } cases[] = {
        {"DX: evaporating above the air", D::I_LKR,
         [](QWidget* strip) { dynamic_cast<MachineParameters&>(*strip).tf_Verdampf()->setText("5"); },
         MachineParameters::I_MsgToUeberTL1},
        {"brine: 10 % glycol frozen at -30 °C", D::I_LKS,
         [](QWidget* strip) {
             auto* s = dynamic_cast<MachineParamLKS*>(strip);
             s->tf_konz()->setText("10");
             s->tf_Soleeintritt()->setText("-30");
             s->tf_Soleaustritt()->setText("-25");
         },
         MachineParamLKS::I_MsgErstarrung},
        {"pump: evaporating above the air", D::I_LKP,
         [](QWidget* strip) { dynamic_cast<MachineParamPlk&>(*strip).tf_verdampf()->setText("-20"); },
         MachineParamPlk::I_MsgToUeberTl1},
        {"dry cooler: air above the brine outlet", D::I_RKL,
         [](QWidget* strip) { dynamic_cast<MachineParamSrk&>(*strip).tf_lufteintritt()->setText("42"); },
         MachineParamSrk::I_MsgTl1UeberTs2},
        {"condenser: air above the condensing temperature", D::I_VFL,
         [](QWidget* strip) { dynamic_cast<MachineParamAlv&>(*strip).tf_Lufteintritt(0)->setText("45"); },
         MachineParamAlv::I_MsgLuftUeberTc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        ASSERT_NO_FATAL_FAILURE(search(1));
        QAction* dataSheet = window->menuAction(QStringLiteral("mnu_Datenblatt"));
        ASSERT_NE(dataSheet, nullptr);
        ASSERT_TRUE(dataSheet->isEnabled());
        c.refused(window->panel(0));
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << "set untyped, the values keep the result";
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
        const QString refusal = controller->LoadString(c.message);
        EXPECT_TRUE(std::any_of(boxes.boxes.begin(), boxes.boxes.end(),
                                [&](const auto& box) { return box.text.startsWith(refusal); }))
            << refusal.toStdString() << " not in: " << messages().join(" | ").toStdString();
        EXPECT_FALSE(window->DataGrid1()->isVisible());
        EXPECT_FALSE(dataSheet->isEnabled());
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
}

// In the profi selection of every line, a profi entry that is no number stops the search with the
// one message that names it: no series check, no search after it.
TEST_F(LineWindows, InTheProfiSelectionAProfiEntryThatIsNoNumberStopsTheSearch) {
    for (const int16_t view : {D::I_LKR, D::I_LKS, D::I_LKP, D::I_RKL, D::I_VFL}) {
        SCOPED_TRACE(view);
        ASSERT_NO_FATAL_FAILURE(open(view));
        demoDuty();
        // The profi selection takes one series.
        if (view == D::I_LKR || view == D::I_LKS)
            chooseSeries(*window, {"QX"}, {}, {"A", "B", "K", "L"}, true);
        if (view == D::I_LKP) chooseSeries(*window, {"QXI"}, {}, {"B", "K", "L"}, true);
        if (view == D::I_VFL) {
            auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdAlv")));
            ASSERT_NE(picker, nullptr);
            for (int k = 0; k < picker->buttonCount(); ++k) {
                const bool on = picker->codeAt(int16_t(2 * k)) == QLatin1String("CQV");
                picker->box(2 * k)->setVisible(on);
                picker->box(2 * k + 1)->setVisible(!on);
            }
        }
        window->mnu_4_Click();
        ASSERT_EQ(window->i_AuswahlId, D::I_PAuswahl) << messages().join(" | ").toStdString();
        auto* box = window->widget()->findChild<QCheckBox*>(QStringLiteral("Check_geraetluftstrommin"));
        auto* field = window->widget()->findChild<QLineEdit*>(QStringLiteral("tf_geraetluftstrommin"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(field, nullptr);
        box->setChecked(true);
        field->setText(QStringLiteral("x5"));
        boxes.boxes.clear();
        window->mnu_item_Berechnen_Click();
        ASSERT_EQ(boxes.boxes.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_TRUE(boxes.boxes[0].text.contains(box->text().remove(QLatin1Char('&')).trimmed()))
            << boxes.boxes[0].text.toStdString();
        EXPECT_FALSE(window->DataGrid1()->isVisible());
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
}

// A duty above every unit of the chosen series: the message names the largest capacity a unit
// of them gives at the duty's conditions and a split over several units, in the units the
// window shows (one piece of the rating pass serves all five lines). The largest capacity is
// found apart from the message. The air coolers: the same search with the capacity band open
// downwards shows every unit that reaches less, and the largest of them is the one the message
// names. The condenser's query takes the units by an air volume that the band bounds, so an open
// band finds other rows: there a duty puts the largest unit shown just inside the band's lower
// edge (upper edge open) until no larger unit comes. Just above the dry cooler's largest its
// larger units fail their brine pressure drop: the message names the largest all the same (it
// said only that no unit has the required features). The dry cooler's largest is read at the
// duty (324 kW, the largest unit that passes its brine checks about 241 kW).
// Far above the reach (3.5 times the largest) the same largest is named with a split over four
// units: the dry cooler's air-volume window held only larger units that fail their brine
// velocity, and the condenser's library refuses every unit at a duty that far above it (both
// named nothing).
TEST_F(LineWindows, ADutyNoUnitReachesNamesTheLargestCapacityOfTheSeriesAndASplit) {
    const struct {
        const char* name;
        int16_t view;
        const char* unitsEntry;
        bool byAirVolume;
        double dutyKw; // a duty just above the largest, kW; 0: searched for
    } lines[] = {{"DX", D::I_LKR, "mnuItemUnit", false, 0},
                 {"brine", D::I_LKS, "mnuItemUnits", false, 0},
                 {"pump", D::I_LKP, "mnuItemUnit", false, 0},
                 {"dry cooler", D::I_RKL, "mnuItemUnits", true, 324},
                 {"condenser", D::I_VFL, "mnuItemUnits", true, 0}};
    const QRegularExpression reach(QStringLiteral(
        R"(about ([-\d.,]+)\x{00A0}(\S+) under .* e\.g\. (\d+) units of ([-\d.,]+)\x{00A0}(\S+) each)"));
    for (const auto& l : lines)
        for (const int16_t system : {1, 2}) {
            SCOPED_TRACE(std::string(l.name) + (system == 1 ? ", SI" : ", US"));
            ASSERT_NO_FATAL_FAILURE(open(l.view, D::I_Sp_E));
            // The demo duty typed in SI, then converted with the strip as the user switches.
            demoDuty();
            if (system == 2) {
                ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 2));
            }
            const QString unit = controller->LoadUnit(QStringLiteral("#8#"));
            QLineEdit* duty = l.view == D::I_VFL ? stripAs<MachineParamAlv>()->tf_QoKaelteleistung(0)
                              : l.view == D::I_RKL
                                  ? stripAs<MachineParamSrk>()->tf_QoKaelteleistung()
                                  : window->panel(0)->findChild<QLineEdit*>("tf_QoKaelteleistung");
            ASSERT_NE(duty, nullptr);
            window->mnu_31_Click();
            controller->ViewDlgZu()->widget()->hide();
            ASSERT_NE(window->ctl_Leistung(), nullptr);
            const QString upperWas = window->ctl_Leistung()->getQOben();
            // The largest capacity the grid shows for a duty in a band of these edges (%).
            const auto largestShown = [&](double typed, const char* lower, const QString& upper) {
                window->ctl_Leistung()->letQUnten(QLatin1String(lower));
                window->ctl_Leistung()->letQOben(upper);
                duty->setText(QString::number(std::round(typed), 'f', 0));
                window->mnu_item_Berechnen_Click();
                double largest = -1;
                auto* model = qobject_cast<RecordSetModel*>(window->DataGrid1()->model());
                if (!window->DataGrid1()->isVisible() || model == nullptr) return largest;
                const RecordSet& rows = model->recordSet();
                for (int r = 0; r < model->rowCount(); ++r)
                    largest = std::max(
                        largest, rows.rowValue(model->rowIndex(r), rows.fieldIndex("Leistung")).toDouble());
                return largest;
            };
            const double demoDutyShown = number(duty->text());
            ASSERT_GT(demoDutyShown, 0) << duty->text().toStdString();
            double above = 0;
            double largest = -1;
            if (l.dutyKw > 0) {
                // The dry cooler's larger units fail their brine checks: the largest is read at
                // the duty itself, with the band open downwards.
                above = std::round(controller->LoadUnitVal(l.dutyKw, Cls_Units::kUnitCapacity).toDouble());
                largest = largestShown(above, "100", upperWas);
                ASSERT_GT(largest, 0) << messages().join(" | ").toStdString();
                ASSERT_LT(largest, 0.75 * above);
            } else if (!l.byAirVolume) {
                // Doubled from the demo duty until no unit reaches the lower edge of the band (25 %).
                for (double d = demoDutyShown; d < 1000 * demoDutyShown; d *= 2) {
                    above = std::round(d);
                    largest = largestShown(above, "100", upperWas);
                    ASSERT_GT(largest, 0) << above << ": " << messages().join(" | ").toStdString();
                    if (largest < 0.7 * above) break;
                }
                ASSERT_LT(largest, 0.7 * above);
            } else {
                largest = largestShown(demoDutyShown, "25", QStringLiteral("100"));
                ASSERT_GT(largest, 0) << messages().join(" | ").toStdString();
                for (int step = 0; step < 20; ++step) {
                    const double next = largestShown(largest / 0.76, "25", QStringLiteral("100"));
                    ASSERT_GT(next, 0) << messages().join(" | ").toStdString();
                    if (next <= largest) break;
                    largest = next;
                }
                // Just above it: the band's lower edge beyond the largest unit.
                above = std::round(largest / 0.72);
            }

            const double farAbove = std::round(3.5 * largest);
            for (const double asked : {above, farAbove}) {
                SCOPED_TRACE(asked);
                boxes.boxes.clear();
                EXPECT_LT(largestShown(asked, "25", upperWas), 0);
                ASSERT_FALSE(window->DataGrid1()->isVisible());
                const QString message = messages().join(" | ");
                // Where larger units would reach the duty but fail another check (the dry
                // cooler's brine pressure drop), no unit has the required features; the note
                // names the largest unit that passes them all.
                EXPECT_TRUE(
                    message.contains(controller->LoadString(Cls_Controler::I_MsgKeinGeraetLeistung)) ||
                    (l.byAirVolume &&
                     message.contains(controller->LoadString(Cls_Controler::I_MsgKeinGeraet))))
                    << message.toStdString();
                const QRegularExpressionMatch m = reach.match(message);
                ASSERT_TRUE(m.hasMatch()) << message.toStdString();
                EXPECT_NEAR(number(m.captured(1)), largest, 0.005 * largest) << message.toStdString();
                // Grouped as the window shows its total duty (it read "564638 Btu/h").
                const QString grouped =
                    frimo::groupedPattern(controller->LoadUnitFormat(Cls_Units::kUnitCapacity));
                const frimo::Separators seps = controller->Envirement().separators();
                EXPECT_EQ(m.captured(1), frimo::formatNumber(number(m.captured(1)), grouped, seps));
                EXPECT_EQ(m.captured(4), frimo::formatNumber(number(m.captured(4)), grouped, seps));
                EXPECT_EQ(m.captured(2), unit);
                const int units = int(std::ceil(asked / largest));
                EXPECT_EQ(m.captured(3).toInt(), units) << message.toStdString();
                EXPECT_NEAR(number(m.captured(4)), asked / units, 0.005 * asked / units);
                EXPECT_EQ(m.captured(5), unit);
            }
            if (system == 2) {
                ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 1));
            }
        }
}

// The fin-spacing picture beside the fin buttons fills the picker at the size its window gives
// it, undistorted: it was kept at the picker's made width, wider than its place, and the window
// showed a sliver of it.
TEST_F(LineWindows, TheFinSpacingPictureFillsItsPickerAsTheWindowPlacesIt) {
    for (const int16_t view : {D::I_LKR, D::I_LKS, D::I_LKP}) {
        SCOPED_TRACE(view);
        ASSERT_NO_FATAL_FAILURE(open(view, D::I_Sp_E));
        window->widget()->show();
        QCoreApplication::processEvents();
        auto* picker = window->widget()->findChild<MachVerdLam*>();
        ASSERT_NE(picker, nullptr);
        auto* picture = picker->findChild<QLabel*>(QStringLiteral("pic_hintergrund"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->geometry(), picker->rect());
        EXPECT_LE(picker->geometry().right(), picker->parentWidget()->width());
        const QPixmap shown = picture->pixmap();
        ASSERT_FALSE(shown.isNull());
        const double made = double(shown.width()) / shown.height();
        const double placed = double(picker->width()) / picker->height();
        EXPECT_NEAR(made, placed, 0.05 * placed)
            << shown.width() << "x" << shown.height() << " in " << picker->width() << "x" << picker->height();
    }
}

TEST_F(LineWindows, TheBrineWindowSearchesTheSameUnitsAfterASwitchToUs) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKS));
    ASSERT_NO_FATAL_FAILURE(search(1));
    const QString firstSI = window->currentRowValue("typ").toString();
    const double leistungSI = window->currentRowValue("Leistung").toDouble();

    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 2));
    EXPECT_FALSE(window->DataGrid1()->isVisible()) << "the result in the other units is dropped";
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_EQ(window->currentRowValue("typ").toString(), firstSI);
    EXPECT_NEAR(window->currentRowValue("Leistung").toDouble(), 3412.14 * leistungSI,
                0.001 * 3412.14 * leistungSI);
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 1));
}

// The brine velocity limit is 1.8 m/s on the brine, pump and dry-cooler lines. Under US units a
// grid that shows the velocity in ft/min is read back in m/s: a velocity just below the limit
// asks nothing (352 ft/min used to count as 352 m/s), one just above it asks, as under SI.
TEST_F(LineWindows, UnderUsUnitsTheVelocityLimitHoldsInMetresPerSecond) {
    const struct {
        int16_t view;
        const char* unitsEntry;
        std::function<bool(SelectionFrame*)> check;
    } lines[] = {
        {D::I_LKS, "mnuItemUnits",
         [](SelectionFrame* w) { return dynamic_cast<FormLKS&>(*w).CheckSoleGrenzen(); }},
        {D::I_LKP, "mnuItemUnit",
         [](SelectionFrame* w) { return dynamic_cast<FormPlk&>(*w).PruefeGeschwDruckverlust(); }},
        {D::I_RKL, "mnuItemUnits",
         [](SelectionFrame* w) { return dynamic_cast<FormSrk&>(*w).PruefeSoleGrenzen(); }},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.view);
        ASSERT_NO_FATAL_FAILURE(open(l.view));
        ASSERT_NO_FATAL_FAILURE(search(1));
        // The typed duty converted to US units, searched again.
        ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 2));
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        QStringList asked;
        window->frage = [&asked](const QString& question) {
            asked << question;
            return false;
        };
        controller->UserData().setDruckverlustMax(1000.0);
        RecordSet& rows = qobject_cast<RecordSetModel*>(window->DataGrid1()->model())->recordSet();
        const int wC = rows.fieldIndex("wC");
        QVector<int16_t> unitIds;
        window->getData()->getFldsUnitId(unitIds);
        const int16_t unit = unitIds.value(wC, -1);
        for (const auto& [metresPerSecond, asks] : {std::pair{1.79, false}, std::pair{1.81, true}}) {
            asked.clear();
            const double shown =
                unit > 0 ? controller->LoadUnitVal(metresPerSecond, unit).toDouble() : metresPerSecond;
            rows.setRowValue(window->currentRecord(), wC, shown);
            EXPECT_EQ(l.check(window), !asks) << metresPerSecond << " m/s shown as " << shown;
            EXPECT_EQ(asked.size(), asks ? 1 : 0) << asked.join(" | ").toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(chooseUnits(l.unitsEntry, 1));
    }
}

// The dry cooler's air pressure drop is shown in Pa in either unit system (the additional data
// label it so): under US units it used to be converted as a velocity, 197 times too large.
TEST_F(LineWindows, TheDryCoolersAirPressureDropStaysInPascalUnderUsUnits) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_RKL));
    ASSERT_NO_FATAL_FAILURE(search(1));
    const QString typ = window->currentRowValue("typ").toString();
    const double pascal = window->currentRowValue("DpL").toDouble();
    ASSERT_GT(pascal, 0);
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 2));
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    ASSERT_EQ(window->currentRowValue("typ").toString(), typ);
    EXPECT_NEAR(window->currentRowValue("DpL").toDouble(), pascal, 0.01 * pascal);
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 1));
}

// Additional data ----------------------------------------------------------------------------------------

// The window's additional-data panel shows the current row: row 3 once row 3 is chosen, row 1
// again when row 1 is (the brine window showed row 1, or a placeholder in every box).
TEST_F(LineWindows, TheAdditionalDataPanelFollowsTheCurrentRow) {
    const struct {
        const char* name;
        int16_t view;
    } cases[] = {{"brine", D::I_LKS}, {"pump", D::I_LKP}, {"dry cooler", D::I_RKL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        auto* zusatz = window->findChild<MachineZusatz*>();
        ASSERT_NE(zusatz, nullptr);
        // Hidden with the result, shown again by the next search's result.
        window->mnu_neuewerte_Click();
        EXPECT_FALSE(zusatz->isVisible());
        ASSERT_NO_FATAL_FAILURE(search(3));
        EXPECT_TRUE(zusatz->isVisible());
        const frimo::Separators seps = controller->Envirement().separators();
        const auto expected = [&](const char* field, int16_t unit) {
            return frimo::formatNumber(window->currentRowValue(QLatin1String(field)).toDouble(),
                                       controller->LoadUnitFormat(unit), seps);
        };
        const auto shown = [zusatz] {
            QStringList texts;
            for (int r = 0; r < 6; ++r)
                if (zusatz->valueBox(r)->isVisibleTo(zusatz)) texts << zusatz->valueBox(r)->text();
            return texts;
        };

        selectGridRow(0);
        const QStringList first = shown();
        EXPECT_EQ(zusatz->valueBox(0)->text(), expected("tL2", 1));

        selectGridRow(2);
        ASSERT_EQ(window->DataGrid1()->currentIndex().row(), 2);
        EXPECT_EQ(zusatz->valueBox(0)->text(), expected("tL2", 1));
        EXPECT_EQ(zusatz->valueBox(4)->text(), expected("wC", 9));
        EXPECT_EQ(zusatz->valueBox(5)->text(), expected("VC", 13));
        EXPECT_NE(shown(), first) << "rows 1 and 3 differ in their additional data";

        selectGridRow(0);
        EXPECT_EQ(shown(), first);
    }
}

// The options window's additional-data page, open beside the grid, follows the current row too.
// Each line of the additional-data page shows the row's value of the quantity its label names, in
// the brine and the pump windows alike (to the decimals it shows).
TEST_F(LineWindows, EachLineOfTheAdditionalDataPageShowsTheQuantityItNames) {
    // Page line by its label: air outlet temperature, humidity, enthalpies, water contents,
    // FG value, brine velocity, brine flow, flow regime (not a number), circuit length, air
    // speed, heat-transfer coefficients inside and outside, mean temperature difference, k
    // value, air pressure drop, surface ratio, Reynolds number.
    const char* const quantities[] = {"tL2", "Phi2", "HL1",   "HL2", "XL1", "XL2",    "FG",
                                      "wC",  "VC",   nullptr, "LRX", "wL",  "AlphaI", "AlphaS",
                                      "DTM", "K",    "DpL",   "AAI", "Re"};
    for (const int16_t view : {D::I_LKS, D::I_LKP}) {
        SCOPED_TRACE(view);
        ASSERT_NO_FATAL_FAILURE(open(view));
        ASSERT_NO_FATAL_FAILURE(search(1));
        selectGridRow(0);
        if (view == D::I_LKS)
            dynamic_cast<FormLKS*>(window)->mnuItemZusatzDaten_Click();
        else
            dynamic_cast<FormPlk*>(window)->mnuItemZusatzDaten_Click();
        auto* page = dynamic_cast<DlgZu_ZusatzDaten*>(controller->ViewDlgZu()->pageWidget(2));
        ASSERT_NE(page, nullptr);
        const frimo::Separators seps = controller->Envirement().separators();
        for (int line = 0; line < int(std::size(quantities)); ++line) {
            if (quantities[line] == nullptr) continue;
            const QString shown = page->field(line)->text();
            const std::optional<double> number = frimo::parseLocaleNumber(shown, seps);
            ASSERT_TRUE(number.has_value()) << quantities[line] << ": " << shown.toStdString();
            const qsizetype separator = shown.indexOf(seps.dec);
            const int decimals = separator < 0 ? 0 : int(shown.size() - separator - 1);
            const double expected = window->currentRowValue(QLatin1String(quantities[line])).toDouble();
            EXPECT_NEAR(*number, expected, 0.5 * std::pow(10.0, -decimals) + 1e-9)
                << quantities[line] << ": " << shown.toStdString();
        }
        controller->ViewDlgZu()->Hide();
    }
}

TEST_F(LineWindows, TheAdditionalDataPageFollowsTheCurrentRowWhileItIsOpen) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKS));
    ASSERT_NO_FATAL_FAILURE(search(3));
    selectGridRow(0);
    dynamic_cast<FormLKS*>(window)->mnuItemZusatzDaten_Click();
    auto* page = dynamic_cast<DlgZu_ZusatzDaten*>(controller->ViewDlgZu()->pageWidget(2));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    const QStringList first = {page->typeLabel()->text(), page->field(0)->text(), page->field(8)->text()};

    selectGridRow(2);
    const QString typ = window->currentRowValue("typ").toString();
    const QStringList followed = {page->typeLabel()->text(), page->field(0)->text(), page->field(8)->text()};
    // The page opened on row 3 shows the same.
    controller->ViewDlgZu()->Hide();
    dynamic_cast<FormLKS*>(window)->mnuItemZusatzDaten_Click();
    const QStringList opened = {page->typeLabel()->text(), page->field(0)->text(), page->field(8)->text()};
    EXPECT_EQ(followed, opened);
    EXPECT_NE(followed, first);
    EXPECT_TRUE(page->typeLabel()->text().contains(typ)) << page->typeLabel()->text().toStdString();
}

// The dry cooler keeps its brine and air velocities in m/s in the grid (its data sheet reads them
// so); under US units its panel and its additional-data page show them in ft/min under their
// ft/min labels, as the brine and pump windows do.
TEST_F(LineWindows, UnderUsUnitsTheDryCoolersAdditionalDataShowItsVelocitiesInFeetPerMinute) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_RKL));
    ASSERT_NO_FATAL_FAILURE(search(3));
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 2));
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    selectGridRow(2);
    const double wC = window->currentRowValue("wC").toDouble();
    const double wL = window->currentRowValue("wL").toDouble();
    ASSERT_GT(wC, 0.1);
    ASSERT_LT(wC, 3.0) << "the grid keeps m/s";
    ASSERT_GT(wL, 0.5);
    const frimo::Separators seps = controller->Envirement().separators();
    const auto feetPerMinute = [&](double metresPerSecond) {
        return frimo::formatNumber(metresPerSecond / 0.3048 * 60, controller->LoadUnitFormat(9), seps);
    };
    auto* zusatz = window->findChild<MachineZusatz*>();
    ASSERT_NE(zusatz, nullptr);
    EXPECT_EQ(zusatz->valueBox(4)->text(), feetPerMinute(wC));

    dynamic_cast<FormSrk*>(window)->mnuItemZusatzDaten_Click();
    auto* page = dynamic_cast<DlgZu_ZusatzDaten*>(controller->ViewDlgZu()->pageWidget(2));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->field(7)->text(), feetPerMinute(wC));
    EXPECT_EQ(page->field(11)->text(), feetPerMinute(wL));
    controller->ViewDlgZu()->Hide();
    ASSERT_NO_FATAL_FAILURE(chooseUnits("mnuItemUnits", 1));
}

// The brine and pump windows keep the air velocity in the unit system's unit: after a switch to US
// units the same row shows it in ft/min.
TEST_F(LineWindows, UnderUsUnitsTheBrineAndPumpRowsGiveTheAirVelocityInFeetPerMinute) {
    const struct {
        int16_t view;
        const char* unitsEntry;
    } lines[] = {{D::I_LKS, "mnuItemUnits"}, {D::I_LKP, "mnuItemUnit"}};
    for (const auto& [view, unitsEntry] : lines) {
        SCOPED_TRACE(view);
        ASSERT_NO_FATAL_FAILURE(open(view));
        ASSERT_NO_FATAL_FAILURE(search(3));
        selectGridRow(2);
        const QVariant typ = window->currentRowValue("typ");
        const double metresPerSecond = window->currentRowValue("wL").toDouble();
        ASSERT_GT(metresPerSecond, 0.5);
        ASSERT_NO_FATAL_FAILURE(chooseUnits(unitsEntry, 2));
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        selectGridRow(2);
        ASSERT_EQ(window->currentRowValue("typ"), typ);
        EXPECT_NEAR(window->currentRowValue("wL").toDouble(), metresPerSecond / 0.3048 * 60,
                    0.01 * metresPerSecond * 197);
        ASSERT_NO_FATAL_FAILURE(chooseUnits(unitsEntry, 1));
    }
}

// A circuit count typed for a row that exceeds the unit's tubes has no rating: the user is told
// why, and the row keeps its values. The dry cooler refused it without a reason; the brine and
// pump coolers rated a coil that cannot be piped.
TEST_F(LineWindows, ACircuitCountAboveTheTubesIsNamedAndTheRowKept) {
    const struct {
        const char* name;
        int16_t view;
        bool packsCount; // the air coolers count the tubes of every coil block
    } cases[] = {{"brine", D::I_LKS, true}, {"pump", D::I_LKP, true}, {"dry cooler", D::I_RKL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.view));
        ASSERT_NO_FATAL_FAILURE(search(1));
        const QVariant typ = window->currentRowValue("typ");
        const QVariant x = window->currentRowValue("X");
        const double leistung = window->currentRowValue("Leistung").toDouble();
        ASSERT_GT(leistung, 0);
        const int tubes = window->currentRowValue("RR").toInt() * window->currentRowValue("RL").toInt() *
                          (c.packsCount ? window->currentRowValue("Pakete").toInt() : 1);
        ASSERT_GT(tubes, 0);
        boxes.boxes.clear();
        window->Xcalc(static_cast<int16_t>(tubes + 1));
        const QString reason = controller->LoadString(3852);
        EXPECT_TRUE(std::any_of(boxes.boxes.begin(), boxes.boxes.end(), [&](const auto& box) {
            return box.text.startsWith(reason);
        })) << messages().join(" | ").toStdString();
        EXPECT_EQ(window->currentRowValue("typ"), typ);
        EXPECT_EQ(window->currentRowValue("X"), x);
        EXPECT_EQ(window->currentRowValue("Leistung").toDouble(), leistung);
    }
}

// Look-alike rows ------------------------------------------------------------------------------------------

// Rows of one unit that differ only in their circuit variant (not a column of the grid) name it
// in their tooltip, so that two rows that look alike can be told apart.
TEST_F(LineWindows, LookAlikeBrineRowsNameTheirCircuitVariantInTheTooltip) {
    ASSERT_NO_FATAL_FAILURE(open(D::I_LKS));
    ASSERT_NO_FATAL_FAILURE(search(2));
    QTableView* grid = window->DataGrid1();
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    const RecordSet& rows = model->recordSet();
    const auto field = [&](int gridRow, const char* name) {
        return rows.rowValue(model->rowIndex(gridRow), rows.fieldIndex(QLatin1String(name)));
    };
    // What the pointer over a row shows.
    const auto tooltipOver = [&](int gridRow) {
        grid->scrollTo(model->index(gridRow, 0));
        const QRect cell = grid->visualRect(model->index(gridRow, 0));
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QToolTip::hideText();
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    int lookAlike = 0;
    for (int a = 0; a < model->rowCount(); ++a) {
        const QString variant = field(a, "SK_Var").toString();
        ASSERT_FALSE(variant.isEmpty());
        const QString tip = tooltipOver(a);
        EXPECT_EQ(tip, controller->LoadString(SelectionFrame::I_TextStrangvariante).arg(variant));
        for (int b = a + 1; b < model->rowCount(); ++b) {
            const bool alike = field(a, "typ") == field(b, "typ") && field(a, "X") == field(b, "X") &&
                               qRound(field(a, "Leistung").toDouble() * 100) ==
                                   qRound(field(b, "Leistung").toDouble() * 100);
            if (!alike || field(b, "SK_Var") == variant) continue;
            ++lookAlike;
            EXPECT_NE(tooltipOver(b), tip) << field(a, "typ").toString().toStdString();
        }
    }
    EXPECT_GT(lookAlike, 0) << "the demo search shows rows that differ only in their circuit variant";
}

// Captions ---------------------------------------------------------------------------------------------

// Every line's window is captioned by the maker, the line's name in the user's language and the
// catalogue's year, read whole.
TEST_F(LineWindows, EveryLinesWindowCaptionNamesMakerLineAndYearInTheUsersLanguage) {
    const struct {
        int16_t view;
        int lineName;
    } lines[] = {{D::I_LKR, 2113}, {D::I_LKS, 2114}, {D::I_LKP, 2115}, {D::I_RKL, 2119}, {D::I_VFL, 2118}};
    for (const int16_t language : {D::I_Sp_D, D::I_Sp_F}) {
        for (const auto& line : lines) {
            SCOPED_TRACE(::testing::Message() << "view " << line.view << " language " << language);
            ASSERT_NO_FATAL_FAILURE(open(line.view, language));
            ASSERT_FALSE(g_SystemJahr.isEmpty());
            const auto name = StringTable::instance().text(line.lineName, language);
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(window->windowTitle(),
                      QStringLiteral("Velgo - ") + *name + QLatin1Char(' ') + g_SystemJahr);
        }
    }
}

// Menus ------------------------------------------------------------------------------------------------

// After the language load every menu title and entry of the five windows (menu bar, its menus,
// the grid's row menu) reads a text of the table in the user's language: a design caption the
// load does not replace would show German in every language.
TEST_F(LineWindows, EveryMenuEntryReadsATextOfTheTableInTheUsersLanguage) {
    const StringTable& table = StringTable::instance();
    const int16_t views[] = {D::I_LKR, D::I_LKS, D::I_LKP, D::I_RKL, D::I_VFL};
    for (const int16_t language : {D::I_Sp_E, D::I_Sp_F, D::I_Sp_R, D::I_Sp_S}) {
        QSet<QString> texts;
        for (int id : table.germanIds())
            texts.insert(table.text(id, language).value_or(QString()).trimmed());
        for (const int16_t view : views) {
            ASSERT_NO_FATAL_FAILURE(open(view, language));
            int entries = 0;
            for (const QMenu* menu : window->findChildren<QMenu*>()) {
                QList<QAction*> actions = menu->actions();
                // Two entries of one menu never read alike: each has a caption of its own.
                QHash<QString, QString> entryOfText;
                for (const QAction* action : std::as_const(actions)) {
                    const QString text = action->text().remove(QLatin1Char('&')).trimmed();
                    if (action->isSeparator() || !action->isVisible() || text.isEmpty()) continue;
                    EXPECT_FALSE(entryOfText.contains(text))
                        << "view " << view << " language " << language << ": \"" << text.toStdString()
                        << "\" for " << entryOfText.value(text).toStdString() << " and "
                        << action->objectName().toStdString();
                    entryOfText.insert(text, action->objectName());
                }
                actions << menu->menuAction();
                for (const QAction* action : actions) {
                    const QString text = action->text().remove(QLatin1Char('&')).trimmed();
                    if (action->isSeparator() || !action->isVisible() || text.isEmpty()) continue;
                    ++entries;
                    EXPECT_TRUE(texts.contains(text))
                        << "view " << view << " language " << language << ": \"" << text.toStdString()
                        << "\" (" << action->objectName().toStdString() << ")";
                }
            }
            EXPECT_GT(entries, 20) << view;
        }
    }
}

} // namespace
