// The report document as RTF and its pictures and cell lines: a filled document survives save and
// load (fields, table ids, cells, widths, lines, gaps, pictures, pages, German and Russian text);
// RTF in the shape word processors write is read; bad input is refused or read over without harm;
// and where LibreOffice is installed, it opens what we write.
#include "ReportDocument.h"
#include "RtfReader.h"
#include "RunBreaks.h"

#include "FifoGuard.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <vector>

// Readable failure messages for texts.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString Fixture = QStringLiteral(FRIMO_TEST_DATA_DIR "/datasheet.tx");
const QString Umlauts = QString::fromUtf8("Kühler Öl Größe");
const QString Cyrillic = QString::fromUtf8("Воздухоохладитель");

struct FieldDump {
    int id;
    QString name;
    QString text;
    bool changeable;
    bool deletable;
    bool operator==(const FieldDump&) const = default;
};

void PrintTo(const FieldDump& f, std::ostream* os) {
    *os << f.id << " " << f.name.toStdString() << "=\"" << f.text.toStdString() << "\""
        << (f.changeable ? " changeable" : "") << (f.deletable ? "" : " fixed");
}

std::vector<FieldDump> fields(ReportDocument& doc) {
    std::vector<FieldDump> dump;
    for (int id = doc.nextField(0), guard = 0; id != 0 && guard < 1000; id = doc.nextField(id), ++guard) {
        EXPECT_TRUE(doc.setCurrentField(id));
        dump.push_back({id, doc.fieldName(id).value_or(QString()), doc.fieldText(), doc.fieldChangeable(),
                        doc.fieldDeletable()});
    }
    return dump;
}

// Every cell of the tables 21 to 25 (and the test's 26): text, width, bottom line and gap.
QStringList cells(const ReportDocument& doc) {
    QStringList dump;
    for (int table = 21; table <= 26; ++table) {
        for (int row = 1; doc.tableCellText(table, row, 1); ++row) {
            for (int column = 1; auto text = doc.tableCellText(table, row, column); ++column) {
                dump << QStringLiteral("%1/%2/%3 \"%4\" w%5 b%6 g%7")
                            .arg(table)
                            .arg(row)
                            .arg(column)
                            .arg(*text)
                            .arg(doc.tableCellAttribute(table, row, column, ReportDocument::CellWidth)
                                     .value_or(-1))
                            .arg(doc.tableCellAttribute(table, row, column, ReportDocument::CellBottomBorder)
                                     .value_or(-1))
                            .arg(doc.tableCellAttribute(table, row, column, ReportDocument::CellGap)
                                     .value_or(-1));
            }
        }
    }
    return dump;
}

QString writePicture(const QTemporaryDir& dir, const QString& name, const char* format, int width,
                     int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, format)) << name.toStdString();
    return path;
}

/// A small picture as the bytes of a PNG file.
QByteArray pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return png;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    return path;
}

// The data sheet filled the way a report fills it: head fields, a table with widths, a line
// under cells and gaps, a picture at half size, German and Russian text, a page break, landscape.
class FilledDocument : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(doc.loadFile(Fixture)) << doc.lastError().toStdString();
        ASSERT_TRUE(doc.setFieldTextByName("Kunde", Umlauts));
        ASSERT_TRUE(doc.setFieldTextByName("AngebotsNr", Cyrillic));
        ASSERT_TRUE(doc.setFieldTextByName("Datum", "{14.12.2026} \\ 100 %"));
        ASSERT_TRUE(doc.setCurrentField(4));
        ASSERT_TRUE(doc.setFieldChangeable(false));
        ASSERT_TRUE(doc.setTableCellText(22, 2, 2, Cyrillic + "\r\n" + Umlauts));
        ASSERT_TRUE(doc.setTableCellAttribute(22, 1, 1, ReportDocument::CellWidth, 2500));
        ASSERT_TRUE(doc.setTableCellAttribute(21, 1, 1, ReportDocument::CellBottomBorder, 2));
        ASSERT_TRUE(doc.setTableCellAttribute(21, 1, 2, ReportDocument::CellBottomBorder, 2));
        ASSERT_TRUE(doc.setTableCellAttribute(21, 2, 1, ReportDocument::CellGap, 5));
        ASSERT_TRUE(doc.setTableCellAttribute(21, 2, 2, ReportDocument::CellGap, 20));

        doc.setSelectionStart(doc.text().size());
        doc.setSelectedText("\fLast page: ");
        ASSERT_TRUE(doc.insertPicture(writePicture(dir, "logo.png", "PNG", 40, 30), -1, 50, 50))
            << doc.lastError().toStdString();
        doc.setBold(true);
        doc.setFontSize(16);
        doc.setSelectedText(QStringLiteral(" ") + Cyrillic);
        ASSERT_TRUE(doc.insertTable(2, 2, 26));
        ASSERT_TRUE(doc.setTableCellText(26, 2, 2, Umlauts));
        doc.setOrientation(ReportDocument::Orientation::Landscape);
        doc.setMargins(1000, 900, 800, 700);
    }

    QTemporaryDir dir;
    ReportDocument doc;
};

TEST_F(FilledDocument, SurvivesSaveAndLoad) {
    const QString path = dir.filePath("filled.rtf");
    ASSERT_TRUE(doc.saveFile(path)) << doc.lastError().toStdString();

    ReportDocument back;
    back.setSelectedText("replaced by the load");
    ASSERT_TRUE(back.loadFile(path, ReportDocument::Format::Rtf)) << back.lastError().toStdString();

    EXPECT_EQ(fields(back), fields(doc));
    EXPECT_EQ(cells(back), cells(doc));
    EXPECT_EQ(back.text(), doc.text());
    EXPECT_EQ(back.pageCount(), doc.pageCount());
    EXPECT_EQ(back.pageCount(), 3);
    EXPECT_EQ(back.pageWidth(), 16838);
    EXPECT_EQ(back.pageHeight(), 11906);
    EXPECT_EQ(back.orientation(), ReportDocument::Orientation::Landscape);
    EXPECT_EQ(back.marginLeft(), 1000);
    EXPECT_EQ(back.marginTop(), 900);
    EXPECT_EQ(back.marginRight(), 800);
    EXPECT_EQ(back.marginBottom(), 700);

    const auto pictures = back.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].widthTwips, 300); // 40 pixels at 15 twips, half size
    EXPECT_EQ(pictures[0].heightTwips, 225);
    EXPECT_EQ(pictures[0].position, doc.pictures()[0].position);
    EXPECT_TRUE(pictures[0].file.isEmpty());

    // Saved again, the document gives the same RTF.
    EXPECT_EQ(back.toRtf().toStdString(), doc.toRtf().toStdString());

    // The fields work as fields again: filled by name, their text where their positions say.
    ASSERT_TRUE(back.setFieldTextByName("Kunde", "neu"));
    EXPECT_TRUE(back.text().contains("Customer: neu\n"));
    ASSERT_TRUE(back.setCurrentField(2));
    EXPECT_EQ(back.text().mid(back.fieldStart() - 1, back.fieldEnd() - back.fieldStart() + 1), Cyrillic);
    // Bold and size of the text written after the picture.
    QTextCursor cursor(back.document());
    cursor.setPosition(back.text().lastIndexOf(Cyrillic) + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 16);
}

TEST_F(FilledDocument, WritesUnicodeWithAnAnsiFallback) {
    const QByteArray rtf = doc.toRtf();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("K\\u252\\'fchler \\u214\\'d6l Gr\\u246\\'f6\\u223\\'dfe")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\u1042?\\u1086?\\u1079?")); // "Воз"
    EXPECT_TRUE(rtf.contains("\\{14.12.2026\\} \\\\ 100 %"));
    EXPECT_TRUE(rtf.contains("\\landscape"));
    EXPECT_TRUE(rtf.contains("\\page "));                           // before "Last page"
    EXPECT_TRUE(rtf.contains("\\pagebb\\qr {\\fs20 Second page}")); // right behind a table
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    EXPECT_TRUE(rtf.contains("\\picwgoal300\\pichgoal225"));
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart F1_11_Kunde}"));
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart T21}{\\*\\bkmkend T21}"));
    // Only 7-bit bytes, so no code page can spoil the file.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return (c & 0x80) == 0; }));
}

