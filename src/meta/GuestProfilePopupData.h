#pragma once

#include "services/PopupData.h"

namespace Tollbrook {

class GuestData;

// The guest a profile shows and whether it is a town's special guest.
class GuestProfilePopupData : public PopupData {
public:
    GuestProfilePopupData(const Tollbrook::GuestData* guest, bool special)
        : GuestData(guest), isSpecial(special) {}

    const Tollbrook::GuestData* GuestData = nullptr;
    bool isSpecial = false;
};

}  // namespace Tollbrook
