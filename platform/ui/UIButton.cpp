/*
 * Runs a button's click handlers when an "OnClick" message arrives while the button is enabled and
 * active, exposing it through current() meanwhile.
 */
#include "platform/ui/UIButton.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIEventSystem.h"

namespace platform {

UIButton* UIButton::s_current = nullptr;

UIButton::UIButton() {
    UIEventSystem::current();
    Method("OnClick", &UIButton::OnClick);
}

void UIButton::isEnabled(bool on) {
    m_isEnabled = on;
    if (auto* c = GetComponent<Collider2D>()) c->enabled(on);
}

void UIButton::OnClick() {
    if (!m_isEnabled || !isActiveAndEnabled()) return;
    // Restored afterwards, so a handler that clicks another button finds its own button current
    // again.
    UIButton* previous = s_current;
    s_current = this;
    UIEventDelegate::ExecuteAll(onClick);
    s_current = previous;
}

}  // namespace platform
