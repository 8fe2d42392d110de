#pragma once
// The program's side of the libraries' warning boxes: exported as FrimoWarningHook.

#include <cstdint>

extern "C" int32_t FrimoWarningHook(const char* caption, const char* text, int32_t style);
