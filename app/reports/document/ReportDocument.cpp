/*
 * Keeps a report as a QTextDocument and edits it through numbered fields, numbered tables, a caret
 * with a selection, pictures and a page set-up given in twips. Content comes in from a template
 * through insertTemplate or from RTF through loadRtf; toRtf writes it out with fields and table
 * ids as bookmarks, which loadRtf turns back. Fields are pairs of cursors in m_fields that move
 * with the text, and fieldsChanged must follow a change to them so that the cached index and order
 * are rebuilt. Table ids sit in the table formats and are found by walking the frames.
 */
#include "ReportDocument.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "RunBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The layout runs at 96 dots per inch: one layout unit is 15 twips.
constexpr int LayoutDpi = 96;
constexpr double TwipsPerUnit = 1440.0 / LayoutDpi;
// The writer converts with its own constant; if the two differed, sizes and margins would change
// their scale between the document and the saved file.
static_assert(TwipsPerUnit == RtfWriter::TwipsPerUnit);
// A document made from a template is saved and opened again whole.
static_assert(ReportTemplate::MaxColumns <= RtfReader::MaxColumns &&
              ReportTemplate::MaxRows <= RtfReader::MaxRows &&
              ReportTemplate::MaxCells <= RtfReader::MaxTableCells);
// Carries a table's id inside its own format, so the id moves and goes with the table and no
// separate list has to be kept in step.
constexpr int TableIdProperty = QTextFormat::UserProperty + 1;
// Set only for a picture inserted from a named file; a picture that came out of an RTF file has
// none, and pictures() then reports an empty file name.
constexpr int PictureFileProperty = QTextFormat::UserProperty + 2;
// In twips. It limits a cell's padding and also caps the width of a heavy line in
// setTableCellAttribute.
constexpr int MaxCellGap = 1440;
/// The widest column a page can hold (twips); wider ones in a file are left to the layout.
constexpr int MaxCellWidth = 63360;
// In points: the document's default font size, and the size of a template paragraph that gives
// none (0 or less).
constexpr double DefaultFontSize = 10;

/// The cell format's properties of one side's line.
struct BorderSide {
    int width, style, brush;
};
// Answers nullopt for an attribute that names no line. The cell attribute methods use that to tell
// lines from the gap and the width.
std::optional<BorderSide> borderProperties(int attribute) {
    switch (attribute) {
    case ReportDocument::CellBottomBorder:
        return BorderSide{QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
                          QTextFormat::TableCellBottomBorderBrush};
    case ReportDocument::CellTopBorder:
        return BorderSide{QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
                          QTextFormat::TableCellTopBorderBrush};
    case ReportDocument::CellRightBorder:
        return BorderSide{QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
                          QTextFormat::TableCellRightBorderBrush};
    default:
        return std::nullopt;
    }
}

// Stays a double on purpose: 100 twips are 6.67 units, and toTwips rounds them back to 100.
// Rounding here would make sizes drift when they are read and set again.
double toUnits(double twips) {
    return twips / TwipsPerUnit;
}
int toTwips(double units) {
    return int(std::lround(units * TwipsPerUnit));
}

