// The cookie and skewer machines of the shipped "Game" scene in the towns whose machine row names them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/base/ProcessState.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TestApplication.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownData.h"
#include "services/PopupUI.h"
#include "shift/GameLayer.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/TanghuruMachineObject.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook {
namespace {

// Checks which side dish machine the loaded game scene activates in two towns and what state its
// frames and pooled items start in, then drags fruit onto a frame to produce a skewer.
// Construction clears the process-wide state, prepares the game and removes the tutorial. Start
// must come next, because it picks the town and stage, loads the scene and fills the layer pointer
// the tests read. Capacity works out the expected number of unlocked frames from the entered
// town's tables, and ExpectPooledMachine compares either kind of machine with it.
class CookieMachineOnGameSceneTest : public ::testing::Test {
protected:
    CookieMachineOnGameSceneTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        Reset();
        PrepareGame(t.app().world());
        TutorialManager::Instance()->SetTutorial(nullptr);
    }
    // The body runs before the members are destroyed, so the state is cleared while the test
    // application still exists.
    ~CookieMachineOnGameSceneTest() override { Reset(); }

    static void Reset() {
        platform::ProcessState::ResetAll();
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    // Enters the town at its first stage and waits out the start popup.
    void Start(int townID) {
        QBUser::EnterTown = TownManager::Instance()->Get(townID);
        ASSERT_NE(QBUser::EnterTown, nullptr);
        // The stage comes from the town's own row, so a test only chooses a town id. Town and
        // stage are both set before the scene starts.
        QBUser::EnterStageData = StageTable::GetData(QBUser::EnterTown->TownData()->StartStageID());
        ASSERT_NE(QBUser::EnterStageData, nullptr);
        t.app().Start(Layouts::kGameScene);
        t.Step();
        layer = GameLayer::Instance();
        ASSERT_NE(layer, nullptr);
        // The wait covers the popup's display time plus its closing animation, with 0.1 seconds of
        // slack. The empty stack below proves that it has gone.
        RunFor(1.6f + PopupUI::kAnimTime + 0.1f);
        ASSERT_TRUE(PopupUI::popupStack().empty());
    }
    // Converts seconds to steps at 60 per second, rounding to the nearest: 10.4 seconds gives
    // 624.5, cut to 624 steps.
    void RunFor(float seconds) { t.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Frames the town's machine row unlocks.
    static int Capacity() {
        // The lookup goes from the town row to its machine row, then to the quantity enchant. A
        // missing link at any stage yields 0, which means no frame is expected to be unlocked.
        const SideDishMachineData* row =
            QBUser::EnterTown->TownData()
                ? SideDishMachineTable::GetData(QBUser::EnterTown->TownData()->MachineID())
                : nullptr;
        const std::shared_ptr<EnchantEntity> quantity =
            row ? EnchantManager::Instance()->Get(row->EnchantIdQuantity()) : nullptr;
        return quantity ? static_cast<int>(quantity->Value()) : 0;
    }

    platform::TestApplication t;
    GameLayer* layer = nullptr;
};

// A template because the two machines have different item and frame types but share the member
// names read here.
template <class Machine>
void ExpectPooledMachine(const Machine& machine, int capacity) {
    ASSERT_EQ(machine.m_frameObjects.size(), 3u);
    // Items are read below with the frame index, so there must be at least one for each frame.
    // Extra pooled items are accepted.
    ASSERT_GE(machine.m_objects.size(), machine.m_frameObjects.size());
    for (size_t i = 0; i < machine.m_frameObjects.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const auto& frame = machine.m_frameObjects[i];
        // Frames unlock from index 0 upwards: with a capacity of 2, frames 0 and 1 are Cache and
        // frame 2 is None. A capacity of 3 or more leaves all three in Cache.
        EXPECT_EQ(frame->CookieStatus,
                  static_cast<int>(i) < capacity ? CookieStatus::Cache : CookieStatus::None);
        EXPECT_TRUE(frame->sceneObject()->CompareTag(vyDragScriptUpdate::kDropTargetTag));
        ASSERT_NE(frame->CompleteTransform, nullptr);
        ASSERT_NE(frame->OnCookie, nullptr);
        const auto& item = machine.m_objects[i];
        EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Cache);
        EXPECT_FALSE(item->sceneObject()->activeSelf());
        EXPECT_TRUE(item->sceneObject()->CompareTag(vyDragScriptUpdate::kDropTargetTag));
        // The template keyword is required because the item's type depends on Machine.
        EXPECT_NE(item->sceneObject()->template GetComponent<platform::BoxCollider2D>(), nullptr);
        ASSERT_NE(item->m_sideDishUI, nullptr);
        EXPECT_FALSE(item->m_renderers.empty());
        // The item waits where the frame places it.
        EXPECT_NEAR(item->transform()->position().y, frame->CompleteTransform->position().y, 1e-4f);
    }
}

TEST_F(CookieMachineOnGameSceneTest, ACookieTownShowsItsMachineWithTheMouldsItsCapacityUnlocks) {
    Start(2);
    CookieMachineObject* cookies = layer->m_cookieMachineObject.get();
    ASSERT_NE(cookies, nullptr);
    EXPECT_TRUE(cookies->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(layer->m_tanghuruMachineObject->sceneObject()->activeInHierarchy());
    const int capacity = Capacity();
    // A failed lookup also returns 0, and the frame check would then expect only locked frames, so
    // this keeps the comparison meaningful.
    EXPECT_GT(capacity, 0);
    ExpectPooledMachine(*cookies, capacity);
    EXPECT_EQ(cookies->m_decoSprite->sprite(), "Ingame/machine/machine_fire");
}

TEST_F(CookieMachineOnGameSceneTest, ASkewerTownsFruitDroppedOnAFramePlacesASkewerUnderIt) {
    Start(3);
    TanghuruMachineObject* skewers = layer->m_tanghuruMachineObject.get();
    ASSERT_NE(skewers, nullptr);
    EXPECT_TRUE(skewers->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(layer->m_cookieMachineObject->sceneObject()->activeInHierarchy());
    ExpectPooledMachine(*skewers, Capacity());

    // The first shown basket whose fruit makes a skewer, dropped on the first frame.
    BasketObject* basket = nullptr;
    // The loop doesn't break; the final !basket test keeps the first match. Null entries are
    // rejected before anything is read from them.
    for (const auto& b : layer->m_basketObjects)
        if (b && b->sceneObject()->activeInHierarchy() && b->MaterialData() &&
            b->MaterialData()->TanghuruID() > 0 && b->GetCommonStatus() == CommonStatus::Valid && !basket)
            basket = b.get();
    ASSERT_NE(basket, nullptr);
    TanghuruFrameObject* frame = skewers->m_frameObjects[0].get();
    t.DragWorld(basket->transform()->position(), frame->transform()->position());
    // The drop itself must put the frame into Play before the long wait, so a missed drop fails
    // here and not at the skewer checks.
    ASSERT_EQ(frame->CookieStatus, CookieStatus::Play);
    RunFor(0.4f + 10.0f);
    // Item 0 is the one paired with frame 0, the frame the fruit was dropped on.
    TanghuruObject* skewer = skewers->m_objects[0].get();
    ASSERT_EQ(skewer->GetCommonStatus(), CommonStatus::Valid);
    // The dish is tied to the fruit through the id in the basket's material row, not through a
    // fixed number.
    EXPECT_EQ(skewer->m_sideDishUI->GetSideDishData()->id(), basket->MaterialData()->TanghuruID());
    EXPECT_EQ(skewer->tanghuruFrameObject(), frame);
    EXPECT_EQ(skewer->m_sideDishUI->m_mainSprite->sortingOrder(), 215 + 1);
}

}  // namespace
}  // namespace Tollbrook
