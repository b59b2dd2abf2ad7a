#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterTownPopupLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
