#include "selection/plk/FormPlk.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Frm_QX_ind.h"
#include "core/MessageBox.h"
#include "core/OptionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachineZusatz.h"
#include "selection/SelectionBlocks.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkQuery.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTableView>

#include <optional>

namespace {

using D = Cls_Definitions;

/// Header columns that sort: X, Leistung, DpR, Flaeche, Luftstrom, Wurf, Drehzahl, Lwa, LPA, Preis.
constexpr int kSortColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

const SelectionFrame::Layout kLayout = {
    "FormPlk",
    Cls_Definitions::I_LKP,
    "PLK",
    QRect(-60, -60, 12150, 8685),
    QSize(12030, 7995),
    QRect(0, 0, 11400, 420),
    QRect(2535, 60, 9555, 350),
    QRect(3045, 1725, 8940, 6225),
    {},
    "mnuItemUnit",
    kSortColumns,
};

} // namespace

// Index, name, top, left, height, width (twips), visible; what grows with the window; language
// and tooltips at load.
const std::array<SelectionFrame::Placement, FormPlk::kPanels> FormPlk::kPlacement = {{
    {"MachineParamplk", 420, 0, 930, 8325, true, {}, true, false},
    {"MachVerdPerlaneN", 1350, 0, 1850, 3000, true, {}, true, true},
    {"MachVerdLam", 3200, 0, 1095, 3000, true, {}, true, true},
    {"MachineEquip", 4295, 0, 1860, 3000, true, {}, true, false},
    {"MachBilder", 420, 8250, 915, 3650, false, {}, true, false},
    {"MachAuswahl", 1350, 3050, 380, 8955, true, Qt::Horizontal, true, false},
    {"MachVerdprofi", 1730, 3050, 10005, 11985, false, {}, true, false},
    {"MachVerdZyr", 3525, 0, 1410, 3000, false, {}, false, true},
    {"MachineZusatz", 6150, 0, 1830, 3000, false, {}, true, false},
}};

void FormPlk::registerComponents() {
    registerLineWindow<FormPlk, MachineParamPlk>(D::I_LKP, "Frimo.MachineParamplk",
                                                 {{"tf_lufteintritt", Cls_Units::kUnitTemperature},
                                                  {"tf_verdampf", Cls_Units::kUnitTemperature},
                                                  {"tf_QoKaelteleistung", Cls_Units::kUnitCapacity}});
}

FormPlk::FormPlk(QWidget* parent) : SelectionFrame(withPanels(kLayout, kPlacement), parent) {
    setCaptionTable(lineCaptions(kLayout.unitsEntry, false));
    buildLineMenus();
}

FormPlk::~FormPlk() = default;

void FormPlk::buildLineMenus() {
    // No capacity/flow switch, no brine data and no re-rating of the duty on this line.
    addRowMenus({{}, [this] { mnuItemZusatzDaten_Click(); }, {}, {}, {}});

    // The documents of the menus ask about the pressure drop first.
    for (const char* name :
         {"umnuGeraeted_bl", "umnuGeraetedatenblatt", "umnuAngbd_bl", "umnuAngb_datenbl"}) {
        QAction* entry = menuAction(QLatin1String(name));
        if (entry == nullptr) continue;
        const int16_t kind = QByteArray(name).contains("Angb") ? 2 : 1;
        disconnect(entry, &QAction::triggered, nullptr, nullptr);
        connect(entry, &QAction::triggered, this, [this, kind] { DatenblattAnfordern(kind); });
    }
}

// Loading ---------------------------------------------------------------------------------------

void FormPlk::loadWindow() {
    if (m_loaded) return;
    i_BerechArt = D::I_CalcQo;
    loadFrame(2115);
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"})
        if (ButtonPicker* p = picker(name)) p->SettingsPlk();
    if (MachineParamPlk* strip = machineParamPlk()) {
        strip->relfeuchtetempdifffalse();
        SetKaeltemittel();
        strip->LetInitialValues();
    }
    finishLoad();
}

MachineParamPlk* FormPlk::machineParamPlk() const {
    return qobject_cast<MachineParamPlk*>(panel(0));
}

void FormPlk::SetKaeltemittel() {
    MachineParamPlk* strip = machineParamPlk();
    Cls_Controler* c = AppControler;
    if (strip == nullptr || c == nullptr) return;
    QVector<int16_t> ids, konzMin, konzMax;
    QStringList names;
    if (c->GetPlkKaeltemittel(ids, names, konzMin, konzMax))
        strip->SetKaeltemittel(ids, names, konzMin, konzMax);
}

