#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/TownQuestCell.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "services/PopupUI.h"
#include "widgets/ScrollViewGrid.h"

namespace Tollbrook {

class Town;

// A town's records (high score, business days, guests, gold) and its quests with their claim buttons.
class TownQuestPopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "mix_complete";
    // The cells' reward effects sit above the popup's own layers.
    static constexpr int kCellDepthOffset = 5;

    TownQuestPopup() = default;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_townNameLabel;
    platform::Ref<platform::UILabel> m_highScoreLabel;
    platform::Ref<platform::UILabel> m_businessDaysLabel;
    platform::Ref<platform::UILabel> m_totalGuestLabel;
    platform::Ref<platform::UILabel> m_gainGoldLabel;
    platform::Ref<ScrollViewGrid> m_grid;

    // The quest cells, in the order of the town's quest list.
    const std::vector<platform::Ref<TownQuestCell>>& cells() const { return m_cells; }

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;

private:
    std::vector<platform::Ref<TownQuestCell>> m_cells;
};

}  // namespace Tollbrook
