#include "selection/common/SchemaResultSet.h"

SchemaResultSet::SchemaResultSet(std::span<const ResultField> schema) : m_schema(schema) {
    for (const ResultField& f : m_schema)
        m_items.appendField(QString::fromLatin1(f.name), f.type);
}

void SchemaResultSet::getFldsUnitId(QVector<int16_t>& FldsUnId) {
    FldsUnId.resize(static_cast<int>(m_schema.size()));
    for (size_t i = 0; i < m_schema.size(); ++i)
        FldsUnId[static_cast<int>(i)] = m_schema[i].unitId;
}
