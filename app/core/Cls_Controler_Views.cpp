// Cls_Controler: the selection windows of the five lines, and the members that drive the open
// window of a device type (control items, expressions, standard values, documents).

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Cls_Meldungen.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/InputPanel.h"
#include "core/LineReport.h"
#include "core/OptionPanel.h"
#include "core/OptionWindow.h"
#include "core/ReportWindow.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/VariantsDialog.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSet.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"

#include <QTableView>

namespace {

// Guards each index into the per-line arrays, so ids below 0 and from kLineCount up are refused
// before an element is touched.
bool isLine(int16_t id) {
    return id >= 0 && id < frimo::kLineCount;
}

/// The status text box at the top of every selection window.
const QString kStatusBox = QStringLiteral("tf_Msg");

} // namespace

// Gives the name under which a line's input panel is looked up in its selection window. An id
// outside the five lines gives a null string, so callers must still check the panel they get back.
QString Cls_Controler::inputPanelName(int16_t i_ViewId) {
    switch (i_ViewId) {
    case Cls_Definitions::I_LKS:
        return QStringLiteral("MachineParamLks");
    case Cls_Definitions::I_LKP:
        return QStringLiteral("MachineParamplk");
    case Cls_Definitions::I_LKR:
        return QStringLiteral("MachineParameters");
    case Cls_Definitions::I_RKL:
        return QStringLiteral("MachineParamSrk");
    case Cls_Definitions::I_VFL:
        return QStringLiteral("MachineParamAlv");
    default:
        return {};
    }
}

// The pointer is borrowed, as m_views keeps the window. It is null for a bad id and for a line
// that ShowView has not built yet, but not for a window that finalizeView has merely unloaded.
SelectionWindow* Cls_Controler::getView(int16_t i_ViewId) const {
    return isLine(i_ViewId) ? m_views[i_ViewId].get() : nullptr;
}

// Null until createColumnModel has filled the line's slot, so the forwarding members below check
// it before use.
ColumnModel* Cls_Controler::getViewAdapt(int16_t i_ViewId) const {
    return isLine(i_ViewId) ? m_viewAdapters[i_ViewId].get() : nullptr;
}

// Builds the line's column model once; a further call keeps the model that is there. With no
// registered factory, or one that returns null, the slot stays empty and getViewAdapt goes on
// answering null.
void Cls_Controler::createColumnModel(int16_t i_ViewId) {
    if (!isLine(i_ViewId) || m_viewAdapters[i_ViewId]) return;
    const auto& factory = frimo::components().columnModel[i_ViewId];
    if (!factory) return;
    m_viewAdapters[i_ViewId] = factory();
    if (m_viewAdapters[i_ViewId]) m_viewAdapters[i_ViewId]->AppControler = this;
}

// Resets the window state first, because a maximized or minimized window would not take the new
// geometry. At 96 dpi a pixel is 15 twips, so 12150 by 8685 comes to 810 by 579 pixels, with the
// corner at -4, -4.
void Cls_Controler::placeView(QWidget* window) {
    if (window == nullptr) return;
    window->setWindowState(Qt::WindowNoState);
    frimo::setGeometryTwips(window, -60, -60, 12150, 8685);
}

// Builds the option window at the first call and returns the same one afterwards. The result is
// null when no factory is registered, which createView tests before using the member.
OptionWindow* Cls_Controler::DlgZuVorbereiten() {
    if (!m_viewDlgZu && frimo::components().optionWindow) {
        m_viewDlgZu = frimo::components().optionWindow();
        if (m_viewDlgZu) m_viewDlgZu->AppControler = this;
    }
    return m_viewDlgZu.get();
}

