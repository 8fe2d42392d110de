// The report document: templates loaded and inserted, fields walked and filled by name, tables
// written, widened, shortened and placed, pages counted. The checks compare field and cell dumps.
#include "ReportDocument.h"
#include "RtfReader.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <set>

namespace {

const QString Fixture = QStringLiteral(FRIMO_TEST_DATA_DIR "/datasheet.tx");

struct FieldDump {
    int id;
    QString name;
    QString text;
    bool changeable;
    bool operator==(const FieldDump&) const = default;
};

void PrintTo(const FieldDump& f, std::ostream* os) {
    *os << f.id << " " << f.name.toStdString() << "=\"" << f.text.toStdString() << "\""
        << (f.changeable ? " changeable" : "");
}

// Every field in document order, as the reports walk them.
std::vector<FieldDump> fields(ReportDocument& doc) {
    std::vector<FieldDump> dump;
    for (int id = doc.nextField(0), guard = 0; id != 0 && guard < 1000; id = doc.nextField(id), ++guard) {
        EXPECT_TRUE(doc.setCurrentField(id));
        dump.push_back({id, doc.fieldName(id).value_or(QString()), doc.fieldText(), doc.fieldChangeable()});
    }
    return dump;
}

QString cell(const ReportDocument& doc, int table, int row, int column) {
    return doc.tableCellText(table, row, column).value_or(QStringLiteral("<none>"));
}

// The text of the current field, read back from the document text at its positions.
QString textAtFieldPositions(const ReportDocument& doc) {
    return doc.text().mid(doc.fieldStart() - 1, doc.fieldEnd() - doc.fieldStart() + 1);
}

class ReportDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(doc.loadFile(Fixture)) << doc.lastError().toStdString(); }
    void caretAtCell(int table, int row, int column) {
        doc.setSelectionStart(doc.tableCellStart(table, row, column).value() - 1);
    }
    ReportDocument doc;
};

TEST_F(ReportDocumentTest, LoadsFieldsTablesAndPageSetUp) {
    const std::vector<FieldDump> expected{{1, "Kunde", "customer", true},    {2, "AngebotsNr", "", true},
                                          {3, "Datum", "date", false},       {4, "Bemerkung", "first", true},
                                          {5, "Bemerkung", "second", false}, {6, "bemerkung", "lower", false},
                                          {7, "Typ", "LK 1", false}};
    EXPECT_EQ(fields(doc), expected);
    ASSERT_TRUE(doc.setCurrentField(3));
    EXPECT_FALSE(doc.fieldDeletable());
    ASSERT_TRUE(doc.setCurrentField(4));
    EXPECT_TRUE(doc.fieldDeletable());

    EXPECT_EQ(doc.pageWidth(), 11906);
    EXPECT_EQ(doc.pageHeight(), 16838);
    EXPECT_EQ(doc.marginLeft(), 1134);
    EXPECT_EQ(doc.marginTop(), 851);
    EXPECT_EQ(doc.marginRight(), 851);
    EXPECT_EQ(doc.marginBottom(), 851);

    for (int id = 21; id <= 25; ++id)
        EXPECT_TRUE(doc.tableExists(id)) << id;
    EXPECT_EQ(cell(doc, 21, 1, 2), "LK 1");
    EXPECT_EQ(cell(doc, 21, 2, 1), "Capacity\nat design");
    EXPECT_EQ(cell(doc, 21, 2, 2), "");
    EXPECT_EQ(cell(doc, 25, 1, 2), QString::fromUtf8("€ ü Я"));
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 3, ReportDocument::CellWidth), 4000);
    EXPECT_EQ(doc.tableCellAttribute(24, 1, 1, ReportDocument::CellWidth), 1500);
    EXPECT_TRUE(doc.text().startsWith("Data sheet\nCustomer: customer\nOffer:  of date\n"));
}

TEST_F(ReportDocumentTest, LoadingReplacesTheDocument) {
    doc.setSelectedText("left over");
    ASSERT_TRUE(doc.insertTable(1, 1, 99));
    ASSERT_TRUE(doc.loadFile(Fixture));
    EXPECT_FALSE(doc.text().contains("left over"));
    EXPECT_FALSE(doc.tableExists(99));
    EXPECT_EQ(fields(doc).size(), 7u);
    EXPECT_EQ(doc.selectionStart(), 0);
}

TEST_F(ReportDocumentTest, FillsTheFirstFieldOfANameCaseSensitively) {
    ASSERT_TRUE(doc.setFieldTextByName("Bemerkung", "new"));
    ASSERT_TRUE(doc.setFieldTextByName("bemerkung", "small"));
    ASSERT_TRUE(doc.setFieldTextByName("Kunde", "Müller & Söhne"));
    const auto dump = fields(doc);
    EXPECT_EQ(dump[0].text, QString::fromUtf8("Müller & Söhne"));
    EXPECT_EQ(dump[3].text, "new");
    EXPECT_EQ(dump[4].text, "second");
    EXPECT_EQ(dump[5].text, "small");
    EXPECT_TRUE(doc.text().contains("Remark: new / second / small\n"));

    const QString before = doc.text();
    EXPECT_FALSE(doc.setFieldTextByName("KUNDE", "x"));
    EXPECT_FALSE(doc.lastError().isEmpty());
    EXPECT_EQ(doc.text(), before);
}

// An empty field gets its text where the template put it, and fields side by side keep their
// order and bounds however often they are written.
TEST_F(ReportDocumentTest, FieldsKeepTheirPlaceAndBounds) {
    ASSERT_TRUE(doc.setFieldTextByName("AngebotsNr", "A-17"));
    ASSERT_TRUE(doc.setFieldTextByName("Datum", "2026-12-14"));
    ASSERT_TRUE(doc.setFieldTextByName("AngebotsNr", ""));
    ASSERT_TRUE(doc.setFieldTextByName("AngebotsNr", "B-2"));
    EXPECT_TRUE(doc.text().contains("Offer: B-2 of 2026-12-14\n")) << doc.text().toStdString();

    for (int id : {1, 2, 3, 4, 5, 6, 7}) {
        ASSERT_TRUE(doc.setCurrentField(id));
        EXPECT_EQ(textAtFieldPositions(doc), doc.fieldText()) << "field " << id;
    }
    // Text written at the caret right behind a field is not the field's.
    ASSERT_TRUE(doc.setCurrentField(2));
    doc.setSelectionStart(doc.fieldEnd());
    doc.setSelectedText("/x");
    EXPECT_EQ(doc.fieldText(), "B-2");
    EXPECT_TRUE(doc.text().contains("Offer: B-2/x of 2026-12-14\n"));
}

// An empty field right behind another stays behind it when the first is rewritten.
TEST(ReportDocumentFields, EmptyFieldBehindARewrittenOneStaysBehind) {
    ReportDocument doc;
    doc.setSelectedText("(");
    ASSERT_TRUE(doc.insertField("abc"));
    const int first = doc.currentField();
    ASSERT_TRUE(doc.insertField(""));
    const int second = doc.currentField();
    doc.setSelectedText(")");

    ASSERT_TRUE(doc.setCurrentField(first));
    ASSERT_TRUE(doc.setFieldText("xy"));
    EXPECT_EQ(doc.nextField(0), first);
    EXPECT_EQ(doc.nextField(first), second);
    ASSERT_TRUE(doc.setCurrentField(second));
    ASSERT_TRUE(doc.setFieldText("Z"));
    EXPECT_EQ(doc.text(), "(xyZ)");
    ASSERT_TRUE(doc.setCurrentField(first));
    EXPECT_EQ(doc.fieldText(), "xy");
}

TEST_F(ReportDocumentTest, InsertedFieldIsCurrentAndNew) {
    doc.setSelectionStart(doc.text().size());
    doc.setSelectedText("\r\nTotal: ");
    ASSERT_TRUE(doc.insertField("100"));
    const int id = doc.currentField();
    EXPECT_EQ(id, 8);
    EXPECT_EQ(doc.fieldText(), "100");
    EXPECT_EQ(doc.nextField(id), 0);
    EXPECT_TRUE(doc.text().endsWith("\nTotal: 100"));
    EXPECT_FALSE(doc.setCurrentField(42));
    EXPECT_EQ(doc.currentField(), id);
}

