#include "core/MainStartup.h"

#include "core/Cls_AppObject.h"
#include "core/MessageBox.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>

std::unique_ptr<Cls_AppObject> g_AppObject;

namespace MainStartup {

int32_t ShowMeldung(const QString& prompt, int32_t buttons, const QString& title) {
    const QString product = QStringLiteral("Frimo");
    const QString caption = title.isEmpty() ? product : title + QStringLiteral(" - ") + product;
    return frimo::showMessageBox(caption, prompt, buttons == 0 ? frimo::kStyleInformation : buttons);
}

void setComboListIndexByItemData(QComboBox* combo, int32_t value) {
    if (combo == nullptr) return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == value && combo->itemData(i).isValid()) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    ShowMeldung(
        QStringLiteral("Der Wert %1 wurde nicht im Combobox \"%2\" gefunden. Bitte wenden Sie sich an den "
                       "Projektleiter.")
            .arg(value)
            .arg(combo->objectName()),
        frimo::kStyleExclamation);
}

void ShellOpenFile(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace MainStartup
