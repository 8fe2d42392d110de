#pragma once
// Stand-ins for the rating library's circuit-count lists, for the circuit-count change of the
// lines with circuit variants: lists without any count, and lists the library cannot give.

#include <cstdint>
#include <stdexcept>

namespace circuitlists {

inline void noFixedCount(int32_t, int32_t, float*) {}
inline void noPossibleCount(int32_t, int32_t, int32_t, int32_t, float*) {}
[[noreturn]] inline void fixedListFails(int32_t, int32_t, float*) {
    throw std::runtime_error("no list");
}
[[noreturn]] inline void possibleListFails(int32_t, int32_t, int32_t, int32_t, float*) {
    throw std::runtime_error("no list");
}

} // namespace circuitlists
