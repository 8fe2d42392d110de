// Number texts are made for every cell of every result grid.
#include "core/model/NumberFormat.h"

#include <benchmark/benchmark.h>

static void BM_FormatGridNumber(benchmark::State& state) {
    const frimo::Separators seps{",", "."};
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frimo::formatNumber(value, "###,##0.00", seps));
        value += 0.01;
    }
}
BENCHMARK(BM_FormatGridNumber);

static void BM_ParseLocaleNumber(benchmark::State& state) {
    const frimo::Separators seps{",", "."};
    const QString text = "12.345,678";
    for (auto _ : state)
        benchmark::DoNotOptimize(frimo::parseLocaleNumber(text, seps));
}
BENCHMARK(BM_ParseLocaleNumber);
