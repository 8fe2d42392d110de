/*
 * Supplies the cost listing's columns, totals, templates and page heads to ProjectTableReport,
 * which runs the fill. The two public fill methods pick the current or the older page make-up, and
 * the base calls back the matching layout and head method, then positionCell for each cell.
 * Columns, totals and headings are matched by position alone, so a change to one has to be made in
 * all. A page's tables are addressed by number, counted back from its position table.
 */
#include "Cls_ProjectRepDB.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"

#include <QColor>

#include <stdexcept>

namespace {

// The numerators add up to 530, so the columns fill the usable width exactly: at 10600 twips the
// first gets 38 / 530 of it, 760. A changed width has to be taken from another column.
const std::vector<ProjectTableReport::Column>& costColumns() {
    // Shares of 530 parts of the usable width. The headings and the bold sum of the last row
    // stand unbroken in every language ("Summe", "Descuento", "of pieces", "[%]").
    static const std::vector<ProjectTableReport::Column> columns{
        {"Position", false, "", 38 / 530.0},     {"Kuehlstelle", true, "", 57 / 530.0},
        {"Geraetetyp", true, "", 64 / 530.0},    {"Varianten", false, "", 66 / 530.0},
        {"BruttoStueck", false, "", 50 / 530.0}, {"Stueckzahl", false, "", 40 / 530.0},
        {"BruttoGesamt", false, "", 51 / 530.0}, {"Rabatt", false, "", 40 / 530.0},
        {"Netto", false, "", 50 / 530.0},        {"DB", false, "", 30 / 530.0},
        {"ProKo", false, "", 44 / 530.0},
    };
    return columns;
}

/// The 16 colours of the background palette, by number.
constexpr QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

} // namespace

// One entry per column, in column order: the sixth sums Stueckzahl, the last ProKo. Total::Cost
// also makes the base add up the cost prices, which the margin needs.
Cls_ProjectRepDB::Cls_ProjectRepDB()
    : ProjectTableReport(kLineCap, costColumns(),
                         {Total::None, Total::None, Total::None, Total::None, Total::None, Total::Pieces,
                          Total::Gross, Total::None, Total::Net, Total::Margin, Total::Cost}) {}

void Cls_ProjectRepDB::ReportAusfuellen(Cls_Projectdata& ProjectData) {
    fillPaged(ProjectData, Cls_Definitions::I_DBA, 1);
}

// The caption is non-empty text 2081 where the string table has it, and then replaces the window's
// title.
void Cls_ProjectRepDB::XX_ReportAusfuellen(Cls_Projectdata& ProjectData) {
    fillOlder(ProjectData, Cls_Definitions::I_PROJECTBLATT, 1, controller().LoadString(2081));
}

void Cls_ProjectRepDB::ChangeBackColor(int16_t& ColorCode) {
    // Checked before the window is looked up, so a bad number throws even when no window exists,
    // and the palette is not read outside its 16 entries.
    if (ColorCode < 0 || ColorCode > 15)
        throw std::invalid_argument("background colour " + std::to_string(ColorCode) + " is not 0 to 15");
    // Before the first fill there is no window and the call has no effect. Colour 4, for example,
    // gives red 128, green 0, blue 0.
    if (FrmDatenblatt* window = form()) window->document().setBackgroundColor(QColor(kPalette[ColorCode]));
}

ProjectTableReport::Layout Cls_ProjectRepDB::pagedLayout() const {
    return {definitions().S_DBAUFSTELLUNG, definitions().S_DBAUFSTELLUNG, 26, false};
}

// A position that would take the page past 23 text lines starts the next one: after 20 used lines,
// 3 more still fit and 4 do not.
ProjectTableReport::Layout Cls_ProjectRepDB::olderLayout() const {
    return {definitions().S_DBAUFSTELLUNG_ALT, definitions().S_DBAUFSTELLUNG_ALT, 23, true};
}

void Cls_ProjectRepDB::writePageHead(int table, int) {
    ReportDocument& doc = document();
    doc.formattingSwitch(); // the last page's formats end here
    const Cls_Controler& c = controller();
    // The position table is 25 on page 1 and 10 higher on each further page, so the head is 21, 31
    // and so on. writePageNumbers relies on the same numbers.
    const int head = table - 4;
    doc.setTableCellText(head, 1, 1, QStringLiteral(" "));
    doc.setTableCellText(head, 1, 2, c.LoadString(1441));
    // A placeholder: writePageNumbers overwrites this cell once the page count is known.
    doc.setTableCellText(head, 1, 3, QStringLiteral(" "));
    doc.formattingSwitch();
    setHeadWidths(head);
    doc.setTableCellText(head, 2, 2, c.LoadString(1439));
    writeDate(head);
    // Ends the right alignment and plain type that writeDate set, before the project block is
    // written.
    doc.formattingSwitch();
    doc.setBold(true);
    doc.setFontSize(9);
    doc.setTableCellText(table - 3, 1, 1, QStringLiteral(" "));
    writeProjectBlock(table - 2, QStringLiteral("       "));
    writeRow(table - 1, 1, {versionLine(colon() + QStringLiteral(" ")), QString(), QString()});
    writeRow(table, 1, headings());
    setRowWidths(table, 1);
}

void Cls_ProjectRepDB::writeOlderPageHead(int table, int) {
    ReportDocument& doc = document();
    doc.formattingSwitch(); // the last page's formats end here
    const Cls_Controler& c = controller();
    const int head = table - 4;
    writeRow(head, 1, {QStringLiteral(" "), c.LoadString(1441), QStringLiteral(" ")});
    doc.setTableCellText(head, 2, 2, c.LoadString(1439));
    doc.setTableCellText(table - 3, 1, 1, QStringLiteral(" "));
    writeProjectBlock(table - 2, QStringLiteral("       "));
    writeRow(table - 1, 1, {versionLine(colon() + QStringLiteral(" ")), QString(), QString()});
    // The heading row's widths are not set here; fillOlder does that right after this call.
    writeRow(table, 1, headings());
}

QString Cls_ProjectRepDB::positionCell(const RecordSet& items, int column, bool older) const {
    // Columns count from 1, so 11 is ProKo, the last one. A null cost price is also left out of
    // the cost total.
    if (column == 11 && items.isNull(QStringLiteral("ProKo"))) {
        // A position without cost price: one blank; the older make-up leaves the cell empty
        // except on the first row of a page it began.
        return !older || firstOnOlderPage() ? QStringLiteral(" ") : QString();
    }
    return ProjectTableReport::positionCell(items, column, older);
}
