/*
 * Derives a model's size and centre offset from its drawn bounds or, in reverse, from a circle
 * collider. SetScale multiplies those stored values and writes them to the collider, so a SetInfo
 * has to come first. The x positions add the stored offset to the object's current world position.
 */
#include "widgets/SkeletonRenderSize.h"

#include "platform/core/SceneObject.h"

namespace Tollbrook {

void SkeletonRenderSize::SetInfo(const platform::SkeletonAnimation* modelSkeleton) {
    if (!modelSkeleton) return;
    const platform::Rect bounds = modelSkeleton->bounds();
    const platform::Vector3 position = modelSkeleton->transform()->position();
    modelScale = {bounds.size.x, bounds.size.y, 1};
    modelHalfSize = bounds.size.x / 2;
    modelOffset = {bounds.center.x - position.x, bounds.center.y - position.y - kOffsetDrop};
    // The measurements above are refreshed on every call, but a collider already held keeps its
    // old fit until SetScale.
    if (m_collider) return;
    platform::CircleCollider2D* collider = GetComponent<platform::CircleCollider2D>();
    if (!collider) {
        collider = sceneObject()->AddComponent<platform::CircleCollider2D>();
        collider->isTrigger(true);
    }
    m_collider = collider;
    collider->offset(modelOffset);
    collider->radius(bounds.size.x * 0.5f * kColliderRate);
}

void SkeletonRenderSize::SetInfo(const platform::CircleCollider2D* collider) {
    if (!collider) return;
    // Inverts the fit of the other overload: width 2 gives radius 0.8, and 2 * 0.8 / 0.8 gives 2
    // again.
    modelScale.x = 2 * collider->radius() / kColliderRate;
    modelScale.z = 1;
    modelHalfSize = modelScale.x / 2;
    modelOffset = collider->offset();
}

void SkeletonRenderSize::SetScale(float scale, bool isFlip) {
    if (isFlip != m_isflip) modelOffset.x = -modelOffset.x;
    // Scales compound: width 2 scaled twice by 1.5 becomes 3, then 4.5.
    modelScale = modelScale * scale;
    modelOffset = modelOffset * scale;
    modelHalfSize = modelScale.x / 2;
    // A size taken from a collider leaves m_collider unset, hence the lookup on this object.
    platform::CircleCollider2D* collider =
        m_collider ? m_collider.get() : GetComponent<platform::CircleCollider2D>();
    if (!collider) return;
    collider->offset(modelOffset);
    collider->radius(modelHalfSize * kColliderRate);
}

float SkeletonRenderSize::leftXPos() const {
    return centerXPos() - modelHalfSize;
}

float SkeletonRenderSize::centerXPos() const {
    return cachedTransform()->position().x + modelOffset.x;
}

float SkeletonRenderSize::rightXPos() const {
    return centerXPos() + modelHalfSize;
}

platform::Transform* SkeletonRenderSize::cachedTransform() const {
    if (!m_cachedTransform) m_cachedTransform = transform();
    return m_cachedTransform.get();
}

}  // namespace Tollbrook
