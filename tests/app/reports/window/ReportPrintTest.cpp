// Printing page by page with range and copies, print groups, drawing a page, PDF export.

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportPdf.h"
#include "ReportWindowFixtures.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"

#include "MessageBoxRecorder.h"

#include <QDir>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// A body of `pages` pages, "Page N" on each.
QString pagesBody(int pages) {
    QString body;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) body += QStringLiteral("<page-break/>\n");
        body += QStringLiteral("<p size=\"24\">Page %1 <field id=\"%1\" name=\"P%1\">Ää Жж</field></p>\n")
                    .arg(page);
    }
    return body;
}

struct PrintingWindow {
    PrintingWindow(Cls_Controler& controller, const QString& templatePath, QStringList& log,
                   QString name = {}) {
        form.AppControler = &controller;
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        form.setDialogs(std::move(fake));
        auto device = std::make_unique<FakePrinter>(log, name);
        printer = device.get();
        form.setPrinter(std::move(device));
        form.document().loadFile(templatePath);
    }
    FrmDatenblatt form;
    FakeDialogs* dialogs = nullptr;
    FakePrinter* printer = nullptr;
};

PrintChoice choice(int copies, std::optional<std::pair<int, int>> range = std::nullopt) {
    PrintChoice c;
    c.printerName = QStringLiteral("Office");
    c.copies = copies;
    if (range) {
        c.pageRange = true;
        c.fromPage = range->first;
        c.toPage = range->second;
    }
    return c;
}

class ReportPrintTest : public ::testing::Test {
protected:
    void SetUp() override { threePages = writeTemplate(dir, "three.tx", pagesBody(3)); }
    QTemporaryDir dir;
    QString threePages;
    Cls_Controler controller;
    QStringList log;
};

TEST_F(ReportPrintTest, CopiesAreJobsAndPagesFollowTheRange) {
    const QStringList job = {"begin Office", "page 1", "new page", "page 2", "new page", "page 3", "end"};
    const struct {
        const char* what;
        PrintChoice choice;
        QStringList expected;
    } cases[] = {
        {"all pages, two copies: two jobs", choice(2), job + job},
        {"pages 2 to 2: no new page", choice(1, std::pair{2, 2}), {"begin Office", "page 2", "end"}},
        {"pages 2 to 3", choice(1, std::pair{2, 3}), {"begin Office", "page 2", "new page", "page 3", "end"}},
        {"a range past the end stops at the last page",
         choice(1, std::pair{3, 9}),
         {"begin Office", "page 3", "end"}},
    };
    for (const auto& c : cases) {
        log.clear();
        PrintingWindow w(controller, threePages, log);
        ASSERT_EQ(w.form.document().pageCount(), 3);
        w.dialogs->printAnswers.push_back(c.choice);
        w.form.PrintReport();
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(w.dialogs->asked, QStringList{"print 3 "}) << c.what;
    }
}

TEST_F(ReportPrintTest, CancelPrintsNothingAndAFailureStopsWithAMessage) {
    MessageBoxRecorder boxes;
    PrintingWindow w(controller, threePages, log);
    w.form.PrintReport(); // the dialog is cancelled
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());

    w.printer->failOnPage = 2;
    w.dialogs->printAnswers.push_back(choice(2));
    w.form.PrintReport();
    EXPECT_EQ(log, (QStringList{"begin Office", "page 1", "new page", "end"}));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains("the printer is out of paper"));
}

