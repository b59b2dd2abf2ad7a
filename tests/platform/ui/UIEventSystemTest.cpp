/*
 * Checks which control receives a pointer press and which messages follow it. The fixture builds
 * panels and controls under a UI root, and each control logs its messages to one shared list in
 * order of arrival. Tests feed taps, drags or queued pointer steps through the application, then
 * compare the log and the event system's own record of what was hit. Positions are given in UI
 * units and turned into screen pixels by At, so the expected values don't depend on the screen
 * size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

using namespace platform;

namespace {

// A UI root with controls that log every message they get as "name:message".
class UIEventSystemTest : public ::testing::Test {
protected:
    UIEventSystemTest() {
        m_root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        m_root->AddComponent<UIRoot>();
    }

    // Without a camera, screen pixels less half the screen are UI units.
    static Vector2 At(float uiX, float uiY) {
        return {uiX + static_cast<float>(Screen::width()) / 2,
                uiY + static_cast<float>(Screen::height()) / 2};
    }

    // Without a parent the panel goes directly under the UI root.
    SceneObject* Panel(const char* name, int depth, Transform* parent = nullptr) {
        SceneObject* obj =
            SceneObject::Create(name, parent ? parent : m_root->transform(), SceneObject::kUILayer);
        obj->AddComponent<UIPanel>()->depth(depth);
        return obj;
    }

    // The local position is the centre, so a control of the default size reaches 50 units to each
    // side of it.
    SceneObject* Control(const char* name, Transform* parent, Vector3 local, int widgetDepth = 0,
                         Vector2 size = {100, 100}) {
        SceneObject* obj = SceneObject::Create(name, parent, SceneObject::kUILayer);
        obj->transform()->localPosition(local);
        obj->AddComponent<BoxCollider2D>()->size(size);
        obj->AddComponent<UIWidget>()->depth(widgetDepth);
        UIEventListener* l = UIEventListener::Get(*obj);
        // The lambdas each keep their own copy of the name, so they don't depend on how long the
        // caller's pointer stays valid.
        const std::string n = name;
        l->onPress = [this, n](bool down) { m_log.push_back(n + (down ? ":press" : ":release")); };
        l->onClick = [this, n] { m_log.push_back(n + ":click"); };
        l->onDragStart = [this, n] { m_log.push_back(n + ":dragstart"); };
        l->onDrag = [this, n](Vector2 d) {
            m_log.push_back(n + ":drag");
            // The movement is stored next to the log entry, so the two lists must be cleared
            // together between cases.
            m_deltas.push_back(d);
        };
        l->onDragEnd = [this, n] { m_log.push_back(n + ":dragend"); };
        return obj;
    }

    using Log = std::vector<std::string>;

    TestApplication m_t;
    SceneObject* m_root = nullptr;
    Log m_log;
    std::vector<Vector2> m_deltas;
};

}  // namespace

TEST_F(UIEventSystemTest, PressGoesToThePanelDepthThenWidgetDepthThenNearestZ) {
    struct Side {
        int panelDepth;
        int widgetDepth;
        float z;
    };
    struct Case {
        const char* name;
        Side a, b;
        const char* winner;
    };
    // In each case the lower-ranked criteria favour the loser where they can: in the first, a has
    // the higher widget depth and the nearer z, and still loses on panel depth. A smaller z is
    // nearer. The repeated pairs with sides swapped rule out creation order as the reason.
    const std::vector<Case> cases = {
        {"higher panel wins though farther", {1, 9, -5}, {2, 0, 5}, "b"},
        {"higher panel wins whatever the order", {3, 0, 5}, {2, 9, -5}, "a"},
        {"same panel: higher widget wins though farther", {1, 1, -5}, {1, 3, 5}, "b"},
        {"full tie: nearest z wins", {1, 1, 5}, {1, 1, -5}, "b"},
        {"full tie: nearest z wins either way", {1, 1, -5}, {1, 1, 5}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        SceneObject* group = SceneObject::Create("group", m_root->transform(), SceneObject::kUILayer);
        Control("a", Panel("pa", c.a.panelDepth, group->transform())->transform(), {0, 0, c.a.z},
                c.a.widgetDepth);
        Control("b", Panel("pb", c.b.panelDepth, group->transform())->transform(), {0, 0, c.b.z},
                c.b.widgetDepth);
        // Both controls cover this point, so the ranking alone decides.
        m_t.Tap(At(10, 10));
        const std::string w = c.winner;
        // Comparing the whole log also proves that the losing control got nothing.
        EXPECT_EQ(m_log, (Log{w + ":press", w + ":release", w + ":click"}));
        // Controls left over from this case would compete for the next tap.
        DestroyImmediate(group);
    }
}

TEST_F(UIEventSystemTest, AControlUnderAPanelOutranksOneUnderNoPanel) {
    // The loose control has the higher depth and the nearer z, so only being under a panel can
    // decide this, even one of depth -3.
    Control("loose", m_root->transform(), {0, 0, -5}, 50);
    Control("paneled", Panel("p", -3)->transform(), {0, 0, 5});
    m_t.Tap(At(0, 0));
    EXPECT_EQ(m_log, (Log{"paneled:press", "paneled:release", "paneled:click"}));
}

TEST_F(UIEventSystemTest, ClickOnlyWhenReleasedOverTheSameControlWithinASmallMove) {
    struct Case {
        const char* name;
        Vector2 from, to;
        bool click;
    };
    // "a" spans -50..50 in x, "b" spans 150..250.
    const std::vector<Case> cases = {
        {"tap", {0, 0}, {0, 0}, true},
        {"small move", {0, 0}, {6, 6}, true},
        {"moved far inside the control", {-40, 0}, {40, 0}, false},
        {"released over another control", {0, 0}, {200, 0}, false},
        {"released over nothing", {0, 0}, {0, 300}, false},
    };
    SceneObject* panel = Panel("p", 1);
    Control("a", panel->transform(), {0, 0, 0});
    Control("b", panel->transform(), {200, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        // The move is spread over 4 frames. Drag messages may appear in the log too, so the checks
        // below look for single entries instead of comparing it whole.
        m_t.Drag(At(c.from.x, c.from.y), At(c.to.x, c.to.y), 4);
        const bool clicked = std::find(m_log.begin(), m_log.end(), "a:click") != m_log.end();
        EXPECT_EQ(clicked, c.click);
        EXPECT_EQ(m_log.front(), "a:press");
        // The release goes to the pressed control wherever the pointer ends up.
        EXPECT_NE(std::find(m_log.begin(), m_log.end(), "a:release"), m_log.end());
        // rfind from position 0 can match only at the start, so this fails for any message sent to
        // b.
        for (const std::string& line : m_log) EXPECT_EQ(line.rfind("b:", 0), std::string::npos) << line;
    }
}

TEST_F(UIEventSystemTest, DragSendsItsMovementInUIUnitsEachMovedFrame) {
    struct Case {
        const char* name;
        float cameraSize;  // 0: no camera
        Vector2 step;      // UI units per frame
    };
    // The pointer always moves 10 and -5 pixels a frame. A camera showing twice the height makes
    // each pixel worth two units, hence 20 and -10.
    const std::vector<Case> cases = {
        {"no camera", 0, {10, -5}},
        {"ui camera of the design height", 3.2f, {10, -5}},
        {"ui camera showing twice the height", 6.4f, {20, -10}},
    };
    // With the larger camera the drag ends at (60, -30), outside a control of the default size;
    // this one reaches 200 units each way.
    Control("a", Panel("p", 1)->transform(), {0, 0, 0}, 0, {400, 400});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* camObj = nullptr;
        if (c.cameraSize > 0) {
            camObj = SceneObject::Create("UICamera");
            auto* cam = camObj->AddComponent<Camera>();
            cam->isUICamera(true);
            cam->orthographicSize(c.cameraSize);
        }
        m_log.clear();
        m_deltas.clear();
        m_t.Drag(At(0, 0), At(30, -15), 3);
        // The start comes before the first movement and the end before the release, with no click
        // after a drag.
        EXPECT_EQ(m_log,
                  (Log{"a:press", "a:dragstart", "a:drag", "a:drag", "a:drag", "a:dragend", "a:release"}));
        ASSERT_EQ(m_deltas.size(), 3u);
        for (Vector2 d : m_deltas) {
            EXPECT_NEAR(d.x, c.step.x, 1e-3f);
            EXPECT_NEAR(d.y, c.step.y, 1e-3f);
        }
        // Each case must see only its own camera, or none.
        if (camObj) DestroyImmediate(camObj);
    }
}

TEST_F(UIEventSystemTest, ADisabledColliderTakesNothing) {
    Control("below", Panel("low", 1)->transform(), {0, 0, 0});
    SceneObject* top = Control("top", Panel("high", 2)->transform(), {0, 0, 0});
    // A switched-off collider does not block either: the tap passes through to the control on the
    // lower panel.
    top->GetComponent<BoxCollider2D>()->enabled(false);
    m_t.Tap(At(0, 0));
    EXPECT_EQ(m_log, (Log{"below:press", "below:release", "below:click"}));
    top->GetComponent<BoxCollider2D>()->enabled(true);
    m_log.clear();
    m_t.Tap(At(0, 0));
    EXPECT_EQ(m_log, (Log{"top:press", "top:release", "top:click"}));
}

TEST_F(UIEventSystemTest, AClippedOutControlTakesNothing) {
    SceneObject* panel = Panel("list", 1);
    auto* p = panel->GetComponent<UIPanel>();
    p->clipping(UIClipping::SoftClip);
    // The region is centred on the panel and ends at y = 50, while the cell spans 30 to 130. A tap
    // at 70 is on the cell but clipped away; one at 40 is inside both.
    p->baseClipRegion({{0, 0}, {100, 100}});
    Control("cell", panel->transform(), {0, 80, 0}, 0, {100, 100});
    m_t.Tap(At(0, 70));
    EXPECT_TRUE(m_log.empty());
    // A clipped-out control does not count as a UI hit, so the press is left to the world.
    EXPECT_FALSE(UIEventSystem::current().lastHitWasUI());
    m_t.Tap(At(0, 40));
    EXPECT_EQ(m_log, (Log{"cell:press", "cell:release", "cell:click"}));
}

TEST_F(UIEventSystemTest, TheTouchSwitchOffBlocksEveryControl) {
    Control("a", Panel("p", 1)->transform(), {0, 0, 0});
    UIEventSystem::SetTouchEnabled(false);
    EXPECT_FALSE(UIEventSystem::IsTouchEnabled());
    m_t.Tap(At(0, 0));
    EXPECT_TRUE(m_log.empty());
    // The press still landed on the UI, so world input keeps yielding to it.
    EXPECT_TRUE(UIEventSystem::current().lastHitWasUI());

    // The member setter changes the same switch as the static call above.
    UIEventSystem::current().touchEnabled(true);
    m_t.Tap(At(0, 0));
    EXPECT_EQ(m_log, (Log{"a:press", "a:release", "a:click"}));
}

TEST_F(UIEventSystemTest, SwitchingTouchOffDuringAPressEndsItWithoutAClick) {
    Control("a", Panel("p", 1)->transform(), {0, 0, 0});
    Input::Queue({Input::Step::Pointer::Down, At(0, 0), false, true});
    // The press has to be handled in a frame of its own before the switch changes, otherwise there
    // would be nothing to end.
    m_t.Step();
    EXPECT_EQ(UIEventSystem::current().pressedObject()->name(), "a");
    UIEventSystem::SetTouchEnabled(false);
    Input::Queue({Input::Step::Pointer::Up, At(0, 0), false, true});
    m_t.Step();
    // The pointer never moved, so with touch on this would have been a click. The control still
    // gets its release and is not left pressed.
    EXPECT_EQ(m_log, (Log{"a:press", "a:release"}));
    EXPECT_EQ(UIEventSystem::current().pressedObject(), nullptr);
}

TEST_F(UIEventSystemTest, ReportsWhetherThePressLandedOnTheUI) {
    Control("a", Panel("p", 1)->transform(), {0, 0, 0});
    m_t.Tap(At(0, 0));
    EXPECT_TRUE(UIEventSystem::current().lastHitWasUI());
    // The control ends at x = 50, so this press lands on nothing and must replace the result of
    // the tap before it.
    m_t.Tap(At(400, 0));
    EXPECT_FALSE(UIEventSystem::current().lastHitWasUI());
    EXPECT_EQ(UIEventSystem::current().hoveredObject(), nullptr);
}
