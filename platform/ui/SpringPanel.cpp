/*
 * Eases a panel's local position toward a target on unscaled time, shifting its clip and
 * refreshing its scrollbars on the way. Begin sets the goal and enables the component, and Update
 * then steps it each frame until it arrives and switches itself off.
 */
#include "platform/ui/SpringPanel.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"

namespace platform {

SpringPanel* SpringPanel::Begin(SceneObject& panelObject, Vector3 target, float strength) {
    SpringPanel* sp = panelObject.GetComponent<SpringPanel>();
    if (!sp) sp = panelObject.AddComponent<SpringPanel>();
    sp->m_target = target;
    sp->m_strength = strength;
    sp->onFinished = nullptr;
    sp->enabled(true);
    return sp;
}

void SpringPanel::Update() {
    const Vector3 before = transform()->localPosition();
    const float dt = Time::unscaledDeltaTime();
    // The exponential keeps the motion independent of frame rate: at strength 13, one 0.1 s frame
    // closes 1 - e^-1.3, about 73% of the gap, and so do two frames of 0.05 s.
    const float k = 1.0f - std::exp(-m_strength * dt);
    Vector3 after = before + (m_target - before) * k;
    const bool arrived = Vector3::Distance(after, m_target) < 0.01f;
    if (arrived) after = m_target;
    const Vector3 delta = after - before;
    if (UIPanel* panel = GetComponent<UIPanel>()) panel->MoveBy(delta);
    // Landing exactly, whatever the sums above rounded to.
    transform()->localPosition(after);
    if (UIScrollView* sv = GetComponent<UIScrollView>()) sv->UpdateScrollbars(false);
    if (arrived) {
        // Disabled before the callback, so a Begin made inside it leaves the spring running.
        enabled(false);
        if (onFinished) {
            // The handler may start another spring, which replaces onFinished.
            auto done = std::move(onFinished);
            onFinished = nullptr;
            done();
        }
    }
}

}  // namespace platform