TEST(RtfDocument, FieldNamesAndEmptyFieldsSurvive) {
    ReportDocument doc;
    doc.setSelectedText("a");
    ASSERT_TRUE(doc.insertField(""));
    const int empty = doc.currentField();
    ASSERT_TRUE(doc.insertField("x"));
    const int next = doc.currentField();
    doc.setSelectedText("b");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Names are the report's: any character, the separator included.
    QFile file(dir.filePath("names.tx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString::fromUtf8("<report-template><p><field id='3' name='Größe_1 -x/Ж' changeable='1'/>|"
                                 "<field id='9' name='F1_10_Kunde'>y</field></p></report-template>")
                   .toUtf8());
    file.close();
    doc.setSelectionStart(doc.text().size());
    ASSERT_TRUE(doc.loadFile(file.fileName(), ReportDocument::Format::Template, true))
        << doc.lastError().toStdString();

    const QString path = dir.filePath("names.rtf");
    ASSERT_TRUE(doc.saveFile(path));
    ReportDocument back;
    ASSERT_TRUE(back.loadFile(path, ReportDocument::Format::Rtf)) << back.lastError().toStdString();
    const std::vector<FieldDump> expected{{empty, "", "", false, true},
                                          {next, "", "x", false, true},
                                          {3, QString::fromUtf8("Größe_1 -x/Ж"), "", true, true},
                                          {9, "F1_10_Kunde", "y", false, true}};
    EXPECT_EQ(fields(back), expected);
    EXPECT_EQ(back.text(), "axb|y");
}

// A small document in the shape LibreOffice and Word save: style sheet, page styles, fonts with
// character sets, bookmarks, a table with a line under one cell, a picture in \shppict with a
// \nonshppict copy, \uc and \'hh text in a Cyrillic font, a field result, a page break.
TEST(RtfDocument, ReadsWhatWordProcessorsWrite) {
    const QByteArray png = pngBytes(8, 4);
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff4\\adeflang1025\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f4\\fswiss\\fprq2\\fcharset0 "
        "Arial{\\*\\falt Helvetica};}{\\f5\\fswiss\\fcharset204 Arial Cyr;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n"
        "{\\stylesheet{\\s0\\snext0\\ql\\fs24 Normal;}{\\*\\cs15\\b Strong;}}\n"
        "{\\*\\generator LibreOffice/7.4$Linux_X86_64}{\\info{\\creatim\\yr2026\\mo12\\dy14}{\\title "
        "Datenblatt}}\n"
        "{\\*\\pgdsctbl{\\pgdsc0\\pgdscuse451\\lndscpsxn\\pgwsxn16838\\pghsxn11906\\marglsxn1134 "
        "Standard;}}\n"
        "\\formshade\\paperh11906\\paperw16838\\margl1134\\margr1134\\margt851\\margb851\\sectd\\sbknone"
        "\\sftnnar\\pgwsxn16838\\pghsxn11906\\marglsxn1134\\margrsxn1134\\margtsxn851\\margbsxn851\n"
        "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\qc\\widctlpar\\hyphpar0\\cf0\\kerning1\\dbch\\af5"
        "\\langfe2052\\dbch\\af6\\afs24\\alang1081\\loch\\f4\\hich\\af4\\fs24\\lang1031\\b\\fs28 Data "
        "sheet\\par\n"
        "\\pard\\plain \\s0\\ql\\fs24 Customer: {\\*\\bkmkstart F1_10_Kunde}{\\rtlch \\ltrch\\loch "
        "K\\u252\\'fchler}{\\*\\bkmkend F1_10_Kunde}\\line {\\uc2 \\u1042\\'c2?\\u1086\\'ee? }{\\f5 "
        "\\'c2\\'ee\\'e7}\\tab x\\~y {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\n"
        "\\par\\trowd\\trql\\trleft0\\ltrrow\\trpaddft3\\trpaddt0\\clbrdrb\\brdrs\\brdrw10\\brdrcf1"
        "\\cellx2000\\clpadfl3\\clpadl20\\clbrdrt\\brdrnone\\cellx5000\n"
        "\\pard\\plain \\intbl\\qr{\\*\\bkmkstart T21}{\\*\\bkmkend T21}Type\\cell\\pard\\plain "
        "\\intbl{\\*\\bkmkstart F7_01_Typ}LK 1{\\*\\bkmkend F7_01_Typ}\\par second\\cell\\row\n"
        "\\trowd\\trleft0\\cellx2000\\cellx5000\\cellx6000\\pard\\intbl a\\cell b\\cell c\\cell\\row\n"
        "\\pard\\plain {\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv Bild1}}}\\picscalex50"
        "\\picscaley100\\picw8\\pich4\\picwgoal120\\pichgoal60\\pngblip\n" +
        png.toHex() +
        "}}{\\nonshppict{\\pict\\wmetafile8\\picw8\\pich4 0102}}\\par\n"
        "\\pard\\plain {\\header \\pard header text\\par}\\page second page\\par\n"
        "{\\*\\themedata 504b}{\\*\\unknowndestination skipped?}\\pard\\plain last\\par}";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(writeFile(dir, "lo.rtf", rtf), ReportDocument::Format::Rtf))
        << doc.lastError().toStdString();

    const QString tab = QStringLiteral("\t");
    const QString text = doc.text();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Data sheet\nCustomer: Kühler\nВо Воз") + tab +
                                QString::fromUtf8("x y 1\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains("header text"));
    EXPECT_FALSE(text.contains("Normal"));
    EXPECT_FALSE(text.contains("skipped"));
    EXPECT_FALSE(text.contains("PAGE"));
    EXPECT_FALSE(text.contains("Bild1"));
    EXPECT_TRUE(text.endsWith("second page\nlast\n")) << text.toStdString();

    const std::vector<FieldDump> expected{{1, "Kunde", QString::fromUtf8("Kühler"), true, false},
                                          {7, "Typ", "LK 1", false, true}};
    EXPECT_EQ(fields(doc), expected);

    ASSERT_TRUE(doc.tableExists(21));
    EXPECT_EQ(doc.tableCellText(21, 1, 1), "Type");
    EXPECT_EQ(doc.tableCellText(21, 1, 2), "LK 1\nsecond");
    EXPECT_EQ(doc.tableCellText(21, 2, 3), "c");
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 1, ReportDocument::CellWidth), 2000);
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 2, ReportDocument::CellWidth), 3000);
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 3, ReportDocument::CellWidth), 1000);
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 1, ReportDocument::CellBottomBorder), 2);
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 2, ReportDocument::CellBottomBorder), 0);
    EXPECT_EQ(doc.tableCellAttribute(21, 1, 2, ReportDocument::CellGap), 20);

    const auto pictures = doc.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].widthTwips, 60); // the goal size scaled to 50 %
    EXPECT_EQ(pictures[0].heightTwips, 60);

    EXPECT_EQ(doc.pageWidth(), 16838);
    EXPECT_EQ(doc.pageHeight(), 11906);
    EXPECT_EQ(doc.marginTop(), 851);
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_TRUE(doc.document()->begin().blockFormat().alignment() & Qt::AlignHCenter);
}

// A document saved as RTF and opened again prints with the head and foot lines it was saved with;
// in the file they are a word processor's head and foot, with page and page-count fields.
TEST(RtfDocument, HeadAndFootLinesSurviveSaveAndLoad) {
    const struct {
        const char* name;
        ReportDocument::PageLines lines;
        bool headInFile, footInFile;
    } cases[] = {
        {"both",
         {QString::fromUtf8("Angebots-Nr: A-2041   QX 2-04A\tSeite(n): #PAGE# von #PAGES#"),
          QString::fromUtf8("Kälte {Frost} \\ Вертикаль"), 9},
         true,
         true},
        {"foot only", {QString(), QStringLiteral("Frost GmbH #PAGE#/#PAGES#"), 8}, false, true},
        {"head only", {QStringLiteral("QX 2-04A\tPage #PAGE# of #PAGES#"), QString(), 7.5}, true, false},
        {"none", {QString(), QString(), 8}, false, false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(Fixture)) << doc.lastError().toStdString();
        doc.setPageLines(c.lines);
        const QByteArray rtf = doc.toRtf();
        EXPECT_EQ(rtf.contains("{\\header"), c.headInFile);
        EXPECT_EQ(rtf.contains("{\\footer"), c.footInFile);
        EXPECT_EQ(rtf.contains("{\\field{\\*\\fldinst PAGE}"), c.headInFile || c.footInFile);
        EXPECT_EQ(rtf.contains("\\titlepg"), c.headInFile) << "the first page has a head of its own";
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".rtf"));
        ASSERT_TRUE(doc.saveFile(path)) << doc.lastError().toStdString();

        ReportDocument opened;
        ASSERT_TRUE(opened.loadFile(path, ReportDocument::Format::Rtf)) << opened.lastError().toStdString();
        EXPECT_EQ(opened.pageLines().head, c.lines.head);
        EXPECT_EQ(opened.pageLines().foot, c.lines.foot);
        EXPECT_EQ(opened.pageLines().fontSize,
                  c.lines.head.isEmpty() && c.lines.foot.isEmpty() ? 8 : c.lines.fontSize);
        EXPECT_FALSE(opened.text().contains(QStringLiteral("#PAGE"))) << "the lines stay out of the text";
    }
}

