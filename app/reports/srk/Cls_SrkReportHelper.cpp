/*
 * Turns the raw values in the dry-cooler record into the texts the documents print. UserDataHolen
 * copies the user's inputs and the row's energy class before the product data are read; FormatData
 * then forms the texts, once each for header, body and footer. The remaining methods fill single
 * groups of fields through shared report functions when the header or body needs them. Results go
 * into the record passed in, while units come from AppControler, which must be set before the
 * methods that convert or format run.
 */
#include "reports/srk/Cls_SrkReportHelper.h"

#include "reports/srk/Cls_SrkReportdata.h"

#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {
using D = Cls_Definitions;
using frimo::report::formatted;
} // namespace

Cls_LineReportHelper::EditableFields Cls_SrkReportHelper::editableFields() {
    return {{100, 101, 102, 103, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233}, {4, 227, 228}};
}

// editableFields runs before the base is constructed, so it must not touch any member of the
// object.
Cls_SrkReportHelper::Cls_SrkReportHelper() : Cls_LineReportHelper(editableFields()) {}

// The assignments read raw fields and write separate text fields, so a repeated run neither
// converts nor rounds twice. The names are close: s_LuftE1 is the source and s_LuftEin1 the text,
// likewise s_DruckVL1 and s_Druckverl1.
void Cls_SrkReportHelper::FormatData(Cls_SrkReportdata& d) const {
    const frimo::Separators s = seps();
    const QString slash = QStringLiteral(" / ");
    auto f = [&s](const QVariant& value, const char* pattern) {
        return formatted(value, QLatin1String(pattern), s);
    };
    auto converted = [this](double value, int16_t unit) { return AppControler->LoadUnitVal(value, unit); };
    // Values the sheet prints in their unit's format are rounded once, to that format: rounded
    // before to another step, they claim a digit they do not have ("177,0" for 176.6 m²).
    auto inUnitFormat = [&](const QVariant& value, int16_t unit) {
        return formatted(value, AppControler->LoadUnitFormat(unit), s);
    };

    d.s_Leistg1 = f(d.d_Leistg1, "0.00");
    d.s_SoleVol1 = inUnitFormat(d.d_SoleVol1, 13);
    d.s_Druckverl1 = frimo::report::pressureDropText(d.s_DruckVL1, s);
    d.s_Straenge = f(double(d.si_Straenge), "0");
    d.s_LuftEin1 = f(d.s_LuftE1, "0.0");
    d.s_LuftAus1 = f(d.s_LuftA1, "0.0");
    d.s_Lwa1 = f(double(d.i_Lwa), "0");
    d.s_Lpa1 = f(d.d_Lpa, "0");
    d.s_Preis = f(d.d_Preis, "0.00");
    d.s_Flaeche = inUnitFormat(d.d_Flaeche, 4);
    d.s_SoleEin1 = f(double(d.si_SoleE1), "0.0");
    d.s_SoleAus1 = f(double(d.si_SoleA1), "0.0");
    // The grid keeps the brine velocity in m/s in either unit system.
    d.s_SoleG = f(converted(double(d.si_SoleG), 9), "0.00");
    d.s_LStrom1 = f(d.d_LStrom1, "0");
    d.s_Konz1 = f(d.d_Konz1, "0") + QStringLiteral(" %");
    d.s_FLDurchm = formatted(d.i_FLDurchm, AppControler->LoadUnitFormat(2), s);
    d.s_LamellenAbstand = f(d.d_LamellenAbstand, "0.0");
    d.s_Volumen = f(d.d_Volumen, "0");
    // The weights are converted to the shown unit here. The body's inUnit only applies a number
    // format, so converting there as well would do it twice.
    d.s_Nettogewicht = f(converted(d.d_Nettogewicht, 7), "0");
    d.s_Bruttogewicht = f(converted(d.d_Bruttogewicht, 7), "0");
    d.s_Hoehe = frimo::report::altitudeText(*this, d.d_Hoehe);
    // The text brings its own separator, so an empty s_SchutzA leaves one blank and no separator
    // standing alone.
    d.s_Schutzart =
        d.s_SchutzA.isEmpty() ? QStringLiteral(" ") : frimo::report::partSeparator(*this) + d.s_SchutzA;

    // Point 2 exists when the sibling row was found.
    if (!d.s_BetrA2.isEmpty()) {
        d.s_Leistg2 = f(d.d_Leistg2, "0.00");
        // Current and sound values of point 2 carry the slash themselves: 850 becomes " / 850".
        // Without a point 2 the slash therefore disappears along with the number.
        d.s_LStrom2 = slash + f(d.d_LStrom2, "0");
        d.s_SoleVol2 = inUnitFormat(d.d_SoleVol2, 13);
        d.s_Druckverl2 = frimo::report::pressureDropText(d.s_DruckVL2, s);
        d.s_Straenge2 = f(double(d.si_Straenge2), "0");
        d.s_LuftEin2 = f(d.s_LuftE2, "0.0");
        d.s_LuftAus2 = f(d.s_LuftA2, "0.0");
        d.s_Lwa2 = slash + f(double(d.i_Lwa2), "0");
        d.s_Lpa2 = slash + f(d.d_Lpa2, "0");
        d.s_Preis2 = f(d.d_Preis2, "0.00");
        d.s_Flaeche2 = inUnitFormat(d.d_Flaeche2, 4);
        d.s_SoleEin2 = f(double(d.si_SoleE2), "0.0");
        d.s_SoleAus2 = f(double(d.si_SoleA2), "0.0");
        // The user enters one concentration, so both points show the same text; 30 gives "30 %"
        // twice.
        d.s_Konz2 = d.s_Konz1;
    } else {
        // This list mirrors the texts set in the branch above. A text added there belongs here
        // too, or it would keep its former content when there is no point 2.
        for (QString* field : {&d.s_Leistg2, &d.s_LStrom2, &d.s_SoleVol2, &d.s_Druckverl2, &d.s_Straenge2,
                               &d.s_LuftEin2, &d.s_LuftAus2, &d.s_Lwa2, &d.s_Lpa2, &d.s_Preis2, &d.s_Flaeche2,
                               &d.s_SoleEin2, &d.s_SoleAus2, &d.s_Konz2})
            *field = QStringLiteral(" ");
    }

    // The mode names here come from the dry-cooler view's column model, whereas the body passes an
    // empty ModeText for its operating mode rows.
    ColumnModel* adapter = AppControler->getViewAdapt(D::I_RKL);
    frimo::report::fanAndMotorTexts(d, frimo::report::modeTexts(*this, adapter), s);
}

