// A catalogue query split into parts: the parts' rows, one part after the other, are the rows of
// the whole query in its order; a query whose order or rows the parts could not keep is not
// split; and each part's plan reads the tables as the whole query's plan does.

#include "PartsCatalogue.h"

#include "core/db/QueryParts.h"

#include <QSqlError>

namespace {

using QueryParts = PartsCatalogue;

// The text is read as Latin-1, so SQL given here should stay plain ASCII. The number of values has
// to match the number of placeholders, since QueryText throws SqlError when they differ.
QueryText statement(const char* text, const QVariantList& values = {}) {
    return QueryText(QString::fromLatin1(text), values);
}

TEST_F(QueryParts, PartsGiveTheRowsOfTheWholeQueryInItsOrder) {
    struct Case {
        const char* name;
        const char* sql;
        QVariantList values;
    };
    // The OR case depends on brackets: AND binds tighter than OR, so a key range added as "a OR b
    // AND k >= ?" would limit b alone, and rows matching a would come back in more than one part.
    // The IN case gives its keys unsorted and asks for no order, so the order to keep is the one
    // in which the whole query happens to walk.
    const Case cases[] = {
        {"ordered by the walked key, several rows per unit",
         "SELECT g.bez, p.euro, v.v FROM geraet g, preis p, variante v WHERE g.artnr = p.artnr AND "
         "v.artnr_grund = g.artnr AND p.euro > ? ORDER BY g.bez",
         {101}},
        {"keys looked up in an IN list, no order asked",
         "SELECT g.bez, g.grp, p.euro FROM geraet g, preis p WHERE g.grp IN (?, ?, ?) AND g.artnr = p.artnr",
         {QStringLiteral("cA"), QStringLiteral("AB"), QStringLiteral("b")}},
        {"a condition with OR keeps its meaning",
         "SELECT g.bez FROM geraet g WHERE length(g.artnr) = 3 OR substr(g.artnr, 2, 1) = '5' ORDER BY g.bez",
         {}},
        {"a function of the program in the condition",
         "SELECT g.bez FROM geraet g WHERE UCASE(g.grp) <> ? ORDER BY g.bez",
         {QStringLiteral("B")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QueryText whole = statement(c.sql, c.values);
        // At most 4 parts are asked for, and the first table has to hold at least 100 rows to be
        // split.
        const frimo::QuerySplit split = frimo::splitQuery(whole, db(), 4, 100);
        // Without two parts or more the comparison below would prove nothing about how the ranges
        // meet.
        ASSERT_GE(split.parts.size(), 2u);
        QStringList joined;
        for (const QueryText& part : split.parts) {
            // The part's plan is taken from the database anew and held against the whole query's
            // plan. The flag from the split says whether the later steps may stand in another
            // order.
            EXPECT_TRUE(frimo::samePartPlan(split.plan, frimo::queryPlan(part, db()), split.singleRowSteps))
                << part.text().toStdString();
            // The rows are joined in part order and not sorted, so overlapping ranges show up as a
            // doubled row, a gap as a missing row, and swapped parts as a wrong order.
            joined += rowsOf(part);
        }
        const QStringList expected = rowsOf(whole);
        // Two empty lists would compare equal, so the query must really find rows.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(joined, expected);
    }
}

TEST_F(QueryParts, QueriesWhoseOrderOrRowsThePartsCouldNotKeepRunWhole) {
    struct Case {
        const char* name;
        const char* sql;
        // The cases with 100 are to be refused for their form. The last one asks for one row more
        // than the table has and is refused for its size alone; its statement is one that other
        // tests here see split.
        int minRows;
    };
    // Why these cannot be joined from parts: a group lying across two key ranges would come out
    // twice, LIMIT 10 in each of 4 parts could give 40 rows, sorting each part by price does not
    // sort the joined list, and UNION could no longer drop duplicates found in different parts. A
    // NULL key compares true with no bound, so its row would fall into no range at all.
    const Case cases[] = {
        {"a descending order", "SELECT g.bez FROM geraet g WHERE g.grp <> 'x' ORDER BY g.bez DESC", 100},
        {"a grouped result", "SELECT g.grp, count(*) FROM geraet g WHERE g.bez <> 'x' GROUP BY g.grp", 100},
        {"a limited result", "SELECT g.bez FROM geraet g WHERE g.grp <> 'x' ORDER BY g.bez LIMIT 10", 100},
        {"an order the plan sorts",
         "SELECT g.bez, p.euro FROM geraet g, preis p WHERE g.artnr = p.artnr ORDER BY p.euro", 100},
        {"no condition", "SELECT g.bez FROM geraet g ORDER BY g.bez", 100},
        {"two selects", "SELECT bez FROM geraet WHERE grp = 'B' UNION SELECT bez FROM geraet WHERE grp = 'C'",
         100},
        {"a key that may be NULL", "SELECT g.bez FROM geraet g WHERE g.note = 'n'", 100},
        {"a table too small", "SELECT g.bez FROM geraet g WHERE g.grp <> 'x' ORDER BY g.bez", kUnits + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal is an empty list of parts, neither an exception nor a list holding the whole
        // query once.
        EXPECT_TRUE(frimo::splitQuery(statement(c.sql), db(), 4, c.minRows).parts.empty());
    }
}

TEST_F(QueryParts, OnlyAReadOnlyCatalogueFileIsSplit) {
    // A ":memory:" database belongs to the one connection that opened it; a second connection of
    // that name would see an empty database of its own.
    QSqlDatabase memory =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("parts_memory"));
    memory.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(memory.open());
    QSqlQuery(memory).exec(QStringLiteral("CREATE TABLE t (k TEXT NOT NULL PRIMARY KEY)"));
    const QueryText query = statement("SELECT k FROM t WHERE k <> 'x' ORDER BY k");
    // The minimum of 0 rows keeps the size limit from being what turns down this empty table.
    EXPECT_TRUE(frimo::splitQuery(query, memory, 4, 0).parts.empty());
    memory.close();
    // The handle has to let go of the connection before removeDatabase(); Qt warns about a
    // connection still in use when a copy of it is alive.
    memory = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("parts_memory"));
    // The catalogue itself splits the same query.
    const QueryText units = statement("SELECT g.bez FROM geraet g WHERE g.grp <> 'x' ORDER BY g.bez");
    EXPECT_GE(frimo::splitQuery(units, db(), 4, 100).parts.size(), 2u);
}

TEST_F(QueryParts, OnePartPerSoManyRowsOfTheFirstTableAtLeastTwo) {
    // The same statement is split three times, so the number of parts depends on the limits passed
    // alone: most parts, fewest rows, rows per part.
    const QueryText units = statement("SELECT g.bez FROM geraet g WHERE g.grp <> 'x' ORDER BY g.bez");
    // The division drops the remainder. This expectation holds only while kUnits / 1000 lies
    // between the lower limit of 2 and the 64 asked for, so mind it when kUnits changes.
    EXPECT_EQ(frimo::splitQuery(units, db(), 64, 100, 1000).parts.size(), std::size_t(kUnits / 1000));
    // One part per twice the table's rows comes to 0 by whole division and is raised to 2.
    EXPECT_EQ(frimo::splitQuery(units, db(), 64, 100, kUnits * 2).parts.size(), 2u);
    // One part per 10 rows would give far more than 3, and the number asked for caps it.
    EXPECT_EQ(frimo::splitQuery(units, db(), 3, 100, 10).parts.size(), 3u) << "no more than asked for";
}

TEST(QueryPartPlan, APartMustWalkTheSameIndexAndKeepTheOtherSteps) {
    // A plan is a list of step texts, the walked table first. samePartPlan() compares such lists
    // alone, so this test opens no database.
    const QStringList whole = {QStringLiteral("SEARCH g USING INDEX ix_g (grp=?)"),
                               QStringLiteral("SEARCH p USING INDEX pk_p (artnr=?)"),
                               QStringLiteral("SEARCH v USING INDEX ix_v (artnr_grund=?)")};
    struct Case {
        const char* name;
        QStringList part;
        // True when each later step finds at most one row; then the order of those steps cannot
        // change the order of the result.
        bool singleRowSteps;
        bool same;
    };
    // In the first step the table and the index count, not the bounds in brackets: "(grp=?)" may
    // become "(grp>? AND grp<?)". The temporary sort takes the place of the third step, so that
    // plan still has three entries and comparing lengths would not find it. Both of the last cases
    // pass true, which shows that freedom in the order allows no added or replaced step.
    const Case cases[] = {
        {"a range of the same index",
         {"SEARCH g USING INDEX ix_g (grp>? AND grp<?)", whole[1], whole[2]},
         false,
         true},
        {"another index of the first table",
         {"SEARCH g USING INDEX ix_h (grp>?)", whole[1], whole[2]},
         false,
         false},
        {"the first table read without its index", {"SCAN g", whole[1], whole[2]}, false, false},
        {"other steps in another order", {whole[0], whole[2], whole[1]}, false, false},
        {"single-row steps in another order", {whole[0], whole[2], whole[1]}, true, true},
        {"a step more", {whole[0], whole[1], whole[2], "SEARCH q USING INDEX pk_q (id=?)"}, true, false},
        {"a temporary sort", {whole[0], whole[1], "USE TEMP B-TREE FOR ORDER BY"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frimo::samePartPlan(whole, c.part, c.singleRowSteps), c.same);
    }
}

// Only steps that each find at most one row may be taken in another order by a part: a look-up
// of every column of a unique index, or of the row id. A unique index looked up by fewer of its
// columns, or an index that is not unique, finds several rows.
TEST(QueryPartSteps, OnlyLookUpsOfAWholeUniqueKeyFindOneRow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The database has to be a file: it is filled through a writable connection and then opened
    // again read-only, as only such a database is split.
    const QString file = dir.filePath(QStringLiteral("steps.db"));
    {
        QSqlDatabase make =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("steps_make"));
        make.setDatabaseName(file);
        ASSERT_TRUE(make.open());
        QSqlQuery q(make);
        // The key k of g is NOT NULL and indexed by ix_g, because a query walking a key that may
        // be NULL is not split. The other tables differ just in how their look-up column is
        // indexed.
        for (const char* sql :
             {"CREATE TABLE g (k TEXT NOT NULL, a INTEGER NOT NULL, b INTEGER NOT NULL)",
              "CREATE INDEX ix_g ON g (k)", "CREATE TABLE one (a INTEGER NOT NULL, v TEXT)",
              "CREATE UNIQUE INDEX ux_one ON one (a)",
              "CREATE TABLE two (a INTEGER NOT NULL, b INTEGER NOT NULL, v TEXT)",
              "CREATE UNIQUE INDEX ux_two ON two (a, b)", "CREATE TABLE rid (id INTEGER PRIMARY KEY, v TEXT)",
              "CREATE TABLE many (a INTEGER NOT NULL, v TEXT)", "CREATE INDEX ix_many ON many (a)"})
            ASSERT_TRUE(q.exec(QLatin1String(sql))) << sql << q.lastError().text().toStdString();
        // 40 units over 7 × 3 keys: each key pair of the unique index of two comes once.
        for (int i = 0; i < 40; ++i) {
            // The two-digit number makes text order equal to number order, 'k00' to 'k39'. Unit 10
            // becomes 'k10', 3, 1.
            const QString unit =
                QStringLiteral("'k%1', %2, %3").arg(i, 2, 10, QLatin1Char('0')).arg(i % 7).arg(i % 3);
            // Unit 31 gives the pair 3, 1 again, as unit 10 did, and OR IGNORE drops it. That
            // leaves 21 rows in two and 7 each in one and rid, while many takes all 40 and so
            // holds several rows per value.
            const QString pair = QStringLiteral("%1, %2").arg(i % 7).arg(i % 3);
            for (const QString& sql :
                 {QStringLiteral("INSERT INTO g VALUES (%1)").arg(unit),
                  QStringLiteral("INSERT OR IGNORE INTO two VALUES (%1, 'v')").arg(pair),
                  QStringLiteral("INSERT OR IGNORE INTO one VALUES (%1, 'v')").arg(i % 7),
                  QStringLiteral("INSERT OR IGNORE INTO rid VALUES (%1, 'v')").arg(i % 7),
                  QStringLiteral("INSERT INTO many VALUES (%1, 'v')").arg(i % 7)})
                ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << q.lastError().text().toStdString();
        }
        make.close();
    }
    // Comes after the block, where the query and the handle on this connection have been
    // destroyed.
    QSqlDatabase::removeDatabase(QStringLiteral("steps_make"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("steps_read"));
    db.setDatabaseName(file);
    // Connect options take effect when the connection is opened, so they are set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    ASSERT_TRUE(db.open());
    const struct {
        const char* name;
        const char* sql;
        const char* step; // the plan's second step, as SQLite words it
        bool singleRow;
    } cases[] = {
        {"every column of a unique index",
         "SELECT g.k, x.v FROM g, one x WHERE g.k > ? AND x.a = g.a ORDER BY g.k",
         "SEARCH x USING INDEX ux_one (a=?)", true},
        {"both columns of a unique index of two",
         "SELECT g.k, x.v FROM g, two x WHERE g.k > ? AND x.a = g.a AND x.b = g.b ORDER BY g.k",
         "SEARCH x USING INDEX ux_two (a=? AND b=?)", true},
        {"the row id", "SELECT g.k, x.v FROM g, rid x WHERE g.k > ? AND x.id = g.a ORDER BY g.k",
         "SEARCH x USING INTEGER PRIMARY KEY (rowid=?)", true},
        {"the first column of a unique index of two",
         "SELECT g.k, x.v FROM g, two x WHERE g.k > ? AND x.a = g.a ORDER BY g.k",
         "SEARCH x USING INDEX ux_two (a=?)", false},
        {"an index that is not unique",
         "SELECT g.k, x.v FROM g, many x WHERE g.k > ? AND x.a = g.a ORDER BY g.k",
         "SEARCH x USING INDEX ix_many (a=?)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bound value "k" sorts before "k00", so all 40 units pass the condition. The minimum
        // is 0 because 40 rows would fall short of the 100 used elsewhere.
        const frimo::QuerySplit split = frimo::splitQuery(statement(c.sql, {QStringLiteral("k")}), db, 4, 0);
        ASSERT_GE(split.parts.size(), 2u);
        ASSERT_EQ(split.plan.size(), 2) << split.plan.join(" | ").toStdString();
        // The step is checked before the flag: should SQLite choose another index or word its plan
        // differently, the test stops here instead of judging the flag on a look-up the case does
        // not mean.
        ASSERT_EQ(split.plan[1].trimmed(), QLatin1String(c.step));
        EXPECT_EQ(split.singleRowSteps, c.singleRow);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("steps_read"));
}

TEST(QueryText, RewrittenStatementKeepsItsValuesInOrder) {
    // Values belong to the placeholders by position: 1 to b, 2 to the lower and 3 to the upper
    // bound of a.
    const QueryText q(QStringLiteral("SELECT a FROM t WHERE (b = ?) AND a >= ? AND a < ?"), {1, 2, 3});
    EXPECT_EQ(q.values(), (QVariantList{1, 2, 3}));
    // One placeholder with two values is refused when the object is built, before any database is
    // involved.
    EXPECT_THROW(QueryText(QStringLiteral("SELECT a FROM t WHERE b = ?"), {1, 2}), SqlError);
}

} // namespace
