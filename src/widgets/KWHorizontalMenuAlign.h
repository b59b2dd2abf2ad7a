#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

// Respaces a row of tabs so that the selected one is wider and at full scale, the others at 0.8.
class KWHorizontalMenuAlign : public platform::Behaviour {
public:
    // The tabs in order.
    std::vector<platform::Ref<platform::Transform>> m_trans;
    // Local units.
    float DefaultWidth = 0;
    float SelectWidth = 0;
    float Interval = 0;

    // Tab i sits at the sum of the widths and intervals of the tabs before it; a missing tab keeps its
    // slot.
    void Reposition(int selectIndex);
};

}  // namespace Tollbrook
