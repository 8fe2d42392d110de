// The pump-circulation data access on fixture rows: a row per fan speed with that speed's
// columns, the price of the unit with its pump variant, corrections that are missing or Null,
// the placeholder of an empty result, the faults that name their unit, and the refrigerant list.

#include "core/model/NumberFormat.h"
#include "selection/CircuitRunnerFixture.h"
#include "selection/plk/Cls_DAO_StandardPlk.h"

#include <QSqlQuery>

namespace {

using F = CLS_PlkSet;

// Feeds hand-made rows to the data access. A row that does not override varpumpe_artnr_var carries
// the article given here, which the first test reads back as SK_Var.
class PlkRunner : public CircuitRunnerFixture {
protected:
    PlkRunner() : CircuitRunnerFixture("plk_runner", "varpumpe_artnr_var", "'3072612-A04'") {}

    // Takes a finished request and so bypasses PlkQuery: a failure here lies in reading the rows,
    // not in building the statement. A row with a catalogue fault comes out as an SqlError.
    std::shared_ptr<CLS_PlkSet> run(const SearchRequest& r) {
        return Cls_DAO_StandardPlk(db).getStandadData(r);
    }
};

TEST_F(PlkRunner, TwoFanSpeedsGiveTwoRowsWithTheSecondSpeedsColumns) {
    auto set = run(request({unitRow({{"anz_dreh", "2"}}), unitRow({{"bez", "'QXI-N 3-01K'"}})}));
    RecordSet& items = set->Items();
    // Records and rows differ: the query returns 2 records, the first becomes two rows for its two
    // speeds, the second one row, and the open row makes 4.
    EXPECT_EQ(set->i_NRecFirst, 2);
    ASSERT_EQ(items.recordCount(), 4);
    const struct {
        double drehzahl;
        int lwa;
        double vl, blas;
    } rows[] = {{1350, 80, 1.0, 1.0}, {900, 73, 0.7, 0.75}, {1350, 80, 1.0, 1.0}};
    items.moveFirst();
    for (const auto& row : rows) {
        EXPECT_EQ(items.value(F::Drehzahl).toDouble(), row.drehzahl);
        EXPECT_EQ(items.value(F::Lwa).toInt(), row.lwa);
        EXPECT_DOUBLE_EQ(items.value(F::VlKorr).toDouble(), row.vl);
        EXPECT_DOUBLE_EQ(items.value(F::BlasKorr).toDouble(), row.blas);
        // The pump variant belongs to the unit, so both speed rows repeat it.
        EXPECT_EQ(items.value(F::SK_Var).toString(), "3072612-A04");
        items.moveNext();
    }
    // The last moveNext of the loop has left the cursor on the fourth row. Its Typ is Null,
    // whereas the placeholder of an empty result has an empty text.
    EXPECT_TRUE(items.value(F::Typ).isNull()) << "the open row ends the set";
}

TEST_F(PlkRunner, MoreRecordsThanSixteenBitsHoldAreAllKept) {
    // A catalogue a hundred times the demo finds more than 32767 records for a wide search.
    SearchRequest r = request({});
    // The recursive query counts i from 1 to 32800 and selects the same fixture row for each,
    // which spares inserting them. A 16-bit counter would wrap: 32800 - 65536 = -32736.
    r.s_Select = QueryText(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                          "WHERE i < 32800) SELECT ") +
                           unitRow({}) + QStringLiteral(" FROM n"));
    auto set = run(r);
    EXPECT_EQ(set->i_NRecFirst, 32800);
    // The fixture unit has one fan speed, so here each record gives exactly one row.
    EXPECT_EQ(set->Items().recordCount(), 32800 + 1) << "every record and the open row";
}

// The factor 2.0 applies to the unit and the variant alike: (1000 + 100) * 2 = 2200, and 1000 * 2
// = 2000 when the variant adds nothing.
TEST_F(PlkRunner, PriceOfTheUnitWithItsPumpVariant) {
    const struct {
        const char* name;
        const char* variant;
        const char* brutto;
        double price;
        bool hasV;
    } cases[] = {
        {"the unit's own article adds nothing", "'2010110'", "100", 2000, false},
        {"another article adds its price", "'3072612-A04'", "100", 2200, false},
        {"a variant without price adds 0", "'3072612-A04'", "NULL", 2000, false},
        {"a V in any letter case marks a variant cost", "'3072612-pv04'", "100", 2200, true},
    };
    for (const auto& c : cases) {
        auto set =
            run(request({unitRow({{"varpumpe_artnr_var", c.variant}, {"brutto_euro", c.brutto}})}, 2.0));
        set->Items().moveFirst();
        EXPECT_DOUBLE_EQ(set->Items().value(F::Preis).toDouble(), c.price) << c.name;
        EXPECT_EQ(set->Items().value(F::hat_VAR_Proko).toBool(), c.hasV) << c.name;
    }
}

