#pragma once
// Threads kept from task to task for the work a search spreads over the cores. Starting a
// thread costs this program a few hundred microseconds (its stack is mapped anew, in a process
// of hundreds of megabytes), and a large search started a dozen of them on the program's thread
// before its rows were rated.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace frimo {

/// A group of tasks handed to the kept threads: task(0) … task(count - 1), each on a thread of
/// its own, all at once.
class WorkerTasks {
public:
    /// Starts the tasks. Throws std::system_error when not a single thread could be had for
    /// them (then none runs); with fewer threads than tasks, a task waits for a thread to be free.
    WorkerTasks(int count, std::function<void(int)> task);
    /// Waits for the tasks still running.
    ~WorkerTasks();
    WorkerTasks(const WorkerTasks&) = delete;
    WorkerTasks& operator=(const WorkerTasks&) = delete;

    /// Waits until every task has returned; rethrows the first task's exception, if any.
    void wait();

    struct State {
        std::function<void(int)> task;
        int count = 0;
        int next = 0;     // the next task to hand out
        int finished = 0; // tasks returned
        std::exception_ptr error;
        std::mutex mutex;
        std::condition_variable done;
    };

private:
    std::shared_ptr<State> m_state;
    bool m_waited = false;
};

} // namespace frimo
