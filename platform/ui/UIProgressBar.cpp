/*
 * Holds a bar's value and carries it over to the foreground widget. The setters store their input
 * and call ForceUpdate, which computes the size from the stored full size and not from the current
 * one, so repeated calls do not add up.
 */
#include "platform/ui/UIProgressBar.h"

#include <cmath>

#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace platform {

void UIProgressBar::value(float v) {
    // Must precede the clamp, whose comparisons are all false for NaN and would let it through.
    if (std::isnan(v)) v = 0;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (v == m_value) return;
    m_value = v;
    ForceUpdate();
    if (onChange) onChange();
}

void UIProgressBar::foregroundWidget(UIWidget* w) {
    m_foreground = w;
    if (w) {
        // The widget must have its full size at this moment, since every later size is a share of
        // it.
        m_fullWidth = w->width();
        m_fullHeight = w->height();
    }
    ForceUpdate();
}

void UIProgressBar::fillDirection(FillDirection d) {
    m_direction = d;
    ForceUpdate();
}

void UIProgressBar::ForceUpdate() {
    UIWidget* w = m_foreground.get();
    if (!w) return;
    if (auto* sprite = dynamic_cast<UISprite*>(w); sprite && sprite->type() == UISpriteType::Filled) {
        sprite->fillAmount(m_value);
        return;
    }
    // value is in 0..1 and the full size is an int, so the product converts safely.
    const bool horizontal =
        m_direction == FillDirection::LeftToRight || m_direction == FillDirection::RightToLeft;
    // Rounds to the nearest unit: 150 at value 0.25 is 37.5 and becomes 38 in the default rounding
    // mode.
    if (horizontal)
        w->width(static_cast<int>(std::nearbyint(static_cast<float>(m_fullWidth) * m_value)));
    else
        w->height(static_cast<int>(std::nearbyint(static_cast<float>(m_fullHeight) * m_value)));
}

}  // namespace platform
