// Any double (any bit pattern), any number of places and significant digits: the formatters
// and the rounding never throw or crash; the text of a field pattern and of the field format
// passes the field check and reads back to the value (within the rounding of the pattern),
// and the general text of documents reads back too. Under German and English separators.
#include "core/model/NumberFormat.h"
#include "core/model/NumericInputCheck.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool close(double a, double b, double relative, double absolute = 0) {
    return a == b || std::fabs(a - b) <= absolute + relative * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    struct Input {
        double value;
        int32_t decimals;
        uint8_t digits;
    } in{};
    if (size < sizeof in.value + sizeof in.decimals + sizeof in.digits) return 0;
    std::memcpy(&in.value, data, sizeof in.value);
    std::memcpy(&in.decimals, data + sizeof in.value, sizeof in.decimals);
    in.digits = data[sizeof in.value + sizeof in.decimals];
    const double v = in.value;
    const bool finite = std::isfinite(v);

    const double rounded = frimo::roundHalfAway(v, in.decimals);
    if (std::isnan(v))
        require(std::isnan(rounded));
    else if (!finite)
        require(rounded == v);
    else
        require(std::isfinite(rounded));
    (void)frimo::toInt16(v);
    (void)frimo::toInt32(v);

    const frimo::Separators german{",", "."};
    const frimo::Separators english{".", ","};
    for (const frimo::Separators& seps : {german, english}) {
        const int digits = 1 + in.digits % 17;
        const QString general = frimo::formatGeneral(v, seps, digits);
        const QString field = frimo::formatFieldNumber(v, seps, digits);
        if (!finite) {
            require(general.isEmpty() && field.isEmpty());
            continue;
        }
        // Up to `digits` significant digits: a unit of the last one at most (cut at the top of
        // the range, else rounded).
        const double relative = std::pow(10.0, 1 - digits) + 1e-15;
        const std::optional<double> generalBack = frimo::parseLocaleNumber(general, seps);
        require(generalBack.has_value() && close(*generalBack, v, relative));
        require(frimo::checkNumericInput(field, seps).passed());
        const std::optional<double> fieldBack = frimo::parseLocaleNumber(field, seps);
        require(fieldBack.has_value() && close(*fieldBack, v, relative));

        for (const char* pattern : {"0", "0.0", "0.00", "###,##0", "###,##0.00", "#######0.00"}) {
            const QString shown = frimo::formatNumber(v, QString::fromLatin1(pattern), seps);
            require(frimo::checkNumericInput(shown, seps).passed());
            const std::optional<double> back = frimo::parseLocaleNumber(shown, seps);
            const double places = QString::fromLatin1(pattern).section('.', 1).size();
            require(back.has_value() && close(*back, v, 1e-14, 0.5 * std::pow(10.0, -places) * (1 + 1e-9)));
        }
    }
    return 0;
}
