// The ice-cream machine on the shipped "Game" scene and sample content: towns whose machine row is the
// ice cream pour banana and chocolate ice creams at the levers, which are decorated, handed to the guest
// who ordered them or thrown away.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "foundation/EnumNames.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestApplication.h"
#include "progression/DecorationManager.h"
#include "progression/QBUser.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownTable.h"
#include "shift/GameLayer.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/TutorialManager.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook {
namespace {

constexpr platform::Vector3 kGuest0{-3.9f, 1.0f, 0};
constexpr platform::Vector3 kNeutralPoint{0, 1.0f, 0};
constexpr int kBanana = 1;
constexpr int kChoco = 2;

std::shared_ptr<Recipe> Dish(int id, std::vector<int> decorations = {}) {
    auto item = std::make_shared<Recipe>(SideDishTable::GetData(id));
    for (int deco : decorations) item->Decorations.push_back(DecorationTable::GetData(deco));
    return item;
}

// A town entered at a stage as the lobby does, with no tutorial armed; the scheduler's guests are held
// back so each test seats its own.
class IcecreamMachineOnGameSceneTest : public ::testing::Test {
protected:
    IcecreamMachineOnGameSceneTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        Reset();
        PrepareGame(t.app().world());
        TutorialManager::Instance()->SetTutorial(nullptr);
    }
    ~IcecreamMachineOnGameSceneTest() override { Reset(); }

    static void Reset() {
        platform::ProcessState::ResetAll();
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    void Start(int townID, int stageID) {
        QBUser::EnterTown = std::make_shared<Town>(TownTable::GetShared(townID), true);
        QBUser::EnterStageData = StageTable::GetData(stageID);
        ASSERT_NE(QBUser::EnterStageData, nullptr);
        t.app().Start(Layouts::kGameScene);
        t.Step();
        layer = GameLayer::Instance();
        ASSERT_NE(layer, nullptr);
        machine = layer->m_icecreamMachineObject.get();
        orders = layer->m_orderManager.get();
        ASSERT_NE(machine, nullptr);
        ASSERT_NE(orders, nullptr);
        orders->EndSchedulerOrder();
        orders->CancelInvoke();
        // The stage-start popup swallows presses for its 1.5 s.
        RunFor(1.6f);
    }

    // Seats Guest0 with these items and waits until its sheet shows.
    GuestObject* Seat(std::vector<std::shared_ptr<Recipe>> items) {
        auto order = std::make_shared<Recipes>(std::move(items));
        order->PureOrderTime(120.0f);
        GuestObject* guest = orders->Order(0, std::move(order), false);
        EXPECT_NE(guest, nullptr);
        if (!guest) return nullptr;
        EXPECT_TRUE(RunUntil(
            [guest] {
                return guest->Status == CommonStatus::Play &&
                       guest->characterStatus() == GuestObject::CharacterStatus::Order;
            },
            5.0f));
        return guest;
    }

    void RunFor(float seconds) { t.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) t.Step();
        return done();
    }
    int Plays(std::string_view clip) { return t.app().System<platform::AudioSystem>().playCount(clip); }

    platform::Vector3 Lever(IcecreamType type) const {
        return machine->m_buttonTrans[static_cast<size_t>(type)]->position();
    }
    platform::Vector3 Slot(int slot) const {
        return machine->m_waitTansforms[static_cast<size_t>(slot)]->position();
    }
    IcecreamObject* Waiting(int slot) const {
        for (const auto& item : machine->m_icecreamObjects)
            if (item->Index == slot && item->GetCommonStatus() == CommonStatus::Valid &&
                item->m_icecreamAnimationStatus == IcecreamAnimationStatus::None)
                return item.get();
        return nullptr;
    }
    // Taps the lever and waits for its ice cream in `slot`.
    IcecreamObject* Pour(IcecreamType type, int slot) {
        t.TapWorld(Lever(type));
        // The sample pouring time is 4 s at the first upgrade level.
        EXPECT_TRUE(RunUntil([&] { return Waiting(slot) != nullptr; }, 6.0f));
        return Waiting(slot);
    }
    static int64_t RefillGold() { return StageRecordManager::Instance()->RefillMaterialGold(); }

    platform::TestApplication t;
    GameLayer* layer = nullptr;
    SideDishGameManager* machine = nullptr;
    OrderManager* orders = nullptr;
};

