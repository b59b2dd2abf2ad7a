#pragma once

#include "shop/ShopCell.h"

namespace Tollbrook {

// A real-money diamond pack: bought through the store, granted once the store approves the payment.
class ShopDiaCell : public ShopCell {
public:
    void onClick() override;

    // True from a purchase request until the store answers.
    bool isPurchasing() const { return m_isPurchasing; }

private:
    bool m_isPurchasing = false;
};

}  // namespace Tollbrook
