#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 size;
    Vector3 extents() const { return size / 2; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
};

// A 3D box for the few ray casts the game makes (the touch-axis controller). Its world bounds are
// axis-aligned: the object's position and scale apply, rotation does not.
class BoxCollider : public Behaviour {
public:
    BoxCollider();
    ~BoxCollider() override;
    Vector3 center() const { return m_center; }
    void center(Vector3 c) { m_center = c; }
    Vector3 size() const { return m_size; }
    void size(Vector3 s) { m_size = s; }
    Bounds bounds() const;

    static const std::vector<BoxCollider*>& all();

protected:
    void OnComponentDestroyed() override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one();
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

class Physics {
public:
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    // The nearest box the ray enters (or starts in); false when it hits nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace platform
