/*
 * Keeps a line's rows in a record set whose fields come from a schema table, and turns the loose
 * values of query rows into the numbers and texts such fields take. The constructor appends the
 * fields in schema order, so one field number serves both the record set and the unit ids. In the
 * cell functions, toInt16, costText and CostTexts first pass their value through toNumber: null
 * and blank text become Null there, other text that is no number throws RecordSetError. CostTexts
 * formats as costText does but keeps its texts in a table.
 */
#include "selection/common/SchemaResultSet.h"

#include "core/model/NumberFormat.h"

#include <bit>

// The schema is held as a span, so the table behind it must outlive this set.
SchemaResultSet::SchemaResultSet(std::span<const ResultField> schema) : m_schema(schema) {
    for (const ResultField& f : m_schema)
        m_items.appendField(QString::fromLatin1(f.name), f.type);
}

void SchemaResultSet::getFldsUnitId(QVector<int16_t>& FldsUnId) {
    FldsUnId.resize(static_cast<int>(m_schema.size()));
    for (size_t i = 0; i < m_schema.size(); ++i)
        FldsUnId[static_cast<int>(i)] = m_schema[i].unitId;
}

bool SchemaResultSet::takeRow(int row, const SchemaResultSet& from, int fromRow) {
    const RecordSet& source = from.Items();
    if (row < 0 || row >= int(m_items.rows().size()) || fromRow < 0 || fromRow >= int(source.rows().size()))
        return false;
    for (int field = 0; field < m_items.fieldCount(); ++field) {
        // Fields are matched by name, since the two sets may number them differently; a field the
        // source lacks keeps its present value.
        const int other = source.fieldIndex(m_items.field(field).name);
        if (other >= 0) m_items.setRowValue(row, field, source.rowValue(fromRow, other));
    }
    return true;
}

namespace frimo::cell {

bool noValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

QVariant toNumber(const QVariant& v) {
    if (noValue(v)) return {};
    if (v.typeId() == QMetaType::QString) {
        if (v.toString().trimmed().isEmpty()) return {};
        const auto parsed = parseLocaleNumber(v.toString(), Separators::system());
        if (!parsed) throw RecordSetError("not a number: " + v.toString().toStdString());
        return *parsed;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) throw RecordSetError("not a number");
    return d;
}

QVariant toInt16(const QVariant& v) {
    const QVariant d = toNumber(v);
    if (noValue(d)) return {};
    const auto i = frimo::toInt16(d.toDouble());
    if (!i) throw RecordSetError("value outside the 16-bit range");
    return static_cast<int>(*i);
}

QVariant toText(const QVariant& v) {
    return noValue(v) ? QVariant() : QVariant(v.toString());
}

QVariant factorOrOne(const QVariant& v) {
    return noValue(v) ? QVariant(1.0) : v;
}

QVariant costText(const QVariant& cost) {
    const QVariant n = toNumber(cost);
    if (noValue(n)) return {};
    return formatNumber(n.toDouble(), QStringLiteral("#######0.00"), Separators::system());
}

CostTexts::CostTexts() {
    const Separators seps = Separators::system();
    m_dec = seps.dec;
    m_thou = seps.thou;
}

QVariant CostTexts::operator()(const QVariant& cost) {
    const QVariant n = toNumber(cost);
    if (noValue(n)) return {};
    const double amount = n.toDouble();
    const auto key = std::bit_cast<quint64>(amount);
    // The table is made at the first amount: a rule is copied for every part of a query before
    // it knows whether it will be the one that reads the part's rows.
    if (m_kept.empty()) m_kept.resize(std::size_t(1) << kPlaceBits);
    Kept& kept = m_kept[placeOf(key)];
    // A free place holds amount 0, the same bits as the amount 0.0, so only a valid text tells a
    // kept zero from a free place.
    if (kept.amount == key && kept.text.isValid()) return kept.text;
    kept.amount = key;
    kept.text = formatNumber(amount, QStringLiteral("#######0.00"), Separators{m_dec, m_thou});
    return kept.text;
}

void CostTexts::prefetch(const QVariant& cost) const {
    // Amounts arrive as numbers; a text would have to be read first, and is left alone.
    if (cost.typeId() == QMetaType::Double && !m_kept.empty())
        __builtin_prefetch(
            &m_kept[placeOf(std::bit_cast<quint64>(*static_cast<const double*>(cost.constData())))]);
}

} // namespace frimo::cell
