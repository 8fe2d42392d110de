#include "core/LibraryWarnings.h"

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

} // namespace frimo
