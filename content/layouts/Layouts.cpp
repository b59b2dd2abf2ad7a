/*
 * Calls the layout registrars one after another on the same world, in an order that matters
 * because some of them look up which paths are already taken.
 */
#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterAll(platform::World& world) {
    RegisterStartupLayouts(world);
    RegisterSoundLayouts(world);
    RegisterPopupLayouts(world);
    RegisterPausePopupLayout(world);
    RegisterShiftPopupLayouts(world);
    RegisterTransitionLayouts(world);
    RegisterLogSenderLayout(world);
    // The screens first: the shift and the lobby fill those still missing with stand-ins.
    RegisterUpgradeLayouts(world);
    RegisterVipLayouts(world);
    RegisterTownPopupLayouts(world);
    RegisterBoosterLayouts(world);
    RegisterFarmLayouts(world);
    RegisterAttendanceLayouts(world);
    RegisterCollectionLayouts(world);
    // Goes before the lobby, which then finds the menu, world map, outro and lobby tutorial paths
    // taken and skips them.
    RegisterMenuLayouts(world);
    RegisterGameScene(world);
    RegisterLobbyScene(world);
    RegisterWalletLayouts(world);
    RegisterShopLayouts(world);
    RegisterTestScenes(world);
}

}  // namespace Tollbrook::Layouts
