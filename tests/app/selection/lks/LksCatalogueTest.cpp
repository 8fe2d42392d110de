// The brine search on the demo catalogue: the query finds the units of the chosen series, the
// real brine rating library rates them, and the price sort leaves them in price order; the
// brine list and the circuit-variant articles the brine documents key on.

#include "RatingTestSupport.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/Cls_Calculator.h"
#include "selection/DemoCatalogue.h"
#include "selection/lkr/DxFilters.h"
#include "selection/lks/Cls_DAO_StandardLks.h"
#include "selection/lks/LksQuery.h"

#include "rating/velgodx/VelgoDX.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;
using dxfilters::codes;

// Runs one brine duty through the whole chain on the demo catalogue. duty() builds the filter,
// search() turns it into a request and reads the matching rows, and a test then rates, sorts or
// inspects the set. The tests share one named database connection that is opened once for the
// suite, so they must only read from it. The result set ends with an open row whose Typ is blank,
// which is why the loops and counts leave such rows out.
class LksCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { democatalogue::open("lks_catalogue"); }
    static void TearDownTestSuite() { democatalogue::close("lks_catalogue"); }
    static QSqlDatabase db() { return QSqlDatabase::database("lks_catalogue"); }

    /// Glycol 34 %, brine -8 to -4 °C, air 2 °C, 4 kW, the series QX and QZ.
    static Cls_UserDataFilter duty() {
        Cls_UserDataFilter f = dxfilters::standard(codes({"QX"}), codes({"QZ"}), codes({"A", "B", "K", "L"}));
        f.sole = 10010;
        f.Konz = 34;
        f.TSoleEintritt = -8;
        f.TSoleAustritt = -4;
        f.Lufteintritt = "2";
        f.Feuchte = 85;
        f.Kaelteleistung = 4;
        f.Berechnungsart = D::I_CalcQo;
        // The band around the 4 kW asked for is 30 % to each side, so 2.8 to 5.2 kW passes. The
        // rating test repeats these factors as 0.7 and 1.3.
        f.setLeistungOben(30);
        f.setLeistungUnten(30);
        f.setDruckverlustMax(1);
        f.setSchallentf(3);
        return f;
    }

    // The input keeps only a pointer to the filter, so f has to outlive GetSelect. EXPECT is used
    // because a fatal ASSERT needs a void function; a refused query is therefore reported, but the
    // read still follows.
    std::shared_ptr<CLS_LKSSet> search(const Cls_UserDataFilter& f,
                                       LksQueryInput::Mode mode = LksQueryInput::Mode::Search,
                                       const QString& designation = {}) {
        LksQueryInput in;
        in.filter = &f;
        in.mode = mode;
        in.designation = designation;
        in.WertDestID = 10;
        in.PreisFaktorAll = 1.0;
        const LksQueryResult r = LksQuery::GetSelect(in);
        EXPECT_TRUE(r.ok());
        return Cls_DAO_StandardLks(db()).getStandadData(r.request);
    }

    // Gives the distinct values of one field as text. The walk uses a clone, so it is the clone's
    // cursor that moves, and rows without a Typ are skipped so that the open row adds no empty
    // entry.
    static QSet<QString> column(const CLS_LKSSet& set, int field) {
        QSet<QString> out;
        RecordSet rows = set.Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            if (!rows.isBlank("Typ")) out.insert(rows.value(field).toString());
        return out;
    }
};

TEST_F(LksCatalogue, TheDutyIsFoundRatedAndSortedByPrice) {
    const Cls_UserDataFilter f = duty();
    auto set = search(f);
    ASSERT_GT(set->i_NRecFirst, 0);
    EXPECT_EQ(column(*set, CLS_LKSSet::Bez_Id), (QSet<QString>{"QX", "QZ"}));
    // The open row at the end is not a unit row, hence the minus one.
    const int found = set->Items().recordCount() - 1;

    auto context = std::make_unique<TestRatingContext>();
    context->filter = f;
    // The context moves into the engine, so its filter has to be set before this line. The rating
    // function is passed as an untyped address.
    Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&DXQRK));
    engine.GetDataDllLks(*set, D::I_CalcQo);

    RecordSet& items = set->Items();
    items.setSort("preis asc");
    int rated = 0;
    // Starting below zero lets the first price pass; equal neighbouring prices are allowed too.
    double lastPrice = -1;
    for (items.moveFirst(); !items.eof(); items.moveNext()) {
        if (items.isBlank("Typ")) continue;
        ++rated;
        const double qo = items.value(CLS_LKSSet::Qo).toDouble();
        EXPECT_GE(qo, 4 * 0.7 - 1e-3) << items.value("Typ").toString().toStdString();
        EXPECT_LE(qo, 4 * 1.3 + 1e-3) << items.value("Typ").toString().toStdString();
        EXPECT_LE(items.value(CLS_LKSSet::Dps).toString().replace(',', '.').toDouble(), 1.0);
        EXPECT_NEAR(items.value(CLS_LKSSet::tC1).toDouble(), -8, 0.5);
        // The brine has to leave warmer than it entered; how close it comes to -4 is not checked
        // here.
        EXPECT_GT(items.value(CLS_LKSSet::tC2).toDouble(), -8);
        EXPECT_GT(items.value(CLS_LKSSet::X).toDouble(), 0);
        const double price = items.value(CLS_LKSSet::Preis).toDouble();
        EXPECT_GE(price, lastPrice);
        lastPrice = price;
    }
    EXPECT_GT(rated, 0) << "no unit of " << found << " fits 4 kW";
    // Strictly fewer, so the rating must have ruled out at least one unit the query found.
    EXPECT_LT(rated, found);
}

