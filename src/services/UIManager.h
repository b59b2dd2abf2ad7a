#pragma once

#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Camera.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

class UIManager : public UI_Singleton<UIManager> {
public:
    static constexpr std::string_view kTypeName = "UIManager";

    UIManager() = default;

    platform::Ref<platform::Camera> uiCamera;

    platform::Transform* uiParent() const;
};

}  // namespace Tollbrook
