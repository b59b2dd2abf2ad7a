#pragma once

#include <cstdint>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "shift/stations/CookieStatus.h"

namespace Tollbrook {

class BasketObject;

// One frame of the candied-fruit machine: a fruit dropped from a basket is coated here.
class TanghuruFrameObject : public TBBehaviour {
public:
    // Cache free, Play busy, None locked.
    Tollbrook::CookieStatus CookieStatus = Tollbrook::CookieStatus::None;
    // Set in the scene.
    int32_t Index = -1;
    // Where a basket pours its fruit.
    platform::Ref<platform::Transform> PourTransform;

    // Starts a skewer from the basket's fruit: the frame is busy from here on.
    void Cookie(BasketObject* basket);

    BasketObject* selectBasketObject() const { return m_selectBasketObject.get(); }

private:
    platform::Ref<BasketObject> m_selectBasketObject;
};

}  // namespace Tollbrook
