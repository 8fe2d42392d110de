#pragma once
// The product data of one condenser for its documents: unit, performance data and
// connections, coil, materials (standard or of the chosen corrosion protection), fan (standard
// or of the chosen fan variant) with its name plate, dimensions and drawings; and the two
// operating points, taken from the rows the result set holds for the chosen unit (one row per
// fan speed). Serves the one-circuit and the multi-circuit documents.
//
// Every key reaches SQL as a bound value compared for equality. The selection is only read.
// The operating points come from the rows of this call alone: a row of another unit, or of an
// earlier request, never stands in for a missing one; a missing point 2 is left blank.

#include "ProductRead.h"
#include "ProductReader.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

class Cls_AlvReportdata;
class RecordSet;

class Cls_DAO_AlvReport : public frimo::report::ProductReader<Cls_AlvReportdata> {
public:
    /// What the window says about the row the document was asked for: its designation, the
    /// operating mode remembered for it and the mode of the grid's current row.
    struct Choice {
        QString typ;
        QString rememberedMode;
        QString currentMode;
    };
    /// The result-set values of one row that an operating point takes.
    struct Row {
        QString typ, Betriebsart;
        QVariant Leistung, LPA, LWA, a, LuftStrom, x, VerfDatenOutId;
    };

    /// Fills `idata` for the unit `s_GeraeteBez` with corrosion variant `i_Rostsch` and fan
    /// variant `i_VarVent` (1: the standard execution). `idata.AlvSet` must be set (the
    /// temperatures of the chosen rows come from it). Throws SqlError when a query fails and
    /// ReportDataError when a key the later reads need is missing.
    Cls_AlvReportdata& GetReportdata(Cls_AlvReportdata& idata, const QString& s_GeraeteBez, int16_t i_Rostsch,
                                     int16_t i_VarVent, const RecordSet& selection, const Choice& choice);

    /// Row A: the chosen unit's row of the remembered mode, else its first row; none when the
    /// selection holds no row of the unit.
    void getDGrid(const RecordSet& selection);
    /// Row A, then (two fan speeds) row B: the unit's other row of the same circuits in another
    /// mode; then the operating points.
    void getDGrid2(const RecordSet& selection);
    /// Points 1 and 2 from rows A and B.
    void ausWahlbetrArt();

    const std::optional<Row>& rowA() const { return m_rowA; }
    const std::optional<Row>& rowB() const { return m_rowB; }

private:
    void setPoint(int point, const Row& row, const QString& tceff);
    void clearPoint2();
    QString text(const QVariant& value) const;
    Choice m_choice;
    std::optional<Row> m_rowA, m_rowB;
};
