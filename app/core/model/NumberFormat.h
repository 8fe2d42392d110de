#pragma once
// Number texts as the program shows and reads them: the display patterns ("###,##0.00",
// "0.0", ...) with the locale's separators, the general number text, locale-aware reading,
// and the integer conversion.
//
// Rounding: display patterns round halves away from zero, on the number's 15-digit decimal
// form (so 2.675 shows as 2.68, as typed); integer conversion rounds halves to even
// (2.5 -> 2, 3.5 -> 4).

#include <QString>

#include <cstdint>
#include <optional>

namespace frimo {

/// Decimal and thousands separator of the user's locale (or of a test).
struct Separators {
    QString dec = ".";
    QString thou = ",";

    /// The separators of the system locale.
    static Separators system();
    /// The C/English separators: "." and ",".
    static Separators invariant() { return {}; }
};

/// Formats `value` with a display pattern made of '#', '0', ',' and '.': '0' is a digit shown
/// always, '#' a digit shown when needed, ',' in the integer part asks for thousands groups.
/// A result that rounds to zero carries no sign. Non-finite values give an empty text.
QString formatNumber(double value, const QString& pattern, const Separators& seps);

/// The general number text: up to 15 significant digits (7 for single precision values), no thousands
/// separators, the locale's decimal separator; exponent form ("1E+15", "1E-05") for very large and small
/// values. For documents and messages; the input check refuses the exponent form, so a text that goes into an
/// input field comes from formatFieldNumber.
QString formatGeneral(double value, const Separators& seps, int significantDigits = 15);

/// The general number text in plain digits only ("1000000000000000", "0,00005"): what the
/// program writes into an input field, which the field's check accepts and reads back.
QString formatFieldNumber(double value, const Separators& seps, int significantDigits = 15);

/// Reads a number typed in the locale's form: optional sign, digits, thousands separators only
/// between groups of three digits left of the decimal separator (the leading group any length),
/// at most one decimal separator, optional exponent ("1E-05", as formatGeneral writes). Blanks
/// around are ignored. Empty or malformed text, or a value beyond the range of double, gives no
/// value; a value below its smallest gives zero.
std::optional<double> parseLocaleNumber(const QString& text, const Separators& seps);

/// Integer conversion: rounds halves to even. Values outside the range give no value.
std::optional<int16_t> toInt16(double value);

/// The even test of the whole program (connection sides, circuit tables): the lowest bit is 0,
/// so 0 and -2 are even, 1 and -1 odd.
constexpr bool IstGerade(int16_t n) {
    return (n & 1) == 0;
}
std::optional<int32_t> toInt32(double value);
/// Rounds halves to even, without range check.
double roundHalfEven(double value);

/// Rounds halves away from zero to `decimals` places, on the 15-digit decimal form; negative
/// places round to tens, hundreds ... Never throws: NaN and the infinities come back as they
/// are, and so does a value whose rounded form lies beyond the largest double.
double roundHalfAway(double value, int decimals);

/// A plain C-locale number text for storage and exchange ("1234.5"); never locale text.
QString invariantNumber(double value);

} // namespace frimo
