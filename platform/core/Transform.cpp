/*
 * Converts points between local and world space by walking the parent chain, and maintains the
 * parent and child links those walks follow. World values are worked out from the local ones on
 * each call and not cached, so moving a parent moves its whole subtree with no further update.
 * SetParent changes both sides of a link together and can rewrite the local pose to keep the world
 * one.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Turns x and y only: 90 degrees takes (1, 0) to (0, 1), and z passes through.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const double r = degrees * kDegToRad;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Component::transform() const { return m_owner ? m_owner->transform() : nullptr; }
// Needs an owner, while transform() and CompareTag also accept a component without one.
const std::string& Component::tag() const { return m_owner->tag(); }
bool Component::CompareTag(std::string_view t) const { return m_owner && m_owner->tag() == t; }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Transform* t = this;
    Vector3 p = local;
    while (t) {
        // The order at each level is scale, rotate, then move. With scale 2, angle 90 and position
        // (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
        p = Vector3(p.x * t->m_localScale.x, p.y * t->m_localScale.y, p.z * t->m_localScale.z);
        p = Rotate(p, t->m_localEuler.z) + t->m_localPosition;
        t = t->m_parent;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Walk from the root down, undoing each level.
    const Transform* chain[64];
    int n = 0;
    for (const Transform* t = this; t && n < 64; t = t->m_parent) chain[n++] = t;
    Vector3 p = world;
    for (int i = n - 1; i >= 0; --i) {
        const Transform* t = chain[i];
        // The steps of TransformPoint in reverse: (10, 2) becomes (0, 2), then (2, 0), and
        // dividing by scale 2 gives (1, 0).
        p = Rotate(p - t->m_localPosition, -t->m_localEuler.z);
        const Vector3 s = t->m_localScale;
        // A zero scale has flattened the axis and cannot be undone, so the result there is 0
        // instead of a division by zero.
        p = Vector3(s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0);
    }
    return p;
}

// The local position is already in the parent's space, so the walk starts at the parent and this
// transform's own rotation and scale play no part.
Vector3 Transform::position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }

void Transform::position(Vector3 worldPosition) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::worldRotationZ() const {
    float z = 0;
    for (const Transform* t = this; t; t = t->m_parent) z += t->m_localEuler.z;
    return z;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* t = m_parent; t; t = t->m_parent)
        s = Vector3(s.x * t->m_localScale.x, s.y * t->m_localScale.y, s.z * t->m_localScale.z);
    return s;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_parent) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
    // The world pose must be read before the links change, because it is computed through the old
    // parent.
    const Vector3 worldPos = position();
    const float worldRot = worldRotationZ();
    const Vector3 worldScale = lossyScale();
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (keepWorld) {
        position(worldPos);
        // A world angle of 30 under a parent at 50 becomes a local angle of -20.
        m_localEuler.z = worldRot - (parent ? parent->worldRotationZ() : 0.f);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        m_localScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    sceneObject()->OnParentChanged();
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto it = std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this);
    return static_cast<int>(it - m_parent->m_children.begin());
}

void Transform::SetAsLastSibling() {
    if (!m_parent) return;
    auto& c = m_parent->m_children;
    std::erase(c, this);
    c.push_back(this);
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : m_children)
        if (c->sceneObject()->name() == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

}  // namespace platform
