// The template check: a bad template of each kind is reported with its file and id, a sound one
// and a template the program does not know by name pass, and the tool's exit status says so.
#include "TemplateCheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString head() {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report-template version=\"1\">\n");
}

// An article list as the reports need it, with `table13` in place of the positions table.
QString articleList(const QString& table13) {
    return head() +
           "<table id=\"11\" rows=\"1\" columns=\"3\"/>\n"
           "<table id=\"12\" rows=\"4\" columns=\"3\"/>\n" +
           table13 + "\n<table id=\"14\" rows=\"1\" columns=\"1\"/>\n</report-template>\n";
}

// A data sheet of the direct-expansion line: its head fields 224, 225 and 41 and the editable
// fields 5, 6 and 230, leaving out `missing` (the last three stand in a table cell); its head
// table and its cooler-type table, whose ids are negative.
QString dxDataSheet(int missing) {
    QString paragraph;
    QString cell;
    for (int id : {5, 6, 41, 224, 225, 230})
        if (id != missing)
            (id < 200 ? paragraph : cell) += QStringLiteral("<field id=\"%1\" name=\"F%1\"/> ").arg(id);
    return head() + "<table id=\"-32768\" rows=\"1\" columns=\"2\"/>\n<p>" + paragraph +
           "</p>\n<table id=\"1\" rows=\"1\" columns=\"1\"><row><cell>" + cell +
           "</cell></row></table>\n<table id=\"-32765\" rows=\"1\" columns=\"2\"/>\n</report-template>\n";
}

class TemplateCheckTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QString& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(TemplateCheckTest, EachKindOfFaultIsReported) {
    struct Case {
        const char* what;
        const char* file;
        QString content;
        QStringList expected; // parts of the one message
    };
    const Case cases[] = {
        {"not XML", "Broken.tx", head() + "<p>open", {"Broken.tx", "line"}},
        {"field id twice",
         "Twice.tx",
         head() + "<p><field id=\"5\" name=\"A\"/><field id=\"5\" name=\"B\"/></p></report-template>",
         {"Twice.tx", "field id 5 is used twice"}},
        {"field id twice across a table",
         "TwiceInCell.tx",
         head() + "<p><field id=\"7\" name=\"A\"/></p><table id=\"1\" rows=\"1\" columns=\"1\"><row><cell>"
                  "<field id=\"7\" name=\"B\"/></cell></row></table></report-template>",
         {"TwiceInCell.tx", "field id 7 is used twice"}},
        {"table id twice",
         "Tables.tx",
         head() + "<table id=\"21\" rows=\"1\" columns=\"1\"/><table id=\"21\" rows=\"1\" columns=\"2\"/>"
                  "</report-template>",
         {"Tables.tx", "table id 21 is used twice"}},
        {"field without a name",
         "Nameless.tx",
         head() + "<p><field id=\"12\"/></p></report-template>",
         {"Nameless.tx", "field 12 has no name"}},
        {"known template without a head field",
         "LK_GerDat.tx",
         dxDataSheet(41),
         {"LK_GerDat.tx", "field 41 is missing", "WertBemerkung"}},
        {"known template without an editable field",
         "LK_GerDat.tx",
         dxDataSheet(230),
         {"LK_GerDat.tx", "field 230 is missing", "editable"}},
        {"known template without a table",
         "Art_Liste01.tx",
         articleList(""),
         {"Art_Liste01.tx", "table 13 is missing"}},
        {"positions table one row short",
         "Art_Liste01.tx",
         articleList("<table id=\"13\" rows=\"57\" columns=\"7\"/>"),
         {"Art_Liste01.tx", "table 13 has 57 rows and 7 columns", "at least 58 rows and 7 columns"}},
        {"table of millions of cells",
         "Huge.tx",
         head() + "<table id=\"1\" rows=\"2000000\" columns=\"2000\"/></report-template>",
         {"Huge.tx", "rows=\"2000000\""}},
        {"margins whose sum overflows",
         "Margins.tx",
         head() + "<page left=\"2000000000\" right=\"2000000000\"/></report-template>",
         {"Margins.tx", "left=\"2000000000\""}},
        {"positions table one column short",
         "Art_Liste01.tx",
         articleList("<table id=\"13\" rows=\"58\" columns=\"6\"/>"),
         {"table 13 has 58 rows and 6 columns"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList faults = TemplateCheck::checkFile(write(c.file, c.content));
        ASSERT_EQ(faults.size(), 1) << faults.join("\n").toStdString();
        for (const QString& part : c.expected)
            EXPECT_TRUE(faults[0].contains(part))
                << faults[0].toStdString() << " lacks " << part.toStdString();
    }
}

TEST_F(TemplateCheckTest, SoundAndUnknownTemplatesPass) {
    EXPECT_TRUE(TemplateCheck::checkFile(write("LK_GerDat.tx", dxDataSheet(0))).isEmpty());
    EXPECT_TRUE(TemplateCheck::checkFile(
                    write("Art_Liste01.tx", articleList("<table id=\"13\" rows=\"60\" columns=\"7\"/>")))
                    .isEmpty());
    // A name the program does not load is only read: it needs no ids.
    EXPECT_TRUE(TemplateCheck::checkFile(write("Notes.tx", head() + "<p>x</p></report-template>")).isEmpty());
    // The ids a known template needs are looked up by its file name alone.
    ASSERT_NE(TemplateCheck::needsOf("/any/folder/VFL_KAD_2.tx"), nullptr);
    EXPECT_EQ(TemplateCheck::needsOf("VFL_KAD_2.txt"), nullptr);
    EXPECT_EQ(TemplateCheck::needsOf("lk_gerdat.tx"), nullptr);
}

TEST_F(TemplateCheckTest, AKnownTemplateReportsEveryMissingId) {
    // An empty condenser offer of several circuits: all fourteen head fields and its fifteen tables
    // (head, certification mark, circuits, end of page 1, page 2).
    const QStringList faults = TemplateCheck::checkFile(write("VFL_KAD_2.tx", head() + "</report-template>"));
    EXPECT_EQ(faults.size(), 29) << faults.join("\n").toStdString();
    for (const char* part : {"field 71 is missing", "field 80 is missing", "table 43 is missing",
                             "table 51 is missing", "table 52 is missing", "table 71 is missing"})
        EXPECT_TRUE(faults.join("\n").contains(part)) << part;
}

// The circuit table is shaped by deleting rows before the count is compared: eight circuits keep
// twelve rows, so the template must give thirteen.
TEST_F(TemplateCheckTest, TheMultiCircuitOfferNeedsThirteenCircuitRows) {
    QFile shipped(QStringLiteral(FRIMO_REPORTS_DIR "/VFL_KAD_2.tx"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(shipped.readAll());
    EXPECT_TRUE(TemplateCheck::checkFile(write("VFL_KAD_2.tx", text)).isEmpty());

    // The circuit table one row short: its count and its last row gone.
    QString shortTable = text;
    const qsizetype table = shortTable.indexOf(QStringLiteral("<table id=\"43\" rows=\"13\""));
    ASSERT_GE(table, 0);
    shortTable.replace(table, 24, QStringLiteral("<table id=\"43\" rows=\"12\""));
    const qsizetype lastRow = shortTable.lastIndexOf(QStringLiteral("<row>"),
                                                     shortTable.indexOf(QStringLiteral("</table>"), table));
    shortTable.remove(lastRow, shortTable.indexOf(QStringLiteral("</row>"), lastRow) + 6 - lastRow);
    const QStringList faults = TemplateCheck::checkFile(write("VFL_KAD_2.tx", shortTable));
    ASSERT_EQ(faults.size(), 1) << faults.join("\n").toStdString();
    EXPECT_TRUE(faults[0].contains("table 43 has 12 rows and 10 columns")) << faults[0].toStdString();
}

TEST_F(TemplateCheckTest, FolderAndTool) {
    write("Art_Liste01.tx", articleList("<table id=\"13\" rows=\"58\" columns=\"7\"/>"));
    write("Nameless.tx", head() + "<p><field id=\"12\"/></p></report-template>");
    write("readme.txt", "not a template");
    const TemplateCheck::FolderResult result = TemplateCheck::checkFolder(dir.path());
    EXPECT_EQ(result.files, 2);
    ASSERT_EQ(result.faults.size(), 1);
    EXPECT_TRUE(result.faults[0].contains("Nameless.tx"));

    QTemporaryDir empty;
    EXPECT_EQ(TemplateCheck::checkFolder(empty.path()).faults.size(), 1);
    EXPECT_EQ(TemplateCheck::checkFolder(dir.filePath("nowhere")).faults.size(), 1);

    QProcess tool;
    tool.start(QStringLiteral(FRIMO_CHECK_TEMPLATES), {dir.path()});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardError().contains("Nameless.tx: line 3: field 12 has no name"));

    QFile::remove(dir.filePath("Nameless.tx"));
    tool.start(QStringLiteral(FRIMO_CHECK_TEMPLATES), {dir.path(), dir.filePath("Art_Liste01.tx")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(tool.readAllStandardOutput().contains("2 templates checked, 0 faults"));

    tool.start(QStringLiteral(FRIMO_CHECK_TEMPLATES), {});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 2);
}

} // namespace
