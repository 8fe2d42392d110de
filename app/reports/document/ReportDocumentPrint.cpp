// The document as it is printed: its pages, where a text lands on them, the page-naming texts
// and the lines drawn outside the text, and drawing one page on a printer, a PDF writer or an
// image.

#include "ReportDocument.h"
#include "RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

namespace {

// The resolution the document is laid out at (see ReportDocument.cpp).
constexpr double LayoutDpi = 96;
constexpr double TwipsPerUnit = 1440.0 / LayoutDpi;
/// What a printer may leave unprinted at the paper's edge: the page lines keep clear of it.
constexpr double EdgeUnits = 240 / TwipsPerUnit;

/// Marks a table that begins a page only to keep its run of tables together (keepTogether).
constexpr int KeptTogetherProperty = RtfWriter::KeptBreakProperty;
/// Marks an explicit page break that yields to the closing block before it
/// (letPageBreakYieldToClosingBlock).
constexpr int YieldingBreakProperty = QTextFormat::UserProperty + 7;

const QString kPage = QStringLiteral("#PAGE#");
const QString kPages = QStringLiteral("#PAGES#");

QString pageText(QString pattern, int page, int pages) {
    pattern.replace(kPage, QString::number(page));
    pattern.replace(kPages, QString::number(pages));
    return pattern;
}

/// The line holding `position` and the x of the position on it, in layout units from the top
/// left corner of page 1.
struct LinePlace {
    QRectF line;
    double x = 0;
    double nextX = 0;
};

std::optional<LinePlace> linePlace(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid()) return std::nullopt;
    const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* text = block.layout();
    if (text == nullptr || text->lineCount() == 0) {
        return LinePlace{QRectF(blockRect.topLeft(), QSizeF(0, blockRect.height())), blockRect.left(),
                         blockRect.left()};
    }
    // The block's rectangle starts where its layout's own coordinates begin (not where its
    // first line is: a line the layout moved onto the next page lies further down in them).
    const QPointF origin = blockRect.topLeft();
    const int relative = std::clamp(position - block.position(), 0, std::max(0, block.length() - 1));
    QTextLine line = text->lineForTextPosition(relative);
    if (!line.isValid()) line = text->lineAt(text->lineCount() - 1);
    LinePlace place;
    place.line = QRectF(origin.x() + line.x(), origin.y() + line.y(), line.width(), line.height());
    place.x = origin.x() + line.cursorToX(relative);
    place.nextX = origin.x() + line.cursorToX(std::min(relative + 1, line.textStart() + line.textLength()));
    return place;
}

/// A head or foot line: a tab parts what stands left from what stands right.
void drawPageLine(QPainter& painter, const QRectF& band, const QString& text) {
    const int tab = int(text.indexOf(QLatin1Char('\t')));
    const QString left = tab < 0 ? text : text.left(tab);
    const QString right = tab < 0 ? QString() : text.mid(tab + 1);
    if (!left.isEmpty()) painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, left);
    if (!right.isEmpty()) painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, right);
}

} // namespace

int ReportDocument::pageCount() const {
    const PagedLayout paged(*this);
    const int pages = m_document->pageCount();
    // Inside a batch the layout is that before it: the count is what it says.
    if (pages <= 1 || m_batchDepth > 0) return pages;
    return std::clamp(lastContentPage(), 1, pages);
}

int ReportDocument::lastContentPage() const {
    int last = 1;
    QTextFrame* root = m_document->rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            last = std::max(last, pageOfPosition(frame->lastPosition()));
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // An empty paragraph only moves on what follows it; an explicit page break is meant.
        const bool breaks = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        if (breaks || !block.text().trimmed().isEmpty())
            last = std::max(last, pageOfPosition(block.position() + std::max(0, block.length() - 1)));
    }
    return last;
}

int ReportDocument::pageOfPosition(int position) const {
    const PagedLayout paged(*this);
    const auto place = linePlace(*m_document, std::clamp(position, 0, m_document->characterCount() - 1));
    if (!place || m_pageSize.height() <= 0) return 1;
    // A line on a page boundary belongs to the page it starts on.
    return std::max(1, int(std::floor((place->line.top() + 0.5) / m_pageSize.height())) + 1);
}

