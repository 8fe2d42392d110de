#pragma once
// FrmProject: the project window. One instance, owned by the project controller: the head
// band with offer number, project name and customer, the positions grid over the open
// project's record set, the sums band, the manual-entry row, menus, toolbar and popup menu.
// Closing it only hides it while the unload-cancel flag is set; an unload asks to save
// unsaved changes first.

#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/ProjectWindow.h"
#include "projects/Cls_ProjectViewAdapter.h"

#include <QMainWindow>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class Cls_Controler;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolBar;
class QTreeWidget;
class ProjectItemsModel;

namespace frimo {
class TwipsLayout;
}

class FrmProject : public QMainWindow, public ProjectWindow {
    Q_OBJECT
public:
    explicit FrmProject(QWidget* parent = nullptr);
    ~FrmProject() override;

    /// Makes this the window the project controller creates.
    static void registerWindow();

    // ProjectWindow ---------------------------------------------------------------------------
    void setRolle(int16_t rolle) override;
    int16_t getRolle() const override { return m_rolle; }
    bool isLoaded() const override { return m_everLoaded; }
    bool isMinimized() const override { return QMainWindow::isMinimized(); }
    void showNormal() override;
    void show() override;
    void hide() override { QMainWindow::hide(); }
    void SetNewProject(int32_t id, const QString& projectName, const QString& customer,
                       const QString& angnummer) override;
    void SetNewProjectId(int32_t id, const QString& projectName, const QString& customer,
                         const QString& angnummer) override;
    void ShowProject(std::shared_ptr<Cls_Projectdata> data,
                     std::shared_ptr<Cls_ProjectDataZubehor> dataZubehor) override;
    void Preise_Umstellen(double altFaktor) override;
    bool hasProject() const override;
    bool newProject() override;
    bool insertPosition() override;
    void setUnloadCancel(bool cancel) override { m_unloadCancel = cancel; }
    void unload() override;
    Cls_Projectdata* shownProject() const override { return m_data.get(); }
    Cls_ProjectDataZubehor* shownLines() const override { return m_lines.get(); }
    void storedProjectRead(const Cls_Projectdata& data) override;

    bool getUnloadCancel() const { return m_unloadCancel; }
    /// True while the open project has no unsaved changes.
    bool isUnveraendert() const { return m_bUnveraendert; }
    Cls_Projectdata* project() const { return m_data.get(); }
    Cls_ProjectDataZubehor* accessoryLines() const { return m_lines.get(); }
    /// Stored positions deleted or renumbered since the last save.
    const QVector<int32_t>& GeloeschtePositionen() const { return m_geloescht; }
    /// Height of every grid row in twips.
    int rowHeightTwips() const { return m_rowHeightTwips; }
    /// A menu item or toolbar button by its name ("mnuItemInsertSel", "SaveProject").
    QAction* action(const QString& name) const;

    /// The CSV export asks for its file here (the initial folder given); empty cancels.
    std::function<QString(const QString& folder)> chooseCsvFile;
    /// The width the window may take on its screen, in pixels (the screen's available width).
    std::function<int()> availableWidth;

    // Controls --------------------------------------------------------------------------------
    QToolBar* Toolbar1 = nullptr;
    QLabel* LblHeader = nullptr;
    QLabel* lblAngnummer = nullptr;
    QLabel* LblProjectname = nullptr;
    QLabel* LblCustomer = nullptr;
    QLineEdit* tf_angnummer = nullptr;
    QLineEdit* Tf_Project = nullptr;
    QLineEdit* Tf_Customer = nullptr;
    QTableView* DataGrid1 = nullptr;
    QWidget* FrameProject = nullptr;
    QTreeWidget* lstVar = nullptr;
    QLabel* lblPreisbasis = nullptr;
    QLabel* LblSum = nullptr;
    QLabel* Lbl_DB = nullptr;
    QLabel* Lbl_Proko = nullptr;
    QLabel* Lbl_NPos = nullptr;
    QLabel* Lbl_Brutto = nullptr;
    QLabel* Lbl_Netto = nullptr;
    std::array<QLabel*, 11> Lbl_Pr{};
    /// The boxes of the manual-entry row; box 3 (several lines) is TxtB3, its slot stays empty.
    std::array<QLineEdit*, 11> TxtB{};
    QPlainTextEdit* TxtB3 = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Abbruch = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building and layout
    void buildMenus();
    void buildToolbar();
    void buildClient();
    void buildEntryRow();
    void load();
    void setDesignMenuState();
    void ProjektZuruecksetzen(const QString& name, const QString& customer, const QString& angnummer);
    void GridBinden();
    void GridEinrichten();
    void RollenLayout();
    void MenueBeschriften();
    void MenuesFreigeben();
    void MenuesSperren();
    void LetzteSpalteAnpassen(bool full);
    void fitLastColumn();
    /// Every shown column at least as wide as its caption and its cells need; the room the
    /// grid has beyond that is shared out among them, so that the columns widen with the window.
    void widenColumns();
    /// Puts each sum of the sum row under the column it sums, as wide as that column.
    void alignSums();
    /// The window as wide as its columns need (`columnsWidth` pixels), so that every column and
    /// the sums under them are in sight; never narrower than its design, never wider than its
    /// screen, and not once the user has sized the window himself.
    void fitWidthToColumns(int columnsWidth);
    bool PositionDoppelt(int32_t position);
    void KontextMenueZeigen(const QPoint& globalPos);
    void rebindGrid(int keepStorageRow = -1);
    /// Draws the grid's rows again (their values changed, not their set), the cursor kept.
    void redrawGrid();
    bool queryUnload();

