#pragma once

#include "progression/WealthType.h"
#include "services/PopupData.h"

namespace Tollbrook {

// The currency whose payment was refused.
class ShopInducePopupData : public PopupData {
public:
    explicit ShopInducePopupData(Tollbrook::WealthType wealthType) : WealthType(wealthType) {}

    Tollbrook::WealthType WealthType;
};

}  // namespace Tollbrook
