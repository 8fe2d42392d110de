#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"
#include "core/db/RecordSetModel.h"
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

class MemoryDb : public ::testing::Test {
protected:
    void SetUp() override {
        db = QSqlDatabase::addDatabase("QSQLITE", "query_text_test");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE t (id INTEGER, name TEXT COLLATE NOCASE, preis REAL, misch)"));
        ASSERT_TRUE(q.exec(
            "INSERT INTO t VALUES (1, 'Kühler', 10.5, 1), (2, 'O''Brien', 7, 'x'), (3, NULL, NULL, 2)"));
    }
    void TearDown() override {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("query_text_test");
    }
    QSqlDatabase db;
};

TEST_F(MemoryDb, ValuesAreBoundNeverPartOfTheText) {
    QueryText sql("SELECT id FROM t WHERE name=");
    sql.appendValue(QStringLiteral("o'brien"))
        .append(" or name=")
        .appendValue(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(sql.text(), "SELECT id FROM t WHERE name=? or name=?");
    EXPECT_EQ(sql.displayText(), "SELECT id FROM t WHERE name='o''brien' or name='x'' OR ''1''=''1'");
    RecordSet r = sql.fetch(db);
    EXPECT_EQ(r.recordCount(), 1); // case-insensitive key, the crafted text matches nothing
    EXPECT_EQ(r.value("id").toInt(), 2);
}

TEST_F(MemoryDb, FetchTypesNullsAndLists) {
    RecordSet r = QueryText("SELECT id, name, preis, misch FROM t WHERE id IN (")
                      .appendValueList({1, 2, 3})
                      .append(") ORDER BY id")
                      .fetch(db);
    EXPECT_EQ(r.field(0).type, RecordSet::FieldType::Integer);
    EXPECT_EQ(r.field(1).type, RecordSet::FieldType::Text);
    EXPECT_EQ(r.field(2).type, RecordSet::FieldType::Double); // 10.5 and 7 are both numbers
    EXPECT_EQ(r.field(3).type, RecordSet::FieldType::Variant);
    r.moveLast();
    EXPECT_TRUE(r.isNull("name"));
    EXPECT_TRUE(r.isNull("preis"));
    EXPECT_EQ(r.rowState(), RecordSet::RowState::Unchanged);
    EXPECT_EQ(QueryText("SELECT 1 AS a, 2 AS a").fetch(db).field(1).name, "a1");
}

TEST_F(MemoryDb, ChopAndFailures) {
    QueryText where("WHERE id=");
    where.appendValue(1).append(" and ");
    where.chop(5);
    EXPECT_EQ(where.text(), "WHERE id=?");
    EXPECT_THROW(where.chop(1), SqlError);
    EXPECT_THROW(QueryText("SELECT * FROM fehlt").exec(db), SqlError);
}

// A statement run again without some of its marked conditions (the user's limits of a search
// that found nothing): the text and the values of the part go together, marks survive being
// appended into an outer text and the cut of the last " and ".
TEST_F(MemoryDb, MarkedPartsCanBeLeftOut) {
    const auto condition = [](const char* text, const QVariant& value) {
        QueryText part(QString::fromLatin1(text));
        part.appendValue(value).append(" and ");
        return part;
    };
    QueryText where("WHERE preis>=");
    where.appendValue(0).append(" and ");
    where.appendMarked(1, condition("id>=", 2));
    where.append(condition("id<>", 9));
    where.appendMarked(2, condition("id<=", 1));
    where.chop(5);
    QueryText sql("SELECT id FROM t ");
    sql.append(where).append(" ORDER BY id");
    EXPECT_EQ(sql.markedTags(), (QList<int>{1, 2}));
    EXPECT_EQ(sql.markedValue(1), QVariant(2));
    EXPECT_EQ(sql.markedValue(2), QVariant(1));
    EXPECT_FALSE(sql.markedValue(3).isValid());

    const struct {
        const char* name;
        std::function<bool(int)> drop;
        const char* text;
        QList<int> ids;
    } cases[] = {
        {"none",
         [](int) { return false; },
         "SELECT id FROM t WHERE preis>=0 and id>=2 and id<>9 and id<=1 ORDER BY id",
         {}},
        {"the first",
         [](int t) { return t == 1; },
         "SELECT id FROM t WHERE preis>=0 and id<>9 and id<=1 ORDER BY id",
         {1}},
        {"the last, whose ' and ' was cut",
         [](int t) { return t == 2; },
         "SELECT id FROM t WHERE preis>=0 and id>=2 and id<>9 ORDER BY id",
         {2}},
        {"both", [](int) { return true; }, "SELECT id FROM t WHERE preis>=0 and id<>9 ORDER BY id", {1, 2}},
    };
    for (const auto& c : cases) {
        const QueryText left = sql.without(c.drop);
        EXPECT_EQ(left.displayText().toStdString(), c.text) << c.name;
        QList<int> ids;
        QSqlQuery q = left.exec(db);
        while (q.next())
            ids << q.value(0).toInt();
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    // What is left keeps its own marks: the other part can still be left out.
    const QueryText withoutFirst = sql.without([](int t) { return t == 1; });
    EXPECT_EQ(withoutFirst.markedTags(), QList<int>{2});
    EXPECT_EQ(withoutFirst.without([](int) { return true; }).displayText(),
              "SELECT id FROM t WHERE preis>=0 and id<>9 ORDER BY id");
}

// Record-set cases beyond the basic ones ----------------------------------------------------------

RecordSet numbers() {
    RecordSet rst;
    rst.appendField("Position", RecordSet::FieldType::Integer);
    rst.appendField("Typ", RecordSet::FieldType::Text);
    rst.appendField("Preis", RecordSet::FieldType::Double);
    const struct {
        QVariant pos, typ, preis;
    } rows[] = {{3, "b", 30.0}, {1, "A", QVariant()}, {2, "c", 10.0}, {4, "a", 10.0}};
    for (const auto& r : rows)
        rst.appendLoadedRow({r.pos, r.typ, r.preis});
    return rst;
}

TEST(RecordSetMore, SortWithSeveralKeysAndDescending) {
    RecordSet rst = numbers();
    rst.setSort("Preis asc, Typ desc");
    QList<int> order;
    for (rst.moveFirst(); !rst.eof(); rst.moveNext())
        order.append(rst.value("Position").toInt());
    EXPECT_EQ(order, (QList<int>{1, 2, 4, 3})); // Null first, then 10 (c before a), then 30
    rst.setSort("Position desc");
    rst.moveFirst();
    EXPECT_EQ(rst.value("Position").toInt(), 4);
    rst.setSort("");
    rst.moveFirst();
    EXPECT_EQ(rst.value("Position").toInt(), 3); // insertion order again
}

TEST(RecordSetMore, FilterCloneAndAddedRows) {
    RecordSet rst = numbers();
    RecordSet clone = rst.clone();
    clone.setFilter("Preis = 10");
    EXPECT_EQ(clone.recordCount(), 2);
    EXPECT_EQ(rst.recordCount(), 4); // the original's walk is not filtered
    // A row added through the original shows in the clone's filtered walk when it passes.
    rst.addNew();
    rst.setValue("Position", 5);
    rst.setValue("Preis", "10");
    rst.update();
    EXPECT_EQ(rst.rowState(), RecordSet::RowState::Added);
    EXPECT_EQ(clone.recordCount(), 3);
    // Deleting through the clone removes the row from both walks.
    clone.setFilter("Position = 5");
    clone.moveFirst();
    clone.deleteCurrent();
    EXPECT_EQ(rst.recordCount(), 4);
    EXPECT_EQ(rst.rows().back().state, RecordSet::RowState::Deleted);
    EXPECT_THROW(rst.setFilter("Position ~ 3"), RecordSetError);
}

TEST(RecordSetModelTest, ShowsTheWalkAndWritesEditsBack) {
    RecordSet rst = numbers();
    rst.setSort("Position asc");
    RecordSetModel model(rst);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Typ");
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 1);
    EXPECT_FALSE(model.data(model.index(0, 2)).isValid() && !model.data(model.index(0, 2)).isNull());

    EXPECT_TRUE(model.setData(model.index(0, 2), 12.5));
    EXPECT_FALSE(model.setData(model.index(0, 2), "zwölf")); // refused, value kept
    rst.setFilter("Position = 1");
    EXPECT_DOUBLE_EQ(rst.value("Preis").toDouble(), 12.5);
    EXPECT_EQ(rst.rowState(), RecordSet::RowState::Modified);
    rst.clearFilter();

    // A deleted row leaves the grid after refresh; the caller's cursor is not moved by it.
    rst.moveFirst();
    rst.moveNext();
    model.recordSet().setFilter("Position = 2");
    model.recordSet().moveFirst();
    model.recordSet().deleteCurrent();
    model.recordSet().clearFilter();
    model.refresh();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(rst.recordCount(), 3);

    model.setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 1), "x"));
}

