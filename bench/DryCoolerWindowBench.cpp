// One whole dry-cooler search as the user starts it in the dry-cooler window: input checks with
// the limits table and the trial rating, the panels into the user filter, the query, the rating
// of every candidate, the price sort and the grid. On the demo catalogue and on the ten times
// larger one.
#include "LinePrograms.h"
#include "TimedSearch.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkComponents.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void search(benchmark::State& state, const char* catalogue) {
    DryCoolerProgram dryCooler(catalogue);
    if (dryCooler.error != nullptr) {
        state.SkipWithError(dryCooler.error);
        return;
    }
    timeSearches(state, dryCooler);
}
BENCHMARK_CAPTURE(search, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x100, "/bench/Velgo_x100.sqlite")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const void* anchor = reinterpret_cast<const void*>(&DXQRK);
    registerProgram(anchor);
    MachineParamSrk::setLibraryAnchor(anchor);
    frimo::registerSrkComponents();
    FormSrk::registerComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
