#include "core/model/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace frimo {
namespace {

// Every conversion between numbers and text here goes through <charconv>: the C library's
// printf and strtod follow LC_NUMERIC, which the application object sets from the user's
// locale, and would write and expect a comma under a German one.

/// The first `count` significant digits of |value| and the power of ten of the first one.
struct DecimalDigits {
    std::string digits; // exactly `count` digits, first non-zero unless the value is zero
    int exponent = 0;   // value = d1.d2d3... * 10^exponent
};

DecimalDigits decimalDigits(double magnitude, int count = 15) {
    char buffer[64];
    auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count - 1);
    bool truncate = false;
    if (magnitude > 1e308) {
        // Rounded up, the largest values would lie beyond the range of double and read back as
        // nothing: cut their exact 17 digits instead.
        double back = 0;
        if (std::from_chars(buffer, written.ptr, back).ec != std::errc()) {
            written =
                std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16);
            truncate = true;
        }
    }
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    DecimalDigits result;
    const auto ePos = text.find('e');
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') result.digits.push_back(text[i]);
    const char* first = text.data() + ePos + 1;
    if (*first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), result.exponent);
    if (truncate) result.digits.resize(static_cast<std::size_t>(count));
    return result;
}

/// |value| rounded half away from zero to `decimals` places (negative: to tens, hundreds ...),
/// as a digit string N with value = N * 10^-decimals; at least decimals + 1 digits long.
std::string scaledDigits(double magnitude, int decimals) {
    const std::size_t minLength = static_cast<std::size_t>(std::max(decimals, 0)) + 1;
    if (magnitude == 0.0) return std::string(minLength, '0');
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
        if (keep >= 0 && keep < static_cast<int>(d.digits.size())) {
            n = d.digits.substr(0, static_cast<std::size_t>(keep));
            roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
        }
        // keep < 0: the value lies far below half of the last kept place.
        if (roundUp) {
            int i = static_cast<int>(n.size()) - 1;
            while (i >= 0 && n[static_cast<std::size_t>(i)] == '9')
                n[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++n[static_cast<std::size_t>(i)];
            else
                n.insert(n.begin(), '1');
        }
    }
    if (n.size() < minLength) n.insert(n.begin(), minLength - n.size(), '0');
    return n;
}

/// Reads "digits", "digits.digits" or either with "e<exponent>" in the C form. A value beyond
/// the range of double gives nothing; one below its smallest gives zero.
std::optional<double> readPlain(const std::string& plain) {
    double value = 0.0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '-' || *first == '+')) ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: which one follows from the place of the first non-zero digit.
        long long place = 0;
        bool seenPoint = false;
        bool found = false;
        const char* p = first;
        for (; p != last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                seenPoint = true;
            } else if (!found) {
                if (*p != '0') {
                    found = true;
                    if (seenPoint) break;
                    place = 1;
                } else if (seenPoint) {
                    --place;
                }
            } else if (!seenPoint) {
                ++place;
            }
        }
        while (p != last && *p != 'e' && *p != 'E')
            ++p;
        if (p != last) {
            long long exponent = 0;
            const char* q = p + 1;
            const bool negativeExponent = q != last && *q == '-';
            if (q != last && (*q == '-' || *q == '+')) ++q;
            for (; q != last && exponent < 100000; ++q)
                exponent = exponent * 10 + (*q - '0');
            place += negativeExponent ? -exponent : exponent;
        }
        if (place > 0) return std::nullopt;
        value = 0.0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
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
    // The pattern is read in place: the cost texts of a large search format thousands of
    // amounts with one pattern.
    const QStringView whole(pattern);
    const qsizetype point = whole.indexOf(u'.');
    const QStringView integerPattern = point < 0 ? whole : whole.left(point);
    const QStringView fractionPattern = point < 0 ? QStringView() : whole.mid(point + 1);

    const int minIntegerDigits = static_cast<int>(integerPattern.count(u'0'));
    const bool grouping = integerPattern.contains(u',');
    const int minDecimals = static_cast<int>(fractionPattern.count(u'0'));
    const int maxDecimals = minDecimals + static_cast<int>(fractionPattern.count(u'#'));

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
    QString text;
    text.reserve(qsizetype(integerDigits.size() + fractionDigits.size()) + 8);
    const bool negative = value < 0 && !isZero;
    if (negative) text += QLatin1Char('-');
    if (grouping)
        text += groupDigits(QString::fromLatin1(integerDigits.data(), qsizetype(integerDigits.size())),
                            seps.thou);
    else
        text += QLatin1String(integerDigits.data(), qsizetype(integerDigits.size()));
    if (point >= 0) {
        text += seps.dec;
        text += QLatin1String(fractionDigits.data(), qsizetype(fractionDigits.size()));
    }
    return text;
}

