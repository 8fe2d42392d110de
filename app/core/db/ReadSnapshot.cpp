#include "core/db/ReadSnapshot.h"

#include "core/db/SqliteStatement.h"

#include <sqlite3.h>

namespace frimo {

ReadSnapshot::ReadSnapshot(const QSqlDatabase& db) : m_db(db) {
    sqlite3* handle = sqliteHandle(m_db);
    // Not open: the reads report that themselves. Already in a transaction: it is the snapshot.
    if (handle == nullptr || sqlite3_get_autocommit(handle) == 0) return;
    // A deferred BEGIN takes no lock yet and so never waits; the first read takes the shared
    // lock and keeps it to the end.
    m_began = sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadSnapshot::~ReadSnapshot() {
    if (!m_began) return;
    if (sqlite3* handle = sqliteHandle(m_db); handle != nullptr && sqlite3_get_autocommit(handle) == 0)
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace frimo
