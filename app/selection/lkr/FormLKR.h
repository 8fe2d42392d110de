#pragma once
// The selection window of the direct-expansion (DX) air coolers: the input strip, the series
// and fin pickers, the equipment panel, the mode title, the profi criteria, the dimension
// picture and the cooler-type page, all created by class identifier and placed from a twips
// table; its menus, toolbar and result grid; the search command and the members its panels
// and the core call on it.

#include "core/BusyGuard.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"
#include "selection/lkr/MachineParameters.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QItemSelectionModel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolBar;
class Cls_ProjectPos;
class Cls_UserDataFilter;
class DlgZu_Faktoren;
class DlgZu_Leistung;
namespace frimo {
class TwipsLayout;
}

class FormLKR : public QMainWindow, public SelectionWindow {
    Q_OBJECT
public:
    /// Texts of the window's own messages.
    static constexpr int16_t I_MsgProfiEinTyp = 1980;
    static constexpr int16_t I_MsgNurEinButton = 1985;
    static constexpr int16_t I_MsgAbtauung = 3314;
    static constexpr int16_t I_MsgSucheFehler = 3966;
    /// Number of run-time panels of the placement table.
    static constexpr int kPanels = 8;
    /// The maker's name in front of the caption.
    static const QString S_Firma;

    /// Registers the window for device type 2 and its input strip ("Frimo.MachineParameters").
    static void registerComponents();

    explicit FormLKR(QWidget* parent = nullptr);
    ~FormLKR() override;

    // Public variables ---------------------------------------------------------------------------
    int16_t i_spracheflag = 1;
    /// Calculation type: I_Dt1 (air inlet temperature) or I_Td (room temperature).
    int16_t i_BerechArt = 0;
    int16_t i_ActViewId = 2;

    // SelectionWindow ----------------------------------------------------------------------------
    QWidget* widget() override { return this; }
    int16_t viewId() const override { return i_ActViewId; }
    bool isLoaded() const override { return m_loaded; }
    void loadWindow() override;
    void unloadWindow() override;
    QTableView* DataGrid1() override { return m_grid; }
    void letMenueBerechnenTrue() override;
    void CallDatenblatt(int16_t reportType) override;
    /// The data sheet or offer of the grid's current row through the line's report object.
    void ShowDatenblatt(int16_t reportType);
    int16_t DgridRowAct() const override { return m_dgridRowAct; }
    void setCallFromReport(bool value) override { m_callFromReport = value; }
    void umnuZubehoer_Click() override;
    void mnu_item_Berechnen_Click() override;
    void mnu_neuewerte_Click() override;
    void setNewUnitText(int16_t unitSystemId) override;
    void setNewUnitValues(int16_t unitSystemId) override;
    void initDlgZuUnitOcx() override;
    void PrintMSg(int16_t textId) override;
    void setStatusText(const QString& text) override;
    void ErgebnisProfiAusblenden() override;
    void ErgebnisStandardAusblenden() override;
    RecordSet* RstControlItems() override;

    // Members for the panels and the core ---------------------------------------------------------
    void AddmenueBez(const QStringList& captions);
    /// Fills the input strip's refrigerant list from the product database.
    void SetKaeltemittel();
    /// The panels' inputs into the user filter, then the product query through the controller.
    void Berechnen();
    /// Number of active series buttons of both series pickers.
    int ntrue();
    void GetActivTyp(QStringList& sa_ActivTyp);
    void GetActivlam(QStringList& sa_ActivLam);
    bool IsButtonVqActiv();
    bool IsButtonNotVqActiv();
    void letMenueBerechnenFalse();
    void LetMenueNeuewerteTrue();
    void LetMenueNeuewerteFalse();
    void letMenueDatenblattTrue();
    void letMenueDatenblattFalse();
    void letMenueTypauswahlTrue();
    void letMenueTypauswahlFalse();
    void letmnu_zubehoerTrue();
    void letmnu_zubehoerFalse();
    /// The type preselection asks for R744.
    void Set_QXCO_JQCO() override;
    /// The DX start values of a caller's parameter file.
    MachineParameters::StartValues dxStartValues() const;

    // Commands ------------------------------------------------------------------------------------
    /// The profi / standard switch.
    void mnu_4_Click();
    void mnu_31_Click();
    void mnu_32_Click();
    /// Writes the grid as ";"-separated text into the file the user chooses.
    void ExportCsv();
    /// The file the CSV export writes; the default asks with a save dialog (empty: cancelled).
    std::function<QString(const QString& startFolder)> chooseCsvFile;
    /// Sorts the grid by the field of a header column: ascending, or descending when it is
    /// sorted ascending by that column already.
    void sortByColumn(int column);

