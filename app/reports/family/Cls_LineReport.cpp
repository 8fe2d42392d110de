/*
 * Builds the printed data sheet or offer for one chosen unit and publishes it in the report
 * window. takeChoice stores the choice and its shown row, and collectSupplements turns the chosen
 * accessories and the dialog's total into parallel row lists. The head, foot and page-two methods
 * then write these and the user's company and offer texts into named fields and numbered tables of
 * the helper's ReportDocument. publishDocument comes last: it hands over the record, ties the
 * caller's answer to the choice, and lets ShowReport settle page lines and page numbers before the
 * window appears. The supplement sum and the dialog-total flag set during collection steer the
 * price texts later.
 */
#include "Cls_LineReport.h"

#include "AnswerFile.h"
#include "Cls_LineReportHelper.h"
#include "FrmDatenblatt.h"
#include "ListedAccessories.h"
#include "ReportDocument.h"
#include "ReportText.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/VariantsDialog.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/ComposedText.h"
#include "core/model/DocumentDate.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using D = Cls_Definitions;

/// Amounts of money as the result grids write prices: grouped thousands, two decimals.
const QString kMoneyFormat = QStringLiteral("###,##0.00");

/// "(see page %1)": the offer's note on the page of its variants and accessories.
constexpr int16_t kTextSeePage = 3563;
/// The tallest logo in a document head (twips): 2 cm.
constexpr int kLogoHeight = 1134;

const QString kLineBreak = QStringLiteral("\r\n");
/// The last row of the accessories page: one label for the total of versions and accessories.
constexpr int16_t kTextTotalOfSupplements = 3935;

} // namespace

// Takes over the helper, which must not be null: its form is fetched at once, so that m_window is
// set before any report is made.
Cls_LineReport::Cls_LineReport(std::unique_ptr<Cls_LineReportHelper> helper) : m_helper(std::move(helper)) {
    m_window = &m_helper->GetForm();
}

// Defined here, where the helper's header is included, because a std::unique_ptr needs the
// complete type to delete what it owns.
Cls_LineReport::~Cls_LineReport() = default;

// The helper keeps a controller pointer of its own, so both are set together; otherwise its texts
// and messages could work with another controller than the report.
void Cls_LineReport::SetControler(Cls_Controler* controller) {
    AppControler = controller;
    m_helper->SetControler(controller);
}

// Copies the pointer straight into the helper's member, without the helper's SetControler that the
// method above goes through.
void Cls_LineReport::SetAppcontrolerToHelper() {
    m_helper->AppControler = AppControler;
}

// Appends one supplement row. The lists are parallel: index i in each of them belongs to the same
// row, and countvar is their common length, so a row must be added to all of them here and nowhere
// in part. An empty key falls back to the heading.
void Cls_LineReport::GetSupplData(Supplements& rows, const QString& thema, const QString& bezGeraet,
                                  const QString& bezVariante, const QString& preis,
                                  const QString& schluessel) const {
    rows.sa_Thema << thema;
    rows.sa_Schluessel << (schluessel.isEmpty() ? thema : schluessel);
    rows.sa_BezGeraet << bezGeraet;
    rows.sa_BezVariante << bezVariante;
    // An empty price counts as 0, and so does one that does not parse. collectSupplements has
    // checked the prices of the chosen lines before it comes here.
    rows.da_Preis << (preis.isEmpty() ? 0.0
                                      : frimo::parseLocaleNumber(preis, m_helper->seps()).value_or(0.0));
    ++rows.countvar;
}

// Asks for a file, so a folder of that name counts as missing too. The result is false with or
// without a controller; the controller only decides whether the user is told.
bool Cls_LineReport::templateThere(bool sheet) const {
    const QString path = templatePath(sheet);
    if (QFileInfo(path).isFile()) return true;
    if (AppControler != nullptr)
        AppControler->ShowMsgbox(m_helper->text(I_MsgVorlageFehlt).replace(QStringLiteral("%1"), path),
                                 frimo::kStyleExclamation);
    return false;
}

// The page set-up has to run on the finished document and before the window is shown. m_window is
// taken anew from showWindow, which returns the window that is really on screen.
void Cls_LineReport::ShowReport() {
    setOutPages();
    m_window = m_helper->showWindow();
}

namespace {
/// The id of the first field named `name`; 0 when there is none.
int fieldNamed(const ReportDocument& doc, const QString& name) {
    // Id 0 works at both ends of the walk: passed in, it asks for the first field, and returned,
    // it means there are no more. So callers can test the result of this function against 0.
    for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
        if (doc.fieldName(id) == name) return id;
    return 0;
}
/// "#PAGE# of #PAGES#" in the language of the document.
QString pageOfPages(const Cls_LineReportHelper& h) {
    return QStringLiteral("#PAGE# ") + h.text(1442) + QStringLiteral(" #PAGES#");
}
} // namespace

