#pragma once

#include <cstdint>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

// One town's background with the interior items the player can buy for it.
class TownBgObject : public TBBehaviour {
public:
    // Set in the scene: the town the background belongs to and its four bought-item pictures.
    int32_t ID = 0;
    platform::Ref<platform::SceneObject> m_garlandObject;
    platform::Ref<platform::SceneObject> m_chairObject;
    platform::Ref<platform::SceneObject> m_tableObject;
    platform::Ref<platform::SceneObject> m_signObject;

    // Switches the background; each item shows exactly when the player's town has upgraded it past the
    // first level.
    void SetVisible(bool b);
};

}  // namespace Tollbrook
