/*
 * Pins down how an event treats listeners that come and go. They run in the order they were added,
 * and a raise skips those removed while it runs and leaves new ones for the next raise. A listener
 * ends through its connection, at the end of a scope, or together with the behaviour that owns it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

TEST(Event, ListenersRunInAddOrderAndRemovedOnesAreSkipped) {
    Event<long> changed;
    std::vector<int> order;
    // Declared ahead of the first listener, which captures it by reference, and filled in before
    // the first raise.
    Connection second;
    changed.Add([&](long) {
        order.push_back(1);
        second.Disconnect();  // removed during the raise: skipped
    });
    second = changed.Add([&](long) { order.push_back(2); });
    // Ignoring the returned connection leaves the listener in place; only a scoped one ends it.
    changed.Add([&](long v) { order.push_back(static_cast<int>(v)); });
    changed(30);
    EXPECT_EQ(order, (std::vector<int>{1, 30}));
    order.clear();
    changed(40);
    EXPECT_EQ(order, (std::vector<int>{1, 40}));
}

TEST(Event, RaisingAnEmptyEventDoesNothing) {
    Event<> e;
    EXPECT_TRUE(e.empty());
    e();
}

TEST(Event, ListenerAddedDuringARaiseRunsFromTheNextRaise) {
    Event<> e;
    int late = 0;
    // Each raise adds another listener, so two exist after the second raise but only one has run.
    e.Add([&] { e.Add([&] { ++late; }); });
    e();
    EXPECT_EQ(late, 0);
    e();
    EXPECT_EQ(late, 1);
}

TEST(Event, ScopedConnectionDisconnectsAtScopeEndAndOutlivesTheEvent) {
    int calls = 0;
    auto e = std::make_unique<Event<int>>();
    {
        ScopedConnection c = e->Add([&](int) { ++calls; });
        (*e)(1);
    }
    (*e)(1);
    EXPECT_EQ(calls, 1);
    ScopedConnection dangling = e->Add([&](int) { ++calls; });
    e.reset();  // the connection must not touch the dead event
}

TEST(Event, OwnedListenerNeverRunsAfterItsOwnerIsDestroyed) {
    TestApplication t;
    Event<int, int> materialChanged;
    struct View : Behaviour {
        int seen = 0;
    };
    SceneObject* obj = SceneObject::Create("view");
    auto* view = obj->AddComponent<View>();
    // Naming view as the owner is what ends this listener, since the lambda holds only a plain
    // pointer.
    materialChanged.Add(view, [view](int, int count) { view->seen = count; });
    // Has no owner, so it must still be counted at the end.
    ScopedConnection held = materialChanged.Add([](int, int) {});
    materialChanged(1, 5);
    EXPECT_EQ(view->seen, 5);
    DestroyImmediate(obj);  // memory still there until frame end, but the listener must be skipped
    materialChanged(1, 9);
    EXPECT_EQ(view->seen, 5);
    EXPECT_EQ(materialChanged.listenerCount(), 1u);
}

TEST(Event, HeldConnectionGoesWithItsBehaviour) {
    TestApplication t;
    Event<> e;
    int calls = 0;
    struct View : Behaviour {};
    SceneObject* obj = SceneObject::Create("view");
    obj->AddComponent<View>()->Hold(e.Add([&] { ++calls; }));
    e();
    Destroy(obj);
    // Destroy takes effect at the end of a frame, so one must pass before the next raise.
    t.Step();
    e();
    EXPECT_EQ(calls, 1);
}
