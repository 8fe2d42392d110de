#include "reports/alv/CircuitTable.h"

#include "Cls_LineReportHelper.h"
#include "ReportDocument.h"
#include "ReportText.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/GroupedPattern.h"
#include "core/model/NumberFormat.h"
#include "selection/alv/CLS_AlvSet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextDocument>

#include <cmath>

namespace frimo::alv {
namespace {

constexpr int kColumns = 10;
constexpr int16_t kLine = 20;
constexpr int16_t kUnitTemperature = 1;
constexpr int16_t kUnitLength = 2;
constexpr int16_t kUnitCapacity = 8;
constexpr double kTableFontSize = 7;

/// Caption of a column: row 1 a text id, row 2 a text with unit placeholders (or as it stands).
struct Caption {
    int16_t textId;
    const char* second;
};
const Caption kCaptions[kColumns] = {
    {1602, nullptr},       {1649, "Qc [#8#]"}, {1301, "TL1 [#1#]"}, {1604, "tc [#1#]"}, {1528, "toh [#1#]"},
    {1650, "tceff [#1#]"}, {1300, " "},        {1322, "X"},         {2123, "#2#"},      {2124, "#2#"},
};

int rowCount(const ReportDocument& doc, int table) {
    const auto size = doc.tableSize(table);
    return size ? size->first : 0;
}

void caretAt(ReportDocument& doc, int row, int column) {
    if (const auto start = doc.tableCellStart(kCircuitTable, row, column)) doc.setSelectionStart(*start - 1);
}

void setWidth(ReportDocument& doc, int row, int column) {
    doc.setTableCellAttribute(kCircuitTable, row, column, ReportDocument::CellWidth,
                              kCircuitColumnWidths[column - 1]);
}

void setLines(ReportDocument& doc, int row, int column, int borderRow) {
    doc.setTableCellAttribute(kCircuitTable, row, column, ReportDocument::CellRightBorder,
                              GetCircuitCellBorder(ReportDocument::CellRightBorder, row, column));
    doc.setTableCellAttribute(kCircuitTable, row, column, ReportDocument::CellBottomBorder,
                              GetCircuitCellBorder(ReportDocument::CellBottomBorder, borderRow, column));
}

/// Writes a cell's text and makes it bold (and of `points` size when given) by selecting it.
void writeBold(ReportDocument& doc, int row, int column, const QString& text, double points = 0) {
    doc.setTableCellText(kCircuitTable, row, column, text);
    const auto start = doc.tableCellStart(kCircuitTable, row, column);
    if (!start) return;
    doc.setSelectionStart(*start - 1);
    doc.setSelectionLength(int(doc.tableCellText(kCircuitTable, row, column).value_or(QString()).size()));
    doc.setBold(true);
    if (points > 0) doc.setFontSize(points);
    doc.formattingSwitch();
}

/// Deletes rows behind the captions until the table has `rows`; a table that is short gets rows
/// added instead, so the shaping ends whatever the template gave.
void shape(ReportDocument& doc, int rows) {
    int count = rowCount(doc, kCircuitTable);
    while (count > rows) {
        caretAt(doc, 3, 1);
        if (!doc.deleteRow()) return;
        const int left = rowCount(doc, kCircuitTable);
        if (left >= count) return;
        count = left;
    }
    if (count < rows) doc.appendTableRows(kCircuitTable, rows - count);
}

} // namespace

QString connectionText(const Cls_Controler& c, int16_t size, int16_t count) {
    const QString shown =
        c.LoadUnitVal(double(size), kUnitLength, {c.LoadUnitFormat(kUnitLength)}).toString();
    return count > 1 ? QString::number(count) + QStringLiteral("x") + shown : shown;
}

CircuitTableShape GetCircuitTableRows(const Cls_UserDataFilter& filter) {
    const int16_t n = filter.KreislaufAnz;
    if (IstGerade(n)) return {0, int16_t(n + 4)};
    return {1, int16_t(n + 5)};
}

int16_t GetCircuitCellBorder(int attribute, int row, int column) {
    if (attribute == ReportDocument::CellRightBorder) return column < kColumns ? kLine : 0;
    if (attribute == ReportDocument::CellBottomBorder) return IstGerade(int16_t(row)) ? kLine : 0;
    return 0;
}

void SetRowWidths(ReportDocument& doc, int tableId, int row, const RowWidths& widths) {
    for (int i = 0; i < widths.widths.size(); ++i) {
        const int column = widths.firstColumn + i;
        doc.setTableCellAttribute(tableId, row, column, ReportDocument::CellWidth, widths.widths[i]);
        doc.setTableCellText(tableId, row, column, QString());
    }
}

std::optional<int16_t> fillerLineCount(int16_t circuits) {
    if (circuits < 2 || circuits > 8) return std::nullopt;
    return int16_t(8 - (circuits - 1) / 2);
}

double alignedRightEdge(int pageWidthTwips) {
    const float share = 0.204f * float(pageWidthTwips);
    return 8188.0 + double(share);
}

bool FillCircuitTable(Cls_LineReportHelper& h, const Cls_UserDataFilter& u, const CLS_AlvSet& set,
                      int16_t rowId) {
    ReportDocument& doc = h.document();
    const Cls_Controler& c = *h.AppControler;
    const Separators seps = h.seps();
    const int16_t n = u.KreislaufAnz;
    const CircuitTableShape shapeOf = GetCircuitTableRows(u);
    const QString capacityFormat = c.LoadUnitFormat(kUnitCapacity);
    const QString temperatureFormat = c.LoadUnitFormat(kUnitTemperature);
    auto temperature = [&](const QVariant& value) {
        return c.LoadUnitVal(value, kUnitTemperature, {temperatureFormat}).toString();
    };

    // Captions; the table's small type lets ten columns stand on one line.
    caretAt(doc, 1, 1);
    doc.formattingSwitch();
    doc.setBold(true);
    doc.setFontSize(kTableFontSize);
    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row <= 2; ++row) {
            setWidth(doc, row, col);
            doc.setTableCellAttribute(kCircuitTable, row, col, ReportDocument::CellRightBorder,
                                      GetCircuitCellBorder(ReportDocument::CellRightBorder, row, col));
        }
        doc.setTableCellAttribute(kCircuitTable, 2, col, ReportDocument::CellBottomBorder,
                                  GetCircuitCellBorder(ReportDocument::CellBottomBorder, 2, col));
        const Caption& caption = kCaptions[col - 1];
        doc.setTableCellText(kCircuitTable, 1, col, h.text(caption.textId));
        const QString second = caption.second == nullptr ? h.text(1603)
                               : col == 7 || col == 8    ? QLatin1String(caption.second)
                                                         : c.LoadUnit(QLatin1String(caption.second));
        doc.setTableCellText(kCircuitTable, 2, col, second);
    }

    shape(doc, shapeOf.rowCount);

    // One row per circuit.
    doc.formattingSwitch();
    doc.setBold(false);
    doc.setFontSize(kTableFontSize);
    double total = 0;
    bool separateCircuits = false;
    for (int16_t k = 1; k <= n; ++k) {
        const int row = k + 2;
        for (int col = 1; col <= kColumns; ++col) {
            setLines(doc, row, col, k);
            setWidth(doc, row, col);
        }
        doc.setTableCellText(kCircuitTable, row, 1, u.getKreislIdKr(k).toString());
        doc.setTableCellText(kCircuitTable, row, 2,
                             report::formatted(set.getQceffKreis(rowId, k), capacityFormat, seps));
        // The total adds the capacities as shown, so it matches the column.
        total +=
            parseLocaleNumber(doc.tableCellText(kCircuitTable, row, 2).value_or(QString()), seps).value_or(0);
        doc.setTableCellText(kCircuitTable, row, 3, temperature(u.getLufteintrAlvKr(k)));
        doc.setTableCellText(kCircuitTable, row, 4, temperature(u.getVerflTempKr(k)));
        doc.setTableCellText(kCircuitTable, row, 5, temperature(u.getHeissgasTemp(k)));
        // The duty grouped as the window shows it, its unit kept to it.
        const QString required = report::formatted(c.LoadUnitVal(u.getKaelteleistungAlv(k), kUnitCapacity),
                                                   groupedPattern(QStringLiteral("0")), seps);
        doc.setTableCellText(kCircuitTable, row, 6,
                             report::formatted(set.getTceffKreis(rowId, k), temperatureFormat, seps) +
                                 QStringLiteral(" (") + h.text(1083) + QStringLiteral(" ") +
                                 report::withUnit(required, c.LoadUnit(QStringLiteral("#8#"))) +
                                 QStringLiteral(")"));
        doc.setTableCellText(kCircuitTable, row, 7, u.getKaelteMAlvKr(k).toString());
        doc.setTableCellText(kCircuitTable, row, 8, QString::number(set.getStraengeKreis(rowId, k)));
        QString inlet = connectionText(c, set.getEingKreis(rowId, k), set.getEingAnzKreis(rowId, k));
        QString outlet = connectionText(c, set.getAusgKreis(rowId, k), set.getAusgAnzKreis(rowId, k));
        // A circuit fed through more than one collector of this unit is two separate circuits.
        if (set.getCollAnzKreis(rowId, k) > 1) {
            inlet += QStringLiteral("*");
            outlet += QStringLiteral("*");
            separateCircuits = true;
        }
        doc.setTableCellText(kCircuitTable, row, 9, inlet);
        doc.setTableCellText(kCircuitTable, row, 10, outlet);
    }

    RowWidths all{1, QVector<int>(std::begin(kCircuitColumnWidths), std::end(kCircuitColumnWidths))};
    if (shapeOf.oddFlag == 1) SetRowWidths(doc, kCircuitTable, n + 3, all);

    // Totals.
    const int t1 = n + shapeOf.oddFlag + 3;
    const int t2 = t1 + 1;
    const RowWidths rest{3, all.widths.mid(2)};
    SetRowWidths(doc, kCircuitTable, t1, rest);
    SetRowWidths(doc, kCircuitTable, t2, rest);
    doc.setTableCellText(kCircuitTable, t2, 2, QString());
    writeBold(doc, t1, 1, h.text(2127));
    // The total stands under the column's head but on a row of its own, grouped as the window's
    // total and held to its unit by a no-break space. Six digits of Btu/h with their unit are
    // wider than the column in the document's size: they take a smaller size, down to the size of
    // the capacities above them; wider still, the unit stands in the next cell at the full size.
    const QString number = report::formatted(total, groupedPattern(capacityFormat), seps);
    const QString unit = c.LoadUnit(QStringLiteral("#8#"));
    QFont font = doc.document()->defaultFont();
    font.setBold(true);
    const double room = kCircuitColumnWidths[1] / 20.0 - 6; // points, less the cell's inner gaps
    double points = 10;
    // Measured on a device of 72 dots per inch: its dots are points.
    QImage pointDevice(1, 1, QImage::Format_Mono);
    pointDevice.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
    pointDevice.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
    const auto fits = [&](const QString& text) {
        font.setPointSizeF(points);
        return QFontMetricsF(font, &pointDevice).horizontalAdvance(text) <= room;
    };
    while (points > kTableFontSize && !fits(number + QChar(0x00A0) + unit))
        points -= 0.5;
    if (fits(number + QChar(0x00A0) + unit)) {
        writeBold(doc, t1, 2, number + QChar(0x00A0) + unit, points);
    } else {
        writeBold(doc, t1, 2, number);
        writeBold(doc, t1, 3, unit);
    }
    for (int col = 1; col <= kColumns; ++col) {
        for (int row : {t1, t2}) {
            doc.setTableCellAttribute(kCircuitTable, row, col, ReportDocument::CellTopBorder,
                                      row == t1 ? kLine : 0);
            doc.setTableCellAttribute(kCircuitTable, row, col, ReportDocument::CellRightBorder, 0);
            doc.setTableCellAttribute(kCircuitTable, row, col, ReportDocument::CellBottomBorder, 0);
            setWidth(doc, row, col);
        }
    }
    writeBold(doc, t2, 1, h.text(2128), 9);
    return separateCircuits;
}

} // namespace frimo::alv
