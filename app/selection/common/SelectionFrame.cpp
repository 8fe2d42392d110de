/*
 * Builds and runs the window of a selection line: menus, toolbar, input blocks and result grid,
 * laid out from the table the line passes in. The constructor makes the fixed parts; loadFrame
 * creates the blocks at each opening, finishLoad marks the window loaded, and unloadWindow deletes
 * the blocks while the window object stays. Menu entries are found by name, and their enabled
 * state follows whether a search is due or results are on show. Results reach the grid through the
 * controller's column model, whose afterFormat switches the menus; the row handlers then feed the
 * picture and the additional data.
 */
#include "selection/common/SelectionFrame.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Cls_Meldungen.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/ControlRegistry.h"
#include "core/CsvFileDialog.h"
#include "core/FormStartup.h"
#include "core/FrmFrage.h"
#include "core/Frm_QX_ind.h"
#include "core/InputPanel.h"
#include "core/LineReport.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/OptionWindow.h"
#include "core/Twips.h"
#include "core/TwipsLayout.h"
#include "core/VariantsDialog.h"
#include "core/WindowPrint.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_OcxValues.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "core/model/Globals.h"
#include "core/model/NumberFormat.h"
#include "options/DlgZu_LimitPages.h"
#include "selection/BlockHost.h"
#include "selection/GridExport.h"
#include "selection/MachAuswahl.h"
#include "selection/MachBilder.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachineEquip.h"
#include "selection/MachineZusatz.h"
#include "selection/SelectionBlocks.h"
#include "selection/common/GridColumnModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolTip>

#include <QEventLoop>
#include <algorithm>
#include <cmath>
#include <exception>

const QString SelectionFrame::S_Firma = QStringLiteral("Velgo");

namespace {

using D = Cls_Definitions;

/// The series pickers a window may hold; each window has those of its line.
const char* const kSeriesPickers[] = {"MachVerdPerlaneN", "MachVerdZyr", "MachVerdSrk", "MachVerdAlv"};

// The page names serve twice: holderPage creates a page by this class name, and SaveDlgZuValues
// joins the name with the window's marking to form the key its values are stored under. A changed
// spelling would therefore also lose sight of values already stored.
const QString kLeistungPage = QStringLiteral("DlgZu_Leistung");
// One spelling per page; control names are compared without regard to case.
const QString kFaktorenPage = QStringLiteral("DlgZu_Faktoren");
const QString kDruckverlustPage = QStringLiteral("DlgZu_Druckverlust");

/// Menus whose opening runs the input strip's number check.
const char* const kCheckedMenus[] = {"mnu_1",          "mnu_3",        "mnu_5",
                                     "mnu_Datenblatt", "mnu_Projekte", "mnuPopupDatenblatt"};

/// The defrost hint with the temperature filled in ("%1").
constexpr int16_t kTextAbtauungGrenze = 3906;

// For the standard system, or one with a lower id, the ready text goes out as it is. For others
// the limit is converted through unit id 1, and number, blank and unit together fill the single
// placeholder of the second text.
QString defrostHint(Cls_Controler& controler) {
    // The given text names the limit in °C; another unit system gets it in its own unit.
    if (controler.Envirement().getUnitSystemID() <= Cls_Units::getSYSTEM_STANDARD_ID())
        return controler.LoadString(SelectionFrame::I_MsgAbtauung);
    const double shown = controler.LoadUnitVal(double(SelectionFrame::kAbtauungUnter), 1).toDouble();
    return controler.LoadString(kTextAbtauungGrenze)
        .arg(frimo::formatGeneral(shown, controler.Envirement().separators(), 7) + QLatin1Char(' ') +
             controler.LoadUnit(QStringLiteral("#1#")));
}

} // namespace

// What is made here lives as long as the window. The line's blocks are not part of it:
// createPanels adds them at each opening and unloadWindow removes them, so code that runs between
// construction and loading must expect panel() and strip() to return null.
SelectionFrame::SelectionFrame(const Layout& layout, QWidget* parent) : QMainWindow(parent), m_frame(layout) {
    setObjectName(QLatin1String(layout.objectName));
    i_ActViewId = layout.viewId;
    // The window is opened again after it was closed, and loadFrame then works on the same object;
    // deletion on close would leave nothing to reopen.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setMouseTracking(true);
    setCentralWidget(m_client);
    m_layout = new frimo::TwipsLayout(m_client, layout.client);
    setMouseTracking(true);
    m_client->installEventFilter(this);
    frimo::setGeometryTwips(this, layout.window.left(), layout.window.top(), layout.window.width(),
                            layout.window.height());
    buildMenus();
    buildToolbar();

    m_tfMsg = new QLineEdit(m_client);
    m_tfMsg->setObjectName(QStringLiteral("tf_Msg"));
    m_tfMsg->setReadOnly(true);
    m_layout->place(m_tfMsg, layout.tfMsg.left(), layout.tfMsg.top(), layout.tfMsg.width(),
                    layout.tfMsg.height(), Qt::Horizontal);
    m_tfMsg->raise(); // inside the toolbar strip, right of the buttons

    m_grid = new QTableView(m_client);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_layout->place(m_grid, layout.grid.left(), layout.grid.top(), layout.grid.width(), layout.grid.height(),
                    Qt::Horizontal | Qt::Vertical);
    QFont gridFont = m_grid->font();
    gridFont.setPointSizeF(8);
    m_grid->setFont(gridFont);
    m_grid->horizontalHeader()->setFont(gridFont);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->horizontalHeader()->setMouseTracking(true);
    // Each of these filters serves a case in eventFilter: the header delivers the mouse moves that
    // name a column, the viewport the tool-tip requests of the rows, and the grid itself the show
    // and hide events that swap it with the cooler-type page.
    m_grid->horizontalHeader()->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    m_grid->installEventFilter(this);
    // The grid stays hidden until there is a result. Other code reads its visibility as the sign
    // that results are on show: the Save button exports only then, and setNewUnitValues clears
    // results only then.
    m_grid->hide();
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { gridMouse(pos, Qt::RightButton, false); });
    connect(m_grid->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { gridMouse(pos, Qt::RightButton, true); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortByColumn(column); });

    // A replaceable step: ExportCsv calls whatever function stands here with the result folder and
    // goes on with the path it gives back. An empty path ends the export before anything is
    // written.
    chooseCsvFile = [this](const QString& folder) {
        return frimo::askCsvFileToSave(this, folder, AppControler->LoadString(3999));
    };
}

SelectionFrame::~SelectionFrame() = default;

namespace {

/// The stored fields with units of each line's strip, by view id.
struct LineStoredUnits {
    // Owner of the fields below, unless a field names a dialog of its own; convertStoredUnitValues
    // compares it with the stored dialog id without regard to case.
    QString dialogId;
    QList<SelectionFrame::StoredUnit> fields;
};
// A static inside the function exists from its first use, so a line can register at any moment,
// even while other static objects are still being set up. Its keys also serve setNewUnitValues as
// the list of lines to look for open windows.
QHash<int16_t, LineStoredUnits>& storedUnitsByLine() {
    static QHash<int16_t, LineStoredUnits> lines;
    return lines;
}

} // namespace

// Makes a line known in four places: the shared blocks, the class of its input strip, the factory
// of its window and its stored fields with units. Registering the same view id again replaces the
// window factory and the stored fields, so one line needs one id of its own.
void SelectionFrame::registerLine(int16_t viewId, const QString& stripClassId,
                                  const std::function<QWidget*(QWidget*)>& createStrip,
                                  const std::function<std::unique_ptr<SelectionWindow>()>& createWindow,
                                  const QString& dialogId, const QList<StoredUnit>& storedUnits) {
    frimo::registerSelectionBlocks();
    frimo::registerControlClass(stripClassId, createStrip);
    frimo::components().selectionWindow[viewId] = createWindow;
    storedUnitsByLine().insert(viewId, {dialogId, storedUnits});
}

// Layout: menus and toolbar ---------------------------------------------------------------------

QAction* SelectionFrame::addAction(QMenu* menu, const char* name, const QString& caption) {
    // The window owns the action, whichever menu shows it. With no menu given the entry goes
    // straight into the menu bar, where a click runs it without opening anything.
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (menu != nullptr)
        menu->addAction(action);
    else
        menuBar()->addAction(action);
    // Entered in lower case because menuAction() looks names up that way. Two names that differ
    // only in case would share one place and the later would win; "umnuTrennstr" and
    // "umnuTrenn_Str" differ by the underscore and so both stay reachable.
    m_actions.insert(QLatin1String(name).toString().toLower(), action);
    return action;
}

QMenu* SelectionFrame::addMenu(QMenu* parent, const char* name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    if (parent != nullptr)
        parent->addMenu(menu);
    else
        menuBar()->addMenu(menu);
    m_menus.insert(QLatin1String(name).toString().toLower(), menu);
    // The submenu's own action is entered under the same name as the menu. That lets AddmenueBez
    // set the title of a submenu like the text of a plain entry, and setEntryEnabled switch both
    // together.
    m_actions.insert(QLatin1String(name).toString().toLower(), menu->menuAction());
    return menu;
}

