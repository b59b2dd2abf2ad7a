/*
 * Exercises a scrolling list that shows any number of rows with a small set of reused cells: a
 * first cell, a last cell and a ring of up to seven between them. GridScene builds the view and
 * the grid; setData starts a build that runs over many frames, whereas UpdateData refreshes a
 * finished list at once. Tests scroll, step and then call ExpectRowsInPlace, which compares the
 * cells with the rows the view touches. Status tells when a build has ended, and a spring on the
 * panel may go on scrolling after that, which is why Settle waits for both.
 */
#include "widgets/ListGridBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "widgets/ListObjectBase.h"

namespace Tollbrook {
namespace {

using platform::Vector3;
using Movement = platform::UIScrollView::Movement;

// The id equals the row's position in the list made by Rows.
struct Row : ListDataBase {
    explicit Row(int i) : id(i) {}
    int id;
};

// Remembers what the list handed it; a row id listed in `poison` makes the hand-over fail.
class TestCell : public ListObjectBase {
public:
    int loads = 0;
    // Row ids start at 0, so -1 matches none and the cell takes each row.
    int poison = -1;
    std::vector<std::pair<int, int>> indexChanges;
    void setLoad() override {
        ++loads;
        // The cast gives null for missing data or another type, and then nothing is thrown.
        auto row = std::dynamic_pointer_cast<Row>(data);
        if (row && row->id == poison) throw std::runtime_error("bad row");
    }

protected:
    void OnIndexChanged(int before, int next) override { indexChanges.emplace_back(before, next); }
};

// Opens the grid's protected state for reading, so tests can check cells that aren't shown.
class TestGrid : public ListGridBase {
public:
    Status status() const { return mStatus; }
    ListObjectBase* first() const { return mFirstListObject.get(); }
    ListObjectBase* last() const { return mLastListObject.get(); }
    size_t middleCount() const { return mListObjectList.size(); }
    size_t poolCount() const { return mCashListObjectList.size(); }
    platform::SceneObject* defaultArea() const { return mDefaultArea.get(); }
};

// A count of 0 gives an empty list, not a null pointer.
std::shared_ptr<ListGridBase::DataList> Rows(int count) {
    auto list = std::make_shared<ListGridBase::DataList>();
    for (int i = 0; i < count; ++i) list->push_back(std::make_shared<Row>(i));
    return list;
}

// A 300 x 300 view with 100-unit cells, so three rows fit and nine cells serve any long list. The
// grid's origin is the view's first corner: top-left for a vertical list, left edge for a horizontal one.
struct GridScene {
    // The application comes first because objects are created in the constructor body below.
    platform::TestApplication t;
    platform::UIScrollView* view = nullptr;
    platform::UIPanel* panel = nullptr;
    TestGrid* grid = nullptr;
    int created = 0;
    // Copied into a cell when the cell is made, so a test has to set it before the first build.
    int poison = -1;

