// The pump-circulation search on the demo catalogue: every query case runs, the ammonia duty
// finds the stainless units and the real pump-circulation library rates them, the pump-variant
// articles follow the families the circuit change keys on, and the refrigerant list.

#include "RatingTestSupport.h"
#include "rating/Cls_Calculator.h"
#include "selection/DemoCatalogue.h"
#include "selection/plk/Cls_DAO_StandardPlk.h"
#include "selection/plk/PlkQuery.h"
#include "selection/plk/PlkQueryCases.h"

#include "rating/velgodx/VelgoDX.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using D = Cls_Definitions;
using dxfilters::codes;

// One demo database serves the whole suite: it is opened once before the first test and closed
// after the last, and the helpers find it by the connection name. The tests only read from it; a
// test that wrote rows would change what the tests after it find.
class PlkCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { democatalogue::open("plk_catalogue"); }
    static void TearDownTestSuite() { democatalogue::close("plk_catalogue"); }
    static QSqlDatabase db() { return QSqlDatabase::database("plk_catalogue"); }

    static Cls_UserDataFilter duty() { return plkcases::ammoniaDuty(); }

    // Runs the real path: PlkQuery turns the filter into a request and the data access executes
    // it. The input only points at the caller's filter, so it must not outlive this call. EXPECT
    // stands here because gtest's ASSERT macros need a function returning void; a refused filter
    // is reported, yet its request still goes on to the database.
    static std::shared_ptr<CLS_PlkSet> search(const Cls_UserDataFilter& f, int16_t auswahl = D::I_SAuswahl) {
        LineQueryInput in;
        in.filter = &f;
        in.WertDestID = 10;
        in.PreisFaktorAll = 1.0;
        in.i_AuswahlId = auswahl;
        const LineQueryResult r = PlkQuery::GetSelect(in);
        EXPECT_TRUE(r.ok());
        return Cls_DAO_StandardPlk(db()).getStandadData(r.request);
    }

    // Collects the distinct values of one field, walking a clone instead of the set's own records.
    // Rows with a blank Typ are skipped, otherwise the open row at the end would add an empty
    // string and break the set comparisons.
    static QSet<QString> column(const CLS_PlkSet& set, int field) {
        QSet<QString> out;
        RecordSet rows = set.Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            if (!rows.isBlank("Typ")) out.insert(rows.value(field).toString());
        return out;
    }
};

TEST_F(PlkCatalogue, EveryQueryCaseRunsAndTheGoldenOneFindsUnits) {
    // i_NRecFirst counts what the query found. The record count would not do, since even an empty
    // result holds a placeholder and the open row.
    EXPECT_GT(search(plkcases::ammonia())->i_NRecFirst, 0);
    for (const plkcases::ClauseCase& c : plkcases::clauseCases()) {
        Cls_UserDataFilter f = plkcases::ammonia();
        c.setup(f);
        // A case may find nothing here; it only has to run, because a faulty statement shows up as
        // an exception.
        EXPECT_NO_THROW(search(f, c.auswahl)) << c.name;
    }
    // Cases whose options the demo units offer find rows.
    const struct {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
    } finding[] = {
        {"R404A", [](Cls_UserDataFilter& f) { f.Kaeltemittel = 4041; }},
        {"hot gas", [](Cls_UserDataFilter& f) { f.Abtauung = 610; }},
        {"corrosion protection of the pump variant", [](Cls_UserDataFilter& f) { f.Korrosion = 61; }},
        {"area limit 12.5",
         [](Cls_UserDataFilter& f) {
             // The limits go by position: two empty entries hold their places so that 12.5 lands
             // at index 2, the area.
             f.GeraeteDaten = QVariantList{QVariant(), QVariant(), 12.5};
         }},
    };
    for (const auto& c : finding) {
        Cls_UserDataFilter f = plkcases::ammonia();
        c.setup(f);
        EXPECT_GT(search(f, D::I_PAuswahl)->i_NRecFirst, 0) << c.name;
    }
}

