#pragma once

#include "progression/tables/ShopData.h"
#include "services/PopupData.h"

namespace Tollbrook {

// A package row and whether its detail popup only informs (confirm button in place of the buy button).
class ShopDetailPopupData : public PopupData {
public:
    ShopDetailPopupData(const Tollbrook::ShopData* data, bool okButtonVisible)
        : ShopData(data), isOkButtonVisible(okButtonVisible) {}

    const Tollbrook::ShopData* ShopData;
    bool isOkButtonVisible;
};

}  // namespace Tollbrook
