#include "UnitTexts.h"

#include "Cls_LineReportHelper.h"
#include "ReportText.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "projects/variants/ConnectionSide.h"

#include <cmath>

namespace frimo::report {
namespace {

using D = Cls_Definitions;

bool absent(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

/// A number as the PED sentence writes it: a blank before a number that is not negative.
QString signedText(const QVariant& value) {
    const qlonglong number = qRound64(value.toDouble());
    return number < 0 ? QString::number(number) : QStringLiteral(" ") + QString::number(number);
}

} // namespace

std::optional<QString> coolerFamilyText(const Cls_Controler& controller, const QString& designation) {
    static const std::pair<QChar, int16_t> families[] = {{u'Q', 2100}, {u'W', 2100}, {u'J', 2102}, {u'V', 2103},
                                                          {u'Z', 2104}, {u'U', 3077}, {u'I', 2101}};
    if (designation.isEmpty()) return std::nullopt;
    const QChar first = designation.at(0).toUpper();
    for (const auto& [letter, id] : families)
        if (letter == first) return controller.LoadString(id);
    return std::nullopt;
}

void currencyTexts(const Cls_LineReportHelper& h, Cls_Envirement& envt, PriceTexts t) {
    const Separators s = h.seps();
    t.waehrung = envt.Waehrung();
    // A factor that is no number shows no discount or tax rather than a wrong one.
    const auto discount = parseLocaleNumber(envt.RabattFaktor(), s);
    t.rabatt = discount ? plain((1 - *discount) * 100, s) : QString();
    if (t.waehrung.isEmpty()) {
        t.rabatt.clear();
        t.steuer.clear();
        return;
    }
    if (!t.rabatt.isEmpty() && t.rabatt != QLatin1String("0"))
        t.rabatt = QStringLiteral(" ") + h.text(2157) + QStringLiteral(" ") + formatted(t.rabatt, QStringLiteral("0.00"), s) +
                   QStringLiteral(" % ") + h.text(1406);
    else
        t.rabatt.clear();
    const QString factor = envt.SteuerFaktor();
    const auto tax = parseLocaleNumber(factor, s);
    if (factor == QLatin1String("0") || factor.isEmpty() || !tax)
        t.steuer = h.text(1084) + QStringLiteral(" ") + envt.Steuer();
    else
        t.steuer = h.text(1084) + QStringLiteral(" ") + formatNumber(*tax * 100, QStringLiteral("0.0"), s) +
                   QStringLiteral(" %") + QStringLiteral(" ") + envt.Steuer();
}

QString lengthNumber(const Cls_LineReportHelper& h, int16_t mm) {
    return formatted(h.AppControler->LoadUnitVal(double(mm), 2), h.AppControler->LoadUnitFormat(2), h.seps());
}

void dimensionTexts(const Cls_LineReportHelper& h, std::initializer_list<std::pair<int16_t, QString*>> letters,
                    int16_t hv, QString& labelHv, QString& textHv) {
    const QString suffix = QStringLiteral(" ") + h.AppControler->LoadUnit(QStringLiteral("#2#"));
    for (const auto& [mm, text] : letters)
        *text = mm != 0 ? lengthNumber(h, mm) + suffix : QStringLiteral(" - ");
    if (hv != 0) {
        labelHv = QStringLiteral("Hv  = ");
        textHv = lengthNumber(h, hv) + suffix;
    } else {
        labelHv = QStringLiteral(" ");
        textHv.clear();
    }
}

void extraDimensions(const Cls_LineReportHelper& h, const int16_t (&e)[5], const int16_t (&ge)[5], int16_t& count,
                     QString& eText, QString& geText) {
    count = 0;
    eText.clear();
    geText.clear();
    const QString suffix = QStringLiteral(" ") + h.AppControler->LoadUnit(QStringLiteral("#2#")) + QStringLiteral("; ");
    for (int n = 0; n < 5; ++n) {
        if (e[n] == 0) continue;
        ++count;
        eText += QStringLiteral(" E%1 = ").arg(n + 1) + lengthNumber(h, e[n]) + suffix;
    }
    for (int n = 0; n < 5; ++n)
        if (ge[n] != 0) geText += QStringLiteral(" GE%1= ").arg(n + 1) + lengthNumber(h, ge[n]) + suffix;
}

QString packDimensions(const Cls_LineReportHelper& h, int16_t height, int16_t width, int16_t depth,
                       const QString& unitSuffix) {
    QString text;
    const std::pair<const char*, int16_t> sides[] = {{"H", height}, {"B", width}, {"T", depth}};
    for (const auto& [letter, mm] : sides)
        if (mm != 0)
            text += QStringLiteral(" ") + h.text(3070) + QStringLiteral(" ") + QLatin1String(letter) + QStringLiteral(" =") +
                    lengthNumber(h, mm) + unitSuffix;
    return text;
}

void fanTexts(const Cls_LineReportHelper& h, const FanValues& x, bool dashesWithoutSpeed,
              const std::function<QString(const QString&)>& modeText) {
    const Separators s = h.seps();
    const QString slash = QStringLiteral(" / ");
    auto number = [&s](const QVariant& value) {
        if (absent(value)) return QString();
        const auto n = numberOf(value, s);
        return n ? plain(*n, s) : value.toString();
    };
    auto current = [&s](const QVariant& value) {
        return absent(value) ? QString() : formatted(value, QStringLiteral("0.00"), s);
    };
    if (absent(x.mode1)) {
        x.sMode1 = QStringLiteral("      --  ");
        x.sMode2.clear();
    } else {
        x.sMode1 = modeText(x.mode1.toString());
        x.sMode2 = absent(x.mode2) ? QString() : slash + modeText(x.mode2.toString());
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
}

std::optional<QString> connectionSide(const Cls_LineReportHelper& h, double rr, double rl, double x) {
    if (x == 0) return std::nullopt;
    const double tubes = getRohreJeStrang(rr, rl, x);
    if (!std::isfinite(tubes)) return std::nullopt;
    const auto whole = toInt16(tubes);
    if (!whole) return std::nullopt;
    return h.text(*whole % 2 == 0 ? I_TxtEinseitig : I_TxtBeidseitig);
}

QString pedSentence(const Cls_LineReportHelper& h, const QVariant& pedClass, const QVariant& fluidGroup) {
    QString ped = h.text(3327);
    ped.replace(QStringLiteral("#PED_CLASS#"), signedText(pedClass));
    ped.replace(QStringLiteral("#Fgrp#"), signedText(fluidGroup));
    return ped;
}

} // namespace frimo::report
