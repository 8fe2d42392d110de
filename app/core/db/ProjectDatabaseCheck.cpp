#include "core/db/ProjectDatabaseCheck.h"

#include "core/db/DatabaseWriteError.h"
#include "core/db/ProjectCounters.h"
#include "core/db/SqlFunctions.h"

#include <QAtomicInt>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <optional>
#include <vector>

namespace frimo {

namespace {

struct TableShape {
    QString name;
    QString createSql;
    /// Column name (lower case) to its definition as the CREATE statement writes it.
    QHash<QString, QString> columnDefinitions;
    QStringList columns; // in order, as written
};

/// The pieces of "CREATE TABLE t ( a, b, PRIMARY KEY (a, b) )" between the outer parentheses,
/// split at the commas that are not inside parentheses.
QStringList definitionPieces(const QString& createSql) {
    const qsizetype open = createSql.indexOf(QLatin1Char('('));
    const qsizetype close = createSql.lastIndexOf(QLatin1Char(')'));
    QStringList pieces;
    if (open < 0 || close <= open) return pieces;
    int depth = 0;
    QString current;
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = createSql[i];
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            pieces.append(current.simplified());
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty()) pieces.append(current.simplified());
    return pieces;
}

bool isTableConstraint(const QString& piece) {
    const QString first = piece.section(QLatin1Char(' '), 0, 0).toUpper();
    return first == QLatin1String("PRIMARY") || first == QLatin1String("UNIQUE") ||
           first == QLatin1String("CHECK") || first == QLatin1String("FOREIGN") ||
           first == QLatin1String("CONSTRAINT");
}

/// A failed statement: the database's text and SQLite's result code.
struct Failure {
    QString text;
    QString code;
};

Failure failureOf(const QSqlQuery& query) {
    return {query.lastError().text(), query.lastError().nativeErrorCode()};
}

std::vector<TableShape> tablesOf(const QSqlDatabase& db, Failure* failure = nullptr) {
    std::vector<TableShape> tables;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                                   "'sqlite_%' ORDER BY rowid"))) {
        if (failure != nullptr) *failure = failureOf(query);
        return tables;
    }
    while (query.next()) {
        TableShape shape;
        shape.name = query.value(0).toString();
        shape.createSql = query.value(1).toString();
        for (const QString& piece : definitionPieces(shape.createSql)) {
            if (piece.isEmpty() || isTableConstraint(piece)) continue;
            QString name = piece.section(QLatin1Char(' '), 0, 0);
            if (name.size() > 1 && (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('['))))
                name = name.mid(1, name.size() - 2);
            shape.columns.append(name);
            shape.columnDefinitions.insert(name.toLower(), piece);
        }
        tables.push_back(shape);
    }
    return tables;
}

/// The triggers and views of a database: "type name" (name in lower case) to the statement
/// that created it, blanks simplified.
QHash<QString, QString> triggersAndViewsOf(const QSqlDatabase& db, Failure& error) {
    QHash<QString, QString> objects;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('trigger', "
                                   "'view') ORDER BY rowid"))) {
        error = failureOf(query);
        return objects;
    }
    while (query.next())
        objects.insert(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString().toLower(),
                       query.value(2).toString().simplified());
    return objects;
}

/// Names of the tables and their columns as the database itself reports them (lower case);
/// throws nothing: a failure shows as an error of the query.
bool actualColumns(const QSqlDatabase& db, const QString& table, QStringList& columns, Failure& error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
        error = failureOf(query);
        return false;
    }
    while (query.next())
        columns.append(query.value(1).toString().toLower());
    return true;
}

bool run(const QSqlDatabase& db, const QString& sql, Failure& error) {
    QSqlQuery query(db);
    if (query.exec(sql)) return true;
    error = failureOf(query);
    error.text += QStringLiteral(" [") + sql + QLatin1Char(']');
    return false;
}

/// Copies the rows the script put into a table of the reference database.
bool copySeedRows(const QSqlDatabase& reference, const QSqlDatabase& db, const TableShape& table,
                  Failure& error) {
    QSqlQuery rows(reference);
    if (!rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table.name))) {
        error = failureOf(rows);
        return false;
    }
    const QSqlRecord record = rows.record();
    QStringList names;
    QStringList marks;
    for (int i = 0; i < record.count(); ++i) {
        names.append(QLatin1Char('"') + record.fieldName(i) + QLatin1Char('"'));
        marks.append(QStringLiteral("?"));
    }
    const QString insert = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                               .arg(table.name, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    while (rows.next()) {
        QSqlQuery write(db);
        if (!write.prepare(insert)) {
            error = failureOf(write);
            return false;
        }
        for (int i = 0; i < record.count(); ++i)
            write.addBindValue(rows.value(i));
        if (!write.exec()) {
            error = failureOf(write);
            return false;
        }
    }
    return true;
}

