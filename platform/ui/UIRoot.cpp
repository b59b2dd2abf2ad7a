/*
 * Tracks the UI roots in one shared list, from which the lookup of the first active root and the
 * message broadcast both work. The constructor adds a root, and the destroy hook or the destructor
 * takes it out, so the raw pointers do not outlive their roots.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIEventSystem.h"

namespace platform {
namespace {
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}
}  // namespace

// Any UI brings the press routing with it.
UIRoot::UIRoot() {
    Roots().push_back(this);
    UIEventSystem::current();
}
UIRoot::~UIRoot() {
    // Finds nothing when OnComponentDestroyed has already removed the root.
    std::erase(Roots(), this);
}
void UIRoot::OnComponentDestroyed() {
    std::erase(Roots(), this);
}

void UIRoot::Awake() {
    transform()->position(Vector3::zero());
    transform()->localScale({kScale, kScale, kScale});
}

float UIRoot::pixelSizeAdjustment() const {
    return static_cast<float>(activeHeight()) / static_cast<float>(Screen::height());
}

const std::vector<UIRoot*>& UIRoot::list() {
    return Roots();
}

UIRoot* UIRoot::First() {
    for (UIRoot* r : Roots())
        if (r->alive() && r->sceneObject()->activeInHierarchy()) return r;
    return nullptr;
}

void UIRoot::Broadcast(std::string_view method) {
    // A receiver may make or destroy roots; walk by index and re-read the size.
    for (size_t i = 0; i < Roots().size(); ++i) {
        UIRoot* r = Roots()[i];
        if (!r->alive()) continue;
        SceneObject* obj = r->sceneObject();
        if (!obj->activeInHierarchy()) continue;
        const Transform* parent = obj->transform()->parent();
        // The search starts at the parent, because one from obj would find this root itself and
        // skip it.
        if (parent && parent->sceneObject()->GetComponentInParent<UIRoot>()) continue;
        obj->BroadcastMessage(method);
    }
}

}  // namespace platform
