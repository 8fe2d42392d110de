#pragma once
// A statement prepared on the SQLite connection of an open QSqlDatabase and read value by value.
// The product queries read some of many columns of tens of thousands of rows; the Qt driver
// converts every column of every row (texts by way of UTF-16) before the first is read, which
// cost a large search more than SQLite's own work. Values come as the Qt driver gives them: an
// INTEGER a qlonglong, a REAL a double, a TEXT a QString, a BLOB a QByteArray, NULL an invalid
// QVariant; values are bound as the Qt driver binds them. A statement is used on the thread of
// its connection only.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace frimo {

/// The SQLite connection of an open QSQLITE database; nullptr for any other.
sqlite3* sqliteHandle(const QSqlDatabase& db);

class SqliteStatement {
public:
    /// Prepares `text` on `db`. Throws SqlError when `db` is not an open SQLite connection or
    /// the text does not prepare.
    SqliteStatement(const QSqlDatabase& db, const QString& text);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Starts the statement (again) with `values` for its placeholders in their order; rows
    /// then come with next(). Throws SqlError when a value does not bind.
    void exec(const QVariantList& values);
    /// Steps to the next row; false after the last. Throws SqlError when the step fails.
    bool next();

    int columnCount() const;
    /// The column's name as the statement gives it (an alias, else the column's own name).
    QString columnName(int column) const;
    /// The current row's value of the column.
    QVariant value(int column) const;

private:
    [[noreturn]] void fail(const char* what) const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_text;
    /// The short text each column gave last, with its bytes: a column that gives the same text
    /// again (a unit's name over its variants, a series, a fin class, a drawing) hands out that
    /// text, shared, instead of converting and allocating it once more.
    struct LastText {
        bool filled = false;
        QByteArray bytes;
        QString text;
    };
    mutable std::vector<LastText> m_lastTexts;
};

} // namespace frimo
