#pragma once
// The product data of one dry cooler for its data sheet and offer: the chosen result row (point
// 1) and the same unit's row in its other operating mode at the same circuit count (point 2),
// the unit, its coil, the materials of the chosen corrosion protection, the chosen fan with its
// values per speed, the dimensions and the drawings.
//
// Every key reaches SQL as a bound value compared for equality without regard to case. The
// selection is only read: point 2 is searched in a clone, so the grid's chosen row stays.

#include "ProductRead.h"
#include "ProductReader.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class Cls_SrkReportdata;
class RecordSet;

class Cls_DAO_SrkReport : public frimo::report::ProductReader<Cls_SrkReportdata> {
public:
    /// Fills `idata` for the unit `s_GeraeteBez` with corrosion protection `i_Korrosion` (1 and
    /// 3: the unit's own materials) and fan variant `i_VarVent` (1: the unit's standard fan).
    /// Throws SqlError when a query fails and ReportDataError when the unit is unknown or a
    /// value the document needs is missing.
    Cls_SrkReportdata& GetReportdata(Cls_SrkReportdata& idata, const QString& s_GeraeteBez,
                                     int16_t i_Korrosion, int16_t i_VarVent, const RecordSet& selection,
                                     int16_t i_spracheflag);
    /// Point 1: the values of the selection's current row.
    void getDGrid(const RecordSet& selection);
    /// Point 2: the last row of the same type and circuit count in another operating mode.
    void getDGrid2(const RecordSet& selection);

private:
    QString text(const QVariant& value) const;
    QString required(const RecordSet& rst, const char* column) const;
    /// The brine flow of a result row in the unit of a brine flow.
    double brineFlow(const QVariant& shown) const;
};
