/*
 * Ties a table item to the sprite and optional frame animation on its target object. Init has to
 * run first, since UpdateWidth and SetObjectActive work on what it finds.
 */
#include "widgets/SpriteTableItem.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIAtlas.h"
#include "widgets/AutoUiSpriteAnim.h"

namespace Tollbrook {

void SpriteTableItem::Init() {
    if (!m_isInit) {
        m_isInit = true;
        // The fallback comes before the lookups, because both components are sought on the
        // target's object.
        if (!targetTransform) targetTransform = transform();
        if (platform::Transform* target = targetTransform.get()) {
            spriteImage = target->sceneObject()->GetComponent<platform::UISprite>();
            spriteAnim = target->sceneObject()->GetComponent<AutoUiSpriteAnim>();
        }
        m_isAnimation = static_cast<bool>(spriteAnim);
    }
    m_isActive = false;
    SetObjectActive(false);
}

AutoUiSpriteAnim* SpriteTableItem::SpriteAnim() const {
    return spriteAnim.get();
}

void SpriteTableItem::SetObjectActive(bool active) const {
    if (platform::Transform* target = targetTransform.get()) target->sceneObject()->SetActive(active);
}

void SpriteTableItem::UpdateWidth(float widthRate) {
    // Read from the current atlas entry, so a new sprite name needs another call before the
    // margins are right.
    const platform::UIAtlasSprite* entry = spriteImage ? spriteImage->GetAtlasSprite() : nullptr;
    m_width = entry ? widthRate * static_cast<float>(entry->width) : 0.0f;
}

}  // namespace Tollbrook
