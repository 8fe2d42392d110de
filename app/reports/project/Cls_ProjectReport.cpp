/*
 * Supplies the project list's nine columns, totals, templates and page heads to
 * ProjectTableReport, which walks the positions and breaks the pages. The base calls the layout,
 * head and cell methods of the make-up chosen by the public fill method. Column order ties
 * together the cells, headings and sums. Page heads are written before the number of pages is
 * known, so the page cell is completed after the last position.
 */
#include "Cls_ProjectReport.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"

namespace {

// The shares add up to 1. With nine columns the base leaves out the margin and cost headings,
// which it adds only above nine.
const std::vector<ProjectTableReport::Column>& listColumns() {
    static const std::vector<ProjectTableReport::Column> columns{
        {"Position", true, "", 0.07},      {"Kuehlstelle", true, "", 0.11},   {"Geraetetyp", true, "", 0.12},
        {"Varianten", false, " ", 0.25},   {"BruttoStueck", false, "", 0.10}, {"Stueckzahl", false, "", 0.08},
        {"BruttoGesamt", false, "", 0.10}, {"Rabatt", false, "", 0.07},       {"Netto", false, "", 0.10},
    };
    return columns;
}

} // namespace

// Without Total::Cost the base does not read the cost prices, so they stay out of this list's
// sums.
Cls_ProjectReport::Cls_ProjectReport()
    : ProjectTableReport(kLineCap, listColumns(),
                         {Total::None, Total::None, Total::None, Total::None, Total::None, Total::Pieces,
                          Total::Gross, Total::None, Total::Net}) {}

void Cls_ProjectReport::ReportAusfuellen(Cls_Projectdata& ProjectData, int32_t BlattTyp) {
    fillPaged(ProjectData, Cls_Definitions::I_PRZU, BlattTyp);
}

// The empty caption leaves the window's title as it is.
void Cls_ProjectReport::X_ReportAusfuellen(Cls_Projectdata& ProjectData, int32_t& BlattTyp) {
    fillOlder(ProjectData, Cls_Definitions::I_PROJECTBLATT, BlattTyp, QString());
}

// Needs a window from an earlier fill, since document() reads through the helper that fill
// creates. A cell the table does not have gives no value.
std::optional<int> Cls_ProjectReport::positionTable(int tableId, int row, int column) const {
    const auto start = document().tableCellStart(tableId, row, column);
    if (!start) return std::nullopt;
    return *start + 1;
}

ProjectTableReport::Layout Cls_ProjectReport::pagedLayout() const {
    return {definitions().S_PROJEKTZUSAMMENST, definitions().S_PROJEKTZUSAMMENST, 26, false};
}

// Page 1 and the further pages use different templates. The budget counts text lines, not
// positions: with 22 used, a position of 3 lines makes 25, exceeds 24 and moves to the next page.
ProjectTableReport::Layout Cls_ProjectReport::olderLayout() const {
    return {definitions().S_PROJEKTZUSAMMENST, definitions().S_PROJEKTZUSAMMENST_FOLGESEITE, 24, true};
}

void Cls_ProjectReport::writePageHead(int table, int page) {
    ReportDocument& doc = document();
    doc.formattingSwitch(); // the last page's formats end here
    const Cls_Controler& c = controller();
    const int head = table - 4;
    doc.setTableCellText(head, 1, 1, QString());
    doc.formattingSwitch();
    doc.setBold(true);
    doc.setFontSize(12);
    doc.setTableCellText(head, 1, 2, c.LoadString(1031));
    doc.formattingSwitch();
    doc.setBold(false);
    doc.setFontSize(8);
    // Replaced by "page q of N" at the end.
    doc.setTableCellText(head, 1, 3, c.LoadString(3007) + QLatin1Char(':') + QString::number(page));
    // Ends the 8-point type of the page cell, so the second head row starts without it.
    doc.formattingSwitch();
    setHeadWidths(head);
    doc.setBold(true);
    doc.setFontSize(9);
    doc.setTableCellText(head, 2, 2, QString());
    writeDate(head);
    // writeDate leaves its own size and alignment set; they end here.
    doc.formattingSwitch();
    doc.setBold(true);
    doc.setFontSize(9);
    doc.setAlignment(ReportTemplate::Alignment::Right);
    doc.setTableCellText(table - 3, 1, 1, QString());
    writeProjectBlock(table - 2, QStringLiteral(" "));
    // The right alignment and bold type set above must end before the version line, which is plain
    // 8 point.
    doc.formattingSwitch();
    doc.setBold(false);
    doc.setFontSize(8);
    writeRow(table - 1, 1,
             {versionLine(colon() + QStringLiteral(" ")), QStringLiteral(" "), QStringLiteral(" ")});
    // Keeps the version line's small type out of the column headings.
    doc.formattingSwitch();
    writeRow(table, 1, headings());
    setRowWidths(table, 1);
}

// Sets no fonts and writes no date. The page cell is left alone too, as writePageNumbers fills it
// at the end.
void Cls_ProjectReport::writeOlderPageHead(int table, int) {
    ReportDocument& doc = document();
    doc.formattingSwitch(); // the last page's formats end here
    const Cls_Controler& c = controller();
    const int head = table - 4;
    doc.setTableCellText(head, 1, 1, QString());
    doc.setTableCellText(head, 1, 2, c.LoadString(1031));
    doc.setTableCellText(head, 2, 2, QString());
    doc.setTableCellText(table - 3, 1, 1, QString());
    writeProjectBlock(table - 2, QStringLiteral(" "));
    writeRow(table - 1, 1,
             {versionLine(colon() + QStringLiteral(" ")), QStringLiteral(" "), QStringLiteral(" ")});
    writeRow(table, 1, headings());
}

QString Cls_ProjectReport::positionCell(const RecordSet& items, int column, bool older) const {
    // The older make-up writes the position number and the unit type as they are.
    if (older && column == 1) return items.value(QLatin1String(columns()[column - 1].field)).toString();
    // Passing false keeps blanks around the type; the product line, article number and operating
    // point still follow on lines of their own.
    if (older && column == 3) return unitCell(items, false);
    return ProjectTableReport::positionCell(items, column, older);
}