// AlignAbsolute keeps left and right as they are named; without it Qt swaps the two in a
// right-to-left paragraph.
Qt::Alignment qtAlignment(ReportTemplate::Alignment alignment) {
    switch (alignment) {
    case ReportTemplate::Alignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case ReportTemplate::Alignment::Center:
        return Qt::AlignHCenter;
    case ReportTemplate::Alignment::Justify:
        return Qt::AlignJustify;
    case ReportTemplate::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

QTextCharFormat charFormat(const ReportTemplate::Paragraph& paragraph) {
    QTextCharFormat format;
    format.setFontWeight(paragraph.bold ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(paragraph.size > 0 ? paragraph.size : DefaultFontSize);
    return format;
}

// Turns the raw text of a cursor selection into ordinary text: Qt's paragraph and line separators
// become '\n' and frame marks go. The result can be shorter than the range, so positions must be
// worked out before this call.
QString plain(QString text) {
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    // A range over a table's edge holds the table's frame marks, which are no text: an edge
    // between two texts reads as a line break.
    if (!text.contains(QChar(0xFDD0)) && !text.contains(QChar(0xFDD1))) return text;
    QString out;
    bool edge = false;
    for (const QChar c : std::as_const(text)) {
        if (c == QChar(0xFDD0) || c == QChar(0xFDD1)) {
            edge = true;
            continue;
        }
        // A run of marks gives at most one break, and none at the start of the text or beside an
        // existing one: "A", two marks, "B" reads "A\nB", while a mark before "A" adds nothing.
        if (edge && !out.isEmpty() && !out.endsWith(u'\n') && c != u'\n') out += u'\n';
        edge = false;
        out += c;
    }
    return out;
}

// Hands out ids for fields whose own id is taken: the ids after the largest one, and where those
// would go beyond the nine digits a saved field carries, the free ones from 1 up.
class FreeFieldIds {
public:
    bool contains(int id) const { return m_used.contains(id); }
    void add(int id) {
        m_used.insert(id);
        // Stops at INT_MAX, as id + 1 would overflow there.
        if (id >= m_next) m_next = id < INT_MAX ? id + 1 : INT_MAX;
    }
    int take() {
        // With 1, 2 and 7 used the next id is 8. Once the largest used id has reached MaxFieldId,
        // the search goes up from m_low instead: with 1, 2 and MaxFieldId used it gives 3.
        int id = m_next;
        if (id > ReportTemplate::MaxFieldId) {
            while (m_used.contains(m_low))
                ++m_low;
            id = m_low;
        }
        add(id);
        return id;
    }

private:
    QSet<int> m_used;
    int m_next = 1;
    // Only moves up. That is enough because ids are never taken out of the set, and it spares
    // repeated calls from testing the same low ids again.
    int m_low = 1;
};

// Stands in for the layout while a whole document is built: the real layout would lay out a
// table again after every change to it, which makes building a large table take minutes.
class QuietLayout : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    // Ignoring the change is what saves the time. The answers above are mere placeholders, so
    // positions on the page mean nothing until a real layout has replaced this one.
    void documentChanged(int, int, int) override {}
};

} // namespace

ReportDocument::ReportDocument()
    : m_document(std::make_unique<QTextDocument>()), m_layoutDevice(1, 1, QImage::Format_RGB32) {
    // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre. Point sizes are resolved against this
    // one-pixel image instead of a screen, so the layout does not depend on the display in use.
    const int dotsPerMeter = int(std::lround(LayoutDpi / 0.0254));
    m_layoutDevice.setDotsPerMeterX(dotsPerMeter);
    m_layoutDevice.setDotsPerMeterY(dotsPerMeter);
    m_document->documentLayout()->setPaintDevice(&m_layoutDevice);
    QFont font = m_document->defaultFont();
    font.setPointSizeF(DefaultFontSize);
    m_document->setDefaultFont(font);
    // Switches off Qt's undo stack, so the edits below cannot be taken back through the document.
    m_document->setUndoRedoEnabled(false);
    // Any change of the text may move fields against each other.
    QObject::connect(m_document.get(), &QTextDocument::contentsChange, m_document.get(),
                     [this](int, int, int) { m_fieldOrderKept = false; });
    const ReportTemplate::PageSetup page;
    setPageSizeUnits(QSizeF(toUnits(page.width), toUnits(page.height)));
    setMargins(page.left, page.top, page.right, page.bottom);
    m_caret = QTextCursor(m_document.get());
    m_insertFormat.setFontPointSize(DefaultFontSize);
    m_insertFormat.setFontWeight(QFont::Normal);
}

ReportDocument::~ReportDocument() {
    // The cursors refer to the document: they go first.
    m_fields.clear();
    m_caret = QTextCursor();
}

// Stores the message and returns false, so a method can end with "return fail(...)". It is const
// because reading methods report errors too. A later success does not clear the message; look at
// it only after a failure.
bool ReportDocument::fail(const QString& message) const {
    m_lastError = message;
    return false;
}

QString ReportDocument::text() const {
    return m_document->toPlainText();
}

// ---------------------------------------------------------------- templates

bool ReportDocument::loadFile(const QString& path, Format format, bool insertAtCaret) {
    if (format == Format::Rtf) {
        if (insertAtCaret)
            return fail(QStringLiteral("%1: an RTF file can only replace the document").arg(path));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: the file cannot be read (%2)").arg(path, file.errorString()));
        // Tested before readAll(), which takes the whole file into memory.
        if (file.size() > RtfReader::MaxFileBytes)
            return fail(QStringLiteral("%1: the file is too large for a document").arg(path));
        // Parsed completely before loadRtf clears anything, so an unreadable file leaves the
        // present document as it was.
        const auto result = RtfReader::read(file.readAll());
        if (!result.content) return fail(QStringLiteral("%1: %2").arg(path, result.error));
        return loadRtf(*result.content);
    }
    if (format != Format::Template)
        return fail(QStringLiteral("%1: this file format cannot be read").arg(path));
    auto result = ReportTemplate::readFile(path);
    if (!result.content) return fail(result.error);
    const ReportTemplate::Template& content = *result.content;

    // Replacing starts only here, after the template has been read without error. A template
    // without a page set-up keeps the present page size and margins.
    if (!insertAtCaret) {
        clearDocument();
        if (content.page) {
            const auto& page = *content.page;
            setPageSizeUnits(QSizeF(toUnits(page.width), toUnits(page.height)));
            setMargins(page.left, page.top, page.right, page.bottom);
        }
        QTextCursor cursor(m_document.get());
        // One edit block: the layout follows once, not after every cell of the template.
        beginBatch();
        insertTemplate(content, cursor, 1);
        endBatch();
        m_caret.setPosition(0);
        return true;
    }

    // Inserted: its tables must not take ids the document already has.
    for (const auto& block : content.blocks) {
        // All tables are tested before the first block goes in, so a clash leaves the document
        // unchanged instead of half filled.
        if (const auto* table = std::get_if<ReportTemplate::Table>(&block)) {
            const int id = remappedTableId(table->id, m_pageOffset);
            if (tableExists(id))
                return fail(QStringLiteral("%1: table %2 (id %3 in the file) is already in the document")
                                .arg(path)
                                .arg(id)
                                .arg(table->id));
        }
    }
    QTextCursor cursor = m_caret;
    // The template is inserted beside a selection and does not replace it. Leaving the tables
    // first keeps the template's own tables from being nested in a cell.
    cursor.clearSelection();
    moveOutOfTables(cursor);
    beginBatch();
    insertTemplate(content, cursor, m_pageOffset);
    endBatch();
    m_caret.setPosition(cursor.position());
    return true;
}

void ReportDocument::insertParagraphRuns(
    QTextCursor& cursor, const ReportTemplate::Paragraph& paragraph,
    std::vector<std::pair<ReportTemplate::Field, std::pair<int, int>>>& fields) {
    const QTextCharFormat format = charFormat(paragraph);
    // An empty paragraph keeps its size too: a small one is a small gap (between two tables).
    cursor.setBlockCharFormat(format);
    for (const auto& run : paragraph.runs) {
        // Only positions are noted here; insertTemplate makes the fields at the end. The positions
        // hold until then because the text goes in from front to back, so later insertions lie
        // behind them.
        const int from = cursor.position();
        // A form feed in a run's text becomes a plain new paragraph; page breaks of a template are
        // blocks of their own.
        insertPieces(cursor, run.text, format, false);
        if (run.field) fields.push_back({*run.field, {from, cursor.position()}});
    }
}

bool ReportDocument::insertTemplate(const ReportTemplate::Template& content, QTextCursor& cursor,
                                    int pageOffset) {
    // Fields wait here until the text is complete, since their final ids are settled in one go
    // further down.
    std::vector<std::pair<ReportTemplate::Field, std::pair<int, int>>> fields;
    bool needBlock = false; // after a paragraph the next one starts a new block
    bool pageBreak = false; // the next block starts a new page
    auto startBlock = [&](ReportTemplate::Alignment alignment) {
        QTextBlockFormat format;
        format.setAlignment(qtAlignment(alignment));
        format.setPageBreakPolicy(pageBreak ? QTextFormat::PageBreak_AlwaysBefore
                                            : QTextFormat::PageBreak_Auto);
        // The block at the insertion point and the one right behind a table exist already, so they
        // only take the format. insertBlock() there would leave an empty line in front of the
        // paragraph.
        if (needBlock)
            cursor.insertBlock(format);
        else
            cursor.mergeBlockFormat(format);
        pageBreak = false;
    };

    for (const auto& block : content.blocks) {
        if (const auto* paragraph = std::get_if<ReportTemplate::Paragraph>(&block)) {
            startBlock(paragraph->alignment);
            insertParagraphRuns(cursor, *paragraph, fields);
            needBlock = true;
        } else if (const auto* source = std::get_if<ReportTemplate::Table>(&block)) {
            QTextTable* table =
                createTable(cursor, source->rows, source->columns, remappedTableId(source->id, pageOffset));
            QTextTableFormat format = table->format();
            // A break before a table goes on the table's own format, since no paragraph is started
            // for it that could carry the break.
            if (pageBreak) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // Without widths the columns are left to the layout to share.
            if (!source->widths.empty()) {
                QList<QTextLength> widths;
                for (int width : source->widths)
                    widths.append(QTextLength(QTextLength::FixedLength, toUnits(width)));
                format.setColumnWidthConstraints(widths);
            }
            if (source->border) {
                format.setBorder(1);
                format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                format.setBorderCollapse(true);
            }
            // A negative padding means the template gives none; the padding set by createTable
            // stays.
            if (source->padding >= 0) format.setCellPadding(toUnits(source->padding));
            table->setFormat(format);
            pageBreak = false;
            for (int row = 0; row < source->rows; ++row) {
                for (int column = 0; column < source->columns; ++column) {
                    const auto& paragraphs = source->cells[row][column];
                    QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
                    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
                        QTextBlockFormat blockFormat;
                        blockFormat.setAlignment(qtAlignment(paragraphs[i].alignment));
                        // A new cell already has one empty block, which the first paragraph takes
                        // over. Only the paragraphs after it need a block of their own.
                        if (i > 0)
                            cell.insertBlock(blockFormat);
                        else
                            cell.setBlockFormat(blockFormat);
                        insertParagraphRuns(cell, paragraphs[i], fields);
                    }
                }
            }
            // Qt keeps a block behind a table; going on there with needBlock false lets the next
            // paragraph use it.
            cursor.setPosition(table->lastPosition() + 1);
            needBlock = false;
        } else {
            // Two breaks in a row: the first has found no block to sit on, so it gets an empty
            // one, and the second is left for what follows. The result is an empty page between
            // them.
            if (pageBreak) {
                startBlock(ReportTemplate::Alignment::Left);
                needBlock = true;
            }
            pageBreak = true;
        }
    }
    // A break at the very end has nothing behind it to carry it, so an empty paragraph opens the
    // last page.
    if (pageBreak) startBlock(ReportTemplate::Alignment::Left);

    // Ids of the file where they are free, else the next free ones (an inserted template may
    // bring ids the document has).
    FreeFieldIds taken;
    for (const auto& field : m_fields)
        taken.add(field.id);
    // Example: the document has 1, 2 and 3, the template brings 2 and 4. The 2 is taken and
    // becomes 4; the template's own 4 is then taken as well and becomes 5. An id is thus kept only
    // if it is still free when its turn comes.
    for (const auto& [field, range] : fields) {
        int id = field.id;
        if (taken.contains(id))
            id = taken.take();
        else
            taken.add(id);
        addField(id, field.name, field.changeable, field.deletable, range.first, range.second);
    }
    return true;
}

// ---------------------------------------------------------------- page set-up

ReportDocument::PagedLayout::PagedLayout(const ReportDocument& document)
    : m_document(*document.m_document), m_shown(m_document.pageSize()) {
    // For the lifetime of this object the document has the report's real page size, whatever size
    // it is shown with. If the two agree nothing is touched, so a second object inside the first
    // does no harm to it.
    if (m_shown == document.m_pageSize) return;
    m_changed = true;
    // Blocked before the size changes, so that listeners to the layout do not react to a size that
    // is only passing.
    m_document.documentLayout()->blockSignals(true);
    m_document.setPageSize(document.m_pageSize);
}

ReportDocument::PagedLayout::~PagedLayout() {
    // Signals may be let through again only if this object blocked them, and only after the shown
    // size is back.
    if (!m_changed) return;
    m_document.setPageSize(m_shown);
    m_document.documentLayout()->blockSignals(false);
}

void ReportDocument::clearDocument() {
    m_fields.clear();
    fieldsChanged(true);
    m_currentField = 0;
    // Clearing also resets the page margins: a file without a page set-up keeps ours.
    const int margins[] = {marginLeft(), marginTop(), marginRight(), marginBottom()};
    // Positions from before this call mean nothing afterwards. The fields have been emptied above,
    // and the margins were read above because they live in the root frame's format.
    m_document->clear();
    setMargins(margins[0], margins[1], margins[2], margins[3]);
    m_caret = QTextCursor(m_document.get());
    // Picture names may count from 1 again, as clearing a QTextDocument also drops its image
    // resources.
    m_pictureCount = 0;
    // What named pages or lined them belonged to the document that goes.
    m_pageNumbers.clear();
    m_pageLines = PageLines();
    m_closingBlock = QTextCursor();
    m_keptTables.clear();
    m_keptParagraphs.clear();
}

