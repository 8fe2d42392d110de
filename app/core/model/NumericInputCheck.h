#pragma once
// The check of a typed number against the locale's separators, without the message box:
// which texts the user must be shown (ids of the string table) for a value.

#include "core/model/ComposedText.h"
#include "core/model/NumberFormat.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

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

/// What a refusal says about one input field: its name as the window shows it, the unit of its
/// value and its permitted range in that unit. Every input strip describes its fields this way,
/// so that every refusal names the field, the range and the unit in the user's language.
struct FieldRule {
    /// The field's name: the caption the user reads above it ("Circulation rate n").
    QString caption;
    /// The unit shown beside the limits ("°C", "kW"); empty for a plain number.
    QString unit;
    /// The limits in the shown unit; none: unbounded on that side.
    std::optional<double> low;
    std::optional<double> high;
    bool lowIncluded = true;
    bool highIncluded = true;
    /// The display pattern of the limits ("0.0"); empty: the general number text.
    QString format;

    bool contains(double value) const;
};

/// Why a field is refused.
enum class FieldFault { None, Empty, NoNumber, OutOfRange };

struct FieldVerdict {
    FieldFault fault = FieldFault::None;
    /// The number read (also when it is out of range).
    std::optional<double> value;
    /// The separator faults of a text that is no number (the ids of checkNumericInput).
    QList<int16_t> detailIds;
};

/// Text ids of the refusal sentences.
inline constexpr int16_t kTextFieldEmpty = 3460;
inline constexpr int16_t kTextFieldNoNumber = 3461;
inline constexpr int16_t kTextFieldOutOfRange = 3462;
inline constexpr int16_t kTextRangeClosed = 3463;
inline constexpr int16_t kTextRangeAboveUpTo = 3464;
inline constexpr int16_t kTextRangeAboveBelow = 3465;
inline constexpr int16_t kTextRangeFromBelow = 3466;
inline constexpr int16_t kTextSeparators = 3467;
inline constexpr int16_t kTextRangeAbove = 3475;
inline constexpr int16_t kTextRangeFrom = 3476;
inline constexpr int16_t kTextRangeUpTo = 3477;
inline constexpr int16_t kTextRangeBelow = 3478;

/// The typed text against the rule: empty, no number (the separators' faults as details), out
/// of range, or none. `checkRange` false judges the form only (the check on leaving a field).
FieldVerdict judgeField(const QString& typed, const FieldRule& rule, const Separators& seps,
                        bool checkRange = true);

/// The permitted range in words ("Permitted: above 0 kW and below 10 kW"); empty when the rule
/// has no limit on either side.
QString rangeSentence(const TextLookup& text, const FieldRule& rule, const Separators& seps);

/// The whole refusal: the field and what is wrong with the typed text, the separators in use
/// (for a text that is no number), the separator faults and the permitted range, one per line.
/// Empty for a verdict without fault.
QString fieldRefusal(const TextLookup& text, const FieldRule& rule, const FieldVerdict& verdict,
                     const QString& typed, const Separators& seps);

} // namespace frimo
