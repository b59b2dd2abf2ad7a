/*
 * Checks the per-frame drag driver together with the button that detects presses and drags. A
 * pick-up needs status Valid and a free SelectDragScript, the static lock shared by all drivers;
 * it then takes the lock and goes to Play. A drop reports the tagged targets under the pointer,
 * frees the lock and ends either in Use or in Move, from which the position tween flies the object
 * home and back to Valid. The scene records detector and driver events as one ordered list, so
 * many tests compare the whole sequence.
 */
#include "widgets/vyDragScriptUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragTestScene.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace Tollbrook {
namespace {

using platform::TestApplication;
using platform::Vector2;
using platform::Vector3;
using testing::DragScene;
using testing::Joined;

// 100 pixels make one world unit on this screen, so pixel offsets from here read as world
// distances: {150, 0} is 1.5 units to the right.
constexpr Vector2 kCentre{568, 320};  // the world origin on screen

// Compares with a tolerance because a dragged position goes through screen and world conversions
// in float. Positions that were never touched, or that a tween or setter wrote, are compared
// exactly elsewhere in these tests.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(vyDragScriptUpdate, DraggedObjectKeepsItsPlaceUnderThePointerFromTheDragStart) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {1, 1, 0}, {1, 1});
    scene.app().Step();
    const Vector2 press = TestApplication::ScreenOf({1.2f, 0.9f, 0});
    const Vector2 start = press + Vector2{30, 0};  // the frame the press becomes a drag
    scene.Down(press);
    // The grab offset is taken at start, 30 pixels after the press, so the first pass expects no
    // movement at all. In the second pass {-150, 80} pixels carry the object from (1, 1) to (-0.5,
    // 1.8).
    for (Vector2 p : {start, start + Vector2{-150, 80}, start + Vector2{-400, -200}}) {
        scene.Held(p);
        ASSERT_EQ(d->mStatus, CommonStatus::Play);
        // No jump at the start; from there the object moves with the pointer, at its own depth.
        const Vector3 moved = DragScene::World(p) - DragScene::World(start);
        ExpectNear(d->transform()->position(), Vector3{1, 1, 0} + moved);
    }
    EXPECT_EQ(vyDragScriptUpdate::SelectDragScript.get(), d);
    EXPECT_EQ(Joined(scene.events()), "k:dragStart k:start");
}

TEST(vyDragScriptUpdate, FirstDragFrameShowsThePlacementWithoutOffsetOnlyWhenTheDriverRunsFirst) {
    struct Case {
        bool detectorFirst;
        Vector3 expected;  // after the frame in which the drag starts with the pointer at (0.5, 0)
    };
    // Without the offset the object sits at the pointer's point at screen depth 0 (the camera's plane).
    const std::vector<Case> cases = {{true, {0, 0, 0}}, {false, {0.5f, 0, -10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detectorFirst ? "detector added first" : "driver added first");
        DragScene scene;
        vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1}, true, c.detectorFirst);
        scene.Down(TestApplication::ScreenOf({-0.1f, 0, 0}));
        scene.Held(TestApplication::ScreenOf({0.5f, 0, 0}));
        ASSERT_EQ(d->mStatus, CommonStatus::Play);
        ExpectNear(d->transform()->position(), c.expected);
        // The drag started with the pointer at 0.5 and the object at 0, so the offset is -0.5 and
        // a pointer at 1 puts the object at 0.5. From this frame on the component order makes no
        // difference.
        scene.Held(TestApplication::ScreenOf({1, 0, 0}));
        ExpectNear(d->transform()->position(), {0.5f, 0, 0});
    }
}

TEST(vyDragScriptUpdate, WithoutOffsetTheObjectSitsUnderThePointer) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1});
    d->isUseOffset = false;
    scene.Down(TestApplication::ScreenOf({0.3f, 0.3f, 0}));
    scene.Held(TestApplication::ScreenOf({2, 1, 0}));
    // The same point is held twice, so the check does not depend on the frame that starts the
    // drag. With an offset the object would still be at the origin, since the pointer has not
    // moved since the start.
    scene.Held(TestApplication::ScreenOf({2, 1, 0}));
    // No offset: the pointer at the drag depth lands 10 units behind the camera's plane.
    ExpectNear(d->transform()->position(), {2, 1, -20});
}

