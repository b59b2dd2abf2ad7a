#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterBoosterLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
