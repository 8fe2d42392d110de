// The condenser result set and its data access on fixture rows: the field table and unit ids,
// the row rules of addItem, the circuit records (resizing, noRedim, rounding, range errors), and
// the row per fan speed with the price factor.

#include "core/db/QueryText.h"
#include "core/db/SqlFunctions.h"
#include "core/model/NumberFormat.h"
#include "selection/ExpectedRowValues.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/alv/Cls_DAO_StandardAlv.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using F = CLS_AlvSet;

// Builds the expected cost text with the system's own separators, so 12.5 is 12.50 or 12,50
// depending on the machine and the tests hold on both.
QString cost(double v) {
    return frimo::formatNumber(v, "#######0.00", frimo::Separators::system());
}

// The F constants serve as column indexes, so the order of the fields in the set has to follow
// them. The test takes samples by index and by name, and then checks the unit id of all 40
// columns.
TEST(AlvSet, FieldsAndUnitIds) {
    CLS_AlvSet set;
    const RecordSet& r = set.Items();
    ASSERT_EQ(r.fieldCount(), 40);
    EXPECT_EQ(r.recordCount(), 0);
    EXPECT_EQ(set.circuitRecordCount(), 0);
    EXPECT_EQ(r.field(F::VerfDatenOutId).name, "VerfDatenOutId");
    EXPECT_EQ(r.field(F::Fgrp).name, "Fgrp");
    // Asks in lower case for a field whose constant is spelled Proko_LAGER; the lookup by name
    // must not depend on case.
    EXPECT_EQ(r.fieldIndex("proko_lager"), F::Proko_LAGER);
    EXPECT_FALSE(set.hasTrailingEmptyRecord());
    QVector<int16_t> ids;
    set.getFldsUnitId(ids);
    ASSERT_EQ(ids.size(), 40);
    // Lists only the columns whose values are converted between units; the rest must report -1. A
    // new field with a unit belongs in this map, and the two counts of 40 have to grow with it.
    const std::map<int, int16_t> converted = {{F::Leistung, 8}, {F::TempEff, 1},   {F::tohein, 1},
                                              {F::tohber, 1},   {F::temp_min, 1},  {F::temp_max, 1},
                                              {F::A, 4},        {F::LuftStrom, 6}, {F::Height, 2},
                                              {F::Depth, 2},    {F::Width, 2}};
    // Runs over all columns, not just those in the map, so that an id given by mistake to a plain
    // column shows as well.
    for (int i = 0; i < 40; ++i) {
        const auto it = converted.find(i);
        EXPECT_EQ(ids[i], it == converted.end() ? -1 : it->second) << r.field(i).name.toStdString();
    }
}

// The stock text is dropped when it starts with "nein" in any case, and kept as it is otherwise. A
// cost becomes a text with two decimals from a number or a numeric text, while an empty or null
// one stays null.
TEST(AlvSet, RowRulesOfAddItem) {
    const struct {
        const char* name;
        QVariant lager;
        QVariant proko;
        QVariant expectedLager;
        QVariant expectedProko;
    } cases[] = {
        {"stock text kept, cost with two decimals", "JA", 12.5, QString("JA"), cost(12.5)},
        {"'nein' in any case is no stock", "NEIN", "", QVariant(), QVariant()},
        {"'Nein, auf Anfrage' too", "Nein, auf Anfrage", QVariant(), QVariant(), QVariant()},
        {"another text stays", "2 Wochen", "7", QString("2 Wochen"), cost(7)},
    };
    for (const auto& c : cases) {
        CLS_AlvSet set;
        AlvItem it;
        it.typ = "CQV 4-02D";
        it.Leistung = 61.5;
        // A numeric text is accepted for a number field and read back as 12. The bad value further
        // down shows the other side of this rule.
        it.d_X = "12";
        // Stored as a whole number: 80.4 becomes 80.
        it.LWA = 80.4;
        it.lager = c.lager;
        it.sProko_LG1 = c.proko;
        it.Qkorr = 1.0;
        set.addItem(it);
        RecordSet& r = set.Items();
        ASSERT_EQ(r.recordCount(), 1) << c.name;
        // value() reads the current record, so the cursor has to be placed on the new row first.
        r.moveFirst();
        EXPECT_EQ(r.value(F::Lager), c.expectedLager) << c.name;
        EXPECT_EQ(r.value(F::Proko_LG1), c.expectedProko) << c.name;
        EXPECT_EQ(r.value(F::Lwa).toInt(), 80) << c.name;
        EXPECT_DOUBLE_EQ(r.value(F::X).toDouble(), 12) << c.name;
        // None of these was given in the item. They must stay null and not become 0, which would
        // look like a real value.
        for (int f : {F::LPA, F::TempEff, F::VerfDatenOutId, F::VlKorr, F::EEC})
            EXPECT_TRUE(r.value(f).isNull()) << c.name << " " << r.field(f).name.toStdString();
    }
    // A value that is no number reaches the caller and leaves no row.
    CLS_AlvSet set;
    AlvItem bad;
    bad.typ = "CQV";
    // The item also has a valid designation, so a row begun before the conversion failed would
    // still be counted below. The exception must leave the set as it was.
    bad.Leistung = "viel";
    EXPECT_THROW(set.addItem(bad), RecordSetError);
    EXPECT_EQ(set.Items().recordCount(), 0);
}

