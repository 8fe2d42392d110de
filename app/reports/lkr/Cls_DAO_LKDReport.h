#pragma once
// The product data of one DX unit for its data sheet and offer: article numbers, weights, coil,
// electric defrost, materials and connections (standard or of the chosen corrosion variant), the
// fan (standard or of the chosen fan variant) with its operating and name-plate values,
// dimensions, price and drawings; and the values of the chosen result row at both fan speeds.
//
// Every key reaches SQL as a bound value compared for equality (the key columns compare
// without regard to case). The selection is only read: the row of the other fan speed is
// searched without moving its cursor, so the grid and the chosen row stay where they were.

#include "ProductRead.h"
#include "ProductReader.h"

#include <QString>
#include <QVariant>

class Cls_LKDReportdata;
class RecordSet;

class Cls_DAO_LKDReport : public frimo::report::ProductReader<Cls_LKDReportdata> {
public:
    /// Fills `idata` for the unit `s_GeraeteBez` with corrosion variant `i_Rostsch` and fan
    /// variant `i_VarVent` (1: the standard execution). Throws SqlError when a query fails and
    /// ReportDataError when a value the document needs is missing.
    Cls_LKDReportdata& GetReportdata(Cls_LKDReportdata& idata, const QString& s_GeraeteBez, int16_t i_Rostsch,
                                     int16_t i_VarVent, const RecordSet& selection, int16_t i_spracheflag);
    /// The connection sizes of the result's rows (the last row wins).
    void Anschluss(const RecordSet& result);
    /// A connection of two circuits ("2x28") gets a second line naming them.
    void ZweiKreise();
    /// The values of the selection's current row (speed 1).
    void getDGrid(const RecordSet& selection);
    /// Speed 1, then the first row from the top with the same designation at the other speed of
    /// the fan (`fan`: its row, on its name-plate speeds); none for a fan of one speed or a row
    /// at neither of its speeds (the unit's other row then belongs to another fan).
    void getDGrid2(const RecordSet& selection, const RecordSet& fan);

private:
    QString plain(const QVariant& value) const;
    QString required(const RecordSet& rst, const char* column) const;
};
