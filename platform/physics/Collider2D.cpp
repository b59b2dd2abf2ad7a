/*
 * Registers 2D colliders in one creation-ordered list and tests world points against their shapes.
 * The box test moves the point into local space, while the circle test moves the circle into world
 * space. The point tests ignore enabled state and layer, so callers check those themselves.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {
namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}
}  // namespace

Collider2D::Collider2D() { Registry().push_back(this); }
Collider2D::~Collider2D() { std::erase(Registry(), this); }
// The destructor erases again later, which does nothing once the entry is gone.
void Collider2D::OnComponentDestroyed() { std::erase(Registry(), this); }
const std::vector<Collider2D*>& Collider2D::all() { return Registry(); }

bool Collider2D::hittable() const { return alive() && isActiveAndEnabled(); }

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    // Using the object's own z keeps depth out of the test; the inverse transform undoes rotation
    // and scale, so m_size is compared unscaled.
    const Vector3 local = transform()->InverseTransformPoint({worldPoint.x, worldPoint.y, transform()->position().z});
    const Vector2 o = offset();
    return std::fabs(local.x - o.x) <= m_size.x / 2 && std::fabs(local.y - o.y) <= m_size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 c = transform()->TransformPoint({offset().x, offset().y, 0});
    const Vector3 s = transform()->lossyScale();
    // The circle stays round under uneven scale by taking the larger axis: radius 0.5 at scale (2,
    // -3) becomes 1.5.
    const float r = m_radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const float dx = worldPoint.x - c.x, dy = worldPoint.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace platform
