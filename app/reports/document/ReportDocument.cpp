#include "ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace {

// The layout runs at 96 dots per inch: one layout unit is 15 twips.
constexpr int LayoutDpi = 96;
constexpr double TwipsPerUnit = 1440.0 / LayoutDpi;
constexpr int TableIdProperty = QTextFormat::UserProperty + 1;
constexpr double DefaultFontSize = 10;

double toUnits(double twips) {
    return twips / TwipsPerUnit;
}
int toTwips(double units) {
    return int(std::lround(units * TwipsPerUnit));
}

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

QString plain(QString text) {
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace

ReportDocument::ReportDocument()
    : m_document(std::make_unique<QTextDocument>()), m_layoutDevice(1, 1, QImage::Format_RGB32) {
    const int dotsPerMeter = int(std::lround(LayoutDpi / 0.0254));
    m_layoutDevice.setDotsPerMeterX(dotsPerMeter);
    m_layoutDevice.setDotsPerMeterY(dotsPerMeter);
    m_document->documentLayout()->setPaintDevice(&m_layoutDevice);
    QFont font = m_document->defaultFont();
    font.setPointSizeF(DefaultFontSize);
    m_document->setDefaultFont(font);
    m_document->setUndoRedoEnabled(false);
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

bool ReportDocument::fail(const QString& message) const {
    m_lastError = message;
    return false;
}

QString ReportDocument::text() const {
    return m_document->toPlainText();
}

// ---------------------------------------------------------------- templates

bool ReportDocument::loadFile(const QString& path, Format format, bool insertAtCaret) {
    if (format != Format::Template)
        return fail(QStringLiteral("%1: this file format cannot be read").arg(path));
    auto result = ReportTemplate::readFile(path);
    if (!result.content) return fail(result.error);
    const ReportTemplate::Template& content = *result.content;

    if (!insertAtCaret) {
        m_fields.clear();
        m_currentField = 0;
        // Clearing also resets the page margins: a template without a page set-up keeps ours.
        const int margins[] = {marginLeft(), marginTop(), marginRight(), marginBottom()};
        m_document->clear();
        setMargins(margins[0], margins[1], margins[2], margins[3]);
        m_caret = QTextCursor(m_document.get());
        if (content.page) {
            const auto& page = *content.page;
            setPageSizeUnits(QSizeF(toUnits(page.width), toUnits(page.height)));
            setMargins(page.left, page.top, page.right, page.bottom);
        }
        QTextCursor cursor(m_document.get());
        insertTemplate(content, cursor, 1);
        m_caret.setPosition(0);
        return true;
    }

    // Inserted: its tables must not take ids the document already has.
    for (const auto& block : content.blocks) {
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
    cursor.clearSelection();
    moveOutOfTables(cursor);
    insertTemplate(content, cursor, m_pageOffset);
    m_caret.setPosition(cursor.position());
    return true;
}

void ReportDocument::insertParagraphRuns(
    QTextCursor& cursor, const ReportTemplate::Paragraph& paragraph,
    std::vector<std::pair<ReportTemplate::Field, std::pair<int, int>>>& fields) {
    const QTextCharFormat format = charFormat(paragraph);
    for (const auto& run : paragraph.runs) {
        const int from = cursor.position();
        insertPieces(cursor, run.text, format, false);
        if (run.field) fields.push_back({*run.field, {from, cursor.position()}});
    }
}

bool ReportDocument::insertTemplate(const ReportTemplate::Template& content, QTextCursor& cursor,
                                    int pageOffset) {
    std::vector<std::pair<ReportTemplate::Field, std::pair<int, int>>> fields;
    bool needBlock = false; // after a paragraph the next one starts a new block
    bool pageBreak = false; // the next block starts a new page
    auto startBlock = [&](ReportTemplate::Alignment alignment) {
        QTextBlockFormat format;
        format.setAlignment(qtAlignment(alignment));
        format.setPageBreakPolicy(pageBreak ? QTextFormat::PageBreak_AlwaysBefore
                                            : QTextFormat::PageBreak_Auto);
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
            if (pageBreak) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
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
            table->setFormat(format);
            pageBreak = false;
            for (int row = 0; row < source->rows; ++row) {
                for (int column = 0; column < source->columns; ++column) {
                    const auto& paragraphs = source->cells[row][column];
                    QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
                    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
                        QTextBlockFormat blockFormat;
                        blockFormat.setAlignment(qtAlignment(paragraphs[i].alignment));
                        if (i > 0)
                            cell.insertBlock(blockFormat);
                        else
                            cell.setBlockFormat(blockFormat);
                        insertParagraphRuns(cell, paragraphs[i], fields);
                    }
                }
            }
            cursor.setPosition(table->lastPosition() + 1);
            needBlock = false;
        } else {
            if (pageBreak) {
                startBlock(ReportTemplate::Alignment::Left);
                needBlock = true;
            }
            pageBreak = true;
        }
    }
    if (pageBreak) startBlock(ReportTemplate::Alignment::Left);

    // Ids of the file where they are free, else the next free ones (an inserted template may
    // bring ids the document has).
    QSet<int> taken;
    for (const auto& field : m_fields)
        taken.insert(field.id);
    for (const auto& [field, range] : fields) {
        int id = field.id;
        if (taken.contains(id)) id = *std::max_element(taken.begin(), taken.end()) + 1;
        taken.insert(id);
        addField(id, field.name, field.changeable, field.deletable, range.first, range.second);
    }
    return true;
}

// ---------------------------------------------------------------- page set-up

ReportDocument::PagedLayout::PagedLayout(const ReportDocument& document)
    : m_document(*document.m_document), m_shown(m_document.pageSize()) {
    if (m_shown == document.m_pageSize) return;
    m_changed = true;
    m_document.documentLayout()->blockSignals(true);
    m_document.setPageSize(document.m_pageSize);
}

ReportDocument::PagedLayout::~PagedLayout() {
    if (!m_changed) return;
    m_document.setPageSize(m_shown);
    m_document.documentLayout()->blockSignals(false);
}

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
void ReportDocument::setMargins(int left, int top, int right, int bottom) {
    QTextFrameFormat format = m_document->rootFrame()->frameFormat();
    format.setLeftMargin(toUnits(std::max(0, left)));
    format.setTopMargin(toUnits(std::max(0, top)));
    format.setRightMargin(toUnits(std::max(0, right)));
    format.setBottomMargin(toUnits(std::max(0, bottom)));
    m_document->rootFrame()->setFrameFormat(format);
}
ReportDocument::Orientation ReportDocument::orientation() const {
    return m_pageSize.width() > m_pageSize.height() ? Orientation::Landscape : Orientation::Portrait;
}
void ReportDocument::setOrientation(Orientation wanted) {
    if (wanted != orientation()) setPageSizeUnits(m_pageSize.transposed());
}
int ReportDocument::pageCount() const {
    const PagedLayout paged(*this);
    return m_document->pageCount();
}

// ---------------------------------------------------------------- caret, selection, text

int ReportDocument::selectionStart() const {
    return m_caret.selectionStart();
}
void ReportDocument::setSelectionStart(int position) {
    const int last = m_document->characterCount() - 1;
    m_caret.setPosition(std::clamp(position, 0, last));
}
int ReportDocument::selectionLength() const {
    return m_caret.selectionEnd() - m_caret.selectionStart();
}
void ReportDocument::setSelectionLength(int length) {
    const int start = m_caret.selectionStart();
    const int last = m_document->characterCount() - 1;
    m_caret.setPosition(start);
    m_caret.setPosition(std::clamp(start + length, start, last), QTextCursor::KeepAnchor);
}
QString ReportDocument::selectedText() const {
    return plain(m_caret.selectedText());
}

void ReportDocument::insertPieces(QTextCursor& cursor, const QString& text, const QTextCharFormat& format,
                                  bool pageBreaks) {
    QString piece;
    auto flush = [&] {
        if (!piece.isEmpty()) cursor.insertText(piece, format);
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == QChar(0x0c)) {
            flush();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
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
    dropFieldsIn(from, m_caret.selectionEnd());
    m_caret.removeSelectedText();
    insertPieces(m_caret, text, m_insertFormat, true);
}

void ReportDocument::setBold(bool bold) {
    m_insertFormat.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    QTextCharFormat format;
    format.setFontWeight(m_insertFormat.fontWeight());
    if (m_caret.hasSelection()) m_caret.mergeCharFormat(format);
}
void ReportDocument::setFontSize(double points) {
    if (!(points > 0)) return;
    m_insertFormat.setFontPointSize(points);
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
    auto it =
        std::find_if(m_fields.begin(), m_fields.end(), [&](const FieldEntry& f) { return f.id == fieldId; });
    return it == m_fields.end() ? nullptr : &*it;
}
const ReportDocument::FieldEntry* ReportDocument::findField(int fieldId) const {
    return const_cast<ReportDocument*>(this)->findField(fieldId);
}

// An empty field whose start was pushed on by text written at its place stays empty where it was.
std::pair<int, int> ReportDocument::fieldRange(const FieldEntry& field) const {
    const int to = field.end.position();
    return {std::min(field.start.position(), to), to};
}

std::vector<const ReportDocument::FieldEntry*> ReportDocument::fieldsInOrder() const {
    std::vector<const FieldEntry*> order;
    for (const auto& field : m_fields)
        order.push_back(&field);
    std::stable_sort(order.begin(), order.end(), [&](const FieldEntry* a, const FieldEntry* b) {
        return fieldRange(*a) < fieldRange(*b);
    });
    return order;
}

void ReportDocument::addField(int id, const QString& name, bool changeable, bool deletable, int from,
                              int to) {
    FieldEntry field{
        id, name, changeable, deletable, QTextCursor(m_document.get()), QTextCursor(m_document.get())};
    field.start.setPosition(from);
    field.end.setPosition(to);
    field.end.setKeepPositionOnInsert(true);
    m_fields.push_back(std::move(field));
}

// Fields wholly inside a range that goes away go with it.
void ReportDocument::dropFieldsIn(int from, int to) {
    if (from >= to) return;
    std::erase_if(m_fields, [&](const FieldEntry& field) {
        const auto [start, end] = fieldRange(field);
        const bool inside = start >= from && end <= to && !(start == end && (start == from || start == to));
        if (inside && field.id == m_currentField) m_currentField = 0;
        return inside;
    });
}

int ReportDocument::freeFieldId() const {
    int id = 1;
    for (const auto& field : m_fields)
        id = std::max(id, field.id + 1);
    return id;
}

int ReportDocument::nextField(int fieldId) const {
    const auto order = fieldsInOrder();
    if (fieldId == 0) return order.empty() ? 0 : order.front()->id;
    auto it = std::find_if(order.begin(), order.end(), [&](const FieldEntry* f) { return f->id == fieldId; });
    if (it == order.end()) {
        fail(QStringLiteral("there is no field %1").arg(fieldId));
        return 0;
    }
    ++it;
    return it == order.end() ? 0 : (*it)->id;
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
    QTextCursor cursor(m_document.get());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return plain(cursor.selectedText());
}

int ReportDocument::replaceRange(int from, int to, const QString& text, bool pageBreaks,
                                 bool formatFromRange) {
    QTextCursor cursor(m_document.get());
    // The new text takes the format of the first character it replaces, else of the one before.
    cursor.setPosition(formatFromRange && to > from ? from + 1 : from);
    const QTextCharFormat format = cursor.charFormat();
    // Whatever begins or ends right behind the replaced text stays behind the new text
    // (an empty field there would otherwise slip in front of it).
    std::vector<QTextCursor*> behind;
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
    return cursor.position();
}

bool ReportDocument::setFieldText(const QString& text) {
    FieldEntry* field = findField(m_currentField);
    if (!field) return fail(QStringLiteral("no current field"));
    const auto [from, to] = fieldRange(*field);
    const int end = replaceRange(from, to, text, false, true);
    // Written at the field's place, the text is the field's whatever the anchors did.
    field->start.setPosition(from);
    field->end.setPosition(end);
    return true;
}

int ReportDocument::fieldStart() const {
    const FieldEntry* field = findField(m_currentField);
    if (!field) {
        fail(QStringLiteral("no current field"));
        return 0;
    }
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
            return setFieldText(text);
        }
    }
    return fail(QStringLiteral("there is no field named \"%1\"").arg(name));
}

