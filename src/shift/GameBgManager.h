#pragma once

#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "shift/TownBgObject.h"

namespace Tollbrook {

// Shows the entered town's background and hides the others.
class GameBgManager : public TBBehaviour {
public:
    // Set in the scene, one per town.
    std::vector<platform::Ref<TownBgObject>> m_townBgObjects;

    void Init();
};

}  // namespace Tollbrook
