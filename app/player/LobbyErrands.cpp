#include "player/LobbyErrand.h"
#include "player/TownQuestErrand.h"
#include "player/UpgradeErrand.h"

namespace Tollbrook::Player {

std::vector<std::unique_ptr<LobbyErrand>> MakeLobbyErrands() {
    std::vector<std::unique_ptr<LobbyErrand>> errands;
    errands.push_back(std::make_unique<UpgradeErrand>());
    errands.push_back(std::make_unique<TownQuestErrand>());
    return errands;
}

}  // namespace Tollbrook::Player