// A word processor's head and foot: fields with their switches and results, paragraphs and
// groups of their own; a first page's and a left page's lines are passed over.
TEST(RtfDocument, ReadsTheHeadAndFootAWordProcessorWrites) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\titlepg\n"
        "{\\headerf \\pard\\plain first page\\par}{\\headerl \\pard\\plain left page\\par}\n"
        "{\\header \\pard\\plain \\fs18 {\\rtlch Left part}\\tab Page {\\field{\\*\\fldinst {\\rtlch  PAGE }}"
        "{\\fldrslt {\\rtlch 3}}} of {\\field{\\*\\fldinst NUMPAGES \\\\* MERGEFORMAT}{\\fldrslt 9}}\\par}\n"
        "{\\footer \\pard\\plain \\fs16 K\\u228\\'e4lte {\\field{\\*\\fldinst DATE}{\\fldrslt "
        "18.12.2026}}\\par\\par}\n"
        "{\\footerf \\pard\\plain first foot\\par}\n"
        "\\pard\\plain body\\par}";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(writeFile(dir, "word.rtf", rtf), ReportDocument::Format::Rtf))
        << doc.lastError().toStdString();
    EXPECT_EQ(doc.pageLines().head, QStringLiteral("Left part\tPage #PAGE# of #PAGES#"));
    EXPECT_EQ(doc.pageLines().foot, QString::fromUtf8("Kälte 18.12.2026"));
    EXPECT_EQ(doc.pageLines().fontSize, 9);
    EXPECT_TRUE(doc.text().startsWith(QStringLiteral("body"))) << doc.text().toStdString();
    EXPECT_FALSE(doc.text().contains(QStringLiteral("first"))) << doc.text().toStdString();
}

// The shapes Word writes: a Cyrillic code page for \'hh, each row's definition again in a group
// before \row, a JPEG picture in a shape with a replacement copy, \binN data, a nested cell.
TEST(RtfDocument, ReadsWhatWordWrites) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPEG"));
    }
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}"
        "{\\*\\rsidtbl \\rsid123}{\\*\\latentstyles\\lsdstimax376{\\lsdlockedexcept Normal;}}\n"
        "\\pard\\plain\\ltrpar\\ql \\'c2\\'ee\\'e7\\'e4\\'f3\\'f5 {\\b\\fs22 bold}\\par\n"
        "\\trowd\\irow0\\irowband0\\ts11\\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw10 "
        "\\clbrdrb\\brdrs\\brdrw10 \\cellx1000\\clbrdrb\\brdrnone \\cellx2500\\pard\\plain\\intbl "
        "{\\*\\bkmkstart T5}{\\*\\bkmkend T5}x\\cell "
        "y\\nestcell{\\*\\nesttableprops\\trowd\\cellx9\\nestrow}z"
        "\\cell\\pard\\plain\\intbl{\\trowd\\irow0\\trgaph108\\trleft-108\\clbrdrb\\brdrs\\brdrw10 "
        "\\cellx1000\\clbrdrb\\brdrnone \\cellx2500\\row}\n"
        "\\pard\\plain {\\shp{\\*\\shpinst\\shpleft0\\shptop0{\\sp{\\sn shapeType}{\\sv 75}}"
        "{\\sp{\\sn pib}{\\sv {\\pict\\picscalex200\\picscaley100\\picw20\\pich10\\jpegblip\\bin" +
        QByteArray::number(jpeg.size()) + " " + jpeg +
        "}}}}{\\shprslt{\\*\\do\\dobxcolumn{\\pict\\wmetafile8 0102}}}}after\\par}";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(writeFile(dir, "word.rtf", rtf), ReportDocument::Format::Rtf))
        << doc.lastError().toStdString();
    EXPECT_TRUE(doc.text().startsWith(QString::fromUtf8("Воздух bold\n"))) << doc.text().toStdString();
    ASSERT_TRUE(doc.tableExists(5));
    EXPECT_EQ(doc.tableCellText(5, 1, 1), "x");
    EXPECT_EQ(doc.tableCellText(5, 1, 2), "y\tz");
    EXPECT_EQ(doc.tableCellAttribute(5, 1, 1, ReportDocument::CellWidth), 1108); // from the row's left edge
    EXPECT_EQ(doc.tableCellAttribute(5, 1, 2, ReportDocument::CellWidth), 1500);
    EXPECT_EQ(doc.tableCellAttribute(5, 1, 1, ReportDocument::CellBottomBorder), 2);
    EXPECT_EQ(doc.tableCellAttribute(5, 1, 2, ReportDocument::CellBottomBorder), 0);
    EXPECT_FALSE(doc.tableExists(6));
    const auto pictures = doc.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].widthTwips, 600); // 20 pixels at 15 twips, twice as wide
    EXPECT_EQ(pictures[0].heightTwips, 150);
    EXPECT_TRUE(doc.text().endsWith(QString(QChar::ObjectReplacementCharacter) + "after\n"));
}

TEST(RtfDocument, NotRtfIsRefusedAndChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(Fixture));
    const QString before = doc.text();
    struct Case {
        const char* name;
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {"template", Fixture, "not an RTF file"},
        {"text", writeFile(dir, "note.rtf", "just some text {\\rtf1 later}"), "not an RTF file"},
        {"empty", writeFile(dir, "empty.rtf", ""), "not an RTF file"},
        {"picture", writePicture(dir, "pic.rtf", "PNG", 4, 4), "not an RTF file"},
        {"missing", dir.filePath("missing.rtf"), "missing.rtf"},
        {"folder", dir.path(), "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(doc.loadFile(c.path, ReportDocument::Format::Rtf));
        EXPECT_TRUE(doc.lastError().contains(c.message)) << doc.lastError().toStdString();
        EXPECT_EQ(doc.text(), before);
        EXPECT_EQ(fields(doc).size(), 7u);
        EXPECT_TRUE(doc.tableExists(21));
    }
    // RTF goes in only as a whole document.
    const QString rtf = writeFile(dir, "ok.rtf", "{\\rtf1 ok}");
    EXPECT_FALSE(doc.loadFile(rtf, ReportDocument::Format::Rtf, true));
    EXPECT_EQ(doc.text(), before);
    EXPECT_FALSE(doc.saveFile(dir.filePath("no/such/folder/x.rtf")));
    EXPECT_TRUE(doc.lastError().contains("cannot be written"));
}

// RTF numbers \u as a signed 16-bit value: characters from U+8000 on are written negative and
// read back as the value plus 65536 (Hangul U+AC00 is \u-21504, the fullwidth yen U+FFE5 \u-27).
TEST(RtfDocument, CharactersAboveU7fffSurviveAsNegativeNumbers) {
    const QString text = QString::fromUtf16(u"\u7FFF \u8000 \uAC00 \uFFE5");
    ReportDocument doc;
    doc.setSelectedText(text);
    const QByteArray rtf = doc.toRtf();
    for (const char* written : {"\\u32767?", "\\u-32768?", "\\u-21504?", "\\u-27?"})
        EXPECT_TRUE(rtf.contains(written)) << written;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument back;
    ASSERT_TRUE(back.loadFile(writeFile(dir, "wide.rtf", rtf), ReportDocument::Format::Rtf))
        << back.lastError().toStdString();
    EXPECT_EQ(back.text(), text);
}

