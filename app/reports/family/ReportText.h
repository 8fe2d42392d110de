#pragma once
// The number texts of the unit documents, with the user's separators: a value formatted with a
// display pattern ("0.0", a unit's format), where a text that is no number passes unchanged (so
// placeholders like " - " and prefixes like "2x " reach the document as they stand); the plain
// text of a number; and reading a number text.

#include "core/model/NumberFormat.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace frimo::report {

/// The number a value holds: a number, or a text in the user's form; none otherwise.
std::optional<double> numberOf(const QVariant& value, const Separators& seps);
/// `value` formatted with `pattern`; a value that is no number comes back as its text, an empty
/// or Null value as the empty text.
QString formatted(const QVariant& value, const QString& pattern, const Separators& seps);
/// The plain decimal text of a number (no grouping, up to 15 digits).
QString plain(double value, const Separators& seps);
/// A figure and its unit as one piece no line break parts: a no-break space between them and
/// none after a slash inside the unit ("Btu/h" broke after its slash in a narrow cell).
QString withUnit(const QString& number, const QString& unit);
/// A pressure drop (Dps, DpR) with the two decimals the selection grid shows ("0,50"), whether the
/// rating gave it as a number or as a text; empty stays empty.
inline QString pressureDropText(const QVariant& value, const Separators& seps) {
    return formatted(value, QStringLiteral("0.00"), seps);
}

} // namespace frimo::report
