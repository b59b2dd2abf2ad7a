/*
 * Answers by searching the current World for a first active listener.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/World.h"

namespace platform {

bool AudioListener::AnyInLoadedScenes() {
    return World::current().FindFirstActive<AudioListener>() != nullptr;
}

}  // namespace platform