TEST_F(ReportDocumentTest, InsertedTemplateShiftsTableIdsByItsPage) {
    // At the caret behind "Between the tables": the second copy comes before table 23.
    doc.setSelectionStart(doc.text().indexOf("Between the tables") + 18);
    doc.setPageOffset(2);
    ASSERT_TRUE(doc.loadFile(Fixture, ReportDocument::Format::Template, true))
        << doc.lastError().toStdString();

    for (int id = 21; id <= 25; ++id)
        EXPECT_TRUE(doc.tableExists(id)) << id;
    for (int id = 31; id <= 35; ++id)
        EXPECT_TRUE(doc.tableExists(id)) << id;
    EXPECT_FALSE(doc.tableExists(36));
    EXPECT_EQ(cell(doc, 31, 2, 1), "Capacity\nat design");
    EXPECT_EQ(doc.tableCellAttribute(31, 1, 2, ReportDocument::CellWidth), 3000);
    EXPECT_EQ(cell(doc, 35, 1, 1), "end");
    const QString text = doc.text();
    EXPECT_LT(text.indexOf("Between the tables"), text.indexOf("Data sheet", 1));
    EXPECT_LT(text.indexOf("Data sheet", 1), text.indexOf("only row"));

    // Both copies' fields are walked, every id once; the first of a name is still the first copy's.
    const auto dump = fields(doc);
    ASSERT_EQ(dump.size(), 14u);
    std::set<int> ids;
    for (const auto& f : dump)
        ids.insert(f.id);
    EXPECT_EQ(ids.size(), 14u);
    EXPECT_EQ(dump[7].name, "Kunde");
    ASSERT_TRUE(doc.setFieldTextByName("Kunde", "first copy"));
    EXPECT_EQ(fields(doc)[0].text, "first copy");
    EXPECT_EQ(fields(doc)[7].text, "customer");

    // The pages grow by the copy's page break and more.
    EXPECT_GE(doc.pageCount(), 3);
}

TEST_F(ReportDocumentTest, InsertRefusedWhenItsTableIdsAreTaken) {
    const QString before = doc.text();
    doc.setSelectionStart(before.size());
    doc.setPageOffset(1);
    EXPECT_FALSE(doc.loadFile(Fixture, ReportDocument::Format::Template, true));
    EXPECT_TRUE(doc.lastError().contains("table 21")) << doc.lastError().toStdString();
    EXPECT_EQ(doc.text(), before);
    EXPECT_EQ(fields(doc).size(), 7u);
}

TEST_F(ReportDocumentTest, CellWritesAndWidths) {
    ASSERT_TRUE(doc.setTableCellText(22, 2, 2, "x\r\ny"));
    ASSERT_TRUE(doc.setTableCellText(21, 2, 3, "12,5"));
    EXPECT_EQ(cell(doc, 22, 2, 2), "x\ny");
    EXPECT_EQ(cell(doc, 22, 2, 1), "a2");
    EXPECT_EQ(cell(doc, 22, 3, 2), "b3");
    EXPECT_EQ(cell(doc, 21, 2, 3), "12,5");
    ASSERT_TRUE(doc.setTableCellText(21, 2, 3, ""));
    EXPECT_EQ(cell(doc, 21, 2, 3), "");

    // The cell's start is where its text stands in the document text.
    const int start = doc.tableCellStart(22, 2, 2).value();
    EXPECT_EQ(doc.text().mid(start - 1, 3), "x\ny");

    ASSERT_TRUE(doc.setTableCellAttribute(21, 1, 2, ReportDocument::CellWidth, 2500));
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 2, ReportDocument::CellWidth), 2500);
    EXPECT_EQ(doc.tableCellAttribute(21, 2, 1, ReportDocument::CellWidth), 2000);
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 3, ReportDocument::CellWidth), 4000);
    ASSERT_TRUE(doc.setTableCellAttribute(22, 1, 1, ReportDocument::CellWidth, 1700));
    EXPECT_EQ(doc.tableCellAttribute(22, 1, 1, ReportDocument::CellWidth), 1700);
    // Width 0 hides a column (a row whose mark is left out); the text stays.
    ASSERT_TRUE(doc.setTableCellAttribute(22, 2, 1, ReportDocument::CellWidth, 0));
    EXPECT_EQ(doc.tableCellAttribute(22, 1, 1, ReportDocument::CellWidth), 0);
    EXPECT_EQ(cell(doc, 22, 2, 1), "a2");
    // The widest cell is 44 inches; a twip more is refused and the width stays.
    ASSERT_TRUE(doc.setTableCellAttribute(21, 1, 1, ReportDocument::CellWidth, 63360));
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 1, ReportDocument::CellWidth), 63360);
    EXPECT_FALSE(doc.setTableCellAttribute(21, 1, 1, ReportDocument::CellWidth, 63361));
    EXPECT_TRUE(doc.lastError().contains("0 to 63360")) << doc.lastError().toStdString();
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 1, ReportDocument::CellWidth), 63360);

    // Writing over a field's cell takes the field with it.
    ASSERT_TRUE(doc.setTableCellText(21, 1, 2, "LK 2"));
    EXPECT_EQ(fields(doc).size(), 6u);
}