class ReferenceDatabase {
public:
    explicit ReferenceDatabase(const QString& script) {
        static QAtomicInt counter;
        m_name = QStringLiteral("frimo_schema_reference_%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        m_ok = db.open() && execSqlScript(db, script, &m_error);
        if (!db.isOpen() && m_error.isEmpty()) m_error = db.lastError().text();
    }
    ~ReferenceDatabase() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    ReferenceDatabase(const ReferenceDatabase&) = delete;
    ReferenceDatabase& operator=(const ReferenceDatabase&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QString m_name;
    bool m_ok = false;
    QString m_error;
};

/// The state of a statement that failed on the project file: another copy holding the lock, a
/// full disk and a file that cannot be written are named for what they are; anything else is
/// `otherwise`.
ProjectDatabaseState stateOf(const Failure& failure, const QSqlDatabase& db, ProjectDatabaseState otherwise) {
    constexpr int kSqliteBusy = 5;
    constexpr int kSqliteLocked = 6;
    bool ok = false;
    const int code = failure.code.trimmed().toInt(&ok);
    if (ok && ((code & 0xff) == kSqliteBusy || (code & 0xff) == kSqliteLocked))
        return ProjectDatabaseState::Busy;
    switch (writeFailureKind(failure.code, db.databaseName())) {
    case WriteFailureKind::Full:
        return ProjectDatabaseState::DiskFull;
    case WriteFailureKind::ReadOnly:
        return ProjectDatabaseState::ReadOnly;
    case WriteFailureKind::Other:
        break;
    }
    return otherwise;
}

ProjectDatabaseCheck failed(const Failure& failure, const QSqlDatabase& db, ProjectDatabaseState otherwise) {
    ProjectDatabaseCheck result;
    result.state = stateOf(failure, db, otherwise);
    result.detail = failure.text;
    return result;
}

/// What the upgrade has to add, in the schema's order.
struct MissingColumn {
    QString table;
    QString definition;
    QString column;
};
/// A trigger of the schema: its name and the statement that creates it.
struct OwnTrigger {
    QString name;
    QString createSql;
};
struct Missing {
    std::vector<const TableShape*> tables;
    std::vector<MissingColumn> columns;
    /// The report head table lacks its row with key 0, which every read and write of the head uses.
    bool headRow = false;
    std::vector<const OwnTrigger*> triggers;

    bool empty() const { return tables.empty() && columns.empty() && !headRow && triggers.empty(); }
    /// Every table and column of the schema is there, so the counters can be read.
    bool tablesComplete() const { return tables.empty() && columns.empty(); }
};

std::vector<OwnTrigger> triggersOf(const QSqlDatabase& db) {
    std::vector<OwnTrigger> triggers;
    QSqlQuery query(db);
    if (!query.exec(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' ORDER BY rowid")))
        return triggers;
    while (query.next())
        triggers.push_back({query.value(0).toString(), query.value(1).toString()});
    return triggers;
}

/// Compares the file with the schema's tables; false with `error` when the file cannot be read.
bool findMissing(const QSqlDatabase& db, const std::vector<TableShape>& expected,
                 const std::vector<OwnTrigger>& ownTriggers, Missing& missing, Failure& error) {
    missing = Missing();
    const std::vector<TableShape> present = tablesOf(db, &error);
    if (!error.text.isEmpty()) return false;
    {
        // Triggers that are there match the schema's (the check refused any other before).
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'trigger'"))) {
            error = failureOf(query);
            return false;
        }
        QStringList names;
        while (query.next())
            names.append(query.value(0).toString());
        for (const OwnTrigger& t : ownTriggers)
            if (!names.contains(t.name.toLower())) missing.triggers.push_back(&t);
    }
    QHash<QString, QString> presentNames;
    for (const TableShape& t : present)
        presentNames.insert(t.name.toLower(), t.name);
    for (const TableShape& t : expected) {
        const auto found = presentNames.constFind(t.name.toLower());
        if (found == presentNames.constEnd()) {
            missing.tables.push_back(&t);
            continue;
        }
        QStringList columns;
        if (!actualColumns(db, *found, columns, error)) return false;
        for (const QString& column : t.columns)
            if (!columns.contains(column.toLower()))
                missing.columns.push_back({*found, t.columnDefinitions.value(column.toLower()), column});
    }
    const auto head = presentNames.constFind(QStringLiteral("velgo_reporthead"));
    if (head != presentNames.constEnd()) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE reportheadid = 0").arg(*head))) {
            error = failureOf(query);
            return false;
        }
        missing.headRow = query.next() && query.value(0).toInt() == 0;
    }
    return true;
}

/// A default that costs nothing to write: a number, a short text or blob literal, NULL, TRUE,
/// FALSE or the current time (in parentheses or not).
bool isPlainDefault(QString value) {
    value = value.trimmed();
    while (value.startsWith(QLatin1Char('(')) && value.endsWith(QLatin1Char(')')))
        value = value.mid(1, value.size() - 2).trimmed();
    static const QRegularExpression plain(
        QStringLiteral("^(?:[+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?|[+-]?0[xX][0-9a-fA-F]+|"
                       "'(?:[^']|'')*'|[xX]'[0-9a-fA-F]*'|NULL|TRUE|FALSE|CURRENT_TIME|CURRENT_DATE|"
                       "CURRENT_TIMESTAMP)$"),
        QRegularExpression::CaseInsensitiveOption);
    constexpr qsizetype kLongestLiteral = 1000;
    return value.size() <= kLongestLiteral && plain.match(value).hasMatch();
}

/// What a CostlyDefinition refusal names.
struct Costly {
    QString subject;
    QString definition;
};

/// One column as PRAGMA table_xinfo gives it.
struct ColumnInfo {
    QVariant defaultValue;
    int hidden = 0; // 2: generated, computed when read; 3: generated and stored
};

bool columnInfo(const QSqlDatabase& db, const QString& table, QHash<QString, ColumnInfo>& columns,
                QStringList& order, Failure& error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_xinfo(\"%1\")").arg(QString(table).replace('"', "\"\"")))) {
        error = failureOf(query);
        return false;
    }
    while (query.next()) {
        const QString name = query.value(1).toString();
        order.append(name);
        columns.insert(name.toLower(), {query.value(4), query.value(6).toInt()});
    }
    return true;
}

