#include "shift/stations/CookieFrameObject.h"

#include "shift/stations/BlenderObject.h"

namespace Tollbrook {

void CookieFrameObject::Cookie(BlenderObject* blender) {
    m_drinkData = blender ? blender->CurrentDrinkData() : nullptr;
    if (!blender || !m_drinkData) return;
    CookieStatus = Tollbrook::CookieStatus::Play;
}

}  // namespace Tollbrook
