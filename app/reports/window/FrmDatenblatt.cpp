/*
 * Shows one report document in an editor, with menus and a toolbar for opening, saving, printing,
 * exporting and copying it. The constructor only builds the widgets; ensureLoaded sets captions
 * and page defaults once, before the window is shown or its document is handed out. Saving runs
 * from the file dialog through a check of the name to the file itself, and only then to the answer
 * lines for a caller. Closing a loaded window reads the fields back. Most texts come from the
 * global controller, and the window also works without one.
 */
#include "FrmDatenblatt.h"

#include "ReportDocument.h"
#include "ReportEditor.h"
#include "ReportServices.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/FileWriteMessage.h"
#include "core/FormStartup.h"
#include "core/MessageBox.h"
#include "core/Twips.h"
#include "core/VariantsDialog.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Globals.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

using D = Cls_Definitions;

/// The maker's name before the window captions.
const QString kCompanyPrefix = QStringLiteral("Velgo - ");
// Twips are 1/1440 inch, so at 96 dpi this is 25 pixels.
constexpr int kStatusBarTwips = 375;
const QString kRtfOpenFilter = QStringLiteral("RTF (*.rtf)|*.rtf");
const QString kRtfSaveFilter = QStringLiteral("RTF (*.rtf)|*.rtf");
/// "Export as PDF", the PDF button's caption, and the question before replacing a file.
constexpr int16_t kTextExportPdf = 3560;
constexpr int16_t kTextPdf = 3566;
constexpr int16_t kTextReplaceFile = 3567;

/// Every report window in the order in which it was created.
std::vector<FrmDatenblatt*>& registry() {
    // The list is created on first use, so it exists before the first window registers. It does
    // not own the windows; each one removes itself in its destructor.
    static std::vector<FrmDatenblatt*> windows;
    return windows;
}

/// Windows whose accessories would open another unit's dialog: they show no unit of a line.
bool showsNoUnit(int16_t reportType) {
    return reportType == D::I_PROJECTBLATT || reportType == D::I_ARTIKELLISTE || reportType == D::I_DBA ||
           reportType == D::I_PRZU;
}

QString appendLine(const QString& block, const QString& line) {
    return block.isEmpty() ? line : block + QStringLiteral("\r\n") + line;
}

/// A saved document's name or folder that the answer to the caller cannot hold.
constexpr int16_t kTextNameBreaksAnswer = 3719;

/// The answer lines naming a saved document, each when not blank.
QString documentLines(const QString& title, const QString& path) {
    // Both parts given yield "A_dateiname=x.rtf", a line break and "A_dateipfad=...", with no
    // break at the end. Two blank parts yield an empty text.
    QString lines;
    if (!title.trimmed().isEmpty()) lines = appendLine(lines, QStringLiteral("A_dateiname=") + title);
    if (!path.trimmed().isEmpty()) lines = appendLine(lines, QStringLiteral("A_dateipfad=") + path);
    return lines;
}

} // namespace

