#pragma once

#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// The one-line toast: shows an already localised text for one second of game time and plays "warning".
class AlertManager : public UI_Singleton<AlertManager> {
public:
    static constexpr std::string_view kTypeName = "AlertManager";
    static constexpr float kShowSeconds = 1.0f;

    AlertManager();

    // Set in the scene; a scene without them still gets the sound.
    platform::Ref<platform::SceneObject> m_object;
    platform::Ref<platform::UILabel> m_label;
    bool isView = false;

    // A new toast replaces the visible one and restarts its time.
    void Show(std::string_view s);
    void Hide();
};

}  // namespace Tollbrook