    // Results: accessories, documents, project ----------------------------------------------------
    /// Fills the variants dialog for the grid's current row and shows it (`Visible`) or keeps
    /// it hidden for a document or the project that follows. False when nothing was filled
    /// (no row, an input that is no number, a unit the catalogue cannot give).
    bool Show_Zubehoer(bool Visible);
    /// The data sheet (1) or, for any other value, the offer of the current row, made by the
    /// variants dialog with the unit's choices after the panels' inputs went into the filter.
    void DatenblattUeberVarianten(int16_t reportType);
    /// "Position für Projekt übernehmen": the current row through the hidden dialog into the
    /// project; without a current row the project window alone.
    void mnuItemCopyRecord_Click();
    void CopyRecord();
    /// The product query for the variants dialog: built as in the profi selection, not run.
    bool GetSelect(SearchRequest& parts) override;
    /// The position of the current row handed to the variants dialogs by the last
    /// SetProjectPos; nullptr before.
    std::shared_ptr<Cls_ProjectPos> projectPos() const { return o_ProjectPos; }

    // For the core and tests ------------------------------------------------------------------------
    MachineParameters* machineParameters() const;
    QAction* menuAction(const QString& name) const;
    QMenu* menu(const QString& name) const;
    /// Enables or disables a menu entry (a submenu with its entry).
    void setEntryEnabled(const QString& name, bool enabled);
    QLineEdit* tf_Msg() const { return m_tfMsg; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    /// Runs the toolbar button with this key ("Save", "Print", "Calculator" ...).
    void Toolbar1_ButtonClick(const QString& key);
    DlgZu_Leistung* ctl_Leistung() const;
    DlgZu_Faktoren* ctl_Faktoren() const;
    /// The panel placed at index 0 to 7 of the placement table.
    QWidget* panel(int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        const char* name;
        int top, left, height, width;
        bool visible;
        Qt::Orientations grow;
    };
    static const std::array<Placement, kPanels> kPlacement;
    static const QSize kClientTwips;

    void buildMenus();
    void buildToolbar();
    QAction* addAction(QMenu* menu, const char* name, const QString& caption);
    QMenu* addMenu(QMenu* parent, const char* name);
    void loadControlItems();
    void openOptionPage(int16_t page);
    void checkInput();
    bool checkInputValid();
    /// The window's own hidden option page of that class, created on first need.
    QWidget* holderPage(QPointer<QWidget>& page, const QString& className);
    void SaveDlgZuValues(QPointer<QWidget>& page, const QString& className);
    /// The defrost hint; `busy` is the search's guard, released around the message.
    void CheckAbtauung(std::optional<BusyGuard>& busy);
    void runSearch();
    /// Every panel writes its inputs into `filter`, in the order of the placement table.
    void panelValues(Cls_UserDataFilter& filter);
    void SetProjectPos();
    void gridRowChanged();
    /// The header's sort mark on the column the grid is sorted by.
    void showSortIndicator();
    void gridMouse(const QPoint& pos, Qt::MouseButton button, bool onHeader);
    void printWindow();
    void closeWindow();
    /// The profi panel's check, sound distance and refresh before a search.
    bool profiVerifyEingabe();
    double profiSchallEntf();
    void profiAktualisiereWerte();
    OptionPanel* optionPanelAt(int index) const;
    void showProfiPanel(bool visible);
    ButtonPicker* picker(const char* name);

    QWidget* m_client = nullptr;
    frimo::TwipsLayout* m_layout = nullptr;
    QToolBar* m_toolbar = nullptr;
    QLineEdit* m_tfMsg = nullptr;
    QTableView* m_grid = nullptr;
    QMenu* m_popup = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    /// Menu names with a caption id, in the order of AddmenueBez.
    QStringList m_captionOrder;
    std::array<QPointer<QWidget>, kPanels> m_panels;
    QPointer<QWidget> m_typePage;
    QPointer<QWidget> m_ctlLeistung;
    QPointer<QWidget> m_ctlFaktoren;
    /// The control items loaded at load time (the column model gets them too).
    RecordSet m_rstControlItems;
    QPointer<QItemSelectionModel> m_rowWatch;
    bool m_loaded = false;
    bool m_beenden = false;
    bool m_callFromReport = false;
    int16_t m_dgridRowAct = 0;
    std::shared_ptr<Cls_ProjectPos> o_ProjectPos;
};
