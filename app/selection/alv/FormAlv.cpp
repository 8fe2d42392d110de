/*
 * Drives the condenser selection window: it loads the panels, checks the entries, starts the
 * search, shows the circuit results of the selected row and prepares documents and project
 * positions. A search runs from the checks of the input strip through the shared filter and
 * AlvQuery to the controller, and its set then feeds the grid and the strip. The document path may
 * swap in the result of a search for one unit and puts the window's own set back afterwards. Most
 * methods tolerate a missing controller or strip and then do little or nothing.
 */
#include "selection/alv/FormAlv.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/Frm_QX_ind.h"
#include "core/LineReport.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/TwipsLayout.h"
#include "core/VariantsDialog.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/Globals.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/SelectionPosition.h"
#include "rating/velgo_ve/Velgo_VE.h"
#include "selection/MachVerdAlv.h"
#include "selection/alv/AlvQuery.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/alv/Cls_DAO_StandardAlv.h"
#include "selection/alv/MachineParamAlv.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>

#include <exception>
#include <optional>

namespace {

using D = Cls_Definitions;

const QList<SelectionFrame::Caption> kCaptions =
    SelectionFrame::frameCaptions() + QList<SelectionFrame::Caption>{
                                          {"umnuGeraeted_bl", 1042}, {"umnuGeraetedatenblatt", 1042},
                                          {"umnuAngbd_bl", 1043},    {"umnuAngb_datenbl", 1043},
                                          {"umnuZubehoer", 1045},    {"mnuItemCopyRecord", 1046},
                                          {"mnuItemExport", 1049},   {"mnuItemUnits", 1447},
                                          {"mnuDbAuflistung", 2081}, {"mnuItemGeodaetLevel", 1461},
                                      };

/// The document entries, disabled while no condenser report is there.
const char* const kDocumentEntries[] = {"umnuGeraeted_bl", "umnuAngbd_bl", "umnuGeraetedatenblatt",
                                        "umnuAngb_datenbl"};

const SelectionFrame::Layout kLayout = {
    "FormAlv",
    Cls_Definitions::I_VFL,
    "ALV",
    QRect(960, 2745, 11415, 10830),
    QSize(12030, 8685),
    QRect(0, 0, 11415, 420),
    QRect(2520, 60, 9675, 350),
    QRect(3050, 1730, 8940, 6220),
    {},
    "mnuItemUnits",
};

/// The panels below the circuit rows that move with them.
const char* const kBelowPanel[] = {"MachVerdAlv", "DlgZu_Schallvorg", "MachineEquip",
                                   "MachAuswahl", "MachVerdprofi",    "DlgZu_Kuehlertypen"};

} // namespace

// The position in this array is the panel index: panel(0) must stay the input strip and panel(2)
// the sound preset. The numbers are top, left, height and width. In the left column each block
// starts where the one above ends, 420 + 930 = 1350, 1350 + 2400 = 3750 and 3750 + 1530 = 5280, so
// a changed height needs the tops below it changed too.
const std::array<SelectionFrame::Placement, FormAlv::kPanels> FormAlv::kPlacement = {{
    {"MachineParamAlv", 420, 0, 930, 8450, true, {}, true, false},
    {"MachVerdAlv", 1350, 0, 2400, 3000, true, {}, false, true},
    {"DlgZu_Schallvorg", 3750, 0, 1530, 3000, true, {}, true, false},
    {"MachBilder", 420, 8430, 915, 3600, false, {}, false, false},
    {"MachAuswahl", 1350, 3050, 380, 8955, true, Qt::Horizontal, true, false},
    {"MachVerdprofi", 1730, 3050, 10005, 11985, false, {}, false, false},
    {"MachineEquip", 5280, 0, 1920, 3000, true, {}, true, true},
}};

