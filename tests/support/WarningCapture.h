#pragma once
// Records the warnings the libraries send to their host while an instance lives. Every test
// program exports the host's warning hook through this helper.

#include <cstdint>
#include <string>
#include <vector>

struct CapturedWarning {
    std::string caption;
    std::string text;
    int32_t style = 0;
};

class WarningCapture {
public:
    WarningCapture();
    ~WarningCapture();
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    const std::vector<CapturedWarning>& warnings() const { return m_warnings; }
    void clear() { m_warnings.clear(); }

    /// Called by the hook.
    void record(const char* caption, const char* text, int32_t style);

private:
    WarningCapture* m_previous = nullptr;
    std::vector<CapturedWarning> m_warnings;
};
