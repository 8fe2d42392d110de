#include "platform/WarningBox.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {

int32_t showWarning(std::string_view caption, std::string_view text, int32_t style) {
    const std::string captionText(caption);
    const std::string messageText(text);
    if (auto hook = reinterpret_cast<FrimoWarningHookFn>(dlsym(RTLD_DEFAULT, kWarningHookName)))
        return hook(captionText.c_str(), messageText.c_str(), style);
    std::fprintf(stderr, "%s: %s\n", captionText.c_str(), messageText.c_str());
    return 1;
}

int32_t showRangeWarning(std::string_view caption, std::string_view text, int32_t style, int32_t quantity,
                         double value, double low, double high) {
    if (auto hook = reinterpret_cast<FrimoRangeWarningHookFn>(dlsym(RTLD_DEFAULT, kRangeWarningHookName))) {
        const std::string captionText(caption);
        const std::string messageText(text);
        return hook(captionText.c_str(), messageText.c_str(), style, quantity, value, low, high);
    }
    return showWarning(caption, text, style);
}

std::string moduleCaption(std::string_view moduleFile, std::string_view routine, char separator) {
    std::string caption = "Modul: ";
    caption += moduleFile;
    caption += separator;
    caption += " Function: ";
    caption += routine;
    return caption;
}

} // namespace platform
