#pragma once
// The selection window of the pump-circulation air coolers: the pump input strip, the series
// and fin pickers, the equipment panel, the mode title, the profi criteria, the dimension
// picture and the additional-data panel on the shared frame; the search; the hand-over of a
// result row to the variants dialog, the documents and the project; the circuit-count change
// of one row; the additional-data page.

#include "selection/common/CircuitLists.h"
#include "selection/common/SelectionFrame.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <QVector>

class Cls_ProjectPos;
class MachineParamPlk;

class FormPlk : public SelectionFrame {
    Q_OBJECT
public:
    static constexpr int kPanels = 9;
    /// Text ids of the window's own messages.
    /// The refrigerant wording of the velocity and pressure-drop question.
    static constexpr int16_t I_MsgWrZuHoch = 3782;
    static constexpr int16_t I_MsgDprZuHoch = 3783;
    static constexpr int16_t I_MsgWrDprZuHoch = 3784;
    /// A circuit count below 1 is refused before the rating.
    static constexpr int16_t I_MsgXUngueltig = 3785;
    /// The re-rating removed the unit or failed: the row keeps its values (the brine line's text).
    static constexpr int16_t I_MsgXNichtBewertet = 3813;
    /// The coil offers no circuit count to choose from (the brine line's text).
    static constexpr int16_t I_MsgKeinX = 3814;
    /// The coil library could not list the counts (the brine line's text).
    static constexpr int16_t I_MsgXFehler = 3815;
    /// Refrigerant velocity (m/s) above which a document or the accessories ask first.
    static constexpr float kWcMax = 1.8f;
    /// Refrigerant pressure drop (bar) above which a document shows the notice first.
    static constexpr double kDpRHinweis = 0.5;

    /// Registers the window for device type 1 and its input strip ("Frimo.MachineParamplk").
    static void registerComponents();

    explicit FormPlk(QWidget* parent = nullptr);
    ~FormPlk() override;

    /// The calculation kind: capacity given, for the whole life of the window.
    int16_t i_BerechArt = 0;

    // SelectionWindow ----------------------------------------------------------------------------
    void loadWindow() override;
    void CallDatenblatt(int16_t reportType, const UnitChoice& choice) override;
    void umnuZubehoer_Click() override;
    void mnu_item_Berechnen_Click() override;
    void setNewUnitText(int16_t unitSystemId) override;
    void Xcalc(int16_t circuitCount) override;
    int16_t calcMode() const override { return i_BerechArt; }
    void XAendern(bool rerate) override;
    /// The pump query as the variants dialog re-selects one unit: its parts, not run.
    bool GetSelect(SearchRequest& parts) override;
    void SetTfQoVsValue(double value) override;
    int16_t GetKaeltemittelID() const override;

    // Members for the panels and the core ---------------------------------------------------------
    /// Fills the strip's refrigerant list from the product database.
    void SetKaeltemittel();
    /// The panels' inputs into the user filter, then the search through the controller.
    void Berechnen();

    // Commands on a result row ------------------------------------------------------------------
    /// The circuit-count lists of the coil library (frimo::circuits).
    struct CircuitLists {
        frimo::circuits::FixedList XFixedQXIN, XFixedJXDN;
        frimo::circuits::PossibleList XPossible;
    };
    static constexpr int kCircuitSlots = frimo::circuits::kSlots;
    static CircuitLists libraryCircuitLists();
    /// The lists the window asks; tests replace them.
    CircuitLists circuitLists;
    /// The possible circuit counts of a coil: the list by the first three characters of the
    /// pump variant's article number, its non-zero entries rounded (halves to even).
    static QVector<int16_t> moeglicheX(const QString& skVar, int16_t rl, int16_t rr, int16_t pakete,
                                       const CircuitLists& lists);
    void mnuItemZusatzDaten_Click();
    /// The refrigerant velocity and pressure-drop check before the accessories or a document:
    /// true when both are within their limits or the user goes on.
    bool PruefeGeschwDruckverlust();
    /// The pressure-drop notice before a document; true: go on. Default: the notice window.
    std::function<bool()> druckverlustHinweis;
    /// The text of the check's question; empty when no limit is exceeded.
    static QString grenzenFrage(Cls_Controler& controler, float wC, float dpR, float dpRMax);
    /// The data sheet (1) or offer (2) from the menus: the pressure-drop notice first.
    void DatenblattAnfordern(int16_t kind);
    /// Fills the variants dialog for the current row and shows it (`Visible`) or keeps it
    /// hidden for a document or the project. False when nothing was filled.
    bool Show_Zubehoer(bool Visible);
    void DatenblattUeberVarianten(int16_t kind) override;
    void mnuItemCopyRecord_Click() override;
    std::shared_ptr<Cls_ProjectPos> projectPos() const { return o_ProjectPos; }

    MachineParamPlk* machineParamPlk() const;

protected:
    int16_t gridCalcMode() const override { return i_BerechArt; }
    void beforePopup() override;
    void afterRowChanged(const RecordSet& rows, int row) override;

private:
    static const std::array<Placement, kPanels> kPlacement;

    void buildLineMenus();
    void SetProjectPos() override;
    bool runQuery(bool marker, SearchRequest* parts);

    bool m_marqueeRow = false;
    /// The row the circuit-count page was offered for, in the result it belongs to.
    int m_xRecord = -1;
    std::weak_ptr<Cls_ResultSet> m_xData;
    std::shared_ptr<Cls_ProjectPos> o_ProjectPos;
};
