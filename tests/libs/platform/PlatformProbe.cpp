// A library that uses the platform layer as the fluid and rating libraries do.
#include "platform/LibraryLoader.h"
#include "platform/WarningBox.h"

#include <cstdint>

extern "C" {

int32_t ProbeAnswer() {
    return 42;
}

int32_t ProbeWarn(int32_t style) {
    return platform::showWarning(platform::moduleCaption("PlatformProbe.dll", "ProbeWarn"), "probe warning",
                                 style);
}

/// Loads a sibling by its Windows name, beside this library, and calls its entry.
int32_t ProbeCallSibling(const char* windowsName, const char* entryName) {
    void* library = platform::loadLibrary(windowsName, reinterpret_cast<const void*>(&ProbeCallSibling));
    if (library == nullptr) return -1;
    auto fn = platform::entry<int32_t (*)()>(library, entryName);
    const int32_t result = fn != nullptr ? fn() : -2;
    platform::freeLibrary(library);
    return result;
}
}
