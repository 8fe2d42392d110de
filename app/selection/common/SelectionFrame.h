#pragma once
// The frame every selection window of the air-cooler lines stands on: the status line, the
// toolbar, the result grid and the menu tree with their commands; the building blocks created
// by class identifier from the window's placement table; the window's own hidden limit pages
// (capacity tolerance, sound, pressure drop); the search's guard and defrost hint; the grid
// events (tooltips over the header, right-click menu, sorting, row change); CSV export and
// print. A line's window (FormLKR, FormLKS) gives its tables and its hooks and adds its own
// menu entries and commands.

#include "core/BusyGuard.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QTableView;
class QToolBar;
class Cls_ResultSet;
struct ReportRowValues;
class Cls_UserDataFilter;
class DlgZu_Druckverlust;
class DlgZu_Faktoren;
class DlgZu_Leistung;
class GridColumnModel;
class VariantsDialog;
namespace frimo {
class TwipsLayout;
}

class SelectionFrame : public QMainWindow, public SelectionWindow {
    Q_OBJECT
public:
    /// Texts of the frame's own messages.
    static constexpr int16_t I_MsgProfiEinTyp = 1980;
    static constexpr int16_t I_MsgNurEinButton = 1985;
    static constexpr int16_t I_MsgAbtauung = 3905;
    static constexpr int16_t I_MsgSucheFehler = 3966;
    static constexpr int16_t I_MsgAchtung = 1086;
    static constexpr int16_t I_MsgBar = 1116;
    /// The tooltip of a result row that names its circuit variant.
    static constexpr int16_t I_TextStrangvariante = 3987;
    /// Most run-time panels a placement table holds.
    static constexpr int kMaxPanels = 9;
    /// The maker's name in front of the caption.
    static const QString S_Firma;
    /// Below this air temperature (°C) a search without defrost gets the defrost hint.
    static constexpr float kAbtauungUnter = 2.0f;

    /// One row of a placement table: a building block created as "Frimo." + name.
    struct Placement {
        const char* name;
        int top, left, height, width;
        bool visible;
        /// What grows with the window.
        Qt::Orientations grow;
        /// The load gives the block the language, and the tooltips of the language.
        bool language;
        bool toolTips;
    };
    /// What a line's window is made of.
    struct Layout {
        const char* objectName;
        int16_t viewId;
        /// Suffix of the dialog ids of the hidden limit pages ("DX", "SLK").
        const char* marking;
        /// Window place and size in twips.
        QRect window;
        /// The client size the places are made for: the grid reaches its right and bottom edges.
        QSize client;
        QRect toolbar;
        QRect tfMsg;
        QRect grid;
        /// The building blocks, index = row of the table.
        std::span<const Placement> panels;
        /// Name of the unit-system entry of the settings menu.
        const char* unitsEntry;
        /// The header columns the line sorts by; none given: every column.
        std::span<const int> sortColumns = {};
    };
    /// A menu entry's caption text id (an empty name: a text loaded for no entry).
    using Caption = QPair<QString, int16_t>;
    /// The captions of the menu entries every line's window has, first in AddmenueBez.
    static QList<Caption> frameCaptions();
    /// The frame's captions followed by those of the row menus (addRowMenus) and the document
    /// entries, with the unit-system entry `unitsEntry` and, where the line re-rates, the
    /// re-rating modes.
    static QList<Caption> lineCaptions(const char* unitsEntry, bool rerateModes);

