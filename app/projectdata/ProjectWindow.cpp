/*
 * Keeps one static factory slot per kind, returned by reference so that callers can fill it.
 */
#include "projectdata/ProjectWindow.h"

namespace frimo {

ProjectWindowFactory& projectWindowFactory() {
    static ProjectWindowFactory factory;
    return factory;
}

ProjectReportsFactory& projectReportsFactory() {
    static ProjectReportsFactory factory;
    return factory;
}

} // namespace frimo
