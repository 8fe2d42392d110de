/*
 * Runs SQL through SQLite's C interface on the connection a QSqlDatabase already holds, converting
 * just the values asked for. The constructor prepares the text, exec() rewinds and binds, next()
 * steps, and value() reads the row next() reached. The object owns the prepared statement but only
 * borrows the connection, which it never closes. Failures leave as SqlError with the statement's
 * text.
 */
#include "core/db/SqliteStatement.h"

#include "core/db/QueryText.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace frimo {

// The type name is checked first because the cast at the end would read another driver's handle as
// a sqlite3 pointer.
sqlite3* sqliteHandle(const QSqlDatabase& db) {
    if (!db.isOpen() || db.driver() == nullptr) return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

SqliteStatement::SqliteStatement(const QSqlDatabase& db, const QString& text)
    : m_db(sqliteHandle(db)), m_text(text) {
    if (m_db == nullptr)
        throw SqlError(QStringLiteral("not an open SQLite connection [") + text + QLatin1Char(']'));
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK) {
        // No destructor runs for an object whose constructor throws, so nothing may be left for it
        // to release. Finalizing null does nothing.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        fail("prepare");
    }
    // SQLite reports success with a null statement when the text is empty or holds just a comment.
    if (m_statement == nullptr) fail("prepare (no statement)");
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_statement(std::exchange(other.m_statement, nullptr)),
      m_text(std::move(other.m_text)), m_lastTexts(std::move(other.m_lastTexts)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test a self-move would finalize the statement and then keep the dead pointer.
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_db = std::exchange(other.m_db, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_text = std::move(other.m_text);
        m_lastTexts = std::move(other.m_lastTexts);
    }
    return *this;
}

// sqlite3_errmsg describes the connection's latest call, so this must come before any other SQLite
// call on it. A message reads like "no such table: t (prepare) [SELECT * FROM t]".
void SqliteStatement::fail(const char* what) const {
    const QString message = m_db != nullptr ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
    throw SqlError(message + QStringLiteral(" (") + QLatin1String(what) + QStringLiteral(") [") + m_text +
                   QLatin1Char(']'));
}

namespace {

/// Null as the Qt driver binds it: an invalid or null variant, and also a null text or null bytes
/// (a QVariant holding QString() is not null in itself).
bool isNullValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) return static_cast<const QString*>(v.constData())->isNull();
    if (v.typeId() == QMetaType::QByteArray) return static_cast<const QByteArray*>(v.constData())->isNull();
    return false;
}

} // namespace

void SqliteStatement::exec(const QVariantList& values) {
    // SQLite refuses to bind to a statement that is still running, so the reset comes first. Its
    // result can repeat a step's error that next() has already thrown. Nothing runs before next(),
    // so an INSERT needs that call too.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    if (values.size() != sqlite3_bind_parameter_count(m_statement))
        throw SqlError(QStringLiteral("a statement's placeholders and values differ in number [") + m_text +
                       QLatin1Char(']'));
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        const int at = i + 1;
        int rc = SQLITE_OK;
        // As the Qt driver binds: Null as NULL, whole numbers and truth values
        // as integers, doubles as reals, bytes as a blob, anything else as its text.
        if (isNullValue(v)) {
            rc = sqlite3_bind_null(m_statement, at);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::Bool:
                rc = sqlite3_bind_int(m_statement, at, v.toInt());
                break;
            // An unsigned value can exceed int, such as 4000000000, hence the 64-bit call.
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(m_statement, at, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(m_statement, at, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the data at once, because the local array is
                // gone when next() runs. The same holds for the text below.
                rc = sqlite3_bind_blob(m_statement, at, bytes.constData(), int(bytes.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString text = v.toString();
                rc = sqlite3_bind_text16(m_statement, at, text.utf16(), int(text.size() * sizeof(QChar)),
                                         SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) fail("bind");
    }
}

bool SqliteStatement::next() {
    // After false, a further call would make SQLite start the statement over with the same values.
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail("step");
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int column) const {
    // The Qt driver drops double quotes from a column's name as well.
    return QString::fromUtf8(sqlite3_column_name(m_statement, column)).remove(QLatin1Char('"'));
}

// The type is that of the stored value, not of the column's declaration, so one column can give
// different types from row to row. Though const, this updates m_lastTexts for short texts.
QVariant SqliteStatement::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_statement, column)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        // Asked after sqlite3_column_text, so that it is the length of the UTF-8 form.
        const int size = sqlite3_column_bytes(m_statement, column);
        constexpr int kLongestKeptText = 64;
        if (column < 0 || size > kLongestKeptText) return QVariant(QString::fromUtf8(text, size));
        if (m_lastTexts.size() <= static_cast<std::size_t>(column))
            m_lastTexts.resize(static_cast<std::size_t>(column) + 1);
        LastText& last = m_lastTexts[static_cast<std::size_t>(column)];
        // The raw bytes are compared, so a repeat needs no conversion: "A", "A", "B" converts
        // twice. The filled flag tells an unused entry from a kept empty text, as both have size
        // 0.
        if (last.filled && last.bytes.size() == size &&
            (size == 0 || std::memcmp(last.bytes.constData(), text, std::size_t(size)) == 0))
            return QVariant(last.text);
        last.text = QString::fromUtf8(text, size);
        last.bytes.resize(size);
        if (size > 0) std::memcpy(last.bytes.data(), text, std::size_t(size));
        last.filled = true;
        return QVariant(last.text);
    }
    }
}

} // namespace frimo