void FormAlv::registerComponents() {
    // Air inlet, condensing and hot-gas temperatures and the capacity of each circuit row.
    QList<StoredUnit> stored;
    // The key is the field name with the circuit row in brackets, for example tf_Verdampf(1) for
    // the second row. Four entries arise per row; only the capacity field gets the capacity unit,
    // the other three are temperatures.
    for (int row = 0; row < MachineParamAlv::kRows; ++row)
        for (const char* field : {"tf_Lufteintritt", "tf_Verdampf", "tf_Heissgas", "tf_QoKaelteleistung"})
            stored.append({QStringLiteral("%1(%2)").arg(QLatin1String(field)).arg(row),
                           qstrcmp(field, "tf_QoKaelteleistung") == 0 ? Cls_Units::kUnitCapacity
                                                                      : Cls_Units::kUnitTemperature});
    // The sound preset's distance.
    stored.append(
        {QStringLiteral("Txt_Abstd"), Cls_Units::kUnitLengthMetres, QStringLiteral("DlgZu_SchallVorgALV")});
    registerLineWindow<FormAlv, MachineParamAlv>(D::I_VFL, "Frimo.MachineParamAlv", stored);
}

// Only the frame and the caption table are set up here. The panels get their values and callbacks
// in loadWindow, so the window is not usable for a search before that.
FormAlv::FormAlv(QWidget* parent) : SelectionFrame(withPanels(kLayout, kPlacement), parent) {
    setCaptionTable(kCaptions);
}

FormAlv::~FormAlv() = default;

MachineParamAlv* FormAlv::machineParamAlv() const {
    // Gives null when the panel is absent or of another type, which is why the callers test the
    // result before use.
    return qobject_cast<MachineParamAlv*>(panel(0));
}

void FormAlv::loadWindow() {
    if (m_loaded) return;
    // The strip is built anew and shifts the panels below it from its first row again: a shift
    // kept from the last opening would move them lower at every opening.
    m_panelShift = 0;
    i_BerechArt = D::I_CalcQo;
    loadFrame(2118);
    // The entries are switched off only when both reports are missing. If just one of them is
    // there they stay as they are, and reportFactory decides later which one the circuit count
    // calls for.
    if (!frimo::components().lineReport[D::I_VFL] && !frimo::components().condenserCircuitsReport)
        for (const char* name : kDocumentEntries)
            setEntryEnabled(QLatin1String(name), false);
    if (MachineParamAlv* strip = machineParamAlv()) {
        // The three callbacks are set before the strip receives its initial values, so a call the
        // strip makes while filling itself already reaches the window. They hold a bare pointer to
        // this window and must not be called after it is gone.
        strip->shiftHost = [this](int shift) { shiftBelowPanel(shift); };
        strip->dataSheetCommands = [this](bool enabled) { dataSheetEntries(enabled); };
        strip->singleCircuitCommands = [this](bool enabled) {
            if (enabled)
                letMenueTypauswahlTrue();
            else
                letMenueTypauswahlFalse();
        };
        MediumList list;
        // A failed read of the refrigerants is reported and the load goes on. The strip then gets
        // no list from here, but the initial values and checks below still run.
        try {
            if (Cls_DAO_StandardAlv().GetALVKaeltemittel(list)) strip->SetKaeltemittel(list);
        } catch (const std::exception& error) {
            if (AppControler != nullptr)
                AppControler->ShowMsgbox(QString::fromUtf8(error.what()), frimo::kStyleCritical);
        }
        strip->LetInitialValues();
        strip->CheckAuto();
        strip->UpdateGesamtQo();
    }
    // Built once and kept for later loads, since a new notice would lose the tick the user has
    // set. As a child of the window it is deleted together with it.
    if (!m_yqNotice && AppControler != nullptr) {
        // The window's own notice: it lives while the window does and keeps its tick when hidden.
        m_yqNotice = new Frm_QX_ind(this);
        m_yqNotice->AppControler = AppControler;
        m_yqNotice->setWindowTitle(g_SystemName.isEmpty() ? QStringLiteral("Frimo") : g_SystemName);
        m_yqNotice->SetMeldung(AppControler->LoadString(I_MsgFuesseYQ));
        m_yqNotice->SetCheckBoxText(AppControler->LoadString(I_TextNichtMehrZeigen));
        m_yqNotice->Caller(1);
    }
    finishLoad();
}

Frm_QX_ind* FormAlv::yqNotice() const {
    return m_yqNotice.data();
}

void FormAlv::ChangeALV_Meldung_YQ() {
    // Carries the tick of the notice over to the controller. From then on showYqNoticeIfDue reads
    // it there and stays quiet while it is set.
    if (AppControler != nullptr && m_yqNotice)
        AppControler->b_ALV_Meldung_YQ = m_yqNotice->DialogNichtMehrAnzeigen();
}

