#include "reports/lkr/Cls_ReportHelper.h"

#include "reports/lkr/Cls_LKDReportdata.h"

#include "ReportText.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {

using frimo::report::formatted;
using D = Cls_Definitions;

Cls_LineReportHelper::EditableFields dxEditable() {
    return {{183, 217, 218, 219, 220, 221, 222, 223, 224, 225, 227, 228, 229, 230}, {5, 6, 224, 225, 230}};
}

bool absent(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

} // namespace

Cls_ReportHelper::Cls_ReportHelper() : Cls_LineReportHelper(dxEditable()) {}

QString Cls_ReportHelper::converted(int16_t mm) const {
    return formatted(AppControler->LoadUnitVal(double(mm), 2), AppControler->LoadUnitFormat(2), seps());
}

void Cls_ReportHelper::GeraeteAbMass(Cls_LKDReportdata& d) const {
    const QString suffix = QStringLiteral(" ") + AppControler->LoadUnit(QStringLiteral("#2#"));
    const std::pair<int16_t, QString*> letters[] = {{d.i_MassH, &d.s_MassH}, {d.i_MassB, &d.s_MassB},
                                                    {d.i_MassT, &d.s_MassT}, {d.i_MassL, &d.s_MassL},
                                                    {d.i_MassF, &d.s_MassF}, {d.i_MassA, &d.s_MassA},
                                                    {d.i_MassW, &d.s_MassW}};
    for (const auto& [mm, text] : letters)
        *text = mm != 0 ? converted(mm) + suffix : QStringLiteral(" - ");
    if (d.i_MassHV != 0) {
        d.s_BHv = QStringLiteral("Hv  = ");
        d.s_MassHv = converted(d.i_MassHV) + suffix;
    } else {
        d.s_BHv = QStringLiteral(" ");
        d.s_MassHv.clear();
    }
}

void Cls_ReportHelper::HoleWaehrungsDaten(Cls_LKDReportdata& d, Cls_Envirement& envt) const {
    const frimo::Separators s = seps();
    d.s_Waehrung = envt.Waehrung();
    // A factor that is no number shows no discount or tax rather than a wrong one.
    const auto discount = frimo::parseLocaleNumber(envt.RabattFaktor(), s);
    d.s_Rabatt = discount ? frimo::report::plain((1 - *discount) * 100, s) : QString();
    if (d.s_Waehrung.isEmpty()) {
        d.s_Rabatt.clear();
        d.s_Steuer.clear();
        return;
    }
    if (!d.s_Rabatt.isEmpty() && d.s_Rabatt != QLatin1String("0"))
        d.s_Rabatt = QStringLiteral(" ") + text(2157) + QStringLiteral(" ") + formatted(d.s_Rabatt, QStringLiteral("0.00"), s) +
                     QStringLiteral(" % ") + text(1406);
    else
        d.s_Rabatt.clear();
    const QString factor = envt.SteuerFaktor();
    const auto tax = frimo::parseLocaleNumber(factor, s);
    if (factor == QLatin1String("0") || factor.isEmpty() || !tax)
        d.s_Steuer = text(1084) + QStringLiteral(" ") + envt.Steuer();
    else
        d.s_Steuer = text(1084) + QStringLiteral(" ") + frimo::formatNumber(*tax * 100, QStringLiteral("0.0"), s) +
                     QStringLiteral(" %") + QStringLiteral(" ") + envt.Steuer();
}

