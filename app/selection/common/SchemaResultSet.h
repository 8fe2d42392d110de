#pragma once
// A line's result set described by a table: the fields in order, each with its record-set type
// and unit id. The line classes (CLS_LKDSet and its sisters) give their table and add the
// row-filling rules of their query.

#include "core/ResultSet.h"

#include <span>

struct ResultField {
    const char* name;
    RecordSet::FieldType type;
    /// Unit id of the unit system; -1 when the field is not converted.
    int16_t unitId;
};

class SchemaResultSet : public Cls_ResultSet {
public:
    explicit SchemaResultSet(std::span<const ResultField> schema);

    void getFldsUnitId(QVector<int16_t>& FldsUnId) override;
    /// Field names, types and unit ids by field number.
    std::span<const ResultField> schema() const { return m_schema; }
    RecordSet& getItem() { return m_items; }

private:
    std::span<const ResultField> m_schema;
};
