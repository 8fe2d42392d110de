#pragma once
// The start module: the one application object and three small routines that panels and
// dialogs call (a message box, a list selection by item data, opening a document).

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class Cls_AppObject;
class Cls_Controler;
class QComboBox;
class QObject;

/// The application object; classes that hold no controller reach it as g_AppObject->getCtrlr().
extern std::unique_ptr<Cls_AppObject> g_AppObject;

namespace MainStartup {

/// A message box with the product name last in its caption ("title - Frimo"); buttons 0 is
/// the information icon with OK. Answers the code of the button pressed.
int32_t ShowMeldung(const QString& prompt, int32_t buttons = 0, const QString& title = {});
/// Selects the first entry whose item data equals `value`; without one, a warning names the
/// value and the list, and the selection stays.
void setComboListIndexByItemData(QComboBox* combo, int32_t value);
/// How a request to open a document or an address ended.
enum class OpenResult {
    /// The desktop's program took it.
    Opened,
    /// The document does not exist.
    Missing,
    /// No program on this machine opens it (or the opener itself is missing).
    NoProgram,
    /// The program could not open it.
    Failed,
};
using OpenAnswer = std::function<void(OpenResult)>;

/// Opens a document (a local path) or an address (a URL with its scheme) with the program the
/// desktop associates with it, through the opener (xdg-open). `answer` learns how it ended: at
/// once when the document is missing or the opener cannot start, otherwise when the opener has
/// ended; it is dropped when `context` is gone by then.
void ShellOpenFile(const QString& path, QObject* context = nullptr, OpenAnswer answer = {});
/// The message that says why `path` did not open (empty for Opened), in the current language.
QString openFailureText(Cls_Controler& controller, OpenResult result, const QString& path);
/// The opener ("xdg-open"); tests put a stand-in there.
void setOpenProgram(const QString& program);
QString openProgram();
/// Openers started and not yet ended.
int pendingOpens();

} // namespace MainStartup
