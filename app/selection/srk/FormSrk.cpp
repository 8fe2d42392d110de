#include "selection/srk/FormSrk.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/ControlRegistry.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/OptionWindow.h"
#include "core/Uctr_OkQuit.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "core/model/NumberFormat.h"
#include "rating/RatingLibraries.h"
#include "selection/BlockHost.h"
#include "selection/MachineZusatz.h"
#include "selection/SelectionBlocks.h"
#include "selection/SeriesPicker.h"
#include "selection/srk/Cls_DAO_StandardSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkQuery.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <exception>
#include <optional>

namespace {

using D = Cls_Definitions;

/// The brine-flow row of the additional-data panel, and the unit of a brine flow.
constexpr int kZusatzRowVs = 5;
/// Unit of liquid flows: the brine flow typed and rated.
constexpr int16_t kUnitLiquidFlow = 13;
constexpr int16_t kUnitVelocity = 9;

/// Header columns that sort: X, Leistung, Dps, SoleStrom, Ventilatoren, Lwa, LPA, Preis.
constexpr int kSortColumns[] = {1, 2, 3, 4, 5, 7, 8, 9, 10};

const SelectionFrame::Layout kLayout = {
    "FormSrk",
    Cls_Definitions::I_RKL,
    "SRK",
    QRect(2100, 1920, 11880, 8310),
    QSize(12000, 7995),
    QRect(0, 0, 11880, 420),
    QRect(2535, 60, 9555, 350),
    QRect(3050, 1730, 8940, 6225),
    {},
    "mnuItemUnits",
    kSortColumns,
};

VlMinLvFn libraryVlMinLv() {
    static rating::Libraries libraries(MachineParamSrk::libraryAnchor());
    return libraries.entry<VlMinLvFn>(rating::kVelgoVE, "VLminLV");
}

} // namespace

// Index, name, top, left, height, width (twips), visible; what grows with the window; language
// and tooltips at load. The frame finds the equipment, picture, title and profi blocks at rows
// 3 to 6; the panels write the filter in this order.
const std::array<SelectionFrame::Placement, FormSrk::kPanels> FormSrk::kPlacement = {{
    {"MachineParamSrk", 420, 0, 930, 8325, true, {}, true, false},
    {"MachVerdSrk", 1350, 0, 2400, 3000, true, {}, false, true},
    {"DlgZu_SchallVorg", 3750, 0, 1530, 3000, true, {}, true, false},
    {"MachineEquip", 5280, 0, 650, 3000, true, {}, true, false},
    {"MachBilder", 420, 8250, 915, 3650, false, {}, true, false},
    {"MachAuswahl", 1350, 3050, 380, 8955, true, Qt::Horizontal, true, false},
    {"MachVerdprofi", 1730, 3050, 10005, 11985, false, {}, false, false},
    {"MachineZusatz", 5930, 0, 1370, 3000, false, {}, true, false},
}};

void FormSrk::registerComponents() {
    Uctr_OkQuit::registerClass();
    // The capacity field holds the capacity in the mode a window opens in.
    registerLineWindow<FormSrk, MachineParamSrk>(
        D::I_RKL, "Frimo.MachineParamSrk",
        {{"tf_lufteintritt", Cls_Units::kUnitTemperature},
         {"tf_Soleeintritt", Cls_Units::kUnitTemperature},
         {"tf_Soleaustritt", Cls_Units::kUnitTemperature},
         {"tf_QoKaelteleistung", Cls_Units::kUnitCapacity},
         {"Txt_Abstd", Cls_Units::kUnitLengthMetres, QStringLiteral("DlgZu_SchallVorgSRK")}});
}

FormSrk::FormSrk(QWidget* parent) : SelectionFrame(withPanels(kLayout, kPlacement), parent) {
    setCaptionTable(lineCaptions(kLayout.unitsEntry, true));
    buildLineMenus();
    runNachrechnen = [](FormSrk& copy) { showModal(copy); };
}

FormSrk::~FormSrk() = default;

void FormSrk::buildLineMenus() {
    addRowMenus({[this] { mnu_ItemQoVsCalcMode_Click(); }, [this] { mnuItemZusatzDaten_Click(); },
                 [this] { mnuItemZusatzDatenSole_Click(); }, [this] { i_ModeCalc = D::I_CalcNach; },
                 [this](int16_t mode) { mnuItemCalcNach(mode); }});
}

