/*
 * Runs the project window: it shows the positions of the open project in an editable grid, keeps
 * gross, net, cost and margin of each row in step with edits, and shows the totals under their
 * columns. Commands from the menus and the toolbar pass through run(), which catches their
 * exceptions; saving, loading, printing and deleting are handed to the project controller. The
 * open project is held in m_data (positions) and m_lines (accessory lines), joined by the position
 * number, with m_geloescht listing the numbers to remove at the next save. load() must have run
 * before the project is touched, which is why the entry points call it first. m_bUnveraendert is
 * false while there are unsaved changes and decides whether the user is asked before the project
 * is replaced or the window closed.
 */
#include "projects/FrmProject.h"

#include "core/BusyGuard.h"
#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/CsvFileDialog.h"
#include "core/FormStartup.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"
#include "core/Twips.h"
#include "core/TwipsLayout.h"
#include "core/WindowTitle.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"
#include "core/model/Globals.h"
#include "core/model/GroupedPattern.h"
#include "core/model/NumberFormat.h"
#include "options/DlgZu_PreisEinst.h"
#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectArticle.h"
#include "projectdata/ProjectMoney.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmNewProject.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

using D = Cls_Definitions;
using frimo::formatNumber;
using frimo::Separators;
using namespace frimo::projects;

/// The amounts as the window shows them: the money texts' decimals, in thousands groups.
const QString kGroupedAmount = shownAmountPattern();

// The positions grid: locked columns cannot be edited, and every stored edit reaches the
// window with the value the cell held before.
class ProjectItemsModel : public RecordSetModel {
public:
    using RecordSetModel::RecordSetModel;

    // One flag per column. A column beyond the end of the vector counts as not locked.
    QVector<bool> locked;
    /// The amount columns: held as plain money texts, shown with thousands groups.
    QVector<bool> amounts;
    /// How the amounts are read and shown.
    std::function<Separators()> separators;
    // Gets the row's index in the record set, not its place in the grid, because sorting moves
    // rows in the grid.
    std::function<void(int storageRow, int column, const QVariant& oldValue)> afterUpdate;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        const QVariant held = RecordSetModel::data(index, role);
        // Only what the grid draws is grouped; whoever reads a cell back gets the held text.
        if (role != Qt::DisplayRole || !separators || index.column() >= amounts.size() ||
            !amounts[index.column()] || held.isNull())
            return held;
        // A held value that cannot be shown as an amount is drawn as it is, so the user sees the
        // text that needs correcting.
        const std::optional<QString> shown = frimo::projects::shownAmount(held, separators());
        return shown ? QVariant(*shown) : held;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = RecordSetModel::flags(index);
        if (index.isValid() && index.column() < locked.size() && locked[index.column()])
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    // The old value and the storage row are read before the base class writes, since afterUpdate
    // needs both to put a refused edit back. The old value is read with the edit role and so comes
    // without thousands groups. A write the base class rejects does not reach afterUpdate.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override {
        if (!(flags(index) & Qt::ItemIsEditable)) return false;
        const QVariant old = data(index, Qt::EditRole);
        const int storageRow = rowIndex(index.row());
        if (!RecordSetModel::setData(index, value, role)) return false;
        if (afterUpdate) afterUpdate(storageRow, index.column(), old);
        return true;
    }
};

namespace {

// Field indexes of the positions table (the grid's column order).
constexpr int kPosition = 0;
constexpr int kKuehlstelle = 1;
constexpr int kVarianten = 3;
constexpr int kBruttoStueck = 5;
constexpr int kStueckzahl = 6;
constexpr int kBruttoGesamt = 7;
constexpr int kRabatt = 8;
constexpr int kNetto = 9;
constexpr int kStatus = 10;
constexpr int kDB = 13;
constexpr int kProKo = 14;
constexpr int kProkoNull = 15;
constexpr int kGeraetetyp = 2;
constexpr int kArtikelNr = Cls_ProjectViewAdapter::kArtikelNr;
constexpr int kProduktlinie = Cls_ProjectViewAdapter::kProduktlinie;
constexpr int16_t kMsgPositionLoeschen = 3627;
constexpr int16_t kTitelLoeschen = 1215;

/// The quantities a user may enter (the manual-entry row and the grid), and their message.
constexpr int kLargestStueckzahl = kLargestProjectQuantity;
constexpr int16_t kMsgStueckzahlBereich = 3980;

// The window's client in twips (the form's size less the toolbar strip).
const QSize kClientTwips(11535, 7500);
constexpr int kTop = -420; // the designer's places count from the form's top, above the toolbar

// Menu items that follow whether a project is open.
const char* const kProjectItems[] = {"mnuItemSaveAsProject", "mnuItemSaveProject", "mnuItemPrintProject",
                                     "mnuItemDelProject",    "mnuItemExport",      "mnuItemInsertSel",
                                     "mnuItemDelPos",        "mnuItemExpandPos",   "mnuItemCollapsePos",
                                     "mnuItemManEingabe"};

// Menu captions by item name.
const struct {
    const char* name;
    int16_t textId;
} kMenuTexts[] = {
    {"mnuFile", 1000},
    {"mnuItemNewproject", 1019},
    {"mnuItemOpenProject", 1020},
    {"mnuItemSaveProject", 1021},
    {"mnuItemSaveAsProject", 1048},
    {"mnuItemDelProject", 1023},
    {"mnuItemPrintProject", 1004},
    {"mnuItemExport", 1049},
    {"mnuItemExitProject", 1006},
    {"mnuEdit", 1024},
    {"mnuItemInsertSel", 1027},
    {"mnuItemDelPos", 1028},
    {"mnuItemExpandPos", 1029},
    {"mnuItemCollapsePos", 1030},
    {"mnuItemManEingabe", 2086},
    {"mnuWindow", 1050},
    {"mnuItemControler", 1051},
    {"umnuArtListe", 1474},
    {"umnuArtListeDruck", 1475},
    // The toolbar buttons show the captions of their menu items as tips.
    {"NewProject", 1019},
    {"OpenProject", 1020},
    {"SaveProject", 1021},
    {"PrintProject", 1004},
    {"InsertSelection", 1027},
    {"DelPosition", 1028},
    {"Exit", 1006},
};

// Places of the entry row's boxes: left, width (twips).
const int kBoxPlace[11][2] = {{240, 495},  {720, 975},  {1680, 975}, {2640, 2655}, {5280, 975}, {6240, 615},
                              {6840, 975}, {7800, 615}, {8400, 855}, {9240, 495},  {9720, 855}};
// The text at index 3 is not used: that box is the multi-line TxtB3, which starts empty.
const char* const kBoxDesignText[11] = {"10", "", "", "", "0", "1", "0", "0", "0", "0", "0"};

Separators seps(const Cls_Controler& c) {
    return separatorsOf(c);
}

QVariant field(const RecordSet& rs, int row, int column) {
    return rs.rowValue(row, column);
}

/// A locale number, or nothing for a blank or non-numeric text.
std::optional<double> number(const QString& text, const Separators& s) {
    // A blank text is told apart from a zero here, so callers can choose their own default with
    // value_or or write "0" into the box.
    if (text.trimmed().isEmpty()) return std::nullopt;
    return frimo::parseLocaleNumber(text.trimmed(), s);
}

} // namespace

// Creates no window yet; it stores a function that makes a new one at each call.
void FrmProject::registerWindow() {
    frimo::projectWindowFactory() = [] { return std::make_unique<FrmProject>(); };
}

FrmProject::FrmProject(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmProject"));
    // Closing hides the window and keeps the object, so it can be shown again; load() then sets it
    // up afresh.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_rolle = D::I_RollKunde;
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    m_layout = new frimo::TwipsLayout(m_client, kClientTwips);
    frimo::setGeometryTwips(this, 0, 0, 11535, 8490);
    // The filter is active before the grid exists, which is why eventFilter tests DataGrid1 for
    // null on a resize.
    m_client->installEventFilter(this);
    buildMenus();
    buildToolbar();
    buildClient();
    buildEntryRow();
    // Held as a replaceable function that returns the chosen path, or an empty one when there is
    // nothing to write to; ProjektExportieren stops on an empty path.
    chooseCsvFile = [this](const QString& folder) {
        return frimo::askCsvFileToSave(this, folder, text(3999));
    };
    // Gives the usable width of the screen the window is on, else of the primary screen, else the
    // window's own width. fitWidthToColumns uses it as the upper limit.
    availableWidth = [this] {
        const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        return shownOn != nullptr ? shownOn->availableGeometry().width() : width();
    };
}

FrmProject::~FrmProject() = default;

// The project controller's AppControler comes first; the program-wide one serves while no project
// controller has been set.
Cls_Controler& FrmProject::ctl() const {
    if (ProjectControler != nullptr && ProjectControler->AppControler != nullptr)
        return *ProjectControler->AppControler;
    return g_AppObject->getCtrlr();
}

QString FrmProject::text(int16_t id) const {
    return ctl().LoadString(id);
}

int32_t FrmProject::message(int16_t textId, int32_t style, int16_t titleId) const {
    return ctl().ShowMsgbox(text(textId), style, titleId != 0 ? text(titleId) : QString());
}

QString FrmProject::currency() const {
    return ctl().Envirement().Waehrung();
}

QAction* FrmProject::action(const QString& name) const {
    return findChild<QAction*>(name);
}

// Catches what a command throws, so that no exception passes through Qt's signal handling. The
// busy guards are released before the message box opens, because the command that held them did
// not reach its end. Only exceptions derived from std::exception are caught.
void FrmProject::run(const std::function<void()>& command, bool fromToolbar) {
    try {
        command();
    } catch (const std::exception& e) {
        BusyGuard::releaseAll();
        // A toolbar command ends silently at the failing step; from a menu the user hears why.
        if (!fromToolbar) ctl().ShowMsgbox(QString::fromUtf8(e.what()), frimo::kStyleCritical);
    }
}

// Building ----------------------------------------------------------------------------------------

