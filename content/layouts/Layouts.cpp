#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterAll(platform::World& world) {
    // The first scene stays empty until the start-up screens exist.
    world.RegisterScene(std::string(kFirstScene), [] {});
    RegisterSoundLayouts(world);
    RegisterPopupLayouts(world);
    RegisterPausePopupLayout(world);
    RegisterShiftPopupLayouts(world);
    RegisterTransitionLayouts(world);
    RegisterLogSenderLayout(world);
    RegisterGameScene(world);
    RegisterWalletLayouts(world);
}

}  // namespace Tollbrook::Layouts
