// One DX search as far as the database goes: the query assembled from a filter, run and turned
// into the result set, on the demo catalogue and on the ten times larger one.
#include "DxFilters.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/lkr/Cls_DAO_Standard.h"
#include "selection/lkr/LkdQuery.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

namespace {

LkdQueryResult build(const Cls_UserDataFilter& f) {
    LkdQueryInput in;
    in.filter = &f;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    return LkdQuery::GetSelect(in);
}

void buildQuery(benchmark::State& state) {
    const Cls_UserDataFilter f = dxfilters::allSeries();
    for (auto _ : state)
        benchmark::DoNotOptimize(build(f));
}
BENCHMARK(buildQuery);

void search(benchmark::State& state, const char* file) {
    const QString path = QStringLiteral(FRIMO_BUILD_DIR) + QString::fromLatin1(file);
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("catalogue missing: build the target velgo_catalogue_x10");
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open()) {
            state.SkipWithError("catalogue cannot be opened");
            return;
        }
        frimo::registerSqlFunctions(db);
        const Cls_UserDataFilter f = dxfilters::allSeries();
        Cls_DAO_Standard dao(db);
        int rows = 0;
        for (auto _ : state) {
            const LkdQueryResult q = build(f);
            rows = dao.getStandadData(q.request)->Items().recordCount();
        }
        state.counters["rows"] = rows;
        db.close();
    }
    QSqlDatabase::removeDatabase("bench");
}
BENCHMARK_CAPTURE(search, demo, "/bin/Velgo.sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, x10, "/bench/Velgo_x10.sqlite")->Unit(benchmark::kMillisecond);

} // namespace
