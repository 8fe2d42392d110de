// FormLKR: what the window does with a result row: the variants and accessories dialog, the
// data sheet and offer (both made through the dialog, with the unit's chosen options) and the
// hand-over of the row into a project.

#include "selection/lkr/FormLKR.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/LineReport.h"
#include "core/VariantsDialog.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/SelectionPosition.h"
#include "selection/lkr/LkrSearch.h"

#include <QTableView>

namespace {
using D = Cls_Definitions;
}

bool FormLKR::GetSelect(SearchRequest& parts) {
    return lkr::partsQuery(*this, parts);
}

void FormLKR::SetProjectPos() {
    std::shared_ptr<Cls_ProjectPos> pos = positionFromRow(*this);
    if (!pos) return;
    o_ProjectPos = pos;
    AppControler->setBenutzerPosition(o_ProjectPos);
}

bool FormLKR::Show_Zubehoer(bool Visible) {
    return fillVariants(Visible, QString());
}

void FormLKR::umnuZubehoer_Click() {
    Show_Zubehoer(true);
}

void FormLKR::DatenblattUeberVarianten(int16_t reportType) {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    // The document reads the inputs as they stand now, not as at the last search.
    panelValues(c->UserData());
    if (!Show_Zubehoer(false)) return;
    VariantsDialog* dialog = c->View_Varianten();
    if (reportType == 1)
        dialog->btn_Geraete_Datenblatt_Click();
    else
        dialog->btn_Angebots_Datenblatt_Click();
}

void FormLKR::CallDatenblatt(int16_t reportType, const UnitChoice& choice) {
    const int record = currentRecord();
    if (record < 0 || !getData() || AppControler == nullptr) return;
    m_dgridRowAct = int16_t(m_grid->currentIndex().row() + 1);
    RecordSet& items = getData()->Items();
    if (!items.moveToRowIndex(record) || items.isBlank(QStringLiteral("typ"))) return;
    startLineReport(choice, reportType);
}

void FormLKR::mnuItemCopyRecord_Click() {
    if (AppControler == nullptr) return;
    CopyRecord();
}

void FormLKR::CopyRecord() {
    Cls_Controler* c = AppControler;
    if (c == nullptr) return;
    if (currentRecord() < 0) {
        c->justShowProject();
    } else {
        // Filling the dialog makes the row's position afresh: a unit chosen by the profi criteria
        // is never taken as a stock unit, so its flag is cleared on that position.
        if (Show_Zubehoer(false)) {
            if (i_AuswahlId == D::I_PAuswahl && o_ProjectPos) o_ProjectPos->bLager = false;
            c->View_Varianten()->Project_Uebernehmen(VariantsDialog::HandOver::ByWindow);
        }
    }
}
