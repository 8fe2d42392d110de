#pragma once
// The document of a report window: the operations the reports ask of their document, over a
// QTextDocument that a QTextEdit can show. Templates (ReportTemplate) are loaded into it or
// inserted at the caret; named text fields and tables with ids are addressed by those ids.
//
// Units and counting: sizes are twips; the selection start counts from 0; field and cell
// positions, rows and columns count from 1. A failed operation changes nothing and leaves its
// reason in lastError().

#include "ReportTemplate.h"

#include "core/WholeFileWriter.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextCursor>
#include <QTextTable>

#include <memory>
#include <optional>
#include <vector>

class QFile;
class QPainter;
class QTextDocument;
class QTextTable;

namespace RtfReader {
struct Content;
}

class ReportDocument {
public:
    enum class Format { Template = 0, Rtf = 5 };
    enum class Orientation { Portrait, Landscape };
    /// Cell attribute codes of tableCellAttribute.
    static constexpr int CellWidth = 1;
    static constexpr int CellGap = 2;          ///< inner gap of the cell (twips)
    static constexpr int CellBottomBorder = 8; ///< value 2: a line under the cell, 0: none
    static constexpr int CellTopBorder = 16;   ///< value above 0: a line over the cell, 0: none
    static constexpr int CellRightBorder = 32; ///< value above 0: a line right of the cell, 0: none
    /// A line value of this or more draws a line that many twips wide, heavier than the standard
    /// line (RtfWriter::LineWidth) that any smaller value above 0 draws.
    static constexpr int HeavyLine = 30;

    ReportDocument();
    ~ReportDocument();
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    QTextDocument* document() const { return m_document.get(); }
    const QString& lastError() const { return m_lastError; }

    // --- the document as a whole
    /// The plain text, one character per position (paragraph and table marks as '\n'; a break
    /// added to a long run, see RunBreaks, as the zero-width space it is).
    QString text() const;
    /// The text from position `from` to `to` as field, cell and selected texts read: paragraph
    /// marks as '\n', without the breaks added to long runs.
    QString rangeText(int from, int to) const;
    /// Loads a template (format Template) replacing the document, or with `insertAtCaret`
    /// puts it in at the caret; the tables it brings get the ids remappedTableId gives.
    /// Format Rtf opens an RTF file, always replacing the document; a file that is not RTF is
    /// refused and the document stays as it was.
    bool loadFile(const QString& path, Format format = Format::Template, bool insertAtCaret = false);
    /// The page the inserted part of a document starts on (1 for the first); it shifts the
    /// table ids of an inserted template by ten per page.
    void setPageOffset(int page) { m_pageOffset = page; }
    int pageOffset() const { return m_pageOffset; }
    static int remappedTableId(int idInFile, int pageOffset) { return idInFile + 10 * (pageOffset - 1); }

    /// Holds the layout back while a report writes many cells: without it every write lays the
    /// whole table out again. Page counts asked inside a batch are those before it. Tables
    /// inserted inside a batch follow each other, but such a table (a template's or
    /// insertTable's) is found by its id only after the batch: insert first, then begin the
    /// batch that writes into it.
    void beginBatch();
    void endBatch();
    class Batch {
    public:
        explicit Batch(ReportDocument& document) : m_document(document) { m_document.beginBatch(); }
        ~Batch() { m_document.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ReportDocument& m_document;
    };

    // --- page set-up (twips) and pages
    int pageWidth() const;
    int pageHeight() const;
    void setPageWidth(int twips);
    void setPageHeight(int twips);
    int marginLeft() const;
    int marginTop() const;
    int marginRight() const;
    int marginBottom() const;
    void setMargins(int left, int top, int right, int bottom);
    Orientation orientation() const;
    /// Turns the page: width and height change places when the page does not have the shape asked.
    void setOrientation(Orientation orientation);
    /// The pages the document prints on. Empty paragraphs at its end that the text pushed onto
    /// a page of their own start no page (an explicit page break does).
    int pageCount() const;
    /// The colour behind the text of every page (an invalid colour: none).
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;

    // --- files
    /// Writes the whole document as RTF, whole or not at all: on a failure an existing file
    /// stays as it was, and lastWrite() says why.
    bool saveFile(const QString& path) const;
    /// What became of the last saveFile.
    const frimo::FileWriteResult& lastWrite() const { return m_lastWrite; }
    /// The whole document as RTF (also what the clipboard gets).
    QByteArray toRtf() const;

    // --- printing
    /// Draws page `page` (from 1) on the painter, whose device is one page of the page set-up,
    /// with the page's head and foot lines.
    bool printPage(QPainter& painter, int page) const;

