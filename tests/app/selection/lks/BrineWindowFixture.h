#pragma once
// The brine window as the program opens it: a controller started on the demo catalogue of the
// build's program folder (a fresh project database in a temporary data folder), the real
// rating libraries, the option pages and the building blocks; German texts, comma locale.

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
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/velgodx/VelgoDX.h"
#include "rating/RatingContext.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class BrineWindow : public ::testing::Test {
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
        frimo::components().ratingEngine = [anchor] { return std::make_unique<Cls_Calculator>(nullptr, anchor); };
        frimo::components().brineDataCalculator = [anchor] { return std::make_unique<Cls_CalcBrineData>(anchor); };
        MachineParamLKS::setLibraryAnchor(anchor);
        frimo::registerOptionPages();
        frimo::registerLksComponents();
        FormLKS::registerComponents();
    }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
        open(D::I_Sp_D);
    }

    void open(int16_t language, bool caller = false, const QString& sepDec = ",", const QString& sepThou = ".") {
        controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = language;
        ASSERT_TRUE(controller->init());
        controller->i_spracheflag = language;
        controller->s_SepDec = sepDec;
        controller->s_SepThou = sepThou;
        controller->IsTaviAufrufer = caller;
        // A caller's start that names the line: the caller's values, no stored ones.
        if (caller) controller->Auswahlkriterien.setIsErsterAuftruf(false);
        controller->ShowView(D::I_LKS);
        window = dynamic_cast<FormLKS*>(controller->getView(D::I_LKS));
        ASSERT_NE(window, nullptr);
        strip = window->machineParamLKS();
        ASSERT_NE(strip, nullptr);
        window->frage = [this](const QString& question) {
            questions << question;
            return answer;
        };
    }

    void TearDown() override { close(); }

    void close() {
        MachineParamLKS::setTrialFunction({});
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
        strip = nullptr;
    }

    /// A brine duty as typed: the brine by name, concentration, TL1, humidity, TS1, TS2, Qo.
    void duty(const QString& brine, const QString& konz, const QString& tl1, const QString& phi, const QString& ts1,
              const QString& ts2, const QString& qo) {
        if (!brine.isEmpty()) {
            const int index = strip->combo_sole()->findText(brine);
            ASSERT_GE(index, 0) << brine.toStdString();
            strip->combo_sole()->setCurrentIndex(index);
        }
        if (!konz.isEmpty()) strip->tf_konz()->setText(konz);
        strip->tf_lufteintritt()->setText(tl1);
        strip->tf_Feuchte()->setText(phi);
        strip->tf_Soleeintritt()->setText(ts1);
        strip->tf_Soleaustritt()->setText(ts2);
        strip->tf_QoKaelteleistung()->setText(qo);
    }

    /// A duty the demo catalogue meets: the preselected brine at its lowest concentration.
    void demoDuty() { duty(QString(), QString(), "2", "85", "-8", "-5", "5"); }

    /// Series of both series pickers and fin classes exactly as given.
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

    QString text(int16_t id) const { return controller->LoadString(id); }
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
    FormLKS* window = nullptr;
    MachineParamLKS* strip = nullptr;
    QStringList questions;
    bool answer = true;
};
