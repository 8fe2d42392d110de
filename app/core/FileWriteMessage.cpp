#include "core/FileWriteMessage.h"

#include "core/Cls_Controler.h"

#include <QDir>

namespace frimo {

QString fileWriteFailureText(const Cls_Controler& controller, const FileWriteResult& result) {
    return fileWriteFailureText([&controller](int16_t id) { return controller.LoadString(id); }, result);
}

QString fileWriteFailureLines(const Cls_Controler& controller, const FileWriteResult& result) {
    return QDir::toNativeSeparators(result.path) + QLatin1Char('\n') +
           fileWriteFailureText(controller, result);
}

} // namespace frimo
