#pragma once
// The selection window of the dry coolers: the dry-cooler input strip, the series picker, the
// sound preset, the equipment panel, the mode title, the profi criteria, the dimension picture
// and the additional-data panel on the shared frame; the search with its capacity or flow mode;
// the hand-over of a result row to the accessories dialog, the documents and the project; the
// circuit-count change and the re-rating of one row through a small copy of the window.

#include "selection/common/CircuitLists.h"
#include "selection/common/SelectionFrame.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <QVector>

class Cls_ProjectPos;
class MachineParamSrk;
class MachineZusatz;

class FormSrk : public SelectionFrame {
    Q_OBJECT
public:
    static constexpr int kPanels = 8;
    /// The re-rated copy of a row was removed by the rating: the row keeps its values.
    static constexpr int16_t I_MsgXNichtBewertet = 3813;
    /// The coil offers no circuit count to choose from.
    static constexpr int16_t I_MsgKeinX = 3814;
    /// The circuit change could not be rated.
    static constexpr int16_t I_MsgXFehler = 3815;
    /// A typed circuit count below 1.
    static constexpr int16_t I_MsgXKleiner1 = 3840;
    /// The brine outlet lies above the fan's highest temperature.
    static constexpr int16_t I_MsgVentilatorTemperatur = 1987;
    /// The caption of the additional data's brine flow: the unit's flow.
    static constexpr int16_t I_TextVsGeraet = 3860;
    /// Its tooltip, and the flow typed (%1) added in flow mode.
    static constexpr int16_t I_TextVsGeraetHinweis = 3861;
    static constexpr int16_t I_TextVsEingegeben = 3862;

    /// Registers the window for device type 3, its input strip ("Frimo.MachineParamSrk") and
    /// the OK/cancel pair of the re-rating copy.
    static void registerComponents();

    explicit FormSrk(QWidget* parent = nullptr);
    ~FormSrk() override;

    // Public variables ---------------------------------------------------------------------------
    /// I_CalcStandard (search), I_CalcNach (re-rating), I_CalcXAendern (circuit change).
    int16_t i_ModeCalc = 0;
    /// I_CalcStandardQ (capacity given) or I_CalcStandardV (brine flow given).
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
    QVariant additionalValue(const char* field, const QVariant& gridValue) const override;
    void okClick() override;
    void quitClick() override;
    /// The dry-cooler query as the accessories dialog re-selects one unit: its parts, not run.
    bool GetSelect(SearchRequest& parts) override;
    void SetTfQoVsValue(double value) override;
    QString getTF_Kaelteleistung() const override;

    // Members for the panels and the core ---------------------------------------------------------
    void SetKaeltemittel();
    /// The panels' inputs into the user filter, then the search through the controller.
    void Berechnen();
    Q_INVOKABLE void callMnu_ItemQoVsCalcMode_Click() { mnu_ItemQoVsCalcMode_Click(); }
    void mnu_ItemQoVsCalcMode_Click();
    /// Enables the two re-rating modes of the capacity/flow mode.
    void SetCalcNachMenus();
    QString GetQoVsCaption() const;
    bool IsButtonVqActiv() const { return false; }

    // Commands on a result row ------------------------------------------------------------------
    void mnuItemCalcNach(int16_t mode);
    /// Shows a re-rating copy of the window (hook: tests drive it instead of the modal loop).
    std::function<void(FormSrk& copy)> runNachrechnen;
    /// The circuit-count lists of the rating library (frimo::circuits).
    struct CircuitLists {
        frimo::circuits::FixedList XFixedGQ;
        frimo::circuits::PossibleList XPossible;
    };
    static constexpr int kCircuitSlots = frimo::circuits::kSlots;
    static CircuitLists libraryCircuitLists();
    /// The lists the window asks; tests may replace them.
    CircuitLists circuitLists;
    /// The circuit counts a dry-cooler coil offers: the GJ and CGQV designations (any letter
    /// case) take the divisor rule, the others the fixed table.
    static QVector<int16_t> moeglicheX(const QString& typ, int16_t rl, int16_t rr, int16_t pakete,
                                       const CircuitLists& lists);
    /// Circuit change (rerate false) or re-rating (true) of the current row.
    void Xcalc(int16_t circuitCount, bool rerate);
    void mnuItemZusatzDaten_Click();
    void mnuItemZusatzDatenSole_Click();
    /// The brine velocity and pressure-drop check before the accessories or a document.
    bool PruefeSoleGrenzen();
    /// Fills the accessories dialog for the current row and shows it (`Visible`) or keeps it
    /// hidden for a document or the project. False when nothing was filled.
    bool Show_Zubehoer(bool Visible);
    void DatenblattUeberVarianten(int16_t kind) override;
    void mnuItemCopyRecord_Click() override;
    std::shared_ptr<Cls_ProjectPos> projectPos() const { return obj_ProjectPos; }

    MachineParamSrk* machineParamSrk() const;

protected:
    int16_t gridCalcMode() const override { return i_ModeCalcStandard; }
    void afterRowChanged(const RecordSet& rows, int row) override;

private:
    static const std::array<Placement, kPanels> kPlacement;

    void buildLineMenus();
    void OpenCalcNach();
    void SetProjectPos() override;
    void runQuery(int mode, const QString& designation);
    void circuitChange(int16_t circuitCount);
    void rerate();
    void showZusatz(const RecordSet& rows, int row);
    /// Names the additional data's brine flow as the rated unit's.
    void labelRatedFlow(MachineZusatz& zusatz) const;
    /// After a type preselection's search: the hint when the brine leaves hotter than the fan takes.
    void ErgebnisHinweise();

    std::shared_ptr<Cls_ProjectPos> obj_ProjectPos;
};
