/*
 * Drives a skewer machine through whole drags and timed waits: fruit from a basket is dropped on a
 * frame, falls, cooks and becomes a skewer, which is then dragged to a guest. Each case builds its
 * own stall, and the checks read the machine's frames and pooled skewers, the basket's fill and
 * the count of sounds played. The waits add up the fall and cooking times plus a small margin, so
 * that a phase has ended before its result is read.
 */
#include "shift/stations/TanghuruMachineObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "CookieMachineTestScene.h"

namespace Tollbrook {
namespace {

using testing::CookieMachineTestScene;
using testing::StationTestScene;

constexpr int kKiwi = 3;
// Row 4's cooking time.
constexpr float kCookSec = 1.0f;
constexpr platform::Vector3 kKiwiHome{-0.5f, -2.5f, 0};

// The kiwi basket (its fruit makes skewer 31) beside a skewer machine.
struct Stall {
    // Must stay the first member: members are built in declaration order, and both initialisers
    // below call into the scene.
    CookieMachineTestScene scene;
    BasketObject* kiwi;
    TanghuruMachineObject* machine;

    explicit Stall(int machineID, int items = 3)
        : kiwi(scene.AddBasket(kKiwi, kKiwiHome)), machine(scene.AddSkewerMachine(machineID, items)) {
        kiwi->Show();
        scene.Step();
    }
    // The index is not checked here, and a negative one would turn into a huge size_t.
    TanghuruFrameObject* Frame(int i) const { return machine->m_frameObjects[static_cast<size_t>(i)].get(); }
    TanghuruObject* Skewer(int i) const { return machine->m_objects[static_cast<size_t>(i)].get(); }
};

TEST(TanghuruMachineObject, InitUnlocksTheFramesItsCapacityAllowsAndShowsTheirArt) {
    struct Case {
        const char* name;
        int machine;
        int usable;
    };
    // Usable frames come first. With one usable frame, frame 0 is open and frames 1 and 2 are
    // locked.
    const std::vector<Case> cases = {{"three frames", 4, 3}, {"one frame", 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stall s(c.machine);
        for (int i = 0; i < 3; ++i) {
            const bool locked = i >= c.usable;
            // A usable frame waits in Cache, while a locked one has no status at all. The lock and
            // the frame art must be opposites, so exactly one of them shows.
            EXPECT_EQ(s.Frame(i)->CookieStatus, locked ? CookieStatus::None : CookieStatus::Cache) << i;
            EXPECT_EQ(s.Frame(i)->m_lockObject->activeSelf(), locked) << i;
            EXPECT_EQ(s.Frame(i)->m_frameObject->activeSelf(), !locked) << i;
        }
    }
}

TEST(TanghuruMachineObject, AFruitDroppedOnAFrameFallsCooksByRowFourAndPlacesItsSkewer) {
    // Initialised with row 5 (5 s), the frame still cooks for row 4's second.
    Stall s(5);
    s.scene.Drag(kKiwiHome, CookieMachineTestScene::FrameAt(0));
    TanghuruFrameObject* frame = s.Frame(0);
    ASSERT_EQ(frame->CookieStatus, CookieStatus::Play);
    // The fruit is paid for at the drop and not when the skewer is done: the basket holds 8 before
    // it and 7 after.
    EXPECT_EQ(StationTestScene::Fill(kKiwi), 7);
    EXPECT_EQ(s.scene.Plays("effect/tanghulu_cooking"), 1);
    EXPECT_TRUE(frame->m_dropFruitSprite->sceneObject()->activeSelf());
    EXPECT_EQ(frame->m_dropFruitSprite->sprite(), "Ingame/Blender/drop_kiwi");

    // The extra 0.05 s carries over into the cooking, so the later wait of one second ends just
    // past row 4's time and far short of row 5's five seconds.
    s.scene.RunFor(CookieMachineTestScene::kSkewerFallSec + 0.05f);
    EXPECT_FALSE(frame->m_dropFruitSprite->sceneObject()->activeSelf());
    EXPECT_TRUE(frame->m_stickObject->activeSelf());
    EXPECT_TRUE(frame->m_particleObject->activeSelf());
    // While the fruit cooks, the pooled skewer is still unused; it turns Valid only when the
    // cooking ends.
    EXPECT_EQ(s.Skewer(0)->GetCommonStatus(), CommonStatus::Cache);

    s.scene.RunFor(kCookSec);
    TanghuruObject* skewer = s.Skewer(0);
    EXPECT_EQ(skewer->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_EQ(skewer->m_sideDishUI->GetSideDishData()->id(), 31);
    EXPECT_EQ(skewer->Index, 0);
    EXPECT_EQ(skewer->tanghuruFrameObject(), frame);
    EXPECT_NEAR(skewer->transform()->position().y, CookieMachineTestScene::kItemY, 1e-4f);
    EXPECT_FALSE(frame->m_stickObject->activeSelf());
    EXPECT_EQ(s.scene.Plays("effect/cookie_finish"), 1);
    // The finished skewer still lies on the frame, so the frame stays taken until the skewer is
    // handed over.
    EXPECT_EQ(frame->CookieStatus, CookieStatus::Play);
}

TEST(TanghuruMachineObject, AFrameThatCannotPlaceASkewerLeavesTheFruitInTheBasket) {
    struct Case {
        const char* name;
        int items;
        bool dropDishRows;
    };
    // Each case takes away one thing a skewer needs: the first has pooled skewers but no row 31,
    // the second has the row but an empty pool.
    const std::vector<Case> cases = {{"no side-dish row for the skewer", 3, true},
                                     {"no pooled skewer", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stall s(4, c.items);
        if (c.dropDishRows)
            s.scene.Load<SideDishTable>("ID\tName_ENG\tFileName\tSideDishType\n99\tOther\tother\tCookie\n");
        s.scene.Drag(kKiwiHome, CookieMachineTestScene::FrameAt(0));
        // The refusal must leave no trace: the drag fails, the frame stays free, the basket keeps
        // its 8 fruits and no ready sound plays.
        EXPECT_FALSE(s.kiwi->isDragEndSuccess);
        EXPECT_EQ(s.Frame(0)->CookieStatus, CookieStatus::Cache);
        EXPECT_EQ(StationTestScene::Fill(kKiwi), 8);
        EXPECT_EQ(s.scene.Plays("effect/tanghulu_ready"), 0);
    }
}

TEST(TanghuruMachineObject, ASkewerHandedToItsGuestFreesTheFrameAndAToppingMustBeAllowed) {
    Stall s(4);
    auto guest = CookieMachineTestScene::AddGuest(31, {20});
    s.scene.Drag(kKiwiHome, CookieMachineTestScene::FrameAt(2));
    s.scene.RunFor(CookieMachineTestScene::kSkewerFallSec + kCookSec + 0.1f);
    TanghuruObject* skewer = s.Skewer(0);
    ASSERT_EQ(skewer->GetCommonStatus(), CommonStatus::Valid);
    // Index names the frame and not the place in the pool: this is pooled skewer 0, lying on frame
    // 2.
    EXPECT_EQ(skewer->Index, 2);

    // Without its ordered topping the guest refuses it.
    s.scene.Drag(CookieMachineTestScene::ItemAt(2), CookieMachineTestScene::kGuestAt);
    EXPECT_FALSE(skewer->isDragEndSuccess);
    EXPECT_EQ(s.scene.Plays("effect/fail"), 1);
    // The refused skewer flies back first, and must be Valid at its frame again before the second
    // drag can pick it up.
    s.scene.RunFor(CookieMachineTestScene::kItemFlightSec + 0.05f);
    ASSERT_EQ(skewer->GetCommonStatus(), CommonStatus::Valid);

    // A topping that is turned down must not spoil the skewer: 10 is refused, then 20, the one the
    // guest ordered, is still accepted.
    EXPECT_FALSE(skewer->AddDeco(DecorationTable::GetData(10)));
    EXPECT_TRUE(skewer->AddDeco(DecorationTable::GetData(20)));
    s.scene.Drag(CookieMachineTestScene::ItemAt(2), CookieMachineTestScene::kGuestAt);
    EXPECT_TRUE(skewer->isDragEndSuccess);
    EXPECT_EQ(guest.dish->Status, CommonStatus::Complete);
    // The handover releases both sides, so the skewer can serve again from the pool and frame 2
    // can take another fruit.
    EXPECT_EQ(skewer->GetCommonStatus(), CommonStatus::Cache);
    EXPECT_EQ(s.Frame(2)->CookieStatus, CookieStatus::Cache);
}

}  // namespace
}  // namespace Tollbrook
