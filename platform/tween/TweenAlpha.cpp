/*
 * Fades one component of the object between two alphas: a widget if it has one, else a panel, else
 * a renderer. Reads and writes share FindTarget, so the start value comes from the same component
 * that OnUpdate later writes.
 */
#include "platform/tween/TweenAlpha.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace platform {

void TweenAlpha::FindTarget() {
    if (m_widget || m_panel || m_renderer) return;
    m_widget = GetComponent<UIWidget>();
    if (m_widget) return;
    m_panel = GetComponent<UIPanel>();
    if (!m_panel) m_renderer = GetComponent<Renderer>();
}

float TweenAlpha::value() {
    FindTarget();
    if (UIWidget* w = m_widget.get()) return w->alpha();
    if (UIPanel* p = m_panel.get()) return p->alpha();
    if (Renderer* r = m_renderer.get()) return r->color().a;
    return 1;
}

void TweenAlpha::value(float a) {
    FindTarget();
    if (UIWidget* w = m_widget.get()) {
        w->alpha(a);
    } else if (UIPanel* p = m_panel.get()) {
        p->alpha(a);
    } else if (Renderer* r = m_renderer.get()) {
        // Colour is read back first so that the red, green and blue set elsewhere survive the
        // fade.
        Color c = r->color();
        c.a = a;
        r->color(c);
    }
}

void TweenAlpha::OnUpdate(float v, bool /*isFinished*/) {
    value(Lerp(m_from, m_to, v));
}

TweenAlpha* TweenAlpha::Begin(SceneObject* obj, float duration, float to) {
    auto* tween = UITweener::Begin<TweenAlpha>(obj, duration);
    if (tween) tween->to(to);
    return tween;
}

}  // namespace platform
