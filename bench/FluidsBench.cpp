// Property calls of the rating libraries: the brine entry once per rating, the humid-air
// routines many times per coil iteration.
#include "Brine.h"
#include "HumidAir.h"
#include "Psychro.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdint>
#include <string>

namespace {

struct BrineOut {
    float concOther, tFreeze, tBoil;
    double cp, eta, h, lambda, ny, prandtl, rho;
    int32_t error;
};

void BM_PPCoolant(benchmark::State& state) {
    const auto type = static_cast<int32_t>(state.range(0));
    BrineOut o{};
    float t = -5.0f;
    for (auto _ : state) {
        PPCoolant(type, 35.0f, 1, t, &o.concOther, &o.cp, &o.eta, &o.h, &o.lambda, &o.ny, &o.prandtl, &o.rho,
                  &o.tFreeze, &o.tBoil, &o.error);
        benchmark::DoNotOptimize(o);
        t = t > 40.0f ? -5.0f : t + 0.5f;
    }
}
// Water, a mole-fraction mixture, a polynomial solution, a rational one, a ready mix, an oil.
BENCHMARK(BM_PPCoolant)->Arg(1)->Arg(10)->Arg(41)->Arg(71)->Arg(84)->Arg(98);

// As a rating library binds it: open by name, look up, call, release, inside every call.
void BM_PPCoolantBoundPerCall(benchmark::State& state) {
    const std::string path = std::string(FRIMO_BIN_DIR) + "/libBrine.so";
    BrineOut o{};
    for (auto _ : state) {
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
        auto entry = reinterpret_cast<decltype(&PPCoolant)>(dlsym(library, "PPCoolant"));
        entry(10, 35.0f, 1, 5.0f, &o.concOther, &o.cp, &o.eta, &o.h, &o.lambda, &o.ny, &o.prandtl, &o.rho,
              &o.tFreeze, &o.tBoil, &o.error);
        dlclose(library);
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_PPCoolantBoundPerCall);

void BM_HumidXd(benchmark::State& state) {
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(humidair::HumidXd(500, 60.0f, t));
        t = t > 40.0f ? 0.0f : t + 0.25f;
    }
}
BENCHMARK(BM_HumidXd);

void BM_HumidH1x(benchmark::State& state) {
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HumidH1x(500, 60.0f, t));
        t = t > 40.0f ? 0.0f : t + 0.25f;
    }
}
BENCHMARK(BM_HumidH1x);

void BM_HumidPhi(benchmark::State& state) {
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(humidair::HumidPhi(500, t, 0.006));
        t = t > 40.0f ? 0.0f : t + 0.25f;
    }
}
BENCHMARK(BM_HumidPhi);

void BM_tDewPoint(benchmark::State& state) {
    float t = -10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tDewPoint(0, 70.0f, t));
        t = t > 40.0f ? -10.0f : t + 0.25f;
    }
}
BENCHMARK(BM_tDewPoint);

void BM_AirTransportProperties(benchmark::State& state) {
    float t = 0.0f;
    for (auto _ : state) {
        const double T = t + 273.15;
        benchmark::DoNotOptimize(humidair::NyAir(T) + humidair::LambdaAir(T) + humidair::PrandtlAir(t));
        t = t > 40.0f ? 0.0f : t + 0.25f;
    }
}
BENCHMARK(BM_AirTransportProperties);

void BM_HAirProperties(benchmark::State& state) {
    double v[9];
    float t = 0.0f;
    for (auto _ : state) {
        HAirProperties(500, 60.0f, t, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
        benchmark::DoNotOptimize(v);
        t = t > 40.0f ? 0.0f : t + 0.25f;
    }
}
BENCHMARK(BM_HAirProperties);

} // namespace