void FrmProject::buildMenus() {
    // The object name is the key of an item: action() finds it by this name to enable or hide it,
    // and MenueBeschriften to set its caption. Until then the name itself is the caption. An empty
    // command makes an item without a connection.
    const auto add = [this](QMenu* menu, const char* name, std::function<void()> command) {
        auto* a = new QAction(QString::fromLatin1(name), this);
        a->setObjectName(QLatin1String(name));
        menu->addAction(a);
        if (command) connect(a, &QAction::triggered, this, [this, command] { run(command, false); });
        return a;
    };
    const auto menu = [this](QMenu* parent, const char* name) {
        auto* m = new QMenu(QString::fromLatin1(name), this);
        m->setObjectName(QLatin1String(name));
        // The menu and its action share one name, so that MenueBeschriften reaches the title
        // through the QMenu and load() can hide a whole menu through the QAction.
        m->menuAction()->setObjectName(QLatin1String(name));
        if (parent != nullptr)
            parent->addMenu(m);
        else
            menuBar()->addMenu(m);
        return m;
    };
    QMenu* file = menu(nullptr, "mnuFile");
    add(file, "mnuItemNewproject", [this] { NeuesProjektDialog(true); });
    add(file, "mnuItemOpenProject", [this] { ProjektOeffnen(); });
    file->addSeparator();
    add(file, "mnuItemSaveProject", [this] { ProjektSpeichern(); });
    add(file, "mnuItemSaveAsProject", [this] { NeuesProjektDialog(false); });
    file->addSeparator();
    add(file, "mnuItemDelProject", [this] { ProjektLoeschen(); });
    file->addSeparator();
    add(file, "mnuItemPrintProject", [this] { ProjektDrucken(); });
    file->addSeparator();
    add(file, "mnuItemExport", [this] { ProjektExportieren(); });
    file->addSeparator();
    add(file, "mnuItemExitProject", [this] { ZurueckZurAuswahl(); });

    m_mnuEdit = menu(nullptr, "mnuEdit");
    add(m_mnuEdit, "mnuItemInsertSel", [this] { PositionEinfuegen(); });
    add(m_mnuEdit, "mnuItemCopyPos", nullptr)->setVisible(false);
    add(m_mnuEdit, "mnuItemDupPos", nullptr)->setVisible(false);
    add(m_mnuEdit, "mnuItemDelPos", [this] { PositionLoeschen(); });
    m_mnuEdit->addSeparator();
    add(m_mnuEdit, "mnuItemExpandPos", [this] { PositionenExpandieren(); });
    add(m_mnuEdit, "mnuItemCollapsePos", [this] { PositionenKontrahieren(); });
    m_mnuEdit->addSeparator();
    add(m_mnuEdit, "mnuItemManEingabe", [this] { openManualEntry(); });

    QMenu* window = menu(nullptr, "mnuWindow");
    add(window, "mnuItemControler", [this] { ZurueckZurAuswahl(); });
    QMenu* data = menu(nullptr, "umnProjektdaten");
    add(data, "umnPr_datenDrucken", nullptr);
    data->menuAction()->setVisible(false);
    QMenu* articles = menu(nullptr, "umnuArtListe");
    add(articles, "umnuArtListeDruck", [this] { ArtikellisteDrucken(); });
}

void FrmProject::buildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->installEventFilter(this);
    QStyle* s = style();
    const struct {
        const char* key;
        QIcon icon;
        std::function<void()> command;
    } buttons[] = {
        {"NewProject", s->standardIcon(QStyle::SP_FileIcon), [this] { NeuesProjektDialog(true); }},
        {"OpenProject", FormStartup::imlToolbarIcons(QStringLiteral("Open")), [this] { ProjektOeffnen(); }},
        {"SaveProject", FormStartup::imlToolbarIcons(QStringLiteral("Save")),
         [this] {
             // The grid is redrawn before the save and bound again after it, sorted by position,
             // whatever the save's result. The menu's save item runs ProjektSpeichern alone.
             if (m_model) redrawGrid();
             ProjektSpeichern();
             if (m_data) {
                 m_data->Items.setSort(QStringLiteral("Position"));
                 rebindGrid();
             }
         }},
        {"PrintProject", FormStartup::imlToolbarIcons(QStringLiteral("Print")), [this] { ProjektDrucken(); }},
        {"InsertSelection", s->standardIcon(QStyle::SP_FileDialogNewFolder), [this] { PositionEinfuegen(); }},
        {"DelPosition", s->standardIcon(QStyle::SP_TrashIcon), [this] { PositionLoeschen(); }},
        {"Exit", s->standardIcon(QStyle::SP_DialogCloseButton), [this] { ZurueckZurAuswahl(); }},
    };
    for (const auto& b : buttons) {
        QAction* a = Toolbar1->addAction(b.icon, QString::fromLatin1(b.key));
        a->setObjectName(QLatin1String(b.key));
        // The command is copied into the lambda because the buttons array ends with this function.
        // The variants list is hidden after a failed command too, since run() catches the
        // exception.
        connect(a, &QAction::triggered, this, [this, command = b.command] {
            run(command, true);
            lstVar->hide();
        });
    }
}

void FrmProject::buildClient() {
    // The bands as wide as the grid grow with it; what stands under the grid moves down with
    // its bottom edge.
    const auto label = [this](const char* name, int left, int top, int width, int height,
                              Qt::Orientations grow = {}, Qt::Alignment stick = {}) {
        // Places are given as in the design and shifted by kTop: a top of 540 becomes 120 twips
        // inside the client area. The event filter lets a click on a label close the variants
        // list.
        auto* l = new QLabel(m_client);
        l->setObjectName(QLatin1String(name));
        m_layout->place(l, left, top + kTop, width, height, grow, stick);
        l->installEventFilter(this);
        return l;
    };
    const auto field = [this](const char* name, int left, int top, int width, int height) {
        auto* f = new QLineEdit(m_client);
        f->setObjectName(QLatin1String(name));
        // The fields only display the project's head, so they take neither input nor focus. The
        // texts come from the functions that create, copy, open or re-read a project.
        f->setReadOnly(true);
        f->setFocusPolicy(Qt::NoFocus);
        f->setFrame(false);
        QFont bold = f->font();
        bold.setBold(true);
        f->setFont(bold);
        f->setStyleSheet(QStringLiteral("background: #c0c0c0"));
        m_layout->place(f, left, top + kTop, width, height);
        return f;
    };
    QLabel* band = label("Label9", 360, 540, 10605, 495, Qt::Horizontal);
    band->setFrameShape(QFrame::Box);
    band->setStyleSheet(QStringLiteral("background: rgb(224,224,224)"));
    // The heading grows with its band, so it stays centred when the window is widened.
    LblHeader = label("LblHeader", 420, 660, 10455, 255, Qt::Horizontal);
    LblHeader->setAlignment(Qt::AlignCenter);
    QFont bold = LblHeader->font();
    bold.setBold(true);
    LblHeader->setFont(bold);
    QLabel* fields = label("Label3", 360, 1200, 10605, 1335, Qt::Horizontal);
    fields->setFrameShape(QFrame::Box);
    fields->setStyleSheet(QStringLiteral("background: #c0c0c0"));
    // The captions end where their fields begin: the longest ("Название проекта:") is whole.
    lblAngnummer = label("lblAngnummer", 480, 1380, 2220, 255);
    tf_angnummer = field("tf_angnummer", 2760, 1320, 7575, 270);
    LblProjectname = label("LblProjectname", 480, 1740, 2220, 255);
    Tf_Project = field("Tf_Project", 2760, 1680, 7575, 270);
    LblCustomer = label("LblCustomer", 480, 2160, 2220, 255);
    Tf_Customer = field("Tf_Customer", 2760, 2100, 7575, 255);
    // Hidden until RollenLayout shows them, which load() calls at its end.
    lblAngnummer->hide();
    tf_angnummer->hide();

    DataGrid1 = new QTableView(m_client);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    m_layout->place(DataGrid1, 360, 2880 + kTop, 10605, 3435, Qt::Horizontal | Qt::Vertical);
    QFont gridFont = DataGrid1->font();
    gridFont.setPointSizeF(8);
    DataGrid1->setFont(gridFont);
    DataGrid1->horizontalHeader()->setFont(gridFont);
    DataGrid1->verticalHeader()->hide();
    DataGrid1->setWordWrap(true);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    DataGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DataGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DataGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { KontextMenueZeigen(DataGrid1->viewport()->mapToGlobal(pos)); });
    // A click on the variants column opens the list of its articles and prices; a click on another
    // column closes it.
    connect(DataGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == kVarianten)
            showVariantsList(index);
        else
            lstVar->hide();
    });
    m_model = new ProjectItemsModel(this);
    m_model->afterUpdate = [this](int storageRow, int column, const QVariant& old) {
        // Running as a toolbar command means that an exception in the follow-up of an edit ends
        // there without a message. afterColumnUpdate shows its own messages for refused values.
        run([&] { afterColumnUpdate(storageRow, column, old); }, true);
    };
    DataGrid1->setModel(m_model);
    // The grid's events arrive at its viewport, so the filter sits there: its resize drives
    // widenColumns and its mouse press closes the variants list.
    DataGrid1->viewport()->installEventFilter(this);
    // A resized column, a moved column and sideways scrolling each change where a column stands,
    // so each of them moves the sums along.
    connect(DataGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { alignSums(); });
    connect(DataGrid1->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { alignSums(); });
    connect(DataGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { alignSums(); });
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would be to the old one.
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { cursorMoved(current); });
    // The grid stays locked until MenuesFreigeben, when a project is open.
    DataGrid1->setEnabled(false);

    lstVar = new QTreeWidget(m_client);
    lstVar->setObjectName(QStringLiteral("lstVar"));
    lstVar->setRootIsDecorated(false);
    m_layout->place(lstVar, 4380, 4080 + kTop, 3195, 1335);
    lstVar->hide();

    lblPreisbasis = label("lblPreisbasis", 360, 6360, 3615, 255, {}, Qt::AlignBottom);
    lblPreisbasis->setFont(bold);
    QLabel* sums = label("Label13", 360, 6780, 10605, 495, Qt::Horizontal, Qt::AlignBottom);
    sums->setFrameShape(QFrame::Box);
    sums->setStyleSheet(QStringLiteral("background: #c0c0c0"));
    // Wider than its design place so that the currency fits behind the caption.
    LblSum = label("LblSum", 720, 6900, 1600, 255, {}, Qt::AlignBottom);
    LblSum->setFont(bold);
    Lbl_DB = label("Lbl_DB", 2340, 6960, 480, 195, {}, Qt::AlignBottom);
    Lbl_DB->setAlignment(Qt::AlignCenter);
    Lbl_Proko = label("Lbl_Proko", 3120, 6960, 1380, 195, {}, Qt::AlignBottom);
    Lbl_Proko->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_NPos = label("Lbl_NPos", 6000, 6960, 480, 195, {}, Qt::AlignBottom);
    Lbl_NPos->setAlignment(Qt::AlignCenter);
    Lbl_Brutto = label("Lbl_Brutto", 8160, 6960, 1380, 195, {}, Qt::AlignBottom);
    Lbl_Netto = label("Lbl_Netto", 9540, 6960, 1380, 195, {}, Qt::AlignBottom);
    Lbl_Netto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {Lbl_DB, Lbl_Proko, Lbl_NPos, Lbl_Brutto, Lbl_Netto}) {
        l->setFont(bold);
        l->raise();
    }
    for (QLabel* l : {LblHeader, lblAngnummer, LblProjectname, LblCustomer, LblSum})
        l->raise();
    for (QWidget* w : {static_cast<QWidget*>(tf_angnummer), static_cast<QWidget*>(Tf_Project),
                       static_cast<QWidget*>(Tf_Customer)})
        w->raise();
    Lbl_DB->hide();
    Lbl_Proko->hide();
}

