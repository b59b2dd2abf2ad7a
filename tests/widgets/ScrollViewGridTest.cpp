/*
 * Checks how a scroll list fills its grid with copies of a cell template. The first test wires up
 * a grid and a template, creates three cells and reads back their parent, order, scale and
 * position. The second takes away the grid and then the template, and expects an empty optional
 * each time.
 */
#include "widgets/ScrollViewGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIGrid.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;

// The scale of 3 and the icon child are markers: they show that a copy had its scale set to 1 and
// kept its children.
ObjectTemplate Cell() {
    return ObjectTemplate("Cell", [](platform::SceneObject& root) {
        root.transform()->localScale({3, 3, 3});
        platform::SceneObject::Create("icon", root.transform());
    });
}

TEST(ScrollViewGrid, CreatesCopiesOfTheCellUnderTheGridInOrderAndLaysThemOut) {
    LayoutScene scene;
    auto* holder = platform::SceneObject::Create("list")->AddComponent<ScrollViewGrid>();
    platform::SceneObject* gridObj = platform::SceneObject::Create("grid", holder->transform());
    holder->m_grid = gridObj->AddComponent<platform::UIGrid>();
    holder->m_grid->arrangement(platform::UIGrid::Arrangement::Vertical);
    holder->m_grid->cellHeight(80);
    holder->scrollViewItem = Cell();

    const auto cells = holder->Create(3);
    ASSERT_TRUE(cells.has_value());
    ASSERT_EQ(cells->size(), 3u);
    for (size_t i = 0; i < cells->size(); ++i) {
        SCOPED_TRACE(i);
        const platform::Transform* t = (*cells)[i]->transform();
        EXPECT_EQ(t->parent(), gridObj->transform());
        EXPECT_EQ(t->GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(t->localScale(), platform::Vector3::one());
        // Cells run downwards one cellHeight apart, so index 2 sits at y = -160.
        EXPECT_FLOAT_EQ(t->localPosition().y, -80.0f * static_cast<float>(i));
        EXPECT_NE(t->Find("icon"), nullptr);
    }
    // Asking for zero cells still succeeds; the empty optional means that the grid or the cell is
    // missing.
    EXPECT_TRUE(holder->Create(0).has_value());
}

TEST(ScrollViewGrid, CreatesNothingWithoutAGridOrACell) {
    LayoutScene scene;
    auto* holder = platform::SceneObject::Create("list")->AddComponent<ScrollViewGrid>();
    holder->scrollViewItem = Cell();
    EXPECT_FALSE(holder->Create(2).has_value()) << "no grid";
    holder->reposition();  // quietly nothing

    holder->scrollViewItem = ObjectTemplate();
    // The grid is set now, so the empty template alone makes Create fail.
    holder->m_grid =
        platform::SceneObject::Create("grid", holder->transform())->AddComponent<platform::UIGrid>();
    EXPECT_FALSE(holder->Create(2).has_value()) << "no cell";
    EXPECT_EQ(holder->m_grid->transform()->childCount(), 0);
}

}  // namespace
}  // namespace Tollbrook
