#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenAlpha.h"

namespace Tollbrook {

// The first scene: the studio logo fades in and out, then the story intro opens on the very first run and
// the title on every later one.
class SplashUI : public platform::Behaviour {
public:
    static constexpr std::string_view kIntroScene = "Intro";
    static constexpr std::string_view kTitleScene = "Title";

    SplashUI();

    // The logo's fade; the layout starts it playing forward when the scene opens.
    platform::Ref<platform::TweenAlpha> m_logo1;
    platform::Ref<platform::SceneObject> m_tollbrookLogoObject;

    // Without the fade nothing happens and the scene stays.
    void PlayLogoAnimation();
    // The intro flag is written before the intro loads, so an intro cut short by quitting is not shown
    // again at the next start.
    void GoToLobby();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Tollbrook
