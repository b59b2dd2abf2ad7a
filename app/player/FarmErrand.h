#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace Tollbrook {
class CropData;
class FieldObject;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// Tends the farm once a visit: goes there from the lobby, harvests what is ripe, buys the next field when
// the diamonds cover it, plants in every empty field the seed of the material the baskets hold least of
// (keeping UpgradeErrand's gold reserve), pans the strip to reach fields off screen, and goes back. No
// videos. One line per action.
class FarmErrand final : public LobbyErrand {
public:
    std::string_view name() const override { return "farm"; }
    void Begin() override;
    Step Next(LobbyUI& lobby, ErrandContext& ctx) override;
    Step NextElsewhere(std::string_view scene, ErrandContext& ctx) override;

private:
    enum class Phase { Go, Tend, Leaving };

    Step OnPopup(PopupUI& popup, ErrandContext& ctx);
    // Drags the strip so the view comes on screen; false when it already shows.
    bool Reach(const FieldObject& view);
    void LogHarvest(ErrandContext& ctx);

    Phase m_phase = Phase::Go;
    bool m_boughtField = false;
    platform::Ref<FieldObject> m_planting;
    std::shared_ptr<const CropData> m_seed;
    platform::Ref<FieldObject> m_harvesting;
    int m_harvestMaterial = 0;
    int m_stockBefore = 0;
    // Where the last view dragged for stood on the screen before the drag.
    std::optional<float> m_reachedAt;
};

}  // namespace Tollbrook::Player
