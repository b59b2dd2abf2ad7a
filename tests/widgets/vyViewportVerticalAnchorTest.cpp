/*
 * Checks that a vyViewportVerticalAnchor moves its object to the top, centre or bottom of the main
 * camera's view after one scene step. Each case builds its own scene and compares world positions,
 * with x and z unchanged.
 */
#include "widgets/vyViewportVerticalAnchor.h"

#include <gtest/gtest.h>

#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;
using Side = vyViewportVerticalAnchor::Side;

TEST(vyViewportVerticalAnchor, PinsToTheMainCameraViewportEdgeInWorldY) {
    struct Case {
        Side side;
        float y;
    };
    // The camera sits at y = 1 and sees 3.2 units above and below.
    const std::vector<Case> cases = {{Side::Top, 4.2f}, {Side::Center, 1}, {Side::Bottom, -2.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.side));
        LayoutScene scene;
        LayoutScene::MakeMainCamera()->transform()->position({0, 1, -10});
        platform::SceneObject* parent = platform::SceneObject::Create("parent");
        // With this scale a world y of 4.2 is a local y of 420, so an anchor that wrote the world
        // value as a local one would fail.
        parent->transform()->localScale({0.01f, 0.01f, 1});
        platform::SceneObject* obj = platform::SceneObject::Create("anchored", parent->transform());
        obj->transform()->position({0.5f, 0, 2});
        obj->AddComponent<vyViewportVerticalAnchor>()->side = c.side;
        scene.Step();
        const platform::Vector3 p = obj->transform()->position();
        // World positions pass through the parent's scale, so rounding rules out an exact
        // comparison.
        EXPECT_NEAR(p.x, 0.5f, 1e-5);
        EXPECT_NEAR(p.y, c.y, 1e-5);
        EXPECT_NEAR(p.z, 2, 1e-5);
    }
}

}  // namespace
}  // namespace Tollbrook
