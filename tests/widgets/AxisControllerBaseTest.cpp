/*
 * Drives a touch-controlled axis with scripted touches and checks what comes out: the raw vector,
 * the shaped AxisX and AxisY, swipe events, messages to touched objects and log lines. AxisScene
 * builds the camera and the controller and records the events; its Frame hands over one set of
 * touches and runs one tick. A gesture needs a begin, then moves, then an end under the same
 * finger id, as a finger first seen in the middle of a move is not tracked. With checkMultiTouch
 * set, the controller keeps two touch records.
 */
#include "widgets/AxisControllerBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

// Opens the controller's inner values to the tests. While `available` is empty a touch may start
// anywhere; the check is needed because calling an empty std::function throws.
class TestAxis : public AxisControllerBase {
public:
    using AxisControllerBase::RangeAdjust;
    std::function<bool(Vector2)> available;
    Vector2 axis() const { return axisDir; }
    float scale() const { return scaleFactor; }

protected:
    bool _AvailableTouch(Vector2 p) override { return available ? available(p) : true; }
};

// Counts the messages that reach an object under a touch. The handlers are registered under text
// names, which must stay equal to the ones the controller sends, or the counters would remain at
// 0.
class TouchReceiver : public platform::Behaviour {
public:
    int began = 0;
    int ended = 0;
    TouchReceiver() {
        Method("TouchBegan", &TouchReceiver::Began);
        Method("TouchEnd", &TouchReceiver::End);
    }
    void Began() { ++began; }
    void End() { ++ended; }
};

// A 680 x 1136 screen (the reference size, so the scale factor is 1) seen by a camera at z -10; frames
// of 0.02 s carry scripted touches.
struct AxisScene {
    platform::TestApplication t;
    platform::Camera* camera = nullptr;
    TestAxis* axis = nullptr;
    std::vector<Vector2> moves;
    std::vector<Vector2> swipes;

    explicit AxisScene(bool multiTouch = false, int width = 680, int height = 1136) {
        // The size is set before the camera and the controller exist, so whatever they read from
        // the screen is already right.
        platform::Screen::Set(width, height);
        auto* cam = platform::SceneObject::Create("Camera");
        cam->transform()->localPosition({0, 0, -10});
        camera = cam->AddComponent<platform::Camera>();
        // Template values are in place before the creation hook runs.
        auto* obj = platform::SceneObject::Create("Stick");
        obj->SetActive(false);
        axis = obj->AddComponent<TestAxis>();
        axis->checkMultiTouch = multiTouch;
        axis->TouchCamera = camera;
        obj->SetActive(true);
        axis->OnAxisMove.Add([this](Vector2 v) { moves.push_back(v); });
        axis->OnSwipe.Add([this](Vector2 v) { swipes.push_back(v); });
    }

