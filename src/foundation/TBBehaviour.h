#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

// Base scene component of the game. Caches the transform and scene object, the two handles components
// use most; a destroyed cached handle reads as missing and is fetched again.
class TBBehaviour : public platform::Behaviour {
public:
    // The component's transform, fetched and cached when the cached one is missing or destroyed.
    platform::Transform* cacheTransform() const;
    void cacheTransform(platform::Ref<platform::Transform> t) { m_cacheTransform = std::move(t); }

    // The scene object carrying the component, fetched likewise.
    platform::SceneObject* cacheSceneObject() const;
    void cacheSceneObject(platform::Ref<platform::SceneObject> obj) { m_cacheSceneObject = std::move(obj); }

protected:
    TBBehaviour() = default;

private:
    mutable platform::Ref<platform::Transform> m_cacheTransform;
    mutable platform::Ref<platform::SceneObject> m_cacheSceneObject;
};

}  // namespace Tollbrook
