#pragma once

#include <optional>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"

namespace Tollbrook {

// Holds a list screen's scroll view, cell template and grid. Screens usually copy the template under
// the grid themselves (Util::CreateObject) and then call reposition.
class ScrollViewGrid : public TBBehaviour {
public:
    ScrollViewGrid() = default;

    platform::Ref<platform::UIScrollView> scrollView;
    // The cell; live objects are never copied, so the layout keeps the cell's builder.
    ObjectTemplate scrollViewItem;
    platform::Ref<platform::UIGrid> m_grid;

    // Lays the grid's children out again; nothing without a grid.
    void reposition();
    // `count` copies of the cell under the grid (world placement kept, local scale 1), in order, then a
    // reposition. Nothing without a grid or a cell.
    std::optional<std::vector<platform::Ref<platform::SceneObject>>> Create(int count);
};

}  // namespace Tollbrook
