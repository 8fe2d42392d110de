#pragma once
// The warning box of the libraries. A library never shows a window itself: it asks the host
// program, which exports FrimoWarningHook (the Frimo executable shows a message box; a test
// program records the warning). Without a host the warning goes to standard error.

#include <cstdint>
#include <string>
#include <string_view>

extern "C" {
/// Exported by a host program. Returns the code of the button pressed (1 = OK).
using FrimoWarningHookFn = int32_t (*)(const char* caption, const char* text, int32_t style);
/// Exported by a host program that words range warnings itself (in its own language): the input
/// `quantity` (kRangeTemperature in °C, kRangePressure in bar) had `value`, the routine's range is
/// `low` to `high`; `caption` and `text` are the library's own words.
using FrimoRangeWarningHookFn = int32_t (*)(const char* caption, const char* text, int32_t style,
                                            int32_t quantity, double value, double low, double high);
}

namespace platform {

inline constexpr const char* kWarningHookName = "FrimoWarningHook";
inline constexpr const char* kRangeWarningHookName = "FrimoRangeWarningHook";

/// The inputs a range warning can name.
inline constexpr int32_t kRangeTemperature = 1;
inline constexpr int32_t kRangePressure = 2;

/// Message-box styles the libraries pass (the same numbers the program uses).
inline constexpr int32_t kStyleOk = 0;
inline constexpr int32_t kStyleError = 16;
inline constexpr int32_t kStyleWarning = 48;
inline constexpr int32_t kStyleInformation = 64;

/// Shows a warning through the host's hook, or writes it to standard error. Returns the
/// button code; 1 (OK) without a host.
int32_t showWarning(std::string_view caption, std::string_view text, int32_t style = kStyleOk);

/// A warning that an input lies outside a routine's range: through the host's range hook when it
/// has one, otherwise as showWarning(caption, text, style).
int32_t showRangeWarning(std::string_view caption, std::string_view text, int32_t style, int32_t quantity,
                         double value, double low, double high);

/// The caption of a library warning: "Modul: <file>; Function: <routine>", or with a comma
/// where a routine's caption has one.
std::string moduleCaption(std::string_view moduleFile, std::string_view routine, char separator = ';');

} // namespace platform