QRectF ReportDocument::characterRect(int position) const {
    const PagedLayout paged(*this);
    const auto place = linePlace(*m_document, std::clamp(position, 0, m_document->characterCount() - 1));
    if (!place) return {};
    const double left = std::min(place->x, place->nextX);
    const QRectF units(left, place->line.top(), std::abs(place->nextX - place->x), place->line.height());
    return QRectF(units.left() * TwipsPerUnit, units.top() * TwipsPerUnit, units.width() * TwipsPerUnit,
                  units.height() * TwipsPerUnit);
}

std::optional<int> ReportDocument::pageOfTable(int tableId) const {
    const QTextTable* table = findTable(tableId);
    if (table == nullptr) return std::nullopt;
    return pageOfPosition(table->cellAt(0, 0).firstPosition());
}

std::optional<ReportDocument::RowExtent> ReportDocument::tableRowExtent(int tableId, int row) const {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, 1, table)) return std::nullopt;
    const PagedLayout paged(*this);
    RowExtent extent{std::numeric_limits<int>::max(), 0, 0};
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row - 1, column);
        extent.firstPage = std::min(extent.firstPage, pageOfPosition(cell.firstPosition()));
        extent.lastPage = std::max(extent.lastPage, pageOfPosition(cell.lastPosition()));
        if (const auto place = linePlace(*m_document, cell.lastPosition()))
            extent.bottomTwips = std::max(extent.bottomTwips, place->line.bottom() * TwipsPerUnit);
    }
    return extent;
}

bool ReportDocument::pageContinues(int page) const {
    if (page <= 1) return false;
    const PagedLayout paged(*this);
    std::set<int> broken;
    QTextFrame* root = m_document->rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (table && (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
                !table->format().boolProperty(KeptTogetherProperty))
                broken.insert(pageOfPosition(table->cellAt(0, 0).firstPosition()));
        } else if (const QTextBlockFormat format = it.currentBlock().blockFormat();
                   (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
                   !format.boolProperty(KeptTogetherProperty)) {
            broken.insert(pageOfPosition(it.currentBlock().position()));
        }
    }
    return !broken.contains(page);
}

void ReportDocument::keepTogether(const std::vector<std::pair<int, int>>& runs) {
    const PagedLayout paged(*this);
    for (const auto& [firstId, lastId] : runs) {
        QTextTable* first = findTable(firstId);
        const QTextTable* last = findTable(lastId);
        if (first == nullptr || last == nullptr) continue;
        const int from = first->cellAt(0, 0).firstPosition();
        if (pageOfPosition(from) == pageOfPosition(last->lastPosition())) continue;
        QTextTableFormat format = first->format();
        const QTextTableFormat before = format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        format.setProperty(KeptTogetherProperty, true);
        first->setFormat(format);
        // A run taller than a page breaks anyway: it stays where it was.
        if (pageOfPosition(first->cellAt(0, 0).firstPosition()) != pageOfPosition(last->lastPosition()))
            first->setFormat(before);
    }
}

void ReportDocument::addPageNumberField(int fieldId, const QString& pattern, int anchorTable) {
    std::erase_if(m_pageNumbers, [&](const PageNumberPlace& p) { return p.fieldId == fieldId; });
    m_pageNumbers.push_back({fieldId, 0, 0, 0, pattern, anchorTable});
}

void ReportDocument::addPageNumberCell(int tableId, int row, int column, const QString& pattern,
                                       int anchorTable) {
    std::erase_if(m_pageNumbers, [&](const PageNumberPlace& p) {
        return p.fieldId == 0 && p.tableId == tableId && p.row == row && p.column == column;
    });
    m_pageNumbers.push_back({0, tableId, row, column, pattern, anchorTable});
}

