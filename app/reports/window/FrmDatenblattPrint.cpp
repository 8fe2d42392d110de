// Printing a report window: alone or with its print group, page by page on the printer chosen
// in the print dialog. The system's default printer is never changed.

#include "FrmDatenblatt.h"

#include "ReportDocument.h"
#include "ReportServices.h"

#include "core/Cls_Controler.h"

#include <algorithm>

void FrmDatenblatt::unuPrint_Click() {
    ensureLoaded();
    if (m_datenblattTyp != 1 && m_datenblattTyp != 2) {
        PrintReport();
        return;
    }
    // The windows of both groups print together, each after its own dialog, in load order.
    for (FrmDatenblatt* window : openReportWindows())
        if (window->DatenblattTyp() == 1 || window->DatenblattTyp() == 2) window->PrintReport();
}

namespace {
/// No printer was chosen: how to get a PDF instead.
constexpr int16_t kTextNoPrinter = 3562;
/// The PDF file of a print to file could not be written.
constexpr int16_t kTextPdfNotWritten = 3561;
} // namespace

void FrmDatenblatt::PrintReport() {
    ensureLoaded();
    // The pages may have moved since the document was filled (the user typed in it).
    m_document->updatePageNumbers();
    const int pages = m_document->pageCount();
    // The printer the program printed on last is preselected and stays the program's printer.
    const QString remembered = AppControler ? AppControler->programPrinter() : QString();
    // Without an orientation of its own the dialog offers the document's shape, so that a
    // landscape sheet is not printed upright by default.
    const bool landscape =
        m_printOrientation == 2 ||
        (m_printOrientation != 1 && m_document->orientation() == ReportDocument::Orientation::Landscape);
    dialogs().printOrientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    dialogs().printFile = suggestedPath(QStringLiteral("pdf"));
    auto choice = dialogs().print(this, pages, remembered);
    if (!choice) return;
    choice->jobName = documentName();
    // Without a printer the dialog names none: no job could start, and a PDF is what the user can have.
    if (choice->printerName.isEmpty() && choice->outputFile.isEmpty()) {
        showError(kTextNoPrinter, QString());
        return;
    }

    int first = 1;
    int last = pages;
    if (choice->pageRange) {
        first = std::max(1, choice->fromPage);
        last = std::min(pages, choice->toPage);
    }
    for (int copy = 1; copy <= choice->copies && first <= last; ++copy) {
        ReportPrinter& device = printer();
        if (!device.beginJob(*choice, *m_document)) {
            showError(3954, device.errorString());
            return;
        }
        for (int page = first; page <= last; ++page) {
            if (!device.printPage(*m_document, page)) {
                const QString reason = device.errorString();
                device.endJob();
                showError(3954, reason);
                return;
            }
            if (page != last && !device.newPage()) {
                const QString reason = device.errorString();
                device.endJob();
                showError(3954, reason);
                return;
            }
        }
        if (!device.endJob()) {
            // A PDF file that could not be written is named with the cause, as the export names it.
            const frimo::FileWriteResult written = device.fileWrite();
            if (written.ok())
                showError(3954, device.errorString());
            else
                showError(kTextPdfNotWritten, writeFailureDetail(written));
            return;
        }
    }
    if (AppControler) AppControler->setDefaultPrinter(remembered);
}
