// Saturated-state calls of our refrigerant libraries, as their callers make them: one
// saturated state through RefC32v2 is six entry calls, through REFPROP a set-up and the
// eleven calls of one state.
#include "RefC32v2.h"
#include "Refprop.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

const char* const kNames[] = {"R134a", "R404A", "R507", "R407C"};

void BM_RefC32SaturatedState(benchmark::State& state) {
    const char* name = kNames[state.range(0)];
    double T = 233.15;
    for (auto _ : state) {
        double p, p1, hl, hv, vl, vv;
        S_p_d(name, T, &p);
        S_p_d(name, T + 1, &p1);
        S_h_l(name, T, &hl);
        S_h_v(name, T, p, &hv);
        S_v_l(name, T, &vl);
        S_v_v(name, T, p, &vv);
        benchmark::DoNotOptimize(hv - hl + vv - vl + p1);
        T = T > 313.15 ? 233.15 : T + 0.5;
    }
    state.SetLabel(name);
    state.counters["states/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RefC32SaturatedState)->DenseRange(0, 3);

void BM_RefC32DewPressure(benchmark::State& state) {
    const char* name = kNames[state.range(0)];
    double T = 233.15;
    for (auto _ : state) {
        double p;
        S_p_d(name, T, &p);
        benchmark::DoNotOptimize(p);
        T = T > 313.15 ? 233.15 : T + 0.5;
    }
    state.SetLabel(name);
}
BENCHMARK(BM_RefC32DewPressure)->DenseRange(0, 3);

void BM_RefpropSaturatedState(benchmark::State& state) {
    const bool mixture = state.range(0) == 1;
    std::string files = mixture ? "fluids\\R125.fld|fluids\\R143a.fld|fluids\\R134a.fld|" : "AMMONIA.fld";
    files.resize(10000, '\0');
    std::string mix = "fluids\\HMX.BNC", ref = "DEF", text(255, '\0');
    std::array<double, 20> x{};
    if (mixture)
        x = {0.357815635315195, 0.603920301198662, 0.0382640634861437};
    else
        x[0] = 1;
    double T = 233.15;
    for (auto _ : state) {
        int nc = mixture ? 3 : 1, ierr = 0, dew = 2, bubble = 1;
        SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, text.data(), 10000, 255, 3, 255);
        double M, p, rl, rv, Tb, rlb, rvb, hl, hv, sl, sv, cpl, cpv, e1, e2, l1, l2, sigma, u1, u2, u3, u4;
        std::array<double, 20> xl{}, xv{};
        WMOLdll(x.data(), &M);
        SATTdll(&T, x.data(), &dew, &p, &rl, &rv, xl.data(), xv.data(), &ierr, text.data(), 255);
        SATPdll(&p, x.data(), &bubble, &Tb, &rlb, &rvb, xl.data(), xv.data(), &ierr, text.data(), 255);
        ENTHALdll(&T, &rlb, x.data(), &hl);
        ENTHALdll(&T, &rv, x.data(), &hv);
        ENTROdll(&T, &rlb, x.data(), &sl);
        ENTROdll(&T, &rv, x.data(), &sv);
        THERMdll(&Tb, &rlb, xl.data(), &p, &u1, &hl, &sl, &u2, &cpl, &u3, &u4);
        THERMdll(&T, &rv, xv.data(), &p, &u1, &hv, &sv, &u2, &cpv, &u3, &u4);
        TRNPRPdll(&Tb, &rlb, xl.data(), &e1, &l1, &ierr, text.data(), 255);
        TRNPRPdll(&T, &rv, xv.data(), &e2, &l2, &ierr, text.data(), 255);
        SURFTdll(&T, &rvb, xv.data(), &sigma, &ierr, text.data(), 255);
        benchmark::DoNotOptimize(hv - hl + cpl + cpv + e1 + e2 + l1 + l2 + sigma);
        T = T > 313.15 ? 233.15 : T + 0.5;
    }
    state.SetLabel(mixture ? "R404A" : "R717");
    state.counters["states/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RefpropSaturatedState)->Arg(0)->Arg(1);

} // namespace
