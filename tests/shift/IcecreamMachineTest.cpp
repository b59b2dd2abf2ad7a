#include <gtest/gtest.h>

#include <set>
#include <string>

#include "IcecreamTestScene.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/TutorialData.h"

using namespace Tollbrook;
using Tollbrook::testing::IcecreamTestScene;

namespace {

constexpr std::string_view kSideDishHeader =
    "ID\tName_ENG\tSideDishType\tEnchantIdQuantity\tEnchantIdRefillTime\tLockTownID\tLockTownBusinessDays\t"
    "PurchasePrice\tFileName\n";

int Pooled(const SideDishGameManager& machine) {
    int n = 0;
    for (const auto& item : machine.m_icecreamObjects)
        n += item->GetCommonStatus() == CommonStatus::Cache ? 1 : 0;
    return n;
}

}  // namespace

// Each lever unlocks as many slots as its capacity upgrade, truncated, and only for an unlocked side dish;
// the covers show over the rest.
TEST(SideDishGameManager, InitUnlocksEachLeversSlotsByItsCapacityUpgrade) {
    struct Case {
        std::string_view name;
        std::string_view bananaRow;
        int banana;
        int choco;
    };
    const Case cases[] = {
        {"2.5 slots unlock two", "1\tBanana\tIcecream\t3101\t3102\t1\t0\t5\tbanana\n", 2, 3},
        {"a lock town not owned", "1\tBanana\tIcecream\t3101\t3102\t2\t0\t5\tbanana\n", 0, 3},
        {"too few business days", "1\tBanana\tIcecream\t3101\t3102\t1\t4\t5\tbanana\n", 0, 3},
        {"no capacity upgrade", "1\tBanana\tIcecream\t0\t3102\t1\t0\t5\tbanana\n", 0, 3},
        {"no row", "", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IcecreamTestScene scene;
        scene.Load<SideDishTable>(std::string(kSideDishHeader) + std::string(c.bananaRow) +
                                  "2\tChoco\tIcecream\t3201\t3202\t1\t0\t0\tchoco\n");
        scene.machine->Init();
        EXPECT_TRUE(scene.machine->sceneObject()->activeSelf());
        EXPECT_EQ(scene.machine->ValidSlotCount(IcecreamType::Banana), c.banana);
        EXPECT_EQ(scene.machine->ValidSlotCount(IcecreamType::Choco), c.choco);
        for (int i = 0; i < 6; ++i) {
            const int unlocked = i < 3 ? c.banana : c.choco;
            EXPECT_EQ(scene.machine->m_covers[static_cast<size_t>(i)]->activeSelf(), i % 3 >= unlocked) << i;
        }
        // A lever without slots makes nothing.
        if (c.banana == 0) {
            scene.Tap(IcecreamTestScene::kBananaLever);
            scene.RunFor(2.5f);
            EXPECT_EQ(scene.Plays("effect/icecream_ing"), 0);
            EXPECT_EQ(Pooled(*scene.machine), 6);
            EXPECT_EQ(IcecreamTestScene::RefillGold(), 0);
        }
    }
}

// A tap pays at once and pours: the ice cream slides 0.656 down from the pour point for the pouring time,
// then parks in the lever's first slot, draggable at its resting depth, and the lever is free again.
TEST(SideDishGameManager, ALeverTapPaysAndPoursAnIceCreamIntoTheFirstFreeSlot) {
    IcecreamTestScene scene;
    scene.machine->Init();
    scene.Tap(IcecreamTestScene::kBananaLever);
    IcecreamObject* item = scene.Item(0);
    EXPECT_EQ(scene.Plays("effect/icecream_ing"), 1);
    EXPECT_EQ(IcecreamTestScene::RefillGold(), -5);
    EXPECT_FALSE(scene.machine->IsValidMaking(IcecreamType::Banana));
    EXPECT_TRUE(scene.machine->IsValidMaking(IcecreamType::Choco));
    EXPECT_TRUE(item->sceneObject()->activeSelf());
    EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Use);
    EXPECT_EQ(item->m_icecreamAnimationStatus, IcecreamAnimationStatus::Pour);
    EXPECT_EQ(item->m_sideDishUI->GetSideDishData(), SideDishTable::GetData(1));
    EXPECT_EQ(item->m_sideDishUI->m_mainSprite->sprite(), "Ingame/SideDish/icecream_banana");
    EXPECT_EQ(item->m_sideDishUI->m_mainSprite->sortingOrder(), 216);
    EXPECT_EQ(item->m_sideDishUI->m_jellyTopSprite->sortingOrder(), 228);

    scene.RunFor(1.0f);
    const platform::Vector3 half = item->cacheTransform()->position();
    EXPECT_NEAR(half.x, -5.0f, 1e-4f);
    EXPECT_NEAR(half.y, -1.0f - 0.328f, 0.02f);
    EXPECT_EQ(scene.Plays("effect/icecream_on"), 0);
    // Nothing takes a pouring ice cream in hand.
    scene.Drag(half, IcecreamTestScene::kNeutralPoint);
    EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Use);

    scene.RunFor(1.1f);
    EXPECT_EQ(scene.Plays("effect/icecream_on"), 1);
    EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_EQ(item->m_icecreamAnimationStatus, IcecreamAnimationStatus::None);
    EXPECT_EQ(item->Index, 0);
    EXPECT_EQ(item->cacheTransform()->position(), IcecreamTestScene::WaitPoint(0));
    EXPECT_TRUE(scene.machine->IsValidMaking(IcecreamType::Banana));
    EXPECT_EQ(scene.machine->TakenCount(IcecreamType::Banana), 1);
    EXPECT_EQ(scene.machine->FreeSlot(IcecreamType::Banana), 1);
    EXPECT_EQ(item->m_sideDishUI->m_mainSprite->sortingOrder(), 216);
    EXPECT_EQ(IcecreamTestScene::RefillGold(), -5);

    // The chocolate lever fills its own slots, from slot 3, and costs nothing.
    scene.Pour(IcecreamType::Choco);
    IcecreamObject* choco = scene.Waiting(3);
    ASSERT_NE(choco, nullptr);
    EXPECT_EQ(choco->m_sideDishUI->GetSideDishData(), SideDishTable::GetData(2));
    EXPECT_EQ(IcecreamTestScene::RefillGold(), -5);
}

