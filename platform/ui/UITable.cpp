/*
 * Arranges the active children in a grid in three passes: measure each child, take the largest
 * width per column and height per row, then place the children. Cells fill left to right and then
 * downwards, with y falling from the table's origin.
 */
#include "platform/ui/UITable.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIMath.h"

namespace platform {

void UITable::Reposition() {
    struct Cell {
        Transform* t;
        Rect box;
    };
    std::vector<Cell> cells;
    for (Transform* child : transform()->children()) {
        if (!child->sceneObject()->activeSelf()) continue;
        Rect box{};
        if (!UIMath::CalculateRelativeWidgetBounds(child, child, box)) box = {};
        cells.push_back({child, box});
    }
    const size_t cols = m_columns > 0 ? static_cast<size_t>(m_columns) : std::max<size_t>(cells.size(), 1);
    // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows. cols is at least 1, so an empty table
    // does not divide by zero.
    const size_t rows = (cells.size() + cols - 1) / cols;
    m_widths.assign(cols, 0);
    m_heights.assign(rows, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        m_widths[i % cols] = std::max(m_widths[i % cols], cells[i].box.size.x);
        m_heights[i / cols] = std::max(m_heights[i / cols], cells[i].box.size.y);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        float x = m_padding.x, y = -m_padding.y;
        // With padding 5 and a first column 100 wide, the second column starts at 5 + 100 + 10 =
        // 115.
        for (size_t c = 0; c < i % cols; ++c) x += m_widths[c] + 2 * m_padding.x;
        for (size_t r = 0; r < i / cols; ++r) y -= m_heights[r] + 2 * m_padding.y;
        const Rect& b = cells[i].box;
        const float left = b.center.x - b.size.x / 2, top = b.center.y + b.size.y / 2;
        Vector3 p = cells[i].t->localPosition();
        // Subtracting the box's edge puts the visible corner at the cell, wherever the child's
        // origin lies in its box.
        p.x = x - left;
        p.y = y - top;
        cells[i].t->localPosition(p);
    }
}

}  // namespace platform