// Builds the row for typing in a position by hand, at the same place as the grid. Boxes are
// numbered 0 to 10 from left to right. Box 3 is TxtB3, so TxtB[3] is not set and code that runs
// over the boxes must leave it out.
void FrmProject::buildEntryRow() {
    FrameProject = new QWidget(m_client);
    FrameProject->setObjectName(QStringLiteral("FrameProject"));
    m_layout->place(FrameProject, 360, 2880 + kTop, 10605, 3435);
    QFont small = FrameProject->font();
    small.setPointSizeF(8);
    FrameProject->setFont(small);
    for (int i = 0; i < 11; ++i) {
        auto* l = new QLabel(FrameProject);
        l->setObjectName(QStringLiteral("Lbl_Pr%1").arg(i));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        frimo::setGeometryTwips(l, kBoxPlace[i][0], 0, kBoxPlace[i][1], 600);
        Lbl_Pr[std::size_t(i)] = l;
        QWidget* box = nullptr;
        if (i == 3) {
            TxtB3 = new QPlainTextEdit(FrameProject);
            box = TxtB3;
        } else {
            auto* edit = new QLineEdit(QString::fromLatin1(kBoxDesignText[i]), FrameProject);
            if (i >= 4) edit->setAlignment(Qt::AlignRight);
            // The filter reports when a box loses the focus; eventFilter then lets boxLeft check
            // the value and calculate what depends on it.
            edit->installEventFilter(this);
            TxtB[std::size_t(i)] = edit;
            box = edit;
        }
        box->setObjectName(QStringLiteral("TxtB%1").arg(i));
        frimo::setGeometryTwips(box, kBoxPlace[i][0], 600, kBoxPlace[i][1], 570);
    }
    // Gross total, net total and margin are calculated from the other boxes and cannot be typed.
    for (int i : {6, 8, 9})
        TxtB[std::size_t(i)]->setEnabled(false);
    QFont bold = TxtB[6]->font();
    bold.setBold(true);
    TxtB[6]->setFont(bold);
    Cmd_Abbruch = new QPushButton(FrameProject);
    Cmd_Abbruch->setObjectName(QStringLiteral("Cmd_Abbruch"));
    frimo::setGeometryTwips(Cmd_Abbruch, 240, 3000, 1335, 375);
    Cmd_Save = new QPushButton(FrameProject);
    Cmd_Save->setObjectName(QStringLiteral("Cmd_Save"));
    frimo::setGeometryTwips(Cmd_Save, 1800, 3000, 1455, 375);
    // Cancel goes back to the grid without storing anything. The typed texts stay in the boxes;
    // the next opening renews just the position number.
    connect(Cmd_Abbruch, &QPushButton::clicked, this, [this] { closeManualEntry(); });
    connect(Cmd_Save, &QPushButton::clicked, this,
            [this] { run([this] { ManuellePositionSpeichern(); }, false); });
    FrameProject->hide();
}

// Loading, unloading -------------------------------------------------------------------------------

void FrmProject::load() {
    // The rest runs once per opening. Entry points may therefore call load() at any time without
    // losing the open project; closeEvent and unload() clear the flag again.
    if (m_loadedNow) return;
    m_loadedNow = true;
    setWindowIcon(FormStartup::programIcon());
    FrameProject->hide();
    // While this is set, an attempt to close goes back to the selection instead of ending the
    // window, see queryUnload.
    m_unloadCancel = true;
    move(0, 0);
    // Each opening fits the window to its columns again.
    m_fittedWidth = width();
    m_widthByUser = false;
    LblProjectname->setText(frimo::withColon(ctl().i_spracheflag, text(1420)));
    LblCustomer->setText(frimo::withColon(ctl().i_spracheflag, text(1421)));
    LblSum->setText(frimo::withColon(ctl().i_spracheflag,
                                     text(3061) + QStringLiteral(" [") + currency() + QStringLiteral("]")));
    lblPreisbasis->setText(frimo::withColon(ctl().i_spracheflag, text(2083)) + QLatin1Char(' ') +
                           g_SystemJahr);
    lblAngnummer->setText(frimo::withColon(ctl().i_spracheflag, text(2082)));
    action(QStringLiteral("umnuArtListe"))->setVisible(false);
    m_definitions = Cls_ProjectDefinitions();
    // gridsettings throws without a project controller and must run before ProjektZuruecksetzen,
    // whose GridEinrichten reads captions, widths and locks from m_view. The row height has to be
    // known by then as well.
    m_view.ProjectControler = ProjectControler;
    m_view.gridsettings();
    m_rowHeightTwips = m_view.SingleRowHeight;
    m_geloescht.clear();
    ProjektZuruecksetzen(QString(), QString(), QString());
    MenueBeschriften();
    setDesignMenuState();
    RollenLayout();
    m_everLoaded = true;
    // Set last, so that a freshly loaded window counts as unchanged.
    m_bUnveraendert = true;
}

void FrmProject::setDesignMenuState() {
    for (const char* name : kProjectItems)
        action(QLatin1String(name))->setEnabled(false);
    for (const char* name :
         {"mnuItemNewproject", "mnuItemOpenProject", "mnuItemExitProject", "mnuItemControler"})
        action(QLatin1String(name))->setEnabled(true);
}

void FrmProject::show() {
    load();
    QMainWindow::show();
    raise();
    activateWindow();
}

void FrmProject::showNormal() {
    load();
    QMainWindow::showNormal();
}

// load() comes first because RollenLayout needs the column model that load() builds. The layout is
// then made again for the new role, also when the window was already open.
void FrmProject::setRolle(int16_t rolle) {
    load();
    m_rolle = rolle;
    RollenLayout();
}

// Returns true when the window may close. With m_unloadCancel set it goes back to the selection
// and refuses. Otherwise an unchanged project may close at once, and a changed one after No, which
// drops the changes, or after a Yes whose save succeeded.
bool FrmProject::queryUnload() {
    if (m_unloadCancel) {
        ZurueckZurAuswahl();
        return false;
    }
    if (m_bUnveraendert) return true;
    const int32_t answer = ctl().ShowMsgbox(text(2089), frimo::kStyleYesNoCancel + frimo::kStyleQuestion);
    if (answer == frimo::kMsgNo) return true;
    // A save that the database refused keeps the window and the changes, as Cancel does.
    if (answer == frimo::kMsgYes && saveBeforeLeaving()) return true;
    // The window stays open, and the next attempt to close it leads back to the selection again.
    m_unloadCancel = true;
    QMainWindow::show();
    return false;
}

void FrmProject::closeEvent(QCloseEvent* event) {
    // A window that is not loaded has nothing to ask about and closes at once. Clearing
    // m_loadedNow makes the next opening run load() in full, which replaces the project by an
    // empty one.
    if (!m_loadedNow || queryUnload()) {
        event->accept();
        m_loadedNow = false;
        return;
    }
    event->ignore();
}

// Does the same as closing, but without a close event: the question is asked first, and the window
// is hidden only when queryUnload agrees.
void FrmProject::unload() {
    if (!m_loadedNow) return;
    if (!queryUnload()) return;
    QMainWindow::hide();
    m_loadedNow = false;
}