void ReportDocument::keepBlankLinesOffBreakPages() {
    const PagedLayout paged(*this);
    struct Element {
        QTextFrame* frame = nullptr;
        QTextBlock block;
    };
    std::vector<Element> elements;
    QTextFrame* root = m_document->rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it)
        elements.push_back({it.currentFrame(), it.currentBlock()});
    const auto blank = [](const Element& e) {
        return e.frame == nullptr && e.block.text().trimmed().isEmpty();
    };
    for (std::size_t i = 1; i < elements.size(); ++i) {
        const Element& breaking = elements[i];
        const QTextTable* table = qobject_cast<QTextTable*>(breaking.frame);
        const bool breaks =
            breaking.frame != nullptr
                ? bool(breaking.frame->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                : bool(breaking.block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        // A run kept together continues its page: it keeps its break.
        if (!breaks ||
            (breaking.frame != nullptr &&
             (table == nullptr || table->format().hasProperty(KeptTogetherProperty))) ||
            (breaking.frame == nullptr && breaking.block.blockFormat().hasProperty(KeptTogetherProperty)))
            continue;
        std::size_t first = i;
        while (first > 0 && blank(elements[first - 1]))
            --first;
        if (first == i) continue;
        int textPage = 1;
        if (first > 0) {
            const Element& text = elements[first - 1];
            textPage = pageOfPosition(text.frame != nullptr
                                          ? text.frame->lastPosition()
                                          : text.block.position() + std::max(0, text.block.length() - 1));
        }
        const int breakPage = pageOfPosition(table != nullptr ? table->cellAt(0, 0).firstPosition()
                                                              : breaking.block.position());
        if (breakPage <= textPage + 1) continue;
        // The blank lines take no height: what the break begins then starts the page after the
        // text. Their characters (and any field in them) stay.
        QTextBlockFormat flat;
        flat.setLineHeight(0, QTextBlockFormat::FixedHeight);
        flat.setTopMargin(0);
        flat.setBottomMargin(0);
        for (std::size_t k = first; k < i; ++k)
            QTextCursor(elements[k].block).mergeBlockFormat(flat);
    }
}

void ReportDocument::keepClosingBlockTogether(int position) {
    if (position < 0) {
        m_closingBlock = QTextCursor();
        return;
    }
    m_closingBlock = QTextCursor(m_document.get());
    m_closingBlock.setPosition(std::clamp(position, 0, m_document->characterCount() - 1));
    placeClosingBlock();
}

void ReportDocument::placeClosingBlock() {
    if (m_closingBlock.isNull()) return;
    const PagedLayout paged(*this);
    struct Element {
        QTextFrame* frame = nullptr;
        QTextBlock block;
        int first() const {
            if (auto* table = qobject_cast<QTextTable*>(frame)) return table->cellAt(0, 0).firstPosition();
            return frame != nullptr ? frame->firstPosition() : block.position();
        }
        int last() const {
            return frame != nullptr ? frame->lastPosition()
                                    : block.position() + std::max(0, block.length() - 1);
        }
        bool kept() const {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                return table->format().boolProperty(KeptTogetherProperty);
            if (frame != nullptr) return frame->frameFormat().boolProperty(KeptTogetherProperty);
            return block.blockFormat().boolProperty(KeptTogetherProperty);
        }
        /// A break of the text that gives way when the closing block moves (the block itself
        /// marked, whether its break is on or off now).
        bool yielding() const {
            return frame == nullptr && block.blockFormat().boolProperty(YieldingBreakProperty);
        }
        void setYieldingBreak(bool on) const {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
            QTextCursor(block).setBlockFormat(format);
        }
        bool breaks() const {
            const auto policy = frame != nullptr ? frame->frameFormat().pageBreakPolicy()
                                                 : block.blockFormat().pageBreakPolicy();
            return (policy & QTextFormat::PageBreak_AlwaysBefore) && !kept();
        }
        // A break of our own comes and goes; an explicit one stays as it is.
        void setKeptBreak(bool on) const {
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                QTextTableFormat format = table->format();
                format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore
                                             : QTextFormat::PageBreak_Auto);
                on ? format.setProperty(KeptTogetherProperty, true)
                   : format.clearProperty(KeptTogetherProperty);
                table->setFormat(format);
            } else if (frame != nullptr) {
                QTextFrameFormat format = frame->frameFormat();
                format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore
                                             : QTextFormat::PageBreak_Auto);
                on ? format.setProperty(KeptTogetherProperty, true)
                   : format.clearProperty(KeptTogetherProperty);
                frame->setFrameFormat(format);
            } else {
                QTextBlockFormat format = block.blockFormat();
                format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore
                                             : QTextFormat::PageBreak_Auto);
                on ? format.setProperty(KeptTogetherProperty, true)
                   : format.clearProperty(KeptTogetherProperty);
                QTextCursor(block).setBlockFormat(format);
            }
        }
    };
    // The block: the element of the root frame that holds its start, up to the next explicit
    // page break.
    const int start = m_closingBlock.position();
    std::vector<Element> run;
    std::optional<Element> yielding; // the break behind the block that gives way to it
    QTextFrame* root = m_document->rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        const Element element{it.currentFrame(), it.currentBlock()};
        if (run.empty() && start > element.last()) continue;
        if (!run.empty() && (element.breaks() || element.yielding())) {
            if (element.yielding()) yielding = element;
            break;
        }
        run.push_back(element);
    }
    if (run.empty()) return;
    // The break stands while the block is measured.
    if (yielding) yielding->setYieldingBreak(true);
    const Element& first = run.front();
    if (first.breaks()) return; // it begins a page of its own anyway
    if (first.kept()) first.setKeptBreak(false);
    // Blank lines at its end take no part: they may run on.
    int end = -1;
    for (const Element& element : run)
        if (element.frame != nullptr || !element.block.text().trimmed().isEmpty()) end = element.last();
    if (end >= 0 && pageOfPosition(first.first()) != pageOfPosition(end)) {
        first.setKeptBreak(true);
        // A block taller than a page breaks anyway: it stays where it was.
        if (pageOfPosition(first.first()) != pageOfPosition(end)) first.setKeptBreak(false);
    }
    // What the break kept apart has a page of its own only behind a block on page 1: a block
    // the text pushed further takes it onto its page.
    if (yielding && pageOfPosition(first.first()) > 1) yielding->setYieldingBreak(false);
}

