#include "reports/alv/AlvReports.h"

#include "reports/alv/CircuitTable.h"
#include "reports/alv/Cls_AlvReport.h"
#include "reports/alv/Cls_AlvReportdata.h"

#include "AnswerFile.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/variants/Cls_VarZubSetLv.h"

#include <stdexcept>

namespace frimo {
namespace {

using D = Cls_Definitions;

/// A circuit input of the search; 0 when the search stored no such circuit.
double circuitInput(double (Cls_UserDataFilter::*get)(int16_t) const, const Cls_UserDataFilter& u,
                    int16_t k) {
    try {
        return (u.*get)(k);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

void condenserAnswerBlock(Cls_Controler& c, const UnitChoice& choice, QStringList& p, QStringList& a) {
    Cls_UserDataFilter& u = c.UserData();
    // A device-data slot: a number in the answer's form, a text as it stands, nothing when empty.
    auto slot = [&](int16_t index) {
        const QVariant value = u.getGeraeteDaten(index);
        if (report::absent(value)) return QString();
        if (value.typeId() != QMetaType::QString) return answer::real(c, value.toDouble());
        return value.toString();
    };
    p << QStringLiteral("P_devicetype=") + QString::number(u.Typauswahl());
    p << QStringLiteral("P_refrigerant=") + u.sKaeltemittel;
    if (!u.Lufteintritt.isEmpty()) p << QStringLiteral("P_airinlet=") + u.Lufteintritt;
    p << QStringLiteral("P_condtemp=") +
             answer::real(c, circuitInput(&Cls_UserDataFilter::getVerfluessigerTemp, u, 1));
    p << QStringLiteral("P_hotgas=") +
             answer::real(c, circuitInput(&Cls_UserDataFilter::getHeissgasTemp, u, 1));
    p << QStringLiteral("P_condcapacity=") + answer::real(c, u.Kaelteleistung);
    p << QStringLiteral("P_modLpaLwa=") + QString::number(u.ModLpaLwa());
    p << QStringLiteral("P_modLwa=") + slot(3);
    p << QStringLiteral("P_modLpa=") + slot(5);
    p << QStringLiteral("P_sounddist=") + answer::real(c, u.Schallentf());
    if (!u.sVentilator.isEmpty()) p << QStringLiteral("P_CboxFan=") + u.sVentilator;
    p << answer::seriesLines(c);

    // Before the line's first document the record is a new, empty one.
    auto record = std::dynamic_pointer_cast<Cls_AlvReportdata>(c.reportData(D::I_VFL));
    if (!record) record = std::make_shared<Cls_AlvReportdata>();
    a << QStringLiteral("A_article=") + record->s_GeraeteArtNr;
    const int16_t circuits = u.KreislaufAnz;
    const int16_t row = record->i_VerDampfID;
    // The circuits of the chosen row, their connections as the document prints them (without
    // the star of its note); a row the set does not hold gives no circuit lines.
    const auto printed = [](QString text) { return text.remove(QLatin1Char('*')).trimmed(); };
    QStringList circuitLines;
    if (record->AlvSet) {
        try {
            const CLS_AlvSet& set = *record->AlvSet;
            if (circuits == 1) {
                // The catalogue's connection where it gives one, as the document's.
                const Cls_AlvReport::Connections connections =
                    Cls_AlvReport::connectionTexts(c.GetEnvt(), *record);
                circuitLines << QStringLiteral("A_inlet=") + printed(connections.inlet)
                             << QStringLiteral("A_outlet=") + printed(connections.outlet);
            } else {
                for (int16_t k = 1; k <= circuits; ++k) {
                    const QString n = QString::number(k);
                    circuitLines << QStringLiteral("A_distribution") + n + QLatin1Char('=') +
                                        QString::number(set.getStraengeKreis(row, k))
                                 << QStringLiteral("A_inlet") + n + QLatin1Char('=') +
                                        alv::connectionText(c, set.getEingKreis(row, k),
                                                            set.getEingAnzKreis(row, k))
                                 << QStringLiteral("A_outlet") + n + QLatin1Char('=') +
                                        alv::connectionText(c, set.getAusgKreis(row, k),
                                                            set.getAusgAnzKreis(row, k));
                }
            }
        } catch (const std::out_of_range&) {
            circuitLines.clear();
        }
    }
    a << circuitLines;
    a << answer::accessoryLines(c, choice);
    a << QStringLiteral("A_circuits=") + QString::number(circuits);
}

} // namespace

void registerAlvReports() {
    components().lineReport[D::I_VFL] = [] { return std::make_unique<Cls_AlvReport>(); };
    // The corrosion protection is named with its text, in the second place; not in the offer of
    // several circuits.
    answer::registerBlock(D::I_VFL, condenserAnswerBlock, [](Cls_Controler& c) {
        return c.UserData().KreislaufAnz > 1 ? std::vector<int16_t>{}
                                             : std::vector<int16_t>{-1, Cls_VarZubSetLv::i_KorrSchu};
    });
}

} // namespace frimo
