#pragma once
// Warnings met during one export call. An iteration may meet the same condition in every
// round; the user sees each distinct warning once, when the call ends (or at show()).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rating {

/// The file name the shared heat-exchanger routines name in their captions, whichever
/// library they run in.
inline constexpr std::string_view kSharedModuleFile = "Velgo_VE.dll";

/// "Modul: Velgo_VE.dll; Function: <routine>".
std::string sharedCaption(std::string_view routine);

class WarningBatch {
public:
    WarningBatch() = default;
    ~WarningBatch() { show(); }
    WarningBatch(const WarningBatch&) = delete;
    WarningBatch& operator=(const WarningBatch&) = delete;

    /// Keeps the warning for later; a warning already held is not kept twice.
    void add(std::string caption, std::string text);
    /// Shows every held warning once (exclamation icon, OK button) and forgets them.
    void show();
    bool empty() const { return m_pending.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> m_pending;
};

} // namespace rating
