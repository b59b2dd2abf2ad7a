#pragma once

#include "progression/tables/ShopData.h"
#include "services/PopupData.h"

namespace Tollbrook {

// Which tab the shop opens at.
class ShopPopupData : public PopupData {
public:
    explicit ShopPopupData(ShopMenuType tabMenu) : TabMenu(tabMenu) {}

    ShopMenuType TabMenu = ShopMenuType::None;
};

}  // namespace Tollbrook
