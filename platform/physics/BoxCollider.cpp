/*
 * Keeps a process-wide list of box colliders and casts rays against it. A collider joins the list
 * in its constructor and leaves it when the component is destroyed or its memory goes. A ray cast
 * walks the list, drops boxes by state and layer, turns each remaining one into world bounds and
 * keeps the nearest hit. The list has no lock, so creation, destruction and ray casts must not
 * overlap across threads.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {
namespace {
std::vector<BoxCollider*>& Registry() {
    static std::vector<BoxCollider*> boxes;
    return boxes;
}
}  // namespace

BoxCollider::BoxCollider() { Registry().push_back(this); }
BoxCollider::~BoxCollider() { std::erase(Registry(), this); }
void BoxCollider::OnComponentDestroyed() { std::erase(Registry(), this); }
const std::vector<BoxCollider*>& BoxCollider::all() { return Registry(); }

Bounds BoxCollider::bounds() const {
    const Vector3 s = transform()->lossyScale();
    const Vector3 c = transform()->TransformPoint(m_center);
    // The absolute values keep min below max under a mirrored scale: size 2 at scale -3 gives 6.
    return {c, {std::fabs(m_size.x * s.x), std::fabs(m_size.y * s.y), std::fabs(m_size.z * s.z)}};
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    bool found = false;
    for (BoxCollider* box : BoxCollider::all()) {
        if (!box->alive() || !box->isActiveAndEnabled()) continue;
        const int layer = box->sceneObject()->layer();
        // The range test comes first because shifting a 32-bit value by a negative amount or by 32
        // and more is undefined.
        if (layer < 0 || layer >= 32 || (layerMask & (1u << layer)) == 0) continue;
        const Bounds b = box->bounds();
        const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
        const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
        const float lo[3] = {b.min().x, b.min().y, b.min().z};
        const float hi[3] = {b.max().x, b.max().y, b.max().z};
        // Starting at 0 rejects boxes behind the origin and makes a ray that starts inside a box
        // hit at distance 0.
        float tNear = 0, tFar = maxDistance;
        bool miss = false;
        for (int axis = 0; axis < 3 && !miss; ++axis) {
            // A ray parallel to this pair of faces never crosses them, and dividing by 0 could
            // give NaN, so only the origin's position decides.
            if (d[axis] == 0) {
                miss = o[axis] < lo[axis] || o[axis] > hi[axis];
                continue;
            }
            float t1 = (lo[axis] - o[axis]) / d[axis];
            float t2 = (hi[axis] - o[axis]) / d[axis];
            if (t1 > t2) std::swap(t1, t2);
            tNear = std::max(tNear, t1);
            tFar = std::min(tFar, t2);
            miss = tNear > tFar;
        }
        if (miss) continue;
        // The strict comparison lets the earlier-created box win a tie; `hit` stays untouched when
        // nothing is hit.
        if (!found || tNear < hit.distance) {
            found = true;
            hit.collider = box;
            hit.distance = tNear;
            hit.point = ray.GetPoint(tNear);
        }
    }
    return found;
}

}  // namespace platform