// Last pass over a written document: sets the page lines, turns the page field into a real page
// number, marks the blocks that must not be split and names the document. It finds its places by
// field name, so a field a template lacks is passed over without harm.
void Cls_LineReport::setOutPages() {
    Cls_LineReportHelper& h = *m_helper;
    ReportDocument& doc = h.document();
    FrmDatenblatt& form = h.GetForm();
    const bool offer = form.I_ReportTyp == D::I_ANGEBOTSBLATT;
    // Without a current row or a "typ" column the unit stays empty, and both the page title and
    // the document name below go without it.
    const QString unit = m_shown.hasCurrent() && m_shown.hasField(QStringLiteral("typ"))
                             ? m_shown.value(QStringLiteral("typ")).toString().trimmed()
                             : QString();
    const QString offerNumber = offer && m_envt != nullptr ? m_envt->WertAngebotsNr.trimmed() : QString();
    // A page the text runs onto names what it belongs to and which page it is; every page has
    // the foot line of the page set-up.
    QString title = offerNumber.isEmpty() ? QString() : h.label(3005) + QStringLiteral(" ") + offerNumber;
    // The three blanks part the unit from the offer number and are left out when the title starts
    // with the unit. Offer number 17 and unit X1 give the label, then "17   X1"; a data sheet
    // gives "X1".
    if (!unit.isEmpty()) title += (title.isEmpty() ? QString() : QStringLiteral("   ")) + unit;
    doc.setPageLines(
        {title + QLatin1Char('\t') + h.label(3007).trimmed() + QStringLiteral(" ") + pageOfPages(h),
         m_envt != nullptr ? m_envt->WertFusszeileLinksUnten.simplified() : QString(), 8});
    // Replaces the plain page text that offerFooter wrote into this field with one that follows
    // the real page count.
    if (const int field = fieldNamed(doc, QStringLiteral("WSeite")))
        doc.addPageNumberField(field, pageOfPages(h));
    // What closes the document is read together: none of its lines runs onto a page of its own.
    // An offer closes with its price block, the terms and the greeting and signature, a data
    // sheet with the heading and list of its variants and accessories.
    const int closing = fieldNamed(doc, offer ? QStringLiteral("GeraetePreis1") : QStringLiteral("NewHead"));
    // The searches below make other fields current. The field that was current is remembered here
    // and restored after the last of them; 0 means there was none to restore.
    const int current = doc.currentField();
    // The drawings and the list of the dimensions they show are read together.
    if (const int drawing = fieldNamed(doc, QStringLiteral("Image1"));
        drawing != 0 && doc.setCurrentField(drawing))
        doc.keepTableTogether(doc.fieldStart());
    // The pressure-equipment sentence ends in its figure and unit: it is read on one page.
    if (const int ped = fieldNamed(doc, QStringLiteral("Einstufung")); ped != 0 && doc.setCurrentField(ped))
        doc.keepParagraphTogether(doc.fieldStart());
    // A heading field that is there but blank opens no closing block, as on a data sheet whose
    // heading text is empty, so its text is checked and not just its presence.
    if (closing != 0 && doc.setCurrentField(closing) && !doc.fieldText().trimmed().isEmpty())
        doc.keepClosingBlockTogether(doc.fieldStart());
    if (current != 0) doc.setCurrentField(current);
    // Comes after the keep-together marks, since these can move text to another page and so change
    // the numbers.
    doc.updatePageNumbers();
    // The name needs a unit: an offer number alone leaves it empty. With both, offer 17 for unit
    // X1 is named "17 X1" followed by the word for the document type.
    QString name = unit.isEmpty() ? QString() : unit + QLatin1Char(' ') + h.text(offer ? 1043 : 1042);
    if (!offerNumber.isEmpty() && !name.isEmpty()) name = offerNumber + QLatin1Char(' ') + name;
    form.setDocumentName(name);
}

// Must succeed before the document is composed: the supplements, the discount and the caller's
// answer are all read from m_choice. On false nothing has been changed, so the values of an
// earlier choice still stand.
bool Cls_LineReport::takeChoice(const UnitChoice& choice) {
    if (!choice.hasRow() || AppControler == nullptr) return false;
    m_choice = choice;
    Cls_Units units;
    units.init(AppControler->GetEnvt());
    m_shown = choice.shownRows(units);
    // A column the product line does not have reads as 0, as does a value that is no number, so
    // the row below can be filled the same way for every line.
    const auto number = [this](const char* field) {
        return m_shown.hasField(QLatin1String(field)) ? m_shown.value(QLatin1String(field)).toDouble() : 0.0;
    };
    // Starts from an empty record, so that no value of an earlier choice survives in a member that
    // is not assigned below.
    m_row = ReportRowValues{};
    m_row.name =
        m_shown.hasField(QStringLiteral("typ")) ? m_shown.value(QStringLiteral("typ")).toString() : QString();
    m_row.GeraetePreis = number("preis");
    m_row.t0hber = number("tohber");
    m_row.t0hein = number("tohein");
    m_row.dt1_td = number("DT1_TD");
    m_row.Kaeltelstg1 = number("Leistung");
    m_row.DrehZahl = choice.speed;
    // The calculated temperature difference starts out equal to the DT1_TD value of the row.
    m_row.berechTempDiff = m_row.dt1_td;
    return true;
}

// The choice holds a factor on the price, the document shows a percentage: a factor of 0.95 gives
// (1 - 0.95) * 100, that is 5. Without a factor the text is empty, while a factor of 1 gives 0;
// whether a discount is shown at all is decided by discountGiven.
QString Cls_LineReport::discountPercent() const {
    const std::optional<double> factor = m_choice.discountFactor;
    return factor ? frimo::report::plain((1 - *factor) * 100, m_helper->seps()) : QString();
}

// Works in two passes: first the prices are checked, then the rows are added. When it returns
// false, rows, the supplement sum and the total flag are untouched and the user has been told
// which price is wrong.
bool Cls_LineReport::collectSupplements(Supplements& rows, int16_t reportType,
                                        const QString& discountPercent) {
    const frimo::Separators seps = m_helper->seps();
    // The dialog's total belongs to offers alone; a data sheet gets the accessory rows without a
    // closing sum.
    const bool takeTotal = reportType == D::I_ANGEBOTSBLATT && !m_choice.total.isEmpty();

    // Every price that goes into the document must be a number before anything is written: a
    // typed price that is not one stops the request with a message.
    QStringList prices;
    for (const UnitChoice::Line& line : m_choice.lines)
        if (line.chosen) prices << line.price;
    // The unit price is checked along with the total, because addSupplementsTotal subtracts one
    // from the other and would otherwise count an unreadable one as 0.
    if (takeTotal) prices << m_choice.total << m_choice.unitPrice;
    for (const QString& price : prices) {
        // An empty price is allowed and later counts as 0; the check is against text that is there
        // but cannot be read in the user's number format.
        if (price.isEmpty() || frimo::parseLocaleNumber(price, seps)) continue;
        const QString message = m_helper->text(I_MsgPreisKeineZahl).replace(QStringLiteral("%1"), price);
        if (AppControler != nullptr) AppControler->ShowMsgbox(message, frimo::kStyleExclamation);
        return false;
    }

    // The rows come in the order and grouping of listedAccessories, the same source the caller's
    // answer uses, so document and answer name the same accessories. It needs a controller;
    // without one no accessory rows are added.
    if (AppControler != nullptr)
        for (const ListedAccessory& line : listedAccessories(m_choice, *AppControler))
            GetSupplData(rows, line.heading, line.text, line.article, line.price, line.key);
    // The total has to be added last: supplementList treats the final row as the total once the
    // flag is set.
    if (takeTotal) addSupplementsTotal(rows, discountPercent);
    return true;
}

