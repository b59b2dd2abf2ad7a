/*
 * Lays out child transforms in a grid of fixed cells, at once through Reposition or in LateUpdate
 * when the flag is set. Rows grow downward, hence the negated heights, and each child keeps its z.
 */
#include "platform/ui/UIGrid.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

void UIGrid::Reposition() {
    m_repositionNow = false;
    int slot = 0;
    for (Transform* child : transform()->children()) {
        if (m_hideInactive && !child->sceneObject()->activeSelf()) continue;
        int along = slot, across = 0;
        if (m_maxPerLine > 0) {
            // With m_maxPerLine 3, slot 7 gives along 1 and across 2; a limit of 0 or less keeps
            // one line.
            along = slot % m_maxPerLine;
            across = slot / m_maxPerLine;
        }
        const float z = child->localPosition().z;
        if (m_arrangement == Arrangement::Horizontal)
            child->localPosition(
                {m_cellWidth * static_cast<float>(along), -m_cellHeight * static_cast<float>(across), z});
        else
            child->localPosition(
                {m_cellWidth * static_cast<float>(across), -m_cellHeight * static_cast<float>(along), z});
        ++slot;
    }
}

void UIGrid::LateUpdate() {
    if (m_repositionNow) Reposition();
}

}  // namespace platform
