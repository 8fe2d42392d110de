/*
 * Checks that handed-over values are destroyed on another thread in hand-over order, that an empty
 * job does not hold up the next one, and that a model given a new record set leaves the caller's
 * copy readable. Each test value reports its own end through a promise, so the test waits on
 * futures instead of guessing a delay.
 */
#include "core/db/BackgroundRelease.h"
#include "core/db/RecordSet.h"
#include "core/db/RecordSetModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Tells, on destruction, on which thread it went and in which order.
struct Witness {
    std::shared_ptr<std::promise<std::thread::id>> done;
    std::shared_ptr<std::vector<int>> order;
    std::shared_ptr<std::mutex> mutex;
    int number = 0;
    Witness() = default;
    // The move empties the three shared pointers but leaves the number, so only the last holder of
    // `done` reports.
    Witness(Witness&& other) noexcept = default;
    ~Witness() {
        if (!done) return; // moved from
        {
            const std::lock_guard lock(*mutex);
            order->push_back(number);
        }
        // Set after the number is stored and the lock released: a ready future means its entry is
        // already in the list.
        done->set_value(std::this_thread::get_id());
    }
};

TEST(BackgroundRelease, ValuesAreDestroyedOffTheCallersThreadInTheOrderHandedOver) {
    auto order = std::make_shared<std::vector<int>>();
    auto mutex = std::make_shared<std::mutex>();
    std::vector<std::future<std::thread::id>> threads;
    for (int n = 1; n <= 3; ++n) {
        Witness w;
        w.done = std::make_shared<std::promise<std::thread::id>>();
        w.order = order;
        w.mutex = mutex;
        w.number = n;
        // Taken before the move, which leaves `w.done` null.
        threads.push_back(w.done->get_future());
        frimo::releaseLater(std::move(w));
    }
    for (auto& thread : threads) {
        // The time limit makes a value that is never destroyed fail the test, where get() alone
        // would block forever.
        ASSERT_EQ(thread.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_NE(thread.get(), std::this_thread::get_id());
    }
    const std::lock_guard lock(*mutex);
    EXPECT_EQ(*order, (std::vector<int>{1, 2, 3}));
}

TEST(BackgroundRelease, NothingToReleaseIsIgnoredAndWhatFollowsStillGoes) {
    frimo::releaseInBackground({});
    std::promise<void> released;
    frimo::releaseInBackground([&released] { released.set_value(); });
    EXPECT_EQ(released.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(BackgroundRelease, AGridTakingANewResultKeepsTheOldRowsIntactForOtherCopies) {
    RecordSet first;
    first.appendField("Typ", RecordSet::FieldType::Text);
    first.appendLoadedRow({QStringLiteral("A")});
    RecordSetModel model(first);
    RecordSet second;
    second.appendField("Typ", RecordSet::FieldType::Text);
    second.appendLoadedRow({QStringLiteral("B")});
    model.setRecordSet(second);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "B");
    first.moveFirst();
    EXPECT_EQ(first.value("Typ").toString(), "A") << "the caller's copy still holds its rows";
}

} // namespace
