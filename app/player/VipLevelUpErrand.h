#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace Tollbrook {
class Vip;
class VipCell;
class VipPopup;
class VipUpgradePopup;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// Levels one VIP guest up a visit when one is ready: opens the collection, picks the first card that marks
// its guest ready and whose price the wallet covers while keeping the gold the next town needs, levels it
// up in its popup and closes both, one line.
class VipLevelUpErrand final : public LobbyErrand {
public:
    std::string_view name() const override { return "VIP level-up"; }
    void Begin() override;
    Step Next(LobbyUI& lobby, ErrandContext& ctx) override;

    // The card a thrifty player levels up, or nullptr.
    static VipCell* Pick(const VipPopup& collection);

private:
    enum class Phase { Open, Pick, LevelUp, CloseLevelUp, CloseCollection, Done };

    Phase m_phase = Phase::Open;
    std::shared_ptr<Vip> m_vip;
    platform::Ref<VipPopup> m_collection;
};

}  // namespace Tollbrook::Player