// Runs once for each line, when ShowView has just made its window. The shared dialogs and the
// controller pointer are set up before loadWindow, so that code running during the load can
// already reach them.
void Cls_Controler::createView(int16_t t, SelectionWindow& window) {
    const bool condenserOrDryCooler = t == Cls_Definitions::I_VFL || t == Cls_Definitions::I_RKL;
    if (condenserOrDryCooler) SetGeodLevel(t, 0);
    if (DlgZuVorbereiten()) m_viewDlgZu->InitialValues();
    // The variants dialogs are split by line: I_RKL gets only the Lv dialog, I_VFL gets both, and
    // the other lines only this one. Each is built by the first line that needs it and shared from
    // then on.
    if (t != Cls_Definitions::I_RKL && !m_viewVarianten && frimo::components().variantsDialog) {
        m_viewVarianten = frimo::components().variantsDialog();
        if (m_viewVarianten) m_viewVarianten->AppControler = this;
    }
    if (condenserOrDryCooler && !m_viewVariantenLv && frimo::components().variantsDialogLv) {
        m_viewVariantenLv = frimo::components().variantsDialogLv();
        if (m_viewVariantenLv) {
            m_viewVariantenLv->AppControler = this;
            m_viewVariantenLv->b_MeShow = true;
        }
    }
    // Stands outside the creation block because the dialog may already have been built for another
    // line; the flag is then set on that existing dialog too.
    if (t != Cls_Definitions::I_RKL && m_viewVarianten) m_viewVarianten->b_MeShow = true;
    window.AppControler = this;
    // Messages are directed to this window before it loads, so that a message raised while loading
    // lands in its own status box and not in that of the window opened before.
    Meldungen().view_Aufrufende = window.widget();
    Meldungen().s_Ausgabe = kStatusBox;
    window.loadWindow();
}

// Opens a line's window in steps: build it at first use, load it again if it was unloaded, place
// and show it, then bring the shared option window in step with the line. The limits set at the
// top are set again at every showing, also for a window that already exists.
void Cls_Controler::ShowView(int16_t t) {
    if (!isLine(t)) return;
    SetLeistungsgrenze(25, 25);
    SetSchallItems(3, 10);
    // Resets an option window left from an earlier showing. At the very first showing neither
    // dialog exists yet, and createView makes this call itself.
    if (m_viewVarianten && m_viewDlgZu) m_viewDlgZu->InitialValues();

    if (!m_views[t]) {
        if (!frimo::components().selectionWindow[t]) return;
        // The window is stored before createView loads it, so getView(t) already finds it during
        // the load. If the factory returns null, the slot stays empty and the next call tries
        // again.
        m_views[t] = frimo::components().selectionWindow[t]();
        if (!m_views[t]) return;
        createView(t, *m_views[t]);
    }
    SelectionWindow& window = *m_views[t];
    // A window unloaded by finalizeView builds its panels again with the controller it kept.
    if (!window.isLoaded()) window.loadWindow();
    QWidget* widget = window.widget();
    {
        // The placing is the program's; the size the user left the window at last comes back
        // over the table's size.
        const frimo::WindowSizeMemory::Placing placing(widget);
        // The frame is known only once the window shows: a window placed before it shows is
        // placed again after, so that its outer edges stand where the table says.
        if (t == Cls_Definitions::I_RKL) {
            placeView(widget);
            widget->show();
            placeView(widget);
        } else if (t == Cls_Definitions::I_VFL) {
            // This line's window gets only a position and a width from the program; its height is
            // left alone, and unlike placeView the call here is not preceded by a reset of the
            // window state.
            frimo::moveTwipsKeepHeight(widget, -60, -60, 12150);
            widget->show();
            frimo::moveTwipsKeepHeight(widget, -60, -60, 12150);
        } else {
            widget->show();
            placeView(widget);
        }
        // Must follow the last placing, which would otherwise overwrite the restored size, and
        // must stay in this block while the Placing object is still alive.
        frimo::WindowSizeMemory::restore(widget);
    }
    if (InputPanel* panel = window.inputPanel(inputPanelName(t))) panel->CheckUserValueNumeric();
    // Ends the guards of the callers as well, not just one taken here, so the hourglass is gone by
    // the time ShowView returns.
    BusyGuard::releaseAll();
    if (m_viewDlgZu) {
        // One option window serves all lines, so it is told at every showing which line is active
        // and which unit system its texts use. This comes before initDlgZuUnitOcx, which the
        // line's window runs last.
        m_viewDlgZu->ViewActiveId = t;
        m_viewDlgZu->setNewUnitText(Envirement().getUnitSystemID());
    }
    window.initDlgZuUnitOcx();
}

// Unloads the window and finalizes the model but destroys neither: both stay in their slots, and
// ShowView loads the same window again. The order differs by line, with the model first for I_LKR
// and the window first for the others, so keep the two branches apart.
void Cls_Controler::finalizeView(int16_t t) {
    if (!isLine(t)) return;
    SelectionWindow* window = m_views[t].get();
    ColumnModel* model = m_viewAdapters[t].get();
    if (t == Cls_Definitions::I_LKR) {
        if (model) model->finalize();
        if (window) window->unloadWindow();
    } else {
        if (window) window->unloadWindow();
        if (model) model->finalize();
    }
}

