#pragma once

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

// The blender station: turns fruit into a drink.
class BlenderObject : public TBBehaviour {
public:
    // The blender's visible root, switched by SetVisible.
    platform::Ref<platform::SceneObject> m_rootObject;

    // Shows or hides the root; nothing without one.
    void SetVisible(bool b);
};

}  // namespace Tollbrook