// While a lever pours, further taps on it are ignored: three quick taps make and charge one ice cream.
TEST(SideDishGameManager, TapsOnAPouringLeverAreIgnored) {
    IcecreamTestScene scene;
    scene.machine->Init();
    for (int i = 0; i < 3; ++i) {
        scene.Tap(IcecreamTestScene::kBananaLever);
        scene.RunFor(0.2f);
    }
    scene.RunFor(2.0f);
    EXPECT_EQ(scene.Plays("effect/icecream_ing"), 1);
    EXPECT_EQ(IcecreamTestScene::RefillGold(), -5);
    EXPECT_EQ(Pooled(*scene.machine), 5);
    EXPECT_NE(scene.Waiting(0), nullptr);
    EXPECT_EQ(scene.Waiting(1), nullptr);
}

// Slots fill in order up to the unlocked count; a slot given up is the next one filled.
TEST(SideDishGameManager, SlotsFillInOrderUpToTheUnlockedCountAndAFreedSlotIsReused) {
    IcecreamTestScene scene;
    scene.machine->Init();
    scene.Pour(IcecreamType::Banana);
    scene.Pour(IcecreamType::Banana);
    IcecreamObject* first = scene.Waiting(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(scene.Waiting(1), nullptr);
    // Two of three slots unlocked: with both taken there is no slot to fill, and a third tap does
    // nothing, unpaid.
    EXPECT_EQ(scene.machine->FreeSlot(IcecreamType::Banana), -1);
    EXPECT_FALSE(scene.machine->IsTakenSlot(2));
    scene.Pour(IcecreamType::Banana);
    EXPECT_EQ(scene.Plays("effect/icecream_ing"), 2);
    EXPECT_EQ(IcecreamTestScene::RefillGold(), -10);
    EXPECT_EQ(scene.Waiting(2), nullptr);

    scene.Drag(IcecreamTestScene::WaitPoint(0), IcecreamTestScene::kTrashAt);
    EXPECT_EQ(first->GetCommonStatus(), CommonStatus::Cache);
    EXPECT_EQ(scene.machine->FreeSlot(IcecreamType::Banana), 0);
    scene.Pour(IcecreamType::Banana);
    IcecreamObject* next = scene.Waiting(0);
    ASSERT_NE(next, nullptr);
    // The pool is used in scene order: the one thrown away is the first free again.
    EXPECT_EQ(next, first);
}

// An ice cream flying back to its slot still owns it: a tap in that moment parks the new one elsewhere,
// or, with every unlocked slot owned, does nothing.
TEST(SideDishGameManager, AnIceCreamFlyingBackStillOwnsItsSlot) {
    IcecreamTestScene scene;
    scene.machine->Init();
    scene.Pour(IcecreamType::Banana);
    IcecreamObject* first = scene.Waiting(0);
    ASSERT_NE(first, nullptr);

    scene.Drag(IcecreamTestScene::WaitPoint(0), IcecreamTestScene::kNeutralPoint);
    ASSERT_EQ(first->GetCommonStatus(), CommonStatus::Move);
    EXPECT_TRUE(scene.machine->IsTakenSlot(0));
    scene.Tap(IcecreamTestScene::kBananaLever);
    ASSERT_EQ(scene.Plays("effect/icecream_ing"), 2);
    scene.RunFor(IcecreamTestScene::kBananaPourSec + 0.1f);
    EXPECT_EQ(scene.Waiting(0), first);
    IcecreamObject* second = scene.Waiting(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    // Both unlocked slots owned, one of them by an ice cream on its way back: the tap is ignored.
    scene.Drag(IcecreamTestScene::WaitPoint(1), IcecreamTestScene::kNeutralPoint);
    ASSERT_EQ(second->GetCommonStatus(), CommonStatus::Move);
    scene.Tap(IcecreamTestScene::kBananaLever);
    scene.RunFor(IcecreamTestScene::kBananaPourSec + 0.1f);
    EXPECT_EQ(scene.Plays("effect/icecream_ing"), 2);
    std::set<int> slots;
    for (const auto& item : scene.machine->m_icecreamObjects) {
        if (item->GetCommonStatus() == CommonStatus::Valid) {
            EXPECT_TRUE(slots.insert(item->Index).second);
        }
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1}));
}