// The German texts are only first captions: loadFrame replaces those whose names stand in
// m_captions with the texts of the user's language. The object names are what ties entry, caption,
// key command and enabled state together, so renaming one here means renaming it in the caption
// lists and wherever the name is looked up.
void SelectionFrame::buildMenus() {
    QMenu* datei = addMenu(nullptr, "mnu_1");
    addAction(datei, "mnu_11", QStringLiteral("Speichern"));
    addAction(datei, "mnu_12", QStringLiteral("Speichern unter ..."));
    datei->addSeparator();
    connect(addAction(datei, "mnuItemExport", QStringLiteral("Export Csv")), &QAction::triggered, this,
            [this] { ExportCsv(); });
    datei->addSeparator();
    connect(addAction(datei, "mnu_14", QStringLiteral("Seite einrichten")), &QAction::triggered, this,
            [this] { openOptionPage(1); });
    datei->addSeparator();
    connect(addAction(datei, "mnu_16", QStringLiteral("Drucken")), &QAction::triggered, this,
            [this] { printWindow(); });
    addAction(datei, "mnu_17", QStringLiteral("Druckereinrichtung"));
    datei->addSeparator();
    connect(addAction(datei, "mnu_19", QStringLiteral("Beenden")), &QAction::triggered, this, [this] {
        // The flag goes up before closeWindow: a close event that arises on the way then passes
        // straight to the base class in closeEvent and does not start closeWindow a second time.
        // loadFrame takes the flag back at the next opening.
        m_beenden = true;
        closeWindow();
    });

    connect(addAction(nullptr, "mnu_item_Berechnen", QStringLiteral("Suchen")), &QAction::triggered, this,
            [this] { mnu_item_Berechnen_Click(); });
    connect(addAction(nullptr, "mnu_neuewerte", QStringLiteral("Neue Werte")), &QAction::triggered, this,
            [this] { mnu_neuewerte_Click(); });

    QMenu* datenblatt = addMenu(nullptr, "mnu_Datenblatt");
    QAction* sheet = addAction(datenblatt, "umnuGeraeted_bl", QStringLiteral("Geräte-Datenblatt"));
    sheet->setShortcut(Qt::Key_F3);
    connect(sheet, &QAction::triggered, this, [this] { DatenblattUeberVarianten(1); });
    QAction* offer = addAction(datenblatt, "umnuAngbd_bl", QStringLiteral("Angebots-Datenblatt"));
    offer->setShortcut(Qt::Key_F4);
    connect(offer, &QAction::triggered, this, [this] { DatenblattUeberVarianten(2); });
    addAction(datenblatt, "umnuTrennstr", QString())->setSeparator(true);
    addAction(datenblatt, "umnuAusschreibung", QStringLiteral("Ausschreibung"))->setVisible(false);

    connect(addAction(nullptr, "mnu_2", QStringLiteral("Geräteauswahl")), &QAction::triggered, this, [this] {
        BusyGuard busy(this);
        if (!checkInputValid()) return;
        openOptionPage(3);
    });
    connect(addAction(nullptr, "mnu_4", QStringLiteral("Profi-Auswahl")), &QAction::triggered, this,
            [this] { mnu_4_Click(); });
    QAction* zubehoer = addAction(nullptr, "mnu_zubehoer", QStringLiteral("Zubehör"));
    // An accessory list needs a result row, so the entry waits until afterFormat or
    // startLineReport switches it on.
    zubehoer->setEnabled(false);
    connect(zubehoer, &QAction::triggered, this, [this] { umnuZubehoer_Click(); });

    QMenu* projekte = addMenu(nullptr, "mnu_Projekte");
    connect(addAction(projekte, "mnuItemProjekte", QStringLiteral("Projektverwaltung")), &QAction::triggered,
            this, [this] {
                if (AppControler) AppControler->ShowProjectControler(D::I_RollKunde);
            });
    connect(addAction(projekte, "mnuDbAuflistung", QStringLiteral("DB-Auflistung")), &QAction::triggered,
            this, [this] {
                if (AppControler) AppControler->ShowProjectControler(D::I_RollIntern);
            });

    QMenu* settings = addMenu(nullptr, "mnu_3");
    connect(addAction(settings, "mnu_31", QStringLiteral("Leistungstoleranz")), &QAction::triggered, this,
            [this] { mnu_31_Click(); });
    connect(addAction(settings, "mnu_33", QStringLiteral("Preisermittlung")), &QAction::triggered, this,
            [this] { openOptionPage(4); });
    connect(addAction(settings, "mnu_32", QStringLiteral("Schall")), &QAction::triggered, this,
            [this] { mnu_32_Click(); });
    connect(addAction(settings, m_frame.unitsEntry, QStringLiteral("Unit")), &QAction::triggered, this,
            [this] { openOptionPage(10); });
    connect(addAction(settings, "mnuItemGeodaetLevel", QStringLiteral("Geodätische Höhe")),
            &QAction::triggered, this, [this] { openOptionPage(9); });

    QMenu* hilfe = addMenu(nullptr, "mnu_5");
    connect(addAction(hilfe, "umnuVersion", QStringLiteral("Version")), &QAction::triggered, this, [this] {
        if (AppControler) AppControler->VersSelect();
    });

    // The grid's context menu; never in the menu bar.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("mnuPopupDatenblatt"));
    // Entered by hand, because addMenu would hang the menu into the menu bar. The key has to be in
    // lower case, as menu() searches for it, or the loop over kCheckedMenus at the end would not
    // find the popup.
    m_menus.insert(QStringLiteral("mnupopupdatenblatt"), m_popup);
    connect(addAction(m_popup, "umnuGeraetedatenblatt", QStringLiteral("Geräte-Datenblatt")),
            &QAction::triggered, this, [this] { DatenblattUeberVarianten(1); });
    connect(addAction(m_popup, "umnuAngb_datenbl", QStringLiteral("Angebots-Datenblatt")),
            &QAction::triggered, this, [this] { DatenblattUeberVarianten(2); });
    addAction(m_popup, "umnustrichpopup1", QString())->setSeparator(true);
    addAction(m_popup, "umnuAusschreibg", QStringLiteral("Ausschreibung"))->setVisible(false);
    addAction(m_popup, "umnuTrenn_Str", QString())->setSeparator(true);
    connect(addAction(m_popup, "umnuZubehoer", QStringLiteral("Auswahl Zubehör")), &QAction::triggered, this,
            [this] { umnuZubehoer_Click(); });
    addAction(m_popup, "mnuLine", QString())->setSeparator(true);
    connect(addAction(m_popup, "mnuItemCopyRecord", QStringLiteral("Position für Projekt übernehmen")),
            &QAction::triggered, this, [this] { mnuItemCopyRecord_Click(); });
    menuAction(QStringLiteral("umnustrichpopup1"))->setVisible(false);
    menuAction(QStringLiteral("umnuTrennstr"))->setVisible(false);

    // A name without a menu in this window is passed over. The check runs as the menu opens,
    // before an entry can be chosen; it only calls the strip and does not hold the menu back when
    // an input is wrong.
    for (const char* name : kCheckedMenus)
        if (QMenu* m = menu(QLatin1String(name)))
            connect(m, &QMenu::aboutToShow, this, [this] { checkInput(); });
}