void Cls_ReportHelper::FormatData(Cls_LKDReportdata& d) const {
    const frimo::Separators s = seps();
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
        d.s_Blasw2 = slash + formatted(d.s_Blasweite2, QStringLiteral("0"), s);
        d.s_Schallstg2 = slash + formatted(d.i_LpaLstg2, QStringLiteral("0"), s);
        d.s_Schalldruck2 = slash + d.s_Schalldr2;
        d.s_Luftaustr2 = formatted(d.s_Luftaustr2, QStringLiteral("0.0"), s);
    } else {
        for (QString* field : {&d.s_Kaeltelstg2, &d.s_Kaeltemittel2, &d.s_Lufteintr2, &d.s_Drehzahl2, &d.s_Verdampf2,
                               &d.s_TempDifferenz2, &d.s_Ueberhitzung2, &d.s_Luftstr2, &d.s_Blasw2, &d.s_Schallstg2,
                               &d.s_Schalldruck2, &d.s_Luftaustr2})
            field->clear();
    }

    ColumnModel* adapter = AppControler->getViewAdapt(D::I_LKR);
    auto number = [&s](const QVariant& value) {
        if (absent(value)) return QString();
        const auto n = frimo::report::numberOf(value, s);
        return n ? frimo::report::plain(*n, s) : value.toString();
    };
    auto current = [&s](const QVariant& value) {
        return absent(value) ? QString() : formatted(value, QStringLiteral("0.00"), s);
    };
    struct Values {
        const QVariant &mode1, &mode2, &n1, &n2, &p1, &p2, &i1, &i2;
        QString &sMode1, &sMode2, &sN1, &sN2, &sP1, &sP2, &sI1, &sI2;
    };
    auto block = [&](const Values& x, bool dashesWithoutSpeed) {
        if (absent(x.mode1)) {
            x.sMode1 = QStringLiteral("      --  ");
            x.sMode2.clear();
        } else {
            x.sMode1 = Cls_LKDReportdata::getBetriebsArt(x.mode1.toString(), adapter);
            x.sMode2 = absent(x.mode2) ? QString() : slash + Cls_LKDReportdata::getBetriebsArt(x.mode2.toString(), adapter);
        }
        if (absent(x.n1)) {
            const QString dash = dashesWithoutSpeed ? QStringLiteral("    -    ") : QString();
            x.sN1 = x.sP1 = x.sI1 = dash;
            x.sN2.clear();
            x.sP2.clear();
            x.sI2.clear();
            return;
        }
        x.sN1 = number(x.n1);
        x.sP1 = number(x.p1);
        x.sI1 = current(x.i1);
        if (absent(x.n2)) {
            x.sN2.clear();
            x.sP2.clear();
            x.sI2.clear();
        } else {
            x.sN2 = slash + number(x.n2);
            x.sP2 = slash + number(x.p2);
            x.sI2 = slash + current(x.i2);
        }
    };
    block({d.v_Vent_DREH1, d.v_Vent_DREH2, d.v_Vent_N_DREH1, d.v_Vent_N_DREH2, d.v_Vent_P_DREH1, d.v_Vent_P_DREH2,
           d.v_Vent_I_DREH1, d.v_Vent_I_DREH2, d.s_Vent_DREH1, d.s_Vent_DREH2, d.s_Vent_N_DREH1, d.s_Vent_N_DREH2,
           d.s_Vent_P_DREH1, d.s_Vent_P_DREH2, d.s_Vent_I_DREH1, d.s_Vent_I_DREH2},
          true);
    block({d.v_Mo_DREH1, d.v_Mo_DREH2, d.v_Mo_N_DREH1, d.v_Mo_N_DREH2, d.v_Mo_P_DREH1, d.v_Mo_P_DREH2, d.v_Mo_I_DREH1,
           d.v_Mo_I_DREH2, d.s_Mo_DREH1, d.s_Mo_DREH2, d.s_Mo_N_DREH1, d.s_Mo_N_DREH2, d.s_Mo_P_DREH1, d.s_Mo_P_DREH2,
           d.s_Mo_I_DREH1, d.s_Mo_I_DREH2},
          false);

    // Connection dimensions.
    d.i_AnzGM = 0;
    d.s_GeraeteMasse.clear();
    d.s_GGeraeteMasse.clear();
    const QString suffix = QStringLiteral(" ") + AppControler->LoadUnit(QStringLiteral("#2#")) + QStringLiteral("; ");
    for (int n = 0; n < 5; ++n) {
        if (d.i_MassE[n] == 0) continue;
        ++d.i_AnzGM;
        d.s_GeraeteMasse += QStringLiteral(" E%1 = ").arg(n + 1) + converted(d.i_MassE[n]) + suffix;
    }
    for (int n = 0; n < 5; ++n)
        if (d.i_MassGE[n] != 0)
            d.s_GGeraeteMasse += QStringLiteral(" GE%1= ").arg(n + 1) + converted(d.i_MassGE[n]) + suffix;
}

void Cls_ReportHelper::UserDataHolen(Cls_LKDReportdata& d, Cls_UserDataFilter& u, const RecordSet& row) const {
    const frimo::Separators s = seps();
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
    const double inlet = frimo::parseLocaleNumber(d.s_Lufteintritt1, s).value_or(0);
    const double evaporating = frimo::parseLocaleNumber(d.s_Verdampf1, s).value_or(0);
    d.s_TempDiff1 = frimo::report::plain(inlet - evaporating, s);
    if (u.Berechnungsart != 0) {
        d.s_DTFlag = QStringLiteral("TD");
        d.d_RT_VT = row.value(QStringLiteral("RT_VT")).toDouble();
        d.d_VT = row.value(QStringLiteral("VT")).toDouble();
    } else {
        d.s_DTFlag = QStringLiteral("DT1");
    }
}

void Cls_ReportHelper::KuehlerBez(Cls_LKDReportdata& d, const Cls_Controler& controler) {
    if (const QString family = KuehlerFamilie(d.s_GeraeteBez, controler, false); !family.isEmpty())
        d.s_KuehlerBez = family;
}

QString Cls_ReportHelper::KuehlerFamilie(const QString& bez, const Cls_Controler& controler, bool withCondensers) {
    static const std::pair<QChar, int16_t> families[] = {
        {u'Q', 2100}, {u'W', 2100}, {u'J', 2102}, {u'V', 2103}, {u'Z', 2104}, {u'U', 3077}, {u'I', 2101},
        {u'C', 2096}, {u'Y', 2096}, {u'N', 2096}, {u'G', 2097}};
    constexpr int kAirCoolerFamilies = 7;
    if (bez.isEmpty()) return {};
    const QChar first = bez.at(0).toUpper();
    const int count = withCondensers ? int(std::size(families)) : kAirCoolerFamilies;
    for (int i = 0; i < count; ++i)
        if (families[i].first == first) return controler.LoadString(families[i].second);
    return {};
}

void Cls_ReportHelper::Schallber(Cls_LKDReportdata& d, Cls_UserDataFilter& u, int16_t Id) const {
    const frimo::Separators s = seps();
    auto metres = [&](const QVariant& value) {
        const QString text = formatted(AppControler->LoadUnitVal(value, 3), QStringLiteral("0"), s);
        return frimo::toInt16(frimo::parseLocaleNumber(text, s).value_or(0)).value_or(0);
    };
    d.i_Lpa = metres(u.Schallentf());
    if (Id == D::I_PAuswahl && u.ModLpaLwa() == D::i_Lpa)
        d.i_Lpa = metres(u.getGeraeteDaten(D::I_GerEntfProfi));
}
