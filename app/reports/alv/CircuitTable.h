#pragma once
// The table of per-circuit results in the offer of a condenser with two to eight refrigerant
// circuits, and the small tools its offer shares: the row count the table is shaped to, the
// lines between its cells, cell widths of a row, the filler lines below the body and the right
// edge the offer's tables are aligned to.

#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

class CLS_AlvSet;
class Cls_Controler;
class Cls_LineReportHelper;
class Cls_UserDataFilter;
class ReportDocument;

namespace frimo::alv {

/// The id of the circuit table in the multi-circuit offer's template.
inline constexpr int kCircuitTable = 43;
/// The circuit table's columns: circuit, capacity, air inlet, condensing, hot-gas and effective
/// condensing temperature, refrigerant, strands, inlet, outlet (twips; 10679 in all).
inline constexpr int kCircuitColumnWidths[10] = {1060, 1300, 1035, 1197, 830, 1509, 1073, 870, 892, 913};
/// Rows the template must give the circuit table: the most a shaped table keeps (12, for eight
/// circuits) and one more.
inline constexpr int kCircuitTemplateRows = 13;

/// The shape of the circuit table for a circuit count: two caption rows, one row per circuit,
/// a spare row when the count is odd, two total rows.
struct CircuitTableShape {
    int16_t oddFlag = 0;
    int16_t rowCount = 0;
};
CircuitTableShape GetCircuitTableRows(const Cls_UserDataFilter& filter);

/// The width (twips) of one of a circuit-table cell's lines: right of columns 1 to 9, under even
/// rows; 0 for column 10, odd rows and any other attribute.
int16_t GetCircuitCellBorder(int attribute, int row, int column);

/// Widths of consecutive columns of a row, from column `firstColumn`.
struct RowWidths {
    int firstColumn = 1;
    QVector<int> widths;
};
/// Gives the cells of `row` named by `widths` their width and an empty text; other cells stay.
void SetRowWidths(ReportDocument& doc, int tableId, int row, const RowWidths& widths);

/// Filler lines under the body of the multi-circuit offer for a circuit count (fewer for more
/// circuits, whose table is longer); none outside 2 to 8 circuits.
std::optional<int16_t> fillerLineCount(int16_t circuits);

/// Where the multi-circuit offer's tables end on a page of that width (twips): 8188 plus 20.4 %
/// of the page width, in single precision.
double alignedRightEdge(int pageWidthTwips);

/// A connection of a circuit as the table prints it: the size in the user's length unit, "2x"
/// before it for two connections of that size. Both forms stand under the same unit caption.
QString connectionText(const Cls_Controler& c, int16_t size, int16_t count);

/// Fills the template's circuit table from the user's duty per circuit and the rated values of
/// row `rowId` of the condenser result set. True when a circuit is split over more than one
/// collector (marked with a star, which calls for the separate-circuits note).
bool FillCircuitTable(Cls_LineReportHelper& helper, const Cls_UserDataFilter& filter, const CLS_AlvSet& set,
                      int16_t rowId);

} // namespace frimo::alv