// Adds the closing row and derives the price of the supplements alone. With a total of 1200 and a
// unit price of 1000 the sum d_ZubehoerSumme becomes 200. The flag set at the end tells
// offerPriceTexts to take that sum off the unit's price and supplementList to print the last row
// as a total.
void Cls_LineReport::addSupplementsTotal(Supplements& rows, const QString& discountPercent) {
    const frimo::Separators seps = m_helper->seps();
    // The discount in the number form of the price block on the first page ("5,00 %").
    const QString discount =
        discountGiven()
            ? m_helper->text(2157) + frimo::report::formatted(discountPercent, QStringLiteral("0.00"), seps) +
                  QStringLiteral(" ") + m_helper->text(1419)
            : QStringLiteral(" ");
    // The row stores the overall total as its price, 1200 in the example above. supplementList
    // does not print this number but the text of the supplement sum.
    GetSupplData(rows, m_helper->text(kTextTotalOfSupplements), QStringLiteral(" "), discount,
                 m_choice.total);
    const double totalPrice = frimo::parseLocaleNumber(m_choice.total, seps).value_or(0.0);
    d_ZubehoerSumme = totalPrice - frimo::parseLocaleNumber(m_choice.unitPrice, seps).value_or(0.0);
    b_GesamtPreisAusDialog = true;
}

namespace {
/// A cell's left edge from the left margin (tables start there): the widths before it.
double cellLeftEdge(const ReportDocument& doc, int table, int row, int column) {
    // Columns count from 1, so column 1 starts at 0. With widths of 1000 and 2000 before it,
    // column 3 starts at 3000. A cell without a width adds nothing.
    double x = 0;
    for (int c = 1; c < column; ++c)
        x += doc.tableCellAttribute(table, row, c, ReportDocument::CellWidth).value_or(0);
    return x;
}
} // namespace

// Sets the width of the sixth cell in the reference table's first row and takes that cell's right
// edge as the edge for the tables after firstTable. When the width cannot be set, there is no edge
// to follow and the tables stay as they are.
void Cls_LineReport::alignTableWidths(int referenceTable, int firstTable, int lastWidth, int stopTable) {
    ReportDocument& doc = m_helper->document();
    if (!doc.setTableCellAttribute(referenceTable, 1, 6, ReportDocument::CellWidth, lastWidth)) return;
    alignTablesTo(cellLeftEdge(doc, referenceTable, 1, 6) + lastWidth, firstTable, false, stopTable);
}

// Brings the tables to a common right edge by changing the last column of each row and leaving the
// columns before it alone. With the edge at 9000 and the earlier columns taking 7000, the last one
// becomes 2000 wide.
void Cls_LineReport::alignTablesTo(double right, int firstTable, bool withFirst, int stopTable) {
    ReportDocument& doc = m_helper->document();
    const std::vector<int> tables = doc.tableIds();
    // The range runs in the order tableIds gives, not by the size of the ids. An unknown first
    // table ends the method without a change.
    auto first = std::find(tables.begin(), tables.end(), firstTable);
    if (first == tables.end()) return;
    // The stop table itself is not aligned. It is searched from the first table on, so one that
    // stands earlier, or 0, lets the range run to the last table.
    const auto stop = stopTable != 0 ? std::find(first, tables.end(), stopTable) : tables.end();
    // Compared with "<" and not "!=": when the stop table is the first table, the start at first +
    // 1 already lies behind it, and the loop must not run.
    for (auto it = withFirst ? first : first + 1; it < stop; ++it) {
        const auto size = doc.tableSize(*it);
        if (!size) continue;
        const int column = size->second;
        for (int r = 1; r <= size->first; ++r) {
            // Worked out for each row, since rows of one table may have different widths. Where
            // the earlier columns already reach the edge, nothing is left for the last one and it
            // keeps its width.
            const double width = right - cellLeftEdge(doc, *it, r, column);
            if (width > 0) doc.setTableCellAttribute(*it, r, column, ReportDocument::CellWidth, width);
        }
    }
}

// Runs the reading step and turns an exception derived from std::exception into a message with the
// designation and the reason; anything else thrown passes through. What the step had stored before
// it threw stays, so after false its results must not be used.
bool Cls_LineReport::readProductData(const QString& designation, const std::function<void()>& read) const {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        if (AppControler != nullptr)
            AppControler->ShowMsgbox(
                m_helper->text(I_MsgProduktdaten).replace(QStringLiteral("%1"), designation) + kLineBreak +
                    QString::fromStdString(error.what()),
                frimo::kStyleExclamation);
        return false;
    }
}

// Names all pictures in one message, so the user is not stopped once for each. It is information
// only and returns nothing that could end the report.
void Cls_LineReport::tellMissingPictures(const QStringList& pictures) const {
    if (pictures.isEmpty() || AppControler == nullptr) return;
    AppControler->ShowMsgbox(
        m_helper->text(I_MsgBildFehlt).replace(QStringLiteral("%1"), pictures.join(QStringLiteral(", "))),
        frimo::kStyleInformation);
}

// Runs the caller's parts in page order. Header and footer stay outside the batch that surrounds
// the body.
void Cls_LineReport::composeDocument(const Supplements& rows, bool sheet, const DocumentParts& parts) {
    parts.header();
    {
        // The enclosing braces end the batch before the footer is written; without them it would
        // last until the method returns.
        ReportDocument::Batch batch(m_helper->document());
        parts.body();
    }
    parts.footer();
    (void)rows;
    (void)sheet;
}

