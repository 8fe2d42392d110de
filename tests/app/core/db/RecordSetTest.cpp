/*
 * Checks a RecordSet, a table in memory with typed fields whose rows are reached by a cursor over
 * a sorted and filtered view. The tests build small sets, change them and read them back in two
 * ways: through the cursor, often with walk(), which passes over deleted and filtered rows, and
 * through rows(), the storage, where a deleted row stays until acceptChanges(). A clone shares the
 * storage but has its own cursor and sort. Storage indexes and places in the walk can therefore
 * differ; both count from 0. As walk() moves the cursor, checks of the cursor have to come before
 * it.
 */
#include "core/db/RecordSet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace {

using FT = RecordSet::FieldType;

// Position numbers the rows in storage order, so the tests can name a row by it; storage index is
// Position minus 1. The two prices of 500 test ties, and row 3 tests Nulls. Many expected lists
// below rest on these four rows. Being appended as loaded, they start out Unchanged.
RecordSet priceTable() {
    RecordSet set;
    set.appendField("Typ", FT::Text);
    set.appendField("Preis", FT::Double);
    set.appendField("Position", FT::Integer);
    const struct {
        QVariant typ, preis, position;
    } rows[] = {{"B-20", 900.0, 1}, {"a-10", 500.0, 2}, {QVariant(), QVariant(), 3}, {"C-30", 500.0, 4}};
    for (const auto& r : rows)
        set.appendLoadedRow({r.typ, r.preis, r.position});
    return set;
}

// Leaves the cursor past the last row, so a caller that needs a current row must move again. Null
// is written as "<null>" to tell it from an empty text.
QStringList walk(RecordSet& set, const QString& field) {
    QStringList values;
    for (set.moveFirst(); !set.eof(); set.moveNext())
        values << (set.isNull(field) ? QStringLiteral("<null>") : set.value(field).toString());
    return values;
}

TEST(RecordSet, FieldsAreFoundWithoutRegardToCase) {
    RecordSet set = priceTable();
    EXPECT_EQ(set.fieldIndex("PREIS"), 1);
    EXPECT_EQ(set.fieldIndex("typ"), 0);
    // Looking up an unknown name gives -1, while reading a value by that name throws.
    EXPECT_EQ(set.fieldIndex("missing"), -1);
    set.moveFirst();
    EXPECT_EQ(set.value("pReIs").toDouble(), 900.0);
    EXPECT_THROW(set.value("missing"), RecordSetError);
    // "TYP" counts as a duplicate of "Typ", since names differing only in case would make a
    // look-up ambiguous.
    EXPECT_THROW(set.appendField("TYP", FT::Text), RecordSetError);
}

