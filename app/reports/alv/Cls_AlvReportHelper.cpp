#include "reports/alv/Cls_AlvReportHelper.h"

#include "reports/alv/Cls_AlvReportdata.h"

#include "Cls_ReportCommonHelper.h"
#include "ReportDocument.h"
#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/GroupedPattern.h"

#include <algorithm>
#include <stdexcept>

namespace {
using D = Cls_Definitions;
using frimo::report::formatted;

/// A circuit-1 input of the filter; none when the search stored no circuits.
template <typename Get> QVariant circuitOne(Get get) {
    try {
        return QVariant(get());
    } catch (const std::out_of_range&) {
        return {};
    }
}
} // namespace

Cls_LineReportHelper::EditableFields Cls_AlvReportHelper::editableFields() {
    // The data sheet's remark (85) is read back by the report window, so the user may edit it.
    return {{100, 101, 102, 103, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233}, {4, 85, 227, 228}};
}

Cls_LineReportHelper::EditableFields Cls_AlvReportHelper::editableFieldsKr() {
    return {{71, 72, 73, 74, 79, 100, 101, 102, 103, 224, 225, 226, 227, 228}, {}};
}

Cls_AlvReportHelper::Cls_AlvReportHelper() : Cls_LineReportHelper(editableFields()) {}

void Cls_AlvReportHelper::SetField_Kr(const QString& field, const QString& text) {
    ReportDocument& doc = document();
    if (!Cls_ReportCommonHelper::setFieldLocked(doc, field, text)) return;
    doc.setFieldChangeable(true);
    setChangeableFields_Kr(doc.currentField());
}

void Cls_AlvReportHelper::setChangeableFields_Kr(int fieldId) {
    if (GetAlvReportTypId() != D::I_ANGEBOTSBLATT) return;
    const std::vector<int> ids = editableFieldsKr().offer;
    if (std::find(ids.begin(), ids.end(), fieldId) != ids.end()) document().setFieldChangeable(true);
}

void Cls_AlvReportHelper::GeraeteAbMass(Cls_AlvReportdata& d) const {
    frimo::report::mainDimensionTexts(d, *this);
}

void Cls_AlvReportHelper::HoleWaehrungsDaten(Cls_AlvReportdata& d, Cls_Envirement& env,
                                             std::optional<double> discount) const {
    frimo::report::currencyTexts(d, *this, env, discount);
}

void Cls_AlvReportHelper::UserDataHolen(Cls_AlvReportdata& d, const Cls_UserDataFilter& u) const {
    d.Udata = &u;
    d.i_EEC = 0;
    // The energy class of the row chosen in the window; a row without one has class 0.
    SelectionWindow* window = AppControler != nullptr ? AppControler->getView(D::I_VFL) : nullptr;
    if (window == nullptr || !window->getData()) return;
    const QVariant eec = window->getData()->Items().value(QStringLiteral("EEC"));
    if (!frimo::report::absent(eec)) d.i_EEC = frimo::toInt16(eec.toDouble()).value_or(0);
}

void Cls_AlvReportHelper::KuehlerBez(Cls_AlvReportdata& d, const Cls_Controler& controler) {
    frimo::report::setFamily(d, frimo::report::condenserFamily(d.s_GeraeteBez, controler));
}

void Cls_AlvReportHelper::Schallber(Cls_AlvReportdata& d, Cls_UserDataFilter& u, int16_t Id) const {
    // In the user's length unit, as the label after it says; halves go to the even number.
    QVariant distance = u.Schallentf();
    if (Id == D::I_PAuswahl && u.ModLpaLwa() == D::i_Lpa) distance = u.getGeraeteDaten(D::I_GerEntfProfi);
    const auto metres = frimo::report::numberOf(AppControler->LoadUnitVal(distance, 3), seps());
    d.i_Lpa = frimo::toInt16(metres.value_or(0)).value_or(0);
}

