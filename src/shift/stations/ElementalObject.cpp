#include "shift/stations/ElementalObject.h"

namespace Tollbrook {

void ElementalObject::Show() {
    cacheSceneObject()->SetActive(true);
}

void ElementalObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

void ElementalObject::FinishRefill() {}

}  // namespace Tollbrook
