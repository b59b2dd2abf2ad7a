#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterUpgradeLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
