// The project list and the internal cost listing: the line arithmetic of a position, the pages
// made from template copies, the sum row, the totals and the page numbers, compared as cell
// dumps of the filled documents; the older page make-up of both; printing both together.

#include "CellFit.h"
#include "Cls_ProjectRepDB.h"
#include "Cls_ProjectReport.h"
#include "FrmDatenblatt.h"
#include "PdfPages.h"
#include "ReportDocument.h"
#include "ReportPdf.h"
#include "ReportWindowFixtures.h"

#include "MessageBoxRecorder.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Globals.h"
#include "core/model/ProgramPaths.h"
#include "projectdata/Cls_Projectdata.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << "\n  [" << texts.join(QStringLiteral("]\n  [")).toStdString() << "]";
}

namespace {

const QString kWidth = QStringLiteral("15137");

/// A position of the project as the project keeps it (money texts in the German locale).
struct Pos {
    QString kuehl = QStringLiteral("TK");
    QString typ = QStringLiteral("QX 40");
    QString varianten = QStringLiteral("Grundgerät");
    QString brutto = QStringLiteral("100,00");
    int anz = 1;
    QString gesamt = QStringLiteral("100,00");
    QString rabatt = QStringLiteral("0,00");
    QString netto = QStringLiteral("100,00");
    QVariant proko = QStringLiteral("80,00");
    QString db = QStringLiteral("20");
    QString artikel = {}; // the unit's article number as the project keeps it
    QString linie = {};   // its product line's name
    QString punkt = {};   // its operating point's text
};

/// Every row of a table, its cells joined by "|"; "<none>" when the table is missing.
QStringList dump(const ReportDocument& doc, int table) {
    QStringList rows;
    for (int row = 1; doc.tableCellText(table, row, 1); ++row) {
        QStringList cells;
        for (int column = 1; auto text = doc.tableCellText(table, row, column); ++column)
            cells << *text;
        rows << cells.join(u'|');
    }
    return rows.isEmpty() ? QStringList{QStringLiteral("<none>")} : rows;
}

class ProjectReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
        controller.i_spracheflag = Cls_Definitions::I_Sp_D;
        controller.s_SepDec = QStringLiteral(",");
        controller.s_SepThou = QStringLiteral(".");
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        data = std::make_unique<Cls_Projectdata>(&controller);
        data->angnummer = QStringLiteral("A-17");
        data->projectName = QStringLiteral("Kühlhaus Nord");
        data->customer = QStringLiteral("Frost GmbH");
        savedYear = g_SystemJahr;
        g_SystemJahr = QStringLiteral("2026");
    }
    void TearDown() override { g_SystemJahr = savedYear; }

    void add(const Pos& p) {
        RecordSet& items = data->Items;
        items.addNew();
        items.setValue(QStringLiteral("Position"), items.recordCount());
        items.setValue(QStringLiteral("Kuehlstelle"), p.kuehl);
        items.setValue(QStringLiteral("Geraetetyp"), p.typ);
        items.setValue(QStringLiteral("Varianten"), p.varianten);
        items.setValue(QStringLiteral("BruttoStueck"), p.brutto);
        items.setValue(QStringLiteral("Stueckzahl"), p.anz);
        items.setValue(QStringLiteral("BruttoGesamt"), p.gesamt);
        items.setValue(QStringLiteral("Rabatt"), p.rabatt);
        items.setValue(QStringLiteral("Netto"), p.netto);
        items.setValue(QStringLiteral("ProKo"), p.proko);
        items.setValue(QStringLiteral("DB"), p.db);
        items.setValue(QStringLiteral("ArtikelNr"), p.artikel);
        items.setValue(QStringLiteral("Produktlinie"), p.linie);
        items.setValue(QStringLiteral("Betriebspunkt"), p.punkt);
    }
    /// `count` one-line positions.
    void addLines(int count) {
        for (int i = 0; i < count; ++i)
            add({});
    }
    /// A position of `lines` document lines (its variant text has that many lines).
    void addPositionOfLines(int lines) {
        QStringList variants{QStringLiteral("Grundgerät")};
        for (int i = 1; i < lines; ++i)
            variants << QStringLiteral("Zubehör %1").arg(i);
        add({.varianten = variants.join(u'\n')});
    }

    std::unique_ptr<Cls_ProjectReport> list(int32_t kind = 0) {
        auto report = std::make_unique<Cls_ProjectReport>();
        report->SetAppControler(controller);
        report->setToday(kToday);
        report->ReportAusfuellen(*data, kind);
        return report;
    }
    std::unique_ptr<Cls_ProjectRepDB> listing() {
        auto report = std::make_unique<Cls_ProjectRepDB>();
        report->SetAppControler(controller);
        report->setToday(kToday);
        report->ReportAusfuellen(*data);
        return report;
    }
    std::unique_ptr<Cls_ProjectReport> olderList() {
        auto report = std::make_unique<Cls_ProjectReport>();
        report->SetAppControler(controller);
        int32_t kind = 0;
        report->X_ReportAusfuellen(*data, kind);
        return report;
    }
    std::unique_ptr<Cls_ProjectRepDB> olderListing() {
        auto report = std::make_unique<Cls_ProjectRepDB>();
        report->SetAppControler(controller);
        report->XX_ReportAusfuellen(*data);
        return report;
    }
    static ReportDocument& doc(const ProjectTableReport& report) { return report.form()->document(); }
    static QString cell(const ProjectTableReport& report, int table, int row, int column) {
        return doc(report).tableCellText(table, row, column).value_or(QStringLiteral("<none>"));
    }
    /// The last row of a table.
    static QString lastRow(const ProjectTableReport& report, int table) {
        return dump(doc(report), table).last();
    }
    QString date() const {
        // The German document's date, whatever the machine's locale.
        return QStringLiteral("Datum: 05.03.2026");
    }
    QString version() {
        return controller.LoadString(2040) + QStringLiteral(": ") + controller.GetEnvt().getVersion();
    }

    const QDate kToday{2026, 3, 5};
    MessageBoxRecorder boxes;
    Cls_Controler controller;
    std::unique_ptr<Cls_Projectdata> data;
    QString savedYear;
};

