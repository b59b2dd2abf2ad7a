#pragma once

#include <functional>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "meta/UpgradeSelecTownButton.h"
#include "platform/core/Ref.h"
#include "progression/tables/UpgradeData.h"
#include "widgets/vyToggleButtonsB.h"

namespace Tollbrook {

// The town tabs of an item that exists once per town: one tab per owned town's sub-item.
class UpgradeSelectTownUI : public TBBehaviour {
public:
    UpgradeSelectTownUI() = default;

    // Raised with the tab index the player chose.
    std::function<void(int)> OnChange;
    // Set in the layout; each may be missing.
    platform::Ref<vyToggleButtonsB> m_townMenu;
    std::vector<platform::Ref<UpgradeSelecTownButton>> m_townButtons;

    const UpgradeData* upgradeData() const { return m_upgradeData; }

    void Awake() override;

    // Marks tab v without raising OnChange.
    void SetSelectIndex(int v);
    // Shows the tab row for a per-town item, one tab per sub-item whose town is owned.
    void SetUpgradeData(const UpgradeData* data);
    void Show();
    void Hide();
    void SetVisible(bool b);

private:
    const UpgradeData* m_upgradeData = nullptr;
};

}  // namespace Tollbrook
