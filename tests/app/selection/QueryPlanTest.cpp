// How SQLite runs the standard product queries of the DX, brine and condenser lines: every join
// served by an index and no table that grows with the catalogue read from end to end, so that
// a search stays fast on a catalogue a hundred times the demo.

#include "DemoCatalogue.h"
#include "lkr/DxFilters.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/alv/AlvQuery.h"
#include "selection/lkr/LkdQuery.h"
#include "selection/lks/LksQuery.h"

#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using D = Cls_Definitions;
using dxfilters::codes;

constexpr const char* kConnection = "query_plans";

/// The plan's lines ("SEARCH g USING INDEX ...", "SCAN ...").
QStringList plan(const QueryText& query) {
    QueryText explain(QStringLiteral("EXPLAIN QUERY PLAN "));
    explain.append(query);
    QSqlQuery q = explain.exec(QSqlDatabase::database(kConnection));
    QStringList lines;
    while (q.next())
        lines << q.value(3).toString();
    return lines;
}

/// The tables that hold one row per unit, variant, coil or price: they grow with the catalogue.
bool growsWithCatalogue(const QString& planLine) {
    static const QStringList kFixed = {
        // Fans, refrigerants, texts and groups are the same at every catalogue size.
        QStringLiteral("velgo_lk_vent"), QStringLiteral("velgo_lv_vent"), QStringLiteral("velgo_lk_bez"),
        QStringLiteral("velgo_sprache"), QStringLiteral("velgo_kaeltemittel")};
    for (const QString& table : kFixed)
        if (planLine.contains(QStringLiteral(" ") + table, Qt::CaseInsensitive)) return false;
    return true;
}

void expectIndexedPlan(const QueryText& query) {
    const QStringList lines = plan(query);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        if (line.startsWith(QLatin1String("SCAN")) && !line.contains(QLatin1String("CONSTANT ROW"))) {
            EXPECT_FALSE(growsWithCatalogue(line)) << "a full scan of a table that grows with the catalogue";
        }
        EXPECT_FALSE(line.contains(QLatin1String("AUTOMATIC"))) << "a join without an index of the schema";
    }
}

class QueryPlan : public ::testing::Test {
protected:
    static void SetUpTestSuite() { democatalogue::open(kConnection); }
    static void TearDownTestSuite() { democatalogue::close(kConnection); }
};

bool fixedAirVolume(float, float, float, float, float, float* vlMin, float* vlMax) {
    *vlMin = 10000;
    *vlMax = 20000;
    return true;
}
int32_t noSoundBound(float, int32_t) {
    return 0;
}

TEST_F(QueryPlan, DxStandardSearch) {
    // R404A, series QX, fin classes A and B, no defrost, the standard fan.
    const Cls_UserDataFilter f = dxfilters::standard(codes({"QX"}), QStringList(), codes({"A", "B"}));
    LkdQueryInput in;
    in.filter = &f;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    const LkdQueryResult r = LkdQuery::GetSelect(in);
    ASSERT_TRUE(r.ok());
    expectIndexedPlan(r.request.query());
}

TEST_F(QueryPlan, BrineStandardSearch) {
    // Series QX, fin class A, the standard fan and corrosion protection.
    Cls_UserDataFilter f = dxfilters::standard(codes({"QX"}), QStringList(), codes({"A"}));
    f.Kaeltemittel = 0;
    LksQueryInput in;
    in.filter = &f;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = D::I_SAuswahl;
    const LksQueryResult r = LksQuery::GetSelect(in);
    ASSERT_TRUE(r.ok());
    expectIndexedPlan(r.request.query());
}

TEST_F(QueryPlan, CondenserStandardSearch) {
    // One R404A circuit of 60 kW, series CQV and CQH, the plain fan.
    Cls_UserDataFilter f;
    f.VerdamferartPerlane = codes({"CQV", "CQH"});
    f.Ventilator = "1";
    f.KreislaufAnz = 1;
    f.setKaeltemittelAlv({4041});
    f.Lufteintritt = "25";
    f.VerdampfTemp = 40;
    f.Kaelteleistung = 60;
    AlvQueryInput in;
    in.filter = &f;
    in.WertDestID = 10;
    in.PreisFaktorAll = 1.0;
    in.i_AuswahlId = D::I_SAuswahl;
    in.i_spracheflag = 1;
    in.vlMinLv = &fixedAirVolume;
    in.lwaMax = &noSoundBound;
    const AlvQueryResult r = AlvQuery::GetSelect(in);
    ASSERT_TRUE(r.ok());
    expectIndexedPlan(r.request.query());
}

} // namespace
