/*
 * Takes guests through a whole visit: seating, the walk in, ordering, serving, payment, leaving
 * and the freeing of the slot. Chance is scripted, since each Push queues one draw and the code
 * takes them in order; a test has to queue what the next steps use, in the order they use it. A
 * cup is served by Fill followed by 1.05 s, just over the second a fill takes to grow. Outcomes
 * are read from the tally, the sounds played and the slot's counters, where ended counts settled
 * orders and finished counts freed slots.
 */
#include "shift/GuestObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuestSlotScene.h"
#include "ShiftTestScene.h"
#include "TutorialTestSteps.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/anim/SkeletonData.h"
#include "progression/AchievementType.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/StageRecordType.h"
#include "progression/Vip.h"
#include "progression/VipManager.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TutorialTable.h"
#include "shift/IngameQuestCell.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftTestScene;

namespace {

// Play is the status of a guest who is waiting, of an order item still open and of a cup standing
// on the counter, so one name serves for all three.
constexpr CommonStatus kOrdering = CommonStatus::Play;

// A one-layer strawberry juice in the small cup: 10 gold.
std::shared_ptr<Recipe> Juice() {
    // Each call makes a new recipe, so two equal juices keep their own Status and can be told
    // apart by pointer.
    return OrderedDrink(1, {1});
}
// A vanilla cone: 3 gold.
std::shared_ptr<Recipe> Cone() {
    return OrderedSideDish(11);
}

// Adds up every entry of the type, as the tally may hold more than one.
int32_t Booked(AchievementType type) {
    int32_t sum = 0;
    for (const auto& entity : GuestSlotScene::tally().achievements())
        if (entity->AchievementType() == type) sum += entity->Value();
    return sum;
}
int32_t Record(StageRecordType type) {
    return GuestSlotScene::tally().GetStageRecord(type);
}
// 0 stands for a slot whose guest has no row.
int GuestID(const GuestSlot& slot) {
    const GuestData* row = slot.guest->guestData();
    return row ? row->id() : 0;
}

TEST(GuestObject, GuestDrawAlwaysSeatsAGuestFromARowWithRates) {
    ShiftTestScene scene(true);
    // Ids and rates pair up by position. Guest 9 in the first row has rate 0 and must not come,
    // even though it is last.
    scene.Load<RecipeTable>(
        "ID\tName_ENG\tGuestIDs\tGuestRates\n"
        "1\tWhole\t7/8/9\t0.5/0.5/0\n"
        "2\tShort\t7/8\t0.2/0.4\n"
        "3\tNo rates\t7/8\t0/0\n");
    struct Case {
        std::string name;
        int row;
        float draw;
        int guest;
    };
    // Rates are added up until they pass the draw. For row 1, 0.3 falls under 0.5 and gives 7,
    // while 0.7 falls between 0.5 and 1 and gives 8. Row 2 adds up to just 0.6, so 0.9 passes the
    // end and falls back to guest 8.
    const std::vector<Case> cases = {
        {"a draw inside the first rate", 1, 0.3f, 7},
        {"a draw inside the second rate", 1, 0.7f, 8},
        // Rates summing to 1 miss a draw of exactly 1; the last guest with a rate comes instead of
        // none, never the one without a rate.
        {"a draw of exactly 1", 1, 1.0f, 8},
        {"a draw beyond rates summing under 1", 2, 0.9f, 8},
        {"no rate above 0", 3, 0.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.random().Push(c.draw);
        EXPECT_EQ(GuestObject::GetRandomGuestID(RecipeTable::GetData(c.row)), c.guest);
    }
    // A missing row gives the same -1 as a row without rates, so a caller has one value to test
    // for.
    EXPECT_EQ(GuestObject::GetRandomGuestID(nullptr), -1);
}

TEST(GuestObject, SeatingWalksTheGuestInFromTheLeftThenShowsItsSheetAndOneEmptyCupPerDrink) {
    GuestSlotScene scene;
    GuestSlot slot;
    const auto first = Juice();
    const auto dish = Cone();
    const auto tall = OrderedDrink(2, {1, 2});
    const auto third = Juice();
    int sheetsShown = 0;
    // The first draw decides against a VIP and the second picks the guest from the stage's row.
    // The same pair is used in the other tests that seat a normal guest by hand.
    scene.random().Push(0.9f);
    scene.random().Push(0.1f);
    // The callback has to wait for the sheet: it is still at 0 halfway through the walk and
    // reaches 1 on arrival.
    slot.guest->SetRecipes(GuestSlotScene::Order({first, dish, tall, third}), false, [&] { ++sheetsShown; });

    EXPECT_TRUE(slot.obj->activeSelf());
    EXPECT_EQ(slot.guest->Status, kOrdering);
    EXPECT_EQ(slot.guest->characterStatus(), GuestObject::CharacterStatus::Appear);
    EXPECT_EQ(GuestID(slot), 1);
    EXPECT_EQ(slot.skeleton->skeletonDataAsset(), "Guest/Rabbit/skeleton_SkeletonData");
    EXPECT_EQ(slot.Animation(), "walk");
    EXPECT_TRUE(slot.AnimationLoops());
    // A walking guest is drawn at 49, one behind the 50 of a guest who stands and orders, so those
    // who pass by go behind those who wait.
    EXPECT_EQ(slot.skeleton->sortingOrder(), 49);
    EXPECT_FALSE(slot.sheetObj->activeSelf());
    EXPECT_EQ(Booked(AchievementType::Guest), 1);
    EXPECT_EQ(Sounding("effect/walk"), 1);

    scene.RunFor(0.6f);
    // Halfway between the start at -7 and the slot after 0.6 s, which makes a steady walk of 1.2
    // s.
    EXPECT_NEAR(slot.CharacterAt().x, (-7.0f + GuestSlot::kX) / 2, 0.05f);
    EXPECT_EQ(sheetsShown, 0);

    // 1.25 s in all, just past the end of the walk, so the arrival has been handled once and the
    // order animation has not yet run out.
    scene.RunFor(0.65f);
    EXPECT_EQ(slot.guest->characterStatus(), GuestObject::CharacterStatus::Order);
    EXPECT_EQ(slot.CharacterAt(), slot.waitPoint->position());
    EXPECT_EQ(slot.skeleton->sortingOrder(), 50);
    EXPECT_EQ(slot.Animation(), "order");
    EXPECT_EQ(Sounding("effect/walk"), 0);
    EXPECT_EQ(scene.Plays("effect/oder"), 1);
    EXPECT_EQ(scene.Plays("effect/rabbit_oder"), 1);
    EXPECT_EQ(sheetsShown, 1);

    EXPECT_TRUE(slot.sheetObj->activeSelf());
    EXPECT_FLOAT_EQ(slot.gauge->m_totalSec, 10.0f);
    // The sheet lists all four items in order, the side dish included, while the cups below skip
    // it.
    EXPECT_EQ(slot.items[3]->holder->Recipe(), third);
    // One empty cup per drink while cups last; the third drink gets none.
    EXPECT_EQ(slot.cups[0]->holder->Recipe(), first);
    EXPECT_EQ(slot.cups[1]->holder->Recipe(), tall);
    for (const auto& cup : slot.cups) {
        EXPECT_EQ(cup->holder->CommonStatus, kOrdering);
        EXPECT_TRUE(cup->holder->empty());
    }
    // Each cup is asked for the view with as many layers as its drink has, one for the juice and
    // two for the tall cup.
    EXPECT_EQ(slot.cups[0]->BackOrder(1), 201);
    EXPECT_EQ(slot.cups[1]->BackOrder(2), 201);

    // The order animation plays through once and hands over to the looping idle.
    scene.RunFor(0.5f);
    EXPECT_EQ(slot.Animation(), "idle");
    EXPECT_TRUE(slot.AnimationLoops());
}

// Fixes the order of precedence: the tutorial's row comes before anything drawn, a boss before a
// VIP, and an owned VIP before the stage's own guests. A request for a boss counts for nothing
// when the stage has none, and the choice then falls back to the draws.
TEST(GuestObject, TheGuestIsTheBossAVipTheStagesDrawOrTheTutorialsFirst) {
    GuestSlotScene scene;
    LoadTutorialSteps(scene.c);
    GuestSlot slot;
    struct Case {
        std::string name;
        int stage;
        bool isBoss;
        bool ownVip;
        bool tutorial;
        std::vector<float> draws;
        int guest;
        bool vip;
        int bossWarnings;
    };
    // Guests keep their row across cases: the case without a stage sees the one before it.
    const std::vector<Case> cases = {
        {"the stage's normal draw", 1, false, false, false, {0.9f, 0.1f}, 1, false, 0},
        {"an owned VIP drawn to appear", 1, false, true, false, {0.1f}, 3, true, 0},
        {"the boss of a boss stage", 99, true, true, false, {0.1f}, 2, false, 1},
        {"no entered stage keeps the guest there was", 0, false, true, false, {}, 2, false, 1},
        {"a boss asked for on a stage without one", 1, true, true, false, {0.9f, 0.1f}, 1, false, 1},
        {"the tutorial's recipe row's first guest", 1, false, true, true, {}, 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bought once, in the first case that needs it; later cases find it already there.
        if (c.ownVip && !VipManager::Instance()->Get(1)->isPurchase())
            (void)VipManager::Instance()->AddVip({1});
        if (c.stage > 0)
            GuestSlotScene::Enter(c.stage);
        else
            QBUser::EnterStageData = nullptr;
        std::vector<std::shared_ptr<Recipe>> items = {Juice()};
        if (c.tutorial) {
            TutorialManager::Instance()->SetTutorial(TutorialTable::GetData(1));
            // Making the tutorial's recipe takes a draw of its own, so this one must be queued
            // before the item is built.
            scene.random().Push(0.1f);  // its cup
            items = {std::make_shared<Recipe>(FoodType::Drink, 0, RecipeTable::GetData(3), true)};
        }
        for (float draw : c.draws) scene.random().Push(draw);
        slot.guest->SetRecipes(GuestSlotScene::Order(items), c.isBoss, nullptr);
        EXPECT_EQ(GuestID(slot), c.guest);
        EXPECT_EQ(slot.guest->vip() != nullptr, c.vip);
        EXPECT_EQ(scene.Plays("effect/boss_warning"), c.bossWarnings);
        // An unused draw would be taken by the next case and shift its result, so the queue must
        // be empty here. This also shows how many draws each choice costs.
        EXPECT_EQ(scene.random().remaining(), 0u);
    }
    // Each seating is booked, also the one that kept the old guest.
    EXPECT_EQ(Booked(AchievementType::Guest), static_cast<int32_t>(cases.size()));
}

TEST(GuestObject, EachFilledCupServesTheFirstOpenDrinkItAnswersAndTheLastServedWinsTheOrder) {
    GuestSlotScene scene;
    GuestSlot slot;
    // The least of a HUD that the served-guest count needs: the interface and one quest cell with
    // a label.
    platform::SceneObject* hud = platform::SceneObject::Create("HUD");
    auto* ui = hud->AddComponent<GameUI>();
    auto* cell =
        platform::SceneObject::Create("GuestCount", hud->transform())->AddComponent<IngameQuestCell>();
    cell->m_valueLabel = platform::SceneObject::Create("Value", cell->sceneObject()->transform())
                             ->AddComponent<platform::UILabel>();
    ui->m_cells.emplace_back(cell);
    const auto a = Juice();
    const auto b = Juice();
    // Both items are the same juice, so either cup answers either item and the test can see which
    // item is chosen.
    scene.SeatNormal(slot, GuestSlotScene::Order({a, b}));
    scene.RunFor(3.0f);

    // The second cup answers the first open item as well as its own.
    slot.Fill(1);
    scene.RunFor(1.05f);
    EXPECT_EQ(a->Status, CommonStatus::Complete);
    EXPECT_EQ(b->Status, kOrdering);
    EXPECT_TRUE(slot.items[0]->done->activeSelf());
    EXPECT_FALSE(slot.items[1]->done->activeSelf());
    // The cup that was filled is cleared away, not the one standing under the served item.
    EXPECT_FALSE(slot.cups[1]->obj->activeSelf());
    EXPECT_TRUE(slot.cups[0]->obj->activeSelf());
    // The gauge counts time used, not time left. About 4.1 s had passed at the serve, which takes
    // 2 s off again.
    EXPECT_NEAR(slot.gauge->m_time, 4.1f - 2.0f, 0.1f);
    EXPECT_EQ(scene.Plays("effect/success"), 1);
    EXPECT_EQ(slot.guest->Status, kOrdering);
    EXPECT_EQ(slot.ended, 0);

    // Settling the order draws the side by which the guest leaves, so the draw has to be queued
    // before the last cup is filled.
    scene.ExitDraw();
    slot.Fill(0);
    scene.RunFor(1.05f);
    EXPECT_EQ(b->Status, CommonStatus::Complete);
    EXPECT_EQ(slot.guest->Status, CommonStatus::ValidReward);
    EXPECT_EQ(slot.ended, 1);
    // Two juices make 20, and the tip at rate 0.5 adds 10.
    EXPECT_EQ(slot.guest->totalCompletePrice(), 30);
    EXPECT_FALSE(slot.sheetObj->activeSelf());
    EXPECT_FALSE(slot.cups[0]->obj->activeSelf());
    EXPECT_EQ(Record(StageRecordType::SuccessOrder), 1);
    EXPECT_EQ(Booked(AchievementType::OrderSuccess), 1);
    EXPECT_EQ(Booked(AchievementType::NormalGuestOrderSuccess), 1);
    EXPECT_EQ(Booked(AchievementType::CelebrityOrderSuccess), 0);
    EXPECT_EQ(cell->m_valueLabel->text(), "[7ee915]1[-][e7d9bf]/10[-]");
    EXPECT_EQ(slot.guest->characterStatus(), GuestObject::CharacterStatus::Out);
    EXPECT_EQ(slot.Animation(), "happy_out");
    EXPECT_EQ(scene.Plays("effect/rabbit_happy"), 1);
}

// Follows the money from price and tip to the coins on the table. Sales and tips are booked at the
// serve, but the shift gold stays at 0 until the pile is collected.
TEST(GuestObject, PaymentIsThePriceWithItsTipAndThePileShowsACoinPerGoldPerCoin) {
    struct Case {
        std::string name;
        bool candy;
        bool tableUpgrade;
        bool vip;
        int64_t payment;
        int64_t sales;
        int64_t tips;
        int goldCoins;
        int silverCoins;
    };
    // Price 10, tip rate 0.5 at full patience, 10 gold a coin; a silver coin per gold of tip, five at most.
    const std::vector<Case> cases = {
        {"plain", false, false, false, 15, 10, 5, 2, 5},
        {"a candy doubles the price and quadruples the tip", true, false, false, 40, 20, 20, 4, 5},
        {"the table upgrade adds half the tip", false, true, false, 17, 10, 7, 2, 5},
        {"a VIP adds its own tip rate", false, false, true, 17, 10, 7, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuestSlotScene scene;
        GuestSlot slot;
        if (c.vip) (void)VipManager::Instance()->AddVip({1});
        if (c.tableUpgrade) {
            ASSERT_TRUE(EnchantManager::Instance()->Get(9002)->OnEnchant());
        }
        scene.SeatNormal(slot, GuestSlotScene::Order({Juice()}), c.vip);
        ASSERT_EQ(slot.guest->vip() != nullptr, c.vip);
        // Given after seating, since a candy is refused until the sheet shows.
        if (c.candy) {
            ASSERT_TRUE(slot.guest->AddCandy(Deco(1000)));
        }
        // A VIP served with this much patience draws for a gem before the draw for the exit, so
        // the two must be queued in this order.
        if (c.vip) scene.random().Push(0.9f);  // no star gem
        scene.ExitDraw();
        slot.Fill(0);
        scene.RunFor(1.05f);

        ASSERT_EQ(slot.guest->Status, CommonStatus::ValidReward);
        EXPECT_EQ(slot.guest->totalCompletePrice(), c.payment);
        EXPECT_EQ(GuestSlotScene::tally().SalesGold(), c.sales);
        EXPECT_EQ(GuestSlotScene::tally().TipGold(), c.tips);
        EXPECT_EQ(GuestSlotScene::tally().StageGold(), 0);
        EXPECT_EQ(GuestSlot::Shown(slot.goldCoins), c.goldCoins);
        EXPECT_EQ(GuestSlot::Shown(slot.silverCoins), c.silverCoins);
        EXPECT_FALSE(slot.starGem->sceneObject()->activeSelf());
        // A VIP counts as a celebrity, and its order must not be booked as a normal guest's.
        EXPECT_EQ(
            Booked(c.vip ? AchievementType::CelebrityOrderSuccess : AchievementType::NormalGuestOrderSuccess),
            1);
    }
}

// The three outcomes have different limits. Between 0.2 and 0.4 the guest still pays the full tip
// but leaves by the waiting exit and counts as unhappy; at 0.2 or less the tip falls too.
TEST(GuestObject, PatienceLeftChoosesTheTipTheExitAndTheUnhappyCount) {
    struct Case {
        std::string name;
        float servedAt;
        bool left;
        int64_t payment;
        int silverCoins;
        std::string exit;
        std::string sound;
        int32_t unhappy;
    };
    // Patience 10 s: served at 1.5 s leaves 0.85, at 6.5 s 0.35, at 8.5 s 0.15 (the Angry tip rate 0.2).
    const std::vector<Case> cases = {
        {"plenty left", 1.5f, true, 15, 5, "happy_out", "effect/rabbit_happy", 0},
        {"below 0.4 still tips as tranquil", 6.5f, false, 15, 5, "wait_out", "effect/rabbit_angry", 1},
        {"at 0.2 or less", 8.5f, true, 12, 2, "angry_out", "effect/rabbit_angry", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuestSlotScene scene;
        GuestSlot slot;
        scene.SeatNormal(slot, GuestSlotScene::Order({Juice()}));
        // The cup is filled 1.05 s early, so that it is served at about the time the case names.
        scene.RunFor(c.servedAt - 1.05f);
        scene.ExitDraw(c.left);
        slot.Fill(0);
        scene.RunFor(1.05f);

        ASSERT_EQ(slot.guest->Status, CommonStatus::ValidReward);
        EXPECT_EQ(slot.guest->totalCompletePrice(), c.payment);
        EXPECT_EQ(GuestSlot::Shown(slot.silverCoins), c.silverCoins);
        EXPECT_EQ(Record(StageRecordType::FailGuestSatisfaction), c.unhappy);
        EXPECT_EQ(slot.Animation(), c.exit);
        EXPECT_TRUE(slot.AnimationLoops());
        EXPECT_EQ(slot.skeleton->sortingOrder(), 49);
        EXPECT_EQ(scene.Plays(c.sound), 1);
        // The drawn side has to reach the walk's target, not just the choice of animation.
        EXPECT_EQ(slot.walk->to().get(), c.left ? slot.leftPoint : slot.rightPoint);
        scene.RunFor(GuestSlot::kWalkSeconds);
        EXPECT_EQ(slot.CharacterAt(), (c.left ? slot.leftPoint : slot.rightPoint)->position());
        EXPECT_TRUE(slot.guest->isOutCharacter());
    }
}

// A guest who got something pays for it even when the order fails. The status is ValidReward, as
// after a success, while the tally books a failed order and an unhappy guest.
TEST(GuestObject, PatienceRunningOutAfterOneOfTwoItemsPaysForItAndTheGuestLeavesAngry) {
    GuestSlotScene scene;
    GuestSlot slot;
    scene.SeatNormal(slot, GuestSlotScene::Order({Juice(), Juice()}));
    slot.Fill(0);
    scene.RunFor(1.05f);
    ASSERT_EQ(Record(StageRecordType::SuccessSellFood), 1);

    // The serve gave the patience back in full; below 0.3 the guest waits impatiently.
    scene.RunFor(7.5f);
    EXPECT_EQ(slot.Animation(), "wait");
    EXPECT_TRUE(slot.AnimationLoops());
    EXPECT_EQ(slot.guest->Status, kOrdering);

    // 7.5 s and 2.6 s make 10.1 s, just past the end of the patience.
    scene.RunFor(2.6f);
    EXPECT_EQ(slot.guest->Status, CommonStatus::ValidReward);
    EXPECT_EQ(slot.ended, 1);
    EXPECT_EQ(Record(StageRecordType::FailOrder), 1);
    EXPECT_EQ(Record(StageRecordType::SuccessOrder), 0);
    EXPECT_EQ(Record(StageRecordType::FailGuestSatisfaction), 1);
    // No patience left: the Leave tip of 0.
    EXPECT_EQ(slot.guest->totalCompletePrice(), 10);
    EXPECT_EQ(GuestSlotScene::tally().TipGold(), 0);
    EXPECT_EQ(GuestSlot::Shown(slot.goldCoins), 1);
    EXPECT_EQ(GuestSlot::Shown(slot.silverCoins), 0);
    EXPECT_FALSE(slot.sheetObj->activeSelf());
    EXPECT_FALSE(slot.cups[1]->obj->activeSelf());
    // The guest first shows its anger on the spot, once and without looping, and is still in Order
    // status. The way out begins when that look is over.
    EXPECT_EQ(slot.Animation(), "angry");
    EXPECT_FALSE(slot.AnimationLoops());
    EXPECT_EQ(slot.guest->characterStatus(), GuestObject::CharacterStatus::Order);

    // The exit is drawn when the walk starts, not when the order ends, so queueing the draw here
    // is early enough.
    scene.ExitDraw();
    scene.RunFor(0.85f);
    EXPECT_EQ(slot.guest->characterStatus(), GuestObject::CharacterStatus::Out);
    EXPECT_EQ(slot.Animation(), "angry_out");
    // Leaving must not report the end of the order a second time.
    EXPECT_EQ(slot.ended, 1);
}

TEST(GuestObject, NothingServedLeavesNoPileAndFreesTheSlotOnceTheGuestHasWalkedOut) {
    GuestSlotScene scene;
    GuestSlot slot;
    scene.SeatNormal(slot, GuestSlotScene::Order({Juice()}));
    scene.ExitDraw();
    // The full patience of 10 s passes with nothing served. The guest owes nothing, so the order
    // goes to EndOrder without a pile to tap.
    scene.RunFor(10.0f);
    EXPECT_EQ(slot.guest->Status, CommonStatus::EndOrder);
    EXPECT_EQ(slot.guest->totalCompletePrice(), 0);
    EXPECT_FALSE(slot.pile->sceneObject()->activeSelf());
    EXPECT_EQ(slot.ended, 1);

    // The angry look lasts 0.8 s and the walk 1.2 s, so at 1.8 s the guest is still on its way.
    // The next 0.3 s bring it to 2.1 s, and the slot frees itself without a tap.
    scene.RunFor(0.8f + 1.0f);
    EXPECT_EQ(slot.finished, 0);
    scene.RunFor(0.3f);
    EXPECT_EQ(slot.guest->Status, CommonStatus::Cache);
    EXPECT_EQ(slot.finished, 1);
}

// The slot waits for two things, the guest gone and the pile taken, and whichever comes second
// frees it. Both orders must end in exactly one finish.
TEST(GuestObject, APaidSlotFreesOnceTheGuestHasGoneAndItsPileWasTappedInEitherOrder) {
    for (bool tapFirst : {true, false}) {
        SCOPED_TRACE(tapFirst ? "tapped while walking out" : "tapped after walking out");
        GuestSlotScene scene;
        GuestSlot slot;
        scene.SeatNormal(slot, GuestSlotScene::Order({Juice()}));
        scene.ExitDraw();
        slot.Fill(0);
        scene.RunFor(1.05f);
        ASSERT_EQ(slot.guest->Status, CommonStatus::ValidReward);
        EXPECT_TRUE(slot.pile->sceneObject()->activeSelf());
        EXPECT_EQ(scene.Plays("effect/coin"), 1);

        if (!tapFirst) {
            scene.RunFor(GuestSlot::kWalkSeconds + 0.05f);
            EXPECT_TRUE(slot.guest->isOutCharacter());
            // The guest has left, but the unpaid pile keeps the slot in ValidReward, so no new
            // guest can be seated over it.
            EXPECT_EQ(slot.guest->Status, CommonStatus::ValidReward);
            EXPECT_EQ(slot.finished, 0);
        }
        // Each tap that sends off a coin takes one draw. The second tap further down queues none,
        // as it has nothing to send.
        scene.random().Push(0.5f);  // the coin's curve
        if (tapFirst) {
            slot.guest->onClick();
        } else {
            // A tap on the slot point reaches the handler the template binds.
            scene.t().TapWorld({GuestSlot::kX, 1.0f, 0});
        }
        EXPECT_EQ(scene.Plays("effect/gold_fly"), 1);
        EXPECT_FALSE(slot.pile->sceneObject()->activeSelf());
        EXPECT_TRUE(scene.coinCell->isPlay);
        EXPECT_EQ(slot.finished, tapFirst ? 0 : 1);
        // Complete marks a slot whose pile is taken while the guest is still walking; Cache marks
        // one ready for the next guest.
        EXPECT_EQ(slot.guest->Status, tapFirst ? CommonStatus::Complete : CommonStatus::Cache);

        // The gold joins the shift gold when the coin lands, 1.25 s after the tap.
        scene.RunFor(1.2f);
        EXPECT_EQ(GuestSlotScene::tally().StageGold(), 0);
        EXPECT_EQ(slot.finished, 1);
        EXPECT_EQ(slot.guest->Status, CommonStatus::Cache);
        // 1.3 s after the tap, so the coin has landed at 1.25 s.
        scene.RunFor(0.1f);
        EXPECT_EQ(GuestSlotScene::tally().StageGold(), 15);
        // A second tap finds nothing to collect.
        slot.guest->onClick();
        scene.RunFor(1.3f);
        EXPECT_EQ(GuestSlotScene::tally().StageGold(), 15);
        EXPECT_EQ(slot.finished, 1);
    }
}

// With true, ReceiveReward adds the gold at once: no coin flies, and the status goes straight to
// Cache without waiting for the walk.
TEST(GuestObject, TheEndOfTheDayCollectsAPileAtOnceWithoutFreeingTheSlotAgain) {
    GuestSlotScene scene;
    GuestSlot paid;
    GuestSlot ordering("Guest1");
    scene.SeatNormal(paid, GuestSlotScene::Order({Juice()}));
    scene.ExitDraw();
    paid.Fill(0);
    scene.RunFor(1.05f);
    ASSERT_EQ(paid.guest->Status, CommonStatus::ValidReward);

    paid.guest->ReceiveReward(true);
    EXPECT_EQ(GuestSlotScene::tally().StageGold(), 15);
    EXPECT_EQ(paid.guest->Status, CommonStatus::Cache);
    EXPECT_FALSE(paid.pile->sceneObject()->activeSelf());
    EXPECT_EQ(scene.Plays("effect/gold_fly"), 1);
    EXPECT_FALSE(scene.coinCell->isPlay);

    // Meanwhile the paid guest walks out: its slot raises no second finish.
    scene.SeatNormal(ordering, GuestSlotScene::Order({Juice()}));
    // A guest who is still ordering has nothing to collect, so the call leaves its status and the
    // shift gold as they were.
    ordering.guest->ReceiveReward(true);
    EXPECT_EQ(ordering.guest->Status, kOrdering);
    EXPECT_EQ(GuestSlotScene::tally().StageGold(), 15);
    EXPECT_TRUE(paid.guest->isOutCharacter());
    // The slot was already in Cache when the guest arrived outside; a finish raised now would free
    // it twice.
    EXPECT_EQ(paid.finished, 0);
    EXPECT_EQ(paid.guest->Status, CommonStatus::Cache);
}

// Covers callbacks that outlive their target. The gold of a coin in flight belongs to the shift
// and must still arrive, while a guest that is gone must not be called by its gauge, its cups or
// its skeleton.
TEST(GuestObject, ASlotDestroyedMidwayHearsNothingMoreWhileItsFlyingCoinStillLands) {
    GuestSlotScene scene;
    {
        GuestSlot slot;
        scene.SeatNormal(slot, GuestSlotScene::Order({Juice()}));
        scene.ExitDraw();
        slot.Fill(0);
        scene.RunFor(1.05f);
        scene.random().Push(0.5f);
        slot.guest->onClick();
        // Destroyed with the coin still in the air, before the gold is booked.
        scene.t().app().world().DestroyImmediate(slot.obj);
    }
    scene.RunFor(1.3f);
    EXPECT_EQ(GuestSlotScene::tally().StageGold(), 15);

    // Guests gone while their sheets, cups and skeletons stay: no patience end, no served cup, no
    // walk-out after the angry look.
    GuestSlot angry("Guest1");
    GuestSlot served("Guest2");
    scene.SeatNormal(angry, GuestSlotScene::Order({Juice()}));
    scene.SeatNormal(served, GuestSlotScene::Order({Juice()}));
    // The angry guest was seated one walk earlier, so it has used a little over 10 s and is inside
    // its 0.8 s look. The other has used 9.2 s and is still waiting.
    scene.RunFor(9.2f);
    ASSERT_EQ(angry.Animation(), "angry");
    ASSERT_EQ(served.guest->Status, kOrdering);
    // Queued as a probe: a walk out would take it, so finding it unused at the end shows that none
    // began.
    scene.ExitDraw();
    const int32_t sold = Record(StageRecordType::SuccessSellFood);
    // Destroys the guest component alone; the slot's object, cups and gauge live on and can still
    // raise their events.
    scene.t().app().world().DestroyImmediate(served.guest);
    scene.t().app().world().DestroyImmediate(angry.guest);
    served.Fill(0);
    // Longer than a whole patience, so whatever was pending has had time to fire. The one failed
    // order is the angry guest's, booked before it was destroyed.
    scene.RunFor(11.0f);
    EXPECT_EQ(Record(StageRecordType::SuccessSellFood), sold);
    EXPECT_EQ(Record(StageRecordType::FailOrder), 1);
    EXPECT_EQ(served.ended, 0);
    EXPECT_EQ(scene.random().remaining(), 1u);
    EXPECT_EQ(angry.CharacterAt(), angry.waitPoint->position());
}

TEST(GuestObject, ACandyIsTakenOncePerGuestAndOnlyWhileItsSheetShows) {
    GuestSlotScene scene;
    GuestSlot slot;
    scene.random().Push(0.9f);
    scene.random().Push(0.1f);
    slot.guest->SetRecipes(GuestSlotScene::Order({Juice()}), false, nullptr);
    // The guest is still walking in and its sheet is hidden, so the candy is refused.
    scene.RunFor(0.5f);
    EXPECT_FALSE(slot.guest->AddCandy(Deco(1000)));

    // The walk ends after 0.75 s more and about 3 s of patience go by, enough for the 2 s given
    // back to show in full.
    scene.RunFor(0.75f + 3.0f);
    const float elapsed = slot.gauge->m_time;
    EXPECT_TRUE(slot.guest->AddCandy(Deco(1000)));
    EXPECT_EQ(slot.guest->receivedCandyData(), Deco(1000));
    EXPECT_EQ(scene.Plays("effect/candy"), 1);
    EXPECT_NEAR(slot.gauge->m_time, elapsed - 2.0f, 1e-4f);
    EXPECT_TRUE(slot.candy->sceneObject()->activeSelf());
    EXPECT_TRUE(slot.candy->isPlaying());
    // The first alert of the scene is taken for the candy. The second staying in Cache below shows
    // that a refused candy raises none.
    CandyAlertObject* alert = scene.alerts[0];
    EXPECT_EQ(alert->Status, kOrdering);
    EXPECT_EQ(alert->m_timeValue->text(), "+2s");
    EXPECT_EQ(alert->cacheTransform()->position(), slot.obj->transform()->position());

    // The candy already given is remembered, so the same one is turned down and neither sound nor
    // patience is given again.
    EXPECT_FALSE(slot.guest->AddCandy(Deco(1000)));
    EXPECT_EQ(scene.alerts[1]->Status, CommonStatus::Cache);
    EXPECT_EQ(scene.Plays("effect/candy"), 1);
}

// The call answers whether the dish was taken, which tells the caller whether to use it up. A
// refusal must change nothing, neither an item's status nor the patience.
TEST(GuestObject, ASideDishIsServedOnlyToAnOpenItemItAnswers) {
    GuestSlotScene scene;
    GuestSlot slot;
    const auto cone = Cone();
    scene.SeatNormal(slot, GuestSlotScene::Order({cone, Juice()}));
    scene.RunFor(3.0f);
    SideDishView cookie;
    cookie.view->Show(OrderedSideDish(12), false, 1.0f);
    SideDishView vanilla;
    vanilla.view->Show(OrderedSideDish(11), false, 1.0f);

    // The cookie answers neither the cone nor the juice.
    EXPECT_FALSE(slot.guest->isCompleteSideDish(cookie.view));
    EXPECT_EQ(cone->Status, kOrdering);
    const float elapsed = slot.gauge->m_time;
    EXPECT_TRUE(slot.guest->isCompleteSideDish(vanilla.view));
    EXPECT_EQ(cone->Status, CommonStatus::Complete);
    EXPECT_TRUE(slot.items[0]->done->activeSelf());
    EXPECT_NEAR(slot.gauge->m_time, elapsed - 2.0f, 1e-4f);
    EXPECT_EQ(slot.guest->Status, kOrdering);
    // The one cone is served.
    EXPECT_FALSE(slot.guest->isCompleteSideDish(vanilla.view));

    // Settled guests take nothing more, or a dish would be booked as sold and never paid.
    auto lateCone = Cone();
    GuestSlot late("Guest1");
    scene.SeatNormal(late, GuestSlotScene::Order({lateCone, Juice()}));
    scene.ExitDraw();  // the first guest's, whose patience ends meanwhile
    // Both guests run out of patience here. The first one does so early enough to start walking
    // out and takes the queued draw; the late one is still showing its anger at the end and needs
    // none.
    scene.RunFor(10.0f);
    ASSERT_EQ(late.guest->Status, CommonStatus::EndOrder);
    const int32_t sold = Record(StageRecordType::SuccessSellFood);
    EXPECT_FALSE(late.guest->isCompleteSideDish(vanilla.view));
    EXPECT_EQ(lateCone->Status, kOrdering);
    EXPECT_EQ(Record(StageRecordType::SuccessSellFood), sold);
    EXPECT_EQ(late.ended, 1);
}

TEST(GuestObject, ACupIsFoundNearestAmongTheOpenCounterCups) {
    GuestSlotScene scene;
    GuestSlot slot;
    GuestObject* guest = slot.guest;
    OrderObject* left = slot.cups[0]->holder;
    OrderObject* right = slot.cups[1]->holder;
    // Four ways to find a cup: GetNear and GetActive look at open cups, getCache at idle ones, and
    // GetFirst goes by index whatever the status, with null outside the range. Before seating both
    // cups are idle, so the first two find nothing.
    EXPECT_EQ(guest->GetNearPickupOrderObject({-3.9f, 0, 0}), nullptr);
    EXPECT_EQ(guest->GetActivePickUpOrderObject(1), nullptr);
    EXPECT_EQ(guest->getCachePickupOrderObject(), left);
    EXPECT_EQ(guest->GetFirstPickupOrderObject(1), right);
    EXPECT_EQ(guest->GetFirstPickupOrderObject(2), nullptr);
    EXPECT_EQ(guest->GetFirstPickupOrderObject(-1), nullptr);
    EXPECT_EQ(guest->GetFirstSheetOrderObject(), slot.items[0]->holder);

    scene.SeatNormal(slot, GuestSlotScene::Order({Juice(), Juice()}));
    EXPECT_EQ(guest->GetNearPickupOrderObject({-4.5f, 0.5f, 0}), left);
    EXPECT_EQ(guest->GetNearPickupOrderObject({-3.2f, 0.5f, 0}), right);
    EXPECT_EQ(guest->GetNearPickupOrderObject({GuestSlot::kX, 0.5f, 0}), left);
    EXPECT_EQ(guest->GetActivePickUpOrderObject(1), left);
    // Both drinks have taken a cup, so no idle one is left.
    EXPECT_EQ(guest->getCachePickupOrderObject(), nullptr);

    slot.Fill(0);
    scene.RunFor(1.05f);
    // This point is nearest to the left cup, but that one has been served and is skipped. It is
    // idle again, so getCache hands it out.
    EXPECT_EQ(guest->GetNearPickupOrderObject({-4.5f, 0.5f, 0}), right);
    EXPECT_EQ(guest->GetActivePickUpOrderObject(0), right);
    EXPECT_EQ(guest->getCachePickupOrderObject(), left);
}

// Gems go into the tally at the serve, without waiting for the tap that gold needs. The picture on
// the table shows whether any dropped.
TEST(GuestObject, AVipServedAtEaseMayDropStarGemsThatTheTallyKeepsAtOnce) {
    struct Case {
        std::string name;
        float servedAt;
        std::vector<float> gemDraws;
        int64_t gems;
    };
    const std::vector<Case> cases = {
        {"drawn to drop", 1.5f, {0.1f}, 2},
        {"drawn to keep them", 1.5f, {0.9f}, 0},
        {"served with 0.3 or less left: no draw", 8.0f, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuestSlotScene scene;
        GuestSlot slot;
        (void)VipManager::Instance()->AddVip({1});
        scene.SeatNormal(slot, GuestSlotScene::Order({Juice()}), true);
        scene.RunFor(c.servedAt - 1.05f);
        // Queued before the exit draw, because the gem is drawn first.
        for (float draw : c.gemDraws) scene.random().Push(draw);
        scene.ExitDraw();
        slot.Fill(0);
        scene.RunFor(1.05f);
        ASSERT_EQ(slot.guest->Status, CommonStatus::ValidReward);
        EXPECT_EQ(GuestSlotScene::tally().StarGem(), c.gems);
        EXPECT_EQ(slot.starGem->sceneObject()->activeSelf(), c.gems > 0);
        EXPECT_EQ(scene.random().remaining(), 0u);
    }
}

// Ordinary patience would end after 10 s; here the guest is still ordering 15 s after its arrival.
// The tap moves the tutorial on just when the current step is the coin's.
TEST(GuestObject, TheTutorialsGuestNeverRunsOutOfPatienceAndItsCoinStepMovesOnWithTheTap) {
    struct Case {
        std::string name;
        int step;
        TutorialStatus after;
        int current;
    };
    const std::vector<Case> cases = {
        {"the coin step", 3, TutorialStatus::Complete, 0},
        {"another step", 1, TutorialStatus::Play, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuestSlotScene scene;
        LoadTutorialSteps(scene.c);
        GuestSlot slot;
        platform::SceneObject* hud = platform::SceneObject::Create("HUD");
        GameUI* ui = hud->AddComponent<GameUI>();
        ui->m_touchAreaObject = platform::SceneObject::Create("TouchArea", hud->transform());
        TutorialManager* tutorial = TutorialManager::Instance();
        tutorial->SetTutorial(TutorialTable::GetData(c.step));
        // Touch is blocked as the step begins and is let through again once the guest has arrived.
        ASSERT_FALSE(ui->IsTouch());

        // No draws are queued, since a tutorial guest is not picked by chance.
        slot.guest->SetRecipes(GuestSlotScene::Order({Juice()}), false, nullptr);
        scene.RunFor(GuestSlot::kWalkSeconds + 0.05f);
        EXPECT_TRUE(ui->IsTouch());
        scene.RunFor(15.0f);
        EXPECT_EQ(slot.guest->Status, kOrdering);

        scene.ExitDraw();
        slot.Fill(0);
        scene.RunFor(1.05f);
        ASSERT_EQ(slot.guest->Status, CommonStatus::ValidReward);
        scene.random().Push(0.5f);
        slot.guest->onClick();
        EXPECT_EQ(tutorial->TutorialStatus, c.after);
        const TutorialData* step = tutorial->CurrentTutorialData();
        // 0 means that no step is current, which is what completing the coin step leaves behind.
        EXPECT_EQ(step ? step->id() : 0, c.current);
    }
}

// The items are served one after the other, about a second apart, in the order of the sheet. The
// tall drink also carries a straw, so the filled cup has to be given its decoration to answer the
// item.
TEST(GuestObject, AutoCompleteServesTheWholeOrderByItself) {
    GuestSlotScene scene;
    GuestSlot slot;
    const auto dish = Cone();
    const auto tall = OrderedDrink(2, {1, 2}, {21});
    scene.SeatNormal(slot, GuestSlotScene::Order({tall, dish}));
    // Queued in advance, as the last item served settles the order and draws the exit.
    scene.ExitDraw();
    slot.guest->AutoComplete();
    scene.RunFor(1.05f);
    EXPECT_EQ(tall->Status, CommonStatus::Complete);
    EXPECT_EQ(dish->Status, kOrdering);
    scene.RunFor(1.0f);
    EXPECT_EQ(dish->Status, CommonStatus::Complete);
    EXPECT_EQ(slot.guest->Status, CommonStatus::ValidReward);
    EXPECT_EQ(Record(StageRecordType::SuccessOrder), 1);
}

// The guest models whose skeletons the asset cache holds, of Rabbit, Bear and Fox.
std::vector<std::string> CachedCharacters() {
    std::vector<std::string> out;
    for (const char* model : {"Rabbit", "Bear", "Fox"}) {
        const std::string path = std::string("Guest/") + model + "/skeleton_SkeletonData";
        for (const auto& [category, map] : ResourcesManager::cachedAsset())
            if (category == AssetBundleType::None && map.count(path)) out.emplace_back(model);
    }
    return out;
}

TEST(GuestObject, ADaysSkeletonsAreLoadedBeforeItsGuestsWalkInAndSeatingLoadsNoMore) {
    GuestSlotScene scene;
    struct Case {
        std::string name;
        int stage;
        std::vector<std::string> loaded;
    };
    // Stage 1 seats guest 1 and the vip's Fox; stage 99 adds its boss, the Bear.
    const std::vector<Case> cases = {
        {"no stage", 0, {}},
        {"normal guests and the vip", 1, {"Rabbit", "Fox"}},
        {"with the boss", 99, {"Rabbit", "Bear", "Fox"}},
    };
    // Two caches are involved, the loaded assets and the skeleton data made from them. Both are
    // emptied before each case, or one filled earlier would hide a missing load.
    auto& skeletons = scene.t().app().System<platform::SkeletonDataCache>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourcesManager::CleanCached(AssetBundleType::None);
        skeletons.Clear();
        GuestObject::PreloadCharacters(StageTable::GetData(c.stage));
        EXPECT_EQ(CachedCharacters(), c.loaded);
        EXPECT_EQ(skeletons.size(), c.loaded.size());
    }

    GuestSlot slot;
    GuestSlotScene::Enter(1);
    ResourcesManager::CleanCached(AssetBundleType::None);
    skeletons.Clear();
    GuestObject::PreloadCharacters(QBUser::EnterStageData);
    scene.SeatNormal(slot, GuestSlotScene::Order({Juice()}));
    EXPECT_EQ(slot.skeleton->skeletonDataAsset(), "Guest/Rabbit/skeleton_SkeletonData");
    // Still the two that were preloaded: seating took the Rabbit from the cache and added nothing.
    EXPECT_EQ(skeletons.size(), 2u);
}

}  // namespace
