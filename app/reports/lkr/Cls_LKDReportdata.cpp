#include "reports/lkr/Cls_LKDReportdata.h"

#include "core/ColumnModel.h"

QString Cls_LKDReportdata::getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt) {
    if (ViewAdapt == nullptr) return {};
    const RecordSet& items = ViewAdapt->rst_LkBezDt;
    const int bez = items.fieldIndex(QStringLiteral("Bez"));
    const int id = items.fieldIndex(QStringLiteral("bez_id"));
    if (bez < 0 || id < 0) return {};
    for (int row : items.visibleRows())
        if (items.rowValue(row, bez).toString().compare(dt_Betriebsart, Qt::CaseInsensitive) == 0)
            return ViewAdapt->GetBez(int16_t(items.rowValue(row, id).toInt()));
    return {};
}
