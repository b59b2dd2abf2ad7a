/*
 * Runs a built shift layer and checks how it sets out its stations and how it closes the day. The
 * fixture enters town 1, stage 1 and builds the scene; Start then runs one frame, in which the
 * layer reads the entered stage, so a test may enter another stage between the two. The blender
 * and machine tests skip Start and call the layer's methods directly. The closing test ends the
 * day through the orders and compares what the result popup saw on opening with the state
 * afterwards.
 */
#include "shift/GameLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShiftTestScene.h"
#include "foundation/Config.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "progression/AchievementType.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "progression/TownRecord.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"

using namespace Tollbrook;
using Tollbrook::testing::ResultProbePopup;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

bool Shown(const platform::Component* c) {
    return c->sceneObject()->activeSelf();
}

// 0 stands for a bowl that holds no decoration.
int DecorationOf(const platform::Ref<DecorationBowlObject>& bowl) {
    return bowl->Data() ? bowl->Data()->id() : 0;
}

// The last entry of the stack is the top one. An empty stack and a null top entry both give
// OutOfIndex, so a comparison with a real popup type simply fails.
PopupType TopPopup() {
    const auto& stack = PopupUI::popupStack();
    return stack.empty() || !stack.back() ? PopupType::OutOfIndex : stack.back()->popupType();
}

std::shared_ptr<Town> TownOf(int id) {
    return TownManager::Instance()->Get(id);
}
int32_t TownCount(int id, AchievementType type) {
    return TownRecordManager::Instance()->Get(id)->Get(type);
}

// A started shift of town 1, stage 1.
class GameLayerTest : public ::testing::Test {
protected:
    GameLayerTest() {
        // The town and stage are entered before Build, so the scene is built with both already in
        // place.
        ShiftTestScene::Enter(1, 1);
        s = scene.Build();
    }
    void Start() { scene.Step(); }

    // Declared before s, so it is destroyed after it and the pointers in s do not outlive their
    // scene.
    ShiftTestScene scene;
    ShiftScene s;
};