    SelectionFrame(const Layout& layout, QWidget* parent = nullptr);
    /// `layout` with the placement table `panels`.
    static Layout withPanels(Layout layout, std::span<const Placement> panels) {
        layout.panels = panels;
        return layout;
    }
    /// A number field of a line's input strip that is stored with its unit: the control's name
    /// in the stored values and the unit id.
    struct StoredUnit {
        QString control;
        int16_t unitId;
        /// The dialog id the field is stored under when it is not the strip's.
        QString dialogId = {};
        /// The format the field keeps in either unit system; empty: the unit's.
        QString format = {};
    };
    /// Registers a line's window and its input strip's class identifier, with the building
    /// blocks every window creates; `storedUnits`, the strip's stored fields with units under
    /// the dialog id `dialogId`, follow a change of unit system while the window is closed too.
    static void registerLine(int16_t viewId, const QString& stripClassId,
                             const std::function<QWidget*(QWidget*)>& createStrip,
                             const std::function<std::unique_ptr<SelectionWindow>()>& createWindow,
                             const QString& dialogId = QString(), const QList<StoredUnit>& storedUnits = {});
    /// registerLine for the window class `Window` and its strip class `Strip` (whose stored
    /// values stand under `Strip::S_DialogId`).
    template <class Window, class Strip>
    static void registerLineWindow(int16_t viewId, const char* stripClassId,
                                   const QList<StoredUnit>& storedUnits = {}) {
        registerLine(
            viewId, QLatin1String(stripClassId),
            [](QWidget* parent) -> QWidget* { return new Strip(parent); },
            [] { return std::make_unique<Window>(); }, Strip::S_DialogId, storedUnits);
    }
    ~SelectionFrame() override;

    int16_t i_spracheflag = 1;
    int16_t i_ActViewId = 0;

    // SelectionWindow ----------------------------------------------------------------------------
    QWidget* widget() override { return this; }
    int16_t viewId() const override { return i_ActViewId; }
    bool isLoaded() const override { return m_loaded; }
    void unloadWindow() override;
    QTableView* DataGrid1() override { return m_grid; }
    void letMenueBerechnenTrue() override;
    int16_t DgridRowAct() const override { return m_dgridRowAct; }
    void setCallFromReport(bool value) override { m_callFromReport = value; }
    void mnu_neuewerte_Click() override;
    void initDlgZuUnitOcx() override;
    /// After a change of the unit system (the strips hold values of the other one): converts
    /// the unit fields of this and every other open line window's strip, and every line's
    /// stored values with units, into `unitSystemId`; drops the shown results, whose rows are in
    /// the other system.
    void setNewUnitValues(int16_t unitSystemId) override;
    void PrintMSg(int16_t textId) override;
    void setStatusText(const QString& text) override;
    void ErgebnisProfiAusblenden() override;
    void ErgebnisStandardAusblenden() override;
    RecordSet* RstControlItems() override;
    /// Places the control in the window's twips layout (it keeps the place on resizes).
    void placeControl(QWidget* control, int left, int top, int width, int height) override;

    // Members for the panels and the core ---------------------------------------------------------
    void AddmenueBez(const QStringList& captions);
    /// Number of active series buttons of both series pickers.
    int ntrue();
    void GetActivTyp(QStringList& sa_ActivTyp);
    void GetActivlam(QStringList& sa_ActivLam);
    void letMenueBerechnenFalse();
    void LetMenueNeuewerteTrue();
    void LetMenueNeuewerteFalse();
    void letMenueDatenblattTrue();
    void letMenueDatenblattFalse();
    void letMenueTypauswahlTrue();
    void letMenueTypauswahlFalse();
    void letmnu_zubehoerTrue();
    void letmnu_zubehoerFalse();