TEST_F(ReportDocumentTest, BadCellAddressesChangeNothing) {
    const QString before = doc.text();
    struct Case {
        int table, row, column;
    };
    for (const Case& c : {Case{99, 1, 1}, Case{22, 0, 1}, Case{22, 4, 1}, Case{22, 1, 3}, Case{22, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.table << "/" << c.row << "/" << c.column);
        EXPECT_FALSE(doc.setTableCellText(c.table, c.row, c.column, "x"));
        EXPECT_FALSE(doc.tableCellText(c.table, c.row, c.column));
        EXPECT_FALSE(doc.tableCellStart(c.table, c.row, c.column));
        EXPECT_FALSE(doc.setTableCellAttribute(c.table, c.row, c.column, ReportDocument::CellWidth, 100));
        EXPECT_FALSE(doc.lastError().isEmpty());
    }
    EXPECT_FALSE(doc.setTableCellAttribute(22, 1, 1, ReportDocument::CellWidth, -1));
    EXPECT_FALSE(doc.setTableCellAttribute(22, 1, 1, ReportDocument::CellWidth, 1e12)); // wider than any page
    EXPECT_FALSE(doc.setTableCellAttribute(22, 1, 1, 77, 100));
    EXPECT_EQ(doc.text(), before);
}

TEST_F(ReportDocumentTest, DeletesTheRowAtTheCaret) {
    caretAtCell(22, 2, 2);
    ASSERT_TRUE(doc.deleteRow());
    EXPECT_EQ(cell(doc, 22, 1, 1), "a1");
    EXPECT_EQ(cell(doc, 22, 2, 1), "a3");
    EXPECT_FALSE(doc.tableCellText(22, 3, 1));

    // A table losing its only row goes; the text around it stays.
    caretAtCell(23, 1, 1);
    ASSERT_TRUE(doc.deleteRow());
    EXPECT_FALSE(doc.tableExists(23));
    EXPECT_FALSE(doc.text().contains("only row"));
    EXPECT_TRUE(doc.text().contains("Between the tables"));
    EXPECT_TRUE(doc.text().contains("Second page"));

    // The row's fields go with it.
    caretAtCell(21, 1, 2);
    ASSERT_TRUE(doc.deleteRow());
    EXPECT_EQ(cell(doc, 21, 1, 1), "Capacity\nat design");
    EXPECT_EQ(fields(doc).back().name, "bemerkung");

    doc.setSelectionStart(0);
    EXPECT_FALSE(doc.deleteRow());
    EXPECT_FALSE(doc.lastError().isEmpty());
}

// A table put behind table N stands beside it in the document, never in its last cell.
TEST_F(ReportDocumentTest, TableAfterTableIsNotNested) {
    caretAtCell(22, 3, 2);
    ASSERT_TRUE(doc.insertTableAfter(22, 2, 2, 26));
    ASSERT_TRUE(doc.setTableCellText(26, 1, 1, "new"));
    caretAtCell(26, 2, 2);
    ASSERT_TRUE(doc.insertTable(1, 3, 27)); // the caret is in the last cell of table 26
    ASSERT_TRUE(doc.setTableCellText(27, 1, 3, "newer"));

    for (QTextFrame* frame : doc.document()->rootFrame()->childFrames())
        EXPECT_TRUE(frame->childFrames().isEmpty()) << "a table inside a table";
    EXPECT_EQ(doc.document()->rootFrame()->childFrames().size(), 7);
    EXPECT_EQ(cell(doc, 22, 3, 2), "b3");
    const QString text = doc.text();
    EXPECT_LT(text.indexOf("b3"), text.indexOf("new"));
    EXPECT_LT(text.indexOf("new"), text.indexOf("newer"));
    EXPECT_LT(text.indexOf("newer"), text.indexOf("Between the tables"));

    EXPECT_FALSE(doc.insertTableAfter(99, 1, 1, 28));
    EXPECT_FALSE(doc.insertTable(1, 1, 22)); // ids identify tables: no second 22
    EXPECT_FALSE(doc.insertTable(0, 1, 28));
}

TEST(ReportDocumentPages, FormFeedsStartPages) {
    struct Case {
        const char* name;
        QString text;
        int pages;
        QString plain;
    };
    const Case cases[] = {
        {"empty", "", 1, ""},
        {"lines only", "a\r\nb\rc\nd", 1, "a\nb\nc\nd"},
        {"two breaks", "a\fb\fc", 3, "a\nb\nc"},
        {"break at the end", "a\f", 2, "a\n"},
        {"break after a line end", "a\r\n\fb", 2, "a\n\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        doc.setSelectedText(c.text);
        EXPECT_EQ(doc.pageCount(), c.pages);
        EXPECT_EQ(doc.text(), c.plain);
    }
}

/// "line 1" to "line n", each ending its line.
QString numberedLines(int n) {
    QString text;
    for (int i = 1; i <= n; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    return text;
}

/// How many text lines make page 2 of a document begin.
int linesThatBeginPageTwo() {
    ReportDocument probe;
    QString lines;
    int count = 0;
    while (probe.pageCount() == 1) {
        lines += QStringLiteral("line %1\r\n").arg(++count);
        probe.setSelectionStart(0);
        probe.setSelectionLength(int(probe.text().size()));
        probe.setSelectedText(lines + QStringLiteral("end"));
    }
    return count;
}

// Blank lines between the text and a page break that the text pushes onto the next page would
// leave that page empty and start the break's page one further (seen with offers whose page 1
// is just full). Blank lines that fit, or text that runs on by itself, keep their pages.
TEST(ReportDocumentPages, BlankLinesBeforeABreakStartNoPageOfTheirOwn) {
    const int full = linesThatBeginPageTwo(); // text lines that make page 2 begin
    ASSERT_GT(full, 10);
    const struct {
        const char* name;
        int lines; // text lines before the blank ones
        int blanks;
        int pagesBefore, pagesAfter, secondOn;
    } cases[] = {
        {"blank lines run onto page 2", full - 1, 5, 3, 2, 2},
        {"blank lines fit page 1", full - 8, 2, 2, 2, 2},
        {"text runs onto page 2 by itself", full + 5, 3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        QString text = numberedLines(c.lines);
        text += QStringLiteral("\r\n").repeated(c.blanks) + QStringLiteral("\fsecond");
        doc.setSelectedText(text);
        const int second = int(doc.text().indexOf(QStringLiteral("second")));
        EXPECT_EQ(doc.pageCount(), c.pagesBefore);
        EXPECT_TRUE(doc.updatePageNumbers());
        EXPECT_EQ(doc.pageCount(), c.pagesAfter);
        EXPECT_EQ(doc.pageOfPosition(second), c.secondOn);
        EXPECT_EQ(doc.text().indexOf(QStringLiteral("second")), second) << "no text is added or removed";
    }
}

// An offer's closing lines (prices, terms, greeting) are read together: a block the layout would
// part begins the next page as a whole; one that fits stays; one taller than a page stays too.
TEST(ReportDocumentPages, AClosingBlockIsNotPartedByAPageBoundary) {
    const int full = linesThatBeginPageTwo(); // text lines that make page 2 begin
    ASSERT_GT(full, 10);
    const struct {
        const char* name;
        int lines, closing; // text lines before the block, lines of the block
        bool pageAfter;     // an explicit page break and a line after the block
        int firstOn, lastOn, pages;
    } cases[] = {
        {"the block would be parted", full - 2, 3, false, 2, 2, 2},
        {"the block fits under the text", full - 6, 3, false, 1, 1, 1},
        {"parted before a page of its own", full - 2, 3, true, 2, 2, 3},
        {"taller than a page", 3, full + 5, false, 1, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        QString text = numberedLines(c.lines);
        for (int i = 1; i <= c.closing; ++i)
            text +=
                QStringLiteral("closing %1").arg(i) + (i < c.closing ? QStringLiteral("\r\n") : QString());
        if (c.pageAfter) text += QStringLiteral("\r\n\fnext");
        doc.setSelectedText(text);
        const int first = int(doc.text().indexOf(QStringLiteral("closing 1")));
        const int last = int(doc.text().indexOf(QStringLiteral("closing %1").arg(c.closing)));
        doc.keepClosingBlockTogether(first);
        EXPECT_TRUE(doc.updatePageNumbers());
        EXPECT_EQ(doc.pageOfPosition(first), c.firstOn);
        EXPECT_EQ(doc.pageOfPosition(last), c.lastOn);
        EXPECT_EQ(doc.pageCount(), c.pages);
        // A page the block begins continues the text: it has the page head.
        if (c.firstOn > 1) {
            EXPECT_TRUE(doc.pageContinues(c.firstOn));
        }
        if (c.pageAfter) {
            EXPECT_EQ(doc.pageOfPosition(int(doc.text().indexOf(QStringLiteral("next")))), 3);
        }
        EXPECT_EQ(doc.text().indexOf(QStringLiteral("closing 1")), first) << "no text is added or removed";
        // The text above grows shorter: the block comes back under it.
        if (c.firstOn == 2 && !c.pageAfter) {
            doc.setSelectionStart(0);
            doc.setSelectionLength(int(doc.text().indexOf(QStringLiteral("line 6"))));
            doc.setSelectedText(QString());
            EXPECT_TRUE(doc.updatePageNumbers());
            EXPECT_EQ(doc.pageCount(), 1);
        }
    }
}

// A part's run of tables (its head and its rows) is read together: a run the layout would part
// begins the next page; one that fits stays; one taller than a page stays where it was.
TEST(ReportDocumentPages, ARunOfTablesKeptTogetherIsNotPartedByAPageBoundary) {
    const int full = linesThatBeginPageTwo(); // text lines that make page 2 begin
    ASSERT_GT(full, 10);
    const struct {
        const char* name;
        int lines, rows; // text lines before the run, rows of its second table
        int firstOn, lastOn;
    } cases[] = {
        {"the run would be parted", full - 3, 4, 2, 2},
        {"the run fits under the text", full - 12, 3, 1, 1},
        {"taller than a page", 3, full + 5, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        doc.setSelectedText(numberedLines(c.lines));
        doc.setSelectionStart(int(doc.text().size()));
        ASSERT_TRUE(doc.insertTable(1, 2, 31));
        ASSERT_TRUE(doc.insertTable(c.rows, 2, 32));
        for (int row = 1; row <= c.rows; ++row)
            ASSERT_TRUE(doc.setTableCellText(32, row, 1, QStringLiteral("row %1").arg(row)));
        doc.keepTogether({{31, 32}});
        EXPECT_EQ(doc.pageOfTable(31), c.firstOn);
        EXPECT_EQ(doc.tableRowExtent(32, c.rows)->lastPage, c.lastOn);
        if (c.firstOn > 1) {
            EXPECT_TRUE(doc.pageContinues(c.firstOn)) << "a page the run begins continues the text";
        }
    }
}

// The rectangle of a character is where it is printed: characters of a line follow each other
// left to right at one height, in a paragraph of one line as in one that wraps.
TEST(ReportDocumentPages, ACharacterRectStandsWhereItsCharacterIs) {
    ReportDocument doc;
    const QString word = QStringLiteral("Kühlstelle");
    QString wrapping;
    for (int i = 0; i < 60; ++i)
        wrapping += QStringLiteral("Verdampfer ");
    doc.setSelectedText(word + QStringLiteral("\r\n") + wrapping);
    const int second = int(doc.text().indexOf(QStringLiteral("Verdampfer")));
    for (const int from : {0, second}) {
        SCOPED_TRACE(from == 0 ? "a paragraph of one line" : "a paragraph that wraps");
        QRectF before = doc.characterRect(from);
        EXPECT_GT(before.width(), 0);
        EXPECT_GT(before.height(), 0);
        // The first word of each, ten letters.
        for (int position = from + 1; position < from + 10; ++position) {
            const QRectF rect = doc.characterRect(position);
            EXPECT_GT(rect.width(), 0) << position;
            EXPECT_NEAR(rect.left(), before.right(), 1) << position;
            EXPECT_DOUBLE_EQ(rect.top(), before.top()) << position;
            before = rect;
        }
    }
    // The wrapping paragraph's last character stands on a later line, further down.
    EXPECT_GT(doc.characterRect(int(doc.text().size()) - 2).top(), doc.characterRect(second).bottom() - 1);
}

// A table kept on one page (the drawings): one the layout would part begins the next page;
// one that fits stays; one taller than a page stays where it was; one deleted since is passed over.
TEST(ReportDocumentPages, ATableKeptOnOnePageIsNotPartedByAPageBoundary) {
    const int full = linesThatBeginPageTwo(); // text lines that make page 2 begin
    ASSERT_GT(full, 10);
    const struct {
        const char* name;
        int lines, rows; // text lines before the table, its rows
        bool deleted;    // the table is deleted after it was marked
        int firstOn, lastOn;
    } cases[] = {
        {"the table would be parted", full - 3, 4, false, 2, 2},
        {"the table fits under the text", full - 12, 3, false, 1, 1},
        {"taller than a page", 3, full + 5, false, 1, 2},
        {"deleted after it was marked", full - 3, 4, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        doc.setSelectedText(numberedLines(c.lines));
        const int before = int(doc.text().size());
        doc.setSelectionStart(before);
        ASSERT_TRUE(doc.insertTable(c.rows, 2, 35));
        for (int row = 1; row <= c.rows; ++row)
            ASSERT_TRUE(doc.setTableCellText(35, row, 1, QStringLiteral("row %1").arg(row)));
        doc.keepTableTogether(*doc.tableCellStart(35, 1, 1));
        if (c.deleted) {
            doc.setSelectionStart(before);
            doc.setSelectionLength(int(doc.text().size()) - before);
            doc.setSelectedText(QString());
            ASSERT_FALSE(doc.tableExists(35));
            EXPECT_TRUE(doc.updatePageNumbers());
            EXPECT_EQ(doc.pageCount(), 1);
            continue;
        }
        EXPECT_TRUE(doc.updatePageNumbers());
        EXPECT_EQ(doc.pageOfTable(35), c.firstOn);
        EXPECT_EQ(doc.tableRowExtent(35, c.rows)->lastPage, c.lastOn);
        if (c.firstOn > 1) {
            EXPECT_TRUE(doc.pageContinues(c.firstOn)) << "a page the table begins continues the text";
        }
    }
}

// A paragraph kept on one page (a sentence ending in a figure and its unit): one the layout would
// part begins the next page as a whole; one that fits stays; one taller than a page stays where
// it was.
TEST(ReportDocumentPages, AParagraphKeptTogetherIsNotPartedByAPageBoundary) {
    const int full = linesThatBeginPageTwo(); // text lines that make page 2 begin
    ASSERT_GT(full, 10);
    const struct {
        const char* name;
        int lines, words; // text lines before the paragraph, its words
        int firstOn, lastOn;
    } cases[] = {
        {"the paragraph would be parted", full - 1, 60, 2, 2},
        {"the paragraph fits under the text", 3, 60, 1, 1},
        {"taller than a page", 3, 60 * 13, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        doc.setSelectedText(numberedLines(c.lines) + QStringLiteral("Verdampfer ").repeated(c.words) +
                            QStringLiteral("32\u00A0bar.\r\nafter"));
        const int first = int(doc.text().indexOf(QStringLiteral("Verdampfer")));
        const int last = int(doc.text().indexOf(QStringLiteral("bar.")));
        ASSERT_GT(doc.characterRect(last).top(), doc.characterRect(first).bottom()) << "it wraps";
        doc.keepParagraphTogether(first + 5);
        EXPECT_TRUE(doc.updatePageNumbers());
        EXPECT_EQ(doc.pageOfPosition(first), c.firstOn);
        EXPECT_EQ(doc.pageOfPosition(last), c.lastOn);
        if (c.firstOn > 1) {
            EXPECT_TRUE(doc.pageContinues(c.firstOn)) << "a page the paragraph begins continues the text";
            EXPECT_EQ(doc.pageOfPosition(first - 2), 1) << "the text before it stays";
        }
        EXPECT_EQ(doc.text().indexOf(QStringLiteral("Verdampfer")), first) << "no text is added or removed";
    }
}

// A kept paragraph saved as RTF carries the keep word a word processor knows (\keep, in the
// paragraph's own format, and no hard break that was only there to keep it), and reads back kept:
// on one page again, and saved again with its mark. A word processor's \keepn goes through too.
TEST(ReportDocumentPages, AKeptParagraphCarriesItsKeepWordThroughRtf) {
    const int full = linesThatBeginPageTwo();
    ASSERT_GT(full, 10);
    ReportDocument doc;
    doc.setSelectedText(numberedLines(full - 1) + QStringLiteral("Verdampfer ").repeated(60) +
                        QStringLiteral("32\u00A0bar.\r\nafter"));
    const int first = int(doc.text().indexOf(QStringLiteral("Verdampfer")));
    doc.keepParagraphTogether(first + 5);
    ASSERT_TRUE(doc.updatePageNumbers());
    ASSERT_EQ(doc.pageOfPosition(first), 2) << "kept: the paragraph begins page 2";

    // The file: every paragraph is "\pard\plain<words> <text>"; only the kept one has \keep.
    const QString rtf = QString::fromLatin1(doc.toRtf());
    const QRegularExpression keepWord(QStringLiteral(R"(\\keep(?![a-z]))"));
    int kept = 0;
    for (const QString& piece : rtf.split(QStringLiteral("\\pard\\plain")).mid(1)) {
        const QString words = piece.left(piece.indexOf(QLatin1Char(' ')));
        const bool keep = words.contains(keepWord);
        EXPECT_EQ(keep, piece.contains(QLatin1String("Verdampfer"))) << piece.left(60).toStdString();
        EXPECT_FALSE(words.contains(QLatin1String("\\keepn"))) << "nothing asked to keep it with the next";
        if (keep) {
            EXPECT_FALSE(words.contains(QLatin1String("\\page"))) << "the break only kept it: not written";
        }
        kept += keep;
    }
    EXPECT_EQ(kept, 1) << rtf.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kept.rtf"));
    ASSERT_TRUE(doc.saveFile(path));
    ReportDocument back;
    ASSERT_TRUE(back.loadFile(path, ReportDocument::Format::Rtf)) << back.lastError().toStdString();
    const int again = int(back.text().indexOf(QStringLiteral("Verdampfer")));
    const int last = int(back.text().indexOf(QStringLiteral("bar.")));
    ASSERT_GE(again, 0);
    EXPECT_EQ(back.pageOfPosition(again), 2) << "read back, the paragraph is kept on one page";
    EXPECT_EQ(back.pageOfPosition(last), 2);
    EXPECT_EQ(back.toRtf(), doc.toRtf()) << "and saved again with its mark";

    // A word processor's file: \keepn and \keep, each cleared by the next \pard.
    const QByteArray written = "{\\rtf1\\ansi\\pard\\plain\\keepn\\b Heading\\par\\pard\\plain\\keep "
                               "kept lines\\par\\pard\\plain plain\\par}";
    const QString other = dir.filePath(QStringLiteral("other.rtf"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(written);
    file.close();
    ASSERT_TRUE(back.loadFile(other, ReportDocument::Format::Rtf)) << back.lastError().toStdString();
    const QString out = QString::fromLatin1(back.toRtf());
    EXPECT_TRUE(
        out.contains(QRegularExpression(QStringLiteral(R"(\\pard\\plain\\keepn\\ql {\\b\\fs\d+ Heading)"))))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(QRegularExpression(QStringLiteral(R"(\\pard\\plain\\keep\\ql {\\fs\d+ kept lines)"))))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral(R"(\\pard\\plain\\ql {\\fs\d+ plain)"))))
        << out.toStdString();
}

TEST_F(ReportDocumentTest, PageCountFollowsPageBreaks) {
    EXPECT_EQ(doc.pageCount(), 2);
    doc.setSelectionStart(doc.text().size());
    doc.setSelectedText("\fthird\fforth");
    EXPECT_EQ(doc.pageCount(), 4);

    // Many lines run over onto further pages by themselves.
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("line %1\r\n").arg(i);
    doc.setSelectedText(lines);
    EXPECT_GT(doc.pageCount(), 5);
}

// Bold and size apply to what is written next; alignment to the paragraph at the caret.
TEST(ReportDocumentFormat, FormatOfTheNextText) {
    ReportDocument doc;
    doc.setSelectedText("plain ");
    doc.setBold(true);
    doc.setFontSize(14);
    doc.setSelectedText("bold");
    doc.setAlignment(ReportTemplate::Alignment::Right);
    doc.setBold(false);
    doc.setFontSize(0); // no size: the last one stays
    doc.setSelectedText("\r\nnext");

    auto formatAt = [&](int position) {
        QTextCursor cursor(doc.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(formatAt(0).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(0).fontPointSize(), 10);
    EXPECT_EQ(formatAt(6).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(6).fontPointSize(), 14);
    EXPECT_EQ(formatAt(11).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(11).fontPointSize(), 14);
    EXPECT_TRUE(doc.document()->begin().blockFormat().alignment() & Qt::AlignRight);
}

// With a selection, bold and size also format the selected text, and only that.
TEST(ReportDocumentFormat, FormatOfTheSelection) {
    ReportDocument doc;
    doc.setSelectedText("one two three");
    doc.setSelectionStart(4);
    doc.setSelectionLength(3);
    doc.setBold(true);
    doc.setFontSize(16);
    EXPECT_EQ(doc.selectedText(), "two");

    auto formatAt = [&](int position) {
        QTextCursor cursor(doc.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    for (int position : {4, 6}) {
        EXPECT_EQ(formatAt(position).fontWeight(), QFont::Bold) << position;
        EXPECT_EQ(formatAt(position).fontPointSize(), 16) << position;
    }
    for (int position : {3, 7, 12}) {
        EXPECT_EQ(formatAt(position).fontWeight(), QFont::Normal) << position;
        EXPECT_EQ(formatAt(position).fontPointSize(), 10) << position;
    }
    doc.setBold(false);
    EXPECT_EQ(formatAt(5).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(5).fontPointSize(), 16);
    EXPECT_EQ(doc.text(), "one two three");
}

// Bold and size set after a formatting switch go with every cell written until the next
// switch; without them a cell keeps the format of the text it replaces.
TEST_F(ReportDocumentTest, FormatGoesWithTheCellsWrittenUntilTheNextSwitch) {
    auto formatOf = [&](int table, int row, int column) {
        QTextCursor cursor(doc.document());
        cursor.setPosition(doc.tableCellStart(table, row, column).value());
        return cursor.charFormat();
    };
    const QTextCharFormat templateFormat = formatOf(21, 2, 2);
    const QTextCharFormat spacerFormat = formatOf(21, 1, 3);
    doc.formattingSwitch();
    doc.setBold(true);
    doc.setFontSize(7);
    ASSERT_TRUE(doc.setTableCellText(21, 1, 2, "sum"));
    ASSERT_TRUE(doc.setTableCellText(21, 2, 1, "total"));
    ASSERT_TRUE(doc.setTableCellText(21, 1, 3, " ")); // a blank keeps the cell's format
    doc.formattingSwitch();
    ASSERT_TRUE(doc.setTableCellText(21, 2, 2, "after"));
    for (auto [row, column] : {std::pair{1, 2}, std::pair{2, 1}}) {
        EXPECT_EQ(formatOf(21, row, column).fontWeight(), QFont::Bold) << row << column;
        EXPECT_EQ(formatOf(21, row, column).fontPointSize(), 7) << row << column;
    }
    EXPECT_EQ(formatOf(21, 1, 3).fontPointSize(), spacerFormat.fontPointSize());
    EXPECT_EQ(formatOf(21, 1, 3).fontWeight(), spacerFormat.fontWeight());
    EXPECT_EQ(formatOf(21, 2, 2).fontWeight(), templateFormat.fontWeight());
    EXPECT_EQ(formatOf(21, 2, 2).fontPointSize(), templateFormat.fontPointSize());
    EXPECT_EQ(cell(doc, 21, 1, 2), "sum");
}

TEST_F(ReportDocumentTest, CaretBehindATableAndTheBackground) {
    ASSERT_TRUE(doc.setCaretBehindTable(21));
    EXPECT_TRUE(doc.tableInsertable()) << "the caret is outside the table";
    ASSERT_TRUE(doc.insertField("behind"));
    EXPECT_GT(doc.fieldStart(), doc.tableCellStart(21, 2, 2).value());
    EXPECT_FALSE(doc.setCaretBehindTable(99));

    EXPECT_FALSE(doc.backgroundColor().isValid());
    doc.setBackgroundColor(QColor(0, 0, 128));
    EXPECT_EQ(doc.backgroundColor(), QColor(0, 0, 128));
    doc.setBackgroundColor(QColor());
    EXPECT_FALSE(doc.backgroundColor().isValid());
}

// A table's cell gap and an empty paragraph's size come from the template: small gaps keep
// a page of many rows on one page.
TEST(ReportDocumentTemplates, CellGapAndSmallParagraphs) {
    QTemporaryDir dir;
    const QString path = dir.filePath("gaps.tx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray rows;
    for (int i = 0; i < 80; ++i)
        rows += "<p size='1'/>";
    file.write("<report-template><table id='21' rows='2' columns='1' padding='5'/>" + rows +
               "<table id='22' rows='1' columns='1'/></report-template>");
    file.close();
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(path)) << doc.lastError().toStdString();
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 1, ReportDocument::CellGap), 5);
    EXPECT_EQ(doc.tableCellAttribute(22, 1, 1, ReportDocument::CellGap), 30) << "the default gap";
    // Eighty paragraphs of one point fit on the first page; of the default size they would not.
    EXPECT_EQ(doc.pageCount(), 1);
}

TEST(ReportDocumentPages, PageSetUpInTwips) {
    ReportDocument doc;
    doc.setPageWidth(11906);
    doc.setPageHeight(16838);
    doc.setMargins(1418, 567, 851, 1134);
    EXPECT_EQ(doc.orientation(), ReportDocument::Orientation::Portrait);
    doc.setOrientation(ReportDocument::Orientation::Landscape);
    EXPECT_EQ(doc.pageWidth(), 16838);
    EXPECT_EQ(doc.pageHeight(), 11906);
    doc.setOrientation(ReportDocument::Orientation::Landscape);
    EXPECT_EQ(doc.pageWidth(), 16838);
    EXPECT_EQ(doc.marginLeft(), 1418);
    EXPECT_EQ(doc.marginTop(), 567);
    EXPECT_EQ(doc.marginRight(), 851);
    EXPECT_EQ(doc.marginBottom(), 1134);
}

// The page a template gives is taken at the sizes' limits and with margins that leave one twip.
TEST(ReportDocumentTemplates, PageAtItsLimitsIsTaken) {
    const struct {
        const char* xml;
        int width, height, left, top, right, bottom;
    } cases[] = {
        {"<page width='720' height='63360' left='0' top='63359' right='719' bottom='0'/>", 720, 63360, 0,
         63359, 719, 0},
        {"<page width='63360' height='720' left='63359' top='0' right='0' bottom='719'/>", 63360, 720, 63359,
         0, 0, 719},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        QFile file(dir.filePath("page.tx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("<report-template>") + c.xml + "<p>x</p></report-template>");
        file.close();
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(file.fileName())) << doc.lastError().toStdString();
        // Width, height, then the margins left, top, right and bottom.
        const std::array<int, 6> page = {doc.pageWidth(), doc.pageHeight(),  doc.marginLeft(),
                                         doc.marginTop(), doc.marginRight(), doc.marginBottom()};
        EXPECT_EQ(page, (std::array<int, 6>{c.width, c.height, c.left, c.top, c.right, c.bottom}));
    }
}

TEST(ReportDocumentTemplates, TemplateWithoutPageKeepsThePageSetUp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("plain.tx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<report-template><p>plain</p></report-template>");
    file.close();
    ReportDocument doc;
    doc.setPageWidth(16838);
    doc.setPageHeight(11906);
    doc.setMargins(500, 600, 700, 800);
    ASSERT_TRUE(doc.loadFile(file.fileName())) << doc.lastError().toStdString();
    EXPECT_EQ(doc.text(), "plain");
    EXPECT_EQ(doc.pageWidth(), 16838);
    EXPECT_EQ(doc.pageHeight(), 11906);
    EXPECT_EQ(doc.marginLeft(), 500);
    EXPECT_EQ(doc.marginTop(), 600);
    EXPECT_EQ(doc.marginRight(), 700);
    EXPECT_EQ(doc.marginBottom(), 800);
}

TEST(ReportDocumentTemplates, BadTemplatesAreRefusedAndChangeNothing) {
    struct Case {
        const char* name;
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"not XML", "<report-template><p>open", "line"},
        {"other root", "<document/>", "report-template"},
        {"bytes that are no UTF-8",
         "<report-template version=\"1\"><p>\xc3\x28\xff\xfe\xed\xa0\x80</p></report-template>", "encoded"},
        {"field id twice",
         "<report-template><p><field id='1' name='a'/><field id='1' name='b'/></p></report-template>",
         "field id 1"},
        {"field without a name", "<report-template><p><field id='3'/></p></report-template>", "no name"},
        {"table id twice",
         "<report-template><table id='21' rows='1' columns='1'/><table id='21' rows='1' columns='1'/>"
         "</report-template>",
         "table id 21"},
        {"widths and columns differ",
         "<report-template><table id='21' rows='1' columns='2' widths='100'/></report-template>", "widths"},
        {"more cells than columns",
         "<report-template><table id='21' rows='1' columns='1'><row><cell/><cell/></row></table>"
         "</report-template>",
         "columns"},
        {"more rows than declared",
         "<report-template><table id='21' rows='1' columns='1'><row/><row/></table></report-template>",
         "rows"},
        {"no rows", "<report-template><table id='21' rows='0' columns='1'/></report-template>", "rows"},
        {"table id 0", "<report-template><table id='0' rows='1' columns='1'/></report-template>", "16-bit"},
        {"table id below 16 bits",
         "<report-template><table id='-32769' rows='1' columns='1'/></report-template>", "-32769"},
        {"table id above 16 bits",
         "<report-template><table id='32768' rows='1' columns='1'/></report-template>", "16-bit"},
        {"unknown element", "<report-template><img/></report-template>", "img"},
        {"bad flag", "<report-template><p><field id='1' name='a' changeable='yes'/></p></report-template>",
         "changeable"},
        {"margins fill the page",
         "<report-template><page width='1000' left='500' right='500'/></report-template>", "margins"},
        {"cell gap beyond an inch",
         "<report-template><table id='21' rows='1' columns='1' padding='2000'/></report-template>",
         "cell gap"},
        {"negative cell gap",
         "<report-template><table id='21' rows='1' columns='1' padding='-1'/></report-template>", "padding"},
        // Limits: an 80-byte file must not ask for gigabytes, nor sums of sizes overflow.
        {"rows by the million",
         "<report-template><table id='1' rows='2000000' columns='2000'/></report-template>", "1 to 1000"},
        {"more rows than a table may have",
         "<report-template><table id='1' rows='8000' columns='63'/></report-template>", "rows"},
        {"more columns than a table may have",
         "<report-template><table id='1' rows='1' columns='64'/></report-template>", "1 to 63"},
        {"rows and columns each allowed, together too many cells",
         "<report-template><table id='1' rows='1000' columns='63'/></report-template>", "2000 cells"},
        {"tables together too many cells",
         "<report-template><table id='1' rows='1000' columns='2'/><table id='2' rows='1' columns='1'/>"
         "</report-template>",
         "2000 cells"},
        {"margins whose sum overflows",
         "<report-template><page left='2000000000' right='2000000000'/></report-template>", "left"},
        {"top and bottom margins whose sum overflows",
         "<report-template><page top='2147483647' bottom='1'/></report-template>", "top"},
        {"page smaller than half an inch", "<report-template><page width='100'/></report-template>", "width"},
        {"page larger than 44 inches", "<report-template><page height='100000'/></report-template>",
         "height"},
        {"column wider than a page",
         "<report-template><table id='21' rows='1' columns='1' widths='100000'/></report-template>", "width"},
        {"field id beyond nine digits",
         "<report-template><p><field id='1000000000' name='a'/></p></report-template>", "1000000000"},
        // One past each limit that the accepted side below reaches exactly.
        {"one row more than a table may have",
         "<report-template><table id='1' rows='1001' columns='1'/></report-template>", "1 to 1000"},
        {"one cell more than a template may have",
         "<report-template><table id='1' rows='667' columns='3'/></report-template>", "2000 cells"},
        {"page a twip smaller than half an inch", "<report-template><page width='719'/></report-template>",
         "width=\"719\" is not a whole number from 720 to 63360"},
        {"page a twip larger than 44 inches", "<report-template><page height='63361'/></report-template>",
         "height=\"63361\""},
        {"margin a twip larger than 44 inches", "<report-template><page bottom='63361'/></report-template>",
         "bottom=\"63361\""},
        {"negative margin", "<report-template><page right='-1'/></report-template>", "right=\"-1\""},
        {"margins as wide as the page",
         "<report-template><page width='2000' left='1000' right='1000'/></report-template>", "margins"},
        {"margins as high as the page",
         "<report-template><page height='2000' top='1999' bottom='1'/></report-template>", "margins"},
        {"column a twip wider than a page",
         "<report-template><table id='21' rows='1' columns='1' widths='63361'/></report-template>", "63361"},
        {"column of no width",
         "<report-template><table id='21' rows='1' columns='2' widths='100 0'/></report-template>", "\"0\""},
        {"cell gap a twip beyond an inch",
         "<report-template><table id='21' rows='1' columns='1' padding='1441'/></report-template>",
         "1441 twips"},
        {"field id 0", "<report-template><p><field id='0' name='a'/></p></report-template>", "id=\"0\""},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(Fixture));
    const QString before = doc.text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("bad.tx");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.xml);
        file.close();
        for (bool insert : {false, true}) {
            EXPECT_FALSE(doc.loadFile(path, ReportDocument::Format::Template, insert));
            EXPECT_TRUE(doc.lastError().contains(c.message)) << doc.lastError().toStdString();
            EXPECT_EQ(doc.text(), before);
            EXPECT_EQ(fields(doc).size(), 7u);
        }
    }
    EXPECT_FALSE(doc.loadFile(dir.filePath("missing.tx")));
    EXPECT_TRUE(doc.lastError().contains("missing.tx"));
    // A file larger than any template is refused unread: one byte more than the largest is enough.
    const QByteArray head = "<report-template><p>z</p><!--", tail = "--></report-template>";
    const QString large = dir.filePath("large.tx");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(head + QByteArray(ReportTemplate::MaxFileBytes + 1 - head.size() - tail.size(), 'x') + tail);
    file.close();
    EXPECT_FALSE(doc.loadFile(large));
    EXPECT_TRUE(doc.lastError().contains("more than 1048576 bytes")) << doc.lastError().toStdString();
    EXPECT_EQ(doc.text(), before);
    ASSERT_TRUE(file.resize(ReportTemplate::MaxFileBytes - tail.size()));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(tail); // exactly the largest template: read
    file.close();
    ASSERT_EQ(QFileInfo(large).size(), ReportTemplate::MaxFileBytes);
    ReportDocument largest;
    EXPECT_TRUE(largest.loadFile(large)) << largest.lastError().toStdString();
    EXPECT_EQ(largest.text(), "z");
    EXPECT_FALSE(doc.loadFile(Fixture, ReportDocument::Format::Rtf));
    EXPECT_EQ(doc.text(), before);

    // The same for an RTF file: the largest is read, one byte more is refused unread (the bytes
    // behind the document's closing brace are nothing the reader keeps).
    const QString rtf = dir.filePath("large.rtf");
    QFile rtfFile(rtf);
    ASSERT_TRUE(rtfFile.open(QIODevice::WriteOnly));
    rtfFile.write("{\\rtf1 z}");
    ASSERT_TRUE(rtfFile.resize(RtfReader::MaxFileBytes));
    rtfFile.close();
    ReportDocument largestRtf;
    EXPECT_TRUE(largestRtf.loadFile(rtf, ReportDocument::Format::Rtf))
        << largestRtf.lastError().toStdString();
    EXPECT_EQ(largestRtf.text(), "z");
    ASSERT_TRUE(rtfFile.resize(RtfReader::MaxFileBytes + 1));
    EXPECT_FALSE(doc.loadFile(rtf, ReportDocument::Format::Rtf));
    EXPECT_TRUE(doc.lastError().contains("too large for a document")) << doc.lastError().toStdString();
    EXPECT_EQ(doc.text(), before);
}

} // namespace

// The accepted side of each table limit: exactly the most rows, columns and cells are read, the
// cells of one table or of several together.
TEST(ReportDocumentTemplates, TemplatesAtTheLimitsAreRead) {
    const struct {
        const char* name;
        const char* xml;
        int16_t lastTable;
        int row;
        int column;
    } cases[] = {
        {"one table of 2000 cells",
         "<report-template><table id='1' rows='1000' columns='2'/></report-template>", 1, 1000, 2},
        {"two tables of 2000 cells together",
         "<report-template><table id='1' rows='999' columns='2'/><table id='2' rows='1' columns='2'/>"
         "</report-template>",
         2, 1, 2},
        {"the most columns", "<report-template><table id='1' rows='1' columns='63'/></report-template>", 1, 1,
         63},
        {"the most rows", "<report-template><table id='1' rows='1000' columns='1'/></report-template>", 1,
         1000, 1},
        {"the widest column and the widest cell gap",
         "<report-template><table id='7' rows='1' columns='2' widths='1 63360' padding='1440'/>"
         "</report-template>",
         7, 1, 2},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("limit.tx");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.xml);
        file.close();
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(path)) << doc.lastError().toStdString();
        // The last cell of the last table is there to be written.
        EXPECT_TRUE(doc.setTableCellText(c.lastTable, c.row, c.column, QStringLiteral("end")));
        EXPECT_EQ(doc.tableCellText(c.lastTable, c.row, c.column), QStringLiteral("end"));
    }
}

TEST(ReportDocumentTemplates, NegativeTableIdsLoadAndSurviveRtf) {
    // The unit documents' head tables count down from -32768.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("head.tx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<report-template><table id='-32768' rows='1' columns='2'><row><cell>logo</cell><cell/></row>"
               "</table><table id='-32765' rows='1' columns='2'/></report-template>");
    file.close();
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(path)) << doc.lastError().toStdString();
    EXPECT_EQ(doc.tableCellText(-32768, 1, 1), QStringLiteral("logo"));
    ASSERT_TRUE(doc.setTableCellText(-32765, 1, 2, QStringLiteral("mark")));
    const QString rtf = dir.filePath("head.rtf");
    ASSERT_TRUE(doc.saveFile(rtf));
    ReportDocument reread;
    ASSERT_TRUE(reread.loadFile(rtf, ReportDocument::Format::Rtf)) << reread.lastError().toStdString();
    EXPECT_EQ(reread.tableCellText(-32768, 1, 1), QStringLiteral("logo"));
    EXPECT_EQ(reread.tableCellText(-32765, 1, 2), QStringLiteral("mark"));
}

TEST(ReportDocumentTables, TablesInsertedAtTheCaretInABatchFollowEachOther) {
    // A report builds a page of tables one below the other inside a batch; none may land in the
    // first cell of the one before.
    for (bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        ReportDocument doc;
        std::unique_ptr<ReportDocument::Batch> hold;
        if (batch) hold = std::make_unique<ReportDocument::Batch>(doc);
        for (int id = 11; id <= 14; ++id)
            ASSERT_TRUE(doc.insertTable(1, 2, id)) << doc.lastError().toStdString();
        hold.reset();
        ASSERT_TRUE(doc.setTableCellText(12, 1, 1, QStringLiteral("twelve")));
        for (int id = 11; id <= 14; ++id) {
            ASSERT_TRUE(doc.tableExists(id));
            EXPECT_EQ(doc.tableCellText(id, 1, 1), id == 12 ? QStringLiteral("twelve") : QString()) << id;
        }
        EXPECT_LT(*doc.tableCellStart(11, 1, 2), *doc.tableCellStart(12, 1, 1));
        EXPECT_LT(*doc.tableCellStart(13, 1, 2), *doc.tableCellStart(14, 1, 1));
    }
}

TEST(ReportDocumentFields, AdjacentEmptyFieldsKeepTheirOrderWhateverOrderTheyAreFilled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("adjacent.tx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<report-template><p>[<field id='1' name='a'/><field id='2' name='b'/><field id='3' name='c'/>]</p>"
        "<table id='21' rows='1' columns='1'><row><cell><field id='4' name='d'/><field id='5' name='e'/>"
        "</cell></row></table></report-template>");
    file.close();
    const std::vector<std::vector<const char*>> orders = {
        {"a", "b", "c", "d", "e"}, {"c", "b", "a", "e", "d"}, {"b", "c", "a", "d", "e"}};
    for (const auto& order : orders) {
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(path)) << doc.lastError().toStdString();
        for (const char* name : order)
            ASSERT_TRUE(
                doc.setFieldTextByName(QLatin1String(name), QLatin1String(name).toString().toUpper() + "1"));
        EXPECT_TRUE(doc.text().startsWith(QStringLiteral("[A1B1C1]"))) << doc.text().toStdString();
        EXPECT_EQ(doc.tableCellText(21, 1, 1), QStringLiteral("D1E1"));
        QStringList names;
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            names << *doc.fieldName(id);
        EXPECT_EQ(names, QStringList({"a", "b", "c", "d", "e"}));
    }
}

