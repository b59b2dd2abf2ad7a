/*
 * Hands out shared clips, either through the application's AudioSystem with Load or freshly made
 * by each call to Create.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"

namespace platform {

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return Application::current().System<AudioSystem>().LoadClip(resourcePath);
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string_view name, float length) {
    // Negative and NaN lengths both fail the comparison and become 0.
    return std::make_shared<const AudioClip>(name, length > 0 ? length : 0);
}

}  // namespace platform