// The document is created first because the editor is built on it. Loading is left to
// ensureLoaded, so a window can be created before the report type and view are known.
FrmDatenblatt::FrmDatenblatt(QWidget* parent)
    : QMainWindow(parent), m_document(std::make_unique<ReportDocument>()) {
    setObjectName(QStringLiteral("FrmDatenblatt"));
    registry().push_back(this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    buildMenus();
    buildToolbar();
    m_client = new QWidget(this);
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    m_editor = new ReportEditor(*m_document, m_client);
    // The mark stays set until a document is opened or saved successfully.
    connect(m_editor, &ReportEditor::userEdited, this, [this] { m_userEdits = true; });
    TXStatusBar1 = new QStatusBar(this);
    TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
    setStatusBar(TXStatusBar1);
    TXStatusBar1->hide();
    // At 96 dpi 15 twips make one pixel, so 11400 by 9270 twips are 760 by 618 pixels.
    frimo::setGeometryTwips(this, 1920, 1320, 11400, 9270);
}

FrmDatenblatt::~FrmDatenblatt() {
    // Without this, openReportWindows would read a pointer to a destroyed window.
    std::erase(registry(), this);
    // The editor shows the document: it goes before the document does.
    delete m_editor;
    m_editor = nullptr;
}

// The captions given here last only until setMenueCaption replaces them; without a controller they
// stay. The object names are what other code can use to find the entries.
void FrmDatenblatt::buildMenus() {
    auto action = [this](const char* name, const QString& caption, void (FrmDatenblatt::*command)()) {
        auto* item = new QAction(caption, this);
        item->setObjectName(QLatin1String(name));
        // An entry without a command is left unconnected.
        if (command) connect(item, &QAction::triggered, this, command);
        return item;
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    umnuOpen = action("umnuOpen", QStringLiteral("Ö&ffnen"), &FrmDatenblatt::umnuOpen_Click);
    umnuSaveAs = action("umnuSaveAs", QStringLiteral("&Speichern unter"), &FrmDatenblatt::umnuSaveAs_Click);
    umnuExportPdf =
        action("umnuExportPdf", QStringLiteral("Als &PDF exportieren"), &FrmDatenblatt::umnuExportPdf_Click);
    mnuItemSaveToClipboard = action("mnuItemSaveToClipboard", QStringLiteral("mnuItemSaveToClipboard"),
                                    &FrmDatenblatt::InZwischenablageKopieren);
    unuPrint = action("unuPrint", QStringLiteral("D&rucken"), &FrmDatenblatt::unuPrint_Click);
    umnuExit = action("umnuExit", QStringLiteral("&Beenden"), nullptr);
    // QWidget::close returns a bool and so does not fit the command type above. Going through it
    // also makes Exit pass closeEvent, which reads the fields.
    connect(umnuExit, &QAction::triggered, this, &QWidget::close);
    mnuFile->addAction(umnuOpen);
    mnuFile->addAction(umnuSaveAs);
    mnuFile->addAction(umnuExportPdf);
    mnuFile->addAction(mnuItemSaveToClipboard);
    mnuFile->addSeparator();
    mnuFile->addAction(unuPrint);
    mnuFile->addSeparator();
    mnuFile->addAction(umnuExit);

    mnuZubehoer = action("mnuZubehör", QStringLiteral("&Zubehör"), &FrmDatenblatt::mnuZubehoer_Click);
    mnuProjekt = action("mnuProjekt", QStringLiteral("&Projekt"), &FrmDatenblatt::mnuProjekt_Click);
    mnudxfDatei = action("mnudxfDatei", QStringLiteral("&dxf-Datei"), nullptr);
    mnudxfDatei->setVisible(false);
    menuBar()->addAction(mnuZubehoer);
    menuBar()->addAction(mnuProjekt);
    menuBar()->addAction(mnudxfDatei);

    mnuHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    mnuHilfe->menuAction()->setObjectName(QStringLiteral("mnuHilfe"));
    umnuVersion = action("umnuVersion", QStringLiteral("&Version"), &FrmDatenblatt::umnuVersion_Click);
    mnuHilfe->addAction(umnuVersion);
}

void FrmDatenblatt::buildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    // The toolbar stays: no context menu offers to hide it under its object name.
    Toolbar1->toggleViewAction()->setVisible(false);
    Toolbar1->setFixedHeight(frimo::twipsToPixelsY(420, this));
    // Each key is the button's object name and its command at once: setMenueCaption finds the
    // button by it and Toolbar1_ButtonClick compares it. A renamed key must change in all these
    // places.
    for (const char* key : {"Save", "Print", "Pdf"}) {
        const QIcon icon = QLatin1String(key) == QLatin1String("Pdf")
                               ? QIcon::fromTheme(QStringLiteral("application-pdf"),
                                                  style()->standardIcon(QStyle::SP_FileDialogDetailedView))
                               : FormStartup::imlToolbarIcons(QLatin1String(key));
        QAction* button = Toolbar1->addAction(icon, QLatin1String(key));
        button->setObjectName(QLatin1String(key));
        // The key can be captured as a pointer because string literals live as long as the
        // program.
        connect(button, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(QLatin1String(key)); });
    }
    // The PDF button says what it does: its icon alone is no common one.
    if (auto* pdf = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(Toolbar1->actions().back())))
        pdf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnAnTaviUebergeben = new QPushButton(QStringLiteral("Tavi"), Toolbar1);
    btnAnTaviUebergeben->setObjectName(QStringLiteral("btnAnTaviUebergeben"));
    btnAnTaviUebergeben->setFixedSize(frimo::twipsToPixelsX(1650, this), frimo::twipsToPixelsY(315, this));
    connect(btnAnTaviUebergeben, &QPushButton::clicked, this, &FrmDatenblatt::btnAnTaviUebergeben_Click);
    // In a toolbar a widget is shown and hidden through the action that addWidget returns, not
    // through the widget itself, so the action is kept.
    m_handBackAction = Toolbar1->addWidget(btnAnTaviUebergeben);
}

