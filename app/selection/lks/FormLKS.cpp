#include "selection/lks/FormLKS.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/ControlRegistry.h"
#include "core/Frm_QX_ind.h"
#include "core/MessageBox.h"
#include "core/OptionWindow.h"
#include "core/Uctr_OkQuit.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachineZusatz.h"
#include "selection/SelectionBlocks.h"
#include "selection/lks/Cls_DAO_StandardLks.h"
#include "selection/lks/LksQuery.h"
#include "selection/lks/MachineParamLKS.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QTableView>

#include <exception>
#include <optional>

namespace {

using D = Cls_Definitions;

/// Unit of the brine flow field: a liquid flow (m³/h, gpm).
constexpr int16_t kUnitLiquidFlow = 13;

/// Header columns that sort: X, Leistung, Dps, Flaeche, Luftstrom, Wurf, Drehzahl, Lwa, LPA, Preis.
constexpr int kSortColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

const SelectionFrame::Layout kLayout = {
    "FormLKS",
    Cls_Definitions::I_LKS,
    "SLK",
    QRect(960, 2745, 11400, 8310),
    QSize(12030, 7995),
    QRect(0, 0, 11400, 420),
    QRect(2535, 60, 9555, 350),
    QRect(3040, 1740, 8940, 6225),
    {},
    "mnuItemUnits",
    kSortColumns,
};

} // namespace

// Index, name, top, left, height, width (twips), visible; what grows with the window; language
// and tooltips at load.
const std::array<SelectionFrame::Placement, FormLKS::kPanels> FormLKS::kPlacement = {{
    {"MachineParamlks", 420, 0, 930, 8465, true, {}, true, false},
    {"MachVerdPerlaneN", 1350, 0, 2175, 3000, true, {}, true, true},
    {"MachVerdLam", 4935, 0, 1095, 3000, true, {}, true, true},
    {"MachineEquip", 6030, 0, 1920, 3000, true, {}, true, false},
    {"MachBilder", 420, 8430, 915, 3600, false, {}, true, false},
    {"MachAuswahl", 1350, 3050, 380, 8955, true, Qt::Horizontal, true, false},
    {"MachVerdprofi", 1730, 3050, 10005, 11985, false, {}, true, false},
    {"MachVerdZyr", 3525, 0, 1410, 3000, true, {}, false, true},
    {"MachineZusatz", 6030, 0, 1920, 3000, false, {}, false, false},
}};

void FormLKS::registerComponents() {
    Uctr_OkQuit::registerClass();
    registerLineWindow<FormLKS, MachineParamLKS>(
        D::I_LKS, "Frimo.MachineParamlks",
        {{"tf_lufteintritt", Cls_Units::kUnitTemperature},
         {"tf_Soleeintritt", Cls_Units::kUnitTemperature},
         {"tf_Soleaustritt", Cls_Units::kUnitTemperature},
         {"tf_QoKaelteleistung", Cls_Units::kUnitCapacity},
         {"tf_VsVorgabe", kUnitLiquidFlow, {}, QStringLiteral("0.00")}});
}

FormLKS::FormLKS(QWidget* parent) : SelectionFrame(withPanels(kLayout, kPlacement), parent) {
    setCaptionTable(lineCaptions(kLayout.unitsEntry, true));
    buildLineMenus();
    runNachrechnen = [](FormLKS& copy) { showModal(copy); };
}

FormLKS::~FormLKS() = default;

void FormLKS::buildLineMenus() {
    addRowMenus({[this] { mnu_ItemQoVsCalcMode_Click(); }, [this] { mnuItemZusatzDaten_Click(); },
                 [this] { mnuItemZusatzDatenSole_Click(); }, [this] { i_ModeCalc = D::I_CalcNach; },
                 [this](int16_t mode) { mnuItemCalcNach(mode); }});
}

// Loading ---------------------------------------------------------------------------------------

void FormLKS::loadWindow() {
    if (m_loaded) return;
    i_ModeCalc = D::I_CalcStandard;
    i_ModeCalcStandard = D::I_CalcStandardQ;
    SetMenueNachrechnen();
    loadFrame(2114);
    menuAction(QStringLiteral("mnu_ItemQoVsCalcMode"))->setText(GetQoVsMenueText());
    // The additional results stand over the equipment panel and cover it while shown.
    if (QWidget* zusatz = panel(8)) {
        zusatz->setAutoFillBackground(true);
        zusatz->raise();
    }
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"})
        if (ButtonPicker* p = picker(name)) p->SettingsLks();
    if (MachineParamLKS* strip = machineParamLKS()) {
        strip->relfeuchtetempdifffalse();
        SetKaeltemittel();
        strip->LetInitialValues();
    }
    finishLoad();
}

MachineParamLKS* FormLKS::machineParamLKS() const {
    return qobject_cast<MachineParamLKS*>(panel(0));
}

void FormLKS::SetKaeltemittel() {
    MachineParamLKS* strip = machineParamLKS();
    if (strip == nullptr) return;
    LksBrineList list;
    Cls_DAO_StandardLks dao;
    if (dao.GetLKSKaeltemittel(list, AppControler != nullptr ? AppControler->i_spracheflag : i_spracheflag))
        strip->SetKaeltemittel(list.i_KaeltM, list.s_KaeltM, list.s_KaeltM2, list.i_KonzMin, list.i_KonzMax,
                               list.s_KaeltMGerman);
}