// Every field addItem writes, each from a value of its own: a field filled from its neighbour
// (the depth from the width, the highest fan temperature from the lowest) shows.
TEST(AlvSet, EveryFieldComesFromItsOwnValue) {
    const QString dec = frimo::Separators::system().dec;
    AlvItem it;
    it.typ = "CQV 4-03D";
    it.Leistung = 61.5;
    it.d_X = 12.0;
    it.LuftStrom = 21000.0;
    it.AnzMotor = 3.0;
    it.ArtBetrieb = "Dreieck";
    it.dreh = 910.0;
    // Given as a floating-point number but expected below as the integer 88.
    it.LWA = 88.0;
    it.preis = 9800.0;
    it.VlKorr = 0.8;
    it.Qkorr = 0.85;
    it.s_Zeich_Path = "cqv403.bmp";
    // The three dimensions follow each other in the item in the order height, depth, width, and
    // each has a number of its own, so a swap between them cannot go unseen.
    it.d_height = 1120.0;
    it.d_Depth = 1340.0;
    it.d_Width = 4470.0;
    it.s_BezId = "CQV";
    it.d_A = 310.0;
    it.RR = 4.0;
    it.RL = 52.0;
    // The two helper modes differ here on purpose: D belongs to the unit and S to the fan variant,
    // and they go to separate columns.
    it.ArtBetriebHlp = "D";
    it.ArtBetriebHlpVar = "S";
    it.lager = "ja";
    it.tMin = -25.0;
    it.tMax = 60.0;
    // The cost figures go in as numbers and come out as texts, 11.0 as 11 with two decimals in the
    // system's format. That is why their expected values are built from dec.
    it.sProko_LG1 = 11.0;
    it.sProko_LG2 = 22.0;
    it.sProko_LG3 = 33.0;
    it.sProko_LG5 = 55.0;
    it.sProKo_LAGER = 77.0;
    it.Rohrsystem = 122832.0;
    it.PV1 = 1850.0;
    it.PV2 = 1150.0;
    CLS_AlvSet set;
    set.addItem(it);
    expectRowValues(set, 0,
                    {
                        {F::Typ, "CQV 4-03D"},
                        {F::Leistung, 61.5},
                        {F::X, 12.0},
                        {F::LuftStrom, 21000.0},
                        {F::AnzMotor, 3.0},
                        {F::Betriebsart, "Dreieck"},
                        {F::Drehzahl, 910.0},
                        {F::Lwa, 88},
                        {F::Preis, 9800.0},
                        {F::VlKorr, 0.8},
                        {F::QKorr, 0.85},
                        {F::Zeich_Path, "cqv403.bmp"},
                        {F::Height, 1120.0},
                        {F::Depth, 1340.0},
                        {F::Width, 4470.0},
                        {F::Bez_Id, "CQV"},
                        {F::A, 310.0},
                        {F::RR, 4.0},
                        {F::RL, 52.0},
                        {F::BetriebsartHlp, "D"},
                        {F::BetriebsartHlpVar, "S"},
                        {F::Lager, "ja"},
                        {F::temp_min, -25.0},
                        {F::temp_max, 60.0},
                        {F::Proko_LG1, "11" + dec + "00"},
                        {F::Proko_LG2, "22" + dec + "00"},
                        {F::Proko_LG3, "33" + dec + "00"},
                        {F::Proko_LG5, "55" + dec + "00"},
                        {F::Proko_LAGER, "77" + dec + "00"},
                        {F::Rohrsystem, 122832.0},
                        {F::PV1, 1850.0},
                        {F::PV2, 1150.0},
                    });
}

