#pragma once
// Window titles beside the program's name that the desktop adds.

#include <QString>

namespace frimo {

/// The title a window shows for `caption`: the desktop appends the program's display name to
/// every window title ("… — Frimo"), so a caption that begins with that name and " - " leaves
/// them out instead of naming the program twice.
QString titleBesideProgramName(const QString& caption);

} // namespace frimo
