#pragma once
// The whole document as a PDF file, one PDF page per page of the document.

#include <QString>

class ReportDocument;

/// False with the reason in `error` when the file cannot be written.
bool exportPdf(const ReportDocument& document, const QString& path, QString* error = nullptr);

#include <QPageLayout>

/// The document's page set-up as a page layout without margins (the document draws its own).
QPageLayout documentPageLayout(const ReportDocument& document);