    // Commands ------------------------------------------------------------------------------------
    /// The profi / standard switch.
    void mnu_4_Click();
    void mnu_31_Click();
    void mnu_32_Click();
    void mnuItemDruckverlust_Click();
    /// Writes the grid as ";"-separated text into the file the user chooses.
    void ExportCsv();
    /// The file the CSV export writes; the default asks with a save dialog (empty: cancelled).
    std::function<QString(const QString& startFolder)> chooseCsvFile;
    /// The texts of a line's velocity and pressure-drop question: velocity too high, pressure
    /// drop too high, both.
    struct LimitTexts {
        int16_t velocity, pressureDrop, both;
    };
    /// "Achtung :", the text of the limits exceeded (with the pressure-drop limit "0.0" and
    /// "bar" where the pressure drop is one of them) and " !!!"; empty when neither is.
    static QString limitQuestion(Cls_Controler& controler, const LimitTexts& texts, bool velocityHigh,
                                 bool pressureDropHigh, float dpMax);
    /// The brine lines' question (brine air coolers, dry coolers) and their velocity limit (m/s).
    static constexpr LimitTexts kBrineLimitTexts{1113, 1114, 1115};
    static constexpr float kBrineVelocityMax = 1.8f;
    /// The question of a limit check: true when the user goes on.
    bool askToGoOn(const QString& question);
    /// The check before the accessories or a document: the current row's velocity (field wC)
    /// against `velocityMax` and its pressure drop (field `pressureDropField`) against the
    /// user's limit. True when both are within or the user goes on; false without a row.
    bool rowLimitsOk(const LimitTexts& texts, float velocityMax, const QString& pressureDropField);
    /// Answers askToGoOn instead of the question dialog (tests).
    std::function<bool(const QString& question)> frage;
    /// The tooltip of the grid row shown at `gridRow`: the row's circuit variant (field SK_Var)
    /// where the rows have one, since rows that differ only in it look alike in the grid;
    /// empty otherwise.
    QString rowToolTip(int gridRow) const;
    /// Sorts the grid by the field of a header column (columns the line sorts by only).
    void sortByColumn(int column);
    /// The data sheet (1) or offer (2) of the current row, through the variants dialog.
    virtual void DatenblattUeberVarianten(int16_t reportType) = 0;
    /// "Position für Projekt übernehmen".
    virtual void mnuItemCopyRecord_Click() = 0;

