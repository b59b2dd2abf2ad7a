/*
 * Checks how the grid and the table place their children. The grid uses cells of one fixed size,
 * filled in child order along rows or columns, while the table sizes its columns and rows from the
 * widgets in them. Both are run by calling Reposition directly, and the grid also by a request
 * that waits for the next frame. In both, y goes down as rows are added, so later rows have
 * negative positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UITable.h"
#include "platform/ui/UIWidget.h"

using namespace platform;

TEST(UIGrid, RepositionPlacesActiveChildrenInCellsByChildOrder) {
    TestApplication t;
    struct Case {
        const char* name;
        UIGrid::Arrangement arrangement;
        int maxPerLine;
        bool hideInactive;
        // Each list needs four entries, since the check below indexes it by place and not by child
        // number.
        std::vector<Vector3> positions;  // of children 0, 2, 3, 4 (child 1 is inactive)
    };
    // Cells are 50 by 30. With rows of two, the third active child starts the second row at (0,
    // -30); with columns of three, the fourth starts the second column at (50, 0). If inactive
    // children keep their cells, child 2 is in the third one, at x = 100.
    const std::vector<Case> cases = {
        {"one row",
         UIGrid::Arrangement::Horizontal,
         0,
         true,
         {{0, 0, 7}, {50, 0, 7}, {100, 0, 7}, {150, 0, 7}}},
        {"rows of two",
         UIGrid::Arrangement::Horizontal,
         2,
         true,
         {{0, 0, 7}, {50, 0, 7}, {0, -30, 7}, {50, -30, 7}}},
        {"columns of three",
         UIGrid::Arrangement::Vertical,
         3,
         true,
         {{0, 0, 7}, {0, -30, 7}, {0, -60, 7}, {50, 0, 7}}},
        {"inactive keeps its cell",
         UIGrid::Arrangement::Horizontal,
         0,
         false,
         {{0, 0, 7}, {100, 0, 7}, {150, 0, 7}, {200, 0, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* obj = SceneObject::Create("grid");
        auto* grid = obj->AddComponent<UIGrid>();
        grid->cellWidth(50);
        grid->cellHeight(30);
        grid->arrangement(c.arrangement);
        grid->maxPerLine(c.maxPerLine);
        grid->hideInactive(c.hideInactive);
        std::vector<SceneObject*> children;
        for (int i = 0; i < 5; ++i) {
            children.push_back(SceneObject::Create("c", obj->transform()));
            // A start far from any cell shows which children were moved; the z of 7 has to
            // survive, as only x and y are laid out.
            children.back()->transform()->localPosition({999, 999, 7});
        }
        children[1]->SetActive(false);
        grid->Reposition();
        const std::vector<int> shown = {0, 2, 3, 4};
        for (size_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(children[static_cast<size_t>(shown[k])]->transform()->localPosition(), c.positions[k])
                << k;
        if (c.hideInactive) {
            // A child left out of the layout is not moved at all.
            EXPECT_EQ(children[1]->transform()->localPosition(), (Vector3{999, 999, 7}));
        }
        DestroyImmediate(obj);
    }
}

TEST(UIGrid, ARequestedRepositionHappensInTheFrame) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("grid");
    auto* grid = obj->AddComponent<UIGrid>();
    SceneObject* a = SceneObject::Create("a", obj->transform());
    SceneObject* b = SceneObject::Create("b", obj->transform());
    b->transform()->localPosition({5, 5, 0});
    // This only sets a flag. The children stay put until the frame runs, and the flag is then
    // cleared.
    grid->repositionNow(true);
    EXPECT_EQ(b->transform()->localPosition(), (Vector3{5, 5, 0}));
    t.Step();
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{0, 0, 0}));
    // No cell size was set, so this expects the default width of 200 for the second cell.
    EXPECT_EQ(b->transform()->localPosition(), (Vector3{200, 0, 0}));
    EXPECT_FALSE(grid->repositionNow());
}

TEST(UITable, RepositionStacksChildrenByTheirWidgetSizes) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("table");
    auto* table = obj->AddComponent<UITable>();
    table->columns(2);
    table->padding({5, 5});
    // With two columns the third widget wraps to a second row, so the first column holds widths 40
    // and 50 and takes the larger.
    const std::vector<Vector2> sizes = {{40, 20}, {60, 30}, {50, 10}};
    std::vector<SceneObject*> children;
    for (Vector2 s : sizes) {
        SceneObject* c = SceneObject::Create("c", obj->transform());
        auto* w = c->AddComponent<UIWidget>();
        // The sizes must be set before Reposition, which measures the widgets.
        w->SetDimensions(static_cast<int>(s.x), static_cast<int>(s.y));
        children.push_back(c);
    }
    table->Reposition();
    // Column widths 50 and 60, row heights 30 and 10; a centred widget's top-left sits at its cell's.
    EXPECT_EQ(children[0]->transform()->localPosition(), (Vector3{5 + 20, -5 - 10, 0}));
    // Padding applies on both sides of a cell, so there are 10 units between the columns: x is 5 +
    // 50 + 10, plus half the width of 60, which makes 95.
    EXPECT_EQ(children[1]->transform()->localPosition(), (Vector3{5 + 50 + 10 + 30, -5 - 15, 0}));
    // The rows are spaced the same way: 5 + 30 + 10, plus half the height of 10, puts the centre
    // at y = -50.
    EXPECT_EQ(children[2]->transform()->localPosition(), (Vector3{5 + 25, -5 - 30 - 10 - 5, 0}));
}
