/*
 * Tests how TweenSystem keeps its set of tweens while objects come and go. Mover puts a
 * TweenPosition on an object of its own, system() fetches the running system so that its count can
 * be checked, and Step drives the frames. The harder cases change things from inside a finish
 * handler, which runs during the update: it destroys tweens, adds one or throws, and the remaining
 * tweens must still get their turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/tween/TweenSystem.h"

using namespace platform;

namespace {
class TweenSystemTest : public ::testing::Test {
protected:
    TweenSystem& system() { return t.app().System<TweenSystem>(); }
    TweenPosition* Mover(const char* name, float duration = 1) {
        auto* tw = SceneObject::Create(name)->AddComponent<TweenPosition>();
        tw->to({100, 0, 0});
        tw->duration(duration);
        return tw;
    }
    TestApplication t;
};
}  // namespace

TEST_F(TweenSystemTest, TweensDieWithTheirObject) {
    TweenPosition* a = Mover("a");
    Mover("b");
    EXPECT_EQ(system().count(), 2u);
    Destroy(a->sceneObject());
    // The count is read after a frame here, whereas the next test expects DestroyImmediate to
    // empty its handle at once.
    t.Step(1);
    EXPECT_EQ(system().count(), 1u);
}

TEST_F(TweenSystemTest, DestroyingTheObjectMidTweenIsSafe) {
    TweenPosition* a = Mover("a");
    // The handle turns false once the tween is destroyed, so the test can ask it instead of
    // touching the raw pointer.
    Ref<TweenPosition> handle(a);
    int finishes = 0;
    a->AddOnFinished([&] { ++finishes; });
    t.Step(20);
    DestroyImmediate(a->sceneObject());
    EXPECT_FALSE(handle);
    // Twenty frames ran before the destruction, so 60 more would carry the tween past its end. No
    // finish call may come from it.
    t.Step(60);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(system().count(), 0u);
}

TEST_F(TweenSystemTest, AFinishHandlerMayDestroyOtherTweensAndItsOwnObject) {
    // All three last 0.1 seconds, or 6 frames, and so end in the same frame. The first one's
    // handler therefore removes the second just before it would finish.
    TweenPosition* first = Mover("first", 0.1f);
    TweenPosition* second = Mover("second", 0.1f);
    TweenPosition* third = Mover("third", 0.1f);
    int secondFinishes = 0;
    second->AddOnFinished([&] { ++secondFinishes; });
    first->AddOnFinished([&](UITweener& done) {
        DestroyImmediate(second->sceneObject());
        // This destroys the object of the very tween whose handler is still running.
        DestroyImmediate(done.sceneObject());
    });
    t.Step(10);
    EXPECT_EQ(secondFinishes, 0);
    EXPECT_FALSE(third->enabled()) << "the tweens after the destroyed ones still ran";
    EXPECT_EQ(third->sceneObject()->transform()->localPosition().x, 100);
    // A finished tween still counts while its object lives, so the third is the one left.
    EXPECT_EQ(system().count(), 1u);
}

TEST_F(TweenSystemTest, ATweenMadeByAFinishHandlerStartsTheNextFrame) {
    TweenPosition* first = Mover("first", 0.1f);
    TweenScale* made = nullptr;
    first->AddOnFinished([&](UITweener& done) {
        made = done.sceneObject()->AddComponent<TweenScale>();
        made->from({1, 1, 1});
        made->to({3, 3, 3});
    });
    // The sixth frame finishes the first tween and creates the new one, which must not advance in
    // that same frame.
    t.Step(6);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->tweenFactor(), 0);
    // Half of the default second takes the scale from 1 to 1 + 2 * 0.5 = 2.
    t.Step(30);
    EXPECT_NEAR(first->sceneObject()->transform()->localScale().x, 2, 1e-3f);
}

TEST_F(TweenSystemTest, AnErrorInAHandlerIsLoggedAndTheFrameGoesOn) {
    TweenPosition* failing = Mover("failing", 0.1f);
    // The exception leaves the handler in the middle of the update. The mover made after this one
    // must still finish in the same frame.
    failing->AddOnFinished([] { throw std::runtime_error("broken handler"); });
    TweenPosition* after = Mover("after", 0.1f);
    t.Step(6);
    EXPECT_FALSE(failing->enabled());
    EXPECT_FALSE(after->enabled());
    // The current tween has to be cleared even when its handler throws.
    EXPECT_EQ(UITweener::current(), nullptr);
}
