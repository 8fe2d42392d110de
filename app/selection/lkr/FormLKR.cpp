#include "selection/lkr/FormLKR.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/ControlRegistry.h"
#include "core/Frm_QX_ind.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/MachVerdPerlaneN.h"
#include "selection/MachVerdZyr.h"
#include "selection/SelectionBlocks.h"
#include "selection/lkr/LkrSearch.h"

#include <QAction>
#include <QCheckBox>

#include <optional>

namespace {

using D = Cls_Definitions;

/// The line's menu entries with their caption ids after the frame's, in the order of
/// AddmenueBez (an empty name: a text loaded for no entry).
const QList<SelectionFrame::Caption> kCaptions =
    SelectionFrame::frameCaptions() +
    QList<SelectionFrame::Caption>{
        {"umnuGeraetedatenblatt", 1042}, {"umnuAngb_datenbl", 1043},  {QString(), 1044},
        {"umnuZubehoer", 1045},          {"mnuItemCopyRecord", 1046}, {"umnuGeraeted_bl", 1042},
        {"umnuAngbd_bl", 1043},          {"mnuItemExport", 1049},     {"mnuItemUnit", 1447},
        {"mnuItemGeodaetLevel", 1461},   {"mnuDbAuflistung", 2081},
    };

} // namespace

// Index, name, top, left, height, width (twips), visible; what grows with the window; language
// and tooltips at load.
const std::array<SelectionFrame::Placement, FormLKR::kPanels> FormLKR::kPlacement = {{
    {"MachineParameters", 420, 0, 930, 8500, true, {}, false, false},
    {"MachVerdPerlaneN", 1350, 0, 2000, 3000, true, {}, true, true},
    {"MachVerdLam", 4935, 0, 1095, 3000, true, {}, false, false},
    {"MachineEquip", 6030, 0, 1920, 3000, true, {}, true, true},
    {"MachBilder", 420, 8430, 915, 3600, false, {}, true, false},
    {"MachAuswahl", 1350, 3050, 380, 8955, true, Qt::Horizontal, true, false},
    {"MachVerdprofi", 1730, 3050, 10005, 11985, false, {}, true, false},
    {"MachVerdZyr", 3350, 0, 1780, 3000, true, {}, false, true},
}};

namespace {

// The client size the places are made for: the grid reaches its right and bottom edges. A
// larger window gives the grid, the cooler-type page, the mode title and the status line the
// room; the input strip and the pickers stay at the top and left.
const SelectionFrame::Layout kLayout = {
    "FormLKR",
    Cls_Definitions::I_LKR,
    "DX",
    QRect(1785, 2220, 11880, 8310),
    QSize(12030, 7995),
    QRect(0, 0, 11880, 420),
    QRect(2520, 60, 9555, 350),
    QRect(3050, 1730, 8940, 6225),
    {},
    "mnuItemUnit",
};

} // namespace

void FormLKR::registerComponents() {
    registerLineWindow<FormLKR, MachineParameters>(D::I_LKR, "Frimo.MachineParameters",
                                                   {{"tf_Lufteintritt", Cls_Units::kUnitTemperature},
                                                    {"tf_Traum", Cls_Units::kUnitTemperature},
                                                    {"tf_Verdampf", Cls_Units::kUnitTemperature},
                                                    {"tf_QoKaelteleistung", Cls_Units::kUnitCapacity}});
}

FormLKR::FormLKR(QWidget* parent) : SelectionFrame(withPanels(kLayout, kPlacement), parent) {
    setCaptionTable(kCaptions);
}

FormLKR::~FormLKR() = default;

// Loading ---------------------------------------------------------------------------------------

void FormLKR::loadWindow() {
    if (m_loaded) return;
    i_BerechArt = D::I_Dt1;
    loadFrame(2113);
    if (MachineParameters* strip = machineParameters()) {
        strip->relfeuchtetempdifffalse();
        SetKaeltemittel();
        strip->LetInitialValues();
    }
    if (AppControler->Envirement().WertDestID == 12)
        if (MachineParameters* strip = machineParameters()) strip->DT1Auswaehlen();
    finishLoad();
}

