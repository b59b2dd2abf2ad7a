#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "services/ParticleSystems.h"
#include "services/PopupUI.h"
#include "shift/StageResultQuestCell.h"

namespace Tollbrook {

// The end of a business day: which quests were met, the day's counts and takings, the quest reward rate
// and the total, a rewarded video that pays the day's star gems once more, and the ways on (the next
// stage or the lobby). It is filled once as it opens, while the tally still holds the day uncommitted.
class StageResultPopup : public PopupUI {
public:
    static constexpr std::string_view kStarGemPlacement = "Ads_starjam2";
    static constexpr std::string_view kBusinessDaysKey = "IngameBusinessDaysDesc";
    static constexpr std::string_view kAmountFormat = "{0:#,##0}";
    static constexpr std::string_view kRateFormat = "{0:#,##0}%";
    static constexpr std::string_view kShiftScene = "Game";
    static constexpr std::string_view kLobbyScene = "Main";
    // Gap between a label's printed end and its booster badge.
    static constexpr float kBadgeGap = 23.0f;
    // Cells, particles and animations sit this far above the popup's base depth.
    static constexpr int kEffectDepthOffset = 5;

    StageResultPopup();

    // Set in the layout, in this order; each may be missing.
    platform::Ref<platform::UILabel> m_townNameLabel;
    // Index = StageQuestType.
    std::vector<platform::Ref<StageResultQuestCell>> m_questCells;
    // Index = StageRecordType.
    std::vector<platform::Ref<platform::UILabel>> m_infoLabels;
    platform::Ref<platform::UILabel> m_dayLabel;
    platform::Ref<platform::UILabel> m_salesLabel;
    platform::Ref<platform::Transform> m_salesBoosterTrans;
    platform::Ref<platform::UILabel> m_tipLabel;
    platform::Ref<platform::Transform> m_tipBoosterTrans;
    platform::Ref<platform::UILabel> m_refillMaterialLabel;
    platform::Ref<platform::UILabel> m_questRewardLabel;
    platform::Ref<platform::UILabel> m_starGemLabel;
    platform::Ref<platform::UILabel> m_totalSalesLabel;
    platform::Ref<platform::UILabel> m_totalStarGemLabel;
    platform::Ref<platform::SceneObject> m_starGemAdObject;
    platform::Ref<ParticleSystems> m_allClearQuestParticle;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;

    void onClickMain();
    // The town's next stage, its tutorial armed, in the shift scene loaded afresh.
    void onClickNext();
    // The star-gem video. Locked from the tap until its answer, and for good once it paid.
    void onClickStarGemAD();
    // The end of the opening animation.
    void FinishedOpen();

    // The day's quests met, counted as the popup opened.
    int successCount() const { return m_successCount; }
    // The total as shown, in single precision.
    float totalSales() const { return m_totalSales; }
    bool isWaitingStarGemAD() const { return m_isWaitingStarGemAD; }

private:
    void OnStarGemAD(bool success, int64_t starGem);
    // Shows the badge beside the label's printed end, or hides it.
    static void PlaceBadge(const platform::Ref<platform::Transform>& badge,
                           const platform::Ref<platform::UILabel>& label, bool visible);

    int m_successCount = 0;
    float m_totalSales = 0;
    bool m_isWaitingStarGemAD = false;
    bool m_isPaidStarGemAD = false;
};

}  // namespace Tollbrook
