/*
 * Fills the text fields of a pump-circulation record from the user's inputs and the raw product
 * values, largely by handing the record to shared functions in frimo::report. What one step leaves
 * for the next is kept in the record. UserDataHolen has to run before FormatData, because the
 * speed-2 column repeats the air inlet, humidity, refrigerant, evaporation temperature and pump
 * rate it stores. KuehlerBez reads the unit's designation, so that must be in the record first.
 */
#include "reports/plk/Cls_PLKReportHelper.h"

#include "reports/plk/Cls_PLKReportdata.h"

#include "ReportText.h"
#include "UnitTexts.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {
using D = Cls_Definitions;
using frimo::report::formatted;
} // namespace

// The first list belongs to the offer, the second to the data sheet. 102, 227 and 228 stand in
// both, 4 only in the second.
Cls_LineReportHelper::EditableFields Cls_PLKReportHelper::editableFields() {
    // The data sheet's remark (102) is read back by the report window, so the user may edit it.
    return {{100, 101, 102, 103, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233}, {4, 102, 227, 228}};
}

// editableFields must be static: it is called here before the base class is constructed.
Cls_PLKReportHelper::Cls_PLKReportHelper() : Cls_LineReportHelper(editableFields()) {}

void Cls_PLKReportHelper::GeraeteAbMass(Cls_PLKReportdata& d) const {
    frimo::report::dimensionTexts(d, *this);
}

// An empty discount is passed on as empty, so it stays distinct from a discount of 0.
void Cls_PLKReportHelper::HoleWaehrungsDaten(Cls_PLKReportdata& d, Cls_Envirement& envt,
                                             std::optional<double> discount) const {
    frimo::report::currencyTexts(d, *this, envt, discount);
}

void Cls_PLKReportHelper::UserDataHolen(Cls_PLKReportdata& d, Cls_UserDataFilter& u) const {
    const frimo::Separators s = seps();
    // A value that reads as a number is written with the current separators; anything else keeps
    // its own text.
    auto text = [&s](const QVariant& value) {
        const auto n = frimo::report::numberOf(value, s);
        return n ? frimo::report::plain(*n, s) : value.toString();
    };
    d.s_Kaelteleistung1 = frimo::report::plain(u.Kaelteleistung, s);
    const auto inlet = frimo::parseLocaleNumber(u.Lufteintritt, s);
    // An inlet that does not parse is shown as typed.
    d.s_Lufteintritt1 = inlet ? text(AppControler->LoadUnitVal(*inlet, 1)) : u.Lufteintritt;
    d.si_Feuchte = float(u.Feuchte);
    d.s_Kaeltemittel = u.sKaeltemittel;
    d.s_Verdampf1 = text(AppControler->LoadUnitVal(u.VerdampfTemp, 1));
    d.Umwaelzfaktor1 = u.Umwaelzfaktor;
    const int16_t mode = AppControler->GetCalcModPLK();
    // In other calculation modes the label and unit stay as the record already holds them.
    if (mode == D::I_CalcQo || mode == D::I_CalcVs) {
        // this-> is needed because the local lambda text hides the member function.
        d.s_KLstgBezeichnung = this->text(mode == D::I_CalcQo ? 1307 : 1316);
        d.s_KLstgEinheit = this->text(mode == D::I_CalcQo ? 1308 : 1317);
    }
}

void Cls_PLKReportHelper::KuehlerBez(Cls_PLKReportdata& d, const Cls_Controler& controler) {
    frimo::report::setFamily(d, frimo::report::coolerFamily(d.s_GeraeteBez, controler));
}

void Cls_PLKReportHelper::Schallber(Cls_PLKReportdata& d, Cls_UserDataFilter& u, int16_t Id) const {
    d.i_Lpa = frimo::report::soundDistance(*this, u, Id);
}

QString Cls_PLKReportHelper::GetMaterial(const QString& code) const {
    return frimo::report::materialText(*this, code);
}

void Cls_PLKReportHelper::FormatData(Cls_PLKReportdata& d) const {
    const frimo::Separators s = seps();
    const QString slash = QStringLiteral(" / ");
    auto plain = [&s](double value) { return frimo::report::plain(value, s); };

    // Throw: a unit of two coil packs throws twice.
    d.s_VarBlasw = d.s_Pakete == QLatin1String("2") ? QStringLiteral("2x ") + d.s_Blasweite1 : d.s_Blasweite1;

    // Speed 2: the duty of speed 1, the unit's values at the other speed.
    if (d.d_DrehZ2 != 0) {
        d.s_Drehzahl2 = plain(d.d_DrehZ2);
        d.s_Kaeltelstg2 = formatted(d.s_Kaelteleistung2, QStringLiteral("0.00"), s);
        d.s_Straenge = plain(d.si_Straenge);
        d.s_Lufteintr2 = formatted(d.s_Lufteintritt1, QStringLiteral("0.0"), s);
        // formatted is given text, so numeric fields pass through plain first, with the same
        // separators s for both.
        d.s_Luftfeuchte2 = formatted(plain(d.si_Feuchte), QStringLiteral("0"), s);
        d.s_Kaeltemittel2 = d.s_Kaeltemittel;
        // The next four values carry a leading separator: a sound level text of "45" becomes " /
        // 45".
        d.s_Luftstr2 = slash + formatted(d.s_Luftstrom2, QStringLiteral("0"), s);
        d.s_Blasw2 = slash + formatted(d.s_Blasweite2, AppControler->LoadUnitFormat(3), s);
        d.s_Schalldruck2 = slash + d.s_Schalldr2;
        d.s_Schallstg2 = slash + formatted(plain(d.i_Schallstg2), QStringLiteral("0"), s);
        d.s_Verdampf2 = formatted(d.s_Verdampf1, QStringLiteral("0.0"), s);
        d.s_Umwaelzfaktor2 = formatted(plain(d.Umwaelzfaktor1), QStringLiteral("0.0"), s);
    } else {
        // Without a second speed the column is emptied, so a record filled before shows no stale
        // values.
        for (QString* field :
             {&d.s_Drehzahl2, &d.s_Kaeltelstg2, &d.s_Straenge, &d.s_Druckverl2, &d.s_Lufteintr2,
              &d.s_Luftfeuchte2, &d.s_Kaeltemittel2, &d.s_Luftstr2, &d.s_Blasw2, &d.s_Schalldruck2,
              &d.s_Schallstg2, &d.s_Verdampf2, &d.s_Umwaelzfaktor2})
            field->clear();
    }

    // Finish: housing material and paint.
    if (d.s_Lack == QLatin1String(" - ")) d.s_Lack.clear();
    // The material is looked up only when there is paint; without paint the whole finish text
    // stays empty.
    d.s_Ausfuehrung =
        d.s_Lack.isEmpty() ? QString() : frimo::report::finishText(*this, GetMaterial(d.s_MatGeh), d.s_Lack);

    // Fan and motor values; the pump-circulation documents name a mode missing from the column
    // model their own way.
    ColumnModel* adapter = AppControler->getViewAdapt(D::I_LKP);
    // The lambda may hold a null adapter: getBetriebsArt then returns an empty text instead of
    // reading from it.
    frimo::report::fanAndMotorTexts(
        d,
        frimo::report::modeTexts(
            *this,
            [adapter](const QString& name) { return Cls_PLKReportdata::getBetriebsArt(name, adapter); }),
        s);

    frimo::report::optionalDimensionTexts(d, *this);
}
