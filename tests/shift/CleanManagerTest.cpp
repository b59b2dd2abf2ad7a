/*
 * Runs cleans on a simulated clock. A clean books one failed food and shows the effect at the
 * call, then runs its callback after one second of game time.
 */
#include "shift/CleanManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "OrderHolderScene.h"
#include "platform/core/Time.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"

namespace Tollbrook {
namespace {

TEST(CleanManager, BooksTheWasteAtOnceAndHandsBackAfterASecondOfGameTime) {
    OrderHolderScene scene;
    int finished = 0;

    scene.clean->Clean([&] { ++finished; });

    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
    EXPECT_TRUE(scene.effect->activeSelf());
    // With the time scale at 0, two seconds of running must not use up any of the clean's second.
    platform::Time::timeScale(0);
    scene.t().RunFor(2.0);
    EXPECT_EQ(finished, 0);
    platform::Time::timeScale(1);
    scene.t().RunFor(0.95);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(scene.effect->activeSelf());
    scene.t().RunFor(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(scene.effect->activeSelf());
}

TEST(CleanManager, OverlappingCleansEachWaitTheirOwnSecondAndTheFirstEndSwitchesTheEffectOff) {
    OrderHolderScene scene;
    std::vector<int> finished;

    scene.clean->Clean([&] { finished.push_back(1); });
    scene.t().RunFor(0.5);
    scene.clean->Clean([&] { finished.push_back(2); });
    scene.t().RunFor(0.55);
    // At 1.05 s the first clean is over. The second began at 0.5 s and ends at 1.5 s, yet the
    // shared effect is already off.
    EXPECT_EQ(finished, (std::vector<int>{1}));
    EXPECT_FALSE(scene.effect->activeSelf());
    scene.t().RunFor(0.5);

    EXPECT_EQ(finished, (std::vector<int>{1, 2}));
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 2);
}

}  // namespace
}  // namespace Tollbrook