void FormPlk::setNewUnitText(int16_t unitSystemId) {
    (void)unitSystemId;
    setStatusText(QString());
    if (MachineParamPlk* strip = machineParamPlk()) strip->SpracheUmsetzen(0);
    for (int index : {6, 4, 2, 8})
        if (OptionPanel* option = optionPanelAt(index)) option->SpracheUmsetzen(0);
}

void FormPlk::SetTfQoVsValue(double value) {
    if (MachineParamPlk* strip = machineParamPlk()) strip->SetTfQoVsValue(value);
}

int16_t FormPlk::GetKaeltemittelID() const {
    MachineParamPlk* strip = machineParamPlk();
    return strip != nullptr ? strip->chosenRefrigerant().value_or(MachineParamPlk::I_KaeltemittelVorgabe) : 0;
}

// Search ------------------------------------------------------------------------------------------------

void FormPlk::mnu_item_Berechnen_Click() {
    Cls_Controler* c = AppControler;
    MachineParamPlk* strip = machineParamPlk();
    if (c == nullptr || strip == nullptr) return;
    // The guard lifts the hourglass and the drawing lock on every way out.
    std::optional<BusyGuard> busy(std::in_place);
    if (!strip->CheckUserValueNumeric()) return;
    if (i_AuswahlId == D::I_PAuswahl) {
        if (!profiVerifyEingabe()) return;
        c->UserData().setSchallEntfProfi(profiSchallEntf());
    }
    bool ok = false;
    strip->CheckParameterValues(ok);
    if (!ok) {
        refusedSearch();
        return;
    }
    strip->setControlValues();
    passLimitPages(true);
    profiAktualisiereWerte();
    c->UserData().ModeCalc = D::I_CalcStandard;
    CheckAbtauung(busy);
    if (!guardedSearch(busy, [this] { Berechnen(); })) return;
    busy.reset();
    setFocus();
    if (qxiNoticeDue()) c->FormQXI->setVisible(true);
}

void FormPlk::Berechnen() {
    setEntryEnabled(QStringLiteral("mnuItemExport"), true);
    Cls_Controler* c = AppControler;
    if (i_AuswahlId == D::I_PAuswahl && ntrue() > 1) {
        // A profi search serves one series: say so rather than leave the user waiting.
        BusyGuard::releaseAll();
        c->ShowMsgbox(c->LoadString(I_MsgProfiEinTyp));
        return;
    }
    // Every panel writes its part into the one filter of the controller.
    panelValues(c->UserData());
    runQuery(false, nullptr);
}

bool FormPlk::runQuery(bool marker, SearchRequest* parts) {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return false;
    LineQueryInput input;
    input.filter = &c->UserData();
    input.mode = marker ? LineQueryInput::Mode::Marker : LineQueryInput::Mode::Search;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_ModeCalcStandard = i_BerechArt;
    const LineQueryResult result = PlkQuery::GetSelect(input);
    if (!result.ok()) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        if (!marker) letMenueBerechnenTrue();
        return false;
    }
    PlkQuery::applyFilterEffects(result, c->UserData());
    if (marker) {
        *parts = result.request;
        return true;
    }
    c->search(result.request);
    m_marqueeRow = false;
    watchGridRows();
    return true;
}

bool FormPlk::GetSelect(SearchRequest& parts) {
    return runQuery(true, &parts);
}

// Grid events ------------------------------------------------------------------------------------------

void FormPlk::beforePopup() {
    lockPresetCircuitCount();
}

void FormPlk::afterRowChanged(const RecordSet& /*rows*/, int /*row*/) {
    // From the second row change on the whole row is highlighted.
    if (m_marqueeRow) m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_marqueeRow = true;
}

// Additional data ------------------------------------------------------------------------------------------

void FormPlk::mnuItemZusatzDaten_Click() {
    // The ninth value (the brine line's Equat) has no pump counterpart: it stays empty.
    showAdditionalData({"tL2", "Phi2", "HL1", "HL2", "XL1", "XL2", "FG", "wC", nullptr, "LRX", "wL", "AlphaI",
                        "AlphaS", "DTM", "K", "DpL", "AAI", "Re", "VC"});
}
