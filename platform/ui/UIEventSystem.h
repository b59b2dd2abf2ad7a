#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Collider2D;

// Routes the primary pointer to UI colliders (layer 5), once per frame after input is sampled.
//
// The screen point goes to world through the UI camera, else the main camera; with neither, screen
// pixels less half the screen, times the root's pixel size adjustment, are UI units under the first UI
// root. Among the colliders under the point (clipped-out ones skipped) the target is the one in the
// highest panel depth (no panel ranks below every panel), then the highest widget depth (the UIWidget
// on the collider's object; none is depth 0), then the nearest z.
//
// Messages, sent with SendMessage to the target object:
//   "OnPress" true when the pointer goes down on it;
//   "OnDragStart" on the first frame the pointer moves while pressed, then "OnDrag" with the Vector2
//   movement in UI units on every frame it moved;
//   at release "OnDragEnd" (after a drag), "OnPress" false, then "OnClick" when the pointer is released
//   over the same object and has moved at most kClickDrift screen pixels in all since the press.
// While the touch switch is off no new press starts and a running press ends without a click.
class UIEventSystem : public FrameSystem {
public:
    static constexpr float kClickDrift = 10.0f;

    UIEventSystem();

    void AfterInput() override;

    bool touchEnabled() const { return m_touchEnabled; }
    void touchEnabled(bool on) { m_touchEnabled = on; }
    static void SetTouchEnabled(bool on) { current().touchEnabled(on); }
    static bool IsTouchEnabled() { return current().touchEnabled(); }

    static UIEventSystem& current();

    // The target under the pointer this frame (while it is down, held or released), or nullptr.
    SceneObject* hoveredObject() const { return m_hovered.get(); }
    // The object the running press went to, or nullptr.
    SceneObject* pressedObject() const { return m_pressed.get(); }
    // Whether the latest press landed on a visible UI collider, whether or not the touch switch let a
    // control take it; the game's world input yields to the UI on this.
    bool lastHitWasUI() const { return m_lastHitWasUI; }

    // The world point under a screen point, as the routing sees it.
    Vector3 ScreenToWorld(Vector2 screen) const;
    // The press target at a world point; `anyHit` tells whether any visible UI collider was there.
    SceneObject* Pick(Vector3 world, bool& anyHit);

private:
    void Release(SceneObject* over);
    float UnitsPerWorldUnit(const SceneObject* obj) const;

    std::vector<Collider2D*> m_hits;
    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_hovered;
    Vector2 m_lastScreen;
    Vector3 m_lastWorld;
    float m_drift = 0;
    bool m_dragging = false;
    bool m_touchEnabled = true;
    bool m_lastHitWasUI = false;
};

}  // namespace platform