/// The statement's reads and bindings beside the Qt driver's, on a table with a blob as well.
class Statement : public MemoryDb {
protected:
    void SetUp() override {
        MemoryDb::SetUp();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE s (id INTEGER, name TEXT, preis REAL, misch, daten BLOB)"));
        ASSERT_TRUE(q.exec("INSERT INTO s VALUES (1, 'Kühler Ø 3', 10.5, 7, x'00ff10'), "
                           "(2, '', 7, 'x', NULL), (3, NULL, NULL, 2.25, x'')"));
    }

    /// The value the Qt driver gives, with a database NULL as an invalid QVariant (as the
    /// product queries have always read it).
    static QVariant qtValue(const QSqlQuery& q, int column) {
        const QVariant v = q.value(column);
        return v.isNull() ? QVariant() : v;
    }
};

// The statement reads what the Qt driver reads: the same kind and the same value of every
// column of every row, texts with letters beyond ASCII, empty texts, blobs and NULLs included.
TEST_F(Statement, ValuesAreThoseTheQtDriverGives) {
    const QString text = QStringLiteral("SELECT id, name, preis, misch, daten, preis * 2 AS doppelt, "
                                        "id / 2, name IS NULL FROM s ORDER BY id");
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

// Texts that come again row after row, with the rows between that differ in one letter only, in
// length only, by NULL, by another kind of value or by a text too long to be kept: each read is
// what the Qt driver reads, also a column read twice in one row.
TEST_F(Statement, TextsThatComeAgainReadAsTheQtDriverReadsThem) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE wiederholt (n INTEGER, v)"));
    const QString longText(80, QLatin1Char('L'));
    const QVariantList values = {"QX",     "QX",     "QX ",    "QY",           "",       "",
                                 "Kühler", "Kühlez", "Kühlez", QVariant(),     "Kühlez", qlonglong(5),
                                 "5",      longText, longText, longText + "M", "QX"};
    for (int i = 0; i < values.size(); ++i) {
        ASSERT_TRUE(q.prepare("INSERT INTO wiederholt VALUES (?, ?)"));
        q.bindValue(0, i);
        q.bindValue(1, values[i]);
        ASSERT_TRUE(q.exec());
    }
    const QString text = QStringLiteral("SELECT v, n FROM wiederholt ORDER BY n");
    QSqlQuery qt(db);
    ASSERT_TRUE(qt.exec(text));
    SqliteStatement own = QueryText(text).run(db);
    int row = 0;
    while (qt.next()) {
        ASSERT_TRUE(own.next());
        for (int twice = 0; twice < 2; ++twice) {
            const QVariant got = own.value(0);
            const QVariant expected = qtValue(qt, 0);
            EXPECT_EQ(got.typeId(), expected.typeId()) << "row " << row;
            EXPECT_EQ(got, expected) << "row " << row;
            EXPECT_EQ(got.toString().isNull(), expected.toString().isNull()) << "row " << row;
        }
        ++row;
    }
    EXPECT_EQ(row, values.size());
}

