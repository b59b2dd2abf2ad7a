#pragma once

#include <memory>
#include <utility>

#include "services/PopupData.h"
#include "services/PopupUI.h"

namespace Tollbrook {

class Vip;

// The guest a level-up popup raises, and the card to redraw after each level-up.
class VipUpgradePopupData : public PopupData {
public:
    VipUpgradePopupData(std::shared_ptr<Tollbrook::Vip> vip, PopupAction refreshCallback)
        : Vip(std::move(vip)), RefreshCallback(std::move(refreshCallback)) {}

    std::shared_ptr<Tollbrook::Vip> Vip;
    // Tied to the card, so a card that is gone is not called.
    PopupAction RefreshCallback;
};

}  // namespace Tollbrook
