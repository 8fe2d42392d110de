#pragma once
// A report window's document exported through its "Export as PDF" command (a stand-in save
// dialog names the file), the pages of the PDF counted, and every page drawn as the PDF has it
// (ReportDocument::printPage) into pictures to look at.

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportWindowFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <memory>

namespace pdfpages {

/// The pages a PDF file holds: its page objects ("/Type /Page", not "/Pages").
inline int pageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int pages = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++pages;
    return pages;
}

/// Exports the window's document through its command as `folder/name` (the window adds
/// ".pdf"); the path written, empty when the command wrote nothing.
inline QString exportThroughWindow(FrmDatenblatt& form, const QString& folder, const QString& name) {
    auto dialogs = std::make_unique<FakeDialogs>();
    dialogs->saveAnswers.push_back(FileChoice{name, QDir(folder).filePath(name)});
    form.setDialogs(std::move(dialogs));
    form.umnuExportPdf_Click();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    return QFile::exists(path) ? path : QString();
}

/// Draws every page of `doc` at 110 dots per inch into `folder/<name>_p<n>.png`; the pages drawn.
inline int drawPages(const ReportDocument& doc, const QString& folder, const QString& name) {
    constexpr int kDpi = 110;
    int drawn = 0;
    for (int page = 1; page <= doc.pageCount(); ++page) {
        QImage image(doc.pageWidth() * kDpi / 1440, doc.pageHeight() * kDpi / 1440, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(kDpi / 0.0254));
        image.setDotsPerMeterY(int(kDpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        const bool drawnPage = doc.printPage(painter, page);
        painter.end();
        if (drawnPage && image.save(QDir(folder).filePath(QStringLiteral("%1_p%2.png").arg(name).arg(page))))
            ++drawn;
    }
    return drawn;
}

} // namespace pdfpages