void ReportDocument::letPageBreakYieldToClosingBlock() {
    const QTextBlock block = m_caret.block();
    if (!block.isValid() || !(block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        return;
    QTextBlockFormat format;
    format.setProperty(YieldingBreakProperty, true);
    QTextCursor(block).mergeBlockFormat(format);
}

void ReportDocument::keepTableTogether(int position) {
    QTextCursor at(m_document.get());
    at.setPosition(std::clamp(position, 0, m_document->characterCount() - 1));
    if (at.currentTable() == nullptr) return;
    m_keptTables.push_back(at);
    placeKeptTables();
}

void ReportDocument::keepParagraphTogether(int position) {
    QTextCursor at(m_document.get());
    at.setPosition(std::clamp(position, 0, m_document->characterCount() - 1));
    // The mark goes with the paragraph into a saved file, for a word processor to keep it too.
    QTextBlockFormat format = at.blockFormat();
    format.setProperty(RtfWriter::KeepLinesProperty, true);
    at.setBlockFormat(format);
    m_keptParagraphs.push_back(at);
    placeKeptParagraphs();
}

void ReportDocument::placeKeptParagraphs() {
    if (m_keptParagraphs.empty()) return;
    const PagedLayout paged(*this);
    for (const QTextCursor& place : m_keptParagraphs) {
        const QTextBlock block = place.block();
        if (!block.isValid()) continue;
        const auto setKeptBreak = [&block](bool on) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
            on ? format.setProperty(KeptTogetherProperty, true) : format.clearProperty(KeptTogetherProperty);
            QTextCursor(block).setBlockFormat(format);
        };
        const QTextBlockFormat format = block.blockFormat();
        // An explicit break of the template stays as it is.
        if ((format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
            !format.boolProperty(KeptTogetherProperty))
            continue;
        if (format.boolProperty(KeptTogetherProperty)) setKeptBreak(false);
        const auto parted = [&] {
            return pageOfPosition(block.position()) !=
                   pageOfPosition(block.position() + std::max(0, block.length() - 1));
        };
        if (!parted()) continue;
        setKeptBreak(true);
        // A paragraph taller than a page breaks anyway: it stays where it was.
        if (parted()) setKeptBreak(false);
    }
}

void ReportDocument::placeKeptTables() {
    if (m_keptTables.empty()) return;
    const PagedLayout paged(*this);
    const auto setKeptBreak = [](QTextTable* table, bool on) {
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        on ? format.setProperty(KeptTogetherProperty, true) : format.clearProperty(KeptTogetherProperty);
        table->setFormat(format);
    };
    // The pages a table's cells stand on: a row may leave a cell's picture on the next page while
    // the text of the cell beside it stays on this one.
    const auto pages = [this](const QTextTable* table) {
        int first = std::numeric_limits<int>::max();
        int last = 0;
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                first = std::min(first, pageOfPosition(cell.firstPosition()));
                last = std::max(last, pageOfPosition(cell.lastPosition()));
            }
        return std::pair{first, last};
    };
    for (const QTextCursor& place : m_keptTables) {
        QTextTable* table = place.currentTable();
        if (table == nullptr) continue;
        const QTextTableFormat format = table->format();
        // An explicit break of the template stays as it is.
        if ((format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
            !format.boolProperty(KeptTogetherProperty))
            continue;
        if (format.boolProperty(KeptTogetherProperty)) setKeptBreak(table, false);
        if (const auto [first, last] = pages(table); first == last) continue;
        setKeptBreak(table, true);
        // A table taller than a page breaks anyway: it stays where it was.
        if (const auto [first, last] = pages(table); first != last) setKeptBreak(table, false);
    }
}

bool ReportDocument::updatePageNumbers() {
    placeKeptTables();
    placeKeptParagraphs();
    placeClosingBlock();
    keepBlankLinesOffBreakPages();
    bool all = true;
    // A page number written may move a page; a few passes settle it.
    for (int pass = 0; pass < 3; ++pass) {
        all = true;
        bool changed = false;
        const int pages = pageCount();
        for (const PageNumberPlace& place : m_pageNumbers) {
            int from = 0;
            int to = 0;
            if (place.fieldId != 0) {
                const FieldEntry* field = findField(place.fieldId);
                if (field == nullptr) {
                    all = false;
                    continue;
                }
                std::tie(from, to) = fieldRange(*field);
            } else {
                QTextTable* table = nullptr;
                if (!findCell(place.tableId, place.row, place.column, table)) {
                    all = false;
                    continue;
                }
                const QTextTableCell cell = table->cellAt(place.row - 1, place.column - 1);
                from = cell.firstPosition();
                to = cell.lastPosition();
            }
            const std::optional<int> page = place.anchorTable != 0 ? pageOfTable(place.anchorTable)
                                                                   : std::optional<int>(pageOfPosition(from));
            if (!page) {
                all = false;
                continue;
            }
            const QString text = pageText(place.pattern, *page, pages);
            QTextCursor cursor(m_document.get());
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            if (cursor.selectedText() == text) continue;
            if (place.fieldId != 0) {
                const int current = m_currentField;
                m_currentField = place.fieldId;
                setFieldText(text);
                m_currentField = current;
            } else {
                replaceRange(from, to, text, false, true);
            }
            changed = true;
        }
        if (!changed) break;
    }
    return all;
}

bool ReportDocument::printPage(QPainter& painter, int page) const {
    if (!painter.isActive() || painter.device() == nullptr)
        return fail(QStringLiteral("page %1: there is no device to print on").arg(page));
    const int pages = pageCount();
    if (page < 1 || page > pages)
        return fail(QStringLiteral("page %1 is not in the document (pages 1 to %2)").arg(page).arg(pages));

    // The layout stays at its own resolution; only the drawing is scaled to the device's, so
    // the pages break where the screen and the page count say.
    const QPaintDevice* device = painter.device();
    const double scaleX = device->logicalDpiX() / LayoutDpi;
    const double scaleY = device->logicalDpiY() / LayoutDpi;
    const PagedLayout paged(*this);
    const QSizeF pageSize = m_pageSize;
    const QRectF pageRect(0, (page - 1) * pageSize.height(), pageSize.width(), pageSize.height());

    painter.save();
    painter.scale(scaleX, scaleY);
    painter.translate(0, -pageRect.top());
    painter.setClipRect(pageRect, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = pageRect;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();

    const QString head = pageContinues(page) ? pageText(m_pageLines.head, page, pages) : QString();
    const QString foot = pageText(m_pageLines.foot, page, pages);
    if (head.isEmpty() && foot.isEmpty()) return true;
    QFont font = m_document->defaultFont();
    font.setPointSizeF(m_pageLines.fontSize > 0 ? m_pageLines.fontSize : 8);
    font.setBold(false);
    // Drawn in the device's own units: a painter resolves its font's points at the device's
    // resolution, so under the layout's scale a head would grow by that scale a second time.
    const double lineHeight = QFontMetricsF(font, device).height() / scaleY;
    const QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    const double left = root.leftMargin();
    const double width = pageSize.width() - root.leftMargin() - root.rightMargin();
    const auto band = [&](double top) {
        return QRectF(left * scaleX, top * scaleY, width * scaleX, lineHeight * scaleY);
    };
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    if (!head.isEmpty()) {
        // Near the paper's edge, yet above the text.
        const double top = std::max(0.0, std::min(EdgeUnits, root.topMargin() - lineHeight - 2));
        drawPageLine(painter, band(top), head);
    }
    if (!foot.isEmpty()) {
        const double top =
            std::max(pageSize.height() - root.bottomMargin() + 2, pageSize.height() - EdgeUnits - lineHeight);
        drawPageLine(painter, band(top), foot);
    }
    painter.restore();
    return true;
}
