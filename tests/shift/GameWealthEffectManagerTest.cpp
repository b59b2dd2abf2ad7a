/*
 * Tests the pool of floating gold amounts. The manager makes five hidden copies of a template when
 * it wakes; Show takes a copy in Cache status, sets its text and place and plays it, and the end
 * of its rise calls Hide, which puts it back to Cache. If no copy is free, the pool grows by one.
 * Time moves only when a test runs the application, so several Show calls in a row find the
 * earlier copies still playing.
 */
#include "shift/GameWealthEffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shift/GameWealthEffectObject.h"
#include "widgets/AlignTools.h"

using namespace Tollbrook;

namespace {

using platform::SceneObject;
using platform::Vector3;

// The floating amount as the layout builds it: icon and amount lined up, a 0.8 s rise and a fade, the
// rise's end bound to Hide; inactive.
void BuildAmount(SceneObject& root) {
    auto* item = root.AddComponent<GameWealthEffectObject>();
    item->m_alignTools = root.AddComponent<AlignTools>();
    item->m_label = SceneObject::Create("Amount", root.transform())->AddComponent<platform::UILabel>();
    item->m_sprite = SceneObject::Create("Icon", root.transform())->AddComponent<platform::UISprite>();
    auto* rise = root.AddComponent<platform::TweenPosition>();
    rise->duration(0.8f);
    // Hide is bound by its name as a string, so renaming the method needs a change here too.
    rise->AddOnFinished(platform::Ref<platform::Behaviour>(item), "Hide");
    auto* fade = root.AddComponent<platform::TweenAlpha>();
    fade->from(1);
    fade->to(0);
    // As long as the rise, so the amount is fully faded when it reaches the top and is hidden.
    fade->duration(0.8f);
    item->m_tweenPosition = rise;
    item->m_tweener = {rise, fade};
    root.SetActive(false);
}

// The manager under a UI-scaled node (0.01), so an amount's world and local positions differ as they do
// under the UI root.
class GameWealthEffectManagerTest : public ::testing::Test {
protected:
    GameWealthEffectManagerTest() {
        // Cleared before and after each test, so no manager from one test is left over for the
        // next.
        GameWealthEffectManager::ResetForTest();
        SceneObject* node = SceneObject::Create("GameWealthEffectManager");
        node->transform()->localScale({0.01f, 0.01f, 0.01f});
        // Inactive while the component is added, which holds back its waking until the parent and
        // the template are set. SetActive(true) below then wakes it and makes the five copies.
        node->SetActive(false);
        manager = node->AddComponent<GameWealthEffectManager>();
        manager->m_parent = node->transform();
        manager->m_itemObject = ObjectTemplate("Amount", BuildAmount);
        node->SetActive(true);
    }
    ~GameWealthEffectManagerTest() override { GameWealthEffectManager::ResetForTest(); }

    GameWealthEffectObject& Item(size_t i) const { return *manager->m_objects[i]; }

    // Declared first, so the application exists before the constructor creates objects and is gone
    // after manager.
    platform::TestApplication t;
    platform::Ref<GameWealthEffectManager> manager;
};

TEST_F(GameWealthEffectManagerTest, WakeUpMakesFiveHiddenCopiesUnderTheParent) {
    ASSERT_EQ(manager->m_objects.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Item(i).Status, CommonStatus::Cache);
        EXPECT_FALSE(Item(i).sceneObject()->activeSelf());
        EXPECT_EQ(Item(i).transform()->parent(), manager->m_parent.get());
        // Copies keep a local scale of 1 and take the 0.01 from the parent; a copy scaled up to
        // make good for it would look a hundred times too large.
        EXPECT_EQ(Item(i).transform()->localScale(), Vector3::one());
    }
}

TEST_F(GameWealthEffectManagerTest, AmountsReadWithASignOnlyWhenEarnedOrSpent) {
    struct Case {
        int price;
        std::string text;
    };
    const std::vector<Case> cases = {{30, "+30"}, {-15, "-15"}, {0, "0"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        // No time passes between the calls, so amount i lands in copy i. The plus is added for 30,
        // the minus of -15 comes with the number, and 0 gets neither.
        manager->Show({0, 0, 0}, cases[i].price);
        EXPECT_EQ(Item(i).m_label->text(), cases[i].text);
    }
}

TEST_F(GameWealthEffectManagerTest, AnAmountRisesFromWhereItHappenedThenGoesBackToThePool) {
    // Under the 0.01 scale the world point (1, -2) is (100, -200) locally. A rise of 20 ends at
    // -180.
    manager->Show({1.0f, -2.0f, 0}, 12);
    GameWealthEffectObject& item = Item(0);
    EXPECT_EQ(item.Status, CommonStatus::Play);
    EXPECT_TRUE(item.sceneObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(item.transform()->position(), {1.0f, -2.0f, 0}), 1e-4f);
    // 0.7 s is inside the 0.8 s rise; the 0.2 s that follow carry it past the end.
    t.RunFor(0.7);
    EXPECT_EQ(item.Status, CommonStatus::Play);
    t.RunFor(0.2);
    // 20 UI units up.
    EXPECT_LT(Vector3::Distance(item.transform()->localPosition(), {100, -180, 0}), 1e-2f);
    EXPECT_EQ(item.Status, CommonStatus::Cache);
    EXPECT_FALSE(item.sceneObject()->activeSelf());

    // Shown again from its new place, rising from there.
    manager->Show({-1.0f, 0.5f, 0}, 3);
    EXPECT_EQ(Item(0).Status, CommonStatus::Play);
    EXPECT_LT(Vector3::Distance(item.transform()->position(), {-1.0f, 0.5f, 0}), 1e-4f);
    t.RunFor(0.9);
    EXPECT_LT(Vector3::Distance(item.transform()->localPosition(), {-100, 70, 0}), 1e-2f);
}

TEST_F(GameWealthEffectManagerTest, ASixthAmountWhileFiveShowMakesASixthCopy) {
    // Five calls use up the copies made at waking, and the sixth has to make its own.
    for (int i = 0; i < 6; ++i) manager->Show({0, 0, 0}, i + 1);
    ASSERT_EQ(manager->m_objects.size(), 6u);
    EXPECT_EQ(Item(5).Status, CommonStatus::Play);
    EXPECT_EQ(Item(5).m_label->text(), "+6");
    t.RunFor(1.0);
    // Once they are back, the pool does not grow for the next one.
    manager->Show({0, 0, 0}, 1);
    EXPECT_EQ(manager->m_objects.size(), 6u);
}

}  // namespace