/// Looks for what makes SQLite compute or write for every save beyond the values the program
/// gives: a column default that is neither the schema's nor a plain value, a
/// stored generated column, an index on an expression or with a condition, a virtual table in
/// place of a table of the schema. A generated column that is only computed when read costs
/// nothing: the program reads the columns it names. Triggers are compared before.
bool findCostlyDefinition(const QSqlDatabase& db, const QSqlDatabase& reference,
                          const std::vector<TableShape>& present, const std::vector<TableShape>& expected,
                          std::optional<Costly>& found, Failure& error) {
    found.reset();
    QHash<QString, const TableShape*> ownTables;
    for (const TableShape& t : expected)
        ownTables.insert(t.name.toLower(), &t);
    const auto shortened = [](const QString& text) {
        const QString s = text.simplified();
        return s.size() > 80 ? s.left(79) + QChar(0x2026) : s;
    };
    for (const TableShape& t : present) {
        const TableShape* own = ownTables.value(t.name.toLower());
        if (own == nullptr) continue;
        if (t.createSql.simplified().startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive)) {
            found = Costly{t.name, shortened(t.createSql)};
            return true;
        }
        QHash<QString, ColumnInfo> ownColumns;
        QHash<QString, ColumnInfo> columns;
        QStringList ownOrder;
        QStringList order;
        if (!columnInfo(reference, own->name, ownColumns, ownOrder, error) ||
            !columnInfo(db, t.name, columns, order, error))
            return false;
        for (const QString& name : order) {
            const ColumnInfo& column = columns[name.toLower()];
            const QString subject = t.name + QLatin1Char('.') + name;
            const QString definition = t.columnDefinitions.value(name.toLower());
            if (column.hidden == 3) {
                found = Costly{subject, shortened(definition)};
                return true;
            }
            if (column.defaultValue.isNull()) continue;
            const QString value = column.defaultValue.toString();
            const auto ownColumn = ownColumns.constFind(name.toLower());
            const bool schemasOwn = ownColumn != ownColumns.constEnd() && !ownColumn->defaultValue.isNull() &&
                                    value.simplified() == ownColumn->defaultValue.toString().simplified();
            if (!schemasOwn && !isPlainDefault(value)) {
                found = Costly{subject, QStringLiteral("DEFAULT ") + shortened(value)};
                return true;
            }
        }
    }
    QSqlQuery indexes(db);
    if (!indexes.exec(
            QStringLiteral("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' AND sql "
                           "IS NOT NULL ORDER BY rowid"))) {
        error = failureOf(indexes);
        return false;
    }
    while (indexes.next()) {
        const QString name = indexes.value(0).toString();
        const QString table = indexes.value(1).toString();
        if (!ownTables.contains(table.toLower())) continue;
        const auto quoted = [](QString n) {
            return QLatin1Char('"') + n.replace('"', "\"\"") + QLatin1Char('"');
        };
        bool costly = false;
        QSqlQuery columns(db);
        if (!columns.exec(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoted(name)))) {
            error = failureOf(columns);
            return false;
        }
        while (columns.next())
            if (columns.value(1).toInt() == -2) costly = true; // a key computed from an expression
        QSqlQuery list(db);
        if (!list.exec(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(table)))) {
            error = failureOf(list);
            return false;
        }
        while (list.next())
            if (list.value(1).toString() == name && list.value(4).toInt() != 0) costly = true; // a condition
        if (costly) {
            found = Costly{name, shortened(indexes.value(2).toString())};
            return true;
        }
    }
    return true;
}

} // namespace