// Whichever step of the printer fails, a job that began is ended, the user reads why, and no
// further copy is started.
TEST_F(ReportPrintTest, AFailingPrinterStepEndsTheJobAndStopsWithAMessage) {
    const struct {
        const char* step;
        QStringList expected;
    } cases[] = {
        {"begin", {"begin Office failed"}},
        {"new page", {"begin Office", "page 1", "new page failed", "end"}},
        {"end", {"begin Office", "page 1", "new page", "page 2", "new page", "page 3", "end failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        MessageBoxRecorder boxes;
        log.clear();
        PrintingWindow w(controller, threePages, log);
        w.printer->failingStep = QLatin1String(c.step);
        w.dialogs->printAnswers.push_back(choice(2));
        w.form.PrintReport();
        EXPECT_EQ(log, c.expected);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.contains("the printer is out of paper"));
    }
}

TEST_F(ReportPrintTest, PrintGroupsPrintTogetherInLoadOrder) {
    PrintingWindow first(controller, threePages, log, "first"), alone(controller, threePages, log, "alone"),
        second(controller, threePages, log, "second"), closed(controller, threePages, log, "closed");
    first.form.setDatenblattTyp(1);
    second.form.setDatenblattTyp(2);
    closed.form.setDatenblattTyp(1);
    closed.form.close();
    for (PrintingWindow* w : {&first, &alone, &second, &closed})
        for (int i = 0; i < 2; ++i)
            w->dialogs->printAnswers.push_back(choice(1, std::pair{1, 1}));

    alone.form.unuPrint_Click();
    EXPECT_EQ(log, (QStringList{"alone: begin Office", "alone: page 1", "alone: end"}));
    log.clear();
    second.form.unuPrint_Click();
    EXPECT_EQ(log, (QStringList{"first: begin Office", "first: page 1", "first: end", "second: begin Office",
                                "second: page 1", "second: end"}));
    EXPECT_EQ(first.dialogs->asked.size(), 1);
    EXPECT_EQ(second.dialogs->asked.size(), 1);
    EXPECT_TRUE(closed.dialogs->asked.isEmpty());
}

// The print dialog first offers the sheet's orientation, else the document's shape: a landscape
// list is not printed upright unless the user turns it.
TEST_F(ReportPrintTest, TheDialogOffersTheSheetsOrientation) {
    struct Case {
        const char* what;
        int32_t sheet; // the page set-up's orientation (0: none)
        bool landscapePage;
        QPageLayout::Orientation offered;
    };
    const Case cases[] = {
        {"landscape sheet", 2, false, QPageLayout::Landscape},
        {"portrait sheet", 1, true, QPageLayout::Portrait},
        {"no sheet, landscape page", 0, true, QPageLayout::Landscape},
        {"no sheet, upright page", 0, false, QPageLayout::Portrait},
    };
    for (const Case& c : cases) {
        PrintingWindow w(controller, threePages, log);
        w.form.setPrintOrientation(c.sheet);
        if (c.landscapePage) w.form.document().setOrientation(ReportDocument::Orientation::Landscape);
        w.form.PrintReport(); // the dialog is cancelled
        EXPECT_EQ(w.dialogs->printOrientation, c.offered) << c.what;
    }
}

// A template inserted after the window's page counter was set gets its tables numbered for
// that page.
TEST_F(ReportPrintTest, InsertedTemplateTakesTheWindowsPageCounter) {
    const QString page = writeTemplate(dir, "page.tx", fieldsBody({}, {21, 25}));
    FrmDatenblatt form;
    form.AppControler = &controller;
    ReportDocument& doc = form.document();
    ASSERT_TRUE(doc.loadFile(page));
    form.setCurrentpages(3);
    doc.setSelectionStart(int(doc.text().size()));
    ASSERT_TRUE(doc.loadFile(page, ReportDocument::Format::Template, true)) << doc.lastError().toStdString();
    EXPECT_TRUE(doc.tableExists(41));
    EXPECT_TRUE(doc.tableExists(45));
    EXPECT_TRUE(doc.tableExists(25));
}

TEST_F(ReportPrintTest, APageIsDrawnAtTheDevicesResolution) {
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(threePages));
    ASSERT_EQ(doc.pageCount(), 3);
    // Each page, the last too, at 48 dots per inch: half the layout's resolution.
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        QImage page(doc.pageWidth() * 48 / 1440, doc.pageHeight() * 48 / 1440, QImage::Format_RGB32);
        page.setDotsPerMeterX(int(48 / 0.0254));
        page.setDotsPerMeterY(int(48 / 0.0254));
        page.fill(Qt::white);
        QPainter painter(&page);
        EXPECT_FALSE(doc.printPage(painter, 0));
        EXPECT_FALSE(doc.printPage(painter, 4));
        ASSERT_TRUE(doc.printPage(painter, number)) << doc.lastError().toStdString();
        painter.end();
        // Ink inside the top margin's box of the text only, nothing in the bottom half.
        auto inkIn = [&](QRect area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (page.pixelColor(x, y) != Qt::white) return true;
            return false;
        };
        const int marginX = doc.marginLeft() * 48 / 1440, marginY = doc.marginTop() * 48 / 1440;
        EXPECT_TRUE(inkIn(QRect(marginX, marginY, page.width() / 2, 40)));
        EXPECT_FALSE(inkIn(QRect(0, page.height() / 2, page.width(), page.height() / 2)));
        EXPECT_FALSE(inkIn(QRect(0, 0, page.width(), marginY - 1)));
    }
}

