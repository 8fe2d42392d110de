// One whole brine search as the user starts it in the brine window: input checks with the
// trial rating, the panels into the user filter, the query, the rating of every candidate, the
// price sort and the grid. On the demo catalogue and on the ten and hundred times larger ones.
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
#include "selection/PictureBox.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void search(benchmark::State& state, const char* catalogue) {
    BrineProgram brine(catalogue);
    if (brine.error != nullptr) {
        state.SkipWithError(brine.error);
        return;
    }
    timeSearches(state, brine);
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
    MachineParamLKS::setLibraryAnchor(anchor);
    frimo::registerLksComponents();
    FormLKS::registerComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
