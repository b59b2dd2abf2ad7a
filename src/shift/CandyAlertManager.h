#pragma once

#include <string_view>
#include <vector>

#include "foundation/UI_Singleton.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "shift/CandyAlertObject.h"

namespace Tollbrook {

// The floating lines of the seconds a candy gave back to a guest's patience; a fixed set from the
// layout.
class CandyAlertManager : public UI_Singleton<CandyAlertManager> {
public:
    static constexpr std::string_view kTypeName = "CandyAlertManager";

    std::vector<platform::Ref<CandyAlertObject>> m_objects;

    // The first free alert shows the seconds at the world position; with none free nothing shows.
    void Show(float seconds, platform::Vector3 worldPosition);
};

}  // namespace Tollbrook
