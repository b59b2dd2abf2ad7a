#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace Tollbrook {

class AlignTools;

// One entry of an AlignTools row: says how its size is measured. The component its type names must sit
// on the item's own object; without it the item measures 0 (before the FixedSize floor).
class AlignItem : public platform::Behaviour {
public:
    enum class ItemType {
        Sprite = 0,
        Label = 1,
        Collider = 2,
        SpriteTable = 3,
        Texture = 4,
        Fixed = 5,
        SpriteRenderer = 6,
        totalCheckType = 7  // the count of kinds, not a kind
    };

    AlignItem() = default;

    // The AlignTools that last laid this item out.
    platform::Ref<AlignTools> alignTools;
    ItemType Type = ItemType::Sprite;
    // The smallest width and height the item counts with, local units.
    platform::Vector2 FixedSize;

    // max(measured, FixedSize) times the item's own local scale, local units.
    float Width() const;
    float Height() const;

    bool IsActive() const;
    void IsActive(bool active);

    // The item's 3D collider, fetched on first use and again once the cached one is destroyed.
    platform::BoxCollider* colliderCached() const;
    platform::Transform* cachedTransform() const;

private:
    float MeasuredWidth() const;
    float MeasuredHeight() const;

    mutable platform::Ref<platform::BoxCollider> m_collider;
    mutable platform::Ref<platform::Transform> m_cachedTransform;
};

template <>
struct EnumNames<AlignItem::ItemType> {
    static constexpr std::pair<AlignItem::ItemType, std::string_view> members[] = {
        {AlignItem::ItemType::Sprite, "Sprite"},
        {AlignItem::ItemType::Label, "Label"},
        {AlignItem::ItemType::Collider, "Collider"},
        {AlignItem::ItemType::SpriteTable, "SpriteTable"},
        {AlignItem::ItemType::Texture, "Texture"},
        {AlignItem::ItemType::Fixed, "Fixed"},
        {AlignItem::ItemType::SpriteRenderer, "SpriteRenderer"},
        {AlignItem::ItemType::totalCheckType, "totalCheckType"},
    };
};

}  // namespace Tollbrook
