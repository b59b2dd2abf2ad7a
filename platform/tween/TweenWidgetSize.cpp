/*
 * Resizes one side of a widget, with the Side struct choosing width or height. The widget is
 * looked up on first use and kept; without one, reads give 0 and writes do nothing.
 */
#include "platform/tween/TweenWidgetSize.h"

#include "platform/base/Numbers.h"
#include "platform/ui/UIWidget.h"

namespace platform {

int WidgetWidth::Get(const UIWidget& widget) {
    return widget.width();
}
void WidgetWidth::Set(UIWidget& widget, int v) {
    widget.width(v);
}
int WidgetHeight::Get(const UIWidget& widget) {
    return widget.height();
}
void WidgetHeight::Set(UIWidget& widget, int v) {
    widget.height(v);
}

template <class Side>
int TweenWidgetSize<Side>::value() {
    if (!m_widget) m_widget = GetComponent<UIWidget>();
    return m_widget ? Side::Get(*m_widget) : 0;
}

template <class Side>
void TweenWidgetSize<Side>::value(int v) {
    if (!m_widget) m_widget = GetComponent<UIWidget>();
    if (m_widget) Side::Set(*m_widget, v);
}

template <class Side>
void TweenWidgetSize<Side>::OnUpdate(float v, bool /*isFinished*/) {
    // Writing m_to directly avoids the float conversion, which cannot hold every large int
    // exactly.
    if (v >= 1) {
        value(m_to);
        return;
    }
    // From 100 to 201 at 0.5 the blend is 150.5, which rounds to 150.
    value(Numbers::RoundToInt(Lerp(static_cast<float>(m_from), static_cast<float>(m_to), v)));
}

template <class Side>
TweenWidgetSize<Side>* TweenWidgetSize<Side>::Begin(SceneObject* obj, float duration, int to) {
    auto* tween = UITweener::Begin<TweenWidgetSize>(obj, duration);
    if (tween) tween->to(to);
    return tween;
}

// Both sides are instantiated here because the member bodies are not in the header.
template class TweenWidgetSize<WidgetWidth>;
template class TweenWidgetSize<WidgetHeight>;

}  // namespace platform