TEST(vyDragScriptUpdate, DropListsTaggedTargetsUnderThePointerInHitOrder) {
    struct Case {
        const char* name;
        Vector3 dropAt;
        const char* drop;
    };
    // Targets: A and B overlap at x 3 (B nearer the camera), C has two colliders, U is untagged, I is on
    // the ignore list; the dragged object itself is tagged too.
    const std::vector<Case> cases = {
        {"empty spot", {-3, 2, 0}, "k:drop[]"},
        {"one target", {2.3f, 0, 0}, "k:drop[A]"},
        {"overlap, nearest first", {3, 0, 0}, "k:drop[B,A]"},
        {"two colliders listed twice", {0, 2, 0}, "k:drop[C,C]"},
        {"untagged object", {-2, 0, 0}, "k:drop[]"},
        {"ignored object", {-2, -2, 0}, "k:drop[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene scene;
        // The false makes the drop final: the driver ends in Use where it was let go instead of
        // flying home, as the status check below shows.
        vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1}, false);
        // The object lies under the pointer at every drop, so with this tag it would turn up in
        // each list if the driver did not leave itself out.
        d->sceneObject()->tag(vyDragScriptUpdate::kDropTargetTag);
        // The boxes are one unit wide, so A covers x 2.1 to 3.1 and B covers 2.9 to 3.9. A drop at
        // 2.3 therefore meets A alone, and one at 3 meets both.
        scene.Target("A", {2.6f, 0, 1}, {1, 1});
        scene.Target("B", {3.4f, 0, -1}, {1, 1});
        platform::SceneObject* twice = scene.Target("C", {0, 2, 0}, {1, 1});
        // Hits are counted per collider, not per object, so this second box makes C appear twice.
        // Whoever handles a drop has to expect duplicates.
        twice->AddComponent<platform::BoxCollider2D>()->size({0.5f, 0.5f});
        scene.Target("U", {-2, 0, 0}, {1, 1}, "Untagged");
        d->m_ignoreObjects.emplace_back(scene.Target("I", {-2, -2, 0}, {1, 1}));

        scene.app().Drag(kCentre, TestApplication::ScreenOf(c.dropAt), 8);
        EXPECT_EQ(Joined(scene.events()), std::string("k:dragStart k:start k:dragEnd ") + c.drop);
        EXPECT_EQ(d->mStatus, CommonStatus::Use);
        EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    }
}

TEST(vyDragScriptUpdate, OnlyAValidDriverCanBePickedUp) {
    struct Case {
        CommonStatus status;
        bool drags;
    };
    // Move is among the refused states, so an object still flying home cannot be caught in the
    // air.
    const std::vector<Case> cases = {
        {CommonStatus::Valid, true},     {CommonStatus::Cache, false},    {CommonStatus::Use, false},
        {CommonStatus::Move, false},     {CommonStatus::None, false},     {CommonStatus::ValidReward, false},
        {CommonStatus::Complete, false}, {CommonStatus::EndOrder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.status));
        DragScene scene;
        vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1});
        d->mStatus = c.status;
        scene.Down(kCentre);
        // This frame starts the drag and fixes the offset. Only the next one moves the object, by
        // 250 - 150 = 100 pixels, which is the 1.0 expected below.
        scene.Held(kCentre + Vector2{150, 0});
        scene.Held(kCentre + Vector2{250, 0});
        EXPECT_EQ(d->mStatus, c.drags ? CommonStatus::Play : c.status);
        EXPECT_EQ(static_cast<bool>(vyDragScriptUpdate::SelectDragScript), c.drags);
        EXPECT_NEAR(d->transform()->position().x, c.drags ? 1.0f : 0.0f, 1e-4f);
    }
}

TEST(vyDragScriptUpdate, NewDriverStartsInCacheAndCannotBeDragged) {
    DragScene scene;
    // Built by hand because the drivers from scene.Draggable can be dragged at once, while this
    // test needs the state a bare component begins with. The collider and button are present, so
    // the Cache status is what holds the object back.
    platform::SceneObject* fresh = platform::SceneObject::Create("fresh");
    fresh->AddComponent<platform::BoxCollider2D>();
    fresh->AddComponent<vyButton>();
    auto* untouched = fresh->AddComponent<vyDragScriptUpdate>();
    EXPECT_EQ(untouched->mStatus, CommonStatus::Cache);
    scene.app().Drag(kCentre, kCentre + Vector2{200, 0}, 6);
    EXPECT_EQ(untouched->mStatus, CommonStatus::Cache);
    EXPECT_EQ(fresh->transform()->position(), Vector3(0, 0, 0));
}

