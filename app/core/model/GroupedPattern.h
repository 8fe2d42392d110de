#pragma once
// The display pattern of a total: thousands groups with the decimals of the pattern its parts
// are shown in.

#include <QString>

namespace frimo {

/// `pattern` with thousands groups and the same decimals ("0" gives "###,##0", "0.00" gives
/// "###,##0.00"): a total shown as the grid shows its capacities.
inline QString groupedPattern(const QString& pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    return QStringLiteral("###,##0") + (point < 0 ? QString() : pattern.mid(point));
}

} // namespace frimo
