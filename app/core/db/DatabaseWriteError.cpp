#include "core/db/DatabaseWriteError.h"

#include <QDir>
#include <QFileInfo>

namespace frimo {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
constexpr int kSqlitePerm = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;

/// The detail line of the database's own text, when there is one.
QString detailLine(const std::function<QString(int16_t)>& text, const QString& detail) {
    const QString d = detail.trimmed();
    return d.isEmpty() ? QString() : QStringLiteral("\n\n") + text(kTextDatabaseDetail).arg(d);
}

} // namespace

bool isLockWait(const QString& nativeCode) {
    bool ok = false;
    const int code = nativeCode.trimmed().toInt(&ok);
    return ok && ((code & 0xff) == kSqliteBusy || (code & 0xff) == kSqliteLocked);
}

WriteFailureKind writeFailureKind(const QString& nativeCode, const QString& databasePath) {
    bool ok = false;
    const int code = nativeCode.trimmed().toInt(&ok);
    if (!ok) return WriteFailureKind::Other;
    switch (code & 0xff) {
    case kSqlitePerm:
    case kSqliteReadOnly:
        return WriteFailureKind::ReadOnly;
    case kSqliteFull:
        return WriteFailureKind::Full;
    case kSqliteCantOpen: {
        // A write opens the rollback journal beside the file: a folder without write access
        // refuses it with this code.
        if (databasePath.isEmpty()) return WriteFailureKind::Other;
        const QFileInfo folder(QFileInfo(databasePath).absolutePath());
        return folder.exists() && !folder.isWritable() ? WriteFailureKind::ReadOnly : WriteFailureKind::Other;
    }
    default:
        return WriteFailureKind::Other;
    }
}

QString databaseWriteMessage(const std::function<QString(int16_t)>& text, WriteFailureKind kind,
                             const QString& path, const QString& detail) {
    int16_t id = kTextDatabaseNotWritten;
    if (kind == WriteFailureKind::ReadOnly) id = kTextDatabaseReadOnly;
    if (kind == WriteFailureKind::Full) id = kTextDatabaseFull;
    return text(id).arg(QDir::toNativeSeparators(path)) + detailLine(text, detail);
}

QString databaseWriteFailure(const std::function<QString(int16_t)>& text, const QString& nativeCode,
                             const QString& path, const QString& detail) {
    // "database is locked" names no cause the user can act on; the wait is what to do.
    if (isLockWait(nativeCode)) return text(kTextDatabaseWriteBusy).arg(QDir::toNativeSeparators(path));
    return databaseWriteMessage(text, writeFailureKind(nativeCode, path), path, detail);
}

QString databaseReadFailure(const std::function<QString(int16_t)>& text, const QString& nativeCode,
                            const QString& path, const QString& detail) {
    if (isLockWait(nativeCode)) return text(kTextDatabaseReadBusy).arg(QDir::toNativeSeparators(path));
    return text(kTextDatabaseNotRead).arg(QDir::toNativeSeparators(path)) + detailLine(text, detail);
}

} // namespace frimo