TEST(RecordSet, SortPutsNullsFirstAndComparesTextsWithoutCase) {
    RecordSet set = priceTable();
    struct Case {
        const char* sort;
        const char* field;
        QStringList expected;
    };
    // Descending order is not the ascending list turned round: the two rows at 500 stay 2, 4 in
    // both. With "typ desc" as the second key the tie is broken, C-30 (4) before a-10 (2). Null
    // goes last when descending.
    const Case cases[] = {
        {"preis asc", "Position", {"3", "2", "4", "1"}}, // equal prices keep their order
        {"Preis desc", "Position", {"1", "2", "4", "3"}},
        {"typ asc", "Typ", {"<null>", "a-10", "B-20", "C-30"}},
        {"preis asc, typ desc", "Position", {"3", "4", "2", "1"}},
        {"", "Position", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        set.setSort(c.sort);
        EXPECT_EQ(walk(set, c.field), c.expected) << c.sort;
    }
    // An unknown field and an unknown direction word are both errors; neither is skipped.
    EXPECT_THROW(set.setSort("nofield asc"), RecordSetError);
    EXPECT_THROW(set.setSort("preis upward"), RecordSetError);
}

TEST(RecordSet, FilterTextsAndCount) {
    RecordSet set = priceTable();
    struct Case {
        const char* filter;
        QStringList positions;
    };
    // An example with two conditions: "Preis >= 500" passes positions 1, 2 and 4, and "Position <>
    // 2" then leaves 1 and 4. Row 3 is missing even from "Typ <> 'A-10'", because its Typ is Null.
    const Case cases[] = {
        {"Position = 3", {"3"}},
        {"Preis = 500", {"2", "4"}},
        {"Preis >= 500 and Position <> 2", {"1", "4"}},
        {"Typ = 'A-10'", {"2"}}, // texts compare without case
        {"Typ = 'it''s'", {}},
        {"", {"1", "2", "3", "4"}},
        // Each comparison at its bound, on columns after the first; a Null passes none of them.
        {"Preis < 900", {"2", "4"}},
        {"Preis < 500", {}},
        {"Preis <= 500", {"2", "4"}},
        {"Preis <= 499.99", {}},
        {"Preis > 500", {"1"}},
        {"Preis > 900", {}},
        {"Preis >= 900", {"1"}},
        {"Preis >= 900.01", {}},
        {"Position < 2", {"1"}},
        {"Position <= 2", {"1", "2"}},
        {"Position > 3", {"4"}},
        {"Position <> 3", {"1", "2", "4"}},
        {"Typ <> 'A-10'", {"1", "4"}},
        {"Typ > 'b-20'", {"4"}},
        {"Typ >= 'b-20'", {"1", "4"}},
        {"Typ < 'B-20'", {"2"}},
    };
    for (const Case& c : cases) {
        set.setFilter(QString(c.filter));
        EXPECT_EQ(walk(set, "Position"), c.positions) << c.filter;
        // recordCount() counts the rows of the filtered walk, not those in storage.
        EXPECT_EQ(set.recordCount(), c.positions.size()) << c.filter;
    }
    EXPECT_THROW(set.setFilter(QString("Position == 3")), RecordSetError);
}

TEST(RecordSet, AFilterTextFindsATextWithAnApostrophe) {
    RecordSet set;
    set.appendField("Nr", FT::Integer);
    set.appendField("Kuehlstelle", FT::Text);
    set.appendLoadedRow({1, "its"});
    set.appendLoadedRow({2, "it's"});
    set.appendLoadedRow({3, "it''s"});
    // Inside the quotes two apostrophes stand for one, so the filter looks for "it's". Left
    // undoubled, it would find row 3, whose text really holds two.
    set.setFilter(QString("Kuehlstelle = 'it''s'"));
    EXPECT_EQ(walk(set, "Nr"), QStringList{"2"});
}

TEST(RecordSet, RowStatesAndAcceptChanges) {
    RecordSet set = priceTable();
    set.moveFirst();
    EXPECT_EQ(set.rowState(), RecordSet::RowState::Unchanged);
    set.setValue("Preis", 950.0);
    EXPECT_EQ(set.rowState(), RecordSet::RowState::Modified);
    // The new row becomes the current one, which is why the state and values read next are its
    // own.
    set.addNew();
    EXPECT_EQ(set.rowState(), RecordSet::RowState::Added);
    EXPECT_TRUE(set.isNull("Typ"));
    set.setValue("Position", 5);
    EXPECT_EQ(set.rowState(), RecordSet::RowState::Added); // stays added when written
    set.moveFirst();
    set.moveNext();
    set.deleteCurrent();

    // rows() shows the storage, so the deleted row can still be counted here with its state.
    int modified = 0, added = 0, deleted = 0;
    for (const auto& row : set.rows()) {
        modified += row.state == RecordSet::RowState::Modified;
        added += row.state == RecordSet::RowState::Added;
        deleted += row.state == RecordSet::RowState::Deleted;
    }
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(deleted, 1);
    // Four loaded rows, one added and one deleted: the walk has 4 while the storage still holds 5.
    EXPECT_EQ(set.recordCount(), 4);

    // Takes the deleted row out of the storage for good, 5 rows to 4, and makes the modified and
    // the added row Unchanged.
    set.acceptChanges();
    EXPECT_EQ(set.rows().size(), 4u);
    for (const auto& row : set.rows())
        EXPECT_EQ(row.state, RecordSet::RowState::Unchanged);
}

TEST(RecordSet, MoveNextAfterDeleteGoesOn) {
    RecordSet set = priceTable();
    QStringList kept;
    // After deleteCurrent() the cursor stands where the row was, and moveNext() goes to the row
    // that followed it. Were the next row already current after the deletion, moveNext() would
    // skip it: deleting position 2 would pass over 3.
    for (set.moveFirst(); !set.eof(); set.moveNext()) {
        if (set.value("Position").toInt() % 2 == 0)
            set.deleteCurrent();
        else
            kept << set.value("Position").toString();
    }
    EXPECT_EQ(kept, (QStringList{"1", "3"}));
    EXPECT_EQ(walk(set, "Position"), (QStringList{"1", "3"}));
}

TEST(RecordSet, DeletingTheFirstSortedRow) {
    // The result sets end with an all-Null row that an ascending sort puts first; the
    // controller deletes it after sorting.
    RecordSet set = priceTable();
    set.setSort("preis asc");
    set.moveFirst();
    ASSERT_TRUE(set.isNull("Preis"));
    set.deleteCurrent();
    set.moveFirst();
    // Of the two rows at 500 the one stored first, position 2, now leads.
    EXPECT_EQ(set.value("Position").toInt(), 2);
    EXPECT_EQ(set.recordCount(), 3);
}

TEST(RecordSet, DeletingRowsAtOnceKeepsTheSortAndTheCursor) {
    RecordSet set = priceTable();
    set.setSort("preis asc");
    // The clone does not take over the sort, so it walks in storage order below.
    RecordSet other = set.clone();
    ASSERT_EQ(walk(set, "Position"), (QStringList{"3", "2", "4", "1"}));
    // The sorted walk is 3, 2, 4, 1, and place 2 counted from 0 is position 4.
    set.move(2);            // position 4
    set.deleteRows({1, 2}); // storage indexes: positions 2 and 3
    // Both deleted rows stood before the cursor in the walk, so its place falls from 2 to 0 while
    // its row stays the same.
    EXPECT_EQ(set.value("Position").toInt(), 4) << "the cursor stays on its row";
    EXPECT_EQ(set.recordCount(), 2);
    EXPECT_EQ(walk(set, "Position"), (QStringList{"4", "1"}));
    EXPECT_EQ(walk(other, "Position"), (QStringList{"1", "4"})) << "a clone sees the deletion";
    EXPECT_EQ(set.rows()[1].state, RecordSet::RowState::Deleted);

    set.moveFirst(); // position 4
    // Storage index 3 is still position 4: rows deleted earlier keep their place in the storage,
    // so indexes do not shift.
    set.deleteRows({3});
    EXPECT_FALSE(set.hasCurrent()) << "the current row went";
    // From the gap the deleted row left, moving on reaches the row after it.
    set.moveNext();
    EXPECT_EQ(set.value("Position").toInt(), 1);
    EXPECT_THROW(set.deleteRows({7}), RecordSetError);
}

TEST(RecordSet, NumbersOfEveryTypeSortByValue) {
    RecordSet set;
    set.appendField("Wert", FT::Variant);
    set.appendField("Position", FT::Integer);
    // By value these are 10, 9, Null, 2.5, 10, -1 and 1, at positions 1 to 7; true counts as 1.
    // Ascending that gives Null (3), -1 (6), 1 (7), 2.5 (4), 9 (2) and then the two tens, the
    // double (1) before the integer (5) as they were stored.
    const QVariant values[] = {10.0, 9, QVariant(), 2.5f, qlonglong(10), QVariant(short(-1)), true};
    int position = 0;
    for (const QVariant& v : values)
        set.appendLoadedRow({v, ++position});
    set.setSort("wert asc");
    EXPECT_EQ(walk(set, "Position"), (QStringList{"3", "6", "7", "4", "2", "1", "5"}))
        << "equal values keep their order";
    set.setSort("wert desc");
    EXPECT_EQ(walk(set, "Position"), (QStringList{"1", "5", "2", "4", "7", "6", "3"}));
}

// A query hands a Null as a value of its column's type; moved in, it sorts first like any Null,
// ahead of negative numbers and of empty texts.
TEST(RecordSet, ANullOfAQueryColumnSortsFirst) {
    RecordSet set;
    set.appendField("Temperatur", FT::Double);
    set.appendField("Name", FT::Text);
    set.appendField("Position", FT::Integer);
    // The third row's values have a type but hold Null. Read as a number such a value gives 0 and
    // would sort between -5 and 3; read as a text it would tie with the empty one. The expected
    // orders tell both mistakes apart.
    const struct {
        QVariant temperatur, name;
    } rows[] = {{-5.0, "b"},
                {3.0, ""},
                {QVariant(QMetaType::fromType<double>()), QVariant(QMetaType::fromType<QString>())}};
    int position = 0;
    for (const auto& r : rows) {
        set.addNew();
        // The temporary copy picks the overload that takes the value by moving, the path this test
        // is about.
        set.setValue(set.fieldIndex("Temperatur"), QVariant(r.temperatur));
        set.setValue(set.fieldIndex("Name"), QVariant(r.name));
        set.setValue("Position", ++position);
    }
    set.moveLast();
    ASSERT_TRUE(set.isNull("Temperatur"));
    ASSERT_TRUE(set.isNull("Name"));
    set.setSort("temperatur asc");
    EXPECT_EQ(walk(set, "Position"), (QStringList{"3", "1", "2"}));
    set.setSort("temperatur desc");
    EXPECT_EQ(walk(set, "Position"), (QStringList{"2", "1", "3"}));
    set.setSort("name asc");
    EXPECT_EQ(walk(set, "Position"), (QStringList{"3", "2", "1"}));
}

// Every change of the filter, clearing it too, starts the walk again at the first row.
TEST(RecordSet, EveryFilterChangeMovesToTheFirstRow) {
    // Each change runs against a cursor standing in the middle of a filtered walk. The first
    // filter would still pass the current row, position 3, and yet the cursor goes to the first
    // row, position 2.
    const struct {
        const char* name;
        std::function<void(RecordSet&)> change;
        int firstPosition;
    } cases[] = {
        {"filter text", [](RecordSet& s) { s.setFilter(QString("Position > 1")); }, 2},
        {"empty filter text", [](RecordSet& s) { s.setFilter(QString()); }, 1},
        {"filter as code", [](RecordSet& s) { s.setFilter([](const RecordSet&, int) { return true; }); }, 1},
        {"cleared filter", [](RecordSet& s) { s.clearFilter(); }, 1},
    };
    for (const auto& c : cases) {
        RecordSet set = priceTable();
        set.setFilter(QString("Position >= 2"));
        // The filter leaves positions 2, 3 and 4, so place 1 is position 3.
        set.move(1); // position 3
        ASSERT_EQ(set.value("Position").toInt(), 3);
        c.change(set);
        EXPECT_EQ(set.position(), 0) << c.name;
        EXPECT_EQ(set.value("Position").toInt(), c.firstPosition) << c.name;
    }
}

TEST(RecordSet, ValuesSetInARowInTheirOrderMakeItModified) {
    RecordSet set = priceTable();
    const QVariant before = set.rowValue(0, 0);
    const QVariant formerPrice = set.rowValue(0, 1);
    std::vector<std::pair<int, QVariant>> writes = {{1, 900.0}, {1, 950.0}};
    set.setRowValues(0, writes);
    EXPECT_EQ(set.rowValue(0, 1).toDouble(), 950.0) << "the later value of a field stands";
    EXPECT_EQ(set.rowValue(0, 0), before) << "the other fields stay";
    EXPECT_EQ(set.rows()[0].state, RecordSet::RowState::Modified);
    EXPECT_EQ(writes[0].second, formerPrice) << "the row's former value is handed back";
    // The bad field comes second on purpose: the indexes have to be checked before the first
    // write, or 1.0 would already stand in field 1 when the call throws.
    std::vector<std::pair<int, QVariant>> badField = {{1, 1.0}, {99, QVariant("X")}};
    EXPECT_THROW(set.setRowValues(0, badField), RecordSetError);
    EXPECT_EQ(set.rowValue(0, 1).toDouble(), 950.0) << "a bad index sets nothing";
    std::vector<std::pair<int, QVariant>> badRow = {{1, 1.0}};
    EXPECT_THROW(set.setRowValues(7, badRow), RecordSetError);
}

// Every access by row or field number takes the first and the last and refuses one beyond
// either end.
TEST(RecordSet, RowAndFieldNumbersOutsideTheSetAreRefused) {
    RecordSet set = priceTable(); // 4 rows of 3 fields
    set.moveFirst();
    // Gives true only when both reading and writing throw RecordSetError. An exception of another
    // type is not caught here and fails the test.
    const auto refused = [&set](int row, int field) {
        bool all = true;
        const auto throws = [&all](const std::function<void()>& access) {
            try {
                access();
                all = false;
            } catch (const RecordSetError&) {
            }
        };
        throws([&] { set.rowValue(row, field); });
        throws([&] { set.setRowValue(row, field, QVariant()); });
        return all;
    };
    // One step beyond each end: rows run from 0 to 3 and fields from 0 to 2.
    for (const auto& [row, field] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, -1}, {0, 3}})
        EXPECT_TRUE(refused(row, field)) << row << " " << field;
    EXPECT_EQ(set.rowValue(3, 2).toInt(), 4);
    EXPECT_EQ(set.rowValue(0, 0).toString(), "B-20");
    set.setRowValue(3, 2, 7);
    EXPECT_EQ(set.rowValue(3, 2).toInt(), 7);
    // The cursor is on the first row, so copyRowValues() has a current row to write to and can
    // fail only for its source row.
    for (int row : {-1, 4}) {
        std::vector<std::pair<int, QVariant>> writes = {{0, QVariant("X")}};
        EXPECT_THROW(set.setRowValues(row, writes), RecordSetError) << row;
        EXPECT_THROW(set.copyRowValues(row), RecordSetError) << row;
        EXPECT_THROW(set.deleteRows({row}), RecordSetError) << row;
    }
    for (int field : {-1, 3}) {
        EXPECT_THROW(set.field(field), RecordSetError) << field;
        EXPECT_THROW(set.value(field), RecordSetError) << field;
        EXPECT_THROW(set.setValue(field, QVariant("X")), RecordSetError) << field;
        std::vector<std::pair<int, QVariant>> writes = {{field, QVariant("X")}};
        EXPECT_THROW(set.setRowValues(0, writes), RecordSetError) << field;
    }
    EXPECT_EQ(set.field(2).name, "Position");
    // The refused calls above tried to put Null or "X" into the set; row 0 shows that none of them
    // wrote before throwing.
    EXPECT_EQ(set.rows()[0].values[0].toString(), "B-20") << "nothing was written";
}

