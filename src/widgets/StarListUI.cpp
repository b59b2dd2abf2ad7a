#include "widgets/StarListUI.h"

#include <cmath>

namespace Tollbrook {

void StarListUI::Show(float v) {
    if (m_max <= 0 && !m_sprites.empty()) m_max = static_cast<int>(m_sprites.size());
    // Kept in float: v may be any float, and only star a's index is compared with it.
    const float a = std::trunc(v);
    for (size_t n = 0; n < m_sprites.size(); ++n) {
        platform::UISprite* star = m_sprites[n].get();
        if (!star) continue;
        const int i = static_cast<int>(n);
        const float fi = static_cast<float>(i);
        star->sceneObject()->SetActive(i < m_max && (fi < v || !isHideInactive));
        star->spriteName(isHideInactive || v > fi ? ON_FILE_NAME : OFF_FILE_NAME);
        star->fillAmount(fi == a ? v - a : 1.0f);
    }
    for (size_t n = 0; n < m_bgSprites.size(); ++n)
        if (platform::SceneObject* slot = m_bgSprites[n].get()) slot->SetActive(static_cast<int>(n) < m_max);
    if (m_grid) m_grid->Reposition();
    if (m_bgGrid) m_bgGrid->Reposition();
}

}  // namespace Tollbrook