// Uses m_pageSize and not the document's page size, which may differ while the document is shown
// with another one.
double ReportDocument::textWidthUnits() const {
    const QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    return m_pageSize.width() - root.leftMargin() - root.rightMargin();
}

// Sets the report's size and the document's together. PagedLayout is the place where the document
// alone gets a different size for a while.
void ReportDocument::setPageSizeUnits(QSizeF size) {
    m_pageSize = size;
    m_document->setPageSize(size);
}

int ReportDocument::pageWidth() const {
    return toTwips(m_pageSize.width());
}
int ReportDocument::pageHeight() const {
    return toTwips(m_pageSize.height());
}
// Zero or a negative value is ignored without an error; the other side stays as it is.
void ReportDocument::setPageWidth(int twips) {
    if (twips <= 0) return;
    setPageSizeUnits(QSizeF(toUnits(twips), m_pageSize.height()));
}
void ReportDocument::setPageHeight(int twips) {
    if (twips <= 0) return;
    setPageSizeUnits(QSizeF(m_pageSize.width(), toUnits(twips)));
}
int ReportDocument::marginLeft() const {
    return toTwips(m_document->rootFrame()->frameFormat().leftMargin());
}
int ReportDocument::marginTop() const {
    return toTwips(m_document->rootFrame()->frameFormat().topMargin());
}
int ReportDocument::marginRight() const {
    return toTwips(m_document->rootFrame()->frameFormat().rightMargin());
}
int ReportDocument::marginBottom() const {
    return toTwips(m_document->rootFrame()->frameFormat().bottomMargin());
}
// Negative margins become 0. The present format is changed and set back, not replaced, because it
// also holds the background colour.
void ReportDocument::setMargins(int left, int top, int right, int bottom) {
    QTextFrameFormat format = m_document->rootFrame()->frameFormat();
    format.setLeftMargin(toUnits(std::max(0, left)));
    format.setTopMargin(toUnits(std::max(0, top)));
    format.setRightMargin(toUnits(std::max(0, right)));
    format.setBottomMargin(toUnits(std::max(0, bottom)));
    m_document->rootFrame()->setFrameFormat(format);
}
// A square page counts as portrait.
ReportDocument::Orientation ReportDocument::orientation() const {
    return m_pageSize.width() > m_pageSize.height() ? Orientation::Landscape : Orientation::Portrait;
}
// Only the sides are swapped; the margins keep their places.
void ReportDocument::setOrientation(Orientation wanted) {
    if (wanted != orientation()) setPageSizeUnits(m_pageSize.transposed());
}
// An invalid colour takes the background away, and backgroundColor() gives an invalid colour when
// there is none, so its answer can be passed back in.
void ReportDocument::setBackgroundColor(const QColor& color) {
    QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    if (color.isValid())
        root.setBackground(color);
    else
        root.clearBackground();
    m_document->rootFrame()->setFrameFormat(root);
}
QColor ReportDocument::backgroundColor() const {
    const QBrush brush = m_document->rootFrame()->frameFormat().background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// ---------------------------------------------------------------- caret, selection, text

int ReportDocument::selectionStart() const {
    return m_caret.selectionStart();
}
// Drops the selection, so set the start first and the length after it. The character count
// includes the closing paragraph mark: an empty document has one character, and 0 is its only
// position.
void ReportDocument::setSelectionStart(int position) {
    const int last = m_document->characterCount() - 1;
    m_caret.setPosition(std::clamp(position, 0, last));
}
int ReportDocument::selectionLength() const {
    return m_caret.selectionEnd() - m_caret.selectionStart();
}
// Keeps the start and moves the end. A negative length gives an empty selection, one that is too
// long ends at the last position.
void ReportDocument::setSelectionLength(int length) {
    const int start = m_caret.selectionStart();
    const int last = m_document->characterCount() - 1;
    m_caret.setPosition(start);
    m_caret.setPosition(std::clamp(start + length, start, last), QTextCursor::KeepAnchor);
}
QString ReportDocument::selectedText() const {
    return rangeText(m_caret.selectionStart(), m_caret.selectionEnd());
}

// Text between two positions, without the breaks that insertPieces or loadRtf added to long runs.
// Positions outside the document are brought inside, and an end before the start gives an empty
// text.
QString ReportDocument::rangeText(int from, int to) const {
    const int last = m_document->characterCount() - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, from, last);
    QTextCursor cursor(m_document.get());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText(); // one character per position
    if (!text.contains(QChar(RunBreaks::Mark))) return plain(text);
    // The breaks added to long runs are known by their format; a zero-width space of the text stays.
    QString kept;
    kept.reserve(text.size());
    qsizetype copied = 0;
    for (QTextBlock block = m_document->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!RunBreaks::isAdded(fragment.charFormat())) continue;
            const int end = std::min(fragment.position() + fragment.length(), to);
            for (int at = std::max(fragment.position(), from); at < end; ++at) {
                // Only characters that are really the mark are left out, even within a fragment
                // that has the format of an added break.
                if (text[at - from] != QChar(RunBreaks::Mark)) continue;
                // Example: from is 10, the text is "ab", mark, "cd", and the mark stands at 12.
                // This copies the two characters from 0, sets copied to 3, and the line after the
                // loop adds "cd".
                kept += QStringView(text).mid(copied, at - from - copied);
                copied = at - from + 1;
            }
        }
    }
    kept += QStringView(text).mid(copied);
    // Last step on purpose: the index at - from is right only while the text has one character per
    // position, and plain() may remove some.
    return plain(kept);
}

// Writes text at the cursor, a new paragraph for each CR, LF, CR LF pair or form feed. Only with
// pageBreaks does a form feed also start a new page. The cursor ends behind the text, which the
// callers use as the end of what they wrote.
void ReportDocument::insertPieces(QTextCursor& cursor, const QString& text, const QTextCharFormat& given,
                                  bool pageBreaks) {
    // Text written next to an added break takes its format, but is no added break.
    QTextCharFormat format = given;
    format.clearProperty(RunBreaks::AddedProperty);
    QString piece;
    auto flush = [&] {
        // Between two line ends there is nothing to write; the block alone makes the empty line.
        if (piece.isEmpty()) return;
        // A long run without a break opportunity gets breaks, as when a file is read: its
        // layout would otherwise take time that grows faster than the square of its length.
        const std::vector<qsizetype> places =
            piece.size() > RunBreaks::LongestRun ? RunBreaks::places(piece) : std::vector<qsizetype>();
        if (places.empty()) {
            cursor.insertText(piece, format);
        } else {
            QTextCharFormat added = format;
            // This property is how rangeText recognises the break later, and loadRtf sets it on
            // the breaks it reads.
            added.setProperty(RunBreaks::AddedProperty, true);
            cursor.beginEditBlock(); // one layout for all pieces
            qsizetype from = 0;
            for (const qsizetype at : places) {
                // The pieces lie between neighbouring places: places 40 and 80 in a run of 100
                // give 0 to 40, 40 to 80, and the rest from 80 after the loop, with a mark between
                // them.
                cursor.insertText(piece.mid(from, at - from), format);
                cursor.insertText(QString(QChar(RunBreaks::Mark)), added);
                from = at;
            }
            cursor.insertText(piece.mid(from), format);
            cursor.endEditBlock();
        }
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == QChar(0x0c)) {
            flush();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            // The new paragraph takes over the alignment of the one before. Its page break must be
            // set each time, or every paragraph after one with a break would start a new page as
            // well.
            QTextBlockFormat block = cursor.blockFormat();
            block.setPageBreakPolicy(c == QChar(0x0c) && pageBreaks ? QTextFormat::PageBreak_AlwaysBefore
                                                                    : QTextFormat::PageBreak_Auto);
            cursor.insertBlock(block, format);
        } else {
            piece.append(c);
        }
    }
    flush();
}

void ReportDocument::setSelectedText(const QString& text) {
    const int from = m_caret.selectionStart();
    // Has to come before the removal: afterwards the anchors of the fields inside have fallen
    // together, and they look like empty fields at the edge, which are kept.
    dropFieldsIn(from, m_caret.selectionEnd());
    m_caret.removeSelectedText();
    insertPieces(m_caret, text, m_insertFormat, true);
}

// Takes effect in three places: text inserted later at the caret, text written into table cells
// later, and the text selected now, if any.
void ReportDocument::setBold(bool bold) {
    m_insertFormat.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    m_cellFormat.setFontWeight(m_insertFormat.fontWeight());
    QTextCharFormat format;
    format.setFontWeight(m_insertFormat.fontWeight());
    if (m_caret.hasSelection()) m_caret.mergeCharFormat(format);
}
void ReportDocument::setFontSize(double points) {
    // Written as a negation so that NaN is turned away too.
    if (!(points > 0)) return;
    m_insertFormat.setFontPointSize(points);
    m_cellFormat.setFontPointSize(points);
    QTextCharFormat format;
    format.setFontPointSize(points);
    if (m_caret.hasSelection()) m_caret.mergeCharFormat(format);
}
void ReportDocument::setAlignment(ReportTemplate::Alignment alignment) {
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(alignment));
    m_caret.mergeBlockFormat(format);
}

