/*
 * Looks up operating-mode texts for the DX record through the shared betriebsArt function.
 */
#include "reports/lkr/Cls_LKDReportdata.h"

#include "UnitTexts.h"

QString Cls_LKDReportdata::getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt) {
    return frimo::report::betriebsArt(dt_Betriebsart, ViewAdapt);
}
