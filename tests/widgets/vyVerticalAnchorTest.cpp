/*
 * Checks that a vyVerticalAnchor takes its local y from the UIRoot held by UIManager, on the first
 * scene step only, and keeps x and z. UIManager is reset before each scene is built and again at
 * the end, so that one case's manager doesn't carry over into the next.
 */
#include "widgets/vyVerticalAnchor.h"

#include <gtest/gtest.h>

#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRoot.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;
using Side = vyVerticalAnchor::Side;

TEST(vyVerticalAnchor, PinsToHalfTheUIRootHeightOnceFirstActive) {
    struct Case {
        Side side;
        float y;
    };
    const std::vector<Case> cases = {{Side::Top, 360}, {Side::Center, 0}, {Side::Bottom, -360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.side));
        UIManager::ResetForTest();
        LayoutScene scene;
        platform::SceneObject* rootObj = platform::SceneObject::Create("UI Root");
        auto* root = rootObj->AddComponent<platform::UIRoot>();
        // Half of 720 gives the 360 above and below zero that the cases expect.
        root->manualHeight(720);
        rootObj->AddComponent<UIManager>()->uiRoot = root;

        platform::SceneObject* obj = platform::SceneObject::Create("anchored", rootObj->transform());
        obj->transform()->localPosition({12, 99, 3});
        // The side is set after the component is added, so the anchor has to read it during the
        // step.
        obj->AddComponent<vyVerticalAnchor>()->side = c.side;
        scene.Step();
        EXPECT_EQ(obj->transform()->localPosition(), platform::Vector3(12, c.y, 3));

        // Moved off its edge again, the object must stay put through a second step.
        obj->transform()->localPosition({12, 99, 3});
        scene.Step();
        EXPECT_FLOAT_EQ(obj->transform()->localPosition().y, 99) << "only once";
    }
    UIManager::ResetForTest();
}

TEST(vyVerticalAnchor, StaysWithoutAUIRoot) {
    UIManager::ResetForTest();
    LayoutScene scene;
    // The manager exists but its uiRoot is never set, so there is no height to pin to and even a
    // Bottom anchor leaves its object alone.
    platform::SceneObject::Create("UI Root")->AddComponent<UIManager>();
    platform::SceneObject* obj = platform::SceneObject::Create("anchored");
    obj->transform()->localPosition({1, 2, 3});
    obj->AddComponent<vyVerticalAnchor>()->side = Side::Bottom;
    scene.Step();
    EXPECT_EQ(obj->transform()->localPosition(), platform::Vector3(1, 2, 3));
    UIManager::ResetForTest();
}

}  // namespace
}  // namespace Tollbrook
