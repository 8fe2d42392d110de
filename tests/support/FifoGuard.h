#pragma once
// A named pipe (FIFO) for tests of code that must never open one for reading, and a guard that
// keeps such a test from hanging: should the code under test block in open() on the pipe, the
// guard opens it for writing after a time limit, which lets the blocked open() return, and the
// test then fails on released() instead of waiting for ever.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/// Makes a FIFO at `path`; false when the system refuses.
inline bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

class FifoGuard {
public:
    explicit FifoGuard(const QString& fifo, std::chrono::milliseconds limit = std::chrono::seconds(10))
        : m_fifo(QFile::encodeName(fifo)), m_watch([this, limit] { watch(limit); }) {}
    ~FifoGuard() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_watch.join();
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    /// True when a reader was blocked on the FIFO past the limit and had to be let go.
    bool released() const { return m_released; }

private:
    void watch(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, limit, [this] { return m_done; })) return;
        // A writer's open succeeds only while a reader has the FIFO open (or waits in open()).
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            const int fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_released = true;
                ::close(fd); // the reader now reads the end of the pipe
            }
        }
    }

    const QByteArray m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_released{false};
    std::thread m_watch; // last: starts once the members above stand
};
