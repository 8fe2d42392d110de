/*
 * Turns the condensing temperature of one result row into the printed text of either operating
 * point, and passes the lookup of a mode's designation on to the shared report code.
 */
#include "reports/alv/Cls_AlvReportdata.h"

#include "UnitTexts.h"

#include "core/ColumnModel.h"
#include "selection/alv/CLS_AlvSet.h"

#include <stdexcept>

void Cls_AlvReportdata::setTceff(int16_t verfDatenId, int16_t DgridId) {
    if (DgridId != 1 && DgridId != 2) return;
    QVector<float> tceff(CLS_AlvSet::kCircuits, 0.0f);
    if (AlvSet && verfDatenId >= 1) {
        try {
            AlvSet->getTceff(verfDatenId, tceff);
        } catch (const std::out_of_range&) {
            // A row id the set does not hold reads as no temperature.
            tceff.fill(0.0f);
        }
    }
    // Just circuit 1 (index 0) is printed; with no set or an id below 1 the initial zeros give the
    // text of 0.
    const QString text = frimo::formatNumber(tceff.value(0), QStringLiteral("0.0"), seps);
    (DgridId == 1 ? s_tceffV_A : s_tceffV_B) = text;
}

QString Cls_AlvReportdata::getBetriebsArt(const QString& dt_Betriebsart, ColumnModel* ViewAdapt) {
    return frimo::report::betriebsArt(dt_Betriebsart, ViewAdapt);
}
