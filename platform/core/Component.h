#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class SceneObject;
class Transform;

// A part of a scene object, owned by it and destroyed with it.
class Component : public Object {
public:
    SceneObject* sceneObject() const { return m_owner; }
    Transform* transform() const;

    // The owner's lookups, for convenience.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

protected:
    Component() : Object("") {}

    // Called once when the component is destroyed (with its object or alone), before its memory is
    // released at the end of the frame; systems drop their registration here.
    virtual void OnComponentDestroyed() {}
    // Called when the owner's active-in-hierarchy state changes.
    virtual void OnHierarchyActiveChanged(bool /*active*/) {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* m_owner = nullptr;
    bool m_destroyed = false;
};

}  // namespace platform
