#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/UIRoot.h"

namespace Tollbrook {

// A persistent background camera with a black cover. No screen of the game uses it.
class BackGroundCamera : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplatePath = "UI/BackGroundCamera";

    BackGroundCamera() = default;

    // Set by the template.
    float ManualHeight = static_cast<float>(platform::Screen::kDesignHeight);
    float ManualWidth = static_cast<float>(platform::Screen::kDesignWidth);
    platform::Ref<platform::UIRoot> uiRoot;
    platform::Ref<platform::SceneObject> blackObj;

    // Made from the template on first use, kept across scene loads, cover off; nullptr while the
    // template is missing or carries no BackGroundCamera.
    static BackGroundCamera* Instance();
    // Cover off: the background shows.
    static void ShowBackGround();
    // Cover on.
    static void HideBackGround();

private:
    static void SetCover(bool on);

    inline static platform::Ref<BackGroundCamera> s_instance;
};

}  // namespace Tollbrook
