#pragma once
// The timed loop of one whole search through a line's window.

#include "WindowProgram.h"

#include <benchmark/benchmark.h>

/// Times the window's search command; "Neue Werte" between the runs is not timed.
template <class Window> void timeSearches(benchmark::State& state, WindowProgram<Window>& program) {
    int rows = 0;
    for (auto _ : state) {
        program.window->mnu_item_Berechnen_Click();
        state.PauseTiming();
        rows = program.shownRows();
        program.window->mnu_neuewerte_Click();
        state.ResumeTiming();
    }
    state.counters["units"] = rows;
}
