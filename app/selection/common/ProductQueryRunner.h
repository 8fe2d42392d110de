#pragma once
// Runs a line's product query and hands each result row to the line's row rule. The row is read
// by column name without regard to case; a column the rule requires and the result lacks is an
// error that names it, as is a missing price factor: a search never shows an unpriced number.

#include "core/SearchRequest.h"
#include "core/db/RecordSet.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace frimo {
class SqliteStatement;
}

class QueryRow {
public:
    explicit QueryRow(const frimo::SqliteStatement& statement);

    /// True when the result has a column of that name (compared in upper case).
    bool istFeldVorhanden(const QString& name) const;
    /// The column's value in the current row; a database NULL is an invalid QVariant. Throws
    /// SqlError when the result has no such column.
    QVariant value(const QString& name) const;
    /// The column's value when the result has the column, else `vorgabe`.
    QVariant getFeldwertOderVorgabe(const QString& name, const QVariant& vorgabe) const;

    /// Position of a column for the per-row reads: -1 when the result has none; `required`
    /// makes a missing column an error (SqlError naming it).
    int column(const QString& name, bool required = true) const;
    /// The value at a position from column(); a database NULL is an invalid QVariant.
    QVariant value(int column) const;

private:
    const frimo::SqliteStatement& m_statement;
    QHash<QString, int> m_columns;
};

namespace frimo {

/// The request's price factor: a number, or a text in the user's number format; throws SqlError
/// when it holds none.
double priceFactor(const SearchRequest& request);

/// Runs request.query() on `db` and calls `onRow` for every result row in the order of the
/// result. Returns the number of rows. Throws SqlError when the statement fails; whatever
/// `onRow` throws passes through.
int runProductQuery(const SearchRequest& request, const QSqlDatabase& db,
                    const std::function<void(const QueryRow&)>& onRow);

/// Where a line's row rule puts the rows it builds from the query's rows: a result set of the
/// line, with the rule's own state (column positions, caches).
class ProductRows {
public:
    virtual ~ProductRows() = default;
    /// Builds the rows of one query row.
    virtual void add(const QueryRow& row) = 0;
    /// The rows built so far.
    virtual RecordSet& items() = 0;
    /// Takes over what the rule of `earlier`, a part run before on the same thread, learnt of
    /// the statement (column positions, texts made); `earlier` builds no more rows.
    virtual void takeRuleOf(ProductRows& earlier) { (void)earlier; }
};

/// Fewest rows of the first table of a product query for it to run in parts.
constexpr int kMinRowsForQueryParts = 4000;
/// Parts of a product query: at most this many per thread, one per so many rows of its first
/// table (a part costs its own statement run and set; a smaller part evens the threads out
/// better, since a catalogue's matching units gather in a few ranges of the key).
constexpr int kPartsPerThread = 16;
constexpr int kRowsPerQueryPart = 125;

/// Runs request.query() into `whole`. A query of a large catalogue runs in parts on several
/// threads (splitQuery), each part into rows `newPart()` makes (empty as `whole` was before the
/// query; its rule is taken over from the thread's part before, if any); the parts' rows then
/// join `whole` in the parts' order, so that `whole` holds what the query run whole leaves: the
/// rows `whole` had before the query (a row a fill opened) are last, after every part's rows.
/// Returns the number of query rows. An error of a row comes after the rows before it, as the
/// whole query gives it. `newPart` is called on the parts' threads, several at once.
int fillProductRows(const SearchRequest& request, const QSqlDatabase& db, ProductRows& whole,
                    const std::function<std::unique_ptr<ProductRows>()>& newPart);

/// The parts the last fillProductRows ran its query in; 0 when it ran whole.
int lastProductQueryParts();

/// ProductRows of a line's result set `Set` built by the row rule `Rule`, called as
/// rule(row, set). A rule may keep what it learns of the statement, never anything of a row:
/// it goes on from part to part of one thread.
template <class Set, class Rule> class SetRows : public ProductRows {
public:
    SetRows(std::shared_ptr<Set> set, Rule rule) : m_set(std::move(set)), m_rule(std::move(rule)) {}
    void add(const QueryRow& row) override { (*m_rule)(row, *m_set); }
    RecordSet& items() override { return m_set->Items(); }
    void takeRuleOf(ProductRows& earlier) override {
        if (auto* same = dynamic_cast<SetRows*>(&earlier)) m_rule.emplace(std::move(*same->m_rule));
    }

private:
    std::shared_ptr<Set> m_set;
    std::optional<Rule> m_rule; // a closure is not assignable: emplaced when taken over
};

/// Runs the product query into `set` with a copy of `rule` per thread; `newSet()` makes an empty
/// set of the line as `set` was before the query.
template <class Set, class Rule, class NewSet>
int fillProductSet(const SearchRequest& request, const QSqlDatabase& db, std::shared_ptr<Set> set,
                   const Rule& rule, NewSet newSet) {
    SetRows<Set, Rule> whole(std::move(set), rule);
    return fillProductRows(request, db, whole, [&]() -> std::unique_ptr<ProductRows> {
        return std::make_unique<SetRows<Set, Rule>>(newSet(), rule);
    });
}

} // namespace frimo
