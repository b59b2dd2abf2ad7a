/*
 * Runs one coin pile through Show and Hide with several reward counts and checks which pictures
 * are active, how they start to grow and that the coin sound plays. The cases share one slot, so
 * each must also undo what the counts before it left behind.
 */
#include "shift/GuestRewardCoinObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuestSlotScene.h"

using namespace Tollbrook;

namespace {

TEST(GuestRewardCoinObject, ShowsTheFirstCoinsOfEachRowAndTheStarGemOnlyWithGems) {
    GuestSlotScene scene;
    GuestSlot slot;
    slot.obj->SetActive(true);
    struct Case {
        std::string name;
        int gold;
        int silver;
        int starGem;
        int goldShown;
        int silverShown;
    };
    const std::vector<Case> cases = {
        {"a few of each", 2, 3, 0, 2, 3},
        {"more coins than pictures", 7, 20, 2, 5, 5},
        {"none", 0, 0, 1, 0, 0},
        {"a count below zero", -3, 1, -1, 0, 1},
    };
    int plays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot.pile->Show(c.gold, c.silver, c.starGem);
        EXPECT_TRUE(slot.pile->sceneObject()->activeSelf());
        EXPECT_EQ(GuestSlot::Shown(slot.goldCoins), c.goldShown);
        EXPECT_EQ(GuestSlot::Shown(slot.silverCoins), c.silverShown);
        EXPECT_EQ(slot.starGem->sceneObject()->activeSelf(), c.starGem > 0);
        // Each picture shown pops in again from nothing.
        for (platform::TweenScale* coin : slot.goldCoins) {
            if (!coin->sceneObject()->activeSelf()) continue;
            EXPECT_TRUE(coin->enabled());
            EXPECT_EQ(coin->sceneObject()->transform()->localScale(), platform::Vector3::zero());
        }
        // plays runs on across the cases, so each Show must add exactly one sound, even the case
        // with no coins at all.
        EXPECT_EQ(scene.Plays("effect/coin"), ++plays);
        // This is 15 steps at 60 a second, enough for the 0.2 s tween to end at full size.
        scene.RunFor(0.25f);
        if (c.goldShown > 0) {
            EXPECT_EQ(slot.goldCoins[0]->sceneObject()->transform()->localScale(), platform::Vector3::one());
        }
        slot.pile->Hide();
        EXPECT_FALSE(slot.pile->sceneObject()->activeSelf());
    }
}

}  // namespace
