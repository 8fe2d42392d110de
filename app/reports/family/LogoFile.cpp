#include "LogoFile.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "selection/Pictures.h"

#include <QFileInfo>

namespace frimo {

namespace {
constexpr int16_t kTextLogoNoFile = 3771;
} // namespace

LogoFile findLogo(const QString& path) {
    // Only the file's kind is looked at here: nothing is opened.
    const QFileInfo given(path);
    const QString found = given.exists() ? path : findPicture(path);
    return {found, !found.isEmpty() && !QFileInfo(found).isFile()};
}

void tellLogoNoFile(const Cls_Controler& controller, const QString& path) {
    controller.ShowMsgbox(controller.LoadString(kTextLogoNoFile).replace(QStringLiteral("%1"), path),
                          kStyleExclamation);
}

} // namespace frimo
