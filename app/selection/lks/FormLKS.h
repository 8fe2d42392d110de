#pragma once
// The selection window of the brine air coolers: the brine input strip, the series and fin
// pickers, the equipment panel, the mode title, the profi criteria, the dimension picture and
// the additional-data panel on the shared frame; the search with its capacity or flow mode;
// the hand-over of a result row to the variants dialog and the project; the circuit-count
// change and the re-rating of one row through a small copy of the window; the additional
// rating and brine data pages.

#include "selection/common/CircuitLists.h"
#include "selection/common/SelectionFrame.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <QVector>

class Cls_ProjectPos;
class MachineParamLKS;

class FormLKS : public SelectionFrame {
    Q_OBJECT
public:
    static constexpr int kPanels = 9;
    /// Text ids of the window's own messages.
    /// The re-rated copy of a row was removed by the rating: the row keeps its values.
    static constexpr int16_t I_MsgXNichtBewertet = 3813;
    /// The coil offers no circuit count to choose from.
    static constexpr int16_t I_MsgKeinX = 3814;
    /// The circuit change could not be rated.
    static constexpr int16_t I_MsgXFehler = 3815;
    /// Twips of the re-rating copy's height.
    static constexpr int kNachrechnenHoehe = 1980;

    /// Registers the window for device type 0, its input strip ("Frimo.MachineParamlks") and
    /// the OK/cancel pair of the re-rating copy.
    static void registerComponents();

    explicit FormLKS(QWidget* parent = nullptr);
    ~FormLKS() override;

    // Public variables ---------------------------------------------------------------------------
    /// I_CalcStandard (search), I_CalcNach (re-rating), I_CalcXAendern (circuit change).
    int16_t i_ModeCalc = 0;
    /// I_CalcQo (capacity given) or I_CalcVs (brine flow given).
    int16_t i_ModeCalcStandard = 0;
    /// I_CalcNachQrTs2, I_CalcNachVrTs2, I_CalcNachQr, I_CalcNachVr.
    int16_t i_ModeCalcNach = 0;

    // SelectionWindow ----------------------------------------------------------------------------
    void loadWindow() override;
    void CallDatenblatt(int16_t reportType, const UnitChoice& choice) override;
    void umnuZubehoer_Click() override;
    void mnu_item_Berechnen_Click() override;
    void setNewUnitText(int16_t unitSystemId) override;
    void Xcalc(int16_t circuitCount) override;
    int16_t calcMode() const override { return i_ModeCalcStandard; }
    int16_t modeCalc() const override { return i_ModeCalc; }
    int16_t modeCalcNach() const override { return i_ModeCalcNach; }
    void setCalcModes(int16_t modeCalc, int16_t modeCalcNach, int16_t modeCalcStandard) override;
    void XAendern(bool rerate) override;
    void okClick() override;
    void quitClick() override;
    /// The brine query as the variants dialog re-selects one unit: its parts, not run.
    bool GetSelect(SearchRequest& parts) override;
    void SetTfQoVsValue(double value) override;

    // Members for the panels and the core ---------------------------------------------------------
    /// Fills the strip's brine list from the product database.
    void SetKaeltemittel();
    /// The panels' inputs into the user filter, then the search through the controller.
    void Berechnen();
    /// The capacity/flow switch, for the strip's stored switch value.
    Q_INVOKABLE void callMnu_ItemQoVsCalcMode_Click() { mnu_ItemQoVsCalcMode_Click(); }
    void mnu_ItemQoVsCalcMode_Click();
    /// Enables the two re-rating modes of the capacity/flow mode.
    void SetMenueNachrechnen();
    QString GetQoVsMenueText() const;

    // Commands on a result row ------------------------------------------------------------------
    /// A re-rating mode of the right-click menu (I_CalcNachQrTs2 ... I_CalcNachVr): the copy.
    void mnuItemCalcNach(int16_t mode);
    /// Shows a re-rating copy of the window (hook: tests drive it instead of the modal loop).
    std::function<void(FormLKS& copy)> runNachrechnen;
    /// The circuit-count lists of the rating library (frimo::circuits).
    struct CircuitLists {
        frimo::circuits::FixedList XFixedQXIG, XFixedJXDG, XFixedQZDG;
        frimo::circuits::PossibleList XPossible;
    };
    static constexpr int kCircuitSlots = frimo::circuits::kSlots;
    /// The library's lists (Velgo_VE).
    static CircuitLists libraryCircuitLists();
    /// The lists the window asks; tests replace them.
    CircuitLists circuitLists;
    /// The possible circuit counts of a coil: the list by the first three characters of the
    /// circuit variant's article number, its non-zero entries rounded (halves to even).
    static QVector<int16_t> moeglicheX(const QString& skVar, int16_t rl, int16_t rr, int16_t pakete,
                                       const CircuitLists& lists);
    /// The re-rating's result reduced to the row that matches: the first record of another
    /// fan speed, or of another circuit count where the count is preset, goes; of more than
    /// one record left the first goes too. Deleting through `rows` (a clone) deletes from the
    /// set it shares its rows with.
    static void pruneNachrechnen(RecordSet& rows, int16_t drehzahl, int16_t x);
    /// Circuit change (rerate false) or re-rating (true) of the current row.
    void Xcalc(int16_t circuitCount, bool rerate);
    void mnuItemZusatzDaten_Click();
    void mnuItemZusatzDatenSole_Click();
    /// The brine velocity and pressure-drop check before the accessories or a document: true
    /// when both are within their limits or the user goes on.
    bool CheckSoleGrenzen();
    /// The text of the check's question; empty when no limit is exceeded.
    static QString grenzenFrage(Cls_Controler& controler, float wC, float dps, float dpsMax);
    /// Fills the variants dialog for the current row and shows it (`Visible`) or keeps it
    /// hidden for a document or the project. False when nothing was filled.
    bool Show_Zubehoer(bool Visible);
    void DatenblattUeberVarianten(int16_t kind) override;
    void mnuItemCopyRecord_Click() override;
    std::shared_ptr<Cls_ProjectPos> projectPos() const { return o_ProjectPos; }

    // For the core and tests ------------------------------------------------------------------------
    MachineParamLKS* machineParamLKS() const;

protected:
    int16_t gridCalcMode() const override { return i_ModeCalcStandard; }
    void beforePopup() override;
    void afterRowChanged(const RecordSet& rows, int row) override;

private:
    static const std::array<Placement, kPanels> kPlacement;

    void buildLineMenus();
    void ShowNachrechnen();
    void SetProjectPos() override;
    /// Runs the brine query in a mode through the controller.
    void runQuery(int LksMode, const QString& designation);
    void circuitChange(int16_t circuitCount);
    void rerate();

    bool m_marqueeRow = false;
    std::shared_ptr<Cls_ProjectPos> o_ProjectPos;
};