    // --- pages as printed
    /// The page (from 1) the character at `position` is printed on.
    int pageOfPosition(int position) const;
    /// The page the first cell of table `tableId` begins on; none without that table.
    std::optional<int> pageOfTable(int tableId) const;
    /// Where the character at `position` is printed: twips from the top left corner of page 1
    /// (a page further down adds the page height per page).
    QRectF characterRect(int position) const;
    /// True when page `page` holds text that ran on from the page before: not the first page,
    /// nor one that an explicit page break begins (such a page brings a head of its own).
    bool pageContinues(int page) const;

    /// Lines drawn on the printed pages outside the text: `head` at the top of every page that
    /// continues (pageContinues), `foot` at the foot of every page; empty: none. "#PAGE#" and
    /// "#PAGES#" in them stand for the page and the page count.
    struct PageLines {
        QString head;
        QString foot;
        double fontSize = 8;
    };
    void setPageLines(const PageLines& lines) { m_pageLines = lines; }
    const PageLines& pageLines() const { return m_pageLines; }

    /// Keeps each run of tables (ids `first` to `last`, in document order) on one page: a run
    /// the layout would break across a page boundary begins the next page instead, unless it
    /// does not fit one page anyway. Such a page still continues the page before it
    /// (pageContinues). Runs whose tables are gone are passed over.
    void keepTogether(const std::vector<std::pair<int, int>>& runs);

    /// Keeps the document's closing block on one page: the text from `position` (a price block,
    /// the terms, the greeting and signature) to the last text before the next explicit page
    /// break or the document's end. It stays where the layout puts it when it fits there; when
    /// the layout would break it, the whole block begins the next page (a page that continues
    /// the one before, with its head), unless it does not fit one page anyway. The block follows
    /// later edits and is placed again by every updatePageNumbers; a negative position forgets it.
    void keepClosingBlockTogether(int position);
    /// Lets the explicit page break at the caret (one just inserted behind the closing block)
    /// yield to the closing block: when the block does not stand on page 1 (the text before it
    /// ran on, or the block moved to keep together), what follows the break goes on after it on
    /// that page instead of a page of its own, so the block never stands alone on a page.
    /// Placed again with the closing block.
    void letPageBreakYieldToClosingBlock();

    /// Where a table row lands on the pages: the first and last page its cells' lines stand on
    /// and the bottom of its lowest line (twips from the top of page 1). None when the table or
    /// row is not there.
    struct RowExtent {
        int firstPage = 1;
        int lastPage = 1;
        double bottomTwips = 0;
    };
    std::optional<RowExtent> tableRowExtent(int tableId, int row) const;

    /// Keeps the table that holds `position` on one page (a drawing beside the list of its
    /// dimensions): when the layout would break it across a page boundary, the whole table
    /// begins the next page instead, unless it does not fit one page anyway. Placed again by
    /// every updatePageNumbers, before the closing block; a position in no table is passed over.
    void keepTableTogether(int position);

    /// Keeps the lines of the paragraph that holds `position` on one page (a sentence read as
    /// one, with a figure and its unit): when the layout would break it across a page boundary,
    /// the whole paragraph begins the next page, unless it does not fit one page anyway. Placed
    /// again by every updatePageNumbers, after the kept tables.
    void keepParagraphTogether(int position);

    /// Texts that name pages, written again by updatePageNumbers: the whole text of a field or
    /// of a table cell from `pattern`, where "#PAGE#" is the page the text stands on (or, with
    /// `anchorTable`, the page that table begins on) and "#PAGES#" the page count.
    void addPageNumberField(int fieldId, const QString& pattern, int anchorTable = 0);
    void addPageNumberCell(int tableId, int row, int column, const QString& pattern, int anchorTable = 0);
    /// Writes the page-naming texts for the pages the document has now (again while writing them
    /// moves a page), after placing the closing block and keepBlankLinesOffBreakPages. False when
    /// a field or table of one of them is gone; the others are written.
    bool updatePageNumbers();
    /// Blank lines before an explicit page break that the text above pushed onto a page of their
    /// own would leave that page empty and start the break's page after it: such lines then take
    /// no height (they stay in the text), so that what the break begins starts the page after
    /// the text. Runs of tables kept together are passed over.
    void keepBlankLinesOffBreakPages();

    // --- pictures
    struct Picture {
        int position = 0; ///< text position of the picture (from 0)
        QString file;     ///< the file it came from (empty when read from a document)
        int widthTwips = 0;
        int heightTwips = 0;
    };
    /// Puts the picture file in at `position` (-1: the caret), scaled in per cent of its size.
    /// Only a regular file is read (openRegularFile).
    bool insertPicture(const QString& file, int position, int scaleXPercent, int scaleYPercent);
    /// Opens `path` for reading when it names a regular file, without ever waiting: a folder, a
    /// device or a pipe (whose open would block until something writes to it) is refused. On
    /// false `why` holds the reason (English) and `file` stays closed.
    static bool openRegularFile(QFile& file, const QString& path, QString* why = nullptr);
    /// The document's pictures in text order.
    std::vector<Picture> pictures() const;

