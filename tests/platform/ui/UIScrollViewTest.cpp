/*
 * Checks scrolling from the drag gesture down to the spring that brings the content back. A scroll
 * view scrolls by moving its panel's object and shifting the clip offset the opposite way, so the
 * visible window stays in place while the content travels. The tests share a fixture and mostly
 * read the panel's local y. Immediate moves are checked at once; springs and queued input need the
 * application to step.
 */
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIDragScrollView.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

using namespace platform;

namespace {

// A 200 x 300 view centred on the root, over a content widget hanging from y = 0 downwards.
struct ScrollFixture {
    // The first member, so the application is up before the constructor creates objects and is
    // destroyed after the other members.
    TestApplication t;
    SceneObject* root = nullptr;
    UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
    UIWidget* content = nullptr;

    explicit ScrollFixture(int contentHeight,
                           UIScrollView::Movement movement = UIScrollView::Movement::Vertical) {
        root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<UIRoot>();
        SceneObject* sv = SceneObject::Create("Scroll View", root->transform(), SceneObject::kUILayer);
        panel = sv->AddComponent<UIPanel>();
        panel->clipping(UIClipping::SoftClip);
        panel->baseClipRegion({{0, 0}, {200, 300}});
        view = sv->AddComponent<UIScrollView>();
        view->movement(movement);
        SceneObject* c = SceneObject::Create("content", sv->transform(), SceneObject::kUILayer);
        content = c->AddComponent<UIWidget>();
        // The pivot at the top puts the content's upper edge at y = 0, so it spans -height to 0
        // and all expected positions follow from that.
        content->pivot(UIPivot::Top);
        content->SetDimensions(200, contentHeight);
    }
    // Grows as the content moves up, that is, towards the end of the list.
    float scrollY() const { return panel->transform()->localPosition().y; }
};

}  // namespace

