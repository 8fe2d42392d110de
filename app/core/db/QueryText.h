#pragma once
// QueryText: an SQL text built piece by piece as the data-access classes always have, with
// one difference: a value never becomes part of the text. appendValue() writes a "?" and
// keeps the value, so quotes, separators or crafted text in a value cannot change the
// statement. Identifiers (tables, columns) are appended as text and must come from fixed
// tables in the code, never from input.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

class RecordSet;
namespace frimo {
class SqliteStatement;
}

/// A failed statement: the database's message and the statement that failed.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class QueryText {
public:
    QueryText() = default;
    explicit QueryText(const QString& text) : m_text(text) {}
    /// A statement the program rewrote: its "?" placeholders take `values` in their order. Throws
    /// SqlError when the numbers differ.
    QueryText(const QString& text, const QVariantList& values);

    /// Fixed SQL text (keywords, identifiers from the code's tables, operators).
    QueryText& append(const QString& text);
    QueryText& operator+=(const QString& text) { return append(text); }
    /// A bound value: "?" in the text.
    QueryText& appendValue(const QVariant& value);
    /// A list of bound values separated by ",": "?,?,?" (the IN lists of the queries).
    QueryText& appendValueList(const QVariantList& values);
    /// Another query text with its values (a WHERE part built on its own).
    QueryText& append(const QueryText& other);

    /// Cuts the last `count` characters of the text, as the builders cut a trailing ", " or
    /// " and ". Throws when that would cut into a value's "?".
    void chop(int count);

    const QString& text() const { return m_text; }
    /// The text with every value written in, as the statement reads for a person: numbers in
    /// decimal with a point, texts between apostrophes (an apostrophe doubled), Null as NULL.
    /// For messages and tests only; never executed.
    QString displayText() const;
    const QVariantList& values() const { return m_values; }
    bool isEmpty() const { return m_text.isEmpty(); }

    /// Prepares and runs the statement on `db`. Throws SqlError when it fails.
    QSqlQuery exec(const QSqlDatabase& db) const;
    /// The statement prepared on `db`'s SQLite connection and run, for reading a large result
    /// value by value (see SqliteStatement). Throws SqlError when it fails.
    frimo::SqliteStatement run(const QSqlDatabase& db) const;
    /// run() in two steps, for one text run again with other values: prepare() once, then
    /// runPrepared() with each QueryText of that text. Throw SqlError when they fail.
    frimo::SqliteStatement prepare(const QSqlDatabase& db) const;
    void runPrepared(frimo::SqliteStatement& statement) const;
    /// Runs the statement and copies every row into a new record set whose fields are the
    /// result's columns (type from the column's values: integer, double or text; Variant when
    /// the column holds values of several kinds). Throws SqlError when it fails.
    RecordSet fetch(const QSqlDatabase& db) const;

private:
    QString m_text;
    QVariantList m_values;
};

/// Copies the remaining rows of an executed query into `rst`, which has one field per
/// column in the same order. A database NULL stays Null.
void copyRows(QSqlQuery& query, RecordSet& rst);
