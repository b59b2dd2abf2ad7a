#pragma once

#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

// The tutorial overlay of the shift: the stencil with its opening at the object to use and the speech
// bubble.
class TutorialGameManger : public UI_Singleton<TutorialGameManger> {
public:
    static constexpr std::string_view kTypeName = "TutorialGameManger";

    // Set in the template; each may be missing.
    platform::Ref<platform::Transform> m_stencilTrans;
    platform::Ref<platform::SceneObject> m_speechObject;

    // Hides the stencil and the speech bubble.
    void HideObjects();
};

}  // namespace Tollbrook
