/*
 * Checks the queue that carries work from any thread to the one that drains it. Post adds an item,
 * and Drain runs those waiting at its start in posting order and returns how many it ran. The
 * tests cover the awkward cases: items that post more items, several posting threads, a drain
 * called from inside a drain, and an item that throws.
 */
#include "platform/net/MainLoopQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(MainLoopQueue, WorkPostedDuringADrainWaitsForTheNextDrain) {
    MainLoopQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] {
            ran.push_back(2);
            queue.Post([&] { ran.push_back(3); });
        });
    });
    // One row for each drain. A nested post waits a turn, so each of the first three drains adds
    // one number; the fourth finds nothing and changes nothing.
    const std::vector<std::vector<int>> afterDrain = {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3}};
    for (std::size_t drain = 0; drain < afterDrain.size(); ++drain) {
        SCOPED_TRACE(drain);
        queue.Drain();
        EXPECT_EQ(ran, afterDrain[drain]);
    }
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(MainLoopQueue, RunsWorkFromOtherThreadsOnTheDrainingThreadInPostingOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    MainLoopQueue queue;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Copies t and i, since both are gone or changed by the time the item runs. The
                // two lists need no lock: they are touched only in the drain, after the workers
                // have been joined.
                queue.Post([&, t, i] {
                    seen[static_cast<std::size_t>(t)].push_back(i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(queue.Drain(), static_cast<std::size_t>(kThreads * kEach));
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        const std::vector<int>& got = seen[static_cast<std::size_t>(t)];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kEach));
        // Order is checked per posting thread, because how the four threads interleave differs
        // from run to run.
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)], i);
    }
    for (const std::thread::id id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainLoopQueue, DrainFromInsideADrainedItemIsRefused) {
    MainLoopQueue queue;
    bool refused = false;
    int later = 0;
    queue.Post([&] {
        try {
            queue.Drain();
        } catch (const MainLoopQueueError&) {
            refused = true;
        }
    });
    queue.Post([&] { ++later; });
    // The item catches the refusal itself, so it counts as run and the drain goes on to the second
    // item.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(refused);
    EXPECT_EQ(later, 1);
}

TEST(MainLoopQueue, ItemsAfterAThrowingOneRunAtTheNextDrain) {
    MainLoopQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([] { throw std::runtime_error("broken item"); });
    queue.Post([&] { ran.push_back(3); });
    // The exception leaves Drain and ends it early: item 1 has run and item 3 has not.
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<int>{1});
    queue.Post([&] { ran.push_back(4); });
    // Runs 3 and then 4. The throwing item is not tried again, and the one left over keeps its
    // place ahead of newer work.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

}  // namespace
}  // namespace platform
