#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "services/PopupData.h"

namespace Tollbrook {

class Town;

// The town whose boosters the booster popup sells.
class BoosterPurchasePopupData : public PopupData {
public:
    BoosterPurchasePopupData(std::shared_ptr<Tollbrook::Town> town, std::function<void()> refreshCallback)
        : Town(std::move(town)), RefreshCallback(std::move(refreshCallback)) {}

    std::shared_ptr<Tollbrook::Town> Town;
    // Run after every purchase, so the opener shows the new booster state; may be empty.
    std::function<void()> RefreshCallback;
};

}  // namespace Tollbrook
