#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class UIWidget;

// A bar with a value in 0..1. The foreground follows it: a filled sprite by its fill amount, any other
// widget by its width (or height, for the vertical directions) as a share of its full size, which is
// the size it had when it became the foreground.
class UIProgressBar : public Behaviour {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIProgressBar() = default;

    float value() const { return m_value; }
    // Clamped to 0..1; NaN reads as 0. onChange runs when the value changes.
    void value(float v);

    UIWidget* foregroundWidget() const { return m_foreground.get(); }
    void foregroundWidget(UIWidget* w);
    FillDirection fillDirection() const { return m_direction; }
    void fillDirection(FillDirection d);

    std::function<void()> onChange;

    // Applies the value to the foreground again.
    void ForceUpdate();

private:
    float m_value = 1;
    FillDirection m_direction = FillDirection::LeftToRight;
    Ref<UIWidget> m_foreground;
    int m_fullWidth = 0;
    int m_fullHeight = 0;
};

}  // namespace platform