// A field read from RTF may reach over the edge of a table. Writing it either reads back what
// was written, or is refused and changes nothing; it never tears the table apart.
TEST(ReportDocumentFields, AFieldOverATableEdgeIsWrittenWhole) {
    struct Case {
        const char* name;
        const char* rtf;
        bool writable;
    };
    const Case cases[] = {
        {"out of a cell into the text behind",
         "{\\rtf1 \\trowd\\cellx2000 \\intbl {\\*\\bkmkstart F1_10_Kunde}abc\\cell\\row\\pard def"
         "{\\*\\bkmkend F1_10_Kunde}\\par}",
         false},
        {"from the text before into a cell",
         "{\\rtf1 \\pard {\\*\\bkmkstart F1_10_Kunde}abc\\par \\trowd\\cellx2000 \\intbl def"
         "{\\*\\bkmkend F1_10_Kunde}\\cell\\row\\pard\\par}",
         false},
        {"around a whole table",
         "{\\rtf1 \\pard {\\*\\bkmkstart F1_10_Kunde}abc\\par \\trowd\\cellx2000 \\intbl def\\cell\\row"
         "\\pard ghi{\\*\\bkmkend F1_10_Kunde}\\par}",
         false},
        {"from one cell into the next",
         "{\\rtf1 \\trowd\\cellx2000\\cellx4000 \\intbl {\\*\\bkmkstart F1_10_Kunde}abc\\cell def"
         "{\\*\\bkmkend F1_10_Kunde}\\cell\\row\\pard\\par}",
         false},
        {"inside one cell",
         "{\\rtf1 \\trowd\\cellx2000 \\intbl x{\\*\\bkmkstart F1_10_Kunde}abc{\\*\\bkmkend F1_10_Kunde}\\cell"
         "\\row\\pard def\\par}",
         true},
        {"over two paragraphs",
         "{\\rtf1 \\pard {\\*\\bkmkstart F1_10_Kunde}abc\\par def{\\*\\bkmkend F1_10_Kunde}\\par}", true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("field.rtf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.rtf);
        file.close();
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(path, ReportDocument::Format::Rtf)) << doc.lastError().toStdString();
        ASSERT_TRUE(doc.setCurrentField(1));
        const QString before = doc.text();
        const QString fieldBefore = doc.fieldText();
        // The table's frame marks never read as part of the field's text.
        EXPECT_FALSE(fieldBefore.contains(QChar(0xFDD0)) || fieldBefore.contains(QChar(0xFDD1)))
            << fieldBefore.toStdString();
        EXPECT_TRUE(fieldBefore.startsWith("abc")) << fieldBefore.toStdString();
        const auto cells = doc.tableIds().empty() ? std::nullopt : doc.tableSize(doc.tableIds().front());
        EXPECT_EQ(doc.setFieldText(QStringLiteral("neu")), c.writable) << doc.lastError().toStdString();
        if (c.writable) {
            EXPECT_EQ(doc.fieldText(), QStringLiteral("neu"));
        } else {
            EXPECT_TRUE(doc.lastError().contains("table")) << doc.lastError().toStdString();
            EXPECT_EQ(doc.text(), before);
            EXPECT_EQ(doc.fieldText(), fieldBefore);
        }
        EXPECT_EQ(doc.tableIds().empty() ? std::nullopt : doc.tableSize(doc.tableIds().front()), cells);
    }
}

// Characters a field takes come back from the saved file as they were written, the object
// replacement character (which also marks pictures) included.
TEST(ReportDocumentFields, UnusualCharactersOfAFieldSurviveSaveAndOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(Fixture));
    const int id = doc.nextField(0);
    ASSERT_TRUE(doc.setCurrentField(id));
    const QString text = QString::fromUtf16(u"a\uFFFCb \u20AC \U0001F600 \u00A0c");
    ASSERT_TRUE(doc.setFieldText(text)) << doc.lastError().toStdString();
    const QString path = dir.filePath("saved.rtf");
    ASSERT_TRUE(doc.saveFile(path)) << doc.lastError().toStdString();
    ReportDocument back;
    ASSERT_TRUE(back.loadFile(path, ReportDocument::Format::Rtf)) << back.lastError().toStdString();
    ASSERT_TRUE(back.setCurrentField(id));
    EXPECT_EQ(back.fieldText(), text);
}

