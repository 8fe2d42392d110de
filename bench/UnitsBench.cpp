// Unit conversion runs over every field of every result row under US units.
#include "core/db/RecordSet.h"
#include "core/model/Cls_Units.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFields = 40;

std::shared_ptr<const UnitTable> unitTable() {
    struct Row {
        int unit;
        const char* si;
        const char* us;
        double x;
        double y;
        int kind;
    };
    const Row rows[] = {
        {1, "°C", "°F", 1.8, 32, 1},        {2, "mm", "in", 0.0393701, 0, 1},
        {3, "m", "ft", 3.28084, 0, 1},      {4, "m²", "ft²", 10.7639, 0, 1},
        {6, "m³/h", "CFM", 0.588578, 0, 1}, {7, "kg", "lbs", 2.20462, 0, 1},
        {8, "kW", "BTUH", 3412.14, 0, 1},   {9, "m/s", "fpm", 196.85, 0, 1},
        {10, "mm", "FPI", 25.4, 0, 2},      {11, "dm³", "ft³", 0.0353147, 0, 1},
        {12, "K", "°F", 1.8, 0, 1},         {13, "m³/h", "gpm", 4.40287, 0, 1},
    };
    RecordSet rst;
    for (const char* name :
         {"unitSystemID", "unitID", "unitShortCut", "unitX", "unitY", "unitFormat", "unitFunctionID"})
        rst.appendField(name, RecordSet::FieldType::Variant);
    for (const Row& r : rows) {
        rst.appendLoadedRow({1, r.unit, QString::fromUtf8(r.si), r.x, r.y, QString("0.0"), r.kind});
        rst.appendLoadedRow({2, r.unit, QString::fromUtf8(r.us), r.x, r.y, QString("0"), r.kind});
    }
    return std::make_shared<const UnitTable>(rst);
}

/// Unit ids of a result row: most fields carry a unit, some (designations, counts) none.
int16_t unitOfField(int field) {
    static const int16_t ids[] = {-1, 1, 1, 8, 8, 6, 4, 2, 2, 2, 3, 9, 10, 12, 7, 11, -1, 8, 1, 13};
    return ids[field % (sizeof ids / sizeof ids[0])];
}

Cls_Units unitsIn(int16_t system) {
    Cls_Units units;
    units.init(unitTable(), system, frimo::Separators{",", "."});
    return units;
}

class ResultSet : public UnitResultSet {
public:
    explicit ResultSet(int rows) {
        for (int j = 0; j < kFields; ++j) {
            m_items.appendField(QString("f%1").arg(j), RecordSet::FieldType::Double);
            m_unitIds.append(unitOfField(j));
        }
        for (int r = 0; r < rows; ++r) {
            QVector<QVariant> values;
            for (int j = 0; j < kFields; ++j)
                values.append(10.0 + j + r);
            m_items.appendLoadedRow(values);
        }
    }
    RecordSet& Items() override { return m_items; }
    void getFldsUnitId(QVector<int16_t>& FldsUnId) override { FldsUnId = m_unitIds; }

private:
    RecordSet m_items;
    QVector<int16_t> m_unitIds;
};

} // namespace

// One row's values as numbers, the inner loop of every conversion.
static void BM_ConvertRowNumbersToUS(benchmark::State& state) {
    const Cls_Units units = unitsIn(2);
    double values[kFields];
    for (int j = 0; j < kFields; ++j)
        values[j] = 10.0 + j;
    for (auto _ : state) {
        for (int j = 0; j < kFields; ++j) {
            const int16_t unit = unitOfField(j);
            if (unit > 0) benchmark::DoNotOptimize(units.calcNumber(unit, 2, values[j]));
        }
    }
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_ConvertRowNumbersToUS);

// One row's values as the grids and reports pass them (variants).
static void BM_ConvertRowVariantsToUS(benchmark::State& state) {
    const Cls_Units units = unitsIn(2);
    QVariant values[kFields];
    for (int j = 0; j < kFields; ++j)
        values[j] = 10.0 + j;
    for (auto _ : state) {
        for (int j = 0; j < kFields; ++j) {
            const int16_t unit = unitOfField(j);
            if (unit > 0) benchmark::DoNotOptimize(units.calcValue(unit, 2, values[j]));
        }
    }
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_ConvertRowVariantsToUS);

// A whole result set converted in place (into US and back, so the values stay in range).
static void BM_ConvertResultSet(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ResultSet set(rows);
    const Cls_Units us = unitsIn(2);
    const Cls_Units si = unitsIn(1);
    bool toUS = true;
    for (auto _ : state) {
        (toUS ? us : si).setNewUnitValuesPersis(set);
        toUS = !toUS;
    }
    state.SetItemsProcessed(state.iterations() * rows * kFields);
}
BENCHMARK(BM_ConvertResultSet)->Arg(1)->Arg(200);

// A caption with two placeholders, as every unit label is rewritten.
static void BM_PlaceholderText(benchmark::State& state) {
    const Cls_Units units = unitsIn(2);
    const QString text = QString::fromUtf8("Luftvolumenstrom [#6#] bei TL1 [#1#]");
    for (auto _ : state)
        benchmark::DoNotOptimize(units.getNewUnitText(2, text));
}
BENCHMARK(BM_PlaceholderText);
