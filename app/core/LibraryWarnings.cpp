#include "core/LibraryWarnings.h"

#include "platform/WarningBox.h"

#include <cmath>
#include <mutex>

namespace frimo {
namespace {
thread_local std::vector<LibraryWarning>* t_sink = nullptr;
}

std::vector<LibraryWarning>* collectLibraryWarnings(std::vector<LibraryWarning>* sink) {
    std::vector<LibraryWarning>* previous = t_sink;
    t_sink = sink;
    return previous;
}

std::vector<LibraryWarning>* libraryWarningSink() {
    return t_sink;
}

namespace {
std::mutex g_textsMutex;
const void* g_textsOwner = nullptr;
LibraryWarningTexts g_texts;
} // namespace

void setLibraryWarningTexts(const void* owner, LibraryWarningTexts texts) {
    const std::lock_guard lock(g_textsMutex);
    g_textsOwner = owner;
    g_texts = std::move(texts);
}

void releaseLibraryWarningTexts(const void* owner) {
    const std::lock_guard lock(g_textsMutex);
    if (g_textsOwner != owner) return;
    g_textsOwner = nullptr;
    g_texts = {};
}

std::optional<LibraryWarning> rangeWarning(const QString& caption, const QString& text, int32_t style,
                                           int32_t quantity, double value, double low, double high) {
    LibraryWarningTexts texts;
    {
        const std::lock_guard lock(g_textsMutex);
        texts = g_texts;
    }
    if (!texts.text || !texts.number) return std::nullopt;
    int16_t name = 0;
    QString unit;
    // The input and its range in the unit the user typed it in; pressures have one unit only.
    std::function<double(double)> inUnit = [](double v) { return v; };
    if (quantity == platform::kRangeTemperature) {
        name = kTextTheTemperature;
        unit = QStringLiteral(" °C");
        // Without a unit table (no unit named) the library's °C stand.
        if (const QString named = texts.temperature ? texts.temperature(0.0).second : QString();
            !named.isEmpty()) {
            unit = QLatin1Char(' ') + named;
            inUnit = [&texts](double v) { return texts.temperature(v).first; };
        }
    } else if (quantity == platform::kRangePressure) {
        name = kTextThePressure;
        unit = QStringLiteral(" bar");
    } else {
        return std::nullopt;
    }
    // The library's range is exact; shown to two decimals it must not look wider than it is.
    const auto shown = [&](double v) { return texts.number(v) + unit; };
    const auto inwards = [&](double v, bool lower) {
        v = inUnit(v);
        return shown((lower ? std::ceil(v * 100.0) : std::floor(v * 100.0)) / 100.0);
    };
    LibraryWarning warning;
    warning.caption = texts.text(kTextRangeWarningCaption);
    warning.text = texts.text(kTextRangeWarning)
                       .arg(texts.text(name), shown(std::round(inUnit(value) * 100.0) / 100.0),
                            inwards(low, true), inwards(high, false));
    warning.style = style;
    warning.quantity = quantity;
    warning.value = value;
    warning.low = low;
    warning.high = high;
    qInfo("%s: %s", qPrintable(caption), qPrintable(text));
    return warning;
}

} // namespace frimo