    explicit GridScene(Movement movement = Movement::Vertical, bool withTemplate = true) {
        auto* root = platform::SceneObject::Create("UI Root", nullptr, platform::SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        auto* sv =
            platform::SceneObject::Create("Scroll View", root->transform(), platform::SceneObject::kUILayer);
        panel = sv->AddComponent<platform::UIPanel>();
        panel->clipping(platform::UIClipping::SoftClip);
        // With no soft edge the usable view is exactly 300 units long.
        panel->clipSoftness({0, 0});
        panel->baseClipRegion({{0, 0}, {300, 300}});
        view = sv->AddComponent<platform::UIScrollView>();
        view->movement(movement);
        auto* obj = platform::SceneObject::Create("Grid", sv->transform(), platform::SceneObject::kUILayer);
        // The clip region is centred on 0, so half of 300 to the left and up is its top-left
        // corner.
        obj->transform()->localPosition({-150, 150, 0});
        grid = obj->AddComponent<TestGrid>();
        if (withTemplate)
            grid->listItem = ObjectTemplate("Cell", [this](platform::SceneObject& cell) {
                // Runs once per cell copied from the template, so created counts real copies and
                // not reuse. The callback holds a pointer to this scene, so the scene must stay
                // where it is.
                ++created;
                auto* w = cell.AddComponent<platform::UIWidget>();
                // With this pivot a cell's position is its top-left corner, which lets SlotOf
                // divide it by the pitch.
                w->pivot(platform::UIPivot::TopLeft);
                w->SetDimensions(100, 100);
                cell.AddComponent<TestCell>()->poison = poison;
            });
    }

    bool horizontal() const { return view->movement() == Movement::Horizontal; }
    // How far the list is scrolled from its start, growing toward the end. Scrolling on moves the
    // panel up in a vertical list but left in a horizontal one, hence the minus sign for x.
    float distance() const {
        const Vector3 p = panel->transform()->localPosition();
        return horizontal() ? -p.x : p.y;
    }
    // The counterpart of distance: moving by d raises it by d in either direction of scrolling.
    void ScrollBy(float d) { view->MoveRelative(horizontal() ? Vector3{-d, 0, 0} : Vector3{0, d, 0}); }

    bool RunUntilIdle() {
        return t.RunUntil([this] { return grid->status() == ListGridBase::Status::Idle; });
    }
    // Returns once the grid is idle. A spring to the given row may still be running then, so tests
    // that pass an index call Settle next. A failed assertion here leaves only this method, not
    // the calling test.
    void Build(const std::shared_ptr<ListGridBase::DataList>& rows, int index = 0) {
        grid->setData(rows, index);
        ASSERT_TRUE(RunUntilIdle());
    }
    void Settle() {
        t.RunUntil([this] {
            // The spring component is absent until the first sprung scroll, so a missing one
            // counts as at rest.
            auto* spring = panel->GetComponent<platform::SpringPanel>();
            return grid->status() == ListGridBase::Status::Idle && (!spring || !spring->enabled());
        });
    }

    std::vector<TestCell*> ActiveCells() const {
        std::vector<TestCell*> cells;
        // Passing false leaves out inactive cells, such as a last cell that a short list doesn't
        // need.
        grid->sceneObject()->GetComponentsInChildren(cells, false);
        return cells;
    }
    std::set<int> ShownIndices() const {
        std::set<int> shown;
        for (TestCell* c : ActiveCells()) shown.insert(c->index);
        return shown;
    }
    int SlotOf(const TestCell& c) const {
        const Vector3 p = c.transform()->localPosition();
        // Rows run downward, so y is negated. Rounding absorbs small float errors in the position.
        return static_cast<int>(std::lround((horizontal() ? p.x : -p.y) / 100.0f));
    }

    // Every shown cell stands at the slot of the row it shows and holds that row, and every row the
    // view touches has such a cell.
    void ExpectRowsInPlace(const ListGridBase::DataList& rows) const {
        std::set<int> slots;
        for (TestCell* c : ActiveCells()) {
            const int slot = SlotOf(*c);
            EXPECT_EQ(c->index, slot) << "cell " << c->sceneObject()->name();
            auto row = std::dynamic_pointer_cast<Row>(c->data);
            ASSERT_NE(row, nullptr);
            // Compares the row objects and not their ids, so a cell still holding row 5 of an
            // earlier list fails.
            EXPECT_EQ(row.get(), rows[static_cast<size_t>(slot)].get());
            EXPECT_TRUE(slots.insert(slot).second) << "two shown cells at slot " << slot;
        }
        const float d = distance();
        // The range of rows the view touches. At d = 150 it is row 1 to ceil(4.5) - 1 = 4; at d =
        // 100 it is 1 to 3, as a row that only meets the edge doesn't count. For an empty list the
        // end is -1 and the loop below doesn't run.
        const int from = std::max(0, static_cast<int>(std::floor(d / 100.0f)));
        const int to =
            std::min(static_cast<int>(rows.size()) - 1, static_cast<int>(std::ceil((d + 300) / 100.0f)) - 1);
        for (int r = from; r <= to; ++r) EXPECT_TRUE(slots.count(r)) << "row " << r << " in view has no cell";
    }
};

TEST(ListGridBase, CreationAddsADefaultAreaOfTheViewSizeUnderThePanel) {
    GridScene s;
    platform::SceneObject* area = s.grid->defaultArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->name(), "DefaultArea");
    // The area belongs to the panel and not to the grid, so it isn't found among the grid's cells.
    EXPECT_EQ(area->transform()->parent(), s.panel->transform());
    auto* w = area->GetComponent<platform::UIWidget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width(), 300);
    EXPECT_EQ(w->height(), 300);
}

TEST(ListGridBase, BuildGivesEveryRowItsCellUpToTheViewPlusSix) {
    struct Case {
        int rows;
        std::set<int> shown;
    };
    // Nine cells are the first, the last and seven between. Ten rows is the smallest list with a
    // gap: row 8 has no cell until the view is scrolled.
    const std::vector<Case> cases = {
        {0, {}},
        {1, {0}},
        {2, {0, 1}},
        {5, {0, 1, 2, 3, 4}},
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
        {500, {0, 1, 2, 3, 4, 5, 6, 7, 499}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        GridScene s;
        auto rows = Rows(c.rows);
        s.Build(rows);
        EXPECT_EQ(s.ShownIndices(), c.shown);
        s.ExpectRowsInPlace(*rows);
        // The first and last cells always exist; middle cells only as many as the list needs.
        EXPECT_EQ(s.created, std::max(2, std::min(c.rows, 9)));
        ASSERT_NE(s.grid->first(), nullptr);
        ASSERT_NE(s.grid->last(), nullptr);
        // A single row is shown by the first cell; the last cell exists but stays inactive until
        // there are two rows.
        EXPECT_EQ(s.grid->last()->sceneObject()->activeSelf(), c.rows >= 2);
        EXPECT_EQ(s.grid->first()->sceneObject()->activeSelf(), c.rows >= 1);
    }
}

TEST(ListGridBase, DraggingIsOffWhileTheCellsAreBuiltOneAtATime) {
    GridScene s;
    // setData is called directly because Build would wait until the drawing is over.
    s.grid->setData(Rows(50), 0);
    EXPECT_FALSE(s.view->enabled());
    size_t shown = 0;
    int frames = 0;
    // The frame limit ends the loop if the grid never becomes idle; the checks after it then
    // report the failure.
    while (s.grid->status() != ListGridBase::Status::Idle && frames < 600) {
        s.t.Step();
        ++frames;
        const size_t now = s.ActiveCells().size();
        EXPECT_LE(now, shown + 1) << "more than one cell built in a frame";
        shown = now;
        // The step above may have finished the build, and then dragging is on again, so the status
        // is read anew.
        if (s.grid->status() == ListGridBase::Status::Drawing) {
            EXPECT_FALSE(s.view->enabled());
        }
    }
    EXPECT_EQ(shown, 9u);
    EXPECT_TRUE(s.view->enabled());
    // The build is spread out in game time: nine cells at one per 0.07 s need more than nine frames.
    EXPECT_GT(frames, 9 * 4);
}

TEST(ListGridBase, ScrollingALongListReusesTheSameCellsWithTheRightRows) {
    struct Case {
        Movement movement;
        float step;
    };
    // Steps below two pitches recycle cell by cell; larger ones re-lay out every middle cell.
    const std::vector<Case> cases = {
        {Movement::Vertical, 37},   {Movement::Vertical, 150},  {Movement::Vertical, 260},
        {Movement::Vertical, 2345}, {Movement::Horizontal, 37}, {Movement::Horizontal, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.movement == Movement::Horizontal ? "horizontal " : "vertical ") << c.step);
        GridScene s(c.movement);
        auto rows = Rows(200);
        s.Build(rows);
        const int built = s.created;
        ASSERT_EQ(built, 9);
        // The farthest position at which the view is still full: 20000 units of rows less the 300
        // of the view.
        const float end = 200 * 100 - 300;
        // Down to the end and then back to the start, so cells are recycled at both ends of the
        // ring.
        for (int dir : {1, -1}) {
            // The smallest step of 37 needs about 533 rounds for 19700 units, so the limit is only
            // a guard against a view that doesn't move.
            for (int i = 0; i < 2000; ++i) {
                const float d = s.distance();
                if (dir > 0 && d >= end) break;
                if (dir < 0 && d <= 0) break;
                // The last step is shortened to land exactly on the end or on 0, which keeps the
                // view within the list.
                s.ScrollBy(dir > 0 ? std::min(c.step, end - d) : -std::min(c.step, d));
                s.t.Step();
                s.ExpectRowsInPlace(*rows);
                // Stops at the first bad frame; going on would repeat the same failure for each
                // later step.
                if (testing::Test::HasFailure()) return;
            }
            EXPECT_FLOAT_EQ(s.distance(), dir > 0 ? end : 0);
        }
        EXPECT_EQ(s.created, built) << "no cell is made after the first fill";
        EXPECT_EQ(s.ActiveCells().size(), 9u);
    }
}

TEST(ListGridBase, ARebuildReusesTheCellsOfTheLastOne) {
    GridScene s;
    s.Build(Rows(100));
    // Leaves the view and the cells far from the start, so the rebuild has to bring both back.
    s.ScrollBy(1234);
    s.t.Step();
    auto rows = Rows(60);
    s.Build(rows);
    EXPECT_FLOAT_EQ(s.distance(), 0);
    s.ExpectRowsInPlace(*rows);
    EXPECT_EQ(s.ShownIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 59}));
    // Reading the pool by build position leaves its first cell out once, so one more copy is made.
    EXPECT_LE(s.created, 10);
    s.Build(Rows(60));
    // The limit holds for a third build too: the extra copy isn't made anew each time.
    EXPECT_LE(s.created, 10);
}

