#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Where the game hears from; the headless backend only needs to know one exists.
class AudioListener : public Behaviour {
public:
    // Whether an active object in a loaded scene (the persistent one included) holds a listener.
    static bool AnyInLoadedScenes();
};

}  // namespace platform
