#pragma once
// What the user is told when the project database refuses a write: which file, why (the file
// or its folder is read-only, the disk is full, something else) and what to do, with the
// database's own text as a last detail line. The SQL statement never reaches the user.

#include <QString>

#include <cstdint>
#include <functional>

namespace frimo {

/// Why a write failed, as far as the user can act on it.
enum class WriteFailureKind { ReadOnly, Full, Other };

/// The kind of SQLite's result code `nativeCode` (primary or extended, as QSqlError gives it).
/// A journal that cannot be created (SQLITE_CANTOPEN during a write) counts as read-only when
/// the database's folder `databasePath` lies in is not writable.
WriteFailureKind writeFailureKind(const QString& nativeCode, const QString& databasePath = {});

/// Text ids of the messages.
inline constexpr int16_t kTextDatabaseReadOnly = 3983;
inline constexpr int16_t kTextDatabaseFull = 3984;
inline constexpr int16_t kTextDatabaseNotWritten = 3985;
inline constexpr int16_t kTextDatabaseDetail = 3986;

/// The message for a failed write of the database file `path`: the line of its kind naming the
/// file and what to do, then, when `detail` is not empty, the database's text as a detail.
/// `text` looks a text id up in the user's language.
QString databaseWriteMessage(const std::function<QString(int16_t)>& text, WriteFailureKind kind,
                             const QString& path, const QString& detail);

} // namespace frimo
