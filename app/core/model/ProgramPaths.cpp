#include "core/model/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>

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

QString xdgFolder(const char* variable, const QString& fallbackBelowHome) {
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/" + fallbackBelowHome;
    return QDir::cleanPath(base + "/frimo");
}

} // namespace

QString programFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& folder) { programFolderOverride() = QDir::cleanPath(folder); }

QString projectDataFolder() {
    const QString& folder = projectDataFolderValue();
    return folder.isEmpty() ? defaultDataFolder() : folder;
}

void setProjectDataFolder(const QString& folder) { projectDataFolderValue() = QDir::cleanPath(folder); }

QString configFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

QString defaultDataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

QString joinProgramPath(const QString& folder, const QString& windowsLiteral) {
    QString tail = windowsLiteral;
    tail.replace('\\', '/');
    if (!tail.startsWith('/')) tail.prepend('/');
    return folder + tail;
}

} // namespace frimo
