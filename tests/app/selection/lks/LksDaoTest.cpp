// The brine data access on fixture rows: fan speeds, prices of the unit and its circuit variant,
// cost sums, optional corrections, the placeholder of an empty result, the catalogue errors that
// name their unit, and the brine list.

#include "core/db/QueryText.h"
#include "core/db/SqlFunctions.h"
#include "core/model/NumberFormat.h"
#include "selection/CircuitRunnerFixture.h"
#include "selection/lks/Cls_DAO_StandardLks.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>

namespace {

using F = CLS_LKSSet;

// Feeds hand-made unit rows to the brine data access and checks the record set that comes back.
// The base fixture supplies the connection and the builders: unitRow() starts from a default unit
// and replaces the named columns with SQL literals, and request() wraps the rows together with a
// price factor. run() then reads them as a search would. LksBrines adds the table for the brine
// list, while the GetSumme test needs no database because the function is static.
class LksRunner : public CircuitRunnerFixture {
protected:
    // The base gets the circuit column and its default literal, so a row without changes carries
    // the variant 2010110-SV08.
    LksRunner() : CircuitRunnerFixture("lks_runner", "artnr_var", "'2010110-SV08'") {}

    std::shared_ptr<CLS_LKSSet> run(const SearchRequest& r) {
        return Cls_DAO_StandardLks(db).getStandadData(r);
    }
};

TEST_F(LksRunner, FanSpeedsGiveOneRowEachAndTheRowsDifferOnlyInTheSpeedFields) {
    // The default row has one fan speed. The counts 2, 0 and 1 thus give 2 + 0 + 1 = 3 rows, and
    // the open row makes 4.
    auto set = run(request({unitRow({{"anz_dreh", "2"}}), unitRow({{"bez", "'QX 4-07B'"}, {"anz_dreh", "0"}}),
                            unitRow({{"bez", "'QX 5-07B'"}})}));
    RecordSet& items = set->Items();
    EXPECT_EQ(set->i_NRecFirst, 3);
    // Two speeds of the first unit, none of the unit without speeds, one of the third, the open row.
    ASSERT_EQ(items.recordCount(), 4);
    items.moveFirst();
    EXPECT_EQ(items.value(F::Drehzahl).toDouble(), 1350);
    EXPECT_EQ(items.value(F::Lwa).toInt(), 80);
    EXPECT_DOUBLE_EQ(items.value(F::VlKorr).toDouble(), 1.0);
    QVector<QVariant> speed1;
    // The values are copied out because value() reads the current row, and the cursor moves on
    // before the comparison.
    for (int f = 0; f < F::kFieldCount; ++f)
        speed1.append(items.value(f));
    items.moveNext();
    EXPECT_EQ(items.value(F::Typ).toString(), "QX 3-05A");
    EXPECT_EQ(items.value(F::Drehzahl).toDouble(), 900);
    EXPECT_EQ(items.value(F::Lwa).toInt(), 73);
    EXPECT_DOUBLE_EQ(items.value(F::VlKorr).toDouble(), 0.7);
    EXPECT_DOUBLE_EQ(items.value(F::BlasKorr).toDouble(), 0.75);
    // Going over the full field count means a field added later is compared as well. One that
    // depends on the speed must join the exceptions in the next line.
    for (int f = 0; f < F::kFieldCount; ++f) {
        if (f == F::Drehzahl || f == F::Lwa || f == F::VlKorr || f == F::BlasKorr) continue;
        EXPECT_EQ(items.value(f), speed1[f]) << set->schema()[f].name;
    }
    items.moveNext();
    EXPECT_EQ(items.value(F::Typ).toString(), "QX 5-07B");
    items.moveNext();
    EXPECT_TRUE(items.value(F::Typ).isNull()); // the row opened by the last append
}

TEST_F(LksRunner, RowValuesFromTheirColumns) {
    auto set = run(request({unitRow({})}, 1.5));
    RecordSet& items = set->Items();
    items.moveFirst();
    // Cost sums are stored as text with the system's decimal sign, so the expected texts are built
    // with it instead of a fixed point.
    const QString dec = frimo::Separators::system().dec;
    EXPECT_EQ(items.value(F::X).toDouble(), 8);
    EXPECT_EQ(items.value(F::Flaeche).toDouble(), 25.5);
    EXPECT_EQ(items.value(F::Wurf).toInt(), 12); // 12.5 to the even neighbour
    EXPECT_EQ(items.value(F::Rohrsys).toString(), "102225");
    EXPECT_EQ(items.value(F::TMat).toInt(), 1);
    EXPECT_EQ(items.value(F::SK_Var).toString(), "2010110-SV08");
    EXPECT_EQ(items.value(F::anz_dreh).toInt(), 1);
    // A variant of its own: (Summe + its price) times the price factor.
    EXPECT_DOUBLE_EQ(items.value(F::Preis).toDouble(), 1650.0);
    // Costs: the unit's plus the variant's of the same group; none of both is empty.
    EXPECT_EQ(items.value(F::Proko_LG1).toString(), "610" + dec + "00");
    EXPECT_TRUE(items.value(F::Proko_LG2).isNull());
    EXPECT_EQ(items.value(F::Proko_LG3).toString(), "300" + dec + "00");
    EXPECT_EQ(items.value(F::Proko_LG5).toString(), "5" + dec + "00");
    EXPECT_TRUE(items.value(F::Proko_LAGER).isNull());
    EXPECT_TRUE(items.value(F::hat_VAR_Proko).toBool());
    EXPECT_TRUE(items.value(F::hat_VAR_Proko1).toBool());
    EXPECT_FALSE(items.value(F::hat_VAR_Proko2).toBool());
    EXPECT_TRUE(items.value(F::hat_VAR_Proko5).toBool());
    // Without the optional correction columns every correction is 1.
    EXPECT_EQ(items.value(F::LAH_AEND_VL).toDouble(), 1.0);
    EXPECT_EQ(items.value(F::VenTaxil_Aend_Wurf).toDouble(), 1.0);
}

TEST_F(LksRunner, CorrectionColumnsAreFoundInAnyLetterCase) {
    auto set = run(request(
        {unitRow({{"luftfilter_aend_vl", "0.9"}, {"lah_aend_vl", "0.95"}, {"fakt_vl_dreh1", "0.8"}})}));
    RecordSet& items = set->Items();
    items.moveFirst();
    EXPECT_DOUBLE_EQ(items.value(F::LUFTFILTER_AEND_VL).toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(items.value(F::LAH_AEND_VL).toDouble(), 0.95);
    // The factors multiply: 0.8 * 0.95 * 0.9 = 0.684. The speed factor alone would give 0.8.
    EXPECT_DOUBLE_EQ(items.value(F::VlKorr).toDouble(), 0.8 * 0.95 * 0.9);

    // Without the speed factors the set keeps its defaults.
    auto plain = run(request({unitRow({{"fakt_vl_dreh1", "0.8"}})}, 1.0, false));
    plain->Items().moveFirst();
    EXPECT_DOUBLE_EQ(plain->Items().value(F::VlKorr).toDouble(), 1.0);
    EXPECT_TRUE(plain->Items().value(F::BlasKorr).isNull());
}

TEST_F(LksRunner, AnEmptyResultGivesThePlaceholderAndTheOpenRow) {
    auto set = run(request({}));
    RecordSet& items = set->Items();
    // An empty result still holds two records, so i_NRecFirst and not the record count tells
    // whether something was found.
    EXPECT_EQ(set->i_NRecFirst, 0);
    ASSERT_EQ(items.recordCount(), 2);
    items.moveFirst();
    EXPECT_EQ(items.value(F::Typ).toString(), "");
    EXPECT_EQ(items.value(F::VlKorr).toDouble(), 1.0);
    EXPECT_EQ(items.value(F::VenTaxil_Aend_Wurf).toDouble(), 1.0);
    // The placeholder carries formatted zero costs, whereas its price stays null. A real row with
    // neither cost amount has a null cost instead.
    EXPECT_EQ(items.value(F::Proko_LG1).toString(),
              frimo::formatNumber(0, "#######0.00", frimo::Separators::system()));
    EXPECT_TRUE(items.value(F::Preis).isNull());
    items.moveNext();
    EXPECT_TRUE(items.value(F::Typ).isNull());
}

TEST_F(LksRunner, CatalogueFaultsNameTheUnit) {
    const struct {
        const char* name;
        std::map<std::string, std::string> change;
        const char* message;
    } cases[] = {
        {"no fan speeds",
         {{"anz_dreh", "NULL"}},
         "The unit QX 9-09X of the catalogue has no number of fan speeds."},
        {"three fan speeds",
         {{"anz_dreh", "3"}},
         "The unit QX 9-09X of the catalogue has more than two fan speeds."},
        {"variant without article",
         {{"artnr_var", "NULL"}},
         "The unit QX 9-09X of the catalogue has a brine circuit variant without article number."},
    };
    for (const auto& c : cases) {
        // The cases are const, so the map is copied before the designation is added.
        auto change = c.change;
        change["bez"] = "'QX 9-09X'";
        try {
            // A sound unit comes first, so the message has to name the row at fault and not simply
            // the first one.
            run(request({unitRow({}), unitRow(change)}));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test through the framework.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const SqlError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
    // A variant cost price that is no number is no silent 0.
    EXPECT_THROW(run(request({unitRow({{"Var_Proko_LG3", "'auf Anfrage'"}})})), RecordSetError);
    // A required column the query lacks is named; a missing price factor refuses the search.
    EXPECT_THROW(run(request({unitRow({{"mat_rohr", "<absent>"}})})), SqlError);
    SearchRequest noFactor = request({unitRow({})});
    // This field carries the price factor, whatever its name suggests; a null value stands for a
    // missing factor.
    noFactor.v_Where_muss = QVariant();
    EXPECT_THROW(run(noFactor), SqlError);
}

// The variant's amount is added only if its article number is present and differs from the unit's,
// ignoring case: A1-SV08 against A1 gives 1000 + 100 = 1100, a1 against A1 stays 1000. The proko
// flag matters when both amounts are null, where a price becomes 0 but a cost an empty string.
TEST(LksGetSumme, PriceAndCostSums) {
    const QVariant null;
    const struct {
        const char* name;
        QVariant summe, artnrVar, artnr, brutto;
        bool proko;
        QVariant expected;
    } cases[] = {
        {"equal articles: the unit alone", 1000.0, "A1", "A1", 100.0, false, 1000.0},
        {"differing articles: unit plus variant", 1000.0, "A1-SV08", "A1", 100.0, false, 1100.0},
        {"articles equal but for case", 1000.0, "a1", "A1", 100.0, false, 1000.0},
        {"null variant price counts 0", 1000.0, "A1-SV08", "A1", null, false, 1000.0},
        {"null variant article: the unit alone", 1000.0, null, "A1", 100.0, false, 1000.0},
        {"price with both amounts null is 0", null, "A1-SV08", "A1", null, false, 0.0},
        {"cost with both amounts null is empty", null, "A1-SV08", "A1", null, true, QString()},
        {"cost with only the variant amount", null, "A1-SV08", "A1", 40.0, true, 40.0},
        {"cost of the unit itself", 30.0, "A1", "A1", 40.0, true, 30.0},
    };
    for (const auto& c : cases) {
        const QVariant got = Cls_DAO_StandardLks::GetSumme(c.summe, c.artnrVar, c.artnr, c.brutto, c.proko);
        // A null variant also turns into an empty text, so the type is checked to tell a real
        // empty string from null.
        if (c.expected.typeId() == QMetaType::QString) {
            EXPECT_EQ(got.typeId(), QMetaType::QString) << c.name;
        }
        // Comparing as text lets a whole number match whether it comes back as an integer or as a
        // double.
        EXPECT_EQ(got.toString(), c.expected.toString()) << c.name;
    }
}

TEST_F(LksRunner, PricesOfVariantsAndTheLowerCaseV) {
    // With the factor 2 the unit's own article gives 1000 * 2 = 2000, the variant with the
    // lower-case sv gives (1000 + 100) * 2 = 2200, and the one with a null price counts 0 and
    // gives 2000 again.
    auto set = run(request({unitRow({{"artnr_var", "'2010110'"}}), unitRow({{"artnr_var", "'2010110-sv06'"}}),
                            unitRow({{"artnr_var", "'2010110-S04'"}, {"brutto_euro", "NULL"}})},
                           2.0));
    RecordSet& items = set->Items();
    items.moveFirst();
    EXPECT_DOUBLE_EQ(items.value(F::Preis).toDouble(), 2000.0);
    EXPECT_FALSE(items.value(F::hat_VAR_Proko).toBool());
    items.moveNext();
    EXPECT_DOUBLE_EQ(items.value(F::Preis).toDouble(), 2200.0);
    EXPECT_TRUE(items.value(F::hat_VAR_Proko).toBool());
    items.moveNext();
    EXPECT_DOUBLE_EQ(items.value(F::Preis).toDouble(), 2000.0);
    // The article differs from the unit's here, yet the flag stays false, so a differing article
    // alone does not set it.
    EXPECT_FALSE(items.value(F::hat_VAR_Proko).toBool());
}

class LksBrines : public LksRunner {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so it has to be called explicitly, and first,
        // before the table is created on the fixture's connection.
        LksRunner::SetUp();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE VELGO_KAELTEMITTEL (ID INTEGER, BEZ TEXT, BEZ2 TEXT, min_konz REAL, "
                           "max_konz REAL, SRK INTEGER, SLK INTEGER)"));
    }
    // Takes one or more bracketed rows as they stand in SQL. A failed insert ends only this
    // helper; the calling test is marked as failed but runs on.
    void insert(const char* values) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString("INSERT INTO VELGO_KAELTEMITTEL VALUES ") + values));
    }
};

