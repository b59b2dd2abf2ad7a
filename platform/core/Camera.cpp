/*
 * Stores the screen size and safe area, and converts points between screen pixels, a 0 to 1
 * viewport and world units. Screen conversions go through the viewport ones, which use the
 * camera's position, its half-height and the screen's aspect; rotation plays no part. Cameras
 * enter a shared list on construction, and main() and ui() search it on each call.
 */
#include "platform/core/Camera.h"

#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

#include <algorithm>

namespace platform {

int Screen::s_width = Screen::kDesignWidth;
int Screen::s_height = Screen::kDesignHeight;
Rect Screen::s_safeArea{{Screen::kDesignWidth / 2.0f, Screen::kDesignHeight / 2.0f},
                        {static_cast<float>(Screen::kDesignWidth), static_cast<float>(Screen::kDesignHeight)}};

void Screen::Set(int width, int height, Rect safeArea) {
    // Sizes below 1 become 1, because aspect() and ScreenToViewportPoint divide by them.
    s_width = width > 0 ? width : 1;
    s_height = height > 0 ? height : 1;
    s_safeArea = safeArea;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = transform()->position();
    const float halfH = m_orthographicSize;
    const float halfW = halfH * aspect();
    // Maps 0..1 to -1..1 around the camera. At 1136 x 640 with half-height 3.2, halfW is 5.68, so
    // viewport x = 1 lies 5.68 units right of the camera and x = 0.5 on it.
    return {c.x + (v.x * 2 - 1) * halfW, c.y + (v.y * 2 - 1) * halfH, c.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Vector3 c = transform()->position();
    const float halfH = m_orthographicSize;
    const float halfW = halfH * aspect();
    return {((w.x - c.x) / halfW + 1) / 2, ((w.y - c.y) / halfH + 1) / 2, w.z - c.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const Vector3 v = WorldToViewportPoint(w);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    Vector3 origin = ScreenToWorldPoint({s.x, s.y, 0});
    return {origin, {0, 0, 1}};
}

namespace {
// Every live camera in creation order, so the per-frame lookups allocate nothing.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }
Camera::~Camera() { std::erase(Cameras(), this); }
// Leaves the list at destruction, before the memory is released; the destructor's second erase
// then finds nothing.
void Camera::OnComponentDestroyed() { std::erase(Cameras(), this); }

Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->alive() || !c->isActiveAndEnabled() || c->m_ui) continue;
        if (c->CompareTag("MainCamera")) return c;
        // The search goes on after this, since a tagged camera may come later in the list.
        if (!fallback) fallback = c;
    }
    return fallback;
}

Camera* Camera::ui() {
    for (Camera* c : Cameras())
        if (c->alive() && c->isActiveAndEnabled() && c->m_ui) return c;
    return nullptr;
}

}  // namespace platform