// ---------------------------------------------------------------- lines of a position

TEST(ProjectReportLines, CountLinesAndItsCap) {
    const struct {
        QString text;
        int cap;
        int lines;
        QString rest;
    } cases[] = {
        {"", 1000, 1, ""},
        {"Grundgerät", 1000, 1, ""},
        {"a\nb", 1000, 2, ""},
        {"a\n", 1000, 1, ""},
        {"a\n\nb", 1000, 3, ""},
        {"\na", 1000, 2, ""},
        {QString("x\n").repeated(1199) + "x", Cls_ProjectReport::kLineCap, 1000,
         QString("x\n").repeated(199) + "x"},
        {QString("x\n").repeated(1199) + "x", Cls_ProjectRepDB::kLineCap, 400,
         QString("x\n").repeated(799) + "x"},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(ProjectTableReport::countLines(text, c.cap), c.lines) << c.text.left(20).toStdString();
        EXPECT_EQ(text, c.rest) << "the counted lines are consumed";
    }
}

TEST(ProjectReportLines, SplitFirstLine) {
    QString text = QStringLiteral("\nrest");
    QString part = QStringLiteral("old");
    const QString lf(QChar(10));
    EXPECT_TRUE(ProjectTableReport::splitFirstLine(text, part, lf));
    EXPECT_EQ(part, QString());
    EXPECT_EQ(text, QStringLiteral("rest"));
    EXPECT_TRUE(ProjectTableReport::splitFirstLine(text, part, lf));
    EXPECT_EQ(part, QStringLiteral("rest"));
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(ProjectTableReport::splitFirstLine(text, part, lf));
    EXPECT_EQ(part, QStringLiteral("rest")) << "an empty text leaves the part as it was";
    text = QStringLiteral("aXbxc");
    EXPECT_TRUE(ProjectTableReport::splitFirstLine(text, part, QStringLiteral("x")));
    EXPECT_EQ(part, QStringLiteral("a")) << "the separator is found without regard to case";
}

TEST_F(ProjectReportTest, PositionLinesFromVariantsAndCoolingPoint) {
    const struct {
        QString kuehl;
        QString varianten;
        int lines;
    } cases[] = {
        {QString(15, 'k'), "Grundgerät", 1},
        {QString(16, 'k'), "Grundgerät", 2},
        {QString(30, 'k'), "Grundgerät", 2},
        {QString(31, 'k'), "Grundgerät", 3},
        {QString(9, 'k') + '\n' + QString(10, 'k'), "Grundgerät", 3}, // two lines of 20 characters in all
        {QString(31, 'k'), "Grundgerät\na\nb\nc", 4},
        {"", "", 1},
    };
    Cls_ProjectReport report;
    Cls_ProjectRepDB listingReport;
    for (const auto& c : cases) {
        data->Items.clearRows();
        add({.kuehl = c.kuehl, .varianten = c.varianten});
        EXPECT_EQ(report.getPositionLines(data->Items), c.lines) << c.kuehl.toStdString();
        EXPECT_EQ(listingReport.getPositionLines(data->Items), c.lines) << c.kuehl.toStdString();
        EXPECT_EQ(data->Items.value("Kuehlstelle").toString(), c.kuehl) << "the position is not changed";
    }
    data->Items.clearRows();
    add({});
    data->Items.setValue(QStringLiteral("Kuehlstelle"), QVariant());
    data->Items.setValue(QStringLiteral("Varianten"), QVariant());
    EXPECT_EQ(report.getPositionLines(data->Items), 1) << "null texts count as empty";
}

TEST_F(ProjectReportTest, TablePropertiesAndPage) {
    addLines(1);
    auto report = list();
    auto costs = listing();
    struct Case {
        ProjectTableReport* report;
        int columns;
    };
    for (const Case& c : {Case{report.get(), 9}, Case{costs.get(), 11}}) {
        ReportDocument& d = doc(*c.report);
        ASSERT_TRUE(d.setTableCellAttribute(25, 1, 1, ReportDocument::CellWidth, 111));
        int16_t table = 25, rows = 0;
        c.report->getTableProperties(table, rows);
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(d.tableCellAttribute(25, 1, 1, ReportDocument::CellWidth), 111) << "no row, no width";
        rows = 3;
        c.report->getTableProperties(table, rows);
        EXPECT_EQ(rows, 4);
        // Every cell of the three rows; the widths add up to the usable width.
        double sum = 0;
        for (int column = 1; column <= c.columns; ++column)
            sum += *d.tableCellAttribute(25, 3, column, ReportDocument::CellWidth);
        EXPECT_NEAR(sum, 15137, c.columns);
        int16_t unused = 0;
        EXPECT_EQ(c.report->setPage(unused), 1);
    }
    EXPECT_NEAR(*doc(*costs).tableCellAttribute(25, 2, 4, ReportDocument::CellWidth), 66.0 / 530 * 15137, 1);
    EXPECT_NEAR(*doc(*report).tableCellAttribute(25, 2, 4, ReportDocument::CellWidth), 0.25 * 15137, 1);
    // The list answers the text position of a cell as its start plus 1; none for a cell that is not there.
    const std::optional<int> start = doc(*report).tableCellStart(25, 2, 4);
    ASSERT_TRUE(start);
    EXPECT_EQ(report->positionTable(25, 2, 4), *start + 1);
    EXPECT_EQ(report->positionTable(25, 99, 4), std::nullopt);
    Cls_ProjectReport fresh;
    int16_t unused = 0;
    EXPECT_EQ(fresh.setPage(unused), 1);
}

// ---------------------------------------------------------------- the unit's identity

