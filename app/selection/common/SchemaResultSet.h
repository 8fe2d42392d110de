#pragma once
// A line's result set described by a table: the fields in order, each with its record-set type
// and unit id. The line classes (CLS_LKDSet and its sisters) give their table and add the
// row-filling rules of their query.

#include "core/ResultSet.h"

#include <QVariant>

#include <span>
#include <vector>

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
    /// Gives row `row` (storage index) the values of row `fromRow` of `from`, a set of the same
    /// line rated anew: every field both sets have. A line that keeps data beside its rows takes
    /// them along. False when either row does not exist; nothing changes then.
    virtual bool takeRow(int row, const SchemaResultSet& from, int fromRow);

private:
    std::span<const ResultField> m_schema;
};

/// How the lines' addItem rules read the values a query row hands them. A value that cannot be
/// converted throws RecordSetError; the row keeps what was written before.
namespace frimo::cell {

/// Null or never given.
bool noValue(const QVariant& v);
/// A number stays a number; a text is read in the user's number format; null and a blank text
/// give Null.
QVariant toNumber(const QVariant& v);
/// toNumber, then the nearest 16-bit integer (halves to the even neighbour).
QVariant toInt16(const QVariant& v);
/// The text of a value; Null stays Null.
QVariant toText(const QVariant& v);
/// A correction factor: 1 when none is given.
QVariant factorOrOne(const QVariant& v);
/// A cost figure as the text "#######0.00" in the user's number format; none gives Null.
QVariant costText(const QVariant& cost);

/// costText for the rows of one fill: the user's number format read once, and the texts of the
/// amounts met lately kept (a catalogue repeats its prices across variants and fan speeds), each
/// text shared by the rows. The amounts are kept in a fixed table, one place per amount found by
/// its bits: a look-up costs one read, and a later amount of the same place takes it over.
class CostTexts {
public:
    CostTexts();
    QVariant operator()(const QVariant& cost);
    /// Asks for the place of an amount a while before its text is wanted: the table lies
    /// outside the processor's nearest caches, and a row's amounts need not wait for memory one
    /// after the other.
    void prefetch(const QVariant& cost) const;

private:
    struct Kept {
        quint64 amount = 0;
        QVariant text; // Null: the place is free
    };
    static constexpr int kPlaceBits = 13;
    static std::size_t placeOf(quint64 amount) {
        // Fibonacci hashing: the high bits of the product mix every bit of the amount.
        return static_cast<std::size_t>((amount * 0x9E3779B97F4A7C15ull) >> (64 - kPlaceBits));
    }
    QString m_dec, m_thou;
    std::vector<Kept> m_kept;
};

} // namespace frimo::cell
