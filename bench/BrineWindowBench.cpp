// One whole brine search as the user starts it in the brine window: input checks with the
// trial rating, the panels into the user filter, the query, the rating of every candidate, the
// price sort and the grid. On the demo catalogue and on the ten times larger one.
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

/// Every series and fin class on: the widest search of the window.
void allSeries(FormLKS& window) {
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr", "MachVerdLam"}) {
        auto* picker = dynamic_cast<SeriesPicker*>(window.buttonPicker(QLatin1String(name)));
        if (picker == nullptr) continue;
        for (int k = 0; k < picker->buttonCount(); ++k) {
            picker->box(2 * k)->setVisible(true);
            picker->box(2 * k + 1)->setVisible(false);
        }
    }
}

/// The brine window as the program opens it, on a program folder holding the given catalogue,
/// with settings and project data in a temporary folder. `error` is set when it cannot be made.
struct BrineProgram {
    explicit BrineProgram(const char* catalogue) {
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
        controller->ShowView(Cls_Definitions::I_LKS);
        window = dynamic_cast<FormLKS*>(controller->getView(Cls_Definitions::I_LKS));
        MachineParamLKS* strip = window != nullptr ? window->machineParamLKS() : nullptr;
        if (strip == nullptr) {
            error = "no brine window";
            return;
        }
        strip->combo_sole()->setCurrentIndex(strip->combo_sole()->findText("Ethylenglykol/Wasser"));
        strip->tf_konz()->setText("34");
        strip->tf_lufteintritt()->setText("2");
        strip->tf_Feuchte()->setText("85");
        strip->tf_Soleeintritt()->setText("-8");
        strip->tf_Soleaustritt()->setText("-4");
        strip->tf_QoKaelteleistung()->setText("4");
        allSeries(*window);
    }
    ~BrineProgram() {
        if (controller && controller->AppConfigurator) controller->AppConfigurator->finalize();
    }
    int shownRows() const {
        return window->DataGrid1()->model() != nullptr ? window->DataGrid1()->model()->rowCount() : 0;
    }

    QTemporaryDir dir;
    std::unique_ptr<Cls_Controler> controller;
    FormLKS* window = nullptr;
    const char* error = nullptr;
};

void search(benchmark::State& state, const char* catalogue) {
    BrineProgram brine(catalogue);
    if (brine.error != nullptr) {
        state.SkipWithError(brine.error);
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        brine.window->mnu_item_Berechnen_Click();
        state.PauseTiming();
        rows = brine.shownRows();
        brine.window->mnu_neuewerte_Click();
        state.ResumeTiming();
    }
    state.counters["units"] = rows;
}
BENCHMARK_CAPTURE(search, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);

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
    MachineParamLKS::setLibraryAnchor(anchor);
    frimo::registerOptionPages();
    frimo::registerLksComponents();
    FormLKS::registerComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
