/*
 * Turns the pointer state of each frame into press, drag and click messages for one UI object.
 * AfterInput converts the pointer to world space, asks Pick for the frontmost visible collider and
 * drives the press held in m_pressed until Release closes it. Handlers may destroy the object, so
 * the reference is tested again between messages. The last screen and world points and the drift
 * total carry a drag from one frame to the next.
 */
#include "platform/ui/UIEventSystem.h"

#include <climits>

#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace platform {

UIEventSystem::UIEventSystem() {
    m_hits.reserve(64);
}

UIEventSystem& UIEventSystem::current() {
    return Application::current().System<UIEventSystem>();
}

Vector3 UIEventSystem::ScreenToWorld(Vector2 screen) const {
    const Camera* cam = Camera::ui();
    if (!cam) cam = Camera::main();
    if (cam) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    const UIRoot* root = UIRoot::First();
    const float adjust = root ? root->pixelSizeAdjustment() : 1.0f;
    const Vector3 ui{(screen.x - static_cast<float>(Screen::width()) / 2) * adjust,
                     (screen.y - static_cast<float>(Screen::height()) / 2) * adjust, 0};
    return root ? root->transform()->TransformPoint(ui) : ui * UIRoot::kScale;
}

float UIEventSystem::UnitsPerWorldUnit(const SceneObject* obj) const {
    const UIRoot* root = obj ? obj->GetComponentInParent<UIRoot>() : nullptr;
    if (!root) root = UIRoot::First();
    const float scale = root ? root->transform()->lossyScale().x : 0.0f;
    // A root scale of 0.01 gives 100 units per world unit; a missing root or a scale of zero or
    // less takes the fixed ratio, which also avoids dividing by zero.
    return scale > 0 ? 1.0f / scale : UIRoot::kUnitsPerWorldUnit;
}

SceneObject* UIEventSystem::Pick(Vector3 world, bool& anyHit) {
    Physics2D::OverlapPointAll({world.x, world.y}, Physics2D::kUILayerMask, m_hits);
    anyHit = false;
    SceneObject* best = nullptr;
    int bestPanel = INT_MIN;
    int bestWidget = INT_MIN;
    // Hits come nearest first, so only a strictly higher rank replaces the best.
    for (Collider2D* c : m_hits) {
        SceneObject* obj = c->sceneObject();
        const UIPanel* panel = obj->GetComponentInParent<UIPanel>();
        // Skipped before anyHit is set, so a control scrolled out of view neither takes the press
        // nor counts as UI.
        if (panel && !panel->IsVisible(world)) continue;
        anyHit = true;
        const int pd = panel ? panel->depth() : INT_MIN;
        const UIWidget* widget = obj->GetComponent<UIWidget>();
        const int wd = widget ? widget->depth() : 0;
        // Widget depth only breaks ties between equal panel depths: panel 3 with widget 1 beats
        // panel 2 with widget 9.
        if (!best || pd > bestPanel || (pd == bestPanel && wd > bestWidget)) {
            best = obj;
            bestPanel = pd;
            bestWidget = wd;
        }
    }
    return best;
}

void UIEventSystem::Release(SceneObject* over) {
    // The press state is cleared before any message goes out, so handlers already see
    // pressedObject() as nullptr; the local reference keeps track of the receiver.
    Ref<SceneObject> pressed = m_pressed;
    m_pressed.reset();
    const bool dragged = m_dragging;
    m_dragging = false;
    if (!pressed) return;
    if (dragged) pressed->SendMessage("OnDragEnd");
    if (pressed) pressed->SendMessage("OnPress", false);
    if (pressed && m_touchEnabled && over == pressed.get() && m_drift <= kClickDrift)
        pressed->SendMessage("OnClick");
}

void UIEventSystem::AfterInput() {
    if (!m_touchEnabled && m_pressed) Release(nullptr);
    const bool down = Input::GetPointerDown();
    const bool held = Input::GetPointer();
    const bool up = Input::GetPointerUp();
    if (!down && !held && !up) {
        m_hovered.reset();
        if (m_pressed) Release(nullptr);
        return;
    }
    const Vector3 pointer = Input::pointerPosition();
    const Vector2 screen{pointer.x, pointer.y};
    const Vector3 world = ScreenToWorld(screen);
    bool anyHit = false;
    SceneObject* hit = Pick(world, anyHit);
    m_hovered = hit;

    if (down) {
        // A new press first closes one still open, so the old object gets its "OnPress" false
        // before the next true is sent.
        if (m_pressed) Release(nullptr);
        m_lastHitWasUI = anyHit;
        m_drift = 0;
        m_lastScreen = screen;
        m_lastWorld = world;
        if (m_touchEnabled && hit) {
            m_pressed = hit;
            hit->SendMessage("OnPress", true);
        }
    } else if (!(screen == m_lastScreen)) {
        // Drift adds up the path, not the distance from the start: 6 pixels right and 6 back make
        // 12, which is over kClickDrift and rules out a click.
        m_drift += Vector2::Distance(screen, m_lastScreen);
        if (m_pressed) {
            const float units = UnitsPerWorldUnit(m_pressed.get());
            const Vector2 delta{(world.x - m_lastWorld.x) * units, (world.y - m_lastWorld.y) * units};
            if (!m_dragging) {
                m_dragging = true;
                m_pressed->SendMessage("OnDragStart");
            }
            if (m_pressed) m_pressed->SendMessage("OnDrag", delta);
        }
        m_lastScreen = screen;
        m_lastWorld = world;
    }
    // Comes after the down branch, so a frame reporting both down and up still sends press,
    // release and click.
    if (up) Release(hit);
}

}  // namespace platform
