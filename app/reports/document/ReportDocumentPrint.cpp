// Drawing one page of the laid-out document on a printer, a PDF writer or an image.

#include "ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace {
// The resolution the document is laid out at (see ReportDocument.cpp).
constexpr double LayoutDpi = 96;
} // namespace

bool ReportDocument::printPage(QPainter& painter, int page) const {
    if (!painter.isActive() || painter.device() == nullptr)
        return fail(QStringLiteral("page %1: there is no device to print on").arg(page));
    const int pages = pageCount();
    if (page < 1 || page > pages)
        return fail(QStringLiteral("page %1 is not in the document (pages 1 to %2)").arg(page).arg(pages));

    // The layout stays at its own resolution; only the drawing is scaled to the device's, so
    // the pages break where the screen and the page count say.
    const QPaintDevice* device = painter.device();
    const double scaleX = device->logicalDpiX() / LayoutDpi;
    const double scaleY = device->logicalDpiY() / LayoutDpi;
    const PagedLayout paged(*this);
    const QSizeF pageSize = m_pageSize;
    const QRectF pageRect(0, (page - 1) * pageSize.height(), pageSize.width(), pageSize.height());

    painter.save();
    painter.scale(scaleX, scaleY);
    painter.translate(0, -pageRect.top());
    painter.setClipRect(pageRect, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = pageRect;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
    return true;
}
