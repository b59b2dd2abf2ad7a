#include "shift/stations/TanghuruMachineObject.h"

namespace Tollbrook {

void TanghuruMachineObject::Init(const SideDishMachineData* data) {
    m_data = data;
    cacheSceneObject()->SetActive(true);
}

}  // namespace Tollbrook
