/*
 * Turns the raw values of a brine record into the texts its document prints, largely by handing
 * the record to functions the lines share. The methods are const or static and work on the record
 * passed in, so the caller must keep their order. The common body runs FormatData before it fills
 * the operating data, KuehlerBez ahead of the designation and GeraeteAbMass ahead of the dimension
 * letters.
 */
#include "reports/lks/Cls_LKSReportHelper.h"

#include "reports/lks/Cls_LKSReportdata.h"

#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {

using frimo::report::formatted;
using D = Cls_Definitions;

Cls_LineReportHelper::EditableFields brineEditable() {
    return {{224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 235, 236, 237, 238}, {4, 5, 6, 231, 232}};
}

} // namespace

Cls_LKSReportHelper::Cls_LKSReportHelper() : Cls_LineReportHelper(brineEditable()) {}

void Cls_LKSReportHelper::GeraeteAbMass(Cls_LKSReportdata& d) const {
    frimo::report::dimensionTexts(d, *this);
}

void Cls_LKSReportHelper::HoleWaehrungsDaten(Cls_LKSReportdata& d, Cls_Envirement& envt,
                                             std::optional<double> discount) const {
    frimo::report::currencyTexts(d, *this, envt, discount);
}

void Cls_LKSReportHelper::UserDataHolen(Cls_LKSReportdata& d, Cls_UserDataFilter& u) const {
    const frimo::Separators s = seps();
    auto text = [&s](const QVariant& value) { return frimo::report::plainText(value, s); };
    // The capacity goes in as entered, while the three temperatures below first pass through
    // LoadUnitVal with unit 1.
    d.s_Kaelteleistung1 = frimo::report::plain(u.Kaelteleistung, s);
    d.s_Lufteintritt1 = text(AppControler->LoadUnitVal(u.Lufteintritt, 1));
    d.s_TSoleEin1 = text(AppControler->LoadUnitVal(u.TSoleEintritt, 1));
    d.s_TSoleAus1 = text(AppControler->LoadUnitVal(u.TSoleAustritt, 1));
    d.si_Feuchte = float(u.Feuchte);
    d.d_Konz1 = u.Konz;
    d.s_Sole = u.s_Sole;
    d.s_Sole2 = u.s_Sole2;
    const int16_t mode = AppControler->GetCalcModLks();
    // In a mode other than these two, label and unit keep what the record held.
    if (mode == D::I_CalcQo) {
        d.s_KLstgBezeichnung = Cls_LineReportHelper::text(1307);
        d.s_KLstgEinheit = Cls_LineReportHelper::text(1308);
    } else if (mode == D::I_CalcVs) {
        d.s_KLstgBezeichnung = Cls_LineReportHelper::text(1316);
        d.s_KLstgEinheit = Cls_LineReportHelper::text(1317);
    }
}

void Cls_LKSReportHelper::KuehlerBez(Cls_LKSReportdata& d, const Cls_Controler& controler) {
    frimo::report::setFamily(d, frimo::report::coolerFamily(d.s_GeraeteBez, controler));
}

void Cls_LKSReportHelper::Schallber(Cls_LKSReportdata& d, Cls_UserDataFilter& u, int16_t Id) const {
    d.i_Lpa = frimo::report::soundDistance(*this, u, Id);
}

QString Cls_LKSReportHelper::GetMaterial(const QString& code) const {
    return frimo::report::materialText(*this, code);
}

void Cls_LKSReportHelper::FormatData(Cls_LKSReportdata& d) const {
    const frimo::Separators s = seps();
    const QString slash = QStringLiteral(" / ");
    // A concentration of 0 gives an empty text, 30 gives "30 %". s_Konz2 copies this text further
    // down, so it is made first.
    d.s_Konz1 = d.d_Konz1 != 0 ? frimo::formatNumber(d.d_Konz1, QStringLiteral("0"), s) + QStringLiteral(" %")
                               : QString();
    // s_Pakete is compared as text: with "2", a throw of "18" becomes "2x 18".
    d.s_VarBlasw = d.s_Pakete == QLatin1String("2") ? QStringLiteral("2x ") + d.s_Blasweite1 : d.s_Blasweite1;
    // A second speed of 0 means there is no speed-2 column. Otherwise the column repeats the duty
    // of speed 1, and air flow, throw and sound get a slash in front, as in " / 3200", to follow
    // their speed-1 figure.
    if (d.d_DrehZ2 != 0) {
        d.s_Drehzahl2 = frimo::report::plain(d.d_DrehZ2, s);
        d.s_Kaeltelstg2 = formatted(d.s_Kaelteleistung2, QStringLiteral("0.00"), s);
        d.s_Straenge = frimo::report::plain(d.si_Straenge, s);
        d.s_Lufteintr2 = formatted(d.s_Lufteintritt1, QStringLiteral("0.0"), s);
        d.s_Luftfeuchte2 = formatted(double(d.si_Feuchte), QStringLiteral("0"), s);
        d.s_TSoleEin2 = formatted(double(d.si_TSoleEin), QStringLiteral("0.0"), s);
        d.s_TSoleAus2 = formatted(d.s_TSoleAus1, QStringLiteral("0.0"), s);
        d.s_Konz2 = d.s_Konz1;
        d.s_Luftstr2 = slash + formatted(d.s_Luftstrom2, QStringLiteral("0"), s);
        d.s_Blasw2 = slash + formatted(d.s_Blasweite2, AppControler->LoadUnitFormat(3), s);
        d.s_Schalldruck2 = slash + d.s_Schalldr2;
        d.s_Schallstg2 = slash + formatted(d.i_Schallstg2, QStringLiteral("0"), s);
    } else {
        // s_Druckverl2 is not made by this method, yet it is cleared too, because the body prints
        // it directly in the speed-2 column.
        for (QString* field : {&d.s_Drehzahl2, &d.s_Kaeltelstg2, &d.s_Straenge, &d.s_Druckverl2,
                               &d.s_Lufteintr2, &d.s_Luftfeuchte2, &d.s_TSoleEin2, &d.s_TSoleAus2, &d.s_Konz2,
                               &d.s_Luftstr2, &d.s_Blasw2, &d.s_Schalldruck2, &d.s_Schallstg2})
            field->clear();
    }
    frimo::report::fanAndMotorTexts(d, frimo::report::modeTexts(*this, AppControler->getViewAdapt(D::I_LKS)),
                                    s);
    // A dash counts as no entry. It must go before the next statement, which leaves the execution
    // text empty when s_Lack is empty.
    if (d.s_Lack == QLatin1String(" - ")) d.s_Lack.clear();
    d.s_Ausfuehrung =
        d.s_Lack.isEmpty() ? QString() : frimo::report::finishText(*this, GetMaterial(d.s_MatGeh), d.s_Lack);
    frimo::report::optionalDimensionTexts(d, *this);
}