// A row rated anew in another set keeps its circuit data: the key of the other set's store is
// followed for every record the store holds (its last too), and a key the store does not hold
// (the unused record 0, one past its end) leaves the row without circuit data instead of naming
// a record of this set.
TEST(AlvSet, ARowTakenFromAnotherSetTakesItsCircuitRecordAlong) {
    // Rows filled up to 3 give four records, since record 0 is counted but holds no unit. All
    // eight circuits of a record get the same value, so 21, 22 or 23 tells which record a row
    // ended up with.
    CLS_AlvSet rated;
    rated.setQceff(QVector<float>(8, 21.f), 1, false);
    rated.setQceff(QVector<float>(8, 22.f), 2, false);
    rated.setQceff(QVector<float>(8, 23.f), 3, false);
    ASSERT_EQ(rated.circuitRecordCount(), 4);
    AlvItem it;
    it.typ = "CQV 4-03D";
    // addItem leaves the circuit key null, so it is set by hand for the row just added. Rows 0 to
    // 3 get the keys 1, 3, 4 and 0: the first record, the last one, one past the end, and the
    // unused one.
    for (int key : {1, 3, 4, 0}) {
        rated.addItem(it);
        rated.Items().setRowValue(rated.Items().recordCount() - 1, F::VerfDatenOutId, key);
    }
    const struct {
        int fromRow;
        double qc; // 0: no circuit data
    } cases[] = {{0, 21.0}, {1, 23.0}, {2, 0.0}, {3, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromRow);
        CLS_AlvSet own;
        // The receiving set has a record 1 too, filled with 11. If a key were copied without its
        // data, row 0 with key 1 would silently point to this record and read 11 instead of 21.
        own.setQceff(QVector<float>(8, 11.f), 1, false);
        AlvItem mine = it;
        mine.typ = "CQH 3-05S";
        own.addItem(mine);
        own.Items().setRowValue(0, F::VerfDatenOutId, 1);
        // Overwrites row 0 of this set with the given row of the other one. The circuit record is
        // copied to a new place, and the key in the row is changed to point to it.
        ASSERT_TRUE(own.takeRow(0, rated, c.fromRow));
        EXPECT_EQ(own.Items().rowValue(0, F::Typ).toString(), "CQV 4-03D") << "every field, the first too";
        // The row number equals the count and is thus one past the last row. As the checks of the
        // key come after this call, they also show that a refused call leaves the row alone.
        EXPECT_FALSE(own.takeRow(0, rated, rated.Items().recordCount())) << "no such row";
        const QVariant key = own.Items().rowValue(0, F::VerfDatenOutId);
        if (c.qc == 0) {
            // Without a valid source record the key is cleared and no record is added: the store
            // keeps records 0 and 1. The old key 1 must not survive, as it belonged to the unit
            // that was replaced.
            EXPECT_TRUE(key.isNull());
            EXPECT_EQ(own.circuitRecordCount(), 2);
            continue;
        }
        // A record of its own beside the one the set had.
        ASSERT_EQ(key.toInt(), 2);
        EXPECT_DOUBLE_EQ(own.getQceffKreis(2, 8), c.qc);
        // The set's own record must still hold its old value after the copy.
        EXPECT_DOUBLE_EQ(own.getQceffKreis(1, 8), 11.0);
    }
    // A set without circuit data of its own starts its store at record 1, as a search does.
    CLS_AlvSet empty;
    empty.addItem(it);
    ASSERT_TRUE(empty.takeRow(0, rated, 1));
    // The source key was 3 and the new one is 1. The store was empty, so record 0 has to be
    // created along with it and left unused.
    EXPECT_EQ(empty.Items().rowValue(0, F::VerfDatenOutId).toInt(), 1);
    EXPECT_DOUBLE_EQ(empty.getQceffKreis(1, 8), 23.0);
}