void FormAlv::mnu_neuewerte_Click() {
    SelectionFrame::mnu_neuewerte_Click();
    if (MachineParamAlv* strip = machineParamAlv()) strip->neueWerte();
}

void FormAlv::showYqNoticeIfDue() {
    // The notice appears only if the user has not ticked it away, the YQ button is active in the
    // type picker and the result grid is visible. A single unmet condition ends the method
    // silently.
    if (AppControler == nullptr || !m_yqNotice || AppControler->b_ALV_Meldung_YQ) return;
    const auto* picker = dynamic_cast<const MachVerdAlv*>(buttonPicker(QStringLiteral("MachVerdAlv")));
    if (picker == nullptr || !picker->isButtonYQAktiv() || !m_grid->isVisible()) return;
    // Not modal: the user reads it beside the result and goes on working in the window.
    m_yqNotice->show();
    m_yqNotice->raise();
}

void FormAlv::shiftBelowPanel(int shift) {
    if (m_layout == nullptr) return;
    // The argument is a change, not a position: 300 followed by -300 brings the sum back to 0.
    // Positions are computed from the fixed placements plus this sum, so repeated calls do not add
    // up rounding or drift.
    m_panelShift += shift;
    // The circuit rows take the room: the panel grows, the blocks below it and the grid move.
    for (size_t i = 0; i < kPlacement.size(); ++i) {
        const Placement& p = kPlacement[i];
        QWidget* block = panel(static_cast<int>(i));
        if (block == nullptr || p.left >= kPlacement[0].width) continue;
        // The strip grows in place while the other blocks keep their size and move. With a sum of
        // 300 the strip goes from 930 to 1230 in height and the type picker from top 1350 to 1650,
        // so the two still meet.
        if (i == 0)
            m_layout->place(block, p.left, p.top, p.width, p.height + m_panelShift, p.grow);
        else
            m_layout->place(block, p.left, p.top + m_panelShift, p.width, p.height, p.grow);
    }
    // This dialog is not in kPlacement, so the loop above does not reach it; it is looked up by
    // name and moved by the same sum.
    if (QWidget* types = findChild<QWidget*>(QStringLiteral("DlgZu_Kuehlertypen")))
        m_layout->place(types, 3050, 1780 + m_panelShift, 8950, 6158);
    const QRect grid = kLayout.grid;
    // The grid loses in height what it moves down, so its lower edge stays put: a sum of 300 gives
    // top 2030 and height 5920. From 5220 on the height stays at 1000 and the lower edge moves
    // down instead.
    m_layout->place(m_grid, grid.left(), grid.top() + m_panelShift, grid.width(),
                    std::max(1000, grid.height() - m_panelShift), Qt::Horizontal | Qt::Vertical);
    m_layout->relayout();
}

void FormAlv::setNewUnitText(int16_t unitSystemId) {
    (void)unitSystemId;
    setStatusText(QString());
    if (MachineParamAlv* strip = machineParamAlv()) strip->SpracheUmsetzen();
    // The sound preset's distance, the dimension box and the profi panel name units too: each
    // shows its numbers in the unit of its label.
    const int16_t language = AppControler != nullptr ? AppControler->i_spracheflag : i_spracheflag;
    // These are panel indices in the order of kPlacement; a panel that does not exist is passed
    // over.
    for (int index : {5, 3, 2})
        if (OptionPanel* option = optionPanelAt(index)) option->SpracheUmsetzen(language);
}

int16_t FormAlv::GetKaeltemittelID() const {
    MachineParamAlv* strip = machineParamAlv();
    // Without a strip the answer is 0, so a caller cannot tell that case from a refrigerant with
    // the id 0.
    return strip != nullptr ? strip->GetKaeltemittelID() : int16_t(0);
}

void FormAlv::ChangeKaeltemittel(int16_t refrigerantId) {
    if (MachineParamAlv* strip = machineParamAlv()) strip->ChangeKaeltemittel(refrigerantId);
}

// Search ------------------------------------------------------------------------------------------------

