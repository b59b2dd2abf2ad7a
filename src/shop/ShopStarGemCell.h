#pragma once

#include "shop/ShopCell.h"

namespace Tollbrook {

// A row of the star-gem tab, paid in diamonds whatever its price type names; no limit applies.
class ShopStarGemCell : public ShopCell {
public:
    void Show(const Tollbrook::ShopData* data) override;
    void onClick() override { BuyForDiamonds(false); }
};

}  // namespace Tollbrook