TEST(RecordSet, ACopiedRowIsItsOwnAfterwards) {
    RecordSet set = priceTable();
    set.addNew();
    // Copies from the given storage row into the current row, here the one just added at storage
    // index 4.
    set.copyRowValues(0);
    EXPECT_EQ(set.value("Typ").toString(), "B-20");
    EXPECT_EQ(set.value("Preis").typeId(), QMetaType::Double);
    set.setValue("Preis", 10.0);
    EXPECT_EQ(set.rowValue(0, 1).toDouble(), 900.0) << "the source row keeps its value";
    EXPECT_EQ(set.rowValue(4, 1).toDouble(), 10.0);

    set.moveFirst();
    // The Nulls of row 2 replace the values of the first row. That row was loaded, so the copy
    // turns it from Unchanged to Modified.
    set.copyRowValues(2);
    EXPECT_TRUE(set.value("Typ").isNull()) << "Null is copied as Null";
    EXPECT_EQ(set.rows()[0].state, RecordSet::RowState::Modified);
    EXPECT_THROW(set.copyRowValues(9), RecordSetError);
}

TEST(RecordSet, ARowHoldsNoRoomBeyondItsFields) {
    // A result set of a large catalogue holds a hundred thousand rows: room to grow in every
    // row would nearly double its memory.
    RecordSet set;
    for (int f = 0; f < 70; ++f)
        set.appendField(QStringLiteral("F%1").arg(f), FT::Double);
    set.addNew();
    // Two values for 70 fields: the row is still filled up to its full width, and without spare
    // capacity.
    set.appendLoadedRow({1.0, 2.0});
    for (const RecordSet::Row& row : set.rows()) {
        EXPECT_EQ(row.values.size(), 70);
        EXPECT_EQ(row.values.capacity(), 70);
    }
}

