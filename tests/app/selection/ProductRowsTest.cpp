// A line's rows built from a product query run in parts on several threads are the rows the
// query run whole leaves: the same rows in the same order, the row the fill opened last, the same
// count; and a row that fails leaves the rows before it and the same error.

#include "PartsCatalogue.h"

#include "core/db/QueryParts.h"
#include "core/db/RecordSet.h"
#include "selection/common/ProductQueryRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

/// Rows as the lines build them: the query fills the row the set opened, then opens the next;
/// a unit named `failAt` is an error after part of its row was written.
class UnitRows : public frimo::ProductRows {
public:
    explicit UnitRows(QString failAt) : m_failAt(std::move(failAt)) {
        m_set.appendField(QStringLiteral("bez"), RecordSet::FieldType::Text);
        m_set.appendField(QStringLiteral("euro"), RecordSet::FieldType::Double);
        m_set.addNew();
    }
    void add(const QueryRow& row) override {
        m_set.setValue(0, row.value(0));
        if (!m_failAt.isEmpty() && row.value(0).toString().compare(m_failAt, Qt::CaseInsensitive) == 0)
            throw SqlError(QStringLiteral("the unit ") + m_failAt + QStringLiteral(" fails"));
        m_set.setValue(1, row.value(1));
        m_set.addNew();
    }
    RecordSet& items() override { return m_set; }

private:
    RecordSet m_set;
    QString m_failAt;
};

struct Fill {
    QStringList rows;
    int count = -1;
    int parts = 0;
    QString error;
};

class ProductRows : public PartsCatalogue {
protected:
    void TearDown() override {
        frimo::setSearchThreads(0);
        PartsCatalogue::TearDown();
    }

    static Fill fill(int threads, const QString& where, const QString& failAt = {}) {
        SearchRequest request;
        request.s_Select = QueryText(QStringLiteral("SELECT g.bez, p.euro"));
        request.s_From = QueryText(QStringLiteral("FROM geraet g, preis p"));
        request.s_Where = QueryText(where);
        frimo::setSearchThreads(threads);
        UnitRows whole(failAt);
        Fill f;
        try {
            f.count = frimo::fillProductRows(request, db(), whole,
                                             [&failAt] { return std::make_unique<UnitRows>(failAt); });
        } catch (const SqlError& e) {
            f.error = QString::fromStdString(e.what());
        }
        f.parts = frimo::lastProductQueryParts();
        const RecordSet& set = whole.items();
        for (int r = 0; r < static_cast<int>(set.rows().size()); ++r)
            f.rows << set.rowValue(r, 0).toString() + QLatin1Char('|') + set.rowValue(r, 1).toString();
        return f;
    }
};

TEST_F(ProductRows, PartsLeaveWhatTheWholeQueryLeaves) {
    struct Case {
        const char* name;
        const char* where;
        const char* failAt;
    };
    const Case cases[] = {
        {"every unit, in the catalogue's order", "WHERE g.artnr = p.artnr ORDER BY g.bez", ""},
        {"some units", "WHERE g.artnr = p.artnr AND p.euro < 105 ORDER BY g.bez", ""},
        {"no unit", "WHERE g.artnr = p.artnr AND p.euro < 0 ORDER BY g.bez", ""},
        {"a unit of a later part fails", "WHERE g.artnr = p.artnr ORDER BY g.bez", "U3001"},
        {"the first unit fails", "WHERE g.artnr = p.artnr ORDER BY g.bez", "u0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString where = QString::fromLatin1(c.where);
        const Fill whole = fill(1, where, QString::fromLatin1(c.failAt));
        const Fill parts = fill(4, where, QString::fromLatin1(c.failAt));
        EXPECT_EQ(whole.parts, 0);
        EXPECT_GT(parts.parts, 1) << "the query must really run in parts";
        EXPECT_EQ(parts.error, whole.error);
        EXPECT_EQ(parts.count, whole.count);
        ASSERT_EQ(parts.rows.size(), whole.rows.size());
        EXPECT_EQ(parts.rows, whole.rows);
        if (QString::fromLatin1(c.failAt).isEmpty()) {
            EXPECT_EQ(whole.rows.last(), QStringLiteral("|")) << "the opened row stays last";
        } else {
            EXPECT_FALSE(whole.error.isEmpty());
            EXPECT_TRUE(whole.rows.last().startsWith(QString::fromLatin1(c.failAt), Qt::CaseInsensitive));
        }
    }
}

TEST_F(ProductRows, AQueryThatCannotBeSplitRunsWhole) {
    // Ordered by a price: the plan sorts, which parts could not keep.
    const QString where = QStringLiteral("WHERE g.artnr = p.artnr ORDER BY p.euro");
    const Fill whole = fill(1, where);
    const Fill parts = fill(4, where);
    EXPECT_EQ(parts.parts, 0);
    EXPECT_EQ(parts.rows, whole.rows);
    EXPECT_EQ(parts.count, kUnits);
}

// A name two columns share reads the first, as a look-up of the statement by name does.
TEST_F(ProductRows, ANameTwoColumnsShareReadsTheFirst) {
    SearchRequest request;
    request.s_Select = QueryText(QStringLiteral("SELECT g.bez, p.euro AS BEZ, p.euro"));
    request.s_From = QueryText(QStringLiteral("FROM geraet g, preis p"));
    request.s_Where = QueryText(QStringLiteral("WHERE g.artnr = p.artnr ORDER BY g.bez LIMIT 1"));
    QStringList seen;
    const int count = frimo::runProductQuery(request, db(), [&seen](const QueryRow& row) {
        seen << row.value(QStringLiteral("bez")).toString()
             << QString::number(row.column(QStringLiteral("Bez")));
        EXPECT_FALSE(row.istFeldVorhanden(QStringLiteral("artnr")));
        EXPECT_EQ(row.getFeldwertOderVorgabe(QStringLiteral("artnr"), 7).toInt(), 7);
    });
    EXPECT_EQ(count, 1);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].startsWith(QLatin1Char('U'), Qt::CaseInsensitive)) << seen[0].toStdString();
    EXPECT_EQ(seen[1], QStringLiteral("0"));
}

TEST(PriceFactor, ANumberOrANumberTextElseAnError) {
    const struct {
        const char* name;
        QVariant factor;
        std::optional<double> expected; // none: refused
    } cases[] = {
        {"a number", 0.9, 0.9},
        {"a whole number as text", QStringLiteral("2"), 2.0},
        {"not set", QVariant(), std::nullopt},
        {"an empty text", QString(), std::nullopt},
        {"a word", QStringLiteral("eins"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchRequest request;
        request.v_Where_muss = c.factor;
        if (c.expected) {
            EXPECT_DOUBLE_EQ(frimo::priceFactor(request), *c.expected);
        } else {
            EXPECT_THROW(frimo::priceFactor(request), SqlError);
        }
    }
}

} // namespace
