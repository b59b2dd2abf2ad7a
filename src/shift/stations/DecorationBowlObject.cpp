#include "shift/stations/DecorationBowlObject.h"

namespace Tollbrook {

void DecorationBowlObject::Show(const DecorationData* data) {
    m_data = data;
    cacheSceneObject()->SetActive(true);
}

void DecorationBowlObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

}  // namespace Tollbrook
