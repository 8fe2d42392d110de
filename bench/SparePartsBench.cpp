// The spare-part window's work on the demo catalogue and on the ten times larger one: one refresh
// of its lists (series, fan variants, units of the start state) and one offer built for a unit
// with electric defrost and a fan variant.
#include "Cls_ErsatztReport.h"
#include "ErsatzAuswahl.h"

#include "FrmDatenblatt.h"
#include "core/Cls_Controler.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ProgramPaths.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

namespace {

/// The catalogue under the connection "bench"; false (the benchmark skipped) when it is missing.
bool openCatalogue(benchmark::State& state, const char* file) {
    const QString path = QStringLiteral(FRIMO_BUILD_DIR) + QString::fromLatin1(file);
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("catalogue missing: build the target velgo_catalogue_x10");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!db.open()) {
        state.SkipWithError("catalogue cannot be opened");
        return false;
    }
    frimo::registerSqlFunctions(db);
    return true;
}

void closeCatalogue() {
    QSqlDatabase::database("bench").close();
    QSqlDatabase::removeDatabase("bench");
}

void listRefresh(benchmark::State& state, const char* file) {
    if (!openCatalogue(state, file)) return;
    {
        const QSqlDatabase db = QSqlDatabase::database("bench");
        int units = 0;
        for (auto _ : state) {
            const QStringList series = spareparts::seriesList(db, true, QStringLiteral("JA"), 20);
            const QString shown = series.value(1);
            benchmark::DoNotOptimize(spareparts::fanVariants(db, shown, Cls_Definitions::I_Sp_D));
            units =
                int(spareparts::unitList(db, {.luftkuehler = true, .destId = 20, .series = shown}).size());
        }
        state.counters["units"] = units;
    }
    closeCatalogue();
}
BENCHMARK_CAPTURE(listRefresh, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(listRefresh, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);

void offerBuild(benchmark::State& state, const char* file) {
    if (!openCatalogue(state, file)) return;
    {
        frimo::setProgramFolder(QStringLiteral(FRIMO_BIN_DIR));
        Cls_Controler controller;
        controller.i_spracheflag = Cls_Definitions::I_Sp_D;
        controller.s_SepDec = QStringLiteral(",");
        controller.s_SepThou = QStringLiteral(".");
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        controller.Envirement().WertDestID = 20;
        Cls_ErsatztReport report;
        report.AppControler = &controller;
        report.setDatabase(QSqlDatabase::database("bench"));
        report.setShowWindow(false);
        for (auto _ : state) {
            FrmDatenblatt* window = report.showErsatzteile(
                Cls_Definitions::I_ANGEBOTSBLATT, QStringLiteral("QX E1-01B"), 11, Cls_Definitions::I_LKR);
            if (window == nullptr) {
                state.SkipWithError("no offer built");
                break;
            }
            delete window;
        }
    }
    closeCatalogue();
}
BENCHMARK_CAPTURE(offerBuild, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(offerBuild, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