TEST_F(PlkCatalogue, TheAmmoniaDutyIsFoundAndRatedByTheLibrary) {
    const struct {
        int16_t refrigerant;
        QSet<QString> series;
    } cases[] = {{717, {"QXIN", "WJIN"}}, {4041, {"QXIN", "QXIG", "WJIN", "WJIG"}}};
    // The series are compared as whole sets, so an extra series fails as well as a missing one:
    // QXIG and WJIG must appear for 4041 and stay out for 717.
    for (const auto& c : cases) {
        Cls_UserDataFilter f = duty();
        f.Kaeltemittel = c.refrigerant;
        auto set = search(f);
        ASSERT_GT(set->i_NRecFirst, 0) << c.refrigerant;
        EXPECT_EQ(column(*set, CLS_PlkSet::Bez_Id), c.series) << c.refrigerant;
        // Leaves out the open row, and is read before the rating works on the same set, so that
        // the message below can name the number searched.
        const int found = set->Items().recordCount() - 1;

        auto context = std::make_unique<TestRatingContext>();
        // The rating must see the same duty as the search, and the filter has to be set before the
        // context is moved into the engine.
        context->filter = f;
        Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&DXQRK));
        engine.GetDataDllplk(*set, D::I_CalcQo);

        RecordSet& items = set->Items();
        items.setSort("preis asc");
        int rated = 0;
        double lastPrice = -1;
        for (items.moveFirst(); !items.eof(); items.moveNext()) {
            if (items.isBlank("Typ")) continue;
            ++rated;
            const double qo = items.value(CLS_PlkSet::Qo).toDouble();
            // The duty allows 30 % either way: 20 kW gives 14 to 26 kW, with 1e-3 for rounding.
            // These factors repeat the limits set in ammoniaDuty and must change with them.
            EXPECT_GE(qo, 20 * 0.7 - 1e-3) << items.value("Typ").toString().toStdString();
            EXPECT_LE(qo, 20 * 1.3 + 1e-3) << items.value("Typ").toString().toStdString();
            const double price = items.value(CLS_PlkSet::Preis).toDouble();
            // Checks the sort, equal prices allowed; the start value -1 lets a first price of 0
            // pass.
            EXPECT_GE(price, lastPrice);
            lastPrice = price;
        }
        // Without this check the loop would also pass on a set in which no unit was left.
        EXPECT_GT(rated, 0) << "no unit of " << found << " fits 20 kW with " << c.refrigerant;
    }
}

TEST_F(PlkCatalogue, PumpVariantsOfTheFamiliesTheCircuitChangeKeysOn) {
    const struct {
        const char* series;
        const char* prefix;
        bool ownSizes;
    } cases[] = {{"QXIN", "307", true}, {"WJIN", "313", true}, {"JXN", "317", false}, {"JX", "317", false}};
    for (const auto& c : cases) {
        QSqlQuery q(db());
        // A comparison counts as 1 or 0, so each sum is the number of rows for which it holds.
        // Over no rows the sums are Null and read as 0, which is why the count must be above 0
        // first.
        q.prepare("SELECT count(*), sum(substr(p.artnr_var, 1, 3) = ?), sum(p.ANSCHLUSS_EIN IS NULL) "
                  "FROM velgo_lk_geraet g, velgo_lk_var_pumpe p "
                  "WHERE p.artnr_grundgeraet = g.artnr AND g.bez_id = ?");
        // The values are bound by position: the prefix stands in the select list, ahead of the
        // series in the WHERE clause.
        q.addBindValue(c.prefix);
        q.addBindValue(c.series);
        ASSERT_TRUE(q.exec() && q.next());
        EXPECT_GT(q.value(0).toInt(), 0) << c.series;
        EXPECT_EQ(q.value(1).toInt(), q.value(0).toInt()) << c.series;
        // All or nothing: a family with its own sizes has no Null connection, the others have
        // nothing but Null.
        EXPECT_EQ(q.value(2).toInt(), c.ownSizes ? 0 : q.value(0).toInt()) << c.series;
    }
    // Every pump variant has a price row, and a variant without sizes finds its circuit count's.
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec("SELECT count(*) FROM velgo_lk_var_pumpe s LEFT JOIN velgo_preise p ON p.artnr = s.artnr_var "
               "WHERE p.artnr IS NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    // The left join leaves ANS_EIN Null both when no row exists for the circuit count and when
    // that row has no size, so either gap is counted.
    ASSERT_TRUE(
        q.exec("SELECT count(*) FROM velgo_lk_var_pumpe p LEFT JOIN velgo_lk_ans_pumpe a ON a.X = p.x "
               "WHERE p.ANSCHLUSS_EIN IS NULL AND a.ANS_EIN IS NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);

    Cls_UserDataFilter f = duty();
    // The plain duty asks for QXI and WJ only; JX is added because the 317 articles belong to its
    // families.
    f.VerdamferartPerlane = codes({"QXI", "WJ", "JX"});
    f.Lamellenart = codes({"B", "K", "L"});
    QSet<QString> prefixes;
    // The search result is released before the first pass; the loop is safe from that because
    // column returns a set of its own.
    for (const QString& var : column(*search(f), CLS_PlkSet::SK_Var))
        prefixes.insert(var.left(3));
    EXPECT_TRUE(prefixes.contains("307"));
    EXPECT_TRUE(prefixes.contains("313"));
    EXPECT_TRUE(prefixes.contains("317"));
}

TEST_F(PlkCatalogue, RefrigerantList) {
    MediumList list;
    ASSERT_TRUE(Cls_DAO_StandardPlk(db()).GetPlkKaeltemittel(list));
    EXPECT_TRUE(list.i_KaeltM.contains(717));
    EXPECT_TRUE(list.i_KaeltM.contains(4041));
    EXPECT_TRUE(std::is_sorted(list.i_KaeltM.begin(), list.i_KaeltM.end()));
    // Names and numbers belong together by index, so both lists must have the same length.
    EXPECT_EQ(list.s_KaeltM.size(), list.i_KaeltM.size());
    EXPECT_TRUE(list.s_KaeltM2.isEmpty()) << "the pump list reads no second name";
    EXPECT_FALSE(list.i_KaeltM.contains(10010)) << "brines are not pump-circulation media";
}

} // namespace
