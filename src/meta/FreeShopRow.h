#pragma once

#include <string_view>

namespace Tollbrook {

class ShopData;

// The message a row at its purchase limit shows.
inline constexpr std::string_view kShopLimitReachedKey = "ShopPurchaseLimitReached";

// Grants a free shop row whose video was watched (the computed gold or star gems of the two free currency
// rows, else the row's reward pool), counts the purchase and opens the reward popup, all in one handler so
// the grant and its count land in the same commit. A row whose limit ran out meanwhile grants nothing and
// says so. False when nothing was granted.
bool GrantFreeShopRow(const ShopData* row);

}  // namespace Tollbrook