// A DX and a brine unit of one type differ in product line and article number: the type cell of
// both reports names them; a placeholder is no article number; the page budget counts the lines.
TEST_F(ProjectReportTest, TheTypeCellNamesProductLineAndArticleNumber) {
    const struct {
        const char* name;
        Pos pos;
        QString cell;
        int lines;
    } cases[] = {
        {"DX",
         {.typ = "QX 3-05A", .artikel = "2010110", .linie = "DX-Luftkühler"},
         "QX 3-05A\nDX-Luftkühler\n2010110",
         3},
        {"brine",
         {.typ = "QX 3-05A", .artikel = "2010110-SV02", .linie = "Sole-Luftkühler"},
         "QX 3-05A\nSole-Luftkühler\n2010110-SV02",
         3},
        {"the operating point under the article: one type at another fan speed",
         {.typ = "QX 3-05A",
          .artikel = "2010110",
          .linie = "DX-Luftkühler",
          .punkt = QStringLiteral("7,59\u00A0kW  1050\u00A0min-1")},
         QStringLiteral("QX 3-05A\nDX-Luftkühler\n2010110\n7,59\u00A0kW  1050\u00A0min-1"),
         5},
        {"placeholder of an earlier build", {.typ = " QX 3-05A ", .artikel = "<artikelnr>"}, "QX 3-05A", 1},
        {"typed by hand", {.typ = "Sondergerät"}, "Sondergerät", 1},
        {"a long line name takes two lines",
         {.typ = "QX 3-05A", .artikel = "1", .linie = QString(16, 'x')},
         "QX 3-05A\n" + QString(16, 'x') + "\n1",
         4},
    };
    Cls_ProjectReport counter;
    for (const auto& c : cases) {
        data->Items.clearRows();
        add(c.pos);
        EXPECT_EQ(counter.getPositionLines(data->Items), c.lines) << c.name;
        auto report = list();
        auto costs = listing();
        EXPECT_EQ(cell(*report, 25, 2, 3), c.cell) << c.name;
        EXPECT_EQ(cell(*costs, 25, 2, 3), c.cell) << c.name;
        // The older make-up writes the type as it is.
        const QString rest = c.cell.section(QChar(10), 1);
        EXPECT_EQ(cell(*olderList(), 25, 2, 3), c.pos.typ + (rest.isEmpty() ? QString() : "\n" + rest))
            << c.name;
    }
    // Twenty positions of three lines do not fit one page.
    data->Items.clearRows();
    for (int i = 0; i < 20; ++i)
        add(cases[0].pos);
    EXPECT_TRUE(doc(*list()).tableExists(35));
}

// ---------------------------------------------------------------- the project list

TEST_F(ProjectReportTest, ListOnOnePage) {
    add({.kuehl = " TK 1 ", .brutto = "100,50", .gesamt = "100,50", .netto = "100,50"});
    add({.kuehl = "Halle",
         .typ = "QZ 50",
         .varianten = "Grundgerät\nAbtauung",
         .brutto = "200,25",
         .anz = 2, // the piece price, the total and the net total all differ
         .gesamt = "400,50",
         .rabatt = "10,00",
         .netto = "360,45"});
    auto report = list();
    const ReportDocument& d = doc(*report);
    EXPECT_EQ(report->form()->I_ReportTyp, Cls_Definitions::I_PRZU);
    EXPECT_EQ(report->form()->windowTitle(), QStringLiteral("Velgo - Projektzusammenstellung"));
    EXPECT_TRUE(report->form()->isVisible());
    EXPECT_EQ(report->form()->printOrientation(), 2);
    EXPECT_EQ(d.orientation(), ReportDocument::Orientation::Landscape);
    EXPECT_EQ(d.pageWidth(), 16837);
    EXPECT_EQ(d.marginTop(), 1440);
    EXPECT_EQ(d.pageCount(), 1);
    EXPECT_EQ(dump(d, 21), QStringList({"|Projektzusammenstellung| Seite(n): 1 von 1", "Velgo||" + date()}));
    EXPECT_EQ(dump(d, 22), QStringList({""}));
    EXPECT_EQ(dump(d, 23), QStringList({"Angebots-Nr:|A-17", " | ", "Projektname:|Kühlhaus Nord", " | ",
                                        "Kunde:|Frost GmbH"}));
    EXPECT_EQ(dump(d, 24), QStringList({version() + "| | "}));
    EXPECT_EQ(dump(d, 25),
              QStringList({"Pos.|Kühlstelle|Gerätetyp|Varianten|Bruttostück-\npreis [Euro]|Stück-\nzahl|"
                           "Gesamt Brutto [Euro]|Rabatt\n[%]|Gesamt Netto [Euro]",
                           "1|TK 1|QX 40|Grundgerät |100,50|1|100,50|0,00|100,50",
                           "2|Halle|QZ 50|Grundgerät\nAbtauung |200,25|2|400,50|10,00|360,45",
                           "Summe|||||3|501,00||460,95"}));
    EXPECT_TRUE(d.text().endsWith(QStringLiteral("Preisbasis: 2026"))) << "the price basis follows the table";
    EXPECT_FALSE(d.tableExists(31));
    // Position rows have the small gap, the sum row the larger one; the sum is bold.
    EXPECT_EQ(d.tableCellAttribute(25, 2, 1, ReportDocument::CellGap), 5);
    EXPECT_EQ(d.tableCellAttribute(25, 4, 9, ReportDocument::CellGap), 20);
    EXPECT_NEAR(*d.tableCellAttribute(25, 4, 4, ReportDocument::CellWidth), 0.25 * 15137, 1);
}

