#pragma once
// The product data of one pump-circulation unit for its data sheet and offer: the values of
// the chosen result row and of the same unit's row at its other fan speed, the unit, coil,
// electric defrost, materials, the pump variant's connections (or those of its circuit count,
// or, for a unit built as two circuits, those of half its circuits), fan and motor, dimensions
// and drawings.
//
// Every key reaches SQL as a bound value compared for equality without regard to case. The
// selection is only read: the speed-2 row is searched in a clone, so the grid's row and the
// chosen row the document reads afterwards stay where they were.

#include "ProductRead.h"
#include "ProductReader.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class Cls_PLKReportdata;
class RecordSet;

class Cls_DAO_PLKReport : public frimo::report::ProductReader<Cls_PLKReportdata> {
public:
    /// Fills `idata` for the unit `s_GeraeteBez` with corrosion variant `i_Rostsch` and fan
    /// variant `i_VarVent` (1: the standard execution). Throws SqlError when a query fails and
    /// ReportDataError when a value the document needs is missing.
    Cls_PLKReportdata& GetReportdata(Cls_PLKReportdata& idata, const QString& s_GeraeteBez, int16_t i_Rostsch,
                                     int16_t i_VarVent, const RecordSet& selection, int16_t i_spracheflag);
    /// Connections of a pump variant (or of the circuit table under its names): " - " for a Null.
    void Anschluss(const RecordSet& result);
    /// Connections of the circuit table; of two circuits ("2x" and a second line naming them).
    void Anschl_mat(const RecordSet& result, bool bKreise2);
    /// Speed 1: the values of the selection's current row.
    void getDGrid(const RecordSet& selection);
    /// Speed 1, then the row of the same type and circuits at the other speed of the fan (`fan`:
    /// its row, on its name-plate speeds); none for a fan of one speed or a row at neither of its
    /// speeds (the unit's other row then belongs to another fan).
    void getDGrid2(const RecordSet& selection, const RecordSet& fan);
    /// A unit of more than 2.4 circuits per tube row is built as two circuits: its connections
    /// are those of half its circuits, twice. True when that rule applied.
    bool Anschluss2Kreise(const RecordSet& selection);

private:
    QString text(const QVariant& value) const;
    /// A connection size of the catalogue in the locale's number form.
    QString sizeText(const QString& catalogueText) const;
    /// A rated value of the result set as plain text in the user's form.
    QString numberText(const QVariant& value) const;
    QString required(const RecordSet& rst, const char* column) const;
};
