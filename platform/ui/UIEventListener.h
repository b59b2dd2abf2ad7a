#pragma once

#include <functional>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

namespace platform {

class SceneObject;

// Turns the press messages of its object into callbacks.
class UIEventListener : public Behaviour {
public:
    UIEventListener();

    std::function<void(bool)> onPress;
    std::function<void()> onClick;
    std::function<void()> onDragStart;
    std::function<void(Vector2)> onDrag;
    std::function<void()> onDragEnd;

    // The object's listener, added when it has none.
    static UIEventListener* Get(SceneObject& obj);

private:
    void OnPress(bool pressed);
    void OnClick();
    void OnDragStart();
    void OnDrag(Vector2 delta);
    void OnDragEnd();
};

}  // namespace platform