// Control items, expressions and standard values -----------------------------------------------

void Cls_Controler::GetControlTabelItems(int16_t s_LangId, RecordSet& rst_Complete, int16_t& errorId,
                                         int16_t i_ViewActId) {
    // Without a configurator the list stays empty and is still handed to the model, while
    // rst_Complete and errorId keep what the caller passed in.
    QStringList codes;
    if (AppConfigurator)
        AppConfigurator->GetControlTabelItems(s_LangId, rst_Complete, errorId, i_ViewActId, codes);
    if (ColumnModel* model = getViewAdapt(i_ViewActId)) model->setTypId(codes);
}

RecordSet* Cls_Controler::RstControlItems(int16_t i_ActViewId) const {
    ColumnModel* model = getViewAdapt(i_ActViewId);
    return model ? model->RstControlItems() : nullptr;
}

// An invalid QVariant means that the line has no model, which a caller can tell apart from an
// empty text.
QVariant Cls_Controler::GetBez(int16_t i_ActViewId, int16_t i_BezId) const {
    ColumnModel* model = getViewAdapt(i_ActViewId);
    return model ? QVariant(model->GetBez(i_BezId)) : QVariant();
}

int16_t Cls_Controler::GetBezId(int16_t i_ActViewId, const QString& text) const {
    ColumnModel* model = getViewAdapt(i_ActViewId);
    return model ? model->GetBezId(text) : int16_t(0);
}

// Needs both the model and the window, because the selection id is read from the window;
// LetExpressionToControl gets it from its caller instead. If either is missing, the result is an
// invalid QVariant and i_BezId is left as it was.
QVariant Cls_Controler::GetExpressionFromControl(int16_t i_ActViewId, int16_t i_CtrId, int16_t i_SubContolId,
                                                 int16_t& i_BezId, QVariant* i_CheckValue) const {
    ColumnModel* model = getViewAdapt(i_ActViewId);
    SelectionWindow* window = getView(i_ActViewId);
    if (model == nullptr || window == nullptr) return {};
    return model->GetExpressionFromControl(window->i_AuswahlId, i_CtrId, i_SubContolId, i_BezId,
                                           i_CheckValue);
}

void Cls_Controler::LetExpressionToControl(int16_t i_ActViewId, int16_t i_AuswahlId, int16_t i_CtrId,
                                           int16_t i_SubCtrId, QString& s_Bez, int16_t i_BezId) {
    if (ColumnModel* model = getViewAdapt(i_ActViewId))
        model->LetExpressionToControl(i_AuswahlId, i_CtrId, i_SubCtrId, s_Bez, i_BezId);
}

// Loads the German items whatever the program language is, because the model keeps a clone of them
// in rst_LkBezDt. When the language is German, the same records also fill the equipment panel and
// the second load is skipped.
void Cls_Controler::refreshVentCombo(int16_t i_ActViewId) {
    SelectionWindow* window = getView(i_ActViewId);
    ColumnModel* model = getViewAdapt(i_ActViewId);
    if (window == nullptr || model == nullptr) return;
    RecordSet german;
    GetControlTabelItems(Cls_Definitions::I_Sp_D, german, i_ErrorId, i_ActViewId);
    model->rst_LkBezDt = german.clone();
    RecordSet items = german;
    if (i_spracheflag != Cls_Definitions::I_Sp_D) {
        // Gives the second load an empty set of its own in place of the copy of the German one.
        // Its type codes also replace those the first load handed to the model.
        items = RecordSet();
        GetControlTabelItems(i_spracheflag, items, i_ErrorId, i_ActViewId);
    }
    const QStringList active = model->GetStringOfActiveButton();
    if (OptionPanel* equipment = window->optionPanel(QStringLiteral("MachineEquip")))
        equipment->SetControlItems(active, items);
}

// Hides the pictures of all active buttons and then shows the one asked for; in the reverse order
// the new picture would be hidden again. A button picker of that name takes precedence over the
// cooler-type page.
void Cls_Controler::SetPicVisible(int16_t i_ActViewId, const QString& s_OcxName, const QString& s_ButtonId) {
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return;
    if (ButtonPicker* picker = window->buttonPicker(s_OcxName)) {
        picker->SetAllActiveButtonsVisibleFalse();
        picker->SetPicVisible(s_ButtonId);
        return;
    }
    // The cooler-type panel is no button picker, but is addressed the same way.
    CoolerTypePage* page = window->coolerTypePage();
    if (page != nullptr && s_OcxName.compare(QLatin1String("DlgZu_Kuehlertypen"), Qt::CaseInsensitive) == 0) {
        page->SetAllActiveButtonsVisibleFalse();
        page->SetPicVisible(s_ButtonId);
    }
}

