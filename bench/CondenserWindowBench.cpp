// One whole condenser search as the user starts it in the condenser window: the panel's checks,
// the panels into the user filter, the query, the ALVK rating of every candidate, the price
// sort and the grid. On the demo catalogue and on the ten and hundred times larger ones.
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
#include "rating/velgo_ve/Velgo_VE.h"
#include "selection/PictureBox.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void search(benchmark::State& state, const char* catalogue) {
    CondenserProgram condenser(catalogue);
    if (condenser.error != nullptr) {
        state.SkipWithError(condenser.error);
        return;
    }
    timeSearches(state, condenser);
}
BENCHMARK_CAPTURE(search, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x100, "/bench/Velgo_x100.sqlite")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const void* anchor = reinterpret_cast<const void*>(&VLminLV);
    registerProgram(anchor);
    frimo::registerAlvComponents();
    FormAlv::registerComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
