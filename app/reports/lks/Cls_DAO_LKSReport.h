#pragma once
// The product data of one brine unit for its data sheet and offer: article numbers, weights,
// fans, coil, electric defrost, materials (standard or of the chosen corrosion variant), brine
// connections (of the circuit variant, or by tube material and circuit count), the fan
// (standard or of the chosen fan variant) with its operating and name-plate values, dimensions
// and drawings; and the values of the chosen result row at both fan speeds.
//
// Every key reaches SQL as a bound value compared for equality (the key columns compare without
// regard to case). The selection is only read: the row of the other fan speed is searched
// without moving its cursor, so the grid and the chosen row stay where they were.

#include "ProductReader.h"

#include <QString>

#include <cstdint>

class Cls_LKSReportdata;
class RecordSet;

class Cls_DAO_LKSReport : public frimo::report::ProductReader<Cls_LKSReportdata> {
public:
    /// Fills `idata` for the unit `s_GeraeteBez` with corrosion variant `i_Rostsch` and fan
    /// variant `i_VarVent` (1: the standard execution). Throws SqlError when a query fails.
    Cls_LKSReportdata& GetReportdata(Cls_LKSReportdata& idata, const QString& s_GeraeteBez, int16_t i_Rostsch,
                                     int16_t i_VarVent, const RecordSet& selection, int16_t i_spracheflag);
    /// Connection sizes stored with the circuit variant (the last row wins).
    void Anschluss(const RecordSet& rows);
    /// Connection sizes by tube material and circuit count; `bKreise2`: two circuits share one
    /// size; `bSPAnschluss`: the special copper columns (ANS_CU).
    void Anschl_mat(const RecordSet& rows, bool bKreise2, bool bSPAnschluss);
    /// Speed 1, then the row of the same type and circuit count at the other speed of the fan
    /// (`fan`: its row, on its name-plate speeds); none for a fan of one speed or a row at neither
    /// of its speeds (the unit's other row then belongs to another fan).
    void getDGrid2(const RecordSet& selection, const RecordSet& fan);
    /// The values of the selection's current row (speed 1).
    void getDGrid(const RecordSet& selection);
    /// The article number of the circuit variant with `i_Str` circuits (frimo::projects::brineUnitArticle).
    static QString getArtNr_Kuehler(int16_t i_Str, const QString& s_Var);

private:
    void connections(const RecordSet& selection);
};
