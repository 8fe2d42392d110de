#pragma once
// What the user is told when the project database refuses a write or a read: which file, why
// (another copy of the program holds the lock, the file or its folder is read-only, the disk is
// full, something else) and what to do, with the database's own text as a last detail line.
// The SQL statement never reaches the user.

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

/// True for SQLite's result codes of a lock another connection holds beyond the busy time
/// (SQLITE_BUSY, SQLITE_LOCKED, primary or extended): another copy of the program is writing.
bool isLockWait(const QString& nativeCode);

/// Text ids of the messages.
inline constexpr int16_t kTextDatabaseReadOnly = 3983;
inline constexpr int16_t kTextDatabaseFull = 3984;
inline constexpr int16_t kTextDatabaseNotWritten = 3985;
inline constexpr int16_t kTextDatabaseDetail = 3986;
/// A write, or a read, that waited in vain for another copy's lock (the file named).
inline constexpr int16_t kTextDatabaseWriteBusy = 3795;
inline constexpr int16_t kTextDatabaseReadBusy = 3796;
/// A read the database refused for another reason (the file named).
inline constexpr int16_t kTextDatabaseNotRead = 3797;

/// The message for a failed write of the database file `path`: the line of its kind naming the
/// file and what to do, then, when `detail` is not empty, the database's text as a detail.
/// `text` looks a text id up in the user's language.
QString databaseWriteMessage(const std::function<QString(int16_t)>& text, WriteFailureKind kind,
                             const QString& path, const QString& detail);

/// The message for a failed write of `path` with SQLite's result code `nativeCode`: another
/// copy's lock is named as such (what to do, no database words); anything else as
/// databaseWriteMessage of its kind.
QString databaseWriteFailure(const std::function<QString(int16_t)>& text, const QString& nativeCode,
                             const QString& path, const QString& detail);

/// The message for a failed read of `path`: another copy's lock named as such, anything else
/// with the database's text as a detail; never the statement.
QString databaseReadFailure(const std::function<QString(int16_t)>& text, const QString& nativeCode,
                            const QString& path, const QString& detail);

} // namespace frimo
