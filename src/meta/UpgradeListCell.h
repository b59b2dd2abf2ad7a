#pragma once

#include <functional>

#include "foundation/TBBehaviour.h"
#include "meta/UpgradeIconUI.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "progression/tables/UpgradeData.h"

namespace Tollbrook {

// One item of the upgrade popup's list: its small icon and the highlight shown while it is selected.
class UpgradeListCell : public TBBehaviour {
public:
    UpgradeListCell();

    // Raised with the cell when it is tapped.
    std::function<void(UpgradeListCell*)> OnClick;
    // Set in the layout; each may be missing.
    platform::Ref<platform::SceneObject> m_selectObject;
    platform::Ref<UpgradeIconUI> m_upgradeIconUI;

    const Tollbrook::UpgradeData* UpgradeData() const { return m_data; }

    void Show(const Tollbrook::UpgradeData* data);
    // The icon at the list's scale: side-dish machines are drawn larger than the others.
    void Refresh();
    void Select();
    void Unselect();
    // Bound to the cell's button.
    void onClick();

    static constexpr float kSideDishScale = 0.8f;

private:
    const Tollbrook::UpgradeData* m_data = nullptr;
};

}  // namespace Tollbrook
