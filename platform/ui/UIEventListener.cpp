/*
 * Relays pointer messages to replaceable callbacks. The constructor binds each message name to a
 * private method, which calls the matching public function if one is set.
 */
#include "platform/ui/UIEventListener.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIEventSystem.h"

namespace platform {

UIEventListener::UIEventListener() {
    UIEventSystem::current();
    Method("OnPress", &UIEventListener::OnPress);
    Method("OnClick", &UIEventListener::OnClick);
    Method("OnDragStart", &UIEventListener::OnDragStart);
    Method("OnDrag", &UIEventListener::OnDrag);
    Method("OnDragEnd", &UIEventListener::OnDragEnd);
}

UIEventListener* UIEventListener::Get(SceneObject& obj) {
    if (auto* l = obj.GetComponent<UIEventListener>()) return l;
    return obj.AddComponent<UIEventListener>();
}

// A callback left unset makes its message a no-op, here and in the methods below; calling an empty
// std::function would throw std::bad_function_call.
void UIEventListener::OnPress(bool pressed) {
    if (onPress) onPress(pressed);
}
void UIEventListener::OnClick() {
    if (onClick) onClick();
}
void UIEventListener::OnDragStart() {
    if (onDragStart) onDragStart();
}
void UIEventListener::OnDrag(Vector2 delta) {
    if (onDrag) onDrag(delta);
}
void UIEventListener::OnDragEnd() {
    if (onDragEnd) onDragEnd();
}

}  // namespace platform