void FormAlv::mnu_item_Berechnen_Click() {
    Cls_Controler* c = AppControler;
    MachineParamAlv* strip = machineParamAlv();
    if (c == nullptr || strip == nullptr) return;
    // Held in an optional so that it can be given up before the end of the method. Every early
    // return below releases it through its destructor.
    std::optional<BusyGuard> busy(std::in_place);
    if (!strip->CheckUserValueNumeric()) return;
    if (!strip->VerifyEingabe()) return;
    // Only the selection by profi criteria has entries of its own to check, and its sound distance
    // goes into the filter before the parameters are checked.
    if (i_AuswahlId == D::I_PAuswahl) {
        if (!profiVerifyEingabe()) return;
        c->UserData().setSchallEntfProfi(profiSchallEntf());
    }
    bool ok = false;
    QStringList active;
    GetActivTyp(active);
    // The check reports through ok, which starts as false, so a strip that leaves it alone counts
    // as a refusal.
    strip->CheckParameterValues(ok, active);
    if (!ok) {
        refusedSearch();
        return;
    }
    // The strip hands over its values only after the checks above have passed, so a refused entry
    // ends before this step.
    strip->setControlValues();
    passLimitPages(false);
    profiAktualisiereWerte();
    // The result labels are shown before the search and taken back if guardedSearch reports a
    // failure.
    strip->setLblVisibilety(true);
    if (!guardedSearch(busy, [this] { Berechnen(); })) {
        strip->setLblVisibilety(false);
        return;
    }
    // The busy state ends here and not at the closing brace, so the focus change and the notice
    // below find the window ready for use.
    busy.reset();
    watchGridRows();
    setFocus();
    showYqNoticeIfDue();
}

void FormAlv::Berechnen() {
    setEntryEnabled(QStringLiteral("mnuItemExport"), true);
    Cls_Controler* c = AppControler;
    const QStringList active = [this] {
        QStringList codes;
        GetActivTyp(codes);
        return codes;
    }();
    if (AlvQuery::nurEinButton(i_AuswahlId, ntrue(),
                               active.contains(QStringLiteral("CCQV")) ||
                                   active.contains(QStringLiteral("CNQV")))) {
        // The refusal comes before the panels write into the filter, so this search leaves the
        // filter as the strip's hand-over left it.
        c->ShowMsgbox(c->LoadString(I_MsgNurEinButton), 0, QString());
        return;
    }
    Cls_UserDataFilter& filter = c->UserData();
    panelValues(filter);
    // The sound preset's entries stand over the profi panel's.
    if (auto* sound = dynamic_cast<OptionPanel*>(panel(2))) sound->ControlValues(filter);

    // The input carries addresses of the filter and of two window members and not copies, so the
    // filter must be complete before GetSelect is called.
    AlvQueryInput input;
    input.filter = &filter;
    input.mode = LineQueryInput::Mode::Search;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_spracheflag = c->i_spracheflag;
    input.i_BerechArt = i_BerechArt;
    input.vlMinLv = &VLminLV;
    input.lwaMax = &LWAmax;
    const AlvQueryResult result = AlvQuery::GetSelect(input);
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        // A refused query has produced no result, so the calculate entry is made available again
        // for another try.
        letMenueBerechnenTrue();
        return;
    }
    // Applied only for a real search and before it starts. The two other callers of AlvQuery in
    // this class leave the filter without these effects.
    AlvQuery::applyFilterEffects(result, filter);
    c->search(result.request);
    // Three caption lines.
    m_grid->horizontalHeader()->setFixedHeight(3 * m_grid->horizontalHeader()->fontMetrics().lineSpacing() +
                                               8);
    // Going back to the top puts the first rows of the new result in view, as the grid may still
    // be scrolled from the previous one.
    m_grid->scrollToTop();
    // The circuit results of the first row shown (the grid is sorted by price).
    if (getData() && currentRecord() >= 0) afterRowChanged(getData()->Items(), currentRecord());
}

// Builds the same query as a search but in marker mode, and only hands over its parts without
// running it. On false the target is untouched, and a message has been shown unless there was no
// controller.
bool FormAlv::GetSelect(SearchRequest& parts) {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return false;
    AlvQueryInput input;
    input.filter = &c->UserData();
    input.mode = LineQueryInput::Mode::Marker;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_spracheflag = c->i_spracheflag;
    input.i_BerechArt = i_BerechArt;
    input.vlMinLv = &VLminLV;
    input.lwaMax = &LWAmax;
    const AlvQueryResult result = AlvQuery::GetSelect(input);
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        return false;
    }
    parts = result.request;
    return true;
}

