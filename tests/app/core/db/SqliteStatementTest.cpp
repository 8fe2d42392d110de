#include "core/db/QueryText.h"
#include "core/db/SqliteStatement.h"

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

#include <gtest/gtest.h>

namespace {

using frimo::SqliteStatement;

class Statement : public ::testing::Test {
protected:
    void SetUp() override {
        db = QSqlDatabase::addDatabase("QSQLITE", "sqlite_statement_test");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE t (id INTEGER, name TEXT, preis REAL, misch, daten BLOB)"));
        ASSERT_TRUE(q.exec("INSERT INTO t VALUES (1, 'Kühler Ø 3', 10.5, 7, x'00ff10'), "
                           "(2, '', 7, 'x', NULL), (3, NULL, NULL, 2.25, x'')"));
    }
    void TearDown() override {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("sqlite_statement_test");
    }

    /// The value the Qt driver gives, with a database NULL as an invalid QVariant (as the
    /// product queries have always read it).
    static QVariant qtValue(const QSqlQuery& q, int column) {
        const QVariant v = q.value(column);
        return v.isNull() ? QVariant() : v;
    }

    QSqlDatabase db;
};

// The statement reads what the Qt driver reads: the same kind and the same value of every
// column of every row, texts with letters beyond ASCII, empty texts, blobs and NULLs included.
TEST_F(Statement, ValuesAreThoseTheQtDriverGives) {
    const QString text = QStringLiteral("SELECT id, name, preis, misch, daten, preis * 2 AS doppelt, "
                                        "id / 2, name IS NULL FROM t ORDER BY id");
    QSqlQuery qt(db);
    ASSERT_TRUE(qt.exec(text));
    SqliteStatement own = QueryText(text).run(db);
    ASSERT_EQ(own.columnCount(), qt.record().count());
    int rows = 0;
    while (qt.next()) {
        ASSERT_TRUE(own.next());
        ++rows;
        for (int c = 0; c < own.columnCount(); ++c) {
            const QVariant expected = qtValue(qt, c);
            const QVariant got = own.value(c);
            EXPECT_EQ(got.typeId(), expected.typeId()) << "row " << rows << " column " << c;
            EXPECT_EQ(got, expected) << "row " << rows << " column " << c;
        }
    }
    EXPECT_FALSE(own.next());
    EXPECT_EQ(rows, 3);
}

TEST_F(Statement, AnEmptyTextIsNoNull) {
    SqliteStatement s = QueryText("SELECT name FROM t WHERE id = 2").run(db);
    ASSERT_TRUE(s.next());
    const QVariant v = s.value(0);
    ASSERT_EQ(v.typeId(), QMetaType::QString);
    EXPECT_TRUE(v.toString().isEmpty());
    EXPECT_FALSE(v.toString().isNull());
}

// Each value binds as the Qt driver binds it; a null text binds NULL, an empty one a text.
TEST_F(Statement, ValuesBindAsTheQtDriverBindsThem) {
    const struct {
        const char* what;
        QVariant value;
    } cases[] = {
        {"null text", QVariant(QString())},
        {"empty text", QVariant(QString(""))},
        {"text", QVariant(QStringLiteral("Kühler"))},
        {"invalid", QVariant()},
        {"int", QVariant(42)},
        {"bool", QVariant(true)},
        {"long", QVariant(qlonglong(1) << 40)},
        {"unsigned", QVariant(4000000000u)},
        {"double", QVariant(2.5)},
        {"bytes", QVariant(QByteArray("\x01\x02", 2))},
        {"null bytes", QVariant(QByteArray())},
        {"date", QVariant(QDate(2026, 12, 15))},
    };
    const QString text = QStringLiteral("SELECT ? IS NULL, typeof(?), ?");
    for (const auto& c : cases) {
        QSqlQuery qt(db);
        ASSERT_TRUE(qt.prepare(text));
        for (int i = 0; i < 3; ++i)
            qt.bindValue(i, c.value);
        ASSERT_TRUE(qt.exec()) << c.what;
        ASSERT_TRUE(qt.next()) << c.what;
        SqliteStatement own = QueryText(text, {c.value, c.value, c.value}).run(db);
        ASSERT_TRUE(own.next()) << c.what;
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(own.value(column), qtValue(qt, column)) << c.what << " column " << column;
    }
}

TEST_F(Statement, APreparedStatementRunsAgainWithOtherValues) {
    const QueryText first("SELECT name FROM t WHERE id >= ? ORDER BY id", {QVariant(2)});
    const QueryText second("SELECT name FROM t WHERE id >= ? ORDER BY id", {QVariant(1)});
    SqliteStatement s = first.prepare(db);
    first.runPrepared(s);
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), QString(""));
    // Run again before the first run is through: it starts over with the new value.
    second.runPrepared(s);
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), QStringLiteral("Kühler Ø 3"));
    int rest = 0;
    while (s.next())
        ++rest;
    EXPECT_EQ(rest, 2);
}

TEST_F(Statement, ColumnNamesAreTheAliasesWithoutQuotes) {
    SqliteStatement s = QueryText("SELECT t.id, name AS Bez, preis AS \"Summe\", 1+1 FROM t").run(db);
    ASSERT_EQ(s.columnCount(), 4);
    EXPECT_EQ(s.columnName(0), QStringLiteral("id"));
    EXPECT_EQ(s.columnName(1), QStringLiteral("Bez"));
    EXPECT_EQ(s.columnName(2), QStringLiteral("Summe"));
    EXPECT_EQ(s.columnName(3), QStringLiteral("1+1"));
}

TEST_F(Statement, FailuresThrowWithTheStatement) {
    const auto message = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const SqlError& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    // A text that does not prepare names the database's reason and the text.
    const QString bad = message([&] { QueryText("SELECT nichts FROM t").run(db); });
    EXPECT_TRUE(bad.contains("no such column")) << bad.toStdString();
    EXPECT_TRUE(bad.contains("SELECT nichts FROM t")) << bad.toStdString();
    // Values and placeholders that differ in number.
    EXPECT_FALSE(message([&] {
                     SqliteStatement s = QueryText("SELECT ? + ?").prepare(db);
                     s.exec({QVariant(1)});
                 }).isEmpty());
    // A step that fails (an integer overflow while the rows are read).
    EXPECT_TRUE(message([&] {
                    SqliteStatement s = QueryText("SELECT abs(-9223372036854775807 - 1)").run(db);
                    s.next();
                }).contains("overflow"));
    // No open SQLite connection.
    QSqlDatabase closed = QSqlDatabase::addDatabase("QSQLITE", "sqlite_statement_closed");
    EXPECT_TRUE(message([&] { QueryText("SELECT 1").run(closed); }).contains("not an open SQLite connection"));
    closed = QSqlDatabase();
    QSqlDatabase::removeDatabase("sqlite_statement_closed");
}

TEST_F(Statement, AMovedStatementKeepsItsRows) {
    SqliteStatement s = QueryText("SELECT id FROM t ORDER BY id").run(db);
    ASSERT_TRUE(s.next());
    SqliteStatement moved = std::move(s);
    EXPECT_EQ(moved.value(0).toInt(), 1);
    ASSERT_TRUE(moved.next());
    EXPECT_EQ(moved.value(0).toInt(), 2);
}

} // namespace
