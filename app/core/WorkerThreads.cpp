#include "core/WorkerThreads.h"

#include <deque>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace frimo {
namespace {

/// The kept threads, never fewer than the tasks handed out and not yet begun need: a task is
/// never left waiting behind a task that waits for it.
class Workers {
public:
    static Workers& instance() {
        static Workers workers;
        return workers;
    }

    ~Workers() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            threads.swap(m_threads);
        }
        m_wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

    /// Hands out the tasks of `state`; returns how many threads are there to take them.
    std::size_t hand(const std::shared_ptr<WorkerTasks::State>& state) {
        std::unique_lock lock(m_mutex);
        for (int i = 0; i < state->count; ++i)
            m_waiting.push_back(state);
        // A thread more for every task no idle thread will take.
        while (m_idle < m_waiting.size()) {
            try {
                m_threads.emplace_back([this] { loop(); });
                ++m_idle;
            } catch (const std::system_error&) {
                if (m_threads.empty()) {
                    m_waiting.clear();
                    throw;
                }
                break; // the tasks left wait for a thread to be free
            }
        }
        lock.unlock();
        m_wake.notify_all();
        return m_threads.size();
    }

private:
    Workers() = default;

    void loop() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty()) return; // stopping, nothing left
            std::shared_ptr<WorkerTasks::State> state = std::move(m_waiting.front());
            m_waiting.pop_front();
            --m_idle;
            lock.unlock();
            run(*state);
            state.reset();
            lock.lock();
            ++m_idle;
        }
    }

    static void run(WorkerTasks::State& state) {
        int index = 0;
        {
            const std::lock_guard lock(state.mutex);
            index = state.next++;
        }
        std::exception_ptr error;
        try {
            state.task(index);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(state.mutex);
        if (error && !state.error) state.error = error;
        if (++state.finished == state.count) state.done.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::thread> m_threads;
    std::deque<std::shared_ptr<WorkerTasks::State>> m_waiting;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

} // namespace

WorkerTasks::WorkerTasks(int count, std::function<void(int)> task) : m_state(std::make_shared<State>()) {
    m_state->task = std::move(task);
    m_state->count = count > 0 ? count : 0;
    if (m_state->count > 0) Workers::instance().hand(m_state);
}

WorkerTasks::~WorkerTasks() {
    if (m_waited) return;
    std::unique_lock lock(m_state->mutex);
    m_state->done.wait(lock, [this] { return m_state->finished == m_state->count; });
}

void WorkerTasks::wait() {
    std::unique_lock lock(m_state->mutex);
    m_state->done.wait(lock, [this] { return m_state->finished == m_state->count; });
    m_waited = true;
    if (m_state->error) std::rethrow_exception(std::exchange(m_state->error, nullptr));
}

} // namespace frimo
