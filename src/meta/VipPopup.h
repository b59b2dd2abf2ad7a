#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/VipCell.h"
#include "platform/core/Ref.h"
#include "services/PopupUI.h"
#include "widgets/ScrollViewGrid.h"

namespace Tollbrook {

// The VIP collection: a card for every VIP guest of the game in table order, with the wallet bar drawn
// above it while it is open. Leads to the invitation popup and the help popup.
class VipPopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "big_happy";
    // The wallet bar sits this far above the popup's base depth.
    static constexpr int kWealthDepthOffset = 9;

    VipPopup();

    // Set in the layout; may be missing.
    platform::Ref<ScrollViewGrid> m_grid;
    std::vector<platform::Ref<VipCell>> m_cells;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    void Refresh() override;

    // A new card under the grid; nullptr without a grid, card template or card component.
    VipCell* getVipCell();

    void onClickRandomInvite();
    void onClickInfo();

protected:
    void Start() override;
    void OnDisable() override;
};

}  // namespace Tollbrook
