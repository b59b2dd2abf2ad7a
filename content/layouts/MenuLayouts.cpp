#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterMenuLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