TEST(vyDragScriptUpdate, OneObjectMovesAtATime) {
    DragScene scene;
    vyDragScriptUpdate* first = scene.Draggable("a", {0, 0, 0}, {1, 1});
    // Only 0.2 units apart and one unit wide, so the press at the centre hits both objects.
    vyDragScriptUpdate* second = scene.Draggable("b", {0.2f, 0, 0}, {1, 1});
    scene.app().Drag(kCentre, kCentre + Vector2{0, 200}, 8);
    // Both detectors see the drag; the first driver to run takes the lock, the other stays put and its
    // drag end is ignored.
    EXPECT_EQ(Joined(scene.events()), "a:dragStart a:start b:dragStart a:dragEnd a:drop[] b:dragEnd");
    EXPECT_EQ(second->mStatus, CommonStatus::Valid);
    EXPECT_EQ(second->transform()->position(), Vector3(0.2f, 0, 0));
    EXPECT_EQ(first->mStatus, CommonStatus::Move);
}

TEST(vyDragScriptUpdate, HeldLockBlocksOtherDragsUntilAnyDriverClearsIt) {
    DragScene scene;
    vyDragScriptUpdate* holder = scene.Draggable("holder", {-4, 0, 0}, {1, 1});
    vyDragScriptUpdate* other = scene.Draggable("other", {0, 0, 0}, {1, 1});
    // An owner starting a drag by itself takes the lock first.
    vyDragScriptUpdate::SelectDragScript = holder;

    scene.app().Drag(kCentre, kCentre + Vector2{0, 200}, 8);
    EXPECT_EQ(other->mStatus, CommonStatus::Valid);
    EXPECT_EQ(other->transform()->position(), Vector3(0, 0, 0));

    other->Clear();  // any driver's Clear frees the lock, whoever held it
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    // The refused drag has left detector events behind, as b's did in the test above, so the list
    // is emptied before the second drag is compared in full.
    scene.events().clear();
    scene.app().Drag(kCentre, kCentre + Vector2{0, 200}, 8);
    EXPECT_EQ(Joined(scene.events()), "other:dragStart other:start other:dragEnd other:drop[]");
}

TEST(vyDragScriptUpdate, LockOfADestroyedDriverIsFree) {
    DragScene scene;
    vyDragScriptUpdate* holder = scene.Draggable("holder", {-4, 0, 0}, {1, 1});
    vyDragScriptUpdate* other = scene.Draggable("other", {0, 0, 0}, {1, 1});
    vyDragScriptUpdate::SelectDragScript = holder;
    // Nobody resets the lock here. It refers to the driver without keeping it alive, so once the
    // object is gone it reads as empty and the next pick-up can take it.
    platform::DestroyImmediate(holder->sceneObject());
    scene.Down(kCentre);
    scene.Held(kCentre + Vector2{0, 100});
    EXPECT_EQ(other->mStatus, CommonStatus::Play);
    EXPECT_EQ(vyDragScriptUpdate::SelectDragScript.get(), other);
}

TEST(vyDragScriptUpdate, DropSentHomeFliesBackAndEndsValid) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {1, -1, 0}, {1, 1});
    scene.app().Step();  // home is first recorded before the first frame step
    // Home differs from the pick-up point (1, -1), so the landing proves that the position set
    // here counts and not the one recorded at the start.
    const Vector3 home{-2, -2, 0};
    d->SetOriginWorldPosition(home);
    scene.app().Drag(TestApplication::ScreenOf({1, -1, 0}), TestApplication::ScreenOf({3, 2, 0}), 8);
    EXPECT_EQ(d->mStatus, CommonStatus::Move);
    EXPECT_EQ(Joined(scene.events()), "k:dragStart k:start k:dragEnd k:drop[]");

    // Half the flight must leave the object strictly between home at x -2 and the drop near x 3.
    // The status stays Move until the tween finishes, and only then does the home event follow.
    scene.app().RunFor(DragScene::kFlightSeconds / 2);
    const Vector3 midway = d->transform()->position();
    EXPECT_GT(midway.x, home.x);
    EXPECT_LT(midway.x, 3.0f);
    EXPECT_EQ(d->mStatus, CommonStatus::Move);

    scene.RunFlight();
    EXPECT_EQ(d->transform()->position(), home);
    EXPECT_EQ(d->mStatus, CommonStatus::Valid);
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    EXPECT_EQ(Joined(scene.events()), "k:dragStart k:start k:dragEnd k:drop[] k:home");
}

TEST(vyDragScriptUpdate, HomeIsWhereTheObjectFirstBecameActive) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {1, 1, 0}, {1, 1});
    scene.app().Step();
    // No home is set in this test, so the flight has to end at the position the object had when it
    // first became active.
    scene.app().Drag(TestApplication::ScreenOf({1, 1, 0}), TestApplication::ScreenOf({-3, -1, 0}), 8);
    scene.RunFlight();
    EXPECT_EQ(d->transform()->position(), Vector3(1, 1, 0));
}

