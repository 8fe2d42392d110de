#pragma once

// The libraries' records are packed: a field may lie off its natural alignment, and GoogleTest's
// comparisons bind references to their arguments. Such a field is read by value first, so that
// no reference ever points at a misaligned field.
template <class T> constexpr T byValue(T value) {
    return value;
}
