#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterVipLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
