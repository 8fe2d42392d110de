#pragma once
// The registry of the panels that windows create at run time by class identifier
// ("Frimo.DlgZu_Leistung"). Each panel class registers a factory once; identifiers are
// matched without regard to case.

#include <QString>

#include <functional>

class QWidget;

namespace frimo {

using ControlFactory = std::function<QWidget*(QWidget* parent)>;

/// Registers (or replaces) the factory of a class identifier.
void registerControlClass(const QString& classId, ControlFactory factory);
/// A new control of the class as a child of `parent`; nullptr when the class is unknown.
QWidget* createControl(const QString& classId, QWidget* parent);
/// The direct child of `parent` with this name, compared without regard to case.
QWidget* findControl(QWidget* parent, const QString& name);

} // namespace frimo
