#include "core/model/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace frimo {
namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

QString& projectDataFolderValue() {
    static QString folder;
    return folder;
}

// The home folder from the user database: a start without HOME (a service, "env -i") or with an
// empty or relative one must still find the user's own settings, not "/" or the current folder.
QString userDatabaseHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0) size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    return QFile::decodeName(found->pw_dir);
}

QString xdgFolder(const char* variable, const QString& fallbackBelowHome) {
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = homeFolder() + "/" + fallbackBelowHome;
    return QDir::cleanPath(base + "/frimo");
}

} // namespace

QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home)) return QDir::cleanPath(home);
    const QString fromDatabase = userDatabaseHome();
    if (QDir::isAbsolutePath(fromDatabase)) return QDir::cleanPath(fromDatabase);
    return QDir::rootPath();
}

QString programFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& folder) {
    programFolderOverride() = QDir::cleanPath(folder);
}

QString projectDataFolder() {
    const QString& folder = projectDataFolderValue();
    return folder.isEmpty() ? defaultDataFolder() : folder;
}

void setProjectDataFolder(const QString& folder) {
    projectDataFolderValue() = QDir::cleanPath(folder);
}

QString configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

QString defaultDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString joinProgramPath(const QString& folder, const QString& windowsLiteral) {
    QString tail = windowsLiteral;
    tail.replace('\\', '/');
    if (!tail.startsWith('/')) tail.prepend('/');
    return folder + tail;
}

} // namespace frimo
