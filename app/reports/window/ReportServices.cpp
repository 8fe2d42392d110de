#include "ReportServices.h"

#include "ReportDocument.h"
#include "ReportPdf.h"

#include "core/WholeFileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

// "RTF-Format (*.rtf)|*.rtf" style filters become Qt's "RTF-Format (*.rtf)".
QString qtFilter(const QString& filter) {
    return filter.section(u'|', 0, 0);
}

/// The extension of a "Text (*.ext)|*.ext" filter; empty when it names none.
QString filterExtension(const QString& filter) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<FileChoice> choice(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return FileChoice{QFileInfo(path).fileName(), path};
}

class QtReportDialogs final : public ReportDialogs {
public:
    std::optional<FileChoice> openFile(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& folder) override {
        return choice(QFileDialog::getOpenFileName(parent, title, folder, qtFilter(filter), nullptr,
                                                   QFileDialog::ReadOnly));
    }
    std::optional<FileChoice> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& suggested) override {
        const QString extension = filterExtension(filter);
        QFileDialog dialog(parent, title, suggested, qtFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without extension gets it before the dialog asks about overwriting.
        dialog.setDefaultSuffix(extension);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QString chosen = dialog.selectedFiles().value(0);
        if (chosen.isEmpty()) return std::nullopt;
        // A name with another extension gets the document's too; that file the dialog did not ask about.
        const QString path = extension.isEmpty() ? chosen : withExtension(chosen, extension);
        if (path != chosen && QFileInfo::exists(path) &&
            QMessageBox::question(parent, title,
                                  (replaceQuestion.isEmpty() ? QStringLiteral("%1") : replaceQuestion)
                                      .arg(QFileInfo(path).fileName())) != QMessageBox::Yes)
            return std::nullopt;
        return choice(path);
    }
    std::optional<PrintChoice> print(QWidget* parent, int pageCount, const QString& printerName) override {
        QPrinter printer;
        if (!printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printerName))
            printer.setPrinterName(printerName);
        printer.setCopyCount(1);
        printer.setPageOrientation(printOrientation);
        printer.setFromTo(1, pageCount);
        // Print to file is Qt's PDF writer. It is offered with the document's name; without a
        // printer it is the dialog's only choice and starts with the file in the report folder.
        if (!printFile.isEmpty()) {
            printer.setDocName(QFileInfo(printFile).completeBaseName());
            if (QPrinterInfo::availablePrinterNames().isEmpty()) printer.setOutputFileName(printFile);
        }
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, pageCount);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        PrintChoice result;
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            result.outputFile = withExtension(printer.outputFileName(), QStringLiteral("pdf"));
        else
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
        m_pdfWriter.reset();
        m_pdfBuffer.reset();
        m_printer.reset();
        m_pdf.clear();
        m_outputFile = choice.outputFile;
        m_fileWrite = {};
        QPageLayout layout = documentPageLayout(document);
        layout.setOrientation(choice.orientation);
        QPaintDevice* device = nullptr;
        if (!m_outputFile.isEmpty()) {
            // Print to file: drawn into memory and written whole when the job ends, so that a
            // file that cannot be written in full leaves the old one as it was.
            m_pdfBuffer = std::make_unique<QBuffer>(&m_pdf);
            m_pdfBuffer->open(QIODevice::WriteOnly);
            m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfBuffer.get());
            preparePdfWriter(*m_pdfWriter, layout);
            device = m_pdfWriter.get();
        } else {
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            preparePrintJob(*m_printer, choice, layout);
            device = m_printer.get();
        }
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(device)) {
            m_error =
                m_outputFile.isEmpty()
                    ? QStringLiteral("The printer \"%1\" cannot start a print job.").arg(choice.printerName)
                    : QStringLiteral("%1: the PDF cannot be drawn.").arg(m_outputFile);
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
        if (m_pdfWriter ? m_pdfWriter->newPage() : m_printer->newPage()) return true;
        m_error = QStringLiteral("The printer cannot start a new page.");
        return false;
    }
    bool endJob() override {
        if (!m_painter->end()) {
            m_error = QStringLiteral("The print job could not be finished.");
            return false;
        }
        if (m_outputFile.isEmpty()) return true;
        m_pdfWriter.reset();
        m_pdfBuffer.reset();
        m_fileWrite = frimo::writeWholeFile(m_outputFile, m_pdf);
        m_pdf.clear();
        if (m_fileWrite) return true;
        m_error = QStringLiteral("%1: the PDF file cannot be written (%2)")
                      .arg(m_outputFile, m_fileWrite.systemText());
        return false;
    }
    QString errorString() const override { return m_error; }
    frimo::FileWriteResult fileWrite() const override { return m_fileWrite; }

private:
    std::unique_ptr<QPrinter> m_printer;
    QByteArray m_pdf;
    std::unique_ptr<QBuffer> m_pdfBuffer;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    std::unique_ptr<QPainter> m_painter;
    QString m_outputFile;
    frimo::FileWriteResult m_fileWrite;
    QString m_error;
};

} // namespace

QString withExtension(const QString& path, const QString& extension) {
    // A folder stays what it names: writing into it fails and says so.
    if (path.isEmpty() || extension.isEmpty() || QFileInfo(path).isDir()) return path;
    const QString ending = QLatin1Char('.') + extension;
    if (QFileInfo(path).fileName().endsWith(ending, Qt::CaseInsensitive)) return path;
    return path.endsWith(QLatin1Char('.')) ? path + extension : path + ending;
}

QString fileNameOf(const QString& documentName) {
    QString name;
    for (const QChar c : documentName.simplified()) {
        const bool refused =
            c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += refused ? QLatin1Char('_') : c;
    }
    // A name of dots alone would name a folder.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.trimmed();
}

void preparePrintJob(QPrinter& printer, const PrintChoice& choice, const QPageLayout& layout) {
    // The job goes to the printer named in the dialog; the system's default stays as it is.
    if (!choice.printerName.isEmpty()) printer.setPrinterName(choice.printerName);
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    printer.setCopyCount(1);
    // Without it the queue lists the job by no name.
    printer.setDocName(choice.jobName);
}

std::unique_ptr<ReportDialogs> makeQtReportDialogs() {
    return std::make_unique<QtReportDialogs>();
}

std::unique_ptr<ReportPrinter> makeQtReportPrinter() {
    return std::make_unique<QtReportPrinter>();
}