TEST(ListGridBase, ARebuildWithARowSpringsToItOnceTheBuildEnds) {
    struct Case {
        int rows;
        int index;
        float distance;
    };
    // The target is clamped so the view never passes the list's end.
    const std::vector<Case> cases = {{100, 40, 4000}, {100, 99, 9700}, {100, 500, 9700}, {2, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        GridScene s;
        auto rows = Rows(c.rows);
        s.Build(rows, c.index);
        s.Settle();
        EXPECT_NEAR(s.distance(), c.distance, 0.02);
        s.t.Step();
        s.ExpectRowsInPlace(*rows);
    }
}

TEST(ListGridBase, SelectingARowCentresItWithAlignOne) {
    GridScene s;
    auto rows = Rows(100);
    s.Build(rows);
    s.grid->SetSelectedIndex(50, 1, 13);
    s.Settle();
    // Row 50 starts at 5000; centring a 100 row in a 300 view puts the view's start 100 before it.
    EXPECT_NEAR(s.distance(), 4900, 0.02);
    // At 4900 the row at the view's start is 49, so currentIndex names that row and not the
    // selected one.
    EXPECT_EQ(s.grid->currentIndex(), 49);
    s.ExpectRowsInPlace(*rows);
    s.grid->GoScrollTop();
    s.Settle();
    EXPECT_NEAR(s.distance(), 0, 0.02);
    s.ExpectRowsInPlace(*rows);
}

TEST(ListGridBase, AnEmptyListRunsItsEndActionWhichDoesNothing) {
    GridScene s;
    // The index 5 has no row to go to in an empty list.
    s.Build(Rows(0), 5);
    s.t.Step(3);
    // No spring component was ever added, so no scroll was started.
    EXPECT_EQ(s.panel->GetComponent<platform::SpringPanel>(), nullptr);
    EXPECT_TRUE(s.ActiveCells().empty());
    EXPECT_FALSE(s.grid->first()->sceneObject()->activeSelf());
    EXPECT_FALSE(s.grid->last()->sceneObject()->activeSelf());
    EXPECT_TRUE(s.view->enabled());
}

TEST(ListGridBase, ABuildWithoutACellTemplateLogsAndShowsNothing) {
    GridScene s(Movement::Vertical, false);
    // Earlier lines are dropped so that the message found below must come from this build.
    platform::Log::ClearLines();
    // Build also asserts that the grid becomes idle, so a missing template must not leave it stuck
    // in a build.
    s.Build(Rows(20));
    EXPECT_TRUE(platform::Log::Contains("listItem is Null", platform::LogLevel::Error));
    EXPECT_TRUE(s.ActiveCells().empty());
    EXPECT_EQ(s.grid->first(), nullptr);
}

TEST(ListGridBase, TheEndLineLiesOneViewLengthFromTheFirstCell) {
    struct Case {
        Movement movement;
        Vector3 at;
    };
    const std::vector<Case> cases = {{Movement::Vertical, {0, -300, 0}},
                                     {Movement::Horizontal, {-300, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.movement));
        GridScene s(c.movement);
        s.grid->endLineObject = ObjectTemplate("EndLine", [](platform::SceneObject&) {});
        s.Build(Rows(20));
        // The second build is there to show that an end line isn't reused as the cells are.
        s.Build(Rows(20));
        std::vector<platform::SceneObject*> lines;
        // End lines are direct children of the grid, so its children are searched by name.
        for (platform::Transform* child : s.grid->transform()->children())
            if (child->sceneObject()->name() == "EndLine") lines.push_back(child->sceneObject());
        ASSERT_EQ(lines.size(), 2u) << "one copy per build; earlier copies stay";
        for (platform::SceneObject* line : lines) EXPECT_EQ(line->transform()->localPosition(), c.at);
    }
}

TEST(ListGridBase, ACellHearsItsOldAndNewIndexBeforeTheIndexChanges) {
    GridScene s;
    auto rows = Rows(100);
    s.Build(rows);
    TestCell* firstMiddle = nullptr;
    for (TestCell* c : s.ActiveCells())
        if (c->index == 1) firstMiddle = c;
    ASSERT_NE(firstMiddle, nullptr);
    ASSERT_FALSE(firstMiddle->indexChanges.empty());
    // A fresh cell starts with index 0, so taking row 1 is reported as a change from 0 to 1.
    EXPECT_EQ(firstMiddle->indexChanges.back(), (std::pair<int, int>{0, 1}));
    // Two moves of 125 bring the view to 250, past row 1, which ends at 200. Each move is below
    // two pitches, so the cells are recycled one at a time.
    s.ScrollBy(125);
    s.t.Step();
    s.ScrollBy(125);
    s.t.Step();
    // The cell left behind moves one ring (seven cells) ahead.
    EXPECT_EQ(firstMiddle->index, 8);
    EXPECT_EQ(firstMiddle->indexChanges.back(), (std::pair<int, int>{1, 8}));
}

TEST(ListGridBase, UpdateDataWithMoreRowsAddsCellsAndKeepsTheView) {
    GridScene s;
    auto rows = Rows(3);
    s.Build(rows);
    ASSERT_EQ(s.created, 3);
    // The rows are added to the very list the grid was built from; UpdateData still has to notice
    // the new length.
    for (int i = 3; i < 40; ++i) rows->push_back(std::make_shared<Row>(i));
    s.grid->UpdateData(rows, -1);
    // Checked without a step in between: UpdateData fills the cells before it returns, unlike the
    // build started by setData.
    EXPECT_EQ(s.ShownIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 39}));
    s.ExpectRowsInPlace(*rows);
    EXPECT_EQ(s.created, 9);
    // The old last row was wholly in view, so the view follows it to its start.
    s.Settle();
    EXPECT_NEAR(s.distance(), 200, 0.02);
    // Forty moves of 90 lead from 200 to 3800, a little past the last full view at 3700, so the
    // end of the list is covered as well.
    for (int i = 0; i < 40; ++i) {
        s.ScrollBy(90);
        s.t.Step();
        s.ExpectRowsInPlace(*rows);
    }
    EXPECT_EQ(s.created, 9);
}

