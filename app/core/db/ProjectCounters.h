#pragma once
// The counters of the project database (projektzaehler: the highest project id handed out, the
// last change stamp) and the change stamps of the positions (projektdetail.stand), as the start
// finds them. A save changes a position only while it carries the stamp its copy read, and takes
// its new stamp above the counter; a registration takes an id above every id handed out. Values
// that break this (text, fractions, NULL, negative numbers, a counter below the values in use)
// are set right at the start where the right value is certain; a stamp counter at the end of its
// range cannot be, and the start refuses the file.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>

namespace frimo {

/// The largest project id: ids are 32-bit numbers in the program.
inline constexpr qint64 kLargestProjectId = std::numeric_limits<int32_t>::max();
/// Stamps and their counter stay below this. No file reaches it by saves (one stamp per save);
/// above it lie 2^62 more stamps, so a run that started below can never run the counter over.
inline constexpr qint64 kLastStamp = qint64(1) << 62;

/// What the start found in the counters and stamps of the project tables.
struct ProjectCounterFindings {
    /// The counter row is there with sound values and every stamp is a whole number from 0 to
    /// the stamp counter: nothing needs to be written.
    bool sound = true;
    /// Values the start writes: the counter row (missing, or a value set right), and the
    /// positions whose stamps get the fresh stamp.
    bool rowMissing = false;
    qint64 letzteid = 0;
    qint64 letzterstand = 0;
    bool letzteidChanged = false;
    bool letzterstandChanged = false;
    int damagedStamps = 0;
    /// The stamp that positions with a damaged stamp get (above every value a copy of the
    /// program can have read from them); 0 when none has one.
    qint64 freshStamp = 0;
    /// The highest id the tables refer to; letzteid is raised to it when the start writes anyway.
    qint64 highestIdInUse = 0;
    /// The stamp counter, or a stamp, is at the end of its range: "table.column" and the value.
    QString endColumn;
    QString endValue;
    /// For the log and the user's message: what was damaged and what it becomes.
    QStringList notes;

    bool atEnd() const { return !endColumn.isEmpty(); }
};

/// Reads the counters and stamps of `db` (the counter table and the stamp column must exist).
/// False with the database's words in `error` when they cannot be read.
bool examineProjectCounters(const QSqlDatabase& db, ProjectCounterFindings& findings, QString& error,
                            QString& errorCode);

/// Writes what `examineProjectCounters` found inside the caller's write transaction; `raiseIds`
/// also raises letzteid to the ids in use (done whenever the start writes anyway). False with the
/// database's words when a statement fails.
bool repairProjectCounters(const QSqlDatabase& db, const ProjectCounterFindings& findings, bool raiseIds,
                           QString& error, QString& errorCode);

} // namespace frimo
