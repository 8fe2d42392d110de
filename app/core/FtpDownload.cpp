#include "core/FtpDownload.h"

#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <functional>
#include <mutex>

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    QSaveFile* file;
    std::shared_ptr<std::atomic<bool>> cancel;
    /// Tells the object's thread that a stage was reached (once each).
    std::function<void(void (FtpDownload::*)())> announce;
    bool connected = false;
    bool started = false;
    int writeErrno = 0; ///< errno of a failed write
    qint64 written = 0;
    /// Only asking whether the server would send the file: stop at its answer to RETR.
    bool probe = false;
    bool wouldSend = false;

    void reachConnected() {
        if (connected) return;
        connected = true;
        announce(&FtpDownload::connected);
    }
    void reachStarted() {
        reachConnected();
        if (started) return;
        started = true;
        announce(&FtpDownload::transferStarted);
    }
};

/// libcurl hands every reply line of the FTP control connection here.
size_t replyLine(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const QByteArray line(data, qsizetype(size * count));
    // 125 and 150: the server opens the data connection and sends the file.
    const bool sends = line.startsWith("125") || line.startsWith("150");
    if (transfer->probe) {
        // Fewer bytes than offered stop the transfer.
        transfer->wouldSend = transfer->wouldSend || sends;
        return sends ? 0 : size * count;
    }
    transfer->reachConnected();
    if (sends) transfer->reachStarted();
    return size * count;
}

size_t writeBytes(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->reachStarted();
    const qint64 length = qint64(size * count);
    // Fewer bytes than offered makes libcurl stop with a write error.
    errno = 0;
    if (transfer->file->write(data, length) == length) {
        transfer->written += length;
        return size * count;
    }
    transfer->writeErrno = errno;
    return 0;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

bool diskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

/// The kind of a libcurl failure.
FtpDownload::Failure failureOf(CURLcode code) {
    using F = FtpDownload::Failure;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return F::UnknownServer;
    case CURLE_COULDNT_CONNECT:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_WEIRD_SERVER_REPLY:
        return F::NoConnection;
    case CURLE_LOGIN_DENIED:
        return F::LoginDenied;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return F::NoSuchFile;
    case CURLE_REMOTE_ACCESS_DENIED:
        return F::NoSuchFolder;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return F::Interrupted;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return F::Timeout;
    case CURLE_WRITE_ERROR:
        return F::CannotWrite;
    default:
        return F::Other;
    }
}

} // namespace

FtpDownload::FtpDownload(QObject* parent) : QObject(parent) {}

FtpDownload::~FtpDownload() {
    cancelAndWait();
}

QString FtpDownload::url(const Request& request) {
    QStringList segments;
    for (const QString& segment : request.remotePath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    // A path from the server's root starts with an encoded "/"; otherwise it is relative to the
    // folder the login lands in.
    const QString root = request.remotePath.startsWith(QLatin1Char('/')) ? QStringLiteral("%2F") : QString();
    return QStringLiteral("ftp://%1:%2/%3%4")
        .arg(request.server)
        .arg(request.port)
        .arg(root, segments.join('/'));
}

bool FtpDownload::namesNoFile(const QString& remotePath) {
    const QString name = remotePath.section(QLatin1Char('/'), -1).trimmed();
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
}

bool FtpDownload::start(const Request& request) {
    if (isRunning()) return false;
    // A path without a file would fetch the folder's listing in place of a file.
    if (namesNoFile(request.remotePath)) {
        m_errorText = QStringLiteral("no remote file named");
        m_failure = Failure::NoFileNamed;
        return false;
    }
    initCurlOnce();
    m_errorText.clear();
    m_failure = Failure::None;
    m_errorCode = 0;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const QByteArray address = url(request).toUtf8();
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    const QString localFile = request.localFile;
    QPointer<FtpDownload> self(this);
    auto cancel = m_cancel;
    m_worker = std::thread([self, address, user, password, localFile, cancel] {
        Outcome outcome = Outcome::Failed;
        Failure failure = Failure::None;
        int errorCode = 0;
        QString error;
        QSaveFile file(localFile);
        errno = 0;
        if (!file.open(QIODevice::WriteOnly)) {
            failure = diskFull(errno) ? Failure::DiskFull : Failure::CannotWrite;
            error = file.errorString();
        } else if (CURL* curl = curl_easy_init()) {
            Transfer transfer{&file, cancel, [self, cancel](void (FtpDownload::*stage)()) {
                                  QMetaObject::invokeMethod(
                                      self.data(),
                                      [self, cancel, stage] {
                                          if (self && !cancel->load()) emit(self.data()->*stage)();
                                      },
                                      Qt::QueuedConnection);
                              }};
            char curlError[CURL_ERROR_SIZE] = {};
            curl_easy_setopt(curl, CURLOPT_URL, address.constData());
            curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBytes);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
            curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, replyLine);
            curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
            curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
            // A transfer that stalls for two minutes counts as failed.
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 120L);
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
            CURLcode code = curl_easy_perform(curl);
            // libcurl asks the file's size first and takes a refused SIZE for a missing file. Asked
            // once more without it, the server's answer to RETR tells the two apart; the file is
            // not fetched then, for without its size a transfer cut short would pass as whole.
            bool sizeRefused = false;
            if (code == CURLE_REMOTE_FILE_NOT_FOUND && transfer.written == 0 && !cancel->load()) {
                char probeError[CURL_ERROR_SIZE] = {};
                curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, probeError);
                curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
                transfer.probe = true;
                curl_easy_perform(curl);
                sizeRefused = transfer.wouldSend && !cancel->load();
            }
            curl_easy_cleanup(curl);
            if (sizeRefused) {
                failure = Failure::SizeRefused;
                error = QStringLiteral("the server refuses the SIZE command");
            } else if (code == CURLE_OK && transfer.written == 0) {
                // An empty file is no update (a folder's empty listing comes the same way).
                failure = Failure::EmptyFile;
                error = QStringLiteral("the server sent an empty file");
            } else if (code == CURLE_OK) {
                errno = 0;
                if (file.commit()) {
                    outcome = Outcome::Done;
                } else {
                    failure = diskFull(errno) ? Failure::DiskFull : Failure::CannotWrite;
                    error = file.errorString();
                }
            } else {
                outcome = code == CURLE_ABORTED_BY_CALLBACK ? Outcome::Cancelled : Outcome::Failed;
                failure = code == CURLE_WRITE_ERROR && diskFull(transfer.writeErrno) ? Failure::DiskFull
                                                                                     : failureOf(code);
                errorCode = int(code);
                error = QString::fromUtf8(curlError[0] != 0 ? curlError : curl_easy_strerror(code));
            }
        } else {
            error = QStringLiteral("libcurl could not start");
            failure = Failure::Other;
        }
        if (outcome != Outcome::Done) file.cancelWriting();
        // The answer goes to the object's own thread, unless the transfer was called off there.
        QMetaObject::invokeMethod(
            self.data(),
            [self, outcome, failure, errorCode, error, cancel] {
                if (!self || cancel->load()) return;
                self->join();
                self->m_errorText = error;
                self->m_failure = outcome == Outcome::Failed ? failure : Failure::None;
                self->m_errorCode = errorCode;
                emit self->finished(outcome);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void FtpDownload::join() {
    if (m_worker.joinable()) m_worker.join();
}

void FtpDownload::cancelAndWait() {
    if (m_cancel) m_cancel->store(true);
    join();
}