// ---------------------------------------------------------------- fields

ReportDocument::FieldEntry* ReportDocument::findField(int fieldId) {
    // The index is built on the first search after a change. It holds places in m_fields and not
    // pointers, as the vector may move its entries; a pointer returned from here is good only
    // until fields are added or removed.
    if (!m_fieldIndexKept) {
        m_fieldIndex.clear();
        m_fieldIndex.reserve(qsizetype(m_fields.size()));
        // The first entry of an id is the one found.
        for (std::size_t i = m_fields.size(); i-- > 0;)
            m_fieldIndex[m_fields[i].id] = i;
        m_fieldIndexKept = true;
    }
    const auto it = m_fieldIndex.constFind(fieldId);
    return it == m_fieldIndex.constEnd() ? nullptr : &m_fields[*it];
}
const ReportDocument::FieldEntry* ReportDocument::findField(int fieldId) const {
    // The search changes nothing but the index, which is why the const form can share it.
    return const_cast<ReportDocument*>(this)->findField(fieldId);
}

// Call it after moving anchors by hand, which the document's change signal does not report. With
// membership true, for fields added or removed, the index by id is dropped too.
void ReportDocument::fieldsChanged(bool membership) const {
    m_fieldOrderKept = false;
    if (membership) m_fieldIndexKept = false;
}

// An empty field whose start was pushed on by text written at its place stays empty where it was.
std::pair<int, int> ReportDocument::fieldRange(const FieldEntry& field) const {
    // The start moves with text inserted at its position, the end does not. Three characters
    // written at an empty field at 5 leave the start at 8 and the end at 5; the smaller of the two
    // gives the range 5 to 5.
    const int to = field.end.position();
    return {std::min(field.start.position(), to), to};
}

const std::vector<std::size_t>& ReportDocument::fieldOrder() const {
    // Inside a batch the document reports its changes only at the batch's end: no order is kept.
    if (m_fieldOrderKept && m_batchDepth == 0) return m_fieldOrder;
    struct Key {
        std::pair<int, int> range;
        std::size_t index;
    };
    // Each range is read once before sorting instead of in every comparison. The index settles
    // ties, so fields at the same place keep the order in which they were added.
    std::vector<Key> keys;
    keys.reserve(m_fields.size());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        keys.push_back({fieldRange(m_fields[i]), i});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(a.range, a.index) < std::tie(b.range, b.index);
    });
    m_fieldOrder.resize(keys.size());
    // The reverse of m_fieldOrder. Fields starting at 30, 10 and 20 give the order 1, 2, 0 and the
    // ranks 2, 0, 1, so nextField can step on from a field without searching for it.
    m_fieldRank.resize(keys.size());
    for (std::size_t rank = 0; rank < keys.size(); ++rank) {
        m_fieldOrder[rank] = keys[rank].index;
        m_fieldRank[keys[rank].index] = rank;
    }
    m_fieldOrderKept = m_batchDepth == 0;
    return m_fieldOrder;
}

// Finds the field that follows by one walk over all fields: the smallest key above the given one,
// by the same key that fieldOrder sorts by. nullptr asks for the first field; the answer is
// nullptr behind the last.
const ReportDocument::FieldEntry* ReportDocument::nextInDocument(const FieldEntry* field) const {
    using Key = std::tuple<int, int, std::size_t>;
    std::optional<Key> after;
    if (field != nullptr) {
        const auto [from, to] = fieldRange(*field);
        after = Key{from, to, std::size_t(field - m_fields.data())};
    }
    const FieldEntry* next = nullptr;
    Key best{};
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const auto [from, to] = fieldRange(m_fields[i]);
        const Key key{from, to, i};
        if ((!after || *after < key) && (next == nullptr || key < best)) {
            next = &m_fields[i];
            best = key;
        }
    }
    return next;
}

std::vector<const ReportDocument::FieldEntry*> ReportDocument::fieldsInOrder() const {
    // The pointers lead into m_fields and hold only while no field is added or removed.
    std::vector<const FieldEntry*> order;
    order.reserve(m_fields.size());
    for (const std::size_t index : fieldOrder())
        order.push_back(&m_fields[index]);
    return order;
}

void ReportDocument::addField(int id, const QString& name, bool changeable, bool deletable, int from,
                              int to) {
    FieldEntry field{
        id, name, changeable, deletable, QTextCursor(m_document.get()), QTextCursor(m_document.get())};
    field.start.setPosition(from);
    field.end.setPosition(to);
    // Together with the start, which does move, this keeps text written right before or right
    // behind a field outside it. setFieldText therefore has to set both anchors itself.
    field.end.setKeepPositionOnInsert(true);
    m_fields.push_back(std::move(field));
    fieldsChanged(true);
}

// Fields wholly inside a range that goes away go with it.
void ReportDocument::dropFieldsIn(int from, int to) {
    if (from >= to) return;
    const auto gone = std::erase_if(m_fields, [&](const FieldEntry& field) {
        const auto [start, end] = fieldRange(field);
        // For the range 10 to 20: fields at 12 to 15 and 10 to 20 go, and so does an empty one at
        // 14. Empty ones at 10 or 20 stay because they stand beside the range, and 15 to 25 stays
        // because it reaches out of it.
        const bool inside = start >= from && end <= to && !(start == end && (start == from || start == to));
        // Otherwise the current field would name an id that no longer exists, or one given to a
        // new field later.
        if (inside && field.id == m_currentField) m_currentField = 0;
        return inside;
    });
    if (gone > 0) fieldsChanged(true);
}

int ReportDocument::freeFieldId() const {
    FreeFieldIds taken;
    for (const auto& field : m_fields)
        taken.add(field.id);
    return taken.take();
}

// Starts with 0 and ends with 0: passing 0 gives the first field in document order, and 0 comes
// back behind the last. An unknown id also gives 0, but leaves an error message.
int ReportDocument::nextField(int fieldId) const {
    const FieldEntry* field = nullptr;
    if (fieldId != 0) {
        field = findField(fieldId);
        if (field == nullptr) {
            fail(QStringLiteral("there is no field %1").arg(fieldId));
            return 0;
        }
    }
    // No order is kept during a batch, so fieldOrder would sort all fields on each step; a single
    // walk costs less.
    if (m_batchDepth > 0) {
        const FieldEntry* next = nextInDocument(field);
        return next == nullptr ? 0 : next->id;
    }
    const std::vector<std::size_t>& order = fieldOrder();
    // fieldOrder() must have run before this line, since it also fills m_fieldRank.
    const std::size_t rank = field == nullptr ? 0 : m_fieldRank[std::size_t(field - m_fields.data())] + 1;
    return rank < order.size() ? m_fields[order[rank]].id : 0;
}

std::optional<QString> ReportDocument::fieldName(int fieldId) const {
    const FieldEntry* field = findField(fieldId);
    if (!field) {
        fail(QStringLiteral("there is no field %1").arg(fieldId));
        return std::nullopt;
    }
    return field->name;
}

bool ReportDocument::setFieldName(const QString& name) {
    FieldEntry* field = findField(m_currentField);
    if (!field) return fail(QStringLiteral("no current field"));
    field->name = name;
    return true;
}

bool ReportDocument::setCurrentField(int fieldId) {
    // An unknown id leaves the current field as it was.
    if (!findField(fieldId)) return fail(QStringLiteral("there is no field %1").arg(fieldId));
    m_currentField = fieldId;
    return true;
}

QString ReportDocument::fieldText() const {
    const FieldEntry* field = findField(m_currentField);
    if (!field) {
        fail(QStringLiteral("no current field"));
        return {};
    }
    const auto [from, to] = fieldRange(*field);
    return rangeText(from, to);
}