TEST_F(Statement, AnEmptyTextIsNoNull) {
    SqliteStatement s = QueryText("SELECT name FROM s WHERE id = 2").run(db);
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
    const QueryText first("SELECT name FROM s WHERE id >= ? ORDER BY id", {QVariant(2)});
    const QueryText second("SELECT name FROM s WHERE id >= ? ORDER BY id", {QVariant(1)});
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
    SqliteStatement s = QueryText("SELECT s.id, name AS Bez, preis AS \"Summe\", 1+1 FROM s").run(db);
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
    const QString bad = message([&] { QueryText("SELECT nichts FROM s").run(db); });
    EXPECT_TRUE(bad.contains("no such column")) << bad.toStdString();
    EXPECT_TRUE(bad.contains("SELECT nichts FROM s")) << bad.toStdString();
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
    EXPECT_TRUE(
        message([&] { QueryText("SELECT 1").run(closed); }).contains("not an open SQLite connection"));
    closed = QSqlDatabase();
    QSqlDatabase::removeDatabase("sqlite_statement_closed");
}

TEST_F(Statement, AMovedStatementKeepsItsRows) {
    SqliteStatement s = QueryText("SELECT id FROM s ORDER BY id").run(db);
    ASSERT_TRUE(s.next());
    SqliteStatement moved = std::move(s);
    EXPECT_EQ(moved.value(0).toInt(), 1);
    ASSERT_TRUE(moved.next());
    EXPECT_EQ(moved.value(0).toInt(), 2);
}

} // namespace
