/*
 * Connects the brine line to the program: registration stores a factory for the report and the
 * answer-file block, both under D::I_LKS. The block takes the duty from the user's filter, but
 * circuits and connections from the record the controller keeps.
 */
#include "reports/lks/LksReports.h"

#include "reports/lks/Cls_LKSReport.h"
#include "reports/lks/Cls_LKSReportdata.h"

#include "AnswerFile.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

namespace frimo {
namespace {

using D = Cls_Definitions;

void brineAnswerBlock(Cls_Controler& c, const UnitChoice& choice, QStringList& p, QStringList& a) {
    Cls_UserDataFilter& u = c.UserData();
    p << QStringLiteral("P_devicetype=") + QString::number(u.Typauswahl());
    // Brine and air inlet are left out when empty; the numeric lines are written even for 0.
    if (!u.s_Sole.isEmpty()) p << QStringLiteral("P_combo_brine=") + answer::brineName(c, D::I_LKS);
    p << QStringLiteral("P_conc=") + answer::real(c, u.Konz);
    if (!u.Lufteintritt.isEmpty()) p << QStringLiteral("P_airinlet=") + u.Lufteintritt;
    p << QStringLiteral("P_humidity=") + answer::real(c, u.Feuchte);
    p << QStringLiteral("P_brineinlet=") + answer::real(c, u.TSoleEintritt);
    p << QStringLiteral("P_brineoutlet=") + answer::real(c, u.TSoleAustritt);
    p << QStringLiteral("P_qcapacity=") + answer::real(c, u.Kaelteleistung);
    p << answer::choiceLines(c);

    // The shared pointer keeps the record alive while d refers to it. Before the first brine
    // document the record is empty, so the circuit lines start from empty texts and 0.
    const auto record = lks::DataLKS(c);
    const Cls_LKSReportdata& d = *record;
    a << answer::circuitLines(c, d.s_SLK_Var, d.si_Straenge, d.s_Straenge, d.s_AnschlussEin, d.s_AnschlussAUS,
                              d.s_Anschl_Mass_Einh);
    a << answer::accessoryLines(c, choice);
}

} // namespace

void registerLksReports() {
    components().lineReport[D::I_LKS] = [] { return std::make_unique<Cls_LKSReport>(); };
    answer::registerBlock(D::I_LKS, brineAnswerBlock);
}

} // namespace frimo