TEST_F(LksCatalogue, OneUnitModeFindsItsUnitWithEveryCircuitVariant) {
    auto all = search(duty());
    all->Items().moveFirst();
    const QString unit = all->Items().value(CLS_LKSSet::Typ).toString();
    auto one = search(duty(), LksQueryInput::Mode::OneUnit, unit);
    EXPECT_EQ(column(*one, CLS_LKSSet::Typ), QSet<QString>{unit});
    EXPECT_GE(one->i_NRecFirst, 2) << "two or three circuit variants per unit";
    // Spliced unescaped into the SQL, this quote would end the literal and make the condition true
    // for other rows. Zero hits show that the whole text is compared as a designation.
    EXPECT_EQ(search(duty(), LksQueryInput::Mode::OneUnit, unit + "' or '1'='1")->i_NRecFirst, 0);
}

TEST_F(LksCatalogue, CircuitVariantsOfTheFamiliesTheDocumentsKeyOn) {
    const struct {
        const char* series;
        const char* prefix;
    } cases[] = {{"QXIG", "312"}, {"JXG", "316"}, {"QZ", "426"}};
    for (const auto& c : cases) {
        QSqlQuery q(db());
        q.prepare(
            "SELECT count(*), sum(substr(s.artnr_var, 1, 3) = ?) FROM velgo_lk_geraet g, velgo_lk_var_sole s "
            "WHERE s.artnr_grundgeraet = g.artnr AND g.bez_id = ?");
        // The prefix is bound first because its placeholder comes first in the statement, although
        // the table above lists the series first.
        q.addBindValue(c.prefix);
        q.addBindValue(c.series);
        ASSERT_TRUE(q.exec() && q.next());
        // This check is needed beside the next one: for a series without variants the sum is NULL,
        // reads as 0 and would equal the count of 0.
        EXPECT_GT(q.value(0).toInt(), 0) << c.series;
        // SQLite gives 1 for a true comparison and 0 for a false one, so the sum equals the count
        // only if each variant has the prefix.
        EXPECT_EQ(q.value(1).toInt(), q.value(0).toInt()) << c.series;
    }
    // The other series keep the unit's family; every variant has a price row.
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec("SELECT count(*) FROM velgo_lk_var_sole s LEFT JOIN velgo_preise p ON p.artnr = s.artnr_var "
               "WHERE p.artnr IS NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);

    Cls_UserDataFilter f = duty();
    f.VerdamferartPerlane = codes({"QXI", "JX"});
    f.VerdamferartZyr = codes({"QZ"});
    auto set = search(f);
    QSet<QString> prefixes;
    for (const QString& var : column(*set, CLS_LKSSet::SK_Var))
        prefixes.insert(var.left(3));
    EXPECT_TRUE(prefixes.contains("312"));
    EXPECT_TRUE(prefixes.contains("316"));
    EXPECT_TRUE(prefixes.contains("426"));
}

TEST_F(LksCatalogue, TheAirFilterCorrectionReachesTheRows) {
    Cls_UserDataFilter f = duty();
    f.ZubehoerLuftseitig = QVariantList{540};
    // The input is built by hand because search() has no parameter for i_AuswahlId.
    LksQueryInput in;
    in.filter = &f;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = D::I_PAuswahl;
    const LksQueryResult r = LksQuery::GetSelect(in);
    ASSERT_TRUE(r.ok());
    auto set = Cls_DAO_StandardLks(db()).getStandadData(r.request);
    ASSERT_GT(set->i_NRecFirst, 0);
    RecordSet& items = set->Items();
    int corrected = 0;
    for (items.moveFirst(); !items.eof(); items.moveNext()) {
        if (items.isBlank("Typ")) continue;
        const double filter = items.value(CLS_LKSSet::LUFTFILTER_AEND_VL).toDouble();
        EXPECT_LT(filter, 1.0) << "an air filter takes air volume";
        if (filter < 1.0) ++corrected;
    }
    // Guards against a loop that met no unit row and so checked nothing.
    EXPECT_GT(corrected, 0);
}

TEST_F(LksCatalogue, BrineList) {
    LksBrineList list;
    ASSERT_TRUE(Cls_DAO_StandardLks(db()).GetLKSKaeltemittel(list));
    ASSERT_FALSE(list.i_KaeltM.isEmpty());
    EXPECT_EQ(list.i_KaeltM.first(), 10001);
    const int glycol = list.i_KaeltM.indexOf(10010);
    // indexOf gives -1 for a missing id, so the test must stop here before the parallel lists are
    // read at that index.
    ASSERT_GE(glycol, 0);
    EXPECT_EQ(list.s_KaeltM[glycol], "Ethylenglykol/Wasser");
    EXPECT_EQ(list.i_KonzMin[glycol], 10);
    EXPECT_EQ(list.i_KonzMax[glycol], 60);
    EXPECT_EQ(list.i_KonzMin.first(), -1);
    EXPECT_FALSE(list.i_KaeltM.contains(4041)) << "refrigerants are not brines";
}

} // namespace