void SelectionFrame::buildToolbar() {
    m_toolbar = new QToolBar(m_client);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setMouseTracking(true);
    m_toolbar->installEventFilter(this);
    const QRect& r = m_frame.toolbar;
    m_layout->place(m_toolbar, r.left(), r.top(), r.width(), r.height(), Qt::Horizontal);
    struct Button {
        const char* key;
        const char* picture;
        int16_t tag;
    };
    // An entry without a key stands for a separator. The tag is the id of the button's tool-tip
    // text, and the key is what Toolbar1_ButtonClick compares, so a key changed here must change
    // there too.
    const Button buttons[] = {
        {"Save", "Save", 1001},       {"Open", "Open", 1431},
        {nullptr, nullptr, 0},        {"Print", "Print", 1004},
        {"Preview", "Preview", 1003}, {nullptr, nullptr, 0},
        {"Calculator", "calc", 1012}, {"help book_2", "Helpbook", 1018},
    };
    for (const Button& b : buttons) {
        if (b.key == nullptr) {
            m_toolbar->addSeparator();
            continue;
        }
        // The pictures of the start window's image list.
        QAction* button =
            m_toolbar->addAction(FormStartup::imlToolbarIcons(QLatin1String(b.picture)), QString());
        button->setObjectName(QLatin1String(b.key));
        // The text id travels with the action, so AddmenueBez can fetch the tool tip again for
        // another language. Separators carry no data and are recognised by that.
        button->setData(int(b.tag));
        // The key is copied into a QString of its own that the lambda captures by value; the
        // button table is a local and is gone when the click comes.
        const QString key = QLatin1String(b.key);
        connect(button, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

// Captions and m_captions belong together by position, and the shorter list ends the loop. A pair
// whose name has no entry in this window is skipped but still uses up its position, so a list
// passed in from elsewhere must keep a text for it.
void SelectionFrame::AddmenueBez(const QStringList& captions) {
    for (int i = 0; i < m_captions.size() && i < captions.size(); ++i)
        if (QAction* a = menuAction(m_captions[i].first)) a->setText(captions[i]);
    for (QAction* button : m_toolbar->actions())
        if (button->data().isValid() && AppControler != nullptr)
            button->setToolTip(AppControler->LoadString(int16_t(button->data().toInt())));
}

void SelectionFrame::loadMenuCaptions() {
    QStringList captions;
    for (const Caption& caption : m_captions)
        captions << AppControler->LoadString(caption.second);
    AddmenueBez(captions);
}

void SelectionFrame::setEntryEnabled(const QString& name, bool enabled) {
    // A submenu keeps its entry in the menu bar in step with its own state.
    if (QMenu* m = menu(name)) m->setEnabled(enabled);
    if (QAction* a = menuAction(name)) a->setEnabled(enabled);
}

QAction* SelectionFrame::menuAction(const QString& name) const {
    return m_actions.value(name.toLower(), nullptr);
}

QMenu* SelectionFrame::menu(const QString& name) const {
    return m_menus.value(name.toLower(), nullptr);
}

// Loading ---------------------------------------------------------------------------------------

void SelectionFrame::loadFrame(int16_t titleId) {
    // Order matters from here on: the language is taken over before the captions and blocks that
    // need it, and the blocks exist before the menu states are set. The controller must already be
    // assigned, as it is used without a test.
    m_beenden = false;
    Cls_Controler& c = *AppControler;
    // qxiNoticeDue reads the check box of this form, so it is made before any search can ask for
    // it.
    if (c.FormQXI == nullptr) c.initialFormQXI(0);
    setWindowIcon(FormStartup::programIcon());
    i_ActViewId = m_frame.viewId;
    i_AuswahlId = D::I_SAuswahl;
    i_spracheflag = c.i_spracheflag;
    loadMenuCaptions();
    setWindowTitle(S_Firma + QStringLiteral(" - ") + c.LoadString(titleId) + QLatin1Char(' ') + g_SystemJahr);
    createPanels();
    setLoadMenuStates();
}

// Runs after loadFrame, once the menu entries have their opening state; the restrictions here
// would otherwise be overwritten by setLoadMenuStates, which switches "mnu_2" on.
void SelectionFrame::finishLoad() {
    Cls_Controler& c = *AppControler;
    if (c.Envirement().WertBenutzerArt == D::I_RollKunde)
        menuAction(QStringLiteral("mnuDbAuflistung"))->setVisible(false);
    if (c.IsTaviAufrufer) {
        setEntryEnabled(QStringLiteral("mnu_Projekte"), false);
        setEntryEnabled(QStringLiteral("mnu_2"), false);
    }
    // From now on setNewUnitValues counts the window as open and converts its strip. Until
    // unloadWindow clears the flag the blocks must stay in place.
    m_loaded = true;
}

// Creates the blocks of the line in the order of its placement table. The first placement has to
// be the input strip, because strip() looks at index 0; the other blocks are found by object name,
// so their order is free. Placements beyond kMaxPanels are not created.
void SelectionFrame::createPanels() {
    Cls_Controler& c = *AppControler;
    Cls_Units units;
    units.init(c.Envirement());
    for (int i = 0; i < int(m_frame.panels.size()) && i < kMaxPanels; ++i) {
        const Placement& p = m_frame.panels[i];
        QWidget* block = frimo::createControl(QStringLiteral("Frimo.") + QLatin1String(p.name), m_client);
        if (block == nullptr) {
            // The window works without the block; the log names it.
            qWarning("%s: no building block of class Frimo.%s", m_frame.objectName, p.name);
            // The index stays empty rather than being filled by the next block, so panel(i) still
            // matches placement i. Users of a block test for null for this reason.
            continue;
        }
        // namedPanel and findChild find the block by this name later, and it is the plain name
        // from the table, without the "Frimo." prefix of the class.
        block->setObjectName(QLatin1String(p.name));
        m_panels[i] = block;
        if (i == 0)
            if (auto* input = dynamic_cast<UnitLabelPanel*>(block))
                units.setNewUnitText(c.Envirement().getUnitSystemID(), *input);
        // A block is asked for each interface it may offer. A null here is normal: it only means
        // that the language and tool-tip calls of that interface do not apply to this block.
        OptionPanel* option = dynamic_cast<OptionPanel*>(block);
        ButtonPicker* buttons = dynamic_cast<ButtonPicker*>(block);
        if (p.language) {
            if (option) option->SpracheUmsetzen(i_spracheflag);
            if (buttons) buttons->SpracheUmsetzen(i_spracheflag);
        }
        if (p.toolTips) {
            if (option) option->SetToolTips(i_spracheflag);
            if (buttons) buttons->SetToolTips(i_spracheflag);
        }
        m_layout->place(block, p.left, p.top, p.width, p.height, p.grow);
        block->setVisible(p.visible);
    }
    // Left edge and width come from the grid, top and height are fixed: 1780 plus 6158 puts the
    // lower edge at 7938 twips. The class name and the object name are spelt differently, and the
    // object name is the one to search for.
    m_typePage = frimo::createControl(QStringLiteral("Frimo.Dlgzu_Kuehlertypen"), m_client);
    if (m_typePage) {
        m_typePage->setObjectName(QStringLiteral("DlgZu_Kuehlertypen"));
        // The page lies within the grid's place: a result grid covers it whole, no sliver of a
        // tile beside it.
        m_layout->place(m_typePage, m_frame.grid.left(), 1780, m_frame.grid.width(), 6158,
                        Qt::Horizontal | Qt::Vertical);
        m_typePage->show();
        if (auto* page = dynamic_cast<CoolerTypePage*>(m_typePage.data())) page->SetInitialValues();
    }
    // The grid was made in the constructor, so the blocks created above lie over it. Raising it
    // puts the results back on top.
    m_grid->raise();
    // A second instance of the window (the re-rating copy) leaves the line's column model
    // with the line's window.
    if (isMainView()) attachColumnModel();
    loadControlItems();
}

void SelectionFrame::setLoadMenuStates() {
    // A window that opens again is the one closed before: a search then left "Search" off and
    // "Accessory" on, so it opens as a new window would, ready to search.
    letMenueBerechnenTrue();
    letMenueTypauswahlTrue();
    letmnu_zubehoerFalse();
    setEntryEnabled(QStringLiteral("mnu_neuewerte"), false);
    setEntryEnabled(QStringLiteral("mnu_Datenblatt"), false);
    for (const char* name : {"mnuItemExport", "mnu_11", "mnu_12", "mnu_17"})
        setEntryEnabled(QLatin1String(name), false);
}

// Loads the texts of the line's controls, first in I_Sp_D and then, when the user has another
// language, again in that one. The result goes to the column model if the line has one, and with
// the codes of the active buttons to the equipment block.
void SelectionFrame::loadControlItems() {
    Cls_Controler& c = *AppControler;
    m_rstControlItems = RecordSet();
    c.GetControlTabelItems(D::I_Sp_D, m_rstControlItems, c.i_ErrorId, i_ActViewId);
    ColumnModel* model = c.getViewAdapt(i_ActViewId);
    // The model takes its reference texts now, between the two loads. The member gets a fresh
    // RecordSet before the second load, so the rows cloned here stay in I_Sp_D.
    if (model) model->rst_LkBezDt = m_rstControlItems.clone();
    if (i_spracheflag != D::I_Sp_D) {
        m_rstControlItems = RecordSet();
        c.GetControlTabelItems(c.i_spracheflag, m_rstControlItems, c.i_ErrorId, i_ActViewId);
    }
    QStringList codes;
    if (model) {
        model->setRstControlItems(m_rstControlItems);
        codes = model->GetStringOfActiveButton();
    } else {
        // Without a column model the window gathers the codes itself. The same list and the same
        // counter are handed to one picker after the other, so the sequence of kSeriesPickers
        // decides the sequence of the codes.
        int16_t last = -1;
        for (const char* name : kSeriesPickers)
            if (ButtonPicker* p = picker(name)) p->GetStringOfActiveButton(codes, last);
    }
    if (OptionPanel* equipment = dynamic_cast<OptionPanel*>(namedPanel("MachineEquip")))
        equipment->SetControlItems(codes, *RstControlItems());
}

// Null when there is no controller, when the line has no column model, or when its model is of
// another kind. The header tool tip and the export both go on without it.
GridColumnModel* SelectionFrame::gridModel() const {
    return AppControler != nullptr ? dynamic_cast<GridColumnModel*>(AppControler->getViewAdapt(i_ActViewId))
                                   : nullptr;
}

void SelectionFrame::attachColumnModel() {
    Cls_Controler* c = AppControler;
    GridColumnModel* model = gridModel();
    if (model == nullptr) return;
    // The model belongs to the controller and may call back after the window is gone. The lambdas
    // therefore hold a guarded pointer and test it, where a captured "this" would dangle.
    QPointer<SelectionFrame> w(this);
    model->host.window = this;
    model->host.grid = m_grid;
    model->host.auswahlId = [w] { return w ? w->i_AuswahlId : int16_t(D::I_SAuswahl); };
    model->host.berechArt = [w] { return w ? w->gridCalcMode() : int16_t(0); };
    // Runs when the model has formatted the grid, which is the moment results appear. It first
    // fits the column widths and then puts the menus into the result state: search off; new
    // values, data sheet and accessories on.
    model->host.afterFormat = [w] {
        if (!w) return;
        // A caption or a value ("Треугольник") wider in the user's language and font than its
        // column widens the column.
        QTableView* grid = w->DataGrid1();
        QHeaderView* header = grid->horizontalHeader();
        // QTableView declares sizeHintForColumn protected while QAbstractItemView has it public,
        // so the call goes through the base class.
        const QAbstractItemView* view = grid;
        // Columns only grow here: with a present width of 60, a caption needing 72 and a widest
        // cell needing 95, the column becomes 95, while one already 120 wide stays so. Hidden
        // columns are left out.
        for (int column = 0; column < header->count(); ++column)
            if (!grid->isColumnHidden(column))
                grid->setColumnWidth(column,
                                     std::max({grid->columnWidth(column), header->sectionSizeHint(column),
                                               view->sizeHintForColumn(column)}));
        // Columns wider together than the grid can be scrolled to.
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        w->letMenueBerechnenFalse();
        w->LetMenueNeuewerteTrue();
        w->letMenueDatenblattTrue();
        w->letmnu_zubehoerTrue();
    };
    model->activeButtons = [w] {
        QStringList codes;
        if (!w) return codes;
        int16_t last = -1;
        for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"})
            if (ButtonPicker* picker = w->buttonPicker(QLatin1String(name)))
                picker->GetStringOfActiveButton(codes, last);
        return codes;
    };
    // Tells the model which widget holds the controls of a selection: the variants window for
    // I_VZAuswahl, this window otherwise. The result is null when the widget concerned does not
    // exist, so the caller has to be ready for that.
    model->controlHost = [w, c](int16_t, int16_t, int16_t selectionId) -> QWidget* {
        if (selectionId == D::I_VZAuswahl)
            return c->View_Varianten() != nullptr ? c->View_Varianten()->widget() : nullptr;
        return w.data();
    };
}

// Does not return null: the model's own items come first, and the window's copy stands in when
// there is no model or it has none yet. loadControlItems and mnu_4_Click rely on this and
// dereference the result directly.
RecordSet* SelectionFrame::RstControlItems() {
    ColumnModel* model = AppControler != nullptr ? AppControler->getViewAdapt(i_ActViewId) : nullptr;
    if (model != nullptr && model->RstControlItems() != nullptr) return model->RstControlItems();
    return &m_rstControlItems;
}

void SelectionFrame::placeControl(QWidget* control, int left, int top, int width, int height) {
    if (control != nullptr) m_layout->place(control, left, top, width, height);
}

// Takes the window back to the state before loadFrame without destroying it. Blocks and option
// pages are deleted; the guarded pointers to them turn null by themselves, and holderPage makes a
// page anew when it is next wanted. Deleting an absent one is harmless in C++.
void SelectionFrame::unloadWindow() {
    for (QPointer<QWidget>& p : m_panels) {
        delete p.data();
        p = nullptr;
    }
    delete m_typePage.data();
    delete m_ctlLeistung.data();
    delete m_ctlFaktoren.data();
    delete m_ctlDruckverlust.data();
    m_grid->hide();
    // The result set is dropped and the grid's model gets an empty one, so the rows of the last
    // search do not show up when the window opens again.
    setData(nullptr);
    if (auto* model = qobject_cast<RecordSetModel*>(m_grid->model())) model->setRecordSet(RecordSet());
    m_loaded = false;
    hide();
}

void SelectionFrame::showProfiPanel(bool visible) {
    // The profi criteria take the area of the cooler-type page.
    if (QWidget* profi = namedPanel("MachVerdprofi")) {
        profi->setVisible(visible);
        if (visible) profi->raise();
    }
    // The page returns when the profi criteria go, and it stays even with them asked for if this
    // line has no such block; the area would be empty otherwise.
    if (m_typePage) m_typePage->setVisible(!visible || namedPanel("MachVerdprofi") == nullptr);
}

QWidget* SelectionFrame::namedPanel(const char* name) const {
    // By name: the lines order their placement tables differently.
    for (const auto& p : m_panels)
        if (p && p->objectName() == QLatin1String(name)) return p.data();
    return nullptr;
}

// An index outside the table gives null just as an empty place does, so a caller needs a single
// test.
QWidget* SelectionFrame::panel(int index) const {
    return index >= 0 && index < kMaxPanels ? m_panels[index].data() : nullptr;
}

OptionPanel* SelectionFrame::optionPanelAt(int index) const {
    return dynamic_cast<OptionPanel*>(panel(index));
}

// True for the window the controller has on record for the line, false for a further instance such
// as the re-rating copy. It decides who may connect the column model and whose closing ends the
// view.
bool SelectionFrame::isMainView() const {
    return AppControler != nullptr && AppControler->getView(i_ActViewId) == this;
}

InputPanel* SelectionFrame::strip() const {
    return dynamic_cast<InputPanel*>(panel(0));
}

// A line without profi criteria has nothing to object to, so a missing block counts as valid
// input.
bool SelectionFrame::profiVerifyEingabe() {
    OptionPanel* profi = dynamic_cast<OptionPanel*>(namedPanel("MachVerdprofi"));
    return profi == nullptr || profi->VerifyEingabe();
}

// Gives 0 when the line has no profi block, which a caller cannot tell from a distance of 0 in the
// block.
double SelectionFrame::profiSchallEntf() {
    OptionPanel* profi = dynamic_cast<OptionPanel*>(namedPanel("MachVerdprofi"));
    return profi != nullptr ? profi->GetSchallEntf() : 0;
}

void SelectionFrame::profiAktualisiereWerte() {
    if (OptionPanel* profi = dynamic_cast<OptionPanel*>(namedPanel("MachVerdprofi")))
        profi->AktualisiereWerte();
}

ButtonPicker* SelectionFrame::picker(const char* name) {
    return buttonPicker(QLatin1String(name));
}

// Members for the panels and the core -----------------------------------------------------------

void SelectionFrame::PrintMSg(int16_t textId) {
    if (AppControler != nullptr) AppControler->Meldungen().Melden(AppControler->LoadString(textId));
}

void SelectionFrame::setStatusText(const QString& text) {
    m_tfMsg->setText(text);
}

// Counts the pictures on show across the series pickers. mnu_4_Click uses the number to refuse the
// profi selection from two upwards.
int SelectionFrame::ntrue() {
    int count = 0;
    for (const char* name : kSeriesPickers) {
        ButtonPicker* p = picker(name);
        if (p == nullptr) continue;
        // Only even indices are looked at, and the upper bound is included: with NPicture() at 6
        // the pictures 0, 2, 4 and 6 are tested, so the result is at most four for that picker.
        for (int16_t i = 0; i <= p->NPicture(); i += 2)
            if (p->PicVisible(i)) ++count;
    }
    return count;
}

void SelectionFrame::GetActivTyp(QStringList& sa_ActivTyp) {
    // One position variable and one list serve all pickers in turn, so the pickers have to be
    // asked in a fixed sequence, that of kSeriesPickers.
    int16_t position = 0;
    for (const char* name : kSeriesPickers)
        if (ButtonPicker* p = picker(name)) p->IsButtonActiv(sa_ActivTyp, position);
}

void SelectionFrame::GetActivlam(QStringList& sa_ActivLam) {
    int16_t position = 0;
    if (ButtonPicker* p = picker("MachVerdLam")) p->IsButtonActiv(sa_ActivLam, position);
}

void SelectionFrame::letMenueBerechnenTrue() {
    setEntryEnabled(QStringLiteral("mnu_item_Berechnen"), true);
}
void SelectionFrame::letMenueBerechnenFalse() {
    setEntryEnabled(QStringLiteral("mnu_item_Berechnen"), false);
}
void SelectionFrame::LetMenueNeuewerteTrue() {
    setEntryEnabled(QStringLiteral("mnu_neuewerte"), true);
}
void SelectionFrame::LetMenueNeuewerteFalse() {
    setEntryEnabled(QStringLiteral("mnu_neuewerte"), false);
}
void SelectionFrame::letMenueDatenblattTrue() {
    setEntryEnabled(QStringLiteral("mnu_Datenblatt"), true);
}
void SelectionFrame::letMenueDatenblattFalse() {
    setEntryEnabled(QStringLiteral("mnu_Datenblatt"), false);
}
void SelectionFrame::letMenueTypauswahlTrue() {
    setEntryEnabled(QStringLiteral("mnu_2"), true);
}
void SelectionFrame::letMenueTypauswahlFalse() {
    setEntryEnabled(QStringLiteral("mnu_2"), false);
}
void SelectionFrame::letmnu_zubehoerTrue() {
    setEntryEnabled(QStringLiteral("mnu_zubehoer"), true);
}
void SelectionFrame::letmnu_zubehoerFalse() {
    setEntryEnabled(QStringLiteral("mnu_zubehoer"), false);
}

// Takes the results away and brings the profi criteria back for another search. The blocks are
// searched with findChild, since a line may hold them outside its placement table.
void SelectionFrame::ErgebnisProfiAusblenden() {
    m_grid->hide();
    showProfiPanel(true);
    for (const char* name : {"MachBilder", "MachineZusatz"})
        if (QWidget* result = findChild<QWidget*>(QLatin1String(name))) result->hide();
    letMenueDatenblattFalse();
    LetMenueNeuewerteFalse();
    letMenueBerechnenTrue();
    letmnu_zubehoerFalse();
}

void SelectionFrame::ErgebnisStandardAusblenden() {
    for (const char* name : {"MachBilder", "MachineZusatz"})
        if (QWidget* result = findChild<QWidget*>(QLatin1String(name))) result->hide();
    // Hiding the grid is also what brings the cooler-type page back: the HideToParent event
    // reaches eventFilter, which shows the page unless the profi criteria are in its place.
    m_grid->hide();
    letMenueDatenblattFalse();
    LetMenueNeuewerteFalse();
    letMenueBerechnenTrue();
    letmnu_zubehoerFalse();
}

// Which input area returns depends on the kind of selection. The menu states are set once more
// afterwards, so that the entries are right even if i_AuswahlId holds neither of the two kinds.
void SelectionFrame::mnu_neuewerte_Click() {
    if (i_AuswahlId == D::I_PAuswahl)
        ErgebnisProfiAusblenden();
    else if (i_AuswahlId == D::I_SAuswahl)
        ErgebnisStandardAusblenden();
    letMenueBerechnenTrue();
    LetMenueNeuewerteFalse();
    letMenueDatenblattFalse();
    letmnu_zubehoerFalse();
}

// Option pages --------------------------------------------------------------------------------------

QWidget* SelectionFrame::holderPage(QPointer<QWidget>& page, const QString& className) {
    // Option pages are made at first use and kept for the window. After unloadWindow the pointer
    // is null again, so the next call creates the page anew. Without a controller nothing can be
    // made and null comes back, which the callers test.
    if (page.isNull() && AppControler != nullptr) {
        QWidget* created = nullptr;
        Cls_OcxValues values;
        values.ocxInit(created, className, m_client, QLatin1String(m_frame.marking), *AppControler);
        page = created;
    }
    return page.data();
}

DlgZu_Leistung* SelectionFrame::ctl_Leistung() const {
    return qobject_cast<DlgZu_Leistung*>(m_ctlLeistung.data());
}

DlgZu_Faktoren* SelectionFrame::ctl_Faktoren() const {
    return qobject_cast<DlgZu_Faktoren*>(m_ctlFaktoren.data());
}

DlgZu_Druckverlust* SelectionFrame::ctl_Druckverlust() const {
    return qobject_cast<DlgZu_Druckverlust*>(m_ctlDruckverlust.data());
}

// Hands the factors page to the options window without opening it, creating the page first if need
// be. Nothing happens while the controller has no options window.
void SelectionFrame::initDlgZuUnitOcx() {
    QWidget* holder = holderPage(m_ctlFaktoren, kFaktorenPage);
    if (holder != nullptr && AppControler != nullptr && AppControler->ViewDlgZu() != nullptr)
        AppControler->ViewDlgZu()->LetLimitPageValues(holder);
}

namespace {

/// The stored values with units of every registered line, converted from the other unit system
/// into `destination` and written in that unit's format: a window opened again, or the program
/// started again in that system, shows them right.
void convertStoredUnitValues(Cls_Controler& c, int16_t destination, const Cls_Units& units) {
    // Walks all stored dialog values and converts those that a registered line has named as having
    // a unit. A value passes through four steps: join the two stored parts, read the number,
    // convert it, and split the new text again. A row that fails at any step is left as it stands.
    const frimo::Separators seps = c.Envirement().separators();
    RecordSet rows = c.Envirement().rstDialogValues.clone();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (rows.value("valueTypID").toString() != QLatin1String("tf_numeric")) continue;
        const QString dialog = rows.value("dlgID").toString();
        const QString name = rows.value("nameControl").toString();
        std::optional<int16_t> unitId;
        QString format;
        for (const LineStoredUnits& line : std::as_const(storedUnitsByLine()))
            for (const SelectionFrame::StoredUnit& field : line.fields) {
                // A field may belong to another dialog than its line's strip; its own dialog id
                // then takes precedence. Should two registered fields match the same row, the last
                // one found gives unit and format.
                const QString& owner = field.dialogId.isEmpty() ? line.dialogId : field.dialogId;
                if (owner.compare(dialog, Qt::CaseInsensitive) == 0 &&
                    field.control.compare(name, Qt::CaseInsensitive) == 0) {
                    unitId = field.unitId;
                    format = field.format;
                }
            }
        if (!unitId) continue;
        const QVariant prae = rows.value("valueSepPrae");
        const QString post = rows.value("valueSepPost").toString();
        // Without a first part no value is stored, and an empty text must not be turned into a
        // converted number.
        if (prae.isNull()) continue;
        // The parts stand before and after the decimal mark: with a comma as the mark, "12" and
        // "5" are joined to "12,5" and read as 12.5. An empty second part means a whole number,
        // and then no mark is added.
        const QString text = post.isEmpty() ? prae.toString() : prae.toString() + c.s_SepDec + post;
        const std::optional<double> value = frimo::parseLocaleNumber(text, seps);
        if (!value) continue;
        const std::optional<double> converted = units.calcNumber(*unitId, destination, *value);
        if (!converted) continue;
        // The format is the field's own if it has one, else that of the unit in the new system,
        // and "0.00" as the last resort. It matters for the stored value, since whatever the
        // format rounds off is gone for the next conversion.
        if (format.isEmpty()) format = units.getUnitFormat(destination, *unitId);
        if (format.isEmpty()) format = QStringLiteral("0.00");
        const Cls_OcxValues::Split split =
            Cls_OcxValues::splitAtSeparator(frimo::formatNumber(*converted, format, seps), c.s_SepDec);
        rows.setValue("valueSepPrae", split.prae);
        rows.setValue("valueSepPost", split.post);
        rows.setValue("state", true);
    }
}

} // namespace

// Changes stored values, strips and shown results to the system with id 1 or 2; any other id is
// ignored. The stored values are handled for all lines, the strips and results for loaded windows
// only.
void SelectionFrame::setNewUnitValues(int16_t unitSystemId) {
    Cls_Controler* c = AppControler;
    if (c == nullptr || (unitSystemId != 1 && unitSystemId != 2)) return;
    Cls_Units units;
    units.init(c->GetEnvt());
    // Every line's stored values: a line whose window is closed reads them at its next opening.
    convertStoredUnitValues(*c, unitSystemId, units);
    // Every open window's strip; the rows shown were rated and formatted in the other system.
    QList<SelectionFrame*> open = {this};
    // Lines are looked up by their registered view ids. This window is in the list already and is
    // skipped here, or its numbers would be converted twice.
    for (auto it = storedUnitsByLine().cbegin(); it != storedUnitsByLine().cend(); ++it) {
        auto* frame = dynamic_cast<SelectionFrame*>(c->getView(it.key()));
        if (frame != nullptr && frame != this) open << frame;
    }
    for (SelectionFrame* frame : open) {
        if (!frame->isLoaded()) continue;
        // The window the change was made from has renewed its captions and formats; the others
        // do so now, before their numbers are converted into the formats of the new system.
        if (frame != this) frame->setNewUnitText(unitSystemId);
        // Only the strip's inputs are converted. The result rows are not: the window goes back to
        // its input state, and the user searches again in the new system.
        if (InputPanel* input = frame->strip()) units.setNewUnitValues(unitSystemId, *input);
        if (!frame->m_grid->isHidden()) frame->mnu_neuewerte_Click();
    }
}

// The id goes in before the page is switched, so the options window knows which line it works for.
// gridRowChanged compares the same id later to decide whether the additional data on that page are
// this window's.
void SelectionFrame::openOptionPage(int16_t page) {
    OptionWindow* options = AppControler != nullptr ? AppControler->ViewDlgZu() : nullptr;
    if (options == nullptr) return;
    options->ViewActiveId = i_ActViewId;
    options->UserControlshowhide(page);
    options->widget()->setVisible(true);
}

// The values of the window's own page are passed to the options window before page 7 opens, so
// that it shows the limits of this line and not those another window left behind.
void SelectionFrame::mnu_31_Click() {
    QWidget* holder = holderPage(m_ctlLeistung, kLeistungPage);
    if (holder != nullptr && AppControler != nullptr && AppControler->ViewDlgZu() != nullptr)
        AppControler->ViewDlgZu()->LetLimitPageValues(holder);
    openOptionPage(7);
}

void SelectionFrame::mnu_32_Click() {
    holderPage(m_ctlFaktoren, kFaktorenPage);
    openOptionPage(6);
    if (AppControler != nullptr && AppControler->ViewDlgZu() != nullptr)
        AppControler->ViewDlgZu()->setDistanceProp(true);
}

void SelectionFrame::mnuItemDruckverlust_Click() {
    QWidget* holder = holderPage(m_ctlDruckverlust, kDruckverlustPage);
    if (holder != nullptr && AppControler != nullptr && AppControler->ViewDlgZu() != nullptr)
        AppControler->ViewDlgZu()->LetLimitPageValues(holder);
    // Taking the page over sets the filter's limit at once, before any search.
    if (DlgZu_Druckverlust* page = ctl_Druckverlust(); page != nullptr && AppControler != nullptr) {
        // A text that is no number leaves the limit in the filter as it was; there is no default
        // for it here.
        if (const auto limit =
                frimo::parseLocaleNumber(page->getPVerl(), AppControler->Envirement().separators()))
            AppControler->UserData().setDruckverlustMax(*limit);
    }
    openOptionPage(5);
}

void SelectionFrame::SaveDlgZuValues(QPointer<QWidget>& page, const QString& className) {
    // The page is created if it was not open yet, so there are controls to read even when the user
    // never looked at it. The marking in the key keeps the values of windows with different
    // markings apart.
    QWidget* holder = holderPage(page, className);
    if (holder == nullptr) return;
    Cls_OcxValues values;
    values.setControlValues(AppControler->Envirement().rstDialogValues, AppControler->s_SepDec,
                            className + QLatin1String(m_frame.marking), holder, AppControler);
}

// Stores the values of the limit pages and passes them on to the controller. The controller has to
// be set, as it is used without a test. A line without a pressure-drop limit passes false and
// stops before the third page.
void SelectionFrame::passLimitPages(bool pressureDrop) {
    Cls_Controler* c = AppControler;
    const frimo::Separators seps = c->Envirement().separators();
    SaveDlgZuValues(m_ctlLeistung, kLeistungPage);
    // A limit that cannot be read falls back to 25 on either side; a text of "10" below and a
    // blank above would give 10 and 25. The sound items below do the same with 3 and 10.
    if (DlgZu_Leistung* page = ctl_Leistung())
        c->SetLeistungsgrenze(frimo::parseLocaleNumber(page->getQUnten(), seps).value_or(25),
                              frimo::parseLocaleNumber(page->getQOben(), seps).value_or(25));
    SaveDlgZuValues(m_ctlFaktoren, kFaktorenPage);
    if (DlgZu_Faktoren* page = ctl_Faktoren())
        c->SetSchallItems(frimo::parseLocaleNumber(page->getSOben(), seps).value_or(3),
                          frimo::parseLocaleNumber(page->getSEntfern(), seps).value_or(10));
    if (!pressureDrop) return;
    SaveDlgZuValues(m_ctlDruckverlust, kDruckverlustPage);
    // Unlike the two pages above there is no fallback value: an unreadable limit keeps the one the
    // filter holds.
    if (DlgZu_Druckverlust* page = ctl_Druckverlust())
        if (const auto limit = frimo::parseLocaleNumber(page->getPVerl(), seps))
            c->UserData().setDruckverlustMax(*limit);
}

// Commands --------------------------------------------------------------------------------------------

void SelectionFrame::checkInput() {
    if (InputPanel* input = strip()) input->CheckUserValueNumeric();
}

// A window whose strip is missing has no input that could be wrong, so the answer is true and the
// command may go on.
bool SelectionFrame::checkInputValid() {
    InputPanel* input = strip();
    return input == nullptr || input->CheckUserValueNumeric();
}

// The number check comes before the key is looked at, so a wrong input stops the help button as
// well as the search. An unknown key does nothing.
void SelectionFrame::Toolbar1_ButtonClick(const QString& key) {
    if (!checkInputValid()) return;
    if (key == QLatin1String("Save")) {
        if (m_grid->isVisible()) ExportCsv();
    } else if (key == QLatin1String("Print")) {
        printWindow();
    } else if (key == QLatin1String("Preview")) {
        openOptionPage(1);
    } else if (key == QLatin1String("Calculator")) {
        mnu_item_Berechnen_Click();
    } else if (key == QLatin1String("help book_2")) {
        if (AppControler != nullptr) AppControler->VersSelect();
    }
}

// Switches between standard and profi selection. The steps have an order: carry the sound preset
// out of the profi block, change the mode and what is visible, give the profi block its items, and
// last carry the preset in. i_AuswahlId changes half way, so the tests before and after it see
// different modes.
void SelectionFrame::mnu_4_Click() {
    if (!checkInputValid()) return;
    // The profi criteria work on one unit type. With two or more on show the user gets a message
    // and the mode stays unchanged.
    if (ntrue() >= 2) {
        AppControler->ShowMsgbox(AppControler->LoadString(I_MsgProfiEinTyp));
        return;
    }
    auto* title = qobject_cast<MachAuswahl*>(namedPanel("MachAuswahl"));
    QWidget* zusatz = findChild<QWidget*>(QStringLiteral("MachineZusatz"));
    // A window with its own sound preset hands it to the profi panel and takes it back.
    auto* sound = dynamic_cast<OptionPanel*>(findChild<QWidget*>(QStringLiteral("DlgZu_SchallVorg")));
    // Copies kind, level and distance together. When either side is missing nothing is copied,
    // which is the normal case for a window without its own sound preset.
    const auto copySound = [](OptionPanel* from, OptionPanel* to) {
        if (from == nullptr || to == nullptr) return;
        int16_t kind = 0;
        double level = 0;
        double distance = 0;
        from->getSoundData(kind, level, distance);
        to->setSoundData(kind, level, distance);
    };
    // Here the mode is still the old one: anything but standard means the profi criteria are being
    // left, and their sound data go back into the window's preset.
    if (i_AuswahlId != D::I_SAuswahl)
        copySound(dynamic_cast<OptionPanel*>(namedPanel("MachVerdprofi")), sound);
    if (i_AuswahlId == D::I_SAuswahl) {
        AppControler->UserData().setModLpaLwa(-1);
        AppControler->UserData().setProfiAuswahl(true);
        i_AuswahlId = D::I_PAuswahl;
        // The entry changes its text with the mode: 1032 during profi selection, 1033 in the
        // standard one. 1033 is also the text in frameCaptions, matching the standard mode a
        // window opens in.
        menuAction(QStringLiteral("mnu_4"))->setText(AppControler->LoadString(1032));
        if (title) title->LableBezeichnung(1);
        if (QWidget* equip = namedPanel("MachineEquip")) equip->hide();
        showProfiPanel(true);
        m_grid->hide();
        if (QWidget* bilder = namedPanel("MachBilder")) bilder->hide();
        if (zusatz) zusatz->hide();
        letMenueBerechnenTrue();
        letMenueDatenblattFalse();
        letmnu_zubehoerFalse();
        letMenueTypauswahlFalse();
    } else {
        i_AuswahlId = D::I_SAuswahl;
        AppControler->UserData().setProfiAuswahl(false);
        menuAction(QStringLiteral("mnu_4"))->setText(AppControler->LoadString(1033));
        if (title) title->LableBezeichnung(0);
        if (QWidget* equip = namedPanel("MachineEquip")) equip->show();
        if (zusatz) zusatz->hide();
        showProfiPanel(false);
        if (QWidget* bilder = namedPanel("MachBilder")) bilder->hide();
        letMenueBerechnenTrue();
        letMenueDatenblattFalse();
        LetMenueNeuewerteFalse();
        letmnu_zubehoerFalse();
        // The type selection was off during profi selection and comes back now, except when
        // IsTaviAufrufer is set; finishLoad switched it off for that case, and it has to stay off.
        if (AppControler->IsTaviAufrufer)
            letMenueTypauswahlFalse();
        else
            letMenueTypauswahlTrue();
    }
    QStringList codes;
    if (ColumnModel* model = AppControler->getViewAdapt(i_ActViewId)) {
        codes = model->GetStringOfActiveButton();
    } else {
        int16_t last = -1;
        for (const char* name : kSeriesPickers)
            if (ButtonPicker* p = picker(name)) p->GetStringOfActiveButton(codes, last);
    }
    // The profi block gets its items in both directions of the switch, so it is up to date even if
    // it is shown later.
    if (OptionPanel* profi = dynamic_cast<OptionPanel*>(namedPanel("MachVerdprofi")))
        profi->SetControlItems(codes, *RstControlItems());
    // The mode is the new one by now, so this is the way into the profi selection. Coming after
    // SetControlItems, the window's preset is what remains in the block whatever that call has
    // set.
    if (i_AuswahlId == D::I_PAuswahl)
        copySound(sound, dynamic_cast<OptionPanel*>(namedPanel("MachVerdprofi")));
}

void SelectionFrame::keyPressEvent(QKeyEvent* event) {
    // A key runs its command only while the matching menu entry is enabled, so F2 cannot search
    // again over results and F12 does nothing without any. F3 and F4 are missing because they are
    // shortcuts of the data sheet actions in buildMenus.
    const auto run = [this](const char* name, auto command) {
        if (menuAction(QLatin1String(name))->isEnabled()) command();
    };
    switch (event->key()) {
    case Qt::Key_F2:
        run("mnu_item_Berechnen", [this] { mnu_item_Berechnen_Click(); });
        return;
    case Qt::Key_F5:
        run("mnu_zubehoer", [this] { umnuZubehoer_Click(); });
        return;
    case Qt::Key_F12:
        run("mnu_neuewerte", [this] { mnu_neuewerte_Click(); });
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

void SelectionFrame::mouseMoveEvent(QMouseEvent* event) {
    // The status text belongs to the control under the pointer; once the pointer moves over the
    // bare window it no longer applies. eventFilter does the same for the client area and the
    // toolbar.
    m_tfMsg->clear();
    QMainWindow::mouseMoveEvent(event);
}

// The column model measures its columns in twips, so the pixel position is converted before it is
// asked which column lies there. x has to count from the left edge of the grid with scrolling
// included, as eventFilter works it out.
QString SelectionFrame::headerToolTip(int x) {
    GridColumnModel* model = gridModel();
    if (model == nullptr) return {};
    return model->getToolTipText(model->getColIndex(float(frimo::pixelsToTwipsX(x, m_grid))));
}

// Handles four cases for the watched widgets. Three of them only look at the event and pass it on
// to the base class; only the row tool tip consumes it.
bool SelectionFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == m_client || watched == m_toolbar)) m_tfMsg->clear();
    // The results take the place of the cooler-type page: while they show, the page rests
    // hidden (nothing of it beside or through the grid); without them it is back, unless the
    // profi criteria hold its place.
    if (watched == m_grid && m_typePage &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        const QWidget* profi = namedPanel("MachVerdprofi");
        // Both conditions are needed: the event says the grid is going, and the profi block must
        // be absent or hidden. While the profi criteria are on show, a hidden grid must not lay
        // the page over them.
        m_typePage->setVisible(event->type() == QEvent::HideToParent &&
                               (profi == nullptr || profi->isHidden()));
    }
    if (event->type() == QEvent::MouseMove && watched == m_grid->horizontalHeader()) {
        // Over the header lines the column model names the column under the pointer.
        const auto* move = static_cast<QMouseEvent*>(event);
        // The header reports positions within its visible part. Adding the width of the row header
        // and the scroll offset gives the position in the whole grid: pointer at 120, row header
        // 20 and scrolled by 300 makes 440.
        const int x = int(move->position().x()) + m_grid->verticalHeader()->width() +
                      m_grid->horizontalHeader()->offset();
        m_grid->horizontalHeader()->setToolTip(headerToolTip(x));
    }
    if (event->type() == QEvent::ToolTip && watched == m_grid->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // rowAt gives -1 below the last row; rowToolTip answers an empty text when no stored row
        // belongs to the grid row, and any tip still showing is then taken away.
        const QString tip = rowToolTip(m_grid->rowAt(help->pos().y()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_grid->viewport());
        // The request is used up here, so the table view does not put up its own tip for the cell
        // in addition.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// With m_beenden set the closing is already under way and the event goes to the base class.
// Otherwise closeWindow does the work and the event is accepted: a second instance, for which
// closeWindow returns early, still closes by that.
void SelectionFrame::closeEvent(QCloseEvent* event) {
    if (m_beenden) {
        QMainWindow::closeEvent(event);
        return;
    }
    closeWindow();
    event->accept();
}

void SelectionFrame::closeWindow() {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    // A second instance of the window (the re-rating copy) closes alone: the line's window,
    // its results and the program stay.
    if (!isMainView()) return;
    // Read before finalizeView, so that nothing the controller does there can change the answer. A
    // device type other than -1 means the program was started with a preset selection, and closing
    // its window then ends the program.
    const bool callerStarted = c->Auswahlkriterien.GeraeteTyp() != -1;
    c->finalizeView(i_ActViewId);
    if (callerStarted) QApplication::quit();
}

void SelectionFrame::printWindow() {
    frimo::printWindowImage(*this, AppControler);
}

// Grid ----------------------------------------------------------------------------------------------

void SelectionFrame::sortByColumn(int column) {
    // The sort is applied in two places, the grid's model and the window's result set. Both must
    // get the same expression, or the row marked in the grid and the current record would drift
    // apart.
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (model == nullptr || !sortsByColumn(column)) return;
    // The first click sorts ascending; a click on the column sorted ascending sorts it
    // descending.
    int sorted = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    const bool hasSort = model->sortColumn(sorted, order);
    // Clicks on one column alternate: the first sorts ascending, the second descending, the third
    // ascending again. A click on another column starts with ascending, whatever the former one
    // had.
    const Qt::SortOrder next =
        hasSort && sorted == column && order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const QString expression = model->sortExpression(column, next);
    // The model has no expression for a column it cannot sort by; leaving before sort() keeps the
    // order and the mark of the former column.
    if (expression.isEmpty()) return;
    model->sort(column, next);
    // The window's result set walks in the grid's order: a data sheet or an accessory list
    // of "the current row" must find the row the user sees.
    if (getData()) getData()->Items().setSort(expression);
    showSortIndicator();
}

bool SelectionFrame::sortsByColumn(int column) const {
    // An empty list in the layout puts no limit on the columns, so a line names columns only when
    // some of them should not react to a click.
    const std::span<const int> columns = m_frame.sortColumns;
    return columns.empty() || std::find(columns.begin(), columns.end(), column) != columns.end();
}

void SelectionFrame::showSortIndicator() {
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    const bool sorted = model != nullptr && model->sortColumn(column, order);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSortIndicatorShown(sorted);
    // With no sorted column the numbers in column and order mean nothing, so the mark is switched
    // off above and not placed.
    if (!sorted) return;
    header->setSortIndicator(column, order);
    // The mark takes room from the caption: the sorted column widens when it needs to.
    if (header->sectionSize(column) < header->sectionSizeHint(column))
        header->resizeSection(column, header->sectionSizeHint(column));
}

void SelectionFrame::gridMouse(const QPoint& pos, Qt::MouseButton button, bool onHeader) {
    if (button == Qt::RightButton) {
        beforePopup();
        checkInput();
        // A table view reports the menu position in the coordinates of its viewport. Mapped
        // through the grid itself the menu would open too far up and left by the size of the
        // headers.
        QWidget* origin = onHeader ? static_cast<QWidget*>(m_grid->horizontalHeader()) : m_grid->viewport();
        m_popup->popup(origin->mapToGlobal(pos));
    }
    if (onHeader) sortByColumn(m_grid->horizontalHeader()->logicalIndexAt(pos));
}

// Brings everything that describes the current row up to date: picture, additional data, the open
// option page and whatever afterRowChanged adds. It reads from the grid's model, so it is right
// also after sorting.
void SelectionFrame::gridRowChanged() {
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (model == nullptr) return;
    // Translates the row in the grid into the row in storage, which differ once the grid is
    // sorted. A negative number means there is no current row, and the displays keep what they
    // show.
    const int row = model->rowIndex(m_grid->currentIndex().row());
    if (row < 0) return;
    const RecordSet& rows = model->recordSet();
    // Reads a field of the current row by name; a field the set lacks becomes an invalid value.
    // additionalValue has the last word on each, as in showAdditionalData, so panel and option
    // page agree on what they show.
    const auto value = [this, &rows, row](const char* field) {
        const int index = rows.fieldIndex(QLatin1String(field));
        return additionalValue(field, index >= 0 ? rows.rowValue(row, index) : QVariant());
    };
    // A row without a type describes no unit, and its empty values would wipe the picture and the
    // panel.
    if (value("typ").isNull()) return;
    if (auto* bilder = qobject_cast<MachBilder*>(namedPanel("MachBilder")))
        bilder->SetPicAbm(value("Zeich_Path").toString(), value("Height").toDouble(),
                          value("width").toDouble(), value("Depth").toDouble());
    // The additional data stand for the current row: the window's panel, and the options
    // window's page while it is open for this window.
    if (auto* zusatz = qobject_cast<MachineZusatz*>(namedPanel("MachineZusatz"))) zusatz->showRow(value);
    if (OptionWindow* options = AppControler != nullptr ? AppControler->ViewDlgZu() : nullptr;
        options != nullptr && !m_additionalFields.empty() && options->ViewActiveId == viewId() &&
        options->widget()->isVisible())
        if (QWidget* page = options->pageWidget(2); page != nullptr && page->isVisible())
            fillAdditionalData(*page, value);
    afterRowChanged(rows, row);
}

QString SelectionFrame::rowToolTip(int gridRow) const {
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (model == nullptr || AppControler == nullptr) return {};
    const int row = model->rowIndex(gridRow);
    // The tip depends on a field that not all lines carry: without SK_Var, or with a blank in it,
    // there is no tip. The value is trimmed first, so blanks alone count as none.
    const RecordSet& rows = model->recordSet();
    const int field = rows.fieldIndex(QStringLiteral("SK_Var"));
    if (row < 0 || field < 0) return {};
    const QString variant = rows.rowValue(row, field).toString().trimmed();
    if (variant.isEmpty()) return {};
    return AppControler->LoadString(I_TextStrangvariante).arg(variant);
}

void SelectionFrame::watchGridRows() {
    showSortIndicator();
    // A view gets a new selection model whenever a model is set, and the old connection does not
    // carry over. Comparing with the one watched last connects each only once; without that a row
    // change would run the handler several times.
    if (m_grid->selectionModel() != nullptr && m_grid->selectionModel() != m_rowWatch) {
        m_rowWatch = m_grid->selectionModel();
        connect(m_rowWatch, &QItemSelectionModel::currentRowChanged, this, [this] { gridRowChanged(); });
    }
    // Called directly as well, because the row that is current already sends no signal when
    // watching begins.
    gridRowChanged();
}

void SelectionFrame::ExportCsv() {
    const QString folder = AppControler != nullptr ? AppControler->Envirement().UserPathResult : QString();
    if (!folder.isEmpty()) QDir().mkpath(folder);
    // csvFileName gets the chosen path, or an empty one if no chooser is set; an empty name ends
    // the export. The folder is created beforehand so that the dialog can open in it.
    const QString file = frimo::csvFileName(chooseCsvFile ? chooseCsvFile(folder) : QString());
    if (file.isEmpty()) return;
    if (AppControler == nullptr) return;
    BusyGuard busy(this);
    // Stays empty when the line has no GridColumnModel, and gridCsvLines then gets no formatting
    // rule from here.
    frimo::CellText cellText;
    if (GridColumnModel* model = gridModel()) {
        const QStringList formats = model->gridFormats();
        frimo::Separators seps = AppControler->Envirement().separators();
        // Numbers go without grouping, as the project export writes them: a spreadsheet reads
        // "1,350" as 1.35 where the comma is its decimal mark, and a grouping mark that is the
        // field separator would split a number into two fields.
        seps.thou.clear();
        // Formats and separators are captured by value, since both end with the block while the
        // rule is used after it. A column beyond the list of formats gets an empty format from
        // QStringList::value.
        cellText = [formats, seps](const QVariant& value, int column) {
            return GridColumnModel::cellText(value, formats.value(column), seps);
        };
    }
    const QStringList lines = frimo::gridCsvLines(*m_grid, cellText);
    // The lines are ready, so the hourglass goes before the file is written; a message raised
    // during writing is then met with the normal pointer.
    busy.release();
    frimo::writeCsvFile(file, lines, *AppControler);
}

// Search ------------------------------------------------------------------------------------------------

void SelectionFrame::CheckAbtauung(std::optional<BusyGuard>& busy) {
    Cls_Controler* c = AppControler;
    if (c->UserData().b_NoCheckQ) return;
    // The blocks are read into a filter of its own, so the check leaves the user data of the
    // controller untouched. Only values the strip and the equipment block fill in count here.
    Cls_UserDataFilter fresh;
    if (InputPanel* input = strip()) input->ControlValues(fresh);
    if (OptionPanel* equipment = dynamic_cast<OptionPanel*>(namedPanel("MachineEquip")))
        equipment->ControlValues(fresh);
    // The room temperature stands in when no air inlet is given; a given inlet replaces it. An
    // inlet that cannot be read ends the check without a hint.
    double t = fresh.RaumTemperatur;
    if (!fresh.Lufteintritt.isEmpty()) {
        const auto value = frimo::parseLocaleNumber(fresh.Lufteintritt, c->Envirement().separators());
        if (!value) return;
        t = *value;
    }
    // The hint says that air defrost, which the list holds until the user chooses, does not
    // suffice at this air inlet; a user who chose air defrost himself is not told again.
    const auto* equipment = dynamic_cast<const MachineEquip*>(namedPanel("MachineEquip"));
    if (equipment != nullptr && equipment->defrostChosenByUser()) return;
    // The hint appears only strictly below the limit; a temperature equal to it passes. The busy
    // guard is dropped before the message, so the user answers it with a normal pointer.
    if (fresh.Abtauung == D::I_BezIdUmluftAbtau && static_cast<float>(t) < kAbtauungUnter) {
        busy.reset();
        c->ShowMsgbox(defrostHint(*c), frimo::kStyleInformation, QString());
        // The search goes on under the hourglass.
        busy.emplace();
    }
}

bool SelectionFrame::guardedSearch(std::optional<BusyGuard>& busy, const std::function<void()>& search) {
    Cls_Controler* c = AppControler;
    // A failing query or rating ends the search with a message; the pointer and the drawing
    // are released first, whatever happened.
    try {
        // The search may end in any exception derived from std::exception: a statement that
        // failed, a value that could not be converted, a row rule that gave up. Others pass
        // through to the caller.
        search();
    } catch (const std::exception& error) {
        busy.reset();
        c->ShowMsgbox(c->LoadString(I_MsgSucheFehler) + QStringLiteral("\n") +
                          QString::fromUtf8(error.what()),
                      frimo::kStyleCritical);
        // The entry goes back on so that the user can correct the input and try again, and false
        // tells the caller to leave out what follows a successful search.
        letMenueBerechnenTrue();
        return false;
    }
    return true;
}

// Collects the inputs of the blocks into one filter, in the order of the placement table. Where
// two blocks write the same value, the later one remains.
void SelectionFrame::panelValues(Cls_UserDataFilter& filter) {
    for (int i = 0; i < kMaxPanels; ++i) {
        QWidget* block = panel(i);
        if (block == nullptr) continue;
        // A block is read through the first interface that fits. The chain of else keeps a block
        // that offers two of them from writing its values twice.
        if (auto* input = dynamic_cast<InputPanel*>(block))
            input->ControlValues(filter);
        else if (auto* option = dynamic_cast<OptionPanel*>(block))
            option->ControlValues(filter);
        else if (auto* buttons = dynamic_cast<ButtonPicker*>(block))
            buttons->ControlValues(filter);
    }
}

// Fills the second variants dialog for the current row, and shows it or keeps it hidden. It gives
// up before touching the grid when there is no current row or the strip holds a wrong number; the
// result tells whether the dialog can be used.
bool SelectionFrame::fillVariantsLv(bool visible) {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return false;
    SetProjectPos();
    InputPanel* input = strip();
    if (input != nullptr && !input->CheckUserValueNumeric()) return false;
    VariantsDialog* dialog = c->View_VariantenLv();
    bool filled = false;
    {
        // The block ends the busy state as soon as the data are read, before a dialog is shown. A
        // price factor that cannot be computed counts as 1.0 in this query.
        const BusyGuard busy;
        m_grid->hide();
        filled = c->GetDataVarZubLv(viewId(), c->Envirement().PreisFaktorAll().value_or(1.0),
                                    c->i_spracheflag, currentRowValue(QStringLiteral("typ")).toString(),
                                    currentRowValue(QStringLiteral("BetriebsartHlp")).toString(),
                                    currentRowValue(QStringLiteral("BetriebsartHlpVar")).toString());
    }
    // Success needs both the data and a dialog to hold them, so a caller that gets true may use
    // View_VariantenLv() without another test.
    filled = filled && dialog != nullptr;
    // The result stays on show, also behind a dialog the report window asked for.
    m_callFromReport = false;
    if (visible) {
        m_grid->show();
        if (filled) {
            dialog->widget()->show();
            dialog->widget()->raise();
        }
    } else {
        // The dialog only serves the document or the project that follows: the user never sees it.
        if (dialog != nullptr) dialog->widget()->hide();
        m_grid->show();
    }
    return filled;
}

// Fills the variants dialog for the current row. The way is fixed: check row and input, hide the
// grid, query, let prepare work on the filled dialog, then show it or keep it hidden. On each way
// out after the grid was hidden it is shown again.
bool SelectionFrame::fillVariants(bool visible, const QString& artnrVar,
                                  const std::function<void(VariantsDialog&)>& prepare) {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return false;
    SetProjectPos();
    InputPanel* input = strip();
    if (input != nullptr && !input->CheckUserValueNumeric()) return false;
    // Lasts until the function is left unless released earlier, so the failing and the hidden case
    // need no release of their own.
    BusyGuard busy;
    m_grid->hide();
    const QString typ = currentRowValue(QStringLiteral("typ")).toString();
    // The price factor goes as text, as the variant query reads it; one that cannot be
    // computed goes empty, and the query refuses it with its message.
    const std::optional<double> factor = c->Envirement().PreisFaktorAll();
    const QString factorText =
        factor ? frimo::formatGeneral(*factor, c->Envirement().separators()) : QString();
    // The same view id goes into the query twice, at the start and again after the type.
    const int16_t line = viewId();
    const bool filled = c->GetDataVarZub(line, factorText, QStringLiteral("1"), QString(), typ, line,
                                         i_spracheflag, artnrVar);
    VariantsDialog* dialog = c->View_Varianten();
    if (!filled || dialog == nullptr) {
        // Nothing to choose from: the result stays as it was.
        m_grid->show();
        m_callFromReport = false;
        return false;
    }
    // Runs on the filled dialog while it is still out of sight, so the user does not watch presets
    // change. It is not called when the filling failed.
    if (prepare) prepare(*dialog);
    // The result stays on show, also behind a dialog the report window asked for.
    m_callFromReport = false;
    if (visible) {
        m_grid->show();
        // Released before the dialog comes up, or the user would meet it with the hourglass.
        busy.release();
        dialog->widget()->show();
        dialog->widget()->raise();
    } else {
        dialog->widget()->hide();
        m_grid->show();
    }
    return true;
}

void SelectionFrame::rateRowCopy(Cls_ResultSet& copy, const std::function<void()>& rate) {
    Cls_Controler& c = *AppControler;
    // The copy's numbers stand where the grid's rows stand (the system its set recorded), which
    // need not be the system now in force: they go into SI for the rating and back into that
    // system, so that they fit the rows they are copied back into.
    const std::shared_ptr<Cls_ResultSet> shown = getData();
    // Without a result set on show the numbers are taken to be in the standard system, and the
    // copy goes to the rating as it is.
    const int16_t system = shown ? shown->unitSystemId : Cls_Units::getSYSTEM_STANDARD_ID();
    Cls_Units units;
    units.init(c.Envirement().getUnitTable(), system, c.Envirement().separators());
    // A recorded system of 0 is treated as not needing conversion, just as the standard one.
    const bool converted = system != 0 && system != Cls_Units::getSYSTEM_STANDARD_ID();
    if (converted) {
        RecordSet& items = copy.Items();
        QVector<int16_t> unitIds;
        copy.getFldsUnitId(unitIds);
        // Field number j indexes both the record and the unit ids. Fields whose unit id is not
        // above 0 have no unit to convert, and nulls stay null. A velocity with a unit id, shown
        // as 590.55 ft/min, goes into the rating as 3 m/s.
        for (int row : items.visibleRows())
            for (int j = 0; j < unitIds.size() && j < items.fieldCount(); ++j) {
                const QVariant value = items.rowValue(row, j);
                if (unitIds[j] > 0 && value.isValid() && !value.isNull())
                    items.setRowValue(row, j,
                                      units.calcValue(unitIds[j], Cls_Units::getSYSTEM_STANDARD_ID(), value));
            }
    }
    // Says what the numbers are in now; both the rating and the conversion back start from it. A
    // rating that throws leaves the copy in SI, marked as such.
    copy.unitSystemId = Cls_Units::getSYSTEM_STANDARD_ID();
    rate();
    // Only what was converted before is converted back, the newly rated numbers along with the
    // others. The id is set afterwards, since the conversion works from the system the copy was
    // in.
    if (converted) {
        units.setNewUnitValuesPersis(copy);
        copy.unitSystemId = system;
    }
}

// The two modes that start from Qr count as I_CalcStandardQ; every other value, a mode unknown
// here included, becomes I_CalcStandardV.
int16_t SelectionFrame::calcStandardOfCalcNach(int16_t calcNachMode) {
    return calcNachMode == D::I_CalcNachQrTs2 || calcNachMode == D::I_CalcNachQr ? D::I_CalcStandardQ
                                                                                 : D::I_CalcStandardV;
}

void SelectionFrame::prepareCalcNachCopy(SelectionFrame& copy, const QString& stripName,
                                         const std::function<void()>& setMenus) {
    // The copy needs its controller before loadWindow, which works with it. setMenus follows the
    // loading so that the states it sets are not replaced by those of a fresh window, and only
    // then are the values passed over.
    copy.AppControler = AppControler;
    copy.loadWindow();
    setMenus();
    AppControler->ShowViewCalcNach(copy, stripName, *this);
    // The number check formats the fields and works only on a shown window.
    copy.show();
    if (InputPanel* panel = copy.strip()) panel->CheckUserValueNumeric();
    copy.hide();
}

void SelectionFrame::okCalcNach() {
    // The strip of the re-rating copy is written into the controller's user data first, because
    // okClick gets only the line and the window and takes the inputs from what is stored.
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    if (InputPanel* panel = strip()) panel->ControlValues(c->UserData());
    c->okClick(viewId(), *this);
}

QString SelectionFrame::limitQuestion(Cls_Controler& controler, const LimitTexts& texts, bool velocityHigh,
                                      bool pressureDropHigh, float dpMax) {
    // An empty text means there is nothing to ask, and rowLimitsOk goes on without a dialog. When
    // both limits are passed one question covers both, so the user is asked only once.
    if (!velocityHigh && !pressureDropHigh) return {};
    // The pressure-drop limit appears in the text with one decimal: 0.5 becomes "0,5" where the
    // comma is the decimal mark. The question about velocity alone names no number.
    const QString limit =
        frimo::formatNumber(double(dpMax), QStringLiteral("0.0"), controler.Envirement().separators());
    const QString attention = controler.LoadString(I_MsgAchtung);
    const QString mark = QStringLiteral("!!!");
    const int language = controler.i_spracheflag;
    if (velocityHigh && pressureDropHigh)
        return frimo::joinWords(language, {attention, controler.LoadString(texts.both), limit,
                                           controler.LoadString(I_MsgBar), mark});
    if (velocityHigh)
        return frimo::joinWords(language, {attention, controler.LoadString(texts.velocity), mark});
    return frimo::joinWords(language, {attention, controler.LoadString(texts.pressureDrop), limit,
                                       controler.LoadString(I_MsgBar), mark});
}

bool SelectionFrame::askToGoOn(const QString& question) {
    // All busy guards are released, not just one: the question may come from deep inside a command
    // that holds several, and the user has to be able to answer.
    BusyGuard::releaseAll();
    bool weiter = false;
    // A function set in frage answers in place of the dialog, so the course of a command can be
    // run without anyone at the screen.
    if (frage) {
        weiter = frage(question);
    } else {
        FrmFrage box(this);
        box.AppControler = AppControler;
        box.lblText->setText(question);
        box.exec();
        weiter = box.getAntwort();
    }
    // Lets pending events through, such as repainting where the dialog was, before a long
    // calculation holds up the event loop.
    QCoreApplication::processEvents();
    return weiter;
}

// Opens the page for choosing another circuit count for the current row. The counts come from the
// line through a function that may throw; the error is shown with the line's own text, and neither
// the stored count nor the options window is touched.
bool SelectionFrame::offerCircuitCounts(const std::function<QVector<int16_t>()>& counts, int16_t noCountText,
                                        int16_t failText) {
    Cls_Controler* c = AppControler;
    if (c == nullptr || currentRecord() < 0) return false;
    QVector<int16_t> offered;
    try {
        offered = counts();
    } catch (const std::exception& error) {
        c->ShowMsgbox(c->LoadString(failText) + QLatin1Char('\n') + QString::fromUtf8(error.what()),
                      frimo::kStyleCritical);
        return false;
    }
    // The page needs a count to offer: without one the user is told why nothing opens.
    if (offered.isEmpty()) {
        c->ShowMsgbox(c->LoadString(noCountText), frimo::kStyleExclamation);
        return false;
    }
    // A value outside the 16-bit range counts as 0. The present count and the offered ones go to
    // the controller before page 8 is opened, so the page finds them.
    const std::optional<int16_t> x = frimo::toInt16(currentRowValue(QStringLiteral("X")).toDouble());
    c->SetStrangzahl(x.value_or(0), offered);
    if (OptionWindow* options = c->ViewDlgZu()) {
        options->ViewActiveId = viewId();
        options->UserControlshowhide(8);
        options->widget()->setVisible(true);
    }
    return true;
}

void SelectionFrame::startLineReport(const UnitChoice& choice, int16_t reportType) {
    // A line without a registered report has an empty factory and prints nothing. The menus below
    // are set in either case, as the results are still on show.
    if (const auto& factory = frimo::components().lineReport[viewId()]) {
        std::unique_ptr<LineReport> report = factory();
        report->SetControler(AppControler);
        report->SetAppcontrolerToHelper();
        report->DatenBlattAusfuellen(choice, reportType);
    }
    letMenueBerechnenFalse();
    letMenueDatenblattTrue();
    LetMenueNeuewerteTrue();
    letmnu_zubehoerTrue();
    letMenueTypauswahlTrue();
    // Comes after the general rule just above and overrides it, so the sequence of these two lines
    // matters.
    if (IsTaviAufrufer()) letMenueTypauswahlFalse();
}

QList<SelectionFrame::Caption> SelectionFrame::frameCaptions() {
    // Pairs an entry's name with the id of its text. loadMenuCaptions reads the texts in list
    // order and AddmenueBez assigns them by position, so a pair may stand anywhere as long as name
    // and id stay together.
    return {
        {"mnu_1", 1000},
        {"mnu_11", 1001},
        {"mnu_12", 1002},
        {"mnu_14", 1003},
        {"mnu_16", 1004},
        {"mnu_17", 1005},
        {"mnu_19", 1006},
        {"mnu_2", 1007},
        {"mnu_3", 1008},
        {"mnu_31", 1009},
        {"mnu_32", 1011},
        {"mnu_33", 1010},
        {"mnu_item_Berechnen", 1012},
        {"mnu_4", 1033},
        {"mnu_5", 1018},
        {"mnu_neuewerte", 1013},
        {"mnu_zubehoer", 1015},
        {"mnu_Projekte", 1016},
        {"mnu_Datenblatt", 1014},
        {"mnuItemProjekte", 1017},
        {"umnuVersion", 2040},
    };
}

// Pieces the lines' windows share ------------------------------------------------------------------

bool SelectionFrame::rowLimitsOk(const LimitTexts& texts, float velocityMax,
                                 const QString& pressureDropField) {
    Cls_Controler* c = AppControler;
    // Without a result or a current row there is nothing to go on with, so the answer is false and
    // no question is asked.
    if (c == nullptr || !getData() || getData()->Items().recordCount() == 0 || currentRecord() < 0)
        return false;
    // Both sides are compared as float, the type of the limits. A value equal to the limit passes;
    // only one above it leads to the question.
    const float dpMax = float(c->UserData().DruckverlustMax());
    // The limit is in m/s: a grid that shows the velocity in ft/min under US units is read back
    // in SI; a line whose grid keeps m/s gives its value as it is.
    const float wC = currentRowValueSI(QStringLiteral("wC")).toFloat();
    const QString question = limitQuestion(*c, texts, wC > velocityMax,
                                           currentRowValue(pressureDropField).toFloat() > dpMax, dpMax);
    // True when no limit is passed, otherwise what the user answered. The caller may continue only
    // on true.
    return question.isEmpty() || askToGoOn(question);
}

void SelectionFrame::addRowMenus(const RowMenus& menus) {
    // Adds the entries of lines that work on result rows to the settings menu and the grid's
    // popup. It needs the menus from buildMenus, so it runs after the constructor has made them.
    // Functions left empty by the line leave out their entry.
    QMenu* settings = menu(QStringLiteral("mnu_3"));
    connect(addAction(settings, "mnuItemDruckverlust", QStringLiteral("Druckverlust")), &QAction::triggered,
            this, [this] { mnuItemDruckverlust_Click(); });
    // The entry appears only if the line gave a command for it; connecting an empty function would
    // throw at the click.
    if (menus.calcMode)
        connect(addAction(settings, "mnu_ItemQoVsCalcMode", QStringLiteral("QoVs-Vorgabe")),
                &QAction::triggered, this, menus.calcMode);

    m_popup->addSeparator()->setObjectName(QStringLiteral("mnu_ItemSep"));
    connect(addAction(m_popup, "mnuItemZusatzDaten", QStringLiteral("Zusatz-Daten")), &QAction::triggered,
            this, menus.additionalData);
    if (menus.brineData)
        connect(addAction(m_popup, "mnuItemZusatzDatenSole", QStringLiteral("Zusatz-Daten Sole")),
                &QAction::triggered, this, menus.brineData);
    m_popup->addSeparator()->setObjectName(QStringLiteral("mnu_ItemSep1"));
    connect(addAction(m_popup, "mnu_ItemXAendern", QStringLiteral("X-Ändern")), &QAction::triggered, this,
            [this] { XAendern(false); });
    if (!menus.rerate) {
        // The line has no re-rating of the duty: the entry stays, without a command.
        addAction(m_popup, "mnu_ItemNachrechnen", QStringLiteral("Nachrechnen"))->setVisible(false);
        // Nothing more follows for such a line: the four modes are not created, and setRerateMenus
        // finds no entry for their names and does nothing.
        return;
    }
    QMenu* nach = addMenu(m_popup, "mnu_ItemNachrechnen");
    nach->setTitle(QStringLiteral("Nachrechnen"));
    if (menus.rerateOpens) connect(nach, &QMenu::aboutToShow, this, menus.rerateOpens);
    const struct {
        const char* name;
        const char* design;
        int16_t mode;
    } modes[] = {{"mnuItemCalcNachQrTs", "QrTs2", D::I_CalcNachQrTs2},
                 {"mnuItemCalcNachVsTs", "VsTs2", D::I_CalcNachVrTs2},
                 {"mnuItemCalcNachQr", "Qr", D::I_CalcNachQr},
                 {"mnuItemCalcNachVs", "Vs", D::I_CalcNachVr}};
    for (const auto& m : modes) {
        const int16_t mode = m.mode;
        // Function and mode are copied for the lambda. The menus parameter and the table of modes
        // are gone by the time the user clicks, so a reference to either would dangle.
        const std::function<void(int16_t)> rerate = menus.rerate;
        connect(addAction(nach, m.name, QLatin1String(m.design)), &QAction::triggered, this,
                [rerate, mode] { rerate(mode); });
    }
}

// One pair of modes is open at a time. With the capacity given the two Qr entries can be used,
// otherwise the two Vs entries, which matches the split in calcStandardOfCalcNach.
void SelectionFrame::setRerateMenus(bool capacityGiven) {
    setEntryEnabled(QStringLiteral("mnuItemCalcNachQr"), capacityGiven);
    setEntryEnabled(QStringLiteral("mnuItemCalcNachQrTs"), capacityGiven);
    setEntryEnabled(QStringLiteral("mnuItemCalcNachVs"), !capacityGiven);
    setEntryEnabled(QStringLiteral("mnuItemCalcNachVsTs"), !capacityGiven);
}

QString SelectionFrame::calcModeCaption(int16_t calcModeStandard) const {
    if (AppControler == nullptr) return {};
    // Each of the two standard modes has its caption; any other mode gives an empty text, and so
    // does a missing controller.
    if (calcModeStandard == D::I_CalcStandardQ) return AppControler->LoadString(1055);
    // The dry cooler gives its heat rejection QR, the air coolers their capacity Qo.
    if (calcModeStandard == D::I_CalcStandardV)
        return AppControler->LoadString(viewId() == D::I_RKL ? 3469 : 1056);
    return {};
}

void SelectionFrame::showModal(SelectionFrame& copy) {
    copy.setWindowModality(Qt::ApplicationModal);
    copy.show();
    // Runs events here until the copy is hidden or closed, so the caller continues only after the
    // user has finished with it and can then read its values. Waiting for events keeps the loop
    // from using the processor while nothing happens. The copy has to stay alive meanwhile.
    while (copy.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SelectionFrame::showAdditionalData(std::initializer_list<const char*> fields) {
    Cls_Controler* c = AppControler;
    OptionWindow* options = c != nullptr ? c->ViewDlgZu() : nullptr;
    if (options == nullptr || currentRecord() < 0) return;
    // The list is kept because gridRowChanged fills the open page from it for each new row. It
    // holds only pointers, so the names must outlive the window, as string literals do.
    m_additionalFields.assign(fields.begin(), fields.end());
    options->ViewActiveId = viewId();
    options->UserControlshowhide(2);
    // The page is filled before the window is made visible, so the user does not see the data of
    // the row shown before.
    if (QWidget* page = options->pageWidget(2))
        fillAdditionalData(*page, [this](const char* field) {
            return additionalValue(field, currentRowValue(QLatin1String(field)));
        });
    options->widget()->setVisible(true);
}

void SelectionFrame::fillAdditionalData(QWidget& page, const std::function<QVariant(const char*)>& value) {
    auto* zusatz = dynamic_cast<ZusatzDatenPage*>(&page);
    // Only a page that offers this interface takes the values; on any other widget the call does
    // nothing.
    if (zusatz == nullptr) return;
    QVector<QVariant> values;
    // The page receives its values by position. A null in the list marks a place without a field
    // and becomes an invalid value, so the ones after it do not move up.
    for (const char* field : m_additionalFields)
        values << (field != nullptr ? value(field) : QVariant());
    zusatz->SetZusatzValues(values, value("typ").toString());
}

void SelectionFrame::showBrineData() {
    Cls_Controler* c = AppControler;
    OptionWindow* options = c != nullptr ? c->ViewDlgZu() : nullptr;
    if (options == nullptr) return;
    options->ViewActiveId = viewId();
    options->UserControlshowhide(11);
    // The brine library may be missing: the command says so instead of failing unseen.
    try {
        if (QWidget* page = options->pageWidget(11)) c->calcZusatzDatenSole(*page);
    } catch (const std::exception& error) {
        c->ShowMsgbox(QString::fromUtf8(error.what()), frimo::kStyleCritical);
        // The options window is not brought up after a failed calculation, as its page would have
        // no figures for this row.
        return;
    }
    options->widget()->setVisible(true);
}

// Switches the entry for changing the circuit count according to the current row. The entry is
// enabled again for rows to which the rule does not apply, so this has to be called for each new
// row.
void SelectionFrame::lockPresetCircuitCount() {
    Cls_Controler* c = AppControler;
    if (c == nullptr || !getData() || getData()->Items().recordCount() == 0) return;
    const QVariant optimum = currentRowValue(QStringLiteral("X_OPTIMUM"));
    // Validity and null are tested before the number, because toInt() turns a missing value into 0
    // and would lock the entry for rows that say nothing about X_OPTIMUM.
    const bool locked =
        optimum.isValid() && !optimum.isNull() && optimum.toInt() == 0 && c->Envirement().WertDestID < 20;
    setEntryEnabled(QStringLiteral("mnu_ItemXAendern"), !locked);
}

// Runs the steps to a data sheet and stops at the first that fails: the line's check, the filling
// of the dialog, then the dialog's own button. The steps come in as functions so that each starts
// only after the one before has succeeded.
void SelectionFrame::documentThroughDialog(int16_t kind, const std::function<bool()>& check,
                                           const std::function<bool()>& fill,
                                           const std::function<VariantsDialog*()>& dialog) {
    if (!check()) return;
    // A strip input that is no number, or a unit the dialog cannot give: no document of the
    // unit the dialog showed before.
    if (!fill()) return;
    // Asked for after the filling, since the dialog may come into being only then. Kind 1 gives
    // the unit's sheet, any other kind the offer's.
    VariantsDialog* shown = dialog();
    if (shown == nullptr) return;
    if (kind == 1)
        shown->btn_Geraete_Datenblatt_Click();
    else
        shown->btn_Angebots_Datenblatt_Click();
}

// Turns the list of a rating into the counts to offer. Zeros mark unused places and are left out,
// so the result may be shorter than the list or empty; offerCircuitCounts explains an empty one to
// the user.
QVector<int16_t> SelectionFrame::circuitCounts(std::span<const float> list) {
    QVector<int16_t> counts;
    // The nearest whole number is taken, since a float may lie just beside it: 7.9999 gives 8,
    // where a plain cast would cut it to 7.
    for (float entry : list)
        if (entry != 0) counts.append(int16_t(std::nearbyint(entry)));
    return counts;
}

// Writes the rated values of the current record of items into one row of the grid's set. Only the
// named fields are touched, so data the rating does not produce keep their place.
void SelectionFrame::copyFieldsBack(RecordSet& rows, int record, const RecordSet& items,
                                    std::span<const char* const> fields) {
    for (const char* field : fields) {
        const int target = rows.fieldIndex(QLatin1String(field));
        // A field the target lacks is passed over, so one list of names can serve lines with
        // different sets.
        if (target >= 0) rows.setRowValue(record, target, items.value(QLatin1String(field)));
    }
}

QVariant SelectionFrame::rowField(const RecordSet& rows, int row, const char* field) {
    // Gives an invalid value both for an unknown field and for a null in the row, so a caller
    // tests once and need not know the set's fields.
    const int index = rows.fieldIndex(QLatin1String(field));
    return index >= 0 ? rows.rowValue(row, index) : QVariant();
}

bool SelectionFrame::qxiNoticeDue() {
    Cls_Controler* c = AppControler;
    auto* perlane = dynamic_cast<MachVerdPerlaneN*>(picker("MachVerdPerlaneN"));
    // A search that found no unit has no unit to offer in a cheaper fan version.
    const bool unitsShown = getData() != nullptr && getData()->Items().recordCount() > 0;
    // All conditions have to hold. The pointers are tested first in the chain, and the short
    // circuit keeps the later calls from using a null. The last condition respects a box the user
    // has ticked in the form.
    return c != nullptr && unitsShown && c->UserData().Ventilator == QLatin1String("1") &&
           perlane != nullptr && perlane->IsQXIactive() && c->FormQXI != nullptr &&
           !c->FormQXI->ChkBox1->isChecked();
}

QList<SelectionFrame::Caption> SelectionFrame::lineCaptions(const char* unitsEntry, bool rerateModes) {
    // Extends the captions of the frame by those of the row menus. The units entry is passed in,
    // because each layout names it itself. The pair with an empty name matches no entry:
    // AddmenueBez skips it, while its text keeps its position in the list.
    QList<Caption> captions = frameCaptions() + QList<Caption>{
                                                    {"umnuGeraeted_bl", 1042},
                                                    {"umnuGeraetedatenblatt", 1042},
                                                    {"umnuAngbd_bl", 1043},
                                                    {"umnuAngb_datenbl", 1043},
                                                    {QString(), 1044},
                                                    {"umnuZubehoer", 1045},
                                                    {"mnuItemCopyRecord", 1046},
                                                    {"mnuItemZusatzDaten", 1052},
                                                    {"mnuItemZusatzDatenSole", 2072},
                                                    {"mnu_ItemXAendern", 1053},
                                                    {"mnu_ItemNachrechnen", 1054},
                                                    {"mnuItemDruckverlust", 1453},
                                                    {"mnuItemExport", 1049},
                                                    {QLatin1String(unitsEntry), 1447},
                                                };
    // Only a line with the four re-rating modes needs their captions; for the others the names
    // would merely be skipped.
    if (rerateModes)
        captions += QList<Caption>{
            {"mnuItemCalcNachQrTs", 2050},
            {"mnuItemCalcNachVsTs", 2051},
            {"mnuItemCalcNachQr", 2052},
            {"mnuItemCalcNachVs", 2053},
        };
    captions += QList<Caption>{{"mnuDbAuflistung", 2081}, {"mnuItemGeodaetLevel", 1461}};
    return captions;
}
