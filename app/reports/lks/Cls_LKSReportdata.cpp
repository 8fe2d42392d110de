/*
 * Passes the lookup of an operating-mode word to the shared family function.
 */
#include "reports/lks/Cls_LKSReportdata.h"

#include "UnitTexts.h"

QString Cls_LKSReportdata::getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt) {
    return frimo::report::betriebsArt(dt_Betriebsart, ViewAdapt);
}
