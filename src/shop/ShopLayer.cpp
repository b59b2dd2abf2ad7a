/*
 * Builds a tab's scroll list: ShopTable supplies the rows, they are sorted, and each becomes a
 * cell under the grid before the grid is repositioned. m_filled stops a second InitWithType from
 * adding the same cells again, while the delayed scrollAlign is scheduled on every call.
 */
#include "shop/ShopLayer.h"

#include <vector>

#include "foundation/Util.h"
#include "progression/tables/ShopTable.h"
#include "shop/ShopCell.h"

namespace Tollbrook {

ShopLayer::ShopLayer() {
    // Invoke in InitWithType passes this same string, so the two must be changed together.
    Method("scrollAlign", &ShopLayer::scrollAlign);
}

void ShopLayer::Init(int depth) {
    m_depth = depth;
    Util::SetPanelDepth(m_panel, depth);
}

void ShopLayer::InitWithType(ShopMenuType type) {
    if (m_gird && !m_filled) {
        m_filled = true;
        std::vector<const ShopData*> rows = ShopTable::GetData(type);
        ShopTable::SortByIndex(rows);
        const platform::Ref<platform::Transform> parent(m_gird->m_grid ? m_gird->m_grid->transform()
                                                                       : nullptr);
        for (const ShopData* row : rows)
            if (ShopCell* cell = Util::CreateObject<ShopCell>(parent, m_gird->scrollViewItem))
                cell->Show(row);
        m_gird->reposition();
    }
    Invoke("scrollAlign", kScrollAlignDelay);
}

void ShopLayer::SetVisible(bool b) {
    if (platform::SceneObject* obj = cacheSceneObject()) obj->SetActive(b);
}

void ShopLayer::scrollAlign() {
    if (!m_gird || !m_gird->m_grid || !m_gird->scrollView) return;
    m_gird->scrollView->RestrictWithinBounds(false);
}

}  // namespace Tollbrook
