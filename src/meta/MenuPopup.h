#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The lobby's menu: achievements (with their red dot), attendance, the story intro, the mail-box, settings
// and, in development builds, the cheats. Every popup it opens stays above it.
class MenuPopup : public PopupUI {
public:
    static constexpr std::string_view kIntroScene = "Intro";

    MenuPopup();

    // Set in the layout; each may be missing.
    platform::Ref<platform::SceneObject> m_badgeAchievementObject;
    platform::Ref<platform::SceneObject> m_cheatObject;

    void Refresh() override;

    void onClickAchievement();
    void onClickAttendace();
    void onClickSynopsis();
    void onClickMessage();
    void onClickSetting();
    void onCilckCheat();

protected:
    void Start() override;
};

}  // namespace Tollbrook
