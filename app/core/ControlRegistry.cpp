#include "core/ControlRegistry.h"

#include <QHash>
#include <QWidget>

namespace frimo {
namespace {

QHash<QString, ControlFactory>& registry() {
    static QHash<QString, ControlFactory> factories;
    return factories;
}

} // namespace

void registerControlClass(const QString& classId, ControlFactory factory) {
    registry().insert(classId.toLower(), std::move(factory));
}

QWidget* createControl(const QString& classId, QWidget* parent) {
    const auto it = registry().constFind(classId.toLower());
    if (it == registry().constEnd() || !*it) return nullptr;
    return (*it)(parent);
}

QWidget* findControl(QWidget* parent, const QString& name) {
    if (parent == nullptr) return nullptr;
    const auto children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

} // namespace frimo
