// The range warnings of the libraries in the program's language. A file of its own, and the
// worded warning goes on through the warning hook found at run time: a test program brings its
// own FrimoWarningHook and still gets the program's wording through this one.
#include "core/LibraryWarnings.h"
#include "core/MessageBox.h"
#include "core/WarningHook.h"
#include "platform/WarningBox.h"

#include <QString>

extern "C" __attribute__((visibility("default"))) int32_t
FrimoRangeWarningHook(const char* caption, const char* text, int32_t style, int32_t quantity, double value,
                      double low, double high) {
    const std::optional<frimo::LibraryWarning> worded = frimo::rangeWarning(
        QString::fromUtf8(caption), QString::fromUtf8(text), style, quantity, value, low, high);
    if (!worded) return platform::showWarning(caption, text, style);
    // A caller that holds the warnings back gets the range with them: it can name its own field.
    if (std::vector<frimo::LibraryWarning>* sink = frimo::libraryWarningSink()) {
        sink->push_back(*worded);
        return frimo::kMsgOk;
    }
    return platform::showWarning(worded->caption.toStdString(), worded->text.toStdString(), style);
}
