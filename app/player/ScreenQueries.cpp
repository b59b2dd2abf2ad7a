/*
 * Read-only lookups on the popup stack and the object tree, which the screen player uses to decide
 * and aim.
 */
#include "player/ScreenQueries.h"

namespace Tollbrook::Player {

PopupUI* TopPopup() {
    const auto& stack = PopupUI::popupStack();
    // Goes from the top down, passing over empty entries.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

bool Shows(const platform::SceneObject* obj) {
    return obj && obj->activeInHierarchy();
}

// Depth first, so a match in an earlier child's subtree wins.
platform::Transform* FindNamed(platform::Transform& root, std::string_view name) {
    if (root.sceneObject()->name() == name) return &root;
    for (platform::Transform* child : root.children())
        if (platform::Transform* found = FindNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace Tollbrook::Player