// Replaces the text from one position to another and returns the position behind the new text.
// Anchors at the end of the range are carried along; the caller must see to fields that begin at
// its start, and to the range staying within one cell.
int ReportDocument::replaceRange(int from, int to, const QString& text, bool pageBreaks, bool formatFromRange,
                                 const QTextCharFormat& extra) {
    QTextCursor cursor(m_document.get());
    // The new text takes the format of the first character it replaces, else of the one before.
    cursor.setPosition(formatFromRange && to > from ? from + 1 : from);
    QTextCharFormat format = cursor.charFormat();
    format.merge(extra);
    // Whatever begins or ends right behind the replaced text stays behind the new text
    // (an empty field there would otherwise slip in front of it).
    std::vector<QTextCursor*> behind;
    // Example: 10 to 14 is replaced by two characters and an empty field stands at 14. The removal
    // pulls it to 10; setting its anchors to 12 afterwards puts it behind the new text. For an
    // empty range this is left out, as anchors before and behind it share one position and cannot
    // be told apart here.
    if (to > from) {
        for (auto& field : m_fields) {
            if (field.start.position() == to) behind.push_back(&field.start);
            if (field.end.position() == to) behind.push_back(&field.end);
        }
    }
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    insertPieces(cursor, text, format, pageBreaks);
    for (QTextCursor* anchor : behind)
        anchor->setPosition(cursor.position());
    // Anchors set by hand do not raise the document's change signal, so the kept order must be
    // dropped here.
    fieldsChanged();
    return cursor.position();
}

// Tells whether a range can be replaced without cutting into a table: both ends lie in the same
// frame, in a table also in the same cell, and no table stands in between.
bool ReportDocument::withinOneCell(int from, int to) const {
    QTextCursor start(m_document.get());
    QTextCursor end(m_document.get());
    start.setPosition(from);
    end.setPosition(to);
    QTextFrame* frame = start.currentFrame();
    if (frame != end.currentFrame()) return false;
    if (auto* table = qobject_cast<QTextTable*>(frame); table && table->cellAt(from) != table->cellAt(to))
        return false;
    // Both ends in one frame: a table there lies wholly inside the range or wholly outside it.
    for (const QTextFrame* child : frame->childFrames())
        if (child->firstPosition() > from && child->lastPosition() < to) return false;
    return true;
}

bool ReportDocument::setFieldText(const QString& text) {
    FieldEntry* field = findField(m_currentField);
    if (!field) return fail(QStringLiteral("no current field"));
    const auto [from, to] = fieldRange(*field);
    // A field read from a file may reach over the edge of a table: writing over it would tear
    // the table apart and leave the field holding something else.
    if (!withinOneCell(from, to))
        return fail(QStringLiteral("field %1 reaches over the edge of a table: its text cannot be written")
                        .arg(field->id));
    // Empty fields at the field's start keep their place beside it: those that come after it
    // (in the template's order when they share its place) go behind the new text, the others
    // stay in front of it. Without this, adjacent empty fields filled one after the other would
    // stand in reverse order.
    const std::ptrdiff_t self = field - m_fields.data();
    std::vector<std::pair<FieldEntry*, bool>> beside;
    for (auto& other : m_fields) {
        if (&other == field) continue;
        const auto [start, stop] = fieldRange(other);
        // If the field has text, empty fields at its start stay in front. If it is empty too, the
        // order in m_fields decides. Example: A and B are empty at 20, A added first. Writing
        // "xyz" into A makes it 20 to 23 and puts B at 23, so text for B follows that of A.
        if (start == from && stop == from)
            beside.emplace_back(&other, from == to && &other - m_fields.data() > self);
    }
    const int end = replaceRange(from, to, text, false, true);
    // Written at the field's place, the text is the field's whatever the anchors did.
    field->start.setPosition(from);
    field->end.setPosition(end);
    // Both anchors are set to the same place, so these fields are empty again even if the
    // insertion moved one of them.
    for (auto [other, behind] : beside) {
        other->start.setPosition(behind ? end : from);
        other->end.setPosition(behind ? end : from);
    }
    fieldsChanged();
    return true;
}

int ReportDocument::fieldStart() const {
    const FieldEntry* field = findField(m_currentField);
    if (!field) {
        fail(QStringLiteral("no current field"));
        return 0;
    }
    // Counted from 1: a field over the range 4 to 9 starts at 5 and fieldEnd() gives 9, its last
    // character. For an empty field at 4 the start is 5 and the end 4, so the end lies before the
    // start.
    return fieldRange(*field).first + 1;
}
int ReportDocument::fieldEnd() const {
    const FieldEntry* field = findField(m_currentField);
    if (!field) {
        fail(QStringLiteral("no current field"));
        return 0;
    }
    return fieldRange(*field).second;
}
bool ReportDocument::fieldChangeable() const {
    const FieldEntry* field = findField(m_currentField);
    // Without a current field the answer is false, and no error message is left.
    return field && field->changeable;
}
bool ReportDocument::setFieldChangeable(bool changeable) {
    FieldEntry* field = findField(m_currentField);
    if (!field) return fail(QStringLiteral("no current field"));
    field->changeable = changeable;
    return true;
}
bool ReportDocument::fieldDeletable() const {
    const FieldEntry* field = findField(m_currentField);
    return field && field->deletable;
}

// Makes a field from the given text in place of the selection. The field has no name, may be
// deleted but not changed, and becomes the current one.
bool ReportDocument::insertField(const QString& text) {
    dropFieldsIn(m_caret.selectionStart(), m_caret.selectionEnd());
    m_caret.removeSelectedText();
    const int from = m_caret.position();
    insertPieces(m_caret, text, m_insertFormat, false);
    const int id = freeFieldId();
    addField(id, QString(), false, true, from, m_caret.position());
    m_currentField = id;
    return true;
}

bool ReportDocument::setFieldTextByName(const QString& name, const QString& text) {
    for (const FieldEntry* field : fieldsInOrder()) {
        if (field->name == name) {
            m_currentField = field->id;
            // Leaves the loop at the first field of that name in document order. The field stays
            // the current one even if its text cannot be written.
            return setFieldText(text);
        }
    }
    return fail(QStringLiteral("there is no field named \"%1\"").arg(name));
}

// ---------------------------------------------------------------- tables

QTextTable* ReportDocument::findTable(int tableId) const {
    // Walks the frames with a stack of its own, so tables inside cells are found as well.
    std::vector<QTextFrame*> pending{m_document->rootFrame()};
    while (!pending.empty()) {
        QTextFrame* frame = pending.back();
        pending.pop_back();
        if (auto* table = qobject_cast<QTextTable*>(frame);
            table && table->format().intProperty(TableIdProperty) == tableId)
            return table;
        for (QTextFrame* child : frame->childFrames())
            pending.push_back(child);
    }
    return nullptr;
}

bool ReportDocument::tableExists(int tableId) const {
    return findTable(tableId) != nullptr;
}

std::vector<int> ReportDocument::tableIds() const {
    std::vector<int> ids;
    // Looks only at tables that stand directly in the document; tables inside cells are not
    // listed.
    for (QTextFrame* frame : m_document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame);
            table && table->format().hasProperty(TableIdProperty))
            ids.push_back(table->format().intProperty(TableIdProperty));
    return ids;
}

std::optional<std::pair<int, int>> ReportDocument::tableSize(int tableId) const {
    const QTextTable* table = findTable(tableId);
    if (!table) return std::nullopt;
    return std::make_pair(table->rows(), table->columns());
}

// Rows and columns count from 1 here, while Qt's tables count from 0, so callers subtract 1 after
// a successful check. On failure the error message is already set.
bool ReportDocument::findCell(int tableId, int row, int column, QTextTable*& table) const {
    table = findTable(tableId);
    if (!table) return fail(QStringLiteral("there is no table %1").arg(tableId));
    if (row < 1 || row > table->rows() || column < 1 || column > table->columns())
        return fail(
            QStringLiteral("table %1 has no cell in row %2, column %3").arg(tableId).arg(row).arg(column));
    return true;
}

void ReportDocument::moveOutOfTables(QTextCursor& cursor) const {
    // Climbs to the outermost table, since leaving only the inner one would still end in a cell.
    QTextTable* outer = nullptr;
    for (QTextFrame* frame = cursor.currentFrame(); frame; frame = frame->parentFrame())
        if (auto* table = qobject_cast<QTextTable*>(frame)) outer = table;
    // Inside a batch (an open edit block) the cursor does not see the frame of a table inserted
    // in it; the table inserted last at the caret is checked by its own positions.
    if (!outer && m_caretTable && cursor.position() >= m_caretTable->firstPosition() &&
        cursor.position() <= m_caretTable->lastPosition())
        outer = m_caretTable;
    // The position right behind a table's last one lies in the text after it.
    if (outer) cursor.setPosition(outer->lastPosition() + 1);
}

QTextTable* ReportDocument::createTable(QTextCursor& cursor, int rows, int columns, int tableId) {
    QTextTableFormat format;
    format.setProperty(TableIdProperty, tableId);
    // Template tables have no lines unless insertTemplate or loadRtf sets them afterwards.
    format.setBorder(0);
    format.setBorderCollapse(true); // lines of single cells are drawn only so
    format.setCellPadding(toUnits(30));
    format.setCellSpacing(0);
    // Qt leaves the cursor in the first cell. Whoever goes on behind the table has to move it
    // there.
    return cursor.insertTable(rows, columns, format);
}