/// The rows of a page's top margin that hold ink, drawn at `dpi`: first and last row in points
/// from the paper's top edge; none without ink.
std::optional<std::pair<double, double>> headInk(const ReportDocument& doc, int page, int dpi) {
    // Only the band above the text: a whole page at the PDF writer's resolution is large.
    QImage band(doc.pageWidth() * dpi / 1440, doc.marginTop() * dpi / 1440, QImage::Format_Grayscale8);
    band.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    band.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    band.fill(Qt::white);
    QPainter painter(&band);
    if (!doc.printPage(painter, page)) return std::nullopt;
    painter.end();
    int first = -1, last = -1;
    for (int y = 0; y < band.height(); ++y) {
        const uchar* row = band.constScanLine(y);
        if (std::any_of(row, row + band.width(), [](uchar grey) { return grey < 128; })) {
            if (first < 0) first = y;
            last = y;
        }
    }
    if (first < 0) return std::nullopt;
    return std::pair{first * 72.0 / dpi, (last + 1) * 72.0 / dpi};
}

// The head of a page that continues the one before is drawn in its own point size on every
// device: the screen's resolution, a printer's and the PDF writer's (1200 dots per inch).
TEST_F(ReportPrintTest, TheHeadOfAContinuedPageHasItsSizeOnEveryDevice) {
    QString body;
    for (int line = 1; line <= 120; ++line)
        body += QStringLiteral("<p size=\"12\">Line %1</p>\n").arg(line);
    ReportDocument doc;
    ASSERT_TRUE(doc.loadFile(writeTemplate(dir, "long.tx", body)));
    ASSERT_GE(doc.pageCount(), 2);
    ASSERT_TRUE(doc.pageContinues(2));
    doc.setPageLines({QStringLiteral("JX 2-04B\tPage(s): #PAGE# of #PAGES#"), QString(), 8});
    const auto screen = headInk(doc, 2, 96);
    ASSERT_TRUE(screen);
    for (const int dpi : {96, 150, 300, 600, 1200}) {
        const auto ink = headInk(doc, 2, dpi);
        ASSERT_TRUE(ink) << dpi << " dpi: no head drawn";
        const double height = ink->second - ink->first;
        // Capitals and digits of an 8 point line: about 6 points, never the size of a title.
        EXPECT_GT(height, 3) << dpi << " dpi";
        EXPECT_LT(height, 10) << dpi << " dpi";
        EXPECT_NEAR(height, screen->second - screen->first, 1.5) << dpi << " dpi";
        // Whole on the paper and above the text.
        EXPECT_GT(ink->first, 2) << dpi << " dpi";
        EXPECT_LT(ink->second, doc.marginTop() / 20.0) << dpi << " dpi";
    }
    EXPECT_FALSE(headInk(doc, 1, 300)) << "page 1 has a head of its own";
}

/// A page as a device that keeps the texts drawn on it and where each starts (its baseline's left
/// end, in the device's pixels): the head and foot are read back as text, not as ink.
class TextRecorder final : public QPaintDevice {
public:
    struct Drawn {
        QString text;
        QPointF at;
    };
    TextRecorder(QSizeF pagePoints, int dpi)
        : m_size(int(pagePoints.width() * dpi / 72), int(pagePoints.height() * dpi / 72)), m_dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Drawn>& texts() const { return m_engine.texts; }
    /// The texts drawn whose baseline lies between `top` and `bottom` (pixels), left to right,
    /// parted into those that start in the left and the right half of the page.
    std::pair<QString, QString> textsBetween(double top, double bottom) const {
        std::vector<Drawn> band;
        for (const Drawn& drawn : texts())
            if (drawn.at.y() >= top && drawn.at.y() < bottom) band.push_back(drawn);
        std::sort(band.begin(), band.end(),
                  [](const Drawn& a, const Drawn& b) { return a.at.x() < b.at.x(); });
        std::pair<QString, QString> parts;
        for (const Drawn& drawn : band)
            (drawn.at.x() < m_size.width() / 2.0 ? parts.first : parts.second) += drawn.text;
        return parts;
    }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform) m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& point, const QTextItem& item) override {
            texts.push_back({item.text(), m_transform.map(point)});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<Drawn> texts;

    private:
        QTransform m_transform;
    };
    QSize m_size;
    int m_dpi;
    mutable Engine m_engine;
};

