#include "ProjectTableReport.h"

#include "Cls_ReportCommonHelper.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportEditor.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"
#include "core/model/DocumentDate.h"
#include "core/model/Globals.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectArticle.h"
#include "projectdata/ProjectMoney.h"

#include <QLocale>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
/// The widths of the second head row: date and note beside the maker's block.
constexpr double kHeadShares[3] = {0.18, 0.64, 0.18};
/// Cell gap of position rows and of the sum row (twips).
constexpr double kPositionGap = 5;
constexpr double kSumGap = 20;
/// Below a row's last line: its gap and the table's border (twips).
constexpr int kRowEndTwips = 40;
/// The lines under a unit's type (its product line, article number and operating point): smaller
/// than the type, so that the longest word of a product line ("Воздухоохладитель") fits the
/// column.
constexpr double kIdentityPoints = 8;
/// The price basis line below the sum row (8 points and its paragraph, twips).
constexpr int kPriceBasisTwips = 260;

} // namespace

ProjectTableReport::ProjectTableReport(int lineCap, std::vector<Column> columns, std::vector<Total> totals)
    : m_definitions(std::make_unique<Cls_Definitions>()), m_today(QDate::currentDate()), m_lineCap(lineCap),
      m_columns(std::move(columns)), m_totals(std::move(totals)) {}

ProjectTableReport::~ProjectTableReport() = default;

FrmDatenblatt* ProjectTableReport::form() const {
    return m_helper ? &m_helper->GetForm() : nullptr;
}

ReportDocument& ProjectTableReport::document() const {
    return m_helper->GetForm().document();
}

QString ProjectTableReport::today() const {
    return frimo::documentDate(m_today,
                               m_appControler != nullptr ? m_appControler->i_spracheflag : int16_t(0));
}

// ---------------------------------------------------------------- the small operations

int16_t ProjectTableReport::countLines(QString& text, int cap) {
    const QString separator(QChar(10));
    QString part;
    int n = 1;
    while (splitFirstLine(text, part, separator)) {
        if (++n > cap) break;
    }
    return int16_t(n >= 2 ? n - 1 : 1);
}

bool ProjectTableReport::splitFirstLine(QString& text, QString& part, const QString& separator) {
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        part = text.left(at);
        text.remove(0, at + 1);
        return true;
    }
    if (text.isEmpty()) return false;
    part = text;
    text.clear();
    return true;
}