// A field id the document gives (a second field of one id in a file, a new field, an inserted
// template's field whose id is taken) stays within the nine digits a saved field carries, so the
// field is there again when the document is opened again.
TEST(ReportDocumentFields, NewFieldIdsSurviveSaveAndOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& content) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    };
    const QByteArray largest = "{\\rtf1 {\\*\\bkmkstart F999999999_10_a}x{\\*\\bkmkend F999999999_10_a} "
                               "{\\*\\bkmkstart F999999999_10_b}y{\\*\\bkmkend F999999999_10_b}\\par}";
    const QString insert = write(
        "insert.tx", "<report-template><p><field id='999999999' name='c'>z</field></p></report-template>");
    struct Case {
        const char* name;
        std::function<bool(ReportDocument&)> make;
    };
    const Case cases[] = {
        {"a second field of the largest id in a file",
         [&](ReportDocument& doc) {
             return doc.loadFile(write("twice.rtf", largest), ReportDocument::Format::Rtf);
         }},
        {"a new field beside the largest id",
         [&](ReportDocument& doc) {
             if (!doc.loadFile(
                     write("once.rtf",
                           "{\\rtf1 {\\*\\bkmkstart F999999999_10_a}x{\\*\\bkmkend F999999999_10_a}\\par}"),
                     ReportDocument::Format::Rtf))
                 return false;
             doc.setSelectionStart(1);
             return doc.insertField(QStringLiteral("new"));
         }},
        {"an inserted template whose field id is taken",
         [&](ReportDocument& doc) {
             return doc.loadFile(insert) && doc.loadFile(insert, ReportDocument::Format::Template, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        ASSERT_TRUE(c.make(doc)) << doc.lastError().toStdString();
        const auto before = fields(doc);
        ASSERT_EQ(before.size(), 2u);
        for (const FieldDump& field : before)
            EXPECT_TRUE(field.id >= 1 && field.id <= 999999999) << field.id;
        const QString path = dir.filePath("saved.rtf");
        ASSERT_TRUE(doc.saveFile(path));
        ReportDocument back;
        ASSERT_TRUE(back.loadFile(path, ReportDocument::Format::Rtf));
        EXPECT_EQ(fields(back), before);
    }
}

namespace {

/// `count` paragraphs with one field each, ids 1 to count in document order.
QString manyFieldsTemplate(const QTemporaryDir& dir, int count) {
    const QString path = dir.filePath(QStringLiteral("fields_%1.tx").arg(count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    QByteArray body = "<report-template>";
    for (int id = 1; id <= count; ++id)
        body += QStringLiteral("<p>F%1 <field id=\"%1\" name=\"F%1\">text %1</field></p>\n").arg(id).toUtf8();
    file.write(body + "</report-template>");
    return path;
}

/// The ids of a walk over all fields, each with the place it starts and ends at.
struct Walk {
    std::vector<int> ids;
    std::vector<std::pair<int, int>> ranges;
    qint64 ms = 0;
};
Walk walk(ReportDocument& doc) {
    Walk w;
    QElapsedTimer timer;
    timer.start();
    for (int id = doc.nextField(0); id != 0 && w.ids.size() < 100000; id = doc.nextField(id))
        w.ids.push_back(id);
    w.ms = timer.elapsed();
    for (int id : w.ids) {
        doc.setCurrentField(id);
        w.ranges.emplace_back(doc.fieldStart(), doc.fieldEnd());
    }
    return w;
}

} // namespace

// A walk over all fields takes a time in proportion to their count: a document of ten thousand
// fields (a template of the largest size, or an RTF file) is walked at once, each field once in
// document order.
TEST(ReportDocumentFields, AWalkOverTenThousandFieldsIsOneStepPerField) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int Count = 10000;
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(manyFieldsTemplate(dir, Count))) << doc.lastError().toStdString();
    const QString rtf = dir.filePath(QStringLiteral("fields.rtf"));
    ASSERT_TRUE(doc.saveFile(rtf));
    ReportDocument opened;
    ASSERT_TRUE(opened.loadFile(rtf, ReportDocument::Format::Rtf)) << opened.lastError().toStdString();
    for (ReportDocument* d : {&doc, &opened}) {
        const Walk w = walk(*d);
        ASSERT_EQ(w.ids.size(), std::size_t(Count));
        for (int i = 0; i < Count; ++i)
            ASSERT_EQ(w.ids[std::size_t(i)], i + 1);
        // Unsorted once per step this took seconds; in proportion to the count it is a few ms.
        EXPECT_LT(w.ms, 1000);
    }
    // Finding a field by name from the last one back to the first: each look-up is one walk (a
    // sort per step made each of them take minutes).
    QElapsedTimer timer;
    timer.start();
    for (int id = Count; id > Count - 200; --id)
        ASSERT_TRUE(doc.setFieldTextByName(QStringLiteral("F%1").arg(id), QStringLiteral("filled")));
    EXPECT_LT(timer.elapsed(), 15000);
}

// The walk follows every change: fields written, inserted, emptied and cut out while walking,
// inside a batch and outside one, are walked in the order of their places in the text.
TEST(ReportDocumentFields, TheWalkFollowsEveryChangeOfTheText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = manyFieldsTemplate(dir, 60);
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "inside a batch" : "outside a batch");
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(path));
        std::unique_ptr<ReportDocument::Batch> hold;
        if (batch) hold = std::make_unique<ReportDocument::Batch>(doc);
        int step = 0;
        std::set<int> seen;
        for (int id = doc.nextField(0); id != 0 && step < 1000; id = doc.nextField(id), ++step) {
            ASSERT_TRUE(seen.insert(id).second) << "field " << id << " walked twice";
            ASSERT_TRUE(doc.setCurrentField(id));
            if (step % 3 == 0) {
                ASSERT_TRUE(doc.setFieldText(QStringLiteral("longer text of %1").arg(id)));
            }
            if (step % 7 == 0) {
                ASSERT_TRUE(doc.setFieldText(QString()));
            }
            if (step == 10) {
                // A new field at the document's start, before the walk's place: not walked now.
                doc.setSelectionStart(0);
                ASSERT_TRUE(doc.insertField(QStringLiteral("first")));
                ASSERT_TRUE(doc.setFieldName(QStringLiteral("new")));
            }
        }
        EXPECT_EQ(seen.size(), 60u);
        // Text with fields 20 to 24 cut out: they go, the rest keep their order.
        ASSERT_TRUE(doc.setCurrentField(20));
        const int from = doc.fieldStart() - 1;
        ASSERT_TRUE(doc.setCurrentField(24));
        const int to = doc.fieldEnd();
        doc.setSelectionStart(from - 4);
        doc.setSelectionLength(to - from + 4);
        doc.setSelectedText(QStringLiteral("cut"));
        hold.reset();
        const Walk w = walk(doc);
        ASSERT_EQ(w.ids.size(), 61u - 5u);
        EXPECT_EQ(*doc.fieldName(w.ids.front()), QStringLiteral("new"));
        for (std::size_t i = 1; i < w.ranges.size(); ++i)
            EXPECT_LE(w.ranges[i - 1], w.ranges[i]) << "fields " << w.ids[i - 1] << " and " << w.ids[i];
        for (int id = 20; id <= 24; ++id)
            EXPECT_EQ(std::count(w.ids.begin(), w.ids.end(), id), 0) << id;
    }
}
