/*
 * Checks the record kept for one finger. Set is fed touches in the order begin, move, end, and
 * fills in the positions, the step since the last call and the times. The begin is what marks a
 * record as visited; without it a later touch gives a position but no step. DebugSet works from a
 * plain phase and point under a finger id of its own. The tests that compare times run a
 * TestApplication, which moves the clock.
 */
#include "widgets/CustomTouchInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

TEST(CustomTouchInfo, ConstructorsStartUntrackedOrAtAPosition) {
    const CustomTouchInfo none;
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
    EXPECT_FALSE(none.visited);
    EXPECT_FALSE(none.pickObject);

    // Built from a position, the record counts as begun by finger 0, yet it is not visited, as no
    // touch has been passed in.
    const CustomTouchInfo at(Vector2{12, 34});
    EXPECT_EQ(at.fingerId, 0);
    EXPECT_EQ(at.phase, TouchPhase::Began);
    EXPECT_EQ(at.startPos, (Vector2{12, 34}));
    EXPECT_EQ(at.currentPos, (Vector2{12, 34}));
    EXPECT_EQ(at.endPos, (Vector2{12, 34}));
    EXPECT_EQ(at.deltaPos, (Vector2{}));
    EXPECT_FALSE(at.visited);
}

TEST(CustomTouchInfo, SetFollowsAFingerFromBeginToEnd) {
    platform::TestApplication t;
    // Moves the clock off zero, so a start time that was never written could not match by chance.
    t.Step(3);
    CustomTouchInfo info;
    info.Set(Touch{7, TouchPhase::Began, {10, 20}, {}});
    const float began = platform::Time::unscaledTime();
    EXPECT_EQ(info.fingerId, 7);
    EXPECT_TRUE(info.visited);
    EXPECT_EQ(info.startPos, (Vector2{10, 20}));
    EXPECT_EQ(info.prevPos, (Vector2{10, 20}));
    EXPECT_EQ(info.currentPos, (Vector2{10, 20}));
    EXPECT_FLOAT_EQ(info.startTime, began);

    t.Step();
    info.Set(Touch{7, TouchPhase::Moved, {15, 26}, {}});
    // The delta is the previous position minus the current one: 10 - 15 = -5 and 20 - 26 = -6.
    EXPECT_EQ(info.deltaPos, (Vector2{-5, -6})) << "the delta points against the motion";
    EXPECT_EQ(info.prevPos, (Vector2{10, 20}));
    EXPECT_EQ(info.currentPos, (Vector2{15, 26}));
    EXPECT_FLOAT_EQ(info.moveDistance(), Vector2::Distance({10, 20}, {15, 26}));
    EXPECT_TRUE(info.Active());

    t.Step(5);
    // The end counts as a step too, from (15, 26) to (13, 20), which gives (2, 6). The start
    // position stays the same through the whole gesture.
    info.Set(Touch{7, TouchPhase::Ended, {13, 20}, {}});
    EXPECT_EQ(info.endPos, (Vector2{13, 20}));
    EXPECT_EQ(info.deltaPos, (Vector2{2, 6}));
    EXPECT_FLOAT_EQ(info.endTime, platform::Time::unscaledTime());
    EXPECT_GT(info.endTime, info.startTime);
    EXPECT_EQ(info.startPos, (Vector2{10, 20}));
    EXPECT_FALSE(info.Active());
}

TEST(CustomTouchInfo, AMoveWithoutABeginOnlyTakesThePosition) {
    CustomTouchInfo info;
    info.Set(Touch{2, TouchPhase::Moved, {50, 60}, {}});
    EXPECT_FALSE(info.visited);
    EXPECT_EQ(info.fingerId, 2);
    EXPECT_EQ(info.currentPos, (Vector2{50, 60}));
    // A step taken from the empty previous position would be a jump of (-50, -60).
    EXPECT_EQ(info.deltaPos, (Vector2{}));
    EXPECT_EQ(info.prevPos, (Vector2{}));
}

TEST(CustomTouchInfo, ResetForgetsTheFinger) {
    CustomTouchInfo info;
    info.Set(Touch{4, TouchPhase::Began, {1, 2}, {}});
    info.Set(Touch{4, TouchPhase::Moved, {3, 5}, {}});
    info.Reset();
    EXPECT_EQ(info.fingerId, -1);
    // A reset record is in phase Ended, a new one in Canceled; both are inactive.
    EXPECT_EQ(info.phase, TouchPhase::Ended);
    EXPECT_EQ(info.startPos, (Vector2{}));
    EXPECT_EQ(info.currentPos, (Vector2{}));
    EXPECT_EQ(info.deltaPos, (Vector2{}));
    EXPECT_EQ(info.startTime, 0);
    EXPECT_FALSE(info.visited);
}

TEST(CustomTouchInfo, DebugSetUsesItsOwnFingerAndStampsTheEndTimeEveryCall) {
    platform::TestApplication t;
    t.Step(2);
    CustomTouchInfo info;
    info.DebugSet(TouchPhase::Began, {30, 40, 0});
    EXPECT_EQ(info.fingerId, CustomTouchInfo::kDebugFingerId);
    EXPECT_TRUE(info.visited);
    EXPECT_EQ(info.startPos, (Vector2{30, 40}));
    EXPECT_FLOAT_EQ(info.endTime, platform::Time::unscaledTime());
    // Time has to pass here so that the second stamp differs from the first; the start time keeps
    // the earlier one.
    t.Step(4);
    info.DebugSet(TouchPhase::Moved, {36, 40, 0});
    EXPECT_EQ(info.deltaPos, (Vector2{-6, 0}));
    EXPECT_FLOAT_EQ(info.endTime, platform::Time::unscaledTime());
    EXPECT_GT(info.endTime, info.startTime);
}

TEST(CustomTouchInfo, MoveDirIsAUnitVectorOrZero) {
    // Start and current are the same point at first, where dividing by the length would be 0 / 0.
    // The later offset (3, 4) has length 5, which gives (0.6, 0.8).
    CustomTouchInfo info(Vector2{10, 10});
    EXPECT_EQ(info.moveDir(), (Vector2{}));
    info.currentPos = {13, 14};
    EXPECT_FLOAT_EQ(info.moveDir().x, 0.6f);
    EXPECT_FLOAT_EQ(info.moveDir().y, 0.8f);
    EXPECT_FLOAT_EQ(info.moveDistance(), 5);
}

TEST(CustomTouchInfo, ActiveWhileBeganMovedOrStationary) {
    const std::vector<std::pair<TouchPhase, bool>> cases = {{TouchPhase::Began, true},
                                                            {TouchPhase::Moved, true},
                                                            {TouchPhase::Stationary, true},
                                                            {TouchPhase::Ended, false},
                                                            {TouchPhase::Canceled, false}};
    for (const auto& [phase, active] : cases) {
        SCOPED_TRACE(static_cast<int>(phase));
        CustomTouchInfo info;
        info.phase = phase;
        EXPECT_EQ(info.Active(), active);
    }
}

}  // namespace
}  // namespace Tollbrook
