// The formatting steps of the unit documents: emphasising a text part, the certification mark of
// a table row, finding fields by name and putting a named field into a cell.
#include "reports/family/DocumentFormat.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ProgramPaths.h"
#include "reports/document/ReportDocument.h"

#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString Fixture = QStringLiteral(FRIMO_TEST_DATA_DIR "/formatting.tx");

QString cellText(const ReportDocument& doc, int table, int row, int column) {
    // A picture in the cell stands as one object character in its text.
    return doc.tableCellText(table, row, column).value_or("<none>").remove(QChar::ObjectReplacementCharacter);
}

double cellWidth(const ReportDocument& doc, int table, int row, int column) {
    return doc.tableCellAttribute(table, row, column, ReportDocument::CellWidth).value_or(-1);
}

class DocumentFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
        ASSERT_TRUE(doc.loadFile(Fixture)) << doc.lastError().toStdString();
    }
    // The format of the character at a text position (from 0).
    QTextCharFormat formatAt(int position) const {
        QTextCursor cursor(doc.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    Cls_Envirement env;
    ReportDocument doc;
};

TEST_F(DocumentFormatTest, SetFormatEmphasisesTheFirstOccurrenceOnly) {
    const QString text = doc.text();
    const int first = int(text.indexOf("Kältemittel R404A"));
    const int second = int(text.indexOf("Kältemittel R134a"));
    ASSERT_GT(first, 0);

    EXPECT_TRUE(frimo::report::setFormat(doc, "Kältemittel", 14, 1));
    EXPECT_EQ(doc.selectionStart(), first);
    EXPECT_EQ(doc.selectionLength(), 11);
    EXPECT_EQ(doc.selectedText(), "Kältemittel");
    for (int position : {first, first + 10}) {
        EXPECT_EQ(formatAt(position).fontWeight(), QFont::Bold) << position;
        EXPECT_EQ(formatAt(position).fontPointSize(), 14) << position;
    }
    // Neither the character behind it, nor the later occurrence, nor the one in small letters.
    for (int position : {first + 11, second, 0}) {
        EXPECT_EQ(formatAt(position).fontWeight(), QFont::Normal) << position;
        EXPECT_EQ(formatAt(position).fontPointSize(), 10) << position;
    }

    // Bold 0 takes the emphasis back; the text itself never changes.
    EXPECT_TRUE(frimo::report::setFormat(doc, "Kältemittel", 12, 0));
    EXPECT_EQ(formatAt(first).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(first).fontPointSize(), 12);
    EXPECT_EQ(doc.text(), text);
}

TEST_F(DocumentFormatTest, SetFormatFindsATextHeldByANoBreakSpace) {
    // The French label's colon is held by a no-break space; the article line is made small.
    doc.setSelectionStart(0);
    doc.setSelectionLength(0);
    doc.setSelectedText(QString::fromUtf8("N° d'article\u00A0: 4010331\n"));
    EXPECT_TRUE(frimo::report::setFormat(doc, QString::fromUtf8("N° d'article\u00A0: 4010331"), 8, 0));
    EXPECT_EQ(doc.selectionStart(), 0);
    EXPECT_EQ(doc.selectionLength(), 22);
    EXPECT_EQ(formatAt(21).fontPointSize(), 8);
}

TEST_F(DocumentFormatTest, SetFormatOfATextNotThereChangesNothing) {
    doc.setSelectionStart(3);
    for (const QString& part : {QStringLiteral("KÄLTEMITTEL"), QStringLiteral("R22"), QString()}) {
        EXPECT_FALSE(frimo::report::setFormat(doc, part, 14, 1)) << part.toStdString();
        EXPECT_EQ(doc.selectionStart(), 3);
        EXPECT_EQ(doc.selectionLength(), 0);
    }
    for (int position = 0; position < doc.text().size(); ++position)
        ASSERT_EQ(formatAt(position).fontWeight(), QFont::Normal) << position;
}

TEST_F(DocumentFormatTest, EuroVentMarkOrHiddenCell) {
    // Whether the document takes pictures at all: the mark is expected only where it does.
    ReportDocument scratch;
    const bool picturesWork = scratch.insertPicture(env.env().s_EuroVent, 0, 100, 100);
    if (picturesWork) {
        EXPECT_EQ(scratch.pictures().size(), 1u);
    }

    struct Case {
        const char* value;
        bool mark;
    };
    const Case cases[] = {{"JA", true}, {"ja", true},    {"Ja", true},   {"jA", true},
                          {"", false},  {"nein", false}, {"JA ", false}, {"NEIN", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ReportDocument sheet;
        ASSERT_TRUE(sheet.loadFile(Fixture));
        const int cellStart = sheet.tableCellStart(40, 1, 1).value();
        // The mark needs the picture: its answer is the picture's where there is one to put in.
        EXPECT_EQ(frimo::report::setEuroVent(sheet, env.env().s_EuroVent, c.value, 40, 1, 1),
                  c.mark ? picturesWork : true)
            << sheet.lastError().toStdString();
        EXPECT_EQ(cellWidth(sheet, 40, 1, 1), c.mark ? 500 : 0);
        EXPECT_EQ(cellWidth(sheet, 40, 1, 2), c.mark ? 9300 : 9800);
        EXPECT_EQ(cellText(sheet, 40, 1, 1), c.mark ? "Zertifikat" : "");
        EXPECT_EQ(cellText(sheet, 40, 1, 2), "Leistung geprüft");
        EXPECT_EQ(cellText(sheet, 40, 1, 3), "x");
        EXPECT_EQ(cellWidth(sheet, 40, 1, 3), 1000);
        if (c.mark && picturesWork) {
            const auto pictures = sheet.pictures();
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(pictures[0].position, cellStart - 1);
            EXPECT_EQ(pictures[0].file, env.env().s_EuroVent);
        } else {
            EXPECT_TRUE(sheet.pictures().empty());
        }
    }
}

TEST_F(DocumentFormatTest, EuroVentPictureIsInTheProgramFolder) {
    const QString file = env.env().s_EuroVent;
    EXPECT_TRUE(file.endsWith("/Bilder/Schema/EuroVent.bmp")) << file.toStdString();
    EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
}

TEST_F(DocumentFormatTest, EuroVentWithoutItsCellsChangesNothing) {
    const QString text = doc.text();
    struct Case {
        int table, row, column;
    };
    // No such table, no such row, and a last column without a next cell.
    for (const Case& c : {Case{99, 1, 1}, Case{40, 3, 1}, Case{40, 1, 3}}) {
        for (const char* value : {"JA", "nein"}) {
            EXPECT_FALSE(
                frimo::report::setEuroVent(doc, env.env().s_EuroVent, value, c.table, c.row, c.column))
                << c.table << " " << c.row;
            EXPECT_EQ(doc.text(), text);
            EXPECT_EQ(cellWidth(doc, 40, 1, 3), 1000);
            EXPECT_EQ(cellWidth(doc, 40, 1, 2), 6800);
        }
    }
}

TEST_F(DocumentFormatTest, FindFieldWalksOnInDocumentOrder) {
    struct Case {
        const char* name;
        int16_t from;
        bool found;
        int16_t id;
    };
    // Document order is 3, 8, 5, 9: the walk follows it, not the numbers.
    const Case cases[] = {
        {"Typ", 0, true, 3},  {"Typ", 3, true, 5},   {"Typ", 8, true, 5},
        {"Typ", 5, false, 0}, {"typ", 0, true, 9},   {"TYP", 0, false, 0},
        {"Wert", 0, true, 8}, {"Wert", 5, false, 0}, {"Typ", 42, false, 0}, // a field that is not there
    };
    for (const Case& c : cases) {
        int16_t id = c.from;
        EXPECT_EQ(frimo::report::findField(doc, c.name, id), c.found) << c.name << " from " << c.from;
        EXPECT_EQ(id, c.id) << c.name << " from " << c.from;
    }
}

TEST_F(DocumentFormatTest, NamedFieldAtTheStartOfACell) {
    ASSERT_TRUE(frimo::report::setTableCellFieldText(doc, 40, 2, 2, "Leistung", "12 kW"));
    EXPECT_EQ(cellText(doc, 40, 2, 2), "12 kWb");
    int16_t id = 0;
    ASSERT_TRUE(frimo::report::findField(doc, "Leistung", id));
    ASSERT_TRUE(doc.setCurrentField(id));
    EXPECT_EQ(doc.fieldText(), "12 kW");
    EXPECT_EQ(doc.fieldStart(), doc.tableCellStart(40, 2, 2).value());
    // The reports fill it by name like any field of the template.
    ASSERT_TRUE(doc.setFieldTextByName("Leistung", "15 kW"));
    EXPECT_EQ(cellText(doc, 40, 2, 2), "15 kWb");
    EXPECT_EQ(cellText(doc, 40, 2, 1), "a");
    EXPECT_EQ(cellText(doc, 40, 2, 3), "c");

    // No such cell: no field.
    const QString text = doc.text();
    EXPECT_FALSE(frimo::report::setTableCellFieldText(doc, 40, 2, 4, "Leer", "x"));
    id = 0;
    EXPECT_FALSE(frimo::report::findField(doc, "Leer", id));
    EXPECT_EQ(doc.text(), text);
}

// The article list's template is where the program looks for it and has the shape it writes into.
TEST_F(DocumentFormatTest, ArticleListTemplateInTheProgramFolder) {
    ReportDocument list;
    ASSERT_TRUE(list.loadFile(env.env().S_ARTIKELLISTE)) << list.lastError().toStdString();
    EXPECT_EQ(list.pageWidth(), 11906);
    EXPECT_EQ(list.marginLeft(), 1440);
    EXPECT_EQ(list.marginRight(), 567);
    EXPECT_EQ(list.orientation(), ReportDocument::Orientation::Portrait);

    for (int table : {11, 12, 13, 14})
        EXPECT_TRUE(list.tableExists(table)) << table;
    EXPECT_TRUE(list.tableCellText(11, 1, 3));
    EXPECT_TRUE(list.tableCellText(12, 4, 3));
    EXPECT_EQ(list.tableCellText(13, 58, 7), QString());
    EXPECT_FALSE(list.tableCellText(13, 59, 1));
    EXPECT_FALSE(list.tableCellText(13, 1, 8));

    // The positions table fills the usable width, 11906 - 1440 - 567 twips.
    double total = 0;
    for (int column = 1; column <= 7; ++column)
        total += cellWidth(list, 13, 1, column);
    EXPECT_EQ(total, 9899);

    // A bold head row.
    EXPECT_EQ(cellText(list, 13, 1, 1), "Position");
    QTextCursor cursor(list.document());
    cursor.setPosition(list.tableCellStart(13, 1, 1).value());
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(list.tableCellStart(13, 1, 6).value());
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

} // namespace