bool FrmDatenblatt::handBackButtonVisible() const {
    // The action is asked because the button itself counts as invisible while its window is not
    // shown.
    return m_handBackAction->isVisible();
}

// Runs once per window. The captions follow the report type and view set at this moment; a later
// change of either needs another call of setMenueCaption.
void FrmDatenblatt::ensureLoaded() {
    if (m_loaded) return;
    // Set before the work, so that a call coming back here returns at once.
    m_loaded = true;
    m_datenblattTyp = 0;
    setWindowIcon(QApplication::windowIcon().isNull() ? FormStartup::programIcon()
                                                      : QApplication::windowIcon());
    setMenueCaption();
    m_document->setPageHeight(15840);
    m_document->setPageWidth(12240);
    setCurrentpages(1);
    m_handBackAction->setVisible(AppControler != nullptr && AppControler->IsTaviAufrufer);
}

ReportDocument& FrmDatenblatt::document() {
    // Loading comes first, since the page size and page offset set there would otherwise overwrite
    // what the caller puts into the document.
    ensureLoaded();
    return *m_document;
}

// The result is a copy that does not follow windows created or destroyed later, so its pointers
// must not outlive the windows.
std::vector<FrmDatenblatt*> FrmDatenblatt::openReportWindows() {
    std::vector<FrmDatenblatt*> open;
    for (FrmDatenblatt* window : registry())
        if (window->isOpenReportWindow()) open.push_back(window);
    return open;
}

QString FrmDatenblatt::companyCaption(const QString& text) {
    return kCompanyPrefix + text;
}

// Captions depend on the report type first, then on the view. Entries are only hidden here, never
// shown again, so a window that changes to another view does not get them back from this call.
void FrmDatenblatt::setMenueCaption() {
    if (AppControler == nullptr) return;
    const Cls_Controler& c = *AppControler;
    QString caption;
    if (I_ReportTyp == D::I_GERAETEBLATT || I_ReportTyp == D::I_ANGEBOTSBLATT) {
        switch (i_ViewActiveId) {
        case D::I_LKS:
            caption = c.LoadString(2114);
            break;
        case D::I_LKP:
            caption = c.LoadString(2115);
            break;
        case D::I_LKR:
            caption = c.LoadString(2113);
            break;
        case D::I_VFL:
            caption = c.LoadString(2122);
            break;
        case D::I_RKL:
            caption = c.LoadString(2119);
            break;
        case D::I_ERSATZTEIL:
            caption = c.LoadString(2079) + QLatin1Char(' ') + g_SystemJahr;
            break;
        default:
            break;
        }
    } else if (I_ReportTyp == D::I_PRZU) {
        caption = c.LoadString(1031);
    } else if (I_ReportTyp == D::I_DBA) {
        caption = c.LoadString(2084);
    }
    // A type or view without a caption of its own leaves the window title as it was.
    if (!caption.isEmpty()) setWindowTitle(companyCaption(caption));

    // For this view the three entries are hidden further down and need no text.
    if (i_ViewActiveId != D::I_ERSATZTEIL) {
        mnuZubehoer->setText(c.LoadString(1015));
        mnuProjekt->setText(c.LoadString(1016));
        mnudxfDatei->setText(c.LoadString(1047));
    }
    mnuFile->setTitle(c.LoadString(1000));
    umnuOpen->setText(c.LoadString(1431));
    umnuSaveAs->setText(c.LoadString(1002));
    umnuExportPdf->setText(c.LoadString(kTextExportPdf));
    // addAction made the button a child of the toolbar, and buildToolbar gave it this name.
    if (QAction* pdf = Toolbar1->findChild<QAction*>(QStringLiteral("Pdf"), Qt::FindDirectChildrenOnly)) {
        pdf->setText(c.LoadString(kTextPdf));
        pdf->setToolTip(c.LoadString(kTextExportPdf));
    }
    unuPrint->setText(c.LoadString(1004));
    umnuExit->setText(c.LoadString(1006));
    mnuHilfe->setTitle(c.LoadString(1018));
    umnuVersion->setText(c.LoadString(2040));
    // The toolbar's save and print buttons say in words what their icons show.
    const std::pair<const char*, int16_t> tools[] = {{"Save", 1001}, {"Print", 1004}};
    for (const auto& [key, id] : tools)
        if (QAction* tool = Toolbar1->findChild<QAction*>(QLatin1String(key), Qt::FindDirectChildrenOnly)) {
            tool->setText(c.LoadString(id));
            tool->setToolTip(c.LoadString(id));
        }
    mnuItemSaveToClipboard->setText(c.LoadString(1039));
    if (i_ViewActiveId == D::I_ERSATZTEIL) {
        mnuZubehoer->setVisible(false);
        mnuProjekt->setVisible(false);
        mnudxfDatei->setVisible(false);
    }
    if (showsNoUnit(I_ReportTyp)) mnuZubehoer->setVisible(false);
}

