#pragma once
// Window titles beside the program's name that the desktop adds.

#include <QString>

class QWidget;

namespace frimo {

/// The title a window shows for `caption`: the desktop appends the program's display name to
/// every window title ("… — Frimo"), so a caption that begins with that name and " - " leaves
/// them out instead of naming the program twice.
QString titleBesideProgramName(const QString& caption);

/// The width `window` needs for its title bar to show `caption` whole: the title as the
/// desktop shows it (the program's name appended), in the bar's bold font, beside the bar's
/// icon and buttons.
int widthForTitle(const QWidget& window, const QString& caption);

} // namespace frimo
