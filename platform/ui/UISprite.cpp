/*
 * Resolves a sprite by atlas and sprite name, afresh on each call with no pointer kept, and uses
 * the entry found to size the widget.
 */
#include "platform/ui/UISprite.h"

#include <cmath>

#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIAtlasCache.h"

namespace platform {

void UISprite::fillAmount(float f) {
    // NaN fails both comparisons below and would be stored as it is.
    if (std::isnan(f)) f = 0;
    m_fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f);
}

const UIAtlas* UISprite::atlas() const {
    return UIAtlasCache::current().Get(m_atlasName);
}

const UIAtlasSprite* UISprite::GetAtlasSprite() const {
    const UIAtlas* a = atlas();
    return a ? a->GetSprite(m_spriteName) : nullptr;
}

void UISprite::MakePixelPerfect() {
    if (m_type == UISpriteType::Simple || m_type == UISpriteType::Filled) {
        // An entry 60 wide with side paddings of 2 makes the widget 64 wide.
        if (const UIAtlasSprite* s = GetAtlasSprite())
            SetDimensions(s->width + s->paddingLeft + s->paddingRight,
                          s->height + s->paddingTop + s->paddingBottom);
    }
    UIWidget::MakePixelPerfect();
}

}  // namespace platform
