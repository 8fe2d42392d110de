#pragma once
// A connection of its own on the project file (another copy of the program, an earlier build,
// or this one with a failure forced on it); closed with the object.

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <gtest/gtest.h>

class OtherConnection {
public:
    explicit OtherConnection(const QString& file, const QString& options = {}) {
        static QAtomicInt counter;
        m_name = QStringLiteral("other_copy_%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(options);
        m_open = db.open();
    }
    ~OtherConnection() {
        {
            QSqlDatabase db = this->db();
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    bool open() const { return m_open; }
    bool exec(const QString& sql) const {
        QSqlQuery q(db());
        const bool ok = q.exec(sql);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }
    /// Runs a statement with bound values: the database's words when it refuses it, else empty.
    QString refusal(const QString& sql, const QVariantList& values = {}) const {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec() ? QString() : q.lastError().databaseText();
    }
    QVariant value(const QString& sql) const {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    QString m_name;
    bool m_open = false;
};
