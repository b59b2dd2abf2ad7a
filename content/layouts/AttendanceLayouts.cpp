#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterAttendanceLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
