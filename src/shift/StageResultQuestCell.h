#pragma once

#include <string>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/ShiftHooks.h"

namespace Tollbrook {

// One day quest on the result popup, met or missed.
class StageResultQuestCell : public TBBehaviour {
public:
    static constexpr std::string_view kFrameOnSprite = "frame_result_icon_on";
    static constexpr std::string_view kFrameOffSprite = "frame_result_icon_off";

    // Set in the layout; each may be missing.
    platform::Ref<platform::UISprite> m_bgSprite;
    platform::Ref<platform::UISprite> m_iconSprite;
    platform::Ref<platform::UILabel> m_textLabel;
    platform::Ref<platform::SkeletonAnimation> m_failSkeleton;
    platform::Ref<platform::SkeletonAnimation> m_successSkeleton;
    // Icon sprites of a met and a missed quest.
    std::string ICON_ON_NAME;
    std::string ICON_OFF_NAME;

    // The quest's line and look; the animation of the outcome plays from its start at `depth`.
    void Show(StageQuestType type, bool success, int depth);

private:
    static void ShowSkeleton(const platform::Ref<platform::SkeletonAnimation>& skeleton, bool visible,
                             int depth);
};

}  // namespace Tollbrook
