#pragma once

#include <functional>

#include "foundation/TBBehaviour.h"
#include "meta/RewardCell.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "widgets/AlignTools.h"

namespace Tollbrook {

class RewardPoolData;

// One reward of the attendance tracks: the pool's first entry, a claimable mark and a claimed mark.
class DailyAttendanceCell : public TBBehaviour {
public:
    DailyAttendanceCell();

    // The claim; set by the popup.
    std::function<void()> OnClick;

    // Set in the layout; each may be missing. The cell reacts to taps only while m_selectObject is active.
    platform::Ref<platform::SceneObject> m_selectObject;
    platform::Ref<platform::SceneObject> m_completeObject;
    platform::Ref<RewardCell> m_rewardCell;
    platform::Ref<AlignTools> m_alignTools;

    const Tollbrook::RewardPoolData* RewardPoolData() const { return m_rewardData; }
    bool selected() const;
    bool completed() const;

    void Show(int rewardPoolID, bool complete, bool select);
    void Complete();
    void onClick();

private:
    const Tollbrook::RewardPoolData* m_rewardData = nullptr;
};

}  // namespace Tollbrook
