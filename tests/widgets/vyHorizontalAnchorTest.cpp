/*
 * Checks the component that moves an object to the left edge, centre or right edge of what the
 * main camera shows. It acts once, in the first frame in which it is active, and changes x while y
 * and z stay. Edges are pulled inward by an inset worked out from the screen size, the safe area
 * and the platform name. Each fixture therefore sets screen and platform before the first frame is
 * stepped.
 */
#include "widgets/vyHorizontalAnchor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/resources/Device.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;
using Side = vyHorizontalAnchor::Side;

// An anchor under a UI-like parent (scale 0.01, so local units are design pixels) at world (0, 1, 2).
struct AnchorFixture {
    LayoutScene scene;
    // Members are built in declaration order, so the scene is there before this object is created.
    platform::SceneObject* root = platform::SceneObject::Create("UI Root");
    vyHorizontalAnchor* anchor = nullptr;

    AnchorFixture(int screenWidth, int screenHeight, float safeWidth, const char* platformName, Side side) {
        platform::Screen::Set(screenWidth, screenHeight,
                              platform::Rect{{screenWidth / 2.0f, screenHeight / 2.0f},
                                             {safeWidth, static_cast<float>(screenHeight)}});
        platform::Application::current().device().platformName(platformName);
        LayoutScene::MakeMainCamera();
        root->transform()->localScale({0.01f, 0.01f, 1});
        platform::SceneObject* obj = platform::SceneObject::Create("anchored", root->transform());
        // An x of 0.25 matches none of the expected positions, so an anchor that did nothing would
        // fail even the centre cases.
        obj->transform()->position({0.25f, 1, 2});
        anchor = obj->AddComponent<vyHorizontalAnchor>();
        // Setting the side after the component is added is early enough, because the anchor does
        // not act until a frame is stepped.
        anchor->side = side;
    }
    platform::Vector3 World() const { return anchor->transform()->position(); }
};

TEST(vyHorizontalAnchor, PinsToTheCameraEdgeInsetByTheSafeArea) {
    struct Case {
        const char* name;
        int w, h;
        float safeWidth;
        const char* platformName;
        Side side;
        float worldX;
    };
    // Half of the visible width is 3.2 x the aspect; insets are local units, 0.01 world units each.
    const float designHalf = 3.2f * 1136 / 640;
    const float wideHalf = 3.2f * 2280 / 1080;
    // The full difference of 2280 - 2160 = 120 pixels is scaled to the design width of 1136, then
    // by the parent's 0.01 to world units, about 0.598. The left case thus expects -6.756 + 0.598
    // = -6.158.
    const float wideInset = 120.0f * 1136 / 2280 * 0.01f;  // about 59.8 local units
    const float iPhoneHalf = 3.2f * 2436 / 1125;
    // The centre cases stay at 0 whatever the safe area is. For the iPhone platform name the
    // aspect decides alone: 2436 / 1125 is about 2.17 and gives a fixed 45 local units, or 0.45
    // world units, while 1334 / 750 is about 1.78 and gives none, although its safe width is
    // smaller than the screen.
    const std::vector<Case> cases = {
        {"design screen, left", 1136, 640, 1136, "Android", Side::Left, -designHalf},
        {"design screen, right", 1136, 640, 1136, "Android", Side::Right, designHalf},
        {"design screen, centre", 1136, 640, 1136, "Android", Side::Center, 0},
        {"wide phone with a notch, left", 2280, 1080, 2160, "Android", Side::Left, -wideHalf + wideInset},
        {"wide phone with a notch, right", 2280, 1080, 2160, "Android", Side::Right, wideHalf - wideInset},
        {"wide phone with a notch, centre", 2280, 1080, 2160, "Android", Side::Center, 0},
        {"iPhone wider than 2:1 ignores the safe area", 2436, 1125, 2436, "IPhonePlayer", Side::Left,
         -iPhoneHalf + 0.45f},
        {"iPhone narrower than 2:1", 1334, 750, 1200, "IPhonePlayer", Side::Right, 3.2f * 1334 / 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorFixture f(c.w, c.h, c.safeWidth, c.platformName, c.side);
        f.scene.Step();
        EXPECT_NEAR(f.World().x, c.worldX, 1e-4);
        EXPECT_FLOAT_EQ(f.World().y, 1);
        EXPECT_FLOAT_EQ(f.World().z, 2);
        // The anchor also keeps the visible size in world units: the height is 6.4 on each screen,
        // and the width follows the aspect.
        EXPECT_FLOAT_EQ(f.anchor->height, 6.4f);
        EXPECT_FLOAT_EQ(f.anchor->width, 6.4f * static_cast<float>(c.w) / static_cast<float>(c.h));
    }
}

TEST(vyHorizontalAnchor, ActsOnlyOnceWhenFirstActive) {
    AnchorFixture f(1136, 640, 1136, "Android", Side::Right);
    // Hidden before any frame was stepped, so the anchor has not acted yet and its first
    // activation is still to come.
    f.anchor->sceneObject()->SetActive(false);
    f.scene.Step();
    EXPECT_FLOAT_EQ(f.World().x, 0.25f) << "not yet active";

    f.anchor->sceneObject()->SetActive(true);
    f.scene.Step();
    EXPECT_FLOAT_EQ(f.World().x, 5.68f);

    // Moved off the edge by hand: if switching the object off and on anchored it again, x would
    // return to 5.68. Code that moves an anchored object later can therefore rely on its position
    // being kept.
    f.anchor->transform()->position({1, 1, 2});
    f.anchor->sceneObject()->SetActive(false);
    f.anchor->sceneObject()->SetActive(true);
    f.scene.Step(2);
    EXPECT_FLOAT_EQ(f.World().x, 1);
}

TEST(vyHorizontalAnchor, SafeInsetScalesTheCutToTheDesignWidth) {
    // 120 * 1136 / 2280 is about 59.79, in local units. The first argument selects the iPhone
    // rule, under which the safe widths of 2000 and 1000 below have no influence on the result.
    EXPECT_NEAR(vyHorizontalAnchor::SafeInset(false, 2280, 1080, 2160), 59.79f, 0.01f);
    EXPECT_FLOAT_EQ(vyHorizontalAnchor::SafeInset(false, 2280, 1080, 2280), 0);
    EXPECT_FLOAT_EQ(vyHorizontalAnchor::SafeInset(true, 2436, 1125, 2000), 45);
    EXPECT_FLOAT_EQ(vyHorizontalAnchor::SafeInset(true, 1334, 750, 1000), 0);
}

}  // namespace
}  // namespace Tollbrook
