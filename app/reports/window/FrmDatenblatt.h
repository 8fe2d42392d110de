#pragma once
// FrmDatenblatt: the one document window of the program. Every data sheet, offer, spare-part
// sheet, project summary, listing and article list is shown in an instance of its own, which
// its creator fills through document(). The window opens and saves RTF, copies to the
// clipboard, prints (alone or with its print group), reads the user's edits of the document
// head back into the settings, and in caller mode hands the result back.
//
// Loading: a creator sets AppControler, I_ReportTyp and i_ViewActiveId first; the window loads
// (captions, menus, page set-up) on the first use of its document or when it is shown.
// Unloading is closing: the head fields are read back once, and the window counts no longer
// as a loaded report window.

#include "core/ReportWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Cls_Controler;
class QAction;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;
class ReportDialogs;
class ReportDocument;
class ReportEditor;
class ReportPrinter;

namespace frimo {
struct FileWriteResult;
}

class FrmDatenblatt : public QMainWindow, public ReportWindow {
    Q_OBJECT
public:
    explicit FrmDatenblatt(QWidget* parent = nullptr);
    ~FrmDatenblatt() override;

    // --- public variables, set by the creator before the window loads
    Cls_Controler* AppControler = nullptr;
    int16_t i_ViewActiveId = 0;
    int16_t I_ReportTyp = 0;

    void SetViewActiveId(int16_t id) { i_ViewActiveId = id; }
    void SetReportTypId(int16_t id) { I_ReportTyp = id; }

    /// The report type and view of the shared default instance (ReportWindow::defaultInstance),
    /// whichever window is asked.
    int16_t GetReportTypId() const { return defaultInstance().I_ReportTyp; }
    int16_t GetViewActivId() const { return defaultInstance().i_ViewActiveId; }

    /// Print group: 0 printed alone, 1 or 2 printed with every loaded window of group 1 or 2.
    int32_t DatenblattTyp() const { return m_datenblattTyp; }
    void setDatenblattTyp(int32_t group) { m_datenblattTyp = group; }

    /// Page offset of the page numbers (1 after loading). A template inserted into the
    /// document afterwards gets its table ids shifted by ten per page of the offset.
    int16_t getCurrentPages() const { return m_pageOffset; }
    void setCurrentpages(int16_t offset);

    /// The orientation the print dialog offers first (the common dialog's): the page set-up of
    /// the sheet sets it; 1 portrait, 2 landscape, 0 the document's own shape.
    int32_t printOrientation() const { return m_printOrientation; }
    void setPrintOrientation(int32_t orientation) { m_printOrientation = orientation; }
    /// The page number shown for page `page`: (offset - 1) * 10 + page; nothing when that
    /// leaves the 16-bit range.
    std::optional<int16_t> PageNumberValue(int16_t page) const;

    /// The document, the window loaded first.
    ReportDocument& document();
    ReportEditor* editor() const { return m_editor; }
    /// Loads the window now when it is not loaded yet.
    void ensureLoaded();
    bool isLoaded() const { return m_loaded; }
    /// Loaded and not closed since: what the print groups and the controller walk.
    bool isOpenReportWindow() const { return m_loaded && !m_unloaded; }
    /// The open report windows in the order in which they were loaded.
    static std::vector<FrmDatenblatt*> openReportWindows();

    /// Window and menu captions by view and report type.
    void setMenueCaption();
    /// A window caption: the maker's name, " - " and `text`.
    static QString companyCaption(const QString& text);

    // --- commands
    void umnuOpen_Click();
    void umnuSaveAs_Click();
    /// "Export as PDF": the document (its head read back first) as a PDF file of its pages.
    void umnuExportPdf_Click();
    void InZwischenablageKopieren();
    void unuPrint_Click();
    void PrintReport();
    void mnuZubehoer_Click();
    void mnuProjekt_Click();
    void umnuVersion_Click();
    /// The toolbar's buttons by key: "Save" and "Print" read the head back first.
    void Toolbar1_ButtonClick(const QString& key);
    void btnAnTaviUebergeben_Click();

