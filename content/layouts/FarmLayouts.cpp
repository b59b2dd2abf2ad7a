#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterFarmLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