// Runs the query for one designation and returns its set without making it the window's data; a
// caller that wants that must call setData. Null means no usable result, and apart from a missing
// controller the user has then been told why.
std::shared_ptr<Cls_ResultSet> FormAlv::searchOneUnit(const QString& designation) {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return nullptr;
    Cls_UserDataFilter& filter = c->UserData();
    // No capacity and sound limits for the one unit; the guard puts them back on every path.
    Cls_UserDataFilter::SearchFlagsGuard flags(filter);
    // Set after the guard has been created, so the guard holds the earlier value and can restore
    // it when the method is left, also by an exception.
    filter.b_NoCheckQ = true;
    AlvQueryInput input;
    input.filter = &filter;
    input.mode = LineQueryInput::Mode::OneUnit;
    input.designation = designation;
    input.WertDestID = c->Envirement().WertDestID;
    input.PreisFaktorAll = c->Envirement().PreisFaktorAll();
    input.i_AuswahlId = i_AuswahlId;
    input.i_spracheflag = c->i_spracheflag;
    input.i_BerechArt = i_BerechArt;
    input.vlMinLv = &VLminLV;
    input.lwaMax = &LWAmax;
    std::shared_ptr<Cls_ResultSet> set;
    try {
        const AlvQueryResult result = AlvQuery::GetSelect(input);
        if (!result.ok()) {
            c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
            return nullptr;
        }
        set = c->GetDataRepAlv(result.request.s_Select, result.request.s_From, result.request.s_Where,
                               result.request.v_Where_muss, result.request.Calc_Id, result.request.va_QKorr,
                               result.request.b_LetLagerEmpty);
    } catch (const std::exception& error) {
        // The busy state is dropped before the message opens, because the caller may still hold a
        // guard and the user has to answer the box.
        BusyGuard::releaseAll();
        c->ShowMsgbox(c->LoadString(I_MsgSucheFehler) + QStringLiteral("\n") +
                          QString::fromUtf8(error.what()),
                      frimo::kStyleCritical);
        return nullptr;
    }
    // A search without a hit still delivers a set with one placeholder row, so a record count of 0
    // is not enough as a test; the blank typ catches that row.
    if (!set || set->Items().recordCount() == 0 || set->Items().isBlank(QStringLiteral("typ"))) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(c->LoadString(I_MsgKeinGeraet).replace(QStringLiteral("%1"), designation),
                      frimo::kStyleExclamation);
        return nullptr;
    }
    return set;
}

// Shows the circuit results that belong to one grid row. The row index is used both in the rows
// given and in the window's own set, so the two must have the same order.
void FormAlv::afterRowChanged(const RecordSet& rows, int row) {
    MachineParamAlv* strip = machineParamAlv();
    auto* set = dynamic_cast<CLS_AlvSet*>(getData().get());
    if (strip == nullptr || set == nullptr || row < 0 || row >= static_cast<int>(rows.rows().size())) return;
    const int id = rows.rowValue(row, CLS_AlvSet::VerfDatenOutId).toInt();
    // Valid ids run from 1 up to one below the count: with a count of 4 these are 1, 2 and 3. A
    // row without circuit results, id 0, leaves the strip unchanged.
    if (id < 1 || id >= set->circuitRecordCount()) return;
    RecordSet& items = set->Items();
    // The set's cursor is moved to the row before the strip receives the set, so that both refer
    // to the same unit.
    items.moveToRowIndex(row);
    strip->setKreislaufValues(*set, static_cast<int16_t>(id));
    strip->setLblVisibilety(true);
}

// Commands on a row ------------------------------------------------------------------------------------

void FormAlv::SetProjectPos() {
    // A new position carries no variant cost flags.
    obj_ProjectPos = positionFromRow(*this);
    // If no position could be built, the controller keeps the one it had and only the window's own
    // pointer is empty.
    if (!obj_ProjectPos) return;
    AppControler->setBenutzerPosition(obj_ProjectPos);
}

