/*
 * Runs handed-over functions one after another on a single thread, started by the first of them.
 * add() queues under the mutex and wakes run(), which takes from the front. The destructor of the
 * static instance sets m_stop and joins; since run() returns only on an empty queue, what is still
 * waiting is run before the join ends.
 */
#include "core/db/BackgroundRelease.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace frimo {
namespace {

class Releaser {
public:
    ~Releaser() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable()) m_thread.join();
    }

    void add(std::function<void()> release) {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(release));
            if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty()) return; // stopped, nothing left
            std::function<void()> release = std::move(m_queue.front());
            m_queue.pop_front();
            // Unlocked while the function runs, so that add() need not wait for a long release.
            lock.unlock();
            release();
            release = nullptr; // what it held goes here, on this thread
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    bool m_stop = false;
    std::thread m_thread;
};

Releaser& releaser() {
    static Releaser instance;
    return instance;
}

} // namespace

void releaseInBackground(std::function<void()> release) {
    if (release) releaser().add(std::move(release));
}

} // namespace frimo
