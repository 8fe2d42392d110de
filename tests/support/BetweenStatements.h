#pragma once
// Another copy of the program at work in the middle of one request: an action run when the
// watched connection starts a statement whose text holds a given fragment (SQLite's statement
// trace), so that it falls between two statements of a read. AnotherCopy writes through a
// connection of its own, as another program writes, waiting for no lock.

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <utility>

class BetweenStatements {
public:
    /// Runs `action` once, when `db` starts the first statement holding `fragment`.
    BetweenStatements(const QSqlDatabase& db, const char* fragment, std::function<void()> action)
        : m_fragment(fragment), m_action(std::move(action)) {
        const QVariant handle = db.driver()->handle();
        m_db = *static_cast<sqlite3* const*>(handle.constData());
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &BetweenStatements::onStatement, this);
    }
    ~BetweenStatements() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    BetweenStatements(const BetweenStatements&) = delete;
    BetweenStatements& operator=(const BetweenStatements&) = delete;

    /// True once the action ran.
    bool ran() const { return m_ran; }

private:
    static int onStatement(unsigned type, void* self, void*, void* text) {
        auto* me = static_cast<BetweenStatements*>(self);
        const char* sql = static_cast<const char*>(text);
        if (type != SQLITE_TRACE_STMT || me->m_ran || sql == nullptr ||
            std::strstr(sql, me->m_fragment) == nullptr)
            return 0;
        me->m_ran = true;
        me->m_action();
        return 0;
    }

    sqlite3* m_db = nullptr;
    const char* m_fragment;
    std::function<void()> m_action;
    bool m_ran = false;
};

/// Another copy of the program on the same file, with a connection of its own.
class AnotherCopy {
public:
    explicit AnotherCopy(const QString& path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~AnotherCopy() { sqlite3_close(m_db); }
    AnotherCopy(const AnotherCopy&) = delete;
    AnotherCopy& operator=(const AnotherCopy&) = delete;

    /// Runs `sql` as one write transaction, waiting for no lock; SQLite's result code (SQLITE_BUSY
    /// while a reader keeps the file from changing). A refused transaction is rolled back.
    int save(const QString& sql) {
        const QByteArray text = "BEGIN IMMEDIATE;" + sql.toUtf8() + ";COMMIT;";
        const int rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK && sqlite3_get_autocommit(m_db) == 0)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }
    /// Runs `sql` and leaves whatever transaction it opens open (a lock held).
    int run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};
