#include "reports/family/DocumentFormat.h"

#include "core/model/Cls_Definitions.h"
#include "reports/document/ReportDocument.h"

#include <optional>

namespace frimo::report {

bool setFormat(ReportDocument& txCtr, const QString& fieldTextPart, int16_t fontSize, int16_t fontBold) {
    // The plain text holds a blank where the document has a no-break space (the French colon
    // "N° d'article : 4010331"): the part is looked for as the plain text writes it.
    const QString wanted = QString(fieldTextPart).replace(QChar(0x00A0), QLatin1Char(' '));
    const qsizetype at = wanted.isEmpty() ? -1 : txCtr.text().indexOf(wanted);
    if (at < 0) return false;
    txCtr.setSelectionStart(int(at));
    txCtr.setSelectionLength(int(fieldTextPart.size()));
    txCtr.setFontSize(fontSize);
    txCtr.setBold(fontBold != 0);
    return true;
}

bool setEuroVent(ReportDocument& txCtr, const QString& markPicture, const QString& EuroVentId,
                 int16_t TableId, int16_t rowId, int16_t colId) {
    // Both cells first, so that a missing one leaves the document as it was.
    const std::optional<int> cellStart = txCtr.tableCellStart(TableId, rowId, colId);
    if (!cellStart || !txCtr.tableCellStart(TableId, rowId, colId + 1)) return false;
    constexpr int CellWidth = ReportDocument::CellWidth;
    if (EuroVentId.toUpper() != QLatin1String("JA")) {
        txCtr.setTableCellText(TableId, rowId, colId, QString());
        txCtr.setTableCellAttribute(TableId, rowId, colId, CellWidth, 0);
        txCtr.setTableCellAttribute(TableId, rowId, colId + 1, CellWidth, 9800);
        return true;
    }
    // The cell's own start position: its text and fields stay as they are, and no marker text has
    // to be searched for in the document.
    txCtr.setTableCellAttribute(TableId, rowId, colId, CellWidth, Cls_Definitions::I_EUROVENT_WIDTH);
    txCtr.setTableCellAttribute(TableId, rowId, colId + 1, CellWidth, 9300);
    return txCtr.insertPicture(markPicture, *cellStart - 1, 100, 100);
}

bool findField(ReportDocument& txCtr, const QString& fieldName, int16_t& fieldId) {
    // The walk follows document order and ends after the last field.
    for (int id = txCtr.nextField(fieldId); id != 0; id = txCtr.nextField(id)) {
        if (txCtr.fieldName(id) == fieldName) {
            fieldId = int16_t(id);
            return true;
        }
    }
    fieldId = 0;
    return false;
}

bool setTableCellFieldText(ReportDocument& txCtr, int16_t TableId, int16_t rowId, int16_t colId,
                           const QString& fieldName, const QString& fieldText) {
    const std::optional<int> cellStart = txCtr.tableCellStart(TableId, rowId, colId);
    if (!cellStart) return false;
    txCtr.setSelectionStart(*cellStart - 1);
    return txCtr.insertField(fieldText) && txCtr.setFieldName(fieldName);
}

} // namespace frimo::report
