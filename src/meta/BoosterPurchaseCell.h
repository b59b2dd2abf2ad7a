#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/SkillType.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

class Town;
class TownBuff;

// One booster kind of a town: its frame, glow and days while it runs, and its video and diamond buttons
// while it does not. A kind the town holds no booster (or row) of cannot be bought.
class BoosterPurchaseCell : public platform::Behaviour {
public:
    static constexpr std::string_view kFrameOnSprite = "buff_icon_frame_on";
    static constexpr std::string_view kFrameOffSprite = "buff_icon_frame_off";
    static constexpr std::string_view kRunningEffect = "reward_effect";
    // Shown when a video ended but its booster could not take the days.
    static constexpr std::string_view kUnavailableKey = "BoosterUnavailableDesc";
    // Video placement names by SkillType.
    static constexpr std::array<std::string_view, 4> AD_TEXTS = {"Ads_3day150", "Ads_3visit50",
                                                                 "Ads_3price150", "Ads_3tip200"};

    BoosterPurchaseCell();

    // Set in the layout.
    Tollbrook::SkillType SkillType = Tollbrook::SkillType::None;
    platform::Ref<platform::UISprite> m_bgSprite;
    platform::Ref<platform::SceneObject> m_effectObject;
    platform::Ref<vyUIButton> m_adButton;
    platform::Ref<vyUIButton> m_diaButton;
    platform::Ref<platform::SceneObject> m_tagObject;
    platform::Ref<platform::UILabel> m_dayLabel;

    // Run after a purchase of this cell.
    std::function<void()> OnRefresh;

    void Show(std::shared_ptr<Town> town, std::function<void()> onRefresh);
    void Refresh();
    void onClickAD();
    void onClickDia();

    const std::shared_ptr<TownBuff>& townBuff() const { return m_townBuff; }
    // The booster exists, has its row and is not running: the only state in which it can be bought.
    bool Buyable() const;
    // From a video's start to its answer.
    bool isWatching() const { return m_isWatching; }
    // The placement name of the cell's kind, empty for a kind outside the list.
    std::string_view PlacementName() const;

private:
    bool Running() const;

    std::shared_ptr<TownBuff> m_townBuff;
    std::shared_ptr<Town> m_town;
    bool m_isWatching = false;
};

}  // namespace Tollbrook
