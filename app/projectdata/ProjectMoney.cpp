/*
 * Turns amounts into the texts the project tables hold and back, and works out cost tiers, costs
 * and margins. Writing and reading have to use the same separators, so callers get them from
 * separatorsOf and pass them along. For unreadable text, moneyValue and moneyOrNull throw with the
 * caller's label, while shownAmount returns nothing so that a display can carry on.
 */
#include "projectdata/ProjectMoney.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/GroupedPattern.h"

namespace frimo::projects {

Separators separatorsOf(const Cls_Controler& controller) {
    return const_cast<Cls_Controler&>(controller).Envirement().separators();
}

QString moneyText(double value, const Separators& seps) {
    return formatNumber(value, kMoneyPattern, seps);
}

double moneyValue(const QString& text, const Separators& seps, const QString& what) {
    const std::optional<double> value = parseLocaleNumber(text, seps);
    if (!value) throw ProjectDataError(QStringLiteral("%1: \"%2\"").arg(what, text));
    return *value;
}

double moneyValue(const QVariant& value, const Separators& seps, const QString& what) {
    if (!value.isValid() || value.isNull()) throw ProjectDataError(QStringLiteral("%1: \"\"").arg(what));
    if (value.typeId() == QMetaType::QString) return moneyValue(value.toString(), seps, what);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) throw ProjectDataError(QStringLiteral("%1: \"%2\"").arg(what, value.toString()));
    return number;
}

QString shownAmountPattern() {
    return groupedPattern(QStringLiteral("0.00"));
}

std::optional<QString> shownAmount(const QVariant& held, const Separators& seps) {
    if (!held.isValid() || held.isNull()) return std::nullopt;
    const std::optional<double> amount = held.typeId() == QMetaType::QString
                                             ? parseLocaleNumber(held.toString(), seps)
                                             : std::optional<double>(held.toDouble());
    if (!amount) return std::nullopt;
    return formatNumber(*amount, shownAmountPattern(), seps);
}

QVariant moneyOrNull(const QString& text, const Separators& seps, const QString& what) {
    if (text.isEmpty()) return {};
    // Reading and writing again normalises the text: under a German locale "1.234,5" becomes
    // "1234,50".
    return moneyText(moneyValue(text, seps, what), seps);
}

CostTier costTier(int quantity, bool stock) {
    // Tested before the quantity, so a stock unit gets Lager even at quantity 0.
    if (stock) return CostTier::Lager;
    if (quantity < 1) return CostTier::None;
    if (quantity == 1) return CostTier::LG1;
    if (quantity == 2) return CostTier::LG2;
    if (quantity <= 4) return CostTier::LG3;
    return CostTier::LG5;
}

bool variantCostMissing(int quantity, const VariantCostFigures& figures) {
    // Quantities below 1 must leave here: their tier None would fall into the default branch and
    // be judged by lg5.
    if (!figures.any || quantity < 1) return false;
    switch (costTier(quantity, false)) {
    case CostTier::LG1:
        return !figures.lg1;
    case CostTier::LG2:
        return !figures.lg2;
    case CostTier::LG3:
        return !figures.lg3;
    default:
        return !figures.lg5;
    }
}

double costInDisplayCurrency(double unitCost, int quantity, Cls_Controler& controller) {
    if (controller.Envirement().AndereWaerungIstEuro()) return unitCost * quantity;
    return unitCost * (quantity * controller.getWaehrungsFaktor());
}

// Net 200 and cost 175 give 12.5, which rounds to 12; a cost above the net amount gives a negative
// margin.
double margin(double netto, double proko) {
    if (netto == 0) return 0;
    return roundHalfEven((netto - proko) / netto * 100);
}

} // namespace frimo::projects
