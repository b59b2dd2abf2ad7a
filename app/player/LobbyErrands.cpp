#include "player/LobbyErrand.h"

namespace Tollbrook::Player {

std::vector<std::unique_ptr<LobbyErrand>> MakeLobbyErrands() {
    std::vector<std::unique_ptr<LobbyErrand>> errands;
    return errands;
}

}  // namespace Tollbrook::Player
