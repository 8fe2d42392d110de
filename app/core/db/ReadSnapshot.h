#pragma once
// ReadSnapshot: the reads of one request on the project database see one state of the file.
// Several copies of the program save into the same file; a request that reads with more than
// one statement (the accessory lines, then the positions) would otherwise see a save another
// copy committed between its statements, half before and half after it. A read transaction
// holds SQLite's shared lock from its first read to its end, so no other copy's save commits
// in between (the other copy waits its busy time, as for any reader).

#include <QSqlDatabase>

namespace frimo {

class ReadSnapshot {
public:
    /// Begins a read transaction on `db`. Inside a transaction already open on it (a write
    /// transaction's own reads) that one gives the snapshot and nothing is begun.
    explicit ReadSnapshot(const QSqlDatabase& db);
    /// Ends the read transaction (a read transaction changes nothing, so it is rolled back).
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    /// True when this object began the transaction it ends.
    bool began() const { return m_began; }

private:
    QSqlDatabase m_db;
    bool m_began = false;
};

} // namespace frimo
