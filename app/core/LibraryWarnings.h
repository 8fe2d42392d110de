#pragma once
// Library warnings held back on a thread where no box may open (a rating on a worker thread):
// the program's warning hook puts them into the thread's sink, and the owner of the sink shows
// them later on the program's thread.

#include <QString>

#include <cstdint>
#include <vector>

namespace frimo {

struct LibraryWarning {
    QString caption;
    QString text;
    int32_t style = 0;
};

/// Library warnings raised on the calling thread go into `sink` (answered OK) instead of a box;
/// nullptr shows them again. Returns the thread's previous sink.
std::vector<LibraryWarning>* collectLibraryWarnings(std::vector<LibraryWarning>* sink);
/// The calling thread's sink; nullptr when its warnings are shown.
std::vector<LibraryWarning>* libraryWarningSink();

} // namespace frimo
