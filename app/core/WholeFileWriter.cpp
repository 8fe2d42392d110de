#include "core/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frimo {

namespace {

/// The injected failure of WriteFailureInjection: its error (0: none) and the bytes of each file
/// that are still written.
std::atomic<int> g_injectedError{0};
std::atomic<qint64> g_injectedAllowance{0};
/// The bytes the system takes per call under ShortWriteInjection (0: as many as it is given).
std::atomic<qint64> g_injectedBytesPerCall{0};

/// Links followed at most before the target counts as a loop.
constexpr int kMostLinks = 40;
/// One write call at most (Linux writes no more than about 2 GB at once).
constexpr qint64 kLargestWrite = qint64(1) << 30;
/// The new file's name keeps the start of the target's name: the whole name may be as long as a
/// name may be.
constexpr qsizetype kLongestNamePart = 180;

qint64 milliseconds(const timespec& time) {
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

} // namespace

QString FileWriteResult::systemText() const {
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

FileWriteResult::Cause writeCauseOf(int error) {
    using C = FileWriteResult::Cause;
    switch (error) {
    case 0:
        return C::None;
    case ENOSPC:
    case EDQUOT:
        return C::DiskFull;
    case EFBIG:
        return C::TooLarge;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return C::WriteProtected;
    case ENOENT:
    case ENOTDIR:
        return C::FolderMissing;
    case EISDIR:
        return C::IsFolder;
    case EIO:
        return C::DiskError;
    default:
        return C::Other;
    }
}

WholeFileWriter::WholeFileWriter(const QString& path) {
    m_result.path = path;
}

WholeFileWriter::~WholeFileWriter() {
    if (m_fd >= 0 || !m_newFile.isEmpty()) removeNewFile();
}

bool WholeFileWriter::fail(int error, FileWriteResult::Cause cause) {
    m_failed = true;
    m_result.error = error != 0 ? error : EIO;
    m_result.cause = cause == FileWriteResult::Cause::None ? FileWriteResult::Cause::DiskError : cause;
    removeNewFile();
    return false;
}

void WholeFileWriter::removeNewFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_newFile.isEmpty()) {
        ::unlink(m_newFile.constData());
        m_newFile.clear();
    }
}