namespace {

/// The general text of `value`: up to `significantDigits` significant digits without trailing
/// zeros; the exponent form ("1E+15", "1E-05") for exponents below -4 or from the number of
/// digits on, unless `positional` asks for plain digits always.
QString generalText(double value, const Separators& seps, int significantDigits, bool positional) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return QStringLiteral("0");
    const int count = std::clamp(significantDigits, 1, 17);
    const DecimalDigits d = decimalDigits(std::fabs(value), count);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = d.exponent;

    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (!positional && (exponent < -4 || exponent >= count)) {
        text += QChar(digits[0]);
        if (digits.size() > 1) text += seps.dec + QString::fromLatin1(digits.data() + 1, digits.size() - 1);
        // Sign always, at least two digits.
        text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        return text + QString::number(std::abs(exponent)).rightJustified(2, QChar('0'));
    }
    if (exponent < 0) {
        text += QChar('0') + seps.dec + QString(-exponent - 1, QChar('0'));
        return text + QString::fromStdString(digits);
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += QString::fromStdString(digits) +
                QString(static_cast<qsizetype>(integerDigits - digits.size()), QChar('0'));
        return text;
    }
    text += QString::fromLatin1(digits.data(), static_cast<qsizetype>(integerDigits)) + seps.dec +
            QString::fromLatin1(digits.data() + integerDigits,
                                static_cast<qsizetype>(digits.size() - integerDigits));
    return text;
}

} // namespace

QString formatGeneral(double value, const Separators& seps, int significantDigits) {
    return generalText(value, seps, significantDigits, false);
}

QString formatFieldNumber(double value, const Separators& seps, int significantDigits) {
    return generalText(value, seps, significantDigits, true);
}

std::optional<double> parseLocaleNumber(const QString& text, const Separators& seps) {
    const QString trimmed = text.trimmed();
    const qsizetype size = trimmed.size();
    const auto isDigitAt = [&](qsizetype i) { return i < size && trimmed[i] >= '0' && trimmed[i] <= '9'; };
    const auto isAt = [&](qsizetype i, const QString& mark) {
        return !mark.isEmpty() && QStringView(trimmed).mid(i).startsWith(mark);
    };
    const bool grouping = !seps.thou.isEmpty() && seps.thou != seps.dec;

    std::string integerPart, fractionPart, exponentPart;
    std::string sign;
    qsizetype i = 0;
    if (i < size && (trimmed[i] == '+' || trimmed[i] == '-')) sign = trimmed[i++] == '-' ? "-" : "";
    // The leading group holds any number of digits; every group after a thousands separator
    // exactly three.
    while (isDigitAt(i))
        integerPart.push_back(static_cast<char>(trimmed[i++].unicode()));
    while (grouping && isAt(i, seps.thou)) {
        i += seps.thou.size();
        for (int k = 0; k < 3; ++k) {
            if (!isDigitAt(i)) return std::nullopt;
            integerPart.push_back(static_cast<char>(trimmed[i++].unicode()));
        }
        if (isDigitAt(i)) return std::nullopt;
    }
    if (isAt(i, seps.dec)) {
        i += seps.dec.size();
        while (isDigitAt(i))
            fractionPart.push_back(static_cast<char>(trimmed[i++].unicode()));
    }
    if (integerPart.empty() && fractionPart.empty()) return std::nullopt;
    if (i < size && (trimmed[i] == 'E' || trimmed[i] == 'e')) {
        ++i;
        if (i < size && (trimmed[i] == '+' || trimmed[i] == '-'))
            exponentPart.push_back(static_cast<char>(trimmed[i++].unicode()));
        if (!isDigitAt(i)) return std::nullopt;
        while (isDigitAt(i))
            exponentPart.push_back(static_cast<char>(trimmed[i++].unicode()));
    }
    if (i != size) return std::nullopt;

    std::string plain = sign + (integerPart.empty() ? std::string("0") : integerPart);
    if (!fractionPart.empty()) plain += "." + fractionPart;
    if (!exponentPart.empty()) plain += "e" + exponentPart;
    return readPlain(plain);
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
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> toInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

double roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // Beyond these places a double has no digit left to round (its 15-digit form of the
    // smallest subnormal reaches 338 places; the largest value is below 1E+309).
    decimals = std::clamp(decimals, -330, 345);
    const std::string n = scaledDigits(std::fabs(value), decimals);
    const std::optional<double> magnitude = readPlain(n + "e" + QByteArray::number(-decimals).toStdString());
    // Only a result beyond the largest double is no number: the value itself is the nearest.
    if (!magnitude) return value;
    return value < 0 ? -*magnitude : *magnitude;
}

QString invariantNumber(double value) {
    return formatGeneral(value, Separators::invariant());
}

} // namespace frimo
