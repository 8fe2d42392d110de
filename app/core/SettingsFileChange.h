#pragma once
// A change of a settings file (frimo.conf, an ini file as QSettings writes it), written whole or
// not at all. QSettings takes a write cut short by a full disk for a whole one and puts the cut
// file in place of the user's settings; it is not told which. So the change is made by
// QSettings on a copy in a folder of its own beside the file, read back and compared with what
// QSettings holds, and only a complete file replaces the settings file, through the program's
// checked writer. A copy that reads back short had its write cut: a test write of more than it
// holds finds the system's reason.

#include "core/WholeFileWriter.h"

#include <QString>

#include <functional>

class QSettings;

namespace frimo {

/// Applies `change` to the settings in the ini file `path` and writes them back whole; on a
/// failure the file stays exactly as it was and the result says why. A change that leaves the
/// file as it was writes nothing.
FileWriteResult changeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change);

} // namespace frimo
