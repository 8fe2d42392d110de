// One whole DX search as the user starts it in the DX window: input checks, the panels into the
// user filter, the query, the rating of every candidate, the price sort and the grid; and one OK
// of the type preselection, which runs that search for one designation. On the demo catalogue and
// on the ten times larger one.
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "options/DlgZu_Typauswahl.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

/// Every series and fin class on: the widest search of the window.
void allSeries(FormLKR& window) {
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr", "MachVerdLam"}) {
        auto* picker = dynamic_cast<SeriesPicker*>(window.buttonPicker(QLatin1String(name)));
        if (picker == nullptr) continue;
        for (int k = 0; k < picker->buttonCount(); ++k) {
            picker->box(2 * k)->setVisible(true);
            picker->box(2 * k + 1)->setVisible(false);
        }
    }
}

/// The DX window as the program opens it, on a program folder holding the given catalogue, with
/// settings and project data in a temporary folder. `error` is set when it cannot be made.
struct DxProgram {
    explicit DxProgram(const char* catalogue) {
        const QString source = QStringLiteral(FRIMO_BUILD_DIR) + QString::fromLatin1(catalogue);
        if (!QFileInfo::exists(source)) {
            error = "catalogue missing: build the target velgo_catalogue_x10";
            return;
        }
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        const QString program = dir.filePath("bin");
        QDir().mkpath(program);
        QFile::link(source, QDir(program).filePath("Velgo.sqlite"));
        QFile::copy(QStringLiteral(FRIMO_BIN_DIR "/project_schema.sql"),
                    QDir(program).filePath("project_schema.sql"));
        frimo::setProgramFolder(program);
        controller = std::make_unique<Cls_Controler>();
        controller->i_spracheflag = Cls_Definitions::I_Sp_D;
        if (!controller->init()) {
            error = "the controller cannot start";
            return;
        }
        controller->s_SepDec = QStringLiteral(",");
        controller->s_SepThou = QStringLiteral(".");
        controller->ShowView(Cls_Definitions::I_LKR);
        window = dynamic_cast<FormLKR*>(controller->getView(Cls_Definitions::I_LKR));
        strip = window != nullptr ? window->machineParameters() : nullptr;
        if (strip == nullptr) {
            error = "no DX window";
            return;
        }
        strip->combo_kaeltemittel()->setCurrentIndex(strip->combo_kaeltemittel()->findText("R404A"));
        strip->opt_dt1()->setChecked(true);
        strip->tf_Lufteintritt()->setText("2");
        strip->tf_Verdampf()->setText("-6");
        strip->tf_QoKaelteleistung()->setText("5");
    }
    ~DxProgram() {
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
    }
    int shownRows() const {
        return window->DataGrid1()->model() != nullptr ? window->DataGrid1()->model()->rowCount() : 0;
    }

    QTemporaryDir dir;
    std::unique_ptr<Cls_Controler> controller;
    FormLKR* window = nullptr;
    MachineParameters* strip = nullptr;
    const char* error = nullptr;
};

void search(benchmark::State& state, const char* catalogue) {
    DxProgram dx(catalogue);
    if (dx.error != nullptr) {
        state.SkipWithError(dx.error);
        return;
    }
    allSeries(*dx.window);
    int rows = 0;
    for (auto _ : state) {
        dx.window->mnu_item_Berechnen_Click();
        state.PauseTiming();
        rows = dx.shownRows();
        dx.window->mnu_neuewerte_Click();
        state.ResumeTiming();
    }
    state.counters["units"] = rows;
}
BENCHMARK_CAPTURE(search, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);

/// One OK of the type preselection: the window set up for the chosen type and its own search
/// for that designation alone (the page opened from the window's menu beforehand).
void typePreselection(benchmark::State& state, const char* catalogue) {
    DxProgram dx(catalogue);
    if (dx.error != nullptr) {
        state.SkipWithError(dx.error);
        return;
    }
    QAction* menu = dx.window->findChild<QAction*>(QStringLiteral("mnu_2"));
    auto* options = dynamic_cast<Form_DlgZu*>(dx.controller->ViewDlgZu());
    if (menu == nullptr || options == nullptr) {
        state.SkipWithError("no type preselection");
        return;
    }
    menu->trigger();
    DlgZu_Typauswahl* page = options->DlgZu_Typauswahl1();
    auto* groups = page->findChild<QComboBox*>(QStringLiteral("Combo_Geraetetyp"));
    groups->setCurrentIndex(groups->findText(QStringLiteral("Perlane QX")));
    auto* ok = page->findChild<QPushButton*>(QStringLiteral("cmd_OK"));
    int rows = 0;
    for (auto _ : state) {
        ok->click();
        state.PauseTiming();
        rows = dx.shownRows();
        dx.window->mnu_neuewerte_Click();
        menu->trigger();
        state.ResumeTiming();
    }
    state.counters["units"] = rows;
}
BENCHMARK_CAPTURE(typePreselection, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typePreselection, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Messages are answered at once: a benchmark has nobody to click them.
    frimo::setMessageBoxPresenter([](const frimo::MessageBoxRequest&) { return int32_t(frimo::kMsgOk); });
    frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                    [](Cls_Controler& c, int16_t id) { return c.getView(id); });
    const void* anchor = reinterpret_cast<const void*>(&DXQRK);
    frimo::components().ratingEngine = [anchor] { return std::make_unique<Cls_Calculator>(nullptr, anchor); };
    MachineParameters::setLibraryAnchor(anchor);
    frimo::registerOptionPages();
    frimo::registerLkrComponents();
    FormLKR::registerComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