bool FormAlv::Show_Zubehoer(bool visible) {
    const bool filled = fillVariantsLv(visible);
    // Done after the fill, because dataSheetEntries also reaches for a button inside the variants
    // dialog. The data sheet exists for one circuit only, so two or more switch it off.
    if (AppControler != nullptr) dataSheetEntries(AppControler->UserData().KreislaufAnz < 2);
    return filled;
}

// The function returned may be empty when no such report is registered, so callers must test it
// before calling. It is a reference to the registered entry and not a copy.
const std::function<std::unique_ptr<LineReport>()>& FormAlv::reportFactory() const {
    const frimo::Components& parts = frimo::components();
    // Several circuits have their own offer; one circuit has the data sheet and the offer.
    if (AppControler != nullptr && AppControler->UserData().KreislaufAnz > 1)
        return parts.condenserCircuitsReport;
    return parts.lineReport[D::I_VFL];
}

void FormAlv::dataSheetEntries(bool enabled) {
    // A missing report for one circuit outweighs the caller's wish, so true cannot switch on an
    // entry that has no document behind it. The offer entries are not touched here.
    if (!frimo::components().lineReport[D::I_VFL]) enabled = false;
    setEntryEnabled(QStringLiteral("umnuGeraeted_bl"), enabled);
    setEntryEnabled(QStringLiteral("umnuGeraetedatenblatt"), enabled);
    VariantsDialog* dialog = AppControler != nullptr ? AppControler->View_VariantenLv() : nullptr;
    // The button is looked up by name and is set only if both the dialog and its widget exist;
    // otherwise the menu entries alone change.
    if (QWidget* widget = dialog != nullptr ? dialog->widget() : nullptr)
        if (auto* button = widget->findChild<QWidget*>(QStringLiteral("btn_Geraete_Datenblatt")))
            button->setEnabled(enabled);
}

void FormAlv::umnuZubehoer_Click() {
    Show_Zubehoer(true);
}

void FormAlv::DatenblattUeberVarianten(int16_t kind) {
    // Without the condenser documents their entries stay disabled.
    if (!reportFactory()) return;
    // The dialog is filled without being shown, and a failed fill ends the command. The value 1
    // then asks for the data sheet, any other value for the offer.
    if (!Show_Zubehoer(false)) return;
    VariantsDialog* dialog = AppControler->View_VariantenLv();
    if (kind == 1)
        dialog->btn_Geraete_Datenblatt_Click();
    else
        dialog->btn_Angebots_Datenblatt_Click();
}

// Chooses the rows a document is filled from: the grid's own, those of a search for the unit
// alone, or a pair copied into picked. The result points into one of these sets, so the caller
// must keep own and picked alive while using it. Null means that no row with the operating mode of
// the current one was found.
RecordSet* FormAlv::reportSelection(RecordSet& own, RecordSet& picked) {
    const QString typ = own.value(QStringLiteral("typ")).toString();
    const QString mode = own.value(QStringLiteral("Betriebsart")).toString();
    // Two speeds or a pole-changing unit: the grid holds every row the document needs.
    if (mode.toUpper() == QLatin1String("DAHLANDER") ||
        mode.contains(QLatin1String("PA"), Qt::CaseInsensitive))
        return &own;
    int hits = 0;
    // Counting runs on a clone, so the cursor of the grid's rows stays on the selected record. The
    // loop stops at the second hit, as two rows of the unit are enough.
    RecordSet rows = own.clone();
    for (rows.moveFirst(); !rows.eof() && hits < 2; rows.moveNext())
        if (rows.value(QStringLiteral("Typ")).toString() == typ) ++hits;
    if (hits >= 2) return &own;
    std::shared_ptr<Cls_ResultSet> single = searchOneUnit(typ);
    if (!single || single->Items().recordCount() == 0) return nullptr;
    RecordSet& s = single->Items();
    s.moveFirst();
    if (s.value(QStringLiteral("Betriebsart")).toString() == mode) {
        // The pointer returned leads into the new set, which is otherwise held only by a local
        // variable; making it the window's data keeps it alive after the return.
        setData(single);
        return &s;
    }
    // The first row had another mode, so the second is tried. For rows A and B with mode B wanted,
    // the cursor goes to B, and picked then receives B followed by A.
    if (s.recordCount() > 1) {
        s.moveNext();
        if (s.eof()) s.moveFirst();
    }
    // Also the way out for a single row with a different mode, since the cursor has not moved in
    // that case.
    if (s.value(QStringLiteral("Betriebsart")).toString() != mode) return nullptr;
    // The matching row first, then the row before it.
    Cls_Controler::addRec(s, picked);
    s.movePrevious();
    if (s.bof()) s.moveFirst();
    Cls_Controler::addRec(s, picked);
    picked.moveFirst();
    // The rows come from picked, but the set they were taken from becomes the window's data,
    // because CallDatenblatt looks up the chosen row in it.
    setData(single);
    return &picked;
}

