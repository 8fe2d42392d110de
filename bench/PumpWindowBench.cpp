// One whole pump-circulation search as the user starts it in the pump window: input checks with
// the trial rating, the panels into the user filter, the query, the rating of every candidate
// through the pump-circulation library, the price sort and the grid. On the demo catalogue and
// on the ten times larger one.
#include "WindowProgram.h"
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
#include "selection/plk/FormPlk.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkComponents.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

/// The pump window with the ammonia duty and the QXI and WJ series in fin classes B, K and L
/// (fin class A admits no air inlet below -5 °C).
struct PumpProgram : WindowProgram<FormPlk> {
    explicit PumpProgram(const char* catalogue) : WindowProgram(catalogue, Cls_Definitions::I_LKP) {
        MachineParamPlk* strip = window != nullptr ? window->machineParamPlk() : nullptr;
        if (error != nullptr || strip == nullptr) {
            if (error == nullptr) error = "no pump window";
            return;
        }
        strip->combo_kaeltemittel()->setCurrentIndex(strip->combo_kaeltemittel()->findText("R717"));
        strip->tf_lufteintritt()->setText("-25");
        strip->tf_Feuchte()->setText("85");
        strip->tf_verdampf()->setText("-32");
        strip->tf_umwaeltz()->setText("4");
        strip->tf_QoKaelteleistung()->setText("20");
        chooseSeries(*window, {"QXI", "WJ", "B", "K", "L"});
    }
};

void search(benchmark::State& state, const char* catalogue) {
    PumpProgram pump(catalogue);
    if (pump.error != nullptr) {
        state.SkipWithError(pump.error);
        return;
    }
    timeSearches(state, pump);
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
    MachineParamPlk::setLibraryAnchor(anchor);
    frimo::registerOptionPages();
    frimo::registerPlkComponents();
    FormPlk::registerComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
