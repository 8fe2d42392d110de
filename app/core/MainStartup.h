#pragma once
// The start module: the one application object and three small routines that panels and
// dialogs call (a message box, a list selection by item data, opening a document).

#include <QString>

#include <cstdint>
#include <memory>

class Cls_AppObject;
class QComboBox;

/// The application object; classes that hold no controller reach it as g_AppObject->getCtrlr().
extern std::unique_ptr<Cls_AppObject> g_AppObject;

namespace MainStartup {

/// A message box with the product name last in its caption ("title - Frimo"); buttons 0 is
/// the information icon with OK. Answers the code of the button pressed.
int32_t ShowMeldung(const QString& prompt, int32_t buttons = 0, const QString& title = {});
/// Selects the first entry whose item data equals `value`; without one, a warning names the
/// value and the list, and the selection stays.
void setComboListIndexByItemData(QComboBox* combo, int32_t value);
/// Opens a document with the program the desktop associates with it; a failure shows nothing.
void ShellOpenFile(const QString& path);

} // namespace MainStartup
