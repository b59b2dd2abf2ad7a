#include "shift/stations/BasketObject.h"

namespace Tollbrook {

void BasketObject::Show() {
    cacheSceneObject()->SetActive(true);
}

void BasketObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

}  // namespace Tollbrook
