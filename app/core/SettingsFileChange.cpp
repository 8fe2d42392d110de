#include "core/SettingsFileChange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QVariant>

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace frimo {

namespace {

/// How long a change waits for another one (QSettings of another copy takes the same lock).
constexpr int kLockWaitMs = 2000;
/// What a test write holds beyond the cut copy: enough to meet the limit that cut it.
constexpr qsizetype kProbeExtra = 64 * 1024;

FileWriteResult failed(const QString& path, int error, bool existed) {
    FileWriteResult result;
    result.path = path;
    result.error = error != 0 ? error : EIO;
    result.cause = writeCauseOf(result.error);
    if (result.cause == FileWriteResult::Cause::None) result.cause = FileWriteResult::Cause::DiskError;
    result.targetExisted = existed;
    return result;
}

/// Makes `folder` and the folders above it that are missing; the system's error when it cannot.
int makeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return 0;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder)
        if (const int error = makeFolder(parent)) return error;
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0 || errno == EEXIST) return 0;
    return errno;
}

/// Every key with its value as QSettings holds it.
QMap<QString, QVariant> settingsOf(const QSettings& settings) {
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

/// A value read back from the file has the text form of the value set (a number or a flag
/// comes back as text; points and sizes keep their type).
bool sameValue(const QVariant& set, const QVariant& read) {
    if (set.metaType() == read.metaType()) return set == read;
    return set.toString() == read.toString();
}

bool sameSettings(const QMap<QString, QVariant>& set, const QMap<QString, QVariant>& read) {
    if (set.keys() != read.keys()) return false;
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        if (!sameValue(it.value(), read.value(it.key()))) return false;
    return true;
}

/// A folder beside the settings file for the copy, removed with everything in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const QString& beside) {
        QByteArray pattern =
            QFile::encodeName(QFileInfo(beside).absolutePath() + QStringLiteral("/.") +
                              QFileInfo(beside).fileName().left(100) + QStringLiteral(".change-XXXXXX"));
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = QFile::decodeName(pattern);
        else
            m_error = errno;
    }
    ~ScratchFolder() {
        if (!m_path.isEmpty()) QDir(m_path).removeRecursively();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    bool isValid() const { return !m_path.isEmpty(); }
    int error() const { return m_error; }
    QString filePath(const char* name) const { return m_path + QLatin1Char('/') + QLatin1String(name); }

private:
    QString m_path;
    int m_error = 0;
};

} // namespace

FileWriteResult changeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change) {
    const QString target = QDir::current().absoluteFilePath(path);
    if (const int error = makeFolder(QFileInfo(target).absolutePath())) return failed(path, error, false);
    // Another copy of the program changing the file at the same time would lose one change.
    QLockFile lock(target + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMs);

    QByteArray before;
    const bool existed = QFileInfo::exists(target);
    if (existed) {
        QFile file(target);
        errno = 0;
        if (!file.open(QIODevice::ReadOnly)) return failed(path, errno != 0 ? errno : EACCES, true);
        before = file.readAll();
    }

    ScratchFolder scratch(target);
    if (!scratch.isValid()) return failed(path, scratch.error(), existed);
    FileWriteResult copied = writeWorkingCopy(scratch.filePath("settings.ini"), before);
    if (!copied) return failed(path, copied.error, existed);

    QMap<QString, QVariant> intended;
    {
        QSettings settings(scratch.filePath("settings.ini"), QSettings::IniFormat);
        change(settings);
        settings.sync();
        intended = settingsOf(settings);
    }
    // Read back under a name QSettings has not seen: it keeps what it wrote in memory and takes
    // the file for unchanged while its size and time are the ones it wrote.
    const QString written = scratch.filePath("written.ini");
    QByteArray bytes;
    bool whole = QFile::rename(scratch.filePath("settings.ini"), written);
    if (whole) {
        whole = sameSettings(intended, settingsOf(QSettings(written, QSettings::IniFormat)));
        QFile file(written);
        whole = whole && file.open(QIODevice::ReadOnly);
        if (whole) bytes = file.readAll();
    }
    if (!whole) {
        // The copy was cut: more than it holds, written the checked way, meets the same limit.
        const qint64 cutAt = QFileInfo(written).size();
        const FileWriteResult probe = writeWorkingCopy(
            scratch.filePath("probe"), QByteArray(std::max<qint64>(cutAt, 0) + kProbeExtra, '\n'));
        return failed(path, probe ? EIO : probe.error, existed);
    }
    if (existed && bytes == before) {
        FileWriteResult unchanged;
        unchanged.path = path;
        unchanged.targetExisted = true;
        return unchanged;
    }
    WholeFileWriter writer(path);
    // Other QSettings of the program keep the file by its size and time: they must see it changed.
    writer.setModificationTimeAfterTheOld(true);
    if (writer.open() && writer.write(bytes)) writer.commit();
    return writer.result();
}

} // namespace frimo
