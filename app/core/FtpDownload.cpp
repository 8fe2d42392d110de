#include "core/FtpDownload.h"

#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>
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
    QSaveFile* file;
    std::shared_ptr<std::atomic<bool>> cancel;
    /// Tells the object's thread that a stage was reached (once each).
    std::function<void(void (FtpDownload::*)())> announce;
    bool connected = false;
    bool started = false;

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
    // 125 and 150: the server opens the data connection and sends the file.
    if (line.startsWith("125") || line.startsWith("150")) transfer->reachStarted();
    return size * count;
}

size_t writeBytes(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->reachStarted();
    const qint64 length = qint64(size * count);
    // Fewer bytes than offered makes libcurl stop with a write error.
    return transfer->file->write(data, length) == length ? size * count : 0;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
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

bool FtpDownload::start(const Request& request) {
    if (isRunning()) return false;
    // A path without a file would fetch the folder's listing in place of a file.
    if (request.remotePath.section(QLatin1Char('/'), -1).trimmed().isEmpty()) {
        m_errorText = QStringLiteral("no remote file named");
        return false;
    }
    initCurlOnce();
    m_errorText.clear();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const QByteArray address = url(request).toUtf8();
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    const QString localFile = request.localFile;
    QPointer<FtpDownload> self(this);
    auto cancel = m_cancel;
    m_worker = std::thread([self, address, user, password, localFile, cancel] {
        Outcome outcome = Outcome::Failed;
        QString error;
        QSaveFile file(localFile);
        if (!file.open(QIODevice::WriteOnly)) {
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
            const CURLcode code = curl_easy_perform(curl);
            curl_easy_cleanup(curl);
            if (code == CURLE_OK) {
                if (file.commit())
                    outcome = Outcome::Done;
                else
                    error = file.errorString();
            } else {
                outcome = code == CURLE_ABORTED_BY_CALLBACK ? Outcome::Cancelled : Outcome::Failed;
                error = QString::fromUtf8(curlError[0] != 0 ? curlError : curl_easy_strerror(code));
            }
        } else {
            error = QStringLiteral("libcurl could not start");
        }
        if (outcome != Outcome::Done) file.cancelWriting();
        // The answer goes to the object's own thread, unless the transfer was called off there.
        QMetaObject::invokeMethod(
            self.data(),
            [self, outcome, error, cancel] {
                if (!self || cancel->load()) return;
                self->join();
                self->m_errorText = error;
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
