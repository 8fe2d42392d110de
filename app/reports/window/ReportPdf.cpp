#include "ReportPdf.h"

#include "ReportDocument.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

QPageLayout documentPageLayout(const ReportDocument& document) {
    // Twips are twentieths of a point; the page size is given upright and turned by the orientation.
    const double width = document.pageWidth() / 20.0;
    const double height = document.pageHeight() / 20.0;
    const QPageSize size(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

bool exportPdf(const ReportDocument& document, const QString& path, QString* error) {
    auto failed = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };
    const int pages = document.pageCount();
    if (pages < 1) return failed(QStringLiteral("%1: the document has no page").arg(path));
    {
        // QPrinter reports a file it cannot write only by an inactive painter; ask first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return failed(QStringLiteral("%1: %2").arg(path, probe.errorString()));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageLayout(documentPageLayout(document));
    QPainter painter;
    if (!painter.begin(&printer))
        return failed(QStringLiteral("%1: the PDF file cannot be written").arg(path));
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) printer.newPage();
        if (!document.printPage(painter, page)) {
            painter.end();
            return failed(document.lastError());
        }
    }
    if (!painter.end()) return failed(QStringLiteral("%1: the PDF file cannot be written").arg(path));
    return true;
}