TEST(RecordSet, AValueOfItsFieldsTypeIsStoredAsItIs) {
    RecordSet set;
    set.appendField("Faktor", FT::Double);
    set.appendField("Name", FT::Text);
    set.addNew();
    set.setValue("Faktor", 0.1);
    EXPECT_EQ(set.value("Faktor").typeId(), QMetaType::Double);
    EXPECT_EQ(set.value("Faktor").toDouble(), 0.1);
    // Infinity and NaN are doubles, so a check of the type alone would let them through; the value
    // has to be tested as well.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(set.setValue("Faktor", bad), RecordSetError) << "no number field holds " << bad;
    // QString() is a null string to Qt but is stored as a text. To store Null, pass an invalid
    // QVariant.
    set.setValue("Name", QString());
    EXPECT_FALSE(set.isNull("Name")) << "an empty text stays a text";
    // A number given to a text field is turned into a text.
    set.setValue("Name", 12);
    EXPECT_EQ(set.value("Name").typeId(), QMetaType::QString);
}

TEST(RecordSet, AValueMovedInIsStoredAsAValueCopiedIn) {
    // A value handed over to be moved skips the conversion when it is of the field's type
    // already; it must be stored, or refused, as the same value copied in.
    const double inf = std::numeric_limits<double>::infinity();
    // The list mixes values already of the field's type, values to be converted and values out of
    // range. 2147483648 is one more than a 32-bit integer holds, and -2147483648 is the lowest it
    // holds.
    const struct {
        FT type;
        QVariant value;
    } cases[] = {
        {FT::Double, 0.1},
        {FT::Double, inf},
        {FT::Double, qlonglong(3)},
        {FT::Double, QString("2")},
        {FT::Text, QString("")},
        {FT::Text, 2.5},
        {FT::Text, true},
        {FT::Integer, 2.5},
        {FT::Integer, 3.5},
        {FT::Integer, 7},
        {FT::Integer, qlonglong(-2147483647)},
        {FT::Integer, qlonglong(2147483648LL)},
        {FT::Integer, qlonglong(-2147483648LL)},
        {FT::Boolean, true},
        {FT::Boolean, 0.0},
        {FT::Boolean, QString("false")},
        {FT::Variant, inf},
        {FT::Variant, qlonglong(1) << 40},
        {FT::Variant, QString("x")},
        {FT::Double, QVariant()},
    };
    for (const auto& c : cases) {
        // Both types are named in the trace, because the text of a value does not tell 3 as a
        // number from "3" as a string.
        SCOPED_TRACE(c.value.toString().toStdString() + " of type " + std::to_string(c.value.typeId()) +
                     " into type " + std::to_string(static_cast<int>(c.type)));
        RecordSet copied;
        copied.appendField("F", c.type);
        copied.addNew();
        RecordSet moved;
        moved.appendField("F", c.type);
        moved.addNew();
        bool copyFailed = false;
        bool moveFailed = false;
        try {
            // The constant value can only be copied in; the temporary further down is moved in.
            copied.setValue(0, c.value);
        } catch (const RecordSetError&) {
            copyFailed = true;
        }
        try {
            moved.setValue(0, QVariant(c.value));
        } catch (const RecordSetError&) {
            moveFailed = true;
        }
        // No outcome is written down for the cases: what counts is that both ways agree. When both
        // refuse, the checks below compare two fields still Null.
        EXPECT_EQ(moveFailed, copyFailed);
        EXPECT_EQ(moved.value(0).typeId(), copied.value(0).typeId());
        EXPECT_EQ(moved.value(0), copied.value(0));
        EXPECT_EQ(moved.rowState(), copied.rowState());
    }
}

