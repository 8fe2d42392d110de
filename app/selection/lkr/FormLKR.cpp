#include "selection/lkr/FormLKR.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Cls_Meldungen.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/LineReport.h"
#include "core/ControlRegistry.h"
#include "core/FormStartup.h"
#include "core/Frm_QX_ind.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/OptionWindow.h"
#include "core/Twips.h"
#include "core/TwipsLayout.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_OcxValues.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/Globals.h"
#include "core/model/NumberFormat.h"
#include "options/DlgZu_LimitPages.h"
#include "selection/BlockHost.h"
#include "selection/GridExport.h"
#include "selection/MachAuswahl.h"
#include "selection/MachBilder.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachVerdZyr.h"
#include "selection/SelectionBlocks.h"
#include "selection/lkr/LkrSearch.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <exception>
#include <optional>

const QString FormLKR::S_Firma = QStringLiteral("Velgo");

namespace {

using D = Cls_Definitions;

const QString kLeistungPage = QStringLiteral("DlgZu_Leistung");
// One spelling for the sound page; control names are compared without regard to case.
const QString kFaktorenPage = QStringLiteral("DlgZu_Faktoren");
const QString kMarking = QStringLiteral("DX");

/// Menus whose opening runs the input strip's number check.
const char* const kCheckedMenus[] = {"mnu_1",          "mnu_3",        "mnu_5",
                                     "mnu_Datenblatt", "mnu_Projekte", "mnuPopupDatenblatt"};

} // namespace

// Index, name, top, left, height, width (twips), visible; what grows with the window.
const std::array<FormLKR::Placement, FormLKR::kPanels> FormLKR::kPlacement = {{
    {"MachineParameters", 420, 0, 930, 8500, true, {}},
    {"MachVerdPerlaneN", 1350, 0, 2000, 3000, true, {}},
    {"MachVerdLam", 4935, 0, 1095, 3000, true, {}},
    {"MachineEquip", 6030, 0, 1920, 3000, true, {}},
    {"MachBilder", 420, 8470, 915, 3650, false, {}},
    {"MachAuswahl", 1350, 3050, 380, 8955, true, Qt::Horizontal},
    {"MachVerdprofi", 1730, 3050, 10005, 11985, false, {}},
    {"MachVerdZyr", 3350, 0, 1780, 3000, true, {}},
}};

// The client size the places are made for: the grid reaches its right and bottom edges. A
// larger window gives the grid, the cooler-type page, the mode title and the status line the
// room; the input strip and the pickers stay at the top and left.
const QSize FormLKR::kClientTwips(12030, 7995);

void FormLKR::registerComponents() {
    frimo::registerSelectionBlocks();
    frimo::registerControlClass(QStringLiteral("Frimo.MachineParameters"),
                                [](QWidget* parent) -> QWidget* { return new MachineParameters(parent); });
    frimo::components().selectionWindow[D::I_LKR] = [] { return std::make_unique<FormLKR>(); };
}

