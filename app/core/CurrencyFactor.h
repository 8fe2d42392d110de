#pragma once
// The currency factor of the price settings as a number the program may convert prices with.

#include "core/Cls_Controler.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace frimo {

/// Text id: a stored currency factor out of range (the stored text, the largest factor).
inline constexpr int16_t kMsgCurrencyFactorUnusable = 3921;
/// The largest currency factor: with a larger one the catalogue's prices leave the range that
/// a project stores to the cent.
inline constexpr double kLargestCurrencyFactor = 1e9;

/// True for a currency factor above 0 and not above kLargestCurrencyFactor.
inline bool usableCurrencyFactor(double factor) {
    return factor > 0 && factor <= kLargestCurrencyFactor;
}

/// The user's message when the controller's currency factor is not usable (it names the text
/// the settings hold); empty when it is. No price may be converted with such a factor.
inline QString currencyFactorProblem(Cls_Controler& controller) {
    Cls_Envirement& env = controller.Envirement();
    const std::optional<double> factor = parseLocaleNumber(env.WaehrungFaktor(), env.separators());
    if (factor && usableCurrencyFactor(*factor)) return {};
    return controller.LoadString(kMsgCurrencyFactorUnusable)
        .arg(env.WaehrungFaktor(), formatGeneral(kLargestCurrencyFactor, env.separators()));
}

} // namespace frimo
