#pragma once

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// The farm's field strip, panned sideways by the primary pointer (a mouse or the first touch alike).
class FarmDragObject : public TBBehaviour {
public:
    static constexpr float MIN = 0.0f;
    static constexpr float MAX = -6.0f;
    // The field buttons' layer: a press on one does not pan.
    static constexpr uint32_t kButtonMask = 1u << 5;

    CommonStatus mStatus = CommonStatus::Cache;
    platform::Vector3 offset;

protected:
    void Update() override;

private:
    // A press that began on a field button never pans, even once it slides off the button.
    bool m_buttonPress = false;
};

}  // namespace Tollbrook