// Broken and hostile RTF is read as far as it makes sense, never crashes and never hangs.
TEST(RtfDocument, ToleratesBrokenInput) {
    struct Case {
        const char* name;
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        {"no closing brace", "{\\rtf1 open {\\b bold", "open bold"},
        {"text behind the end", "{\\rtf1 in}out", "in"},
        {"too many closing braces", "{\\rtf1 a}}}}b", "a"},
        {"deep groups", "{\\rtf1 x" + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "y}",
         "xy"},
        {"binary longer than the file", "{\\rtf1 a\\bin999999999 bc}", "a"},
        {"binary skipped", "{\\rtf1 a{\\*\\x\\bin3 }}}}b}", "ab"},
        {"huge parameters", "{\\rtf1 \\fs99999999999999999999 a\\u99999999999 b\\uc-5 c\\u65 d}", "acAd"},
        {"unicode skips a hex byte", "{\\rtf1\\uc1 \\u1046\\'c6x}", QString::fromUtf8("Жx")},
        {"unicode without fallback", "{\\rtf1\\uc0 \\u1046 x}", QString::fromUtf8("Жx")},
        {"a symbol is one skipped character", "{\\rtf1\\uc2 \\u1046\\~\\{x}", QString::fromUtf8("Жx")},
        {"skip ends with the group", "{\\rtf1 {\\uc3 \\u1046 a}bcd}", QString::fromUtf8("Жbcd")},
        {"long control word", "{\\rtf1 \\" + QByteArray(5000, 'a') + " t}", "t"},
        {"cell without row", "{\\rtf1 \\trowd\\cellx100\\intbl a\\cell b\\cell}", "\na\nb\n"},
        {"row without cells", "{\\rtf1 x\\row y}", "\nx\ny"},
        {"row definition without row", "{\\rtf1 \\trowd\\cellx-5\\cellx-10 \\intbl a\\cell\\row z}",
         "\na\nz\n"},
        {"picture of no known kind", "{\\rtf1 a{\\pict\\wmetafile8 0102}b}", "ab"},
        {"broken picture data", "{\\rtf1 a{\\pict\\pngblip 89504e47zz}b}", "ab"},
        {"page break in a table", "{\\rtf1 \\intbl a\\page\\cell\\row}", "\na\n"},
        {"lone backslash at the end", "{\\rtf1 a\\", "a"},
        {"bad hex byte", "{\\rtf1 a\\'zzb}", "azzb"},
        {"bookmark never closed", "{\\rtf1 a{\\*\\bkmkstart F1_10_x}b}", "ab"},
        {"a bookmark naming field 0, which no field has",
         "{\\rtf1 a{\\*\\bkmkstart F0_10_x}b{\\*\\bkmkend F0_10_x}c}", "abc"},
        {"cells wider than any page",
         "{\\rtf1 \\trowd\\trleft-2147483648\\cellx2147483647\\cellx2147483647\\intbl a\\cell b\\cell\\row}",
         "\na\nb\n"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(writeFile(dir, "broken.rtf", c.rtf), ReportDocument::Format::Rtf))
            << doc.lastError().toStdString();
        EXPECT_EQ(doc.text(), c.text);
        EXPECT_EQ(doc.nextField(0), 0);
        EXPECT_EQ(doc.fieldName(0), std::nullopt) << "0 starts the walk over the fields: no field has it";
        // What was read can be written and read again.
        ReportDocument again;
        ASSERT_TRUE(again.loadFile(writeFile(dir, "again.rtf", doc.toRtf()), ReportDocument::Format::Rtf));
        EXPECT_EQ(again.text(), doc.text());
    }
}

// Page sizes and margins a file gives are taken only where they leave a page to write on.
TEST(RtfDocument, PageSetUpOutOfRangeIsNotTaken) {
    struct Case {
        const char* name;
        QByteArray page;
        int width, height, left, top, right, bottom;
    };
    const Case cases[] = {
        {"taken", "\\paperw12000\\paperh15000\\margl1\\margr2\\margt3\\margb4", 12000, 15000, 1, 3, 2, 4},
        {"huge margins", "\\margl2147483647\\margr1134", 11906, 16838, 1134, 1134, 1134, 1134},
        {"margins fill the page", "\\paperw2000\\margl1000\\margr1000", 2000, 16838, 0, 0, 0, 0},
        {"negative and tiny sizes", "\\paperw-5\\paperh10\\margt-1", 11906, 16838, 1134, 1134, 1134, 1134},
        {"huge sizes", "\\paperw99999999999\\paperh2147483647", 11906, 16838, 1134, 1134, 1134, 1134},
        {"landscape turns the page", "\\landscape", 16838, 11906, 1134, 1134, 1134, 1134},
        {"the smallest and the largest side", "\\paperw720\\paperh63360\\margl1\\margr2\\margt3\\margb4", 720,
         63360, 1, 3, 2, 4},
        {"a twip beyond either", "\\paperw719\\paperh63361", 11906, 16838, 1134, 1134, 1134, 1134},
        {"the largest width and the smallest height",
         "\\paperw63360\\paperh720\\margl5\\margr6\\margt7\\margb8", 63360, 720, 5, 7, 6, 8},
        {"a twip beyond either the other way", "\\paperw63361\\paperh719", 11906, 16838, 1134, 1134, 1134,
         1134},
        {"margins leave a twip", "\\paperw2000\\paperh3000\\margl1000\\margr999\\margt1500\\margb1499", 2000,
         3000, 1000, 1500, 999, 1499},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        doc.setMargins(1134, 1134, 1134, 1134);
        ASSERT_TRUE(doc.loadFile(writeFile(dir, "page.rtf", "{\\rtf1" + c.page + " text}"),
                                 ReportDocument::Format::Rtf));
        EXPECT_EQ(doc.pageWidth(), c.width);
        EXPECT_EQ(doc.pageHeight(), c.height);
        EXPECT_EQ(doc.marginLeft(), c.left);
        EXPECT_EQ(doc.marginTop(), c.top);
        EXPECT_EQ(doc.marginRight(), c.right);
        EXPECT_EQ(doc.marginBottom(), c.bottom);
        EXPECT_EQ(doc.text(), "text");
    }
}

// Tables in a file are bounded: cells beyond the widest row's 63 go to the last cell, rows
// beyond 10000 cells in all are dropped.
TEST(RtfDocument, HugeTablesAreCut) {
    QByteArray rtf = "{\\rtf1 \\intbl ";
    for (int c = 1; c <= 70; ++c)
        rtf += QByteArray::number(c) + "\\cell ";
    rtf += "\\row ";
    for (int r = 0; r < 6000; ++r)
        rtf += "r\\cell\\row ";
    rtf += "\\pard end}";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(writeFile(dir, "huge.rtf", rtf), ReportDocument::Format::Rtf));
    EXPECT_EQ(doc.tableCellText(1, 1, 62), "62");
    EXPECT_EQ(doc.tableCellText(1, 1, 63), "63\n64\n65\n66\n67\n68\n69\n70");
    EXPECT_FALSE(doc.tableCellText(1, 1, 64));
    EXPECT_EQ(doc.tableCellText(1, 158, 1), "r");
    EXPECT_FALSE(doc.tableCellText(1, 159, 1)); // 159 rows of 63 cells would be more than 10000
    EXPECT_TRUE(doc.text().endsWith("\nend"));
}