void FrmDatenblatt::setCurrentpages(int16_t offset) {
    // The offset is kept twice, here for PageNumberValue and in the document, so both must change
    // together.
    m_pageOffset = offset;
    m_document->setPageOffset(offset);
}

std::optional<int16_t> FrmDatenblatt::PageNumberValue(int16_t page) const {
    // Each offset stands for a block of ten pages: offset 1 and page 3 give 3, offset 2 and page 3
    // give 13. The sum is made as int, so offset 3277 with page 8 gives 32768 and returns nothing
    // instead of wrapping.
    const int value = (int(m_pageOffset) - 1) * 10 + int(page);
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(value);
}

// The window takes ownership. Passing null makes the next use create the Qt dialogs; setPrinter
// works the same way.
void FrmDatenblatt::setDialogs(std::unique_ptr<ReportDialogs> dialogs) {
    m_dialogs = std::move(dialogs);
}
void FrmDatenblatt::setPrinter(std::unique_ptr<ReportPrinter> printer) {
    m_printer = std::move(printer);
}
ReportDialogs& FrmDatenblatt::dialogs() {
    if (!m_dialogs) m_dialogs = makeQtReportDialogs();
    // The question is loaded on each call, so it follows the controller's current language.
    if (AppControler) m_dialogs->replaceQuestion = AppControler->LoadString(kTextReplaceFile);
    return *m_dialogs;
}
ReportPrinter& FrmDatenblatt::printer() {
    if (!m_printer) m_printer = makeQtReportPrinter();
    return *m_printer;
}

QString FrmDatenblatt::writeFailureDetail(const frimo::FileWriteResult& written) const {
    // Without a controller there are no translated texts, so the path and the system's own message
    // have to do.
    if (AppControler == nullptr) return written.path + QStringLiteral(": ") + written.systemText();
    return frimo::fileWriteFailureLines(*AppControler, written);
}

void FrmDatenblatt::showError(int16_t textId, const QString& detail) const {
    // The user sees the text with the detail on a second line, or whichever of the two is not
    // empty. Without a controller only the detail is left.
    const QString text = AppControler ? AppControler->LoadString(textId) : QString();
    const QString message = text.isEmpty()     ? detail
                            : detail.isEmpty() ? text
                                               : text + QLatin1Char('\n') + detail;
    if (AppControler)
        AppControler->ShowMsgbox(message, frimo::kStyleExclamation);
    else
        frimo::showMessageBox(QStringLiteral("Frimo"), message, frimo::kStyleExclamation);
}

// ---------------------------------------------------------------- layout and events

