#include "ReportText.h"

#include <cmath>

namespace frimo::report {

std::optional<double> numberOf(const QVariant& value, const Separators& seps) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    default:
        return parseLocaleNumber(value.toString(), seps);
    }
}

QString formatted(const QVariant& value, const QString& pattern, const Separators& seps) {
    if (const auto number = numberOf(value, seps)) return formatNumber(*number, pattern, seps);
    return value.isNull() ? QString() : value.toString();
}

QString withUnit(const QString& number, const QString& unit) {
    // The word joiner is drawn as nothing: "Btu/h" reads as the window spells it.
    return number + QChar(0x00A0) + QString(unit).replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
}

QString plain(double value, const Separators& seps) {
    return formatGeneral(value, seps);
}

} // namespace frimo::report
