#include "core/db/QueryParts.h"

#include "core/db/SqlFunctions.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include <sys/stat.h>

namespace frimo {

namespace {

std::atomic<int> g_searchThreads{0};

/// The words of a statement at the top level (outside brackets, quotes and comments), upper
/// case, with where they begin and end.
struct Word {
    QString text;
    qsizetype begin;
    qsizetype end;
};

std::vector<Word> topLevelWords(const QString& sql, bool& readable) {
    std::vector<Word> words;
    readable = true;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype end = sql.indexOf(close, i + 1);
            if (end < 0) {
                readable = false;
                return words;
            }
            i = end + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('(')) {
            ++depth;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --depth;
            ++i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype begin = i;
            while (i < n &&
                   (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_') || sql[i] == QLatin1Char('$')))
                ++i;
            if (depth == 0) words.push_back({sql.mid(begin, i - begin).toUpper(), begin, i});
        } else {
            ++i;
        }
    }
    if (depth != 0) readable = false;
    return words;
}

/// The statement with `range` joined to its WHERE: "... WHERE (<condition>) AND <range>
/// [ORDER BY ...]"; empty when the statement is not one SELECT with a WHERE and at most an
/// ascending ORDER BY after it, or has a placeholder after its condition.
QString withRange(const QString& sql, const QString& range) {
    bool readable = false;
    const std::vector<Word> words = topLevelWords(sql, readable);
    if (!readable || words.empty() || words.front().text != QLatin1String("SELECT")) return {};
    qsizetype whereEnd = -1;
    qsizetype orderBegin = -1;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const QString& t = words[w].text;
        if (t == QLatin1String("WHERE")) {
            if (whereEnd >= 0) return {};
            whereEnd = words[w].end;
        } else if (t == QLatin1String("ORDER")) {
            if (whereEnd < 0 || orderBegin >= 0) return {};
            orderBegin = words[w].begin;
        } else if (t == QLatin1String("GROUP") || t == QLatin1String("HAVING") ||
                   t == QLatin1String("LIMIT") || t == QLatin1String("UNION") ||
                   t == QLatin1String("INTERSECT") || t == QLatin1String("EXCEPT") ||
                   t == QLatin1String("WINDOW") || (t == QLatin1String("SELECT") && w > 0) ||
                   (t == QLatin1String("DESC") && orderBegin >= 0)) {
            // A walk backwards, a grouped or limited result, several selects: not split.
            return {};
        }
    }
    if (whereEnd < 0) return {};
    const qsizetype conditionEnd = orderBegin >= 0 ? orderBegin : sql.size();
    // The range's values are bound after the condition's: nothing after the condition may bind.
    if (sql.mid(conditionEnd).contains(QLatin1Char('?'))) return {};
    QString out = sql.left(whereEnd);
    out +=
        QStringLiteral(" (") + sql.mid(whereEnd, conditionEnd - whereEnd) + QStringLiteral(") AND ") + range;
    if (orderBegin >= 0) out += QLatin1Char(' ') + sql.mid(orderBegin);
    return out;
}

/// The table and index the first step of a plan walks.
struct Walk {
    QString table; // the name the statement gives it (its alias)
    QString index;
    bool ranged = false;
};

bool firstWalk(const QString& step, Walk& walk) {
    static const QRegularExpression re(
        QStringLiteral("^(SCAN|SEARCH) (\\w+) USING (?:COVERING )?INDEX (\\w+)(?: \\((.*)\\))?$"));
    const QRegularExpressionMatch m = re.match(step);
    if (!m.hasMatch()) return false;
    walk.table = m.captured(2);
    walk.index = m.captured(3);
    walk.ranged = !m.captured(4).isEmpty();
    return true;
}

/// A plan split into parts only when it is nested walks of tables and indexes: no temporary
/// sort, sub-query, co-routine or automatic index, whose rows the parts would not give in order.
bool nestedWalks(const QStringList& plan) {
    if (plan.isEmpty() || plan.front().startsWith(QLatin1Char(' '))) return false;
    for (const QString& step : plan) {
        const QString s = step.trimmed();
        if (!(s.startsWith(QLatin1String("SCAN ")) || s.startsWith(QLatin1String("SEARCH "))) ||
            s.contains(QLatin1String("AUTOMATIC")))
            return false;
    }
    return true;
}

bool plainName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    return QueryText(sql, values).exec(db);
}