QStringList ProjectTableReport::unitIdentity(const RecordSet& items) {
    const auto text = [&items](const QString& field) {
        return items.hasField(field) ? items.value(field).toString() : QString();
    };
    QStringList lines;
    for (const QString& line : {text(QStringLiteral("Produktlinie")),
                                frimo::projects::shownArticle(text(QStringLiteral("ArtikelNr"))),
                                text(QStringLiteral("Betriebspunkt"))})
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

QString ProjectTableReport::unitCell(const RecordSet& items, bool trimmed) {
    QString text = items.value(QStringLiteral("Geraetetyp")).toString();
    if (trimmed) text = text.trimmed();
    for (const QString& line : unitIdentity(items))
        text += QChar(10) + line;
    return text;
}

int16_t ProjectTableReport::getPositionLines(const RecordSet& items) const {
    QString variants = items.value(QStringLiteral("Varianten")).toString();
    int v = countLines(variants, m_lineCap);
    // The type cell: the type's line, then the product line and the article number, each of
    // about 15 characters a line as the cooling point.
    int unit = 1;
    for (const QString& line : unitIdentity(items))
        unit += std::max<int>(1, int((line.size() + 14) / 15));
    v = std::max(v, std::min(unit, m_lineCap));
    const QString coolingPoint = items.value(QStringLiteral("Kuehlstelle")).toString();
    QString copy = coolingPoint;
    qsizetype k = countLines(copy, m_lineCap);
    const qsizetype length = coolingPoint.size();
    // The cooling-point column holds about 15 characters a line.
    if (k == 1 && length > 15) k = length / 15;
    if (length > 15 && length % 15 > 0) ++k;
    return int16_t(std::min<qsizetype>(std::max<qsizetype>(k, v), std::numeric_limits<int16_t>::max()));
}

void ProjectTableReport::getTableProperties(int16_t& i_tableID, int16_t& AnzZeileForm) {
    const int16_t rows = AnzZeileForm;
    for (AnzZeileForm = 1; AnzZeileForm <= rows; ++AnzZeileForm)
        setRowWidths(i_tableID, AnzZeileForm);
}

int16_t ProjectTableReport::setPage(int16_t&) {
    return m_helper ? m_helper->getPageLast().value<int16_t>() : int16_t(1);
}

void ProjectTableReport::ShowReport() {
    FrmDatenblatt& window = m_helper->GetForm();
    window.move(0, 0);
    window.show();
    window.editor()->viewport()->update();
}

void ProjectTableReport::setPageLayout(FrmDatenblatt& window, int16_t sheetType) {
    const Cls_Envirement& env = controller().GetEnvt();
    window.setPrintOrientation(env.GetOrientation(sheetType, 0).toInt());
    ReportDocument& doc = window.document();
    doc.setMargins(env.GetPageMarginL(sheetType, 0).toInt(), env.GetPageMarginT(sheetType, 0).toInt(),
                   env.GetPageMarginR(sheetType, 0).toInt(), env.GetPageMarginB(sheetType, 0).toInt());
    doc.setPageWidth(env.GetPageWidth(sheetType, 0).toInt());
    doc.setPageHeight(env.GetPageHeight(sheetType, 0).toInt());
}

void ProjectTableReport::startNewPage() {
    ReportDocument& doc = document();
    // One explicit page break at the end; its paragraph is kept small, so the page's tables
    // start right at its top.
    doc.setSelectionStart(int(doc.text().size()));
    doc.setFontSize(1);
    doc.setSelectedText(QStringLiteral("\f"));
    doc.setFontSize(10);
}

// ---------------------------------------------------------------- pieces of a page

FrmDatenblatt& ProjectTableReport::prepareWindow(int16_t reportType) {
    if (!m_helper) m_helper = std::make_unique<Cls_ReportCommonHelper>();
    FrmDatenblatt& window = m_helper->GetForm();
    window.AppControler = m_appControler;
    window.I_ReportTyp = reportType;
    window.ensureLoaded();
    const Cls_Envirement& env = controller().GetEnvt();
    const int16_t sheet = Cls_Definitions::I_PROJECTBLATT;
    m_breite = env.GetPageWidth(sheet, 0).toDouble() - env.GetPageMarginL(sheet, 0).toDouble() -
               env.GetPageMarginR(sheet, 0).toDouble();
    return window;
}

void ProjectTableReport::insertPageTemplate(const QString& path, int page) {
    m_helper->GetForm().setCurrentpages(int16_t(page));
    ReportDocument& doc = document();
    if (!doc.loadFile(path, ReportDocument::Format::Template, true))
        throw std::runtime_error(doc.lastError().toStdString());
}

QStringList ProjectTableReport::headings() const {
    const Cls_Controler& c = controller();
    const QString currency = controller().GetEnvt().Waehrung();
    // One label per total ("Gross total [EUR]"), not two stacked ones.
    auto priced = [&](int16_t id) {
        return c.LoadString(id) + QStringLiteral(" [") + currency + QLatin1Char(']');
    };
    // A head of its own text, with the line break where the language wants it.
    auto head = [&](int16_t id) { return c.LoadString(id); };
    QStringList texts{c.LoadString(2145),
                      c.LoadString(3009),
                      c.LoadString(1387),
                      c.LoadString(2151),
                      head(frimo::projects::kTextGrossUnitPrice) + QStringLiteral(" [") + currency +
                          QLatin1Char(']'),
                      head(frimo::projects::kTextQuantity),
                      priced(2154),
                      c.LoadString(1406) + kLineBreak + QStringLiteral("[%]"),
                      priced(2155)};
    if (m_columns.size() > 9) {
        texts << c.LoadString(1435) + kLineBreak + c.LoadString(1397);
        texts << c.LoadString(1438) + kLineBreak + QLatin1Char('[') + currency + QLatin1Char(']');
    }
    return texts;
}

void ProjectTableReport::setRowWidths(int table, int row) {
    ReportDocument& doc = document();
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        doc.setTableCellAttribute(table, row, int(c) + 1, ReportDocument::CellWidth,
                                  m_breite * m_columns[c].fraction);
}

void ProjectTableReport::writeRow(int table, int row, const QStringList& texts) {
    ReportDocument& doc = document();
    for (qsizetype c = 0; c < texts.size(); ++c)
        doc.setTableCellText(table, row, int(c) + 1, texts[c]);
}

QString ProjectTableReport::colon() const {
    return frimo::labelColon(controller().i_spracheflag);
}

void ProjectTableReport::writeProjectBlock(int table, const QString& blankRow) {
    const Cls_Controler& c = controller();
    ReportDocument& doc = document();
    const Cls_Projectdata& data = project();
    doc.setTableCellText(table, 1, 1, c.LoadString(3005) + colon());
    doc.setTableCellText(table, 1, 2, data.angnummer);
    doc.setTableCellText(table, 2, 1, blankRow);
    doc.setTableCellText(table, 3, 1, c.LoadString(1420) + colon());
    doc.setTableCellText(table, 3, 2, data.projectName);
    doc.setTableCellText(table, 4, 1, QStringLiteral(" "));
    doc.setTableCellText(table, 4, 2, QStringLiteral(" "));
    doc.setTableCellText(table, 5, 1, c.LoadString(1213) + colon());
    doc.setTableCellText(table, 5, 2, data.customer);
}

int ProjectTableReport::tableRows(int table) const {
    int rows = 0;
    while (document().tableCellStart(table, rows + 1, 1))
        ++rows;
    return rows;
}

void ProjectTableReport::deleteRows(int table, int row, int count) {
    ReportDocument& doc = document();
    // Only rows the table has: a position or a page that would give up more leaves the rest.
    const int present = std::max(0, tableRows(table) - row + 1);
    for (int i = std::min(count, present); i > 0; --i) {
        const auto start = doc.tableCellStart(table, row, 1);
        doc.setSelectionStart(*start - 1);
        doc.formattingSwitch();
        doc.deleteRow();
    }
}

void ProjectTableReport::caretToCell(int table, int row, int column) {
    ReportDocument& doc = document();
    if (const auto start = doc.tableCellStart(table, row, column)) doc.setSelectionStart(*start - 1);
    doc.formattingSwitch();
}

QString ProjectTableReport::priceBasis() const {
    return controller().LoadString(2146) + colon() + QStringLiteral(" ") + m_year;
}

void ProjectTableReport::setHeadWidths(int table) {
    for (int c = 0; c < 3; ++c)
        document().setTableCellAttribute(table, 2, c + 1, ReportDocument::CellWidth,
                                         kHeadShares[c] * m_breite);
}

void ProjectTableReport::writeDate(int table) {
    ReportDocument& doc = document();
    caretToCell(table, 2, 3);
    doc.setBold(false);
    doc.setFontSize(9);
    doc.setAlignment(ReportTemplate::Alignment::Right);
    doc.setTableCellText(table, 2, 3,
                         controller().LoadString(3006) + colon() + QStringLiteral(" ") + today());
}

QString ProjectTableReport::versionLine(const QString& separator) const {
    return controller().LoadString(2040) + separator + controller().GetEnvt().getVersion();
}

void ProjectTableReport::writeSumRow(int table, int row) {
    ReportDocument& doc = document();
    const frimo::Separators seps = frimo::projects::separatorsOf(controller());
    doc.formattingSwitch();
    caretToCell(table, row, 1);
    doc.setAlignment(ReportTemplate::Alignment::Left);
    doc.setBold(true);
    doc.setTableCellText(table, row, 1, controller().LoadString(3061));
    doc.formattingSwitch();
    for (std::size_t c = 1; c < m_totals.size(); ++c) {
        const int column = int(c) + 1;
        QString text;
        switch (m_totals[c]) {
        case Total::None:
            doc.setTableCellText(table, row, column, QString());
            continue;
        case Total::Pieces:
            text = QString::number(m_pieces);
            break;
        case Total::Gross:
            text = frimo::formatNumber(m_gross, frimo::projects::shownAmountPattern(), seps);
            break;
        case Total::Net:
            text = frimo::formatNumber(m_net, frimo::projects::shownAmountPattern(), seps);
            break;
        case Total::Margin:
            // Wider than 16 bits: a small net total against large costs gives a large percentage.
            text = frimo::formatNumber(frimo::projects::margin(m_net, m_cost), QStringLiteral("0"), seps);
            break;
        case Total::Cost:
            text = frimo::formatNumber(m_cost, frimo::projects::shownAmountPattern(), seps);
            break;
        }
        caretToCell(table, row, column);
        doc.setBold(true);
        doc.setTableCellText(table, row, column, text);
    }
    setRowWidths(table, row);
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        doc.setTableCellAttribute(table, row, int(c) + 1, ReportDocument::CellGap, kSumGap);
}

void ProjectTableReport::writePageNumbers(int pages) {
    const Cls_Controler& c = controller();
    for (int q = 1; q <= pages; ++q)
        document().setTableCellText(21 + 10 * (q - 1), 1, 3,
                                    c.LoadString(3007) + colon() + QLatin1Char(' ') + QString::number(q) +
                                        QLatin1Char(' ') + c.LoadString(1442) + QLatin1Char(' ') +
                                        QString::number(pages));
}

QString ProjectTableReport::positionCell(const RecordSet& items, int column, bool) const {
    const Column& spec = m_columns[column - 1];
    if (qstrcmp(spec.field, "Geraetetyp") == 0)
        return unitCell(items, spec.trimmed) + QLatin1String(spec.suffix);
    QString text = items.value(QLatin1String(spec.field)).toString();
    // The amounts as the project window shows them; what is held stays.
    for (const char* amount : {"BruttoStueck", "BruttoGesamt", "Netto", "ProKo"})
        if (qstrcmp(spec.field, amount) == 0)
            if (const auto shown = frimo::projects::shownAmount(items.value(QLatin1String(spec.field)),
                                                                frimo::projects::separatorsOf(controller())))
                text = *shown;
    if (spec.trimmed) text = text.trimmed();
    // A cooling point is typed with its temperature ("Congelados -20 °C"): the narrow cell must
    // not part the unit from its number.
    if (qstrcmp(spec.field, "Kuehlstelle") == 0) text = frimo::numbersWithTheirUnits(text);
    return text + QLatin1String(spec.suffix);
}

void ProjectTableReport::readPositionTotals(const RecordSet& items) {
    const frimo::Separators seps = frimo::projects::separatorsOf(controller());
    using frimo::projects::moneyValue;
    m_pieces += items.value(QStringLiteral("Stueckzahl")).toInt();
    m_gross += moneyValue(items.value(QStringLiteral("BruttoGesamt")), seps, QStringLiteral("BruttoGesamt"));
    m_net += moneyValue(items.value(QStringLiteral("Netto")), seps, QStringLiteral("Netto"));
    if (std::find(m_totals.begin(), m_totals.end(), Total::Cost) != m_totals.end() &&
        !items.isNull(QStringLiteral("ProKo")))
        m_cost += moneyValue(items.value(QStringLiteral("ProKo")), seps, QStringLiteral("ProKo"));
}

// ---------------------------------------------------------------- the current page make-up

void ProjectTableReport::fillPaged(Cls_Projectdata& data, int16_t reportType, int32_t printGroup) {
    const Layout layout = pagedLayout();
    m_project = &data;
    m_year = g_SystemJahr;
    m_pieces = 0;
    m_gross = m_net = m_cost = 0;
    RecordSet& items = data.Items;
    const int count = items.recordCount();
    if (count == 0) return;

    FrmDatenblatt& window = prepareWindow(reportType);
    window.setDatenblattTyp(printGroup);
    setPageLayout(window, Cls_Definitions::I_PROJECTBLATT);
    ReportDocument& doc = window.document();

    int table = 25 - 10;
    int page = 0;
    int row = 0;
    std::optional<ReportDocument::Batch> batch;
    auto beginPage = [&] {
        // The page left ends with its last row: spare rows would run onto a page of their own.
        if (page > 0) deleteRows(table, row + 1, tableRows(table));
        ++page;
        table += 10;
        // Page 1 is the template loaded before the batch (a load replaces the whole document).
        // Each further page is a batch of its own: tables inserted inside a batch are found
        // only after it.
        if (page > 1) {
            batch.reset();
            startNewPage();
            insertPageTemplate(layout.firstTemplate, page);
            batch.emplace(doc);
        }
        writePageHead(table, page);
        row = 1;
    };
    auto nextRow = [&] {
        ++row;
        if (tableRows(table) < row) doc.appendTableRows(table, row - tableRows(table));
    };
    auto writePosition = [&] {
        doc.formattingSwitch();
        doc.setBold(false);
        doc.setFontSize(10);
        setRowWidths(table, row);
        for (int column = 1; column <= int(m_columns.size()); ++column)
            doc.setTableCellText(table, row, column, positionCell(items, column, false));
        for (int column = 1; column <= int(m_columns.size()); ++column)
            doc.setTableCellAttribute(table, row, column, ReportDocument::CellGap, kPositionGap);
        smallIdentityLines(table, row);
    };
    auto fitsPage = [&](int reserveTwips) {
        batch.reset();
        const bool fits = rowFitsPage(table, row, reserveTwips);
        batch.emplace(doc);
        return fits;
    };
    // A row the laid-out page has no room for begins the next page; the first row of a page
    // stays, even when it is taller than a page.
    auto keepOnPage = [&](int reserveTwips, const std::function<void()>& write) {
        if (row <= 2 || fitsPage(reserveTwips)) return;
        deleteRows(table, row, 1);
        --row;
        beginPage();
        nextRow();
        write();
    };

    if (!doc.loadFile(layout.firstTemplate)) throw std::runtime_error(doc.lastError().toStdString());
    {
        batch.emplace(doc);
        items.moveFirst();
        for (int i = 0; i < count; ++i, items.moveNext()) {
            if (page == 0) beginPage();
            nextRow();
            writePosition();
            keepOnPage(0, writePosition);
            readPositionTotals(items);
        }
        // The sum row with the price basis below it follows the last position: a page without
        // room for them hands its last position on with them, so that the sum never stands
        // alone on a page (unless the last position is its page's only one).
        nextRow();
        writeSumRow(table, row);
        if (row > 3 && !fitsPage(kPriceBasisTwips)) {
            deleteRows(table, row - 1, 2);
            row -= 2;
            beginPage();
            items.moveLast();
            nextRow();
            writePosition();
            nextRow();
            writeSumRow(table, row);
        }
        keepOnPage(kPriceBasisTwips, [&] { writeSumRow(table, row); });
        deleteRows(table, row + 1, tableRows(table));

        // The price basis right behind the position table.
        doc.setCaretBehindTable(table);
        doc.formattingSwitch();
        doc.setBold(false);
        doc.setFontSize(8);
        doc.setAlignment(ReportTemplate::Alignment::Left);
        doc.insertField(priceBasis());
        writePageNumbers(page);
        batch.reset();
    }
    ShowReport();
}

void ProjectTableReport::smallIdentityLines(int table, int row) {
    ReportDocument& doc = document();
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        if (qstrcmp(m_columns[c].field, "Geraetetyp") != 0) continue;
        const int column = int(c) + 1;
        const auto start = doc.tableCellStart(table, row, column);
        const auto text = doc.tableCellText(table, row, column);
        const qsizetype firstLineEnd = text ? text->indexOf(QChar(10)) : -1;
        if (!start || firstLineEnd < 0) continue;
        doc.setSelectionStart(*start - 1 + int(firstLineEnd) + 1);
        doc.setSelectionLength(int(text->size() - firstLineEnd - 1));
        doc.setFontSize(kIdentityPoints);
        doc.setSelectionLength(0);
        doc.setFontSize(10);
    }
}

