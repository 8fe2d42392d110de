#pragma once
// One file fetched from an FTP server with libcurl on a worker thread. The bytes go into a
// temporary file beside the target, which replaces the target only when the whole transfer
// succeeded: a failed or cancelled download leaves an existing file as it was. Its signals say
// only what libcurl has seen: connected once the server answered, started once it sends the file.

#include "core/WholeFileWriter.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class FtpDownload : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString server;
        int port = 21;
        QString user;
        QString password;
        /// Path on the server, relative to the login folder ("/" at the start: from the root).
        QString remotePath;
        QString localFile;
    };
    enum class Outcome { Done, Failed, Cancelled };
    /// Why a transfer failed, for a message in the user's language.
    enum class Failure {
        None,
        NoFileNamed,       ///< the path names no file (empty, a folder, "." or "..")
        BadFileName,       ///< the path holds a line break or another control character
        UnknownServer,     ///< the server's name cannot be resolved
        NoConnection,      ///< the server cannot be reached
        LoginDenied,       ///< user name or password refused
        NoSuchFile,        ///< the server has no such file
        NoSuchFolder,      ///< the server refuses to change into the file's folder
        Interrupted,       ///< the transfer ended before the whole file was there
        MoreThanAnnounced, ///< the server sent more bytes than it gave as the file's size
        Timeout,           ///< the server stopped answering
        DiskFull,          ///< the local disk has no room for the file
        CannotWrite,       ///< the local file cannot be written (localWrite() says why)
        EmptyFile,         ///< the server sent no bytes: not an update
        SizeRefused,       ///< the server gives no size: a transfer cut short could not be told
        Other,             ///< anything else (libcurl's code in errorCode())
    };

    explicit FtpDownload(QObject* parent = nullptr);
    ~FtpDownload() override;

    /// Starts the transfer; false while one runs. finished() answers on this object's thread.
    bool start(const Request& request);
    bool isRunning() const { return m_worker.joinable(); }
    /// Stops a running transfer and waits until its thread has ended; no finished() follows.
    void cancelAndWait();
    /// Why the last transfer failed (libcurl's or the file system's words, for the record);
    /// empty after success.
    QString errorText() const { return m_errorText; }
    Failure failure() const { return m_failure; }
    /// libcurl's code of a failure of kind Other.
    int errorCode() const { return m_errorCode; }
    /// Why the local file was not written (failures DiskFull and CannotWrite).
    const frimo::FileWriteResult& localWrite() const { return m_localWrite; }
    /// The size the server gave for the file (failure MoreThanAnnounced).
    qint64 announcedSize() const { return m_announcedSize; }
    /// True when the path's last part names no file: empty, blank, "." or "..". libcurl takes
    /// the dot segments out, so such a path names a folder, whose listing the server sends.
    static bool namesNoFile(const QString& remotePath);
    /// True when the path holds a line break or another control character: no file on a
    /// server is named so, and on the control connection it would end the command early.
    static bool holdsControlCharacter(const QString& remotePath);

    /// The URL of a request (the password never goes into it).
    static QString url(const Request& request);

signals:
    /// The server answered on the control connection (its greeting): the connection stands.
    void connected();
    /// The server began to send the file.
    void transferStarted();
    void finished(FtpDownload::Outcome outcome);

private:
    void join();

    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QString m_errorText;
    Failure m_failure = Failure::None;
    int m_errorCode = 0;
    frimo::FileWriteResult m_localWrite;
    qint64 m_announcedSize = -1;
};
