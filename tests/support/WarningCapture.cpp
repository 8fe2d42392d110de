#include "WarningCapture.h"

#include <cstdio>

namespace {
WarningCapture* g_active = nullptr;
}

WarningCapture::WarningCapture() : m_previous(g_active) {
    g_active = this;
}

WarningCapture::~WarningCapture() {
    g_active = m_previous;
}

void WarningCapture::record(const char* caption, const char* text, int32_t style) {
    m_warnings.push_back({caption != nullptr ? caption : "", text != nullptr ? text : "", style});
}

extern "C" __attribute__((visibility("default"))) int32_t FrimoWarningHook(const char* caption,
                                                                           const char* text, int32_t style) {
    if (g_active != nullptr) {
        g_active->record(caption, text, style);
    } else {
        std::fprintf(stderr, "warning (not expected by the test): %s: %s\n", caption, text);
    }
    return 1;
}
