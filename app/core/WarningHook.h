#pragma once
// The program's side of the libraries' warning boxes: exported as FrimoWarningHook.

#include <cstdint>

extern "C" int32_t FrimoWarningHook(const char* caption, const char* text, int32_t style);
/// The range warnings of the libraries, worded in the program's language (see
/// frimo::rangeWarning); without the program's texts as FrimoWarningHook.
extern "C" int32_t FrimoRangeWarningHook(const char* caption, const char* text, int32_t style,
                                         int32_t quantity, double value, double low, double high);
