/*
 * Checks the shared tween behaviour through position tweens and, for groups, scale tweens: time
 * moves a factor between 0 and 1, the method and then the curve shape it, and the result is
 * written to the transform. Step advances frames of a sixtieth of a second, after which the tests
 * read the factor, the position and the finish handler calls. Direction, factor and the enabled
 * flag persist in the tween between calls, so the order of play, reset and step calls in a test
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"

using namespace platform;

namespace {

// A layout-style receiver: counts the calls of its named finish method.
class FinishReceiver : public Behaviour {
public:
    // Binds the private method to its name; a handler given as a target and the string
    // "FinishedTween" depends on this entry.
    FinishReceiver() { Method("FinishedTween", &FinishReceiver::FinishedTween); }
    int calls = 0;

private:
    void FinishedTween() { ++calls; }
};

// gtest builds a new fixture for each test, so each one starts with its own application and a null
// obj.
class UITweenerTest : public ::testing::Test {
protected:
    using Style = UITweener::Style;

    // A tween of the local x from 0 to 100 over one second.
    TweenPosition* MakeTween(Style style = Style::Once, float duration = 1) {
        // Each call overwrites obj, so X() reads the newest mover. A test that needs an earlier
        // one must save its pointer first.
        obj = SceneObject::Create("mover");
        auto* tw = obj->AddComponent<TweenPosition>();
        tw->from({0, 0, 0});
        tw->to({100, 0, 0});
        tw->duration(duration);
        tw->style(style);
        return tw;
    }
    float X() const { return obj->transform()->localPosition().x; }

    TestApplication t;
    SceneObject* obj = nullptr;
};

}  // namespace

TEST_F(UITweenerTest, OnceLandsExactlyOnToAndDisablesItself) {
    TweenPosition* tw = MakeTween();
    // These fractions have no exact float form, so from + (to - from) may miss the target by a
    // rounding step. The exact comparison below requires the tween to land on the target value
    // itself.
    tw->from({0.1f, 0.3f, 0});
    tw->to({0.7f, 1.9f, 0});
    // After 59 of the 60 frames the factor is about 0.983, so the tween must still be running; the
    // next frame ends it.
    t.Step(59);
    EXPECT_TRUE(tw->enabled());
    EXPECT_LT(tw->tweenFactor(), 1);
    t.Step(1);
    EXPECT_FALSE(tw->enabled());
    EXPECT_EQ(tw->tweenFactor(), 1);
    EXPECT_EQ(obj->transform()->localPosition(), Vector3(0.7f, 1.9f, 0));
    // More frames after the end must not write the position again.
    t.Step(10);
    EXPECT_EQ(obj->transform()->localPosition(), Vector3(0.7f, 1.9f, 0));
}

TEST_F(UITweenerTest, ForwardThenReverseFiresTheFinishHandlersOnceEach) {
    TweenPosition* tw = MakeTween();
    int plain = 0;
    std::vector<UITweener::Direction> seen;
    tw->AddOnFinished([&] { ++plain; });
    // This overload receives the finishing tween, which current() also reports, but only while
    // handlers run: it is null again at the end of the test.
    tw->AddOnFinished([&](UITweener& done) {
        seen.push_back(done.direction());
        EXPECT_EQ(UITweener::current(), &done);
    });
    // The forward run needs 60 frames. The 10 spare ones would expose a handler that fires again
    // after the end.
    t.Step(70);
    EXPECT_EQ(plain, 1);
    tw->PlayReverse();
    t.Step(30);
    EXPECT_EQ(plain, 1) << "halfway back is not a finish";
    EXPECT_NEAR(X(), 50, 1e-3f);
    // The way back has 30 frames left, so this too runs 10 frames past the finish.
    t.Step(40);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(seen, (std::vector{UITweener::Direction::Forward, UITweener::Direction::Reverse}));
    EXPECT_EQ(UITweener::current(), nullptr);
}

TEST_F(UITweenerTest, LoopAndPingPongFactorsFollowTime) {
    struct Case {
        Style style;
        int frames;
        float factor;
        UITweener::Direction direction;
    };
    // The factor comes from the elapsed time in durations. After 75 frames that is 1.25: a loop
    // wraps to 0.25, while a ping-pong is a quarter of the way back, at 0.75 in reverse. After 135
    // frames, 2.25, both are at 0.25 going forward.
    const std::vector<Case> cases = {
        {Style::Loop, 30, 0.5f, UITweener::Direction::Forward},
        {Style::Loop, 75, 0.25f, UITweener::Direction::Forward},
        {Style::Loop, 135, 0.25f, UITweener::Direction::Forward},
        {Style::PingPong, 30, 0.5f, UITweener::Direction::Forward},
        {Style::PingPong, 75, 0.75f, UITweener::Direction::Reverse},
        {Style::PingPong, 135, 0.25f, UITweener::Direction::Forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " after " + std::to_string(c.frames));
        TweenPosition* tw = MakeTween(c.style);
        int finishes = 0;
        tw->AddOnFinished([&] { ++finishes; });
        t.Step(c.frames);
        EXPECT_NEAR(tw->tweenFactor(), c.factor, 1e-4f);
        EXPECT_NEAR(X(), 100 * c.factor, 1e-2f);
        EXPECT_EQ(tw->direction(), c.direction);
        EXPECT_TRUE(tw->enabled()) << "a repeating tween never stops by itself";
        EXPECT_EQ(finishes, 0);
        // The cases share one application, so the old mover goes before its handler's counter
        // leaves scope and before the next case steps.
        DestroyImmediate(obj);
    }
}

TEST_F(UITweenerTest, DelayHoldsTheStartThenCountsTheRestOfTheFrame) {
    TweenPosition* tw = MakeTween();
    tw->delay(0.5f);
    // The delay lasts 30 frames, so this stops one frame short of its end.
    t.Step(29);
    EXPECT_EQ(tw->tweenFactor(), 0);
    EXPECT_EQ(X(), 0) << "nothing is written while the delay runs";
    // Now 60 frames have passed, 30 of them after the delay. The tolerance of 0.02 is a little
    // over one frame, 1/60.
    t.Step(31);
    EXPECT_NEAR(tw->tweenFactor(), 0.5f, 0.02f);
    t.Step(31);
    EXPECT_FALSE(tw->enabled());
    // Playing back from the end does not wait again: only a reset rearms the delay.
    tw->PlayReverse();
    t.Step(1);
    EXPECT_LT(tw->tweenFactor(), 1);
    tw->ResetToBeginning();
    EXPECT_EQ(X(), 100) << "reset writes the start of the reverse run at once";
    // These 20 frames fit inside the rearmed 30-frame delay, so the factor has to stay at 1.
    t.Step(20);
    EXPECT_EQ(tw->tweenFactor(), 1);
}

TEST_F(UITweenerTest, IgnoreTimeScaleRunsWhileGameTimeTweensFreeze) {
    TweenPosition* game = MakeTween();
    // The second MakeTween call replaces obj, so the game-time mover is kept here and X() reads
    // the real-time one.
    SceneObject* gameObj = obj;
    TweenPosition* real = MakeTween();
    real->ignoreTimeScale(true);
    Time::timeScale(0);
    t.Step(30);
    EXPECT_EQ(game->tweenFactor(), 0);
    EXPECT_EQ(gameObj->transform()->localPosition().x, 0);
    EXPECT_NEAR(real->tweenFactor(), 0.5f, 1e-4f);
    EXPECT_NEAR(X(), 50, 1e-2f);
    // At half scale the next 30 frames are 0.25 seconds of game time but 0.5 seconds of real time,
    // taking the two tweens to 0.25 and 1.
    Time::timeScale(0.5f);
    t.Step(30);
    EXPECT_NEAR(game->tweenFactor(), 0.25f, 1e-4f);
    EXPECT_NEAR(real->tweenFactor(), 1, 1e-4f);
    // The scale is set through a static call and not on a tween, so it is put back to normal
    // before the test ends.
    Time::timeScale(1);
}

TEST_F(UITweenerTest, DirectWriteDoesNotStopARunningTween) {
    TweenPosition* tw = MakeTween();
    t.Step(30);
    obj->transform()->localPosition({-500, 0, 0});
    EXPECT_TRUE(tw->enabled());
    // The value is computed from the two end points and the factor, not from the current position,
    // so one frame overwrites the -500 with about 51.67.
    t.Step(1);
    EXPECT_NEAR(X(), 100 * 31 / 60.0f, 1e-2f);
    // Disabling is what stops it; the direct write then stays.
    tw->enabled(false);
    obj->transform()->localPosition({-500, 0, 0});
    t.Step(5);
    EXPECT_EQ(X(), -500);
    EXPECT_NEAR(tw->tweenFactor(), 31 / 60.0f, 1e-4f);
}

TEST_F(UITweenerTest, ResetToBeginningGoesToTheStartOfTheCurrentDirection) {
    struct Case {
        std::string name;
        bool forward;
        float factor;
        float x;
    };
    const std::vector<Case> cases = {{"forward", true, 0, 0}, {"reverse", false, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenPosition* tw = MakeTween();
        // Starting midway and running 6 frames puts the factor at 0.6 or 0.4, so neither expected
        // end can be there before the reset.
        tw->tweenFactor(0.5f);
        tw->Play(c.forward);
        t.Step(6);
        tw->ResetToBeginning();
        EXPECT_EQ(tw->tweenFactor(), c.factor);
        EXPECT_EQ(X(), c.x);
        EXPECT_TRUE(tw->enabled());
        DestroyImmediate(obj);
    }
}

TEST_F(UITweenerTest, ToggleTurnsAroundFromTheCurrentPoint) {
    TweenPosition* tw = MakeTween();
    t.Step(30);
    tw->Toggle();
    EXPECT_EQ(tw->direction(), UITweener::Direction::Reverse);
    // From 0.5, 15 frames backwards take off 0.25. A toggle that restarted from an end would give
    // another factor.
    t.Step(15);
    EXPECT_NEAR(tw->tweenFactor(), 0.25f, 1e-4f);
    tw->Toggle();
    EXPECT_EQ(tw->direction(), UITweener::Direction::Forward);
}

TEST_F(UITweenerTest, HandlerAddedDuringTheFinishRunsOnlyNextTime) {
    // A duration of 0.1 seconds is 6 frames, so each Step(10) below completes one run.
    TweenPosition* tw = MakeTween(Style::Once, 0.1f);
    int late = 0;
    bool added = false;
    tw->AddOnFinished([&](UITweener& done) {
        // Adds the late handler only once, although this handler runs again at the second finish.
        if (added) return;
        added = true;
        done.AddOnFinished([&] { ++late; });
    });
    t.Step(10);
    EXPECT_TRUE(added);
    EXPECT_EQ(late, 0);
    tw->PlayReverse();
    t.Step(10);
    EXPECT_EQ(late, 1);
}

TEST_F(UITweenerTest, HandlersCanRemoveThemselvesAndOthersAndOneShotsRunOnce) {
    TweenPosition* tw = MakeTween(Style::Once, 0.1f);
    std::vector<std::string> calls;
    UITweener::HandlerId second = 0;
    // The handler captures both ids by reference because they are known only once AddOnFinished
    // has returned. They are set before Step can run it.
    UITweener::HandlerId self = 0;
    self = tw->AddOnFinished([&](UITweener& done) {
        calls.push_back("first");
        EXPECT_TRUE(done.RemoveOnFinished(self));
        // The lambda still reads its captures after removing itself, so the tween has to keep a
        // running handler alive until it returns.
        EXPECT_TRUE(done.RemoveOnFinished(second));
    });
    second = tw->AddOnFinished([&] { calls.push_back("second"); });
    tw->AddOnFinished([&] { calls.push_back("once"); }, true);
    tw->AddOnFinished([&] { calls.push_back("always"); });
    t.Step(10);
    // The second handler was registered when the finish began, yet is not called, since it was
    // removed before its turn. The one-shot ran and was dropped, which leaves one handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "always"}));
    EXPECT_EQ(tw->onFinishedCount(), 1);
    tw->PlayReverse();
    t.Step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "always", "always"}));
    // An id that was already removed is reported as not found.
    EXPECT_FALSE(tw->RemoveOnFinished(self));
}

TEST_F(UITweenerTest, NamedHandlerCallsTheTargetAndIsSkippedOnceItIsDestroyed) {
    TweenPosition* tw = MakeTween(Style::Once, 0.1f);
    SceneObject* receiverObj = SceneObject::Create("receiver");
    auto* receiver = receiverObj->AddComponent<FinishReceiver>();
    tw->AddOnFinished(Ref<Behaviour>(receiver), "FinishedTween");
    int plain = 0;
    tw->AddOnFinished([&] { ++plain; });
    t.Step(10);
    EXPECT_EQ(receiver->calls, 1);

    // The receiver pointer dangles from here on, so only the other handler's counter and the
    // handler count are checked.
    DestroyImmediate(receiverObj);
    tw->PlayReverse();
    t.Step(10);
    EXPECT_EQ(plain, 2) << "the other handlers still run";
    EXPECT_EQ(tw->onFinishedCount(), 1) << "the dead target's handler is dropped";
}

TEST_F(UITweenerTest, OwnedHandlerIsSkippedOnceItsOwnerIsDestroyed) {
    TweenPosition* tw = MakeTween(Style::Once, 0.1f);
    SceneObject* owner = SceneObject::Create("owner");
    int calls = 0;
    // Ties a plain function to the life of an object: it runs at the first finish, and after the
    // owner is gone the second finish leaves the count at 1.
    tw->AddOnFinished(owner, [&] { ++calls; });
    t.Step(10);
    EXPECT_EQ(calls, 1);
    DestroyImmediate(owner);
    tw->PlayReverse();
    t.Step(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(UITweenerTest, RemovingANamedHandlerByTargetAndName) {
    TweenPosition* tw = MakeTween(Style::Once, 0.1f);
    auto* receiver = SceneObject::Create("receiver")->AddComponent<FinishReceiver>();
    tw->SetOnFinished(Ref<Behaviour>(receiver), "FinishedTween");
    // The target alone is not enough for a match; the name must agree as well.
    EXPECT_FALSE(tw->RemoveOnFinished(receiver, "Other"));
    EXPECT_TRUE(tw->RemoveOnFinished(receiver, "FinishedTween"));
    t.Step(10);
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(UITweenerTest, FinishJumpsToTheEndAndRunsTheHandlersForAnyStyle) {
    // A ping-pong never finishes by itself, so the handler call can come only from Finish.
    TweenPosition* tw = MakeTween(Style::PingPong);
    int calls = 0;
    tw->AddOnFinished([&] { ++calls; });
    t.Step(10);
    tw->Finish();
    // No Step comes between, so the handlers must have run inside the Finish call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(tw->enabled());
}

TEST_F(UITweenerTest, RunTimeDurationChangeKeepsTheFactorAndChangesTheSpeed) {
    TweenPosition* tw = MakeTween();
    t.Step(30);
    // The factor stays at 0.5 and now grows at half the speed: 30 frames add 0.25, giving 0.75.
    tw->duration(2);
    t.Step(30);
    EXPECT_NEAR(tw->tweenFactor(), 0.75f, 1e-4f);
    tw->duration(-3);
    t.Step(1);
    EXPECT_FALSE(tw->enabled()) << "no duration ends at the next frame";
    EXPECT_EQ(X(), 100);
}

TEST_F(UITweenerTest, MethodsEaseTheFactorWithExactEnds) {
    struct Case {
        UITweener::Method method;
        float half;
    };
    // The halfway values: ease in is 1 - cos(45 degrees), ease out is sin(45 degrees), and the two
    // bounces mirror each other, so 0.765625 and 0.234375 add up to 1.
    const std::vector<Case> cases = {
        {UITweener::Method::Linear, 0.5f},         {UITweener::Method::EaseIn, 0.29289323f},
        {UITweener::Method::EaseOut, 0.70710677f}, {UITweener::Method::EaseInOut, 0.5f},
        {UITweener::Method::BounceOut, 0.765625f}, {UITweener::Method::BounceIn, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        TweenPosition* tw = MakeTween();
        // Keeps the tween from running in a frame, so each position below comes from the Sample
        // call before it.
        tw->enabled(false);
        tw->method(c.method);
        tw->Sample(0.5f, false);
        EXPECT_NEAR(X(), 100 * c.half, 1e-3f);
        tw->Sample(1, true);
        EXPECT_EQ(X(), 100);
        tw->Sample(0, false);
        EXPECT_EQ(X(), 0);
        DestroyImmediate(obj);
    }
}

TEST_F(UITweenerTest, CurveShapesTheValueAfterTheMethod) {
    TweenPosition* tw = MakeTween();
    tw->enabled(false);
    tw->animationCurve(AnimationCurve::EaseIn());
    tw->Sample(0.5f, false);
    EXPECT_NEAR(X(), 25, 1e-3f);
    // The keys go from 0 up to 1 at the midpoint and back to 0. At factor 1 the curve therefore
    // gives 0 and the tween ends on its from value: the curve decides where it lands.
    tw->animationCurve(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    tw->Sample(0.5f, false);
    EXPECT_NEAR(X(), 100, 1e-3f);
    tw->Sample(1, true);
    EXPECT_EQ(X(), 0);
}

TEST_F(UITweenerTest, BeginReusesTheTweenAndPlaysFromTheCurrentValue) {
    obj = SceneObject::Create("mover");
    obj->transform()->localPosition({10, 0, 0});
    TweenPosition* first = TweenPosition::Begin(obj, 0.5f, {20, 0, 0});
    ASSERT_NE(first, nullptr);
    // Begin takes the start from the object's current position, so the caller passes only the
    // target.
    EXPECT_EQ(first->from(), Vector3(10, 0, 0));
    t.Step(30);
    EXPECT_EQ(X(), 20);
    // The finished tween is started again with new values. Halfway from 20 to 40 is the 30
    // expected after 30 frames.
    TweenPosition* again = TweenPosition::Begin(obj, 1, {40, 0, 0});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->enabled());
    EXPECT_EQ(again->from(), Vector3(20, 0, 0));
    t.Step(30);
    EXPECT_NEAR(X(), 30, 1e-2f);
    EXPECT_EQ(TweenPosition::Begin(nullptr, 1, {}), nullptr);
}

TEST_F(UITweenerTest, BeginInWorldSpaceReadsTheWorldPosition) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->localPosition({100, 0, 0});
    obj = SceneObject::Create("child", parent->transform());
    // The last argument selects world space. The child's local position is 0, so reading that
    // instead of the world position would give a start of 0, not 100.
    TweenPosition* tw = TweenPosition::Begin(obj, 0.5f, {0, 0, 0}, true);
    EXPECT_EQ(tw->from(), Vector3(100, 0, 0));
    t.Step(30);
    EXPECT_EQ(obj->transform()->position(), Vector3(0, 0, 0));
    // World 0 under a parent at 100 is local -100.
    EXPECT_EQ(X(), -100);
}

TEST_F(UITweenerTest, PlayGroupPlaysOnlyThatGroupOnTheObjectAndItsChildren) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root->transform());
    // An inactive child shows that the group search also reaches objects that are switched off.
    child->SetActive(false);
    auto make = [](SceneObject* o, int group) {
        auto* tw = o->AddComponent<TweenScale>();
        tw->tweenGroup(group);
        // Starts disabled, so an enabled tween below can only have been started by PlayGroup.
        tw->enabled(false);
        return tw;
    };
    TweenScale* rootOne = make(root, 1);
    TweenScale* rootTwo = make(root, 2);
    TweenScale* childOne = make(child, 1);
    UITweener::PlayGroup(root, 1, false);
    EXPECT_TRUE(rootOne->enabled());
    EXPECT_EQ(rootOne->direction(), UITweener::Direction::Reverse);
    EXPECT_FALSE(rootTwo->enabled());
    EXPECT_TRUE(childOne->enabled());
    EXPECT_EQ(childOne->direction(), UITweener::Direction::Reverse);
}

TEST_F(UITweenerTest, TweenOnAnInactiveObjectWaitsAndResumes) {
    TweenPosition* tw = MakeTween();
    t.Step(15);
    // The 30 frames spent inactive must not count: the tween goes on from 0.25 and reaches 0.5
    // after 15 more, with no jump to catch up.
    obj->SetActive(false);
    t.Step(30);
    EXPECT_NEAR(tw->tweenFactor(), 0.25f, 1e-4f);
    obj->SetActive(true);
    t.Step(15);
    EXPECT_NEAR(tw->tweenFactor(), 0.5f, 1e-4f);
}