// Watches the client area, the labels, the toolbar, the grid's viewport and the entry boxes. It
// acts on the side and passes every event on to the base class, so the widgets still get their
// input.
bool FrmProject::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && DataGrid1 != nullptr && watched == DataGrid1->viewport()) {
        // The columns follow the window's width; the sums follow their columns once the
        // window's layout has put every child at its place.
        widenColumns();
        QMetaObject::invokeMethod(
            this, [this] { alignSums(); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::FocusOut) {
        // These are the boxes whose value others depend on: unit price, quantity, discount and
        // cost. Leaving another box has no follow-up.
        for (int i : {4, 5, 7, 10})
            if (watched == TxtB[std::size_t(i)]) run([this, i] { boxLeft(i); }, false);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A press on the grid arrives from its viewport and therefore closes the list too; when
        // the press was on the variants column, the click signal after it opens the list again for
        // that row. Presses in line edits leave it open.
        if (watched != DataGrid1 && lstVar->isVisible() && !qobject_cast<QLineEdit*>(watched)) lstVar->hide();
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_client) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            KontextMenueZeigen(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return QMainWindow::eventFilter(watched, event);
}

// Layout ---------------------------------------------------------------------------------------------

void FrmProject::ProjektZuruecksetzen(const QString& name, const QString& customer,
                                      const QString& angnummer) {
    // Replaces the open project by an empty one with the given head. Both data objects are made
    // new rather than cleared, so a holder of the old ones keeps them unchanged. Callers that open
    // a project set its id afterwards, on the new m_data.
    Tf_Project->setText(name);
    Tf_Customer->setText(customer);
    tf_angnummer->setText(angnummer);
    m_data = std::make_shared<Cls_Projectdata>(&ctl());
    m_data->setWaehrungsFaktor(ctl().getWaehrungsFaktor());
    m_lines = std::make_shared<Cls_ProjectDataZubehor>(&ctl());
    m_geloescht.clear();
    // Binding comes first, because GridEinrichten counts the model's columns to hide those after
    // the shown ones.
    GridBinden();
    GridEinrichten();
    SummenLeeren();
}

void FrmProject::GridBinden() {
    rebindGrid();
    // An empty project cannot be edited; MenuesFreigeben enables the grid again.
    DataGrid1->setEnabled(false);
}

// Gives the model the current records and puts the cursor back on the same record. A negative
// argument means the record under the cursor. The storage index is used because a sort changes
// grid rows but not storage rows: a record that moves from grid row 0 to 2 is found again by its
// storage index. When it is no longer visible, the cursor is left as the model set it.
void FrmProject::rebindGrid(int keepStorageRow) {
    if (keepStorageRow < 0) {
        const QModelIndex current = DataGrid1->currentIndex();
        if (current.isValid()) keepStorageRow = m_model->rowIndex(current.row());
    }
    // Without a current cell column() is -1, which becomes column 0.
    const int column = std::max(0, DataGrid1->currentIndex().column());
    m_inEdit = true; // the cursor rules wait until the grid stands again
    m_model->setRecordSet(m_data->Items);
    m_inEdit = false;
    if (keepStorageRow >= 0)
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (m_model->rowIndex(r) == keepStorageRow) {
                DataGrid1->setCurrentIndex(m_model->index(r, column));
                break;
            }
}

// Applies the column model to the grid and the texts to the entry row. It runs again after a
// change of role or currency, so each step must give the same result when repeated.
void FrmProject::GridEinrichten() {
    const QVector<QString> captions = m_view.ColumnText();
    const QVector<int16_t> widths =
        m_rolle == D::I_RollIntern ? m_view.ColumnWidthIntern() : m_view.ColumnWidth();
    const QVector<int16_t> aligns = m_view.ColumnAlign();
    QStringList headers;
    // The header view breaks lines at a plain line feed, while the captions carry a carriage
    // return before it.
    for (const QString& c : captions)
        headers << QString(c).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_model->setCaptions(headers);
    m_model->locked = m_view.LockedColumns();
    m_model->amounts = QVector<bool>(m_view.ColCount(), false);
    for (const int column : {kBruttoStueck, kBruttoGesamt, kNetto, kProKo})
        m_model->amounts[column] = true;
    // The separators are asked for at each drawing, so the grid follows a changed setting without
    // being set up again.
    m_model->separators = [this] { return seps(ctl()); };
    QHeaderView* header = DataGrid1->horizontalHeader();
    header->setMinimumHeight(2 * QFontMetrics(header->font()).height() + 6);
    for (int i = 0; i < m_view.ColCount(); ++i) {
        // A column is hidden when it is one of 10 to 12 or has width 0 in the current role.
        // Columns 13 to 15, for example, have width 0 for the customer role and 390, 970 and 200
        // for the internal one, so they appear only there.
        const bool hidden = i == kStatus || i == 11 || i == 12 || widths[i] == 0;
        DataGrid1->setColumnHidden(i, hidden);
        // A caption wider in the user's language and font than its column widens the column.
        if (!hidden)
            DataGrid1->setColumnWidth(
                i, std::max(frimo::twipsToPixelsX(widths[i], DataGrid1), header->sectionSizeHint(i)));
        (void)aligns;
    }
    // The operating point's fields after the grid's columns serve the project list only.
    for (int i = m_view.ColCount(); i < m_model->columnCount(); ++i)
        DataGrid1->setColumnHidden(i, true);
    // The unit's product line and article number stand right beside its type.
    header->moveSection(header->visualIndex(kProduktlinie), header->visualIndex(kGeraetetyp) + 1);
    // The visual indexes are read anew for each move because the first move shifts the others.
    // From the plain order, column 29 goes to place 3; column 28, pushed to place 29 by that, goes
    // to place 4, which gives 2, 29, 28, 3. A second run finds both in place and moves nothing.
    header->moveSection(header->visualIndex(kArtikelNr), header->visualIndex(kProduktlinie) + 1);
    // Uses the height in force, so rows the user has expanded stay expanded.
    DataGrid1->verticalHeader()->setDefaultSectionSize(frimo::twipsToPixelsY(m_rowHeightTwips, DataGrid1));
    // The variants' pop-up list: articles and their prices, headed in the user's language.
    lstVar->setColumnCount(2);
    lstVar->setHeaderLabels({text(3714), text(1399)});
    lstVar->headerItem()->setTextAlignment(1, Qt::AlignRight);
    const QString cur = currency();
    const QString br = QStringLiteral("\n");
    // One caption per entry box, in the order of the boxes; the array index is the box number.
    const QString captionsRow[11] = {
        text(2145),
        text(3009),
        text(1387),
        text(2151) + br + text(3079),
        text(frimo::projects::kTextGrossUnitPrice).replace(QStringLiteral("\r\n"), br) +
            QStringLiteral(" [") + cur + QStringLiteral("]"),
        text(frimo::projects::kTextQuantity).replace(QStringLiteral("\r\n"), br),
        text(3082) + br + QStringLiteral("[") + cur + QStringLiteral("]"),
        text(1406) + br + QStringLiteral("[%]"),
        text(3083) + br + QStringLiteral("[") + cur + QStringLiteral("]"),
        text(2087) + br + QStringLiteral("[%]"),
        text(1438) + br + QStringLiteral("[") + cur + QStringLiteral("]"),
    };
    for (int i = 0; i < 11; ++i)
        Lbl_Pr[std::size_t(i)]->setText(captionsRow[i]);
    Cmd_Save->setText(text(1445));
    Cmd_Abbruch->setText(text(1362));
    // Proposes the number of the last position the cursor stood on. openManualEntry replaces it by
    // the next free one.
    TxtB[0]->setText(QString::number(m_definitions.LastPosPr));
}

// Arranges the window for the customer or the internal role: title, heading, sums, entry boxes and
// grid columns. Margin and cost appear only in the internal role. m_rolle must be set before.
void FrmProject::RollenLayout() {
    const bool intern = m_rolle == D::I_RollIntern;
    setWindowTitle(frimo::titleBesideProgramName(QStringLiteral("Frimo - ") + text(intern ? 2081 : 1031) +
                                                 QStringLiteral(" - ") + g_SystemJahr));
    LblHeader->setText(text(intern ? 2084 : 1031));
    lblAngnummer->show();
    tf_angnummer->show();
    const int left[3] = {intern ? 6230 : 7410, intern ? 7000 : 8160, intern ? 8000 : 9550};
    QLabel* sums[3] = {Lbl_NPos, Lbl_Brutto, Lbl_Netto};
    const int sumWidths[3] = {480, 1380, 1380};
    // These places fix the height at which the sums stand. Their left edge and width are then
    // taken from the columns by alignSums, for every sum whose column is shown.
    for (int i = 0; i < 3; ++i)
        m_layout->place(sums[i], left[i], 6960 + kTop, sumWidths[i], 195, {}, Qt::AlignBottom);
    Lbl_DB->setVisible(intern);
    Lbl_Proko->setVisible(intern);
    if (intern) {
        m_layout->place(Lbl_DB, 9400, 6960 + kTop, 480, 195, {}, Qt::AlignBottom);
        m_layout->place(Lbl_Proko, 9550, 6960 + kTop, 1380, 195, {}, Qt::AlignBottom);
        // The cost sum stands under the cost column; the net sum moves left of it.
    }
    for (int i : {9, 10}) {
        Lbl_Pr[std::size_t(i)]->setVisible(intern);
        Lbl_Pr[std::size_t(i)]->setEnabled(intern);
        // The margin and cost boxes belong to the internal view only.
        TxtB[std::size_t(i)]->setVisible(intern);
    }
    // Without the margin and cost boxes the customer's row has room left. The variants box takes
    // 1320 twips of it (3975 instead of 2655), and boxes 4 to 8 move right by the same 1320, for
    // example from 5280 to 6600.
    const int width3 = intern ? 2655 : 3975;
    frimo::setGeometryTwips(Lbl_Pr[3], 2640, 0, width3, 600);
    frimo::setGeometryTwips(TxtB3, 2640, 600, width3, 570);
    const int lefts[5] = {intern ? 5280 : 6600, intern ? 6240 : 7560, intern ? 6840 : 8160,
                          intern ? 7800 : 9120, intern ? 8400 : 9720};
    for (int i = 4; i <= 8; ++i) {
        frimo::setGeometryTwips(Lbl_Pr[std::size_t(i)], lefts[i - 4], 0, kBoxPlace[i][1], 600);
        frimo::setGeometryTwips(TxtB[std::size_t(i)], lefts[i - 4], 600, kBoxPlace[i][1], 570);
    }
    // The order matters: the children must stand at their new places and the columns must have
    // their new widths before the sums are aligned and the columns fitted to the window.
    m_layout->relayout();
    GridEinrichten();
    alignSums();
    fitLastColumn();
}

// Looks each name up both as an action and as a menu, since the table holds items, toolbar buttons
// and whole menus. A name without an action or without a menu is passed over.
void FrmProject::MenueBeschriften() {
    for (const auto& m : kMenuTexts) {
        QAction* a = action(QLatin1String(m.name));
        if (a != nullptr) a->setText(text(m.textId));
        if (auto* menu = findChild<QMenu*>(QLatin1String(m.name))) menu->setTitle(text(m.textId));
    }
}

void FrmProject::MenuesFreigeben() {
    DataGrid1->setEnabled(true);
    for (const char* name : kProjectItems)
        action(QLatin1String(name))->setEnabled(true);
}

void FrmProject::MenuesSperren() {
    // After a deletion the project commands are disabled except printing. Comparing through
    // string_view compares the characters; two plain pointers would compare addresses.
    for (const char* name : kProjectItems)
        action(QLatin1String(name))->setEnabled(std::string_view(name) == "mnuItemPrintProject");
}

// Sets the last amount column, cost for the internal role and net for the customer, to its design
// width. When not all rows fit, it gets 285 twips less.
void FrmProject::LetzteSpalteAnpassen(bool full) {
    const bool intern = m_rolle == D::I_RollIntern;
    const int column = intern ? kProKo : kNetto;
    const int width = (intern ? m_view.ColumnWidthIntern() : m_view.ColumnWidth()).value(column);
    DataGrid1->setColumnWidth(column, frimo::twipsToPixelsX(full ? width : width - 285, DataGrid1));
}

// Counts how many whole rows fit: a viewport 200 pixels high with rows of 15 pixels shows 13. A
// row height of 0 would divide by zero, hence the minimum of 1.
void FrmProject::fitLastColumn() {
    const int rowHeight = std::max(1, DataGrid1->verticalHeader()->defaultSectionSize());
    const int visibleRows = DataGrid1->viewport()->height() / rowHeight;
    LetzteSpalteAnpassen(visibleRows >= m_model->rowCount());
    widenColumns();
}

// Works in two passes: first the width each shown column needs, which is the largest of its design
// width, its caption and its cell contents; then the share of the spare room it gets. The columns
// are visited in visual order, so that the one taking the rounding rest is the rightmost.
void FrmProject::widenColumns() {
    const QVector<int16_t> widths =
        m_rolle == D::I_RollIntern ? m_view.ColumnWidthIntern() : m_view.ColumnWidth();
    QHeaderView* header = DataGrid1->horizontalHeader();
    const QAbstractItemView* cells = DataGrid1;
    std::vector<std::pair<int, int>> shown; // logical column, width it needs
    int needed = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (DataGrid1->isColumnHidden(column)) continue;
        const int width = std::max({frimo::twipsToPixelsX(widths.value(column), DataGrid1),
                                    header->sectionSizeHint(column), cells->sizeHintForColumn(column)});
        shown.emplace_back(column, width);
        needed += width;
    }
    if (shown.empty()) return;
    // Must come before the spare room is measured, since it may widen the window and with it the
    // viewport.
    fitWidthToColumns(needed);
    // The room beyond what the columns need goes to them in proportion to their widths; the
    // last takes what rounding leaves, so the columns end at the grid's right edge.
    const int room = std::max(0, DataGrid1->viewport()->width() - needed);
    // Sums the shares already given. With three columns of 100 pixels and 100 to spare, the first
    // two get 33 each and the last gets the remaining 34. With no room left all shares are 0 and
    // the grid scrolls.
    int given = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto [column, width] = shown[i];
        // The product is formed in 64 bits so that a wide grid cannot overflow an int before the
        // division.
        const int extra = i + 1 < shown.size() ? int(qint64(room) * width / needed) : room - given;
        given += extra;
        DataGrid1->setColumnWidth(column, width + extra);
    }
    alignSums();
    // The window's layout may place the sum row after the grid in the same resize: once more
    // when it is through.
    QMetaObject::invokeMethod(
        this, [this] { alignSums(); }, Qt::QueuedConnection);
}