bool WholeFileWriter::open() {
    if (m_fd >= 0 || m_failed) return false;
    if (m_result.path.isEmpty()) return fail(ENOENT);
    // The file a link leads to is replaced, not the link (a link whose target is missing gets
    // its target made).
    QFileInfo target(QDir::current().absoluteFilePath(m_result.path));
    for (int links = 0; target.isSymLink(); ++links) {
        if (links == kMostLinks) return fail(ELOOP);
        target.setFile(target.symLinkTarget());
    }
    m_target = QFile::encodeName(target.absoluteFilePath());

    struct stat old {};
    if (::stat(m_target.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return fail(EISDIR);
        if (!S_ISREG(old.st_mode)) return fail(EINVAL, FileWriteResult::Cause::NotAFile);
        // A write-protected file is not replaced, although its folder would allow it.
        if (::access(m_target.constData(), W_OK) != 0) return fail(errno);
        m_result.targetExisted = true;
        m_oldModifiedMs = milliseconds(old.st_mtim);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray name = QFile::encodeName(target.fileName().left(kLongestNamePart));
    // Readable by the owner alone until it takes the old file's permissions; a new file gets
    // the usual ones (the umask applies).
    const mode_t mode = m_result.targetExisted ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_newFile = folder + '/' + name + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        m_fd = ::open(m_newFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0) {
            const int error = errno;
            m_newFile.clear();
            if (error != EEXIST || attempt == 100) return fail(error);
        }
    }
    if (m_result.targetExisted) ::fchmod(m_fd, old.st_mode & 07777);
    return true;
}

bool WholeFileWriter::write(const char* data, qint64 size) {
    if (m_fd < 0 || m_failed) return false;
    while (size > 0) {
        qint64 chunk = std::min(size, kLargestWrite);
        if (const int injected = g_injectedError.load()) {
            const qint64 allowed = g_injectedAllowance.load() - m_written;
            if (allowed <= 0) return fail(injected);
            chunk = std::min(chunk, allowed);
        }
        if (const qint64 perCall = g_injectedBytesPerCall.load(); perCall > 0)
            chunk = std::min(chunk, perCall);
        const ssize_t done = ::write(m_fd, data, size_t(chunk));
        if (done < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        // Nothing written and no reason given: the disk took nothing.
        if (done == 0) return fail(ENOSPC);
        data += done;
        size -= done;
        m_written += done;
    }
    return true;
}

bool WholeFileWriter::commit() {
    if (m_fd < 0 || m_failed) return false;
    if (m_timeAfterOld && m_oldModifiedMs >= 0) {
        struct stat written {};
        if (::fstat(m_fd, &written) == 0 && milliseconds(written.st_mtim) <= m_oldModifiedMs) {
            const qint64 after = m_oldModifiedMs + 1;
            const timespec times[2] = {{0, UTIME_OMIT}, {time_t(after / 1000), long(after % 1000) * 1000000}};
            ::futimens(m_fd, times);
        }
    }
    // The new file is on the disk before it takes the old one's name, so that a crash leaves
    // one or the other. A disk that takes data into its cache first (a network drive, a quota)
    // may report a lack of room only here, or at the close.
    if (m_flushToDisk && ::fsync(m_fd) != 0 && errno != EINVAL) return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) return fail(errno);
    if (::rename(m_newFile.constData(), m_target.constData()) != 0) return fail(errno);
    m_newFile.clear();
    return true;
}

void WholeFileWriter::cancel() {
    removeNewFile();
}

namespace {
FileWriteResult writeFile(const QString& path, QByteArrayView bytes, bool flushToDisk) {
    WholeFileWriter writer(path);
    writer.setFlushToDisk(flushToDisk);
    if (writer.open() && writer.write(bytes)) writer.commit();
    return writer.result();
}
} // namespace

FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes) {
    return writeFile(path, bytes, true);
}

FileWriteResult writeWorkingCopy(const QString& path, QByteArrayView bytes) {
    return writeFile(path, bytes, false);
}

WriteFailureInjection::WriteFailureInjection(int error, qint64 allowedBytes) {
    g_injectedAllowance.store(allowedBytes);
    g_injectedError.store(error);
}

WriteFailureInjection::~WriteFailureInjection() {
    g_injectedError.store(0);
}

ShortWriteInjection::ShortWriteInjection(qint64 bytesPerCall) {
    g_injectedBytesPerCall.store(bytesPerCall);
}

ShortWriteInjection::~ShortWriteInjection() {
    g_injectedBytesPerCall.store(0);
}

QString fileWriteFailureText(const std::function<QString(int16_t)>& text, const FileWriteResult& result) {
    using C = FileWriteResult::Cause;
    QString why;
    switch (result.cause) {
    case C::None:
        return {};
    case C::DiskFull:
        why = text(kTextWriteDiskFull);
        break;
    case C::TooLarge:
        why = text(kTextWriteTooLarge);
        break;
    case C::WriteProtected:
        why = text(kTextWriteProtected);
        break;
    case C::FolderMissing:
        why = text(kTextWriteFolderMissing)
                  .arg(QDir::toNativeSeparators(
                      QFileInfo(QDir::current().absoluteFilePath(result.path)).absolutePath()));
        break;
    case C::IsFolder:
        why = text(kTextWriteIsFolder);
        break;
    case C::NotAFile:
        why = text(kTextWriteNotAFile);
        break;
    case C::DiskError:
        why = text(kTextWriteDiskError);
        break;
    case C::Other:
        why = text(kTextWriteSystemMessage).arg(result.systemText());
        break;
    }
    if (result.targetExisted) why += QLatin1Char(' ') + text(kTextPreviousFileKept);
    return why;
}

} // namespace frimo
