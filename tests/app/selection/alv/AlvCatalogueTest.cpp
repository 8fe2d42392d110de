// The condenser search on the demo catalogue with the real libraries: the query with the air-volume
// window and the sound limit of the sound library, the product query, and the condenser rating of
// the real ALVK on one and on two circuits, with R404A and with ammonia.

#include "RatingTestSupport.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/Cls_Calculator.h"
#include "selection/DemoCatalogue.h"
#include "selection/alv/AlvQuery.h"
#include "selection/alv/Cls_DAO_StandardAlv.h"

#include "rating/velgo_ve/Velgo_VE.h"

#include <QMap>
#include <QSet>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace {

using D = Cls_Definitions;
using F = CLS_AlvSet;

// Gives each code two consecutive entries, the code and then an empty string, so {"CQV", "CQH"}
// becomes a flat list of four. A reader of the list has to step in pairs.
QVariant codes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c) << QString();
    return out;
}

/// `circuits` circuits of `refrigerant` (hot-gas offset `toh`), together `kw` kW, air 25 °C,
/// condensing 40 °C, ±10 %, sound power up to 95 dB(A), CQV and CQH.
Cls_UserDataFilter duty(int16_t refrigerant, double toh, double kw, int16_t circuits = 1) {
    Cls_UserDataFilter f;
    f.VerdamferartPerlane = codes({"CQV", "CQH"});
    f.Ventilator = "1";
    f.KreislaufAnz = circuits;
    // The per-circuit vectors all have `circuits` entries and are read by the same index, so a new
    // per-circuit value must be filled to the same length. Each circuit gets the same id,
    // refrigerant and temperatures.
    f.setKreislaufId(QVector<int16_t>(circuits, 1));
    f.setKaeltemittelAlv(QVector<int16_t>(circuits, refrigerant));
    f.setLufteintrittAlv(QStringList(circuits, QStringLiteral("25")));
    f.setVerfluessigerTemp(QVector<double>(circuits, 40));
    f.setHeissgasTemp(QVector<double>(circuits, 40 + toh));
    f.setTOH(QVector<double>(circuits, toh));
    // The load is split evenly: 60 kW on two circuits gives 30 kW each, while `Kaelteleistung`
    // below keeps the total of 60.
    f.setKaelteleistungAlv(QVector<double>(circuits, kw / circuits));
    f.Lufteintritt = "25";
    f.VerdampfTemp = 40;
    f.Kaelteleistung = kw;
    f.setLeistungUnten(10);
    f.setLeistungOben(10);
    f.setModLpaLwa(D::i_Lwa);
    // The sound limit sits at index 3. The three empty entries before it leave the other limits
    // unset and hold the position.
    f.GeraeteDaten = QVariantList{{}, {}, {}, 95};
    return f;
}

class AlvCatalogue : public ::testing::Test {
protected:
    // The connection is opened once for the whole suite and found again by name, so the same
    // string must be used here, in the teardown and in `db()`.
    static void SetUpTestSuite() { democatalogue::open("alv_catalogue"); }
    static void TearDownTestSuite() { democatalogue::close("alv_catalogue"); }
    static QSqlDatabase db() { return QSqlDatabase::database("alv_catalogue"); }

    // Runs the first two stages, building the request from the filter and executing it on the
    // catalogue. The returned rows are not yet rated; tests that check capacities must pass the
    // set to `rate()` first.
    static std::shared_ptr<CLS_AlvSet> search(const Cls_UserDataFilter& f, int16_t auswahl = D::I_SAuswahl) {
        AlvQueryInput in;
        in.filter = &f;
        in.WertDestID = 10;
        in.PreisFaktorAll = 1.0;
        in.i_AuswahlId = auswahl;
        in.i_spracheflag = D::I_Sp_D;
        // The two functions of the sound library are handed over as pointers, so the query works
        // with the real library and not a stub.
        in.vlMinLv = &VLminLV;
        in.lwaMax = &LWAmax;
        const AlvQueryResult r = AlvQuery::GetSelect(in);
        // A failed request is reported with its message id but does not stop the helper; the
        // catalogue query below still runs.
        EXPECT_TRUE(r.ok()) << r.i_MsgId;
        return Cls_DAO_StandardAlv(db()).getStandadData(r.request);
    }