// For I_LKS and I_LKP the two pickers are set as well, whatever panel s_OcxName names and even if
// no such panel exists. Other lines stop after the panel.
void Cls_Controler::LetControlsStandard(int16_t i_ActViewId, const QString& s_OcxName) {
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return;
    if (OptionPanel* panel = window->optionPanel(s_OcxName)) panel->LetControlsStandard();
    if (i_ActViewId != Cls_Definitions::I_LKS && i_ActViewId != Cls_Definitions::I_LKP) return;
    for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"}) {
        ButtonPicker* picker = window->buttonPicker(QLatin1String(name));
        if (picker == nullptr) continue;
        if (i_ActViewId == Cls_Definitions::I_LKS)
            picker->SettingsLks();
        else
            picker->SettingsPlk();
    }
}

// The panel knows its controls by name, so the three ids are first turned into a control name by
// Cls_Definitions.
void Cls_Controler::ClickControlItem(int16_t i_ActViewId, const QString& s_OcxName, const QString& s_ItemText,
                                     int16_t i_CtrId, int16_t i_SubCtrId, int16_t i_AuswahlId) {
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return;
    if (OptionPanel* panel = window->optionPanel(s_OcxName))
        panel->ClickControlItem(s_ItemText, Cls_Definitions().ControlName(i_CtrId, i_SubCtrId, i_AuswahlId));
}

// beiQKata counts for I_LKR alone; on other lines the flag is ignored and the ordinary initial
// values are set.
void Cls_Controler::LetInitialValues(int16_t i_ActViewId, bool beiQKata) {
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return;
    InputPanel* panel = window->inputPanel(inputPanelName(i_ActViewId));
    if (panel == nullptr) return;
    if (beiQKata && i_ActViewId == Cls_Definitions::I_LKR)
        panel->LetInitialValuesQKata();
    else
        panel->LetInitialValues();
}

void Cls_Controler::setStandardValues(int16_t i_ActViewId) {
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return;
    if (InputPanel* panel = window->inputPanel(inputPanelName(i_ActViewId))) panel->setStandardValues();
}

// Goes through the same menu handler that ShowViewTaviAufruf uses for its automatic search.
// Nothing happens when the line's window was never built.
void Cls_Controler::StartSearch(int16_t i_ActViewId) {
    if (SelectionWindow* window = getView(i_ActViewId)) window->mnu_item_Berechnen_Click();
}

void Cls_Controler::neueWerte(int16_t i_ActViewId) {
    if (SelectionWindow* window = getView(i_ActViewId)) window->mnu_neuewerte_Click();
}

void Cls_Controler::setNewUnitText(int16_t UnitSystemID, int16_t i_ActViewId) {
    if (SelectionWindow* window = getView(i_ActViewId)) window->setNewUnitText(UnitSystemID);
}

void Cls_Controler::setNewUnitValues(int16_t UnitSystemID, int16_t i_ActViewId) {
    if (SelectionWindow* window = getView(i_ActViewId)) window->setNewUnitValues(UnitSystemID);
}

// True is possible only for rule 0 on I_LKR, I_LKS or I_LKP, when the picker reports its QX button
// active. False therefore also covers an unknown rule, another line and a window not yet built.
bool Cls_Controler::b_SetCompanyRules(int16_t i_RuleId, int16_t i_ActViewId) {
    if (i_ActViewId != Cls_Definitions::I_LKR && i_ActViewId != Cls_Definitions::I_LKS &&
        i_ActViewId != Cls_Definitions::I_LKP)
        return false;
    if (i_RuleId != 0) return false;
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return false;
    const ButtonPicker* picker = window->buttonPicker(QStringLiteral("MachVerdPerlaneN"));
    return picker != nullptr && picker->IsButtonQXActiv();
}

// Documents ----------------------------------------------------------------------------------

