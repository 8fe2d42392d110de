#pragma once
// Where the program's files live: the program folder (the folder of the executable, with the
// product database, templates and pictures) and the user's data folder (the project database
// and the user folders beside it).

#include <QString>

namespace frimo {

/// Folder of the running program, without a trailing slash.
QString programFolder();
/// Tests and tools set the program folder themselves.
void setProgramFolder(const QString& folder);

/// Folder of the project database and the user folders; set once the ini file has been read.
/// Until then the default data folder.
QString projectDataFolder();
void setProjectDataFolder(const QString& folder);

/// The user's home folder: $HOME when it is an absolute path, else the one the user database
/// names for this user.
QString homeFolder();

/// $XDG_CONFIG_HOME/frimo (default ~/.config/frimo): the folder of the ini file.
QString configFolder();
/// $XDG_DATA_HOME/frimo (default ~/.local/share/frimo): the default project-database folder.
QString defaultDataFolder();

/// A path written Windows-style ("\Reports\LK_GerDat.tx") appended to a folder with "/".
QString joinProgramPath(const QString& folder, const QString& windowsLiteral);

} // namespace frimo
