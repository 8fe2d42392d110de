// Dry-cooler ratings per second: the rating engine calls SRKQRH (or SRKQDT1) once for every
// candidate unit of a search. The units are sizes of two series of the demo catalogue.
#include "rating/velgosrk/VelgoSRK.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// V-shaped units with 36 tubes per row and 2 to 8 fans, and flat units with 24 tubes per row
// and 1 to 4 fans, each with 3 and 4 rows.
std::vector<HeatExchangerSrk> demoUnits() {
    std::vector<HeatExchangerSrk> units;
    for (int rows : {3, 4}) {
        for (int fans = 2; fans <= 8; fans += 2) {
            HeatExchangerSrk in{};
            in.Li = fans / 2 * 1100;
            in.LA = 2.4f;
            in.Pak = 2;
            in.RL = 36;
            in.RR = static_cast<int16_t>(rows);
            in.Rohrsystem = 122832;
            in.TMat = 1;
            in.TubeType = 1;
            in.VL = fans * 8000;
            in.PV = fans * 0.6f;
            in.LwA = 85;
            in.DimB = static_cast<int16_t>(in.Li + 450);
            in.DimH = 1350;
            in.DimT = 2400;
            in.X = 18;
            in.XOpt = -1;
            units.push_back(in);
        }
        for (int fans = 1; fans <= 4; ++fans) {
            HeatExchangerSrk in{};
            in.Li = fans * 800;
            in.LA = 2.4f;
            in.Pak = 1;
            in.RL = 24;
            in.RR = static_cast<int16_t>(rows);
            in.Rohrsystem = 122832;
            in.TMat = 1;
            in.TubeType = 1;
            in.VL = fans * 3000;
            in.PV = fans * 0.3f;
            in.LwA = 75;
            in.DimB = static_cast<int16_t>(in.Li + 400);
            in.DimH = 950;
            in.DimT = 1100;
            in.X = 6;
            in.XOpt = -1;
            units.push_back(in);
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
