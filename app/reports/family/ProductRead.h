#pragma once
// Reading a unit's product data for its documents: one statement with bound key values over
// the product connection, walked row by row (the last row's values stand, as each row
// overwrites the record's fields), and the error a report raises when a value the document
// cannot do without is missing.

#include "core/db/RecordSet.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <stdexcept>
#include <vector>

/// A value the document cannot do without is missing from the product data.
class ReportDataError : public std::runtime_error {
public:
    explicit ReportDataError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

namespace frimo::report {

/// Runs `sql` with every "?" bound to the next key, on its first row when it has rows. Throws
/// SqlError when the statement fails.
RecordSet fetchProduct(const QString& sql, const QVariantList& keys);

/// Walks every row: the last row's values stand, as each row overwrites the fields.
template <typename Fill> void eachRow(RecordSet& rst, Fill fill) {
    for (int row : std::vector<int>(rst.visibleRows())) {
        rst.moveToRowIndex(row);
        fill(rst);
    }
}

inline bool absent(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

/// The materials of a condenser or dry cooler `artnr`: its own (`own`), or those of its corrosion
/// protection variant `corrosionId`.
RecordSet lvMaterials(const QString& artnr, bool own, int16_t corrosionId);
/// The fan of a condenser or dry cooler `unitArtnr`: fan `fanArtnr` (the unit's own, `fanVariant`
/// 1), or the unit's fan variant `fanVariant`.
RecordSet lvFan(const QString& unitArtnr, const QString& fanArtnr, int16_t fanVariant);
/// The dimensions of a condenser or dry cooler `artnr` (main, end and packing dimensions, feet).
RecordSet lvDimensions(const QString& artnr);
/// The side and front drawings of a condenser or dry cooler `artnr`.
RecordSet lvDrawings(const QString& artnr);
/// The drawings of the record's dimension article into its drawing fields, each value as
/// `text` makes it.
template <class Record, class Text> void readLvDrawings(Record& d, Text text) {
    RecordSet pictures = lvDrawings(d.s_GeraeteGrundABM);
    eachRow(pictures, [&](RecordSet& r) {
        d.s_Zeich_Seitenans = text(r.value(QStringLiteral("ZEICH_SEITENANS")));
        d.s_Zeich_Vorderans = text(r.value(QStringLiteral("ZEICH_VORDERANS")));
    });
}

/// The value of a column of one row of `rst` by its row index; invalid when there is no such column.
QVariant rowValue(const RecordSet& rst, int row, const char* column);

} // namespace frimo::report