void FormLKR::SetKaeltemittel() {
    MachineParameters* strip = machineParameters();
    if (strip == nullptr) return;
    QVector<int16_t> codes;
    QStringList names;
    if (lkr::refrigerantList(codes, names)) strip->SetKaeltemittel(codes, names);
}

MachineParameters* FormLKR::machineParameters() const {
    return qobject_cast<MachineParameters*>(panel(0));
}

MachineParameters::StartValues FormLKR::dxStartValues() const {
    return lkr::startValues(AppControler);
}

// Members for the panels and the core -----------------------------------------------------------

bool FormLKR::IsButtonVqActiv() {
    auto* zyr = dynamic_cast<MachVerdZyr*>(picker("MachVerdZyr"));
    return zyr != nullptr && zyr->IsButtonVqActiv();
}

bool FormLKR::IsButtonNotVqActiv() {
    bool any = false;
    for (const char* name : {"MachVerdZyr", "MachVerdPerlaneN"})
        if (ButtonPicker* p = picker(name)) any = p->IsButtonNotVqActiv() || any;
    return any;
}

void FormLKR::setNewUnitText(int16_t unitSystemId) {
    (void)unitSystemId;
    // A status text names the units it was shown in; the next mouse move shows it anew.
    setStatusText(QString());
    const int16_t language = AppControler != nullptr ? AppControler->i_spracheflag : i_spracheflag;
    if (MachineParameters* strip = machineParameters()) {
        // The captions with their unit texts.
        Cls_Units units;
        units.init(AppControler->Envirement());
        units.setNewUnitText(AppControler->Envirement().getUnitSystemID(), *strip);
    }
    for (int index : {6, 4, 2}) {
        if (OptionPanel* option = optionPanelAt(index)) option->SpracheUmsetzen(language);
        if (auto* buttons = dynamic_cast<ButtonPicker*>(panel(index))) buttons->SpracheUmsetzen(language);
    }
}

void FormLKR::Set_QXCO_JQCO() {
    if (MachineParameters* strip = machineParameters()) strip->ChangeKaeltemittel(QStringLiteral("R744"));
}

// Search ------------------------------------------------------------------------------------------------

void FormLKR::mnu_item_Berechnen_Click() {
    Cls_Controler* c = AppControler;
    MachineParameters* strip = machineParameters();
    if (c == nullptr || strip == nullptr) return;
    std::optional<BusyGuard> busy(std::in_place);
    if (!strip->CheckUserValueNumeric()) return;
    bool ok = false;
    strip->CheckParameterValues(ok);
    if (!ok) {
        refusedSearch();
        return;
    }
    strip->setControlValues();
    if (i_AuswahlId == D::I_PAuswahl) {
        if (!profiVerifyEingabe()) return;
        c->UserData().setSchallEntfProfi(profiSchallEntf());
    }
    update();
    profiAktualisiereWerte();

    passLimitPages(false);
    strip->setControlValues();
    CheckAbtauung(busy);
    if (!guardedSearch(busy, [this] { Berechnen(); })) return;
    setFocus();
    if (c->UserData().Kaeltemittel != 744 && qxiNoticeDue()) {
        busy.reset();
        c->FormQXI->setVisible(true);
    }
    busy.reset();
    c->UserData().setTypauswahl(2);
}

void FormLKR::Berechnen() {
    setEntryEnabled(QStringLiteral("mnuItemExport"), true);
    Cls_Controler* c = AppControler;
    if (i_AuswahlId == D::I_PAuswahl && ntrue() > 1) {
        c->ShowMsgbox(c->LoadString(I_MsgNurEinButton), 0, QString());
        return;
    }
    // Every panel writes its part into the one filter of the controller.
    panelValues(c->UserData());
    runSearch();
}

void FormLKR::runSearch() {
    lkr::search(*this);
    watchGridRows();
}
