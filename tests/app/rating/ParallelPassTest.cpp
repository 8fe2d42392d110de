// A search on several threads leaves exactly what it leaves on one: every line's whole search
// through its window on the ten times larger catalogue, once on one thread and once on four,
// compared value for value: the rows the product query left (run whole, or in parts on four
// threads), and the rows after the rating pass (rows, order, every field to the last bit, the
// capacity flag and the condensers' circuit results); and again with the trace window of the
// debugging destination, the trace compared line for line.

#include "LinePrograms.h"

#include "core/Components.h"
#include "core/ResultSet.h"
#include "core/db/QueryParts.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "rating/velgodx/VelgoDX.h"
#include "selection/common/ProductQueryRunner.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

constexpr const char* kCatalogue = "/bench/Velgo_x10.sqlite";

/// Everything a search leaves for the window, as text that tells every bit of a number.
struct Snapshot {
    /// The product query's rows in their order, before the pass; and the parts it ran in.
    QStringList queryRows;
    int queryParts = 0;
    QStringList rows;
    QStringList traceIn;
    QStringList traceOut;
    bool allRemovedByCapacity = false;
    int rated = 0;
    int threads = 0;
};

QString exact(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("<null>");
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 17);
    if (v.typeId() == QMetaType::Float) return QString::number(v.toFloat(), 'g', 9);
    return QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString();
}

QString circuits(const QVector<float>& values) {
    QStringList parts;
    for (float v : values)
        parts << QString::number(v, 'g', 9);
    return parts.join(QLatin1Char(' '));
}

QString rowText(const RecordSet& rows, int row) {
    QStringList values;
    for (int f = 0; f < rows.fieldCount(); ++f)
        values << exact(rows.rowValue(row, f));
    return values.join(QLatin1Char('|'));
}

/// The rows of the last product query, taken before the pass rates them.
QStringList g_queryRows;

/// Every line's product query hands a copy of its rows to g_queryRows.
void recordQueryRows() {
    for (auto& query : frimo::components().productQuery) {
        if (!query) continue;
        query = [original = query](const SearchRequest& request) {
            std::shared_ptr<Cls_ResultSet> set = original(request);
            g_queryRows.clear();
            const RecordSet& items = set->Items();
            for (int row = 0; row < static_cast<int>(items.rows().size()); ++row)
                g_queryRows << rowText(items, row);
            return set;
        };
    }
}

template <class Program> Snapshot search(Program& program, Cls_Calculator& engine, int threads) {
    frimo::setSearchThreads(threads);
    engine.setRatingThreads(threads);
    g_queryRows.clear();
    program.window->mnu_item_Berechnen_Click();
    frimo::setSearchThreads(0);
    Snapshot s;
    s.queryRows = g_queryRows;
    s.queryParts = frimo::lastProductQueryParts();
    s.rated = engine.lastPass().rated;
    s.threads = engine.lastPass().threads;
    s.traceIn = engine.trace().List2();
    s.traceOut = engine.trace().List1();
    const std::shared_ptr<Cls_ResultSet>& set = program.window->getData();
    if (set) {
        s.allRemovedByCapacity = set->b_AllRecDeleteByPower;
        RecordSet rows = set->Items().clone();
        rows.setSort(set->Items().sort());
        const int outId = rows.fieldIndex(QStringLiteral("VerfDatenOutId"));
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            QStringList values;
            for (int f = 0; f < rows.fieldCount(); ++f)
                values << exact(rows.value(f));
            if (UnitCircuitResultSet* table = set->circuitData(); table != nullptr && outId >= 0) {
                QVector<float> qceff, tceff;
                const auto r = static_cast<int16_t>(rows.value(outId).toInt());
                table->getQceff(r, qceff);
                table->getTceff(r, tceff);
                values << circuits(qceff) << circuits(tceff);
            }
            s.rows << values.join(QLatin1Char('|'));
        }
    }
    program.window->mnu_neuewerte_Click();
    return s;
}

class ParallelPass : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerAllLines(reinterpret_cast<const void*>(&DXQRK));
        recordQueryRows();
    }

    template <class Program> void expectSameOnOneAndFourThreads(bool queryInParts) {
        Program program(kCatalogue);
        ASSERT_EQ(program.error, nullptr) << program.error;
        auto* engine =
            dynamic_cast<Cls_Calculator*>(program.controller->AppConfigurator->AppCalculator.get());
        ASSERT_NE(engine, nullptr);
        if constexpr (std::is_same_v<Program, DxProgram>) allSeries(*program.window);

        const Snapshot one = search(program, *engine, 1);
        const Snapshot four = search(program, *engine, 4);
        EXPECT_EQ(one.threads, 1);
        EXPECT_EQ(four.threads, 4) << "the pass must really run on several threads";
        EXPECT_EQ(one.queryParts, 0) << "one thread runs the query whole";
        if (queryInParts) {
            EXPECT_GT(four.queryParts, 1) << "the query must really run in parts";
        }
        ASSERT_GT(one.rated, 100) << "a search wide enough to spread";
        ASSERT_FALSE(one.rows.isEmpty()) << "the duty finds units";
        expectSame(four, one);
        EXPECT_TRUE(one.traceOut.isEmpty()) << "no trace is built that nobody sees";

        // The debugging destination (which also widens the query) with its trace window: the
        // same rows and one trace, line for line.
        program.controller->Envirement().WertDestID = Cls_Definitions::I_debugLimit;
        const Snapshot oneTraced = search(program, *engine, 1);
        const Snapshot fourTraced = search(program, *engine, 4);
        expectSame(fourTraced, oneTraced);
        ASSERT_GT(oneTraced.traceOut.size(), oneTraced.rated) << "a trace of every rated row";
        EXPECT_EQ(fourTraced.traceIn, oneTraced.traceIn);
        EXPECT_EQ(fourTraced.traceOut, oneTraced.traceOut);
    }

    static void expectSame(const Snapshot& got, const Snapshot& expected) {
        ASSERT_FALSE(expected.queryRows.isEmpty());
        ASSERT_EQ(got.queryRows.size(), expected.queryRows.size());
        for (qsizetype i = 0; i < expected.queryRows.size(); ++i)
            ASSERT_EQ(got.queryRows[i], expected.queryRows[i]) << "query row " << i;
        EXPECT_EQ(got.rated, expected.rated);
        EXPECT_EQ(got.allRemovedByCapacity, expected.allRemovedByCapacity);
        ASSERT_EQ(got.rows.size(), expected.rows.size());
        for (qsizetype i = 0; i < expected.rows.size(); ++i)
            ASSERT_EQ(got.rows[i], expected.rows[i]) << "row " << i;
    }
};

// The DX and brine queries run in parts on this catalogue; the others, whose plans the parts
// would not keep, run whole.
TEST_F(ParallelPass, Dx) {
    expectSameOnOneAndFourThreads<DxProgram>(true);
}
TEST_F(ParallelPass, Brine) {
    expectSameOnOneAndFourThreads<BrineProgram>(true);
}
TEST_F(ParallelPass, Pump) {
    expectSameOnOneAndFourThreads<PumpProgram>(false);
}
TEST_F(ParallelPass, DryCooler) {
    expectSameOnOneAndFourThreads<DryCoolerProgram>(false);
}
TEST_F(ParallelPass, Condenser) {
    expectSameOnOneAndFourThreads<CondenserProgram>(false);
}

} // namespace
