#include "selection/common/ProductQueryRunner.h"

#include "core/db/BackgroundRelease.h"
#include "core/db/QueryParts.h"
#include "core/db/SqliteStatement.h"
#include "core/model/NumberFormat.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <unordered_map>

QueryRow::QueryRow(const frimo::SqliteStatement& statement) : m_statement(statement) {
    // The first column of a name wins, as a look-up by name finds it.
    for (int i = statement.columnCount() - 1; i >= 0; --i)
        m_columns.insert(statement.columnName(i).toUpper(), i);
}

bool QueryRow::istFeldVorhanden(const QString& name) const {
    return m_columns.contains(name.toUpper());
}

int QueryRow::column(const QString& name, bool required) const {
    const auto it = m_columns.constFind(name.toUpper());
    if (it != m_columns.constEnd()) return *it;
    if (required) throw SqlError(QStringLiteral("the product query returned no column ") + name);
    return -1;
}

QVariant QueryRow::value(int column) const {
    return m_statement.value(column);
}

QVariant QueryRow::value(const QString& name) const {
    return value(column(name));
}

QVariant QueryRow::getFeldwertOderVorgabe(const QString& name, const QVariant& vorgabe) const {
    return istFeldVorhanden(name) ? value(name) : vorgabe;
}

namespace frimo {

double priceFactor(const SearchRequest& request) {
    bool ok = false;
    double factor = 0;
    if (request.v_Where_muss.typeId() == QMetaType::QString) {
        // The settings' text of the factor is in the user's number format.
        const auto parsed = parseLocaleNumber(request.v_Where_muss.toString(), Separators::system());
        ok = parsed.has_value();
        factor = parsed.value_or(0);
    } else {
        factor = request.v_Where_muss.toDouble(&ok);
    }
    if (!request.v_Where_muss.isValid() || !ok)
        throw SqlError(QStringLiteral("the price factor (currency and discount) is not set or not a number"));
    return factor;
}

int runProductQuery(const SearchRequest& request, const QSqlDatabase& db,
                    const std::function<void(const QueryRow&)>& onRow) {
    frimo::SqliteStatement query = request.query().run(db);
    const QueryRow row(query);
    int count = 0;
    while (query.next()) {
        ++count;
        onRow(row);
    }
    return count;
}

namespace {
std::atomic<int> g_lastParts{0};
} // namespace

int lastProductQueryParts() {
    return g_lastParts.load();
}

int fillProductRows(const SearchRequest& request, const QSqlDatabase& db, ProductRows& whole,
                    const std::function<std::unique_ptr<ProductRows>()>& newPart) {
    const QueryText query = request.query();
    const int threads = searchThreads();
    // Many more parts than threads: a thread that is through takes the next, so parts of uneven
    // size (the query keeps rows unevenly along the key) even out.
    const QuerySplit split = threads > 1 ? splitQuery(query, db, kPartsPerThread * threads,
                                                      kMinRowsForQueryParts, kRowsPerQueryPart)
                                         : QuerySplit{};
    const auto runWhole = [&] {
        return runProductQuery(request, db, [&](const QueryRow& row) { whole.add(row); });
    };
    g_lastParts.store(0);
    if (split.parts.size() < 2) return runWhole();

    const int count = static_cast<int>(split.parts.size());
    // Each part's set is made on its thread when the part begins: making a line's set (its
    // fields, found by name) costs tens of microseconds, which the threads share.
    std::vector<std::unique_ptr<ProductRows>> parts(static_cast<std::size_t>(count));
    // The parts share a few texts (the first, the middle ones, the last) with their own values.
    // Unless SQLite plans by the values, a text's plan is checked once, and each thread prepares
    // each text once.
    QHash<QString, int> textIds;
    std::vector<int> textOf(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p) {
        const QString& text = split.parts[static_cast<std::size_t>(p)].text();
        textOf[static_cast<std::size_t>(p)] =
            textIds.contains(text) ? textIds.value(text) : textIds.insert(text, int(textIds.size())).value();
    }
    const bool planPerPart = planDependsOnValues();
    std::unique_ptr<std::atomic<int>[]> planChecked(
        new std::atomic<int>[static_cast<std::size_t>(textIds.size())]);
    for (qsizetype t = 0; t < textIds.size(); ++t)
        planChecked[static_cast<std::size_t>(t)].store(0); // 0 not yet, 1 the same, 2 another
    std::vector<std::unordered_map<int, std::unique_ptr<SqliteStatement>>> prepared(
        static_cast<std::size_t>(threads));
    std::vector<int> rows(static_cast<std::size_t>(count), 0);
    std::vector<ProductRows*> lastOfSlot(static_cast<std::size_t>(threads), nullptr);
    std::atomic<bool> otherPlan{false};
    const std::vector<std::exception_ptr> errors = runOnPartConnections(
        db, count, threads,
        [&](int p, const QSqlDatabase& connection, int slot) {
            const QueryText& text = split.parts[static_cast<std::size_t>(p)];
            const int id = textOf[static_cast<std::size_t>(p)];
            // A part whose plan reads the tables otherwise would not give its rows in the order
            // of the whole query.
            std::atomic<int>& checked = planChecked[static_cast<std::size_t>(id)];
            if (planPerPart || checked.load() == 0) {
                bool same = false;
                try {
                    same = samePartPlan(split.plan, queryPlan(text, connection), split.singleRowSteps);
                } catch (const SqlError&) {
                }
                checked.store(same ? 1 : 2);
            }
            if (checked.load() != 1) {
                otherPlan.store(true);
                return;
            }
            std::unique_ptr<ProductRows>& part = parts[static_cast<std::size_t>(p)];
            part = newPart();
            // The rule goes on from the thread's last part: what it learnt of the statement
            // (column positions, cost texts) is learnt once per thread, not once per part.
            ProductRows*& last = lastOfSlot[static_cast<std::size_t>(slot)];
            if (last != nullptr) part->takeRuleOf(*last);
            last = part.get();
            std::unique_ptr<SqliteStatement>& q = prepared[static_cast<std::size_t>(slot)][id];
            if (!q) q = std::make_unique<SqliteStatement>(text.prepare(connection));
            text.runPrepared(*q);
            const QueryRow row(*q);
            ProductRows& into = *part;
            int& n = rows[static_cast<std::size_t>(p)];
            while (q->next()) {
                ++n;
                into.add(row);
            }
        },
        [&] { return otherPlan.load(); },
        // The prepared statements go on the thread of their connection.
        [&](int slot) { prepared[static_cast<std::size_t>(slot)].clear(); });
    const auto unconnected = [](const std::exception_ptr& error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const PartConnectionError&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    if (otherPlan.load() || std::any_of(errors.begin(), errors.end(), unconnected)) return runWhole();
    g_lastParts.store(count);

    // The rows a fill opened before the query stay last: each part has them at its end too.
    RecordSet& items = whole.items();
    const int opened = static_cast<int>(items.rows().size());
    items.dropLastRows(opened);
    int total = 0;
    for (int p = 0; p < count; ++p) {
        // A part that failed before it began has no set yet: it gives no rows.
        std::unique_ptr<ProductRows>& rowsOfPart = parts[static_cast<std::size_t>(p)];
        if (!rowsOfPart) rowsOfPart = newPart();
        RecordSet& part = rowsOfPart->items();
        const std::exception_ptr& error = errors[static_cast<std::size_t>(p)];
        if (p + 1 < count && !error) part.dropLastRows(opened);
        items.appendRowsOf(part);
        total += rows[static_cast<std::size_t>(p)];
        if (error) std::rethrow_exception(error);
    }
    // The emptied parts still hold what their rules kept for the rows (the cost texts of the
    // amounts met last): letting go of that costs the program's thread milliseconds.
    releaseLater(std::move(parts));
    return total;
}

} // namespace frimo
