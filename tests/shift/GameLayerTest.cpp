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
#include "progression/StageRecordType.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "progression/TownRecord.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"
#include "services/SoundLoopManager.h"

using namespace Tollbrook;
using Tollbrook::testing::ResultProbePopup;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

bool Shown(const platform::Component* c) {
    return c->sceneObject()->activeSelf();
}

int DecorationOf(const platform::Ref<DecorationBowlObject>& bowl) {
    return bowl->Data() ? bowl->Data()->id() : 0;
}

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
        ShiftTestScene::Enter(1, 1);
        s = scene.Build();
    }
    void Start() { scene.Step(); }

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
    EXPECT_EQ(layer.GetCacheStrawObject(), nullptr);
    EXPECT_EQ(layer.GetCacheToppingObject(), layer.m_toppingBowlObjects[1].get());
    EXPECT_EQ(DecorationOf(layer.m_candyBowlObject), 1000);
    EXPECT_EQ(layer.GetBasketObject(9), nullptr);
}

TEST_F(GameLayerTest, BossStageSetsOutTheBossRowsStations) {
    ShiftTestScene::Enter(1, 99);
    Start();
    std::vector<bool> baskets;
    for (const auto& basket : s.layer->m_basketObjects) baskets.push_back(Shown(basket.get()));
    EXPECT_EQ(baskets, (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(Shown(s.layer->GetElementalObject(1)));
    EXPECT_TRUE(Shown(s.layer->GetElementalObject(2)));
    EXPECT_FALSE(Shown(s.layer->m_strawBowlObjects[0].get()));
}

TEST_F(GameLayerTest, StageWithoutItsRecipeRowLeavesTheStationsAsLaidOut) {
    ShiftTestScene::Enter(1, 7);
    Start();
    for (const auto& basket : s.layer->m_basketObjects) EXPECT_TRUE(Shown(basket.get()));
    EXPECT_TRUE(Shown(s.layer->GetElementalObject(2)));
    EXPECT_EQ(DecorationOf(s.layer->m_candyBowlObject), 1000);
}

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
        ShiftScene fresh = scene.Build();
        fresh.layer->InitStageData(QBUser::EnterStageData);
        EXPECT_EQ(Shown(fresh.layer->m_cookieMachineObject.get()), c.cookie);
        EXPECT_EQ(Shown(fresh.layer->m_tanghuruMachineObject.get()), c.skewer);
        EXPECT_EQ(Shown(fresh.layer->m_icecreamMachineObject.get()), c.icecream);
        if (c.cookie) {
            EXPECT_EQ(fresh.layer->m_cookieMachineObject->Data()->id(), 2);
        }
        if (c.skewer) {
            EXPECT_EQ(fresh.layer->m_tanghuruMachineObject->Data()->id(), 4);
        }
    }
}

TEST_F(GameLayerTest, StartOpensTheDayAndItsQuestPopupForOneAndAHalfSeconds) {
    StageRecordManager::Instance()->AddSalesGold(50);
    Start();
    EXPECT_TRUE(QBUser::IsPlayGame());
    EXPECT_EQ(StageRecordManager::Instance()->SalesGold(), 0);
    EXPECT_EQ(scene.Plays("effect/rabbit_oder"), 1);
    EXPECT_EQ(scene.Plays("bgm/bgm_town"), 1);
    EXPECT_EQ(TopPopup(), PopupType::StageQuestStartPopup);
    EXPECT_TRUE(s.timer->isPlay());
    EXPECT_TRUE(s.ui->IsTouch());

    scene.RunFor(1.4f);
    EXPECT_EQ(TopPopup(), PopupType::StageQuestStartPopup);
    scene.RunFor(0.2f);
    scene.RunFor(PopupUI::kAnimTime + 0.1f);
    EXPECT_TRUE(PopupUI::popupStack().empty());
}

TEST_F(GameLayerTest, ATutorialShiftStandsTheClockStillAndSeatsNobody) {
    TutorialManager::Instance()->TutorialStatus = TutorialStatus::Play;
    Start();
    scene.RunFor(5.0f);
    EXPECT_FALSE(s.timer->isPlay());
    for (const auto& guest : s.guests) EXPECT_EQ(guest->Status, CommonStatus::Cache);
    EXPECT_FALSE(s.ui->IsTouch());
}

TEST_F(GameLayerTest, ResultOpensOnTheDayAsPlayedThenTheDayIsCommitted) {
    TownOf(1)->GetTownBuff(SkillType::BusinessIncrease)->Day(2);
    Start();
    StageRecordManager::Instance()->AddSalesGold(100);
    StageRecordManager::Instance()->AddStageGold(150);
    StageRecordManager::Instance()->AddRefillMaterialGold(-30);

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
    EXPECT_NE(store.GetString(Config::SAVE_TOWN_RECORD_MANAGER_KEY, "").find("120"), std::string::npos);
}

