#pragma once
// The logo file a report head names (a value of the project file): found as given or below the
// program folder, and read only when it is a regular file. A pipe named there would block every
// document with a logo while it waits for a writer; a folder or a device holds no picture.

#include <QString>

class Cls_Controler;

namespace frimo {

struct LogoFile {
    QString path;               ///< where the logo is; empty when nothing is there
    bool noRegularFile = false; ///< `path` is a folder, a device or a pipe: no picture is read from it
    /// A file to read the picture from.
    bool usable() const { return !path.isEmpty() && !noRegularFile; }
};

/// The logo `path` as given when something is there, else the picture of that name below the
/// program folder ("\Bilder\logo.png").
LogoFile findLogo(const QString& path);

/// Tells the user, in their language, that the logo `path` is no picture file, that the document
/// is made without it, and where to choose another.
void tellLogoNoFile(const Cls_Controler& controller, const QString& path);

} // namespace frimo
