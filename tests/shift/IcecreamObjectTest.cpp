#include <gtest/gtest.h>

#include "IcecreamTestScene.h"
#include "platform/core/Input.h"
#include "progression/StageRecordType.h"
#include "progression/tables/DecorationTable.h"
#include "shift/GuestObject.h"

using namespace Tollbrook;
using Tollbrook::testing::IcecreamTestScene;

namespace {

// A waiting banana ice cream in slot 0.
IcecreamObject* PourOne(IcecreamTestScene& scene) {
    scene.machine->Init();
    scene.Pour(IcecreamType::Banana);
    return scene.Waiting(0);
}

}  // namespace

// The trash takes an ice cream with its own sound alone, also when a guest who refuses it lies above the
// trash: no refusal sound first. The waste is booked and the ice cream is back in the pool, its slot free.
TEST(IcecreamObject, TheTrashTakesAnIceCreamWithOnlyTheTrashSound) {
    for (const bool guestAbove : {false, true}) {
        SCOPED_TRACE(guestAbove);
        IcecreamTestScene scene;
        IcecreamObject* item = PourOne(scene);
        ASSERT_NE(item, nullptr);
        // Nearer the camera, so the drop lists the guest before the trash.
        if (guestAbove)
            IcecreamTestScene::Target("Guest", IcecreamTestScene::kTrashAt - platform::Vector3{0, 0, 1},
                                      {0.5f, 0.5f})
                ->AddComponent<GuestObject>();
        scene.Drag(IcecreamTestScene::WaitPoint(0), IcecreamTestScene::kTrashAt);
        EXPECT_EQ(scene.Plays("effect/waste_icecream"), 1);
        EXPECT_EQ(scene.Plays("effect/fail"), 0);
        EXPECT_FALSE(item->sceneObject()->activeSelf());
        EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Cache);
        EXPECT_EQ(item->Index, -1);
        EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
        EXPECT_FALSE(scene.machine->IsTakenSlot(0));
        EXPECT_EQ(vyDragScriptUpdate::SelectDragScript.get(), nullptr);
    }
}

// A drop that something under it refuses plays one "fail", however many objects lie there, and the ice
// cream flies back to its slot, where it is draggable again at its resting depth. A drop on nothing is
// no refusal.
TEST(IcecreamObject, ARefusedDropPlaysOneFailAndFliesBackToItsSlot) {
    struct Case {
        std::string_view name;
        int objects;
        int fails;
    };
    for (const Case& c : {Case{"two guests who ordered nothing", 2, 1}, Case{"one such guest", 1, 1},
                          Case{"nothing", 0, 0}}) {
        SCOPED_TRACE(c.name);
        IcecreamTestScene scene;
        IcecreamObject* item = PourOne(scene);
        ASSERT_NE(item, nullptr);
        constexpr platform::Vector3 kAt{1.3f, 1.0f, 0};
        for (int i = 0; i < c.objects; ++i)
            IcecreamTestScene::Target("Guest", kAt, {2.0f, 2.6f})->AddComponent<GuestObject>();
        scene.Drag(IcecreamTestScene::WaitPoint(0), kAt);
        EXPECT_EQ(scene.Plays("effect/fail"), c.fails);
        EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Move);
        EXPECT_TRUE(scene.machine->IsTakenSlot(0));
        scene.RunFor(IcecreamObject::DEFAULT_TWEEN_POSITION_TIME + 0.05f);
        EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Valid);
        EXPECT_EQ(item->cacheTransform()->position(), IcecreamTestScene::WaitPoint(0));
        EXPECT_EQ(item->Index, 0);
        EXPECT_EQ(item->m_sideDishUI->m_mainSprite->sortingOrder(), 216);
        EXPECT_EQ(scene.Plays("effect/success"), 0);
        EXPECT_EQ(scene.Plays("effect/icecream_on"), 1);
    }
}

// A dragged ice cream is drawn above everything with its pictures' offsets kept.
TEST(IcecreamObject, ADraggedIceCreamIsDrawnAtTheDragDepth) {
    IcecreamTestScene scene;
    IcecreamObject* item = PourOne(scene);
    ASSERT_NE(item, nullptr);
    using Pointer = platform::Input::Step::Pointer;
    const platform::Vector2 from = platform::TestApplication::ScreenOf(IcecreamTestScene::WaitPoint(0));
    const platform::Vector2 to = platform::TestApplication::ScreenOf(IcecreamTestScene::kNeutralPoint);
    platform::Input::Queue({Pointer::Down, from, false, true});
    for (int i = 1; i <= 4; ++i)
        platform::Input::Queue({Pointer::Held, from + (to - from) * (i / 4.0f), false, true});
    scene.Step(5);
    EXPECT_EQ(item->GetCommonStatus(), CommonStatus::Play);
    EXPECT_EQ(item->m_sideDishUI->m_mainSprite->sortingOrder(), 1001);
    EXPECT_EQ(item->m_sideDishUI->m_jellyCenterSprite->sortingOrder(), 1012);
    platform::Input::Queue({Pointer::Up, to, false, true});
    scene.RunFor(0.3f);
    EXPECT_EQ(item->m_sideDishUI->m_mainSprite->sortingOrder(), 216);
}

// An ice cream takes any decoration it lacks, listed for its side dish or not; one of the same kind and
// place is what it already has.
TEST(IcecreamObject, AnIceCreamTakesAnyDecorationItLacks) {
    IcecreamTestScene scene;
    IcecreamObject* item = PourOne(scene);
    ASSERT_NE(item, nullptr);
    const DecorationData* cream = DecorationTable::GetData(21);
    const DecorationData* jelly = DecorationTable::GetData(23);
    const DecorationData* straw = DecorationTable::GetData(30);
    EXPECT_FALSE(item->EqualsDeco(straw));
    item->AddDeco(straw);
    EXPECT_TRUE(item->EqualsDeco(straw));
    EXPECT_FALSE(item->EqualsDeco(cream));
    item->AddDeco(cream);
    EXPECT_TRUE(item->EqualsDeco(cream));
    EXPECT_FALSE(item->EqualsDeco(jelly));
    EXPECT_EQ(item->m_sideDishUI->Decorations().size(), 2u);
    EXPECT_TRUE(item->m_sideDishUI->m_jellyTopSprite->sceneObject()->activeSelf());

    // Thrown away and poured again, it starts bare.
    scene.Drag(IcecreamTestScene::WaitPoint(0), IcecreamTestScene::kTrashAt);
    scene.Pour(IcecreamType::Banana);
    ASSERT_EQ(scene.Waiting(0), item);
    EXPECT_TRUE(item->m_sideDishUI->Decorations().empty());
    EXPECT_FALSE(item->EqualsDeco(cream));
}

// Without a view there is nothing to decorate.
TEST(IcecreamObject, WithoutAViewNothingIsTakenOrAlreadyThere) {
    IcecreamTestScene scene;
    IcecreamObject* item = scene.Item(5);
    item->m_sideDishUI.reset();
    const DecorationData* cream = DecorationTable::GetData(21);
    item->AddDeco(cream);
    EXPECT_FALSE(item->EqualsDeco(cream));
}
