#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "meta/WealthListUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "widgets/vyUIButton.h"
#include "widgets/vyUILabelProgressBar.h"

namespace Tollbrook {

class Achievement;

// One achievement: its name, what it asks with the progress, the reward and the claim button; a cover
// marks one finished for good.
class AchievementCell : public TBBehaviour {
public:
    static constexpr std::string_view kEffect = "item_purchase";
    static constexpr std::string_view kEffectAnimation = "animation";
    static constexpr std::string_view kProgressFormat = "[[ba6fff]{0}[-]/{1}][-]";

    AchievementCell();

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_nameLabel;
    platform::Ref<platform::UILabel> m_descLabel;
    platform::Ref<vyUILabelProgressBar> m_progressBar;
    platform::Ref<WealthListUI> m_rewardUI;
    platform::Ref<vyUIButton> m_button;
    platform::Ref<platform::SceneObject> m_coverObject;
    platform::Ref<platform::SkeletonAnimation> m_effectSkeleton;

    const std::shared_ptr<Achievement>& achievement() const { return m_achievement; }

    void Show(std::shared_ptr<Achievement> achievement, int depth);
    void Refresh();
    // Claims the waiting reward; the grant and the saved record land in the same frame.
    void onClick();

    // What the description says before the progress, by the achievement's kind.
    static std::string DescriptionHead(const Achievement& achievement);

private:
    std::shared_ptr<Achievement> m_achievement;
};

}  // namespace Tollbrook