// A lever that could never finish its pour refuses at once: no sound, no charge, no ice cream taken
// from the pool, and it is not left pouring, so it answers again once it can pour.
TEST(SideDishGameManager, ALeverWithoutItsPouringTimeRefusesAndStaysUsable) {
    struct Case {
        std::string_view name;
        std::string_view refillID;
    };
    for (const Case& c : {Case{"no refill-time upgrade", "0"}, Case{"an upgrade id without a row", "3999"}}) {
        SCOPED_TRACE(c.name);
        IcecreamTestScene scene;
        scene.Load<SideDishTable>(std::string(kSideDishHeader) + "1\tBanana\tIcecream\t3101\t" +
                                  std::string(c.refillID) + "\t1\t0\t5\tbanana\n" +
                                  "2\tChoco\tIcecream\t3201\t3202\t1\t0\t0\tchoco\n");
        scene.machine->Init();
        ASSERT_EQ(scene.machine->ValidSlotCount(IcecreamType::Banana), 2);
        scene.Tap(IcecreamTestScene::kBananaLever);
        scene.RunFor(3.0f);
        EXPECT_EQ(scene.Plays("effect/icecream_ing"), 0);
        EXPECT_EQ(IcecreamTestScene::RefillGold(), 0);
        EXPECT_EQ(Pooled(*scene.machine), 6);
        EXPECT_TRUE(scene.machine->IsValidMaking(IcecreamType::Banana));
        EXPECT_FALSE(scene.machine->m_leverTweens[0]->enabled());

        // Given its pouring time the same lever pours.
        scene.Load<SideDishTable>(IcecreamTestScene::kSideDishs);
        scene.machine->Init();
        scene.Pour(IcecreamType::Banana);
        EXPECT_NE(scene.Waiting(0), nullptr);
    }
}

// The lever is pulled at the tap and swings back once the pull ends; the swing back's end does nothing.
TEST(SideDishGameManager, ALeverIsPulledAndSwingsBack) {
    IcecreamTestScene scene;
    scene.machine->Init();
    platform::TweenRotation* lever = scene.machine->m_leverTweens[0].get();
    scene.Tap(IcecreamTestScene::kBananaLever);
    scene.RunFor(0.1f);
    EXPECT_LT(scene.bananaLever->transform()->localEulerAngles().z, -1.0f);
    EXPECT_EQ(lever->direction(), platform::UITweener::Direction::Forward);
    scene.RunFor(0.2f);
    EXPECT_EQ(lever->direction(), platform::UITweener::Direction::Reverse);
    scene.RunFor(0.3f);
    EXPECT_FALSE(lever->enabled());
    EXPECT_NEAR(scene.bananaLever->transform()->localEulerAngles().z, 0.0f, 1e-4f);

    // The next pull starts from the rest position again, not from the far end of the last swing.
    scene.RunFor(IcecreamTestScene::kBananaPourSec);
    scene.Tap(IcecreamTestScene::kBananaLever);
    scene.RunFor(0.1f);
    EXPECT_LT(scene.bananaLever->transform()->localEulerAngles().z, -1.0f);
    EXPECT_EQ(lever->direction(), platform::UITweener::Direction::Forward);
    scene.RunFor(0.5f);
    EXPECT_FALSE(lever->enabled());
    EXPECT_NEAR(scene.bananaLever->transform()->localEulerAngles().z, 0.0f, 1e-4f);
}

// The banana lever moves a (SideDish, Touch) tutorial step on; the chocolate lever has no step.
TEST(SideDishGameManager, OnlyTheBananaLeverAdvancesTheSideDishTouchStep) {
    constexpr std::string_view kSteps =
        "ID\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\tObjectIndex\t"
        "DescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n"
        "1\tTouch\tSideDish\tNone\t0\t2\tSideDish\t0\tCenter\t\t0\t0\n"
        "2\tDragStart\tSideDish\tNone\t0\t99\tSideDish\t0\tCenter\t\t0\t0\n";
    struct Case {
        platform::Vector3 lever;
        int stepAfter;
    };
    for (const Case& c :
         {Case{IcecreamTestScene::kChocoLever, 1}, Case{IcecreamTestScene::kBananaLever, 2}}) {
        SCOPED_TRACE(c.stepAfter);
        IcecreamTestScene scene;
        scene.machine->Init();
        scene.PlayTutorial(kSteps, 1);
        scene.Tap(c.lever);
        EXPECT_EQ(scene.Plays("effect/icecream_ing"), 1);
        const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->id(), c.stepAfter);
    }
}