TEST_F(GameLayerTest, TheDayEndsOnlyOnce) {
    Start();
    StageRecordManager::Instance()->AddStageGold(40);
    s.orders->TimeUp();
    s.orders->checkCompleteOrder();
    s.layer->EndOfDay();
    EXPECT_EQ(ResultProbePopup::snapshot.opened, 1);
    EXPECT_EQ(TownOf(1)->BusinessDays(), 1);
    EXPECT_EQ(Wealth::Instance()->Gold(), 40);
}

TEST_F(GameLayerTest, HighScoreRisesOnlyToABetterShiftGold) {
    struct Case {
        std::string name;
        int32_t old;
        int64_t gold;
        int32_t score;
    };
    const std::vector<Case> cases = {
        {"better day", 100, 120, 120},
        {"worse day", 200, 120, 200},
        {"costs beyond the takings", 0, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TownRecordManager::Instance()->Get(1)->Set(AchievementType::HighScore, c.old);
        ShiftScene fresh = scene.Build();
        scene.Step();
        StageRecordManager::Instance()->AddStageGold(c.gold);
        fresh.orders->TimeUp();
        EXPECT_EQ(TownCount(1, AchievementType::HighScore), c.score);
    }
}

TEST_F(GameLayerTest, DayQuestSuccessNeedsEveryGuestAndNoFailure) {
    struct Case {
        std::string name;
        int served;
        StageRecordType failure;
        int32_t successes;
    };
    const StageRecordType none = StageRecordType::SuccessDrinkOrder;
    const std::vector<Case> cases = {
        {"all three met", 10, none, 1},
        {"one guest short", 9, none, 0},
        {"an unhappy guest", 12, StageRecordType::FailGuestSatisfaction, 0},
        {"food thrown away", 10, StageRecordType::FailFood, 0},
    };
    int32_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShiftScene fresh = scene.Build();
        scene.Step();
        StageRecordManager::Instance()->AddStageRecord(StageRecordType::SuccessOrder, c.served);
        StageRecordManager::Instance()->AddStageRecord(c.failure, 1);
        fresh.orders->TimeUp();
        expected += c.successes;
        EXPECT_EQ(TownCount(1, AchievementType::StageQuestSuccess), expected);
    }
}

TEST_F(GameLayerTest, PackageOfferIsNotedAfterItsStages) {
    struct Case {
        int stage;
        int shop;
    };
    const std::vector<Case> cases = {{5, 1}, {20, 2}, {2010, 2}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        QBUser::Instance()->SetShopPackageInduceData(nullptr);
        ShiftTestScene::Enter(1, c.stage);
        ShiftScene fresh = scene.Build();
        scene.Step();
        fresh.orders->TimeUp();
        const ShopData* offer = QBUser::Instance()->shopPackageInduceData();
        EXPECT_EQ(offer ? offer->id() : 0, c.shop);
    }
}

TEST_F(GameLayerTest, LeavingForTheLobbyDuringTheDaySettlesNothingWhenTheClockRunsOut) {
    ShiftTestScene::Enter(2, 3);
    Start();
    StageRecordManager::Instance()->AddStageGold(80);
    scene.RunFor(5.0f);
    ShiftTestScene::Settle(*s.guests[0], CommonStatus::EndOrder);
    ShiftTestScene::Free(*s.guests[0]);
    // The pause popup's lobby button clears the scene kind, then the transition runs on while the
    // clock runs out with nobody ordering.
    QBUser::Scene = Scene::None;
    scene.RunFor(6.0f);

    EXPECT_TRUE(s.ui->m_timerClosedObject->activeSelf());
    EXPECT_FALSE(QBUser::IsPlayGame());
    EXPECT_EQ(ResultProbePopup::snapshot.opened, 0);
    EXPECT_FALSE(s.layer->IsEndOfDay());
    EXPECT_EQ(TownOf(2)->BusinessDays(), 0);
    EXPECT_EQ(Wealth::Instance()->Gold(), 0);
    scene.Step();
    EXPECT_EQ(scene.app().settings().GetString(Config::SAVE_GOLD_KEY, "none"), "none");
}

TEST_F(GameLayerTest, DestroyingTheSceneStopsEveryLoopingSound) {
    Start();
    SoundLoopManager::Instance()->Play("walk");
    ASSERT_EQ(scene.Sounding("effect/walk"), 1);
    scene.world().DestroyImmediate(s.layer->sceneObject());
    EXPECT_EQ(scene.Sounding("effect/walk"), 0);
}

}  // namespace
