#pragma once

#include "progression/WealthType.h"

namespace Tollbrook {

// Fills QBUser's shop hooks: the shop prompt after a refused payment, the shop popup and its tab switch,
// and the package detail popup. Called once at start-up after the shift's hooks; installing again changes
// nothing.
void InstallShopHooks();

// The shop prompt for a refused payment of `type`: the jewel package offer while its counter row allows,
// otherwise the lacking-currency popup (one at a time).
void ShowShopInducePopup(WealthType type);

}  // namespace Tollbrook