// Loading ---------------------------------------------------------------------------------------

void FormSrk::loadWindow() {
    if (m_loaded) return;
    i_ModeCalc = D::I_CalcStandard;
    i_ModeCalcStandard = D::I_CalcStandardQ;
    SetCalcNachMenus();
    loadFrame(2119);
    menuAction(QStringLiteral("mnu_ItemQoVsCalcMode"))->setText(GetQoVsCaption());
    // The additional results stand over the equipment panel and cover it while shown.
    if (QWidget* zusatz = panel(7)) {
        zusatz->setAutoFillBackground(true);
        zusatz->raise();
    }
    if (auto* sound = dynamic_cast<OptionPanel*>(panel(2))) sound->formatValues();
    SetKaeltemittel();
    if (MachineParamSrk* strip = machineParamSrk()) strip->LetInitialValues();
    finishLoad();
}

MachineParamSrk* FormSrk::machineParamSrk() const {
    return qobject_cast<MachineParamSrk*>(panel(0));
}

void FormSrk::SetKaeltemittel() {
    MachineParamSrk* strip = machineParamSrk();
    if (strip == nullptr) return;
    MediumList list;
    Cls_DAO_StandardSrk dao;
    if (dao.GetSrkKaeltemittel(list, AppControler != nullptr ? AppControler->i_spracheflag : i_spracheflag))
        strip->SetKaeltemittel(list.i_KaeltM, list.s_KaeltM, list.s_KaeltM2, list.i_KonzMin, list.i_KonzMax,
                               list.s_KaeltMGerman);
}

void FormSrk::setNewUnitText(int16_t unitSystemId) {
    (void)unitSystemId;
    setStatusText(QString());
    const int16_t language = AppControler != nullptr ? AppControler->i_spracheflag : i_spracheflag;
    if (MachineParamSrk* strip = machineParamSrk()) strip->SpracheUmsetzen(language);
    for (int index : {6, 4, 2, 7})
        if (OptionPanel* option = optionPanelAt(index)) option->SpracheUmsetzen(language);
}

void FormSrk::setCalcModes(int16_t modeCalc, int16_t modeCalcNach, int16_t modeCalcStandard) {
    i_ModeCalc = modeCalc;
    i_ModeCalcNach = modeCalcNach;
    i_ModeCalcStandard = modeCalcStandard;
}

void FormSrk::SetTfQoVsValue(double value) {
    if (MachineParamSrk* strip = machineParamSrk()) strip->SetTfQoVsValue(value);
}

QString FormSrk::getTF_Kaelteleistung() const {
    MachineParamSrk* strip = machineParamSrk();
    return strip != nullptr ? strip->getTF_Kaelteleistung() : QString();
}

// Capacity or flow ------------------------------------------------------------------------------------

void FormSrk::SetCalcNachMenus() {
    setRerateMenus(i_ModeCalcStandard == D::I_CalcStandardQ);
}

QString FormSrk::GetQoVsCaption() const {
    return calcModeCaption(i_ModeCalcStandard);
}

void FormSrk::mnu_ItemQoVsCalcMode_Click() {
    if (i_ModeCalcStandard == D::I_CalcStandardQ) {
        i_ModeCalc = D::I_CalcStandard;
        i_ModeCalcStandard = D::I_CalcStandardV;
    } else if (i_ModeCalcStandard == D::I_CalcStandardV) {
        i_ModeCalc = D::I_CalcStandard;
        i_ModeCalcStandard = D::I_CalcStandardQ;
    }
    SetCalcNachMenus();
    menuAction(QStringLiteral("mnu_ItemQoVsCalcMode"))->setText(GetQoVsCaption());
    if (MachineParamSrk* strip = machineParamSrk()) {
        strip->SetLblQoVs();
        strip->SetLblQoVsU();
        double remembered = strip->GetQoVsSwitch();
        // No flow given yet: the flow that carries the heat rejection typed, as a start.
        if (i_ModeCalcStandard == D::I_CalcStandardV && !(remembered > 0))
            remembered = strip->shownFlowOfDuty().value_or(0);
        strip->SetQoVsSwitch();
        strip->SetTfQoVsValue(remembered);
    }
    mnu_neuewerte_Click();
}

