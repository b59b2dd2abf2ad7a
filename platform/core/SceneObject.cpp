/*
 * Keeps an object's components, its active state and its message delivery. Every object starts
 * with a transform, and parent links run through transforms, so scene lookup, activation and
 * broadcasts all walk that tree. Changes that others must know of, such as an added component or a
 * changed active state, are reported to the current world.
 */
#include "platform/core/SceneObject.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace platform {

SceneObject* SceneObject::Create(std::string_view name, Transform* parent, int layer) {
    return World::current().CreateObject(name, parent, layer);
}

// The transform is put in directly as component 0, not through Attach, so OnComponentAdded is not
// called for it here.
SceneObject::SceneObject(std::string_view name, Scene* scene) : Object(name), m_scene(scene) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->m_owner = this;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

// Only the root's m_scene counts; a value left in a child from its time as a root is ignored.
Scene* SceneObject::scene() const {
    const Transform* t = m_transform;
    while (t->parent()) t = t->parent();
    return t->sceneObject()->m_scene;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->m_owner = this;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    // Reported last, when the owner is set and the list already holds the component.
    World::current().OnComponentAdded(raw);
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active || m_destroyed) return;
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::OnParentChanged() {
    if (!m_transform->parent()) {
        // An object that becomes a root needs a scene of its own; one it already has is kept.
        if (!m_scene) m_scene = World::current().activeScene();
    }
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_transform->parent();
    const bool now = m_activeSelf && (!parent || parent->sceneObject()->m_activeInHierarchy);
    // Children depend on this object only through m_activeInHierarchy, so an unchanged value ends
    // the walk. With an inactive parent, switching m_activeSelf changes nothing below.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    World::current().OnActiveChanged(this, now);
    for (size_t i = 0; i < m_transform->children().size(); ++i)
        m_transform->children()[i]->sceneObject()->RefreshActiveInHierarchy();
}

bool SceneObject::SendMessage(std::string_view method, const MessageArg& arg) {
    if (!m_activeInHierarchy || m_destroyed) return false;
    bool taken = false;
    // Indexed, with the size read each time, because a handler may add components and move the
    // list; those added are reached too.
    for (size_t i = 0; i < m_components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(m_components[i].get());
        if (b && b->alive() && b->CallMethod(method, arg)) taken = true;
    }
    return taken;
}

// True means nothing was thrown, even if no behaviour took the message. After a throw the
// remaining components are not called.
bool SceneObject::TrySendMessage(std::string_view method, const MessageArg& arg) {
    try {
        SendMessage(method, arg);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("message '") + std::string(method) + "' to " + name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("message '") + std::string(method) + "' to " + name() + " failed");
    }
    return false;
}

// An inactive child returns at once, which skips its whole subtree.
void SceneObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    if (!m_activeInHierarchy || m_destroyed) return;
    SendMessage(method, arg);
    for (size_t i = 0; i < m_transform->children().size(); ++i)
        m_transform->children()[i]->sceneObject()->BroadcastMessage(method, arg);
}

}  // namespace platform
