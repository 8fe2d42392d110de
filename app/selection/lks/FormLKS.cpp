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

int16_t gi_Drehzahl = 0;

namespace {

using D = Cls_Definitions;

/// The line's menu entries with their caption ids after the frame's, in the order of
/// AddmenueBez (an empty name: a text loaded for no entry).
const QList<SelectionFrame::Caption> kCaptions = SelectionFrame::frameCaptions() + QList<SelectionFrame::Caption>{
    {"umnuGeraeted_bl", 1042},
    {"umnuGeraetedatenblatt", 1042},
    {"umnuAngbd_bl", 1043},
    {"umnuAngb_datenbl", 1043},
    {QString(), 1044},
    {"umnuZubehoer", 1045},
    {"mnuItemCopyRecord", 1046},
    {"mnuItemZusatzDaten", 1052},
    {"mnu_ItemXAendern", 1053},
    {"mnu_ItemNachrechnen", 1054},
    {"mnuItemDruckverlust", 1320},
    {"mnuItemExport", 1049},
    {"mnuItemUnits", 1447},
    {"mnuItemCalcNachQrTs", 2050},
    {"mnuItemCalcNachVsTs", 2051},
    {"mnuItemCalcNachQr", 2052},
    {"mnuItemCalcNachVs", 2053},
    {"mnuDbAuflistung", 2081},
    {"mnuItemGeodaetLevel", 1461},
};

/// The document entries: there is no brine report yet, so they stay disabled.
const char* const kDocumentEntries[] = {"umnuGeraeted_bl", "umnuAngbd_bl", "umnuGeraetedatenblatt",
                                        "umnuAngb_datenbl"};

/// Header columns that sort: X, Leistung, Flaeche, Luftstrom, Wurf, Drehzahl, Lwa, LPA, Preis.
constexpr int kSortColumns[] = {1, 2, 4, 5, 6, 7, 8, 9, 10};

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
    false,
};

} // namespace

// Index, name, top, left, height, width (twips), visible; what grows with the window; language
// and tooltips at load.
const std::array<SelectionFrame::Placement, FormLKS::kPanels> FormLKS::kPlacement = {{
    {"MachineParamlks", 420, 0, 930, 8325, true, {}, true, false},
    {"MachVerdPerlaneN", 1350, 0, 2175, 3000, true, {}, true, true},
    {"MachVerdLam", 4935, 0, 1095, 3000, true, {}, true, true},
    {"MachineEquip", 6030, 0, 1920, 3000, true, {}, true, false},
    {"MachBilder", 420, 8290, 915, 3650, false, {}, true, false},
    {"MachAuswahl", 1350, 3050, 380, 8955, true, Qt::Horizontal, true, false},
    {"MachVerdprofi", 1730, 3050, 10005, 11985, false, {}, true, false},
    {"MachVerdZyr", 3525, 0, 1410, 3000, true, {}, false, true},
    {"MachineZusatz", 6030, 0, 1920, 3000, false, {}, false, false},
}};

void FormLKS::registerComponents() {
    Uctr_OkQuit::registerClass();
    registerLine(
        D::I_LKS, QStringLiteral("Frimo.MachineParamlks"),
        [](QWidget* parent) -> QWidget* { return new MachineParamLKS(parent); },
        [] { return std::make_unique<FormLKS>(); });
}