// ---------------------------------------------------------------- tables

QTextTable* ReportDocument::findTable(int tableId) const {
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

bool ReportDocument::findCell(int tableId, int row, int column, QTextTable*& table) const {
    table = findTable(tableId);
    if (!table) return fail(QStringLiteral("there is no table %1").arg(tableId));
    if (row < 1 || row > table->rows() || column < 1 || column > table->columns())
        return fail(
            QStringLiteral("table %1 has no cell in row %2, column %3").arg(tableId).arg(row).arg(column));
    return true;
}

void ReportDocument::moveOutOfTables(QTextCursor& cursor) const {
    QTextTable* outer = nullptr;
    for (QTextFrame* frame = cursor.currentFrame(); frame; frame = frame->parentFrame())
        if (auto* table = qobject_cast<QTextTable*>(frame)) outer = table;
    if (outer) cursor.setPosition(outer->lastPosition() + 1);
}

QTextTable* ReportDocument::createTable(QTextCursor& cursor, int rows, int columns, int tableId) {
    QTextTableFormat format;
    format.setProperty(TableIdProperty, tableId);
    format.setBorder(0);
    format.setCellPadding(toUnits(30));
    format.setCellSpacing(0);
    return cursor.insertTable(rows, columns, format);
}

bool ReportDocument::insertTable(int rows, int columns, int tableId) {
    if (rows < 1 || columns < 1) return fail(QStringLiteral("a table needs at least one row and one column"));
    if (tableExists(tableId)) return fail(QStringLiteral("table %1 is already in the document").arg(tableId));
    dropFieldsIn(m_caret.selectionStart(), m_caret.selectionEnd());
    m_caret.removeSelectedText();
    moveOutOfTables(m_caret);
    createTable(m_caret, rows, columns, tableId);
    return true;
}

bool ReportDocument::insertTableAfter(int afterTableId, int rows, int columns, int tableId) {
    QTextTable* previous = findTable(afterTableId);
    if (!previous) return fail(QStringLiteral("there is no table %1").arg(afterTableId));
    m_caret.setPosition(previous->lastPosition() + 1);
    return insertTable(rows, columns, tableId);
}

std::optional<QString> ReportDocument::tableCellText(int tableId, int row, int column) const {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return std::nullopt;
    const QTextTableCell cell = table->cellAt(row - 1, column - 1);
    QTextCursor cursor(m_document.get());
    cursor.setPosition(cell.firstPosition());
    cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return plain(cursor.selectedText());
}

bool ReportDocument::setTableCellText(int tableId, int row, int column, const QString& text) {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return false;
    const QTextTableCell cell = table->cellAt(row - 1, column - 1);
    dropFieldsIn(cell.firstPosition(), cell.lastPosition());
    replaceRange(cell.firstPosition(), cell.lastPosition(), text, false, true);
    return true;
}

std::optional<int> ReportDocument::tableCellStart(int tableId, int row, int column) const {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return std::nullopt;
    return table->cellAt(row - 1, column - 1).firstPosition() + 1;
}

std::optional<double> ReportDocument::tableCellAttribute(int tableId, int row, int column,
                                                         int attribute) const {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return std::nullopt;
    if (attribute != CellWidth) {
        fail(QStringLiteral("cell attribute %1 is not known").arg(attribute));
        return std::nullopt;
    }
    const auto widths = table->format().columnWidthConstraints();
    if (column - 1 < widths.size() && widths[column - 1].type() == QTextLength::FixedLength)
        return toTwips(widths[column - 1].rawValue());
    // Without a width of its own the column shares the text width equally.
    const double text = m_pageSize.width() - m_document->rootFrame()->frameFormat().leftMargin() -
                        m_document->rootFrame()->frameFormat().rightMargin();
    return toTwips(text / table->columns());
}

bool ReportDocument::setTableCellAttribute(int tableId, int row, int column, int attribute, double value) {
    QTextTable* table = nullptr;
    if (!findCell(tableId, row, column, table)) return false;
    if (attribute != CellWidth) return fail(QStringLiteral("cell attribute %1 is not known").arg(attribute));
    if (!(value >= 0)) return fail(QStringLiteral("a cell width cannot be negative"));
    QTextTableFormat format = table->format();
    auto widths = format.columnWidthConstraints();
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
        const int from = table->firstPosition() - 1;
        const int to = table->lastPosition() + 1;
        dropFieldsIn(from, to);
        QTextCursor cursor(m_document.get());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return true;
    }
    const int from = table->cellAt(row, 0).firstPosition();
    const int to = table->cellAt(row, table->columns() - 1).lastPosition();
    dropFieldsIn(from, to);
    table->removeRows(row, 1);
    return true;
}

void ReportDocument::beginBatch() {
    if (m_batchDepth++ == 0) {
        m_batch = QTextCursor(m_document.get());
        m_batch.beginEditBlock();
    }
}

void ReportDocument::endBatch() {
    if (m_batchDepth > 0 && --m_batchDepth == 0) m_batch.endEditBlock();
}

bool ReportDocument::appendTableRows(int tableId, int count) {
    QTextTable* table = findTable(tableId);
    if (!table) return fail(QStringLiteral("there is no table %1").arg(tableId));
    if (count < 0) return fail(QStringLiteral("%1 rows cannot be added").arg(count));
    if (count > 0) table->appendRows(count);
    return true;
}

// RTF and pictures come with the RTF writer and reader.
bool ReportDocument::saveFile(const QString& path) const {
    return fail(QStringLiteral("%1: documents cannot be saved yet").arg(path));
}

QByteArray ReportDocument::toRtf() const { return {}; }

bool ReportDocument::insertPicture(const QString& file, int, int, int) {
    return fail(QStringLiteral("%1: pictures cannot be inserted yet").arg(file));
}

std::vector<ReportDocument::Picture> ReportDocument::pictures() const { return {}; }
