/*
 * Checks what panels and widgets work out from the objects above them: combined alpha, clip
 * regions, visibility of a point, and corners in local and world space. The tests build small
 * parent chains by hand and change one setting at a time. Results are read back at once, without
 * stepping a frame, so a change on a parent must show in its children immediately.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

using namespace platform;

// The widget belongs to the nearest panel above it, the inner one. Four factors of 0.5 meet here:
// two panels, the widget's alpha and its colour's alpha, so 0.5^4 = 0.0625. The inner panel's own
// result holds just the two panel factors.
TEST(UIPanel, FinalAlphaMultipliesTheWidgetAndEveryPanelAbove) {
    TestApplication t;
    SceneObject* outer = SceneObject::Create("outer", nullptr, SceneObject::kUILayer);
    SceneObject* inner = SceneObject::Create("inner", outer->transform(), SceneObject::kUILayer);
    SceneObject* leaf = SceneObject::Create("leaf", inner->transform(), SceneObject::kUILayer);
    auto* outerPanel = outer->AddComponent<UIPanel>();
    auto* innerPanel = inner->AddComponent<UIPanel>();
    auto* widget = leaf->AddComponent<UIWidget>();
    EXPECT_EQ(widget->panel(), innerPanel);
    EXPECT_FLOAT_EQ(widget->CalculateFinalAlpha(), 1.0f);
    outerPanel->alpha(0.5f);
    innerPanel->alpha(0.5f);
    widget->alpha(0.5f);
    widget->color({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(innerPanel->finalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(widget->CalculateFinalAlpha(), 0.0625f);
}

// The centre is base plus offset: (10 + 5, 20 - 5). MoveBy adds 50 to the position and takes 50
// from the offset, -5 to -55, so the centre becomes -35 and -35 + 50 is 15 again.
TEST(UIPanel, ClipRegionFollowsTheClipOffsetAndScrollingMovesItBack) {
    TestApplication t;
    auto* panel = SceneObject::Create("panel", nullptr, SceneObject::kUILayer)->AddComponent<UIPanel>();
    panel->clipping(UIClipping::SoftClip);
    panel->baseClipRegion({{10, 20}, {300, 200}});
    panel->clipOffset({5, -5});
    EXPECT_EQ(panel->finalClipRegion().center, (Vector2{15, 15}));
    EXPECT_EQ(panel->finalClipRegion().size, (Vector2{300, 200}));

    panel->MoveBy({0, 50, 0});
    EXPECT_EQ(panel->transform()->localPosition(), (Vector3{0, 50, 0}));
    EXPECT_EQ(panel->clipOffset(), (Vector2{5, -55}));
    // The region stays put in the parent's space while the panel moves.
    const Rect r = panel->finalClipRegion();
    EXPECT_FLOAT_EQ(r.center.y + panel->transform()->localPosition().y, 15.0f);
}

// The outer region covers -5 to 5 on both axes, so x = 4 is inside and x = 6 is not. An inner
// panel that does not clip still obeys the outer one; once the outer panel stops clipping too, the
// point shows.
TEST(UIPanel, VisibilityHonoursEveryClippingPanelAbove) {
    TestApplication t;
    auto* outer = SceneObject::Create("outer", nullptr, SceneObject::kUILayer)->AddComponent<UIPanel>();
    outer->clipping(UIClipping::SoftClip);
    outer->baseClipRegion({{0, 0}, {10, 10}});
    SceneObject* innerObj = SceneObject::Create("inner", outer->transform(), SceneObject::kUILayer);
    auto* inner = innerObj->AddComponent<UIPanel>();
    EXPECT_TRUE(inner->IsVisible({4, 4, 0}));
    EXPECT_FALSE(inner->IsVisible({6, 0, 0}));
    inner->clipping(UIClipping::ConstrainButDontClip);
    EXPECT_FALSE(inner->IsVisible({6, 0, 0}));
    outer->clipping(UIClipping::None);
    EXPECT_TRUE(inner->IsVisible({6, 0, 0}));
}

// Corner 0 is the bottom left, relative to the pivot. With the pivot at Top, a 40 x 20 widget has
// it at (-20, -20); from (100, 50) under the root's scale of 0.01 that is (0.8, 0.3) in the world.
TEST(UIWidget, CornersFollowThePivotAndTheRootScale) {
    TestApplication t;
    SceneObject* rootObj = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
    rootObj->AddComponent<UIRoot>();
    SceneObject* obj = SceneObject::Create("w", rootObj->transform(), SceneObject::kUILayer);
    obj->transform()->localPosition({100, 50, 0});
    auto* w = obj->AddComponent<UIWidget>();
    w->SetDimensions(40, 20);
    struct Case {
        UIPivot pivot;
        Vector3 bottomLeft;
    };
    const std::vector<Case> cases = {
        {UIPivot::Center, {-20, -10, 0}},
        {UIPivot::TopLeft, {0, -20, 0}},
        {UIPivot::BottomRight, {-40, 0, 0}},
        {UIPivot::Top, {-20, -20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        w->pivot(c.pivot);
        EXPECT_EQ(w->localCorners()[0], c.bottomLeft);
        const Vector3 world = w->worldCorners()[0];
        EXPECT_NEAR(world.x, (100 + c.bottomLeft.x) * 0.01f, 1e-5f);
        EXPECT_NEAR(world.y, (50 + c.bottomLeft.y) * 0.01f, 1e-5f);
    }
    // A negative size is stored as 0.
    w->width(-3);
    EXPECT_EQ(w->width(), 0);
}
