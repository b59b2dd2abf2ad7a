/*
 * Resizes a widget's width in whole units, looking the widget up on first use and doing nothing
 * without one.
 */
#include "platform/tween/TweenWidth.h"

#include "platform/base/Numbers.h"
#include "platform/ui/UIWidget.h"

namespace platform {

int TweenWidth::value() {
    if (!m_widget) m_widget = GetComponent<UIWidget>();
    return m_widget ? m_widget->width() : 0;
}

void TweenWidth::value(int v) {
    if (!m_widget) m_widget = GetComponent<UIWidget>();
    if (m_widget) m_widget->width(v);
}

// Values below 1 are blended in float and rounded; from 1 up, the stored end is written unchanged.
void TweenWidth::OnUpdate(float v, bool /*isFinished*/) {
    if (v >= 1) {
        value(m_to);
        return;
    }
    value(Numbers::RoundToInt(Lerp(static_cast<float>(m_from), static_cast<float>(m_to), v)));
}

TweenWidth* TweenWidth::Begin(SceneObject* obj, float duration, int to) {
    auto* tween = UITweener::Begin<TweenWidth>(obj, duration);
    if (tween) tween->to(to);
    return tween;
}

}  // namespace platform
