#pragma once
// Every file the program writes is written whole or not at all. The bytes go into a new file
// beside the target; every write is checked for its whole length; the new file is flushed to the
// disk and only then renamed over the target. A write that fails at any step leaves the target
// exactly as it was and no new file behind, and keeps the system's reason (errno), which
// fileWriteFailureText puts into the user's words.
//
// Qt's own writers cannot serve here: QSaveFile (and QSettings, which writes through it) take a
// write that fills the disk part-way for a whole one and put the cut file in place.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

namespace frimo {

/// What became of a write: written, or why not.
struct FileWriteResult {
    /// Why a write failed, as far as the user can act on it.
    enum class Cause {
        None,           ///< written
        DiskFull,       ///< no room left on the disk, or the user's disk quota is used up
        TooLarge,       ///< larger than the disk or the user's account allows for one file
        WriteProtected, ///< the file or its folder may not be written (permission, read-only drive)
        FolderMissing,  ///< the file's folder is not there
        IsFolder,       ///< a folder of that name is there
        NotAFile,       ///< a device, pipe or other special file of that name is there
        DiskError,      ///< the disk reported an input/output error
        Other,          ///< anything else: the system's words in systemText()
    };

    QString path;               ///< the file that was to be written, as the caller named it
    int error = 0;              ///< the system's error number of the failed step; 0 when written
    Cause cause = Cause::None;  ///< the kind of `error`
    bool targetExisted = false; ///< a file of that name was there; on a failure it is unchanged

    bool ok() const { return cause == Cause::None; }
    explicit operator bool() const { return ok(); }
    /// The system's own words for the error (English; for the record).
    QString systemText() const;
};

/// The kind of a system error number met while writing a file.
FileWriteResult::Cause writeCauseOf(int error);

/// Writes one file in pieces (a download) or at once: open(), write() as often as needed,
/// commit(). Any failure ends the write: the new file is removed, the target stays as it was,
/// and result() says why. A writer destroyed before commit() leaves the target untouched.
class WholeFileWriter {
public:
    /// The target `path`; a symbolic link is followed, so that the file it leads to is replaced
    /// and the link stays.
    explicit WholeFileWriter(const QString& path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    /// Creates the new file beside the target; false when the target cannot be replaced.
    bool open();
    /// Appends `size` bytes; false unless all of them were written.
    bool write(const char* data, qint64 size);
    bool write(QByteArrayView bytes) { return write(bytes.data(), bytes.size()); }
    /// Flushes the new file to the disk and puts it in the target's place.
    bool commit();
    /// Drops what was written; the target stays as it was.
    void cancel();

    /// A file thrown away soon after (a working copy) need not wait until the disk holds it.
    void setFlushToDisk(bool flush) { m_flushToDisk = flush; }

    /// Readers that keep a file by its size and modification time in milliseconds (QSettings
    /// does) would take a file replaced within the same millisecond for the old one: the new
    /// file's modification time is then put a millisecond after the old file's.
    void setModificationTimeAfterTheOld(bool after) { m_timeAfterOld = after; }

    const FileWriteResult& result() const { return m_result; }
    /// Bytes written so far.
    qint64 written() const { return m_written; }

private:
    bool fail(int error, FileWriteResult::Cause cause);
    bool fail(int error) { return fail(error, writeCauseOf(error)); }
    void removeNewFile();

    FileWriteResult m_result;
    QByteArray m_target;  ///< the file replaced, links followed
    QByteArray m_newFile; ///< the new file beside it while it is written
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_failed = false;
    bool m_timeAfterOld = false;
    bool m_flushToDisk = true;
    qint64 m_oldModifiedMs = -1;
};

/// Writes `bytes` into `path` whole or not at all.
FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes);
/// The same for a working copy that is thrown away soon after: not flushed to the disk.
FileWriteResult writeWorkingCopy(const QString& path, QByteArrayView bytes);

/// For tests: while one lives, every write of a file through WholeFileWriter fails with the
/// system error `error` once `allowedBytes` bytes of that file were written, as a full disk
/// (ENOSPC) or a quota does. One at a time.
class WriteFailureInjection {
public:
    explicit WriteFailureInjection(int error, qint64 allowedBytes = 0);
    ~WriteFailureInjection();
    WriteFailureInjection(const WriteFailureInjection&) = delete;
    WriteFailureInjection& operator=(const WriteFailureInjection&) = delete;
};

/// For tests: while one lives, the system takes at most `bytesPerCall` bytes of each write call
/// through WholeFileWriter, as a network drive or an interrupted call may: the writer goes on
/// with the rest. One at a time.
class ShortWriteInjection {
public:
    explicit ShortWriteInjection(qint64 bytesPerCall);
    ~ShortWriteInjection();
    ShortWriteInjection(const ShortWriteInjection&) = delete;
    ShortWriteInjection& operator=(const ShortWriteInjection&) = delete;
};

/// Text ids of the causes.
inline constexpr int16_t kTextWriteDiskFull = 3731;
inline constexpr int16_t kTextWriteTooLarge = 3732;
inline constexpr int16_t kTextWriteProtected = 3733;
inline constexpr int16_t kTextWriteFolderMissing = 3734;
inline constexpr int16_t kTextWriteIsFolder = 3735;
inline constexpr int16_t kTextWriteNotAFile = 3736;
inline constexpr int16_t kTextWriteDiskError = 3737;
inline constexpr int16_t kTextWriteSystemMessage = 3738;
/// "Your previous file stays as it was."
inline constexpr int16_t kTextPreviousFileKept = 3192;

/// The cause of a failed write and what the user can do, in the user's language (`text` looks a
/// text id up), followed by the sentence that the previous file stays as it was when there was
/// one. Empty for a write that succeeded.
QString fileWriteFailureText(const std::function<QString(int16_t)>& text, const FileWriteResult& result);

} // namespace frimo
