#pragma once
// The five lines' selection windows opened through the controller with the real rating
// libraries, each with a demo duty that finds units on the demo catalogue; the unit fields of
// the strip and the unit-system choice as the user makes it.

#include "ControllerStart.h"
#include "FiveLinesSetup.h"
#include "MessageBoxRecorder.h"
#include "SeriesChoice.h"
#include "core/Cls_Configurator.h"
#include "core/Components.h"
#include "core/InputPanel.h"
#include "core/OptionWindow.h"
#include "core/WindowSizeMemory.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "core/model/ProgramPaths.h"
#include "core/model/uctr_Units.h"
#include "options/OptionPages.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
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
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using D = Cls_Definitions;

class LineWindowsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerFiveLinesWithRealLibraries(); }
    static void TearDownTestSuite() { frimo::components() = frimo::Components{}; }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
    }
    void TearDown() override { close(); }

    /// A controller in `language`, and the window of `view`.
    void open(int16_t view, int16_t language = D::I_Sp_D) {
        close();
        ASSERT_NO_FATAL_FAILURE(startController(controller, language));
        controller->ShowView(view);
        window = dynamic_cast<SelectionFrame*>(controller->getView(view));
        ASSERT_NE(window, nullptr);
        window->frage = [](const QString&) { return true; };
        line = view;
    }
    void close() {
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
    }
    /// Closed and opened again in the same session: the strip is built anew from the stored values.
    void reopen() {
        controller->finalizeView(line);
        controller->ShowView(line);
    }

    InputPanel* strip() const { return dynamic_cast<InputPanel*>(window->panel(0)); }
    template <class Strip> Strip* stripAs() const { return dynamic_cast<Strip*>(window->panel(0)); }
    QList<QLineEdit*> unitBoxes(QList<int16_t>* unitIds = nullptr) const {
        QList<QLineEdit*> boxes;
        QList<int16_t> ids;
        strip()->getCollUnitTfVal(boxes, ids);
        if (unitIds != nullptr) *unitIds = ids;
        return boxes;
    }
    QStringList unitTexts() const {
        QStringList texts;
        for (const QLineEdit* box : unitBoxes())
            texts << box->text();
        return texts;
    }
    /// The unit fields' numbers (a field restored from a whole stored number ends in the
    /// separator until it is formatted).
    QList<double> unitNumbers() const {
        QList<double> numbers;
        for (const QString& text : unitTexts())
            numbers << number(text);
        return numbers;
    }
    double number(const QString& text) const {
        return frimo::parseLocaleNumber(text, controller->Envirement().separators()).value_or(-1e9);
    }

    /// The unit system chosen as the user does: the window's menu entry, the option, OK.
    void chooseUnits(const char* unitsEntry, int16_t system) {
        QAction* entry = window->menuAction(QLatin1String(unitsEntry));
        ASSERT_NE(entry, nullptr) << unitsEntry;
        entry->trigger();
        OptionWindow* options = controller->ViewDlgZu();
        ASSERT_NE(options, nullptr);
        auto* chooser = options->widget()->findChild<uctr_Units*>();
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->isVisible());
        chooser->findChild<QAbstractButton*>(system == 2 ? "opt_UsUnit" : "opt_SiUnit")->click();
        chooser->findChild<QAbstractButton*>("btn_OK")->click();
        ASSERT_EQ(controller->Envirement().getUnitSystemID(), system);
    }

    // Searches on the demo catalogue ----------------------------------------------------------------

    void brineDuty() {
        auto* s = stripAs<MachineParamLKS>();
        chooseSeries(*window, {"QX"}, {"QZ"}, {"A", "B", "K", "L"}, true);
        s->combo_sole()->setCurrentIndex(s->combo_sole()->findData("Ethylenglykol/Wasser"));
        s->tf_konz()->setText("34");
        s->tf_lufteintritt()->setText("2");
        s->tf_Feuchte()->setText("85");
        s->tf_Soleeintritt()->setText("-8");
        s->tf_Soleaustritt()->setText("-4");
        s->tf_QoKaelteleistung()->setText("4");
    }
    void pumpDuty() {
        auto* s = stripAs<MachineParamPlk>();
        chooseSeries(*window, {"QXI", "WJ"}, {}, {"B", "K", "L"}, true);
        s->combo_kaeltemittel()->setCurrentIndex(s->combo_kaeltemittel()->findText("R717"));
        s->tf_lufteintritt()->setText("-25");
        s->tf_Feuchte()->setText("85");
        s->tf_verdampf()->setText("-32");
        s->tf_umwaeltz()->setText("4");
        s->tf_QoKaelteleistung()->setText("20");
    }
    void dryCoolerDuty() {
        auto* s = stripAs<MachineParamSrk>();
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdSrk")));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on = picker->codeAt(int16_t(2 * k)).compare("GQV", Qt::CaseInsensitive) == 0;
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
        s->combo_sole()->setCurrentIndex(s->combo_sole()->findData("Ethylenglykol/Wasser"));
        s->tf_konz()->setText("34");
        s->tf_lufteintritt()->setText("30");
        s->tf_Soleeintritt()->setText("45");
        s->tf_Soleaustritt()->setText("40");
        s->tf_QoKaelteleistung()->setText("80");
    }
    void condenserDuty() {
        auto* s = stripAs<MachineParamAlv>();
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdAlv")));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const QString code = picker->codeAt(int16_t(2 * k));
            const bool on = code.compare("CQV", Qt::CaseInsensitive) == 0 ||
                            code.compare("CQH", Qt::CaseInsensitive) == 0;
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
        QComboBox* combo = s->combo_kaeltemittel(0);
        combo->setCurrentIndex(combo->findText("R404A"));
        s->tf_Lufteintritt(0)->setText("25");
        s->tf_Verdampf(0)->setText("40");
        s->HeissgasAutomatik(0, false);
        s->tf_QoKaelteleistung(0)->setText("60");
    }
    void dxDuty() {
        auto* s = stripAs<MachineParameters>();
        s->opt_dt1()->setChecked(true);
        s->tf_Lufteintritt()->setText("2");
        s->tf_Verdampf()->setText("-6");
        s->tf_QoKaelteleistung()->setText("5");
    }
    /// The demo duty of the open window's line.
    void demoDuty() {
        if (line == D::I_LKR) dxDuty();
        if (line == D::I_LKS) brineDuty();
        if (line == D::I_LKP) pumpDuty();
        if (line == D::I_RKL) dryCoolerDuty();
        if (line == D::I_VFL) condenserDuty();
    }
    /// The line's demo duty searched; the grid shows at least `rows` rows.
    void search(int rows) {
        demoDuty();
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
        ASSERT_GE(window->DataGrid1()->model()->rowCount(), rows);
    }
    void selectGridRow(int gridRow) {
        QTableView* grid = window->DataGrid1();
        grid->setCurrentIndex(grid->model()->index(gridRow, 0));
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    SelectionFrame* window = nullptr;
    int16_t line = 0;
};
