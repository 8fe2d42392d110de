#include "core/WindowPrint.h"

#include "core/Cls_Controler.h"
#include "core/FileWriteMessage.h"
#include "core/MessageBox.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace frimo {

namespace {

/// "The PDF file could not be written:"
constexpr int16_t kTextPdfNotWritten = 3561;

void drawScaled(QPainter& painter, const QPixmap& image) {
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
}

} // namespace

void printWindowImage(QWidget& window, const Cls_Controler* controller) {
    QPrinter printer;
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted) return;
    const QPixmap image = window.grab();
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (file.isEmpty()) {
        QPainter painter(&printer);
        drawScaled(painter, image);
        return;
    }
    // Print to file: the PDF writer reports no write error, so the page is drawn into memory and
    // the file written by the checked writer, which keeps an old file until the new one is whole.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter(&writer);
        drawScaled(painter, image);
    }
    const FileWriteResult written = writeWholeFile(file, pdf);
    if (written) return;
    qWarning("the PDF file %s was not written: %s", qPrintable(file), qPrintable(written.systemText()));
    if (controller != nullptr)
        controller->ShowMsgbox(controller->LoadString(kTextPdfNotWritten) + QLatin1Char('\n') +
                                   fileWriteFailureLines(*controller, written),
                               kStyleExclamation);
}

} // namespace frimo
