/*
 * Routes a library's warning, passed as UTF-8 text, either into a collecting list or to a message
 * box.
 */
#include "core/WarningHook.h"

#include "core/LibraryWarnings.h"
#include "core/MessageBox.h"

#include <QString>

extern "C" __attribute__((visibility("default"))) int32_t FrimoWarningHook(const char* caption,
                                                                           const char* text, int32_t style) {
    // While a sink is set, no box opens and the caller gets OK whatever the style.
    if (std::vector<frimo::LibraryWarning>* sink = frimo::libraryWarningSink()) {
        sink->push_back({QString::fromUtf8(caption), QString::fromUtf8(text), style});
        return frimo::kMsgOk;
    }
    return frimo::showMessageBox(QString::fromUtf8(caption), QString::fromUtf8(text), style);
}