TEST(vyDragScriptUpdate, WithoutATweenTheFlightHomeStaysInMove) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1});
    // The end of the tween is what turns Move into Valid and reports home. A driver without one
    // stays in Move after a returning drop, and in that state it cannot be picked up again.
    d->m_tweenPosition.reset();
    scene.app().Drag(kCentre, kCentre + Vector2{200, 0}, 8);
    scene.RunFlight();
    EXPECT_EQ(d->mStatus, CommonStatus::Move);
    EXPECT_EQ(Joined(scene.events()), "k:dragStart k:start k:dragEnd k:drop[]");
}

TEST(vyDragScriptUpdate, DispositionPutsTheObjectHomeAtOnceAndKeepsTheState) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1}, false);
    scene.app().Drag(kCentre, kCentre + Vector2{200, 100}, 8);
    ASSERT_EQ(d->mStatus, CommonStatus::Use);
    d->SetOriginWorldPosition({4, 2, 0});
    // Only the position changes: there is no flight, and a driver in Use stays in Use, so the
    // caller has to set the status itself if the object is to be dragged again.
    d->DispositionOriginPosition();
    EXPECT_EQ(d->transform()->position(), Vector3(4, 2, 0));
    EXPECT_EQ(d->mStatus, CommonStatus::Use);
}

TEST(vyDragScriptUpdate, AnyFinishOfTheTweenRunsTheReturnEnd) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1});
    // Use and a held lock stand for an owner busy with the object, so both effects of the finish
    // can be seen. An owner that borrows the tween must expect its status to become Valid and the
    // lock to be released when the animation ends.
    d->mStatus = CommonStatus::Use;
    vyDragScriptUpdate::SelectDragScript = d;
    // An owner reusing the tween for its own animation, as the ice-cream pour does.
    d->m_tweenPosition->worldSpace(false);
    d->m_tweenPosition->from({0, 0, 0});
    d->m_tweenPosition->to({0, -0.656f, 0});
    d->m_tweenPosition->ResetToBeginning();
    d->m_tweenPosition->PlayForward();
    scene.RunFlight();
    EXPECT_EQ(d->mStatus, CommonStatus::Valid);
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    EXPECT_EQ(Joined(scene.events()), "k:home");
}

TEST(vyDragScriptUpdate, EveryPickUpAttemptLogsItsObjectName) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("Basket2", {0, 0, 0}, {1, 1});
    d->mStatus = CommonStatus::None;  // refused, still logged
    // Drops whatever the set-up logged, so the count of two below covers this one drag.
    platform::Log::ClearLines();
    scene.app().Drag(kCentre, kCentre + Vector2{200, 0}, 8);
    const auto& lines = platform::Log::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "onPress");
    EXPECT_EQ(lines[1].text, "Basket2");
    EXPECT_EQ(lines[1].level, platform::LogLevel::Info);
}

// The floating decoration's way: the owner takes the lock, plays, and ends the drag at the release.
class SelfStartingOwner : public platform::Behaviour {
public:
    // Must be set before the first frame, because Update uses it without a null check.
    platform::Ref<vyDragScriptUpdate> driver;

protected:
    void Update() override {
        // The press counts only while no other driver holds the lock, which keeps the rule of one
        // moving object for drags that no detector starts.
        if (platform::Input::GetPointerDown() && !vyDragScriptUpdate::SelectDragScript) {
            // The owner takes the lock itself before Play, since no detector runs the usual
            // pick-up check for it.
            vyDragScriptUpdate::SelectDragScript = driver.get();
            driver->Play();
        }
        // The status check keeps a release from ending a drag that this owner never started, for
        // example when another driver held the lock at the press.
        if (platform::Input::GetPointerUp() && driver->mStatus == CommonStatus::Play) driver->End();
    }
};

TEST(vyDragScriptUpdate, OwnerStartedDragFollowsAndEndsWithTheOwnersEnd) {
    DragScene scene;
    platform::SceneObject* floating = platform::SceneObject::Create("Floating");
    // There is no button on this object, so the expected events hold no dragStart or dragEnd, just
    // the driver's own start and drop.
    auto* d = floating->AddComponent<vyDragScriptUpdate>();
    d->isUseOffset = false;
    scene.Own(*d, "f", false);
    floating->AddComponent<SelfStartingOwner>()->driver = d;
    scene.Target("Cup", {2, 0, 0}, {1, 1});

    scene.Down(kCentre);
    scene.Held(TestApplication::ScreenOf({2, 0, 0}));
    EXPECT_NEAR(d->transform()->position().x, 2.0f, 1e-4f);
    scene.Up(TestApplication::ScreenOf({2, 0, 0}));
    EXPECT_EQ(Joined(scene.events()), "f:start f:drop[Cup]");
    EXPECT_EQ(d->mStatus, CommonStatus::Use);
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
}

