#pragma once
// What the report window asks of the desktop: the file and print dialogs and the printer. The
// window reaches them through these interfaces, so that tests put their own in place.

#include "core/WholeFileWriter.h"

#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPrinter;
class QWidget;
class ReportDocument;

/// The file the user chose in a file dialog.
struct FileChoice {
    QString title; ///< the file name without its folder
    QString path;  ///< the full path
};

/// What the user chose in the print dialog.
struct PrintChoice {
    QString printerName;
    bool pageRange = false; ///< the user chose pages; fromPage and toPage hold them
    int fromPage = 1;
    int toPage = 1;
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    /// The PDF file the dialog's print to file chose; empty: the job goes to the printer.
    QString outputFile;
    /// What a print queue lists the job as: the document's name (set by the window, not the dialog).
    QString jobName{};
};

/// `path` with ".<extension>" added unless its file name ends in it already (in any letter
/// case) or it names a folder, so that what is saved is listed where files of that kind are
/// opened.
QString withExtension(const QString& path, const QString& extension);
/// A file name made of a document's name: characters that no file name may hold become "_".
QString fileNameOf(const QString& documentName);

class ReportDialogs {
public:
    virtual ~ReportDialogs() = default;
    /// The orientation the print dialog shows first; the report window sets it before asking.
    QPageLayout::Orientation printOrientation = QPageLayout::Portrait;
    /// The PDF file the print dialog's print to file offers first.
    QString printFile;
    /// What saveFile asks before replacing a file whose name got the extension only after the
    /// dialog ("%1": the file's name); the report window sets it in the user's language.
    QString replaceQuestion;
    /// An existing file to open, shown from `folder`; nothing when the user cancels.
    virtual std::optional<FileChoice> openFile(QWidget* parent, const QString& title, const QString& filter,
                                               const QString& folder) = 0;
    /// The file to save into, `suggested` (folder and name) offered first; a name typed without
    /// the filter's extension gets it, and the dialog asks before overwriting. Nothing when the
    /// user cancels.
    virtual std::optional<FileChoice> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                               const QString& suggested) = 0;
    /// Printer or print to a PDF file, pages 1 to `pageCount` (all preselected), copies and
    /// orientation; no choice of the selection. `printerName` is preselected when installed.
    virtual std::optional<PrintChoice> print(QWidget* parent, int pageCount, const QString& printerName) = 0;
};

/// One print job after another on the printer a PrintChoice names.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    /// Opens a job in the document's page set-up turned as chosen, on the printer or into the
    /// PDF file chosen. False (errorString says why) when the printer cannot start one.
    virtual bool beginJob(const PrintChoice& choice, const ReportDocument& document) = 0;
    /// Draws page `page` (from 1) of the document on the job's current page.
    virtual bool printPage(const ReportDocument& document, int page) = 0;
    virtual bool newPage() = 0;
    virtual bool endJob() = 0;
    virtual QString errorString() const = 0;
    /// What became of the PDF file of a print to file, once its job ended.
    virtual frimo::FileWriteResult fileWrite() const { return {}; }
};

/// Sets `printer` up for the job `choice` on a page of `layout`: the printer chosen (the
/// system's default stays as it is), one copy a job, the whole paper, and the job's name.
void preparePrintJob(QPrinter& printer, const PrintChoice& choice, const QPageLayout& layout);

/// The desktop's dialogs (QFileDialog, QPrintDialog).
std::unique_ptr<ReportDialogs> makeQtReportDialogs();
/// The system's printers through QPrinter; never changes the system's default printer.
std::unique_ptr<ReportPrinter> makeQtReportPrinter();
