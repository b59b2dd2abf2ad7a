/*
 * Checks how OrderManager turns a stage into a day's orders, seats guests from them and ends the
 * day. The length and delay tests feed InitStageData to a lone manager without guests, while the
 * seating tests enter a stage, build the whole scene and step it. Timing is pinned from both
 * sides: a test runs to just before the expected moment, checks that nothing has happened, then
 * steps just past it.
 */
#include "shift/OrderManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShiftTestScene.h"
#include "platform/core/SceneObject.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "progression/tables/StageTable.h"
#include "shift/Recipes.h"

using namespace Tollbrook;
using Tollbrook::testing::ResultProbePopup;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

// Sets the days a town's booster still has to run; zero stands for a booster that is not running.
// The town must exist, as the result of Get is used unchecked.
void SetBuffDays(int townID, SkillType type, int days) {
    TownManager::Instance()->Get(townID)->GetTownBuff(type)->Day(days);
}

// Has no guest slots, which is enough for values that InitStageData works out by itself.
OrderManager* LoneOrderManager() {
    return platform::SceneObject::Create("Guests")->AddComponent<OrderManager>();
}

// Covers the normal slots only; the boss slot is checked separately.
std::vector<CommonStatus> Statuses(const ShiftScene& s) {
    std::vector<CommonStatus> out;
    for (const auto& guest : s.guests) out.push_back(guest->Status);
    return out;
}

constexpr CommonStatus kFree = CommonStatus::Cache;
constexpr CommonStatus kSeated = CommonStatus::Play;