/// A set of `fields` fields (texts and numbers) with `rows` rows, every value given.
RecordSet wideSet(int fields, int rows, const QString& tag) {
    RecordSet set;
    // Even fields are texts and odd ones numbers. With tag "a", row 7 holds "a7" in the even
    // fields and 7.5 in the odd ones, so a wrong value tells which row it came from.
    for (int f = 0; f < fields; ++f)
        set.appendField(QStringLiteral("F%1").arg(f), f % 2 == 0 ? FT::Text : FT::Double);
    for (int r = 0; r < rows; ++r) {
        set.addNew();
        for (int f = 0; f < fields; ++f)
            set.setValue(f, f % 2 == 0 ? QVariant(tag + QString::number(r)) : QVariant(r + 0.5));
    }
    return set;
}

/// Every value of every row of `set` is Null and each row holds no room beyond its fields.
void expectFreshRows(const RecordSet& set) {
    for (const RecordSet::Row& row : set.rows()) {
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(row.values.size(), set.fieldCount());
        EXPECT_EQ(row.values.capacity(), row.values.size());
        for (const QVariant& v : row.values)
            ASSERT_FALSE(v.isValid()) << v.toString().toStdString();
    }
}

// The rows of a set let go of serve the rows of later sets: a new row is as new all the same,
// and values still held elsewhere stay as they were.
TEST(RecordSet, NewRowsAreEmptyWhereverTheirRoomComesFrom) {
    constexpr int kFields = 40;
    QVector<QVariant> held;
    {
        RecordSet earlier = wideSet(kFields, 50, QStringLiteral("a"));
        // QVector shares its data when copied, so this copy holds on to the values of row 7 after
        // the set is gone. Room still shared like this must not be handed to a new row.
        held = earlier.rows()[7].values;
        RecordSet cleared = wideSet(kFields, 30, QStringLiteral("c"));
        // Lets the rows go while the set still lives; the end of the block lets go of the other
        // set's rows by destroying it.
        cleared.clearRows();
    }
    // Same width as the sets before, 40 fields, so that their room fits the new rows.
    RecordSet later;
    for (int f = 0; f < kFields; ++f)
        later.appendField(QStringLiteral("G%1").arg(f), FT::Variant);
    // 100 rows here and 20 below are more than the 80 let go of, so the kept room cannot serve
    // them all and some rows need new room.
    for (int r = 0; r < 100; ++r)
        later.addNew();
    for (int r = 0; r < 20; ++r)
        later.appendLoadedRow({});
    expectFreshRows(later);
    ASSERT_EQ(held.size(), kFields);
    // Row 7 of the earlier set still reads as it was filled, after 120 rows have been made.
    EXPECT_EQ(held[0].toString(), QStringLiteral("a7"));
    EXPECT_EQ(held[1].toDouble(), 7.5);

    // Sets made and let go of on several threads at once.
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    // The thread number is captured by value because the loop changes t while the threads run; the
    // counter is shared and therefore atomic.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &wrong] {
            for (int round = 0; round < 20; ++round) {
                RecordSet set = wideSet(kFields, 200, QStringLiteral("t%1.").arg(t));
                // Each thread reads back its own set. The row number comes from the row's address
                // in the storage, and an odd field must hold that number plus 0.5; anything else
                // means that two sets shared room.
                for (const RecordSet::Row& row : set.rows())
                    for (int f = 1; f < kFields; f += 2)
                        if (row.values[f].toDouble() != (&row - set.rows().data()) + 0.5) ++wrong;
            }
        });
    // Joined before the counter is read, and before it goes out of scope.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    // Made with 0 rows, the helper gives just the 40 fields.
    RecordSet last = wideSet(kFields, 0, QString());
    for (int r = 0; r < 500; ++r)
        last.addNew();
    expectFreshRows(last);
}