    /// Rates the set with the real ALVK and sorts it by price.
    static void rate(CLS_AlvSet& set, const Cls_UserDataFilter& f) {
        // The engine takes ownership of the context, so filter and mode have to be set before the
        // move.
        auto context = std::make_unique<TestRatingContext>();
        context->filter = f;
        context->modes[D::I_VFL] = D::I_CalcQo;
        Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&VLminLV));
        engine.GetDataDllAlv(set, D::I_CalcQo);
        // Sorting follows the rating, and the cursor is then put on the first row, the cheapest
        // one.
        set.Items().setSort("preis asc");
        set.Items().moveFirst();
    }

    static QStringList units(CLS_AlvSet& set) {
        QStringList out;
        // Walks a clone with its own loop, so callers can list the units and then iterate
        // `set.Items()` themselves.
        RecordSet rows = set.Items().clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            out << rows.value(F::Typ).toString();
        return out;
    }
};

TEST_F(AlvCatalogue, R404AOnOneCircuitIsFoundAndRatedWithinTheBand) {
    const Cls_UserDataFilter f = duty(4041, 25, 60);
    auto set = search(f);
    ASSERT_GT(set->i_NRecFirst, 0);
    rate(*set, f);
    const QStringList found = units(*set);
    ASSERT_FALSE(found.isEmpty()) << "no condenser carries 60 kW";
    RecordSet& r = set->Items();
    // Starts below any real price so that the first row passes; equal neighbouring prices are
    // accepted too.
    double lastPrice = -1;
    QSet<QString> series;
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        const double q = r.value(F::Leistung).toDouble();
        // The band is 60 kW ±10 %, so 54 to 66 kW, with a small allowance for rounding.
        EXPECT_GE(q, 54 - 1e-3) << r.value(F::Typ).toString().toStdString();
        EXPECT_LE(q, 66 + 1e-3) << r.value(F::Typ).toString().toStdString();
        EXPECT_GE(r.value(F::Preis).toDouble(), lastPrice);
        lastPrice = r.value(F::Preis).toDouble();
        EXPECT_LE(r.value(F::Lwa).toInt(), 95);
        series.insert(r.value(F::Bez_Id).toString());
        // Circuit 1 of the row's record carries the whole capacity and the strands of the row.
        const int16_t rec = static_cast<int16_t>(r.value(F::VerfDatenOutId).toInt());
        EXPECT_NEAR(set->getQceffKreis(rec, 1), q, 1e-3);
        EXPECT_EQ(set->getStraengeKreis(rec, 1), r.value(F::X).toInt());
        // Heat only flows to the air if condensation stays above the 25 °C inlet temperature.
        EXPECT_GT(set->getTceffKreis(rec, 1), 25);
    }
    // Set equality demands both series: a result with only CQV units fails, as does one with a
    // third series.
    EXPECT_EQ(series, (QSet<QString>{"CQV", "CQH"}));
    std::cout << "R404A 60 kW: " << found.join(", ").toStdString() << "\n";
}

TEST_F(AlvCatalogue, AmmoniaSearchesTheAmmoniaSeries) {
    // The filter still asks for CQV and CQH. The NQV and NQH units expected below must therefore
    // come from the refrigerant, not from the requested codes. Hot gas is 40 + 60 = 100 °C here.
    const Cls_UserDataFilter f = duty(717, 60, 110);
    auto set = search(f);
    ASSERT_GT(set->i_NRecFirst, 0);
    rate(*set, f);
    const QStringList found = units(*set);
    ASSERT_FALSE(found.isEmpty()) << "no ammonia condenser carries 110 kW";
    for (const QString& unit : found)
        EXPECT_TRUE(unit.startsWith("NQV") || unit.startsWith("NQH")) << unit.toStdString();
    std::cout << "R717 110 kW: " << found.join(", ").toStdString() << "\n";
}

