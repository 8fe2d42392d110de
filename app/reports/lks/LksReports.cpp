#include "reports/lks/LksReports.h"

#include "reports/lks/Cls_LKSReport.h"
#include "reports/lks/Cls_LKSReportdata.h"

#include "AnswerFile.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

namespace frimo {
namespace {

using D = Cls_Definitions;

/// A connection of two circuits carries a second line naming them: the answer keeps it on one.
QString oneLine(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

void brineAnswerBlock(Cls_Controler& c, QStringList& p, QStringList& a) {
    Cls_UserDataFilter& u = c.UserData();
    p << QStringLiteral("P_devicetype=") + QString::number(u.Typauswahl());
    if (!u.s_Sole.isEmpty()) p << QStringLiteral("P_combo_brine=") + u.s_Sole;
    p << QStringLiteral("P_conc=") + answer::real(c, u.Konz);
    if (!u.Lufteintritt.isEmpty()) p << QStringLiteral("P_airinlet=") + u.Lufteintritt;
    p << QStringLiteral("P_humidity=") + answer::real(c, u.Feuchte);
    p << QStringLiteral("P_brineinlet=") + answer::real(c, u.TSoleEintritt);
    p << QStringLiteral("P_brineoutlet=") + answer::real(c, u.TSoleAustritt);
    p << QStringLiteral("P_qcapacity=") + answer::real(c, u.Kaelteleistung);
    const std::pair<const char*, QString> texts[] = {
        {"P_CboxDefrost=", u.sAbtauung}, {"P_CboxFan=", u.sVentilator}, {"P_CboxCorrosion=", u.sKorrosion}};
    for (const auto& [key, value] : texts)
        if (!value.isEmpty()) p << QLatin1String(key) + value;
    p << answer::seriesLines(c) << answer::finLines(c);

    const auto record = lks::DataLKS(c);
    const Cls_LKSReportdata& d = *record;
    if (!d.s_SLK_Var.trimmed().isEmpty()) a << QStringLiteral("A_article=") + d.s_SLK_Var;
    a << QStringLiteral("A_distributioni=") + answer::real(c, double(d.si_Straenge), 7);
    if (!d.s_Straenge.trimmed().isEmpty()) a << QStringLiteral("A_distribution=") + d.s_Straenge;
    if (!d.s_AnschlussEin.trimmed().isEmpty())
        a << QStringLiteral("A_connection_on=") + oneLine(d.s_AnschlussEin) + QStringLiteral(" ") + d.s_Anschl_Mass_Einh;
    if (!d.s_AnschlussAUS.trimmed().isEmpty())
        a << QStringLiteral("A_connection_off=") + oneLine(d.s_AnschlussAUS) + QStringLiteral(" ") + d.s_Anschl_Mass_Einh;
    a << answer::accessoryLines(c);
}

} // namespace

void registerLksReports() {
    components().lineReport[D::I_LKS] = [] { return std::make_unique<Cls_LKSReport>(); };
    answer::registerBlock(D::I_LKS, brineAnswerBlock);
}

} // namespace frimo
