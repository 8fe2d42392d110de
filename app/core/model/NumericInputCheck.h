#pragma once
// The check of a typed number against the locale's separators, without the message box:
// which texts the user must be shown (ids of the string table) for a value.

#include "core/model/NumberFormat.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace frimo {

struct NumericCheckResult {
    /// The value as it goes back into the field: trimmed, and a single blank when empty.
    QString value;
    /// Text ids to show, in order, joined by line breaks; empty when the value passes.
    QList<int16_t> messageIds;

    bool passed() const { return messageIds.isEmpty(); }
};

/// Checks `value` against the separators: unusable separators (1983 the same, 1981 a digit,
/// 1979 not one character) stop the check at once; otherwise the value's faults are
/// collected: 1976 wrong digit grouping, 1977 number or place of the decimal separator,
/// 1978 a character other than digits, separators and a leading sign, or no digit at all;
/// a well-formed number beyond the range of double gets 3322 (outside the valid range) alone.
/// What passes, parseLocaleNumber reads to a finite number.
NumericCheckResult checkNumericInput(const QString& value, const Separators& seps);

} // namespace frimo