// In an ice-cream town only that machine shows: one slot a lever at the first capacity level, the
// others under their covers, the six ice creams pooled.
TEST_F(IcecreamMachineOnGameSceneTest, AnIceCreamTownShowsTheMachineWithItsFirstSlotsOpen) {
    Start(1, 6);
    EXPECT_TRUE(machine->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(layer->m_cookieMachineObject->sceneObject()->activeSelf());
    EXPECT_FALSE(layer->m_tanghuruMachineObject->sceneObject()->activeSelf());
    EXPECT_EQ(machine->ValidSlotCount(IcecreamType::Banana), 1);
    EXPECT_EQ(machine->ValidSlotCount(IcecreamType::Choco), 1);
    ASSERT_EQ(machine->m_covers.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(machine->m_covers[i]->activeSelf(), i % 3 != 0) << i;
    ASSERT_EQ(machine->m_icecreamObjects.size(), 6u);
    for (const auto& item : machine->m_icecreamObjects) {
        EXPECT_FALSE(item->sceneObject()->activeSelf());
        EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Cache);
    }

    // Each lever is pulled by its tap and swings back on its own.
    for (const IcecreamType type : {IcecreamType::Banana, IcecreamType::Choco}) {
        SCOPED_TRACE(EnumName(type));
        platform::Transform* lever = machine->m_buttonTrans[static_cast<size_t>(type)].get();
        t.TapWorld(Lever(type));
        RunFor(0.1f);
        EXPECT_LT(lever->localEulerAngles().z, -1.0f);
        EXPECT_FALSE(machine->IsValidMaking(type));
        RunFor(0.5f);
        EXPECT_NEAR(lever->localEulerAngles().z, 0.0f, 1e-4f);
    }
}

// Pour, wait, serve: each lever charges its side dish's price at the tap, its ice cream waits in the
// lever's slot once poured, and the guest who ordered it takes it.
TEST_F(IcecreamMachineOnGameSceneTest, EachLeverPoursAnIceCreamTheGuestWhoOrderedItTakes) {
    Start(1, 6);
    const auto banana = Dish(kBanana);
    const auto choco = Dish(kChoco);
    GuestObject* guest = Seat({banana, choco});
    ASSERT_NE(guest, nullptr);

    t.TapWorld(Lever(IcecreamType::Banana));
    EXPECT_EQ(Plays("effect/icecream_ing"), 1);
    EXPECT_EQ(RefillGold(), -SideDishTable::GetData(kBanana)->PurchasePrice());
    ASSERT_TRUE(RunUntil([&] { return Waiting(0) != nullptr; }, 6.0f));
    EXPECT_EQ(Plays("effect/icecream_on"), 1);
    IcecreamObject* first = Waiting(0);
    EXPECT_EQ(first->cacheTransform()->position(), Slot(0));

    t.DragWorld(Slot(0), kGuest0);
    EXPECT_EQ(Plays("effect/success"), 1);
    EXPECT_EQ(banana->Status, CommonStatus::Complete);
    EXPECT_EQ(first->GetCommonStatus(), CommonStatus::Cache);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_EQ(guest->Status, CommonStatus::Play);

    IcecreamObject* second = Pour(IcecreamType::Choco, 3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(RefillGold(), -SideDishTable::GetData(kBanana)->PurchasePrice() -
                                SideDishTable::GetData(kChoco)->PurchasePrice());
    t.DragWorld(Slot(3), kGuest0);
    EXPECT_EQ(choco->Status, CommonStatus::Complete);
    EXPECT_EQ(guest->Status, CommonStatus::ValidReward);
    EXPECT_EQ(Plays("effect/fail"), 0);
}

// The trash takes a waiting ice cream with its own sound alone; a guest who did not order it refuses it
// with one "fail" and it flies back to its slot.
TEST_F(IcecreamMachineOnGameSceneTest, TheTrashTakesAnIceCreamAndAGuestWhoDidNotOrderItRefusesIt) {
    Start(1, 6);
    const auto banana = Dish(kBanana);
    Seat({banana});
    ASSERT_NE(Pour(IcecreamType::Banana, 0), nullptr);
    t.DragWorld(Slot(0), layer->m_trashCanTrans->position());
    EXPECT_EQ(Plays("effect/waste_icecream"), 1);
    EXPECT_EQ(Plays("effect/fail"), 0);
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
    EXPECT_EQ(Waiting(0), nullptr);

    IcecreamObject* choco = Pour(IcecreamType::Choco, 3);
    ASSERT_NE(choco, nullptr);
    t.DragWorld(Slot(3), kGuest0);
    EXPECT_EQ(Plays("effect/fail"), 1);
    EXPECT_EQ(banana->Status, CommonStatus::Play);
    RunFor(0.2f);
    EXPECT_EQ(Waiting(3), choco);
    EXPECT_EQ(choco->cacheTransform()->position(), Slot(3));
}

// With its one slot owned by an ice cream flying back, the lever ignores a tap: no charge, and never two
// ice creams on one slot.
TEST_F(IcecreamMachineOnGameSceneTest, ALeverIgnoresATapWhileItsIceCreamFliesBack) {
    Start(1, 6);
    IcecreamObject* first = Pour(IcecreamType::Banana, 0);
    ASSERT_NE(first, nullptr);
    const int64_t paid = RefillGold();
    t.DragWorld(Slot(0), kNeutralPoint);
    ASSERT_EQ(first->GetCommonStatus(), CommonStatus::Move);
    // One slot unlocked, and it is owned: there is none to fill.
    EXPECT_EQ(machine->FreeSlot(IcecreamType::Banana), -1);
    t.TapWorld(Lever(IcecreamType::Banana));
    RunFor(5.0f);
    EXPECT_EQ(Plays("effect/icecream_ing"), 1);
    EXPECT_EQ(RefillGold(), paid);
    EXPECT_EQ(Waiting(0), first);
    int waiting = 0;
    for (const auto& item : machine->m_icecreamObjects)
        waiting += item->GetCommonStatus() != CommonStatus::Cache;
    EXPECT_EQ(waiting, 1);
}

}  // namespace
}  // namespace Tollbrook