void FrmProject::fitWidthToColumns(int columnsWidth) {
    // At its design width the grid scrolls sideways in every language and its sums, at the
    // right, are out of sight: the window takes the width its columns need instead. A width
    // it did not give itself is the user's (the grid hears of a new size before the window).
    if (width() != m_fittedWidth) m_widthByUser = true;
    // The window leaves its width alone when the user has chosen one, when it fills the screen and
    // while it is not visible, as there is no final geometry to measure then.
    if (m_widthByUser || isMaximized() || isFullScreen() || !isVisible()) return;
    const int design = frimo::twipsToPixelsX(11535, this);
    // The part of the window that is not columns, such as the margins beside the grid. It stays
    // the same when the window is widened, so adding it to the columns' width gives the window
    // width they need.
    const int besideColumns = width() - DataGrid1->viewport()->width();
    const int frame = frameGeometry().width() - width();
    const int room = availableWidth ? availableWidth() - frame : columnsWidth + besideColumns;
    // The screen limits the width, but the design width is the lower bound. Columns of 1000 pixels
    // with 40 beside them and room for 900 give 900; columns of 500 give the design width.
    const int wanted = std::max(design, std::min(columnsWidth + besideColumns, room));
    if (wanted == width()) return;
    // Recorded before the resize, because the resize runs widenColumns again through the event
    // filter. That inner pass must find the width equal to m_fittedWidth, or it would take it for
    // the user's.
    m_fittedWidth = wanted;
    resize(wanted, height());
}

void FrmProject::alignSums() {
    // The columns widen with the window and with their captions in the user's language: the
    // sums follow them, not places of the design.
    const std::pair<QLabel*, int> sums[] = {{Lbl_NPos, kStueckzahl},
                                            {Lbl_Brutto, kBruttoGesamt},
                                            {Lbl_Netto, kNetto},
                                            {Lbl_DB, kDB},
                                            {Lbl_Proko, kProKo}};
    // A sum whose column is hidden keeps its place; this is the case for margin and cost in the
    // customer role, where the labels are hidden as well.
    for (const auto& [label, column] : sums) {
        if (label == nullptr || label->parentWidget() == nullptr || DataGrid1->isColumnHidden(column))
            continue;
        QWidget* parent = label->parentWidget();
        // Column positions count from the grid's viewport, the labels' from their parent, so the
        // position is mapped from one to the other.
        const int left =
            DataGrid1->viewport()->mapTo(parent, QPoint(DataGrid1->columnViewportPosition(column), 0)).x();
        // Clipped to the part of its column the grid shows: in a narrow window the columns
        // scrolled out of sight take their sums with them instead of piling them at the edge.
        const int gridLeft = DataGrid1->viewport()->mapTo(parent, QPoint(0, 0)).x();
        const int gridRight = std::min(gridLeft + DataGrid1->viewport()->width(), parent->width());
        // A column of width 30 that starts at -50, left of a grid starting at 0, gets x 0 and
        // right edge 0: its sum has no width and vanishes. A column cut by the right edge gets a
        // sum that ends there.
        const int x = std::clamp(left, gridLeft, gridRight);
        const int right = std::clamp(left + DataGrid1->columnWidth(column), x, gridRight);
        label->setGeometry(x, label->y(), right - x, label->height());
        // Where the cells above it write their text.
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The style's focus margin plus one pixel is the distance Qt's item delegate keeps from
        // the cell's edge, so the sum starts exactly under the digits.
        label->setIndent(DataGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, DataGrid1) +
                         1);
    }
}

// The edited number is already stored when this runs, so the row itself counts once; from two on
// the number is taken twice. The message is shown here, the caller restores the old number.
bool FrmProject::PositionDoppelt(int32_t position) {
    int count = 0;
    const RecordSet& items = m_data->Items;
    for (const int row : items.visibleRows())
        if (field(items, row, kPosition).toInt() == position) ++count;
    if (count < 2) return false;
    BusyGuard::releaseAll();
    ctl().ShowMsgbox(text(1220), frimo::kStyleCritical);
    return true;
}

void FrmProject::KontextMenueZeigen(const QPoint& globalPos) {
    m_mnuEdit->popup(globalPos);
}

// Project commands ---------------------------------------------------------------------------------

void FrmProject::SetNewProject(int32_t id, const QString& projectName, const QString& customer,
                               const QString& angnummer) {
    // Opens an empty project with this id and head. The head goes into the shown fields through
    // ProjektZuruecksetzen and into m_data here, because the reset has made a new m_data.
    load();
    ProjektZuruecksetzen(projectName, customer, angnummer);
    m_data->projectID = id;
    // The print, the export and the article list read these from the project.
    m_data->projectName = projectName;
    m_data->customer = customer;
    m_data->angnummer = angnummer;
    MenuesFreigeben();
    m_bUnveraendert = true;
}

void FrmProject::SetNewProjectId(int32_t id, const QString& projectName, const QString& customer,
                                 const QString& angnummer) {
    // Gives the open project another identity and keeps its positions, unlike SetNewProject, which
    // starts with none.
    load();
    m_data->projectID = id;
    // The copy's row is the one this window made: nothing to compare it with.
    m_data->loadedHead.clear();
    m_data->projectName = projectName;
    m_data->customer = customer;
    m_data->angnummer = angnummer;
    Tf_Project->setText(projectName);
    Tf_Customer->setText(customer);
    tf_angnummer->setText(angnummer);
    m_bUnveraendert = true;
}

void FrmProject::ShowProject(std::shared_ptr<Cls_Projectdata> data,
                             std::shared_ptr<Cls_ProjectDataZubehor> dataZubehor) {
    load();
    // With either part missing the window keeps the project it shows.
    if (!data || !dataZubehor) return;
    m_data = std::move(data);
    m_lines = std::move(dataZubehor);
    m_geloescht.clear();
    Tf_Project->setText(m_data->projectName);
    Tf_Customer->setText(m_data->customer);
    tf_angnummer->setText(m_data->angnummer);
    // Sorted before the grid is bound, so that the rows appear in the order of their numbers.
    m_data->Items.setSort(QStringLiteral("Position"));
    rebindGrid();
    MenuesFreigeben();
    // SummenBerechnen returns at once for a project without positions and would leave the totals
    // of the previous project standing, hence the other branch.
    if (m_data->Items.recordCount() > 0)
        SummenBerechnen();
    else
        SummenLeeren();
    PositionenKontrahieren();
    m_bUnveraendert = true;
}

// Brings the window up to date after its project's data was read again from the database. Data
// other than the object this window holds is ignored, which the comparison of addresses decides.
// The unsaved-changes flag is left to the caller.
void FrmProject::storedProjectRead(const Cls_Projectdata& data) {
    if (&data != m_data.get() || !m_loadedNow) return;
    // The user's place: the position the cursor stood on (read from the grid, which still shows
    // the rows before the save), its column, the rows' height and the scrolled-to row.
    const QModelIndex current = DataGrid1->currentIndex();
    const QVariant position =
        current.isValid() ? m_model->index(current.row(), kPosition).data(Qt::EditRole) : QVariant();
    const int column = current.isValid() ? current.column() : kVarianten;
    // There is no flag for expanded rows; a height other than that of one text line tells it. It
    // is remembered so that the new number of lines can be applied below.
    const bool expanded = m_rowHeightTwips != m_view.SingleRowHeight;
    const int scrolled = DataGrid1->verticalScrollBar()->value();
    Tf_Project->setText(m_data->projectName);
    Tf_Customer->setText(m_data->customer);
    tf_angnummer->setText(m_data->angnummer);
    m_data->Items.setSort(QStringLiteral("Position"));
    // Setting the records moves the cursor; the flag keeps cursorMoved from reacting to that.
    m_inEdit = true;
    m_model->setRecordSet(m_data->Items);
    m_inEdit = false;
    if (m_data->Items.recordCount() > 0)
        SummenBerechnen();
    else
        SummenLeeren();
    if (expanded) PositionenExpandieren();
    fitLastColumn();
    // Restored after the row height is final, because the scroll bar's range depends on it.
    DataGrid1->verticalScrollBar()->setValue(scrolled);
    // The record is found by its position number, since a storage index from before the reading
    // may now belong to another record.
    if (!position.isNull())
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (m_model->index(r, kPosition).data(Qt::EditRole).toInt() == position.toInt()) {
                DataGrid1->setCurrentIndex(m_model->index(r, column));
                break;
            }
}

// Converts the open project after a change of currency; altFaktor is the factor valid before. The
// column model is built again first because the currency stands in its captions. The new factor
// goes into the project before the controller converts the amounts, and the sums are calculated
// from the converted rows at the end.
void FrmProject::Preise_Umstellen(double altFaktor) {
    if (!m_loadedNow) return; // a window that is not loaded shows no project to convert
    SummenLeeren();
    m_view.gridsettings();
    GridEinrichten();
    if (ProjectControler == nullptr || ProjectControler->AppControler == nullptr || !m_data) return;
    m_data->setWaehrungsFaktor(ctl().getWaehrungsFaktor());
    ProjectControler->Preise_Umstellen(*m_lines, *m_data, altFaktor);
    rebindGrid();
    LblSum->setText(frimo::withColon(ctl().i_spracheflag,
                                     text(3061) + QStringLiteral(" [") + currency() + QStringLiteral("]")));
    SummenBerechnen();
}

// A project counts as open when it has an id above 0; the empty one that load() makes is not meant
// to count.
bool FrmProject::hasProject() const {
    return m_loadedNow && m_data && m_data->projectID > 0;
}

bool FrmProject::newProject() {
    load();
    NeuesProjektDialog(true);
    // Also true when the user cancelled the dialog and an earlier project is still open.
    return hasProject();
}

bool FrmProject::insertPosition() {
    if (!hasProject()) return false;
    const int before = m_data->Items.recordCount();
    run([this] { PositionEinfuegen(); }, false);
    // Success is read from the number of positions, because PositionEinfuegen returns nothing and
    // run() keeps its exceptions to itself.
    return m_data->Items.recordCount() > before;
}

// True means that the caller may replace the open project: nothing was changed, the user gave the
// changes up, or they were saved. Cancel and a failed save return false.
bool FrmProject::saveChangesFirst() {
    if (m_bUnveraendert) return true;
    const int32_t answer = ctl().ShowMsgbox(text(2089), frimo::kStyleYesNoCancel + frimo::kStyleQuestion);
    if (answer == frimo::kMsgCancel) return false;
    if (answer == frimo::kMsgYes) return saveBeforeLeaving();
    return true;
}

// Another refusal than a project that is gone returns false at once and leaves the changes in the
// window for a new try.
bool FrmProject::saveBeforeLeaving() {
    if (ProjektSpeichern()) return true;
    if (ProjectControler == nullptr ||
        ProjectControler->lastSaveRefusal() != Cls_DAO_Projectdata::Refusal::ProjectGone)
        return false;
    // The project is gone for good; its refusal named "Save project as" as the way to keep the
    // work, so the user gets that dialog at once instead of a window that cannot be left saved.
    NeuesProjektDialog(false);
    // Tells whether the copy was made: NeuesProjektDialog sets the flag when the dialog has stored
    // the project, while after Cancel the changes are still unsaved.
    return m_bUnveraendert;
}