TEST(ListGridBase, UpdateDataFollowsTheEndOnlyWhenTheOldLastRowWasInView) {
    struct Case {
        float scrolled;
        float settled;
    };
    // 20 rows end at 2000; in a 300 view the last row is in view from 1700 on. With five rows added the
    // old last row (19) is sprung to the view's start.
    const std::vector<Case> cases = {{1700, 1900}, {0, 0}, {1000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrolled);
        GridScene s;
        auto rows = Rows(20);
        s.Build(rows);
        s.ScrollBy(c.scrolled);
        s.t.Step();
        for (int i = 20; i < 25; ++i) rows->push_back(std::make_shared<Row>(i));
        s.grid->UpdateData(rows, -1);
        // The rows are already in place here; the scroll that follows the end comes afterwards, so
        // Settle is needed before the position is read.
        EXPECT_EQ(s.grid->status(), ListGridBase::Status::End);
        s.Settle();
        EXPECT_NEAR(s.distance(), c.settled, 0.02);
        s.t.Step();
        s.ExpectRowsInPlace(*rows);
        EXPECT_EQ(s.created, 9);
    }
}

TEST(ListGridBase, UpdateDataWithFewerRowsPutsAViewPastTheEndBackAndPoolsSpareCells) {
    GridScene s;
    s.Build(Rows(100));
    // Far past the end of the four rows to come, which end at 400.
    s.ScrollBy(5000);
    s.t.Step();
    auto rows = Rows(4);
    s.grid->UpdateData(rows, -1);
    // The new last cell stands at 300; the view is put back to one pitch past it.
    EXPECT_FLOAT_EQ(s.distance(), 400);
    EXPECT_EQ(s.ShownIndices(), (std::set<int>{0, 1, 2, 3}));
    // Four rows need the first cell, the last cell and two between; the other middle cells go back
    // to the pool.
    EXPECT_EQ(s.grid->middleCount(), 2u);
    EXPECT_EQ(s.created, 9) << "the spare cells come back from the pool";
    s.Settle();
    // Following the end then springs the last row to the view's start, as far as the list allows.
    EXPECT_NEAR(s.distance(), 100, 0.02);
    s.ExpectRowsInPlace(*rows);
}