FormLKS::FormLKS(QWidget* parent) : SelectionFrame(withPanels(kLayout, kPlacement), parent) {
    setCaptionTable(kCaptions);
    buildLineMenus();
    runNachrechnen = [](FormLKS& copy) {
        // Modal: the line's window waits until the copy closes.
        copy.setWindowModality(Qt::ApplicationModal);
        copy.show();
        while (copy.isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
}

FormLKS::~FormLKS() = default;

void FormLKS::buildLineMenus() {
    QMenu* settings = menu(QStringLiteral("mnu_3"));
    connect(addAction(settings, "mnuItemDruckverlust", QStringLiteral("Druckverlust")), &QAction::triggered, this,
            [this] { mnuItemDruckverlust_Click(); });
    connect(addAction(settings, "mnu_ItemQoVsCalcMode", QStringLiteral("QoVs-Vorgabe")), &QAction::triggered,
            this, [this] { mnu_ItemQoVsCalcMode_Click(); });

    m_popup->addSeparator()->setObjectName(QStringLiteral("mnu_ItemSep"));
    connect(addAction(m_popup, "mnuItemZusatzDaten", QStringLiteral("Zusatz-Daten")), &QAction::triggered, this,
            [this] { mnuItemZusatzDaten_Click(); });
    connect(addAction(m_popup, "mnuItemZusatzDatenSole", QStringLiteral("Zusatz-Daten Sole")),
            &QAction::triggered, this, [this] { mnuItemZusatzDatenSole_Click(); });
    m_popup->addSeparator()->setObjectName(QStringLiteral("mnu_ItemSep1"));
    connect(addAction(m_popup, "mnu_ItemXAendern", QStringLiteral("X-Ändern")), &QAction::triggered, this,
            [this] { XAendern(false); });
    QMenu* nach = addMenu(m_popup, "mnu_ItemNachrechnen");
    nach->setTitle(QStringLiteral("Nachrechnen"));
    connect(nach, &QMenu::aboutToShow, this, [this] { i_ModeCalc = D::I_CalcNach; });
    const struct {
        const char* name;
        const char* design;
        int16_t mode;
    } modes[] = {{"mnuItemCalcNachQrTs", "QrTs2", D::I_CalcNachQrTs2},
                 {"mnuItemCalcNachVsTs", "VsTs2", D::I_CalcNachVrTs2},
                 {"mnuItemCalcNachQr", "Qr", D::I_CalcNachQr},
                 {"mnuItemCalcNachVs", "Vs", D::I_CalcNachVr}};
    for (const auto& m : modes) {
        const int16_t mode = m.mode;
        connect(addAction(nach, m.name, QLatin1String(m.design)), &QAction::triggered, this,
                [this, mode] { mnuItemCalcNach(mode); });
    }
}

// Loading ---------------------------------------------------------------------------------------

void FormLKS::loadWindow() {
    if (m_loaded) return;
    i_ModeCalc = D::I_CalcStandard;
    i_ModeCalcStandard = D::I_CalcStandardQ;
    SetMenueNachrechnen();
    loadFrame(2114);
    menuAction(QStringLiteral("mnu_ItemQoVsCalcMode"))->setText(GetQoVsMenueText());
    // There is no brine document yet: its entries stay disabled.
    for (const char* name : kDocumentEntries)
        setEntryEnabled(QLatin1String(name), false);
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
    if (dao.GetLKSKaeltemittel(list))
        strip->SetKaeltemittel(list.i_KaeltM, list.s_KaeltM, list.s_KaeltM2, list.i_KonzMin, list.i_KonzMax);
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
    const bool qo = i_ModeCalcStandard == D::I_CalcQo;
    setEntryEnabled(QStringLiteral("mnuItemCalcNachQr"), qo);
    setEntryEnabled(QStringLiteral("mnuItemCalcNachQrTs"), qo);
    setEntryEnabled(QStringLiteral("mnuItemCalcNachVs"), !qo);
    setEntryEnabled(QStringLiteral("mnuItemCalcNachVsTs"), !qo);
}

QString FormLKS::GetQoVsMenueText() const {
    if (AppControler == nullptr) return {};
    if (i_ModeCalcStandard == D::I_CalcQo) return AppControler->LoadString(1055);
    if (i_ModeCalcStandard == D::I_CalcVs) return AppControler->LoadString(1056);
    return {};
}

void FormLKS::mnu_ItemQoVsCalcMode_Click() {
    if (i_ModeCalcStandard == D::I_CalcQo)
        i_ModeCalcStandard = D::I_CalcVs;
    else if (i_ModeCalcStandard == D::I_CalcVs)
        i_ModeCalcStandard = D::I_CalcQo;
    SetMenueNachrechnen();
    menuAction(QStringLiteral("mnu_ItemQoVsCalcMode"))->setText(GetQoVsMenueText());
    if (MachineParamLKS* strip = machineParamLKS()) {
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
        m_grid->setVisible(false);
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
    const Cls_UserDataFilter& filter = c->UserData();
    auto* perlane = dynamic_cast<MachVerdPerlaneN*>(picker("MachVerdPerlaneN"));
    if (filter.Ventilator == QLatin1String("1") && perlane != nullptr && perlane->IsQXIactive() &&
        c->FormQXI != nullptr && !c->FormQXI->ChkBox1->isChecked())
        c->FormQXI->setVisible(true);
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

bool FormLKS::sortsByColumn(int column) const {
    return std::find(std::begin(kSortColumns), std::end(kSortColumns), column) != std::end(kSortColumns);
}

void FormLKS::beforePopup() {
    Cls_Controler* c = AppControler;
    if (c == nullptr || !getData() || getData()->Items().recordCount() == 0) return;
    // The customer may not change the count of a unit whose circuit count is preset.
    const QVariant optimum = currentRowValue(QStringLiteral("X_OPTIMUM"));
    const bool locked = optimum.isValid() && !optimum.isNull() && optimum.toInt() == 0 &&
                        c->Envirement().WertDestID < 20;
    setEntryEnabled(QStringLiteral("mnu_ItemXAendern"), !locked);
}

void FormLKS::afterRowChanged(const RecordSet& rows, int row) {
    // From the second row change on the whole row is highlighted.
    if (m_marqueeRow) m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_marqueeRow = true;
    if (i_AuswahlId != D::I_PAuswahl) return;
    auto* zusatz = qobject_cast<MachineZusatz*>(panel(8));
    if (zusatz == nullptr) return;
    const auto value = [&rows, row](const char* field) {
        const int index = rows.fieldIndex(QLatin1String(field));
        return index >= 0 ? rows.rowValue(row, index) : QVariant();
    };
    zusatz->SetZusatzValues(value("tL2").toFloat(), value("Phi2").toFloat(), value("FG").toDouble(),
                            value("wC").toFloat(), value("Equat").toDouble(), value("VC").toDouble());
    zusatz->setLks1();
}

// Additional data ------------------------------------------------------------------------------------------

void FormLKS::mnuItemZusatzDaten_Click() {
    Cls_Controler* c = AppControler;
    OptionWindow* options = c != nullptr ? c->ViewDlgZu() : nullptr;
    if (options == nullptr || currentRecord() < 0) return;
    options->ViewActiveId = D::I_LKS;
    options->UserControlshowhide(2);
    if (auto* page = dynamic_cast<ZusatzDatenPage*>(options->pageWidget(2))) {
        const auto v = [this](const char* field) { return currentRowValue(QLatin1String(field)); };
        page->SetZusatzValues({v("tL2"), v("Phi2"), v("HL1"), v("HL2"), v("XL1"), v("XL2"), v("FG"), v("wC"),
                               v("Equat"), v("LRX"), v("wL"), v("AlphaI"), v("AlphaS"), v("DTM"), v("K"),
                               v("DpL"), v("AAI"), v("Re"), v("VC")},
                              v("typ").toString());
    }
    options->widget()->setVisible(true);
}

void FormLKS::mnuItemZusatzDatenSole_Click() {
    Cls_Controler* c = AppControler;
    OptionWindow* options = c != nullptr ? c->ViewDlgZu() : nullptr;
    if (options == nullptr) return;
    options->ViewActiveId = D::I_LKS;
    options->UserControlshowhide(11);
    // The brine library may be missing: the command says so instead of failing unseen.
    try {
        if (QWidget* page = options->pageWidget(11)) c->calcZusatzDatenSole(*page);
    } catch (const std::exception& error) {
        c->ShowMsgbox(QString::fromUtf8(error.what()), frimo::kStyleCritical);
        return;
    }
    options->widget()->setVisible(true);
}