// Serves both uses of the dialog. For a new project the open one is settled first, and Cancel
// there ends the command. For a copy this question is left out, since the unsaved changes are what
// goes into the copy.
void FrmProject::NeuesProjektDialog(bool neu) {
    if (neu && !saveChangesFirst()) return;
    FrmNewProject dialog(ProjectControler, this);
    dialog.ProjectControler = ProjectControler;
    if (neu)
        dialog.SetContext(m_definitions.I_CONTEXT_NEW, 0, QString(), QString(), QString());
    else
        dialog.SetContext(m_definitions.I_CONTEXT_DUP, m_data->projectID, m_data->projectName,
                          m_data->customer, m_data->angnummer);
    dialog.exec();
    // The dialog creates the copy, and the positions are saved afterwards. Without the check a
    // cancelled dialog would write them into the source project.
    if (!neu && dialog.isProjektGespeichert()) ProjektSpeichern();
    if (dialog.isProjektGespeichert()) m_bUnveraendert = true;
}

void FrmProject::ProjektOeffnen() {
    // Another project would replace the open one and its unsaved changes.
    if (!saveChangesFirst()) return;
    if (ProjectControler != nullptr) ProjectControler->showLoadProject();
}

// False means that the database refused. True is also returned when there was nothing to write: no
// project name, which is reported, no positions or no controller. Callers that leave the project
// on true rely on this.
bool FrmProject::ProjektSpeichern() {
    if (Tf_Project->text().isEmpty()) {
        message(1927, frimo::kStyleOkOnly, 1218);
        return true;
    }
    if (m_data->Items.recordCount() == 0 || ProjectControler == nullptr) return true;
    // Only a save that reached the database resets the row states and the removal list; a
    // refused one keeps them, so that the next save writes the same changes again.
    if (!ProjectControler->SaveProject(*m_data, *m_lines, m_geloescht)) {
        // A refused save may have given a new position another number (one another copy of
        // the program took meanwhile): the grid shows the number the next save stores.
        m_data->Items.setSort(QStringLiteral("Position"));
        rebindGrid();
        return false;
    }
    StatusZuruecksetzen();
    return true;
}

void FrmProject::ProjektDrucken() {
    if (Tf_Project->text().isEmpty()) {
        message(1927, frimo::kStyleOkOnly, 1218);
        return;
    }
    // The print takes the head from the data, so the shown texts are copied into it first.
    m_data->projectName = Tf_Project->text();
    m_data->customer = Tf_Customer->text();
    m_data->angnummer = tf_angnummer->text();
    if (ProjectControler != nullptr) ProjectControler->PrintProject(*m_data);
}

void FrmProject::ArtikellisteDrucken() {
    if (ProjectControler != nullptr) ProjectControler->PrintArtList(*m_data, m_lines.get());
}

void FrmProject::ProjektLoeschen() {
    if (ProjectControler == nullptr) return;
    // The controller asks first and reports a failure itself; false leaves the project open.
    if (ProjectControler->DeleteProject(m_data->projectID)) {
        // The grid is emptied and locked together with the project commands, so that nothing can
        // be saved into the deleted project.
        ProjektZuruecksetzen(QString(), QString(), QString());
        MenuesSperren();
        m_bUnveraendert = true;
    }
    fitLastColumn();
}

void FrmProject::ProjektExportieren() {
    const QString file = chooseCsvFile ? chooseCsvFile(ctl().Envirement().UserPathProject) : QString();
    if (file.isEmpty() || ProjectControler == nullptr) return;
    // The totals are passed as the label texts, so the file shows the same figures and format as
    // the window.
    ProjectControler->ExportProject(file, *m_data, Lbl_NPos->text(), Lbl_Brutto->text(), Lbl_Netto->text());
}

void FrmProject::ZurueckZurAuswahl() {
    if (ProjectControler != nullptr)
        ProjectControler->ReturnToControler();
    else
        hide();
}

// Positions ----------------------------------------------------------------------------------------

int32_t FrmProject::NaechstePosition() const {
    // Numbers go up in tens from the highest one in use: after 10, 20 and 35 comes 45, and an
    // empty project starts with 10. The result may reach 32767 but not pass it, so a highest
    // number of 32758 already throws.
    int highest = 0;
    const RecordSet& items = m_data->Items;
    for (const int row : items.visibleRows())
        highest = std::max(highest, field(items, row, kPosition).toInt());
    if (highest + 10 > 32767) throw ProjectDataError(text(1220));
    return highest + 10;
}

// Takes the unit prepared by the project controller into the project, together with its accessory
// lines. The lines go in first, because the position's variant text, price text and cost sum are
// built from the lines stored under its number. What can fail before that, such as reading the
// price, is done before anything is added.
void FrmProject::PositionEinfuegen() {
    if (ProjectControler == nullptr || !ProjectControler->IsItemCached || !ProjectControler->getPosition()) {
        message(1967, frimo::kStyleOkOnly, 1216);
        return;
    }
    const Separators s = seps(ctl());
    // The setting is a factor, the grid shows a percentage: 0.7 becomes a discount of 30. An
    // unreadable factor counts as 1 and gives a discount of 0.
    const double factor = frimo::parseLocaleNumber(ctl().Envirement().RabattFaktor(), s).value_or(1.0);
    m_sRabatt = frimo::formatGeneral((1 - factor) * 100, s);
    const std::shared_ptr<Cls_ProjectPos> pos = ProjectControler->getPosition();
    const int32_t n = NaechstePosition();
    const double brutto = moneyValue(pos->Brutto1Price, s, QStringLiteral("Brutto1Price"));

    // The copied lines go only when the position itself could be added.
    const int linesBefore = int(m_lines->RsZ.rows().size());
    const auto textOf = [](const RecordSet& rs, const char* name) {
        const QVariant v = rs.value(QLatin1String(name));
        return v.isNull() ? QString() : v.toString();
    };
    try {
        // Walking through the lines moves the record set's cursor, so this is done on a copy and
        // the prepared unit stays as it was.
        RecordSet source = pos->ProjectDataZubehor.RsZ.clone();
        for (source.moveFirst(); !source.eof(); source.moveNext())
            m_lines->addItem(
                n, textOf(source, "artikelnr"), textOf(source, "artikelbez"), textOf(source, "artikelbrutto"),
                textOf(source, "Z_ProKo_LG1"), textOf(source, "Z_ProKo_LG2"), textOf(source, "Z_ProKo_LG3"),
                textOf(source, "Z_ProKo_LG5"), false, textOf(source, "Kennzeichen"),
                textOf(source, "Z_ProKo_Lager"), source.value(QStringLiteral("Z_Lager")).toBool());
        // Asked after the lines are in place, for one piece, which is the quantity the new
        // position starts with.
        bool prokoNull = m_lines->gibtEsProKoNull(n, 1);
        m_data->addItem(n, ctl().Envirement().WertKuehlstelle, pos->TypName, m_lines->GetStringVariant(n),
                        brutto, 1, m_sRabatt, m_definitions.I_ADDED, m_lines->GetStringPreise(n),
                        pos->GeraetePreis, pos->sProko_LG1, pos->sProko_LG2, pos->sProko_LG3, pos->sProko_LG5,
                        pos->sProKo_LAGER, pos->bLager, m_lines->getSummeProKo(n, 1), false, prokoNull,
                        pos->bhat_VAR_Proko, pos->bhat_VAR_Proko1, pos->bhat_VAR_Proko2, pos->bhat_VAR_Proko3,
                        pos->bhat_VAR_Proko5);
        m_data->setGeraet(pos->ArtikelNr, pos->Produktlinie);
        m_data->setBetriebspunkt(pos->Leistung, pos->Drehzahl);
    } catch (...) {
        // The number n was free, so deleting by it removes just the lines copied above. The
        // exception then goes on to run(), which reports it.
        if (int(m_lines->RsZ.rows().size()) > linesBefore) m_lines->DeletePosition(n);
        throw;
    }
    m_data->Items.setSort(QStringLiteral("Position"));
    rebindGrid();
    fitLastColumn();
    SummenBerechnen();
    m_bUnveraendert = false;
}

// Deletes the position under the cursor with its accessory lines. The last remaining position
// cannot be deleted; the user gets a message instead. The number and status must be read before
// the record goes, because the lines and the removal list need them.
void FrmProject::PositionLoeschen() {
    const QModelIndex current = DataGrid1->currentIndex();
    const int storageRow = current.isValid() ? m_model->rowIndex(current.row()) : -1;
    if (storageRow < 0) {
        message(1926, frimo::kStyleOkOnly, 1217);
    } else if (m_data->Items.recordCount() > 1) {
        RecordSet& items = m_data->Items;
        const int position = field(items, storageRow, kPosition).toInt();
        // A deleted position cannot be brought back: the user confirms it, Cancel keeps it.
        const QString question =
            text(kMsgPositionLoeschen)
                .arg(QString::number(position), field(items, storageRow, kGeraetetyp).toString());
        if (ctl().ShowMsgbox(question, frimo::kStyleOkCancel + frimo::kStyleQuestion, text(kTitelLoeschen)) !=
            frimo::kMsgOk) {
            fitLastColumn();
            return;
        }
        // The grid does not report the removal as a row deletion: list it here.
        if (field(items, storageRow, kStatus).toInt() != m_definitions.I_ADDED)
            GeloeschtePositionMerken(position);
        m_lines->DeletePosition(position);
        // deleteCurrent works on the record set's own cursor, which the grid's cursor does not
        // move.
        items.moveToRowIndex(storageRow);
        items.deleteCurrent();
        rebindGrid();
        SummenBerechnen();
        m_bUnveraendert = false;
    } else {
        message(1925, frimo::kStyleOkOnly, 1217);
    }
    fitLastColumn();
}

void FrmProject::PositionenExpandieren() {
    // The longest variants text sets the height of all rows, with one line added: at 225 twips per
    // line and a Maxlines of 3 each row becomes 900 twips high.
    m_rowHeightTwips = m_view.SingleRowHeight * (m_data->Maxlines + 1);
    DataGrid1->verticalHeader()->setDefaultSectionSize(frimo::twipsToPixelsY(m_rowHeightTwips, DataGrid1));
    fitLastColumn();
}

void FrmProject::PositionenKontrahieren() {
    m_rowHeightTwips = m_view.SingleRowHeight;
    DataGrid1->verticalHeader()->setDefaultSectionSize(frimo::twipsToPixelsY(m_rowHeightTwips, DataGrid1));
    fitLastColumn();
}

void FrmProject::GeloeschtePositionMerken(int32_t position) {
    m_geloescht.append(position);
}

// May run only after a save that reached the database. The status marks and the removal list are
// what the next save works from, so clearing them earlier would lose changes.
void FrmProject::StatusZuruecksetzen() {
    RecordSet& items = m_data->Items;
    // Runs over a copy of the row list, so that writing to the records cannot disturb the loop.
    for (const int row : std::vector<int>(items.visibleRows()))
        if (field(items, row, kStatus).toInt() != m_definitions.I_UNMODIFIED)
            items.setRowValue(row, kStatus, int(m_definitions.I_UNMODIFIED));
    m_geloescht.clear();
    redrawGrid();
    m_bUnveraendert = true;
}

void FrmProject::redrawGrid() {
    // The cursor stays where the user had it.
    const QModelIndex current = DataGrid1->currentIndex();
    // The cursor rules are off while the model is refreshed; the cursor is put back afterwards if
    // its row still exists.
    m_inEdit = true;
    m_model->refresh();
    m_inEdit = false;
    if (current.isValid() && current.row() < m_model->rowCount())
        DataGrid1->setCurrentIndex(m_model->index(current.row(), current.column()));
}

