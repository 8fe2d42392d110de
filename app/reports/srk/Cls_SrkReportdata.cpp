/*
 * Passes the operating-mode lookup on to the shared report texts unchanged.
 */
#include "reports/srk/Cls_SrkReportdata.h"

#include "UnitTexts.h"

QString Cls_SrkReportdata::getBetriebsArt(const QString& name, ColumnModel* viewAdapter) {
    return frimo::report::betriebsArt(name, viewAdapter);
}
