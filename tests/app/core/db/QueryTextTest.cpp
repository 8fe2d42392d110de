#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"
#include "core/db/RecordSetModel.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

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

} // namespace