// Search ------------------------------------------------------------------------------------------------

void FormSrk::mnu_item_Berechnen_Click() {
    Cls_Controler* c = AppControler;
    MachineParamSrk* strip = machineParamSrk();
    if (c == nullptr || strip == nullptr) return;
    // The guard restores the pointer and the drawing on every way out of the search.
    std::optional<BusyGuard> busy(std::in_place);
    if (!strip->CheckUserValueNumeric()) return;
    if (!strip->VerifyEingabe()) return;

    // The container series alone: the type page shows the GQV tile active for this search.
    auto* series = dynamic_cast<SeriesPicker*>(picker("MachVerdSrk"));
    CoolerTypePage* coolerTypes = coolerTypePage();
    const bool containerOnly = series != nullptr && series->PicVisible(4) && !series->PicVisible(0);
    if (containerOnly) {
        series->setPictureActive(0, 1);
        if (coolerTypes != nullptr) coolerTypes->setButtonActive(0);
    }
    const auto restoreContainer = [&] {
        if (containerOnly && series->PicVisible(4)) {
            series->setPictureActive(0, 0);
            if (coolerTypes != nullptr) coolerTypes->setButtonActive(0);
        }
    };

    if (i_AuswahlId == D::I_PAuswahl) {
        if (!profiVerifyEingabe()) {
            restoreContainer();
            return;
        }
        c->UserData().setSchallEntfProfi(profiSchallEntf());
    }
    if (auto* sound = dynamic_cast<OptionPanel*>(panel(2)))
        if (auto* profi = optionPanelAt(6)) {
            int16_t kind = 0;
            double level = 0;
            double distance = 0;
            sound->getSoundData(kind, level, distance);
            profi->setSoundData(kind, level, distance);
        }
    bool ok = false;
    strip->CheckParameterValues(ok);
    if (!ok) {
        restoreContainer();
        refusedSearch();
        return;
    }
    strip->setControlValues();
    passLimitPages(true);
    update();
    profiAktualisiereWerte();
    i_ModeCalc = D::I_CalcStandard;
    const bool found = guardedSearch(busy, [this] { Berechnen(); });
    restoreContainer();
    busy.reset();
    if (found) ErgebnisHinweise();
}

void FormSrk::ErgebnisHinweise() {
    Cls_Controler* c = AppControler;
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (c == nullptr || model == nullptr || !m_grid->isVisible() || model->rowCount() == 0) return;
    // A type preselection skips the fan's temperature limit: the user hears of it.
    if (!c->UserData().b_NoCheckQ) return;
    const RecordSet& rows = model->recordSet();
    const QVariant tMax = rows.rowValue(model->rowIndex(0), rows.fieldIndex(QStringLiteral("temp_max")));
    if (!tMax.isValid() || tMax.isNull()) return;
    const double ts2 = c->LoadUnitVal(c->UserData().TSoleAustritt, 1).toDouble();
    if (ts2 <= tMax.toDouble()) return;
    // The text ends in its own colon.
    c->ShowMsgbox(frimo::joinWords(
        c->i_spracheflag,
        {c->LoadString(I_MsgVentilatorTemperatur),
         frimo::formatNumber(tMax.toDouble(), c->LoadUnitFormat(1), c->Envirement().separators()),
         c->LoadUnit(QStringLiteral("#1#"))}));
}

void FormSrk::Berechnen() {
    setEntryEnabled(QStringLiteral("mnuItemExport"), true);
    Cls_Controler* c = AppControler;
    ButtonPicker* series = picker("MachVerdSrk");
    const bool cgqv = series != nullptr && series->PicVisible(4);
    if (!cgqv && i_AuswahlId == D::I_PAuswahl && ntrue() > 1) {
        c->ShowMsgbox(c->LoadString(I_MsgNurEinButton), 0, QString());
        return;
    }
    panelValues(c->UserData());
    runQuery(int(LineQueryInput::Mode::Search), QString());
}

