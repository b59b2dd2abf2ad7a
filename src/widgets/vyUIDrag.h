#pragma once

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

// Passes the UI toolkit's press and drag notifications on to another object as messages by name.
class vyUIDrag : public platform::Behaviour {
public:
    vyUIDrag();

    platform::Ref<platform::SceneObject> target;

    void OnPress(bool isPressed);
    void OnDrag(platform::Vector2 delta);

private:
    // Stops a target that leads back here from sending the message round forever.
    bool m_forwarding = false;
};

}  // namespace Tollbrook