// A set let go of that is as large as all the room kept (a search of a million rows) takes the
// room of the rows of other widths; a later set of such a width still gets whole rows.
TEST(RecordSet, RowsOfAWidthWhoseRoomWasTakenAreWholeAgain) {
    constexpr int kNarrow = 24;
    constexpr int kWide = 32;
    // The set is a temporary, so its 1000 rows are let go of at the end of this statement.
    wideSet(kNarrow, 1000, QStringLiteral("n"));
    {
        // The block ends the large set's life before the narrow rows are asked for again.
        RecordSet large;
        for (int f = 0; f < kWide; ++f)
            large.appendField(QStringLiteral("W%1").arg(f), FT::Variant);
        // 8 Mi values: all the room there is.
        for (int r = 0; r < (8 << 20) / kWide; ++r)
            large.addNew();
    }
    RecordSet later = wideSet(kNarrow, 0, QString());
    // As many rows of width 24 as were let go of at the start, whose room the large set may have
    // taken since.
    for (int r = 0; r < 1000; ++r)
        later.addNew();
    expectFreshRows(later);
}

TEST(RecordSet, NullEmptyAndConversions) {
    RecordSet set;
    set.appendField("Faktor", FT::Double);
    set.appendField("Name", FT::Text);
    set.appendField("Anzahl", FT::Integer);
    set.appendField("Ja", FT::Boolean);
    set.addNew();
    // A new row is Null in fields of each type, and Null counts as blank too.
    for (const char* f : {"Faktor", "Name", "Anzahl", "Ja"}) {
        EXPECT_TRUE(set.isNull(f)) << f;
        EXPECT_TRUE(set.isBlank(f)) << f;
    }
    // setEmpty() stores the empty value of the field's type, 0.0, "", 0 or false, which is not
    // Null. An empty text is still blank, so isNull() and isBlank() part ways here.
    set.setEmpty("Faktor");
    set.setEmpty("Name");
    set.setEmpty("Anzahl");
    set.setEmpty("Ja");
    EXPECT_FALSE(set.isNull("Faktor"));
    EXPECT_EQ(set.value("Faktor").toDouble(), 0.0);
    EXPECT_FALSE(set.isNull("Name"));
    EXPECT_TRUE(set.isBlank("Name"));
    EXPECT_FALSE(set.isNull("Anzahl"));
    EXPECT_EQ(set.value("Anzahl").toInt(), 0);
    EXPECT_FALSE(set.isNull("Ja"));
    EXPECT_EQ(set.value("Ja").toBool(), false);

    // Integer fields round halves to even, either side of zero.
    const struct {
        double given;
        int stored;
    } roundings[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}};
    for (const auto& r : roundings) {
        set.setValue("Anzahl", r.given);
        EXPECT_EQ(set.value("Anzahl").toInt(), r.stored) << r.given;
    }
    set.setValue("Anzahl", "7");
    EXPECT_EQ(set.value("Anzahl").toInt(), 7);
    set.setValue("Faktor", "1.25");
    EXPECT_EQ(set.value("Faktor").toDouble(), 1.25);
    set.setValue("Ja", "true");
    EXPECT_TRUE(set.value("Ja").toBool());
    EXPECT_THROW(set.setValue("Faktor", "abc"), RecordSetError);
    // 1e12 is a valid number but far above 2147483647, so it is refused rather than cut down.
    EXPECT_THROW(set.setValue("Anzahl", 1e12), RecordSetError);
    // An invalid QVariant turns a field that held a value back to Null.
    set.setValue("Faktor", QVariant());
    EXPECT_TRUE(set.isNull("Faktor"));
}

