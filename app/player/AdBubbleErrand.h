#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace Tollbrook {
class LobbyRandomAdUI;
class RewardPopup;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// Takes the lobby bubble's free offers: while the bubble shows it taps it, waits out the video, closes the
// reward popup (one line per offer taken) and looks again, so the offers go round until their limits are
// used up. A video not earned ends the errand for this visit.
class AdBubbleErrand final : public LobbyErrand {
public:
    std::string_view name() const override { return "video offer"; }
    void Begin() override;
    Step Next(LobbyUI& lobby, ErrandContext& ctx) override;

    // The bubble of the lobby, or nullptr.
    static LobbyRandomAdUI* BubbleOf(LobbyUI& lobby);

private:
    enum class Phase { Look, Watching, Closing };

    Phase m_phase = Phase::Look;
    platform::Ref<LobbyRandomAdUI> m_bubble;
    // What the bubble showed when tapped: the row's name and amount.
    std::string m_offer;
};

}  // namespace Tollbrook::Player
