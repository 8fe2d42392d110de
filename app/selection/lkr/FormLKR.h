#pragma once
// The selection window of the direct-expansion (DX) air coolers: the input strip, the series
// and fin pickers, the equipment panel, the mode title, the profi criteria, the dimension
// picture and the cooler-type page, all created by class identifier and placed from a twips
// table; its menus, toolbar and result grid; the search command and the members its panels
// and the core call on it.

#include "selection/common/SelectionFrame.h"
#include "selection/lkr/MachineParameters.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class Cls_ProjectPos;

class FormLKR : public SelectionFrame {
    Q_OBJECT
public:
    /// Number of run-time panels of the placement table.
    static constexpr int kPanels = 8;

    /// Registers the window for device type 2 and its input strip ("Frimo.MachineParameters").
    static void registerComponents();

    explicit FormLKR(QWidget* parent = nullptr);
    ~FormLKR() override;

    // Public variables ---------------------------------------------------------------------------
    /// Calculation type: I_Dt1 (air inlet temperature) or I_Td (room temperature).
    int16_t i_BerechArt = 0;

    // SelectionWindow ----------------------------------------------------------------------------
    void loadWindow() override;
    void CallDatenblatt(int16_t reportType, const UnitChoice& choice) override;
    void umnuZubehoer_Click() override;
    void mnu_item_Berechnen_Click() override;
    void setNewUnitText(int16_t unitSystemId) override;

    // Members for the panels and the core ---------------------------------------------------------
    /// Fills the input strip's refrigerant list from the product database.
    void SetKaeltemittel();
    /// The panels' inputs into the user filter, then the product query through the controller.
    void Berechnen();
    bool IsButtonVqActiv();
    bool IsButtonNotVqActiv();
    /// The type preselection asks for R744.
    void Set_QXCO_JQCO() override;
    /// The DX start values of a caller's parameter file.
    MachineParameters::StartValues dxStartValues() const;

    // Results: accessories, documents, project ----------------------------------------------------
    /// Fills the variants dialog for the grid's current row and shows it (`Visible`) or keeps
    /// it hidden for a document or the project that follows. False when nothing was filled
    /// (no row, an input that is no number, a unit the catalogue cannot give).
    bool Show_Zubehoer(bool Visible);
    /// The data sheet (1) or, for any other value, the offer of the current row, made by the
    /// variants dialog with the unit's choices after the panels' inputs went into the filter.
    void DatenblattUeberVarianten(int16_t reportType) override;
    /// "Position für Projekt übernehmen": the current row through the hidden dialog into the
    /// project; without a current row the project window alone.
    void mnuItemCopyRecord_Click() override;
    void CopyRecord();
    /// The product query for the variants dialog: built as in the profi selection, not run.
    bool GetSelect(SearchRequest& parts) override;
    /// The position of the current row handed to the variants dialogs by the last
    /// SetProjectPos; nullptr before.
    std::shared_ptr<Cls_ProjectPos> projectPos() const { return o_ProjectPos; }

    // For the core and tests ------------------------------------------------------------------------
    MachineParameters* machineParameters() const;

protected:
    int16_t gridCalcMode() const override { return i_BerechArt; }

private:
    static const std::array<Placement, kPanels> kPlacement;

    void runSearch();
    void SetProjectPos() override;

    std::shared_ptr<Cls_ProjectPos> o_ProjectPos;
};
