#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/AchievementCell.h"
#include "platform/core/Ref.h"
#include "services/PopupUI.h"
#include "widgets/ScrollViewGrid.h"

namespace Tollbrook {

// Every achievement, rewards waiting first, then in progress, finished, and none.
class AchievementPopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "popup";
    static constexpr int kCellDepthOffset = 5;

    AchievementPopup() = default;

    // Set in the layout; may be missing.
    platform::Ref<ScrollViewGrid> m_grid;

    // The cells, in shown order.
    const std::vector<platform::Ref<AchievementCell>>& cells() const { return m_cells; }

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    AchievementCell* createCell();

private:
    std::vector<platform::Ref<AchievementCell>> m_cells;
};

}  // namespace Tollbrook