void FormLKS::setNewUnitText(int16_t unitSystemId) {
    (void)unitSystemId;
    setStatusText(QString());
    const int16_t language = AppControler != nullptr ? AppControler->i_spracheflag : i_spracheflag;
    if (MachineParamLKS* strip = machineParamLKS()) strip->SpracheUmsetzen(language);
    for (int index : {6, 4, 2, 8})
        if (OptionPanel* option = optionPanelAt(index)) option->SpracheUmsetzen(language);
    if (auto* fins = dynamic_cast<ButtonPicker*>(panel(2))) fins->SpracheUmsetzen(language);
}

void FormLKS::setCalcModes(int16_t modeCalc, int16_t modeCalcNach, int16_t modeCalcStandard) {
    i_ModeCalc = modeCalc;
    i_ModeCalcNach = modeCalcNach;
    i_ModeCalcStandard = modeCalcStandard;
}

void FormLKS::SetTfQoVsValue(double value) {
    if (MachineParamLKS* strip = machineParamLKS()) strip->SetTfQoVsValue(value);
}

// Capacity or flow ------------------------------------------------------------------------------------

void FormLKS::SetMenueNachrechnen() {
    setRerateMenus(i_ModeCalcStandard == D::I_CalcQo);
}

QString FormLKS::GetQoVsMenueText() const {
    return calcModeCaption(i_ModeCalcStandard);
}

void FormLKS::mnu_ItemQoVsCalcMode_Click() {
    if (i_ModeCalcStandard == D::I_CalcQo)
        i_ModeCalcStandard = D::I_CalcVs;
    else if (i_ModeCalcStandard == D::I_CalcVs)
        i_ModeCalcStandard = D::I_CalcQo;
    SetMenueNachrechnen();
    menuAction(QStringLiteral("mnu_ItemQoVsCalcMode"))->setText(GetQoVsMenueText());
    if (MachineParamLKS* strip = machineParamLKS()) {
        // The flow mode starts from the flow of the duty typed, not from a flow of before.
        if (i_ModeCalcStandard == D::I_CalcVs) strip->SetVsOfDuty();
        strip->SetLblQoVs();
        strip->SetLblQoVsU();
        strip->SetQoVsSwitch();
    }
    mnu_neuewerte_Click();
}

// Search ------------------------------------------------------------------------------------------------

void FormLKS::mnu_item_Berechnen_Click() {
    Cls_Controler* c = AppControler;
    MachineParamLKS* strip = machineParamLKS();
    if (c == nullptr || strip == nullptr) return;
    std::optional<BusyGuard> busy(std::in_place);
    if (!strip->CheckUserValueNumeric()) return;
    if (i_AuswahlId == D::I_PAuswahl) {
        if (!profiVerifyEingabe()) return;
        c->UserData().setSchallEntfProfi(profiSchallEntf());
    }
    strip->setControlValues();
    bool ok = false;
    strip->CheckParameterValues(ok);
    if (!ok) {
        refusedSearch();
        return;
    }
    update();
    passLimitPages(true);
    profiAktualisiereWerte();
    i_ModeCalc = D::I_CalcStandard;
    CheckAbtauung(busy);
    if (!guardedSearch(busy, [this] { Berechnen(); })) return;
    busy.reset();
    setFocus();
    if (qxiNoticeDue()) c->FormQXI->setVisible(true);
}

void FormLKS::Berechnen() {
    setEntryEnabled(QStringLiteral("mnuItemExport"), true);
    Cls_Controler* c = AppControler;
    if (i_AuswahlId == D::I_PAuswahl && ntrue() > 1) {
        c->ShowMsgbox(c->LoadString(I_MsgNurEinButton), 0, QString());
        return;
    }
    // Every panel writes its part into the one filter of the controller.
    panelValues(c->UserData());
    runQuery(int(LksQueryInput::Mode::Search), QString());
}

void FormLKS::runQuery(int lksMode, const QString& designation) {
    Cls_Controler* c = AppControler;
    LksQueryInput input;
    input.filter = &c->UserData();
    input.mode = LksQueryInput::Mode(lksMode);
    input.designation = designation;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_ModeCalcStandard = i_ModeCalcStandard;
    const LksQueryResult result = LksQuery::GetSelect(input);
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        letMenueBerechnenTrue();
        return;
    }
    LksQuery::applyFilterEffects(result, c->UserData());
    c->search(result.request);
    m_marqueeRow = false;
    watchGridRows();
}

bool FormLKS::GetSelect(SearchRequest& parts) {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return false;
    LksQueryInput input;
    input.filter = &c->UserData();
    input.mode = LksQueryInput::Mode::Marker;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_ModeCalcStandard = i_ModeCalcStandard;
    const LksQueryResult result = LksQuery::GetSelect(input);
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        return false;
    }
    parts = result.request;
    return true;
}

// Grid events ------------------------------------------------------------------------------------------

void FormLKS::beforePopup() {
    lockPresetCircuitCount();
}

void FormLKS::afterRowChanged(const RecordSet& /*rows*/, int /*row*/) {
    // From the second row change on the whole row is highlighted.
    if (m_marqueeRow) m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_marqueeRow = true;
}

// Additional data ------------------------------------------------------------------------------------------

void FormLKS::mnuItemZusatzDaten_Click() {
    showAdditionalData({"tL2", "Phi2", "HL1", "HL2", "XL1", "XL2", "FG", "wC", "Equat", "LRX", "wL", "AlphaI",
                        "AlphaS", "DTM", "K", "DpL", "AAI", "Re", "VC"});
}

void FormLKS::mnuItemZusatzDatenSole_Click() {
    showBrineData();
}
