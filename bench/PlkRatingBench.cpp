// The rating engine calls PLKQRH once for every candidate pump-circulation air cooler of a
// search: ratings per second on units of the demo catalogue's geometry (QXI-N, 2 to 5 fans),
// with the refrigerant values of the real property libraries; and the variant with a property
// record and the flow-boiling model.
#include "rating/velgoplk/VelgoPLK.h"

#include <benchmark/benchmark.h>

namespace {

PlkEingabe unit(int fans) {
    PlkEingabe in{};
    in.la_tat = 10.0f;
    in.Li = 900 * fans;
    in.Pakete = 1;
    in.RL = 18;
    in.Rohrsys = 153838;
    in.RR = 4;
    in.TMat = 1;
    in.LuftStrom = 10500 * fans;
    in.x = 9;
    return in;
}

constexpr int32_t kRefrigerants[] = {717, 4041, 507};

void BM_PLKQRH(benchmark::State& state) {
    const int32_t code = kRefrigerants[state.range(0)];
    PlkAusgabe out{};
    int fans = 2;
    for (auto _ : state) {
        PlkEingabe in = unit(fans);
        int16_t status = 0;
        benchmark::DoNotOptimize(PLKQRH(code, 0, 1, 0, 4, 85, 20, -25, -32, 0, &status, &in, &out));
        benchmark::ClobberMemory();
        fans = fans % 4 + 2;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PLKQRH2_FlowBoiling(benchmark::State& state) {
    PlkRefrigerantRecord record{};
    int16_t status = 0;
    RPPPLK(717, 0, -32, -31, 0, &record, &status);
    PlkAusgabe out{};
    int fans = 2;
    for (auto _ : state) {
        PlkEingabe in = unit(fans);
        benchmark::DoNotOptimize(PLKQRH2(0, 1, 1, 0, 4, 85, 20, -25, -32, 0, &status, &in, &out, &record));
        benchmark::ClobberMemory();
        fans = fans % 4 + 2;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RPPPLK(benchmark::State& state) {
    const int32_t code = kRefrigerants[state.range(0)];
    PlkRefrigerantRecord record{};
    for (auto _ : state) {
        int16_t status = 0;
        benchmark::DoNotOptimize(RPPPLK(code, 0, -32, -31, 0, &record, &status));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_PLKQRH)->ArgName("refrigerant")->DenseRange(0, 2);
BENCHMARK(BM_PLKQRH2_FlowBoiling);
BENCHMARK(BM_RPPPLK)->ArgName("refrigerant")->DenseRange(0, 2);
BENCHMARK_MAIN();
