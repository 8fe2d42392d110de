// The article list of a project: head texts in the user's language, one row per position with
// its accessory lines, widths from the printable width, a window of its own per print.

#include "CellFit.h"
#include "Cls_Art_Report.h"
#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportPdf.h"

#include "MessageBoxRecorder.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectArticle.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the printed article list by reading cells back from the report's document. A test fills
// `data` and `lines` through `addPosition`, lets `print` build a report from them, and compares
// what `cell` returns. The tests read the title from table 11, the project summary from table 12
// and the positions from table 13. All parts share `controller`, so a language set there must be
// in place before the next `print`.
class ArticleList : public ::testing::Test {
protected:
    // Runs before each test, so a test that points the program folder elsewhere does not affect
    // the next one. The German separators match the money texts used below, such as "20,00".
    void SetUp() override {
        frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
        controller.i_spracheflag = Cls_Definitions::I_Sp_D;
        controller.s_SepDec = QStringLiteral(",");
        controller.s_SepThou = QStringLiteral(".");
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        data = std::make_unique<Cls_Projectdata>(&controller);
        lines = std::make_unique<Cls_ProjectDataZubehor>(&controller);
        data->projectName = QStringLiteral("Kühlhaus Nord");
        data->customer = QStringLiteral("Frost GmbH");
    }

    /// Position `pos` of the unit `typ` with the accessory lines given as (number, name, price).
    void addPosition(int16_t pos, const QString& room, const QString& typ, int quantity,
                     const std::vector<std::tuple<QString, QString, QString>>& accessories = {}) {
        // The accessory lines go in first because the position stores the variant and price texts
        // that `lines` builds for `pos` at the moment of the call. In the reverse order the
        // position would be stored without them.
        for (const auto& [number, name, price] : accessories)
            lines->addItem(pos, number, name, price, "", "", "", "", false, "", "", false);
        bool prokoNull = false;
        data->addItem(pos, room, typ, lines->GetStringVariant(pos), 1000.0f, int16_t(quantity), "0",
                      Cls_ProjectDefinitions().I_ADDED, lines->GetStringPreise(pos), "1000,00", "", "", "",
                      "", "", false, 0.0, false, prokoNull, false, false, false, false, false);
    }

    // The caller owns the report and must keep it while it uses `form()` or the document. With
    // `withLines` false the report gets a null pointer in place of the accessory lines.
    std::unique_ptr<Cls_Art_Report> print(bool withLines = true) {
        auto report = std::make_unique<Cls_Art_Report>();
        report->SetAppControler(controller);
        // A fatal assertion cannot be used in a function that returns a value, so a failed fill is
        // only recorded and the report is still returned.
        EXPECT_TRUE(report->ArtReportAusfuellen(*data, withLines ? lines.get() : nullptr));
        return report;
    }

    static QString cell(const Cls_Art_Report& report, int table, int row, int column) {
        return report.form()->document().tableCellText(table, row, column).value_or(QStringLiteral("<none>"));
    }

    MessageBoxRecorder boxes; ///< a message would otherwise wait for an answer
    // Declared before `data` and `lines`, which receive its address, so it is destroyed after
    // them.
    Cls_Controler controller;
    std::unique_ptr<Cls_Projectdata> data;
    std::unique_ptr<Cls_ProjectDataZubehor> lines;
};