bool ReportDocument::insertTable(int rows, int columns, int tableId) {
    // Both tests come before the selection is removed, so a refused call changes nothing.
    if (rows < 1 || columns < 1) return fail(QStringLiteral("a table needs at least one row and one column"));
    if (tableExists(tableId)) return fail(QStringLiteral("table %1 is already in the document").arg(tableId));
    dropFieldsIn(m_caret.selectionStart(), m_caret.selectionEnd());
    m_caret.removeSelectedText();
    moveOutOfTables(m_caret);
    // Kept for moveOutOfTables, which cannot recognise this table by its frame while a batch is
    // open.
    m_caretTable = createTable(m_caret, rows, columns, tableId);
    return true;
}

bool ReportDocument::insertTableAfter(int afterTableId, int rows, int columns, int tableId) {
    QTextTable* previous = findTable(afterTableId);
    if (!previous) return fail(QStringLiteral("there is no table %1").arg(afterTableId));
    // Setting the position also drops the selection, so insertTable has nothing to remove.
    m_caret.setPosition(previous->lastPosition() + 1);
    return insertTable(rows, columns, tableId);
}

bool ReportDocument::setCaretBehindTable(int tableId) {
    QTextTable* table = findTable(tableId);
    if (!table) return fail(QStringLiteral("there is no table %1").arg(tableId));
    m_caret.setPosition(table->lastPosition() + 1);
    return true;
}

std::optional<QString> ReportDocument::tableCellText(int tableId, int row, int column) const {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return std::nullopt;
    const QTextTableCell cell = table->cellAt(row - 1, column - 1);
    return rangeText(cell.firstPosition(), cell.lastPosition());
}

bool ReportDocument::setTableCellText(int tableId, int row, int column, const QString& text) {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return false;
    const QTextTableCell cell = table->cellAt(row - 1, column - 1);
    // The whole text of the cell is replaced, so the fields within it go. An empty field at the
    // very start or end of the cell stays.
    dropFieldsIn(cell.firstPosition(), cell.lastPosition());
    // Blanks keep the cell's own format: a spacer cell stays as small as its template made it.
    const bool blank = text.trimmed().isEmpty();
    // Keeps the format of the cell's first character and lays over it what setBold and setFontSize
    // have set in m_cellFormat.
    replaceRange(cell.firstPosition(), cell.lastPosition(), text, false, true,
                 blank ? QTextCharFormat() : m_cellFormat);
    return true;
}

std::optional<int> ReportDocument::tableCellStart(int tableId, int row, int column) const {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return std::nullopt;
    // Counted from 1, as in fieldStart().
    return table->cellAt(row - 1, column - 1).firstPosition() + 1;
}

std::optional<double> ReportDocument::tableCellAttribute(int tableId, int row, int column,
                                                         int attribute) const {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return std::nullopt;
    const QTextTableCellFormat cell = table->cellAt(row - 1, column - 1).format().toTableCellFormat();
    // The left padding stands for all four sides, because the setter writes them together. A cell
    // without a padding of its own has that of the table.
    if (attribute == CellGap)
        return toTwips(cell.hasProperty(QTextFormat::TableCellLeftPadding) ? cell.leftPadding()
                                                                           : table->format().cellPadding());
    if (const auto side = borderProperties(attribute)) {
        // -1 means that the cell says nothing about this line, in which case the table's border
        // decides. A stored 0 is different: it says that there is no line.
        const double width = cell.hasProperty(side->width) ? cell.doubleProperty(side->width) : -1;
        // The small allowance makes up for twips being stored as fractions of a unit. A heavy line
        // is answered with its width in twips, a thinner one with 2, no line with 0.
        if (width >= toUnits(HeavyLine) - 0.01) return toTwips(width);
        const bool line = width >= 0 ? width > 0 : table->format().border() > 0;
        return line ? 2 : 0;
    }
    if (attribute != CellWidth) {
        fail(QStringLiteral("cell attribute %1 is not known").arg(attribute));
        return std::nullopt;
    }
    // Without a width of its own the column shares what the other columns leave.
    return RtfWriter::columnWidths(*table, textWidthUnits())[column - 1];
}

bool ReportDocument::setTableCellAttribute(int tableId, int row, int column, int attribute, double value) {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return false;
    const auto side = borderProperties(attribute);
    if (attribute == CellGap || side) {
        QTextTableCell cell = table->cellAt(row - 1, column - 1);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        if (attribute == CellGap) {
            // NaN fails both comparisons, so the negated test turns it away as well.
            if (!(value >= 0 && value <= MaxCellGap))
                return fail(QStringLiteral("a cell's gap must be 0 to %1 twips").arg(MaxCellGap));
            format.setPadding(toUnits(value));
        } else {
            if (!(value >= 0)) return fail(QStringLiteral("a cell's line is 0 (none) or a width above 0"));
            // Below HeavyLine any width above 0 gives the standard thin line, so the exact value
            // is not kept. Above it the width holds up to 1440 twips: 5000 is stored as 1440.
            const double width =
                value >= HeavyLine ? std::min(value, double(MaxCellGap)) : RtfWriter::LineWidth;
            // Taking a line away stores 0 and does not clear the property; a cell without the
            // property would show the table's border again.
            format.setProperty(side->width, value > 0 ? toUnits(width) : 0);
            format.setProperty(side->style, value > 0 ? QTextFrameFormat::BorderStyle_Solid
                                                      : QTextFrameFormat::BorderStyle_None);
            format.setProperty(side->brush, QBrush(Qt::black));
        }
        cell.setFormat(format);
        return true;
    }
    if (attribute != CellWidth) return fail(QStringLiteral("cell attribute %1 is not known").arg(attribute));
    if (!(value >= 0 && value <= MaxCellWidth))
        return fail(QStringLiteral("a cell width must be 0 to %1 twips").arg(MaxCellWidth));
    // The width belongs to the whole column; the row only has to exist.
    QTextTableFormat format = table->format();
    auto widths = format.columnWidthConstraints();
    // Columns without a width may be missing from the list. They are filled in as variable ones,
    // so that the index below exists and the other columns stay with the layout.
    while (widths.size() < table->columns())
        widths.append(QTextLength());
    widths[column - 1] = QTextLength(QTextLength::FixedLength, toUnits(value));
    format.setColumnWidthConstraints(widths);
    table->setFormat(format);
    return true;
}

bool ReportDocument::deleteRow() {
    QTextTable* table = m_caret.currentTable();
    if (!table) return fail(QStringLiteral("the caret is not in a table"));
    const int row = table->cellAt(m_caret).row();
    if (table->rows() == 1) {
        // One position before and one behind the table take in its frame marks. Only with them
        // does the removal take the table itself; a range inside would empty the cells and leave
        // it standing.
        const int from = table->firstPosition() - 1;
        const int to = table->lastPosition() + 1;
        dropFieldsIn(from, to);
        QTextCursor cursor(m_document.get());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return true;
    }
    // The fields of the row must go before it is removed, while their positions still show which
    // row they are in.
    const int from = table->cellAt(row, 0).firstPosition();
    const int to = table->cellAt(row, table->columns() - 1).lastPosition();
    dropFieldsIn(from, to);
    table->removeRows(row, 1);
    return true;
}

void ReportDocument::beginBatch() {
    // Batches may be nested: only the outermost one opens the edit block, and its matching
    // endBatch closes it.
    if (m_batchDepth++ == 0) {
        m_batch = QTextCursor(m_document.get());
        m_batch.beginEditBlock();
    }
}

void ReportDocument::endBatch() {
    // A call without an open batch does nothing, and the depth does not fall below 0.
    if (m_batchDepth > 0 && --m_batchDepth == 0) m_batch.endEditBlock();
}

bool ReportDocument::appendTableRows(int tableId, int count) {
    QTextTable* table = findTable(tableId);
    if (!table) return fail(QStringLiteral("there is no table %1").arg(tableId));
    if (count < 0) return fail(QStringLiteral("%1 rows cannot be added").arg(count));
    if (count > 0) table->appendRows(count);
    return true;
}

bool ReportDocument::tableInsertable() const {
    return m_caret.currentTable() == nullptr;
}

// ---------------------------------------------------------------- pictures

void ReportDocument::insertImage(QTextCursor& cursor, const QImage& image, int widthTwips, int heightTwips,
                                 const QString& file) {
    // Running numbers give each picture a resource name of its own, so the same file inserted
    // twice does not share an image.
    const QString name = QStringLiteral("frimo-picture:%1").arg(++m_pictureCount);
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(toUnits(widthTwips));
    format.setHeight(toUnits(heightTwips));
    if (!file.isEmpty()) format.setProperty(PictureFileProperty, file);
    cursor.insertImage(format);
}

