#include "shift/stations/CookieMachineObject.h"

namespace Tollbrook {

void CookieMachineObject::Init(const SideDishMachineData* data) {
    m_data = data;
    cacheSceneObject()->SetActive(true);
}

}  // namespace Tollbrook
