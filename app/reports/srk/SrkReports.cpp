#include "reports/srk/SrkReports.h"

#include "reports/srk/Cls_SrkReport.h"
#include "reports/srk/Cls_SrkReportdata.h"

#include "AnswerFile.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/variants/Cls_VarZubSetLv.h"

namespace frimo {
namespace {

using D = Cls_Definitions;

/// An element of the device data as the answer writes it: a number in the real form, a text
/// unchanged, nothing when empty.
QString deviceValue(Cls_Controler& c, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() != QMetaType::QString) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok) return answer::real(c, number);
    }
    return value.toString();
}

void dryCoolerAnswerBlock(Cls_Controler& c, const UnitChoice& choice, QStringList& p, QStringList& a) {
    Cls_UserDataFilter& u = c.UserData();
    // Before the line's first document the record is a new, empty one.
    auto record = std::dynamic_pointer_cast<Cls_SrkReportdata>(c.reportData(D::I_RKL));
    if (!record) record = std::make_shared<Cls_SrkReportdata>();
    p << QStringLiteral("P_devicetype=") + QString::number(u.Typauswahl());
    if (!u.s_Sole.isEmpty()) p << QStringLiteral("P_combo_brine=") + answer::brineName(c, D::I_RKL);
    p << QStringLiteral("P_conc=") + answer::real(c, u.Konz);
    if (!u.Lufteintritt.isEmpty()) p << QStringLiteral("P_airinlet=") + u.Lufteintritt;
    p << QStringLiteral("P_brineinlet=") + answer::real(c, u.TSoleEintritt);
    p << QStringLiteral("P_brineoutlet=") + answer::real(c, u.TSoleAustritt);
    p << QStringLiteral("P_qcapacity=") + answer::real(c, u.Kaelteleistung);
    // Callers read these keys as they stand: the sound kind without P_, the connections with A_
    // in the parameter block.
    p << QStringLiteral("modLpaLwa=") + QString::number(u.ModLpaLwa());
    if (u.ModLpaLwa() == 0) p << QStringLiteral("P_lwa=") + deviceValue(c, u.getGeraeteDaten(3));
    if (u.ModLpaLwa() == 1) p << QStringLiteral("P_lpa=") + deviceValue(c, u.getGeraeteDaten(5));
    p << QStringLiteral("P_sounddist=") + answer::real(c, u.Schallentf());
    if (!u.sVentilator.isEmpty()) p << QStringLiteral("P_CboxFan=") + u.sVentilator;
    const QString connection = c.GetEnvt().getAnschlussSrk(record->si_Anschluss, record->i_AnschlussAnz);
    if (!connection.isEmpty())
        p << QStringLiteral("A_connecton=") + connection << QStringLiteral("A_connectoff=") + connection;
    p << answer::seriesLines(c);
    if (answer::notBlank(record->s_GeraeteArtNr)) a << QStringLiteral("A_article=") + record->s_GeraeteArtNr;
    if (answer::notBlank(record->s_Straenge)) a << QStringLiteral("A_distribution=") + record->s_Straenge;
    if (answer::notBlank(record->s_Straenge2)) a << QStringLiteral("A_distribution2=") + record->s_Straenge2;
    a << answer::accessoryLines(c, choice);
}

} // namespace

void registerSrkReports() {
    components().lineReport[D::I_RKL] = [] { return std::make_unique<Cls_SrkReport>(); };
    // The flange and the corrosion protection are named with their texts.
    answer::registerBlock(D::I_RKL, dryCoolerAnswerBlock, [](Cls_Controler&) {
        return std::vector<int16_t>{Cls_VarZubSetLv::i_AnFlansch, Cls_VarZubSetLv::i_KorrSchu};
    });
}

} // namespace frimo