bool ProjectTableReport::rowFitsPage(int table, int row, int reserveTwips) const {
    const ReportDocument& doc = document();
    const std::optional<int> page = doc.pageOfTable(table - 4);
    const auto extent = doc.tableRowExtent(table, row);
    if (!page || !extent) return true;
    if (extent->firstPage != *page || extent->lastPage != *page) return false;
    const double bottom = double(*page) * doc.pageHeight() - doc.marginBottom();
    return extent->bottomTwips + kRowEndTwips + reserveTwips <= bottom;
}

// ---------------------------------------------------------------- the older page make-up

void ProjectTableReport::fillOlder(Cls_Projectdata& data, int16_t reportType, int32_t printGroup,
                                   const QString& caption) {
    const Layout layout = olderLayout();
    m_project = &data;
    m_year = g_SystemJahr;
    RecordSet& items = data.Items;
    const int count = items.recordCount();
    if (count == 0) return;
    // The fill does not yield to the event loop: nothing can change the project under it.
    BusyGuard busy;

    FrmDatenblatt& window = prepareWindow(reportType);
    if (!caption.isEmpty()) window.setWindowTitle(FrmDatenblatt::companyCaption(caption));
    ReportDocument& doc = window.document();
    if (!doc.loadFile(layout.firstTemplate)) throw std::runtime_error(doc.lastError().toStdString());
    window.setDatenblattTyp(printGroup);
    setPageLayout(window, Cls_Definitions::I_PROJECTBLATT);

    std::vector<int16_t> lineTable;
    lineTable.reserve(count);
    items.moveFirst();
    for (int i = 0; i < count; ++i, items.moveNext())
        lineTable.push_back(getPositionLines(items));

    int table = 25;
    int page = 1;
    int usedLines = 0;
    int offset = 0;
    m_pieces = 0;
    m_gross = m_net = m_cost = 0;
    // Each page is one batch: the page break asks the laid-out document for its page count.
    std::optional<ReportDocument::Batch> batch;
    batch.emplace(doc);
    writeOlderPageHead(table, page);
    setRowWidths(table, 1);
    items.moveFirst();
    for (int b = 1; b <= count; ++b, items.moveNext()) {
        int row = b - offset + 1;
        m_firstOnOlderPage = false;
        if (lineTable[b - 1] + usedLines > layout.budget) {
            // The rows this page leaves empty go; the table ends with its last position.
            deleteRows(table, row, tableRows(table));
            batch.reset();
            int16_t scratch = 0;
            int16_t columns = 0;
            int32_t position = 0;
            doc.setCaretBehindTable(table);
            position = doc.selectionStart();
            doc.setFontSize(1);
            m_helper->newPage(scratch, int16_t(std::min(doc.pageCount() + 1, 32767)), position, columns);
            doc.setFontSize(10);
            ++page;
            insertPageTemplate(layout.nextTemplate, page);
            batch.emplace(doc);
            table += 10;
            writeOlderPageHead(table, page);
            setRowWidths(table, 1);
            offset = b - 1;
            usedLines = 0;
            row = 2;
            m_firstOnOlderPage = true;
        }
        for (int column = 1; column <= int(m_columns.size()); ++column)
            document().setTableCellText(table, row, column, positionCell(items, column, true));
        smallIdentityLines(table, row);
        readPositionTotals(items);
        usedLines += lineTable[b - 1];
        setRowWidths(table, row);
        for (int column = 1; column <= int(m_columns.size()); ++column)
            doc.setTableCellAttribute(table, row, column, ReportDocument::CellGap, kSumGap);
    }

    const int sumRow = count - offset + 2;
    writeSumRow(table, sumRow);
    deleteRows(table, sumRow + 1, tableRows(table));
    // The price basis in a table of its own behind the position table, never inside it.
    const int basisTable = table + 2;
    batch.reset();
    doc.insertTableAfter(table, 1, 2, basisTable);
    caretToCell(basisTable, 1, 1);
    doc.setBold(true);
    doc.setTableCellAttribute(basisTable, 1, 1, ReportDocument::CellWidth, 0.4 * m_breite);
    doc.setTableCellAttribute(basisTable, 1, 2, ReportDocument::CellWidth, 0.6 * m_breite);
    doc.setTableCellText(basisTable, 1, 1, priceBasis());
    // One head per page written: their tables are the ones numbered.
    writePageNumbers(page);
    busy.release();
    ShowReport();
}
