#pragma once
// Formatting steps the unit documents share on the report window's document: emphasising a text
// part, the certification mark of a table row, finding fields by name and putting a named field
// into a table cell.

#include <QString>

#include <cstdint>

class ReportDocument;

namespace frimo::report {

/// Selects the first occurrence of `fieldTextPart` (case-sensitive) and gives it the font size
/// and bold state (non-zero: bold). A text not in the document changes nothing and answers false.
bool setFormat(ReportDocument& txCtr, const QString& fieldTextPart, int16_t fontSize, int16_t fontBold);
/// The certification mark of a device: for "JA" (any case) the picture `markPicture` goes to the
/// start of the cell, the cell gets Cls_Definitions::I_EUROVENT_WIDTH and the next cell of the
/// row 9300 twips; for anything else the cell is emptied and hidden (width 0) and the next cell
/// gets 9800. Answers false when a cell is missing (nothing changes) or the picture could not be
/// put in.
bool setEuroVent(ReportDocument& txCtr, const QString& markPicture, const QString& EuroVentId,
                 int16_t TableId, int16_t rowId, int16_t colId);
/// The first field after field `fieldId` (0: from the start) named exactly `fieldName`; false
/// with `fieldId` 0 when there is none.
bool findField(ReportDocument& txCtr, const QString& fieldName, int16_t& fieldId);
/// A new field named `fieldName` holding `fieldText` at the start of the cell.
bool setTableCellFieldText(ReportDocument& txCtr, int16_t TableId, int16_t rowId, int16_t colId,
                           const QString& fieldName, const QString& fieldText);

} // namespace frimo::report
