#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "shift/BoosterThumbnailUI.h"
#include "widgets/vyUILabelProgressBar.h"

namespace Tollbrook {

class Town;

// The lobby's panel of the centred town: name, description, business days, quest progress and badge,
// boosters, and the openers of the town's upgrade, quest and booster popups.
class SelectTownInfoUI : public TBBehaviour {
public:
    static constexpr std::string_view kProgressDaysKey = "SelectTownProgressDaysText";

    SelectTownInfoUI();

    // Raised after the booster popup changed the town; the lobby redraws the centred ring item.
    platform::Event<> OnRefresh;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_townNameLabel;
    platform::Ref<platform::UILabel> m_townDescLabel;
    platform::Ref<BoosterThumbnailUI> m_boosterThumbnailUI;
    platform::Ref<platform::SceneObject> m_progressObject;
    platform::Ref<platform::UILabel> m_progressDayLabel;
    platform::Ref<vyUILabelProgressBar> m_questProgressBar;
    platform::Ref<platform::SceneObject> m_badgeObject;

    const std::shared_ptr<Town>& town() const { return m_town; }

    void Show(std::shared_ptr<Town> town);
    void Refresh();
    void SetProgressVisible(bool visible);

    void onClickUpgrade();
    void onClickQuest();
    void onClickBooster();
    void OnChangeLang();
    void RefreshTownQuestBadge();

private:
    bool QuestRewardWaits() const;

    std::shared_ptr<Town> m_town;
    // Kept so that a refresh formats the day count without allocating.
    std::string m_progressDayText;
};

}  // namespace Tollbrook
