/*
 * Builds the errand list in the order a lobby visit runs it; the screen player walks it by index
 * and begins an errand only after the one before it is Done.
 */
#include "player/AdBubbleErrand.h"
#include "player/BoosterErrand.h"
#include "player/LobbyErrand.h"
#include "player/TownQuestErrand.h"
#include "player/UpgradeErrand.h"
#include "player/VipInviteErrand.h"
#include "player/VipLevelUpErrand.h"

namespace Tollbrook::Player {

// Each call makes fresh errands, which the caller owns.
std::vector<std::unique_ptr<LobbyErrand>> MakeLobbyErrands() {
    std::vector<std::unique_ptr<LobbyErrand>> errands;
    errands.push_back(std::make_unique<UpgradeErrand>());
    errands.push_back(std::make_unique<TownQuestErrand>());
    errands.push_back(std::make_unique<VipInviteErrand>());
    errands.push_back(std::make_unique<VipLevelUpErrand>());
    errands.push_back(std::make_unique<BoosterErrand>());
    errands.push_back(std::make_unique<AdBubbleErrand>());
    return errands;
}

}  // namespace Tollbrook::Player
