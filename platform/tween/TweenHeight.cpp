/*
 * Resizes a widget's height in whole units, looking the widget up on first use and doing nothing
 * without one.
 */
#include "platform/tween/TweenHeight.h"

#include "platform/base/Numbers.h"
#include "platform/ui/UIWidget.h"

namespace platform {

int TweenHeight::value() {
    if (!m_widget) m_widget = GetComponent<UIWidget>();
    return m_widget ? m_widget->height() : 0;
}

void TweenHeight::value(int v) {
    if (!m_widget) m_widget = GetComponent<UIWidget>();
    if (m_widget) m_widget->height(v);
}

void TweenHeight::OnUpdate(float v, bool /*isFinished*/) {
    // The end is written as the stored int, free of float rounding; a curve value above 1 stops
    // there too.
    if (v >= 1) {
        value(m_to);
        return;
    }
    value(Numbers::RoundToInt(Lerp(static_cast<float>(m_from), static_cast<float>(m_to), v)));
}

TweenHeight* TweenHeight::Begin(SceneObject* obj, float duration, int to) {
    auto* tween = UITweener::Begin<TweenHeight>(obj, duration);
    if (tween) tween->to(to);
    return tween;
}

}  // namespace platform
