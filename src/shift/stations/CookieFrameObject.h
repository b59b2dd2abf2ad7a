#pragma once

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "shift/stations/CookieStatus.h"

namespace Tollbrook {

class BlenderObject;
class DrinkData;
class SideDishMachineData;

// One mould of the cookie machine: a blender pours its drink here and a cookie is baked from it.
class CookieFrameObject : public TBBehaviour {
public:
    // Cache free, Play busy, None locked.
    Tollbrook::CookieStatus CookieStatus = Tollbrook::CookieStatus::None;
    // Where a blender pours.
    platform::Ref<platform::Transform> PourTransform;

    // The machine row: its element decides which cookie a drink makes.
    void SetSideDishMachineData(const SideDishMachineData* data) { m_sideDishMachineData = data; }
    const SideDishMachineData* sideDishMachineData() const { return m_sideDishMachineData; }

    // Starts a cookie from the blender's drink: the frame is busy from here on.
    void Cookie(BlenderObject* blender);

    const DrinkData* drinkData() const { return m_drinkData; }

private:
    const SideDishMachineData* m_sideDishMachineData = nullptr;
    const DrinkData* m_drinkData = nullptr;
};

}  // namespace Tollbrook
