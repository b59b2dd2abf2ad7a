/*
 * Shows a long list with a few cells that are reused as the view scrolls. Init sizes the area
 * widget to all rows, makes or destroys cells to match the view and fills them. From then on
 * LateUpdate watches the panel's local position, which is what scrolling changes, and UpdateWindow
 * moves the cells that fell out of view to the rows that came in. Row r belongs to cell r % n, so
 * Init must reset the rows when the number of cells changes.
 */
#include "platform/ui/UIRecycledList.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace platform {
namespace {

int SafeFloorToInt(float v) {
    // The negated test sends NaN to 0, along with values too low for the cast.
    if (!(v > static_cast<float>(std::numeric_limits<int>::min() / 2))) return 0;
    if (v > static_cast<float>(std::numeric_limits<int>::max() / 2))
        return std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::floor(v));
}

}  // namespace

UIScrollView* UIRecycledList::View() {
    // The view found is kept, so the search runs again only while the reference is empty.
    if (!scrollView) scrollView = GetComponentInParent<UIScrollView>();
    return scrollView.get();
}

bool UIRecycledList::horizontal() {
    const UIScrollView* sv = View();
    return sv && sv->movement() == UIScrollView::Movement::Horizontal;
}

int UIRecycledList::VisibleSlots() {
    const UIScrollView* sv = View();
    const UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return 1;
    const Rect view = panel->finalClipRegion();
    const float pitch = horizontal() ? cellSize.x : cellSize.y;
    const float length = horizontal() ? view.size.x : view.size.y;
    if (!(pitch > 0)) return 1;
    // The extra slot covers a view that starts partway into a row: length 450 with pitch 100
    // touches up to 6 rows, 5 + 1. Without a panel or a positive pitch the answer is a single
    // slot.
    return SafeFloorToInt(std::ceil(length / pitch)) + 1;
}

int UIRecycledList::firstVisibleIndex() {
    const UIScrollView* sv = View();
    const UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return 0;
    const Rect view = panel->finalClipRegion();
    // The view's leading edge (left or top) in the list's space.
    const Vector3 edgePanel{view.center.x - view.size.x / 2, view.center.y + view.size.y / 2, 0};
    // Goes through world space because the list may be offset from the panel.
    const Vector3 edge = transform()->InverseTransformPoint(panel->transform()->TransformPoint(edgePanel));
    const float pitch = horizontal() ? cellSize.x : cellSize.y;
    if (!(pitch > 0)) return 0;
    // Rows run downwards, so y is negated: an edge at y = -250 with pitch 100 gives row 2.
    const int first = SafeFloorToInt((horizontal() ? edge.x : -edge.y) / pitch);
    // Holding the window back at the end keeps all cells in use: 20 rows and 6 cells never start
    // later than row 14. With fewer rows than cells the limit is negative and row 0 is returned.
    const int maxFirst = m_itemCount - static_cast<int>(m_cells.size());
    if (first > maxFirst) return maxFirst < 0 ? 0 : maxFirst;
    return first < 0 ? 0 : first;
}

SceneObject* UIRecycledList::CellFor(int index) const {
    for (const Cell& c : m_cells)
        if (c.index == index && c.object) return c.object.get();
    return nullptr;
}

// Can be called again with another count: the area widget and the cells still needed are reused.
void UIRecycledList::Init(int itemCount, FillCell fill) {
    m_itemCount = itemCount < 0 ? 0 : itemCount;
    m_fill = std::move(fill);
    const bool across = horizontal();

    UIWidget* area = m_area.get();
    if (!area) {
        // A widget already on this object is taken over, and its pivot and size are overwritten.
        area = GetComponent<UIWidget>();
        if (!area) area = sceneObject()->AddComponent<UIWidget>();
        m_area = area;
    }
    // With a top-left pivot the area extends right and down from the list's origin, as the slots
    // do.
    area->pivot(UIPivot::TopLeft);
    const float total = static_cast<float>(m_itemCount) * (across ? cellSize.x : cellSize.y);
    const int totalInt = SafeFloorToInt(std::ceil(total));
    if (across)
        area->SetDimensions(totalInt, SafeFloorToInt(std::ceil(cellSize.y)));
    else
        area->SetDimensions(SafeFloorToInt(std::ceil(cellSize.x)), totalInt);
    if (UIScrollView* sv = View()) sv->InvalidateBounds();

    // Never more cells than rows, so within one window each cell has exactly one row.
    const int wanted = std::min(VisibleSlots(), m_itemCount);
    while (static_cast<int>(m_cells.size()) < wanted) {
        Cell c;
        c.object =
            World::current().Instantiate(cellBuilder, "Cell " + std::to_string(m_cells.size()), transform());
        // A cell that could not be made ends the loop, which would otherwise never reach `wanted`.
        if (!c.object) break;
        m_cells.push_back(std::move(c));
    }
    // A shorter list gives back the cells it no longer needs.
    while (static_cast<int>(m_cells.size()) > wanted) {
        Destroy(m_cells.back().object);
        m_cells.pop_back();
    }
    // The old row numbers belong to the previous list and cell count.
    for (Cell& c : m_cells) c.index = -1;
    UpdateWindow(true);
}

void UIRecycledList::Refresh() {
    UpdateWindow(true);
}

void UIRecycledList::UpdateWindow(bool refill) {
    if (const UIScrollView* sv = View())
        if (const UIPanel* p = sv->panel()) m_lastPanelPosition = p->transform()->localPosition();
    const int n = static_cast<int>(m_cells.size());
    if (n == 0) return;
    const int first = firstVisibleIndex();
    const bool across = horizontal();
    for (int index = first; index < first + n && index < m_itemCount; ++index) {
        // With 6 cells, scrolling from row 2 to row 3 changes one cell only: row 8 takes cell 2,
        // which held row 2, while rows 3 to 7 stay where they are.
        Cell& cell = m_cells[static_cast<size_t>(index % n)];
        if (!cell.object) continue;
        // Cells that already show their row are left alone while scrolling; `refill` hands them
        // out again because the data may have changed.
        if (cell.index == index && !refill) continue;
        cell.index = index;
        const float k = static_cast<float>(index);
        const float z = cell.object->transform()->localPosition().z;
        cell.object->transform()->localPosition(across ? Vector3{k * cellSize.x, 0, z}
                                                       : Vector3{0, -k * cellSize.y, z});
        if (m_fill) m_fill(*cell.object, index);
    }
}

void UIRecycledList::LateUpdate() {
    const UIScrollView* sv = View();
    const UIPanel* p = sv ? sv->panel() : nullptr;
    // Position alone decides here, so changed row data needs a call to Refresh.
    if (p && !(p->transform()->localPosition() == m_lastPanelPosition)) UpdateWindow(false);
}

}  // namespace platform
