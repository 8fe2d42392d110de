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

#include <functional>
#include <stdexcept>

class RecordSet;
namespace frimo {
class SqliteStatement;
}

/// A failed statement: the database's message and the statement that failed (what()); for a
/// statement the database refused, also its result code and its own text without the
/// statement, which is what a user may be shown.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QString& message) : std::runtime_error(message.toStdString()) {}
    SqlError(const QString& message, const QString& nativeCode, const QString& databaseText)
        : std::runtime_error(message.toStdString()), m_nativeCode(nativeCode), m_databaseText(databaseText) {}
    /// SQLite's result code as QSqlError gives it; empty when the database gave none.
    const QString& nativeCode() const { return m_nativeCode; }
    /// The database's text of the failure, without the statement.
    const QString& databaseText() const { return m_databaseText; }

private:
    QString m_nativeCode;
    QString m_databaseText;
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
    /// `part` marked with `tag` (a condition the user's input added), so that the statement can
    /// be run again without it (without()). Marks go along when the text is appended elsewhere.
    QueryText& appendMarked(int tag, const QueryText& part);
    /// The tags of the marked parts, in the order of the text (a tag once).
    QList<int> markedTags() const;
    /// The first bound value of the part marked `tag`; Null when there is none.
    QVariant markedValue(int tag) const;
    /// The statement without the marked parts whose tag `drop` answers true for.
    QueryText without(const std::function<bool(int)>& drop) const;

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
    /// A marked part: its characters [begin, end) of the text and its values [firstValue,
    /// firstValue + valueCount); `cut` when chop() took its end (a trailing " and ").
    struct Mark {
        int tag;
        qsizetype begin, end;
        qsizetype firstValue, valueCount;
        bool cut;
    };
    QString m_text;
    QVariantList m_values;
    QList<Mark> m_marks;
};

/// Copies the remaining rows of an executed query into `rst`, which has one field per
/// column in the same order. A database NULL stays Null.
void copyRows(QSqlQuery& query, RecordSet& rst);