void FormSrk::runQuery(int mode, const QString& designation) {
    Cls_Controler* c = AppControler;
    SrkQueryInput input;
    input.filter = &c->UserData();
    input.mode = LineQueryInput::Mode(mode);
    input.designation = designation;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_ModeCalcStandard = i_ModeCalcStandard;
    input.i_ModeCalc = i_ModeCalc;
    input.i_spracheflag = c->i_spracheflag;
    input.vlMinLv = libraryVlMinLv();
    const SrkQueryResult result = SrkQuery::GetSelect(input);
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        letMenueBerechnenTrue();
        return;
    }
    SrkQuery::applyFilterEffects(result, c->UserData());
    c->search(result.request);
    // The header grows to three lines after the binding: the first row must stay in sight.
    m_grid->scrollToTop();
    watchGridRows();
}

bool FormSrk::GetSelect(SearchRequest& parts) {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return false;
    SrkQueryInput input;
    input.filter = &c->UserData();
    input.mode = LineQueryInput::Mode::Marker;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_ModeCalcStandard = i_ModeCalcStandard;
    input.i_ModeCalc = i_ModeCalc;
    input.i_spracheflag = c->i_spracheflag;
    try {
        input.vlMinLv = libraryVlMinLv();
    } catch (const std::exception& error) {
        c->ShowMsgbox(QString::fromUtf8(error.what()), frimo::kStyleCritical);
        return false;
    }
    const SrkQueryResult result = SrkQuery::GetSelect(input);
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        return false;
    }
    parts = result.request;
    return true;
}

// Grid events ------------------------------------------------------------------------------------------

void FormSrk::afterRowChanged(const RecordSet& rows, int row) {
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    showZusatz(rows, row);
}

void FormSrk::showZusatz(const RecordSet& rows, int row) {
    auto* zusatz = qobject_cast<MachineZusatz*>(panel(7));
    if (zusatz == nullptr) return;
    const auto value = [this, &rows, row](const char* field) {
        return additionalValue(field, rowField(rows, row, field));
    };
    zusatz->SetZusatzValSrk(value("tL2").toFloat(), value("wC").toFloat(), value("DTM").toDouble(),
                            value("VC").toDouble());
    labelRatedFlow(*zusatz);
    zusatz->show();
}

void FormSrk::labelRatedFlow(MachineZusatz& zusatz) const {
    // The flow shown is the rating's: the flow the unit cools between the brine temperatures
    // asked, which lies within the tolerance of a flow typed, not on it. The label says whose
    // flow it is, and in flow mode the flow typed stands beside it in the tooltip.
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    QString tip = c->LoadString(I_TextVsGeraetHinweis);
    const Cls_UserDataFilter& filter = c->UserData();
    if (filter.ModeCalcStandard == D::I_CalcStandardV) {
        const QString typed =
            frimo::formatNumber(c->LoadUnitVal(filter.Kaelteleistung, kUnitLiquidFlow).toDouble(),
                                c->LoadUnitFormat(kUnitLiquidFlow), c->Envirement().separators()) +
            QLatin1Char(' ') + c->LoadUnit(QStringLiteral("#13#"));
        tip += QStringLiteral("; ") + c->LoadString(I_TextVsEingegeben).arg(typed);
    }
    QLabel* caption = zusatz.quantityLabel(kZusatzRowVs);
    caption->setText(c->LoadString(I_TextVsGeraet));
    frimo::fitCaption(*caption, zusatz.font().pointSizeF());
    caption->setToolTip(tip);
    zusatz.valueBox(kZusatzRowVs)->setToolTip(tip);
}

// Additional data ------------------------------------------------------------------------------------------

void FormSrk::mnuItemZusatzDaten_Click() {
    // The dry-cooler rows have no humidity, enthalpy or moisture values: those boxes show 0.
    showAdditionalData({"tL2", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "wC", "Equat", "LRX",
                        "wL", "AlphaI", "AlphaS", "DTM", "K", "DpL", "AAI", "Re", "VC"});
}

// The grid keeps the brine and air velocities in m/s, as the data sheet reads them; the additional
// data show them under the velocity label of the unit system in use.
QVariant FormSrk::additionalValue(const char* field, const QVariant& gridValue) const {
    const bool velocity = qstrcmp(field, "wC") == 0 || qstrcmp(field, "wL") == 0;
    if (!velocity || AppControler == nullptr || !gridValue.isValid() || gridValue.isNull()) return gridValue;
    return AppControler->LoadUnitVal(gridValue, kUnitVelocity);
}

void FormSrk::mnuItemZusatzDatenSole_Click() {
    showBrineData();
}