TEST_F(LksBrines, TheListInIdOrderWithItsLimits) {
    // The rows go in out of id order to show the sorting. 10003 has SRK 0 and must be missing from
    // the list although its SLK is 1.
    insert("(10002, 'Glykol', NULL, NULL, NULL, 1, 1), (10001, 'Wasser', 'Water', 0, 0, 1, 1), "
           "(10003, 'Sole', 'Brine', 10.5, 55.5, 0, 1)");
    LksBrineList list;
    ASSERT_TRUE(Cls_DAO_StandardLks(db).GetLKSKaeltemittel(list));
    EXPECT_EQ(list.i_KaeltM, (QVector<int16_t>{10001, 10002}));
    EXPECT_EQ(list.s_KaeltM, (QStringList{"Wasser", "Glykol"}));
    EXPECT_EQ(list.s_KaeltM2, (QStringList{"Water", ""}));
    // A limit of 0 stays 0 and a NULL limit becomes -1, so callers can tell a real zero from no
    // limit given.
    EXPECT_EQ(list.i_KonzMin, (QVector<int16_t>{0, -1}));
    EXPECT_EQ(list.i_KonzMax, (QVector<int16_t>{0, -1}));
}

TEST_F(LksBrines, NoFlaggedBrineLeavesTheListAsItWas) {
    insert("(10001, 'Wasser', NULL, 0, 0, 0, 1)");
    LksBrineList list;
    // An old entry is put in beforehand, because an empty list could not show whether the call had
    // cleared it. When no brine qualifies, the result is false and the caller keeps its former
    // entries.
    list.s_KaeltM = QStringList{"alt"};
    EXPECT_FALSE(Cls_DAO_StandardLks(db).GetLKSKaeltemittel(list));
    EXPECT_EQ(list.s_KaeltM, QStringList{"alt"});
}

} // namespace
