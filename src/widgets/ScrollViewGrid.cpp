/*
 * Fills a grid with copies of one cell template, then has the grid lay them out once, after the
 * last copy.
 */
#include "widgets/ScrollViewGrid.h"

#include "platform/core/Transform.h"

namespace Tollbrook {

void ScrollViewGrid::reposition() {
    if (m_grid) m_grid->Reposition();
}

std::optional<std::vector<platform::Ref<platform::SceneObject>>> ScrollViewGrid::Create(int count) {
    if (!m_grid || !scrollViewItem) return std::nullopt;
    std::vector<platform::Ref<platform::SceneObject>> list;
    platform::Transform* parent = m_grid->transform();
    for (int i = 0; i < count; ++i) {
        platform::SceneObject* copy = scrollViewItem.Instantiate(parent);
        // A failed copy is skipped, so the list can be shorter than `count`.
        if (!copy) continue;
        copy->transform()->SetParent(parent, true);
        // Follows SetParent, which may rewrite the local scale to keep the world placement.
        copy->transform()->localScale(platform::Vector3::one());
        list.emplace_back(copy);
    }
    reposition();
    return list;
}

}  // namespace Tollbrook
