#pragma once
// One line's search without its window, for the line benchmarks: the catalogue opened read
// only, the query run into the line's result set and, when asked, the rating pass over it.

#include "core/db/SqlFunctions.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QString>

#include <benchmark/benchmark.h>

/// Times `query(db)` (a fresh result set) and, with `rate`, `rateSet(set)` on the catalogue
/// below the build folder; counts the candidate rows and the rows that fit (the trailing
/// empty row left out). Skips with a message when the catalogue is missing or does not open.
template <class Query, class Rate>
void timeLineSearch(benchmark::State& state, const char* file, bool rate, Query query, Rate rateSet) {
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
        int candidates = 0;
        int fitting = 0;
        auto run = query(db);
        for (auto _ : state) {
            auto set = run();
            candidates = set->Items().recordCount() - 1;
            if (rate) {
                rateSet(*set);
                fitting = set->Items().recordCount() - 1;
            }
        }
        state.counters["rows"] = candidates;
        if (rate) state.counters["fitting"] = fitting;
        db.close();
    }
    QSqlDatabase::removeDatabase("bench");
}
