#include "shift/stations/TanghuruFrameObject.h"

#include "shift/stations/BasketObject.h"

namespace Tollbrook {

void TanghuruFrameObject::Cookie(BasketObject* basket) {
    m_selectBasketObject = basket;
    if (!basket) return;
    CookieStatus = Tollbrook::CookieStatus::Play;
}

}  // namespace Tollbrook