bool ReportDocument::insertPicture(const QString& file, int position, int scaleXPercent, int scaleYPercent) {
    constexpr int MaxScale = 10000;
    if (scaleXPercent < 1 || scaleXPercent > MaxScale || scaleYPercent < 1 || scaleYPercent > MaxScale)
        return fail(QStringLiteral("%1: a picture's scale must be 1 to %2 per cent").arg(file).arg(MaxScale));
    // -1 stands for the caret; other positions count from 0 up to the last one in the document.
    if (position < -1 || position > m_document->characterCount() - 1)
        return fail(QStringLiteral("%1: position %2 is not in the document").arg(file).arg(position));
    QFile source;
    if (QString why; !openRegularFile(source, file, &why))
        return fail(QStringLiteral("%1: the picture cannot be read (%2)").arg(file, why));
    QImageReader reader(&source);
    // The reader is given only the open file and no name, so the format comes from the content: a
    // PNG named .jpg is accepted.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp")
        return fail(QStringLiteral("%1: this is not a PNG, JPEG or BMP picture").arg(file));
    // Read from the picture's header, so a picture with too large a side is turned away before its
    // pixels are decoded into memory.
    const QSize size = reader.size();
    if (size.width() > RtfReader::MaxPictureSide || size.height() > RtfReader::MaxPictureSide)
        return fail(QStringLiteral("%1: the picture is too large").arg(file));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return fail(QStringLiteral("%1: the picture cannot be read (%2)").arg(file, reader.errorString()));

    // One pixel is shown as one layout unit (96 dots per inch), then scaled.
    const int width = int(std::lround(image.width() * TwipsPerUnit * scaleXPercent / 100.0));
    // 200 pixels at 50 per cent are 200 * 15 * 0.5 = 1500 twips. A tiny picture may round to 0, so
    // at least 1 twip is passed on below.
    const int height = int(std::lround(image.height() * TwipsPerUnit * scaleYPercent / 100.0));
    if (position < 0) {
        m_caret.setPosition(m_caret.selectionStart()); // the picture goes in where the selection starts
        insertImage(m_caret, image, std::max(width, 1), std::max(height, 1), file);
    } else {
        QTextCursor cursor(m_document.get());
        cursor.setPosition(position);
        insertImage(cursor, image, std::max(width, 1), std::max(height, 1), file);
    }
    return true;
}

bool ReportDocument::openRegularFile(QFile& file, const QString& path, QString* why) {
    const auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    const QString noFile = QStringLiteral("it is no regular file but a folder, a device or a pipe");
    // Looked at before it is opened (opening some devices does something), and again once open,
    // without waiting: a pipe with no writer would block open() for ever, and the name may have
    // come to mean something else in between.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) return refuse(noFile);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is read at once, before another call can change it.
    if (fd < 0) return refuse(qt_error_string(errno));
    struct stat status {};
    // fstat asks about the file that is really open, not about the name, so the answer fits what
    // will be read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(noFile);
    }
    // With AutoCloseHandle the descriptor belongs to the QFile once open() succeeds. Until then it
    // belongs to this method, which therefore closes it on the way out.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file.errorString());
    }
    return true;
}

std::vector<ReportDocument::Picture> ReportDocument::pictures() const {
    std::vector<Picture> list;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            // Neighbouring pictures with the same format share one fragment, with one character
            // for each, so every character gets an entry with its own position.
            for (int i = 0; i < fragment.length(); ++i)
                list.push_back({fragment.position() + i, format.stringProperty(PictureFileProperty),
                                toTwips(format.width()), toTwips(format.height())});
        }
    }
    return list;
}

// ---------------------------------------------------------------- RTF

QByteArray ReportDocument::toRtf() const {
    // What RTF has no place for goes into bookmark names: id, flags and name of a field, and the
    // id of a table.
    std::vector<RtfWriter::Bookmark> marks;
    for (const FieldEntry* field : fieldsInOrder()) {
        const auto [from, to] = fieldRange(*field);
        marks.push_back(
            {RtfWriter::fieldBookmark({field->id, field->changeable, field->deletable, field->name}), from,
             to});
    }
    std::vector<QTextFrame*> pending{m_document->rootFrame()};
    while (!pending.empty()) {
        QTextFrame* frame = pending.back();
        pending.pop_back();
        if (auto* table = qobject_cast<QTextTable*>(frame);
            table && table->format().hasProperty(TableIdProperty)) {
            // The bookmark is empty and stands in the table's first cell; loadRtf takes the id
            // from there.
            const int at = table->cellAt(0, 0).firstPosition();
            marks.push_back({RtfWriter::tableBookmark(table->format().intProperty(TableIdProperty)), at, at});
        }
        for (QTextFrame* child : frame->childFrames())
            pending.push_back(child);
    }
    return RtfWriter::write(*m_document,
                            {pageWidth(), pageHeight(), marginLeft(), marginTop(), marginRight(),
                             marginBottom(), m_pageLines.head, m_pageLines.foot, m_pageLines.fontSize},
                            marks);
}

bool ReportDocument::saveFile(const QString& path) const {
    // The outcome is kept as a whole, so the cause can still be asked for after the message has
    // been made.
    m_lastWrite = frimo::writeWholeFile(path, toRtf());
    if (!m_lastWrite)
        return fail(
            QStringLiteral("%1: the file cannot be written (%2)").arg(path, m_lastWrite.systemText()));
    return true;
}

// Takes over what a file says about its page as far as it is usable. A side outside the allowed
// range falls back to the present one. The size is set before the margins, which are tested
// against it.
void ReportDocument::applyPageSetup(int width, int height, int left, int top, int right, int bottom) {
    constexpr int MinSide = ReportTemplate::MinPageSide, MaxSide = ReportTemplate::MaxPageSide;
    if (width < MinSide || width > MaxSide) width = pageWidth();
    if (height < MinSide || height > MaxSide) height = pageHeight();
    setPageSizeUnits(QSizeF(toUnits(width), toUnits(height)));
    // The margins are taken together or not at all: on a page 12000 twips wide, 7000 left and 6000
    // right make 13000 and leave no room for text. The sum is formed in 64 bits because values
    // from a file could overflow an int.
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || qint64(left) + right >= width ||
        qint64(top) + bottom >= height) {
        left = marginLeft(), top = marginTop(), right = marginRight(), bottom = marginBottom();
        // The present margins may not fit a new, smaller page either; then all four become 0.
        if (left + right >= width || top + bottom >= height) left = top = right = bottom = 0;
    }
    setMargins(left, top, right, bottom);
}

