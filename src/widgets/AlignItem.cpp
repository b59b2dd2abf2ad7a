/*
 * Measures one layout entry by the kind of component it carries. Width and Height take the
 * measured size, raise it to the FixedSize floor and apply the local scale, so callers get the
 * space the item fills in its parent. The transform and collider are looked up once and kept in
 * mutable Refs, which lets the const measuring methods fill them.
 */
#include "widgets/AlignItem.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "widgets/SpriteTable.h"

namespace Tollbrook {

float AlignItem::Width() const {
    // The floor applies before the scale: a sprite 80 wide with FixedSize.x 100 and scale 0.5
    // counts as max(80, 100) * 0.5 = 50. The result can therefore be smaller than FixedSize.
    return std::max(MeasuredWidth(), FixedSize.x) * cachedTransform()->localScale().x;
}

float AlignItem::Height() const {
    return std::max(MeasuredHeight(), FixedSize.y) * cachedTransform()->localScale().y;
}

bool AlignItem::IsActive() const {
    // Reads the object's own flag, not its parents', so an item under a hidden parent still counts
    // as active.
    return sceneObject()->activeSelf();
}

void AlignItem::IsActive(bool active) {
    sceneObject()->SetActive(active);
}

platform::BoxCollider* AlignItem::colliderCached() const {
    if (!m_collider) m_collider = GetComponent<platform::BoxCollider>();
    return m_collider.get();
}

platform::Transform* AlignItem::cachedTransform() const {
    // The layout asks for this transform several times per item, for the scale and for the
    // position, so it is kept after the first call.
    if (!m_cachedTransform) m_cachedTransform = transform();
    return m_cachedTransform.get();
}

float AlignItem::MeasuredWidth() const {
    switch (Type) {
        case ItemType::Sprite:
            if (const auto* sprite = GetComponent<platform::UISprite>())
                return static_cast<float>(sprite->width());
            break;
        case ItemType::Label:
            // The size of the printed text, so the width follows the string currently shown.
            if (const auto* label = GetComponent<platform::UILabel>()) return label->printedSize().x;
            break;
        case ItemType::Collider:
            if (const auto* box = GetComponent<platform::BoxCollider2D>()) return box->size().x;
            break;
        case ItemType::SpriteTable:
            if (const auto* table = GetComponent<SpriteTable>()) return table->TotalWidth();
            break;
        case ItemType::Texture:
            if (const auto* texture = GetComponent<platform::UITexture>())
                return static_cast<float>(texture->width());
            break;
        case ItemType::Fixed:
            // Equal to the floor in Width, so the item measures exactly FixedSize.x before
            // scaling.
            return FixedSize.x;
        case ItemType::SpriteRenderer:
            // The renderer reports pixels; dividing by kPixelsPerUnit brings them to the units
            // used for positions.
            if (const auto* renderer = GetComponent<platform::SpriteRenderer>())
                return static_cast<float>(renderer->pixelSize().width) /
                       platform::SpriteRenderer::kPixelsPerUnit;
            break;
        case ItemType::totalCheckType:
            break;
    }
    // Reached when the component is absent or Type names no real kind. Width then falls back to
    // FixedSize.x, and with that at 0 the item takes no room but still gets its gap.
    return 0;
}

// Mirrors MeasuredWidth for the other axis; a new ItemType needs a case in both.
float AlignItem::MeasuredHeight() const {
    switch (Type) {
        case ItemType::Sprite:
            if (const auto* sprite = GetComponent<platform::UISprite>())
                return static_cast<float>(sprite->height());
            break;
        case ItemType::Label:
            if (const auto* label = GetComponent<platform::UILabel>()) return label->printedSize().y;
            break;
        case ItemType::Collider:
            if (const platform::BoxCollider* box = colliderCached()) return box->bounds().size.y;
            break;
        case ItemType::SpriteTable:
            break;  // only the FixedSize floor counts
        case ItemType::Texture:
            if (const auto* texture = GetComponent<platform::UITexture>())
                return static_cast<float>(texture->height());
            break;
        case ItemType::Fixed:
            return FixedSize.y;
        case ItemType::SpriteRenderer:
            if (const auto* renderer = GetComponent<platform::SpriteRenderer>())
                return static_cast<float>(renderer->pixelSize().height) /
                       platform::SpriteRenderer::kPixelsPerUnit;
            break;
        case ItemType::totalCheckType:
            break;
    }
    return 0;
}

}  // namespace Tollbrook
