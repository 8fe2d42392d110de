// One whole DX search as the user starts it in the DX window: input checks, the panels into the
// user filter, the query, the rating of every candidate, the price sort and the grid; and one OK
// of the type preselection, which runs that search for one designation. On the demo catalogue and
// on the ten and hundred times larger ones.
#include "LinePrograms.h"
#include "TimedSearch.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "options/DlgZu_Typauswahl.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/PictureBox.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

void search(benchmark::State& state, const char* catalogue) {
    DxProgram dx(catalogue);
    if (dx.error != nullptr) {
        state.SkipWithError(dx.error);
        return;
    }
    allSeries(*dx.window);
    timeSearches(state, dx);
}
BENCHMARK_CAPTURE(search, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x100, "/bench/Velgo_x100.sqlite")->Unit(benchmark::kMillisecond);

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
    const void* anchor = reinterpret_cast<const void*>(&DXQRK);
    registerProgram(anchor);
    MachineParameters::setLibraryAnchor(anchor);
    frimo::registerLkrComponents();
    FormLKR::registerComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
