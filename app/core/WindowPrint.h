#pragma once
// A window's image on the printer the user chooses: what the windows' print commands do.

class QWidget;

namespace frimo {

/// Asks for the printer and prints the window as it looks, scaled to the page; nothing when
/// the user cancels.
void printWindowImage(QWidget& window);

} // namespace frimo
