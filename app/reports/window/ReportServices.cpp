#include "ReportServices.h"

#include "ReportDocument.h"
#include "ReportPdf.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// "RTF-Format (*.rtf)|*.rtf" style filters become Qt's "RTF-Format (*.rtf)".
QString qtFilter(const QString& filter) {
    return filter.section(u'|', 0, 0);
}

std::optional<FileChoice> choice(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return FileChoice{QFileInfo(path).fileName(), path};
}

class QtReportDialogs final : public ReportDialogs {
public:
    std::optional<FileChoice> openFile(QWidget* parent, const QString& title,
                                       const QString& filter) override {
        return choice(QFileDialog::getOpenFileName(parent, title, QString(), qtFilter(filter), nullptr,
                                                   QFileDialog::ReadOnly));
    }
    std::optional<FileChoice> saveFile(QWidget* parent, const QString& title,
                                       const QString& filter) override {
        return choice(QFileDialog::getSaveFileName(parent, title, QString(), qtFilter(filter)));
    }
    std::optional<PrintChoice> print(QWidget* parent, int pageCount, const QString& printerName) override {
        QPrinter printer;
        if (!printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printerName))
            printer.setPrinterName(printerName);
        printer.setCopyCount(1);
        printer.setPageOrientation(printOrientation);
        printer.setFromTo(1, pageCount);
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, pageCount);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        PrintChoice result;
        result.printerName = printer.printerName();
        result.pageRange = printer.printRange() == QPrinter::PageRange;
        result.fromPage = printer.fromPage();
        result.toPage = printer.toPage();
        result.copies = std::max(1, printer.copyCount());
        result.orientation = printer.pageLayout().orientation();
        return result;
    }
};

class QtReportPrinter final : public ReportPrinter {
public:
    bool beginJob(const PrintChoice& choice, const ReportDocument& document) override {
        m_painter.reset();
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The job goes to the printer named in the dialog; the system's default stays as it is.
        if (!choice.printerName.isEmpty()) m_printer->setPrinterName(choice.printerName);
        m_printer->setFullPage(true);
        QPageLayout layout = documentPageLayout(document);
        layout.setOrientation(choice.orientation);
        m_printer->setPageLayout(layout);
        m_printer->setCopyCount(1);
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_printer.get())) {
            m_error = QStringLiteral("The printer \"%1\" cannot start a print job.").arg(choice.printerName);
            return false;
        }
        return true;
    }
    bool printPage(const ReportDocument& document, int page) override {
        if (document.printPage(*m_painter, page)) return true;
        m_error = document.lastError();
        return false;
    }
    bool newPage() override {
        if (m_printer->newPage()) return true;
        m_error = QStringLiteral("The printer cannot start a new page.");
        return false;
    }
    bool endJob() override {
        if (m_painter->end()) return true;
        m_error = QStringLiteral("The print job could not be finished.");
        return false;
    }
    QString errorString() const override { return m_error; }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_error;
};

} // namespace

std::unique_ptr<ReportDialogs> makeQtReportDialogs() {
    return std::make_unique<QtReportDialogs>();
}

std::unique_ptr<ReportPrinter> makeQtReportPrinter() {
    return std::make_unique<QtReportPrinter>();
}
