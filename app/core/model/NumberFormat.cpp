#include "core/model/NumberFormat.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace frimo {
namespace {

/// The 15 significant digits of |value| and the power of ten of the first one.
struct DecimalDigits {
    std::string digits; // exactly 15 digits, first non-zero unless the value is zero
    int exponent = 0;   // value = 0.d1d2... * 10^(exponent + 1)
};

DecimalDigits decimalDigits(double magnitude) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    DecimalDigits result;
    const std::string text(buffer);
    const auto ePos = text.find('e');
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') result.digits.push_back(text[i]);
    result.exponent = std::stoi(text.substr(ePos + 1));
    return result;
}

/// |value| rounded half away from zero to `decimals` places, as a digit string whose last
/// `decimals` digits are the fraction (at least decimals + 1 digits long).
std::string scaledDigits(double magnitude, int decimals) {
    if (magnitude == 0.0) return std::string(static_cast<std::size_t>(decimals) + 1, '0');
    const DecimalDigits d = decimalDigits(magnitude);
    // value = digits * 10^(exponent - 14); scaled by 10^decimals:
    const int shift = d.exponent - 14 + decimals;
    std::string n;
    if (shift >= 0) {
        n = d.digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const int drop = -shift;
        const int keep = static_cast<int>(d.digits.size()) - drop;
        bool roundUp = false;
        if (keep >= 0) {
            n = d.digits.substr(0, static_cast<std::size_t>(keep));
            roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
        } else {
            n = "";
            roundUp = false; // far below the last shown place
        }
        if (roundUp) {
            int i = static_cast<int>(n.size()) - 1;
            while (i >= 0 && n[static_cast<std::size_t>(i)] == '9') n[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++n[static_cast<std::size_t>(i)];
            else
                n.insert(n.begin(), '1');
        }
    }
    if (n.size() < static_cast<std::size_t>(decimals) + 1)
        n.insert(n.begin(), static_cast<std::size_t>(decimals) + 1 - n.size(), '0');
    return n;
}

QString groupDigits(const QString& digits, const QString& thousands) {
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += thousands;
        out += digits[i];
    }
    return out;
}

} // namespace

Separators Separators::system() {
    const QLocale locale = QLocale::system();
    Separators seps;
    seps.dec = locale.decimalPoint();
    seps.thou = locale.groupSeparator();
    return seps;
}

QString formatNumber(double value, const QString& pattern, const Separators& seps) {
    if (!std::isfinite(value)) return {};
    const qsizetype point = pattern.indexOf('.');
    const QString integerPattern = point < 0 ? pattern : pattern.left(point);
    const QString fractionPattern = point < 0 ? QString() : pattern.mid(point + 1);

    const int minIntegerDigits = static_cast<int>(integerPattern.count('0'));
    const bool grouping = integerPattern.contains(',');
    const int minDecimals = static_cast<int>(fractionPattern.count('0'));
    const int maxDecimals = minDecimals + static_cast<int>(fractionPattern.count('#'));

    const std::string n = scaledDigits(std::fabs(value), maxDecimals);
    std::string integerDigits = n.substr(0, n.size() - static_cast<std::size_t>(maxDecimals));
    std::string fractionDigits = n.substr(n.size() - static_cast<std::size_t>(maxDecimals));

    const auto firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? std::string() : integerDigits.substr(firstNonZero);
    if (static_cast<int>(integerDigits.size()) < minIntegerDigits)
        integerDigits.insert(0, static_cast<std::size_t>(minIntegerDigits) - integerDigits.size(), '0');
    while (static_cast<int>(fractionDigits.size()) > minDecimals && !fractionDigits.empty() &&
           fractionDigits.back() == '0')
        fractionDigits.pop_back();

    const bool isZero = n.find_first_not_of('0') == std::string::npos;
    QString text = QString::fromStdString(integerDigits);
    if (grouping) text = groupDigits(text, seps.thou);
    if (point >= 0) text += seps.dec + QString::fromStdString(fractionDigits);
    if (value < 0 && !isZero) text.prepend('-');
    return text;
}

QString formatGeneral(double value, const Separators& seps, int significantDigits) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return QStringLiteral("0");
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*G", significantDigits, value);
    QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf('E');
    QString mantissa = e < 0 ? text : text.left(e);
    QString exponent = e < 0 ? QString() : text.mid(e + 1);
    if (mantissa.contains('.')) {
        while (mantissa.endsWith('0')) mantissa.chop(1);
        if (mantissa.endsWith('.')) mantissa.chop(1);
    }
    mantissa.replace('.', seps.dec);
    if (exponent.isEmpty()) return mantissa;
    // "1E+15", "1E-05": sign always, at least two digits.
    const QChar sign = exponent.startsWith('-') ? QChar('-') : QChar('+');
    QString digits = exponent;
    if (digits.startsWith('+') || digits.startsWith('-')) digits.remove(0, 1);
    while (digits.size() > 2 && digits.startsWith('0')) digits.remove(0, 1);
    return mantissa + "E" + sign + digits.rightJustified(2, '0');
}

std::optional<double> parseLocaleNumber(const QString& text, const Separators& seps) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    std::string plain;
    bool seenDecimal = false;
    bool seenDigit = false;
    bool inExponent = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c.isDigit() && c.unicode() < 128) {
            plain.push_back(static_cast<char>(c.unicode()));
            seenDigit = true;
        } else if ((c == '+' || c == '-') && (i == 0 || (inExponent && (plain.back() == 'E')))) {
            plain.push_back(static_cast<char>(c.unicode()));
        } else if (!inExponent && !seenDecimal && trimmed.mid(i, seps.dec.size()) == seps.dec) {
            plain.push_back('.');
            seenDecimal = true;
            i += seps.dec.size() - 1;
        } else if (!inExponent && !seenDecimal && !seps.thou.isEmpty() && seps.thou != seps.dec &&
                   trimmed.mid(i, seps.thou.size()) == seps.thou) {
            i += seps.thou.size() - 1; // grouping is only decoration
        } else if ((c == 'E' || c == 'e') && seenDigit && !inExponent) {
            plain.push_back('E');
            inExponent = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit || plain.back() == 'E' || plain.back() == '+' || plain.back() == '-') return std::nullopt;
    try {
        std::size_t used = 0;
        const double value = std::stod(plain, &used);
        if (used != plain.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<int16_t> toInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> toInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(r);
}

double roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const std::string n = scaledDigits(std::fabs(value), decimals);
    const std::string text = n.substr(0, n.size() - static_cast<std::size_t>(decimals)) + "." +
                             n.substr(n.size() - static_cast<std::size_t>(decimals));
    const double magnitude = std::stod(text);
    return value < 0 ? -magnitude : magnitude;
}

QString invariantNumber(double value) { return formatGeneral(value, Separators::invariant()); }

} // namespace frimo