// Ten orders give 10 x 30 / 3 = 100 s. Garland and booster add up before they are applied: 100 x
// (1 + 0.1 + 0.5) = 160, not 100 x 1.1 x 1.5 = 165. The boss order is not divided by three: 30 x
// 1.8 x 1.1 = 59.4.
TEST(OrderManager, ShiftLengthWeighsTheDaysOrdersAndGrowsByGarlandAndRunningBooster) {
    ShiftTestScene scene;
    struct Case {
        std::string name;
        int town;
        int stage;
        int businessBoosterDays;
        float length;
    };
    // Every normal order here weighs its 30 s of patience, a third of it per guest; the boss order of two
    // drinks and three ice creams weighs 30 x 1.8.
    const std::vector<Case> cases = {
        {"no garland, ten guests", 2, 1, 0, 100.0f},          {"garland 0.1", 1, 1, 0, 110.0f},
        {"garland and running booster 0.5", 1, 1, 3, 160.0f}, {"booster without days left", 1, 1, 0, 110.0f},
        {"boss order whole, garland 0.1", 1, 99, 0, 59.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the days are set each time. The case without days left
        // follows the running booster and would show any bonus that lingered.
        SetBuffDays(c.town, SkillType::BusinessIncrease, c.businessBoosterDays);
        ShiftTestScene::Enter(c.town, c.stage);
        OrderManager* orders = LoneOrderManager();
        orders->InitStageData(QBUser::EnterStageData);
        EXPECT_FLOAT_EQ(orders->TotalRecipesOrderTime(), c.length);
        EXPECT_EQ(orders->recipes().size(), c.stage == 99 ? 1u : 10u);
    }
}

TEST(OrderManager, WithoutAStageThereAreNoOrdersAndNoLength) {
    ShiftTestScene scene;
    OrderManager* orders = LoneOrderManager();
    orders->InitStageData(StageTable::GetData(1));
    // The null stage comes after a real one, so the test proves that earlier orders and times are
    // cleared, not merely that a new manager starts empty.
    orders->InitStageData(nullptr);
    EXPECT_TRUE(orders->recipes().empty());
    EXPECT_EQ(orders->TotalRecipesOrderTime(), 0.0f);
    EXPECT_EQ(orders->getOrderDelayTime(), 0.0f);
}

// The reductions add up as well: 10 x (1 - 0.3) = 7 s, while 0.3 + 0.8 = 1.1 would give -1 s and
// is held at zero.
TEST(OrderManager, ArrivalDelayShrinksBySignAndRunningBoosterButNotBelowZero) {
    ShiftTestScene scene;
    struct Case {
        std::string name;
        int town;
        int arrivalBoosterDays;
        float delay;
    };
    const std::vector<Case> cases = {
        {"no sign", 2, 0, 10.0f},
        {"sign 0.3", 1, 0, 7.0f},
        {"sign 0.3 and booster 0.8", 1, 2, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuffDays(c.town, SkillType::GuestArrivalDecrease, c.arrivalBoosterDays);
        ShiftTestScene::Enter(c.town, 1);
        OrderManager* orders = LoneOrderManager();
        orders->InitStageData(QBUser::EnterStageData);
        EXPECT_FLOAT_EQ(orders->getOrderDelayTime(), c.delay);
    }
}

TEST(OrderManager, AFreedSlotCallsOneMoreGuestAfterTheArrivalDelay) {
    ShiftTestScene scene;
    ShiftTestScene::Enter(1, 1);
    ShiftScene s = scene.Build();
    scene.Step();
    scene.RunFor(2.1f);
    ASSERT_EQ(s.guests[0]->Status, kSeated);
    // Stops the regular arrivals, so a guest seated from here on can only come from the freed
    // slot. The delay in town 1 is 7 s, which the checks at 6.9 s and 7.1 s enclose.
    s.orders->EndSchedulerOrder();

    ShiftTestScene::Free(*s.guests[0]);
    scene.RunFor(6.9f);
    EXPECT_EQ(s.guests[0]->Status, kFree);
    scene.RunFor(0.2f);
    EXPECT_EQ(s.guests[0]->Status, kSeated);
    EXPECT_EQ(s.guests[1]->Status, kFree);
}

TEST(OrderManager, PastTheDaysListEachGuestGetsAFreshOrder) {
    ShiftTestScene scene;
    ShiftTestScene::Enter(2, 4);
    ShiftScene s = scene.Build();
    scene.Step();
    ASSERT_EQ(s.orders->recipes().size(), 2u);

    // Orders are called directly, without waiting for arrivals. The list holds two, so the third
    // call has to make a new order, and the pivot stays at 2 instead of running past the list.
    s.orders->Order();
    s.orders->Order();
    s.orders->Order();
    EXPECT_EQ(s.guests[0]->recipes(), s.orders->recipes()[0]);
    EXPECT_EQ(s.guests[1]->recipes(), s.orders->recipes()[1]);
    ASSERT_NE(s.guests[2]->recipes(), nullptr);
    EXPECT_NE(s.guests[2]->recipes(), s.orders->recipes()[0]);
    EXPECT_NE(s.guests[2]->recipes(), s.orders->recipes()[1]);
    EXPECT_EQ(s.guests[2]->recipes()->recipes().size(), 1u);
    EXPECT_EQ(s.orders->recipePivot(), 2);
}

TEST(OrderManager, BossComesAtOnceAndNormalGuestsOnlyOnceItsSlotIsFree) {
    ShiftTestScene scene;
    ShiftTestScene::Enter(2, 99);
    ShiftScene s = scene.Build();
    scene.Step();
    EXPECT_EQ(s.boss->Status, kSeated);
    EXPECT_EQ(s.boss->recipes(), s.orders->recipes()[0]);
    EXPECT_TRUE(s.orders->IsShowBoss());

    scene.RunFor(30.0f);
    // A boss who has finished but whose reward still lies there keeps the slot occupied, so normal
    // guests go on waiting.
    ShiftTestScene::Settle(*s.boss, CommonStatus::ValidReward);
    scene.RunFor(10.0f);
    EXPECT_EQ(Statuses(s), (std::vector<CommonStatus>{kFree, kFree, kFree}));
    EXPECT_FALSE(StageRecordManager::Instance()->IsCompleteBoss());

    ShiftTestScene::Free(*s.boss);
    EXPECT_TRUE(StageRecordManager::Instance()->IsCompleteBoss());
    EXPECT_FALSE(s.orders->IsShowBoss());
    // The first normal guest follows about 2 s after the boss slot is freed: not yet at 1.9 s,
    // seated at 2.1 s.
    scene.RunFor(1.9f);
    EXPECT_EQ(s.guests[0]->Status, kFree);
    scene.RunFor(0.2f);
    EXPECT_EQ(s.guests[0]->Status, kSeated);
    // The day's list held only the boss order.
    EXPECT_NE(s.guests[0]->recipes(), s.orders->recipes()[0]);
    EXPECT_EQ(s.boss->Status, kFree);
}

TEST(OrderManager, BossStageWithoutABossSlotHandsTheBossOrderToTheFirstGuest) {
    ShiftTestScene scene;
    ShiftTestScene::Enter(2, 99);
    ShiftScene s = scene.Build();
    // Removed before the first step, so the manager never starts with a boss slot.
    s.orders->m_bossGuestObject = nullptr;
    scene.Step();
    scene.RunFor(2.1f);
    EXPECT_EQ(s.guests[0]->Status, kSeated);
    EXPECT_EQ(s.guests[0]->recipes(), s.orders->recipes()[0]);
    EXPECT_EQ(s.boss->Status, kFree);
}

TEST(OrderManager, TimeUpWaitsForEveryOrderingGuestThenCollectsThePilesAndEndsTheDayOnce) {
    ShiftTestScene scene;
    ShiftTestScene::Enter(2, 3);
    ShiftScene s = scene.Build();
    scene.Step();
    scene.RunFor(2.1f);
    ASSERT_EQ(s.guests[0]->Status, kSeated);
    // Set by hand as guests with uncollected rewards, to show that these do not hold up the end of
    // the day but are collected by it.
    s.guests[1]->Status = CommonStatus::ValidReward;
    s.boss->Status = CommonStatus::ValidReward;

    // The clock of one guest's day: 10 s.
    scene.RunFor(8.5f);
    // 2.1 + 8.5 = 10.6 s is past the clock, so play has stopped, yet the result stays closed while
    // guest 0 is still ordering.
    EXPECT_FALSE(QBUser::IsPlayGame());
    EXPECT_EQ(ResultProbePopup::snapshot.opened, 0);
    EXPECT_EQ(s.guests[1]->Status, CommonStatus::ValidReward);

    ShiftTestScene::Settle(*s.guests[0], CommonStatus::EndOrder);
    EXPECT_EQ(ResultProbePopup::snapshot.opened, 1);
    EXPECT_EQ(s.guests[1]->Status, kFree);
    EXPECT_EQ(s.boss->Status, kFree);

    // Later settlements and freed slots neither seat guests nor end the day again.
    ShiftTestScene::Free(*s.guests[0]);
    s.orders->checkCompleteOrder();
    scene.RunFor(25.0f);
    EXPECT_EQ(Statuses(s), (std::vector<CommonStatus>{kFree, kFree, kFree}));
    EXPECT_EQ(ResultProbePopup::snapshot.opened, 1);
}

TEST(OrderManager, DelayedArrivalsStillPendingAtTimeUpSeatNobody) {
    ShiftTestScene scene;
    ShiftTestScene::Enter(2, 1);
    ShiftScene s = scene.Build();
    scene.Step();
    // With regular arrivals stopped, only the two NextOrder calls are pending. They fall due after
    // 10 s in town 2, so running 12 s would reveal a guest that TimeUp failed to cancel.
    s.orders->EndSchedulerOrder();
    s.orders->NextOrder();
    s.orders->NextOrder();
    s.orders->TimeUp();
    scene.RunFor(12.0f);
    EXPECT_EQ(Statuses(s), (std::vector<CommonStatus>{kFree, kFree, kFree}));
}

}  // namespace
