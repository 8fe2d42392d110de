/*
 * Connects the DX window with the query builder, the database access and the controller. Both
 * search and partsQuery collect their input through queryInput and show the message of a refused
 * query; search then applies the filter effects and runs the request, whereas partsQuery hands the
 * request back. The filter must already hold the panels' inputs, since nothing here reads the
 * panels.
 */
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

bool refrigerantList(QVector<int16_t>& codes, QStringList& names) {
    Cls_DAO_Standard dao;
    return dao.GetLKDKaeltemittel(codes, names);
}

MachineParameters::StartValues startValues(Cls_Controler* controler) {
    if (controler == nullptr) return {};
    const Cls_LineAuswahlkrit& dx = controler->LKRAuswahlkriterien();
    MachineParameters::StartValues values;
    // The text travels beside the number because an empty text tells the input strip that the
    // caller gave no air inlet, which a 0 could not.
    values.Lufteintritt = dx.LufteintrittText;
    values.LufteintrittWert = dx.Lufteintritt;
    values.Traum = dx.Traum;
    values.Verdampf = dx.Verdampf;
    values.QoKaelteleistung = dx.QoKaelteleistung;
    values.Kaeltemittel = dx.Kaeltemittel;
    return values;
}

namespace {

LkdQueryInput queryInput(FormLKR& window, Cls_Controler& c) {
    LkdQueryInput input;
    // The input points at the controller's own filter, not at a copy, so it must not outlive the
    // controller.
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
    // Written on success alone; after a refusal the caller's request is unchanged.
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
    // The effects go into the filter before the controller starts, so the search runs with the
    // changed filter.
    LkdQuery::applyFilterEffects(result, c->UserData());
    c->search(result.request);
}

} // namespace lkr
