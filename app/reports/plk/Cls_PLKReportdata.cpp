/*
 * Translates a German designation by finding its row in the column model and passing that row's
 * bez_id to GetBez.
 */
#include "reports/plk/Cls_PLKReportdata.h"

#include "core/ColumnModel.h"

QString Cls_PLKReportdata::getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt) {
    if (ViewAdapt == nullptr) return {};
    const RecordSet& items = ViewAdapt->rst_LkBezDt;
    const int bez = items.fieldIndex(QStringLiteral("Bez"));
    const int id = items.fieldIndex(QStringLiteral("bez_id"));
    // A missing column leaves the list empty, so rowValue is not called with a negative column.
    const std::vector<int> rows = bez < 0 || id < 0 ? std::vector<int>() : items.visibleRows();
    if (rows.empty()) return {};
    for (int row : rows)
        if (items.rowValue(row, bez).toString().toUpper() == dt_Betriebsart.toUpper())
            return ViewAdapt->GetBez(int16_t(items.rowValue(row, id).toInt()));
    return QStringLiteral("Bezeichng fehlt");
}