void FrmProject::showVariantsList(const QModelIndex& index) {
    const int storageRow = m_model->rowIndex(index.row());
    if (storageRow < 0) return;
    const RecordSet& items = m_data->Items;
    const QRect cell = DataGrid1->visualRect(index);
    const QPoint topLeft = DataGrid1->viewport()->mapTo(m_client, cell.bottomLeft());
    // The list covers the widths of the variants and unit price columns; its first column is a
    // little narrower than the grid's, so that the prices have room.
    const int width = DataGrid1->columnWidth(kVarianten) + DataGrid1->columnWidth(kBruttoStueck);
    lstVar->setGeometry(topLeft.x(), topLeft.y(), width, lstVar->height());
    lstVar->setColumnWidth(
        0, std::max(0, DataGrid1->columnWidth(kVarianten) - frimo::twipsToPixelsX(50, DataGrid1)));
    lstVar->clear();
    const QStringList lines = field(items, storageRow, kVarianten).toString().split(QChar(10));
    for (const QString& line : lines) {
        auto* item = new QTreeWidgetItem(lstVar, {line, QString()});
        item->setTextAlignment(1, Qt::AlignRight);
    }
    // A position typed by hand has no prices for single lines, so its unit price stands beside the
    // first line.
    if (items.rowValue(storageRow, items.fieldIndex(QStringLiteral("Manuell"))).toBool()) {
        if (lstVar->topLevelItemCount() > 0)
            lstVar->topLevelItem(0)->setText(1, field(items, storageRow, kBruttoStueck).toString());
    } else {
        const QStringList prices =
            items.rowValue(storageRow, items.fieldIndex(QStringLiteral("ArtikelPreise")))
                .toString()
                .split(QChar(10));
        for (int k = 0; k < prices.size() && k < lstVar->topLevelItemCount(); ++k)
            lstVar->topLevelItem(k)->setText(1, prices[k]);
    }
    lstVar->show();
    lstVar->raise();
}

// Edits and sums -------------------------------------------------------------------------------------

void FrmProject::afterColumnUpdate(int storageRow, int column, const QVariant& oldValue) {
    // Runs after the new value is already in the record, so refusing an edit means writing
    // oldValue back. A new position number is checked and carried over to the accessory lines, and
    // a new discount or quantity has the row recalculated. At the end the row is marked as
    // modified and the grid is rebuilt once the editor is closed.
    RecordSet& items = m_data->Items;
    BusyGuard busy(this);
    bool refused = false;
    if (column == kPosition) {
        const QVariant now = field(items, storageRow, kPosition);
        if (now.isNull() || now.toInt() < 1) {
            // The busy state is ended before a message opens, so the user does not answer it under
            // a busy cursor.
            busy.release();
            message(1964, frimo::kStyleOkOnly, 1214);
            items.setRowValue(storageRow, kPosition, oldValue);
        } else if (now.toInt() > 32767) {
            // New numbers stay in the range the manual-entry row and new positions keep.
            busy.release();
            message(1220, frimo::kStyleCritical);
            items.setRowValue(storageRow, kPosition, oldValue);
        } else if (now.toInt() != oldValue.toInt()) {
            if (PositionDoppelt(now.toInt())) {
                items.setRowValue(storageRow, kPosition, oldValue);
            } else {
                // A changed number is saved as a removal and an addition. Going from 20 to 25
                // lists 20 for removal, marks the row as added and moves the accessory lines to
                // 25, as they find their position by its number. The added status is kept below,
                // where only unmodified rows become modified.
                items.setRowValue(storageRow, kStatus, int(m_definitions.I_ADDED));
                GeloeschtePositionMerken(oldValue.toInt());
                m_lines->PositionAktuaslisieren(oldValue.toInt(), now.toInt());
            }
        }
    } else if (column == kRabatt || column == kStueckzahl) {
        // A refused discount or quantity leaves the cell, the row and the project as they were.
        const auto refuse = [&](int16_t textId) {
            busy.release();
            message(textId, frimo::kStyleOkOnly, 1214);
            items.setRowValue(storageRow, column, oldValue);
            refused = true;
        };
        if (column == kRabatt) {
            try {
                // The price page's limits and message: 0 up to below 100 %.
                if (!recalculateDiscount(storageRow)) refuse(DlgZu_PreisEinst::I_MsgRabattBereich);
            } catch (const std::exception&) {
                refuse(1965);
            }
        } else {
            const QVariant now = field(items, storageRow, kStueckzahl);
            // The manual-entry row's limits and message: no pieces would price the position
            // as nothing.
            if (now.isNull() || now.toInt() < 1 || now.toInt() > kLargestStueckzahl)
                refuse(kMsgStueckzahlBereich);
            else
                recalculateQuantity(storageRow);
        }
    }
    if (!refused) {
        if (field(items, storageRow, kStatus).toInt() == m_definitions.I_UNMODIFIED)
            items.setRowValue(storageRow, kStatus, int(m_definitions.I_MODIFIED));
        // Every change of a row is an unsaved change of the project.
        if (field(items, storageRow, column) != oldValue || column == kRabatt || column == kStueckzahl)
            m_bUnveraendert = false;
    }
    items.setSort(QStringLiteral("Position"));
    busy.release();
    // The grid is rebuilt after the editor let go of the cell.
    QMetaObject::invokeMethod(
        this,
        [this, storageRow, column] {
            rebindGrid(storageRow);
            const QModelIndex current = DataGrid1->currentIndex();
            if (column == kKuehlstelle && current.isValid())
                DataGrid1->setCurrentIndex(m_model->index(current.row(), kKuehlstelle));
        },
        Qt::QueuedConnection);
    // The sums depend on these two inputs alone; the other columns a user can edit carry no
    // amounts.
    if (column == kRabatt || column == kStueckzahl) SummenBerechnen();
}

// Calculates net and margin of a row from its gross total and the discount just typed. Returns
// false for a discount out of range and throws for a text that cannot be read or a margin out of
// range. Everything is checked before the first write, so a failure leaves the row's amounts
// untouched.
bool FrmProject::recalculateDiscount(int storageRow) {
    RecordSet& items = m_data->Items;
    const Separators s = seps(ctl());
    QVariant value = field(items, storageRow, kRabatt);
    if (value.isNull() || value.toString().trimmed().isEmpty()) value = QStringLiteral("0");
    const double typed = moneyValue(value, s, QStringLiteral("Rabatt"));
    // The discount is brought to the form in which it is kept, and the net is calculated from
    // that. A later calculation from the stored text then gives the same net.
    const QString discountText = formatNumber(typed, kDiscountPattern, s);
    const double r = moneyValue(discountText, s, QStringLiteral("Rabatt"));
    // Checked as kept as well: 99,999 is kept as 100,00.
    if (typed < 0 || r < 0 || r >= 100) return false;
    const double gross =
        moneyValue(field(items, storageRow, kBruttoGesamt), s, QStringLiteral("BruttoGesamt"));
    // A gross total of 200.00 with a discount of 15 gives a net of 170.00.
    const QString net = moneyText(gross * (100 - r) / 100, s);
    const double db = margin(moneyValue(net, s, QStringLiteral("Netto")),
                             moneyValue(field(items, storageRow, kProKo), s, QStringLiteral("ProKo")));
    // The margin must fit into 16 bits. A very small net against a high cost can pass this limit,
    // which makes the discount unacceptable.
    if (db < -32768 || db > 32767) throw ProjectDataError(QStringLiteral("DB"));
    items.setRowValue(storageRow, kRabatt, discountText);
    items.setRowValue(storageRow, kNetto, net);
    storeMargin(storageRow);
    return true;
}

// Calculates all amounts that depend on the quantity: 3 pieces at 120.50 give a gross of 361.50,
// and with a discount of 10 a net of 325.35. The net is taken from the rounded gross text, so it
// agrees with what the row shows. The quantity must have been checked by the caller. All values
// are read and calculated before the first one is written.
void FrmProject::recalculateQuantity(int storageRow) {
    RecordSet& items = m_data->Items;
    const Separators s = seps(ctl());
    const int position = field(items, storageRow, kPosition).toInt();
    const int32_t n = field(items, storageRow, kStueckzahl).toInt();
    const double unitGross =
        moneyValue(field(items, storageRow, kBruttoStueck), s, QStringLiteral("BruttoStueck"));
    const QString gross = moneyText(n * unitGross, s);
    const double discount = moneyValue(field(items, storageRow, kRabatt), s, QStringLiteral("Rabatt"));
    const QString net =
        moneyText(moneyValue(gross, s, QStringLiteral("BruttoGesamt")) * (100 - discount) / 100, s);
    const auto flag = [&items, storageRow](const char* name) {
        return items.rowValue(storageRow, items.fieldIndex(QLatin1String(name))).toBool();
    };
    // The accessory line of a position typed by hand carries no cost of its own, as the cost was
    // entered for the position as a whole.
    const double accessories = flag("Manuell") ? 0.0 : m_lines->getSummeProKo(position, n);
    bool missing = false;
    const double cost = m_data->positionCostOfRow(storageRow, n, accessories, &missing);
    // A missing cost can come from the accessory lines, from the unit's variants or from the
    // position itself. Any one of them marks the row with an X, so the margin is seen to rest on
    // incomplete costs.
    bool v = m_lines->gibtEsProKoNull(position, n);
    if (!v)
        v = variantCostMissing(n, {flag("hat_VAR_Proko"), flag("hat_VAR_Proko1"), flag("hat_VAR_Proko2"),
                                   flag("hat_VAR_Proko3"), flag("hat_VAR_Proko5")});
    items.setRowValue(storageRow, kBruttoGesamt, gross);
    items.setRowValue(storageRow, kNetto, net);
    items.setRowValue(storageRow, kProKo, moneyText(cost, s));
    items.setRowValue(storageRow, kProkoNull, missing || v ? QStringLiteral("X") : QString());
    // Must come last, because storeMargin reads net and cost back from the row.
    storeMargin(storageRow);
}

void FrmProject::storeMargin(int storageRow) {
    RecordSet& items = m_data->Items;
    const Separators s = seps(ctl());
    const double db = margin(moneyValue(field(items, storageRow, kNetto), s, QStringLiteral("Netto")),
                             moneyValue(field(items, storageRow, kProKo), s, QStringLiteral("ProKo")));
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise be shown as "-0".
    items.setRowValue(storageRow, kDB, QString::number(db + 0.0, 'f', 0));
}

