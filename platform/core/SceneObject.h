#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Message.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// An object in a scene: a name, a tag, a layer, an active flag, a transform and its components.
class SceneObject final : public Object {
public:
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kUILayer = 5;

    // A new empty object in the current scene, under `parent` at local position 0 and scale 1.
    static SceneObject* Create(std::string_view name, Transform* parent = nullptr, int layer = kDefaultLayer);

    ~SceneObject() override;

    Transform* transform() const { return m_transform; }
    Scene* scene() const;

    const std::string& tag() const { return m_tag; }
    void tag(std::string_view t) { m_tag.assign(t); }
    bool CompareTag(std::string_view t) const { return m_tag == t; }
    int layer() const { return m_layer; }
    void layer(int l) { m_layer = l; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = std::unique_ptr<T>(new T(std::forward<A>(args)...));
        T* c = owned.get();
        Attach(std::move(owned));
        return c;
    }

    // First component of type T (or a subclass) in add order.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform->children())
            if (T* t = child->sceneObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        GetComponents(out);
        for (Transform* child : m_transform->children())
            child->sceneObject()->GetComponentsInChildren<T>(out, includeInactive);
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = m_transform; t; t = t->parent())
            if (T* c = t->sceneObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Calls the named method on every behaviour of this object that registered it; inactive objects
    // get nothing and a missing receiver is not an error. Returns whether any receiver took it.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    // As SendMessage, but returns false when a receiver raised an error (the error is logged).
    bool TrySendMessage(std::string_view method, const MessageArg& arg = {});
    // This object and every active descendant.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {});

private:
    friend class World;
    friend class Transform;
    SceneObject(std::string_view name, Scene* scene);

    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActiveInHierarchy();

    std::string m_tag = "Untagged";
    int m_layer = kDefaultLayer;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyQueued = false;
    bool m_destroyed = false;
    Scene* m_scene = nullptr;  // the scene of a root object; children follow their root
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T>
T* Component::GetComponent() const {
    return m_owner ? m_owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_owner ? m_owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_owner ? m_owner->GetComponentInParent<T>() : nullptr;
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (m_owner) m_owner->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace platform
