#include "core/FtpDownload.h"

#include "core/Cls_StartParameterDatei.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <functional>
#include <mutex>

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    frimo::WholeFileWriter* file;
    std::shared_ptr<std::atomic<bool>> cancel;
    /// Tells the object's thread that a stage was reached (once each).
    std::function<void(void (FtpDownload::*)())> announce;
    bool connected = false;
    bool started = false;
    qint64 written = 0;
    /// The size the server gave for the file (its answer to SIZE); -1: none.
    qint64 announced = -1;
    /// The server sent the file without giving its size.
    bool sizeMissing = false;
    /// The server sent more than the size it gave (that size; -1: it did not).
    qint64 beyondAnnounced = -1;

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
    transfer->reachConnected();
    // 213: the answer to the program's own SIZE, the only command that gets it here.
    if (line.startsWith("213 ")) {
        bool ok = false;
        const qint64 announced = line.mid(4).trimmed().toLongLong(&ok);
        if (ok && announced >= 0) transfer->announced = announced;
    }
    // 125 and 150: the server opens the data connection and sends the file.
    if (line.startsWith("125") || line.startsWith("150")) transfer->reachStarted();
    return size * count;
}

size_t writeBytes(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->reachStarted();
    const qint64 length = qint64(size * count);
    // Without its size a transfer cut short would pass as whole; a file longer than the server
    // said is not the file it announced. Fewer bytes than offered make libcurl stop.
    if (transfer->announced < 0) {
        transfer->sizeMissing = true;
        return 0;
    }
    if (transfer->written + length > transfer->announced) {
        transfer->beyondAnnounced = transfer->announced;
        return 0;
    }
    if (!transfer->file->write(data, length)) return 0;
    transfer->written += length;
    return size * count;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

/// The kind of a failed write of the local file.
FtpDownload::Failure localFailure(const frimo::FileWriteResult& written) {
    return written.cause == frimo::FileWriteResult::Cause::DiskFull ? FtpDownload::Failure::DiskFull
                                                                    : FtpDownload::Failure::CannotWrite;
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

bool FtpDownload::holdsControlCharacter(const QString& remotePath) {
    return !Cls_StartParameterDatei::isLineText(remotePath);
}

bool FtpDownload::start(const Request& request) {
    if (isRunning()) return false;
    m_localWrite = {};
    m_announcedSize = -1;
    // libcurl would send what follows a line break as a command of its own, or refuse the path.
    if (holdsControlCharacter(request.remotePath)) {
        m_errorText = QStringLiteral("the remote path holds a control character");
        m_failure = Failure::BadFileName;
        return false;
    }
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
    const QByteArray sizeCommandText = "*SIZE " + request.remotePath.section(QLatin1Char('/'), -1).toUtf8();
    const QString localFile = request.localFile;
    QPointer<FtpDownload> self(this);
    auto cancel = m_cancel;
    m_worker = std::thread([self, address, user, password, sizeCommandText, localFile, cancel] {
        Outcome outcome = Outcome::Failed;
        Failure failure = Failure::None;
        int errorCode = 0;
        qint64 announcedSize = -1;
        QString error;
        frimo::WholeFileWriter file(localFile);
        if (!file.open()) {
            failure = localFailure(file.result());
            error = file.result().systemText();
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
            // The program asks for the file's size itself ("*": a refusal does not end the
            // transfer) and compares it with what arrives. libcurl's own SIZE would stop reading
            // at that size and pass a longer file cut as whole, and take a refused SIZE for a
            // missing file.
            curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
            curl_slist* sizeCommand = curl_slist_append(nullptr, sizeCommandText.constData());
            curl_easy_setopt(curl, CURLOPT_PREQUOTE, sizeCommand);
            const CURLcode code = curl_easy_perform(curl);
            curl_easy_cleanup(curl);
            curl_slist_free_all(sizeCommand);
            if (transfer.sizeMissing) {
                failure = Failure::SizeRefused;
                error = QStringLiteral("the server refuses the SIZE command");
            } else if (transfer.beyondAnnounced >= 0) {
                failure = Failure::MoreThanAnnounced;
                announcedSize = transfer.beyondAnnounced;
                error =
                    QStringLiteral("the server sent more than the %1 bytes it announced").arg(announcedSize);
            } else if (code == CURLE_OK && transfer.written == 0) {
                // An empty file is no update (a folder's empty listing comes the same way).
                failure = Failure::EmptyFile;
                error = QStringLiteral("the server sent an empty file");
            } else if (code == CURLE_OK && transfer.written < transfer.announced) {
                failure = Failure::Interrupted;
                error = QStringLiteral("the transfer ended after %1 of %2 bytes")
                            .arg(transfer.written)
                            .arg(transfer.announced);
            } else if (code == CURLE_OK) {
                if (file.commit()) {
                    outcome = Outcome::Done;
                } else {
                    failure = localFailure(file.result());
                    error = file.result().systemText();
                }
            } else {
                outcome = code == CURLE_ABORTED_BY_CALLBACK ? Outcome::Cancelled : Outcome::Failed;
                failure = code == CURLE_WRITE_ERROR && !file.result() ? localFailure(file.result())
                                                                      : failureOf(code);
                errorCode = int(code);
                error = QString::fromUtf8(curlError[0] != 0 ? curlError : curl_easy_strerror(code));
            }
        } else {
            error = QStringLiteral("libcurl could not start");
            failure = Failure::Other;
        }
        if (outcome != Outcome::Done) file.cancel();
        const frimo::FileWriteResult localWrite = file.result();
        // The answer goes to the object's own thread, unless the transfer was called off there.
        QMetaObject::invokeMethod(
            self.data(),
            [self, outcome, failure, errorCode, error, cancel, localWrite, announcedSize] {
                if (!self || cancel->load()) return;
                self->join();
                self->m_errorText = error;
                self->m_failure = outcome == Outcome::Failed ? failure : Failure::None;
                self->m_errorCode = errorCode;
                self->m_localWrite = localWrite;
                self->m_announcedSize = announcedSize;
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
