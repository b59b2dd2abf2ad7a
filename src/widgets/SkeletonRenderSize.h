#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace Tollbrook {

// Measures a skeletal model's drawn size and keeps a circular trigger area that fits it (80 % of the
// half width).
class SkeletonRenderSize : public platform::Behaviour {
public:
    static constexpr float kColliderRate = 0.8f;
    // The area's centre sits this far below the drawn centre, world units.
    static constexpr float kOffsetDrop = 0.1f;

    SkeletonRenderSize() = default;

    // Measured width, height, 1.
    platform::Vector3 modelScale;
    // Centre of the drawn area relative to the model's position.
    platform::Vector2 modelOffset;
    float modelHalfSize = 0;
    // Whether the template's model faces the other way.
    bool m_isflip = false;
    platform::Ref<platform::CircleCollider2D> m_collider;

    // Measures the model's renderer bounds. The first call also takes (or adds, as a trigger) this
    // object's circle collider and fits it; a collider already set is left as it is.
    void SetInfo(const platform::SkeletonAnimation* modelSkeleton);
    // The reverse: the size from a fitted circle collider, which is not stored.
    void SetInfo(const platform::CircleCollider2D* collider);
    // Scales the current size again; a flip that differs from m_isflip mirrors the offset (m_isflip itself
    // stays, so each such call mirrors again). Then the collider is refitted.
    void SetScale(float scale, bool isFlip);

    float leftXPos() const;
    float centerXPos() const;
    float rightXPos() const;

private:
    platform::Transform* cachedTransform() const;

    mutable platform::Ref<platform::Transform> m_cachedTransform;
};

}  // namespace Tollbrook
