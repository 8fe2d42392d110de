/*
 * Connects the pump-circulation line to the program by storing, under I_LKP, a factory for its
 * report and the function that writes its answer block. Both run later, so registration must come
 * before either is asked for. The block combines the controller's user data with the record of the
 * last document.
 */
#include "reports/plk/PlkReports.h"

#include "reports/plk/Cls_PLKReport.h"
#include "reports/plk/Cls_PLKReportdata.h"

#include "AnswerFile.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

namespace frimo {
namespace {

using D = Cls_Definitions;

void pumpAnswerBlock(Cls_Controler& c, const UnitChoice& choice, QStringList& p, QStringList& a) {
    Cls_UserDataFilter& u = c.UserData();
    p << QStringLiteral("P_devicetype=") + QString::number(u.Typauswahl());
    // An empty refrigerant or air inlet leaves its key out; the numeric inputs are written even
    // when 0.
    if (!u.sKaeltemittel.isEmpty()) p << QStringLiteral("P_combo_refrigerant=") + u.sKaeltemittel;
    if (!u.Lufteintritt.isEmpty()) p << QStringLiteral("P_airinlet=") + u.Lufteintritt;
    p << QStringLiteral("P_humidity=") + answer::real(c, u.Feuchte);
    p << QStringLiteral("P_evapor=") + answer::real(c, u.VerdampfTemp);
    p << QStringLiteral("P_pumprate=") + answer::real(c, u.Umwaelzfaktor);
    p << QStringLiteral("P_qcapacity=") + answer::real(c, u.Kaelteleistung);
    p << answer::choiceLines(c);
    // Before the line's first document the record is a new, empty one.
    auto record = std::dynamic_pointer_cast<Cls_PLKReportdata>(c.reportData(D::I_LKP));
    // This record stays local and is not handed to the controller; its circuit count is 0.
    if (!record) record = std::make_shared<Cls_PLKReportdata>();
    a << answer::circuitLines(c, record->s_PLK_Var, record->si_Straenge, record->s_Straenge,
                              record->s_AnschlussEin, record->s_AnschlussAUS, record->s_Anschl_Mass_Einh);
    a << answer::accessoryLines(c, choice);
}

} // namespace

void registerPlkReports() {
    components().lineReport[D::I_LKP] = [] { return std::make_unique<Cls_PLKReport>(); };
    answer::registerBlock(D::I_LKP, pumpAnswerBlock);
}

} // namespace frimo
