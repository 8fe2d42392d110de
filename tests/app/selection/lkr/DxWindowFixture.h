#pragma once
// The DX window as the program opens it: a controller started on the demo catalogue of the
// build's program folder (a fresh project database in a temporary data folder), the real
// rating libraries, the option pages and the building blocks; German texts, comma locale.

#include "ControllerStart.h"
#include "MessageBoxRecorder.h"
#include "SeriesChoice.h"

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/WindowSizeMemory.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/MachVerdLam.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachVerdZyr.h"
#include "selection/PictureBox.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class DxWindow : public ::testing::Test {
protected:
    static QString binDir() {
        return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
    }

    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                        [](Cls_Controler& c, int16_t id) { return c.getView(id); });
        // The libraries lie in the program folder, not beside the test.
        const void* anchor = reinterpret_cast<const void*>(&DXQRK);
        frimo::components().ratingEngine = [anchor] {
            return std::make_unique<Cls_Calculator>(nullptr, anchor);
        };
        MachineParameters::setLibraryAnchor(anchor);
        frimo::registerOptionPages();
        frimo::registerLkrComponents();
        FormLKR::registerComponents();
    }

    void SetUp() override {
        forgetWindowSizes();
        open(Cls_Definitions::I_Sp_D);
    }

    /// Every test starts with the window at its table size: sizes a test left are dropped.
    static void forgetWindowSizes() {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
    }

    void open(int16_t language) {
        ASSERT_NO_FATAL_FAILURE(startController(controller, language));
        controller->ShowView(Cls_Definitions::I_LKR);
        window = dynamic_cast<FormLKR*>(controller->getView(Cls_Definitions::I_LKR));
        ASSERT_NE(window, nullptr);
        strip = window->machineParameters();
        ASSERT_NE(strip, nullptr);
    }

    void TearDown() override { close(); }

    void close() {
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
        strip = nullptr;
    }

    /// Chooses a refrigerant by its name as the user does.
    void chooseRefrigerant(const QString& name) {
        const int index = strip->combo_kaeltemittel()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        strip->combo_kaeltemittel()->setCurrentIndex(index);
    }

    /// A DX duty: the calculation type by its button, then the fields as typed.
    void duty(bool dt1, const QString& air, const QString& to, const QString& qo) {
        (dt1 ? strip->opt_dt1() : strip->opt_td())->setChecked(true);
        (dt1 ? strip->tf_Lufteintritt() : strip->tf_Traum())->setText(air);
        strip->tf_Verdampf()->setText(to);
        strip->tf_QoKaelteleistung()->setText(qo);
    }

    /// Series of both series pickers and fin classes exactly as given.
    void series(const QStringList& perlane, const QStringList& zyr, const QStringList& fins) {
        chooseSeries(*window, perlane, zyr, fins);
    }

    QString text(int16_t id) const { return controller->LoadString(id); }
    /// True when a message box began with the text of that id.
    bool shown(int16_t id) const {
        for (const auto& box : boxes.boxes)
            if (box.text.startsWith(text(id))) return true;
        return false;
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    FormLKR* window = nullptr;
    MachineParameters* strip = nullptr;
};
