#include "core/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

/// Lets `count` parties through once all of them are there, or gives up after a while (a task
/// that never got a thread): false then.
class Meeting {
public:
    explicit Meeting(int count) : m_left(count) {}
    bool arrive() {
        std::unique_lock lock(m_mutex);
        if (--m_left == 0) m_all.notify_all();
        return m_all.wait_for(lock, std::chrono::seconds(10), [this] { return m_left <= 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_all;
    int m_left;
};

} // namespace

TEST(WorkerThreads, EveryTaskRunsOnceOnAThreadOfItsOwnAtTheSameTime) {
    // Tasks that wait for each other finish only when each has a thread at once; rounds after
    // rounds of them, of growing and shrinking numbers, find the threads kept from before.
    for (const int count : {1, 3, 8, 12, 2, 12, 5}) {
        SCOPED_TRACE(count);
        Meeting meeting(count);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        std::atomic<int> met{0};
        std::mutex mutex;
        std::set<std::thread::id> threads;
        frimo::WorkerTasks tasks(count, [&](int i) {
            ++runs[static_cast<std::size_t>(i)];
            if (meeting.arrive()) ++met;
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        tasks.wait();
        EXPECT_EQ(met.load(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "task " << i;
        EXPECT_EQ(threads.size(), static_cast<std::size_t>(count));
        EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    }
}

TEST(WorkerThreads, ATaskThatFailsIsReportedAfterTheOthersFinished) {
    std::atomic<int> finished{0};
    frimo::WorkerTasks tasks(6, [&](int i) {
        if (i == 2) throw std::runtime_error("task 2 failed");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finished;
    });
    try {
        tasks.wait();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task 2 failed");
    }
    EXPECT_EQ(finished.load(), 5);
    tasks.wait(); // told once
}

TEST(WorkerThreads, OfSeveralFailuresTheFirstIsReported) {
    frimo::WorkerTasks tasks(3, [&](int i) {
        if (i == 0) throw std::runtime_error("first");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        throw std::runtime_error("later");
    });
    try {
        tasks.wait();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
}

TEST(WorkerThreads, TasksStartedFromATaskGetThreadsOfTheirOwn) {
    // Every kept thread is busy with a task that waits for tasks it starts itself.
    constexpr int kOuter = 4;
    constexpr int kInner = 3;
    Meeting outer(kOuter);
    std::atomic<int> inner{0};
    frimo::WorkerTasks tasks(kOuter, [&](int) {
        ASSERT_TRUE(outer.arrive());
        Meeting meeting(kInner);
        frimo::WorkerTasks nested(kInner, [&](int) {
            if (meeting.arrive()) ++inner;
        });
        nested.wait();
    });
    tasks.wait();
    EXPECT_EQ(inner.load(), kOuter * kInner);
}

TEST(WorkerThreads, LettingGoOfTasksWaitsForThem) {
    std::atomic<int> finished{0};
    {
        frimo::WorkerTasks tasks(4, [&](int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ++finished;
        });
    }
    EXPECT_EQ(finished.load(), 4);
    frimo::WorkerTasks none(0, [](int) { FAIL() << "no task to run"; });
    none.wait();
}

TEST(WorkerThreads, TasksEndingAtTheSameMomentAreEachCounted) {
    // Short tasks end on several threads at once: every end must be counted, or the wait that
    // follows never returns.
    for (int round = 0; round < 3000; ++round) {
        std::atomic<int> ran{0};
        frimo::WorkerTasks tasks(8, [&](int) { ++ran; });
        tasks.wait();
        ASSERT_EQ(ran.load(), 8) << "round " << round;
    }
}
