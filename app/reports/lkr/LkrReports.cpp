/*
 * Hooks the DX line into the program: a factory for its report and a function that writes its part
 * of the answer file. registerLkrReports enters both under I_LKR, and until it has run neither
 * table has an entry from here. The answer block takes the inputs from the controller's user data
 * and the article from the published record.
 */
#include "reports/lkr/LkrReports.h"

#include "reports/lkr/Cls_LKDReport.h"
#include "reports/lkr/Cls_LKDReportdata.h"

#include "AnswerFile.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

namespace frimo {
namespace {

using D = Cls_Definitions;

void dxAnswerBlock(Cls_Controler& c, const UnitChoice& choice, QStringList& p, QStringList& a) {
    Cls_UserDataFilter& u = c.UserData();
    p << QStringLiteral("P_devicetype=") + QString::number(u.Typauswahl());
    // The inputs carry either an air inlet, marked by P_opt_dt1, or the room temperature value as
    // P_TDiff, not both.
    if (!u.Lufteintritt.isEmpty()) {
        p << QStringLiteral("P_airinlet=") + u.Lufteintritt << QStringLiteral("P_opt_dt1=true");
    } else {
        p << QStringLiteral("P_TDiff=") + answer::real(c, u.RaumTemperatur);
    }
    p << QStringLiteral("P_evapor=") + answer::real(c, u.VerdampfTemp);
    p << QStringLiteral("P_qcapacity=") + answer::real(c, u.Kaelteleistung);
    if (!u.sKaeltemittel.isEmpty()) p << QStringLiteral("P_combo_refrigerant=") + u.sKaeltemittel;
    p << answer::choiceLines(c);
    // Before the line's first document the record is a new, empty one.
    const auto record = std::dynamic_pointer_cast<Cls_LKDReportdata>(c.reportData(D::I_LKR));
    // The line is written even without a record, then with nothing after the equals sign.
    a << QStringLiteral("A_article=") + (record ? record->s_GeraeteArtNr : QString());
    a << answer::accessoryLines(c, choice);
}

} // namespace

void registerLkrReports() {
    components().lineReport[D::I_LKR] = [] { return std::make_unique<Cls_LKDReport>(); };
    answer::registerBlock(D::I_LKR, dxAnswerBlock);
}

} // namespace frimo
