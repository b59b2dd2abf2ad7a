/*
 * Drives a purchase service with a hand-moved clock and checks when its answers come, in what
 * order and with what result. Purchase leaves an answer pending, and a queue drain hands it to the
 * callback once the delay has passed. The first four tests go through StoreLoop, which moves time
 * and drains together, so nothing has to sleep. The last one builds its own queue so that the
 * service can die before it.
 */
#include "platform/net/LocalPurchaseService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/MainLoopQueue.h"

using namespace platform;

namespace {

// Each frame advances the real clock and drains the queue once.
struct StoreLoop {
    static constexpr double kFrame = 1.0 / 60.0;

    MainLoopQueue queue;
    double now = 0;
    std::vector<PurchaseAnswer> answers;
    std::vector<double> answeredAt;
    // Declared after the queue and the clock value it is given, so it is destroyed before them.
    // The clock captures this, so a StoreLoop must stay where it was built: a copy's store would
    // go on reading the first object's time.
    LocalPurchaseService store{queue, [this] { return now; }, LocalPurchaseOptions{0.5}};

    PurchaseCallback Record() {
        return [this](const PurchaseAnswer& a) {
            answers.push_back(a);
            answeredAt.push_back(now);
        };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += kFrame;
            queue.Drain();
        }
    }
};

}  // namespace

TEST(LocalPurchaseService, ApprovesATestPurchaseOnlyAfterTheDelay) {
    StoreLoop loop;
    loop.store.Purchase("pack.jewel", loop.Record());
    EXPECT_TRUE(loop.answers.empty());  // never inside the asking call
    EXPECT_EQ(loop.store.pendingCount(), 1);
    loop.Frames(20);  // 0.33 s
    EXPECT_TRUE(loop.answers.empty());
    // Now 40 frames, about 0.67 s, which is past the half-second delay.
    loop.Frames(20);
    ASSERT_EQ(loop.answers.size(), 1u);
    EXPECT_EQ(loop.answers[0].productId, "pack.jewel");
    EXPECT_EQ(loop.answers[0].result, PurchaseResult::Approved);
    EXPECT_GE(loop.answeredAt[0], 0.5);
    EXPECT_EQ(loop.store.pendingCount(), 0);
    // Nothing more arrives later.
    loop.Frames(120);
    EXPECT_EQ(loop.answers.size(), 1u);
}

TEST(LocalPurchaseService, ScriptedOutcomesAnswerRequestsInOrder) {
    StoreLoop loop;
    loop.store.Script(PurchaseResult::Refused);
    loop.store.Script(PurchaseResult::Cancelled);
    loop.store.Purchase("a", loop.Record());
    loop.store.Purchase("b", loop.Record());
    loop.store.Purchase("c", loop.Record());  // script used up: approved
    // Read before any frame runs: Purchase itself takes the outcome from the script, not the later
    // delivery.
    EXPECT_EQ(loop.store.scriptedCount(), 0u);
    loop.Frames(60);
    ASSERT_EQ(loop.answers.size(), 3u);
    const struct {
        const char* id;
        PurchaseResult result;
        bool hasMessage;
    } expected[] = {{"a", PurchaseResult::Refused, true},
                    {"b", PurchaseResult::Cancelled, false},
                    {"c", PurchaseResult::Approved, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(loop.answers[i].productId, expected[i].id);
        EXPECT_EQ(loop.answers[i].result, expected[i].result);
        EXPECT_EQ(!loop.answers[i].message.empty(), expected[i].hasMessage);
    }
    EXPECT_EQ(loop.store.requestCount(), 3);
}

TEST(LocalPurchaseService, EmptyProductIsRefusedWithAReason) {
    StoreLoop loop;
    loop.store.Purchase("", loop.Record());
    loop.Frames(60);
    ASSERT_EQ(loop.answers.size(), 1u);
    EXPECT_EQ(loop.answers[0].result, PurchaseResult::Refused);
    EXPECT_EQ(loop.answers[0].message, "no product");
}

TEST(LocalPurchaseService, AnAnswerMayAskAgainAndGetsItsOwnAnswerLater) {
    StoreLoop loop;
    loop.store.Purchase("first", [&](const PurchaseAnswer& a) {
        loop.answers.push_back(a);
        loop.store.Purchase("second", loop.Record());
    });
    // Thirty frames add up to about 0.5 s and rounding may leave them just short, hence 31. The
    // second request is made in the drain that answers the first, so it is due half a second after
    // that and cannot be in yet; by frame 62, 1.03 s, it is.
    loop.Frames(31);
    ASSERT_EQ(loop.answers.size(), 1u);
    loop.Frames(31);
    ASSERT_EQ(loop.answers.size(), 2u);
    EXPECT_EQ(loop.answers[1].productId, "second");
}

TEST(LocalPurchaseService, QueuedAnswerOfADestroyedServiceIsDropped) {
    MainLoopQueue queue;
    double now = 0;
    int answers = 0;
    {
        LocalPurchaseService store(
            queue, [&] { return now; }, LocalPurchaseOptions{0});
        store.Purchase("x", [&](const PurchaseAnswer&) { ++answers; });
    }
    // With a zero delay and the clock moved on, time cannot be what holds the answer back.
    now = 1;
    queue.Drain();
    EXPECT_EQ(answers, 0);
}