// The list and the listing print the amounts as the project window shows them: in thousands
// groups with the language's separators (they were printed as held, "12345,60"); what the
// project holds stays as it was.
TEST_F(ProjectReportTest, AmountsArePrintedGroupedAsTheProjectWindowShowsThem) {
    const struct {
        const char* name;
        int16_t language;
        const char* decimal;
        const char* thousands;
        Pos position;
        const char* listRow;
        const char* listSum;
        const char* listingCost;
    } cases[] = {
        {"German",
         Cls_Definitions::I_Sp_D,
         ",",
         ".",
         {.brutto = "12345,60",
          .anz = 2,
          .gesamt = "24691,20",
          .rabatt = "10,00",
          .netto = "22222,08",
          .proko = "10000,00"},
         "12.345,60|2|24.691,20|10,00|22.222,08",
         "Summe|||||2|24.691,20||22.222,08",
         "10.000,00"},
        {"English",
         Cls_Definitions::I_Sp_E,
         ".",
         ",",
         {.brutto = "12345.60",
          .anz = 2,
          .gesamt = "24691.20",
          .rabatt = "10.00",
          .netto = "22222.08",
          .proko = "10000.00"},
         "12,345.60|2|24,691.20|10.00|22,222.08",
         "Total|||||2|24,691.20||22,222.08",
         "10,000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.i_spracheflag = c.language;
        controller.s_SepDec = QLatin1String(c.decimal);
        controller.s_SepThou = QLatin1String(c.thousands);
        data->Items.clearRows();
        add(c.position);
        {
            auto report = list();
            const QStringList rows = dump(doc(*report), 25);
            ASSERT_EQ(rows.size(), 3);
            EXPECT_EQ(rows[1].section(u'|', 4), QLatin1String(c.listRow));
            EXPECT_EQ(rows[2].section(u'|', 0, 0), controller.LoadString(3061));
            EXPECT_EQ(rows[2].section(u'|', 1), QString::fromUtf8(c.listSum).section(u'|', 1));
        }
        {
            auto report = listing();
            const QString last = lastRow(*report, 25);
            EXPECT_EQ(last.section(u'|', -1), QLatin1String(c.listingCost));
            EXPECT_EQ(dump(doc(*report), 25)[1].section(u'|', -1), QLatin1String(c.listingCost));
        }
        // Held as it was typed into the project.
        data->Items.moveFirst();
        EXPECT_EQ(data->Items.value(QStringLiteral("BruttoStueck")).toString(), c.position.brutto);
        EXPECT_EQ(data->Items.value(QStringLiteral("Netto")).toString(), c.position.netto);
        EXPECT_EQ(data->Items.value(QStringLiteral("ProKo")), c.position.proko);
    }
}

/// The position numbers on each page of a list (its sum row as "Summe").
std::vector<QStringList> positionsByPage(const ReportDocument& d) {
    std::vector<QStringList> pages;
    for (int page = 1; d.tableExists(15 + 10 * page); ++page) {
        QStringList numbers;
        for (const QString& row : dump(d, 15 + 10 * page).mid(1))
            numbers << row.section(u'|', 0, 0);
        pages.push_back(numbers);
    }
    return pages;
}

/// Every page of a list ends with its last row on the page of its head; every page but the
/// last is full: its free space below the last row is less than the next page's first row
/// needs. One-line positions only (`rowHeight` is one such row).
void expectPagesFilled(const ReportDocument& d, const QString& what) {
    const int pages = int(positionsByPage(d).size());
    for (int page = 1; page <= pages; ++page) {
        const int table = 15 + 10 * page;
        const int rows = int(dump(d, table).size());
        const auto head = d.pageOfTable(table - 4);
        const auto last = d.tableRowExtent(table, rows);
        ASSERT_TRUE(head && last) << what.toStdString() << " page " << page;
        EXPECT_EQ(last->firstPage, *head) << what.toStdString() << " page " << page;
        EXPECT_EQ(last->lastPage, *head) << what.toStdString() << " page " << page;
        if (page == pages || rows < 3) continue;
        const double rowHeight = last->bottomTwips - d.tableRowExtent(table, rows - 1)->bottomTwips;
        const double free = double(*head) * d.pageHeight() - d.marginBottom() - last->bottomTwips;
        EXPECT_LT(free, rowHeight + 300) << what.toStdString() << " page " << page << " leaves room";
    }
}

TEST_F(ProjectReportTest, PagesFilledAsLaidOut) {
    const auto numbers = [](int from, int to) {
        QStringList list;
        for (int n = from; n <= to; ++n)
            list << QString::number(n);
        return list;
    };
    // A three-line position is one row; the next goes right below it.
    addPositionOfLines(3);
    add({.typ = "QZ 50"});
    auto report = list();
    EXPECT_EQ(positionsByPage(doc(*report)), (std::vector<QStringList>{{"1", "2", "Summe"}}));
    EXPECT_EQ(cell(*report, 25, 3, 3), QStringLiteral("QZ 50"));

    // Sixty one-line positions: each page as full as it can be, no empty row, every position
    // once and in order, the sum row and price basis after the last.
    data->Items.clearRows();
    addLines(60);
    report = list();
    const auto pages = positionsByPage(doc(*report));
    ASSERT_GE(pages.size(), 2u);
    QStringList all;
    for (const QStringList& page : pages)
        all << page;
    EXPECT_EQ(all, numbers(1, 60) << QStringLiteral("Summe"));
    expectPagesFilled(doc(*report), QStringLiteral("60 positions"));
    EXPECT_EQ(doc(*report).pageCount(), int(pages.size()));
    EXPECT_EQ(cell(*report, 21 + 10 * (int(pages.size()) - 1), 1, 3),
              QStringLiteral(" Seite(n): %1 von %1").arg(pages.size()));
    EXPECT_TRUE(doc(*report).text().endsWith(QStringLiteral("Preisbasis: 2026")));
    // More than the line count of the older make-up fits a page: 26 lines left blank paper.
    EXPECT_GT(pages.front().size(), 26);

    // The positions of page 1 and one more: the last begins page 2 with the sum row.
    const int first = int(pages.front().size());
    data->Items.clearRows();
    addLines(first + 1);
    report = list();
    EXPECT_EQ(positionsByPage(doc(*report)),
              (std::vector<QStringList>{numbers(1, first), {QString::number(first + 1), "Summe"}}));
    // As many as page 1 holds: the sum row with the price basis has no room below them, so the
    // last position goes with them to page 2; the sum row never stands alone.
    data->Items.clearRows();
    addLines(first);
    report = list();
    EXPECT_EQ(positionsByPage(doc(*report)),
              (std::vector<QStringList>{numbers(1, first - 1), {QString::number(first), "Summe"}}));
    // Page 1 nearly full, one position fewer each time: whichever page the sum row takes, the price
    // basis stands right below it on that page, never alone on a page of its own.
    for (int n = first; n >= first - 6; --n) {
        data->Items.clearRows();
        addLines(n);
        report = list();
        const ReportDocument& d = doc(*report);
        const auto byPage = positionsByPage(d);
        ASSERT_FALSE(byPage.empty()) << n << " positions";
        EXPECT_EQ(byPage.back().last(), QStringLiteral("Summe")) << n << " positions";
        const int basis = int(d.text().lastIndexOf(QStringLiteral("Preisbasis: 2026")));
        ASSERT_GE(basis, 0) << n << " positions";
        EXPECT_EQ(d.pageOfPosition(basis), int(byPage.size()))
            << n << " positions: the price basis left the sum row";
        EXPECT_EQ(d.pageCount(), int(byPage.size())) << n << " positions";
    }

    // A position taller than a page stands on a page of its own and runs on; the sum row follows
    // on the next.
    data->Items.clearRows();
    addPositionOfLines(1);
    addPositionOfLines(60);
    report = list();
    EXPECT_EQ(positionsByPage(doc(*report)), (std::vector<QStringList>{{"1"}, {"2"}, {"Summe"}}));
    EXPECT_EQ(cell(*report, 41, 1, 3), QStringLiteral(" Seite(n): 3 von 3"));
}

// Positions whose accessory names wrap in their narrow column, as many as fill a page and more:
// the sum row follows the last position on its page, with the price basis below it; when the
// page has no room for the sum row, the last position goes on to the next page with it. The page
// count is that of the laid-out pages (a line budget would leave a page a third empty).
TEST_F(ProjectReportTest, TheSumRowFollowsTheLastPositionWhoseAccessoryNamesWrap) {
    controller.i_spracheflag = Cls_Definitions::I_Sp_R;
    const QStringList accessories{QStringLiteral("Базовый аппарат"),
                                  QStringLiteral("Bandeja de desagüe aislada"),
                                  QStringLiteral("Calefacción del anillo del ventilador"),
                                  QStringLiteral("Conexión embridada DN 80"),
                                  QStringLiteral("Recipiente 10 l"),
                                  QStringLiteral("Regulador de velocidad 400 V, 25 A")};
    const QString sum = controller.LoadString(3061);
    // Accessory lines of a position, and position counts up to two pages and one more.
    for (const auto& [lines, counts] : {std::pair{2, 13}, {3, 11}, {6, 5}}) {
        for (int count = 1; count <= counts; ++count) {
            data->Items.clearRows();
            for (int i = 0; i < count; ++i)
                add({.kuehl = QStringLiteral("Cámara frigorífica Congelados -20 °C"),
                     .typ = QStringLiteral("QX 3-06A"),
                     .varianten = accessories.mid(0, lines).join(u'\n'),
                     .artikel = QStringLiteral("2010110"),
                     .linie = controller.LoadString(3620),
                     .punkt = QStringLiteral("12,48\u00A0kW  1450\u00A0min-1")});
            const std::unique_ptr<ProjectTableReport> reports[] = {listing(), list()};
            for (const auto& r : reports) {
                const std::string what = r->form()->windowTitle().toStdString() + ", " +
                                         std::to_string(count) + " positions of " + std::to_string(lines) +
                                         " accessory lines";
                const ReportDocument& d = doc(*r);
                const auto pages = positionsByPage(d);
                ASSERT_FALSE(pages.empty()) << what;
                QStringList all;
                for (const QStringList& page : pages)
                    all << page;
                ASSERT_EQ(all.size(), count + 1) << what;
                EXPECT_EQ(all.last(), sum) << what;
                EXPECT_EQ(all[count - 1], QString::number(count)) << what;
                EXPECT_GE(pages.back().size(), 2) << what << ": the sum row alone on page " << pages.size();
                EXPECT_EQ(d.pageCount(), int(pages.size())) << what;
                const int basis = int(d.text().lastIndexOf(controller.LoadString(2146)));
                EXPECT_EQ(d.pageOfPosition(basis), int(pages.size())) << what;
            }
        }
    }
}

// The project summary and the cost listing, current and older forms, in every language: no word
// wider than its table cell (the layout would break it inside the word). FRIMO_PAGES_DIR keeps a
// picture of every page (project_list_fr_p1.png ...).
TEST_F(ProjectReportTest, NoWordWiderThanItsCellInEveryLanguage) {
    const QString kept = qEnvironmentVariable("FRIMO_PAGES_DIR");
    const char* const codes[] = {"", "de", "en", "fr", "ru", "es"};
    for (int16_t language = Cls_Definitions::I_Sp_D; language <= Cls_Definitions::I_Sp_S; ++language) {
        controller.i_spracheflag = language;
        // Units of every product line, named in the language, with their operating points.
        data->Items.clearRows();
        addLines(3);
        for (int16_t line = 3620; line <= 3624; ++line)
            add({.typ = "QX 3-05A",
                 .artikel = "2010110",
                 .linie = controller.LoadString(line),
                 .punkt = QStringLiteral("12,48\u00A0kW  1450\u00A0min-1")});
        const std::unique_ptr<ProjectTableReport> reports[] = {list(), listing(), olderList(),
                                                               olderListing()};
        for (const auto& r : reports)
            cellfit::expectWordsFitTheirCells(doc(*r), r->form()->windowTitle() + QStringLiteral(" ") +
                                                           QString::number(language));
        if (!kept.isEmpty()) {
            pdfpages::drawPages(doc(*reports[0]), kept,
                                QStringLiteral("project_list_%1").arg(codes[language]));
            pdfpages::drawPages(doc(*reports[1]), kept,
                                QStringLiteral("project_listing_%1").arg(codes[language]));
        }
    }
}

// A cooling point typed with its temperature keeps the unit beside the number in the narrow
// column of the summary and of the cost listing ("Congelados -20" and "°C" alone below it).
TEST_F(ProjectReportTest, ACoolingPointsTemperatureStandsWithItsUnitOnOneLine) {
    const QString points[] = {QStringLiteral("Congelados -20 °C"), QStringLiteral("Tiefkühlraum 2 -25 °C"),
                              QStringLiteral("Камера заморозки -18 °C")};
    for (int16_t language = Cls_Definitions::I_Sp_D; language <= Cls_Definitions::I_Sp_S; ++language) {
        controller.i_spracheflag = language;
        data->Items.clearRows();
        for (const QString& point : points)
            add({.kuehl = point, .typ = QStringLiteral("QX 3-06A")});
        const std::unique_ptr<ProjectTableReport> reports[] = {list(), listing()};
        for (const auto& r : reports) {
            const QStringList parted = cellfit::numbersPartedFromTheirUnit(doc(*r));
            EXPECT_TRUE(parted.isEmpty()) << r->form()->windowTitle().toStdString() << " " << language << ": "
                                          << parted.join(" | ").toStdString();
        }
    }
}

TEST_F(ProjectReportTest, ThreePagesInGermanAndRussian) {
    for (int16_t language : {Cls_Definitions::I_Sp_D, Cls_Definitions::I_Sp_R}) {
        controller.i_spracheflag = language;
        data->Items.clearRows();
        addLines(75);
        auto report = list();
        auto costs = listing();
        for (const ProjectTableReport* r : {static_cast<ProjectTableReport*>(report.get()),
                                            static_cast<ProjectTableReport*>(costs.get())}) {
            const std::string name = std::to_string(language) + " " + r->form()->windowTitle().toStdString();
            const auto pages = positionsByPage(doc(*r));
            ASSERT_EQ(pages.size(), 3u) << name;
            EXPECT_EQ(doc(*r).pageCount(), 3) << name;
            EXPECT_EQ(cell(*r, 31, 1, 3),
                      controller.LoadString(3007) + ": 2 " + controller.LoadString(1442) + " 3");
            EXPECT_EQ(cell(*r, 41, 1, 3),
                      controller.LoadString(3007) + ": 3 " + controller.LoadString(1442) + " 3");
            // Page 2 is a whole page: its head and the positions after those of page 1.
            EXPECT_EQ(cell(*r, 33, 5, 2), QStringLiteral("Frost GmbH"));
            EXPECT_EQ(pages[1].front(), QString::number(pages[0].size() + 1)) << name;
            EXPECT_EQ(pages[2].last(), controller.LoadString(3061)) << name;
            EXPECT_EQ(cell(*r, 45, int(pages[2].size()) + 1, 6), QStringLiteral("75")) << name;
            expectPagesFilled(doc(*r), QString::fromStdString(name));
            EXPECT_TRUE(doc(*r).text().endsWith(controller.LoadString(2146) + ": 2026"));
        }
        if (!qEnvironmentVariableIsEmpty("FRIMO_PROJECT_PDF_DIR")) {
            const QString dir = qEnvironmentVariable("FRIMO_PROJECT_PDF_DIR");
            exportPdf(doc(*report), QStringLiteral("%1/list-%2.pdf").arg(dir).arg(language));
            exportPdf(doc(*costs), QStringLiteral("%1/listing-%2.pdf").arg(dir).arg(language));
        }
    }
}

TEST_F(ProjectReportTest, SheetKindsGiveTheSameDocument) {
    add({});
    add({.kuehl = QString(40, 'k')});
    auto alone = list(0);
    auto together = list(2);
    EXPECT_EQ(alone->form()->DatenblattTyp(), 0);
    EXPECT_EQ(together->form()->DatenblattTyp(), 2);
    EXPECT_EQ(doc(*alone).text(), doc(*together).text());
    for (int table = 21; table <= 25; ++table)
        EXPECT_EQ(dump(doc(*alone), table), dump(doc(*together), table));
}

TEST_F(ProjectReportTest, NoPositionsNoWindow) {
    auto report = list();
    EXPECT_EQ(report->form(), nullptr);
    auto costs = listing();
    EXPECT_EQ(costs->form(), nullptr);
    EXPECT_EQ(olderList()->form(), nullptr);
}

// Every kind of project report, those of the older make-up too, shows its window once filled.
TEST_F(ProjectReportTest, EveryFilledReportShowsItsWindow) {
    addLines(2);
    const std::unique_ptr<ProjectTableReport> reports[] = {list(), listing(), olderList(), olderListing()};
    for (const auto& report : reports) {
        ASSERT_NE(report->form(), nullptr);
        EXPECT_TRUE(report->form()->isVisible()) << report->form()->windowTitle().toStdString();
    }
}

TEST_F(ProjectReportTest, EmptySystemYear) {
    g_SystemJahr.clear();
    add({});
    EXPECT_TRUE(doc(*list()).text().endsWith(QStringLiteral("Preisbasis: ")));
    EXPECT_EQ(cell(*olderListing(), 27, 1, 1), QStringLiteral("Preisbasis: "));
}

// ---------------------------------------------------------------- the cost listing

TEST_F(ProjectReportTest, ListingOnOnePage) {
    add({.kuehl = " TK 1 ", .gesamt = "100,50", .netto = "100,50", .proko = "80,00", .db = "20"});
    add({.varianten = "Grundgerät\nAbtauung",
         .gesamt = "200,25",
         .netto = "200,25",
         .proko = QVariant(),
         .db = "100"});
    auto report = listing();
    const ReportDocument& d = doc(*report);
    EXPECT_EQ(report->form()->I_ReportTyp, Cls_Definitions::I_DBA);
    EXPECT_EQ(report->form()->DatenblattTyp(), 1);
    EXPECT_EQ(report->form()->windowTitle(),
              QStringLiteral("Velgo - DB-Aufstellung (nur für internen Gebrauch)"));
    EXPECT_EQ(dump(d, 21), QStringList({" |DB-Aufstellung| Seite(n): 1 von 1",
                                        "Velgo|(nur für internen Gebrauch)|" + date()}));
    EXPECT_EQ(dump(d, 22), QStringList({" "}));
    EXPECT_EQ(dump(d, 23), QStringList({"Angebots-Nr:|A-17", "       | ", "Projektname:|Kühlhaus Nord", " | ",
                                        "Kunde:|Frost GmbH"}));
    EXPECT_EQ(dump(d, 24), QStringList({version() + "||"}));
    EXPECT_EQ(dump(d, 25),
              QStringList({"Pos.|Kühlstelle|Gerätetyp|Varianten|Bruttostück-\npreis [Euro]|Stück-\nzahl|"
                           "Gesamt Brutto [Euro]|Rabatt\n[%]|Gesamt Netto [Euro]|DB\n[%]|Proko\n[Euro]",
                           "1|TK 1|QX 40|Grundgerät|100,00|1|100,50|0,00|100,50|20|80,00",
                           "2|TK|QX 40|Grundgerät\nAbtauung|100,00|1|200,25|0,00|200,25|100| ",
                           // (300,75 - 80) / 300,75 = 73.4 %
                           "Summe|||||2|300,75||300,75|73|80,00"}));
    EXPECT_TRUE(d.text().endsWith(QStringLiteral("Preisbasis: 2026")));
    for (int column = 1; column <= 11; ++column) {
        // Headings and the sum unbroken in every language ("Summe", "Descuento", "[%]").
        const int n[] = {38, 57, 64, 66, 50, 40, 51, 40, 50, 30, 44};
        EXPECT_NEAR(*d.tableCellAttribute(25, 2, column, ReportDocument::CellWidth),
                    n[column - 1] / 530.0 * 15137, 1)
            << column;
    }
}

TEST_F(ProjectReportTest, ListingTotalsAndMargin) {
    const struct {
        const char* what;
        std::vector<Pos> positions;
        QString sumRow;
    } cases[] = {
        {"12.5 % goes to the even 12",
         {{.netto = "8,00", .proko = "7,00"}},
         "Summe|||||1|100,00||8,00|12|7,00"},
        {"37.5 % goes to the even 38",
         {{.netto = "8,00", .proko = "5,00"}},
         "Summe|||||1|100,00||8,00|38|5,00"},
        {"a net total of 0 gives 0", {{.netto = "0,00", .proko = "5,00"}}, "Summe|||||1|100,00||0,00|0|5,00"},
        {"a null cost price shows one blank and adds nothing",
         {{.proko = QVariant()}},
         "Summe|||||1|100,00||100,00|100|0,00"},
        {"more pieces than 16 bits hold",
         {{.anz = 20000}, {.anz = 20000}},
         "Summe|||||40000|200,00||200,00|20|160,00"},
        {"a margin beyond 16 bits",
         {{.netto = "0,01", .proko = "1000,00"}},
         "Summe|||||1|100,00||0,01|-9999900|1.000,00"},
    };
    for (const auto& c : cases) {
        data->Items.clearRows();
        for (const Pos& p : c.positions)
            add(p);
        auto report = listing();
        EXPECT_EQ(lastRow(*report, 25), c.sumRow) << c.what;
    }
}

// A report filled a second time totals that fill's positions alone, in both make-ups.
TEST_F(ProjectReportTest, AReportFilledAgainTotalsOnlyItsNewFill) {
    add({});
    const QString listSum = QStringLiteral("Summe|||||1|100,00||100,00");
    // (100 - 80) / 100 = 20 %
    const QString listingSum = QStringLiteral("Summe|||||1|100,00||100,00|20|80,00");
    Cls_ProjectReport list, olderList;
    Cls_ProjectRepDB listing, olderListing;
    for (ProjectTableReport* report :
         {static_cast<ProjectTableReport*>(&list), static_cast<ProjectTableReport*>(&olderList),
          static_cast<ProjectTableReport*>(&listing), static_cast<ProjectTableReport*>(&olderListing)}) {
        report->SetAppControler(controller);
        report->setToday(kToday);
    }
    for (int fill = 1; fill <= 2; ++fill) {
        int32_t kind = 0;
        list.ReportAusfuellen(*data, kind);
        olderList.X_ReportAusfuellen(*data, kind);
        listing.ReportAusfuellen(*data);
        olderListing.XX_ReportAusfuellen(*data);
        EXPECT_EQ(lastRow(list, 25), listSum) << "fill " << fill;
        EXPECT_EQ(lastRow(olderList, 25), listSum) << "fill " << fill;
        EXPECT_EQ(lastRow(listing, 25), listingSum) << "fill " << fill;
        EXPECT_EQ(lastRow(olderListing, 25), listingSum) << "fill " << fill;
    }
}

TEST_F(ProjectReportTest, BackgroundColourOfTheListing) {
    add({});
    auto report = listing();
    int16_t red = 12;
    report->ChangeBackColor(red);
    EXPECT_EQ(doc(*report).backgroundColor(), QColor(255, 0, 0));
    // Both ends of the palette are colours of it.
    for (const auto& [code, colour] :
         {std::pair{int16_t(15), QColor(255, 255, 255)}, {int16_t(0), QColor(0, 0, 0)}}) {
        int16_t chosen = code;
        report->ChangeBackColor(chosen);
        EXPECT_EQ(doc(*report).backgroundColor(), colour) << code;
    }
    report->ChangeBackColor(red);
    for (int16_t wrong : {int16_t(16), int16_t(-1)}) {
        EXPECT_THROW(report->ChangeBackColor(wrong), std::invalid_argument) << wrong;
        EXPECT_EQ(doc(*report).backgroundColor(), QColor(255, 0, 0)) << "a refused colour changes nothing";
    }
}

TEST_F(ProjectReportTest, InternalPrintPrintsBothWindowsTogether) {
    add({});
    auto report = list(2);
    auto costs = listing();
    QStringList log;
    FrmDatenblatt* windows[] = {report->form(), costs->form()};
    const char* names[] = {"list", "listing"};
    for (int i = 0; i < 2; ++i) {
        auto dialogs = std::make_unique<FakeDialogs>();
        dialogs->printAnswers.push_back(PrintChoice{.printerName = "PDF", .outputFile = {}});
        windows[i]->setDialogs(std::move(dialogs));
        windows[i]->setPrinter(std::make_unique<FakePrinter>(log, names[i]));
    }
    costs->form()->unuPrint_Click();
    EXPECT_EQ(log, QStringList({"list: begin PDF", "list: page 1", "list: end", "listing: begin PDF",
                                "listing: page 1", "listing: end"}));
}

// ---------------------------------------------------------------- the older make-up

TEST_F(ProjectReportTest, OlderListFillsPagesByTwentyFourLines) {
    addLines(24);
    auto report = olderList();
    const ReportDocument& d = doc(*report);
    EXPECT_EQ(report->form()->I_ReportTyp, Cls_Definitions::I_PROJECTBLATT);
    QStringList table = dump(d, 25);
    ASSERT_EQ(table.size(), 26) << "the sum row is row 26, the table's last";
    EXPECT_EQ(table[1], QStringLiteral("1|TK|QX 40|Grundgerät |100,00|1|100,00|0,00|100,00"));
    EXPECT_EQ(table[25], QStringLiteral("Summe|||||24|2.400,00||2.400,00"));
    EXPECT_EQ(dump(d, 27), QStringList({"Preisbasis: 2026|"}))
        << "the price basis stands in a table of its own";
    EXPECT_EQ(dump(d, 21), QStringList({"|Projektzusammenstellung| Seite(n): 1 von 1", "Velgo|| "}));
    EXPECT_EQ(cell(*report, 24, 1, 1),
              controller.LoadString(2040) + ": " + controller.GetEnvt().getVersion());
    EXPECT_FALSE(d.tableExists(31));
}

TEST_F(ProjectReportTest, OlderListPages) {
    // 25 positions: page 2 begins with the 25th; a first position over 24 lines keeps page 1 empty.
    addLines(25);
    {
        auto report = olderList();
        EXPECT_EQ(dump(doc(*report), 25).size(), 25) << "page 1 ends with its last position";
        EXPECT_EQ(dump(doc(*report), 35), QStringList({dump(doc(*report), 25)[0],
                                                       "25|TK|QX 40|Grundgerät |100,00|1|100,00|0,00|100,00",
                                                       "Summe|||||25|2.500,00||2.500,00"}));
        EXPECT_EQ(cell(*report, 21, 1, 3), QStringLiteral(" Seite(n): 1 von 2"));
        EXPECT_EQ(cell(*report, 31, 1, 3), QStringLiteral(" Seite(n): 2 von 2"));
        EXPECT_EQ(cell(*report, 34, 1, 1), version()) << "later pages have \" : \"";
        EXPECT_EQ(doc(*report).pageCount(), 2);
        if (!qEnvironmentVariableIsEmpty("FRIMO_PROJECT_PDF_DIR"))
            exportPdf(doc(*report), qEnvironmentVariable("FRIMO_PROJECT_PDF_DIR") + "/older-list.pdf");
    }
    data->Items.clearRows();
    addPositionOfLines(25);
    addLines(1);
    controller.i_spracheflag = Cls_Definitions::I_Sp_R;
    auto report = olderList();
    EXPECT_EQ(dump(doc(*report), 25).size(), 1) << "page 1 keeps only the heading row";
    EXPECT_EQ(dump(doc(*report), 35).size(), 2) << "the long position stands alone";
    EXPECT_EQ(lastRow(*report, 45), controller.LoadString(3061) + "|||||2|200,00||200,00");
    EXPECT_EQ(cell(*report, 31, 1, 3),
              controller.LoadString(3007) + ": 2 " + controller.LoadString(1442) + " 3")
        << "the page count in the user's language";
    EXPECT_EQ(cell(*report, 47, 1, 1), controller.LoadString(2146) + ": 2026");
}

TEST_F(ProjectReportTest, OlderListDoesNotYieldWhileItFills) {
    addLines(30);
    bool changed = false;
    // Anything the event loop would run during the fill (a user's edit of the project) waits.
    QTimer::singleShot(0, [&] {
        changed = true;
        data->Items.clearRows();
    });
    auto report = olderList();
    EXPECT_FALSE(changed);
    EXPECT_EQ(cell(*report, 35, 7, 1), QStringLiteral("30"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(changed);
}

TEST_F(ProjectReportTest, OlderListing) {
    for (int i = 0; i < 23; ++i)
        add({.proko = i == 0 ? QVariant() : QVariant(QStringLiteral("80,00"))});
    add({.proko = QVariant()});
    add({.proko = QVariant()});
    auto report = olderListing();
    const ReportDocument& d = doc(*report);
    EXPECT_EQ(report->form()->windowTitle(), QStringLiteral("Velgo - DB-Aufstellung"));
    EXPECT_EQ(report->form()->DatenblattTyp(), 1);
    EXPECT_EQ(dump(d, 25).size(), 24) << "23 lines a page";
    EXPECT_EQ(cell(*report, 25, 2, 11), QString()) << "a null cost price is empty on an ordinary row";
    EXPECT_EQ(cell(*report, 35, 2, 11), QStringLiteral(" ")) << "and one blank first on a page begun";
    EXPECT_EQ(cell(*report, 35, 3, 11), QString());
    EXPECT_EQ(lastRow(*report, 35), "Summe|||||25|2.500,00||2.500,00|30|1.760,00");
    EXPECT_EQ(dump(d, 37), QStringList({"Preisbasis: 2026|"}));
    EXPECT_EQ(dump(d, 21),
              QStringList({" |DB-Aufstellung| Seite(n): 1 von 2", "Velgo|(nur für internen Gebrauch)| "}));
    EXPECT_EQ(dump(d, 33)[1], QStringLiteral("       | "));
    EXPECT_EQ(cell(*report, 34, 1, 1), version());
}

} // namespace
