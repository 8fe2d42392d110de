// The rating engine calls SLKQRH or SLKQDT1 once for every candidate brine air cooler of a
// search: ratings per second on units of the demo catalogue's geometry (QX, 1 to 4 fans).
#include "rating/velgoslk/VelgoSLK.h"

#include <benchmark/benchmark.h>

namespace {

SlkEingabe unit(int fans) {
    SlkEingabe in{};
    in.la_tat = 7.0f;
    in.Li = 500 * fans;
    in.Pakete = 1;
    in.RL = 14;
    in.Rohrsys = 102225;
    in.RR = 4;
    in.TMat = 1;
    in.TubeType = 1;
    in.VL = 2300 * fans;
    in.X = 7;
    return in;
}

// Water 2 → 6 °C, air 12 °C at 70 %; glycol −8 → −4 °C, air 2 °C at 85 %.
struct Duty {
    int32_t brine;
    float conc, phi, tL1, tC1, tC2;
};
constexpr Duty kDuties[] = {{1, 0, 70, 12, 2, 6}, {10, 34, 85, 2, -8, -4}};

void BM_SLKQRH(benchmark::State& state) {
    const Duty& d = kDuties[state.range(0)];
    const auto mode = static_cast<int32_t>(state.range(1));
    SlkAusgabe out{};
    int fans = 1;
    for (auto _ : state) {
        SlkEingabe in = unit(fans);
        int16_t status = 0;
        benchmark::DoNotOptimize(
            SLKQRH(d.brine, d.conc, mode, 3, 1, 0, d.phi, 5, d.tL1, d.tC1, d.tC2, 1.0, &status, &in, &out));
        benchmark::ClobberMemory();
        fans = fans % 4 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SLKQRH_CircuitChoice(benchmark::State& state) {
    SlkAusgabe out{};
    for (auto _ : state) {
        SlkEingabe in = unit(2);
        in.X = 1;
        in.XOpt = -1;
        int16_t status = 0;
        benchmark::DoNotOptimize(SLKQRH(1, 0, 0, 3, 0.3f, 0, 70, 5, 12, 2, 6, 0, &status, &in, &out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SLKQDT1(benchmark::State& state) {
    const auto mode = static_cast<int32_t>(state.range(0));
    SlkAusgabe out{};
    for (auto _ : state) {
        SlkEingabe in = unit(2);
        int16_t status = 0;
        benchmark::DoNotOptimize(SLKQDT1(1, 0, mode, 3, 1, 0, 70, 4, 12, 2, 0.8, &status, &in, &out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SLKQRH2(benchmark::State& state) {
    BrinePropertyRecord brine{};
    int16_t status = 0;
    BPPSLK(1, 0, 1, 4, &brine, 0, &status);
    SlkAusgabe out{};
    for (auto _ : state) {
        SlkEingabe in = unit(2);
        in.TubeType = static_cast<int16_t>(state.range(0));
        benchmark::DoNotOptimize(SLKQRH2(0, 3, 1, 0, 70, 5, 12, 2, 6, 0, &status, &brine, &in, &out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// Arguments: duty (0 water, 1 glycol), calculation mode (0 capacity, 1 brine flow given).
BENCHMARK(BM_SLKQRH)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1});
BENCHMARK(BM_SLKQRH_CircuitChoice);
BENCHMARK(BM_SLKQDT1)->Arg(2)->Arg(3);
BENCHMARK(BM_SLKQRH2)->Arg(1)->Arg(2); // smooth, inner-grooved tubes

BENCHMARK_MAIN();