TEST(ListGridBase, UpdateDataWhileBuildingStartsAFreshBuildIgnoringTheRow) {
    GridScene s;
    auto rows = Rows(100);
    s.grid->setData(rows, 0);
    // Twelve frames are 0.2 s. At one cell per 0.07 s the build is then under way but not
    // finished.
    s.t.Step(12);
    ASSERT_EQ(s.grid->status(), ListGridBase::Status::Drawing);
    s.grid->UpdateData(rows, 60);
    EXPECT_EQ(s.grid->status(), ListGridBase::Status::Start);
    ASSERT_TRUE(s.RunUntilIdle());
    s.Settle();
    // Row 60 would have put the view at 6000; staying at 0 shows that it was dropped.
    EXPECT_FLOAT_EQ(s.distance(), 0);
    s.ExpectRowsInPlace(*rows);
    // The fresh build reads the pool by build position and skips its first cell, so it makes one copy.
    EXPECT_EQ(s.created, 10);
}

TEST(ListGridBase, ACellThatFailsToTakeItsRowIsReturnedToThePoolOnRefresh) {
    GridScene s;
    // Set before the build so that the cells made during it carry the value.
    s.poison = 3;
    auto rows = Rows(20);
    // The cell given row 3 throws while it loads, yet the build has to go on and end idle.
    s.Build(rows);
    s.grid->UpdateData(rows, -1);
    const std::set<int> shown = s.ShownIndices();
    EXPECT_EQ(shown.count(3), 0u);
    // Row 3 is left without a cell, and its neighbours keep their own places instead of closing
    // the gap.
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 4, 5, 6, 7, 19}));
    EXPECT_EQ(s.grid->middleCount(), 6u);
    // The one cell taken out of the ring of seven is the one now waiting in the pool.
    EXPECT_EQ(s.grid->poolCount(), 1u);
}

}  // namespace
}  // namespace Tollbrook
