#include "selection/BlockHost.h"

#include "core/SelectionWindow.h"
#include "core/Twips.h"

#include <QLineEdit>
#include <QWidget>

namespace frimo {

SelectionWindow* hostWindowOf(const QWidget* widget) {
    for (QWidget* ancestor = widget != nullptr ? widget->parentWidget() : nullptr; ancestor != nullptr;
         ancestor = ancestor->parentWidget())
        if (auto* window = dynamic_cast<SelectionWindow*>(ancestor)) return window;
    return nullptr;
}

void placeTwips(QWidget* child, int left, int top, int width, int height) {
    child->setGeometry(twipsRect(left, top, width, height, child));
}

void limitTypedLength(QLineEdit* field, int maxLength) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field, maxLength](const QString& text) {
        if (text.size() > maxLength) field->setText(text.left(maxLength));
    });
}

} // namespace frimo
