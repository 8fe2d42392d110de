/*
 * Turns the raw values of the DX record into the texts that its data sheet and offer print. The
 * methods keep no results of their own: each writes into the record it is handed, and most pass
 * the work to shared functions in frimo::report. UserDataHolen supplies the speed 1 texts that
 * FormatData reuses for speed 2, so it has to run first. Number texts follow the separators from
 * seps().
 */
#include "reports/lkr/Cls_ReportHelper.h"

#include "reports/lkr/Cls_LKDReportdata.h"

#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {

using frimo::report::formatted;
using D = Cls_Definitions;
using frimo::report::absent;

// Two lists of field numbers: 224, 225 and 230 stand in both, 5 and 6 only in the second. A field
// that changes its role may need an edit in both lists.
Cls_LineReportHelper::EditableFields dxEditable() {
    return {{183, 217, 218, 219, 220, 221, 222, 223, 224, 225, 227, 228, 229, 230}, {5, 6, 224, 225, 230}};
}

} // namespace

Cls_ReportHelper::Cls_ReportHelper() : Cls_LineReportHelper(dxEditable()) {}

void Cls_ReportHelper::GeraeteAbMass(Cls_LKDReportdata& d) const {
    frimo::report::dimensionTexts(d, *this);
}

// The discount is passed on as an optional, so "none given" stays distinct from a discount of
// zero.
void Cls_ReportHelper::HoleWaehrungsDaten(Cls_LKDReportdata& d, Cls_Envirement& envt,
                                          std::optional<double> discount) const {
    frimo::report::currencyTexts(d, *this, envt, discount);
}

void Cls_ReportHelper::FormatData(Cls_LKDReportdata& d) const {
    const frimo::Separators s = seps();
    // A speed of 0 means there is no second speed. The values with this prefix are printed behind
    // their speed 1 counterparts.
    const QString slash = QStringLiteral(" / ");
    // Speed 2: the duty of speed 1, the unit's values at the other speed.
    if (d.d_DrehZ2 != 0) {
        d.s_Kaeltelstg2 = formatted(d.s_Kaelteleistung2, QStringLiteral("0.00"), s);
        d.s_Kaeltemittel2 = d.s_Kaeltemittel1;
        d.s_Lufteintr2 = formatted(d.s_Lufteintritt1, QStringLiteral("0.0"), s);
        d.s_Drehzahl2 = frimo::report::plain(d.d_DrehZ2, s);
        d.s_Verdampf2 = formatted(d.s_Verdampf1, QStringLiteral("0.0"), s);
        d.s_TempDifferenz2 = formatted(d.s_TempDiff1, QStringLiteral("0.0"), s);
        d.s_Ueberhitzung2 = formatted(d.d_t0hein, QStringLiteral("0.0"), s);
        d.s_Luftstr2 = slash + formatted(d.s_Luftstrom2, QStringLiteral("0"), s);
        d.s_Blasw2 = slash + formatted(d.s_Blasweite2, AppControler->LoadUnitFormat(3), s);
        d.s_Schallstg2 = slash + formatted(d.i_LpaLstg2, QStringLiteral("0"), s);
        d.s_Schalldruck2 = slash + d.s_Schalldr2;
        d.s_Luftaustr2 = formatted(d.s_Luftaustr2, QStringLiteral("0.0"), s);
    } else {
        // Clears the same twelve fields that the branch above fills, so a unit with one speed
        // shows neither a lone slash nor a value left from before.
        for (QString* field : {&d.s_Kaeltelstg2, &d.s_Kaeltemittel2, &d.s_Lufteintr2, &d.s_Drehzahl2,
                               &d.s_Verdampf2, &d.s_TempDifferenz2, &d.s_Ueberhitzung2, &d.s_Luftstr2,
                               &d.s_Blasw2, &d.s_Schallstg2, &d.s_Schalldruck2, &d.s_Luftaustr2})
            field->clear();
    }

    frimo::report::fanAndMotorTexts(d, frimo::report::modeTexts(*this, AppControler->getViewAdapt(D::I_LKR)),
                                    s);
    // Connection dimensions.
    frimo::report::optionalDimensionTexts(d, *this);
}

void Cls_ReportHelper::UserDataHolen(Cls_LKDReportdata& d, Cls_UserDataFilter& u,
                                     const RecordSet& row) const {
    const frimo::Separators s = seps();
    // An absent value gives an empty text, a readable number the user's number form, and other
    // content stays as it is.
    auto text = [&s](const QVariant& value) {
        if (absent(value)) return QString();
        const auto n = frimo::report::numberOf(value, s);
        return n ? frimo::report::plain(*n, s) : value.toString();
    };
    d.s_Kaelteleistung1 = text(AppControler->LoadUnitVal(u.Kaelteleistung, 8));
    d.s_Luftaustritt1 = text(row.value(QStringLiteral("tL2")));
    d.s_Lufteintritt1 = text(row.value(QStringLiteral("tL1")));
    d.s_Verdampf1 = text(AppControler->LoadUnitVal(u.VerdampfTemp, 1));
    d.s_Kaeltemittel1 = u.sKaeltemittel;
    d.i_Berechnungsart = QString::number(u.Berechnungsart);
    d.s_RaumTemp1 = text(AppControler->LoadUnitVal(u.RaumTemperatur, 1));
    // The difference is worked out from the texts just stored: inlet 2 and evaporating -8 give 10.
    // A text that is not a number counts as 0.
    const double inlet = frimo::parseLocaleNumber(d.s_Lufteintritt1, s).value_or(0);
    const double evaporating = frimo::parseLocaleNumber(d.s_Verdampf1, s).value_or(0);
    d.s_TempDiff1 = frimo::report::plain(inlet - evaporating, s);
    // RT_VT and VT are read only for a calculation type other than 0; for type 0 both fields keep
    // their previous values.
    if (u.Berechnungsart != 0) {
        d.s_DTFlag = QStringLiteral("TD");
        d.d_RT_VT = row.value(QStringLiteral("RT_VT")).toDouble();
        d.d_VT = row.value(QStringLiteral("VT")).toDouble();
    } else {
        d.s_DTFlag = QStringLiteral("DT1");
    }
}

// Needs s_GeraeteBez in the record beforehand, as the family is derived from it.
void Cls_ReportHelper::KuehlerBez(Cls_LKDReportdata& d, const Cls_Controler& controler) {
    frimo::report::setFamily(d, frimo::report::coolerFamily(d.s_GeraeteBez, controler));
}

void Cls_ReportHelper::Schallber(Cls_LKDReportdata& d, Cls_UserDataFilter& u, int16_t Id) const {
    d.i_Lpa = frimo::report::soundDistance(*this, u, Id);
}
