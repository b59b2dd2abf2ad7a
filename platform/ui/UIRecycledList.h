#pragma once

#include <functional>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace platform {

class UIScrollView;
class UIWidget;

// A long list over a scroll view that keeps only the cells the view shows plus one, made with the cell
// builder and handed new rows as the view scrolls. It sits under the scroll view's panel; slot k is at
// (k * cellSize.x, 0) when the scroll view moves horizontally and at (0, -k * cellSize.y) otherwise,
// and a cell's origin is its slot's top-left corner. A widget on the list's own object, sized to every
// slot, gives the scroll view its bounds.
class UIRecycledList : public Behaviour {
public:
    using FillCell = std::function<void(SceneObject& cell, int index)>;

    UIRecycledList() = default;

    TemplateBuilder cellBuilder;
    Vector2 cellSize{100, 100};
    // The scroll view; the nearest above when not set.
    Ref<UIScrollView> scrollView;

    // Sets the rows and fills the cells the view shows from the start of the list.
    void Init(int itemCount, FillCell fill);
    // Hands every shown cell its row again (the rows changed, the count did not).
    void Refresh();
    int itemCount() const { return m_itemCount; }
    // The first row in view.
    int firstVisibleIndex();
    // The cell object showing a row, or nullptr when that row has no cell now.
    SceneObject* CellFor(int index) const;
    int cellCount() const { return static_cast<int>(m_cells.size()); }

protected:
    void LateUpdate() override;

private:
    struct Cell {
        Ref<SceneObject> object;
        int index = -1;
    };
    UIScrollView* View();
    bool horizontal();
    int VisibleSlots();
    void UpdateWindow(bool refill);

    std::vector<Cell> m_cells;
    FillCell m_fill;
    Ref<UIWidget> m_area;
    int m_itemCount = 0;
    Vector3 m_lastPanelPosition;
};

}  // namespace platform