void FrmProject::cursorMoved(const QModelIndex& current) {
    // Cursor moves made while the grid is being filled are not the user's and are ignored.
    if (m_inEdit || !current.isValid()) return;
    // The cursor skips locked columns and goes to the variants column instead. That column is
    // locked itself and must be excepted, because setting the cursor calls this function again and
    // would not come to an end.
    if (current.column() < m_model->locked.size() && m_model->locked[current.column()] &&
        current.column() != kVarianten) {
        DataGrid1->setCurrentIndex(m_model->index(current.row(), kVarianten));
        return;
    }
    const int storageRow = m_model->rowIndex(current.row());
    if (storageRow < 0) return;
    const QVariant position = field(m_data->Items, storageRow, kPosition);
    if (position.isNull()) {
        // A row without a position number cannot be chosen; the cursor goes back to the last row
        // that had one.
        if (m_letzteZeile >= 0) DataGrid1->setCurrentIndex(m_model->index(m_letzteZeile, current.column()));
        return;
    }
    m_definitions.LastPosPr = position.toInt();
    m_letzteZeile = current.row();
}

// Adds up the visible rows from their stored money texts, so the totals agree with the rounded
// amounts in the grid. With no rows it leaves the labels alone; callers use SummenLeeren for that
// case.
void FrmProject::SummenBerechnen() {
    const RecordSet& items = m_data->Items;
    if (items.recordCount() == 0) return;
    const Separators s = seps(ctl());
    int pieces = 0;
    double gross = 0;
    double net = 0;
    double cost = 0;
    for (const int row : items.visibleRows()) {
        pieces += field(items, row, kStueckzahl).toInt();
        gross += moneyValue(field(items, row, kBruttoGesamt), s, QStringLiteral("BruttoGesamt"));
        net += moneyValue(field(items, row, kNetto), s, QStringLiteral("Netto"));
        cost += moneyValue(field(items, row, kProKo), s, QStringLiteral("ProKo"));
    }
    // Grouped as the amounts above them.
    SummenAnzeigen((pieces < 0 ? QString() : QStringLiteral(" ")) + QString::number(pieces),
                   formatNumber(gross, kGroupedAmount, s), formatNumber(net, kGroupedAmount, s),
                   formatNumber(cost, kGroupedAmount, s));
}

void FrmProject::SummenAnzeigen(const QString& pieces, const QString& gross, const QString& net,
                                const QString& cost) {
    const Separators s = seps(ctl());
    const QString zero = formatNumber(0, QStringLiteral("0.00"), s);
    Lbl_NPos->setText(pieces);
    // An empty text stands for no sum and is shown as zero in the user's number format. The
    // quantity stays blank.
    Lbl_Netto->setText(net.isEmpty() ? zero : net);
    Lbl_Brutto->setText(gross.isEmpty() ? zero : gross);
    Lbl_Proko->setText(cost.isEmpty() ? zero : cost);
    // The margin is calculated from the totals as shown, not averaged over the rows, so large
    // positions weigh more than small ones. The texts are read back with the same separators they
    // were written with.
    const double n = number(Lbl_Netto->text(), s).value_or(0);
    const double c = number(Lbl_Proko->text(), s).value_or(0);
    Lbl_DB->setText(QString::number(margin(n, c) + 0.0, 'f', 0));
}

void FrmProject::SummenLeeren() {
    SummenAnzeigen(QString(), QString(), QString(), QString());
}

// Manual positions -----------------------------------------------------------------------------------

void FrmProject::openManualEntry() {
    FrameProject->show();
    FrameProject->raise();
    DataGrid1->hide();
    lstVar->hide();
    TxtB[0]->setText(QString::number(NaechstePosition()));
}

void FrmProject::closeManualEntry() {
    DataGrid1->show();
    FrameProject->hide();
}

// Each box starts the calculations that build directly on it. The results pass through the m_wert
// members: unit price and quantity give the gross, gross and discount the net, net and cost the
// margin. ManuelleEingabePruefen runs through the chain again before saving, so a value changed
// without leaving its box is included.
void FrmProject::boxLeft(int index) {
    switch (index) {
    case 4:
        BruttoStueckPreisPruefen();
        break;
    case 5:
        StueckzahlPruefen();
        break;
    case 7:
        RabattFormatieren();
        NettoPreisBerechnen();
        break;
    case 10:
        DBBerechnen();
        break;
    default:
        break;
    }
}

void FrmProject::BruttoStueckPreisPruefen() {
    const Separators s = seps(ctl());
    // Text that is not a number becomes 0 without a message, so a price of 0 is allowed.
    if (!number(TxtB[4]->text(), s)) TxtB[4]->setText(QStringLiteral("0"));
    m_wertBrStPr = number(TxtB[4]->text(), s).value_or(0);
}

bool FrmProject::StueckzahlPruefen() {
    const Separators s = seps(ctl());
    const std::optional<double> typed = number(TxtB[5]->text(), s);
    bool ok = true;
    if (typed) {
        // Half values go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A typed 0.5
        // becomes 0 and is refused.
        const double rounded = frimo::roundHalfEven(*typed);
        // No pieces would make the cost per piece a division by zero.
        if (rounded < 1 || rounded > kLargestStueckzahl) {
            ok = false;
            ctl().ShowMsgbox(text(kMsgStueckzahlBereich), frimo::kStyleOkOnly);
            TxtB[5]->setText(QStringLiteral("1"));
            m_wertStZ = 1;
        } else {
            m_wertStZ = int16_t(rounded);
        }
    } else {
        // A blank or unreadable quantity becomes 1 without a message and counts as valid, unlike a
        // number out of range.
        TxtB[5]->setText(QStringLiteral("1"));
        m_wertStZ = 1;
    }
    // Done in each case, also after a refusal, so the gross total matches the quantity that now
    // stands in the box.
    m_wertBrPr = m_wertStZ * m_wertBrStPr;
    TxtB[6]->setText(formatNumber(m_wertBrPr, QStringLiteral("0.00"), s));
    return ok;
}

void FrmProject::RabattFormatieren() {
    const Separators s = seps(ctl());
    std::optional<double> x = number(TxtB[7]->text(), s);
    if (!x) {
        TxtB[7]->setText(QStringLiteral("0"));
        x = 0.0;
    }
    m_wertRab = *x;
    // The box keeps one decimal. NettoPreisBerechnen reads the discount back from it, so the net
    // is calculated from the rounded value: 12.34 counts as 12.3.
    TxtB[7]->setText(formatNumber(m_wertRab, QStringLiteral("0.0"), s));
}

void FrmProject::NettoPreisBerechnen() {
    const Separators s = seps(ctl());
    if (!number(TxtB[7]->text(), s)) TxtB[7]->setText(QStringLiteral("0"));
    m_wertRab = number(TxtB[7]->text(), s).value_or(0);
    // Relies on m_wertBrPr from StueckzahlPruefen. A gross of 361.50 and a discount of 10 give
    // 325.35.
    m_wertNePr = m_wertBrPr - m_wertBrPr * m_wertRab / 100;
    TxtB[8]->setText(formatNumber(m_wertNePr, QStringLiteral("0.00"), s));
}

void FrmProject::DBBerechnen() {
    const Separators s = seps(ctl());
    const std::optional<double> cost = number(TxtB[10]->text(), s);
    if (!cost) TxtB[10]->setText(QStringLiteral("0"));
    m_wertProko = cost.value_or(0);
    // The margin is the share of the net left after the cost: a net of 200 and a cost of 150 give
    // 25. A net of 0 gives 0, as there is nothing to divide by.
    m_wertDb = m_wertNePr != 0 ? (m_wertNePr - m_wertProko) / m_wertNePr * 100 : 0;
    TxtB[9]->setText(formatNumber(m_wertDb, QStringLiteral("0.00"), s));
}

// Checks the typed position and puts its values into the m_wert members, from which
// ManuellePositionSpeichern stores them. It stops at the first refused box, tells the user and
// sets the focus there. Number and type name are required; blank location and variants become
// empty texts.
bool FrmProject::ManuelleEingabePruefen() {
    const Separators s = seps(ctl());
    const std::optional<double> position = number(TxtB[0]->text(), s);
    // The number must be whole and fit the range of position numbers: 10 is accepted, while 10.5,
    // 0 and 32768 are not.
    bool valid = position && *position == std::floor(*position) && *position >= 1 && *position <= 32767;
    if (valid) {
        // Two positions with one number would share their accessory lines and break the save.
        for (const int row : m_data->Items.visibleRows())
            if (field(m_data->Items, row, kPosition).toInt() == int(*position)) valid = false;
    }
    if (!valid) {
        ctl().ShowMsgbox(text(1220), frimo::kStyleOkOnly);
        TxtB[0]->setFocus();
        return false;
    }
    m_wertPos = int32_t(*position);
    m_wertKuehlst = TxtB[1]->text().trimmed().isEmpty() ? QString() : TxtB[1]->text();
    if (TxtB[2]->text().trimmed().isEmpty()) {
        ctl().ShowMsgbox(text(1219), frimo::kStyleOkOnly);
        TxtB[2]->setFocus();
        return false;
    }
    m_wertGeraeteT = TxtB[2]->text();
    m_wertVarZub = TxtB3->toPlainText().trimmed().isEmpty() ? QString() : TxtB3->toPlainText();
    // The order is fixed, because each step uses the result of the one before: unit price, then
    // gross, then net, then margin.
    BruttoStueckPreisPruefen();
    if (!StueckzahlPruefen()) {
        TxtB[5]->setFocus();
        return false;
    }
    NettoPreisBerechnen();
    DBBerechnen();
    return true;
}

void FrmProject::ManuellePositionSpeichern() {
    if (!ManuelleEingabePruefen()) return;
    const Separators s = seps(ctl());
    const double f = ctl().getWaehrungsFaktor();
    // The factor is a divisor in the next step, so a factor of 0 ends the command before anything
    // is stored.
    if (f == 0) throw ProjectDataError(QStringLiteral("currency factor 0"));
    // Turns the typed cost of all pieces into the cost of one piece before the currency factor: a
    // cost of 300 for 3 pieces at factor 2 gives 50. The quantity is at least 1 here because
    // StueckzahlPruefen has refused or replaced anything less.
    const QString c = frimo::formatGeneral((1 / f) * m_wertProko / m_wertStZ, s);
    // Line feeds alone separate the lines of the variants text, which is what showVariantsList
    // splits at.
    m_wertVarZub.remove(QChar(13));
    bool prokoNull = false;
    m_data->addItem(m_wertPos, m_wertKuehlst, m_wertGeraeteT, m_wertVarZub, m_wertBrStPr, m_wertStZ,
                    frimo::formatGeneral(m_wertRab, s), m_definitions.I_ADDED, QString(),
                    frimo::formatGeneral(m_wertBrStPr, s), c, c, c, c, QStringLiteral("0"), false, 0.0, true,
                    prokoNull, false, false, false, false, false);
    // The whole variants text becomes one accessory line under the position's number. Without a
    // text there is no line.
    if (!m_wertVarZub.trimmed().isEmpty())
        m_lines->addItem(m_wertPos, QStringLiteral("<artikelNr>"), m_wertVarZub, QStringLiteral("0"),
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                         true, QString(), QStringLiteral("0"), false);
    // Reached only when the position was added. If adding throws, the entry row stays open with
    // the user's input still in it.
    closeManualEntry();
    m_data->Items.setSort(QStringLiteral("Position"));
    rebindGrid();
    SummenBerechnen();
    fitLastColumn();
    m_bUnveraendert = false;
}
