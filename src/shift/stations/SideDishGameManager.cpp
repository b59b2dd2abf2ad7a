#include "shift/stations/SideDishGameManager.h"

namespace Tollbrook {

void SideDishGameManager::Init() {
    cacheSceneObject()->SetActive(true);
}

}  // namespace Tollbrook