// Every page gets the foot with its own number and the count; a page the text runs onto gets the
// head, its left part at the left and its page words at the right edge, above the text. The
// first page and a page that an explicit break begins bring their own head and get none.
TEST_F(ReportPrintTest, EveryPrintedPageCarriesItsHeadAndFootWithItsOwnNumbers) {
    QString runsOn;
    for (int line = 1; line <= 120; ++line)
        runsOn += QStringLiteral("<p size=\"12\">Line %1</p>\n").arg(line);
    const struct {
        const char* name;
        QString body;
        bool continues; ///< the pages after the first continue it
    } documents[] = {{"long.tx", runsOn, true}, {"broken.tx", pagesBody(3), false}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.name);
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(writeTemplate(dir, QString::fromLatin1(d.name), d.body)));
        doc.setPageLines({QStringLiteral("QX 2-04A\tSeite(n): #PAGE# von #PAGES#"),
                          QStringLiteral("Frost GmbH #PAGE#/#PAGES#"), 8});
        const int pages = doc.pageCount();
        ASSERT_GE(pages, 3);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            constexpr int dpi = 300;
            TextRecorder device(QSizeF(doc.pageWidth() / 20.0, doc.pageHeight() / 20.0), dpi);
            QPainter painter(&device);
            ASSERT_TRUE(doc.printPage(painter, page)) << doc.lastError().toStdString();
            painter.end();
            const double top = doc.marginTop() / 1440.0 * dpi;
            const double bottom = device.height() - doc.marginBottom() / 1440.0 * dpi;
            const auto [headLeft, headRight] = device.textsBetween(0, top);
            if (d.continues && page > 1) {
                EXPECT_EQ(headLeft, QStringLiteral("QX 2-04A"));
                EXPECT_EQ(headRight, QStringLiteral("Seite(n): %1 von %2").arg(page).arg(pages));
            } else {
                EXPECT_EQ(headLeft + headRight, QString()) << "a page of its own beginning has no head";
            }
            const auto [footLeft, footRight] = device.textsBetween(bottom, device.height());
            EXPECT_EQ(footLeft, QStringLiteral("Frost GmbH %1/%2").arg(page).arg(pages));
            EXPECT_EQ(footRight, QString());
            // The body drew its own lines between head and foot.
            const auto [bodyLeft, bodyRight] = device.textsBetween(top, bottom);
            EXPECT_FALSE(bodyLeft.isEmpty());
        }
    }
}

// Print to file offers the document's name in the report folder, and the job carries that name
// to the print queue; a document without a name of its own is named by the window's caption.
TEST_F(ReportPrintTest, PrintToFileAndThePrintQueueGetTheDocumentsName) {
    const QString reports = dir.filePath(QStringLiteral("user/report"));
    controller.Envirement().UserPathReport = reports;
    const struct {
        const char* documentName;
        const char* caption; ///< after the maker's name
        const char* offered;
    } cases[] = {{"A-17 QX 2-04A Angebot", "Angebot", "A-17 QX 2-04A Angebot"},
                 {"", "Rückkühler", "Rückkühler"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        PrintingWindow w(controller, threePages, log);
        w.form.setDocumentName(QString::fromUtf8(c.documentName));
        w.form.setWindowTitle(FrmDatenblatt::companyCaption(QString::fromUtf8(c.caption)));
        w.dialogs->printAnswers.push_back(choice(1));
        w.form.PrintReport();
        EXPECT_EQ(w.dialogs->printFile,
                  QDir(reports).filePath(QString::fromUtf8(c.offered) + QStringLiteral(".pdf")));
        EXPECT_EQ(w.printer->lastJob.jobName, QString::fromUtf8(c.offered));
    }
    // The system's printer takes the name for its queue.
    PrintChoice job = choice(1);
    job.printerName.clear();
    job.jobName = QStringLiteral("A-17 QX 2-04A Angebot");
    QPrinter printer;
    preparePrintJob(printer, job, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    EXPECT_EQ(printer.docName(), job.jobName);
    EXPECT_EQ(printer.copyCount(), 1);
}

TEST_F(ReportPrintTest, PdfHasOnePagePerPage) {
    for (int pages : {1, 3}) {
        ReportDocument doc;
        ASSERT_TRUE(doc.loadFile(writeTemplate(dir, QStringLiteral("p%1.tx").arg(pages), pagesBody(pages))));
        const QString path = dir.filePath(QStringLiteral("p%1.pdf").arg(pages));
        QString error;
        ASSERT_TRUE(exportPdf(doc, path, &error)) << error.toStdString();
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        EXPECT_TRUE(content.startsWith("%PDF-"));
        const auto pageObjects =
            QString::fromLatin1(content).count(QRegularExpression("/Type\\s*/Page(?!s)"));
        EXPECT_EQ(pageObjects, pages);
    }
    ReportDocument doc;
    QString error;
    EXPECT_FALSE(exportPdf(doc, dir.filePath("missing/folder/x.pdf"), &error));
    EXPECT_TRUE(error.contains("x.pdf"));
}

} // namespace