void Cls_SrkReportHelper::GeraeteAbMass(Cls_SrkReportdata& d) const {
    frimo::report::mainDimensionTexts(d, *this);
}

void Cls_SrkReportHelper::HoleWaehrungsDaten(Cls_SrkReportdata& d, Cls_Envirement& envt,
                                             std::optional<double> discount) const {
    frimo::report::currencyTexts(d, *this, envt, discount);
}

// Must run before FormatData, which makes texts from the concentration and altitude copied here.
// Most inputs are copied raw; s_Verdampf1 is already converted to the shown unit and stored as
// text.
void Cls_SrkReportHelper::UserDataHolen(Cls_SrkReportdata& d, Cls_UserDataFilter& u,
                                        const RecordSet& chosen) const {
    const frimo::Separators s = seps();
    d.si_Feuchte = float(u.Feuchte);
    d.sKaeltemittel = u.s_Sole;
    d.s_Sole = u.s_Sole;
    d.s_Sole2 = u.s_Sole2;
    d.s_Verdampf1 = frimo::report::plainText(AppControler->LoadUnitVal(u.VerdampfTemp, 1), s);
    d.Umwaelzfaktor1 = u.Umwaelzfaktor;
    d.d_Konz1 = u.Konz;
    d.d_Hoehe = u.levelSRK;
    // The chosen row of the document's own result set: after a re-selection the window's set
    // may no longer be the one the row came from.
    const QVariant eec = chosen.value(QStringLiteral("EEC"));
    // The class is a character code: 65 appears as "A" in the body. An absent value, or one
    // toInt16 cannot convert, becomes 0, for which the body prints nothing.
    d.i_EEC = frimo::report::absent(eec) ? int16_t(0) : frimo::toInt16(eec.toDouble()).value_or(0);
    // Only these two modes set the label and its unit; in another mode both fields keep what the
    // record held.
    const int16_t mode = AppControler->GetCalcModSrk();
    if (mode == D::I_CalcQo) {
        d.s_KLstgBezeichnung = text(1307);
        d.s_KLstgEinheit = AppControler->LoadUnit(text(1325));
    } else if (mode == D::I_CalcVs) {
        d.s_KLstgBezeichnung = text(1316);
        d.s_KLstgEinheit = AppControler->LoadUnit(text(1317));
    }
}

// The body calls this on the class without an object, so the controller comes in as a parameter.
// It needs s_GeraeteBez and has to run before the designation is put together from s_KuehlerBez.
void Cls_SrkReportHelper::KuehlerBez(Cls_SrkReportdata& d, const Cls_Controler& controler) {
    frimo::report::setFamily(d, frimo::report::coolerFamily(d.s_GeraeteBez, controler, true));
}

// i_Lpa receives the distance, not the value FormatData prints from d_Lpa. The body calls this
// before the fan block, whose sound pressure label is made from that distance.
void Cls_SrkReportHelper::Schallber(Cls_SrkReportdata& d, Cls_UserDataFilter& u, int16_t Id) const {
    d.i_Lpa = frimo::report::soundDistance(*this, u, Id);
}
