#pragma once
// The pump-circulation window as the program opens it: a controller started on the demo
// catalogue of the build's program folder (a fresh project database in a temporary data
// folder), the real rating libraries, the option pages and the building blocks; German texts,
// comma locale.

#include "MessageBoxRecorder.h"
#include "SeriesChoice.h"

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkComponents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class PumpWindow : public ::testing::Test {
protected:
    using D = Cls_Definitions;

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
        MachineParamPlk::setLibraryAnchor(anchor);
        frimo::registerOptionPages();
        frimo::registerPlkComponents();
        FormPlk::registerComponents();
    }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
        open(D::I_Sp_D);
    }

    /// `beforeShow` runs on the started controller before the window is shown (stored rows,
    /// caller values).
    void open(int16_t language, bool caller = false,
              const std::function<void(Cls_Controler&)>& beforeShow = {}) {
        controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = language;
        ASSERT_TRUE(controller->init());
        controller->i_spracheflag = language;
        controller->s_SepDec = ",";
        controller->s_SepThou = ".";
        controller->IsTaviAufrufer = caller;
        if (caller) controller->Auswahlkriterien.setIsErsterAuftruf(false);
        if (beforeShow) beforeShow(*controller);
        controller->ShowView(D::I_LKP);
        window = dynamic_cast<FormPlk*>(controller->getView(D::I_LKP));
        ASSERT_NE(window, nullptr);
        strip = window->machineParamPlk();
        ASSERT_NE(strip, nullptr);
        window->frage = [this](const QString& question) {
            questions << question;
            return answer;
        };
    }

    void TearDown() override { close(); }

    void close() {
        MachineParamPlk::setTrialFunction({});
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
        strip = nullptr;
    }

    /// A duty as typed: the refrigerant by name (empty: as it stands), TL1, humidity, to, n, Qo.
    void duty(const QString& refrigerant, const QString& tl1, const QString& phi, const QString& to,
              const QString& n, const QString& qo) {
        if (!refrigerant.isEmpty()) {
            const int index = strip->combo_kaeltemittel()->findText(refrigerant);
            ASSERT_GE(index, 0) << refrigerant.toStdString();
            strip->combo_kaeltemittel()->setCurrentIndex(index);
        }
        strip->tf_lufteintritt()->setText(tl1);
        strip->tf_Feuchte()->setText(phi);
        strip->tf_verdampf()->setText(to);
        strip->tf_umwaeltz()->setText(n);
        strip->tf_QoKaelteleistung()->setText(qo);
    }

    /// The ammonia duty the demo catalogue meets with QXI and WJ units.
    void demoDuty() {
        series({"QXI", "WJ"}, {}, {"B", "K", "L"});
        duty("R717", "-25", "85", "-32", "4", "20");
    }

    void series(const QStringList& perlane, const QStringList& zyr, const QStringList& fins) {
        chooseSeries(*window, perlane, zyr, fins);
    }

    RecordSetModel* gridModel() const { return qobject_cast<RecordSetModel*>(window->DataGrid1()->model()); }
    /// A field of the grid's row shown at position `gridRow`.
    QVariant shownValue(int gridRow, const char* field) const {
        RecordSetModel* model = gridModel();
        const RecordSet& rows = model->recordSet();
        return rows.rowValue(model->rowIndex(gridRow), rows.fieldIndex(QLatin1String(field)));
    }
    int shownRows() const { return gridModel() != nullptr ? gridModel()->rowCount() : 0; }

    QString text(int16_t id) const { return controller->LoadString(id); }
    bool shown(int16_t id) const {
        for (const auto& box : boxes.boxes)
            if (box.text.contains(text(id))) return true;
        return false;
    }
    QString messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts.join(QStringLiteral(" | "));
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Controler> controller;
    FormPlk* window = nullptr;
    MachineParamPlk* strip = nullptr;
    QStringList questions;
    bool answer = true;
};