TEST_F(GameLayerTest, SetsOutTheStationsOfTheStageRecipeRow) {
    Start();
    const GameLayer& layer = *s.layer;
    std::vector<bool> baskets;
    for (const auto& basket : layer.m_basketObjects) baskets.push_back(Shown(basket.get()));
    EXPECT_EQ(baskets, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(Shown(layer.GetElementalObject(1)));
    EXPECT_FALSE(Shown(layer.GetElementalObject(2)));
    // Three straws for two bowls: the third finds no bowl. The candy never takes a straw or topping bowl.
    EXPECT_EQ(DecorationOf(layer.m_strawBowlObjects[0]), 11);
    EXPECT_EQ(DecorationOf(layer.m_strawBowlObjects[1]), 12);
    EXPECT_EQ(DecorationOf(layer.m_toppingBowlObjects[0]), 21);
    EXPECT_FALSE(Shown(layer.m_toppingBowlObjects[1].get()));
    // Both straw bowls are taken, so no free one is left to hand out. Of the two topping bowls
    // just the first is in use, and the second, hidden one is returned as free.
    EXPECT_EQ(layer.GetCacheStrawObject(), nullptr);
    EXPECT_EQ(layer.GetCacheToppingObject(), layer.m_toppingBowlObjects[1].get());
    EXPECT_EQ(DecorationOf(layer.m_candyBowlObject), 1000);
    // An id without a basket gives null rather than some default basket.
    EXPECT_EQ(layer.GetBasketObject(9), nullptr);
}

TEST_F(GameLayerTest, BossStageSetsOutTheBossRowsStations) {
    // Entered after Build and before the first frame, so the layer must pick its row from the
    // stage current at Start.
    ShiftTestScene::Enter(1, 99);
    Start();
    std::vector<bool> baskets;
    for (const auto& basket : s.layer->m_basketObjects) baskets.push_back(Shown(basket.get()));
    EXPECT_EQ(baskets, (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(Shown(s.layer->GetElementalObject(1)));
    EXPECT_TRUE(Shown(s.layer->GetElementalObject(2)));
    EXPECT_FALSE(Shown(s.layer->m_strawBowlObjects[0].get()));
}

// With no row to follow, nothing is hidden: the baskets and the second element keep their laid-out
// state, and the candy bowl still gets its candy.
TEST_F(GameLayerTest, StageWithoutItsRecipeRowLeavesTheStationsAsLaidOut) {
    ShiftTestScene::Enter(1, 7);
    Start();
    for (const auto& basket : s.layer->m_basketObjects) EXPECT_TRUE(Shown(basket.get()));
    EXPECT_TRUE(Shown(s.layer->GetElementalObject(2)));
    EXPECT_EQ(DecorationOf(s.layer->m_candyBowlObject), 1000);
}

// Level n shows n + 1 blenders, filled from the first. The interior pictures follow the same
// count: the counter at level 2 shows picture 3, while the table, which was not upgraded, shows
// picture 1.
TEST_F(GameLayerTest, BlendersShowByTheirUpgradeAndInteriorPicturesByLevel) {
    struct Case {
        std::string name;
        int blenderLevel;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases = {
        {"one blender", 0, {true, false, false}},
        {"two blenders", 1, {true, true, false}},
        {"three blenders", 2, {true, true, true}},
    };
    ShiftTestScene::Upgrade(Config::ENCHANT_ID_INTERIOR_COUNTER)->Enchant(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShiftTestScene::Upgrade(Config::ENCHANT_ID_BLENDER_QUANTITY)->Enchant(c.blenderLevel);
        // Called by hand because the level changes without a frame passing.
        s.layer->updateBlenderVisibles();
        std::vector<bool> shown;
        for (const auto& blender : s.layer->m_blenderObjects) shown.push_back(Shown(blender.get()));
        EXPECT_EQ(shown, c.shown);
    }
    s.layer->updateInterior();
    EXPECT_EQ(s.layer->m_interiorCounterSprite->sprite(), "Ingame/Interior/main_counter_3");
    EXPECT_EQ(s.layer->m_interiorTableSprite->sprite(), "Ingame/Interior/main_table_1");
}

TEST_F(GameLayerTest, TheTownsMachineIsTheOneSetUp) {
    struct Case {
        std::string name;
        int town;
        bool cookie;
        bool skewer;
        bool icecream;
    };
    const std::vector<Case> cases = {
        {"ice cream", 1, false, false, true},
        {"cookie", 2, true, false, false},
        {"skewer", 3, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShiftTestScene::Enter(c.town, 1);
        // Builds a new layer for each town, so a machine switched on for the last case cannot leak
        // into this one.
        ShiftScene fresh = scene.Build();
        fresh.layer->InitStageData(QBUser::EnterStageData);
        EXPECT_EQ(Shown(fresh.layer->m_cookieMachineObject.get()), c.cookie);
        EXPECT_EQ(Shown(fresh.layer->m_tanghuruMachineObject.get()), c.skewer);
        EXPECT_EQ(Shown(fresh.layer->m_icecreamMachineObject.get()), c.icecream);
        // Data is read just for the machine that this town sets up.
        if (c.cookie) {
            EXPECT_EQ(fresh.layer->m_cookieMachineObject->Data()->id(), 2);
        }
        if (c.skewer) {
            EXPECT_EQ(fresh.layer->m_tanghuruMachineObject->Data()->id(), 4);
        }
    }
}

// The order is the point. The popup must find the wallet at 0 and the booster at 2 days; the
// commit that follows moves 120 gold into the wallet and takes the booster down to 1.
TEST_F(GameLayerTest, ResultOpensOnTheDayAsPlayedThenTheDayIsCommitted) {
    TownOf(1)->GetTownBuff(SkillType::BusinessIncrease)->Day(2);
    Start();
    // Sales of 100 do not enter the day's result. Stage gold of 150 less 30 for refilled material
    // gives the 120 expected in the popup, the wallet and the high score.
    StageRecordManager::Instance()->AddSalesGold(100);
    StageRecordManager::Instance()->AddStageGold(150);
    StageRecordManager::Instance()->AddRefillMaterialGold(-30);

    // No frame runs between this call and the checks, so the popup, the commit and the timer stop
    // all happen inside it.
    s.orders->TimeUp();

    const auto& seen = ResultProbePopup::snapshot;
    ASSERT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.businessDays, 1);
    EXPECT_EQ(seen.boosterDays, 2);
    EXPECT_EQ(seen.stageGold, 120);
    EXPECT_EQ(seen.walletGold, 0);
    EXPECT_EQ(seen.gameoverPlays, 1);
    EXPECT_EQ(TopPopup(), PopupType::StageResultPopup);
    EXPECT_TRUE(s.layer->IsEndOfDay());

    EXPECT_FALSE(s.timer->isPlay());
    EXPECT_EQ(Wealth::Instance()->Gold(), 120);
    EXPECT_EQ(TownOf(1)->BusinessDays(), 1);
    EXPECT_EQ(TownOf(1)->GetTownBuff(SkillType::BusinessIncrease)->Day(), 1);
    EXPECT_EQ(TownCount(1, AchievementType::HighScore), 120);

    // The whole day lands in the settings store with the frame's commit.
    scene.Step();
    auto& store = scene.app().settings();
    EXPECT_EQ(store.GetString(Config::SAVE_GOLD_KEY, ""), "120");
    // Looks for the figure anywhere in the saved text, so it shows that the score was written but
    // not under which key.
    EXPECT_NE(store.GetString(Config::SAVE_TOWN_RECORD_MANAGER_KEY, "").find("120"), std::string::npos);
}

}  // namespace
