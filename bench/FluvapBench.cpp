// Calls of the Fluvap exports the rating libraries and other callers make, per second: the
// whole saturated state (own correlations or RefC32v2.dll), the superheated state at a
// pressure (a saturation search and a density search), WSA_t2 (Refprop.dll for 134, 717 and
// 4041) and PumpCirculation.
#include "FluvapExports.h"

#include <benchmark/benchmark.h>

namespace {

const int32_t kWsCodes[] = {12, 22, 290, 717, 744, 507, 4041};
// Pressures (bar) swept over each fluid's usual evaporating range: carbon dioxide evaporates
// above its triple point at 5.2 bar, and a call outside the saturation range only warns.
struct PressureSweep {
    int32_t code;
    double low, high;
};
const PressureSweep kHgCodes[] = {
    {12, 1.2, 3.0}, {22, 1.2, 3.0}, {290, 1.2, 3.0}, {717, 1.2, 3.0}, {744, 10.0, 30.0}};
const int32_t kWsaCodes[] = {22, 134, 717, 4041};
const int32_t kPumpCodes[] = {22, 717, 744, 507, 4041};

// Temperatures swept over a usual evaporating range, so that no state repeats.
float nextT(float t) {
    return t > 10.0f ? -30.0f : t + 0.37f;
}

void rate(benchmark::State& state, int32_t code) {
    state.SetLabel("R" + std::to_string(code));
    state.counters["calls/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void saturated(benchmark::State& state, decltype(&WS_t2) fn, int32_t code) {
    double v[17];
    float tR = 0, t = -30.0f;
    for (auto _ : state) {
        const bool ok = fn(code, t, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                           &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &tR);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(v[2]);
        t = nextT(t);
    }
    rate(state, code);
}

void BM_WS_t2(benchmark::State& state) {
    saturated(state, &WS_t2, kWsCodes[state.range(0)]);
}
BENCHMARK(BM_WS_t2)->DenseRange(0, 6);

void BM_WSA_t2(benchmark::State& state) {
    saturated(state, &WSA_t2, kWsaCodes[state.range(0)]);
}
BENCHMARK(BM_WSA_t2)->DenseRange(0, 3);

void BM_HG_p(benchmark::State& state) {
    const PressureSweep& sweep = kHgCodes[state.range(0)];
    const double step = (sweep.high - sweep.low) / 138;
    double v[10];
    float t2 = 0, t = 20.0f;
    double p = sweep.low;
    for (auto _ : state) {
        const bool ok =
            HG_p(sweep.code, p, t, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &t2, &v[9]);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(v[4]);
        p = p > sweep.high ? sweep.low : p + step;
    }
    rate(state, sweep.code);
}
BENCHMARK(BM_HG_p)->DenseRange(0, 4);

void BM_PumpCirculation(benchmark::State& state) {
    const int32_t code = kPumpCodes[state.range(0)];
    double p, p1, rho1, rho2, dh, lambda1, eta1;
    int32_t status = 0;
    float t = -30.0f;
    for (auto _ : state) {
        const bool ok = PumpCirculation(code, &p, &p1, t, &rho1, &rho2, &dh, &lambda1, &eta1, &status);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(dh);
        t = nextT(t);
    }
    rate(state, code);
}
BENCHMARK(BM_PumpCirculation)->DenseRange(0, 4);

} // namespace
