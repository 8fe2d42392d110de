#pragma once
// The rating library's lists of the circuit counts a coil can take, which the circuit-count change
// of the air-cooler windows offers: 26 slots, 0 where no count stands. A line picks its fixed lists
// by the article number of its circuit variant; the other coils take the possible counts.

#include "rating/RatingLibraries.h"
#include "selection/common/LineStrip.h"

#include <cstdint>
#include <functional>

namespace frimo::circuits {

constexpr int kSlots = 26;
/// A fixed list by tube rows and tubes per row.
using FixedList = std::function<void(int32_t rl, int32_t rr, float* list)>;
/// The counts a coil of so many tube rows, tubes per row, tubes and packets can take.
using PossibleList = std::function<void(int32_t rl, int32_t rr, int32_t tubes, int32_t pakete, float* list)>;

/// The coil library beside the program (bound once, at the first list asked for).
inline rating::Libraries& coilLibrary() {
    static rating::Libraries libraries(LineStrip::libraryAnchor());
    return libraries;
}

/// The library's fixed list `entry` (its entry name, e.g. "XFixedGQ").
inline FixedList libraryFixedList(const char* entry) {
    using FixedFn = bool (*)(int32_t, int32_t, float*, int32_t);
    return [entry](int32_t rl, int32_t rr, float* list) {
        coilLibrary().entry<FixedFn>(rating::kVelgoVE, entry)(rl, rr, list, kSlots);
    };
}

/// The library's possible counts.
inline PossibleList libraryPossibleList() {
    using PossibleFn = bool (*)(int32_t, int32_t, int32_t, int32_t, float*, int32_t);
    return [](int32_t rl, int32_t rr, int32_t tubes, int32_t pakete, float* list) {
        coilLibrary().entry<PossibleFn>(rating::kVelgoVE, "XPossible")(rl, rr, tubes, pakete, list, kSlots);
    };
}

} // namespace frimo::circuits
