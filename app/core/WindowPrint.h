#pragma once
// A window's image on the printer the user chooses: what the windows' print commands do.

class Cls_Controler;
class QWidget;

namespace frimo {

/// Asks for the printer and prints the window as it looks, scaled to the page; nothing when
/// the user cancels. Printed into a PDF file, the file is written whole or not at all, and
/// a failure is told in the controller's language.
void printWindowImage(QWidget& window, const Cls_Controler* controller);

} // namespace frimo
