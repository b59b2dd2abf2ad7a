/*
 * Holds a renderer's shared material and its lazily made private copy, and turns local bounds into
 * world bounds. While a copy exists it hides the shared material; dropping it brings the shared
 * one back.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const {
    return m_copy ? m_copy.get() : m_shared.get();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> material) {
    // Pointers earlier obtained from material() dangle after this.
    m_copy.reset();
    m_shared = std::move(material);
}

Material* Renderer::material() {
    if (!m_copy) {
        // Later calls return this same copy, so the name suffix is added once and edits persist.
        m_copy.reset(m_shared ? new Material(*m_shared) : new Material("Default"));
        m_copy->m_name += " (Instance)";
        m_copy->m_owner = this;
    }
    return m_copy.get();
}

void Renderer::DropMaterialCopy() {
    m_copy.reset();
}

// The copy goes with the component, not at the frame end's memory release.
void Renderer::OnComponentDestroyed() {
    m_copy.reset();
}

Rect Renderer::bounds() const {
    return BoundsFromLocal({0, 0}, {0, 0});
}

Rect Renderer::BoundsFromLocal(Vector2 localOffset, Vector2 localSize) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 centre = t->TransformPoint(Vector3(localOffset));
    // The size ignores rotation, and the absolute values keep it non-negative when a flipped
    // object has a negative scale.
    return {{centre.x, centre.y}, {std::fabs(localSize.x * scale.x), std::fabs(localSize.y * scale.y)}};
}

}  // namespace platform