void FrmDatenblatt::layoutEditor() {
    // A minimized window keeps the editor's last geometry.
    if (isMinimized()) return;
    // The hidden status bar keeps its room, as it did when it showed.
    const int reserved = frimo::twipsToPixelsY(kStatusBarTwips, this);
    // A client area lower than the reserved strip, such as 20 pixels against 25, gives the editor
    // height 0 instead of a negative one.
    m_editor->setGeometry(0, 0, m_client->width(), std::max(0, m_client->height() - reserved));
}

bool FrmDatenblatt::eventFilter(QObject* watched, QEvent* event) {
    // The client area has no layout, so the editor follows its size only through this filter. The
    // event is still passed on, because the filter watches and does not consume it.
    if (watched == m_client && event->type() == QEvent::Resize) layoutEditor();
    return QMainWindow::eventFilter(watched, event);
}

void FrmDatenblatt::showEvent(QShowEvent* event) {
    ensureLoaded();
    QMainWindow::showEvent(event);
    // A filled document opens at its head, wherever its filling left the view.
    if (!m_shownOnce) {
        // Later shows skip this block, so a window that was hidden comes back where the user left
        // it.
        m_shownOnce = true;
        m_editor->moveCursor(QTextCursor::Start);
        m_editor->verticalScrollBar()->setValue(0);
        m_editor->horizontalScrollBar()->setValue(0);
    }
}

void FrmDatenblatt::closeEvent(QCloseEvent* event) {
    // A window that was never loaded has no fields worth reading, and m_unloaded keeps a repeated
    // close from reading them again.
    if (m_loaded && !m_unloaded) {
        if (i_ViewActiveId == D::I_ERSATZTEIL)
            ErsatzteilFelderAuslesen();
        else
            FelderAuslesen();
    }
    m_unloaded = true;
    event->accept();
}

// ---------------------------------------------------------------- files and clipboard

void FrmDatenblatt::umnuOpen_Click() {
    ensureLoaded();
    const QString title = AppControler ? AppControler->LoadString(1431) : QStringLiteral("Load");
    const auto file = dialogs().openFile(this, title, kRtfOpenFilter, reportFolder());
    // No file means the user cancelled, which is not reported as an error.
    if (!file) return;
    if (m_document->loadFile(file->path, ReportDocument::Format::Rtf)) {
        // The mark belonged to the text just replaced. It is cleared only after a successful load,
        // so a failed open keeps it.
        m_userEdits = false;
        return;
    }
    // The document stays as it was; the user learns why nothing was opened.
    showError(3950, m_document->lastError());
}

void FrmDatenblatt::umnuSaveAs_Click() {
    saveDocumentAs();
}

std::optional<QString> FrmDatenblatt::documentAnswerLines(const QString& title, const QString& path) {
    // Nothing means that the name or folder cannot be written as a single line; an empty text
    // means that both were blank.
    if (!Cls_StartParameterDatei::isLineText(title) || !Cls_StartParameterDatei::isLineText(path))
        return std::nullopt;
    return documentLines(title, path);
}

// Cancelled means no file was chosen. Failed covers a refused name, a failed write and a failed
// answer file; in the last case the document is already on disk.
FrmDatenblatt::SaveOutcome FrmDatenblatt::saveDocumentAs() {
    ensureLoaded();
    const QString title = AppControler ? AppControler->LoadString(1002) : QStringLiteral("Save as");
    auto file = dialogs().saveFile(this, title, kRtfSaveFilter, suggestedPath(QStringLiteral("rtf")));
    if (!file) return SaveOutcome::Cancelled;
    // Saved as RTF, named so that Open lists it.
    const QString named = withExtension(file->path, QStringLiteral("rtf"));
    // The title is taken from the changed path, so that name and path both describe the file
    // really written.
    if (named != file->path) *file = FileChoice{QFileInfo(named).fileName(), named};
    // In caller mode the name and path become lines of the answer: a line break in them would
    // forge lines the caller reads ("A_article=..."), another control character would break the
    // file. Nothing is saved; the user can choose another name.
    if (answerFileWriter && !documentAnswerLines(file->title, file->path)) {
        showError(kTextNameBreaksAnswer, Cls_StartParameterDatei::shownLineText(file->path));
        return SaveOutcome::Failed;
    }
    m_fileTitle = file->title;
    m_filePath = file->path;
    // Lines of an earlier save are dropped before writing, so a failed save leaves none that name
    // a document.
    sParameterZeilen.clear();
    sAntwortZeilen.clear();
    // The answer names the saved document: it is written only once the document is there.
    if (!m_document->saveFile(m_filePath)) {
        // A failed save is never passed over in silence: the user's edits are not saved.
        showError(3951, writeFailureDetail(m_document->lastWrite()));
        return SaveOutcome::Failed;
    }
    // Cleared before the answer is written: the edits are on disk even if the answer then fails.
    m_userEdits = false;
    sAntwortZeilen = documentLines(m_fileTitle, m_filePath);
    return AntwortDateiErstellen() ? SaveOutcome::Done : SaveOutcome::Failed;
}

