#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

class TownQuest;

// One town quest: its text with progress, and the diamond reward button that is ready once the goal is
// reached; a cover marks a claimed quest.
class TownQuestCell : public TBBehaviour {
public:
    static constexpr std::string_view kEffect = "get_reward";
    static constexpr std::string_view kEffectAnimation = "animation";
    static constexpr std::string_view kIconReady = "icon_dia";
    static constexpr std::string_view kIconNotReady = "icon_dia_off";

    TownQuestCell();

    // Run after a claimed reward; set by the popup.
    std::function<void()> OnRefresh;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_textLabel;
    platform::Ref<vyUIButton> m_button;
    platform::Ref<platform::SkeletonAnimation> m_effectSkeleton;
    platform::Ref<platform::SceneObject> m_completeCoverObject;

    const std::shared_ptr<TownQuest>& townQuest() const { return m_townQuest; }

    void Show(std::shared_ptr<TownQuest> townQuest, int depth);
    // A quest row without a quest record: no text, nothing to claim.
    void ShowEmpty();
    void Refresh();
    // Claims the waiting reward: the diamonds and the claimed mark are written together.
    void onClick();

private:
    void DisableButton();

    std::shared_ptr<TownQuest> m_townQuest;
};

}  // namespace Tollbrook