    // The list replaces that of the frame before, so a held finger has to be passed again each
    // time. `dt` sets how long a gesture lasts, which decides whether a flick is quick enough for
    // a swipe.
    void Frame(const std::vector<Touch>& touches, double dt = 0.02) {
        platform::Input::SetExtraTouches(touches);
        t.app().Tick(dt);
    }
    // A receiver with a unit box around a world point.
    TouchReceiver* Target(const char* name, platform::Vector3 at) {
        auto* obj = platform::SceneObject::Create(name);
        obj->transform()->localPosition(at);
        obj->AddComponent<platform::BoxCollider>();
        return obj->AddComponent<TouchReceiver>();
    }
    Vector2 ScreenOf(platform::Vector3 world) const {
        const platform::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

Touch At(int finger, TouchPhase phase, Vector2 position) {
    // The touch's own delta stays zero, so the controller has to get the motion from the change of
    // position between frames.
    return Touch{finger, phase, position, {}};
}

TEST(AxisControllerBase, DraggingIntegratesAgainstTheMotionUpToTheLengthLimit) {
    AxisScene s;
    s.Frame({At(1, TouchPhase::Began, {100, 500})});
    EXPECT_TRUE(s.moves.empty()) << "the first frame only picks";
    struct Step {
        float axisX;
        float shapedX;
    };
    // 10 pixels right per 0.02 s frame moves the vector 0.2 left; the dead zone is 0.2, saturation 1.
    const std::vector<Step> steps = {{-0.2f, 0}, {-0.4f, -0.25f}, {-0.6f, -0.5f}, {-0.8f, -0.75f},
                                     {-1, -1},   {-1, -1},        {-1, -1}};
    // The raw vector adds up frame by frame and is held at length 1; the event carries it
    // unshaped. AxisX is shaped from it: -0.4 becomes -(0.4 - 0.2) / (1 - 0.2) = -0.25, and -0.2,
    // the edge of the dead zone, still gives 0.
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        s.Frame({At(1, TouchPhase::Moved, {100 + 10.0f * static_cast<float>(i + 1), 500})});
        EXPECT_NEAR(s.axis->axis().x, steps[i].axisX, 1e-4);
        EXPECT_NEAR(s.axis->axis().y, 0, 1e-6);
        EXPECT_NEAR(s.axis->AxisX(), steps[i].shapedX, 1e-4);
        EXPECT_EQ(s.axis->AxisY(), 0);
        ASSERT_EQ(s.moves.size(), i + 1);
        EXPECT_EQ(s.moves.back(), s.axis->axis());
    }
}

TEST(AxisControllerBase, AFingerHeldStillRaisesTheSameVectorEveryFrameUntilItEnds) {
    AxisScene s;
    s.Frame({At(4, TouchPhase::Began, {300, 300})});
    s.Frame({At(4, TouchPhase::Moved, {300, 280})});
    s.Frame({At(4, TouchPhase::Moved, {300, 260})});
    ASSERT_EQ(s.moves.size(), 2u);
    const Vector2 held = s.moves.back();
    EXPECT_NEAR(held.y, 0.8f, 1e-4);
    EXPECT_NEAR(s.axis->AxisY(), 0.75f, 1e-4);
    // A still finger adds nothing to the vector, but does not let it fall back to zero either, and
    // the event goes out again each frame.
    for (int i = 0; i < 3; ++i) s.Frame({At(4, TouchPhase::Stationary, {300, 260})});
    ASSERT_EQ(s.moves.size(), 5u);
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(s.moves[i], held);

    s.Frame({At(4, TouchPhase::Ended, {300, 260})});
    EXPECT_EQ(s.moves.size(), 5u) << "ending raises no axis event";
    EXPECT_EQ(s.axis->axis().x, 0);
    EXPECT_EQ(s.axis->axis().y, 0);
    EXPECT_EQ(s.axis->AxisY(), 0);
    // The record is free again: a new finger starts from a zero vector.
    s.Frame({At(9, TouchPhase::Began, {10, 10})});
    // Ten pixels up give -0.2; had the old 0.8 been kept, the sum would be 0.6.
    s.Frame({At(9, TouchPhase::Moved, {10, 20})});
    ASSERT_EQ(s.moves.size(), 6u);
    EXPECT_NEAR(s.moves.back().y, -0.2f, 1e-4);
}

TEST(AxisControllerBase, TheScaleFactorFollowsTheScreenAgainstTheReferenceSizeUpToOne) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // The smaller of width / 680 and height / 1136 counts, capped at 1: 340 x 1136 gives 0.5, and
    // twice the reference size still gives 1. The factor also scales the motion, so 0.5 turns -0.2
    // into -0.1.
    const std::vector<Case> cases = {
        {680, 1136, 1}, {1360, 2272, 1}, {340, 1136, 0.5f}, {1136, 640, 640.0f / 1136.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        AxisScene s(false, c.width, c.height);
        EXPECT_FLOAT_EQ(s.axis->scale(), c.scale);
        s.Frame({At(0, TouchPhase::Began, {100, 100})});
        s.Frame({At(0, TouchPhase::Moved, {100, 110})});
        ASSERT_EQ(s.moves.size(), 1u);
        EXPECT_NEAR(s.moves.back().y, -0.2f * c.scale, 1e-4);
    }
}

TEST(AxisControllerBase, RangeAdjustAppliesTheDeadZoneAndSaturation) {
    struct Case {
        float val;
        float expected;
    };
    // The span between dead zone and saturation is stretched to 0..1 with the sign kept: 0.6 gives
    // (0.6 - 0.2) / (1 - 0.2) = 0.5. Values past saturation are clamped.
    const std::vector<Case> cases = {{0, 0},         {0.1f, 0}, {-0.1f, 0}, {0.2f, 0},  {0.6f, 0.5f},
                                     {-0.6f, -0.5f}, {1, 1},    {1.5f, 1},  {-1.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.val);
        EXPECT_FLOAT_EQ(TestAxis::RangeAdjust(c.val, 0.2f, 1), c.expected);
    }
}

TEST(AxisControllerBase, AShortFlickIsReportedAsOneOfFourDirections) {
    struct Case {
        const char* name;
        Vector2 move;
        int movedFrames;
        double dt;
        std::vector<Vector2> swipes;
    };
    // The gesture lasts the four moved frames plus the ending one: 5 x 0.02 = 0.1 s counts as a
    // swipe, 5 x 0.05 = 0.25 s does not. The larger component picks the direction, and equal ones
    // go to the vertical. Unlike the axis vector, a swipe points the way the finger went.
    const std::vector<Case> cases = {
        {"up in 0.1 s", {0, 40}, 4, 0.02, {{0, 1}}},
        {"up in 0.25 s", {0, 40}, 4, 0.05, {}},
        {"down", {0, -40}, 4, 0.02, {{0, -1}}},
        {"left", {-40, 5}, 4, 0.02, {{-1, 0}}},
        {"right", {40, -5}, 4, 0.02, {{1, 0}}},
        {"diagonal up-right ties to up", {30, 30}, 4, 0.02, {{0, 1}}},
        {"diagonal down-left ties to down", {-30, -30}, 4, 0.02, {{0, -1}}},
        // 3 pixels are under 0.025 world units on this screen.
        {"too short", {0, 3}, 4, 0.02, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxisScene s;
        const Vector2 from{340, 568};
        s.Frame({At(2, TouchPhase::Began, from)}, c.dt);
        for (int i = 1; i <= c.movedFrames; ++i)
            s.Frame({At(2, TouchPhase::Moved, from + c.move * (static_cast<float>(i) / c.movedFrames))},
                    c.dt);
        s.Frame({At(2, TouchPhase::Ended, from + c.move)}, c.dt);
        EXPECT_EQ(s.swipes, c.swipes);
    }
}

TEST(AxisControllerBase, TheObjectUnderATouchHearsItsBeginAndAnEndOverItself) {
    struct Case {
        const char* name;
        bool camera;
        bool startOnA;
        bool endOnA;
        int aBegan;
        int aEnded;
    };
    // An end goes only to the object that got the begin, and only if the finger is over it at that
    // moment. B therefore hears nothing, even when the finger ends there.
    const std::vector<Case> cases = {
        {"ends over the same object", true, true, true, 1, 1},
        {"ends over another object", true, true, false, 1, 0},
        {"begins over nothing", true, false, true, 0, 0},
        {"no camera, no ray", false, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxisScene s;
        TouchReceiver* a = s.Target("A", {0, 0, 0});
        // Unit boxes centred at 0 and 1.2 leave a gap from 0.5 to 0.7, so a touch on one cannot
        // pick the other.
        TouchReceiver* b = s.Target("B", {1.2f, 0, 0});
        const Vector2 onA = s.ScreenOf({0, 0, 0});
        const Vector2 onB = s.ScreenOf({1.2f, 0, 0});
        const Vector2 empty = s.ScreenOf({-1.5f, 2.5f, 0});
        // Only the controller's reference is cleared. The camera itself stays, so the touches land
        // on the same points and just the pick is missing.
        if (!c.camera) s.axis->TouchCamera = nullptr;
        const Vector2 start = c.startOnA ? onA : empty;
        const Vector2 end = c.endOnA ? onA : onB;
        s.Frame({At(1, TouchPhase::Began, start)});
        EXPECT_EQ(a->began, c.aBegan);
        s.Frame({At(1, TouchPhase::Moved, (start + end) * 0.5f)});
        s.Frame({At(1, TouchPhase::Ended, end)});
        EXPECT_EQ(a->began, c.aBegan);
        EXPECT_EQ(a->ended, c.aEnded);
        EXPECT_EQ(b->began, 0);
        EXPECT_EQ(b->ended, 0);
    }
}

TEST(AxisControllerBase, ATrackedFingerThatVanishesIsDroppedWithALogLine) {
    AxisScene s;
    // The log is static and outlives a scene, so lines left by earlier tests are cleared before
    // this one searches it.
    platform::Log::ClearLines();
    s.Frame({At(3, TouchPhase::Began, {200, 200})});
    s.Frame({At(3, TouchPhase::Moved, {210, 200})});
    ASSERT_EQ(s.moves.size(), 1u);
    // No touch at all leaves the record as it is: still held, so the axis still moves.
    s.Frame({});
    EXPECT_FALSE(platform::Log::Contains("LostTouchInfo", platform::LogLevel::Error));
    EXPECT_EQ(s.moves.size(), 2u);
    s.Frame({At(3, TouchPhase::Moved, {220, 200})});
    EXPECT_EQ(s.moves.size(), 3u);
    // Another finger in place of the tracked one drops it.
    s.Frame({At(5, TouchPhase::Moved, {230, 200})});
    EXPECT_TRUE(platform::Log::Contains("LostTouchInfo", platform::LogLevel::Error));
    EXPECT_EQ(s.moves.size(), 3u);
    s.Frame({At(3, TouchPhase::Moved, {240, 200})});
    EXPECT_EQ(s.moves.size(), 3u) << "a dropped finger is not picked up again without a new begin";
}

TEST(AxisControllerBase, ATouchStartsOnlyWhereTheSubclassAllows) {
    AxisScene s;
    s.axis->available = [](Vector2 p) { return p.x > 200; };
    s.Frame({At(1, TouchPhase::Began, {100, 500})});
    s.Frame({At(1, TouchPhase::Moved, {110, 500})});
    EXPECT_TRUE(s.moves.empty());
    s.Frame({At(1, TouchPhase::Ended, {110, 500})});
    s.Frame({At(2, TouchPhase::Began, {300, 500})});
    s.Frame({At(2, TouchPhase::Moved, {310, 500})});
    EXPECT_EQ(s.moves.size(), 1u);
}

TEST(AxisControllerBase, WithTwoRecordsOnlyALoneFirstFingerDrivesTheAxis) {
    AxisScene s(true);
    TouchReceiver* a = s.Target("A", {0, 0, 0});
    const Vector2 onA = s.ScreenOf({0, 0, 0});
    s.Frame({At(1, TouchPhase::Began, {50, 50})});
    s.Frame({At(1, TouchPhase::Moved, {55, 50})});
    ASSERT_EQ(s.moves.size(), 1u);
    // A second finger beginning while the first is held gets no pick, and the axis stops.
    s.Frame({At(1, TouchPhase::Moved, {60, 50}), At(2, TouchPhase::Began, onA)});
    s.Frame({At(1, TouchPhase::Moved, {70, 50}), At(2, TouchPhase::Moved, onA)});
    // Finger 2 does stand on A, so a count of 0 means that the pick was skipped, not that it
    // missed.
    EXPECT_EQ(a->began, 0);
    EXPECT_EQ(s.moves.size(), 1u);
    // Once the first finger ends the second one alone still moves no axis.
    s.Frame({At(1, TouchPhase::Ended, {70, 50}), At(2, TouchPhase::Moved, onA)});
    s.Frame({At(2, TouchPhase::Moved, onA)});
    EXPECT_EQ(s.moves.size(), 1u);
}

TEST(AxisControllerBase, ASecondFingerBeginningAsTheFirstEndsIsPicked) {
    AxisScene s(true);
    TouchReceiver* a = s.Target("A", {0, 0, 0});
    const Vector2 onA = s.ScreenOf({0, 0, 0});
    s.Frame({At(1, TouchPhase::Began, {50, 50})});
    s.Frame({At(1, TouchPhase::Ended, {50, 50}), At(2, TouchPhase::Began, onA)});
    EXPECT_EQ(a->began, 1);
    // Finger 8 never began, so it is not tracked. It keeps the number of touches at two, since a
    // drop to one resets the second record.
    s.Frame({At(2, TouchPhase::Ended, onA), At(8, TouchPhase::Stationary, {1, 1})});
    EXPECT_EQ(a->ended, 1);
}

TEST(AxisControllerBase, WithTwoRecordsAVanishedSecondFingerIsLoggedAsTheSecond) {
    AxisScene s(true);
    platform::Log::ClearLines();
    s.Frame({At(1, TouchPhase::Began, {50, 50})});
    s.Frame({At(1, TouchPhase::Moved, {60, 50}), At(2, TouchPhase::Began, {400, 400})});
    // Finger 7 takes the place of finger 2, so there are still two touches and the loss shows only
    // in the id. The suffix in the log is the record's index, 1 for the second.
    s.Frame({At(1, TouchPhase::Moved, {70, 50}), At(7, TouchPhase::Moved, {400, 400})});
    EXPECT_TRUE(platform::Log::Contains("LostTouchInfo_1", platform::LogLevel::Error));
    EXPECT_FALSE(platform::Log::Contains("LostTouchInfo_0", platform::LogLevel::Error));
    // Now finger 1 is replaced as well and the first record is lost, so the check that
    // LostTouchInfo_0 is absent has to come before this frame.
    s.Frame({At(8, TouchPhase::Moved, {70, 50}), At(7, TouchPhase::Moved, {400, 400})});
    EXPECT_TRUE(platform::Log::Contains("LostTouchInfo_0", platform::LogLevel::Error));
}

TEST(AxisControllerBase, WithTwoRecordsASecondFingerLeftAloneIsFreedWithoutALogLine) {
    AxisScene s(true);
    platform::Log::ClearLines();
    s.Frame({At(1, TouchPhase::Began, {50, 50})});
    s.Frame({At(1, TouchPhase::Moved, {60, 50}), At(2, TouchPhase::Began, {400, 400})});
    // Down to one touch: the second record is reset first, so losing its finger is no error.
    s.Frame({At(1, TouchPhase::Moved, {70, 50})});
    // A strange finger beside finger 1 logs an error in the test above. Here the frame with one
    // touch has already freed the second record, so no finger is missed.
    s.Frame({At(1, TouchPhase::Moved, {80, 50}), At(3, TouchPhase::Moved, {400, 400})});
    EXPECT_FALSE(platform::Log::Contains("LostTouchInfo", platform::LogLevel::Error));
}

// Reads the controller's vector in its own update, which runs after the controller's.
class AxisProbe : public platform::Behaviour {
public:
    // Must be set before the first tick, as Update uses it without a check.
    TestAxis* axis = nullptr;
    std::vector<float> seen;

protected:
    void Update() override { seen.push_back(axis->axis().x); }
};

TEST(AxisControllerBase, LateUpdateComputesTheAxisAfterEveryOtherUpdate) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late);
        AxisScene s;
        s.axis->useLateUpdate = late;
        auto* probe = platform::SceneObject::Create("Probe")->AddComponent<AxisProbe>();
        probe->axis = s.axis;
        s.Frame({At(1, TouchPhase::Began, {100, 100})});
        s.Frame({At(1, TouchPhase::Moved, {110, 100})});
        ASSERT_EQ(s.moves.size(), 1u);
        EXPECT_NEAR(s.axis->axis().x, -0.2f, 1e-4);
        ASSERT_FALSE(probe->seen.empty());
        // The last reading was taken in the moving frame. With late update the controller has not
        // yet worked on that frame, so the probe still reads the 0 left by the begin; otherwise
        // the new -0.2 is already there.
        EXPECT_NEAR(probe->seen.back(), late ? 0.0f : -0.2f, 1e-4);
    }
}

}  // namespace
}  // namespace Tollbrook