TEST(RecordSet, CloneHasItsOwnCursorOverTheSameRows) {
    RecordSet set = priceTable();
    set.setSort("preis desc");
    set.moveFirst();
    // Rows are shared, while the cursor and the sort are not: moving the clone leaves the original
    // on its first row.
    RecordSet copy = set.clone();
    copy.moveLast();
    EXPECT_EQ(set.value("Position").toInt(), 1);
    EXPECT_EQ(copy.value("Position").toInt(), 4); // no sort in the clone
    // Writes 1.0 to position 4 through the clone. Sorted anew, the original runs Null (3), 1.0
    // (4), 500 (2), 900 (1), so its second row is position 4.
    copy.setValue("Preis", 1.0);
    set.moveLast();
    set.setSort("preis asc");
    set.moveFirst();
    set.moveNext();
    EXPECT_EQ(set.value("Position").toInt(), 4); // the clone's change shows in the original
    copy.addNew();
    // The row added through the clone counts in the original, which has no filter.
    EXPECT_EQ(set.recordCount(), 5);
}

TEST(RecordSet, RowsTakenOverFromPartsJoinTheWalk) {
    // A set gathered from parts: each part's rows go to the end in their order, a part's deleted
    // row stays out of the walk, the last row is current; the set's own sort or filter holds.
    struct Case {
        const char* name;
        const char* sort;
        const char* filter;
        QStringList walk;
    } cases[] = {
        {"plain", "", "", {"B-20", "a-10", "<null>", "C-30", "p1", "p3", "q1"}},
        {"sorted", "Typ desc", "", {"q1", "p3", "p1", "C-30", "B-20", "a-10", "<null>"}},
        {"filtered", "", "Preis > 600", {"B-20", "p1", "p3", "q1"}},
    };
    // p2 costs 800 and would pass the filter, so it is its deletion that keeps it out of the
    // result. Of the set's own rows only B-20 at 900 passes "Preis > 600".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSet set = priceTable();
        set.setSort(c.sort);
        set.setFilter(c.filter);
        set.moveFirst();
        RecordSet first = priceTable();
        // Clearing a copy of the table leaves the same three fields without rows; a part has to
        // match the fields of the set it joins.
        first.clearRows();
        for (const auto& [typ, preis] : {std::pair{"p1", 700.0}, {"p2", 800.0}, {"p3", 900.0}}) {
            first.addNew();
            first.setValue("Typ", typ);
            first.setValue("Preis", preis);
        }
        first.moveFirst();
        first.moveNext();
        first.deleteCurrent(); // p2
        RecordSet second = priceTable();
        second.clearRows();
        second.addNew();
        second.setValue("Typ", "q1");
        second.setValue("Preis", 1000.0);
        // The order of the calls is the order of the parts. The rows are taken over, not copied,
        // so both parts are empty afterwards.
        set.appendRowsOf(first);
        set.appendRowsOf(second);
        EXPECT_EQ(first.recordCount(), 0);
        EXPECT_EQ(second.recordCount(), 0);
        ASSERT_TRUE(set.hasCurrent());
        // In the sorted case too the current row is at the last place, 6, although the walk read
        // next starts with q1. This has to be checked before walk() moves the cursor.
        EXPECT_EQ(set.position(), c.walk.size() - 1);
        EXPECT_EQ(walk(set, "Typ"), c.walk);
        EXPECT_EQ(set.recordCount(), c.walk.size());
    }
    RecordSet other;
    other.appendField("Typ", FT::Text);
    RecordSet set = priceTable();
    // One field against three is refused, and so is appending a set to itself.
    EXPECT_THROW(set.appendRowsOf(other), RecordSetError);
    EXPECT_THROW(set.appendRowsOf(set), RecordSetError);
}

