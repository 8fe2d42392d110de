// The report window's PDF export and the names and folder its file dialogs offer.

#include "FrmDatenblatt.h"

#include "ReportDocument.h"
#include "ReportPdf.h"
#include "ReportServices.h"

#include "core/Cls_Controler.h"
#include "core/WholeFileWriter.h"
#include "core/model/Cls_Envirement.h"

#include <QDir>

namespace {
/// "Export as PDF" and the message when the PDF file cannot be written.
constexpr int16_t kTextExportPdf = 3560;
constexpr int16_t kTextPdfNotWritten = 3561;
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)|*.pdf");
} // namespace

QString FrmDatenblatt::documentName() const {
    if (!fileNameOf(m_documentName).isEmpty()) return fileNameOf(m_documentName);
    QString caption = windowTitle();
    if (caption.startsWith(companyCaption(QString()))) caption.remove(0, companyCaption(QString()).size());
    const QString name = fileNameOf(caption);
    return name.isEmpty() ? QStringLiteral("Frimo") : name;
}

QString FrmDatenblatt::reportFolder() const {
    if (AppControler == nullptr) return {};
    const QString folder = AppControler->GetEnvt().UserPathReport;
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

QString FrmDatenblatt::suggestedPath(const QString& extension) const {
    const QString name = documentName() + QLatin1Char('.') + extension;
    const QString folder = reportFolder();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void FrmDatenblatt::umnuExportPdf_Click() {
    // As the toolbar's save and print do: the user's edits of the head go into the settings first.
    FelderAuslesen();
    TabellenWerteSchreiben();
    exportPdfAs();
}

FrmDatenblatt::SaveOutcome FrmDatenblatt::exportPdfAs() {
    ensureLoaded();
    QString title = AppControler ? AppControler->LoadString(kTextExportPdf) : QStringLiteral("PDF");
    const auto file = dialogs().saveFile(this, title.remove(QLatin1Char('&')), kPdfFilter,
                                         suggestedPath(QStringLiteral("pdf")));
    if (!file) return SaveOutcome::Cancelled;
    const QString path = withExtension(file->path, QStringLiteral("pdf"));
    // The pages may have moved since the document was filled (the user typed in it).
    m_document->updatePageNumbers();
    QString error;
    frimo::FileWriteResult written;
    if (!exportPdf(*m_document, path, &error, &written)) {
        // A file that could not be written is named with the cause; a page that could not be
        // drawn with the document's reason.
        showError(kTextPdfNotWritten, written.ok() ? error : writeFailureDetail(written));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Done;
}