    // --- caret and selection
    int selectionStart() const;
    void setSelectionStart(int position);
    int selectionLength() const;
    void setSelectionLength(int length);
    QString selectedText() const;
    /// Replaces the selection (or inserts at the caret) with `text`: CR LF, CR or LF start a new
    /// paragraph, a form feed a new page. The caret ends after the text.
    void setSelectedText(const QString& text);

    // --- format of what is written next at the caret, and of the selection when there is one.
    // Bold and size set after a formatting switch also apply to every cell text written until
    // the next switch (cell texts otherwise keep the format of the text they replace, and a
    // text of blanks always does).
    void setBold(bool bold);
    void setFontSize(double points);
    /// Ends the format that cell writes take; what is set next starts a new one.
    void formattingSwitch() { m_cellFormat = QTextCharFormat(); }
    /// Alignment of the paragraphs at the caret or in the selection.
    void setAlignment(ReportTemplate::Alignment alignment);

    // --- named text fields
    /// The field after field `fieldId` in document order (0: the first); 0 after the last.
    int nextField(int fieldId) const;
    std::optional<QString> fieldName(int fieldId) const;
    /// Names the current field (the reports find fields by name).
    bool setFieldName(const QString& name);
    int currentField() const { return m_currentField; }
    bool setCurrentField(int fieldId);
    // The current field's text, positions (first and last character) and flags.
    QString fieldText() const;
    /// Writes the current field's text; false, and nothing changed, for a field that reaches over
    /// the edge of a table (as one read from RTF may).
    bool setFieldText(const QString& text);
    int fieldStart() const;
    int fieldEnd() const;
    bool fieldChangeable() const;
    bool setFieldChangeable(bool changeable);
    bool fieldDeletable() const;
    /// A new field with `text` at the caret; it becomes the current field.
    bool insertField(const QString& text);
    /// Sets the text of the first field (document order) named exactly `name`.
    bool setFieldTextByName(const QString& name, const QString& text);

    // --- tables with ids
    /// A new table at the caret; a caret inside a table moves behind that table first.
    bool insertTable(int rows, int columns, int tableId);
    /// A new table right behind table `afterTableId`, never inside it.
    bool insertTableAfter(int afterTableId, int rows, int columns, int tableId);
    /// Puts the caret right behind table `tableId`, in the paragraph that follows it.
    bool setCaretBehindTable(int tableId);
    bool tableExists(int tableId) const;
    /// The ids of the document's tables (not those inside a cell) in document order.
    std::vector<int> tableIds() const;
    /// Rows and columns of table `tableId`; none when there is no such table.
    std::optional<std::pair<int, int>> tableSize(int tableId) const;
    std::optional<QString> tableCellText(int tableId, int row, int column) const;
    bool setTableCellText(int tableId, int row, int column, const QString& text);
    std::optional<int> tableCellStart(int tableId, int row, int column) const;
    std::optional<double> tableCellAttribute(int tableId, int row, int column, int attribute) const;
    /// Attribute CellWidth sets the width (twips) of the cell's column (0 hides the column),
    /// CellGap the cell's inner gap on all four sides (twips), CellBottomBorder, CellTopBorder and
    /// CellRightBorder a line on that side of the cell (any value above 0; read back as 2, a
    /// heavy line of HeavyLine twips or more as its width) or none (0).
    bool setTableCellAttribute(int tableId, int row, int column, int attribute, double value);
    /// True unless the caret is in a table.
    bool tableInsertable() const;
    /// Deletes the row at the caret; a table losing its only row goes as a whole.
    bool deleteRow();
    /// Adds `count` empty rows at the end of the table, shaped like its last row.
    bool appendTableRows(int tableId, int count);

private:
    struct FieldEntry {
        int id = 0;
        QString name;
        bool changeable = false;
        bool deletable = true;
        QTextCursor start; ///< stays behind text written at the field's start
        QTextCursor end;   ///< stays before text written at the field's end
    };

