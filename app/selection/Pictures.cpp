#include "selection/Pictures.h"

#include "core/model/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace frimo {
namespace {

/// The entry of `folder` named `name` without regard to case; empty when there is none.
QString entryIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (dir.exists(name)) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

} // namespace

QString findPicture(const QString& windowsPath) {
    QStringList parts = QString(windowsPath).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    const QString fileName = parts.takeLast();
    QString folder = programFolder();
    for (const QString& part : parts) {
        folder = entryIgnoringCase(folder, part);
        if (folder.isEmpty()) return {};
    }
    if (QString found = entryIgnoringCase(folder, fileName); !found.isEmpty()) return found;
    // Our pictures are PNG files; the names the windows use keep their old endings.
    const QString base = QFileInfo(fileName).completeBaseName();
    return entryIgnoringCase(folder, base + QStringLiteral(".png"));
}

QPixmap loadPicture(const QString& windowsPath) {
    const QString path = findPicture(windowsPath);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace frimo
