#include "selection/lkr/LkrSearch.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/Twips.h"
#include "core/VariantsDialog.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "selection/lkr/Cls_DAO_Standard.h"
#include "selection/lkr/Cls_ViewAdapter.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkdQuery.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <algorithm>

namespace lkr {

using D = Cls_Definitions;

/// The defrost hint with the temperature filled in ("%1").
constexpr int16_t kTextAbtauungGrenze = 3932;

QString defrostHint(Cls_Controler& controler) {
    // The given text names the limit in °C; another unit system gets it in its own unit.
    if (controler.Envirement().getUnitSystemID() <= Cls_Units::getSYSTEM_STANDARD_ID())
        return controler.LoadString(FormLKR::I_MsgAbtauung);
    const double shown = controler.LoadUnitVal(double(kAbtauungUnter), 1).toDouble();
    return controler.LoadString(kTextAbtauungGrenze)
        .arg(frimo::formatGeneral(shown, controler.Envirement().separators(), 7) + QLatin1Char(' ') +
             controler.LoadUnit(QStringLiteral("#1#")));
}

bool refrigerantList(QVector<int16_t>& codes, QStringList& names) {
    Cls_DAO_Standard dao;
    return dao.GetLKDKaeltemittel(codes, names);
}

MachineParameters::StartValues startValues(Cls_Controler* controler) {
    if (controler == nullptr) return {};
    const Cls_LineAuswahlkrit& dx = controler->LKRAuswahlkriterien();
    MachineParameters::StartValues values;
    values.Lufteintritt = dx.LufteintrittText;
    values.Traum = dx.Traum;
    values.Verdampf = dx.Verdampf;
    values.QoKaelteleistung = dx.QoKaelteleistung;
    values.Kaeltemittel = dx.Kaeltemittel;
    return values;
}

void attachColumnModel(FormLKR& window) {
    Cls_Controler* c = window.AppControler;
    auto* model = c != nullptr ? dynamic_cast<Cls_ViewAdapter*>(c->getViewAdapt(D::I_LKR)) : nullptr;
    if (model == nullptr) return;
    QPointer<FormLKR> w(&window);
    model->host.window = &window;
    model->host.grid = window.DataGrid1();
    model->host.auswahlId = [w] { return w ? w->i_AuswahlId : int16_t(D::I_SAuswahl); };
    model->host.berechArt = [w] { return w ? w->i_BerechArt : int16_t(D::I_Dt1); };
    model->host.afterFormat = [w] {
        if (!w) return;
        // A caption wider in the user's language and font than its column widens the column.
        QTableView* grid = w->DataGrid1();
        QHeaderView* header = grid->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            if (!grid->isColumnHidden(column))
                grid->setColumnWidth(column,
                                     std::max(grid->columnWidth(column), header->sectionSizeHint(column)));
        // Columns wider together than the grid can be scrolled to.
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        w->letMenueBerechnenFalse();
        w->LetMenueNeuewerteTrue();
        w->letMenueDatenblattTrue();
        w->letmnu_zubehoerTrue();
    };
    model->activeButtons = [w] {
        QStringList codes;
        if (!w) return codes;
        int16_t last = -1;
        for (const char* name : {"MachVerdPerlaneN", "MachVerdZyr"})
            if (ButtonPicker* picker = w->buttonPicker(QLatin1String(name)))
                picker->GetStringOfActiveButton(codes, last);
        return codes;
    };
    model->controlHost = [w, c](int16_t, int16_t, int16_t selectionId) -> QWidget* {
        if (selectionId == D::I_VZAuswahl)
            return c->View_Varianten() != nullptr ? c->View_Varianten()->widget() : nullptr;
        return w.data();
    };
}

frimo::CellText gridCellText(FormLKR& window) {
    Cls_Controler* c = window.AppControler;
    auto* model = c != nullptr ? dynamic_cast<Cls_ViewAdapter*>(c->getViewAdapt(D::I_LKR)) : nullptr;
    if (model == nullptr) return {};
    const QStringList formats = model->gridFormats();
    frimo::Separators seps = c->Envirement().separators();
    // A thousands separator that is the export's field separator would split a number into
    // two fields: such numbers go without grouping.
    if (seps.thou == QString(frimo::kCsvSeparator)) seps.thou.clear();
    return [formats, seps](const QVariant& value, int column) {
        return GridColumnModel::cellText(value, formats.value(column), seps);
    };
}

QString headerToolTip(FormLKR& window, int x) {
    Cls_Controler* c = window.AppControler;
    auto* model = c != nullptr ? dynamic_cast<Cls_ViewAdapter*>(c->getViewAdapt(D::I_LKR)) : nullptr;
    if (model == nullptr) return {};
    return model->getToolTipText(model->getColIndex(float(frimo::pixelsToTwipsX(x, window.DataGrid1()))));
}

namespace {

LkdQueryInput queryInput(FormLKR& window, Cls_Controler& c) {
    LkdQueryInput input;
    input.filter = &c.UserData();
    input.WertDestID = c.Envirement().WertDestID;
    input.PreisFaktorAll = c.Envirement().PreisFaktorAll();
    input.i_AuswahlId = window.i_AuswahlId;
    input.i_BerechArt = window.i_BerechArt;
    return input;
}

} // namespace

bool partsQuery(FormLKR& window, SearchRequest& parts) {
    Cls_Controler* c = window.AppControler;
    if (c == nullptr) return false;
    LkdQueryInput input = queryInput(window, *c);
    input.partsMode = true;
    const LkdQueryResult result = LkdQuery::GetSelect(input);
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        return false;
    }
    parts = result.request;
    return true;
}

void search(FormLKR& window) {
    Cls_Controler* c = window.AppControler;
    if (c == nullptr) return;
    const LkdQueryResult result = LkdQuery::GetSelect(queryInput(window, *c));
    if (!result.ok()) {
        c->ShowMsgbox(c->LoadString(result.i_MsgId), frimo::kStyleExclamation);
        window.letMenueBerechnenTrue();
        return;
    }
    LkdQuery::applyFilterEffects(result, c->UserData());
    c->search(result.request);
}

} // namespace lkr
