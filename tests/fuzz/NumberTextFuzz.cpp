// Any text typed into a number field, under the separators of several locales (the first byte
// chooses them): what the field check accepts, the reader must read to a finite number, and
// what the check refuses it must not read (only the exponent form, which the program writes
// into documents, is read beyond the check). A number read must come back through the field
// formats as text the check accepts again, with the same value.
#include "core/model/NumberFormat.h"
#include "core/model/NumericInputCheck.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace {

const frimo::Separators kSeparators[] = {
    {",", "."},                    // German
    {".", ","},                    // English
    {".", "'"},                    // Swiss
    {",", QString(QChar(0x00A0))}, // French, a no-break space between groups
};

void require(bool condition) {
    if (!condition) std::abort();
}

bool close(double a, double b, double relative) {
    return a == b || std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    const frimo::Separators& seps = kSeparators[data[0] % std::size(kSeparators)];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const frimo::NumericCheckResult check = frimo::checkNumericInput(text, seps);
    const std::optional<double> value = frimo::parseLocaleNumber(text, seps);
    if (check.passed()) {
        require(value.has_value() && std::isfinite(*value));
        // The trimmed text the check writes back reads the same.
        require(frimo::parseLocaleNumber(check.value, seps) == value);
    } else if (!text.contains('e', Qt::CaseInsensitive)) {
        require(!value.has_value());
    }
    if (!value) return 0;
    require(std::isfinite(*value));

    const QString field = frimo::formatFieldNumber(*value, seps);
    require(frimo::checkNumericInput(field, seps).passed());
    const std::optional<double> back = frimo::parseLocaleNumber(field, seps);
    require(back.has_value() && close(*back, *value, 1e-14));

    for (const char* pattern : {"0", "0.0", "0.00", "###,##0", "###,##0.00", "#######0.00"}) {
        const QString shown = frimo::formatNumber(*value, QString::fromLatin1(pattern), seps);
        require(frimo::checkNumericInput(shown, seps).passed());
        require(frimo::parseLocaleNumber(shown, seps).has_value());
    }
    for (int decimals : {-3, 0, 2, 15})
        require(std::isfinite(frimo::roundHalfAway(*value, decimals)));
    return 0;
}
