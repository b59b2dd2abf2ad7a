/*
 * Registers press and drag handlers by name and forwards each call to target, with one flag shared
 * by both, so while either message is being sent neither handler forwards another.
 */
#include "widgets/vyUIDrag.h"

#include "platform/ui/UIEventSystem.h"

namespace Tollbrook {

vyUIDrag::vyUIDrag() {
    // Presses reach it only while the UI press routing runs.
    platform::UIEventSystem::current();
    Method("OnPress", &vyUIDrag::OnPress);
    Method("OnDrag", &vyUIDrag::OnDrag);
}

void vyUIDrag::OnPress(bool isPressed) {
    if (!target || m_forwarding) return;
    m_forwarding = true;
    target->SendMessage("OnPress", isPressed);
    m_forwarding = false;
}

void vyUIDrag::OnDrag(platform::Vector2 delta) {
    if (!target || m_forwarding) return;
    m_forwarding = true;
    target->SendMessage("OnDrag", delta);
    m_forwarding = false;
}

}  // namespace Tollbrook
