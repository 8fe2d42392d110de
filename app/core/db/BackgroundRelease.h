#pragma once
// Lets go of large data on a worker thread. Freeing the last copy of a search result (tens of
// thousands of rows of values) costs the program's thread tens of milliseconds, paid on the
// next search when the grid takes the new result; the worker pays it instead.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace frimo {

/// Runs `release` on the worker, in the order handed over; the worker finishes them all
/// before the program ends.
void releaseInBackground(std::function<void()> release);

/// Destroys `value` (moved in) on the worker. Only for data nobody else touches any more
/// except through copies that count references atomically (shared rows, Qt's shared data).
template <class T> void releaseLater(T&& value) {
    auto holder = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    releaseInBackground([holder = std::move(holder)]() mutable { holder.reset(); });
}

} // namespace frimo
