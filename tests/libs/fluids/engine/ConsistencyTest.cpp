// Checks every fluid of the engine against thermodynamics itself, with no reference values:
// the Clapeyron equation, equal Gibbs energy of coexisting phases, dew = bubble for pure
// fluids, a positive glide for blends, continuity of h and s across the saturation line, and
// errors (never NaN) outside the range.
#include "Fluid.h"
#include "Helmholtz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using frimo::fluids::Fluid;
using frimo::fluids::fluidByName;
using frimo::fluids::Phase;

const char* const kFluids[] = {"R134a",  "R717",  "R32",   "R125",  "R143a", "R152a", "R23", "R123",
                               "R227ea", "R404A", "R407C", "R410A", "R507A", "R744",  "R22", "R12"};

// Saturation temperatures from -50 °C (or the lowest the fluid covers) to 10 K below critical.
std::vector<double> temperaturesOf(const Fluid& f) {
    const double low = std::max(223.15, f.data().Tmin + 1), high = f.data().Tc - 10;
    std::vector<double> T;
    for (int i = 0; i <= 6; ++i)
        T.push_back(low + (high - low) * i / 6);
    return T;
}

class EveryFluid : public ::testing::TestWithParam<const char*> {
protected:
    const Fluid& fluid() {
        const Fluid* f = fluidByName(GetParam());
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

TEST_P(EveryFluid, SaturatedStatesObeyTheClapeyronEquation) {
    const Fluid& f = fluid();
    for (double T : temperaturesOf(f)) {
        SCOPED_TRACE("T = " + std::to_string(T));
        const auto L = f.bubbleLiquid(T), V = f.dewVapour(T);
        ASSERT_TRUE(L && V);
        if (f.data().pseudoPure) {
            // A blend boils over a glide: the dew pressure lies below the bubble pressure.
            EXPECT_LT(V->p, L->p);
            continue;
        }
        EXPECT_NEAR(L->p, V->p, 1e-8 * V->p);
        // Coexisting phases: equal Gibbs energy, so r = h'' - h' = T (s'' - s').
        EXPECT_NEAR(V->h - L->h, T * (V->s - L->s), 1e-7 * (V->h - L->h));
        // Clapeyron: dp/dT = r / (T (v'' - v')), slope from the pressures 0.01 K either side.
        const double dpdT = (*f.bubblePressure(T + 0.01) - *f.bubblePressure(T - 0.01)) / 0.02;
        const double clapeyron = (V->h - L->h) / (T * (1 / V->rho - 1 / L->rho));
        EXPECT_NEAR(dpdT, clapeyron, 1e-5 * clapeyron);
    }
}

TEST_P(EveryFluid, PropertiesAreContinuousAcrossTheSaturationLine) {
    const Fluid& f = fluid();
    for (double T : temperaturesOf(f)) {
        SCOPED_TRACE("T = " + std::to_string(T));
        const auto L = f.bubbleLiquid(T), V = f.dewVapour(T);
        ASSERT_TRUE(L && V);
        // Just off the line on either side, single-phase states meet the saturated ones.
        const auto vapour = f.vapour(T, V->p * (1 - 1e-7));
        ASSERT_TRUE(vapour);
        EXPECT_NEAR(vapour->h, V->h, 1e-5 * std::fabs(V->h));
        EXPECT_NEAR(vapour->s, V->s, 1e-5 * std::fabs(V->s));
        const auto rhoL = f.density(T, L->p * (1 + 1e-7), Phase::Liquid);
        ASSERT_TRUE(rhoL);
        const auto liquid = f.state(T, *rhoL);
        EXPECT_NEAR(liquid.h, L->h, 1e-5 * std::fabs(L->h));
        EXPECT_NEAR(liquid.s, L->s, 1e-5 * std::fabs(L->s));
        // Saturation temperature back from the pressure.
        EXPECT_NEAR(*f.bubbleTemperature(L->p), T, 1e-6);
        EXPECT_NEAR(*f.dewTemperature(V->p), T, 1e-6);
        // Physically sound values: positive heat capacities and speed of sound.
        for (const auto& s : {*L, *V}) {
            EXPECT_GT(s.cp, s.cv);
            EXPECT_GT(s.cv, 0);
            EXPECT_GT(s.w, 0);
        }
    }
}

// Every analytic derivative of αr against central differences of the one below it, over the
// gas, the critical region and the liquid: a wrong exponent or sign in any term shows here.
TEST_P(EveryFluid, ResidualDerivativesAgreeWithFiniteDifferences) {
    const frimo::fluids::FluidData& d = fluid().data();
    using frimo::fluids::residual;
    const double h = 1e-6;
    for (double tau : {0.8, 1.02, 1.3, 2.0}) {
        for (double delta : {0.05, 0.9, 1.05, 1.3, 2.5}) {
            SCOPED_TRACE("tau = " + std::to_string(tau) + ", delta = " + std::to_string(delta));
            const auto r = residual(d, tau, delta);
            const auto dp = residual(d, tau, delta * (1 + h)), dm = residual(d, tau, delta * (1 - h));
            const auto tp = residual(d, tau * (1 + h), delta), tm = residual(d, tau * (1 - h), delta);
            const double hd = 2 * h * delta, ht = 2 * h * tau;
            const double scale1 = std::fabs(r.d) + std::fabs(r.t) + 1e-6;
            EXPECT_NEAR(r.d, (dp.a - dm.a) / hd, 1e-6 * scale1);
            EXPECT_NEAR(r.t, (tp.a - tm.a) / ht, 1e-6 * scale1);
            const double scale2 = std::fabs(r.dd) + std::fabs(r.tt) + std::fabs(r.dt) + 1e-6;
            EXPECT_NEAR(r.dd, (dp.d - dm.d) / hd, 1e-5 * scale2);
            EXPECT_NEAR(r.tt, (tp.t - tm.t) / ht, 1e-5 * scale2);
            EXPECT_NEAR(r.dt, (tp.d - tm.d) / ht, 1e-5 * scale2);
        }
    }
}

TEST_P(EveryFluid, ReferenceStateIsTheIirOne) {
    const Fluid& f = fluid();
    const auto L = f.bubbleLiquid(273.15);
    ASSERT_TRUE(L);
    EXPECT_NEAR(L->h, 200e3, 1e-3);
    EXPECT_NEAR(L->s, 1e3, 1e-6);
}

TEST_P(EveryFluid, OutsideTheRangeThereIsNoValue) {
    const Fluid& f = fluid();
    const double nan = std::nan("");
    EXPECT_FALSE(f.bubbleLiquid(f.data().Tc + 1));
    EXPECT_FALSE(f.dewVapour(f.data().Tc));
    EXPECT_FALSE(f.dewPressure(f.data().Tmin - 1));
    EXPECT_FALSE(f.bubblePressure(nan));
    EXPECT_FALSE(f.bubbleTemperature(nan));
    EXPECT_FALSE(f.bubbleTemperature(-1));
    EXPECT_FALSE(f.dewTemperature(f.data().pc * 2));
    EXPECT_FALSE(f.density(nan, 1e5, Phase::Vapour));
    EXPECT_FALSE(f.vapour(273.15, nan));
    // Liquid-region pressure: no vapour.
    const auto pDew = f.dewPressure(273.15);
    ASSERT_TRUE(pDew);
    EXPECT_FALSE(f.vapour(273.15, *pDew * 1.5));
}

// The ancillaries start the saturation and density solvers, which still find their way from a
// start a few per cent off: a lost term, sign or exponent shows only against the equation's own
// saturated states (every fit lies within 0.2 % in pressure, 1 % in density). A blend's pressure
// ancillaries are its bubble and dew pressures themselves.
TEST_P(EveryFluid, AncillariesFollowTheEquationOfState) {
    const Fluid& f = fluid();
    const frimo::fluids::FluidData& d = f.data();
    using frimo::fluids::ancillary;
    for (double T : temperaturesOf(f)) {
        SCOPED_TRACE("T = " + std::to_string(T));
        const auto L = f.bubbleLiquid(T), V = f.dewVapour(T);
        ASSERT_TRUE(L && V);
        EXPECT_NEAR(ancillary(d.pressureBubble, T) / L->p, 1, 0.002);
        EXPECT_NEAR(ancillary(d.pressureDew, T) / V->p, 1, 0.002);
        EXPECT_NEAR(ancillary(d.densityLiquid, T) * d.molarMass / L->rho, 1, 0.01);
        EXPECT_NEAR(ancillary(d.densityVapour, T) * d.molarMass / V->rho, 1, 0.01);
    }
}

// Each equation was fitted with the molar gas constant of its day: CODATA 1986 (8.314510), the
// 8.314471 of the later equations, CODATA 1998 (8.314472) or CODATA 2010 (8.3144621). A digit
// off shifts every property by only some 1e-5, below what the tables of reference states show.
TEST_P(EveryFluid, GasConstantIsOneOfItsDay) {
    const double R = fluid().data().R;
    const double known[] = {8.314510, 8.314471, 8.314472, 8.3144621};
    EXPECT_TRUE(std::any_of(std::begin(known), std::end(known), [R](double k) {
        return std::fabs(R - k) < 1e-9;
    })) << R;
}

INSTANTIATE_TEST_SUITE_P(Fluids, EveryFluid, ::testing::ValuesIn(kFluids),
                         [](const auto& info) { return std::string(info.param); });

// These pure-fluid equations were fitted through their critical point: there the critical
// isotherm has a horizontal inflection, (dp/drho)_T = (d2p/drho2)_T = 0 (both vanish to some
// 1e-6 in reduced form). Two digits of a small coefficient swapped move them away by 1e-5
// to 1e-3 while the saturation tables still agree within their tolerances. (The
// equations of R134a, R717, R125 and R123 were not constrained there; the blends' Tc is only
// a reducing temperature.)
TEST(CriticalPoint, EquationsFittedThroughItHaveAHorizontalInflectionThere) {
    for (const char* name : {"R32", "R143a", "R152a", "R23", "R227ea", "R744", "R22", "R12"}) {
        SCOPED_TRACE(name);
        const Fluid* f = fluidByName(name);
        ASSERT_NE(f, nullptr);
        const double Tc = f->data().Tc, rhoc = f->data().rhoc * f->data().molarMass, pc = f->data().pc;
        const double h = 1e-3 * rhoc;
        const double p0 = f->pressure(Tc, rhoc), pUp = f->pressure(Tc, rhoc + h),
                     pDown = f->pressure(Tc, rhoc - h);
        EXPECT_NEAR((pUp - pDown) / (2 * h) * rhoc / pc, 0.0, 1e-5);
        EXPECT_NEAR((pUp - 2 * p0 + pDown) / (h * h) * rhoc * rhoc / pc, 0.0, 1e-4);
    }
}

// Each thread keeps the last density found per phase, so that the entries asking for one state in
// turn solve it once. An answer must not depend on that: the same from a fresh fluid as after any
// other call, and never the kept answer of another fluid, not even of one made later on data at
// the same address (each loop pass below puts its data in the same place).
TEST(FluidDensity, TheKeptDensityIsTheFluidsOwnWhateverCameBefore) {
    // 0 °C, where a blend's constructor itself asks for its liquid (its reference state).
    const Fluid& r404a = *fluidByName("R404A");
    const double T = 273.15;
    const double p = *r404a.bubblePressure(T);
    const Fluid fresh(r404a.data());
    const auto first = fresh.density(T, p, Phase::Liquid);
    ASSERT_TRUE(first);
    // Another phase, another fluid, another state in between; then the same question again.
    ASSERT_TRUE(fluidByName("R507A")->density(T, p, Phase::Liquid));
    ASSERT_TRUE(r404a.density(T, p * 0.5, Phase::Vapour));
    EXPECT_EQ(r404a.density(T, p, Phase::Liquid), first);
    EXPECT_EQ(r404a.bubbleLiquid(T)->rho, *first);

    std::vector<double> found;
    for (double scale : {1.0, 1.02}) {
        frimo::fluids::FluidData data = r404a.data();
        data.residual.front().n *= scale;
        const Fluid changed(data);
        const auto rho = changed.density(T, p, Phase::Liquid);
        ASSERT_TRUE(rho) << scale;
        found.push_back(*rho);
    }
    EXPECT_EQ(found[0], *first);
    EXPECT_NE(found[1], found[0]);

    // The same temperature and pressure asked for the other phase: that phase's own density
    // (R134a saturated at 0 °C: 1294.8 and 14.43 kg/m³, in either order).
    const Fluid& r134a = *fluidByName("R134a");
    const double ps = *r134a.bubblePressure(T);
    for (const Phase firstAsked : {Phase::Liquid, Phase::Vapour}) {
        const Phase other = firstAsked == Phase::Liquid ? Phase::Vapour : Phase::Liquid;
        const Fluid own(r134a.data());
        const auto a = own.density(T, ps, firstAsked);
        const auto b = own.density(T, ps, other);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(firstAsked == Phase::Liquid ? *a : *b, 1294.8, 1.3);
        EXPECT_NEAR(firstAsked == Phase::Liquid ? *b : *a, 14.43, 0.03);
    }
}

// The last saturation state solved is kept too: a fluid made later at the same address (each loop
// pass puts its fluid in the same place) gets its own, not the one before it, and so do its
// reference constants, which its constructor takes from its own liquid at 0 °C.
TEST(FluidSaturation, TheKeptEquilibriumIsTheFluidsOwnWhateverCameBefore) {
    const Fluid& r134a = *fluidByName("R134a");
    const double T = 273.15;
    frimo::fluids::FluidData data = r134a.data();
    data.residual.front().n *= 1.02;
    const Fluid changedOnce(data);
    const double expected[] = {*r134a.bubblePressure(T), *changedOnce.bubblePressure(T)};
    ASSERT_NE(expected[1], expected[0]);
    for (int pass = 0; pass < 2; ++pass) {
        frimo::fluids::FluidData d = r134a.data();
        if (pass == 1) d.residual.front().n *= 1.02;
        const Fluid own(d);
        SCOPED_TRACE(pass);
        EXPECT_EQ(own.bubblePressure(T), expected[pass]);
        const auto liquid = own.bubbleLiquid(T);
        ASSERT_TRUE(liquid);
        // Every fluid's saturated liquid at 0 °C has the reference enthalpy and entropy.
        EXPECT_NEAR(liquid->h, 200e3, 1e-3);
        EXPECT_NEAR(liquid->s, 1e3, 1e-6);
    }
}

// Rating passes run in parallel: a density one thread keeps never answers another thread's
// question about the same fluid.
TEST(FluidDensity, EachThreadKeepsItsOwnDensities) {
    const Fluid& r134a = *fluidByName("R134a");
    constexpr int kThreads = 4;
    std::vector<double> T, p, expected;
    for (int i = 0; i < kThreads; ++i) {
        T.push_back(243.15 + 10 * i);
        p.push_back(*r134a.bubblePressure(T.back()) * 1.5);
        expected.push_back(*Fluid(r134a.data()).density(T.back(), p.back(), Phase::Liquid));
    }
    std::vector<int> wrong(kThreads, 0);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // All start together, so that their questions overlap.
            ++ready;
            while (ready < kThreads)
                std::this_thread::yield();
            for (int round = 0; round < 50000; ++round)
                for (int again = 0; again < 3; ++again)
                    if (r134a.density(T[i], p[i], Phase::Liquid) != expected[i]) ++wrong[i];
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i)
        EXPECT_EQ(wrong[i], 0) << T[i];
}

TEST(FluidRegistry, KnowsTheCallersSpellings) {
    ASSERT_NE(fluidByName("R744"), nullptr);
    EXPECT_EQ(fluidByName("R744")->name(), "R744");
    EXPECT_EQ(fluidByName("R507"), fluidByName("R507A"));
    EXPECT_EQ(fluidByName("R227"), fluidByName("R227ea"));
    EXPECT_EQ(fluidByName("R404"), nullptr);
    EXPECT_EQ(fluidByName(""), nullptr);
}

} // namespace
