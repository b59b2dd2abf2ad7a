#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace Tollbrook {
class BoosterPurchaseCell;
class BoosterPurchasePopup;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// Buys the centred town one booster for a video while none of its boosters runs: opens the booster popup
// from the town panel, watches the video of the first kind that offers one (one line), and closes the popup.
// Diamonds are never spent here.
class BoosterErrand final : public LobbyErrand {
public:
    std::string_view name() const override { return "booster"; }
    void Begin() override;
    Step Next(LobbyUI& lobby, ErrandContext& ctx) override;

private:
    enum class Phase { Look, Choose, Watching, Closing };

    Step Close(BoosterPurchasePopup& popup, ErrandContext& ctx);

    Phase m_phase = Phase::Look;
    platform::Ref<BoosterPurchasePopup> m_popup;
    platform::Ref<BoosterPurchaseCell> m_cell;
};

}  // namespace Tollbrook::Player