    // Project commands
    void NeuesProjektDialog(bool neu);
    void ProjektOeffnen();
    /// False only when the database refused the save (the user was told).
    bool ProjektSpeichern();
    void ProjektDrucken();
    void ArtikellisteDrucken();
    void ProjektLoeschen();
    void ProjektExportieren();
    void ZurueckZurAuswahl();
    /// Asks 2089 when there are unsaved changes; false when the user cancelled or the save failed.
    bool saveChangesFirst();
    /// Saves as asked before the window closes or shows another project: a project another copy
    /// of the program deleted meanwhile is offered "Save project as" (its refusal said so). True
    /// when it is saved.
    bool saveBeforeLeaving();

    // Positions
    void PositionEinfuegen();
    void PositionLoeschen();
    void PositionenExpandieren();
    void PositionenKontrahieren();
    int32_t NaechstePosition() const;
    void GeloeschtePositionMerken(int32_t position);
    void StatusZuruecksetzen();
    void showVariantsList(const QModelIndex& index);

    // Edits and sums
    void afterColumnUpdate(int storageRow, int column, const QVariant& oldValue);
    /// Takes the row's discount as typed; false, with nothing changed, when it is outside the
    /// price page's limits (0 up to below 100 %). Throws for a text that is no number.
    bool recalculateDiscount(int storageRow);
    void recalculateQuantity(int storageRow);
    void storeMargin(int storageRow);
    void cursorMoved(const QModelIndex& current);
    void SummenBerechnen();
    void SummenAnzeigen(const QString& pieces, const QString& gross, const QString& net, const QString& cost);
    void SummenLeeren();

    // Manual positions
    void openManualEntry();
    void closeManualEntry();
    void boxLeft(int index);
    bool ManuelleEingabePruefen();
    void BruttoStueckPreisPruefen();
    bool StueckzahlPruefen();
    void RabattFormatieren();
    void NettoPreisBerechnen();
    void DBBerechnen();
    void ManuellePositionSpeichern();

    /// Runs a command; a failure is reported (menu) or ends the command silently (toolbar).
    void run(const std::function<void()>& command, bool fromToolbar);
    Cls_Controler& ctl() const;
    QString text(int16_t id) const;
    int32_t message(int16_t textId, int32_t style, int16_t titleId = 0) const;
    QString currency() const;

    frimo::TwipsLayout* m_layout = nullptr;
    QWidget* m_client = nullptr;
    QMenu* m_mnuEdit = nullptr;
    ProjectItemsModel* m_model = nullptr;

    int16_t m_rolle = 1;
    bool m_unloadCancel = false;
    bool m_bUnveraendert = false;
    bool m_everLoaded = false;
    bool m_loadedNow = false;
    bool m_inEdit = false;
    int m_rowHeightTwips = 225;
    /// The width the window last gave itself; a change to another width is the user's.
    int m_fittedWidth = 0;
    bool m_widthByUser = false;

    std::shared_ptr<Cls_Projectdata> m_data;
    std::shared_ptr<Cls_ProjectDataZubehor> m_lines;
    QVector<int32_t> m_geloescht;
    Cls_ProjectViewAdapter m_view;
    Cls_ProjectDefinitions m_definitions;
    QString m_sRabatt;
    int m_letzteZeile = -1;

    // The manual-entry row's values, kept between uses.
    int32_t m_wertPos = 0;
    QString m_wertKuehlst;
    QString m_wertGeraeteT;
    QString m_wertVarZub;
    double m_wertBrStPr = 0;
    int16_t m_wertStZ = 1;
    double m_wertBrPr = 0;
    double m_wertRab = 0;
    double m_wertNePr = 0;
    double m_wertDb = 0;
    double m_wertProko = 0;
};
