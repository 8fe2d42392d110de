#include "core/SelectionWindow.h"

#include "core/InputPanel.h"
#include "core/OptionPanel.h"

#include <QWidget>

namespace {

/// The descendant of `root` with this object name, compared without regard to case.
QWidget* findByName(QWidget* root, const QString& name) {
    if (root == nullptr) return nullptr;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

} // namespace

InputPanel* SelectionWindow::inputPanel(const QString& name) {
    return dynamic_cast<InputPanel*>(findByName(widget(), name));
}

OptionPanel* SelectionWindow::optionPanel(const QString& name) {
    return dynamic_cast<OptionPanel*>(findByName(widget(), name));
}

ButtonPicker* SelectionWindow::buttonPicker(const QString& name) {
    return dynamic_cast<ButtonPicker*>(findByName(widget(), name));
}