TEST_F(AlvCatalogue, TwoCircuitsNeedTheCircuitKit) {
    const Cls_UserDataFilter one = duty(4041, 25, 60);
    const Cls_UserDataFilter two = duty(4041, 25, 60, 2);
    auto single = search(one);
    auto twin = search(two);
    ASSERT_GT(twin->i_NRecFirst, 0);
    // The kit is priced: every unit costs more on two circuits, and is never offered from stock.
    QMap<QString, double> price;
    for (RecordSet r = single->Items().clone(); !r.eof(); r.moveNext())
        price[r.value(F::Typ).toString()] = r.value(F::Preis).toDouble();
    RecordSet r = twin->Items().clone();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        const QString unit = r.value(F::Typ).toString();
        // Only units found by both searches can be compared; one that appears solely for two
        // circuits is skipped.
        if (price.contains(unit)) {
            EXPECT_GT(r.value(F::Preis).toDouble(), price[unit]) << unit.toStdString();
        }
        EXPECT_TRUE(r.value(F::Lager).isNull()) << unit.toStdString();
    }
    // Rating comes after the price comparison, which thus covers the rows as the query returned
    // them.
    rate(*twin, two);
    ASSERT_GT(twin->Items().recordCount(), 0) << "no condenser carries 2 × 30 kW";
    RecordSet& rated = twin->Items();
    for (rated.moveFirst(); !rated.eof(); rated.moveNext()) {
        const int16_t rec = static_cast<int16_t>(rated.value(F::VerfDatenOutId).toInt());
        EXPECT_GT(twin->getQceffKreis(rec, 1), 0);
        EXPECT_GT(twin->getQceffKreis(rec, 2), 0);
        // Circuits are numbered from 1, and their two shares must add up to the capacity of the
        // row.
        EXPECT_NEAR(twin->getQceffKreis(rec, 1) + twin->getQceffKreis(rec, 2),
                    rated.value(F::Leistung).toDouble(), 1e-2);
    }
}

TEST_F(AlvCatalogue, EveryFilterCaseRuns) {
    const struct {
        const char* name;
        std::function<void(Cls_UserDataFilter&)> setup;
    } cases[] = {
        {"fan variant", [](Cls_UserDataFilter& f) { f.Ventilator = "11"; }},
        {"container", [](Cls_UserDataFilter& f) { f.VerdamferartPerlane = codes({"CCQV"}); }},
        {"YQ series",
         [](Cls_UserDataFilter& f) {
             f.VerdamferartPerlane = codes({"YQV", "YQH"});
         }},
        {"profi limits",
         [](Cls_UserDataFilter& f) {
             // Assigning the list replaces the one from `duty()`, so the sound limit of 95 has to
             // be repeated at index 3.
             f.GeraeteDaten = QVariantList{2, 1000.0, 50.0, 95};
             f.GehaeuseAbm = QVariantList{QVariant(), QVariant(), 2500.0};
         }},
        {"profi accessories",
         [](Cls_UserDataFilter& f) {
             f.ZubehoerVentilator = QVariantList{460, 490};
         }},
        {"eight circuits", [](Cls_UserDataFilter& f) { f = duty(4041, 25, 80, 8); }},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh filter, so no change carries over to the next.
        Cls_UserDataFilter f = duty(4041, 25, 60);
        c.setup(f);
        std::shared_ptr<CLS_AlvSet> set;
        // The assignment happens inside the macro so that the set can be checked afterwards. An
        // exception ends the test and skips the remaining cases, whereas an empty result only
        // marks its own case as failed.
        ASSERT_NO_THROW(set = search(f, D::I_PAuswahl)) << c.name;
        EXPECT_GT(set->i_NRecFirst, 0) << c.name;
    }
}

TEST_F(AlvCatalogue, RefrigerantList) {
    MediumList list;
    ASSERT_TRUE(Cls_DAO_StandardAlv(db()).GetALVKaeltemittel(list));
    EXPECT_TRUE(list.i_KaeltM.contains(4041));
    EXPECT_TRUE(list.i_KaeltM.contains(717));
    EXPECT_FALSE(list.i_KaeltM.contains(744));
    // Both lists are parallel: the offset of a refrigerant is found at its index in `i_KaeltM`, as
    // the lookup for 717 does.
    EXPECT_EQ(list.d_TOH.size(), list.i_KaeltM.size());
    EXPECT_EQ(list.d_TOH[list.i_KaeltM.indexOf(717)], 60);
}

} // namespace
