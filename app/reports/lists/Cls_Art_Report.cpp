/*
 * Fills a report template with the article list of one project and shows it in a form.
 * ArtReportAusfuellen drives the run: it creates the helper that supplies the form, loads the
 * template into the form's document, writes headings and project data, has fillPositions write the
 * table rows, then calls ShowArtListe. The steps after loading work on the same document, reached
 * through m_helper, so neither fillPositions nor ShowArtListe can run before m_helper is set.
 */
#include "Cls_Art_Report.h"

#include "Cls_ProjectHelper.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportEditor.h"
#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectArticle.h"

#include <QStringList>

namespace {

/// A cell of the list: table id, row, column and the text id (0: the blanks that clear the
/// template's default).
struct HeadCell {
    int table, row, column;
    int16_t textId;
    const char* blanks;
};

// Table 13 gets only its first six headings here; ArtReportAusfuellen writes the seventh, whose
// text id is a shared constant.
const HeadCell kHeadCells[] = {
    {11, 1, 2, 1031, ""}, {11, 1, 3, 3714, ""}, {14, 1, 1, 0, "  "},  {12, 1, 3, 0, " "},
    {12, 1, 1, 1420, ""}, {12, 3, 1, 1213, ""}, {13, 1, 1, 2150, ""}, {13, 1, 2, 3009, ""},
    {13, 1, 3, 1387, ""}, {13, 1, 4, 2151, ""}, {13, 1, 5, 3011, ""}, {13, 1, 6, 2153, ""},
};

} // namespace

Cls_Art_Report::Cls_Art_Report() = default;
// Defaulted here, where the includes make the helper and definitions types complete, as deleting
// them through std::unique_ptr requires.
Cls_Art_Report::~Cls_Art_Report() = default;

// Null until the first ArtReportAusfuellen call. A failed template load leaves the helper in
// place, so a non-null result doesn't prove that a report was filled.
FrmDatenblatt* Cls_Art_Report::form() const {
    return m_helper ? &m_helper->GetForm() : nullptr;
}

bool Cls_Art_Report::ArtReportAusfuellen(Cls_Projectdata& ProjectData, Cls_ProjectDataZubehor* lines) {
    Cls_Controler& c = *m_appControler;
    // Each run replaces the previous helper, so callers should fetch form() again afterwards.
    m_helper = std::make_unique<Cls_ProjectHelper>();
    m_definitions = std::make_unique<Cls_Definitions>();
    Cls_Envirement& env = c.GetEnvt();
    FrmDatenblatt& form = m_helper->GetForm();
    form.AppControler = &c;
    form.I_ReportTyp = Cls_Definitions::I_ARTIKELLISTE;

    const int16_t sheet = Cls_Definitions::I_ARTIKELLISTE;
    m_breite = env.GetPageWidth(sheet, 0).toDouble() - env.GetPageMarginL(sheet, 0).toDouble() -
               env.GetPageMarginR(sheet, 0).toDouble();

    ReportDocument& doc = form.document();
    // Loading comes before any cell is written, since the cells addressed below belong to the
    // template. On failure the form is not shown.
    if (!doc.loadFile(m_definitions->S_ARTIKELLISTE)) {
        c.ShowMsgbox(c.LoadString(3950) + QLatin1Char(' ') + m_definitions->S_ARTIKELLISTE +
                         QLatin1Char('\n') + doc.lastError(),
                     frimo::kStyleExclamation);
        return false;
    }
    {
        // The enclosing block ends the batch before ShowArtListe displays the form.
        ReportDocument::Batch batch(doc);
        for (const HeadCell& cell : kHeadCells)
            doc.setTableCellText(cell.table, cell.row, cell.column,
                                 cell.textId != 0 ? c.LoadString(cell.textId)
                                                  : QString::fromUtf8(cell.blanks));
        doc.setTableCellText(12, 1, 2, ProjectData.projectName);
        doc.setTableCellText(12, 3, 2, ProjectData.customer);
        doc.setTableCellText(12, 4, 2, c.LoadString(2040) + QLatin1Char(' ') + env.getVersion());
        doc.setTableCellText(13, 1, 7, c.LoadString(frimo::projects::kTextGrossUnitPrice));

        fillPositions(ProjectData, lines);
        // The table's columns share the printable width; every row has the same widths.
        for (int column = 1; column <= kColumns; ++column)
            doc.setTableCellAttribute(kPositionsTable, 1, column, ReportDocument::CellWidth,
                                      m_breite * kColumnShare[column - 1]);
    }
    ShowArtListe();
    return true;
}

void Cls_Art_Report::fillPositions(Cls_Projectdata& ProjectData, Cls_ProjectDataZubehor* lines) {
    ReportDocument& doc = m_helper->GetForm().document();
    const RecordSet& items = ProjectData.Items;
    const int positions = items.recordCount();
    // The template's table has room for 57 positions under its head row; more get rows of their own.
    int rows = 1;
    // Counts existing rows by probing column 1 until no cell is found; rows includes the head row.
    while (doc.tableCellText(kPositionsTable, rows + 1, 1))
        ++rows;
    // With 58 rows, 57 are usable, so 60 positions append 3. With fewer positions, the surplus
    // template rows stay untouched.
    if (positions > rows - 1) doc.appendTableRows(kPositionsTable, positions - (rows - 1));

    // A missing column yields an invalid QVariant, which becomes an empty string in the cell, or 0
    // through toInt().
    const auto field = [&items](int row, const char* name) {
        const int index = items.fieldIndex(QLatin1String(name));
        return index >= 0 ? items.rowValue(row, index) : QVariant();
    };
    for (int i = 0; i < positions; ++i) {
        // Records count from 0, table rows from 1, and row 1 is the head, so record 0 goes to row
        // 2.
        const int row = i + 2;
        const QVariant position = field(i, "Position");
        // The unit's own line carries its catalogue article number; its accessory lines follow.
        QString articleNumbers = frimo::projects::shownArticle(field(i, "ArtikelNr").toString());
        if (lines != nullptr) {
            const QString numbers = lines->GetStringArtikelnr(position.toInt());
            // Accessory numbers share the unit's cell, on new lines; the check avoids a trailing
            // blank line.
            if (!numbers.isEmpty()) articleNumbers += QStringLiteral("\n") + numbers;
        }
        // The order here decides the table column: texts[0] goes to column 1. It must stay in step
        // with the headings and kColumnShare.
        const QString texts[kColumns] = {position.toString(),
                                         field(i, "Kuehlstelle").toString(),
                                         field(i, "Geraetetyp").toString(),
                                         field(i, "Varianten").toString(),
                                         articleNumbers,
                                         field(i, "Stueckzahl").toString(),
                                         field(i, "ArtikelPreise").toString()};
        for (int column = 1; column <= kColumns; ++column)
            doc.setTableCellText(kPositionsTable, row, column, texts[column - 1]);
    }
}

void Cls_Art_Report::ShowArtListe() {
    FrmDatenblatt& form = m_helper->GetForm();
    form.move(0, 0);
    form.show();
    // update() only schedules a repaint, which happens once control returns to the event loop.
    form.editor()->viewport()->update();
}
