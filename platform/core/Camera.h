#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An orthographic camera looking along +z. The design screen is 1136 x 640 pixels at 100 pixels per
// world unit, so the default half-height is 3.2 units.
class Camera : public Behaviour {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    float orthographicSize() const { return m_orthographicSize; }
    void orthographicSize(float s) { m_orthographicSize = s; }
    float aspect() const;
    // Renders (and answers UI presses) for the UI roots rather than the world.
    bool isUICamera() const { return m_ui; }
    void isUICamera(bool ui) { m_ui = ui; }

    // Screen pixels (origin bottom-left) to world; `screen.z` is the depth in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first active camera tagged "MainCamera", else the first active world camera.
    static Camera* main();
    static Camera* ui();

    Camera();
    ~Camera() override;

protected:
    void OnComponentDestroyed() override;

private:
    float m_orthographicSize = 3.2f;
    bool m_ui = false;
};

}  // namespace platform