    bool fail(const QString& message) const;
    FieldEntry* findField(int fieldId);
    const FieldEntry* findField(int fieldId) const;
    std::pair<int, int> fieldRange(const FieldEntry& field) const;
    std::vector<const FieldEntry*> fieldsInOrder() const;
    /// The fields in document order (indexes into m_fields): by start, then end, then the order
    /// they came in. Kept until the text or the fields change, so that a walk over all fields
    /// sorts once, not once per step.
    const std::vector<std::size_t>& fieldOrder() const;
    /// The field after `field` in document order without the kept order (inside a batch the
    /// document tells of no change until the batch ends); null after the last.
    const FieldEntry* nextInDocument(const FieldEntry* field) const;
    /// Forgets the kept order (a field moved or the text changed) and, with `membership`, the
    /// index of ids (a field came or went).
    void fieldsChanged(bool membership = false) const;
    /// True when positions `from` to `to` lie in one cell of one table (or both outside tables in
    /// one frame) with no table between them.
    bool withinOneCell(int from, int to) const;
    void addField(int id, const QString& name, bool changeable, bool deletable, int from, int to);
    void dropFieldsIn(int from, int to);
    int freeFieldId() const;

    QTextTable* findTable(int tableId) const;
    bool findCell(int tableId, int row, int column, QTextTable*& table) const;
    void moveOutOfTables(QTextCursor& cursor) const;
    QTextTable* createTable(QTextCursor& cursor, int rows, int columns, int tableId);

    void insertPieces(QTextCursor& cursor, const QString& text, const QTextCharFormat& format,
                      bool pageBreaks);
    /// Replaces [from, to) with text; returns the position after it.
    int replaceRange(int from, int to, const QString& text, bool pageBreaks, bool formatFromRange,
                     const QTextCharFormat& extra = QTextCharFormat());
    bool insertTemplate(const ReportTemplate::Template& content, QTextCursor& cursor, int pageOffset);
    bool loadRtf(const RtfReader::Content& content);
    void insertImage(QTextCursor& cursor, const QImage& image, int widthTwips, int heightTwips,
                     const QString& file);
    void applyPageSetup(int width, int height, int left, int top, int right, int bottom);
    void insertParagraphRuns(QTextCursor& cursor, const ReportTemplate::Paragraph& paragraph,
                             std::vector<std::pair<ReportTemplate::Field, std::pair<int, int>>>& fields);

    /// While it lives the document is laid out in its own pages. An editor showing the document
    /// lays it out as one endless page of the editor's width and restores that whenever the
    /// page size changes; so the paged layout is made with the layout's signals held back, and
    /// the editor's layout comes back afterwards.
    class PagedLayout {
    public:
        explicit PagedLayout(const ReportDocument& document);
        ~PagedLayout();
        PagedLayout(const PagedLayout&) = delete;
        PagedLayout& operator=(const PagedLayout&) = delete;

    private:
        QTextDocument& m_document;
        QSizeF m_shown;
        bool m_changed = false;
    };
    void setPageSizeUnits(QSizeF size);
    /// Empties the document for a file that replaces it; page size and margins stay.
    void clearDocument();
    /// Width between the margins, in layout units.
    double textWidthUnits() const;

    struct PageNumberPlace {
        int fieldId = 0; ///< the field, or 0 for the cell below
        int tableId = 0, row = 0, column = 0;
        QString pattern;
        int anchorTable = 0;
    };
    /// Places the closing block (keepClosingBlockTogether) for the layout the document has now.
    void placeClosingBlock();
    void placeKeptTables();
    void placeKeptParagraphs();
    /// The page of the last text, picture or table, or of the last explicit page break.
    int lastContentPage() const;

    std::unique_ptr<QTextDocument> m_document;
    QSizeF m_pageSize;     ///< the page in layout units; the document's own may be an editor's
    QImage m_layoutDevice; ///< fixes the layout's resolution, so pagination does not depend on a screen
    QTextCursor m_caret;
    QTextCursor m_batch; ///< holds the open edit block of a batch
    int m_batchDepth = 0;
    QTextCharFormat m_insertFormat;
    QTextCharFormat m_cellFormat; ///< what cell writes take until the next formatting switch
    std::vector<FieldEntry> m_fields;
    mutable std::vector<std::size_t> m_fieldOrder; ///< see fieldOrder()
    mutable std::vector<std::size_t> m_fieldRank;  ///< place in m_fieldOrder of each field
    mutable bool m_fieldOrderKept = false;
    mutable QHash<int, std::size_t> m_fieldIndex; ///< field id: its entry in m_fields
    mutable bool m_fieldIndexKept = false;
    int m_currentField = 0;
    int m_pageOffset = 1;
    QPointer<QTextTable> m_caretTable; ///< the table insertTable put in last
    int m_pictureCount = 0;            ///< names the pictures' images among the document's resources
    PageLines m_pageLines;
    std::vector<PageNumberPlace> m_pageNumbers;
    QTextCursor m_closingBlock;                ///< where the closing block begins; null: none
    std::vector<QTextCursor> m_keptTables;     ///< a place in each table kept on one page
    std::vector<QTextCursor> m_keptParagraphs; ///< a place in each paragraph kept on one page
    mutable QString m_lastError;
    mutable frimo::FileWriteResult m_lastWrite;
};
