/*
 * Shows a long list with a small set of cells that are reused as the view scrolls. One cell is
 * kept for the first row and one for the last, while a ring of middle cells covers the rows near
 * the view; a cell's position determines the row it shows. setData resets everything and Update
 * then goes through Start, Drawing (cells appear one at a time) and End to Idle, where each frame
 * compares the scroll position with the ring. UpdateData swaps the list in place and goes straight
 * to End. Positions are handled as distances along the scroll axis, so both directions share the
 * same arithmetic.
 */
#include "widgets/ListGridBase.h"

#include <algorithm>
#include <cmath>

#include "foundation/Log.h"
#include "platform/base/Numbers.h"
#include "platform/core/Time.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIWidget.h"

namespace Tollbrook {

namespace {

constexpr float kSpringStrength = 13.0f;

// Truncation toward zero that never leaves the int range: a broken pitch (0, NaN) reads as row 0
// instead of an undefined conversion.
int ToIndex(float x) {
    if (!std::isfinite(x) || std::fabs(x) > 1.0e9f) return 0;
    return static_cast<int>(x);
}

}  // namespace

ListGridBase::~ListGridBase() = default;

bool ListGridBase::horizontal() const {
    return mScrollView && mScrollView->movement() == platform::UIScrollView::Movement::Horizontal;
}

float ListGridBase::Pitch() const {
    return horizontal() ? cellWidth : cellHeight;
}

float ListGridBase::ViewLength() const {
    return horizontal() ? mScrollWidth : mScrollHeight;
}

int ListGridBase::RowCount() const {
    return mDataList ? static_cast<int>(mDataList->size()) : 0;
}

int ListGridBase::CellsInView() const {
    return std::max(0, ToIndex(std::ceil(ViewLength() / Pitch())));
}

// The total includes the first and last cells, so the ring gets two fewer. It reads mShowItemN,
// which therefore has to be refreshed beforehand. A view of 500 with pitch 120 shows 5 cells; with
// mDumpItemN 1 that makes 9, or 3 if the list has only 3 rows.
int ListGridBase::CellsNeeded() const {
    return std::min(mShowItemN + 2 * mDumpItemN + 2, RowCount());
}

platform::Vector3 ListGridBase::AtDistance(float p) const {
    return horizontal() ? platform::Vector3{p, 0, 0} : platform::Vector3{0, -p, 0};
}

float ListGridBase::DistanceOf(const ListObjectBase& cell) const {
    const platform::Vector3 local = cell.transform()->localPosition();
    return horizontal() ? local.x : -local.y;
}

// The panel moves against the scroll: left in a horizontal list, up in a vertical one. That is why
// the signs are the reverse of those in AtDistance.
float ListGridBase::ScrollDistance(platform::Vector3 panelPosition) const {
    return horizontal() ? -panelPosition.x : panelPosition.y;
}

float ListGridBase::ScrollDistance() const {
    return mPanelTrans ? ScrollDistance(mPanelTrans->localPosition()) : 0.0f;
}

platform::UIScrollView::Movement ListGridBase::currentMovement() const {
    return mScrollView ? mScrollView->movement() : platform::UIScrollView::Movement::Vertical;
}

int ListGridBase::currentIndex() const {
    // floor comes first because plain truncation would turn a pull before the start, say -0.3
    // rows, into row 0 instead of -1.
    return ToIndex(std::floor(ScrollDistance() / Pitch()));
}

void ListGridBase::Awake() {
    platform::Transform* parent = transform()->parent();
    mScrollView = parent ? parent->sceneObject()->GetComponentInParent<platform::UIScrollView>() : nullptr;
    if (!mScrollView) return;
    mPanel = mScrollView->panel();
    if (!mPanel) return;
    mPanelTrans = mPanel->transform();
    const platform::Rect clip = mPanel->finalClipRegion();
    mScrollWidth = clip.size.x;
    mScrollHeight = clip.size.y;
    if (!mDefaultArea) {
        platform::SceneObject* area =
            platform::SceneObject::Create("DefaultArea", mPanelTrans.get(), sceneObject()->layer());
        area->transform()->localScale(platform::Vector3::one());
        area->transform()->localPosition({});
        auto* widget = area->AddComponent<platform::UIWidget>();
        widget->SetDimensions(platform::Numbers::RoundToInt(mScrollWidth),
                              platform::Numbers::RoundToInt(mScrollHeight));
        mDefaultArea = area;
    }
}

ListObjectBase* ListGridBase::NewCell() {
    platform::SceneObject* copy = listItem.Instantiate(transform());
    if (!copy) return nullptr;
    copy->transform()->localScale(platform::Vector3::one());
    return copy->GetComponent<ListObjectBase>();
}

void ListGridBase::DisableSpring() {
    if (!mPanel) return;
    if (auto* spring = mPanel->GetComponent<platform::SpringPanel>()) spring->enabled(false);
}

// The pool may also hold cells that are in use, because drawing takes cells from it without
// removing them. The search keeps a cell from being entered twice.
void ListGridBase::AddToPool(const platform::Ref<ListObjectBase>& cell) {
    if (std::find(mCashListObjectList.begin(), mCashListObjectList.end(), cell) == mCashListObjectList.end())
        mCashListObjectList.push_back(cell);
}

// Starts the list afresh from the top: the old ring goes to the pool, the panel returns to 0 on
// the scroll axis, and Update draws the cells over the following frames. The new list has to be in
// place before the counts at the end are taken. A nonzero index is only remembered here, because
// scrolling to it has to wait until the cells are drawn.
void ListGridBase::setData(std::shared_ptr<DataList> list, int index) {
    if (!mFirstListObject) mFirstListObject = NewCell();
    if (mFirstListObject) mFirstListObject->Hide();
    if (!mLastListObject) mLastListObject = NewCell();
    if (mLastListObject) mLastListObject->Hide();

    for (const auto& cell : mListObjectList) {
        if (!cell) continue;
        AddToPool(cell);
        cell->Hide();
    }
    mListObjectList.clear();

    mDataList = std::move(list);
    mIndex = 0;
    const platform::Vector3 panel = mPanelTrans ? mPanelTrans->localPosition() : platform::Vector3{};
    mPanelPosition =
        horizontal() ? platform::Vector3{0, panel.y, panel.z} : platform::Vector3{panel.x, 0, panel.z};

    if (index != 0)
        mSetItemEndAction = [this, index] { SetSelectedIndex(index, 0, kSpringStrength); };
    else
        mSetItemEndAction = nullptr;

    if (mScrollView) {
        mScrollView->enabled(true);
        // A spring still running would go on pulling the panel away from the position set below.
        DisableSpring();
        mScrollView->RestrictWithinBounds(true);
        if (mPanel) mPanel->clipOffset({0, 0});
        if (mPanelTrans) mPanelTrans->localPosition(mPanelPosition);
        mScrollView->UpdateScrollbars(false);
    }

    mShowItemN = CellsInView();
    mItemN = CellsNeeded();
    mDataN = RowCount();

    mStatus = Status::Start;
    // Scrolling stays off until DrawNext has placed the last cell.
    if (mScrollView) mScrollView->enabled(false);
}

void ListGridBase::Update() {
    if (!mScrollView || !mPanelTrans) return;
    switch (mStatus) {
        case Status::Idle:
            _SetIndex(currentIndex());
            mScrollView->UpdateScrollbars(false);
            break;
        case Status::Start:
            PlaceEndLine();
            mSetListSequence_i = 0;
            mListDrawDelayTime = platform::Time::time();
            mStatus = Status::Drawing;
            break;
        case Status::Drawing:
            DrawNext();
            break;
        case Status::End:
            if (mSetItemEndAction) {
                // Moving a std::function out leaves the member in an unspecified state, so it is
                // cleared explicitly; otherwise the action could run again at a later End.
                auto action = std::move(mSetItemEndAction);
                mSetItemEndAction = nullptr;
                action();
            }
            mStatus = Status::Idle;
            break;
    }
}

void ListGridBase::DrawNext() {
    const float now = platform::Time::time();
    // Waits until the clock is strictly past the stored time, so there is at most one cell per
    // frame however small mAddSlotTime is.
    if (!(mListDrawDelayTime < now)) return;
    mListDrawDelayTime = now + mAddSlotTime;
    if (mSetListSequence_i < mItemN) {
        SetListSequence2(mSetListSequence_i);
        return;
    }
    mScrollView->enabled(true);
    mScrollView->UpdateScrollbars(false);
    // From the top this asks for row -1, which _SetIndex raises to 0.
    _SetIndex(currentIndex() - 1);
    mStatus = Status::End;
    mScrollView->UpdateScrollbars(true);
}

void ListGridBase::PlaceEndLine() {
    if (!listItem) {
        Log::e("listItem is Null");
        return;
    }
    if (!mPanel || mPanel->clipping() == platform::UIClipping::None || !endLineObject) return;
    platform::SceneObject* line = endLineObject.Instantiate(transform());
    if (!line) return;
    line->transform()->localScale(platform::Vector3::one());
    const platform::Rect clip = mPanel->finalClipRegion();
    line->transform()->localPosition(horizontal() ? platform::Vector3{-clip.size.x, 0, 0}
                                                  : platform::Vector3{0, -clip.size.y, 0});
}

// Fills draw step k. With 100 rows and mItemN 9, step 0 is the first row, steps 1 to 7 are rows 1
// to 7 in the ring, and step 8 is row 99. With a single row the k == 0 case wins and the last cell
// stays hidden.
void ListGridBase::SetListSequence2(int k) {
    ListObjectBase* cell = nullptr;
    if (k == 0 && mFirstListObject)
        cell = mFirstListObject.get();
    else if (k == mItemN - 1 && mLastListObject)
        cell = mLastListObject.get();
    else if (static_cast<int>(mCashListObjectList.size()) > k)
        cell = mCashListObjectList[static_cast<size_t>(k)].get();
    if (!cell) cell = NewCell();

    if (cell) {
        // The cell must be visible and in position before _SetItemData, which skips inactive
        // objects and works out the row from the position.
        cell->Show();
        if (k == 0) {
            cell->transform()->localPosition({});
            mFirstListObject = cell;
        } else if (k == mItemN - 1) {
            cell->transform()->localPosition(Slot(RowCount() - 1));
            mLastListObject = cell;
        } else {
            cell->transform()->localPosition(Slot(k));
            mListObjectList.emplace_back(cell);
        }
        _SetItemData(cell, true);
    }
    // Advances even if no cell could be made, so drawing cannot get stuck on a step.
    mSetListSequence_i = k + 1;
}

// Sends a cell the data of the row it stands on; false means that it has no row there, which
// UpdateData takes as a reason to hide it. An inactive cell returns true with nothing sent.
bool ListGridBase::_SetItemData(ListObjectBase* item, bool redraw) {
    if (!item) return false;
    try {
        const int n = RowCount();
        const bool isFirst = mFirstListObject == item;
        const bool isLast = mLastListObject == item;
        const int upper = (isLast || (n == 1 && isFirst)) ? n : n - 1;
        // Both bounds are exclusive. With 10 rows a middle cell may show rows 1 to 8 and the last
        // cell only row 9. With one row the first cell may show row 0 and the last cell nothing. A
        // null list counts as 0 rows, which fails the test for each kind of cell before the list
        // is read.
        const int lower = isFirst ? -1 : isLast ? std::max(0, upper - 2) : 0;
        const int row = ToIndex(DistanceOf(*item) / Pitch());
        platform::SceneObject* obj = item->sceneObject();
        if (!obj->activeInHierarchy()) return true;
        if (row <= lower || row >= upper) return false;
        obj->SendMessage("setIndex", row);
        obj->SendMessage("SetData", (*mDataList)[static_cast<size_t>(row)]);
        obj->SendMessage("setLoad");
        if (redraw && mLastListObject && mLastListObject->sceneObject()->activeInHierarchy())
            mLastListObject->sceneObject()->SendMessage("setLoad");
        return true;
    } catch (...) {
        // A row that cannot be handed over counts as out of range.
        return false;
    }
}

void ListGridBase::_SetIndex(int newIndex) {
    const float jump = std::fabs(ScrollDistance(mPanelPosition) - ScrollDistance());
    // The highest row at which the ring can start and still end just before the last row: 100 rows
    // and a ring of 7 give 92, so the ring covers 92 to 98.
    const int upper = RowCount() - 1 - static_cast<int>(mListObjectList.size());
    if (newIndex < 0)
        newIndex = 0;
    else if (newIndex > upper)
        newIndex = upper;

    // mPanelPosition is the panel's place at the last pass. One pass moves a cell by one ring
    // length at most, so a jump of more than two pitches lays the whole ring out again.
    if (jump > 2 * Pitch()) {
        mIndex = newIndex;
        _Reposition();
    } else if (newIndex != mIndex) {
        mIndex = newIndex;
        _SetPosition(true);
    }
}

// Recycles middle cells by moving them one ring length. Take pitch 120, a ring of 7 and scroll
// 500: the cell at 360 lies 140 behind the view, more than the 130 allowed, so it moves to 1200
// and becomes row 10.
void ListGridBase::_SetPosition(bool redraw) {
    if (mPanelTrans) mPanelPosition = mPanelTrans->localPosition();
    const float d = ScrollDistance();
    const float L = Pitch();
    const float ring = static_cast<float>(mListObjectList.size()) * L;
    const float lastSlot = static_cast<float>(RowCount() - 1) * L;
    const float ahead = static_cast<float>(static_cast<int>(mListObjectList.size()) - 2) * L;
    for (size_t i = 0; i < mListObjectList.size(); ++i) {
        ListObjectBase* cell = mListObjectList[i].get();
        if (!cell) continue;
        const float p = DistanceOf(*cell);
        float moved = 0;
        if (p - d < -(L + 10)) {
            // A cell that would reach the last row's slot stays where it is, since that slot has
            // its own cell.
            if (!(p + ring < lastSlot)) continue;
            moved = p + ring;
        } else if (p >= lastSlot || (p - d > ahead && p - ring >= L)) {
            moved = p - ring;
        } else {
            continue;
        }
        cell->transform()->localPosition(AtDistance(moved));
        if (redraw) _SetItemData(cell, true);
    }
}

void ListGridBase::_Reposition() {
    // Row 0 has its own cell, so at the top the ring begins at row 1.
    const int start = mIndex + (mIndex == 0 ? 1 : 0);
    for (size_t i = 0; i < mListObjectList.size(); ++i) {
        ListObjectBase* cell = mListObjectList[i].get();
        if (!cell) continue;
        cell->transform()->localPosition(Slot(start + static_cast<int>(i)));
        _SetItemData(cell, true);
    }
    _SetPosition(true);
}

// Replaces the rows while keeping the scroll position where possible. If the list is not idle, was
// never drawn, or the new data is empty, it falls back to setData and index is dropped. An index
// of -1 means that no row was asked for.
void ListGridBase::UpdateData(std::shared_ptr<DataList> list, int index) {
    if (mStatus != Status::Idle || mItemN == 0 || !mFirstListObject || !mLastListObject || !list ||
        list->empty()) {
        setData(std::move(list), 0);
        return;
    }
    const float L = Pitch();
    const float V = ViewLength();

    // Follow the end: more than the leading 30 % of the old last row in view.
    if (static_cast<int>(list->size()) > mDataN && index == -1 &&
        std::fabs(DistanceOf(*mLastListObject)) + 0.3f * L - V < std::fabs(ScrollDistance()))
        index = mLastListObject->index;

    mDataList = std::move(list);
    mShowItemN = CellsInView();
    const int needed = CellsNeeded();

    if (mItemN < needed) {
        // Brings the pooled cells that are in use to the front. There are at most n of them, so
        // position n + j below always picks a spare one.
        std::stable_partition(mCashListObjectList.begin(), mCashListObjectList.end(),
                              [this](const platform::Ref<ListObjectBase>& c) {
                                  return std::find(mListObjectList.begin(), mListObjectList.end(), c) !=
                                         mListObjectList.end();
                              });
        ListObjectBase* reference = mFirstListObject.get();
        // Recycling leaves the ring out of row order, so the cell with the highest index is looked
        // up; the added cells continue from its position.
        for (const auto& cell : mListObjectList)
            if (cell && (!reference || cell->index > reference->index)) reference = cell.get();
        const platform::Vector3 origin =
            reference ? reference->transform()->localPosition() : platform::Vector3{};
        const int n = static_cast<int>(mListObjectList.size());
        for (int j = 0; j < needed - 2 - n; ++j) {
            const size_t at = static_cast<size_t>(n + j);
            ListObjectBase* cell = at < mCashListObjectList.size() ? mCashListObjectList[at].get() : nullptr;
            if (!cell) cell = NewCell();
            if (!cell) continue;
            cell->transform()->localPosition(origin + AtDistance(static_cast<float>(j + 1) * L));
            cell->Show();
            const platform::Ref<ListObjectBase> ref(cell);
            if (std::find(mListObjectList.begin(), mListObjectList.end(), ref) == mListObjectList.end())
                mListObjectList.push_back(ref);
        }
    }

    mItemN = needed;
    mDataN = RowCount();
    // No data is sent yet, because each cell gets its new row below anyway.
    _SetPosition(false);

    mFirstListObject->Show();
    if (!_SetItemData(mFirstListObject.get(), false)) mFirstListObject->Hide();

    std::vector<platform::Ref<ListObjectBase>> unused;
    for (const auto& cell : mListObjectList) {
        if (!cell) continue;
        // Shown first, since _SetItemData reports an inactive cell as fine and it would never be
        // sorted out as unused.
        cell->Show();
        if (!_SetItemData(cell.get(), false)) unused.push_back(cell);
    }

    // The last cell moves to its new slot before its data is sent, as the row is read from the
    // position.
    mLastListObject->transform()->localPosition(Slot(RowCount() - 1));
    mLastListObject->Show();
    if (!_SetItemData(mLastListObject.get(), false)) mLastListObject->Hide();

    // Done after the loop above because erasing from the ring while walking it would invalidate
    // the iteration.
    for (const auto& cell : unused) {
        cell->Hide();
        std::erase(mListObjectList, cell);
        AddToPool(cell);
    }

    if (mScrollView) {
        mScrollView->enabled(true);
        DisableSpring();
        mScrollView->RestrictWithinBounds(true);
    }

    bool follow = false;
    if (mLastListObject && mPanelTrans && mPanel) {
        const float q = std::fabs(DistanceOf(*mLastListObject));
        const float d = std::fabs(ScrollDistance());
        // True when the end of the last row is inside the view: with view 500, pitch 120 and the
        // last row at 1080, from a scroll beyond 700.
        follow = q - (V - L) < d;
        // The view starts past the end of the shortened list, so the panel is brought back to that
        // end. The clip offset gets the opposite sign to the panel position, which keeps the clip
        // window in place while the content moves.
        if (L + q < d) {
            const platform::Vector3 panel = mPanelTrans->localPosition();
            if (horizontal()) {
                mPanel->clipOffset({q + L, 0});
                mPanelTrans->localPosition({-(q + L), panel.y, 0});
            } else {
                mPanel->clipOffset({0, -(q + L)});
                mPanelTrans->localPosition({panel.x, q + L, 0});
            }
            if (mScrollView) mScrollView->UpdateScrollbars(false);
            RefillMiddle();
        }
    }

    if (index != -1) {
        mSetItemEndAction = [this, index] { SetSelectedIndex(index, 0, kSpringStrength); };
    } else if (follow) {
        const int row = (mLastListObject && mLastListObject->sceneObject()->activeInHierarchy())
                            ? mLastListObject->index
                            : 0;
        mSetItemEndAction = [this, row] { SetSelectedIndex(row, 0, kSpringStrength); };
    } else {
        mSetItemEndAction = nullptr;
    }
    mStatus = Status::End;
}

void ListGridBase::RefillMiddle() {
    // A view scrolled far past the new end leaves every middle cell beyond the list, and the recycling
    // pass moves a cell by one ring at most, so rows 1 to N - 2 would stay without cells. Take spare
    // cells back from the pool and lay the ring out again from the view's row.
    const size_t wanted = static_cast<size_t>(std::max(0, mItemN - 2));
    for (const auto& cell : mCashListObjectList) {
        if (mListObjectList.size() >= wanted) break;
        if (!cell || std::find(mListObjectList.begin(), mListObjectList.end(), cell) != mListObjectList.end())
            continue;
        cell->Show();
        mListObjectList.push_back(cell);
    }
    const int upper = RowCount() - 1 - static_cast<int>(mListObjectList.size());
    mIndex = std::max(0, std::min(currentIndex(), upper));
    _Reposition();
}

// Springs the panel to a row. align 0 puts the row at the start of the view, 1 in the middle and 2
// at the end, apart from softness and the limits of the list. With pitch 120 and view 500, row 10
// gives 1200, 1010 and 820.
void ListGridBase::SetSelectedIndex(int index, float align, float strength) {
    const int n = RowCount();
    if (n == 0 || !mPanel || !mPanelTrans) return;
    index = std::max(0, std::min(index, mDataN - 1));
    const float L = Pitch();
    const float V = ViewLength();
    float softness = 0;
    if (mPanel->clipping() == platform::UIClipping::SoftClip)
        softness = horizontal() ? mPanel->clipSoftness().x * -0.5f : mPanel->clipSoftness().y * 0.5f;
    const float total = static_cast<float>(n) * L;
    float target = 0;
    // A list that fits the view stays at 0; the check also keeps the upper limit of clamp from
    // falling below its lower one.
    if (total > V)
        target =
            std::clamp(static_cast<float>(index) * L - (softness + (V - L) * 0.5f) * align, 0.0f, total - V);
    const platform::Vector3 panel = mPanelTrans->localPosition();
    const platform::Vector3 to = horizontal() ? platform::Vector3{-target, panel.y, panel.z}
                                              : platform::Vector3{panel.x, target, panel.z};
    platform::SpringPanel::Begin(*mPanel->sceneObject(), to, strength);
}

void ListGridBase::GoScrollTop() {
    SetSelectedIndex(0, 0, kSpringStrength);
}

// Puts the ring back on rows 1 onwards in its stored order; it changes positions only and sends no
// data.
void ListGridBase::ResetPosition() {
    for (size_t i = 0; i < mListObjectList.size(); ++i)
        if (ListObjectBase* cell = mListObjectList[i].get())
            cell->transform()->localPosition(Slot(static_cast<int>(i) + 1));
}

void ListGridBase::setAllItemImgLoad() {
    // redraw is false throughout, so the last cell is not told to load again for each of the
    // others.
    if (mFirstListObject) _SetItemData(mFirstListObject.get(), false);
    for (const auto& cell : mListObjectList)
        if (cell) _SetItemData(cell.get(), false);
    if (mLastListObject) _SetItemData(mLastListObject.get(), false);
}

}  // namespace Tollbrook
