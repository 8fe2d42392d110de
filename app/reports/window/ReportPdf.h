#pragma once
// The whole document as a PDF file, one PDF page per page of the document.

#include <QPageLayout>
#include <QString>

class ReportDocument;
class QPdfWriter;

namespace frimo {
struct FileWriteResult;
}

/// Writes the PDF whole or not at all: drawn in memory first, then written through the checked
/// writer, so that an existing file stays as it was when the PDF cannot be written. False with
/// the reason in `error` (and in `written` when the file could not be written).
bool exportPdf(const ReportDocument& document, const QString& path, QString* error = nullptr,
               frimo::FileWriteResult* written = nullptr);

/// The document's page set-up as a page layout without margins (the document draws its own).
QPageLayout documentPageLayout(const ReportDocument& document);

/// A PDF writer drawing into memory at the resolution of a high-resolution printer.
void preparePdfWriter(QPdfWriter& writer, const QPageLayout& layout);
