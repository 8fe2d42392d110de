#pragma once
// A large query of the read-only catalogue run in parts on several threads. The parts split the
// rows of the table the query's plan walks first, by ranges of the first key of the index it
// walks, so that the rows of the parts, one part after the other, are the rows of the whole
// query in its order. A part runs only when its plan reads the tables exactly as the plan of the
// whole query does; otherwise the query runs whole.

#include "core/db/QueryText.h"

#include <QSqlDatabase>
#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

namespace frimo {

/// Threads a search may use for its query parts and its rating pass: 0 every core (the default).
void setSearchThreads(int threads);
/// The threads a search uses: the setting, or the machine's cores; at least 1.
int searchThreads();

/// The steps of the plan of `query` on `db` (EXPLAIN QUERY PLAN), one line per step, indented by
/// two spaces per level of nesting. Throws SqlError when the statement fails.
QStringList queryPlan(const QueryText& query, const QSqlDatabase& db);

/// True when `partPlan` gives its rows in the order `wholePlan` does: its first step walks the
/// same index of the same table (with a range of its key, or looking keys up), and the other
/// steps are the same, in the same order unless each finds at most one row (`singleRowSteps`).
bool samePartPlan(const QStringList& wholePlan, const QStringList& partPlan, bool singleRowSteps);

struct QuerySplit {
    /// The parts in their order; empty when the query runs whole.
    std::vector<QueryText> parts;
    /// The plan of the whole query, which each part's plan must match (samePartPlan).
    QStringList plan;
    /// Each step of the plan after the first finds at most one row.
    bool singleRowSteps = false;
};

/// Splits `query` into at most `parts` parts (with `rowsPerPart`, one part per that many rows of
/// the first table, at least two) when `db` is a catalogue file opened read-only, the
/// query is one SELECT with a WHERE and at most an ascending ORDER BY after it, its plan is index
/// look-ups nested in a walk of one index of its first table, that index's first key is a
/// column without NULLs, and the table holds at least `minRows` rows. Otherwise (and for a
/// statement that fails) no parts: the query runs whole.
QuerySplit splitQuery(const QueryText& query, const QSqlDatabase& db, int parts, int minRows,
                      int rowsPerPart = 0);

/// A part's connection to the catalogue could not be opened: the query runs whole instead.
class PartConnectionError : public SqlError {
public:
    using SqlError::SqlError;
};

/// True when SQLite may choose a statement's plan by its bound values (statistics of the values
/// compiled in): then two parts of one text may be read by different plans.
bool planDependsOnValues();

/// Runs work(part, connection, slot) for the parts 0..count-1 in their order on `threads`
/// threads, each thread with its own read-only connection to the catalogue file of `db` (the
/// program's SQL functions registered) and its slot (0..threads-1) for what it keeps between
/// its parts; finish(slot), when given, runs on that thread after its last part. Returns each
/// part's error (null when it had none); a connection that cannot be opened is a
/// PartConnectionError of the parts of its thread. `stop()` true: the parts not yet begun are
/// left out (their error stays null).
std::vector<std::exception_ptr>
runOnPartConnections(const QSqlDatabase& db, int count, int threads,
                     const std::function<void(int, const QSqlDatabase&, int)>& work,
                     const std::function<bool()>& stop, const std::function<void(int)>& finish = {});

} // namespace frimo
