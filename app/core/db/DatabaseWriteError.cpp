#include "core/db/DatabaseWriteError.h"

#include <QDir>
#include <QFileInfo>

namespace frimo {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
constexpr int kSqlitePerm = 3;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;

} // namespace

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
    QString message = text(id).arg(QDir::toNativeSeparators(path));
    const QString d = detail.trimmed();
    if (!d.isEmpty()) message += QStringLiteral("\n\n") + text(kTextDatabaseDetail).arg(d);
    return message;
}

} // namespace frimo