namespace Tollbrook {
namespace {

class IcecreamDecorationOnGameSceneTest : public IcecreamMachineOnGameSceneTest {
protected:
    DecorationBowlObject* Bowl(int decorationID) const {
        for (const auto* bowls : {&layer->m_strawBowlObjects, &layer->m_toppingBowlObjects})
            for (const auto& bowl : *bowls)
                if (bowl && bowl->sceneObject()->activeSelf() && bowl->Data() &&
                    bowl->Data()->id() == decorationID)
                    return bowl.get();
        return nullptr;
    }
    static int32_t Stock(int decorationID) {
        return DecorationManager::Instance()->Get(decorationID)->Value();
    }
};

// A waiting ice cream takes a topping from its bowl once and a straw no side dish lists, and the guest
// who ordered it with that topping takes it.
TEST_F(IcecreamDecorationOnGameSceneTest, AnIceCreamTakesAnyDecorationItLacksAndIsServedDecorated) {
    constexpr int kCherry = 22;
    constexpr int kStraw = 12;
    Start(5, 5003);
    DecorationBowlObject* cherries = Bowl(kCherry);
    DecorationBowlObject* straws = Bowl(kStraw);
    ASSERT_NE(cherries, nullptr);
    ASSERT_NE(straws, nullptr);
    ASSERT_GT(Stock(kCherry), 1);
    ASSERT_GT(Stock(kStraw), 0);
    ASSERT_FALSE(SideDishTable::GetData(kChoco)->ValidDeco(kStraw));
    const auto banana = Dish(kBanana, {kCherry});
    GuestObject* guest = Seat({banana, Dish(kChoco)});
    ASSERT_NE(guest, nullptr);

    IcecreamObject* item = Pour(IcecreamType::Banana, 0);
    ASSERT_NE(item, nullptr);
    const int32_t cherriesBefore = Stock(kCherry);
    t.DragWorld(cherries->cacheTransform()->position(), Slot(0));
    EXPECT_EQ(Stock(kCherry), cherriesBefore - 1);
    EXPECT_TRUE(item->EqualsDeco(DecorationTable::GetData(kCherry)));
    // A second cherry is one it has.
    t.DragWorld(cherries->cacheTransform()->position(), Slot(0));
    RunFor(0.5f);
    EXPECT_EQ(Stock(kCherry), cherriesBefore - 1);
    EXPECT_EQ(item->m_sideDishUI->Decorations().size(), 1u);

    t.DragWorld(Slot(0), kGuest0);
    EXPECT_EQ(banana->Status, CommonStatus::Complete);

    IcecreamObject* choco = Pour(IcecreamType::Choco, 3);
    ASSERT_NE(choco, nullptr);
    const int32_t strawsBefore = Stock(kStraw);
    t.DragWorld(straws->cacheTransform()->position(), Slot(3));
    EXPECT_EQ(Stock(kStraw), strawsBefore - 1);
    EXPECT_TRUE(choco->EqualsDeco(DecorationTable::GetData(kStraw)));
}

}  // namespace
}  // namespace Tollbrook