// Fills a document for the selected grid row and restores the window's own result afterwards. The
// set is held in a local pointer throughout, since reportSelection may replace the window's data
// with that of another search.
void FormAlv::CallDatenblatt(int16_t reportType, const UnitChoice& choice) {
    Cls_Controler* c = AppControler;
    const int record = currentRecord();
    const std::shared_ptr<Cls_ResultSet> own = getData();
    auto* model = qobject_cast<RecordSetModel*>(m_grid->model());
    if (c == nullptr || record < 0 || !own || model == nullptr) return;
    // The rows as the grid shows them.
    RecordSet& items = model->recordSet();
    // The cursor has to stand on the selected record before reportSelection reads the type and the
    // operating mode from it.
    if (!items.moveToRowIndex(record)) return;
    m_dgridRowAct = int16_t(m_grid->currentIndex().row() + 1);
    // A row without a type is the placeholder of an empty search, for which there is no document.
    if (items.isBlank(QStringLiteral("typ"))) return;
    if (const auto& factory = reportFactory()) {
        // Declared outside the selection step because the pointer chosen below may lead into it
        // until the report is finished.
        RecordSet picked;
        RecordSet* selection = reportSelection(items, picked);
        // No matching row of the single-unit search: the grid's own rows, from a copy.
        RecordSet fallback;
        if (selection == nullptr) {
            // A search for one unit may have failed or found only other modes, so the window's own
            // set is put in place before the row is looked up in it.
            setData(own);
            fallback = items.clone();
            fallback.moveToRowIndex(record);
            selection = &fallback;
        }
        // The document reads the unit's rows the search gave for it: the grid's, or those of a
        // search for the unit alone that found its other operating mode.
        UnitChoice unit = choice;
        // Read again here because reportSelection may have changed the window's data; the rows
        // must be looked up in the set the selection came from.
        const std::shared_ptr<Cls_ResultSet> rated = getData();
        unit.rows = choiceOfRow(*selection, selection->currentRowIndex(), rated ? *rated : *own).rows;
        std::unique_ptr<LineReport> report = factory();
        // The report gets the controller and passes it on to its helper before it is filled, so
        // the filling step finds both in place.
        report->SetControler(c);
        report->SetAppcontrolerToHelper();
        report->DatenBlattAusfuellen(unit, reportType);
        // The window's own result again, whatever set the report read.
        setData(own);
    }
    // The menu state is set even when no report is registered and nothing was printed.
    letMenueBerechnenFalse();
    letMenueDatenblattTrue();
    LetMenueNeuewerteTrue();
    letmnu_zubehoerTrue();
    // Choosing a type stays possible only for exactly one circuit and when the window was not
    // called by Tavi.
    if (c->UserData().KreislaufAnz == 1 && !c->IsTaviAufrufer)
        letMenueTypauswahlTrue();
    else
        letMenueTypauswahlFalse();
}

void FormAlv::mnuItemCopyRecord_Click() {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    // Without a selected row there is nothing to take over, so the command just opens the project.
    if (currentRecord() < 0) {
        c->justShowProject();
        return;
    }
    if (!Show_Zubehoer(false)) return;
    // A unit chosen by the profi criteria is never taken as a stock unit.
    if (obj_ProjectPos && i_AuswahlId == D::I_PAuswahl) obj_ProjectPos->bLager = false;
    // The hand-over comes last, after the dialog has been filled and the stock flag cleared, so
    // that it works with the finished position.
    c->View_VariantenLv()->Project_Uebernehmen(VariantsDialog::HandOver::ByWindow);
}
