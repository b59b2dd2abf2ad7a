/*
 * Checks a list that shows many rows with a few cells and hands a cell that leaves the view to the
 * row that enters it. The fixture records each call that fills a row and counts the cells built,
 * so the tests can see both wasted refills and wasted cells. Init fills at once; after scrolling,
 * the tests step the application before they look at the cells.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRecycledList.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

using namespace platform;

namespace {

// A vertical 200 x 300 view; the list's origin is the view's top-left corner; cells are 100 high.
struct ListFixture {
    // Declared first, so the application exists before the constructor builds the scene and goes
    // away last.
    TestApplication t;
    UIScrollView* view = nullptr;
    UIRecycledList* list = nullptr;
    // Row indices in the order they were filled; the tests clear it to look at one action alone.
    std::vector<int> filled;
    int built = 0;

    ListFixture() {
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<UIRoot>();
        SceneObject* sv = SceneObject::Create("Scroll View", root->transform(), SceneObject::kUILayer);
        auto* panel = sv->AddComponent<UIPanel>();
        panel->clipping(UIClipping::SoftClip);
        panel->baseClipRegion({{0, 0}, {200, 300}});
        view = sv->AddComponent<UIScrollView>();
        view->movement(UIScrollView::Movement::Vertical);
        SceneObject* obj = SceneObject::Create("List", sv->transform(), SceneObject::kUILayer);
        obj->transform()->localPosition({-100, 150, 0});
        list = obj->AddComponent<UIRecycledList>();
        list->cellSize = {200, 100};
        list->cellBuilder = [this](SceneObject& cell) {
            ++built;
            auto* w = cell.AddComponent<UIWidget>();
            // With the pivot at the top left, a cell placed at y = -100 * row covers exactly its
            // own row.
            w->pivot(UIPivot::TopLeft);
            w->SetDimensions(200, 100);
        };
    }
    void Init(int count) {
        list->Init(count, [this](SceneObject& cell, int index) {
            filled.push_back(index);
            cell.name("row " + std::to_string(index));
        });
    }
};

}  // namespace

// The view is 300 high and holds three rows of 100; the extra cell covers the row that shows
// partly while scrolling. Row 3 sits at y = -300, and 100 rows make bounds 10000 high.
TEST(UIRecycledList, FillsOnlyTheVisibleCellsPlusOne) {
    ListFixture f;
    f.Init(100);
    EXPECT_EQ(f.filled, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(f.built, 4);
    EXPECT_EQ(f.list->cellCount(), 4);
    ASSERT_NE(f.list->CellFor(3), nullptr);
    EXPECT_EQ(f.list->CellFor(3)->transform()->localPosition(), (Vector3{0, -300, 0}));
    EXPECT_EQ(f.list->CellFor(4), nullptr);
    // The list's area gives the scroll view the whole list as its bounds.
    EXPECT_FLOAT_EQ(f.view->bounds().size.y, 10000.0f);
}

// Scrolling by 150 hides row 0 and leaves row 1 partly in view, so rows 1 to 4 are needed. Rows 1
// to 3 keep their cells, and the cell of row 0 moves to row 4 at y = -400.
TEST(UIRecycledList, ScrollingRefillsOnlyTheCellsThatChangeRows) {
    ListFixture f;
    f.Init(100);
    SceneObject* firstCell = f.list->CellFor(0);
    f.filled.clear();
    f.view->MoveRelative({0, 150, 0});
    f.t.Step();
    EXPECT_EQ(f.list->firstVisibleIndex(), 1);
    EXPECT_EQ(f.filled, (std::vector<int>{4}));
    EXPECT_EQ(f.list->CellFor(4), firstCell) << "the cell that left the view is reused";
    EXPECT_EQ(firstCell->name(), "row 4");
    EXPECT_EQ(firstCell->transform()->localPosition(), (Vector3{0, -400, 0}));
    EXPECT_EQ(f.list->CellFor(0), nullptr);

    f.filled.clear();
    // Far past the end, the first index stops at 100 - 4 = 96, so the four cells still map to real
    // rows.
    f.view->MoveRelative({0, 100000, 0});
    f.t.Step();
    EXPECT_EQ(f.list->firstVisibleIndex(), 96);
    EXPECT_EQ(f.filled, (std::vector<int>{96, 97, 98, 99}));
    EXPECT_EQ(f.built, 4);

    f.filled.clear();
    f.t.Step(3);
    EXPECT_TRUE(f.filled.empty()) << "no refill while the view stands still";
}

// Refresh fills the same rows again without scrolling. Init may be called again with another
// count: two rows need two cells, not four, and none are left for an empty list.
TEST(UIRecycledList, RefreshRefillsTheShownCellsAndShortListsMakeFewerCells) {
    ListFixture f;
    f.Init(100);
    f.filled.clear();
    f.list->Refresh();
    EXPECT_EQ(f.filled, (std::vector<int>{0, 1, 2, 3}));

    f.filled.clear();
    f.Init(2);
    EXPECT_EQ(f.filled, (std::vector<int>{0, 1}));
    EXPECT_EQ(f.list->cellCount(), 2);
    f.Init(0);
    EXPECT_EQ(f.list->cellCount(), 0);
}
