// Dry-cooler ratings per second: the rating engine calls SRKQRH (or SRKQDT1) once for every
// candidate unit of a search. The units are sizes of two series of the demo catalogue.
#include "rating/velgosrk/VelgoSRK.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// What differs between the units of the two series.
struct Shape {
    int li, pak, rl;
    float vl, pv, lwa;
    int width, height, depth;
    float x;
};

HeatExchangerSrk unitOf(int rows, const Shape& s) {
    HeatExchangerSrk in{};
    in.Li = s.li;
    in.LA = 2.4f;
    in.Pak = static_cast<int16_t>(s.pak);
    in.RL = static_cast<int16_t>(s.rl);
    in.RR = static_cast<int16_t>(rows);
    in.Rohrsystem = 122832;
    in.TMat = 1;
    in.TubeType = 1;
    in.VL = s.vl;
    in.PV = s.pv;
    in.LwA = s.lwa;
    in.DimB = static_cast<int16_t>(s.width);
    in.DimH = static_cast<int16_t>(s.height);
    in.DimT = static_cast<int16_t>(s.depth);
    in.X = s.x;
    in.XOpt = -1;
    return in;
}

// V-shaped units with 36 tubes per row and 2 to 8 fans, and flat units with 24 tubes per row
// and 1 to 4 fans, each with 3 and 4 rows.
std::vector<HeatExchangerSrk> demoUnits() {
    std::vector<HeatExchangerSrk> units;
    for (int rows : {3, 4}) {
        for (int fans = 2; fans <= 8; fans += 2) {
            const int li = fans / 2 * 1100;
            units.push_back(
                unitOf(rows, {li, 2, 36, fans * 8000.0f, fans * 0.6f, 85, li + 450, 1350, 2400, 18}));
        }
        for (int fans = 1; fans <= 4; ++fans) {
            const int li = fans * 800;
            units.push_back(
                unitOf(rows, {li, 1, 24, fans * 3000.0f, fans * 0.3f, 75, li + 400, 950, 1100, 6}));
        }
    }
    return units;
}

void BM_SRKQRH(benchmark::State& state) {
    const std::vector<HeatExchangerSrk> units = demoUnits();
    int64_t rated = 0;
    for (auto _ : state) {
        for (const HeatExchangerSrk& unit : units) {
            HeatExchangerSrk in = unit;
            ErgebnisSrk out{};
            int16_t status = 0;
            rated += SRKQRH(10, 34, 0, 10, 1, 60, 30, 45, 40, 0, 0, &status, &in, &out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(units.size()));
    state.counters["rated"] =
        benchmark::Counter(static_cast<double>(rated) / state.iterations() / units.size());
}

void BM_SRKQDT1(benchmark::State& state) {
    const std::vector<HeatExchangerSrk> units = demoUnits();
    int64_t rated = 0;
    for (auto _ : state) {
        for (const HeatExchangerSrk& unit : units) {
            HeatExchangerSrk in = unit;
            ErgebnisSrk out{};
            int16_t status = 0;
            rated += SRKQDT1(10, 34, 2, 10, 1, 40, 30, 45, 0, 0, &status, &in, &out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(units.size()));
    state.counters["rated"] =
        benchmark::Counter(static_cast<double>(rated) / state.iterations() / units.size());
}

BENCHMARK(BM_SRKQRH);
BENCHMARK(BM_SRKQDT1);

} // namespace

BENCHMARK_MAIN();
