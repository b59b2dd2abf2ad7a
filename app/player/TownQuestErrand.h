#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace Tollbrook {
class TownQuestPopup;
}

namespace Tollbrook::Player {

// Claims the centred town's ready quests: when the town panel's quest badge shows, it opens the quest
// popup, taps every reward button that is ready (one line each) and closes the popup.
class TownQuestErrand final : public LobbyErrand {
public:
    std::string_view name() const override { return "town quests"; }
    void Begin() override;
    Step Next(LobbyUI& lobby, ErrandContext& ctx) override;

private:
    enum class Phase { Look, Claim, Closing };

    Phase m_phase = Phase::Look;
    platform::Ref<TownQuestPopup> m_popup;
};

}  // namespace Tollbrook::Player
