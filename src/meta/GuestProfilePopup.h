#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// A guest's profile from the collection book: name, description, the animated figure at the row's
// scale, the boss marking, and for a town's special guest its town.
class GuestProfilePopup : public PopupUI {
public:
    static constexpr std::string_view kSkeletonFormat = "Guest/{0}/skeleton_SkeletonData";
    static constexpr std::string_view kIdle = "idle";
    // The row's scale is a fraction of the figure's layout size.
    static constexpr float kScale = 100;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_nameLabel;
    platform::Ref<platform::UILabel> m_normalGuestDescLabel;
    platform::Ref<platform::SkeletonAnimation> m_skeleton;
    platform::Ref<platform::SceneObject> m_specialObject;
    platform::Ref<platform::UILabel> m_specialDescLabel;
    platform::Ref<platform::UILabel> m_specialTownLabel;
    platform::Ref<platform::SceneObject> m_bossObject;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
};

}  // namespace Tollbrook
