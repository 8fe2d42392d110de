#pragma once
// Pictures of the program folder, named as the windows name them ("\bilder\qx_k.bmp"): every
// part of the name is matched without regard to case, and a picture kept in another format
// (qx_k.png) stands in for the one named. A missing picture gives an empty result, never an
// error: a panel then shows no picture.

#include <QPixmap>
#include <QString>

namespace frimo {

/// Full path of the picture, or an empty text when the program folder has none of that name.
QString findPicture(const QString& windowsPath);
/// The picture, or a null pixmap when it is missing or unreadable.
QPixmap loadPicture(const QString& windowsPath);

} // namespace frimo