void Cls_AlvReportHelper::FormatAlv(Cls_AlvReportdata& d) const {
    const Cls_Controler& c = *AppControler;
    const frimo::Separators s = seps();
    const QString slash = QStringLiteral(" / ");
    auto f = [&s](const QVariant& value, const QString& pattern) { return formatted(value, pattern, s); };
    auto plain = [&s](double value) { return frimo::report::plain(value, s); };
    const QString uf1 = c.LoadUnitFormat(1);
    const QString uf8 = c.LoadUnitFormat(8);

    // The user's inputs of circuit 1.
    const Cls_UserDataFilter* u = d.Udata;
    const QVariant air = u ? circuitOne([u] { return u->getLufteintrittAlv(1); }) : QVariant();
    const QVariant tc = u ? circuitOne([u] { return u->getVerfluessigerTemp(1); }) : QVariant();
    const QVariant qc = u ? circuitOne([u] { return u->getKaelteleistungAlv(1); }) : QVariant();
    const QString refrigerant =
        u ? circuitOne([u] { return u->getsKaeltemittelAlv(1); }).toString() : QString();
    const QString airText =
        f(c.LoadUnitVal(frimo::report::numberOf(air, s).value_or(0), 1), QStringLiteral("0.0"));
    const QString tcText = f(c.LoadUnitVal(tc.toDouble(), 1), QStringLiteral("0.0"));
    // The duty grouped as the window shows it, its unit kept to it.
    const QString at = QStringLiteral(" (") + text(2177) + QStringLiteral(" ") +
                       frimo::report::withUnit(f(c.LoadUnitVal(frimo::report::numberOf(qc, s).value_or(0), 8),
                                                 frimo::groupedPattern(uf8)),
                                               c.LoadUnit(QStringLiteral("#8#"))) +
                       QStringLiteral(")");

    // The capacity as the window shows its total: grouped, with the unit's decimals.
    const QString capacityFormat = frimo::groupedPattern(uf8);

    // A point 2 of one blank is the unit's missing second speed.
    const bool first = !d.s_BArt1.isEmpty() && d.i_ANZ_DREH >= 1;
    const bool both = first && d.i_ANZ_DREH > 1 && !d.s_BArt2.trimmed().isEmpty();
    if (first) {
        d.s_BetrArt1 = d.s_BArt1;
        d.s_VerFlLstg1 = f(d.d_VerFlLstg1, capacityFormat);
        d.s_LuftEin1 = airText;
        if (both) d.s_LuftEin1 = f(d.s_LuftEin1, uf1);
        d.s_VerFlTemp1 = tcText;
        d.d_Straenge1 = frimo::parseLocaleNumber(f(plain(d.d_Straenge1), QStringLiteral("0")), s).value_or(0);
        d.s_Lwa1 = f(plain(d.i_Lwa1), QStringLiteral("0"));
        d.s_Lpa1 = f(plain(d.d_Lpa1), QStringLiteral("0"));
        d.s_LuftStr1 = f(plain(d.d_Luftstr1), QStringLiteral("0"));
        d.VTeff1 = d.s_tceffV1 + at;
    }
    if (both) {
        d.s_VerFlLstg2 = f(d.d_VerFlLstg2, capacityFormat);
        d.s_LuftEin2 = f(f(airText, uf1), QStringLiteral("0.0"));
        d.s_VerFlTemp2 = tcText;
        d.s_Lwa2 = slash + f(plain(d.i_Lwa2), QStringLiteral("0"));
        d.s_Lpa2 = slash + f(plain(d.d_Lpa2), QStringLiteral("0"));
        d.s_Luftstr2 = slash + f(plain(d.d_LuftStr2), QStringLiteral("0"));
        d.s_BetrArt2 = d.s_BArt2;
        d.s_Kaeltem2 = refrigerant;
        d.s_TCeffVal2 = d.s_tceffV2;
        d.VTeff2 = d.s_TCeffVal2 + at;
    } else if (first) {
        const QString blank = QStringLiteral(" ");
        for (QString* field : {&d.s_VerFlLstg2, &d.s_LuftEin2, &d.s_VerFlTemp2, &d.s_BetrArt2, &d.s_Kaeltem2,
                               &d.s_TCeffVal2, &d.VTeff2})
            *field = blank;
        d.s_Lwa2.clear();
        d.s_Lpa2.clear();
        d.s_Luftstr2.clear();
    }

    // Every case.
    d.s_Flaeche = f(plain(d.d_Flaeche), QStringLiteral("0"));
    d.s_AnschlussEin = f(plain(d.d_AnschlussEin), QStringLiteral("0"));
    d.s_AnschlussAUS = f(plain(d.d_AnschlussAUS), QStringLiteral("0"));
    d.s_LamAbstd = f(d.d_LamellenAbstand, QStringLiteral("0.0"));
    d.s_Kaeltem = refrigerant;
    d.s_Hoehe = frimo::report::altitudeText(*this, u ? u->levelALV : 0);
    d.s_Nettogewicht = f(plain(d.d_Nettogewicht), c.LoadUnitFormat(7));
    d.s_Bruttogewicht = f(plain(d.d_Bruttogewicht), c.LoadUnitFormat(7));
    d.s_Schutzart =
        d.s_SchutzA.isEmpty() ? QStringLiteral(" ") : frimo::report::partSeparator(*this) + d.s_SchutzA;

    frimo::report::fanAndMotorTexts(d, frimo::report::modeTexts(*this, c.getViewAdapt(D::I_VFL)), s);
}
