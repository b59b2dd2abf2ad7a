#pragma once

#include <utility>

#include "progression/VipManager.h"
#include "services/PopupData.h"

namespace Tollbrook {

// An invitation's result: the won guests in draw order (a guest drawn twice is listed twice), the kind of
// invitation and how many guests it drew for, which a missed pick can leave above the list's length.
class VipGainPopupData : public PopupData {
public:
    VipGainPopupData(VipManager::VipList vips, Tollbrook::VipGachaType gachaType, int count)
        : Vips(std::move(vips)), VipGachaType(gachaType), Count(count) {}

    VipManager::VipList Vips;
    Tollbrook::VipGachaType VipGachaType = Tollbrook::VipGachaType::Normal;
    // The pulls of the invitation; a repeat draws as many again at that invitation's price.
    int Count = 0;
};

}  // namespace Tollbrook
