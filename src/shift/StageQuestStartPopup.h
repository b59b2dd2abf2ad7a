#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "services/PopupUI.h"
#include "shift/BoosterThumbnailUI.h"
#include "shift/StageQuestStartCell.h"

namespace Tollbrook {

// Shown as the shift scene starts and closed by the scene controller a moment later: the town, the day
// about to be played, its three quests and the town's boosters.
class StageQuestStartPopup : public PopupUI {
public:
    static constexpr std::string_view kTitleKey = "StageQuestStartPopupTitle";

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_townNameLabel;
    platform::Ref<platform::UILabel> m_titleLabel;
    // Index = StageQuestType.
    std::vector<platform::Ref<StageQuestStartCell>> m_cells;
    platform::Ref<BoosterThumbnailUI> m_boosterThumbnailUI;

protected:
    void Start() override;
};

}  // namespace Tollbrook
