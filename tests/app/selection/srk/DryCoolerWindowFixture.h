#pragma once
// The dry-cooler window as the program opens it: a controller started on the demo catalogue of
// the build's program folder (a fresh project database in a temporary data folder), the real
// rating libraries, the option pages and the building blocks; German texts, comma locale; a
// recording accessories dialog in place of the real one.

#include "MessageBoxRecorder.h"

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/VariantsDialog.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "projects/Cls_ProjectPos.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkComponents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

/// The accessories dialog of condensers and dry coolers, recording what the window asks of it.
class RecordingDialogLv : public VariantsDialog {
public:
    static inline RecordingDialogLv* last = nullptr;
    RecordingDialogLv() { last = this; }
    ~RecordingDialogLv() override {
        if (last == this) last = nullptr;
    }
    QWidget* widget() override { return &m_widget; }
    void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>& pos) override { selection = pos; }
    void unloadDialog() override {}
    bool showUnitLv(const UnitRequestLv& request) override {
        requests.push_back(request);
        return fills;
    }
    void btn_Geraete_Datenblatt_Click() override { calls << "Geraete"; }
    void btn_Angebots_Datenblatt_Click() override { calls << "Angebot"; }
    void Project_Uebernehmen() override { calls << "Projekt"; }

    QWidget m_widget;
    std::shared_ptr<Cls_ProjectPos> selection;
    std::vector<UnitRequestLv> requests;
    QStringList calls;
    bool fills = true;
};

class DryCoolerWindow : public ::testing::Test {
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
        frimo::components().variantsDialogLv = [] { return std::make_unique<RecordingDialogLv>(); };
        MachineParamSrk::setLibraryAnchor(anchor);
        frimo::registerOptionPages();
        frimo::registerSrkComponents();
        FormSrk::registerComponents();
    }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
        open(D::I_Sp_D);
    }

    void open(int16_t language, bool caller = false) {
        controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = language;
        ASSERT_TRUE(controller->init());
        controller->i_spracheflag = language;
        controller->s_SepDec = ",";
        controller->s_SepThou = ".";
        controller->IsTaviAufrufer = caller;
        if (caller) controller->Auswahlkriterien.setIsErsterAuftruf(false);
        controller->ShowView(D::I_RKL);
        window = dynamic_cast<FormSrk*>(controller->getView(D::I_RKL));
        ASSERT_NE(window, nullptr);
        strip = window->machineParamSrk();
        ASSERT_NE(strip, nullptr);
        window->frage = [this](const QString& question) {
            questions << question;
            return answer;
        };
    }

    void TearDown() override { close(); }

    void close() {
        MachineParamSrk::setTrialFunction({});
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
        controller.reset();
        window = nullptr;
        strip = nullptr;
    }

    /// A duty as typed: the brine by name (empty: as it stands), concentration, TL1, TS1, TS2, QR.
    void duty(const QString& brine, const QString& konz, const QString& tl1, const QString& ts1, const QString& ts2,
              const QString& q) {
        if (!brine.isEmpty()) {
            const int index = strip->combo_sole()->findText(brine);
            ASSERT_GE(index, 0) << brine.toStdString();
            strip->combo_sole()->setCurrentIndex(index);
        }
        if (!konz.isEmpty()) strip->tf_konz()->setText(konz);
        strip->tf_lufteintritt()->setText(tl1);
        strip->tf_Soleeintritt()->setText(ts1);
        strip->tf_Soleaustritt()->setText(ts2);
        strip->tf_QoKaelteleistung()->setText(q);
    }

    /// A duty the demo catalogue meets: 60 kW of ethylene glycol 34 % from 45 to 40 °C, air 30 °C.
    void demoDuty() { duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "30", "45", "40", "60"); }

    /// The dry-cooler series exactly as given.
    void series(const QStringList& codes) {
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdSrk")));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on = codes.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
    }

    RecordSetModel* gridModel() const { return qobject_cast<RecordSetModel*>(window->DataGrid1()->model()); }
    QVariant shownValue(int gridRow, const char* field) const {
        RecordSetModel* model = gridModel();
        const RecordSet& rows = model->recordSet();
        return rows.rowValue(model->rowIndex(gridRow), rows.fieldIndex(QLatin1String(field)));
    }
    int shownRows() const { return gridModel() != nullptr ? gridModel()->rowCount() : 0; }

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
    FormSrk* window = nullptr;
    MachineParamSrk* strip = nullptr;
    QStringList questions;
    bool answer = true;
};
