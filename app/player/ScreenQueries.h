#pragma once

#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "services/PopupUI.h"

// What the scripted players read off the screen alike.
namespace Tollbrook::Player {

// The popup on top of the stack, or nullptr.
PopupUI* TopPopup();
// The top popup when it is a `P`, else nullptr.
template <class P>
P* TopPopupAs() {
    return dynamic_cast<P*>(TopPopup());
}
// Whether the object is there and shows.
bool Shows(const platform::SceneObject* obj);
// The object named `name` at or below `root`, depth first, or nullptr.
platform::Transform* FindNamed(platform::Transform& root, std::string_view name);

}  // namespace Tollbrook::Player