FormLKR::FormLKR(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormLKR"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setMouseTracking(true);
    setCentralWidget(m_client);
    m_layout = new frimo::TwipsLayout(m_client, kClientTwips);
    setMouseTracking(true);
    m_client->installEventFilter(this);
    frimo::setGeometryTwips(this, 1785, 2220, 11880, 8310);
    buildMenus();
    buildToolbar();

    m_tfMsg = new QLineEdit(m_client);
    m_tfMsg->setObjectName(QStringLiteral("tf_Msg"));
    m_tfMsg->setReadOnly(true);
    m_layout->place(m_tfMsg, 2520, 60, 9555, 350, Qt::Horizontal);
    m_tfMsg->raise(); // inside the toolbar strip, right of the buttons

    m_grid = new QTableView(m_client);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_layout->place(m_grid, 3050, 1730, 8940, 6225, Qt::Horizontal | Qt::Vertical);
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
    m_grid->horizontalHeader()->installEventFilter(this);
    m_grid->hide();
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { gridMouse(pos, Qt::RightButton, false); });
    connect(m_grid->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { gridMouse(pos, Qt::RightButton, true); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortByColumn(column); });

    chooseCsvFile = [this](const QString& folder) {
        QFileDialog dialog(this, QString(), folder, QStringLiteral("CSV-Datei (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without extension gets ".csv" before the dialog asks about overwriting.
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

FormLKR::~FormLKR() = default;

// Layout: menus and toolbar ---------------------------------------------------------------------

QAction* FormLKR::addAction(QMenu* menu, const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (menu != nullptr)
        menu->addAction(action);
    else
        menuBar()->addAction(action);
    m_actions.insert(QLatin1String(name).toString().toLower(), action);
    return action;
}

QMenu* FormLKR::addMenu(QMenu* parent, const char* name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    if (parent != nullptr)
        parent->addMenu(menu);
    else
        menuBar()->addMenu(menu);
    m_menus.insert(QLatin1String(name).toString().toLower(), menu);
    m_actions.insert(QLatin1String(name).toString().toLower(), menu->menuAction());
    return menu;
}

void FormLKR::buildMenus() {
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
    connect(sheet, &QAction::triggered, this, [this] { CallDatenblatt(D::I_GERAETEBLATT); });
    QAction* offer = addAction(datenblatt, "umnuAngbd_bl", QStringLiteral("Angebots-Datenblatt"));
    offer->setShortcut(Qt::Key_F4);
    connect(offer, &QAction::triggered, this, [this] { CallDatenblatt(D::I_ANGEBOTSBLATT); });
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
    connect(addAction(settings, "mnuItemUnit", QStringLiteral("Unit")), &QAction::triggered, this,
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
    m_menus.insert(QStringLiteral("mnupopupdatenblatt"), m_popup);
    connect(addAction(m_popup, "umnuGeraetedatenblatt", QStringLiteral("Geräte-Datenblatt")),
            &QAction::triggered, this, [this] { CallDatenblatt(D::I_GERAETEBLATT); });
    connect(addAction(m_popup, "umnuAngb_datenbl", QStringLiteral("Angebots-Datenblatt")),
            &QAction::triggered, this, [this] { CallDatenblatt(D::I_ANGEBOTSBLATT); });
    addAction(m_popup, "umnustrichpopup1", QString())->setSeparator(true);
    addAction(m_popup, "umnuAusschreibg", QStringLiteral("Ausschreibung"))->setVisible(false);
    addAction(m_popup, "umnuTrenn_Str", QString())->setSeparator(true);
    connect(addAction(m_popup, "umnuZubehoer", QStringLiteral("Auswahl Zubehör")), &QAction::triggered, this,
            [this] { umnuZubehoer_Click(); });
    addAction(m_popup, "mnuLine", QString())->setSeparator(true);
    connect(addAction(m_popup, "mnuItemCopyRecord", QStringLiteral("Position für Projekt übernehmen")),
            &QAction::triggered, this, [this] {
                // The project hand-over comes with the variants dialog; until then nothing.
            });
    menuAction(QStringLiteral("umnustrichpopup1"))->setVisible(false);
    menuAction(QStringLiteral("umnuTrennstr"))->setVisible(false);

    for (const char* name : kCheckedMenus)
        if (QMenu* m = menu(QLatin1String(name)))
            connect(m, &QMenu::aboutToShow, this, [this] { checkInput(); });

    m_captionOrder = {"mnu_1",
                      "mnu_11",
                      "mnu_12",
                      "mnu_14",
                      "mnu_16",
                      "mnu_17",
                      "mnu_19",
                      "mnu_2",
                      "mnu_3",
                      "mnu_31",
                      "mnu_32",
                      "mnu_33",
                      "mnu_item_Berechnen",
                      "mnu_4",
                      "mnu_5",
                      "mnu_neuewerte",
                      "mnu_zubehoer",
                      "mnu_Projekte",
                      "mnu_Datenblatt",
                      "mnuItemProjekte",
                      "umnuGeraetedatenblatt",
                      "umnuAngb_datenbl",
                      QString(),
                      "umnuZubehoer",
                      "mnuItemCopyRecord",
                      "umnuGeraeted_bl",
                      "umnuAngbd_bl",
                      "mnuItemExport",
                      "mnuItemUnit",
                      "mnuItemGeodaetLevel",
                      "mnuDbAuflistung"};
}

void FormLKR::buildToolbar() {
    m_toolbar = new QToolBar(m_client);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setMouseTracking(true);
    m_toolbar->installEventFilter(this);
    m_layout->place(m_toolbar, 0, 0, 11880, 420, Qt::Horizontal);
    struct Button {
        const char* key;
        const char* picture;
        int16_t tag;
    };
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
        button->setData(int(b.tag));
        const QString key = QLatin1String(b.key);
        connect(button, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

void FormLKR::AddmenueBez(const QStringList& captions) {
    for (int i = 0; i < m_captionOrder.size() && i < captions.size(); ++i)
        if (QAction* a = menuAction(m_captionOrder[i])) a->setText(captions[i]);
    for (QAction* button : m_toolbar->actions())
        if (button->data().isValid() && AppControler != nullptr)
            button->setToolTip(AppControler->LoadString(int16_t(button->data().toInt())));
}

void FormLKR::setEntryEnabled(const QString& name, bool enabled) {
    // A submenu keeps its entry in the menu bar in step with its own state.
    if (QMenu* m = menu(name)) m->setEnabled(enabled);
    if (QAction* a = menuAction(name)) a->setEnabled(enabled);
}

QAction* FormLKR::menuAction(const QString& name) const {
    return m_actions.value(name.toLower(), nullptr);
}

QMenu* FormLKR::menu(const QString& name) const {
    return m_menus.value(name.toLower(), nullptr);
}

// Loading ---------------------------------------------------------------------------------------

void FormLKR::loadWindow() {
    if (m_loaded) return;
    m_beenden = false;
    Cls_Controler& c = *AppControler;
    if (c.FormQXI == nullptr) c.initialFormQXI(0);
    setWindowIcon(FormStartup::programIcon());
    Cls_Units units;
    units.init(c.Envirement());

    i_ActViewId = D::I_LKR;
    i_AuswahlId = D::I_SAuswahl;
    i_BerechArt = D::I_Dt1;
    i_spracheflag = c.i_spracheflag;

    QStringList captions;
    for (const QString& name : m_captionOrder) {
        if (name.isEmpty()) {
            captions << c.LoadString(1044);
            continue;
        }
        static const QHash<QString, int16_t> kIds = {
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
            {"umnuGeraetedatenblatt", 1042},
            {"umnuAngb_datenbl", 1043},
            {"umnuZubehoer", 1045},
            {"mnuItemCopyRecord", 1046},
            {"umnuGeraeted_bl", 1042},
            {"umnuAngbd_bl", 1043},
            {"mnuItemExport", 1049},
            {"mnuItemUnit", 1447},
            {"mnuItemGeodaetLevel", 1461},
            {"mnuDbAuflistung", 2081},
        };
        captions << c.LoadString(kIds.value(name));
    }
    AddmenueBez(captions);
    setWindowTitle(S_Firma + QStringLiteral(" - ") + c.LoadString(2113) + QLatin1Char(' ') + g_SystemJahr);

    for (int i = 0; i < kPanels; ++i) {
        const Placement& p = kPlacement[i];
        QWidget* block = frimo::createControl(QStringLiteral("Frimo.") + QLatin1String(p.name), m_client);
        if (block == nullptr) {
            // The window works without the block; the log names it.
            qWarning("FormLKR: no building block of class Frimo.%s", p.name);
            continue;
        }
        block->setObjectName(QLatin1String(p.name));
        m_panels[i] = block;
        if (i == 0) {
            if (auto* strip = dynamic_cast<UnitLabelPanel*>(block))
                units.setNewUnitText(c.Envirement().getUnitSystemID(), *strip);
        }
        OptionPanel* option = dynamic_cast<OptionPanel*>(block);
        ButtonPicker* buttons = dynamic_cast<ButtonPicker*>(block);
        if (i == 1 || i == 3 || i == 4 || i == 5 || i == 6) {
            if (option) option->SpracheUmsetzen(i_spracheflag);
            if (buttons) buttons->SpracheUmsetzen(i_spracheflag);
        }
        if (i == 1 || i == 3 || i == 7) {
            if (option) option->SetToolTips(i_spracheflag);
            if (buttons) buttons->SetToolTips(i_spracheflag);
        }
        m_layout->place(block, p.left, p.top, p.width, p.height, p.grow);
        block->setVisible(p.visible);
    }
    m_typePage = frimo::createControl(QStringLiteral("Frimo.Dlgzu_Kuehlertypen"), m_client);
    if (m_typePage) {
        m_typePage->setObjectName(QStringLiteral("DlgZu_Kuehlertypen"));
        m_layout->place(m_typePage, 3050, 1780, 8950, 6158, Qt::Horizontal | Qt::Vertical);
        m_typePage->show();
        if (auto* page = dynamic_cast<CoolerTypePage*>(m_typePage.data())) page->SetInitialValues();
    }
    m_grid->raise();
    lkr::attachColumnModel(*this);
    loadControlItems();

    setEntryEnabled(QStringLiteral("mnu_neuewerte"), false);
    setEntryEnabled(QStringLiteral("mnu_Datenblatt"), false);
    for (const char* name : {"mnuItemExport", "mnu_11", "mnu_12", "mnu_17"})
        setEntryEnabled(QLatin1String(name), false);

    if (MachineParameters* strip = machineParameters()) {
        strip->relfeuchtetempdifffalse();
        SetKaeltemittel();
        strip->LetInitialValues();
    }
    if (c.Envirement().WertBenutzerArt == D::I_RollKunde)
        menuAction(QStringLiteral("mnuDbAuflistung"))->setVisible(false);
    if (c.Envirement().WertDestID == 12)
        if (MachineParameters* strip = machineParameters()) strip->DT1Auswaehlen();
    if (c.IsTaviAufrufer) {
        setEntryEnabled(QStringLiteral("mnu_Projekte"), false);
        setEntryEnabled(QStringLiteral("mnu_2"), false);
    }
    m_loaded = true;
}

void FormLKR::loadControlItems() {
    Cls_Controler& c = *AppControler;
    m_rstControlItems = RecordSet();
    c.GetControlTabelItems(D::I_Sp_D, m_rstControlItems, c.i_ErrorId, D::I_LKR);
    ColumnModel* model = c.getViewAdapt(D::I_LKR);
    if (model) model->rst_LkBezDt = m_rstControlItems.clone();
    if (i_spracheflag != D::I_Sp_D) {
        m_rstControlItems = RecordSet();
        c.GetControlTabelItems(c.i_spracheflag, m_rstControlItems, c.i_ErrorId, D::I_LKR);
    }
    QStringList codes;
    if (model) {
        model->setRstControlItems(m_rstControlItems);
        codes = model->GetStringOfActiveButton();
    } else {
        int16_t last = -1;
        for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"})
            if (ButtonPicker* p = picker(name)) p->GetStringOfActiveButton(codes, last);
    }
    if (OptionPanel* equipment = optionPanelAt(3)) equipment->SetControlItems(codes, *RstControlItems());
}

RecordSet* FormLKR::RstControlItems() {
    ColumnModel* model = AppControler != nullptr ? AppControler->getViewAdapt(D::I_LKR) : nullptr;
    if (model != nullptr && model->RstControlItems() != nullptr) return model->RstControlItems();
    return &m_rstControlItems;
}

void FormLKR::SetKaeltemittel() {
    MachineParameters* strip = machineParameters();
    if (strip == nullptr) return;
    QVector<int16_t> codes;
    QStringList names;
    if (lkr::refrigerantList(codes, names)) strip->SetKaeltemittel(codes, names);
}

void FormLKR::unloadWindow() {
    for (QPointer<QWidget>& p : m_panels) {
        delete p.data();
        p = nullptr;
    }
    delete m_typePage.data();
    delete m_ctlLeistung.data();
    delete m_ctlFaktoren.data();
    m_grid->hide();
    setData(nullptr);
    if (auto* model = qobject_cast<RecordSetModel*>(m_grid->model())) model->setRecordSet(RecordSet());
    m_loaded = false;
    hide();
}

void FormLKR::showProfiPanel(bool visible) {
    // The profi criteria take the area of the cooler-type page.
    if (QWidget* profi = panel(6)) {
        profi->setVisible(visible);
        if (visible) profi->raise();
    }
    if (m_typePage) m_typePage->setVisible(!visible || panel(6) == nullptr);
}

QWidget* FormLKR::panel(int index) const {
    return index >= 0 && index < kPanels ? m_panels[index].data() : nullptr;
}

OptionPanel* FormLKR::optionPanelAt(int index) const {
    return dynamic_cast<OptionPanel*>(panel(index));
}

MachineParameters* FormLKR::machineParameters() const {
    return qobject_cast<MachineParameters*>(panel(0));
}

bool FormLKR::profiVerifyEingabe() {
    OptionPanel* profi = optionPanelAt(6);
    return profi == nullptr || profi->VerifyEingabe();
}

double FormLKR::profiSchallEntf() {
    OptionPanel* profi = optionPanelAt(6);
    return profi != nullptr ? profi->GetSchallEntf() : 0;
}

void FormLKR::profiAktualisiereWerte() {
    if (OptionPanel* profi = optionPanelAt(6)) profi->AktualisiereWerte();
}

ButtonPicker* FormLKR::picker(const char* name) {
    return buttonPicker(QLatin1String(name));
}

MachineParameters::StartValues FormLKR::dxStartValues() const {
    return lkr::startValues(AppControler);
}

// Members for the panels and the core -----------------------------------------------------------

void FormLKR::PrintMSg(int16_t textId) {
    if (AppControler != nullptr) AppControler->Meldungen().Melden(AppControler->LoadString(textId));
}

void FormLKR::setStatusText(const QString& text) {
    m_tfMsg->setText(text);
}

int FormLKR::ntrue() {
    int count = 0;
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"}) {
        ButtonPicker* p = picker(name);
        if (p == nullptr) continue;
        for (int16_t i = 0; i <= p->NPicture(); i += 2)
            if (p->PicVisible(i)) ++count;
    }
    return count;
}

void FormLKR::GetActivTyp(QStringList& sa_ActivTyp) {
    int16_t position = 0;
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"})
        if (ButtonPicker* p = picker(name)) p->IsButtonActiv(sa_ActivTyp, position);
}

void FormLKR::GetActivlam(QStringList& sa_ActivLam) {
    int16_t position = 0;
    if (ButtonPicker* p = picker("MachVerdLam")) p->IsButtonActiv(sa_ActivLam, position);
}

bool FormLKR::IsButtonVqActiv() {
    auto* zyr = dynamic_cast<MachVerdZyr*>(picker("MachVerdZyr"));
    return zyr != nullptr && zyr->IsButtonVqActiv();
}

bool FormLKR::IsButtonNotVqActiv() {
    bool any = false;
    for (const char* name : {"MachVerdZyr", "MachVerdPerlaneN"})
        if (ButtonPicker* p = picker(name)) any = p->IsButtonNotVqActiv() || any;
    return any;
}

void FormLKR::letMenueBerechnenTrue() {
    setEntryEnabled(QStringLiteral("mnu_item_Berechnen"), true);
}
void FormLKR::letMenueBerechnenFalse() {
    setEntryEnabled(QStringLiteral("mnu_item_Berechnen"), false);
}
void FormLKR::LetMenueNeuewerteTrue() {
    setEntryEnabled(QStringLiteral("mnu_neuewerte"), true);
}
void FormLKR::LetMenueNeuewerteFalse() {
    setEntryEnabled(QStringLiteral("mnu_neuewerte"), false);
}
void FormLKR::letMenueDatenblattTrue() {
    setEntryEnabled(QStringLiteral("mnu_Datenblatt"), true);
}
void FormLKR::letMenueDatenblattFalse() {
    setEntryEnabled(QStringLiteral("mnu_Datenblatt"), false);
}
void FormLKR::letMenueTypauswahlTrue() {
    setEntryEnabled(QStringLiteral("mnu_2"), true);
}
void FormLKR::letMenueTypauswahlFalse() {
    setEntryEnabled(QStringLiteral("mnu_2"), false);
}
void FormLKR::letmnu_zubehoerTrue() {
    setEntryEnabled(QStringLiteral("mnu_zubehoer"), true);
}
void FormLKR::letmnu_zubehoerFalse() {
    setEntryEnabled(QStringLiteral("mnu_zubehoer"), false);
}

void FormLKR::ErgebnisProfiAusblenden() {
    m_grid->hide();
    showProfiPanel(true);
    if (QWidget* bilder = panel(4)) bilder->hide();
    letMenueDatenblattFalse();
    LetMenueNeuewerteFalse();
    letMenueBerechnenTrue();
    letmnu_zubehoerFalse();
}

void FormLKR::ErgebnisStandardAusblenden() {
    if (QWidget* bilder = panel(4)) bilder->hide();
    m_grid->hide();
    letMenueDatenblattFalse();
    LetMenueNeuewerteFalse();
    letMenueBerechnenTrue();
    letmnu_zubehoerFalse();
}

void FormLKR::mnu_neuewerte_Click() {
    if (i_AuswahlId == D::I_PAuswahl)
        ErgebnisProfiAusblenden();
    else if (i_AuswahlId == D::I_SAuswahl)
        ErgebnisStandardAusblenden();
    letMenueBerechnenTrue();
    LetMenueNeuewerteFalse();
    letMenueDatenblattFalse();
    letmnu_zubehoerFalse();
}

void FormLKR::setNewUnitText(int16_t unitSystemId) {
    (void)unitSystemId;
    // A status text names the units it was shown in; the next mouse move shows it anew.
    setStatusText(QString());
    const int16_t language = AppControler != nullptr ? AppControler->i_spracheflag : i_spracheflag;
    if (MachineParameters* strip = machineParameters()) {
        // The captions with their unit texts.
        Cls_Units units;
        units.init(AppControler->Envirement());
        units.setNewUnitText(AppControler->Envirement().getUnitSystemID(), *strip);
    }
    for (int index : {6, 4, 2}) {
        if (OptionPanel* option = optionPanelAt(index)) option->SpracheUmsetzen(language);
        if (auto* buttons = dynamic_cast<ButtonPicker*>(panel(index))) buttons->SpracheUmsetzen(language);
    }
}

void FormLKR::setNewUnitValues(int16_t unitSystemId) {
    MachineParameters* strip = machineParameters();
    if (strip == nullptr || AppControler == nullptr) return;
    Cls_Units units;
    units.init(AppControler->GetEnvt());
    units.setNewUnitValues(unitSystemId, *strip);
}

void FormLKR::Set_QXCO_JQCO() {
    if (MachineParameters* strip = machineParameters()) strip->ChangeKaeltemittel(QStringLiteral("R744"));
}

// Option pages --------------------------------------------------------------------------------------

QWidget* FormLKR::holderPage(QPointer<QWidget>& page, const QString& className) {
    if (page.isNull() && AppControler != nullptr) {
        QWidget* created = nullptr;
        Cls_OcxValues values;
        values.ocxInit(created, className, m_client, kMarking, *AppControler);
        page = created;
    }
    return page.data();
}

DlgZu_Leistung* FormLKR::ctl_Leistung() const {
    return qobject_cast<DlgZu_Leistung*>(m_ctlLeistung.data());
}

DlgZu_Faktoren* FormLKR::ctl_Faktoren() const {
    return qobject_cast<DlgZu_Faktoren*>(m_ctlFaktoren.data());
}

void FormLKR::initDlgZuUnitOcx() {
    QWidget* holder = holderPage(m_ctlFaktoren, kFaktorenPage);
    if (holder != nullptr && AppControler != nullptr && AppControler->ViewDlgZu() != nullptr)
        AppControler->ViewDlgZu()->LetLimitPageValues(holder);
}

void FormLKR::openOptionPage(int16_t page) {
    OptionWindow* options = AppControler != nullptr ? AppControler->ViewDlgZu() : nullptr;
    if (options == nullptr) return;
    options->ViewActiveId = D::I_LKR;
    options->UserControlshowhide(page);
    options->widget()->setVisible(true);
}

void FormLKR::mnu_31_Click() {
    QWidget* holder = holderPage(m_ctlLeistung, kLeistungPage);
    if (holder != nullptr && AppControler != nullptr && AppControler->ViewDlgZu() != nullptr)
        AppControler->ViewDlgZu()->LetLimitPageValues(holder);
    openOptionPage(7);
}

void FormLKR::mnu_32_Click() {
    holderPage(m_ctlFaktoren, kFaktorenPage);
    openOptionPage(6);
    if (AppControler != nullptr && AppControler->ViewDlgZu() != nullptr)
        AppControler->ViewDlgZu()->setDistanceProp(true);
}

void FormLKR::SaveDlgZuValues(QPointer<QWidget>& page, const QString& className) {
    QWidget* holder = holderPage(page, className);
    if (holder == nullptr) return;
    Cls_OcxValues values;
    values.setControlValues(AppControler->Envirement().rstDialogValues, AppControler->s_SepDec,
                            className + kMarking, holder, AppControler);
}

// Commands --------------------------------------------------------------------------------------------

void FormLKR::checkInput() {
    if (MachineParameters* strip = machineParameters()) strip->CheckUserValueNumeric();
}

bool FormLKR::checkInputValid() {
    MachineParameters* strip = machineParameters();
    return strip == nullptr || strip->CheckUserValueNumeric();
}

void FormLKR::Toolbar1_ButtonClick(const QString& key) {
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

void FormLKR::mnu_4_Click() {
    if (!checkInputValid()) return;
    if (ntrue() >= 2) {
        AppControler->ShowMsgbox(AppControler->LoadString(I_MsgProfiEinTyp));
        return;
    }
    auto* title = qobject_cast<MachAuswahl*>(panel(5));
    if (i_AuswahlId == D::I_SAuswahl) {
        AppControler->UserData().setModLpaLwa(-1);
        AppControler->UserData().setProfiAuswahl(true);
        i_AuswahlId = D::I_PAuswahl;
        menuAction(QStringLiteral("mnu_4"))->setText(AppControler->LoadString(1032));
        if (title) title->LableBezeichnung(1);
        if (QWidget* equip = panel(3)) equip->hide();
        showProfiPanel(true);
        m_grid->hide();
        if (QWidget* bilder = panel(4)) bilder->hide();
        letMenueBerechnenTrue();
        letMenueDatenblattFalse();
        letmnu_zubehoerFalse();
        letMenueTypauswahlFalse();
    } else {
        i_AuswahlId = D::I_SAuswahl;
        AppControler->UserData().setProfiAuswahl(false);
        menuAction(QStringLiteral("mnu_4"))->setText(AppControler->LoadString(1033));
        if (title) title->LableBezeichnung(0);
        if (QWidget* equip = panel(3)) equip->show();
        showProfiPanel(false);
        if (QWidget* bilder = panel(4)) bilder->hide();
        letMenueBerechnenTrue();
        letMenueDatenblattFalse();
        LetMenueNeuewerteFalse();
        letmnu_zubehoerFalse();
        if (AppControler->IsTaviAufrufer)
            letMenueTypauswahlFalse();
        else
            letMenueTypauswahlTrue();
    }
    QStringList codes;
    if (ColumnModel* model = AppControler->getViewAdapt(D::I_LKR)) {
        codes = model->GetStringOfActiveButton();
    } else {
        int16_t last = -1;
        for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"})
            if (ButtonPicker* p = picker(name)) p->GetStringOfActiveButton(codes, last);
    }
    if (OptionPanel* profi = optionPanelAt(6)) profi->SetControlItems(codes, *RstControlItems());
}

void FormLKR::keyPressEvent(QKeyEvent* event) {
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

void FormLKR::mouseMoveEvent(QMouseEvent* event) {
    m_tfMsg->clear();
    QMainWindow::mouseMoveEvent(event);
}

bool FormLKR::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == m_client || watched == m_toolbar)) m_tfMsg->clear();
    if (event->type() == QEvent::MouseMove && watched == m_grid->horizontalHeader()) {
        // Over the header lines the column model names the column under the pointer.
        const auto* move = static_cast<QMouseEvent*>(event);
        const int x = int(move->position().x()) + m_grid->verticalHeader()->width() +
                      m_grid->horizontalHeader()->offset();
        const QString tip = lkr::headerToolTip(*this, x);
        m_grid->horizontalHeader()->setToolTip(tip);
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormLKR::closeEvent(QCloseEvent* event) {
    if (m_beenden) {
        QMainWindow::closeEvent(event);
        return;
    }
    closeWindow();
    event->accept();
}

void FormLKR::closeWindow() {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    const bool callerStarted = c->Auswahlkriterien.GeraeteTyp() != -1;
    c->finalizeView(D::I_LKR);
    if (callerStarted) QApplication::quit();
}

void FormLKR::printWindow() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    const QPixmap image = grab();
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
}

// Grid ----------------------------------------------------------------------------------------------

void FormLKR::sortByColumn(int column) {
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (model == nullptr) return;
    // The first click sorts ascending, a click on the column sorted ascending reverses it.
    int sorted = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    const bool hasSort = model->sortColumn(sorted, order);
    const Qt::SortOrder next =
        hasSort && sorted == column && order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const QString expression = model->sortExpression(column, next);
    if (expression.isEmpty()) return;
    model->sort(column, next);
    // The window's result set walks in the grid's order: a data sheet or an accessory list
    // of "the current row" must find the row the user sees.
    if (getData()) getData()->Items().setSort(expression);
    showSortIndicator();
}

void FormLKR::showSortIndicator() {
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    const bool sorted = model != nullptr && model->sortColumn(column, order);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSortIndicatorShown(sorted);
    if (!sorted) return;
    header->setSortIndicator(column, order);
    // The mark takes room from the caption: the sorted column widens when it needs to.
    if (header->sectionSize(column) < header->sectionSizeHint(column))
        header->resizeSection(column, header->sectionSizeHint(column));
}

void FormLKR::gridMouse(const QPoint& pos, Qt::MouseButton button, bool onHeader) {
    if (button == Qt::RightButton) {
        checkInput();
        QWidget* origin = onHeader ? static_cast<QWidget*>(m_grid->horizontalHeader()) : m_grid->viewport();
        m_popup->popup(origin->mapToGlobal(pos));
    }
    if (onHeader) sortByColumn(m_grid->horizontalHeader()->logicalIndexAt(pos));
}

void FormLKR::gridRowChanged() {
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    auto* bilder = qobject_cast<MachBilder*>(panel(4));
    if (model == nullptr || bilder == nullptr) return;
    const int row = model->rowIndex(m_grid->currentIndex().row());
    if (row < 0) return;
    const RecordSet& rows = model->recordSet();
    const auto value = [&rows, row](const char* field) {
        const int index = rows.fieldIndex(QLatin1String(field));
        return index >= 0 ? rows.rowValue(row, index) : QVariant();
    };
    if (value("typ").isNull()) return;
    bilder->SetPicAbm(value("Zeich_Path").toString(), value("Height").toDouble(), value("width").toDouble(),
                      value("Depth").toDouble());
}

void FormLKR::ExportCsv() {
    const QString folder = AppControler != nullptr ? AppControler->Envirement().UserPathResult : QString();
    if (!folder.isEmpty()) QDir().mkpath(folder);
    const QString file = frimo::csvFileName(chooseCsvFile ? chooseCsvFile(folder) : QString());
    if (file.isEmpty()) return;
    if (AppControler == nullptr) return;
    BusyGuard busy(this);
    const QStringList lines = frimo::gridCsvLines(*m_grid, lkr::gridCellText(*this));
    busy.release();
    frimo::writeCsvFile(file, lines, *AppControler);
}

// Results: documents and accessories come with the variants dialog --------------------------------------

void FormLKR::CallDatenblatt(int16_t reportType) {
    ShowDatenblatt(reportType);
}

void FormLKR::ShowDatenblatt(int16_t reportType) {
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (model == nullptr || !getData()) return;
    const int row = std::max(m_grid->currentIndex().row(), 0);
    m_dgridRowAct = int16_t(row + 1);
    RecordSet& items = getData()->Items();
    if (row >= items.recordCount()) return;
    items.move(row);
    if (items.isBlank(QStringLiteral("typ"))) return;
    const auto& factory = frimo::components().lineReport[D::I_LKR];
    if (!factory || AppControler == nullptr) return;
    auto number = [&items](const char* column) { return items.value(QLatin1String(column)).toDouble(); };
    ReportRowValues values;
    values.name = items.value(QStringLiteral("typ")).toString();
    values.GeraetePreis = number("preis");
    values.t0hber = number("tohber");
    values.t0hein = number("tohein");
    values.dt1_td = number("DT1_TD");
    values.Kaeltelstg1 = number("Leistung");
    values.DrehZahl = frimo::toInt16(number("drehzahl")).value_or(0);
    values.berechTempDiff = values.dt1_td;
    std::unique_ptr<LineReport> report = factory();
    report->SetControler(AppControler);
    report->SetAppcontrolerToHelper();
    report->ViewVarianten = AppControler->View_Varianten();
    report->selection = &items;
    report->DatenBlattAusfuellen(values, reportType);
}

void FormLKR::umnuZubehoer_Click() {
    m_callFromReport = false;
}

// Search ------------------------------------------------------------------------------------------------

void FormLKR::mnu_item_Berechnen_Click() {
    Cls_Controler* c = AppControler;
    MachineParameters* strip = machineParameters();
    if (c == nullptr || strip == nullptr) return;
    std::optional<BusyGuard> busy(std::in_place);
    if (!strip->CheckUserValueNumeric()) return;
    bool ok = false;
    strip->CheckParameterValues(ok);
    if (!ok) return;
    strip->setControlValues();
    if (i_AuswahlId == D::I_PAuswahl) {
        if (!profiVerifyEingabe()) return;
        c->UserData().setSchallEntfProfi(profiSchallEntf());
    }
    update();
    profiAktualisiereWerte();

    SaveDlgZuValues(m_ctlLeistung, kLeistungPage);
    if (DlgZu_Leistung* page = ctl_Leistung()) {
        const frimo::Separators seps = c->Envirement().separators();
        c->SetLeistungsgrenze(frimo::parseLocaleNumber(page->getQUnten(), seps).value_or(25),
                              frimo::parseLocaleNumber(page->getQOben(), seps).value_or(25));
    }
    SaveDlgZuValues(m_ctlFaktoren, kFaktorenPage);
    if (DlgZu_Faktoren* page = ctl_Faktoren()) {
        const frimo::Separators seps = c->Envirement().separators();
        c->SetSchallItems(frimo::parseLocaleNumber(page->getSOben(), seps).value_or(3),
                          frimo::parseLocaleNumber(page->getSEntfern(), seps).value_or(10));
    }
    strip->setControlValues();
    CheckAbtauung(busy);
    // A failing query or rating ends the search with a message; the pointer and the drawing
    // are released first, whatever happened.
    try {
        Berechnen();
    } catch (const std::exception& error) {
        busy.reset();
        c->ShowMsgbox(c->LoadString(I_MsgSucheFehler) + QStringLiteral("\n") +
                          QString::fromUtf8(error.what()),
                      frimo::kStyleCritical);
        letMenueBerechnenTrue();
        return;
    }
    setFocus();
    const Cls_UserDataFilter& filter = c->UserData();
    auto* perlane = dynamic_cast<MachVerdPerlaneN*>(picker("MachVerdPerlaneN"));
    if (filter.Ventilator == QLatin1String("1") && filter.Kaeltemittel != 744 && perlane != nullptr &&
        perlane->IsQXIactive() && c->FormQXI != nullptr && !c->FormQXI->ChkBox1->isChecked()) {
        busy.reset();
        c->FormQXI->setVisible(true);
    }
    busy.reset();
    c->UserData().setTypauswahl(2);
}

void FormLKR::CheckAbtauung(std::optional<BusyGuard>& busy) {
    Cls_Controler* c = AppControler;
    if (c->UserData().b_NoCheckQ) return;
    Cls_UserDataFilter fresh;
    if (MachineParameters* strip = machineParameters()) strip->ControlValues(fresh);
    if (OptionPanel* equipment = optionPanelAt(3)) equipment->ControlValues(fresh);
    double t = fresh.RaumTemperatur;
    if (!fresh.Lufteintritt.isEmpty()) {
        const auto value = frimo::parseLocaleNumber(fresh.Lufteintritt, c->Envirement().separators());
        if (!value) return;
        t = *value;
    }
    if (fresh.Abtauung == D::I_BezIdUmluftAbtau && static_cast<float>(t) < lkr::kAbtauungUnter) {
        busy.reset();
        c->ShowMsgbox(lkr::defrostHint(*c), frimo::kStyleInformation, QString());
        // The search goes on under the hourglass.
        busy.emplace();
    }
}

void FormLKR::Berechnen() {
    setEntryEnabled(QStringLiteral("mnuItemExport"), true);
    Cls_Controler* c = AppControler;
    if (i_AuswahlId == D::I_PAuswahl && ntrue() > 1) {
        c->ShowMsgbox(c->LoadString(I_MsgNurEinButton), 0, QString());
        return;
    }
    // Every panel writes its part into the one filter of the controller.
    Cls_UserDataFilter& filter = c->UserData();
    for (int i = 0; i < kPanels; ++i) {
        QWidget* block = panel(i);
        if (block == nullptr) continue;
        if (auto* strip = dynamic_cast<InputPanel*>(block))
            strip->ControlValues(filter);
        else if (auto* option = dynamic_cast<OptionPanel*>(block))
            option->ControlValues(filter);
        else if (auto* buttons = dynamic_cast<ButtonPicker*>(block))
            buttons->ControlValues(filter);
    }
    runSearch();
}

void FormLKR::runSearch() {
    lkr::search(*this);
    showSortIndicator();
    if (m_grid->selectionModel() != nullptr && m_grid->selectionModel() != m_rowWatch) {
        m_rowWatch = m_grid->selectionModel();
        connect(m_rowWatch, &QItemSelectionModel::currentRowChanged, this, [this] { gridRowChanged(); });
    }
    gridRowChanged();
}