TEST_F(PlkRunner, CorrectionsMissingOrNullCountOne) {
    // Without the accessory columns every correction is 1; a Null one is 1 as well.
    auto set = run(request({unitRow({})}));
    RecordSet& items = set->Items();
    items.moveFirst();
    // Checked by field and named from the schema, so a failure tells which correction was not 1.
    for (int f : {F::VUSKEN_AEND_VL, F::LUFTFILTER_AEND_VL, F::LAH_AEND_VL, F::VenTaxil_Aend_Wurf})
        EXPECT_EQ(items.value(f).toDouble(), 1.0) << set->schema()[f].name;
    set = run(request({unitRow({{"VUSKEN_AEND_VL", "NULL"},
                                {"lah_aend_vl", "0.9"},
                                {"luftfilter_aend_vl", "NULL"},
                                {"ventaxil_aend_wurf", "NULL"}})}));
    RecordSet& chosen = set->Items();
    chosen.moveFirst();
    EXPECT_EQ(chosen.value(F::VUSKEN_AEND_VL).toDouble(), 1.0);
    EXPECT_EQ(chosen.value(F::LUFTFILTER_AEND_VL).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(chosen.value(F::LAH_AEND_VL).toDouble(), 0.9);
    // The first speed's own value is 1.0, so the 0.9 of lah_aend_vl alone shows in VlKorr. A Null
    // correction taken as 0 would wipe out the air flow.
    EXPECT_DOUBLE_EQ(chosen.value(F::VlKorr).toDouble(), 0.9);
    EXPECT_EQ(chosen.value(F::VenTaxil_Aend_Wurf).toDouble(), 1.0);
}

// Two rows come back although nothing was found, so code that must recognise an empty result has
// to ask i_NRecFirst and not the record count.
TEST_F(PlkRunner, AnEmptyResultGivesThePlaceholderAndTheOpenRow) {
    auto set = run(request({}));
    RecordSet& items = set->Items();
    EXPECT_EQ(set->i_NRecFirst, 0);
    ASSERT_EQ(items.recordCount(), 2);
    items.moveFirst();
    EXPECT_EQ(items.value(F::Typ).toString(), "");
    EXPECT_EQ(items.value(F::LAH_AEND_VL).toDouble(), 1.0);
    // The field holds formatted text, and its decimal separator follows the system. A fixed "0.00"
    // would fail on a machine that writes a comma.
    EXPECT_EQ(items.value(F::Proko_LG5).toString(),
              frimo::formatNumber(0, "#######0.00", frimo::Separators::system()));
    EXPECT_FALSE(items.value(F::hat_VAR_Proko3).toBool());
    items.moveNext();
    EXPECT_TRUE(items.value(F::Typ).isNull());
}

TEST_F(PlkRunner, CatalogueFaultsNameTheUnit) {
    const struct {
        const char* name;
        // The values are written into the statement as SQL text, so strings bring their own quotes
        // while NULL and numbers stand bare.
        std::map<std::string, std::string> change;
        const char* message;
    } cases[] = {
        // The speed columns exist for two speeds: a third is no silent omission.
        {"three fan speeds",
         {{"anz_dreh", "3"}},
         "The unit QXI-N 9-09X of the catalogue has more than two fan speeds."},
        {"no fan speeds",
         {{"anz_dreh", "NULL"}},
         "The unit QXI-N 9-09X of the catalogue has no number of fan speeds."},
        {"pump variant without article",
         {{"varpumpe_artnr_var", "NULL"}},
         "The unit QXI-N 9-09X of the catalogue has a pump variant without article number."},
    };
    for (const auto& c : cases) {
        auto change = c.change;
        change["bez"] = "'QXI-N 9-09X'";
        try {
            // A good unit comes first, so the message must name the faulty one and not simply the
            // first record. One bad record fails the whole search.
            run(request({unitRow({}), unitRow(change)}));
            // Reached only when run returns normally; the reported failure is no exception and
            // does not end in the catch below.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const SqlError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
    // The brine query's article column is not the pump query's.
    EXPECT_THROW(run(request({unitRow({{"varpumpe_artnr_var", "<absent>"}, {"artnr_var", "'X'"}})})),
                 SqlError);
}

// The variant's price counts only when the articles differ, and a Null amount counts 0. With proko
// set, two Null amounts give an empty text instead of 0. In the last case the articles are equal,
// so the 40 is not added and the Null unit amount gives 0.
TEST(PlkGetSumme, TheRuleOfTheCircuitVariantLines) {
    const QVariant null;
    const struct {
        const char* name;
        QVariant summe, artnrVar, artnr, brutto;
        bool proko;
        QVariant expected;
    } cases[] = {
        {"equal articles: the unit alone", 1000.0, "A1", "A1", 100.0, false, 1000.0},
        {"another pump variant adds its price", 1000.0, "P1-A04", "A1", 100.0, false, 1100.0},
        {"a Null variant price adds 0", 1000.0, "P1-A04", "A1", null, false, 1000.0},
        {"cost with both amounts Null is empty", null, "P1-A04", "A1", null, true, QString()},
        {"cost with the unit amount Null, articles differ", null, "P1-A04", "A1", 40.0, true, 40.0},
        {"cost with the variant amount Null, articles equal", 30.0, "A1", "A1", null, true, 30.0},
        {"cost with the unit amount Null, articles equal", null, "A1", "A1", 40.0, true, 0.0},
    };
    for (const auto& c : cases) {
        const QVariant got = Cls_DAO_StandardPlk::GetSumme(c.summe, c.artnrVar, c.artnr, c.brutto, c.proko);
        // Comparing as text lets one table hold numbers and the empty result: 1000.0 reads "1000"
        // on both sides, and an empty text differs from "0".
        EXPECT_EQ(got.toString(), c.expected.toString()) << c.name;
    }
}

class PlkMedia : public PlkRunner {
protected:
    void SetUp() override {
        // The base set-up goes first, since the table is created on the database it provides. If
        // creating it fails, gtest skips the test body.
        PlkRunner::SetUp();
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec("CREATE TABLE VELGO_KAELTEMITTEL (ID INTEGER, BEZ TEXT, min_konz REAL, max_konz REAL, "
                   "PLK INTEGER, DX INTEGER)"));
    }
    // Takes one or more bracketed rows in the column order of the table: ID, BEZ, min_konz,
    // max_konz, PLK, DX. A failed insert ends this helper only, not the test that called it.
    void insert(const char* values) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString("INSERT INTO VELGO_KAELTEMITTEL VALUES ") + values));
    }
};

