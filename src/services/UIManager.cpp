#include "services/UIManager.h"

namespace Tollbrook {

platform::Transform* UIManager::uiParent() const {
    return uiCamera ? uiCamera->transform() : nullptr;
}

}  // namespace Tollbrook
