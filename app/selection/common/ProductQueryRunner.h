#pragma once
// Runs a line's product query and hands each result row to the line's row rule. The row is read
// by column name without regard to case; a column the rule requires and the result lacks is an
// error that names it, as is a missing price factor: a search never shows an unpriced number.

#include "core/SearchRequest.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>

class QueryRow {
public:
    explicit QueryRow(const QSqlQuery& query);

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
    const QSqlQuery& m_query;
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

} // namespace frimo