// A release the detector does not turn into a drag end used to leave the driver playing with the lock
// held; it now frees the lock and flies home without a drop.
TEST(vyDragScriptUpdate, DragThatLosesItsEndStillFreesTheLockAndFliesHome) {
    struct Case {
        const char* name;
        bool disableCollider;
        Vector2 release;  // from the press point, pixels
    };
    // The object is 20 px wide; the second held frame carries it 50 px left, so it covers 60..40 px left
    // of the press point.
    const std::vector<Case> cases = {
        {"collider switched off mid-drag", true, {200, 0}},
        {"released within 40 px but off the object", false, {30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene scene;
        vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {0.2f, 0.2f});
        auto* button = d->GetComponent<vyButton>();
        // The first held frame starts the drag with the pointer at -10 and the object at 0. At -60
        // the object has therefore moved 50 pixels, not 60.
        scene.Down(kCentre);
        scene.Held(kCentre + Vector2{-10, 0});
        scene.Held(kCentre + Vector2{-60, 0});
        ASSERT_EQ(d->mStatus, CommonStatus::Play);
        if (c.disableCollider) d->GetComponent<platform::BoxCollider2D>()->enabled(false);
        scene.Up(kCentre + c.release);

        // The driver has noticed the release without a dragEnd from the detector: it frees the
        // lock and goes to Move in the same frame, and the button's press flag is down again. No
        // drop is reported, so owners must not count on one drop for each start.
        EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
        EXPECT_EQ(d->mStatus, CommonStatus::Move);
        EXPECT_FALSE(button->m_isPress);
        scene.RunFlight();
        EXPECT_EQ(d->transform()->position(), Vector3(0, 0, 0));
        EXPECT_EQ(d->mStatus, CommonStatus::Valid);
        EXPECT_EQ(Joined(scene.events()), "k:dragStart k:start k:home");

        // A later press elsewhere must not pick the object up.
        d->GetComponent<platform::BoxCollider2D>()->enabled(true);
        // This press is 300 pixels from the object, which is 20 wide and back at the centre. If
        // the object moved now, it could only be through press state left over from the first
        // drag.
        scene.app().Drag(kCentre + Vector2{300, 0}, kCentre + Vector2{300, 200}, 6);
        EXPECT_EQ(d->transform()->position(), Vector3(0, 0, 0));
        EXPECT_EQ(d->mStatus, CommonStatus::Valid);
    }
}

TEST(vyDragScriptUpdate, HiddenMidDragFreesTheLockAndFliesHomeWhenShown) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1});
    scene.Down(kCentre);
    scene.Held(kCentre + Vector2{100, 0});
    // The lock must be free as soon as the object is hidden, without waiting for a frame, or no
    // other object could be dragged while this one stays hidden.
    d->sceneObject()->SetActive(false);
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    EXPECT_EQ(d->mStatus, CommonStatus::Move);
    // The release happens while the object is hidden, so neither dragEnd nor drop is reported. The
    // flight home is completed after the object is shown again.
    scene.Up(kCentre + Vector2{100, 0});
    d->sceneObject()->SetActive(true);
    scene.RunFlight();
    EXPECT_EQ(d->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(d->mStatus, CommonStatus::Valid);
    EXPECT_EQ(Joined(scene.events()), "k:dragStart k:start k:home");
}

TEST(vyDragScriptUpdate, DestroyedMidDragLeavesTheLockFree) {
    DragScene scene;
    vyDragScriptUpdate* d = scene.Draggable("k", {0, 0, 0}, {1, 1});
    scene.Down(kCentre);
    scene.Held(kCentre + Vector2{100, 0});
    platform::Destroy(d->sceneObject());
    // The destruction takes effect with this step. From here on d must not be used, so the checks
    // read just the static lock and the event list.
    scene.app().Step();
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    // A release after the object is gone must reach no handler, so the events still end with the
    // start.
    scene.Up(kCentre + Vector2{100, 0});
    EXPECT_EQ(Joined(scene.events()), "k:dragStart k:start");
}

}  // namespace
}  // namespace Tollbrook
