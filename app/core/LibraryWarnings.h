#pragma once
// Library warnings held back on a thread where no box may open (a rating on a worker thread):
// the program's warning hook puts them into the thread's sink, and the owner of the sink shows
// them later on the program's thread.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace frimo {

struct LibraryWarning {
    QString caption;
    QString text;
    int32_t style = 0;
    /// A range warning's input (platform::kRangeTemperature in °C, kRangePressure in bar), its
    /// value and the library's range; 0 for a warning of another kind.
    int32_t quantity = 0;
    double value = 0;
    double low = 0;
    double high = 0;
};

/// Library warnings raised on the calling thread go into `sink` (answered OK) instead of a box;
/// nullptr shows them again. Returns the thread's previous sink.
std::vector<LibraryWarning>* collectLibraryWarnings(std::vector<LibraryWarning>* sink);
/// The calling thread's sink; nullptr when its warnings are shown.
std::vector<LibraryWarning>* libraryWarningSink();

/// What the range warnings of the libraries are worded with: the program's texts by id, its
/// number format and a temperature in °C as the user's units show it (the number and its unit);
/// without the last, or when it names no unit, temperatures stay in °C. The controller registers
/// them for its lifetime.
struct LibraryWarningTexts {
    std::function<QString(int16_t)> text;
    std::function<QString(double)> number;
    std::function<std::pair<double, QString>(double)> temperature;
};
/// Registers the texts of `owner` (replacing any other); release forgets them when `owner`
/// still holds them. Without texts a range warning shows the library's own words.
void setLibraryWarningTexts(const void* owner, LibraryWarningTexts texts);
void releaseLibraryWarningTexts(const void* owner);

/// Text ids of the range warnings.
inline constexpr int16_t kTextRangeWarning = 3470;
inline constexpr int16_t kTextTheTemperature = 3471;
inline constexpr int16_t kTextThePressure = 3472;
inline constexpr int16_t kTextRangeWarningCaption = 3473;
inline constexpr int16_t kTextLibraryMessage = 3474;

/// A library's range warning in the program's language: which input (`quantity`, see
/// platform::kRangeTemperature) had which value outside which range. The library's own caption
/// and text (German, naming a routine of its file) go to the log, not to the user. None without
/// registered texts.
std::optional<LibraryWarning> rangeWarning(const QString& caption, const QString& text, int32_t style,
                                           int32_t quantity, double value, double low, double high);

} // namespace frimo
