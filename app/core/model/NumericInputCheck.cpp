#include "core/model/NumericInputCheck.h"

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

} // namespace frimo