TEST_F(ArticleList, HeadInTheUsersLanguage) {
    struct Case {
        int16_t language;
        const char* projectLabel;
        const char* title;         ///< beside the project summary
        const char* articleHeader; ///< the column of the article numbers
    };
    const Case cases[] = {
        {Cls_Definitions::I_Sp_D, "Projektname", "Artikel", "Artikel-Nr."},
        {Cls_Definitions::I_Sp_E, "Project name", "Articles", nullptr},
        {Cls_Definitions::I_Sp_R, "Название проекта", "Артикулы", "Артикул"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        controller.i_spracheflag = c.language;
        auto report = print();
        EXPECT_EQ(report->form()->I_ReportTyp, Cls_Definitions::I_ARTIKELLISTE);
        // Comparing with `LoadString` alone would also pass if both sides used the wrong language.
        // The literal prefix checked next pins the language down.
        EXPECT_EQ(cell(*report, 12, 1, 1), controller.LoadString(1420));
        EXPECT_TRUE(cell(*report, 12, 1, 1).startsWith(QString::fromUtf8(c.projectLabel))) << c.language;
        EXPECT_EQ(cell(*report, 12, 1, 2), QStringLiteral("Kühlhaus Nord"));
        EXPECT_EQ(cell(*report, 12, 3, 2), QStringLiteral("Frost GmbH"));
        EXPECT_TRUE(cell(*report, 12, 4, 2).startsWith(controller.LoadString(2040) + ' '));
        // The title and the article-number column speak the list's language too.
        EXPECT_EQ(cell(*report, 11, 1, 3), QString::fromUtf8(c.title));
        // A null header means there is no literal to compare with, so the English column head is
        // checked against the string table only.
        EXPECT_EQ(cell(*report, 13, 1, 5), c.articleHeader != nullptr ? QString::fromUtf8(c.articleHeader)
                                                                      : controller.LoadString(3011));
        EXPECT_EQ(cell(*report, 13, 1, 1), controller.LoadString(2150));
        // The unit price's head is a text of its own, broken where the language breaks it.
        EXPECT_EQ(cell(*report, 13, 1, 7), controller.LoadString(frimo::projects::kTextGrossUnitPrice)
                                               .replace(QStringLiteral("\r\n"), "\n"));
        report->form()->close();
    }
}

// In every language no word of the list is wider than its table cell (the layout would break it
// inside the word).
TEST_F(ArticleList, NoWordWiderThanItsCellInEveryLanguage) {
    // The loop relies on the language codes being consecutive numbers from `I_Sp_D` to `I_Sp_S`.
    // No position is added, so the check covers the fixed texts and the project summary, not
    // position rows.
    for (int16_t language = Cls_Definitions::I_Sp_D; language <= Cls_Definitions::I_Sp_S; ++language) {
        controller.i_spracheflag = language;
        auto report = print();
        cellfit::expectWordsFitTheirCells(report->form()->document(),
                                          QStringLiteral("article list %1").arg(language));
        report->form()->close();
    }
}

TEST_F(ArticleList, AMissingTemplateIsReportedAndShowsNoWindow) {
    QTemporaryDir empty;
    frimo::setProgramFolder(empty.path());
    // Built by hand because `print` expects the fill to succeed.
    Cls_Art_Report report;
    report.SetAppControler(controller);
    EXPECT_FALSE(report.ArtReportAusfuellen(*data, lines.get()));
    // Fatal, since the next line reads the first box and would run past the end of an empty list.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("Art_Liste01.tx")));
    EXPECT_FALSE(report.form()->isVisible());
}

TEST_F(ArticleList, EmptyNameAndCustomerStillGetTheirLabels) {
    data->projectName.clear();
    data->customer.clear();
    auto report = print();
    EXPECT_EQ(cell(*report, 12, 1, 2), QString());
    EXPECT_EQ(cell(*report, 12, 3, 2), QString());
    EXPECT_EQ(cell(*report, 12, 3, 1), controller.LoadString(1213));
}

TEST_F(ArticleList, PositionsWithTheirAccessoryLines) {
    addPosition(1, "TK 1", "QX 40", 2, {{"Z-1", "Abtauung", "20,00"}, {"Z-2", "Gehäuse", "100,00"}});
    addPosition(2, "Halle", "QZ 50", 1);
    auto report = print();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // Row 1 of table 13 holds the column heads, so position 1 is in row 2 and position 2 in row 3.
    EXPECT_EQ(cell(*report, 13, 2, 1), "1");
    EXPECT_EQ(cell(*report, 13, 2, 2), "TK 1");
    EXPECT_EQ(cell(*report, 13, 2, 3), "QX 40");
    // One line for the unit, then one per accessory line, in every multi-line column alike.
    const QString variants = cell(*report, 13, 2, 4);
    EXPECT_EQ(variants.count('\n'), 2) << variants.toStdString();
    EXPECT_TRUE(variants.endsWith(QStringLiteral("Abtauung\nGehäuse")));
    // The unit has no article number here, but its line is kept as an empty first line. That keeps
    // "Z-1" level with "Abtauung" and "Z-2" level with "Gehäuse".
    EXPECT_EQ(cell(*report, 13, 2, 5), QStringLiteral("\nZ-1\nZ-2"));
    EXPECT_EQ(cell(*report, 13, 2, 6), "2");
    EXPECT_EQ(cell(*report, 13, 2, 7).count('\n'), 2);
    EXPECT_EQ(cell(*report, 13, 3, 3), "QZ 50");
    EXPECT_EQ(cell(*report, 13, 3, 5), QString());
    EXPECT_EQ(cell(*report, 13, 4, 1), QString()); // the rows below stay empty
    // Without the lines the article numbers stay empty.
    auto withoutLines = print(false);
    EXPECT_EQ(cell(*withoutLines, 13, 2, 5), QString());
}

// The unit's own line names its catalogue article number, above its accessory lines' numbers; a
// placeholder stored where there is none shows as an empty line.
TEST_F(ArticleList, TheUnitsLineCarriesItsArticleNumber) {
    // An empty unit number keeps its line break when an accessory number follows, giving "\nZ-1".
    // When both are placeholders the whole cell is empty, without a lone line break.
    const struct {
        const char* name;
        const char* unitArticle;
        const char* lineArticle; // "" for a position without lines
        const char* cell;
    } cases[] = {
        {"unit and a line", "2010110", "Z-1", "2010110\nZ-1"},
        {"unit without lines", "2010110-S03", "", "2010110-S03"},
        {"no unit article, a line", "", "Z-1", "\nZ-1"},
        {"placeholders", "<artikelnr>", "<artNr>", ""},
    };
    int16_t pos = 0;
    for (const auto& c : cases) {
        ++pos;
        if (*c.lineArticle != 0)
            addPosition(pos, "TK", "QX 40", 1, {{QString::fromUtf8(c.lineArticle), "Abtauung", "20,00"}});
        else
            addPosition(pos, "TK", "QX 40", 1);
        // The call names no position, so it has to follow directly after the `addPosition` it
        // belongs to.
        data->setGeraet(QString::fromUtf8(c.unitArticle), Cls_Definitions::I_LKR);
    }
    auto report = print();
    // Case `i` became position `i + 1`, which is in row `i + 2` below the head. After the loop
    // above, `pos` equals the number of cases.
    for (int i = 0; i < pos; ++i)
        EXPECT_EQ(cell(*report, 13, i + 2, 5), QString::fromUtf8(cases[i].cell)) << cases[i].name;
}

TEST_F(ArticleList, MorePositionsThanTheTemplatesRowsGetRowsOfTheirOwn) {
    for (int16_t pos = 1; pos <= 60; ++pos)
        addPosition(pos, QString(), QStringLiteral("QX %1").arg(pos), 1);
    auto report = print();
    // Position n is in row n + 1, so 57 is in row 58 and 60 in row 61. Row 62 must not exist at
    // all, whereas a short list leaves empty rows.
    EXPECT_EQ(cell(*report, 13, 58, 3), "QX 57");
    EXPECT_EQ(cell(*report, 13, 61, 3), "QX 60");
    EXPECT_EQ(cell(*report, 13, 62, 3), "<none>");
}

TEST_F(ArticleList, ColumnsShareThePrintableWidth) {
    auto report = print();
    // A4 width 11906 less the margins 1440 and 567.
    EXPECT_DOUBLE_EQ(report->printableWidth(), 9899.0);
    double sum = 0;
    for (int column = 1; column <= Cls_Art_Report::kColumns; ++column) {
        // Row 30 can be read although the project has no positions. Columns count from 1 but
        // `kColumnShare` from 0, hence the `column - 1` below.
        const double width =
            *report->form()->document().tableCellAttribute(13, 30, column, ReportDocument::CellWidth);
        EXPECT_NEAR(width, 9899.0 * Cls_Art_Report::kColumnShare[column - 1], 1.0) << column;
        sum += width;
    }
    // Each column may be off by up to 1, and these deviations can add up, so the sum gets a wider
    // tolerance.
    EXPECT_NEAR(sum, 9899.0, 7.0);
}

TEST_F(ArticleList, EachPrintHasAWindowOfItsOwn) {
    // Both reports stay alive to the end of the test, so the second print is checked against a
    // first window that is still open.
    auto first = print();
    auto second = print();
    ASSERT_NE(first->form(), second->form());
    EXPECT_NE(&first->form()->document(), &second->form()->document());
    EXPECT_TRUE(first->form()->isVisible());
    EXPECT_TRUE(second->form()->isVisible());
}

TEST_F(ArticleList, FixtureProjectToPdf) {
    addPosition(1, "TK 1", "QX 40", 2, {{"Z-1", "Abtauung", "20,00"}, {"Z-2", "Gehäuse", "100,00"}});
    // The Cyrillic name makes the export carry a second script beside the German umlauts.
    addPosition(2, "Halle", "QZ 50", 3, {{"Z-7", "Воздухоохладитель", "5,00"}});
    auto report = print();
    QTemporaryDir dir;
    // The temporary folder is deleted when the test ends. Setting the environment variable to a
    // path writes the PDF there, so it remains for inspection.
    const QString pdf = qEnvironmentVariableIsSet("FRIMO_KEEP_PDF") ? qEnvironmentVariable("FRIMO_KEEP_PDF")
                                                                    : dir.filePath("articles.pdf");
    QString error;
    ASSERT_TRUE(exportPdf(report->form()->document(), pdf, &error)) << error.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern so that the "/Type /Pages" tree node is
    // not counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
              report->form()->document().pageCount());
    // The text is there where the poppler tools are installed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The skip ends the test here, after the file and page count checks have already run.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed: the PDF's text is not checked";
    QProcess process;
    // The "-" sends the extracted text to standard output, where it is read once the process has
    // finished.
    process.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* expected : {"Kühlhaus Nord", "QX 40", "Z-2", "Воздухоохладитель"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