// Needs a controller, which a successful takeChoice guarantees. The caller's record is handed on
// by move.
void Cls_LineReport::publishDocument(int16_t viewId, std::shared_ptr<ReportRecord> record) {
    Cls_Controler& c = *AppControler;
    c.setReportData(viewId, std::move(record));
    // The answer of this window describes this document, whatever later documents publish.
    if (c.IsTaviAufrufer) frimo::answer::keepDocumentAnswer(m_helper->GetForm(), c, m_choice);
    // Shown last, so that a save from the window already finds the record published and the answer
    // bound to this document.
    ShowReport();
}

// Fills the address block from the user's stored texts, so m_envt must be set. Text in afterDate
// follows the date directly, without a blank of its own.
void Cls_LineReport::offerAddressBlock(bool offerNumberOpen, const QString& afterDate) {
    const QString colon = m_helper->colon();
    const Cls_Envirement& e = *m_envt;
    // Labels and values alternate, and the value of the offer number must stay last: the
    // setFieldChangeable call after the loop names no field and relies on what was written just
    // before it.
    const std::pair<const char*, QString> address[] = {
        {"An", m_helper->text(3000) + colon},          {"WertAn", e.WertAn},
        {"Von", m_helper->text(3001) + colon},         {"WertVon", e.WertVon},
        {"z.Hdn", m_helper->text(3002) + colon},       {"Wertz.Hdn", e.WertZuHaenden},
        {"VonTel", m_helper->text(3003) + colon},      {"WertVonTel", e.WertTel},
        {"AnFax", m_helper->text(3004) + colon},       {"WertAnFax", e.WertFaxAn},
        {"VonFax", m_helper->text(3004) + colon},      {"WertVonFax", e.WertFaxVon},
        {"Angebots-Nr", m_helper->text(3005) + colon}, {"WertAngebots-Nr", e.WertAngebotsNr},
    };
    for (const auto& [field, text] : address)
        m_helper->SetField(QLatin1String(field), text);
    ReportDocument& doc = m_helper->document();
    // Whatever its field id, the offer number stays open to the user where the line says so.
    if (offerNumberOpen) doc.setFieldChangeable(true);
    m_helper->SetField(QStringLiteral("Datum"), m_helper->text(3006) + colon);
    m_helper->SetField(QStringLiteral("WDatum"),
                       frimo::documentDate(QDate::currentDate(), m_helper->language()) + afterDate);
    // The table's "Seite" carries a blank before it: the label stands flush with those above.
    m_helper->SetField(QStringLiteral("Seite"),
                       frimo::withColon(m_helper->language(), m_helper->text(3007).trimmed()) +
                           QStringLiteral(" "));
    if (offerNumberOpen) doc.setFieldChangeable(false);
}

// Lists heading, designation and article in three columns; a data sheet shows no prices. The
// caller has made sure that there is at least one row, and the table goes in at the current
// position.
void Cls_LineReport::sheetSupplementTable(const Supplements& rows, int tableId) {
    ReportDocument& doc = m_helper->document();
    const int width = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    doc.setSelectedText(kLineBreak);
    doc.setBold(false);
    doc.setFontSize(9);
    doc.insertTable(rows.countvar, 3, tableId);
    doc.setFieldChangeable(false);
    ReportDocument::Batch batch(doc);
    // Shares of the width between the margins: 10000 gives 2500, 5000 and 2500. Fractions are cut
    // off, so a row cannot become wider than the page allows.
    const double parts[] = {0.25, 0.50, 0.25};
    for (int r = 1; r <= rows.countvar; ++r) {
        // Table rows count from 1, the lists from 0. value() gives an empty text past the end of a
        // list instead of failing.
        doc.setTableCellText(tableId, r, 1, rows.sa_Thema.value(r - 1));
        doc.setTableCellText(tableId, r, 2, rows.sa_BezGeraet.value(r - 1));
        doc.setTableCellText(tableId, r, 3, rows.sa_BezVariante.value(r - 1));
        for (int col = 1; col <= 3; ++col) {
            doc.setTableCellAttribute(tableId, r, col, ReportDocument::CellWidth,
                                      int(parts[col - 1] * width));
            doc.setTableCellAttribute(tableId, r, col, ReportDocument::CellBottomBorder, 2);
            doc.setTableCellAttribute(tableId, r, col, ReportDocument::CellGap, 30);
        }
    }
}

// Writes hints, remarks and the heading of the variants, then either the table or, when there are
// no rows, just line breaks. The order counts, because several calls act on the field or position
// reached last.
void Cls_LineReport::sheetFoot(const Supplements& rows, const SheetFoot& foot) {
    Cls_LineReportHelper& h = *m_helper;
    ReportDocument& doc = h.document();
    const QString crlf = QStringLiteral("\r\n");
    h.SetField(QStringLiteral("Ausfuehrungshinweise"), foot.hints);
    h.SetField(QStringLiteral("WertBemerkungen"), foot.remarks);
    if (foot.remarksOpen) doc.setFieldChangeable(true);
    if (!foot.spacer.first.isEmpty()) h.SetField(foot.spacer.first, foot.spacer.second);
    // setOutPages looks for this field by name and, when its text is not blank, keeps the block
    // that starts here together.
    h.SetField(QStringLiteral("NewHead"), foot.heading);
    // The table of variants and accessories goes where the placeholder stands.
    h.SetField(foot.placeholder.first, foot.placeholder.second);
    doc.setFieldChangeable(true);
    doc.setBold(false);
    doc.setFontSize(foot.fontSize);
    doc.setSelectedText(crlf);
    // A table without rows is not inserted. Some lines want their placeholder written once more in
    // that case, which the caller asks for with refillPlaceholder.
    if (rows.countvar < 1) {
        doc.setSelectedText(crlf);
        if (foot.refillPlaceholder) h.SetField(foot.placeholder.first, foot.placeholder.second);
        doc.setFieldChangeable(false);
        return;
    }
    sheetSupplementTable(rows, foot.tableId);
}

// Chooses between two page texts at the same limit at which offerFooter adds a second page: two
// rows or more.
QString Cls_LineReport::seitenAngabe(int16_t countvar) const {
    return m_helper->text(countvar > 1 ? 2159 : 2158);
}

