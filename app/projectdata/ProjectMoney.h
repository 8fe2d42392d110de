#pragma once
// Money texts of the project tables and the cost rule every cost computation of a project
// follows (new positions, quantity edits, accessory lines, currency changes).
//
// Amounts are held as texts "#######0.00": two decimals, no digit grouping, the locale's
// decimal separator, halves rounded away from zero. They are read back by the same locale;
// a text with correct digit grouping ("1.234,50" under a German locale) reads as well.

#include "core/model/NumberFormat.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <stdexcept>

class Cls_Controler;
class Cls_Envirement;

/// A value of the open project that cannot be used (a money text that is not a number, a
/// currency factor of 0, a margin out of range). Nothing was changed when it is thrown.
class ProjectDataError : public std::runtime_error {
public:
    explicit ProjectDataError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

namespace frimo::projects {

/// The money pattern of the project tables.
inline const QString kMoneyPattern = QStringLiteral("#######0.00");
/// The pattern of discounts.
inline const QString kDiscountPattern = QStringLiteral("#0.00");

/// The separators of the user's locale as the controller knows them.
Separators separatorsOf(const Cls_Controler& controller);

/// `value` in the money pattern.
QString moneyText(double value, const Separators& seps);
/// A money or number text read back. When it is not one, throws ProjectDataError with the
/// message `what: "text"` (names and values only, so that a caller can put it under a message
/// of its own in the user's language).
double moneyValue(const QString& text, const Separators& seps, const QString& what);
/// A field value read as a number: texts by the locale, numbers as they are. Throws
/// ProjectDataError for Null and for a text that is not a number.
double moneyValue(const QVariant& value, const Separators& seps, const QString& what);
/// The pattern amounts are shown in: the money texts' decimals in thousands groups.
QString shownAmountPattern();
/// A held amount as the project window and the project documents show it (shownAmountPattern);
/// none when it holds no number. What is held stays as it is.
std::optional<QString> shownAmount(const QVariant& held, const Separators& seps);
/// The money text of a number text, Null (an invalid QVariant) for an empty text.
QVariant moneyOrNull(const QString& text, const Separators& seps, const QString& what);

/// The cost tier that a quantity takes.
enum class CostTier { None, LG1, LG2, LG3, LG5, Lager };

/// A stock unit takes the stock tier at any quantity; otherwise 1 piece LG1, 2 LG2, 3 and 4
/// LG3, 5 and more LG5, and below 1 piece no tier (no cost).
CostTier costTier(int quantity, bool stock);

/// Which cost figures the variants of a unit carry: `any` when they carry cost figures at all,
/// then one flag for each quantity tier.
struct VariantCostFigures {
    bool any = false;
    bool lg1 = false;
    bool lg2 = false;
    bool lg3 = false;
    bool lg5 = false;
};

/// True when the variants carry cost figures but not the one of the tier that `quantity`
/// takes (the position's cost then lacks them). Never below 1 piece.
bool variantCostMissing(int quantity, const VariantCostFigures& figures);

/// The cost of `quantity` pieces at the base-currency `unitCost`, in the currency the open
/// project's costs are shown in: unconverted when the chosen currency is the Euro of the
/// price settings, else times the currency factor. Every cost of a position or an accessory
/// line goes through here.
double costInDisplayCurrency(double unitCost, int quantity, Cls_Controler& controller);

/// The contribution margin in whole percent, halves to the even neighbour; 0 when the net
/// amount is 0.
double margin(double netto, double proko);

} // namespace frimo::projects
