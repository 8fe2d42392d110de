// The library's frame: its exported class and the warning of its routines.
#include "FluvapExports.h"
#include "FluvapInternal.h"

#include "platform/WarningBox.h"

CFluvap::CFluvap() = default;

CFluvap& CFluvap::operator=(const CFluvap& other) = default;

namespace fluvap {

void warn(std::string_view caption, std::string_view text) {
    platform::showWarning(caption, text, platform::kStyleWarning);
}

} // namespace fluvap