    // For the core and tests ------------------------------------------------------------------------
    QAction* menuAction(const QString& name) const;
    QMenu* menu(const QString& name) const;
    /// Enables or disables a menu entry (a submenu with its entry).
    void setEntryEnabled(const QString& name, bool enabled);
    QLineEdit* tf_Msg() const { return m_tfMsg; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    QMenu* popupMenu() const { return m_popup; }
    /// Runs the toolbar button with this key ("Save", "Print", "Calculator" ...).
    void Toolbar1_ButtonClick(const QString& key);
    DlgZu_Leistung* ctl_Leistung() const;
    DlgZu_Faktoren* ctl_Faktoren() const;
    DlgZu_Druckverlust* ctl_Druckverlust() const;
    /// The panel placed at that row of the placement table.
    QWidget* panel(int index) const;
    /// The panel of the placement table named `name` (MachineEquip, MachBilder, MachAuswahl,
    /// MachVerdprofi, …); nullptr when the window has none.
    QWidget* namedPanel(const char* name) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The entries a line adds to the settings menu and the grid's right-click menu: the
    /// pressure-drop page, the capacity/flow switch (`calcMode`, none: no entry), the additional
    /// data (`brineData`, none: no brine entry), the circuit change and the re-rating modes
    /// (`rerate` with `rerateOpens` before its menu shows; none: a hidden entry without command).
    struct RowMenus {
        std::function<void()> calcMode;
        std::function<void()> additionalData;
        std::function<void()> brineData;
        std::function<void()> rerateOpens;
        std::function<void(int16_t mode)> rerate;
    };
    void addRowMenus(const RowMenus& menus);
    /// Enables the two re-rating modes that belong to the capacity (true) or the flow mode.
    void setRerateMenus(bool capacityGiven);
    /// The caption of the capacity/flow switch for the mode `calcModeStandard`.
    QString calcModeCaption(int16_t calcModeStandard) const;
    /// Shows a re-rating copy modally: the line's window waits until it closes.
    static void showModal(SelectionFrame& copy);
    /// The additional-data page of the options window for the current row: `fields` in the
    /// page's order, nullptr for a value the line's rows do not have.
    void showAdditionalData(std::initializer_list<const char*> fields);
    /// Fills the additional-data page `page` with the values `value` gives for the fields of
    /// the last showAdditionalData.
    void fillAdditionalData(QWidget& page, const std::function<QVariant(const char*)>& value);
    /// The brine-data page of the options window, computed for the current input.
    void showBrineData();
    /// The customer may not change the circuit count of a row whose count is preset.
    void lockPresetCircuitCount();
    /// The data sheet (1) or offer (2) of the current row through `dialog`, after `check` and
    /// the hidden fill of the dialog through `fill`.
    void documentThroughDialog(int16_t kind, const std::function<bool()>& check,
                               const std::function<bool()>& fill,
                               const std::function<VariantsDialog*()>& dialog);
    /// The non-zero entries of a circuit-count list, rounded (halves to even).
    static QVector<int16_t> circuitCounts(std::span<const float> list);
    /// Writes `fields` of the rated copy's current record into row `record` of `rows`
    /// (fields `rows` lacks are passed over).
    static void copyFieldsBack(RecordSet& rows, int record, const RecordSet& items,
                               std::span<const char* const> fields);
    /// The value of `field` in row `row` of `rows`; invalid when the set has no such field.
    static QVariant rowField(const RecordSet& rows, int row, const char* field);

    // Hooks of the line -------------------------------------------------------------------------
    /// The line's input strip (panel 0).
    InputPanel* strip() const;
    /// Builds the current row's project position and hands it to the variants dialogs.
    virtual void SetProjectPos() = 0;
    /// Fills the air-cooler variants dialog for the grid's current row (its position first) and
    /// shows it (`visible`) or keeps it hidden for a document or the project that follows.
    /// `artnrVar` is the row's brine or pump variant; `prepare` adjusts the filled dialog. False
    /// when nothing was filled: no row, an input that is no number, a unit the catalogue cannot
    /// give (the user has been told).
    bool fillVariants(bool visible, const QString& artnrVar,
                      const std::function<void(VariantsDialog&)>& prepare = {});
    /// The standard calculation kind of a re-rating mode: capacity for the QrTs2 and Qr modes,
    /// the flow otherwise.
    static int16_t calcStandardOfCalcNach(int16_t calcNachMode);
    /// Opens the re-rating copy `copy` of this window: loaded, `setMenus` (this window's re-rating
    /// menus), filled by the controller from this window's current row through the strip
    /// `stripName`, its numbers formatted by its strip's number check while it is shown.
    void prepareCalcNachCopy(SelectionFrame& copy, const QString& stripName,
                             const std::function<void()>& setMenus);
    /// OK of a re-rating copy: the strip's values into the user's filter, then the controller rates.
    void okCalcNach();
    /// The same for the accessories dialog of condensers and dry coolers: fills it for the grid's
    /// current row (the row's position handed over first, also when a check then stops) and
    /// shows it or keeps it hidden. Opened from the report window the grid stays hidden. False
    /// when nothing was filled.
    bool fillVariantsLv(bool visible);
    /// Offers the circuit counts `counts` yields for the current row on the options window's
    /// circuit-count page; an error or no count is told with `failText` or `noCountText`. True
    /// when the page was shown.
    bool offerCircuitCounts(const std::function<QVector<int16_t>()>& counts, int16_t noCountText,
                            int16_t failText);
    /// Hands the chosen unit to the line's report (when one is registered) for the data sheet
    /// or offer `reportType`, then sets the menus of a shown document.
    void startLineReport(const UnitChoice& choice, int16_t reportType);
    /// Rates a one-row copy of a result row through `rate`: the copy's numbers stand in the unit
    /// system the grid's set recorded, the rating works in SI, and its results go back into that
    /// system, which the copy then records.
    void rateRowCopy(Cls_ResultSet& copy, const std::function<void()>& rate);
    /// True for the window the controller holds for the line; false for a second instance.
    bool isMainView() const;
    /// The calculation kind the column model reads (DX i_BerechArt, brine i_ModeCalcStandard).
    virtual int16_t gridCalcMode() const = 0;
    /// Before the grid's right-click menu opens.
    virtual void beforePopup() {}
    /// A row value as the additional-data panel and page show it, under their unit labels: the
    /// grid's value unless the line keeps the field in SI for its documents.
    virtual QVariant additionalValue(const char* field, const QVariant& gridValue) const {
        (void)field;
        return gridValue;
    }
    /// After the picture panel showed the new current row (`row` in the grid's record set).
    virtual void afterRowChanged(const RecordSet& rows, int row) {
        (void)rows;
        (void)row;
    }
    /// Header columns the line sorts by (the layout's list).
    bool sortsByColumn(int column) const;

    // Pieces of the load and the search, for the line's own order -----------------------------------
    QAction* addAction(QMenu* menu, const char* name, const QString& caption);
    QMenu* addMenu(QMenu* parent, const char* name);
    void setCaptionTable(QList<Caption> captions) { m_captions = std::move(captions); }
    /// Loads the caption table's texts in the current language and sets them.
    void loadMenuCaptions();
    /// The first part of every line's load: the notice window, the icon, the modes, the menu
    /// captions, the window caption (the maker, the line's text `titleId`, the catalogue year),
    /// the building blocks and the entries that start disabled.
    void loadFrame(int16_t titleId);
    /// The last part: the entries the customer role and a caller's start take away.
    void finishLoad();
    /// Creates the placement table's blocks and the cooler-type page, links the column model
    /// and loads the control items.
    void createPanels();
    /// Disables the entries that start disabled.
    void setLoadMenuStates();
    void openOptionPage(int16_t page);
    void checkInput();
    bool checkInputValid();
    /// The window's own hidden option page of that class, created on first need.
    QWidget* holderPage(QPointer<QWidget>& page, const QString& className);
    void SaveDlgZuValues(QPointer<QWidget>& page, const QString& className);
    /// Stores the hidden capacity and sound pages and hands their limits to the controller;
    /// with `pressureDrop` also the pressure-drop page's limit to the user filter.
    void passLimitPages(bool pressureDrop);
    /// The defrost hint; `busy` is the search's guard, released around the message.
    void CheckAbtauung(std::optional<BusyGuard>& busy);
    /// Runs `search`; an error it throws ends the search with a message (the pointer and the
    /// drawing released first) and enables "Suchen" again. False then.
    bool guardedSearch(std::optional<BusyGuard>& busy, const std::function<void()>& search);
    /// A search the checks refused: the result of the values before goes, as typing drops it,
    /// so no former result stands beside the refusal (values a caller's start set are not typed).
    void refusedSearch() { mnu_neuewerte_Click(); }
    /// After a search with fans on and the QXI series chosen: the QXI notice is due, unless
    /// the user has turned it off.
    bool qxiNoticeDue();
    /// Watches the grid's current row once a search bound a model; shows the current row.
    void watchGridRows();
    /// Every panel writes its inputs into `filter`, in the order of the placement table.
    void panelValues(Cls_UserDataFilter& filter);
    void gridRowChanged();
    void printWindow();
    void closeWindow();
    /// The profi panel's check, sound distance and refresh before a search.
    bool profiVerifyEingabe();
    double profiSchallEntf();
    void profiAktualisiereWerte();
    OptionPanel* optionPanelAt(int index) const;
    void showProfiPanel(bool visible);
    ButtonPicker* picker(const char* name);
    /// The line's column model, when it is one of the shared kind.
    GridColumnModel* gridModel() const;

    QWidget* m_client = nullptr;
    frimo::TwipsLayout* m_layout = nullptr;
    QTableView* m_grid = nullptr;
    QMenu* m_popup = nullptr;
    bool m_loaded = false;
    bool m_beenden = false;
    bool m_callFromReport = false;
    int16_t m_dgridRowAct = 0;

private:
    void buildMenus();
    void buildToolbar();
    void loadControlItems();
    void attachColumnModel();
    void showSortIndicator();
    void gridMouse(const QPoint& pos, Qt::MouseButton button, bool onHeader);
    QString headerToolTip(int x);

    const Layout m_frame;
    QToolBar* m_toolbar = nullptr;
    QLineEdit* m_tfMsg = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QList<Caption> m_captions;
    std::array<QPointer<QWidget>, kMaxPanels> m_panels;
    QPointer<QWidget> m_typePage;
    QPointer<QWidget> m_ctlLeistung;
    QPointer<QWidget> m_ctlFaktoren;
    QPointer<QWidget> m_ctlDruckverlust;
    /// The control items loaded at load time (the column model gets them too).
    RecordSet m_rstControlItems;
    QPointer<QItemSelectionModel> m_rowWatch;
    /// The fields of the additional-data page as the line last showed it; the page follows
    /// the current row while it is open.
    std::vector<const char*> m_additionalFields;
};
