#include "rating/common/WarningBatch.h"

#include "platform/WarningBox.h"

#include <algorithm>

namespace rating {

std::string sharedCaption(std::string_view routine) {
    return platform::moduleCaption(kSharedModuleFile, routine);
}

void WarningBatch::add(std::string caption, std::string text) {
    auto warning = std::make_pair(std::move(caption), std::move(text));
    if (std::find(m_pending.begin(), m_pending.end(), warning) == m_pending.end())
        m_pending.push_back(std::move(warning));
}

void WarningBatch::show() {
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (const auto& [caption, text] : pending)
        platform::showWarning(caption, text, platform::kStyleWarning);
}

} // namespace rating