TEST(RecordSet, WalkingBackwardsEndsBeforeTheFirstRow) {
    RecordSet set = priceTable();
    QStringList positions;
    set.moveLast();
    // The limit of 10 steps ends the loop even if bof() should never come true, so a mistake fails
    // the test instead of hanging it.
    for (int steps = 0; !set.bof() && steps < 10; ++steps, set.movePrevious())
        positions << set.value("Position").toString();
    EXPECT_EQ(positions, (QStringList{"4", "3", "2", "1"}));
    EXPECT_TRUE(set.bof());
    EXPECT_FALSE(set.hasCurrent());
}

TEST(RecordSet, DroppedLastRowsLeaveTheWalkAndTheNewLastIsCurrent) {
    RecordSet set = priceTable();
    set.moveFirst();
    // Drops positions 3 and 4. The cursor was on the first row and goes to the new last one,
    // position 2, although its own row is still there.
    set.dropLastRows(2);
    EXPECT_EQ(set.recordCount(), 2);
    ASSERT_TRUE(set.hasCurrent());
    EXPECT_EQ(set.value("Position").toInt(), 2);
    EXPECT_EQ(walk(set, "Position"), (QStringList{"1", "2"}));
    // Asking for more rows than there are empties the set and does not throw.
    set.dropLastRows(9);
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_FALSE(set.hasCurrent());
}

TEST(RecordSet, EmptySetIsAtBothEnds) {
    RecordSet set;
    set.appendField("a", FT::Integer);
    // Moving in an empty set is no error and leaves it at both ends at once, so a loop until eof()
    // does not run. Reading or deleting without a current row throws.
    set.moveFirst();
    EXPECT_TRUE(set.eof());
    EXPECT_TRUE(set.bof());
    EXPECT_FALSE(set.hasCurrent());
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_THROW(set.value("a"), RecordSetError);
    EXPECT_THROW(set.deleteCurrent(), RecordSetError);
}

} // namespace