/// The table an index belongs to; empty when there is no such index.
QString indexTable(const QSqlDatabase& db, const QString& index) {
    QSqlQuery t = run(
        db, QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?"), {index});
    return t.next() ? t.value(0).toString() : QString();
}

/// The first key of an index and its table, when the key is a plain ascending column that
/// never holds NULL; empty otherwise.
struct Key {
    QString table;
    QString column;
};

Key indexKey(const QSqlDatabase& db, const QString& index) {
    const QString table = indexTable(db, index);
    if (table.isEmpty()) return {};
    QSqlQuery k =
        run(db, QStringLiteral("SELECT name, \"desc\" FROM pragma_index_xinfo(?) WHERE seqno = 0"), {index});
    if (!k.next() || k.value(0).isNull() || k.value(1).toInt() != 0) return {};
    const QString column = k.value(0).toString();
    QSqlQuery c =
        run(db, QStringLiteral("SELECT \"notnull\" FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
            {table, column});
    if (!c.next() || c.value(0).toInt() == 0) return {};
    if (!plainName(table) || !plainName(column)) return {};
    return {table, column};
}

/// The bounds of the parts: the keys at equal steps through the table in key order, and the
/// table's rows. Read once per catalogue file, table and number of parts: the catalogue does not
/// change while the program runs, and a bound only decides how the rows share out, never which
/// rows come.
struct Bounds {
    QVariantList keys;
    qint64 rows = 0;
};

Bounds partBounds(const QSqlDatabase& db, const Key& key, int maxParts, int rowsPerPart) {
    static std::mutex mutex;
    static std::map<std::tuple<QString, QString, QString, int, int>, Bounds> cache;
    const auto id = std::make_tuple(db.databaseName(), key.table, key.column, maxParts, rowsPerPart);
    {
        const std::lock_guard lock(mutex);
        const auto it = cache.find(id);
        if (it != cache.end()) return it->second;
    }
    Bounds b;
    QSqlQuery count = run(db, QStringLiteral("SELECT count(*) FROM ") + key.table, {});
    if (count.next()) b.rows = count.value(0).toLongLong();
    const int parts =
        rowsPerPart > 0 ? static_cast<int>(std::clamp<qint64>(b.rows / rowsPerPart, 2, maxParts)) : maxParts;
    const QString at =
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 LIMIT 1 OFFSET ?").arg(key.column, key.table);
    for (int p = 1; p < parts && b.rows > 0; ++p) {
        QSqlQuery q = run(db, at, {b.rows * p / parts});
        if (!q.next()) break;
        const QVariant v = q.value(0);
        if (!b.keys.isEmpty() && b.keys.back() == v) continue;
        b.keys.append(v);
    }
    const std::lock_guard lock(mutex);
    cache[id] = b;
    return b;
}

/// True when every step after the first finds at most one row: a look-up of every key of a
/// unique index, or of a row id.
bool singleRowLookups(const QSqlDatabase& db, const QStringList& plan) {
    static const QRegularExpression step(
        QStringLiteral("^SEARCH \\w+ USING (?:(?:COVERING )?INDEX (\\w+)|INTEGER PRIMARY KEY) \\((.*)\\)$"));
    static const QRegularExpression equal(QStringLiteral("^\\w+=\\?$"));
    for (qsizetype i = 1; i < plan.size(); ++i) {
        const QRegularExpressionMatch m = step.match(plan[i]);
        if (!m.hasMatch()) return false;
        const QStringList terms = m.captured(2).split(QStringLiteral(" AND "));
        for (const QString& term : terms)
            if (!equal.match(term).hasMatch()) return false;
        const QString index = m.captured(1);
        if (index.isEmpty()) continue; // the row id
        const QString table = indexTable(db, index);
        if (table.isEmpty()) return false;
        QSqlQuery u = run(db, QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?"),
                          {table, index});
        if (!u.next() || u.value(0).toInt() != 1) return false;
        QSqlQuery keys = run(db, QStringLiteral("SELECT count(*) FROM pragma_index_info(?)"), {index});
        if (!keys.next() || keys.value(0).toInt() != terms.size()) return false;
    }
    return true;
}

} // namespace

void setSearchThreads(int threads) {
    g_searchThreads.store(threads < 0 ? 0 : threads);
}

int searchThreads() {
    const int set = g_searchThreads.load();
    if (set > 0) return set;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

QStringList queryPlan(const QueryText& query, const QSqlDatabase& db) {
    QSqlQuery q = run(db, QStringLiteral("EXPLAIN QUERY PLAN ") + query.text(), query.values());
    QHash<int, int> depth;
    QStringList steps;
    while (q.next()) {
        const int id = q.value(0).toInt();
        const int parent = q.value(1).toInt();
        const int level = parent == 0 ? 0 : depth.value(parent, 0) + 1;
        depth.insert(id, level);
        steps << QString(level * 2, QLatin1Char(' ')) + q.value(3).toString();
    }
    return steps;
}

bool samePartPlan(const QStringList& wholePlan, const QStringList& partPlan, bool singleRowSteps) {
    if (wholePlan.size() != partPlan.size() || wholePlan.isEmpty()) return false;
    Walk whole;
    Walk part;
    if (!firstWalk(wholePlan.front(), whole) || !firstWalk(partPlan.front(), part)) return false;
    // The first table's rows come in the order of the index either way: a range walks it in
    // order, and looked-up keys (IN lists included) are taken in ascending order too.
    if (whole.table != part.table || whole.index != part.index) return false;
    QStringList wholeRest = wholePlan.mid(1);
    QStringList partRest = partPlan.mid(1);
    if (wholeRest == partRest) return true;
    // Steps that each find at most one row give the same rows in any order of the steps.
    if (!singleRowSteps) return false;
    wholeRest.sort();
    partRest.sort();
    return wholeRest == partRest;
}

QuerySplit splitQuery(const QueryText& query, const QSqlDatabase& db, int parts, int minRows,
                      int rowsPerPart) {
    QuerySplit split;
    if (parts < 2 || !db.isOpen() || db.driverName() != QLatin1String("QSQLITE") ||
        !db.connectOptions().contains(QLatin1String("QSQLITE_OPEN_READONLY")) ||
        !QFileInfo(db.databaseName()).isFile())
        return split;
    try {
        const QStringList plan = queryPlan(query, db);
        Walk walk;
        if (!nestedWalks(plan) || !firstWalk(plan.front(), walk) || !plainName(walk.table)) return split;
        const Key key = indexKey(db, walk.index);
        if (key.column.isEmpty()) return split;
        const Bounds bounds = partBounds(db, key, parts, rowsPerPart);
        if (bounds.rows < minRows || bounds.keys.isEmpty()) return split;

        const QString column = walk.table + QLatin1Char('.') + key.column;
        // Three texts serve every part: the first (below a bound), the middle ones (between two)
        // and the last (from a bound on); each is made once and shared by its parts.
        const QString lower = column + QStringLiteral(" >= ?");
        const QString upper = column + QStringLiteral(" < ?");
        const QString firstText = withRange(query.text(), upper);
        const QString middleText = withRange(query.text(), lower + QStringLiteral(" AND ") + upper);
        const QString lastText = withRange(query.text(), lower);
        if (firstText.isEmpty() || middleText.isEmpty() || lastText.isEmpty()) return {};
        const qsizetype last = bounds.keys.size();
        for (qsizetype p = 0; p <= last; ++p) {
            QVariantList values = query.values();
            if (p > 0) values.append(bounds.keys[p - 1]);
            if (p < last) values.append(bounds.keys[p]);
            split.parts.push_back(
                QueryText(p == 0 ? firstText : (p == last ? lastText : middleText), values));
        }
        split.plan = plan;
        split.singleRowSteps = singleRowLookups(db, plan);
    } catch (const SqlError&) {
        return {};
    }
    return split;
}

namespace {

/// The catalogue file a connection reads: its path and the file's identity, so that a file put
/// in its place (an update of the catalogue) is opened anew.
QString fileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return QStringLiteral("%1|%2|%3|%4|%5.%6")
        .arg(path)
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

/// One batch of parts handed to the pool.
struct Job {
    QString source;   // connection whose settings the part connections copy
    QString identity; // the catalogue file
    int count = 0;
    std::atomic<int> next{0};
    const std::function<void(int, const QSqlDatabase&, int)>* work = nullptr;
    const std::function<bool()>* stop = nullptr;
    const std::function<void(int)>* finish = nullptr;
    std::vector<std::exception_ptr>* errors = nullptr;
};

/// Threads that keep their connection to the catalogue from search to search: opening a
/// connection, reading the schema and mapping the file anew would cost a small search more
/// than its parts save. Stopped when the application object goes, before the database layer.
class PartPool {
public:
    static PartPool& instance() {
        static PartPool pool;
        return pool;
    }

    ~PartPool() { shutdown(); }

    std::vector<std::exception_ptr> run(const QSqlDatabase& db, int count, int threads,
                                        const std::function<void(int, const QSqlDatabase&, int)>& work,
                                        const std::function<bool()>& stop,
                                        const std::function<void(int)>& finish) {
        std::vector<std::exception_ptr> errors(static_cast<std::size_t>(std::max(count, 0)));
        if (count <= 0) return errors;
        const std::lock_guard running(m_runMutex); // one batch at a time
        Job job;
        job.source = db.connectionName();
        job.identity = fileIdentity(db.databaseName());
        job.count = count;
        job.work = &work;
        job.stop = &stop;
        job.finish = &finish;
        job.errors = &errors;
        threads = std::clamp(threads, 1, count);
        std::unique_lock lock(m_mutex);
        while (static_cast<int>(m_threads.size()) < threads) {
            const int index = static_cast<int>(m_threads.size());
            // The thread starts from the batches so far: the batch handed out below is its first.
            m_threads.emplace_back([this, index, seen = m_generation] { loop(index, seen); });
        }
        if (!m_postRoutine && QCoreApplication::instance() != nullptr) {
            // Before the application object is gone: the connections close while the database
            // layer is still there.
            qAddPostRoutine([] { PartPool::instance().shutdown(); });
            m_postRoutine = true;
        }
        m_job = &job;
        m_wanted = threads;
        m_busy = threads;
        ++m_generation;
        m_wake.notify_all();
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_job = nullptr;
        return errors;
    }

    void shutdown() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            threads.swap(m_threads);
            m_wake.notify_all();
        }
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
        const std::lock_guard lock(m_mutex);
        m_stopping = false;
        m_postRoutine = false;
    }

private:
    PartPool() = default;

    void loop(int index, quint64 seen) {
        const QString name = QStringLiteral("frimo-query-part-%1").arg(index);
        QString openIdentity;
        std::exception_ptr openError;
        for (;;) {
            Job* job = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
                if (m_stopping) break;
                seen = m_generation;
                if (index >= m_wanted) continue; // not needed for this batch
                job = m_job;
            }
            if (openIdentity != job->identity || openError) {
                // A connection of its own, to the file the batch reads.
                if (QSqlDatabase::contains(name)) {
                    QSqlDatabase::database(name, false).close();
                    QSqlDatabase::removeDatabase(name);
                }
                openError = nullptr;
                QSqlDatabase connection = QSqlDatabase::cloneDatabase(job->source, name);
                if (!connection.open() || !registerSqlFunctions(connection))
                    openError = std::make_exception_ptr(PartConnectionError(
                        QStringLiteral("a part of the query could not open the catalogue: ") +
                        connection.lastError().text()));
                else
                    tuneReadOnlyCatalogue(connection);
                openIdentity = job->identity;
            }
            {
                const QSqlDatabase connection = QSqlDatabase::database(name, false);
                for (;;) {
                    if (*job->stop && (*job->stop)()) break;
                    const int part = job->next.fetch_add(1);
                    if (part >= job->count) break;
                    if (openError) {
                        (*job->errors)[static_cast<std::size_t>(part)] = openError;
                        continue;
                    }
                    try {
                        (*job->work)(part, connection, index);
                    } catch (...) {
                        (*job->errors)[static_cast<std::size_t>(part)] = std::current_exception();
                    }
                }
                try {
                    if (*job->finish) (*job->finish)(index);
                } catch (...) {
                    // What the thread kept goes with the batch.
                }
            }
            const std::lock_guard lock(m_mutex);
            if (--m_busy == 0) m_done.notify_all();
        }
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }

    std::mutex m_runMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    Job* m_job = nullptr;
    quint64 m_generation = 0;
    int m_wanted = 0;
    int m_busy = 0;
    bool m_stopping = false;
    bool m_postRoutine = false;
};

} // namespace

bool planDependsOnValues() {
    return sqlite3_compileoption_used("ENABLE_STAT4") != 0 || sqlite3_compileoption_used("ENABLE_STAT3") != 0;
}

std::vector<std::exception_ptr>
runOnPartConnections(const QSqlDatabase& db, int count, int threads,
                     const std::function<void(int, const QSqlDatabase&, int)>& work,
                     const std::function<bool()>& stop, const std::function<void(int)>& finish) {
    return PartPool::instance().run(db, count, threads, work, stop, finish);
}

} // namespace frimo