void Cls_LineReport::templateHead(int16_t viewId, int16_t reportType, const QString& templateFile,
                                  QStringList& missingPictures, bool logoAlways, int logoScaleY) {
    loadTemplate(viewId, reportType, templateFile);
    companyHead(&missingPictures, true, logoAlways, logoScaleY);
}

// The window gets its view and report type before the template is loaded, and companyHead may
// write only after it, since loading brings the table and fields it fills.
void Cls_LineReport::loadTemplate(int16_t viewId, int16_t reportType, const QString& templateFile) {
    prepareWindow(viewId, reportType);
    m_helper->document().loadFile(templateFile);
}

// Writes the logo and the two company lines into the head table of the template. missingPictures
// may be null; otherwise the logo's path is added when it could not be inserted, for
// tellMissingPictures to report later.
void Cls_LineReport::companyHead(QStringList* missingPictures, bool lockBlank, bool logoAlways,
                                 int logoScaleY) {
    Cls_LineReportHelper& h = *m_helper;
    ReportDocument& doc = h.document();
    // When the template has no such cell, the selection stays where it is. Positions from
    // tableCellStart are lowered by one wherever they are passed to setSelectionStart.
    if (const auto start = doc.tableCellStart(-32768, 1, 1)) doc.setSelectionStart(*start - 1);
    doc.insertField(QStringLiteral(" "));
    if (lockBlank) doc.setFieldChangeable(false);
    doc.setTableCellText(-32768, 1, 1, QString());
    // The position is asked for again, because inserting the field and emptying the cell have
    // changed the text since the first time.
    if (const auto start = doc.tableCellStart(-32768, 1, 1)) doc.setSelectionStart(*start - 1);
    // A logo refused for what its path names has been told already.
    if (!headLogo(logoAlways, logoScaleY) && missingPictures != nullptr && !h.logoRefused())
        *missingPictures << h.logoPath();
    h.SetField(QStringLiteral("FirmenName1"), m_envt->WertKopfzeileLinksOben);
    h.SetField(QStringLiteral("FirmenName"), m_envt->WertKopfzeileLinksUnten);
    doc.setFieldChangeable(false);
}

// Returns true when the settings want no logo, so that companyHead does not report a picture
// nobody asked for; "always" passes over that setting.
bool Cls_LineReport::headLogo(bool always, int scaleYPercent) {
    if (!always && (m_envt == nullptr || !m_envt->LogoAnzeigen())) return true;
    ReportDocument& doc = m_helper->document();
    // The logo keeps to its cell: wider, it would run under the company lines beside it.
    const int cellWidth = int(doc.tableCellAttribute(-32768, 1, 1, ReportDocument::CellWidth).value_or(0));
    // The gap counts on both sides: a cell of 2400 with a gap of 40 leaves 2320 for the logo. A
    // scale of 50 percent lowers the greatest height from 1134 to 567.
    const int gap = int(doc.tableCellAttribute(-32768, 1, 1, ReportDocument::CellGap).value_or(0));
    return m_helper->insertLogoFitting(cellWidth - 2 * gap, kLogoHeight * scaleYPercent / 100);
}

// Has to run before publishDocument: the hooks installed here give the window an answer writer
// that names no unit yet, and keepDocumentAnswer replaces that writer only where one exists.
void Cls_LineReport::prepareWindow(int16_t viewId, int16_t reportType) {
    FrmDatenblatt& form = m_helper->GetForm();
    form.i_ViewActiveId = viewId;
    form.I_ReportTyp = reportType;
    // The window may have been loaded for another line before: its caption follows the document.
    if (form.isLoaded()) form.setMenueCaption();
    if (AppControler != nullptr && AppControler->IsTaviAufrufer) frimo::answer::installCallerHooks(form);
}

