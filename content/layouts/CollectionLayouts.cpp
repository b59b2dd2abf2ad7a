#include "layouts/Layouts.h"

#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterCollectionLayouts(platform::World&) {}

}  // namespace Tollbrook::Layouts
