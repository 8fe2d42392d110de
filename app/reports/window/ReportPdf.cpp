#include "ReportPdf.h"

#include "ReportDocument.h"

#include "core/WholeFileWriter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {
/// The resolution a high-resolution printer draws a PDF at.
constexpr int kPdfResolution = 1200;
} // namespace

QPageLayout documentPageLayout(const ReportDocument& document) {
    // Twips are twentieths of a point; the page size is given upright and turned by the orientation.
    const double width = document.pageWidth() / 20.0;
    const double height = document.pageHeight() / 20.0;
    const QPageSize size(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void preparePdfWriter(QPdfWriter& writer, const QPageLayout& layout) {
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Frimo"));
    writer.setPageLayout(layout);
}

bool exportPdf(const ReportDocument& document, const QString& path, QString* error,
               frimo::FileWriteResult* written) {
    auto failed = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };
    const int pages = document.pageCount();
    if (pages < 1) return failed(QStringLiteral("%1: the document has no page").arg(path));
    // The PDF writer reports no write error: drawn into memory, the file is written by the
    // writer that checks every byte and keeps the old file until the new one is complete.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        preparePdfWriter(writer, documentPageLayout(document));
        QPainter painter;
        if (!painter.begin(&writer)) return failed(QStringLiteral("%1: the PDF cannot be drawn").arg(path));
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) writer.newPage();
            if (!document.printPage(painter, page)) {
                painter.end();
                return failed(document.lastError());
            }
        }
        if (!painter.end()) return failed(QStringLiteral("%1: the PDF cannot be drawn").arg(path));
    }
    const frimo::FileWriteResult result = frimo::writeWholeFile(path, pdf);
    if (written) *written = result;
    if (!result)
        return failed(
            QStringLiteral("%1: the PDF file cannot be written (%2)").arg(path, result.systemText()));
    return true;
}