// Writes the price block, the terms and the closing, and the second page when there are at least
// two rows. It changes what it is given: discount and tax texts are adjusted through their
// pointers, which must not be null, and the row prices are blanked when there is no currency.
void Cls_LineReport::offerFooter(Supplements& rows, const OfferValues& v) {
    Cls_LineReportHelper& h = *m_helper;
    ReportDocument& doc = h.document();
    const QString colon = m_helper->colon();

    // Price block.
    for (const QString& field : v.fields.emptySpacers)
        h.SetField(field, QString());
    h.SetField(QStringLiteral("Ausfuehrungshinweise"), v.s_Hinweise);
    for (const QString& field : v.fields.wideSpacers)
        h.SetField(field, QString(v.fields.wideBlanks, QLatin1Char(' ')));
    h.SetField(QStringLiteral("GeraetePreis1"), h.text(3049) + colon);
    // Has to come before offerPageTwo, which prints the row prices that this call may mark as not
    // shown.
    const PriceTexts prices = offerPriceTexts(rows, v.s_Waehrung, v.d_GesamtPreis);
    const QString& S = prices.Z;
    const QString& U = prices.G;
    const QString& T = prices.T;
    h.SetField(QStringLiteral("WGeraetePreis1"), U);
    h.SetField(QStringLiteral("WW1"), QStringLiteral(" ") + v.s_Waehrung);

    // Discount and tax lines.
    QString C = rows.countvar < 2 ? QString() : h.text(3010);
    // The comma parts the discount text from the note; an offer without prices has no discount text.
    if (discountNotes(*v.s_Rabatt, *v.s_Steuer) && !v.s_Rabatt->isEmpty() && !C.isEmpty())
        C = QStringLiteral(", ") + C;
    // The condition above calls discountNotes first, so it runs even when there is no note: by now
    // the discount text is cleared if no discount was given, or the tax text has its comma.
    h.SetField(QStringLiteral("GeraetePreisRabatt"), *v.s_Rabatt);
    // The note names the page the variants and accessories really stand on.
    auto referToPageTwo = [&] {
        // No note means fewer than two rows, hence no second page to refer to.
        if (C.isEmpty()) return;
        const QString reference =
            h.text(kTextSeePage).replace(QStringLiteral("%1"), QStringLiteral("#PAGE#"));
        // Acts on the current field, so it must follow directly on the field it refers to. What
        // stands before the note text, the comma or nothing, is kept, and the note itself gives
        // way to the page reference. The page is found through the first table of page two: the
        // head table where the line has its own, else the first numbered one.
        doc.addPageNumberField(doc.currentField(), *v.s_Rabatt + C.left(C.indexOf(h.text(3010))) + reference,
                               i_SeiteZweiKopfTabelle != 0 ? i_SeiteZweiKopfTabelle : i_SeiteZweiTabelle);
    };
    if (!v.s_Waehrung.isEmpty()) {
        // Compares with the exact text offerPriceTexts gives for a supplement sum of 0; both
        // places must change together. In that case neither the discount nor the page note is
        // shown beside the sum.
        const bool noSupplements = S == QLatin1String(" - ");
        h.SetField(QStringLiteral("ZubehoerPreisRabatt"),
                   noSupplements ? QStringLiteral(" ") : *v.s_Rabatt + C);
        if (!noSupplements) referToPageTwo();
        h.SetField(QStringLiteral("GesamtPreisRabatt"), *v.s_Rabatt + *v.s_Steuer);
    } else {
        // Without prices the user writes discount and tax into the document.
        doc.setFieldChangeable(true);
        h.SetField(QStringLiteral("ZubehoerPreisRabatt"), *v.s_Rabatt + C);
        referToPageTwo();
        doc.setFieldChangeable(true);
        h.SetField(QStringLiteral("GesamtPreisRabatt"), *v.s_Rabatt + *v.s_Steuer);
        doc.setFieldChangeable(true);
        doc.setBold(false);
    }
    h.SetField(QStringLiteral("ZubehoerPreis1"), h.text(3056) + colon);
    h.SetField(QStringLiteral("WZubehoerPreis1"), S);
    h.SetField(QStringLiteral("WW2"), QStringLiteral(" ") + v.s_Waehrung);
    h.SetField(QStringLiteral("GesamtPreis1"), h.text(3050) + colon);
    h.SetField(QStringLiteral("WGesamtPreis1"), T);
    h.SetField(QStringLiteral("WW3"), QStringLiteral(" ") + v.s_Waehrung);
    doc.setFieldChangeable(true);

    // Terms and closing.
    const Cls_Envirement& e = *m_envt;
    h.SetField(QStringLiteral("WertBemerkungen"), e.WertBemerkung);
    h.SetField(QStringLiteral("Preisstellung"), h.text(3051) + colon);
    h.SetField(QStringLiteral("WertPreisstellung"), e.WertPreisstellung);
    doc.setFieldChangeable(true);
    h.SetField(QStringLiteral("Konditionen"), h.text(3052) + colon);
    h.SetField(QStringLiteral("WertKonditionen"), e.WertKonditionen);
    doc.setFieldChangeable(true);
    h.SetField(QStringLiteral("Lieferzeit"), h.text(3053) + colon);
    h.SetField(QStringLiteral("WertLieferzeit"), e.WertLieferzeit);
    h.SetField(QStringLiteral("Angebotsgueltigkeit"), h.text(3054) + colon);
    h.SetField(QStringLiteral("WertAngebotsgueltigkeit"), e.WertAngebotsgueltigkeit);
    h.SetField(v.fields.conditions, h.text(3055));
    doc.setFieldChangeable(false);
    h.SetField(v.fields.closingSpacer, QString(v.fields.closingBlanks, QLatin1Char(' ')));
    h.SetField(QStringLiteral("MfG"), h.text(3057));
    // The company signs under the greeting; the foot line of the page set-up stands at the foot
    // of every page (setOutPages).
    h.SetField(QStringLiteral("VelgoGmbH"), e.WertKopfzeileLinksOben.simplified());
    // Provisional text: setOutPages finds this field by its name and turns it into the running
    // page number.
    h.SetField(QStringLiteral("WSeite"), s_SeitenAngabe);
    h.SetField(QStringLiteral("NewLine"), QString());
    doc.setFieldChangeable(false);
    // The same limit as for the note above, so a reference to the second page and the page itself
    // come together.
    if (rows.countvar < 2) return;
    offerPageTwo(rows, v, S);
}