TEST(AlvSet, CircuitRecords) {
    CLS_AlvSet set;
    // Only two of the eight circuits are given. The store grows to include the row itself, and the
    // records below it and the circuits left out read as 0.
    set.setStraenge({4, 5}, 5);
    EXPECT_EQ(set.circuitRecordCount(), 6) << "records 0 to 5";
    EXPECT_EQ(set.getStraengeKreis(3, 1), 0);
    EXPECT_EQ(set.getStraengeKreis(5, 2), 5);
    EXPECT_EQ(set.getTceffKreis(5, 1), 0);

    // Writing at a higher row extends the store: row 10 needs records 0 to 10, which makes eleven.
    set.setTceff(QVector<float>(8, 45.5f), 10, false);
    EXPECT_EQ(set.circuitRecordCount(), 11);
    // The last argument true writes into an existing record without touching the size. It is the
    // way to go back to an earlier row without losing those after it.
    set.setQceff(QVector<float>(8, 30.f), 7, true);
    EXPECT_EQ(set.circuitRecordCount(), 11) << "noRedim keeps the records above";
    EXPECT_DOUBLE_EQ(set.getQceffKreis(7, 8), 30.0);
    // Writing to row 7 with false cuts off records 8 to 10 and their data, so calls without
    // noRedim have to go through the rows in ascending order.
    set.setQceff(QVector<float>(8, 31.f), 7, false);
    EXPECT_EQ(set.circuitRecordCount(), 8) << "without it the store ends at row 7";
    // This setter has no noRedim argument. Writing row 4 ends the store there, and the capacities
    // just set in row 7 are gone with their record.
    set.setEing({2.5f, 3.5f, 1.49f}, 4);
    EXPECT_EQ(set.circuitRecordCount(), 5) << "the other setters always resize";
    EXPECT_EQ(set.getEingKreis(4, 1), 2) << "2.5 goes to the even 2";
    EXPECT_EQ(set.getEingKreis(4, 2), 4) << "3.5 goes to the even 4";
    EXPECT_EQ(set.getEingKreis(4, 3), 1);
    // Writes to the row that is already the last, so the size does not change and the other values
    // of record 4 stay.
    set.setAusgAnz({2, 3}, 4);
    QVector<float> counts;
    set.getAusgAnz(4, counts);
    // The getter replaces the caller's vector with all eight circuits, the ones never set being 0.
    EXPECT_EQ(counts, (QVector<float>{2, 3, 0, 0, 0, 0, 0, 0}));
    // Outlet and inlet counts of one record are apart.
    set.setEingAnz({5, 6}, 4);
    EXPECT_EQ(set.getEingAnzKreis(4, 2), 6);
    EXPECT_EQ(set.getAusgAnzKreis(4, 2), 3);

    // Circuits are numbered from 1 to 8, so 9 and 0 are both refused. The index is checked and no
    // neighbouring value is returned.
    EXPECT_THROW(set.getQceffKreis(4, 9), std::out_of_range);
    EXPECT_THROW(set.getQceffKreis(4, 0), std::out_of_range);
    EXPECT_THROW(set.getQceffKreis(5, 1), std::out_of_range) << "past the store";
    EXPECT_THROW(set.setStraenge(QVector<int16_t>(9, 1), 4), std::out_of_range) << "nine circuits";
    // Rows from 1: the temperature setter and getters ignore smaller numbers.
    QVector<float> untouched{1};
    // Row 0 returns without an error and leaves the caller's vector as it was. A caller that
    // reuses a vector would therefore still see its earlier contents.
    set.getTceff(0, untouched);
    EXPECT_EQ(untouched, QVector<float>{1});
    // Unlike the capacity setter below, this one returns before it resizes, so the five records
    // survive.
    set.setTceff({99}, 0, false);
    EXPECT_EQ(set.circuitRecordCount(), 5);
    // The capacity setter resizes at row 0 too (the store ends there), writing nothing.
    set.setQceff({99}, 0, false);
    EXPECT_EQ(set.circuitRecordCount(), 1);
    // The unit service reaches the store through the set.
    EXPECT_EQ(set.circuitData(), static_cast<UnitCircuitResultSet*>(&set));
}

