#pragma once
// The check of an existing project database before the program reads it: a damaged file, a
// database of another program, an empty file and a database carrying triggers or views the
// schema does not create are refused (never written to); a database
// of an earlier build that lacks tables or columns of today's schema is brought up to date in
// place, in one transaction, its rows kept.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace frimo {

enum class ProjectDatabaseState {
    Usable,        ///< the file has every table and column of the schema
    Upgraded,      ///< tables or columns were missing and have been added
    Damaged,       ///< the file is no database, or its pages are corrupt
    Foreign,       ///< a database without any table of the schema
    Empty,         ///< a database without any table
    UpgradeFailed, ///< the upgrade could not be completed; nothing of it was kept
    /// Triggers or views the schema does not create (a trigger can turn a save into a
    /// deletion); refused before anything is written.
    ForeignObjects,
    /// Another connection holds the file's lock longer than the wait (another copy of the
    /// program writing): the file is sound, a later start opens it.
    Busy,
    /// The upgrade found the disk full; nothing of it was kept.
    DiskFull,
    /// The upgrade cannot write the file or its folder (read-only); nothing was changed.
    ReadOnly,
};

struct ProjectDatabaseCheck {
    ProjectDatabaseState state = ProjectDatabaseState::Usable;
    /// For the log: the database's message, or what was added.
    QString detail;
    /// "table" and "table.column" of what the upgrade added.
    QStringList added;

    bool usable() const {
        return state == ProjectDatabaseState::Usable || state == ProjectDatabaseState::Upgraded;
    }
};

/// Checks the open project connection `db` against the schema script and adds what is
/// missing. A table the schema creates arrives with the script's rows for it, a report head
/// table without its row (key 0) gets the script's row. What is missing is read again once
/// the upgrade holds the write lock, so that two copies starting at once both open the file.
ProjectDatabaseCheck checkProjectDatabase(const QSqlDatabase& db, const QString& schemaScript);

} // namespace frimo