// For content 900 high the valid range is 150 to 750: at 150 the top edge meets the view's top,
// and at 750 the bottom edge, -900 + 750, meets the view's bottom at -150. Content shorter than
// the view has no such range and is aligned to the top. The call returns whether a correction was
// needed, so a second call returns false.
TEST(UIScrollView, RestrictWithinBoundsBringsTheContentBackIntoTheView) {
    struct Case {
        const char* name;
        int contentHeight;
        float scrolledTo;
        float expected;
    };
    // The view shows y from -150 to 150 before scrolling; the content spans -height..0.
    const std::vector<Case> cases = {
        {"top edge below the view's top", 900, 0, 150},     {"scrolled past the end", 900, 2000, 750},
        {"scrolled before the start", 900, -100, 150},      {"inside needs nothing", 900, 400, 400},
        {"short content aligns to the top", 100, 300, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollFixture f(c.contentHeight);
        // The 37 must be dropped, because the view only moves vertically.
        f.view->MoveRelative({37, c.scrolledTo, 0});
        EXPECT_EQ(f.panel->transform()->localPosition().x, 0.0f) << "vertical movement keeps x";
        EXPECT_EQ(f.view->RestrictWithinBounds(true), c.expected != c.scrolledTo);
        EXPECT_FLOAT_EQ(f.scrollY(), c.expected);
        EXPECT_FLOAT_EQ(f.panel->clipOffset().y, -c.expected);
        EXPECT_FALSE(f.view->RestrictWithinBounds(true));
    }
}

// Without the instant flag the call reports true but leaves the position alone; a SpringPanel on
// the same object does the move over the next frames and disables itself on arrival.
TEST(UIScrollView, AnimatedRestrictSpringsToTheSamePlace) {
    ScrollFixture f(900);
    EXPECT_TRUE(f.view->RestrictWithinBounds(false));
    EXPECT_FLOAT_EQ(f.scrollY(), 0.0f);
    ASSERT_NE(f.view->GetComponent<SpringPanel>(), nullptr);
    f.t.RunFor(2);
    EXPECT_FLOAT_EQ(f.scrollY(), 150.0f);
    EXPECT_FALSE(f.view->GetComponent<SpringPanel>()->enabled());
}

TEST(UIScrollView, DraggingItsContentScrollsAndSpringsBackOnRelease) {
    ScrollFixture f(900);
    f.view->ResetPosition();
    EXPECT_FLOAT_EQ(f.scrollY(), 150.0f);
    auto* handle = f.content->sceneObject();
    handle->AddComponent<BoxCollider2D>()->size({200, 900});
    // The content hangs down from its pivot, so a centred collider would cover the wrong area.
    // Shifted by half its height, it spans -900 to 0 like the widget.
    handle->GetComponent<BoxCollider2D>()->offset({0, -450});
    handle->AddComponent<UIDragScrollView>();
    const Vector2 centre{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};

    // Drag up by 100 units: the content follows.
    Input::QueueDrag(centre, centre + Vector2{30, 100}, 4);
    // The queued drag is still held after five steps and ends in the sixth. From 150 the view
    // moves by the full 100 to 250, and the sideways 30 is ignored.
    f.t.Step(5);
    EXPECT_TRUE(f.view->isDragging());
    EXPECT_NEAR(f.scrollY(), 250.0f, 1e-3f);
    EXPECT_EQ(f.panel->transform()->localPosition().x, 0.0f);
    f.t.Step();
    EXPECT_FALSE(f.view->isDragging());

    // Dragging down past the start springs back to it after the release.
    f.t.Drag(centre, centre - Vector2{0, 200}, 4);
    EXPECT_LT(f.scrollY(), 150.0f);
    f.t.RunFor(2);
    EXPECT_FLOAT_EQ(f.scrollY(), 150.0f);
}

// The bar maps the range 150 to 750 onto 0 to 1: ResetPosition puts the view at 150, and 300 of
// the 600 units give 0.5.
TEST(UIScrollView, ScrollBarsFollowThePosition) {
    ScrollFixture f(900);
    auto* barObj = SceneObject::Create("bar", f.root->transform(), SceneObject::kUILayer);
    auto* bar = barObj->AddComponent<UIProgressBar>();
    f.view->verticalScrollBar = bar;
    f.view->ResetPosition();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    f.view->MoveRelative({0, 300, 0});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    f.view->MoveRelative({0, 300, 0});
    f.view->UpdateScrollbars(true);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

// The same drag is sent twice, so the enabled flag alone makes the difference. The second one
// moves x only, as the movement is horizontal.
TEST(UIScrollView, ADisabledScrollViewIgnoresDrags) {
    ScrollFixture f(900, UIScrollView::Movement::Horizontal);
    f.view->enabled(false);
    f.view->Drag({50, 50});
    EXPECT_EQ(f.panel->transform()->localPosition(), Vector3::zero());
    f.view->enabled(true);
    f.view->Drag({50, 50});
    EXPECT_EQ(f.panel->transform()->localPosition(), (Vector3{50, 0, 0}));
}

// One step must cover part of the way, not all of it. The spring ends exactly on the target
// instead of merely close to it, and the clip offset mirrors the move. The extra second at the end
// shows that onFinished is not called again.
TEST(SpringPanel, ReachesItsTargetAndCallsOnFinishedOnce) {
    ScrollFixture f(900);
    int finished = 0;
    SpringPanel* sp = SpringPanel::Begin(*f.panel->sceneObject(), {0, 120, 0});
    EXPECT_FLOAT_EQ(sp->strength(), 13.0f);
    sp->onFinished = [&] { ++finished; };
    f.t.Step();
    EXPECT_GT(f.scrollY(), 0.0f);
    EXPECT_LT(f.scrollY(), 120.0f);
    f.t.RunFor(3);
    EXPECT_EQ(f.panel->transform()->localPosition(), (Vector3{0, 120, 0}));
    EXPECT_NEAR(f.panel->clipOffset().x, 0.0f, 1e-4f);
    EXPECT_NEAR(f.panel->clipOffset().y, -120.0f, 1e-3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sp->enabled());
    f.t.RunFor(1);
    EXPECT_EQ(finished, 1);
}

// With a time scale of 0 scaled time stands still, so any movement proves that the spring uses
// real time. Once disabled, it stays where it is, short of the target or not.
TEST(SpringPanel, RunsOnRealTimeAndStopsWhenDisabled) {
    ScrollFixture f(900);
    Time::timeScale(0);
    SpringPanel* sp = SpringPanel::Begin(*f.panel->sceneObject(), {0, 120, 0});
    f.t.Step(3);
    const float moved = f.scrollY();
    EXPECT_GT(moved, 0.0f);
    sp->enabled(false);
    f.t.Step(3);
    EXPECT_EQ(f.scrollY(), moved);
    // Time scale is global state. The checks above do not end the test when they fail, so this
    // line still restores it.
    Time::timeScale(1);
}
