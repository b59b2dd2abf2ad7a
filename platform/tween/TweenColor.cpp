/*
 * Blends two colours, alpha included, and writes the result to the widget, or to the renderer when
 * there is no widget. The component found is kept, so later frames skip the lookup.
 */
#include "platform/tween/TweenColor.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UIWidget.h"

namespace platform {

void TweenColor::FindTarget() {
    if (m_widget || m_renderer) return;
    m_widget = GetComponent<UIWidget>();
    if (!m_widget) m_renderer = GetComponent<Renderer>();
}

Color TweenColor::value() {
    FindTarget();
    if (UIWidget* w = m_widget.get()) return w->color();
    if (Renderer* r = m_renderer.get()) return r->color();
    return Color::white();
}

void TweenColor::value(Color c) {
    FindTarget();
    if (UIWidget* w = m_widget.get())
        w->color(c);
    else if (Renderer* r = m_renderer.get())
        r->color(c);
}

void TweenColor::OnUpdate(float v, bool /*isFinished*/) {
    value(Lerp(m_from, m_to, v));
}

TweenColor* TweenColor::Begin(SceneObject* obj, float duration, Color to) {
    auto* tween = UITweener::Begin<TweenColor>(obj, duration);
    // The start colour was already read by the base Begin, so just the end is set.
    if (tween) tween->to(to);
    return tween;
}

}  // namespace platform