// Adds the page with the variants and accessories: all tables are inserted first, then filled
// inside one batch. S is the text of the supplement sum and goes into the closing row.
void Cls_LineReport::offerPageTwo(const Supplements& rows, const OfferValues& v, const QString& S) {
    Cls_LineReportHelper& h = *m_helper;
    ReportDocument& doc = h.document();
    // The air coolers number page 2's tables from 11, the condensers from 51.
    const int t0 = i_SeiteZweiTabelle - 11;
    // All table ids hang on the first one. From 11, t0 is 0 and the list is table 20; from 51, t0
    // is 40 and the list is table 60. Lines without a head table of their own use the first id for
    // it.
    const int tHead = i_SeiteZweiKopfTabelle != 0 ? i_SeiteZweiKopfTabelle : t0 + 11;
    doc.setMargins(doc.marginLeft(), 567, doc.marginRight(), 567);
    doc.setFieldChangeable(true);
    doc.setSelectedText(QStringLiteral("\f"));
    // A price block that has to leave page 1 takes the options with it onto its page.
    doc.letPageBreakYieldToClosingBlock();
    const int W = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    // Rounded down, so the columns together never pass the page width: of 9999, shares of 0.75 and
    // 0.25 take 7499 and 2499.
    auto width = [&doc, W](int table, int row, int column, double part) {
        doc.setTableCellAttribute(table, row, column, ReportDocument::CellWidth, std::floor(part * W));
    };
    // Cell looks: a line under the cell and the inner gap.
    auto look = [&doc](int table, int row, int column, bool lineUnder, int gap) {
        // The line under a cell is set or removed in each case, while a gap of 0 leaves the cell's
        // gap as it is.
        doc.setTableCellAttribute(table, row, column, ReportDocument::CellBottomBorder, lineUnder ? 2 : 0);
        if (gap > 0) doc.setTableCellAttribute(table, row, column, ReportDocument::CellGap, gap);
    };
    auto goTo = [&doc](int table, int row, int column) {
        if (const auto start = doc.tableCellStart(table, row, column)) doc.setSelectionStart(*start - 1);
    };

    const int countvar = rows.countvar;
    // Listed in the order in which they follow each other on the page. The single-cell tables are
    // not filled and keep the others apart. The sizes must fit the cells written below and in
    // pageTwoHead.
    const struct {
        int id, rows, columns;
    } tables[] = {{tHead, 1, 3},   {t0 + 12, 1, 1}, {t0 + 13, 1, 5}, {t0 + 14, 2, 2}, {t0 + 15, 1, 1},
                  {t0 + 16, 1, 2}, {t0 + 17, 1, 1}, {t0 + 18, 1, 2}, {t0 + 19, 1, 1}, {t0 + 20, countvar, 5}};
    for (const auto& t : tables) {
        // The small type is set ahead of the offer data and stays in force for the tables inserted
        // after it.
        if (t.id == t0 + 13) {
            doc.setBold(false);
            doc.setFontSize(9);
        }
        doc.insertTable(t.rows, t.columns, t.id);
    }
    // The tables stand; their cells are written without laying the page out after each one.
    ReportDocument::Batch batch(doc);

    pageTwoHead({tHead, t0 + 13, t0 + 14, false}, W);

    // Title.
    goTo(t0 + 16, 1, 1);
    doc.setBold(true);
    doc.setFontSize(12);
    doc.setTableCellText(t0 + 16, 1, 1, h.text(3071).arg(v.s_KuehlerImText));
    goTo(t0 + 16, 1, 2);
    doc.setTableCellText(t0 + 16, 1, 2, v.s_GeraeteBez);
    for (int c = 1; c <= 2; ++c)
        look(t0 + 16, 1, c, false, 60);
    width(t0 + 16, 1, 1, 0.75);
    width(t0 + 16, 1, 2, 0.25);

    // Article number.
    goTo(t0 + 18, 1, 1);
    doc.setBold(false);
    doc.setFontSize(10);
    width(t0 + 18, 1, 1, 0.25);
    width(t0 + 18, 1, 2, 0.75);
    // Without an article to show, the cells are emptied but the table stays, so the layout of the
    // page does not change.
    doc.setTableCellText(t0 + 18, 1, 1, v.articleShown ? h.label(3011) + QStringLiteral(" ") : QString());
    doc.setTableCellText(t0 + 18, 1, 2, v.articleShown ? v.s_GeraeteArtNr : QString());

    supplementList(rows, t0 + 20, S, v.s_Waehrung, {true, true}, W);
    doc.setBold(false);
    doc.setFieldChangeable(false);
}

// Makes the three amounts of the price block. With a total of 1200 from the dialog and supplements
// of 200, Z is 200, G 1000 and T 1200. Without a total from the dialog nothing is taken off, and G
// equals T.
Cls_LineReport::PriceTexts Cls_LineReport::offerPriceTexts(Supplements& rows, const QString& waehrung,
                                                           double gesamtPreis) const {
    PriceTexts p;
    // A price of -1 is the mark for "not shown" that supplementList prints as an empty cell. The
    // amounts returned are empty texts.
    if (waehrung.isEmpty()) {
        // Without a currency the offer shows no amount, the supplement lines included.
        for (double& price : rows.da_Preis)
            price = -1;
        return p;
    }
    const frimo::Separators seps = m_helper->seps();
    auto money = [&seps](double value) { return frimo::formatNumber(value, kMoneyFormat, seps); };
    p.Z = d_ZubehoerSumme == 0 ? QStringLiteral(" - ") : money(d_ZubehoerSumme);
    p.G = b_GesamtPreisAusDialog ? money(gesamtPreis - d_ZubehoerSumme) : money(gesamtPreis);
    p.T = money(gesamtPreis);
    return p;
}

bool Cls_LineReport::discountGiven() const {
    // A factor of 1 in any writing ("1", "1,0") is no discount.
    return m_choice.discountFactor.value_or(1.0) != 1.0;
}

// Prepares the two texts to be written one after the other: with a discount, a tax text that is
// not empty gets a comma in front; without one, the discount text is cleared and the tax text
// stands alone. A second call would add a second comma, so it is made once for each offer.
bool Cls_LineReport::discountNotes(QString& rabatt, QString& steuer) const {
    if (discountGiven()) {
        if (!steuer.isEmpty()) steuer = QStringLiteral(", ") + steuer;
        return true;
    }
    rabatt.clear();
    return false;
}

