#pragma once
// The selection window of the air-cooled condensers: the circuit input panel, the condenser
// series picker, the sound preset, the equipment panel, the mode title, the profi criteria and
// the dimension picture on the shared frame; the search over one to eight circuits with its
// checks, the per-circuit results of the chosen row, and the hand-back of the query to the
// condenser accessories dialog.

#include "selection/common/SelectionFrame.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Cls_ProjectPos;
class Frm_QX_ind;
class LineReport;
class MachineParamAlv;
class RecordSet;

class FormAlv : public SelectionFrame {
    Q_OBJECT
public:
    static constexpr int kPanels = 7;
    /// A single-unit search that found no row for the unit.
    static constexpr int16_t I_MsgKeinGeraet = 3851;

    static void registerComponents();

    explicit FormAlv(QWidget* parent = nullptr);
    ~FormAlv() override;

    /// The calculation kind handed to the rating (capacity check).
    int16_t i_BerechArt = 0;
    /// Text of the notice shown after a search with a YQ series: their feet are an accessory.
    static constexpr int16_t I_MsgFuesseYQ = 3324;
    /// "Do not show this dialogue again".
    static constexpr int16_t I_TextNichtMehrZeigen = 2041;

    // SelectionWindow ----------------------------------------------------------------------------
    void loadWindow() override;
    void CallDatenblatt(int16_t reportType, const UnitChoice& choice) override;
    void umnuZubehoer_Click() override;
    void mnu_item_Berechnen_Click() override;
    void setNewUnitText(int16_t unitSystemId) override;
    int16_t calcMode() const override { return i_BerechArt; }
    bool GetSelect(SearchRequest& parts) override;
    int16_t GetKaeltemittelID() const override;
    void ChangeKaeltemittel(int16_t refrigerantId) override;
    /// Keeps the YQ notice's "do not show again" in the controller (the notice's OK).
    void ChangeALV_Meldung_YQ() override;
    /// "Neue Werte" also empties the per-circuit results: they belong to the result it hides.
    void mnu_neuewerte_Click() override;

    /// Gathers the panels' criteria and runs the search.
    void Berechnen();
    /// Re-runs the search for the unit `designation` without capacity and sound limits and
    /// returns its set; nullptr (the user told) when the search fails or finds no row. The
    /// limits are back on every path.
    std::shared_ptr<Cls_ResultSet> searchOneUnit(const QString& designation);
    /// Fills the accessories dialog for the grid's current row; false when nothing was filled.
    bool Show_Zubehoer(bool visible);
    void DatenblattUeberVarianten(int16_t kind) override;
    void mnuItemCopyRecord_Click() override;

    MachineParamAlv* machineParamAlv() const;
    /// The window's own notice about the feet of the YQ series; nullptr before the load.
    Frm_QX_ind* yqNotice() const;

protected:
    int16_t gridCalcMode() const override { return i_BerechArt; }
    void afterRowChanged(const RecordSet& rows, int row) override;

private:
    static const std::array<Placement, kPanels> kPlacement;
    /// The report object of a document request: the several-circuit offer for two or more
    /// circuits, else the one-circuit documents; empty when that report is not there.
    const std::function<std::unique_ptr<LineReport>()>& reportFactory() const;
    /// The unit data sheet from the menu, the grid's pop-up and the accessories dialog.
    void dataSheetEntries(bool enabled);
    void SetProjectPos() override;
    /// The rows the document of the grid's current row reads (the grid's own, or those of a
    /// search for the unit alone, which `data` then refers to); nullptr when that search has
    /// no row of the current row's mode.
    RecordSet* reportSelection(RecordSet& own, RecordSet& picked);
    std::shared_ptr<Cls_ProjectPos> obj_ProjectPos;
    void shiftBelowPanel(int shift);
    /// After a search that shows units while a YQ series is chosen: the notice, not blocking the
    /// window, unless the user asked not to see it again.
    void showYqNoticeIfDue();
    QPointer<Frm_QX_ind> m_yqNotice;
    /// What the circuit rows added to the panel's height, twips.
    int m_panelShift = 0;
};