// Each bound of what the reader takes from a file, on both sides: exactly the bound is read, one
// more is dropped, whatever else the file holds.
TEST(RtfDocument, ReaderBoundsHoldExactlyAtTheLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto open = [&](const QByteArray& rtf, ReportDocument& doc) {
        ASSERT_TRUE(doc.loadFile(writeFile(dir, "bound.rtf", rtf), ReportDocument::Format::Rtf))
            << doc.lastError().toStdString();
    };
    {
        SCOPED_TRACE("groups: the document's group and 199 more are read, the 200th is read over");
        const auto nested = [](int depth) {
            return "{\\rtf1 x" + QByteArray(depth, '{') + "in" + QByteArray(depth, '}') + "y}";
        };
        ReportDocument doc;
        open(nested(RtfReader::MaxDepth - 1), doc);
        EXPECT_EQ(doc.text(), "xiny");
        open(nested(RtfReader::MaxDepth), doc);
        EXPECT_EQ(doc.text(), "xy");
    }
    {
        SCOPED_TRACE("rows: a table of one column keeps 5000 rows");
        QByteArray rtf = "{\\rtf1 ";
        for (int r = 1; r <= RtfReader::MaxRows + 1; ++r)
            rtf += "\\trowd\\cellx100\\intbl r" + QByteArray::number(r) + "\\cell\\row\n";
        ReportDocument doc;
        open(rtf + "\\pard end}", doc);
        EXPECT_EQ(doc.tableCellText(1, RtfReader::MaxRows, 1), "r5000");
        EXPECT_FALSE(doc.tableCellText(1, RtfReader::MaxRows + 1, 1));
        EXPECT_TRUE(doc.text().endsWith("\nend"));
    }
    {
        SCOPED_TRACE("cells: 200 rows of 50 cells are exactly the most, the 201st row is dropped");
        QByteArray rtf = "{\\rtf1 ";
        for (int r = 1; r <= 201; ++r) {
            rtf += "\\trowd";
            for (int c = 1; c <= 50; ++c)
                rtf += "\\cellx" + QByteArray::number(c * 100);
            for (int c = 1; c <= 50; ++c)
                rtf += "\\intbl " + QByteArray::number(r) + "." + QByteArray::number(c) + "\\cell";
            rtf += "\\row\n";
        }
        ReportDocument doc;
        open(rtf + "\\pard end}", doc);
        EXPECT_EQ(doc.tableCellText(1, 200, 50), "200.50");
        EXPECT_FALSE(doc.tableCellText(1, 201, 1));
    }

    const auto png = [](int width, int height, qsizetype padTo = 0) {
        QByteArray bytes = pngBytes(width, height);
        if (padTo > bytes.size())
            bytes.append(padTo - bytes.size(), '\0'); // read over behind the picture's end
        return bytes;
    };
    const auto picture = [](const QByteArray& bytes) {
        return "{\\pict\\pngblip\\bin" + QByteArray::number(bytes.size()) + " " + bytes + "}";
    };
    struct Case {
        const char* name;
        QByteArray pictures;
        std::vector<int> heights; ///< of the pictures kept, in twips (15 a pixel)
    };
    const Case cases[] = {
        {"the widest picture", picture(png(RtfReader::MaxPictureSide, 1)), {15}},
        {"one pixel wider", picture(png(RtfReader::MaxPictureSide + 1, 1)), {}},
        {"the highest picture", picture(png(1, RtfReader::MaxPictureSide)), {120000}},
        {"one pixel higher", picture(png(1, RtfReader::MaxPictureSide + 1)), {}},
        // 8000 x 1999 and 1 x 8000 are 16000000 pixels together: the third picture is one too many.
        {"pixels of all pictures together",
         picture(png(8000, 1999)) + picture(png(1, 8000)) + picture(png(1, 2)),
         {29985, 120000}},
        {"the most bytes of a picture", picture(png(4, 3, RtfReader::MaxPictureBytes)), {45}},
        {"one byte more", picture(png(4, 3, RtfReader::MaxPictureBytes + 1)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        open("{\\rtf1 a" + c.pictures + "b}", doc);
        std::vector<int> heights;
        for (const auto& shown : doc.pictures())
            heights.push_back(shown.heightTwips);
        EXPECT_EQ(heights, c.heights);
        EXPECT_EQ(doc.text().remove(QChar::ObjectReplacementCharacter), "ab");
    }
}

// A file within the size limit may still hold more paragraphs, cells or characters than a
// document can lay out in seconds: such a file is refused with a message that names the limit,
// and one at the limit opens and is laid out within seconds.
TEST(RtfDocument, FilesBeyondTheWholeFileBoundsAreRefusedNamingTheLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray row = "\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row\n";
    const auto tables = [&](int count) {
        QByteArray rtf = "{\\rtf1 ";
        for (int t = 0; t < count; ++t)
            rtf += "\\pard x\\par " + row.repeated(5000); // the most rows a table may have
        return rtf + "}";
    };
    const QByteArray paragraph = "x\\par ";
    struct Case {
        const char* name;
        QByteArray rtf;
        const char* limit; ///< empty: the file opens
    };
    const Case cases[] = {
        {"paragraphs at the limit", "{\\rtf1 " + paragraph.repeated(RtfReader::MaxBlocks) + "}", ""},
        {"one paragraph more", "{\\rtf1 " + paragraph.repeated(RtfReader::MaxBlocks + 1) + "}",
         "more than 100000 paragraphs and table cells"},
        {"tables below the limit", tables(4), ""},
        {"tables beyond the limit", tables(6), "more than 100000 paragraphs and table cells"},
        {"text beyond the limit", "{\\rtf1 " + QByteArray("abcdefgh ").repeated(450'000) + "}",
         "more than 4000000 characters"},
        // 40000 paragraphs of 100 characters: exactly the most text a file may bring, then one more.
        {"text at the limit", "{\\rtf1 " + (QByteArray(100, 'c') + "\\par ").repeated(40'000) + "}", ""},
        {"one character more", "{\\rtf1 " + (QByteArray(100, 'c') + "\\par ").repeated(40'000) + "c}",
         "more than 4000000 characters"},
        // Runs of bold and plain text: one more than a paragraph may hold, and many paragraphs
        // below that limit that hold more than the whole file may.
        {"one run more in a paragraph",
         "{\\rtf1 " + QByteArray("{\\b x}y").repeated(RtfReader::MaxParagraphRuns / 2) + "{\\b z}}",
         "a paragraph of more than 10000 differently formatted pieces"},
        {"runs beyond the file's limit",
         "{\\rtf1 " + (QByteArray("{\\b x}y").repeated(4000) + "\\par ").repeated(26) + "}",
         "more than 200000 differently formatted pieces"},
        // Each property a run differs in counts alone: bold, size, both (short words between).
        {"one run more in a paragraph, bold only",
         "{\\rtf1 " + QByteArray("{\\b x} ").repeated(RtfReader::MaxParagraphRuns / 2) + "{\\b z}}",
         "a paragraph of more than 10000 differently formatted pieces"},
        {"one run more in a paragraph, size only",
         "{\\rtf1 " + QByteArray("{\\fs16 x} ").repeated(RtfReader::MaxParagraphRuns / 2) + "{\\fs16 z}}",
         "a paragraph of more than 10000 differently formatted pieces"},
        {"one run more in a paragraph, bold and size",
         "{\\rtf1 " + QByteArray("{\\b\\fs16 x} ").repeated(RtfReader::MaxParagraphRuns / 2) +
             "{\\b\\fs16 z}}",
         "a paragraph of more than 10000 differently formatted pieces"},
        {"runs beyond the file's limit, size only",
         "{\\rtf1 " + (QByteArray("{\\fs16 x} ").repeated(4000) + "\\par ").repeated(26) + "}",
         "more than 200000 differently formatted pieces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(Fixture));
        const QString before = doc.text();
        QElapsedTimer timer;
        timer.start();
        const bool opened = doc.loadFile(writeFile(dir, "big.rtf", c.rtf), ReportDocument::Format::Rtf);
        const int pages = doc.pageCount();
        const qint64 ms = timer.elapsed();
        if (*c.limit == 0) {
            EXPECT_TRUE(opened) << doc.lastError().toStdString();
            EXPECT_GT(pages, 100);
        } else {
            EXPECT_FALSE(opened);
            EXPECT_TRUE(doc.lastError().contains(QLatin1String(c.limit))) << doc.lastError().toStdString();
            EXPECT_EQ(doc.text(), before);
        }
        // A refusal comes at once; a file at the limit opens in seconds (a minute at the most on a
        // machine busy with other work), where the reader without a bound took minutes and
        // gigabytes for the largest files.
        EXPECT_LT(ms, *c.limit == 0 ? 60000 : 20000) << pages << " pages";
    }
}

// A small file may put thousands of runs of text or bookmarks into one paragraph: one at the
// limits (of a paragraph, of the whole file) opens in seconds, with every run.
TEST(RtfDocument, AParagraphOfManyRunsOpensInSeconds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        QByteArray rtf;
        int length; ///< characters of text the paragraph holds
    };
    QByteArray marks;
    for (int i = 0; i < 50'000; ++i) {
        const QByteArray name = "m" + QByteArray::number(i);
        marks += "{\\*\\bkmkstart " + name + "}x{\\*\\bkmkend " + name + "} "; // words of one letter
    }
    const Case cases[] = {
        {"bold and plain runs at the limit",
         "{\\rtf1 " + QByteArray("{\\b x}y").repeated(RtfReader::MaxParagraphRuns / 2) + "}",
         RtfReader::MaxParagraphRuns},
        {"bookmarks", "{\\rtf1 " + marks + "}", 100'000},
        {"size-only runs at the limit",
         "{\\rtf1 " + QByteArray("{\\fs16 x} ").repeated(RtfReader::MaxParagraphRuns / 2) + "}",
         RtfReader::MaxParagraphRuns},
        {"runs of the whole file at the limit",
         "{\\rtf1 " +
             (QByteArray("{\\b x}y").repeated(4000) + "\\par ").repeated(RtfReader::MaxRuns / 8000 - 1) +
             QByteArray("{\\b x}y").repeated(4000) + "}",
         RtfReader::MaxRuns + RtfReader::MaxRuns / 8000 - 1}, // and a line break per paragraph
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(doc.loadFile(writeFile(dir, "runs.rtf", c.rtf), ReportDocument::Format::Rtf))
            << doc.lastError().toStdString();
        // Every character read (the runs make one word, which gets breaks that are no text).
        EXPECT_EQ(doc.rangeText(0, INT_MAX).size(), c.length);
        // These took 4 s and minutes (200 000 bookmarks); a minute at most on a busy machine.
        EXPECT_LT(timer.elapsed(), 60000);
    }
}

// Shapes the other limits do not count open in time that grows with the file's size, not its
// square: many small tables without a table id (as other word processors save them), and long
// words. A word once opened only up to 10000 characters (the layout of a longer one took minutes);
// now a word of any length gets breaks of its own and opens, so the cases beyond that length,
// refused before, must open within the same bound.
TEST(RtfDocument, ManyTablesAndLongWordsOpenInTimeLinearInTheFileSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray row = "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row\n";
    const QByteArray word(10'000, 'w');
    struct Case {
        const char* name;
        QByteArray rtf;
    };
    const Case cases[] = {
        {"1000 tables of 20 rows", "{\\rtf1 " + ("\\pard x\\par " + row.repeated(20)).repeated(1000) + "}"},
        {"words of 10000 letters", "{\\rtf1 " + (word + " ").repeated(100) + "\\par " + word + "}"},
        {"a word of runs", "{\\rtf1 {\\b " + word.left(5000) + "}{\\fs16 " + word.left(5000) + "}}"},
        {"a word of 10001 letters", "{\\rtf1 " + word + "w}"},
        {"a word of runs of 10001 letters",
         "{\\rtf1 {\\b " + word.left(5000) + "}{\\fs16 " + word.left(5001) + "}}"},
        {"one word of four million characters", "{\\rtf1 " + QByteArray(3'999'990, 'w') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportDocument doc;
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(doc.loadFile(writeFile(dir, "shape.rtf", c.rtf), ReportDocument::Format::Rtf))
            << doc.lastError().toStdString();
        const int pages = doc.pageCount();
        const qint64 ms = timer.elapsed();
        EXPECT_GT(pages, 0);
        // A generous bound for each megabyte: the tables took more than five minutes, the long
        // word did not open in five; now seconds, a busy machine takes a few times longer.
        EXPECT_LT(ms, 60000 + 60000 * c.rtf.size() / 1'000'000)
            << c.rtf.size() << " bytes, " << pages << " pages";
    }
}

namespace {

/// `text` as RTF writes it: ASCII as it is, every other character as \uN?.
QByteArray rtfText(const QString& text) {
    QByteArray rtf;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x80 && c != u'\\' && c != u'{' && c != u'}')
            rtf += char(c.unicode());
        else
            rtf += "\\u" + QByteArray::number(int(static_cast<int16_t>(c.unicode()))) + '?';
    }
    return rtf;
}

/// Where the reader put breaks into each paragraph's text, and that text without them.
struct ReadBreaks {
    QStringList texts;
    std::vector<std::vector<qsizetype>> places;
};

ReadBreaks readBreaks(const QByteArray& rtf) {
    ReadBreaks read;
    const auto result = RtfReader::read(rtf);
    EXPECT_TRUE(result.content) << result.error.toStdString();
    if (!result.content) return read;
    const auto paragraph = [&](const RtfReader::Paragraph& p) {
        QString text;
        std::vector<qsizetype> places;
        for (const auto& item : p.items) {
            if (item.kind == RtfReader::Item::Kind::Text) text += item.text;
            if (item.kind == RtfReader::Item::Kind::Picture) text += QChar::ObjectReplacementCharacter;
            if (item.kind == RtfReader::Item::Kind::Break) places.push_back(text.size());
        }
        read.texts << text;
        read.places.push_back(places);
    };
    for (const auto& block : result.content->blocks) {
        if (const auto* p = std::get_if<RtfReader::Paragraph>(&block)) {
            paragraph(*p);
            continue;
        }
        for (const auto& row : std::get<RtfReader::Table>(block).rows)
            for (const auto& cell : row)
                for (const auto& p : cell.paragraphs)
                    paragraph(p);
    }
    return read;
}

QString repeated(const QString& unit, qsizetype length) {
    return unit.repeated(length / unit.size() + 1).left(length);
}

} // namespace

// The reader gives a run of text a break where the layout would find none for 1000 characters,
// whatever the layout takes for a break opportunity: blanks, hyphens and Chinese characters are,
// no-break spaces of every kind are not, Korean syllables break only at blanks, a picture is one,
// and picture data (hex or \\bin) is no text. A break never cuts a character, not even one of
// two UTF-16 units or one with an accent.
TEST(RtfDocument, LongRunsGetBreaksWhereTheLayoutHasNone) {
    const int n = RunBreaks::LongestRun;
    const QString letters = repeated(QStringLiteral("abcdefghij"), n);
    const QByteArray png = pngBytes(3, 2);
    const QByteArray hexPicture = "{\\pict\\pngblip\\picw3\\pich2 " + png.toHex() + "}";
    const QByteArray binPicture = "{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png + "}";
    const QString hangul = repeated(QString::fromUtf16(u"\uD55C\uAD6D\uC5B4"), n + 1);
    const QString deseret = QString::fromUtf16(u"\U00010400");
    struct Case {
        const char* name;
        QByteArray body;                            ///< the paragraphs of the document
        QStringList texts;                          ///< each paragraph's text as read
        std::vector<std::vector<qsizetype>> places; ///< where each got its breaks
    };
    const Case cases[] = {
        {"a word of 1000 letters", rtfText(letters), {letters}, {{}}},
        {"one letter more", rtfText(letters + "x"), {letters + "x"}, {{n}}},
        {"two paragraphs of 1000 letters",
         rtfText(letters) + "\\par " + rtfText(letters),
         {letters, letters},
         {{}, {}}},
        {"words joined by no-break spaces",
         QByteArray("abcdefghi\\~").repeated(250) + "abcdefghi",
         {repeated(QString::fromUtf16(u"abcdefghi\u00A0"), 2509)},
         {{n, 2 * n}}},
        {"narrow no-break and figure spaces",
         rtfText(repeated(QString::fromUtf16(u"abcd\u202Fefgh\u2007"), 2500)),
         {repeated(QString::fromUtf16(u"abcd\u202Fefgh\u2007"), 2500)},
         {{n, 2 * n}}},
        {"words joined by blanks",
         rtfText(repeated("abcdefghi ", 5000)),
         {repeated("abcdefghi ", 5000)},
         {{}}},
        {"hyphenated runs", rtfText(repeated("abcdefghi-", 5000)), {repeated("abcdefghi-", 5000)}, {{}}},
        {"Chinese without blanks",
         rtfText(repeated(QString::fromUtf16(u"\u4E2D\u6587\u5B57"), 5000)),
         {repeated(QString::fromUtf16(u"\u4E2D\u6587\u5B57"), 5000)},
         {{}}},
        {"Korean without blanks", rtfText(hangul), {hangul}, {{n}}},
        {"Korean words with blanks",
         rtfText(repeated(QString::fromUtf16(u"\uD55C\uAD6D\uC5B4 "), 5000)),
         {repeated(QString::fromUtf16(u"\uD55C\uAD6D\uC5B4 "), 5000)},
         {{}}},
        {"underscores", QByteArray(2500, '_'), {QString(2500, u'_')}, {{n, 2 * n}}},
        {"a picture as hex between two runs of 900 letters",
         rtfText(letters.left(900)) + hexPicture + rtfText(letters.left(900)),
         {letters.left(900) + QChar::ObjectReplacementCharacter + letters.left(900)},
         {{}}},
        {"a picture as \\bin between two runs of 900 letters",
         rtfText(letters.left(900)) + binPicture + rtfText(letters.left(900)),
         {letters.left(900) + QChar::ObjectReplacementCharacter + letters.left(900)},
         {{}}},
        {"\\bin data in the text",
         rtfText(letters.left(900)) + "{\\bin2000 " + QByteArray(2000, 'b') + "}" +
             rtfText(letters.left(900)),
         {letters.left(900) + letters.left(900)},
         {{n}}},
        {"a run over two formats",
         "{\\b " + rtfText(letters.left(600)) + "}{\\fs16 " + rtfText(letters.left(600)) + "}",
         {letters.left(600) + letters.left(600)},
         {{n}}},
        {"a run in a table cell",
         "\\trowd\\cellx5000\\intbl " + rtfText(letters + "x") + "\\cell\\row\\pard end",
         {letters + "x", "end"},
         {{n}, {}}},
        {"an accented letter across the cut",
         rtfText(letters.left(n - 1) + QString::fromUtf16(u"e\u0301") + letters),
         {letters.left(n - 1) + QString::fromUtf16(u"e\u0301") + letters},
         {{n - 1, 2 * n - 1}}},
        {"a letter of two UTF-16 units across the cut",
         rtfText(letters.left(n - 1) + deseret + letters),
         {letters.left(n - 1) + deseret + letters},
         {{n - 1, 2 * n - 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadBreaks read = readBreaks("{\\rtf1\\ansi " + c.body + "}");
        EXPECT_EQ(read.texts, c.texts);
        EXPECT_EQ(read.places, c.places);
    }
    // The break takes the format of the text it follows.
    const auto result = RtfReader::read("{\\rtf1 {\\b " + rtfText(letters.left(600)) + "}{\\fs16 " +
                                        rtfText(letters.left(600)) + "}}");
    ASSERT_TRUE(result.content);
    const auto& items = std::get<RtfReader::Paragraph>(result.content->blocks.front()).items;
    const auto added = std::find_if(items.begin(), items.end(), [](const auto& item) {
        return item.kind == RtfReader::Item::Kind::Break;
    });
    ASSERT_NE(added, items.end());
    EXPECT_FALSE(added->bold);
    EXPECT_EQ(added->size, 8);
}

// Every shape of text opens and is laid out in time that grows about linearly with its length:
// four times the text takes about four times as long, never the square of it (words joined by
// no-break spaces took 1 s for 100 000 characters, 13 s for 400 000 and 80 s for a million). And
// what lays out fast opens, where a limit on word length refused it: a Chinese paragraph,
// underscores, dashes and slashes, hyphenated runs, a long link text.
TEST(RtfDocument, EveryShapeOfTextOpensInTimeLinearInItsLength) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Shape {
        const char* name;
        QString unit; ///< repeated to the length wanted
        QByteArray head = {}, tail = {};
    };
    const Shape shapes[] = {
        {"words joined by no-break spaces", QString::fromUtf16(u"abcdefghi\u00A0")},
        {"words joined by narrow no-break spaces", QString::fromUtf16(u"abcdefghi\u202F")},
        {"words joined by figure spaces", QString::fromUtf16(u"abcdefghi\u2007")},
        {"one long word", QStringLiteral("w")},
        {"a Chinese paragraph", QString::fromUtf16(u"\u4E2D\u6587\u6BB5\u843D\u6CA1\u6709\u7A7A\u683C")},
        {"Korean without blanks", QString::fromUtf16(u"\uD55C\uAD6D\uC5B4")},
        {"underscores", QStringLiteral("_")},
        {"dashes and slashes", QStringLiteral("-/")},
        {"hyphenated runs", QStringLiteral("abcdefghi-")},
        {"a long link text", QStringLiteral("key=value&"),
         "{\\field{\\*\\fldinst HYPERLINK \"https://example.invalid/\"}{\\fldrslt ", "}}"},
    };
    // The processor time of this thread, which other work of a busy machine does not lengthen.
    const auto cpuMicroseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
    };
    const auto open = [&](const QByteArray& rtf, const QString& text) -> qint64 {
        const QString path = writeFile(dir, "shape.rtf", rtf);
        ReportDocument doc;
        const qint64 start = cpuMicroseconds();
        const bool opened = doc.loadFile(path, ReportDocument::Format::Rtf);
        const int pages = doc.pageCount();
        const qint64 spent = cpuMicroseconds() - start;
        EXPECT_TRUE(opened) << doc.lastError().toStdString();
        EXPECT_GT(pages, 10);
        EXPECT_TRUE(doc.rangeText(0, INT_MAX) == text + "\n") << "the text is read as the file holds it";
        return spent;
    };
    constexpr int Small = 100'000, Large = 4 * Small;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const auto file = [&](const QString& text) {
            return "{\\rtf1\\ansi\\pard " + shape.head + rtfText(text) + shape.tail + "\\par}";
        };
        const QString small = repeated(shape.unit, Small), large = repeated(shape.unit, Large);
        // The shorter time is the least of two (fonts are loaded by the first); a longer time
        // beyond the bound is taken again once, so that a stall of the machine does not decide.
        const qint64 smallTime =
            std::max<qint64>(std::min(open(file(small), small), open(file(small), small)), 20'000);
        qint64 largeTime = open(file(large), large);
        if (largeTime >= 8 * smallTime) largeTime = std::min(largeTime, open(file(large), large));
        EXPECT_LT(largeTime, 8 * smallTime) << smallTime / 1000 << " ms for " << Small << " characters, "
                                            << largeTime / 1000 << " ms for " << Large;
    }
}

// Breaks the reader or the document adds to long runs are no text: field, cell and selected texts
// leave them out, a written file holds none, and a document written and opened again is the same
// document and gives the same file, however often it goes round. A zero-width space the text
// itself holds stays where it is.
TEST(RtfDocument, AddedBreaksStayOutOfTextsAndFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString word(2500, u'w');                                                // gets 2 breaks
    const QString joined = repeated(QString::fromUtf16(u"abcdefghi\u00A0"), 1500); // gets 1
    const QString own = QString::fromUtf16(u"a\u200Bb");
    const QByteArray rtf = "{\\rtf1\\ansi {\\*\\bkmkstart F1_11_Word}" + rtfText(word) +
                           "{\\*\\bkmkend F1_11_Word}\\par {\\*\\bkmkstart F2_11_Own}" + rtfText(own) +
                           "{\\*\\bkmkend F2_11_Own}\\par \\trowd\\cellx5000\\intbl {\\*\\bkmkstart T7}"
                           "{\\*\\bkmkend T7}" +
                           rtfText(joined) + "\\cell\\row\\pard end}";
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(writeFile(dir, "runs.rtf", rtf), ReportDocument::Format::Rtf))
        << doc.lastError().toStdString();
    // The program writes a long run too, in a paragraph of its own.
    doc.setSelectionStart(int(doc.text().size()));
    doc.setSelectedText("\r\n");
    ASSERT_TRUE(doc.insertField(QString(3000, u'p'))); // gets 2 breaks
    const int written = doc.currentField();

    const std::vector<FieldDump> expected{{1, "Word", word, true, true},
                                          {2, "Own", own, true, true},
                                          {written, "", QString(3000, u'p'), false, true}};
    EXPECT_EQ(fields(doc), expected);
    EXPECT_EQ(doc.tableCellText(7, 1, 1), joined);
    EXPECT_EQ(doc.text().count(QChar(0x200B)), 2 + 1 + 2 + 1) << "the breaks are in the document";
    ASSERT_TRUE(doc.setCurrentField(1));
    doc.setSelectionStart(doc.fieldStart() - 1);
    doc.setSelectionLength(doc.fieldEnd() - doc.fieldStart() + 1);
    EXPECT_EQ(doc.selectedText(), word);

    const QByteArray first = doc.toRtf();
    EXPECT_EQ(first.count("\\u8203?"), 1) << "only the text's own zero-width space is written";
    ReportDocument back;
    ASSERT_TRUE(back.loadFile(writeFile(dir, "back.rtf", first), ReportDocument::Format::Rtf))
        << back.lastError().toStdString();
    EXPECT_EQ(fields(back), expected);
    EXPECT_EQ(back.tableCellText(7, 1, 1), joined);
    EXPECT_EQ(back.text(), doc.text()) << "the breaks are where they were";
    const QByteArray second = back.toRtf();
    EXPECT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first);
    ReportDocument third;
    ASSERT_TRUE(third.loadFile(writeFile(dir, "third.rtf", second), ReportDocument::Format::Rtf));
    EXPECT_TRUE(third.toRtf() == first);
}

TEST(ReportPictures, InsertedScaledAtTheirPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReportDocument doc;
    doc.setSelectedText("ab");
    struct Case {
        const char* format;
        int position, scaleX, scaleY;
        int width, height;
    };
    const Case cases[] = {
        {"PNG", -1, 100, 100, 600, 300}, // at the caret, behind "ab"
        {"JPEG", 1, 90, 90, 540, 270},   // between a and b
        {"BMP", 0, 50, 200, 300, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const QString file =
            writePicture(dir, QStringLiteral("p.%1").arg(c.format).toLower(), c.format, 40, 20);
        ASSERT_TRUE(doc.insertPicture(file, c.position, c.scaleX, c.scaleY)) << doc.lastError().toStdString();
    }
    const auto pictures = doc.pictures();
    ASSERT_EQ(pictures.size(), 3u);
    // In text order: BMP at 0, JPEG between a and b, PNG at the end.
    EXPECT_EQ(pictures[0].position, 0);
    EXPECT_TRUE(pictures[0].file.endsWith("p.bmp"));
    EXPECT_EQ(pictures[0].widthTwips, 300);
    EXPECT_EQ(pictures[0].heightTwips, 600);
    EXPECT_EQ(pictures[1].position, 2);
    EXPECT_TRUE(pictures[1].file.endsWith("p.jpeg"));
    EXPECT_EQ(pictures[1].widthTwips, 540);
    EXPECT_EQ(pictures[2].position, 4);
    EXPECT_EQ(pictures[2].heightTwips, 300);
    // The caret follows a picture put in at the caret.
    EXPECT_EQ(doc.selectionStart(), 5);
    doc.setSelectedText("c");
    EXPECT_EQ(doc.text().remove(QChar::ObjectReplacementCharacter), "abc");

    // With a selection the picture goes in where it starts, and the selected text stays.
    doc.setSelectionStart(3);
    doc.setSelectionLength(2);
    ASSERT_TRUE(doc.insertPicture(dir.filePath("p.png"), -1, 100, 100));
    EXPECT_EQ(doc.pictures().at(2).position, 3);
    EXPECT_EQ(doc.text().remove(QChar::ObjectReplacementCharacter), "abc");
}

// Pictures that cannot be put in are refused with the reason. Only a regular file is read: a
// pipe's open() waited for a writer for ever (a logo path of a project file could name one), a
// device is no picture.
TEST(ReportPictures, BadPicturesChangeNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = writePicture(dir, "ok.png", "PNG", 4, 4);
    const QString pipe = dir.filePath("pipe.png");
    ASSERT_TRUE(makeFifo(pipe));
    FifoGuard guard(pipe);
    struct Case {
        const char* name;
        QString file;
        int position, scale;
        const char* message;
    };
    const Case cases[] = {
        {"missing", dir.filePath("gone.png"), -1, 100, "cannot be read"},
        {"text", writeFile(dir, "text.png", "not a picture"), -1, 100, "not a PNG, JPEG or BMP"},
        {"icon", writePicture(dir, "icon.ico", "ICO", 4, 4), -1, 100, "not a PNG, JPEG or BMP"},
        {"truncated", writeFile(dir, "cut.png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")), -1,
         100, ""},
        {"folder", dir.path(), -1, 100, "no regular file"},
        {"a pipe", pipe, -1, 100, "no regular file"},
        {"a device", QStringLiteral("/dev/zero"), -1, 100, "no regular file"},
        {"zero scale", png, -1, 0, "scale"},
        {"scale beyond a hundredfold", png, -1, 10001, "1 to 10000 per cent"},
        {"a pixel wider than the widest picture", writePicture(dir, "wide.png", "PNG", 8001, 1), -1, 100,
         "too large"},
        {"a pixel higher than the highest picture", writePicture(dir, "high.png", "PNG", 1, 8001), -1, 100,
         "too large"},
        {"position beyond the end", png, 4, 100, "position 4"},
        {"negative position", png, -2, 100, "position -2"},
    };
    ReportDocument doc;
    doc.setSelectedText("abc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(doc.insertPicture(c.file, c.position, c.scale, c.scale));
        EXPECT_TRUE(doc.lastError().contains(c.message)) << doc.lastError().toStdString();
        EXPECT_EQ(doc.text(), "abc");
        EXPECT_TRUE(doc.pictures().empty());
    }
    EXPECT_FALSE(guard.released()) << "the pipe was opened and blocked";
    EXPECT_TRUE(doc.insertPicture(png, 3, 100, 100)); // the end is a place
    // The scale's limits themselves are taken, in each direction: 4 pixels are 60 twips.
    ASSERT_TRUE(doc.insertPicture(png, 0, 1, 10000)) << doc.lastError().toStdString();
    ASSERT_TRUE(doc.insertPicture(png, 0, 10000, 1)) << doc.lastError().toStdString();
    const auto pictures = doc.pictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].widthTwips, 6000);
    // And the widest and highest picture.
    EXPECT_TRUE(doc.insertPicture(writePicture(dir, "widest.png", "PNG", 8000, 1), 0, 100, 100))
        << doc.lastError().toStdString();
    EXPECT_TRUE(doc.insertPicture(writePicture(dir, "highest.png", "PNG", 1, 8000), 0, 100, 100))
        << doc.lastError().toStdString();
    EXPECT_EQ(doc.pictures().size(), 5u);
    EXPECT_EQ(pictures[0].heightTwips, 1); // 0.6 twips: the least a picture may be
    EXPECT_EQ(pictures[1].widthTwips, 1);
    EXPECT_EQ(pictures[1].heightTwips, 6000);
}

TEST(ReportTableCells, BottomLineAndGap) {
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(Fixture));
    auto attribute = [&](int table, int row, int column, int code) {
        return doc.tableCellAttribute(table, row, column, code).value_or(-1);
    };
    // Defaults: no line in a table without border, a line in one with; the table's gap.
    EXPECT_EQ(attribute(21, 1, 1, ReportDocument::CellBottomBorder), 0);
    EXPECT_EQ(attribute(22, 1, 1, ReportDocument::CellBottomBorder), 2);
    EXPECT_EQ(attribute(21, 1, 1, ReportDocument::CellGap), 30);

    ASSERT_TRUE(doc.setTableCellAttribute(21, 2, 2, ReportDocument::CellBottomBorder, 2));
    ASSERT_TRUE(doc.setTableCellAttribute(21, 2, 3, ReportDocument::CellGap, 5));
    ASSERT_TRUE(doc.setTableCellAttribute(22, 3, 1, ReportDocument::CellBottomBorder, 0));
    EXPECT_EQ(attribute(21, 2, 2, ReportDocument::CellBottomBorder), 2);
    EXPECT_EQ(attribute(21, 2, 1, ReportDocument::CellBottomBorder), 0); // only that cell
    EXPECT_EQ(attribute(21, 2, 3, ReportDocument::CellGap), 5);
    EXPECT_EQ(attribute(21, 2, 2, ReportDocument::CellGap), 30);
    EXPECT_EQ(attribute(22, 3, 1, ReportDocument::CellBottomBorder), 0);
    EXPECT_EQ(attribute(22, 3, 2, ReportDocument::CellBottomBorder), 2);
    // The width is still the column's.
    EXPECT_EQ(attribute(21, 2, 3, ReportDocument::CellWidth), 4000);
    ASSERT_TRUE(doc.setTableCellAttribute(21, 2, 2, ReportDocument::CellBottomBorder, 0));
    EXPECT_EQ(attribute(21, 2, 2, ReportDocument::CellBottomBorder), 0);

    // The widest gap is an inch, a twip more is refused.
    ASSERT_TRUE(doc.setTableCellAttribute(21, 2, 1, ReportDocument::CellGap, 1440));
    EXPECT_EQ(attribute(21, 2, 1, ReportDocument::CellGap), 1440);
    for (double bad : {-1.0, 1441.0, 5000.0, std::nan("")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(doc.setTableCellAttribute(21, 2, 3, ReportDocument::CellGap, bad));
        EXPECT_EQ(attribute(21, 2, 3, ReportDocument::CellGap), 5);
    }
    EXPECT_FALSE(doc.setTableCellAttribute(21, 2, 2, ReportDocument::CellBottomBorder, -2));
    EXPECT_FALSE(doc.tableCellAttribute(21, 2, 2, 77));
}

TEST(ReportTableCells, TableInsertableOutsideTables) {
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(Fixture));
    EXPECT_TRUE(doc.tableInsertable());
    doc.setSelectionStart(doc.tableCellStart(22, 2, 1).value() - 1);
    EXPECT_FALSE(doc.tableInsertable());
    doc.setSelectionStart(doc.text().indexOf("Between"));
    EXPECT_TRUE(doc.tableInsertable());
}

// LibreOffice opens what we write: to PDF with the German and Russian words in it, and saved by
// it as RTF again, our reader finds the fields and table ids.
TEST_F(FilledDocument, OpensInLibreOffice) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not on PATH";
    const QString path = dir.filePath("filled.rtf");
    ASSERT_TRUE(doc.saveFile(path));
    const QString profile = QUrl::fromLocalFile(dir.filePath("profile")).toString();
    auto convert = [&](const QString& to, const QString& outDir) {
        QProcess process;
        process.start(soffice, {"-env:UserInstallation=" + profile, "--headless", "--convert-to", to,
                                "--outdir", outDir, path});
        if (!process.waitForFinished(180000)) {
            process.kill();
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    ASSERT_TRUE(convert("pdf", dir.path()));
    ASSERT_TRUE(QFile::exists(dir.filePath("filled.pdf")));

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
        QProcess process;
        process.start(pdftotext, {"-enc", "UTF-8", dir.filePath("filled.pdf"), "-"});
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(text.contains(Umlauts)) << text.toStdString();
        EXPECT_TRUE(text.contains(Cyrillic)) << text.toStdString();
    }

    const QString again = dir.filePath("again");
    ASSERT_TRUE(QDir().mkpath(again));
    ASSERT_TRUE(convert("rtf", again));
    ReportDocument back;
    ASSERT_TRUE(back.loadFile(again + "/filled.rtf", ReportDocument::Format::Rtf))
        << back.lastError().toStdString();
    EXPECT_EQ(fields(back), fields(doc));
    for (int id = 21; id <= 26; ++id)
        EXPECT_TRUE(back.tableExists(id)) << id;
    EXPECT_EQ(back.tableCellText(22, 2, 2), doc.tableCellText(22, 2, 2));
    // LibreOffice keeps lengths in its own unit: a twip or two may go.
    EXPECT_NEAR(back.tableCellAttribute(22, 1, 1, ReportDocument::CellWidth).value_or(0), 2500, 2);
    EXPECT_EQ(back.tableCellAttribute(21, 1, 1, ReportDocument::CellBottomBorder), 2);
    EXPECT_EQ(back.pictures().size(), 1u);
    EXPECT_EQ(back.orientation(), ReportDocument::Orientation::Landscape);
    EXPECT_EQ(back.pageCount(), doc.pageCount());
}

} // namespace
