#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

// An on/off switch of two sprites. A tap flips the state and reports it; the owner's callback shows the
// new state through setStatus once it has acted on it.
class ToggleSwitch : public platform::Behaviour {
public:
    ToggleSwitch();

    // Shown in the on, respectively the off state.
    platform::Ref<platform::UISprite> m_onSprite;
    platform::Ref<platform::UISprite> m_offSprite;
    bool isOn = false;
    std::function<void(bool)> onClickCallback;

    void setStatus(bool b);
    // Bound in the layout to the switch's click.
    void onClick();
};

}  // namespace Tollbrook
