#include "layouts/Layouts.h"

#include <string>

#include "foundation/KWWWW.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Tollbrook::Layouts {

void RegisterLogSenderLayout(platform::World& world) {
    // The development log sender: the component alone, on its own root.
    world.RegisterTemplate(std::string(KWWWW::kTemplatePath),
                           [](platform::SceneObject& root) { root.AddComponent<KWWWW>(); });
}

}  // namespace Tollbrook::Layouts
