#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/UIEventDelegate.h"

namespace platform {

// A clickable control: on "OnClick" it runs its handlers in order. A disabled button also switches
// off the 2D collider on its object, so presses pass it by.
class UIButton : public Behaviour {
public:
    UIButton();

    std::vector<UIEventDelegate> onClick;

    bool isEnabled() const { return m_isEnabled; }
    void isEnabled(bool on);

    // The button whose handlers are running, or nullptr.
    static UIButton* current() { return s_current; }

private:
    void OnClick();

    bool m_isEnabled = true;
    static UIButton* s_current;
};

}  // namespace platform
