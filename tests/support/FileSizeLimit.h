#pragma once
// A limit on the size of the files this process writes (RLIMIT_FSIZE, as a disk quota or a
// small disk would put one), while an instance lives. A write past the limit fails with EFBIG
// instead of ending the process (SIGXFSZ is ignored meanwhile). No root is needed; the limit and
// the signal's handling are put back as they were. Only writes of regular files are limited:
// the test's output goes on.

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes) {
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        m_valid = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_valid = m_valid && (m_old.rlim_max == RLIM_INFINITY || bytes <= m_old.rlim_max) &&
                  setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (m_valid) setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    /// False when the limit could not be set (the test has nothing to show then).
    bool isValid() const { return m_valid; }

private:
    rlimit m_old{};
    bool m_valid = false;
    void (*m_oldSignal)(int) = SIG_DFL;
};
