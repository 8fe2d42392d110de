// The rating engine calls DXQRK and SoundPressure once for every candidate unit of a search.
#include "rating/velgo_ve/Velgo_VE.h"
#include "rating/velgodx/VelgoDX.h"

#include <benchmark/benchmark.h>

namespace {

DxCapacityCurve dt1Curve() {
    const double x[] = {3.92, 4, 5, 6, 7, 7.84, 8, 9, 10, 11, 12, 13, 14, 15};
    DxCapacityCurve c{};
    for (int i = 0; i < 14; ++i) {
        c.x[i] = x[i];
        c.y[i] = 0.05 * x[i] * x[i] + 0.8 * x[i] + 0.1;
    }
    return c;
}

DxCapacityCurve tdCurve() {
    DxCapacityCurve c{};
    for (int i = 0; i < 14; ++i) {
        c.x[i] = 3 + i;
        c.y[i] = 1.2 * c.x[i];
    }
    return c;
}

DxRatingInput input(bool dt1Mode) {
    DxRatingInput in{};
    in.requestedCapacity = 8;
    in.airTemperature = dt1Mode ? 0 : 2.3;
    in.t0 = -8;
    in.airFlow = 3000;
    in.refrigerant = 4041;
    in.dt1Mode = dt1Mode ? 0xFF : 0;
    in.nominalDiameter = 10;
    return in;
}

void rateDx(benchmark::State& state, bool dt1Mode) {
    const DxCapacityCurve dt1 = dt1Curve();
    const DxCapacityCurve td = tdCurve();
    DxRatingInput in = input(dt1Mode);
    DxRatingOutput out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(DXQRK(&in, &dt1, &td, &out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DXQRK_DT1(benchmark::State& state) {
    rateDx(state, true);
}
void BM_DXQRK_TD(benchmark::State& state) {
    rateDx(state, false);
}

void BM_SoundPressure(benchmark::State& state) {
    int16_t LpA = 0;
    float distance = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SoundPressure(1000, 500, 800, distance, 70, &LpA));
        distance = distance < 10 ? distance + 0.5f : 1;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_DXQRK_DT1);
BENCHMARK(BM_DXQRK_TD);
BENCHMARK(BM_SoundPressure);
