#pragma once
// Unit-table rows for the tests, as the product database's unit table holds them.

#include "core/db/RecordSet.h"

#include <QString>

#include <initializer_list>

struct UnitRowSpec {
    int system;
    int unit;
    const char* shortCut;
    double x;
    double y;
    const char* format;
    int kind;
};

inline RecordSet makeUnitRows(std::initializer_list<UnitRowSpec> rows) {
    RecordSet rst;
    rst.appendField("unitSystemID", RecordSet::FieldType::Integer);
    rst.appendField("unitID", RecordSet::FieldType::Integer);
    rst.appendField("unitShortCut", RecordSet::FieldType::Text);
    rst.appendField("unitX", RecordSet::FieldType::Double);
    rst.appendField("unitY", RecordSet::FieldType::Double);
    rst.appendField("unitFormat", RecordSet::FieldType::Text);
    rst.appendField("unitFunctionID", RecordSet::FieldType::Integer);
    for (const UnitRowSpec& r : rows)
        rst.appendLoadedRow(
            {r.system, r.unit, QString::fromUtf8(r.shortCut), r.x, r.y, QString::fromUtf8(r.format), r.kind});
    return rst;
}

/// Temperature (linear), fin spacing (reciprocal), capacity and area, in both systems.
inline RecordSet standardUnitRows() {
    return makeUnitRows({
        {1, 1, "°C", 1.8, 32, "0.0", 1},
        {2, 1, "°F", 1.8, 32, "0", 1},
        {1, 10, "mm", 25.4, 0, "0.0", 2},
        {2, 10, "FPI", 25.4, 0, "0.00", 2},
        {1, 8, "kW", 3412.14, 0, "0.00", 1},
        {2, 8, "BTUH", 3412.14, 0, "###,##0", 1},
        {1, 4, "m²", 10.7639, 0, "0.0", 1},
        {2, 4, "ft²", 10.7639, 0, "0", 1},
    });
}