// Each per-circuit value has its own place: written alone into a new set at row 3, it makes the
// store reach row 3 and comes back from its own getters, the other values staying 0.
TEST(AlvSet, EachCircuitValueComesBackFromItsOwnPlace) {
    using Set = std::function<void(CLS_AlvSet&)>;
    // A setter per case, named by the value it writes. The name later decides which of the getters
    // should see something.
    const struct {
        const char* what;
        Set set;
    } cases[] = {
        {"Straenge",
         [](CLS_AlvSet& s) {
             s.setStraenge({1, 2}, 3);
         }},
        {"Ausg",
         [](CLS_AlvSet& s) {
             s.setAusg({1, 2}, 3);
         }},
        {"AusgAnz",
         [](CLS_AlvSet& s) {
             s.setAusgAnz({1, 2}, 3);
         }},
        {"Eing",
         [](CLS_AlvSet& s) {
             s.setEing({1, 2}, 3);
         }},
        {"EingAnz",
         [](CLS_AlvSet& s) {
             s.setEingAnz({1, 2}, 3);
         }},
        {"CollAnz",
         [](CLS_AlvSet& s) {
             s.setCollAnz({1, 2}, 3);
         }},
        {"Tceff",
         [](CLS_AlvSet& s) {
             s.setTceff({1, 2}, 3, false);
         }},
        {"Qceff",
         [](CLS_AlvSet& s) {
             s.setQceff({1, 2}, 3, false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLS_AlvSet set;
        // A new set has no records at all, so the setter has to create records 0 to 3 before it
        // can write.
        ASSERT_NO_THROW(c.set(set));
        EXPECT_EQ(set.circuitRecordCount(), 4);
        // Expects 1 and 2 from the getter that belongs to the setter of this case, and 0 and 0
        // from the others. Two setters sharing one place would give a wrong 1 where 0 is due, and
        // a getter reading a neighbour's place would fail in two cases.
        const auto expect = [&](const char* name, double first, double second) {
            const double want = QString(c.what) == name ? 1 : 0;
            EXPECT_EQ(first, want) << name;
            EXPECT_EQ(second, 2 * want) << name;
        };
        expect("Straenge", set.getStraengeKreis(3, 1), set.getStraengeKreis(3, 2));
        expect("Ausg", set.getAusgKreis(3, 1), set.getAusgKreis(3, 2));
        expect("AusgAnz", set.getAusgAnzKreis(3, 1), set.getAusgAnzKreis(3, 2));
        expect("Eing", set.getEingKreis(3, 1), set.getEingKreis(3, 2));
        expect("EingAnz", set.getEingAnzKreis(3, 1), set.getEingAnzKreis(3, 2));
        expect("CollAnz", set.getCollAnzKreis(3, 1), set.getCollAnzKreis(3, 2));
        expect("Tceff", set.getTceffKreis(3, 1), set.getTceffKreis(3, 2));
        expect("Qceff", set.getQceffKreis(3, 1), set.getQceffKreis(3, 2));
        // The whole-array getters read the same places.
        QVector<int16_t> strings;
        // The strings are read into whole numbers, unlike the other arrays, so they need a vector
        // of their own.
        set.getStraenge(3, strings);
        expect("Straenge", strings.value(0), strings.value(1));
        // The same vector serves six getters in a row. Each has to overwrite it: contents left
        // over from the getter before would not match what is expected for the next name.
        QVector<float> values;
        set.getAusg(3, values);
        expect("Ausg", values.value(0), values.value(1));
        set.getAusgAnz(3, values);
        expect("AusgAnz", values.value(0), values.value(1));
        set.getEing(3, values);
        expect("Eing", values.value(0), values.value(1));
        set.getEingAnz(3, values);
        expect("EingAnz", values.value(0), values.value(1));
        set.getTceff(3, values);
        expect("Tceff", values.value(0), values.value(1));
        set.getQceff(3, values);
        expect("Qceff", values.value(0), values.value(1));
    }
}

// ---------------------------------------------------------------------------------------------

class AlvRunner : public ::testing::Test {
protected:
    // Each test gets an empty in-memory database that lives as long as its connection. The
    // project's own SQL functions are registered per connection, so this has to happen after the
    // connection is open.
    void SetUp() override {
        db = QSqlDatabase::addDatabase("QSQLITE", "alv_runner");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        frimo::registerSqlFunctions(db);
    }
    void TearDown() override {
        db.close();
        // The member has to let go of the connection before removeDatabase, since Qt warns about a
        // connection that is still in use and leaves its handles unusable. The name is then free
        // again for the next test.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("alv_runner");
    }

    /// One unit with every column of a plain-fan query (`variant`: of a fan-variant query);
    /// `change` overrides columns by name.
    static QString row(const std::map<std::string, std::string>& change, bool variant = false) {
        // The values are SQL literals, so texts carry their own quotes and NULL is written as a
        // word. The map sorts by name, which gives the columns of every row the same order; UNION
        // ALL in run() matches them by position, not by name.
        std::map<std::string, std::string> cols = {{"bez", "'CQV 4-02D'"},
                                                   {"bez_id", "'CQV'"},
                                                   {"artnr", "'6110210'"},
                                                   {"vl", "24000"},
                                                   {"leistung", "58.5"},
                                                   {"g_Lwa", "82.4"},
                                                   {"betriebsarthlp", "'Dreieck'"},
                                                   {"lager", "'JA'"},
                                                   {"anz_vent", "4"},
                                                   {"x", "12"},
                                                   {"pakete", "1"},
                                                   {"rohrsystem", "132832"},
                                                   {"rr", "3"},
                                                   {"rl", "28"},
                                                   {"li", "3600"},
                                                   {"a", "320.5"},
                                                   {"la", "2.1"},
                                                   {"mass_h", "1150"},
                                                   {"mass_b", "4000"},
                                                   {"mass_t", "1100"},
                                                   {"mat_rohr", "'Cu'"},
                                                   {"zeich_schema", "'cqv.bmp'"},
                                                   {"temp_min", "-30"},
                                                   {"temp_max", "55"},
                                                   {"anz_dreh", "'1'"},
                                                   {"TYPS_P_DREH1", "780"},
                                                   {"TYPS_P_DREH2", "520"},
                                                   {"Summe", "1000"},
                                                   {"Proko_LG1", "600"},
                                                   {"Proko_LG2", "NULL"},
                                                   {"Proko_LG3", "300"},
                                                   {"Proko_LG5", "NULL"},
                                                   {"Proko_LAGER", "NULL"}};
        // A variant row has one operating mode text, sound power and pair of factors per speed.
        // The unit's own g_Lwa of 82.4 stays in the row, so a reader that takes it instead of 84
        // or 77 is noticed.
        if (variant) {
            cols["anz_dreh"] = "2";
            cols["betriebsart_text1"] = "'Dreieck'";
            cols["betriebsart_text2"] = "'Stern'";
            cols["BetriebsartHlpVar"] = "'Dreieck'";
            cols["lwa"] = "84.0";
            cols["lwa2"] = "77.0";
            cols["fakt_vl_dreh1"] = "1";
            cols["fakt_vl_dreh2"] = "0.75";
            cols["fakt_qO_dreh1"] = "1";
            cols["fakt_qO_dreh2"] = "0.8";
        } else {
            cols["betriebsart_text"] = "'Dreieck'";
        }
        // Overrides come last so that they win over the defaults and the variant's columns. A name
        // not in the map would add a column, and the row would no longer fit others in a UNION
        // ALL.
        for (const auto& [k, v] : change)
            cols[k] = v;
        QString sql;
        for (const auto& [k, v] : cols)
            sql += QString::fromStdString(v + " as " + k + ", ");
        // Removes the comma and space after the last column.
        sql.chop(2);
        return sql;
    }

    // Sends the rows through the real data access as one statement without tables. The whole text
    // goes into s_Select, and the FROM and WHERE parts of the request stay empty.
    std::shared_ptr<CLS_AlvSet> run(const QStringList& rows, bool variant = false,
                                    const QVariant& factor = 1.0) {
        SearchRequest r;
        QString sql;
        for (const QString& one : rows)
            sql += (sql.isEmpty() ? "SELECT " : " UNION ALL SELECT ") + one;
        // A condition that is never true gives a result with all the column names but no row,
        // which is what a search without a match returns.
        if (rows.isEmpty()) sql = "SELECT " + row({}, variant) + " WHERE 1=0";
        r.s_Select = QueryText(sql);
        r.v_Where_muss = factor;
        // The first flag announces a fan variant and has to agree with the columns in the rows, as
        // the two kinds of query return different ones.
        r.va_QKorr = QVariantList{variant, false, false, false, false};
        return Cls_DAO_StandardAlv(db).getStandadData(r);
    }

    QSqlDatabase db;
};

TEST_F(AlvRunner, PlainFanGivesARowPerUnitWithItsOwnSound) {
    // The first unit is complete, the second has no price and no stock, and the third shows that a
    // null in one row does not end the reading.
    auto set = run({row({}), row({{"bez", "'CQV 4-03D'"}, {"Summe", "NULL"}, {"lager", "'NEIN'"}}),
                    row({{"bez", "'CQV 6-03D'"}})},
                   false, 0.75);
    RecordSet& r = set->Items();
    // i_NRecFirst counts the records of the query. For the plain fan that equals the number of
    // rows in the set.
    EXPECT_EQ(set->i_NRecFirst, 3);
    ASSERT_EQ(r.recordCount(), 3) << "no trailing record";
    r.moveFirst();
    EXPECT_EQ(r.value(F::Typ).toString(), "CQV 4-02D");
    EXPECT_DOUBLE_EQ(r.value(F::Preis).toDouble(), 750) << "1000 × 0.75";
    // A plain fan runs at one speed, so the capacity factor is 1, while the air-volume factor
    // stays null because the query has no column for it.
    EXPECT_DOUBLE_EQ(r.value(F::QKorr).toDouble(), 1.0);
    EXPECT_TRUE(r.value(F::VlKorr).isNull());
    // Taken from g_Lwa, the unit's own sound power, and rounded from 82.4.
    EXPECT_EQ(r.value(F::Lwa).toInt(), 82);
    EXPECT_EQ(r.value(F::Betriebsart).toString(), "Dreieck");
    EXPECT_EQ(r.value(F::BetriebsartHlpVar).toString(), "");
    EXPECT_EQ(r.value(F::Lager).toString(), "JA");
    EXPECT_DOUBLE_EQ(r.value(F::Leistung).toDouble(), 58.5);
    EXPECT_DOUBLE_EQ(r.value(F::Rohrsystem).toDouble(), 132832);
    EXPECT_DOUBLE_EQ(r.value(F::PV2).toDouble(), 520);
    EXPECT_EQ(r.value(F::Proko_LG1).toString(), cost(600));
    EXPECT_TRUE(r.value(F::Proko_LG2).isNull()) << "a Null cost gives no cost value";
    r.moveNext();
    EXPECT_TRUE(r.value(F::Preis).isNull()) << "a Null sum gives no price";
    EXPECT_TRUE(r.value(F::Lager).isNull());
}

TEST_F(AlvRunner, AFanVariantGivesARowPerSpeedInOrder) {
    // Both units report two speeds, so two records become four rows. The rows of one unit stay
    // together, with speed 1 first.
    auto set = run({row({}, true), row({{"bez", "'CQV 4-03D'"}}, true)}, true);
    RecordSet& r = set->Items();
    // Still the number of records read, 2, and not the four rows made from them.
    EXPECT_EQ(set->i_NRecFirst, 2);
    ASSERT_EQ(r.recordCount(), 4);
    const struct {
        const char* typ;
        const char* mode;
        int lwa;
        double vl, q;
    } rows[] = {{"CQV 4-02D", "Dreieck", 84, 1, 1},
                {"CQV 4-02D", "Stern", 77, 0.75, 0.8},
                {"CQV 4-03D", "Dreieck", 84, 1, 1},
                {"CQV 4-03D", "Stern", 77, 0.75, 0.8}};
    r.moveFirst();
    for (const auto& e : rows) {
        EXPECT_EQ(r.value(F::Typ).toString(), e.typ);
        EXPECT_EQ(r.value(F::Betriebsart).toString(), e.mode);
        // Speed 1 takes lwa and speed 2 takes lwa2, so the two rows of a unit differ in sound
        // although they come from the same record.
        EXPECT_EQ(r.value(F::Lwa).toInt(), e.lwa);
        EXPECT_DOUBLE_EQ(r.value(F::VlKorr).toDouble(), e.vl);
        EXPECT_DOUBLE_EQ(r.value(F::QKorr).toDouble(), e.q);
        EXPECT_EQ(r.value(F::BetriebsartHlpVar).toString(), "Dreieck") << "speed 1's mode on both rows";
        // The price belongs to the unit, so both speeds show the full 1000; adding up the rows
        // would count it twice.
        EXPECT_DOUBLE_EQ(r.value(F::Preis).toDouble(), 1000);
        r.moveNext();
    }
    // One speed: one row with speed 1's values.
    auto single = run({row({{"anz_dreh", "1"}}, true)}, true);
    ASSERT_EQ(single->Items().recordCount(), 1);
}

TEST_F(AlvRunner, EmptyResultAndFaults) {
    // An empty result still gives one row, so the row count cannot tell whether something was
    // found; i_NRecFirst = 0 can.
    auto set = run({});
    EXPECT_EQ(set->i_NRecFirst, 0);
    RecordSet& r = set->Items();
    ASSERT_EQ(r.recordCount(), 1) << "one placeholder row";
    r.moveFirst();
    EXPECT_TRUE(r.value(F::Typ).isNull());
    EXPECT_TRUE(r.value(F::Preis).isNull());
    // The placeholder shows costs of 0 as text, whereas a null cost of a real unit stays null. The
    // price is null in the placeholder.
    for (int f : {F::Proko_LG1, F::Proko_LG2, F::Proko_LG3, F::Proko_LG5, F::Proko_LAGER})
        EXPECT_EQ(r.value(f).toString(), cost(0));

    // The price factor as the settings give it, a text in the user's number format.
    const QString factor = "0" + frimo::Separators::system().dec + "75";
    // The factor may also come as a text, 0.75 or 0,75 depending on the system, and has to give
    // the same 750 as the number did.
    auto text = run({row({})}, false, factor);
    text->Items().moveFirst();
    EXPECT_DOUBLE_EQ(text->Items().value(F::Preis).toDouble(), 750);

    // There are columns for two speeds only, so a third is refused. The message names the unit,
    // which lets the faulty record be found in the data.
    try {
        run({row({{"anz_dreh", "3"}}, true)}, true);
        FAIL() << "three speeds passed";
    } catch (const SqlError& e) {
        EXPECT_TRUE(QString(e.what()).contains("CQV 4-02D"));
    }
    // The error raised by addItem for a value that is no number passes through the data access
    // unchanged, so callers have to expect RecordSetError next to SqlError.
    EXPECT_THROW(run({row({{"g_Lwa", "'laut'"}})}), RecordSetError);
    // A missing factor is an error. Counting it as 1 or 0 would produce prices that look valid.
    EXPECT_THROW(run({row({})}, false, QVariant()), SqlError) << "no price factor";
}

TEST_F(AlvRunner, RefrigerantListWithHotGasOffsets) {
    // The query object belongs to this test's scope and is gone before TearDown removes the
    // connection.
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE VELGO_KAELTEMITTEL (ID INTEGER, BEZ TEXT, BEZ2 TEXT, min_konz REAL, "
                       "max_konz REAL, TOH REAL, ALV INTEGER)"));
    // The rows go in unsorted, and R744 has ALV 0, so the result shows both the order and the
    // filter. R22 has no TOH value.
    ASSERT_TRUE(q.exec("INSERT INTO VELGO_KAELTEMITTEL VALUES (4041,'R404A',NULL,NULL,NULL,25,1), "
                       "(717,'R717','Ammoniak',NULL,NULL,60,1), (744,'R744',NULL,NULL,NULL,NULL,0), "
                       "(22,'R22',NULL,NULL,NULL,NULL,1)"));
    MediumList list;
    ASSERT_TRUE(Cls_DAO_StandardAlv(db).GetALVKaeltemittel(list));
    // Sorted by id as a number and without 744. The three lists run in parallel: the same index
    // gives the id, the name and the offset of one refrigerant, so all of them need the same order
    // and length.
    EXPECT_EQ(list.i_KaeltM, (QVector<int16_t>{22, 717, 4041}));
    EXPECT_EQ(list.s_KaeltM, (QStringList{"R22", "R717", "R404A"}));
    // The null offset of R22 becomes 0 and keeps its place; leaving it out would shift the offsets
    // of 717 and 4041.
    EXPECT_EQ(list.d_TOH, (QVector<double>{0, 60, 25}));
}

} // namespace
