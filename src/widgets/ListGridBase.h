#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/ListDataBase.h"
#include "foundation/ObjectTemplate.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "widgets/ListObjectBase.h"

namespace Tollbrook {

// A long list over a clipped scroll view shown with a few cells copied from one template: a first cell
// on row 0, a last cell on the last row and a ring of middle cells moved ahead of or behind the view
// as it scrolls. Because the first and last cells stand at the two ends, the scroll view's content
// always spans the whole list. A fresh list is built one cell every `mAddSlotTime` of game time with
// dragging off until the last cell stands.
class ListGridBase : public platform::Behaviour {
public:
    enum class Status { Idle = 0, Start = 1, Drawing = 2, End = 3 };
    using DataList = std::vector<std::shared_ptr<ListDataBase>>;

    ~ListGridBase() override = 0;

    // Template values.
    float cellWidth = 100;
    float cellHeight = 100;
    // The cell; the root of each copy carries a ListObjectBase.
    ObjectTemplate listItem;
    // Optional end-line marker, copied once per build.
    ObjectTemplate endLineObject;

    // Full rebuild from `list`, which is kept (not copied); a non-zero `index` springs the view to that
    // row once the build ends. A missing list is an empty one.
    void setData(std::shared_ptr<DataList> list, int index);
    // Refresh in place; -1 keeps the scroll position (following the end when it was in view), any other
    // value springs to that row afterwards.
    virtual void UpdateData(std::shared_ptr<DataList> list, int index);
    // Springs the view so the row sits at the start (align 0) or in the middle (align 1).
    void SetSelectedIndex(int index, float align, float strength);
    void GoScrollTop();
    // Lays the middle cells out at slots 1 to n without handing rows.
    void ResetPosition();

    platform::UIScrollView::Movement currentMovement() const;
    // The row at the start of the view.
    int currentIndex() const;

protected:
    ListGridBase() = default;

    void Awake() override;
    void Update() override;

    void setAllItemImgLoad();

    platform::Ref<platform::UIScrollView> mScrollView;
    platform::Ref<platform::UIPanel> mPanel;
    platform::Ref<platform::Transform> mPanelTrans;
    platform::Ref<platform::SceneObject> mDefaultArea;
    float mScrollWidth = 0;
    float mScrollHeight = 0;
    std::vector<platform::Ref<ListObjectBase>> mListObjectList;
    std::vector<platform::Ref<ListObjectBase>> mCashListObjectList;
    std::shared_ptr<DataList> mDataList;
    platform::Ref<ListObjectBase> mFirstListObject;
    platform::Ref<ListObjectBase> mLastListObject;
    int mIndex = 0;
    platform::Vector3 mPanelPosition;
    std::function<void()> mSetItemEndAction;
    Status mStatus = Status::Idle;
    float mListDrawDelayTime = 0;
    float mAddSlotTime = 0.07f;
    int mDumpItemN = 2;
    int mItemN = 0;
    int mDataN = 0;
    int mShowItemN = 0;
    int mSetListSequence_i = 0;

private:
    bool horizontal() const;
    // The cell pitch L and the view length V along the list.
    float Pitch() const;
    float ViewLength() const;
    int RowCount() const;
    int CellsInView() const;
    int CellsNeeded() const;
    // A distance along the list as a local position under the grid.
    platform::Vector3 AtDistance(float p) const;
    platform::Vector3 Slot(int k) const { return AtDistance(static_cast<float>(k) * Pitch()); }
    float DistanceOf(const ListObjectBase& cell) const;
    float ScrollDistance(platform::Vector3 panelPosition) const;
    float ScrollDistance() const;

    ListObjectBase* NewCell();
    void DisableSpring();
    void PlaceEndLine();
    void DrawNext();
    void SetListSequence2(int k);
    bool _SetItemData(ListObjectBase* item, bool redraw);
    void _SetIndex(int newIndex);
    void _SetPosition(bool redraw);
    void _Reposition();
    void RefillMiddle();
    void AddToPool(const platform::Ref<ListObjectBase>& cell);
};

template <>
struct EnumNames<ListGridBase::Status> {
    static constexpr std::pair<ListGridBase::Status, std::string_view> members[] = {
        {ListGridBase::Status::Idle, "Idle"},
        {ListGridBase::Status::Start, "Start"},
        {ListGridBase::Status::Drawing, "Drawing"},
        {ListGridBase::Status::End, "End"},
    };
};

}  // namespace Tollbrook
