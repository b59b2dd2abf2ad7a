#include "shift/TutorialGameManger.h"

namespace Tollbrook {

void TutorialGameManger::HideObjects() {
    // The stencil is hidden through its transform's object, which need not be the one shown.
    if (m_stencilTrans) m_stencilTrans->sceneObject()->SetActive(false);
    if (m_speechObject) m_speechObject->SetActive(false);
}

}  // namespace Tollbrook