// Builds the document from what the RTF reader found: fields come back from their bookmarks,
// table ids from the bookmark in their first cell; a table without one gets a free id.
bool ReportDocument::loadRtf(const RtfReader::Content& content) {
    // Must come first: it resets the page lines set below, but keeps the margins that stand in for
    // those the file does not give.
    clearDocument();

    const RtfReader::PageSetup& page = content.page;
    int width = page.width.value_or(pageWidth());
    int height = page.height.value_or(pageHeight());
    // Some files mark a page as landscape but give the sides of the upright page; they are swapped
    // only when the width is the smaller one.
    if (page.landscape && width < height) std::swap(width, height);
    applyPageSetup(width, height, page.left.value_or(marginLeft()), page.top.value_or(marginTop()),
                   page.right.value_or(marginRight()), page.bottom.value_or(marginBottom()));
    // A saved document prints with the head and foot lines it was saved with.
    m_pageLines = {content.head, content.foot, content.pageLineSize > 0 ? content.pageLineSize : 8};

    // Bookmarks are noted by position while the text goes in and paired once it is complete. The
    // positions stay right because the build runs from front to back. A name can occur more than
    // once, hence a list of ends for each.
    std::vector<std::pair<QString, int>> starts;
    QHash<QString, std::vector<int>> ends;
    auto insertItems = [&](QTextCursor& cursor, const RtfReader::Paragraph& paragraph) {
        for (const RtfReader::Item& item : paragraph.items) {
            switch (item.kind) {
            case RtfReader::Item::Kind::Text: {
                QTextCharFormat format;
                format.setFontWeight(item.bold ? QFont::Bold : QFont::Normal);
                format.setFontPointSize(item.size);
                cursor.insertText(item.text, format);
                break;
            }
            case RtfReader::Item::Kind::Picture:
                insertImage(cursor, item.picture, item.widthTwips, item.heightTwips, QString());
                break;
            case RtfReader::Item::Kind::Break: {
                QTextCharFormat format;
                format.setFontWeight(item.bold ? QFont::Bold : QFont::Normal);
                format.setFontPointSize(item.size);
                // Marks the break as an added one again, so rangeText leaves it out after
                // reopening too.
                format.setProperty(RunBreaks::AddedProperty, true);
                cursor.insertText(QString(QChar(RunBreaks::Mark)), format);
                break;
            }
            case RtfReader::Item::Kind::BookmarkStart:
                starts.push_back({item.text, cursor.position()});
                break;
            case RtfReader::Item::Kind::BookmarkEnd:
                ends[item.text].push_back(cursor.position());
                break;
            }
        }
    };
    auto blockFormat = [](const RtfReader::Paragraph& paragraph, bool pageBreak) {
        QTextBlockFormat format;
        format.setAlignment(qtAlignment(paragraph.alignment));
        format.setPageBreakPolicy(pageBreak ? QTextFormat::PageBreak_AlwaysBefore
                                            : QTextFormat::PageBreak_Auto);
        if (paragraph.keepLines) format.setProperty(RtfWriter::KeepLinesProperty, true);
        if (paragraph.keepWithNext) format.setProperty(RtfWriter::KeepWithNextProperty, true);
        return format;
    };

    QSet<int> tableIds;
    std::vector<QTextTable*> withoutId;
    m_document->setDocumentLayout(new QuietLayout(m_document.get())); // the document deletes the one before

    QTextCursor cursor(m_document.get());
    // One edit block over the whole build: otherwise every insertion lays its paragraph out
    // again to place the caret, and a paragraph of many short runs opens in quadratic time.
    cursor.beginEditBlock();
    bool needBlock = false;
    for (const RtfReader::Block& block : content.blocks) {
        if (const auto* paragraph = std::get_if<RtfReader::Paragraph>(&block)) {
            const QTextBlockFormat format = blockFormat(*paragraph, paragraph->pageBreakBefore);
            // As in insertTemplate: the first block and the one behind a table exist already and
            // only take the format.
            if (needBlock)
                cursor.insertBlock(format);
            else
                cursor.mergeBlockFormat(format);
            insertItems(cursor, *paragraph);
            needBlock = true;
            continue;
        }
        const auto& source = std::get<RtfReader::Table>(block);
        const int rows = int(source.rows.size());
        std::size_t columns = 1;
        // Ends up as the first of the longest rows. Its cells give the column widths, and its
        // length the number of columns; shorter rows leave cells empty at their end. The table
        // must have at least one row.
        const std::vector<RtfReader::Cell>* widest = &source.rows.front();
        for (const auto& row : source.rows) {
            if (row.size() > columns) widest = &row;
            columns = std::max(columns, row.size());
        }
        // The first table bookmark whose id is not 0 and not yet used counts. When a file holds
        // the same table id twice, the second table gets a new one further down.
        int id = 0;
        for (const auto& row : source.rows)
            for (const auto& cell : row)
                for (const auto& paragraph : cell.paragraphs)
                    for (const auto& item : paragraph.items)
                        if (const auto mark = item.kind == RtfReader::Item::Kind::BookmarkStart
                                                  ? RtfWriter::parseTableBookmark(item.text)
                                                  : std::nullopt;
                            id == 0 && mark && *mark != 0 && !tableIds.contains(*mark))
                            id = *mark;
        if (id) tableIds.insert(id);

        QTextTable* table = createTable(cursor, rows, int(columns), id);
        if (!id) withoutId.push_back(table);
        QTextTableFormat format = table->format();
        // Only if every cell has all four lines does the table get a border of its own; otherwise
        // the top and bottom lines are set cell by cell.
        bool border = true;
        for (const auto& row : source.rows)
            for (const auto& cell : row)
                border = border && cell.top && cell.left && cell.bottom && cell.right;
        if (border) {
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        }
        if (std::any_of(widest->begin(), widest->end(),
                        [](const RtfReader::Cell& c) { return c.width > 0; })) {
            QList<QTextLength> widths;
            for (const auto& cell : *widest)
                widths.append(cell.width > 0 && cell.width <= MaxCellWidth
                                  ? QTextLength(QTextLength::FixedLength, toUnits(cell.width))
                                  : QTextLength());
            format.setColumnWidthConstraints(widths);
        }
        // A break before the first paragraph of the first cell belongs to the table as a whole.
        // That is why the paragraphs in the cells are formatted without page breaks below.
        const auto& first = source.rows.front().front().paragraphs;
        if (!first.empty() && first.front().pageBreakBefore)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);

        // Cell formats first, while the table's cell grid stands; the text then goes in cell by
        // cell in document order, each cell starting right behind the one before (asking the
        // table for a cell after each change would rebuild its grid every time).
        for (int r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < source.rows[r].size(); ++c) {
                const RtfReader::Cell& sourceCell = source.rows[r][c];
                // Cells that need no line and no gap of their own are passed over. A gap below 0
                // means that the file gives none.
                if ((border || (!sourceCell.bottom && !sourceCell.top)) && sourceCell.gap < 0) continue;
                QTextTableCell cell = table->cellAt(r, int(c));
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                if (!border && sourceCell.bottom) {
                    cellFormat.setBottomBorder(toUnits(RtfWriter::LineWidth));
                    cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                    cellFormat.setBottomBorderBrush(Qt::black);
                }
                if (!border && sourceCell.top) {
                    cellFormat.setTopBorder(toUnits(RtfWriter::LineWidth));
                    cellFormat.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                    cellFormat.setTopBorderBrush(Qt::black);
                }
                if (sourceCell.gap >= 0) cellFormat.setPadding(toUnits(sourceCell.gap));
                cell.setFormat(cellFormat);
            }
        }
        QTextCursor inCell(m_document.get());
        int cellStart = table->firstPosition();
        for (int r = 0; r < rows; ++r) {
            // One position separates neighbouring cells: text "abc" in a cell starting at 10 ends
            // at 13, and the next cell starts at 14. The step is also made for cells missing from
            // a short row, so it must stay in the loop header, where continue reaches it.
            for (std::size_t c = 0; c < columns; ++c, cellStart = inCell.position() + 1) {
                inCell.setPosition(cellStart);
                if (c >= source.rows[r].size()) continue;
                const auto& paragraphs = source.rows[r][c].paragraphs;
                for (std::size_t i = 0; i < paragraphs.size(); ++i) {
                    const QTextBlockFormat blockFmt = blockFormat(paragraphs[i], false);
                    if (i > 0)
                        inCell.insertBlock(blockFmt);
                    else
                        inCell.setBlockFormat(blockFmt);
                    insertItems(inCell, paragraphs[i]);
                }
            }
        }
        cursor.setPosition(table->lastPosition() + 1);
        needBlock = false;
    }
    cursor.endEditBlock();
    // Tables without an id of their own take the ids after the largest one. This happens while
    // the quiet layout stands: under the real one every changed table format lays the whole
    // document out again, and a file of many tables took minutes.
    int nextId = tableIds.isEmpty() ? 1 : *std::max_element(tableIds.begin(), tableIds.end()) + 1;
    // Example: if the file brought the ids 3 and 7, the tables without one become 8 and 9 in
    // document order.
    for (QTextTable* table : withoutId) {
        QTextTableFormat format = table->format();
        format.setProperty(TableIdProperty, nextId++);
        table->setFormat(format);
    }
    // A fresh layout lays the document out once, at the fixed resolution.
    m_document->setDocumentLayout(nullptr);
    // The new layout does not know the device set in the constructor; without it point sizes would
    // follow the default resolution.
    m_document->documentLayout()->setPaintDevice(&m_layoutDevice);

    // Fields: a bookmark pair named like a field, the end the first one behind the start.
    FreeFieldIds fieldIds;
    std::vector<std::pair<RtfWriter::FieldMark, std::pair<int, int>>> found;
    for (const auto& start : starts) {
        const QString& name = start.first;
        const int from = start.second;
        const auto mark = RtfWriter::parseFieldBookmark(name);
        if (!mark) continue;
        const auto it = ends.constFind(name);
        if (it == ends.constEnd()) continue;
        // An end that lies before the start belongs to another bookmark of the same name: with a
        // start at 5 and ends at 3 and 9, the field runs from 5 to 9.
        const auto end = std::find_if(it->begin(), it->end(), [&](int to) { return to >= from; });
        if (end == it->end()) continue;
        found.push_back({*mark, {from, *end}});
        // All ids of the file are entered before any new one is handed out, so a new id cannot
        // take one that a later field brings.
        fieldIds.add(mark->id);
    }
    QSet<int> taken;
    for (const auto& [mark, range] : found) {
        // The first field with an id keeps it, a repeated one gets a new id: 4, 4 and 6 become 4,
        // 7 and 6.
        const int id = taken.contains(mark.id) ? fieldIds.take() : mark.id;
        taken.insert(id);
        addField(id, mark.name, mark.changeable, mark.deletable, range.first, range.second);
    }
    // A paragraph the file keeps together is kept on one page here too.
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().boolProperty(RtfWriter::KeepLinesProperty))
            m_keptParagraphs.emplace_back(block);
    placeKeptParagraphs();
    m_caret.setPosition(0);
    return true;
}