void Cls_Controler::CallDatenblatt(int16_t i_ActViewId, int16_t i_IndexDabla, const UnitChoice& choice) {
    if (!isLine(i_ActViewId)) return;
    if (i_IndexDabla != Cls_Definitions::I_GERAETEBLATT && i_IndexDabla != Cls_Definitions::I_ANGEBOTSBLATT)
        return;
    // The report window is one shared instance. Line and report type are set on it before the
    // selection window starts the document, and GetViewActivId and GetReportTypId read them back
    // from there.
    ReportWindow::DefaultInstance& report = ReportWindow::defaultInstance();
    report.SetViewActiveId(i_ActViewId);
    report.SetReportTypId(i_IndexDabla);
    report.AppControler = this;
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return;
    window->CallDatenblatt(i_IndexDabla, choice);
    // The grid stands again on the row the document was made for, whatever the report did.
    const int row = window->DgridRowAct() - 1;
    // The grid's row counts from 1 and the record set from 0, so row 3 moves to record 2. Row 0
    // gives -1: the records then go to the first one, while the grid below keeps its current cell.
    if (window->getData()) window->getData()->Items().move(std::max(row, 0));
    QTableView* grid = window->DataGrid1();
    // Keeps the current column; with no current cell the column is -1 and becomes 0.
    if (grid != nullptr && grid->model() != nullptr && row >= 0 && row < grid->model()->rowCount())
        grid->setCurrentIndex(grid->model()->index(row, std::max(grid->currentIndex().column(), 0)));
}

std::shared_ptr<ReportRecord> Cls_Controler::reportData(int16_t i_ViewId) const {
    return isLine(i_ViewId) ? m_reportData[std::size_t(i_ViewId)] : nullptr;
}

// Replaces the line's record, and a null pointer clears it. Whoever got the old one from
// reportData still shares it, so it lives on until the last holder lets go.
void Cls_Controler::setReportData(int16_t i_ViewId, std::shared_ptr<ReportRecord> record) {
    if (isLine(i_ViewId)) m_reportData[std::size_t(i_ViewId)] = std::move(record);
}

int16_t Cls_Controler::GetReportTypId() const {
    return ReportWindow::defaultInstance().I_ReportTyp;
}

int16_t Cls_Controler::GetViewActivId() const {
    return ReportWindow::defaultInstance().i_ViewActiveId;
}

void Cls_Controler::ShowVarZub(int16_t i_ActViewId) {
    SelectionWindow* window = getView(i_ActViewId);
    if (window == nullptr) return;
    // Set before the click, so that the handler can already see that the call comes from the
    // report.
    window->setCallFromReport(true);
    window->umnuZubehoer_Click();
}

// Unloads the dialog before showing it, so that a unit shown earlier does not stay open under the
// new request. Returns false when no line that uses this dialog has been opened yet, since
// createView is what builds it.
bool Cls_Controler::GetDataVarZub(int16_t i_ActViewId, const QString& s_Select, const QString& s_From,
                                  const QString& s_Where, const QString& s_GeraetArtnr, int16_t i_Geraet,
                                  int16_t i_LangId, const QString& s_Artnr_Var) {
    if (!m_viewVarianten) return false;
    m_viewVarianten->unloadDialog();
    VariantsDialog::UnitRequest request;
    request.i_ActViewId = i_ActViewId;
    request.s_Select = s_Select;
    request.s_From = s_From;
    request.s_Where = s_Where;
    request.s_GeraetArtnr = s_GeraetArtnr;
    request.i_Geraet = i_Geraet;
    request.i_LangId = i_LangId;
    request.s_Artnr_Var = s_Artnr_Var;
    return m_viewVarianten->showUnit(request);
}

bool Cls_Controler::GetDataVarZubLv(int16_t GeraeteId, double d_PreisFaktorAll, int16_t langId,
                                    const QString& gtyp, const QString& gBetrArt, const QString& VarBetrArt) {
    // The other variants dialog is closed first, even if the Lv dialog turns out not to exist and
    // the call returns false.
    if (m_viewVarianten) m_viewVarianten->unloadDialog();
    if (!m_viewVariantenLv) return false;
    VariantsDialog::UnitRequestLv request;
    request.GeraeteId = GeraeteId;
    request.d_PreisFaktorAll = d_PreisFaktorAll;
    request.langId = langId;
    request.gtyp = gtyp;
    request.gBetrArt = gBetrArt;
    request.VarBetrArt = VarBetrArt;
    return m_viewVariantenLv->showUnitLv(request);
}

// Without a model the caller's list keeps its old content; it is not emptied.
void Cls_Controler::getTypIdView(QStringList& sa_TypGeraeteId, int16_t i_ViewId) const {
    if (ColumnModel* model = getViewAdapt(i_ViewId)) sa_TypGeraeteId = model->getTypId();
}