ProjectDatabaseCheck checkProjectDatabase(const QSqlDatabase& db, const QString& schemaScript) {
    ProjectDatabaseCheck result;

    // Corrupt pages and files that are no database at all show here, before anything is read.
    // Another copy that holds the file's lock longer than the connection waits shows here too:
    // that file is sound.
    {
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA quick_check")))
            return failed(failureOf(check), db, ProjectDatabaseState::Damaged);
        QStringList problems;
        while (check.next())
            problems.append(check.value(0).toString());
        if (problems != QStringList{QStringLiteral("ok")}) {
            result.state = ProjectDatabaseState::Damaged;
            result.detail = problems.join(QLatin1String("; "));
            return result;
        }
    }

    Failure readError;
    const std::vector<TableShape> present = tablesOf(db, &readError);
    if (!readError.text.isEmpty()) return failed(readError, db, ProjectDatabaseState::Damaged);
    if (present.empty()) {
        result.state = ProjectDatabaseState::Empty;
        result.detail = QStringLiteral("the database holds no table");
        return result;
    }
    QHash<QString, const TableShape*> presentByName;
    for (const TableShape& t : present)
        presentByName.insert(t.name.toLower(), &t);

    ReferenceDatabase reference(schemaScript);
    if (!reference.ok()) {
        result.state = ProjectDatabaseState::UpgradeFailed;
        result.detail = QStringLiteral("the schema cannot be read: ") + reference.error();
        return result;
    }
    const std::vector<TableShape> expected = tablesOf(reference.db());

    // The report head is what every build's project database has and the start reads first:
    // without it the file belongs to something else, even when a table name happens to match,
    // and nothing may be added to it.
    if (!presentByName.contains(QStringLiteral("velgo_reporthead"))) {
        result.state = ProjectDatabaseState::Foreign;
        QStringList names;
        for (const TableShape& t : present)
            names.append(t.name);
        result.detail =
            QStringLiteral("no report head table; the file holds: ") + names.join(QLatin1String(", "));
        return result;
    }

    // The program writes its rows with plain statements and trusts that they do what they
    // say: a trigger of someone else's could turn a save into a deletion or swallow it, and a
    // view standing in for one of its tables would answer its reads. Only what the schema
    // creates may be there.
    {
        Failure error;
        const QHash<QString, QString> own = triggersAndViewsOf(reference.db(), error);
        const QHash<QString, QString> found = triggersAndViewsOf(db, error);
        if (!error.text.isEmpty()) return failed(error, db, ProjectDatabaseState::Damaged);
        QStringList foreign;
        for (auto it = found.constBegin(); it != found.constEnd(); ++it)
            if (own.value(it.key()) != it.value()) foreign.append(it.key());
        if (!foreign.isEmpty()) {
            foreign.sort();
            result.state = ProjectDatabaseState::ForeignObjects;
            result.detail = QStringLiteral("triggers or views the program did not create: ") +
                            foreign.join(QLatin1String(", "));
            return result;
        }
    }

    {
        std::optional<Costly> costly;
        Failure error;
        if (!findCostlyDefinition(db, reference.db(), present, expected, costly, error))
            return failed(error, db, ProjectDatabaseState::Damaged);
        if (costly) {
            result.state = ProjectDatabaseState::CostlyDefinition;
            result.subject = costly->subject;
            result.definition = costly->definition;
            result.detail = QStringLiteral("a definition no build of the program creates: %1: %2")
                                .arg(costly->subject, costly->definition);
            return result;
        }
    }

    // A file with nothing missing or damaged is only read: a read-only file of today's shape opens.
    const std::vector<OwnTrigger> ownTriggers = triggersOf(reference.db());
    Missing missing;
    Failure error;
    if (!findMissing(db, expected, ownTriggers, missing, error))
        return failed(error, db, ProjectDatabaseState::Damaged);
    ProjectCounterFindings counters;
    const auto examine = [&]() { return examineProjectCounters(db, counters, error.text, error.code); };
    const auto atEnd = [&]() {
        ProjectDatabaseCheck refused;
        refused.state = ProjectDatabaseState::CounterAtEnd;
        refused.subject = counters.endColumn;
        refused.definition = counters.endValue;
        refused.detail =
            QStringLiteral("%1 is at the end of its range: %2").arg(counters.endColumn, counters.endValue);
        return refused;
    };
    if (missing.tablesComplete()) {
        if (!examine()) return failed(error, db, ProjectDatabaseState::Damaged);
        if (counters.atEnd()) return atEnd();
        if (missing.empty() && counters.sound) return result;
    }
    result.repairOnly = missing.empty();

    // One transaction for the whole upgrade and repair: a failure leaves the file as it was.
    // Another copy starting at the same moment may have upgraded the file between the look above
    // and the write lock: what is missing is read again under the lock.
    const auto reportHead = std::find_if(expected.begin(), expected.end(), [](const TableShape& t) {
        return t.name.compare(QLatin1String("velgo_reporthead"), Qt::CaseInsensitive) == 0;
    });
    bool ok = run(db, QStringLiteral("BEGIN IMMEDIATE"), error) &&
              findMissing(db, expected, ownTriggers, missing, error);
    bool refusedAtEnd = false;
    if (ok) {
        for (const TableShape* t : missing.tables) {
            ok = run(db, t->createSql, error) && copySeedRows(reference.db(), db, *t, error);
            if (!ok) break;
            result.added.append(t->name);
        }
        for (const MissingColumn& c : missing.columns) {
            if (!ok) break;
            ok =
                run(db, QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(c.table, c.definition), error);
            if (ok) result.added.append(c.table + QLatin1Char('.') + c.column);
        }
        if (ok && missing.headRow && reportHead != expected.end()) {
            // Every read and write of the report head uses row 0: without it each edit of the
            // address, the logo or the language would be lost at the end of the run.
            ok = copySeedRows(reference.db(), db, *reportHead, error);
            if (ok) result.added.append(reportHead->name + QStringLiteral(" row 0"));
        }
        // The guards come after the tables and columns they read.
        for (const OwnTrigger* t : missing.triggers) {
            if (!ok) break;
            ok = run(db, t->createSql, error);
            if (ok) result.added.append(QStringLiteral("trigger ") + t->name);
        }
        // The counters as they stand under the lock; the ids in use were all handed out, so the
        // id counter is raised to them while the file is written anyway.
        if (ok) ok = examine();
        if (ok && counters.atEnd()) {
            ok = false;
            refusedAtEnd = true;
        }
        if (ok) ok = repairProjectCounters(db, counters, true, error.text, error.code);
        if (ok) ok = run(db, QStringLiteral("COMMIT"), error);
        if (!ok) {
            Failure ignored;
            run(db, QStringLiteral("ROLLBACK"), ignored);
        }
    }
    if (refusedAtEnd) return atEnd();
    if (!ok) {
        const bool repairOnly = result.repairOnly;
        result = failed(error, db, ProjectDatabaseState::UpgradeFailed);
        result.repairOnly = repairOnly;
        return result;
    }
    result.repaired = counters.notes;
    if (result.added.isEmpty() && result.repaired.isEmpty()) return result; // another copy did it meanwhile
    result.state = ProjectDatabaseState::Upgraded;
    QStringList detail;
    if (!result.added.isEmpty())
        detail.append(QStringLiteral("added: ") + result.added.join(QLatin1String(", ")));
    if (!result.repaired.isEmpty())
        detail.append(QStringLiteral("set right: ") + result.repaired.join(QLatin1String(", ")));
    result.detail = detail.join(QLatin1String("; "));
    return result;
}

} // namespace frimo
