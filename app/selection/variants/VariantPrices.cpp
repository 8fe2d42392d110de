/*
 * Turns prices into display text, reporting a failure as a message id in the result instead of an
 * exception.
 */
#include "selection/variants/VariantPrices.h"

#include "selection/variants/Cls_VarZubSet.h"

#include <cmath>

// A price of 80 with factor 0.8 gives the text for 100.
BruttoText getBruttoText(double price, double bruttoFactor, const frimo::Separators& seps) {
    BruttoText out;
    if (bruttoFactor == 0 || !std::isfinite(bruttoFactor)) {
        out.messageId = I_MsgBruttoFaktorNull;
        return out;
    }
    out.text = frimo::formatNumber(price / bruttoFactor, QStringLiteral("###,##0.00"), seps);
    return out;
}

// The text is parsed before the factor is looked at, so an unreadable price reports 3995 even when
// the factor is 0.
BruttoText getBruttoText(const QString& price, double bruttoFactor, const frimo::Separators& seps) {
    const std::optional<double> value = frimo::parseLocaleNumber(price, seps);
    if (!value) {
        BruttoText out;
        out.messageId = I_MsgPreisKeineZahl;
        out.detail = price;
        return out;
    }
    return getBruttoText(*value, bruttoFactor, seps);
}

ZeileTexte vuskenZeile(const CtrItem& item, const frimo::Separators& seps) {
    return {item.Artno, frimo::formatNumber(item.Preis, QStringLiteral("0.00"), seps)};
}
