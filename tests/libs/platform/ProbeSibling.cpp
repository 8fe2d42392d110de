/*
 * Exports one unmangled entry for the loader tests to find.
 */
#include <cstdint>

extern "C" int32_t SiblingValue() {
    return 7;
}
