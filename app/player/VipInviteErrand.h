#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace Tollbrook {
class VipGainPopup;
class VipRandomInvitePopup;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// Takes the day's free VIP invitations as a thrifty player would: opens the invitation popup from the
// lobby, takes the free rare invitation when it is offered and free normal invitations by video (at most
// kNormalPerVisit a visit), watches each chest, taps the reveal through to the end and closes the result,
// one line per invitation naming the guests won; then closes the popup. It never pays.
class VipInviteErrand final : public LobbyErrand {
public:
    // A video, a chest and a reveal each take several seconds; a few a visit keep the day short.
    static constexpr int kNormalPerVisit = 3;

    std::string_view name() const override { return "VIP invitations"; }
    void Begin() override;
    Step Next(LobbyUI& lobby, ErrandContext& ctx) override;

    // "Teddy Star, Celebrity Bunny": the shown result's guests in order.
    static std::string GuestNames(const VipGainPopup& result);

private:
    enum class Phase { Open, Choose, Done };

    Step Choose(VipRandomInvitePopup& popup, ErrandContext& ctx);
    Step Reveal(VipGainPopup& result, ErrandContext& ctx);

    Phase m_phase = Phase::Open;
    int m_normals = 0;
    bool m_rareTried = false;
    // What the invitation being watched was, for its line.
    std::string m_kind;
};

}  // namespace Tollbrook::Player
