#include "core/model/NumericInputCheck.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace frimo {

NumericCheckResult checkNumericInput(const QString& input, const Separators& seps) {
    NumericCheckResult result;
    result.value = input.trimmed();

    const auto isDigitText = [](const QString& s) {
        bool ok = false;
        s.toDouble(&ok);
        return ok;
    };
    if (seps.dec == seps.thou) {
        result.messageIds = {1983};
        return result;
    }
    if (isDigitText(seps.dec) || isDigitText(seps.thou)) {
        result.messageIds = {1981};
        return result;
    }
    if (seps.dec.size() != 1 || seps.thou.size() != 1) {
        result.messageIds = {1979};
        return result;
    }

    if (result.value.isEmpty()) result.value = QStringLiteral(" ");
    const QString& value = result.value;
    const QChar dec = seps.dec[0];
    const QChar thou = seps.thou[0];

    bool decimalOk = true;
    bool charactersOk = true;
    bool anyDigit = false;
    int decimalCount = 0;
    int groupCount = 0;
    int digitRun = 0;
    std::vector<bool> groupOk{false};

    // From the last character to the first: the digits left of a thousands separator form
    // the next group, and every group but the leftmost needs exactly three digits.
    for (qsizetype i = value.size() - 1; i >= 0; --i) {
        const QChar c = value[i];
        if (c == dec) {
            ++decimalCount;
            digitRun = 0;
            if (decimalCount > 1 || groupCount > 0) decimalOk = false;
        } else if (c == thou) {
            ++groupCount;
            digitRun = 0;
            groupOk.push_back(false);
        } else if (c >= '0' && c <= '9') {
            ++digitRun;
            anyDigit = true;
            groupOk[static_cast<std::size_t>(groupCount)] = digitRun == 3;
        } else if (c == '+' || c == '-') {
            if (i != 0) charactersOk = false;
        } else {
            charactersOk = false;
        }
    }
    groupOk.back() = true; // the leading group may hold any number of digits
    // A sign or a separator alone is no number: it would only fail later, when converted.
    if (!anyDigit) charactersOk = false;

    for (bool ok : groupOk)
        if (!ok) {
            result.messageIds.append(1976);
            break;
        }
    if (!decimalOk) result.messageIds.append(1977);
    if (!charactersOk) result.messageIds.append(1978);
    // Well formed, but too large for any number the program computes with (beyond 1E+308).
    if (result.passed() && !parseLocaleNumber(value, seps)) result.messageIds.append(3322);
    return result;
}

bool FieldRule::contains(double value) const {
    if (std::isnan(value)) return false;
    if (low && (lowIncluded ? value < *low : value <= *low)) return false;
    if (high && (highIncluded ? value > *high : value >= *high)) return false;
    return true;
}

FieldVerdict judgeField(const QString& typed, const FieldRule& rule, const Separators& seps,
                        bool checkRange) {
    FieldVerdict verdict;
    if (typed.trimmed().isEmpty()) {
        verdict.fault = FieldFault::Empty;
        return verdict;
    }
    const NumericCheckResult form = checkNumericInput(typed, seps);
    if (!form.passed()) {
        verdict.fault = FieldFault::NoNumber;
        verdict.detailIds = form.messageIds;
        return verdict;
    }
    verdict.value = parseLocaleNumber(form.value, seps);
    if (checkRange && verdict.value && !rule.contains(*verdict.value)) verdict.fault = FieldFault::OutOfRange;
    return verdict;
}

namespace {

QString limitText(double value, const FieldRule& rule, const Separators& seps) {
    const QString number =
        rule.format.isEmpty() ? formatGeneral(value, seps) : formatNumber(value, rule.format, seps);
    return rule.unit.isEmpty() ? number : number + QLatin1Char(' ') + rule.unit;
}

} // namespace

QString rangeSentence(const TextLookup& text, const FieldRule& rule, const Separators& seps) {
    if (!rule.low && !rule.high) return {};
    if (!rule.high)
        return text(rule.lowIncluded ? kTextRangeFrom : kTextRangeAbove)
            .arg(limitText(*rule.low, rule, seps));
    if (!rule.low)
        return text(rule.highIncluded ? kTextRangeUpTo : kTextRangeBelow)
            .arg(limitText(*rule.high, rule, seps));
    const QString low = limitText(*rule.low, rule, seps);
    const QString high = limitText(*rule.high, rule, seps);
    const bool lowIn = rule.lowIncluded;
    const bool highIn = rule.highIncluded;
    const int16_t id = lowIn ? (highIn ? kTextRangeClosed : kTextRangeFromBelow)
                             : (highIn ? kTextRangeAboveUpTo : kTextRangeAboveBelow);
    return text(id).arg(low, high);
}

QString fieldRefusal(const TextLookup& text, const FieldRule& rule, const FieldVerdict& verdict,
                     const QString& typed, const Separators& seps) {
    QStringList lines;
    switch (verdict.fault) {
    case FieldFault::None:
        return {};
    case FieldFault::Empty:
        lines << text(kTextFieldEmpty).arg(rule.caption);
        break;
    case FieldFault::NoNumber:
        lines << text(kTextFieldNoNumber).arg(rule.caption, typed.trimmed());
        for (const int16_t id : verdict.detailIds)
            lines << text(id);
        lines << text(kTextSeparators).arg(seps.dec, seps.thou);
        break;
    case FieldFault::OutOfRange:
        lines << text(kTextFieldOutOfRange)
                     .arg(rule.caption,
                          typed.trimmed() + (rule.unit.isEmpty() ? QString() : QLatin1Char(' ') + rule.unit));
        break;
    }
    if (const QString range = rangeSentence(text, rule, seps); !range.isEmpty()) lines << range;
    return lines.join(QLatin1Char('\n'));
}

} // namespace frimo