// Fills the head of the second page. The tables must already stand with one row of three cells for
// the logo, one of five for the offer data and two of two for the reference; W is the width
// between the margins.
void Cls_LineReport::pageTwoHead(const PageTwoTables& t, int W) {
    Cls_LineReportHelper& h = *m_helper;
    ReportDocument& doc = h.document();
    const frimo::Separators seps = h.seps();
    const Cls_Envirement& e = *m_envt;
    const QString colon = m_helper->colon();
    auto width = [&doc, W](int table, int row, int column, double part) {
        doc.setTableCellAttribute(table, row, column, ReportDocument::CellWidth, std::floor(part * W));
    };
    auto goTo = [&doc](int table, int row, int column) {
        if (const auto start = doc.tableCellStart(table, row, column)) doc.setSelectionStart(*start - 1);
    };
    // The line over a cell is added only on request and otherwise left as it was, while the line
    // under it is set or removed each time.
    auto look = [&doc](int table, int row, int column, bool lineOver, bool lineUnder) {
        if (lineOver) doc.setTableCellAttribute(table, row, column, ReportDocument::CellTopBorder, 2);
        doc.setTableCellAttribute(table, row, column, ReportDocument::CellBottomBorder, lineUnder ? 2 : 0);
        doc.setTableCellAttribute(table, row, column, ReportDocument::CellGap, 40);
    };

    // Logo and the company lines; each company line (name, street and town) on one line.
    width(t.logo, 1, 1, 0.25);
    width(t.logo, 1, 2, 0.10);
    width(t.logo, 1, 3, 0.65);
    goTo(t.logo, 1, 1);
    // An unreadable setting is an empty optional, which compares as unequal to 1, so it leaves the
    // cell blank just as a switched-off logo does. Otherwise the logo gets a quarter of the width
    // less 40 on each side: 2420 of 10000.
    if (frimo::parseLocaleNumber(e.WertCheckLogo, seps) != 1.0)
        doc.setTableCellText(t.logo, 1, 1, QStringLiteral(" "));
    else
        h.insertLogoFitting(int(std::floor(0.25 * W)) - 2 * 40, kLogoHeight);
    goTo(t.logo, 1, 3);
    doc.setBold(true);
    doc.setFontSize(12);
    doc.setTableCellText(t.logo, 1, 3,
                         e.WertKopfzeileLinksOben + QStringLiteral("\r\n") + e.WertKopfzeileLinksUnten);

    // Offer data.
    goTo(t.offer, 1, 1);
    doc.setBold(false);
    doc.setFontSize(9);
    // The five shares add up to the whole width; a change to one has to be made good in another.
    const double offerWidths[] = {0.15, 0.43, 0.09, 0.17, 0.16};
    for (int c = 1; c <= 5; ++c)
        width(t.offer, 1, c, offerWidths[c - 1]);
    doc.setTableCellText(t.offer, 1, 1, h.text(3005) + colon);
    doc.setTableCellText(t.offer, 1, 2, e.WertAngebotsNr);
    doc.setTableCellText(t.offer, 1, 3, h.text(3006) + colon);
    doc.setTableCellText(t.offer, 1, 4, frimo::documentDate(QDate::currentDate(), h.language()));
    // One blank after the colon, as on page 1; the page is the one this head stands on.
    const QString pageLabel = h.text(3007).trimmed() + colon + QStringLiteral(" ");
    // The cell first gets a fixed text, then the next call gives it the same label with the
    // running page number.
    doc.setTableCellText(t.offer, 1, 5, pageLabel + h.text(2160));
    doc.addPageNumberCell(t.offer, 1, 5, pageLabel + pageOfPages(h));
    for (int c = 1; c <= 5; ++c)
        look(t.offer, 1, c, t.offerLineOver, true);

    // Reference and cold room.
    doc.setTableCellText(t.reference, 1, 1, h.text(3008) + colon);
    doc.setTableCellText(t.reference, 1, 2, e.WertReferenz);
    doc.setTableCellText(t.reference, 2, 1, h.text(siteLabelText()) + colon);
    doc.setTableCellText(t.reference, 2, 2, e.WertKuehlstelle);
    for (int r = 1; r <= 2; ++r) {
        width(t.reference, r, 1, 0.15);
        width(t.reference, r, 2, 0.85);
        // The two rows read as one block: the line is drawn under the second row and removed under
        // the first.
        for (int c = 1; c <= 2; ++c)
            look(t.reference, r, c, false, r == 2);
    }
}

// Sets widths and borders for all rows first and writes the texts afterwards. Z is the finished
// text for the closing row and is used only when the total came from the dialog.
void Cls_LineReport::supplementList(const Supplements& rows, int tableId, const QString& Z,
                                    const QString& waehrung, const RowLines& lines, int W) {
    ReportDocument& doc = m_helper->document();
    const frimo::Separators seps = m_helper->seps();
    const int countvar = rows.countvar;
    const double rowWidths[] = {0.23, 0.40, 0.20, 0.11, 0.06};
    constexpr int kPrice = 4, kCurrency = 5;
    // Lines over and under the rows as asked; a heavier one over the first row and around the
    // last, which closes the list (the total, when the dialog gave one).
    for (int r = 1; r <= countvar; ++r)
        for (int c = 1; c <= 5; ++c) {
            doc.setTableCellAttribute(tableId, r, c, ReportDocument::CellWidth,
                                      std::floor(rowWidths[c - 1] * W));
            // With three rows, the first has a heavy line above, the third one above and below,
            // and the second the plain lines asked for. A single row is first and last at once and
            // is framed heavily on both sides.
            const int over = r == 1 || r == countvar ? ReportDocument::HeavyLine : lines.overEvery ? 2 : 0;
            const int under = r == countvar ? ReportDocument::HeavyLine : lines.underEvery ? 2 : 0;
            doc.setTableCellAttribute(tableId, r, c, ReportDocument::CellTopBorder, over);
            doc.setTableCellAttribute(tableId, r, c, ReportDocument::CellBottomBorder, under);
            doc.setTableCellAttribute(tableId, r, c, ReportDocument::CellGap, 40);
        }
    for (int r = 1; r <= countvar; ++r) {
        // The last row is the total only when the dialog gave one; its amount alone is bold.
        const bool totalRow = r == countvar && b_GesamtPreisAusDialog;
        const double price = rows.da_Preis.value(r - 1);
        // The closing row prints the supplement sum handed in, not its stored price, which is the
        // overall total including the unit. Elsewhere -1 leaves the cell empty, while 0 is printed
        // as an amount.
        const QString priceText = totalRow      ? Z
                                  : price == -1 ? QString()
                                                : frimo::formatNumber(price, kMoneyFormat, seps);
        doc.setBold(false);
        doc.setTableCellText(tableId, r, 1, rows.sa_Thema.value(r - 1));
        doc.setTableCellText(tableId, r, 2, rows.sa_BezGeraet.value(r - 1));
        doc.setTableCellText(tableId, r, 3, rows.sa_BezVariante.value(r - 1));
        // Set before the amount is written, because bold applies to the text that follows; it is
        // taken back for the next row and after the last one.
        doc.setBold(totalRow);
        doc.setTableCellText(tableId, r, kPrice, priceText);
        doc.setTableCellText(tableId, r, kCurrency, waehrung);
        // Amounts stand right-aligned, their decimals under each other.
        if (const auto start = doc.tableCellStart(tableId, r, kPrice)) {
            // Alignment acts on the selected place and not on a cell number, so the selection
            // moves into the price cell first.
            doc.setSelectionStart(*start - 1);
            doc.setAlignment(ReportTemplate::Alignment::Right);
        }
    }
    doc.setBold(false);
}
