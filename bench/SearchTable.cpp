// The search speed of every line as one table: one whole search through each line's window
// (checks, query, rating of every candidate, price sort, grid) on the demo catalogue and on the
// ten and hundred times larger ones; the best of several runs, with the rating pass on one
// thread and on every core, and the speed-up of the second over the first.
#include "LinePrograms.h"
#include "core/db/QueryParts.h"
#include "rating/velgodx/VelgoDX.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

struct Catalogue {
    const char* name;
    const char* path;
    int runs;
};
constexpr Catalogue kCatalogues[] = {{"demo", "/bin/Velgo.sqlite", 9},
                                     {"x10", "/bench/Velgo_x10.sqlite", 7},
                                     {"x100", "/bench/Velgo_x100.sqlite", 5}};

struct Timing {
    double ms = 0;
    int rated = 0;
    int threads = 1;
};

struct Line {
    std::string line;
    std::string catalogue;
    std::string error;
    int units = 0;
    Timing serial;
    Timing parallel;
};

/// The best of `runs` searches with the pass on `threads` threads (0: every core).
template <class Program>
Timing time(Program& program, Cls_Calculator& engine, int threads, int runs, int& units) {
    // The query's parts and the pass alike.
    frimo::setSearchThreads(threads);
    engine.setRatingThreads(threads);
    Timing best;
    best.ms = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        program.window->mnu_item_Berechnen_Click();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        units = program.shownRows();
        if (ms < best.ms) best = Timing{ms, engine.lastPass().rated, engine.lastPass().threads};
        program.window->mnu_neuewerte_Click();
    }
    return best;
}

template <class Program> void measure(const char* name, std::vector<Line>& table) {
    for (const Catalogue& catalogue : kCatalogues) {
        Line row{name, catalogue.name, {}, 0, {}, {}};
        Program program(catalogue.path);
        auto* engine =
            program.error == nullptr
                ? dynamic_cast<Cls_Calculator*>(program.controller->AppConfigurator->AppCalculator.get())
                : nullptr;
        if (program.error != nullptr || engine == nullptr) {
            row.error = program.error != nullptr ? program.error : "no rating engine";
            table.push_back(row);
            continue;
        }
        if constexpr (std::is_same_v<Program, DxProgram>) allSeries(*program.window);
        row.serial = time(program, *engine, 1, catalogue.runs, row.units);
        row.parallel = time(program, *engine, 0, catalogue.runs, row.units);
        table.push_back(row);
    }
}

void print(const std::vector<Line>& table) {
    std::printf(
        "\nWhole search through the window, best of several runs; rating pass on 1 thread and on %u cores\n",
        std::thread::hardware_concurrency());
    std::printf("%-11s %-6s %7s %8s %11s %11s %8s %12s %8s\n", "line", "cat.", "units", "rated",
                "1 thread ms", "parallel ms", "threads", "rows rated/s", "speed-up");
    for (const Line& r : table) {
        if (!r.error.empty()) {
            std::printf("%-11s %-6s %s\n", r.line.c_str(), r.catalogue.c_str(), r.error.c_str());
            continue;
        }
        const double rate = r.parallel.ms > 0 ? r.parallel.rated / (r.parallel.ms / 1000) : 0;
        std::printf("%-11s %-6s %7d %8d %11.1f %11.1f %8d %12.0f %7.2fx\n", r.line.c_str(),
                    r.catalogue.c_str(), r.units, r.parallel.rated, r.serial.ms, r.parallel.ms,
                    r.parallel.threads, rate, r.parallel.ms > 0 ? r.serial.ms / r.parallel.ms : 0.0);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerAllLines(reinterpret_cast<const void*>(&DXQRK));

    // Lines named on the command line ("DX", "brine", "pump", "dry cooler", "condenser"): only
    // those; none named: all.
    QStringList only = app.arguments().mid(1);
    const auto wanted = [&only](const char* line) {
        return only.isEmpty() || only.contains(QString::fromLatin1(line), Qt::CaseInsensitive);
    };
    std::vector<Line> table;
    if (wanted("DX")) measure<DxProgram>("DX", table);
    if (wanted("brine")) measure<BrineProgram>("brine", table);
    if (wanted("pump")) measure<PumpProgram>("pump", table);
    if (wanted("dry cooler")) measure<DryCoolerProgram>("dry cooler", table);
    if (wanted("condenser")) measure<CondenserProgram>("condenser", table);
    print(table);
    return 0;
}