    // --- read-back of the document head into the settings
    /// The text of field `fieldId` (it becomes the current field); empty when there is none.
    QString FeldTextLesen(int16_t fieldId);
    void FelderAuslesen();
    void ErsatzteilFelderAuslesen();
    void TabellenWerteSchreiben();

    // --- the answer to the external caller (built by its own module through the hook)
    QString sParameterZeilen;
    QString sAntwortZeilen;
    /// Builds and writes the answer file; true while no writer is set (nothing to write).
    bool AntwortDateiErstellen();
    /// Builds the answer from the blocks and writes it; false (the user told) when it failed.
    std::function<bool(FrmDatenblatt&)> answerFileWriter;
    /// The save command: the document first, then, only when it was saved, the answer file
    /// with the file lines. Failed: a write failed, or (with an answer to write) the name or
    /// path chosen holds a control character and nothing was saved (the user was told).
    enum class SaveOutcome { Cancelled, Failed, Done };
    SaveOutcome saveDocumentAs();
    /// Writes the document's pages into a PDF file the user chooses (".pdf" added to a name
    /// without it); Failed (the user told) when the file cannot be written.
    SaveOutcome exportPdfAs();
    /// The name the file dialogs offer (without folder and extension): the one the report
    /// gave, else the window's caption without the maker's name.
    QString documentName() const;
    void setDocumentName(const QString& name) { m_documentName = name; }
    /// The answer lines naming a saved document ("A_dateiname=<title>", "A_dateipfad=<path>",
    /// each when not blank, joined by CR LF); nothing when the title or path holds a line break
    /// or another control character (Cls_StartParameterDatei::isLineText).
    static std::optional<QString> documentAnswerLines(const QString& title, const QString& path);
    /// What the hand-back button does after the read-back; nothing while unset.
    std::function<void(FrmDatenblatt&)> handBack;
    const QString& fileTitle() const { return m_fileTitle; }
    const QString& filePath() const { return m_filePath; }

    /// The user changed the document since it was filled, opened or last saved.
    bool hasUserEdits() const override { return m_userEdits; }

    // --- the desktop's dialogs and printer (tests put their own in place)
    void setDialogs(std::unique_ptr<ReportDialogs> dialogs);
    void setPrinter(std::unique_ptr<ReportPrinter> printer);

    // --- widgets, named as the window's controls
    QMenu* mnuFile = nullptr;
    QAction* umnuOpen = nullptr;
    QAction* umnuSaveAs = nullptr;
    QAction* umnuExportPdf = nullptr;
    QAction* mnuItemSaveToClipboard = nullptr;
    QAction* unuPrint = nullptr;
    QAction* umnuExit = nullptr;
    QAction* mnuZubehoer = nullptr;
    QAction* mnuProjekt = nullptr;
    QAction* mnudxfDatei = nullptr;
    QMenu* mnuHilfe = nullptr;
    QAction* umnuVersion = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QPushButton* btnAnTaviUebergeben = nullptr;
    QStatusBar* TXStatusBar1 = nullptr;
    /// Whether the hand-back button shows (a button in a tool bar shows through its action).
    bool handBackButtonVisible() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void layoutEditor();
    ReportDialogs& dialogs();
    ReportPrinter& printer();
    void showError(int16_t textId, const QString& detail) const;
    /// The file a failed write was to write and why it was not, in the user's words.
    QString writeFailureDetail(const frimo::FileWriteResult& written) const;
    std::optional<QString> readField(int16_t fieldId);
    /// The user's report folder (made when missing); empty without a controller.
    QString reportFolder() const;
    /// The report folder with the document's name and `extension`: what a file dialog offers.
    QString suggestedPath(const QString& extension) const;

    std::unique_ptr<ReportDocument> m_document;
    ReportEditor* m_editor = nullptr;
    QWidget* m_client = nullptr;
    QAction* m_handBackAction = nullptr;
    std::unique_ptr<ReportDialogs> m_dialogs;
    std::unique_ptr<ReportPrinter> m_printer;
    int32_t m_datenblattTyp = 0;
    int16_t m_pageOffset = 1;
    int32_t m_printOrientation = 0;
    QString m_fileTitle;
    QString m_filePath;
    QString m_documentName;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_userEdits = false;
    bool m_shownOnce = false;
};