TEST_F(PlkMedia, FlaggedMediaInIdOrderWithTheirLimits) {
    // The rows go in out of order to prove the sorting by ID. R134a has the PLK flag 0 and must
    // stay out although its DX flag is set.
    insert("(5, 'R404A', 0, 0, 1, 1), (2, 'R717', NULL, 100, 1, 0), (9, 'R507', 0, 0, 1, 1), "
           "(3, 'R134a', 0, 0, 0, 1)");
    MediumList list;
    ASSERT_TRUE(Cls_DAO_StandardPlk(db).GetPlkKaeltemittel(list));
    EXPECT_EQ(list.i_KaeltM, (QVector<int16_t>{2, 5, 9}));
    EXPECT_EQ(list.s_KaeltM, (QStringList{"R717", "R404A", "R507"}));
    // A missing limit becomes -1, which keeps it apart from a real limit of 0; R717 shows this at
    // index 0.
    EXPECT_EQ(list.i_KonzMin, (QVector<int16_t>{-1, 0, 0}));
    EXPECT_EQ(list.i_KonzMax, (QVector<int16_t>{100, 0, 0}));
}

// The call reports false and must not clear the list first: the entry put in beforehand has to
// survive.
TEST_F(PlkMedia, NoFlaggedMediumLeavesTheListAsItWas) {
    insert("(5, 'R404A', 0, 0, 0, 1)");
    MediumList list;
    list.s_KaeltM = QStringList{"alt"};
    EXPECT_FALSE(Cls_DAO_StandardPlk(db).GetPlkKaeltemittel(list));
    EXPECT_EQ(list.s_KaeltM, QStringList{"alt"});
}

} // namespace
