#pragma once

#include "progression/tables/ShopData.h"
#include "services/PopupData.h"

namespace Tollbrook {

// Which tab the shop opens at.
class ShopPopupData : public PopupData {
public:
    explicit ShopPopupData(ShopMenuType menuType) : type(menuType) {}

    ShopMenuType type;
};

}  // namespace Tollbrook