void FrmDatenblatt::InZwischenablageKopieren() {
    ensureLoaded();
    ReportDocument& doc = *m_document;
    // The user's selection is remembered, because the whole text gets selected for the copy, and
    // is put back at the end.
    const int start = doc.selectionStart();
    const int length = doc.selectionLength();
    doc.setSelectionStart(0);
    doc.setSelectionLength(int(doc.text().size()));
    auto data = std::make_unique<QMimeData>();
    data->setHtml(doc.document()->toHtml());
    data->setText(doc.text());
    const QByteArray rtf = doc.toRtf();
    if (!rtf.isEmpty()) {
        // Programs ask for RTF under either name, so both are offered. Without RTF the clipboard
        // still holds HTML and plain text.
        data->setData(QStringLiteral("text/rtf"), rtf);
        data->setData(QStringLiteral("application/rtf"), rtf);
    }
    // The clipboard takes ownership of the data, hence release.
    QApplication::clipboard()->setMimeData(data.release());
    doc.setSelectionStart(start);
    doc.setSelectionLength(length);
}

// ---------------------------------------------------------------- answer blocks

bool FrmDatenblatt::AntwortDateiErstellen() {
    // With no writer set there is no answer to make, and that counts as success, so an ordinary
    // save ends as Done.
    return answerFileWriter ? answerFileWriter(*this) : true;
}

// ---------------------------------------------------------------- other commands

void FrmDatenblatt::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("Pdf")) {
        umnuExportPdf_Click();
        return;
    }
    // An unknown key leaves before the fields are read and so has no effect.
    if (key != QLatin1String("Save") && key != QLatin1String("Print")) return;
    // The fields are read and the table values written before the command runs, so that saving and
    // printing work on the current values.
    FelderAuslesen();
    TabellenWerteSchreiben();
    if (key == QLatin1String("Save"))
        umnuSaveAs_Click();
    else
        unuPrint_Click();
}

void FrmDatenblatt::btnAnTaviUebergeben_Click() {
    // The same two steps as for Save and Print come before the hand-back; without a receiver
    // nothing more happens.
    FelderAuslesen();
    TabellenWerteSchreiben();
    if (handBack) handBack(*this);
}

void FrmDatenblatt::mnuZubehoer_Click() {
    if (AppControler == nullptr) return;
    // The guard lasts until the method returns, on the early returns too.
    BusyGuard busy(this);
    // The document stays open beside the dialog: the user goes back to it or makes a new one.
    VariantsDialog* dialog = (i_ViewActiveId == D::I_VFL || i_ViewActiveId == D::I_RKL)
                                 ? AppControler->View_VariantenLv()
                                 : AppControler->View_Varianten();
    if (dialog == nullptr) return;
    // A dialog that is already open is only brought to the front; ShowVarZub does not run again
    // for it.
    if (dialog->widget()->isVisible()) {
        dialog->widget()->raise();
        return;
    }
    // b_MeShow is off just for the ShowVarZub call and on again before the dialog appears, so
    // these lines must keep their order.
    dialog->b_MeShow = false;
    AppControler->ShowVarZub(i_ViewActiveId);
    dialog->b_MeShow = true;
    dialog->widget()->show();
}

void FrmDatenblatt::mnuProjekt_Click() {
    if (AppControler) AppControler->justShowProject();
}

void FrmDatenblatt::umnuVersion_Click() {
    // Like the other commands that need the controller, this does nothing without one.
    if (AppControler) AppControler->VersSelect();
}
