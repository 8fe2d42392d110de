#pragma once
// The check of an existing project database before the program reads it: a damaged file, a
// database of another program, an empty file, a database carrying triggers or views the
// schema does not create, and one whose column defaults, generated columns or indexes would make
// every save compute or store data nobody asked for are refused (never written to); a database
// of an earlier build that lacks tables, columns or triggers of today's schema is brought up to
// date in place, in one transaction, its rows kept. The counters and change stamps are checked
// too (ProjectCounters.h): damaged values are set right in the same transaction where the right
// value is certain, a stamp counter at its end is refused.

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
    /// A column default, a stored generated column, an index on an expression or a condition,
    /// or a virtual table in place of a table of the schema: every save would make SQLite
    /// compute or write what it says (a default of randomblob(400000000) writes 400 MB per new
    /// position). `subject` names the table, column or index, `definition` what it holds.
    CostlyDefinition,
    /// The stamp counter or a stamp is at the end of its range: no save could take a stamp that
    /// tells it apart, and no lower value is certain to be safe. `subject` names the column,
    /// `definition` the value.
    CounterAtEnd,
};

struct ProjectDatabaseCheck {
    ProjectDatabaseState state = ProjectDatabaseState::Usable;
    /// For the log: the database's message, or what was added.
    QString detail;
    /// "table" and "table.column" of what the upgrade added.
    QStringList added;
    /// Damaged counter and stamp values that were set right, for the log and the user.
    QStringList repaired;
    /// What a CostlyDefinition or CounterAtEnd refusal names, see there.
    QString subject;
    QString definition;
    /// The write that failed (DiskFull, ReadOnly, Busy) was to set damaged counters or stamps
    /// right, not to bring an earlier build's file up to date.
    bool repairOnly = false;

    bool usable() const {
        return state == ProjectDatabaseState::Usable || state == ProjectDatabaseState::Upgraded;
    }
};

/// Checks the open project connection `db` against the schema script and adds what is
/// missing. A table the schema creates arrives with the script's rows for it, a report head
/// table without its row (key 0) gets the script's row, triggers come after the tables and
/// columns they guard; damaged counters and stamps are set right in the same transaction. What
/// is missing is read again once the upgrade holds the write lock, so that two copies starting
/// at once both open the file. A file with nothing missing or damaged is only read.
ProjectDatabaseCheck checkProjectDatabase(const QSqlDatabase& db, const QString& schemaScript);

} // namespace frimo
